// Torsion and warping constants of every rolled series in the store against a numerical St Venant solution
// of the same outline (root radii, toe radii and flange slopes included).
#include "kpprf.h"
#include "kpprf_intern.h"
#include "kpprf_numeriek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kpprf_numeriek::Veelhoek;

// Outline of a named profile, as the library hands it out (one solid part).
Veelhoek OmtrekVan(const std::string& naam) {
  VProfielVorm v;
  if (KPPRF_GetVProfielVormVanProfiel(naam.c_str(), nullptr, &v) != KPPRF_OK) return {};
  Veelhoek p;
  for (int i = 0; i < v.aantal; ++i) p.push_back({v.punten[i].x, v.punten[i].y});
  const int delen = v.aantalDelen;
  KPPRF_FreeVProfielVorm(&v);
  return delen == 1 ? p : Veelhoek{};
}

// Names of a data table, or of the tees cut from its sections.
std::vector<std::string> NamenVan(const std::string& bestand, bool tees) {
  std::ifstream in(std::filesystem::path(KPPRF_DATA_DIR) / bestand);
  std::vector<std::string> namen, teeNamen;
  std::string regel, serie, teeSerie;
  while (std::getline(in, regel)) {
    if (regel.empty() || regel[0] == '#' || regel.rfind("naam", 0) == 0) continue;
    if (regel.rfind("type=", 0) == 0) {
      std::istringstream ss(regel);
      std::string kv;
      while (ss >> kv) {
        if (kv.rfind("serie=", 0) == 0) serie = kv.substr(6);
        if (kv.rfind("tee=", 0) == 0) teeSerie = kv.substr(kv.find(':') + 1);
      }
      continue;
    }
    const std::string naam = regel.substr(0, regel.find(','));
    namen.push_back(naam);
    if (!teeSerie.empty()) teeNamen.push_back(teeSerie + naam.substr(serie.size()));
  }
  return tees ? teeNamen : namen;
}

// St Venant torsion constant of a b x t rectangle (t <= b), exact series:
// I_t = b t^3/3 (1 - 192/pi^5 t/b sum_{n odd} tanh(n pi b/(2t))/n^5)   [mm4]
double ItRechthoekExact(double b, double t) {
  double som = 0;
  for (int n = 1; n < 400; n += 2) som += std::tanh(n * std::numbers::pi * b / (2 * t)) / std::pow(n, 5);
  return b * t * t * t / 3 * (1 - 192 / std::pow(std::numbers::pi, 5) * t / b * som);
}

// The solvers themselves: torsion of rectangles against the exact series; the warping solution of the
// library against the thin-walled warping constants of an I, tf b^3 (h - tf)^2/24, and of a thin channel,
// tf b'^3 h'^2/12 (3 b' tf + 2 h' tw)/(6 b' tf + h' tw) with centre-line dimensions b' = b - tw/2, h' = h - tf.
TEST(KpprfNumeriek, TorsionOfRectanglesMatchesTheExactSeries) {
  for (const double b : {10.0, 15.0, 30.0, 100.0}) {
    const Veelhoek r{{0, 0}, {b, 0}, {b, 10}, {0, 10}};
    const double exact = ItRechthoekExact(b, 10);
    EXPECT_NEAR(kpprf_numeriek::Torsieconstante(r, 10.0 / 12), exact, 0.004 * exact) << b;
    // and the library's rectangle (a named rectangle, h x b)
    ProfielWaarden w;
    const std::string naam = "STRIP" + std::to_string(static_cast<int>(b)) + "*10";
    ASSERT_EQ(KPPRF_GetProfWaarden(naam.c_str(), &w, nullptr, 1, 0, 1), 0);
    EXPECT_NEAR(w.It, exact, 0.005 * exact) << b;
  }
}

std::vector<std::pair<double, double>> Paren(const Veelhoek& p) {
  std::vector<std::pair<double, double>> uit;
  for (const auto& q : p) uit.emplace_back(q.x, q.y);
  return uit;
}

