// Hand-built analysis models solved end to end and compared with closed-form results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "rek_analyse.h"
#include "rek_bedding_liftoff.h"
#include "rek_gevallen.h"
#include "rek_lasten.h"
#include "rek_omhullende.h"
#include "rek_steunpunt.h"
#include "rek_toegang.h"

using namespace kprek;

namespace {

constexpr double E = 3e7, NU = 0.2, A = 0.12, I = 0.0016, IT = 0.002, EI = E * I;

// Small builder of analysis models: nodes in plan, one-segment bars, supports and loads of load case 1.
struct Bouwer {
  RekenModel m;
  RekContext ctx;
  Bouwer() {
    m.materialen.push_back({E, NU, E, 1e-5, 25, 0, 0});
    RekDoorsnede d;
    d.A = A;
    d.I = I;
    d.It = IT;
    d.h = 0.4;
    m.doorsneden.push_back(d);
    m.belastingGevallen.resize(1);
    m.belastingGevallen[0].naam = "BG1";
  }
  int knoop(double x, double y) {
    m.knopen.push_back({m.aantalKnopen() + 1, x, 0, y, 0, 0});
    return m.aantalKnopen();
  }
  int staaf(int a, int b, double bedding = 0, int richting = 1) {
    RekStaaf s;
    s.nummer = m.aantalStaven() + 1;
    s.beginKnoop = a;
    s.eindKnoop = b;
    s.lengte = std::hypot(m.knopen[b - 1].x - m.knopen[a - 1].x, m.knopen[b - 1].y - m.knopen[a - 1].y);
    m.staven.push_back(s);
    RekStaafDeel d;
    d.staaf = s.nummer;
    d.lengte = s.lengte;
    d.bedding = bedding;
    d.gebed = bedding > 0.1;
    d.beddingRichting = richting;
    m.staafDelen.push_back(d);
    return s.nummer;
  }
  void vast(int k, int slot) {
    RekSteunpunt r;
    RekAddSupportRow(r, k, STEUN_VAST, 2 * slot, 0, 0, -1);
    m.steunpunten.push_back(r);
  }
  void veer(int k, int slot, double c) {
    RekSteunpunt r;
    RekAddSupportRow(r, k, STEUN_VEER, 2 * slot, c, 0, -1);
    m.steunpunten.push_back(r);
  }
  void lijnLast(int staaf, double q, int geval = 0) {
    RekStaafLast l;
    l.staaf = staaf;
    l.code = 10;
    l.waarde1 = l.waarde2 = q;
    m.belastingGevallen[geval].staafLasten.push_back(l);
  }
  void knoopLast(int k, int slot, double v, int geval = 0) {
    RekKnoopLast l;
    l.knoop = k;
    l.code = slot == 0 ? 17 : slot == 1 ? 23 : 21;
    l.waarde = v;
    m.belastingGevallen[geval].knoopLasten.push_back(l);
  }
  double w(int k, const RekAnalyse& an) const { return an.verplaatsingen()[3 * an.oplosser().positie()[k - 1] + 1]; }
  double reactie(int k, int kolom = 2) const { return m.knoopResB[k - 1].v[kolom]; }
  double eindMoment(int staaf) const { return m.staafRes[staaf - 1].v[10]; }
  double beginMoment(int staaf) const { return m.staafRes[staaf - 1].v[4]; }
};

struct Verwacht {
  std::string wat;
  double waarde, gewenst;
  double schaal = 0;  // size of the quantity when the exact value is 0
};

struct Geval {
  const char* naam;
  const char* bron;  // where the exact value comes from
  std::function<std::vector<Verwacht>(Bouwer&)> los;
};
std::ostream& operator<<(std::ostream& o, const Geval& g) { return o << g.naam; }

int losOp(Bouwer&, RekAnalyse& an, int g = 0) {
  int rc = an.analyseer();
  if (rc == REK_OK) rc = an.berekenGeval(g);
  return rc;
}

constexpr double L = 6.0, q = 10.0, P = 40.0;

std::vector<Verwacht> enkelvoudigeBalk(Bouwer& b) {
  // Simply supported beam of two bars under a uniform downward load.
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.lijnLast(s1, -q);
  b.lijnLast(s2, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"reactie A", b.reactie(k1), q * L / 2},
          {"reactie B", b.reactie(k3), q * L / 2},
          {"moment midden (doorbuigend negatief)", b.eindMoment(s1), -q * L * L / 8},
          {"moment midden staaf 2", b.beginMoment(s2), -q * L * L / 8},
          {"doorbuiging midden", b.w(k2, an), -5 * q * std::pow(L, 4) / (384 * EI)},
          {"som reacties", b.m.gevalKop.somKracht[2], q * L}};
}

std::vector<Verwacht> ingeklemdeBalk(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k3})
    for (int s = 0; s < 3; ++s) b.vast(k, s);
  b.lijnLast(s1, -q);
  b.lijnLast(s2, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"inklemmingsmoment begin", b.beginMoment(s1), q * L * L / 12},
          {"inklemmingsmoment eind", b.eindMoment(s2), q * L * L / 12},
          {"moment midden", b.eindMoment(s1), -q * L * L / 24},
          {"doorbuiging midden", b.w(k2, an), -q * std::pow(L, 4) / (384 * EI)},
          {"reactie", b.reactie(k1), q * L / 2}};
}

std::vector<Verwacht> tweeVelden(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0), k3 = b.knoop(2 * L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k2, k3}) b.vast(k, 1);
  b.vast(k1, 0);
  b.lijnLast(s1, -q);
  b.lijnLast(s2, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"reactie eind", b.reactie(k1), 3 * q * L / 8},
          {"reactie midden", b.reactie(k2), 5 * q * L / 4},
          {"reactie eind 2", b.reactie(k3), 3 * q * L / 8},
          {"steunpuntsmoment", b.eindMoment(s1), q * L * L / 8},
          {"steunpuntsmoment staaf 2", b.beginMoment(s2), q * L * L / 8}};
}

std::vector<Verwacht> kruisendeBalken(Bouwer& b) {
  const int m = b.knoop(L / 2, 0);
  const int a1 = b.knoop(0, 0), a2 = b.knoop(L, 0), c1 = b.knoop(L / 2, -L / 2), c2 = b.knoop(L / 2, L / 2);
  b.staaf(a1, m);
  b.staaf(m, a2);
  b.staaf(c1, m);
  b.staaf(m, c2);
  for (int k : {a1, a2, c1, c2}) b.vast(k, 1);
  for (int k : {a1, a2}) b.vast(k, 0);  // torsion of the beam along X
  for (int k : {c1, c2}) b.vast(k, 2);  // torsion of the beam along Y
  b.knoopLast(m, 1, -P);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"reactie balk X", b.reactie(a1), P / 4},
          {"reactie balk Y", b.reactie(c2), P / 4},
          {"doorbuiging kruising", b.w(m, an), -(P / 2) * L * L * L / (48 * EI)}};
}

std::vector<Verwacht> wringing(Bouwer& b) {
  const double T = 12.0;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 3, 0), k3 = b.knoop(L, 0);
  b.staaf(k1, k2);
  b.staaf(k2, k3);
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.knoopLast(k2, 0, T);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  // Torsion springs in parallel: the short part (L/3) takes 2/3 of T, the long part 1/3.
  return {{"wringend moment begin", b.reactie(k1, 3), -2 * T / 3}, {"wringend moment eind", b.reactie(k3, 3), -T / 3}};
}

std::vector<Verwacht> wringingMidden(Bouwer& b) {
  const double T = 12.0;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  b.staaf(k1, k2);
  b.staaf(k2, k3);
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.knoopLast(k2, 0, T);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  const double G = E / (2 * (1 + NU));
  return {{"wringend moment begin", b.reactie(k1, 3), -T / 2},
          {"wringend moment eind", b.reactie(k3, 3), -T / 2},
          {"verdraaiing midden", an.verplaatsingen()[3 * an.oplosser().positie()[k2 - 1]], (T / 2) * (L / 2) / (G * IT)}};
}

std::vector<Verwacht> balkOpVeren(Bouwer& b) {
  const double c = 5e3;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.veer(k, 1, c), b.vast(k, 0);
  b.lijnLast(s, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"zakking veer", b.w(k1, an), -(q * L / 2) / c}, {"reactie veer", b.reactie(k1), q * L / 2}};
}

std::vector<Verwacht> vrijeBalkOpBedding(Bouwer& b) {
  const double kb = 2e4;  // bedding modulus x width [kN/m2]
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2, kb), s2 = b.staaf(k2, k3, kb);
  b.vast(k1, 0);
  b.lijnLast(s1, -q);
  b.lijnLast(s2, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  EXPECT_TRUE(an.werk()[0].contact.empty());  // pushed into its bedding everywhere: full contact
  return {{"zakking begin", b.w(k1, an), -q / kb},
          {"zakking midden", b.w(k2, an), -q / kb},
          {"moment midden", b.eindMoment(s1), 0.0, q * L * L}};
}

std::vector<Verwacht> langeBalkOpBedding(Bouwer& b) {
  const double kb = 4 * EI;  // lambda = 1 /m
  const double lambda = std::pow(kb / (4 * EI), 0.25);
  const int k1 = b.knoop(-20, 0), k2 = b.knoop(0, 0), k3 = b.knoop(20, 0);
  b.staaf(k1, k2, kb, 3);  // bedding both ways: the Hetényi closed form of the infinite beam
  b.staaf(k2, k3, kb, 3);
  b.vast(k2, 0);
  b.knoopLast(k2, 1, -P);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"zakking onder last", b.w(k2, an), -P * lambda / (2 * kb)}};
}

std::vector<Verwacht> veerMetGrens(Bouwer& b) {
  // Two spans of L on a stiff middle spring whose reaction is capped at Fmax.
  const double Fmax = 30.0;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0), k3 = b.knoop(2 * L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k3}) b.vast(k, 1);
  b.vast(k1, 0);
  EXPECT_EQ(RekAddSpring(b.ctx, b.m, 100, k2, STEUN_VEER, 2, 1e9, 0, -Fmax, 1e6, 0, 0), 1);
  b.lijnLast(s1, -q);
  b.lijnLast(s2, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  return {{"reactie veer (begrensd)", b.reactie(k2), Fmax},
          {"reactie eind", b.reactie(k1), (2 * q * L - Fmax) / 2},
          {"reactie eind 2", b.reactie(k3), (2 * q * L - Fmax) / 2}};
}

