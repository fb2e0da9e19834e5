// The concrete library's suite: per norm round (Dutch annex, recommended values) a log with the
// library version and the concrete tests of the concrete suite table in the suite's order.
#include "KpUnitTestNorm.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpbet_norm.h"
#include "kput_wrappers.h"

void UnitTest_KPBET_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    KplibNormRef record = KPLIB_GetNormFnPointer(2);
    const KpbetWarningFn previous = KPBET_SetWarningHandler(kpunittest::TraceWarning);
    {
        kpunittest::SuiteLog log(ctx, "2bet-unittest-%d.log.htm", KPLIB_GetNormBeton(), record.isUnitTesting);
        const float release = Rel_Info_KPBET();
        TESTPROC_Rel_Info_KPBET(ctx, release, 0.001);
        kpunittest::RunProcedure(ctx, "KPBET", "UnitTest_KPBET_Suite", KPLIB_GetNormBeton());
    }
    KPBET_SetWarningHandler(previous);
}

int UnitTest_KPBET_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    KpbetNormRecord* record = KPBET_GetNormRecord();
    const int before = KPLIB_GetNormBeton();
    record->isUnitTesting = 1;
    return kpunittest::RunPerNorm(
        ctx, [&](int code) { Init_Beton_Dlls(nullptr, code, record); }, [&] { UnitTest_KPBET_Suite(ctx); },
        [&] {
            Desel_Beton_Dlls(record);
            Init_Beton_Dlls(nullptr, before, record);
        });
}
