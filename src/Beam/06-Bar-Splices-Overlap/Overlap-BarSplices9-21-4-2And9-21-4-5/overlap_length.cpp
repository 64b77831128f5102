/*
 * Calculates lap splice lengths in tension and compression and turns them into two result rows.
 * calculate rejects non-finite numbers, calculate_overlap_length refuses bars over the diameter
 * limit and guards the arithmetic, and lap_lengths does the sums. Within lap_lengths the tension
 * length comes first because the compression length can depend on it.
 */
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"

#include <algorithm>

#include "Beam/anchorage_texts.h"
#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/row_builder.h"

namespace corvalen::OverlapBarSplices {

namespace {

// A length of the spliced bar scaled to another diameter.
double scaled(double length, double to_db, double db) { return checked_div(length * to_db, db); }

OverlapLength lap_lengths(const Inputs& in) {
  const bool different = in.length_type == LengthType::different;
  // Class A laps 1.0 Ld, Class B 1.3 Ld.
  const double class_factor = in.splice_class == SpliceClass::B ? 1.3 : 1.0;
  double Lst = std::max(checked_finite(class_factor * in.Ld), kMinimumLap);
  // The larger bar scales plain Ld, the smaller bar the class length. Ld 500, Class B, db 20 and
  // bars of 25 and 16 give max(625, 650 * 16 / 20 = 520, 300) = 625.
  if (different)
    Lst = std::max({scaled(in.Ld, in.db_large, in.db), scaled(Lst, in.db_small, in.db), kMinimumLap});

  // Calculated for any fy but used from 420 up; fy 420 and db 20 give (54.6 - 24) * 20 = 612.
  const double high_strength = checked_finite((0.13 * in.fy - 24.0) * in.db);
  double Lsc = 0;
  // An fy of exactly 420 belongs to the second branch and 550 to the third, where Lst replaces 300
  // as the floor.
  if (in.fy < 420.0)
    Lsc = std::max(checked_finite(0.071 * in.db * in.fy), kMinimumLap);
  else if (in.fy < 550.0)
    Lsc = std::max(high_strength, kMinimumLap);
  else
    Lsc = std::max(high_strength, Lst);
  if (different)
    Lsc = std::max({scaled(in.Lcd, in.db_large, in.db), scaled(Lsc, in.db_small, in.db), kMinimumLap});
  return {Lst, Lsc};
}

}  // namespace

Outcome<OverlapLength> calculate_overlap_length(const Inputs& in, Language language) {
  const bool different = in.length_type == LengthType::different;
  // 36 mm itself passes; the two extra diameters count only when they are in use.
  if (in.db > kMaximumDiameter ||
      (different && (in.db_large > kMaximumDiameter || in.db_small > kMaximumDiameter)))
    return fail(texts().text(language, "error_db_large"));
  const auto result = guarded([&] { return lap_lengths(in); });
  if (!result) return fail(anchorage::calculation_error(language, result.message()));
  return result.value();
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.fy, in.db, in.fc, in.Ld, in.Lcd, in.db_large, in.db_small})) return non_finite_input();
  const Outcome<OverlapLength> lengths = calculate_overlap_length(in, language);
  if (!lengths) return lengths.failure();
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  auto row = [&](Row param, const char* formula, double value, const char* reference, const char* minimum) {
    const QString text = fixed(value);
    // Exact equality holds when std::max picked the constant, so the note marks a length set by
    // the minimum.
    add(param, QString::fromUtf8(formula), text, text, "mm",
        {reference, value == kMinimumLap ? texts().text(language, minimum) : QString()});
  };
  row(Lst,
      "برای کلاس A: max(Ld, 300); کلاس B: max(1.3 * Ld, 300); "
      "متفاوت: max(Ld بزرگتر, Lst کوچکتر, 300)",
      lengths->Lst, "9-21-4-1-2", "min_lst");
  row(Lsc,
      "برای fy<420: max(0.071*db*fy, 300); 420<=fy<550: max((0.13*fy-24)*db, 300); "
      "fy>=550: max((0.13*fy-24)*db, Lst); متفاوت: max(Lcd بزرگتر, Lsc کوچکتر, 300)",
      lengths->Lsc, "9-21-4-5", "min_lsc");
  return steps;
}

}  // namespace corvalen::OverlapBarSplices