std::vector<Verwacht> steunpuntKomtLos(Bouwer& b) {
  // Two spans, load on the first only: the far end support takes only compression and lifts off,
  // leaving a simply supported span with an unloaded overhang.
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0), k3 = b.knoop(2 * L, 0);
  const int s1 = b.staaf(k1, k2);
  b.staaf(k2, k3);
  for (int k : {k1, k2}) b.vast(k, 1);
  b.vast(k1, 0);
  EXPECT_EQ(RekAddSpring(b.ctx, b.m, 100, k3, STEUN_VEER, 2, 1e9, 2, -1e6, 0, 0, 0), 1);
  b.lijnLast(s1, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_OK);
  const double thetaB = q * L * L * L / (24 * EI);
  return {{"reactie losgekomen steunpunt", b.reactie(k3), 0.0, q * L},
          {"reactie A", b.reactie(k1), q * L / 2},
          {"reactie B", b.reactie(k2), q * L / 2},
          {"opwaartse verplaatsing", b.w(k3, an), thetaB * L}};
}

std::vector<Verwacht> combinatie(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0), k3 = b.knoop(2 * L, 0), km = b.knoop(1.5 * L, 0);
  const int s1 = b.staaf(k1, k2);
  b.staaf(k2, km);
  b.staaf(km, k3);
  for (int k : {k1, k2, k3}) b.vast(k, 1);
  b.vast(k1, 0);
  b.m.belastingGevallen.resize(2);
  b.lijnLast(s1, -q, 0);
  b.knoopLast(km, 1, -P, 1);
  b.m.kombinaties.push_back({1, 1, 0, 2, "C1"});
  b.m.termen.push_back({1, 1, 1.35});
  b.m.termen.push_back({1, 2, 1.5});
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(an.analyseer(), REK_OK);
  double som[3] = {0, 0, 0};
  const double f[2] = {1.35, 1.5};
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(an.berekenGeval(g), REK_OK);
    for (int i = 0; i < 3; ++i) som[i] += f[g] * b.reactie(i + 1);
  }
  EXPECT_EQ(an.berekenGeval(2), REK_OK);
  return {{"reactie 1", b.reactie(1), som[0]}, {"reactie 2", b.reactie(2), som[1]}, {"reactie 3", b.reactie(3), som[2]}};
}

}  // namespace

class RekGeslotenVorm : public ::testing::TestWithParam<Geval> {};

