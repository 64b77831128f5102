#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Development length Ldc of a deformed bar in compression: the larger of two expressions and 200 mm.
namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

const TextsTable& texts();

enum Row { psi_r, sqrt_fc, Ldc1, Ldc2, Ldc, row_count };

inline constexpr double kMinimumLdc = 200.0;  // mm

struct CompressionDevelopmentLength {
  double psi_r, sqrt_fc, Ldc1, Ldc2, Ldc;
};

// Throws MathError on a zero divisor or an overflow.
CompressionDevelopmentLength calculate_compression_development_length(double fy, double db, double fc,
                                                                       double psi_r);

struct Inputs {
  double fy = 0, db = 0, fc = 0;
  QString psi_r_item;  // the chosen item; its factor follows the last colon
};

// The rows with their Reference and Message columns, or the text of the error box.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
