/*
 * Runs the girder stress check as a window of input cards. calculator() names the fields to read,
 * hands them to analyse(), and routes the kept outcome to the results table, the export sheets and
 * the chart views. window_layout() puts the same fields on cards and fills the station tab from
 * the same kept rows. The window class adds the strand guide button and zeroes the fields a newly
 * chosen section lacks. Both the calculator and the cards take their fields from the same
 * *_inputs() functions, so a field added there reaches both.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_window_gui.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_chart_windows_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "base/data_folder.h"
#include "base/dialogs_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/frame_texts.h"
#include "frame/screen_fit_gui.h"

namespace corvalen::StressBeamBridge {

namespace {

// Used three times: for the calculator, for the window registration, and as the folder in which
// show_strand_guide() looks for its picture. Changing the path therefore also moves the picture
// lookup.
constexpr CatalogEntry kEntry{"Pre-StressConcrete/05-Beam-Bridge/01-Check Stress", "StressBeam-Bridge"};

// The values are item positions of the section_type selector: update_geom_inputs() compares them
// with the combo box index, and the visibility rules below use them too. Reordering the items
// means reordering this enum.
enum SectionType { i_beam, t_beam, rectangular };
// Item positions as well: the second item of stress_limits opens the manual limit fields, the
// second item of profile_type opens L1.
constexpr int kManualLimits = 1, kTwoLine = 1;
// The station row cells of the five checks (counting from 0).
constexpr int kCheckColumns[] = {7, 10, 13, 16, 19};

// Stops at the first failure, whether from reading the fields or from the calculation, so the
// station rows are made from a successful result only. The steps stay empty because this window's
// general table comes from general_table_of().
Outcome<Calculated<KeptAnalysis>> analyse(const FrameInputs& fields, Language language) {
  const Outcome<Inputs> in = read_inputs(fields, language);
  if (!in) return in.failure();
  Outcome<Result> result = calculate(in.value(), language);
  if (!result) return result.failure();
  // The result is moved into kept first, and the station rows are then read from kept.result; the
  // local result must not be used after this line.
  KeptAnalysis kept{std::move(result.value()), {}};
  kept.stations = station_rows(kept.result);
  return Calculated<KeptAnalysis>{ResultSteps{}, std::move(kept)};
}

ResultsTableData general_table_of(const KeptAnalysis& kept, Language language) {
  return general_table(kept.result, language);
}

void open_section(const KeptAnalysis& kept, const ViewContext& view) {
  open_section_window(kept.result.geometry, view.language, view.owner);
}

// Without station rows there is nothing to plot, so the click opens no window. open_profile()
// keeps the same rule.
void open_stresses(const KeptAnalysis& kept, const ViewContext& view) {
  if (!kept.stations.empty()) open_stress_window(kept.stations, view.language, view.owner);
}

void open_profile(const KeptAnalysis& kept, const ViewContext& view) {
  if (!kept.stations.empty()) open_profile_window(kept.stations, kept.result.geometry, view.language, view.owner);
}

void open_strand_section(const KeptAnalysis& kept, const ViewContext& view) {
  (new SectionWithStrandWindow(kept.result.geometry, kept.result.profile, view.language, view.owner))->show();
}

Input<FrameInputs> field(const char* key, const char* default_text = "") {
  return card_field(key, default_text, CardLabels::whole_key);
}

// The inputs card by card, top to bottom.
std::vector<Input<FrameInputs>> geometry_inputs() {
  // A rectangle is described by btf and ttf alone, so the web fields hide for it, while the bottom
  // flange fields appear for the I-beam only.
  return {card_option("section_type"),
          field("btf", "500"),
          field("ttf", "150"),
          field("Hw", "800").shown_unless("section_type", rectangular),
          field("tw", "150").shown_unless("section_type", rectangular),
          field("bbf", "500").shown_when("section_type", i_beam),
          field("tbf", "150").shown_when("section_type", i_beam)};
}

std::vector<Input<FrameInputs>> material_inputs() {
  std::vector<Input<FrameInputs>> inputs = {field("gamma_c", "24"), field("fc", "40"), field("fci", "30"),
                                            field("eta", "0.85"), card_option("stress_limits")};
  // These seven limits get no default text, so they start empty, and they show only while the
  // manual item of stress_limits is selected.
  for (const char* key : {"sigma_all_cs", "sigma_all_csus", "sigma_all_ts", "sigma_all_ti_initial",
                          "sigma_all_ti_other", "sigma_all_ci_initial", "sigma_all_ci_other"})
    inputs.push_back(field(key).shown_when("stress_limits", kManualLimits));
  return inputs;
}

std::vector<Input<FrameInputs>> load_inputs() { return {field("L", "20"), field("W_sup_d", "5"), field("W_L", "10")}; }

std::vector<Input<FrameInputs>> prestress_inputs() {
  // Only L1 depends on the profile: it shows for the two-line item. The other fields apply to
  // every profile type.
  return {field("n", "12"),        field("fpu", "1860"),   field("fpi", "1395"),
          field("Fi_ni", "139.35"), field("C_C", "0"),      field("e0_mid", "300"),
          field("e_end", "0"),      field("yield_factor", "0.9"), card_option("profile_type"),
          field("L1", "6").shown_when("profile_type", kTwoLine)};
}

Calculator<FrameInputs, KeptAnalysis> calculator() {
  Calculator<FrameInputs, KeptAnalysis> c(kEntry, texts(), &analyse);
  // Joined in the order of the cards in window_layout(): geometry, materials, loads, prestress.
  c.inputs = joined(joined(joined(geometry_inputs(), material_inputs()), load_inputs()), prestress_inputs());
  c.table = &general_table_of;
  // Of the two languages passed in, the sheets use the second, the current one, and ignore the
  // first.
  c.sheets = [](const Calculated<KeptAnalysis>& kept, Language, Language current) {
    return export_sheets(kept.payload.result, current);
  };
  c.export_file_name = export_file_name();
  c.views = {view("section_button", &open_section), view("stress_charts_button", &open_stresses),
             view("strand_profile_button", &open_profile), view("strand_section_button", &open_strand_section)};
  apply_card_rules(c);
  return c;
}

// Reduces the inputs to their keys, which is all a card needs to place them, and keeps their
// order.
QStringList keys_of(const std::vector<Input<FrameInputs>>& inputs) {
  QStringList keys;
  for (const Input<FrameInputs>& input : inputs) keys << input.spec().key;
  return keys;
}

// Every cell centred; in the check columns "Fail" red and anything else dark green, small and bold.
void style_station_cells(QTableWidget& table) {
  const QFont check_font(QStringLiteral("Arial"), 9, QFont::Bold);
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.columnCount(); ++c)
      if (QTableWidgetItem* item = table.item(r, c)) item->setTextAlignment(Qt::AlignCenter);
  // The check columns lie three apart, from 7 to 19. A table with fewer columns skips those it
  // lacks: with 12 columns only 7 and 10 are styled.
  for (int c : kCheckColumns) {
    if (c >= table.columnCount()) continue;
    for (int r = 0; r < table.rowCount(); ++r) {
      QTableWidgetItem* item = table.item(r, c);
      if (!item) continue;
      // The match is exact and case sensitive, so any other wording of a failed check in the
      // station rows would turn green.
      item->setForeground(item->text() == QLatin1String("Fail") ? QColor(Qt::red) : QColor(Qt::darkGreen));
      item->setFont(check_font);
    }
  }
  // Done last, since the bold check font changes the width that the cells need.
  table.resizeColumnsToContents();
}

CardLayout window_layout() {
  CardLayout l;
  l.geometry = QRect(50, 50, 1400, 900);
  l.cards = {{"group_geometry", keys_of(geometry_inputs())},
             {"group_materials", keys_of(material_inputs())},
             {"group_loads", keys_of(load_inputs())},
             {"group_prestress", keys_of(prestress_inputs())}};
  l.column = CardColumn::panel;
  l.panel_margins = 10;
  l.selected_tab_color = QStringLiteral("#3B82F6");
  l.buttons = {{"calculate_button", {"#3B82F6", "#2563EB"}},     {"section_button", {"#10B981", "#059669"}},
               {"stress_charts_button", {"#8B5CF6", "#7C3AED"}}, {"strand_profile_button", {"#F59E0B", "#D97706"}},
               {"strand_section_button", {"#EC4899", "#DB2777"}}, {"export_button", {"#4B5563", "#374151"}}};
  l.results.header_color = QStringLiteral("#3B82F6");
  l.results.refill_on_language_switch = true;  // the descriptions follow the language
  l.results.columns_fit_contents = false;
  // With fitting of all columns switched off, only the first is sized to its text; the constructor
  // lets the last one stretch over the remaining width.
  l.results.after_fill = [](QTableWidget& table) { table.resizeColumnToContents(0); };
  CardTable stations;
  stations.headers_key = QStringLiteral("station_headers");
  stations.columns_fit_contents = false;
  // The rows were already made as text by analyse(), so filling the tab only copies them. The
  // headers do not depend on the language passed in.
  stations.rows = payload_table<KeptAnalysis>([](const KeptAnalysis& kept, Language) {
    ResultsTableData t;
    t.headers = station_headers();
    t.data = kept.stations;
    return t;
  });
  // Colours and fonts belong to the cell items, which must exist before they can be styled, hence
  // after the fill.
  stations.after_fill = &style_station_cells;
  stations.style = QStringLiteral(
      "QTableWidget { background-color: #FFFFFF; alternate-background-color: #F3F4F6; color: #111827; "
      "font-size: 10px; border: none; }"
      "QHeaderView::section { background-color: #4B5563; color: #FFFFFF; font-weight: bold; padding: 6px; "
      "border: none; }");
  l.tabs = {{"tab_analysis", stations}};
  return l;
}

}  // namespace

// The base class must have built the cards, tables and selectors before this body runs, because
// each lookup below asks it for one of them by key.
PrestressedBeamApp::PrestressedBeamApp(QWidget* parent) : CardFrame(make_road(calculator()), window_layout(), parent) {
  results_table()->horizontalHeader()->setStretchLastSection(true);
  tab_table(QStringLiteral("tab_analysis"))->setAlternatingRowColors(true);
  QGridLayout* grid = card_grid(QStringLiteral("group_prestress"));
  strand_guide_button_ = new QPushButton(card(QStringLiteral("group_prestress")));
  strand_guide_button_->setObjectName(QStringLiteral("strand_guide_button"));
  strand_guide_button_->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #6B7280; color: #FFFFFF; font-weight: bold; padding: 8px; border: none; "
      "border-radius: 6px; } QPushButton:hover { background-color: #4B5563; }"));
  // rowCount() is the first row after the existing ones, so the button lands below the prestress
  // fields and spans both columns.
  grid->addWidget(strand_guide_button_, grid->rowCount(), 0, 1, 2);
  connect(strand_guide_button_, &QPushButton::clicked, this, &PrestressedBeamApp::show_strand_guide);
  connect(option(QStringLiteral("section_type")), qOverload<int>(&QComboBox::currentIndexChanged), this,
          &PrestressedBeamApp::update_geom_inputs);
  // While the base constructor runs, a virtual call cannot reach this class's override, so the new
  // button gets its text only through this call.
  update_ui_texts();
}

void PrestressedBeamApp::update_geom_inputs(int index) {
  // A language switch refills the selector; only the user's choice writes zeros.
  if (refilling_options) return;
  QStringList absent;
  if (index == t_beam) absent = QStringList{"bbf", "tbf"};
  if (index == rectangular) absent = QStringList{"Hw", "tw", "bbf", "tbf"};
  // The typed values are overwritten, not stored: going from the I-beam to a rectangle and back
  // leaves Hw, tw, bbf and tbf at 0. Choosing the I-beam itself leaves the list empty and writes
  // nothing.
  for (const QString& key : absent) entry(key)->setText(QStringLiteral("0"));
}

void PrestressedBeamApp::update_ui_texts() {
  CardFrame::update_ui_texts();
  // The pointer is null until the constructor has made the button.
  if (strand_guide_button_) strand_guide_button_->setText(text(QStringLiteral("strand_guide_button")));
}

void PrestressedBeamApp::show_strand_guide() {
  const QString path =
      resource_path(QString::fromUtf8(kEntry.folder_path), QStringLiteral("Guide-Pic/Table-Strand.png"));
  if (!QFileInfo::exists(path)) {
    message(MessageKind::warning, frame_key::error_title,
            text(QStringLiteral("image_not_found")) + QLatin1Char('\n') + QFileInfo(path).absoluteFilePath());
    return;
  }
  const QPixmap picture(path);
  // The file exists at this point, so a null picture means that it could not be read as an image;
  // the user gets a different message from the one for a missing file.
  if (picture.isNull()) {
    message(MessageKind::warning, frame_key::error_title, text(QStringLiteral("image_load_failed")));
    return;
  }
  auto* guide = new QDialog(this);
  guide->setObjectName(QStringLiteral("strand_guide"));
  // The dialog is not modal and each click makes a new one, so it frees itself on closing; one
  // still open is freed with this window, its parent.
  guide->setAttribute(Qt::WA_DeleteOnClose, true);
  guide->setModal(false);
  guide->setWindowTitle(text(QStringLiteral("strand_guide_title")));
  auto* column = new QVBoxLayout(guide);
  auto* shown = new QLabel(guide);
  shown->setPixmap(picture);
  shown->setScaledContents(true);
  // A label showing a pixmap otherwise asks for at least the pixmap's size, and the dialog could
  // not be made smaller than the picture. With this the scaled contents can shrink.
  shown->setMinimumSize(1, 1);
  column->addWidget(shown);
  // A picture of 800 by 600 asks for a dialog of 822 by 622 at (100, 100), which the call may fit
  // to the screen.
  set_fitted_geometry(guide, QRect(QPoint(100, 100), picture.size() + QSize(22, 22)));
  guide->show();
}

CORVALEN_REGISTER_WINDOW(kEntry, PrestressedBeamApp)

}  // namespace corvalen::StressBeamBridge
