// Heating of steel members in fire: the sweeps over one input under the steel norms 2 and 4, an unprotected
// IPE 300 and a board-protected one against hand calculations of the time steps of EN 1993-1-2 4.2.5, the
// insulation materials file, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_vector_rij.h"

double KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(double t, int eTypeBrandKromme);

namespace {

using kpstl_test::EqualRel;
using kpstl_test::NormScope;

constexpr int kIso834 = 1;

// One step of an unprotected member as the sweeps call it: P, P_box, Phi, dt, t, theta.
double Stap(double P, double Pb, double dt, double t, double theta) {
  double ksh = 0;
  return KPSTL_Brand_Bep_ToenameStaalTemp(kIso834, 0, 0, 1, 0, P, Pb, 1.0, dt, t, theta, 0, 0.0, 0.0, &ksh);
}

double Brandwerendheid(double P, double Pb, double dt, double theta_cr) {
  return KPSTL_Brand_Bereken_Brandwerendheid(kIso834, 0, 0, 1, 0, 0, 0, P, Pb, 1.0, dt, theta_cr, 0, 0.0);
}

class FireSweep : public ::testing::TestWithParam<int> {
 protected:
  NormScope norm_{GetParam()};
};

TEST_P(FireSweep, StepsCurveAndResistanceGiveTheFixedPoints) {
  struct Punt {
    const char* wat;
    double got, want;
  };
  // the time-stepping sweep: start at 60 min and 20 degrees, 50 s steps, 99 steps
  double t = 60.0, theta = 20.0, som = 0.0, eerste = 0.0;
  for (int i = 0; i < 99; ++i) {
    const double d = Stap(300.0, 102.0, 50.0, t, theta);
    if (i == 0) eerste = d;
    theta += d;
    som += d;
    if (theta > 1200.0) break;
    t += 50.0 / 60.0;
  }
  std::vector<double> curve(300, 0.0);
  ASSERT_EQ(KPSTL_Brand_Bereken_StaaltemperatuurCurve(kIso834, 0, 0, 1, 0, 300.0, 102.0, 1.0, 5.0, 60.0, 700.0, 0, 0.0,
                                                      300, curve.data()),
            300);
  const Punt punten[] = {
      {"step, section factor 1", Stap(1, 1, 50, 60, 20), 1.6},
      {"step, section factor 98", Stap(98, 98, 50, 60, 20), 156.533},
      {"first time step", eerste, 162.92},
      {"sum of the time steps", som, 1052.607},
      {"fire resistance to 200", Brandwerendheid(300, 102, 50, 200), 5.485},
      {"fire resistance to 1180", Brandwerendheid(300, 102, 50, 1180), 289.397},
      {"curve at 0.2 min", curve[1], 21.194},
      {"curve at 59.6 min", curve[298], 937.266},
      {"gas at 59.6 min", KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(298 * 60.0 / 300.0, kIso834), 944.34},
  };
  for (const Punt& p : punten) EXPECT_TRUE(EqualRel(p.got, p.want, 0.01)) << p.wat << ": " << p.got << " != " << p.want;
}

INSTANTIATE_TEST_SUITE_P(Norms, FireSweep, ::testing::Values(2, 4));

// Unprotected IPE 300 in S235 on four sides under ISO 834: A_m/V 215.6, box 167.3, so k_sh = 0.9 x 167.3 / 215.6
// = 0.698; epsilon_m 0.7, alpha_c 25, 5 s steps with the gas temperature at the start of each step. Hand
// calculation (the step rule in a spreadsheet): 491.6 after 10 min, 646.3 after 15 min; mu_0 = 0.5 gives
// theta_cr = 584.7, reached after 12.62 min.
TEST(FireHeating, UnprotectedIpe300FollowsTheHandSteps) {
  NormScope norm(2);
  const double P = 215.6, Pb = 167.3;
  struct Tijd {
    double minuten, hand;
  };
  for (const Tijd& c : {Tijd{10, 491.56}, Tijd{15, 646.30}}) {
    KpstlBrandResultaat res;
    double tijd = -1;
    int32_t err = -1;
    const double theta = KPSTL_Brand_Bereken_Staaltemperatuur(kIso834, 1, 0, 1, 0, 0, BRAND_VERHIT_4_ZIJDIG, P, Pb,
                                                              1.0, 5.0, c.minuten, 0, 0.0, &res, &tijd, &err);
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(tijd, c.minuten);
    EXPECT_NEAR(theta, c.hand, 0.001 * c.hand) << c.minuten << " min";
    EXPECT_DOUBLE_EQ(res.theta_a, theta);
    EXPECT_NEAR(res.theta_g, 20 + 345 * std::log10(8 * c.minuten + 1), 1e-9);
    EXPECT_EQ(res.zijde[0].verhit, 1);
  }
  const double theta_cr = KPSTL_Brand_Bep_KritischeStaalTemperatuur(0.5, 1.0, DRSN_PLAST);
  EXPECT_NEAR(theta_cr, 584.7, 0.05);
  const double t = KPSTL_Brand_Bereken_Brandwerendheid(kIso834, 1, 0, 1, 0, 0, BRAND_VERHIT_4_ZIJDIG, P, Pb, 1.0, 5.0,
                                                       theta_cr, 0, 0.0);
  EXPECT_NEAR(t, 12.62, 0.01 * 12.62);
  // the curve steps with the gas temperature at the end of each step: within 1 % of the same hand values
  std::vector<double> curve(60);
  KPSTL_Brand_Bereken_StaaltemperatuurCurve(kIso834, 1, 0, 1, 0, P, Pb, 1.0, 5.0, 30.0, theta_cr, 0, 0.0, 60,
                                            curve.data());
  EXPECT_NEAR(curve[20], 491.56, 0.01 * 491.56);
  EXPECT_NEAR(curve[30], 646.30, 0.01 * 646.30);
}

class IsoFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("kpstl_iso_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "prg");
    std::filesystem::create_directories(root_ / "user");
  }
  void TearDown() override {
    KPSTL_Brand_FreeIsoData();
    std::filesystem::remove_all(root_);
  }
  void Write(const char* folder, const std::string& text) {
    std::ofstream(root_ / folder / "brandisolatie.xml") << text;
  }
  std::string Dir(const char* folder) const { return (root_ / folder).string(); }
  std::filesystem::path root_;
};

