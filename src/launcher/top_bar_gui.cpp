/*
 * Builds a row of three buttons that run the callbacks handed in by the bar's creator. The bar
 * knows nothing of calculators or menus: what a press does lies wholly in the callback.
 */
#include "launcher/top_bar_gui.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <utility>

#include "frame/icon_font_gui.h"

namespace corvalen {

TopBar::TopBar(QWidget* parent, Action previous, Action main_menu, Action close) : QWidget(parent) {
  setObjectName(QStringLiteral("TopBar"));
  // A QWidget subclass paints no style sheet background without this attribute.
  setAttribute(Qt::WA_StyledBackground, true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  previous_button_ = make_button("arrow-left", QStringLiteral("  Previous Menu"), std::move(previous));
  main_menu_button_ = make_button("home", QStringLiteral("  Main Menu"), std::move(main_menu));
  close_button_ = make_button("times", QStringLiteral("  Close Program"), std::move(close));
  layout->addWidget(previous_button_);
  layout->addWidget(main_menu_button_);
  // The stretch takes the spare width and pushes Close Program to the far end.
  layout->addStretch();
  layout->addWidget(close_button_);
}

QPushButton* TopBar::make_button(const QString& icon_name, const QString& text, Action action) {
  auto* button = new QPushButton(font_icon(icon_name, QColor("#A0AEC0")), text, this);
  QFont font(QStringLiteral("Open Sans"), 11);
  font.setBold(true);
  button->setFont(font);
  // The button's connection owns the callback from here on. An empty std::function would throw
  // when called, so it is skipped and the press does nothing.
  connect(button, &QPushButton::clicked, this, [action = std::move(action)] {
    if (action) action();
  });
  return button;
}

}  // namespace corvalen
