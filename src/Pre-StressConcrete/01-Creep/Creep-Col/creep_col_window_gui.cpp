#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col_window_gui.h"

#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "Pre-StressConcrete/01-Creep/Creep-Col/kc_chart.h"
#include "Pre-StressConcrete/member_size_inputs.h"
#include "base/dialogs_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/figure_window_gui.h"
#include "frame/frame_texts.h"

namespace corvalen::CreepCol {

namespace {

constexpr CatalogEntry kEntry{"Pre-StressConcrete/01-Creep", "Creep-Col"};
constexpr int kInputGridRows = 15;

// The chart of the last calculation: its V/A curve among the chart's ratios, with its Kc marked
// at the time under load it was read at.
void open_kc_chart(const Values& kept, const ViewContext& view) {
  Outcome<KcChart> chart = kc_chart(kept.V_A, kept.t_duration);
  if (!chart.ok()) {
    dialogs().message(view.owner, MessageKind::critical, view.text(frame_key::error_title),
                      fill_placeholder(view.text(QStringLiteral("error_calculation")), chart.message()));
    return;
  }
  FigureWindow::open(std::move(chart->figure));
}

Calculator<Inputs, Values> calculator() {
  Calculator<Inputs, Values> c(kEntry, texts(), &calculate);
  c.inputs = {field("f_prime_c", &Inputs::f_prime_c), field("fc_stress", &Inputs::fc_stress),
              field("t_load_age", &Inputs::t_load_age).prefilled("10"),
              field("t_load_duration", &Inputs::t_load_duration).prefilled("100")};
  for (Input<Inputs>& input : prestressed::member_size_inputs<Inputs>()) c.inputs.push_back(std::move(input));
  c.views = {view("kc_chart_button", &open_kc_chart)};
  c.failure_display = FailureDisplay::empty_table;
  c.language_switch = LanguageSwitch::recalculate_valid;
  c.export_file_name = QStringLiteral("Creep_Calculation.xlsx");
  return c;
}

TextSwitchLayout creep_layout() {
  TextSwitchLayout l;
  l.table = {row_count, {250, 300, 350, 150, 60}, 1150};
  l.input_rows = kInputGridRows;
  return l;
}

}  // namespace

CreepCalculatorGUI::CreepCalculatorGUI(QWidget* parent)
    : TextSwitchFrame(make_road(calculator()), creep_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, CreepCalculatorGUI)

}  // namespace corvalen::CreepCol