constexpr const char* kPrg =
    "<brandisolatie>"
    "<materiaal versie='2' naam='Gipsplaat' soort='2' rho='800' lambda='0.2' cp='1700'/>"
    "<materiaal versie='2' naam='Spuitmortel' soort='1' rho='300' lambda='0.12' cp='1200'/>"
    "<materiaal versie='1' naam='Oude plaat' soort='2' rho='500' lambda='0.15' cp='1000'/>"
    "</brandisolatie>";

// Board protection, 20 mm gypsum board (rho_p 800, lambda_p 0.2, c_p 1700) round an IPE 300: A_p/V is the box
// value 167.3; (4.27) in 30 s steps, the gas rise of each step from the curve. Hand calculation: 504.18 after
// 60 min.
TEST_F(IsoFolder, ProtectedMemberHeatsByTheBoardFormula) {
  Write("prg", kPrg);
  ASSERT_EQ(KPSTL_Brand_InitIsoData(BRAND_VERSIE_V2, Dir("prg").c_str(), Dir("user").c_str()), 1);
  const int32_t i = KPSTL_Brand_FindIsoData("gipsplaat");
  ASSERT_EQ(i, 0);
  double tijd = 0;
  int32_t err = -1;
  const double theta = KPSTL_Brand_Bereken_Staaltemperatuur(kIso834, 1, 0, 1, 1, BRAND_BEKLEDING_PLAAT,
                                                            BRAND_VERHIT_4_ZIJDIG, 215.6, 167.3, 1.0, 30.0, 60.0, i,
                                                            0.020, nullptr, &tijd, &err);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(theta, 504.18, 0.001 * 504.18);
  double ksh = -1;
  EXPECT_GT(KPSTL_Brand_Bep_ToenameStaalTemp(kIso834, 1, 0, 1, 1, 215.6, 167.3, 1.0, 30.0, 10.0, 100.0, i, 0.02, 0.0,
                                             &ksh),
            0.0);
  EXPECT_EQ(ksh, 1.0);
}

