#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace DevelopmentLength_9_21_3_2;

// One of a factor list's items (its factor follows the last colon, the same in either language).
void item(Draw& d, QString& field, const char* list) {
  const QStringList items = texts().list(Language::en, QString::fromLatin1(list));
  int chosen = 0;
  d.option(chosen, static_cast<int>(items.size()));
  field = items.value(chosen);
}

QString first_item(const char* list) { return texts().list(Language::en, QString::fromLatin1(list)).value(0); }

Inputs example() {
  Inputs in;
  in.fy = 400, in.db = 20, in.fc = 25;
  in.psi_t_item = first_item("psi_t_combo"), in.psi_e_item = first_item("psi_e_combo");
  in.psi_s_item = first_item("psi_s_combo"), in.psi_g_item = first_item("psi_g_combo");
  in.ds = 10, in.n_s = 2, in.S = 150, in.n = 4, in.db_space = 40, in.db_cover = 40;
  return in;
}

// fy, db and fc > 0; the four factors; the Ktr inputs with the formula; spacing and cover > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fy, &in.db, &in.fc});
  item(d, in.psi_t_item, "psi_t_combo");
  item(d, in.psi_e_item, "psi_e_combo");
  item(d, in.psi_s_item, "psi_s_combo");
  item(d, in.psi_g_item, "psi_g_combo");
  d.option(in.ktr_option, 2);
  if (in.ktr_option == 1 || d.mode() == Mode::raw) d.positive({&in.ds, &in.n_s, &in.S, &in.n});
  d.positive({&in.db_space, &in.db_cover});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("development-length-9-21-3-2", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
