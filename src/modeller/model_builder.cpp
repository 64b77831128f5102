/*
 * Turns the typed geometry fields into a grid and a set of records that fits it. A Builder reads
 * the span and thickness fields, puts usable values in place of bad ones and appends each rewrite
 * and message to one shared event list, so the order of calls in build_model is the order the
 * window sees. The repaired spans make the grid, which places the generated columns and beams and
 * the slab panels. Columns and beams are generated only into empty lists, so existing ones outlive
 * a rebuild, while slabs are replaced every time.
 */
#include "modeller/model_builder.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_set>

#include "base/input_number.h"
#include "base/number_text.h"
#include "modeller/capital_rules.h"

namespace corvalen::modeller {

namespace {

constexpr double kDefaultSpanX = 5.0;
constexpr double kDefaultSpanY = 4.0;
constexpr double kDefaultThickness = 0.2;
constexpr double kDefaultColumnWidth = 0.3;
constexpr double kDefaultColumnDepth = 0.4;
constexpr double kDefaultColumnHeight = 3.0;
constexpr double kAutoBeamWidth = 0.4;
constexpr double kAutoBeamDepth = 0.6;

// Comma-separated numbers, blank pieces ignored; none when a piece is not a number.
std::optional<std::vector<double>> parse_number_list(const QString& text) {
  std::vector<double> values;
  for (const QString& piece : text.split(QLatin1Char(','))) {
    // "5,,4," reads as 5 and 4. A blank text gives an empty list, not a failure, so each caller
    // has to deal with an empty list itself.
    if (piece.trimmed().isEmpty()) continue;
    const InputNumber n = parse_input_number(piece);
    if (!n.is_number()) return std::nullopt;
    values.push_back(n.value);
  }
  return values;
}

// What differs between the two plan directions, so that one pair of reading methods serves both
// and reports against the right fields.
struct Direction {
  GeometryField count_field;
  GeometryField lengths_field;
  const char* name;  // "X" or "Y"
  double default_span;
};

class Builder {
 public:
  explicit Builder(std::vector<BuilderEvent>& events) : events_(events) {}

  // The result lies in 1..kMaxSpans, which span_lengths relies on for its vector size. A count of
  // 0 becomes 1 and 250 becomes 100, each with a rewrite and a warning; a count in range such as 7
  // returns early and leaves no event.
  int span_count(const QString& text, const Direction& dir) {
    const std::optional<long long> count = parse_whole_number(text);
    int n = 0;
    // The empty optional is tested first, since reading *count without a value is undefined.
    if (!count || *count < 1)
      n = 1;
    else if (*count > kMaxSpans)
      n = kMaxSpans;
    else
      return static_cast<int>(*count);
    const QString written = QString::number(n);
    events_.push_back(FieldRewrite{dir.count_field, written});
    warn(qformat("Number of spans in {} set to {}.", dir.name, written));
    return n;
  }

  // Every length must be a number in (0, kMaxSpanLength]; a bad one resets every span, as a
  // piece that is not a number does.
  std::vector<double> span_lengths(const QString& text, int count, const Direction& dir) {
    std::optional<std::vector<double>> lengths = parse_number_list(text);
    // Written as comparisons that must hold, so a NaN fails them and counts as unusable too.
    const auto usable = [](double v) { return v > 0.0 && v <= kMaxSpanLength; };
    // The empty test is needed by itself: all_of is true for an empty list, and spans.back() below
    // needs at least one element.
    if (!lengths || lengths->empty() || !std::all_of(lengths->begin(), lengths->end(), usable)) {
      std::vector<double> spans(static_cast<std::size_t>(count), dir.default_span);
      const QString written = number_list_text(spans);
      events_.push_back(FieldRewrite{dir.lengths_field, written});
      warn(qformat("{} span lengths set to {}.", dir.name, written));
      return spans;
    }
    std::vector<double> spans = std::move(*lengths);
    // A wrong number of good lengths is adjusted, not reset, and gives a console line instead of a
    // warning box. With 4 spans "5,6" becomes 5,6,6,6; with 2 spans "5,6,7" becomes 5,6.
    if (spans.size() != static_cast<std::size_t>(count)) {
      events_.push_back(ConsoleLine{qformat("Warning: {} spans mismatch. Adjusting lengths to match {} spans.",
                                            dir.name, count)});
      const double last = spans.back();
      spans.resize(static_cast<std::size_t>(count), last);
      events_.push_back(FieldRewrite{dir.lengths_field, number_list_text(spans)});
    }
    return spans;
  }

  double thickness(const QString& text) {
    const InputNumber n = parse_input_number(text);
    if (n.is_positive()) return n.value;
    events_.push_back(FieldRewrite{GeometryField::thickness, shortest(kDefaultThickness)});
    warn(QStringLiteral("Slab thickness set to 0.2."));
    return kDefaultThickness;
  }

  void warn(const QString& text) { events_.push_back(WarningBox{QStringLiteral("Invalid Input"), text}); }

