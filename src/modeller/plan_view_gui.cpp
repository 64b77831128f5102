/*
 * Shows the plan description as graphics items and turns mouse and key input into calls on the
 * editor's callbacks. show_scene rebuilds everything from data, so the item lists, the highlight
 * and the rubber band hold plain pointers that last only until the next rebuild. Mouse points are
 * mapped to scene units and handed to the plan tools, which decide what a click or drag means for
 * the current mode. The view does not change records itself: a callback does, and the refresh it
 * ends in comes back through show_scene.
 */
#include "modeller/plan_view_gui.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <type_traits>

#include "base/dialogs_gui.h"

namespace corvalen::modeller {

namespace {

QPen pen_of(const PlanPen& p) { return QPen(QBrush(p.color), p.width, p.style); }
// An invalid colour has to become NoBrush explicitly, because a brush built from a colour alone
// has a solid pattern.
QBrush brush_of(const QColor& fill) { return fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush); }

// A graphics item with its tag as plain members: cheaper than item data for thousands of shapes.
template <class Item>
class Tagged : public Item, public PlanTag {
 public:
  // The arguments after the description go unchanged to the Qt item's constructor, as its line,
  // rectangle or text.
  template <class... Args>
  Tagged(const PlanItem& item, Args&&... args)
      : Item(std::forward<Args>(args)...), PlanTag(item.kind, item.record, item.id) {}
};

// Returns the plain Qt type, so add_item can treat the shapes alike. Line items have no setBrush,
// which is why that call is compiled only for the others.
template <class Item>
Item* shaped(Tagged<Item>* g, const PlanItem& item) {
  g->setPen(pen_of(item.pen));
  if constexpr (!std::is_same_v<Item, QGraphicsLineItem>) g->setBrush(brush_of(item.fill));
  return g;
}

const QColor kHighlight(Qt::yellow);

}  // namespace

// This casts across two unrelated bases: it succeeds only when the object is a Tagged item, which
// derives from both, and it needs both bases to be polymorphic. A null item gives nullptr.
const PlanTag* plan_tag(const QGraphicsItem* item) { return dynamic_cast<const PlanTag*>(item); }

InteractiveGraphicsView::InteractiveGraphicsView(PlanEditor editor, QWidget* parent)
    : QGraphicsView(parent), editor_(std::move(editor)), scene_(new QGraphicsScene(this)) {
  // Shapes are found by the record they carry; a spatial index would only slow every rebuild.
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  setScene(scene_);
  setRenderHint(QPainter::Antialiasing);
  // The highlight follows the cursor also with no button pressed.
  setMouseTracking(true);
  // Mouse events of a graphics view arrive at its viewport, so tracking has to be on there too.
  viewport()->setMouseTracking(true);
  // Zooming keeps the point under the cursor by scrolling; the scene reaches far enough around
  // the grid for that, and the view is navigated by the wheel rather than by scroll bars.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QGraphicsItem* InteractiveGraphicsView::add_item(const PlanItem& item) {
  QGraphicsItem* g = nullptr;
  switch (item.form) {
    case PlanForm::line: g = shaped(new Tagged<QGraphicsLineItem>(item, item.line), item); break;
    case PlanForm::ellipse: g = shaped(new Tagged<QGraphicsEllipseItem>(item, item.rect), item); break;
    case PlanForm::rect: g = shaped(new Tagged<QGraphicsRectItem>(item, item.rect), item); break;
    // Text takes its position from `at`; the pen and fill of the description are not applied to
    // it.
    case PlanForm::text: {
      auto* t = new Tagged<QGraphicsSimpleTextItem>(item, item.text);
      t->setPos(item.at);
      g = t;
      break;
    }
  }
  // From here the scene owns the item, and the returned pointer is only a reference to it.
  scene_->addItem(g);
  return g;
}

