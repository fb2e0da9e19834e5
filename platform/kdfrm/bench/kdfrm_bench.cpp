// Speed of the formula evaluator on an input-field expression with percentages, a function and two
// named values: a million evaluations (one run of this benchmark) within a second, below 1000 ns each.
#include <benchmark/benchmark.h>

#include <cstring>

#include "kdfrm.h"

static void BM_FormulEvaluatorEx(benchmark::State& state)
{
    VR_FORMUL_VARIABELE vars[2] = {};
    std::strcpy(vars[0].szNaam, "q1");
    vars[0].dWaarde = 123.0;
    std::strcpy(vars[1].szNaam, "l1");
    vars[1].dWaarde = 5.0;
    int status = 0;
    for (auto _ : state) {
        const double v = VR_FormulEvaluatorEx("25*(10%+20%)+sin(30)*q1/l1", &status, vars, 2, nullptr, 0);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_FormulEvaluatorEx)->Iterations(1000000)->Unit(benchmark::kNanosecond);
