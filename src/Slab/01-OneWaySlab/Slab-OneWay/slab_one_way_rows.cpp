/*
 * Turns a finished design into the result table and the values the drawings need. The design is
 * computed first, and a failure is passed straight on. Otherwise a row function for the span type
 * appends rows through one Rows object, which names each row by its position, so the order of the
 * calls is part of the data. The drawings' values are then taken from the same design, with bar
 * texts made by the same helpers as the table's, so that both show the same reinforcement. Nothing
 * is designed here: formulas appear as text, beside numbers already worked out.
 */
#include <QStringList>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "base/number_text.h"
#include "base/result_rows.h"
#include "formulas/slab.h"

namespace corvalen::SlabOneWay {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// Rounds only what is printed in the calculation text; the value cell is given the unrounded
// number.
Decimals f2(double x) { return decimals(x, 2); }

const char* const kNoRoot = "Mu > Mn_max, Increase h";

// Rows whose Parameter cell is the next name of the layout's list.
class Rows {
 public:
  Rows(ResultSteps& steps, QStringList names) : steps_(steps), names_(std::move(names)) {}
  void operator()(QString formula, QString calculation, const ResultValue& value, QString unit = {}) {
    ResultRow row = make_row(-1, std::move(formula), std::move(calculation), value, std::move(unit));
    // The number of rows so far is the index of the next name, so this must be read before the
    // push. Adding, dropping or moving a row shifts the names of all later rows unless both
    // languages' lists change too. Past the end of the list the name is empty.
    row.parameter = names_.value(static_cast<int>(steps_.rows.size()));
    steps_.rows.push_back(std::move(row));
  }

