#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side_window_gui.h"

#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TorsionShearBeamSide {

BeamDesignGUI::BeamDesignGUI(QWidget* parent)
    : TorsionShearWindow(
          torsion_shear::window_spec(QStringLiteral("Beam/04-Torsion/TorsionShear-SideBeam"), texts(),
                                     kRowCount),
          &run, parent) {}

CORVALEN_REGISTER_WINDOW("Beam/04-Torsion/TorsionShear-SideBeam", "TorsionShearBeam-Side",
                         BeamDesignGUI)

}  // namespace corvalen::TorsionShearBeamSide
