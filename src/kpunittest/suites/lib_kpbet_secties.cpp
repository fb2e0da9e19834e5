// The concrete suite's own checks of four functions that need more than a generated wrapper: the Dutch
// table NB1 (5.8.5) and the stresses at transfer (5.10.2.2) on a real section, the minimum reinforcement of a
// bored pile (9.8.5(3)) and the Dutch largest column reinforcement (9.5.2). Each takes its row of the suite
// table as it stands ("var_in" the inputs, "test_out" the expected values, ';' between them).
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "kpbet.h"
#include "KpUnitTestNorm.h"
#include "kpbet_norm.h"
#include "kputl_contour.h"

namespace {

constexpr int kBetonBibliotheek = 16;  // the concrete library's block of the unit-test context

std::vector<double> Getallen(const char* text)
{
    std::vector<double> out;
    std::string cur;
    for (const char* p = text;; ++p) {
        if (*p == ';' || *p == '\0') {
            out.push_back(std::strtod(cur.c_str(), nullptr));
            cur.clear();
            if (*p == '\0') break;
            continue;
        }
        if (*p != '#') cur += *p;
    }
    return out;
}
double At(const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; }
int16_t Norm() { return static_cast<int16_t>(KPLIB_GetNormBeton()); }

// The counting of a check that touches no counter pair: the open log's OK or FAIL count.
void TelZonderPaar(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL ok)
{
    STR_VRLIB_UNITTEST_COUNTER geen{};
    VrLib_UnitTest_EndTest(ctx, ok, &geen);
}

// A rectangular section h x b of concrete fck with a top and a bottom layer of n bars of diameter d (cover 30,
// stirrup 6, bars from x = -30 to -(b - 30)), every bar carrying value v, as the section-5 suite builds it.
struct TestDoorsnede {
    KpbetDoorsnede drsn;
    KpbetBeton* beton = nullptr;
    KpbetBetonStaal* staal = nullptr;

    TestDoorsnede(double h, double b, double fck, double d, int n, double v)
    {
        constexpr double c = 30.0, s = 6.0;
        KPBET_Init_Drsn(&drsn, 0, 28);
        ContourPunt* contour = nullptr;
        int32_t aantal = 0;
        if (CreateContour(0, h, b, 0, 0, 0, 0, 0, 0, 0, 0, &contour, &aantal) != 1) return;
        const bool ok = KPBET_Create_Beton(fck, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, h, 2, &beton) != 0 &&
                        KPBET_Create_BetonStaal(4, 500.0, 0.025, 1, 0, 0, &staal, 0) != 0;
        if (ok) {
            KpbetOppervlak opp;
            opp.beton = beton;
            opp.aantal = aantal;
            opp.contour = contour;
            KPBET_Set_Drsn_Oppervlak(&drsn, 0, 1, &opp);
            KPBET_Set_MateriaalDwarskrachtBeton(&drsn, beton);
        }
        FreeContour(contour);
        // (the result of a step is not checked: the vector's comparisons show a section that could not be made)
        if (!ok || KPBET_Bepaal_Drsn_Grootheden(&drsn, 6, 2, 0, 0) == 0) return;
        const double yT = -(c + s + d / 2), yB = -h + c + s + d / 2;
        KPBET_Set_Drsn_Pos_LangsWapening(&drsn, yT, yB);
        std::vector<KpbetLangsWap> staven(static_cast<std::size_t>(2 * n));
        for (int laag = 0; laag < 2; ++laag)
            for (int i = 0; i < n; ++i)
                KPBET_SetLangsWapItem(&staven[static_cast<std::size_t>(laag * n + i)], -c - i * (b - 2 * c) / (n - 1),
                                      laag == 0 ? yT : yB, d, 1, 2, staal, 1.0, 1.0, i == 0 || i == n - 1, 0, v, 0, 0.0,
                                      0.0, 0);
        KPBET_Set_Drsn_LangsWapening(&drsn, 2 * n, staven.data(), 0);
    }
    ~TestDoorsnede()
    {
        KPBET_Delete_Drsn_Ber(&drsn);
        KPBET_Delete_Materiaal(&beton);
        KPBET_Delete_Materiaal(&staal);
    }
    TestDoorsnede(const TestDoorsnede&) = delete;
    TestDoorsnede& operator=(const TestDoorsnede&) = delete;
};

// Table NB1: inputs fck (= fdck), As, fyd, NEd, M0Ed; expected alpha_n, rho, E_f, EId, id. The section is
// 400 x 300 of the vector's fck with two bars of 12 per layer.
BOOL TabelNB1(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<double> in = Getallen(args.Text("var_in")), uit = Getallen(args.Text("test_out"));
    const double tol = args.Double("tol");
    TestDoorsnede t(400, 300, At(in, 0), 12, 2, 0);
    KpbetResultaatNB1 res;
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_5_8_5_table_NB1", Norm());
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "fdck", At(in, 0), "Beton kwaliteit");
    VrLib_UnitTest_PrintDouble(ctx, "double", "As", At(in, 1), "Oppervlak beton staal");
    VrLib_UnitTest_PrintDouble(ctx, "double", "fyd", At(in, 2), "betonkwaliteit");
    VrLib_UnitTest_PrintDouble(ctx, "double", "NEd", At(in, 3), "Normaalkracht");
    VrLib_UnitTest_PrintDouble(ctx, "double", "M0Ed", At(in, 4), "Moment");
    EN2_P11_5_8_5_table_NB1(&t.drsn, At(in, 1), At(in, 2), At(in, 3), At(in, 4), &res);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    BOOL ok = TRUE;
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "alpha_n", At(uit, 0), res.alpha_n, tol,
                                       "alpha_n = NEd/(fcd Ac + (Ast + Asc) fyd");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "rho", At(uit, 1), res.rho, tol, "rho = (Ast + Asc)/Ac");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "E_f", At(uit, 2), res.E_f, tol, "Fictieve elasticiteitsmodulus");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "EId", At(uit, 3), res.EId, tol, "EI = Ef I");
    ok &= VrLib_UnitTest_CompareInt(ctx, "int", "id", static_cast<int>(std::lround(At(uit, 4))), res.id, "Test id");
    kpunittest::WriteVerdict(ctx, ok);
    TelZonderPaar(ctx, ok);
    return ok;
}

