/*
 * Lays out the numbers of a finished shear-and-torsion design as table rows, each pairing a
 * formula with the same formula filled in, its value and its unit. The design quantities arrive
 * already worked out in the inputs, the envelope and the torsion structs, so the coefficients
 * printed here have to agree with the code that computed them. Every group starts at the row
 * number it is given and adds its rows in table order. core_rows_input runs before
 * add_core_to_spacing_rows, because it picks the messages those rows print.
 */
#include "Beam/04-Torsion/torsion_shear_rows.h"

#include "base/number_text.h"

namespace corvalen::torsion_shear {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }
// Φ as printed in the calculations. It is a fixed text that does not follow kPhi, so a change to
// one has to be carried to the other.
const QString kPhiText = QStringLiteral("0.75");
}  // namespace

// Dividing b and h by 1000 turns mm into m, so 300 x 500 mm at 25 kN/m³ gives 0.3 * 0.5 * 25 =
// 3.75 kN/m.
void add_beam_dead_load_row(RowBuilder& add, RowNumber first, const Inputs& in, double Wd_Beam) {
  add_row(add, first, u("Wd_Beam = b * h * γc"),
          qformat("{}/1000 * {}/1000 * {}", num(in.b), num(in.h), num(in.gamma_c)), Wd_Beam, "kN/m");
}

// Adds exactly two rows in either case, so the numbering of the next group does not depend on the
// shear type. For a frame with Wu = 20 and Ln = 6 the right support shows 60 kN, and the left one
// 69 kN in a first span (factor 1.15) or 60 kN in another span.
void add_support_shear_rows(RowBuilder& add, RowNumber first, const Inputs& in, double Wu, const ShearEnvelope& e) {
  int row = first.value();
  if (in.shear_type == ShearType::frame) {
    add_row(add, row++, "Vmax_R = 1 * Wu * Ln/2", qformat("1 * {} * {}/2 = {}", num(Wu), num(in.Ln), num(e.Vmax_R)),
            e.Vmax_R, "kN");
    if (in.span_type == SpanType::first)
      add_row(add, row++, "Vmax_L = 1.15 * Wu * Ln/2",
              qformat("1.15 * {} * {}/2 = {}", num(Wu), num(in.Ln), num(e.Vmax_L)), e.Vmax_L, "kN");
    else
      add_row(add, row++, "Vmax_L = 1 * Wu * Ln/2", qformat("1 * {} * {}/2 = {}", num(Wu), num(in.Ln), num(e.Vmax_L)),
              e.Vmax_L, "kN");
    return;
  }
  add_row(add, row++, "Vmax = Wu * Ln/2", qformat("{} * {}/2 = {}", num(Wu), num(in.Ln), num(e.Vmax_R)), e.Vmax_R,
          "kN");
  add_row(add, row++, "Vmax = Wu * Ln/2", qformat("{} * {}/2 = {}", num(Wu), num(in.Ln), num(e.Vmax_L)), e.Vmax_L,
          "kN");
}

// Adds one row in each of three cases. The frame is tested first, so middle_zero counts only for a
// simply supported beam. With a load of 10 kN/m and Ln = 6 m, a frame shows 10 * 6/2 = 30 kN and a
// simple beam 10 * 6/8 = 7.5 kN.
void add_middle_shear_row(RowBuilder& add, RowNumber first, const Inputs& in, const QString& load_name,
                          const QString& load_text, const ShearEnvelope& e) {
  if (in.shear_type == ShearType::frame) {
    add_row(add, first, qformat("Vu_middle = {} * Ln/2", load_name),
            qformat("{} * {}/2 = {}", load_text, num(in.Ln), num(e.Vu_middle)), e.Vu_middle, "kN");
  } else if (!e.middle_zero) {
    add_row(add, first, qformat("Vu_middle = {} * Ln/8", load_name),
            qformat("{} * {}/8 = {}", load_text, num(in.Ln), num(e.Vu_middle)), e.Vu_middle, "kN");
  } else {
    add_row(add, first, "Vu_middle = 0", "0", ResultValue::whole(0), "kN");
  }
}

