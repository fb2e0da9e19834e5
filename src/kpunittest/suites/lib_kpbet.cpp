// The concrete library's suite: per norm round (Dutch annex, recommended values) a log with the
// library version and the concrete tests of the concrete suite table in the suite's order.
#include "KpUnitTestCall.h"
#include "KpUnitTestNorm.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpbet_materialen.h"
#include "kpbet_norm.h"
#include "kput_wrappers.h"

namespace {

// The concrete norm written into the record for a run of cases; the saved code goes back whatever the
// cases gave.
class NormWritten {
public:
    NormWritten() : record_(KPBET_GetNormRecord()), saved_(KPLIB_GetNormBeton()) {}
    ~NormWritten() { record_->norm = static_cast<int16_t>(saved_); }
    void Set(int code) { record_->norm = static_cast<int16_t>(code); }
    NormWritten(const NormWritten&) = delete;
    NormWritten& operator=(const NormWritten&) = delete;

private:
    KpbetNormRecord* record_;
    int saved_;
};

// The cases of a procedure under the codes 2, 3 and 4 in turn, the code written into the record.
BOOL UnderEachCode(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* procedure)
{
    NormWritten norm;
    BOOL ok = TRUE;
    for (int code = 2; code <= 4; ++code) {
        norm.Set(code);
        ok = kpunittest::RunProcedure(ctx, "KPBET", procedure, code) && ok;
    }
    return ok;
}
BOOL Betonkwaliteit(STR_VRLIB_UNITTEST_CONTEXT* ctx) { return UnderEachCode(ctx, "TESTMAIN_KPBET_Betonkwaliteit"); }
BOOL Betonstaal(STR_VRLIB_UNITTEST_CONTEXT* ctx) { return UnderEachCode(ctx, "TESTMAIN_KPBET_Betonstaal"); }

// The bar area through a block of its own: logged and compared, neither counted nor ended.
BOOL StaafOppervlak(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    VrLib_UnitTest_BeginTest(ctx, "KPBET_Bepaal_Staaf_Oppervlak", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_diam", a.Double("var_diam"), "i     diameter staaf");
    VrLib_UnitTest_PrintEnum(ctx, "enum type_wapeningstaven", "var_type", static_cast<int>(a.Int("var_type")), "i     type staaf");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_opp", a.Double("var_opp"),
                               "i     default oppervlakte staaf (0.0 indien oppervlakte berekend moet worden)");
    const double area = KPBET_Bepaal_Staaf_Oppervlak(a.Double("var_diam"), static_cast<int>(a.Int("var_type")),
                                                     static_cast<int>(a.Int("var_int")), a.Double("var_opp"));
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareDouble(ctx, "double", "test_rcode", a.Double("test_rcode"), area, a.Double("tol"),
                                                 "u Test returncode");
    kpunittest::WriteVerdict(ctx, ok);
    return ok;
}

// The user-defined steel number: the nine standard grades (0 to 8) are not the user's, number 9 is. The
// library's wrapper compares nothing (it passes whatever the answer), so each number is logged and judged here,
// on the wrapper's counter pair.
BOOL EigenBetonStaal(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    if (KPLIB_GetNormBeton() == 1) return TRUE;
    const kpunittest::GeneratedWrapper* w = kpunittest::FindWrapper("KPBET_IsEigenBetonStaal");
    STR_VRLIB_UNITTEST_COUNTER geen{};
    STR_VRLIB_UNITTEST_COUNTER* pair = w != nullptr ? &ctx->lib[w->lib].pair[w->slot] : &geen;
    BOOL ok = TRUE;
    for (int n = 0; n <= 9; ++n) {
        ++pair->calls;
        VrLib_UnitTest_BeginTest(ctx, "KPBET_IsEigenBetonStaal", static_cast<int16_t>(KPLIB_GetNormBeton()));
        VrLib_UnitTest_WriteLine(ctx, "[input]");
        VrLib_UnitTest_PrintInt(ctx, "int", "var_betonstaalnummer", n, "");
        const int eigen = KPBET_IsEigenBetonStaal(n) ? 1 : 0;
        VrLib_UnitTest_WriteLine(ctx, "[output]");
        const BOOL goed = VrLib_UnitTest_CompareBool(ctx, "BOOL", "rcode", n == 9 ? 1 : 0, eigen, "u Test returncode");
        kpunittest::WriteVerdict(ctx, goed);
        VrLib_UnitTest_EndTest(ctx, goed, pair);
        if (!goed) ok = FALSE;
    }
    return ok;
}

}  // namespace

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

namespace kpunittest {
void RegisterConcreteSuite()
{
    RegisterProcedure("TESTMAIN_KPBET_NormLus1", NoCase);  // the two norm loops run no case
    RegisterProcedure("TESTMAIN_KPBET_NormLus2", NoCase);
    RegisterProcedure("TESTMAIN_KPBET_Betonkwaliteit", Betonkwaliteit);
    RegisterProcedure("TESTMAIN_KPBET_Betonstaal", Betonstaal);
    RegisterProcedure("TESTMAIN_KPBET_EigenBetonStaal", EigenBetonStaal);
    RegisterCaseProcedure("KPBET_Bepaal_Staaf_Oppervlak", StaafOppervlak);
}
}  // namespace kpunittest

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
