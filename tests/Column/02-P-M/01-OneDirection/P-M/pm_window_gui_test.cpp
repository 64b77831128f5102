/*
 * Drives the P-M window through its widgets and checks what a user sees: which buttons are on, the
 * table cells, the message boxes, the three dialogs and the exported workbooks. The flow under
 * test runs from typed fields and layer rows through the enable rules to a calculation, whose kept
 * results then feed Export, the plot and the details. The section drawing instead reads the typed
 * input afresh. Expected point values come from a direct engine call on the same section. Modal
 * dialogs are examined by a callback set before the button press that opens them.
 */
#include "Column/02-P-M/01-OneDirection/P-M/pm_window_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../../interaction_window_driver_gui.h"
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "base/number_text.h"
#include "catalog/window_registry_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using interaction::CalculationDetailsDialog;
using interaction::PlotDialog;
using interaction::SectionDialog;

namespace {

// Lets queued events run, so the checks that follow see the window after a language switch has
// been carried through.
void settle() { QApplication::processEvents(); }

// The worked section's five points as the engine gives them (the window writes them at full
// precision).
interaction::InteractionPoints worked_points() {
  using interaction::make_layer;
  // Has to describe the same section as type_worked_section enters, with the tied type; a change
  // to one without the other breaks the comparisons against it.
  return interaction::compute_interaction_points(
             25, 400, 400, 400, {make_layer(3, 20, 340), make_layer(2, 20, 200), make_layer(3, 20, 60)},
             formulas::ColumnType::tied)
      .value();
}

using PMWindow = InteractionWindowTest<PM::MainWindow>;

// The one press of the plot button, with the dialog handed to `look`.
void open_plot(PM::MainWindow& w, const std::function<void(PlotDialog&)>& look) {
  // The callback is set before the click because the dialog is examined during it. The reference
  // cast throws if another kind of dialog opens, and the hook is cleared afterwards since the
  // lambda holds `look` by reference, which ends with the call.
  ModalSeam::inspect() = [&](QDialog& d) { look(dynamic_cast<PlotDialog&>(d)); };
  QTest::mouseClick(w.view_button("plot_button"), Qt::LeftButton);
  ModalSeam::inspect() = nullptr;
}

}  // namespace

TEST_F(PMWindow, StartsPersianWithFiveBlankLayerRowsAndEveryActionOff) {
  EXPECT_NE(find_window("Column/02-P-M/01-OneDirection", "P-M"), nullptr);
  EXPECT_EQ(w.language(), Language::fa);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("نمودار تعامل P-M ستون"));
  EXPECT_EQ(w.geometry(), QRect(10, 50, 1600, 800));
  EXPECT_EQ(w.layers_table()->rowCount(), 5);
  EXPECT_EQ(w.layers_table()->columnCount(), 3);
  EXPECT_EQ(w.layers_table()->horizontalHeaderItem(2)->text(), QString::fromUtf8("فاصله (d mm)"));
  EXPECT_EQ(w.results_table()->rowCount(), 6);
  EXPECT_EQ(header_texts(w).last(), QString::fromUtf8("وضعیت و ρg"));
  EXPECT_EQ(w.option("column_type")->currentText(), QString::fromUtf8("خاموت تنگ (Tied)"));
  // Buttons runs from Calculate first to Show Section last; the three between, Export, plot and
  // details, need kept results.
  EXPECT_EQ(buttons(w), (Buttons{false, false, false, false, false}));
  EXPECT_TRUE(w.add_layer_button()->isEnabled());
  EXPECT_TRUE(w.remove_layer_button()->isEnabled());
  EXPECT_FALSE(w.results_table_data().has_value());
  // Usable on a 1366 × 768 screen: the panels scroll inside the window.
  EXPECT_LE(w.minimumSizeHint().width(), 1366);
  EXPECT_LE(w.minimumSizeHint().height(), 768 - 40);
}

