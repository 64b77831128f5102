/*
 * Feeds the four anchorage and splice calculators with pairs of extreme numbers and accepts either
 * a failure that explains itself or rows free of infinities and not-a-numbers. The values
 * themselves are not checked. Two nested loops over the same eight numbers give 64 pairs, and each
 * pair goes through all four calculators.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;

namespace {

// Runs from the smallest positive double to the largest, with ordinary sizes between. Products of
// the large ones overflow and those of the small ones vanish, which is where an infinity or a zero
// divisor would arise.
const double kExtremes[] = {std::numeric_limits<double>::denorm_min(), 1e-300, 1e-5, 1.0, 25.0, 1e150, 1e300,
                            std::numeric_limits<double>::max()};

// Either a failure with a message, or rows without an infinity or a not-a-number.
void expect_sound(const Outcome<ResultSteps>& out, const std::string& where) {
  if (!out.ok()) {
    EXPECT_FALSE(out.message().isEmpty()) << where;
    EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(out.message())) << where;
    return;
  }
  for (const ResultRow& row : out->rows) EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(row)) << where;
}

// Labels a failure with the pair that caused it.
std::string at(double a, double b) { return std::to_string(a) + " / " + std::to_string(b); }

}  // namespace

TEST(AnchorageExtremes, NoCellShowsAnInfinityOrANotANumber) {
  namespace ld = DevelopmentLength_9_21_3_2;
  namespace ldc = DevelopmentLengthLdc_9_21_3_8_1;
  namespace ldh = DevelopmentLengthLdhHook_9_21_3_3;
  namespace lap = OverlapBarSplices;
  for (double a : kExtremes) {
    for (double b : kExtremes) {
      ld::Inputs t;
      t.fy = a;
      t.db = b;
      t.fc = a;
      // The factor is read from the text after the last colon, so the label before it can be
      // anything.
      t.psi_t_item = t.psi_e_item = t.psi_s_item = t.psi_g_item = "x: 1.5";
      t.ktr_option = 1;
      t.ds = a;
      t.n_s = b;
      t.S = b;
      t.n = a;
      t.db_space = a;
      t.db_cover = b;
      expect_sound(ld::calculate(t, Language::en), "tension " + at(a, b));

      expect_sound(ldc::calculate({a, b, b, "x: 0.75"}, Language::en), "compression " + at(a, b));

      ldh::Inputs h;
      h.fy = a;
      h.db = b;
      h.fc = a;
      h.psi_e_item = h.psi_r_item = h.psi_o_item = "x: 1.6";
      h.bar_type = 1;
      expect_sound(ldh::calculate(h, Language::en), "hook " + at(a, b));

      lap::Inputs o;
      o.fy = a;
      // Bar sizes are capped at 36 while the strength and the lengths stay extreme: b = 1e300
      // gives db = 36 but Lcd = 1e300.
      o.db = std::min(b, 36.0);
      o.fc = 25;
      o.Ld = a;
      o.Lcd = b;
      o.splice_class = lap::SpliceClass::B;
      o.length_type = lap::LengthType::different;
      o.db_large = std::min(a, 36.0);
      o.db_small = std::min(b, 36.0);
      expect_sound(lap::calculate(o, Language::en), "overlap " + at(a, b));
    }
  }
}
