// The log engine: compares, test headers, logs and their conclusions.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "KpUnitTestFolders.h"
#include "VrLibUnitTest.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"

#include "SuiteTestBestanden.h"

namespace {

// A fresh context and a log in a folder of the test's own.
struct EngineTest : ::testing::Test {
    STR_VRLIB_UNITTEST_CONTEXT* ctx = new STR_VRLIB_UNITTEST_CONTEXT{};
    std::string folder;
    void SetUp() override
    {
        folder = (std::filesystem::temp_directory_path() /
                  ("kput-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))).string();
        std::filesystem::remove_all(folder);
        folder += "/";
        KPLIB_SetVexoTestAuto(0);
    }
    void TearDown() override
    {
        if (ctx->handle != 0) VrLib_UnitTest_EndLog(ctx, nullptr);
        delete ctx;
        std::filesystem::remove_all(folder);
        KPLIB_SetVexoTestAuto(0);
    }
    std::string Log() { return folder + "engine-unittest.log.htm"; }
};

struct DoubleCase {
    double expected, actual, tol;
    bool equal;
};

TEST_F(EngineTest, DoubleAndFloatComparesFollowTheRelativeTolerance)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const DoubleCase cases[] = {
        {0.0, 0.0, 0.001, true},     {0.0, 1e-11, 0.001, true},    {0.0, 1e-9, 0.001, false},
        {100.0, 100.05, 0.001, true}, {100.0, 99.95, 0.001, true},  {100.0, 100.2, 0.001, false},
        {100.0, 100.1, 0.001, true},  {0.0, 0.0005, 0.001, false},  {0.0, 1e-12, 0.001, true},
        {-5.0, 5.0, 0.001, false},    {1.5, 1.5, 0.0, true},        {1.5, 1.5000001, 0.0, false},
        {nan, nan, 0.001, false},     {1.0, nan, 0.5, false},
    };
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), nullptr);
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected << " vs " << c.actual << " tol " << c.tol);
        EXPECT_EQ(VrLib_UnitTest_CompareDouble(ctx, "double", "test_x", c.expected, c.actual, c.tol, ""), c.equal ? 1 : 0);
        EXPECT_EQ(VrLib_UnitTest_CompareFloat(ctx, "float", "test_x", static_cast<float>(c.expected),
                                              static_cast<float>(c.actual), c.tol, ""),
                  c.equal ? 1 : 0);
    }
}

TEST_F(EngineTest, ShortCompareUsesSixteenBitsIntCompareAllThirtyTwo)
{
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), nullptr);
    // 70000 = 0x11170: its low 16 bits are 4464.
    EXPECT_EQ(VrLib_UnitTest_CompareShort(ctx, "short", "test_s", static_cast<int16_t>(70000), 4464, ""), 1);
    EXPECT_EQ(VrLib_UnitTest_CompareInt(ctx, "int", "test_i", 70000, 4464, ""), 0);
    EXPECT_EQ(VrLib_UnitTest_CompareShort(ctx, "short", "test_s", -1, static_cast<int16_t>(65535), ""), 1);
}

TEST_F(EngineTest, HeadersNumberRunsOfOneNameAndShowPositiveNorms)
{
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), nullptr);
    struct Step {
        const char* name;
        int16_t norm;
        const char* header;
    };
    const Step steps[] = {
        {"A", 0, "[TESTPROC_A-test-1]"},        {"A", 2, "[TESTPROC_A-test-2 (Norm=2)]"},
        {"B", -1, "[TESTPROC_B-test-1]"},       {"A", static_cast<int16_t>(65535), "[TESTPROC_A-test-1]"},
        {"A", 4, "[TESTPROC_A-test-2 (Norm=4)]"},
    };
    std::string expected;
    for (const Step& s : steps) {
        VrLib_UnitTest_BeginTest(ctx, s.name, s.norm);
        expected += " \r\n" + std::string(61, '-') + "\r\n" + s.header + "\r\n";
    }
    VrLib_UnitTest_EndLog(ctx, nullptr);
    const std::string log = ReadFile(Log());
    EXPECT_NE(log.find(expected), std::string::npos) << log;
}

