#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Fundation/01-Wall-Footings/WallFoothing/footing_dialog_gui.h"
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_window_gui.h"
#include "base/texts_literals.h"
#include "frame/results_table_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"
#include "support/table_frame_driver_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::WallFoothing;
using corvalen::testing::combo_items;
using corvalen::testing::headers_of;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using corvalen::testing::row_named;
using corvalen::texts_literals::u;

namespace {

// The worked examples of the design: fc 25, fy 400, γ_soil 18, γ_c 25 (prefilled), S_f 1.0,
// db_cover 75, every list at its first item.
void type_example(WallFootingGUI& w, const char* a, const char* D_L, const char* L_L, const char* qa, const char* te,
                  const char* d, const char* db) {
  corvalen::testing::type_fields(w, {{"a", a}, {"D_L", D_L}, {"L_L", L_L}, {"qa", qa}, {"gamma_soil", "18"},
                                     {"fc", "25"}, {"fy", "400"}, {"te", te}, {"S_f", "1.0"}, {"d", d},
                                     {"db", db}, {"db_cover", "75"}});
}
// Widened once for its bars' development length (1.50 m to 2.20 m).
void type_first_example(WallFootingGUI& w) { type_example(w, "200", "150", "100", "200", "0.5", "400", "16"); }
// Strengthened with closer bars at every width it is designed at.
void type_second_example(WallFootingGUI& w) { type_example(w, "300", "200", "150", "150", "0.5", "300", "16"); }

QTableWidget* design_table(const WallFootingGUI& w) { return w.table(0); }
QTableWidget* ld_table(const WallFootingGUI& w) { return w.table(1); }

QString value_of(const QTableWidget* table, const char* parameter) {
  return row_named(table, u(parameter)).value(3, QStringLiteral("<no row>"));
}

QStringList tab_texts(const QTabWidget* tabs) {
  QStringList out;
  for (int t = 0; t < tabs->count(); ++t) out << tabs->tabText(t);
  return out;
}

const char* const kKtrFields[] = {"ds", "n_s", "S", "n"};

}  // namespace

TEST(WallFootingWindow, FreshWindow) {
  WallFootingGUI w;
  EXPECT_EQ(w.windowTitle(), u("طراحی پی دیواری"));
  EXPECT_EQ(tab_texts(w.input_tabs()), (QStringList{u("طراحی پی"), u("طول مهاری (Ld)")}));
  EXPECT_EQ(tab_texts(w.result_tabs()), (QStringList{u("نتایج طراحی"), u("نتایج Ld")}));
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(w.language_label()->text(), u("زبان:"));
  EXPECT_EQ(w.entry("gamma_c")->text(), "25");
  EXPECT_TRUE(w.entry("a")->text().isEmpty());
  EXPECT_EQ(w.option("psi_e")->currentIndex(), 0);
  EXPECT_EQ(w.option("ktr_option")->currentText(), u("محافظه\u200cکاری (Ktr=0)"));
  for (const char* key : kKtrFields) EXPECT_TRUE(w.entry(key)->isHidden() && w.label(key)->isHidden()) << key;
  for (QPushButton* b : {w.calculate_button(), w.export_button(), w.view_button("view_button")})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_EQ(w.calculate_button()->text(), u("محاسبه"));
  EXPECT_EQ(w.view_button("view_button")->text(), u("نمایش پی"));
  const QStringList headers{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("پیام")};
  EXPECT_EQ(headers_of(design_table(w)), headers);
  EXPECT_EQ(headers_of(ld_table(w)), headers);
  EXPECT_EQ(design_table(w)->rowCount(), 0);
  // The fields of each tab are its own: the design inputs on the first, the factors on the second.
  EXPECT_TRUE(w.input_tabs()->widget(0)->isAncestorOf(w.entry("db")));
  EXPECT_TRUE(w.input_tabs()->widget(1)->isAncestorOf(w.option("psi_t")));
  EXPECT_TRUE(w.input_tabs()->widget(1)->isAncestorOf(w.entry("db_cover")));
  EXPECT_TRUE(w.result_tabs()->widget(1)->isAncestorOf(ld_table(w)));
}

