#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace SlabOneWay;

// The gate: all twelve entries > 0; the support and span lists are not gated.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.h, &in.fy, &in.ln});
  d.option(in.support, 4);
  d.positive({&in.fc, &in.rho_c, &in.wsus_d, &in.wl});
  d.option(in.span, 2);
  d.positive({&in.d, &in.db, &in.ds, &in.cc, &in.es});
}

// A moment the section cannot develop reads "inf" in its As, As check, S_bar and ρw rows (named by
// place, in the English list, whatever the language shown).
bool no_root_row(const Calculated<Payload>& c, const ShownRow& row) {
  const bool one = c.payload.design.span == SpanType::one_span;
  const QString name =
      texts().list(Language::en, one ? "param_names_one_span" : "param_names_two_spans").value(row.position);
  return (name.startsWith("As") && name != "As_min" && name != "As_max") || name.startsWith("S_bar") ||
         name.startsWith(QString::fromUtf8("ρw"));
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("SlabOneWay", slab_one_way_testing::one_span(), fields, &calculate)
             .may_show_infinity(no_root_row)
             .never_negative([](const Calculated<Payload>& c) {
               const Design& g = c.payload.design;
               Quantities q{{"h_min", g.h_min}, {"As_min", g.as_min}, {"Ag", g.ag}, {"Ash_min", g.temperature.ash_min}};
               for (const SectionDesign& s : g.sections) {
                 q.push_back({"S_final", static_cast<double>(s.s_final)});
                 if (s.check != SectionDesign::Check::no_root) q.push_back({"As", s.as});
               }
               q.push_back({"S_Thermal final", static_cast<double>(g.temperature.s_final)});
               return q;
             }));

}  // namespace
}  // namespace corvalen::fuzzing
