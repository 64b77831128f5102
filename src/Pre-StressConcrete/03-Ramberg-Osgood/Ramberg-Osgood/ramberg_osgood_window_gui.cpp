/*
 * Assembles the strand stress-strain window from a calculator description and a card layout. The
 * calculator reads the fields, computes the curves and passes the kept result to the table, the
 * export sheet and the chart button; the layout places the same fields on cards by key. MainWindow
 * joins the two, and the registration files it under the catalog entry the calculator also
 * carries.
 */
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_window_gui.h"

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_chart.h"
#include "catalog/window_registry_gui.h"
#include "frame/chart_window_gui.h"

namespace corvalen::RambergOsgood {

namespace {

constexpr CatalogEntry kEntry{"Pre-StressConcrete/03-Ramberg-Osgood", "Ramberg-Osgood"};

void open_charts(const Curves& curves, const ViewContext& view) {
  // The title goes over in both languages, but the figure is drawn once, in the language in force
  // at the press.
  ChartWindow::open(view.owner, view.language, chart_window_title(Language::fa), chart_window_title(Language::en),
                    QRect(100, 100, 1000, 900), chart(curves, view.language));
}

Calculator<FrameInputs, Curves> calculator() {
  Calculator<FrameInputs, Curves> c(kEntry, texts(), read_then_calculate(&read_inputs, &calculate));
  c.inputs = {card_field("fpu", "1860"),  card_field("Ep", "200000"), card_field("A_lr", "0.025"),
              card_field("B_lr", "118"),  card_field("C_lr", "10"),   card_field("A_sr", "0.03"),
              card_field("B_sr", "121"),  card_field("C_sr", "6")};
  c.table = &table;
  // The unnamed language is ignored: the sheet's headings follow the current one.
  c.sheets = [](const Calculated<Curves>& kept, Language, Language current) {
    return std::vector<WorkbookSheet>{export_sheet(kept.payload, current)};
  };
  c.export_file_name = export_file_name();
  c.views = {view("plot_button", &open_charts)};
  // Runs once the inputs, table, export and views are filled in.
  apply_card_rules(c);
  return c;
}

CardLayout window_layout() {
  CardLayout l;
  // These keys must match the card_field keys above.
  l.cards = {{"group_general", {"fpu", "Ep"}},
             {"group_lr", {"A_lr", "B_lr", "C_lr"}},
             {"group_sr", {"A_sr", "B_sr", "C_sr"}}};
  l.buttons[QStringLiteral("plot_button")] = {"#3B82F6", "#2563EB"};
  return l;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : CardFrame(make_road(calculator()), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, MainWindow)

}  // namespace corvalen::RambergOsgood
