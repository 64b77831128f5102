#pragma once

// The calculation road: what every calculator frame does between its widgets and the calculator's
// computation, without widgets. A frame (StandardFrame, RebuildingFrame, and each later frame) is
// a layout over one CalculationRoad: it lays out the declared inputs, hands the road their texts
// and choices, and shows what the road keeps.
//
// How a calculator declares itself (frame/calculator.h), in its window file (model:
// src/Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.cpp):
//
//   namespace corvalen::MomentSimple {
//   namespace {
//   constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple", "Moment-Simple"};  // written once
//
//   Calculator<Inputs> calculator() {
//     Calculator<Inputs> c(kEntry, texts(), &calculate);
//     c.inputs = {field("b", &Inputs::b),                        // label b_label; a number > 0
//                 field("Es", &Inputs::Es).prefilled("200000"),
//                 option("member_type", &Inputs::member_type),   // items member_type_combo, by position
//                 field("wu", &Inputs::wu).shown_when("load_method", 0)};
//     return c;                                                  // rules: c.failure_display = ...
//   }
//   }  // namespace
//
//   MnCalcGUI::MnCalcGUI(QWidget* parent)
//       : StandardFrame(make_road(calculator()), StandardLayout(QStringLiteral("BeamSection.png"),
//                                                               {row_count, {150, 200, 250, 100, 60, 80}, 850}),
//                       parent) {}
//   CORVALEN_REGISTER_WINDOW(kEntry, MnCalcGUI)
//   }
//
// Its computation file has `Outcome<ResultSteps> calculate(const Inputs&, Language)` with rows
// numbered by its `enum Row` through RowBuilder (base/row_builder.h), and its texts file
// `const TextsTable& texts() { return texts_once<&add_texts>(); }` with TextPairs (each key once,
// both languages side by side).
//
// - Inputs are bound once to members of the calculator's Inputs: field() to a double (read as a
//   number), an std::optional<double>, a QString (the text as typed) or an InputNumber; option() to
//   an enum or int (the item's position), option_text() to a QString (only where the computation
//   reads a factor after the item's colon). shown_when / read_when switch inputs by an option's
//   item; a hidden input is neither gated nor read and its member keeps its default.
// - The computation is `calculate(const Inputs&, Language)` returning Outcome<ResultSteps>, or
//   Outcome<Calculated<Payload>> when its views need numbers: a plot record, the values a drawing
//   needs, further tables. It does its numbers first and texts only when it builds its rows.
// - The road reads the inputs, runs the computation, refuses rows that would show inf or nan
//   ("math range error"), keeps the rows with the payload and the table texts for Export, or
//   applies the failure rules (FailureDisplay, FailureBox; a Failure in the calculator's own words,
//   refusal(), is shown alone).
// - View buttons are declared against the payload: view("plot_button", &open_plot) with
//   `void open_plot(const Payload&, const ViewContext&)`, optionally .available_when(predicate);
//   a frame enables each exactly while a payload is kept (and Export could run).
// - A calculator whose results are tables of its own (points, times, stations) declares `table`,
//   the results table of its payload in a language, and keeps no rows; one that reads its fields
//   by rules of its own takes the inputs as they stand (Calculator<FrameInputs, Payload>).
// - Export writes sheets() of the kept rows, or the calculator's own `sheets` of its payload,
//   proposing the calculator's `export_file_name` where it has one.
// - A new frame (text-switch form, table frame, card frame) is a layout deriving from
//   CalculatorFrame (frame/calculator_frame_gui.h): it builds and relabels its widgets and registers
//   them there; the road and CalculatorFrame do the rest. Differences in behaviour are RoadRules.
// - The text-switch form: `TextSwitchFrame(make_road(calculator()), TextSwitchLayout{...})`
//   (frame/text_switch_frame_gui.h), its `language_combo` texts naming the current language first,
//   option items wherever .items_from(key) says; a switch calculates held results again.
// - Where the bound members cannot say it: `c.read` reads the inputs the calculator's own way (its
//   failures naming fields its own way), `c.typed_check` refuses typed inputs before anything is
//   read and changes nothing, `c.non_finite = NonFiniteCells::infinity_shown` lets a result show
//   "inf" on purpose (no root) while "-inf" and "nan" are still refused.
// - Every new calculator's computation joins the fuzz target with one entry file,
//   fuzz/calculators/<its source folder>/<name>_entry.cpp: its example inputs, its fields drawn by
//   the gate's rules (d.positive, d.non_negative, d.number, d.option, ...) and &calculate
//   (fuzz/README.md). Keep it free of undefined behaviour on any double (NaN, inf, huge,
//   subnormal, negative): the fuzzers run under the sanitizers in CI.

