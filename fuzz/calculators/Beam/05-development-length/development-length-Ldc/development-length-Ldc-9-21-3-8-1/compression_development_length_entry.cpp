#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace DevelopmentLengthLdc_9_21_3_8_1;

// One of a factor list's items (its factor follows the last colon, the same in either language).
void item(Draw& d, QString& field, const char* list) {
  const QStringList items = texts().list(Language::en, QString::fromLatin1(list));
  int chosen = 0;
  d.option(chosen, static_cast<int>(items.size()));
  field = items.value(chosen);
}

QString first_item(const char* list) { return texts().list(Language::en, QString::fromLatin1(list)).value(0); }

// fy, db and fc > 0, and the factor ψr.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fy, &in.db, &in.fc});
  item(d, in.psi_r_item, "psi_r_combo");
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("development-length-Ldc-9-21-3-8-1", {400, 20, 25, first_item("psi_r_combo")}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
