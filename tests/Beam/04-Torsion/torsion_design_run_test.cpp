/*
 * Feeds both torsion designs one broken input at a time and expects the shared range message, then
 * confirms that both accept their intact examples.
 */
#include "Beam/04-Torsion/torsion_design_run.h"

#include <gtest/gtest.h>

#include <limits>

#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "Beam/04-Torsion/torsion_shear_example.h"
#include "base/math_guard.h"
#include "support/qt_printers.h"

using namespace corvalen;
using torsion_shear_testing::worked_example;

// Both shear-and-torsion designs refuse any input that is no finite number before designing, so no
// row can echo it.
TEST(TorsionDesignRun, ANonFiniteInputIsARangeErrorInBothDesigns) {
  using torsion_shear::Inputs;
  // Pointers to members let one loop cover all fifteen numeric inputs. A new double field in
  // Inputs has to be added here by hand.
  for (double Inputs::*field : {&Inputs::Ln, &Inputs::L, &Inputs::hf, &Inputs::gamma_c, &Inputs::qu_L, &Inputs::Wd_Wall,
                                &Inputs::b, &Inputs::h, &Inputs::d, &Inputs::Cover, &Inputs::ds, &Inputs::fc,
                                &Inputs::fyt, &Inputs::fy, &Inputs::db}) {
    // NaN needs its own pass: every ordered comparison with it is false, so a check such as x <= 0
    // would not catch it.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
      Inputs in = worked_example(1.5);
      in.*field = bad;
      EXPECT_EQ(TorsionShearBeamCantilever::calculate(in, Language::en).message(), kMathRange);
      EXPECT_EQ(TorsionShearBeamSide::calculate(in, Language::en).message(), kMathRange);
    }
  }
  // Without these two lines, a design that refused everything would pass the loop above.
  EXPECT_TRUE(TorsionShearBeamCantilever::calculate(worked_example(1.5), Language::en).ok());
  EXPECT_TRUE(TorsionShearBeamSide::calculate(worked_example(3), Language::en).ok());
}
