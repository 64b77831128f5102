#pragma once

#include <vector>

#include "frame/calculator.h"

// What the development-length and lap-splice calculators declare alike.
namespace corvalen::anchorage {

// The bar and concrete inputs every one of them starts with: fy, db and fc.
template <class In>
std::vector<Input<In>> bar_inputs() {
  return {field("fy", &In::fy), field("db", &In::db), field("fc", &In::fc)};
}

// A failure shows the computation's own text in the error box (its computations word their
// failures fully) and leaves no rows on screen that no longer match the inputs; a field past the
// gate that holds no number is described as the conversion says it; the sheet is headed in the
// window's language.
inline void share_rules(RoadRules& rules) {
  rules.failure_display = FailureDisplay::empty_table;
  rules.failure_box = FailureBox::own_words;
  rules.unreadable = UnreadableWording::conversion;
  rules.export_headers = ExportHeaders::current_language;
}

}  // namespace corvalen::anchorage
