#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/result_tables.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_draw.h"

// The calculators of the fuzz target. Each calculator joins with one entry in a file of its own,
// fuzz/calculators/<its source folder>/<name>_entry.cpp (found by name, no build edits):
//
//   namespace corvalen::fuzzing {
//   namespace {
//   using namespace CreepCol;
//   void fields(Draw& d, Inputs& in) {   // the inputs in the window's order, by the gate's rule
//     d.positive({&in.f_prime_c, &in.fc_stress, ...});
//   }
//   [[maybe_unused]] const bool joined = join(calculator<Inputs>("CreepCol", example(), fields, &calculate)
//       .never_negative([](const Calculated<Values>& c) { return Quantities{{"A", c.payload.A}}; }));
//   }  // namespace
//   }  // namespace corvalen::fuzzing
//
// One run takes the example inputs, lets the drawn bytes replace them field by field (in gated
// mode only as the window's gate admits them; a refused input is not calculated), calculates in
// the drawn language and fails on a success that shows inf or nan, on a negative quantity the
// entry names (gated mode), and on a failure without a description; the sanitizers fail it on
// undefined behaviour and address errors, libFuzzer on a hang.
namespace corvalen::fuzzing {

struct CalculatorEntry {
  std::string name;
  std::function<void(Draw&, Language)> run;
};

// Joins an entry to the target; true, so an entry file can join from a namespace-scope constant.
bool join(CalculatorEntry entry);
// Every joined entry, by name.
const std::vector<CalculatorEntry>& joined();

// The four bytes that start an input for `name` (FNV-1a of the name): an input keeps its
// calculator when others join. Inputs whose tag names none go to tag % count.
std::uint32_t name_tag(const std::string& name);
// The calculator an input's tag selects; nullptr when none joined.
const CalculatorEntry* entry_for_tag(std::uint32_t tag);
// An input for `name` that calculates its example in `mode` and `language`: the seeds.
std::string example_input(const std::string& name, Mode mode, Language language);
// How the fifth byte of an input reads: bit 0 raw, bit 1 English.
Mode mode_of(std::uint8_t b);
Language language_of(std::uint8_t b);

// The rows of a result table, then its warnings and informations (table −1).
ShownRows step_rows(const ResultSteps& steps);
// The rows of every table of a table-frame result.
ShownRows table_rows(const std::vector<TableRows>& tables);
// The Value cells of a result's rows, named with their place in the table ({"As_req", As_req}), read
// as numbers for never_negative; a row the result does not show is left out.
struct RowValue {
  const char* name;
  int row;
};
Quantities shown_values(const ResultSteps& steps, std::initializer_list<RowValue> rows);
// Texts that are no table of rows (a list of cells, a table of texts) as one row.
ShownRows one_row(QStringList texts);

// The rows whose texts a run reads: all of a table up to `most` rows; of a longer one (the girder
// tables run to 100001 stations) the first and the last and evenly spaced ones between, so one
// run stays short. The entry checks the numbers of every row with finite().
template <class Row>
std::vector<Row> sampled_rows(const std::vector<Row>& rows, std::size_t most = 200) {
  if (rows.size() <= most) return rows;
  std::vector<Row> sample;
  const std::size_t step = (rows.size() - 1) / (most - 1) + 1;
  for (std::size_t i = 0; i < rows.size(); i += step) sample.push_back(rows[i]);
  sample.push_back(rows.back());
  return sample;
}

template <class T>
struct IsCalculated : std::false_type {};
template <class P>
struct IsCalculated<Calculated<P>> : std::true_type {};
template <class T>
struct IsTabulated : std::false_type {};
template <class V>
struct IsTabulated<TabulatedResult<V>> : std::true_type {};

// An entry under construction: the computation of In, which returns Outcome<T>.
template <class In, class T>
class CalculatorBuilder {
 public:
  using Shows = std::function<ShownRows(const T&, Language)>;
  using NeverNegative = std::function<Quantities(const T&)>;
  using Numbers = std::function<std::vector<double>(const T&)>;

