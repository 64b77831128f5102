#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/torsion_shear_texts.h"

namespace corvalen::TorsionShearBeamCantilever {

namespace {

QStringList param_names(Language language) {
  return QStringList{"Wd_Slab", "WL_Slab", "Wu_Slab", "Wd_Beam", "WL_beam", "Wu_beam", "Wu",  "Tu",  "Vmax_R",
                     "Vmax_L",  "Vu_middle", "m_R",   "m_L",     "Vud_R",   "Vud_L",   "Vu_d", "Tu_d", "L1",
                     "Pcp",     "Acp",     "Tth",     QString::fromUtf8("Φ Tth")} +
         torsion_shear::core_param_names(language) + QStringList{"Tu_final"} +
         torsion_shear::tail_param_names(language);
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = torsion_shear::make_texts(
      {{"L_label", QString::fromUtf8("L (طول دال طره m):")},
       {"hf_label", QString::fromUtf8("hf (ضخامت دال طره mm):")},
       {"param_names", param_names(Language::fa)}},
      {{"L_label", QStringLiteral("L (Cantilever Slab Length m):")},
       {"hf_label", QStringLiteral("hf (Cantilever Slab Thickness mm):")},
       {"param_names", param_names(Language::en)}});
  return table;
}

}  // namespace corvalen::TorsionShearBeamCantilever
