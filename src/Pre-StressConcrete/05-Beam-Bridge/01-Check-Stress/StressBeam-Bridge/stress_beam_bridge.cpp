/*
 * Checks the concrete stresses of a prestressed bridge beam at stations from the support to
 * midspan. read_inputs gathers the fields; calculate then derives the allowable stresses, the
 * section properties, the span-wide values and finally the stations, each step using the ones
 * before. Compression is positive and tension negative throughout. Sections are computed in metres
 * and forces in kilonewtons, while stresses, eccentricities and displayed values use MPa and
 * millimetres, so most factors of 1000 are unit changes. Arithmetic failures are thrown and turned
 * into one failed outcome in calculate.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"

#include <cmath>

#include "Pre-StressConcrete/card_frame_common.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::StressBeamBridge {

namespace {

QString message(Language language, const char* key) { return texts().text(language, QString::fromLatin1(key)); }

// The prefix is English in both languages and goes only on failures from the guarded calculation.
Failure error_occurred(const QString& description) {
  return fail(QStringLiteral("An error occurred: ") + description);
}

// The limits of the support station at transfer are the "initial" ones.
AllowableStresses automatic_allowables(double fc, double fci) {
  const double root_fc = checked_sqrt(fc), root_fci = checked_sqrt(fci);
  AllowableStresses a;
  // The signs carry the meaning: fc = 40 gives compression limits of 24 and 18 MPa and a tension
  // limit of -3.92 MPa.
  a.cs = 0.6 * fc;
  a.csus = 0.45 * fc;
  a.ts = -0.62 * root_fc;
  a.ti_initial = -0.5 * root_fci;
  a.ti_other = -0.25 * root_fci;
  a.ci_initial = 0.7 * fci;
  a.ci_other = 0.6 * fci;
  return a;
}

// Three stacked rectangles, dimensions in m; a missing flange or web has zero dimensions.
Section section_properties(const Inputs& in) {
  const double btf = in.btf / 1000, ttf = in.ttf / 1000, Hw = in.Hw / 1000, tw = in.tw / 1000;
  const double bbf = in.bbf / 1000, tbf = in.tbf / 1000;
  const double A_top = btf * ttf, A_web = Hw * tw, A_bot = bbf * tbf;
  // Heights are measured from the bottom face to each rectangle's centre. Flanges of 1000 × 200
  // above and 500 × 200 below a web 1000 high and 200 wide give centres at 1.3, 0.1 and 0.7 m, an
  // area of 0.5 m², Yo = 0.41 / 0.5 = 0.82 m and Yt = 0.58 m.
  const double y_bot = tbf / 2, y_web = tbf + Hw / 2, y_top = tbf + Hw + ttf / 2;
  Section s;
  s.A = checked_finite(A_top + A_web + A_bot);
  s.Yo = checked_div(A_top * y_top + A_web * y_web + A_bot * y_bot, s.A);
  s.Yt = checked_finite(tbf + Hw + ttf - s.Yo);
  // Parallel-axis theorem: the rectangle's own inertia plus its area times the squared distance to
  // the centroid. The thickness is the vertical side, which is why the web passes Hw there and tw
  // as the width.
  auto own_and_shifted = [&](double width, double thickness, double area, double y) {
    const double d = y - s.Yo;
    return width * thickness * thickness * thickness / 12 + area * d * d;
  };
  s.I = checked_finite(own_and_shifted(btf, ttf, A_top, y_top) + own_and_shifted(tw, Hw, A_web, y_web) +
                       own_and_shifted(bbf, tbf, A_bot, y_bot));
  s.Zt = checked_div(s.I, s.Yt);
  s.Zb = checked_div(s.I, s.Yo);
  return s;
}

// The section moduli the loads require (m³), always with the automatic coefficients and the
// transfer limits away from the support; 1000 turns MPa into kN/m².
void required_moduli(const Inputs& in, General& g) {
  const double root_fc = checked_sqrt(in.fc), root_fci = checked_sqrt(in.fci);
  // With eta = 0.8, a fifth of the self-weight moment counts towards the required moduli.
  const double self_weight_left_by_losses = (1 - in.eta) * g.M_min;
  const double Zt_min1 =
      checked_div(g.M_DL + self_weight_left_by_losses, (0.6 * in.fc - in.eta * (-0.25 * root_fci)) * 1000);
  const double Zt_min2 =
      checked_div(g.Msus + self_weight_left_by_losses, 0.45 * in.fc * 1000 - in.eta * (-0.25 * root_fci * 1000));
  // The top fibre must satisfy both the full and the sustained load, so the larger modulus
  // governs.
  g.Zt_req = Zt_min1 > Zt_min2 ? Zt_min1 : Zt_min2;
  double bottom = 0.62 * root_fc * 1000 + in.eta * 0.6 * in.fci * 1000;
  // A divisor this close to zero becomes 1, which makes Zb_req equal to the moment itself.
  if (std::fabs(bottom) < 1e-05) bottom = 1;
  g.Zb_req = checked_div(g.M_DL + self_weight_left_by_losses, bottom);
}

General general_values(const Inputs& in, const Section& s) {
  General g;
  g.w = checked_finite(s.A * in.gamma_c);
  const double L2 = checked_finite(in.L * in.L);
  // Midspan moment of a simply supported span under uniform load, w L² / 8.
  g.M_min = checked_finite(g.w * L2 / 8);
  g.M_DL = checked_finite((in.W_L + in.W_sup_d) * L2 / 8);
  g.Msus = checked_finite(in.W_sup_d * L2 / 8);
  g.M_max = checked_finite(g.M_min + g.M_DL);
  // Needs M_min, M_DL and Msus from the lines above.
  required_moduli(in, g);
  // Both sides are still in m³ here; the required moduli are converted to mm³ only at the end, so
  // this comparison must stay ahead of that.
  g.top_ok = s.Zt >= g.Zt_req;
  g.bottom_ok = s.Zb >= g.Zb_req;
  g.fpy = checked_finite(in.yield_factor * in.fpu);
  g.fpe = checked_finite(in.eta * in.fpi);
  // Both forces are in kN, which stations relies on when it divides them by the area.
  g.Fi = checked_finite(in.Fi_ni * in.n * in.fpi / 1000);
  g.F = checked_finite(in.Fi_ni * in.n * g.fpe / 1000);
  // In the units of the rows.
  g.Yo = checked_finite(s.Yo * 1000);
  g.A = checked_finite(s.A * 1e6);
  g.I = checked_finite(s.I * 1e12);
  g.Zt = checked_finite(s.Zt * 1e9);
  g.Zb = checked_finite(s.Zb * 1e9);
  g.Zt_req = checked_finite(g.Zt_req * 1e9);
  g.Zb_req = checked_finite(g.Zb_req * 1e9);
  return g;
}

// A stress equal to its limit passes, here and in at_least.
FibreCheck at_most(double stress, double allowable) {
  return {checked_finite(stress), allowable, stress <= allowable};
}
// For tension: -1.0 MPa against a limit of -1.37 MPa passes, -1.5 MPa does not.
FibreCheck at_least(double stress, double allowable) {
  return {checked_finite(stress), allowable, stress >= allowable};
}

std::vector<Station> stations(const Inputs& in, const Section& s, const General& g, const AllowableStresses& allow,
                              const ProfileData& profile, long long count) {
  // Kb and Kt are in mm like the eccentricity they divide. Kt is negative, so a positive e lowers
  // the prestress at the top fibre and raises it at the bottom.
  const double Kb = checked_finite(checked_div(s.Zt, s.A) * 1000);
  const double Kt = checked_finite(-checked_div(s.Zb, s.A) * 1000);
  // kN over m² times 1000 gives MPa; the moduli below are scaled the same way for moments in kN·m.
  const double Pi_A = checked_div(g.Fi, s.A * 1000);
  const double Pf_A = checked_div(g.F, s.A * 1000);
  const double Zt_kN = s.Zt * 1000, Zb_kN = s.Zb * 1000;
  const double w_max = g.w + in.W_sup_d + in.W_L, w_sus = g.w + in.W_sup_d;
  std::vector<Station> out;
  out.reserve(static_cast<std::size_t>(count));
  for (long long i = 0; i < count; ++i) {
    Station st;
    st.X = kStationSpacing * static_cast<double>(i);
    const double x = st.X / 1000;
    // Only the first station, at x = 0, takes the initial transfer limits.
    const bool support = i == 0;
    st.e = eccentricity(x, profile);
    // At midspan this agrees with w L² / 8: w = 10, L = 20 and x = 10 give 1000 - 500 = 500.
    auto moment = [&](double w) { return checked_finite(w * in.L * x / 2 - w * x * x / 2); };
    st.M_min = moment(g.w);
    st.M_max = moment(w_max);
    st.M_sus = moment(w_sus);
    // The share of the mean prestress left at each fibre: e = 300 with Kb = 200 gives 1 - 1.5 =
    // -0.5 at the top, which is tension.
    const double top_share = 1 - checked_div(st.e, Kb), bottom_share = 1 - checked_div(st.e, Kt);
    // Transfer pairs the initial force with self-weight alone; the three service checks below use
    // the force after losses. A sagging moment adds compression at the top and removes it at the
    // bottom.
    st.ti = at_least(Pi_A * top_share + checked_div(st.M_min, Zt_kN), support ? allow.ti_initial : allow.ti_other);
    st.ci = at_most(Pi_A * bottom_share - checked_div(st.M_min, Zb_kN), support ? allow.ci_initial : allow.ci_other);
    st.cs = at_most(Pf_A * top_share + checked_div(st.M_max, Zt_kN), allow.cs);
    st.sus = at_most(Pf_A * top_share + checked_div(st.M_sus, Zt_kN), allow.csus);
    st.ts = at_least(Pf_A * bottom_share - checked_div(st.M_max, Zb_kN), allow.ts);
    out.push_back(st);
  }
  return out;
}

// The limits are shown beside the stresses; each must be a finite number.
AllowableStresses finite_limits(const AllowableStresses& a) {
  // Called only for the check, so manual limits are tested as well as automatic ones.
  for (double limit : {a.cs, a.csus, a.ts, a.ti_initial, a.ti_other, a.ci_initial, a.ci_other}) checked_finite(limit);
  return a;
}

// The harped part must end before midspan; L1 equal to half the span is already refused. A
// parabolic profile ignores L1.
bool harping_too_long(const Inputs& in) { return in.profile == Profile::two_line && in.L1 >= in.L / 2; }

}  // namespace

long long station_count(double L) {
  const long long whole_part = checked_whole((L / 2 * 1000) / kStationSpacing);
  // The added one is the station at the support itself; a count that would be negative becomes 0.
  return whole_part + 1 > 0 ? whole_part + 1 : 0;
}

double eccentricity(double x, const ProfileData& p) {
  // The profile is symmetric, so a point beyond midspan is mirrored into the first half.
  if (x > p.L / 2) x = p.L - x;
  if (p.is_two_line) {
    // A straight line from e_end at the support to e0_mid at L1, level from there to midspan.
    if (x <= p.L1) return checked_finite(checked_div(p.e0_mid - p.e_end, p.L1) * x + p.e_end);
    return p.e0_mid;
  }
  const double d = p.e_end - p.e0_mid;
  // Parabola through e_end at the support and e0_mid at midspan: with 100 and 500 mm, L = 20 and x
  // = 5 it gives -100 + 400 + 100 = 400 mm.
  return checked_finite(checked_div(4 * d * x * x, p.L * p.L) - checked_div(4 * d * x, p.L) + p.e_end);
}

// Takes x in mm, whereas eccentricity works in metres, and returns a failed outcome instead of
// throwing.
Outcome<double> calculate_eccentricity(double x_mm, const ProfileData& profile) {
  return guarded([&] { return eccentricity(x_mm / 1000, profile); });
}

Outcome<Inputs> read_inputs(const FrameInputs& fields, Language language) {
  Inputs in;
  card_frame::FieldReader read(fields);
  for (const auto& [key, into] : {std::pair<const char*, double*>{"btf", &in.btf}, {"ttf", &in.ttf}, {"Hw", &in.Hw},
                                  {"tw", &in.tw}, {"bbf", &in.bbf}, {"tbf", &in.tbf}, {"gamma_c", &in.gamma_c},
                                  {"fc", &in.fc}, {"fci", &in.fci}, {"eta", &in.eta}, {"L", &in.L},
                                  {"W_sup_d", &in.W_sup_d}, {"W_L", &in.W_L}, {"n", &in.n}, {"fpu", &in.fpu},
                                  {"fpi", &in.fpi}, {"Fi_ni", &in.Fi_ni}, {"C_C", &in.C_C},
                                  {"e0_mid", &in.e0_mid}, {"e_end", &in.e_end}})
    read(key, *into);
  // Any choice other than index 1 counts as parabolic.
  in.profile = fields.option_index(QStringLiteral("profile_type")) == 1 ? Profile::two_line : Profile::parabolic;
  read("L1", in.L1);
  // Comes before the harping test, which compares the L and L1 just read.
  if (!read.ok()) return fail(message(language, "error_invalid_input"));
  if (harping_too_long(in)) return fail(message(language, "error_L1_invalid"));
  read("yield_factor", in.yield_factor);
  // The choice is recognised by its text, so the language passed must be the one the list is shown
  // in; any other text means automatic limits.
  const QString manual_item = texts().list(language, QStringLiteral("stress_limits_combo")).value(1);
  in.limits = fields.option_text(QStringLiteral("stress_limits")) == manual_item ? StressLimits::manual
                                                                                 : StressLimits::automatic;
  // Manual limits are read only when chosen, so unreadable ones do not matter in automatic mode.
  if (in.limits == StressLimits::manual) {
    AllowableStresses& m = in.manual;
    for (const auto& [key, into] :
         {std::pair<const char*, double*>{"sigma_all_cs", &m.cs}, {"sigma_all_csus", &m.csus},
          {"sigma_all_ts", &m.ts}, {"sigma_all_ti_initial", &m.ti_initial}, {"sigma_all_ti_other", &m.ti_other},
          {"sigma_all_ci_initial", &m.ci_initial}, {"sigma_all_ci_other", &m.ci_other}})
      read(key, *into);
  }
  // Covers the yield factor and the manual limits, read since the first test.
  if (!read.ok()) return fail(message(language, "error_invalid_input"));
  return in;
}

Outcome<Result> calculate(const Inputs& in, Language language) {
  // Repeated for inputs that did not come through read_inputs; standing outside guarded, its text
  // gets no prefix.
  if (harping_too_long(in)) return fail(message(language, "error_L1_invalid"));
  Outcome<Result> outcome = guarded([&] {
    const AllowableStresses automatic = automatic_allowables(in.fc, in.fci);
    const AllowableStresses allow = finite_limits(in.limits == StressLimits::manual ? in.manual : automatic);
    Result r;
    r.section = section_properties(in);
    r.general = general_values(in, r.section);
    r.geometry = Geometry{in.btf, in.ttf, in.Hw, in.tw, in.bbf, in.tbf, r.general.Yo};
    r.profile = ProfileData{in.L, in.e0_mid, in.e_end, in.profile == Profile::two_line, in.L1};
    const long long count = station_count(in.L);
    // Tested before stations reserves memory for the count.
    if (count > kMaxStations)
      throw MathError(fmt::format("a span of {} m gives {} stations along half the span; at most {} are computed",
                                  shortest(in.L), count, kMaxStations));
    r.stations = stations(in, r.section, r.general, allow, r.profile, count);
    return r;
  });
  if (!outcome.ok()) return error_occurred(outcome.message());
  return outcome;
}

}  // namespace corvalen::StressBeamBridge
