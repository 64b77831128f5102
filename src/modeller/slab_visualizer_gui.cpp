/*
 * Ties the input fields, buttons, plan view, 3D view and tables to one SlabModel. An edit changes
 * the records and then runs update_visualization, which rebuilds the model from the fields,
 * recalculates the areas if something shown needs them, reads the view options and publishes.
 * Publishing redraws the plan, then the 3D scene, then the opened tables other than the capital
 * table. Overlay buttons flip flags in the model's view state and take the same path, so no button
 * draws anything itself. Records are passed around by id and looked up again just before a
 * deletion.
 */
#include "modeller/slab_visualizer_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <iostream>

#include "base/dialogs_gui.h"
#include "base/input_number.h"
#include "base/modal_gui.h"
#include "base/number_text.h"
#include "modeller/dimension_dialogs_gui.h"
#include "modeller/fullscreen_window_gui.h"
#include "modeller/pick_target.h"
#include "modeller/plan_scene.h"
#include "modeller/plan_view_gui.h"
#include "modeller/selection_dialog_gui.h"
#include "modeller/table_dialogs_gui.h"

namespace corvalen::modeller {

namespace {

constexpr int kFieldWidth = 150;
constexpr int kDrawButtonWidth = 210;
constexpr int kOverlayButtonWidth = 210;

void print_line(const QString& text) { std::cout << text.toStdString() << std::endl; }

// Turns a record id into its present position, which is what the remove functions take. The search
// is linear; an id that is no longer in the list gives nullopt, and the delete methods then leave
// the model alone.
template <class Record>
std::optional<std::size_t> index_of(const std::vector<Record>& records, RecordId id) {
  for (std::size_t k = 0; k < records.size(); ++k)
    if (records[k].id == id) return k;
  return std::nullopt;
}

}  // namespace

SlabVisualizer::SlabVisualizer(Scene3DViewFactory make_3d_view, QWidget* parent) : QMainWindow(parent) {
  // The view comes first because the window title, the 3D caption and the view panel all ask it
  // for something. It is made without a parent; placing its widget in the panel's layout gives the
  // widget one.
  scene_view_ = make_3d_view(nullptr);
  const QString component = scene_view_->component_name();
  setWindowTitle(QStringLiteral("Slab Visualizer with ") + component);
  // The three dimension dialogs are made once and kept: set_drawing_mode shows or hides them, and
  // the plan editor reads their values at the moment it needs them.
  beam_dims_dialog_ = new BeamDimensionsDialog(this);
  column_dims_dialog_ = new ColumnDimensionsDialog(this);
  capital_dims_dialog_ = new CapitalDimensionsDialog(this);

  auto* tabs = new QTabWidget;
  tabs->addTab(build_draw_tab(), QStringLiteral("Draw Slab"));
  tabs->addTab(build_punch_tab(), QStringLiteral("Shear-Punch"));
  // Wrapped captions need the height of the width they get: let the scroll area ask for it.
  QSizePolicy policy = tabs->sizePolicy();
  policy.setHeightForWidth(true);
  tabs->setSizePolicy(policy);
  auto* scroll = new QScrollArea;
  // A bar that came and went would change the width left for the wrapped captions, and with it
  // their height.
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setWidgetResizable(true);
  scroll->setWidget(tabs);

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->addWidget(scroll);
  splitter_->addWidget(build_view_panel(component));
  // A starting ratio of one to four; resizeEvent sets the same ratio again from the real width.
  splitter_->setSizes({200, 800});
  setCentralWidget(splitter_);

  // The views follow the model in this order: plan scene, then 3D scene.
  connect(&model_, &SlabModel::changed, this, [this] {
    plan_view_->show_scene(build_plan_scene(model_.state()), model_.grid());
  });
  connect(&model_, &SlabModel::changed, this, [this] { scene_view_->show_scene(build_scene3d(model_.state())); });
  // Then the tables that have been opened; the capital table only when asked.
  connect(&model_, &SlabModel::changed, this, [this] {
    // Tables not opened yet are still null here, and rewrite skips them.
    for (TableDialog* table : std::initializer_list<TableDialog*>{slab_table_dialog_, column_table_dialog_,
                                                                  beam_table_dialog_, areas_table_dialog_})
      rewrite(table);
  });

  transient_timer_.setSingleShot(true);
  transient_timer_.setInterval(kTransientMessageMs);
  connect(&transient_timer_, &QTimer::timeout, this, [this] { scene_view_->remove_transient_message(); });
  // Set up once, since show_scene keeps the picking set-up. The view calls back after the mouse
  // event has been handled, so pick_point_3d may open a modal question and replace the scene that
  // was clicked.
  scene_view_->enable_point_picking([this](const Point3& point) { pick_point_3d(point); },
                                    QStringLiteral("Click to pick, drag to turn"), 18);

  // The first refresh has to follow the connections above; published earlier, it would reach no
  // view and the window would open empty.
  update_visualization();
}

// A full-screen holder is created without this window as its parent, so it is deleted here by
// hand. With no holder open the pointer is null, and deleting null does nothing.
SlabVisualizer::~SlabVisualizer() {
  // A view still in a holder goes with it.
  delete holder_2d_.data();
  delete holder_3d_.data();
}

// Adds a caption with its field below it. Neither has a parent at first; the layout is already
// installed on the tab and hands them to it, so the returned pointer is for access and not for
// deletion. The object name lets the field be found with findChild.
QLineEdit* SlabVisualizer::add_field(QVBoxLayout* layout, const QString& label, const QString& text, const char* name) {
  auto* caption = new QLabel(label);
  caption->setWordWrap(true);
  layout->addWidget(caption);
  auto* field = new QLineEdit(text);
  field->setObjectName(QLatin1String(name));
  field->setMaximumWidth(kFieldWidth);
  layout->addWidget(field);
  return field;
}

QPushButton* SlabVisualizer::add_button(QVBoxLayout* layout, const QString& text, const char* name, int max_width) {
  auto* button = new QPushButton(text);
  button->setObjectName(QLatin1String(name));
  button->setMaximumWidth(max_width);
  layout->addWidget(button);
  return button;
}

QCheckBox* SlabVisualizer::add_check(QVBoxLayout* layout, const QString& text, const char* name, bool checked) {
  auto* box = new QCheckBox(text);
  box->setObjectName(QLatin1String(name));
  box->setChecked(checked);
  layout->addWidget(box);
  return box;
}

QWidget* SlabVisualizer::build_draw_tab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  // The starting texts come from a default GeometryInputs, so the form and the struct cannot drift
  // apart.
  const GeometryInputs defaults;
  auto& f = geometry_fields_;
  f[GeometryField::spans_x] = add_field(layout, QStringLiteral("Number of spans in X:"), defaults.spans_x, "spans_x");
  f[GeometryField::lengths_x] = add_field(layout, QStringLiteral("Span lengths X (comma sep):"), defaults.lengths_x, "lengths_x");
  f[GeometryField::spans_y] = add_field(layout, QStringLiteral("Number of spans in Y:"), defaults.spans_y, "spans_y");
  f[GeometryField::lengths_y] = add_field(layout, QStringLiteral("Span lengths Y (comma sep):"), defaults.lengths_y, "lengths_y");
  f[GeometryField::thickness] = add_field(layout, QStringLiteral("Slab thickness (m):"), defaults.thickness, "thickness");

