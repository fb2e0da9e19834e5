// Tests of the bar and segment stiffness, fixed-end forces and the small dense solvers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "rek_segment.h"
#include "rek_stretch.h"

using namespace kprek;

namespace {
constexpr double E = 3e7, I = 0.0016, A = 0.12, L = 5.0, EI = E * I;
const std::array<double, 6> kStar{1e15, 1e15, 1e15, 1e15, 1e15, 1e15};

void expectRel(double got, double want, double tol = 1e-9) {
  EXPECT_NEAR(got, want, tol * std::max(1.0, std::fabs(want))) << "want " << want;
}
}  // namespace

TEST(RekStaafStijfheid, RigidEndsWithoutShearGiveTheClassicalTerms) {
  RekMat6 K;
  RekStaafStijfheid(L, A, I, 1, false, 0.2, 0.0, E, false, kStar, K);
  expectRel(K[2][2], 4 * EI / L);   // k1
  expectRel(K[5][5], 4 * EI / L);   // k2
  expectRel(K[2][5], 2 * EI / L);   // k12
  expectRel(K[1][1], 12 * EI / (L * L * L));  // D
  expectRel(K[1][2], -6 * EI / (L * L));      // -C
  expectRel(K[0][0], E * A / L);              // axial
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(K[r][c], K[c][r]);
}

TEST(RekStaafStijfheid, ReleasedEndTwoGivesThreeEIOverL) {
  RekMat6 K;
  RekStaafStijfheid(L, A, I, 1, false, 0.2, 0.0, E, false, {1e15, 1e15, 1e15, 1e15, 1e15, 0.0}, K);
  expectRel(K[2][2], 3 * EI / L);
  EXPECT_EQ(K[5][5], 0.0);
  EXPECT_EQ(K[2][5], 0.0);
  expectRel(K[1][1], 3 * EI / (L * L * L));
}

TEST(RekStaafStijfheid, FiniteSpringsAreSlightlySofterThanRigid) {
  RekMat6 K, Ks;
  RekStaafStijfheid(L, A, I, 1, false, 0.2, 0.0, E, false, kStar, K);
  RekStaafStijfheid(L, A, I, 1, false, 0.2, 0.0, E, false, {1e15, 1e15, 5e13, 1e15, 1e15, 5e13}, Ks);
  EXPECT_LT(Ks[2][2], K[2][2]);
  EXPECT_GT(Ks[2][2], 0.999999 * K[2][2]);
}

TEST(RekStaafStijfheid, TorsionSwitchGivesGItOverL) {
  RekMat6 K;
  const double nu = 0.2, It = 0.01;
  RekStaafStijfheid(L, A, I, It, true, nu, 0.0, E, false, kStar, K);
  expectRel(K[0][0], E / (2 * (1 + nu)) * It / L);
  expectRel(K[0][3], -E / (2 * (1 + nu)) * It / L);
  RekStaafStijfheid(L, A, I, It, true, nu, 0.0, E, true, kStar, K);
  expectRel(K[0][0], E * 0.0625 * It / L);
}

// Timoshenko cantilever under a tip force P: w = P L^3/(3 EI) + P L kappa/(G A)   (shear area A/kappa)
TEST(RekStaafStijfheid, ShearDeformationMatchesTimoshenkoCantilever) {
  const double nu = 0.2, kappa = 1.2, P = 10.0, Lc = 1.5;  // short beam: shear matters
  const double G = E / (2 * (1 + nu));
  RekMat6 K;
  RekStaafStijfheid(Lc, A, I, 1, false, nu, kappa, E, false, kStar, K);
  // End 1 clamped: solve the 2 x 2 system of (w2, theta2) for the force P along w2.
  const double a = K[4][4], b = K[4][5], d = K[5][5];
  const double det = a * d - b * b;
  const double w2 = d * P / det, th2 = -b * P / det;
  expectRel(w2, P * Lc * Lc * Lc / (3 * EI) + P * Lc * kappa / (G * A), 1e-12);
  expectRel(th2, -P * Lc * Lc / (2 * EI), 1e-12);  // theta_y' = -slope, the slope is P L^2/(2EI)
}

