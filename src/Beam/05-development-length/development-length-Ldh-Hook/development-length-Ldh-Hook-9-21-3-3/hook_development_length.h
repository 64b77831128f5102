#pragma once

#include <QString>
#include <optional>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Development length Ldh of a hooked deformed bar in tension, with the minimum inside bend
// diameter and the straight extension of its hook.
namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

const TextsTable& texts();

enum Row { psi_e, psi_r, psi_o, psi_c, sqrt_fc, Ldh, min_bend_dia, Lext, row_count };

enum class BarType { longitudinal = 0, transverse = 1 };
enum class HookType { deg90 = 0, deg135 = 1, deg180 = 2 };

// The bend-diameter coefficient of the tables (diameter ranges inclusive); none between ranges
// and for a 135-degree hook on a longitudinal bar.
std::optional<int> bend_coefficient(BarType bar, HookType hook, double db);

struct HookExtension {
  QString formula;  // "12 * db", "max(6 * db, 75)", ...
  double length;    // mm
};
// The straight extension beyond the hook, where the tables give one.
std::optional<HookExtension> hook_extension(BarType bar, HookType hook, double db);

struct HookDevelopmentLength {
  double psi_e, psi_r, psi_o, psi_c, sqrt_fc, Ldh;
  std::optional<int> coeff_bend;
  std::optional<double> min_bend_dia;  // coeff_bend · db
  std::optional<HookExtension> extension;
};

// Throws MathError on a zero divisor or an overflow (db^1.5 of an extreme db).
HookDevelopmentLength calculate_hook_development_length(double fy, double db, double fc, double psi_e,
                                                        double psi_r, double psi_o, double psi_c, BarType bar,
                                                        HookType hook);

struct Inputs {
  double fy = 0, db = 0, fc = 0;
  // The chosen items of the factor lists (the factor follows the last colon).
  QString psi_e_item, psi_r_item, psi_o_item;
  // ψc goes by the item: index 0 computes fc/105 + 0.6, index 1 is 1.0.
  int psi_c_index = 0;
  int bar_type = 0;   // index of the bar-type list
  int hook_type = 0;  // index of the hook-type list
};

// The rows with their Reference and Message columns, or the text of the error box.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
