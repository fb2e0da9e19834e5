// The runner's entries of the program's own libraries.
#include "KpUnitTestRunner.h"
#include "own_suites.h"

namespace kpunittest {
void BeginSuiteLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* logName, int* flagWord, bool both)
{
    char path[260];
    VrLib_UnitTest_GetLogFileName(logName, 0, path, sizeof path);
    VrLib_UnitTest_BeginLog(ctx, path, flagWord);
    ctx->logSwitch1 = 1;
    if (both) ctx->logSwitch2 = 1;
}

void RegisterOwnLibrarySuites()
{
    RegisterSuite("KPREK", UnitTest_KPREK_Main);
    RegisterSuite("KPZEBLIB", UnitTest_KPZEBLIB_Main);
    RegisterSuite("KDFRM", UnitTest_KDFRM_Main);
    RegisterSuite("KPIO", UnitTest_KPIO_Main);
    RegisterSuite("KPUTL", UnitTest_KPUTL_Main);
    RegisterSuite("VRMFC", UnitTest_VRMFC_Main);
    RegisterSuite("KPLIB", UnitTest_KPLIB_Main);
}
}  // namespace kpunittest
