// Tests of the closed forms of a beam on an elastic foundation against the kernel's reference values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "rek_bedding.h"

using namespace kprek;

namespace {
// The self-test records hold minus the bedding modulus; the functions use |k|.
RekBeddingCoefficienten record1() { return {{1, -2, 3, -4, 5, -6}, 7000, -8000}; }
RekBeddingCoefficienten record2() { return {{0, -0.00181344, 0, 0.00477403, -0.0002, 0}, 15040, -50000}; }

struct Rij {
  int record;
  const char* functie;
  double waarden[5];
};
const double kPosities[5] = {0, 1.0, 2.5, 4.0, 5.0};

double evalueer(RekContext& ctx, const std::string& f, const RekBeddingCoefficienten& c, double x) {
  if (f == "shear") return RekBeddingDwarskracht(ctx, c, x);
  if (f == "moment") return RekBeddingMoment(ctx, c, x);
  if (f == "rotation") return RekBeddingRotatie(ctx, c, x);
  if (f == "deflection") return RekBeddingDoorbuiging(ctx, c, x);
  if (f == "pressure") return RekBeddingGronddruk(ctx, c, x);
  return RekBeddingIntegraal(ctx, c, x);
}
std::ostream& operator<<(std::ostream& o, const Rij& r) { return o << "record " << r.record << " " << r.functie; }
}  // namespace

class RekBeddingReferentie : public ::testing::TestWithParam<Rij> {};

