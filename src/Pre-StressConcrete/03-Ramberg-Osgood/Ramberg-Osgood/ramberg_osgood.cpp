/*
 * Turns eight typed constants into two capped stress-strain curves and their deviation from the
 * elastic line. read_inputs fills Inputs, calculate samples both strands at the same strains, and
 * table and export_sheet lay out the resulting Curves without computing anything again. The five
 * vectors run in parallel, so index i means the same strain in each of them.
 */
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"

#include <cmath>

#include "Pre-StressConcrete/card_frame_common.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::RambergOsgood {

namespace {

// A stress or an error that is no finite number is shown nowhere: the calculation fails.
double shown_number(double x) {
  // NaN is tested first so that it fails as a domain error, while an infinity is left to the
  // finite check.
  if (std::isnan(x)) throw MathError(kMathDomain);
  return checked_finite(x);
}

}  // namespace

std::vector<double> ramberg_osgood(const std::vector<double>& eps, double Ep, const PowerConstants& k, double fpu) {
  const double inverse_C = checked_div(1.0, k.C);
  std::vector<double> fp;
  fp.reserve(eps.size());
  for (double e : eps) {
    // With the default LR constants and a strain of 0.01, B e is 1.18, the root is about 1.201 and
    // the bracket about 0.837, so the stress is about 1674 MPa against 2000 on the elastic line.
    const double stress = Ep * e * (k.A + (1.0 - k.A) / std::pow(1.0 + std::pow(k.B * e, k.C), inverse_C));
    // The cap keeps a stress that is no number as it is, so it cannot pass for fpu.
    fp.push_back(stress > fpu ? fpu : stress);
  }
  return fp;
}

// At zero strain both arguments are 0 and 0 / 0 gives NaN, which becomes 0. A nonzero fp over a
// zero linear value gives infinity, which is passed on for the caller to reject.
double absolute_error_percent(double fp, double linear) {
  const double error = std::fabs((fp - linear) / linear * 100.0);
  return std::isnan(error) ? 0.0 : error;
}

Outcome<Inputs> read_inputs(const FrameInputs& fields, Language language) {
  Inputs in;
  card_frame::FieldReader read(fields);
  read("fpu", in.fpu);
  read("Ep", in.Ep);
  read("A_lr", in.lr.A);
  read("B_lr", in.lr.B);
  read("C_lr", in.lr.C);
  read("A_sr", in.sr.A);
  read("B_sr", in.sr.B);
  read("C_sr", in.sr.C);
  // Checked once after all eight reads, so one message covers whichever fields were unreadable.
  if (!read.ok()) return fail(texts().text(language, QStringLiteral("error_invalid_input")));
  return in;
}

Outcome<Curves> calculate(const Inputs& in, Language /*language*/) {
  return guarded([&] {
    Curves c;
    c.fpu = in.fpu;
    c.strain.reserve(kStrainCount);
    // Multiplying by the index avoids the rounding that repeated adding would build up; the last
    // strain is 0.0005 * 100 = 0.05.
    for (int i = 0; i < kStrainCount; ++i) c.strain.push_back(kStrainStep * i);
    c.stress_lr = ramberg_osgood(c.strain, in.Ep, in.lr, in.fpu);
    c.stress_sr = ramberg_osgood(c.strain, in.Ep, in.sr, in.fpu);
    c.error_lr.reserve(kStrainCount);
    c.error_sr.reserve(kStrainCount);
    for (int i = 0; i < kStrainCount; ++i) {
      const double linear = in.Ep * c.strain[i];
      // The stress must be checked before its error is taken: absolute_error_percent turns NaN
      // into 0, so a stress that is no number would otherwise show a perfect match.
      c.error_lr.push_back(shown_number(absolute_error_percent(shown_number(c.stress_lr[i]), linear)));
      c.error_sr.push_back(shown_number(absolute_error_percent(shown_number(c.stress_sr[i]), linear)));
    }
    return c;
  });
}

ResultsTableData table(const Curves& c, Language language) {
  ResultsTableData t = card_frame::table_head(texts().list(language, QStringLiteral("table_headers")), c.strain.size());
  for (std::size_t i = 0; i < c.strain.size(); ++i)
    t.data.push_back({fixed(c.strain[i], 4), fixed(c.stress_lr[i]), fixed(c.error_lr[i]), fixed(c.stress_sr[i]),
                      fixed(c.error_sr[i])});
  return t;
}

// Keeps the column order of table but stores numbers instead of formatted text, so the workbook's
// cells are not rounded to the decimals on screen.
WorkbookSheet export_sheet(const Curves& c, Language language) {
  WorkbookSheet sheet =
      card_frame::sheet_head(texts().list(language, QStringLiteral("table_headers")), language, c.strain.size());
  for (std::size_t i = 0; i < c.strain.size(); ++i)
    sheet.rows.push_back({c.strain[i], c.stress_lr[i], c.error_lr[i], c.stress_sr[i], c.error_sr[i]});
  return sheet;
}

QString export_file_name() { return QStringLiteral("Ramberg_Osgood_Results.xlsx"); }

}  // namespace corvalen::RambergOsgood