#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "base/calculated.h"
#include "base/catalog_entry.h"
#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "base/workbook.h"
#include "frame/input_spec.h"

class QWidget;

namespace corvalen {

class CalculationRoad;

// What a failed calculation leaves in the results table.
enum class FailureDisplay {
  error_row,      // "Error" / "خطا" in the Parameter cell, the description in the Value cell
  empty_table,    // no rows
  keep_table,     // the rows shown stay, the kept results are dropped
  keep_previous,  // the table and the kept results of the last success stay
};

// The message box of a failed calculation.
enum class FailureBox {
  error_template,  // error_calculation with the description; a failure in own words alone
  own_words,       // every failure's text alone (the computation words its failures fully)
  none,            // no box for a pressed Calculate; a failed recalculation after a language
                   // switch still says so, since the result shown disappears
};

// What a language switch does with the results shown.
enum class LanguageSwitch {
  relabel_parameters,  // only the Parameter cells follow the new language
  recalculate,         // held results are calculated again in the new language
  // Held results are calculated again from the inputs as they stand only when those pass the gate
  // and compute; otherwise the kept result is worded again in the new language from the inputs it
  // was calculated from. A switch never gives good results away for fields that do not compute.
  recalculate_valid,
};

enum class ExportHeaders {
  kept,              // the headers of the language the calculation ran in
  current_language,  // the headers of the window's language at the moment of export
};

// The wording of a read field whose text is not a number (the gate keeps this from a pressed
// Calculate, a recalculation or a direct call may still meet it).
enum class UnreadableWording {
  named,       // "hf: '' is not a number"
  conversion,  // "could not convert string to float: 'abc'"
};

// Which cells the last guard refuses before rows reach a table.
enum class NonFiniteCells {
  refused,         // any "inf", "-inf" or "nan"
  infinity_shown,  // "inf" is a result the calculator shows where no value exists (a quadratic
                   // without a root); "-inf" and "nan" are still refused
};

// The rules of a road beyond its inputs and computation, with the common defaults.
struct RoadRules {
  FailureDisplay failure_display = FailureDisplay::error_row;
  FailureBox failure_box = FailureBox::error_template;
  LanguageSwitch language_switch = LanguageSwitch::relabel_parameters;
  ExportHeaders export_headers = ExportHeaders::kept;
  UnreadableWording unreadable = UnreadableWording::named;
  bool confirm_export = false;  // a written workbook is confirmed in an information box
  NonFiniteCells non_finite = NonFiniteCells::refused;
};

// What a view's opening gets besides the kept payload.
struct ViewContext {
  QWidget* owner = nullptr;  // the calculator window: the owner of dialogs and message boxes
  Language language = Language::fa;
  FrameInputs inputs;  // the inputs as they stand at the press (a drawing of typed values)
  const CalculationRoad* road = nullptr;