TEST_P(RekGeslotenVorm, MatchesTheClosedForm) {
  Bouwer b;
  const std::vector<Verwacht> rijen = GetParam().los(b);
  for (const Verwacht& v : rijen)
    EXPECT_NEAR(v.waarde, v.gewenst, 1e-6 * (v.schaal > 0 ? v.schaal : std::fabs(v.gewenst))) << v.wat << " (" << GetParam().bron << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Modellen, RekGeslotenVorm,
    ::testing::Values(
        Geval{"EnkelvoudigOpgelegd", "qL/2, qL^2/8, 5qL^4/384EI", enkelvoudigeBalk},
        Geval{"Ingeklemd", "qL^2/12, qL^2/24, qL^4/384EI", ingeklemdeBalk},
        Geval{"TweeVelden", "3qL/8, 5qL/4, -qL^2/8 (three-moment equation)", tweeVelden},
        Geval{"KruisendeBalken", "each of two equal beams carries P/2", kruisendeBalken},
        Geval{"WringingMidden", "T/2 at each fixed end, rotation T L / (4 G It)", wringingMidden},
        Geval{"WringingDerde", "torsion springs in parallel", wringing},
        Geval{"BalkOpVeren", "w = R/k", balkOpVeren},
        Geval{"VrijeBalkOpBedding", "w = q/(k b), no moment", vrijeBalkOpBedding},
        Geval{"LangeBalkOpBedding", "Hetényi: w = P lambda/(2k)", langeBalkOpBedding},
        Geval{"VeerMetBovengrens", "statics with the capped reaction", veerMetGrens},
        Geval{"SteunpuntKomtLos", "simply supported span with overhang", steunpuntKomtLos},
        Geval{"Combinatie", "factored sum of the load cases", combinatie}),
    [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

TEST(RekAnalyse, MechanismIsReportedWithItsNode) {
  // Two bars hinged at the middle node on two simple supports: the middle node can drop.
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  b.m.staven[s1 - 1].eindAansluiting[4] = 0;
  b.m.staven[s2 - 1].beginAansluiting[4] = 0;
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.knoopLast(k2, 1, -P);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_EQ(losOp(b, an), REK_INSTABIEL);
  EXPECT_GE(an.mislukteKnoop(), 0);
  EXPECT_LT(an.mislukteKnoop(), 3);
  EXPECT_TRUE(b.m.knoopResA.empty());  // no numbers for a mechanism
  EXPECT_TRUE(b.m.knoopResB.empty());
  EXPECT_TRUE(b.m.staafRes.empty());
  ASSERT_FALSE(b.ctx.meldingen.empty());
}

TEST(RekAnalyse, FreeRotationIsHeldAndReportedOnce) {
  // A node with a free rotation in a slot (all bars hinged there) is held and reported in the first pass.
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  b.m.staven[s - 1].eindAansluiting[4] = 0;
  for (int sl = 0; sl < 3; ++sl) b.vast(k1, sl);
  b.vast(k2, 1);
  b.lijnLast(s, -q);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(losOp(b, an), REK_OK);
  ASSERT_EQ(b.ctx.meldingen.size(), 1u);
  EXPECT_NE(b.ctx.meldingen[0].tekst.find("Knoop: 2"), std::string::npos);
  EXPECT_NE(b.ctx.meldingen[0].tekst.find("Y-rotatie"), std::string::npos);
  EXPECT_NEAR(b.reactie(k2), 3 * q * L / 8, 1e-9);
  EXPECT_EQ(an.iteraties(), 1);  // a linear case takes one pass
}

TEST(RekAnalyse, BeddingLiftsOffWhereTheBarIsPulledUp) {
  // A free beam on a bedding below it, pushed down by q and pulled up at its end by F: the end lifts off.
  const double kb = 2e4, F = 25.0;
  auto bouw = [&](Bouwer& b, int richting) {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
    const int s1 = b.staaf(k1, k2, kb, richting), s2 = b.staaf(k2, k3, kb, richting);
    b.vast(k1, 0);
    b.lijnLast(s1, -q);
    b.lijnLast(s2, -q);
    b.knoopLast(k3, 1, F);
  };
  Bouwer twee, los;
  bouw(twee, 3);
  bouw(los, 1);
  RekAnalyse a2(twee.ctx, twee.m), a1(los.ctx, los.m);
  ASSERT_EQ(losOp(twee, a2), REK_OK);
  ASSERT_EQ(losOp(los, a1), REK_OK);
  EXPECT_GT(a1.iteraties(), 1);
  // The lift-off boundary lies inside the first bar (away from its ends); the second bar is lifted whole.
  const RekStaafWerk& w1 = a1.werk()[0];
  const RekStaafWerk& w2 = a1.werk()[1];
  ASSERT_EQ(w1.contact.size(), 2u);
  EXPECT_FALSE(w1.contact[0].opgelicht);
  EXPECT_TRUE(w1.contact[1].opgelicht);
  EXPECT_GE(w1.contact[1].pos, 0.1);
  EXPECT_LE(w1.contact[1].pos, L / 2 - 0.1);
  ASSERT_EQ(w2.contact.size(), 1u);
  EXPECT_TRUE(w2.contact[0].opgelicht);
  // Without the pull of the lifted bedding the end rises further than on a two-way bedding.
  EXPECT_GT(los.w(3, a1), twee.w(3, a2));
  EXPECT_GT(los.w(3, a1), 0.0);
  // Vertical equilibrium: the bedding pressure over the contact carries q L - F.
  double druk = 0;
  for (RekStaafWerk& w : a1.werk()) {
    std::vector<double> x, wz;
    ASSERT_EQ(RekBarDeflectionLine(los.ctx, los.m, w, a1.verplaatsingen().data(), a1.oplosser().positie(), x, wz),
              REK_OK);
    for (size_t i = 0; i + 1 < x.size(); ++i) {
      const double w0 = std::min(0.0, wz[i]), w1 = std::min(0.0, wz[i + 1]);
      druk += -kb * (w0 + w1) / 2 * (x[i + 1] - x[i]);
    }
  }
  EXPECT_NEAR(druk, q * L - F, 0.01 * (q * L - F));
}

TEST(RekAnalyse, BeddedBarShorterThanBothEndMarginsTakesItsLiftOffBoundaryInTheMiddle) {
  // A 0.126 m bar on a one-way bedding, held by a spring and pushed at one end: its deflection line
  // changes sign, but the bar has no room for the 0.1 m margins kept from either end.
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(0, 0.126);
  b.staaf(k2, k1, 127000, 2);
  b.veer(k1, 2, 24500);
  b.knoopLast(k1, 0, -64);
  RekAnalyse an(b.ctx, b.m);
  const int rc = losOp(b, an);
  EXPECT_NE(rc, REK_GEWEIGERD);
  const RekStaafWerk& w = an.werk()[0];
  for (const RekContactStuk& c : w.contact) {
    EXPECT_GE(c.pos, 0.0);
    EXPECT_LT(c.pos, w.L);
    if (c.pos > 0) {
      EXPECT_DOUBLE_EQ(c.pos, w.L / 2);
    }
  }
}

// A clamped bar with a hinge at its end (the end node held): M = qL^2/8 at the clamp, 5qL/8 and 3qL/8.  A stiff
// short bar shows any penalty left in the condensation of the rigid ends.
TEST(RekAnalyse, HingedBarGivesTheProppedCantileverExactly) {
  for (const double Ib : {0.0171, 100.0}) {
    Bouwer b;
    b.m.doorsneden[0].I = Ib;
    const double Lb = 1.0;
    const int k1 = b.knoop(0, 0), k2 = b.knoop(Lb, 0);
    const int s = b.staaf(k1, k2);
    b.m.staven[s - 1].eindAansluiting[4] = 0;
    for (int k : {k1, k2})
      for (int sl = 0; sl < 3; ++sl) b.vast(k, sl);
    b.lijnLast(s, -q);
    RekAnalyse an(b.ctx, b.m);
    ASSERT_EQ(losOp(b, an), REK_OK) << Ib;
    EXPECT_NEAR(b.beginMoment(s), q * Lb * Lb / 8, 1e-12 * q * Lb * Lb / 8) << Ib;
    EXPECT_NEAR(b.eindMoment(s), 0.0, 1e-12 * q * Lb * Lb / 8) << Ib;
    EXPECT_NEAR(b.reactie(k1), 5 * q * Lb / 8, 1e-12 * q * Lb) << Ib;
    EXPECT_NEAR(b.reactie(k2), 3 * q * Lb / 8, 1e-12 * q * Lb) << Ib;
  }
}

namespace {
struct LijnGeval {
  const char* naam;
  int code;         // load code: 10 uniform, 11 point force
  double a;         // position of the point force
  double bedding;   // 0: none
  int delen;        // segments of the bar
  double T;         // face temperature difference T1 - T2 [K]
};
std::ostream& operator<<(std::ostream& o, const LijnGeval& g) { return o << g.naam; }

// Deflection of a simply supported bar: uniform q, force P at a, or a face temperature difference dT = T1 - T2
// over the depth h (the warmer upper face expands: the bar arches up, w = alpha dT/h x (L - x)/2).
double gesloten(const LijnGeval& g, double x, double Lb, double EIb, double alpha, double h) {
  if (g.T != 0) return alpha * g.T / h * x * (Lb - x) / 2;
  if (g.code == 10) return -q * x * (Lb * Lb * Lb - 2 * Lb * x * x + x * x * x) / (24 * EIb);
  const double bb = Lb - g.a;
  if (x <= g.a) return -P * bb * x * (Lb * Lb - bb * bb - x * x) / (6 * Lb * EIb);
  const double xr = Lb - x;
  return -P * g.a * xr * (Lb * Lb - g.a * g.a - xr * xr) / (6 * Lb * EIb);
}
}  // namespace

class RekDoorbuigingslijn : public ::testing::TestWithParam<LijnGeval> {};

// The deflection line equals the closed form of the simply supported bar at every one of its positions
// (5qL^4/384EI at mid-span for the uniform load).
TEST_P(RekDoorbuigingslijn, EqualsTheClosedFormAlongTheBar) {
  const LijnGeval& g = GetParam();
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2, g.bedding);
  if (g.delen == 2) {
    b.m.staven[0].aantalDelen = 2;
    b.m.staafDelen[0].lengte = L / 3;
    RekStaafDeel d2 = b.m.staafDelen[0];
    d2.lengte = 2 * L / 3;
    b.m.staafDelen.push_back(d2);
  }
  for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
  if (g.T != 0) {
    RekTemperatuurLast t;
    t.staaf = s;
    t.T1 = g.T / 2;
    t.T2 = -g.T / 2;
    t.e = 0.2;
    b.m.belastingGevallen[0].temperatuurLasten.push_back(t);
  } else {
    RekStaafLast l;
    l.staaf = s;
    l.code = g.code;
    l.waarde1 = l.waarde2 = g.code == 10 ? -q : -P;
    l.a = g.code == 10 ? 0 : g.a;
    b.m.belastingGevallen[0].staafLasten.push_back(l);
  }
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(losOp(b, an), REK_OK);
  std::vector<double> x, wz;
  ASSERT_EQ(RekBarDeflectionLine(b.ctx, b.m, an.werk()[0], an.verplaatsingen().data(), an.oplosser().positie(), x, wz),
            REK_OK);
  ASSERT_GT(x.size(), 10u);
  const double schaal = std::fabs(gesloten(g, L / 2, L, EI, 1e-5, 0.4));
  int midden = -1;
  for (size_t i = 0; i < x.size(); ++i) {
    EXPECT_NEAR(wz[i], gesloten(g, x[i], L, EI, 1e-5, 0.4), 1e-9 * schaal) << "x = " << x[i];
    if (std::fabs(x[i] - L / 2) < 1e-12) midden = static_cast<int>(i);
  }
  if (g.code == 10 && g.T == 0 && g.delen == 1) {
    ASSERT_GE(midden, 0);
    EXPECT_NEAR(wz[midden], -5 * q * std::pow(L, 4) / (384 * EI), 1e-10 * schaal);
  }
}

INSTANTIATE_TEST_SUITE_P(Staven, RekDoorbuigingslijn,
                         ::testing::Values(LijnGeval{"gelijkmatig", 10, 0, 0, 1, 0},
                                           LijnGeval{"puntlast", 11, L / 3, 0, 1, 0},
                                           LijnGeval{"temperatuur", 10, 0, 0, 1, 20},
                                           LijnGeval{"twee delen", 10, 0, 0, 2, 0},
                                           LijnGeval{"twee delen puntlast", 11, 0.4 * L, 0, 2, 0}),
                         [](const ::testing::TestParamInfo<LijnGeval>& i) { return std::to_string(i.index); });

// Loads that became fixed-end forces are placed on the line only when it is asked for: a bar with a uniform
// load, a point force, a load in global axes and a face temperature difference in one case has
// the line of their sum (each closed form taken alone; the global load along -Z on a bar in plan is the
// uniform load again).
TEST(RekDoorbuigingslijnSom, EveryAppliedLoadOfTheCaseIsOnTheLine) {
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
  RekStaafLast gelijk;
  gelijk.staaf = s;
  gelijk.code = 10;
  gelijk.waarde1 = gelijk.waarde2 = -q;
  RekStaafLast punt = gelijk;
  punt.code = 11;
  punt.waarde1 = punt.waarde2 = -P;
  punt.a = L / 3;
  RekStaafLast globaal = gelijk;
  globaal.code = 22;  // QZ in global axes
  b.m.belastingGevallen[0].staafLasten = {gelijk, punt, globaal};
  RekTemperatuurLast t;
  t.staaf = s;
  t.T1 = 10;
  t.T2 = -10;
  t.e = 0.2;
  b.m.belastingGevallen[0].temperatuurLasten.push_back(t);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(losOp(b, an), REK_OK);
  ASSERT_EQ(an.werk()[0].toegepast.size(), 4u);
  std::vector<double> x, wz;
  ASSERT_EQ(RekBarDeflectionLine(b.ctx, b.m, an.werk()[0], an.verplaatsingen().data(), an.oplosser().positie(), x, wz),
            REK_OK);
  ASSERT_GT(x.size(), 10u);
  const LijnGeval q1{"q", 10, 0, 0, 1, 0}, p1{"P", 11, L / 3, 0, 1, 0}, t1{"T", 10, 0, 0, 1, 20};
  auto som = [&](double xi) {
    return 2 * gesloten(q1, xi, L, EI, 1e-5, 0.4) + gesloten(p1, xi, L, EI, 1e-5, 0.4) +
           gesloten(t1, xi, L, EI, 1e-5, 0.4);
  };
  const double schaal = std::fabs(som(L / 2));
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(wz[i], som(x[i]), 1e-9 * schaal) << "x = " << x[i];
}

// A timber bar with the reduced shear modulus (G = E/16) and shear deformation: clamped at the start, simply
// supported at the end, force P at L/3.  Force method on the Timoshenko cantilever: tip deflections
// P a^2 (3L - a)/(6EI) + P a/(G As) and R (L^3/(3EI) + L/(G As)), As = A/kappa; M_A = P a - R L.
TEST(RekAnalyse, ReducedShearModulusIsUsedByStiffnessAndLoadsAlike) {
  for (const int delen : {1, 2}) {
    Bouwer b;
    const double Et = 1.1e7, At = 0.03, It_ = 2.25e-4, kap = 1.2, Lt = 2.0, a = Lt / 3, Pt = 10.0;
    b.m.materialen[0] = {Et, 0.3, Et, 5e-6, 5, 0, 1};
    b.m.doorsneden[0].A = At;
    b.m.doorsneden[0].I = It_;
    b.m.doorsneden[0].kappa = kap;
    const int k1 = b.knoop(0, 0), k2 = b.knoop(Lt, 0);
    const int s = b.staaf(k1, k2);
    if (delen == 2) {
      b.m.staven[0].aantalDelen = 2;
      b.m.staafDelen[0].lengte = Lt / 2;
      b.m.staafDelen.push_back(b.m.staafDelen[0]);
    }
    for (int sl = 0; sl < 3; ++sl) b.vast(k1, sl);
    b.vast(k2, 1);
    b.vast(k2, 0);
    RekStaafLast l;
    l.staaf = s;
    l.code = 11;
    l.waarde1 = -Pt;
    l.a = a;
    b.m.belastingGevallen[0].staafLasten.push_back(l);
    RekAnalyse an(b.ctx, b.m);
    ASSERT_EQ(losOp(b, an), REK_OK);
    const double EIt = Et * It_, GAs = Et / 16 * At / kap;
    const double R = Pt * (a * a * (3 * Lt - a) / (6 * EIt) + a / GAs) / (Lt * Lt * Lt / (3 * EIt) + Lt / GAs);
    EXPECT_NEAR(b.reactie(k2), R, 1e-9 * Pt) << delen;
    EXPECT_NEAR(b.reactie(k1), Pt - R, 1e-9 * Pt) << delen;
    EXPECT_NEAR(b.beginMoment(s), Pt * a - R * Lt, 1e-9 * Pt * Lt) << delen;
  }
}

// The load threshold drops the same loads in bar axes (QZL, code 10) and in global axes (QZ, code 22), and every
// dropped load is listed in the calculation messages; a load of 0 is not a dropped load.
TEST(RekAnalyse, LoadThresholdIsTheSameForLocalAndGlobalLoadsAndDroppedLoadsAreListed) {
  struct Rij {
    double q;
    bool blijft;
  };
  for (const Rij r : {Rij{-4e-4, true}, Rij{-2e-5, true}, Rij{-4e-6, false}, Rij{0.0, false}})
    for (const int code : {10, 22}) {
      Bouwer b;
      const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
      const int s = b.staaf(k1, k2);
      for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
      RekStaafLast l;
      l.staaf = s;
      l.code = code;
      l.waarde1 = l.waarde2 = r.q;
      b.m.belastingGevallen[0].staafLasten.push_back(l);
      RekAnalyse an(b.ctx, b.m);
      ASSERT_EQ(losOp(b, an), REK_OK);
      EXPECT_NEAR(b.reactie(k1), r.blijft ? -r.q * L / 2 : 0.0, 1e-12) << r.q << " code " << code;
      int vervallen = 0;
      for (const RekMelding& mld : b.ctx.meldingen)
        if (mld.tekst.find("vervalt") != std::string::npos && mld.tekst.find("staaf 1") != std::string::npos)
          ++vervallen;
      EXPECT_EQ(vervallen, !r.blijft && r.q != 0 ? 1 : 0) << r.q << " code " << code;
    }
}

namespace {

// A bedded beam of four bars (one-way bedding below it) joined at both ends to a beam on force-limited springs,
// with load cases: 1 pressed down, 2 its end pulled up (it lifts off) with the other beam loaded, 3 one bar
// loaded and a node of the other beam, 4 the other beam alone (only when `gevallen` is 4).
void bouwGebedEnVeren(Bouwer& b, int gevallen = 4) {
  const double kb = 2e4;
  std::vector<int> a, v, sa, sv;
  for (int i = 0; i <= 4; ++i) a.push_back(b.knoop(2.0 * i, 0));
  for (int i = 0; i <= 4; ++i) v.push_back(b.knoop(2.0 * i, 3.0));
  for (int i = 0; i < 4; ++i) sa.push_back(b.staaf(a[i], a[i + 1], kb, 1));
  for (int i = 0; i < 4; ++i) sv.push_back(b.staaf(v[i], v[i + 1]));
  b.staaf(a[0], v[0]);
  b.staaf(a[4], v[4]);
  b.vast(a[0], 0);
  b.vast(v[0], 0);
  for (int k : v) EXPECT_EQ(RekAddSpring(b.ctx, b.m, 100, k, STEUN_VEER, 2, 5e3, 0, -30, 30, 0, 0), 1);
  b.m.belastingGevallen.resize(static_cast<std::size_t>(gevallen));
  for (int s : sa) b.lijnLast(s, -q);
  b.knoopLast(a[4], 1, 60.0, 1);
  b.lijnLast(sv[1], -25.0, 1);
  b.lijnLast(sa[1], -40.0, 2);
  b.knoopLast(v[2], 1, -50.0, 2);
  if (gevallen > 3) b.lijnLast(sv[2], -30.0, 3);
}

}  // namespace

TEST(RekAnalyse, KeptBaseBarsEqualTheFreshProductsBitForBit) {
  // The linear bars' global matrices are kept from set to set; after each change of the bar data below the
  // base band and every kept Kg are compared bit for bit with those made afresh, and the number of products
  // made again must be the bars whose data changed.
  struct Stap {
    const char* naam;
    std::function<void(std::vector<RekStaafWerk>&)> wijzig;
    int opnieuw;  // products made again (-1: every linear bar)
  };
  const std::vector<Stap> stappen = {
      {"eerste set", [](std::vector<RekStaafWerk>&) {}, -1},
      {"niets veranderd", [](std::vector<RekStaafWerk>&) {}, 0},
      {"stijfheid van een staaf", [](std::vector<RekStaafWerk>& w) { w[4].K[2][2] *= 1.5; }, 1},
      {"nul met ander teken", [](std::vector<RekStaafWerk>& w) { w[5].K[0][1] = -w[5].K[0][1]; }, 1},
      {"richting", [](std::vector<RekStaafWerk>& w) { w[6].T[0][0] *= -1; w[6].T[2][2] *= -1; }, 1},
      {"eindzone aan", [](std::vector<RekStaafWerk>& w) { w[8].eindZone = true; w[8].bx = 0.2; w[8].ey = -0.1; }, 1},
      {"eindzone verschoven", [](std::vector<RekStaafWerk>& w) { w[8].ex = 0.15; }, 1},
      {"staaf inactief", [](std::vector<RekStaafWerk>& w) { w[7].inactief = true; }, 0},
      {"staaf weer actief", [](std::vector<RekStaafWerk>& w) { w[7].inactief = false; }, 0},
      {"opnieuw geanalyseerd", [](std::vector<RekStaafWerk>& w) { w.pop_back(); }, -1},
  };
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(an.analyseer(), REK_OK);
  std::vector<RekStaafWerk>& werk = an.werk();
  RekStartCase(b.m, werk, 0);
  std::vector<double> rhs;
  const std::vector<char> inactief;
  ASSERT_EQ(RekBuildLoadVector(b.ctx, b.m, werk, 1, 0, an.factoren, rhs, an.oplosser().positie(), inactief), REK_OK);
  RekBasisStaven bewaard;
  for (const Stap& stap : stappen) {
    SCOPED_TRACE(stap.naam);
    stap.wijzig(werk);
    int lineair = 0;
    for (const RekStaafWerk& w : werk) lineair += !w.inactief && !RekIsNietLineair(b.m, w);
    ASSERT_GT(lineair, 4);
    const int gemaakt = bewaard.gemaakt, hergebruikt = bewaard.hergebruikt;
    RekBandMatrix bewaardBand, versBand;
    ASSERT_EQ(an.oplosser().maakBand(bewaardBand), REK_OK);
    ASSERT_EQ(an.oplosser().maakBand(versBand), REK_OK);
    RekAddBaseBars(b.m, werk, bewaardBand, an.oplosser().positie(), bewaard);
    RekAddBaseBars(b.m, werk, versBand, an.oplosser().positie());
    EXPECT_TRUE(RekBandGelijk(bewaardBand, versBand));
    for (std::size_t i = 0; i < werk.size(); ++i) {
      if (werk[i].inactief || RekIsNietLineair(b.m, werk[i])) continue;
      RekMat6 vers;
      RekBarToGlobal(werk[i], werk[i].K, vers);
      EXPECT_EQ(std::memcmp(&bewaard.staven[i].Kg, &vers, sizeof(RekMat6)), 0) << "staaf " << i;
    }
    const int opnieuw = stap.opnieuw < 0 ? lineair : stap.opnieuw;
    EXPECT_EQ(bewaard.gemaakt - gemaakt, opnieuw);
    EXPECT_EQ(bewaard.hergebruikt - hergebruikt, lineair - opnieuw);
  }
}

TEST(RekAnalyse, KeptFactorisationAndBeddingPiecesGiveTheColdSolution) {
  // Two beams joined at both ends: one on a bedding that lifts off, one on springs whose force is limited.  The
  // cases are solved one after the other with the kept storage (sparse factorisation, bedded bars' matrices and
  // deflection-line pieces of earlier iterations) and each again cold through the band path: the same
  // iterations, contact pattern and displacements to round-off.

  Bouwer b;
  bouwGebedEnVeren(b, 3);
  RekAnalyse warm(b.ctx, b.m);
  ASSERT_EQ(warm.analyseer(), REK_OK);
  for (int g : {0, 1, 2, 1, 0}) {
    SCOPED_TRACE(g);
    ASSERT_EQ(warm.berekenGeval(g), REK_OK);
    const std::vector<double> u = warm.verplaatsingen();
    std::vector<std::vector<RekContactStuk>> contact;
    for (const RekStaafWerk& w : warm.werk()) contact.push_back(w.contact);
    // Cold: a fresh analysis of the same model, the case solved without kept storage (the band path).
    Bouwer koud;
    bouwGebedEnVeren(koud, 3);
    RekAnalyse an(koud.ctx, koud.m);
    ASSERT_EQ(an.analyseer(), REK_OK);
    std::vector<RekStaafWerk>& werk = an.werk();
    RekStartCase(koud.m, werk, g);
    std::vector<double> rhs;
    const std::vector<char> inactief;
    ASSERT_EQ(RekBuildLoadVector(koud.ctx, koud.m, werk, 1, g, an.factoren, rhs, an.oplosser().positie(), inactief),
              REK_OK);
    RekBandMatrix basis;
    ASSERT_EQ(an.oplosser().maakBand(basis), REK_OK);
    RekAddBaseBars(koud.m, werk, basis, an.oplosser().positie());
    RekOplosInvoer in;
    in.gevalIndex = g;
    RekOplosToestand tst;
    int iteraties = 0, fout = 0;
    ASSERT_EQ(RekSolveCase(koud.ctx, koud.m, an.oplosser(), basis, rhs, in, inactief, werk, tst, iteraties, fout),
              REK_OK);
    EXPECT_EQ(iteraties, warm.iteraties());
    double grootste = 0;
    for (double x : rhs) grootste = std::max(grootste, std::fabs(x));
    ASSERT_GT(grootste, 1e-6);
    ASSERT_EQ(rhs.size(), u.size());
    for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], rhs[i], 1e-9 * grootste) << i;
    bool opgelicht = false;
    for (std::size_t s = 0; s < werk.size(); ++s) {
      ASSERT_EQ(werk[s].contact.size(), contact[s].size()) << s;
      for (std::size_t j = 0; j < contact[s].size(); ++j) {
        EXPECT_EQ(werk[s].contact[j].opgelicht, contact[s][j].opgelicht);
        EXPECT_NEAR(werk[s].contact[j].pos, contact[s][j].pos, 1e-9);
        opgelicht = opgelicht || contact[s][j].opgelicht;
      }
    }
    if (g == 1) {
      EXPECT_TRUE(opgelicht);  // the pulled case lifts the bedding somewhere
    }
  }
}