TEST_F(EngineTest, FailedCompareWritesTheExpectedValueAndLaterComparesRun)
{
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), nullptr);
    EXPECT_EQ(VrLib_UnitTest_CompareDouble(ctx, "double", "test_a", 1.5, 2.0, 0.001, "u a"), 0);
    EXPECT_EQ(VrLib_UnitTest_CompareInt(ctx, "int", "test_rcode", 3, 3, "u rcode"), 1);
    VrLib_UnitTest_PrintString(ctx, "char", "var_szNaam", "HEA200", "i naam");
    VrLib_UnitTest_EndLog(ctx, nullptr);
    const std::string log = ReadFile(Log());
    char a[200], b[200], c[200];
    std::snprintf(a, sizeof a, "%30s %30s %18s %s\r\n", "double", "test_a", "2.000000",
                  "(result=FAIL, should be=          1.500000)");
    std::snprintf(b, sizeof b, "%30s %30s %18s %s\r\n", "int", "test_rcode", "3", "(result=OK)");
    std::snprintf(c, sizeof c, "%30s %30s %18s %s\r\n", "char", "var_szNaam", "HEA200", "i naam");
    EXPECT_NE(log.find(std::string(a) + b + c), std::string::npos) << log;
}

// The whole page of a small log, byte for byte.
TEST_F(EngineTest, LogPageIsWrittenByteForByte)
{
    int flag = 0;
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), &flag);
    EXPECT_EQ(flag, 1);
    ctx->lib[UTLIB_KPUTL].pair[5].calls++;
    VrLib_UnitTest_BeginTest(ctx, "Polynoom3", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_x", 2.0, "i x");
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareDouble(ctx, "double", "test_rcode", 9.0, 8.0, 0.001, "u");
    VrLib_UnitTest_WriteLine(ctx, "[result]");
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, ok, "");
    VrLib_UnitTest_EndTest(ctx, ok, &ctx->lib[UTLIB_KPUTL].pair[5]);
    VrLib_UnitTest_EndLog(ctx, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(ctx->lib[UTLIB_KPUTL].pair[5].calls, 1);
    EXPECT_EQ(ctx->lib[UTLIB_KPUTL].pair[5].fails, 1);
    EXPECT_EQ(ctx->cumFail, 1);
    EXPECT_EQ(ctx->cumOk, 0);
    const std::string rule(61, '-');
    const std::string want =
        "<html>\r\n<head>\r\n<title>\r\n</title>\r\n</head>\r\n<body>\r\n<pre>\r\n" + rule + "\r\n" +
        "Logfile unit-testing: " + Log() + "\r\n" + rule + "\r\n" +
        " \r\n" + rule + "\r\n[TESTPROC_Polynoom3-test-1]\r\n[input]\r\n" +
        "                        double                          var_x           2.000000 i x\r\n" +
        "[output]\r\n" +
        "                        double                     test_rcode           8.000000 (result=FAIL, should be=          9.000000)\r\n" +
        "[result]\r\n" +
        "                          BOOL                    bTestResult                  0 (result=FAIL, should be=                 1)\r\n" +
        rule + "\r\nSamenvatting van : " + Log() + "\r\n" +
        "     Aantal GOED doorlopen testen:    0\r\n" +
        "     Aantal FOUT doorlopen testen:    1\r\n" +
        "   Totaal aantal doorlopen testen:    1\r\n" + rule + "\r\n" +
        "\r\n****** Conclusie: FOUT ******\r\n</pre>\r\n</body>\r\n</html>\r\n";
    EXPECT_EQ(ReadFile(Log()), want);
}

