#include "frame/results_table_gui.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <memory>
#include <optional>

namespace corvalen {

namespace {

constexpr int kNarrowestColumn = 40;
const char* const kFitterName = "readableTableFitter";

QTableWidgetItem* text_item(const QString& text, bool formula_column) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setData(kTextDirectionRole, static_cast<int>(cell_direction(text, formula_column)));
  return item;
}

// A text with a zero-width break point after each sign and bracket of its mathematics, so that a
// long formula folds after "*" or "(" rather than inside a number ("0." over "55"). Minus and plus
// signs stay joined: they may belong to a number ("-1.77e-03").
QString with_break_points(const QString& text) {
  static const QString signs = QStringLiteral("*/=(),^<>");
  QString out;
  out.reserve(text.size() + text.size() / 4);
  for (int i = 0; i < text.size(); ++i) {
    out += text.at(i);
    if (i + 1 < text.size() && !text.at(i + 1).isSpace() && signs.contains(text.at(i))) out += QChar(0x200B);
  }
  return out;
}

// Lays a cell's text out in lines no wider than `width`: at word boundaries, and inside a word
// that is longer than a whole line. Returns the height of the lines.
qreal lay_out(QTextLayout& layout, qreal width, Qt::LayoutDirection direction, Qt::Alignment alignment) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(direction);
  option.setAlignment(alignment);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max<qreal>(width, 1));
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// The room the style keeps between a cell's edges and its text (padding, focus margins): the size
// it asks for one letter less the letter.
struct CellMargins {
  int across = 0, down = 0;
};
CellMargins cell_margins(const QStyleOptionViewItem& option, const QWidget* widget) {
  QStyleOptionViewItem probe(option);
  probe.text = QStringLiteral("x");
  probe.features |= QStyleOptionViewItem::HasDisplay;
  probe.features &= ~QStyleOptionViewItem::WrapText;
  probe.rect = QRect();
  QStyle* style = widget ? widget->style() : QApplication::style();
  const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &probe, QSize(), widget);
  const QFontMetrics metrics(probe.font);
  return {std::max(0, size.width() - metrics.horizontalAdvance(probe.text)), std::max(0, size.height() - metrics.height())};
}

// Cells' texts laid out at their columns' widths, remembered: a table measures its rows and
// paints the same texts at the same widths again and again (each resize, each repaint).
class TextLayouts {
 public:
  struct Laid {
    std::shared_ptr<QTextLayout> layout;
    int height = 0;
  };

  const Laid& get(const QString& text, const QFont& font, int width, Qt::LayoutDirection direction, Qt::Alignment side) {
    if (font != font_) {
      laid_.clear();
      font_ = font;
    }
    const Key key{text, width, static_cast<int>(direction) * 256 + static_cast<int>(side & Qt::AlignHorizontal_Mask)};
    auto found = laid_.find(key);
    if (found != laid_.end()) return *found;
    if (laid_.size() > 4096) laid_.clear();
    Laid laid;
    // A text's own line breaks are breaks of the layout too (QTextLayout takes only U+2028).
    laid.layout = std::make_shared<QTextLayout>(with_break_points(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator)), font);
    laid.height = static_cast<int>(std::ceil(lay_out(*laid.layout, width, direction, side)));
    return *laid_.insert(key, laid);
  }

 private:
  struct Key {
    QString text;
    int width;
    int look;
    bool operator==(const Key& o) const { return width == o.width && look == o.look && text == o.text; }
  };
  friend uint qHash(const Key& k, uint seed) { return qHash(k.text, seed) ^ (static_cast<uint>(k.width) * 31u + static_cast<uint>(k.look)); }

  QFont font_;
  QHash<Key, Laid> laid_;
};

