#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"
#include "base/texts_literals.h"

namespace corvalen::TShapeAsReq {

using namespace texts_literals;

namespace {

TextsTable::Map own_texts(Language language) {
  if (language == Language::fa)
    return {
        {"window_title", u("به دست آوردن آرماتور مقطع T شکل")},
        {"Mu_label", u("لنگر مورد نیاز (Mu) (kN.m):")},
        {"t_behavior", u("مقطع عملکرد T شکل دارد (a > hf).")},
        {"min_steel_satisfied", u("فولاد حداقل برقرار است")},
        {"min_steel_not_satisfied", u("فولاد کمتر از حداقل است!")},
    };
  return {
      {"window_title", u("T-Section Rebar Calculation")},
      {"Mu_label", u("Required Moment (Mu) (kN.m):")},
      {"t_behavior", u("Section behaves as a T-section (a > hf).")},
      {"min_steel_satisfied", u("Minimum steel requirement satisfied")},
      {"min_steel_not_satisfied", u("Steel below minimum requirement!")},
  };
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = tshape::section_design_table(own_texts);
  return table;
}

}  // namespace corvalen::TShapeAsReq
