#pragma once

#include <QStringList>

#include "base/language.h"
#include "base/row_builder.h"
#include "base/text_pairs.h"
#include "base/texts_table.h"
#include "formulas/shear_check.h"
#include "frame/calculator.h"

// The result rows and texts the two shear-check calculators share: the fifteen rows from Vc to the
// verdict, and the texts both windows show.
namespace corvalen::shear_check {

// The check rows in order, numbered from a calculator's first check row.
enum CheckRow {
  Vc, As_v, Vs, Vn, Av_s_per_S, Av_min_per_S, min_steel_check, S_max, S_check, Vs_max, Vs_check, Vu_max, Vu_check,
  Phi_Vn, result, check_row_count
};

// Where the two calculators put their clause and minimum-steel note: on the Vs and Av_min/S rows
// (the station) or on the Vn and Min Reinf Check rows (the simple check).
enum class NotePlacement { on_values, on_checks };

struct RowStyle {
  int first_row = 0;  // the calculator's Row of Vc
  NotePlacement placement = NotePlacement::on_values;
  Language note_language = Language::fa;  // the language of the minimum-steel note
};

// Rows Vc .. Result; verdicts and the result text in `language`.
void add_check_rows(RowBuilder& add, const formulas::StirrupLayout& layout, const formulas::ShearCheck& check,
                    const TextsTable& texts, Language language, const RowStyle& style);

// The seven inputs of the stirrup layout both calculators start with, bound to In::layout.
template <class In>
std::vector<Input<In>> layout_inputs() {
  using L = formulas::StirrupLayout;
  return {field("b", &In::layout, &L::b),   field("d", &In::layout, &L::d), field("fc", &In::layout, &L::fc),
          field("fy", &In::layout, &L::fy), field("n", &In::layout, &L::n), field("ds", &In::layout, &L::ds),
          field("S", &In::layout, &L::S)};
}

// The texts both windows carry: title, buttons, headers, the seven layout inputs and Vu, verdicts
// and notes.
void add_check_texts(const TextPairs& both);
// The Parameter names of rows Vc .. Result.
QStringList check_param_names(Language language);

}  // namespace corvalen::shear_check