TEST(RekAnalyse, KeptLinesAndBeddedMatricesGiveTheFreshSolutionBitForBit) {
  // One analysis solves the cases in turn and keeps the bedded bars' lines and matrices from case to case; each
  // case is solved again by a fresh analysis of its own (nothing kept): the very same numbers, iterations and
  // contact patterns.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse warm(b.ctx, b.m);
  ASSERT_EQ(warm.analyseer(), REK_OK);
  bool opgelicht = false;
  for (int g : {0, 1, 2, 3, 1, 0, 2, 1}) {
    SCOPED_TRACE(g);
    ASSERT_EQ(warm.berekenGeval(g), REK_OK);
    Bouwer vers;
    bouwGebedEnVeren(vers);
    RekAnalyse an(vers.ctx, vers.m);
    ASSERT_EQ(an.berekenGeval(g), REK_OK);
    EXPECT_EQ(an.iteraties(), warm.iteraties());
    ASSERT_EQ(an.verplaatsingen().size(), warm.verplaatsingen().size());
    for (std::size_t i = 0; i < an.verplaatsingen().size(); ++i)
      EXPECT_EQ(an.verplaatsingen()[i], warm.verplaatsingen()[i]) << i;
    ASSERT_EQ(vers.m.staafRes.size(), b.m.staafRes.size());
    for (std::size_t s = 0; s < vers.m.staafRes.size(); ++s)
      for (std::size_t j = 0; j < vers.m.staafRes[s].v.size(); ++j)
        EXPECT_EQ(vers.m.staafRes[s].v[j], b.m.staafRes[s].v[j]) << s << " " << j;
    for (std::size_t s = 0; s < an.werk().size(); ++s) {
      const std::vector<RekContactStuk>& c = an.werk()[s].contact;
      ASSERT_EQ(c.size(), warm.werk()[s].contact.size()) << s;
      for (std::size_t j = 0; j < c.size(); ++j) {
        EXPECT_EQ(c[j].pos, warm.werk()[s].contact[j].pos);
        EXPECT_EQ(c[j].opgelicht, warm.werk()[s].contact[j].opgelicht);
        opgelicht = opgelicht || c[j].opgelicht;
      }
    }
  }
  EXPECT_TRUE(opgelicht);
}

