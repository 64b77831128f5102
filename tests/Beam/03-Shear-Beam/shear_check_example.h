#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The worked example both shear-check calculators share (b = 300, d = 450, fc = 25, fy = 400, two
// Ø10 legs at 150, Vu = 200) and the cells of the fifteen check rows (Vc .. Result) they show for
// it in English. The station writes its clause on Vs and the minimum-steel note on Av_min/S; the
// simple check writes them on Vn and on Min Reinf Check.
namespace shear_check_testing {

// The example's stirrup layout as typed into a window's fields (Vu apart).
inline std::vector<std::pair<const char*, const char*>> worked_layout_fields() {
  return {{"b", "300"}, {"d", "450"}, {"fc", "25"}, {"fy", "400"}, {"n", "2"}, {"ds", "10"}, {"S", "150"}};
}

enum class NotesOn { values, checks };

inline std::vector<QStringList> worked_check_rows(NotesOn notes, const char* min_steel_note) {
  const bool on_values = notes == NotesOn::values;
  const QString clause = QStringLiteral("9-8-4-1-2");
  const QString note = QString::fromUtf8(min_steel_note);
  return {
      {"Vc", "Vc = (1/6) * √fc * b * d", "Vc = (1/6) * √25.00 * 300.00 * 450.00", "112.50", "kN", ""},
      {"As_v", "As_v = n * (π * ds² / 4)", "As_v = 2.00 * (π * 10.00² / 4)", "157.08", "mm²", ""},
      {"Vs", "Vs = fy * As_v * (d / S)", "Vs = 400.00 * 157.08 * (450.00 / 150.00)", "188.50", "kN",
       on_values ? clause : QString()},
      {"Vn", "Vn = Vc + Vs", "Vn = 112.50 + 188.50", "301.00", "kN", on_values ? QString() : clause},
      {"Av_s/S", "Av_s/S = As_v / S", "Av_s/S = 157.08 / 150.00", "1.05", "mm", ""},
      {"Av_min/S", "Av_min/S = max(0.062 * b * √fc / fy, 0.35 * b / fy)",
       "Av_min/S = max(0.062 * 300.00 * √25.00 / 400.00, 0.35 * 300.00 / 400.00)", "0.26", "mm",
       on_values ? note : QString()},
      {"Min Reinf Check", "Av_s/S > Av_min/S ?", "1.05 > 0.26 ? Yes", "Yes", "", on_values ? QString() : note},
      {"S_max", "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)",
       "Vs=188.50 <= 2*Vc=225.00 ? min(225.00, 600) وگرنه min(112.50, 300)", "225.00", "mm", "9-11-6-5-3"},
      {"S Check", "S <= S_max ?", "150.00 <= 225.00 ? Yes", "Yes", "", ""},
      {"Vs_max", "Vs_max = 0.66 * √fc * b * d", "Vs_max = 0.66 * √25.00 * 300.00 * 450.00", "445.50", "kN", "9-8-4-1-3"},
      {"Vs Check", "Vs <= Vs_max ?", "188.50 <= 445.50 ? Yes", "Yes", "", ""},
      {"Vu_max", "Vu_max = Φ * (Vc + 0.66 * √fc * b * d)",
       "Vu_max = 0.75 * (112.50 + 0.66 * √25.00 * 300.00 * 450.00)", "418.50", "kN", "9-8-4-1-3"},
      {"Vu Check", "Vu <= Vu_max ?", "200.00 <= 418.50 ? Yes", "Yes", "", ""},
      {"ΦVn", "ΦVn = 0.75 * Vn", "ΦVn = 0.75 * 301.00", "225.75", "kN", ""},
      {"Result", "چک: Vu <= ΦVn و چک حداقل و چک S و چک Vs و چک Vu",
       "Vu = 200.00 <= 225.75 و چکها: Section is sufficient for shear.", "Section is sufficient for shear.", "", ""},
  };
}

}  // namespace shear_check_testing
