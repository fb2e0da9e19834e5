// Degenerate models: every one is refused with a message naming what is wrong, or solved with finite results.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "rek_analyse.h"
#include "rek_steunpunt.h"

using namespace kprek;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Two spans on three supports (one a spring, one prescribed), a bedded third bar, node, line and temperature
// loads, and a combination: every table a check looks at has a row.
struct Model {
  RekenModel m;
  RekContext ctx;
  Model() {
    m.materialen.push_back({3e7, 0.2, 3e7, 1e-5, 25, 0, 0});
    RekDoorsnede d;
    d.A = 0.12;
    d.I = 0.0016;
    d.It = 0.002;
    d.h = 0.4;
    m.doorsneden.push_back(d);
    for (int i = 0; i < 4; ++i) m.knopen.push_back({i + 1, 4.0 * i, 0, 0, 0, 0});
    for (int i = 0; i < 3; ++i) {
      RekStaaf s;
      s.nummer = i + 1;
      s.beginKnoop = i + 1;
      s.eindKnoop = i + 2;
      s.lengte = 4.0;
      m.staven.push_back(s);
      RekStaafDeel sd;
      sd.staaf = i + 1;
      sd.lengte = 4.0;
      if (i == 2) sd.bedding = 5e3, sd.gebed = 1, sd.beddingRichting = 3;
      m.staafDelen.push_back(sd);
    }
    steun(1, STEUN_VAST, 2, 0);
    steun(1, STEUN_VAST, 0, 0);
    steun(2, STEUN_VEER, 2, 1e5);
    steun(3, STEUN_VOORGESCHREVEN, 2, -0.001);
    m.belastingGevallen.resize(1);
    RekBelastingGeval& bg = m.belastingGevallen[0];
    RekStaafLast l;
    l.staaf = 1;
    l.code = 10;
    l.waarde1 = l.waarde2 = -10;
    bg.staafLasten.push_back(l);
    RekKnoopLast k;
    k.knoop = 4;
    k.code = 23;
    k.waarde = -20;
    bg.knoopLasten.push_back(k);
    RekTemperatuurLast t;
    t.staaf = 2;
    t.T1 = 10;
    t.T2 = -10;
    t.e = 0.2;
    bg.temperatuurLasten.push_back(t);
    m.termen.push_back({1, 1, 1.35});
    m.kombinaties.push_back({1, 1, 0, 1, "C1"});
  }
  void steun(int knoop, int soort, int vg, double waarde) {
    RekSteunpunt r;
    RekAddSupportRow(r, knoop, soort, vg, waarde, 0, -1);
    m.steunpunten.push_back(r);
  }
};

bool allesEindig(const RekenModel& m) {
  for (const auto* t : {&m.knoopResA, &m.knoopResB})
    for (const RekKnoopResultaat& r : *t)
      for (double v : r.v)
        if (!std::isfinite(v)) return false;
  for (const RekStaafResultaat& r : m.staafRes)
    for (double v : r.v)
      if (!std::isfinite(v)) return false;
  return true;
}

struct Ontaard {
  const char* naam;
  std::function<void(RekenModel&)> maak;
  const char* melding;  // a word of the refusal; nullptr: any outcome that keeps the rule below
};
std::ostream& operator<<(std::ostream& o, const Ontaard& g) { return o << g.naam; }

}  // namespace

class RekOntaardModel : public ::testing::TestWithParam<Ontaard> {};