// Numbers only: zero and negative values open Calculate (the design refuses them itself).
TEST(WallFootingWindow, GateAsksForNumbersAndTheKtrFieldsOfTheFormula) {
  WallFootingGUI w;
  type_first_example(w);
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  const std::pair<const char*, bool> cases[] = {{"0", true}, {"-5", true}, {"۲۰۰", true}, {"", false}, {"abc", false}};
  for (const auto& [text, open] : cases) {
    retype(w.entry("a"), u(text));
    EXPECT_EQ(w.calculate_button()->isEnabled(), open) << text;
  }
  retype(w.entry("a"), "200");
  // The formula shows the four fields; each must then hold a number.
  w.option("ktr_option")->setCurrentIndex(1);
  for (const char* key : kKtrFields) {
    EXPECT_TRUE(w.input_visible(key)) << key;
    EXPECT_FALSE(w.entry(key)->isHidden()) << key;
    EXPECT_FALSE(w.label(key)->isHidden()) << key;
  }
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  corvalen::testing::type_fields(w, {{"ds", "10"}, {"n_s", "2"}, {"S", "150"}});
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  corvalen::testing::type_field(w, "n", "4");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Back to the conservative option: the fields hide and no longer count.
  retype(w.entry("S"), "abc");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  w.option("ktr_option")->setCurrentIndex(0);
  for (const char* key : kKtrFields) EXPECT_TRUE(w.entry(key)->isHidden() && w.label(key)->isHidden()) << key;
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

// The first worked example, mended: the bars need Ld 898.56 mm, more than the 575.00 mm the
// 1.50 m footing leaves them, so the footing is widened to 2.20 m and designed again there
// (the rows of qu, Mu, Vu and As describe the 2.20 m footing that is drawn).
TEST(WallFootingWindow, FirstWorkedExampleFillsBothTables) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_first_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(design_table(w)->rowCount(), 22);
  ASSERT_EQ(ld_table(w)->rowCount(), 12);
  EXPECT_EQ(row_named(design_table(w), "qe"),
            (QStringList{"qe", "qa - S_f*γ_soil - te*γ_c", "200.0 - 1.0*18.0 - 0.5*25.0 = 169.50", "169.50", "kN/m²", ""}));
  EXPECT_EQ(row_named(design_table(w), "b"),
            (QStringList{"b", "Round up b_req to 0.1m", "ceil(2.147 * 10) / 10 = 2.20", "2.20", "m",
                         "Rounded up based on Ld"}));
  EXPECT_EQ(value_of(design_table(w), "qu"), "154.55");
  EXPECT_EQ(value_of(design_table(w), "Vu"), "92.73");
  EXPECT_EQ(value_of(design_table(w), "As"), "543.57");
  EXPECT_EQ(value_of(design_table(w), "As_check"), "As < As_min, using As_min");
  EXPECT_EQ(value_of(design_table(w), "phi_Vc"), "124.95");
  EXPECT_EQ(value_of(design_table(w), "Main_Reinf"), u("Φ 16 @ 250"));
  EXPECT_EQ(row_named(ld_table(w), u("ψt")), (QStringList{u("ψt"), "From selection", "1.3", "1.30", "-", ""}));
  EXPECT_EQ(value_of(ld_table(w), "Ld"), "898.56");
  EXPECT_EQ(row_named(ld_table(w), "Ld_n")[2], "((2.20*1000) - 200) / 2 - 75 = 925.00 (Adjusted)");
  EXPECT_EQ(value_of(ld_table(w), "Ld_check"), "Warning: Ld > Ld_n, available length is insufficient (b adjusted)");
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(w.view_button("view_button")->isEnabled());
  // The drawing gets the final width, te, a, db and the bar count.
  const auto kept = w.kept_payload<TabulatedResult<WallFoothing::View>>();
  ASSERT_TRUE(kept.has_value());
  EXPECT_DOUBLE_EQ(kept->payload.b, 2.2);
  EXPECT_EQ(kept->payload.n, 4);
  // The first three columns take their given widths where the table has room for them.
  const std::vector<int> design_widths = preferred_column_widths(design_table(w));
  const std::vector<int> ld_widths = preferred_column_widths(ld_table(w));
  ASSERT_EQ(design_widths.size(), 6u);
  ASSERT_EQ(ld_widths.size(), 6u);
  EXPECT_EQ(std::vector<int>(design_widths.begin(), design_widths.begin() + 3), (std::vector<int>{150, 250, 350}));
  EXPECT_EQ(std::vector<int>(ld_widths.begin(), ld_widths.begin() + 3), (std::vector<int>{150, 250, 300}));
}

