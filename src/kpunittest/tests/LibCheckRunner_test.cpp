// The version check against the check file, the sign-on order, the run schedule, the count texts,
// the result pages and the exit code of the headless command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpLibCheck.h"
#include "KpUnitTestFolders.h"
#include "KpUnitTestRunner.h"
#include "KpUnitTestSelfTestRun.h"
#include "VrAppFiles.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kput_outside.h"

#include "SuiteTestBestanden.h"

namespace {

std::string TestFolder()
{
    const std::string f = (std::filesystem::temp_directory_path() /
                           ("kput-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                              .string() + "/";
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f);
    return f;
}

// A message-box interface that fails the test on any box.
struct NoBoxUi final : kplib::MessageBoxUi {
    int Show(const kplib::MessageBoxRequest& r) override
    {
        ADD_FAILURE() << "message box: " << r.caption << ": " << r.text;
        return IDOK;
    }
};

struct CheckCase {
    const char* recorded;  // text in the check file, or null for a missing key
    float release;
    int result;
    const char* line;
    const char* after;     // what the file holds afterwards (null: unchanged)
};

TEST(LibCheck, CheckVersieComparesWithTheRecordedReleaseAndRecordsNewerOnes)
{
    const std::string ini = TestFolder() + "check.ini";
    KPAPP_SetCheckFile(ini.c_str());
    const CheckCase cases[] = {
        {"5.920000", 5.9205f, 0, "KEY (v5.92). Up-to-date.\n", nullptr},
        {"5.930000", 5.92f, 2, "Error  : KEY (v5.92). Niet de NIEUWSTE versie 5.93.\n", "5.930000"},
        {"5.910000", 5.92f, 0, "KEY (v5.92). NIEUWER. Wordt nu toegevoegd.\n", "5.920000"},
        {"5,910000", 5.92f, 0, "KEY (v5.92). NIEUWER. Wordt nu toegevoegd.\n", "5.920000"},
        {nullptr, 5.92f, 1, "Warning: KEY (v5.92). NIEUW. Wordt nu toegevoegd.\n", "5.920000"},
        {"abc", 5.92f, 1, "Warning: KEY (v5.92). NIEUW. Wordt nu toegevoegd.\n", "5.920000"},
        {"nan", 5.92f, 1, "Warning: KEY (v5.92). NIEUW. Wordt nu toegevoegd.\n", "5.920000"},
        {"1e300", 5.92f, 1, "Warning: KEY (v5.92). NIEUW. Wordt nu toegevoegd.\n", "5.920000"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.recorded != nullptr ? c.recorded : "(missing)");
        VR_SettingDeleteKey("STAAL", "KEY", ini.c_str());
        if (c.recorded != nullptr) VR_SettingSetString("STAAL", "KEY", c.recorded, ini.c_str());
        VR_SettingFlushIniOrXmlFile(ini.c_str());
        char msg[600] = "";
        EXPECT_EQ(LibCheck_CheckVersie(nullptr, msg, sizeof msg, 1, "STAAL", "KEY", c.release), c.result);
        const std::string text = msg;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        const std::string stored = VR_SettingGetString("STAAL", "KEY", "", ini.c_str());
        EXPECT_EQ(stored, c.after != nullptr ? c.after : c.recorded);
        // A newly recorded release is up to date in the next run.
        if (c.result == 1) {
            char again[600] = "";
            EXPECT_EQ(LibCheck_CheckVersie(nullptr, again, sizeof again, 1, "STAAL", "KEY", c.release), 0);
            EXPECT_NE(std::string(again).find("Up-to-date"), std::string::npos);
        }
    }
    KPAPP_SetCheckFile(nullptr);
}

TEST(LibCheck, CheckRunNeedsLevelFourAndACheckFileAndPrintsTheLetter)
{
    const std::string dir = TestFolder();
    KPAPP_SetCheckFile((dir + "check.ini").c_str());
    structVrCheckDllEnLib holder{};
    NoBoxUi noBox;
    kplib::MessageBoxUi* prev = kplib::SetMessageBoxUi(&noBox);
    KPLIB_SetVRUserLevel(3);
    EXPECT_EQ(KPAPP_Check_DLL_en_LIB(nullptr, "T", 6, 80, 2, 1, &holder), -1);
    KPLIB_SetVRUserLevel(4);
    EXPECT_EQ(KPAPP_Check_DLL_en_LIB(nullptr, "T", 6, 80, 2, 1, &holder), -1);  // no check file
    EXPECT_EQ(holder.entries, nullptr);
    ASSERT_TRUE(KPAPP_EnsureCheckFile());
    EXPECT_EQ(KPAPP_Check_DLL_en_LIB(nullptr, "Korvane Vededode", 6, 80, 2, 1, &holder), 0);
    EXPECT_NE(std::string(KPAPP_CheckMessage()).find("van programma Korvane Vededode (v6.80b)\n"), std::string::npos);
    EXPECT_NE(std::string(KPAPP_CheckMessage()).find("\nGroep STAAL \nZEBSTLvx (v5.91). Up-to-date.\n"), std::string::npos)
        << KPAPP_CheckMessage();
    ASSERT_NE(holder.entries, nullptr);
    EXPECT_STREQ(holder.entries[21].name, "KPSTL    ");
    EXPECT_EQ(holder.entries[21].withWrapper, 526);
    EXPECT_EQ(holder.entries[25].calls, nullptr);
    EXPECT_EQ(KPAPP_Check_DLL_en_LIB(nullptr, "T", 6, 80, 0, 1, &holder), 0);
    EXPECT_NE(std::string(KPAPP_CheckMessage()).find("van programma T (v6.80)\n"), std::string::npos);
    LibCheck_FreeRegistry(&holder);
    EXPECT_EQ(holder.entries, nullptr);
    KPLIB_SetVRUserLevel(1);
    kplib::SetMessageBoxUi(prev);
    KPAPP_SetCheckFile(nullptr);
}

TEST(LibCheck, SignOffOnAnEmptyHolderSignsEveryLibraryOffInTheFixedOrder)
{
    kpunittest::ClearSignOnLog();
    structVrCheckDllEnLib holder{};
    EXPECT_EQ(KPAPP_Init_of_Exit("KPLMT", 0, &holder), 1);
    int n = 0;
    const char* const* log = kpunittest::SignOnLog(&n);
    const char* want[] = {"KPREK", "KPINV", "KPZEBLIB", "KPLIB", "KPIO", "KPPRF", "DAZAR", "KPUTL", "VRMFC", "KDFRM",
                          "KPIO", "KPGEW", "KPBEL", "KPBET", "KPBET_UI", "KPKPV", "KPHRVDLL", "ZEVUZODO", "KPSTL"};
    ASSERT_EQ(n, 19);
    for (int i = 0; i < n; ++i) EXPECT_EQ(std::string(log[i]), std::string(want[i]) + " 0");
    EXPECT_EQ(holder.entries, nullptr);
}

TEST(LibCheck, DecimalSeparatorSwap)
{
    char a[] = "5,92,1";
    LibCheck_SwapDecimalSeparator(a, 2);
    EXPECT_STREQ(a, "5.92.1");
    LibCheck_SwapDecimalSeparator(a, 1);
    EXPECT_STREQ(a, "5,92,1");
}

TEST(Runner, ScheduleCountsMonthsAs744HoursAndTheLastErrorsMakeARunDue)
{
    struct Case {
        const char* stored;
        int year, month, day, hour;  // now, month 0-based
        int hours;
    } cases[] = {
        {"2026-12-15/10:00.00", 2026, 11, 16, 9, 23},
        {"2026-12-15/10:59.59", 2026, 11, 16, 10, 24},
        {"2026-02-28/10:00.00", 2026, 2, 1, 10, 744 - 27 * 24},
        {"", 2026, 0, 0, 0, 8760},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KPAPP_Unit_Test_HoursSince(c.stored, c.year, c.month, c.day, c.hour), c.hours) << c.stored;
    }
    const char* ini = VR_GetVexoTestIniFile();
    VR_SettingSetInt("UnitTesting_DUE", "LastRunErrorCount", 0, ini);
    VR_SettingSetString("UnitTesting_DUE", "LastRunTime", "2999-01-01/00:00.00", ini);
    EXPECT_EQ(KPAPP_IsUnitTestDue("DUE"), 0);
    VR_SettingSetInt("UnitTesting_DUE", "LastRunErrorCount", 1, ini);
    EXPECT_EQ(KPAPP_IsUnitTestDue("DUE"), 1);
    KPAPP_SetUnitTestLastRun("DUE", 0);
    EXPECT_EQ(KPAPP_IsUnitTestDue("DUE"), 0);
    EXPECT_EQ(VR_SettingGetString("UnitTesting_DUE", "LastRunTime", "", ini).size(), 19u);
}

TEST(Runner, CountTextsAndExitCodes)
{
    EXPECT_STREQ(KPAPP_Unit_Test_FormatCounts(1, 4, 1, 10), "           15         1        10       6.7%");
    EXPECT_STREQ(KPAPP_Unit_Test_FormatCounts(0, 4, 1, 10), "  9.1%");
    EXPECT_STREQ(KPAPP_Unit_Test_FormatCounts(1, 0, 0, 0), "            0         0         0       0.0%");
    const int codes[][2] = {{0, 0}, {1, 1}, {125, 125}, {256, 125}, {300, 125}};
    for (const auto& c : codes) EXPECT_EQ(kpunittest::SelfTestExitCode(c[0]), c[1]) << c[0];
}

TEST(Runner, AutomaticRunNeedsAUnitTestFolder)
{
    KPLIB_SetVRUserLevel(4);
    VRTEST_PARAMETERS* pars = KPLIB_GetVexoTestPars();
    const std::string saved = pars->testPath;
    pars->testPath = "/tmp/tests/";
    EXPECT_EQ(KPAPP_Unit_Test_Main("KPLMT", nullptr, 1, nullptr, KPAPP_GetRegistry()), -1);
    KPLIB_SetVRUserLevel(3);
    pars->testPath = "/tmp/unit_testing/";
    EXPECT_EQ(KPAPP_Unit_Test_Main("KPLMT", nullptr, 1, nullptr, KPAPP_GetRegistry()), -1);
    pars->testPath = saved;
    KPLIB_SetVRUserLevel(1);
}

// The whole run under a message-box interface that fails on any box: pages without failures.
TEST(Runner, RunWithoutFailuresWritesGoodPagesAndNoBox)
{
    const std::string dir = TestFolder();
    KPAPP_SetCheckFile((dir + "check.ini").c_str());
    NoBoxUi noBox;
    kpunittest::SelfTestResult r;
    {
        kpunittest::SelfTestRun run(dir);
        kplib::MessageBoxUi* prev = kplib::SetMessageBoxUi(&noBox);
        r = run.RunAll();
        kplib::SetMessageBoxUi(prev);
    }
    EXPECT_EQ(r.failed, 0);
    EXPECT_GT(r.passed, 0);
    const std::string log = ReadFile(dir + "unittest_KPLMT.log.htm");
    EXPECT_NE(log.find("UNIT TESTING pakket KPLMT - bibliotheken\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\nConclusie: GOED \r\n"), std::string::npos);
    const std::string res = ReadFile(dir + "unittest_KPLMT.res.htm");
    EXPECT_EQ(res.find("FAIL"), std::string::npos);
    EXPECT_EQ(res.find("LET OP"), std::string::npos);
    // KPGEW ran; so did KPPRF, whose hand-written checks count in slot 0 (no name) and whose functions
    // without a test are in its ZONDER list.
    EXPECT_NE(res.find(" 1  KPGEW                15         1        10       6.7%    9.1%\r\n"), std::string::npos) << res;
    EXPECT_NE(res.find(" 0  KPPRF "), std::string::npos);
    const std::string det = ReadFile(dir + "unittest_KPLMT_details.res.htm");
    const std::size_t met = det.find("Overzicht KPPRF-functies MET UNIT-tests\r\n" + std::string(59, '-') + "\r\n   1 -    0 ");
    EXPECT_NE(met, std::string::npos) << det;
    EXPECT_NE(det.find("    1 Rel_Info_KPPRF\r\n", met), std::string::npos);
    const std::size_t zonder = det.find("Overzicht KPPRF-functies ZONDER UNIT-tests\r\n");
    EXPECT_NE(zonder, std::string::npos);
    EXPECT_NE(det.find("    0 KPPRF_THQ_It\r\n", zonder), std::string::npos);  // not built: never called
    EXPECT_NE(det.find("Overzicht KPGEW-functies MET UNIT-tests\r\n" + std::string(59, '-') +
                       "\r\n   1 -    1    1 KPGEW_MSVS_CheckVersie\r\n"),
              std::string::npos)
        << det;
    // Every function that is not built is named with its library and the reason it is not built.
    const std::string nietGebouwd = ReadFile(dir + "unittest_niet_gebouwd.txt");
    // (" *" after the status when a suite called it in this process)
    const std::size_t thq = nietGebouwd.find("KPPRF KPPRF_THQ_It (not declared)");
    ASSERT_NE(thq, std::string::npos) << nietGebouwd;
    const std::size_t regelEinde = nietGebouwd.find('\n', thq);
    EXPECT_NE(nietGebouwd.substr(thq, regelEinde - thq).find(": the torsion constant of the welded box"), std::string::npos)
        << nietGebouwd;
    EXPECT_EQ(nietGebouwd.find("no reason given"), std::string::npos) << nietGebouwd;
    KPAPP_SetUnitTestDir(nullptr);
    KPAPP_SetCheckFile(nullptr);
}

}  // namespace
