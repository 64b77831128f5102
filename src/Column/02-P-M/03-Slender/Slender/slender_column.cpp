/*
 * Magnifies the larger end moment of a slender column and checks the resulting load point against
 * the interaction diagram. With slender_check on, calculate runs slender_moment and uses Mc;
 * otherwise it uses the typed Mu. Both paths then share the diagram, the inside check and the row
 * texts. An unstable column is a successful outcome without Mc, so later steps must test the
 * optional before using the moment.
 */
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"

#include <cmath>

#include "Column/02-P-M/interaction/point_rows.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "formulas/beam_flexure.h"

namespace corvalen::Slender {

namespace {

constexpr double kPi = 3.14159265358979323846;

QString text(Language language, const char* key) { return texts().text(language, QString::fromLatin1(key)); }

}  // namespace

// Example: b and h of 300 give Ig 675000000, Ag 90000 and r 86.60. With k 1, an lu of 1900 gives λ
// 21.94 and stops early, while 3000 gives 34.64 and goes on to the magnifier.
Outcome<Slenderness> slender_moment(double fc, double b, double h, double pu, double m1, double m2, double k,
                                    double lu, double beta_dns, Curvature curvature) {
  return guarded([&] {
    for (double x : {fc, b, h, pu, m1, m2, k, lu, beta_dns}) checked_finite(x);
    Slenderness s;
    s.Ig = checked_finite(b * std::pow(h, 3.0) / 12.0);
    s.Ag = checked_finite(b * h);
    s.r = checked_sqrt(checked_div(s.Ig, s.Ag));
    const double length = checked_finite(k * lu);
    s.lambda = checked_div(length, s.r);
    // Exactly 22 still counts as not slender. The return leaves the later fields at zero, M2_min
    // included, so read them only after testing magnified.
    if (s.lambda <= kSlendernessLimit) {
      s.Mc = m2;
      return s;
    }
    s.magnified = true;
    s.Ec = checked_finite(formulas::compute_Ec(fc));
    s.EI_eff = checked_div(0.4 * s.Ec * s.Ig, 1.0 + beta_dns);
    s.Pc = checked_div(kPi * kPi * s.EI_eff, checked_finite(length * length));
    // For M1 40 and M2 80, double curvature gives ratio 0.5 and Cm 0.4; single curvature gives
    // -0.5 and Cm 0.8, so a larger magnifier.
    const double ratio = curvature == Curvature::double_curvature ? checked_div(m1, m2) : -checked_div(m1, m2);
    s.Cm = 0.6 - 0.4 * ratio;
    // The minimum moment of 15 mm plus 0.03 h of eccentricity (h in mm).
    s.M2_min = checked_finite(pu * (15.0 + 0.03 * h) / 1000.0);
    s.M2_used = m2 < s.M2_min ? s.M2_min : m2;
    // Pu is in kN and Pc in N, so the load is brought to N before the two are compared.
    const double load = 1000.0 * pu, critical = 0.75 * s.Pc;
    // At 0.75 Pc and beyond the magnifier has no finite positive value: the column buckles.
    if (!(load < critical)) {
      s.unstable = true;
      return s;
    }
    // Must follow the stability test, which keeps load and critical from being equal and the
    // divisor from being zero. With load at half of critical, Cm 0.8 gives 1.6, while Cm 0.4 gives
    // 0.8, which is then raised to 1.
    s.delta = checked_div(s.Cm, 1.0 - checked_div(load, critical));
    if (s.delta < 1.0) {
      s.delta = 1.0;
      s.delta_raised = true;
    }
    s.Mc = checked_finite(s.delta * s.M2_used);
    return s;
  });
}

std::vector<SlenderDetail> slender_details(const Slenderness& s) {
  std::vector<SlenderDetail> d{{QString::fromUtf8("λ"), s.lambda, {}},
                               {QStringLiteral("r"), s.r, QStringLiteral("mm")},
                               {QStringLiteral("Ig"), s.Ig, QStringLiteral("mm^4")},
                               {QStringLiteral("Ag"), s.Ag, QStringLiteral("mm^2")}};
  if (!s.magnified) return d;
  d.push_back({QStringLiteral("Ec"), s.Ec, QStringLiteral("MPa")});
  d.push_back({QStringLiteral("EI_eff"), s.EI_eff, QStringLiteral("N.mm^2")});
  d.push_back({QStringLiteral("Pc"), s.Pc / 1000.0, QStringLiteral("kN")});
  d.push_back({QStringLiteral("Cm"), s.Cm, {}});
  // For an unstable column slender_moment returned before computing δ; the field is still 0 and
  // must not be shown as a result.
  if (!s.unstable)
    d.push_back({QString::fromUtf8("δ"), s.delta_raised ? ResultValue::whole(1) : ResultValue(s.delta), {}});
  d.push_back({QStringLiteral("M2_min"), s.M2_min, QStringLiteral("kN.m")});
  if (s.Mc) d.push_back({QStringLiteral("Mc"), *s.Mc, QStringLiteral("kN.m")});
  return d;
}

std::vector<QStringList> slender_detail_rows(const std::vector<SlenderDetail>& details) {
  std::vector<QStringList> rows;
  for (const SlenderDetail& d : details) rows.push_back({d.name, format_value(d.value), d.unit});
  return rows;
}

Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language) {
  if (in.layers.size() < 2) return refusal(text(language, "error_few_layers"));
  Calculated<Payload> out;
  Payload& p = out.payload;
  p.user_pu = in.pu;
  const double pu = in.pu.value_or(0.0);
  // A zero Pu cannot be a divisor, so it hides the eccentricities; the inside check further down
  // tests presence alone and still accepts it.
  const bool pu_given = in.pu && *in.pu != 0.0;
  double e_m2 = 0.0, e_mc = 0.0;
  bool show_e = false, no_magnification = false;
  if (in.slender_check) {
    const Outcome<Slenderness> s = slender_moment(in.fc, in.b, in.h, pu, in.m1, in.m2, in.k, in.lu,
                                                  in.beta_dns.value_or(kDefaultBetaDns), in.curvature);
    if (!s.ok()) return s.failure();
    p.slenderness = s.value();
    p.slender_details = slender_details(s.value());
    no_magnification = !s->magnified;
    // Stays empty when the column is unstable, which also switches off the inside check below.
    p.user_mu = s->Mc;
    show_e = pu_given;
    if (pu > 0.0) {
      // kN·m over kN is metres, hence the 1000: M2 80 with Pu 1000 gives 80 mm.
      const Outcome<double> with_m2 = guarded([&] { return checked_div(1000.0 * in.m2, pu); });
      if (!with_m2.ok()) return with_m2.failure();
      e_m2 = with_m2.value();
      if (s->Mc) {
        const Outcome<double> with_mc = guarded([&] { return checked_div(1000.0 * *s->Mc, pu); });
        if (!with_mc.ok()) return with_mc.failure();
        e_mc = with_mc.value();
      }
    }
  } else {
    p.user_mu = in.mu;
    show_e = pu_given && in.mu && *in.mu != 0.0;
    if (show_e) {
      const Outcome<double> e = guarded([&] { return checked_div(1000.0 * *in.mu, pu); });
      if (!e.ok()) return e.failure();
      // With the slender option off there is a single moment, so both printed eccentricities are
      // equal.
      e_m2 = e_mc = e.value();
    }
  }

  Outcome<interaction::InteractionPoints> points =
      interaction::compute_interaction_points(in.fc, in.fy, in.b, in.h, in.layers, in.column_type);
  if (!points.ok()) return points.failure();
  p.points = std::move(points.value());
  if (p.user_pu && p.user_mu) p.inside = interaction::is_point_inside_curve(*p.user_pu, *p.user_mu, p.points);

  const bool unstable = p.slenderness && p.slenderness->unstable;
  QString info = interaction::rho_g_text(p.points.rho_g);
  if (no_magnification) info += QStringLiteral("; ") + text(language, "no_slender_needed");
  if (show_e) {
    info += qformat("; e (with M2) = {:.2f} mm", e_m2);
    if (!unstable) info += qformat("; e (with Mc) = {:.2f} mm", e_mc);
  }
  // Instability takes the place of the verdict in the info text.
  if (unstable) {
    info += QStringLiteral("; ") + text(language, "unstable_message");
    out.steps.warnings << text(language, "unstable_message");
  } else if (p.inside) {
    info += QStringLiteral("; ") + text(language, *p.inside ? "inside_curve_message" : "outside_curve_message");
  }
  out.steps.rows = interaction::point_rows(p.points, interaction::PointDigits::two_decimals,
                                           texts().list(language, QStringLiteral("point_names")), info);
  return out;
}

interaction::Gate gate(const FrameInputs& fields, bool slender_mode, const std::vector<interaction::LayerCells>& rows) {
  // beta_dns may stay blank because calculate then uses kDefaultBetaDns.
  if (slender_mode)
    return interaction::window_gate(fields, {"fc", "fy", "b", "h", "cover", "pu", "m1", "m2", "k", "lu"},
                                    {"e", "beta_dns"}, rows);
  return interaction::window_gate(fields, {"fc", "fy", "b", "h", "cover"}, {"e", "pu", "mu"}, rows);
}

}  // namespace corvalen::Slender
