// The bored-pile cases of the concrete suite that have no generated wrapper: whether a pile may stay
// unreinforced, and its minimum reinforcement with or without that choice. Each case writes one block in
// the wrappers' layout under the current concrete norm and counts on the library's slot 0.
#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpbet.h"
#include "kpbet_norm.h"

namespace {

const char* const kKeuze =
    "i   Keuze boorpaal ongewapend toestaan volgens EN 1992-1-1 art. 9.8.5 (4)en EN 1536 art. 7.1.5? JA/NEE";

STR_VRLIB_UNITTEST_COUNTER* Slot0(STR_VRLIB_UNITTEST_CONTEXT* ctx) { return &ctx->lib[UTLIB_KPBET].pair[0]; }

void Begin(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* name)
{
    ++Slot0(ctx)->calls;
    VrLib_UnitTest_BeginTest(ctx, name, static_cast<int16_t>(KPLIB_GetNormBeton()));
    VrLib_UnitTest_WriteLine(ctx, "[input]");
}

BOOL End(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL ok)
{
    kpunittest::WriteVerdict(ctx, ok);
    VrLib_UnitTest_EndTest(ctx, ok, Slot0(ctx));
    return ok;
}

void Diameter(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_Diameter", a.Double("var_Diameter"), "i   Paaldiameter [mm]");
}

void Krachten(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_Nxd", a.Double("var_Nxd"), "i   Aanwezige normaalkracht [N] (druk = neg, trek = pos)");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_Myd", a.Double("var_Myd"), "i   Aanwezig moment [Nmm]");
}

void StaafDiameter(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_StaafDiameter", a.Double("var_StaafDiameter"), "i   Diameter wapeningsstaven [mm]");
}

// The minimum area, bar diameter and number of bars against the case's.
BOOL Minimum(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a, double area, double diameter, int bars)
{
    const double tol = a.Double("tol");
    BOOL ok = VrLib_UnitTest_CompareDouble(ctx, "double", "test_Amin_boorpaal", a.Double("test_Amin_boorpaal"), area, tol,
                                           "u De berekende minimale wapening volgens EN 1992-1-1 art. 9.8.5 (3)[mm2]");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "test_MinWapeningsDiameter", a.Double("test_MinWapeningsDiameter"), diameter,
                                       tol, "u De minimaal toe te passen wapeningsdiameter [mm]");
    ok &= VrLib_UnitTest_CompareEnum(ctx, "int", "test_Amin_aantal", static_cast<int>(a.Int("test_Amin_aantal")), bars,
                                     "u Minimaal aantal toe te passen wapeningsstaven [-]");
    return ok;
}

BOOL IsOngewapendToegestaan(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    Begin(ctx, "KPBET_IsOngewapendToegestaanBijBoorpaal");
    Diameter(ctx, a);
    Krachten(ctx, a);
    double aBen = a.Double("var_A_ben");  // the library gets a pointer to this copy, which is logged
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_A_ben", aBen, "i   A-benodigd op grond van sterkte [mm2]");
    const int keuze = static_cast<int>(a.Int("var_eKeuzeBoorPaalOngewapendToestaan"));
    VrLib_UnitTest_PrintEnum(ctx, "enum NEE_JA", "var_eKeuzeBoorPaalOngewapendToestaan", keuze, kKeuze);
    const int got = KPBET_IsOngewapendToegestaanBijBoorpaal(a.Double("var_Diameter"), a.Double("var_Nxd"), a.Double("var_Myd"), &aBen, keuze);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareEnum(ctx, "enum NEE_JA", "test_rcode", static_cast<int>(a.Int("test_rcode")), got,
                                               "u Test returncode");
    return End(ctx, ok);
}

BOOL MinimaleWapeningOfOngewapend(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    Begin(ctx, "KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend");
    Diameter(ctx, a);
    Krachten(ctx, a);
    StaafDiameter(ctx, a);
    double aBen = a.Double("var_A_ben");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_A_ben", aBen, "i   A-benodigd op grond van sterkte [mm2]");
    const int keuze = static_cast<int>(a.Int("var_eKeuzeBoorPaalOngewapendToestaan"));
    VrLib_UnitTest_PrintEnum(ctx, "enum NEE_JA", "var_eKeuzeBoorPaalOngewapendToestaan", keuze, kKeuze);
    int toepassen = -1, bars = -1;
    double area = -1, diameter = -1;
    KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(a.Double("var_Diameter"), a.Double("var_Nxd"), a.Double("var_Myd"),
                                                     a.Double("var_StaafDiameter"), &aBen, keuze, &toepassen, &area,
                                                     &diameter, &bars);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    BOOL ok = VrLib_UnitTest_CompareEnum(ctx, "enum NEE_JA", "test_eMinWapToepassen", static_cast<int>(a.Int("test_eMinWapToepassen")),
                                         toepassen, "u De berekende minimale wapening moet worden toegepast JA/NEE");
    ok &= Minimum(ctx, a, area, diameter, bars);
    return End(ctx, ok);
}

BOOL MinimaleWapening(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& a)
{
    Begin(ctx, "KPBET_BepaalMinimaleWapeningBoorpaal");
    Diameter(ctx, a);
    StaafDiameter(ctx, a);
    int bars = -1;
    double area = -1, diameter = -1;
    KPBET_BepaalMinimaleWapeningBoorpaal(a.Double("var_Diameter"), a.Double("var_StaafDiameter"), &area, &diameter, &bars);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    return End(ctx, Minimum(ctx, a, area, diameter, bars));
}

}  // namespace

namespace kpunittest {
void RegisterBoredPileCases()
{
    RegisterCaseProcedure("KPBET_IsOngewapendToegestaanBijBoorpaal", IsOngewapendToegestaan);
    RegisterCaseProcedure("KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend", MinimaleWapeningOfOngewapend);
    RegisterCaseProcedure("KPBET_BepaalMinimaleWapeningBoorpaal", MinimaleWapening);
}
}  // namespace kpunittest
