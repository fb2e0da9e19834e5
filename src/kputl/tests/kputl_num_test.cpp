// Tests of the numeric utilities: rounding, comparisons, angles, interpolation, statistics and fits.
#include "kputl_flags.h"
#include "kputl_num.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

enum class TestVlag : int { Geen = 0, A = 1, B = 2, C = 4 };
KPUTL_FLAG_OPERATORS(TestVlag)

struct RoundCase {
    double x;
    int dec;
    double expected;
};

class KputlRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(KputlRound, VrRoundAndDRoundAgree)
{
    const auto& c = GetParam();
    EXPECT_NEAR(vr_round(c.x, c.dec), c.expected, 1e-12) << c.x << " " << c.dec;
    EXPECT_NEAR(KPUTL_dRound(c.x, c.dec), c.expected, 1e-12) << c.x << " " << c.dec;
    EXPECT_NEAR(dRound(c.x, c.dec), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, KputlRound,
                         ::testing::Values(RoundCase{1.2345678, 3, 1.235}, RoundCase{1.2345678, 2, 1.23},
                                           RoundCase{1.2345678, 1, 1.2}, RoundCase{1.2345678, 0, 1.0},
                                           RoundCase{1.2345678, -1, 0.0}, RoundCase{8.7654321, 3, 8.765},
                                           RoundCase{8.7654321, 2, 8.77}, RoundCase{8.7654321, 1, 8.8},
                                           RoundCase{8.7654321, 0, 9.0}, RoundCase{8.7654321, -1, 10.0}));

TEST(KputlRoundExtra, NegativeDecimalsAndHalves)
{
    EXPECT_EQ(KPUTL_dRound(8765.4321, -1), 8770.0);
    EXPECT_EQ(KPUTL_dRound(8765.4321, -2), 8800.0);
    EXPECT_EQ(KPUTL_dRound(8765.4321, -3), 9000.0);
    // Half away from zero for dRound, half toward +infinity for vr_round.
    EXPECT_EQ(KPUTL_dRound(-2.5, 0), -3.0);
    EXPECT_EQ(KPUTL_dRound(2.5, 0), 3.0);
    EXPECT_EQ(vr_round(-2.5, 0), -2.0);
    EXPECT_FLOAT_EQ(fRound(1.2345678f, 2), 1.23f);
    // The 32-bit pass of vr_round saturates instead of overflowing.
    EXPECT_EQ(vr_round(1e12, 0), static_cast<double>(INT_MIN));
}

struct IntStepCase {
    int value, step;
    int deelbaar;
    double remainder;
    int iround;
};

class KputlIntStep : public ::testing::TestWithParam<IntStepCase> {};

TEST_P(KputlIntStep, DivisibleRemainderAndOutwardRounding)
{
    const auto& c = GetParam();
    EXPECT_EQ(IsDeelbaar(c.value, c.step), c.deelbaar);
    EXPECT_DOUBLE_EQ(vr_remainder(c.value, c.step), c.remainder);
    EXPECT_EQ(iRound(c.value, c.step), c.iround);
}

INSTANTIATE_TEST_SUITE_P(Cases, KputlIntStep,
                         ::testing::Values(IntStepCase{65, 22, 0, 21, 66}, IntStepCase{66, 22, 1, 0, 66},
                                           IntStepCase{67, 22, 0, 1, 88}, IntStepCase{-67, 22, 0, -1, -88}));

TEST(KputlIntStepExtra, ZeroDivisorIsNotAMultiple)
{
    EXPECT_EQ(IsDeelbaar(10, 0), 0);
    EXPECT_EQ(IsDeelbaar(INT_MIN, -1), 1);
}

struct RelAbsCase {
    double a, b, rel, abs;
    int expected;
};

class KputlTestEqualRelAbs : public ::testing::TestWithParam<RelAbsCase> {};

TEST_P(KputlTestEqualRelAbs, Compares)
{
    const auto& c = GetParam();
    EXPECT_EQ(KPUTL_TestEqualRelAbs(c.a, c.b, c.rel, c.abs), c.expected) << c.a << " " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KputlTestEqualRelAbs,
    ::testing::Values(RelAbsCase{0, 0, 0.02, 0.1, 1}, RelAbsCase{10, 10, 0.02, 0.1, 1},
                      RelAbsCase{1e10, 1e10, 0.02, 0.1, 1}, RelAbsCase{0, 0.2, 0.02, 0.2, 1},
                      RelAbsCase{10, 10.2, 0.02, 0.2, 1}, RelAbsCase{1e10, 1.02e10, 0.02, 0.2, 1},
                      RelAbsCase{0, 0.4, 0.02, 0.401, 1}, RelAbsCase{10, 10.4, 0.02, 0.401, 1},
                      RelAbsCase{1e10, 1.04e10, 0.02, 4.01e8, 1}, RelAbsCase{0, 0.2, 0.019, 0.19, 0},
                      RelAbsCase{10, 10.2, 0.019, 0.19, 0}, RelAbsCase{1e10, 1.02e10, 0.019, 0.19, 0},
                      RelAbsCase{0.2, 0, 0.019, 0.19, 0}, RelAbsCase{10.2, 10, 0.019, 0.19, 0},
                      RelAbsCase{1.02e10, 1e10, 0.019, 0.19, 0}, RelAbsCase{0, 0.4, 0.02, 0.399, 0},
                      RelAbsCase{10, 10.4, 0.02, 0.399, 0}, RelAbsCase{1e10, 1.04e10, 0.02, 399000, 0},
                      RelAbsCase{0, 0.3, 0.02, 0.2, 0}, RelAbsCase{10, 10.3, 0.02, 0.2, 0},
                      RelAbsCase{1e10, 1.03e10, 0.02, 0.2, 0}));

TEST(KputlCompare, RelativeTests)
{
    EXPECT_EQ(KPUTL_dTestEqualRel(100.0, 101.0, 0.01), 1);
    EXPECT_EQ(KPUTL_dTestEqualRel(100.0, 101.1, 0.01), 0);
    EXPECT_EQ(KPUTL_dTestEqualRel(0.0, 0.0, 0.01), 1); // both zero: tolerance itself is the scale
    EXPECT_EQ(KPUTL_dTestEqualRel(0.0, 1e-11, 0.01), 1);
    EXPECT_EQ(KPUTL_fTestEqualRel(100.0f, 101.0f, 0.01f), 1);
    EXPECT_EQ(KPUTL_fTestEqualRel(100.0f, 102.0f, 0.01f), 0);
    EXPECT_EQ(FixNegativeZero(-1e-11), 0.0);
    EXPECT_EQ(FixNegativeZero(-1e-10), -1e-10);
    EXPECT_EQ(FixNegativeZero(3.0), 3.0);
    int ia = 1, ib = 2;
    double min = 0;
    void* sel = nullptr;
    GetMinSelect(4.0, 4.0, &ia, &ib, &min, &sel);
    EXPECT_EQ(sel, &ib);
    EXPECT_EQ(min, 4.0);
    GetMinSelect(3.0, 4.0, &ia, &ib, &min, &sel);
    EXPECT_EQ(sel, &ia);
    EXPECT_EQ(VrIsDigit('A'), 0);
    EXPECT_EQ(VrIsDigit('z'), 0);
    EXPECT_EQ(VrIsDigit('0'), 1);
    EXPECT_EQ(VrIsDigit('9'), 1);
    EXPECT_EQ(VrIsDigit(0x130), 0);
    const double v[] = {1.0, 2.0, 1e-11, 4.0};
    EXPECT_EQ(KPUTL_EersteNietPositief(v, 4), 2);
    EXPECT_EQ(KPUTL_EersteNietPositief(v, 2), 2);
}

struct IntegerCase {
    double x, precision;
    int expected;
};

class KputlIsInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(KputlIsInteger, Tests)
{
    EXPECT_EQ(IsIntegerGetal(GetParam().x, GetParam().precision), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KputlIsInteger,
                         ::testing::Values(IntegerCase{5, 1e-5, 1}, IntegerCase{5.09, 0.1, 1},
                                           IntegerCase{5.1, 0.1, 1}, IntegerCase{5.11, 0.1, 0}));

TEST(KputlConvert, TruncationAndShorts)
{
    EXPECT_EQ(KPUTL_DoubleToInt(-2.9), -2);
    EXPECT_EQ(KPUTL_FloatToInt(2.9f), 2);
    EXPECT_EQ(KPUTL_DoubleToInt(std::nan("")), INT_MIN);
    EXPECT_EQ(KPUTL_IntToShort(70000), static_cast<short>(4464));
    EXPECT_EQ(KPUTL_IntToShort(-1), -1);
    EXPECT_EQ(KPUTL_DoubleToFloat(0.1), 0.1f);
    double a = 1, b = 2;
    dSwap(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_DOUBLE_EQ(KPUTL_dSafeDivide(1.0, 0.0, 7.0, 1e-10), 7.0);
    EXPECT_DOUBLE_EQ(KPUTL_dSafeDivide(1.0, 4.0, 7.0, 1e-10), 0.25);
    EXPECT_FLOAT_EQ(KPUTL_fSafeDivide(1.0f, 1e-12f, 7.0f, 1e-10f), 7.0f);
}

struct AngleCase {
    double x2, y2, expected;
};

class KputlGetAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(KputlGetAngle, FromOrigin)
{
    const auto& c = GetParam();
    EXPECT_NEAR(KPUTL_dGetAngle(0, 0, c.x2, c.y2), c.expected, 1e-12);
    EXPECT_NEAR(KPUTL_fGetAngle(0, 0, static_cast<float>(c.x2), static_cast<float>(c.y2)), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, KputlGetAngle,
                         ::testing::Values(AngleCase{10, 0, 0}, AngleCase{0, 10, 90}, AngleCase{0, -10, -90},
                                           AngleCase{10, 10, 45}, AngleCase{-10, 10, 135},
                                           AngleCase{-10, -10, -135}, AngleCase{10, -10, -45},
                                           AngleCase{0, 0, -90}, AngleCase{-10, 0, 180}));

TEST(KputlAngles, DegreesForms)
{
    EXPECT_NEAR(KPUTL_dGetAngle(4, 4, 14, -6), -45.0, 1e-12);
    EXPECT_NEAR(BepaalHoekInGraden(4, 3), 36.8699, 1e-4);
    EXPECT_NEAR(BepaalHoekInRadialen(4, 3), 0.6435, 1e-4);
    EXPECT_EQ(BepaalHoekInGraden(1e-11, -1e-11), 0.0);
    EXPECT_EQ(BepaalHoekInRadialen(0, 0), 0.0);
    EXPECT_NEAR(KPUTL_dTan(30), 0.57735, 1e-5);
    EXPECT_NEAR(KPUTL_dSin(30), 0.5, 1e-12);
    EXPECT_NEAR(KPUTL_dCos(30), 0.866025, 1e-6);
    EXPECT_NEAR(KPUTL_dAtan(30), 88.0908, 1e-4);
    EXPECT_NEAR(KPUTL_fTan(30), 0.57735f, 1e-5);
    EXPECT_NEAR(KPUTL_fSin(30), 0.5f, 1e-6);
    EXPECT_NEAR(KPUTL_fCos(30), 0.866025f, 1e-6);
    EXPECT_NEAR(KPUTL_fAtan(30), 88.0908f, 1e-3);
}

TEST(KputlVolumes, Formulas)
{
    EXPECT_NEAR(KPUTL_Inhoud_Rechte_Cirkelcilinder(2, 1.75), 21.991, 1e-3);
    EXPECT_NEAR(KPUTL_Inhoud_Afgeknotte_Cirkelkegel(2, 1.5, 3), 29.0597, 1e-4);
    EXPECT_EQ(KPUTL_GetKernRondeDoorsnede(8000), 1000.0);
    EXPECT_NEAR(KPUTL_OppervlakCirkel(10), 78.5398, 1e-4);
    EXPECT_DOUBLE_EQ(Polynoom4(4, 5, 6, 7, 8, 1.5), 69.125);
    EXPECT_DOUBLE_EQ(Polynoom3(5, 6, 7, 8, 1.5), 48.875);
}

TEST(KputlInterpolation, TwoPointForms)
{
    for (double x : {12.0, 18.0}) {
        const double e = x == 12.0 ? 32.0 : 8.0;
        EXPECT_DOUBLE_EQ(KPUTL_dInterpolatie(x, 10, 20, 40, 0), e);
        EXPECT_FLOAT_EQ(KPUTL_fInterpolatie(static_cast<float>(x), 10, 20, 40, 0), static_cast<float>(e));
        EXPECT_DOUBLE_EQ(KPUTL_IntPol(10, 20, x, 40, 0), e);
        EXPECT_FLOAT_EQ(fIntPol(10, 20, static_cast<float>(x), 40, 0), static_cast<float>(e));
    }
    EXPECT_EQ(KPUTL_IntPol(10, 10, 12, 40, 0), 40.0);
    EXPECT_EQ(fIntPol(10, 10, 12, 40, 0), 40.0f);
}

struct TableCase {
    double x;
    double expected;
    int found;
    double extrapolated; // column form with extrapolation asked for
};

class KputlIntPolTabel : public ::testing::TestWithParam<TableCase> {};

struct Row {
    int id;
    double x;
    float y;
};

TEST_P(KputlIntPolTabel, ArraysAndColumns)
{
    const auto& c = GetParam();
    const double xs[] = {30, 60, 90, 120};
    const double ys[] = {530, 777, 920, 987};
    double r = 0;
    int f = -1;
    KPUTL_dIntPolTabel(xs, ys, 4, c.x, &r, &f);
    EXPECT_NEAR(r, c.expected, 0.01);
    EXPECT_EQ(f, c.found);

    // The same table as a column of doubles and a column of floats in records.
    const Row rows[] = {{1, 30, 530}, {2, 60, 777}, {3, 90, 920}, {4, 120, 987}};
    KPUTL_IntPolTabelKolom(rows, &rows[0].x, 8, &rows[0].y, 4, sizeof(Row), 4, c.x, 0, &r, &f);
    EXPECT_NEAR(r, c.expected, 0.01);
    EXPECT_EQ(f, c.found);
    KPUTL_IntPolTabelKolom(rows, &rows[0].x, 8, &rows[0].y, 4, sizeof(Row), 4, c.x, 1, &r, &f);
    EXPECT_NEAR(r, c.extrapolated, 0.01);
    EXPECT_EQ(f, c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, KputlIntPolTabel,
                         ::testing::Values(TableCase{80, 872.333, 1, 872.333}, TableCase{31, 538.233, 1, 538.233},
                                           TableCase{120, 987, 1, 987}, TableCase{30, 530, 1, 530},
                                           TableCase{29, -1e38, 0, 521.767}, TableCase{121, -1e38, 0, 989.233}));

TEST(KputlIntPolTabelExtra, FallingTableShortTablesAndTypes)
{
    const double xs[] = {120, 90, 60, 30};
    const double ys[] = {987, 920, 777, 530};
    double r = 0;
    int f = 0;
    KPUTL_dIntPolTabel(xs, ys, 4, 80, &r, &f);
    EXPECT_NEAR(r, 872.333, 0.01);
    EXPECT_EQ(f, 1);
    KPUTL_dIntPolTabel(xs, ys, 1, 120, &r, &f);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(r, -1e38);
    const Row rows[] = {{1, 30, 530}, {2, 60, 777}};
    EXPECT_EQ(KPUTL_GetTypedArrayValue(rows, &rows[0].x, sizeof(Row), 8, 2, 1), 60.0);
    EXPECT_EQ(KPUTL_GetTypedArrayValue(rows, &rows[0].y, sizeof(Row), 4, 2, 0), 530.0);
    EXPECT_EQ(KPUTL_GetTypedArrayValue(rows, &rows[0].y, sizeof(Row), 2, 2, 0), 0.0);
    EXPECT_EQ(KPUTL_GetTypedArrayValue(rows, &rows[0].x, sizeof(Row), 8, 2, 2), 0.0);
    EXPECT_EQ(KPUTL_GetTypedArrayValue(rows, &rows[0].x, sizeof(Row), 8, 2, -1), 0.0);
}

TEST(KputlRondAfOpVeelvoud, Modes)
{
    EXPECT_DOUBLE_EQ(KPUTL_RondAfOpVeelvoud(17.0, 5.0, 0), 15.0);
    EXPECT_DOUBLE_EQ(KPUTL_RondAfOpVeelvoud(17.5, 5.0, 0), 20.0);
    EXPECT_DOUBLE_EQ(KPUTL_RondAfOpVeelvoud(19.0, 5.0, -1), 15.0);
    EXPECT_DOUBLE_EQ(KPUTL_RondAfOpVeelvoud(16.0, 5.0, 1), 20.0);
    // A value that is a multiple up to rounding noise stays on that multiple.
    EXPECT_DOUBLE_EQ(KPUTL_RondAfOpVeelvoud(0.3, 0.1, 1), 0.30000000000000004);
    EXPECT_DOUBLE_EQ(KPUTL_RondAfOpVeelvoud(0.3, 0.1, -1), 0.30000000000000004);
    EXPECT_EQ(KPUTL_RondAfOpVeelvoud(17.0, 0.0, 0), 17.0);
    EXPECT_EQ(KPUTL_RondAfOpVeelvoud(17.0, 5.0, 7), 17.0);
}

struct StatCase {
    std::vector<double> v;
    int kind;
    double sum, mean, variance, sd, cv;
};

class KputlStatistics : public ::testing::TestWithParam<StatCase> {};

TEST_P(KputlStatistics, FiveOutputs)
{
    const auto& c = GetParam();
    double s = -1, m = -1, var = -1, sd = -1, cv = -1;
    KPUTL_BepaalStdAfwEnVarCoeff(c.v.data(), static_cast<int>(c.v.size()), c.kind, &s, &m, &var, &sd, &cv);
    EXPECT_NEAR(s, c.sum, 1e-9);
    EXPECT_NEAR(m, c.mean, 1e-9);
    EXPECT_NEAR(var, c.variance, 0.01);
    EXPECT_NEAR(sd, c.sd, 0.01);
    EXPECT_NEAR(cv, c.cv, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KputlStatistics,
    ::testing::Values(StatCase{{1, 2, 4, 4, 9}, 2, 20, 4, 9.5, 3.08, 77.05},
                      StatCase{{2, 4, 8, 8, 18}, 2, 40, 8, 38, 6.16, 77.05},
                      StatCase{{}, 2, 0, 0, 0, 0, 0},
                      StatCase{{3, 5, 3, 1, 6, 4, 1, 3, 2, 4}, 2, 32, 3.2, 2.62, 1.62, 50.6}, StatCase{{100, 100, 100}, 1, 300, 100, 0, 0, 0},
                      StatCase{{90, 100, 110}, 1, 300, 100, 66.67, 8.16, 8.16},
                      StatCase{{1, 5, 6, 8, 10, 40, 65, 88}, 1, 223, 27.875, 947.36, 30.78, 110.4},
                      StatCase{{7}, 2, 7, 7, 0, 0, 0}, StatCase{{1, 3}, 3, 4, 2, 0, 0, 0},
                      StatCase{{-1, 1}, 1, 0, 0, 1, 1, 0}));

TEST(KputlStatisticsExtra, Means)
{
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGewogenGemiddelde(4000, 0.5, 2000, 1.5), 2500);
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGewogenGemiddelde(4000, 0.5, 0, 1.5), 1000);
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGewogenGemiddelde(4000, 0.5, 0, 0), 4000);
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGewogenGemiddelde(0, 0.5, 2000, 1.5), 1500);
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGewogenGemiddelde(0, 0, 2000, 1.5), 2000);
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGewogenGemiddelde(4000, 0, 2000, 0), 0);
    EXPECT_DOUBLE_EQ(KPUTL_BepaalGemiddelde(40, 100), 70);
}

