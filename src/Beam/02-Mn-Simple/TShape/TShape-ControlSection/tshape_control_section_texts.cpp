/*
 * Builds the text table of the effective-width calculator from the shared flange texts, its own
 * title and the row names.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"

namespace corvalen::TShapeControlSection {

namespace {

void add_texts(const TextPairs& both) {
  tshape::add_flange_texts(both);
  both("window_title", "محاسبه عرض موثر مقطع T شکل", "Effective Width Calculation for T-Section");
  // The order must follow Row, since calculate looks names up by row value.
  const QStringList names{"bw", "Sw", "Ln", "hf", "be"};
  both.list("param_names", names, names);
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::TShapeControlSection
