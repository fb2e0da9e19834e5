// Tests of the simplicial LDL^T with its symbolic part kept: the numbers of Eigen's own factorisation.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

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
};

}  // namespace

class RekBewaardLDLTTabel : public ::testing::TestWithParam<Geval> {};

// Factorisations of new values on one kept plan give Eigen's factor (L and D) and outcome, and the solve Eigen's
// solution, bit for bit.
TEST_P(RekBewaardLDLTTabel, EqualsEigensFactorisationBitForBit) {
  const Geval g = GetParam();
  std::mt19937 r(g.zaad);
  RekSpaarsMatrix A = Matrix(r, g.rooster, g.n3, g.dominant);
  RekBewaardLDLT bewaard;
  bewaard.analyzePattern(A);
  bewaard.plan(A);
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

INSTANTIATE_TEST_SUITE_P(Patronen, RekBewaardLDLTTabel,
                         ::testing::Values(Geval{true, 3 * 36, true, 1}, Geval{true, 3 * 60, false, 2},
                                           Geval{false, 3 * 50, true, 3}, Geval{false, 3 * 80, false, 4},
                                           Geval{true, 3, true, 5}));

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
