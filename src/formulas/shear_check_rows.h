#pragma once

#include <vector>

#include "formulas/shear_check.h"
#include "base/language.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// The result rows and texts the two shear-check calculators share: the fifteen rows from Vc to the
// verdict, and the texts both windows show.
namespace corvalen::formulas {

// Where the two calculators put their clause and minimum-steel note: on the Vs and Av_min/S rows
// (the station) or on the Vn and Min Reinf Check rows (the simple check).
enum class CheckNotePlacement { on_values, on_checks };

struct ShearCheckRowStyle {
  int first_param = 0;             // param_names index of the Vc row
  CheckNotePlacement placement = CheckNotePlacement::on_values;
  Language note_language = Language::fa;  // the language of the minimum-steel note
};

// Rows Vc .. Result; verdicts and the result text in `language`.
std::vector<ResultRow> shear_check_rows(const StirrupLayout& layout, const ShearCheck& check,
                                        const TextsTable& texts, Language language,
                                        const ShearCheckRowStyle& style);

// The texts both windows carry: title, buttons, headers, the seven layout inputs and Vu, verdicts,
// notes and the Parameter names of rows Vc .. Result (key `check_param_names`).
void add_shear_check_texts(TextsTable::Map& fa, TextsTable::Map& en);

}  // namespace corvalen::formulas
