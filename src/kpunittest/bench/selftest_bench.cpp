// Speed of the checked-call wrappers: each call writes its block (header, input, compare, result
// lines) to the open log.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "VrLibUnitTest.h"
#include "kput_wrappers.h"

static void BM_WrapperCallsWithDoubleCompare(benchmark::State& state)
{
    const std::string dir = (std::filesystem::temp_directory_path() / "kput-bench").string() + "/";
    auto* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};
    int flag = 0;
    VrLib_UnitTest_BeginLog(ctx, (dir + "bench-unittest.log.htm").c_str(), &flag);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            benchmark::DoNotOptimize(TESTPROC_BepaalLijnLengte(ctx, 0.0, 0.0, 3.0, 4.0, 5.0, 0.001));
        }
    }
    VrLib_UnitTest_EndLog(ctx, &flag);
    delete ctx;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WrapperCallsWithDoubleCompare)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