TEST(RekTrapeziumBelasting, FullUniformLoadGivesTwelfthsAndHalves) {
  double V1, V2, M1, M2;
  const double q = 7.0;
  RekTrapeziumBelasting(V1, V2, M1, M2, L, q, q, 0, 0, 0, EI);
  expectRel(M1, q * L * L / 12);
  expectRel(M2, -q * L * L / 12);
  expectRel(V1, q * L / 2);
  expectRel(V2, q * L / 2);
  // Symmetric loads keep their end moments with shear deformation.
  RekTrapeziumBelasting(V1, V2, M1, M2, L, q, q, 0, 0, 0.5, EI);
  expectRel(M1, q * L * L / 12);
}

TEST(RekTrapeziumBelasting, ShearParameterEntersAsDocumented) {
  double V1, V2, M1, M2;
  const double q1 = 2, q2 = 8, phi = 0.5;
  RekTrapeziumBelasting(V1, V2, M1, M2, L, q1, q2, 0, 0, phi, EI);
  // Simply supported end rotations of a triangle-plus-uniform load.
  const double th1 = L / (360 * L * EI) * (q2 * 7 * L * L * L + q1 * 8 * L * L * L);
  const double th2 = -L / (360 * L * EI) * (q1 * 7 * L * L * L + q2 * 8 * L * L * L);
  expectRel(M1, (2.5 * th1 + 0.5 * th2) * 2 * EI / (2 * L));
  expectRel(M2, (2.5 * th2 + 0.5 * th1) * 2 * EI / (2 * L));
  expectRel(V1 + V2, (q1 + q2) / 2 * L);
}

TEST(RekLoadTransversePoint, MidSpanForceGivesEighthsAndHalves) {
  double V1, V2, M1, M2;
  const double P = 12.0;
  RekLoadTransversePoint(V1, V2, M1, M2, L, P, L / 2, EI, 0.0);
  expectRel(M1, P * L / 8);
  expectRel(M2, -P * L / 8);
  expectRel(V1, P / 2);
  expectRel(V2, P / 2);
}

TEST(RekElementLoadLocal, MidSpanForceAlongZGoesToShearZAndMomentY) {
  RekContext ctx;
  RekVastEind fe{};
  RekSpanLast p;
  p.soort = 'P';
  p.richting = 'Z';
  p.w1 = p.w2 = 12.0;
  p.a = L / 2;
  RekLastSectie s;
  s.EIy = EI;
  RekElementLoadLocal(ctx, fe, L, p, s, nullptr, false);
  expectRel(fe[2], 6.0);
  expectRel(fe[8], 6.0);
  expectRel(fe[4], -12.0 * L / 8);  // theta_y' = -slope
  expectRel(fe[10], 12.0 * L / 8);
}

TEST(RekInverteer4, InvertsAndRefusesSingular) {
  RekMat4 M{{{4, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 2, 1}, {0, 0, 1, 5}}};
  const RekMat4 M0 = M;
  ASSERT_TRUE(RekInverteer4(M, 4));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += M0[r][k] * M[k][c];
      EXPECT_NEAR(s, r == c ? 1.0 : 0.0, 1e-12);
    }
  RekMat4 S{{{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 0, 1, 0}, {0, 1, 0, 1}}};
  EXPECT_FALSE(RekInverteer4(S, 4));
}

TEST(RekAfronden3, RoundsHalfAwayFromZero) {
  EXPECT_DOUBLE_EQ(RekAfronden3(0.0015), 0.002);
  EXPECT_DOUBLE_EQ(RekAfronden3(-0.0015), -0.002);
  EXPECT_DOUBLE_EQ(RekAfronden3(1.23449), 1.234);
}

namespace {
RekSegmentInvoer segment(double len, double k, double q = 0) {
  RekSegmentInvoer s;
  s.L = len;
  s.A = A;
  s.I = I;
  s.E = E;
  s.nu = 0.2;
  s.k = k;
  s.q1 = s.q2 = q;
  return s;
}
void expectMatNear(const RekMat4& a, const RekMat4& b, double rel) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a[r][c], b[r][c], rel * std::fabs(b[r][r]) + 1e-9) << r << "," << c;
}
}  // namespace

