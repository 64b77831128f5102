#pragma once

#include <QString>
#include <QStringList>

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