  auto_columns_ = add_check(layout, QStringLiteral("Auto Generate Columns"), "auto_columns", false);
  layout->addWidget(new QLabel(QStringLiteral("Auto Columns Position:")));
  auto_columns_position_ = new QComboBox;
  auto_columns_position_->setObjectName(QStringLiteral("auto_columns_position"));
  // The order of the entries matters: geometry_inputs casts the chosen index (0 for Below, 1 for
  // Above, 2 for Both) straight to AutoColumnsPosition. Reordering or inserting an entry means
  // changing the enumeration to match.
  auto_columns_position_->addItems({QStringLiteral("Below"), QStringLiteral("Above"), QStringLiteral("Both")});
  auto_columns_position_->setMaximumWidth(kFieldWidth);
  layout->addWidget(auto_columns_position_);
  f[GeometryField::column_dims] = add_field(
      layout, QStringLiteral("Column dims (width,depth comma sep for each; e.g., 0.3,0.4;0.3,0.4):"), defaults.column_dims,
      "column_dims");
  f[GeometryField::column_heights] =
      add_field(layout, QStringLiteral("Column heights (comma sep or single):"), defaults.column_heights, "column_heights");
  auto_beams_ = add_check(layout, QStringLiteral("Auto Generate Beams"), "auto_beams", false);

