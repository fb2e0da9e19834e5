// The utility library's suite: polynomials, distances, lengths, rounding, comparisons, means,
// interpolation, volumes, angles and whole-number functions through the checked calls; then, with the
// log closed, the matrix check, the least-squares check and the floating-point trace.
#include <cmath>
#include <cstring>

#include "KpUnitTestRunner.h"
#include "VrTrace.h"
#include "kput_outside.h"
#include "kput_wrappers.h"
#include "kputl_flags.h"
#include "kputl_num.h"
#include "own_suites.h"

namespace {
constexpr double kTol = 0.001;

// A flag enumeration for the operator exercise.
enum class OefenVlag : int { Geen = 0, Eerste = 1, Tweede = 2, Derde = 4 };
KPUTL_FLAG_OPERATORS(OefenVlag)

// Every operator of the flag enumerations once, and a loop up and one down (nothing is compared).
int OperatorExercise()
{
    OefenVlag v = OefenVlag::Geen;
    ++v;
    --v;
    v += 2;
    v -= 1;
    v = v + 1;
    v = v - 1;
    v = v | OefenVlag::Derde;
    v = v & OefenVlag::Derde;
    v |= OefenVlag::Tweede;
    v &= OefenVlag::Tweede;
    v = ~v;
    v = v ^ OefenVlag::Eerste;
    int n = 0;
    for (OefenVlag i = OefenVlag::Geen; i != OefenVlag::Derde; ++i) ++n;
    for (OefenVlag i = OefenVlag::Derde; i != OefenVlag::Geen; --i) ++n;
    return n + static_cast<int>(v);
}

BOOL TestPolynoomPunt(double c0, double c1, double c2, double c3, double c4, double x, double y, double tol)
{
    return KPUTL_dTestEqualRel(Polynoom4(c4, c3, c2, c1, c0, x), y, tol) ? TRUE : FALSE;
}

void TraceRootsFloat(float a, float b, float c)
{
    const float d = std::sqrt(b * b - 4.0f * a * c);
    VrTrace("%f\t%f\n", static_cast<double>((d - b) / (2.0f * a)), static_cast<double>((-b - d) / (2.0f * a)));
}

void TraceRootsDouble(double a, double b, double c)
{
    const double d = std::sqrt(b * b - 4.0 * a * c);
    VrTrace("%lf\t%lf\n", (d - b) / (2.0 * a), (-b - d) / (2.0 * a));
}

void TraceRootsLongDouble(double a, double b, double c)
{
    const long double la = a, lb = b, lc = c;
    const long double d = std::sqrt(lb * lb - 4.0L * la * lc);
    VrTrace("%lf\t%lf\n", static_cast<double>((d - lb) / (2.0L * la)), static_cast<double>((-lb - d) / (2.0L * la)));
}
}  // namespace

BOOL TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(STR_VRLIB_UNITTEST_CONTEXT* ctx, const double* values, int count, int kind,
                                           double som, double gem, double var, double std, double vac, double tol)
{
    STR_VRLIB_UNITTEST_COUNTER* pair = &ctx->lib[UTLIB_KPUTL].pair[0];
    ++pair->calls;
    VrLib_UnitTest_BeginTest(ctx, "KPUTL_BepaalStdAfwEnVarCoeff", 0);
    VrLib_UnitTest_WriteLine(ctx, "[input]");
    for (int i = 0; i < count; ++i) {
        char d[16];
        std::snprintf(d, sizeof d, "[%3d] ", i);
        VrLib_UnitTest_PrintDouble(ctx, "double[]", "dArray", values[i], d);
    }
    VrLib_UnitTest_PrintInt(ctx, "int", "nArray", count, "");
    double out[5] = {};
    KPUTL_BepaalStdAfwEnVarCoeff(values, count, kind, &out[0], &out[1], &out[2], &out[3], &out[4]);
    VrLib_UnitTest_WriteLine(ctx, "[output]");
    const double expected[5] = {som, gem, var, std, vac};
    const char* const names[5] = {"som", "gem", "var", "std", "vac"};
    BOOL result = TRUE;
    for (int i = 0; i < 5; ++i) result &= VrLib_UnitTest_CompareDouble(ctx, "double", names[i], expected[i], out[i], tol, "");
    VrLib_UnitTest_WriteLine(ctx, "[result]");
    VrLib_UnitTest_CompareInt(ctx, "BOOL", "bTestResult", 1, result ? 1 : 0, "");
    VrLib_UnitTest_EndTest(ctx, result, pair);
    return result;
}