TEST(RekAnalyse, PassesOnTheLastSystemGiveTheSolutionOfEveryPassSolvedBitForBit) {
  // While only the relaxation of the curve rows moves (the same segments, least stiffness and contact), a pass
  // takes the last pass's solution instead of assembling and solving the same system again.  Cases in turn,
  // once so and once with every pass solved: the same displacements, bar results, contact patterns, passes and
  // factorisations.
  Bouwer b, elk;
  bouwGebedEnVeren(b);
  bouwGebedEnVeren(elk);
  RekAnalyse kort(b.ctx, b.m), alle(elk.ctx, elk.m);
  alle.gelijkeStapOverslaan = false;
  for (int g : {0, 1, 2, 3, 2, 0}) {
    SCOPED_TRACE(g);
    ASSERT_EQ(kort.berekenGeval(g), REK_OK);
    ASSERT_EQ(alle.berekenGeval(g), REK_OK);
    EXPECT_EQ(kort.iteraties(), alle.iteraties());
    ASSERT_EQ(kort.verplaatsingen().size(), alle.verplaatsingen().size());
    EXPECT_EQ(std::memcmp(kort.verplaatsingen().data(), alle.verplaatsingen().data(),
                          kort.verplaatsingen().size() * sizeof(double)),
              0);
    ASSERT_EQ(b.m.staafRes.size(), elk.m.staafRes.size());
    for (std::size_t s = 0; s < b.m.staafRes.size(); ++s)
      EXPECT_EQ(std::memcmp(&b.m.staafRes[s].v, &elk.m.staafRes[s].v, sizeof b.m.staafRes[s].v), 0) << s;
    for (std::size_t s = 0; s < kort.werk().size(); ++s) {
      const std::vector<RekContactStuk>&c = kort.werk()[s].contact, &d = alle.werk()[s].contact;
      ASSERT_EQ(c.size(), d.size()) << s;
      for (std::size_t j = 0; j < c.size(); ++j) {
        EXPECT_EQ(c[j].pos, d[j].pos);
        EXPECT_EQ(c[j].opgelicht, d[j].opgelicht);
      }
    }
  }
  EXPECT_EQ(kort.factorisaties(), alle.factorisaties());
  EXPECT_EQ(kort.hergebruikteFactorisaties(), alle.hergebruikteFactorisaties());
  EXPECT_GT(kort.werkBanden().gelijkeStappen, 0);
  EXPECT_EQ(alle.werkBanden().gelijkeStappen, 0);
}

namespace {

// The stored form of every point of a list array (a list's length first, -1 for no list).
std::vector<uint8_t> opgeslagen(const RekLijstArray& a) {
  std::vector<uint8_t> uit;
  for (const std::optional<RekLijst>& l : a) {
    const int32_t n = l ? static_cast<int32_t>(l->size()) : -1;
    const auto* nb = reinterpret_cast<const uint8_t*>(&n);
    uit.insert(uit.end(), nb, nb + sizeof n);
    if (!l) continue;
    for (const RekResultPoint& p : *l) {
      uint8_t b[REK_RESULTPUNT_BYTES];
      RekResultPointStore(p, b);
      uit.insert(uit.end(), b, b + REK_RESULTPUNT_BYTES);
    }
  }
  return uit;
}

}  // namespace

TEST(RekAnalyse, ResultBlockZeroHoldsTheCaseJustAnalysedAfterAnyEarlierCase) {
  // Block 0 keeps its lists' storage from case to case: after every case of a sequence (lists growing and
  // shrinking, a stray list array in another slot) it holds exactly the lists of a fresh analysis of that case
  // alone, the current lists, and nothing else.  The case's own node envelope (kind 0), written over the
  // previous one (here also over stray records), equals the fresh analysis's bit for bit.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse warm(b.ctx, b.m);
  ASSERT_EQ(warm.analyseer(), REK_OK);
  std::size_t kleinste = SIZE_MAX, grootste = 0;
  for (int g : {0, 1, 2, 3, 1, 0, 3, 2}) {
    SCOPED_TRACE(g);
    b.m.lijsten.blok[0].slot[3] = std::make_unique<RekLijstArray>(2, RekLijst(3));
    b.m.lijsten.knoopOmhullende[0].B.resize(b.m.knopen.size() + 3, RekKnoopResultaatMinMax{7, {1, 2}, {3}, true});
    ASSERT_EQ(warm.berekenGeval(g), REK_OK);
    Bouwer vers;
    bouwGebedEnVeren(vers);
    RekAnalyse an(vers.ctx, vers.m);
    ASSERT_EQ(an.berekenGeval(g), REK_OK);
    const RekResultBlok& w0 = b.m.lijsten.blok[0];
    const RekResultBlok& v0 = vers.m.lijsten.blok[0];
    EXPECT_FALSE(w0.kompakt);
    for (int s = 0; s < 12; ++s) {
      SCOPED_TRACE(s);
      ASSERT_EQ(static_cast<bool>(w0.slot[s]), s == 0 || s == 8);
      ASSERT_EQ(static_cast<bool>(v0.slot[s]), s == 0 || s == 8);
      if (!w0.slot[s]) continue;
      const std::vector<uint8_t> punten = opgeslagen(*w0.slot[s]);
      EXPECT_EQ(punten, opgeslagen(*v0.slot[s]));
      EXPECT_EQ(punten, opgeslagen(s == 0 ? *b.m.lijsten.huidigA : *b.m.lijsten.huidigB));
      if (s == 0) {
        kleinste = std::min(kleinste, punten.size());
        grootste = std::max(grootste, punten.size());
      }
    }
    for (int ab = 0; ab < 2; ++ab) {
      const auto& w = ab == 0 ? b.m.lijsten.knoopOmhullende[0].A : b.m.lijsten.knoopOmhullende[0].B;
      const auto& v = ab == 0 ? vers.m.lijsten.knoopOmhullende[0].A : vers.m.lijsten.knoopOmhullende[0].B;
      ASSERT_EQ(w.size(), v.size());
      ASSERT_EQ(w.size(), b.m.knopen.size());
      for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_EQ(w[i].knoop, v[i].knoop);
        EXPECT_EQ(w[i].gezet, v[i].gezet);
        EXPECT_EQ(std::memcmp(w[i].min.data(), v[i].min.data(), sizeof w[i].min), 0) << ab << " " << i;
        EXPECT_EQ(std::memcmp(w[i].max.data(), v[i].max.data(), sizeof w[i].max), 0) << ab << " " << i;
      }
    }
  }
  EXPECT_LT(kleinste, grootste);  // the sequence makes the lists grow and shrink
}

TEST(RekAnalyse, ResultBlockZeroHoldsTheCaseListsOnceAndChangesOnlyItsOwn) {
  // Block 0 holds the current lists themselves (one copy of the case's chains in memory).  Whoever changes
  // them through the block (a caller of RekGetResultArray, an envelope merged into block 0) changes the
  // block's own copy only, and a block moved aside (an envelope of situations) keeps its case when the next
  // case is analysed.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse an(b.ctx, b.m);
  RekResultaatLijsten& r = b.m.lijsten;
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  EXPECT_EQ(r.blok[0].slot[0].get(), r.huidigA.get());
  EXPECT_EQ(r.blok[0].slot[8].get(), r.huidigB.get());
  RekResultBlok opzij = std::move(r.blok[0]);
  const std::vector<uint8_t> geval0 = opgeslagen(*opzij.slot[0]), geval0B = opgeslagen(*opzij.slot[8]);
  ASSERT_EQ(an.berekenGeval(1), REK_OK);
  EXPECT_EQ(opgeslagen(*opzij.slot[0]), geval0);
  EXPECT_EQ(opgeslagen(*opzij.slot[8]), geval0B);
  const std::vector<uint8_t> geval1 = opgeslagen(*r.huidigA);
  EXPECT_NE(geval1, geval0);
  EXPECT_EQ(r.blok[0].slot[0].get(), r.huidigA.get());
  EXPECT_EQ(opgeslagen(*r.blok[0].slot[0]), geval1);

  // Changed through the block: the current lists stay as they were.
  RekLijstArray* a = RekGetResultArray(&b.m, 0, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, r.huidigA.get());
  ASSERT_TRUE((*a)[0] && !(*a)[0]->empty());
  (*a)[0]->front().c[2] += 1.0;
  EXPECT_EQ(opgeslagen(*r.huidigA), geval1);
  EXPECT_NE(opgeslagen(*r.blok[0].slot[0]), geval1);

  // Changed as the current lists: block 0 keeps the case as it was.
  ASSERT_EQ(an.berekenGeval(1), REK_OK);
  RekLijstArray* h = RekGetResultArray(&b.m, 11, 0);
  ASSERT_EQ(h, r.huidigA.get());
  (*h)[0]->front().c[2] += 1.0;
  EXPECT_EQ(opgeslagen(*r.blok[0].slot[0]), geval1);
  EXPECT_NE(opgeslagen(*r.huidigA), geval1);

  // Case 0 merged into block 0 holding case 0: the case's lists, the merge's source, are not written.
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  ASSERT_EQ(RekUpdateEnvelope(b.ctx, b.m, true, 1, 0, false), 0);
  EXPECT_EQ(opgeslagen(*r.huidigA), geval0);
  EXPECT_EQ(opgeslagen(*r.huidigB), geval0B);
  EXPECT_NE(r.blok[0].slot[0].get(), r.huidigA.get());
}

TEST(RekAnalyse, BothBeddedMatricesAtOnceEqualTwoCalls) {
  // The matrices of a bedded bar with its end connections and with them taken rigid, made together, against two
  // calls: over contact patterns (full, lifted at either end or in the middle), end connections (rigid, hinge,
  // springs) and pieces without bedding at the ends (where the end springs enter the chain) bit for bit.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  int getest = 0;
  for (const RekStaafWerk& w0 : an.werk()) {
    if (!w0.gebed()) continue;
    const double L = w0.L;
    const std::vector<std::vector<RekContactStuk>> patronen{
        {}, {{0.0, 1}, {0.3 * L, 0}}, {{0.0, 0}, {0.6 * L, 1}}, {{0.0, 0}, {0.25 * L, 1}, {0.75 * L, 0}}};
    const std::array<double, 6> vast{1e15, 1e15, 1e15, 1e15, 1e15, 1e15}, veer{2e3, 1e15, 1e15, 0, 350.0, 1e15},
        scharnier{1e15, 1e15, 1e15, 0, 0, 0};
    RekenModel& m = b.m;
    double& deelBedding = m.staafDelen[static_cast<std::size_t>(m.deelRij(w0.staaf))].bedding;
    const double eigen = deelBedding;
    for (double bedding : {eigen, 0.005}) {
      deelBedding = bedding;
      for (const auto& patroon : patronen)
        for (const auto* begin : {&vast, &veer, &scharnier})
          for (const auto* eind : {&vast, &veer}) {
            RekStaafWerk w = w0;
            w.contact = patroon;
            w.beginAansluiting = *begin;
            w.eindAansluiting = *eind;
            RekMat6 K1, K2, K3, K4;
            RekVec6 l1, l2, l3, l4;
            ASSERT_EQ(RekBeddedBarMatrices(b.ctx, m, w, false, K1, l1), REK_OK);
            ASSERT_EQ(RekBeddedBarMatrices(b.ctx, m, w, true, K2, l2), REK_OK);
            ASSERT_EQ(RekBeddedBarMatricesBeide(b.ctx, m, w, K3, l3, K4, l4), REK_OK);
            EXPECT_EQ(0, std::memcmp(&K1, &K3, sizeof K1));
            EXPECT_EQ(0, std::memcmp(&K2, &K4, sizeof K2));
            EXPECT_EQ(0, std::memcmp(l1.data(), l3.data(), sizeof l1));
            EXPECT_EQ(0, std::memcmp(l2.data(), l4.data(), sizeof l2));
            ++getest;
          }
    }
    deelBedding = eigen;
  }
  EXPECT_GT(getest, 0);
}