 private:
  // The caller's list, held by reference: it must outlive the Builder.
  std::vector<BuilderEvent>& events_;
};

// The two lists may differ in length and either may be empty; generate_columns cycles through each
// separately.
struct ColumnSizes {
  std::vector<std::array<double, 2>> pairs;  // width, depth
  std::vector<double> heights;
};

ColumnSizes column_sizes(const GeometryInputs& inputs, std::vector<BuilderEvent>& events) {
  QString dims_text = inputs.column_dims;
  // Semicolons count as commas, so "0.3,0.4;0.5,0.6" and "0.3,0.4,0.5,0.6" both give the pairs
  // (0.3, 0.4) and (0.5, 0.6).
  dims_text.replace(QLatin1Char(';'), QLatin1Char(','));
  const std::optional<std::vector<double>> dims = parse_number_list(dims_text);
  const std::optional<std::vector<double>> heights = parse_number_list(inputs.column_heights);
  ColumnSizes sizes;
  // One unreadable field resets both, so the sizes never mix typed and default values here. Blank
  // fields do not come this way; they leave empty lists.
  if (!dims || !heights) {
    sizes.pairs = {{kDefaultColumnWidth, kDefaultColumnDepth}};
    sizes.heights = {kDefaultColumnHeight};
    events.push_back(FieldRewrite{GeometryField::column_dims, QStringLiteral("0.3,0.4")});
    events.push_back(FieldRewrite{GeometryField::column_heights, QStringLiteral("3.0")});
    events.push_back(WarningBox{QStringLiteral("Invalid Input"),
                                QStringLiteral("Column dimensions set to 0.3,0.4 and heights to 3.0.")});
    return sizes;
  }
  // A last number without a partner is dropped: "0.3,0.4,0.5" gives one pair. Testing k + 1
  // against the size also avoids the unsigned wrap that size() - 1 would have on an empty list.
  for (std::size_t k = 0; k + 1 < dims->size(); k += 2) sizes.pairs.push_back({(*dims)[k], (*dims)[k + 1]});
  sizes.heights = *heights;
  return sizes;
}

void generate_columns(const GeometryInputs& inputs, const Grid& grid, ModelRecords& records,
                      std::vector<BuilderEvent>& events) {
  const ColumnSizes sizes = column_sizes(inputs, events);
  // "both" makes two passes over the grid, below first, so all the lower columns come before the
  // upper ones in the list and in the numbering.
  std::vector<SlabPosition> passes;
  if (inputs.auto_columns_position != AutoColumnsPosition::above) passes.push_back(SlabPosition::below);
  if (inputs.auto_columns_position != AutoColumnsPosition::below) passes.push_back(SlabPosition::above);
  records.columns.reserve(passes.size() * grid.x.size() * grid.y.size());
  for (SlabPosition position : passes) {
    // Restarts with each pass, so the column above a grid point gets the same size as the one
    // below it.
    std::size_t k = 0;
    for (double x : grid.x_positions()) {
      for (double y : grid.y_positions()) {
        ColumnRecord c;
        c.x = x;
        c.y = y;
        // The empty tests keep the modulo from dividing by zero. With 2 pairs and 3 heights, the
        // column at k = 4 takes pair 0 and height 1.
        c.w = sizes.pairs.empty() ? kDefaultColumnWidth : sizes.pairs[k % sizes.pairs.size()][0];
        c.d = sizes.pairs.empty() ? kDefaultColumnDepth : sizes.pairs[k % sizes.pairs.size()][1];
        c.h = sizes.heights.empty() ? kDefaultColumnHeight : sizes.heights[k % sizes.heights.size()];
        c.slab_position = position;
        c.alignment = Alignment::center;
        // Appended without labels; the single renumbering after the loops saves relabelling the
        // whole list for each column.
        records.append_column(std::move(c));
        ++k;
      }
    }
  }
  renumber_columns(records.columns);
}

void generate_beams(const Grid& grid, ModelRecords& records) {
  const auto& xs = grid.x_positions();
  const auto& ys = grid.y_positions();
  // Each beam is centred on its grid line: at y = 4 the rectangle starts at 3.8 and is 0.4 wide.
  const double half = kAutoBeamWidth / 2;
  // One beam per span, not one per grid line. Beams along x are appended first and so get the
  // lower numbers.
  for (double y : ys)
    for (std::size_t i = 0; i < grid.spans_x.size(); ++i)
      records.append_beam({0, {}, xs[i], y - half, grid.spans_x[i], kAutoBeamWidth, kAutoBeamWidth, kAutoBeamDepth});
  for (double x : xs)
    for (std::size_t j = 0; j < grid.spans_y.size(); ++j)
      records.append_beam({0, {}, x - half, ys[j], kAutoBeamWidth, grid.spans_y[j], kAutoBeamWidth, kAutoBeamDepth});
}

// Beams equal in all six values: only the first stays. Hashing keeps this linear.
struct BeamValues {
  // In the order in which drop_duplicate_beams fills it; equality is exact, with no tolerance for
  // nearly equal beams.
  std::array<double, 6> v;
  bool operator==(const BeamValues& o) const { return v == o.v; }
};
// Values that compare equal must hash equally, or the set would miss duplicates.
struct BeamValuesHash {
  std::size_t operator()(const BeamValues& b) const {
    std::size_t h = 0;
    for (double x : b.v) h = h * 1000003u ^ std::hash<double>{}(x);  // hash(-0.0) == hash(0.0)
    return h;
  }
};

// Keeps the list order and, of equal beams, the first with its id. Labels are left with gaps, so
// the caller renumbers afterwards.
void drop_duplicate_beams(std::vector<BeamRecord>& beams) {
  std::unordered_set<BeamValues, BeamValuesHash> seen;
  seen.reserve(beams.size());
  std::vector<BeamRecord> kept;
  kept.reserve(beams.size());
  for (BeamRecord& beam : beams) {
    // Id and label stay out of the key, since they differ even between beams that cover the same
    // place.
    const BeamValues key{{beam.x_start, beam.y_start, beam.len_x, beam.len_y, beam.b, beam.h}};
    // A NaN equals nothing, not even itself: such a beam is never a duplicate.
    const bool comparable = std::none_of(key.v.begin(), key.v.end(), [](double x) { return std::isnan(x); });
    // insert reports false in `second` when the key is already there. A beam with a NaN skips the
    // set altogether and is kept.
    if (comparable && !seen.insert(key).second) continue;
    kept.push_back(std::move(beam));
  }
  beams = std::move(kept);
}

// The y index runs fastest: with 2 spans in Y, S1 and S2 share the first X span and S3 starts the
// second.
void rebuild_slabs(const Grid& grid, std::vector<SlabRecord>& slabs) {
  slabs.clear();
  slabs.reserve(grid.spans_x.size() * grid.spans_y.size());
  for (std::size_t i = 0; i < grid.spans_x.size(); ++i)
    for (std::size_t j = 0; j < grid.spans_y.size(); ++j)
      slabs.push_back({{}, grid.x_positions()[i], grid.y_positions()[j], grid.spans_x[i], grid.spans_y[j],
                       grid.thickness});
  renumber_slabs(slabs);
}

}  // namespace

QString number_list_text(const std::vector<double>& values) {
  QStringList texts;
  texts.reserve(static_cast<int>(values.size()));
  for (double v : values) texts << shortest(v);
  return texts.join(QLatin1Char(','));
}

QString beams_field_text(const std::vector<BeamRecord>& beams) {
  QStringList texts;
  texts.reserve(static_cast<int>(beams.size()));
  for (const BeamRecord& b : beams)
    texts << number_list_text({b.x_start, b.y_start, b.len_x, b.len_y, b.b, b.h});
  return texts.join(QLatin1Char(';'));
}

BuildReport build_model(const GeometryInputs& inputs, ModelRecords& records) {
  BuildReport report;
  // Writes straight into report.events, so the report has to exist before it.
  Builder read(report.events);
  const Direction x_dir{GeometryField::spans_x, GeometryField::lengths_x, "X", kDefaultSpanX};
  const Direction y_dir{GeometryField::spans_y, GeometryField::lengths_y, "Y", kDefaultSpanY};
  // The count is read before the lengths, because the length list is fitted to the repaired count.
  const int nx = read.span_count(inputs.spans_x, x_dir);
  std::vector<double> spans_x = read.span_lengths(inputs.lengths_x, nx, x_dir);
  const int ny = read.span_count(inputs.spans_y, y_dir);
  std::vector<double> spans_y = read.span_lengths(inputs.lengths_y, ny, y_dir);
  const double thickness = read.thickness(inputs.thickness);

  report.grid = Grid::from_spans(std::move(spans_x), std::move(spans_y), thickness);
  const Grid& grid = report.grid;

  if (inputs.auto_columns && !inputs.drawing_column && records.columns.empty())
    generate_columns(inputs, grid, records, report.events);
  if (inputs.auto_beams && records.beams.empty()) generate_beams(grid, records);
  // Runs on every build, so duplicates among beams that were already in the list go as well.
  drop_duplicate_beams(records.beams);
  renumber_beams(records.beams);
  // Sent on every build, not only after a repair, so the field shows the list as it stands after
  // the duplicates are gone.
  report.events.push_back(FieldRewrite{GeometryField::beams, beams_field_text(records.beams)});
  rebuild_slabs(grid, records.slabs);

  // Checked last, against the new grid: a capital that suited the old spans may not suit these. At
  // most one box is added for all capitals together.
  if (!records.capitals.empty()) {
    if (std::optional<WarningBox> box = capital_rules_warning(grid, records.capitals)) report.events.push_back(*box);
  }
  return report;
}

}  // namespace corvalen::modeller
