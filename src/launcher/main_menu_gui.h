#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

#include "catalog/catalog.h"

class QCloseEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShortcut;
class QTimer;
class QVBoxLayout;

namespace corvalen {

class ClickableCard;

// The launcher's window: one page of the catalog at a time as a grid of cards, the history of the
// folder pages visited, the search, the About box and the theme switch; it opens the calculators.
class MainMenu : public QMainWindow {
  Q_OBJECT

 public:
  // A folder page: the folder and its title.
  using Page = std::pair<CatalogFolder, QString>;

  MainMenu();
  ~MainMenu() override;

  const QString& current_theme() const { return current_theme_; }
  const std::vector<Page>& menu_stack() const { return menu_stack_; }
  const Page& current_menu() const { return current_menu_; }
  std::vector<QMainWindow*> active_windows() const;

  QPushButton* info_button() const { return info_button_; }
  QPushButton* theme_button() const { return theme_button_; }
  QLineEdit* search_bar() const { return search_bar_; }
  QTimer* search_timer() const { return search_timer_; }
  QScrollArea* scroll_area() const { return scroll_area_; }
  QVBoxLayout* scroll_layout() const { return scroll_layout_; }
  QShortcut* main_menu_shortcut() const { return main_menu_shortcut_; }

  // The page now shown: its title, its cards in order, its grid, and its navigation buttons
  // (nullptr where the page has no navigation row).
  QLabel* page_title() const { return page_title_; }
  const std::vector<ClickableCard*>& page_cards() const { return page_cards_; }
  QGridLayout* card_grid() const { return card_grid_; }
  QPushButton* back_button() const { return back_button_; }
  QPushButton* home_button() const { return home_button_; }
  bool is_search_page() const { return is_search_page_; }

 signals:
  // A page was shown (after it was built): a folder page, a search page or a return.
  void page_shown(const QString& title);

 public slots:
  void show_menu(CatalogFolder structure, const QString& title, bool from_back = false,
                 bool is_search = false);
  void start_search_timer(const QString& text);
  void perform_search();
  void filter_programs(const QString& text);
  void go_back();
  void go_to_main_menu();
  void show_contact_info();
  void toggle_theme();
  void refresh_ui();

  // Opening a calculator and every way back from it.
  void run_program(const CatalogProgram& program);
  void add_top_back_buttons(QMainWindow* window);
  // The end of a calculator's life; event is its close request, or nullptr from Close Program.
  void program_close_event(QMainWindow* window, QCloseEvent* event);
  // Closes the calculator (unless it is already closing) and shows the menu: the page at the top
  // of the history, or the root page with main_menu.
  void return_to_menu(QMainWindow* window, bool main_menu = false, bool is_closing = false);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_header(QVBoxLayout* layout);
  void clear_page();
  void add_card_grid(const CatalogFolder& structure);
  void add_navigation_row();
  void forget_window(QMainWindow* window);
  void end_window(QMainWindow* window, const char* failure_prefix);
  void show_menu_window();
  void report_launch_failure(const QString& description);

  QString current_theme_ = QStringLiteral("dark");
  std::vector<Page> menu_stack_;
  Page current_menu_;
  std::vector<QPointer<QMainWindow>> active_windows_;

  QPushButton* info_button_ = nullptr;
  QPushButton* theme_button_ = nullptr;
  QLineEdit* search_bar_ = nullptr;
  QTimer* search_timer_ = nullptr;
  QScrollArea* scroll_area_ = nullptr;
  QVBoxLayout* scroll_layout_ = nullptr;
  QShortcut* main_menu_shortcut_ = nullptr;

  QLabel* page_title_ = nullptr;
  std::vector<ClickableCard*> page_cards_;
  QGridLayout* card_grid_ = nullptr;
  QPushButton* back_button_ = nullptr;
  QPushButton* home_button_ = nullptr;
  bool is_search_page_ = false;
};

}  // namespace corvalen
