#include "modeller/plan_view_gui.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <type_traits>

namespace corvalen::modeller {

namespace {

QPen pen_of(const PlanPen& p) { return QPen(QBrush(p.color), p.width, p.style); }
QBrush brush_of(const QColor& fill) { return fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush); }

// A graphics item with its tag as plain members: cheaper than item data for thousands of shapes.
template <class Item>
class Tagged : public Item, public PlanTag {
 public:
  template <class... Args>
  Tagged(const PlanItem& item, Args&&... args) : Item(std::forward<Args>(args)...), PlanTag(item.kind, item.record) {}
};

template <class Item>
Item* shaped(Tagged<Item>* g, const PlanItem& item) {
  g->setPen(pen_of(item.pen));
  if constexpr (!std::is_same_v<Item, QGraphicsLineItem>) g->setBrush(brush_of(item.fill));
  return g;
}

}  // namespace

const PlanTag* plan_tag(const QGraphicsItem* item) { return dynamic_cast<const PlanTag*>(item); }

InteractiveGraphicsView::InteractiveGraphicsView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this)) {
  // Shapes are found by the record they carry; a spatial index would only slow every rebuild.
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  setScene(scene_);
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
}

QGraphicsItem* InteractiveGraphicsView::add_item(const PlanItem& item) {
  QGraphicsItem* g = nullptr;
  switch (item.form) {
    case PlanForm::line: g = shaped(new Tagged<QGraphicsLineItem>(item, item.line), item); break;
    case PlanForm::ellipse: g = shaped(new Tagged<QGraphicsEllipseItem>(item, item.rect), item); break;
    case PlanForm::rect: g = shaped(new Tagged<QGraphicsRectItem>(item, item.rect), item); break;
    case PlanForm::text: {
      auto* t = new Tagged<QGraphicsSimpleTextItem>(item, item.text);
      t->setPos(item.at);
      g = t;
      break;
    }
  }
  scene_->addItem(g);
  return g;
}

void InteractiveGraphicsView::show_scene(const PlanScene& plan, const Grid& grid) {
  for (QList<QGraphicsItem*>* list : {&slab_items, &column_items, &capital_items, &beam_items, &punch_items,
                                      &trib_items, &control_items, &load_texts, &highlight_lines})
    list->clear();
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
      default: break;
    }
  }
  fit_rect_ = plan.fit_rect;
  // The scene reaches at least the fitted rectangle, so the view can centre on it.
  scene_->setSceneRect(scene_->itemsBoundingRect().united(fit_rect_));
  user_zoomed_ = false;
  fitInView(fit_rect_, Qt::KeepAspectRatio);
}

void InteractiveGraphicsView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (!user_zoomed_ && !fit_rect_.isNull()) fitInView(fit_rect_, Qt::KeepAspectRatio);
}

}  // namespace corvalen::modeller
