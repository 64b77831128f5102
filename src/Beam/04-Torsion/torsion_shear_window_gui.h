#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "frame/standard_frame_gui.h"

class QPushButton;

// The window both shear-and-torsion beam calculators stand on: the standard frame with the
// shear-type toggles, three plot buttons opening stand-alone figure windows, and the plot record
// of the last successful calculation.
namespace corvalen::torsion_shear {

using DesignRunner = std::function<Outcome<DesignRun>(const Inputs&, Language)>;

// The frame declaration shared by both calculators: their 18 inputs, table and picture.
FrameSpec window_spec(const QString& folder_path, const TextsTable& texts, int row_count);
// The inputs as the computation takes them (blank optional loads count as 0).
Inputs beam_inputs(const FrameInputs& in);

class TorsionShearWindow : public StandardFrame {
  Q_OBJECT

 public:
  TorsionShearWindow(FrameSpec spec, DesignRunner runner, QWidget* parent = nullptr);

  QPushButton* plot_button() const { return plot_button_; }
  QPushButton* plot_torsion_button() const { return plot_torsion_button_; }
  QPushButton* reinforcement_button() const { return reinforcement_button_; }
  const std::optional<TorsionPlotData>& plot_data() const { return plot_data_; }

 public slots:
  void toggle_span_type(int index);
  void toggle_simple_shear_type(int index);
  void plot_shear_diagram();
  void plot_torsion_diagram();
  void plot_reinforcement_areas();

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
  void on_option_changed(const QString& key, int index) override;
  void on_language_changed() override;
  void show_failure(const Failure& failure) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply_shear_type();

  DesignRunner runner_;
  QPushButton* plot_button_;
  QPushButton* plot_torsion_button_;
  QPushButton* reinforcement_button_;
  std::optional<TorsionPlotData> plot_data_;
};

}  // namespace corvalen::torsion_shear
