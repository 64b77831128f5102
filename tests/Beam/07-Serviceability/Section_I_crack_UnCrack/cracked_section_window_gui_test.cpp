/*
 * Drives the cracked-moment window as a user would, by typing into named fields and clicking its
 * buttons, and checks the texts, table cells and button states that follow. A RecordingDialogs
 * declared ahead of the window collects the messages and save requests, so no test waits for a
 * person. ModalSeam does the same job for the section dialog, handing it to whatever inspect_modal
 * currently holds. After a language switch the tests call settle() before reading the window,
 * because the switch replaces the input widgets. Table columns run parameter, formula,
 * calculation, value, unit, so cell(w, 2, 2) is the calculation text of the third row.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "base/modal_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::SectionICrackUnCrack;
using namespace corvalen::testing;

namespace {

// Modal dialogs are shown and handed to the test instead of blocking.
std::function<void(QDialog&)> inspect_modal;
// Takes the place of a blocking exec(). Events are processed before the callback so the dialog has
// been laid out and painted, and its widths mean something. The 0 returned equals
// QDialog::Rejected, so a caller sees a dialog that was not accepted.
int show_instead_of_exec(QDialog& dialog) {
  dialog.show();
  QApplication::processEvents();
  if (inspect_modal) inspect_modal(dialog);
  return 0;
}

// Installs the replacement runner for one scope. The destructor also empties inspect_modal,
// because the callbacks capture locals of the test by reference and must not be callable once that
// test has ended.
struct ModalSeam {
  ModalSeam() { set_modal_runner(&show_instead_of_exec); }
  ~ModalSeam() {
    set_modal_runner(nullptr);
    inspect_modal = nullptr;
  }
};

// Fills ten of the twelve inputs. Es and cover are left out on purpose and keep what they hold,
// normally the defaults 200000 and 40.
void type_worked_example(CrackedMomentGUI& w) {
  type_fields(w, {{"b", "300"}, {"h", "500"}, {"d", "450"}, {"d_prime", "50"}, {"n_t", "4"},
                  {"ds", "20"}, {"n_prime", "2"}, {"ds_prime", "16"}, {"fc", "25"}, {"fy", "400"}});
}

// Deferred deletions have to be sent by name: processEvents() alone does not deliver them outside
// a running event loop, and widgets given to deleteLater() would still be there when the test
// looks.
void settle() {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

}  // namespace

// Checks the state before any input. Only Es and cover have defaults, Calculate is on even with
// empty fields, and the two buttons that need a result are off.
TEST(CrackedMomentWindow, StartsPersianRightToLeftWithTheDefaults) {
  CrackedMomentGUI w;
  EXPECT_EQ(w.language(), Language::fa);
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w.windowTitle(), "محاسبه ممان ترک خورده و نخورده مقطع مستطیلی");
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_EQ(header_texts(w), (QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"}));
  EXPECT_EQ(w.entry("Es")->text(), "200000");
  EXPECT_EQ(w.entry("cover")->text(), "40");
  EXPECT_EQ(w.entry("b")->text(), "");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.view_button("section_button")->isEnabled());
  EXPECT_FALSE(w.results_table_data().has_value());
  // The cast gives null for any other layout class, so this pins the side-by-side arrangement of
  // the panels.
  EXPECT_TRUE(qobject_cast<QHBoxLayout*>(w.centralWidget()->layout()));
  EXPECT_EQ(w.geometry().size(), QSize(1200, 800));
  // A non-null result means the window can also be reached by folder and file name, not just by
  // constructing the class.
  EXPECT_NE(find_window("Beam/07-Serviceability", "Section_I_crack_UnCrack"), nullptr);
}

// Walks one window through success, switch, failure, switch back and repair. The steps build on
// each other: the recorder keeps its messages throughout, so the expected counts are running
// totals.
TEST(CrackedMomentWindow, LanguageSwitchCycleKeepsValuesReRunsAndReShowsAFailure) {
  corvalen::testing::RecordingDialogs recorder;
  CrackedMomentGUI w;
  w.show();
  type_worked_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(w.results_table()->rowCount(), 12);
  // The printed ratio is rounded: 200000 / 23500 is 8.5106..., shown as 8.51.
  EXPECT_EQ(cell(w, 2, 2), "200000.0 / 23500.00 = 8.51");
  EXPECT_TRUE(w.export_button()->isEnabled());

  // Index 1 is English and index 0 Persian. The switch repeats the calculation by itself, so the
  // twelve rows are expected back without another click.
  w.language_combo()->setCurrentIndex(1);
  settle();
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(w.layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(w.entry("b")->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(w.windowTitle(), "Calculate Cracked and Uncracked Moment of Rectangular Section");
  EXPECT_EQ(w.entry("b")->text(), "300");
  EXPECT_EQ(w.entry("ds_prime")->text(), "16");
  EXPECT_EQ(w.calculate_button()->text(), "Calculate");
  EXPECT_EQ(w.view_button("section_button")->text(), "Show Section");
  EXPECT_EQ(w.results_label()->text(), "Results:");
  EXPECT_EQ(header_texts(w), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  EXPECT_EQ(w.results_table()->rowCount(), 12);
  EXPECT_EQ(cell(w, 10, 3), "141.84");
  // Leaves a picture in the temporary folder for viewing by eye; whether the save succeeds is not
  // checked.
  w.grab().save(QDir::temp().filePath("corvalen_cracked_window_en.png"));
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(w.view_button("section_button")->isEnabled());
  EXPECT_EQ(w.results_table_data()->headers[0], "Parameter");
  // The old grid is gone: one label per input and the three buttons.
  EXPECT_EQ(w.inputs_layout()->count(), 12 * 2 + 3);
  EXPECT_TRUE(recorder.messages.empty());

  // A failure, then a switch back: the failure comes again, in Persian.
  type_fields(w, {{"b", "0"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].title, "Error");
  EXPECT_EQ(recorder.messages[0].text, "Calculation error: Invalid input, all values must be positive");
  EXPECT_EQ(cell(w, 0, 0), "Error");
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.results_table_data().has_value());
  // No click follows. The second message can only come from the switch running the failed
  // calculation again.
  w.language_combo()->setCurrentIndex(0);
  settle();
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[1].title, "خطا");
  EXPECT_EQ(recorder.messages[1].text, "خطا در محاسبه: ورودی نامعتبر, همه مقادیر باید مثبت باشند");
  // A failure replaces the twelve rows with a single one that has the error title in the parameter
  // column and the message, without its prefix, in the value column.
  EXPECT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(cell(w, 0, 0), "خطا");
  EXPECT_EQ(cell(w, 0, 3), "ورودی نامعتبر, همه مقادیر باید مثبت باشند");
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.view_button("section_button")->isEnabled());

  // Mended, and a success enables the buttons again.
  type_fields(w, {{"b", "300"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(w.results_table()->rowCount(), 12);
  EXPECT_TRUE(w.view_button("section_button")->isEnabled());
}

// With no earlier calculation there is nothing to run again. A success would leave twelve rows and
// a failure one row plus a message, so zero rows and no messages show that the switch did not
// calculate.
TEST(CrackedMomentWindow, SwitchBeforeCalculateKeepsTextsAndNothingElse) {
  corvalen::testing::RecordingDialogs recorder;
  CrackedMomentGUI w;
  type_worked_example(w);
  // An emptied default tells kept text apart from a rebuilt field, which would show 200000 again.
  w.entry("Es")->clear();
  w.language_combo()->setCurrentIndex(1);
  settle();
  EXPECT_EQ(w.entry("fc")->text(), "25");
  EXPECT_EQ(w.entry("Es")->text(), "");  // the default does not come back
  EXPECT_EQ(w.entry("cover")->text(), "40");
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_TRUE(recorder.messages.empty());
}

// Two different failures: empty fields give the general message about positive values, while text
// that is no number is quoted together with the label of its field.
TEST(CrackedMomentWindow, CalculateReportsEmptyAndNonNumericInputs) {
  corvalen::testing::RecordingDialogs recorder;
  CrackedMomentGUI w;
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(recorder.messages[0].text, "خطا در محاسبه: ورودی نامعتبر, همه مقادیر باید مثبت باشند");
  type_worked_example(w);
  // Typed after the worked example, so fy is the only bad field and the message has to name it.
  type_fields(w, {{"fy", "abc"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(recorder.messages.back().text, "خطا در محاسبه: «abc» به عدد تبدیل نمی‌شود (تنش تسلیم فولاد (fy) (MPa))");
  EXPECT_EQ(cell(w, 0, 3), QString::fromUtf8("«abc» به عدد تبدیل نمی‌شود (تنش تسلیم فولاد (fy) (MPa))"));
}

// The section view reads the fields at the moment of the click, whereas the table holds the last
// calculation. Changing b from 300 to 400 in between makes the two sources differ.
TEST(CrackedMomentWindow, ShowSectionDrawsTheTextsAsTheyStandNow) {
  corvalen::testing::RecordingDialogs recorder;
  ModalSeam seam;
  CrackedMomentGUI w;
  w.show();
  type_worked_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  type_fields(w, {{"b", "400"}});  // changed after the calculation
  QStringList drawn_texts;
  bool modal = false, canvas_fills = false;
  QString title;
  // The results are copied out into locals and checked after the click, which also proves that the
  // callback ran: had no dialog opened, modal and canvas_fills would still be false.
  inspect_modal = [&](QDialog& d) {
    // A cast to a reference throws if some other dialog arrives, so the test fails instead of
    // reading the wrong type.
    auto& dialog = dynamic_cast<SectionDialog&>(d);
    modal = dialog.isModal();
    title = dialog.windowTitle();
    for (const auto* t : dialog.canvas()->figure().axes[0].all<plot::Text>()) drawn_texts << t->text;
    canvas_fills = dialog.canvas()->width() > 500;
    EXPECT_EQ(dialog.parentWidget(), &w);
    // The window is right-to-left here, but the drawing must not be mirrored with it.
    EXPECT_EQ(dialog.canvas()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(dialog.fullscreen_button()->text(), "Full Screen");
    dialog.grab().save(QDir::temp().filePath("corvalen_section_dialog.png"));
    // The one button toggles both ways, and its caption names the next action, not the present
    // state.
    QTest::mouseClick(dialog.fullscreen_button(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isFullScreen());
    EXPECT_TRUE(dialog.is_fullscreen());
    EXPECT_EQ(dialog.fullscreen_button()->text(), "Exit Full Screen");
    QTest::mouseClick(dialog.fullscreen_button(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isFullScreen());
    EXPECT_EQ(dialog.fullscreen_button()->text(), "Full Screen");
  };
  QTest::mouseClick(w.view_button("section_button"), Qt::LeftButton);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(canvas_fills);
  EXPECT_EQ(title, "نمای مقطع");
  EXPECT_EQ(drawn_texts, (QStringList{"b = 400.0", "h = 500.0", "d = 450.0", "d' = 50.0"}));
  // 300 * 500³ / 12 = 3125000000, still with b = 300; a width of 400 would have given
  // 4166666666.67.
  EXPECT_EQ(cell(w, 5, 3), "3125000000.00");  // the table keeps the last calculation
  EXPECT_TRUE(recorder.messages.empty());

  // A missing input opens no dialog.
  bool opened = false;
  inspect_modal = [&](QDialog&) { opened = true; };
  // Blanks alone count as a missing value. This message comes without the calculation prefix,
  // since no calculation was asked for.
  w.entry("cover")->setText("  ");
  QTest::mouseClick(w.view_button("section_button"), Qt::LeftButton);
  EXPECT_FALSE(opened);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].title, "خطا");
  EXPECT_EQ(recorder.messages[0].text, "ورودی نامعتبر, همه مقادیر باید مثبت باشند");
}

// Calculates in Persian, switches to English and exports, then reads the workbook back to see that
// headers and rows agree with the window.
TEST(CrackedMomentWindow, ExportWritesTheCurrentLanguageHeadersOverTheKeptRows) {
  corvalen::testing::RecordingDialogs recorder;
  QTemporaryDir dir;
  CrackedMomentGUI w;
  type_worked_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  w.language_combo()->setCurrentIndex(1);
  settle();
  const QString path = dir.filePath("cracked.xlsx");
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, recorder, path);
  ASSERT_EQ(recorder.save_requests.size(), 1u);
  EXPECT_EQ(recorder.save_requests[0].title, "Save Excel File");
  EXPECT_EQ(recorder.save_requests[0].filter, "Excel Files (*.xlsx)");
  ASSERT_TRUE(book.ok) << book.error.toStdString() << recorder.messages.size();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // Guards the index 7 used below; without it a short sheet would be read past its end.
  ASSERT_GE(rows.size(), 8u);
  const QStringList lines{QString::number(rows.size()), cell_texts(rows[0]).join('|'), cell_texts(rows[7]).join('|')};
  // One header row and twelve result rows, so rows[7] is the seventh result.
  EXPECT_EQ(lines[0], "13");
  EXPECT_EQ(lines[1], "Parameter|Formula|Calculation|Value|Unit");
  // The value is worked out with the unrounded ratio 8.5106..., not the 8.51 that is printed.
  // Putting 8.51 into the printed expression gives about 3623213400, so recomputing from the text
  // does not reproduce the last digits.
  EXPECT_EQ(lines[2],
            "I_tr|I_tr = b * h³ / 12 + (n-1) * As * (h/2 - d)² + (n-1) * As' * (h/2 - d')²|300.0 * "
            "500.0³ / 12 + (8.51-1) * 1256.50 * (250.0 - 450.0)² + (8.51-1) * 402.00 * (250.0 - "
            "50.0)² = 3623255744.68|3623255744.68|mm⁴");
}
