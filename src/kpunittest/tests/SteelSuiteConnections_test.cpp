// Cases of the steel suite written by hand or added to its table: the bolt-row forces (traced, not logged,
// counted once per norm round), the strain limits of the anchor grades and the traced sweeps of the plastic
// neutral axis in the classification test.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpUnitTestRunner.h"
#include "KpUnitTestSelfTestRun.h"
#include "KpUnitTestSuiteRows.h"
#include "VrLibUnitTest.h"
#include "VrTrace.h"
#include "kpjxq.h"

#include "SuiteTestBestanden.h"

namespace {

std::string g_trace;
void Collect(const char* text) { g_trace += text; }

TEST(SteelSuiteConnections, BoltRowForcesAreTracedAndCountedWithoutALogLine)
{
    kpunittest::RegisterBuiltinSuites();
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    const int ok = ctx->okCount, fail = ctx->failCount, slotFails = ctx->lib[UTLIB_KPSTL].pair[0].fails;
    g_trace.clear();
    const int wasOn = VrGetTrace();
    VrSetTrace(1);
    const VrTraceSink previous = VrSetTraceSink(Collect);
    const BOOL passed = kpunittest::RunProcedure(ctx, "KPSTL", "TESTMAIN_JXQ_boutrijkrachten", 2);
    VrSetTraceSink(previous);
    VrSetTrace(wasOn);
    EXPECT_TRUE(passed);
    // rows 1 to 3 take 68, 66 and 59, below the least single-row resistances 68, 76 and 60
    EXPECT_NE(g_trace.find(" i,FRij[i] =  0     68.00\n i,FRij[i] =  1     66.00\n i,FRij[i] =  2     59.00\n \n"),
              std::string::npos)
        << g_trace;
    EXPECT_EQ(ctx->okCount, ok + 1);
    EXPECT_EQ(ctx->failCount, fail);
    EXPECT_EQ(ctx->lib[UTLIB_KPSTL].pair[0].fails, slotFails);
}

TEST(SteelSuiteConnections, AnchorGradeStrainLimits)
{
    const struct {
        float grade, eps;
    } cases[] = {{4.6f, 0.22f}, {5.6f, 0.12f}, {6.8f, 0.12f}, {8.8f, 0.12f}, {10.9f, 0.09f}, {4.5f, 0.09f}, {11.0f, 0.09f},
                 {4.8f, 0.09f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(KPJXQ_ConstrA_eps_t_su(c.grade), c.eps) << c.grade;
    EXPECT_FLOAT_EQ(KPJXQ_ConstrA_eps_t_su(std::nanf("")), 0.09f);

    // in the suite: seven logged cases per norm log
    const std::string dir = (std::filesystem::temp_directory_path() / "kput-steel-connections").string() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    kpunittest::SelfTestRun run(dir);
    ASSERT_EQ(run.RunOne("KPSTL").failed, 0);
    const std::string log = ReadFile(dir + "3stl-unittest-2.log.htm");
    EXPECT_NE(log.find("[TESTPROC_KPJXQ_ConstrA_eps_t_su-test-7]"), std::string::npos);
    EXPECT_EQ(log.find("[TESTPROC_KPJXQ_ConstrA_eps_t_su-test-8]"), std::string::npos);
}

// Each section's sweep traces 101 lines from full compression to full tension after its cases; the log
// and the counts hold the six cases only.
TEST(SteelSuiteConnections, ClassificationSweepsAreTracedNotCounted)
{
    kpunittest::RegisterBuiltinSuites();
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    g_trace.clear();
    const int wasOn = VrGetTrace();
    VrSetTrace(1);
    const VrTraceSink previous = VrSetTraceSink(Collect);
    const int ok = ctx->okCount, fail = ctx->failCount;
    kpunittest::RunProcedure(ctx, "KPSTL", "TESTMAIN_KPSTL_EN3P11_5_5_2", 2);
    const int counted = ctx->okCount + ctx->failCount - ok - fail;
    VrSetTraceSink(previous);
    VrSetTrace(wasOn);
    EXPECT_EQ(counted, kpunittest::ProcedureRowCount("KPSTL", "TESTMAIN_KPSTL_EN3P11_5_5_2") / 2 - 2);
    for (const char* s : {"A", "B"}) {
        const std::string first = std::string(" ") + s + " Ypl test -50   -1250000 ";
        const std::string middle = std::string(" ") + s + " Ypl test   0          0 ";
        const std::string last = std::string(" ") + s + " Ypl test  50    1250000 ";
        EXPECT_NE(g_trace.find(first), std::string::npos) << s;
        EXPECT_NE(g_trace.find(middle), std::string::npos) << s;
        EXPECT_NE(g_trace.find(last), std::string::npos) << s;
    }
    // sweep A ends before the first case of section B is made, 202 lines in all
    std::size_t lines = 0;
    for (std::size_t p = g_trace.find("Ypl test"); p != std::string::npos; p = g_trace.find("Ypl test", p + 1)) ++lines;
    EXPECT_EQ(lines, 202u);
    EXPECT_LT(g_trace.find(" A Ypl test  50"), g_trace.find(" B Ypl test -50"));
}

}  // namespace
