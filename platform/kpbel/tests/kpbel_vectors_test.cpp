// Vector table of the loads library: every row of tests/data/vectors.txt calls one library function
// under one loads norm and compares its outputs (relative tolerance, or exactly where marked '#').
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kpbel.h"

namespace {

struct Expected {
  double value;
  bool exact;
};

struct VectorRow {
  int line = 0;
  std::string function;
  int norm = 0;
  double tolerance = 0.001;
  std::vector<double> inputs;
  std::vector<Expected> expected;
};

std::vector<VectorRow> LoadRows() {
  std::vector<VectorRow> rows;
  std::ifstream in(std::string(KP_TEST_DATA_DIR) + "/vectors.txt");
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty()) continue;
    VectorRow r;
    r.line = line;
    std::istringstream s(text);
    std::string tok;
    s >> r.function >> r.norm >> r.tolerance >> tok;  // tok: the first '|'
    while (s >> tok && tok != "|") r.inputs.push_back(std::stod(tok));
    while (s >> tok) {
      const bool exact = tok[0] == '#';
      r.expected.push_back({std::stod(exact ? tok.substr(1) : tok), exact});
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

// a and b equal within the relative tolerance of the larger magnitude (tol as floor for tiny values)
bool EqualRel(double a, double b, double tol) {
  const double d = std::fabs(a - b);
  double s = std::fmax(std::fabs(a), std::fabs(b));
  if (d <= 1e-10) s = std::fmax(s, tol);
  return d <= std::fabs(tol * s);
}

using Fn = std::function<std::vector<double>(const std::vector<double>&)>;

int I(double v) { return static_cast<int>(std::lround(v)); }

const std::map<std::string, Fn>& Functions() {
  static const std::map<std::string, Fn> fns = {
      {"KPBEL_BepaalDefaultBelastingFactor",
       [](const std::vector<double>& x) {
         double f = 0;
         const bool rc = KPBEL_BepaalDefaultBelastingFactor(I(x[0]), I(x[1]), I(x[2]), x[3] != 0, x[4] != 0, x[5] != 0,
                                                            x[6] != 0, I(x[7]), &f);
         return std::vector<double>{f, rc ? 1.0 : 0.0};
       }},
      {"KPBEL_IsScheurvormingsCombinatie",
       [](const std::vector<double>& x) { return std::vector<double>{KPBEL_IsScheurvormingsCombinatie(I(x[0])) ? 1.0 : 0.0}; }},
      {"KPBEL_ScheurvormingsCombinatie",
       [](const std::vector<double>&) { return std::vector<double>{double(KPBEL_ScheurvormingsCombinatie())}; }},
      {"KPBEL_WaterAccumulatie_RegenIntensiteit",
       [](const std::vector<double>& x) { return std::vector<double>{KPBEL_WaterAccumulatie_RegenIntensiteit(I(x[0]))}; }},
      {"KPBEL_stf_hoek_xy",
       [](const std::vector<double>& x) { return std::vector<double>{KPBEL_stf_hoek_xy(x[0], x[1], x[2], x[3])}; }},
      {"KPBEL_Interpolatie",
       [](const std::vector<double>& x) {
         double y = 0;
         const bool rc = KPBEL_Interpolatie(x[0], x[1], x[2], x[3], x[4], &y);
         return std::vector<double>{y, rc ? 1.0 : 0.0};
       }},
      {"KPBEL_IsCombTypeDoorbuiging",
       [](const std::vector<double>& x) {
         return std::vector<double>{KPBEL_IsCombTypeDoorbuiging(I(x[0]), I(x[1])) ? 1.0 : 0.0};
       }},
      {"EN1_GetCategoryOfLoadCase",
       [](const std::vector<double>& x) { return std::vector<double>{double(EN1_GetCategoryOfLoadCase(I(x[0])))}; }},
      {"KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme",
       [](const std::vector<double>& x) {
         return std::vector<double>{KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(x[0], I(x[1]))};
       }},
      {"KPBEL_Brand_WarmteCoeffConvectie",
       [](const std::vector<double>& x) { return std::vector<double>{KPBEL_Brand_WarmteCoeffConvectie(I(x[0]))}; }},
      {"KPBEL_GetArtikelBrandKromme",
       [](const std::vector<double>& x) { return std::vector<double>{double(KPBEL_GetArtikelBrandKromme(I(x[0])))}; }},
      {"NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl",
       [](const std::vector<double>& x) {
         float e = -1, b = -1;
         NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(I(x[0]), &e, &b);
         return std::vector<double>{e, b};
       }},
      {"EN0_GetDefaultReferentiePeriode",
       [](const std::vector<double>&) { return std::vector<double>{double(EN0_GetDefaultReferentiePeriode())}; }},
      {"NA0_Ksi_direct", [](const std::vector<double>& x) { return std::vector<double>{NA0_Ksi_direct(I(x[0]))}; }},
      {"NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl",
       [](const std::vector<double>&) {
         float a = -1, b = -1, c = -1, d = -1;
         NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(&a, &b, &c, &d);
         return std::vector<double>{a, b, c, d};
       }},
      {"EN1_P11_GetBuildingAreaCategory",
       [](const std::vector<double>& x) {
         return std::vector<double>{double(EN1_P11_GetBuildingAreaCategory(I(x[0]), I(x[1]), I(x[2])))};
       }},
      {"EN1_P11_Bijlage_A_Tabel_A1",
       [](const std::vector<double>& x) { return std::vector<double>{EN1_P11_Bijlage_A_Tabel_A1(I(x[0]), x[1] != 0)}; }},
      {"KPBEL_BepaalEurocodeStaafGebruiksfunktie",
       [](const std::vector<double>& x) {
         int f = -1;
         const int rc = KPBEL_BepaalEurocodeStaafGebruiksfunktie(I(x[0]), I(x[1]), &f);
         return std::vector<double>{double(f), double(rc)};
       }},
      {"EN1_P12_3_2_1_h1_frm_3_4",
       [](const std::vector<double>& x) { return std::vector<double>{EN1_P12_3_2_1_h1_frm_3_4(x[0])}; }},
      {"EN1_P12_3_2_2_h1_frm_3_5",
       [](const std::vector<double>& x) { return std::vector<double>{EN1_P12_3_2_2_h1_frm_3_5(x[0])}; }},
      {"EN1_P12_3_2_3_h1_frm_3_6",
       [](const std::vector<double>& x) { return std::vector<double>{EN1_P12_3_2_3_h1_frm_3_6(x[0])}; }},
      {"EN1_P12_3_2_1_h2", [](const std::vector<double>&) { return std::vector<double>{EN1_P12_3_2_1_h2()}; }},
      {"EN1_P12_3_2_2_h2", [](const std::vector<double>&) { return std::vector<double>{EN1_P12_3_2_2_h2()}; }},
      {"EN1_P12_3_2_3_h2", [](const std::vector<double>&) { return std::vector<double>{EN1_P12_3_2_3_h2()}; }},
      {"NA1_P12_3_2_4_alpha_c", [](const std::vector<double>&) { return std::vector<double>{NA1_P12_3_2_4_alpha_c()}; }},
      {"EN1_P12_3_1_h7_Phi", [](const std::vector<double>&) { return std::vector<double>{EN1_P12_3_1_h7_Phi()}; }},
      {"NA1_P12_3_2_4_figuur_NB_1",
       [](const std::vector<double>& x) { return std::vector<double>{NA1_P12_3_2_4_figuur_NB_1(x[0])}; }},
      {"EN1_P12_3_1_h3_h_net_c",
       [](const std::vector<double>& x) { return std::vector<double>{EN1_P12_3_1_h3_h_net_c(x[0], x[1], x[2])}; }},
      {"EN1_P12_3_1_h6_h_net_r",
       [](const std::vector<double>& x) {
         return std::vector<double>{EN1_P12_3_1_h6_h_net_r(x[0], x[1], x[2], x[3], x[4])};
       }},
      {"EN1_P12_3_1_h2_h_net",
       [](const std::vector<double>& x) { return std::vector<double>{EN1_P12_3_1_h2_h_net(x[0], x[1])}; }},
      {"KPBEL_SneeuwBerekenQLast",
       [](const std::vector<double>& x) {
         return std::vector<double>{KPBEL_SneeuwBerekenQLast(x[0], x[1], x[2], x[3], x[4])};
       }},
      {"KPBEL_SneeuwBelastingOpGrond",
       [](const std::vector<double>& x) {
         double sk = -1, sn = -1, psi = -1;
         KPBEL_SneeuwBelastingOpGrond(x[0], static_cast<short>(I(x[1])), x[2], x[3], x[4], &sk, &sn, &psi);
         return std::vector<double>{sk, sn, psi};
       }},
      {"KPBEL_SneeuwPlatEnEenzijdig",
       [](const std::vector<double>& x) {
         double c = -1;
         KPBEL_SneeuwPlatEnEenzijdig(x[0], &c);
         return std::vector<double>{c};
       }},
      {"KPBEL_SneeuwZadeldak",
       [](const std::vector<double>& x) {
         double c1 = -1, c2 = -1;
         KPBEL_SneeuwZadeldak(x[0], &c1, &c2);
         return std::vector<double>{c1, c2};
       }},
      {"KPBEL_Sneeuw_BepaalHelling",
       [](const std::vector<double>& x) { return std::vector<double>{double(KPBEL_Sneeuw_BepaalHelling(x[0]))}; }},
      {"KPBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek",
       [](const std::vector<double>&) { return std::vector<double>{KPBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek()}; }},
      {"EN1_P13_7_4_Cmax_hoek", [](const std::vector<double>&) { return std::vector<double>{EN1_P13_7_4_Cmax_hoek()}; }},
      {"EN1_P13_T5_2_Mu1_Mu2",
       [](const std::vector<double>& x) {
         double c1 = -1, c2 = -1;
         EN1_P13_T5_2_Mu1_Mu2(x[0], &c1, &c2);
         return std::vector<double>{c1, c2};
       }},
      {"EN1_P13_T5_2",
       [](const std::vector<double>& x) {
         double c1 = -1;
         EN1_P13_T5_2(x[0], &c1);
         return std::vector<double>{c1};
       }},
      {"EN1_P13_5_2_h7", [](const std::vector<double>& x) { return std::vector<double>{EN1_P13_5_2_h7(x[0] != 0, x[1])}; }},
      {"KPBEL_SneeuwAangeblazen",
       [](const std::vector<double>& x) { return std::vector<double>{KPBEL_SneeuwAangeblazen(x[0] != 0, x[1], x[2])}; }},
      {"KPBEL_WaterAccumulatie_GrensHoek",
       [](const std::vector<double>&) { return std::vector<double>{KPBEL_WaterAccumulatie_GrensHoek()}; }},
      {"NA1_P13_7_4_cw_max", [](const std::vector<double>&) { return std::vector<double>{NA1_P13_7_4_cw_max()}; }},
      {"NA1_P13_7_2_h2", [](const std::vector<double>&) { return std::vector<double>{NA1_P13_7_2_h2()}; }},
      {"KPBEL_BepaalMateriaalFactorVoorRegenwaterIteratie",
       [](const std::vector<double>& x) {
         return std::vector<double>{KPBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(x[0] != 0)};
       }},
      {"NA1_P13_7_2_h5",
       [](const std::vector<double>& x) {
         return std::vector<double>{NA1_P13_7_2_h5(float(x[0]), float(x[1]), float(x[2]))};
       }},
      {"EN1_P13_7_2_h7_8",
       [](const std::vector<double>& x) {
         double c1 = -1, c2 = -1;
         EN1_P13_7_2_h7_8(x[0], x[1], &c1, &c2);
         return std::vector<double>{c1, c2};
       }},
      {"NA1_P13_7_2_h4", [](const std::vector<double>& x) { return std::vector<double>{NA1_P13_7_2_h4(I(x[0]))}; }},
      {"KPBEL_BepaalWindfactoren",
       [](const std::vector<double>& x) {
         double v = -1, a = -1, d = -1, t = -1, k = -1, n = -1;
         KPBEL_BepaalWindfactoren(I(x[0]), x[1], I(x[2]), &v, &a, &d, &t, &k, &n);
         return std::vector<double>{v, a, d, t, k, n};
       }},
      {"EN1_P14_7_2_1_waarde_1_m2",
       [](const std::vector<double>&) { return std::vector<double>{EN1_P14_7_2_1_waarde_1_m2()}; }},
      {"EN1_P14_7_2_1_waarde_10_m2",
       [](const std::vector<double>&) { return std::vector<double>{EN1_P14_7_2_1_waarde_10_m2()}; }},
      {"EN1_P14_T7_4",
       [](const std::vector<double>& x) {
         std::vector<double> c(11, -9);
         c[10] = EN1_P14_T7_4(I(x[0]), x[1], &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9]);
         return c;
       }},
      {"NA1_P14_T7_4",
       [](const std::vector<double>& x) {
         std::vector<double> c(11, -9);
         c[10] = NA1_P14_T7_4(I(x[0]), x[1], &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9]);
         return c;
       }},
  };
  return fns;
}

