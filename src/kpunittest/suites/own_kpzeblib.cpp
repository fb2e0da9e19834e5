// The shared library's suite: release number, shape-type possibilities, net section dimensions,
// production methods of steel grades, XML file names, and the number-list and value-list texts; after
// the log, the norm-text replacement traced per norm.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "CVrRct.h"
#include "KpUnitTestRunner.h"
#include "VrGArray.h"
#include "VrInvoerReeks.h"
#include "VrTrace.h"
#include "kpio_file.h"
#include "kput_outside.h"
#include "kput_wrappers.h"
#include "kputl_geom.h"
#include "kpzeblib_ndmv.h"
#include "kpzeblib_nummerlijst.h"
#include "own_suites.h"

namespace {
constexpr double kTol = 0.001;
// The numbers of the selection " 1,3-5,8-16-2, 81-89; 100".
const int kSelectie[] = {1, 3, 4, 5, 8, 10, 12, 14, 16, 81, 82, 83, 84, 85, 86, 87, 88, 89, 100};

BOOL ResultLine(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL result)
{
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, result ? 1 : 0, "");
    VrLib_UnitTest_EndTest(ctx, result, &ctx->lib[UTLIB_KPZEBLIB].pair[0]);
    return result;
}
}  // namespace

BOOL KPZEBLIB_UnitTest_Egaliseer(float* values, int count, const char* expected)
{
    EgaliseerGetallenLijst(values, count, 0.2f);
    char text[256];
    int32_t err = 0;
    if (!SchrijfGetallenLijst(values, count, text, sizeof text, &err) || err != 0) return FALSE;
    return strcasecmp(text, expected) == 0 ? TRUE : FALSE;
}

BOOL MANUAL_TESTPROC_KPZEBLIB_SelStrUnpack(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    VrLib_UnitTest_BeginTest(ctx, "MANUAL_TESTPROC_KPZEBLIB_SelStrUnpack", 0);
    int32_t* flags = static_cast<int32_t*>(std::calloc(100, sizeof(int32_t)));
    if (flags == nullptr) return FALSE;
    int32_t err = 0;
    BOOL result = LeesNummerLijst(" 1,3-5,8-16-2, 81-89; 100", flags, 100, &err, 0, 0) ? TRUE : FALSE;
    if (result) {
        int32_t want[100] = {};
        for (int n : kSelectie) want[n - 1] = 1;
        result = std::memcmp(flags, want, sizeof want) == 0 ? TRUE : FALSE;
    }
    std::free(flags);
    return ResultLine(ctx, result);
}

BOOL MANUAL_TESTPROC_KPZEBLIB_SelStrPack(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    VrLib_UnitTest_BeginTest(ctx, "MANUAL_TESTPROC_KPZEBLIB_SelStrPack", 0);
    int32_t flags[100] = {};
    for (int n : kSelectie) flags[n - 1] = 1;
    char text[50];
    int32_t err = 0;
    BOOL result = SchrijfNummerLijst(flags, 100, text, sizeof text, &err, 0) ? TRUE : FALSE;
    if (result) result = strcasecmp(text, "1,3-5,8-16-2,81-89,100") == 0 ? TRUE : FALSE;
    return ResultLine(ctx, result);
}

BOOL MANUAL_TESTPROC_KPZEBLIB_SelStrEgalisatie(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    VrLib_UnitTest_BeginTest(ctx, "MANUAL_TESTPROC_KPZEBLIB_SelStrEgalisatie", 0);
    const float a = 1000.1f, b = 999.9f;
    float c1[8] = {2000, a, 1000, b, a, 1000, b, 2000};
    float c2[8] = {2000, a, b, 2000, a, 1000, b, 2000};
    float c3[8] = {b, a, 1000, 2000, a, 1000, b, 1000};
    float c4[8] = {b, a, 1000, b, a, 1000, b, a};
    BOOL result = KPZEBLIB_UnitTest_Egaliseer(c1, 8, "2000;6*1000;2000");
    result &= KPZEBLIB_UnitTest_Egaliseer(c2, 8, "2000;2*1000;2000;3*1000;2000");
    result &= KPZEBLIB_UnitTest_Egaliseer(c3, 8, "3*1000;2000;4*1000");
    result &= KPZEBLIB_UnitTest_Egaliseer(c4, 8, "8*1000");
    return ResultLine(ctx, result);
}

