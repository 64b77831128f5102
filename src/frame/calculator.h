#pragma once

// A calculator's declaration, typed by its Inputs and its payload: the inputs bound to members,
// the computation, the views and the rules; make_road() turns it into the CalculationRoad a frame
// owns. The guide is at the top of frame/calculation_road.h.

#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/failure_words.h"
#include "base/number_text.h"
#include "base/option_factor.h"
#include "frame/calculation_road.h"

namespace corvalen {

// One input bound to a member of a calculator's Inputs.
template <class In>
class Input {
 public:
  // Sets the member from the inputs as they stand; false when the field holds no number.
  using Bind = std::function<bool(In&, const FrameInputs&, const InputSpec&)>;

  Input(InputSpec spec, Bind bind) : spec_(std::move(spec)), bind_(std::move(bind)) {}
  // An input bound to a member of a base of In: the inputs several calculators share.
  template <class Base, std::enable_if_t<std::is_base_of_v<Base, In> && !std::is_same_v<Base, In>, int> = 0>
  Input(const Input<Base>& shared)
      : spec_(shared.spec()),
        bind_([b = shared.bind()](In& in, const FrameInputs& raw, const InputSpec& spec) { return b(in, raw, spec); }) {
  }

  const InputSpec& spec() const { return spec_; }
  const Bind& bind() const { return bind_; }

  // A field's text at start.
  Input prefilled(QString text) const {
    return with([&](InputSpec& s) { s.default_text = std::move(text); });
  }
  // A field that may stay empty, or is any number >= 0, or any number at all.
  Input optional() const {
    return with([](InputSpec& s) { s.rule = FieldRule::optional; });
  }
  Input non_negative() const {
    return with([](InputSpec& s) { s.rule = FieldRule::non_negative; });
  }
  Input any_number() const {
    return with([](InputSpec& s) { s.rule = FieldRule::number; });
  }
  // Shown (and read) only while the option list `option_key` has its item `index` chosen.
  Input shown_when(QString option_key, int index) const {
    return with([&](InputSpec& s) { s.shown_when.push_back({std::move(option_key), index}); });
  }
  // Shown (and read) while the option list `option_key` has any item but `index` chosen.
  Input shown_unless(QString option_key, int index) const {
    return with([&](InputSpec& s) { s.shown_when.push_back({std::move(option_key), index, true}); });
  }
  // Shown as usual, but read only while the option list `option_key` has its item `index` chosen.
  Input read_when(QString option_key, int index) const {
    return with([&](InputSpec& s) { s.read_when.push_back({std::move(option_key), index}); });
  }
  Input at_row(int row) const {
    return with([&](InputSpec& s) { s.row = row; });
  }
  Input labelled_by(QString text_key) const {
    return with([&](InputSpec& s) { s.label_key = std::move(text_key); });
  }
  // An option list whose items stand under `text_key` instead of <key>_combo.
  Input items_from(QString text_key) const {
    return with([&](InputSpec& s) { s.items_key = std::move(text_key); });
  }

 private:
  template <class F>
  Input with(F change) const {
    Input copy = *this;
    change(copy.spec_);
    return copy;
  }

  InputSpec spec_;
  Bind bind_;
};

namespace road_detail {

inline InputSpec spec_of(InputSpec::Kind kind, const char* key) {
  InputSpec s;
  s.kind = kind;
  s.key = QString::fromUtf8(key);
  return s;
}

// A field's text into a member: a double or an optional double as a number, a QString as typed,
// an InputNumber as parsed.
template <class T>
bool set_field(T& member, const FrameInputs& raw, const InputSpec& spec) {
  const InputNumber n = raw.input(spec.key);
  const bool may_be_empty = spec.rule == FieldRule::optional && n.kind == InputNumber::Kind::missing;
  if constexpr (std::is_same_v<T, double>) {
    if (n.is_number()) member = n.value;
    return n.is_number() || may_be_empty;
  } else if constexpr (std::is_same_v<T, std::optional<double>>) {
    member = n.is_number() ? std::optional<double>(n.value) : std::nullopt;
    return n.is_number() || may_be_empty;
  } else if constexpr (std::is_same_v<T, QString>) {
    member = raw.field_text(spec.key);
    return true;
  } else {
    static_assert(std::is_same_v<T, InputNumber>, "a field binds to double, optional<double>, QString or InputNumber");
    member = n;
    return true;
  }
}

}  // namespace road_detail

// A typed number bound to a member (see set_field for the member types).
template <class In, class T>
Input<In> field(const char* key, T In::*member) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::field, key),
                   [member](In& in, const FrameInputs& raw, const InputSpec& spec) {
                     return road_detail::set_field(in.*member, raw, spec);
                   });
}

// A typed number bound to a member of a member (a record the computation takes whole).
template <class In, class Part, class T>
Input<In> field(const char* key, Part In::*part, T Part::*member) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::field, key),
                   [part, member](In& in, const FrameInputs& raw, const InputSpec& spec) {
                     return road_detail::set_field(in.*part.*member, raw, spec);
                   });
}

