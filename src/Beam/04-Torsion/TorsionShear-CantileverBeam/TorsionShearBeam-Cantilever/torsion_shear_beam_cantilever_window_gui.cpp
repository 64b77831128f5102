#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever_window_gui.h"

#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TorsionShearBeamCantilever {

BeamDesignGUI::BeamDesignGUI(QWidget* parent)
    : TorsionShearWindow(
          torsion_shear::window_spec(QStringLiteral("Beam/04-Torsion/TorsionShear-CantileverBeam"), texts(),
                                     kRowCount - 1),
          &run, parent) {}

CORVALEN_REGISTER_WINDOW("Beam/04-Torsion/TorsionShear-CantileverBeam", "TorsionShearBeam-Cantilever",
                         BeamDesignGUI)

}  // namespace corvalen::TorsionShearBeamCantilever
