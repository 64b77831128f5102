#include "launcher/clickable_card_gui.h"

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

  animation_ = new QPropertyAnimation(this, "geometry", this);
  animation_->setDuration(200);
  animation_->setEasingCurve(QEasingCurve::InOutCubic);
  connect(animation_, &QPropertyAnimation::finished, this, [this] { animating_ = false; });

  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(30);
  shadow->setColor(QColor(0, 0, 0, 80));
  shadow->setOffset(0, 5);
  setGraphicsEffect(shadow);
}

// Whatever the layout sets while the card rests is where it belongs; the animation's own steps
// and the grown state never count, so re-entering mid-animation cannot drift the card.
void ClickableCard::note_resting_geometry() {
  if (!hovered_ && !animating_) original_geometry_ = geometry();
}

void ClickableCard::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  note_resting_geometry();
}

void ClickableCard::moveEvent(QMoveEvent* event) {
  QFrame::moveEvent(event);
  note_resting_geometry();
}

void ClickableCard::animate_to(const QRect& target) {
  animation_->stop();
  animation_->setStartValue(geometry());
  animation_->setEndValue(target);
  animating_ = true;
  animation_->start();
}

void ClickableCard::enterEvent(QEvent* event) {
  QFrame::enterEvent(event);
  if (hovered_) return;
  note_resting_geometry();
  if (!original_geometry_.isValid()) original_geometry_ = geometry();
  hovered_ = true;
  animate_to(original_geometry_.adjusted(-grow_by, -grow_by, grow_by, grow_by));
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
