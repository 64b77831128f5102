/*
 * Describes a scroll area to assistive tools through a list of child widgets that is built afresh
 * for each question. parts() makes that list, and counting, indexing, reverse lookup and hit
 * testing all go through it, so they agree on a child's index until a part is shown or hidden.
 * Nothing is cached between calls, which is why child() checks its index against the current list.
 * The factory supplies the interface once install_scroll_area_accessibility() has run.
 */
#include "base/scroll_area_accessible_gui.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace corvalen {

namespace {

QAccessibleInterface* scroll_area_factory(const QString& class_name, QObject* object) {
  // Asked for each class from the most derived up: a class with an interface of its own (a table,
  // a text editor) has it served before its QAbstractScrollArea base comes.
  if (class_name != QLatin1String("QScrollArea") && class_name != QLatin1String("QAbstractScrollArea"))
    return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  // A null result lets Qt go on to other factories or a base class.
  return widget ? new ScrollAreaAccessible(widget) : nullptr;
}

}  // namespace

ScrollAreaAccessible::ScrollAreaAccessible(QWidget* scroll_area)
    : QAccessibleWidget(scroll_area, QAccessible::Client) {}

QAbstractScrollArea* ScrollAreaAccessible::area() const {
  return static_cast<QAbstractScrollArea*>(object());
}

QWidgetList ScrollAreaAccessible::parts() const {
  QWidgetList out;
  if (QWidget* viewport = area()->viewport()) out << viewport;
  // The order fixes the indexes: with just the vertical bar showing, the viewport is 0 and that
  // bar's container is 1.
  for (QScrollBar* bar : {area()->horizontalScrollBar(), area()->verticalScrollBar()})
    if (bar && bar->isVisible()) out << bar->parentWidget();
  if (QWidget* corner = area()->cornerWidget(); corner && corner->isVisible()) out << corner;
  return out;
}

QAccessibleInterface* ScrollAreaAccessible::child(int index) const {
  const QWidgetList list = parts();
  if (index < 0 || index >= list.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(list.at(index));
}

int ScrollAreaAccessible::childCount() const { return parts().size(); }

int ScrollAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child || !child->object()) return -1;
  // An object that is not a widget casts to nullptr, which is not in the list and so gives -1.
  return parts().indexOf(qobject_cast<QWidget*>(child->object()));
}

bool ScrollAreaAccessible::isValid() const {
  return QAccessibleWidget::isValid() && area() && area()->viewport();
}

QAccessibleInterface* ScrollAreaAccessible::childAt(int x, int y) const {
  if (!area()->isVisible()) return nullptr;
  const QWidgetList list = parts();
  // The point is in screen coordinates, so each part's rectangle is moved there before the test.
  for (int i = 0; i < list.size(); ++i)
    if (QRect(list.at(i)->mapToGlobal(QPoint(0, 0)), list.at(i)->size()).contains(x, y)) return child(i);
  return nullptr;
}

void install_scroll_area_accessibility() { QAccessible::installFactory(&scroll_area_factory); }

}  // namespace corvalen