TEST(KputlFit, LeastSquaresPolynomial)
{
    // y = 1 + 2x - 0.5x^2 exactly: the fit returns the coefficients.
    std::vector<double> xs = {-2, -1, 0, 1, 2, 3};
    std::vector<double> ys;
    for (double x : xs) {
        ys.push_back(1 + 2 * x - 0.5 * x * x);
    }
    double coef[7] = {9, 9, 9, 9, 9, 9, 9};
    ASSERT_EQ(KPUTL_KleinsteKwadratenPolynoom(xs.data(), ys.data(), 6, 2, coef), 1);
    EXPECT_NEAR(coef[0], 1.0, 1e-9);
    EXPECT_NEAR(coef[1], 2.0, 1e-9);
    EXPECT_NEAR(coef[2], -0.5, 1e-9);
    // Straight line through scattered points: the least-squares slope.
    const double lx[] = {0, 1, 2, 3};
    const double ly[] = {1, 3, 2, 4};
    ASSERT_EQ(KPUTL_KleinsteKwadratenPolynoom(lx, ly, 4, 1, coef), 1);
    EXPECT_NEAR(coef[0], 1.3, 1e-9);
    EXPECT_NEAR(coef[1], 0.8, 1e-9);

    // Degree 4 through five points of a strength curve: the interpolating polynomial.
    const double cx[] = {0, 30, 60, 90, 120};
    const double cy[] = {0, 530, 777, 920, 987};
    ASSERT_EQ(KPUTL_KleinsteKwadratenPolynoom(cx, cy, 5, 4, coef), 1);
    EXPECT_NEAR(coef[0], 0.0, 1e-8);
    EXPECT_EQ(KPUTL_TestEq(coef[1], 25.63056, 0.01), 1);
    EXPECT_EQ(KPUTL_TestEq(coef[2], -0.3335648, 0.01), 1);
    EXPECT_EQ(KPUTL_TestEq(coef[3], 0.002503086, 0.01), 1);
    EXPECT_EQ(KPUTL_TestEq(coef[4], -7.7674897e-6, 0.01), 1);
    EXPECT_NEAR(Polynoom4(coef[4], coef[3], coef[2], coef[1], coef[0], 45.0), 674.0, 1.0);

    double untouched[7] = {9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(KPUTL_KleinsteKwadratenPolynoom(xs.data(), ys.data(), 6, 6, untouched), 0);
    EXPECT_EQ(KPUTL_KleinsteKwadratenPolynoom(xs.data(), ys.data(), 2, 2, untouched), 0);
    // All x equal: the normal matrix is singular (zero pivot).
    const double same[] = {1, 1, 1, 1};
    EXPECT_EQ(KPUTL_KleinsteKwadratenPolynoom(same, ly, 4, 1, untouched), 0);
    EXPECT_EQ(KPUTL_KleinsteKwadratenPolynoom(same, ly, 4, 2, untouched), 0);
    for (double v : untouched) {
        EXPECT_EQ(v, 9.0);
    }
}

TEST(KputlFit, ParabolaThroughThreePoints)
{
    float a = 0, b = 0, c = 0;
    EXPECT_EQ(KPUTL_fParaboolDoor3Punten(0, 1, 2, 1, 2, 5, &a, &b, &c), 1); // y = x^2 + 1
    EXPECT_NEAR(a, 1.0f, 1e-6);
    EXPECT_NEAR(b, 0.0f, 1e-6);
    EXPECT_NEAR(c, 1.0f, 1e-6);
    EXPECT_EQ(KPUTL_fParaboolDoor3Punten(1, 1, 2, 1, 2, 5, &a, &b, &c), 0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
}

TEST(KputlArrays, SortUniqueAndMatrices)
{
    int v[] = {5, 3, 5, 1, 3, 9};
    int n = 6;
    KPUTL_SorteerUniek(v, &n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], 5);
    EXPECT_EQ(v[3], 9);
    int zero = 0;
    KPUTL_SorteerUniek(v, &zero);
    EXPECT_EQ(zero, 0);

    // C[2][3] = A[2][2] * B[2][3]; argument order C, B, A, L=3, M=2, N=2.
    const double A[] = {1, 2, 3, 4};
    const double B[] = {1, 0, 2, 0, 1, 3};
    double C[6] = {};
    MatrixMultiply(C, B, A, 3, 2, 2);
    const double expected[] = {1, 2, 8, 3, 4, 18};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(C[i], expected[i]) << i;
    }
    double m[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    MatrixTranspose(m, 3);
    const double t[] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(m[i], t[i]) << i;
    }
}

