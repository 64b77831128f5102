/*
 * Decides from the typed fields and the layers table which actions are open. The fields are
 * examined first, and their result tells scan_layers which of its two scans to run.
 */
#include "Column/02-P-M/interaction/section_fields_gate.h"

namespace corvalen::interaction {

Gate window_gate(const FrameInputs& fields, std::initializer_list<const char*> positive,
                 std::initializer_list<const char*> non_negative, const std::vector<LayerCells>& rows) {
  bool calculate = true, non_number = false;
  // The loop does not stop at the first failing field, because a later one may hold a text that is
  // not a number.
  for (const char* key : positive) {
    const InputNumber n = fields.input(QString::fromLatin1(key));
    non_number |= n.kind == InputNumber::Kind::invalid;
    calculate &= n.is_positive();
  }
  for (const char* key : non_negative) {
    const InputNumber n = fields.input(QString::fromLatin1(key));
    non_number |= n.kind == InputNumber::Kind::invalid;
    // A blank field passes here, while in the loop above it fails is_positive.
    if (n.is_number() && n.value < 0.0) calculate = false;
  }
  bool section = true;
  for (const char* key : {"b", "h", "cover"}) section &= fields.input(QString::fromLatin1(key)).is_positive();
  Gate g;
  // Returns before any layer cell is read; calculate and show_section keep their default of false.
  if (non_number) {
    g.non_number = true;
    return g;
  }
  const LayerScan scan = scan_layers(rows, calculate, section);
  g.non_number = scan.non_number;
  g.calculate = !scan.non_number && calculate && scan.enough_layers;
  g.show_section = !scan.non_number && section && scan.any_layer;
  return g;
}

}  // namespace corvalen::interaction
