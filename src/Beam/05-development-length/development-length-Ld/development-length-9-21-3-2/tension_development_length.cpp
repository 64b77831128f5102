/*
 * Works out the development length Ld of a bar in tension and returns it as ten table rows.
 * calculate refuses non-finite numbers, turns the four chosen ψ options into factors, runs the
 * formula under a guard and passes the result to rows_of; a failure at any step ends the
 * calculation with its message.
 */
#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"

#include "Beam/anchorage_texts.h"
#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/option_factor.h"
#include "base/row_builder.h"
#include "formulas/development_length.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

namespace {

const QString kReference = QStringLiteral("9-21-3-1");

ResultSteps rows_of(const formulas::DevelopmentLength& r, const Inputs& in, Language language) {
  // Must agree with the choice of KtrOption in calculate, because r.Atr is dereferenced only when
  // this is true.
  const bool formula = in.ktr_option == 1;
  // The row helper below attaches this message to every row, not just to Ld.
  const QString message = r.Ld == formulas::kMinimumLd ? texts().text(language, "min_ld") : QString();
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  auto row = [&](Row param, QString formula_text, QString calculation, const ResultValue& value, QString unit) {
    add(param, std::move(formula_text), std::move(calculation), value, std::move(unit), {kReference, message});
  };
  // The 300 is written out here and in the Ld formula text, so a change to kMinimumLd has to be
  // repeated in both.
  const ResultValue ld_value = r.minimum_governs ? ResultValue::whole(300) : ResultValue(r.Ld);
  row(psi_t, "ψt from selection", in.psi_t_item, r.psi_t, "-");
  row(psi_e, "ψe from selection", in.psi_e_item, r.psi_e, "-");
  row(psi_s, "ψs from selection", in.psi_s_item, r.psi_s, "-");
  row(psi_g, "ψg from selection", in.psi_g_item, r.psi_g, "-");
  // The cap takes effect above fc = 68.89 MPa: fc = 100 gives 8.3, not 10.
  row(sqrt_fc, "min(sqrt(fc), 8.3)", qformat("min(sqrt({:.2f}), 8.3) = {:.2f}", in.fc, r.sqrt_fc), r.sqrt_fc, "MPa");
  // Two legs of 10 mm give Atr = 157.08 mm², and with S = 150 and n = 4 Ktr is 6283.2 / 600 =
  // 10.47. Without the formula option Ktr is 0 and Atr shows a dash.
  formula ? row(Ktr, "Ktr = 40 * Atr / (S * n)",
                qformat("40 * {:.2f} / ({:.2f} * {:.2f}) = {:.2f}", *r.Atr, in.S, in.n, r.Ktr), r.Ktr, "-")
          : row(Ktr, "Ktr = 0", "0", ResultValue::whole(0), "-");
  formula ? row(Atr, "Atr = n_s * 0.25 * π * ds²",
                qformat("{:.2f} * 0.25 * π * {:.2f}² = {:.2f}", in.n_s, in.ds, *r.Atr), *r.Atr, "mm²")
          : row(Atr, "-", "-", "-", "mm²");
  row(Cb, "Cb = min(db_cover, db_space / 2)",
      qformat("min({:.2f}, {:.2f} / 2) = {:.2f}", in.db_cover, in.db_space, r.Cb), r.Cb, "mm");
  // With Cb = 40, Ktr = 10.47 and db = 20 the quotient is 2.52, so the cap of 2.5 applies.
  row(ratio, "min((Cb + Ktr) / db, 2.5)",
      qformat("min(({:.2f} + {:.2f}) / {:.2f}, 2.5) = {:.2f}", r.Cb, r.Ktr, in.db, r.ratio), r.ratio, "-");
  // With all ψ at 1, fy = 400, sqrt_fc = 5 and ratio = 2.5, a 20 mm bar needs 7200 / 12.5 = 576
  // mm; a 10 mm bar gives 288 and is raised to 300.
  row(Ld, "Ld = (ψt * ψe * ψs * ψg) * 0.9 * fy * db / (sqrt_fc * ratio), max(Ld, 300)",
      qformat("({:.2f} * {:.2f} * {:.2f} * {:.2f}) * 0.9 * {:.2f} * {:.2f} / ({:.2f} * {:.2f}) = {:.2f}, max(300)",
              r.psi_t, r.psi_e, r.psi_s, r.psi_g, in.fy, in.db, r.sqrt_fc, r.ratio, r.Ld),
      ld_value, "mm");
  return steps;
}

}  // namespace

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.fy, in.db, in.fc, in.ds, in.n_s, in.S, in.n, in.db_space, in.db_cover}))
    return non_finite_input();
  formulas::DevelopmentLengthInputs f;
  // Pairs of pointers let the loop write each factor straight into f. The first option that cannot
  // be read ends the calculation.
  for (auto [item, factor] : {std::pair{&in.psi_t_item, &f.psi_t}, std::pair{&in.psi_e_item, &f.psi_e},
                              std::pair{&in.psi_s_item, &f.psi_s}, std::pair{&in.psi_g_item, &f.psi_g}}) {
    const Outcome<double> value = read_option_factor(*item);
    if (!value) return value.failure();
    *factor = value.value();
  }
  f.fy = in.fy;
  f.db = in.db;
  f.fc = in.fc;
  // Any value other than 1 selects the conservative option.
  f.ktr_option = in.ktr_option == 1 ? formulas::KtrOption::formula : formulas::KtrOption::conservative;
  f.ds = in.ds;
  f.n_s = in.n_s;
  f.S = in.S;
  f.n = in.n;
  f.db_space = in.db_space;
  f.db_cover = in.db_cover;
  const auto result = guarded([&] { return formulas::calculate_development_length(f); });
  if (!result) return fail(anchorage::calculation_error(language, result.message()));
  return rows_of(result.value(), in, language);
}

}  // namespace corvalen::DevelopmentLength_9_21_3_2
