#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>

#include "modeller/plan_view_gui.h"
#include "modeller/scene_view_gui.h"
#include "modeller/slab_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QVBoxLayout;

namespace corvalen::modeller {

class AreasTableDialog;
class BeamDimensionsDialog;
class BeamTableDialog;
class CapitalDimensionsDialog;
class CapitalTableDialog;
class ColumnDimensionsDialog;
class ColumnTableDialog;
class FullscreenWindow;
class SlabTableDialog;
class TableDialog;

// The modeller's main window: the geometry and shear-punch inputs on the left, the plan view and
// the 3D view on the right. Every change ends in update_visualization, the one refresh.
class SlabVisualizer : public QMainWindow {
  Q_OBJECT

 public:
  enum class SelectionMode { tributary, control };

  explicit SlabVisualizer(Scene3DViewFactory make_3d_view = make_vtk_scene_view, QWidget* parent = nullptr);
  ~SlabVisualizer() override;

  // The refresh: model builder, areas when shown, then the plan scene, the 3D scene and the
  // tables, which follow the model's change signal in that order.
  void update_visualization();
  // Reads the shear-punch inputs and recomputes the areas; refused inputs keep the last areas.
  void calculate_areas_and_loads();
  void update_beams_input();

  void toggle_show_punch_areas();
  void handle_show_trib_areas();
  void handle_show_control_areas();
  void toggle_show_loads();
  void toggle_show_wd_wl();
  // Refuses without columns; otherwise asks which columns, through the modal seam.
  bool show_selection_dialog(SelectionMode mode);

  void toggle_fullscreen_2d();
  void toggle_fullscreen_3d();
  void return_to_main_2d();
  void return_to_main_3d();

  // The drawing modes, one at a time: each shows its dimension dialog while it is on.
  void toggle_draw_beam_2d();
  void toggle_draw_column_2d();
  void toggle_draw_capital_2d();

  // Record changes: each relabels its list, refreshes once and rewrites that record's table when it
  // has been opened. Deletions name the record by id; an id no longer in the list deletes nothing.
  void add_drawn_beam(const BeamRecord& beam);
  void add_column(const ColumnRecord& column);
  void add_capital(const CapitalRecord& capital);
  void delete_beam(RecordId id);
  void delete_column(RecordId id);
  void delete_capital(RecordId id);

  // A point picked in the 3D view: asks whether to delete the beam, column or capital whose box
  // holds it, and confirms or reports a miss with a transient message.
  void pick_point_3d(const Point3& point);
  static constexpr int kTransientMessageMs = 3000;
  const QTimer& transient_timer() const { return transient_timer_; }

  void show_beam_table();
  void show_column_table();
  void show_capital_table();
  void show_slab_table();
  void show_areas_table();

  SlabModel& model() { return model_; }
  const SlabModel& model() const { return model_; }
  InteractiveGraphicsView* plan_view() const { return plan_view_; }
  Scene3DView* scene_view() const { return scene_view_; }
  QSplitter* splitter() const { return splitter_; }
  BeamDimensionsDialog* beam_dims_dialog() const { return beam_dims_dialog_; }
  ColumnDimensionsDialog* column_dims_dialog() const { return column_dims_dialog_; }
  CapitalDimensionsDialog* capital_dims_dialog() const { return capital_dims_dialog_; }
  BeamTableDialog* beam_table_dialog() const { return beam_table_dialog_; }
  ColumnTableDialog* column_table_dialog() const { return column_table_dialog_; }
  CapitalTableDialog* capital_table_dialog() const { return capital_table_dialog_; }
  SlabTableDialog* slab_table_dialog() const { return slab_table_dialog_; }
  AreasTableDialog* areas_table_dialog() const { return areas_table_dialog_; }

  bool is_2d_fullscreen = false;
  bool is_3d_fullscreen = false;
  bool drawing_beam_2d = false, drawing_column_2d = false, drawing_capital_2d = false;
  // Once the areas table has been opened, every refresh recomputes the areas.
  bool areas_table_opened = false;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* build_draw_tab();
  QWidget* build_punch_tab();
  QWidget* build_view_panel(const QString& component);
  QLineEdit* add_field(QVBoxLayout* layout, const QString& label, const QString& text, const char* name);
  QPushButton* add_button(QVBoxLayout* layout, const QString& text, const char* name, int max_width);
  QCheckBox* add_check(QVBoxLayout* layout, const QString& text, const char* name, bool checked);

  GeometryInputs geometry_inputs() const;
  void apply(const std::vector<BuilderEvent>& events);
  void read_view_options();
  bool areas_shown() const;
  void warn(const QString& title, const QString& text);
  void handle_show_selected_areas(SelectionMode mode, bool& shown, QPushButton* button, const QString& show_text,
                                  const QString& hide_text);
  void return_view(QWidget* view, QLabel* caption, QPointer<FullscreenWindow>& holder, bool& flag);
  PlanEditor plan_editor();
  void set_drawing_mode(InteractiveGraphicsView::Mode mode);
  void show_transient(const QString& text, const QColor& color);
  void rewrite(TableDialog* table);
  template <class Dialog>
  void open_table(Dialog*& dialog, const std::function<void(Dialog&)>& wire);

  SlabModel model_;
  std::map<GeometryField, QLineEdit*> geometry_fields_;
  QCheckBox* auto_columns_ = nullptr;
  QComboBox* auto_columns_position_ = nullptr;
  QCheckBox* auto_beams_ = nullptr;
  QCheckBox* show_beam_labels_ = nullptr;
  QCheckBox* show_column_labels_ = nullptr;
  QCheckBox* show_capital_labels_ = nullptr;
  QCheckBox* show_slab_labels_ = nullptr;
  QCheckBox* show_grid_labels_ = nullptr;
  QLineEdit* deff_field_ = nullptr;
  QLineEdit* wd_field_ = nullptr;
  QLineEdit* wl_field_ = nullptr;
  QLineEdit* fc_field_ = nullptr;
  QPushButton* punch_button_ = nullptr;
  QPushButton* trib_button_ = nullptr;
  QPushButton* control_button_ = nullptr;
  QPushButton* loads_button_ = nullptr;
  QPushButton* wd_wl_button_ = nullptr;
  QPushButton* draw_beam_button_ = nullptr;
  QPushButton* draw_column_button_ = nullptr;
  QPushButton* draw_capital_button_ = nullptr;

  BeamDimensionsDialog* beam_dims_dialog_ = nullptr;
  ColumnDimensionsDialog* column_dims_dialog_ = nullptr;
  CapitalDimensionsDialog* capital_dims_dialog_ = nullptr;
  BeamTableDialog* beam_table_dialog_ = nullptr;
  ColumnTableDialog* column_table_dialog_ = nullptr;
  CapitalTableDialog* capital_table_dialog_ = nullptr;
  SlabTableDialog* slab_table_dialog_ = nullptr;
  AreasTableDialog* areas_table_dialog_ = nullptr;
  QTimer transient_timer_;

  QSplitter* splitter_ = nullptr;
  QVBoxLayout* view_layout_ = nullptr;
  QLabel* caption_2d_ = nullptr;
  QLabel* caption_3d_ = nullptr;
  InteractiveGraphicsView* plan_view_ = nullptr;
  Scene3DView* scene_view_ = nullptr;
  QPointer<FullscreenWindow> holder_2d_;
  QPointer<FullscreenWindow> holder_3d_;
};

}  // namespace corvalen::modeller
