#pragma once

#include <QWidget>
#include <functional>

class QPushButton;

namespace corvalen {

// The launcher's bar above a calculator's content: Previous Menu, Main Menu, and Close Program.
// The launcher gives it the sheet of its theme in force, which stands over the calculator's own.
class TopBar : public QWidget {
  Q_OBJECT

 public:
  using Action = std::function<void()>;
  TopBar(QWidget* parent, Action previous, Action main_menu, Action close);

  QPushButton* previous_button() const { return previous_button_; }
  QPushButton* main_menu_button() const { return main_menu_button_; }
  QPushButton* close_button() const { return close_button_; }

 private:
  QPushButton* make_button(const QString& icon_name, const QString& text, Action action);

  QPushButton* previous_button_;
  QPushButton* main_menu_button_;
  QPushButton* close_button_;
};

}  // namespace corvalen
