// Tests of the node renumbering, the blocked band matrix and its factorisation and substitution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "rek_band.h"
#include "rek_element.h"

using namespace kprek;

namespace {
int renumber(int n, const std::vector<double>& xy, const std::vector<std::pair<int, int>>& bars,
             std::vector<int>& nr) {
  RekContext ctx;
  int B = -1;
  EXPECT_EQ(RekRenumberNodes(ctx, n, xy.data(), 2, bars, nr, B), REK_OK);
  return B;
}
}  // namespace

TEST(RekRenumberNodes, ShuffledChainGetsBandwidthOne) {
  // A chain along x whose nodes were entered as 3, 0, 4, 1, 2 (positions 0..4 along the chain).
  const int order[5] = {3, 0, 4, 1, 2};  // order[k] = node at chain position k
  std::vector<double> xy(10);
  for (int k = 0; k < 5; ++k) {
    xy[2 * order[k]] = 0.0;  // all on one x: the coordinate orders only see y
    xy[2 * order[k] + 1] = 0.0;
  }
  std::vector<std::pair<int, int>> bars;
  for (int k = 0; k + 1 < 5; ++k) bars.emplace_back(order[k], order[k + 1]);
  std::vector<int> nr;
  EXPECT_EQ(renumber(5, xy, bars, nr), 1);
  // Cuthill-McKee starts at the lower-numbered end of the chain (node 2 vs node 3: degree 1 both).
  EXPECT_EQ(nr[2], 0);
  std::vector<int> sorted = nr;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(RekRenumberNodes, GridKeepsModelOrderAtBandwidthThree) {
  std::vector<double> xy;
  std::vector<std::pair<int, int>> bars;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      xy.push_back(i);
      xy.push_back(j);
      if (i < 2) bars.emplace_back(3 * j + i, 3 * j + i + 1);
      if (j < 2) bars.emplace_back(3 * j + i, 3 * (j + 1) + i);
    }
  std::vector<int> nr;
  EXPECT_EQ(renumber(9, xy, bars, nr), 3);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(nr[i], i);
}

TEST(RekRenumberNodes, ModelWithoutBarsKeepsOrder) {
  std::vector<int> nr;
  EXPECT_EQ(renumber(3, {0, 0, 1, 0, 2, 0}, {}, nr), 0);
  EXPECT_EQ(nr, (std::vector<int>{0, 1, 2}));
}

TEST(RekRenumberNodes, IsolatedNodeComesFirstInCuthillMcKee) {
  // Chain 1-2-3-4 entered out of order plus an isolated node 0 far away in x and y.
  std::vector<double> xy = {100, 100, 0, 0, 3, 0, 1, 0, 2, 0};
  std::vector<std::pair<int, int>> bars = {{1, 3}, {3, 4}, {4, 2}};
  std::vector<int> nr;
  const int B = renumber(5, xy, bars, nr);
  EXPECT_EQ(B, 1);
  // Model order has bandwidth 2, Cuthill-McKee 1 and wins before the coordinate orders.
  EXPECT_EQ(nr[0], 0);
}

TEST(RekRenumberNodes, RepeatedBarCountsTwiceInTheDegree) {
  // Node 0 with a double bar to 1 has degree 2; node 2 has degree 1: Cuthill-McKee starts at node 2.
  std::vector<double> xy = {0, 0, 0, 0, 0, 0};
  std::vector<std::pair<int, int>> bars = {{0, 1}, {0, 1}, {1, 2}};
  RekContext ctx;
  std::vector<int> nr;
  int B;
  ASSERT_EQ(RekRenumberNodes(ctx, 3, xy.data(), 2, bars, nr, B), REK_OK);
  EXPECT_EQ(B, 1);  // model order already 1: kept
  EXPECT_EQ(nr, (std::vector<int>{0, 1, 2}));
}

namespace {
// Random symmetric, strictly diagonally dominant band (so positive definite).
void randomBand(int N, int W, unsigned seed, RekBandMatrix& b, std::vector<std::vector<double>>& dense) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  ASSERT_EQ(RekBandAlloc(b, N, W), REK_OK);
  dense.assign(N, std::vector<double>(N, 0.0));
  for (int i = 0; i < N; ++i)
    for (int k = 1; k < W && i + k < N; ++k) {
      const double v = u(gen);
      b.op(i, i + k) = v;
      dense[i][i + k] = dense[i + k][i] = v;
    }
  for (int i = 0; i < N; ++i) {
    double s = 0;
    for (int j = 0; j < N; ++j)
      if (j != i) s += std::fabs(dense[i][j]);
    dense[i][i] = s + 0.5 + std::fabs(u(gen));
    b.op(i, i) = dense[i][i];
  }
}

