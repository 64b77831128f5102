#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "Beam/04-Torsion/torsion_shear_texts.h"

namespace corvalen::TorsionShearBeamSide {

namespace {

QStringList param_names(Language language) {
  return QStringList{"Wd_Slab", "WL_Slab", "Wd_Beam", "Wu",   "Tu",     "Vmax_R", "Vmax_L",
                     "Vu_middle", "m_R",   "m_L",     "Vud_R", "Vud_L", "Vu_d",   "Tu_d",
                     "Tu_max",  "L1",      "Pcp",     "Acp",  "Tcr",    QString::fromUtf8("Φ Tcr")} +
         torsion_shear::core_param_names(language) + QStringList{"Tth", "Tu_final"} +
         torsion_shear::tail_param_names(language);
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = torsion_shear::make_texts(
      {{"L_label", QString::fromUtf8("L (طول دال کناری m):")},
       {"hf_label", QString::fromUtf8("hf (ضخامت دال کناری mm):")},
       {"param_names", param_names(Language::fa)}},
      {{"L_label", QStringLiteral("L (Edge Slab Length m):")},
       {"hf_label", QStringLiteral("hf (Edge Slab Thickness mm):")},
       {"param_names", param_names(Language::en)}});
  return table;
}

}  // namespace corvalen::TorsionShearBeamSide
