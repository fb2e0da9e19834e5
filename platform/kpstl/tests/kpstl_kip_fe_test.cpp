// The finite-element solver of lateral-torsional buckling of the tests (kpstl_kip_fe.h) against closed forms and
// against the shooting solution of the differential equation (tools/kip_exact.py, plain Python, no finite
// elements), before it serves as the exact M_cr of the library's tests.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "kpstl_kip_fe.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// IPE 300 (catalogue values) with E 210000, G 80769
kipfe::Doorsnede Ipe300() { return {210000, 80769, 6.038e6, 201.2e3, 125.9e9}; }

// A section of the given torsion parameter K = pi / L sqrt(E I_w / (G I_t)) over L with E I_z = G I_t (so that
// sqrt(E I_z G I_t) = G I_t and the load height z = eps L / pi of Trahair's epsilon is easy to place).
kipfe::Doorsnede MetK(double K, double L) {
  kipfe::Doorsnede d{210000, 80769, 0, 1e6, 0};
  d.Iz = d.G * d.It / d.E;
  d.Iw = K * K * L * L * d.G * d.It / (kPi * kPi * d.E);
  return d;
}

// Uniform moment between fork supports: M_cr = pi / L sqrt(E I_z G I_t) sqrt(1 + pi^2 E I_w / (L^2 G I_t)).
// IPE 300: sqrt(E I_z G I_t) = 143.546e9 Nmm2; L = 6 m: pi^2 E I_w / (L^2 G I_t) = 0.44604, M_cr = 90.382 kNm;
// L = 3 m: 1.78414, M_cr = 250.823 kNm.
TEST(KpstlKipFe, UniformMomentBetweenForks) {
  for (const auto& [L, hand] : {std::pair{6000.0, 90.382e6}, std::pair{3000.0, 250.823e6}}) {
    kipfe::Ligger b;
    b.L = L, b.d = Ipe300();
    b.M = [](double) { return 1e6; };
    EXPECT_NEAR(kipfe::Mcr(b), hand, 2e-4 * hand) << L;
  }
}

// Between forks, load at the shear centre, C1 = M_cr / (pi / L sqrt(E I_z G I_t) sqrt(1 + K^2)); shooting:
//   uniform load: K = 0 q_cr L^3 / sqrt(E I_z G I_t) = 28.315 (C1 1.1266; Timoshenko's 28.3), K = 1 C1 1.1314;
//   central point load: K = 0 F_cr L^2 / sqrt(...) = 16.936 (C1 1.3477; Timoshenko's 16.94), K = 1 C1 1.3625.
// A load on the top flange lowers M_cr, on the bottom flange raises it.
TEST(KpstlKipFe, UniformAndCentralPointLoadAtTheShearCentre) {
  struct Geval {
    double K;
    bool punt;
    double C1;
  };
  const double L = 5000;
  for (const Geval& g : {Geval{0, false, 1.1266}, Geval{1, false, 1.1314}, Geval{0, true, 1.3477},
                         Geval{1, true, 1.3625}}) {
    kipfe::Ligger b;
    b.L = L, b.d = MetK(g.K, L);
    if (g.punt) {
      b.M = [&](double x) { return 1e3 * std::min(x, L - x) / 2; };  // F = 1 kN at mid-span
      b.P = {{L / 2, 1e3, 0}};
    } else {
      b.M = [&](double x) { return x * (L - x) / 2; };  // q = 1 N/mm
      b.q = 1;
    }
    const double Mu = kPi / L * b.d.G * b.d.It * std::sqrt(1 + g.K * g.K);
    EXPECT_NEAR(kipfe::Mcr(b) / Mu, g.C1, 0.001) << "K " << g.K << (g.punt ? " point load" : " uniform load");
    // the same load 100 mm above and below the shear centre
    kipfe::Ligger boven = b, onder = b;
    boven.zq = 100, onder.zq = -100;
    for (auto& p : boven.P) p.z = 100;
    for (auto& p : onder.P) p.z = -100;
    EXPECT_LT(kipfe::Mcr(boven), 0.99 * kipfe::Mcr(b));
    EXPECT_GT(kipfe::Mcr(onder), 1.01 * kipfe::Mcr(b));
  }
}

