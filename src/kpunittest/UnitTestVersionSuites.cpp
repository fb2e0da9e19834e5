// The version-only suites: the compiler answer of the weights and shared-dialogs libraries, and the
// release number and one small check of the steel and concrete user-interface libraries.
#include "UnitTestVersionSuites.h"

#include "KpBetonUi.h"
#include "KpUnitTestNorm.h"
#include "KpUnitTestRunner.h"
#include "LibrarySuites.h"
#include "SteelUiRelease.h"
#include "kpbet_norm.h"
#include "kput_wrappers.h"
#include "own_suites.h"

namespace {
constexpr double kTol = 0.001;

struct LogScope {
    STR_VRLIB_UNITTEST_CONTEXT* ctx;
    int* flag;
    LogScope(STR_VRLIB_UNITTEST_CONTEXT* c, const char* name, int16_t norm, int* flagWord, bool both) : ctx(c), flag(flagWord)
    {
        char path[260];
        VrLib_UnitTest_GetLogFileName(name, norm, path, sizeof path);
        VrLib_UnitTest_BeginLog(ctx, path, flag);
        ctx->logSwitch1 = 1;
        if (both) ctx->logSwitch2 = 1;
    }
    ~LogScope() { VrLib_UnitTest_EndLog(ctx, flag); }
};
}  // namespace

void UnitTest_KPGEW_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    LogScope log(ctx, "kpgew-unittest.log.htm", 0, &flag, true);
    TESTPROC_KPGEW_MSVS_CheckVersie(ctx, 17);
}

void UnitTest_KPHRVDLL_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    LogScope log(ctx, "kphrvdll-unittest.log.htm", 0, &flag, true);
    TESTPROC_KPHRVDLL_MSVS_CheckVersie(ctx, 17);
}

void UnitTest_Steel_UI_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    LogScope log(ctx, "Steel.UI-unittest.log.htm", 0, &flag, false);
    TESTPROC_Rel_Info_Steel_UI(ctx, Rel_Info_Steel_UI(), kTol);
    // Fire-calculation error numbers: 0 (none) and 1003 are no errors.
    const struct {
        int code;
        uint8_t error;
    } cases[] = {{0, 0}, {1003, 0}, {1001, 1}, {1002, 1}, {1004, 1}};
    for (const auto& c : cases) TESTPROC_Brand_IsBrandError(ctx, c.code, c.error);
}

void UnitTest_KPBET_UI_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    // The concrete norm record's self-test flag is the flag word of this log.
    LogScope log(ctx, "2bet_ui-unittest.log.htm", static_cast<int16_t>(KPLIB_GetNormBeton()),
                 KPLIB_GetNormFnPointer(2).isUnitTesting, false);
    TESTPROC_Rel_Info_KPBET_UI(ctx, Rel_Info_KPBET_UI(), kTol);
    // A column head is present only when its height and first dimension are positive and, for a
    // rectangular column (shape 0), its second dimension too.
    const struct {
        int shape;
        double h, d1, d2;
        int present;
    } cases[] = {{0, 0, 0, 0, 0},     {0, 150, 0, 0, 0},   {0, 0, 250, 0, 0},   {0, 150, 250, 0, 0}, {0, 150, 250, 200, 1},
                 {1, 0, 0, 0, 0},     {1, 150, 0, 0, 0},   {1, 0, 250, 0, 0},   {1, 150, 250, 0, 1}, {1, 150, 250, 200, 1}};
    for (const auto& c : cases) TESTPROC_KPBET_UI_Pons_IsKolomKopAanwezig(ctx, c.shape, c.h, c.d1, c.d2, c.present, kTol);
}

int UnitTest_KPGEW_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KPGEW_Suite(ctx);
    return ctx->failCount;
}

int UnitTest_KPHRVDLL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KPHRVDLL_Suite(ctx);
    return ctx->failCount;
}

int UnitTest_Steel_UI_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_Steel_UI_Suite(ctx);
    return VrLib_UnitTest_FailCount(ctx->failCount);
}

int UnitTest_KPBET_UI_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KPBET_UI_Suite(ctx);
    return VrLib_UnitTest_FailCount(ctx->failCount);
}

namespace kpunittest {
void RegisterBuiltinSuites()
{
    RegisterSuite("KPGEW", UnitTest_KPGEW_Main);
    RegisterSuite("KPHRVDLL", UnitTest_KPHRVDLL_Main);
    RegisterSuite("ZEVUZODO", UnitTest_Steel_UI_Main);
    RegisterSuite("KPBET_UI", UnitTest_KPBET_UI_Main);
    RegisterOwnLibrarySuites();
    RegisterLibrarySuites();
}
}  // namespace kpunittest
