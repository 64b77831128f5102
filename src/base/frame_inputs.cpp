/*
 * Parses each field once, when it is set, and keeps the text beside the resulting number for later
 * reads. Lookups go through find, so asking for an unknown key adds no entry and has_field keeps
 * its answer.
 */
#include "base/frame_inputs.h"

namespace corvalen {

void FrameInputs::set_field(const QString& key, const QString& text) {
  fields_[key] = Field{text, parse_input_number(text)};
}

void FrameInputs::set_option(const QString& key, int index, const QString& text) {
  options_[key] = Option{index, text};
}

double FrameInputs::number(const QString& key) const {
  auto it = fields_.find(key);
  // A typed "0", an unreadable "abc" and an absent key all give 0.0; input() tells them apart by
  // kind.
  return it != fields_.end() && it->second.number.is_number() ? it->second.number.value : 0.0;
}

InputNumber FrameInputs::input(const QString& key) const {
  auto it = fields_.find(key);
  return it == fields_.end() ? InputNumber{} : it->second.number;
}

QString FrameInputs::field_text(const QString& key) const {
  auto it = fields_.find(key);
  return it == fields_.end() ? QString() : it->second.text;
}

int FrameInputs::option_index(const QString& key) const {
  auto it = options_.find(key);
  return it == options_.end() ? -1 : it->second.index;
}

QString FrameInputs::option_text(const QString& key) const {
  auto it = options_.find(key);
  return it == options_.end() ? QString() : it->second.text;
}

}  // namespace corvalen
