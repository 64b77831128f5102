#include "frame/fitting_widgets_gui.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QPainter>
#include <QStylePainter>
#include <algorithm>
#include <map>
#include <numeric>

namespace corvalen {

namespace {

constexpr int kShortestPanel = 120;
constexpr int kNarrowestPicture = 110;
constexpr int kNarrowestOptionList = 120;

// Follows the width of the widget a grid's panel is shown in.
class GridColumnFitter : public QObject {
 public:
  GridColumnFitter(QGridLayout* grid, QWidget* room, std::vector<int> preferred)
      : QObject(room), grid_(grid), room_(room), preferred_(std::move(preferred)) {
    room->installEventFilter(this);
    fit();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == room_ && event->type() == QEvent::Resize) fit();
    return false;
  }

 private:
  void fit() {
    const size_t columns = preferred_.size();
    const QMargins margins = grid_->contentsMargins();
    const int spacing = std::max(0, grid_->horizontalSpacing());
    // A few pixels are kept aside for the layout's own rounding.
    constexpr int slack = 4;
    const int room = room_->width() - margins.left() - margins.right() -
                     spacing * std::max(0, static_cast<int>(columns) - 1) - slack;
    // What each column's own controls need at the least (a label's longest word, an editor).
    std::vector<int> least(columns, 0);
    for (int i = 0; i < grid_->count(); ++i) {
      QLayoutItem* item = grid_->itemAt(i);
      int row = 0, column = 0, row_span = 0, column_span = 0;
      grid_->getItemPosition(i, &row, &column, &row_span, &column_span);
      if (item->isEmpty() || column_span != 1 || column < 0 || static_cast<size_t>(column) >= columns) continue;
      least[static_cast<size_t>(column)] = std::max(least[static_cast<size_t>(column)], item->minimumSize().width());
    }
    int wanted = 0, least_sum = 0;
    for (size_t c = 0; c < columns; ++c) {
      least[c] = std::min(least[c], preferred_[c]);
      wanted += preferred_[c];
      least_sum += least[c];
    }
    // Between its controls' least width and its preferred one every column gives up the same share.
    const double share = room >= wanted ? 1.0 : room <= least_sum ? 0.0 : static_cast<double>(room - least_sum) / (wanted - least_sum);
    for (size_t c = 0; c < columns; ++c)
      grid_->setColumnMinimumWidth(static_cast<int>(c), least[c] + static_cast<int>((preferred_[c] - least[c]) * share));
  }

  QGridLayout* grid_;
  QWidget* room_;
  std::vector<int> preferred_;
};

}  // namespace

FieldLabel::FieldLabel(QWidget* parent) : FieldLabel(QString(), parent) {}

FieldLabel::FieldLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

QSize FieldLabel::sizeHint() const {
  // A wrapping label's own hint folds even a short text; the hint here is the text on one line.
  const QMargins m = contentsMargins();
  const int one_line = fontMetrics().horizontalAdvance(text()) + 2 * margin() + m.left() + m.right() + 1;
  return QSize(one_line, heightForWidth(one_line));
}

PanelScroll::PanelScroll(QWidget* panel, int preferred_width, int minimum_width, PanelWidth width, QWidget* parent)
    : QScrollArea(parent),
      preferred_width_(preferred_width),
      minimum_width_(std::min(minimum_width, preferred_width)),
      width_(width) {
  setObjectName(QStringLiteral("frameScroll"));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setWidget(panel);
  // Right to left, a panel that narrows back to the viewport's width can stay where its wider
  // self was scrolled to; placing it again keeps its edge on the viewport's.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { scrollContentsBy(0, 0); });
  panel->installEventFilter(this);
}

