#pragma once

#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"

namespace corvalen::shear_beam_testing {

// The analysis of a calculation that is expected to succeed (empty, with a test failure, otherwise).
inline ShearBeam::ShearAnalysis analysis_of(const ShearBeam::Inputs& in) {
  const auto out = ShearBeam::calculate(in, Language::en);
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out->payload : ShearBeam::ShearAnalysis{};
}

}  // namespace corvalen::shear_beam_testing
