/*
 * Runs StandardFrame from typed text to table, message box and workbook, on a small ratio
 * calculator defined here. The helpers build its texts, inputs, computation and layout;
 * RatioWindow joins them through make_road, and a test that needs another rule changes its own
 * copy of the calculator first. The usual path is to retype the fields, click Calculate, then read
 * the table or the recorded messages; exports queue a file name before the click and read the
 * saved file back. The last tests leave the frame aside and check text direction and row height on
 * a bare table.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"
#include "frame/calculator.h"
#include "frame/results_table_gui.h"
#include "frame/standard_frame_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;

// The frame's layouts and the road's rules on a small calculator of its own: x / y with a mode list
// that shows either y or z, a view button, and information boxes.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Both maps hold the same keys. There is no label for z, which borrows y_label, and no text for
// Calculate, which the frame supplies.
TextsTable ratio_texts() {
  return TextsTable(
      {{"window_title", u("نسبت")},
       {"x_label", u("x:")},
       {"y_label", u("y:")},
       {"mode_label", u("حالت:")},
       {"mode_combo", QStringList{u("با y"), u("با z")}},
       {"note_label", u("یادداشت:")},
       {"plot_button", u("نمودار")},
       {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}},
       {"param_names", QStringList{u("نسبت"), u("معکوس")}},
       {"info_small", u("نسبت کوچک است")}},
      {{"window_title", u("Ratio")},
       {"x_label", u("x:")},
       {"y_label", u("y:")},
       {"mode_label", u("Mode:")},
       {"mode_combo", QStringList{u("With y"), u("With z")}},
       {"note_label", u("Note:")},
       {"plot_button", u("Plot")},
       {"table_headers", QStringList{u("Parameter"), u("Formula"), u("Calculation"), u("Value"), u("Unit")}},
       {"param_names", QStringList{u("Ratio"), u("Inverse")}},
       {"info_small", u("The ratio is small")}});
}

// The order matches the mode_combo items and the indexes given to shown_when: index 0 is with_y,
// index 1 is with_z.
enum class Mode { with_y, with_z };

// The defaults matter: a field that is hidden and so not read leaves its member at 0, and an empty
// note stays nullopt.
struct Ratio {
  double x = 0, y = 0, z = 0;
  Mode mode = Mode::with_y;
  std::optional<double> note;
};

// Gives one row for a ratio of 1 or more, and a second row plus an information text below 1. With
// x = 8 and y = 2, r is 4 and one row results; with x = 1 and y = 2, r is 0.5 and the inverse row
// shows 2.00. An overflowing quotient comes out as a failed Outcome.
Outcome<ResultSteps> ratio(const Ratio& in, Language language) {
  return guarded([&] {
    const double divisor = in.mode == Mode::with_z ? in.z : in.y;
    const double r = checked_div(in.x, divisor);
    ResultSteps steps;
    // The first argument is an index into param_names, so the row takes its name from the texts: 0
    // is the ratio, 1 the inverse.
    steps.rows.push_back(make_row(0, "r = x / y", qformat("r = {:.2f} / {:.2f}", in.x, divisor), r));
    if (r < 1) {
      steps.rows.push_back(make_row(1, "1 / r", "", checked_div(1.0, r), "", {}));
      steps.informations << ratio_texts().text(language, "info_small");
    }
    return steps;
  });
}

void no_view(const NoPayload&, const ViewContext&) {}

Calculator<Ratio> ratio_calculator() {
  Calculator<Ratio> c;
  c.entry = {"Test/Ratio", "Ratio"};
  c.texts = ratio_texts();
  // y and z share a place in the form: y is third in the list, which is row 2 counting from 0, and
  // z is put on that same row. Their shown_when values exclude each other, so only one of them is
  // visible at a time.
  c.inputs = {field("x", &Ratio::x), option("mode", &Ratio::mode), field("y", &Ratio::y).shown_when("mode", 0),
              field("z", &Ratio::z).at_row(2).labelled_by("y_label").shown_when("mode", 1),
              field("note", &Ratio::note).optional()};
  // The key does double duty: it finds the button through view_button and its caption in the
  // texts.
  c.views = {view("plot_button", &no_view)};
  c.calculate = &ratio;
  c.failure_display = FailureDisplay::empty_table;
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout ratio_layout() {
  StandardLayout l;
  // Three rows before the first calculation, one width for each of the five headers, and a
  // preferred table width of 800.
  l.table = TableSpec{3, {150, 200, 250, 100, 60}, 800};
  return l;
}

class RatioWindow : public StandardFrame {
 public:
  explicit RatioWindow(Calculator<Ratio> c = ratio_calculator(), StandardLayout l = ratio_layout())
      : StandardFrame(make_road(std::move(c)), std::move(l)) {}
};

QString cell(const StandardFrame& w, int row, int col) {
  const QTableWidgetItem* item = w.results_table()->item(row, col);
  return item ? item->text() : QString("<none>");
}

}  // namespace

TEST(StandardFrame, HiddenFieldsAreNeitherGatedNorRead) {
  RecordingDialogs dialogs;
  RatioWindow w;
  EXPECT_FALSE(w.input_visible("z"));
  EXPECT_EQ(w.label("z")->text(), "y:");  // a shared label text
  retype(w.entry("x"), "1");
  retype(w.entry("y"), "4");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  retype(w.entry("z"), "abc");  // hidden: no effect
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The "abc" typed while z was hidden starts to count as soon as the mode shows z, so the gate
  // closes without another keystroke.
  w.option("mode")->setCurrentIndex(1);
  EXPECT_TRUE(w.input_visible("z"));
  EXPECT_FALSE(w.input_visible("y"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  retype(w.entry("z"), "2");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The hidden y keeps its text but is not read: the computation gets the member's default.
  EXPECT_EQ(w.entry("y")->text(), "4");
  // Reads the window's raw texts through a fresh set of inputs, which shows the value the
  // computation would receive for the hidden y.
  EXPECT_EQ(read_inputs(ratio_calculator().inputs, w.raw_inputs())->y, 0.0);
  // The optional field may stay empty, but not hold a non-number.
  retype(w.entry("note"), "x");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  retype(w.entry("note"), "");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  w.calculate_button()->click();
  // The divisor is z = 2, not the 4 still standing in the hidden y.
  EXPECT_EQ(cell(w, 0, 2), "r = 1.00 / 2.00");
}

TEST(StandardFrame, RowCountFollowsTheResultAndInformationsAreShown) {
  RecordingDialogs dialogs;
  RatioWindow w;
  // The three opening rows come from the layout; after a calculation the count is that of the
  // result, 1 and then 2.
  EXPECT_EQ(w.results_table()->rowCount(), 3);
  EXPECT_EQ(w.results_table()->columnCount(), 5);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  retype(w.entry("x"), "8");
  retype(w.entry("y"), "2");
  w.calculate_button()->click();
  EXPECT_EQ(w.results_table()->rowCount(), 1);
  // A ratio of 4 adds no information text, so the single message counted below belongs to the
  // second calculation.
  EXPECT_TRUE(dialogs.messages.empty());
  retype(w.entry("x"), "1");
  w.calculate_button()->click();
  EXPECT_EQ(w.results_table()->rowCount(), 2);
  EXPECT_EQ(cell(w, 1, 0), u("معکوس"));
  EXPECT_EQ(cell(w, 1, 3), "2.00");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::information);
  EXPECT_EQ(dialogs.messages[0].title, u("اطلاعات"));
  EXPECT_EQ(dialogs.messages[0].text, u("نسبت کوچک است"));
}

// 1 / 1e-320 is about 1e320, beyond the largest double of about 1.8e308. With
// FailureDisplay::empty_table the message box alone carries the failure, and no row is left
// behind.
TEST(StandardFrame, FailureCanEmptyTheTableInsteadOfAnErrorRow) {
  RecordingDialogs dialogs;
  RatioWindow w;
  retype(w.entry("x"), "1");
  retype(w.entry("y"), "1e-320");  // a positive number whose quotient overflows
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
}

TEST(StandardFrame, ViewButtonsAndTheirTexts) {
  RecordingDialogs dialogs;
  RatioWindow w;
  ASSERT_NE(w.view_button("plot_button"), nullptr);
  // The button is closed at first because no result has been kept yet.
  EXPECT_FALSE(w.view_button("plot_button")->isEnabled());
  EXPECT_EQ(w.view_button("plot_button")->text(), u("نمودار"));
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.view_button("plot_button")->text(), "Plot");
  // Texts the calculator leaves out come from the frame.
  EXPECT_EQ(w.calculate_button()->text(), "Calculate");
  EXPECT_EQ(w.tab_widget()->tabText(0), "Inputs");
  // Open exactly while a result is kept and no read field holds a text that is not a number.
  retype(w.entry("x"), "8");
  retype(w.entry("y"), "2");
  w.calculate_button()->click();
  EXPECT_TRUE(w.view_button("plot_button")->isEnabled());
  retype(w.entry("x"), "abc");
  EXPECT_FALSE(w.view_button("plot_button")->isEnabled());
  // Typing a number again is enough to reopen the button: the result of the earlier calculation is
  // still kept.
  retype(w.entry("x"), "8");
  EXPECT_TRUE(w.view_button("plot_button")->isEnabled());
  // Here the text is a valid number, so it is the failed calculation, by dropping the kept result,
  // that closes the button.
  retype(w.entry("y"), "1e-320");
  w.calculate_button()->click();
  EXPECT_FALSE(w.view_button("plot_button")->isEnabled());
}

// The switch replaces the item texts, but the index must survive it; falling back to 0 would bring
// y back in place of z.
TEST(StandardFrame, LanguageSwitchKeepsTheChosenModeAndItsFields) {
  RecordingDialogs dialogs;
  RatioWindow w;
  w.option("mode")->setCurrentIndex(1);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("mode")->currentIndex(), 1);
  EXPECT_EQ(w.option("mode")->currentText(), "With z");
  EXPECT_TRUE(w.input_visible("z"));
  EXPECT_FALSE(w.input_visible("y"));
}

TEST(StandardFrame, ExportUnderTheCurrentLanguageHeadersWhenAsked) {
  RecordingDialogs dialogs;
  QTemporaryDir folder;
  RatioWindow w;
  retype(w.entry("x"), "8");
  retype(w.entry("y"), "2");
  w.calculate_button()->click();
  // Switching between Calculate and Export separates the two languages: the headers follow the
  // window's language at export, the rows that of the calculation.
  w.language_combo()->setCurrentIndex(1);
  // Queued before the click, because the export takes its file name from here while the click
  // runs.
  dialogs.save_answers.push_back(folder.filePath("ratio.xlsx"));
  w.export_button()->click();
  const auto book = corvalen::testing::read_xlsx(folder.filePath("ratio.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  EXPECT_EQ(book.sheets[0].rows[0][0].toString(), "Parameter");
  EXPECT_EQ(book.sheets[0].rows[1][0].toString(), u("نسبت"));  // the rows stay as calculated
  EXPECT_TRUE(book.sheets[0].right_to_left);
}

TEST(StandardFrame, WithoutExportAndInTheTwoPanelLayout) {
  StandardLayout layout = ratio_layout();
  layout.has_export = false;
  layout.layout = FrameLayout::scrolling_two_panel;
  // Seven widths make seven columns, so both languages get seven headers below to match.
  layout.table = TableSpec{10, {150, 200, 250, 100, 100, 100, 200}, 800};
  Calculator<Ratio> c = ratio_calculator();
  c.texts = TextsTable(
      [] {
        // map() is taken into a local copy, so only the headers differ from the shared texts.
        auto m = ratio_texts().map(Language::fa);
        m["table_headers"] = QStringList{"1", "2", "3", "4", "5", "6", "7"};
        return m;
      }(),
      [] {
        auto m = ratio_texts().map(Language::en);
        m["table_headers"] = QStringList{"1", "2", "3", "4", "5", "6", "7"};
        return m;
      }());
  RatioWindow w(c, layout);
  EXPECT_EQ(w.export_button(), nullptr);
  EXPECT_EQ(w.guide_image(), nullptr);
  EXPECT_EQ(w.results_table()->columnCount(), 7);
  EXPECT_EQ(preferred_column_widths(w.results_table()).at(6), 200);
  EXPECT_EQ(w.geometry().size(), QSize(1600, 800));
  // The results table is not counted: QTableWidget derives from QAbstractScrollArea, not from
  // QScrollArea.
  EXPECT_EQ(w.findChildren<QScrollArea*>().size(), 2);
  retype(w.entry("x"), "8");
  retype(w.entry("y"), "2");
  w.calculate_button()->click();
  // The rows fill five columns, yet the seventh still gets an item with an empty text instead of
  // none.
  EXPECT_EQ(cell(w, 0, 6), "");
}

// A computation that misses a guard still never shows inf: the frame reports the overflow.
TEST(StandardFrame, RowsShowingInfinityBecomeTheErrorRow) {
  RecordingDialogs dialogs;
  Calculator<Ratio> c = ratio_calculator();
  c.failure_display = FailureDisplay::error_row;
  // Plain multiplication without a guard: 1e200 * 1e200 exceeds the range of double and gives
  // infinity, which is returned as a success.
  c.calculate = [](const Ratio& in, Language) -> Outcome<ResultSteps> {
    ResultSteps steps;
    steps.rows.push_back(make_row(0, "x * y", "", in.x * in.y));
    return steps;
  };
  RatioWindow w(c);
  retype(w.entry("x"), "1e200");
  retype(w.entry("y"), "1e200");
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  // In error_row mode the table keeps one row, with the error word in the first column and the
  // reason in the value column, but no result data.
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
  EXPECT_EQ(cell(w, 0, 3), u("خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  EXPECT_FALSE(w.results_table_data().has_value());
}

namespace {
// A calculator with a gate rule of its own (x above y) and an export of the numbers it kept.
struct XY {
  double x = 0, y = 0;
};
// The payload travels beside the rows: calculate stores x and y in it, and sheets later writes
// those doubles instead of the formatted cell texts.
Calculator<Ratio, XY> numbers_calculator() {
  Calculator<Ratio, XY> c;
  c.entry = {"Test/Ratio", "Numbers"};
  c.texts = ratio_texts();
  c.inputs = ratio_calculator().inputs;
  // Strictly above, so equal values keep Calculate closed too.
  c.gate = [](const Ratio& in) { return in.x > in.y; };
  c.calculate = [](const Ratio& in, Language language) -> Outcome<Calculated<XY>> {
    Outcome<ResultSteps> steps = ratio(in, language);
    // A failure has to be passed on before value() is called, since there are no steps to take
    // then.
    if (!steps) return steps.failure();
    return Calculated<XY>{steps.value(), XY{in.x, in.y}};
  };
  c.sheets = [](const Calculated<XY>& kept, Language, Language) {
    WorkbookSheet sheet;
    sheet.headers = QStringList{"x", "y"};
    sheet.rows = {{kept.payload.x, kept.payload.y}};
    return std::vector<WorkbookSheet>{sheet};
  };
  return c;
}
}  // namespace

TEST(StandardFrame, ExtraGateAndNumbersInTheExport) {
  RecordingDialogs dialogs;
  QTemporaryDir folder;
  // RatioWindow accepts only a calculator without a payload, so the frame is built directly here.
  StandardFrame w(make_road(numbers_calculator()), ratio_layout());
  retype(w.entry("x"), "1");
  retype(w.entry("y"), "2");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  retype(w.entry("x"), "3");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  w.calculate_button()->click();
  dialogs.save_answers.push_back(folder.filePath("numbers.xlsx"));
  w.export_button()->click();
  const auto book = corvalen::testing::read_xlsx(folder.filePath("numbers.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  // Row 0 holds the headers. The type check matters as much as the value: a number saved as text
  // would not come back as a double.
  EXPECT_EQ(book.sheets[0].rows[1][0].type(), QVariant::Double);
  EXPECT_DOUBLE_EQ(book.sheets[0].rows[1][0].toDouble(), 3.0);
}

TEST(StandardFrame, WholeNumbersShowAsPlainDigitsInTableAndWorkbook) {
  RecordingDialogs dialogs;
  QTemporaryDir folder;
  Calculator<Ratio> c = ratio_calculator();
  c.calculate = [](const Ratio& in, Language) -> Outcome<ResultSteps> {
    ResultSteps steps;
    // whole() keeps the count free of decimals: 4 shows as "4", where a plain double would show as
    // "4.00".
    steps.rows.push_back(make_row(0, "n", "", ResultValue::whole(static_cast<long long>(in.x))));
    return steps;
  };
  RatioWindow w(c);
  retype(w.entry("x"), "4");
  retype(w.entry("y"), "1");
  w.calculate_button()->click();
  EXPECT_EQ(cell(w, 0, 3), "4");
  dialogs.save_answers.push_back(folder.filePath("whole.xlsx"));
  w.export_button()->click();
  const auto book = corvalen::testing::read_xlsx(folder.filePath("whole.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  EXPECT_EQ(book.sheets[0].rows[1][3].toString(), "4");
}

// Formula and calculation cells read left to right in a Persian window; a Persian text elsewhere
// keeps its own direction, a number or an English text reads left to right.
TEST(ResultsTableDirection, FormulaCellsReadLeftToRightInAPersianWindow) {
  QTableWidget table(0, 6);
  table.setLayoutDirection(Qt::RightToLeft);
  make_readable(&table);
  show_rows(&table, {{u("مدول"), "n = Es / Ec", "8.51 = 23500.00 / 200000.0", "8.51", "MPa", u("بند 9-6")},
                     {"As'", u("اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)"), u("150.00 <= 225.00 ? بله"),
                      u("بله"), "", "9-7-4-2"}});
  auto direction = [&](int r, int c) { return table.item(r, c)->data(kTextDirectionRole).toInt(); };
  // The column decides here, not the text: the formula in row 1 begins with a Persian word and
  // still reads left to right.
  for (int r : {0, 1})
    for (int c : {1, 2}) EXPECT_EQ(direction(r, c), Qt::LeftToRight) << r << "," << c;
  EXPECT_EQ(direction(0, 0), Qt::RightToLeft);
  EXPECT_EQ(direction(0, 5), Qt::RightToLeft);
  EXPECT_EQ(direction(1, 0), Qt::LeftToRight) << "As' keeps its prime after the name";
  EXPECT_EQ(direction(0, 3), Qt::LeftToRight);
  EXPECT_EQ(direction(0, 4), Qt::LeftToRight);
  EXPECT_EQ(direction(1, 5), Qt::LeftToRight);
  // The value column goes by its text: the Persian answer reads right to left, while 8.51 in the
  // row above reads left to right.
  EXPECT_EQ(direction(1, 3), Qt::RightToLeft);
  // The texts themselves carry no direction marks: they read back, and export, as calculated.
  EXPECT_EQ(table.item(0, 2)->text(), "8.51 = 23500.00 / 200000.0");
}

// A cell's own line breaks count when its row grows: a two-line text of short lines takes two
// lines' height, like the same text written with a line separator.
TEST(ResultsTableRows, ACellsOwnLineBreaksGrowItsRow) {
  QTableWidget table(0, 3);
  table.resize(600, 400);
  // Wide enough for these short words on one line, so only the breaks in the text can make a row
  // taller; row 0 is the one-line measure.
  for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 180);
  make_readable(&table);
  show_rows(&table, {{"a", "1", "one"}, {"b", "2", "one\ntwo"}, {"c", "3", QString("one") + QChar(QChar::LineSeparator) + "two"}});
  EXPECT_GT(table.rowHeight(1), table.rowHeight(0));
  EXPECT_EQ(table.rowHeight(1), table.rowHeight(2));
  EXPECT_EQ(table.item(1, 2)->text(), "one\ntwo") << "the text itself is kept";
}
