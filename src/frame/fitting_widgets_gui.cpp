#include "frame/fitting_widgets_gui.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QPainter>
#include <QStylePainter>
#include <algorithm>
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
    const int columns = static_cast<int>(preferred_.size());
    const int wanted = std::accumulate(preferred_.begin(), preferred_.end(), 0);
    const QMargins margins = grid_->contentsMargins();
    const int spacing = std::max(0, grid_->horizontalSpacing());
    const int room = room_->width() - margins.left() - margins.right() - spacing * std::max(0, columns - 1);
    const double scale = room > 0 && wanted > room ? static_cast<double>(room) / wanted : 1.0;
    for (int c = 0; c < columns; ++c)
      grid_->setColumnMinimumWidth(c, static_cast<int>(preferred_[static_cast<size_t>(c)] * scale));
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

PanelScroll::PanelScroll(QWidget* panel, int preferred_width, int minimum_width, QWidget* parent)
    : QScrollArea(parent), preferred_width_(preferred_width), minimum_width_(std::min(minimum_width, preferred_width)) {
  setObjectName(QStringLiteral("frameScroll"));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setWidget(panel);
}

QSize PanelScroll::sizeHint() const {
  const QSize content = widget() ? widget()->sizeHint() : QSize();
  // Room for the vertical bar is kept, so a bar never pushes the content into a sideways one.
  const int frame = 2 * frameWidth();
  const int width = std::max(preferred_width_, content.width() + frame + verticalScrollBar()->sizeHint().width());
  return QSize(width, content.height() + frame);
}

QSize PanelScroll::minimumSizeHint() const { return QSize(minimum_width_, kShortestPanel); }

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
  opt.currentText = fontMetrics().elidedText(whole, Qt::ElideRight, field.width());
  const QString tip = opt.currentText == whole ? QString() : whole;
  if (toolTip() != tip) setToolTip(tip);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void fit_grid_columns(QGridLayout* grid, QWidget* room, std::vector<int> preferred) {
  new GridColumnFitter(grid, room, std::move(preferred));
}

}  // namespace corvalen
