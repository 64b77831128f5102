/*
 * Drives the real window with mouse, wheel and key events and checks what the plan view does to
 * the model, the drawing and the dialogs. PlanDriver turns scene points into pixels and sends the
 * events; the tests then read the records, the input fields and the view's own items. A drawing
 * mode has to be on before a click or drag adds anything, while highlighting, right-click deletion
 * and zooming work without one. Counting refreshes around an action shows whether the window was
 * redrawn, and how often.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QWheelEvent>
#include <cmath>

#include "modeller/dimension_dialogs_gui.h"
#include "modeller/model_fixture.h"
#include "modeller/window_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;
using corvalen::testing::RecordingDialogs;

namespace {

// The window on screen with its plan view at one pixel per scene unit around a scene point, so
// that a scene point and the pixel under it name each other exactly.
struct PlanDriver {
  // Declared before the window, so it is constructed first and destroyed last and can record
  // messages for the window's whole life.
  RecordingDialogs dialogs;
  Modeller m;

  PlanDriver() {
    // A fatal assertion cannot be used in a constructor, so a window that fails to show is
    // reported and the test goes on.
    EXPECT_TRUE(m.show_on_screen());
  }

  InteractiveGraphicsView& plan() { return m.plan(); }
  // Turns a drawing mode on; its dialog is put aside, so the cursor moves over the plan, not it.
  void draw(const char* button) {
    // The button is a toggle: calling draw again for the mode that is on ends it.
    m.press(button);
    for (QDialog* dialog : std::initializer_list<QDialog*>{m.window.beam_dims_dialog(), m.window.column_dims_dialog(),
                                                            m.window.capital_dims_dialog()})
      dialog->move(4000, 0);
  }
  QWidget* viewport() { return plan().viewport(); }
  // Each refresh hands the 3D view one more scene, so the difference between two calls is the
  // number of refreshes between them.
  std::size_t refreshes() const { return m.view3d->scenes.size(); }

  // Every call resets zoom and scrolling, so a pixel from an earlier call no longer names the same
  // scene point. Scene points must have whole coordinates, because a pixel cannot name a fraction
  // of a unit at this scale.
  QPoint pixel(QPointF scene_point) {
    plan().setTransform(QTransform());
    plan().centerOn(scene_point);
    const QPoint at = plan().mapFromScene(scene_point);
    EXPECT_EQ(plan().mapToScene(at), scene_point) << "the pixel names the scene point exactly";
    return at;
  }
  void click(QPointF scene_point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(viewport(), button, {}, pixel(scene_point));
  }
  // A move puts the cursor there and the platform reports it. The pixel under a scene point is the
  // view's centre each time, so the cursor passes through a corner first.
  void hover(QPointF scene_point) {
    // The pixel is found before the cursor moves, since finding it scrolls the view.
    const QPoint at = pixel(scene_point);
    QTest::mouseMove(viewport(), QPoint(1, 1));
    QTest::mouseMove(viewport(), at);
  }
  // A move with the left button held, sent to the viewport as QTest sends its presses.
  void drag_to(QPoint at) {
    // A move event has no button of its own, so the first button argument is NoButton and the held
    // left button goes into the state that follows it.
    QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the view has handled the event, so the event can live on the stack
    // and the result can be checked at once.
    QApplication::sendEvent(viewport(), &move);
  }
  void wheel(QPoint at, int delta) {
    // Only the angle delta is filled in, and 120 is one notch of an ordinary wheel. A positive
    // delta zooms in.
    QWheelEvent event(at, viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &event);
  }

  template <class Widget>
  Widget* in_dialog(QDialog* dialog, const char* name) {
    // The result is null when the dialog has no child of this type and name.
    return dialog->findChild<Widget*>(QLatin1String(name));
  }
  // Index 0 is center, 1 left and 2 right.
  void beam_alignment(int index) {
    in_dialog<QComboBox>(m.window.beam_dims_dialog(), "alignment")->setCurrentIndex(index);
  }
  QStringList messages() const { return message_lines(dialogs); }
};

void expect_beam(const BeamRecord& beam, double x_start, double y_start, double len_x, double len_y) {
  EXPECT_NEAR(beam.x_start, x_start, 1e-12);
  EXPECT_NEAR(beam.y_start, y_start, 1e-12);
  EXPECT_NEAR(beam.len_x, len_x, 1e-12);
  EXPECT_NEAR(beam.len_y, len_y, 1e-12);
}

}  // namespace

// The mode is kept both in the window and in the plan view, and the button text, dialog and cursor
// follow it. The test checks these together after a switch, a stop by button and a stop by Esc.
TEST(PlanView, DrawingModesAreExclusiveAndShowTheirDialogs) {
  PlanDriver d;
  SlabVisualizer& w = d.m.window;
  for (auto* dialog : std::initializer_list<QDialog*>{w.beam_dims_dialog(), w.column_dims_dialog(), w.capital_dims_dialog()})
    EXPECT_TRUE(dialog->isHidden()) << "created hidden";

  d.m.press("draw_beam");
  EXPECT_TRUE(w.drawing_beam_2d);
  EXPECT_TRUE(d.plan().drawing_beam);
  EXPECT_EQ(d.m.button("draw_beam")->text(), "Stop Drawing Beam (2D)");
  EXPECT_TRUE(w.beam_dims_dialog()->isVisible());
  EXPECT_EQ(d.viewport()->cursor().shape(), Qt::CrossCursor);

  // Pressed while beam drawing is still on: the new mode must end the old one fully, with its
  // flags, button text and dialog.
  d.m.press("draw_column");
  EXPECT_FALSE(w.drawing_beam_2d);
  EXPECT_TRUE(w.drawing_column_2d);
  EXPECT_TRUE(d.plan().drawing_column && !d.plan().drawing_beam);
  EXPECT_EQ(d.m.button("draw_beam")->text(), "Draw Beam with Mouse (2D)");
  EXPECT_EQ(d.m.button("draw_column")->text(), "Stop Drawing Column (2D)");
  EXPECT_TRUE(w.beam_dims_dialog()->isHidden());
  EXPECT_TRUE(w.column_dims_dialog()->isVisible());

  d.m.press("draw_capital");
  EXPECT_EQ(d.m.button("draw_capital")->text(), "Stop Drawing Capital (2D)");
  EXPECT_EQ(d.m.button("draw_column")->text(), "Draw Column with Mouse (2D)");
  EXPECT_TRUE(w.capital_dims_dialog()->isVisible() && w.column_dims_dialog()->isHidden());
  // A second press of the same button leaves no mode on, so the cursor goes back to the arrow.
  d.m.press("draw_capital");
  EXPECT_FALSE(w.drawing_capital_2d || d.plan().drawing_capital);
  EXPECT_EQ(d.m.button("draw_capital")->text(), "Draw Capital with Mouse (2D)");
  EXPECT_TRUE(w.capital_dims_dialog()->isHidden());
  EXPECT_EQ(d.viewport()->cursor().shape(), Qt::ArrowCursor);

  // Esc in the plan view ends the mode as its button would.
  d.m.press("draw_beam");
  d.plan().setFocus();
  QTest::keyClick(&d.plan(), Qt::Key_Escape);
  EXPECT_FALSE(w.drawing_beam_2d);
  EXPECT_EQ(d.m.button("draw_beam")->text(), "Draw Beam with Mouse (2D)");
  EXPECT_TRUE(w.beam_dims_dialog()->isHidden());
  EXPECT_EQ(d.viewport()->cursor().shape(), Qt::ArrowCursor);
  // Changing modes is silent; none of the steps above may raise a message.
  EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST(PlanView, TheDimensionDialogs) {
  PlanDriver d;
  struct Spin {
    QDialog* dialog;
    const char* name;
    double low, high, value;
  };
  SlabVisualizer& w = d.m.window;
  // Each row holds the range and the starting value of one spin box, found by its object name.
  // Those names are therefore part of what the dialogs must keep.
  const Spin spins[] = {
      {w.beam_dims_dialog(), "b", 0.0, 1.5, 0.4},  // 0.001 held to two decimals
      {w.beam_dims_dialog(), "h", 0.1, 1.0, 0.6},
      {w.column_dims_dialog(), "w", 0.1, 1.0, 0.3},
      {w.column_dims_dialog(), "d", 0.1, 1.0, 0.4},
      {w.column_dims_dialog(), "h", 0.1, 10.0, 3.0},
      {w.capital_dims_dialog(), "left", 0.0, 10.0, 0.5},
      {w.capital_dims_dialog(), "right", 0.0, 10.0, 0.5},
      {w.capital_dims_dialog(), "top", 0.0, 10.0, 0.5},
      {w.capital_dims_dialog(), "bottom", 0.0, 10.0, 0.5},
      {w.capital_dims_dialog(), "h", 0.0, 1.0, 0.3},
  };
  for (const Spin& s : spins) {
    SCOPED_TRACE(s.dialog->windowTitle().toStdString() + " " + s.name);
    auto* spin = d.in_dialog<QDoubleSpinBox>(s.dialog, s.name);
    ASSERT_TRUE(spin);
    // Two decimals also round the limits and any value set, so a box cannot hold a step finer than
    // 0.01.
    EXPECT_EQ(spin->decimals(), 2);
    EXPECT_EQ(spin->singleStep(), 0.1);
    EXPECT_DOUBLE_EQ(spin->minimum(), s.low);
    EXPECT_DOUBLE_EQ(spin->maximum(), s.high);
    EXPECT_DOUBLE_EQ(spin->value(), s.value);
  }
  EXPECT_EQ(w.beam_dims_dialog()->windowTitle(), "Beam Dimensions");
  EXPECT_EQ(w.column_dims_dialog()->windowTitle(), "Column Dimensions");
  EXPECT_EQ(w.capital_dims_dialog()->windowTitle(), "Capital Dimensions");
  QStringList labels;
  // The labels are compared as a list, so a change of their order in the dialog fails as well as a
  // change of wording.
  for (QLabel* label : w.column_dims_dialog()->findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels, (QStringList{"Column Width (w):", "Column Depth (d)(m):", "Column Height (h)(m):", "Alignment:",
                                 "Position relative to Slab:"}));
  auto* alignment = d.in_dialog<QComboBox>(w.column_dims_dialog(), "alignment");
  EXPECT_EQ(alignment->itemText(4), "West");
  EXPECT_EQ(d.in_dialog<QComboBox>(w.beam_dims_dialog(), "alignment")->itemText(2), "Right");
  EXPECT_EQ(d.in_dialog<QComboBox>(w.column_dims_dialog(), "slab_position")->itemText(1), "Above");

  // A width of 0.00 can be set, and it is what the next beam gets.
  d.in_dialog<QDoubleSpinBox>(w.beam_dims_dialog(), "b")->setValue(0.001);
  // Setting 0.001 is rounded to 0.00, which the box accepts because its minimum is rounded in the
  // same way.
  EXPECT_EQ(w.beam_dims_dialog()->dims().b, 0.0);
}

TEST(PlanView, AClickBesideALineAddsABeamOverOneBay) {
  PlanDriver d;
  d.draw("draw_beam");
  // Counted after the mode is on, so that only refreshes caused by the clicks are measured.
  const std::size_t before = d.refreshes();
  d.click({260, 260});  // 10 units beside X line B, at y = 5.2 m
  ASSERT_EQ(d.m.window.model().records().beams.size(), 1u);
  const BeamRecord& beam = d.m.window.model().records().beams[0];
  // The click is at y = 5.2 m, between the lines at 4 and 8 m, so the beam fills that bay. Across
  // X line B it is centred: 5 - 0.4 / 2 = 4.8.
  expect_beam(beam, 4.8, 4, 0.4, 4);
  EXPECT_EQ(beam.label, "B1");
  EXPECT_EQ(beam.h, 0.6);
  EXPECT_EQ(d.refreshes(), before + 1) << "refreshed once";
  // The input field is rewritten from the records as start x, start y, length x, length y, b and
  // h, so a drawn beam is there like a typed one.
  EXPECT_EQ(d.m.field("beams")->text(), "4.8,4.0,0.4,4.0,0.4,0.6");
  EXPECT_EQ(d.plan().beam_items.size(), 1);

  // As near a Y line as an X line: along X, its right edge on the line.
  d.beam_alignment(2);
  // The point is 10 units from both lines, and the tie goes to the beam along X. At x = 5.2 m it
  // fills the bay from 5 to 10 m.
  d.click({260, 210});
  ASSERT_EQ(d.m.window.model().records().beams.size(), 2u);
  expect_beam(d.m.window.model().records().beams[1], 5, 4, 5, 0.4);

  // Below the last Y line no beam can start.
  d.click({260, 425});
  EXPECT_EQ(d.messages(), QStringList{"Snap Error: Cannot start a beam on the last Y grid line."});
  EXPECT_EQ(d.dialogs.messages[0].kind, corvalen::MessageKind::warning);
  EXPECT_EQ(d.m.window.model().records().beams.size(), 2u);
  // Two beams, two refreshes: the refused click must neither add a record nor redraw.
  EXPECT_EQ(d.refreshes(), before + 2);
}

TEST(PlanView, ADragAddsAFreeBeamOfTheDialogsWidth) {
  struct Case {
    int alignment;
    double y_start;
  };
  for (const Case c : {Case{0, 2.3}, Case{1, 2.2}, Case{2, 2.4}}) {
    SCOPED_TRACE(c.alignment);
    // A new window for each alignment, so the beam is always the first record and no earlier mode
    // is left on.
    PlanDriver d;
    d.draw("draw_beam");
    d.beam_alignment(c.alignment);
    const std::size_t before = d.refreshes();
    // Found once for the whole drag. Another call to pixel() would scroll the view between press
    // and release, so later positions are offsets from this one.
    const QPoint start = d.pixel({100, 120});
    QTest::mousePress(d.viewport(), Qt::LeftButton, {}, start);
    // Fatal, because the lines below use the rubber band through this pointer.
    ASSERT_TRUE(d.plan().current_rect) << "a rubber band away from the lines";
    EXPECT_EQ(d.plan().current_rect->pen().style(), Qt::DashLine);
    EXPECT_EQ(d.plan().current_rect->pen().color(), QColor(Qt::green));
    d.drag_to(start + QPoint(100, 5));
    // One pixel is one scene unit here, so moving by (100, 5) makes the band exactly 100 by 5.
    EXPECT_EQ(d.plan().current_rect->rect(), QRectF(100, 120, 100, 5)) << "it follows the cursor";
    const QPoint end = start + QPoint(200, 10);  // scene (300, 130)
    d.drag_to(end);
    QTest::mouseRelease(d.viewport(), Qt::LeftButton, {}, end);
    ASSERT_EQ(d.m.window.model().records().beams.size(), 1u);
    // The strip from y = 120 to 130 is 2.4 to 2.6 m. Its own width of 0.2 m is not used; the beam
    // keeps the 0.4 m from the dialog.
    expect_beam(d.m.window.model().records().beams[0], 2, c.y_start, 4, 0.4);
    // The band belongs to the drag only and must be gone once the beam is added.
    EXPECT_FALSE(d.plan().current_rect);
    EXPECT_EQ(d.refreshes(), before + 1);
  }
  PlanDriver d;
  d.draw("draw_beam");
  // The nearest line is 80 units away, so the press starts a drag, and the release at the same
  // point leaves it with no size.
  d.click({100, 120});
  EXPECT_TRUE(d.m.window.model().records().beams.empty()) << "a click that spans nothing adds nothing";
}

TEST(PlanView, ColumnsAndCapitalsSnapToIntersections) {
  PlanDriver d;
  d.draw("draw_column");
  auto* column_dialog = d.m.window.column_dims_dialog();
  d.in_dialog<QComboBox>(column_dialog, "alignment")->setCurrentText("North");
  d.in_dialog<QComboBox>(column_dialog, "slab_position")->setCurrentText("Above");
  // The click is 5 units off in both directions, well inside the limit of 20.
  d.click({255, 195});  // at B2
  ASSERT_EQ(d.m.window.model().records().columns.size(), 1u);
  const ColumnRecord& column = d.m.window.model().records().columns[0];
  EXPECT_EQ(column.x, 5);
  // North moves the column up by half its depth, 4 - 0.4 / 2 = 3.8. The subtraction may round, so
  // y is compared with a small allowance, while x is the line's own value.
  EXPECT_DOUBLE_EQ(column.y, 3.8);
  EXPECT_EQ(column.label, "C1-A");
  EXPECT_EQ(column.alignment, Alignment::north);
  // y = 100 is midway between the lines at 0 and 200, so only X line B is near and there is no
  // intersection to snap to.
  d.click({255, 100});
  EXPECT_EQ(d.m.window.model().records().columns.size(), 1u) << "away from the intersections nothing happens";

  // Column drawing is still on here, so this switches modes before the capital is placed.
  d.draw("draw_capital");
  d.click({505, 5});  // at C1
  ASSERT_EQ(d.m.window.model().records().capitals.size(), 1u);
  const CapitalRecord& capital = d.m.window.model().records().capitals[0];
  EXPECT_EQ(capital.x, 10);
  EXPECT_EQ(capital.y, 0);
  EXPECT_EQ(capital.label, "CP1");
  EXPECT_EQ(capital.left, 0.5);
  EXPECT_EQ(capital.h, 0.3);
  EXPECT_EQ(d.plan().capital_items.size(), 1);
}

TEST(PlanView, HoveringHighlightsTheNearestLine) {
  PlanDriver d;
  d.hover({255, 100});  // no mode on: near X line B only
  ASSERT_EQ(d.plan().highlight_lines.size(), 1);
  auto* line = dynamic_cast<QGraphicsLineItem*>(d.plan().highlight_lines[0]);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->line(), QLineF(250, 0, 250, 400));
  EXPECT_EQ(line->pen().color(), QColor(Qt::yellow));
  EXPECT_EQ(line->pen().widthF(), 3);

  d.hover({100, 395});  // nearer Y line 3
  ASSERT_EQ(d.plan().highlight_lines.size(), 1) << "the last highlight is gone";
  EXPECT_EQ(dynamic_cast<QGraphicsLineItem*>(d.plan().highlight_lines[0])->line(), QLineF(0, 400, 750, 400));
  d.hover({125, 100});
  EXPECT_TRUE(d.plan().highlight_lines.isEmpty()) << "far from every line";

  d.draw("draw_column");
  d.hover({255, 190});
  ASSERT_EQ(d.plan().highlight_lines.size(), 2) << "the line and a dot on the intersection";
  auto* dot = dynamic_cast<QGraphicsEllipseItem*>(d.plan().highlight_lines[1]);
  ASSERT_TRUE(dot);
  // The dot is 10 across and centred on B2 at (250, 200), not on the cursor.
  EXPECT_EQ(dot->rect(), QRectF(245, 195, 10, 10));
  // The same button again, so this ends the mode.
  d.draw("draw_column");
  EXPECT_TRUE(d.plan().highlight_lines.isEmpty()) << "ending the mode removes the highlight";
}

TEST(PlanView, RightClickDeletesTheRecordOfTheShapeOnTop) {
  PlanDriver d;
  // The records are changed directly, which draws nothing; the shapes exist only after
  // update_visualization is pressed below.
  ModelRecords& records = d.m.window.model().records();
  // A short beam and, drawn over it, a long one whose box holds the short one's centre.
  records.add_beam({0, {}, 1, 3.8, 1, 0.4, 0.4, 0.6});
  records.add_beam({0, {}, 0, 3.8, 5, 0.4, 0.4, 0.6});
  // A column under the slab and, drawn over it, one on top of it at the same point.
  records.add_column(column_at(10, 4, SlabPosition::below));
  records.add_column(column_at(10, 4, SlabPosition::above));
  // Labels delete nothing, so a column label lying over the shapes could take the click meant for
  // a column.
  d.m.check("show_column_labels")->setChecked(false);
  d.m.press("update_visualization");
  // Ids are kept because they still name the same record after a deletion, when indexes and labels
  // may have moved up.
  const RecordId short_beam = records.beams[0].id;
  const RecordId column_below = records.columns[0].id;

  std::size_t before = d.refreshes();
  // At x = 200 only the long beam, 0 to 250, is hit; the short one covers 50 to 100. The short
  // beam comes first in the list, so a search by position that takes the first match could remove
  // the wrong one.
  d.click({200, 205}, Qt::RightButton);  // the long beam, beside the short one
  ASSERT_EQ(records.beams.size(), 1u);
  EXPECT_EQ(records.beams[0].id, short_beam) << "the shape clicked is the beam deleted";
  EXPECT_EQ(records.beams[0].label, "B1");
  EXPECT_EQ(d.m.field("beams")->text(), "1.0,3.8,1.0,0.4,0.4,0.6");
  EXPECT_EQ(d.refreshes(), before + 1);

  // Both columns cover this point with the same rectangle, so only the drawing order tells them
  // apart.
  d.click({505, 195}, Qt::RightButton);
  ASSERT_EQ(records.columns.size(), 1u);
  EXPECT_EQ(records.columns[0].id, column_below) << "the column drawn on top goes, not the first one there";

  // Labels, grid lines and slabs delete nothing.
  before = d.refreshes();
  const QGraphicsItem* label = nullptr;
  // plan_tag gives null for an item that carries no tag, so it is tested before its kind is read.
  // One beam is left, so one beam label is found.
  for (QGraphicsItem* item : d.plan().scene()->items())
    if (const PlanTag* tag = plan_tag(item); tag && tag->kind == PlanItemKind::beam_label) label = item;
  ASSERT_TRUE(label);
  const QPointF on_label = label->sceneBoundingRect().center();
  // Rounded because pixel() needs a scene point with whole coordinates.
  d.click({std::round(on_label.x()), std::round(on_label.y())}, Qt::RightButton);
  d.click({125, 100}, Qt::RightButton);  // a slab
  EXPECT_EQ(records.beams.size(), 1u);
  // A right click that deletes nothing must not cause a refresh either.
  EXPECT_EQ(d.refreshes(), before);
}

// pixel(), click() and hover() are not used here, because they reset the transform this test
// measures.
TEST(PlanView, TheWheelZoomsAboutTheCursor) {
  PlanDriver d;
  d.m.press("update_visualization");  // fitted again
  InteractiveGraphicsView& plan = d.plan();
  // m11 is the horizontal scale. The checks below use its ratio to the fitted value, so they do
  // not depend on the size of the window.
  const double fitted = plan.transform().m11();
  const double fitted_width = plan.mapToScene(plan.viewport()->rect()).boundingRect().width();
  const QPoint cursor = plan.mapFromScene(QPointF(520, 130));
  const QPointF under = plan.mapToScene(cursor);
  for (int step = 0; step < 3; ++step) d.wheel(cursor, 120);
  EXPECT_NEAR(plan.transform().m11() / fitted, 1.953125, 1e-9) << "1.25 cubed";
  EXPECT_NEAR(plan.transform().m22(), plan.transform().m11(), 1e-12);
  const QPointF now = plan.mapToScene(cursor);
  // One scene unit of slack, since the view scrolls and maps in whole pixels.
  EXPECT_NEAR(now.x(), under.x(), 1.0) << "the point under the cursor stays";
  EXPECT_NEAR(now.y(), under.y(), 1.0);
  d.wheel(cursor, -120);
  // One notch back divides by 1.25 and leaves 1.25 squared, 1.5625, so zooming in and out by equal
  // steps returns to the same scale.
  EXPECT_NEAR(plan.transform().m11() / fitted, 1.5625, 1e-9);

  d.m.window.resize(1300, 760);
  // The resize has to be handled by the view before its scale is read.
  QApplication::processEvents();
  EXPECT_NEAR(plan.transform().m11() / fitted, 1.5625, 1e-9) << "a resize keeps the zoom";
  d.m.press("update_visualization");
  const QRectF visible = plan.mapToScene(plan.viewport()->rect()).boundingRect();
  // The rectangle is the scene's fit_rect. The visible area is widened by one unit to allow for
  // rounding to pixels.
  EXPECT_TRUE(visible.adjusted(-1, -1, 1, 1).contains(QRectF(-50, -50, 850, 500))) << "a refresh fits the grid again";
  // Containing the grid would also hold for a view zoomed far out, so the visible width is limited
  // too.
  EXPECT_LT(visible.width(), fitted_width * 1.1);
}
