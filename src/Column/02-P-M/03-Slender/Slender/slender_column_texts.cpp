/*
 * Extends the interaction window's texts with those for slender columns, in one table built on
 * first use. calculate takes its messages from here and the details dialog its title and headers,
 * both by key, so a renamed key must be changed where it is read as well.
 */
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "Column/02-P-M/interaction/interaction_window_texts.h"
#include "base/text_pairs.h"
#include "base/texts_literals.h"

namespace corvalen::Slender {

using texts_literals::ul;

const TextsTable& texts() {
  static const TextsTable table = texts_of([](const TextPairs& both) {
    interaction::add_window_texts(both);
    both("slender_check_label", "بررسی ستون لاغر؟", "Check Slender Column?");
    both("m1_label", "M1 (لنگر خمشی kN.m):", "M1 (Moment kN.m):");
    both("m2_label", "M2 (لنگر خمشی kN.m):", "M2 (Moment kN.m):");
    both("k_label", "K (ضریب طول موثر):", "K (Effective Length Factor):");
    both("lu_label", "Lu (طول موثر mm):", "Lu (Unsupported Length mm):");
    both("beta_dns_label", "β_dns (پیش\u200cفرض 0.6):", "β_dns (default 0.6):");
    both("curvature_label", "نوع انحنا:", "Curvature Type:");
    // Order follows Curvature: single first, double second. Swapping the items would flip the sign
    // of the ratio behind Cm.
    both.list("curvature_combo", ul({"انحنا ساده", "انحنا مضاعف"}), ul({"Single Curvature", "Double Curvature"}));
    both("slender_details_button", "نمایش جزئیات لاغری", "Show Slender Details");
    both("no_slender_needed", "نیاز به طراحی برای ستون لاغر نیست", "No need for slender column design");
    both("unstable_message",
         "ستون ناپایدار است (Pu ≥ 0.75 Pc): ابعاد مقطع را افزایش دهید",
         "Column is unstable (Pu ≥ 0.75 Pc): enlarge the section");
    both("slender_details_title", "جزئیات محاسبات لاغری", "Slender Calculation Details");
    // One header for each of the three cells that slender_detail_rows puts in a row; their number
    // also sets the dialog's column count.
    both.list("slender_details_headers", ul({"پارامتر", "مقدار", "واحد"}), ul({"Parameter", "Value", "Unit"}));
  });
  return table;
}

}  // namespace corvalen::Slender
