/*
 * Runs one calculation window over its road. Registered widgets are read into a FrameInputs
 * snapshot, which goes to the road for gating, refusal or calculation; the outcome then becomes
 * messages, table rows and button states. A layout has to register its buttons and results table
 * before any calculation or relabelling, because those paths use the pointers directly. The road
 * holds the kept results, so whatever may change them is followed by update_calculate_button,
 * which asks the road afresh.
 */
#include "frame/calculator_frame_gui.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "frame/frame_texts.h"
#include "frame/results_table_gui.h"
#include "frame/screen_fit_gui.h"
#include "frame/standard_frame_style.h"

namespace corvalen {

namespace {
template <class W>
W* widget_of(const std::map<QString, W*>& widgets, const QString& key) {
  // find leaves the map as it is for an unknown key, where operator[] would insert a null entry
  // that the loops over the maps would then dereference.
  auto it = widgets.find(key);
  return it == widgets.end() ? nullptr : it->second;
}
}  // namespace

CalculatorFrame::CalculatorFrame(CalculationRoad road, QWidget* parent) : QMainWindow(parent), road_(std::move(road)) {}

CalculatorFrame::~CalculatorFrame() = default;

QLineEdit* CalculatorFrame::entry(const QString& key) const { return widget_of(entries_, key); }
QLabel* CalculatorFrame::label(const QString& key) const { return widget_of(labels_, key); }
QComboBox* CalculatorFrame::option(const QString& key) const { return widget_of(options_, key); }
QPushButton* CalculatorFrame::view_button(const QString& key) const { return widget_of(view_buttons_, key); }

bool CalculatorFrame::input_visible(const QString& key) const { return road_.shown(key, raw_inputs()); }

// Hidden inputs are included too, since the maps know nothing of visibility; the road decides
// which of them count. The layout's own inputs go in last, on a snapshot that already holds the
// language, texts and choices.
FrameInputs CalculatorFrame::raw_inputs() const {
  FrameInputs raw;
  raw.language = language_;
  for (const auto& [key, edit] : entries_) raw.set_field(key, edit->text());
  for (const auto& [key, combo] : options_) raw.set_option(key, combo->currentIndex(), combo->currentText());
  add_layout_inputs(raw);
  return raw;
}

QSize CalculatorFrame::sizeHint() const { return QMainWindow::sizeHint().boundedTo(screen_room(this).size()); }

void CalculatorFrame::set_results_table(QTableWidget* table) {
  results_table_ = table;
  make_readable(table);
}

// textChanged also fires when code sets the text, so filling a field from the program runs the
// gate just as typing does.
void CalculatorFrame::add_entry(const QString& key, QLabel* label, QLineEdit* edit) {
  entries_[key] = edit;
  labels_[key] = label;
  label->setBuddy(edit);
  connect(edit, &QLineEdit::textChanged, this, &CalculatorFrame::update_calculate_button);
}

void CalculatorFrame::add_option(const QString& key, QLabel* label, QComboBox* combo) {
  options_[key] = combo;
  labels_[key] = label;
  label->setBuddy(combo);
  // A new choice can change which inputs apply, so visibility is worked out again here; a field's
  // text change runs the gate alone.
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    if (refilling_options) return;
    apply_visibility();
    update_calculate_button();
  });
}

// Calculate is required, while Export may be null for a frame without one.
void CalculatorFrame::set_buttons(QPushButton* calculate, QPushButton* export_button) {
  calculate_button_ = calculate;
  export_button_ = export_button;
  connect(calculate_button_, &QPushButton::clicked, this, &CalculatorFrame::calculate_button_pushed);
  if (export_button_) connect(export_button_, &QPushButton::clicked, this, &CalculatorFrame::export_to_excel);
}

CalculatorFrame::TabbedCentral CalculatorFrame::build_tabbed_central() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* main_layout = new QVBoxLayout(central);
  main_layout->setObjectName(QStringLiteral("main_layout"));
  main_layout->setContentsMargins(15, 15, 15, 15);
  main_layout->setSpacing(10);

  auto* panel = new QGridLayout();
  panel->setObjectName(QStringLiteral("language_panel"));
  panel->setContentsMargins(0, 0, 0, 0);
  panel->setSpacing(10);
  auto* label = new QLabel(central);
  label->setObjectName(QStringLiteral("language_label"));
  auto* combo = new QComboBox(central);
  combo->setObjectName(QStringLiteral("language_combo"));
  // The list is filled from the fa texts whatever the current language, so a language switch need
  // not refill it.
  combo->addItems(text_list(Language::fa, QStringLiteral("language_combo")));
  label->setBuddy(combo);
  set_language_combo(combo);
  panel->addWidget(label, 0, 0, Qt::AlignLeft);
  panel->addWidget(combo, 0, 1, Qt::AlignRight);
  main_layout->addLayout(panel);

  auto* tabs = new QTabWidget(central);
  tabs->setObjectName(QStringLiteral("tab_widget"));
  tabs->setFont(QFont(QStringLiteral("Arial"), 15));
  main_layout->addWidget(tabs);
  // Created without a parent because addTab hands it to the tab widget. Its title stays empty
  // until relabel_tabbed sets the text of tab 0.
  auto* tab = new QWidget();
  tabs->addTab(tab, QString());
  return {label, tabs, tab};
}