TEST_F(EngineTest, PassingLogConcludesGoodAndAutomaticModeNamesOnlyTheFile)
{
    KPLIB_SetVexoTestAuto(1);
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), nullptr);
    VrLib_UnitTest_EndTest(ctx, TRUE, nullptr);
    VrLib_UnitTest_EndLog(ctx, nullptr);
    const std::string log = ReadFile(Log());
    EXPECT_NE(log.find("Logfile unit-testing: engine-unittest.log.htm\r\n"), std::string::npos);
    EXPECT_NE(log.find("Samenvatting van : engine-unittest.log.htm\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\nConclusie: GOED \r\n</pre>"), std::string::npos);
    EXPECT_EQ(ctx->cumOk, 1);
    EXPECT_EQ(ctx->cumFail, 0);
}

TEST_F(EngineTest, StringComparesPutTheMachineFoldersBackIntoTheirMacros)
{
    std::string appdata = VR_GetAppDataDir();
    if (appdata.back() != '/') appdata += '/';
    struct Case {
        std::string expected, actual;
        BOOL exact;
        bool equal;
        std::string after;
    };
    const Case cases[] = {
        {"%APPDATA%\\kplmt.xml", appdata + "KPLMT.XML", TRUE, true, "%APPDATA%\\KPLMT.XML"},
        {"abc", "ABC", TRUE, false, "ABC"},
        {"abc", "ABC", FALSE, true, "ABC"},
        {"/data/Proj/a.lmw", "/DATA/proj/A.LMW", TRUE, true, "/DATA/proj/A.LMW"},
        {"%USER%", KPLIB_GetComputerUserName(), TRUE, true, "%USER%"},
        {"%APPDATA%\\x", "/elsewhere/x", TRUE, false, "/elsewhere/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + " vs " + c.actual);
        std::string a = c.actual;
        EXPECT_EQ(VrLib_UnitTest_StrCmp(c.expected, a, c.exact), c.equal ? 1 : 0);
        EXPECT_EQ(a, c.after);
    }
    // The verdict line shows the macro form.
    VrLib_UnitTest_BeginLog(ctx, Log().c_str(), nullptr);
    EXPECT_EQ(VrLib_UnitTest_strcmp(ctx, "%APPDATA%\\a.ini", (appdata + "a.ini").c_str()), 0);
    EXPECT_EQ(VrLib_UnitTest_stricmp(ctx, "abc", "ABC"), 0);
    EXPECT_EQ(VrLib_UnitTest_strcmp(ctx, "abc", "ABC"), -1);
    VrLib_UnitTest_EndLog(ctx, nullptr);
    EXPECT_EQ(ctx->lib[UTLIB_KPIO].pair[0].calls, 3);
    EXPECT_EQ(ctx->lib[UTLIB_KPIO].pair[0].fails, 1);
    const std::string log = ReadFile(Log());
    EXPECT_NE(log.find("%APPDATA%\\a.ini (result=OK)"), std::string::npos) << log;
    EXPECT_NE(log.find("[TESTPROC_VrLib_UnitTest_stricmp-test-1]"), std::string::npos);
}

TEST_F(EngineTest, AnUncreatableLogDropsLinesButKeepsTheCounts)
{
    const std::string blocker = folder + "file";
    std::filesystem::create_directories(folder);
    std::ofstream(blocker) << "x";
    VrLib_UnitTest_BeginLog(ctx, (blocker + "/sub/x.log.htm").c_str(), nullptr);
    EXPECT_EQ(ctx->handle, VR_INVALID_HANDLE);
    VrLib_UnitTest_BeginTest(ctx, "A", 0);
    VrLib_UnitTest_EndTest(ctx, FALSE, nullptr);
    VrLib_UnitTest_EndLog(ctx, nullptr);
    EXPECT_EQ(ctx->cumFail, 1);
    EXPECT_EQ(ctx->handle, 0);
}

TEST_F(EngineTest, LogFileNameJoinsTheFolderAndTheNormNumber)
{
    KPAPP_SetUnitTestDir(folder.c_str());
    char buffer[260];
    VrLib_UnitTest_GetLogFileName("2bet-unittest-%d.log.htm", 2, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folder + "2bet-unittest-2.log.htm");
    VrLib_UnitTest_GetLogFileName("kpio-unittest.log.htm", 0, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folder + "kpio-unittest.log.htm");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    KPAPP_SetUnitTestDir(nullptr);
}

}  // namespace
