#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_views_gui.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/results_table_gui.h"
#include "support/frame_driver_gui.h"
#include "support/modal_seam_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::SlabOneWay;
using namespace corvalen::testing;

namespace {

// Turns the UTF-8 bytes of a literal into a QString, so Persian expectations compare as text and
// not byte by byte.
QString u(const char* s) { return QString::fromUtf8(s); }

// The one-span worked example: h 150, fy 400, Ln 3000, fc 25, ρc 2400, Wsus_D 150, WL 200, d 120,
// db 10, ds 8 (cover and Es prefilled).
const FieldTexts kOneSpan = {{"h", "150"},    {"fy", "400"}, {"ln", "3000"}, {"fc", "25"}, {"wsus_d", "150"},
                             {"wl", "200"},   {"d", "120"},  {"db", "10"},   {"ds", "8"}};
// The two-span example types Ln 4000, WL 500 and db 12 over it and chooses the second span type.
const FieldTexts kTwoSpans = {{"ln", "4000"}, {"wl", "500"}, {"db", "12"}};
// A slab too thin for its moment: h 100, d 60, Ln 6000, WL 500, db 12.
const FieldTexts kThinSlab = {{"h", "100"}, {"d", "60"}, {"ln", "6000"}, {"wl", "500"}, {"db", "12"}};

// True only when all three buttons that depend on results are open: Export, the slab view and the
// shear diagram.
bool buttons_after_results(const OneWaySlabDesignGUI& w) {
  return w.export_button()->isEnabled() && w.view_button("view_button")->isEnabled() &&
         w.view_button("shear_button")->isEnabled();
}

// Not the negation of buttons_after_results: all three must be closed, so a state with one button
// open and two closed satisfies neither helper.
bool no_results_buttons(const OneWaySlabDesignGUI& w) {
  return !w.export_button()->isEnabled() && !w.view_button("view_button")->isEnabled() &&
         !w.view_button("shear_button")->isEnabled();
}

// What a view of `size` shows when it paints with `paint`, as its own image() renders it.
QImage painted(const QWidget* view, const std::function<void(QPainter&, QSize)>& paint) {
  // The image takes the view's own size, because the QImage comparison in the views' test needs
  // equal dimensions as well as equal pixels.
  QImage image(view->size(), QImage::Format_RGB32);
  // A QImage built from a size holds uninitialised pixels. Without the fill, areas that paint
  // leaves alone would differ from run to run.
  image.fill(Qt::white);
  QPainter p(&image);
  // A painter on a bare image does not take up the widget's font. Text would then be measured and
  // drawn differently from the view's own rendering.
  p.setFont(view->font());
  paint(p, view->size());
  return image;
}

}  // namespace

TEST(OneWaySlabWindow, StartsPersianWithItsDefaultsAndEmptyTable) {
  OneWaySlabDesignGUI w;
  EXPECT_EQ(w.windowTitle(), u("طراحی دال یک طرفه"));
  EXPECT_EQ(w.tab_widget()->tabText(0), u("ورودی\u200cها"));
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  // The table holds 49 rows before any calculation, the same number the two-span example fills. A
  // row count of 49 alone therefore does not prove that results are present.
  EXPECT_EQ(w.results_table()->rowCount(), 49);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  EXPECT_EQ(w.entry("rho_c")->text(), "2400");
  EXPECT_EQ(w.entry("cc")->text(), "20");
  EXPECT_EQ(w.entry("es")->text(), "200000");
  EXPECT_EQ(w.entry("h")->text(), "");
  EXPECT_EQ(combo_items(w.option("support_type")),
            (QStringList{u("تکیه\u200cگاه ساده"), u("انتهای ممتد"), u("دو انتهای ممتد"), u("طره")}));
  // h, among others, is still empty here, so the three prefilled values are not enough to open
  // Calculate.
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(no_results_buttons(w));
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(w.layoutDirection(), QApplication::layoutDirection()) << "the form sets no direction of its own";
  // The registry lookup is by folder and name, so this fails if the window is not registered under
  // exactly these two strings.
  EXPECT_NE(find_window("Slab/01-OneWaySlab", "Slab-OneWay"), nullptr);
}

