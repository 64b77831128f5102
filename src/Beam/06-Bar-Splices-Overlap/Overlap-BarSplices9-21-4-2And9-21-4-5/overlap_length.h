#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Lap splice lengths of deformed bars: Lst in tension by splice class, Lsc in compression by fy,
// also for two bars of different diameters.
namespace corvalen::OverlapBarSplices {

const TextsTable& texts();

enum Row { Lst, Lsc, row_count };

enum class SpliceClass { A = 0, B = 1 };
enum class LengthType { equal = 0, different = 1 };

inline constexpr double kMaximumDiameter = 36.0;  // mm; thicker bars are spliced otherwise
inline constexpr double kMinimumLap = 300.0;      // mm

struct Inputs {
  double fy = 0, db = 0, fc = 0;
  double Ld = 0;   // tension development length, mm
  double Lcd = 0;  // compression development length, mm
  SpliceClass splice_class = SpliceClass::A;
  LengthType length_type = LengthType::equal;
  double db_large = 0, db_small = 0;  // read with different diameters only
};

struct OverlapLength {
  double Lst, Lsc;  // mm
};

// Lst and Lsc, or the refusal of a bar over 36 mm (in `language`) or the calculation error.
Outcome<OverlapLength> calculate_overlap_length(const Inputs& in, Language language);

// The two rows with their Reference and Message columns, or the text of the error box.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::OverlapBarSplices