// Clause 5.10.2.2: inputs the bars' value, fck_t0, fbr_t0, Eb_t0, Myg and whether longitudinal cracks are
// avoided; expected fck_t0, xpos, k6, Sigma_max and eGoodBad. The section is 400 x 300 of C30 with four bars of
// 10 per layer. Both the clause on its own and the check on the section; one count for both.
BOOL Ontkisten(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<double> in = Getallen(args.Text("var_in")), uit = Getallen(args.Text("test_out"));
    const double tol = args.Double("tol");
    const int vlag = static_cast<int>(std::lround(At(in, 5)));
    TestDoorsnede t(400, 300, 30, 10, 4, At(in, 0));
    const char* vraag = "kan door beproeving of op basis van ervaring worden gerechtvaardigd dat langsscheuren zijn vermeden?";
    KpbetResultaat_5_10_2_2 res;
    int goedFout = 1;
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_5_10_2_2_h5", Norm());
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "fck_t0", At(in, 1), "karakteristiek sterkte beton op MOMENT VAN ONTKISTEN [N/mm2]");
    VrLib_UnitTest_PrintBool(ctx, "BOOL", "bLangsscheurenTredenNietOp", vlag, vraag);
    EN2_P11_5_10_2_2_h5(At(in, 1), vlag, &res, &goedFout);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    BOOL ok = TRUE;
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "fck_t0", At(uit, 0), res.fck_t0, tol,
                                       "karakteristiek cilinder druksterkte beton op moment van ontkisten [N/mm2]");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "xpos", At(uit, 1), res.xpos, tol, "positie in de ligger");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "k6", At(uit, 2), res.k6, tol,
                                       "factor m.b.t. mogelijkheid optreden van langsscheuren");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "Sigma_max", At(uit, 3), res.Sigma_max, tol,
                                       "maximaal toelaatbare betonspanning");
    res = KpbetResultaat_5_10_2_2{};
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_NA_5_10_2_2_h5_Ex", Norm());
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintShort(ctx, "BETONDRSN", "*pDoorsnede", 1, "pointer betondoorsnede");
    VrLib_UnitTest_PrintDouble(ctx, "double", "fck_t0", At(in, 1), "karakteristiek sterkte beton op MOMENT VAN ONTKISTEN [N/mm2]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "fbr_t0", At(in, 2), "buigtreksterkte bij aflaten [N/mm2]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "Eb_t0", At(in, 3), "elasticiteitsmodulus beton op MOMENT VAN ONTKISTEN [N/mm2]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "Myg", At(in, 4), "moment t.g.v. eigen gewicht [Nmm]");
    VrLib_UnitTest_PrintBool(ctx, "BOOL", "bLangsscheurenTredenNietOp", vlag, vraag);
    goedFout = 1;
    EN2_P11_NA_5_10_2_2_h5_Obsolete(&t.drsn, At(in, 1), At(in, 2), At(in, 3), At(in, 4), vlag, &res, &goedFout);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    ok &= VrLib_UnitTest_CompareEnum(ctx, "enum GOOD_BAD", "*eGoodBad", static_cast<int>(std::lround(At(uit, 4))), goedFout,
                                     "error flag (0 voldoet; 1 voldoet niet)");
    kpunittest::WriteVerdict(ctx, ok);
    TelZonderPaar(ctx, ok);
    return ok;
}