TEST(OneWaySlabWindow, TheGateWantsEveryEntryPositive) {
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // One field at a time becomes zero and then gets its old text back, so a closed button can be
  // blamed on the key printed with the failure. cc takes part although it is prefilled.
  for (const char* key : {"wsus_d", "wl", "cc"}) {
    const QString before = w.entry(key)->text();
    type_field(w, key, "0");
    EXPECT_FALSE(w.calculate_button()->isEnabled()) << key;
    type_field(w, key, before);
  }
  // Persian digits read as numbers.
  type_field(w, "h", u("۱۵۰"));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  press_calculate(w);
  // This cell is the formatted comparison of the typed depth with h_min. 150.0 on its left side
  // shows that the Persian digits reached the calculation as 150, not merely that they passed the
  // gate.
  EXPECT_EQ(cell(w, 1, 2), u("150.0 >= 145.71? ضخامت کافی است"));
  EXPECT_TRUE(buttons_after_results(w));
  // A letter closes the results' buttons; correcting it opens them again on the same results.
  type_field(w, "fc", "25x");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(no_results_buttons(w));
  type_field(w, "fc", "25");
  EXPECT_TRUE(buttons_after_results(w));
  // The 28 rows are still those of the earlier press: neither the bad text nor its correction
  // cleared or recalculated the table.
  EXPECT_EQ(w.results_table()->rowCount(), 28);
}

TEST(OneWaySlabWindow, OneSpanWorkedExampleAndItsWorkbook) {
  RecordingDialogs dialogs;
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 28);
  // The printed factor 0.97 is rounded. Unrounded it is 0.4 + 400/700 = 0.9714, and 0.9714 × 3000
  // / 20 = 145.71, so the cell's value cannot be reproduced from the 0.97 in its own text.
  EXPECT_EQ(row_texts(w.results_table(), 0),
            (QStringList{"h_min", "h_min = (0.4 + fy/700) * Ln / coeff", "h_min = 0.97 * 3000.0 / coeff = 145.71",
                         "145.71", "mm"}));
  // Self weight is 2400 × 0.15 = 360, so the factored load is 1.2 × (360 + 150) + 1.6 × 200 = 612
  // + 320 = 932.
  EXPECT_EQ(value_of(w, "Wu"), "932.00");
  // This equals 0.0018 × 1000 × 150 = 270, the minimum for a metre of slab 150 deep. Changing h
  // therefore moves this value and the spacing derived from it.
  EXPECT_EQ(value_of(w, "As"), "270.00");
  EXPECT_EQ(value_of(w, "S_bar نهایی"), "275");  // the required spacing rounded down, never raised
  EXPECT_EQ(value_of(w, "آرماتور اصلی"), u("Φ 10.0 @ 275"));
  // 0.17 × √25 × 1000 × 120 / 1000 = 102 kN, so it depends on fc and d but not on the loads.
  EXPECT_EQ(value_of(w, "Vc"), "102.00");
  EXPECT_EQ(value_of(w, "آرماتور حرارتی"), u("Φ 8.0 @ 350"));
  EXPECT_TRUE(dialogs.messages.empty());

  QTemporaryDir dir;
  // The dialogs must be passed in because the export asks for a file name, and the recorder
  // answers with this path instead of a real file dialog. The temporary directory removes the file
  // when it goes out of scope.
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("slab.xlsx"));
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row plus the 28 result rows.
  ASSERT_EQ(rows.size(), 29u);
  EXPECT_EQ(cell_texts(rows[0]), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  // The header shifts the sheet by one, so sheet row 18 is table row 17.
  EXPECT_EQ(cell_texts(rows[18]), row_texts(w.results_table(), 17));
  EXPECT_EQ(dialogs.save_requests.back().filter, "Excel Files (*.xlsx)");
}

