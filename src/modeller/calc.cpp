/*
 * Works out the punching shear check of a slab at its columns. Input texts are first read into
 * AreaInputs, attach_capitals pairs columns with capitals, and calculate_areas then gives an
 * AreaRecord for each column that stands in the grid's outline. For such a column the load on its
 * tributary rectangle, less the load inside the critical section, is compared with the section's
 * capacity, and the worst section that applies is recorded. Geometry is worked in metres and
 * unrounded; the rounded values, many of them in millimetres, are for the record.
 */
#include "modeller/calc.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/input_number.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "formulas/beam_flexure.h"
#include "modeller/punching_capacity.h"

namespace corvalen::modeller {

// Rounds by way of decimal text and reads it back in the C locale, whose decimal separator is a
// point whatever the user's locale: 0.1234 to 2 decimals becomes "0.12" and then 0.12. Infinities
// and NaN come back unchanged.
double round_to(double x, int decimals) {
  if (!std::isfinite(x)) return x;
  return QLocale::c().toDouble(fixed(x, decimals));
}

// Gives one and the same refusal for whichever input is at fault. On success the depth has gone
// from millimetres to metres, 200 becoming 0.2, while the slab thickness is taken in metres as
// typed.
Outcome<AreaInputs> read_area_inputs(const AreaInputTexts& texts) {
  const InputNumber deff = parse_input_number(texts.deff_mm);
  const InputNumber wd = parse_input_number(texts.wd);
  const InputNumber wl = parse_input_number(texts.wl);
  const InputNumber fc = parse_input_number(texts.fc);
  const InputNumber hf = parse_input_number(texts.thickness);
  const Failure refused{QStringLiteral(
      "Please enter valid numbers for d (mm), Wd, WL, fc' (MPa), and slab thickness (m).")};
  if (!deff.is_number() || !wd.is_number() || !wl.is_number() || !fc.is_number() || !hf.is_number())
    return refused;
  // Without depth or strength no section has a capacity, and a negative load would pass every
  // column: such inputs are refused rather than shown as results.
  if (!deff.is_positive() || !fc.is_positive() || wd.value < 0 || wl.value < 0) return refused;
  // Two finite loads can still overflow once factored, so the sum is tried here; column_areas
  // works it out again for its own use.
  const double wu = formulas::factored_load(wd.value, wl.value, formulas::LoadForm::envelope);
  if (!std::isfinite(wu)) return refused;
  return AreaInputs{deff.value / 1000.0, wd.value, wl.value, fc.value, hf.value};
}

namespace {

// ---- capitals attached to columns, by a hash of plan cells -------------------------------------

struct Cell {
  long long i, j;
  bool operator==(const Cell& o) const { return i == o.i && j == o.j; }
};
// Multiplying i before the XOR keeps mirrored cells such as (1, 2) and (2, 1) from sharing a hash
// as a matter of course. Collisions that remain are settled by operator==.
struct CellHash {
  std::size_t operator()(const Cell& c) const {
    return std::hash<long long>{}(c.i) * 1000003u ^ std::hash<long long>{}(c.j);
  }
};

// How far from its centre a column looks for a capital: half its longer side and a hair more, so
// 0.4 by 0.6 gives 0.300001.
double reach(const ColumnRecord& c) { return std::max(c.w, c.d) / 2 + 1e-6; }

bool finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Sorts capitals into square plan cells so that a column is compared with those nearby instead of
// the whole list. It refers to the caller's vector, which must outlive it and stay unchanged,
// because the cells hold positions in that vector.
class CapitalCells {
 public:
  // With t no larger than a cell, the range searched is about five cells wide, well below this
  // limit.
  static constexpr long long kMaxCellsAcross = 16;

  CapitalCells(const std::vector<CapitalRecord>& capitals, double cell) : capitals_(capitals), cell_(cell) {
    // Positions are added in rising order, which first_within relies on to leave a cell early. A
    // capital without finite coordinates enters no cell and so is never matched.
    for (std::size_t k = 0; k < capitals.size(); ++k)
      if (finite({capitals[k].x, capitals[k].y})) cells_[{index(capitals[k].x), index(capitals[k].y)}].push_back(k);
  }

