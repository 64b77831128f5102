/*
 * Wires the interaction diagram calculation to its window. calculator() lists the inputs, the plot
 * and details views and the column rules, while window_layout() supplies the gate over the raw
 * fields. The public constructor passes both to the protected one, which a derived window can call
 * with its own road and layout.
 */
#include "Column/02-P-M/01-OneDirection/P-M/pm_window_gui.h"

#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/interaction/interaction_inputs.h"
#include "Column/02-P-M/interaction/interaction_views_gui.h"
#include "Column/column_window_rules.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::PM {

namespace {

constexpr CatalogEntry kEntry{"Column/02-P-M/01-OneDirection", "P-M"};

void open_plot(const Payload&, const ViewContext& view) {
  // The load point is read from the fields in view.inputs, not from the payload, which is why the
  // payload parameter has no name.
  interaction::open_plot(view, interaction::user_from_fields(view.inputs), interaction::WindowKind::interaction_diagram);
}

void open_details(const Payload& p, const ViewContext& view) {
  interaction::open_details(p.points, view, interaction::WindowKind::interaction_diagram);
}

Calculator<Inputs, Payload> calculator() {
  Calculator<Inputs, Payload> c(kEntry, texts(), &calculate);
  c.inputs = joined(interaction::section_inputs<Inputs>(),
                    {field("mu", &Inputs::mu).optional(), option("column_type", &Inputs::column_type),
                     interaction::layers_input(&Inputs::layers)});
  c.views = {view("plot_button", &open_plot), view("details_button", &open_details)};
  column_window::apply_window_rules(c);
  return c;
}

interaction::InteractionLayout window_layout() {
  interaction::InteractionLayout l;
  // gate wants layer cells, so they are first picked out of the same raw fields.
  l.gate = [](const FrameInputs& raw) { return gate(raw, interaction::layer_cells(raw)); };
  return l;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(make_road(calculator()), window_layout(), parent) {}

MainWindow::MainWindow(CalculationRoad road, interaction::InteractionLayout layout, QWidget* parent)
    : InteractionFrame(std::move(road), std::move(layout), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, MainWindow)

}  // namespace corvalen::PM
