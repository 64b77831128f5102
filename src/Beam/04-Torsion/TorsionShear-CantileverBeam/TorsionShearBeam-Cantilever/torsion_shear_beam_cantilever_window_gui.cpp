/*
 * Registers the cantilever slab window and connects it to its calculation. The shared torsion
 * calculator receives this window's entry, texts and calculate function, and the shared layout
 * receives a row count taken from enum Row, so the class needs no logic beyond its constructor.
 */
#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever_window_gui.h"

#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/torsion_shear_window_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TorsionShearBeamCantilever {

namespace {
constexpr CatalogEntry kEntry{"Beam/04-Torsion/TorsionShear-CantileverBeam", "TorsionShearBeam-Cantilever"};
}  // namespace

BeamDesignGUI::BeamDesignGUI(QWidget* parent)
    : StandardFrame(make_road(torsion_shear::calculator(kEntry, texts(), &calculate)),
                    torsion_shear::window_layout(row_count - 1), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, BeamDesignGUI)

}  // namespace corvalen::TorsionShearBeamCantilever
