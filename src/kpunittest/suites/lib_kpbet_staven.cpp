// The concrete suite's cases written by hand: adding two bar combinations, bundling bars, reading bar
// strings (silent checks; a failed bar-string check is a self-test warning), the equivalent diameter of a
// bundle of different diameters, and the creep and shrinkage blocks (logged blocks of their own).
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "KpUnitTestCall.h"
#include "KpUnitTestSuiteRows.h"
#include "LibrarySuites.h"
#include "VrWarning.h"
#include "kpbet_materialen.h"
#include "kpbet_norm.h"
#include "kpbet_staven.h"
#include "kputl_num.h"

namespace {

constexpr double kTol = 0.001;

// The table's values as they stand: ';' between values, texts in single quotes, '#' before exact ones.
std::vector<std::string> Values(const char* text)
{
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\'') {
            quoted = !quoted;
            continue;
        }
        if (*p == ';' && !quoted) {
            out.push_back(cur);
            cur.clear();
            continue;
        }
        if (*p == '#' && cur.empty() && !quoted) continue;
        cur += *p;
    }
    out.push_back(cur);
    return out;
}
double Num(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? std::strtod(v[i].c_str(), nullptr) : 0.0; }
int Int(const std::vector<std::string>& v, std::size_t i) { return static_cast<int>(std::lround(Num(v, i))); }
const char* Text(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i].c_str() : ""; }

// a + b = sum: three texts read with bar kind 2 over 1000 mm.
BOOL WapCombOptellen(STR_VRLIB_UNITTEST_CONTEXT*, const kpunittest::CallArgs& args)
{
    const std::vector<std::string> in = Values(args.Text("var_in"));
    WapComb a, b, sum, expected;
    a.Init(), b.Init(), sum.Init(), expected.Init();
    KPBET_wapstr2WapComb(Text(in, 0), 2, 1000.0, 0.0, &a);
    KPBET_wapstr2WapComb(Text(in, 1), 2, 1000.0, 0.0, &b);
    KPBET_add_wapcomb2WapComb(&a, &b, 1000.0, &sum);
    KPBET_wapstr2WapComb(Text(in, 2), 2, 1000.0, 0.0, &expected);
    return KPBET_IsWapCombGelijk(&sum, &expected) != 0 ? TRUE : FALSE;
}

// The combinations of the bundling cases: constructed once per run of the bundle test and reused.
WapComb g_first, g_second, g_expected;

// One bundling case: width, text 1, text 2, m, f; expected bars per bundle and kind of both groups and
// the result int.
BOOL WapBundel(STR_VRLIB_UNITTEST_CONTEXT*, const kpunittest::CallArgs& args)
{
    const std::vector<std::string> in = Values(args.Text("var_in"));
    const std::vector<std::string> out = Values(args.Text("test_out"));
    const double width = Num(in, 0);
    KPBET_wapstr2WapComb(Text(in, 2), 2, width, 0.0, &g_second);
    KPBET_wapstr2WapComb(Text(in, 1), 2, width, 0.0, &g_first);
    g_expected = g_first;
    g_expected.groep[0].bundel = Int(out, 0);
    g_expected.groep[0].bundelSoort = Int(out, 1);
    g_expected.groep[1].bundel = Int(out, 2);
    g_expected.groep[1].bundelSoort = Int(out, 3);
    int result = -1;
    KPBET_wap_bundel(&g_first, &g_second, 0, 0, Int(in, 3), 0, 0, Int(in, 4), width, 8.0, 20.0, 50.0, 50.0, &result);
    return (result == Int(out, 4) && KPBET_IsWapCombGelijk(&g_first, &g_expected) != 0) ? TRUE : FALSE;
}

BOOL Bundels(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    g_first.Init(), g_second.Init(), g_expected.Init();
    return kpunittest::RunProcedure(ctx, "KPBET", "TESTMAIN_KPBET_Bundels", KPLIB_GetNormBeton());
}

// The groups of the bar-string test: one array for all its calls, never cleared by the test.
WapCombDiam g_groups[10];

bool Assert(bool holds, int line)
{
    if (!holds) VrVexoTestWarning("bRet == TRUE", __FILE__, line, "TT_ASSERT");
    return holds;
}

