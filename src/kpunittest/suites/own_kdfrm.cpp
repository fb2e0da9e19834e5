// The formula library's suite: the release and compiler answers, the sign-on, and the values of a table
// of expressions through the checked call (logged) and directly (traced, not counted).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpUnitTestRunner.h"
#include "VrTrace.h"
#include "kdfrm.h"
#include "kput_wrappers.h"
#include "kputl_num.h"
#include "own_suites.h"

namespace {
constexpr double kRad = 0.5235987755982988;  // 30 degrees
constexpr double kDeg = 57.29577951308232;   // degrees per radian

VR_FORMUL_VARIABELE Variabele(const char* naam, double waarde)
{
    VR_FORMUL_VARIABELE v{};
    std::strncpy(v.szNaam, naam, sizeof v.szNaam);
    v.dWaarde = waarde;
    v.iVlag1 = 1;
    v.iVlag2 = 0;
    v.iVlag3 = 0;
    return v;
}
}  // namespace

BOOL KDFRM_UnitTest_FormuleEx(const char* formule, double expected, int expectedStatus)
{
    int status = 0;
    const double value = VR_FormulEvaluatorEx(formule, &status, nullptr, 0, nullptr, 0);
    char text[300];
    std::snprintf(text, sizeof text, "\r\n%16s \t%f \t%d", formule, value, status);
    VrTrace("%s", text);
    // A plain value is compared; otherwise the status alone decides.
    if (status == 0) return std::fabs(value - expected) < 1e-6 ? TRUE : FALSE;
    return status == expectedStatus ? TRUE : FALSE;
}

BOOL KDFRM_UnitTest_Formules(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    BOOL ok = TRUE;
    // The checked calls: each expression gives result text "0" and its value.
    static const struct {
        const char* formule;
        double value;
    } checked[] = {{"100*(5%+6%)", 11},
                   {"1+2", 3},
                   {"2*3", 6},
                   {"-5*1+5", 0},
                   {"(5) +1", 6},
                   {"+(5) +1 ", 6},
                   {"+sin(30)", 0.5},
                   {"-sin(30)", -0.5},
                   {"-1e3", -1000},
                   {".3", 0.3},
                   {"25*10%", 2.5},
                   {"(1+2)*(3+4)", 21},
                   {"(1+2)^(2+1)", 27},
                   {"|-3|", 3},
                   {"cos(60)", 0.5},
                   {"SQRT(9)", 3},
                   {"SQR(9)", 3},
                   {"LOG(10)", 2.302585092994046},
                   {"TAN(45)", 1},
                   {"COTAN(1)", 57.2899616307},
                   {"ASIN(.5)", 30},
                   {"ACOS(.5)", 60},
                   {"ATAN(1)", 45},
                   {"INT(2.2)", 2},
                   {"INT(2.7)", 2},
                   {"RND(2.5)", 3},
                   {"ABS(-3)", 3},
                   {"5%+6%", 11},
                   {"100*(5%+6%)", 11}};
    for (const auto& c : checked) ok &= TESTPROC_VR_FormulEvaluator(ctx, c.formule, "0", 128, c.value, 1e-5);

    // The direct checks, with values computed by the mathematical functions.
    const struct {
        const char* formule;
        double value;
        int status;
    } direct[] = {{"10%", 10, 131072},
                  {"1.234", 1.234, 0},
                  {"2+3", 5, 0},
                  {"2*3", 6, 0},
                  {"2/3", 2.0 / 3.0, 0},
                  {"2/3+1/3", 1, 0},
                  {"-(2*3)", -6, 0},
                  {"+(2*3)", 6, 0},
                  {"-5*1+5", 0, 0},
                  {"(2+3)*(4+5)", 45, 0},
                  {"-sin(30)", -std::sin(kRad), 0},
                  {"+cos(30)", std::cos(kRad), 0},
                  {"-tan(30)", -std::tan(kRad), 0},
                  {"cotan(30)", 1.0 / std::tan(kRad), 0},
                  {"-asin(.5)", -std::asin(0.5) * kDeg, 0},
                  {"+acos(.5)", std::acos(0.5) * kDeg, 0},
                  {"-atan(.5)", -std::atan(0.5) * kDeg, 0},
                  {"-sin(10+10+10)", -std::sin(kRad), 0},
                  {"exp(2.302585093)", std::exp(2.302585093), 0},
                  {"SQR(18/2)", std::sqrt(9.0), 0},
                  {"LOG(10)", std::log(10.0), 0},
                  {"int(10.5)", 10, 0},
                  {"rnd(10.5)", 11, 0},
                  {"abs(-10)", 10, 0},
                  {"|-10|", 10, 0},
                  {"25*30%", 7.5, 131072},
                  {"25/30%", 83.33333333333334, 131072},
                  {"25+30%", 32.5, 131072},
                  {"25-30%", 17.5, 131072},
                  {"25*(10%+20%)", 7.5, 131072},
                  {"25+(10%+20%)", 32.5, 131072},
                  {"25%+10", 0, 64}};
    for (const auto& c : direct) ok &= KDFRM_UnitTest_FormuleEx(c.formule, c.value, c.status);

    // Named values.
    const VR_FORMUL_VARIABELE vars[3] = {Variabele("q1", 123.0), Variabele("l1", 5.0), Variabele("v1", 10.0)};
    int status = 0;
    char text[128];
    ok &= KPUTL_dTestEqualRel(VR_FormulEvaluatorEx("2*q1", &status, vars, 3, text, sizeof text), 246.0, 1e-5) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(VR_FormulEvaluatorEx("q1*l1", &status, vars, 3, text, sizeof text), 615.0, 1e-5) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(VR_FormulEvaluatorEx("q1*l1/v1", &status, vars, 3, text, sizeof text), 61.5, 1e-5) ? TRUE : FALSE;
    VR_FormulInvullen("q1*l1/v1", &status, vars, 3, text, sizeof text);
    ok &= std::strcmp(text, "123*5/10") == 0 ? TRUE : FALSE;
    return ok;
}

void UnitTest_KDFRM_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    kpunittest::BeginSuiteLog(ctx, "kdfrm-unittest.log.htm", &flag, true);
    TESTPROC_Rel_Info_KDFRM(ctx, Rel_Info_KDFRM(), 0.001);
    TESTPROC_KDFRM_MSVS_CheckVersie(ctx, 17);
    TESTPROC_Init_of_Exit_KDFRM(ctx, "VRTEST", TRUE);
    KDFRM_UnitTest_Formules(ctx);
    VrLib_UnitTest_EndLog(ctx, &flag);
}

int UnitTest_KDFRM_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KDFRM_Suite(ctx);
    return ctx->failCount;
}
