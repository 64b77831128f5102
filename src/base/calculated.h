#pragma once

#include "base/result_row.h"

namespace corvalen {

// Nothing beyond the rows.
struct NoPayload {};

// What a calculator's computation returns on success: the rows of its results table (with the
// warnings and informations to show) and the typed values its views draw from (a plot record,
// the numbers a drawing needs). A window keeps both together while they are its last result.
template <class Payload = NoPayload>
struct Calculated {
  ResultSteps steps;
  Payload payload{};
};

}  // namespace corvalen
