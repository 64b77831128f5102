/*
 * Describes the strand relaxation window: its four inputs, results table, workbook export and
 * three chart buttons. A calculation leaves one Relaxation result, and the table, the sheet and
 * the charts all draw on it without recomputing. The calculator and the layout are tied together
 * only by key strings, and CreepRelaxationApp passes both to the card frame.
 */
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator_window_gui.h"

#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_chart.h"
#include "catalog/window_registry_gui.h"
#include "frame/chart_window_gui.h"

namespace corvalen::StrandRelaxationCalculator {

namespace {

// The catalog path has spaces where the source folder has hyphens, so it cannot be copied from an
// include line.
constexpr CatalogEntry kEntry{"Pre-StressConcrete/04-Relaxation of Prestressing Steel", "StrandRelaxationCalculator"};

// Every text of these windows is English in both languages.
template <PlotMode Mode>
void open_charts(const Relaxation& relaxation, const ViewContext& view) {
  // The one title serves as both the Persian and the English one.
  const QString title = chart_window_title(Mode);
  ChartWindow::open(view.owner, view.language, title, title, QRect(100, 100, 1200, 950), chart(relaxation, Mode));
}

// The field defaults repeat those of Inputs as text; a change to one needs the other.
Calculator<FrameInputs, Relaxation> calculator() {
  Calculator<FrameInputs, Relaxation> c(kEntry, texts(), read_then_calculate(&read_inputs, &calculate));
  const CardLabels whole = CardLabels::whole_key;
  c.inputs = {card_field("fpy", "1860", whole), card_field("E", "200000", whole), card_field("ratio", "0.75", whole),
              card_field("duration", "40", whole)};
  c.table = &table;
  // The sheet takes the current language, not the first one passed, which stays unnamed.
  c.sheets = [](const Calculated<Relaxation>& kept, Language, Language current) {
    return std::vector<WorkbookSheet>{export_sheet(kept.payload, current)};
  };
  c.export_file_name = export_file_name();
  // A view handler receives only the result and the context, so the plot mode is fixed as a
  // template argument, giving each button a function of its own.
  c.views = {view<Relaxation>("plot_lr_button", &open_charts<PlotMode::LR>),
             view<Relaxation>("plot_sr_button", &open_charts<PlotMode::SR>),
             view<Relaxation>("plot_comparison_button", &open_charts<PlotMode::Comparison>)};
  apply_card_rules(c);
  return c;
}

CardLayout window_layout() {
  CardLayout l;
  l.geometry = QRect(50, 50, 1500, 850);
  // One card holds all four fields, listed by their card_field keys.
  l.cards = {{"group_general", {"fpy", "E", "ratio", "duration"}}};
  l.column = CardColumn::panel;
  l.card_stretch = 1;
  l.results_stretch = 3;
  l.selected_tab_color = QStringLiteral("#3B82F6");
  // The button keys are the ones used in the views and the texts.
  l.buttons = {{"calculate_button", {"#3B82F6", "#2563EB"}}, {"plot_lr_button", {"#10B981", "#059669"}},
               {"plot_sr_button", {"#F59E0B", "#D97706"}},   {"plot_comparison_button", {"#6366F1", "#4F46E5"}},
               {"export_button", {"#4B5563", "#374151"}}};
  l.results.header_color = QStringLiteral("#3B82F6");
  return l;
}

}  // namespace

CreepRelaxationApp::CreepRelaxationApp(QWidget* parent) : CardFrame(make_road(calculator()), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, CreepRelaxationApp)

}  // namespace corvalen::StrandRelaxationCalculator