  QString text(const QString& key) const;
};

// A view button of a calculator, erased to the payload's type.
struct ViewSpec {
  QString key;  // the button's text key
  std::function<void(const std::any& payload, const ViewContext&)> open;
  std::function<bool(const std::any& payload)> available;  // empty: whenever a payload is kept
};

// Everything a road is built from, with the calculator's types erased (make_road builds it).
struct RoadDeclaration {
  CatalogEntry entry{"", ""};
  TextsTable texts;
  std::vector<InputSpec> inputs;
  RoadRules rules;
  // Reads the inputs of `raw` that are read and computes; a field that holds no number fails.
  std::function<Outcome<Calculated<std::any>>(const FrameInputs& raw, Language language)> run;
  // A further rule of the gate once every read field meets its rule.
  std::function<bool(const FrameInputs& raw)> gate;
  // A refusal of the inputs as typed, before anything is read or calculated: its message is shown
  // alone and nothing else changes (the rows, the kept results and the buttons stay).
  std::function<std::optional<QString>(const FrameInputs& raw, Language language)> typed_check;
  // The calculator's own export sheets; empty: one sheet of the kept table.
  std::function<std::vector<WorkbookSheet>(const Calculated<std::any>& kept, Language kept_language, Language current)>
      sheets;
  // The calculator's own results table of its kept payload in a language; empty: the kept rows.
  std::function<ResultsTableData(const Calculated<std::any>& kept, Language language)> table;
  QString export_file_name;  // proposed by the save dialog; empty: none
  std::vector<ViewSpec> views;
};

// The gate's verdict over the inputs as they stand.
struct GateState {
  bool numbers = true;    // no read field holds a text that is not a number
  bool calculate = true;  // and every read field meets its rule, and the further rule holds
};

class CalculationRoad {
 public:
  CalculationRoad() = default;
  explicit CalculationRoad(RoadDeclaration declaration);

  const CatalogEntry& entry() const { return d_.entry; }
  const RoadRules& rules() const { return d_.rules; }
  const std::vector<InputSpec>& inputs() const { return d_.inputs; }
  const InputSpec* input(const QString& key) const;
  const std::vector<ViewSpec>& views() const { return d_.views; }

  // Texts: the calculator's own, else the frame's (frame_texts()).
  const TextsTable& own_texts() const { return d_.texts; }
  QString text(Language language, const QString& key) const;
  QStringList list(Language language, const QString& key) const;

  bool shown(const QString& key, const FrameInputs& raw) const;
  GateState gate(const FrameInputs& raw) const;
  // The message of a refusal of the inputs as typed (see RoadDeclaration::typed_check).
  std::optional<QString> typed_refusal(const FrameInputs& raw, Language language) const;

  // One calculation: read, compute, the non-finite guard, then keep the rows, the table texts and
  // the payload (a stopping warning keeps nothing), or apply the failure rules to what is kept.
  // The rows with their warnings, or the failure to report.
  Outcome<ResultSteps> calculate(const FrameInputs& raw, Language language);
  // A language switch's calculation under LanguageSwitch::recalculate_valid: the inputs as they
  // stand when they pass the gate and compute, else the kept result's own inputs, in `language`.
  Outcome<ResultSteps> recalculate_kept(const FrameInputs& raw, Language language);

  bool has_kept() const { return kept_.has_value(); }
  // The headers and cell texts of the last success, as Export writes them.
  const std::optional<ResultsTableData>& results_table_data() const { return table_; }
  // The results table of the kept results in a language: the calculator's own table of its
  // payload, or the kept texts; empty without kept results.
  ResultsTableData table(Language language) const;
  const std::vector<ResultRow>& kept_rows() const;
  Language kept_language() const { return kept_language_; }
  template <class Payload>
  const Payload* payload() const {
    return kept_ ? std::any_cast<Payload>(&kept_->payload) : nullptr;
  }
  void drop_kept();

  // The box text of a failure in a language (the failure's own words, or error_calculation).
  QString failure_text(const Failure& failure, Language language) const;

  // The Parameter texts of the kept rows in a language (empty for a row named by its own text).
  QStringList parameter_texts(Language language) const;

  // Export: the save dialog's title and the sheets of the kept results.
  QString export_title(Language language) const;
  const QString& export_file_name() const { return d_.export_file_name; }
  std::vector<WorkbookSheet> sheets(Language current) const;

  // A view is available while a payload is kept and the view's own condition holds.
  bool view_available(const QString& key) const;
  void open_view(const QString& key, const ViewContext& context) const;

 private:
  RoadDeclaration d_;
  std::optional<Calculated<std::any>> kept_;
  std::optional<ResultsTableData> table_;
  FrameInputs kept_inputs_;  // the inputs the kept result was calculated from
  Language kept_language_ = Language::fa;
};

}  // namespace corvalen
