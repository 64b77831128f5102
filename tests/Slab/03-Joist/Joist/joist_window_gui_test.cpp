/*
 * Drives the joist design window as a user would: type into its entries, press Calculate, then
 * read the results table, the recorded messages, the exported workbook and the plot dialogs. A
 * calculation fills the table and a held result, and the export, view and shear buttons follow
 * that result. The fixture pins the application's layout direction, which is global state that a
 * language switch changes, so each test starts right to left. RecordingDialogs collects message
 * and save requests, while ModalSeam hands each opened plot dialog to a handler for inspection.
 * Both are created before the click that needs them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Slab/03-Joist/Joist/joist_dialogs_gui.h"
#include "Slab/03-Joist/Joist/joist_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/frame_driver_gui.h"
#include "support/modal_seam_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::Joist;
using namespace corvalen::testing;

namespace {

// Literals here hold Persian text and symbols such as Φ, so they are decoded as UTF-8 explicitly
// before being compared with what a widget shows.
QString u(const char* s) { return QString::fromUtf8(s); }

// The worked example (b, b_w and the block weight are the window's defaults): one bar row of 2 Φ12.
const FieldTexts kWorkedExample = {{"fy", "400"},    {"h", "250"},   {"h_bl", "200"}, {"h_slab", "50"},
                                   {"rho_c", "2400"}, {"wsw", "150"}, {"ll", "200"},   {"ln", "4000"},
                                   {"fc", "25"},     {"d", "220"},   {"rebar1_count", "2"},
                                   {"rebar1_dia", "12"}, {"b1", "250"}, {"ds_thermal", "6"}};

// The application's direction as the launcher leaves it, restored after each test.
class JoistWindow : public ::testing::Test {
 protected:
  // The direction belongs to the whole process, so the value found is stored before it is
  // overwritten; the other order would make TearDown restore the test's own setting.
  void SetUp() override {
    before_ = QApplication::layoutDirection();
    QApplication::setLayoutDirection(Qt::RightToLeft);
  }
  void TearDown() override { QApplication::setLayoutDirection(before_); }

  // A language switch rebuilds the grid; the old one goes when control returns to the loop.
  static void switch_to(JoistDesignGUI& w, int index) {
    // Index 0 is Persian and index 1 English. The change signal runs the switch at once, inside
    // this call.
    w.language_combo()->setCurrentIndex(index);
    // processEvents alone does not carry out deleteLater requests made at this loop level, so the
    // deferred deletions are sent by hand. Without this the old grid's widgets could still be
    // alive when a test looks at the new ones.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

 private:
  Qt::LayoutDirection before_ = Qt::LeftToRight;
};

// True only when all three result buttons are enabled. It is not the negation of
// no_results_buttons: with a mixed state both helpers return false, so either expectation catches
// a button that was left behind.
bool results_buttons(const JoistDesignGUI& w) {
  return w.export_button()->isEnabled() && w.view_button("view_button")->isEnabled() &&
         w.view_button("shear_button")->isEnabled();
}

bool no_results_buttons(const JoistDesignGUI& w) {
  return !w.export_button()->isEnabled() && !w.view_button("view_button")->isEnabled() &&
         !w.view_button("shear_button")->isEnabled();
}

}  // namespace

TEST_F(JoistWindow, StartsPersianRightToLeftWithItsDefaults) {
  JoistDesignGUI w;
  EXPECT_EQ(w.windowTitle(), u("طراحی سقف تیرچه"));
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  // Qt sets this attribute when a widget is given a direction of its own. Left unset, the window
  // inherits the application's direction and turns with it on a language switch.
  EXPECT_FALSE(w.testAttribute(Qt::WA_SetLayoutDirection)) << "the window follows the application";
  EXPECT_EQ(w.entry("b")->text(), "500");
  EXPECT_EQ(w.entry("b_w")->text(), "100");
  EXPECT_EQ(w.entry("weight_bl")->text(), "8");
  EXPECT_EQ(w.entry("fy")->text(), "");
  EXPECT_EQ(w.entry("rebar1_count")->placeholderText(), u("تعداد"));
  EXPECT_EQ(w.entry("rebar1_dia")->placeholderText(), u("قطر (mm)"));
  EXPECT_EQ(w.option("thermal_type")->count(), 3);
  EXPECT_EQ(w.option("thermal_type")->currentText(), "S220/S300/S350");
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  // Calculate is open although required entries such as fy are empty; missing input is reported on
  // pressing it, not by a disabled button.
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(no_results_buttons(w));
  EXPECT_NE(find_window("Slab/03-Joist", "Joist"), nullptr);
}

// Every entry takes a decimal number, or what may still become one.
TEST_F(JoistWindow, EntriesTakeDecimalNumbersOnly) {
  JoistDesignGUI w;
  // Half-typed numbers must pass, or nobody could get to the finished one: "2.5e" is no number yet
  // but is on the way to "2.5e-3". Persian digits stay as typed and are not turned into Latin
  // ones.
  for (const char* typed : {"-", "1.", "2.5e", "2.5e-3", "+.5", "۱۲"}) {
    type_field(w, "fy", u(typed));
    EXPECT_EQ(w.entry("fy")->text(), u(typed));
  }
  // A refused character is dropped alone and the rest is kept, so "4a0b0" leaves 400. In the same
  // way the comma in "2,5" disappears and leaves 25, not 2.5.
  type_field(w, "fy", "4a0b0");
  EXPECT_EQ(w.entry("fy")->text(), "400");
  type_field(w, "rebar1_count", "2,5");
  EXPECT_EQ(w.entry("rebar1_count")->text(), "25");
}

TEST_F(JoistWindow, OnlyTheDefaultsNameTheFirstEmptyInput) {
  // Created ahead of the window so that message boxes raised by the calculation are recorded here,
  // where the test can count them.
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبه: Input 'fy' is empty."));
  // The failure is also written to the table as its first row. There the value column carries the
  // bare reason, without the prefix that the message box puts before it.
  EXPECT_EQ(row_texts(w.results_table(), 0), (QStringList{u("خطا"), "", "", "Input 'fy' is empty.", ""}));
  EXPECT_TRUE(no_results_buttons(w));
}

TEST_F(JoistWindow, WorkedExampleRowsAndWorkbook) {
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  type_fields(w, kWorkedExample);
  press_calculate(w);
  // The streamed text is evaluated only when the assertion fails, that is when the list is not
  // empty, so messages[0] exists whenever it is read.
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  ASSERT_EQ(w.results_table()->rowCount(), 34);
  // The block weight is spread over its area in metres: 8 / (500/1000 × 200/1000) = 8 / 0.10 = 80.
  // The 8 and the 500 are defaults that kWorkedExample does not type.
  EXPECT_EQ(row_texts(w.results_table(), 2),
            (QStringList{"W1", "W1 = Weight_bl / (b/1000 * h_bl/1000)", "8.0 / (0.50 * 0.20) = 80.00", "80.00",
                         u("kg/m²")}));
  EXPECT_EQ(value_of(w, "As_calc"), "111.22");
  // Two bars of 12 mm give 2 × π × 12² / 4 = 226.19, above the 111.22 of As_calc, hence the
  // "sufficient" verdict in the next check.
  EXPECT_EQ(value_of(w, "As_input"), "226.19");
  EXPECT_EQ(value_of(w, "کنترل As"), u("As ورودی کافی است"));
  EXPECT_EQ(value_of(w, "ΦVn"), "15.43");
  EXPECT_EQ(value_of(w, "کنترل برش"), u("برش OK"));
  EXPECT_TRUE(results_buttons(w));

  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("joist.xlsx"));
  ASSERT_EQ(book.sheets.size(), 1u);
  EXPECT_EQ(dialogs.save_requests.back().title, u("ذخیره فایل اکسل"));
  EXPECT_EQ(cell_texts(book.sheets[0].rows[0]), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  // One header row and the 34 table rows make 35, so sheet row 34 must equal table row 33.
  // Comparing the last pair shows that the export reaches the end of the table.
  ASSERT_EQ(book.sheets[0].rows.size(), 35u);
  EXPECT_EQ(cell_texts(book.sheets[0].rows[34]), row_texts(w.results_table(), 33));
}

// A bar row that cannot be read changes nothing; a row with one text only is left out.
TEST_F(JoistWindow, BarRowsThatCannotBeReadAreRefused) {
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  type_fields(w, kWorkedExample);
  press_calculate(w);
  // A snapshot of every table row as text, taken after a good calculation, against which the table
  // is compared after each refusal.
  const std::vector<QStringList> shown = [&] {
    std::vector<QStringList> rows;
    for (int r = 0; r < w.results_table()->rowCount(); ++r) rows.push_back(row_texts(w.results_table(), r));
    return rows;
  }();
  const auto kept = w.results_table_data();
  // Each case spoils the second bar row in its own way. A count of 2.5 is refused because bars are
  // counted whole, "-" passes the entry's filter but never becomes a number, and 0 is readable but
  // breaks the rule that both values exceed zero.
  struct Case {
    const char* count;
    const char* diameter;
    const char* message;
  } cases[] = {{"2.5", "12", "تعداد و قطر میلگرد باید عددی باشد"},
               {"2", "-", "تعداد و قطر میلگرد باید عددی باشد"},
               {"0", "12", "تعداد و قطر میلگرد باید بزرگ\u200cتر از صفر باشد"}};
  for (const Case& c : cases) {
    // Messages pile up across presses; clearing them lets the count of one stand for this case
    // alone.
    dialogs.messages.clear();
    type_fields(w, {{"rebar2_count", c.count}, {"rebar2_dia", c.diameter}});
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.count;
    EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
    EXPECT_EQ(dialogs.messages[0].text, u(c.message));
    ASSERT_EQ(w.results_table()->rowCount(), static_cast<int>(shown.size()));
    for (int r = 0; r < w.results_table()->rowCount(); ++r) EXPECT_EQ(row_texts(w.results_table(), r), shown[r]);
    EXPECT_EQ(w.results_table_data()->data, kept->data);
    // The earlier design still stands, so its buttons stay enabled. A failure after the bar rows
    // were read behaves differently: it drops the held results and disables the buttons.
    EXPECT_TRUE(results_buttons(w));
  }
  dialogs.messages.clear();
  // A count without a diameter does not make a bar row, so the three bars add nothing and As_input
  // remains the 226.19 of the first row.
  type_fields(w, {{"rebar2_count", "3"}, {"rebar2_dia", ""}});
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(value_of(w, "As_input"), "226.19");
}

// The switch's three states: nothing calculated yet, a success, a failure after the bar rows.
TEST_F(JoistWindow, LanguageSwitchKeepsTheTextsAndCalculatesOnceCalculateGotPastTheBars) {
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  type_fields(w, kWorkedExample);
  // Picks the second grade, not the default, so that a rebuilt combo box falling back to its first
  // item would be noticed.
  w.option("thermal_type")->setCurrentIndex(1);

  // Before any Calculate: relabelled, nothing calculated.
  switch_to(w, 1);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(w.windowTitle(), "Joist Design");
  EXPECT_EQ(w.label("fy")->text(), "Yield strength of steel (fy) (MPa):");
  EXPECT_EQ(w.entry("rebar1_count")->placeholderText(), "Count");
  EXPECT_EQ(w.entry("fy")->text(), "400");
  EXPECT_EQ(w.entry("rebar1_dia")->text(), "12");
  EXPECT_EQ(w.option("thermal_type")->currentIndex(), 1);
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  // Complete inputs alone do not trigger a calculation on a switch; Calculate has to have been
  // pressed before.
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_TRUE(dialogs.messages.empty());

  // After a success: the rows come again in the new language, the buttons with them.
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 34);
  switch_to(w, 0);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  ASSERT_EQ(w.results_table()->rowCount(), 34);
  // Row 1 is read by position because its name changes with the language, whereas As_thermal below
  // can be looked up by the same name in both.
  EXPECT_EQ(cell(w, 1, 0), u("کنترل ضخامت"));
  EXPECT_EQ(value_of(w, "کنترل حرارتی"), "OK");
  EXPECT_EQ(w.results_table_data()->headers.front(), u("پارامتر"));
  EXPECT_TRUE(results_buttons(w));
  switch_to(w, 1);
  EXPECT_EQ(cell(w, 1, 0), "Thickness Check");
  EXPECT_EQ(value_of(w, "As_thermal"), "22.50");  // the S400 grade kept through both switches
  EXPECT_TRUE(results_buttons(w));

  // After a failure: no results are held, yet the switch calculates again and fails again.
  type_field(w, "ds_thermal", "5.9");
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // 5.9 lies just under the limit of 6 mm. The bar rows are still valid, so the calculation gets
  // past them and fails later, which is the state the next switch needs.
  EXPECT_EQ(dialogs.messages[0].text, "Calculation error: ds_thermal must be at least 6 mm");
  EXPECT_FALSE(w.results_table_data().has_value());
  switch_to(w, 0);
  // The switch itself raised the second message, in the new language, since nobody pressed
  // Calculate in between.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[1].text, u("خطا در محاسبه: ds_thermal باید حداقل 6 mm باشد"));
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
  EXPECT_TRUE(no_results_buttons(w));
}

// The plots are figures of the plotting layer: their data is checked, redrawn by each check box.
TEST_F(JoistWindow, PlotDialogsDrawTheLastDesign) {
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  type_fields(w, kWorkedExample);
  // One 10 mm bar joins the two of 12 mm, which gives the section drawing two sizes to tell apart.
  type_fields(w, {{"rebar2_count", "1"}, {"rebar2_dia", "10"}});
  press_calculate(w);
  type_field(w, "ln", "6000");  // typed, not calculated

  // The handler is in place before the click because the dialog is opened and inspected within it.
  // A fatal assertion in here leaves only the lambda, and the test goes on after the click.
  ModalSeam seam([&](QDialog& dialog) {
    auto* shear = dynamic_cast<ShearDiagramView*>(&dialog);
    ASSERT_NE(shear, nullptr);
    // The window is still Persian at this point, yet the plot dialogs carry English titles and
    // labels.
    EXPECT_EQ(shear->windowTitle(), "Shear Diagram");
    EXPECT_EQ(shear->parentWidget(), &w);
    EXPECT_EQ(shear->geometry(), QRect(200, 200, 800, 600));
    const plot::Figure& f = shear->canvas()->figure();
    ASSERT_EQ(f.axes.size(), 1u);
    EXPECT_EQ(f.background, QColor(0xF0, 0xF4, 0xF8));
    const auto lines = f.axes[0].all<plot::Line>();
    ASSERT_EQ(lines.size(), 2u);
    // The axis is in metres: the calculated 4000 mm ends at 4.0, while the 6000 typed afterwards
    // would end at 6.0.
    EXPECT_DOUBLE_EQ(lines[1]->x.back(), 4.0);  // the calculated span, not the typed one
    EXPECT_EQ(f.axes[0].all<plot::Annotation>().size(), 6u);
    EXPECT_EQ(shear->check(0)->text(), "Show Labels");
    shear->check(0)->setChecked(false);
    // The figure is asked for again instead of being read through f, because the check box has
    // redrawn it. The lines must survive when the labels go.
    EXPECT_TRUE(shear->canvas()->figure().axes[0].all<plot::Annotation>().empty());
    EXPECT_EQ(shear->canvas()->figure().axes[0].all<plot::Line>().size(), 2u);
  });
  QTest::mouseClick(w.view_button("shear_button"), Qt::LeftButton);
  // Replaces the handler for the second dialog; seam.opened keeps counting across both and ends at
  // 2.
  seam.inspect_with([&](QDialog& dialog) {
    auto* section = dynamic_cast<SlabView*>(&dialog);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->windowTitle(), "Slab Section");
    const plot::Axes& a = section->canvas()->figure().axes.at(0);
    const auto bars = a.all<plot::Circle>();
    ASSERT_EQ(bars.size(), 4u);  // three bottom bars and the top bar
    // The three bottom bars come first in the list, centred on zero and 30 apart. The third has
    // radius 5, so it is the 10 mm bar and the bars keep their input order.
    EXPECT_DOUBLE_EQ(bars[0]->cx, -30.0);
    EXPECT_DOUBLE_EQ(bars[1]->cx, 0.0);
    EXPECT_DOUBLE_EQ(bars[2]->cx, 30.0);
    EXPECT_DOUBLE_EQ(bars[2]->radius, 5.0);
    section->check(0)->setChecked(false);
    EXPECT_TRUE(section->canvas()->figure().axes[0].all<plot::Circle>().empty());
    section->check(1)->setChecked(false);
    EXPECT_TRUE(section->canvas()->figure().axes[0].all<plot::DimensionArrow>().empty());
  });
  QTest::mouseClick(w.view_button("view_button"), Qt::LeftButton);
  EXPECT_EQ(seam.opened, 2);
}

TEST_F(JoistWindow, PlotDialogsGoFullScreenAndSaveTheirImage) {
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  type_fields(w, kWorkedExample);
  press_calculate(w);
  const Payload design = *w.kept_payload<Payload>();
  // Built directly from the kept design and shown without blocking, so the test can press its
  // buttons in sequence without a seam.
  SlabView dialog(design.plot, &w);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft) << "the controls follow the Persian application";
  EXPECT_EQ(dialog.fullscreen_button()->text(), "Full Screen");
  QTest::mouseClick(dialog.fullscreen_button(), Qt::LeftButton);
  EXPECT_TRUE(dialog.is_fullscreen());
  EXPECT_EQ(dialog.fullscreen_button()->text(), "Exit Full Screen");
  QTest::mouseClick(dialog.fullscreen_button(), Qt::LeftButton);
  EXPECT_FALSE(dialog.is_fullscreen());
  EXPECT_EQ(dialog.fullscreen_button()->text(), "Full Screen");

  QTemporaryDir dir;
  // One answer for each of the four clicks, in order: two formats the filter offers, one that
  // cannot be written, and an empty path, which means the user cancelled.
  dialogs.save_answers = {dir.filePath("section.png"), dir.filePath("section.jpg"), dir.filePath("section.gif"), ""};
  for (int i = 0; i < 4; ++i) QTest::mouseClick(dialog.save_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.save_requests.size(), 4u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Image");
  EXPECT_EQ(dialogs.save_requests[0].filter, "PNG Files (*.png);;JPEG Files (*.jpg)");
  // The saved picture has the canvas's own pixel size, with no scaling in between.
  EXPECT_EQ(QImage(dir.filePath("section.png")).size(), dialog.canvas()->size());
  EXPECT_FALSE(QImage(dir.filePath("section.jpg"), "JPEG").isNull());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("section.gif")));
  ASSERT_EQ(dialogs.messages.size(), 1u);  // the failed write alone; a cancel says nothing
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("Could not save file: ")) << dialogs.messages[0].text.toStdString();
  // Neither a failed write nor a cancelled request closes the dialog.
  EXPECT_TRUE(dialog.isVisible());
}

// The window gives the application back the direction it found.
TEST_F(JoistWindow, ClosingLeavesNoDirectionBehind) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    // The inner scope destroys the window while the application is left to right, and its end has
    // to bring back the direction from before. The check comes ahead of TearDown, which would
    // otherwise hide a leftover.
    JoistDesignGUI w;
    switch_to(w, 1);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  }
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
}

TEST_F(JoistWindow, RenderAfterTheWorkedExample) {
  const QString folder = render_folder();
  // Pictures are drawn for people to look at and nothing is asserted, so without a target folder
  // the test is skipped.
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  JoistDesignGUI w;
  w.resize(1366, 720);
  w.show();
  type_fields(w, kWorkedExample);
  type_fields(w, {{"rebar2_count", "1"}, {"rebar2_dia", "10"}});
  press_calculate(w);
  // Lets pending layout and paint events finish, so that the grab shows the filled table.
  QApplication::processEvents();
  w.grab().save(folder + "/joist_window_fa.png");
  switch_to(w, 1);
  w.grab().save(folder + "/joist_window_en.png");
  // The lambda names seam inside its own initialiser. That works because it is captured by
  // reference and read only once a dialog opens, after construction; the counter keeps the two
  // file names apart.
  ModalSeam seam([&](QDialog& dialog) { dialog.grab().save(folder + "/joist_dialog_" + QString::number(seam.opened) + ".png"); });
  QTest::mouseClick(w.view_button("shear_button"), Qt::LeftButton);
  QTest::mouseClick(w.view_button("view_button"), Qt::LeftButton);
}