CalculatorFrame::StandardWindow CalculatorFrame::build_standard_window(const QRect& geometry) {
  set_fitted_geometry(this, geometry);
  setFont(QFont(QStringLiteral("Arial"), 13));
  setStyleSheet(standard_frame_style());
  const TabbedCentral head = build_tabbed_central();
  auto* tab_grid = new QGridLayout(head.tab);
  tab_grid->setContentsMargins(15, 15, 15, 15);
  tab_grid->setSpacing(12);
  return {head, tab_grid};
}

// Each view the road declares needs its button registered by now, as the lookup's result is used
// unchecked; an input without a label is skipped.
void CalculatorFrame::relabel_tabbed(const TabbedCentral& head, QLabel* results_label) {
  setWindowTitle(text(QStringLiteral("window_title")));
  head.tab_widget->setTabText(0, text(QStringLiteral("tab_inputs")));
  for (const InputSpec& input : road_.inputs())
    if (QLabel* l = label(input.key)) l->setText(text(input.label_text_key()));
  calculate_button_->setText(text(QStringLiteral("calculate_button")));
  for (const ViewSpec& view : road_.views()) view_button(view.key)->setText(text(view.key));
  if (export_button_) export_button_->setText(text(QStringLiteral("export_button")));
  results_label->setText(text(QStringLiteral("results_label")));
  results_table_->setHorizontalHeaderLabels(text_list(QStringLiteral("table_headers")));
  head.language_label->setText(text(QStringLiteral("language_label")));
}


void CalculatorFrame::add_view_button(const QString& key, QPushButton* button) {
  view_buttons_[key] = button;
  button->setEnabled(false);
  // The key is captured by value: the lambda outlives this call, and a reference could dangle by
  // the time of the click.
  connect(button, &QPushButton::clicked, this, [this, key] { open_view(key); });
}

// Only the registrations go; deleting the widgets is left to the layout. Pointers left here after
// a deletion would be read by the next raw_inputs. Calculate, Export and the results table stay
// registered.
void CalculatorFrame::forget_inputs() {
  entries_.clear();
  labels_.clear();
  options_.clear();
  view_buttons_.clear();
}

void CalculatorFrame::apply_visibility() {
  // One snapshot serves the whole loop, so all inputs are judged against the same choices.
  const FrameInputs raw = raw_inputs();
  for (const InputSpec& input : road_.inputs()) {
    const bool shown = input_shown(input, raw);
    QWidget* editor = input.is_field() ? static_cast<QWidget*>(entry(input.key)) : option(input.key);
    for (QWidget* w : {static_cast<QWidget*>(label(input.key)), editor}) {
      // An input supplied by the layout itself may have no registered label or editor.
      if (!w) continue;
      w->setVisible(shown);
      w->setEnabled(shown);
    }
  }
}

void CalculatorFrame::refill_options() {
  // clear, addItems and setCurrentIndex all emit currentIndexChanged; without the flag, visibility
  // and the gate would run on half-filled lists.
  refilling_options = true;
  for (const auto& [key, combo] : options_) {
    const int chosen = combo->currentIndex();
    combo->clear();
    combo->addItems(text_list(road_.input(key)->items_text_key()));
    // With choice 2 of 4 items, clear drops the index to -1 and this puts 2 back. If the new list
    // had only 2 items, 2 < 2 fails and the first item is chosen, as it is when nothing was chosen
    // before.
    combo->setCurrentIndex(chosen >= 0 && chosen < combo->count() ? chosen : 0);
  }
  refilling_options = false;
}

void CalculatorFrame::update_calculate_button() {
  // Registered fields can change before set_buttons has run.
  if (!calculate_button_) return;
  const GateState gate = road_.gate(raw_inputs());
  if (gates_calculate()) calculate_button_->setEnabled(gate.calculate);
  // An ungated frame has nothing to say about texts that are not numbers.
  const bool results = road_.has_kept() && (gate.numbers || !gates_calculate());
  // Typing a non-number into a read field of a gating frame closes the views, and Export if gated,
  // though the results stay kept; correcting the text opens them again without a new calculation.
  if (export_button_) export_button_->setEnabled(results || !gates_export());
  for (const auto& [key, button] : view_buttons_) button->setEnabled(results && road_.view_available(key));
}

