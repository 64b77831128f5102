#pragma once

#include <QString>
#include <vector>

#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "base/workbook.h"

// Stress-strain curves of low-relaxation (LR) and stress-relieved (SR) prestressing strand by the
// Ramberg-Osgood power formula capped at the ultimate strength, with each curve's deviation from
// the linear-elastic line, over the strains 0 to 0.05 in steps of 0.0005.
namespace corvalen::RambergOsgood {

// The window's texts, its chart's titles and axis labels included.
const TextsTable& texts();

// The A, B, C constants of one kind of strand.
struct PowerConstants {
  double A = 0, B = 0, C = 0;
};

struct Inputs {
  double fpu = 1860;    // MPa
  double Ep = 200000;   // MPa
  PowerConstants lr{0.025, 118, 10};
  PowerConstants sr{0.03, 121, 6};
};

// The kept results: the 101 strains with each kind's stresses (MPa) and absolute errors (%).
struct Curves {
  std::vector<double> strain;
  std::vector<double> stress_lr, error_lr;
  std::vector<double> stress_sr, error_sr;
  double fpu = 0;
};

inline constexpr int kStrainCount = 101;
inline constexpr double kStrainStep = 0.0005;

// fp = Ep ε [A + (1 − A) / (1 + (B ε)^C)^(1/C)], then min(fp, fpu), strain by strain (MPa).
// A C of 0 throws MathError (a division by zero); a stress that is no number stays one.
std::vector<double> ramberg_osgood(const std::vector<double>& eps, double Ep, const PowerConstants& k, double fpu);

// |(fp − Ep ε) / (Ep ε) × 100|, taken as 0 where it is no number (at ε = 0, or everywhere when Ep is 0).
double absolute_error_percent(double fp, double linear);

// Reads the eight fields; any unreadable one is the `error_invalid_input` text.
Outcome<Inputs> read_inputs(const FrameInputs& fields, Language language);

// Both curves. A C of 0 fails as "float division by zero"; a stress or an error that is not a
// finite number (a negative B with a fractional C, an overflow) fails the whole calculation.
// A failure's message is the text the error box shows.
Outcome<Curves> calculate(const Inputs& in, Language language);

// The results table: the current language's five headers, one row per strain (the strain with
// four decimals, stresses and errors with two).
ResultsTableData table(const Curves& curves, Language language);

// The workbook's one sheet: the same columns at full precision.
WorkbookSheet export_sheet(const Curves& curves, Language language);

QString export_file_name();  // "Ramberg_Osgood_Results.xlsx"

}  // namespace corvalen::RambergOsgood