BOOL MANUAL_TESTPROC_KPUTL_LiggenLijnenInelkaarsVerlengde(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const double s1 = 1000.0 * std::sin(0.017453292519943295);
    const double s15 = 1000.0 * std::sin(0.02617993877991494);
    const struct {
        double b1[4], b2[4], loodrecht, evenwijdig, hoek;
        bool expected;
    } rows[] = {
        {{1000, 100, 9000, 100}, {-1000, 100, 0, 100}, 0.001, 1000.1, 0.001, true},
        {{1000, 100, 9000, 100}, {-1000, 100, 0, 100}, 0.001, 999, 0.001, false},
        {{1000, 100, 9000, 100}, {10000, 100, 12000, 100}, 0.001, 1000.1, 0.001, true},
        {{1000, 100, 9000, 100}, {10000, 100, 12000, 100}, 0.001, 999, 0.001, false},
        {{1000, 100, 9000, 100}, {10000, 109.99, 12000, 109.99}, 10, 1000.1, 0.001, true},
        {{1000, 100, 9000, 100}, {10000, 90.01, 12000, 90.01}, 10, 1000.1, 0.001, true},
        {{1000, 100, 9000, 100}, {10000, 110.1, 12000, 110.1}, 10, 1000.1, 0.001, false},
        {{1000, 100, 9000, 100}, {10000, 89.9, 12000, 89.9}, 10, 1000.1, 0.001, false},
        {{1000, 100, 5000, 3100}, {5400, 3400, 9400, 6400}, 0.001, 500, 0.001, true},
        {{1000, 100, 9000, 100}, {9000, 100, 10000, 100 + s1}, s1 + 0.001, 1000.1, 1, true},
        {{1000, 100, 9000, 100}, {9000, 100 + s1, 10000, 100}, s1 + 0.001, 1000.1, 1, true},
        {{1000, 100, 9000, 100}, {9000, 100, 10000, 100 + s15}, s15 + 0.001, 1000.1, 1, false},
        {{1000, 100, 9000, 100}, {9000, 100 + s15, 10000, 100}, s15 + 0.001, 1000.1, 1, false},
    };
    BOOL ok = TRUE;
    for (const auto& r : rows)
        ok &= TESTPROC_LiggenLijnenInelkaarsVerlengde(ctx, r.b1[0], r.b1[1], r.b1[2], r.b1[3], r.b2[0], r.b2[1], r.b2[2],
                                                      r.b2[3], r.loodrecht, r.evenwijdig, r.hoek, r.expected ? 1 : 0, kTol);
    return ok;
}

