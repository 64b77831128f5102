/*
 * Connects the view buttons to their dialogs: the plot is drawn from the kept results table, the
 * details from the computed point records. The user's values are read from the fields, apart from
 * the calculation.
 */
#include "Column/02-P-M/interaction/interaction_views_gui.h"

#include "base/modal_gui.h"

namespace corvalen::interaction {

namespace {

// Zero and negative numbers pass through here; interaction_figure drops the negative ones.
std::optional<double> typed(const FrameInputs& inputs, const char* key) {
  const InputNumber n = inputs.input(QString::fromLatin1(key));
  return n.is_number() ? std::optional<double>(n.value) : std::nullopt;
}

}  // namespace

PlotUser user_from_fields(const FrameInputs& inputs) {
  return {typed(inputs, "e"), typed(inputs, "pu"), typed(inputs, "mu")};
}

void open_plot(const ViewContext& view, const PlotUser& user, WindowKind kind) {
  const auto& table = view.road->results_table_data();
  // Without a kept results table there is nothing to draw, so no dialog opens.
  if (!table) return;
  PlotDialog dialog(table->data, view.language, user, kind, view.owner);
  run_modal(dialog);
}

void open_details(const InteractionPoints& points, const ViewContext& view, WindowKind kind) {
  CalculationDetailsDialog dialog(points.records, view.language, kind, view.owner);
  run_modal(dialog);
}

}  // namespace corvalen::interaction
