/*
 * Designs a joist slab from typed inputs: minimum thickness, loads, bending of the topping between
 * ribs, joist reinforcement, thermal bars, cross ribs and shear. read_bar_rows() and read_inputs()
 * turn the window's fields into Inputs and stop at the first bad one; design() checks the values
 * again, so it can be called without them. Its arithmetic runs inside guarded(), step by step,
 * later results building on earlier ones in the same Design.
 */
#include "Slab/03-Joist/Joist/joist.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "formulas/beam_flexure.h"
#include "formulas/slab.h"

namespace corvalen::Joist {

namespace f = corvalen::formulas;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Pairs a field's name with its member, so one table drives reading, storing and range checks. The
// key also appears in the error messages.
struct Field {
  const char* key;
  double Inputs::*member;
};
// The order in which empty and unreadable fields are reported.
constexpr Field kFields[] = {
    {"fy", &Inputs::fy},       {"h", &Inputs::h},     {"h_bl", &Inputs::h_bl},   {"h_slab", &Inputs::h_slab},
    {"b", &Inputs::b},         {"b_w", &Inputs::b_w}, {"weight_bl", &Inputs::weight_bl}, {"rho_c", &Inputs::rho_c},
    {"wsw", &Inputs::wsw},     {"ll", &Inputs::ll},   {"ln", &Inputs::ln},       {"fc", &Inputs::fc},
    {"d", &Inputs::d},         {"b1", &Inputs::b1},   {"ds_thermal", &Inputs::ds_thermal},
};

double thermal_ratio(ThermalGrade grade) {
  switch (grade) {
    case ThermalGrade::s220_s300_s350: return 0.002;
    case ThermalGrade::s400: return 0.0018;
    case ThermalGrade::s500: return 0.0015;
  }
  // Reached if the value matches no enumerator; without it the function could end with no return
  // value.
  return 0.002;
}

// A whole number as typed: an optional sign and decimal digits of any script.
bool is_whole_number_text(const QString& text) {
  // The Unicode option makes \d match digits of other scripts, such as Persian ones; by default it
  // matches ASCII digits.
  static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"), QRegularExpression::UseUnicodePropertiesOption);
  return whole.match(text).hasMatch();
}

}  // namespace

// The rules are tried in order and the first match wins: ll 300 with a span of 8 gives 1, while ll
// 400 with the same span gives 3. An ll of exactly 350 skips the first two rules and is decided by
// the span alone.
int middle_claf_count(double ll, double ln_m) {
  if (ll < 350 && ln_m > 4) return 1;
  if (ll > 350 && ln_m < 4) return 1;
  if (ln_m >= 4 && ln_m <= 7) return 2;
  if (ln_m > 7) return 3;
  return 0;
}

// Upper limits belong to the smaller bar: a span of 5.5 still gives phi10.
TopBar top_bar_for_span(double ln_m) {
  if (ln_m <= 4) return TopBar::phi8;
  if (ln_m <= 5.5) return TopBar::phi10;
  if (ln_m <= 7) return TopBar::phi12;
  return TopBar::further_calculation;
}

// Solves area = n·π·d²/4 for d, where factor is 4/n: 4 for one bar, 2 for two. The result is
// rounded up to an even whole number of at least 6. An area of 60 with factor 4 gives 8.74, then
// 9, then 10.
long long bar_diameter_for(double area, double factor) {
  long long diameter = checked_whole(std::ceil(std::sqrt(checked_finite(factor * area / M_PI))));
  if (diameter % 2 != 0) ++diameter;
  return std::max(diameter, 6LL);
}

Outcome<std::optional<BarRow>> read_bar_row(const QString& count_text, const QString& diameter_text,
                                            Language language) {
  const QString count = count_text.trimmed(), diameter = diameter_text.trimmed();
  // A row with either cell blank counts as not given, which is a success without a value and not
  // an error.
  if (count.isEmpty() || diameter.isEmpty()) return std::optional<BarRow>();
  const InputNumber n = parse_input_number(count), dia = parse_input_number(diameter);
  // A count beyond 2^53 no longer reads back as the whole number typed.
  if (!is_whole_number_text(count) || !n.is_number() || !dia.is_number() || std::fabs(n.value) > 9007199254740992.0)
    return fail(texts().text(language, u("error_rebar_input")));
  // A count such as 0 or -2 is a valid whole number and passes the test above, so it is refused
  // here with the message about positive values.
  if (!n.is_positive() || !dia.is_positive() || !std::isfinite(dia.value))
    return fail(texts().text(language, u("error_rebar_positive")));
  return std::optional<BarRow>(BarRow{static_cast<long long>(n.value), dia.value});
}

