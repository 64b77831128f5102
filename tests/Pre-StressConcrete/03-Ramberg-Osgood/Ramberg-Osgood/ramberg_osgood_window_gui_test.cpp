#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_chart.h"
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_window_gui.h"
#include "Pre-StressConcrete/card_window_testing_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using RambergOsgood::MainWindow;

// The strand stress-strain window, and with it the card frame in its fullest form.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The same sentences read_inputs() returns, so the window has to pass them on unchanged.
const QString kInvalidFa = u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.");
const QString kInvalidEn = "Please fill all inputs with valid numbers.";

// Each test gets a new window at its defaults. The dialogs member is declared before the window,
// so it is constructed first and destroyed last, and covers the window's whole life.
struct RambergOsgoodWindow : ::testing::Test {
  RecordingDialogs dialogs;
  MainWindow w;
  void calculate() { press_calculate(w); }
  QStringList row(int r) const { return row_texts(w.results_table(), r); }
};

}  // namespace

TEST_F(RambergOsgoodWindow, StartsInPersianWithItsDefaultsAndOnlyCalculateOpen) {
  EXPECT_TRUE(w.language() == Language::fa);
  EXPECT_EQ(w.windowTitle(), u("محاسبه تنش-کرنش فولاد (Ramberg-Osgood)"));
  // Compares the geometry the window asks for, not the size it ends up with on a screen.
  EXPECT_EQ(w.layout_spec().geometry, QRect(50, 50, 1400, 850));
  EXPECT_EQ(w.centralWidget()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(w.tab_widget()->tabText(0), u("ورودی\u200cها و تنظیمات"));
  const std::pair<const char*, const char*> defaults[] = {{"fpu", "1860"}, {"Ep", "200000"}, {"A_lr", "0.025"},
                                                          {"B_lr", "118"}, {"C_lr", "10"},   {"A_sr", "0.03"},
                                                          {"B_sr", "121"}, {"C_sr", "6"}};
  for (const auto& [key, text] : defaults) EXPECT_EQ(w.entry(key)->text(), text) << key;
  // Both kinds' constants share their labels.
  EXPECT_EQ(w.label("A_lr")->text(), u("پارامتر A:"));
  EXPECT_EQ(w.label("A_sr")->text(), u("پارامتر A:"));
  EXPECT_EQ(w.card_title("group_sr")->text(), u("پارامترهای Stress-Relieved (SR) - تنش\u200cزدایی شده"));
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_EQ(table_headers(w.results_table()),
            (QStringList{u("کرنش (ε)"), u("تنش LR (MPa)"), u("قدر مطلق خطا LR (%)"), u("تنش SR (MPa)"),
                         u("قدر مطلق خطا SR (%)")}));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Drawing and exporting need kept results, and there are none before the first calculation.
  EXPECT_FALSE(w.view_button("plot_button")->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
}

TEST_F(RambergOsgoodWindow, DefaultStrandCurvesToThePrintedRows) {
  calculate();
  ASSERT_EQ(w.results_table()->rowCount(), 101);
  struct Case {
    const char* name;
    int row;
    QStringList cells;
  };
  // Built after calculate() because some cells are read from the table itself. In rows 83 and 86
  // those cells match trivially; what is pinned there is the strain and the capped stresses.
  const Case cases[] = {
      {"strain 0", 0, {"0.0000", "0.00", "0.00", "0.00", "0.00"}},
      {"strain 0.0100", 20, {"0.0100", "1673.90", "16.31", "1591.07", "20.45"}},
      {"LR first at the cap", 83, {"0.0415", "1860.00", row(83)[2], row(83)[3], row(83)[4]}},
      {"SR first at the cap", 86, {"0.0430", "1860.00", row(86)[2], "1860.00", row(86)[4]}},
      {"strain 0.0500", 100, {"0.0500", "1860.00", "81.40", "1860.00", "81.40"}},
  };
  for (const Case& c : cases) EXPECT_EQ(row(c.row), c.cells) << c.name;
  // The rows just before, strain 0.0410 for LR and 0.0425 for SR, must still be below the cap;
  // otherwise 83 and 86 would not be the first capped rows.
  EXPECT_NE(row(82)[1], "1860.00");
  EXPECT_NE(row(85)[3], "1860.00");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(w.view_button("plot_button")->isEnabled());
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST_F(RambergOsgoodWindow, PersianDigitsComputeAsWesternOnes) {
  calculate();
  const std::vector<QStringList> western = table_rows(w.results_table());
  type_field(w, "fpu", u("۱۸۶۰"));
  type_field(w, "A_lr", u("٠.٠٢٥"));  // Arabic-Indic digits too
  calculate();
  // A refused entry would leave the first table standing and the comparison below would still
  // pass, so the empty message list is what shows that the new digits were accepted.
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(table_rows(w.results_table()), western);
}

// Calculate is never gated; whatever fails, the table, the kept curves and the buttons stay as
// the last success left them, and the box says why in the window's language, titled "Error".
TEST_F(RambergOsgoodWindow, CalculateIsNeverGatedAndAFailureLeavesTheLastSuccess) {
  // Provides the success that each failing case below has to leave untouched.
  calculate();
  const std::vector<QStringList> shown = table_rows(w.results_table());
  struct Case {
    const char* name;
    Language language;
    const char* key;
    const char* text;
    QString message;
  };
  const Case cases[] = {
      {"not a number, Persian", Language::fa, "fpu", "abc", kInvalidFa},
      {"an emptied field, English", Language::en, "Ep", "", kInvalidEn},
      {"a C of 0 divides by zero", Language::en, "C_sr", "0", "float division by zero"},
  };
  for (const Case& c : cases) {
    // Switched before the press, since the box is worded in the language current at that moment.
    // The switch itself must not disturb the table either.
    switch_language(w, c.language);
    // Kept so the field can be restored at the end of the round; each case then fails on its own
    // field and not on one left broken by the case before.
    const QString before = w.entry(c.key)->text();
    type_field(w, c.key, c.text);
    EXPECT_TRUE(w.calculate_button()->isEnabled()) << c.name;
    // Drops the previous round's box, so that the count of one belongs to this press.
    dialogs.messages.clear();
    calculate();
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical) << c.name;
    EXPECT_EQ(dialogs.messages[0].title, "Error") << c.name;
    EXPECT_EQ(dialogs.messages[0].text, c.message) << c.name;
    EXPECT_EQ(table_rows(w.results_table()), shown) << c.name;
    EXPECT_TRUE(w.view_button("plot_button")->isEnabled()) << c.name;
    EXPECT_TRUE(w.export_button()->isEnabled()) << c.name;
    ASSERT_TRUE(w.kept_payload<RambergOsgood::Curves>().has_value());
    // In the first case the fpu field reads "abc" at this point, while the kept curves still hold
    // the 1860 they were calculated with.
    EXPECT_DOUBLE_EQ(w.kept_payload<RambergOsgood::Curves>()->fpu, 1860.0) << c.name;
    type_field(w, c.key, before);
  }
}

// A negative B under a fractional power has no real stress: no cell and no chart point shows one.
TEST_F(RambergOsgoodWindow, AStressThatIsNoNumberFailsTheCalculation) {
  calculate();
  const std::vector<QStringList> shown = table_rows(w.results_table());
  // Both changes are needed: a negative base to a whole power such as the default 10 is still a
  // real number, and only the fractional 2.5 makes it undefined.
  type_field(w, "B_lr", "-118");
  type_field(w, "C_lr", "2.5");
  calculate();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  // The description reads in the window's language (Persian here).
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("خطای دامنه ریاضی (مانند ریشه عدد منفی)"));
  EXPECT_EQ(table_rows(w.results_table()), shown);
  // The button is still open from the first success and draws the kept curves, so each charted
  // stress must be finite.
  w.view_button("plot_button")->click();
  for (double y : open_charts(w).at(0)->canvas()->figure().axes[0].all<plot::Line>()[0]->y) EXPECT_TRUE(std::isfinite(y));
}

// The counterpart of a failure after a success: with nothing kept, the table stays empty and both
// result buttons stay shut.
TEST_F(RambergOsgoodWindow, AFailureBeforeAnySuccessOpensNothing) {
  type_field(w, "B_lr", "x");
  calculate();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kInvalidFa);
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.view_button("plot_button")->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
}

