/*
 * Builds the text table of the T-beam moment calculator from two shared T-section groups plus the
 * texts of this calculation. compute_moment_tshape and moment_tshape_rows look up messages and row
 * names in it by key. Keys they use that are not added here, such as "input" and
 * "error_invalid_input", come from the shared groups.
 */
#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"

namespace corvalen::MomentTShape {

namespace {

void add_texts(const TextPairs& both) {
  tshape::add_flange_texts(both);
  tshape::add_section_design_texts(both);
  both("window_title", "محاسبه عرض موثر مقطع T شکل", "Effective Width Calculation for T-Section");
  both("n_label", "تعداد آرماتور (n):", "Number of Rebars (n):");
  both("As_label", "سطح مقطع آرماتور (As) (mm²):", "Rebar Area (As) (mm²):");
  both("rebar_mode_label", "روش ورودی آرماتور کششی:", "Rebar Input Method:");
  // Item 0 is RebarMode::count_and_diameter and item 1 is direct_as; the same positions decide
  // whether n and db or As is shown.
  both.list("rebar_mode_combo", {"تعداد و قطر", "As مستقیم"}, {"Count and Diameter", "Direct As"});
  // Added to the informations of the result when a0 > hf; it is not a table row.
  both("t_shape_message", "توجه: مقطع عملکرد T شکل دارد (a > hf).", "Note: Section behaves as a T-section (a > hf).");
  // The four compliance texts are chosen by max_steel_met and min_steel_met and close their check
  // rows after an arrow.
  both("max_steel_compliance", "مقدار فولاد حداکثر رعایت شده است", "Maximum steel requirement is met");
  both("max_steel_non_compliance", "مقدار فولاد حداکثر رعایت نشده است", "Maximum steel requirement is not met");
  both("min_steel_compliance", "مقدار فولاد حداقل رعایت شده است", "Minimum steel requirement is met");
  both("min_steel_non_compliance", "هشدار: مقدار فولاد حداقل رعایت نشده است",
       "Warning: Minimum steel requirement is not met");
  both("beta_formula", "β بر اساس fc", "β based on fc");
  // The rows are named by their symbols, alike in both languages.
  const QStringList names = tshape::section_param_names() + QStringList{"Ec",     "As",
                                                                        "be",     "a",
                                                                        "Asf",    "Mn1",
                                                                        "a",      "Mn2",
                                                                        "Mn",     "β",
                                                                        "ρ",      "εy",
                                                                        "ρb",     "ρf",
                                                                        "ρs",     "Max Steel Compliance",
                                                                        "As,min", "Min Steel Compliance",
                                                                        "β",      "C",
                                                                        "a",      "Mn",
                                                                        "εy",     "εs",
                                                                        "fs",     "ρb",
                                                                        "ρ",      "ρ_max",
                                                                        "Φ",      "ΦMn",
                                                                        "status"};
  both.list("param_names", names, names);
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::MomentTShape