// The rule: success only with finite numbers; any other outcome carries a message and leaves no results.
TEST_P(RekOntaardModel, IsRefusedOrSolvedWithFiniteResults) {
  const Ontaard& g = GetParam();
  Model t;
  g.maak(t.m);
  RekAnalyse an(t.ctx, t.m);
  int rc = an.analyseer();
  for (int geval = 0; rc == REK_OK && geval < 2; ++geval) rc = an.berekenGeval(geval);
  if (g.melding) {
    EXPECT_EQ(rc, REK_GEWEIGERD);
    ASSERT_FALSE(t.ctx.meldingen.empty());
    EXPECT_NE(t.ctx.meldingen[0].tekst.find(g.melding), std::string::npos) << t.ctx.meldingen[0].tekst;
    return;
  }
  if (rc == REK_OK) {
    EXPECT_TRUE(allesEindig(t.m));
    for (double v : an.verplaatsingen()) EXPECT_TRUE(std::isfinite(v));
  } else {
    EXPECT_FALSE(t.ctx.meldingen.empty());
    EXPECT_TRUE(t.m.knoopResA.empty() && t.m.staafRes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, RekOntaardModel,
    ::testing::Values(
        Ontaard{"ongewijzigd", [](RekenModel&) {}, nullptr},
        Ontaard{"I nul", [](RekenModel& m) { m.doorsneden[0].I = 0; }, "traagheidsmoment"},
        Ontaard{"I negatief", [](RekenModel& m) { m.doorsneden[0].I = -1; }, "traagheidsmoment"},
        Ontaard{"I NaN", [](RekenModel& m) { m.doorsneden[0].I = NaN; }, "Doorsnede 1"},
        Ontaard{"A nul", [](RekenModel& m) { m.doorsneden[0].A = 0; }, "oppervlakte"},
        Ontaard{"It oneindig", [](RekenModel& m) { m.doorsneden[0].It = Inf; }, "Doorsnede 1"},
        Ontaard{"E oneindig", [](RekenModel& m) { m.materialen[0].E = Inf; }, "elasticiteitsmodulus"},
        Ontaard{"nu -1", [](RekenModel& m) { m.materialen[0].nu = -1; }, "dwarscontractie"},
        Ontaard{"nu NaN", [](RekenModel& m) { m.materialen[0].nu = NaN; }, "dwarscontractie"},
        Ontaard{"EI oneindig uit E x I", [](RekenModel& m) { m.materialen[0].E = 1e300, m.doorsneden[0].I = 1e300; },
                "buigstijfheid"},
        Ontaard{"lijnlast NaN", [](RekenModel& m) { m.belastingGevallen[0].staafLasten[0].waarde2 = NaN; },
                "staaflast op staaf 1"},
        Ontaard{"lijnlast positie oneindig", [](RekenModel& m) { m.belastingGevallen[0].staafLasten[0].a = Inf; },
                "staaflast op staaf 1"},
        Ontaard{"knooplast oneindig", [](RekenModel& m) { m.belastingGevallen[0].knoopLasten[0].waarde = -Inf; },
                "knooplast op knoop 4"},
        Ontaard{"temperatuur NaN", [](RekenModel& m) { m.belastingGevallen[0].temperatuurLasten[0].T1 = NaN; },
                "temperatuurlast op staaf 2"},
        Ontaard{"termfactor NaN", [](RekenModel& m) { m.termen[0].factor = NaN; }, "Combinatieterm 1"},
        Ontaard{"veer NaN", [](RekenModel& m) { m.steunpunten[2].waarde = NaN; }, "veerwaarde"},
        Ontaard{"veer negatief", [](RekenModel& m) { m.steunpunten[2].waarde = -1e5; }, "veerwaarde is negatief"},
        Ontaard{"voorgeschreven oneindig", [](RekenModel& m) { m.steunpunten[3].waarde = Inf; }, "voorgeschreven"},
        Ontaard{"coordinaat NaN", [](RekenModel& m) { m.knopen[1].y = NaN; }, "Knoop 2"},
        Ontaard{"aansluiting NaN", [](RekenModel& m) { m.staven[0].eindAansluiting[4] = NaN; }, "aansluiting"},
        Ontaard{"bedding NaN", [](RekenModel& m) { m.staafDelen[2].bedding = NaN; }, "bedding"},
        Ontaard{"bedding lambda L 1e9",
                [](RekenModel& m) { m.staafDelen[2].bedding = 4 * 3e7 * 0.0016 * std::pow(1e9 / 4.0, 4); }, "bedding"},
        Ontaard{"staaf zonder lengte", [](RekenModel& m) { m.staven[1].lengte = 0; }, "lengte"},
        Ontaard{"staaflengte oneindig", [](RekenModel& m) { m.staven[1].lengte = Inf; }, "lengte"},
        Ontaard{"eindzone NaN",
                [](RekenModel& m) {
                  RekEindZone z;
                  z.staaf = 1;
                  z.ex = NaN;
                  m.eindZones.push_back(z);
                },
                "eindzone"},
        // Finite input whose solution overflows: refused after the solve, never a result.
        Ontaard{"last 1e308", [](RekenModel& m) { m.belastingGevallen[0].knoopLasten[0].waarde = -1e308; }, nullptr},
        Ontaard{"I 1e-300", [](RekenModel& m) { m.doorsneden[0].I = 1e-300; }, nullptr},
        Ontaard{"It nul", [](RekenModel& m) { m.doorsneden[0].It = 0; }, nullptr},
        Ontaard{"bedding lambda L 1000", [](RekenModel& m) { m.staafDelen[2].bedding = 4 * 3e7 * 0.0016 * std::pow(250.0, 4); },
                nullptr},
        Ontaard{"stijve korte staaf", [](RekenModel& m) { m.doorsneden[0].I = 1e4, m.doorsneden[0].A = 1e3; }, nullptr}));

// A solve whose displacements overflow is an error of the case, reported, with no results left behind.
TEST(RekOntaardModel, OverflowingSolutionIsAnErrorOfTheCase) {
  Model t;
  t.m.belastingGevallen[0].knoopLasten[0].waarde = -1e308;
  t.m.belastingGevallen[0].knoopLasten[0].factor = 10;
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(an.analyseer(), REK_OK);
  EXPECT_EQ(an.berekenGeval(0), REK_NIET_EINDIG);
  EXPECT_TRUE(t.m.knoopResA.empty());
  ASSERT_FALSE(t.ctx.meldingen.empty());
  EXPECT_NE(t.ctx.meldingen.back().tekst.find("geen eindig getal"), std::string::npos);
}
