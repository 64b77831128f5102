/*
 * Keeps the latest punching-shear plan and the zoom choice, and schedules a repaint whenever
 * either changes, so that paint() draws the current state with paint_plan().
 */
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/punching_shear_view_gui.h"

namespace corvalen::SlabPunchingCalc {

PunchingShearView::PunchingShearView(QWidget* parent) : PaintedView(parent) { setMinimumSize(500, 500); }

void PunchingShearView::set_data(const PlanData& data) {
  data_ = data;
  update();
}

void PunchingShearView::toggle_zoom() {
  fit_to_slab_ = !fit_to_slab_;
  update();
}

void PunchingShearView::paint(QPainter& painter, QSize size) const { paint_plan(painter, size, data_, fit_to_slab_); }

}  // namespace corvalen::SlabPunchingCalc
