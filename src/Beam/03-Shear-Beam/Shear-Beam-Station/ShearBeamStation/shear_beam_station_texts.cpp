#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "formulas/shear_check_rows.h"
#include "base/text_pairs.h"

#include <string>

namespace corvalen::ShearBeamStation {

TextsTable texts() {
  TextsTable::Map fa, en;
  formulas::add_shear_check_texts(fa, en);
  const TextPairs both{fa, en};
  both("method_label", "روش محاسبه Vu:", "Vu Calculation Method:");
  both.list("method_combo", QStringList{"از بار یکنواخت", "ورود مستقیم"},
            QStringList{"From Uniform Load", "Direct Input"});
  both("wu_label", "بار یکنواخت (wu) (kN/m):", "Uniform Load (wu) (kN/m):");
  both("L_label", "طول دهانه (L) (m):", "Span Length (L) (m):");
  both("B_c_label", "عرض ستون (B_c) (mm):", "Column Width (B_c) (mm):");
  both("L_free_label", "فاصله آزاد (L_free) (mm):", "Free Distance (L_free) (mm):");
  for (const char* key : {"B_c_include", "L_free_include"}) {
    both((std::string(key) + "_label").c_str(), "شامل در محاسبه؟", "Include in Calculation?");
    fa[QString::fromUtf8(key) + "_combo"] = QStringList{"بله", "خیر"};
    en[QString::fromUtf8(key) + "_combo"] = QStringList{"Yes", "No"};
  }
  for (TextsTable::Map* m : {&fa, &en}) {
    QStringList names{"R", "Vu"};
    names += std::get<QStringList>((*m)[QStringLiteral("check_param_names")]);
    (*m)[QStringLiteral("param_names")] = names;
  }
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace corvalen::ShearBeamStation