std::vector<double> denseSolve(std::vector<std::vector<double>> A, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int p = 0; p < n; ++p) {
    int best = p;
    for (int r = p + 1; r < n; ++r)
      if (std::fabs(A[r][p]) > std::fabs(A[best][p])) best = r;
    std::swap(A[p], A[best]);
    std::swap(b[p], b[best]);
    for (int r = p + 1; r < n; ++r) {
      const double f = A[r][p] / A[p][p];
      for (int c = p; c < n; ++c) A[r][c] -= f * A[p][c];
      b[r] -= f * b[p];
    }
  }
  std::vector<double> x(n);
  for (int i = n - 1; i >= 0; --i) {
    double s = b[i];
    for (int c = i + 1; c < n; ++c) s -= A[i][c] * x[c];
    x[i] = s / A[i][i];
  }
  return x;
}
}  // namespace

struct BandGeval {
  int N, W;
  unsigned seed;
};
class RekBandAgreesWithDense : public ::testing::TestWithParam<BandGeval> {};

TEST_P(RekBandAgreesWithDense, FactorAndSolve) {
  const BandGeval g = GetParam();
  RekBandMatrix b;
  std::vector<std::vector<double>> dense;
  randomBand(g.N, g.W, g.seed, b, dense);
  std::mt19937 gen(g.seed + 1);
  std::uniform_real_distribution<double> u(-10.0, 10.0);
  std::vector<double> rhs(g.N);
  for (double& v : rhs) v = u(gen);
  const std::vector<double> want = denseSolve(dense, rhs);
  int fout = -1;
  ASSERT_EQ(RekBandFactor(b, fout), REK_OK);
  EXPECT_EQ(fout, 0);
  RekBandSolve(b, rhs.data());
  for (int i = 0; i < g.N; ++i) EXPECT_NEAR(rhs[i], want[i], 1e-10 * std::max(1.0, std::fabs(want[i])));
}
TEST_P(RekBandAgreesWithDense, SeveralRightHandSidesInOneSweepGiveEachColumnsOwnNumbers) {
  // Five columns solved at once equal each column solved alone, bit for bit (one column zero, one of
  // values far apart in size).
  const BandGeval g = GetParam();
  RekBandMatrix b;
  std::vector<std::vector<double>> dense;
  randomBand(g.N, g.W, g.seed, b, dense);
  int fout = -1;
  ASSERT_EQ(RekBandFactor(b, fout), REK_OK);
  constexpr int k = 5;
  std::mt19937 gen(g.seed + 7);
  std::uniform_real_distribution<double> u(-10.0, 10.0);
  std::vector<double> samen(static_cast<std::size_t>(g.N) * k);
  std::vector<std::vector<double>> los(k, std::vector<double>(g.N));
  for (int i = 0; i < g.N; ++i)
    for (int c = 0; c < k; ++c) {
      const double v = c == 0 ? 0.0 : c == 1 ? u(gen) * std::pow(10.0, (i % 7) * 20 - 60) : u(gen);
      samen[static_cast<std::size_t>(i) * k + c] = los[c][i] = v;
    }
  RekBandSolveMeer(b, samen.data(), k);
  for (int c = 0; c < k; ++c) {
    RekBandSolve(b, los[c].data());
    for (int i = 0; i < g.N; ++i) ASSERT_EQ(samen[static_cast<std::size_t>(i) * k + c], los[c][i]) << c << " " << i;
  }
}
INSTANTIATE_TEST_SUITE_P(Banden, RekBandAgreesWithDense,
                         ::testing::Values(BandGeval{1, 3, 1}, BandGeval{12, 3, 2}, BandGeval{60, 9, 3},
                                           BandGeval{200, 33, 4}, BandGeval{90, 90, 5}, BandGeval{300, 2100, 6},
                                           // Four entries a row (the bars' local systems take their own loop):
                                           // shorter than, equal to and longer than the band.
                                           BandGeval{1, 4, 7}, BandGeval{3, 4, 8}, BandGeval{4, 4, 9},
                                           BandGeval{5, 4, 10}, BandGeval{92, 4, 11}));

