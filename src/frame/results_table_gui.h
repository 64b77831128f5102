#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <Qt>
#include <vector>

// Filling a results table: the one place every frame puts result texts into its table, and makes
// the table read whole.
namespace corvalen {

// The direction a cell's text is laid out in (a Qt::LayoutDirection), kept on every cell.
inline constexpr int kTextDirectionRole = Qt::UserRole + 40;

// A results table with a preferred width: the width its layout gives it while the window has
// room (and at most), shrinking (down to its minimum) when the screen is smaller.
class ResultsTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit ResultsTable(QWidget* parent = nullptr);
  // The table's width where there is room for it; 0 lets the layout decide.
  void set_preferred_width(int width);
  int preferred_width() const { return preferred_width_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int preferred_width_ = 0;
};

// A results table's preferred width (a table of another kind: its width).
int preferred_width(const QTableWidget* table);

// Makes a results table read whole: every cell wraps (at a word, or inside a word longer than its
// column) and every row grows to its tallest cell; formula and calculation columns read left to
// right. Every frame's table goes through it once, when the frame registers it.
void make_readable(QTableWidget* table);
// The widths a readable table's columns take while it has room; narrower together when it has
// not (never below their longest words while the table can give them), so no column is out of
// view. A table whose frame sizes or stretches its columns itself is given none.
void set_preferred_column_widths(QTableWidget* table, std::vector<int> widths);
std::vector<int> preferred_column_widths(const QTableWidget* table);
// A table of many narrow columns (stations, points) whose numbers must not fold: where it is too
// narrow even for its columns' longest words, they keep those widths and the table scrolls sideways.
void keep_words_whole(QTableWidget* table);

// The columns whose texts are mathematics (a formula, a calculation), read left to right in every
// window; a results table of rows has them at 1 and 2.
void set_formula_columns(QTableWidget* table, std::vector<int> columns);

// The direction a cell's text is laid out in: left to right in a formula column, and for any text
// that does not begin with a right-to-left letter (a number, a unit, a symbol, an English text);
// right to left for a Persian text, whose own numbers and symbols keep their order inside it.
Qt::LayoutDirection cell_direction(const QString& text, bool formula_column);

// One row per entry, one plain, non-editable text item per cell (missing cells stay empty).
void show_rows(QTableWidget* table, const std::vector<QStringList>& rows);

// The error row: `parameter` in the first cell, the description in the Value cell (the fourth),
// every other cell empty.
void show_error_row(QTableWidget* table, const QString& parameter, const QString& description);

// Rewrites the Parameter cells of the shown rows; an empty text leaves its cell as it is.
void set_parameter_cells(QTableWidget* table, const QStringList& parameters);

}  // namespace corvalen
