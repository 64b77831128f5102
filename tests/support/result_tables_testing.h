#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "base/outcome.h"
#include "base/result_tables.h"

namespace corvalen::testing {

// The six columns of a table-frame row.
enum Column { parameter, formula, calculation, value, unit, message };

// The result of a computation expected to succeed (an empty one, after a test failure, if not).
template <class Payload>
TabulatedResult<Payload> succeeded(const Outcome<TabulatedResult<Payload>>& out) {
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out.value() : TabulatedResult<Payload>{};
}

// The first table of a computation expected to succeed.
template <class Payload>
TableRows first_table(const Outcome<TabulatedResult<Payload>>& out) {
  const TabulatedResult<Payload> result = succeeded(out);
  return result.tables.empty() ? TableRows{} : result.tables.front();
}

// A cell of a row named by its enum.
template <class RowEnum>
QString cell(const TableRows& rows, RowEnum row, Column column) {
  const size_t i = static_cast<size_t>(row);
  return i < rows.size() ? rows[i].cells.value(column) : QStringLiteral("<no row>");
}

}  // namespace corvalen::testing
