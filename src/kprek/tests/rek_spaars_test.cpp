// Tests of the simplicial LDL^T with its symbolic part kept: the numbers of Eigen's own factorisation.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "rek_spaars.h"
#include "rek_spaars_ldlt.h"

using namespace kprek;

namespace {

using EigenLDLT = Eigen::SimplicialLDLT<RekSpaarsMatrix, Eigen::Upper, Eigen::NaturalOrdering<int>>;

bool ZelfdeBits(const double* a, const double* b, Eigen::Index n) {
  return n == 0 || std::memcmp(a, b, static_cast<std::size_t>(n) * sizeof(double)) == 0;
}

// The upper half of a symmetric matrix on the pattern of a grid of nx x ny nodes with three equations each
// (every node coupled to its right and upper neighbour), or of random pairs; values drawn from r, the diagonal
// dominant (or not: `dominant` false gives negative and tiny pivots too).
RekSpaarsMatrix Matrix(std::mt19937& r, bool rooster, int n3, bool dominant) {
  const int P = n3 / 3;
  std::vector<std::pair<int, int>> paren;
  if (rooster) {
    const int nx = 6;
    for (int p = 0; p < P; ++p) {
      if ((p + 1) % nx != 0 && p + 1 < P) paren.emplace_back(p, p + 1);
      if (p + nx < P) paren.emplace_back(p, p + nx);
    }
  } else {
    std::uniform_int_distribution<int> knoop(0, P - 1);
    for (int k = 0; k < 2 * P; ++k) {
      const int a = knoop(r), b = knoop(r);
      if (a != b) paren.emplace_back(std::min(a, b), std::max(a, b));
    }
  }
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<Eigen::Triplet<double, int>> t;
  for (auto [p, q] : paren)
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) t.emplace_back(std::min(3 * p + a, 3 * q + b), std::max(3 * p + a, 3 * q + b), u(r));
  for (int p = 0; p < P; ++p)
    for (int a = 0; a < 3; ++a)
      for (int b = a; b < 3; ++b) t.emplace_back(3 * p + a, 3 * p + b, a == b ? (dominant ? 40.0 + u(r) : u(r)) : u(r));
  RekSpaarsMatrix A(n3, n3);
  A.setFromTriplets(t.begin(), t.end());
  A.makeCompressed();
  return A;
}

// New values on the same pattern.
void NieuweWaarden(std::mt19937& r, RekSpaarsMatrix& A, bool dominant) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int k = 0; k < A.outerSize(); ++k)
    for (RekSpaarsMatrix::InnerIterator it(A, k); it; ++it)
      it.valueRef() = it.row() == it.col() ? (dominant ? 40.0 * (1 + u(r)) + 1 : u(r)) : u(r) * (1 + 1e3 * (u(r) > 0.9));
}

struct Geval {
  bool rooster;
  int n3;
  bool dominant;
  unsigned zaad;
  bool vol = false;  // both halves stored (the factorisation reads the upper one)
};

}  // namespace

class RekBewaardLDLTTabel : public ::testing::TestWithParam<Geval> {};

