// Reference vectors of the profile library: type names, names, formulas and the values of named profiles.
#include "kpprf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<std::string>> LeesTsv(const char* bestand) {
  std::ifstream in(std::filesystem::path(KP_TEST_DATA_DIR) / bestand);
  std::vector<std::vector<std::string>> rijen;
  std::string regel;
  while (std::getline(in, regel)) {
    std::vector<std::string> v;
    std::stringstream ss(regel);
    std::string cel;
    while (std::getline(ss, cel, '\t')) v.push_back(cel);
    if (!v.empty()) rijen.push_back(v);
  }
  return rijen;
}

bool Rel(double a, double b, double tol = 0.01) { return std::fabs(a - b) <= tol * std::max({std::fabs(a), std::fabs(b), 1e-30}); }

class KpprfVectors : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
};

// Names whose checks run only with a store that holds slim-floor products.
bool Voorwaardelijk(const std::string& n, char f) {
  if (n == "D26-400-8" || n == "DELTABEAM" || n == "D" || n == "DR") return KPPRF_IsMDBmetDeltaBeam() == NEE;
  if (f == 'G' && (n == "Sigmabeam H400/22/40" || n == "SIGMABEAM H400/22/40")) return KPPRF_IsMDBmetSigmabeam() == NEE;
  return false;
}

TEST_F(KpprfVectors, ProfileTypesFromNames) {
  const auto rijen = LeesTsv("profieltypen.tsv");
  ASSERT_GT(rijen.size(), 400u);
  ProfielRecord rec;
  for (const auto& r : rijen) {
    const std::string& naam = r[0];
    const char f = r[1][0];
    if (Voorwaardelijk(naam, f)) continue;
    const KPPRF_TYPE verwacht = static_cast<KPPRF_TYPE>(std::stoi(r[2]));
    const KPPRF_TYPE t = f == 'G' ? KPPRF_GetType(naam.c_str(), &rec)
                         : f == 'T' ? KPPRF_BepaalProfielTypeUitNaam(naam.c_str())
                                    : KPPRF_nrProfVanNaam(naam.c_str());
    EXPECT_EQ(t, verwacht) << f << " \"" << naam << "\"";
  }
}

TEST_F(KpprfVectors, HeightReducedByHole) {
  const auto rijen = LeesTsv("hoogtesparing.tsv");
  ASSERT_EQ(rijen.size(), 10u);
  for (const auto& r : rijen) {
    int32_t gereduceerd = -1;
    const double h = KPPRF_ReduceerHoogteMetSparing(std::stod(r[0]), std::stod(r[1]), std::stod(r[2]), std::stod(r[3]),
                                                    &gereduceerd);
    EXPECT_EQ(gereduceerd, std::stoi(r[4])) << r[0] << ".." << r[1] << " / " << r[2] << ".." << r[3];
    EXPECT_NEAR(h, std::stod(r[5]), 1e-9);
  }
}