// Adds five rows for both shear types; only the names in the formulas change. The slope is the
// shear lost per metre over half the span, and d is divided by 1000 to match it. With Vmax = 60,
// Vu_middle = 7.5 and Ln = 6 the slope is 52.5/3 = 17.5 kN/m, and at d = 450 mm the shear is 60 -
// 17.5 * 0.45 = 52.125 kN.
void add_shear_at_d_rows(RowBuilder& add, RowNumber first, const Inputs& in, const ShearEnvelope& e) {
  int row = first.value();
  const bool frame = in.shear_type == ShearType::frame;
  add_row(add, row++, frame ? "m_R = (Vmax_R - Vu_middle) / (Ln/2)" : "m = (Vmax - Vu_middle) / (Ln/2)",
          qformat("({} - {}) / ({}/2) = {}", num(e.Vmax_R), num(e.Vu_middle), num(in.Ln), num(e.m_R)), e.m_R, "kN/m");
  add_row(add, row++, frame ? "m_L = (Vmax_L - Vu_middle) / (Ln/2)" : "m = (Vmax - Vu_middle) / (Ln/2)",
          qformat("({} - {}) / ({}/2) = {}", num(e.Vmax_L), num(e.Vu_middle), num(in.Ln), num(e.m_L)), e.m_L, "kN/m");
  add_row(add, row++, frame ? "Vud_R = Vmax_R - m_R * d" : "Vud = Vmax - m * d",
          qformat("{} - {} * {}/1000 = {}", num(e.Vmax_R), num(e.m_R), num(in.d), num(e.Vud_R)), e.Vud_R, "kN");
  add_row(add, row++, frame ? "Vud_L = Vmax_L - m_L * d" : "Vud = Vmax - m * d",
          qformat("{} - {} * {}/1000 = {}", num(e.Vmax_L), num(e.m_L), num(in.d), num(e.Vud_L)), e.Vud_L, "kN");
  if (frame)
    add_row(add, row++, "Vu_d = max(Vud_R, Vud_L)",
            qformat("max({}, {}) = {}", num(e.Vud_R), num(e.Vud_L), num(e.Vu_d)), e.Vu_d, "kN");
  else
    add_row(add, row++, "Vu_d = Vud", num(e.Vud_R), e.Vu_d, "kN");
}

// L1 is the slab width counted with the beam. With b = 300, h = 500 and hf = 150 it is min(600,
// 350) = 350 mm, which gives Pcp = 2300 mm and Acp = 150000 + 52500 = 202500 mm².
void add_flange_rows(RowBuilder& add, RowNumber first, const Inputs& in, const formulas::TorsionTerms& t) {
  int row = first.value();
  add_row(add, row++, "L1 = min(4 * hf, h - hf)", qformat("min(4 * {}, {} - {})", num(in.hf), num(in.h), num(in.hf)),
          t.L1, "mm");
  add_row(add, row++, "Pcp = 2 * h + 2 * (b + L1)", qformat("2 * {} + 2 * ({} + {})", num(in.h), num(in.b), num(t.L1)),
          t.Pcp, "mm");
  add_row(add, row++, "Acp = b * h + L1 * hf",
          qformat("{} * {} + {} * {}", num(in.b), num(in.h), num(t.L1), num(in.hf)), t.Acp, u("mm²"));
}

