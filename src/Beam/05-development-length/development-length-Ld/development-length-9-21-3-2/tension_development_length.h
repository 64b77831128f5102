#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Development length Ld of a straight deformed bar in tension, with its ten design steps.
namespace corvalen::DevelopmentLength_9_21_3_2 {

const TextsTable& texts();

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { psi_t, psi_e, psi_s, psi_g, sqrt_fc, Ktr, Atr, Cb, ratio, Ld, row_count };

struct Inputs {
  double fy = 0, db = 0, fc = 0;
  // The chosen items of the factor lists, as shown (their factor follows the last colon).
  QString psi_t_item, psi_e_item, psi_s_item, psi_g_item;
  int ktr_option = 0;  // 0 conservative (Ktr = 0), 1 by formula
  double ds = 0, n_s = 0, S = 0, n = 0;  // read with the formula option only
  double db_space = 0, db_cover = 0;
};

// The rows with their Reference and Message columns, or the text of the error box.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::DevelopmentLength_9_21_3_2
