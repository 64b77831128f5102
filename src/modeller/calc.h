#pragma once

// Per column: the tributary rectangle, the punching-shear critical sections clipped to the slab
// outline, the factored surface load Wu, the punching shear Vu, the capacity φVc and Vu/φVc.
// A column under a capital (drop panel) is checked through the panel (section 1) and outside it
// (section 2); the section with the larger Vu/φVc governs.

#include <QString>
#include <optional>
#include <vector>

#include "base/outcome.h"
#include "modeller/grid.h"
#include "modeller/model_records.h"

namespace corvalen::modeller {

// The inputs of the "Shear-Punch" tab and the slab thickness, as numbers.
struct AreaInputs {
  double deff_m = 0.15;  // effective depth
  double wd = 5.0;       // kN/m²
  double wl = 2.0;       // kN/m²
  double fc = 25.0;      // MPa
  double hf_m = 0.2;     // slab thickness: recorded only
};

// The field texts those come from.
struct AreaInputTexts {
  QString deff_mm, wd, wl, fc, thickness;
};

// Not numbers, a depth or f'c that leaves no capacity, or a negative load: refused with the
// "Please enter valid numbers ..." text, and the previous areas stay.
Outcome<AreaInputs> read_area_inputs(const AreaInputTexts& texts);

struct PlanRect {
  double x_start = 0, y_start = 0, len_x = 0, len_y = 0;
};

// One critical section. Stored values are rounded as shown: sides in mm and Vu, φVc to 2
// decimals, b0 in m to 2, λs and the ratio to 3 (exact halves to the even neighbour).
struct PunchSection {
  PlanRect rect;  // not rounded
  double punch_w_mm = 0, punch_d_mm = 0;
  double area_mm2 = 0;
  double b0_m = 0;
  double lambda_s = 0;
  double vu_kn = 0, phi_vc_kn = 0;
  // None when the section has no capacity (b0 = 0, no depth, no strength): it fails, shown "N/A".
  std::optional<double> shear_punch_ratio;
};

struct AreaRecord {
  RecordId column_id = 0;
  std::size_t column_index = 0;  // place in the column list at the time of computing
  QString label;                 // the column's label
  QString grid;                  // "B2", or "Unknown" off the intersections
  ColumnType type = ColumnType::unknown;

  // The governing section.
  double punch_x_start = 0, punch_y_start = 0, punch_len_x = 0, punch_len_y = 0;
  double punch_w_mm = 0, punch_d_mm = 0, area_mm2 = 0;
  int governing_section = 0;  // 0 without a capital, 1 or 2 with one

  double trib_half_left_m = 0, trib_half_right_m = 0, trib_half_bottom_m = 0, trib_half_top_m = 0;
  double trib_x_start = 0, trib_y_start = 0, trib_len_x = 0, trib_len_y = 0;
  double trib_width_mm = 0, trib_depth_mm = 0, trib_area_mm2 = 0, trib_area_m2 = 0;

  double wu_kn_m2 = 0, wu = 0;
  double wd = 0, wl = 0;
  double punch_control_area_mm2 = 0;
  double bo_mm = 0;  // b0 of section 0
  double hf_mm = 0;
  double vu_kn = 0, phi_vc_kn = 0;
  std::optional<double> shear_punch_ratio;  // none: no capacity, the column fails
  bool has_capital = false;

  PunchSection section0;                 // at deff/2 from the column's faces
  std::optional<PunchSection> section1;  // through the drop panel, at (deff + h)/2 from the faces
  std::optional<PunchSection> section2;  // outside the drop panel, at deff/2 from its edges

  // Fails when a governing ratio exceeds 1 or there is no capacity to compare with.
  bool fails() const { return !shear_punch_ratio || *shear_punch_ratio > 1.0; }
};

// A column as handed to calculate_areas, with the capital attached to it, if any.
struct AreaColumn {
  ColumnRecord column;
  std::size_t index = 0;
  std::optional<CapitalRecord> capital;
};

// Each column takes the first capital (in list order) whose point lies within
// max(w, d)/2 + 1e-6 of its centre in x and in y; one capital may serve several columns.
std::vector<AreaColumn> attach_capitals(const std::vector<ColumnRecord>& columns,
                                        const std::vector<CapitalRecord>& capitals);

// One record per column inside the slab outline, in column order; none without grid positions.
// A result too large for a double fails the computation (MathError).
std::vector<AreaRecord> calculate_areas(const std::vector<AreaColumn>& columns, const Grid& grid,
                                        const AreaInputs& inputs);

// x rounded to n decimals from the exact value of the double, exact halves to the even neighbour.
double round_to(double x, int decimals);

}  // namespace corvalen::modeller
