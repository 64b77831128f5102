/*
 * Times number to text through fixed and text to number through parse_input_number, the latter on
 * Persian digits with an exponent.
 */
#include <benchmark/benchmark.h>

#include "base/input_number.h"
#include "base/number_text.h"

static void BM_FixedTwoDecimals(benchmark::State& state) {
  double x = 928.125;
  for (auto _ : state) benchmark::DoNotOptimize(corvalen::fixed(x));
}
BENCHMARK(BM_FixedTwoDecimals);

static void BM_ParsePersianNumber(benchmark::State& state) {
  const QString text = QString::fromUtf8("۱۲۳۴.۵e۲");
  for (auto _ : state) benchmark::DoNotOptimize(corvalen::parse_input_number(text));
}
BENCHMARK(BM_ParsePersianNumber);