BOOL KPZEBLIB_UnitTest_Tabellen(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    BOOL ok = TRUE;
    static const int vormen[36][5] = {
        {2, -1, 1, 2, 0}, {2, 0, 1, 2, 1},  {2, 0, 1, 1, 1},  {2, 0, 1, 16, 1}, {2, 0, 3, 2, 1},  {2, 0, 3, 1, 1},
        {2, 0, 3, 16, 2}, {2, 0, 2, 2, 1},  {2, 0, 2, 1, 2},  {2, 0, 2, 16, 1}, {2, 0, 0, 2, 1},  {2, 0, 0, 1, 1},
        {2, 0, 0, 16, 1}, {2, 2, 1, 2, 1},  {2, 2, 1, 1, 1},  {2, 2, 1, 16, 1}, {2, 2, 3, 2, 1},  {2, 2, 3, 1, 1},
        {2, 2, 3, 16, 1}, {2, 2, 2, 2, 1},  {2, 2, 2, 1, 2},  {2, 2, 2, 16, 1}, {2, 2, 0, 2, 1},  {2, 2, 0, 1, 1},
        {2, 2, 0, 16, 1}, {2, 29, 2, 1, 0}, {22, 29, 2, 1, 2}, {6, 0, 2, 1, 1}, {6, 0, 3, 16, 1}, {6, 0, 1, 2, 0},
        {6, 2, 2, 1, 0},  {6, 2, 3, 16, 0}, {6, 2, 1, 2, 0},  {6, 26, 2, 1, 1}, {6, 26, 3, 16, 1}, {6, 26, 1, 2, 0}};
    for (const auto& v : vormen)
        ok &= TESTPROC_KPZEBLIB_BepaalVormTypeMogelijkheden(ctx, v[0], static_cast<int16_t>(v[1]), static_cast<int16_t>(v[2]), v[3], v[4]);

    static const double netto[9][3] = {{0, 300, 400}, {1, 270, 400}, {2, 270, 400}, {3, 270, 400}, {4, 270, 400},
                                       {5, 250, 400}, {6, 250, 400}, {7, 270, 400}, {8, 270, 400}};
    for (const auto& n : netto)
        ok &= TESTPROC_PrfB_BepDwkAfm(ctx, static_cast<int16_t>(n[0]), 300, 400, 30, 50, 20, 40, n[1], n[2], kTol);

    static const struct {
        const char* naam;
        int methode;
    } staal[] = {{"S240GP", 1},   {"S270GP", 1},     {"S320GP", 1},    {"S355GP", 1},    {"S390GP", 1},    {"S430GP", 1},
                 {"S235JRC", 2},  {"S275JRC", 2},    {"S355JRC", 2},   {"835/1030", 1},  {"900/1030WR", 1}, {"1080/1230", 1},
                 {"S235", 1},     {"S275", 1},       {"S355", 1},      {"S420", 1},      {"S460", 1},      {"Y1030HP", 1},
                 {"Y1100HP", 1},  {"Y1230HP", 1},    {"Y1030HR", 1},   {"Y1100HR", 1},   {"Y1230HR", 1},   {"S235JR", 2},
                 {"S355JR", 2},   {"S390JR", 2},     {"S420JR", 2},    {"S235JR+AR", 2}, {"S275JR+AR", 2}, {"S355JR+AR", 2},
                 {"S320GD", 2}};
    for (const auto& s : staal) ok &= TESTPROC_GetWarmOfKoudUitMateriaalNaam(ctx, s.naam, s.methode);

    static const struct {
        const char* pad;
        bool xml;
    } xml[] = {{"c:\\test\\test.xml", true}, {"test.xml", true},  {"test.xmlt", false},
               {"test.txml", false},         {"test.lmx", false}, {"c:\\test.xml\\test.lmx", false}};
    for (const auto& x : xml) ok &= IsXmlBestandsnaam(x.pad) == x.xml ? TRUE : FALSE;
    return ok;
}

