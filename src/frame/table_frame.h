#pragma once

// The table frame's declarations, without widgets. A table-frame calculator (footings, bearing
// wall) computes `Outcome<TabulatedResult<View>> calculate(const Inputs&, Language)`: one table of
// six-text rows per result tab (base/result_tables.h) and the values its drawing needs. Over the
// road that result is the payload: the road keeps it whole, the frame shows its tables, the
// drawing opens from its View, and Export writes one sheet per table that holds rows.
//
//   const std::vector<ResultTab> kResults = {{"tab_design_results", "design_table_headers", ...}};
//   Calculator<Inputs, TabulatedResult<View>> c = table_calculator(kEntry, texts(), &calculate, kResults);
//   c.inputs = {...};
//   c.views = {view("view_button", &open_drawing<FootingDialog, View>)};
//
// The layout (frame/table_frame_gui.h) takes the same result tabs.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "base/math_guard.h"
#include "base/result_tables.h"
#include "base/workbook.h"
#include "frame/calculator.h"

namespace corvalen {

// One results table of a table-frame window, in tab order.
struct ResultTab {
  QString tab_key;      // the tab's text; empty: the window shows its one table without a tab
  QString headers_key;  // the six column headers
  std::vector<int> column_widths = {};  // fixed widths of the first columns, once fitted to their contents
  QString sheet_key = {};  // the exported sheet's name; empty: the tab's text
  // Rows, by Parameter, that may read "inf": the design prints it where a value has no finite
  // solution (steel for a moment the section cannot carry). "-inf" and "nan" are refused anywhere.
  QStringList infinity_rows = {};
};

// Whether a table shows a not-a-number, or an infinity outside the rows that may show one.
bool shows_non_finite(const TableRows& rows, const QStringList& infinity_rows);

// The sheets of the kept tables: one per table that holds rows, named by its tab's text (or its
// own sheet name) in the current language, headed by the current headers, holding the rows
// without their section titles. A Persian window writes its sheets right to left.
std::vector<WorkbookSheet> table_sheets(const std::vector<TableRows>& tables, const std::vector<ResultTab>& tabs,
                                        const TextsTable& texts, Language current);

// The tables of the kept payload of a table-frame road (nullptr while none is kept).
template <class View>
const std::vector<TableRows>* kept_tables(const CalculationRoad& road) {
  const TabulatedResult<View>* kept = road.payload<TabulatedResult<View>>();
  return kept ? &kept->tables : nullptr;
}

// A table-frame calculator's declaration: its computation's tables as the payload behind the
// road's guard, and the frame's rules. A failure keeps the tables as they are shown and drops
// the kept results; headers and sheet names follow the language of the window at the export;
// a written workbook is confirmed.
template <class In, class View>
Calculator<In, TabulatedResult<View>> table_calculator(CatalogEntry entry, const TextsTable& texts,
                                                       Outcome<TabulatedResult<View>> (*calculate)(const In&,
                                                                                                    Language),
                                                       std::vector<ResultTab> tabs) {
  using Payload = TabulatedResult<View>;
  Calculation<In, Payload> guarded_calculation = [calculate, tabs](const In& in,
                                                                   Language language) -> Outcome<Calculated<Payload>> {
    Outcome<Payload> out = calculate(in, language);
    if (!out) return out.failure();
    for (size_t t = 0; t < out->tables.size(); ++t)
      if (shows_non_finite(out->tables[t], t < tabs.size() ? tabs[t].infinity_rows : QStringList()))
        return fail(QString::fromUtf8(kMathRange));
    return Calculated<Payload>{ResultSteps{}, std::move(out.value())};
  };
  Calculator<In, Payload> c(entry, texts, std::move(guarded_calculation));
  c.failure_display = FailureDisplay::keep_table;
  c.failure_box = FailureBox::error_template;
  c.export_headers = ExportHeaders::current_language;
  c.confirm_export = true;
  c.sheets = [texts, tabs](const Calculated<Payload>& kept, Language, Language current) {
    return table_sheets(kept.payload.tables, tabs, texts, current);
  };
  return c;
}

}  // namespace corvalen
