// The common library's suite: release number, the settings store on "UnitTest.ini" and "UnitTest.xml"
// in the unit-test folder, the operating-system answers, the user level and the optimisation flag;
// after the log, one trace line per screen.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "KpUnitTestFolders.h"
#include "KpUnitTestRunner.h"
#include "VrTrace.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kput_outside.h"
#include "kput_wrappers.h"
#include "kputl_num.h"
#include "own_suites.h"

namespace {
constexpr const char* kDefaultText = "c:\\test dir met komma, test\\test filename met komma, test.txt";

kpunittest::ScreenListFn& ScreenList()
{
    static kpunittest::ScreenListFn fn = nullptr;
    return fn;
}
}  // namespace

namespace kpunittest {
void SetScreenListProvider(ScreenListFn fn) { ScreenList() = fn; }
}  // namespace kpunittest

BOOL KPLIB_UnitTest_Settings(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    BOOL ok = TRUE;
    for (int type : {1, 3}) {
        char folder[260];
        KPAPP_GetUnitTestDir(folder, sizeof folder);
        const std::string path = std::string(folder) + (type == 1 ? "UnitTest.ini" : "UnitTest.xml");
        std::error_code ec;
        // the store forgets what it held of an earlier pass before the file goes
        VR_SettingEndXML(path.c_str(), 0);
        std::filesystem::remove(path, ec);
        VR_SettingStartXML(VR_GetPakketDir(VR_SettingGetCurrentPakketSubDir()), path.c_str());
        ok &= VR_SettingGetFileType(path.c_str()) == type ? TRUE : FALSE;

        // The default of a missing key, commas included: counted, no line.
        char buffer[100];
        VR_SettingPrivStr(0, "UnitTesten", "TestTekst", kDefaultText, buffer, sizeof buffer, path.c_str());
        const BOOL same = std::strcmp(buffer, kDefaultText) == 0 ? TRUE : FALSE;
        VrLib_UnitTest_EndTest(ctx, same, &ctx->lib[UTLIB_KPLIB].pair[0]);
        ok &= same;

        VR_SettingSetString("Test_VR_Setting", "String", "Test1", path.c_str());
        VR_SettingSetInt("Test_VR_Setting", "Int", 55, path.c_str());
        VR_SettingSetDouble("Test_VR_Setting", "Double", 5.5, path.c_str());
        if (type == 3) VR_SettingSetRect("Test_VR_Setting", "Rect", VrRect{5, 6, 7, 8}, path.c_str());

        VR_SettingGetString("Test_VR_Setting", "String", "", buffer, sizeof buffer, path.c_str());
        ok &= std::strcmp(buffer, "Test1") == 0 ? TRUE : FALSE;
        ok &= VR_SettingGetInt("Test_VR_Setting", "Int", 0, path.c_str()) == 55 ? TRUE : FALSE;
        ok &= KPUTL_dTestEqualRel(VR_SettingGetDouble("Test_VR_Setting", "Double", 0.0, path.c_str()), 5.5, 0.001) ? TRUE : FALSE;
        if (type == 3) ok &= VR_SettingGetRect("Test_VR_Setting", "Rect", VrRect{}, path.c_str()) == (VrRect{5, 6, 7, 8}) ? TRUE : FALSE;
        VR_SettingEndXML(path.c_str(), 1);
    }
    return ok;
}

// The program runs on no version of that operating system: the version questions answer no.
BOOL KPLIB_UnitTest_WindowsVersie(STR_VRLIB_UNITTEST_CONTEXT*) { return FALSE; }

// One trace line per screen the toolkit knows, or one line saying that there is no display.
void KPLIB_UnitTest_SchermInfo()
{
    const std::vector<std::string> screens = ScreenList() != nullptr ? ScreenList()() : std::vector<std::string>{};
    if (screens.empty()) {
        VrTrace("No display: no screen information\n");
        return;
    }
    for (std::size_t i = 0; i < screens.size(); ++i) VrTrace("Screen %d %s\n", static_cast<int>(i), screens[i].c_str());
}

void UnitTest_KPLIB_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    kpunittest::BeginSuiteLog(ctx, "kplib-unittest.log.htm", &flag, true);
    TESTPROC_Rel_Info_KPLIB(ctx, Rel_Info_KPLIB(), 0.001);
    KPLIB_UnitTest_Settings(ctx);
    KPLIB_UnitTest_WindowsVersie(ctx);
    TESTPROC_KPLIB_GetVRUserLevel(ctx, 4);
    TESTPROC_KPLIB_GetOptimalisatieBezig(ctx, 0);
    TESTPROC_bIsWindows8(ctx, 1);
    TESTPROC_bIsWindows7(ctx, 1);
    TESTPROC_bIsVista(ctx, 1);
    VrLib_UnitTest_EndLog(ctx, &flag);
}

int UnitTest_KPLIB_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KPLIB_Suite(ctx);
    KPLIB_UnitTest_SchermInfo();
    return ctx->failCount;
}
