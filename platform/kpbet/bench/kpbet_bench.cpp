// Benchmarks of the concrete library (filled in below).
#include <benchmark/benchmark.h>