  draw_beam_button_ = add_button(layout, QStringLiteral("Draw Beam with Mouse (2D)"), "draw_beam", kDrawButtonWidth);
  draw_column_button_ = add_button(layout, QStringLiteral("Draw Column with Mouse (2D)"), "draw_column", kDrawButtonWidth);
  draw_capital_button_ =
      add_button(layout, QStringLiteral("Draw Capital with Mouse (2D)"), "draw_capital", kDrawButtonWidth);
  connect(draw_beam_button_, &QPushButton::clicked, this, &SlabVisualizer::toggle_draw_beam_2d);
  connect(draw_column_button_, &QPushButton::clicked, this, &SlabVisualizer::toggle_draw_column_2d);
  connect(draw_capital_button_, &QPushButton::clicked, this, &SlabVisualizer::toggle_draw_capital_2d);

  show_beam_labels_ = add_check(layout, QStringLiteral("Show Beam Labels"), "show_beam_labels", true);
  show_column_labels_ = add_check(layout, QStringLiteral("Show Column Labels"), "show_column_labels", true);
  show_capital_labels_ = add_check(layout, QStringLiteral("Show Capital Labels"), "show_capital_labels", true);
  show_slab_labels_ = add_check(layout, QStringLiteral("Show Slab Labels"), "show_slab_labels", true);
  show_grid_labels_ = add_check(layout, QStringLiteral("Show Grid Labels"), "show_grid_labels", true);

  // Rewritten from the beam list at every refresh, so it only shows the beams. Its caption may
  // break after its commas (zero-width spaces), so it fits the narrow input panel.
  QLineEdit* beams = add_field(
      layout, QStringLiteral("Beams (x_start,y_start,len_x,len_y,width,height ; sep for multiple):").replace(',', QStringLiteral(",\u200b")),
      QString(), "beams");
  beams->setReadOnly(true);
  // Registered with the other fields so that update_beams_input and the builder's field rewrites
  // can reach it; geometry_inputs does not read it back.
  f[GeometryField::beams] = beams;

  connect(add_button(layout, QStringLiteral("Update Visualization"), "update_visualization", kFieldWidth),
          &QPushButton::clicked, this, &SlabVisualizer::update_visualization);
  connect(add_button(layout, QStringLiteral("Show Beam Table"), "show_beam_table", kFieldWidth), &QPushButton::clicked,
          this, &SlabVisualizer::show_beam_table);
  connect(add_button(layout, QStringLiteral("Show Column Table"), "show_column_table", kFieldWidth),
          &QPushButton::clicked, this, &SlabVisualizer::show_column_table);
  connect(add_button(layout, QStringLiteral("Show Capital Table"), "show_capital_table", kFieldWidth),
          &QPushButton::clicked, this, &SlabVisualizer::show_capital_table);
  connect(add_button(layout, QStringLiteral("Show Slab Table"), "show_slab_table", kFieldWidth), &QPushButton::clicked,
          this, &SlabVisualizer::show_slab_table);
  layout->addStretch();
  return tab;
}

// Typing in these fields starts nothing: their texts are read when the areas are calculated or a
// refresh reads the view options. The slab thickness that the area calculation also needs comes
// from the drawing tab.
QWidget* SlabVisualizer::build_punch_tab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  deff_field_ = add_field(layout, QStringLiteral("Effective Depth d (mm):"), QStringLiteral("150"), "deff");
  wd_field_ = add_field(layout, QStringLiteral("Dead Load Wd (kN/m²):"), QStringLiteral("5.0"), "wd");
  wl_field_ = add_field(layout, QStringLiteral("Live Load WL (kN/m²):"), QStringLiteral("2.0"), "wl");
  fc_field_ = add_field(layout, QStringLiteral("Concrete Strength fc' (MPa):"), QStringLiteral("25.0"), "fc");

  connect(add_button(layout, QStringLiteral("Show Areas Table"), "show_areas_table", kOverlayButtonWidth),
          &QPushButton::clicked, this, &SlabVisualizer::show_areas_table);
  punch_button_ = add_button(layout, QStringLiteral("Show Punch Areas"), "show_punch_areas", kOverlayButtonWidth);
  trib_button_ = add_button(layout, QStringLiteral("Show Tributary Areas"), "show_trib_areas", kOverlayButtonWidth);
  control_button_ = add_button(layout, QStringLiteral("Show Punch Control Areas"), "show_control_areas", kOverlayButtonWidth);
  loads_button_ = add_button(layout, QStringLiteral("Show Loads"), "show_loads", kOverlayButtonWidth);
  wd_wl_button_ = add_button(layout, QStringLiteral("Show Wd and WL on Slabs"), "show_wd_wl", kOverlayButtonWidth);
  connect(punch_button_, &QPushButton::clicked, this, &SlabVisualizer::toggle_show_punch_areas);
  connect(trib_button_, &QPushButton::clicked, this, &SlabVisualizer::handle_show_trib_areas);
  connect(control_button_, &QPushButton::clicked, this, &SlabVisualizer::handle_show_control_areas);
  connect(loads_button_, &QPushButton::clicked, this, &SlabVisualizer::toggle_show_loads);
  connect(wd_wl_button_, &QPushButton::clicked, this, &SlabVisualizer::toggle_show_wd_wl);
  layout->addStretch();
  return tab;
}