// A band of four entries a row takes loops of its own: its factor and solution equal, bit for bit, those of the
// general loops on the same matrix kept with a fifth (zero) entry a row, whose extra terms add exact zeros.
// With a zero coupling in the band (its multiplier skipped) and sizes around the band's width.
TEST(RekBandFactor, FourEntriesARowGiveTheGeneralLoopsNumbers) {
  for (const int N : {1, 2, 3, 4, 5, 8, 41}) {
    SCOPED_TRACE(N);
    RekBandMatrix b4, b5;
    std::vector<std::vector<double>> dense;
    randomBand(N, 4, 100u + static_cast<unsigned>(N), b4, dense);
    if (N > 3) b4.op(1, 3) = 0.0;
    ASSERT_EQ(RekBandAlloc(b5, N, 5), REK_OK);
    for (int i = 0; i < N; ++i)
      for (int k = 0; k < 4 && i + k < N; ++k) b5.op(i, i + k) = b4.op(i, i + k);
    int f4 = -1, f5 = -1;
    ASSERT_EQ(RekBandFactor(b4, f4), REK_OK);
    ASSERT_EQ(RekBandFactor(b5, f5), REK_OK);
    for (int i = 0; i < N; ++i)
      for (int k = 0; k < 4 && i + k < N; ++k)
        ASSERT_EQ(std::memcmp(&b4.op(i, i + k), &b5.op(i, i + k), sizeof(double)), 0) << i << " " << k;
    std::vector<double> v4(static_cast<std::size_t>(N)), v5;
    for (int i = 0; i < N; ++i) v4[static_cast<std::size_t>(i)] = std::sin(1.0 + i) * std::pow(10.0, i % 5 - 2);
    v5 = v4;
    RekBandSolve(b4, v4.data());
    RekBandSolve(b5, v5.data());
    for (int i = 0; i < N; ++i) ASSERT_EQ(std::memcmp(&v4[static_cast<std::size_t>(i)], &v5[static_cast<std::size_t>(i)], sizeof(double)), 0) << i;
  }
  // A pivot that fails is reported in the unrolled rows too.
  RekBandMatrix b;
  ASSERT_EQ(RekBandAlloc(b, 6, 4), REK_OK);
  for (int i = 0; i < 6; ++i) b.op(i, i) = 1.0;
  b.op(0, 1) = 1.0;  // row 2 becomes 1 - 1 = 0
  int fout = 0;
  EXPECT_EQ(RekBandFactor(b, fout), REK_INSTABIEL);
  EXPECT_EQ(fout, 2);
}

TEST(RekBandFactor, MechanismReportsItsRow) {
  // Rows 1 and 2 are dependent: the pivot of row 2 (0-based 1) vanishes.
  RekBandMatrix b;
  ASSERT_EQ(RekBandAlloc(b, 3, 2), REK_OK);
  b.op(0, 0) = 1;
  b.op(0, 1) = -1;
  b.op(1, 1) = 1;
  b.op(2, 2) = 1;
  int fout = 0;
  EXPECT_EQ(RekBandFactor(b, fout), REK_INSTABIEL);
  EXPECT_EQ(fout, 2);
}

TEST(RekBandFactor, NaNPivotFailsLikeAZeroOne) {
  // A NaN in row 0 spreads into the pivot of row 1: both must stop the factorisation at their row.
  for (int rij : {0, 1}) {
    RekBandMatrix b;
    ASSERT_EQ(RekBandAlloc(b, 3, 2), REK_OK);
    for (int i = 0; i < 3; ++i) b.op(i, i) = 4;
    b.op(0, 1) = 1;
    if (rij == 0) b.op(0, 0) = std::nan("");
    else b.op(0, 1) = std::nan("");
    int fout = 0;
    EXPECT_EQ(RekBandFactor(b, fout), REK_INSTABIEL) << rij;
    EXPECT_EQ(fout, rij + 1);
  }
}

TEST(RekBandMatrix, WideRowsGetABlockEachAndCopyWorks) {
  RekBandMatrix a, b;
  ASSERT_EQ(RekBandAlloc(a, 5, 2100), REK_OK);
  EXPECT_EQ(a.rijenPerBlok, 1);
  EXPECT_EQ(a.blokken.size(), 5u);
  a.op(4, 4) = 3.5;
  ASSERT_EQ(RekBandAlloc(b, 5, 2100), REK_OK);
  RekBandCopy(b, a);
  EXPECT_EQ(b.op(4, 4), 3.5);
  RekBandZero(b);
  EXPECT_EQ(b.op(4, 4), 0.0);
  RekBandFree(b);
  EXPECT_TRUE(b.leeg());
  RekBandMatrix c;
  ASSERT_EQ(RekBandAlloc(c, 100, 6), REK_OK);
  EXPECT_EQ(c.rijenPerBlok, 100);  // min(N, 16384 / 48) = 100
}

