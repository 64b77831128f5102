#include "Beam/04-Torsion/torsion_rows.h"

#include "base/number_text.h"

namespace corvalen::torsion_shear {

void RowList::add(const QString& formula, const QString& calculation, const ResultValue& value,
                  const QString& unit, const QString& reference, const QString& message) {
  if (const double* real = std::get_if<double>(&value.raw())) checked_finite(*real);
  ResultRow row;
  row.param = size();
  row.formula = formula;
  row.calculation = calculation;
  row.value = format_value(value);
  row.unit = unit;
  row.extra = QStringList{reference, message};
  rows_.push_back(std::move(row));
}

QString num(double value) { return fixed(checked_finite(value), 2); }

}  // namespace corvalen::torsion_shear