TEST(WallFootingWindow, StrengtheningAddsItsRowAndTheDrawingTakesItsBars) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  type_second_example(w);
  w.calculate_button()->click();
  ASSERT_EQ(design_table(w)->rowCount(), 23);
  const QStringList iteration = row_named(design_table(w), "Shear_Iteration");
  EXPECT_EQ(iteration[2], "n: 18 -> 21, As: 4021.24 -> 8042.48, ΦVc: 176.38 -> 222.22");
  EXPECT_EQ(iteration[3], u("Φ 16 @ 25 (As > As_max)"));
  EXPECT_EQ(iteration[5], u("As_max هم جوابگو نیست. ضخامت پی را افزایش دهید."));
  EXPECT_EQ(w.kept_payload<TabulatedResult<WallFoothing::View>>()->payload.n, 21);
}

// A moment the section cannot carry is a design result ("inf"), not a failure.
TEST(WallFootingWindow, SteelOfAMomentBeyondTheSectionReadsInf) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  type_first_example(w);
  retype(w.entry("d"), "30");
  w.calculate_button()->click();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(value_of(design_table(w), "As"), "inf");
  EXPECT_EQ(value_of(design_table(w), "As_check"), u("هشدار: As > As_max"));
}

// A refused input reports in the window's language, leaves the tables as they were and closes
// Export and View.
TEST(WallFootingWindow, FailureKeepsTheTablesAndClosesExportAndView) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  type_first_example(w);
  w.calculate_button()->click();
  const std::vector<QStringList> shown = corvalen::testing::table_cells(design_table(w));
  struct Case {
    const char* key;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"d", "0", "خطا در محاسبات: ورودی\u200cها باید اعداد مثبت باشند!"},
      {"qa", "30.5", "خطا در محاسبات: تنش خالص مجاز خاک qe = 0.00 kN/m² مثبت نیست؛ qa، S_f یا te را بازبینی کنید."},
  };
  for (const Case& c : cases) {
    dialogs.messages.clear();
    type_first_example(w);
    w.calculate_button()->click();
    retype(w.entry(c.key), c.text);
    ASSERT_TRUE(w.calculate_button()->isEnabled()) << c.key;
    w.calculate_button()->click();
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.key;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
    EXPECT_EQ(dialogs.messages[0].text, u(c.message));
    EXPECT_EQ(corvalen::testing::table_cells(design_table(w)), shown) << c.key;
    EXPECT_EQ(ld_table(w)->rowCount(), 12);
    EXPECT_FALSE(w.export_button()->isEnabled());
    EXPECT_FALSE(w.view_button("view_button")->isEnabled());
    EXPECT_EQ(w.kept_tables(), nullptr);
  }
}

