/*
 * Sets up the slender-column window from two values: a calculator, which lists the inputs, the
 * calculation and the view buttons, and a layout, which holds the window kind and the rule for
 * enabling buttons. Both go to the base window's constructor, and the registration at the end ties
 * the window to its catalog entry. The slender_check box steers both: it decides which fields show
 * and is passed to the gate. The view functions draw on the payload of a calculation, and the plot
 * also reads the current fields.
 */
#include "Column/02-P-M/03-Slender/Slender/slender_window_gui.h"

#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "Column/02-P-M/03-Slender/Slender/slender_details_dialog_gui.h"
#include "Column/02-P-M/interaction/interaction_inputs.h"
#include "Column/02-P-M/interaction/interaction_views_gui.h"
#include "Column/column_window_rules.h"
#include "base/modal_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::Slender {

namespace {

constexpr CatalogEntry kEntry{"Column/02-P-M/03-Slender", "Slender"};
constexpr interaction::WindowKind kKind = interaction::WindowKind::slender_column;
constexpr int kTicked = 1, kUnticked = 0;

// The load point's moment is that of the last calculation (Mc in slender mode); e and Pu are
// read as typed at the press.
void open_plot(const Payload& p, const ViewContext& view) {
  // Has to come before the assignment below, which replaces whatever moment was read from the
  // fields.
  interaction::PlotUser user = interaction::user_from_fields(view.inputs);
  user.mu = p.user_mu;
  interaction::open_plot(view, user, kKind);
}

void open_details(const Payload& p, const ViewContext& view) { interaction::open_details(p.points, view, kKind); }

void open_slender_details(const Payload& p, const ViewContext& view) {
  // A local object, gone when this function returns, so it must be shown by a call that blocks
  // until it closes.
  SlenderDetailsDialog dialog(p.slender_details, view.language, view.owner);
  run_modal(dialog);
}

Calculator<Inputs, Payload> calculator() {
  Calculator<Inputs, Payload> c(kEntry, texts(), &calculate);
  const QString slender_mode = QStringLiteral("slender_check");
  // The frame gives each input a row in this order, except the layers, whose table goes below the
  // fields. Unticked shows mu, ticked shows m1 to curvature, and column_type shows in both modes.
  c.inputs = joined(
      interaction::section_inputs<Inputs>(),
      {interaction::check_input("slender_check", &Inputs::slender_check),
       field("mu", &Inputs::mu).optional().shown_when(slender_mode, kUnticked),
       field("m1", &Inputs::m1).shown_when(slender_mode, kTicked),
       field("m2", &Inputs::m2).shown_when(slender_mode, kTicked),
       field("k", &Inputs::k).shown_when(slender_mode, kTicked),
       field("lu", &Inputs::lu).shown_when(slender_mode, kTicked),
       field("beta_dns", &Inputs::beta_dns).optional().prefilled("0.6").shown_when(slender_mode, kTicked),
       option("curvature", &Inputs::curvature).shown_when(slender_mode, kTicked),
       option("column_type", &Inputs::column_type), interaction::layers_input(&Inputs::layers)});
  // Each key is also the button's object name and the key of its text; the last one must match the
  // name in calculate_only_views.
  c.views = {view("plot_button", &open_plot), view("details_button", &open_details),
             view("slender_details_button", &open_slender_details).available_when(&offers_slender_details)};
  column_window::apply_window_rules(c);
  return c;
}

interaction::InteractionLayout window_layout() {
  interaction::InteractionLayout l;
  l.kind = kKind;
  // The frame calls this on the raw texts at every button update, so it works on input that may be
  // half typed.
  l.gate = [](const FrameInputs& raw) {
    return gate(raw, interaction::is_ticked(raw, QStringLiteral("slender_check")), interaction::layer_cells(raw));
  };
  // Set by Calculate alone: it keeps its state while inputs change.
  l.calculate_only_views = QStringList{QStringLiteral("slender_details_button")};
  return l;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : PM::MainWindow(make_road(calculator()), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, MainWindow)

}  // namespace corvalen::Slender
