#pragma once

// What a point picked in the 3D view lands on: the first beam, then the first column, then the
// first capital (each in list order) whose box holds the point. The boxes are those the 3D scene
// draws (scene3d.h) for a slab of thickness t.

#include <QString>
#include <optional>

#include "modeller/model_records.h"
#include "modeller/scene3d.h"

namespace corvalen::modeller {

enum class PickKind { beam, column, capital };

struct PickTarget {
  PickKind kind;
  std::size_t index;  // place in its list
  RecordId id;
};

// Bounds count as inside; a picked surface point may lie a rounding error beyond the face it was
// picked on, so the boxes are taken this much larger (m).
inline constexpr double kPickTolerance = 1e-6;

std::optional<PickTarget> find_pick_target(const ModelRecords& records, double thickness, const Point3& point);

// The question asked before the record is deleted, its title, and the confirmation shown after.
struct PickTexts {
  QString title, question, deleted;
};
PickTexts pick_texts(const ModelRecords& records, const PickTarget& target);

inline const QString kPickMissed =
    QStringLiteral("No beam or column or capital selected. Click on a beam or column or capital to delete.");

}  // namespace corvalen::modeller