// The pair of the concrete library's hand-written checks (pair 0), for the two section-9 checks.
STR_VRLIB_UNITTEST_COUNTER* HandPaar(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    STR_VRLIB_UNITTEST_COUNTER* p = &ctx->lib[kBetonBibliotheek].pair[0];
    ++p->calls;
    return p;
}

// 9.8.5(3): inputs the pile diameter, its area and the bar diameter; expected the least area, the least bar
// diameter and the least number of bars.
BOOL Boorpaal(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<double> in = Getallen(args.Text("var_in")), uit = Getallen(args.Text("test_out"));
    const double tol = args.Double("tol");
    STR_VRLIB_UNITTEST_COUNTER* paar = HandPaar(ctx);
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_9_8_5_h3", Norm());
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_PaalDiameter", At(in, 0), "i   paal diameter");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_Ac", At(in, 1), "i   Oppervlakte kolomdoorsnede");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_StaafDiameter", At(in, 2), "i   Diameter wapening staven");
    double As = 0, d = 0;
    int n = 0;
    EN2_P11_9_8_5_h3(At(in, 0), At(in, 1), At(in, 2), &As, &d, &n);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    BOOL ok = TRUE;
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "test_As_bpmin", At(uit, 0), As, tol,
                                       "o Minimaal toe te passen hoeveelheid wandwapening");
    ok &= VrLib_UnitTest_CompareDouble(ctx, "double", "test_min_stf_diameter", At(uit, 1), d, tol, "o Minimum staaf diameter");
    ok &= VrLib_UnitTest_CompareInt(ctx, "int", "test_min_aantal", static_cast<int>(std::lround(At(uit, 2))), n,
                                    "o Minimum aantal staven");
    kpunittest::WriteVerdict(ctx, ok);
    VrLib_UnitTest_EndTest(ctx, ok, paar);
    return ok;
}

// 9.5.2 of the Dutch annex: inputs the compression force, f_yd and the column's area; expected the value.
BOOL KolomMaximum(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<double> in = Getallen(args.Text("var_in")), uit = Getallen(args.Text("test_out"));
    STR_VRLIB_UNITTEST_COUNTER* paar = HandPaar(ctx);
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_NA_9_5_2_h2", Norm());
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_Nsd", At(in, 0), "i   Druknormaalkracht");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_fyd", At(in, 1), "i   Rekenwaarde vloeispanning wapeningsstaal");
    VrLib_UnitTest_PrintDouble(ctx, "double", "var_Ac", At(in, 2), "i   Oppervlakte kolomdoorsnede");
    const double waarde = EN2_P11_NA_9_5_2_h2(At(in, 0), At(in, 1), At(in, 2));
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareDouble(ctx, "double", "test_rcode", At(uit, 0), waarde, args.Double("tol"),
                                                 "u Test returncode");
    kpunittest::WriteVerdict(ctx, ok);
    VrLib_UnitTest_EndTest(ctx, ok, paar);
    return ok;
}

}  // namespace

namespace kpunittest {
void RegisterConcreteSectionTests()
{
    RegisterCaseProcedure("EN2_P11_5_8_5_table_NB1", TabelNB1);
    RegisterCaseProcedure("EN2_P11_5_10_2_2_h5", Ontkisten);
    RegisterCaseProcedure("EN2_P11_9_8_5_h3", Boorpaal);
    RegisterCaseProcedure("EN2_P11_NA_9_5_2_h2", KolomMaximum);
}
}  // namespace kpunittest
