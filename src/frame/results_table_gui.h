#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;

// Filling a results table: the one place every frame puts result texts into its table.
namespace corvalen {

// One row per entry, one plain, non-editable text item per cell (missing cells stay empty).
void show_rows(QTableWidget* table, const std::vector<QStringList>& rows);

// The error row: `parameter` in the first cell, the description in the Value cell (the fourth),
// every other cell empty.
void show_error_row(QTableWidget* table, const QString& parameter, const QString& description);

// Rewrites the Parameter cells of the shown rows; an empty text leaves its cell as it is.
void set_parameter_cells(QTableWidget* table, const QStringList& parameters);

}  // namespace corvalen