QWidget* SlabVisualizer::build_view_panel(const QString& component) {
  auto* panel = new QWidget;
  view_layout_ = new QVBoxLayout(panel);
  caption_2d_ = new QLabel(QStringLiteral("2D Plan View (Left-click to draw beam/column/capital, Right-click to delete, "
                                          "Scroll to zoom, Esc to stop drawing)"));
  caption_2d_->setWordWrap(true);
  // The editor's callbacks are made here but look up the dialogs and the model when they are
  // called, so they need nothing from the rest of the panel.
  plan_view_ = new InteractiveGraphicsView(plan_editor());
  auto* full_2d = new QPushButton(QStringLiteral("Toggle Full Screen 2D"));
  full_2d->setObjectName(QStringLiteral("toggle_fullscreen_2d"));
  connect(full_2d, &QPushButton::clicked, this, &SlabVisualizer::toggle_fullscreen_2d);
  caption_3d_ = new QLabel(qformat("3D View ({}) (Click on a beam or column or capital to delete)", component));
  caption_3d_->setWordWrap(true);
  auto* full_3d = new QPushButton(QStringLiteral("Toggle Full Screen 3D"));
  full_3d->setObjectName(QStringLiteral("toggle_fullscreen_3d"));
  connect(full_3d, &QPushButton::clicked, this, &SlabVisualizer::toggle_fullscreen_3d);

  // Each view must stand directly below its caption, because return_view finds the place for a
  // returning view from the caption's position. The stretch of 1 on both views shares the spare
  // height between them.
  view_layout_->addWidget(caption_2d_);
  view_layout_->addWidget(plan_view_, 1);
  view_layout_->addWidget(full_2d);
  view_layout_->addWidget(caption_3d_);
  view_layout_->addWidget(scene_view_->widget(), 1);
  view_layout_->addWidget(full_3d);
  return panel;
}

void SlabVisualizer::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const int width = event->size().width();
  // Gives the input panel a fifth of the width: a 1000 px window splits into 200 and 800. A split
  // the user has dragged lasts until the next resize, which sets it back to this ratio.
  splitter_->setSizes({static_cast<int>(width * 0.2), static_cast<int>(width * 0.8)});
}

// Hands the texts over unparsed; the builder's answers come back as events, which apply carries
// out.
GeometryInputs SlabVisualizer::geometry_inputs() const {
  GeometryInputs in;
  const auto text = [this](GeometryField f) { return geometry_fields_.at(f)->text(); };
  in.spans_x = text(GeometryField::spans_x);
  in.lengths_x = text(GeometryField::lengths_x);
  in.spans_y = text(GeometryField::spans_y);
  in.lengths_y = text(GeometryField::lengths_y);
  in.thickness = text(GeometryField::thickness);
  in.auto_columns = auto_columns_->isChecked();
  // A combo box without a selection reports -1; the lower bound turns that into 0, the first
  // entry, before the cast.
  in.auto_columns_position = static_cast<AutoColumnsPosition>(std::max(0, auto_columns_position_->currentIndex()));
  in.column_dims = text(GeometryField::column_dims);
  in.column_heights = text(GeometryField::column_heights);
  in.auto_beams = auto_beams_->isChecked();
  in.drawing_column = drawing_column_2d;
  return in;
}

void SlabVisualizer::warn(const QString& title, const QString& text) {
  dialogs().message(this, MessageKind::warning, title, text);
}

// Carries out the builder's events in the order they were reported. Setting a field's text here
// does not start another refresh, because no text-change signal is connected to one.
void SlabVisualizer::apply(const std::vector<BuilderEvent>& events) {
  for (const BuilderEvent& event : events) {
    if (const auto* rewrite = std::get_if<FieldRewrite>(&event))
      geometry_fields_.at(rewrite->field)->setText(rewrite->text);
    else if (const auto* box = std::get_if<WarningBox>(&event))
      warn(box->title, box->text);
    else if (const auto* line = std::get_if<ConsoleLine>(&event))
      print_line(line->text);
  }
}