TEST(RekMatMul, FourByFourProductOfTheKernelSelfTest) {
  const double A[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 5, 7, 2, 4, 6, 8};
  double C[16];
  EXPECT_EQ(RekMatMul(C, A, A, 4, 4, 4), 4);
  const double want[16] = {22, 39, 56, 73, 58, 99, 140, 181, 35, 63, 91, 119, 44, 78, 112, 146};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(C[i], want[i], 0.001);
  double T[16];
  RekMatTranspose(T, A, 4, 4);
  EXPECT_EQ(T[1], A[4]);
}

TEST(RekBandOplosser, NamesTheNodeAndSlotOfAFailedPivot) {
  RekContext ctx;
  RekBandOplosser op;
  ASSERT_EQ(op.analyseer(ctx, 2, {0, 0, 1, 0}, {{0, 1}}), REK_OK);
  EXPECT_EQ(op.N(), 6);
  EXPECT_EQ(op.W(), 6);
  RekBandMatrix b;
  ASSERT_EQ(op.maakBand(b), REK_OK);
  for (int i = 0; i < 6; ++i) b.op(i, i) = 1;
  b.op(4, 4) = 0;  // node at position 1, slot 1 has no stiffness
  EXPECT_EQ(op.factoriseer(b), REK_INSTABIEL);
  EXPECT_EQ(op.mislukteVergelijking(), 5);
  EXPECT_EQ(op.mislukteKnoop(), op.knoopOpPositie(1));
  EXPECT_EQ(op.mislukteSlot(), 1);
}

namespace {
struct PatroonGeval {
  int knopen;
  std::vector<std::pair<int, int>> staven;  // 0-based nodes; positions by the renumbering
};
}  // namespace

class RekBandNulPatroonTabel : public ::testing::TestWithParam<PatroonGeval> {};

// Bars added to a zero band (both directions, repeated, from a node to itself) and then the pattern zeroed
// leave the band zero throughout, bit for bit what RekBandZero leaves.
TEST_P(RekBandNulPatroonTabel, ZeroingThePatternClearsEveryBarEntry) {
  const PatroonGeval& g = GetParam();
  std::vector<double> xy(2 * static_cast<std::size_t>(g.knopen));
  for (int i = 0; i < g.knopen; ++i) xy[2 * static_cast<std::size_t>(i)] = i % 5, xy[2 * static_cast<std::size_t>(i) + 1] = i / 5;
  RekContext ctx;
  RekBandOplosser o;
  ASSERT_EQ(o.analyseer(ctx, g.knopen, xy, g.staven), REK_OK);
  RekBandMatrix b, nul;
  ASSERT_EQ(o.maakBand(b), REK_OK);
  ASSERT_EQ(o.maakBand(nul), REK_OK);
  std::mt19937 r(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int ronde = 0; ronde < 2; ++ronde) {
    for (const auto& [s, e] : g.staven) {
      RekStaafWerk w;
      w.begin = s;
      w.eind = e;
      RekMat6 Kg;
      for (auto& rij : Kg)
        for (double& v : rij) v = 1.0 + u(r);
      RekAddBarToBand(w, Kg, b, o.positie());
    }
    // And on the diagonal of every node, as the supports and held equations write.
    for (int e = 0; e < b.N; ++e) b.op(e, e) += 3.0;
    RekBandNulPatroon(b, o.posParen());
    EXPECT_TRUE(RekBandGelijk(b, nul)) << "ronde " << ronde;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Patronen, RekBandNulPatroonTabel,
    ::testing::Values(PatroonGeval{1, {}}, PatroonGeval{4, {{0, 1}, {1, 2}, {2, 3}}},
                      PatroonGeval{6, {{5, 0}, {3, 1}, {1, 3}, {2, 2}, {4, 0}, {0, 5}}},
                      PatroonGeval{15, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 5}, {5, 10}, {4, 9}, {9, 14}, {10, 11},
                                        {11, 12}, {12, 13}, {13, 14}, {2, 12}, {6, 8}}}));
