/*
 * Checks a slab for punching shear around a column and, where there is a drop panel, around the
 * panel too. read_inputs() turns the form's fields into Inputs, and calculate() checks their
 * ranges before computing anything. For each critical section, check_section() takes the perimeter
 * lying within the slab from calculate_b0_geometric(), gets its capacity and compares the load
 * with it. The outcome fills the table rows and the plan to be drawn. Plan lengths are in metres
 * and the cover in millimetres, while the critical rectangles of the plan are given in
 * millimetres.
 */
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::SlabPunchingCalc {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// 0.1 mm of slack, so that rounding does not turn a side lying exactly on the slab edge into a
// free one.
constexpr double kEdgeTolerance = 0.0001;  // m

// A length along one direction: the overlap of two spans, when it is positive.
double overlap(double a_min, double a_max, double b_min, double b_max) {
  // Spans that do not meet give a negative difference, which becomes 0. For example, -0.3 to 0.3
  // against -0.25 to 2.0 gives 0.3 - (-0.25) = 0.55.
  return std::max(0.0, std::min(a_max, b_max) - std::max(a_min, b_min));
}

enum class Range { positive, non_negative };
struct Field {
  const char* key;
  double Inputs::*member;
  Range range;
  bool drop_panel;
};
// read_inputs() and calculate() both walk this table from the top, so its order decides which bad
// field is reported first. Entries marked true at the end are skipped when there is no drop panel.
constexpr Field kFields[] = {
    {"cx", &Inputs::cx, Range::positive, false},          {"cy", &Inputs::cy, Range::positive, false},
    {"h_slab", &Inputs::h_slab, Range::positive, false},  {"cover", &Inputs::cover, Range::positive, false},
    {"pu", &Inputs::pu, Range::positive, false},          {"fc", &Inputs::fc, Range::positive, false},
    {"slab_l", &Inputs::slab_l, Range::non_negative, false}, {"slab_r", &Inputs::slab_r, Range::non_negative, false},
    {"slab_t", &Inputs::slab_t, Range::non_negative, false}, {"slab_b", &Inputs::slab_b, Range::non_negative, false},
    {"h_cap", &Inputs::h_cap, Range::positive, true},     {"cap_l", &Inputs::cap_l, Range::non_negative, true},
    {"cap_r", &Inputs::cap_r, Range::non_negative, true}, {"cap_t", &Inputs::cap_t, Range::non_negative, true},
    {"cap_b", &Inputs::cap_b, Range::non_negative, true},
};

QString text(const char* key) { return texts().text(Language::fa, u(key)); }

// "ورودی نامعتبر: " and the message naming the field by its label.
Failure invalid(const char* message_key, const Field& field) {
  // The label is found by adding "_label" to the field's key, so each key in kFields needs such a
  // text. Its closing colon is cut off because the label goes into the middle of a sentence.
  QString label = text((std::string(field.key) + "_label").c_str()).trimmed();
  if (label.endsWith(u(":"))) label.chop(1);
  return fail(text("error_invalid_prefix") + text(message_key).replace(u("{}"), label));
}

// With Top and Left free and the reason " (Dist < d/2)" this gives "Top, Left (Dist < d/2)"; the
// reason is left out when no side is free.
QString free_description(const QStringList& names, const char* why) {
  return names.isEmpty() ? u("None") : names.join(u(", ")) + u(why);
}

QString kn(double x) { return fixed(x, 2) + u(" kN"); }

// Takes lengths in metres, with s_l to s_b measured from the faces of the loaded area, which is
// the column for section 1 and the drop panel for section 2. The whole load pu is used as the
// shear, with no deduction for load inside the perimeter.
SectionCheck check_section(double cx, double cy, double d, double s_l, double s_r, double s_t, double s_b,
                           double beta, double fc, double pu) {
  SectionCheck s;
  s.d = d;
  // The values are checked in millimetres because they are later shown or drawn that way, and a
  // finite number can still overflow when multiplied by 1000.
  checked_finite(d * 1000.0);
  s.perimeter = calculate_b0_geometric(cx, cy, d, s_l, s_r, s_t, s_b);
  checked_finite(s.perimeter.width * 1000.0);
  checked_finite(s.perimeter.height * 1000.0);
  s.alpha_s = alpha_s(s.perimeter.free_sides);
  s.beta = beta;
  s.capacity = formulas::calculate_complex_phi_vc(d, s.perimeter.b0, fc, beta, s.alpha_s);
  s.vu = pu;
  // A section with no perimeter within the slab carries nothing: it fails, whatever the load.
  if (s.capacity.computed && s.capacity.phi_Vc > 0.0) {
    // A ratio of exactly 1.0 passes. With a load of 900 kN and a capacity of 1000 kN the ratio is
    // 0.9 and the section is OK.
    s.ratio = checked_finite(s.vu / s.capacity.phi_Vc);
    s.ok = *s.ratio <= 1.0;
  }
  return s;
}

// The ratio is empty when the section has no usable capacity, and the row then reads N/A instead
// of a number.
void add_ratio_and_status(std::vector<TableRow>& rows, const SectionCheck& s, bool describe_ratio) {
  if (s.ratio)
    rows.push_back({u("  Ratio"), fixed(*s.ratio, 3),
                    describe_ratio ? fixed(s.vu, 1) + u(" / ") + fixed(s.capacity.phi_Vc, 1) : QString()});
  else
    rows.push_back({u("  Ratio"), u("N/A"), u("No capacity (Phi*Vc = 0)")});
  rows.push_back({u("  Status"), s.ok ? u("OK") : u("FAIL"), QString(),
                  s.ok ? TableRow::Status::ok : TableRow::Status::fail});
}

}  // namespace