void InteractiveGraphicsView::show_scene(const PlanScene& plan, const Grid& grid) {
  // scene_->clear() deletes the items these lists and current_rect point to, so they are emptied
  // first. start_pos goes with the band: a drag in progress ends when the plan is rebuilt.
  for (QList<QGraphicsItem*>* list : {&slab_items, &column_items, &capital_items, &beam_items, &punch_items,
                                      &trib_items, &control_items, &load_texts, &highlight_lines})
    list->clear();
  current_rect = nullptr;
  start_pos.reset();
  scene_->clear();
  x_positions = grid.x_positions();
  y_positions = grid.y_positions();
  for (const PlanItem& item : plan.items) {
    QGraphicsItem* g = add_item(item);
    switch (item.kind) {
      case PlanItemKind::slab: slab_items << g; break;
      case PlanItemKind::column: column_items << g; break;
      case PlanItemKind::capital: capital_items << g; break;
      case PlanItemKind::beam: beam_items << g; break;
      case PlanItemKind::punch_area: punch_items << g; break;
      case PlanItemKind::trib_area: trib_items << g; break;
      case PlanItemKind::control_area: control_items << g; break;
      case PlanItemKind::load_text: load_texts << g; break;
      // Grid items and labels are not listed by kind; they live only in the scene.
      default: break;
    }
  }
  fit_rect_ = plan.fit_rect;
  // Room around the grid to zoom about any point of it; at least every drawn item.
  const QRectF room = fit_rect_.adjusted(-fit_rect_.width(), -fit_rect_.height(), fit_rect_.width(), fit_rect_.height());
  // Setting the rectangle explicitly keeps it fixed when highlights are added later. A grid of 600
  // by 400 units gets at least 1800 by 1200.
  scene_->setSceneRect(scene_->itemsBoundingRect().united(room));
  user_zoomed_ = false;
  fitInView(fit_rect_, Qt::KeepAspectRatio);
}

// Leaving beam mode abandons a drag in progress. Choosing the active drawing mode again keeps both
// the band and the highlight.
void InteractiveGraphicsView::set_mode(Mode mode) {
  if (mode_ == Mode::beam && mode != Mode::beam) drop_rubber_band();
  if (mode != mode_ || mode == Mode::none) remove_highlight();
  mode_ = mode;
  drawing_beam = mode == Mode::beam;
  drawing_column = mode == Mode::column;
  drawing_capital = mode == Mode::capital;
  viewport()->setCursor(mode == Mode::none ? Qt::ArrowCursor : Qt::CrossCursor);
}

void InteractiveGraphicsView::remove_highlight() {
  // Deleting a graphics item also takes it out of its scene, so no separate removal is needed.
  for (QGraphicsItem* item : highlight_lines) delete item;
  highlight_lines.clear();
}

void InteractiveGraphicsView::drop_rubber_band() {
  delete current_rect;
  current_rect = nullptr;
  start_pos.reset();
}

void InteractiveGraphicsView::highlight(QPointF p) {
  remove_highlight();
  if (x_positions.empty() || y_positions.empty()) return;
  const Snap snap = snap_at(p, x_positions, y_positions);
  if (!snap.x.near() && !snap.y.near()) return;
  const QPen line_pen(QBrush(kHighlight), 3);
  const double S = scale_factor;
  // At least one line is near here, so the smaller distance belongs to a near one. A tie goes to
  // the Y line, the same choice beam_from_click makes, so the highlighted line is the one a beam
  // would snap to.
  if (snap.x.distance < snap.y.distance)
    highlight_lines << scene_->addLine(S * snap.x.position, 0, S * snap.x.position, S * y_positions.back(), line_pen);
  else
    highlight_lines << scene_->addLine(0, S * snap.y.position, S * x_positions.back(), S * snap.y.position, line_pen);
  if ((mode_ == Mode::column || mode_ == Mode::capital) && snap.at_intersection())
    highlight_lines << scene_->addEllipse(S * snap.x.position - 5, S * snap.y.position - 5, 10, 10,
                                          QPen(QBrush(kHighlight), 2), QBrush(kHighlight));
}

void InteractiveGraphicsView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = mapToScene(event->pos());
  highlight(p);
  // Normalising lets the drag run in any direction from the pressed point.
  if (mode_ == Mode::beam && start_pos && current_rect) current_rect->setRect(QRectF(*start_pos, p).normalized());
  QGraphicsView::mouseMoveEvent(event);
}