// The returned struct keeps references to terms, stress and stirrups, so these must outlive it;
// only the messages are its own.
CoreRowsInput core_rows_input(const formulas::TorsionTerms& terms, double Vc, double Vu_d, double Tu_d,
                              const formulas::TorsionStress& stress, bool torsion_needed,
                              const StirrupDesign& stirrups, const TextsTable& texts, Language language) {
  const QString condition = stress.condition_met ? QString() : texts.text(language, "change_dimensions");
  const QString torsion_message = texts.text(language, torsion_needed ? "torsion_design_needed" : "no_torsion_design");
  const QString control = texts.text(language, stirrups.minimum_met ? "control_ok" : "control_adjust");
  // The values fill CoreRowsInput by position. The two condition texts are both QString, so
  // swapping them would still compile.
  return {terms, Vc, Vu_d, Tu_d, stress, condition.isEmpty() ? torsion_message : condition, condition, stirrups,
          control};
}

// Adds kCoreRows rows, in the same order as the names in core_param_names; a row added or moved
// here needs the same change there.
void add_core_to_spacing_rows(RowBuilder& add, RowNumber first, const Inputs& in, const CoreRowsInput& c) {
  int row = first.value();
  const formulas::TorsionTerms& t = c.terms;
  const StirrupDesign& s = c.stirrups;
  // The core is measured between stirrup centre lines: b = 300, Cover = 40 and ds = 10 give 300 -
  // 35 * 2 = 230 mm.
  add_row(add, row++, u("X0 = b - (Cover – ds/2) * 2"),
          qformat("{} - ({} - {}/2) * 2", num(in.b), num(in.Cover), num(in.ds)), t.X0, "mm");
  add_row(add, row++, u("Y0 = h - (Cover – ds/2) * 2"),
          qformat("{} - ({} - {}/2) * 2", num(in.h), num(in.Cover), num(in.ds)), t.Y0, "mm");
  add_row(add, row++, "Aoh = X0 * Y0", qformat("{} * {}", num(t.X0), num(t.Y0)), t.Aoh, u("mm²"));
  add_row(add, row++, "A0 = 0.85 * Aoh", qformat("0.85 * {}", num(t.Aoh)), t.A0, u("mm²"));
  add_row(add, row++, "Ph = 2 * (X0 + Y0)", qformat("2 * ({} + {})", num(t.X0), num(t.Y0)), t.Ph, "mm");
  add_row(add, row++, u("Vc = (1/6) * √fc * b * d"),
          qformat("(1/6) * √{} * {} * {} / 1000", num(in.fc), num(in.b), num(in.d)), c.Vc, "kN");
  // The factor 1000 turns kN into N, and the 1000000 of the next row turns kN·m into N·mm, so both
  // stresses come out in MPa and can be combined.
  add_row(add, row++, u("ζ_Shear = Vu_d / (b * d)"),
          qformat("{} * 1000 / ({} * {})", num(c.Vu_d), num(in.b), num(in.d)), c.stress.zeta_shear, "MPa");
  add_row(add, row++, u("ζ_Torsion = Tu_d * Ph / (1.7 * Aoh²)"),
          qformat("{} * 1000000 * {} / (1.7 * ({})²)", num(c.Tu_d), num(t.Ph), num(t.Aoh)), c.stress.zeta_torsion,
          "MPa");
  add_row(add, row++, u("((ζ_Shear)^2 + (ζ_Torsion)^2)^0.5"),
          qformat("(({})^2 + ({})^2)^0.5 = {}", num(c.stress.zeta_shear), num(c.stress.zeta_torsion),
                  num(c.stress.left_side)),
          c.stress.left_side, "MPa");
  add_row(add, row++, u("Φ * (Vc / (b * d) + 0.66 * √fc)"),
          qformat("{} * (({} * 1000) / ({} * {}) + 0.66 * √{}) = {}", kPhiText, num(c.Vc), num(in.b), num(in.d),
                  num(in.fc), num(c.stress.right_equal)),
          c.stress.right_equal, "MPa", "9-8-6-3-2");
  // A check row with text in place of a number. The value and message columns stay empty while the
  // check passes; the torsion message then appears only in the calculation column.
  add_row(add, row++, u("((ζ_Shear)^2 + (ζ_Torsion)^2)^0.5 < Right_equal"),
          qformat("{} < {} : {}", num(c.stress.left_side), num(c.stress.right_equal), c.condition_text),
          c.condition_message, "", "", c.condition_message);
  add_row(add, row++, u("At = 0.25 * π * ds²"), qformat("0.25 * π * {}² = {}", num(in.ds), num(s.At)), s.At, u("mm²"));
  add_row(add, row++, u("Av = 0.25 * π * ds²"), qformat("0.25 * π * {}² = {}", num(in.ds), num(s.Av)),
          s.no_shear_steel ? ResultValue::whole(0) : ResultValue(s.Av), u("mm²"));
  add_row(add, row++, "At/S = Tu_d / (2 * Φ * A0 * fyt)",
          qformat("({} * 1000000) / (2 * {} * {} * {}) = {}", num(c.Tu_d), kPhiText, num(t.A0), num(in.fyt),
                  num(s.At_over_S)),
          s.At_over_S, "mm²/mm");
  add_row(add, row++, "Av/S = (Vu_d - Φ * Vc) / (Φ * fyt * d)",
          qformat("({} - {} * {}) * 1000 / ({} * {} * {}) = {}", num(c.Vu_d), kPhiText, num(c.Vc), kPhiText,
                  num(in.fyt), num(in.d), num(s.Av_over_S)),
          s.Av_over_S, "mm²/mm");
  // The second formula is the first one with Av and the shear term set to 0. The calculation
  // column shows just the resulting spacing, not which case applied.
  add_row(add, row++,
          "If (Vu_d - Φ * Vc) > 0: S = (Av + 2*At) / ((Vu_d - Φ *Vc)/(Φ*fyt*d) + 2*Tu_d /(2*Φ*A0*fyt)) "
          "else: S = (2*At * Φ *A0 *fyt)/ Tu_d",
          num(s.S_initial), s.S_initial, "mm");
  // The second term governs up to an fc of about 31.9 MPa. With fc = 25, b = 300 and fyt = 400 the
  // terms are 0.2325 and 0.2625, so 0.2625 is the minimum.
  add_row(add, row++, "(2* At/S + Av/S)_min = max (0.062*(fc^0.5)*b/fyt , 0.35*b/fyt)",
          qformat("max(0.062 * √{} * {} / {}, 0.35 * {} / {}) = {}", num(in.fc), num(in.b), num(in.fyt), num(in.b),
                  num(in.fyt), num(s.min_combined)),
          s.min_combined, "mm²/mm", "9-11-5-3-2");
  add_row(add, row++, "Av/S + 2* At/S",
          qformat("{} + 2 * {} = {}", num(s.Av_over_S), num(s.At_over_S), num(s.combined)), s.combined, "mm²/mm");
  add_row(add, row++, "Av/S + 2* At/S > (2* At/S + Av/S)_min",
          qformat("{} > {} : {}", num(s.combined), num(s.min_combined), c.control_message), c.control_message, "", "",
          c.control_message);
  add_row(add, row++, "S_max_Torsion= min(300, Ph/8)", qformat("min(300, {}/8) = {}", num(t.Ph), num(t.S_max_Torsion)),
          whole_or_real(t.S_max_Torsion, t.S_max_Torsion_capped), "mm", "9-11-6-5-8");
  add_row(add, row++, "Vs = (Vu_d - Φ * Vc) / Φ",
          qformat("({} - {} * {}) / {} = {}", num(c.Vu_d), kPhiText, num(c.Vc), kPhiText, num(s.Vs)), s.Vs, "kN");
  // The Persian text gives the two limits: min(d/2, 600) while Vs is at most 2*Vc, and min(d/4,
  // 300) from there up to 4*Vc.
  add_row(add, row++,
          u("اگر Vs<=2*Vc باشد S_max_shear=min (d/2 , 600) اگر 2*Vc<=Vs<=4*Vc باشد S_max_shear=min (d/4 , 300)"),
          num(s.S_max_shear), whole_or_real(s.S_max_shear, s.S_max_shear_capped), "mm", "9-11-6-5-3");
  add_row(add, row++, "S_max= min(S_max_Torsion , S_max_shear)",
          qformat("min({}, {}) = {}", num(t.S_max_Torsion), num(s.S_max_shear), num(s.S_max)),
          whole_or_real(s.S_max, s.S_max_whole), "mm");
  // Rounding goes down to a 50 mm step: 165 becomes 150, and anything below 50 becomes 0. The cast
  // is only for the printed text; the value itself stays whole.
  add_row(add, row++, "S2 = floor(S_max / 50) * 50", num(double(s.S2)), ResultValue::whole(s.S2), "mm");
  add_row(add, row++, u("S (اصلاح شده) پس از چک S <= S_max و رند به مضرب 50 پایین"), num(double(s.S)),
          ResultValue::whole(s.S), "mm");
}