TEST_F(RambergOsgoodWindow, ALanguageSwitchRelabelsInPlaceAndTurnsTheDirection) {
  // A value other than the default, so that a switch which reset the fields would show up in the
  // check further down.
  type_field(w, "fpu", "1800");
  calculate();
  const std::vector<QStringList> shown = table_rows(w.results_table());
  switch_language(w, Language::en);
  EXPECT_TRUE(w.language() == Language::en);
  EXPECT_EQ(w.windowTitle(), "Steel Stress-Strain Calculator (Ramberg-Osgood)");
  EXPECT_EQ(table_headers(w.results_table()),
            (QStringList{u("Strain (ε)"), "Stress LR (MPa)", "Absolute Error LR (%)", "Stress SR (MPa)",
                         "Absolute Error SR (%)"}));
  EXPECT_EQ(table_rows(w.results_table()), shown);  // the numbers stay as they were
  EXPECT_EQ(shown_text(w.calculate_button()), "Calculate & Show Table");
  EXPECT_EQ(shown_text(w.view_button("plot_button")), "Draw Charts");
  EXPECT_EQ(shown_text(w.export_button()), "Export to Excel");
  // Qt reads a single & in a tab text as a shortcut marker, so the window doubles it; the user
  // sees "Inputs & Settings", as the texts table has it.
  EXPECT_EQ(w.tab_widget()->tabText(0), "Inputs && Settings");
  EXPECT_EQ(w.results_label()->text(), "Results Table:");
  EXPECT_EQ(w.language_label()->text(), "Language:");
  EXPECT_EQ(w.label("C_sr")->text(), "Parameter C:");
  EXPECT_EQ(w.card_title("group_general")->text(), "General Properties");
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  // The list was reordered with the current language first, so the selection has to end on index 0
  // and not stay on the item that was picked.
  EXPECT_EQ(w.language_combo()->currentIndex(), 0);
  // The casts give the list a single element type; without them the pointers differ and the loop
  // does not compile.
  for (QWidget* part : {w.centralWidget(), static_cast<QWidget*>(w.tab_widget()),
                        static_cast<QWidget*>(w.language_label()), static_cast<QWidget*>(w.results_table())})
    EXPECT_EQ(part->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(w.entry("fpu")->text(), "1800");
  EXPECT_TRUE(dialogs.messages.empty());

  // "فارسی" is the second item now; choosing it switches back in one step.
  w.language_combo()->setCurrentIndex(1);
  EXPECT_TRUE(w.language() == Language::fa);
  EXPECT_EQ(w.centralWidget()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w.results_table()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(table_headers(w.results_table())[0], u("کرنش (ε)"));
  EXPECT_EQ(table_rows(w.results_table()), shown);
}

TEST_F(RambergOsgoodWindow, EachChartPressOpensAnotherWindowThatKeepsWhatItDrew) {
  // A window of its own on the heap, because the test deletes it at the end to see what happens to
  // its charts; the fixture's window could not be destroyed early.
  auto* owner = new MainWindow();
  owner->show();
  press_calculate(*owner);
  owner->view_button("plot_button")->click();
  // Switching between the two presses gives one Persian and one English chart window, and the
  // first must not be relabelled by it.
  switch_language(*owner, Language::en);
  owner->view_button("plot_button")->click();
  const std::vector<ChartWindow*> charts = open_charts(*owner);
  ASSERT_EQ(charts.size(), 2u);
  // A copy, because the calculation with 1700 further down replaces what the window keeps.
  const RambergOsgood::Curves curves = *owner->kept_payload<RambergOsgood::Curves>();
  struct Case {
    ChartWindow* window;
    Language language;
    const char* title;
  };
  for (const Case& c : {Case{charts[0], Language::fa, "نمودارها"}, Case{charts[1], Language::en, "Charts"}}) {
    EXPECT_FALSE(c.window->isModal());
    // The parent is what ties a chart window's life to the calculator: Qt deletes child widgets
    // with their parent.
    EXPECT_EQ(c.window->parentWidget(), owner);
    EXPECT_EQ(c.window->windowTitle(), u(c.title));
    EXPECT_EQ(c.window->requested_geometry(), QRect(100, 100, 1000, 900));
    const plot::Figure& drawn = c.window->canvas()->figure();
    // Drawn afresh from the kept curves in the language that was current at the press, then
    // compared with what the window holds.
    const plot::Figure expected = RambergOsgood::chart(curves, c.language);
    ASSERT_EQ(drawn.axes.size(), 2u);
    for (int a = 0; a < 2; ++a) {
      EXPECT_EQ(drawn.axes[a].title, expected.axes[a].title);
      EXPECT_EQ(drawn.axes[a].legend_labels(), expected.axes[a].legend_labels());
      EXPECT_EQ(drawn.axes[a].all<plot::Line>()[0]->y, expected.axes[a].all<plot::Line>()[0]->y);
    }
    EXPECT_EQ(drawn.axes[0].all<plot::ReferenceLine>()[0]->label, "fpu = 1860.0 MPa");
  }
  // A later calculation leaves the open windows as they were.
  type_field(*owner, "fpu", "1700");
  press_calculate(*owner);
  EXPECT_DOUBLE_EQ(charts[0]->canvas()->figure().axes[0].all<plot::ReferenceLine>()[0]->value, 1860.0);
  // They close with the calculator.
  const QPointer<ChartWindow> first = charts[0], second = charts[1];
  delete owner;
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST_F(RambergOsgoodWindow, ExportProposesItsFileNameWritesFullPrecisionInTheCurrentLanguageAndConfirms) {
  QTemporaryDir dir;
  calculate();
  // The curves were calculated while the window was Persian; the export must take the language of
  // the moment it is pressed, with no new calculation.
  switch_language(w, Language::en);
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("strand.xlsx"));
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Excel");
  // What the window proposes, a bare file name, as opposed to the path the test answers with.
  EXPECT_EQ(dialogs.save_requests[0].directory, "Ramberg_Osgood_Results.xlsx");
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const XlsxSheet& sheet = book.sheets[0];
  ASSERT_EQ(sheet.rows.size(), 102u);
  // The sheet's headers must be the ones on the screen, while its numbers come from the kept
  // curves and not from the table's rounded cells.
  EXPECT_EQ(cell_texts(sheet.rows[0]), table_headers(w.results_table()));
  const RambergOsgood::Curves curves = *w.kept_payload<RambergOsgood::Curves>();
  EXPECT_DOUBLE_EQ(sheet.rows[21][1].toDouble(), curves.stress_lr[20]);
  EXPECT_NE(sheet.rows[21][1].toDouble(), 1673.90);
  // The last sheet row, 101, is point 100 of the curves, because row 0 holds the headers.
  EXPECT_DOUBLE_EQ(sheet.rows[101][4].toDouble(), curves.error_sr[100]);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::information);
  EXPECT_EQ(dialogs.messages[0].title, "Success");
  EXPECT_EQ(dialogs.messages[0].text, "File saved successfully.");

  switch_language(w, Language::fa);
  const XlsxBook persian = export_workbook(w, dialogs, dir.filePath("strand_fa.xlsx"));
  ASSERT_TRUE(persian.ok);
  EXPECT_EQ(persian.sheets[0].rows[0][0].toString(), u("کرنش (ε)"));
  EXPECT_TRUE(persian.sheets[0].right_to_left);
  // back() picks the newest box, as the first export left one too. The title stays English under
  // Persian; only the text is translated.
  EXPECT_EQ(dialogs.messages.back().title, "Success");
  EXPECT_EQ(dialogs.messages.back().text, u("فایل با موفقیت ذخیره شد."));
}

TEST_F(RambergOsgoodWindow, ACancelledExportWritesNothingAndAFailedWriteKeepsTheResults) {
  QTemporaryDir dir;
  calculate();
  dialogs.save_answers.push_back("");
  w.export_button()->click();
  // Cancelling is not an error, so no box appears and the folder stays empty.
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());

  // The parent folder does not exist, so the file cannot be created and the write fails.
  dialogs.save_answers.push_back(dir.filePath("no such folder/strand.xlsx"));
  w.export_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_FALSE(dialogs.messages[0].text.isEmpty());
  // A leftover {} would mean that the message template was shown without its details filled in.
  EXPECT_FALSE(dialogs.messages[0].text.contains("{}"));
  // After a failed write the user can export again without recalculating.
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_EQ(w.results_table()->rowCount(), 101);
}
