/*
 * Turns the modeller's records into table cells and writes typed numbers back into them. The
 * shared base class answers the view's requests and checks edits, while the derived tables supply
 * the cell text and, where cells can be edited, the columns allowed and the field each one
 * changes. Cell text is built from the current lists on each request, so a refresh only has to
 * announce a reset. An accepted edit is parsed, applied to the record, signalled to the view and
 * then reported through the edited callback; input that is not a number goes to the refused
 * callback and changes nothing.
 */
#include "modeller/table_models.h"

#include "base/input_number.h"
#include "base/number_text.h"

namespace corvalen::modeller {

namespace {

QString two(double value) { return fixed(value, 2); }
QString position(double x, double y) { return qformat("({}, {})", decimals(x), decimals(y)); }
// The row must already be known to be non-negative: a row of -1 would become a huge index.
std::size_t at(int row) { return static_cast<std::size_t>(row); }

const QString kNotAvailable = QStringLiteral("N/A");

QString ratio_text(const std::optional<double>& ratio) { return ratio ? shortest(*ratio) : kNotAvailable; }

// The six cells of one critical section: "w x d", b0, λs, Vu, φVc, ratio.
QString section_text(const std::optional<PunchSection>& section, int field) {
  // A column lacking this section still fills its six cells, the first one keeping the "w x d"
  // shape.
  if (!section) return field == 0 ? QStringLiteral("N/A x N/A") : kNotAvailable;
  switch (field) {
    case 0: return shortest(section->punch_w_mm) + QStringLiteral(" x ") + shortest(section->punch_d_mm);
    case 1: return shortest(section->b0_m);
    case 2: return shortest(section->lambda_s);
    case 3: return shortest(section->vu_kn);
    case 4: return shortest(section->phi_vc_kn);
    default: return ratio_text(section->shear_punch_ratio);
  }
}

// The order here must match the cases in AreasTableModel::text, since a column is known there only
// by its number. Eleven fixed headers and three groups of six make 29 columns.
QStringList areas_headers() {
  QStringList headers{QStringLiteral("Label"),          QStringLiteral("Grid"),
                      QStringLiteral("Type"),           QStringLiteral("Trib W (m)"),
                      QStringLiteral("Trib D (m)"),     QStringLiteral("Trib Area (m²)"),
                      QStringLiteral("Trib Half L (m)"), QStringLiteral("Trib Half R (m)"),
                      QStringLiteral("Trib Half B (m)"), QStringLiteral("Trib Half T (m)"),
                      QStringLiteral("Wu (kN/m²)")};
  for (int s = 0; s < 3; ++s) {
    const QString n = QString::number(s);
    headers << qformat("Punch Dim {} (mm)", n) << qformat("b0 {} (m)", n) << qformat("λs {}", n)
            << qformat("Vu {} (kN)", n) << qformat("Φ*Vc {} (kN)", n) << qformat("Ratio {}", n);
  }
  return headers;
}

// Must equal the number of fixed headers above; column 11 is then "Punch Dim 0 (mm)".
constexpr int kAreaFirstSection = 11;  // columns before the three sections' six cells each

}  // namespace

RecordTableModel::RecordTableModel(SlabModel& model, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), model_(model), headers_(std::move(headers)) {}

// The header list alone sets the width of the table. A valid parent gets 0 because cells of a flat
// table have no children.
int RecordTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : headers_.size(); }

// Display and edit roles share one text, so an editor opens on what the cell shows unless a
// derived table overrides this. The row is checked against the current count because a list can
// shrink before the view is reset.
QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return text(index.row(), index.column());
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return headers_.value(section);
  // Rows are numbered from 1 for the reader, while indexes start at 0.
  return section + 1;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return editable(index.column()) ? shown | Qt::ItemIsEditable : shown;
}

// Returns false without calling refused when the cell itself cannot be edited; refused is kept for
// text that does not parse as a number.
bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !editable(index.column())) return false;
  const InputNumber number = parse_input_number(value.toString());
  if (!number.is_number()) {
    if (refused) refused();
    return false;
  }
  // The record has to change before dataChanged is emitted, because the view answers that signal
  // by reading the cell again.
  apply(index.row(), index.column(), number.value);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  if (edited) edited();
  return true;
}