// Blank rows are skipped, so the list holds up to two rows; the first faulty row ends the reading
// with its message.
Outcome<std::vector<BarRow>> read_bar_rows(const FrameInputs& fields, Language language) {
  std::vector<BarRow> bars;
  for (const char* row : {"rebar1", "rebar2"}) {
    const Outcome<std::optional<BarRow>> read =
        read_bar_row(fields.field_text(u(row) + u("_count")), fields.field_text(u(row) + u("_dia")), language);
    if (!read.ok()) return read.failure();
    if (read.value()) bars.push_back(*read.value());
  }
  return bars;
}

Outcome<Inputs> read_inputs(const FrameInputs& fields, std::vector<BarRow> bars) {
  // A pass of its own, so an empty field is reported even when an earlier field holds unreadable
  // text.
  for (const Field& field : kFields)
    if (fields.field_text(u(field.key)).trimmed().isEmpty()) return fail(qformat("Input '{}' is empty.", field.key));
  Inputs in;
  for (const Field& field : kFields) {
    const InputNumber n = fields.input(u(field.key));
    if (!n.is_number()) return fail(qformat("Input '{}' is not a number.", field.key));
    in.*field.member = n.value;
  }
  in.bottom_bars = std::move(bars);
  const int grade = fields.option_index(u("thermal_type"));
  // Any index other than 1 or 2 selects the first group of grades.
  in.thermal = grade == 1 ? ThermalGrade::s400 : grade == 2 ? ThermalGrade::s500 : ThermalGrade::s220_s300_s350;
  return in;
}

