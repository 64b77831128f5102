#include "Wall/02-Shear-Wall/ShearWall/shear_wall_window_gui.h"

#include <QColor>
#include <QTableWidget>

#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::ShearWall {

namespace {

constexpr CatalogEntry kEntry{"Wall/02-Shear Wall", "ShearWall"};
constexpr int kInputGridRows = 15;  // ten inputs, two buttons and room to spare

Calculator<Inputs, Highlights> calculator() {
  Calculator<Inputs, Highlights> c(kEntry, texts(), &calculate);
  c.inputs = {field("lw", &Inputs::lw),       field("hw", &Inputs::hw), field("h", &Inputs::h),
              field("fc", &Inputs::fc),       field("fy", &Inputs::fy),
              field("es", &Inputs::es).prefilled("200000"),
              field("vu", &Inputs::vu),       field("ds", &Inputs::ds), field("db", &Inputs::db),
              field("db_border", &Inputs::db_border)};
  // A boundary moment the section cannot develop reads "inf" in As and n, and a wall without
  // shear steel has an unbounded Sv_calc.
  c.non_finite = NonFiniteCells::infinity_shown;
  return c;
}

TextSwitchLayout wall_layout() {
  TextSwitchLayout l;
  l.guide_picture = QStringLiteral("ShearWall.png");
  l.table = {static_cast<int>(Row::count), {200, 250, 300, 150, 60}, 1000};
  l.input_rows = kInputGridRows;
  return l;
}

}  // namespace

ShearWallDesignGUI::ShearWallDesignGUI(QWidget* parent)
    : TextSwitchFrame(make_road(calculator()), wall_layout(), parent) {}

// The checks that failed stand out: the whole row red with white text.
void ShearWallDesignGUI::results_shown() {
  const Highlights* marked = road().payload<Highlights>();
  if (!marked) return;
  QTableWidget* table = results_table();
  for (int row : marked->rows) {
    if (row < 0 || row >= table->rowCount()) continue;
    for (int c = 0; c < table->columnCount(); ++c) {
      QTableWidgetItem* item = table->item(row, c);
      if (!item) continue;
      item->setBackground(QColor(Qt::red));
      item->setForeground(QColor(Qt::white));
    }
  }
}

CORVALEN_REGISTER_WINDOW(kEntry, ShearWallDesignGUI)

}  // namespace corvalen::ShearWall
