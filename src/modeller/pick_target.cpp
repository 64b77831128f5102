/*
 * Finds the record under a picked point and words the dialogs for deleting it. The search tests
 * the boxes of each list in turn, and its result carries both the place and the id. pick_texts
 * looks the record up by place, so it must get the same, unchanged lists that the search ran on.
 */
#include "modeller/pick_target.h"

#include "base/number_text.h"

namespace corvalen::modeller {

namespace {

// The box is read as lower and upper bound for x, then y, then z.
bool holds(const std::array<double, 6>& box, const Point3& p) {
  const auto within = [](double lo, double hi, double v) {
    return v >= lo - kPickTolerance && v <= hi + kPickTolerance;
  };
  return within(box[0], box[1], p.x) && within(box[2], box[3], p.y) && within(box[4], box[5], p.z);
}

// A plain scan that stops at the first hit, so where boxes of one kind overlap the earlier record
// wins. box_of lets one scan serve records whose boxes are worked out differently.
template <class Record, class BoxOf>
std::optional<PickTarget> first_holding(const std::vector<Record>& records, PickKind kind, const Point3& p,
                                        BoxOf box_of) {
  for (std::size_t k = 0; k < records.size(); ++k)
    if (holds(box_of(records[k]), p)) return PickTarget{kind, k, records[k].id};
  return std::nullopt;
}

}  // namespace

// A later kind is searched only when the earlier ones hold nothing, so a beam wins over a column
// where they meet.
std::optional<PickTarget> find_pick_target(const ModelRecords& records, double t, const Point3& p) {
  if (auto beam = first_holding(records.beams, PickKind::beam, p, [t](const BeamRecord& m) { return beam_box(m, t); }))
    return beam;
  if (auto column = first_holding(records.columns, PickKind::column, p,
                                  [t](const ColumnRecord& c) { return column_box(c, t); }))
    return column;
  return first_holding(records.capitals, PickKind::capital, p, [](const CapitalRecord& c) { return capital_box(c); });
}

PickTexts pick_texts(const ModelRecords& records, const PickTarget& target) {
  switch (target.kind) {
    case PickKind::beam: {
      // at() throws std::out_of_range if the place no longer exists.
      const BeamRecord& m = records.beams.at(target.index);
      return {QStringLiteral("Delete Beam"),
              qformat("Delete beam {} at ({}, {})?", m.label, decimals(m.x_start), decimals(m.y_start)),
              QStringLiteral("Beam deleted. Click on another beam to delete.")};
    }
    case PickKind::column: {
      const ColumnRecord& c = records.columns.at(target.index);
      return {QStringLiteral("Delete Column"), qformat("Delete column {} at ({}, {})?", c.label, decimals(c.x), decimals(c.y)),
              QStringLiteral("Column deleted. Click on another column to delete.")};
    }
    // Handled after the switch, which gives the function a return on every path.
    case PickKind::capital: break;
  }
  const CapitalRecord& c = records.capitals.at(target.index);
  return {QStringLiteral("Delete Capital"), qformat("Delete capital {} at ({}, {})?", c.label, decimals(c.x), decimals(c.y)),
          QStringLiteral("Capital deleted. Click on another capital to delete.")};
}

}  // namespace corvalen::modeller