void MANUAL_TESTPROC_KPUTL_StdAfwEnIntPol(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const double a[] = {1, 2, 4, 4, 9};
    const double a2[] = {2, 4, 8, 8, 18};
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, a, 5, 2, 20, 4, 9.5, 3.08, 77, kTol);
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, a2, 5, 2, 40, 8, 38, 6.16, 77, kTol);
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, a, 0, 2, 0, 0, 0, 0, 0, kTol);
    const double b[] = {3, 5, 3, 1, 6, 4, 1, 3, 2, 4};
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, b, 10, 2, 32, 3.2, 2.62, 1.62, 50.6, kTol);
    const double c1[] = {100, 100, 100};
    const double c2[] = {90, 100, 110};
    const double c3[] = {1, 5, 6, 8, 10, 40, 65, 88};
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, c1, 3, 1, 300, 100, 0, 0, 0, kTol);
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, c2, 3, 1, 300, 100, 66.67, 8.16, 8.16, kTol);
    TESTPROC_KPUTL_BepaalStdAfwEnVarCoeff(ctx, c3, 8, 1, 223, 27.875, 947.36, 30.78, 110.4, kTol);

    // The table interpolations are exercised, not compared.
    const double xs[] = {30, 60, 90, 120};
    const double ys[] = {530, 777, 920, 987};
    for (double x : {80.0, 31.0, 120.0, 29.0, 121.0}) {
        double r = 0.0;
        int found = 0;
        KPUTL_dIntPolTabel(xs, ys, 4, x, &r, &found);
        VrTrace("KPUTL_dIntPolTabel(%g) = %g (%d)\n", x, r, found);
    }
    // Records of 28 bytes: an int, the x and the y as doubles, an int and a float.
    unsigned char records[4 * 28] = {};
    for (int i = 0; i < 4; ++i) {
        std::memcpy(records + i * 28 + 4, &xs[i], sizeof(double));
        std::memcpy(records + i * 28 + 12, &ys[i], sizeof(double));
    }
    for (double x : {30.0, 45.0, 120.0, 10.0, 150.0}) {
        for (int mode : {0, 1}) {
            double r = 0.0;
            int found = 0;
            KPUTL_IntPolTabelKolom(records, records + 4, 8, records + 12, 8, 28, 4, x, mode, &r, &found);
            VrTrace("KPUTL_IntPolTabelKolom(%g, %d) = %g (%d)\n", x, mode, r, found);
        }
    }
    for (int i = -1; i <= 4; ++i)
        VrTrace("KPUTL_GetTypedArrayValue(%d) = %g\n", i, KPUTL_GetTypedArrayValue(records, records + 12, 28, 8, 4, i));
}

BOOL MANUAL_TESTPROC_KPUTL_Matrix(STR_VRLIB_UNITTEST_CONTEXT*)
{
    KPUTL_DoubleMatrix m(3, 4, false);
    m.Row(0)[0] = 9901;
    m.Row(1)[2] = 9912;
    m.Row(1)[3] = 9913;
    BOOL ok = KPUTL_dTestEqualRel(m.Row(0)[0], 9901, 0.001) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(m.Row(1)[2], 9912, 0.001) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(m.Row(1)[3], 9913, 0.001) ? TRUE : FALSE;
    return ok;
}

BOOL MANUAL_TESTPROC_KPUTL_KleinsteKwadraten(STR_VRLIB_UNITTEST_CONTEXT*)
{
    const double x[] = {0, 30, 60, 90, 120};
    const double y[] = {0, 530, 777, 920, 987};
    double c[5] = {};
    BOOL ok = KPUTL_KleinsteKwadratenPolynoom(x, y, 5, 4, c) == 1 ? TRUE : FALSE;
    ok &= std::fabs(c[0] - -3.572e-12) < 1e-10 ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(c[1], 25.63056, 0.01) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(c[2], -0.3335648, 0.01) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(c[3], 0.002503086, 0.01) ? TRUE : FALSE;
    ok &= KPUTL_dTestEqualRel(c[4], -7.7674897e-6, 0.01) ? TRUE : FALSE;
    const double px[] = {0, 30, 60, 90, 120, 15, 45, 75, 105};
    const double py[] = {0, 530, 777, 920, 987, 317, 674, 856, 967};
    for (int i = 0; i < 9; ++i) ok &= TestPolynoomPunt(c[0], c[1], c[2], c[3], c[4], px[i], py[i], 0.01);
    return ok;
}