void CalculatorFrame::calculate_button_pushed() {
  if (refused_as_typed()) return;
  // Set only once the typed texts pass, so a refused press does not count, but a calculation that
  // then fails does.
  pressed_ = true;
  run(false);
}

void CalculatorFrame::recalculate() {
  if (!refused_as_typed()) run(true);
}

bool CalculatorFrame::refused_as_typed() {
  const std::optional<QString> refusal = road_.typed_refusal(raw_inputs(), language_);
  if (refusal) message(MessageKind::critical, frame_key::error_title, *refusal);
  return refusal.has_value();
}

void CalculatorFrame::run(bool recalculating) { show_outcome(road_.calculate(raw_inputs(), language_), recalculating); }

void CalculatorFrame::show_outcome(const Outcome<ResultSteps>& outcome, bool recalculating) {
  if (!outcome.ok()) {
    show_failure(outcome.failure(), recalculating);
  } else {
    for (const QString& warning : outcome->warnings) message(MessageKind::warning, frame_key::warning_title, warning);
    for (const QString& information : outcome->informations)
      message(MessageKind::information, frame_key::information_title, information);
    // A stopped outcome is a success without rows: its messages are still shown, but the table is
    // emptied and results_shown is not called.
    if (outcome->stopped) {
      results_table_->setRowCount(0);
    } else {
      show_rows(results_table_, road_.results_table_data()->data);
      results_shown();
    }
  }
  // Reached on success, stop and failure alike, since each may change what the road keeps.
  update_calculate_button();
}

void CalculatorFrame::show_failure(const Failure& failure, bool recalculating) {
  // A recalculation reports its failure even where the rules want no box, because the user did not
  // press Calculate and would otherwise not learn of it.
  if (road_.rules().failure_box != FailureBox::none || recalculating)
    message(MessageKind::critical, frame_key::error_title, road_.failure_text(failure, language_));
  switch (road_.rules().failure_display) {
    case FailureDisplay::error_row:
      show_error_row(results_table_, text(frame_key::error_row), failure.message);
      break;
    case FailureDisplay::empty_table:
      results_table_->setRowCount(0);
      break;
    // Both leave the table untouched; nothing here tells them apart.
    case FailureDisplay::keep_table:
    case FailureDisplay::keep_previous:
      break;
  }
}

void CalculatorFrame::finish_language_switch() {
  if (road_.has_kept()) {
    switch (road_.rules().language_switch) {
      case LanguageSwitch::recalculate:
        recalculate();
        break;
      case LanguageSwitch::recalculate_valid:
        // Goes straight to the road, without the typed-text refusal that recalculate makes first.
        show_outcome(road_.recalculate_kept(raw_inputs(), language_), true);
        break;
      case LanguageSwitch::relabel_parameters:
        set_parameter_cells(results_table_, road_.parameter_texts(language_));
        break;
    }
  }
  // Needed for the paths that calculate nothing: no kept results, a refused recalculation, or
  // relabelled cells only.
  update_calculate_button();
}

void CalculatorFrame::drop_results() {
  // Dropped before the gate runs, which would otherwise still find kept results and leave the view
  // buttons open.
  road_.drop_kept();
  results_table_->setRowCount(0);
  update_calculate_button();
}

// The title is a text key looked up in the current language; the body is shown as given.
void CalculatorFrame::message(MessageKind kind, const QString& title_key, const QString& body) {
  dialogs().message(this, kind, text(title_key), body);
}

void CalculatorFrame::open_view(const QString& key) {
  ViewContext context;
  context.owner = this;
  context.language = language_;
  context.inputs = raw_inputs();
  // Points at this frame's own road, so it is valid only as long as the frame lives.
  context.road = &road_;
  road_.open_view(key, context);
}

void CalculatorFrame::export_to_excel() {
  // A frame that does not gate Export leaves the button open, so a click can arrive with nothing
  // to write.
  if (!road_.has_kept()) return;
  const QString path = dialogs().save_file_name(this, road_.export_title(language_), road_.export_file_name(),
                                                text(frame_key::save_filter));
  // An empty path means the user cancelled the dialog.
  if (path.isEmpty()) return;
  const Outcome<WorkbookWritten> written = write_workbook(path, road_.sheets(language_));
  // A failed write is always reported, a successful one only if the rules ask for confirmation.
  if (!written.ok())
    message(MessageKind::critical, frame_key::error_title,
            fill_placeholder(text(frame_key::save_failed), written.message()));
  else if (road_.rules().confirm_export)
    message(MessageKind::information, frame_key::success_title, text(frame_key::save_succeeded));
}

}  // namespace corvalen
