/*
 * Opens the information tables from the main window and edits or deletes in them with real mouse
 * and key events, then follows the change into the records, the plan, the input fields and the
 * recorded 3D scenes. TableDriver builds the shared starting model and counts refreshes by the
 * scenes the 3D view received. Records are renumbered after a deletion, so the tests tell a row's
 * record by its position as well as by its label.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QScreen>
#include <QTableView>

#include "modeller/model_fixture.h"
#include "modeller/selection_dialog_gui.h"
#include "modeller/table_dialogs_gui.h"
#include "modeller/window_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;
using corvalen::testing::RecordingDialogs;

namespace {

// The default grid with automatic columns and beams, shown.
struct TableDriver {
  // Declared before the window so that it is constructed first and destroyed last; messages raised
  // while the window is built or torn down still find it alive.
  RecordingDialogs dialogs;
  Modeller m;

  TableDriver() {
    m.check("auto_columns")->setChecked(true);
    m.check("auto_beams")->setChecked(true);
    // A constructor cannot use ASSERT_TRUE, which returns a value-less result from the function,
    // so a failure here is recorded and the test goes on.
    EXPECT_TRUE(m.show_on_screen());
    m.press("update_visualization");
  }

  // A running total, not a change since the last call: tests store it before an action and expect
  // before + 1 for one refresh, or the same number for none.
  std::size_t refreshes() const { return m.view3d->scenes.size(); }
  ModelRecords& records() { return m.window.model().records(); }

  static QString cell(TableDialog* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
  }
  // Double-clicks the cell, types the text into its editor and presses Enter; false when the cell
  // opened no editor.
  static bool edit(TableDialog* table, int row, int column, const QString& text) {
    QTableView* view = table->table();
    const QModelIndex index = view->model()->index(row, column);
    // The cell must be scrolled into the viewport first, because visualRect gives viewport
    // coordinates and the clicks below are sent to that point.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    // An editor from an earlier edit may still be a child of the viewport while it waits for
    // deletion, so the visible one is taken.
    for (QLineEdit* open : view->viewport()->findChildren<QLineEdit*>())
      if (open->isVisible()) editor = open;
    if (!editor) return false;
    corvalen::testing::retype(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    return true;
  }
  // Gives null when the cell holds no widget or one that is not a push button, which lets callers
  // use the result as a check that the button exists.
  static QPushButton* delete_button(TableDialog* table, int row, int column) {
    return qobject_cast<QPushButton*>(table->table()->indexWidget(table->model()->index(row, column)));
  }
  QStringList messages() const { return message_lines(dialogs); }
};

}  // namespace

TEST(InformationTables, AreCreatedOnceAndKeptWhenClosed) {
  TableDriver d;
  EXPECT_FALSE(d.m.window.beam_table_dialog()) << "absent until first opened";
  d.m.press("show_beam_table");
  BeamTableDialog* beams = d.m.window.beam_table_dialog();
  ASSERT_TRUE(beams);
  EXPECT_EQ(beams->windowTitle(), "Beam Information Table");
  EXPECT_EQ(beams->size(), QSize(500, 300));
  EXPECT_TRUE(beams->isVisible());
  EXPECT_FALSE(beams->isModal());
  EXPECT_EQ(beams->model()->rowCount(), 17);
  // Closing hides the dialog without destroying it, so this pointer stays usable and can be
  // compared with the one the window returns after the second press.
  beams->close();
  EXPECT_TRUE(beams->isHidden());
  d.m.press("show_beam_table");
  EXPECT_EQ(d.m.window.beam_table_dialog(), beams) << "the same table, shown again";
  EXPECT_TRUE(beams->isVisible());

  // The dialogs are fetched through functions because they are looked up after their button is
  // pressed; reading the pointers while this array is built would be too early.
  const std::pair<const char*, std::function<TableDialog*()>> tables[] = {
      {"show_column_table", [&] { return d.m.window.column_table_dialog(); }},
      {"show_capital_table", [&] { return d.m.window.capital_table_dialog(); }},
      {"show_slab_table", [&] { return d.m.window.slab_table_dialog(); }},
  };
  const QStringList titles{"Column Information Table", "Capital Information Table", "Slab Information Table"};
  const QList<QSize> sizes{{500, 300}, {600, 300}, {500, 300}};
  for (int k = 0; k < 3; ++k) {
    d.m.press(tables[k].first);
    TableDialog* table = tables[k].second();
    ASSERT_TRUE(table) << tables[k].first;
    EXPECT_EQ(table->windowTitle(), titles[k]);
    EXPECT_EQ(table->size(), sizes[k]);
  }
  EXPECT_EQ(d.m.window.slab_table_dialog()->model()->rowCount(), 6);
  // The six slabs are 5 m x 4 m in three spans along X and two along Y, so the last row starts at
  // x = 2 × 5 = 10 and y = 1 × 4 = 4.
  EXPECT_EQ(TableDriver::cell(d.m.window.slab_table_dialog(), 5, 4), "(10.00, 4.00)");
  EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(InformationTables, ABeamEditRefreshesTheModel) {
  TableDriver d;
  d.m.press("show_beam_table");
  BeamTableDialog* beams = d.m.window.beam_table_dialog();
  std::size_t before = d.refreshes();
  ASSERT_TRUE(TableDriver::edit(beams, 3, BeamTableModel::width, "0.30"));
  const BeamRecord& b4 = d.records().beams[3];
  // The old beam covers y from 3.8 to 4.2. With a width of 0.30 its start becomes 4.0 - 0.30 / 2 =
  // 3.85.
  EXPECT_EQ(b4.y_start, 3.85) << "the beam stays centred on Y line 2";
  EXPECT_DOUBLE_EQ(b4.len_y, 0.30);
  EXPECT_EQ(d.refreshes(), before + 1);
  EXPECT_EQ(TableDriver::cell(beams, 3, BeamTableModel::width), "0.30");
  EXPECT_EQ(d.m.field("beams")->text().split(";").value(3), "0.0,3.85,5.0,0.3,0.3,0.6") << "the Beams field rewritten";
  // The plan draws 50 units per metre, so the centre line y = 4 lies at 200. The tolerance of 1
  // leaves room for the outline's pen, which boundingRect includes.
  EXPECT_NEAR(d.m.plan().beam_items[3]->boundingRect().center().y(), 200, 1) << "the plan redrawn";

  before = d.refreshes();
  ASSERT_TRUE(TableDriver::edit(beams, 4, BeamTableModel::height, "abc"));
  EXPECT_EQ(d.messages(), QStringList{"Invalid Input: Please enter a valid number."});
  EXPECT_EQ(TableDriver::cell(beams, 4, BeamTableModel::height), "0.60") << "the old value again";
  EXPECT_EQ(d.records().beams[4].h, 0.6);
  EXPECT_EQ(d.refreshes(), before) << "nothing changes";

  // The typed text does not matter here: edit returns false because the double-click opens no
  // editor in these columns.
  for (int column : {BeamTableModel::label, BeamTableModel::length, BeamTableModel::type})
    EXPECT_FALSE(TableDriver::edit(beams, 0, column, "9")) << "column " << column << " is read-only";

  // A beam drawn elsewhere appears at once.
  d.m.window.add_drawn_beam({0, {}, 1, 1, 2, 0.4, 0.4, 0.6});
  // The table is still open and was not reopened, so the 17 grid beams plus the drawn one must
  // show through the refresh alone.
  EXPECT_EQ(beams->model()->rowCount(), 18);
  EXPECT_EQ(TableDriver::cell(beams, 17, BeamTableModel::label), "B18");
}

TEST(InformationTables, DeleteButtonsDeleteTheirRowsRecord) {
  TableDriver d;
  d.m.press("show_column_table");
  ColumnTableDialog* columns = d.m.window.column_table_dialog();
  ASSERT_EQ(columns->model()->rowCount(), 12);
  EXPECT_EQ(TableDriver::cell(columns, 3, ColumnTableModel::label), "C4-B");
  EXPECT_EQ(TableDriver::cell(columns, 3, ColumnTableModel::position), "(5.00, 0.00)");
  // A QPointer turns null when its button is destroyed, which is how the end of the test can tell
  // that the old button is gone without touching freed memory.
  QPointer<QPushButton> button = TableDriver::delete_button(columns, 2, ColumnTableModel::remove);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), "Delete");

  const std::size_t before = d.refreshes();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(d.refreshes(), before + 1);
  ASSERT_EQ(d.records().columns.size(), 11u);
  EXPECT_EQ(columns->model()->rowCount(), 11);
  // Removing row 2 moves the later columns up by one and renumbers them, so the label changes
  // while the position (5.00, 0.00) identifies the column that was C4-B.
  EXPECT_EQ(TableDriver::cell(columns, 2, ColumnTableModel::label), "C3-B") << "the former C4-B";
  EXPECT_EQ(TableDriver::cell(columns, 2, ColumnTableModel::position), "(5.00, 0.00)");
  EXPECT_TRUE(columns->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), columns) << "the table stays in front";
  // The pressed button went with its row once its click was over; every row has a new one.
  QApplication::processEvents();
  // Deferred deletions are not carried out by processEvents, so they are sent explicitly before
  // the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(button);
  for (int row = 0; row < 11; ++row) EXPECT_TRUE(TableDriver::delete_button(columns, row, ColumnTableModel::remove)) << row;

  // A column edit refreshes and shows two decimals again.
  ASSERT_TRUE(TableDriver::edit(columns, 0, ColumnTableModel::width, "0.5"));
  EXPECT_EQ(d.records().columns[0].w, 0.5);
  EXPECT_EQ(TableDriver::cell(columns, 0, ColumnTableModel::width), "0.50");
  EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(InformationTables, TheCapitalTableKeepsWhatWasTypedUntilRewritten) {
  TableDriver d;
  d.m.window.add_capital(capital_at(5, 4));
  d.m.window.add_capital(capital_at(10, 4));
  d.dialogs.messages.clear();  // the panels' drop-panel warnings
  d.m.press("show_capital_table");
  CapitalTableDialog* capitals = d.m.window.capital_table_dialog();
  ASSERT_EQ(capitals->model()->rowCount(), 2);
  const std::size_t before = d.refreshes();
  // The capital table differs from the beam and column tables here: an accepted edit leaves the
  // typed text in the cell, and the two-decimal form comes back with the next rewrite.
  ASSERT_TRUE(TableDriver::edit(capitals, 0, CapitalTableModel::left, "0.7"));
  EXPECT_EQ(d.records().capitals[0].left, 0.7);
  EXPECT_EQ(d.refreshes(), before + 1);
  EXPECT_EQ(TableDriver::cell(capitals, 0, CapitalTableModel::left), "0.7") << "as typed";
  d.m.press("show_capital_table");
  EXPECT_EQ(TableDriver::cell(capitals, 0, CapitalTableModel::left), "0.70") << "rewritten";

  QTest::mouseClick(TableDriver::delete_button(capitals, 0, CapitalTableModel::remove), Qt::LeftButton);
  ASSERT_EQ(d.records().capitals.size(), 1u);
  // The capital at x = 10 was the second one; it takes over the label CP1, so its x value shows
  // that the right record survived.
  EXPECT_EQ(d.records().capitals[0].label, "CP1");
  EXPECT_EQ(d.records().capitals[0].x, 10);
  EXPECT_EQ(capitals->model()->rowCount(), 1);
  EXPECT_EQ(d.m.plan().capital_items.size(), 1);
}

TEST(InformationTables, TheAreasTable) {
  TableDriver d;
  // Opening the table has to compute the areas itself, which this empty start makes visible.
  ASSERT_TRUE(d.m.window.model().areas().empty());
  d.m.press("show_areas_table");
  AreasTableDialog* areas = d.m.window.areas_table_dialog();
  ASSERT_TRUE(areas);
  EXPECT_EQ(areas->windowTitle(), "Shear-Punch Information Table");
  const QSize screen = d.m.window.screen()->availableGeometry().size();
  EXPECT_EQ(areas->size(), QSize(1400, 300).boundedTo(screen)) << "kept to the screen";
  ASSERT_EQ(areas->model()->rowCount(), 12) << "the areas computed for the table";
  EXPECT_EQ(TableDriver::cell(areas, 4, 0), "C5-B");
  // The column is 300 x 400 mm and the section adds 150 mm to both sides, giving 450 x 550. The
  // load beside it is 9.2 × (20 - 0.45 × 0.55) = 181.72 kN, the load on the tributary area outside
  // the section.
  EXPECT_EQ(TableDriver::cell(areas, 4, 11), "450.0 x 550.0");
  EXPECT_EQ(TableDriver::cell(areas, 4, 14), "181.72");
  EXPECT_EQ(TableDriver::cell(areas, 4, 17), "N/A x N/A");
  EXPECT_FALSE(TableDriver::edit(areas, 4, 14, "1")) << "read-only";

  // Once opened, every refresh recomputes the areas, also after the table was closed.
  areas->close();
  d.m.type("wd", "10");
  d.m.press("update_visualization");
  EXPECT_EQ(TableDriver::cell(areas, 4, 10), "15.2") << "Wu = 1.2 × 10 + 1.6 × 2";
  EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(InformationTables, ASelectionStaysOnItsColumnWhenAnotherIsDeleted) {
  TableDriver d;
  {
    // Answers the selection dialog of both presses below with C5-B alone. The inner scope ends the
    // answering before the deletion, which should ask nothing of it.
    ModalAnswer modal([](QDialog& dialog) {
      auto& selection = dynamic_cast<SelectionDialog&>(dialog);
      selection.set_all_checkboxes(false);
      for (QCheckBox* box : selection.checkboxes()) box->setChecked(box->text() == "C5-B");
      return int(QDialog::Accepted);
    });
    d.m.press("show_trib_areas");
    d.m.press("show_control_areas");
  }
  ASSERT_EQ(d.m.plan().trib_items.size(), 1);
  d.m.press("show_column_table");
  QTest::mouseClick(TableDriver::delete_button(d.m.window.column_table_dialog(), 2, ColumnTableModel::remove),
                    Qt::LeftButton);
  // The selection has to follow the column itself and not its row or label: deleting row 2 turns
  // C5-B into C4-B, while a selection kept by label would now point at another column or at none.
  const Overlays& o = d.m.window.model().view().overlays;
  EXPECT_EQ(d.m.labels_of(o.selected_trib_grids), QStringList{"C4-B"}) << "the column at B2, relabelled";
  EXPECT_EQ(d.m.labels_of(o.selected_control_grids), QStringList{"C4-B"});
  ASSERT_EQ(d.m.plan().trib_items.size(), 1);
  // B2 lies at (5, 4) m, which is (250, 200) at 50 plan units per metre.
  EXPECT_EQ(d.m.plan().trib_items[0]->boundingRect().center(), QPointF(250, 200)) << "still B2's tributary area";
  ASSERT_EQ(d.m.plan().control_items.size(), 1);
  EXPECT_EQ(d.m.plan().control_items[0]->boundingRect().center(), QPointF(250, 200));
}