// Reference values kept by the kernel's own self-test (printed to four to eight digits: 1e-4 relative).
TEST_P(RekBeddingReferentie, MatchesTheKeptValues) {
  const Rij r = GetParam();
  RekContext ctx;
  const RekBeddingCoefficienten c = r.record == 1 ? record1() : record2();
  for (int i = 0; i < 5; ++i) {
    const double want = r.waarden[i];
    const double got = evalueer(ctx, r.functie, c, kPosities[i]);
    EXPECT_NEAR(got, want, 1e-4 * std::fabs(want) + 1e-6) << "x = " << kPosities[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RekBeddingReferentie,
    ::testing::Values(
        Rij{1, "shear", {-43769.04, -37582.5, -105366.46, -24648.07, 456997.35}},
        Rij{1, "moment", {22449.94, -13809.4, -115221.68, -265303.57, -93182.587}},
        Rij{1, "rotation", {-2.92444, -2.381737, -14.29957, -56.88624, -88.17404}},
        Rij{1, "deflection", {1.0, -1.232, -11.05949, -60.150247, -134.6243}},
        Rij{1, "pressure", {-32000.0, 20330.586, 46990.65, -240455.57, -766061.4}},
        Rij{1, "integral", {5.4711296, 5.31115, -1.745834, -47.10559, -141.7912}},
        Rij{2, "shear", {250.0, 291.5, -647.5, -5627.877, -4408.436}},
        Rij{2, "moment", {0, 266.87, 339.53, -3943.83, -10054.21}},
        Rij{2, "rotation", {-0.003463, 0.0051399, 0.046061, -0.069325, -0.539268}},
        Rij{2, "deflection", {0, -0.0006354, 0.036017, 0.07081, -0.1984337}},
        Rij{2, "pressure", {10.0, -21.76795, 1810.8619, 3550.5297, -9911.6839}},
        Rij{2, "integral", {-0.004999, -0.0060298, 0.0124499, 0.1117575, 0.0871687}}));

TEST(RekBedding, ZeroBeddingLeavesOnlyTheDeflection) {
  RekContext ctx;
  RekBedCoefficienten c{{2, 1, 1, 1, 0.5, 0.5}, 1000, 0};
  EXPECT_EQ(RekBedLambda(c.EI, c.k), 0.0);
  EXPECT_EQ(RekBedDoorbuiging(ctx, c, 3.0), 2.0);
  EXPECT_EQ(RekBedHoekverdraaiing(ctx, c, 3.0), 0.0);
  EXPECT_EQ(RekBedMoment(ctx, c, 3.0), 0.0);
  EXPECT_EQ(RekBedDwarskracht(ctx, c, 3.0), 0.0);
  EXPECT_EQ(RekBedIntegraal(ctx, c, 3.0), 0.0);
  EXPECT_EQ(RekBedReactie(ctx, c, 3.0), 0.0);
}

TEST(RekBedding, NegativeBeddingEqualsItsMagnitudeAndFormsAreConsistent) {
  RekContext ctx;
  RekBedCoefficienten a = record1(), b = record1();
  b.k = -a.k;
  EXPECT_EQ(RekBedMoment(ctx, a, 2.2), RekBedMoment(ctx, b, 2.2));
  // w' and EI w'' are the derivatives of w and EI w'.
  const double h = 1e-5, x = 1.7;
  const double dw = (RekBedDoorbuiging(ctx, a, x + h) - RekBedDoorbuiging(ctx, a, x - h)) / (2 * h);
  EXPECT_NEAR(RekBedHoekverdraaiing(ctx, a, x), dw, 1e-6 * std::fabs(dw));
  const double dm = a.EI * (RekBedHoekverdraaiing(ctx, a, x + h) - RekBedHoekverdraaiing(ctx, a, x - h)) / (2 * h);
  EXPECT_NEAR(RekBedMoment(ctx, a, x), dm, 1e-5 * std::fabs(dm));
  const double di = (RekBedIntegraal(ctx, a, x + h) - RekBedIntegraal(ctx, a, x - h)) / (2 * h);
  EXPECT_NEAR(RekBedDoorbuiging(ctx, a, x), di, 1e-6 * std::fabs(di));
}

TEST(RekHetenyiF, NearlyEqualArgumentsShareOneEvaluation) {
  RekContext ctx;
  double f1[5] = {9, 0, 0, 0, 0}, f2[5];
  RekHetenyiF(ctx, 0.7, f1);
  EXPECT_EQ(f1[0], 9.0);  // element 0 is not touched
  RekHetenyiF(ctx, 0.7 + 5e-11, f2);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(f1[i], f2[i]);
  EXPECT_DOUBLE_EQ(f1[1], std::cosh(0.7) * std::cos(0.7));
}

// The functions and lambda kept per thread are the numbers computed afresh, bit for bit: many arguments (more
// than the table holds, so entries are replaced) asked for in turn, each from a context without a last value.
TEST(RekHetenyiF, KeptValuesAreTheFreshNumbers) {
  auto vers = [](double xi, double f[5]) {
    const double co = std::cos(xi), ch = std::cosh(xi), si = std::sin(xi), sh = std::sinh(xi);
    f[1] = ch * co;
    f[2] = ch * si + sh * co;
    f[3] = sh * si;
    f[4] = ch * si - sh * co;
  };
  for (int ronde = 0; ronde < 3; ++ronde)
    for (int i = 0; i < 3000; ++i) {
      const double xi = ronde == 2 ? 2.0 - i * 7.3e-4 : i * 6.7e-4 + (ronde == 1 ? 1e-17 * i : 0.0);
      RekContext ctx;
      double f[5] = {0, 0, 0, 0, 0}, g[5] = {0, 0, 0, 0, 0};
      RekHetenyiF(ctx, xi, f);
      vers(xi, g);
      ASSERT_EQ(std::memcmp(f + 1, g + 1, 4 * sizeof(double)), 0) << xi;
    }
  const double EI[] = {2.1e5, 3.3e4, 3.3e4, 1.0}, k[] = {1000.0, 1000.0, -0.1, 1000.0};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 4; ++i) {
      const double l = RekBedLambda(EI[i], k[i]);
      const double vers = std::pow(std::fabs(k[i]) / (4.0 * EI[i]), 0.25);
      EXPECT_EQ(std::memcmp(&l, &vers, sizeof l), 0) << i;
    }
  EXPECT_EQ(RekBedLambda(0.0, 1000.0), 0.0);
}
