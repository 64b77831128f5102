/*
 * Drives CalculationRoad with two small calculators and no window. FrameInputs hold the typed
 * texts and option choices; the road reads them into the calculator's input type, calculates,
 * checks the cells to be shown, and keeps the rows or payload together with the language. Tables,
 * export sheets and views are then served from that kept result, so they need a successful
 * calculate first. The tests also fix which failures drop the kept result, how failures are
 * worded, and which inputs the gate looks at.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/row_builder.h"
#include "base/text_pairs.h"
#include "frame/calculator.h"
#include "support/qt_printers.h"

using namespace corvalen;

// The road without a window: reading, the gate, keeping, the failure rules, export and views, on
// a small calculator of its own (span L over depth d, with a load read only by its method).
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

enum class Method { direct, from_loads };

// The defaults matter: a member whose input is hidden or switched off is not written by the
// reading, so the calculation sees the value given here.
struct Beam {
  double L = 0, d = 0;
  Method method = Method::direct;
  double w = 0;          // direct load
  double D = 0, Lv = 0;  // dead and live loads, >= 0
  // Stays without a value when the field is empty, which keeps "nothing typed" apart from a typed
  // 0.
  std::optional<double> note;
  // Holds the item's text, not its position, and is printed as the calculation cell of the load
  // row.
  QString item;  // the chosen factor item
};

// The numbers the views draw: the ratio and whether it is slender.
struct Slenderness {
  double ratio = 0;
  // Decides whether the second view can be opened at all, so it has to be set before the result is
  // kept.
  bool slender = false;
};

// The values also pick the row's name from param_names, so this order and the order of that list
// have to stay the same.
enum Row { ratio_row, load_row, row_count };

// The two maps are filled side by side through one helper and moved into the table only after the
// last entry. Input texts are keyed by the input's own key plus _label or _combo, so renaming an
// input means renaming its texts here. A key that is absent, such as calculate_button, is answered
// by the frame's texts.
TextsTable beam_texts() {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  both("L_label", "L:", "L:");
  both("d_label", "d:", "d:");
  both("w_label", "w:", "w:");
  both("D_label", "D:", "D:");
  both("Lv_label", "Lv:", "Lv:");
  both("note_label", "یادداشت:", "Note:");
  both("method_label", "روش:", "Method:");
  both.list("method_combo", {"مستقیم", "از بارها"}, {"Direct", "From loads"});
  both("factor_label", "ضریب:", "Factor:");
  both.list("factor_combo", {"الف: ۱.۲", "ب: ۱.۶"}, {"A: 1.2", "B: 1.6"});
  both("plot_button", "نمودار", "Plot");
  both("slender_button", "لاغری", "Slenderness");
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  both.list("param_names", {"نسبت", "بار"}, {"Ratio", "Load"});
  both("warning_stop", "عمق بیش از دهانه!", "Depth beyond the span!");
  both("error_short", "دهانه کوتاه است", "The span is too short");
  return TextsTable(std::move(fa), std::move(en));
}

// Has three ways to end, and the tests steer between them by L alone. L = 1 is refused before
// anything is computed; a ratio below 1, such as 100 / 500 = 0.2, ends in a warning without rows;
// otherwise both rows are added.
Outcome<Calculated<Slenderness>> beam_calculation(const Beam& in, Language language) {
  if (in.L == 1) return refusal(beam_texts().text(language, "error_short"));
  return guarded([&]() -> Calculated<Slenderness> {
    Calculated<Slenderness> c;
    c.payload.ratio = checked_div(in.L, in.d);
    // The limit is strict: 12000 / 500 = 24 is slender, while 6000 / 500 = 12 is not.
    c.payload.slender = c.payload.ratio > 20;
    if (c.payload.ratio < 1) {
      c.steps.warnings << beam_texts().text(language, "warning_stop");
      // The outcome still counts as a success; this flag is what tells the road and its caller
      // that there is no result to keep.
      c.steps.stopped = true;
      return c;
    }
    // In the second method an unread live load is still 0, so D = 2 gives 1.2 · 2 = 2.4 whatever
    // was typed for Lv.
    const double load = in.method == Method::direct ? in.w : 1.2 * in.D + 1.6 * in.Lv;
    RowBuilder add(c.steps, beam_texts().list(language, "param_names"));
    add(ratio_row, "L / d", qformat("{:.2f} / {:.2f}", in.L, in.d), c.payload.ratio);
    add(load_row, "w", in.item, load, "kN/m");
    return c;
  });
}

// Shared by every calculator made below and never emptied by them, so a test that looks at it has
// to clear it first.
std::vector<QString> opened;  // what the views were asked to open, in order

// Builds a fresh calculator on each call, so a test can change one setting without affecting
// another. The inputs cover the cases the gate must tell apart: always read, shown by one method,
// read only with one factor item, and optional.
Calculator<Beam, Slenderness> beam_calculator() {
  Calculator<Beam, Slenderness> c;
  c.entry = {"Test/Road", "Beam"};
  c.texts = beam_texts();
  c.inputs = {field("L", &Beam::L),
              field("d", &Beam::d).prefilled("500"),
              option("method", &Beam::method),
              field("w", &Beam::w).shown_when("method", 0),
              field("D", &Beam::D).non_negative().shown_when("method", 1),
              field("Lv", &Beam::Lv).non_negative().shown_when("method", 1).read_when("factor", 1),
              field("note", &Beam::note).optional(),
              option_text("factor", &Beam::item)};
  c.calculate = &beam_calculation;
  // Each view is tied to the text key of its button, and that key is also what view_available and
  // open_view are asked for. The callback gets the payload alone, so whatever a view draws must be
  // stored there.
  c.views = {view<Slenderness>("plot_button",
                               [](const Slenderness& s, const ViewContext&) { opened.push_back(fixed(s.ratio)); }),
             view<Slenderness>("slender_button", [](const Slenderness&, const ViewContext&) {
               opened.push_back("slender");
             }).available_when([](const Slenderness& s) { return s.slender; })};
  return c;
}

// The inputs as a frame hands them over: every field's text, every option's choice.
FrameInputs raw(std::initializer_list<std::pair<const char*, const char*>> fields, int method = 0, int factor = 0) {
  // Only the listed fields are set. One left out behaves as an empty text, which is how the tests
  // below express a missing input.
  FrameInputs in;
  for (const auto& [key, text] : fields) in.set_field(key, text);
  // An option carries both position and text because the two bindings differ: method is bound by
  // its position, factor by its text.
  in.set_option("method", method, method == 0 ? "Direct" : "From loads");
  in.set_option("factor", factor, factor == 0 ? "A: 1.2" : "B: 1.6");
  return in;
}

}  // namespace

TEST(CalculationRoad, ASuccessKeepsRowsTableTextsAndPayload) {
  CalculationRoad road = make_road(beam_calculator());
  EXPECT_FALSE(road.has_kept());
  const Outcome<ResultSteps> out = road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::fa);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  ASSERT_TRUE(road.has_kept());
  EXPECT_EQ(road.kept_rows().size(), 2u);
  ASSERT_TRUE(road.results_table_data().has_value());
  EXPECT_EQ(road.results_table_data()->headers, beam_texts().list(Language::fa, "table_headers"));
  // The cells follow the headers: name, formula, calculation, value, unit. A ratio has no unit, so
  // its last cell is empty but present.
  EXPECT_EQ(road.results_table_data()->data[0], (QStringList{u("نسبت"), "L / d", "12000.00 / 500.00", "24.00", ""}));
  EXPECT_EQ(road.results_table_data()->data[1], (QStringList{u("بار"), "w", "A: 1.2", "10.00", "kN/m"}));
  ASSERT_NE(road.payload<Slenderness>(), nullptr);
  EXPECT_DOUBLE_EQ(road.payload<Slenderness>()->ratio, 24.0);
  EXPECT_TRUE(road.kept_language() == Language::fa);
  // The names come in the language asked for, although the kept result is in Persian.
  EXPECT_EQ(road.parameter_texts(Language::en), (QStringList{"Ratio", "Load"}));
  // A later success replaces the kept result.
  ASSERT_TRUE(road.calculate(raw({{"L", "6000"}, {"d", "500"}, {"w", "10"}}), Language::en).ok());
  EXPECT_DOUBLE_EQ(road.payload<Slenderness>()->ratio, 12.0);
  EXPECT_EQ(road.results_table_data()->headers.first(), "Parameter");
}

// Each display gets its own road that first succeeds and then meets the refusal for L = 1. Rows,
// table and payload go or stay together; of the four settings just keep_previous holds on to them,
// and keep_table drops them like the rest.
TEST(CalculationRoad, AFailureDropsTheKeptResultUnlessItKeepsThePrevious) {
  struct Case {
    FailureDisplay display;
    bool kept_after;
  };
  const Case cases[] = {{FailureDisplay::error_row, false},
                        {FailureDisplay::empty_table, false},
                        {FailureDisplay::keep_table, false},
                        {FailureDisplay::keep_previous, true}};
  for (const Case& c : cases) {
    Calculator<Beam, Slenderness> calculator = beam_calculator();
    calculator.failure_display = c.display;
    CalculationRoad road = make_road(calculator);
    ASSERT_TRUE(road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::en).ok());
    const Outcome<ResultSteps> failed = road.calculate(raw({{"L", "1"}, {"d", "500"}, {"w", "10"}}), Language::en);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.message(), "The span is too short");
    EXPECT_EQ(road.has_kept(), c.kept_after) << static_cast<int>(c.display);
    EXPECT_EQ(road.results_table_data().has_value(), c.kept_after) << static_cast<int>(c.display);
    EXPECT_EQ(road.payload<Slenderness>() != nullptr, c.kept_after) << static_cast<int>(c.display);
  }
}

// A language switch under recalculate_valid calculates again from the inputs as they stand only
// when they pass the gate and compute; otherwise the kept result comes back in the new language
// from the inputs it was calculated from.
TEST(CalculationRoad, ALanguageSwitchCalculatesAgainOnlyFromInputsThatCompute) {
  struct Case {
    const char* name;
    FrameInputs now;
    double ratio;
  };
  // A ratio of 12 proves that the edited inputs were used (6000 / 500); 24 proves the return to
  // the first ones (12000 / 500).
  const Case cases[] = {
      {"edited inputs that compute", raw({{"L", "6000"}, {"d", "500"}, {"w", "10"}}), 12.0},
      {"a field the gate refuses", raw({{"L", "abc"}, {"d", "500"}, {"w", "10"}}), 24.0},
      {"a zero the gate refuses", raw({{"L", "0"}, {"d", "500"}, {"w", "10"}}), 24.0},
      {"inputs the gate passes that do not compute", raw({{"L", "1"}, {"d", "500"}, {"w", "10"}}), 24.0},
      {"inputs that stop on a warning", raw({{"L", "100"}, {"d", "500"}, {"w", "10"}}), 24.0},
  };
  for (const Case& c : cases) {
    Calculator<Beam, Slenderness> calculator = beam_calculator();
    calculator.language_switch = LanguageSwitch::recalculate_valid;
    CalculationRoad road = make_road(calculator);
    ASSERT_TRUE(road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::fa).ok());
    const Outcome<ResultSteps> out = road.recalculate_kept(c.now, Language::en);
    ASSERT_TRUE(out.ok()) << c.name;
    // Matters for the last case: the edited inputs stop on a warning, which is an ok outcome too,
    // so the fallback must also look at the flag.
    EXPECT_FALSE(out->stopped) << c.name;
    ASSERT_TRUE(road.has_kept()) << c.name;
    EXPECT_DOUBLE_EQ(road.payload<Slenderness>()->ratio, c.ratio) << c.name;
    EXPECT_TRUE(road.kept_language() == Language::en) << c.name;
    EXPECT_EQ(road.results_table_data()->headers.first(), "Parameter") << c.name;
    EXPECT_EQ(road.results_table_data()->data[0][0], "Ratio") << c.name;
  }
}

TEST(CalculationRoad, RowsThatWouldShowInfinityAreAMathRangeError) {
  Calculator<Beam, Slenderness> c = beam_calculator();
  // Plain multiplication raises no MathError on overflow, so 1e200 · 1e200 reaches the row as
  // infinity. The road itself has to find it in the finished rows and turn the outcome into a
  // failure.
  c.calculate = [](const Beam& in, Language) -> Outcome<ResultSteps> {
    ResultSteps steps;
    steps.rows.push_back(make_row(ratio_row, "L * d", "", in.L * in.d));
    return steps;
  };
  // The payload is NoPayload's stand-in here: a rows-only computation keeps a default payload.
  CalculationRoad road = make_road(c);
  ASSERT_TRUE(road.calculate(raw({{"L", "2"}, {"d", "3"}, {"w", "1"}}), Language::en).ok());
  const Outcome<ResultSteps> out = road.calculate(raw({{"L", "1e200"}, {"d", "1e200"}, {"w", "1"}}), Language::en);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "math range error");
  // The result of 2 · 3 was kept a moment ago; a failure found only after the calculation drops it
  // like any other.
  EXPECT_FALSE(road.has_kept());
  EXPECT_EQ(road.failure_text(out.failure(), Language::en), "Calculation Error: math range error");
}

// A calculator that shows "inf" on purpose (no root) declares so; "-inf" and "nan" stay refused.
TEST(CalculationRoad, InfinityShownOnPurposePassesWhereDeclared) {
  Calculator<Beam, Slenderness> c = beam_calculator();
  // L = 1 has no root (+inf), L = 2 gives -inf, L = 3 nan.
  c.calculate = [](const Beam& in, Language) -> Outcome<ResultSteps> {
    const double inf = std::numeric_limits<double>::infinity();
    const double as = in.L == 1 ? inf : in.L == 2 ? -inf : std::numeric_limits<double>::quiet_NaN();
    ResultSteps steps;
    steps.rows.push_back(make_row(ratio_row, "As", qformat("As = {}", shortest(as)), as));
    return steps;
  };
  // Loosens the check for positive infinity alone. It covers the text cells as well as the value,
  // since the calculation cell reads "As = inf".
  c.non_finite = NonFiniteCells::infinity_shown;
  CalculationRoad road = make_road(c);
  const Outcome<ResultSteps> shown = road.calculate(raw({{"L", "1"}, {"d", "1"}, {"w", "1"}}), Language::en);
  ASSERT_TRUE(shown.ok()) << shown.message().toStdString();
  EXPECT_EQ(shown->rows[0].value, "inf");
  EXPECT_EQ(shown->rows[0].calculation, "As = inf");
  for (const char* refused : {"2", "3"}) {
    const Outcome<ResultSteps> out = road.calculate(raw({{"L", refused}, {"d", "1"}, {"w", "1"}}), Language::en);
    ASSERT_FALSE(out.ok()) << refused;
    EXPECT_EQ(out.message(), "math range error") << refused;
  }
  // The same L = 1 that passed above fails once the setting is back to refusing.
  c.non_finite = NonFiniteCells::refused;
  EXPECT_FALSE(make_road(c).calculate(raw({{"L", "1"}, {"d", "1"}, {"w", "1"}}), Language::en).ok());
}

// The calculator's own reading replaces the bound members'; a refusal of the typed inputs comes
// before it and leaves the kept result as it was.
TEST(CalculationRoad, OwnReadingAndTypedRefusals) {
  Calculator<Beam, Slenderness> c = beam_calculator();
  // Takes over the whole reading, so the bound inputs no longer decide what is required: the calls
  // below leave out w, and the function fills it in itself. L is typed in metres, hence 12 · 1000
  // / 500 = 24.
  c.read = [](const FrameInputs& fields, Language) -> Outcome<Beam> {
    if (fields.field_text("L").isEmpty()) return fail(QStringLiteral("Input 'L' is empty."));
    Beam b;
    b.L = fields.number("L") * 1000;  // typed in m
    b.d = fields.number("d");
    b.w = 1;
    return b;
  };
  // Looks at the texts as typed and returns the message to show, or nothing to let the calculation
  // go on. Comparing with "0" as text means that "0.0" would pass.
  c.typed_check = [](const FrameInputs& fields, Language language) -> std::optional<QString> {
    if (fields.field_text("d") == "0") return language == Language::en ? QString("d must not be 0") : QString("صفر");
    return std::nullopt;
  };
  CalculationRoad road = make_road(c);
  const Outcome<ResultSteps> out = road.calculate(raw({{"L", "12"}, {"d", "500"}}), Language::en);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->rows[0].value, "24.00");
  EXPECT_EQ(road.calculate(raw({{"d", "500"}}), Language::en).message(), "Input 'L' is empty.");
  EXPECT_EQ(road.typed_refusal(raw({{"L", "12"}, {"d", "0"}}), Language::en), QString("d must not be 0"));
  EXPECT_FALSE(road.typed_refusal(raw({{"L", "12"}, {"d", "5"}}), Language::en).has_value());
  // Without a typed_check there is nothing to refuse at this stage, even with d = 0; that zero is
  // left to the gate.
  EXPECT_FALSE(make_road(beam_calculator()).typed_refusal(raw({{"d", "0"}}), Language::en).has_value());
}

TEST(CalculationRoad, AStoppingWarningKeepsNothing) {
  CalculationRoad road = make_road(beam_calculator());
  ASSERT_TRUE(road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::en).ok());
  const Outcome<ResultSteps> out = road.calculate(raw({{"L", "100"}, {"d", "500"}, {"w", "10"}}), Language::en);
  // Both ok() and stopped are true here, so a caller that tests ok() alone would take a stopped
  // run for a result. The earlier success is dropped as well.
  ASSERT_TRUE(out.ok());
  EXPECT_TRUE(out->stopped);
  EXPECT_EQ(out->warnings, QStringList{"Depth beyond the span!"});
  EXPECT_FALSE(road.has_kept());
}

TEST(CalculationRoad, ExportSheetsComeFromTheKeptRows) {
  // The result is calculated in Persian and exported while English is current, so the two settings
  // give different headers for the same rows.
  for (ExportHeaders headers : {ExportHeaders::kept, ExportHeaders::current_language}) {
    Calculator<Beam, Slenderness> c = beam_calculator();
    c.export_headers = headers;
    CalculationRoad road = make_road(c);
    // With nothing kept there is no sheet at all, not an empty one.
    EXPECT_TRUE(road.sheets(Language::en).empty());
    ASSERT_TRUE(road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::fa).ok());
    const std::vector<WorkbookSheet> sheets = road.sheets(Language::en);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].headers.first(), headers == ExportHeaders::kept ? u("پارامتر") : u("Parameter"));
    ASSERT_EQ(sheets[0].rows.size(), 2u);
    EXPECT_EQ(std::get<QString>(sheets[0].rows[0][0]), u("نسبت"));  // the rows stay as calculated
    EXPECT_EQ(std::get<QString>(sheets[0].rows[0][3]), "24.00");
    // Expected under both header settings: the direction follows the language of the kept result,
    // even when the headers are in English.
    EXPECT_TRUE(sheets[0].right_to_left);
  }
  // A calculator's own sheets take its payload.
  Calculator<Beam, Slenderness> c = beam_calculator();
  // Replaces the sheets made from the rows. The ratio goes in as a number, so the cell holds a
  // double, whereas the sheets made from rows hold formatted text such as "24.00".
  c.sheets = [](const Calculated<Slenderness>& kept, Language, Language current) {
    WorkbookSheet sheet;
    sheet.name = current == Language::en ? "Ratio" : u("نسبت");
    sheet.rows = {{kept.payload.ratio}};
    return std::vector<WorkbookSheet>{sheet};
  };
  CalculationRoad road = make_road(c);
  ASSERT_TRUE(road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::fa).ok());
  const std::vector<WorkbookSheet> own = road.sheets(Language::en);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].name, "Ratio");
  EXPECT_DOUBLE_EQ(std::get<double>(own[0].rows[0][0]), 24.0);
}

TEST(CalculationRoad, HiddenAndSwitchedOffInputsAreNeitherGatedNorRead) {
  // Gate and visibility are answered from the inputs alone, so the road can be const and needs no
  // calculation first.
  const CalculationRoad road = make_road(beam_calculator());
  struct Case {
    const char* name;
    FrameInputs in;
    // numbers turns false when a field that is read holds text that is not a number. calculate
    // asks for more: each required field filled and within its range. An empty required field
    // therefore leaves numbers true and calculate false.
    bool numbers, calculate;
  };
  // The "abc" in Lv shows the rule best: it is ignored while the factor's first item is chosen,
  // and stops everything once the second item makes the field read again.
  const Case cases[] = {
      {"all read fields > 0", raw({{"L", "6"}, {"d", "0.5"}, {"w", "1"}}), true, true},
      {"a missing read field", raw({{"L", "6"}, {"d", "0.5"}}), true, false},
      {"zero in a positive field", raw({{"L", "0"}, {"d", "0.5"}, {"w", "1"}}), true, false},
      {"a text that is not a number", raw({{"L", "6x"}, {"d", "0.5"}, {"w", "1"}}), false, false},
      {"the hidden loads hold nonsense", raw({{"L", "6"}, {"d", "0.5"}, {"w", "1"}, {"D", "abc"}}), true, true},
      {"dead load may be 0, live load switched off", raw({{"L", "6"}, {"d", "0.5"}, {"D", "0"}, {"Lv", "abc"}}, 1),
       true, true},
      {"a negative dead load", raw({{"L", "6"}, {"d", "0.5"}, {"D", "-1"}}, 1), true, false},
      {"the live load read again", raw({{"L", "6"}, {"d", "0.5"}, {"D", "0"}, {"Lv", "abc"}}, 1, 1), false, false},
      {"an optional field may stay empty", raw({{"L", "6"}, {"d", "0.5"}, {"w", "1"}, {"note", ""}}), true, true},
      {"but holds no text that is not a number", raw({{"L", "6"}, {"d", "0.5"}, {"w", "1"}, {"note", "n"}}), false,
       false},
  };
  for (const Case& c : cases) {
    const GateState gate = road.gate(c.in);
    EXPECT_EQ(gate.numbers, c.numbers) << c.name;
    EXPECT_EQ(gate.calculate, c.calculate) << c.name;
  }
  EXPECT_TRUE(road.shown("w", raw({})));
  EXPECT_FALSE(road.shown("D", raw({})));
  EXPECT_TRUE(road.shown("Lv", raw({}, 1)));  // shown, though read only with the factor's second item

  // The hidden members keep their defaults; the option binds its position and the factor its text.
  const Outcome<Beam> read =
      read_inputs(beam_calculator().inputs, raw({{"L", "6"}, {"d", "0.5"}, {"w", "9"}, {"D", "2"}, {"Lv", "3"}}, 1));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->method, Method::from_loads);
  EXPECT_EQ(read->w, 0.0);
  EXPECT_EQ(read->D, 2.0);
  // The typed 3 is visible on the form in this method, yet it is not read with the factor's first
  // item, so 0 remains.
  EXPECT_EQ(read->Lv, 0.0);
  EXPECT_FALSE(read->note.has_value());
  EXPECT_EQ(read->item, "A: 1.2");
}

// calculate does not rely on the gate having been asked: text that is not a number reaches the
// reading, which fails and names the field. Both wordings quote the typed text, which is empty for
// a field never set.
TEST(CalculationRoad, AReadFieldWithoutANumberIsAFailureInTheCalculatorsWording) {
  for (UnreadableWording wording : {UnreadableWording::named, UnreadableWording::conversion}) {
    Calculator<Beam, Slenderness> c = beam_calculator();
    c.unreadable = wording;
    CalculationRoad road = make_road(c);
    const Outcome<ResultSteps> out = road.calculate(raw({{"L", "abc"}, {"d", "500"}, {"w", "1"}}), Language::en);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.message(), wording == UnreadableWording::named ? "L: 'abc' is not a number"
                                                                 : "could not convert string to float: 'abc' (L)");
    EXPECT_EQ(road.calculate(raw({{"d", "500"}, {"w", "1"}}), Language::en).message(),
              wording == UnreadableWording::named ? "L: '' is not a number" : "could not convert string to float: '' (L)");
  }
}

TEST(CalculationRoad, FailureWordsAndTextsWithTheFrameFallback) {
  const CalculationRoad road = make_road(beam_calculator());
  EXPECT_EQ(road.text(Language::en, "plot_button"), "Plot");            // the calculator's own
  EXPECT_EQ(road.text(Language::fa, "calculate_button"), u("محاسبه"));  // the frame's
  // A refusal is already a full sentence for the user and is shown as it stands; a failure made
  // with fail gets a prefix in the language asked for.
  EXPECT_EQ(road.failure_text(refusal("The span is too short"), Language::en), "The span is too short");
  EXPECT_EQ(road.failure_text(fail("float division by zero"), Language::fa),
            u("خطا در محاسبات: float division by zero"));
  Calculator<Beam, Slenderness> own_words = beam_calculator();
  own_words.failure_box = FailureBox::own_words;
  // With own_words the message passes through unchanged, so one that brings its own prefix does
  // not get a second.
  EXPECT_EQ(make_road(own_words).failure_text(fail("Calculation Error: x"), Language::en), "Calculation Error: x");
  EXPECT_EQ(road.export_title(Language::fa), "Save Excel File");
}

TEST(CalculationRoad, ViewsOpenOnlyWhileTheirPayloadIsKept) {
  opened.clear();
  CalculationRoad road = make_road(beam_calculator());
  ViewContext context;
  // The context holds a plain pointer to the local road, which has to outlive each open_view call
  // made with it.
  context.road = &road;
  EXPECT_FALSE(road.view_available("plot_button"));
  // Opening a view that is not available does nothing and raises no error, so opened stays empty.
  road.open_view("plot_button", context);
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(road.calculate(raw({{"L", "6000"}, {"d", "500"}, {"w", "10"}}), Language::en).ok());
  EXPECT_TRUE(road.view_available("plot_button"));
  EXPECT_FALSE(road.view_available("slender_button"));  // a ratio of 12 is not slender
  road.open_view("plot_button", context);
  road.open_view("slender_button", context);
  // Two views were asked for and one entry arrived: the slenderness view was silently skipped for
  // a ratio of 12.
  EXPECT_EQ(opened, (std::vector<QString>{"12.00"}));
  ASSERT_TRUE(road.calculate(raw({{"L", "12000"}, {"d", "500"}, {"w", "10"}}), Language::en).ok());
  road.open_view("slender_button", context);
  EXPECT_EQ(opened.back(), "slender");
  // The refusal drops the payload under the default failure display, and the views become
  // unavailable with it.
  ASSERT_FALSE(road.calculate(raw({{"L", "1"}, {"d", "500"}, {"w", "10"}}), Language::en).ok());
  EXPECT_FALSE(road.view_available("plot_button"));
  EXPECT_FALSE(road.view_available("unknown"));
}

// A calculator of tables of its own (points kept as numbers) that reads its fields by its own
// rules: the inputs as they stand reach it, hidden ones included.
namespace {

// Keeps numbers, not finished cells, so the table can be written again in another language without
// calculating anew.
struct Points {
  std::vector<double> y;
  QString seen_hidden;  // the text of a field its option hides
};

TextsTable point_texts() {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  both.list("table_headers", {"ردیف", "مقدار"}, {"Row", "Value"});
  both.list("shape_combo", {"الف", "ب", "ج"}, {"A", "B", "C"});
  return TextsTable(std::move(fa), std::move(en));
}

// Takes the FrameInputs directly, so no members are bound and no reading step checks the fields
// beforehand. It must test the step itself, and it can see fields that the form hides.
Outcome<Calculated<Points>> point_calculation(const FrameInputs& fields, Language) {
  const InputNumber step = fields.input("step");
  if (!step.is_number()) return refusal("fill every field");
  Calculated<Points> c;
  // Gives 0, step and 2 · step, so the third point is the first to overflow when the step is
  // large.
  for (int i = 0; i < 3; ++i) c.payload.y.push_back(step.value * i);
  c.payload.seen_hidden = fields.field_text("hidden");
  return c;
}

// Called with whichever language is wanted, so it has to depend on the payload and language alone.
// Rows are numbered from 1.
ResultsTableData point_table(const Points& p, Language language) {
  ResultsTableData t;
  t.headers = point_texts().list(language, "table_headers");
  for (std::size_t i = 0; i < p.y.size(); ++i) t.data.push_back({QString::number(i + 1), shortest(p.y[i])});
  return t;
}

Calculator<FrameInputs, Points> point_calculator() {
  Calculator<FrameInputs, Points> c({"Test/Road", "Points"}, point_texts(), &point_calculation);
  // These inputs exist for display and the gate but are bound to no member; the calculation picks
  // up their texts itself. The third one disappears when the shape at position 2 is chosen.
  c.inputs = {option_switch<FrameInputs>("shape"), unread_field<FrameInputs>("step"),
              unread_field<FrameInputs>("hidden").shown_unless("shape", 2)};
  c.table = &point_table;
  c.export_file_name = "Points.xlsx";
  c.failure_display = FailureDisplay::keep_previous;
  return c;
}

// The default shape is the one that hides the third field, while its text is still handed over;
// the test of seen_hidden depends on both.
FrameInputs point_inputs(const char* step, int shape = 2) {
  FrameInputs in;
  in.set_field("step", step);
  in.set_field("hidden", "kept as typed");
  in.set_option("shape", shape, "");
  return in;
}

}  // namespace

TEST(CalculationRoad, AnOwnTableOfThePayloadInEachLanguage) {
  CalculationRoad road = make_road(point_calculator());
  // Before the first success the table has no data rows.
  EXPECT_TRUE(road.table(Language::fa).data.empty());
  ASSERT_TRUE(road.calculate(point_inputs("2.5"), Language::fa).ok());
  // The calculation adds no rows; what is shown comes from the payload through point_table.
  EXPECT_TRUE(road.kept_rows().empty());
  EXPECT_EQ(road.results_table_data()->headers, (QStringList{u("ردیف"), u("مقدار")}));
  EXPECT_EQ(road.results_table_data()->data[2], (QStringList{"3", "5.0"}));
  // Asking for English writes the Persian result again with other headers and the same data, and
  // the kept table stays in Persian.
  EXPECT_EQ(road.table(Language::en).headers, (QStringList{"Row", "Value"}));
  EXPECT_EQ(road.table(Language::en).data, road.results_table_data()->data);
  // Its own reading got the field the option hides.
  EXPECT_EQ(road.payload<Points>()->seen_hidden, "kept as typed");
  EXPECT_EQ(road.export_file_name(), "Points.xlsx");
}

TEST(CalculationRoad, AnOwnTableThatWouldShowInfinityIsAMathRangeErrorAndTheLastSuccessStays) {
  CalculationRoad road = make_road(point_calculator());
  ASSERT_TRUE(road.calculate(point_inputs("1"), Language::en).ok());
  // The step itself is finite, but 2 · 1e308 exceeds the largest double. The infinity shows up
  // only in the calculator's own table, so that table has to be checked before the new payload
  // replaces the old one.
  const Outcome<ResultSteps> out = road.calculate(point_inputs("1e308"), Language::en);  // 2e308 overflows
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "math range error");
  EXPECT_EQ(road.table(Language::en).data[2], (QStringList{"3", "2.0"}));
  // A refusal by the calculation leaves the earlier points in place too, because this calculator
  // is set to keep_previous.
  EXPECT_EQ(road.calculate(point_inputs(""), Language::en).message(), "fill every field");
  EXPECT_DOUBLE_EQ(road.payload<Points>()->y[1], 1.0);
}

TEST(CalculationRoad, AnInputShownUnlessAnItemIsChosen) {
  const CalculationRoad road = make_road(point_calculator());
  // Positions 0 and 1 both show the field; shown_unless is the reverse of shown_when and names the
  // one position that hides it.
  EXPECT_TRUE(road.shown("hidden", point_inputs("1", 0)));
  EXPECT_TRUE(road.shown("hidden", point_inputs("1", 1)));
  EXPECT_FALSE(road.shown("hidden", point_inputs("1", 2)));
}
