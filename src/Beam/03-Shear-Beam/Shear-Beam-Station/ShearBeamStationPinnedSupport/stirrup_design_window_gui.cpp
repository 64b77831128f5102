/*
 * Connects the stirrup calculation to its window: inputs, the calculate function, texts and two
 * figure views go into a Calculator, which the frame's constructor receives with the window
 * layout. Both figures are drawn from the PlotValues of a calculation.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_window_gui.h"

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"
#include "Beam/03-Shear-Beam/shear_layout_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/figure_window_gui.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

// Used both by the calculator and by the window registration, so the two refer to the same catalog
// entry.
constexpr CatalogEntry kEntry{"Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStationPinnedSupport"};

void open_shear_diagram(const PlotValues& values, const ViewContext&) {
  FigureWindow::open(shear_diagram_figure(values));
}

void open_stirrup_regions(const PlotValues& values, const ViewContext&) {
  FigureWindow::open(stirrup_regions_figure(values));
}

Calculator<Inputs, PlotValues> calculator() {
  Calculator<Inputs, PlotValues> c(kEntry, texts(), &calculate);
  // Each name is tied to a member of Inputs by pointer; a mismatched pair would compile, since the
  // pointers are not checked against the names.
  c.inputs = {field("Wd", &Inputs::Wd), field("WL", &Inputs::WL), field("Ln", &Inputs::Ln),
              field("d", &Inputs::d),   field("bw", &Inputs::bw), field("fc", &Inputs::fc),
              field("n", &Inputs::n),   field("ds", &Inputs::ds), field("fyt", &Inputs::fyt)};
  c.views = {view("plot_button", &open_shear_diagram),
             // The regions exist only for a design that Vs > Vs_max did not stop.
             view("reinforcement_button", &open_stirrup_regions).available_when([](const PlotValues& v) {
               return v.regions.has_value();
             })};
  c.failure_display = FailureDisplay::empty_table;
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout() {
  // Starts from the layout shared by shear windows, then replaces only its look; row_count sizes
  // the table for the full design.
  StandardLayout l = shear_window_layout(QStringLiteral("BeamShearDiagram.png"), row_count);
  l.look = wide_scrolling_layout();
  return l;
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, ShearCalcGUI)

}  // namespace corvalen::ShearBeamStationPinnedSupport
