/*
 * Holds the girder window's texts in Persian and English and serves them through one shared table.
 * own_texts registers each text under a key, and card_frame::texts_table calls on it to build the
 * table when texts() is first used. The charts, tables and windows then look texts up by key and
 * language, so a key changed here must be changed where it is read. Some lists are also read by
 * position, which makes the order of their items part of the calculation and the table layout.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "Pre-StressConcrete/card_frame_common.h"

namespace corvalen::StressBeamBridge {

namespace {

void own_texts(const TextPairs& both) {
  both("window_title", "تحلیل تیر بتنی پیش\u200cتنیده (I-Beam Analysis)", "Prestressed I-Beam Analysis");
  both("tab_inputs", "ورودی\u200cها و مشخصات کلی", "Inputs & General Specs");
  both("tab_analysis", "تحلیل در طول تیر (Analysis Along Beam)", "Analysis Along Beam");
  both("group_geometry", "هندسه مقطع (Section Geometry)", "Section Geometry");
  both("group_materials", "مصالح و ضرایب (Materials)", "Materials & Coefficients");
  both("group_loads", "بارگذاری (Loads)", "Loads");
  both("group_prestress", "پیش\u200cتنیدگی (Pre-stressing)", "Pre-stressing");
  both("section_type_label", "نوع مقطع:", "Section Type:");
  // Inputs has no field for this choice: a T-section or a rectangle reaches the formulas only
  // through the flange and web sizes that are zero.
  both.list("section_type_combo", {"I شکل", "T شکل", "مستطیلی"}, {"I-Beam", "T-Beam", "Rectangular"});
  both("stress_limits_label", "تنش\u200cهای مجاز:", "Allowable Stresses:");
  // The second item must stay the manual one in both languages, because read_inputs recognises
  // manual mode by comparing the chosen text with it.
  both.list("stress_limits_combo", {"اتوماتیک", "دستی"}, {"Automatic", "Manual"});
  both("profile_type_label", "نوع مسیر کابل (Profile):", "Strand Profile Type:");
  // read_inputs takes the second item as the two-line profile, so the order of the items decides
  // which strand path is computed.
  both.list("profile_type_combo", {"سهمی (Parabolic)", "دو خطی (Two-Line)"}, {"Parabolic", "Two-Line (Harped)"});
  both("btf_label", "عرض بال بالا (btf) [mm]:", "Top Flange Width (btf) [mm]:");
  both("ttf_label", "ضخامت بال بالا (ttf) [mm]:", "Top Flange Thick (ttf) [mm]:");
  both("Hw_label", "ارتفاع جان (Hw) [mm]:", "Web Height (Hw) [mm]:");
  both("tw_label", "ضخامت جان (tw) [mm]:", "Web Thick (tw) [mm]:");
  both("bbf_label", "عرض بال پایین (bbf) [mm]:", "Bot Flange Width (bbf) [mm]:");
  both("tbf_label", "ضخامت بال پایین (tbf) [mm]:", "Bot Flange Thick (tbf) [mm]:");
  // The unit differs from the millimetres of the section sizes. The default section has 270000
  // mm², which is 0.27 m², and at 24 kN/m³ weighs 6.48 kN/m.
  both("gamma_c_label", "وزن مخصوص بتن (ɣc) [kN/m³]:", "Concrete Density (ɣc) [kN/m³]:");
  both("fc_label", "مقاومت فشاری بتن (f'c) [MPa]:", "Comp. Strength (f'c) [MPa]:");
  both("fci_label", "مقاومت بتن در لحظه انتقال (f'ci) [MPa]:", "Initial Strength (f'ci) [MPa]:");
  both("eta_label", "ضریب افت (η):", "Loss Factor (η):");
  // These seven labels go with the members of AllowableStresses, which count in manual mode only.
  // They show the unit but not the sign: the calculation holds tension as negative.
  both("sigma_all_cs_label", "σ_cs مجاز (MPa):", "Allowable σ_cs (MPa):");
  both("sigma_all_csus_label", "σ_csus مجاز (MPa):", "Allowable σ_csus (MPa):");
  both("sigma_all_ts_label", "σ_ts مجاز (MPa):", "Allowable σ_ts (MPa):");
  both("sigma_all_ti_initial_label", "σ_ti اولیه (MPa):", "Initial σ_ti (MPa):");
  both("sigma_all_ti_other_label", "σ_ti سایر (MPa):", "Other σ_ti (MPa):");
  both("sigma_all_ci_initial_label", "σ_ci اولیه (MPa):", "Initial σ_ci (MPa):");
  both("sigma_all_ci_other_label", "σ_ci سایر (MPa):", "Other σ_ci (MPa):");
  // The span and L1 are in metres, while the section sizes and eccentricities are in millimetres.
  both("L_label", "طول دهانه (L) [m]:", "Span Length (L) [m]:");
  both("W_sup_d_label", "بار مرده اضافه (W sup,d) [kN/m]:", "Superimposed Dead (W sup,d) [kN/m]:");
  both("W_L_label", "بار زنده (W L) [kN/m]:", "Live Load (W L) [kN/m]:");
  both("n_label", "تعداد استرند (n):", "No. of Strands (n):");
  both("fpu_label", "تنش گسیختگی استرند (fpu) [MPa]:", "Ultimate Stress (fpu) [MPa]:");
  both("fpi_label", "تنش اولیه (fpi) [MPa]:", "Initial Stress (fpi) [MPa]:");
  // Despite the Fi_ni in its key this is an area, not a force. With 12 strands of 139.35 mm² at
  // 1395 MPa the total initial force is 2332719 N, shown as 2332.72 kN.
  both("Fi_ni_label", "سطح مقطع هر استرند (Area/Strand) [mm²]:", "Area per Strand (Fi_ni) [mm²]:");
  both("C_C_label", "کاور (C/C) [mm]:", "Cover (C/C) [mm]:");
  // Positive means below the centroid, here and for the end value; a negative number puts the
  // strand above it.
  both("e0_mid_label", "خروج از مرکزیت وسط دهانه (e0) [mm]:", "Mid-Span Eccentricity (e0) [mm]:");
  both("e_end_label", "خروج از مرکزیت انتها (e_end) [mm]:", "End-Span Eccentricity (e_end) [mm]:");
  // Multiplies fpu to give the yield stress: 0.9 × 1860 = 1674 MPa.
  both("yield_factor_label", "ضریب تسلیم (Yield Factor):", "Yield Factor:");
  both("L1_label", "طول L1 (نقطه شکست) [m]:", "Harping Length (L1) [m]:");
  both("strand_guide_button", "راهنمای انتخاب استرند", "Strand Selection Guide");
  both("calculate_button", "محاسبه خواص و لنگرها", "Calculate Properties & Moments");
  both("section_button", "نمایش شکل مقطع", "Show Cross-Section");
  both("stress_charts_button", "نمودارهای تنش", "Stress Charts");
  both("strand_profile_button", "پروفیل کابل (Strand)", "Strand Profile");
  both("strand_section_button", "نمایش مقطع و کابل در طول تیر", "Show Section & Strand at X");
  both("export_button", "خروجی اکسل نتایج", "Export to Excel");
  both("results_label", "جدول نتایج تحلیل کلی:", "General Analysis Results:");
  // The four headers follow the order in which general_table fills its cells: parameter, value,
  // unit, description.
  both.list("table_headers", {"پارامتر", "مقدار", "واحد", "توضیحات"}, {"Parameter", "Value", "Unit", "Description"});
  // One list serves both languages, so the station table reads the same in either. Its 20 entries
  // must keep the order in which station_rows writes its cells; "Check" appears five times, so
  // position is what tells those columns apart.
  const QStringList station_headers{"X (mm)",     "e(x) (mm)",  "MD,min (kN.m)", "Mmax (kN.m)", "Msus (kN.m)",
                                    "σ_ti (MPa)", "σ_all_ti",   "Check",         "σ_ci (MPa)",  "σ_all_ci",
                                    "Check",      "σ_cs (MPa)", "σ_all_cs",      "Check",       "σ_sus (MPa)",
                                    "σ_all_sus",  "Check",      "σ_ts (MPa)",    "σ_all_ts",    "Check"};
  both.list("station_headers", station_headers, station_headers);
  // Both lists need 18 entries in the order of GeneralRow. An entry left out would shift every
  // later description to the wrong row and leave the last one empty.
  both.list("general_descriptions",
            {"موقعیت تار خنثی از کف", "مساحت کل مقطع", "ممان اینرسی کل", "اساس مقطع بالا", "اساس مقطع پایین",
             "وزن واحد طول تیر", "لنگر ناشی از بار مرده اضافه", "لنگر (Self-Weight)", "لنگر (SuperDL + Live)",
             "Total Maximum لنگر", "حداقل اساس مقطع مورد نیاز", "حداقل اساس مقطع مورد نیاز", "Zt > Zt_min",
             "Zb > Zb_min", "Yield Stress", "Effective Pre-stress", "Total Initial نیروی کل (n*A*fpi)",
             "Total Long-term نیروی کل (n*A*fpe)"},
            {"Neutral Axis from Bottom", "Total Cross Section Area", "Moment of Inertia", "Section Modulus Top",
             "Section Modulus Bottom", "Beam Self-Weight", "Sustained Moment", "Moment (Self-Weight)",
             "Moment (SuperDL + Live)", "Total Maximum Moment", "Required Z Top (Max)", "Required Z Bottom",
             "Zt > Zt_min", "Zb > Zb_min", "Yield Stress", "Effective Pre-stress",
             "Total Initial Force (n*A*fpi)", "Total Long-term Force (n*A*fpe)"});
  // Equality is refused too: for a 20 m span L1 = 10 gives this message, while 9.9 passes.
  both("error_L1_invalid", "طول L1 باید کوچکتر از نصف دهانه (L/2) باشد.", "L1 must be smaller than L/2.");
  both("strand_guide_title", "راهنمای انتخاب استرند (Strand Guide)", "Strand Guide");
  both("image_not_found", "Image not found:", "Image not found:");
  both("image_load_failed", "Failed to load image.", "Failed to load image.");
  // The chart windows.
  both("section_window_title", "نمای مقطع تیر (Cross-Section View)", "I-Beam Cross-Section View");
  both("section_plot_title", "شکل مقطع تیر", "I-Beam Cross Section");
  both("strand_section_window_title", "موقعیت کابل در مقطع (Strand Position)", "Strand Position in Section");
  // Used twice in the strand window, as the visible label and as the slider's accessible name.
  both("position_label", "موقعیت در طول تیر (X):", "Position along beam (X):");
  both("stress_window_title", "نمودارهای تنش (Stress Charts)", "Stress Charts");
  // This title belongs to the upper stress plot and the next one to the lower; the axis labels and
  // legends of both are fixed English texts set in the chart code.
  both("tension_plot_title", "تنش\u200cهای کششی در طول تیر", "Tensile Stresses along Beam");
  both("compression_plot_title", "تنش\u200cهای فشاری در طول تیر", "Compressive Stresses along Beam");
  both("profile_window_title", "پروفیل طولی کابل (Strand Profile)", "Longitudinal Strand Profile");
  both("profile_plot_title", "نمای طولی مسیر کابل (نصف دهانه)", "Strand Profile Along Beam (Half Span)");
}

}  // namespace

const TextsTable& texts() {
  // A local static is built once, on the first call, even if several threads arrive together. The
  // returned reference stays valid until the program ends, so callers may keep it.
  static const TextsTable table = card_frame::texts_table(own_texts);
  return table;
}

}  // namespace corvalen::StressBeamBridge
