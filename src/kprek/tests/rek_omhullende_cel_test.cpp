// The polynomial of an envelope cell: below the maximum chain (above the minimum) over every piece's part of the
// stretch, for random chains with pieces of very different sizes and lengths, and its shift exact where a piece
// has its extreme inside its part.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "rek_omhullende.h"

using namespace kprek;

namespace {

long double waarde(const double* e, long double y) {
  long double v = 0;
  for (int m = 5; m >= 0; --m) v = v * y + e[m];
  return v;
}

// The cell of pieces A = 0 over [-1, -0.5] and [0.5, 1], B = 4y^2 - 0.8y - 0.36 over [-0.5, 0.5]: A is chosen
// (B differs from it in the bound of the cells, A from B twice).  Below the maximum by the most A exceeds B,
// 0.4 at y = 0.1 (0.36 + 0.8 y - 4 y^2; term by term that would be 0.76); above the minimum by the most B
// exceeds A, 1.04 at y = -0.5.
TEST(RekEnvelopeCell, IsShiftedByTheExactMostThePieceExceedsTheOthers) {
  const double stukken[3][6] = {{0, 0, 0, 0, 0, 0}, {-0.36, -0.8, 4, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
  const double lo[3] = {-1, -0.5, 0.5}, hi[3] = {-0.5, 0.5, 1}, schaal[3] = {0, 5.16, 0};
  double cel[6];
  ASSERT_TRUE(RekEnvelopeCellPolynomial(stukken, lo, hi, schaal, 3, 1.0, true, cel));
  EXPECT_NEAR(cel[0], -0.4, 1e-11);
  EXPECT_LT(cel[0], -0.4);
  for (int m = 1; m < 6; ++m) EXPECT_EQ(cel[m], 0.0);
  ASSERT_TRUE(RekEnvelopeCellPolynomial(stukken, lo, hi, schaal, 3, 1.0, false, cel));
  EXPECT_NEAR(cel[0], 1.04, 1e-11);
  EXPECT_GT(cel[0], 1.04);
  // A chain with numbers that are not numbers gets no cell, whichever piece holds them.
  for (int i = 0; i < 3; ++i) {
    double kapot[3][6];
    std::copy(&stukken[0][0], &stukken[0][0] + 18, &kapot[0][0]);
    kapot[i][1] = std::nan("");
    EXPECT_FALSE(RekEnvelopeCellPolynomial(kapot, lo, hi, schaal, 3, 1.0, true, cel)) << i;
    EXPECT_FALSE(RekEnvelopeCellPolynomial(kapot, lo, hi, schaal, 3, 1.0, false, cel)) << i;
  }
}

// Random chains of 1 .. 12 pieces of degree 2 .. 5 over stretches of 2 cm .. 60 m, the pieces' sizes 1e-6 ..
// 1e6 apart and their parts as short as 1e-9 of the stretch: the cell stays below every piece of the maximum
// chain (above every piece of the minimum) at many points of its part, its ends included.
TEST(RekEnvelopeCell, LiesBelowTheMaximumChainAndAboveTheMinimum) {
  std::mt19937 rng(39);
  std::uniform_real_distribution<double> u(-1, 1), e(0, 1);
  int gebouwd = 0;
  for (int graad = 2; graad <= 5; ++graad)
    for (int r = 0; r < 400; ++r) {
      const double R = std::pow(10.0, -2 + 3.5 * e(rng));
      const double yl = -R, yh = R * (0.5 + 0.5 * e(rng));
      const int n = 1 + static_cast<int>(e(rng) * 12) % 12;
      std::vector<double> sneden{yl};
      for (int i = 1; i < n; ++i) sneden.push_back(yl + (yh - yl) * e(rng));
      sneden.push_back(yh);
      std::sort(sneden.begin(), sneden.end());
      if (r % 4 == 0 && n > 2) sneden[1] = sneden[0] + 1e-9 * (yh - yl);  // a very short part
      std::vector<std::array<double, 6>> stukken(static_cast<size_t>(n));
      std::vector<double> lo(static_cast<size_t>(n)), hi(static_cast<size_t>(n)), schaal(static_cast<size_t>(n));
      // Pieces near a common shape (so that extremes of their differences fall inside the parts), or apart.
      std::array<double, 6> vorm{};
      for (int m = 0; m <= graad; ++m) vorm[static_cast<size_t>(m)] = u(rng) / std::pow(R, m);
      for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double grootte = std::pow(10.0, r % 3 == 0 ? 12 * e(rng) - 6 : 0.0);
        const double afwijking = r % 2 == 0 ? 0.05 : 1.0;
        for (int m = 0; m < 6; ++m) {
          const size_t mm = static_cast<size_t>(m);
          stukken[k][mm] = m <= graad ? grootte * (vorm[mm] + afwijking * u(rng) / std::pow(R, m)) : 0.0;
        }
        lo[k] = sneden[k];
        hi[k] = sneden[k + 1];
        schaal[k] = 0;
        for (int m = 0; m < 6; ++m) schaal[k] += std::fabs(stukken[k][static_cast<size_t>(m)]) * std::pow(R, m);
      }
      for (const bool maximum : {true, false}) {
        double cel[6];
        ASSERT_TRUE(RekEnvelopeCellPolynomial(reinterpret_cast<const double(*)[6]>(stukken.data()), lo.data(),
                                              hi.data(), schaal.data(), n, R, maximum, cel));
        ++gebouwd;
        for (int i = 0; i < n; ++i) {
          const size_t k = static_cast<size_t>(i);
          for (int p = 0; p <= 400; ++p) {
            const long double y = lo[k] + (hi[k] - lo[k]) * p / 400.0L;
            const long double keten = waarde(stukken[k].data(), y), c = waarde(cel, y);
            if (maximum)
              ASSERT_LE(c, keten) << "degree " << graad << " chain " << r << " piece " << i << " y " << double(y);
            else
              ASSERT_GE(c, keten) << "degree " << graad << " chain " << r << " piece " << i << " y " << double(y);
          }
        }
      }
    }
  EXPECT_EQ(gebouwd, 3200);
}

}  // namespace
