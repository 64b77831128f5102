/*
 * Registers the edge beam window and connects it to its calculation. The shared torsion calculator
 * and layout do the work; this window contributes its catalogue entry, its texts, its calculate
 * function and the number of rows in its table.
 */
#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side_window_gui.h"

#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "Beam/04-Torsion/torsion_shear_window_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TorsionShearBeamSide {

namespace {
constexpr CatalogEntry kEntry{"Beam/04-Torsion/TorsionShear-SideBeam", "TorsionShearBeam-Side"};
}  // namespace

BeamDesignGUI::BeamDesignGUI(QWidget* parent)
    : StandardFrame(make_road(torsion_shear::calculator(kEntry, texts(), &calculate)),
                    torsion_shear::window_layout(row_count), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, BeamDesignGUI)

}  // namespace corvalen::TorsionShearBeamSide