// The form's switch through the real window: options kept, rows computed again, the selector
// refilled with the new language first, Export in the new language.
TEST(OneWaySlabWindow, LanguageSwitchKeepsTheChoicesAndCalculatesAgain) {
  RecordingDialogs dialogs;
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  // Only Ln, WL and db are replaced. The other inputs, such as h, fy and d, stay as the one-span
  // set left them, so this call has to come second.
  type_fields(w, kTwoSpans);
  choose(w, "support_type", 2);
  choose(w, "span_type", 1);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 49);
  // Row 5 is read by its position and not by its name, because the name is exactly what the
  // language switch changes.
  EXPECT_EQ(cell(w, 5, 0), u("Mu_منفی_خارجی (تکیه\u200cگاه چپ)"));

  switch_language(w, Language::en);
  EXPECT_EQ(w.language(), Language::en);
  // The selector lists the current language first, so the order flips with each switch and index 0
  // means the language already shown.
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  EXPECT_EQ(w.language_combo()->currentIndex(), 0);
  EXPECT_EQ(w.windowTitle(), "One-Way Slab Design");
  EXPECT_EQ(w.label("span_type")->text(), "Span Type for Moment and Shear:");
  // The option is compared by its translated text: item 2 chosen in Persian must still be item 2
  // after the lists are refilled in English.
  EXPECT_EQ(w.option("support_type")->currentText(), "Both Ends Continuous");
  EXPECT_EQ(w.option("span_type")->currentText(), "Slab with 2 Spans (3 Supports)");
  EXPECT_EQ(w.calculate_button()->text(), "Calculate");
  EXPECT_EQ(w.view_button("shear_button")->text(), "View Shear Diagram");
  EXPECT_EQ(w.results_label()->text(), "Results:");
  EXPECT_EQ(w.language_label()->text(), "Language:");
  ASSERT_EQ(w.results_table()->rowCount(), 49);
  EXPECT_EQ(cell(w, 5, 0), "Mu_Negative_External (Left Support)");
  EXPECT_EQ(value_of(w, "Main Reinf_Negative_Internal"), u("Φ 12.0 @ 175"));
  EXPECT_EQ(value_of(w, "Shear Check (based on Vu_d)"), "Shear is sufficient, no shear reinforcement needed");
  // The kept table data has to change language along with the visible table, headers included.
  EXPECT_EQ(w.results_table_data()->headers.front(), "Parameter");
  EXPECT_TRUE(buttons_after_results(w));
  EXPECT_TRUE(dialogs.messages.empty());
  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("en.xlsx"));
  EXPECT_EQ(cell_texts(book.sheets[0].rows[0]), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  // Sheet row 6 is table row 5 below the header, the same row whose name was checked on screen.
  EXPECT_EQ(book.sheets[0].rows[6][0].toString(), "Mu_Negative_External (Left Support)");

  // The current language's own item changes nothing; the other item switches back.
  const int rows_before = w.results_table()->rowCount();
  // Index 0 is English at this point, so the call asks for the language in use and must leave
  // language and rows as they are.
  w.change_language(0);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(w.results_table()->rowCount(), rows_before);
  switch_language(w, Language::fa);
  EXPECT_EQ(w.language(), Language::fa);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(w.option("support_type")->currentText(), u("دو انتهای ممتد"));
  EXPECT_EQ(cell(w, 5, 0), u("Mu_منفی_خارجی (تکیه\u200cگاه چپ)"));
}

TEST(OneWaySlabWindow, SwitchBeforeAnyCalculationCalculatesNothing) {
  RecordingDialogs dialogs;
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  switch_language(w, Language::en);
  EXPECT_EQ(w.results_table()->rowCount(), 49);
  // The count of 49 would also hold after a two-span calculation, so the missing item is what
  // proves that the cells are still unfilled.
  EXPECT_EQ(w.results_table()->item(0, 0), nullptr);
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_TRUE(no_results_buttons(w));
  // The typed texts survive the switch, so the gate stays open although nothing has been
  // calculated.
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

// Inputs edited into something that does not compute: the switch's recalculation fails in the new
// language, leaves the error row and drops the results.
TEST(OneWaySlabWindow, SwitchAfterAnInputWasSpoiledShowsTheFailureInTheNewLanguage) {
  RecordingDialogs dialogs;
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  press_calculate(w);
  ASSERT_TRUE(w.results_table_data().has_value());
  // Zero closes the Calculate button, yet the switch recalculates because results exist. That is
  // how a calculation with unusable input is reached here.
  type_field(w, "wl", "0");
  switch_language(w, Language::en);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: Inputs must be positive numbers!");
  // The error row replaces the 28 result rows; old figures must not stay beside a failed
  // calculation.
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(row_texts(w.results_table(), 0), (QStringList{"Error", "", "", "Inputs must be positive numbers!", ""}));
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_TRUE(no_results_buttons(w));

  // Emptied instead: the field's own words inside the Persian template.
  type_field(w, "wl", "200");
  // A fresh successful calculation is needed first: the failure above dropped the results, and a
  // switch with nothing calculated computes nothing and would report no message.
  press_calculate(w);
  type_field(w, "h", "");
  switch_language(w, Language::fa);
  // The recorder keeps adding to its list, so the second failure is entry 1 and the English one
  // remains entry 0.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[1].text, u("خطا در محاسبات: ضخامت دال (h) (mm): «» عدد نیست"));
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
}

// As and ρw of a moment without a root read "inf" on purpose; nothing else may.
TEST(OneWaySlabWindow, ThinSlabShowsInfinityWhereNoRootExists) {
  RecordingDialogs dialogs;
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  // Typed over the one-span set, this leaves fy, fc, Wsus_D and ds unchanged while d halves from
  // 120 to 60 and Ln doubles from 3000 to 6000.
  type_fields(w, kThinSlab);
  press_calculate(w);
  // A moment beyond the section's capacity counts as a completed design, not a failure: no message
  // appears, all 28 rows are filled and the buttons open.
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 28);
  EXPECT_EQ(value_of(w, "As"), "inf");
  EXPECT_EQ(value_of(w, "ρw"), "inf");
  EXPECT_EQ(value_of(w, "کنترل As"), "Mu > Mn_max, Increase h");
  EXPECT_EQ(value_of(w, "آرماتور اصلی"), "N/A");
  EXPECT_TRUE(buttons_after_results(w));
}