// The empty reset is enough because the rows are not cached here. It also emits modelReset, on
// which a dialog with a delete column builds its buttons anew.
void RecordTableModel::update_table() {
  beginResetModel();
  endResetModel();
}

// These defaults describe a read-only table without record ids. A table that makes columns
// editable must override apply too, or an accepted edit would change nothing.
RecordId RecordTableModel::id_at(int) const { return 0; }
bool RecordTableModel::editable(int) const { return false; }
void RecordTableModel::apply(int, int, double) {}

// Beams.

BeamTableModel::BeamTableModel(SlabModel& model, QObject* parent)
    : ListTableModel(model, &ModelRecords::beams,
                       {QStringLiteral("Label"), QStringLiteral("Width (b)"), QStringLiteral("Height (h)"),
                        QStringLiteral("Length"), QStringLiteral("Type")},
                       parent) {}

QString BeamTableModel::text(int row, int column) const {
  const BeamRecord& m = record(row);
  switch (column) {
    case label: return m.label;
    case width: return two(m.b);
    case height: return two(m.h);
    // The longer side of the footprint is the length, whichever axis the beam runs along.
    case length: return two(std::max(m.len_x, m.len_y));
    // The type is worked out from the grid on each request, so it follows a change of grid once
    // the view rereads the cell.
    default: return beam_type_text(get_beam_type(model_.grid(), m));
  }
}

bool BeamTableModel::editable(int column) const { return column == width || column == height; }

// A new width keeps the beam on its centre line: the short side of its footprint is the width.
void BeamTableModel::apply(int row, int column, double value) {
  BeamRecord& m = record(row);
  if (column == height) {
    m.h = value;
    return;
  }
  // The start moves by (old b - new b)/2, computed from the centre line: 3.8 + 0.2 - 0.15 gives
  // 3.85 where 3.8 + 0.05 would round to 3.8499999999999996.
  const auto recentred = [&](double start) { return (start + m.b / 2) - value / 2; };
  // A shorter x side means the beam runs along y, so its width lies in x. Equal sides take the
  // other branch and treat y as the width.
  if (m.len_x < m.len_y) {
    m.x_start = recentred(m.x_start);
    m.len_x = value;
  } else {
    m.y_start = recentred(m.y_start);
    m.len_y = value;
  }
  // Stored last because recentred reads the old width through m; set earlier, the start would not
  // move.
  m.b = value;
}

// Columns.

ColumnTableModel::ColumnTableModel(SlabModel& model, QObject* parent)
    : ListTableModel(model, &ModelRecords::columns,
                       {QStringLiteral("Label"), QStringLiteral("Width (w)"), QStringLiteral("Depth (d)"),
                        QStringLiteral("Height (h)"), QStringLiteral("Position"), QStringLiteral("Slab Pos"),
                        QStringLiteral("Type"), QStringLiteral("Delete")},
                       parent) {}

QString ColumnTableModel::text(int row, int column) const {
  const ColumnRecord& c = record(row);
  switch (column) {
    case label: return c.label;
    case width: return two(c.w);
    case depth: return two(c.d);
    case height: return two(c.h);
    // Qualified because the class's own enumerator named position hides the free function.
    case position: return corvalen::modeller::position(c.x, c.y);
    case slab_pos: return slab_position_text(c.slab_position);
    case type: return column_type_text(get_column_type(model_.grid(), c));
    default: return {};
  }
}

bool ColumnTableModel::editable(int column) const { return column == width || column == depth || column == height; }

void ColumnTableModel::apply(int row, int column, double value) {
  // Height is the fallback, which is right only because editable admits just these three columns.
  // The column's x and y stay as they are.
  ColumnRecord& c = record(row);
  (column == width ? c.w : column == depth ? c.d : c.h) = value;
}

// Capitals.

CapitalTableModel::CapitalTableModel(SlabModel& model, QObject* parent)
    : ListTableModel(model, &ModelRecords::capitals,
                       {QStringLiteral("Label"), QStringLiteral("Left Offset"), QStringLiteral("Right Offset"),
                        QStringLiteral("Top Offset"), QStringLiteral("Bottom Offset"), QStringLiteral("Height (h)"),
                        QStringLiteral("Delete")},
                       parent) {}

