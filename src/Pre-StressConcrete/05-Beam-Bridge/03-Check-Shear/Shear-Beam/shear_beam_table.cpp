/*
 * Lays the computed rows out for the screen and for the workbook. Both paths take their columns
 * from the method stored in the analysis, so rows and headers agree whatever the selector shows.
 * They part at the cells: the screen table gets formatted text, while the sheet keeps numbers as
 * numbers.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_table.h"

#include "base/number_text.h"

namespace corvalen::ShearBeam {

const std::vector<Key>& columns(Method method) {
  // Built on first use and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<Key> aci{Key::X,     Key::Vd,   Key::Vu,     Key::Mu,  Key::dp,  Key::sin_alpha, Key::Vp,
                                    Key::Fx,    Key::Vi,   Key::Md,     Key::Mmax, Key::dp_All, Key::ex,    Key::Mcre,
                                    Key::Vci,   Key::fpc,  Key::Vcw,    Key::Vc,  Key::PhiVc, Key::Vs_req};
  static const std::vector<Key> aashto{Key::X,   Key::Vd,    Key::Vu,    Key::Mu,    Key::dp,     Key::sin_alpha,
                                       Key::Vp,  Key::Fx,    Key::e_x,   Key::a,     Key::dv,     Key::eps_s,
                                       Key::Beta, Key::Theta, Key::Vc,   Key::Vc_Vp, Key::Vu_Phi, Key::Av_s};
  return method == Method::aci_318 ? aci : aashto;
}

// The text key is built from key_name(), as in "tbl_Vc_Vp"; a new column needs a text under that
// key.
QString header(Key key) { return texts().text(Language::en, QStringLiteral("tbl_") + key_name(key)); }

int decimals(Key key) { return key == Key::eps_s || key == Key::sin_alpha || key == Key::Av_s ? 6 : 2; }

QString cell_text(const StationRow& row, Key key, Language language) {
  const std::optional<double> value = row[key];
  // An empty quantity is told apart from a computed zero, which prints as 0.00.
  return value ? fixed(*value, decimals(key)) : texts().text(language, QStringLiteral("not_checked"));
}

StationTable station_table(const ShearAnalysis& analysis, Language language) {
  const std::vector<Key>& keys = columns(analysis.method);
  StationTable table;
  for (Key key : keys) table.headers << header(key);
  table.cells.reserve(analysis.rows.size());
  for (const StationRow& row : analysis.rows) {
    QStringList cells;
    cells.reserve(static_cast<int>(keys.size()));
    for (Key key : keys) cells << cell_text(row, key, language);
    table.cells.push_back(std::move(cells));
  }
  return table;
}

WorkbookSheet station_sheet(const ShearAnalysis& analysis, Language language) {
  const std::vector<Key>& keys = columns(analysis.method);
  const QString not_checked = texts().text(language, QStringLiteral("not_checked"));
  WorkbookSheet sheet;
  for (Key key : keys) sheet.headers << header(key);
  for (const StationRow& row : analysis.rows) {
    std::vector<WorkbookCell> cells;
    cells.reserve(keys.size());
    for (Key key : keys) {
      const std::optional<double> value = row[key];
      // The full double goes into the sheet, without the rounding of decimals().
      cells.push_back(value ? WorkbookCell(*value) : WorkbookCell(not_checked));
    }
    sheet.rows.push_back(std::move(cells));
  }
  sheet.right_to_left = language == Language::fa;
  return sheet;
}

}  // namespace corvalen::ShearBeam
