#pragma once

#include <QString>
#include <optional>

#include "base/frame_inputs.h"
#include "base/number_text.h"
#include "base/outcome.h"

namespace corvalen {

// Reads fields that must hold numbers; the first field that does not is kept as the failure
// ("hf: '' is not a number"), which a computation reports instead of calculating with it.
class NumberReader {
 public:
  explicit NumberReader(const FrameInputs& inputs) : inputs_(inputs) {}

  double operator()(const QString& key) {
    const InputNumber n = inputs_.input(key);
    if (n.is_number()) return n.value;
    if (!failure_) failure_ = Failure{qformat("{}: '{}' is not a number", key, inputs_.field_text(key))};
    return 0.0;
  }

  bool ok() const { return !failure_.has_value(); }
  const Failure& failure() const { return *failure_; }

 private:
  const FrameInputs& inputs_;
  std::optional<Failure> failure_;
};

}  // namespace corvalen
