/*
 * Registers the texts shared by the interaction windows under string keys, each with its Persian
 * form first and its English form second. The common column texts go in first, then the labels,
 * buttons, table headers, row names and messages. List entries are read by position, so both
 * languages need the same number of items in the same order.
 */
#include "Column/02-P-M/interaction/interaction_window_texts.h"

#include "Column/02-P-M/interaction/interaction_points.h"
#include "Column/02-P-M/interaction/section_forces.h"
#include "Column/column_texts.h"
#include "base/texts_literals.h"

namespace corvalen::interaction {

using texts_literals::ul;

void add_window_texts(const TextPairs& both) {
  column_texts::add_common_texts(both);
  both("window_title", "نمودار تعامل P-M ستون", "P-M Interaction Diagram for Column");
  both("cover_label", "کاور جانبی (mm):", "Side Cover (mm):");
  both("e_label", "e (خروج از مرکز mm، اختیاری):", "e (Eccentricity mm, optional):");
  both("pu_label", "Pu (بار فشاری kN، اختیاری):", "Pu (Axial Load kN, optional):");
  both("mu_label", "Mu (لنگر خمشی kN.m، اختیاری):", "Mu (Moment kN.m, optional):");
  both("layers_label", "لایه\u200cهای آرماتور:", "Reinforcement Layers:");
  // In the order of a layer's cells: n, db, d.
  both.list("layers_headers", ul({"تعداد (n)", "قطر (db mm)", "فاصله (d mm)"}),
            ul({"Number (n)", "Diameter (db mm)", "Distance (d mm)"}));
  both("add_layer_button", "اضافه کردن لایه", "Add Layer");
  both("remove_layer_button", "حذف آخرین لایه", "Remove Last Layer");
  both("plot_button", "رسم نمودار P-M", "Plot P-M Diagram");
  both("details_button", "نمایش جزئیات محاسبات", "Show Calculation Details");
  both("section_button", "نمایش مقطع", "Show Section");
  // The column order is relied on elsewhere: plot_points_from_rows reads Pn, Mn, Pr and Mr at
  // indexes 1, 2, 4 and 5, so moving a header means moving those too.
  both.list("table_headers", ul({"نقطه", "Pn (kN)", "Mn (kN.m)", "Φ", "Pr (kN)", "Mr (kN.m)", "وضعیت و ρg"}),
            ul({"Point", "Pn (kN)", "Mn (kN.m)", "Φ", "Pr (kN)", "Mr (kN.m)", "Status & ρg"}));
  // Five names in the order of the Point enum, then the name of a sixth row, which the plot does
  // not read.
  both.list("point_names",
            ul({"A (فشار خالص)", "B (εs_n=0)", "C (بالانس)", "D (εs_n=0.005)", "E (خمش خالص)", "اطلاعات اضافی"}),
            ul({"A (Pure Compression)", "B (εs_n=0)", "C (Balanced)", "D (εs_n=0.005)", "E (Pure Bending)",
                "Additional Info"}));
  // The English text repeats kTooFewLayers word for word; a change to one belongs in the other.
  both("error_few_layers", "حداقل دو لایه آرماتور نیاز است!", "At least two reinforcement layers are required!");
  // The engine's own failures are shown as they are, in English in both languages.
  both("error_bisection_signs", kBisectionNoSignChange, kBisectionNoSignChange);
  both("error_bisection_convergence", kBisectionNoConvergence, kBisectionNoConvergence);
  // The wording includes the curve itself because is_point_inside_curve counts the boundary as
  // inside.
  both("inside_curve_message", "نقطه داخل یا روی منحنی طراحی است", "Point is inside or on the design curve");
  both("outside_curve_message", "نقطه خارج از منحنی است: باید در انتخاب مقطع و فولاد مصرفی دقت مجدد بشه",
       "Point is outside the curve: Reconsider section and reinforcement selection");
  // The section button's messages are Persian in both languages.
  both("error_section_no_layer", "حداقل یک لایه آرماتور معتبر وارد کنید!", "حداقل یک لایه آرماتور معتبر وارد کنید!");
  both("error_section_invalid", "ورودی\u200cهای مقطع نامعتبر هستند!", "ورودی\u200cهای مقطع نامعتبر هستند!");
  both("error_title", "خطا", "Error");
}

}  // namespace corvalen::interaction