  // The first capital in list order within t of (x, y) in both directions.
  std::optional<std::size_t> first_within(double x, double y, double t) const {
    std::optional<std::size_t> best;
    // A square test with its bounds included, not a distance: a capital off by t in both x and y
    // still matches.
    const auto within = [&](const CapitalRecord& c) { return std::abs(c.x - x) <= t && std::abs(c.y - y) <= t; };
    // One cell more on each side: the cell of x - t and the test |Δx| <= t may round apart.
    const long long i0 = index(x - t) - 1, i1 = index(x + t) + 1;
    const long long j0 = index(y - t) - 1, j1 = index(y + t) + 1;
    // Only coordinates near the limits of a double round into many cells: compare them with all.
    if (i1 - i0 > kMaxCellsAcross || j1 - j0 > kMaxCellsAcross) {
      for (std::size_t k = 0; k < capitals_.size(); ++k)
        if (within(capitals_[k])) return k;
      return std::nullopt;
    }
    // A hit does not end the search, since a cell visited later may hold a capital that comes
    // earlier in the list.
    for (long long i = i0; i <= i1; ++i) {
      for (long long j = j0; j <= j1; ++j) {
        const auto found = cells_.find({i, j});
        if (found == cells_.end()) continue;
        for (std::size_t k : found->second) {
          if (best && k >= *best) break;  // each cell lists its capitals in order
          if (within(capitals_[k])) best = k;
        }
      }
    }
    return best;
  }

 private:
  // floor keeps cells of equal width across zero: with cells of 0.3, -0.1 falls in cell -1, where
  // a bare cast would put it in cell 0 with 0.1. The clamp must come before the cast, as
  // converting a double outside the range of long long is undefined.
  long long index(double v) const {
    constexpr double limit = 4.0e18;  // clamped well inside long long, so ±1 cannot overflow
    return static_cast<long long>(std::clamp(std::floor(v / cell_), -limit, limit));
  }

