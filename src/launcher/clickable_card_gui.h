#pragma once

#include <QFrame>
#include <QRect>

class QLabel;
class QPropertyAnimation;
class QPushButton;

namespace corvalen {

// A card of the menu grid: an icon, a title and a button; pressing the card or its button emits
// clicked. Under the pointer it grows by 5 px on every side and shrinks back when the pointer leaves.
class ClickableCard : public QFrame {
  Q_OBJECT

 public:
  ClickableCard(const QString& icon_name, const QString& title, const QString& button_text,
                QWidget* parent = nullptr);

  QLabel* icon_label() const { return icon_label_; }
  QLabel* title_label() const { return title_label_; }
  QPushButton* button() const { return button_; }
  QPropertyAnimation* animation() const { return animation_; }
  // The geometry the card returns to when the pointer leaves: where the layout placed it.
  QRect original_geometry() const { return original_geometry_; }

 signals:
  void clicked();

 protected:
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  class HoverAnimation;

  void animate_to(const QRect& target);
  void placed();
  QRect grown(const QRect& resting) const;
  bool pointer_over(const QRect& place) const;

  QLabel* icon_label_;
  QLabel* title_label_;
  QPushButton* button_;
  QPropertyAnimation* animation_;
  QRect original_geometry_;
  bool hovered_ = false;
  // The animation is setting the geometry: a change of geometry at any other time is a placement.
  bool stepping_ = false;
};

}  // namespace corvalen
