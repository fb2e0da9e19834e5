// Table tests of the loads library against the standards: partial factors per annex and consequence class.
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

}  // namespace