  const std::vector<CapitalRecord>& capitals_;
  double cell_;
  std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells_;
};

}  // namespace

// Returns one entry per column, in the same order, with the column's position as its index. The
// capital is copied, and two columns within reach of the same capital both receive it.
std::vector<AreaColumn> attach_capitals(const std::vector<ColumnRecord>& columns,
                                        const std::vector<CapitalRecord>& capitals) {
  // Cells as wide as the largest reach: a column looks at a few cells around its own.
  double cell = 0;
  for (const ColumnRecord& c : columns)
    if (std::isfinite(reach(c))) cell = std::max(cell, reach(c));
  // With no columns, or no usable reach, the width would be zero and index would divide by it.
  if (!(cell > 0)) cell = 1;
  const CapitalCells cells(capitals, cell);

  std::vector<AreaColumn> result;
  result.reserve(columns.size());
  for (std::size_t n = 0; n < columns.size(); ++n) {
    AreaColumn ac{columns[n], n, std::nullopt};
    const double t = reach(ac.column);
    // A column with unusable coordinates is still added to the result, only without a capital, so
    // positions keep matching the input.
    if (finite({ac.column.x, ac.column.y, t}) && t >= 0) {
      if (const std::optional<std::size_t> k = cells.first_within(ac.column.x, ac.column.y, t))
        ac.capital = capitals[*k];
    }
    result.push_back(std::move(ac));
  }
  return result;
}

namespace {

// ---- one column --------------------------------------------------------------------------------

struct Outline {
  // The slab's edges, taken by calculate_areas from the outermost grid lines.
  double min_x, max_x, min_y, max_y;
};

// Serves both as positions of four sides and, in clipped_section, as the distances they move
// outward.
struct Faces {
  double left, right, bottom, top;
};

struct Section {
  Faces clipped;
  double bx, by;
};

// The faces moved outward by their own offsets and clipped to the outline.
Section clipped_section(const Faces& f, const Faces& offset, const Outline& o) {
  // For a column 0.4 wide centred on an outline at x = 0, an offset of 0.1 would put the sides at
  // -0.3 and 0.3; the left one is clipped to 0, so bx is 0.3. A section wholly past the outline
  // gets a negative length, for which perimeter returns 0.
  Section s;
  s.clipped.left = std::max(o.min_x, f.left - offset.left);
  s.clipped.right = std::min(o.max_x, f.right + offset.right);
  s.clipped.bottom = std::max(o.min_y, f.bottom - offset.bottom);
  s.clipped.top = std::min(o.max_y, f.top + offset.top);
  s.bx = s.clipped.right - s.clipped.left;
  s.by = s.clipped.top - s.clipped.bottom;
  return s;
}

Faces uniform(double offset) { return {offset, offset, offset, offset}; }

// b0 from the sides lying within the slab: a side on the outline does not count.
double perimeter(const Section& s, const Outline& o) {
  constexpr double tolerance = 1e-6;
  const bool free_left = std::abs(s.clipped.left - o.min_x) < tolerance;
  const bool free_right = std::abs(s.clipped.right - o.max_x) < tolerance;
  const bool free_bottom = std::abs(s.clipped.bottom - o.min_y) < tolerance;
  const bool free_top = std::abs(s.clipped.top - o.max_y) < tolerance;
  const int n = int(free_left) + int(free_right) + int(free_bottom) + int(free_top);
  // No perimeter means no section to resist the load: more than two sides on the outline, or
  // nothing left after clipping.
  if (n > 2 || s.bx <= 0 || s.by <= 0) return 0.0;
  if (n == 0) return 2 * (s.bx + s.by);
  if (n == 2) return s.bx + s.by;
  // A side on the left or right outline removes one length of by, one on the bottom or top removes
  // one of bx. With bx 0.3, by 0.6 and the left side free, b0 is 2 * 0.3 + 0.6 = 1.2.
  return free_left || free_right ? 2 * s.bx + s.by : s.bx + 2 * s.by;
}

// Long side over short side, so never below 1 for positive sides: 0.3 by 0.6 gives 2. A short side
// of zero or less gives 1 instead of a division by it.
double side_ratio(double a, double b) {
  const double smaller = std::min(a, b);
  return smaller > 0 ? std::max(a, b) / smaller : 1.0;
}

// The αs of the ACI 318 punching formula, which falls as the column loses sides of slab around it.
double location_factor(ColumnType type) {
  switch (type) {
    case ColumnType::edge: return 30;
    case ColumnType::corner: return 20;
    default: return 40;
  }
}

// Only the copies put in the record are rounded; rect stays exact, and the ratio is taken from
// unrounded Vu and φVc. Without a positive capacity the ratio stays empty, which governs_over
// reads as the worst case.
PunchSection punch_section(const Section& s, double b0, double vu, const PunchingCapacity& capacity) {
  PunchSection p;
  p.rect = {s.clipped.left, s.clipped.bottom, s.bx, s.by};
  p.punch_w_mm = round_to(s.bx * 1000, 2);
  p.punch_d_mm = round_to(s.by * 1000, 2);
  p.area_mm2 = round_to(s.bx * 1000 * (s.by * 1000), 2);
  p.b0_m = round_to(b0, 2);
  p.lambda_s = round_to(capacity.lambda_s, 3);
  p.vu_kn = round_to(checked_finite(vu), 2);
  p.phi_vc_kn = round_to(capacity.phi_vc_kn, 2);
  if (capacity.phi_vc_kn > 0) p.shear_punch_ratio = round_to(checked_finite(vu / capacity.phi_vc_kn), 3);
  return p;
}

// Larger Vu/φVc governs; a section without capacity is the worst of all.
bool governs_over(const PunchSection& a, const PunchSection& b) {
  // The order of these tests matters: a wins if it has no ratio, even when b has none either.
  // Equal ratios also go to a.
  if (!a.shear_punch_ratio) return true;
  if (!b.shear_punch_ratio) return false;
  return *a.shear_punch_ratio >= *b.shear_punch_ratio;
}

// Copies the chosen section into the record's top-level fields; section0, section1 and section2
// keep their own results beside it.
void take_governing(AreaRecord& r, const PunchSection& s, int which) {
  r.governing_section = which;
  r.punch_x_start = s.rect.x_start;
  r.punch_y_start = s.rect.y_start;
  r.punch_len_x = s.rect.len_x;
  r.punch_len_y = s.rect.len_y;
  r.punch_w_mm = s.punch_w_mm;
  r.punch_d_mm = s.punch_d_mm;
  r.area_mm2 = s.area_mm2;
  r.vu_kn = s.vu_kn;
  r.phi_vc_kn = s.phi_vc_kn;
  r.shear_punch_ratio = s.shear_punch_ratio;
}

// Gives no record for a column with a non-finite position or size, or one lying wholly outside the
// outline; a column that merely touches the outline from outside counts as outside.
std::optional<AreaRecord> column_areas(const AreaColumn& ac, const Grid& grid, const Outline& o, const AreaInputs& in) {
  const ColumnRecord& c = ac.column;
  if (!finite({c.x, c.y, c.w, c.d})) return std::nullopt;
  const Faces faces{c.x - c.w / 2, c.x + c.w / 2, c.y - c.d / 2, c.y + c.d / 2};
  if (faces.right <= o.min_x || faces.left >= o.max_x || faces.top <= o.min_y || faces.bottom >= o.max_y)
    return std::nullopt;

  AreaRecord r;
  r.column_id = c.id;
  r.column_index = ac.index;
  r.label = c.label;
  r.grid = grid_name(grid, c.x, c.y);
  r.type = get_column_type(grid, c);

  // Tributary rectangle: half-way to the neighbouring lines, clipped to the outline.
  const double hl = (c.x - grid.x.below(c.x)) / 2;
  // With neighbouring lines at 0 and 10, a column at x = 4 has halves of 2 and 3, so its rectangle
  // runs from 2 to 7.
  const double hr = (grid.x.above(c.x) - c.x) / 2;
  const double hb = (c.y - grid.y.below(c.y)) / 2;
  const double ht = (grid.y.above(c.y) - c.y) / 2;
  const double t_left = std::max(o.min_x, c.x - hl);
  const double t_right = std::min(o.max_x, c.x + hr);
  const double t_bottom = std::max(o.min_y, c.y - hb);
  const double t_top = std::min(o.max_y, c.y + ht);
  r.trib_half_left_m = round_to(hl, 2);
  r.trib_half_right_m = round_to(hr, 2);
  r.trib_half_bottom_m = round_to(hb, 2);
  r.trib_half_top_m = round_to(ht, 2);
  r.trib_x_start = t_left;
  r.trib_y_start = t_bottom;
  r.trib_len_x = t_right - t_left;
  r.trib_len_y = t_top - t_bottom;
  // Kept unrounded for the shear below; the record's areas are rounded separately.
  const double trib_area = checked_finite(r.trib_len_x * r.trib_len_y);
  r.trib_width_mm = round_to(r.trib_len_x * 1000, 2);
  r.trib_depth_mm = round_to(r.trib_len_y * 1000, 2);
  r.trib_area_mm2 = round_to(checked_finite(r.trib_len_x * 1000 * (r.trib_len_y * 1000)), 2);
  r.trib_area_m2 = round_to(trib_area, 6);

  const double wu = formulas::factored_load(in.wd, in.wl, formulas::LoadForm::envelope);
  r.wu_kn_m2 = r.wu = round_to(wu, 2);
  r.wd = in.wd;
  r.wl = in.wl;
  r.hf_mm = round_to(in.hf_m * 1000, 2);

  // Uses the column's full sides even where the outline cuts its section, and serves both sections
  // taken around the column.
  const double beta0 = side_ratio(c.w, c.d);
  const double alpha_s = location_factor(r.type);
  // Load within the critical section goes straight into the support and does not punch. With wu
  // 10, a tributary area of 30 and a section of 0.6 by 0.6, Vu is 300 - 3.6 = 296.4.
  const auto shear = [&](const Section& s) { return wu * trib_area - wu * s.bx * s.by; };

  // Section 0 lies half the effective depth from the column faces and ignores a capital. It is
  // recorded for every column but governs only where there is none.
  const Section s0 = clipped_section(faces, uniform(in.deff_m / 2), o);
  const double b00 = perimeter(s0, o);
  r.section0 = punch_section(s0, b00, shear(s0), punching_capacity(in.deff_m, b00, in.fc, beta0, alpha_s));
  r.bo_mm = round_to(b00 * 1000, 2);

  if (!ac.capital) {
    take_governing(r, r.section0, 0);
  } else {
    const CapitalRecord& cap = *ac.capital;
    r.has_capital = true;
    // Columns set against the intersection to the north or south count all four sides.
    const bool four_sides = c.alignment == Alignment::north || c.alignment == Alignment::south;
    const auto b0_of = [&](const Section& s) { return four_sides ? 2 * (s.bx + s.by) : perimeter(s, o); };

    // Section 1 is still around the column, but through slab and capital together: d 0.2 and h
    // 0.15 give a depth of 0.35 and an offset of 0.175.
    const double d1 = in.deff_m + cap.h;
    const Section s1 = clipped_section(faces, uniform(d1 / 2), o);
    const double b01 = b0_of(s1);
    r.section1 = punch_section(s1, b01, shear(s1), punching_capacity(d1, b01, in.fc, beta0, alpha_s));

    // The panel reaches from its own point, as it is drawn and as the drop-panel rules check it.
    const Faces panel{cap.x - cap.left, cap.x + cap.right, cap.y - cap.bottom, cap.y + cap.top};
    // Section 2 lies around the panel, where the slab alone carries the shear, so the depth is the
    // slab's again.
    const Section s2 = clipped_section(panel, uniform(in.deff_m / 2), o);
    const double b02 = b0_of(s2);
    // Taking the two half-depth offsets off again gives the panel's own sides where nothing was
    // clipped: 2.2 by 1.7 with d 0.2 gives 2.0 / 1.5, about 1.33.
    const double beta2 = side_ratio(s2.bx - in.deff_m, s2.by - in.deff_m);
    r.section2 = punch_section(s2, b02, shear(s2), punching_capacity(in.deff_m, b02, in.fc, beta2, alpha_s));

    // On equal ratios section 2, passed first, is the one recorded.
    if (governs_over(*r.section2, *r.section1))
      take_governing(r, *r.section2, 2);
    else
      take_governing(r, *r.section1, 1);
  }
  // Must follow take_governing, which sets area_mm2 to that of the governing section.
  r.punch_control_area_mm2 = round_to(r.trib_area_mm2 - r.area_mm2, 2);
  return r;
}

}  // namespace

// The result keeps the order of the columns but may be shorter, since column_areas can leave one
// out; column_index, not the position here, leads back to the column. A grid without lines has no
// outline, so it yields no records.
std::vector<AreaRecord> calculate_areas(const std::vector<AreaColumn>& columns, const Grid& grid,
                                        const AreaInputs& inputs) {
  std::vector<AreaRecord> areas;
  if (grid.empty()) return areas;
  const Outline outline{grid.x.min(), grid.x.max(), grid.y.min(), grid.y.max()};
  areas.reserve(columns.size());
  for (const AreaColumn& column : columns)
    if (std::optional<AreaRecord> r = column_areas(column, grid, outline, inputs)) areas.push_back(std::move(*r));
  return areas;
}

}  // namespace corvalen::modeller
