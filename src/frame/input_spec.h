#pragma once

#include <QString>
#include <vector>

#include "base/frame_inputs.h"

namespace corvalen {

// An option list with one of its items chosen (or, negated, any other item), by position: the
// condition a switched input depends on.
struct OptionIs {
  QString option_key;
  int index = 0;
  bool negated = false;
};

// What the gate asks of a field while the field is read.
enum class FieldRule {
  positive,      // a number > 0: a missing text, 0 or a negative number keeps Calculate closed
  non_negative,  // a number >= 0
  number,        // any number, zero and negatives included
  optional,      // may stay empty (the computation then takes its default)
};

// One input of a calculator as the frames lay it out and the road reads it: a typed number (a
// field) or an option list, in screen order. Texts: <key>_label (or label_key) and, for an option
// list, its items under <key>_combo (or items_key). A text that is not a number closes the gate
// whatever the field's rule.
struct InputSpec {
  // layout: an input a layout builds and hands to the road itself (a check box, a table of typed
  // cells) through CalculatorFrame::add_layout_inputs; the road neither gates, shows nor hides it,
  // and its binding reads what the layout put into the inputs.
  enum class Kind { field, option, layout };
  Kind kind = Kind::field;
  QString key;
  QString default_text;  // a field's text at start
  FieldRule rule = FieldRule::positive;
  // The input shows while every condition holds (none: always). A hidden input is neither gated
  // nor read: the computation gets the default of its member.
  std::vector<OptionIs> shown_when;
  // A shown input is read (gated and handed to the computation) only while these hold too: an
  // option can switch off a field that stays on screen.
  std::vector<OptionIs> read_when;
  int row = -1;       // standard frame: grid row; -1 the row after the previous input. Two
                      // inputs may share a row when only one of them shows at a time.
  QString label_key;  // a label text shared with another input
  QString items_key;  // an option list's items under a key of their own

  bool is_field() const { return kind == Kind::field; }
  QString label_text_key() const { return label_key.isEmpty() ? key + QStringLiteral("_label") : label_key; }
  QString items_text_key() const { return items_key.isEmpty() ? key + QStringLiteral("_combo") : items_key; }
};

// Whether an input shows, and whether it is read, with the option choices of `raw`.
bool input_shown(const InputSpec& input, const FrameInputs& raw);
bool input_read(const InputSpec& input, const FrameInputs& raw);

// Whether a field's parsed text meets its rule.
bool meets_rule(FieldRule rule, const InputNumber& number);

}  // namespace corvalen
