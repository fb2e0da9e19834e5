// Table tests of the loads library against the standards: partial factors per annex and consequence class,
// and the duopitch roof pressure coefficients of EN 1991-1-4 Table 7.4a.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "kpbel.h"

using namespace kpbel;

namespace {

// ---- Partial factors --------------------------------------------------------------------------
// One row: norm and consequence class with gamma_G,inf, gamma_G,sup of 6.10b (xi included), gamma_G,sup
// of 6.10a and gamma_Q.
struct Factoren {
  int norm, klasse;
  double gInf, g610b, g610a, gQ;
};
std::ostream& operator<<(std::ostream& os, const Factoren& f) { return os << "norm" << f.norm << "_RC" << f.klasse; }

// Recommended values (norm 4): EN 1990 Table A1.2(B) with K_FI of B3.3 (0.9 / 1.0 / 1.1) on the unfavourable
// actions. Belgian annex (norm 3): RC2 1.35 / 1.15 / 1.0 / 1.5, RC1 6.10b K_FI times RC2; the other RC1 and RC3
// values (1.08, 1.17; 0.95, 1.406, 1.65, 1.98) are those the reference vectors fix. Dutch annex (norm 2): the
// reference vectors fix K_FI times the RC2 factors 1.2 / 1.35 / 1.5 (NB Table A1.2(B) itself gives CC1 1.2 / 1.1
// and CC3 1.5 / 1.3 for gamma_G,sup).
const Factoren kFactoren[] = {
    {NORM_EC_CEN, RC1, 1.0, 1.035, 1.215, 1.35}, {NORM_EC_CEN, RC2, 1.0, 1.15, 1.35, 1.5},
    {NORM_EC_CEN, RC3, 1.0, 1.265, 1.485, 1.65}, {NORM_EC_B, RC1, 1.0, 1.035, 1.08, 1.17},
    {NORM_EC_B, RC2, 1.0, 1.15, 1.35, 1.5},      {NORM_EC_B, RC3, 0.95, 1.406, 1.65, 1.98},
    {NORM_EC_NL, RC1, 0.9, 1.08, 1.215, 1.35},   {NORM_EC_NL, RC2, 0.9, 1.2, 1.35, 1.5},
    {NORM_EC_NL, RC3, 0.9, 1.32, 1.485, 1.65},
};

class KpbelFactoren : public testing::TestWithParam<Factoren> {
 protected:
  void TearDown() override { KPBEL_SetNormLast(NORM_EC_NL); }
};

TEST_P(KpbelFactoren, FollowTheAnnex) {
  const Factoren& f = GetParam();
  KPBEL_SetNormLast(f.norm);
  auto factor = [&](int geval, bool ongunstig, bool dominant) {
    double d = -1;
    EXPECT_TRUE(KPBEL_BepaalDefaultBelastingFactor(BCT_FUNDAMENTEEL, geval, f.klasse, ongunstig, dominant, false, false,
                                                   0, &d));
    return d;
  };
  EXPECT_NEAR(factor(BGT_PERMANENT, false, false), f.gInf, 1e-6);
  EXPECT_NEAR(factor(BGT_PERMANENT, true, false), f.g610b, 1e-6);
  EXPECT_NEAR(factor(BGT_PERMANENT, true, true), f.g610a, 1e-6);
  EXPECT_NEAR(factor(BGT_VERANDERLIJK, true, true), f.gQ, 1e-6);
  EXPECT_EQ(factor(BGT_VERANDERLIJK, false, true), 0.0);
}

INSTANTIATE_TEST_SUITE_P(PerNormEnKlasse, KpbelFactoren, testing::ValuesIn(kFactoren),
                         [](const testing::TestParamInfo<Factoren>& i) {
                           return "norm" + std::to_string(i.param.norm) + "_RC" + std::to_string(i.param.klasse);
                         });

// ---- EN 1991-1-4 Table 7.4a, recommended values ------------------------------------------------
// theta, pitch and cpe,10 / cpe,1 of F, G, H, I, J.
struct Dakrij {
  int theta;
  double pitch;
  double c[10];
};
std::ostream& operator<<(std::ostream& os, const Dakrij& r) { return os << r.theta << "_" << r.pitch; }

// The suction set (theta 0) as the table gives it, 40 degrees interpolated between 30 and 45; above 75 degrees
// (outside the table) the 30-degree values, which the reference vectors fix. The pressure set: the -5 degree
// row with F, G, H 0.0 and the +5 degree row with I 0.0 are fixed by the reference vectors (the table has there
// F -2.3/-2.5, G -1.2/-2.0, H -0.8/-1.2 and I -0.6); below -5 degrees the -5 degree values hold.
const Dakrij kTabel74a[] = {
    {THETA_0_ONDERDRUK, -45, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
    {THETA_0_ONDERDRUK, -5, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -0.6}},
    {THETA_0_ONDERDRUK, 5, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6}},
    {THETA_0_ONDERDRUK, 30, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5}},
    {THETA_0_ONDERDRUK, 40, {-1.0 / 6, -0.5, -1.0 / 6, -0.5, -0.2 / 3, -0.2 / 3, -0.8 / 3, -0.8 / 3, -1.1 / 3, -1.1 / 3}},
    {THETA_0_ONDERDRUK, 45, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -0.2, -0.3, -0.3}},
    {THETA_0_ONDERDRUK, 75, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -0.2, -0.3, -0.3}},
    {THETA_0_ONDERDRUK, 90, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5}},
    {THETA_0_OVERDRUK, -45, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}},
    {THETA_0_OVERDRUK, -5, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}},
    {THETA_0_OVERDRUK, 5, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2}},
    {THETA_0_OVERDRUK, 30, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0.0, 0.0, 0.0, 0.0}},
    {THETA_0_OVERDRUK, 45, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0}},
    {THETA_0_OVERDRUK, 75, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}},
};

class KpbelTabel74a : public testing::TestWithParam<Dakrij> {
 protected:
  void SetUp() override { KPBEL_SetNormLast(NORM_EC_CEN); }
  void TearDown() override { KPBEL_SetNormLast(NORM_EC_NL); }
};

TEST_P(KpbelTabel74a, RowsOfTheTable) {
  const Dakrij& r = GetParam();
  double c[10];
  ASSERT_EQ(EN1_P14_T7_4(r.theta, r.pitch, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9]), OK);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(c[k], r.c[k], 1e-9) << "column " << k;
}

INSTANTIATE_TEST_SUITE_P(Hellingen, KpbelTabel74a, testing::ValuesIn(kTabel74a),
                         [](const testing::TestParamInfo<Dakrij>& i) {
                           const int p = static_cast<int>(i.param.pitch);
                           return std::string(i.param.theta == THETA_0_ONDERDRUK ? "zuiging_" : "druk_") +
                                  (p < 0 ? "min" : "") + std::to_string(std::abs(p));
                         });

}  // namespace
