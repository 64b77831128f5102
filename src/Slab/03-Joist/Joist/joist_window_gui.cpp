/*
 * Describes the joist calculator as data and hands it to the rebuilding frame. calculator() lists
 * the fields, the reading functions and the two views, while joist_layout() says how the window
 * arranges them. Typed text goes through read_window into Inputs and on to calculate, and the plot
 * part of the resulting payload feeds both dialogs. Field names must agree between the list and
 * the layout.
 */
#include "Slab/03-Joist/Joist/joist_window_gui.h"

#include "Slab/03-Joist/Joist/joist.h"
#include "Slab/03-Joist/Joist/joist_dialogs_gui.h"
#include "base/modal_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::Joist {

namespace {

constexpr CatalogEntry kEntry{"Slab/03-Joist", "Joist"};

void show_slab_view(const Payload& design, const ViewContext& view) {
  // The dialog is a local object, so it exists only until this function returns; run_modal has to
  // run it to its end before that.
  SlabView dialog(design.plot, view.owner);
  run_modal(dialog);
}

void show_shear_diagram(const Payload& design, const ViewContext& view) {
  ShearDiagramView dialog(design.plot, view.owner);
  run_modal(dialog);
}

// The bar rows first, then the fifteen numeric fields, each failure naming what it read.
Outcome<Inputs> read_window(const FrameInputs& raw, Language language) {
  Outcome<std::vector<BarRow>> bars = read_bar_rows(raw, language);
  if (!bars.ok()) return bars.failure();
  return read_inputs(raw, std::move(bars.value()));
}

// A bar row that cannot be read changes nothing: no row, no kept result is touched.
std::optional<QString> refuse_bar_rows(const FrameInputs& raw, Language language) {
  // Reads with the same read_bar_rows as read_window, so both judge a row by the same rule. The
  // rows themselves are dropped here; nullopt means there is nothing to refuse.
  const Outcome<std::vector<BarRow>> bars = read_bar_rows(raw, language);
  return bars.ok() ? std::nullopt : std::optional<QString>(bars.message());
}

Calculator<Inputs, Payload> calculator() {
  Calculator<Inputs, Payload> c(kEntry, texts(), &calculate);
  // The four rebar fields are bound to no Inputs member: read_window collects them as BarRow
  // values through read_bar_rows. Both entries of a row share one label key.
  c.inputs = {field("fy", &Inputs::fy),
              field("h", &Inputs::h),
              field("h_bl", &Inputs::h_bl),
              field("h_slab", &Inputs::h_slab),
              field("b", &Inputs::b).prefilled("500"),
              field("b_w", &Inputs::b_w).prefilled("100"),
              field("weight_bl", &Inputs::weight_bl).prefilled("8"),
              field("rho_c", &Inputs::rho_c),
              field("wsw", &Inputs::wsw),
              field("ll", &Inputs::ll),
              field("ln", &Inputs::ln),
              field("fc", &Inputs::fc),
              field("d", &Inputs::d),
              unread_field<Inputs>("rebar1_count").labelled_by("rebar1_label"),
              unread_field<Inputs>("rebar1_dia").labelled_by("rebar1_label"),
              unread_field<Inputs>("rebar2_count").labelled_by("rebar2_label"),
              unread_field<Inputs>("rebar2_dia").labelled_by("rebar2_label"),
              field("b1", &Inputs::b1),
              field("ds_thermal", &Inputs::ds_thermal),
              option("thermal_type", &Inputs::thermal).items_from("thermal_types")};
  c.read = &read_window;
  c.typed_check = &refuse_bar_rows;
  c.views = {view("view_button", &show_slab_view), view("shear_button", &show_shear_diagram)};
  return c;
}

RebuildingLayout joist_layout() {
  RebuildingLayout l;
  l.application_direction = true;
  l.decimal_entries = true;
  // These names repeat the keys of the unread fields in calculator(), so a renamed key has to
  // change in both places.
  l.field_pairs = {{QStringLiteral("bottom_rebar_title"),
                    QStringLiteral("rebar_columns"),
                    {{QStringLiteral("rebar1_label"), QStringLiteral("rebar1_count"), QStringLiteral("rebar1_dia")},
                     {QStringLiteral("rebar2_label"), QStringLiteral("rebar2_count"), QStringLiteral("rebar2_dia")}}}};
  l.column_widths = {150, 230, 230, 100, 60};
  return l;
}

}  // namespace

JoistDesignGUI::JoistDesignGUI(QWidget* parent) : RebuildingFrame(make_road(calculator()), joist_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, JoistDesignGUI)

}  // namespace corvalen::Joist
