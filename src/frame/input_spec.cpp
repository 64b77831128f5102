/*
 * Decides from the current option choices whether an input shows and whether it is read, and tests
 * a parsed number against its field's rule. An input that does not show is never read, whatever
 * its read_when says.
 */
#include "frame/input_spec.h"

#include <algorithm>

namespace corvalen {

namespace {
bool all_hold(const std::vector<OptionIs>& conditions, const FrameInputs& raw) {
  // An empty list holds. With item 1 chosen, a condition on index 1 gives true, and the same
  // condition negated gives false.
  return std::all_of(conditions.begin(), conditions.end(),
                     [&](const OptionIs& c) { return (raw.option_index(c.option_key) == c.index) != c.negated; });
}
}  // namespace

bool input_shown(const InputSpec& input, const FrameInputs& raw) { return all_hold(input.shown_when, raw); }

bool input_read(const InputSpec& input, const FrameInputs& raw) {
  return input_shown(input, raw) && all_hold(input.read_when, raw);
}

bool meets_rule(FieldRule rule, const InputNumber& n) {
  switch (rule) {
    case FieldRule::positive:
      return n.is_positive();
    case FieldRule::non_negative:
      return n.is_number() && n.value >= 0.0;
    case FieldRule::number:
      return n.is_number();
    case FieldRule::optional:
      return n.kind != InputNumber::Kind::invalid;
  }
  return false;
}

}  // namespace corvalen