// Adds up the sides of the rectangle d/2 outside the column that lie within the slab. With cx = cy
// = 0.4, d = 0.2 and only 0.05 of slab on the left, the left side at -0.3 is past the edge at
// -0.25 and counts as free. Top and bottom are cut to 0.55 each and the right side keeps 0.6, so
// b0 = 1.7.
CriticalPerimeter calculate_b0_geometric(double cx, double cy, double d, double s_l, double s_r, double s_t,
                                         double s_b) {
  CriticalPerimeter p;
  const double half_w = checked_finite(cx / 2 + d / 2), half_h = checked_finite(cy / 2 + d / 2);
  const double slab_left = checked_finite(-(cx / 2 + s_l)), slab_right = checked_finite(cx / 2 + s_r);
  const double slab_bottom = checked_finite(-(cy / 2 + s_b)), slab_top = checked_finite(cy / 2 + s_t);
  // The full size of the rectangle, not cut at the slab edges; only b0 takes the edges into
  // account.
  p.width = cx + d;
  p.height = cy + d;
  struct Side {
    const char* name;
    bool within;
    double length;
  };
  // A side that is itself within the slab can still run past the edge at its ends, so its length
  // is the part shared with the slab.
  const double along_x = overlap(-half_w, half_w, slab_left, slab_right);
  const double along_y = overlap(-half_h, half_h, slab_bottom, slab_top);
  const Side sides[] = {
      {"Top", half_h <= slab_top + kEdgeTolerance, along_x},
      {"Bottom", -half_h >= slab_bottom - kEdgeTolerance, along_x},
      {"Left", -half_w >= slab_left - kEdgeTolerance, along_y},
      {"Right", half_w <= slab_right + kEdgeTolerance, along_y},
  };
  for (const Side& side : sides) {
    if (side.within) {
      p.b0 = checked_finite(p.b0 + side.length);
    } else {
      ++p.free_sides;
      p.free_names << u(side.name);
    }
  }
  return p;
}

// Only the number of free sides counts, not which ones they are, so two or more read as Corner.
// alpha_s() uses the same limits, and the two must change together.
QString column_type(int free_sides) {
  return free_sides == 0 ? u("Interior") : free_sides == 1 ? u("Edge") : u("Corner");
}

int alpha_s(int free_sides) { return free_sides == 0 ? 40 : free_sides == 1 ? 30 : 20; }

// Checks only that each field holds a number; signs and zeros are left to calculate(). Drop panel
// fields are not read without a panel, so whatever they contain cannot cause an error.
Outcome<Inputs> read_inputs(const FrameInputs& fields, bool has_cap) {
  Inputs in;
  in.has_cap = has_cap;
  for (const Field& field : kFields) {
    if (field.drop_panel && !has_cap) continue;
    const InputNumber n = fields.input(u(field.key));
    if (!n.is_number()) return invalid("error_not_number", field);
    in.*field.member = n.value;
  }
  return in;
}