// Factorisations of new values on one kept plan give Eigen's factor (L and D) and outcome, and the solve Eigen's
// solution, bit for bit (rows taken in blocks too); so do they without the kept visiting order (the tree walked
// in every factorisation).
TEST_P(RekBewaardLDLTTabel, EqualsEigensFactorisationBitForBit) {
  for (const std::size_t planGrens : {RekBewaardLDLT::kPlanGrens, std::size_t{0}}) {
  SCOPED_TRACE(planGrens);
  const Geval g = GetParam();
  std::mt19937 r(g.zaad);
  RekSpaarsMatrix A = Matrix(r, g.rooster, g.n3, g.dominant);
  if (g.vol) {
    A = RekSpaarsMatrix(A.selfadjointView<Eigen::Upper>());
    A.makeCompressed();
  }
  RekBewaardLDLT bewaard;
  bewaard.analyzePattern(A);
  bewaard.plan(A, planGrens);
  EXPECT_EQ(bewaard.heeftPlan(), planGrens > 0);
  // The three equations of a node give rows taken two and three at a time: every path is compared below.
  if (planGrens > 0 && g.n3 > 3) {
    EXPECT_GT(bewaard.aantalBlokken(2), 0u);
    EXPECT_GT(bewaard.aantalBlokken(3), 0u);
    // Chains of columns over several nodes give longer blocks, up to the longest taken together.
    for (int n = 4; n <= 8; ++n) EXPECT_GT(bewaard.aantalBlokken(n), 0u) << n;
    EXPECT_EQ(bewaard.aantalBlokken(9), 0u);
  }
  // A node's three rows are computed together (the one-node matrix included).
  if (planGrens > 0) {
    EXPECT_GT(bewaard.aantalDrieRijen(), 0u);
  }
  if (planGrens == 0) {
    EXPECT_EQ(bewaard.aantalDrieRijen(), 0u);
  }
  int gelukt = 0;
  for (int ronde = 0; ronde < 6; ++ronde) {
    SCOPED_TRACE(ronde);
    if (ronde > 0) NieuweWaarden(r, A, g.dominant);
    EigenLDLT eigen;
    eigen.compute(A);
    bewaard.factoriseer(A);
    ASSERT_EQ(bewaard.info(), eigen.info());
    if (eigen.info() != Eigen::Success) continue;
    ++gelukt;
    const RekSpaarsMatrix& Le = eigen.matrixL().nestedExpression();
    const RekSpaarsMatrix& Lb = bewaard.matrixL().nestedExpression();
    ASSERT_EQ(Le.nonZeros(), Lb.nonZeros());
    EXPECT_TRUE(ZelfdeBits(Le.valuePtr(), Lb.valuePtr(), Le.nonZeros()));
    EXPECT_EQ(0, std::memcmp(Le.innerIndexPtr(), Lb.innerIndexPtr(), static_cast<std::size_t>(Le.nonZeros()) * sizeof(int)));
    EXPECT_TRUE(ZelfdeBits(eigen.vectorD().data(), bewaard.vectorD().data(), eigen.vectorD().size()));
    Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(g.n3, -1.0, 2.0);
    const Eigen::VectorXd xe = eigen.solve(b);
    Eigen::VectorXd xb = b;
    b[g.n3 / 2] = 0.0;  // a zero entry: its column is passed over
    const Eigen::VectorXd xe0 = eigen.solve(b);
    Eigen::VectorXd xb0 = b;
    bewaard.los(xb.data());
    bewaard.los(xb0.data());
    EXPECT_TRUE(ZelfdeBits(xe.data(), xb.data(), xe.size()));
    EXPECT_TRUE(ZelfdeBits(xe0.data(), xb0.data(), xe0.size()));
  }
  if (g.dominant) {
    EXPECT_EQ(gelukt, 6);
  }
  }
}

INSTANTIATE_TEST_SUITE_P(Patronen, RekBewaardLDLTTabel,
                         ::testing::Values(Geval{true, 3 * 36, true, 1}, Geval{true, 3 * 60, false, 2},
                                           Geval{false, 3 * 50, true, 3}, Geval{false, 3 * 80, false, 4},
                                           Geval{true, 3, true, 5}, Geval{true, 3 * 36, true, 6, true},
                                           Geval{false, 3 * 50, false, 7, true}));

// A zero pivot stops the factorisation as Eigen's does (at the same row, with its outcome).
TEST(RekBewaardLDLT, AZeroPivotFailsAsEigensDoes) {
  std::mt19937 r(9);
  RekSpaarsMatrix A = Matrix(r, true, 3 * 12, true);
  // Equation 0 has nothing before it: a zero diagonal there is a zero pivot.
  RekBewaardLDLT bewaard;
  bewaard.analyzePattern(A);
  bewaard.plan(A);
  A.coeffRef(0, 0) = 0.0;
  EigenLDLT eigen;
  eigen.compute(A);
  bewaard.factoriseer(A);
  EXPECT_EQ(eigen.info(), Eigen::NumericalIssue);
  EXPECT_EQ(bewaard.info(), Eigen::NumericalIssue);
  EXPECT_EQ(bewaard.vectorD()[0], 0.0);
}

