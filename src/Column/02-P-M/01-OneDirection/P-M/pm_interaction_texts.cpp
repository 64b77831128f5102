/*
 * Serves the interaction diagram's texts, taken whole from the shared interaction texts and built
 * on first use.
 */
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/interaction/interaction_window_texts.h"
#include "base/text_pairs.h"

namespace corvalen::PM {

const TextsTable& texts() {
  static const TextsTable table = texts_of(interaction::add_window_texts);
  return table;
}

}  // namespace corvalen::PM
