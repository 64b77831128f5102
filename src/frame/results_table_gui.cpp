#include "frame/results_table_gui.h"

#include <QTableWidget>

namespace corvalen {

namespace {
QTableWidgetItem* text_item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}
}  // namespace

void show_rows(QTableWidget* table, const std::vector<QStringList>& rows) {
  const int columns = table->columnCount();
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < columns; ++c) table->setItem(r, c, text_item(rows[r].value(c)));
}

void show_error_row(QTableWidget* table, const QString& parameter, const QString& description) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << QString();
  if (!cells.isEmpty()) cells[0] = parameter;
  if (cells.size() > 3) cells[3] = description;
  show_rows(table, {cells});
}

void set_parameter_cells(QTableWidget* table, const QStringList& parameters) {
  for (int r = 0; r < parameters.size() && r < table->rowCount(); ++r)
    if (!parameters[r].isEmpty()) table->setItem(r, 0, text_item(parameters[r]));
}

}  // namespace corvalen
