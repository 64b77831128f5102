#include <QStringList>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "base/number_text.h"
#include "base/result_rows.h"
#include "formulas/slab.h"

namespace corvalen::SlabOneWay {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
Decimals f2(double x) { return decimals(x, 2); }

const char* const kNoRoot = "Mu > Mn_max, Increase h";

// Rows whose Parameter cell is the next name of the layout's list.
class Rows {
 public:
  Rows(ResultSteps& steps, QStringList names) : steps_(steps), names_(std::move(names)) {}
  void operator()(QString formula, QString calculation, const ResultValue& value, QString unit = {}) {
    ResultRow row = make_row(-1, std::move(formula), std::move(calculation), value, std::move(unit));
    row.parameter = names_.value(static_cast<int>(steps_.rows.size()));
    steps_.rows.push_back(std::move(row));
  }

 private:
  ResultSteps& steps_;
  QStringList names_;
};

struct Context {
  const Inputs& in;
  const Design& r;
  const TextsTable& texts;
  Language language;
  QString text(const char* key) const { return texts.text(language, u(key)); }
};

QString bar_text(double diameter, long long spacing, bool larger_bar, const Context& c) {
  if (larger_bar) return c.text("larger_bar");
  return qformat("Φ {} @ {}", as_typed(diameter), spacing);
}

QString section_bar_text(const SectionDesign& s, const Context& c) {
  if (s.check == SectionDesign::Check::no_root) return u("N/A");
  return bar_text(c.in.db, s.s_final, s.larger_bar, c);
}

QString temperature_bar_text(const TemperatureSteel& t, const Context& c) {
  if (t.s_calc <= 0.0) return u("N/A");
  return bar_text(c.in.ds, t.s_final, t.larger_bar, c);
}

QString as_check_text(const SectionDesign& s, const Context& c) {
  switch (s.check) {
    case SectionDesign::Check::no_root: return u(kNoRoot);
    case SectionDesign::Check::above_max: return c.text("as_not_ok");
    case SectionDesign::Check::ok: break;
  }
  return c.text("as_ok");
}

void add_loads(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  const QString thickness = c.text(r.thickness_ok ? "thickness_ok" : "thickness_not_ok");
  add(u("h_min = (0.4 + fy/700) * Ln / coeff"),
      qformat("h_min = {} * {} / coeff = {}", f2(r.steel_factor), as_typed(in.ln), f2(r.h_min)), r.h_min, u("mm"));
  add(u("h >= h_min"), qformat("{} >= {}? {}", as_typed(in.h), f2(r.h_min), thickness), thickness);
  add(u("Wsw = ρc * h /1000"), qformat("Wsw = {} * {} / 1000 = {}", as_typed(in.rho_c), as_typed(in.h), f2(r.wsw)),
      r.wsw, u("kg/m²"));
  add(u("Wd = Wsw + Wsus_D"), qformat("Wd = {} + {} = {}", f2(r.wsw), as_typed(in.wsus_d), f2(r.wd)), r.wd,
      u("kg/m²"));
  add(u("Wu = 1.2 Wd + 1.6 WL"), qformat("Wu = 1.2*{} + 1.6*{} = {}", f2(r.wd), as_typed(in.wl), f2(r.wu)), r.wu,
      u("kg/m²"));
}

void add_beta(Rows& add, const Context& c) {
  add(u("β based on fc"), qformat("β = {}", decimals(c.r.beta1, 3)), c.r.beta1);
}

void add_as_min_max(Rows& add, const Context& c) {
  add(u("As_min = 0.0018 * b * h"), qformat("As_min = 0.0018 * 1000 * {} = {}", as_typed(c.in.h), f2(c.r.as_min)),
      c.r.as_min, u("mm²/m"));
  add(u("As_max = (0.003/(0.006 + εy)) * 0.85*fc*β*b*d / fy"), qformat("As_max = ... = {}", f2(c.r.as_max)),
      c.r.as_max, u("mm²/m"));
}

void add_spacing_limits(Rows& add, const Context& c) {
  add(u("S_min = 100 (practical minimum)"), qformat("S_min = {}", kPracticalMinSpacing),
      ResultValue::whole(kPracticalMinSpacing), u("mm"));
  add(u("S_max = min(3h, 450)"), qformat("S_max = min(3*{}, 450) = {}", as_typed(c.in.h), f2(c.r.s_max.mm)),
      c.r.s_max.value(), u("mm"));
}

// The nine steel rows of one section; `x` is empty for one span, else the section's suffix.
void add_section(Rows& add, const SectionDesign& s, const QString& x, const Context& c) {
  const auto named = [&x](const char* name) { return x.isEmpty() ? u(name) : u(name) + u("_") + x; };
  const QString as_x = named("As");
  const QString s_bar_x = named("S_bar");
  const QString check = as_check_text(s, c);
  add(qformat("Solve {} = As*fy*(d - As*fy/(1.7*fc*b))", named("Mn")), qformat("{} = {}", as_x, f2(s.as)), s.as,
      u("mm²/m"));
  add_as_min_max(add, c);
  add(qformat("As_min <= {} <= As_max", as_x),
      qformat("{} <= {} <= {}? {}", f2(c.r.as_min), f2(s.as), f2(c.r.as_max), check), check);
  add(qformat("{} = (π * db²/4) / {} * 1000", s_bar_x, as_x),
      qformat("{} = (π * {}²/4) / {} * 1000 = {}", s_bar_x, as_typed(c.in.db), f2(s.as), f2(s.s_required)),
      s.s_bar.value(), u("mm"));
  add_spacing_limits(add, c);
  add(u("Round down to multiple of 25"),
      qformat("Floor({}) to 25 = {}", f2(s.s_bar.mm), f2(static_cast<double>(s.s_final))),
      ResultValue::whole(s.s_final), u("mm"));
  const QString bars = section_bar_text(s, c);
  add(named("Φ db @ S_bar_final"), bars, bars);
}

void add_lambda_s(Rows& add, const Context& c) {
  add(u("λs = sqrt(2/(1 + d/250)) (if d>250 else 1.0)"), qformat("λs = {}", decimals(c.r.lambda_s, 3)), c.r.lambda_s);
}

void add_vc(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  add(u("Vc = min(Vc_calc, Vc_max) / 1000"),
      qformat("Vc_N = [0.17*{}*sqrt({}) + {}/(6*{})] * 1000 * {} = {} N", decimals(r.lambda_s, 3), as_typed(in.fc),
              decimals(in.nu * 1000.0, 0), decimals(r.ag, 0), as_typed(in.d), decimals(r.vc_n, 0)),
      r.vc, u("kN/m"));
  add(u("Vc_max = 0.42 * sqrt(fc) * b * d / 1000"),
      qformat("Vc_max_N = 0.42*sqrt({}) * 1000 * {} = {} N", as_typed(in.fc), as_typed(in.d), decimals(r.vc_max_n, 0)),
      r.vc_max_n / 1000.0, u("kN/m"));
}

QString shear_check_text(const Context& c) { return c.text(c.r.shear_ok ? "shear_ok" : "shear_not_ok"); }

void add_temperature(Rows& add, const Context& c) {
  const TemperatureSteel& t = c.r.temperature;
  add(u("Ash_min = 0.0018 * Ag"), qformat("Ash_min = 0.0018 * (1000 * {}) = {}", as_typed(c.in.h), f2(t.ash_min)),
      t.ash_min, u("mm²/m"));
  add(u("S_Thermal = (π * ds²/4) / (Ash_min * 0.5) * 1000"),
      qformat("S_Thermal = (π * {}²/4) / ({}) * 1000 = {}", as_typed(c.in.ds), f2(t.ash_face), f2(t.s_calc)),
      t.s.value(), u("mm"));
  add(u("S_ThMax = min(3h, 450)"), qformat("S_ThMax = min(3*{}, 450) = {}", as_typed(c.in.h), f2(t.s_max.mm)),
      t.s_max.value(), u("mm"));
  add(u("Round down to multiple of 25"), qformat("Floor({}) to 25 = {}", f2(t.s.mm), f2(static_cast<double>(t.s_final))),
      ResultValue::whole(t.s_final), u("mm"));
  const QString bars = temperature_bar_text(t, c);
  add(u("Φ ds @ S_Thermal_final"), bars, bars);
}

void one_span_rows(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  const SectionDesign& s = r.sections.front();
  add_loads(add, c);
  add(u("Mu = Wu_kn * Ln_m² / 8"), qformat("Mu = {} * {}² / 8 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu)), r.mu,
      u("kN.m/m"));
  add(u("Vu = Wu_kn * Ln_m / 2"), qformat("Vu = {} * {} / 2 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.vu)), r.vu,
      u("kN/m"));
  add(u("Mn = Mu / 0.9"), qformat("Mn = {} / 0.9 = {}", f2(r.mu), f2(s.mn)), s.mn, u("kN.m/m"));
  add_beta(add, c);
  add_section(add, s, QString(), c);
  add_lambda_s(add, c);
  add(u("ρw = As / (b * d)"), qformat("ρw = {} / (1000 * {}) = {}", f2(s.as), as_typed(in.d), decimals(r.rho_w, 6)),
      r.rho_w);
  add_vc(add, c);
  const QString shear = shear_check_text(c);
  add(u("Vu <= Φ * Vc (Φ=0.75)"), qformat("{} kN/m <= 0.75 * {} kN/m? {}", f2(r.vu), f2(r.vc), shear), shear);
  add_temperature(add, c);
}

void two_span_rows(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  add_loads(add, c);
  add(u("Mu_neg_ext = | -Wu_kn * Ln_m² / 24 |"),
      qformat("Mu_neg_ext = | -{} * {}² / 24 | = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu_neg_ext)), r.mu_neg_ext,
      u("kN.m/m"));
  add(u("Mu_pos_mid = Wu_kn * Ln_m² / 14"),
      qformat("Mu_pos_mid = {} * {}² / 14 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu_pos_mid)), r.mu_pos_mid, u("kN.m/m"));
  add(u("Mu_neg_int = | -Wu_kn * Ln_m² / 9 |"),
      qformat("Mu_neg_int = | -{} * {}² / 9 | = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu_neg_int)), r.mu_neg_int,
      u("kN.m/m"));
  add(u("Vu_int_face = 1.15 * Wu_kn * Ln_m / 2"),
      qformat("Vu_int_face = 1.15 * {} * {} / 2 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.vu_int_face)), r.vu_int_face,
      u("kN/m"));
  add(u("Vu_d = Vu_int_face - Wu_kn * d_m"),
      qformat("Vu_d = {} - {} * {} = {}", f2(r.vu_int_face), f2(r.wu_kn), decimals(in.d / 1000.0, 3), f2(r.vu_d)), r.vu_d,
      u("kN/m"));
  add(u("Vu_mid = 1.6 * WL * g * Ln_m / 8"),
      qformat("Vu_mid = 1.6 * {} * {} * {} / 8 = {}", as_typed(in.wl), decimals(formulas::g, 4), f2(r.ln_m), f2(r.vu_mid)),
      r.vu_mid, u("kN/m"));
  add_beta(add, c);
  const char* const suffixes[] = {"neg_ext", "pos_mid", "neg_int"};
  for (std::size_t i = 0; i < r.sections.size(); ++i) add_section(add, r.sections[i], u(suffixes[i]), c);
  add_lambda_s(add, c);
  add(u("ρw_max = max(As) / (b * d)"), qformat("ρw_max = max(As) / (1000 * {}) = {}", as_typed(in.d), decimals(r.rho_w, 6)),
      r.rho_w);
  add_vc(add, c);
  const QString shear = shear_check_text(c);
  add(u("Vu_d <= Φ * Vc (Φ=0.75)"), qformat("{} kN/m <= 0.75 * {} kN/m? {}", f2(r.vu_d), f2(r.vc), shear), shear);
  add_temperature(add, c);
}

Payload drawings(const Inputs& in, const Design& r, const Context& c) {
  Payload p;
  p.design = r;
  SlabDrawing& slab = p.slab;
  slab.span = in.span;
  slab.h = in.h;
  slab.ln = in.ln;
  slab.d = in.d;
  slab.db = in.db;
  slab.ds = in.ds;
  slab.cc = in.cc;
  long long smallest = r.sections.front().s_final;
  for (const SectionDesign& s : r.sections) {
    smallest = std::min(smallest, s.s_final);
    slab.section_bars << section_bar_text(s, c);
  }
  slab.s_bar_final = static_cast<double>(smallest);
  slab.s_thermal_final = static_cast<double>(r.temperature.s_final);
  slab.main_reinf = in.span == SpanType::one_span
                        ? slab.section_bars.front()
                        : qformat("External Neg: {}, Mid Pos: {}, Internal Neg: {}", slab.section_bars[0],
                                  slab.section_bars[1], slab.section_bars[2]);
  slab.temp_reinf = temperature_bar_text(r.temperature, c);

  ShearDrawing& shear = p.shear;
  shear.span = in.span;
  shear.vu = in.span == SpanType::one_span ? r.vu : r.vu_int_face;
  shear.vu_middle = r.vu_mid;
  shear.ln = in.ln;
  return p;
}

}  // namespace

Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language) {
  const Outcome<Design> outcome = design(in, language);
  if (!outcome.ok()) return outcome.failure();
  const Design& r = outcome.value();
  const TextsTable& table = texts();
  const Context c{in, r, table, language};
  Calculated<Payload> result;
  const bool one = in.span == SpanType::one_span;
  Rows add(result.steps, table.list(language, one ? u("param_names_one_span") : u("param_names_two_spans")));
  if (one)
    one_span_rows(add, c);
  else
    two_span_rows(add, c);
  result.payload = drawings(in, r, c);
  return result;
}

}  // namespace corvalen::SlabOneWay