TEST(RekAnalyse, AssemblyWithKeptMatricesAndLoadTermsEqualsTheFreshAssembly) {
  // The non-linear bars assembled with the kept storage (bedded matrices looked up, and within one solve the
  // load terms of matrices met before taken again) against a fresh assembly of every bar: the same band,
  // right-hand side and work records bit for bit, over contact patterns that come back within a solve, and in
  // a next solve whose loads differ.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(an.berekenGeval(1), REK_OK);
  std::vector<RekStaafWerk> warm = an.werk();
  RekBandWerk bewaard;
  struct Stap {
    unsigned oplossing;
    int patroon;        // 0 as solved, 1 full contact, 2 lifted at the start, 3 lifted in the middle
    double extra;       // added to the bedded bars' kept fixed-end terms at a new solve
  };
  // A pattern met again at once (7 0 0, 8 0 0) keeps the matrices already in the work record.
  const Stap stappen[] = {{7, 0, 1.0}, {7, 1, 1.0}, {7, 0, 1.0}, {7, 0, 1.0}, {7, 2, 1.0}, {7, 1, 1.0},
                          {7, 0, 1.0}, {8, 0, 2.5}, {8, 0, 2.5}, {8, 3, 2.5}, {8, 0, 2.5}};
  const std::vector<std::vector<RekContactStuk>> opgelost = [&] {
    std::vector<std::vector<RekContactStuk>> c;
    for (const RekStaafWerk& w : warm) c.push_back(w.contact);
    return c;
  }();
  bool gelicht = false;
  for (const auto& c : opgelost)
    for (const RekContactStuk& st : c) gelicht = gelicht || st.opgelicht;
  ASSERT_TRUE(gelicht);
  for (std::size_t k = 0; k < std::size(stappen); ++k) {
    SCOPED_TRACE(k);
    const Stap st = stappen[k];
    for (std::size_t i = 0; i < warm.size(); ++i) {
      RekStaafWerk& w = warm[i];
      if (!w.gebed()) continue;
      const double L = w.L;
      const std::vector<std::vector<RekContactStuk>> patronen{
          opgelost[i], {}, {{0.0, 1}, {0.3 * L, 0}}, {{0.0, 0}, {0.25 * L, 1}, {0.75 * L, 0}}};
      w.contact = patronen[static_cast<std::size_t>(st.patroon)];
      if (k > 0 && st.oplossing != stappen[k - 1].oplossing)
        for (std::size_t j = 0; j < 6; ++j) w.lastBewaard[j] += st.extra * static_cast<double>(j + 1);
    }
    std::vector<RekStaafWerk> vers = warm;
    RekBandMatrix bandWarm, bandVers;
    ASSERT_EQ(an.oplosser().maakBand(bandWarm), REK_OK);
    ASSERT_EQ(an.oplosser().maakBand(bandVers), REK_OK);
    std::vector<double> rhsWarm(static_cast<std::size_t>(an.oplosser().N()), 0.5), rhsVers = rhsWarm;
    bewaard.oplossing = st.oplossing;
    ASSERT_EQ(RekAssembleNonlinearBars(b.ctx, b.m, warm, bandWarm, rhsWarm, an.oplosser().positie(), &bewaard),
              REK_OK);
    ASSERT_EQ(RekAssembleNonlinearBars(b.ctx, b.m, vers, bandVers, rhsVers, an.oplosser().positie(), nullptr),
              REK_OK);
    EXPECT_TRUE(RekBandGelijk(bandWarm, bandVers));
    EXPECT_EQ(0, std::memcmp(rhsWarm.data(), rhsVers.data(), rhsWarm.size() * sizeof(double)));
    for (std::size_t i = 0; i < warm.size(); ++i) {
      EXPECT_EQ(0, std::memcmp(warm[i].last.data(), vers[i].last.data(), sizeof warm[i].last)) << i;
      EXPECT_EQ(0, std::memcmp(&warm[i].K, &vers[i].K, sizeof warm[i].K)) << i;
      EXPECT_EQ(0, std::memcmp(&warm[i].T, &vers[i].T, sizeof warm[i].T)) << i;
      if (vers[i].inactief || !RekIsNietLineair(b.m, vers[i])) continue;
      RekMat6 versKg;  // the global matrix of the stiffness as assembled, against the one the pass kept
      RekBarToGlobal(vers[i], vers[i].K, versKg);
      EXPECT_EQ(0, std::memcmp(&bewaard.staafKg[i], &versKg, sizeof versKg)) << i;
    }
  }
}

namespace {

// The contact pattern of a deflection line as the search makes it, with the value at each stretch's middle
// found by a walk from the first position (the search halves the positions).
std::vector<RekContactStuk> patroonVanLijn(const RekStaafWerk& w, const std::vector<double>& x,
                                           const std::vector<double>& wz) {
  std::vector<double> kruis, starts{0.0};
  for (std::size_t i = 0; i + 1 < x.size() && kruis.size() < 254; ++i)
    if ((wz[i] < 0 && wz[i + 1] > 0) || (wz[i] > 0 && wz[i + 1] < 0))
      kruis.push_back(x[i] + (x[i + 1] - x[i]) * wz[i] / (wz[i] - wz[i + 1]));
  for (double c : kruis) {
    if (c < 0.05) continue;
    c = w.L > 0.2 ? std::clamp(c, 0.1, w.L - 0.1) : w.L / 2;
    for (const RekStretch& st : w.stukken.stukken)
      if (std::fabs(st.pos - c) <= 0.05) {
        c = st.pos;
        break;
      }
    if (c > starts.back() + 1e-9 && c < w.L) starts.push_back(c);
  }
  auto wOp = [&](double p) {
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
      if (p <= x[i + 1]) return wz[i] + (wz[i + 1] - wz[i]) * (p - x[i]) / (x[i + 1] - x[i]);
    return wz.back();
  };
  const bool onder = (w.beddingRichting & 1) != 0;
  std::vector<RekContactStuk> patroon;
  bool iets = false;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const double wm = wOp((starts[i] + (i + 1 < starts.size() ? starts[i + 1] : w.L)) / 2);
    const bool op = onder ? wm > 0 : wm < 0;
    iets = iets || op;
    patroon.push_back({starts[i], op ? 1 : 0});
  }
  if (!iets) patroon.clear();
  return patroon;
}

}  // namespace

TEST(RekAnalyse, ContactSearchWithKeptLinesEqualsTheSolvedLine) {
  // The contact search with kept lines (a line's sign taken from its unit solutions where it is certain, else
  // the line solved with its kept factorisation) against the line built and solved afresh, over end values
  // that keep one side of the bedding, cross it, or lie near zero, and over loads of other sizes at the same
  // places (a new line that takes the factorisation of a kept one of the same band): the same pattern and line
  // bit for bit.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(an.berekenGeval(1), REK_OK);  // the end pulled up: some bars lift off
  const std::vector<double> u0 = an.verplaatsingen();
  std::vector<RekLijnCache> lijnen(an.werk().size());
  std::uint32_t zaad = 12345;
  auto toeval = [&] {
    zaad = zaad * 1664525u + 1013904223u;
    return static_cast<double>(zaad >> 8) / 16777216.0 * 2.0 - 1.0;
  };
  // The bar's loads times a factor (positions kept).
  auto geschaald = [](RekStaafWerk w, double c) {
    for (RekBarStretchModel* m : {&w.stukken})
      for (RekStretch& r : m->stukken) {
        for (int i = 0; i < 3; ++i) r.q[i] *= c, r.dq[i] *= c, r.qs[i] *= c, r.dqs[i] *= c, r.P[i] *= c, r.M[i] *= c;
        r.tq *= c;
        r.dtq *= c;
      }
    return w;
  };
  int kruisend = 0, eenZijde = 0;
  for (double f : {1.0, -1.0, 0.5, 1e-3, 0.0, 3.0}) {
    for (int ronde = 0; ronde < 8; ++ronde) {
      SCOPED_TRACE(::testing::Message() << "factor " << f << " round " << ronde);
      std::vector<double> u(u0.size());
      // Rounds above 0 shake the values by up to their own size (rotations and w alike).
      for (std::size_t i = 0; i < u.size(); ++i) u[i] = f * u0[i] * (1.0 + (ronde > 0 ? toeval() : 0.0));
      for (std::size_t s = 0; s < an.werk().size(); ++s) {
        const RekStaafWerk w0 = geschaald(an.werk()[s], ronde % 3 == 2 ? 1.0 + 0.1 * ronde : 1.0);
        if (!w0.liftOffMogelijk()) continue;
        RekStaafWerk bewaard = w0, vers = w0;
        ASSERT_TRUE(RekBeddingContact(b.ctx, b.m, bewaard, u.data(), an.oplosser().positie(), &lijnen[s]));
        ASSERT_TRUE(RekBeddingContact(b.ctx, b.m, vers, u.data(), an.oplosser().positie()));
        ASSERT_EQ(bewaard.contact.size(), vers.contact.size()) << s;
        for (std::size_t j = 0; j < vers.contact.size(); ++j) {
          EXPECT_EQ(bewaard.contact[j].pos, vers.contact[j].pos) << s;
          EXPECT_EQ(bewaard.contact[j].opgelicht, vers.contact[j].opgelicht) << s;
        }
        (vers.contact.size() > 1 ? kruisend : eenZijde)++;
        std::vector<double> x1, w1, x2, w2;
        ASSERT_EQ(RekBarDeflectionLine(b.ctx, b.m, w0, u.data(), an.oplosser().positie(), x1, w1, &lijnen[s]), REK_OK);
        ASSERT_EQ(RekBarDeflectionLine(b.ctx, b.m, w0, u.data(), an.oplosser().positie(), x2, w2), REK_OK);
        ASSERT_EQ(x1, x2);
        ASSERT_EQ(w1, w2);
        // The pattern is the one the line gives with every middle found from the first position.
        const std::vector<RekContactStuk> ref = patroonVanLijn(w0, x2, w2);
        ASSERT_EQ(ref.size(), vers.contact.size()) << s;
        for (std::size_t j = 0; j < ref.size(); ++j) {
          EXPECT_EQ(ref[j].pos, vers.contact[j].pos) << s;
          EXPECT_EQ(ref[j].opgelicht, vers.contact[j].opgelicht) << s;
        }
      }
    }
  }
  EXPECT_GT(kruisend, 0);
  EXPECT_GT(eenZijde, 0);
  for (const RekLijnCache& c : lijnen) EXPECT_LE(c.lijnen.size(), RekLijnCache::kMax);
}

