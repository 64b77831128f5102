#pragma once

#include <optional>

#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"
#include "frame/painted_view_dialog_gui.h"

namespace corvalen::SlabPunchingCalc {

// The plan beside the punching-shear inputs: its placeholder until the first successful
// calculation, then the slab, drop panel, clipped critical sections and column of the last one,
// fitted to the punching zone or, after toggle_zoom(), to the slab as well.
class PunchingShearView : public PaintedView {
  Q_OBJECT
 public:
  explicit PunchingShearView(QWidget* parent = nullptr);

  const std::optional<PlanData>& data() const { return data_; }
  bool fit_to_slab() const { return fit_to_slab_; }
  // Keeps the plan of a calculation and repaints.
  void set_data(const PlanData& data);
  // Flips between fitting the punching zone and fitting the slab, and repaints.
  void toggle_zoom();

 protected:
  void paint(QPainter& painter, QSize size) const override;

 private:
  std::optional<PlanData> data_;
  bool fit_to_slab_ = false;
};

}  // namespace corvalen::SlabPunchingCalc