// Every cell keeps to the side the table reads from; its text runs in its own direction.
Qt::Alignment side_of(Qt::LayoutDirection table) {
  return Qt::AlignAbsolute | (table == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

Qt::LayoutDirection direction_of(const QModelIndex& index) {
  const QVariant stored = index.data(kTextDirectionRole);
  return stored.isValid() ? static_cast<Qt::LayoutDirection>(stored.toInt()) : Qt::LeftToRight;
}

// Paints a cell's text wrapped to its column in the text's own direction (the cell's background,
// selection and padding stay the style's), and measures the height it needs.
class ReadableCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const CellMargins m = margins_for(opt);
    const QRect text_rect =
        opt.rect.adjusted(m.across / 2, m.down / 2, -(m.across - m.across / 2), -(m.down - m.down / 2));
    const QString text = opt.text;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty()) return;
    const TextLayouts::Laid& laid =
        layouts.get(text, opt.font, std::max(1, text_rect.width()), direction_of(index), side_of(opt.direction));
    const qreal top = text_rect.top() + std::max<qreal>(0, (text_rect.height() - laid.height) / 2);
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setClipRect(text_rect);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    laid.layout->draw(painter, QPointF(text_rect.left(), top));
    painter->restore();
  }

  // The height a cell needs at its column's width (a view asks with the column's width when it
  // wraps); the width asked for stays the style's.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int width = opt.rect.width();
    if (width <= 1) return QStyledItemDelegate::sizeHint(option, index);
    const CellMargins margins = margins_for(opt);
    const int text_width = std::max(1, width - margins.across);
    const int text = opt.text.isEmpty() ? 0 : layouts.get(opt.text, opt.font, text_width, direction_of(index), side_of(opt.direction)).height;
    return QSize(width, margins.down + std::max(text, opt.fontMetrics.height()));
  }

 private:
  // The margins are the same for every cell of a table, while its style stays (a style sheet
  // applied when the window is polished brings its own).
  CellMargins margins_for(const QStyleOptionViewItem& opt) const {
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    if (!margins_ || margins_style_ != style) {
      margins_ = cell_margins(opt, opt.widget);
      margins_style_ = style;
    }
    return *margins_;
  }

  mutable std::optional<CellMargins> margins_;
  mutable const QStyle* margins_style_ = nullptr;

 public:
  mutable TextLayouts layouts;  // the fitter measures rows with the same layouts the cells paint
};

// The room a table keeps around a cell's text, across.
CellMargins table_cell_margins(const QTableWidget* table) {
  QStyleOptionViewItem probe;
  probe.initFrom(table);
  probe.font = table->font();
  probe.widget = table;
  return cell_margins(probe, table);
}

// The widest piece of a text that no line break may split (taken as its longest word).
int unbreakable_width(const QString& text, const QFontMetrics& metrics) {
  int from = 0, longest_from = 0, longest = 0;
  for (int i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !text.at(i).isSpace()) continue;
    if (i - from > longest) {
      longest = i - from;
      longest_from = from;
    }
    from = i + 1;
  }
  return longest == 0 ? 0 : metrics.horizontalAdvance(text.mid(longest_from, longest));
}

