/*
 * Supplies the Persian and English texts of the side slab calculator: the shared torsion texts
 * first, then its own two slab labels and the row names, all reached through one table.
 */
#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "Beam/04-Torsion/torsion_shear_texts.h"

namespace corvalen::TorsionShearBeamSide {

namespace {

// Order must follow enum Row, which indexes this list: 20 names, the shared core group, Tth and
// Tu_final, then the shared tail group.
QStringList param_names(Language language) {
  return QStringList{"Wd_Slab", "WL_Slab", "Wd_Beam", "Wu",   "Tu",     "Vmax_R", "Vmax_L",
                     "Vu_middle", "m_R",   "m_L",     "Vud_R", "Vud_L", "Vu_d",   "Tu_d",
                     "Tu_max",  "L1",      "Pcp",     "Acp",  "Tcr",    QString::fromUtf8("Φ Tcr")} +
         torsion_shear::core_param_names(language) + QStringList{"Tth", "Tu_final"} +
         torsion_shear::tail_param_names(language);
}

void add_texts(const TextPairs& both) {
  torsion_shear::add_common_texts(both);
  both("L_label", "L (طول دال کناری m):", "L (Edge Slab Length m):");
  both("hf_label", "hf (ضخامت دال کناری mm):", "hf (Edge Slab Thickness mm):");
  both.list("param_names", param_names(Language::fa), param_names(Language::en));
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::TorsionShearBeamSide
