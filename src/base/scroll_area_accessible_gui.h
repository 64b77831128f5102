#pragma once

#include <QAccessibleWidget>

class QAbstractScrollArea;

namespace corvalen {

// The accessible interface of a scroll area: its viewport, the containers of its visible scroll
// bars and its visible corner widget, as Qt's own interface lists them, but a child asked by an
// index that is no longer there is none. Screen readers count the children and then ask for them
// one by one; a scroll bar that hides in between (a page rebuilt shorter, a table emptied, a window
// closed) shortens the list, and Qt 5's interface reads past its end and crashes the program.
class ScrollAreaAccessible : public QAccessibleWidget {
 public:
  explicit ScrollAreaAccessible(QWidget* scroll_area);

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  bool isValid() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QAbstractScrollArea* area() const;
  QWidgetList parts() const;
};

// Serves scroll areas with ScrollAreaAccessible from now on, in place of Qt's interface: the scroll
// area classes Qt gives no interface of their own (item views and text editors keep theirs).
// Installing it again changes nothing.
void install_scroll_area_accessibility();

}  // namespace corvalen