BOOL MANUAL_TESTPROC_KPUTL_FloatPrecision(STR_VRLIB_UNITTEST_CONTEXT*)
{
    VrTrace("roots of equation x^2 - 4.0000000 x + 3.9999999 = 0 are : \n");
    VrTrace("for float values: \n");
    TraceRootsFloat(1.0f, -4.0f, 3.9999999f);
    VrTrace("for double values: \n");
    TraceRootsDouble(1.0, -4.0, 3.9999999);
    VrTrace("for long double values: \n");
    TraceRootsLongDouble(1.0, -4.0, 3.9999999);

    float f = 1234567890123456.8f;
    double d = 1234567890123456.8;
    long double ld = 1234567890123456.8L;
    VrTrace("startwaarde float       : %f \n", static_cast<double>(f));
    VrTrace("startwaarde double      : %lf\n", d);
    VrTrace("startwaarde long double : %lf\n", static_cast<double>(ld));
    const double factor = 1.9876543210987654e20;
    const float ffactor = static_cast<float>(factor);
    const double add = 50.0 * std::sin(1.2345678901234567);
    const float fadd = 50.0f * std::sin(1.2345679f);
    for (int i = 0; i < 10000; ++i) {
        f = (f * ffactor + fadd - fadd) / ffactor;
        d = (d * factor + add - add) / factor;
        ld = (ld * factor + add - add) / factor;
    }
    VrTrace("eind waarde float       : %lf\n", static_cast<double>(f));
    VrTrace("eind waarde double      : %lf\n", d);
    VrTrace("eind waarde long double : %lf\n", static_cast<double>(ld));

    double s = std::sqrt(3.0);
    VrTrace("s=%lf s^2=%lf\n", s, s * s);
    int n = 0;
    while (s * s < 3.0) {
        s += 2.220446049250313e-16;
        VrTrace("%lf %lf \n", s, s * s);
        ++n;
    }
    VrTrace("sqrt(3L) is approximately %d multiples of LDBL_EPSILON away from the correct value.\n", n);
    return TRUE;
}