TEST_F(IsoFolder, UserFileAddsAndReplacesAndBadFilesAreRefused) {
  Write("prg", kPrg);
  Write("user",
        "<brandisolatie><materiaal versie='2' naam='GIPSPLAAT' soort='2' rho='900' lambda='0.25' cp='1700'/>"
        "<materiaal versie='2' naam='Verf' soort='3' rho='1000' lambda='0.1' cp='1000'/></brandisolatie>");
  ASSERT_EQ(KPSTL_Brand_InitIsoData(BRAND_VERSIE_V2, Dir("prg").c_str(), Dir("user").c_str()), 1);
  ASSERT_NE(KPSTL_Brand_GetIsoData(2), nullptr);
  EXPECT_EQ(KPSTL_Brand_GetIsoData(3), nullptr);
  EXPECT_DOUBLE_EQ(KPSTL_Brand_GetIsoData(KPSTL_Brand_FindIsoData("Gipsplaat"))->rho_p, 900.0);
  EXPECT_EQ(KPSTL_Brand_GetIsoData(KPSTL_Brand_FindIsoData("Verf"))->soort, BRAND_BEKLEDING_VERF);
  EXPECT_EQ(KPSTL_Brand_FindIsoData("Oude plaat"), -1);

  struct Geval {
    const char* tekst;
    int32_t verwacht;
  };
  const Geval gevallen[] = {
      {"<brandisolatie><materiaal versie='2' naam='X' soort='2' rho='abc' lambda='0.2' cp='1'/></brandisolatie>", 0},
      {"<brandisolatie><materiaal versie='2' naam='X' soort='7' rho='1' lambda='0.2' cp='1'/></brandisolatie>", 0},
      {"<brandisolatie><materiaal versie='2' naam='X' soort='1' rho='1' lambda='-1' cp='1'/></brandisolatie>", 0},
      {"<brandisolatie><materiaal", 0},
      {"<iets/>", 0},
  };
  for (const Geval& g : gevallen) {
    Write("user", g.tekst);
    EXPECT_EQ(KPSTL_Brand_InitIsoData(BRAND_VERSIE_V2, Dir("prg").c_str(), Dir("user").c_str()), g.verwacht) << g.tekst;
    EXPECT_NE(KPSTL_Brand_FindIsoData("Verf"), -1) << "the materials loaded before stay";
  }
  EXPECT_EQ(KPSTL_Brand_InitIsoData(0, Dir("prg").c_str(), Dir("user").c_str()), 0);
  std::filesystem::remove(root_ / "user" / "brandisolatie.xml");
  std::filesystem::remove(root_ / "prg" / "brandisolatie.xml");
  EXPECT_EQ(KPSTL_Brand_InitIsoData(BRAND_VERSIE_V1, Dir("prg").c_str(), Dir("user").c_str()), 1);
  EXPECT_EQ(KPSTL_Brand_GetIsoData(0), nullptr);
}

// Bad input: NaN, infinite or negative section factors, steps and times give the refusal answer, never a crash.
TEST(FireHeating, BadInputIsRefused) {
  NormScope norm(2);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Geval {
    double P, Pb, dt, t, theta;
    bool lid;  // the bad value is one of the member's (P, P_box, dt): every heating function refuses it
  };
  const Geval gevallen[] = {{nan, 100, 5, 10, 20, true},   {-10, 100, 5, 10, 20, true}, {100, inf, 5, 10, 20, true},
                            {100, 100, nan, 10, 20, true}, {100, 100, -5, 10, 20, true}, {0, 100, 5, 10, 20, true},
                            {100, 100, 5, inf, 20, false}, {100, 100, 5, 10, nan, false}};
  for (const Geval& g : gevallen) {
    EXPECT_EQ(Stap(g.P, g.Pb, g.dt, g.t, g.theta), 0.0) << g.P << " " << g.Pb << " " << g.dt << " " << g.t;
    if (!g.lid) continue;
    EXPECT_EQ(Brandwerendheid(g.P, g.Pb, g.dt, 500.0), 0.0);
    int32_t err = 0;
    EXPECT_EQ(KPSTL_Brand_Bereken_Staaltemperatuur(kIso834, 0, 0, 1, 0, 0, 4, g.P, g.Pb, 1, g.dt, 10, 0, 0, nullptr,
                                                   nullptr, &err),
              0.0);
    EXPECT_EQ(err, 1);
    std::vector<double> curve(10, -1.0);
    EXPECT_EQ(KPSTL_Brand_Bereken_StaaltemperatuurCurve(kIso834, 0, 0, 1, 0, g.P, g.Pb, 1, g.dt, 10, 500, 0, 0, 10,
                                                        curve.data()),
              0);
  }
  int32_t err = 0;
  EXPECT_EQ(KPSTL_Brand_Bereken_Staaltemperatuur(kIso834, 0, 0, 1, 0, 0, 4, 100, 100, 1, 5, inf, 0, 0, nullptr, nullptr,
                                                 &err),
            0.0);
  EXPECT_EQ(err, 1);
  // critical temperatures outside the range, NaN utilisation; a temperature never reached
  EXPECT_EQ(Brandwerendheid(100, 100, 5, 1300), 0.0);
  EXPECT_EQ(Brandwerendheid(100, 100, 5, 10), 0.0);
  EXPECT_EQ(KPSTL_Brand_Bep_KritischeStaalTemperatuur(nan, 1, DRSN_ELAST), 0.0);
  EXPECT_EQ(EN3_P12_4_2_4_h2_frm_4_22(nan), 0.0);
  EXPECT_EQ(Brandwerendheid(5, 0.5, 5, 1199), 999.0);
  EXPECT_EQ(KPSTL_CheckRange(nan, 0, 1), RANGE_OK);
  EXPECT_EQ(EN3_P12_3_4_1_2_h1_Ca(nan), 0.01);
  EXPECT_EQ(EN3_P12_3_2_1_Tabel_3_1_kyTheta(nan), 1.0);
}

}  // namespace

