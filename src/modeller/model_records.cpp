/*
 * Keeps the record lists labelled by place and hands out ids. The add and remove methods relabel
 * the whole list after each change, while the append methods leave that to the caller. All ids
 * come from one counter shared by beams, columns and capitals, so within one ModelRecords a number
 * is not given out twice, not even across kinds.
 */
#include "modeller/model_records.h"

#include <iterator>

namespace corvalen::modeller {

QString slab_position_text(SlabPosition position) {
  return position == SlabPosition::above ? QStringLiteral("Above") : QStringLiteral("Below");
}

QString alignment_text(Alignment alignment) {
  switch (alignment) {
    case Alignment::north: return QStringLiteral("North");
    case Alignment::south: return QStringLiteral("South");
    case Alignment::east: return QStringLiteral("East");
    case Alignment::west: return QStringLiteral("West");
    case Alignment::center: break;
  }
  // Reached by center, and by a value outside the enumerators.
  return QStringLiteral("Center");
}

namespace {

template <class Record>
void renumber(std::vector<Record>& records, const char* prefix) {
  // Places count from 0 and labels from 1. When the second of B1, B2, B3 is removed, the old B3
  // becomes B2.
  for (std::size_t i = 0; i < records.size(); ++i)
    records[i].label = QString::fromLatin1(prefix) + QString::number(i + 1);
}

template <class Record>
void erase_at(std::vector<Record>& records, std::size_t index) {
  // An index past the end is ignored, where erase would be undefined.
  if (index < records.size()) records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void renumber_slabs(std::vector<SlabRecord>& slabs) { renumber(slabs, "S"); }
void renumber_beams(std::vector<BeamRecord>& beams) { renumber(beams, "B"); }
void renumber_capitals(std::vector<CapitalRecord>& capitals) { renumber(capitals, "CP"); }

// The number is the place in the whole list and does not restart per position: a lower column
// followed by an upper one gives C1-B and C2-A.
void renumber_columns(std::vector<ColumnRecord>& columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const char* suffix = columns[i].slab_position == SlabPosition::above ? "-A" : "-B";
    columns[i].label = QStringLiteral("C") + QString::number(i + 1) + QLatin1String(suffix);
  }
}

RecordId ModelRecords::append_beam(BeamRecord beam) {
  // Replaces whatever id the record came with.
  beam.id = next_id++;
  beams.push_back(std::move(beam));
  return beams.back().id;
}

RecordId ModelRecords::append_column(ColumnRecord column) {
  column.id = next_id++;
  columns.push_back(std::move(column));
  return columns.back().id;
}

RecordId ModelRecords::add_beam(BeamRecord beam) {
  const RecordId id = append_beam(std::move(beam));
  renumber_beams(beams);
  return id;
}

RecordId ModelRecords::add_column(ColumnRecord column) {
  const RecordId id = append_column(std::move(column));
  renumber_columns(columns);
  return id;
}

RecordId ModelRecords::add_capital(CapitalRecord capital) {
  capital.id = next_id++;
  capitals.push_back(std::move(capital));
  renumber_capitals(capitals);
  return capitals.back().id;
}

void ModelRecords::remove_beam(std::size_t index) {
  erase_at(beams, index);
  renumber_beams(beams);
}

void ModelRecords::remove_column(std::size_t index) {
  erase_at(columns, index);
  renumber_columns(columns);
}

void ModelRecords::remove_capital(std::size_t index) {
  erase_at(capitals, index);
  renumber_capitals(capitals);
}

}  // namespace corvalen::modeller