TEST(KputlArrays, DoubleMatrixRowsAndEmptyTables)
{
    KPUTL_DoubleMatrix m(3, 4, false);
    ASSERT_NE(m.data, nullptr);
    m.Row(0)[0] = 9901;
    m.Row(1)[2] = 9912;
    m.Row(1)[3] = 9913;
    EXPECT_EQ(m.data[0], 9901);
    EXPECT_EQ(m.data[6], 9912);   // row after row: row 1 starts at element 4
    EXPECT_EQ(m.data[7], 9913);
    KPUTL_DoubleMatrix z(2, 2, true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(z.data[i], 0.0);
    KPUTL_DoubleMatrix none(0, 5, true);
    EXPECT_EQ(none.data, nullptr);
}

TEST(KputlArrays, FlagEnumerationOperators)
{
    TestVlag v = TestVlag::A | TestVlag::C;
    EXPECT_EQ(static_cast<int>(v), 5);
    v &= TestVlag::C;
    EXPECT_EQ(v, TestVlag::C);
    v ^= TestVlag::C;
    EXPECT_EQ(v, TestVlag::Geen);
    EXPECT_EQ(static_cast<int>(~TestVlag::Geen), -1);
    int steps = 0;
    for (TestVlag i = TestVlag::Geen; i != TestVlag::C; ++i) ++steps;
    EXPECT_EQ(steps, 4);
    v = TestVlag::C;
    v -= 2;
    EXPECT_EQ(v, TestVlag::B);
    EXPECT_EQ(v--, TestVlag::B);
    EXPECT_EQ(v + 3, TestVlag::C);
}

} // namespace