TEST(KpprfNumeriek, WarpingOfThinSectionsMatchesTheThinWalledValues) {
  {
    const double h = 300, b = 150, tf = 10, tw = 7;
    const Veelhoek p{{-b / 2, 0},      {b / 2, 0},        {b / 2, tf},   {tw / 2, tf}, {tw / 2, h - tf}, {b / 2, h - tf},
                     {b / 2, h},       {-b / 2, h},       {-b / 2, h - tf}, {-tw / 2, h - tf}, {-tw / 2, tf}, {-b / 2, tf}};
    const double iw = tf * b * b * b * (h - tf) * (h - tf) / 24;
    EXPECT_NEAR(kpprf::WelvingsconstanteNumeriek(Paren(p), tw / 6), iw, 0.01 * iw);
  }
  {
    const double h = 100, b = 50, tf = 2.125, tw = 1.5;
    const Veelhoek p{{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}};
    const double bc = b - tw / 2, hc = h - tf;
    const double iw = tf * bc * bc * bc * hc * hc / 12 * (3 * bc * tf + 2 * hc * tw) / (6 * bc * tf + hc * tw);
    EXPECT_NEAR(kpprf::WelvingsconstanteNumeriek(Paren(p), tw / 4), iw, 0.005 * iw);
  }
}

// A data table, and whether the tees cut from its sections are meant.
struct Reeks {
  const char* bestand;
  bool tees;
};
std::ostream& operator<<(std::ostream& os, const Reeks& r) { return os << r.bestand << (r.tees ? " tees" : ""); }

class KpprfTorsie : public ::testing::TestWithParam<Reeks> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
};

// Grid steps: a twelfth of the thinnest wall for torsion (about 0.3 % above the exact value); for warping a
// tenth, against the library's quarter.
double Wand(const ProfielWaarden& w) { return std::min(w.tw, w.tf > 0 ? w.tf : w.tw); }

// Every size of a series (or of the tees cut from it): I_t within 2 % of the St Venant solution of the
// outline; channels also I_w within 1 % of the warping solution on a finer grid (the catalogue test holds
// it against the producers' figures).
TEST_P(KpprfTorsie, EverySizeAgreesWithTheStVenantSolution) {
  double ergst = 0, ergstIw = 0;
  std::string naamErgst, naamErgstIw;
  const Reeks& reeks = GetParam();
  const std::vector<std::string> namen = NamenVan(reeks.bestand, reeks.tees);
  ASSERT_FALSE(namen.empty()) << reeks;
  for (const std::string& naam : namen) {
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden(naam.c_str(), &w, nullptr, 1, 0, 1), 0) << naam;
    const Veelhoek p = OmtrekVan(naam);
    ASSERT_FALSE(p.empty()) << naam;
    const double it = kpprf_numeriek::Torsieconstante(p, Wand(w) / 12);
    const double f = w.It / it - 1;
    EXPECT_LE(std::fabs(f), 0.02) << naam << ": It " << w.It << " against " << it;
    if (std::fabs(f) > std::fabs(ergst)) ergst = f, naamErgst = naam;
    if (KPPRF_IsProfKenmerk_U_Vormig(static_cast<KPPRF_TYPE>(KPPRF_nrProfVanNaam(naam.c_str()))) == JA) {
      const double iw = kpprf::WelvingsconstanteNumeriek(Paren(p), Wand(w) / 10);
      const double g = w.Iw / iw - 1;
      EXPECT_LE(std::fabs(g), 0.01) << naam << ": Iw " << w.Iw << " against " << iw;
      if (std::fabs(g) > std::fabs(ergstIw)) ergstIw = g, naamErgstIw = naam;
    }
  }
  std::printf("%s%s: largest It deviation %+.2f %% (%s)", reeks.bestand, reeks.tees ? " tees" : "", ergst * 100,
              naamErgst.c_str());
  if (!naamErgstIw.empty()) std::printf(", Iw %+.2f %% (%s)", ergstIw * 100, naamErgstIw.c_str());
  std::printf("\n");
}

const Reeks kReeksen[] = {
    {"ipe.csv", false},     {"ipe.csv", true},  {"ipea.csv", false}, {"ipeo.csv", false}, {"ipev.csv", false},
    {"heaa.csv", false},    {"hea.csv", false}, {"hea.csv", true},   {"heb.csv", false},  {"heb.csv", true},
    {"hem.csv", false},     {"hem.csv", true},  {"hd.csv", false},   {"ub.csv", false},   {"uc.csv", false},
    {"unp.csv", false},     {"unp_groot.csv", false}, {"upe.csv", false}, {"uap.csv", false},
    {"hoekstaal.csv", false}, {"t_staal.csv", false},
};
INSTANTIATE_TEST_SUITE_P(Reeksen, KpprfTorsie, ::testing::ValuesIn(kReeksen),
                         [](const ::testing::TestParamInfo<Reeks>& i) {
                           const std::string n = i.param.bestand;
                           return n.substr(0, n.find('.')) + (i.param.tees ? "_tees" : "");
                         });

}  // namespace
