#pragma once

#include <QComboBox>

namespace corvalen {

// An option list that, when narrower than its chosen item, leaves out the middle of the item's
// text rather than its end, so a factor at the end of the item ("...: 1.3") stays in sight. The
// open list shows every item whole.
class ElidingComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvalen
