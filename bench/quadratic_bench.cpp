#include <benchmark/benchmark.h>

#include "base/quadratic.h"

// The compression-steel quadratic of a 300 × 500 beam: coefficients of ordinary size.
static void BM_SolveQuadraticOrdinary(benchmark::State& state) {
  double A = 0.85 * 25 * 300, B = 600 * 402.12 - 400 * 1963.5, C = -510 * 60 * 402.12;
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(corvalen::solve_quadratic(A, B, C));
  }
}
BENCHMARK(BM_SolveQuadraticOrdinary);

// Coefficients whose B² and 4AC lie beyond the double range, scaled before they are squared.
static void BM_SolveQuadraticExtreme(benchmark::State& state) {
  double A = -1.710982409665644e-210, B = 1.063068135e-314, C = 1.8078750581311266e-307;
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(corvalen::solve_quadratic(A, B, C));
  }
}
BENCHMARK(BM_SolveQuadraticExtreme);
