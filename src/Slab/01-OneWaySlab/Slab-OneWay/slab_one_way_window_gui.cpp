/*
 * Sets up the one-way slab calculator window from a description of its parts. calculator() ties
 * the input keys to members of Inputs, names calculate() as the computation and adds the two
 * drawing buttons, while slab_layout() gives the sizes of the form. The window's constructor
 * passes both to TextSwitchFrame and adds no behaviour of its own. The drawing functions receive
 * the Payload of a design and open a dialog on its slab or shear part.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_window_gui.h"

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_views_gui.h"
#include "base/modal_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::SlabOneWay {

namespace {

constexpr CatalogEntry kEntry{"Slab/01-OneWaySlab", "Slab-OneWay"};
// The length of the longer row list, two_span_names(): 5 + 7 + 3 × 9 + 5 + 5 = 49. The one-span
// list needs only 28.
constexpr int kTwoSpanRows = 49;
constexpr int kInputGridRows = 18;  // fourteen inputs and four buttons

// Both drawings show the last successful design, in the language of the window at the press.
void show_slab_view(const Payload& design, const ViewContext& view) {
  // The dialog is a local object, so it is destroyed as soon as run_modal() returns.
  SlabDialog dialog(view.owner, design.slab, view.language);
  run_modal(dialog);
}

void show_shear_diagram(const Payload& design, const ViewContext& view) {
  ShearDialog dialog(view.owner, design.shear, view.language);
  run_modal(dialog);
}

Calculator<Inputs, Payload> calculator() {
  Calculator<Inputs, Payload> c(kEntry, texts(), &calculate);
  // The names given to items_from() are keys of lists in texts(). The prefilled values are in the
  // units of their labels: 2400 kg/m³, 20 mm and 200000 MPa.
  c.inputs = {field("h", &Inputs::h),
              field("fy", &Inputs::fy),
              field("ln", &Inputs::ln),
              option("support_type", &Inputs::support).items_from("support_types"),
              field("fc", &Inputs::fc),
              field("rho_c", &Inputs::rho_c).prefilled("2400"),
              field("wsus_d", &Inputs::wsus_d),
              field("wl", &Inputs::wl),
              option("span_type", &Inputs::span).items_from("span_types"),
              field("d", &Inputs::d),
              field("db", &Inputs::db),
              field("ds", &Inputs::ds),
              field("cc", &Inputs::cc).prefilled("20"),
              field("es", &Inputs::es).prefilled("200000")};
  c.views = {view("view_button", &show_slab_view), view("shear_button", &show_shear_diagram)};
  // As and ρw of a moment the section cannot develop read "inf", with "Mu > Mn_max, Increase h".
  c.non_finite = NonFiniteCells::infinity_shown;
  return c;
}

TextSwitchLayout slab_layout() {
  TextSwitchLayout l;
  l.guide_picture = QStringLiteral("OneWaySlab.png");
  l.table = {kTwoSpanRows, {150, 200, 250, 100, 60}, 800};
  l.input_rows = kInputGridRows;
  return l;
}

}  // namespace

OneWaySlabDesignGUI::OneWaySlabDesignGUI(QWidget* parent)
    : TextSwitchFrame(make_road(calculator()), slab_layout(), parent) {}

// Uses the same kEntry that calculator() is given, so the registration and the calculator refer to
// one catalogue entry.
CORVALEN_REGISTER_WINDOW(kEntry, OneWaySlabDesignGUI)

}  // namespace corvalen::SlabOneWay