// Calculate needs the five section fields and two valid layer rows; rows are read cell by cell.
TEST_F(PMWindow, LayersTableScanRules) {
  type_fields(w, {{"fc", "25"}, {"fy", "400"}, {"b", "400"}, {"h", "400"}, {"cover", "40"}});
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_layer(w, 0, "3", "20", "60");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(w.section_button()->isEnabled());  // one valid row is enough to draw
  type_layer(w, 1, "3", "20", "340");
  EXPECT_TRUE(w.calculate_button()->isEnabled());  // the three blank rows do not block it

  struct Case {
    const char* name;
    const char *n, *db, *d;
    bool calculate;
  } cases[] = {
      {"only n typed", "2", "", "", false},
      {"n blank: ignored", "", "20", "200", true},
      {"a zero", "2", "0", "200", false},
      {"a negative", "2", "20", "-5", false},
      {"a third valid layer", "2", "20", "200", true},
  };
  // Each case rewrites all three cells of row 3 while rows 0 and 1 stay valid, so the outcome
  // shows what that row alone does. A blank n skips the row even with db and d filled; once n is
  // typed, the other two must be numbers above zero or the row blocks Calculate.
  for (const Case& c : cases) {
    type_layer(w, 3, c.n, c.db, c.d);
    EXPECT_EQ(w.calculate_button()->isEnabled(), c.calculate) << c.name;
  }
  // A text that is not a number in a cell the scan reads turns every action off.
  type_cell(w.layers_table(), 4, 0, "abc");
  EXPECT_EQ(buttons(w), (Buttons{false, false, false, false, false}));
  type_cell(w.layers_table(), 4, 0, "");
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  // Removing rows down to one turns Calculate off; on an empty table Remove does nothing.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(w.remove_layer_button(), Qt::LeftButton);
  EXPECT_EQ(w.layers_table()->rowCount(), 1);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  // The first of these presses takes the last row away, the second meets an empty table.
  QTest::mouseClick(w.remove_layer_button(), Qt::LeftButton);
  QTest::mouseClick(w.remove_layer_button(), Qt::LeftButton);
  EXPECT_EQ(w.layers_table()->rowCount(), 0);
  EXPECT_FALSE(w.section_button()->isEnabled());
  QTest::mouseClick(w.add_layer_button(), Qt::LeftButton);
  EXPECT_EQ(w.layers_table()->rowCount(), 1);
  EXPECT_EQ(layer_cell(w, 0, 0), "");
}

