/*
 * Builds the shear window and ties its form to the calculation. One list of field groups supplies
 * both the edit boxes and the readers that fill the inputs, so the two cannot drift apart. The
 * frame holds the latest result; the table is always redrawn from that result, after a
 * calculation, a language switch or a change of method. Changing the method recalculates, and
 * drops the old rows if no result of the new method comes out, so rows and selector agree.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_window_gui.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_table.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts_window_gui.h"
#include "Pre-StressConcrete/own_frame_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/frame_texts.h"
#include "frame/results_table_gui.h"
#include "frame/text_direction_gui.h"

namespace corvalen::ShearBeam {

namespace {

constexpr CatalogEntry kEntry{"Pre-StressConcrete/05-Beam-Bridge/03-Check Shear", "Shear-Beam"};

// Must match the order of the "methods" list in the texts.
constexpr int kAashto = 1;  // item of the method selector

// The fields as typed, read by the window's rule: every one of them must read as a number, the
// AASHTO group's included while it is hidden.
struct Typed {
  Inputs in;
  // Cleared by the first field that is not a number and never set again during the reading.
  bool readable = true;
};

// Makes the reader of one numeric field. The member pointer says which double of Inputs receives
// the value, so one lambda body serves all of them; number("bw", "400", &Inputs::bw) writes to
// in.bw.
Input<Typed> number(const char* key, const char* default_text, double Inputs::*member) {
  InputSpec spec;
  spec.key = QString::fromUtf8(key);
  spec.default_text = QString::fromUtf8(default_text);
  spec.rule = FieldRule::number;
  return Input<Typed>(spec, [member](Typed& typed, const FrameInputs& raw, const InputSpec& s) {
    // Text that is no number is not refused here, it only clears the flag; calculate_typed() then
    // answers for the whole form with a single message.
    const InputNumber n = raw.input(s.key);
    if (n.is_number())
      typed.in.*member = n.value;
    else
      typed.readable = false;
    return true;
  });
}

Input<Typed> method_option() {
  InputSpec spec;
  spec.kind = InputSpec::Kind::option;
  spec.key = QStringLiteral("method");
  spec.items_key = QStringLiteral("methods");
  return Input<Typed>(spec, [](Typed& typed, const FrameInputs& raw, const InputSpec& s) {
    // No selection (-1) falls to ACI 318 as well.
    typed.in.method = raw.option_index(s.key) == kAashto ? Method::aashto_lrfd : Method::aci_318;
    return true;
  });
}

Outcome<Calculated<ShearAnalysis>> calculate_typed(const Typed& typed, Language language) {
  // Comes before the calculation because an unreadable field has left its member at zero, which
  // would otherwise be computed as if typed.
  if (!typed.readable) return refusal(texts().text(language, QStringLiteral("error_invalid_input")));
  return calculate(typed.in, language);
}

struct Group {
  const char* key;
  std::vector<Input<Typed>> fields;
};

// The one place where fields are declared: calculator() takes the readers from it and
// setup_input_tab_content() the boxes. A new field needs a double in Inputs, an entry here and a
// "_label" text. The groups appear in this order, and each group key is also the key of its title.
const std::vector<Group>& groups() {
  static const std::vector<Group> all{
      {"group_geom",
       {number("bw", "400", &Inputs::bw), number("h", "1000", &Inputs::h), number("A", "500000", &Inputs::A),
        number("I", "5e10", &Inputs::I), number("yt", "500", &Inputs::yt), number("yb", "500", &Inputs::yb),
        number("Zt", "8e7", &Inputs::Zt), number("Zb", "8e7", &Inputs::Zb), number("d", "900", &Inputs::d)}},
      {"group_mat",
       {number("fc", "40", &Inputs::fc), number("Fpu", "1860", &Inputs::Fpu), number("fy", "400", &Inputs::fy),
        number("Es", "200000", &Inputs::Es), number("As", "0", &Inputs::As)}},
      {"group_load",
       {number("Wg", "10", &Inputs::Wg), number("wL", "15", &Inputs::wL), number("wSD", "5", &Inputs::wSD),
        number("Ln", "20", &Inputs::Ln)}},
      {"group_stress",
       {number("F", "2500", &Inputs::F), number("L1", "6", &Inputs::L1), number("e0", "100", &Inputs::e0),
        number("e_mid", "300", &Inputs::e_mid)}},
      {"group_aashto",
       {number("Aps", "987.1", &Inputs::Aps), number("fp0", "1302", &Inputs::fp0), number("k", "0.28", &Inputs::k),
        number("beta_in", "0.8", &Inputs::beta_in), number("Phi_c", "0.9", &Inputs::Phi_c),
        number("bf", "1220", &Inputs::bf), number("Ep", "195000", &Inputs::Ep)}},
  };
  return all;
}

void open_charts(const ShearAnalysis& analysis, const ViewContext& view) {
  ShearChartsWindow::open(analysis, view.language, view.owner);
}

Calculator<Typed, ShearAnalysis> calculator() {
  Calculator<Typed, ShearAnalysis> c(kEntry, texts(), &calculate_typed);
  c.inputs = {method_option()};
  // The hidden AASHTO fields are included, so they are read under ACI too.
  for (const Group& group : groups()) c.inputs.insert(c.inputs.end(), group.fields.begin(), group.fields.end());
  // A failed calculation leaves the earlier rows in place, which is why on_method_change() looks
  // at the method of what remains.
  c.failure_display = FailureDisplay::keep_previous;
  c.confirm_export = true;
  c.export_file_name = QStringLiteral("Shear_Analysis.xlsx");
  // The sheet of the kept stations under their own method's headers, its notes in the language shown.
  c.sheets = [](const Calculated<ShearAnalysis>& kept, Language, Language current) {
    return std::vector<WorkbookSheet>{station_sheet(kept.payload, current)};
  };
  // The key must equal the one given to add_view_button(), which ties the button to this view.
  c.views = {view("show_charts_button", &open_charts)};
  return c;
}

// The window's own: the scrolling groups, the chart button, the note and the station table.
QString window_style() {
  // The # selectors match object names set in the setup functions below; renaming a widget there
  // silently loses its style.
  return QStringLiteral(R"(
QWidget#inputContainer { background: transparent; }
QScrollArea#inputScroll { background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QGroupBox {
  font-weight: bold; color: #1F2937; background-color: #FFFFFF; border: 1px solid #D1D5DB;
  border-radius: 8px; margin-top: 15px; padding-top: 10px;
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 5px; }
QLabel[role="field"] { color: #374151; font-size: 12px; }
QLineEdit:focus { background-color: #F0FDF4; }
QPushButton { font-size: 14px; padding: 12px; }
QPushButton#show_charts_button { background-color: #8B5CF6; }
QPushButton#show_charts_button:hover { background-color: #7C3AED; }
QLabel#note_label { color: #DC2626; font-style: italic; font-weight: bold; margin-bottom: 5px; }
QTableWidget {
  background-color: #FFFFFF; alternate-background-color: #F0FDF4; border: none; color: #111827;
  border-radius: 6px;
}
QTableWidget::item { padding: 8px 4px; }
)");
}

}  // namespace

// The order matters: all widgets must exist before update_ui_texts(), which writes to the tabs,
// the buttons, the note and the method selector without testing them.
MainWindow::MainWindow(QWidget* parent) : CalculatorFrame(make_road(calculator()), parent) {
  QVBoxLayout* central_layout = prestressed::own_frame_column(*this, QRect(50, 50, 1400, 900), window_style());
  setup_language_panel(central_layout);
  setup_tabs(central_layout);
  update_ui_texts();
  // Called by hand because the selector was connected after it was filled and has sent nothing
  // yet; this first call hides the AASHTO group under ACI.
  on_method_change(method_combo()->currentIndex());
}

MainWindow::~MainWindow() = default;

// Looks up without inserting and returns null for an unknown key, where operator[] would add an
// empty entry that update_ui_texts() later dereferences.
QGroupBox* MainWindow::group(const QString& key) const {
  auto it = groups_.find(key);
  return it == groups_.end() ? nullptr : it->second;
}

void MainWindow::setup_language_panel(QVBoxLayout* central) {
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  language_label_ = prestressed::field_label(centralWidget(), QStringLiteral("language"));
  auto* combo = new QComboBox(centralWidget());
  combo->setObjectName(QStringLiteral("language_combo"));
  // Filled once and never refilled on a language switch: the Persian and English lists hold the
  // same two names.
  combo->addItems(text_list(Language::fa, QStringLiteral("language_combo")));
  language_label_->setBuddy(combo);
  set_language_combo(combo);
  row->addWidget(language_label_);
  row->addWidget(combo);
  row->addStretch();
  central->addLayout(row);
  // Connected after filling, since adding items to an empty combo moves its index to 0 and would
  // start a language switch while the window is half built.
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::change_language);
}

void MainWindow::setup_tabs(QVBoxLayout* central) {
  tab_widget_ = new QTabWidget(centralWidget());
  tab_widget_->setObjectName(QStringLiteral("tab_widget"));
  QFont font(QStringLiteral("Arial"), 11);
  font.setBold(true);
  tab_widget_->setFont(font);
  input_tab_ = new QWidget();
  analysis_tab_ = new QWidget();
  // Titles stay empty until update_ui_texts() sets them in the current language.
  tab_widget_->addTab(input_tab_, QString());
  tab_widget_->addTab(analysis_tab_, QString());
  setup_analysis_tab_content();
  setup_input_tab_content();
  central->addWidget(tab_widget_, 1);
}

void MainWindow::setup_input_tab_content() {
  auto* grid = new QGridLayout(input_tab_);
  grid->setContentsMargins(10, 10, 10, 10);
  auto* scroll = new QScrollArea(input_tab_);
  scroll->setObjectName(QStringLiteral("inputScroll"));
  scroll->setWidgetResizable(true);
  auto* container = new QWidget();
  container->setObjectName(QStringLiteral("inputContainer"));
  auto* stack = new QVBoxLayout(container);
  stack->setSpacing(15);
  stack->setContentsMargins(20, 20, 20, 20);
  create_method_selector(stack);
  for (const Group& g : groups()) {
    QStringList keys;
    // Only the keys are passed on; create_group() fetches each default text through the road.
    for (const Input<Typed>& field : g.fields) keys << field.spec().key;
    create_group(stack, QString::fromUtf8(g.key), keys);
  }

  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(10);
  auto* calculate = new QPushButton(container);
  calculate->setObjectName(QStringLiteral("calculate_button"));
  auto* charts = new QPushButton(container);
  charts->setObjectName(QStringLiteral("show_charts_button"));
  auto* export_button = new QPushButton(container);
  export_button->setObjectName(QStringLiteral("export_button"));
  // Nothing has been calculated yet, so there is nothing to export.
  export_button->setEnabled(false);
  for (QPushButton* button : {calculate, charts, export_button}) buttons->addWidget(button);
  stack->addLayout(buttons);
  stack->addStretch();
  set_buttons(calculate, export_button);
  add_view_button(QStringLiteral("show_charts_button"), charts);

  // The container is created without a parent; the scroll area takes ownership of it here, with
  // its layout already complete.
  scroll->setWidget(container);
  grid->addWidget(scroll, 0, 0);
}

void MainWindow::create_method_selector(QVBoxLayout* parent_layout) {
  auto* box = new QGroupBox();
  box->setObjectName(QStringLiteral("group_general"));
  groups_[QStringLiteral("group_general")] = box;
  auto* row = new QHBoxLayout(box);
  QLabel* label = prestressed::field_label(box, QStringLiteral("method"));
  auto* combo = new QComboBox(box);
  combo->setObjectName(QStringLiteral("method_combo"));
  combo->addItems(text_list(road().input(QStringLiteral("method"))->items_text_key()));
  add_option(QStringLiteral("method"), label, combo);
  // Connected only after the items are in: the index change caused by filling would call
  // on_method_change(), which needs the AASHTO group that create_group() has not made yet.
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::on_method_change);
  row->addWidget(label);
  row->addWidget(combo, 1);
  parent_layout->addWidget(box);
}

// Every key in `fields` must belong to an input of the calculator, because the result of
// road().input() is used without a null test. The box is remembered under its group key so that
// its title and visibility can be changed later.
void MainWindow::create_group(QVBoxLayout* parent_layout, const QString& group_key, const QStringList& fields) {
  auto* box = new QGroupBox();
  box->setObjectName(group_key);
  groups_[group_key] = box;
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(10);
  grid->setHorizontalSpacing(15);
  int row = 0;
  for (const QString& key : fields) {
    QLabel* label = prestressed::field_label(box, key);
    auto* edit = new QLineEdit(road().input(key)->default_text, box);
    edit->setObjectName(key);
    add_entry(key, label, edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);
  parent_layout->addWidget(box);
}

void MainWindow::setup_analysis_tab_content() {
  auto* layout = new QVBoxLayout(analysis_tab_);
  layout->setContentsMargins(15, 15, 15, 15);
  note_label_ = new QLabel(analysis_tab_);
  note_label_->setObjectName(QStringLiteral("note_label"));
  // Italic Persian needs a face with its letters; the program's own Persian face stands behind Arial.
  QFont note_font = note_label_->font();
  note_font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Vazirmatn")});
  note_label_->setFont(note_font);
  auto* table = new QTableWidget(analysis_tab_);
  table->setObjectName(QStringLiteral("table"));
  table->setAlternatingRowColors(true);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Headers and numbers read left to right in the Persian table too ("-0.000066", never
  // "0.000066-"); no column holds a formula.
  read_texts_in_their_direction(table);
  set_results_table(table);
  set_formula_columns(table, {});
  keep_words_whole(table);
  // A header is a quantity over its unit: two lines where its column is narrower than both.
  QHeaderView* header = table->horizontalHeader();
  // Word wrap is a text flag and not an alignment, so it has to be cast into the alignment type
  // for the header to take it.
  header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(QFlag(Qt::TextWordWrap)));
  QFont bold = header->font();
  bold.setBold(true);
  // Room for two lines in the bold header font, plus 20 pixels of padding.
  header->setMinimumHeight(2 * QFontMetrics(bold).height() + 20);
  layout->addWidget(note_label_);
  layout->addWidget(table, 1);
}

void MainWindow::change_language(int index) {
  // The choice is recognised by the item's text, not its index, so reordering the list does no
  // harm but respelling the Persian name would.
  const Language chosen = language_combo()->itemText(index) == QStringLiteral("فارسی") ? Language::fa : Language::en;
  // Set first, because the texts fetched below are those of the current language.
  set_language(chosen);
  update_ui_texts();
  finish_language_switch();
  // The cells hold finished strings, so "not checked" changes language only when the table is
  // built again.
  populate_table();
}

void MainWindow::update_ui_texts() {
  setWindowTitle(text(QStringLiteral("window_title")));
  tab_widget_->setTabText(0, as_written(text(QStringLiteral("tab_inputs"))));
  tab_widget_->setTabText(1, as_written(text(QStringLiteral("tab_analysis"))));
  language_label_->setText(text(QStringLiteral("language_label")));
  calculate_button()->setText(text(QStringLiteral("calculate_button")));
  chart_button()->setText(text(QStringLiteral("show_charts_button")));
  export_button()->setText(text(QStringLiteral("export_button")));
  note_label_->setText(text(QStringLiteral("note_d_condition")));
  for (const auto& [key, field_label] : labels()) field_label->setText(text(key + QStringLiteral("_label")));
  for (const auto& [key, box] : groups_) box->setTitle(as_written(text(key)));
  // The choice survives the refill: the AASHTO group and the table stay as they were.
  QComboBox* method = method_combo();
  const int chosen = method->currentIndex();
  refilling_options = true;
  {
    // clear() takes the index to -1 and the first added item to 0. Unblocked, those steps would
    // look like a switch from AASHTO to ACI and would recalculate or drop the rows shown.
    const QSignalBlocker blocker(method);
    method->clear();
    method->addItems(text_list(road().input(QStringLiteral("method"))->items_text_key()));
    // An empty selection becomes the first item.
    method->setCurrentIndex(chosen >= 0 ? chosen : 0);
  }
  refilling_options = false;
  setLayoutDirection(language() == Language::fa ? Qt::RightToLeft : Qt::LeftToRight);
}

// Shows the AASHTO group for its own method only, then brings the kept result into line with the
// choice. With no result, or one already of this method, nothing is calculated.
void MainWindow::on_method_change(int index) {
  if (refilling_options) return;
  group(QStringLiteral("group_aashto"))->setVisible(index == kAashto);
  const ShearAnalysis* kept = road().payload<ShearAnalysis>();
  const Method chosen = index == kAashto ? Method::aashto_lrfd : Method::aci_318;
  if (kept && kept->method != chosen) {
    // Rows of the other method are never laid out under this one: calculate again, or drop them.
    method_recalculation_ = true;
    recalculate();
    method_recalculation_ = false;
    // Asked for again, since the recalculation may have replaced the result that `kept` points to.
    // After a failure the rows of the other method are still there and have to go.
    const ShearAnalysis* now = road().payload<ShearAnalysis>();
    if (!now || now->method != chosen) drop_results();
  }
  populate_table();
}

void MainWindow::results_shown() {
  // A calculation asked for by the user brings the table to the front; one caused by a method
  // change only refreshes it.
  if (!method_recalculation_) tab_widget_->setCurrentWidget(analysis_tab_);
  populate_table();
}

// Rebuilds the table from the kept result. It is emptied before the result is looked up, so with
// nothing kept, as after drop_results(), it ends with no rows and no columns.
void MainWindow::populate_table() {
  QTableWidget* table = results_table();
  table->clear();
  table->setRowCount(0);
  table->setColumnCount(0);
  const ShearAnalysis* kept = road().payload<ShearAnalysis>();
  if (!kept) return;
  // Columns follow the method stored in the result and not the selector.
  const StationTable shown = station_table(*kept, language());
  table->setColumnCount(shown.headers.size());
  table->setHorizontalHeaderLabels(shown.headers);
  show_rows(table, shown.cells);
  // Relies on show_rows() having put an item in every cell; a gap would be a null pointer here.
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c) table->item(r, c)->setTextAlignment(Qt::AlignCenter);
  // Each column as wide as its texts where the window has room; narrower together, the texts
  // wrapping, where it has not. Measured in the table's style, which a hidden table has not taken.
  table->ensurePolished();
  table->resizeColumnsToContents();
  // The measured widths are copied out and handed over as preferences, to be narrowed when the
  // window is too small for their sum.
  std::vector<int> widths;
  for (int c = 0; c < table->columnCount(); ++c) widths.push_back(table->columnWidth(c));
  set_preferred_column_widths(table, std::move(widths));
}

// Registers the window under the same entry that its calculator carries.
CORVALEN_REGISTER_WINDOW(kEntry, MainWindow)

}  // namespace corvalen::ShearBeam
