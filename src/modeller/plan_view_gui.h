#pragma once

#include <QGraphicsView>
#include <QList>
#include <vector>

#include "modeller/plan_scene.h"

class QGraphicsItem;
class QGraphicsScene;

namespace corvalen::modeller {

// What every drawn item carries: its kind and the place of the record it draws (PlanItem::record),
// so a click finds the very record it drew.
struct PlanTag {
  PlanTag(PlanItemKind k, int r) : kind(k), record(r) {}
  virtual ~PlanTag() = default;
  PlanItemKind kind;
  int record;
};

// The tag of an item drawn by the plan view, or nullptr for any other item (a highlight line).
const PlanTag* plan_tag(const QGraphicsItem* item);

// The plan view: draws the plan scene description into its graphics scene and remembers the
// drawn shapes by kind.
class InteractiveGraphicsView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit InteractiveGraphicsView(QWidget* parent = nullptr);

  // Clears the scene, draws `plan` item by item and fits the view to its grid.
  void show_scene(const PlanScene& plan, const Grid& grid);

  double scale_factor = kPlanScale;
  std::vector<double> x_positions, y_positions;
  QList<QGraphicsItem*> slab_items, column_items, capital_items, beam_items;
  QList<QGraphicsItem*> punch_items, trib_items, control_items, load_texts;
  QList<QGraphicsItem*> highlight_lines;

 protected:
  void resizeEvent(QResizeEvent* event) override;

  // Set by zooming; a refresh clears it. While it is clear, a resize fits the grid again.
  bool user_zoomed_ = false;

 private:
  QGraphicsItem* add_item(const PlanItem& item);

  QGraphicsScene* scene_;
  QRectF fit_rect_;
};

}  // namespace corvalen::modeller