// A zero pivot in any row of a node whose three rows are computed together (the first node, or one in the
// middle whose first row is a zero diagonal) stops the factorisation at that row as Eigen's does: the same
// outcome and D up to it; the next factorisation of good values then gives Eigen's factor bit for bit (the
// work rows were left clean).
TEST(RekBewaardLDLT, AZeroPivotInANodesRowsFailsAsEigensDoes) {
  struct Geval {
    int rij;  // the row whose pivot is zero
  };
  for (const Geval g : {Geval{0}, Geval{1}, Geval{2}, Geval{3 * 5}, Geval{3 * 5 + 1}, Geval{3 * 5 + 2}}) {
    SCOPED_TRACE(g.rij);
    std::mt19937 r(17);
    RekSpaarsMatrix A = Matrix(r, true, 3 * 12, true);
    const RekSpaarsMatrix goed = A;
    RekBewaardLDLT bewaard;
    bewaard.analyzePattern(A);
    bewaard.plan(A);
    ASSERT_EQ(bewaard.aantalDrieRijen(), 3u * 12);
    const int k0 = 3 * (g.rij / 3);
    if (g.rij == k0) {
      // The node's first row coupled to no row before it and its diagonal zero: its pivot is zero.
      A.coeffRef(k0, k0) = 0.0;
      for (int i = 0; i < k0; ++i)
        if (A.coeff(i, k0) != 0.0) A.coeffRef(i, k0) = 0.0;
    } else {
      // Rows k0 .. k0 + 2 as [[1, 1, 1], [1, 1, 1], [1, 1, 1]] with nothing coupling them to earlier rows: the
      // pivot of row k0 + 1 is 1 - 1 * 1 = 0 exactly; for row k0 + 2 row k0 + 1 gets 1 + x with x its old value.
      for (int c = k0; c < k0 + 3; ++c)
        for (int i = 0; i < k0; ++i)
          if (A.coeff(i, c) != 0.0) A.coeffRef(i, c) = 0.0;
      for (int a = k0; a < k0 + 3; ++a)
        for (int b = a; b < k0 + 3; ++b) A.coeffRef(a, b) = 1.0;
      if (g.rij == k0 + 2) A.coeffRef(k0 + 1, k0 + 1) = 2.0;  // row k0 + 1: 2 - 1 = 1; row k0 + 2: 1 - 1 - 0 = 0
    }
    EigenLDLT eigen;
    eigen.compute(A);
    bewaard.factoriseer(A);
    EXPECT_EQ(eigen.info(), Eigen::NumericalIssue);
    ASSERT_EQ(bewaard.info(), eigen.info());
    EXPECT_EQ(bewaard.vectorD()[g.rij], 0.0);
    EXPECT_TRUE(ZelfdeBits(eigen.vectorD().data(), bewaard.vectorD().data(), g.rij + 1));
    // Good values again.
    A = goed;
    eigen.compute(A);
    bewaard.factoriseer(A);
    ASSERT_EQ(eigen.info(), Eigen::Success);
    ASSERT_EQ(bewaard.info(), Eigen::Success);
    const RekSpaarsMatrix& Le = eigen.matrixL().nestedExpression();
    const RekSpaarsMatrix& Lb = bewaard.matrixL().nestedExpression();
    EXPECT_TRUE(ZelfdeBits(Le.valuePtr(), Lb.valuePtr(), Le.nonZeros()));
    EXPECT_TRUE(ZelfdeBits(eigen.vectorD().data(), bewaard.vectorD().data(), eigen.vectorD().size()));
  }
}