TEST(RekAnalyse, LinesSharingAKeptBandEqualTheSolvedLine) {
  // Lines of the same contact pattern and load positions share one kept band (pieces, factorisation, unit
  // solutions) and compute only their right-hand side.  A long sequence of calls over contact patterns, loads
  // of other sizes at the same places, end connections that change (a new factorisation of a kept band) and
  // more patterns than the bands kept (bands replaced while lines of them are still kept), each against the
  // line built and solved afresh: the same pattern and line bit for bit.
  Bouwer b;
  bouwGebedEnVeren(b);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_EQ(an.berekenGeval(1), REK_OK);
  const std::vector<double> u0 = an.verplaatsingen();
  std::vector<RekLijnCache> lijnen(an.werk().size());
  std::uint32_t zaad = 777;
  auto kies = [&](std::uint32_t n) {
    zaad = zaad * 1664525u + 1013904223u;
    return (zaad >> 8) % n;
  };
  const double factoren[] = {1.0, 0.5, -1.0, 2.0, 1e-3};
  int gedeeld = 0, getest = 0;
  for (int ronde = 0; ronde < 400; ++ronde) {
    const std::size_t s = kies(static_cast<std::uint32_t>(an.werk().size()));
    RekStaafWerk w0 = an.werk()[s];
    if (!w0.liftOffMogelijk()) continue;
    SCOPED_TRACE(::testing::Message() << "round " << ronde << " bar " << s);
    const double L = w0.L;
    const std::vector<std::vector<RekContactStuk>> patronen{{},
                                                            {{0.0, 1}, {0.3 * L, 0}},
                                                            {{0.0, 0}, {0.6 * L, 1}},
                                                            {{0.0, 0}, {0.25 * L, 1}, {0.75 * L, 0}},
                                                            {{0.0, 1}, {0.5 * L, 0}},
                                                            {{0.0, 0}, {0.4 * L, 1}},
                                                            {{0.0, 1}, {0.2 * L, 0}, {0.7 * L, 1}},
                                                            {{0.0, 0}, {0.9 * L, 1}}};
    w0.contact = patronen[kies(static_cast<std::uint32_t>(patronen.size()))];
    // Loads of a size chosen at one of three sets of places; the second set's extra place lies within the
    // merging distance of another, so that its lines have the breakpoints (and band) of the first set's.
    const double c = factoren[kies(5)];
    const std::vector<std::vector<double>> plaatsen{{0.0, 0.4 * L}, {0.0, 0.4 * L, 0.4 * L + 0.02}, {0.0, 0.7 * L}};
    const std::vector<double>& pl = plaatsen[kies(3)];
    w0.stukken.stukken.clear();
    for (std::size_t i = 0; i < pl.size(); ++i) {
      RekStretch r;
      r.pos = pl[i];
      r.q[2] = -10.0 * c * static_cast<double>(i + 1);
      r.dq[2] = 2.5 * c;
      if (i > 0) r.P[2] = -20.0 * c;
      if (i == 1) r.M[1] = 3.0 * c;
      w0.stukken.stukken.push_back(r);
    }
    ASSERT_TRUE(RekStukkenPad(w0));
    if (kies(4) == 0) w0.eindAansluiting[4] = 0;  // a hinge at the end: other connections of the same band
    std::vector<double> u(u0.size());
    const double schaal = kies(3) == 0 ? -0.5 : 1.0;
    for (std::size_t i = 0; i < u.size(); ++i) u[i] = schaal * u0[i];
    RekStaafWerk bewaard = w0, vers = w0;
    RekLijnCache& cache = lijnen[s];
    ASSERT_TRUE(RekBeddingContact(b.ctx, b.m, bewaard, u.data(), an.oplosser().positie(), &cache));
    ASSERT_TRUE(RekBeddingContact(b.ctx, b.m, vers, u.data(), an.oplosser().positie()));
    ASSERT_EQ(bewaard.contact.size(), vers.contact.size());
    for (std::size_t j = 0; j < vers.contact.size(); ++j) {
      EXPECT_EQ(bewaard.contact[j].pos, vers.contact[j].pos);
      EXPECT_EQ(bewaard.contact[j].opgelicht, vers.contact[j].opgelicht);
    }
    std::vector<double> x1, w1, x2, w2;
    ASSERT_EQ(RekBarDeflectionLine(b.ctx, b.m, w0, u.data(), an.oplosser().positie(), x1, w1, &cache), REK_OK);
    ASSERT_EQ(RekBarDeflectionLine(b.ctx, b.m, w0, u.data(), an.oplosser().positie(), x2, w2), REK_OK);
    ASSERT_EQ(x1, x2);
    ASSERT_EQ(w1, w2);
    ++getest;
    EXPECT_LE(cache.lijnen.size(), RekLijnCache::kMax);
    EXPECT_LE(cache.banden.size(), RekLijnCache::kMaxBanden);
    // Two kept lines on one live band: a line was made on a kept band.
    for (std::size_t i = 0; i < cache.lijnen.size(); ++i)
      for (std::size_t j = i + 1; j < cache.lijnen.size(); ++j) {
        const RekLijnCache::Lijn &a = cache.lijnen[i], &d = cache.lijnen[j];
        if (a.bandBouw != 0 && a.band == d.band && a.bandBouw == d.bandBouw &&
            cache.banden[a.band].bouw == a.bandBouw)
          ++gedeeld;
      }
  }
  EXPECT_GT(getest, 100);
  EXPECT_GT(gedeeld, 0);
}
namespace {

// Models for the two assemblies of the iterations' matrix, each with the cases it is solved for in turn.
struct Montage {
  const char* naam;
  std::function<void(Bouwer&)> bouw;
  std::vector<int> gevallen;
};
std::ostream& operator<<(std::ostream& o, const Montage& g) { return o << g.naam; }

// bouwGebedEnVeren with a prescribed settlement of a node of the spring beam and a bar hinged at a node of its
// own (that node's rotation has no stiffness and is held), and a plain spring.
void bouwVoorgeschreven(Bouwer& b) {
  bouwGebedEnVeren(b);
  RekSteunpunt r;
  RekAddSupportRow(r, 8, STEUN_VOORGESCHREVEN, 2, -0.002, 0, -1);
  b.m.steunpunten.push_back(r);
  const int k = b.knoop(4.0, -2.0);
  const int s = b.staaf(3, k);
  b.m.staven[static_cast<std::size_t>(s) - 1].eindAansluiting[4] = 0;
  b.veer(k, 1, 1e3);
  b.knoopLast(k, 1, -5.0, 2);
}

// A settlement of node k in case 1 only (0-based case 0).
void zetting(Bouwer& b, int k, double w) {
  RekSteunpunt r;
  RekAddSupportRow(r, k, STEUN_VOORGESCHREVEN, 2, w, 0, -1, 1);
  b.m.steunpunten.push_back(r);
}

// A beam on springs so soft that the sparse factorisation refuses its pivots and the band decides (and
// solves); in case 1 both ends are settled, which the sparse factorisation takes.
void bouwZachteVeren(Bouwer& b) {
  b.m.belastingGevallen.resize(2);
  const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
  b.staaf(k1, k2);
  b.staaf(k2, k3);
  for (int k : {k1, k2, k3}) {
    b.vast(k, 0);
    b.veer(k, 1, 3e-7);
  }
  zetting(b, k1, -0.001);
  zetting(b, k3, -0.002);
  b.knoopLast(k2, 1, -1e-6, 0);
  b.knoopLast(k2, 1, -2e-6, 1);
}

// Two bars hinged at the middle node on two simple supports, a beam on a bedding beside them: a mechanism in
// case 2; in case 1 the middle node is settled.
void bouwMechanisme(Bouwer& b) {
  b.m.belastingGevallen.resize(2);
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  b.m.staven[static_cast<std::size_t>(s1) - 1].eindAansluiting[4] = 0;
  b.m.staven[static_cast<std::size_t>(s2) - 1].beginAansluiting[4] = 0;
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  zetting(b, k2, -0.001);
  const int g1 = b.knoop(0, 2), g2 = b.knoop(L, 2);
  b.staaf(g1, g2, 2e4, 1);
  b.vast(g1, 0);
  b.knoopLast(k2, 1, -P, 0);
  b.knoopLast(k2, 1, -P, 1);
  b.lijnLast(3, -5.0, 0);
  b.lijnLast(3, 5.0, 1);
}

}  // namespace

class RekRechtstreekseMontage : public ::testing::TestWithParam<Montage> {};

