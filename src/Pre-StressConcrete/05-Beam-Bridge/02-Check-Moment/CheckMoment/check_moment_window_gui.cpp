/*
 * Builds and runs the window that checks the bending moment of a prestressed section. One list of
 * inputs, made by calculator(), drives the rest: the panel makes a label and an editor for each
 * entry, and relabelling walks the same list again by key. Widgets are handed to the base frame as
 * they are built, and later code gets most of them back through its accessors, so building has to
 * finish before update_ui_texts() runs. The section drawing takes its own path: it reads the
 * fields directly at the click and needs no calculated result.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_window_gui.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view_dialog_gui.h"
#include "Pre-StressConcrete/own_frame_window_gui.h"
#include "base/modal_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/frame_texts.h"
#include "frame/fitting_widgets_gui.h"
#include "frame/results_table_gui.h"

namespace corvalen::CheckMoment {

namespace {

// Shared by the calculator and the window registration at the end, so both go by the same entry.
constexpr CatalogEntry kEntry{"Pre-StressConcrete/05-Beam-Bridge/02-Check Moment", "CheckMoment"};

// Selector constants are item positions, counted from 0. They hold only while the items of the
// matching text list keep their order in both languages.
constexpr int kTendonUnbonded = 1;  // item of the tendon selector
constexpr int kSectionTee = 1;      // item of the section selector
constexpr int kInputColumnWidth = 450;  // px, where the window has room
constexpr int kNarrowestInputs = 380;   // px, on the smallest screen

// Makes one numeric field from its key, the member it fills and its starting text. Negative values
// are ruled out; zero is allowed, which lets a section have, say, no compression bars.
Input<Inputs> size(const char* key, double Inputs::*member, const char* text) {
  return field(key, member).prefilled(QString::fromUtf8(text)).non_negative();
}

// The order of this list is the order of the rows on screen, and the three selectors must stay
// ahead of the fields for the separator to fall between them. Each key also names the widget and
// leads to its texts, so renaming one here means renaming it there and in show_section_window().
Calculator<Inputs, Values> calculator() {
  Calculator<Inputs, Values> c(kEntry, texts(), &calculate);
  c.inputs = {option("standard", &Inputs::standard),
              option("tendon", &Inputs::tendon),
              option("section", &Inputs::section),
              size("Ln", &Inputs::Ln, "10000").shown_when("tendon", kTendonUnbonded),
              size("b", &Inputs::b, "1000"),
              size("bw", &Inputs::bw, "400").shown_when("section", kSectionTee),
              size("Hf", &Inputs::Hf, "150").shown_when("section", kSectionTee),
              size("H", &Inputs::H, "800"),
              size("n_Strand", &Inputs::n_Strand, "8"),
              size("Asp_i", &Inputs::Asp_i, "98.7"),
              size("dp", &Inputs::dp, "700"),
              size("nb", &Inputs::nb, "4"),
              size("db", &Inputs::db, "25"),
              size("ds", &Inputs::ds, "750"),
              size("nb_prime", &Inputs::nb_prime, "2"),
              size("db_prime", &Inputs::db_prime, "20"),
              size("ds_prime", &Inputs::ds_prime, "60"),
              size("fc", &Inputs::fc, "35"),
              size("fy", &Inputs::fy, "400"),
              size("fpe", &Inputs::fpe, "1100"),
              size("fpu", &Inputs::fpu, "1860"),
              size("fpy", &Inputs::fpy, "1670")};
  // A failed calculation keeps the last success on screen and for Export.
  c.failure_display = FailureDisplay::keep_previous;
  c.language_switch = LanguageSwitch::recalculate_valid;
  c.export_file_name = QStringLiteral("Moment_Results.xlsx");
  return c;
}

// The window's own: its scrolling inputs and the section button.
QString window_style() {
  // The # selectors match object names set in setup_input_panel(); renaming a widget there
  // silently drops its style here.
  return QStringLiteral(R"(
QScrollArea#inputScroll, QWidget#inputPanel { background-color: #F8FAFC; border: none; }
QPushButton#view_section_button { background-color: #6366F1; }
QPushButton#view_section_button:hover { background-color: #4F46E5; }
QTableWidget { background-color: #FFFFFF; color: #111827; border: 1px solid #E2E8F0; }
)");
}

}  // namespace

MomentCalculatorGUI::MomentCalculatorGUI(QWidget* parent) : CalculatorFrame(make_road(calculator()), parent) {
  // Has to come first: the widgets below take centralWidget() as parent and go into the column
  // returned here.
  QVBoxLayout* central_layout = prestressed::own_frame_column(*this, QRect(50, 50, 1500, 850), window_style());
  setup_language_panel(central_layout);

  tab_widget_ = new QTabWidget(centralWidget());
  tab_widget_->setObjectName(QStringLiteral("tab_widget"));
  QFont tab_font(QStringLiteral("Arial"), 12);
  tab_font.setBold(true);
  tab_widget_->setFont(tab_font);
  central_layout->addWidget(tab_widget_, 1);
  // Made without a parent; addTab() below hands it to the tab widget, which then owns it.
  auto* tab = new QWidget();
  auto* tab_grid = new QGridLayout(tab);
  tab_grid->setContentsMargins(10, 10, 10, 10);
  tab_grid->setSpacing(12);
  tab_widget_->addTab(tab, QString());
  setup_input_panel(tab_grid);
  setup_results_panel(tab_grid);

  // The builders leave labels, buttons and the tab title empty, and this call fills them. It
  // reaches into both panels and the language row, so it cannot move above the setup calls.
  update_ui_texts();
  apply_visibility();
  update_calculate_button();
}

MomentCalculatorGUI::~MomentCalculatorGUI() = default;

// Builds the language row. The combo is filled before its signal is connected, because adding the
// first item already changes the current index from -1 to 0 and would call change_language() while
// the tabs do not exist yet.
void MomentCalculatorGUI::setup_language_panel(QVBoxLayout* central) {
  auto* row = new QGridLayout();
  row->setContentsMargins(0, 0, 0, 0);
  language_label_ = prestressed::field_label(centralWidget(), QStringLiteral("language"));
  auto* combo = new QComboBox(centralWidget());
  combo->setObjectName(QStringLiteral("language_combo"));
  combo->setMinimumWidth(100);
  // The items come from the Persian list whatever the current language, and are not relabelled
  // later. update_ui_texts() looks them up by exact text, so they must read exactly as it spells
  // them.
  combo->addItems(text_list(Language::fa, QStringLiteral("language_combo")));
  language_label_->setBuddy(combo);
  set_language_combo(combo);
  row->addWidget(language_label_, 0, 0, Qt::AlignLeft);
  row->addWidget(combo, 0, 1, Qt::AlignRight);
  central->addLayout(row);
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MomentCalculatorGUI::change_language);
}

// Lays out one grid row per input, then the buttons. With three selectors in rows 0 to 2, the
// separator takes row 3, the first field, Ln, row 4, and the nineteenth field row 22.
void MomentCalculatorGUI::setup_input_panel(QGridLayout* tab_grid) {
  auto* panel = new QWidget();
  panel->setObjectName(QStringLiteral("inputPanel"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(10, 10, 10, 10);
  auto* grid = new QGridLayout();
  grid->setVerticalSpacing(8);
  column->addLayout(grid);

  int row = 0;
  bool separated = false;
  for (const InputSpec& input : road().inputs()) {
    // The flag lets the line in once, just before the first field; row++ gives it a row of its
    // own.
    if (input.is_field() && !separated) {
      auto* line = new QFrame(panel);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      grid->addWidget(line, row++, 0, 1, 2);
      separated = true;
    }
    QLabel* label = prestressed::field_label(panel, input.key, prestressed::LabelFit::wraps);
    grid->addWidget(label, row, 0);
    if (input.is_field()) {
      auto* edit = new QLineEdit(input.default_text, panel);
      edit->setObjectName(input.key);
      // Registers the pair under its key, which is how update_ui_texts() finds the label again.
      add_entry(input.key, label, edit);
      grid->addWidget(edit, row, 1);
    } else {
      auto* combo = new OptionList(panel);
      // The same key with _combo names both the widget and its list of items.
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      combo->addItems(text_list(input.key + QStringLiteral("_combo")));
      add_option(input.key, label, combo);
      grid->addWidget(combo, row, 1);
    }
    ++row;
  }

  auto* calculate = new QPushButton(panel);
  calculate->setObjectName(QStringLiteral("calculate_button"));
  section_button_ = new QPushButton(panel);
  section_button_->setObjectName(QStringLiteral("view_section_button"));
  auto* export_button = new QPushButton(panel);
  export_button->setObjectName(QStringLiteral("export_button"));
  // There is nothing to export until a calculation has given results.
  export_button->setEnabled(false);
  for (QPushButton* button : {calculate, section_button_, export_button}) column->addWidget(button);
  // Takes up spare height, so the rows and buttons stay together at the top.
  column->addStretch();
  // The frame gets only these two buttons; the section button stays with this class, which
  // connects it itself.
  set_buttons(calculate, export_button);
  connect(section_button_, &QPushButton::clicked, this, &MomentCalculatorGUI::show_section_window);

  // The column prefers 450 px and gives way to the results on a smaller screen, its labels
  // wrapping; it scrolls down, never sideways.
  auto* scroll = new PanelScroll(panel, kInputColumnWidth, kNarrowestInputs, PanelWidth::given);
  scroll->setObjectName(QStringLiteral("inputScroll"));
  fit_grid_columns(grid, scroll->viewport(), {250, 150});
  tab_grid->addWidget(scroll, 0, 0);
}

void MomentCalculatorGUI::setup_results_panel(QGridLayout* tab_grid) {
  auto* panel = new QWidget();
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  results_label_ = prestressed::field_label(panel, QStringLiteral("results"));
  auto* table = new ResultsTable(panel);
  table->setObjectName(QStringLiteral("results_table"));
  // The count is fixed here from the current language's headers. Relabelling only replaces header
  // texts, so both languages need the same number of them.
  table->setColumnCount(text_list(QStringLiteral("table_headers")).size());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setFont(font());  // the window's, not the bold tab font around it
  // Formulas and calculations read left to right in the Persian table too; the columns keep these
  // widths while the window has room and shrink together, wrapping, where it has not.
  set_results_table(table);
  // One width per header, 1160 px together; a new column needs a width here too.
  set_preferred_column_widths(table, {220, 280, 280, 100, 80, 200});
  layout->addWidget(results_label_);
  layout->addWidget(table, 1);
  tab_grid->addWidget(panel, 0, 1);
  // The results take what the inputs leave; the table scrolls where the window is narrow.
  tab_grid->setColumnStretch(1, 1);
}

void MomentCalculatorGUI::change_language(int index) {
  // An index of -1 gives an empty text and so counts as Persian.
  const Language chosen =
      language_combo()->itemText(index).contains(QStringLiteral("English")) ? Language::en : Language::fa;
  // Also ends the call that arises when update_ui_texts() moves the combo during construction,
  // where no blocker is set: the item selected then already matches the current language.
  if (chosen == language()) return;
  set_language(chosen);
  // update_ui_texts() sets the combo's index; blocking its signals keeps that from calling back
  // into this slot. The language is set before, since the texts are looked up in the current one.
  const QSignalBlocker blocker(language_combo());
  update_ui_texts();
}

void MomentCalculatorGUI::update_ui_texts() {
  setWindowTitle(text(QStringLiteral("window_title")));
  tab_widget_->setTabText(0, text(QStringLiteral("tab_inputs")));
  for (const InputSpec& input : road().inputs()) {
    label(input.key)->setText(text(input.label_text_key()));
    // Fields have no option list, so only selectors enter this branch.
    if (QComboBox* combo = option(input.key)) {
      const QStringList items = text_list(input.key + QStringLiteral("_combo"));
      // Items are renamed in place, not cleared and added again, so the chosen index and what
      // depends on it survive the switch. Should the lists differ in length, the surplus items
      // keep their old text.
      for (int i = 0; i < combo->count() && i < items.size(); ++i) combo->setItemText(i, items[i]);
    }
  }
  calculate_button()->setText(text(QStringLiteral("calculate_button")));
  section_button_->setText(text(QStringLiteral("view_section_button")));
  export_button()->setText(text(QStringLiteral("export_button")));
  results_label_->setText(text(QStringLiteral("results_label")));
  results_table()->setHorizontalHeaderLabels(text_list(QStringLiteral("table_headers")));
  language_label_->setText(text(QStringLiteral("language_label")));
  // findText() matches the whole item; were neither name found, -1 would clear the selection.
  language_combo()->setCurrentIndex(
      language_combo()->findText(language() == Language::en ? QStringLiteral("English") : QStringLiteral("فارسی")));
  // Kept last, when every label and header already carries the new language.
  finish_language_switch();
}

void MomentCalculatorGUI::show_section_window() {
  // Whatever the fields hold now; a text that is no number draws as 0.
  const FrameInputs raw = raw_inputs();
  // Only the shape and the sizes listed below are filled; material strengths, the span, the
  // standard and the tendon type keep their defaults, as section_view_inputs() does not read them.
  Inputs typed;
  typed.section = option(QStringLiteral("section"))->currentIndex() == kSectionTee ? SectionShape::tee
                                                                                   : SectionShape::rectangular;
  // Must cover each number section_view_inputs() passes on; one left out would be drawn with its
  // default instead of the typed value.
  for (const auto& [key, member] : std::initializer_list<std::pair<const char*, double Inputs::*>>{
           {"b", &Inputs::b},
           {"H", &Inputs::H},
           {"bw", &Inputs::bw},
           {"Hf", &Inputs::Hf},
           {"n_Strand", &Inputs::n_Strand},
           {"Asp_i", &Inputs::Asp_i},
           {"dp", &Inputs::dp},
           {"nb", &Inputs::nb},
           {"db", &Inputs::db},
           {"ds", &Inputs::ds},
           {"nb_prime", &Inputs::nb_prime},
           {"db_prime", &Inputs::db_prime},
           {"ds_prime", &Inputs::ds_prime}})
    typed.*member = raw.number(QString::fromUtf8(key));
  // Zero sizes are replaced here, not refused: a T with b 1000 and bw 0 gets a web 1000 wide. With
  // the starting values, Asp_i 98.7 gives a strand disc of about 11.2 mm, and in a rectangle 1000
  // wide the four tension bars are centred 50, 350, 650 and 950 mm from the left.
  const Outcome<SectionView> view = make_section_view(section_view_inputs(typed));
  // A count too large for an int ends here, before a dialog is made; value() is read only on
  // success.
  if (!view) {
    message(MessageKind::warning, frame_key::warning_title, text(QStringLiteral("error_invalid_input")));
    return;
  }
  // The dialog is local and goes when this function returns, so the next click reads the fields
  // afresh.
  SectionViewDialog dialog(this, view.value());
  run_modal(dialog);
}

CORVALEN_REGISTER_WINDOW(kEntry, MomentCalculatorGUI)

}  // namespace corvalen::CheckMoment
