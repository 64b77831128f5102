/*
 * Formats a computed Result as texts for the general table, the station table and the workbook.
 * The general rows are built once with English descriptions, and general_table replaces those by
 * the descriptions of the wanted language. The export reuses the same table functions, so the
 * sheets carry the texts of the tables. Rows, headers and descriptions are matched by position
 * alone, so a change of order in one place has to be made in the others too.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"

#include <tuple>

#include "base/number_text.h"

namespace corvalen::StressBeamBridge {

namespace {

QString verdict(bool ok) { return ok ? QStringLiteral("OK") : QStringLiteral("Fail"); }

// Adds three cells in a fixed order. The five checks therefore start at cells 5, 8, 11, 14 and 17,
// counted from 0, and the stress charts read the stress from those cells.
void add_check(QStringList& cells, const FibreCheck& check) {
  cells << fixed(check.stress) << fixed(check.allowable) << verdict(check.ok);
}

}  // namespace

// A row outside the list gives an empty text instead of failing.
QString general_description(int row, Language language) {
  return texts().list(language, QStringLiteral("general_descriptions")).value(row);
}

std::vector<GeneralRowTexts> general_rows(const Result& r) {
  const General& g = r.general;
  const QString mm3 = QString::fromUtf8("mm³"), knm = QStringLiteral("kN.m"), mpa = QStringLiteral("MPa");
  const QString kn = QStringLiteral("kN"), dash = QStringLiteral("-");
  // The order must follow GeneralRow and the "general_descriptions" lists, because the index below
  // is the only link between a value and its description.
  const std::vector<std::tuple<const char*, QString, QString>> rows = {
      {"Yo", fixed(g.Yo), QStringLiteral("mm")},
      {"Area (A)", fixed(g.A), QString::fromUtf8("mm²")},
      {"Inertia (I)", sci(g.I), QString::fromUtf8("mm⁴")},
      {"Zt (Top)", sci(g.Zt), mm3},
      {"Zb (Bottom)", sci(g.Zb), mm3},
      {"Weight (w)", fixed(g.w), QStringLiteral("kN/m")},
      {"Msus", fixed(g.Msus), knm},
      {"M_min", fixed(g.M_min), knm},
      {"M_(D+L)", fixed(g.M_DL), knm},
      {"M_max", fixed(g.M_max), knm},
      {"Zt_min Req", sci(g.Zt_req), mm3},
      {"Zb_min Req", sci(g.Zb_req), mm3},
      {"Check Top", verdict(g.top_ok), dash},
      {"Check Bot", verdict(g.bottom_ok), dash},
      {"fpy", fixed(g.fpy), mpa},
      {"fpe", fixed(g.fpe), mpa},
      {"Fi (Total Initial)", fixed(g.Fi), kn},
      {"F (Total Final)", fixed(g.F), kn},
  };
  std::vector<GeneralRowTexts> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [parameter, value, unit] = rows[i];
    out.push_back({QString::fromLatin1(parameter), value, unit, general_description(static_cast<int>(i), Language::en)});
  }
  return out;
}

ResultsTableData general_table(const Result& r, Language language) {
  ResultsTableData t;
  t.headers = texts().list(language, QStringLiteral("table_headers"));
  const std::vector<GeneralRowTexts> rows = general_rows(r);
  for (std::size_t i = 0; i < rows.size(); ++i)
    t.data.push_back({rows[i].parameter, rows[i].value, rows[i].unit,
                      general_description(static_cast<int>(i), language)});
  return t;
}

std::vector<QStringList> station_rows(const Result& r) {
  std::vector<QStringList> out;
  out.reserve(r.stations.size());
  for (const Station& s : r.stations) {
    QStringList cells;
    cells.reserve(20);
    // Five plain cells and five checks of three cells make the 20 reserved above. The order must
    // agree with the "station_headers" list.
    cells << fixed(s.X, 0) << fixed(s.e) << fixed(s.M_min) << fixed(s.M_max) << fixed(s.M_sus);
    add_check(cells, s.ti);
    add_check(cells, s.ci);
    add_check(cells, s.cs);
    add_check(cells, s.sus);
    add_check(cells, s.ts);
    out.push_back(std::move(cells));
  }
  return out;
}

QStringList station_headers() { return texts().list(Language::en, QStringLiteral("station_headers")); }

std::vector<WorkbookSheet> export_sheets(const Result& r, Language language) {
  const ResultsTableData general = general_table(r, language);
  const bool persian = language == Language::fa;
  std::vector<WorkbookSheet> sheets{sheet_of_texts(general.headers, general.data, persian)};
  sheets.front().name = QStringLiteral("General Results");
  // A span of −1 m or less has no stations, and the workbook then holds the general sheet alone.
  if (!r.stations.empty()) {
    sheets.push_back(sheet_of_texts(station_headers(), station_rows(r), persian));
    // The name goes to the sheet just added, so this line has to follow its push_back.
    sheets.back().name = QStringLiteral("Step Analysis");
  }
  return sheets;
}

QString export_file_name() { return QStringLiteral("Beam_Analysis_Results.xlsx"); }

}  // namespace corvalen::StressBeamBridge