// X moves from d towards mid-span as Tu_final falls. If Tu_final equals Tu_d, X is d and X1 is 0;
// at half of Tu_d, with Ln = 6 m and d = 450 mm, X = 3 - 2.55 * 0.5 = 1.725 m. Tu_d is a divisor
// and must not be 0.
void add_reach_and_steel_rows(RowBuilder& add, RowNumber first, const Inputs& in, const formulas::TorsionTerms& t,
                              double At_over_S, double Tu_d, double Tu_final, const TorsionReach& r,
                              const LongitudinalSteel& l) {
  int row = first.value();
  add_row(add, row++, "X=(Ln/2)- (Ln/2-d)*( Tu_final)/(Tu_d)",
          qformat("({}/2) - ({}/2 - {}/1000) * ({} / {}) = {}", num(in.Ln), num(in.Ln), num(in.d), num(Tu_final),
                  num(Tu_d), num(r.X)),
          r.X, "m");
  add_row(add, row++, "X1 = X - d", qformat("{} - {} = {}", num(r.X), num(in.d / 1000.0), num(r.X1)), r.X1, "m");
  add_row(add, row++, "Al = (At/S) * Ph * (fyt/fy)",
          qformat("({}) * {} * ({}/{}) = {}", num(At_over_S), num(t.Ph), num(in.fyt), num(in.fy), num(l.Al)), l.Al,
          u("mm²"), "9-11-5-3-3");
  // The outer max keeps the minimum from going negative when the stirrups contribute much. With fc
  // = 25, Acp = 202500, fy = fyt = 400, At/S = 0.3, b = 300 and Ph = 1320 it is 1063.125 - 396 =
  // 667.125 mm².
  add_row(
      add, row++, u("Al_min = max(0, 0.42 * √fc * Acp / fy - max(At/S, 0.175 * b / fyt) * Ph * fyt / fy)"),
      qformat("max(0, 0.42 * √{} * {} / {} - max({}, 0.175 * {} / {}) * {} * {}/{}) = {}", num(in.fc), num(t.Acp),
              num(in.fy), num(At_over_S), num(in.b), num(in.fyt), num(t.Ph), num(in.fyt), num(in.fy), num(l.Al_min)),
      l.Al_min, u("mm²"), "9-11-5-3-3");
  // For 667.125 mm² and db = 16 mm, n is 667.125 / 201.06 = 3.32, which the next row rounds up to
  // 4 bars.
  add_row(add, row++, u("n = Al / (0.25 * π * db²)"),
          qformat("{} / (0.25 * π * {}²) = {}", num(l.Al), num(in.db), num(l.n)), l.n, "");
  add_row(add, row++, "n (rounded) = ceil(n)", qformat("ceil({}) = {}", num(l.n), num(double(l.n_rounded))),
          ResultValue::whole(l.n_rounded), "");
}

}  // namespace corvalen::torsion_shear
