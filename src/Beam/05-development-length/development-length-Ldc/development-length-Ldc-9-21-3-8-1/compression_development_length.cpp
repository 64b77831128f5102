/*
 * Works out the compression development length and lays it out as five result rows. calculate
 * refuses non-finite numbers first, then reads ψr from the chosen item, and only then runs the
 * arithmetic under guarded, so that a MathError becomes a localized message instead of escaping.
 * The rows are built from the finished result, so they show the values that were actually
 * calculated.
 */
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"

#include <algorithm>

#include "Beam/anchorage_texts.h"
#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/option_factor.h"
#include "base/row_builder.h"
#include "formulas/development_length.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

CompressionDevelopmentLength calculate_compression_development_length(double fy, double db, double fc,
                                                                       double psi_r) {
  CompressionDevelopmentLength r{};
  r.psi_r = psi_r;
  r.sqrt_fc = formulas::sqrt_fc(fc);
  // With ψr 1.0, fy 400, db 20 and fc 25 this is 0.24 * 400 * 20 / 5 = 384, Ldc2 is 344, and Ldc
  // is 384 mm.
  r.Ldc1 = checked_div(checked_finite(psi_r * 0.24 * fy * db), r.sqrt_fc);
  r.Ldc2 = checked_finite(0.043 * psi_r * fy * db);
  r.Ldc = std::max({r.Ldc1, r.Ldc2, kMinimumLdc});
  return r;
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.fy, in.db, in.fc})) return non_finite_input();
  const Outcome<double> factor = read_option_factor(in.psi_r_item);
  if (!factor) return factor.failure();
  const auto result =
      guarded([&] { return calculate_compression_development_length(in.fy, in.db, in.fc, factor.value()); });
  if (!result) return fail(anchorage::calculation_error(language, result.message()));
  const CompressionDevelopmentLength& r = result.value();

  const QString reference = QStringLiteral("9-21-3-8-1");
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  auto row = [&](Row param, QString formula, QString calculation, double value, QString unit, QString message = {}) {
    add(param, std::move(formula), std::move(calculation), value, std::move(unit), {reference, std::move(message)});
  };
  row(psi_r, "ψr from selection", in.psi_r_item, r.psi_r, "-");
  row(sqrt_fc, "min(sqrt(fc), 8.3)", qformat("min(sqrt({:.2f}), 8.3) = {:.2f}", in.fc, r.sqrt_fc), r.sqrt_fc, "MPa");
  row(Ldc1, "(ψr * 0.24) * fy * db / sqrt_fc",
      qformat("({:.2f} * 0.24) * {:.2f} * {:.2f} / {:.2f} = {:.2f}", r.psi_r, in.fy, in.db, r.sqrt_fc, r.Ldc1), r.Ldc1,
      "mm");
  row(Ldc2, "0.043 * ψr * fy * db", qformat("0.043 * {:.2f} * {:.2f} * {:.2f} = {:.2f}", r.psi_r, in.fy, in.db, r.Ldc2),
      r.Ldc2, "mm");
  // The exact comparison works because std::max returns the constant itself: db 8 with fy 400, fc
  // 25 and ψr 1.0 gives 153.6 and 137.6, so Ldc is 200 and the message appears.
  row(Ldc, "max(Ldc1, Ldc2, 200)", qformat("max({:.2f}, {:.2f}, 200) = {:.2f}", r.Ldc1, r.Ldc2, r.Ldc), r.Ldc, "mm",
      r.Ldc == kMinimumLdc ? texts().text(language, "min_ldc") : QString());
  return steps;
}

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