// A cantilever built in at x = 0 (lateral displacement, slope, twist and warping held), free at x = L; the root
// moment M_cr L / sqrt(E I_z G I_t) against the shooting solution, epsilon = pi z / L sqrt(E I_z / (G I_t)):
//   K = 0, shear centre: tip load F_cr L^2 / sqrt(...) = 4.0126, uniform load q_cr L^3 / sqrt(...) = 12.854
//   (Timoshenko and Gere's 4.013 and 12.85);
//   tip load    K = 0.5: eps -1 7.1396, 0 5.7001, +1 3.0361; K = 1: 10.2218, 7.6340, 3.7788; K = 2: 16.3091,
//               11.3379, 5.8757;
//   uniform load K = 0.5: 15.8049, 10.4670, 4.7472; K = 1: 22.9525, 14.9603, 6.7740; K = 2: 36.1782, 23.5728,
//               11.6820.
TEST(KpstlKipFe, CantileverTipAndUniformLoad) {
  struct Geval {
    double K, eps;
    bool punt;
    double gamma;
  };
  const double L = 3000;
  const Geval gevallen[] = {
      {0, 0, true, 4.0126},     {0, 0, false, 12.854 / 2},
      {0.5, -1, true, 7.1396},  {0.5, 0, true, 5.7001},    {0.5, 1, true, 3.0361},
      {1, -1, true, 10.2218},   {1, 0, true, 7.6340},      {1, 1, true, 3.7788},
      {2, -1, true, 16.3091},   {2, 0, true, 11.3379},     {2, 1, true, 5.8757},
      {0.5, -1, false, 15.8049}, {0.5, 0, false, 10.4670}, {0.5, 1, false, 4.7472},
      {1, -1, false, 22.9525},  {1, 0, false, 14.9603},    {1, 1, false, 6.7740},
      {2, -1, false, 36.1782},  {2, 0, false, 23.5728},    {2, 1, false, 11.6820},
  };
  for (const Geval& g : gevallen) {
    kipfe::Ligger b;
    b.L = L, b.d = MetK(g.K, L);
    b.begin = kipfe::kInklemming, b.eind = kipfe::kVrij;
    b.begin.dphi = g.K > 0;  // without warping stiffness nothing holds the rate of twist
    const double z = g.eps * L / kPi;  // E I_z = G I_t
    if (g.punt) {
      b.M = [&](double x) { return -1e3 * (L - x); };
      b.P = {{L, 1e3, z}};
    } else {
      b.M = [&](double x) { return -(L - x) * (L - x) / 2; };
      b.q = 1, b.zq = z;
    }
    const double gamma = kipfe::Mcr(b) * L / (b.d.G * b.d.It);
    EXPECT_NEAR(gamma, g.gamma, 0.002 * g.gamma) << "K " << g.K << " eps " << g.eps << (g.punt ? " tip" : " uniform");
  }
}

// The mesh: 24 and 96 elements agree within 0.05 % on a cantilever with a top-flange tip load and on a span
// with an end moment and a uniform load on the top flange.
TEST(KpstlKipFe, MeshConvergence) {
  kipfe::Ligger c;
  c.L = 2500, c.d = Ipe300();
  c.begin = kipfe::kInklemming, c.eind = kipfe::kVrij;
  c.M = [&](double x) { return -(c.L - x); };
  c.P = {{c.L, 1, 150}};
  kipfe::Ligger s;
  s.L = 6000, s.d = Ipe300();
  s.M = [&](double x) { return -x * (s.L - x) / 2 + 3e6 * (1 - x / s.L); };
  s.q = 1, s.zq = 150;
  for (const kipfe::Ligger* b : {&c, &s}) {
    const double grof = kipfe::Mcr(*b, 24), fijn = kipfe::Mcr(*b, 96);
    EXPECT_NEAR(grof, fijn, 5e-4 * fijn);
  }
}

}  // namespace