 private:
  ResultSteps& steps_;
  QStringList names_;
};

// Holds references only, so the inputs, the design and the texts must outlive it; calculate keeps
// them alive until the rows and drawings are done.
struct Context {
  const Inputs& in;
  const Design& r;
  const TextsTable& texts;
  Language language;
  QString text(const char* key) const { return texts.text(language, u(key)); }
};

// When a larger bar is needed the advice replaces the whole text, so the too small spacing is not
// shown as a usable layout. Otherwise a 12 mm bar at 200 reads "Φ 12 @ 200".
QString bar_text(double diameter, long long spacing, bool larger_bar, const Context& c) {
  if (larger_bar) return c.text("larger_bar");
  return qformat("Φ {} @ {}", as_typed(diameter), spacing);
}

QString section_bar_text(const SectionDesign& s, const Context& c) {
  // Tested first because such a section keeps a final spacing of 0, which would otherwise print as
  // "@ 0".
  if (s.check == SectionDesign::Check::no_root) return QStringLiteral("N/A");
  return bar_text(c.in.db, s.s_final, s.larger_bar, c);
}

QString temperature_bar_text(const TemperatureSteel& t, const Context& c) {
  // A calculated spacing of 0 stands for no steel area, not for bars without a gap.
  if (t.s_calc <= 0.0) return QStringLiteral("N/A");
  return bar_text(c.in.ds, t.s_final, t.larger_bar, c);
}

QString as_check_text(const SectionDesign& s, const Context& c) {
  switch (s.check) {
    // This message is the same in every language, unlike the other two, which come from the texts
    // table.
    case SectionDesign::Check::no_root: return u(kNoRoot);
    case SectionDesign::Check::above_max: return c.text("as_not_ok");
    case SectionDesign::Check::ok: break;
  }
  return c.text("as_ok");
}

void add_loads(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  // The verdict serves twice, at the end of the calculation text and as the row's value.
  const QString thickness = c.text(r.thickness_ok ? "thickness_ok" : "thickness_not_ok");
  add(QStringLiteral("h_min = (0.4 + fy/700) * Ln / coeff"),
      qformat("h_min = {} * {} / coeff = {}", f2(r.steel_factor), as_typed(in.ln), f2(r.h_min)), r.h_min, QStringLiteral("mm"));
  add(QStringLiteral("h >= h_min"), qformat("{} >= {}? {}", as_typed(in.h), f2(r.h_min), thickness), thickness);
  add(QStringLiteral("Wsw = ρc * h /1000"), qformat("Wsw = {} * {} / 1000 = {}", as_typed(in.rho_c), as_typed(in.h), f2(r.wsw)),
      r.wsw, QStringLiteral("kg/m²"));
  add(QStringLiteral("Wd = Wsw + Wsus_D"), qformat("Wd = {} + {} = {}", f2(r.wsw), as_typed(in.wsus_d), f2(r.wd)), r.wd,
      QStringLiteral("kg/m²"));
  add(QStringLiteral("Wu = 1.2 Wd + 1.6 WL"), qformat("Wu = 1.2*{} + 1.6*{} = {}", f2(r.wd), as_typed(in.wl), f2(r.wu)), r.wu,
      QStringLiteral("kg/m²"));
}

void add_beta(Rows& add, const Context& c) {
  add(QStringLiteral("β based on fc"), qformat("β = {}", decimals(c.r.beta1, 3)), c.r.beta1);
}

void add_as_min_max(Rows& add, const Context& c) {
  // The strip width is written out as 1000 here and in other rows, as are the factors 0.9 and
  // 0.75. These texts do not follow the constants, so a change to one must be made in both places.
  add(QStringLiteral("As_min = 0.0018 * b * h"), qformat("As_min = 0.0018 * 1000 * {} = {}", as_typed(c.in.h), f2(c.r.as_min)),
      c.r.as_min, QStringLiteral("mm²/m"));
  add(QStringLiteral("As_max = (0.003/(0.006 + εy)) * 0.85*fc*β*b*d / fy"), qformat("As_max = ... = {}", f2(c.r.as_max)),
      c.r.as_max, QStringLiteral("mm²/m"));
}

void add_spacing_limits(Rows& add, const Context& c) {
  add(QStringLiteral("S_min = 100 (practical minimum)"), qformat("S_min = {}", kPracticalMinSpacing),
      ResultValue::whole(kPracticalMinSpacing), QStringLiteral("mm"));
  add(QStringLiteral("S_max = min(3h, 450)"), qformat("S_max = min(3*{}, 450) = {}", as_typed(c.in.h), f2(c.r.s_max.mm)),
      c.r.s_max.value(), QStringLiteral("mm"));
}

// The nine steel rows of one section; `x` is empty for one span, else the section's suffix.
void add_section(Rows& add, const SectionDesign& s, const QString& x, const Context& c) {
  // With the suffix "neg_ext", "As" becomes "As_neg_ext"; with an empty suffix it stays "As".
  const auto named = [&x](const char* name) { return x.isEmpty() ? u(name) : u(name) + QStringLiteral("_") + x; };
  const QString as_x = named("As");
  const QString s_bar_x = named("S_bar");
  const QString check = as_check_text(s, c);
  // The figure shown is the steel after the minimum was applied, so it can be larger than the root
  // of the equation named in the row.
  add(qformat("Solve {} = As*fy*(d - As*fy/(1.7*fc*b))", named("Mn")), qformat("{} = {}", as_x, f2(s.as)), s.as,
      QStringLiteral("mm²/m"));
  add_as_min_max(add, c);
  add(qformat("As_min <= {} <= As_max", as_x),
      qformat("{} <= {} <= {}? {}", f2(c.r.as_min), f2(s.as), f2(c.r.as_max), check), check);
  // The text ends with the required spacing, while the value is the one after the cap: a required
  // 600 under a limit of 450 prints 600.00 in the calculation and 450 as the value.
  add(qformat("{} = (π * db²/4) / {} * 1000", s_bar_x, as_x),
      qformat("{} = (π * {}²/4) / {} * 1000 = {}", s_bar_x, as_typed(c.in.db), f2(s.as), f2(s.s_required)),
      s.s_bar.value(), QStringLiteral("mm"));
  add_spacing_limits(add, c);
  // Starts from the capped spacing, so 437 gives 425. A section without a root has 0 on both
  // sides.
  add(QStringLiteral("Round down to multiple of 25"),
      qformat("Floor({}) to 25 = {}", f2(s.s_bar.mm), f2(static_cast<double>(s.s_final))),
      ResultValue::whole(s.s_final), QStringLiteral("mm"));
  const QString bars = section_bar_text(s, c);
  add(named("Φ db @ S_bar_final"), bars, bars);
}

void add_lambda_s(Rows& add, const Context& c) {
  add(QStringLiteral("λs = sqrt(2/(1 + d/250)) (if d>250 else 1.0)"), qformat("λs = {}", decimals(c.r.lambda_s, 3)), c.r.lambda_s);
}

void add_vc(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  // The text shows the strength in N before the upper limit, with nu turned into N, while the
  // value is the governing one in kN/m. The two differ when the limit in the next row governs.
  add(QStringLiteral("Vc = min(Vc_calc, Vc_max) / 1000"),
      qformat("Vc_N = [0.17*{}*sqrt({}) + {}/(6*{})] * 1000 * {} = {} N", decimals(r.lambda_s, 3), as_typed(in.fc),
              decimals(in.nu * 1000.0, 0), decimals(r.ag, 0), as_typed(in.d), decimals(r.vc_n, 0)),
      r.vc, QStringLiteral("kN/m"));
  add(QStringLiteral("Vc_max = 0.42 * sqrt(fc) * b * d / 1000"),
      qformat("Vc_max_N = 0.42*sqrt({}) * 1000 * {} = {} N", as_typed(in.fc), as_typed(in.d), decimals(r.vc_max_n, 0)),
      r.vc_max_n / 1000.0, QStringLiteral("kN/m"));
}

QString shear_check_text(const Context& c) { return c.text(c.r.shear_ok ? "shear_ok" : "shear_not_ok"); }

void add_temperature(Rows& add, const Context& c) {
  const TemperatureSteel& t = c.r.temperature;
  add(QStringLiteral("Ash_min = 0.0018 * Ag"), qformat("Ash_min = 0.0018 * (1000 * {}) = {}", as_typed(c.in.h), f2(t.ash_min)),
      t.ash_min, QStringLiteral("mm²/m"));
  // As with the main steel, the text ends with the calculated spacing and the value is the one
  // after the limit. The divisor printed is ash_face, already half of the minimum.
  add(QStringLiteral("S_Thermal = (π * ds²/4) / (Ash_min * 0.5) * 1000"),
      qformat("S_Thermal = (π * {}²/4) / ({}) * 1000 = {}", as_typed(c.in.ds), f2(t.ash_face), f2(t.s_calc)),
      t.s.value(), QStringLiteral("mm"));
  add(QStringLiteral("S_ThMax = min(3h, 450)"), qformat("S_ThMax = min(3*{}, 450) = {}", as_typed(c.in.h), f2(t.s_max.mm)),
      t.s_max.value(), QStringLiteral("mm"));
  add(QStringLiteral("Round down to multiple of 25"), qformat("Floor({}) to 25 = {}", f2(t.s.mm), f2(static_cast<double>(t.s_final))),
      ResultValue::whole(t.s_final), QStringLiteral("mm"));
  const QString bars = temperature_bar_text(t, c);
  add(QStringLiteral("Φ ds @ S_Thermal_final"), bars, bars);
}

// The 28 rows are 5 for loads, 3 for moment, shear and Mn, 1 for β, 9 for the section, 1 each for
// λs and ρw, 2 for Vc, 1 for the shear check and 5 for temperature steel. The name list follows
// this order.
void one_span_rows(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  const SectionDesign& s = r.sections.front();
  add_loads(add, c);
  add(QStringLiteral("Mu = Wu_kn * Ln_m² / 8"), qformat("Mu = {} * {}² / 8 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu)), r.mu,
      QStringLiteral("kN.m/m"));
  add(QStringLiteral("Vu = Wu_kn * Ln_m / 2"), qformat("Vu = {} * {} / 2 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.vu)), r.vu,
      QStringLiteral("kN/m"));
  add(QStringLiteral("Mn = Mu / 0.9"), qformat("Mn = {} / 0.9 = {}", f2(r.mu), f2(s.mn)), s.mn, QStringLiteral("kN.m/m"));
  add_beta(add, c);
  add_section(add, s, QString(), c);
  add_lambda_s(add, c);
  add(QStringLiteral("ρw = As / (b * d)"), qformat("ρw = {} / (1000 * {}) = {}", f2(s.as), as_typed(in.d), decimals(r.rho_w, 6)),
      r.rho_w);
  add_vc(add, c);
  const QString shear = shear_check_text(c);
  add(QStringLiteral("Vu <= Φ * Vc (Φ=0.75)"), qformat("{} kN/m <= 0.75 * {} kN/m? {}", f2(r.vu), f2(r.vc), shear), shear);
  add_temperature(add, c);
}

// The 49 rows replace the three one-span force rows with six and repeat the nine steel rows for
// each of three sections. Mn has no row of its own in this layout.
void two_span_rows(Rows& add, const Context& c) {
  const Inputs& in = c.in;
  const Design& r = c.r;
  add_loads(add, c);
  add(QStringLiteral("Mu_neg_ext = | -Wu_kn * Ln_m² / 24 |"),
      qformat("Mu_neg_ext = | -{} * {}² / 24 | = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu_neg_ext)), r.mu_neg_ext,
      QStringLiteral("kN.m/m"));
  add(QStringLiteral("Mu_pos_mid = Wu_kn * Ln_m² / 14"),
      qformat("Mu_pos_mid = {} * {}² / 14 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu_pos_mid)), r.mu_pos_mid, QStringLiteral("kN.m/m"));
  add(QStringLiteral("Mu_neg_int = | -Wu_kn * Ln_m² / 9 |"),
      qformat("Mu_neg_int = | -{} * {}² / 9 | = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.mu_neg_int)), r.mu_neg_int,
      QStringLiteral("kN.m/m"));
  add(QStringLiteral("Vu_int_face = 1.15 * Wu_kn * Ln_m / 2"),
      qformat("Vu_int_face = 1.15 * {} * {} / 2 = {}", f2(r.wu_kn), f2(r.ln_m), f2(r.vu_int_face)), r.vu_int_face,
      QStringLiteral("kN/m"));
  add(QStringLiteral("Vu_d = Vu_int_face - Wu_kn * d_m"),
      qformat("Vu_d = {} - {} * {} = {}", f2(r.vu_int_face), f2(r.wu_kn), decimals(in.d / 1000.0, 3), f2(r.vu_d)), r.vu_d,
      QStringLiteral("kN/m"));
  add(QStringLiteral("Vu_mid = 1.6 * WL * g * Ln_m / 8"),
      qformat("Vu_mid = 1.6 * {} * {} * {} / 8 = {}", as_typed(in.wl), decimals(formulas::g, 4), f2(r.ln_m), f2(r.vu_mid)),
      r.vu_mid, QStringLiteral("kN/m"));
  add_beta(add, c);
  const char* const suffixes[] = {"neg_ext", "pos_mid", "neg_int"};
  // Suffixes are matched to sections by index, so the array must keep the order in which the
  // design adds them and have an entry for each.
  for (std::size_t i = 0; i < r.sections.size(); ++i) add_section(add, r.sections[i], u(suffixes[i]), c);
  add_lambda_s(add, c);
  add(QStringLiteral("ρw_max = max(As) / (b * d)"), qformat("ρw_max = max(As) / (1000 * {}) = {}", as_typed(in.d), decimals(r.rho_w, 6)),
      r.rho_w);
  add_vc(add, c);
  const QString shear = shear_check_text(c);
  add(QStringLiteral("Vu_d <= Φ * Vc (Φ=0.75)"), qformat("{} kN/m <= 0.75 * {} kN/m? {}", f2(r.vu_d), f2(r.vc), shear), shear);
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
  // The smallest spacing starts from the first section, so one span gives its own. A section
  // without a root counts with its 0 and then sets the result.
  long long smallest = r.sections.front().s_final;
  for (const SectionDesign& s : r.sections) {
    smallest = std::min(smallest, s.s_final);
    slab.section_bars << section_bar_text(s, c);
  }
  slab.s_bar_final = static_cast<double>(smallest);
  slab.s_thermal_final = static_cast<double>(r.temperature.s_final);
  // Built after the loop because it joins the texts collected there; the two-span form reads
  // exactly indices 0 to 2.
  slab.main_reinf = in.span == SpanType::one_span
                        ? slab.section_bars.front()
                        : qformat("External Neg: {}, Mid Pos: {}, Internal Neg: {}", slab.section_bars[0],
                                  slab.section_bars[1], slab.section_bars[2]);
  slab.temp_reinf = temperature_bar_text(r.temperature, c);

  ShearDrawing& shear = p.shear;
  shear.span = in.span;
  // Two spans draw the shear at the face, not the reduced vu_d that the strength check uses.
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
  // The name list and the row function below must be chosen by the same condition, or rows would
  // carry the other layout's names. Rows writes directly into result.steps through a reference.
  Rows add(result.steps, table.list(language, one ? QStringLiteral("param_names_one_span") : QStringLiteral("param_names_two_spans")));
  if (one)
    one_span_rows(add, c);
  else
    two_span_rows(add, c);
  result.payload = drawings(in, r, c);
  return result;
}

}  // namespace corvalen::SlabOneWay