TEST_F(PMWindow, FieldGate) {
  type_worked_section(w);
  press_calculate(w);
  ASSERT_TRUE(w.results_table_data().has_value());
  EXPECT_EQ(buttons(w), (Buttons{true, true, true, true, true}));
  struct Case {
    const char* key;
    const char* text;
    Buttons expected;
  } cases[] = {
      {"e", "-1", {false, true, true, true, true}},       // a negative e: the plot stays on
      {"e", "abc", {false, false, false, false, false}},  // not a number: every action off
      {"e", "", {true, true, true, true, true}},
      {"pu", "0", {true, true, true, true, true}},
      {"mu", "-0.5", {false, true, true, true, true}},
      {"cover", "0", {false, true, true, true, false}},
      {"fc", "", {false, true, true, true, true}},
  };
  // Each case changes one field and then puts its earlier text back, so the expected flags follow
  // from that one text. Putting it back also turns the three result buttons on again without a new
  // calculation, which is why the cases after "abc" can expect them on.
  for (const Case& c : cases) {
    const QString before = w.entry(c.key)->text();
    type_field(w, c.key, QString::fromUtf8(c.text));
    EXPECT_EQ(buttons(w), c.expected) << c.key << " = '" << c.text << "'";
    type_field(w, c.key, before);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

// Six rows at full precision: each number is the shortest text that reads back as the engine's.
TEST_F(PMWindow, CalculateShowsTheFivePointsAndTheLoadPointVerdict) {
  type_worked_section(w);
  type_fields(w, {{"pu", "1000"}, {"mu", "150"}});
  press_calculate(w);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  // The points are computed apart from the window, so a slip in how it reads the fields or layers
  // shows up as a mismatch.
  const interaction::InteractionPoints points = worked_points();
  const QStringList names = PM::texts().list(Language::fa, "point_names");
  for (int p = 0; p < 5; ++p) {
    const interaction::DesignRow& r = points.rows[p];
    EXPECT_EQ(row_texts(w.results_table(), p),
              (QStringList{names[p], shortest(r.Pn), shortest(r.Mn), shortest(r.phi), shortest(r.Pr), shortest(r.Mr), ""}))
        << p;
  }
  // The sixth row holds just the reinforcement ratio and the verdict, so its Φ cell is left out.
  EXPECT_EQ(column(w, 3).mid(0, 5), (QStringList{"0.52", "0.65", "0.65", "0.9", "0.9"}));
  EXPECT_EQ(cell(w, 0, 2), "0.0");
  EXPECT_EQ(fixed(parse_input_number(cell(w, 1, 1)).value), "2988.72");
  EXPECT_EQ(cell(w, 5, 0), QString::fromUtf8("اطلاعات اضافی"));
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%; نقطه داخل یا روی منحنی طراحی است"));
  EXPECT_EQ(buttons(w), (Buttons{true, true, true, true, true}));

  // Pu typed without Mu: no verdict.
  type_field(w, "mu", "");
  press_calculate(w);
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%"));
  // Spiral, outside the curve.
  choose(w, "column_type", 1);
  // Spiral raises the axial limit to 0.6375 * 4351.90 = 2774.34 kN, still below the 4000 kN typed.
  type_fields(w, {{"pu", "4000"}, {"mu", "150"}});
  press_calculate(w);
  EXPECT_EQ(cell(w, 0, 3), "0.6375");
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%; نقطه خارج از منحنی است: باید در انتخاب مقطع و فولاد مصرفی دقت مجدد بشه"));
}

// The engine's refusals stand alone in their box; any other failure is worded by error_calculation.
// Either way the table keeps its numbers while Export, the plot and the details go off.
TEST_F(PMWindow, FailuresKeepTheTableAndDropTheResults) {
  type_worked_section(w);
  press_calculate(w);
  // Taken before any failure; the cases below must find this same text, since a failed run may not
  // touch the table.
  const QString shown = cell(w, 1, 1);

  // Both inputs pass the enable rules and fail inside the engine. In the second the count is a
  // finite double, but 1e307 * 0.25 * π * 20² is about 3.1e309, beyond the largest double.
  struct Case {
    const char* name;
    std::function<void()> type;
    const char* message;
  } cases[] = {
      {"no sign change for pure bending",
       [&] {
         // Both layers lie far below the 400 mm section and pull: 200 bars of 40 mm yield at about
         // 100.5 MN, against at most 0.85 * 25 * 160000 N = 3.4 MN from the concrete, so no
         // balance is found.
         type_layer(w, 0, "100", "40", "5000");
         type_layer(w, 1, "100", "40", "6000");
         type_layer(w, 2, "", "", "");
       },
       "Bisection search failed: f(low) and f(high) must have opposite signs."},
      {"a layer whose area overflows", [&] { type_layer(w, 0, "1e307", "20", "340"); },
       "خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"},
  };
  for (const Case& c : cases) {
    // Clearing the list makes the count of one belong to this case, and the good calculation gives
    // it valid layers and results to lose.
    dialogs.messages.clear();
    type_worked_section(w);
    press_calculate(w);
    c.type();
    ASSERT_TRUE(w.calculate_button()->isEnabled()) << c.name;
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("خطا"));
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.message)) << c.name;
    EXPECT_EQ(cell(w, 1, 1), shown) << c.name;
    EXPECT_FALSE(w.results_table_data().has_value());
    // Calculate and Show Section depend on the typed input, which is still valid, so they stay on.
    EXPECT_EQ(buttons(w), (Buttons{true, false, false, false, true})) << c.name;
  }
}