// The views open modally with the last successful design, whatever is typed since, in the
// window's language at the press.
TEST(OneWaySlabWindow, ViewsShowTheLastDesignInTheCurrentLanguage) {
  RecordingDialogs dialogs;
  OneWaySlabDesignGUI w;
  type_fields(w, kOneSpan);
  press_calculate(w);
  switch_language(w, Language::en);
  // A copy taken before Ln is edited. The expected images are painted from it, so they match only
  // if the views also ignore the uncalculated 5000.
  const Payload design = *w.kept_payload<Payload>();
  type_field(w, "ln", "5000");  // typed, not calculated

  // The callback runs while the dialog is open. A failed ASSERT inside it leaves only the lambda,
  // and the test goes on after the click.
  ModalSeam seam([&](QDialog& dialog) {
    auto* slab = dynamic_cast<SlabDialog*>(&dialog);
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->windowTitle(), "Slab View");
    EXPECT_EQ(slab->parentWidget(), &w);
    EXPECT_TRUE(slab->isModal());
    // The comparison is pixel by pixel, so the repainting has to use the same size, font, language
    // and default shown parts as the view.
    const QImage expected = painted(slab->slab_view(), [&](QPainter& p, QSize size) {
      paint_slab_view(p, size, design.slab, SlabViewShown{}, Language::en);
    });
    EXPECT_EQ(slab->slab_view()->image(), expected);
  });
  QTest::mouseClick(w.view_button("view_button"), Qt::LeftButton);
  // The seam stays in place and only its inspection is exchanged, which keeps one running count
  // for both dialogs.
  seam.inspect_with([&](QDialog& dialog) {
    auto* shear = dynamic_cast<ShearDialog*>(&dialog);
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->windowTitle(), "Shear Diagram");
    const QImage expected = painted(shear->view(), [&](QPainter& p, QSize size) {
      paint_shear_diagram(p, size, design.shear, Language::en);
    });
    EXPECT_EQ(shear->view()->image(), expected);
  });
  QTest::mouseClick(w.view_button("shear_button"), Qt::LeftButton);
  // Without this count the test could pass with no dialog opened, since the checks in the
  // callbacks would simply never run.
  EXPECT_EQ(seam.opened, 2);
}

TEST(OneWaySlabWindow, RenderAfterTheTwoSpanExample) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  // Right to left, as the launcher shows every calculator, on the smallest screen.
  const LauncherDirection launcher;
  OneWaySlabDesignGUI w;
  w.resize(1366, 720);
  w.show();
  type_fields(w, kOneSpan);
  type_fields(w, kTwoSpans);
  choose(w, "span_type", 1);
  press_calculate(w);
  // Pending layout and paint events are handled before the grab, so the picture shows the filled
  // table.
  QApplication::processEvents();
  w.grab().save(folder + "/one_way_slab_two_spans_fa.png");
  switch_language(w, Language::en);
  QApplication::processEvents();
  w.grab().save(folder + "/one_way_slab_two_spans_en.png");
  // The lambda refers to the seam it is being passed to. That works because it runs only once a
  // dialog opens, when the seam is fully constructed. The count in the file name keeps the two
  // pictures apart.
  ModalSeam seam([&](QDialog& dialog) {
    dialog.grab().save(folder + "/one_way_slab_dialog_" + QString::number(seam.opened) + ".png");
  });
  QTest::mouseClick(w.view_button("view_button"), Qt::LeftButton);
  QTest::mouseClick(w.view_button("shear_button"), Qt::LeftButton);
}