// An option list bound to an enum or int member by the chosen item's position.
template <class In, class E>
Input<In> option(const char* key, E In::*member) {
  static_assert(std::is_enum_v<E> || std::is_integral_v<E>, "an option binds to an enum or an index");
  return Input<In>(road_detail::spec_of(InputSpec::Kind::option, key),
                   [member](In& in, const FrameInputs& raw, const InputSpec& spec) {
                     in.*member = static_cast<E>(std::max(raw.option_index(spec.key), 0));
                     return true;
                   });
}

// A field the computation does not read: a value only a view takes from the inputs as they stand
// (a drawing's cover, say).
template <class In>
Input<In> unread_field(const char* key) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::field, key),
                   [](In&, const FrameInputs&, const InputSpec&) { return true; });
}

// An option list that only switches other inputs (shown_when / read_when); nothing reads it.
template <class In>
Input<In> option_switch(const char* key) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::option, key),
                   [](In&, const FrameInputs&, const InputSpec&) { return true; });
}

// An option list bound to the chosen item's text: only for items that carry a factor after their
// last colon (option_factor), which the computation reads.
template <class In>
Input<In> option_text(const char* key, QString In::*member) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::option, key),
                   [member](In& in, const FrameInputs& raw, const InputSpec& spec) {
                     in.*member = raw.option_text(spec.key);
                     return true;
                   });
}

// An option list bound to a double member: the factor its chosen item carries after its last
// colon (option_factor); an item without one holds no number.
template <class In>
Input<In> factor_option(const char* key, double In::*member) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::option, key),
                   [member](In& in, const FrameInputs& raw, const InputSpec& spec) {
                     const InputNumber factor = option_factor(raw.option_text(spec.key));
                     if (factor.is_number()) in.*member = factor.value;
                     return factor.is_number();
                   });
}

// The computation of a calculator: `Outcome<Calculated<Payload>>(const In&, Language)`, or for a
// calculator without payload `Outcome<ResultSteps>(const In&, Language)`.
template <class In, class Payload>
class Calculation {
 public:
  using Result = Outcome<Calculated<Payload>>;

  Calculation() = default;
  template <class F, std::enable_if_t<std::is_invocable_r_v<Result, F, const In&, Language>, int> = 0>
  Calculation(F f) : f_(std::move(f)) {}
  template <class F, std::enable_if_t<!std::is_invocable_r_v<Result, F, const In&, Language> &&
                                          std::is_invocable_r_v<Outcome<ResultSteps>, F, const In&, Language>,
                                      int> = 0>
  Calculation(F f)
      : f_([f = std::move(f)](const In& in, Language language) -> Result {
          Outcome<ResultSteps> steps = f(in, language);
          if (!steps) return steps.failure();
          return Calculated<Payload>{std::move(steps.value()), Payload{}};
        }) {}

  explicit operator bool() const { return static_cast<bool>(f_); }
  Result operator()(const In& in, Language language) const { return f_(in, language); }

 private:
  std::function<Result(const In&, Language)> f_;
};

// A view button declared against the payload: its text key, what it opens, and when it may.
template <class Payload>
struct View {
  QString key;
  std::function<void(const Payload&, const ViewContext&)> open;
  std::function<bool(const Payload&)> available;  // empty: whenever a payload is kept

  View available_when(std::function<bool(const Payload&)> condition) const {
    View copy = *this;
    copy.available = std::move(condition);
    return copy;
  }
};

// view("plot_button", &open_plot) with `void open_plot(const Payload&, const ViewContext&)`, or
// view<Payload>("plot_button", callable).
template <class Payload, class Open>
View<Payload> view(const char* key, Open open) {
  return View<Payload>{QString::fromUtf8(key), std::move(open), {}};
}
template <class Payload>
View<Payload> view(const char* key, void (*open)(const Payload&, const ViewContext&)) {
  return View<Payload>{QString::fromUtf8(key), open, {}};
}

// A calculator's whole declaration.
template <class In, class Payload = NoPayload>
struct Calculator : RoadRules {
  Calculator() = default;
  Calculator(CatalogEntry catalog_entry, TextsTable own_texts, Calculation<In, Payload> calculation)
      : entry(catalog_entry), texts(std::move(own_texts)), calculate(std::move(calculation)) {}

