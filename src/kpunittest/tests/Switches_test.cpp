// The self-test switches of the command line and the folders they give.
#include <gtest/gtest.h>

#include <string>

#include "VrAppFiles.h"
#include "VrTestSwitches.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

struct SwitchCase {
    const char* line;
    int level;
    bool on, reinit, batch, listOnly;
    int overwrite;
    const char* testPath;
    bool result;
};

TEST(Switches, CommandLineTable)
{
    const std::string tree = "/data/vr-lmt/Tests/";
    const std::string longArg = "/testpath=" + tree + std::string(3900, 'a');
    const SwitchCase cases[] = {
        {"kplmt /VRTESTREINIT /VRTEST", 4, true, false, false, false, -1, "", true},
        {"kplmt /VRTEST /VRTESTREINIT", 4, true, true, false, false, -1, "", true},
        {"kplmt /VRTESTX", 4, false, false, false, false, -1, "", true},
        {"kplmt /vrtest /testpath=/data/vr-lmt/Tests", 4, true, false, false, false, -1, "/data/vr-lmt/Tests/", true},
        {"kplmt /testpath=/data/vr-lmt/Tests /VRTEST", 4, true, false, false, false, -1, "", true},
        {"kplmt /VRTEST /VRTESTLISTONLY /OVERWRITE=YES", 4, true, false, false, true, 1, "", true},
        {"kplmt /VRTEST /OVERWRITE=YES /VRTESTLISTONLY", 4, true, false, false, true, 2, "", true},
        {"kplmt /BATCH", 4, false, false, false, false, -1, "", true},
        {"kplmt /VRTEST /BATCH /testpath=/data/vr-lmt/T", 3, false, false, false, false, -1, "/data/vr-lmt/T/", true},
        {"kplmt /VRTEST /testpath", 4, true, false, false, false, -1, "", true},
        {"kplmt /VRTEST \"/testpath=/data/vr-lmt/My Tests\"", 4, true, false, false, false, -1, "/data/vr-lmt/My Tests/", true},
        {"kplmt /VRTEST /testpath=/data/other/Tests", 4, false, false, false, false, -1, "/data/other/Tests/", false},
    };
    // Without a test path the stored tests folder is checked against the package.
    VR_SettingSetString("KPLMT", "Tests", "/data/vr-lmt/Stored", VR_GetVexoTestIniFile());
    VRTEST_PARAMETERS pars;
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.line);
        pars = VRTEST_PARAMETERS{};
        KPLIB_SetVRUserLevel(c.level);
        EXPECT_EQ(VRTEST_DetectVexoTestRun(c.line, "KPLMT.EXE", 4, "", &pars), c.result);
        EXPECT_EQ(pars.on, c.on);
        EXPECT_EQ(pars.reinit, c.reinit);
        EXPECT_EQ(pars.batch, c.batch);
        EXPECT_EQ(pars.listOnly, c.listOnly);
        EXPECT_EQ(pars.overwrite, c.overwrite);
        EXPECT_EQ(pars.testPath, c.testPath);
        EXPECT_EQ(KPLIB_GetVexoTestAuto(), c.on ? 1 : 0);
    }
    // A command line of 4000 characters is kept to its first 1999.
    const char* argv[] = {"kplmt", "/VRTEST", longArg.c_str()};
    pars = VRTEST_PARAMETERS{};
    KPLIB_SetVRUserLevel(4);
    VRTEST_ParseCommandLine(3, argv, "KPLMT.EXE", 4, "", &pars);
    EXPECT_EQ(std::string(KPLIB_GetCommandLineAsText()).size(), 1999u);
    EXPECT_TRUE(pars.on);
    KPLIB_SetVRUserLevel(1);
    VRTEST_ResetSwitches(&pars);
    VR_SettingDeleteKey("KPLMT", "Tests", VR_GetVexoTestIniFile());
}

TEST(Switches, FoldersKeepTheirCaseAndGetASeparator)
{
    VRTEST_PARAMETERS pars;
    VR_SettingSetString("KPLMT", "Tests", "/Data/VR-LMT/Tests", VR_GetVexoTestIniFile());
    VR_SettingSetString("KPLMT", "Results", "/Data/Results", VR_GetVexoTestIniFile());
    EXPECT_EQ(VRTEST_GetTestsDir(&pars, 4), "/Data/VR-LMT/Tests/");
    std::string t, r;
    VRTEST_GetTestAndResultDirs(&pars, t, r);
    EXPECT_EQ(t, "/Data/VR-LMT/Tests/");
    EXPECT_EQ(r, "/Data/Results/");
    pars.testPath = "/X/";
    VRTEST_GetTestAndResultDirs(&pars, t, r);
    EXPECT_EQ(t, "");
    EXPECT_EQ(r, "");
    EXPECT_TRUE(VRTEST_CheckCorrecteDirectoryBijPakket("C:\\Src\\VR-LMT\\Tests\\", "kplmt"));
    EXPECT_FALSE(VRTEST_CheckCorrecteDirectoryBijPakket("/src/vr-geo/tests/", "kplmt"));
    // A project under "hrw_files" gets "<title>_lmw.ref".
    EXPECT_EQ(VRTEST_GetRefFileName("/t/hrw_files/a.hrw", "", ""), "/t/hrw_files/a_lmw.ref");
    EXPECT_EQ(VRTEST_GetRefFileName("/t/proj/a.lmw", "", ""), "/t/proj/a.ref");
    VR_SettingDeleteKey("KPLMT", "Tests", VR_GetVexoTestIniFile());
    VR_SettingDeleteKey("KPLMT", "Results", VR_GetVexoTestIniFile());
}

}  // namespace
