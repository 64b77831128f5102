#pragma once

#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>

// Runs `check` on `base` with one field at a time set to each extreme value a fuzzer reaches
// first: zero, negative, subnormal-small, huge, infinite and not-a-number.
namespace corvalen::prestressed_testing {

template <class Inputs, class Check>
void for_each_extreme(const Inputs& base, std::initializer_list<double Inputs::*> fields, Check check) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0, -1.0, 4.9e-324, 1e-300, 1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
  int field = 0;
  for (double Inputs::*member : fields) {
    for (double value : values) {
      Inputs in = base;
      in.*member = value;
      std::ostringstream where;
      where << "field " << field << " = " << value;
      check(in, where.str());
    }
    ++field;
  }
}

}  // namespace corvalen::prestressed_testing