namespace {

// What one round of the partial factorisation changes in A before it factorises again.
enum class Wijziging { Niets, EenDiagonaal, EenKnoop, Alles, NulPivotEerst, NulPivotHersteld };

struct DeelsGeval {
  bool rooster;
  int n3;
  unsigned zaad;
};

// The values of column range [kolom, kolom + 3) of A drawn again (a node's block and its couplings upwards).
void NieuweKolommen(std::mt19937& r, RekSpaarsMatrix& A, int kolom) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int k = kolom; k < std::min<int>(kolom + 3, static_cast<int>(A.outerSize())); ++k)
    for (RekSpaarsMatrix::InnerIterator it(A, k); it; ++it)
      it.valueRef() = it.row() == it.col() ? 40.0 * (1 + u(r)) + 1 : u(r);
}

}  // namespace

class RekBewaardLDLTDeels : public ::testing::TestWithParam<DeelsGeval> {};

// Factorising again with the values of the last factorisation given computes only the rows that can change, and
// still gives Eigen's factor and outcome bit for bit, whatever changed: nothing, one diagonal, one node's
// columns, every value, and a zero pivot that stops the factorisation half-way (the rows after it are then
// stale, so the next factorisation must compute every row again).
TEST_P(RekBewaardLDLTDeels, EqualsEigensFactorisationBitForBit) {
  for (const std::size_t planGrens : {RekBewaardLDLT::kPlanGrens, std::size_t{0}}) {
  SCOPED_TRACE(planGrens);
  const DeelsGeval g = GetParam();
  std::mt19937 r(g.zaad);
  RekSpaarsMatrix A = Matrix(r, g.rooster, g.n3, true);
  RekBewaardLDLT bewaard;
  bewaard.analyzePattern(A);
  bewaard.plan(A, planGrens);
  std::vector<double> vorige(A.valuePtr(), A.valuePtr() + A.nonZeros());
  bewaard.factoriseer(A, vorige.data());  // the first factorisation computes every row
  // A changed diagonal in a node's second or third row computes that row and the ones after it one by one.
  EXPECT_EQ(bewaard.aantalDrieRijen(), planGrens > 0 ? static_cast<std::size_t>(g.n3) : 0u);
  const Wijziging rondes[] = {Wijziging::EenDiagonaal, Wijziging::Niets,         Wijziging::EenKnoop,
                              Wijziging::EenKnoop,     Wijziging::Alles,         Wijziging::NulPivotEerst,
                              Wijziging::NulPivotHersteld, Wijziging::EenDiagonaal, Wijziging::EenKnoop};
  std::uniform_int_distribution<int> kolom(0, g.n3 - 1);
  double bewaardeDiagonaal = 0.0;
  for (std::size_t ronde = 0; ronde <= std::size(rondes); ++ronde) {
    SCOPED_TRACE(ronde);
    if (ronde > 0) {
      switch (rondes[ronde - 1]) {
        case Wijziging::Niets: break;
        case Wijziging::EenDiagonaal: {
          const int k = kolom(r);
          A.coeffRef(k, k) *= 1.5;
          break;
        }
        case Wijziging::EenKnoop: NieuweKolommen(r, A, 3 * (kolom(r) / 3)); break;
        case Wijziging::Alles: NieuweWaarden(r, A, true); break;
        case Wijziging::NulPivotEerst:
          // Every value new and a zero first pivot: the factorisation stops at row 0.
          NieuweWaarden(r, A, true);
          bewaardeDiagonaal = A.coeff(0, 0);
          A.coeffRef(0, 0) = 0.0;
          break;
        case Wijziging::NulPivotHersteld: A.coeffRef(0, 0) = bewaardeDiagonaal; break;
      }
    }
    EigenLDLT eigen;
    eigen.compute(A);
    bewaard.factoriseer(A, vorige.data());
    vorige.assign(A.valuePtr(), A.valuePtr() + A.nonZeros());
    ASSERT_EQ(bewaard.info(), eigen.info());
    if (eigen.info() != Eigen::Success) {
      EXPECT_EQ(rondes[ronde - 1], Wijziging::NulPivotEerst);
      continue;
    }
    const RekSpaarsMatrix& Le = eigen.matrixL().nestedExpression();
    const RekSpaarsMatrix& Lb = bewaard.matrixL().nestedExpression();
    ASSERT_EQ(Le.nonZeros(), Lb.nonZeros());
    EXPECT_TRUE(ZelfdeBits(Le.valuePtr(), Lb.valuePtr(), Le.nonZeros()));
    EXPECT_TRUE(ZelfdeBits(eigen.vectorD().data(), bewaard.vectorD().data(), eigen.vectorD().size()));
    // The solve reads the kept 1 / D of the rows not computed again.
    const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(g.n3, -1.0, 2.0);
    const Eigen::VectorXd xe = eigen.solve(b);
    Eigen::VectorXd xb = b;
    bewaard.los(xb.data());
    EXPECT_TRUE(ZelfdeBits(xe.data(), xb.data(), xe.size()));
  }
  }
}