TEST_F(PMWindow, LanguageSwitchRenamesRowsAndHeadsTheExportInTheNewLanguage) {
  type_worked_section(w);
  choose(w, "column_type", 1);
  type_fields(w, {{"pu", "1000"}, {"mu", "150"}});
  press_calculate(w);
  render_at_screen_sizes(w, "pm_window_fa");
  w.language_combo()->setCurrentIndex(1);
  settle();
  EXPECT_EQ(w.windowTitle(), "P-M Interaction Diagram for Column");
  // The point names are redrawn from the new language's list, while the verdict is text stored by
  // the calculation and is not translated.
  EXPECT_EQ(column(w, 0), (QStringList{"A (Pure Compression)", "B (εs_n=0)", "C (Balanced)", "D (εs_n=0.005)",
                                       "E (Pure Bending)", "Additional Info"}));
  EXPECT_EQ(header_texts(w).last(), "Status & ρg");
  EXPECT_EQ(w.layers_table()->horizontalHeaderItem(0)->text(), "Number (n)");
  EXPECT_EQ(w.view_button("plot_button")->text(), "Plot P-M Diagram");
  EXPECT_EQ(w.section_button()->text(), "Show Section");
  EXPECT_EQ(w.option("column_type")->currentText(), "Spiral");  // the choice is kept
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%; نقطه داخل یا روی منحنی طراحی است"));  // as calculated
  EXPECT_TRUE(w.export_button()->isEnabled());
  render_at_screen_sizes(w, "pm_window_en");

  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("pm.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Excel File");
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  EXPECT_EQ(dialogs.save_requests[0].directory, "");
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(cell_texts(rows[0]), (QStringList{"Point", "Pn (kN)", "Mn (kN.m)", "Φ", "Pr (kN)", "Mr (kN.m)", "Status & ρg"}));
  // The workbook is written from the kept results, so the header follows the current language
  // while point names and verdict keep the language of the calculation.
  EXPECT_EQ(cell_texts(rows[1]).value(0), QString::fromUtf8("A (فشار خالص)"));
  EXPECT_EQ(cell_texts(rows[1]).value(3), "0.6375");
  EXPECT_EQ(cell_texts(rows[6]).value(6), QString::fromUtf8("ρg = 1.57%; نقطه داخل یا روی منحنی طراحی است"));
  EXPECT_TRUE(dialogs.messages.empty());
}