class RekSegmentKeten : public ::testing::TestWithParam<double> {};

TEST_P(RekSegmentKeten, TwoHalvesEqualOneWholeSegment) {
  const double k = GetParam();
  RekContext ctx;
  RekMat4 K1, K2;
  double F1[4], F2[4];
  ASSERT_EQ(RekSegmentStijfheid(ctx, 1, 1, segment(L, k, -10), K1, F1), REK_OK);
  ASSERT_EQ(RekSegmentStijfheid(ctx, 1, 2, segment(L / 2, k, -10), K2, F2), REK_OK);
  ASSERT_EQ(RekSegmentStijfheid(ctx, 2, 2, segment(L / 2, k, -10), K2, F2), REK_OK);
  expectMatNear(K2, K1, 1e-9);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(F2[i], F1[i], 1e-8 * (1 + std::fabs(F1[i])));
}
INSTANTIATE_TEST_SUITE_P(ZonderEnMetBedding, RekSegmentKeten, ::testing::Values(0.0, 2e4, 5e5));

TEST(RekSegmentStijfheid, BeddedFormTendsToTheUnbeddedOneForSmallBedding) {
  RekContext ctx;
  RekMat4 K0, Kb;
  double F0[4], Fb[4];
  ASSERT_EQ(RekSegmentStijfheid(ctx, 1, 1, segment(L, 0.0, -10), K0, F0), REK_OK);
  ASSERT_EQ(RekSegmentStijfheid(ctx, 1, 1, segment(L, 0.02, -10), Kb, Fb), REK_OK);
  expectMatNear(Kb, K0, 1e-4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Fb[i], F0[i], 1e-3 * (1 + std::fabs(F0[i])));
  // The unbedded segment in the slope convention: K(w1, theta1) = +6EI/L^2, loads (qL/2, qL^2/12, ...).
  expectRel(K0[0][1], 6 * EI / (L * L));
  expectRel(F0[1], -10 * L * L / 12);
}

TEST(RekSegmentStijfheid, PrescribedEndValuesSolveTheBar) {
  // Simply supported bar under q: deflections 0 prescribed; end slopes are +/- q L^3 / (24 EI).
  RekContext ctx;
  RekMat4 K;
  double F[4];
  double v[4] = {0, 0, 0, 0};
  const int vlag[4] = {2, 4, 0, 0};
  const double q = -10;
  ASSERT_EQ(RekSegmentStijfheid(ctx, 1, 1, segment(L, 0.0, q), K, F, v, vlag), REK_OK);
  EXPECT_NEAR(v[0], 0, 1e-12);
  expectRel(v[1], q * L * L * L / (24 * EI), 1e-9);
  expectRel(v[3], -q * L * L * L / (24 * EI), 1e-9);
  // Without any prescribed value the free unbedded bar is a mechanism: reported, not used.
  const int geen[4] = {0, 0, 0, 0};
  EXPECT_EQ(RekSegmentStijfheid(ctx, 1, 1, segment(L, 0.0, q), K, F, v, geen), REK_INSTABIEL);
}

TEST(RekCondenseer, EliminatesTheMiddleThird) {
  // Two springs in series: k1 between dofs 0-1, k2 between 1-2 (n = 3, t = 1): condensed 1/(1/k1 + 1/k2).
  RekMat6 K{};
  const double k1 = 2, k2 = 6;
  K[0][0] = k1; K[0][1] = K[1][0] = -k1; K[1][1] = k1 + k2; K[1][2] = K[2][1] = -k2; K[2][2] = k2;
  double f[6] = {0, 4, 0, 0, 0, 0};
  RekCondenseer(K, f, 3);
  EXPECT_NEAR(K[0][0], 1.5, 1e-12);
  EXPECT_NEAR(K[0][1], -1.5, 1e-12);
  EXPECT_NEAR(f[0], 4 * k1 / (k1 + k2), 1e-12);
  EXPECT_EQ(K[2][2], 0.0);
}

