#pragma once

// Drop-panel rules of Topic 9, clause 9-10-6-6: a capital at least hf/4 deep and reaching at least
// a sixth of each adjoining span from its grid intersection. The messages are Persian.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "modeller/grid.h"
#include "modeller/model_builder.h"

namespace corvalen::modeller {

// One line per broken rule, capitals in list order.
QStringList capital_rule_lines(const Grid& grid, const std::vector<CapitalRecord>& capitals);

// The warning box collecting those lines, or none when every capital keeps the rules.
std::optional<WarningBox> capital_rules_warning(const Grid& grid, const std::vector<CapitalRecord>& capitals);

}  // namespace corvalen::modeller
