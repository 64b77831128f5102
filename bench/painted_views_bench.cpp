/*
 * Times the painting of slab, footing, wall and girder pictures into an off-screen image. Each
 * benchmark prepares its data before the loop, either by running a calculation or by filling a
 * view directly, and passes a painting callback to paint_into_image, which owns the timed loop.
 * The callbacks capture locals by reference; this works because the loop finishes inside that
 * call, while the locals still exist.
 */
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "Fundation/01-Wall-Footings/WallFoothing/footing_section_drawing.h"
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_plan.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"
#include "Wall/01-Bearing-Wall/BearingWall/wall_section_drawing.h"
#include "plot/painting.h"

// Each painted result view drawn from a worked example at 1600 × 1000, the size of a dialog made
// full screen on a large monitor: geometry, label placement with the font's metrics and painting.
using namespace corvalen;

namespace {

// Used both for the image and as the size given to the paint functions, so the layout fills
// exactly the picture that is painted.
const QSize kSize(1600, 1000);

// A new image is made in every pass, so its allocation is part of the measured time.
void paint_into_image(benchmark::State& state, const std::function<void(QPainter&)>& paint) {
  for (auto _ : state) {
    const QImage image = plot::paint_picture(kSize, paint);
    // constBits gives the pixel address without detaching the image, so no deep copy enters the
    // time.
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_PaintSlabViewTwoSpans(benchmark::State& state) {
  // The whole result stays in r because the callback reads its slab payload again on each pass.
  // value() is taken without a check, so the example must be one that calculates.
  const auto r = SlabOneWay::calculate(slab_one_way_testing::two_spans(), Language::fa).value();
  paint_into_image(state,
                   [&](QPainter& p) { SlabOneWay::paint_slab_view(p, kSize, r.payload.slab, {}, Language::fa); });
}
BENCHMARK(BM_PaintSlabViewTwoSpans)->Unit(benchmark::kMillisecond);

void BM_PaintShearDiagramTwoSpans(benchmark::State& state) {
  const auto r = SlabOneWay::calculate(slab_one_way_testing::two_spans(), Language::fa).value();
  paint_into_image(state,
                   [&](QPainter& p) { SlabOneWay::paint_shear_diagram(p, kSize, r.payload.shear, Language::fa); });
}
BENCHMARK(BM_PaintShearDiagramTwoSpans)->Unit(benchmark::kMillisecond);

void BM_PaintPunchingPlanWithDropPanel(benchmark::State& state) {
  SlabPunchingCalc::Inputs in;
  // The other inputs keep their defaults. The plan is copied out of the temporary result, which is
  // gone by the time painting starts.
  in.has_cap = true;
  const SlabPunchingCalc::PlanData plan = SlabPunchingCalc::calculate(in).value().plan;
  paint_into_image(state, [&](QPainter& p) { SlabPunchingCalc::paint_plan(p, kSize, plan, true); });
}
BENCHMARK(BM_PaintPunchingPlanWithDropPanel)->Unit(benchmark::kMillisecond);

void BM_PaintWallFootingSection(benchmark::State& state) {
  // No calculation runs here. The values go by position, so their order must follow the members of
  // View; swapping two of the same type would still compile and draw a different footing.
  const WallFoothing::View view{3.0, 0.5, 300, 16, 14};
  paint_into_image(state, [&](QPainter& p) { WallFoothing::paint_footing_section(p, kSize, view); });
}
BENCHMARK(BM_PaintWallFootingSection)->Unit(benchmark::kMillisecond);

void BM_PaintColumnFootingPlan(benchmark::State& state) {
  const ColumnFooting::View view{3.0, 2.0, 0.4, 0.4, 13, 13};
  paint_into_image(state, [&](QPainter& p) { ColumnFooting::paint_footing_plan(p, kSize, view, Language::fa); });
}
BENCHMARK(BM_PaintColumnFootingPlan)->Unit(benchmark::kMillisecond);

void BM_PaintBearingWallSection(benchmark::State& state) {
  // Filled by position as in the footing benchmarks, without running the wall's design.
  const BearingWall::View view{4000, 200, 350, 12, 10};
  paint_into_image(state, [&](QPainter& p) { BearingWall::paint_wall_section(p, kSize, view, Language::fa); });
}
BENCHMARK(BM_PaintBearingWallSection)->Unit(benchmark::kMillisecond);

void BM_PaintPrestressedTeeSection(benchmark::State& state) {
  CheckMoment::Inputs in = check_moment_testing::default_inputs();
  // Shape and bw must be set before the next step: the view is built from the inputs once, and a
  // later change to them would not reach it.
  in.section = CheckMoment::SectionShape::tee;
  in.bw = 300;
  const CheckMoment::SectionView view = CheckMoment::make_section_view(CheckMoment::section_view_inputs(in)).value();
  paint_into_image(state, [&](QPainter& p) { CheckMoment::paint_section_view(p, kSize, view); });
}
BENCHMARK(BM_PaintPrestressedTeeSection)->Unit(benchmark::kMillisecond);

}  // namespace