namespace {

// Section factors: names the library does not know, other shapes and other sides are refused with zeros.
TEST(FireSectionFactors, UnknownNamesShapesAndSidesAreRefused) {
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
  using Factor = int32_t (*)(const char*, int32_t, int32_t, int32_t, int32_t, int32_t, double*, double*, double*);
  struct Geval {
    Factor fn;
    const char* naam;
    int32_t boven, onder, links, rechts;
  };
  const Geval gevallen[] = {
      {KPSTL_Brand_Bep_ProfielFactorOnbekleed, nullptr, 1, 1, 1, 1},
      {KPSTL_Brand_Bep_ProfielFactorOnbekleed, "", 1, 1, 1, 1},
      {KPSTL_Brand_Bep_ProfielFactorOnbekleed, "IPE300", 1, 0, 1, 0},  // top and left only
      {KPSTL_Brand_Bep_ProfielFactorOnbekleed, "B168.3/8", 1, 1, 1, 1},  // a tube: no rule here
      {KPSTL_Brand_RAAT_Profielfactor, "IPE300", 1, 1, 1, 1},
      {KPSTL_Brand_THQ_Profielfactor, "THQ150*5-290*15-500*", 1, 1, 1, 1},
      {KPSTL_Brand_THQ_Profielfactor, "THQ150*5-290*15-250*10", 1, 1, 1, 1},  // bottom plate narrower than the box
      {KPSTL_Brand_THQ_Profielfactor, "THQ150*nan-290*15-500*10", 1, 1, 1, 1},
      {KPSTL_Brand_JM_Sigmabeam_Profielfactor, "Sigmabeam 200*12-300*20-500*15", 1, 1, 1, 1},
      {KPSTL_Brand_JM_Sigmabeam_Profielfactor, "Sigmabeam 200*12-300*20-500*x", 0, 1, 0, 0},
      {KPSTL_Brand_IFB_Profielfactor, "IFB250-500*20+HEB500", 0, 0, 0, 0},  // no side heated
      {KPSTL_Brand_IFB_Profielfactor, "IFB600-500*20+HEB500", 1, 1, 1, 1},  // a tee higher than its parent
      {KPSTL_Brand_IFB_Profielfactor, "IFB250-500*+HEB500", 1, 1, 1, 1},
      {KPSTL_Brand_IFB_Profielfactor, "IFB250+HEB500", 1, 1, 1, 1},
      {KPSTL_Brand_IFB_Profielfactor, "THQ150*5-290*15-500*10", 1, 1, 1, 1},
  };
  for (const Geval& g : gevallen) {
    double oa = -1, a = -1, p = -1;
    EXPECT_EQ(g.fn(g.naam, g.boven, g.onder, g.links, g.rechts, 1, &oa, &a, &p), 0) << (g.naam ? g.naam : "null");
    EXPECT_EQ(oa + a + p, 0.0) << (g.naam ? g.naam : "null");
  }
  // three sides of an IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15): 4b + 2h - 2tw - 8r + 2 pi r - b = 1.0234 m
  double oa = 0, a = 0, p = 0;
  ASSERT_EQ(KPSTL_Brand_Bep_ProfielFactorOnbekleed("IPE300", 0, 1, 1, 1, 1, &oa, &a, &p), 1);
  EXPECT_NEAR(oa, (4 * 150 + 2 * 300 - 2 * 7.1 - 8 * 15 + 2 * 3.14159265 * 15 - 150) / 1000.0, 1e-3);
  // three sides of an IFB of a 250 tee of HEB 500 (b 300, tw 14.5, r 27) on a plate 400/100 * 20: the tee
  // 2b + 2h - tw - (4 - pi) r = 1062.32 less its top 300, the plate 2 (500 + 20) - tw = 1025.5, in millimetres
  ASSERT_EQ(KPSTL_Brand_IFB_Profielfactor("IFB250-400/100*20+HEB500", 0, 1, 1, 1, 2, &oa, &a, &p), 1);
  EXPECT_NEAR(oa, 600 + 500 - 14.5 - (4 - 3.14159265) * 27 - 300 + 1025.5, 1e-3);
  EXPECT_NEAR(p, oa / a, 1e-9);
}

}  // namespace
