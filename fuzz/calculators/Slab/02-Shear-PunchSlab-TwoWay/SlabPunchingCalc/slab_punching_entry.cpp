#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace SlabPunchingCalc;

// Calculate is never gated: the fields only have to read as numbers; the drop panel's five are
// read only while its box is ticked.
void fields(Draw& d, Inputs& in) {
  d.number({&in.cx, &in.cy, &in.h_slab, &in.cover, &in.pu, &in.fc, &in.slab_l, &in.slab_r, &in.slab_t, &in.slab_b});
  d.flag(in.has_cap);
  if (in.has_cap || d.mode() == Mode::raw)
    d.number({&in.h_cap, &in.cap_l, &in.cap_r, &in.cap_t, &in.cap_b});
}

ShownRows shown(const Result& r, Language) {
  ShownRows rows;
  for (std::size_t i = 0; i < r.rows.size(); ++i)
    rows.push_back({0, static_cast<int>(i), {r.rows[i].parameter, r.rows[i].value, r.rows[i].description}});
  return rows;
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("SlabPunchingCalc", Inputs{}, fields, &calculate)
             .shows(shown)
             .never_negative([](const Result& r) {
               Quantities q;
               for (const SectionCheck& s : r.sections) q.push_back({"b0", s.perimeter.b0});
               return q;
             }));

}  // namespace
}  // namespace corvalen::fuzzing
