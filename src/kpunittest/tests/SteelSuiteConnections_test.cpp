// The connections cases of the steel suite written by hand or added to its table: the bolt-row forces
// (traced, not logged, counted once per norm round) and the strain limits of the anchor grades.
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

namespace {

std::string g_trace;
void Collect(const char* text) { g_trace += text; }

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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

}  // namespace