void SlabVisualizer::read_view_options() {
  ViewState& view = model_.view();
  view.labels = {show_beam_labels_->isChecked(), show_column_labels_->isChecked(), show_capital_labels_->isChecked(),
                 show_slab_labels_->isChecked(), show_grid_labels_->isChecked()};
  const InputNumber wd = parse_input_number(wd_field_->text());
  const InputNumber wl = parse_input_number(wl_field_->text());
  // The two loads count as a pair: with Wd "5.0" and WL "abc" both become 0, so the views do not
  // get one fresh value beside a missing one. No warning is raised here; that is left to
  // calculate_areas_and_loads.
  const bool both = wd.is_number() && wl.is_number();
  view.wd = both ? wd.value : 0.0;
  view.wl = both ? wl.value : 0.0;
}

// Decides whether a refresh has to recalculate the areas. The Wd and WL overlay is left out
// because its numbers come from the view state and not from the area records. Opening the areas
// table sets its flag for good, so later refreshes keep the areas current even while that table is
// closed.
bool SlabVisualizer::areas_shown() const {
  const Overlays& o = model_.view().overlays;
  return o.punch_areas || o.trib_areas || o.control_areas || o.loads || areas_table_opened;
}

void SlabVisualizer::update_visualization() {
  try {
    // The order matters: the events may rewrite fields, the thickness among them, and the area
    // calculation reads those texts as well as the rebuilt records and grid.
    apply(model_.build(geometry_inputs()).events);
    if (areas_shown()) calculate_areas_and_loads();
    read_view_options();
    // Comes last because the views draw whatever the state holds at this moment. If an earlier
    // step throws, nothing is published and the views keep their previous picture, although the
    // records may already have changed.
    model_.publish();
  } catch (const std::exception& e) {
    const QString what = QString::fromUtf8(e.what());
    print_line(QStringLiteral("Error in update_visualization: ") + what);
    dialogs().message(this, MessageKind::critical, QStringLiteral("Error"),
                      QStringLiteral("Failed to update visualization: ") + what);
  }
}

// Recalculates the areas from the current texts and records without redrawing; a caller that wants
// the result on screen refreshes afterwards. Refused inputs bring up a warning and leave the
// previous areas in place.
void SlabVisualizer::calculate_areas_and_loads() {
  const AreaInputTexts texts{deff_field_->text(), wd_field_->text(), wl_field_->text(), fc_field_->text(),
                             geometry_fields_.at(GeometryField::thickness)->text()};
  const Outcome<AreaInputs> read = model_.calculate_areas_and_loads(texts);
  if (!read.ok()) warn(QStringLiteral("Invalid Input"), read.message());
}

void SlabVisualizer::update_beams_input() {
  geometry_fields_.at(GeometryField::beams)->setText(beams_field_text(model_.records().beams));
}

void SlabVisualizer::toggle_show_punch_areas() {
  // A reference into the model's view state, so the flip below already counts when
  // update_visualization asks areas_shown.
  bool& on = model_.view().overlays.punch_areas;
  on = !on;
  if (on && model_.areas().empty()) calculate_areas_and_loads();
  punch_button_->setText(on ? QStringLiteral("Hide Punch Areas") : QStringLiteral("Show Punch Areas"));
  update_visualization();
}

void SlabVisualizer::handle_show_trib_areas() {
  handle_show_selected_areas(SelectionMode::tributary, model_.view().overlays.trib_areas, trib_button_,
                             QStringLiteral("Show Tributary Areas"), QStringLiteral("Hide Tributary Areas"));
}

void SlabVisualizer::handle_show_control_areas() {
  handle_show_selected_areas(SelectionMode::control, model_.view().overlays.control_areas, control_button_,
                             QStringLiteral("Show Punch Control Areas"), QStringLiteral("Hide Punch Control Areas"));
}

// Showing asks which columns first; a refusal leaves the overlay off. A refresh follows either way.
void SlabVisualizer::handle_show_selected_areas(SelectionMode mode, bool& shown, QPushButton* button,
                                                const QString& show_text, const QString& hide_text) {
  // `shown` is the overlay flag itself, passed by reference. Hiding clears only the flag and keeps
  // the chosen columns, but the next showing asks again with every box ticked and replaces that
  // choice.
  if (!shown) {
    if (show_selection_dialog(mode)) {
      button->setText(hide_text);
      shown = true;
      if (model_.areas().empty()) calculate_areas_and_loads();
    }
  } else {
    button->setText(show_text);
    shown = false;
  }
  update_visualization();
}