  CalculatorBuilder(std::string name, In example, void (*fields)(Draw&, In&),
                    std::function<Outcome<T>(const In&, Language)> calculate)
      : name_(std::move(name)), example_(std::move(example)), fields_(fields), calculate_(std::move(calculate)) {
    if constexpr (IsCalculated<T>::value)
      shows_ = [](const T& result, Language) { return step_rows(result.steps); };
    if constexpr (IsTabulated<T>::value)
      shows_ = [](const T& result, Language) { return table_rows(result.tables); };
    if constexpr (std::is_same_v<T, ResultSteps>)
      shows_ = [](const T& result, Language) { return step_rows(result); };
  }

  // The texts the window shows of a result, where they are not rows of ResultSteps or tables of a
  // table-frame result (tables of stations, points, curves): shows(...) with one_row(...) of them.
  CalculatorBuilder shows(Shows rows) && {
    shows_ = std::move(rows);
    return std::move(*this);
  }
  // The rows that show "inf" on purpose (no steel that works); "nan" stays a finding there too.
  CalculatorBuilder may_show_infinity(std::function<bool(const T&, const ShownRow&)> rows) && {
    infinity_shown_ = std::move(rows);
    return std::move(*this);
  }
  // Numbers of a result the window shows as texts, checked finite one by one where a table is too
  // long to format whole in every run (see sampled_rows).
  CalculatorBuilder finite(Numbers numbers) && {
    finite_ = std::move(numbers);
    return std::move(*this);
  }
  // Quantities of a gated result that can never be negative (areas, counts, lengths).
  CalculatorBuilder never_negative(NeverNegative quantities) && {
    never_negative_ = std::move(quantities);
    return std::move(*this);
  }

  operator CalculatorEntry() && {
    static_assert(std::is_copy_constructible_v<In>, "the example is copied for every run");
    return {name_, [name = name_, example = example_, fields = fields_, calculate = calculate_, shows = shows_,
                    infinity_shown = infinity_shown_, finite = finite_,
                    never_negative = never_negative_](Draw& d, Language language) {
              In in = example;
              fields(d, in);
              if (!d.admitted()) return;
              const Outcome<T> out = calculate(in, language);
              if (!out.ok()) {
                expect_described_failure(name, out.message());
                return;
              }
              if (shows)
                expect_finite_texts(name, shows(out.value(), language), [&](const ShownRow& row) {
                  return infinity_shown && infinity_shown(out.value(), row);
                });
              if (finite) expect_finite_numbers(name, finite(out.value()));
              if (never_negative && d.mode() == Mode::gated) expect_never_negative(name, never_negative(out.value()));
            }};
  }

 private:
  std::string name_;
  In example_;
  void (*fields_)(Draw&, In&);
  std::function<Outcome<T>(const In&, Language)> calculate_;
  Shows shows_;
  std::function<bool(const T&, const ShownRow&)> infinity_shown_;
  Numbers finite_;
  NeverNegative never_negative_;
};

// The computation `calculate(const In&, Language)` returning Outcome<T>, whatever T is (or
// `calculate(const In&)` for a window of one language).
template <class In, class F>
auto calculator(std::string name, In example, void (*fields)(Draw&, In&), F calculate) {
  if constexpr (std::is_invocable_v<F, const In&, Language>) {
    using Out = std::invoke_result_t<F, const In&, Language>;
    using T = std::decay_t<decltype(std::declval<Out>().value())>;
    return CalculatorBuilder<In, T>(std::move(name), std::move(example), fields,
                                    std::function<Outcome<T>(const In&, Language)>(calculate));
  } else {
    using Out = std::invoke_result_t<F, const In&>;
    using T = std::decay_t<decltype(std::declval<Out>().value())>;
    return CalculatorBuilder<In, T>(std::move(name), std::move(example), fields,
                                    [calculate](const In& in, Language) -> Outcome<T> { return calculate(in); });
  }
}

}  // namespace corvalen::fuzzing
