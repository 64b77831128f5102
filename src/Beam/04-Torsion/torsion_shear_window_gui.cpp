/*
 * Describes the window that the shear-and-torsion calculators have in common. calculator ties each
 * input key to a member of Inputs, decides which options are visible and connects the plot
 * buttons, while window_layout sets the picture, the table columns and the look. The plot handlers
 * draw from the TorsionPlotData record of a calculation and do not compute the design again.
 */
#include "Beam/04-Torsion/torsion_shear_window_gui.h"

#include "Beam/04-Torsion/torsion_plots.h"
#include "frame/figure_window_gui.h"

namespace corvalen::torsion_shear {

namespace {

// The view context is not needed for a stand-alone figure, but the parameter stays so that the
// handler has the form its siblings share.
void open_shear_diagram(const TorsionPlotData& data, const ViewContext&) {
  FigureWindow::open(torsion_plots::shear_diagram(data));
}
void open_torsion_diagram(const TorsionPlotData& data, const ViewContext&) {
  FigureWindow::open(torsion_plots::torsion_diagram(data));
}
void open_reinforcement_areas(const TorsionPlotData& data, const ViewContext&) {
  FigureWindow::open(torsion_plots::reinforcement_areas(data));
}

}  // namespace

Calculator<Inputs, TorsionPlotData> calculator(CatalogEntry entry, TextsTable texts,
                                               Calculation<Inputs, TorsionPlotData> calculate) {
  // One constant for the option and for both visibility conditions, so that the three cannot drift
  // apart.
  const char* shear_type = "shear_type";
  // Scoped enums do not convert to int by themselves, hence the casts.
  constexpr int simply_supported = static_cast<int>(ShearType::simply_supported);
  constexpr int frame = static_cast<int>(ShearType::frame);
  // texts and calculate are moved from here and must not be used further down.
  Calculator<Inputs, TorsionPlotData> c(entry, std::move(texts), std::move(calculate));
  // Blank optional loads count as 0.
  c.inputs = {field("Ln", &Inputs::Ln),
              field("L", &Inputs::L),
              field("hf", &Inputs::hf),
              field("gamma_c", &Inputs::gamma_c).prefilled("25"),
              field("qu_L", &Inputs::qu_L).optional(),
              field("Wd_Wall", &Inputs::Wd_Wall).optional(),
              field("b", &Inputs::b),
              field("h", &Inputs::h),
              field("d", &Inputs::d),
              field("Cover", &Inputs::Cover),
              field("ds", &Inputs::ds),
              field("fc", &Inputs::fc),
              field("fyt", &Inputs::fyt),
              field("fy", &Inputs::fy),
              field("db", &Inputs::db),
              option(shear_type, &Inputs::shear_type),
              option("span_type", &Inputs::span_type).shown_when(shear_type, frame),
              option("simple_shear_type", &Inputs::middle_shear).shown_when(shear_type, simply_supported)};
  c.views = {view("plot_button", &open_shear_diagram), view("plot_torsion_button", &open_torsion_diagram),
             view("reinforcement_button", &open_reinforcement_areas)};
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout(int table_rows) {
  StandardLayout l;
  l.guide_picture = QStringLiteral("BeamDesign.png");
  // Seven widths in the order of the table_headers texts; a column added to one needs its
  // counterpart in the other.
  l.table = TableSpec{table_rows, {150, 200, 250, 100, 100, 100, 200}, 800};
  l.min_input_rows = 21;
  l.look = wide_scrolling_layout();
  return l;
}

}  // namespace corvalen::torsion_shear
