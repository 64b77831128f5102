#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/interaction/interaction_window_texts.h"
#include "base/text_pairs.h"

namespace corvalen::PM {

const TextsTable& texts() {
  static const TextsTable table = [] {
    TextsTable::Map fa, en;
    interaction::add_window_texts(TextPairs{fa, en});
    return TextsTable(std::move(fa), std::move(en));
  }();
  return table;
}

}  // namespace corvalen::PM