// One test per library function; it runs every row of that function, each under its own norm.
class LoadsVectors : public testing::TestWithParam<std::string> {};

const std::vector<VectorRow>& AllRows() {
  static const std::vector<VectorRow> rows = LoadRows();
  return rows;
}

std::vector<std::string> FunctionNames() {
  std::vector<std::string> names;
  for (const VectorRow& r : AllRows())
    if (std::find(names.begin(), names.end(), r.function) == names.end()) names.push_back(r.function);
  return names;
}

// The loads rows of the program's deviation table (library KPBEL): function, norm ("*" every norm) and the
// inputs as the vector table writes them; a listed row keeps failing (its reason is in the table), a listed row
// that passes is stale.
struct Afwijking {
  std::string function;
  int norm = -1;  // -1: every norm
  std::vector<double> inputs;
};
const std::vector<Afwijking>& Afwijkingen() {
  static const std::vector<Afwijking> a = [] {
    std::vector<Afwijking> rows;
    std::ifstream in(KPLMT_DEVIATIONS_FILE);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> c;
      std::stringstream ss(line);
      for (std::string cel; std::getline(ss, cel, '\t');) c.push_back(cel);
      if (c.size() != 5 || c[0] != "KPBEL") continue;
      Afwijking d{c[1], c[2] == "*" ? -1 : std::stoi(c[2]), {}};
      std::istringstream toks(c[3]);
      for (double v; toks >> v;) d.inputs.push_back(v);
      rows.push_back(std::move(d));
    }
    return rows;
  }();
  return a;
}
bool IsAfwijking(const VectorRow& r) {
  for (const Afwijking& a : Afwijkingen())
    if (a.function == r.function && (a.norm < 0 || a.norm == r.norm) && a.inputs == r.inputs) return true;
  return false;
}

