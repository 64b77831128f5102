#pragma once

// The plan drawing described as data, in the order it is drawn (later items lie on top), in scene
// units of 50 per metre with y growing downward on screen. The plan view turns it into graphics
// items; tests read it directly.

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

#include "modeller/slab_model.h"

namespace corvalen::modeller {

inline constexpr double kPlanScale = 50.0;  // scene units per metre

enum class PlanItemKind {
  grid_line, grid_bubble, grid_label, span_length,
  slab, slab_label, column, column_label, capital, capital_label, beam, beam_label,
  punch_area, trib_area, control_area, load_text,
};

enum class PlanForm { line, ellipse, rect, text };

struct PlanPen {
  QColor color = Qt::black;
  double width = 1.0;
  Qt::PenStyle style = Qt::SolidLine;
};

struct PlanItem {
  PlanItemKind kind;
  PlanForm form;
  // The record drawn: its place in the slab, column, capital or beam list for those kinds and their
  // labels, its place in the areas for the overlays; -1 for the grid.
  int record = -1;
  // The beam, column or capital a shape draws, by id (0 for everything else).
  RecordId id = 0;
  QLineF line;     // line
  QRectF rect;     // ellipse, rect
  QString text;    // text, placed by its top-left corner at `at`
  QPointF at;
  PlanPen pen;
  QColor fill;     // invalid: not filled
};

struct PlanScene {
  std::vector<PlanItem> items;
  QRectF fit_rect;  // the view is fitted to it, keeping the aspect ratio
};

PlanScene build_plan_scene(const ModelState& state);

}  // namespace corvalen::modeller
