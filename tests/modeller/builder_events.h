#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "modeller/model_builder.h"

namespace corvalen::modeller::testing {

// A builder run read back: the last text written into each field, the warning boxes and the
// console lines, each in order.
struct BuilderOutput {
  std::map<GeometryField, QString> rewrites;
  QStringList warnings;       // "title: text"
  QStringList console;
  Grid grid;
};

inline BuilderOutput run_builder(const GeometryInputs& inputs, ModelRecords& records) {
  BuildReport report = build_model(inputs, records);
  BuilderOutput out;
  out.grid = report.grid;
  for (const BuilderEvent& e : report.events) {
    if (const auto* r = std::get_if<FieldRewrite>(&e)) out.rewrites[r->field] = r->text;
    if (const auto* w = std::get_if<WarningBox>(&e)) out.warnings << w->title + QStringLiteral(": ") + w->text;
    if (const auto* c = std::get_if<ConsoleLine>(&e)) out.console << c->text;
  }
  return out;
}

inline BuilderOutput run_builder(const GeometryInputs& inputs) {
  ModelRecords records;
  return run_builder(inputs, records);
}

}  // namespace corvalen::modeller::testing
