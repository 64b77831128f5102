#pragma once

#include <QGraphicsView>
#include <QList>
#include <vector>

#include "modeller/plan_scene.h"

class QGraphicsItem;
class QGraphicsScene;

namespace corvalen::modeller {

// The plan view: draws the plan scene description into its graphics scene and remembers the
// drawn shapes by kind. Every item carries its kind and record (item data keys below), so a click
// can find the very record it drew.
class InteractiveGraphicsView : public QGraphicsView {
  Q_OBJECT

 public:
  static constexpr int kKindKey = 0;    // item data: PlanItemKind as int
  static constexpr int kRecordKey = 1;  // item data: the record's place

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