Outcome<Design> design(const Inputs& in, Language language) {
  for (const Field& field : kFields) {
    const double x = in.*field.member;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(x > 0.0) || !std::isfinite(x)) return fail(qformat("Input '{}' must be a positive number.", field.key));
  }
  for (const BarRow& bar : in.bottom_bars)
    if (bar.count < 1 || !(bar.diameter > 0.0) || !std::isfinite(bar.diameter))
      return fail(texts().text(language, u("error_rebar_positive")));
  if (in.ds_thermal < kMinThermalDiameter) return fail(texts().text(language, u("error_ds_thermal")));
  // The shear is checked at d from the support: beyond mid-span that section does not exist, and
  // the negative shear there would read as sufficient.
  if (in.d > in.ln / 2.0) return fail(texts().text(language, u("error_d_beyond_midspan")));

  // The outer Outcome reports a numeric failure caught by guarded(); the inner one is the lambda's
  // own answer, which may be a worded refusal. Both are unpacked at the end.
  Outcome<Outcome<Design>> outcome = guarded([&]() -> Outcome<Design> {
    Design r;
    r.h_min = checked_finite((0.4 + in.fy / 700.0) * in.ln / 20.0);
    r.thickness_ok = in.h >= r.h_min;

    r.b_m = in.b / 1000.0;
    r.b_w_m = in.b_w / 1000.0;
    r.h_bl_m = in.h_bl / 1000.0;
    r.h_slab_m = in.h_slab / 1000.0;
    r.ln_m = in.ln / 1000.0;
    r.w1 = checked_div(in.weight_bl, r.b_m * r.h_bl_m);
    // The rib's weight per metre is spread over the spacing b. A rib of 0.1 by 0.2 m at 2500,
    // spaced at 0.5 m, gives 50 / 0.5 = 100.
    r.w2 = checked_div(checked_finite(r.b_w_m * r.h_bl_m * in.rho_c), r.b_m);
    r.w3 = checked_finite(r.h_slab_m * in.rho_c);
    r.w = checked_finite(r.w1 + r.w2 + r.w3);
    r.d_dl = checked_finite(r.w + in.wsw);
    r.qu = checked_finite(f::factored_load(r.d_dl, in.ll, f::LoadForm::envelope));

    // The topping spans between the ribs, so its own check leaves out the weights of blocks and
    // ribs.
    const double topping = checked_finite(r.h_slab_m * in.rho_c + in.wsw);
    r.qu_1 = checked_finite(f::factored_load(topping, in.ll, f::LoadForm::envelope));
    r.slab_span_m = (in.b - in.b_w) / 1000.0;
    r.mu_slab = checked_finite(r.qu_1 * f::g * r.slab_span_m * r.slab_span_m / 12.0);
    // Section modulus of a strip 1000 mm wide: a 50 mm slab gives 1000 × 50² / 6, about 416667
    // mm³.
    r.s = checked_div(1000.0 * in.h_slab * in.h_slab, 6.0);
    r.fr = 0.6 * std::sqrt(in.fc);
    r.slab_stress = checked_div(r.mu_slab * 1e6, r.s);
    r.slab_ok = r.slab_stress < 0.6 * r.fr;

    r.wu = checked_finite(r.b_m * r.qu * f::g);
    r.mu = checked_finite(r.wu * r.ln_m * r.ln_m / 8.0);
    r.mn = r.mu / 0.9;
    r.as_calc = f::calculate_as(checked_finite(r.mn * 1e6), in.fy, in.fc, in.b_w, in.d, 200000.0, f::compute_beta(in.fc));
    // Infinity signals a moment too large for the section. It has to be tested before
    // checked_finite(), which would turn it into a general numeric failure.
    if (std::isinf(r.as_calc))
      return fail(u("Math Domain Error: 1 - 2*R / (0.85*fc) is negative. Check inputs (Mu is too high for section)."));
    r.as_calc = checked_finite(r.as_calc);
    r.as_min = checked_finite(f::beam_as_min(in.b_w, in.d, in.fc, in.fy).as_min);
    r.has_bars = !in.bottom_bars.empty();
    for (const BarRow& bar : in.bottom_bars)
      r.as_input = checked_finite(r.as_input + f::bar_area(static_cast<double>(bar.count), bar.diameter));
    r.as_ok = r.as_input >= std::max(r.as_calc, r.as_min);
    r.top_bar = top_bar_for_span(r.ln_m);

    r.ratio = thermal_ratio(in.thermal);
    r.as_thermal = checked_finite(r.ratio * in.h_slab * in.b1);
    r.as_single = checked_finite(f::bar_area(1.0, in.ds_thermal));
    // Spacing is tested first, so bars too far apart are reported as such even when their area is
    // enough.
    r.thermal = in.b1 > kThermalSpacingMax ? ThermalCheck::spacing_over_max
                : r.as_single >= r.as_thermal ? ThermalCheck::ok
                                              : ThermalCheck::area_short;

    r.middle_clafs = middle_claf_count(in.ll, r.ln_m);
    // Half the joist's steel goes into two bars and 15 % into one. An as_calc of 400 gives 200 and
    // a diameter of 12 for the middle, 60 and 10 for the edge.
    r.as_middle = r.as_calc / 2.0;
    r.middle_diameter = bar_diameter_for(r.as_middle, 2.0);
    r.as_edge = 0.15 * r.as_calc;
    r.edge_diameter = bar_diameter_for(r.as_edge, 4.0);
    r.l_otka = in.ln / 5.0;

    // Support reaction less the load over the first d. With wu 5, a span of 5 m and d 250 mm this
    // is 12.5 - 1.25 = 11.25. The earlier limit of d to half the span keeps it from going
    // negative.
    r.vu = checked_finite(r.wu * r.ln_m / 2.0 - r.wu * in.d / 1000.0);
    r.phi_vn = checked_finite(0.75 * 1.1 * 0.17 * std::sqrt(in.fc) * in.b_w * in.d / 1000.0);
    r.shear_ok = r.phi_vn >= r.vu;
    return r;
  });
  if (!outcome.ok()) return outcome.failure();
  return outcome.value();
}

}  // namespace corvalen::Joist
