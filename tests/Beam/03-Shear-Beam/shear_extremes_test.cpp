/*
 * Feeds random mixes of tiny, ordinary and huge numbers to the three shear calculations and scans
 * the resulting rows for inf or nan. Each trial draws twelve numbers once and reuses them for all
 * three. A calculation may refuse its input; for the simple and the station check the refusal must
 * then carry a message.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using corvalen::testing::row_shows_inf_or_nan;

namespace {

// Every input the gate admits (a number > 0), from the tiny to the huge.
constexpr std::array<double, 7> kMagnitudes{1e-300, 1e-9, 0.01, 1, 450, 1e9, 1e300};

// The N values are picked independently, so magnitudes can repeat and 1e-300 can meet 1e300 in one
// input. The distribution includes both ends, hence size() - 1.
template <size_t N>
std::array<double, N> draw(std::mt19937& rng) {
  std::uniform_int_distribution<size_t> pick(0, kMagnitudes.size() - 1);
  std::array<double, N> out{};
  for (double& x : out) x = kMagnitudes[pick(rng)];
  return out;
}

void expect_finite(const Outcome<ResultSteps>& r, const char* what, int trial) {
  if (!r.ok()) {
    EXPECT_FALSE(r.message().isEmpty()) << what << " trial " << trial;
    return;
  }
  for (const ResultRow& row : r->rows)
    EXPECT_FALSE(row_shows_inf_or_nan(row)) << what << " trial " << trial << ": " << row.calculation.toStdString()
                                            << " = " << row.value.toStdString();
}

}  // namespace

// Extreme inputs end in a reported failure or in finite texts, never in inf or nan on screen.
TEST(ShearExtremes, NoInfOrNanInAnyCell) {
  // The fixed seed repeats the same trials on each run with the same standard library, so the
  // printed trial number leads back to the failing input.
  std::mt19937 rng(20261221);
  for (int trial = 0; trial < 3000; ++trial) {
    const auto a = draw<12>(rng);
    const formulas::StirrupLayout layout{a[0], a[1], a[2], a[3], a[4], a[5], a[6]};
    expect_finite(SHearSimple::calculate({layout, a[7]}, Language::en), "simple", trial);
    ShearBeamStation::Inputs station;
    station.layout = layout;
    station.wu = a[8];
    station.L = a[9];
    station.B_c = a[10];
    station.L_free = a[11];
    expect_finite(ShearBeamStation::calculate(station, Language::en), "station", trial);
    const ShearBeamStationPinnedSupport::Inputs design{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]};
    const auto d = ShearBeamStationPinnedSupport::calculate(design, Language::en);
    // A refused design has no steps to scan.
    if (d.ok()) {
      expect_finite(d->steps, "design", trial);
    }
  }
}
