#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage_window_gui.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"
#include "Pre-StressConcrete/member_size_inputs.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/screen_fit_gui.h"

namespace corvalen::Shirnkage {

namespace {

constexpr CatalogEntry kEntry{"Pre-StressConcrete/02-Shirnkage", "Shirnkage"};
constexpr int kInputGridRows = 7;  // five fields, Calculate and Export
constexpr int kHeaderPadding = 20;  // px above and below a header's text, as the style pads it

Calculator<Inputs, Values> calculator() {
  Calculator<Inputs, Values> c(kEntry, texts(), &calculate);
  c.inputs = {field("t_days", &Inputs::t_days).prefilled("365")};
  for (Input<Inputs>& input : prestressed::member_size_inputs<Inputs>()) c.inputs.push_back(std::move(input));
  // The box alone reports a failure, in the computation's own words; what is shown stays.
  c.failure_display = FailureDisplay::keep_previous;
  c.failure_box = FailureBox::own_words;
  c.language_switch = LanguageSwitch::recalculate_valid;
  c.export_file_name = QStringLiteral("Shrinkage_Calc.xlsx");
  return c;
}

TextSwitchLayout shrinkage_layout() {
  TextSwitchLayout l;
  l.table = {0, {200, 250, 300, 100, 60}, 910};
  l.input_rows = kInputGridRows;
  return l;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : TextSwitchFrame(make_road(calculator()), shrinkage_layout(), parent) {
  set_fitted_geometry(this, QRect(10, 50, 1300, 700));
  QTableWidget* table = results_table();
  table->verticalHeader()->hide();
  // "Formula / Description" folds at its blanks where the screen squeezes its column.
  QHeaderView* header = table->horizontalHeader();
  header->setDefaultAlignment(Qt::Alignment(QFlag(static_cast<int>(Qt::AlignCenter) | static_cast<int>(Qt::TextWordWrap))));
  QFont bold = header->font();
  bold.setBold(true);
  header->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing() + kHeaderPadding);
  table->setAlternatingRowColors(true);
  table->setStyleSheet(QStringLiteral("QTableWidget { background-color: #F8FAFC; alternate-background-color: #D1FAE5; }"));
  update_calculate_button();  // Export open from the start
}

CORVALEN_REGISTER_WINDOW(kEntry, MainWindow)

}  // namespace corvalen::Shirnkage
