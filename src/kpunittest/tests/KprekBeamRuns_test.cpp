// The calculation library's beam-model runs: traced, not counted; the first is the simply supported bar
// of length 5 (EI 15040) under 10 per metre, whose mid-span moment is q L^2 / 8 = 31.25 and deflection
// 5 q L^4 / (384 EI) = 0.005411 (the model's sign: sagging and downward negative).
#include <gtest/gtest.h>

#include <string>

#include "VrLibUnitTest.h"
#include "VrTrace.h"
#include "own_suites.h"

namespace {

std::string g_trace;
void Collect(const char* text) { g_trace += text; }

TEST(KprekBeamRuns, TracedAtTheTenthsWithoutCounting)
{
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    const int ok = ctx->okCount, fail = ctx->failCount;
    g_trace.clear();
    const int wasOn = VrGetTrace();
    VrSetTrace(1);
    const VrTraceSink previous = VrSetTraceSink(Collect);
    const int r1 = KPREK_UnitTest_Balk1(), r2 = KPREK_UnitTest_Balk2(), r3 = KPREK_UnitTest_Balk3();
    VrSetTraceSink(previous);
    VrSetTrace(wasOn);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(r3, 0);
    const std::size_t mid = g_trace.find("Balk1 x= 2.500");
    ASSERT_NE(mid, std::string::npos) << g_trace;
    const std::string line = g_trace.substr(mid, g_trace.find('\n', mid) - mid);
    EXPECT_NE(line.find(" M=    -31.2500 "), std::string::npos) << line;
    EXPECT_NE(line.find(" w=-5.41091"), std::string::npos) << line;  // the end rotations are given to 7 digits
    EXPECT_NE(line.find(" fout=0"), std::string::npos) << line;
    for (const char* run : {"Balk1 x= 0.000", "Balk1 x= 5.000", "Balk2 x=10.000", "Balk3 x= 5.000", "Balk3 search"})
        EXPECT_NE(g_trace.find(run), std::string::npos) << run;
    EXPECT_EQ(ctx->okCount, ok);
    EXPECT_EQ(ctx->failCount, fail);
}

}  // namespace