namespace {
bool zelfdeBits(const RekMat4& a, const RekMat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool zelfdeBits(const double* a, const double* b) { return std::memcmp(a, b, 4 * sizeof(double)) == 0; }

// A run of pieces as a bar's chain or deflection line meets them: repeats of length, section and bedding with
// other loads, extra forces and temperatures; weak beddings (the unbedded form, the bedding lumped), no
// bedding, a lifted piece, an end spring; more distinct pieces than the memory holds, then the replaced ones
// again.
std::vector<RekSegmentInvoer> stukkenReeks() {
  std::vector<RekSegmentInvoer> r;
  auto voeg = [&](double len, double k, double q1, double q2) {
    RekSegmentInvoer s = segment(len, k, q1);
    s.q2 = q2;
    r.push_back(s);
  };
  voeg(1.0, 2000, -10, -10);
  voeg(1.0, 2000, -12, -3);
  voeg(0.5, 2000, 0, 0);
  voeg(0.5, 0.1, -10, -10);  // lifted: lambda L below 0.02, the unbedded form
  voeg(1.0, 0.0, -5, -5);
  voeg(0.5, 0.1, -2, -8);
  voeg(1.0, 0.0, 6, 6);
  voeg(1.0, 2000, 4, 4);
  voeg(0.5, 2000, -7, -1);
  voeg(2.0, 5e5, -10, -10);
  voeg(0.25, 2000, -10, -10);
  voeg(3.0, 2000, -10, -10);
  voeg(1.5, 2000, -10, -10);  // more distinct pieces than the memory holds since the first: it was replaced
  voeg(1.0, 2000, -10, -10);
  voeg(0.5, 2000, -1, -2);
  voeg(1.0, 0.1, 3, 3);
  r[5].extra[0] = 12.5;  // a point force at the start
  r[5].extra[1] = -3.0;
  r[6].T1 = 10;  // a temperature gradient
  r[6].T2 = -5;
  r[6].h = 0.4;
  r[6].alpha = 1e-5;
  r[7].extra[2] = -4.0;  // the same on bedded pieces
  r[8].T1 = -6;
  r[8].h = 0.3;
  r[8].alpha = 1.2e-5;
  RekSegmentInvoer andereE = segment(1.0, 2000, -10);  // the same length and bedding, another section
  andereE.E = 2.1e8;
  r.push_back(andereE);
  RekSegmentInvoer veer = segment(0.5, 0.1, -10);  // a lifted end piece with its rotation spring
  veer.veren[2] = 5000;
  r.push_back(veer);
  r.push_back(segment(0.5, 0.1, -4));
  RekSegmentInvoer glijding = segment(1.0, 0.0, -10);  // another shear modulus
  glijding.G = 1e7;
  glijding.kappa = 1.2;
  r.push_back(glijding);
  r.push_back(segment(1.0, 0.0, -10));
  return r;
}
}  // namespace

// Pieces that take their bedded matrix from the memory give the numbers of pieces computed afresh, bit for bit,
// on their own and chained.
TEST(RekSegmentGeheugen, KeptMatricesGiveTheSameNumbersBitForBit) {
  const std::vector<RekSegmentInvoer> reeks = stukkenReeks();
  RekSegmentGeheugen geheugen;
  for (std::size_t i = 0; i < reeks.size(); ++i) {
    SCOPED_TRACE(i);
    RekMat4 K0{}, K1{};
    double F0[4] = {}, F1[4] = {};
    ASSERT_EQ(RekSegmentMatrix(reeks[i], K0, F0), REK_OK);
    ASSERT_EQ(RekSegmentMatrix(reeks[i], K1, F1, &geheugen), REK_OK);
    EXPECT_TRUE(zelfdeBits(K0, K1));
    EXPECT_TRUE(zelfdeBits(F0, F1));
  }
  EXPECT_EQ(geheugen.aantal, static_cast<int>(geheugen.regels.size()));
  RekContext ctx0, ctx1;
  RekSegmentGeheugen keten;
  RekMat4 K0{}, K1{};
  double F0[4] = {}, F1[4] = {};
  const int n = static_cast<int>(reeks.size());
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(RekSegmentStijfheid(ctx0, i + 1, n, reeks[static_cast<std::size_t>(i)], K0, F0), REK_OK);
    ASSERT_EQ(RekSegmentStijfheid(ctx1, i + 1, n, reeks[static_cast<std::size_t>(i)], K1, F1, nullptr, nullptr, &keten),
              REK_OK);
  }
  EXPECT_TRUE(zelfdeBits(K0, K1));
  EXPECT_TRUE(zelfdeBits(F0, F1));
}