namespace {

// Two analyses of the model of g, the second set up by `zet`, give the same numbers bit for bit case after case
// with everything kept between them: displacements, end forces, reactions, iterations, factorisations, outcome,
// failing node and messages. `naGeval` looks at the second analysis after each case.
void ZelfdeGetallen(const Montage& g, const std::function<void(RekAnalyse&)>& zet,
                    const std::function<void(const RekAnalyse&)>& naGeval = {}) {
  Bouwer b1, b2;
  g.bouw(b1);
  g.bouw(b2);
  RekAnalyse eerste(b1.ctx, b1.m), tweede(b2.ctx, b2.m);
  zet(tweede);
  ASSERT_EQ(eerste.analyseer(), REK_OK);
  ASSERT_EQ(tweede.analyseer(), REK_OK);
  for (int c : g.gevallen) {
    SCOPED_TRACE(c);
    const int rc1 = eerste.berekenGeval(c), rc2 = tweede.berekenGeval(c);
    ASSERT_EQ(rc1, rc2);
    if (naGeval) naGeval(tweede);
    EXPECT_EQ(eerste.iteraties(), tweede.iteraties());
    EXPECT_EQ(eerste.factorisaties(), tweede.factorisaties());
    EXPECT_EQ(eerste.hergebruikteFactorisaties(), tweede.hergebruikteFactorisaties());
    EXPECT_EQ(eerste.mislukteKnoop(), tweede.mislukteKnoop());
    EXPECT_EQ(eerste.mislukteSlot(), tweede.mislukteSlot());
    const std::vector<double>& u1 = eerste.verplaatsingen();
    const std::vector<double>& u2 = tweede.verplaatsingen();
    ASSERT_EQ(u1.size(), u2.size());
    EXPECT_TRUE(u1.empty() || std::memcmp(u1.data(), u2.data(), u1.size() * sizeof(double)) == 0);
    ASSERT_EQ(b1.m.staafRes.size(), b2.m.staafRes.size());
    for (std::size_t s = 0; s < b1.m.staafRes.size(); ++s)
      EXPECT_EQ(std::memcmp(b1.m.staafRes[s].v.data(), b2.m.staafRes[s].v.data(), sizeof b1.m.staafRes[s].v), 0) << s;
    ASSERT_EQ(b1.m.knoopResB.size(), b2.m.knoopResB.size());
    for (std::size_t k = 0; k < b1.m.knoopResB.size(); ++k)
      EXPECT_EQ(std::memcmp(b1.m.knoopResB[k].v.data(), b2.m.knoopResB[k].v.data(), sizeof b1.m.knoopResB[k].v), 0) << k;
  }
  ASSERT_EQ(b1.ctx.meldingen.size(), b2.ctx.meldingen.size());
  for (std::size_t i = 0; i < b1.ctx.meldingen.size(); ++i) EXPECT_EQ(b1.ctx.meldingen[i].tekst, b2.ctx.meldingen[i].tekst);
}

}  // namespace

TEST_P(RekRechtstreekseMontage, WithoutKeptBaseMatricesTheSameNumbers) {
  // A model above the bar count whose linear bars' global matrices are kept turns them again every case.
  ZelfdeGetallen(GetParam(), [](RekAnalyse& a) { a.bewaarStavenGrens = 0; },
                 [](const RekAnalyse& a) { EXPECT_TRUE(a.basisStaven().staven.empty()); });
}

TEST_P(RekRechtstreekseMontage, EqualsTheBandPathBitForBit) {
  // The iterations' matrix assembled straight into the sparse factorisation's values gives the very numbers of
  // the band path (assembled in the band, gathered from it).
  ZelfdeGetallen(GetParam(), [](RekAnalyse& a) { a.rechtstreeks = false; });
}

TEST_P(RekRechtstreekseMontage, BaseBarsInTheSparseOrderGiveTheBaseBandsNumbers) {
  // The analysis takes the base bars straight into the sparse factorisation's order and makes a band only where
  // the band decides; solved case after case as before, with a base band and the work bands made up front, the
  // very same displacements, iterations, outcome and failing node.  The bands stay unmade unless a pivot is
  // refused (the soft springs, the mechanism).
  const Montage g = GetParam();
  Bouwer rb, bb;
  g.bouw(rb);
  g.bouw(bb);
  RekAnalyse spaars(rb.ctx, rb.m), vooraf(bb.ctx, bb.m);
  ASSERT_EQ(spaars.analyseer(), REK_OK);
  ASSERT_EQ(vooraf.analyseer(), REK_OK);
  RekBandWerk bw;  // the kept storage of the solves with a base band
  const RekBandOplosser& opl = vooraf.oplosser();
  ASSERT_EQ(opl.maakBand(bw.band), REK_OK);
  ASSERT_EQ(opl.maakBand(bw.vorige), REK_OK);
  ASSERT_EQ(opl.maakBand(bw.factor), REK_OK);
  for (int c : g.gevallen) {
    SCOPED_TRACE(c);
    const int rcS = spaars.berekenGeval(c);
    std::vector<RekStaafWerk>& werk = vooraf.werk();
    RekStartCase(bb.m, werk, c);
    std::vector<double> rhs;
    const std::vector<char> inactief;
    ASSERT_EQ(RekBuildLoadVector(bb.ctx, bb.m, werk, 1, c, vooraf.factoren, rhs, opl.positie(), inactief), REK_OK);
    RekBandMatrix basis;
    ASSERT_EQ(opl.maakBand(basis), REK_OK);
    RekAddBaseBars(bb.m, werk, basis, opl.positie());
    RekOplosInvoer in;
    in.gevalIndex = c;
    in.werkBanden = &bw;
    RekOplosToestand tst;
    int iteraties = 0, fout = 0;
    const int rcV = RekSolveCase(bb.ctx, bb.m, opl, basis, rhs, in, inactief, werk, tst, iteraties, fout);
    ASSERT_EQ(rcS, rcV);
    EXPECT_EQ(spaars.iteraties(), iteraties);
    EXPECT_EQ(spaars.mislukteKnoop(), fout > 0 ? opl.knoopOpPositie((fout - 1) / 3) : -1);
    if (rcS == REK_OK) {
      const std::vector<double>& u = spaars.verplaatsingen();
      ASSERT_EQ(u.size(), rhs.size());
      EXPECT_EQ(std::memcmp(u.data(), rhs.data(), u.size() * sizeof(double)), 0);
    }
    const RekBandWerk& w = spaars.werkBanden();
    if (std::string(g.naam) == "GebedEnVeren" || std::string(g.naam) == "VoorgeschrevenEnVastgehouden") {
      EXPECT_TRUE(w.band.leeg() && w.vorige.leeg() && w.factor.leeg());
    }
  }
  if (std::string(g.naam) == "ZachteVeren" || std::string(g.naam) == "Mechanisme") {
    EXPECT_FALSE(spaars.werkBanden().band.leeg()) << "the band decided";
  }
}

// The system matrix of a linear model shared by every case: the same values as the case's own solve, so the
// same factorisation and displacements bit for bit; soft springs whose pivots the sparse order refuses hand the
// decision to the band (the band path's numbers).
TEST(RekVasteMatrix, EqualsTheCaseSolveBitForBit) {
  struct Geval {
    const char* naam;
    std::function<void(Bouwer&)> bouw;
    bool band;
  };
  const Geval gevallen[] = {{"grillage",
                             [](Bouwer& b) {
                               const int k1 = b.knoop(0, 0), k2 = b.knoop(4, 0), k3 = b.knoop(8, 0), k4 = b.knoop(4, 3);
                               const int s1 = b.staaf(k1, k2);
                               b.staaf(k2, k3);
                               b.staaf(k2, k4);
                               for (int k : {k1, k3, k4}) b.vast(k, 1);
                               b.veer(k2, 1, 2e3);
                               b.lijnLast(s1, -12.0);
                               b.knoopLast(k2, 1, -30.0);
                             },
                             false},
                            {"soft springs",
                             [](Bouwer& b) {
                               const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
                               b.staaf(k1, k2);
                               b.staaf(k2, k3);
                               for (int k : {k1, k2, k3}) {
                                 b.vast(k, 0);
                                 b.veer(k, 1, 3e-7);
                               }
                               b.knoopLast(k2, 1, -1e-6);
                             },
                             true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Bouwer b;
    g.bouw(b);
    RekAnalyse an(b.ctx, b.m);
    ASSERT_EQ(an.analyseer(), REK_OK);
    ASSERT_EQ(an.berekenGeval(0), REK_OK);
    const std::vector<double> u = an.verplaatsingen();
    std::vector<RekStaafWerk>& werk = an.werk();
    RekStartCase(b.m, werk, 0);
    std::vector<double> rhs;
    const std::vector<char> inactief;
    ASSERT_EQ(RekBuildLoadVector(b.ctx, b.m, werk, 1, 0, an.factoren, rhs, an.oplosser().positie(), inactief), REK_OK);
    RekVasteMatrix v;
    ASSERT_EQ(v.maak(b.m, werk, an.oplosser()), REK_OK);
    EXPECT_EQ(v.metBand(), g.band);
    // The fixed equations are 0 (the case's solve prescribes them).
    for (const RekSteunpunt& r : b.m.steunpunten)
      if (r.soort == STEUN_VAST) rhs[static_cast<std::size_t>(3 * an.oplosser().positie()[static_cast<std::size_t>(r.knoop - 1)] + r.slot())] = 0;
    v.los(rhs.data());
    ASSERT_EQ(rhs.size(), u.size());
    EXPECT_EQ(std::memcmp(rhs.data(), u.data(), u.size() * sizeof(double)), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modellen, RekRechtstreekseMontage,
    ::testing::Values(Montage{"GebedEnVeren", [](Bouwer& b) { bouwGebedEnVeren(b); }, {0, 1, 2, 3, 1, 0, 2, 1}},
                      Montage{"VoorgeschrevenEnVastgehouden", bouwVoorgeschreven, {0, 1, 2, 3, 2, 0}},
                      Montage{"ZachteVeren", bouwZachteVeren, {0, 1, 0, 1}},
                      Montage{"Mechanisme", bouwMechanisme, {0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<Montage>& i) { return std::string(i.param.naam); });

// The contact search's kept lines and the bedded bars' kept matrices (a record per bar each) are made only in a
// model with bars that may lift off: none on a plain grillage, one per bar work record with bedding.
TEST(RekAnalyse, KeptLinesOnlyInAModelWithBedding) {
  Bouwer vlak;
  const int k1 = vlak.knoop(0, 0), k2 = vlak.knoop(L, 0), k3 = vlak.knoop(2 * L, 0);
  vlak.staaf(k1, k2);
  vlak.staaf(k2, k3);
  for (int k : {k1, k3}) vlak.vast(k, 1), vlak.vast(k, 0);
  vlak.vast(k2, 1);
  RekStaafLast l;
  l.staaf = 1;
  l.code = 10;
  l.waarde1 = l.waarde2 = -q;
  vlak.m.belastingGevallen[0].staafLasten.push_back(l);
  RekAnalyse a(vlak.ctx, vlak.m);
  ASSERT_EQ(losOp(vlak, a), REK_OK);
  EXPECT_TRUE(a.werkBanden().lijnen.empty());
  EXPECT_TRUE(a.werkBanden().gebed.empty());

  Bouwer gebed;
  bouwGebedEnVeren(gebed);
  RekAnalyse an(gebed.ctx, gebed.m);
  ASSERT_EQ(an.berekenGeval(1), REK_OK);
  EXPECT_EQ(an.werkBanden().lijnen.size(), an.werk().size());
  EXPECT_EQ(an.werkBanden().gebed.size(), an.werk().size());
}
