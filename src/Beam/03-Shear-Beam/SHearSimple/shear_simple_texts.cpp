/*
 * Builds the text table from the shared check texts and the shared row names, filling both
 * languages in one pass.
 */
#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"

namespace corvalen::SHearSimple {

namespace {

void add_texts(const TextPairs& both) {
  shear_check::add_check_texts(both);
  both.list("param_names", shear_check::check_param_names(Language::fa), shear_check::check_param_names(Language::en));
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::SHearSimple