// Keeps a readable table's columns in view: their preferred widths while the table has room for
// them, narrower in proportion when it has not, but never narrower than their longest word (a
// number, a unit, a header) while the table can give that.
class ColumnFitter : public QObject {
 public:
  ColumnFitter(QTableWidget* table, std::vector<int> preferred)
      : QObject(table), table_(table), watched_table_(table), viewport_(table->viewport()), preferred_(std::move(preferred)) {
    setObjectName(QString::fromLatin1(kFitterName));
    table->installEventFilter(this);
    viewport_->installEventFilter(this);
    connect(table->verticalHeader(), &QHeaderView::geometriesChanged, this, [this] {
      if (table_alive()) fit();
    });
    // Columns a frame resizes itself (stretched, fitted to their contents) grow the rows too.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
      if (table_alive() && preferred_.empty()) grow_rows();
    });
    connect(table->model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
      if (table_alive() && o == Qt::Horizontal) measure();
    });
  }

  std::vector<int> formula_columns{1, 2};
  bool words_whole = false;  // a table too narrow for its words scrolls sideways

  const std::vector<int>& preferred() const { return preferred_; }

  void set_preferred(std::vector<int> widths) {
    preferred_ = std::move(widths);
    measure();
  }

  // The widths the columns want on a table with room: the preferred ones, widened to their words.
  std::vector<int> wanted() const {
    std::vector<int> out(preferred_.begin(), preferred_.begin() + columns());
    for (size_t c = 0; c < out.size(); ++c) out[c] = std::max(out[c], floor(c));
    return out;
  }
  // Measures the longest word of every column (its header's and its cells') and fits again.
  void measure() {
    const int n = columns();
    floors_.assign(static_cast<size_t>(n), 0);
    header_floors_.assign(static_cast<size_t>(n), 0);
    const QFontMetrics cells(table_->font());
    QFont bold = table_->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics headers(bold);
    margins_ = table_cell_margins(table_);
    const int margins = margins_.across;
    for (int c = 0; c < n; ++c) {
      int widest = 0;
      if (const QTableWidgetItem* h = table_->horizontalHeaderItem(c)) widest = unbreakable_width(h->text(), headers);
      header_floors_[static_cast<size_t>(c)] = widest + margins + 2;
      for (int r = 0; r < table_->rowCount(); ++r)
        if (const QTableWidgetItem* item = table_->item(r, c))
          widest = std::max(widest, unbreakable_width(item->text(), cells));
      // A hair more than the word: laid out in fractions of a pixel, it must not fold. A word
      // far longer than its column folds instead: a formula written without spaces beyond the
      // formula column's width, any other beyond half as much again.
      const int preferred = preferred_[static_cast<size_t>(c)];
      const int longest = is_formula(c) ? preferred : std::max(preferred + preferred / 2, 120);
      floors_[static_cast<size_t>(c)] = std::min(widest + margins + 2, longest);
    }
    fit();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!table_alive()) return false;
    if (watched == viewport_) {
      if (event->type() == QEvent::Resize) fit();
      return false;
    }
    if (watched != table_) return false;
    switch (event->type()) {
      case QEvent::Show:  // a style sheet met when the window is polished gives cells their padding
      case QEvent::StyleChange:
      case QEvent::FontChange:
        measure();
        break;
      default:
        break;
    }
    return false;
  }

  void fit() {
    const int n = columns();
    if (n == 0) {  // the frame sizes (or stretches) the columns; the rows still grow
      grow_rows();
      return;
    }
    const std::vector<int> full = wanted();
    // The viewport's width with the vertical bar's room always kept aside: columns that depended
    // on the bar would wrap, grow the rows and call the bar back.
    const QScrollBar* bar = table_->verticalScrollBar();
    const int room = table_->viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width());
    std::vector<int> widths = full;
    const int full_sum = std::accumulate(full.begin(), full.end(), 0);
    if (room > 0 && full_sum > room) {
      std::vector<int> least(full.size());
      for (size_t c = 0; c < full.size(); ++c) least[c] = std::min(full[c], std::max(kNarrowestColumn, floor(c)));
      const int least_sum = std::accumulate(least.begin(), least.end(), 0);
      // Between its word and its preferred width each column gives up the same share; in a table
      // too narrow even for the words the formula columns narrow first (mathematics folds at any
      // sign and still reads), then, where that is not enough, every column narrows alike and
      // long words fold: no column is ever out of view, and a number folds only as a last resort.
      int used = 0;
      // A formula column keeps at least its header's words.
      int formula_least = 0, formula_headers = 0;
      for (size_t c = 0; c < full.size(); ++c)
        if (is_formula(c)) {
          formula_least += least[c];
          formula_headers += std::min(least[c], header_floor(c));
        }
      const int formula_room = room - (least_sum - formula_least);
      if (least_sum >= room && words_whole) {
        widths = least;
        used = room;
      } else if (least_sum >= room && formula_least > 0 && formula_room >= formula_headers) {
        for (size_t c = 0; c < full.size(); ++c) {
          widths[c] = is_formula(c) ? std::max(std::min(least[c], header_floor(c)),
                                               static_cast<int>(static_cast<long long>(least[c]) * formula_room /
                                                                formula_least))
                                    : least[c];
          used += widths[c];
        }
      } else if (least_sum >= room) {
        for (size_t c = 0; c < full.size(); ++c) {
          widths[c] = std::max(kNarrowestColumn, static_cast<int>(static_cast<long long>(least[c]) * room / least_sum));
          used += widths[c];
        }
      } else {
        const double share = static_cast<double>(room - least_sum) / (full_sum - least_sum);
        for (size_t c = 0; c < full.size(); ++c) {
          widths[c] = least[c] + static_cast<int>((full[c] - least[c]) * share);
          used += widths[c];
        }
      }
      if (used < room) *std::max_element(widths.begin(), widths.end()) += room - used;
    }
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < n; ++c)
      if (header->sectionSize(c) != widths[static_cast<size_t>(c)]) header->resizeSection(c, widths[static_cast<size_t>(c)]);
    grow_rows();
  }

  // Every row as tall as its tallest cell at its column's width.
  void grow_rows() {
    QHeaderView* rows = table_->verticalHeader();
    const QFont font = table_->font();
    const int line = QFontMetrics(font).height();
    const int columns_count = table_->columnCount();
    auto* delegate = dynamic_cast<ReadableCellDelegate*>(table_->itemDelegate());
    if (!delegate) return;
    TextLayouts& layouts = delegate->layouts;
    const Qt::Alignment side = side_of(table_->layoutDirection());
    for (int r = 0; r < table_->rowCount(); ++r) {
      int tallest = line;
      for (int c = 0; c < columns_count; ++c) {
        const QTableWidgetItem* item = table_->item(r, c);
        if (!item || item->text().isEmpty()) continue;
        const int width = std::max(1, table_->columnWidth(c) - 1 - margins_.across);  // less the grid line
        const auto direction = static_cast<Qt::LayoutDirection>(item->data(kTextDirectionRole).toInt());
        tallest = std::max(tallest, layouts.get(item->text(), font, width, direction, side).height);
      }
      const int height = tallest + margins_.down;
      if (rows->sectionSize(r) != height) rows->resizeSection(r, height);
    }
  }

 private:
  // While the table is destroyed its children (this fitter, the viewport, the headers) go after
  // its own destructor has run: it is no longer a table then, and nothing is fitted.
  bool table_alive() const { return qobject_cast<QAbstractScrollArea*>(watched_table_) != nullptr; }
  bool is_formula(size_t c) const {
    return std::find(formula_columns.begin(), formula_columns.end(), static_cast<int>(c)) != formula_columns.end();
  }
  int columns() const { return std::min<int>(table_->columnCount(), static_cast<int>(preferred_.size())); }
  int floor(size_t c) const { return c < floors_.size() ? floors_[c] : 0; }
  int header_floor(size_t c) const { return c < header_floors_.size() ? header_floors_[c] : 0; }

  QTableWidget* table_;
  QObject* watched_table_;  // the table as an object, asked what it still is
  QObject* viewport_;
  std::vector<int> preferred_;
  std::vector<int> floors_;
  std::vector<int> header_floors_;  // the longest word of each column's header
  CellMargins margins_;
};