// Export and View follow the kept results alone: a field being edited, even to a text that is
// not a number, does not close them.
TEST(WallFootingWindow, EditingLeavesExportAndViewOpen) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  type_first_example(w);
  w.calculate_button()->click();
  for (const char* text : {"", "abc", "0"}) {
    retype(w.entry("fc"), text);
    EXPECT_TRUE(w.export_button()->isEnabled()) << text;
    EXPECT_TRUE(w.view_button("view_button")->isEnabled()) << text;
  }
}

// A switch relabels in place: choices and typed texts stay, the kept rows are shown again as
// computed (their statuses in the language of the calculation) under the new headers.
TEST(WallFootingWindow, LanguageSwitchKeepsChoicesAndShowsTheKeptRows) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  type_second_example(w);
  w.option("psi_e")->setCurrentIndex(1);
  w.option("psi_g")->setCurrentIndex(1);
  w.calculate_button()->click();
  const std::vector<QStringList> persian_rows = corvalen::testing::table_cells(design_table(w));
  ASSERT_EQ(persian_rows.size(), 23u);

  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  EXPECT_EQ(w.language_combo()->currentIndex(), 0);
  EXPECT_EQ(w.windowTitle(), "Wall Footing Design");
  EXPECT_EQ(tab_texts(w.input_tabs()), (QStringList{"Footing Design", "Development Length (Ld)"}));
  EXPECT_EQ(tab_texts(w.result_tabs()), (QStringList{"Design Results", "Ld Results"}));
  EXPECT_EQ(w.label("a")->text(), "Wall Thickness (a) (mm)");
  EXPECT_EQ(w.option("psi_e")->currentText(), "Epoxy-coated (other cases): 1.2");
  EXPECT_EQ(w.option("psi_g")->currentIndex(), 1);
  EXPECT_EQ(w.entry("a")->text(), "300");
  EXPECT_EQ(w.export_button()->text(), "Export to Excel");
  EXPECT_EQ(headers_of(design_table(w)), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Message"}));
  EXPECT_EQ(corvalen::testing::table_cells(design_table(w)), persian_rows);
  EXPECT_EQ(row_named(design_table(w), "Shear_Iteration")[5], u("برش کافی است (تقویت شده)"));
  EXPECT_TRUE(w.export_button()->isEnabled());

  // The current language's item changes nothing; the other one switches back.
  w.language_combo()->setCurrentIndex(0);
  EXPECT_EQ(w.language(), Language::en);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.language(), Language::fa);
  EXPECT_EQ(w.option("psi_e")->currentText(), u("میلگردهای با اندود اپوکسی (سایر حالات): 1.2"));
  EXPECT_EQ(headers_of(ld_table(w))[0], u("پارامتر"));
  EXPECT_TRUE(dialogs.messages.empty());
}

