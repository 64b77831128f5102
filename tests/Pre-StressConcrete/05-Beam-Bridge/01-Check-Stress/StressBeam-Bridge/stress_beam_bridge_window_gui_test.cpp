/*
 * Drives the girder window as a user would, choosing items, typing into fields and pressing
 * buttons, then reads back its tables, messages, charts and exported workbook. The fixture gives
 * each test a new window and a recorder of messages and save requests. A successful calculation
 * fills both tables, enables the result buttons and is kept. Charts and language switches work
 * from what was kept, so several tests change a field or the language afterwards to see what
 * survives.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_window_gui.h"
#include "Pre-StressConcrete/card_window_testing_gui.h"
#include "base/data_folder.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using StressBeamBridge::KeptAnalysis;
using StressBeamBridge::PrestressedBeamApp;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Used as indices into the section_type selector, so the order must follow its items: I, T,
// rectangular.
enum Shape { i_beam, t_beam, rectangular };

// Members are built in order and destroyed in reverse, so the recorder exists before the window
// and outlives it. Keep dialogs ahead of w.
struct GirderWindow : ::testing::Test {
  RecordingDialogs dialogs;
  PrestressedBeamApp w;
  // The station table sits in its own tab; results_table() is the general table with its 18 rows.
  QTableWidget* stations() const { return w.tab_table("tab_analysis"); }
  QStringList general(int r) const { return row_texts(w.results_table(), r); }
  QStringList station(int r) const { return row_texts(stations(), r); }
  // Collects the keys of the enabled buttons in a fixed order with the export last, so one
  // comparison tells exactly which are open. kAllOpen has to list them in the same order.
  QStringList result_buttons_enabled() const {
    QStringList open;
    for (const char* key : {"section_button", "stress_charts_button", "strand_profile_button", "strand_section_button"})
      if (w.view_button(key)->isEnabled()) open << key;
    if (w.export_button()->isEnabled()) open << "export_button";
    return open;
  }
  // Asks whether the field would show if the window did. isVisible() would be false for every
  // field as long as the window itself is not shown.
  bool shown(const char* key) const { return w.entry(key)->isVisibleTo(&w); }
};

const QStringList kAllOpen{"section_button", "stress_charts_button", "strand_profile_button", "strand_section_button",
                           "export_button"};

}  // namespace

TEST_F(GirderWindow, StartsInPersianOnAnIBeamWithAutomaticLimitsAndAParabolicStrand) {
  EXPECT_EQ(w.windowTitle(), u("تحلیل تیر بتنی پیش\u200cتنیده (I-Beam Analysis)"));
  EXPECT_EQ(w.layout_spec().geometry, QRect(50, 50, 1400, 900));
  EXPECT_EQ(w.tab_widget()->count(), 2);
  EXPECT_EQ(w.tab_widget()->tabText(1), u("تحلیل در طول تیر (Analysis Along Beam)"));
  EXPECT_EQ(combo_items(w.option("section_type")), (QStringList{u("I شکل"), u("T شکل"), u("مستطیلی")}));
  for (const char* key : {"section_type", "stress_limits", "profile_type"}) EXPECT_EQ(w.option(key)->currentIndex(), 0);
  for (const char* key : {"btf", "ttf", "Hw", "tw", "bbf", "tbf", "L", "e0_mid"}) EXPECT_TRUE(shown(key)) << key;
  for (const char* key : {"sigma_all_cs", "sigma_all_ci_other", "L1"}) EXPECT_FALSE(shown(key)) << key;
  EXPECT_EQ(w.entry("Fi_ni")->text(), "139.35");
  EXPECT_EQ(w.entry("sigma_all_cs")->text(), "");
  EXPECT_EQ(w.label("gamma_c")->text(), u("وزن مخصوص بتن (ɣc) [kN/m³]:"));
  EXPECT_EQ(w.card_title("group_prestress")->text(), u("پیش\u200cتنیدگی (Pre-stressing)"));
  EXPECT_EQ(w.strand_guide_button()->text(), u("راهنمای انتخاب استرند"));
  // The guide needs no result, so its button works from the start, while the five result buttons
  // wait for a calculation.
  EXPECT_TRUE(w.strand_guide_button()->isEnabled());
  EXPECT_EQ(stations()->columnCount(), 20);
  EXPECT_TRUE(result_buttons_enabled().isEmpty());
}

TEST_F(GirderWindow, DefaultGirderToThePrintedDigits) {
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 18);
  const QStringList general_values[] = {
      {"Yo", "550.00", "mm"},          {"Area (A)", "270000.00", u("mm²")}, {"Inertia (I)", "4.05e+10", u("mm⁴")},
      {"Zt (Top)", "7.37e+07", u("mm³")}, {"Zb (Bottom)", "7.37e+07", u("mm³")}, {"Weight (w)", "6.48", "kN/m"},
      {"Msus", "250.00", "kN.m"},      {"M_min", "324.00", "kN.m"},       {"M_(D+L)", "750.00", "kN.m"},
      {"M_max", "1074.00", "kN.m"},    {"Zt_min Req", "3.17e+07", u("mm³")}, {"Zb_min Req", "4.15e+07", u("mm³")},
      {"Check Top", "OK", "-"},        {"Check Bot", "OK", "-"},          {"fpy", "1674.00", "MPa"},
      {"fpe", "1185.75", "MPa"},       {"Fi (Total Initial)", "2332.72", "kN"}, {"F (Total Final)", "1982.81", "kN"}};
  // Parameter, value and unit are the same in both languages. The description in column 3 is
  // compared apart, in the Persian the window starts with.
  for (int r = 0; r < 18; ++r) EXPECT_EQ(general(r).mid(0, 3), general_values[r]) << r;
  EXPECT_EQ(general(2)[3], u("ممان اینرسی کل"));
  EXPECT_EQ(general(6)[3], u("لنگر ناشی از بار مرده اضافه"));

  // A wrong row count ends the test before single cells are read.
  ASSERT_EQ(stations()->rowCount(), 21);
  EXPECT_EQ(station(0).mid(0, 11),
            (QStringList{"0", "0.00", "0.00", "0.00", "0.00", "8.64", "-2.74", "OK", "8.64", "21.00", "OK"}));
  EXPECT_EQ(station(20), (QStringList{"10000", "300.00", "324.00", "1074.00", "574.00", "3.54", "-1.37", "OK", "13.74",
                                      "18.00", "OK", "13.85", "24.00", "OK", "7.06", "18.00", "OK", "0.84", "-3.92",
                                      "OK"}));
  for (int r = 0; r < 21; ++r)
    for (int c : {7, 10, 13, 16, 19}) EXPECT_EQ(station(r)[c], "OK") << r << " " << c;
  EXPECT_EQ(result_buttons_enabled(), kAllOpen);
}

TEST_F(GirderWindow, ChecksDrawnFailRedAndOkDarkGreenEveryStationCellCentred) {
  // Chosen before typing, so that the limit fields are showing when they are filled.
  w.option("stress_limits")->setCurrentIndex(1);  // Manual
  const std::pair<const char*, const char*> limits[] = {
      {"sigma_all_cs", "10"}, {"sigma_all_csus", "18"},        {"sigma_all_ts", "-3.92"},    {"sigma_all_ti_initial", "-2.74"},
      {"sigma_all_ti_other", "-1.37"}, {"sigma_all_ci_initial", "21"}, {"sigma_all_ci_other", "18"}};
  for (const auto& [key, text] : limits) type_field(w, key, text);
  press_calculate(w);
  // The streamed messages[0] is evaluated only when the assertion fails, and then there is a
  // message to print.
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  // Only the station checks follow typed limits; σ_cs passes 10 MPa near the support only.
  EXPECT_EQ(general(12)[1], "OK");
  // 7.34 against the typed 10 at the support, 13.85 against it at mid-span.
  EXPECT_EQ(station(0)[13], "OK");
  EXPECT_EQ(station(20)[13], "Fail");
  // One row with both outcomes: column 13 is the σ_cs check, 13.85 over 10, and column 10 the σ_ci
  // check, 13.74 under 18.
  const QTableWidgetItem* fail = stations()->item(20, 13);
  const QTableWidgetItem* ok = stations()->item(20, 10);
  EXPECT_EQ(fail->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(ok->foreground().color(), QColor(Qt::darkGreen));
  EXPECT_TRUE(fail->font().bold());
  EXPECT_EQ(fail->font().pointSize(), 9);
  EXPECT_EQ(stations()->item(20, 0)->textAlignment(), Qt::AlignCenter);
}

TEST_F(GirderWindow, ChoosingAShapeWritesZerosIntoTheFieldsItHasNot) {
  // A rectangle has neither web nor bottom flange. The zeros let the hidden fields still be read
  // as numbers while adding nothing to the section.
  w.option("section_type")->setCurrentIndex(rectangular);
  for (const char* key : {"Hw", "tw", "bbf", "tbf"}) {
    EXPECT_EQ(w.entry(key)->text(), "0") << key;
    EXPECT_FALSE(shown(key)) << key;
  }
  EXPECT_TRUE(shown("btf"));
  w.option("section_type")->setCurrentIndex(i_beam);
  for (const char* key : {"Hw", "tw", "bbf", "tbf"}) {
    EXPECT_TRUE(shown(key)) << key;
    EXPECT_EQ(w.entry(key)->text(), "0") << key;  // the zeros stay
  }
  press_calculate(w);  // a rectangle: the top flange alone
  // Half of the 150 mm top flange; the two section moduli agree because a rectangle is symmetric
  // about mid-depth.
  EXPECT_EQ(general(0)[1], "75.00");
  EXPECT_EQ(general(3)[1], general(4)[1]);

  // The web is given its sizes again before T is chosen, to show that this shape hides the bottom
  // flange but leaves the web's texts alone.
  type_field(w, "Hw", "800");
  type_field(w, "tw", "150");
  w.option("section_type")->setCurrentIndex(t_beam);
  EXPECT_TRUE(shown("Hw"));
  EXPECT_FALSE(shown("bbf"));
  EXPECT_EQ(w.entry("Hw")->text(), "800");
}

// A language switch keeps the user's choices in the three selectors (and the rows they show).
TEST_F(GirderWindow, ALanguageSwitchKeepsTheChoicesAndShowsTheKeptTablesInTheNewLanguage) {
  // All three selectors are moved off their first item, so a switch that reset one of them to
  // index 0 would be noticed.
  w.option("section_type")->setCurrentIndex(t_beam);
  w.option("stress_limits")->setCurrentIndex(1);
  w.option("profile_type")->setCurrentIndex(1);
  // 25 is merely a text to recognise later. Whether the checks pass with it is not asserted, only
  // that they come out the same again.
  for (const char* key : {"sigma_all_cs", "sigma_all_csus", "sigma_all_ts", "sigma_all_ti_initial",
                          "sigma_all_ti_other", "sigma_all_ci_initial", "sigma_all_ci_other"})
    type_field(w, key, "25");
  type_field(w, "L1", "7.5");
  press_calculate(w);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  // Copied before the switch. Station cells hold numbers, OK or Fail, none of which is translated,
  // so the rows must be identical in both languages.
  const std::vector<QStringList> station_rows = table_rows(stations());

  switch_language(w, Language::en);
  EXPECT_EQ(w.option("section_type")->currentText(), "T-Beam");
  EXPECT_EQ(w.option("stress_limits")->currentText(), "Manual");
  EXPECT_EQ(w.option("profile_type")->currentText(), "Two-Line (Harped)");
  EXPECT_FALSE(shown("bbf"));
  EXPECT_TRUE(shown("Hw"));
  EXPECT_TRUE(shown("sigma_all_cs"));
  EXPECT_TRUE(shown("L1"));
  EXPECT_EQ(w.entry("L1")->text(), "7.5");
  // The zero written when the T shape was chosen is carried over with the typed texts.
  EXPECT_EQ(w.entry("bbf")->text(), "0");
  EXPECT_EQ(w.entry("sigma_all_ts")->text(), "25");
  EXPECT_EQ(table_headers(w.results_table()), (QStringList{"Parameter", "Value", "Unit", "Description"}));
  EXPECT_EQ(general(2)[3], "Moment of Inertia");
  EXPECT_EQ(general(7)[3], "Moment (Self-Weight)");
  EXPECT_EQ(table_rows(stations()), station_rows);
  EXPECT_EQ(w.label("L1")->text(), "Harping Length (L1) [m]:");
  EXPECT_EQ(w.strand_guide_button()->text(), "Strand Selection Guide");
  // A single & in a Qt tab text marks a shortcut letter, so the doubled form is what shows as one
  // &.
  EXPECT_EQ(w.tab_widget()->tabText(0), "Inputs && General Specs");
  EXPECT_EQ(stations()->layoutDirection(), Qt::LeftToRight);
  // The manual limits are still read: the same result again.
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  // If Manual were not recognised by its English text, the limits would turn automatic, and the
  // σ_cs limit column would show 24.00 instead of 25.00.
  EXPECT_EQ(table_rows(stations()), station_rows);

  switch_language(w, Language::fa);
  EXPECT_EQ(w.option("stress_limits")->currentText(), u("دستی"));
  EXPECT_EQ(general(7)[3], u("لنگر (Self-Weight)"));
  EXPECT_EQ(general(16)[3], u("Total Initial نیروی کل (n*A*fpi)"));
  EXPECT_EQ(stations()->layoutDirection(), Qt::RightToLeft);
}

TEST_F(GirderWindow, ReadingRefusalsInTheCardFramesWay) {
  struct Case {
    const char* name;
    int stress_limits, profile;
    std::vector<std::pair<const char*, const char*>> typed;
    QString message;  // empty: computes
  };
  const QString invalid = "Please fill all inputs with valid numbers.";
  // L1 of 10 is exactly half the 20 m span and is refused, while 9.999 passes. W_L of 1e308 still
  // reads as a number, but 1e308 × 20² / 8 exceeds the largest double, about 1.8e308. The zero
  // area comes from two flange widths and a web height of 0.
  const Case cases[] = {
      {"a cover that is not a number", 0, 0, {{"C_C", "abc"}}, invalid},
      {"L1 read whatever the profile, hidden", 0, 0, {{"L1", ""}}, invalid},
      {"an empty manual limit in Manual mode", 1, 0, {}, invalid},
      {"manual limits not read in Automatic mode", 0, 0, {}, ""},
      {"L1 of half the span", 0, 1, {{"L1", "10"}}, "L1 must be smaller than L/2."},
      {"L1 just below half the span", 0, 1, {{"L1", "9.999"}}, ""},
      {"a zero area", 0, 0, {{"btf", "0"}, {"Hw", "0"}, {"bbf", "0"}}, "An error occurred: float division by zero"},
      {"an overflow", 0, 0, {{"W_L", "1e308"}}, "An error occurred: math range error"},
  };
  for (const Case& c : cases) {
    // A new window for each case, so that no typed text or kept result carries over to the next.
    PrestressedBeamApp fresh;
    switch_language(fresh, Language::en);
    // Typed while every row shows, then the case's choices (which may hide what was typed).
    fresh.option("stress_limits")->setCurrentIndex(1);
    fresh.option("profile_type")->setCurrentIndex(1);
    for (const auto& [key, text] : c.typed) type_field(fresh, key, text);
    fresh.option("stress_limits")->setCurrentIndex(c.stress_limits);
    fresh.option("profile_type")->setCurrentIndex(c.profile);
    // The recorder is shared by all these windows, so it is emptied before the press for the count
    // of 1 below to mean this case alone.
    dialogs.messages.clear();
    press_calculate(fresh);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(dialogs.messages.empty()) << c.name;
      EXPECT_EQ(fresh.results_table()->rowCount(), 18) << c.name;
      continue;
    }
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical) << c.name;
    EXPECT_EQ(dialogs.messages[0].title, "Error") << c.name;
    EXPECT_EQ(dialogs.messages[0].text, c.message) << c.name;
    // This window has no earlier success, so a refusal leaves its table empty. After a success the
    // old rows stay instead, as the next test shows.
    EXPECT_EQ(fresh.results_table()->rowCount(), 0) << c.name;
  }
}

TEST_F(GirderWindow, AFailedRecalculationLeavesEverythingTheSuccessKept) {
  press_calculate(w);
  const std::vector<QStringList> general_rows = table_rows(w.results_table()), station_rows = table_rows(stations());
  type_field(w, "fc", "-40");  // its root is needed for the allowable stresses
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only the prefix is compared here; the calculation tests pin the description that follows it.
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("An error occurred: ")) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(table_rows(w.results_table()), general_rows);
  EXPECT_EQ(table_rows(stations()), station_rows);
  EXPECT_EQ(result_buttons_enabled(), kAllOpen);
  // The payload is compared as well as the visible tables, because it could change while they
  // still show the old rows.
  EXPECT_EQ(w.kept_payload<KeptAnalysis>()->stations, station_rows);
  // A chart window opened now draws the kept stations.
  w.view_button("stress_charts_button")->click();
  ASSERT_EQ(open_charts(w).size(), 1u);
  // The last point of the first line is σ_ti at mid-span. It is still the 3.54 of the successful
  // calculation, although the fc field now says -40.
  EXPECT_DOUBLE_EQ(open_charts(w)[0]->canvas()->figure().axes[0].all<plot::Line>()[0]->y.back(), 3.54);
}

TEST_F(GirderWindow, WithoutStationsTheStationChartsOpenNothing) {
  // The whole part of -2 plus 1 is negative, so there are no stations. The calculation still
  // counts as a success and raises no message.
  type_field(w, "L", "-2");
  press_calculate(w);
  ASSERT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(stations()->rowCount(), 0);
  // The buttons open after a successful calculation, with or without stations, so a click on a
  // station chart has to cope with an empty set.
  EXPECT_EQ(result_buttons_enabled(), kAllOpen);
  w.view_button("stress_charts_button")->click();
  w.view_button("strand_profile_button")->click();
  EXPECT_TRUE(open_charts(w).empty());
  // The section drawing does not depend on stations, so it opens even here.
  w.view_button("section_button")->click();
  EXPECT_EQ(open_charts(w).size(), 1u);
}

TEST_F(GirderWindow, ExportWritesBothTablesAsShownInTheCurrentLanguage) {
  QTemporaryDir dir;
  press_calculate(w);
  // Switching away and back makes the window show its tables anew from the kept result, so the
  // export is held against those texts rather than the ones first written by the calculation.
  switch_language(w, Language::en);
  switch_language(w, Language::fa);
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("girder.xlsx"));
  EXPECT_EQ(dialogs.save_requests.at(0).title, "Save Excel");
  // The directory of the request carries the suggested file name.
  EXPECT_EQ(dialogs.save_requests.at(0).directory, "Beam_Analysis_Results.xlsx");
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 2u);
  EXPECT_EQ(book.sheets[0].name, "General Results");
  EXPECT_EQ(book.sheets[1].name, "Step Analysis");
  EXPECT_EQ(cell_texts(book.sheets[0].rows[0]), (QStringList{u("پارامتر"), u("مقدار"), u("واحد"), u("توضیحات")}));
  // Sheet row 0 is the header, so sheet row 3 matches table row 2. In the same way sheet row 21
  // below is station 20, at mid-span.
  EXPECT_EQ(cell_texts(book.sheets[0].rows[3]), general(2));  // "4.05e+10" as shown
  EXPECT_EQ(cell_texts(book.sheets[1].rows[0]), table_headers(stations()));
  ASSERT_EQ(book.sheets[1].rows.size(), 22u);
  EXPECT_EQ(cell_texts(book.sheets[1].rows[21]), station(20));
  // The title stays English in the Persian window; only the text below it follows the language.
  EXPECT_EQ(dialogs.messages.at(0).title, "Success");
  EXPECT_EQ(dialogs.messages.at(0).text, u("فایل با موفقیت ذخیره شد."));
}

TEST_F(GirderWindow, TheStrandGuideFromItsPictureOrWhyNot) {
  // Each click opens one more guide without closing the last, and none of them blocks the window.
  w.strand_guide_button()->click();
  w.strand_guide_button()->click();
  // The dialogs are children of the window and are found by their object name.
  const auto guides = w.findChildren<QDialog*>("strand_guide");
  ASSERT_EQ(guides.size(), 2u);
  EXPECT_FALSE(guides[0]->isModal());
  EXPECT_EQ(guides[0]->windowTitle(), u("راهنمای انتخاب استرند (Strand Guide)"));
  EXPECT_TRUE(dialogs.messages.empty());

  QTemporaryDir data;
  // An empty directory becomes the data folder, so the next click finds no picture. The setting
  // lives outside the window and is changed again at the end.
  set_app_data_folder(data.path());
  w.strand_guide_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::warning);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  // This folder is spelled with a space in "01-Check Stress", unlike the hyphenated source folder.
  // The message quotes the full path, so the spelling matters.
  const QString path = data.path() + "/Pre-StressConcrete/05-Beam-Bridge/01-Check Stress/Guide-Pic/Table-Strand.png";
  EXPECT_EQ(dialogs.messages[0].text, "Image not found:\n" + path);

  // Opening a QFile for writing creates the file but not its folders, so they are made first.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile garbage(path);
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not a picture");
  // Closed before the click, so that the bytes have reached the disk when the window loads the
  // file.
  garbage.close();
  w.strand_guide_button()->click();
  // The file now exists, so the lookup succeeds and it is the decoding that fails, with a message
  // of its own.
  EXPECT_EQ(dialogs.messages.back().text, "Failed to load image.");
  // The temporary directory is deleted when the test ends, so the setting must not go on pointing
  // there for the tests that follow.
  set_app_data_folder(QString());
  // Still the two guides from the first clicks: neither failed attempt left a dialog behind.
  EXPECT_EQ(w.findChildren<QDialog*>("strand_guide").size(), 2u);
}
