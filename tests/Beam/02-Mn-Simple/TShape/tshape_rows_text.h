#pragma once

#include <QStringList>

#include "base/result_row.h"

namespace corvalen::testing {

// "parameter=value" of every row, in order: the T-section rows are named by their own texts.
inline QStringList parameter_values(const ResultSteps& steps) {
  QStringList out;
  for (const ResultRow& r : steps.rows) out << r.parameter + "=" + r.value;
  return out;
}

}  // namespace corvalen::testing
