#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "base/data_folder.h"
#include "catalog/program_window_gui.h"
#include "base/dialogs_gui.h"
#include "launcher/main_menu_gui.h"
#include "launcher/main_menu_texts.h"
#include "launcher/top_bar_gui.h"

namespace corvalen {

namespace {

// Set on a calculator window once its way out has begun: every later close request of it is
// only accepted, so each way out returns to the menu exactly once.
constexpr const char* closing_property = "corvalen_closing";
// Where the way out that closes the window leads: the root page instead of the history's top.
constexpr const char* to_main_menu_property = "corvalen_to_main_menu";

bool is_closing(const QObject* window) { return window->property(closing_property).toBool(); }

void print_console(const char* prefix, const QString& description) {
  std::fprintf(stderr, "%s%s\n", prefix, description.toUtf8().constData());
}

QString describe(const std::exception& failure) { return QString::fromUtf8(failure.what()); }

// The wrapped close handling of one calculator: its own close handling first (whatever it decides
// about the request), then the launcher's end of its life.
class CloseWatcher : public QObject {
 public:
  CloseWatcher(QMainWindow* window, MainMenu* menu) : QObject(window), window_(window), menu_(menu) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::Close || forwarding_ || !menu_)
      return QObject::eventFilter(watched, event);
    forwarding_ = true;
    try {
      QCoreApplication::sendEvent(window_, event);
    } catch (...) {
      // A failure in the calculator's own close handling does not keep it open.
    }
    forwarding_ = false;
    menu_->program_close_event(window_, static_cast<QCloseEvent*>(event));
    return true;
  }

 private:
  QMainWindow* window_;
  QPointer<MainMenu> menu_;
  bool forwarding_ = false;
};

}  // namespace

void MainMenu::forget_window(QMainWindow* window) {
  active_windows_.erase(std::remove_if(active_windows_.begin(), active_windows_.end(),
                                       [window](const QPointer<QMainWindow>& open) {
                                         return !open || open.data() == window;
                                       }),
                        active_windows_.end());
}

// Closes and destroys a calculator without returning to the menu for it.
void MainMenu::end_window(QMainWindow* window, const char* failure_prefix) {
  if (!window) return;
  try {
    forget_window(window);
    window->setProperty(closing_property, true);
    window->close();
    window->deleteLater();
  } catch (const std::exception& failure) {
    print_console(failure_prefix, describe(failure));
  }
}

void MainMenu::show_menu_window() {
  showMaximized();
  raise();
  activateWindow();
}

void MainMenu::run_program(const CatalogProgram& program) {
  const QString folder = QDir::cleanPath(QDir(app_data_folder()).filePath(program.folder_path));
  if (!QFileInfo(folder).isDir()) {
    dialogs().message(this, MessageKind::critical, menu_texts::system_error_title,
                      menu_texts::missing_folder(folder));
    showMaximized();
    return;
  }
  QPointer<QMainWindow> window;
  try {
    const WindowFactory* factory = find_program_window(program);
    if (!factory) throw std::runtime_error(menu_texts::no_window_type(program.class_name).toStdString());
    window = (*factory)();
    if (!window) throw std::runtime_error(menu_texts::no_window_type(program.class_name).toStdString());
    window->installEventFilter(new CloseWatcher(window, this));
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), window);
    connect(shortcut, &QShortcut::activated, this, [this, window] { return_to_menu(window, true); });
    add_top_back_buttons(window);
    active_windows_.push_back(window);
    window->showMaximized();
    hide();
  } catch (const std::exception& failure) {
    // A calculator that failed after it was built is not left open and untracked.
    if (window) end_window(window, "Error closing window: ");
    if (!isVisible()) show_menu_window();
    report_launch_failure(describe(failure));
  } catch (...) {
    if (window) end_window(window, "Error closing window: ");
    if (!isVisible()) show_menu_window();
    report_launch_failure(QStringLiteral("unknown error"));
  }
}

void MainMenu::report_launch_failure(const QString& description) {
  print_console("Error executing internal module: ", description);
  dialogs().message(this, MessageKind::critical, menu_texts::launch_error_title,
                    menu_texts::launch_error(description));
}

void MainMenu::add_top_back_buttons(QMainWindow* window) {
  try {
    if (!window->centralWidget()) window->setCentralWidget(new QWidget);
    QPointer<QMainWindow> target(window);
    auto* bar = new TopBar(
        nullptr, [this, target] { return_to_menu(target); },
        [this, target] { return_to_menu(target, true); },
        [this, target] { program_close_event(target, nullptr); });
    bar->setStyleSheet(styleSheet());  // the menu's theme, over the calculator's own sheet
    QWidget* central = window->centralWidget();
    auto* box = qobject_cast<QBoxLayout*>(central->layout());
    if (box && box->direction() == QBoxLayout::TopToBottom) {
      box->insertWidget(0, bar);
      return;
    }
    // The old central widget becomes the container below the bar, its layout and widgets intact.
    QWidget* content = window->takeCentralWidget();
    auto* wrapper = new QWidget;
    auto* column = new QVBoxLayout(wrapper);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(content, 1);
    window->setCentralWidget(wrapper);
  } catch (const std::exception& failure) {
    print_console("Error adding top back buttons: ", describe(failure));
  }
}

void MainMenu::program_close_event(QMainWindow* window, QCloseEvent* event) {
  if (event) event->accept();
  if (!window || is_closing(window)) return;
  window->setProperty(closing_property, true);
  const bool main_menu = window->property(to_main_menu_property).toBool();
  QPointer<QMainWindow> closing(window);
  forget_window(window);
  // The menu is shown before the calculator's window goes: were the calculator the last visible
  // window for a moment, closing it would end the program.
  return_to_menu(window, main_menu, true);
  if (!closing) return;
  try {
    closing->close();  // inside its own close request this has no further effect
    closing->deleteLater();
  } catch (const std::exception& failure) {
    print_console("Error in program_close_event: ", describe(failure));
  }
}

void MainMenu::return_to_menu(QMainWindow* window, bool main_menu, bool is_closing_now) {
  try {
    if (!is_closing_now && window) {
      if (is_closing(window)) return;  // its way out is already under way
      window->setProperty(to_main_menu_property, main_menu);
      forget_window(window);
      window->close();  // runs the wrapped close handling, which returns here once
      if (!is_closing(window)) program_close_event(window, nullptr);
      return;
    }
    QApplication::processEvents();
    if (main_menu) {
      go_to_main_menu();
    } else {
      const Page page = menu_stack_.back();
      show_menu(page.first, page.second, true);
    }
    show_menu_window();
    refresh_ui();
    QApplication::setLayoutDirection(Qt::RightToLeft);
  } catch (const std::exception& failure) {
    print_console("Error returning to menu: ", describe(failure));
    go_to_main_menu();
  }
}

}  // namespace corvalen
