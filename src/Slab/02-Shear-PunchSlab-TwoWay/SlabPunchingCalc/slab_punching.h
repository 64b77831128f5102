#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "base/frame_inputs.h"
#include "base/outcome.h"
#include "base/texts_table.h"
#include "formulas/two_way_shear.h"

// Two-way (punching) shear of a flat slab around one rectangular column anywhere on the slab,
// optionally with a drop panel: the distances from the column faces to the four slab edges decide
// which sides of each critical section lie within the slab and whether the column is interior,
// edge or corner. Geometry in m, cover in mm (to the bar centre), load in kN, fc in MPa.
// Plan coordinates are metres from the column centre, x toward the right edge, y toward the top.
namespace corvalen::SlabPunchingCalc {

// The window's prefilled values.
struct Inputs {
  double cx = 0.5, cy = 0.5;  // column sides, m
  double h_slab = 0.3;        // m
  double cover = 50;          // mm, to the bar centre
  double pu = 1500;           // kN
  double fc = 25;             // MPa
  double slab_l = 5.0, slab_r = 5.0, slab_t = 5.0, slab_b = 5.0;  // column face to slab edge, m
  bool has_cap = false;
  double h_cap = 0.2;         // added depth of the drop panel, m
  double cap_l = 0.5, cap_r = 0.5, cap_t = 0.5, cap_b = 0.5;  // projections beyond the column faces, m
};

// The critical section of depth d around a rectangle: the part of its perimeter that lies within
// the slab. A side within 0.1 mm beyond its slab edge still counts as within. A length that
// overflows is a MathError.
struct CriticalPerimeter {
  double b0 = 0;            // m
  int free_sides = 0;
  double width = 0;         // cx + d, m
  double height = 0;        // cy + d, m
  QStringList free_names;   // in the order "Top", "Bottom", "Left", "Right"
};
CriticalPerimeter calculate_b0_geometric(double cx, double cy, double d, double s_l, double s_r, double s_t,
                                         double s_b);

// One critical section's check.
struct SectionCheck {
  double d = 0;  // m
  CriticalPerimeter perimeter;
  int alpha_s = 40;
  double beta = 1;
  formulas::TwoWayShear capacity;
  double vu = 0;                 // kN
  std::optional<double> ratio;   // Vu/φVc; absent when the section has no capacity
  bool ok = false;               // only with a capacity at least Vu
};

// "Interior" (αs 40), "Edge" (30) or "Corner" (20) by the number of free sides.
QString column_type(int free_sides);
int alpha_s(int free_sides);

// A row of the three-column results table; `status` colours the value cell of the Status rows.
struct TableRow {
  enum class Status { none, ok, fail };
  QString parameter;
  QString value;
  QString description;
  Status status = Status::none;
};

// What the plan view draws. Each critical rectangle is its centre (relative to the column
// centre), width and height, in mm.
struct CriticalRect {
  double x = 0, y = 0, width = 0, height = 0;
};
struct PlanData {
  double cx = 0, cy = 0;
  double slab_l = 0, slab_r = 0, slab_t = 0, slab_b = 0;
  bool has_cap = false;
  double cap_l = 0, cap_r = 0, cap_t = 0, cap_b = 0;  // 0 without a drop panel
  CriticalRect crit_rect1, crit_rect2;                // crit_rect2 all zeros without a drop panel
};

struct Result {
  std::vector<TableRow> rows;
  std::vector<SectionCheck> sections;  // section 1, then section 2 with a drop panel
  PlanData plan;
};

// The window's texts. It speaks Persian only, so both languages hold the Persian texts.
const TextsTable& texts();

// The fields read from the window: a field that is empty or not a number is refused with a message
// naming it; the drop-panel fields are read only with a drop panel.
Outcome<Inputs> read_inputs(const FrameInputs& fields, bool has_cap);

// Refuses, naming the field, a column side, slab thickness, cover, load, fc or drop-panel depth that
// is not a number above 0, and a slab distance or drop-panel projection below 0 (an edge distance
// of 0 makes that side free); then an effective depth h − cover that is not positive. Every
// message is whole, as the window shows it: "ورودی نامعتبر: …" for a refused input,
// "خطای ناشناخته: …" for a numeric overflow.
Outcome<Result> calculate(const Inputs& in);

}  // namespace corvalen::SlabPunchingCalc
