/*
 * Builds the text table of the section shear check from the shared check texts, the load input
 * labels and the row names.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"

namespace corvalen::ShearBeamStation {

namespace {

void add_texts(const TextPairs& both) {
  shear_check::add_check_texts(both);
  both("method_label", "روش محاسبه Vu:", "Vu Calculation Method:");
  // The item order has to match VuMethod: index 0 is the uniform load, index 1 the typed Vu.
  both.list("method_combo", {"از بار یکنواخت", "ورود مستقیم"}, {"From Uniform Load", "Direct Input"});
  both("wu_label", "بار یکنواخت (wu) (kN/m):", "Uniform Load (wu) (kN/m):");
  both("L_label", "طول دهانه (L) (m):", "Span Length (L) (m):");
  both("B_c_label", "عرض ستون (B_c) (mm):", "Column Width (B_c) (mm):");
  both("L_free_label", "فاصله آزاد (L_free) (mm):", "Free Distance (L_free) (mm):");
  both("B_c_include_label", "شامل در محاسبه؟", "Include in Calculation?");
  both.list("B_c_include_combo", {"بله", "خیر"}, {"Yes", "No"});
  both("L_free_include_label", "شامل در محاسبه؟", "Include in Calculation?");
  both.list("L_free_include_combo", {"بله", "خیر"}, {"Yes", "No"});
  // R and Vu go in front because each row finds its name by its Row index, where R = 0 and Vu = 1.
  both.list("param_names", QStringList{"R", "Vu"} + shear_check::check_param_names(Language::fa),
            QStringList{"R", "Vu"} + shear_check::check_param_names(Language::en));
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::ShearBeamStation
