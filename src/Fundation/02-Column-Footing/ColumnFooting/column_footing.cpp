/*
 * Turns a finished column footing design into the table the user reads, with a formula, the same
 * formula with numbers, a result and a remark for the quantities shown. calculate() refuses bad
 * inputs, runs the design, lets Rows lay out the table and adds the dimensions and bar counts for
 * the drawing. Rows computes no design values of its own: the results and verdicts come from
 * Design, and the workings only print how they arose. A change to a formula in the design
 * therefore has to be repeated in the strings here.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::ColumnFooting {

namespace {

// Results show three decimals, while many workings round to two, so a working redone by hand from
// its printed figures can differ slightly from the result.
QString three(double x) { return fixed(x, 3); }

// Keeps references to the inputs and the design, so it must not outlive them; calculate() uses it
// as a temporary within one statement.
class Rows {
 public:
  Rows(const Inputs& in, const Design& r, Language language) : in_(in), r_(r), language_(language) {}

  // The order of the calls is the order of the rows. "long" pairs the sides differently in the two
  // checks: one-way shear takes the width W and the cantilever along L, flexure takes the width L
  // and the cantilever along W. The arguments of each call have to match the formula text passed
  // with them.
  TableRows build() const {
    TableRows rows;
    rows.reserve(static_cast<size_t>(Row::count));
    service(rows);
    punching(rows);
    one_way(rows, "section_1way_long", "Vu_1way_long", "phi_Vc_1way_long", "Ratio_1way_long", "1Way_Check_Long",
            r_.long_dir, "qu * W_footing * (L_cantilever - d)", "Φ * 0.17 * λ * sqrt(fc) * W_footing * d",
            in_.footing_w_m, in_.footing_l_m, in_.col_d_m);
    one_way(rows, "section_1way_short", "Vu_1way_short", "phi_Vc_1way_short", "Ratio_1way_short", "1Way_Check_Short",
            r_.short_dir, "qu * L_footing * (W_cantilever - d)", "Φ * 0.17 * λ * sqrt(fc) * L_footing * d",
            in_.footing_l_m, in_.footing_w_m, in_.col_w_m);
    // The title is pushed here because both directions share it; one_way() writes its own title on
    // each call.
    rows.push_back(TableRow::title(t("section_flexure")));
    // The long bars lose the diameter of the short ones in depth: d = 0.5 m and db_short = 16 mm
    // give 484.0 mm. The short bars below keep the full d.
    flexure(rows, "long", "Long", r_.long_bars, in_.db_long_mm, "qu * L_footing * (L_cant_short^2) / 2",
            in_.footing_l_m, in_.footing_w_m, in_.col_w_m,
            table_row("d_long_mm", "d_avg - db_short",
                      qformat("({}*1000) - {} = {:.1f}", as_typed(in_.d_m), as_typed(in_.db_short_mm), r_.long_bars.d),
                      three(r_.long_bars.d), "mm"));
    flexure(rows, "short", "Short", r_.short_bars, in_.db_short_mm, "qu * W_footing * (L_cant_long^2) / 2",
            in_.footing_w_m, in_.footing_l_m, in_.col_d_m,
            table_row("d_short_mm", "d_avg", qformat("{:.1f}", r_.short_bars.d), three(r_.short_bars.d), "mm"));
    return rows;
  }

 private:
  QString t(const char* key) const { return texts().text(language_, QString::fromUtf8(key)); }
  QString check(bool ok) const { return ok ? t("check_ok") : t("check_not_ok"); }

  void service(TableRows& rows) const {
    // The verdict is the design's own and is not taken from the printed figures: 3.9996 against
    // 4.0004 m² prints as 4.000 >= 4.000 and still fails.
    const QString area = r_.area_ok ? t("check_ok") : t("check_not_ok_area");
    rows.push_back(TableRow::title(t("section_service")));
    rows.push_back(table_row("P_kn", "D_L + L_L",
                             qformat("{} + {} = {:.2f}", as_typed(in_.D_L_kn), as_typed(in_.L_L_kn), r_.P), three(r_.P), "kN"));
    // One unit weight is applied over the whole foundation depth: 200 - (1.5 * 20) = 170 kN/m².
    rows.push_back(table_row("qe_kn_m2", "qa - (Depth_foundation * γs)",
                             qformat("{} - ({} * {}) = {:.2f}", as_typed(in_.qa_kn_m2), as_typed(in_.Depth_foundation_m),
                                     as_typed(in_.gamma_s_kn_m3), r_.qe),
                             three(r_.qe), "kN/m²", t("gamma_s_note")));
    rows.push_back(table_row("A_req_m2", "P / qe", qformat("{:.2f} / {:.2f} = {:.3f}", r_.P, r_.qe, r_.A_req),
                             three(r_.A_req), "m²"));
    rows.push_back(table_row("A_prov_m2", "L_footing * W_footing",
                             qformat("{} * {} = {:.3f}", as_typed(in_.footing_l_m), as_typed(in_.footing_w_m), r_.A_prov),
                             three(r_.A_prov), "m²"));
    rows.push_back(table_row("Area_Check", "A_prov >= A_req?", qformat("{:.3f} >= {:.3f}?", r_.A_prov, r_.A_req),
                             area, "-", area));
  }

  void punching(TableRows& rows) const {
    const formulas::TwoWayShear& c = r_.punching;
    // Interior is the fallback for whatever is neither edge nor corner. The result is a text key,
    // translated when the row is written.
    const char* position = in_.col_type == ColumnPosition::edge     ? "col_type_edge"
                           : in_.col_type == ColumnPosition::corner ? "col_type_corner"
                                                                    : "col_type_interior";
    // Compares the unrounded ratio, and a ratio of exactly 1.0 passes.
    const QString punch = check(r_.Ratio_punch <= 1.0);
    rows.push_back(TableRow::title(t("section_punch")));
    rows.push_back(table_row("Pu_kn", "1.2 * D_L + 1.6 * L_L",
                             qformat("1.2 * {} + 1.6 * {} = {:.2f}", as_typed(in_.D_L_kn), as_typed(in_.L_L_kn), r_.Pu),
                             three(r_.Pu), "kN"));
    rows.push_back(table_row("qu_kn_m2", "Pu / A_prov", qformat("{:.2f} / {:.3f} = {:.2f}", r_.Pu, r_.A_prov, r_.qu),
                             three(r_.qu), "kN/m²"));
    // Larger side over smaller, so beta is at least 1 and does not depend on how the column is
    // turned: 0.3 by 0.6 m gives 2.00.
    rows.push_back(table_row("beta", "max(w,d)_col / min(w,d)_col",
                             qformat("max({}, {}) / min({}, {}) = {:.2f}", as_typed(in_.col_w_m), as_typed(in_.col_d_m),
                                     as_typed(in_.col_w_m), as_typed(in_.col_d_m), r_.beta),
                             three(r_.beta), "-"));
    rows.push_back(table_row("col_type_str", "From Dropdown", {}, t(position), "-"));
    rows.push_back(table_row("alpha_s", "40 (Mid), 30 (Edge), 20 (Corner)",
                             qformat("بر اساس نوع ستون = {}", whole(static_cast<long long>(r_.alpha_s))),
                             three(r_.alpha_s), "-"));
    rows.push_back(table_row("b0_m", "Punching Perimeter at d/2", qformat("بر اساس نوع ستون و d = {:.2f}", r_.b0),
                             three(r_.b0), "m"));
    // Soil pressure under the b1 by b2 area goes straight into the column and is taken off: Pu =
    // 1000, qu = 200 and 0.9 by 0.9 m leave 1000 - 162 = 838 kN.
    rows.push_back(table_row("Vu_punch_kn", "Pu - qu * (Area inside b0)",
                             qformat("{:.2f} - ({:.2f} * ({:.2f} * {:.2f})) = {:.2f}", r_.Pu, r_.qu, r_.b1, r_.b2,
                                     r_.Vu_punch),
                             three(r_.Vu_punch), "kN"));
    // The size factor the capacity uses, √(2/(1 + d/250)) at most 1, printed as used.
    rows.push_back(table_row("lambda_s", "Size Effect Factor",
                             qformat("min(1, sqrt(2 / (1 + {}/250))) = {:.3f}", as_typed(c.d_mm), c.lambda_s),
                             three(c.lambda_s), "-"));
    rows.push_back(table_row("phi_Vc_punch_kn", "ACI Punching Capacity",
                             qformat("Φ * min(term1, term2, term3) * b0 * d = {:.2f}", c.phi_Vc), three(c.phi_Vc),
                             "kN"));
    rows.push_back(table_row("Ratio_punch", "Vu / ΦVc",
                             qformat("{:.2f} / {:.2f} = {:.3f}", r_.Vu_punch, c.phi_Vc, r_.Ratio_punch),
                             three(r_.Ratio_punch), "-"));
    rows.push_back(table_row("Punch_Check", "Ratio <= 1.0?", {}, punch, "-", punch));
  }

  // Writes a title and four rows for one direction. across_m is the width that resists shear,
  // along_m and column_along_m are the footing and column sides that form the cantilever. With qu
  // = 200, a width of 2 m, sides of 3 and 0.4 m and d = 0.5 m: 200 * 2 * (1.3 - 0.5) = 320 kN.
  void one_way(TableRows& rows, const char* section, const char* vu, const char* capacity, const char* ratio,
               const char* status_row, const OneWayShear& s, const char* vu_formula, const char* capacity_formula,
               double across_m, double along_m, double column_along_m) const {
    const QString status = check(s.ratio <= 1.0);
    rows.push_back(TableRow::title(t(section)));
    rows.push_back(table_row(vu, vu_formula,
                             qformat("{:.2f} * {} * (({} - {})/2 - {}) = {:.2f}", r_.qu, as_typed(across_m),
                                     as_typed(along_m), as_typed(column_along_m), as_typed(in_.d_m), s.Vu),
                             three(s.Vu), "kN"));
    rows.push_back(table_row(capacity, capacity_formula,
                             qformat("Φ * 0.17 * λ * sqrt(fc) * b_w * d = {:.2f}", s.phi_Vc), three(s.phi_Vc), "kN"));
    rows.push_back(table_row(ratio, "Vu / ΦVc", qformat("{:.2f} / {:.2f} = {:.3f}", s.Vu, s.phi_Vc, s.ratio),
                             three(s.ratio), "-"));
    rows.push_back(table_row(status_row, "Ratio <= 1.0?", {}, status, "-", status));
  }

  // Writes the rows from moment to bar layout for one direction. dir is the lower-case ending of
  // the row names, such as Mu_long, and Dir the capitalised one used only in Reinf_Long. The depth
  // row is built by the caller because its formula differs between the directions.
  void flexure(TableRows& rows, const char* dir, const char* Dir, const Direction& bars, double db,
               const char* mu_formula, double width_m, double along_m, double column_along_m,
               TableRow depth_row) const {
    const QString key = QString::fromUtf8(dir);
    // The two remarks can occur together, so the second is appended to the first.
    QString as_message = bars.as_min_applied ? t("as_min_applied") : QString();
    if (bars.beyond_S_max) as_message += QStringLiteral(" (S > S_max)");
    // Bars that are too close take precedence over a spacing beyond S_max.
    const QString spacing = bars.too_close      ? t("spacing_too_close")
                            : bars.beyond_S_max ? t("spacing_not_ok")
                                                : t("spacing_ok");
    const QString reinforcement = qformat("{} Φ {:.0f} (S={} mm)", bars.n, db, bars.S_final);
    const double hf_mm = 1000.0 * in_.hf_m;
    // The moment is taken at the column face: qu = 200, a width of 3 m and a cantilever of (2 -
    // 0.4) / 2 = 0.8 m give 200 * 3 * 0.64 / 2 = 192 kN.m.
    rows.push_back(table_row("Mu_" + key, mu_formula,
                             qformat("({:.2f} * {}) * (({} - {})/2)^2 / 2 = {:.2f}", r_.qu, as_typed(width_m),
                                     as_typed(along_m), as_typed(column_along_m), bars.Mu),
                             three(bars.Mu), "kN.m"));
    // The row is moved into the table, so depth_row must not be read after this.
    rows.push_back(std::move(depth_row));
    rows.push_back(table_row("As_req_" + key, "Solve: Mu/Φ = As*fy*(d - As*fy/(1.7*fc*b))",
                             qformat("From quadratic eq. = {:.2f}", bars.As_req), three(bars.As_req), "mm²"));
    // Minimum steel goes by the full thickness hf, not by d: 0.0018 * 3000 * 600 = 3240 mm².
    rows.push_back(table_row("As_min_" + key, "0.0018 * b * hf",
                             qformat("0.0018 * {:.0f} * {:.0f} = {:.2f}", bars.b, hf_mm, bars.As_min),
                             three(bars.As_min), "mm²"));
    rows.push_back(table_row("As_final_" + key, "max(As_req, As_min)",
                             qformat("max(As_req, As_min) = {:.2f}", bars.As_final), three(bars.As_final), "mm²",
                             as_message));
    rows.push_back(table_row("n_final_" + key, "ceil(As_final / A_bar)",
                             qformat("ceil({:.2f} / {:.2f}) = {}", bars.As_final, bars.bar_area, bars.n),
                             three(static_cast<double>(bars.n)), "nos"));
    // n bars have n - 1 gaps, over the width less 150 mm. For 17 bars in 3000 mm: 2850 / 16 =
    // 178.1, floored to 175 mm.
    rows.push_back(table_row("S_final_" + key, "Spacing from n_final (round 25mm)",
                             qformat("floor(({:.0f} - 150) / ({} - 1) / 25) * 25 = {}", bars.b, bars.n, bars.S_final),
                             three(static_cast<double>(bars.S_final)), "mm", spacing));
    // Three times hf governs only for thin footings: hf = 100 mm gives 300, hf = 600 mm gives 350.
    // The row has the same name and value in both directions.
    rows.push_back(table_row("S_max_mm", "min(3*hf, 350)", qformat("min(3*{:.0f}, 350) = {:.0f}", hf_mm, r_.S_max),
                             three(r_.S_max), "mm"));
    rows.push_back(table_row(QStringLiteral("Reinf_") + Dir, "n_final @ S_final", reinforcement, reinforcement, "-"));
  }

  const Inputs& in_;
  const Design& r_;
  Language language_;
};

}  // namespace

// The refusal check comes before the design, so the user gets a specific message. A failure inside
// the design comes back through guarded() and is passed on unchanged.
Outcome<TabulatedResult<View>> calculate(const Inputs& in, Language language) {
  if (const std::optional<Refusal> refused = refusal(in)) {
    if (*refused == Refusal::non_positive_input) return fail(texts().text(language, "error_invalid_input"));
    // refusal() reports only the reason, so the pressure is worked out again for the message: qa =
    // 30 with 2 m at 20 kN/m³ shows -10.00.
    return fail(texts().text(language, "error_net_pressure")
                    .replace(QStringLiteral("{}"), fixed(in.qa_kn_m2 - in.Depth_foundation_m * in.gamma_s_kn_m3, 2)));
  }
  const Outcome<Design> result = guarded([&] { return design(in); });
  if (!result) return result.failure();
  const Design& r = result.value();
  TabulatedResult<View> out;
  out.tables = {Rows(in, r, language).build()};
  // Filled by position, so the order must follow the members of View; the column's d comes before
  // its w.
  out.payload = {in.footing_l_m, in.footing_w_m, in.col_d_m, in.col_w_m, r.long_bars.n, r.short_bars.n};
  return out;
}

}  // namespace corvalen::ColumnFooting
