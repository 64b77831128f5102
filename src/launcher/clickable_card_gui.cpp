#include "launcher/clickable_card_gui.h"

#include <QCursor>
#include <QEasingCurve>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/icon_font_gui.h"

namespace corvalen {

namespace {
constexpr int grow_by = 5;
}

// The hover animation of the card's geometry, telling the card which geometry changes are its own.
class ClickableCard::HoverAnimation : public QPropertyAnimation {
 public:
  explicit HoverAnimation(ClickableCard* card) : QPropertyAnimation(card, "geometry", card), card_(card) {}

 protected:
  void updateCurrentValue(const QVariant& value) override {
    card_->stepping_ = true;
    QPropertyAnimation::updateCurrentValue(value);
    card_->stepping_ = false;
  }

 private:
  ClickableCard* card_;
};

ClickableCard::ClickableCard(const QString& icon_name, const QString& title,
                             const QString& button_text, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("cardFrame"));
  setMinimumSize(220, 190);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(title);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(15, 15, 15, 15);
  layout->setSpacing(10);
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  icon_label_ = new QLabel(this);
  icon_label_->setPixmap(font_icon(icon_name, QColor("#3182CE")).pixmap(50, 50));
  icon_label_->setAlignment(Qt::AlignCenter);
  // The icon sits on the card, not on a patch of the window's background.
  icon_label_->setStyleSheet(QStringLiteral("background: transparent;"));
  layout->addWidget(icon_label_, 0, Qt::AlignHCenter);
  layout->addStretch();

  title_label_ = new QLabel(title, this);
  title_label_->setObjectName(QStringLiteral("cardTitleLabel"));
  title_label_->setTextFormat(Qt::PlainText);
  title_label_->setAlignment(Qt::AlignCenter);
  title_label_->setWordWrap(true);
  layout->addWidget(title_label_);
  layout->addStretch();

  button_ = new QPushButton(button_text, this);
  button_->setObjectName(QStringLiteral("runButton"));
  layout->addWidget(button_, 0, Qt::AlignHCenter);
  connect(button_, &QPushButton::clicked, this, &ClickableCard::clicked);

  animation_ = new HoverAnimation(this);
  animation_->setDuration(200);
  animation_->setEasingCurve(QEasingCurve::InOutCubic);

  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(30);
  shadow->setColor(QColor(0, 0, 0, 80));
  shadow->setOffset(0, 5);
  setGraphicsEffect(shadow);
}

// Every geometry the card is given other than by its own animation is where the layout placed it:
// it becomes the geometry to return to, and an animation towards an older place gives way. A
// card can be placed while the pointer is over it (a page is built under the pointer, laid out
// at a provisional size first): it grows around its new place only if the pointer is there.
void ClickableCard::placed() {
  if (stepping_) return;
  original_geometry_ = geometry();
  if (animation_->state() != QAbstractAnimation::Stopped) animation_->stop();
  if (hovered_ && pointer_over(original_geometry_)) animate_to(grown(original_geometry_));
}

void ClickableCard::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  placed();
}

void ClickableCard::moveEvent(QMoveEvent* event) {
  QFrame::moveEvent(event);
  placed();
}

QRect ClickableCard::grown(const QRect& resting) const {
  return resting.adjusted(-grow_by, -grow_by, grow_by, grow_by);
}

bool ClickableCard::pointer_over(const QRect& place) const {
  const QWidget* parent = parentWidget();
  return parent && place.contains(parent->mapFromGlobal(QCursor::pos()));
}

void ClickableCard::animate_to(const QRect& target) {
  animation_->stop();
  animation_->setStartValue(geometry());
  animation_->setEndValue(target);
  animation_->start();
}

void ClickableCard::enterEvent(QEvent* event) {
  QFrame::enterEvent(event);
  if (hovered_) return;
  hovered_ = true;
  if (!original_geometry_.isValid()) original_geometry_ = geometry();
  animate_to(grown(original_geometry_));
}

void ClickableCard::leaveEvent(QEvent* event) {
  QFrame::leaveEvent(event);
  if (!hovered_) return;
  hovered_ = false;
  animate_to(original_geometry_);
}

void ClickableCard::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace corvalen
