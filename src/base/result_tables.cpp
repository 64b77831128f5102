/*
 * Copies the cells of the non-section rows in their order, leaving the source rows unchanged.
 */
#include "base/result_tables.h"

namespace corvalen {

std::vector<QStringList> exported_rows(const TableRows& rows) {
  std::vector<QStringList> out;
  out.reserve(rows.size());
  for (const TableRow& row : rows)
    if (!row.section) out.push_back(row.cells);
  return out;
}

}  // namespace corvalen