// The plot reads the kept points, and e, Pu and Mu as typed when it opens.
TEST_F(PMWindow, PlotDialogDrawsTheKeptPointsAndTheUsersItems) {
  type_worked_section(w);
  press_calculate(w);
  type_fields(w, {{"e", "200"}, {"pu", "1000"}, {"mu", "150"}});  // typed after the calculation
  const interaction::InteractionPoints points = worked_points();
  // Set inside the callback: without it, the checks there would be skipped unnoticed if no dialog
  // opened.
  bool opened = false;
  open_plot(w, [&](PlotDialog& d) {
    opened = true;
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.parentWidget(), &w);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("نمودار P-M"));
    EXPECT_EQ(d.fullscreen_button(), nullptr);
    EXPECT_EQ(d.toggle_lines_button()->text(), QString::fromUtf8("نمایش/پنهان کردن خطوط"));
    const plot::Axes& axes = d.canvas()->figure().axes.at(0);
    // At opening: the two curves and the ten point labels only.
    ASSERT_EQ(axes.all<plot::Line>().size(), 2u);
    EXPECT_EQ(axes.all<plot::Line>()[0]->x[1], points.rows[1].Mn);
    EXPECT_EQ(axes.all<plot::Line>()[1]->y[2], points.rows[2].Pr);
    EXPECT_EQ(axes.all<plot::Text>().size(), 10u);
    EXPECT_EQ(axes.legend_labels(), (std::vector<QString>{"Nominal (Pn-Mn)", "Design (Pr-Mr)"}));

    QTest::mouseClick(d.toggle_lines_button(), Qt::LeftButton);
    const plot::Axes& on = d.canvas()->figure().axes.at(0);
    EXPECT_TRUE(d.options().draw_lines);
    EXPECT_EQ(on.legend_labels(),
              (std::vector<QString>{"Nominal (Pn-Mn)", "Design (Pr-Mr)", "User e", "User Pu, Mu", "User Pu, Mu Line"}));
    // The load point is added as a cross followed by its line, which puts the cross second from
    // the end. Mu = 150 is its x and Pu = 1000 its y.
    const plot::Line* cross = on.all<plot::Line>().at(on.all<plot::Line>().size() - 2);
    EXPECT_EQ(cross->marker, plot::Marker::cross);
    EXPECT_EQ(cross->x, std::vector<double>{150.0});
    EXPECT_EQ(cross->y, std::vector<double>{1000.0});
    QApplication::processEvents();  // the redrawn plot shows once the events have run
    render(d, "pm_plot_dialog_fa");

    // Each check box removes its own texts.
    auto texts_of = [&] {
      QStringList all;
      for (const plot::Text* t : d.canvas()->figure().axes.at(0).all<plot::Text>()) all << t->text;
      return all;
    };
    const int with_all = texts_of().size();
    d.user_e_label_check()->setChecked(false);
    EXPECT_FALSE(texts_of().join('|').contains("User e ="));
    EXPECT_EQ(texts_of().size(), with_all - 1);
    d.line_e_labels_check()->setChecked(false);
    EXPECT_EQ(texts_of().filter(QRegularExpression("^e = ")).size(), 0);
    d.point_labels_check()->setChecked(false);
    // With the three groups off, the load point's label is left; none of these boxes governs it.
    EXPECT_EQ(texts_of(), QStringList{"Pu = 1000.00, Mu = 150.00"});
    // A second press takes the added lines away and leaves the two curves.
    QTest::mouseClick(d.toggle_lines_button(), Qt::LeftButton);
    EXPECT_EQ(d.canvas()->figure().axes.at(0).all<plot::Line>().size(), 2u);

    // Save Plot writes a PNG of the canvas as it is; a cancelled dialog writes nothing; a failed
    // write is reported in the dialog's language and the dialog stays open.
    QApplication::processEvents();
    const QString path = dir.filePath("diagram.png");
    // The answers are used up in order, one per press: a good path, an empty one for a cancelled
    // dialog and a folder that does not exist.
    dialogs.save_answers = {path, QString(), dir.filePath("missing/folder/diagram.png")};
    QTest::mouseClick(d.save_plot_button(), Qt::LeftButton);
    const QImage saved(path);
    EXPECT_FALSE(saved.isNull());
    if (!render_folder().isEmpty()) saved.save(render_folder() + "/pm_saved_plot.png");
    EXPECT_EQ(saved.size(), d.canvas()->size());
    EXPECT_EQ(dialogs.save_requests.back().title, "Save Plot");
    EXPECT_EQ(dialogs.save_requests.back().filter, "PNG Files (*.png)");
    EXPECT_EQ(dialogs.save_requests.back().directory, "");
    QTest::mouseClick(d.save_plot_button(), Qt::LeftButton);
    // Neither the successful save nor the cancelled one may raise a message, so the one found
    // after the third press is from the failed write.
    EXPECT_TRUE(dialogs.messages.empty());
    QTest::mouseClick(d.save_plot_button(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("خطا"));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QString::fromUtf8("خطا در ذخیره فایل: "))) << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_TRUE(opened);

  // A negative e draws no user e line; Pu given without Mu draws no load point.
  type_fields(w, {{"e", "-5"}, {"mu", ""}});
  open_plot(w, [&](PlotDialog& d) {
    QTest::mouseClick(d.toggle_lines_button(), Qt::LeftButton);
    EXPECT_EQ(d.canvas()->figure().axes.at(0).legend_labels(), (std::vector<QString>{"Nominal (Pn-Mn)", "Design (Pr-Mr)"}));
    // Two curves and five lines that do not depend on the user's e or load; the five have no
    // legend entry, so the legend still lists two names.
    EXPECT_EQ(d.canvas()->figure().axes.at(0).all<plot::Line>().size(), 2u + 5u);
  });
}

