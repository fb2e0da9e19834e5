// Tests of the section properties of parametric shapes, cross-checked against their outlines.
#include "kpzeblib_grootheden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "kputl_contour.h"

namespace {

ProfielWaarden Waarden(float h, float b) {
  ProfielWaarden w;
  w.h = h;
  w.b = b;
  return w;
}

TEST(KpzeblibGrootheden, Rectangle) {
  ProfielWaarden w = Waarden(0.3f, 0.2f);
  Doorsnede_BepaalGrootheden(&w, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(w.a, 0.06f);
  EXPECT_FLOAT_EQ(w.z, 0.15f);
  EXPECT_FLOAT_EQ(w.y, 0.1f);
  EXPECT_FLOAT_EQ(w.Iy, 4.5e-4f);
  EXPECT_FLOAT_EQ(w.Iz, 2e-4f);
  const double k = 0.333333 - 0.21 * (2.0 / 3) * (1 - (16.0 / 81) / 12);
  EXPECT_NEAR(w.It, 0.008 * 0.3 * k, 1e-9);
  EXPECT_EQ(w.agem, w.a);
}

// The rectangle factor against the exact St Venant series
// k = 1/3 (1 - 192/pi^5 q sum_{n odd} tanh(n pi/(2q))/n^5), q = t/w.
TEST(KpzeblibGrootheden, RectangleTorsionFactorFollowsTheExactSeries) {
  for (const float q : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    double som = 0;
    for (int n = 1; n < 400; n += 2) som += std::tanh(n * std::numbers::pi / (2 * q)) / std::pow(n, 5);
    const double exact = (1 - 192 / std::pow(std::numbers::pi, 5) * q * som) / 3;
    EXPECT_NEAR(TorsieFactorRechthoek(q, 1), exact, 0.003 * exact) << q;
    EXPECT_NEAR(TorsieRechthoek(1, q) / (q * q * q), exact, 0.003 * exact) << q;
  }
  EXPECT_EQ(TorsieFactorRechthoek(0, 1), 0);
}

TEST(KpzeblibGrootheden, CircleAndUnchangedCodes) {
  ProfielWaarden w = Waarden(0.2f, 0.5f);
  Doorsnede_BepaalGrootheden(&w, 26, 0, 0, 0, 0);
  EXPECT_NEAR(w.a, 0.0314159f, 1e-7);
  EXPECT_FLOAT_EQ(w.b, 0.2f);
  EXPECT_FLOAT_EQ(w.It, 2 * w.Iy);
  EXPECT_FLOAT_EQ(w.Wely, w.Iy / 0.1f);
  for (int16_t code : {27, 29, 30}) {
    ProfielWaarden v = Waarden(1, 2);
    Doorsnede_BepaalGrootheden(&v, code, 0.1f, 0.1f, 0, 0);
    EXPECT_EQ(v.a, 0);
    EXPECT_EQ(v.It, 0);
  }
}

TEST(KpzeblibGrootheden, RemovingEverythingLeavesZeros) {
  ProfielWaarden w = Waarden(1, 1);
  Doorsnede_BepaalGrootheden(&w, 15, 0, 0, 0, 0);  // a box without walls: the hole is the whole section
  EXPECT_EQ(w.a, 0);
  EXPECT_EQ(w.z, 0);
  EXPECT_EQ(w.Iy, 0);
  EXPECT_EQ(w.Iz, 0);
}

TEST(KpzeblibGrootheden, SymmetricChamfersKeepTheCentre) {
  ProfielWaarden w = Waarden(100, 60);
  Doorsnede_BepaalGrootheden(&w, 20, 10, 20, 10, 20);
  EXPECT_FLOAT_EQ(w.y, 30);
  EXPECT_LT(w.Iz, 100 * 60 * 60 * 60 / 12.0f);
}

TEST(KpzeblibGrootheden, GapChecks) {
  const ProfielWaarden w = Waarden(100, 60);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, 1, 60, 10, 0, 0), 1);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, 20, 30, 10, 30, 10), 0);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, 20, 31, 10, 30, 10), 5);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, 30, 0, 0, 0, 0), 99);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, 15, 30, 50, 30, 50), 15);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, 9, 30, 10, 10, 10), 1);
  EXPECT_EQ(Doorsnede_ControleerSparingen(&w, -999, 100, 100, 100, 100), 0);
}

// Area, centroid and second moments of an outline by Green's theorem.
struct Poly {
  double A = 0, cx = 0, cy = 0, Ixx = 0, Iyy = 0;
};
Poly Integreer(const ContourPunt* p, int32_t n) {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
  for (int32_t i = 0; i < n; ++i) {
    const ContourPunt& a = p[i];
    const ContourPunt& b = p[(i + 1) % n];
    const double c = a.x * b.y - b.x * a.y;
    A += c / 2;
    Sx += (a.y + b.y) * c / 6;
    Sy += (a.x + b.x) * c / 6;
    Ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
    Iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
  }
  Poly r;
  r.A = A;
  r.cy = Sx / A;
  r.cx = Sy / A;
  r.Ixx = Ixx - A * r.cy * r.cy;
  r.Iyy = Iyy - A * r.cx * r.cx;
  return r;
}

class KpzeblibVormen : public ::testing::TestWithParam<int> {};

// The hand formulas and the outline of the same shape must give the same section.
TEST_P(KpzeblibVormen, PropertiesMatchTheOutline) {
  const int16_t vorm = static_cast<int16_t>(GetParam());
  const float H = 100, B = 60, b1 = 10, h1 = 20, b2 = 15, h2 = 30;
  ContourPunt* c = nullptr;
  int32_t n = 0;
  ASSERT_EQ(CreateContour(vorm, H, B, h1, b1, h2, b2, 0, 0, 0, 0, &c, &n), 1);
  const Poly p = Integreer(c, n);
  FreeContour(c);
  ProfielWaarden w = Waarden(H, B);
  Doorsnede_BepaalGrootheden(&w, vorm, b1, h1, b2, h2);
  EXPECT_NEAR(w.a, std::fabs(p.A), 1e-4 * std::fabs(p.A));
  EXPECT_NEAR(w.z, p.cy + H, 1e-3);
  EXPECT_NEAR(w.y, p.cx + B / 2, 1e-3);
  EXPECT_NEAR(w.Iy, std::fabs(p.Ixx), 1e-4 * std::fabs(p.Ixx));
  EXPECT_NEAR(w.Iz, std::fabs(p.Iyy), 1e-4 * std::fabs(p.Iyy));
  EXPECT_GT(w.It, 0);
}

INSTANTIATE_TEST_SUITE_P(Vormen0tot25, KpzeblibVormen, ::testing::Range(0, 26),
                         [](const ::testing::TestParamInfo<int>& i) { return "Vorm" + std::to_string(i.param); });

}  // namespace