bool PanelScroll::eventFilter(QObject* watched, QEvent* event) {
  // The panel's content changed its needs (a language's longer labels): the window's layout
  // hears of it, so the panel can take the room it now asks for.
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

QSize PanelScroll::sizeHint() const {
  const QSize content = widget() ? widget()->sizeHint() : QSize();
  // Room for the vertical bar is kept, so a bar never pushes the content into a sideways one.
  const int frame = 2 * frameWidth();
  const int width = width_ == PanelWidth::given
                        ? preferred_width_
                        : std::max(preferred_width_, content.width() + frame + verticalScrollBar()->sizeHint().width());
  return QSize(width, content.height() + frame);
}

namespace {

// The narrowest a panel's content can be: its widest row of controls at their own minimum widths
// (a long button, a label's longest word beside its editor). A grid's column minimums are left
// out: they follow the panel's width (fit_grid_columns), and counting them would let a panel
// that widens ask to widen again.
int least_content_width(const QWidget* panel) {
  const auto* grid = qobject_cast<const QGridLayout*>(panel->layout());
  if (!grid) return panel->minimumSizeHint().width();
  std::map<int, int> rows;
  for (int i = 0; i < grid->count(); ++i) {
    QLayoutItem* item = grid->itemAt(i);
    if (item->isEmpty()) continue;
    int row = 0, column = 0, row_span = 0, column_span = 0;
    grid->getItemPosition(i, &row, &column, &row_span, &column_span);
    auto [at, first] = rows.emplace(row, 0);
    at->second += item->minimumSize().width() + (first ? 0 : std::max(0, grid->horizontalSpacing()));
  }
  int widest = 0;
  for (const auto& [row, width] : rows) widest = std::max(widest, width);
  const QMargins m = grid->contentsMargins();
  return widest + m.left() + m.right();
}

}  // namespace

QSize PanelScroll::minimumSizeHint() const {
  // At least as wide as its content can become, while that is not more than its preferred
  // width: a panel scrolls sideways only when the screen leaves no room.
  const int frame = 2 * frameWidth();
  const int content = widget() ? least_content_width(widget()) + frame + verticalScrollBar()->sizeHint().width() : 0;
  return QSize(std::max(minimum_width_, std::min(content, preferred_width_)), kShortestPanel);
}

GuidePicture::GuidePicture(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("guide_image"));
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
}

void GuidePicture::set_picture(const QPixmap& picture) {
  full_ = picture;
  scaled_ = QPixmap();
  setText(QString());
  setPixmap(picture);
}

void GuidePicture::set_missing_text(const QString& text) {
  full_ = QPixmap();
  scaled_ = QPixmap();
  setPixmap(QPixmap());
  setText(text);
}

QSize GuidePicture::sizeHint() const { return full_.isNull() ? QLabel::sizeHint() : full_.size(); }

QSize GuidePicture::minimumSizeHint() const {
  if (full_.isNull()) return QSize(kNarrowestPicture, QLabel::minimumSizeHint().height());
  const int width = std::min(full_.width(), kNarrowestPicture);
  return QSize(width, full_.height() * width / std::max(1, full_.width()));
}

void GuidePicture::paintEvent(QPaintEvent* event) {
  const QRect room = contentsRect();
  if (full_.isNull() || (full_.width() <= room.width() && full_.height() <= room.height())) {
    QLabel::paintEvent(event);
    return;
  }
  const QSize fitted = full_.size().scaled(room.size(), Qt::KeepAspectRatio);
  if (scaled_.size() != fitted) scaled_ = full_.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(this);
  QRect target(QPoint(0, 0), scaled_.size());
  target.moveCenter(room.center());
  painter.drawPixmap(target, scaled_);
}

OptionList::OptionList(QWidget* parent) : QComboBox(parent) { setSizeAdjustPolicy(QComboBox::AdjustToContents); }

QSize OptionList::minimumSizeHint() const {
  const QSize full = sizeHint();
  return QSize(std::min(full.width(), kNarrowestOptionList), full.height());
}

void OptionList::showPopup() {
  // The open list shows every item whole, however narrow the box.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                          view()->verticalScrollBar()->sizeHint().width());
  QComboBox::showPopup();
}

void OptionList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  const QString whole = opt.currentText;
  // The middle gives way: an item's start and the factor at its end ("...: 1.3") stay in sight.
  opt.currentText = fontMetrics().elidedText(whole, Qt::ElideMiddle, field.width());
  const QString tip = opt.currentText == whole ? QString() : whole;
  if (toolTip() != tip) setToolTip(tip);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void fit_grid_columns(QGridLayout* grid, QWidget* room, std::vector<int> preferred) {
  new GridColumnFitter(grid, room, std::move(preferred));
}

}  // namespace corvalen