// Shows an edited cell as it was typed, so 0.5 stays "0.5" instead of "0.50". The edit role skips
// this and gets the record's formatted value.
QVariant CapitalTableModel::data(const QModelIndex& index, int role) const {
  if (index.isValid() && role == Qt::DisplayRole) {
    const auto typed = typed_.find({index.row(), index.column()});
    if (typed != typed_.end()) return typed->second;
  }
  return RecordTableModel::data(index, role);
}

bool CapitalTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Kept before the refresh the edit ends in, which leaves this table as it is.
  const std::pair<int, int> cell{index.row(), index.column()};
  const auto previous = typed_.find(cell);
  // The text is copied because the next line overwrites the entry that previous points to.
  const std::optional<QString> before = previous == typed_.end() ? std::nullopt : std::optional(previous->second);
  // Stored before the base call, which emits dataChanged while it runs; the view then already
  // finds the new text.
  typed_[cell] = value.toString();
  if (RecordTableModel::setData(index, value, role)) return true;
  // A failed edit brings back the earlier typed text or, if there was none, drops the entry so the
  // record's value shows again.
  if (before)
    typed_[cell] = *before;
  else
    typed_.erase(cell);
  return false;
}

void CapitalTableModel::update_table() {
  // Typed texts are keyed by row and column, not by record id, so after a deletion they could show
  // up against another capital.
  typed_.clear();
  RecordTableModel::update_table();
}

QString CapitalTableModel::text(int row, int column) const {
  const CapitalRecord& c = record(row);
  switch (column) {
    case label: return c.label;
    case left: return two(c.left);
    case right: return two(c.right);
    case top: return two(c.top);
    case bottom: return two(c.bottom);
    case height: return two(c.h);
    default: return {};
  }
}

// Relies on the enumerators from left to height being consecutive, with the label and Delete
// columns outside that range.
bool CapitalTableModel::editable(int column) const { return column >= left && column <= height; }

void CapitalTableModel::apply(int row, int column, double value) {
  CapitalRecord& c = record(row);
  switch (column) {
    case left: c.left = value; break;
    case right: c.right = value; break;
    case top: c.top = value; break;
    case bottom: c.bottom = value; break;
    default: c.h = value; break;
  }
}

// Slabs.

SlabTableModel::SlabTableModel(SlabModel& model, QObject* parent)
    : ListTableModel(model, &ModelRecords::slabs,
                       {QStringLiteral("Label"), QStringLiteral("Length X"), QStringLiteral("Length Y"),
                        QStringLiteral("Thickness"), QStringLiteral("Position")},
                       parent) {}

QString SlabTableModel::text(int row, int column) const {
  const SlabRecord& s = record(row);
  switch (column) {
    case 0: return s.label;
    case 1: return two(s.len_x);
    case 2: return two(s.len_y);
    case 3: return two(s.thickness);
    default: return position(s.x_start, s.y_start);
  }
}

// Areas.

AreasTableModel::AreasTableModel(SlabModel& model, QObject* parent) : RecordTableModel(model, areas_headers(), parent) {}

// Counted from the current areas on each call, so the table has no rows while there are no areas.
int AreasTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(model_.areas().size());
}

QString AreasTableModel::text(int row, int column) const {
  const AreaRecord& a = model_.areas().at(at(row));
  if (column >= kAreaFirstSection) {
    // Column 19, for example, gives 19 - 11 = 8, so section 8 / 6 = 1 and field 8 % 6 = 2: the λs
    // of section 1.
    const int section = (column - kAreaFirstSection) / 6;
    const int field = (column - kAreaFirstSection) % 6;
    // section0 is wrapped so that the three choices share one optional type.
    return section_text(section == 0 ? std::optional(a.section0) : section == 1 ? a.section1 : a.section2, field);
  }
  switch (column) {
    case 0: return a.label;
    case 1: return a.grid;
    case 2: return column_type_text(a.type);
    case 3: return shortest(a.trib_len_x);
    case 4: return shortest(a.trib_len_y);
    case 5: return shortest(a.trib_area_m2);
    case 6: return shortest(a.trib_half_left_m);
    case 7: return shortest(a.trib_half_right_m);
    case 8: return shortest(a.trib_half_bottom_m);
    case 9: return shortest(a.trib_half_top_m);
    default: return shortest(a.wu_kn_m2);
  }
}

}  // namespace corvalen::modeller