INSTANTIATE_TEST_SUITE_P(Patronen, RekBewaardLDLTDeels,
                         ::testing::Values(DeelsGeval{true, 3 * 36, 11}, DeelsGeval{true, 3 * 120, 12},
                                           DeelsGeval{false, 3 * 50, 13}, DeelsGeval{false, 3 * 90, 14},
                                           DeelsGeval{true, 3, 15}));

// Right-hand sides with zeros where a node's three columns are taken together in the solve (the zero columns
// are passed over one by one, as Eigen's solve does), leading zeros, negative zeros (which a column not passed
// over would turn into +0) and no load at all: the
// solution is Eigen's bit for bit.
TEST(RekBewaardLDLT, SolveWithZerosEqualsEigensBitForBit) {
  enum class Rechts { Vol, NulEerste, NulTweede, NulDerde, Voorloop, NegatieveNul, Niets, EenEnkele, NegatieveNullen };
  for (const bool rooster : {true, false}) {
    SCOPED_TRACE(rooster);
    std::mt19937 r(21);
    const int n3 = 3 * 60;
    const RekSpaarsMatrix A = Matrix(r, rooster, n3, true);
    EigenLDLT eigen;
    eigen.compute(A);
    ASSERT_EQ(eigen.info(), Eigen::Success);
    RekBewaardLDLT bewaard;
    bewaard.analyzePattern(A);
    bewaard.plan(A);
    bewaard.factoriseer(A);
    if (rooster) {
      EXPECT_GT(bewaard.aantalKnoopBlokken(), 10u);  // the node blocks are what is tested here
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const Rechts soort : {Rechts::Vol, Rechts::NulEerste, Rechts::NulTweede, Rechts::NulDerde, Rechts::Voorloop,
                               Rechts::NegatieveNul, Rechts::Niets, Rechts::EenEnkele, Rechts::NegatieveNullen}) {
      SCOPED_TRACE(static_cast<int>(soort));
      Eigen::VectorXd b(n3);
      for (int i = 0; i < n3; ++i) b[i] = u(r);
      for (int i = 0; i < n3; ++i) {
        const int slot = i % 3;
        if ((soort == Rechts::NulEerste && slot == 0) || (soort == Rechts::NulTweede && slot == 1 && i % 2 == 0) ||
            (soort == Rechts::NulDerde && slot == 2) || (soort == Rechts::Voorloop && i < n3 / 2) ||
            soort == Rechts::Niets || (soort == Rechts::EenEnkele && i != n3 / 3 + 1))
          b[i] = 0.0;
        if (soort == Rechts::NegatieveNul && i % 4 == 1) b[i] = -0.0;
        // Only negative zeros: a column not passed over would turn some into +0.
        if (soort == Rechts::NegatieveNullen) b[i] = -0.0;
      }
      const Eigen::VectorXd xe = eigen.solve(b);
      Eigen::VectorXd xb = b;
      bewaard.los(xb.data());
      EXPECT_TRUE(ZelfdeBits(xe.data(), xb.data(), xe.size()));
    }
  }
}

