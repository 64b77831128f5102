/*
 * Provides a standard frame in which some inputs appear only while a chosen option list stands at
 * its second item. The same option index decides both what is visible and what is read, so hidden
 * fields do not take part in a calculation. Visibility is settled at construction and again after
 * an option change or a relabelling.
 */
#include "Beam/anchorage_frame_gui.h"

#include <QComboBox>

#include "frame/frame_texts.h"
#include "base/option_factor.h"

namespace corvalen::anchorage {

FrameSpec two_panel_spec(QString folder_path, TextsTable texts, std::vector<InputSpec> inputs, int result_rows) {
  FrameSpec spec;
  spec.folder_path = std::move(folder_path);
  spec.texts = std::move(texts);
  spec.inputs = std::move(inputs);
  spec.layout = FrameLayout::scrolling_two_panel;
  spec.table = {result_rows, {150, 200, 250, 100, 100, 100, 200}, 800};
  // A failed calculation leaves no rows on screen that no longer match the inputs.
  spec.failure_display = FailureDisplay::empty_table;
  spec.export_headers = ExportHeaders::current_language;
  spec.min_input_rows = 21;
  return spec;
}

AnchorageFrame::AnchorageFrame(FrameSpec spec, SwitchedInputs switched, QWidget* parent)
    : StandardFrame(std::move(spec), parent), switched_(std::move(switched)) {
  // Needed at once, so that the first display already agrees with the option's starting item.
  apply_switch();
}

void AnchorageFrame::apply_switch() {
  if (switched_.option_key.isEmpty()) return;
  show_for_second_item(switched_.keys, option(switched_.option_key)->currentIndex());
}

void AnchorageFrame::on_option_changed(const QString& key, int) {
  if (!switched_.option_key.isEmpty() && key == switched_.option_key) apply_switch();
}

void AnchorageFrame::relabel_own_widgets() { apply_switch(); }

void AnchorageFrame::show_failure(const Failure& failure) {
  message(MessageKind::critical, frame_key::error_title, failure.message);
  clear_results();
  update_calculate_button();
}

void AnchorageFrame::show_for_second_item(const QStringList& keys, int index) {
  // Any index other than 1 hides the fields, including the -1 a combo box reports when nothing is
  // selected.
  for (const QString& key : keys) set_input_visible(key, index == 1);
  update_calculate_button();
}

Outcome<std::vector<double>> AnchorageFrame::read_shown_numbers(const FrameInputs& inputs, QStringList keys) const {
  // The switched values are appended after the caller's own, whose positions stay fixed: three
  // keys with two switched ones yield three or five numbers. The list is taken by value, so the
  // caller's copy is not changed.
  if (!switched_.option_key.isEmpty() && inputs.option_index(switched_.option_key) == 1) keys += switched_.keys;
  return read_numbers(inputs, keys);
}

Outcome<std::vector<double>> read_numbers(const FrameInputs& inputs, const QStringList& keys) {
  std::vector<double> values;
  values.reserve(keys.size());
  for (const QString& key : keys) {
    const InputNumber n = inputs.input(key);
    // Reading stops at the first bad field, and the numbers gathered so far are dropped.
    if (!n.is_number()) return fail(not_a_number_text(inputs.field_text(key)));
    values.push_back(n.value);
  }
  return values;
}

}  // namespace corvalen::anchorage
