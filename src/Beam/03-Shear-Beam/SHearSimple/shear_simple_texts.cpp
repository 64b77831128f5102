#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "formulas/shear_check_rows.h"

namespace corvalen::SHearSimple {

TextsTable texts() {
  TextsTable::Map fa, en;
  formulas::add_shear_check_texts(fa, en);
  for (TextsTable::Map* m : {&fa, &en})
    (*m)[QStringLiteral("param_names")] = std::get<QStringList>((*m)[QStringLiteral("check_param_names")]);
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace corvalen::SHearSimple
