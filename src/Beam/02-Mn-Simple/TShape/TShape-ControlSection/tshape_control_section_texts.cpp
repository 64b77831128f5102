#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"
#include "base/texts_literals.h"
#include "base/texts_parts.h"

namespace corvalen::TShapeControlSection {

using namespace texts_literals;

namespace {

TextsTable::Map texts_in(Language language) {
  const bool fa = language == Language::fa;
  return joined_texts({tshape::flange_texts(language),
                       {
                           {"window_title", fa ? u("محاسبه عرض موثر مقطع T شکل")
                                               : u("Effective Width Calculation for T-Section")},
                           {"param_names", ul({"bw", "Sw", "Ln", "hf", "be"})},
                       }});
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table(texts_in(Language::fa), texts_in(Language::en));
  return table;
}

}  // namespace corvalen::TShapeControlSection