// The factorisation's values through a run of passes: values gathered again equal to those factorised last are
// recognised (the factor serves again), other values are factorised (only the rows that can change), and every
// solve equals that of a factorisation made afresh from the same values, bit for bit; a pivot refused leaves
// the refused values recognised as such, and stays refused while only rows after it change.
TEST(RekSpaarsFactor, PassesRecogniseTheLastValuesAndSolveAsAFreshFactorisation) {
  const int P = 40, N = 3 * P;
  std::vector<std::pair<int, int>> paren;
  for (int p = 0; p + 1 < P; ++p) paren.emplace_back(p, p + 1);
  for (int p = 0; p + 7 < P; p += 5) paren.emplace_back(p, p + 7);
  std::mt19937 r(31);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  struct Pas {
    unsigned zaad;
    double veer;  // added to a diagonal in the middle of the order (-100: a negative pivot there)
    double laat;  // added to the last diagonal
    bool nul;     // the first diagonal zero (a zero pivot)
    bool zelfde;  // the values factorised last
    bool gelukt;  // the factorisation accepted
  };
  // A set of values: every pattern entry drawn, the diagonal dominant.
  auto waardenVan = [&](RekSpaarsFactor& f, const Pas& p) {
    std::mt19937 rz(p.zaad);
    double* v = f.waarden();
    std::fill(v, v + f.aantalWaarden(), 0.0);
    for (int i = 0; i < N; ++i)
      for (int j = i; j < N; ++j) {
        const int k = f.plaats(i, j);
        if (k >= 0) v[k] = i == j ? 40.0 + u(rz) : u(rz);
      }
    v[f.diagonaal(N / 2)] += p.veer;
    v[f.diagonaal(N - 1)] += p.laat;
    if (p.nul) v[f.diagonaal(0)] = 0.0;
  };
  const Pas passen[] = {{1, 0.0, 0.0, false, false, true},    {1, 0.0, 0.0, false, true, true},
                        {1, 5.0, 0.0, false, false, true},    {1, 5.0, 0.0, false, true, true},
                        {2, 0.0, 0.0, false, false, true},    {1, 5.0, 0.0, false, false, true},
                        {1, 5.0, 0.0, true, false, false},    {1, 5.0, 0.0, true, false, false},
                        {1, 5.0, 0.0, false, false, true},    {1, 5.0, 0.0, false, true, true},
                        {1, -100.0, 0.0, false, false, false}, {1, -100.0, 3.0, false, false, false},
                        {1, -100.0, 4.0, false, false, false}, {1, 5.0, 4.0, false, false, true},
                        {1, 5.0, 2.0, false, false, true}};
  RekSpaarsFactor f;
  ASSERT_EQ(f.analyseer(N, paren), REK_OK);
  std::vector<double> b(static_cast<std::size_t>(N));
  for (int i = 0; i < N; ++i) b[static_cast<std::size_t>(i)] = u(r);
  for (std::size_t k = 0; k < std::size(passen); ++k) {
    SCOPED_TRACE(k);
    const Pas& p = passen[k];
    waardenVan(f, p);
    EXPECT_EQ(f.vergelijk(), p.zelfde);
    const bool vorigeMislukt = k > 0 && !passen[k - 1].gelukt;
    EXPECT_EQ(f.zelfdeAlsMislukt(), vorigeMislukt && p.nul && passen[k - 1].nul);
    if (p.zelfde) {
      EXPECT_TRUE(f.geldig());
    } else {
      EXPECT_EQ(f.factoriseer(1e-6), p.gelukt);
    }
    if (!p.gelukt) continue;
    RekSpaarsFactor vers;
    ASSERT_EQ(vers.analyseer(N, paren), REK_OK);
    waardenVan(vers, p);
    ASSERT_TRUE(vers.factoriseer(1e-6));
    std::vector<double> x = b, xv = b;
    f.los(x.data());
    vers.los(xv.data());
    EXPECT_EQ(std::memcmp(x.data(), xv.data(), x.size() * sizeof(double)), 0);
  }
}
