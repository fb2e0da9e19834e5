// The loads library's suite: one log per norm round (Dutch annex, recommended values), the general
// tests and those of EN 1990 and EN 1991 from the loads suite table.
#include "KpUnitTestNorm.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpbel_norm.h"
#include "kput_wrappers.h"

namespace {

constexpr double kTol = 0.001;

BOOL Algemeen(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    // The release number passes whenever two calls agree: the log shows the library's version.
    const float release = Rel_Info_KPBEL();
    BOOL ok = TESTPROC_Rel_Info_KPBEL(ctx, release, kTol) ? TRUE : FALSE;
    ok = kpunittest::RunProcedure(ctx, "KPBEL", "UnitTest_KPBEL_Algemeen", KPLIB_GetNormLast()) && ok;
    return ok;
}

}  // namespace

void UnitTest_KPBEL_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    KplibNormRef record = KPLIB_GetNormFnPointer(1);
    const KpbelWarningFn previous = KPBEL_SetWarningHandler(kpunittest::TraceWarning);
    {
        kpunittest::SuiteLog log(ctx, "1bel-unittest-%d.log.htm", KPLIB_GetNormLast(), record.isUnitTesting);
        kpunittest::RunProcedure(ctx, "KPBEL", "UnitTest_KPBEL_Suite", KPLIB_GetNormLast());
    }
    KPBEL_SetWarningHandler(previous);
}

int UnitTest_KPBEL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    KpbelNormRecord* record = KPBEL_GetNormRecord();
    const int before = KPLIB_GetNormLast();
    record->isUnitTesting = 1;
    return kpunittest::RunPerNorm(
        ctx, [&](int code) { Init_Last_Dlls(nullptr, code, record); }, [&] { UnitTest_KPBEL_Suite(ctx); },
        [&] {
            Desel_Last_Dlls(record);
            Init_Last_Dlls(nullptr, before, record);
        });
}

namespace kpunittest {
void RegisterLoadsSuite()
{
    RegisterProcedure("UnitTest_KPBEL_Algemeen", Algemeen);
}
}  // namespace kpunittest
