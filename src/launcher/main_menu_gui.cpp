#include "launcher/main_menu_gui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/dialogs_gui.h"
#include "frame/icon_font_gui.h"
#include "launcher/clickable_card_gui.h"
#include "launcher/launcher_theme.h"
#include "launcher/main_menu_texts.h"

namespace corvalen {

namespace {

constexpr int cards_per_row = 4;
constexpr int search_delay_ms = 300;
const QColor navigation_icon_colour("#A0AEC0");

// Empties a layout and every layout nested in it. Widgets are hidden at once and destroyed once
// control is back in the event loop: the card or button whose press led here is still running.
void clear_layout(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QLayout* nested = item->layout()) {
      clear_layout(nested);
      delete nested;
      continue;
    }
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
}

// The place of a missing card in a short first row. A grid gives a column of empty items no
// spacing, so a plain spacer would leave one or two cards wider than a card in a full row.
class EmptyCardSlot : public QSpacerItem {
 public:
  EmptyCardSlot() : QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum) {}
  bool isEmpty() const override { return false; }
};

}  // namespace

MainMenu::MainMenu() {
  // The theme styles the menu, the message boxes it owns and the top bar it puts on calculators;
  // set on the application it would reach every calculator, dialog and figure window as well.
  setStyleSheet(DARK_STYLESHEET);
  setWindowTitle(menu_texts::window_title);
  menu_stack_ = {{folder_structure(), menu_texts::root_title}};
  current_menu_ = menu_stack_.front();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(50, 40, 50, 40);
  layout->setSpacing(25);
  setCentralWidget(central);
  build_header(layout);

  search_timer_ = new QTimer(this);
  search_timer_->setSingleShot(true);
  connect(search_timer_, &QTimer::timeout, this, &MainMenu::perform_search);
  connect(search_bar_, &QLineEdit::textChanged, this, &MainMenu::start_search_timer);

  scroll_area_ = new QScrollArea(central);
  scroll_area_->setWidgetResizable(true);
  auto* page = new QWidget(scroll_area_);
  scroll_layout_ = new QVBoxLayout(page);
  scroll_layout_->setContentsMargins(20, 20, 20, 20);
  scroll_layout_->setSpacing(15);
  scroll_area_->setWidget(page);
  layout->addWidget(scroll_area_);

  main_menu_shortcut_ = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), this);
  connect(main_menu_shortcut_, &QShortcut::activated, this, &MainMenu::go_to_main_menu);

  show_menu(folder_structure(), menu_texts::root_title);
  showMaximized();
  QApplication::setLayoutDirection(Qt::RightToLeft);
}

void MainMenu::build_header(QVBoxLayout* layout) {
  auto* header = new QHBoxLayout;
  header->setSpacing(15);

  info_button_ = new QPushButton(this);
  info_button_->setObjectName(QStringLiteral("headerButton"));
  info_button_->setIcon(font_icon("info-circle", QColor("#A0AEC0")));
  info_button_->setToolTip(menu_texts::info_tooltip);
  info_button_->setAccessibleName(menu_texts::info_tooltip);
  connect(info_button_, &QPushButton::clicked, this, &MainMenu::show_contact_info);

  theme_button_ = new QPushButton(this);
  theme_button_->setObjectName(QStringLiteral("headerButton"));
  theme_button_->setIcon(font_icon("sun", QColor("#FFFFFF")));
  theme_button_->setToolTip(menu_texts::theme_tooltip);
  theme_button_->setAccessibleName(menu_texts::theme_tooltip);
  connect(theme_button_, &QPushButton::clicked, this, &MainMenu::toggle_theme);

  search_bar_ = new QLineEdit(this);
  search_bar_->setPlaceholderText(menu_texts::search_placeholder);
  search_bar_->setAccessibleName(menu_texts::search_placeholder);
  search_bar_->setFixedWidth(450);

  header->addWidget(info_button_);
  header->addWidget(theme_button_);
  header->addStretch();
  header->addWidget(search_bar_);
  header->addStretch();
  header->addWidget(new QWidget(this), 1);
  layout->addLayout(header);
}

MainMenu::~MainMenu() {
  // A calculator still open when the menu goes (a test, a failed start) goes with it.
  for (const QPointer<QMainWindow>& window : active_windows_) {
    if (!window) continue;
    window->setProperty("corvalen_closing", true);
    delete window.data();
  }
}

std::vector<QMainWindow*> MainMenu::active_windows() const {
  std::vector<QMainWindow*> out;
  for (const QPointer<QMainWindow>& window : active_windows_)
    if (window) out.push_back(window.data());
  return out;
}

void MainMenu::clear_page() {
  clear_layout(scroll_layout_);
  page_title_ = nullptr;
  page_cards_.clear();
  card_grid_ = nullptr;
  back_button_ = nullptr;
  home_button_ = nullptr;
}