// One bar string over 200 mm: text and kind; expected return, total area, spacing, then per listed group
// bars, diameter, bars per bundle and bundle kind.
BOOL Str2Diam(STR_VRLIB_UNITTEST_CONTEXT*, const kpunittest::CallArgs& args)
{
    const std::vector<std::string> in = Values(args.Text("var_in"));
    const std::vector<std::string> out = Values(args.Text("test_out"));
    double area = -1, spacing = -1;
    const int ret = KPBET_str2diam(Text(in, 0), Int(in, 1), 200.0, g_groups, 10, 0.0, &area, &spacing);
    bool ok = Assert(ret == Int(out, 0) && KPUTL_dTestEqualRel(area, Num(out, 1), kTol) &&
                         KPUTL_dTestEqualRel(spacing, Num(out, 2), kTol),
                     __LINE__);
    for (std::size_t g = 0; 3 + 4 * g + 3 < out.size() && g < 10; ++g) {
        const WapCombDiam& group = g_groups[g];
        const std::size_t k = 3 + 4 * g;
        ok = Assert(KPUTL_dTestEqualRel(group.aantal, Num(out, k), kTol) && KPUTL_dTestEqualRel(group.diam, Num(out, k + 1), kTol) &&
                        KPUTL_dTestEqualRel(group.bundel, Num(out, k + 2), kTol) &&
                        KPUTL_dTestEqualRel(group.bundelSoort, Num(out, k + 3), kTol),
                    __LINE__) &&
             ok;
    }
    return ok ? TRUE : FALSE;
}

BOOL Str2DiamTest(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    for (WapCombDiam& g : g_groups) g = WapCombDiam();
    return kpunittest::RunProcedure(ctx, "KPBET", "TESTMAIN_KPBET_Str2Diam", KPLIB_GetNormBeton());
}

// The equivalent diameter of a bundle of different diameters, logged as a block of its own and
// counted under the catalogue entry of the equal-diameter formula.
BOOL VerschillendeDiameters(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<std::string> in = Values(args.Text("var_in"));
    const double diams[3] = {Num(in, 0), Num(in, 1), Num(in, 2)};
    const int n = Int(in, 3), flag = Int(in, 4);
    const kpunittest::GeneratedWrapper* w = kpunittest::FindWrapper("EN2_P11_8_9_1_h2_frm_8_14");
    STR_VRLIB_UNITTEST_COUNTER* pair = &ctx->lib[UTLIB_KPBET].pair[w != nullptr ? w->slot : 0];
    ++pair->calls;
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintEnum(ctx, "int", "var_nStavenInBundel", n, "i   Aantal staven in de bundel");
    VrLib_UnitTest_PrintEnum(ctx, "enum NEE_JA", "var_eVertDrukStavenOfInOverlap", flag,
                             "i   Is er sprake van 'voor verticale drukstaven en voor staven in een overlappingslas'? (JA/NEE)");
    const double d = EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(diams, n, flag);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareDouble(ctx, "double", "test_rcode", std::strtod(args.Text("test_out"), nullptr), d,
                                                 args.Double("tol"), "u Test returncode");
    kpunittest::WriteVerdict(ctx, ok);
    VrLib_UnitTest_EndTest(ctx, ok, pair);
    return ok;
}

// ---- creep and shrinkage (EN 1992-1-1 3.1.4 and annex B.1), blocks in the wrapper layout -----------