void SlabVisualizer::toggle_show_loads() {
  bool& on = model_.view().overlays.loads;
  on = !on;
  if (on && model_.areas().empty()) calculate_areas_and_loads();
  loads_button_->setText(on ? QStringLiteral("Hide Loads") : QStringLiteral("Show Loads"));
  update_visualization();
}

// Needs no area calculation: the refresh reads both loads from their fields and puts them into the
// view state.
void SlabVisualizer::toggle_show_wd_wl() {
  bool& on = model_.view().overlays.wd_wl;
  on = !on;
  wd_wl_button_->setText(on ? QStringLiteral("Hide Wd and WL on Slabs") : QStringLiteral("Show Wd and WL on Slabs"));
  update_visualization();
}

bool SlabVisualizer::show_selection_dialog(SelectionMode mode) {
  if (model_.records().columns.empty()) {
    warn(QStringLiteral("No Columns"), QStringLiteral("No columns available to select."));
    return false;
  }
  // Run before the dialog so that its labels come from areas calculated on the present records. If
  // the inputs are refused, the list shows the areas of the last successful calculation.
  calculate_areas_and_loads();
  QStringList labels;
  for (const AreaRecord& a : model_.areas()) labels << a.label;
  const bool tributary = mode == SelectionMode::tributary;
  SelectionDialog dialog(this,
                         tributary ? QStringLiteral("Select Grids for Tributary Areas")
                                   : QStringLiteral("Select Grids for Punch Control Areas"),
                         labels);
  // Cancelling returns before the overlays are touched, so an earlier choice of columns survives.
  if (run_modal(dialog) != QDialog::Accepted) return false;
  // The ticked boxes name columns by their labels of today; the selection keeps the columns.
  ColumnSelection chosen;
  const std::vector<AreaRecord>& areas = model_.areas();
  // Box k was made from area k, so the position links the two: with three areas and the second box
  // unticked, the column ids of areas 0 and 2 are kept. The double bound keeps the index inside
  // both lists.
  for (std::size_t k = 0; k < dialog.checkboxes().size() && k < areas.size(); ++k)
    if (dialog.checkboxes()[k]->isChecked()) chosen.insert(areas[k].column_id);
  Overlays& o = model_.view().overlays;
  (tributary ? o.selected_trib_grids : o.selected_control_grids) = chosen;
  return true;
}

void SlabVisualizer::toggle_fullscreen_2d() {
  // The button only leads into full screen; a second press while the view is out does nothing. The
  // way back is the callback given to the holder.
  if (is_2d_fullscreen) return;
  is_2d_fullscreen = true;
  holder_2d_ = new FullscreenWindow(plan_view_, [this] { return_to_main_2d(); });
}

void SlabVisualizer::toggle_fullscreen_3d() {
  if (is_3d_fullscreen) return;
  is_3d_fullscreen = true;
  holder_3d_ = new FullscreenWindow(scene_view_->widget(), [this] { return_to_main_3d(); });
}

// Brings a view back from its full-screen holder to its place under `caption`. The flag is cleared
// before anything moves, so a second call, for instance one set off by hiding the holder, returns
// at once.
void SlabVisualizer::return_view(QWidget* view, QLabel* caption, QPointer<FullscreenWindow>& holder, bool& flag) {
  if (!flag) return;
  flag = false;
  // The view has to leave the holder before the holder is deleted, or it would be destroyed as the
  // holder's child. The position is worked out afresh because it depends on what else is out: the
  // 3D caption is at index 3 with the plan view in place, so the view goes to 4; with the plan
  // view also out, the caption is at 2 and the view goes to 3.
  view_layout_->insertWidget(view_layout_->indexOf(caption) + 1, view, 1);
  // Qt hides a widget when its parent changes, so it is shown again explicitly.
  view->show();
  if (holder) {
    holder->hide();
    // Deletion waits for the event loop because this call can come from the holder's own callback,
    // whose code is then still running.
    holder->deleteLater();
  }
  holder = nullptr;
}

void SlabVisualizer::return_to_main_2d() { return_view(plan_view_, caption_2d_, holder_2d_, is_2d_fullscreen); }

void SlabVisualizer::return_to_main_3d() {
  return_view(scene_view_->widget(), caption_3d_, holder_3d_, is_3d_fullscreen);
}

