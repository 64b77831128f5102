#pragma once

#include <vector>

#include "frame/calculator.h"

namespace corvalen::prestressed {

// The inputs the creep and shrinkage windows end with: the relative humidity (prefilled 70 %) and
// the member's width, height and length in mm, bound to In's H_humidity, b, h and L.
template <class In>
std::vector<Input<In>> member_size_inputs() {
  return {field("H_humidity", &In::H_humidity).prefilled("70"), field("b_width", &In::b), field("h_height", &In::h),
          field("L_length", &In::L)};
}

}  // namespace corvalen::prestressed