  CatalogEntry entry{"", ""};
  TextsTable texts;
  std::vector<Input<In>> inputs;
  Calculation<In, Payload> calculate;
  // A further rule of the gate over the read inputs, beyond each field's own rule.
  std::function<bool(const In&)> gate;
  // The calculator's own reading of the inputs as they stand, in place of the bound members'
  // (where its failures name fields its own way); the inputs are still declared for the layout.
  std::function<Outcome<In>(const FrameInputs& raw, Language language)> read;
  // A refusal of the inputs as typed that changes nothing: see RoadDeclaration::typed_check.
  std::function<std::optional<QString>(const FrameInputs& raw, Language language)> typed_check;
  // The calculator's own export sheets of its kept result; empty: one sheet of the kept table.
  std::function<std::vector<WorkbookSheet>(const Calculated<Payload>&, Language kept_language, Language current)>
      sheets;
  // The calculator's own results table of its payload in a language; empty: the rows.
  std::function<ResultsTableData(const Payload&, Language)> table;
  QString export_file_name;  // proposed by the save dialog; empty: none
  std::vector<View<Payload>> views;
};

// Inputs declared in pieces: shared ones first, then a calculator's own.
template <class In>
std::vector<Input<In>> joined(std::vector<Input<In>> first, const std::vector<Input<In>>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// The failure of a read field that holds no number, in both languages, naming the field by its
// label where the texts have one (else by its key) and quoting the text at a readable length.
inline Failure unreadable_failure(UnreadableWording wording, const InputSpec& spec, const QString& text,
                                  const TextsTable* texts = nullptr) {
  auto label = [&](Language language) {
    const QString key = spec.label_text_key();
    return texts && texts->contains(language, key) ? texts->text(language, key) : spec.key;
  };
  if (wording == UnreadableWording::named) return unreadable_field(label(Language::en), label(Language::fa), text);
  return texts ? not_a_number(text, label(Language::en), label(Language::fa)) : not_a_number(text);
}

// The read inputs of `raw` in the calculator's Inputs: hidden and switched-off inputs keep their
// members' defaults; a read field that holds no number fails (named by its label in `texts`). A
// calculator declared over FrameInputs reads its fields by its own rules: it gets the inputs as
// they stand, hidden ones included.
template <class In>
Outcome<In> read_inputs(const std::vector<Input<In>>& inputs, const FrameInputs& raw,
                        UnreadableWording wording = UnreadableWording::named, const TextsTable* texts = nullptr) {
  if constexpr (std::is_same_v<In, FrameInputs>) {
    (void)inputs;
    (void)wording;
    (void)texts;
    return raw;
  } else {
    In in{};
    for (const Input<In>& input : inputs) {
      if (!input_read(input.spec(), raw)) continue;
      if (!input.bind()(in, raw, input.spec()))
        return unreadable_failure(wording, input.spec(), raw.field_text(input.spec().key), texts);
    }
    return in;
  }
}

template <class In, class Payload>
CalculationRoad make_road(Calculator<In, Payload> c) {
  RoadDeclaration d;
  d.entry = c.entry;
  d.texts = std::move(c.texts);
  d.rules = static_cast<const RoadRules&>(c);
  for (const Input<In>& input : c.inputs) d.inputs.push_back(input.spec());
  const UnreadableWording wording = c.unreadable;
  d.typed_check = std::move(c.typed_check);
  d.run = [inputs = c.inputs, read = c.read, calculate = std::move(c.calculate), wording, texts = d.texts](
              const FrameInputs& raw, Language language) -> Outcome<Calculated<std::any>> {
    const Outcome<In> in = read ? read(raw, language) : read_inputs(inputs, raw, wording, &texts);
    if (!in) return in.failure();
    if (!calculate) return fail(QStringLiteral("no computation"));
    Outcome<Calculated<Payload>> out = calculate(in.value(), language);
    if (!out) return out.failure();
    return Calculated<std::any>{std::move(out->steps), std::any(std::move(out->payload))};
  };
  if (c.gate)
    d.gate = [inputs = c.inputs, read = c.read, gate = std::move(c.gate), wording](const FrameInputs& raw) {
      const Outcome<In> in = read ? read(raw, raw.language) : read_inputs(inputs, raw, wording);
      return in.ok() && gate(in.value());
    };
  if (c.sheets)
    d.sheets = [sheets = std::move(c.sheets)](const Calculated<std::any>& kept, Language kept_language,
                                              Language current) {
      return sheets(Calculated<Payload>{kept.steps, std::any_cast<const Payload&>(kept.payload)}, kept_language,
                    current);
    };
  if (c.table)
    d.table = [table = std::move(c.table)](const Calculated<std::any>& kept, Language language) {
      return table(std::any_cast<const Payload&>(kept.payload), language);
    };
  d.export_file_name = std::move(c.export_file_name);
  for (View<Payload>& v : c.views) {
    ViewSpec spec;
    spec.key = v.key;
    spec.open = [open = std::move(v.open)](const std::any& payload, const ViewContext& context) {
      if (open) open(std::any_cast<const Payload&>(payload), context);
    };
    if (v.available)
      spec.available = [available = std::move(v.available)](const std::any& payload) {
        return available(std::any_cast<const Payload&>(payload));
      };
    d.views.push_back(std::move(spec));
  }
  return CalculationRoad(std::move(d));
}

}  // namespace corvalen
