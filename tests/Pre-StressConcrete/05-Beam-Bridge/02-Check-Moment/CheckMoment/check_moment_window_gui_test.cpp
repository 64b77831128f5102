/*
 * Drives the moment capacity window as a user would: selectors are chosen, fields typed and
 * buttons clicked, then the table, labels and button states are read back. RecordingDialogs
 * collects the messages and save requests, and ModalAnswer handles the section dialog, so no test
 * waits for a person. The window starts in Persian, so tests that compare English texts call
 * choose_english() first, which also refreshes rows already calculated. The last test only writes
 * pictures and is skipped without a render folder.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view_dialog_gui.h"
#include "base/texts_literals.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/modal_answer_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::texts_literals::u;
using CheckMoment::MomentCalculatorGUI;

namespace {

// Handles the events still queued, so that the checks after it see the window in its updated
// state.
void settle() { QApplication::processEvents(); }

// The Value cells of a calculation, by row.
QString value(const MomentCalculatorGUI& w, CheckMoment::Row row) { return cell(w, row, 3); }

// Index 1 is English and index 0 Persian. The change goes through the combo box, so the window's
// own language switch runs, including its new calculation when results exist.
void choose_english(MomentCalculatorGUI& w) {
  w.language_combo()->setCurrentIndex(1);
  settle();
}

}  // namespace

// The window has to be shown first: isVisible() is false for every child of a window that isn't,
// and the checks on hidden fields would then pass for the wrong reason.
TEST(MomentCalculatorWindow, StartsPersianWithTheDefaultsAndTheSwitchedFieldsHidden) {
  MomentCalculatorGUI w;
  w.show();
  settle();
  EXPECT_NE(find_window("Pre-StressConcrete/05-Beam-Bridge/02-Check Moment", "CheckMoment"), nullptr);
  EXPECT_EQ(w.windowTitle(), u("محاسبه لنگر نهایی مقطع پیش\u200cتنیده (ACI و AASHTO)"));
  EXPECT_EQ(w.tab_widget()->tabText(0), u("ورودی\u200cها"));
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"),
                                          u("توضیحات/هشدار")}));
  EXPECT_EQ(w.option("standard")->currentText(), "ACI 318");
  EXPECT_EQ(w.option("tendon")->currentText(), u("بدون تاندون منفصل (Bonded)"));
  EXPECT_EQ(w.option("section")->currentText(), u("مستطیلی (Rectangular)"));
  EXPECT_EQ(w.entry("Asp_i")->text(), "98.7");
  EXPECT_EQ(w.entry("fpy")->text(), "1670");
  // Ln matters only to unbonded tendons, bw and Hf only to a T-section. The starting choices are
  // bonded and rectangular, so these three fields and their labels stay out of sight.
  for (const char* hidden : {"Ln", "bw", "Hf"}) {
    EXPECT_FALSE(w.entry(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(w.label(hidden)->isVisible()) << hidden;
  }
  EXPECT_TRUE(w.entry("b")->isVisible());
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(w.section_button()->isEnabled());
  // There is nothing to export before the first calculation, which matches the empty table below.
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_EQ(w.language_combo()->count(), 2);
}

// The printed worked examples, typed and chosen through the window: each selector reaches the
// computation.
TEST(MomentCalculatorWindow, WorkedExamplesThroughTheSelectors) {
  using namespace CheckMoment;
  // The three integers are combo box indices, where 1 means AASHTO LRFD, unbonded or T-section.
  // Fields not listed keep the window's defaults, so these cases also check that the defaults
  // match the worked examples.
  struct Case {
    const char* name;
    int standard, tendon, section;
    FieldTexts fields;
    std::map<Row, const char*> values;
  };
  const Case cases[] = {
      {"ACI 318, bonded, rectangular", 0, 0, 0, {},
       {{Asp_row, "789.600"}, {As_row, "1963.495"}, {As_prime_row, "628.319"}, {gamma_K_row, "0.400"},
        {control1_row, "0.170"}, {fps_row, "1701.900"}, {a_rect_row, "71.570"}, {a_T_row, "-"}, {de_row, "718.443"},
        {c_row, "89.463"}, {c_de_row, "0.125"}, {phi_row, "0.900"}, {Mn_row, "1453.528"}, {phi_Mn_row, "1308.175"}}},
      {"ACI 318, unbonded, Ln 10000", 0, 1, 0, {},
       {{Ln_H_row, "12.500"}, {gamma_K_row, "-"}, {control1_row, "-"}, {fps_row, "1480.284"},
        {a_rect_row, "65.688"}, {c_row, "82.111"}, {Mn_row, "1343.046"}, {phi_Mn_row, "1208.741"}}},
      {"AASHTO LRFD, bonded, rectangular", 1, 0, 0, {},
       {{gamma_K_row, "0.284"}, {fps_row, "1747.630"}, {a_rect_row, "73.914"}, {c_row, "92.393"},
        {de_row, "718.136"}, {Mn_row, "1474.975"}, {phi_Mn_row, "1327.477"}}},
      {"ACI 318, bonded, T b 600 bw 300 Hf 100", 0, 0, 1, {{"b", "600"}, {"bw", "300"}, {"Hf", "100"}},
       {{a_rect_row, "119.284"}, {a_T_row, "110.408"}, {c_row, "138.010"}, {de_row, "718.443"},
        {Mn_row, "1416.826"}}},
  };
  // A new window per case keeps one case's choices and texts out of the next.
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    MomentCalculatorGUI w;
    // Selectors come before the typing because bw and Hf are on show only once the T-section is
    // chosen.
    choose(w, "standard", c.standard);
    choose(w, "tendon", c.tendon);
    choose(w, "section", c.section);
    type_fields(w, c.fields);
    choose_english(w);
    press_calculate(w);
    // Checked before cells are read: a refused calculation would leave the table empty, and this
    // stops the test with the name of the case.
    ASSERT_EQ(w.results_table()->rowCount(), row_count) << c.name;
    for (const auto& [row, text] : c.values) EXPECT_EQ(value(w, row), text) << c.name << ", row " << row + 1;
    EXPECT_TRUE(dialogs.messages.empty()) << c.name;
    EXPECT_TRUE(w.export_button()->isEnabled()) << c.name;
  }
}

// Only fields on show decide whether Calculate is enabled. A bad text in a hidden field is
// ignored, but it counts again as soon as a selector brings the field back, so the button has to
// be re-evaluated on selector changes as well as on typing.
TEST(MomentCalculatorWindow, ShownFieldsGateCalculateAndZeroPasses) {
  MomentCalculatorGUI w;
  w.show();
  choose(w, "tendon", 1);
  EXPECT_TRUE(w.entry("Ln")->isVisible());
  type_field(w, "Ln", "abc");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  choose(w, "tendon", 0);  // hidden with bonded tendons: not looked at
  EXPECT_FALSE(w.entry("Ln")->isVisible());
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The text abc is still in Ln, so showing the field again must disable the button without any
  // new typing.
  choose(w, "tendon", 1);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_field(w, "Ln", "10000");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  choose(w, "tendon", 0);
  EXPECT_FALSE(w.entry("Ln")->isVisible());
  EXPECT_EQ(w.entry("Ln")->text(), "10000");  // hidden fields keep their texts

  // Zero is allowed here even though some calculations then fail; that is reported after the
  // click. Persian digits count as a number. The list ends with a valid text on purpose, so that
  // fc doesn't affect the flange checks below.
  const std::pair<const char*, bool> cases[] = {{"-1", false}, {"0", true}, {"", false}, {u8"۳۵", true}};
  for (const auto& [text, enabled] : cases) {
    type_field(w, "fc", text);
    EXPECT_EQ(w.calculate_button()->isEnabled(), enabled) << text;
  }
  choose(w, "section", 1);
  EXPECT_TRUE(w.entry("bw")->isVisible());
  EXPECT_TRUE(w.entry("Hf")->isVisible());
  type_field(w, "Hf", "x");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  // Hf still holds x, but a rectangle hides it, so the button is enabled again.
  choose(w, "section", 0);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

// A failed calculation must leave the last good one whole: its rows, its data for export and the
// enabled button. The first run is bonded, so its Ln/H cell holds a dash.
TEST(MomentCalculatorWindow, AFailureKeepsThePreviousRowsAndExport) {
  RecordingDialogs dialogs;
  MomentCalculatorGUI w;
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), CheckMoment::row_count);
  const QString before = value(w, CheckMoment::phi_Mn_row);
  choose(w, "tendon", 1);
  // Zero passes the field check, so the click goes through and the failure comes from the
  // calculation, as 10000/0.
  type_field(w, "H", "0");  // Ln/H of an unbonded tendon
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  // The dialog puts its own Persian prefix before the translated cause of the failure.
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبات: تقسیم بر صفر"));
  EXPECT_EQ(w.results_table()->rowCount(), CheckMoment::row_count);
  EXPECT_EQ(value(w, CheckMoment::phi_Mn_row), before);
  // A dash is what the bonded run wrote. Any other text would mean that the failed unbonded run
  // had already replaced part of the table.
  EXPECT_EQ(value(w, CheckMoment::Ln_H_row), "-");
  EXPECT_TRUE(w.export_button()->isEnabled());
  ASSERT_TRUE(w.results_table_data().has_value());
}

TEST(MomentCalculatorWindow, LanguageSwitchRelabelsKeepsTheSelectorsAndCalculatesAgain) {
  RecordingDialogs dialogs;
  MomentCalculatorGUI w;
  // Both selectors are moved off index 0 so that a language switch that refilled the combo boxes
  // and lost the choice would show up below.
  choose(w, "standard", 1);
  choose(w, "section", 1);
  press_calculate(w);
  EXPECT_EQ(cell(w, CheckMoment::fps_row, 5), u("روش AASHTO LRFD"));
  // Calculate is not pressed again after this; the English rows checked below come from the switch
  // alone.
  choose_english(w);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(w.windowTitle(), "Prestressed Moment Capacity (ACI & AASHTO)");
  EXPECT_EQ(w.label("Ln")->text(), "Span Length (Ln) [mm]:");
  EXPECT_EQ(w.label("standard")->text(), "Standard:");
  EXPECT_EQ(w.option("standard")->currentIndex(), 1);
  EXPECT_EQ(w.option("section")->currentText(), "T-Beam");
  EXPECT_EQ(w.option("tendon")->itemText(1), "Unbonded (With Disconnected)");
  EXPECT_EQ(w.section_button()->text(), "View Section");
  EXPECT_EQ(w.results_label()->text(), "Results:");
  EXPECT_EQ(w.language_label()->text(), "Language:");
  EXPECT_EQ(w.language_combo()->currentText(), "English");
  EXPECT_EQ(w.language_combo()->itemText(0), u("فارسی"));  // filled once, never refilled
  EXPECT_EQ(cell(w, CheckMoment::fps_row, 0), "fps (Stress in Prestress Steel)");
  EXPECT_EQ(cell(w, CheckMoment::fps_row, 5), "Using AASHTO LRFD");
  // The stored table data must change language together with the visible table, because the
  // headers checked here are separate from the widget's own.
  EXPECT_EQ(w.results_table_data()->headers.last(), "Notes/Warning");
  // Unlike the standard frame, no layout direction of its own.
  EXPECT_EQ(w.layoutDirection(), QApplication::layoutDirection());

  // The export writes the rows of the switch, under English headers.
  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("moment.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  EXPECT_EQ(dialogs.save_requests,
            (std::vector<RecordingDialogs::SaveRequest>{{"Save Excel", "Moment_Results.xlsx", "Excel Files (*.xlsx)"}}));
  ASSERT_EQ(book.sheets.size(), 1u);
  EXPECT_EQ(book.sheets[0].name, "Sheet1");
  // The sheet has one header row above the results, so a result row sits at 1 + its Row.
  ASSERT_EQ(book.sheets[0].rows.size(), 1u + CheckMoment::row_count);
  EXPECT_EQ(cell_texts(book.sheets[0].rows[0]),
            (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Notes/Warning"}));
  // The formula reads Rect Eq although a T-section is chosen, because with the default b and Hf
  // the stress block stays within the flange.
  EXPECT_EQ(cell_texts(book.sheets[0].rows[1 + CheckMoment::Mn_row]),
            (QStringList{"Mn (Nominal Moment)", "Rect Eq", "-", value(w, CheckMoment::Mn_row), "kN.m", ""}));
  EXPECT_TRUE(dialogs.messages.empty());  // no message on success
}

// A switch calculates again from the fields as they stand only when they pass; otherwise the last
// good result comes back in the new language, never a calculation on fields that do not pass.
TEST(MomentCalculatorWindow, LanguageSwitchNeverGivesGoodResultsAwayForInvalidFields) {
  struct Case {
    const char* name;
    const char* fc;
    const char* expected_fps;  // after the switch
  };
  // The first three texts don't pass the field check, so fps keeps the value for fc 35. The last
  // one passes and is calculated: at fc 40, β1 falls from 0.80 to 0.764 while Control1 stays at
  // 0.17, so fps = 1860·(1 − 0.4/0.764·0.17), about 1694.5.
  const Case cases[] = {{"a letter", "abc", "1701.900"},  // read as 0 it would fail on nothing
                        {"a negative strength", "-35", "1701.900"},
                        {"an empty field", "", "1701.900"},
                        {"an edited valid strength", "40", "1694.512"}};
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    MomentCalculatorGUI w;
    press_calculate(w);
    ASSERT_EQ(value(w, CheckMoment::fps_row), "1701.900");
    type_field(w, "fc", c.fc);
    choose_english(w);
    // An invalid field at the time of a switch is no reason for a message; the user asked for
    // another language, not for a calculation.
    EXPECT_TRUE(dialogs.messages.empty()) << c.name;
    ASSERT_EQ(w.results_table()->rowCount(), CheckMoment::row_count) << c.name;
    EXPECT_EQ(cell(w, CheckMoment::fps_row, 0), "fps (Stress in Prestress Steel)") << c.name;
    // The name cell above proves the row was translated, and this value shows which inputs it was
    // calculated from.
    EXPECT_EQ(value(w, CheckMoment::fps_row), c.expected_fps) << c.name;
    EXPECT_EQ(value(w, CheckMoment::status_row), "Tension Controlled") << c.name;
    EXPECT_EQ(w.results_table_data()->headers.first(), "Parameter") << c.name;
  }
}

// The section button works from the current texts and doesn't need results. The callback stores
// what each opened dialog would draw, so the size of drawn also counts the dialogs opened.
TEST(MomentCalculatorWindow, ViewSectionDrawsTheFieldsAsTheyStandNow) {
  RecordingDialogs dialogs;
  MomentCalculatorGUI w;
  w.show();
  std::vector<CheckMoment::SectionView> drawn;
  ModalAnswer answer([&](QDialog& d) {
    // The cast is to a reference, so a dialog of another type throws instead of being read as a
    // section view.
    auto& dialog = dynamic_cast<CheckMoment::SectionViewDialog&>(d);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.parentWidget(), &w);
    drawn.push_back(dialog.section());
    return 0;
  });
  // No calculation is needed; a T-section takes its typed web and flange.
  choose(w, "section", 1);
  type_fields(w, {{"b", "600"}, {"bw", "300"}, {"Hf", "100"}, {"nb_prime", "3"}});
  // The dialog is modal and is answered by the callback, so its section is already in drawn when
  // the click returns.
  QTest::mouseClick(w.section_button(), Qt::LeftButton);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].shape, CheckMoment::SectionShape::tee);
  EXPECT_DOUBLE_EQ(drawn[0].b, 600);
  EXPECT_DOUBLE_EQ(drawn[0].bw, 300);
  EXPECT_DOUBLE_EQ(drawn[0].hf, 100);
  EXPECT_EQ(drawn[0].nb_prime, 3);
  EXPECT_EQ(drawn[0].n_strand, 8);

  // An empty width draws at scale 1 (b as 0); a rectangle still hands over the typed web.
  choose(w, "section", 0);
  type_fields(w, {{"b", ""}});
  QTest::mouseClick(w.section_button(), Qt::LeftButton);
  // The dialog opens even with the empty width, so this button is not held to the field check that
  // gates Calculate.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].shape, CheckMoment::SectionShape::rectangular);
  EXPECT_DOUBLE_EQ(drawn[1].b, 0);
  // 300 was typed for the T-section before; hiding the field kept its text, and the section view
  // still receives it.
  EXPECT_DOUBLE_EQ(drawn[1].bw, 300);

  // A count beyond any whole number is refused with a warning, and no dialog opens.
  choose_english(w);
  // 1e300 is a valid positive number for a double, but the section view takes bar counts as whole
  // numbers and no integer type can hold it.
  type_fields(w, {{"nb", "1e300"}});
  QTest::mouseClick(w.section_button(), Qt::LeftButton);
  EXPECT_EQ(drawn.size(), 2u);
  // Exactly one message in the whole test also shows that neither the empty width nor the language
  // switch raised one.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::warning);
  EXPECT_EQ(dialogs.messages[0].title, "Warning");
  EXPECT_EQ(dialogs.messages[0].text, "Inputs must be positive numbers!");
}

// Saves three pictures for inspection by eye: the window in Persian, the window in English and the
// section dialog. It has no expectations of its own.
TEST(MomentCalculatorWindow, RenderAfterTheWorkedExample) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  // The layout direction belongs to the whole application, so it is saved here and put back at the
  // end; otherwise later tests would run right to left. The inner block destroys the window before
  // the old direction returns.
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    RecordingDialogs dialogs;
    MomentCalculatorGUI w;
    w.resize(1366, 728);
    w.show();
    choose(w, "section", 1);
    type_fields(w, {{"b", "600"}, {"bw", "300"}, {"Hf", "100"}});
    press_calculate(w);
    settle();
    w.grab().save(folder + "/check_moment_window_fa.png");
    choose_english(w);
    w.grab().save(folder + "/check_moment_window_en.png");
    // The dialog can only be pictured while it is open, so sizing, showing and grabbing all happen
    // inside the callback, before its return value answers the dialog.
    ModalAnswer answer([&](QDialog& d) {
      d.resize(500, 600);
      d.show();
      settle();
      d.grab().save(folder + "/check_moment_window_section.png");
      return 0;
    });
    QTest::mouseClick(w.section_button(), Qt::LeftButton);
  }
  QApplication::setLayoutDirection(before);
}