// Gives the plan view its whole access to the model as callbacks, so it needs no pointer to this
// window. They capture `this` and must not be called after the window is gone. Deletions arrive by
// id and use the same methods as 3D picks.
PlanEditor SlabVisualizer::plan_editor() {
  PlanEditor editor;
  editor.beam_dims = [this] { return beam_dims_dialog_->dims(); };
  editor.column_dims = [this] { return column_dims_dialog_->dims(); };
  editor.capital_dims = [this] { return capital_dims_dialog_->dims(); };
  editor.add_drawn_beam = [this](const BeamRecord& beam) { add_drawn_beam(beam); };
  editor.add_column = [this](const ColumnRecord& column) { add_column(column); };
  editor.add_capital = [this](const CapitalRecord& capital) { add_capital(capital); };
  editor.delete_beam = [this](RecordId id) { delete_beam(id); };
  editor.delete_column = [this](RecordId id) { delete_column(id); };
  editor.delete_capital = [this](RecordId id) { delete_capital(id); };
  editor.stop_drawing = [this] { set_drawing_mode(InteractiveGraphicsView::Mode::none); };
  return editor;
}

void SlabVisualizer::toggle_draw_beam_2d() {
  set_drawing_mode(drawing_beam_2d ? InteractiveGraphicsView::Mode::none : InteractiveGraphicsView::Mode::beam);
}

void SlabVisualizer::toggle_draw_column_2d() {
  set_drawing_mode(drawing_column_2d ? InteractiveGraphicsView::Mode::none : InteractiveGraphicsView::Mode::column);
}

void SlabVisualizer::toggle_draw_capital_2d() {
  set_drawing_mode(drawing_capital_2d ? InteractiveGraphicsView::Mode::none : InteractiveGraphicsView::Mode::capital);
}

// Sets the flags, view mode, button texts and dialogs from one mode value, so at most one kind is
// drawn at a time. Going from beam to column, for example, also restores the beam button's text
// and hides the beam dialog, with no separate stop step.
void SlabVisualizer::set_drawing_mode(InteractiveGraphicsView::Mode mode) {
  using Mode = InteractiveGraphicsView::Mode;
  drawing_beam_2d = mode == Mode::beam;
  // This flag also reaches the builder, through geometry_inputs, at the next refresh.
  drawing_column_2d = mode == Mode::column;
  drawing_capital_2d = mode == Mode::capital;
  plan_view_->set_mode(mode);
  draw_beam_button_->setText(drawing_beam_2d ? QStringLiteral("Stop Drawing Beam (2D)")
                                             : QStringLiteral("Draw Beam with Mouse (2D)"));
  draw_column_button_->setText(drawing_column_2d ? QStringLiteral("Stop Drawing Column (2D)")
                                                 : QStringLiteral("Draw Column with Mouse (2D)"));
  draw_capital_button_->setText(drawing_capital_2d ? QStringLiteral("Stop Drawing Capital (2D)")
                                                   : QStringLiteral("Draw Capital with Mouse (2D)"));
  beam_dims_dialog_->setVisible(drawing_beam_2d);
  column_dims_dialog_->setVisible(drawing_column_2d);
  capital_dims_dialog_->setVisible(drawing_capital_2d);
}

void SlabVisualizer::rewrite(TableDialog* table) {
  if (table) table->update_table();
}

// The record is added first because the refresh rebuilds from the list. An open table is rewritten
// once more at the end, which keeps it in step with the records even when the refresh failed
// before publishing.
void SlabVisualizer::add_drawn_beam(const BeamRecord& beam) {
  model_.records().add_beam(beam);
  update_beams_input();
  update_visualization();
  rewrite(beam_table_dialog_);
}

void SlabVisualizer::add_column(const ColumnRecord& column) {
  model_.records().add_column(column);
  update_visualization();
  rewrite(column_table_dialog_);
}

void SlabVisualizer::add_capital(const CapitalRecord& capital) {
  model_.records().add_capital(capital);
  update_visualization();
  // Not a repeat of the refresh: the handlers of `changed` leave the capital table out, so without
  // this call an open one would miss the new row.
  rewrite(capital_table_dialog_);
}

void SlabVisualizer::delete_beam(RecordId id) {
  const auto k = index_of(model_.records().beams, id);
  // The id may belong to a beam that has gone since it was picked; then nothing is removed and no
  // refresh runs.
  if (!k) return;
  model_.records().remove_beam(*k);
  update_beams_input();
  update_visualization();
  rewrite(beam_table_dialog_);
}

void SlabVisualizer::delete_column(RecordId id) {
  const auto k = index_of(model_.records().columns, id);
  if (!k) return;
  model_.records().remove_column(*k);
  update_visualization();
  rewrite(column_table_dialog_);
}