ColumnFitter* fitter_of(const QTableWidget* table) {
  return table->findChild<ColumnFitter*>(QString::fromLatin1(kFitterName), Qt::FindDirectChildrenOnly);
}

bool is_formula_column(const QTableWidget* table, int column) {
  const ColumnFitter* fitter = fitter_of(table);
  if (!fitter) return false;
  return std::find(fitter->formula_columns.begin(), fitter->formula_columns.end(), column) !=
         fitter->formula_columns.end();
}

}  // namespace

ResultsTable::ResultsTable(QWidget* parent) : QTableWidget(parent) {}

void ResultsTable::set_preferred_width(int width) {
  preferred_width_ = std::max(0, width);
  // Never wider than preferred: a calculation fills the table without moving the window's panels.
  setMaximumWidth(preferred_width_ > 0 ? preferred_width_ : QWIDGETSIZE_MAX);
  if (preferred_width_ > 0) resize(preferred_width_, height());
  updateGeometry();
}

QSize ResultsTable::sizeHint() const {
  const QSize hint = QTableWidget::sizeHint();
  return preferred_width_ > 0 ? QSize(preferred_width_, hint.height()) : hint;
}

QSize ResultsTable::minimumSizeHint() const {
  // Narrow enough for the smallest screen beside the inputs: the columns shrink and wrap.
  constexpr int narrowest = 360;
  const QSize hint = QTableWidget::minimumSizeHint();
  return preferred_width_ > 0 ? QSize(std::min(preferred_width_, narrowest), hint.height()) : hint;
}

int preferred_width(const QTableWidget* table) {
  const auto* results = qobject_cast<const ResultsTable*>(table);
  return results && results->preferred_width() > 0 ? results->preferred_width() : table->width();
}

void make_readable(QTableWidget* table) {
  if (fitter_of(table)) return;
  table->setWordWrap(true);
  table->setItemDelegate(new ReadableCellDelegate(table));
  // Rows are grown by the fitter, which measures each text once per width; it fits the columns
  // once it is given their preferred widths (a frame that sizes its columns itself gives none).
  (new ColumnFitter(table, {}))->measure();
}

void set_preferred_column_widths(QTableWidget* table, std::vector<int> widths) {
  make_readable(table);
  fitter_of(table)->set_preferred(std::move(widths));
}

std::vector<int> preferred_column_widths(const QTableWidget* table) {
  const ColumnFitter* fitter = fitter_of(table);
  return fitter ? fitter->preferred() : std::vector<int>();
}

void keep_words_whole(QTableWidget* table) {
  make_readable(table);
  fitter_of(table)->words_whole = true;
}

void set_formula_columns(QTableWidget* table, std::vector<int> columns) {
  make_readable(table);
  fitter_of(table)->formula_columns = std::move(columns);
}

Qt::LayoutDirection cell_direction(const QString& text, bool formula_column) {
  return !formula_column && text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void show_rows(QTableWidget* table, const std::vector<QStringList>& rows) {
  const int columns = table->columnCount();
  std::vector<bool> formula(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) formula[static_cast<size_t>(c)] = is_formula_column(table, c);
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < columns; ++c) table->setItem(r, c, text_item(rows[r].value(c), formula[static_cast<size_t>(c)]));
  if (ColumnFitter* fitter = fitter_of(table)) fitter->measure();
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
    if (!parameters[r].isEmpty()) table->setItem(r, 0, text_item(parameters[r], is_formula_column(table, 0)));
  if (ColumnFitter* fitter = fitter_of(table)) fitter->measure();
}

}  // namespace corvalen