void InputLines(STR_VRLIB_UNITTEST_CONTEXT* ctx, const std::vector<std::string>& in, const char* fourth, const char* fourthDescr)
{
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    VrLib_UnitTest_PrintShort(ctx, "BETONDRSN", "*Doorsnede", 1, "pointer betondoorsnede");
    VrLib_UnitTest_PrintDouble(ctx, "double", "fck", Num(in, 0), "karakteristiek cilinderdruksterkte na 28 dagen [N/mm2]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "h0", Num(in, 1), "fictieve dikte                                 [mm]");
    VrLib_UnitTest_PrintDouble(ctx, "double", "RH", Num(in, 2), "relatieve vochtigheid                          [%]");
    VrLib_UnitTest_PrintDouble(ctx, "double", fourth, Num(in, 3), fourthDescr);
    VrLib_UnitTest_PrintEnum(ctx, "enum EC_CEMENT_KLASSE", "cement", Int(in, 4), "cementsterkteklasse");
    VrLib_UnitTest_PrintDouble(ctx, "double", "t", Num(in, 5), "ouderdom in dagen van het beton op het beschouwde moment");
}

// Counted in the open log only: these blocks have no function counter.
void Count(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL ok)
{
    STR_VRLIB_UNITTEST_COUNTER none{};
    VrLib_UnitTest_EndTest(ctx, ok, &none);
}

BOOL Krimp(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<std::string> in = Values(args.Text("var_in"));
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_3_1_4_h6_epscs", static_cast<int16_t>(KPLIB_GetNormBeton()));
    InputLines(ctx, in, "ts", "ouderdom in dagen van beton bij begin droogkrimp");
    KpbetKrimpRecord work;
    const double eps = EN2_P11_3_1_4_h6_epscs(Num(in, 0), Num(in, 1), Num(in, 2), Num(in, 3), Int(in, 4), Num(in, 5), &work);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const BOOL ok = VrLib_UnitTest_CompareDouble(ctx, "double", "eps_cs", std::strtod(args.Text("test_out"), nullptr), eps,
                                                 args.Double("tol"), "u Test returncode");
    kpunittest::WriteVerdict(ctx, ok);
    Count(ctx, ok);
    return ok;
}

// The creep factor decides the verdict; the four record fields are logged with their own verdicts. A record
// field that fails is a failure of the case unless the deviation table lists the record of this case
// ("EN2_P11_Bijlage_B1_tbv_3_1_4_h4_record"), which makes it a listed deviation of the run.
BOOL Kruip(STR_VRLIB_UNITTEST_CONTEXT* ctx, const kpunittest::CallArgs& args)
{
    const std::vector<std::string> in = Values(args.Text("var_in"));
    const std::vector<std::string> record = Values(args.Text("test_record"));
    VrLib_UnitTest_BeginTest(ctx, "EN2_P11_Bijlage_B1_tbv_3_1_4_h4", static_cast<int16_t>(KPLIB_GetNormBeton()));
    InputLines(ctx, in, "t0", "ouderdom in dagen van beton op moment van belasten");
    KpbetKruipRecord rec;
    const double phi = EN2_P11_Bijlage_B1_tbv_3_1_4_h4(Num(in, 0), Num(in, 1), Num(in, 2), Num(in, 3), Int(in, 4), Num(in, 5), &rec);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const struct {
        const char* name;
        double value;
        const char* descr;
    } fields[] = {{"t0_corr", rec.t0_corr, "gecorrigeerde t0 ivm de cementklasse volgens formule (B.9)"},
                  {"fcm", rec.fcm, "gemiddelde cilinderdruksterkte [N/mm2]"},
                  {"phi_0", rec.phi_0, "zie formule (B.2)"},
                  {"beta_c", rec.beta_c, "zie formule (B.7)"}};
    bool recordOk = true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < record.size() && record[i] != "-")
            recordOk = VrLib_UnitTest_CompareDouble(ctx, "double", fields[i].name, Num(record, i), fields[i].value,
                                                    args.Double("tol_record"), fields[i].descr) != 0 &&
                       recordOk;
    }
    const BOOL phiOk = VrLib_UnitTest_CompareDouble(ctx, "double", "phi", std::strtod(args.Text("test_out"), nullptr), phi,
                                                    args.Double("tol"), "kruipfactor volgens bijlage B1");
    const bool recordTelt = kpunittest::CheckWithDeviations("KPBET", "EN2_P11_Bijlage_B1_tbv_3_1_4_h4_record",
                                                            KPLIB_GetNormBeton(), args.Text("var_in"), "", recordOk);
    const BOOL ok = phiOk && recordTelt ? TRUE : FALSE;
    kpunittest::WriteVerdict(ctx, ok);
    Count(ctx, ok);
    return ok;
}

}  // namespace

namespace kpunittest {
void RegisterConcreteBarTests()
{
    RegisterCaseProcedure("EN2_P11_3_1_4_h6_epscs", Krimp);
    RegisterCaseProcedure("EN2_P11_Bijlage_B1_tbv_3_1_4_h4", Kruip);
    RegisterCaseProcedure("KPBET_WapCombOptellen", WapCombOptellen);
    RegisterCaseProcedure("KPBET_WapBundel", WapBundel);
    RegisterCaseProcedure("KPBET_Str2Diam", Str2Diam);
    RegisterCaseProcedure("EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters", VerschillendeDiameters);
    RegisterProcedure("TESTMAIN_KPBET_Bundels", Bundels);
    RegisterProcedure("TESTMAIN_KPBET_Str2Diam", Str2DiamTest);
}
}  // namespace kpunittest
