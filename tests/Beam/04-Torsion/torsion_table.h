#pragma once

#include <QString>
#include <QStringList>

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "base/calculated.h"
#include "base/outcome.h"
#include "base/result_row.h"

// Cells of a torsion calculator's rows found by their Parameter text.
struct TorsionTable {
  const corvalen::ResultSteps& steps;
  QStringList names;

  const corvalen::ResultRow& row(const QString& parameter) const {
    static const corvalen::ResultRow missing{};
    for (const corvalen::ResultRow& r : steps.rows)
      if (names.value(r.param) == parameter) return r;
    return missing;
  }
  QString value(const QString& parameter) const { return row(parameter).value; }
  QString calculation(const QString& parameter) const { return row(parameter).calculation; }
};

// The rows of a shear-and-torsion calculation, without its plot record.
inline corvalen::Outcome<corvalen::ResultSteps> steps_of(
    const corvalen::Outcome<corvalen::Calculated<corvalen::TorsionPlotData>>& calculation) {
  if (!calculation) return calculation.failure();
  return calculation->steps;
}
