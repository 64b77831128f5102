/*
 * Computes the yearly stress loss of a strand held at constant strain and shapes it for the screen
 * and the workbook. read_inputs turns the fields into numbers, calculate checks their ranges and
 * builds one row a year for both kinds of strand, and table and export_sheet lay out those same
 * rows. Bad fields and ranges come back as failures with a text in the user's language, while
 * arithmetic failures are thrown inside calculate and caught there by guarded.
 */
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"

#include <algorithm>
#include <cmath>

#include "Pre-StressConcrete/card_frame_common.h"
#include "base/input_number.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::StrandRelaxationCalculator {

namespace {

// The relaxed share of the initial stress, between 0 and 1 (no number stays one).
double reduction(double hours, double C, double excess) {
  // For 8760 hours, C = 30 and an excess of 0.20 this is 3.9425 / 30 × 0.20 = 0.0263; C = 7 gives
  // 0.1126.
  const double r = std::log10(hours) / C * excess;
  if (r > 1.0) return 1.0;
  if (r < 0.0) return 0.0;
  return r;
}

QString message(Language language, const char* key) { return texts().text(language, QString::fromLatin1(key)); }

double finite_result(double x) {
  // NaN is singled out first so that it is reported as a domain error.
  if (std::isnan(x)) throw MathError(kMathDomain);
  return checked_finite(x);
}

}  // namespace

std::vector<double> calculate_relaxation(double fpi, double fpy, const std::vector<double>& hours, double C) {
  std::vector<double> fp(hours.size(), 0.0);
  // Leaves before the division by fpy; the vector already holds a zero for each hour.
  if (fpy == 0.0) return fp;
  const double excess = fpi / fpy - 0.55;
  for (std::size_t i = 0; i < hours.size(); ++i) {
    const double stress = fpi * (1.0 - reduction(hours[i], C, excess));
    // With the reduction held between 0 and 1, a stress below zero can only come from a negative
    // fpi.
    fp[i] = stress < 0.0 ? 0.0 : stress;
  }
  return fp;
}

Outcome<Inputs> read_inputs(const FrameInputs& fields, Language language) {
  Inputs in;
  const auto fpy = card_frame::read_number(fields, QStringLiteral("fpy"));
  const auto E = card_frame::read_number(fields, QStringLiteral("E"));
  const auto ratio = card_frame::read_number(fields, QStringLiteral("ratio"));
  const auto duration = parse_whole_number(fields.field_text(QStringLiteral("duration")));
  if (!fpy || !E || !ratio || !duration) return fail(message(language, "error_invalid_input"));
  in.fpy = *fpy;
  in.E = *E;
  in.ratio = *ratio;
  in.duration = *duration;
  return in;
}

Outcome<Relaxation> calculate(const Inputs& in, Language language) {
  // Runs before the cast to an unsigned size and the allocations below, which a zero or negative
  // duration must not reach.
  if (in.duration <= 0) return fail(message(language, "error_duration"));
  if (in.ratio < 0.0 || in.ratio > 1.0) return fail(message(language, "error_ratio"));
  if (in.duration > kMaxDurationYears) return fail(message(language, "error_duration_limit"));
  return guarded([&] {
    Relaxation r;
    r.fpi = finite_result(in.ratio * in.fpy);
    const std::size_t years = static_cast<std::size_t>(checked_whole(in.duration));
    std::vector<double> hours(years);
    // Counting from i + 1 puts the first row at the end of year one, 8760 hours, so the logarithm
    // never sees hour zero.
    for (std::size_t i = 0; i < years; ++i) hours[i] = kHoursPerYear * static_cast<double>(i + 1);
    const std::vector<double> fp_SR = calculate_relaxation(r.fpi, in.fpy, hours, kStressRelievedC);
    const std::vector<double> fp_LR = calculate_relaxation(r.fpi, in.fpy, hours, kLowRelaxationC);
    // The modulus falls in step with the stress: 1395 MPa relaxed to 1358.3 MPa with E = 200000
    // gives about 194743 MPa, a share of 0.974. A zero fpi or E gives 0 instead of a division by
    // zero.
    auto modulus = [&](double fp) { return r.fpi == 0.0 ? 0.0 : finite_result(fp / r.fpi * in.E); };
    auto share = [&](double Ep_eff) { return in.E == 0.0 ? 0.0 : finite_result(Ep_eff / in.E); };
    r.rows.reserve(years);
    for (std::size_t i = 0; i < years; ++i) {
      YearRow row;
      row.year = static_cast<long long>(i + 1);
      row.hours = hours[i];
      row.fp_LR = finite_result(fp_LR[i]);
      row.fp_SR = finite_result(fp_SR[i]);
      row.Ep_eff_LR = modulus(row.fp_LR);
      row.Ep_eff_SR = modulus(row.fp_SR);
      row.ratio_LR = share(row.Ep_eff_LR);
      row.ratio_SR = share(row.Ep_eff_SR);
      r.rows.push_back(row);
    }
    return r;
  });
}

// The cells must keep the order of the table_headers texts.
ResultsTableData table(const Relaxation& r, Language language) {
  ResultsTableData t = card_frame::table_head(texts().list(language, QStringLiteral("table_headers")), r.rows.size());
  for (const YearRow& y : r.rows)
    t.data.push_back({whole(y.year), fixed(y.hours, 0), fixed(y.fp_LR), fixed(y.fp_SR), fixed(y.Ep_eff_LR),
                      fixed(y.Ep_eff_SR), fixed(y.ratio_LR, 3), fixed(y.ratio_SR, 3)});
  return t;
}

// Takes the same headers and column order as table, but passes the numbers unrounded.
WorkbookSheet export_sheet(const Relaxation& r, Language language) {
  WorkbookSheet sheet =
      card_frame::sheet_head(texts().list(language, QStringLiteral("table_headers")), language, r.rows.size());
  for (const YearRow& y : r.rows)
    sheet.rows.push_back({static_cast<double>(y.year), y.hours, y.fp_LR, y.fp_SR, y.Ep_eff_LR, y.Ep_eff_SR,
                          y.ratio_LR, y.ratio_SR});
  return sheet;
}

QString export_file_name() { return QStringLiteral("Relaxation_Results.xlsx"); }

}  // namespace corvalen::StrandRelaxationCalculator
