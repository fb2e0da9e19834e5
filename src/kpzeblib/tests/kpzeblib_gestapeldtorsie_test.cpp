// Tests of the torsion constant of stacked sections.
#include "kpzeblib_gestapeldtorsie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

GestapeldDeel Deel(double x, double z, double b, double h, int32_t materiaal = 1, double bBoven = -1,
                   double xBoven = -1e9) {
  GestapeldDeel d;
  d.ZcoordBottom = z;
  d.Height = h;
  d.BottomWidth = b;
  d.TopWidth = bBoven < 0 ? b : bBoven;
  d.XpositionBottom = x;
  d.XpositionTop = xBoven < -1e8 ? x : xBoven;
  d.MaterialID = materiaal;
  return d;
}

struct Geval {
  const char* naam;
  std::vector<GestapeldDeel> delen;
  std::vector<double> factoren;  // empty: all 1
  double it;                     // mm4, worked out by hand: J = t^3 w (1/3 - 0.21 q (1 - q^4/12)), q = t/w
};

TEST(GestapeldTorsie, PartsAsRectanglesOfAnOpenSection) {
  const std::vector<Geval> gevallen = {
      // web 200 x 400 under a flange 600 x 100: J(600, 100) + J(200, 400)
      {"T", {Deel(200, 0, 200, 400), Deel(0, 400, 600, 100)}, {}, 911418016.975},
      // two plates 200 x 10 welded flush act as one plate 200 x 20
      {"flush plates", {Deel(0, 0, 200, 10), Deel(0, 10, 200, 10)}, {}, 499733.613},
      // three 100 x 50 side by side at one level: one plate 300 x 50
      {"side by side", {Deel(0, 0, 100, 50), Deel(100, 0, 100, 50), Deel(200, 0, 100, 50)}, {}, 11187584.394},
      // narrower plate on a plate: no single rectangle, J(200, 10) + J(100, 10)
      {"narrow on wide", {Deel(0, 0, 200, 10), Deel(50, 10, 100, 10)}, {}, 64566.668 + 31233.351},
      // a trapezoid 300 below, 200 above, 400 high counts with its mean width 250
      {"trapezoid", {Deel(0, 0, 300, 400, 1, 200, 50)}, {}, 1273451646.169},
      // a top layer of a third of the stiffness is not joined and counts a third
      {"top layer", {Deel(0, 0, 300, 400, 1), Deel(0, 400, 300, 60, 2)}, {1.0, 1.0 / 3}, 1950143506.897},
      {"no parts", {}, {}, 0},
      {"zero height", {Deel(0, 0, 300, 0)}, {}, 0},
      // damaged numbers carry nothing (never NaN or infinity into the section's values)
      {"damaged numbers", {Deel(0, 0, std::nan(""), 100), Deel(0, 0, 1e300, 10), Deel(0, -1e308, 100, 1e308)}, {}, 0},
  };
  for (const Geval& g : gevallen) {
    const double it = GestapeldProfiel_Torsie(static_cast<int32_t>(g.delen.size()), g.delen.data(),
                                              g.factoren.empty() ? nullptr : g.factoren.data());
    EXPECT_NEAR(it, g.it, 1e-5 * g.it + 1e-9) << g.naam;
  }
}

}  // namespace

namespace {

TEST(GestapeldTorsie, PlatesWeldedIntoABoxCarryTheShearFlowRoundTheCell)
{
    // Box 1000 x 600 of 10 mm plates: Bredt over the centre lines 4 A_m^2 / (u_m / t) + u_m t^3 / 3
    // = 4 (990 x 590)^2 / 316 + 3160 x 1000 / 3 = 4.31970e9 mm4, some 750 times the plates' open sum.
    const std::vector<GestapeldDeel> doos = {Deel(0, 0, 1000, 10), Deel(0, 10, 10, 580), Deel(990, 10, 10, 580),
                                            Deel(0, 590, 1000, 10)};
    const double bredt = 4 * std::pow(990.0 * 590, 2) / 316 + 3160 * 1000.0 / 3;
    EXPECT_NEAR(GestapeldProfiel_Torsie(4, doos.data(), nullptr), bredt, 1e-2 * bredt);
    const std::vector<double> half(4, 0.5);
    EXPECT_NEAR(GestapeldProfiel_Torsie(4, doos.data(), half.data()), bredt / 2, 1e-2 * bredt / 2);
    // A top plate of another material: the parts count as an open section.
    const std::vector<double> gemengd = {1, 1, 1, 0.5};
    EXPECT_LT(GestapeldProfiel_Torsie(4, doos.data(), gemengd.data()), 1e-2 * bredt);
}

}  // namespace