TEST_F(PMWindow, DetailsDialogListsTheRecordsAndExportsThem) {
  type_worked_section(w);
  press_calculate(w);
  w.language_combo()->setCurrentIndex(1);
  settle();
  const interaction::InteractionPoints points = worked_points();
  bool opened = false;
  ModalSeam::inspect() = [&](QDialog& d) {
    auto& details = dynamic_cast<CalculationDetailsDialog&>(d);
    // Set before the first ASSERT, which on failure leaves this lambda only, so a failed check is
    // not also reported as a dialog that never opened.
    opened = true;
    EXPECT_EQ(details.windowTitle(), "Calculation Details");
    QTableWidget* table = details.table();
    ASSERT_EQ(table->rowCount(), 5);
    // Pure compression has no neutral axis depth, so the columns from C to Cs read 0.00. The
    // record's Pn is in N and the table shows kN, hence the division by 1000.
    EXPECT_EQ(row_texts(table, 0), (QStringList{"A", "0.00", "0.00", "0.00", "0.00", fixed(points.records[0].Pn / 1000),
                                                "0.00", "Pure Compression"}));
    EXPECT_EQ(row_texts(table, 3).value(0), "D");
    EXPECT_EQ(row_texts(table, 3).value(1), fixed(points.records[3].C));
    EXPECT_EQ(row_texts(table, 3).value(3), "0.85");
    EXPECT_EQ(row_texts(table, 4).value(7), "");
    render(details, "pm_details_dialog_en");

    dialogs.save_answers = {dir.filePath("details.xlsx")};
    QTest::mouseClick(details.export_button(), Qt::LeftButton);
    EXPECT_EQ(dialogs.save_requests.back().title, "Save Excel File");
    EXPECT_EQ(dialogs.save_requests.back().filter, "Excel Files (*.xlsx)");
    const XlsxBook book = read_xlsx(dir.filePath("details.xlsx"));
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const auto& rows = book.sheets.at(0).rows;
    // One header and five points make six rows, and the cells carry the texts on screen, rounded
    // to two decimals, not the engine's doubles.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(cell_texts(rows[0]),
              (QStringList{"Point", "C (mm)", "a (mm)", "β", "Cs (kN)", "Pn (kN)", "Mn (kN.m)", "Notes"}));
    EXPECT_EQ(cell_texts(rows[1]), row_texts(table, 0));
    EXPECT_EQ(cell_texts(rows[5]).value(0), "E");
    EXPECT_TRUE(dialogs.messages.empty());

    // A failed write is reported in the dialog's language; nothing is shown on success.
    dialogs.save_answers = {dir.filePath("no/such/folder/details.xlsx")};
    QTest::mouseClick(details.export_button(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Could not save file: "));
  };
  QTest::mouseClick(w.view_button("details_button"), Qt::LeftButton);
  EXPECT_TRUE(opened);
}

// The section is drawn as typed at the press, from the rows of three numbers > 0 alone.
TEST_F(PMWindow, SectionDialogDrawsTheValidRowsAsTyped) {
  // fc and fy stay blank: drawing needs the dimensions, the cover and one valid row, while
  // Calculate stays off without the materials.
  type_fields(w, {{"b", "400"}, {"h", "500"}, {"cover", "40"}});
  type_layer(w, 0, "4", "20", "60");
  type_layer(w, 1, "2", "", "");  // partly filled: passed over
  type_layer(w, 2, "2", "16", "440");
  ASSERT_TRUE(w.section_button()->isEnabled());
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  bool opened = false;
  ModalSeam::inspect() = [&](QDialog& d) {
    auto& section = dynamic_cast<SectionDialog&>(d);
    opened = true;
    EXPECT_EQ(section.windowTitle(), QString::fromUtf8("نمای مقطع"));
    EXPECT_EQ(section.section().b, 400);
    EXPECT_EQ(section.section().h, 500);
    ASSERT_EQ(section.section().layers.size(), 2u);
    const plot::Axes& axes = section.canvas()->figure().axes.at(0);
    // Four bars in the first row and two in the third; the latter are circles 4 and 5, and their
    // centres stand the cover in from each side: 40 and 400 - 40 = 360.
    EXPECT_EQ(axes.all<plot::Circle>().size(), 6u);
    // The two bars stand on the outer slots of the four.
    EXPECT_EQ(axes.all<plot::Circle>()[4]->cx, 40.0);
    EXPECT_EQ(axes.all<plot::Circle>()[5]->cx, 360.0);
    EXPECT_EQ(axes.title, QString::fromUtf8("نمای مقطع ستون"));
    render(section, "pm_section_dialog_fa");
  };
  QTest::mouseClick(w.section_button(), Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(dialogs.messages.empty());

  // The two refusals are Persian in both languages, titled in the window's language.
  w.language_combo()->setCurrentIndex(1);
  settle();
  opened = false;
  type_field(w, "cover", "4o");
  // show_section is called directly because input this bad turns the button off. Its own checks
  // must still refuse: first on the cover, which ends in a letter, then, with the cover restored,
  // on the lack of a valid layer.
  w.show_section();
  type_field(w, "cover", "40");
  for (int r = 0; r < 3; ++r) type_layer(w, r, "", "", "");
  w.show_section();
  EXPECT_FALSE(opened);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("ورودی\u200cهای مقطع نامعتبر هستند!"));
  EXPECT_EQ(dialogs.messages[1].text, QString::fromUtf8("حداقل یک لایه آرماتور معتبر وارد کنید!"));
}
