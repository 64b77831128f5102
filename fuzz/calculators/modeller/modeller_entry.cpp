/*
 * Joins the modeller's punching-area calculation to the fuzzed calculators. `fields` varies the
 * example Inputs, and `calculate` writes the geometry back as text, builds the model from it and
 * computes the area records. Those records are then checked twice: `area_numbers` flattens them
 * for the finite check, and a shorter list holds the quantities that must not be negative. The
 * order of the draws in `fields` is the byte layout of an input, so reordering them changes what a
 * saved input means.
 */
#include "base/math_guard.h"
#include "base/number_text.h"
#include "calculators/calculator_entry.h"
#include "modeller/calc.h"
#include "modeller/model_builder.h"

// The modeller's refresh as far as the areas table: the geometry fields as typed (which the
// builder repairs), automatic columns, one capital, and the shear-punch inputs, which the window
// refuses unless they read as its rules say.
namespace corvalen::fuzzing {
namespace {

using namespace modeller;

struct Inputs {
  std::vector<double> spans_x{5, 5, 5}, spans_y{4, 4};
  double thickness = 0.2;
  double column_w = 0.3, column_d = 0.4;
  AutoColumnsPosition position = AutoColumnsPosition::below;
  bool capital = true;
  CapitalRecord capital_record{0, {}, 5, 4, 0.5, 0.5, 0.5, 0.5, 0.3};
  double deff_mm = 150, wd = 5, wl = 2, fc = 25;
};

// Draws how many spans there are, then each length. The list must come in non-empty, because every
// new length starts from its last one: for three spans of 5, a count byte of 9 gives 9 % 7 = 2
// spans, both varied from 5. A count of 0 leaves the list empty.
void spans(Draw& d, std::vector<double>& lengths) {
  const std::vector<double> example = lengths;
  const int n = d.count(static_cast<int>(example.size()), 6);
  lengths.assign(static_cast<std::size_t>(n), example.back());
  for (double& length : lengths) d.number(length);
}

void fields(Draw& d, Inputs& in) {
  spans(d, in.spans_x);
  spans(d, in.spans_y);
  d.number({&in.thickness, &in.column_w, &in.column_d});
  d.option(in.position, 3);
  d.flag(in.capital);
  CapitalRecord& c = in.capital_record;
  d.number({&c.x, &c.y, &c.left, &c.right, &c.bottom, &c.top, &c.h});
  // The shear-punch fields: a depth and f'c above 0, loads not below 0.
  d.positive(in.deff_mm);
  d.non_negative(in.wd);
  d.non_negative(in.wl);
  d.positive(in.fc);
}

QString numbers_text(const std::vector<double>& values) {
  QStringList texts;
  for (double v : values) texts << shortest(v);
  return texts.join(',');
}

// Geometry goes in as text because that is what the builder takes, while the area inputs stay
// numbers in metres, so a depth of 150 mm becomes 0.15. The slab thickness feeds both.
Outcome<std::vector<AreaRecord>> calculate(const Inputs& in) {
  GeometryInputs g;
  g.spans_x = QString::number(in.spans_x.size());
  g.lengths_x = numbers_text(in.spans_x);
  g.spans_y = QString::number(in.spans_y.size());
  g.lengths_y = numbers_text(in.spans_y);
  g.thickness = shortest(in.thickness);
  g.auto_columns = true;
  g.auto_columns_position = in.position;
  g.column_dims = shortest(in.column_w) + "," + shortest(in.column_d);
  ModelRecords records;
  if (in.capital) records.add_capital(in.capital_record);
  const Grid grid = build_model(g, records).grid;
  AreaInputs area;
  area.deff_m = in.deff_mm / 1000.0;
  area.wd = in.wd, area.wl = in.wl, area.fc = in.fc, area.hf_m = in.thickness;
  return guarded([&] { return calculate_areas(attach_capitals(records.columns, records.capitals), grid, area); });
}

std::vector<double> area_numbers(const std::vector<AreaRecord>& areas) {
  std::vector<double> numbers;
  for (const AreaRecord& a : areas) {
    numbers.insert(numbers.end(), {a.punch_w_mm, a.punch_d_mm, a.area_mm2, a.trib_width_mm, a.trib_depth_mm,
                                   a.trib_area_mm2, a.trib_area_m2, a.wu_kn_m2, a.wu, a.punch_control_area_mm2,
                                   a.bo_mm, a.vu_kn, a.phi_vc_kn});
    // The ratio is optional, so records may add 13 or 14 numbers and an index in a finding has no
    // fixed meaning.
    if (a.shear_punch_ratio) numbers.push_back(*a.shear_punch_ratio);
  }
  return numbers;
}

// The bool exists for its initialiser, which makes the join call during static initialisation.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Modeller", Inputs{}, fields, &calculate)
             .finite(area_numbers)
             .never_negative([](const std::vector<AreaRecord>& areas) {
               Quantities q;
               for (const AreaRecord& a : areas)
                 q.insert(q.end(),
                          {{"punching area", a.area_mm2}, {"tributary area", a.trib_area_mm2}, {"b0", a.bo_mm}});
               return q;
             }));

}  // namespace
}  // namespace corvalen::fuzzing