void UnitTest_KPUTL_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 1;
    kpunittest::BeginSuiteLog(ctx, "kputl-unittest.log.htm", &flag, false);

    TESTPROC_Rel_Info_UTL(ctx, Rel_Info_UTL(), kTol);
    TESTPROC_Init_of_Exit_KPUTL(ctx, "KPUTL", TRUE);

    TESTPROC_Polynoom4(ctx, 4, 5, 6, 7, 8, 1.5, 69.125, kTol);
    TESTPROC_Polynoom3(ctx, 5, 6, 7, 8, 1.5, 48.875, kTol);

    const double r2 = 1.4142135623730951;
    TESTPROC_CalculateDistanceFromPointToLine(ctx, 0, 0, 0, 5, -1, -1, -1, -1, 0, kTol);
    TESTPROC_CalculateDistanceFromPointToLine(ctx, 0, 0, 5, 0, -1, -1, 1, -1, 0, kTol);
    TESTPROC_CalculateDistanceFromPointToLine(ctx, 0, 0, 5, 5, -1, -1, 0, -r2, 0, kTol);
    TESTPROC_CalculateDistanceFromPointToLine(ctx, 0, 0, 5, 5, 1, 1, 0, r2, 1, kTol);

    const double l2 = 5.656854249492381;
    TESTPROC_BepaalLijnLengte(ctx, 1, 0, 5, 0, 4, kTol);
    TESTPROC_BepaalLijnLengte(ctx, 0, 1, 0, 5, 4, kTol);
    TESTPROC_BepaalLijnLengte(ctx, 1, 1, 5, 5, l2, kTol);
    TESTPROC_BepaalLijnLengte3D(ctx, 1, 0, 0, 5, 0, 0, 4, kTol);
    TESTPROC_BepaalLijnLengte3D(ctx, 0, 1, 0, 0, 5, 0, 4, kTol);
    TESTPROC_BepaalLijnLengte3D(ctx, 0, 0, 1, 0, 0, 5, 4, kTol);
    TESTPROC_BepaalLijnLengte3D(ctx, 1, 1, 0, 5, 5, 0, l2, kTol);
    TESTPROC_BepaalLijnLengte3D(ctx, 0, 1, 1, 0, 5, 5, l2, kTol);
    TESTPROC_BepaalLijnLengte3D(ctx, 1, 1, 1, 5, 5, 5, 6.928203230275509, kTol);

    static const struct {
        double value;
        int decimals;
        double expected, tol;
    } rounds[] = {{1.2345678, 3, 1.235, 0.0001}, {1.2345678, 2, 1.23, kTol},  {1.2345678, 1, 1.2, kTol},
                  {1.2345678, 0, 1, kTol},        {1.2345678, -1, 0, kTol},    {8.7654321, 3, 8.765, 0.0001},
                  {8.7654321, 2, 8.77, kTol},     {8.7654321, 1, 8.8, kTol},   {8.7654321, 0, 9, kTol},
                  {8.7654321, -1, 10, kTol},      {8765.4321, -1, 8770, kTol}, {8765.4321, -2, 8800, kTol},
                  {8765.4321, -3, 9000, kTol}};
    for (int i = 0; i < 10; ++i) TESTPROC_vr_round(ctx, rounds[i].value, rounds[i].decimals, rounds[i].expected, rounds[i].tol);
    for (const auto& r : rounds) TESTPROC_KPUTL_dRound(ctx, r.value, r.decimals, r.expected, r.tol);

    static const struct {
        double a, b, rel, abs;
        int expected;
    } equal[] = {{0, 0, 0.02, 0.1, 1},          {10, 10, 0.02, 0.1, 1},          {1e10, 1e10, 0.02, 0.1, 1},
                 {0, 0.2, 0.02, 0.2, 1},        {10, 10.2, 0.02, 0.2, 1},        {1e10, 1.02e10, 0.02, 0.2, 1},
                 {0, 0.2, 0.019, 0.19, 0},      {10, 10.2, 0.019, 0.19, 0},      {1e10, 1.02e10, 0.019, 0.19, 0},
                 {0.2, 0, 0.019, 0.19, 0},      {10.2, 10, 0.019, 0.19, 0},      {1.02e10, 1e10, 0.019, 0.19, 0},
                 {0, 0.4, 0.02, 0.401, 1},      {10, 10.4, 0.02, 0.401, 1},      {1e10, 1.04e10, 0.02, 4.01e8, 1},
                 {0, 0.4, 0.02, 0.399, 0},      {10, 10.4, 0.02, 0.399, 0},      {1e10, 1.04e10, 0.02, 399000, 0},
                 {0, 0.3, 0.02, 0.2, 0},        {10, 10.3, 0.02, 0.2, 0},        {1e10, 1.03e10, 0.02, 0.2, 0}};
    for (const auto& e : equal) TESTPROC_KPUTL_TestEqualRelAbs(ctx, e.a, e.b, e.rel, e.abs, static_cast<uint8_t>(e.expected), kTol);

    TESTPROC_KPUTL_BepaalGewogenGemiddelde(ctx, 4000, 0.5, 2000, 1.5, 2500, kTol);
    TESTPROC_KPUTL_BepaalGewogenGemiddelde(ctx, 4000, 0.5, 0, 1.5, 1000, kTol);
    TESTPROC_KPUTL_BepaalGewogenGemiddelde(ctx, 4000, 0.5, 0, 0, 4000, kTol);
    TESTPROC_KPUTL_BepaalGewogenGemiddelde(ctx, 0, 0.5, 2000, 1.5, 1500, kTol);
    TESTPROC_KPUTL_BepaalGewogenGemiddelde(ctx, 0, 0, 2000, 1.5, 2000, kTol);
    TESTPROC_KPUTL_BepaalGewogenGemiddelde(ctx, 4000, 0, 2000, 0, 0, kTol);
    TESTPROC_KPUTL_BepaalGemiddelde(ctx, 40, 100, 70, kTol);

    TESTPROC_KPUTL_fInterpolatie(ctx, 12, 10, 20, 40, 0, 32, kTol);
    TESTPROC_KPUTL_fInterpolatie(ctx, 18, 10, 20, 40, 0, 8, kTol);
    TESTPROC_KPUTL_dInterpolatie(ctx, 12, 10, 20, 40, 0, 32, kTol);
    TESTPROC_KPUTL_dInterpolatie(ctx, 18, 10, 20, 40, 0, 8, kTol);

    TESTPROC_KPUTL_Inhoud_Rechte_Cirkelcilinder(ctx, 2, 1.75, 21.991, kTol);
    TESTPROC_KPUTL_Inhoud_Afgeknotte_Cirkelkegel(ctx, 2, 1.5, 3, 29.0597, kTol);

    TESTPROC_KPUTL_fTan(ctx, 30.0f, 0.57735f, kTol);
    TESTPROC_KPUTL_fSin(ctx, 30.0f, 0.5f, kTol);
    TESTPROC_KPUTL_fCos(ctx, 30.0f, 0.866f, kTol);
    TESTPROC_KPUTL_fAtan(ctx, 30.0f, 88.0908f, kTol);
    TESTPROC_KPUTL_dTan(ctx, 30.0, 0.57735, kTol);
    TESTPROC_KPUTL_dSin(ctx, 30.0, 0.5, kTol);
    TESTPROC_KPUTL_dCos(ctx, 30.0, 0.866, kTol);
    TESTPROC_KPUTL_dAtan(ctx, 30.0, 88.0908, kTol);

    TESTPROC_IsIntegerGetal(ctx, 5, 1e-5, 1, kTol);
    TESTPROC_IsIntegerGetal(ctx, 5.09, 0.1, 1, kTol);
    TESTPROC_IsIntegerGetal(ctx, 5.1, 0.1, 1, kTol);
    TESTPROC_IsIntegerGetal(ctx, 5.11, 0.1, 0, kTol);

    TESTPROC_KPUTL_GetKernRondeDoorsnede(ctx, 8000, 1000, kTol);

    static const double angles[][5] = {{0, 0, 10, 0, 0},      {0, 0, 0, 10, 90},     {0, 0, 0, -10, -90},
                                       {0, 0, 10, 10, 45},    {0, 0, -10, 10, 135},  {0, 0, -10, -10, -135},
                                       {0, 0, 10, -10, -45},  {4, 4, 14, -6, -45}};
    for (const auto& a : angles) TESTPROC_KPUTL_dGetAngle(ctx, a[0], a[1], a[2], a[3], a[4], kTol);
    for (const auto& a : angles)
        TESTPROC_KPUTL_fGetAngle(ctx, static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2]),
                                 static_cast<float>(a[3]), static_cast<float>(a[4]), kTol);

    TESTPROC_BepaalHoekInGraden(ctx, 4, 3, 36.87, kTol);
    TESTPROC_BepaalHoekInRadialen(ctx, 4, 3, 0.6435, kTol);

    TESTPROC_KPUTL_IntPol(ctx, 10, 20, 12, 40, 0, 32, kTol);
    TESTPROC_KPUTL_IntPol(ctx, 10, 20, 18, 40, 0, 8, kTol);

    TESTPROC_VrIsDigit(ctx, 'A', 0);
    TESTPROC_VrIsDigit(ctx, 'z', 0);
    TESTPROC_VrIsDigit(ctx, '0', 1);
    TESTPROC_VrIsDigit(ctx, '9', 1);

    MANUAL_TESTPROC_KPUTL_LiggenLijnenInelkaarsVerlengde(ctx);

    static const int whole[][4] = {{65, 0, 21, 66}, {66, 1, 0, 66}, {67, 0, 1, 88}};
    for (const auto& w : whole) TESTPROC_IsDeelbaar(ctx, w[0], 22, static_cast<uint8_t>(w[1]));
    for (const auto& w : whole) TESTPROC_vr_remainder(ctx, w[0], 22, w[2], kTol);
    for (const auto& w : whole) TESTPROC_iRound(ctx, w[0], 22, w[3]);

    MANUAL_TESTPROC_KPUTL_StdAfwEnIntPol(ctx);
    VrLib_UnitTest_EndLog(ctx, &flag);
}

int UnitTest_KPUTL_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    const int exercised = OperatorExercise();
    (void)exercised;
    UnitTest_KPUTL_Suite(ctx);
    BOOL unreported = MANUAL_TESTPROC_KPUTL_Matrix(ctx);
    unreported &= MANUAL_TESTPROC_KPUTL_KleinsteKwadraten(ctx);
    unreported &= MANUAL_TESTPROC_KPUTL_FloatPrecision(ctx);
    (void)unreported;
    return VrLib_UnitTest_FailCount(ctx->failCount);
}
