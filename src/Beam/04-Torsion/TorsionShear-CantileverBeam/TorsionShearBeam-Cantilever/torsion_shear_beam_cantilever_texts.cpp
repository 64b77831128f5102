/*
 * Supplies the texts of the cantilever slab calculator in Persian and English. The shared torsion
 * texts are added first, then the two slab labels and the row names, all reached through one
 * table.
 */
#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/torsion_shear_texts.h"

namespace corvalen::TorsionShearBeamCantilever {

namespace {

// Order must follow enum Row, since rows look up their names by index: 22 names, then the shared
// core group, Tu_final and the shared tail group.
QStringList param_names(Language language) {
  return QStringList{"Wd_Slab", "WL_Slab", "Wu_Slab", "Wd_Beam", "WL_beam", "Wu_beam", "Wu",  "Tu",  "Vmax_R",
                     "Vmax_L",  "Vu_middle", "m_R",   "m_L",     "Vud_R",   "Vud_L",   "Vu_d", "Tu_d", "L1",
                     "Pcp",     "Acp",     "Tth",     QString::fromUtf8("Φ Tth")} +
         torsion_shear::core_param_names(language) + QStringList{"Tu_final"} +
         torsion_shear::tail_param_names(language);
}

void add_texts(const TextPairs& both) {
  torsion_shear::add_common_texts(both);
  both("L_label", "L (طول دال طره m):", "L (Cantilever Slab Length m):");
  both("hf_label", "hf (ضخامت دال طره mm):", "hf (Cantilever Slab Thickness mm):");
  both.list("param_names", param_names(Language::fa), param_names(Language::en));
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::TorsionShearBeamCantilever
