/*
 * Feeds three prestressed calculators extreme numbers, one field at a time, and accepts just two
 * outcomes: a failure with a readable message, or results without infinity or NaN. Each test loops
 * over fields and kExtremes, starts from fresh default inputs, overwrites one field through a
 * table of pointers and calls calculate. Failures go to expect_failure_described; successes have
 * their numbers, their table texts or both checked. The text where names the field index and
 * value, as the loops go on after a failed check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;

namespace {

// The finite values strain different steps: 1e150 can be squared (1e300) but overflows when cubed,
// and denorm_min is above zero yet its reciprocal is infinite.
const double kExtremes[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
                            -1e300, 1e150, std::numeric_limits<double>::denorm_min(), -1.0, 0.0};

// An empty list counts as finite, so this says nothing about whether a result has any rows.
bool all_finite(const std::vector<double>& values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A failure must explain itself: its message may not be empty, nor show the infinite or undefined
// number that caused it.
template <class T>
void expect_failure_described(const Outcome<T>& out, const std::string& where) {
  EXPECT_FALSE(out.message().isEmpty()) << where;
  EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(out.message())) << where;
}

}  // namespace

// Each input in turn at an extreme value, the others at their defaults: a described failure, or
// results that are all finite numbers.
TEST(PrestressExtremes, StrandCurvesAreFiniteOrFail) {
  using namespace RambergOsgood;
  // The bound 8 is the length of field_of below. A pointer added there is tried only if the bound
  // grows too.
  for (std::size_t field = 0; field < 8; ++field) {
    for (double x : kExtremes) {
      Inputs in;
      // The table is rebuilt on each pass because its pointers lead into this pass's own inputs.
      double* field_of[] = {&in.fpu, &in.Ep, &in.lr.A, &in.lr.B, &in.lr.C, &in.sr.A, &in.sr.B, &in.sr.C};
      *field_of[field] = x;
      const std::string where = "field " + std::to_string(field) + " = " + std::to_string(x);
      const Outcome<Curves> out = calculate(in, Language::en);
      if (!out.ok()) {
        expect_failure_described(out, where);
        continue;
      }
      for (const auto* column : {&out->stress_lr, &out->error_lr, &out->stress_sr, &out->error_sr})
        EXPECT_TRUE(all_finite(*column)) << where;
      // The displayed texts are checked apart from the four columns, as the table may show numbers
      // that the columns do not hold.
      for (const QStringList& row : table(out.value(), Language::en).data)
        EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(row.join(' '))) << where;
    }
  }
}

TEST(PrestressExtremes, RelaxationRowsAreFiniteOrFail) {
  using namespace StrandRelaxationCalculator;
  for (std::size_t field = 0; field < 3; ++field) {
    for (double x : kExtremes) {
      Inputs in;
      // A short duration keeps each of the 27 runs small; only the three floating-point fields
      // vary here.
      in.duration = 5;
      double* field_of[] = {&in.fpy, &in.E, &in.ratio};
      *field_of[field] = x;
      const std::string where = "field " + std::to_string(field) + " = " + std::to_string(x);
      const Outcome<Relaxation> out = calculate(in, Language::en);
      if (!out.ok()) {
        expect_failure_described(out, where);
        continue;
      }
      for (const YearRow& y : out->rows)
        EXPECT_TRUE(all_finite({y.fp_LR, y.fp_SR, y.Ep_eff_LR, y.Ep_eff_SR, y.ratio_LR, y.ratio_SR})) << where;
    }
  }
  // The duration is a whole number, so it gets its own extremes, and all three must be refused.
  for (long long years : {LLONG_MIN, -1LL, LLONG_MAX}) {
    Inputs in;
    in.duration = years;
    EXPECT_FALSE(calculate(in, Language::en).ok()) << years;
  }
}

TEST(PrestressExtremes, GirderStationsAreFiniteOrFail) {
  using namespace StressBeamBridge;
  for (Profile profile : {Profile::parabolic, Profile::two_line}) {
    // The 29 fields are the length of field_of, and with two profiles and nine extremes they make
    // 522 calculations.
    for (std::size_t field = 0; field < 29; ++field) {
      for (double x : kExtremes) {
        Inputs in;
        in.profile = profile;
        // Index 22 is manual.cs, the first of the seven manual limits. From there on the girder
        // uses manual limits, so that the changed value belongs to the mode in use. A field
        // inserted earlier in the table shifts this boundary.
        in.limits = field >= 22 ? StressLimits::manual : StressLimits::automatic;
        double* field_of[] = {&in.btf, &in.ttf, &in.Hw, &in.tw, &in.bbf, &in.tbf, &in.gamma_c, &in.fc,
                           &in.fci, &in.eta, &in.L, &in.W_sup_d, &in.W_L, &in.n, &in.fpu, &in.fpi,
                           &in.Fi_ni, &in.C_C, &in.e0_mid, &in.e_end, &in.L1, &in.yield_factor,
                           &in.manual.cs, &in.manual.csus, &in.manual.ts, &in.manual.ti_initial,
                           &in.manual.ti_other, &in.manual.ci_initial, &in.manual.ci_other};
        *field_of[field] = x;
        const std::string where = "field " + std::to_string(field) + " = " + std::to_string(x);
        const Outcome<Result> out = calculate(in, Language::en);
        if (!out.ok()) {
          expect_failure_described(out, where);
          continue;
        }
        // Any accepted input, a huge span included, must stay within the station limit.
        EXPECT_LE(out->stations.size(), static_cast<std::size_t>(kMaxStations)) << where;
        for (const GeneralRowTexts& row : general_rows(out.value()))
          EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(row.value)) << where;
        for (const QStringList& row : station_rows(out.value()))
          EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(row.join(' '))) << where;
      }
    }
  }
}
