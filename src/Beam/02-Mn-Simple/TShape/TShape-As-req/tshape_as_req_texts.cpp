/*
 * Builds the text table of the required-steel calculator: the shared flange and section-design
 * texts go in first, then this calculator's own title, label and verdicts in both languages, and
 * last the row names. texts() hands the finished table to the calculation and the window.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"

namespace corvalen::TShapeAsReq {

namespace {

void add_texts(const TextPairs& both) {
  tshape::add_flange_texts(both);
  tshape::add_section_design_texts(both);
  both("window_title", "به دست آوردن آرماتور مقطع T شکل", "T-Section Rebar Calculation");
  both("Mu_label", "لنگر مورد نیاز (Mu) (kN.m):", "Required Moment (Mu) (kN.m):");
  both("t_behavior", "مقطع عملکرد T شکل دارد (a > hf).", "Section behaves as a T-section (a > hf).");
  both("min_steel_satisfied", "فولاد حداقل برقرار است", "Minimum steel requirement satisfied");
  both("min_steel_not_satisfied", "فولاد کمتر از حداقل است!", "Steel below minimum requirement!");
  // The rows are named by their symbols, alike in both languages.
  const QStringList names =
      tshape::section_param_names() +
      QStringList{"db", "Mu", "be",     "As_req",           "a",     "status",  "Asf", "ΦMn1", "ΦMn2",     "Aw",
                  "As", "As", "As_min", "min_steel_status", "β",     "C",       "a",   "Mn",   "εy",       "εs",
                  "fs", "ρb", "ρ",      "steel_status",     "ρ_max", "control", "Φ",   "n",    "n_rounded"};
  // Indexed by Row, so the order must follow the enum: the eight shared names fill 0 to 7 and db
  // is 8. "As" stands twice because As_t (18) and As_rect (19) are separate rows with one symbol.
  both.list("param_names", names, names);
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::TShapeAsReq