void InteractiveGraphicsView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    left_press(mapToScene(event->pos()));
  else if (event->button() == Qt::RightButton)
    right_press(event->pos());
  QGraphicsView::mousePressEvent(event);
}

void InteractiveGraphicsView::left_press(QPointF p) {
  switch (mode_) {
    case Mode::none: return;
    case Mode::beam: {
      // The dimensions are read from the editor at the click, so a change in the dialogs applies
      // to the next beam without telling the view.
      const BeamClick click = beam_from_click(p, x_positions, y_positions, editor_.beam_dims());
      if (click.kind == BeamClick::Kind::beam) {
        editor_.add_drawn_beam(click.beam);
      } else if (click.kind == BeamClick::Kind::snap_error) {
        dialogs().message(window(), MessageKind::warning, QStringLiteral("Snap Error"), click.error);
      } else {
        // Removes a band that is still there before current_rect is overwritten; otherwise the old
        // one would stay in the scene with nothing pointing to it.
        drop_rubber_band();
        start_pos = p;
        current_rect = scene_->addRect(QRectF(p, p), QPen(QBrush(Qt::green), 2, Qt::DashLine));
      }
      return;
    }
    case Mode::column:
      if (auto column = column_from_click(p, x_positions, y_positions, editor_.column_dims()))
        editor_.add_column(*column);
      return;
    case Mode::capital:
      if (auto capital = capital_from_click(p, x_positions, y_positions, editor_.capital_dims()))
        editor_.add_capital(*capital);
      return;
  }
}

void InteractiveGraphicsView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && mode_ == Mode::beam && current_rect && start_pos) {
    // The rectangle is copied out before the band is dropped, since dropping resets start_pos. The
    // band goes before the beam is added because adding one ends in a refresh that rebuilds the
    // scene.
    const QRectF dragged = QRectF(*start_pos, mapToScene(event->pos())).normalized();
    drop_rubber_band();
    if (auto beam = beam_from_drag(dragged, editor_.beam_dims())) editor_.add_drawn_beam(*beam);
  }
  QGraphicsView::mouseReleaseEvent(event);
}

// The shape drawn on top under the cursor decides; the cursor's own highlight and the rubber band
// are not part of the drawing.
void InteractiveGraphicsView::right_press(QPoint at) {
  // items() takes viewport coordinates, so the point is not mapped, and it lists the topmost item
  // first.
  for (QGraphicsItem* item : items(at)) {
    const PlanTag* tag = plan_tag(item);
    if (!tag) continue;
    switch (tag->kind) {
      case PlanItemKind::beam: editor_.delete_beam(tag->id); break;
      case PlanItemKind::column: editor_.delete_column(tag->id); break;
      case PlanItemKind::capital: editor_.delete_capital(tag->id); break;
      default: break;
    }
    // Stops at the first tagged item even if its kind cannot be deleted, so a label shields the
    // beam below it. Going on after a deletion would also be wrong, as the refresh has deleted the
    // items in this list.
    return;
  }
}

void InteractiveGraphicsView::wheelEvent(QWheelEvent* event) {
  const QPoint cursor = event->position().toPoint();
  const QPointF before = mapToScene(cursor);
  // Zooming in multiplies by 1.25 and out by 0.8, so one step out undoes one step in.
  const double factor = event->angleDelta().y() > 0 ? kZoomStep : 1.0 / kZoomStep;
  scale(factor, factor);
  // Scroll so that the scene point that was under the cursor is there again.
  const QPoint drift = mapFromScene(before) - cursor;
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
  // From now on a resize keeps the user's zoom, until show_scene clears the flag.
  user_zoomed_ = true;
  event->accept();
}

void InteractiveGraphicsView::keyPressEvent(QKeyEvent* event) {
  // stop_drawing may be unset, and calling an empty std::function throws.
  if (event->key() == Qt::Key_Escape && mode_ != Mode::none && editor_.stop_drawing) editor_.stop_drawing();
  QGraphicsView::keyPressEvent(event);
}

void InteractiveGraphicsView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  // fit_rect_ is null until the first show_scene, when there is nothing to fit.
  if (!user_zoomed_ && !fit_rect_.isNull()) fitInView(fit_rect_, Qt::KeepAspectRatio);
}

}  // namespace corvalen::modeller
