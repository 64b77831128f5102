#pragma once

#include <QGraphicsView>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

#include "modeller/plan_scene.h"
#include "modeller/plan_tools.h"

class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;

namespace corvalen::modeller {

// What every drawn item carries: its kind, the place of the record it draws (PlanItem::record) and
// that record's id, so a click finds the very record it drew.
struct PlanTag {
  PlanTag(PlanItemKind k, int r, RecordId i) : kind(k), record(r), id(i) {}
  virtual ~PlanTag() = default;
  PlanItemKind kind;
  int record;
  RecordId id;
};

// The tag of an item drawn by the plan view, or nullptr for any other item (a highlight line).
const PlanTag* plan_tag(const QGraphicsItem* item);

// How the plan view reaches the main window: the dimension dialogs' values, read at each click,
// and the operations that change the records (each ends in one refresh).
struct PlanEditor {
  std::function<BeamDims()> beam_dims;
  std::function<ColumnDims()> column_dims;
  std::function<CapitalDims()> capital_dims;
  std::function<void(const BeamRecord&)> add_drawn_beam;
  std::function<void(const ColumnRecord&)> add_column;
  std::function<void(const CapitalRecord&)> add_capital;
  std::function<void(RecordId)> delete_beam, delete_column, delete_capital;
  // Esc: the active drawing mode ends as its button would end it.
  std::function<void()> stop_drawing;
};

// The plan view: draws the plan scene description into its graphics scene, remembers the drawn
// shapes by kind, and edits the model with the mouse: a highlight on the grid line under the
// cursor, beams snapped to a line or dragged, columns and capitals snapped to an intersection,
// right-click deletion, wheel zoom about the cursor.
class InteractiveGraphicsView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit InteractiveGraphicsView(PlanEditor editor = {}, QWidget* parent = nullptr);

  // Clears the scene, draws `plan` item by item and fits the view to its grid.
  void show_scene(const PlanScene& plan, const Grid& grid);

  // At most one mode is on; switching mirrors the main window's flags.
  enum class Mode { none, beam, column, capital };
  void set_mode(Mode mode);
  Mode mode() const { return mode_; }
  // Removes the highlight line and dot, and a rubber band in progress.
  void remove_highlight();
  void drop_rubber_band();

  double scale_factor = kPlanScale;
  std::vector<double> x_positions, y_positions;
  bool drawing_beam = false, drawing_column = false, drawing_capital = false;
  std::optional<QPointF> start_pos;              // where a rubber-band drag began
  QGraphicsRectItem* current_rect = nullptr;     // the rubber band in the scene
  QList<QGraphicsItem*> slab_items, column_items, capital_items, beam_items;
  QList<QGraphicsItem*> punch_items, trib_items, control_items, load_texts;
  QList<QGraphicsItem*> highlight_lines;

  static constexpr double kZoomStep = 1.25;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // Set by zooming; a refresh clears it. While it is clear, a resize fits the grid again.
  bool user_zoomed_ = false;

 private:
  QGraphicsItem* add_item(const PlanItem& item);
  void highlight(QPointF p);
  void left_press(QPointF p);
  void right_press(QPoint at);

  PlanEditor editor_;
  Mode mode_ = Mode::none;
  QGraphicsScene* scene_;
  QRectF fit_rect_;
};

}  // namespace corvalen::modeller