void SlabVisualizer::delete_capital(RecordId id) {
  const auto k = index_of(model_.records().capitals, id);
  if (!k) return;
  model_.records().remove_capital(*k);
  update_visualization();
  // As in add_capital, an open capital table learns of the change only through this call.
  rewrite(capital_table_dialog_);
}

void SlabVisualizer::show_transient(const QString& text, const QColor& color) {
  scene_view_->show_transient_message(SceneText{text, std::nullopt, 18, color});
  // Starting a running timer begins its interval again, so a message that replaces another gets
  // its full time on screen.
  transient_timer_.start();
}

// The boxes tested are those drawn, over the slab thickness of the last refresh.
void SlabVisualizer::pick_point_3d(const Point3& point) {
  // The target names its record by kind and id and not by position, so it can be looked up again
  // after the question has been answered.
  const std::optional<PickTarget> target = find_pick_target(model_.records(), model_.grid().thickness, point);
  if (!target) {
    show_transient(kPickMissed, css::red);
    return;
  }
  // Fetched while the record still exists: the closing message is shown after the deletion, when
  // its wording could no longer be taken from the record.
  const PickTexts texts = pick_texts(model_.records(), *target);
  QMessageBox question(QMessageBox::Question, texts.title, texts.question, QMessageBox::Yes | QMessageBox::No, this);
  // Pressing Enter by habit keeps the record; deleting takes a deliberate Yes.
  question.setDefaultButton(QMessageBox::No);
  if (run_modal(question) != QMessageBox::Yes) return;
  switch (target->kind) {
    case PickKind::beam: delete_beam(target->id); break;
    case PickKind::column: delete_column(target->id); break;
    case PickKind::capital: delete_capital(target->id); break;
  }
  show_transient(texts.deleted, css::green);
}

// A table is created on its first request, wired by `wire`, and rewritten on every later one;
// then shown, or brought to the front.
template <class Dialog>
void SlabVisualizer::open_table(Dialog*& dialog, const std::function<void(Dialog&)>& wire) {
  if (!dialog) {
    // `dialog` is a reference to the window's own pointer member, so this assignment is what makes
    // later requests, and the handlers of `changed`, find the table.
    dialog = new Dialog(this, model_);
    Dialog* table = dialog;
    // Captures the table pointer by value, since the handler outlives this call, and makes the
    // table the owner of its warning box.
    table->model()->refused = [table] {
      dialogs().message(table, MessageKind::warning, QStringLiteral("Invalid Input"),
                        QStringLiteral("Please enter a valid number."));
    };
    // The slab and areas tables pass an empty function, which must not be called.
    if (wire) wire(*table);
  } else {
    dialog->update_table();
  }
  if (dialog->isHidden()) {
    dialog->show();
  } else {
    dialog->raise();
    dialog->activateWindow();
  }
}

void SlabVisualizer::show_beam_table() {
  // The dialog type is spelled out because a lambda cannot be matched to the std::function
  // parameter by deduction. The wiring runs once, when the table is created. A beam edit must also
  // rewrite the read-only beams field before the refresh.
  open_table<BeamTableDialog>(beam_table_dialog_, [this](BeamTableDialog& table) {
    table.model()->edited = [this] {
      update_beams_input();
      update_visualization();
    };
  });
}

void SlabVisualizer::show_column_table() {
  open_table<ColumnTableDialog>(column_table_dialog_, [this](ColumnTableDialog& table) {
    table.model()->edited = [this] { update_visualization(); };
    // Deleting from the table takes the same route as a 3D pick, so the refresh and the rewriting
    // of the table come with it.
    table.delete_record = [this](RecordId id) { delete_column(id); };
  });
}

void SlabVisualizer::show_capital_table() {
  open_table<CapitalTableDialog>(capital_table_dialog_, [this](CapitalTableDialog& table) {
    table.model()->edited = [this] { update_visualization(); };
    table.delete_record = [this](RecordId id) { delete_capital(id); };
  });
}

void SlabVisualizer::show_slab_table() { open_table<SlabTableDialog>(slab_table_dialog_, {}); }

void SlabVisualizer::show_areas_table() {
  if (model_.areas().empty()) calculate_areas_and_loads();
  // From here on areas_shown holds, so each refresh recalculates the areas before the table is
  // rewritten.
  areas_table_opened = true;
  open_table<AreasTableDialog>(areas_table_dialog_, {});
}

}  // namespace corvalen::modeller
