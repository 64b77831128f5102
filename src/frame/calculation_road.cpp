/*
 * Runs a calculator's declared computation and holds its last good result for the table, the
 * export and the views. Inputs pass the gate, then calculate() runs the computation, screens the
 * cells for non-finite values and stores payload, table, inputs and language together. Everything
 * shown later is drawn from that kept set, so a failure or a stopping warning decides whether it
 * survives. Texts come from the calculator first and from the frame's shared table otherwise.
 */
#include "frame/calculation_road.h"

#include <algorithm>

#include "base/failure_words.h"
#include "base/math_guard.h"
#include "base/result_rows.h"
#include "frame/frame_texts.h"

namespace corvalen {

QString ViewContext::text(const QString& key) const { return road ? road->text(language, key) : key; }

CalculationRoad::CalculationRoad(RoadDeclaration declaration) : d_(std::move(declaration)) {}

// The pointer refers into the road's own declaration, so it must not outlive the road; an unknown
// key gives null.
const InputSpec* CalculationRoad::input(const QString& key) const {
  auto it = std::find_if(d_.inputs.begin(), d_.inputs.end(), [&](const InputSpec& i) { return i.key == key; });
  return it == d_.inputs.end() ? nullptr : &*it;
}

QString CalculationRoad::text(Language language, const QString& key) const {
  if (d_.texts.contains(language, key)) return d_.texts.text(language, key);
  return frame_texts().text(language, key);
}

QStringList CalculationRoad::list(Language language, const QString& key) const {
  if (d_.texts.contains(language, key)) return d_.texts.list(language, key);
  return frame_texts().list(language, key);
}

bool CalculationRoad::shown(const QString& key, const FrameInputs& raw) const {
  const InputSpec* spec = input(key);
  return spec && input_shown(*spec, raw);
}

GateState CalculationRoad::gate(const FrameInputs& raw) const {
  GateState state;
  for (const InputSpec& in : d_.inputs) {
    // Hidden or switched-off fields are skipped, so a bad text left in one cannot block Calculate.
    if (!in.is_field() || !input_read(in, raw)) continue;
    const InputNumber n = raw.input(in.key);
    if (n.kind == InputNumber::Kind::invalid) state.numbers = false;
    if (!meets_rule(in.rule, n)) state.calculate = false;
  }
  // The further rule comes last because it may read the fields as numbers; short-circuiting keeps
  // it from running until each read field has passed.
  state.calculate = state.numbers && state.calculate && (!d_.gate || d_.gate(raw));
  return state;
}

std::optional<QString> CalculationRoad::typed_refusal(const FrameInputs& raw, Language language) const {
  return d_.typed_check ? d_.typed_check(raw, language) : std::nullopt;
}

Outcome<ResultSteps> CalculationRoad::calculate(const FrameInputs& raw, Language language) {
  Outcome<Calculated<std::any>> outcome =
      d_.run ? d_.run(raw, language) : Outcome<Calculated<std::any>>(fail("no computation"));
  // The last guard before numbers reach a table: an overflow the computation missed.
  const bool infinity_shown = d_.rules.non_finite == NonFiniteCells::infinity_shown;
  // Replacing the outcome, rather than returning, sends an overflow through the same wording and
  // failure rules as a failure of the computation itself.
  if (outcome.ok() && shows_non_finite(outcome->steps.rows, infinity_shown))
    outcome = fail(QString::fromUtf8(kMathRange));
  if (!outcome.ok()) {
    if (d_.rules.failure_display != FailureDisplay::keep_previous) drop_kept();
    // Every frame shows the description as it leaves here: in the window's language.
    Failure worded = outcome.failure();
    // Qualified because the member failure_text would otherwise hide the free function. It takes
    // the whole failure, so the Persian text is cleared only afterwards.
    worded.message = corvalen::failure_text(worded, language);
    worded.persian.clear();
    return worded;
  }
  // Copied because the outcome is moved into kept_ below while the steps are still to be returned.
  ResultSteps steps = outcome->steps;
  // A stopping warning is not a failure, so the failure rules do not apply: kept results go even
  // under keep_previous.
  if (steps.stopped) {
    drop_kept();
    return steps;
  }
  ResultsTableData table;
  if (d_.table) {
    table = d_.table(outcome.value(), language);
    // The same guard over a table of the calculator's own.
    if (shows_non_finite(table.data, infinity_shown)) {
      if (d_.rules.failure_display != FailureDisplay::keep_previous) drop_kept();
      return fail(QString::fromUtf8(kMathRange));
    }
  } else {
    const QStringList names = list(language, QStringLiteral("param_names"));
    table.headers = list(language, QStringLiteral("table_headers"));
    table.data.reserve(steps.rows.size());
    for (const ResultRow& row : steps.rows) table.data.push_back(row_cells(row, names, table.headers.size()));
  }
  // Nothing kept is replaced before this point, which is what lets keep_previous leave the last
  // success whole.
  table_ = std::move(table);
  kept_ = std::move(outcome.value());
  kept_inputs_ = raw;
  kept_language_ = language;
  return steps;
}

Outcome<ResultSteps> CalculationRoad::recalculate_kept(const FrameInputs& raw, Language language) {
  if (!kept_) return calculate(raw, language);
  // A copy, so that the language can be changed and calculate() can overwrite kept_inputs_ without
  // touching its own argument.
  FrameInputs kept_inputs = kept_inputs_;
  kept_inputs.language = language;
  if (gate(raw).calculate) {
    Outcome<ResultSteps> outcome = calculate(raw, language);
    // An attempt that fails or stops may already have dropped the kept result; the calculation
    // below then builds it again from the copied inputs.
    if (outcome.ok() && !outcome->stopped) return outcome;
  }
  // The kept result's inputs computed once; they compute again, worded in the new language.
  return calculate(kept_inputs, language);
}

// Only a calculator's own table follows the language asked for; the stored one stays in the
// language it was calculated in. Reading table_ unchecked relies on its being set and reset
// together with kept_.
ResultsTableData CalculationRoad::table(Language language) const {
  if (!kept_) return {};
  if (d_.table) return d_.table(*kept_, language);
  return *table_;
}

// The static empty vector gives the reference something to refer to without kept results. A
// reference to kept rows ends with the next successful calculation or drop_kept().
const std::vector<ResultRow>& CalculationRoad::kept_rows() const {
  static const std::vector<ResultRow> none;
  return kept_ ? kept_->steps.rows : none;
}

// Both are reset together, as table() and sheets() test only kept_. The kept inputs and language
// stay behind, but recalculate_kept() and sheets() read them only after that test.
void CalculationRoad::drop_kept() {
  kept_.reset();
  table_.reset();
}

QString CalculationRoad::failure_text(const Failure& failure, Language language) const {
  if (failure.own_words || d_.rules.failure_box == FailureBox::own_words) return failure.message;
  return fill_placeholder(text(language, QStringLiteral("error_calculation")), failure.message);
}

QStringList CalculationRoad::parameter_texts(Language language) const {
  const QStringList names = list(language, QStringLiteral("param_names"));
  QStringList out;
  // A row without a valid name index still adds an empty text, so positions match the kept rows:
  // with two names, param 2 gives an empty one.
  for (const ResultRow& row : kept_rows())
    out << (row.param >= 0 && row.param < names.size() ? names[row.param] : QString());
  return out;
}

QString CalculationRoad::export_title(Language language) const {
  const QString own = QStringLiteral("export_title");
  return d_.texts.contains(language, own) ? d_.texts.text(language, own) : text(language, frame_key::save_title);
}

std::vector<WorkbookSheet> CalculationRoad::sheets(Language current) const {
  if (!kept_) return {};
  if (d_.sheets) return d_.sheets(*kept_, kept_language_, current);
  // Only the headers can follow the window's language; the cells stay as calculated, and so does
  // the sheet's direction.
  const QStringList headers =
      d_.rules.export_headers == ExportHeaders::kept ? table_->headers : list(current, QStringLiteral("table_headers"));
  // A Persian export reads from the right, like the rows it holds.
  return {sheet_of_texts(headers, table_->data, kept_language_ == Language::fa)};
}

bool CalculationRoad::view_available(const QString& key) const {
  if (!kept_) return false;
  for (const ViewSpec& v : d_.views)
    if (v.key == key) return !v.available || v.available(kept_->payload);
  return false;
}

void CalculationRoad::open_view(const QString& key, const ViewContext& context) const {
  // Checked again at the press, since the kept payload read below may have been dropped since the
  // button was enabled.
  if (!view_available(key)) return;
  for (const ViewSpec& v : d_.views)
    if (v.key == key && v.open) v.open(kept_->payload, context);
}

}  // namespace corvalen
