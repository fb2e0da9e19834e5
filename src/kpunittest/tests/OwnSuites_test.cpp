// The suites of the program's own libraries through the runner's table: each passes and writes its
// log; the formula and IO logs byte for byte (the machine's folders written back into their macros);
// the settings files of the common library's suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpUnitTestRunner.h"
#include "KpUnitTestSelfTestRun.h"
#include "kplib_folders.h"
#include "own_suites.h"

#include "SuiteTestBestanden.h"

namespace {

std::string Golden(const char* name)
{
    std::string path = KP_TEST_DATA_DIR;
    path += '/';
    path += name;
    return ReadFile(path);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty()) return;
    for (std::size_t i = text.find(from); i != std::string::npos; i = text.find(from, i + to.size())) text.replace(i, from.size(), to);
}

class OwnSuites : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder per test: ctest runs the tests of this file side by side.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = (std::filesystem::temp_directory_path() / ("kput-own-suites-" + name)).string() + "/";
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string dir_;
};

TEST_F(OwnSuites, EachEntryPassesAndEndsItsLogGood)
{
    kpunittest::SelfTestRun run(dir_);
    const struct {
        const char* key;
        const char* log;
    } entries[] = {{"KPZEBLIB", "kpzeblib-unittest.log.htm"},
                   {"KDFRM", "kdfrm-unittest.log.htm"},
                   {"KPIO", "kpio-unittest.log.htm"},
                   {"KPUTL", "kputl-unittest.log.htm"},
                   {"VRMFC", "vrmfc-unittest.log.htm"},
                   {"KPLIB", "kplib-unittest.log.htm"}};
    for (const auto& e : entries) {
        const kpunittest::SelfTestResult r = run.RunOne(e.key);
        EXPECT_FALSE(r.unknown) << e.key;
        EXPECT_EQ(r.failed, 0) << e.key;
        EXPECT_GT(r.passed, 0) << e.key;
        const std::string log = ReadFile(dir_ + e.log);
        EXPECT_NE(log.find("\r\nConclusie: GOED \r\n</pre>\r\n</body>\r\n</html>\r\n"), std::string::npos) << e.log;
    }
    // The common library's suite leaves its two settings files in the unit-test folder.
    EXPECT_TRUE(std::filesystem::exists(dir_ + "UnitTest.ini"));
    EXPECT_TRUE(std::filesystem::exists(dir_ + "UnitTest.xml"));
    // The framework's round trip leaves its file there too.
    EXPECT_TRUE(std::filesystem::exists(dir_ + "vrmfc-unittest-VR_Serialize-IO-test.prj"));
}

TEST_F(OwnSuites, FormulaAndIoLogsByteForByte)
{
    kpunittest::SelfTestRun run(dir_);
    for (const char* key : {"KDFRM", "KPIO"}) EXPECT_EQ(run.RunOne(key).failed, 0) << key;
    EXPECT_EQ(ReadFile(dir_ + "kdfrm-unittest.log.htm"), Golden("kdfrm-unittest.log.htm"));
    // The round trips of absolute paths show this machine's folders: written back into their macros.
    std::string io = ReadFile(dir_ + "kpio-unittest.log.htm");
    ReplaceAll(io, VR_GetAppDataDir(), "%APPDATA%\\");
    ReplaceAll(io, VR_GetProgramFilesDir(), "%PROGRAMFILES%\\");
    EXPECT_EQ(io, Golden("kpio-unittest.log.htm"));
}

TEST_F(OwnSuites, CalculationTestsKeepTheirOwnLogAndStayOutOfTheTotals)
{
    kpunittest::SelfTestRun run(dir_);
    EXPECT_EQ(run.RunOne("KDFRM").failed, 0);
    const std::string formula = ReadFile(dir_ + "kdfrm-unittest.log.htm");
    // Twice in one process: each run writes its own whole log and touches no other.
    STR_VRLIB_UNITTEST_CONTEXT* ctx = VrLib_UnitTest_GetContext();
    for (int i = 0; i < 2; ++i) {
        ctx->cumOk = 7;
        ctx->cumFail = 1;
        EXPECT_EQ(kpunittest::RunSuite("KPREK", ctx), 0);
        EXPECT_EQ(ctx->cumOk, 7);
        EXPECT_EQ(ctx->cumFail, 1);
        const std::string log = ReadFile(dir_ + "kprek-unittest.log.htm");
        EXPECT_EQ(log.find("<html>", 1), std::string::npos);
        EXPECT_NE(log.find("Totaal aantal doorlopen testen:   11\r\n"), std::string::npos);
        EXPECT_NE(log.find("-115221.676884 (result=OK)"), std::string::npos);   // moment of record 1 at x = 2.5
    }
    EXPECT_EQ(ReadFile(dir_ + "kdfrm-unittest.log.htm"), formula);
}

TEST_F(OwnSuites, UnloggedFormulaChecksPass)
{
    // The direct checks and the named values reach only the procedure's result.
    auto* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};   // no log path: the checked calls write nothing
    EXPECT_EQ(KDFRM_UnitTest_Formules(ctx), TRUE);
    EXPECT_EQ(ctx->failCount, 0);
    delete ctx;
    EXPECT_EQ(KDFRM_UnitTest_FormuleEx("25%+10", 0, 64), TRUE);
    EXPECT_EQ(KDFRM_UnitTest_FormuleEx("25/30%", 0, 131072), TRUE);
    EXPECT_EQ(KDFRM_UnitTest_FormuleEx("2+3", 6, 0), FALSE);
}

}  // namespace