// A Persian calculation exported after a switch to English: English sheet names and headers,
// the rows as computed; then the success box.
TEST(WallFootingWindow, ExportWritesOneSheetPerTableNamedByItsTab) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  WallFootingGUI w;
  type_second_example(w);
  w.calculate_button()->click();
  const QString persian_path = dir.filePath("persian.xlsx");
  const corvalen::testing::XlsxBook persian = corvalen::testing::export_workbook(w, dialogs, persian_path);
  ASSERT_TRUE(persian.ok) << persian.error.toStdString();
  ASSERT_EQ(persian.sheets.size(), 2u);
  EXPECT_EQ(persian.sheets[0].name, u("نتایج طراحی"));
  EXPECT_EQ(persian.sheets[1].name, u("نتایج Ld"));
  EXPECT_TRUE(persian.sheets[0].right_to_left);
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, u("ذخیره فایل اکسل"));
  EXPECT_EQ(dialogs.save_requests[0].directory, "");
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::information);
  EXPECT_EQ(dialogs.messages[0].title, u("موفقیت"));
  EXPECT_EQ(dialogs.messages[0].text, u("فایل با موفقیت ذخیره شد"));

  dialogs.messages.clear();
  w.language_combo()->setCurrentIndex(1);
  const corvalen::testing::XlsxBook english = corvalen::testing::export_workbook(w, dialogs, dir.filePath("en.xlsx"));
  ASSERT_TRUE(english.ok) << english.error.toStdString();
  ASSERT_EQ(english.sheets.size(), 2u);
  EXPECT_EQ(english.sheets[0].name, "Design Results");
  EXPECT_EQ(english.sheets[1].name, "Ld Results");
  const QStringList headers{"Parameter", "Formula", "Calculation", "Value", "Unit", "Message"};
  ASSERT_EQ(english.sheets[0].rows.size(), 24u);  // the header row and 23 rows, Shear_Iteration kept
  ASSERT_EQ(english.sheets[1].rows.size(), 13u);
  EXPECT_EQ(corvalen::testing::cell_texts(english.sheets[0].rows[0]), headers);
  EXPECT_EQ(corvalen::testing::cell_texts(english.sheets[1].rows[0]), headers);
  EXPECT_EQ(corvalen::testing::cell_texts(english.sheets[0].rows[23]),
            corvalen::testing::table_cells(design_table(w))[22]);
  EXPECT_EQ(corvalen::testing::cell_texts(english.sheets[0].rows[23])[5],
            u("As_max هم جوابگو نیست. ضخامت پی را افزایش دهید."));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Success");
  EXPECT_EQ(dialogs.messages[0].text, "File saved successfully");
}

TEST(WallFootingWindow, CancelledOrFailedExport) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  WallFootingGUI w;
  type_first_example(w);
  w.calculate_button()->click();
  // Cancelled: nothing written, nothing said.
  w.export_button()->click();
  EXPECT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  // A folder that does not exist: the failure is reported and the results stay exportable.
  w.language_combo()->setCurrentIndex(1);
  dialogs.save_answers.push_back(dir.filePath("missing/out.xlsx"));
  w.export_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("Could not save file: ")) << dialogs.messages[0].text.toStdString();
  EXPECT_TRUE(w.export_button()->isEnabled());
}

// View opens the section dialog modally with the kept values in the window's current language.
TEST(WallFootingWindow, ViewOpensTheSectionOfTheLastDesign) {
  RecordingDialogs dialogs;
  WallFootingGUI w;
  type_first_example(w);
  w.calculate_button()->click();
  retype(w.entry("a"), "400");  // typed after the calculation: the drawing keeps the design's
  w.language_combo()->setCurrentIndex(1);
  const int opened = corvalen::testing::open_view<FootingDialog>(w.view_button("view_button"), [&](FootingDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Footing View");
    EXPECT_EQ(dialog.language(), Language::en);
    EXPECT_EQ(dialog.parentWidget(), &w);
    EXPECT_TRUE(dialog.isModal());
    // The view paints the kept design: what a view built from it paints, pixel for pixel.
    FootingView expected(WallFoothing::View{2.2, 0.5, 200, 16, 4});
    corvalen::testing::expect_drawn_as(*dialog.view(), expected, "wall_footing_view");
    // A save that cannot be written says so, in the dialog's language.
    dialogs.save_answers.push_back(QDir::temp().filePath("no-such-folder/footing.png"));
    dialog.findChild<QPushButton*>()->click();
  });
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("Could not save the image: ")) << dialogs.messages[0].text.toStdString();
}

// Persian: the first example's design; English: the second's development length.
TEST(WallFootingWindow, Render) {
  if (corvalen::testing::render_folder().isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  WallFootingGUI w;
  corvalen::testing::render_in_both_languages(w, "wall_footing", [&] {
    const bool english = w.language() == Language::en;
    english ? type_second_example(w) : type_first_example(w);
    w.calculate_button()->click();
    w.result_tabs()->setCurrentIndex(english ? 1 : 0);
    w.input_tabs()->setCurrentIndex(english ? 1 : 0);
  });
}
