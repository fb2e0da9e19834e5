// Speed of the checked-call wrappers: each call writes its block (header, input, compare, result
// lines) to the open log.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "KpUnitTestFolders.h"
#include "KpUnitTestSelfTestRun.h"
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

// The whole unit-test run as `kplmt_selftest --all` makes it: every registered entry, both norm rounds
// of the per-norm libraries, all logs and the runner's pages (at most 5 s on one core).
static void BM_WholeUnitTestRun(benchmark::State& state)
{
    const std::string dir = (std::filesystem::temp_directory_path() / "kput-bench-all").string() + "/";
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        kpunittest::SelfTestRun run(dir);
        const kpunittest::SelfTestResult r = run.RunAll();
        if (r.failed != 0) state.SkipWithError("the unit-test run has failures");
        benchmark::DoNotOptimize(r.passed);
    }
    KPAPP_SetUnitTestDir(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeUnitTestRun)->Unit(benchmark::kMillisecond)->Iterations(1);
