/*
 * Builds the punching-shear window and connects it to the calculation. The constructor lays out
 * the entries and registers them with the frame by key; add_layout_inputs() adds the check box,
 * which is not a text entry. read_window() turns those raw fields into Inputs, calculate_window()
 * turns the result into table cells plus a payload, and results_shown() uses the payload to colour
 * cells and feed the plan. The keys tie it together: the same string names a field in
 * calculator(), its entry and its label text.
 */
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_window_gui.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/punching_shear_view_gui.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::SlabPunchingCalc {

namespace {

// Used both by the calculator and by the registration at the end, so the two cannot name different
// windows.
constexpr CatalogEntry kEntry{"Slab/02-Shear-PunchSlab-TwoWay", "SlabPunchingCalc"};
constexpr int kInputColumnWidth = 500;
constexpr int kTableLeastHeight = 220;
const QString kHasCap = QStringLiteral("has_cap");

// These three lists set which group an entry appears in and its order there. Each key must also be
// a field in calculator(), because the constructor reads its default text through the pointer that
// input() returns.
const char* const kColumnKeys[] = {"cx", "cy", "h_slab", "cover", "pu", "fc"};
const char* const kEdgeKeys[] = {"slab_l", "slab_r", "slab_t", "slab_b"};
const char* const kCapKeys[] = {"h_cap", "cap_l", "cap_r", "cap_t", "cap_b"};

// The table has three columns: Parameter, Value and Description, in the first three cells.
Outcome<Calculated<Result>> calculate_window(const Inputs& in, Language) {
  // A refusal passes on with its message unchanged, since calculate() already words it whole.
  Outcome<Result> result = calculate(in);
  if (!result.ok()) return refusal(result.message());
  Calculated<Result> out;
  // Cells are copied before the result is moved into the payload below. Their order is kept, which
  // lets results_shown() match table rows to payload rows by index. The status has no cell of its
  // own and travels in the payload.
  for (const TableRow& row : result->rows) {
    ResultRow cells;
    cells.parameter = row.parameter;
    cells.formula = row.value;
    cells.calculation = row.description;
    out.steps.rows.push_back(std::move(cells));
  }
  out.payload = std::move(result.value());
  return out;
}

Outcome<Inputs> read_window(const FrameInputs& raw, Language) {
  // The 1 is the option value add_layout_inputs() sets for a checked box; any other value leaves
  // the drop-panel fields unread.
  const Outcome<Inputs> in = read_inputs(raw, raw.option_index(kHasCap) == 1);
  if (!in.ok()) return refusal(in.message());
  return in;
}

Calculator<Inputs, Result> calculator() {
  Calculator<Inputs, Result> c(kEntry, texts(), &calculate_window);
  // The keys here must match the key lists above. The prefilled strings are what the entries show
  // at first, so 5.0 appears with its decimal.
  c.inputs = {field("cx", &Inputs::cx).prefilled("0.5"),
              field("cy", &Inputs::cy).prefilled("0.5"),
              field("h_slab", &Inputs::h_slab).prefilled("0.3"),
              field("cover", &Inputs::cover).prefilled("50"),
              field("pu", &Inputs::pu).prefilled("1500"),
              field("fc", &Inputs::fc).prefilled("25"),
              field("slab_l", &Inputs::slab_l).prefilled("5.0"),
              field("slab_r", &Inputs::slab_r).prefilled("5.0"),
              field("slab_t", &Inputs::slab_t).prefilled("5.0"),
              field("slab_b", &Inputs::slab_b).prefilled("5.0"),
              field("h_cap", &Inputs::h_cap).prefilled("0.2"),
              field("cap_l", &Inputs::cap_l).prefilled("0.5"),
              field("cap_r", &Inputs::cap_r).prefilled("0.5"),
              field("cap_t", &Inputs::cap_t).prefilled("0.5"),
              field("cap_b", &Inputs::cap_b).prefilled("0.5")};
  // The window needs its own reader because the state of the check box decides whether five of the
  // fields count.
  c.read = &read_window;
  // Every failure is worded whole; a failed calculation leaves the table and the plan as they were.
  c.failure_box = FailureBox::own_words;
  c.failure_display = FailureDisplay::keep_previous;
  return c;
}

}  // namespace

PunchingShearApp::PunchingShearApp(QWidget* parent) : CalculatorFrame(make_road(calculator()), parent) {
  setWindowTitle(text(QStringLiteral("window_title")));
  setGeometry(100, 100, 1300, 800);
  setFont(QFont(QStringLiteral("Tahoma"), 9));
  // The slab-edge group's title stands out in bold dark blue; its rows keep the window's type.
  setStyleSheet(QStringLiteral("QWidget { font-family: Tahoma; font-size: 9pt; }"
                               "QGroupBox#edges_group { font-weight: bold; color: darkblue; }"
                               "QGroupBox#edges_group QLabel, QGroupBox#edges_group QLineEdit "
                               "{ font-weight: normal; color: black; }"));

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* row = new QHBoxLayout(central);

  // The input column, 500 px wide: the groups and Calculate scroll above the results table, which
  // stays in view however small the screen.
  auto* input_column = new QWidget(central);
  input_column->setFixedWidth(kInputColumnWidth);
  auto* column_layout = new QVBoxLayout(input_column);
  column_layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(input_column);
  scroll->setWidgetResizable(true);
  auto* column = new QWidget(scroll);
  // The layout is installed on the widget before setWidget(), as QScrollArea requires; the groups
  // added to it later then show up and resize with the area.
  auto* inputs = new QVBoxLayout(column);
  scroll->setWidget(column);
  column_layout->addWidget(scroll);

  // Creates a titled group box, appends it below the earlier ones and returns it with its grid, so
  // the order of the calls is the order on screen.
  const auto group = [&](const char* title_key) {
    auto* box = new QGroupBox(text(QString::fromUtf8(title_key)), column);
    auto* grid = new QGridLayout(box);
    inputs->addWidget(box);
    return std::pair<QGroupBox*, QGridLayout*>(box, grid);
  };
  const auto add_rows = [&](QWidget* box, QGridLayout* grid, auto&& keys) {
    for (const char* key : keys) {
      const QString k = QString::fromUtf8(key);
      auto* label = new QLabel(text(k + QStringLiteral("_label")), box);
      auto* edit = new QLineEdit(road().input(k)->default_text, box);
      edit->setObjectName(k);
      // An empty QGridLayout already reports one row, so the first entry lands in row 1. In the
      // drop-panel group this leaves row 0 to the check box.
      const int r = grid->rowCount();
      grid->addWidget(label, r, 0);
      grid->addWidget(edit, r, 1);
      // Registers the entry under its key, which is how toggle_capital_inputs() finds it again
      // through entry().
      add_entry(k, label, edit);
    }
  };

  const auto [column_box, column_grid] = group("group_column");
  add_rows(column_box, column_grid, kColumnKeys);

  const auto [edges_box, edges_grid] = group("group_edges");
  // The name must equal the one in the style sheet's selectors, or the group loses its bold blue
  // title.
  edges_box->setObjectName(QStringLiteral("edges_group"));
  add_rows(edges_box, edges_grid, kEdgeKeys);
  auto* note = new QLabel(text(QStringLiteral("edges_note")), edges_box);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: gray; font-size: 10px;"));
  // Below the last entry, across both the label and the entry column.
  edges_grid->addWidget(note, edges_grid->rowCount(), 0, 1, 2);

  const auto [cap_box, cap_grid] = group("group_cap");
  cap_check_ = new QCheckBox(text(QStringLiteral("has_cap_check")), cap_box);
  cap_grid->addWidget(cap_check_, 0, 0, 1, 2);
  add_rows(cap_box, cap_grid, kCapKeys);
  connect(cap_check_, &QCheckBox::stateChanged, this, &PunchingShearApp::toggle_capital_inputs);

  auto* calculate = new QPushButton(text(QStringLiteral("calculate_button")), column);
  calculate->setObjectName(QStringLiteral("calculate_button"));
  calculate->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #4CAF50; color: white; font-weight: bold; font-size: 14px; padding: 10px; }"));
  inputs->addWidget(calculate);
  set_buttons(calculate, nullptr);

  const QStringList headers = text_list(QStringLiteral("table_headers"));
  auto* table = new QTableWidget(0, headers.size(), input_column);
  table->setObjectName(QStringLiteral("results_table"));
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  // Parameter and value take the width of their contents; the description stretches over what is
  // left.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  table->setMinimumHeight(kTableLeastHeight);
  column_layout->addWidget(table, 1);
  set_results_table(table);

  auto* plan_column = new QVBoxLayout();
  plan_column->addWidget(new QLabel(text(QStringLiteral("plan_caption")), central));
  plan_view_ = new PunchingShearView(central);
  plan_column->addWidget(plan_view_, 1);
  zoom_button_ = new QPushButton(text(QStringLiteral("zoom_button")), central);
  zoom_button_->setObjectName(QStringLiteral("zoom_button"));
  plan_column->addWidget(zoom_button_);
  // Zooming goes straight to the plan view and does not pass through the calculation.
  connect(zoom_button_, &QPushButton::clicked, plan_view_, &PunchingShearView::toggle_zoom);

  // The input column has a fixed width, so the plan's stretch of 1 takes up extra width when the
  // window grows.
  row->addWidget(input_column);
  row->addLayout(plan_column, 1);
  // A new check box is already unchecked and emits no stateChanged, so the drop-panel entries are
  // disabled by this call. It has to follow add_rows(), which registers them.
  toggle_capital_inputs(Qt::Unchecked);
  update_calculate_button();
}

PunchingShearApp::~PunchingShearApp() = default;

void PunchingShearApp::add_layout_inputs(FrameInputs& raw) const {
  // The pointer is null until the constructor reaches the drop-panel group; before that no option
  // is set.
  if (cap_check_) raw.set_option(kHasCap, cap_check_->isChecked() ? 1 : 0, cap_check_->text());
}

// Enabling is all that changes: text typed in the entries stays there while the box is unchecked
// and is back in use when it is checked again.
void PunchingShearApp::toggle_capital_inputs(int state) {
  for (const char* key : kCapKeys) entry(QString::fromUtf8(key))->setEnabled(state == Qt::Checked);
}

// Works from the payload, not from the cell texts, so rewording a value cannot change its colour.
// Without a payload, table and plan stay as they are.
void PunchingShearApp::results_shown() {
  const Result* result = road().payload<Result>();
  if (!result) return;
  QTableWidget* table = results_table();
  // Bounded by both counts, so a table shorter than the payload is not read past its end.
  for (int r = 0; r < static_cast<int>(result->rows.size()) && r < table->rowCount(); ++r) {
    const TableRow::Status status = result->rows[r].status;
    if (status == TableRow::Status::none) continue;
    QTableWidgetItem* value = table->item(r, 1);
    if (value) value->setBackground(status == TableRow::Status::fail ? QColor(255, 200, 200) : QColor(200, 255, 200));
  }
  plan_view_->set_data(result->plan);
}

CORVALEN_REGISTER_WINDOW(kEntry, PunchingShearApp)

}  // namespace corvalen::SlabPunchingCalc
