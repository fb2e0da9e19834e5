// The four version-only suites through the runner's table, their logs and the concrete norm
// record's self-test flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpUnitTestNorm.h"
#include "KpUnitTestRunner.h"
#include "KpUnitTestSelfTestRun.h"
#include "UnitTestVersionSuites.h"

#include "SuiteTestBestanden.h"

namespace {

TEST(VersionSuites, EachEntryWritesItsLogEndingGood)
{
    const std::string dir = (std::filesystem::temp_directory_path() / "kput-version-suites").string() + "/";
    std::filesystem::remove_all(dir);
    kpunittest::SelfTestRun run(dir);
    const struct {
        const char* key;
        const char* log;
        int passed;
    } entries[] = {{"KPGEW", "kpgew-unittest.log.htm", 1},
                   {"KPHRVDLL", "kphrvdll-unittest.log.htm", 1},
                   {"ZEVUZODO", "Steel.UI-unittest.log.htm", 6},
                   {"KPBET_UI", "2bet_ui-unittest.log.htm", 11}};
    for (const auto& e : entries) {
        const kpunittest::SelfTestResult r = run.RunOne(e.key);
        EXPECT_EQ(r.failed, 0) << e.key;
        EXPECT_EQ(r.passed, e.passed) << e.key;
        const std::string log = ReadFile(dir + e.log);
        EXPECT_NE(log.find("\r\nConclusie: GOED \r\n</pre>\r\n</body>\r\n</html>\r\n"), std::string::npos) << e.log;
    }
    EXPECT_TRUE(run.RunOne("NOSUCH").unknown);
    std::filesystem::remove_all(dir);
}

int g_flagSeen = -1;
int ProbeFlag(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    // Inside the concrete suite's log the flag word is set; here it is read after the suite.
    UnitTest_KPBET_UI_Suite(ctx);
    g_flagSeen = *KPLIB_GetNormFnPointer(2).isUnitTesting;
    return 0;
}

TEST(VersionSuites, ConcreteSuiteHandsTheNormRecordFlagToItsLog)
{
    int32_t* flag = KPLIB_GetNormFnPointer(2).isUnitTesting;
    ASSERT_NE(flag, nullptr);
    *flag = 0;
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    // BeginLog sets it to 1 for the log's life; EndLog gives the saved 0 back.
    int seenInside = -1;
    VrLib_UnitTest_BeginLog(ctx, "/tmp/kput-flag-unittest.log.htm", flag);
    seenInside = *flag;
    VrLib_UnitTest_EndLog(ctx, flag);
    EXPECT_EQ(seenInside, 1);
    EXPECT_EQ(*flag, 0);
    ProbeFlag(ctx);
    EXPECT_EQ(g_flagSeen, 0);
    std::filesystem::remove("/tmp/kput-flag-unittest.log.htm");
}

TEST(VersionSuites, AnUnwritableUnitTestFolderKeepsTheCounts)
{
    const std::string base = (std::filesystem::temp_directory_path() / "kput-unwritable").string();
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    std::ofstream(base + "/file") << "x";
    kpunittest::SelfTestRun run(base + "/file/sub");
    const kpunittest::SelfTestResult r = run.RunOne("ZEVUZODO");
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.passed, 6);
    std::filesystem::remove_all(base);
}

}  // namespace