Outcome<Result> calculate(const Inputs& in) {
  // Checked again here so that the rules also hold for Inputs not filled by read_inputs(). Zero is
  // accepted for the distances to the edges but not for sizes, strength or load.
  for (const Field& field : kFields) {
    if (field.drop_panel && !in.has_cap) continue;
    const double x = in.*field.member;
    if (!std::isfinite(x)) return invalid("error_not_number", field);
    if (field.range == Range::positive && !(x > 0.0)) return invalid("error_not_positive", field);
    if (field.range == Range::non_negative && x < 0.0) return invalid("error_negative", field);
  }
  // The cover is entered in millimetres: a 0.2 m slab with 25 mm of cover gives d = 0.175 m. A
  // cover as thick as the slab leaves no depth and is refused.
  const double d = in.h_slab - in.cover / 1000.0;
  if (!(d > 0.0)) return fail(text("error_invalid_prefix") + text("error_depth"));

  // The arithmetic runs inside guarded() so that a failed numeric check comes back as a result
  // that is not ok, which is handled after the lambda.
  Outcome<Result> result = guarded([&]() -> Result {
    Result r;
    const double h_cap = in.has_cap ? in.h_cap : 0.0;
    // Within the panel its thickness adds to the depth: 0.175 m and a 0.15 m panel give 0.325 m.
    const double d1 = d + h_cap;
    // Long side over short side, so it is at least 1 whichever way the column is turned: 0.6 by
    // 0.4 gives 1.5.
    const double beta1 = checked_div(std::max(in.cx, in.cy), std::min(in.cx, in.cy));
    r.sections.push_back(check_section(in.cx, in.cy, d1, in.slab_l, in.slab_r, in.slab_t, in.slab_b, beta1, in.fc,
                                       in.pu));
    // A reference into r.sections, read only before the second section is pushed, since adding an
    // element can move the others in a container such as a vector.
    const SectionCheck& s1 = r.sections.front();
    const QString type = column_type(s1.perimeter.free_sides);

    auto& rows = r.rows;
    rows.push_back({in.has_cap ? u("ناحیه 1 (داخل کتیبه)") : u("ناحیه بحرانی (بدون کتیبه)"), {}, {}});
    rows.push_back({u("  Effective d"), fixed(d1 * 1000.0, 1) + u(" mm"),
                    in.has_cap ? u("h - cover + h_cap") : u("h - cover")});
    rows.push_back({u("  Column Type"), type,
                    qformat("Free Edges: {} ({})", s1.perimeter.free_sides,
                            free_description(s1.perimeter.free_names, " (Dist < d/2)"))});
    rows.push_back({u("  alpha_s"), QString::number(s1.alpha_s), u("Based on ") + type});
    rows.push_back({u("  b0"), fixed(s1.perimeter.b0, 3) + u(" m"), u("Perimeter within slab")});
    rows.push_back({u("  Phi*Vc"), kn(s1.capacity.phi_Vc), formulas::two_way_shear_text(s1.capacity)});
    rows.push_back({u("  Vu"), kn(s1.vu), u("Pu")});
    add_ratio_and_status(rows, s1, true);

    r.plan.cx = in.cx;
    r.plan.cy = in.cy;
    r.plan.slab_l = in.slab_l;
    r.plan.slab_r = in.slab_r;
    r.plan.slab_t = in.slab_t;
    r.plan.slab_b = in.slab_b;
    r.plan.has_cap = in.has_cap;
    // Centre x and y, then width and height. The column's centre is the origin, so this first
    // rectangle has no offset.
    r.plan.crit_rect1 = {0.0, 0.0, s1.perimeter.width * 1000.0, s1.perimeter.height * 1000.0};
    if (!in.has_cap) return r;

    // Section 2 lies d/2 outside the drop panel's faces, with the slab's own depth.
    const double panel_w = in.cx + in.cap_l + in.cap_r, panel_h = in.cy + in.cap_t + in.cap_b;
    // The panel takes the column's place as the loaded area, so the ratio comes from the panel's
    // sides.
    const double beta2 = checked_div(std::max(panel_w, panel_h), std::min(panel_w, panel_h));
    // Edge distances are entered from the column's faces, so the panel's projection is taken off:
    // 2.0 m of slab and 0.6 m of panel leave 1.4 m. A panel reaching past the slab gives a
    // negative distance, and that side then counts as free.
    r.sections.push_back(check_section(panel_w, panel_h, d, in.slab_l - in.cap_l, in.slab_r - in.cap_r,
                                       in.slab_t - in.cap_t, in.slab_b - in.cap_b, beta2, in.fc, in.pu));
    const SectionCheck& s2 = r.sections.back();
    rows.push_back({u("ناحیه 2 (خارج کتیبه)"), {}, {}});
    rows.push_back({u("  Effective d"), fixed(d * 1000.0, 1) + u(" mm"), u("Slab depth")});
    rows.push_back({u("  Free Edges"), QString::number(s2.perimeter.free_sides),
                    free_description(s2.perimeter.free_names, " (Outside Cap)")});
    rows.push_back({u("  b0"), fixed(s2.perimeter.b0, 3) + u(" m"), QString()});
    rows.push_back({u("  Phi*Vc"), kn(s2.capacity.phi_Vc), formulas::two_way_shear_text(s2.capacity)});
    add_ratio_and_status(rows, s2, false);

    r.plan.cap_l = in.cap_l;
    r.plan.cap_r = in.cap_r;
    r.plan.cap_t = in.cap_t;
    r.plan.cap_b = in.cap_b;
    // A panel with unequal projections is not centred on the column, so its rectangle is shifted
    // by half the difference: 0.8 m on the right and 0.6 m on the left move it 100 mm to the
    // right.
    r.plan.crit_rect2 = {(in.cap_r - in.cap_l) / 2 * 1000.0, (in.cap_t - in.cap_b) / 2 * 1000.0,
                         s2.perimeter.width * 1000.0, s2.perimeter.height * 1000.0};
    return r;
  });
  // Range errors have already returned with their own messages, so this prefix is put only on
  // failures from inside guarded().
  if (!result.ok()) return fail(text("error_unknown_prefix") + result.message());
  return result;
}

}  // namespace corvalen::SlabPunchingCalc