TEST_P(LoadsVectors, MatchesExpected) {
  const auto it = Functions().find(GetParam());
  ASSERT_NE(it, Functions().end()) << "no adapter for " << GetParam();
  for (const VectorRow& r : AllRows()) {
    if (r.function != GetParam()) continue;
    SCOPED_TRACE("vectors.txt line " + std::to_string(r.line) + ", norm " + std::to_string(r.norm));
    KPBEL_SetNormLast(r.norm);
    const std::vector<double> got = it->second(r.inputs);
    ASSERT_EQ(got.size(), r.expected.size());
    bool ok = true;
    std::string verschil;
    for (size_t k = 0; k < got.size(); ++k) {
      const bool same = r.expected[k].exact ? std::lround(got[k]) == std::lround(r.expected[k].value)
                                            : EqualRel(got[k], r.expected[k].value, r.tolerance);
      if (!same && ok)
        verschil = "output " + std::to_string(k) + ": got " + std::to_string(got[k]) + ", expected " +
                   std::to_string(r.expected[k].value);
      ok = ok && same;
    }
    if (IsAfwijking(r))
      EXPECT_FALSE(ok) << "listed in the deviation table but passes: stale";
    else
      EXPECT_TRUE(ok) << verschil;
  }
  KPBEL_SetNormLast(kpbel::NORM_EC_NL);
}

// Every loads row of the deviation table names a row of the vector table that still deviates.
TEST(LoadsVectorsFile, EveryListedDeviationIsARow) {
  for (const Afwijking& a : Afwijkingen()) {
    bool gevonden = false;
    for (const VectorRow& r : AllRows())
      gevonden = gevonden || (a.function == r.function && (a.norm < 0 || a.norm == r.norm) && a.inputs == r.inputs);
    EXPECT_TRUE(gevonden) << a.function << " norm " << a.norm;
  }
}

INSTANTIATE_TEST_SUITE_P(Vectors, LoadsVectors, testing::ValuesIn(FunctionNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(LoadsVectorsFile, HoldsRowsOfTheFourNorms) {
  const std::vector<VectorRow>& rows = AllRows();
  ASSERT_GT(rows.size(), 1000u);
  int perNorm[5] = {};
  for (const VectorRow& r : rows)
    if (r.norm >= 0 && r.norm <= 4) ++perNorm[r.norm];
  for (int n = 1; n <= 4; ++n) EXPECT_GT(perNorm[n], 100) << "norm " << n;
}

}  // namespace