void MainMenu::show_menu(CatalogFolder structure, const QString& title, bool from_back,
                         bool is_search) {
  clear_page();
  if (!from_back && !is_search) {
    // A folder already in the history (opened again from a search page) cuts the history back to
    // it, so Previous Menu goes where the user came from.
    const auto it = std::find_if(menu_stack_.begin(), menu_stack_.end(), [&](const Page& page) {
      return page.second == title && page.first == structure;
    });
    if (it == menu_stack_.end())
      menu_stack_.emplace_back(structure, title);
    else
      menu_stack_.erase(it + 1, menu_stack_.end());
  }
  if (!is_search) current_menu_ = {structure, title};
  is_search_page_ = is_search;

  page_title_ = new QLabel(title);
  page_title_->setObjectName(QStringLiteral("menuTitle"));
  page_title_->setTextFormat(Qt::PlainText);  // a search title holds what the user typed
  page_title_->setAlignment(Qt::AlignCenter);
  scroll_layout_->addWidget(page_title_);

  add_card_grid(structure);
  scroll_layout_->addStretch();
  if (menu_stack_.size() > 1 && !is_search) add_navigation_row();
  refresh_ui();
  emit page_shown(title);
}

void MainMenu::add_card_grid(const CatalogFolder& structure) {
  auto* grid_widget = new QWidget;
  card_grid_ = new QGridLayout(grid_widget);
  card_grid_->setContentsMargins(20, 20, 20, 20);
  card_grid_->setSpacing(30);
  auto place = [this](ClickableCard* card) {
    const int index = static_cast<int>(page_cards_.size());
    card_grid_->addWidget(card, index / cards_per_row, index % cards_per_row);
    page_cards_.push_back(card);
  };
  for (const CatalogFolder& folder : structure.folders) {
    auto* card = new ClickableCard("folder-open", folder.name, menu_texts::open_folder);
    card->setToolTip(menu_texts::folder_tooltip(folder.name));
    connect(card, &ClickableCard::clicked, this,
            [this, folder] { show_menu(folder, folder.name); });
    place(card);
  }
  for (const CatalogProgram& program : structure.programs) {
    auto* card = new ClickableCard("cogs", program.name, menu_texts::run);
    card->setToolTip(menu_texts::program_tooltip(program.name, program.type));
    connect(card, &ClickableCard::clicked, this, [this, program] { run_program(program); });
    place(card);
  }
  // Four equal columns however few the cards, so one or two cards keep a card's width; and rows
  // of their own height, so the room left below the cards is the page's, not theirs.
  for (int column = 0; column < cards_per_row; ++column) {
    card_grid_->setColumnStretch(column, 1);
    if (column >= static_cast<int>(page_cards_.size())) card_grid_->addItem(new EmptyCardSlot, 0, column);
  }
  grid_widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  scroll_layout_->addWidget(grid_widget);
}

void MainMenu::add_navigation_row() {
  auto* row = new QHBoxLayout;
  row->setSpacing(15);
  auto make = [](const char* icon, const QString& text) {
    auto* button = new QPushButton(font_icon(icon, navigation_icon_colour), text);
    button->setObjectName(QStringLiteral("navButton"));
    button->setMinimumHeight(45);
    return button;
  };
  back_button_ = make("arrow-left", menu_texts::back);
  home_button_ = make("home", menu_texts::home);
  connect(back_button_, &QPushButton::clicked, this, &MainMenu::go_back);
  connect(home_button_, &QPushButton::clicked, this, &MainMenu::go_to_main_menu);
  row->addWidget(back_button_);
  row->addWidget(home_button_);
  scroll_layout_->addLayout(row);
}

void MainMenu::start_search_timer(const QString&) { search_timer_->start(search_delay_ms); }

void MainMenu::perform_search() {
  filter_programs(search_bar_->text());
  search_bar_->setFocus();
}

void MainMenu::filter_programs(const QString& text) {
  if (text.isEmpty()) {
    const Page page = current_menu_;
    show_menu(page.first, page.second, true);
    return;
  }
  show_menu(search_catalog(folder_structure(), text), menu_texts::search_title(text), false, true);
}

void MainMenu::go_back() {
  if (menu_stack_.size() <= 1) return;
  menu_stack_.pop_back();
  const Page page = menu_stack_.back();
  show_menu(page.first, page.second, true);
}

void MainMenu::go_to_main_menu() {
  menu_stack_ = {{folder_structure(), menu_texts::root_title}};
  for (const QPointer<QMainWindow>& window : std::vector<QPointer<QMainWindow>>(active_windows_))
    end_window(window, "Error closing window in go_to_main_menu: ");
  active_windows_.clear();
  show_menu(folder_structure(), menu_texts::root_title, true);
  show_menu_window();
}

void MainMenu::show_contact_info() {
  dialogs().message(this, MessageKind::information, menu_texts::about_title, menu_texts::about_text,
                    Qt::RichText);
}

void MainMenu::toggle_theme() {
  if (current_theme_ == QLatin1String("dark")) {
    setStyleSheet(LIGHT_STYLESHEET);
    current_theme_ = QStringLiteral("light");
    theme_button_->setIcon(font_icon("moon", QColor("#1A202C")));
  } else {
    setStyleSheet(DARK_STYLESHEET);
    current_theme_ = QStringLiteral("dark");
    theme_button_->setIcon(font_icon("sun", QColor("#FFFFFF")));
  }
}

void MainMenu::refresh_ui() {
  update();
  repaint();
  QApplication::processEvents();
}

void MainMenu::closeEvent(QCloseEvent* event) {
  event->accept();
  for (const QPointer<QMainWindow>& window : std::vector<QPointer<QMainWindow>>(active_windows_))
    end_window(window, "Error closing window: ");
  active_windows_.clear();
  QApplication::processEvents();
}

}  // namespace corvalen
