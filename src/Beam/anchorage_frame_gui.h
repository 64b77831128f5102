#pragma once

#include <QStringList>
#include <vector>

#include "frame/standard_frame_gui.h"

// The frame of the development-length and lap-splice calculators: the standard frame in its
// scrolling two-panel layout with seven result columns. A failure shows the computation's own
// text in the error box; the table keeps the rows it showed while the kept results are dropped.
namespace corvalen::anchorage {

FrameSpec two_panel_spec(QString folder_path, TextsTable texts, std::vector<InputSpec> inputs, int result_rows);

// Inputs that show only while an option list has its second item chosen.
struct SwitchedInputs {
  QString option_key;  // empty: no switched inputs
  QStringList keys;
};

class AnchorageFrame : public StandardFrame {
  Q_OBJECT

 public:
  explicit AnchorageFrame(FrameSpec spec, SwitchedInputs switched = {}, QWidget* parent = nullptr);

 protected:
  void show_failure(const Failure& failure) override;
  void on_option_changed(const QString& key, int index) override;
  void relabel_own_widgets() override;
  // Shows the inputs of `keys` with their labels for index 1 of their option list, hides them
  // for any other index; hidden inputs keep their texts.
  void show_for_second_item(const QStringList& keys, int index);
  // The fields of `keys`, then the switched inputs when their option list has its second item chosen,
  // as numbers (see read_numbers).
  Outcome<std::vector<double>> read_shown_numbers(const FrameInputs& inputs, QStringList keys) const;

 private:
  void apply_switch();

  SwitchedInputs switched_;
};

// Every field of `keys` as a number, or the description of the first one that cannot be read.
Outcome<std::vector<double>> read_numbers(const FrameInputs& inputs, const QStringList& keys);

}  // namespace corvalen::anchorage
