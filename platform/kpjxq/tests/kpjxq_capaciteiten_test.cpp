// The bolt and anchor capacity tables: for every size the resistances of KPJXQ_BepBoutCapaciteiten and three
// unity checks under a fixed load, printed one line per size and compared character for character with the
// text that the printed values of tests/data/capaciteiten.txt give (steel norm 2; norm 4 is computed only).
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kpjxq.h"
#include "kputl_num.h"
#include "../../kpstl/tests/kpstl_vector_rij.h"

namespace {

using namespace kpstl_test;

constexpr float kTrek = 30000.0f, kAfschuif = 10000.0f;

std::string Regel(int norm, double d, double Ab, double Abs, const double w[8]) {
  char buf[250];
  std::snprintf(buf, sizeof buf,
                "                                %d %2.0f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.3f "
                "%6.3f %6.3f \n",
                norm, d, Ab, Abs, w[0], w[1], w[2], w[3], w[4], kTrek / 1000.0, kAfschuif / 1000.0, w[5], w[6], w[7]);
  return buf;
}

const char* Kop(bool anker) {
  return anker ? "\nTESTMAIN_JXQ_ankercapaciteiten nrm M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt "
                 "fUcInt   fUcT   fUcV \n"
               : "\nTESTMAIN_JXQ_boutcapaciteiten nrm  M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt "
                 "fUcInt   fUcT   fUcV \n";
}

// One size as the suite calls it: grade 8.8 (640 / 800), plate 360 N/mm2 and 10 mm, gamma_M2 1.25, no
// governing distances; the punching diameter is the width across corners s / cos 30 degrees (in float).
std::string BerekendeRegel(const Row& r, bool anker, int norm) {
  const float d = F(r, "var_d"), d0 = F(r, "var_d0"), Ab = F(r, "var_Ab"), Abs = F(r, "var_Abs");
  const float dm = F(r, "var_s") / static_cast<float>(std::cos(0.5235987755982988));
  float FvRd_b = 0, FvRd_bs = 0, FbRd = 0, FbRd2 = 0, FtRd = 0, BpRd = 0, x[8];
  EXPECT_TRUE(KPJXQ_BepBoutCapaciteiten(anker ? VRMANKERS : VRMBOUTENINRUIMEGATEN, I(r, "var_type"), 1, NEE, NEE, d,
                                        d0, dm, 9999, 9999, 9999, 9999, 8.8f, 640, 800, Ab, Abs, 360, 10, 1.25f,
                                        &FvRd_b, &FvRd_bs, &FbRd, &FbRd2, &FtRd, &BpRd, &x[0], &x[1], &x[2], &x[3],
                                        &x[4], &x[5], &x[6], &x[7]))
      << r.in.at("var_name");
  const float FvRd = FvRd_b < FvRd_bs ? FvRd_b : FvRd_bs;
  const float ucInt = (FtRd > 0.001 && FvRd > 0.001) ? KPJXQ_ToetsBoutInteractie(kTrek, FtRd, kAfschuif, FvRd)
                                                     : static_cast<float>(999.0);
  const float ucT = KPUTL_fSafeDivide(kTrek, FtRd, 999.0f, 1e-15f);
  const float ucV = KPUTL_fSafeDivide(kAfschuif, FvRd, 999.0f, 1e-15f);
  const double w[8] = {FvRd_b / 1000.0, FvRd_bs / 1000.0, FbRd / 1000.0, FtRd / 1000.0, BpRd / 1000.0,
                       ucInt, ucT, ucV};
  return Regel(norm, d, Ab, Abs, w);
}

std::string VerwachteRegel(const Row& r) {
  const char* namen[8] = {"test_FvRd_b", "test_FvRd_bs", "test_FbRd", "test_FtRd", "test_BpRd",
                          "test_fUcInt", "test_fUcT",   "test_fUcV"};
  double w[8];
  for (int i = 0; i < 8; ++i)
    for (const auto& [naam, tekst] : r.out)
      if (naam == namen[i]) w[i] = std::stod(tekst);
  return Regel(2, D(r, "var_d"), D(r, "var_Ab"), D(r, "var_Abs"), w);
}

class Capaciteiten : public testing::TestWithParam<bool> {};

TEST_P(Capaciteiten, TekstGelijkOnderNormNL) {
  const bool anker = GetParam();
  const char* naam = anker ? "JXQ_ankercapaciteiten" : "JXQ_boutcapaciteiten";
  std::vector<Row> rijen;
  for (Row& r : LoadRows(std::string(KP_TEST_DATA_DIR) + "/capaciteiten.txt"))
    if (r.function == naam) rijen.push_back(std::move(r));
  ASSERT_EQ(rijen.size(), anker ? 6u : 9u);
  std::string verwacht = Kop(anker), berekend = Kop(anker);
  {
    NormScope scope(2);
    for (const Row& r : rijen) {
      const std::string a = BerekendeRegel(r, anker, 2), b = VerwachteRegel(r);
      EXPECT_EQ(a, b) << r.in.at("var_name");
      berekend += a;
      verwacht += b;
    }
  }
  EXPECT_EQ(berekend, verwacht);
  {
    NormScope scope(4);  // computed, not compared: the resistances do not depend on the annex
    for (const Row& r : rijen) EXPECT_EQ(BerekendeRegel(r, anker, 4).substr(33), VerwachteRegel(r).substr(33));
  }
}

INSTANTIATE_TEST_SUITE_P(BoutEnAnker, Capaciteiten, testing::Values(false, true));

// The first bolt line as the suite quotes it.
TEST(Capaciteiten, EersteBoutregel) {
  NormScope scope(2);
  const std::vector<Row> rijen = LoadRows(std::string(KP_TEST_DATA_DIR) + "/capaciteiten.txt");
  ASSERT_FALSE(rijen.empty());
  EXPECT_EQ(BerekendeRegel(rijen[0], false, 2),
            std::string(32, ' ') + "2  6   28.3   20.1   10.9    7.7   43.2   11.6   62.7   30.0   10.0  3.146  2.591  1.296 \n");
}

// Distances, lap joints, countersunk heads and refusals.
TEST(Capaciteiten, RandafstandenEnWeigeringen) {
  NormScope scope(2);
  float o[14];
  auto bereken = [&](float e1, float e2, float p1, float p2, NEE_JA verzonken, NEE_JA eenBout, int draad = 1,
                     float klasse = 8.8f, float d = 20) {
    return KPJXQ_BepBoutCapaciteiten(VRMBOUTENINRUIMEGATEN, draad, 1, verzonken, eenBout, d, 22, 32, e1, e2, p1, p2,
                                     klasse, 640, 800, 314.2f, 244.8f, 360, 10, 1.25f, &o[0], &o[1], &o[2], &o[3],
                                     &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13]);
  };
  // M20 in 22 mm holes, e1 = 40, e2 = 30, p1 = 70, p2 = 9999: alpha_b = min(40/66, 70/66 - 1/4, 800/360, 1)
  // = 0.606, k1 = min(2.8 * 30/22 - 1.7, 2.5) = 2.118; F_b,Rd = k1 alpha_b f_u d t / gamma_M2
  ASSERT_TRUE(bereken(40, 30, 70, 9999, NEE, NEE));
  const double ab = 40.0 / 66.0, k1 = 2.8 * 30.0 / 22.0 - 1.7;
  EXPECT_NEAR(o[7], ab, 1e-6);
  EXPECT_NEAR(o[8], k1, 1e-6);
  EXPECT_NEAR(o[2], k1 * ab * 360 * 20 * 10 / 1.25, 0.5);
  // crosswise: alpha_b = min(30/66, ...) and k1 = min(2.8 * 40/22 - 1.7, 1.4 * 70/22 - 1.7, 2.5)
  EXPECT_NEAR(o[3], std::min({2.8 * 40 / 22 - 1.7, 1.4 * 70 / 22 - 1.7, 2.5}) * (30.0 / 66.0) * 360 * 20 * 10 / 1.25,
              0.5);
  // single bolt in a lap joint: at most 1.5 f_u d t / gamma_M2 = 86400 N
  ASSERT_TRUE(bereken(9999, 9999, 9999, 9999, NEE, JA));
  EXPECT_NEAR(o[13], 1.5 * 360 * 20 * 10 / 1.25, 0.5);
  EXPECT_NEAR(o[2], 86400, 0.5);
  // countersunk: k2 = 0.63
  ASSERT_TRUE(bereken(9999, 9999, 9999, 9999, JA, NEE));
  EXPECT_NEAR(o[4], 0.63 * 800 * 244.8 / 1.25, 0.5);
  // class 10.9: alpha_v 0.5 through the thread, 0.6 through the shank
  ASSERT_TRUE(bereken(9999, 9999, 9999, 9999, NEE, NEE, 1, 10.9f));
  EXPECT_NEAR(o[6], 0.5, 1e-6);
  // refusals: every output 0
  EXPECT_FALSE(bereken(9999, 9999, 9999, 9999, NEE, NEE, 7));          // unknown thread
  EXPECT_FALSE(bereken(9999, 9999, 9999, 9999, NEE, NEE, 1, 7.7f));    // unknown grade
  EXPECT_FALSE(bereken(9999, 9999, 9999, 9999, NEE, NEE, 1, 8.8f, 0));  // zero diameter
  EXPECT_FALSE(bereken(std::nanf(""), 9999, 9999, 9999, NEE, NEE));
  EXPECT_FALSE(bereken(9999, -1, 9999, 9999, NEE, NEE));
  EXPECT_FALSE(bereken(9999, 9999, INFINITY, 9999, NEE, NEE));
  for (float v : o) EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(KPJXQ_BepBoutCapaciteiten(9, 1, 1, NEE, NEE, 20, 22, 32, 9999, 9999, 9999, 9999, 8.8f, 640, 800, 314,
                                         245, 360, 10, 1.25f, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                                         &o[8], &o[9], &o[10], &o[11], &o[12], &o[13]));
}

}  // namespace
