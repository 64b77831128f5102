/*
 * Declares the inputs of the hooked-bar window and binds them to calculate through the shared
 * calculator and frame. The names given to the inputs, such as psi_e, match the stems of the text
 * keys psi_e_label and psi_e_combo.
 */
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length_window_gui.h"

#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "Beam/anchorage_declaration.h"
#include "Beam/anchorage_layout_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

namespace {

constexpr CatalogEntry kEntry{"Beam/05-development length/development length(Ldh-Hook)",
                              "development length(Ldh-Hook)-9-21-3-3"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // ψe, ψr and ψo keep the item text for its factor; ψc, bar type and hook type keep an index that
  // calculate tests or casts.
  c.inputs = joined(anchorage::bar_inputs<Inputs>(),
                    {option_text("psi_e", &Inputs::psi_e_item), option_text("psi_r", &Inputs::psi_r_item),
                     option_text("psi_o", &Inputs::psi_o_item), option("psi_c", &Inputs::psi_c_index),
                     option("bar_type", &Inputs::bar_type), option("hook_type", &Inputs::hook_type)});
  anchorage::share_rules(c);
  return c;
}

}  // namespace

HookDevelopmentLengthGUI::HookDevelopmentLengthGUI()
    : StandardFrame(make_road(calculator()), anchorage::two_panel_layout(row_count)) {}

CORVALEN_REGISTER_WINDOW(kEntry, HookDevelopmentLengthGUI)

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
