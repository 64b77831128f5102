#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "base/workbook.h"

// Stress of a prestressing strand held at constant strain, year by year, for low-relaxation (LR)
// and stress-relieved (SR) strand by the logarithmic relaxation formula, with the effective
// modulus each relaxed stress implies.
namespace corvalen::StrandRelaxationCalculator {

const TextsTable& texts();

struct Inputs {
  double fpy = 1860;       // MPa
  double E = 200000;       // MPa
  double ratio = 0.75;     // fpi / fpy
  long long duration = 40; // years
};

// The relaxation constant C of each kind.
inline constexpr double kStressRelievedC = 7.0;
inline constexpr double kLowRelaxationC = 30.0;
inline constexpr double kHoursPerYear = 8760.0;  // 365 days of 24 hours
// The longest study the table holds, one row a year.
inline constexpr long long kMaxDurationYears = 10000;

// One row a year of the kept table.
struct YearRow {
  long long year = 0;
  double hours = 0;
  double fp_LR = 0, fp_SR = 0;          // MPa
  double Ep_eff_LR = 0, Ep_eff_SR = 0;  // MPa
  double ratio_LR = 0, ratio_SR = 0;    // Ep,eff / E
};

struct Relaxation {
  double fpi = 0;  // MPa
  std::vector<YearRow> rows;
};

// fp = fpi (1 − reduction), reduction = log10(t) / C × (fpi/fpy − 0.55) taken between 0 and 1:
// a strand stressed to 0.55 fpy or less loses nothing and never gains stress. An fpy of 0 gives 0.
std::vector<double> calculate_relaxation(double fpi, double fpy, const std::vector<double>& hours, double C);

// Reads fpy, E and the ratio as numbers and the duration as a whole number; any unreadable one
// is the `error_invalid_input` text.
Outcome<Inputs> read_inputs(const FrameInputs& fields, Language language);

// The checks in their order (duration of at least one year, ratio from 0 to 1 inclusive, duration
// not beyond the limit), then one row a year. A result that is no finite number fails.
// A failure's message is the text the error box shows.
Outcome<Relaxation> calculate(const Inputs& in, Language language);

// The results table: the current language's eight headers; the year and hours whole, stresses and
// moduli with two decimals, ratios with three.
ResultsTableData table(const Relaxation& r, Language language);

// The workbook's sheet: years and hours as whole numbers, the rest at full precision.
WorkbookSheet export_sheet(const Relaxation& r, Language language);

QString export_file_name();  // "Relaxation_Results.xlsx"

}  // namespace corvalen::StrandRelaxationCalculator