TEST_F(KpprfVectors, TorsionConstantsOfOpenSections) {
  int getest = 0;
  for (const auto& r : LeesTsv("torsie.tsv")) {
    std::vector<double> g;
    for (std::size_t i = 1; i < r.size(); ++i) g.push_back(std::stod(r[i]));
    const double verwacht = g.back();
    double v = NAN;
    if (r[0] == "KPPRF_Tprof_It") v = KPPRF_Tprof_It(g[0], g[1], g[2], g[3], g[4]);
    else if (r[0] == "KPPRF_JM_Sigmabeam_It") v = KPPRF_JM_Sigmabeam_It(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    else if (r[0] == "KPPRF_IFB_It") v = KPPRF_IFB_It(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    else if (r[0] == "KPPRF_SFB_It") v = KPPRF_SFB_It(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    else if (r[0] == "KPPRF_Raat_It") v = KPPRF_Raat_It(g[0], g[1], g[2], g[3], g[4]);
    else continue;  // THQ torsion: not reproduced by this library
    ++getest;
    EXPECT_TRUE(Rel(v, verwacht)) << r[0] << " " << v << " vs " << verwacht;
  }
  EXPECT_EQ(getest, 7);
}

// Mean area of castellated beams with and without an infill plate.
TEST_F(KpprfVectors, MeanAreaOfCastellatedBeams) {
  const auto rijen = LeesTsv("raatgem.tsv");
  ASSERT_EQ(rijen.size(), 2u);
  for (const auto& r : rijen) {
    std::vector<float> g;
    for (const auto& c : r) g.push_back(std::stof(c));
    const float v = KPPRF_raat_ber_Agemiddeld(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    EXPECT_TRUE(Rel(v, g[7], 1e-4)) << "hs " << g[6] << ": " << v << " vs " << g[7];
  }
}

// Weights of named profiles (tolerance 0.01).
TEST_F(KpprfVectors, WeightsOfNamedProfiles) {
  const auto rijen = LeesTsv("gewichten.tsv");
  ASSERT_EQ(rijen.size(), 15u);
  for (const auto& r : rijen) {
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden(r[0].c_str(), &w, nullptr, 1, 0, 1), 0) << r[0];
    const float gew = static_cast<float>(KPPRF_BepaalProfielGewicht(w.agem, std::stod(r[1]), "[mm2]", "[kN/m3]", r[2].c_str()));
    EXPECT_TRUE(Rel(gew, std::stod(r[3]))) << r[0] << " " << gew << " vs " << r[3];
  }
  EXPECT_TRUE(Rel(KPPRF_BepaalProfielGewicht(10000, 78.5, "[mm2]", "[kN/m3]", "[kN/mm]"), 0.000785));
  EXPECT_TRUE(Rel(KPPRF_BepaalProfielGewicht(0.01, 78.5, "[m2]", "[kN/m3]", "[kN/m]"), 0.785));
}

TEST_F(KpprfVectors, ValuesOfBoxesAndIpe300BothWays) {
  ProfielWaarden w;
  ASSERT_EQ(KPPRF_GetProfWaarden("K100/100/8", &w, nullptr, 1, 0, 1), 0);
  for (auto [v, e] : {std::pair{w.h, 100.f}, {w.b, 100.f}, {w.tw, 8.f}, {w.tf, 8.f}, {w.a, 2875.f}}) EXPECT_TRUE(Rel(v, e)) << v;
  ASSERT_EQ(KPPRF_GetProfWaarden("K100/100/10", &w, nullptr, 3, 0, 1), 0);
  for (auto [v, e] : {std::pair{w.h, 100.f}, {w.b, 100.f}, {w.tw, 10.f}, {w.tf, 10.f}, {w.a, 3493.f}}) EXPECT_TRUE(Rel(v, e)) << v;
  EXPECT_EQ(KPPRF_GetProfWaarden("IPE300test", &w, nullptr, 1, 0, 1), 600);
  EXPECT_EQ(w.h, 0);

  for (const char* naam : {"IPE300Z", "IPE300", "IPE300Z"}) {
    ASSERT_EQ(KPPRF_GetProfWaarden(naam, &w, nullptr, 1, 0, 1), 0);
    const bool z = std::strchr(naam, 'Z') != nullptr;
    const std::pair<float, double> velden[] = {
        {w.h, 300}, {w.b, 150}, {w.tw, 7.1}, {w.tf, 10.7}, {w.r, 15}, {w.a, 5380}, {w.agem, 5380}, {w.averf, 1160},
        {w.It, 199200}, {w.Iy, z ? 6040000 : 83560000}, {w.Iz, z ? 83560000 : 6040000},
        {w.Wely, z ? 80500 : 557000}, {w.Wply, z ? 125200 : 628400}, {w.Welz, z ? 557000 : 80500},
        {w.Wplz, z ? 628400 : 125200}};
    int i = 0;
    for (auto [v, e] : velden) EXPECT_TRUE(Rel(v, e)) << naam << " field " << i++ << ": " << v << " vs " << e;
  }
  // The dimension name of an unturned IPE300 has its values, with the formula torsion constant.
  char naam[48];
  KPPRF_MakeProfNameVerlI(naam, 48, w.h, w.h, w.b, w.b, 0.0, w.tw, w.tf, w.r, 1.0);
  EXPECT_STREQ(naam, "I=300.0/150.0/7.1/10.7/15.0");
  ASSERT_EQ(KPPRF_GetProfWaarden(naam, &w, nullptr, 3, 0, 1), 0);
  EXPECT_TRUE(Rel(w.Iy, 83560000));
  EXPECT_TRUE(Rel(w.Wply, 628400));
  EXPECT_TRUE(Rel(w.It, 201185));
}

TEST(KpprfFormulas, ISectionAndBoxFormulas) {
  EXPECT_TRUE(Rel(KPPRF_I_Opp(300, 150, 10.7f, 7.1f, 15), 5380));
  EXPECT_TRUE(Rel(KPPRF_I_Averf(300, 150, 10.7f, 7.1f, 15), 1160));
  EXPECT_TRUE(Rel(KPPRF_I_Iy(300, 150, 10.7f, 7.1f, 15), 83560000));
  EXPECT_TRUE(Rel(KPPRF_I_Iz(300, 150, 10.7f, 7.1f, 15), 6040000));
  EXPECT_TRUE(Rel(KPPRF_I_It(300, 150, 10.7f, 7.1f, 15, 2), 201175));
  EXPECT_TRUE(Rel(KPPRF_I_Sy(400, 180, 13.5, 8.6, 21), 654000));
  EXPECT_TRUE(Rel(KPPRF_I_Sz(400, 180, 13.5, 8.6, 21), 114500));
  EXPECT_TRUE(Rel(KPPRF_K_Sy(200, 100, 10, 15, 25), 159050));
  EXPECT_TRUE(Rel(KPPRF_K_Sy(100, 200, 10, 15, 25), 97600));
  EXPECT_TRUE(Rel(KPPRF_K_Wt(200, 100, 10, 10, 15), 295298));
  EXPECT_TRUE(Rel(KPPRF_I_WelvingX(4, 400, 180, 8.6f, 13.5f), 490048000000.0));
  EXPECT_TRUE(Rel(KPPRF_I_Wt(400, 180, 13.5f, 8.6f, 21), 36046));
  EXPECT_TRUE(Rel(KPPRF_Koker_It_Simpel(300, 100, 200, 150), 650000000));
  EXPECT_TRUE(Rel(KPPRF_Koker_It_Simpel(300, 90, 200, 130), 649870016));
  EXPECT_TRUE(Rel(KPPRF_Koker_It_Simpel(300, 30, 200, 20), 385489984));
  EXPECT_DOUBLE_EQ(KPPRF_K_A_intern(400, 300, 0, 0, 0), 120000);
  EXPECT_DOUBLE_EQ(KPPRF_K_A_intern(440, 340, 20, 0, 0), 120000);
  EXPECT_NEAR(KPPRF_K_A_intern(440, 340, 20, 40, 0), 119656.63706143592, 1e-6);
  EXPECT_TRUE(Rel(KPPRF_Hoekstaal_It(150, 120, 12, 15), 162850));
  EXPECT_TRUE(Rel(KPPRF_Hoekstaal_It(150, 120, 12, 0), 155520));
  EXPECT_TRUE(Rel(KPPRF_OpenSection_It(120, 12), 69120));
  EXPECT_TRUE(Rel(KPPRF_OpenSection_It(150, 12), 86400));
  EXPECT_TRUE(Rel(KPPRF_Balk_It(100, 300), 79190000));
  EXPECT_TRUE(Rel(KPPRF_Balk_It(300, 100), 474750000));
  EXPECT_DOUBLE_EQ(KPPRF_Balk_Averf(100, 300), 800);
  EXPECT_DOUBLE_EQ(KPPRF_Balk_Averf(300, 100), 800);
}

TEST(KpprfFormulas, RoundSquareRectangleAndFilledTube) {
  const auto rijen = LeesTsv("rond.tsv");
  ASSERT_EQ(rijen.size(), 25u);
  for (const auto& r : rijen) {
    std::vector<double> g;
    std::stringstream ss(r[1]);
    for (std::string x; std::getline(ss, x, ',');) g.push_back(std::stod(x));
    const std::string& f = r[0];
    double v = NAN;
    if (f == "KPPRF_Rond_A") v = KPPRF_Rond_A(g[0]);
    else if (f == "KPPRF_Rond_Omtrek") v = KPPRF_Rond_Omtrek(g[0]);
    else if (f == "KPPRF_Rond_I") v = KPPRF_Rond_I(g[0]);
    else if (f == "KPPRF_Buis_A") v = KPPRF_Buis_A(g[0], g[1]);
    else if (f == "KPPRF_Buis_Omtrek") v = KPPRF_Buis_Omtrek(g[0]);
    else if (f == "KPPRF_Buis_I") v = KPPRF_Buis_I(g[0], g[1]);
    else if (f == "KPPRF_Vierkant_A") v = KPPRF_Vierkant_A(g[0]);
    else if (f == "KPPRF_Vierkant_Omtrek") v = KPPRF_Vierkant_Omtrek(g[0]);
    else if (f == "KPPRF_Vierkant_I") v = KPPRF_Vierkant_I(g[0]);
    else if (f == "KPPRF_Rechthoek_A") v = KPPRF_Rechthoek_A(g[0], g[1]);
    else if (f == "KPPRF_Rechthoek_Omtrek") v = KPPRF_Rechthoek_Omtrek(g[0], g[1]);
    else if (f == "KPPRF_Rechthoek_Iy") v = KPPRF_Rechthoek_Iy(g[0], g[1]);
    else if (f == "KPPRF_Rechthoek_Iz") v = KPPRF_Rechthoek_Iz(g[0], g[1]);
    else if (f == "KPPRF_StaalBetonBuis_A") v = KPPRF_StaalBetonBuis_A(g[0], g[1], g[2], g[3]);
    else if (f == "KPPRF_StaalBetonBuis_I") v = KPPRF_StaalBetonBuis_I(g[0], g[1], g[2], g[3]);
    else if (f == "KPPRF_ItKoker") v = KPPRF_ItKoker(g[0], g[1], g[2], g[3]);
    const double e = std::stod(r[2]);
    if (e == 0) {
      EXPECT_EQ(v, 0) << f << " " << r[1];
    } else {
      EXPECT_TRUE(Rel(v, e)) << f << " " << r[1] << ": " << v << " vs " << e;
    }
  }
}

TEST(KpprfFormulas, RoarkFactorsRadiiAndCastellationPitch) {
  struct R { double b, t, a, be; };
  for (const R& r : {R{2, 2, 0.208, 0.141}, R{4, 2, 0.246, 0.229}, R{8, 2, 0.282, 0.281}, R{100, 2, 0.329, 0.329},
                     R{9999, 1, 0.333, 0.333}}) {
    double a = 0, be = 0;
    KPPRF_GetRoarkTorsionalFactorsOTW(r.b, r.t, &a, &be);
    EXPECT_TRUE(Rel(a, r.a) && Rel(be, r.be)) << r.b << "/" << r.t;
  }
  struct S { float t, ri, ro; bool koud; };
  for (const S& s : {S{6, 6, 12, true}, S{10, 15, 25, true}, S{20, 40, 60, true}, S{10, 10, 15, false}}) {
    float ri = 0, ro = 0;
    (s.koud ? KPPRF_EN_10219_2_A2_KokerStralenKoud : KPPRF_EN_10210_2_A2_KokerStralenWarm)(s.t, &ri, &ro);
    EXPECT_EQ(ri, s.ri);
    EXPECT_EQ(ro, s.ro);
  }
  struct G { KPPRF_TYPE t; double a, sn, netto, s; int status; };
  for (const G& g : {G{22, 50, 100, 100, 300, 1}, G{4, 50, 0, 0, 0, 0}, G{22, 250, 100, 100, 700, 1}, G{22, 250, 0, 500, 1500, 1}}) {
    double netto = -1, s = -1;
    EXPECT_EQ(KPPRF_Raatligger_Steek_Gaten(g.t, g.a, g.sn, &netto, &s), g.status);
    EXPECT_EQ(netto, g.netto);
    EXPECT_EQ(s, g.s);
  }
}

}  // namespace

namespace {

TEST(KpprfHuishouding, VersionsSettingsAndStatus) {
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK);
  int32_t versie = 0;
  EXPECT_EQ(KPPRF_GetAlgemeen(2, &versie), KPPRF_OK);
  EXPECT_EQ(versie, 2);
  EXPECT_EQ(KPPRF_SetAlgemeen(2, 2), KPPRF_OK);
  EXPECT_EQ(KPPRF_GetAlgemeen(2, &versie), KPPRF_OK);
  EXPECT_EQ(versie, 2);
  EXPECT_NE(KPPRF_SetAlgemeen(1, 5), KPPRF_OK);  // the standard store is read-only
  EXPECT_EQ(KPPRF_IsMDBmetSigmabeam(), NEE);     // no slim-floor products in the store
  EXPECT_EQ(KPPRF_IsMDBmetDeltaBeam(), NEE);
  KPPRF_SetReportStatus(true);
  EXPECT_TRUE(KPPRF_GetReportStatus());
  KPPRF_SetReportStatus(false);
  EXPECT_EQ(KPPRF_MSVS_CheckVersie(), 17);
  EXPECT_EQ(Rel_Info_KPPRF(), Rel_Info_KPPRF());
  KPPRF_Closedb();
}

}  // namespace