void KPZEBLIB_UnitTest_Projectie()
{
    static const double rows[7][6] = {{0, 0, 0, 1, 10, 1},   {0, 0, 1, 0, 1, 10},   {0, 0, 4, 0, 0, 4}, {0, 0, -4, 0, 0, 4},
                                      {0, 0, -4, 0, 0, -4},  {0, 0, 4, 0, 0, -4},   {3, 2, 8, 1, 2, 10}};
    for (const auto& r : rows) {
        double xf = 0.0, yf = 0.0;
        ProjecteerPuntOpLijn(r[0], r[1], r[2], r[3], r[4], r[5], &xf, &yf);
    }
}

void KPZEBLIB_UnitTest_InvoerReeks()
{
    VrInvoerReeks reeks("Test 12 tekstB");
    reeks.Init("-123.25 Tekst");
}

void KPZEBLIB_UnitTest_NDMVCode()
{
    double k[6] = {1e15, 1e15, 1e15, 1e15, 0, 1e15};
    char text[10];
    for (double veer : {0.0, 999999.0, 1234500.0}) {
        k[4] = veer;
        FormatNDMVCode(k, text, sizeof text, 1);
    }
    char wide[15] = {};
    k[4] = 12343210.0;
    FormatNDMVCode(k, wide, sizeof wide, 1);
}

void MANUAL_TESTPROC_KPZEBLIB_PostProcessNormTeksten(STR_VRLIB_UNITTEST_CONTEXT*, int16_t norm)
{
    VrTrace("MANUAL_TESTPROC_KPZEBLIB_PostProcessNormTeksten norm=%d\n", static_cast<int>(norm));
    char* texts[3] = {};
    for (char*& t : texts) {
        t = static_cast<char*>(std::calloc(400, 1));
        if (t == nullptr) {
            VrOutOfMemory();
            for (char* u : texts) std::free(u);
            return;
        }
    }
    std::strcpy(texts[0], "Wringing wordt gecontroleerd volgens NEN 6770 art. 11.2.5:\n");
    std::strcpy(texts[1], "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|EC-B:Wringing wordt gecontroleerd volgens "
                          "NT_EC_B|EC-CEN:Wringing wordt gecontroleerd volgens NT_EC_CEN|ELSE:onbekende norm|\n");
    std::strcpy(texts[2], "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|ELSE:onbekende norm\n");
    for (int i = 0; i < 3; ++i) VrTrace("IN  %3d (%3d): %s", i, static_cast<int>(std::strlen(texts[i])), texts[i]);
    VervangNormTekst(texts, 3, norm);
    for (int i = 0; i < 3; ++i) VrTrace("OUT %3d (%3d): %s", i, static_cast<int>(std::strlen(texts[i])), texts[i]);
    VrTrace("\n");
    for (char* t : texts) std::free(t);
}

void UnitTest_KPZEBLIB_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    kpunittest::BeginSuiteLog(ctx, "kpzeblib-unittest.log.htm", &flag, false);
    TESTPROC_Rel_Info_KPZEBLIB(ctx, Rel_Info_KPZEBLIB(), kTol);
    KPZEBLIB_UnitTest_Projectie();
    KPZEBLIB_UnitTest_InvoerReeks();
    KPZEBLIB_UnitTest_NDMVCode();
    KPZEBLIB_UnitTest_Tabellen(ctx);
    MANUAL_TESTPROC_KPZEBLIB_SelStrUnpack(ctx);
    MANUAL_TESTPROC_KPZEBLIB_SelStrPack(ctx);
    MANUAL_TESTPROC_KPZEBLIB_SelStrEgalisatie(ctx);
    VrLib_UnitTest_EndLog(ctx, &flag);
}

int UnitTest_KPZEBLIB_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KPZEBLIB_Suite(ctx);
    const int fails = VrLib_UnitTest_FailCount(ctx->failCount);
    for (int16_t norm = 0; norm <= 4; ++norm) MANUAL_TESTPROC_KPZEBLIB_PostProcessNormTeksten(ctx, norm);
    return fails;
}
