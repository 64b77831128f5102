/*
 * Describes the creep window as data and leaves its behaviour to the shared text-switch form. One
 * function ties the input fields to members of Inputs and to calculate, another gives the table's
 * shape, and the constructor passes both to the base class. The registration links the window to
 * the same catalog entry that the calculator carries.
 */
#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col_window_gui.h"

#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "Pre-StressConcrete/member_size_inputs.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/frame_texts.h"

namespace corvalen::CreepCol {

namespace {

constexpr CatalogEntry kEntry{"Pre-StressConcrete/01-Creep", "Creep-Col"};
constexpr int kInputGridRows = 15;

Calculator<Inputs, Values> calculator() {
  Calculator<Inputs, Values> c(kEntry, texts(), &calculate);
  c.inputs = {field("f_prime_c", &Inputs::f_prime_c), field("fc_stress", &Inputs::fc_stress),
              field("t_load_age", &Inputs::t_load_age).prefilled("10"),
              field("t_load_duration", &Inputs::t_load_duration).prefilled("100")};
  // The loop's temporary vector lives until the loop ends, so its fields can be moved out. They
  // follow the four fields above.
  for (Input<Inputs>& input : prestressed::member_size_inputs<Inputs>()) c.inputs.push_back(std::move(input));
  c.failure_display = FailureDisplay::empty_table;
  c.language_switch = LanguageSwitch::recalculate_valid;
  c.export_file_name = QStringLiteral("Creep_Calculation.xlsx");
  return c;
}

TextSwitchLayout creep_layout() {
  TextSwitchLayout l;
  // row_count comes from the Row enum, so the table grows with it; the five widths pair with the
  // five table_headers.
  l.table = {row_count, {250, 300, 350, 150, 60}, 1150};
  l.input_rows = kInputGridRows;
  return l;
}

}  // namespace

CreepCalculatorGUI::CreepCalculatorGUI(QWidget* parent)
    : TextSwitchFrame(make_road(calculator()), creep_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, CreepCalculatorGUI)

}  // namespace corvalen::CreepCol
