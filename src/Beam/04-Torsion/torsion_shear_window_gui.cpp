#include "Beam/04-Torsion/torsion_shear_window_gui.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include "Beam/04-Torsion/torsion_plots.h"
#include "frame/figure_window_gui.h"
#include "frame/frame_spec_pieces_gui.h"

namespace corvalen::torsion_shear {

namespace {
const QString kShearType = QStringLiteral("shear_type");
const QString kSpanType = QStringLiteral("span_type");
const QString kMiddleShear = QStringLiteral("simple_shear_type");
// Refusals whose text is the whole message, not a description inside the error template.
const QStringList kRefusalKeys{"error_zero_spacing", "error_no_stirrup_core", "error_torsion_at_d"};
}  // namespace

FrameSpec window_spec(const QString& folder_path, const TextsTable& texts, int row_count) {
  FrameSpec spec;
  spec.folder_path = folder_path;
  spec.texts = texts;
  spec.inputs = {InputSpec::field("Ln"),
                 InputSpec::field("L"),
                 InputSpec::field("hf"),
                 InputSpec::field("gamma_c", "25"),
                 InputSpec::optional_field("qu_L"),
                 InputSpec::optional_field("Wd_Wall"),
                 InputSpec::field("b"),
                 InputSpec::field("h"),
                 InputSpec::field("d"),
                 InputSpec::field("Cover"),
                 InputSpec::field("ds"),
                 InputSpec::field("fc"),
                 InputSpec::field("fyt"),
                 InputSpec::field("fy"),
                 InputSpec::field("db"),
                 InputSpec::option(kShearType),
                 InputSpec::option(kSpanType),
                 InputSpec::option(kMiddleShear)};
  spec.guide_picture = QStringLiteral("BeamDesign.png");
  spec.table = TableSpec{row_count, {150, 200, 250, 100, 100, 100, 200}, 800};
  spec.export_headers = ExportHeaders::current_language;
  spec.min_input_rows = 21;
  spec.buttons = {ButtonSpec{"plot_button"}, ButtonSpec{"plot_torsion_button"}, ButtonSpec{"reinforcement_button"}};
  spec.layout_options = wide_scrolling_layout();
  spec.refusal_keys = kRefusalKeys;
  return spec;
}

Inputs beam_inputs(const FrameInputs& in) {
  Inputs out;
  out.Ln = in.number("Ln");
  out.L = in.number("L");
  out.hf = in.number("hf");
  out.gamma_c = in.number("gamma_c");
  out.qu_L = in.number("qu_L");
  out.Wd_Wall = in.number("Wd_Wall");
  out.b = in.number("b");
  out.h = in.number("h");
  out.d = in.number("d");
  out.Cover = in.number("Cover");
  out.ds = in.number("ds");
  out.fc = in.number("fc");
  out.fyt = in.number("fyt");
  out.fy = in.number("fy");
  out.db = in.number("db");
  out.shear_type = in.option_index(kShearType) == 1 ? ShearType::frame : ShearType::simply_supported;
  out.span_type = in.option_index(kSpanType) == 1 ? SpanType::other : SpanType::first;
  out.middle_shear = in.option_index(kMiddleShear) == 1 ? MiddleShear::non_zero : MiddleShear::zero;
  return out;
}

TorsionShearWindow::TorsionShearWindow(FrameSpec spec, DesignRunner runner, QWidget* parent)
    : StandardFrame(std::move(spec), parent),
      runner_(std::move(runner)),
      plot_button_(button("plot_button")),
      plot_torsion_button_(button("plot_torsion_button")),
      reinforcement_button_(button("reinforcement_button")) {
  connect(plot_button_, &QPushButton::clicked, this, &TorsionShearWindow::plot_shear_diagram);
  connect(plot_torsion_button_, &QPushButton::clicked, this, &TorsionShearWindow::plot_torsion_diagram);
  connect(reinforcement_button_, &QPushButton::clicked, this, &TorsionShearWindow::plot_reinforcement_areas);
  // The plot buttons are open exactly while Export is: results kept and no field holding a non-number.
  export_button()->installEventFilter(this);
  apply_shear_type();
  update_calculate_button();
}

bool TorsionShearWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == export_button() && event->type() == QEvent::EnabledChange) {
    const bool open = export_button()->isEnabled() && plot_data_.has_value();
    for (QPushButton* b : {plot_button_, plot_torsion_button_, reinforcement_button_})
      b->setEnabled(open);
  }
  return StandardFrame::eventFilter(watched, event);
}

void TorsionShearWindow::toggle_span_type(int index) {
  const bool shown = index == 1;
  set_input_visible(kSpanType, shown);
  if (QComboBox* combo = option(kSpanType)) combo->setEnabled(shown);
}

void TorsionShearWindow::toggle_simple_shear_type(int index) {
  const bool shown = index == 0;
  set_input_visible(kMiddleShear, shown);
  if (QComboBox* combo = option(kMiddleShear)) combo->setEnabled(shown);
}

void TorsionShearWindow::apply_shear_type() {
  const int index = option(kShearType) ? option(kShearType)->currentIndex() : 0;
  toggle_span_type(index);
  toggle_simple_shear_type(index);
}

void TorsionShearWindow::on_option_changed(const QString& key, int) {
  if (key == kShearType) apply_shear_type();
}

void TorsionShearWindow::on_language_changed() { apply_shear_type(); }

Outcome<ResultSteps> TorsionShearWindow::compute(const FrameInputs& inputs) {
  plot_data_.reset();
  Outcome<DesignRun> run = runner_(beam_inputs(inputs), inputs.language);
  if (!run) return run.failure();
  plot_data_ = run->plot;
  return run->steps;
}

void TorsionShearWindow::show_failure(const Failure& failure) {
  plot_data_.reset();
  StandardFrame::show_failure(failure);
}

void TorsionShearWindow::plot_shear_diagram() {
  if (plot_data_) FigureWindow::open(torsion_plots::shear_diagram(*plot_data_));
}

void TorsionShearWindow::plot_torsion_diagram() {
  if (plot_data_) FigureWindow::open(torsion_plots::torsion_diagram(*plot_data_));
}

void TorsionShearWindow::plot_reinforcement_areas() {
  if (plot_data_) FigureWindow::open(torsion_plots::reinforcement_areas(*plot_data_));
}

}  // namespace corvalen::torsion_shear
