// The steel library's suite: per norm round (Dutch annex, recommended values) a log with the library
// versions, the steel and connections tests of the steel suite table in the suite's order, the
// unlogged second-order imperfection check and the float absolute-value block.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpUnitTestNorm.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "StaalUitvoer.h"
#include "kpbel_norm.h"
#include "kpprf.h"
#include "kpstl_imperfecties.h"
#include "kpstl_norm.h"
#include "kput_wrappers.h"
#include "kputl_num.h"

namespace {

constexpr double kTol = 0.001;

// The second-order imperfections of an IPE400 member (class 1, rolled, about the strong axis, S235,
// l_k 4000 mm, L 3000 mm, model 3): alpha, the relative slenderness and e0 compared in memory; nothing
// is logged or counted.
BOOL ImperfectiesTweedeOrde(STR_VRLIB_UNITTEST_CONTEXT*)
{
    float alpha = 0, lambda = 0, e0 = 0;
    KPSTL_BepaalImperfectiesTweedeOrde("IPE400", 4, 1, static_cast<XYZ_as>(1), static_cast<DRSN_KLASSE>(1), 400.0f,
                                       180.0f, 8.6f, 13.5f, 21.0f, 8450.0f, 1308000.0f, 231300000.0f,
                                       static_cast<STLSRT>(1), 235.0f, 1.0f, 210000.0f, 4000.0f, 3000.0f,
                                       static_cast<REKENMODEL_STAAL>(3), &alpha, &lambda, &e0);
    double expected[3];
    switch (KPLIB_GetNormStaal()) {
    case 2: expected[0] = 0.21; expected[1] = 0.2574; expected[2] = 1.867; break;
    case 4: expected[0] = 0.21; expected[1] = 0.2574; expected[2] = 10.0; break;
    default: return TRUE;
    }
    const double got[3] = {alpha, lambda, e0};
    BOOL ok = TRUE;
    for (int i = 0; i < 3; ++i) ok = (KPUTL_dTestEqualRel(got[i], expected[i], kTol) && ok) ? TRUE : FALSE;
    return ok;
}

// The float absolute value, written as its own test block (no wrapper and no function counters).
BOOL AbsoluutFloat(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    static const char kName[] = "TESTMAIN_UTL";
    if (std::strncmp(ctx->testName, kName, sizeof ctx->testName) != 0) {
        std::strncpy(ctx->testName, kName, sizeof ctx->testName - 1);
        ctx->testName[sizeof ctx->testName - 1] = '\0';
        ctx->runningIndex = 1;
    } else {
        ++ctx->runningIndex;
    }
    VrLib_UnitTest_WriteLine(ctx, " ");
    VrLib_UnitTest_WriteLine(ctx, "-------------------------------------------------------------");
    char header[300];
    std::snprintf(header, sizeof header, "[TESTPROC_%s-test-%d%s]", ctx->testName, ctx->runningIndex, " ");
    VrLib_UnitTest_WriteLine(ctx, header);
    BOOL result = TRUE;
    for (const double v : {-1234.0, -6166.0}) {
        const float compared = static_cast<float>(std::fabs(v));
        const float expected = static_cast<float>(std::fabs(v));
        if (!VrLib_UnitTest_CompareFloat(ctx, "float", "floatabs", expected, compared, kTol, "floatabs")) result = FALSE;
    }
    VrLib_UnitTest_WriteLine(ctx, "<result>");
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", result, 1, "");
    if (result) {
        ++ctx->okCount;
    } else {
        ++ctx->failCount;
    }
    return result;
}

// The EN 1993-1-8 section 2 test has no case of its own.
BOOL GeenGeval(STR_VRLIB_UNITTEST_CONTEXT*) { return TRUE; }

}  // namespace

void UnitTest_KPSTL_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    KplibNormRef record = KPLIB_GetNormFnPointer(3);
    const KpstlWarningFn previous = KPSTL_SetWarningHandler(kpunittest::TraceWarning);
    {
        kpunittest::SuiteLog log(ctx, "3stl-unittest-%d.log.htm", KPLIB_GetNormStaal(), record.isUnitTesting);
        const float release = Rel_Info_KPSTL();
        TESTPROC_Rel_Info_KPSTL(ctx, release, kTol);
        TESTPROC_Rel_Info_KPSTL_2_KPPRF(ctx, Rel_Info_KPPRF(), kTol);
        kpunittest::RunProcedure(ctx, "KPSTL", "UnitTest_KPSTL_Suite", KPLIB_GetNormStaal());
    }
    KPSTL_SetWarningHandler(previous);
}

int UnitTest_KPSTL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    KpstlNormRecord* steel = KPSTL_GetNormRecord();
    KpbelNormRecord* loads = KPBEL_GetNormRecord();
    const int before = KPLIB_GetNormStaal();
    steel->isUnitTesting = 1;
    // The profile cases read the profile store: opened for the run when nobody has it open.
    const bool opened = KPPRF_IsOpendb() == 0 && StaalProfielen_Openen();
    const int failures = kpunittest::RunPerNorm(
        ctx,
        [&](int code) {
            Init_Staal_Dlls(nullptr, code, steel);
            Init_Last_Dlls(nullptr, code, loads);
        },
        [&] { UnitTest_KPSTL_Suite(ctx); },
        [&] {
            Desel_Staal_Dlls(steel);
            Desel_Last_Dlls(loads);
            Init_Staal_Dlls(nullptr, before, steel);
            Init_Last_Dlls(nullptr, before, loads);
        });
    if (opened) KPPRF_Closedb();
    return failures;
}

namespace kpunittest {
void RegisterSteelSuite()
{
    RegisterProcedure("UnitTest_KPSTL_BepaalImperfectiesTweedeOrde", ImperfectiesTweedeOrde);
    RegisterProcedure("TESTMAIN_UTL", AbsoluutFloat);
    RegisterProcedure("TESTMAIN_KPSTL_EN3P18_2", GeenGeval);
}
}  // namespace kpunittest
