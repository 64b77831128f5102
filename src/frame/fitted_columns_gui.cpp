#include "frame/fitted_columns_gui.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

namespace corvalen {

namespace {

// Room a header section's style gives its text: padding and frame on both sides.
constexpr int kHeaderPadding = 22;
constexpr int kHeaderLinePadding = 20;

// A column's cells at their widest: the rows at both ends stand for all of a long table (the
// widest numbers of a table in order lie at one end or the other).
int cell_width(const QTableWidget& table, int column) {
  constexpr int kEnds = 250;
  const int rows = table.rowCount();
  int widest = 0;
  for (int r = 0; r < rows; ++r) {
    if (r == kEnds && rows > 2 * kEnds) r = rows - kEnds;
    widest = std::max(widest, table.sizeHintForIndex(table.model()->index(r, column)).width());
  }
  return widest;
}

int total(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

std::vector<int> capped(const std::vector<int>& cells, const std::vector<int>& headers, int cap) {
  std::vector<int> widths(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(cells[i], std::min(headers[i], cap));
  return widths;
}

}  // namespace

std::vector<int> fitted_widths(const std::vector<int>& cells, const std::vector<int>& headers, int available,
                               int min_width) {
  const int widest = headers.empty() ? 0 : *std::max_element(headers.begin(), headers.end());
  if (total(capped(cells, headers, widest)) <= available) return capped(cells, headers, widest);
  // The largest cap on the headers' widths at which everything fits.
  int low = min_width, high = widest;
  if (total(capped(cells, headers, low)) > available) return capped(cells, headers, low);
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (total(capped(cells, headers, mid)) <= available) low = mid;
    else high = mid - 1;
  }
  return capped(cells, headers, low);
}

void fit_columns_to_width(QTableWidget& table) {
  QHeaderView* header = table.horizontalHeader();
  const int columns = table.columnCount();
  QFont bold = header->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  std::vector<int> cells(columns), headers(columns);
  QStringList texts;
  for (int c = 0; c < columns; ++c) {
    const QTableWidgetItem* item = table.horizontalHeaderItem(c);
    texts << (item ? item->text() : QString());
    cells[c] = cell_width(table, c);
    headers[c] = metrics.horizontalAdvance(texts.back()) + kHeaderPadding;
  }
  const std::vector<int> widths = fitted_widths(cells, headers, table.viewport()->width());
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setDefaultAlignment(Qt::AlignCenter | static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap));
  int height = 0;
  bool wrapped = false;
  for (int c = 0; c < columns; ++c) {
    header->resizeSection(c, widths[c]);
    wrapped = wrapped || widths[c] < headers[c];
    const QRect text = metrics.boundingRect(QRect(0, 0, std::max(widths[c] - kHeaderPadding, 1), 100000),
                                            Qt::AlignCenter | Qt::TextWordWrap, texts[c]);
    height = std::max(height, text.height() + kHeaderLinePadding);
  }
  if (wrapped) {
    header->setFixedHeight(height);
  } else {
    header->setMinimumHeight(0);
    header->setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

}  // namespace corvalen
