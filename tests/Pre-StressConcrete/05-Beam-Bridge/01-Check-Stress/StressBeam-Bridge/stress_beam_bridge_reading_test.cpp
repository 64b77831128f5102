/*
 * Checks how the girder's typed texts become calculation inputs, and how its results leave as
 * tables and a workbook. Each reading test starts from a full set of default texts, changes what
 * it examines and passes it to read_inputs, which answers with inputs or a message. Where results
 * are wanted, inputs go on to calculate and from there to station_rows, general_table or
 * export_sheets. The language is handed over at reading, calculation and table building alike, and
 * the last test compares the text table itself.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "support/texts_cases.h"
#include "support/qt_printers.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::StressBeamBridge;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The window's fields with their default texts, every one handed over whether shown or not.
FrameInputs default_fields(Language language = Language::en) {
  // The seven manual stress fields stay unset here; the manual mode test relies on that for its
  // refusal.
  FrameInputs f;
  f.language = language;
  for (const auto& [key, text] :
       {std::pair<const char*, const char*>{"btf", "500"}, {"ttf", "150"}, {"Hw", "800"}, {"tw", "150"},
        {"bbf", "500"}, {"tbf", "150"}, {"gamma_c", "24"}, {"fc", "40"}, {"fci", "30"}, {"eta", "0.85"},
        {"L", "20"}, {"W_sup_d", "5"}, {"W_L", "10"}, {"n", "12"}, {"fpu", "1860"}, {"fpi", "1395"},
        {"Fi_ni", "139.35"}, {"C_C", "0"}, {"e0_mid", "300"}, {"e_end", "0"}, {"L1", "6"},
        {"yield_factor", "0.9"}})
    f.set_field(QString::fromLatin1(key), u(text));
  // An option carries an index and an item text. The text must come from the language used for
  // reading, because the mode is recognised by it.
  const QStringList limits = texts().list(language, "stress_limits_combo");
  const QStringList profiles = texts().list(language, "profile_type_combo");
  f.set_option("stress_limits", 0, limits[0]);
  f.set_option("profile_type", 0, profiles[0]);
  return f;
}

// Sets index and text together from one list; an index past its end gives an empty text through
// value() instead of an invalid access.
void choose(FrameInputs& f, const char* option, const char* list, int index, Language language) {
  f.set_option(option, index, texts().list(language, list).value(index));
}

// The English wording, so comparisons with it have to read in Language::en.
const QString kInvalid = QStringLiteral("Please fill all inputs with valid numbers.");

}  // namespace

TEST(StressBeamBridgeReading, DefaultTextsReadAsTheDefaultInputs) {
  const Outcome<Inputs> in = read_inputs(default_fields(), Language::en);
  ASSERT_TRUE(in.ok()) << in.message().toStdString();
  EXPECT_DOUBLE_EQ(in->Fi_ni, 139.35);
  EXPECT_EQ(in->profile, Profile::parabolic);
  EXPECT_EQ(in->limits, StressLimits::automatic);
  const Result r = calculate(in.value(), Language::en).value();
  // Column 5 of the last row is σ_ti at mid-span: 2332.72 kN over 270000 mm² gives 8.64 MPa, and
  // the net moment 2332.72 × 0.3 − 324 = 375.8 kN.m over Z of 7.37e7 mm³ takes off 5.10, leaving
  // 3.54.
  EXPECT_EQ(station_rows(r).back()[5], "3.54");
}

TEST(StressBeamBridgeReading, UnreadableFieldsInTheirOrder) {
  FrameInputs cover = default_fields();
  cover.set_field("C_C", "abc");  // read though it enters no formula
  EXPECT_EQ(read_inputs(cover, Language::en).message(), kInvalid);

  FrameInputs hidden_L1 = default_fields();
  hidden_L1.set_field("L1", "");  // read whatever the profile
  EXPECT_EQ(read_inputs(hidden_L1, Language::en).message(), kInvalid);

  // The harping length is checked before the yield factor is read.
  FrameInputs harped = default_fields();
  choose(harped, "profile_type", "profile_type_combo", 1, Language::en);
  // Exactly half of the 20 m span, so equality is refused too. The yield factor is also wrong at
  // this point, and the message that comes back tells which check ran first.
  harped.set_field("L1", "10");
  harped.set_field("yield_factor", "x");
  EXPECT_EQ(read_inputs(harped, Language::en).message(), "L1 must be smaller than L/2.");
  harped.set_field("L1", "9.5");
  EXPECT_EQ(read_inputs(harped, Language::en).message(), kInvalid);
  harped.set_field("yield_factor", u("۰٫۹"));  // the Arabic decimal separator is no point
  EXPECT_EQ(read_inputs(harped, Language::en).message(), kInvalid);
  // Persian digits are accepted once the separator is an ordinary point: this reads as 0.9.
  harped.set_field("yield_factor", u("۰.۹"));
  ASSERT_TRUE(read_inputs(harped, Language::en).ok());
  EXPECT_EQ(read_inputs(harped, Language::en)->profile, Profile::two_line);
}

TEST(StressBeamBridgeReading, ManualStressesReadOnlyInManualMode) {
  for (Language language : {Language::fa, Language::en}) {
    FrameInputs automatic = default_fields(language);
    EXPECT_TRUE(read_inputs(automatic, language).ok());  // the manual fields are empty and not read

    FrameInputs manual = automatic;
    // Changing the mode without typing limits leaves their fields empty, so the same inputs that
    // were just accepted are now refused.
    choose(manual, "stress_limits", "stress_limits_combo", 1, language);
    EXPECT_EQ(read_inputs(manual, language).message(), texts().text(language, "error_invalid_input"));
    // Compression is positive and tension negative, so the ts and ti limits are typed with a minus
    // sign.
    const char* typed[][2] = {{"sigma_all_cs", "24"},         {"sigma_all_csus", "18"},
                              {"sigma_all_ts", "-3.92"},      {"sigma_all_ti_initial", "-2.74"},
                              {"sigma_all_ti_other", "-1.37"}, {"sigma_all_ci_initial", "21"},
                              {"sigma_all_ci_other", "18"}};
    for (const auto& [key, value] : typed) manual.set_field(key, value);
    const Outcome<Inputs> in = read_inputs(manual, language);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in->limits, StressLimits::manual);
    EXPECT_DOUBLE_EQ(in->manual.ti_initial, -2.74);
    EXPECT_DOUBLE_EQ(in->manual.ci_other, 18.0);
  }
  // The mode goes by the item's text in the current language.
  FrameInputs english_item = default_fields(Language::fa);
  // Index 1 is Manual's place in the list, but the English word does not match the Persian item,
  // so the limits stay automatic and the empty manual fields are not asked for.
  english_item.set_option("stress_limits", 1, "Manual");
  EXPECT_EQ(read_inputs(english_item, Language::fa)->limits, StressLimits::automatic);
}

TEST(StressBeamBridgeReading, GeneralTableAndWorkbookInTheExportLanguage) {
  // One result is rendered in both languages below: the language given to general_table picks the
  // descriptions, not the one given to calculate.
  const Result r = calculate(Inputs{}, Language::fa).value();
  const ResultsTableData fa = general_table(r, Language::fa);
  EXPECT_EQ(fa.headers, QStringList({u("پارامتر"), u("مقدار"), u("واحد"), u("توضیحات")}));
  const struct {
    int row;
    const char* description;
  } persian[] = {
      {row_Yo, "موقعیت تار خنثی از کف"},     {row_I, "ممان اینرسی کل"},
      {row_Msus, "لنگر ناشی از بار مرده اضافه"}, {row_M_min, "لنگر (Self-Weight)"},
      {row_M_max, "Total Maximum لنگر"},    {row_Zb_req, "حداقل اساس مقطع مورد نیاز"},
      {row_check_top, "Zt > Zt_min"},        {row_fpe, "Effective Pre-stress"},
      {row_F, "Total Long-term نیروی کل (n*A*fpe)"},
  };
  for (const auto& p : persian) EXPECT_EQ(fa.data[p.row][3], u(p.description)) << p.row;
  EXPECT_EQ(fa.data[row_I].mid(0, 3), QStringList({"Inertia (I)", "4.05e+10", u("mm⁴")}));
  EXPECT_EQ(general_table(r, Language::en).data[row_I][3], "Moment of Inertia");

  EXPECT_EQ(export_file_name(), "Beam_Analysis_Results.xlsx");
  // The directory is deleted together with dir, so the workbook has to be read back within this
  // scope.
  QTemporaryDir dir;
  const QString path = dir.filePath(export_file_name());
  ASSERT_TRUE(write_workbook(path, export_sheets(r, Language::fa)).ok());
  const corvalen::testing::XlsxBook book = corvalen::testing::read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 2u);
  const corvalen::testing::XlsxSheet& general = book.sheets[0];
  EXPECT_EQ(general.name, "General Results");
  EXPECT_TRUE(general.right_to_left);
  // One header row and 18 general rows, which is why the row_ indices are shifted by 1 below.
  ASSERT_EQ(general.rows.size(), 19u);
  EXPECT_EQ(general.rows[0][3].toString(), u("توضیحات"));
  EXPECT_EQ(general.rows[1 + row_Yo][1].toString(), "550.00");  // the shown text, not a number
  EXPECT_EQ(general.rows[1 + row_Msus][3].toString(), u("لنگر ناشی از بار مرده اضافه"));
  const corvalen::testing::XlsxSheet& steps = book.sheets[1];
  EXPECT_EQ(steps.name, "Step Analysis");
  // A header and 21 stations, from 0 to 10000 mm in steps of 500.
  ASSERT_EQ(steps.rows.size(), 22u);
  EXPECT_EQ(steps.rows[0][0].toString(), "X (mm)");
  EXPECT_EQ(steps.rows[21][0].toString(), "10000");
  // Column 17 is σ_ts at mid-span and column 19 its check: 0.84 stays above the limit of -3.92.
  EXPECT_EQ(steps.rows[21][17].toString(), "0.84");
  EXPECT_EQ(steps.rows[21][19].toString(), "OK");
}

TEST(StressBeamBridgeReading, TextsOfTheWindowInBothLanguages) {
  const TextsTable& t = texts();
  // Each entry is a key, its Persian text and its English text. The zero-width non-joiner is
  // written as an escape because it cannot be seen in an editor, yet it counts in the comparison.
  corvalen::testing::expect_texts(t, {
      {"window_title", "تحلیل تیر بتنی پیش\u200cتنیده (I-Beam Analysis)", "Prestressed I-Beam Analysis"},
      {"tab_analysis", "تحلیل در طول تیر (Analysis Along Beam)", "Analysis Along Beam"},
      {"gamma_c_label", "وزن مخصوص بتن (ɣc) [kN/m³]:", "Concrete Density (ɣc) [kN/m³]:"},
      {"Fi_ni_label", "سطح مقطع هر استرند (Area/Strand) [mm²]:", "Area per Strand (Fi_ni) [mm²]:"},
      {"sigma_all_ti_other_label", "σ_ti سایر (MPa):", "Other σ_ti (MPa):"},
      {"L1_label", "طول L1 (نقطه شکست) [m]:", "Harping Length (L1) [m]:"},
      {"strand_section_button", "نمایش مقطع و کابل در طول تیر", "Show Section & Strand at X"},
      {"export_button", "خروجی اکسل نتایج", "Export to Excel"},
      {"strand_guide_title", "راهنمای انتخاب استرند (Strand Guide)", "Strand Guide"},
  });
  EXPECT_EQ(t.list(Language::fa, "section_type_combo"), QStringList({u("I شکل"), u("T شکل"), u("مستطیلی")}));
  EXPECT_EQ(t.list(Language::en, "profile_type_combo"), QStringList({"Parabolic", "Two-Line (Harped)"}));
}
