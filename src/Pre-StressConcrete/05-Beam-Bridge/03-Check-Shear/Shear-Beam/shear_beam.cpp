/*
 * Turns one set of girder inputs into a row of shear quantities per station. calculate() refuses
 * an unusable fc, lists the stations and runs a single StationBuilder over them in order. For each
 * station the builder first works out the shears and the tendon, which stay in members, and then
 * the chosen method's steps read them. An error thrown at one station ends the whole run, so a
 * caller gets either all the rows or none.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"
#include "formulas/beam_flexure.h"

namespace corvalen::ShearBeam {

namespace {

constexpr double kFirstStep = 0.6;      // m, the first station of the 0.1 m run
constexpr double kStep = 0.1;           // m
constexpr double kEndTolerance = 0.001; // m
constexpr double kMaxStations = 100000;
// With d = 900.05 mm the limit is 0.89995 m, so the 0.9 m station still counts as checked.
constexpr double kDepthTolerance = 0.0001;  // m: a station short of d by less is checked

double round2(double x) { return std::round(x * 100.0) / 100.0; }

// Factored line load (kN/m).
double factored_load(const Inputs& in) {
  // Wg = 10, wSD = 5 and wL = 15 give 42 kN/m by ACI and 45.75 kN/m by AASHTO.
  return in.method == Method::aci_318 ? 1.2 * (in.Wg + in.wSD) + 1.6 * in.wL
                                      : 1.2 * in.Wg + 1.5 * in.wSD + 1.75 * in.wL;
}

class StationBuilder {
 public:
  StationBuilder(const Inputs& in, double Ec) : in_(in), Ec_(Ec), Wu_(factored_load(in)), root_fc_(std::sqrt(in.fc)) {}

  StationRow build(double X) {
    // Starts from an empty row: aci() and aashto() may return early, and values of the previous
    // station would otherwise show in the cells they leave unset.
    row_ = StationRow{};
    set(Key::X, X);
    Vd_ = in_.Wg * in_.Ln / 2.0 - in_.Wg * X;  // the girder's own weight alone
    Vu_ = Wu_ * in_.Ln / 2.0 - Wu_ * X;
    set(Key::Vd, Vd_);
    set(Key::Vu, Vu_);
    set(Key::Fx, in_.F);
    tendon(X);
    // A d of zero makes the limit negative, so the support station is checked too.
    row_.checked = !(X < in_.d / 1000.0 - kDepthTolerance);
    if (in_.method == Method::aci_318)
      aci(X);
    else
      aashto(X);
    // Inspects the finished row in one place, so a quantity that overflowed in any step fails
    // here; empty cells are skipped.
    for (const std::optional<double>& value : row_.values)
      if (value) checked_finite(*value);
    return row_;
  }

 private:
  void set(Key key, double value) { row_.values[static_cast<std::size_t>(key)] = value; }

  void tendon(double X) {
    // Eccentricity grows linearly up to L1 and then stays at e_mid. With yt = 500, e0 = 100, e_mid
    // = 300 and L1 = 6, dp is 700 mm at X = 3 and 800 mm from X = 6 on. The slope 200 / 6000 =
    // 0.0333 times F = 2500 gives Vp = 83.3 kN.
    if (X >= 0.0 && X <= in_.L1) {
      if (in_.L1 == 0.0) {
        // No inclined run: at the support the tendon lies at its end eccentricity.
        sin_alpha_ = 0.0;
        dp_ = in_.yt + in_.e0;
      } else {
        sin_alpha_ = (in_.e_mid - in_.e0) / (in_.L1 * 1000.0);
        dp_ = in_.yt + in_.e0 + (in_.e_mid - in_.e0) * X / in_.L1;
      }
    } else {
      sin_alpha_ = 0.0;
      dp_ = in_.yt + in_.e_mid;
    }
    Vp_ = sin_alpha_ * in_.F;
    set(Key::dp, dp_);
    set(Key::sin_alpha, sin_alpha_);
    set(Key::Vp, Vp_);
  }

  double span_moment(double w, double X) const { return w * in_.Ln * X / 2.0 - w * X * X / 2.0; }

  void aci(double X) {
    const double Vi = Vu_ - Vd_;
    const double Md = span_moment(in_.Wg, X);
    const double Mu = span_moment(Wu_, X);
    const double Mmax = Mu - Md;
    const double dp_all = std::max(dp_, 0.8 * in_.h);
    const double ex = dp_ - in_.yt;
    set(Key::Vi, Vi);
    set(Key::Md, Md);
    set(Key::Mu, Mu);
    set(Key::Mmax, Mmax);
    set(Key::dp_All, dp_all);
    set(Key::ex, ex);
    // The demand quantities above are kept for every station; below this point a station short of
    // d stays empty.
    if (!row_.checked) return;
    const double fpc = checked_div(in_.F * 1000.0, in_.A);
    // fpc times the bracket is the prestress at the bottom fibre. For fc = 40, fpc = 5, ex = 130,
    // A = 500000 and Zb = 8e7 it is 9.06 MPa; with 3.16 MPa of tensile strength that makes 978
    // kN·m before Md is taken off.
    const double Mcre = in_.Zb * (0.5 * root_fc_ + fpc * (1.0 + checked_div(ex * in_.A, in_.Zb))) / 1e6 - Md;
    // Mmax is zero at X = 0, a station that is checked when d is 0; the term is dropped there
    // instead of dividing by zero.
    const double flexure_shear = Mmax != 0.0 ? Vi * Mcre / Mmax : 0.0;
    const double Vci = 0.05 * root_fc_ * in_.bw * dp_all / 1000.0 + Vd_ + flexure_shear;
    const double Vcw = (0.29 * root_fc_ + 0.3 * fpc) * in_.bw * dp_all / 1000.0 + Vp_;
    const double Vc = std::min(Vci, Vcw);
    const double PhiVc = 0.75 * Vc;
    set(Key::Mcre, Mcre);
    set(Key::Vci, Vci);
    set(Key::fpc, fpc);
    set(Key::Vcw, Vcw);
    set(Key::Vc, Vc);
    set(Key::PhiVc, PhiVc);
    set(Key::Vs_req, std::max(Vu_ - PhiVc, 0.0));
  }

  void aashto(double X) {
    const double strands = in_.Aps * in_.Fpu;
    const double a = checked_div(in_.beta_in * strands,
                                 0.85 * in_.beta_in * in_.fc * in_.bf + checked_div(in_.k * strands, dp_));
    // For dp = 630, a = 43.2 and h = 1000 the candidates are 608.4, 720 and 567, so 720 mm
    // governs.
    const double dv = std::max({dp_ - a / 2.0, 0.72 * in_.h, 0.9 * dp_});
    const double shear = Vu_ - Vp_;
    // The span moment vanishes at the support, where shear times dv takes over: 374.2 kN and 720
    // mm give 269.4 kN·m. The Mu column therefore differs from the plain moment diagram there.
    const double Mu = std::max(span_moment(Wu_, X), shear * dv / 1000.0);
    set(Key::e_x, dp_ - in_.yt);
    set(Key::a, a);
    set(Key::dv, dv);
    set(Key::Mu, Mu);
    if (!row_.checked) return;
    const double N = std::fabs(checked_div(Mu * 1e6, dv)) + shear * 1000.0 - in_.Aps * in_.fp0;
    const double strain_steel = checked_div(N, in_.Ep * in_.Aps);
    // A compressed section shares the force with the concrete on the flexural tension side.
    const double eps_s = strain_steel >= 0.0
                             ? std::min(strain_steel, 0.006)
                             : std::max(checked_div(N, in_.Ep * in_.Aps + Ec_ * in_.bw * in_.h / 2.0), -0.0004);
    // The limits on eps_s keep this divisor between 0.7 and 5.5: zero strain gives beta 4.81 and
    // theta 29, the upper limit 0.006 gives 0.87 and 50.
    const double beta = 4.81 / (1.0 + 750.0 * eps_s);
    const double theta = 29.0 + 3500.0 * eps_s;
    const double Vc = 0.083 * beta * root_fc_ * in_.bw * dv / 1000.0;
    const double Vc_Vp = Vc + Vp_;
    const double Vu_Phi = checked_div(Vu_, in_.Phi_c);
    double Av_s = 0.0;
    // Three ranges: if Phi_c * Vc_Vp is 600 kN, a Vu of 250 needs no steel, 400 takes the minimum
    // and 700 is designed for the excess.
    if (!(Vu_ < in_.Phi_c * Vc_Vp / 2.0)) {
      const double minimum = checked_div(0.083 * root_fc_ * in_.bw, in_.fy);
      if (Vu_ < in_.Phi_c * Vc_Vp) {
        Av_s = minimum;
      } else {
        const double cot_theta = 1.0 / std::tan(theta * (M_PI / 180.0));
        // Where steel is required by demand it is never less than the minimum.
        Av_s = std::max(checked_div((Vu_Phi - Vc_Vp) * 1000.0, in_.fy * dv * cot_theta), minimum);
      }
    }
    set(Key::eps_s, eps_s);
    set(Key::Beta, beta);
    set(Key::Theta, theta);
    set(Key::Vc, Vc);
    set(Key::PhiVc, in_.Phi_c * Vc);
    set(Key::Vc_Vp, Vc_Vp);
    set(Key::Vu_Phi, Vu_Phi);
    set(Key::Av_s, Av_s);
  }

  // A reference, so the inputs must outlive the builder.
  const Inputs& in_;
  const double Ec_;
  const double Wu_;
  const double root_fc_;
  // The station being built and the values its steps share.
  StationRow row_;
  double Vd_ = 0, Vu_ = 0, dp_ = 0, sin_alpha_ = 0, Vp_ = 0;
};

std::vector<double> station_list(double Ln_m, double d_mm) {
  const double half = Ln_m / 2.0;
  // Tested before the loop, so an enormous span fails at once instead of filling memory.
  if ((half - kFirstStep) / kStep > kMaxStations) throw MathError(kMathRange);
  std::vector<double> x{0.0};
  if (0.5 <= half + kEndTolerance) x.push_back(0.5);
  // Rounding removes the drift of repeated 0.1 additions; without it 0.9 could differ in its last
  // bits from a depth of 0.9 and survive as a second station.
  for (double running = kFirstStep; running <= half + kEndTolerance; running += kStep) x.push_back(round2(running));
  // Ln = 20.5 ends the run at 10.2, so 10.25 is added; Ln = 20 already ends at 10.
  if (std::fabs(x.back() - half) > kEndTolerance) x.push_back(half);
  const double depth = d_mm / 1000.0;
  if (depth >= 0.0 && depth <= half) x.push_back(depth);
  std::sort(x.begin(), x.end());
  // unique() drops only equal neighbours, hence the sort first.
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return x;
}

}  // namespace

QString key_name(Key key) {
  static const char* const names[] = {"X",     "Vd",   "Vu",     "Mu",  "dp",    "sin_alpha", "Vp",    "Fx",
                                      "Vi",    "Md",   "Mmax",   "dp_All", "ex", "Mcre",      "Vci",   "fpc",
                                      "Vcw",   "Vc",   "PhiVc",  "Vs_req", "e_x", "a",        "dv",    "eps_s",
                                      "Beta",  "Theta", "Vc_Vp", "Vu_Phi", "Av_s"};
  // Guards the number of names only; their order must follow the enum by hand.
  static_assert(sizeof(names) / sizeof(names[0]) == static_cast<std::size_t>(Key::count));
  return QString::fromLatin1(names[static_cast<std::size_t>(key)]);
}

Outcome<std::vector<double>> stations(double Ln_m, double d_mm) {
  return guarded([&] { return station_list(Ln_m, d_mm); });
}

Outcome<Calculated<ShearAnalysis>> calculate(const Inputs& in, Language language) {
  if (!(in.fc >= 0.0)) return refusal(texts().text(language, QStringLiteral("error_invalid_input")));
  return guarded([&] {
    const double Ec = checked_finite(formulas::compute_Ec(in.fc));
    StationBuilder builder(in, Ec);
    Calculated<ShearAnalysis> result;
    result.payload.method = in.method;
    result.payload.d_eff_m = checked_finite(in.d / 1000.0);
    const std::vector<double> x = station_list(in.Ln, in.d);
    result.payload.rows.reserve(x.size());
    for (double X : x) result.payload.rows.push_back(builder.build(X));
    return result;
  });
}

}  // namespace corvalen::ShearBeam