// The loads of a piece from the form handed out for the same stiffness inputs equal the loads RekSegmentMatrix
// computes with its matrix, bit for bit: over the run of pieces (bedded, weakly bedded with the bedding lumped,
// unbedded, end springs) and loads of other sizes, shapes, extra forces and temperatures on each.
TEST(RekSegmentVorm, LoadsFromTheKeptFormEqualTheFullComputation) {
  const std::vector<RekSegmentInvoer> reeks = stukkenReeks();
  RekSegmentGeheugen geheugen;
  for (std::size_t i = 0; i < reeks.size(); ++i) {
    SCOPED_TRACE(i);
    RekMat4 K{};
    double F[4] = {};
    RekSegmentVorm vorm, vormGeheugen;
    ASSERT_EQ(RekSegmentMatrix(reeks[i], K, F, nullptr, &vorm), REK_OK);
    ASSERT_EQ(RekSegmentMatrix(reeks[i], K, F, &geheugen, &vormGeheugen), REK_OK);
    struct Last {
      double q1, q2, e0, e1, e2, e3, T1, T2;
    };
    const Last lasten[] = {{-10, -10, 0, 0, 0, 0, 0, 0}, {3.5, -7.25, 0, 0, 0, 0, 0, 0}, {0, 0, 12, -3, 0, 0, 0, 0},
                           {-1e3, -1e-3, 0, 0, -4, 2, 0, 0}, {-6, -6, 0, 0, 0, 0, 15, -5}, {0, 0, 0, 0, 0, 0, 0, 0}};
    for (const Last& l : lasten) {
      RekSegmentInvoer s = reeks[i];
      s.q1 = l.q1;
      s.q2 = l.q2;
      s.extra[0] = l.e0, s.extra[1] = l.e1, s.extra[2] = l.e2, s.extra[3] = l.e3;
      if (l.T1 != 0 || l.T2 != 0) {
        s.T1 = l.T1, s.T2 = l.T2, s.h = 0.45, s.alpha = 1e-5;
      }
      RekMat4 K0{};
      double F0[4] = {}, F1[4] = {}, F2[4] = {};
      ASSERT_EQ(RekSegmentMatrix(s, K0, F0), REK_OK);
      RekSegmentLasten(s, vorm, F1);
      RekSegmentLasten(s, vormGeheugen, F2);
      EXPECT_TRUE(zelfdeBits(K0, K));
      EXPECT_TRUE(zelfdeBits(F0, F1));
      EXPECT_TRUE(zelfdeBits(F0, F2));
    }
  }
}

// The full-length trapezium without its zero terms gives the numbers of the general form, bit for bit: over
// lengths from tiny (the cube terms underflow: the general form is taken) to huge (they overflow), loads of
// either sign and shape, with and without shear.
TEST(RekTrapeziumBelasting, FullLengthFormEqualsTheGeneralOneBitForBit) {
  const double lengtes[] = {1.0, 0.05, 0.0333333333333333, 3.7, 1e-110, 1e-40, 2e102, 1e120};
  const double q[][2] = {{-10, -10}, {3.25, -7.5}, {0, 0}, {-0.0, 1e-300}, {1e6, -1e-6}};
  const double phis[] = {0.0, 0.3, 6.0 * 0.0123};
  const double EIs[] = {2.1e5, 1.0, 7.3e-3};
  int getest = 0;
  for (double L : lengtes)
    for (const auto& qq : q)
      for (double phi : phis)
        for (double EI : EIs) {
          double a[4], b[4];
          RekTrapeziumBelasting(a[0], a[1], a[2], a[3], L, qq[0], qq[1], 0, 0, phi, EI);
          RekTrapeziumBelastingVol(b[0], b[1], b[2], b[3], L, qq[0], qq[1], phi, EI);
          EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << L << " " << qq[0] << " " << qq[1] << " " << phi << " " << EI;
          ++getest;
        }
  EXPECT_EQ(getest, 8 * 5 * 3 * 3);
}
