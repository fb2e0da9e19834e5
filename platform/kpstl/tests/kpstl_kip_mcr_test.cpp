// The critical moment of lateral-torsional buckling against the exact one of the finite-element solver of the tests
// (kpstl_kip_fe.h, itself checked in kpstl_kip_fe_test.cpp): the library's Ritz solution, the annex reading of
// C1 and C2 over the moment shapes of a grillage and its mend, cantilevers, and k_c of a central point load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_element_bouw.h"
#include "kpstl_kip_fe.h"
#include "kpstl_vector_rij.h"

namespace {

using kpstl_test::Element;
using kpstl_test::Krachten;
using kpstl_test::NormScope;

constexpr double kPi = 3.14159265358979323846;

class KpstlKipMcr : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
};

kipfe::Doorsnede Sectie(const KpstlPg& p) { return {p.E, p.G, p.Iz, p.It, p.Iw}; }

// The part of an element check: the moment line M (hogging positive) of downward loads q [N/mm] and a central point
// load F [N] (or, on a cantilever built in at x = 0, a tip load) at load height a (0 bottom flange, 0.5 centroid,
// 1 top flange); the exact M_cr of that line by the finite elements.
double Exact(const KpstlPg& p, double L, const std::function<double(double)>& M, double q, double F, double a,
             bool uitkraging) {
  kipfe::Ligger b;
  b.L = L, b.d = Sectie(p), b.M = M;
  const double z = (a - 0.5) * p.h;
  b.q = q, b.zq = z;
  if (uitkraging) {
    b.begin = kipfe::kInklemming, b.eind = kipfe::kVrij;
    if (F != 0) b.P = {{L, F, z}};
  } else if (F != 0) {
    b.P = {{L / 2, F, z}};
  }
  return kipfe::Mcr(b, 32);
}

// A section of the torsion parameter K = pi / L sqrt(E I_w / (G I_t)) over L with E I_z = G I_t: the load height
// z = eps L / pi gives Trahair's epsilon = pi z / L sqrt(E I_z / (G I_t)).
KpstlKipLigger MetK(double K, double L) {
  KpstlKipLigger b;
  b.E = 210000, b.G = 80769, b.It = 1e6, b.L = L;
  b.Iz = b.G * b.It / b.E;
  b.Iw = K * K * L * L * b.G * b.It / (kPi * kPi * b.E);
  return b;
}

// The library's critical moment by the Ritz method (KPSTL_Kip_Mcr_Ritz) against the finite elements, over the torsion
// parameter K (0: a section without warping stiffness) and the load height (eps = -1, 0, 1): between forks a uniform
// load with an end moment, an off-centre point load with an end moment; built in at x = 0 and free at x = L a tip
// load, a uniform load and an end moment. Within 1.5 % above the finite elements (a Ritz series can only overestimate;
// up to 1.1 % where a point load kinks the twist of a section without warping stiffness), and never more than 3.5 %
// below (a cantilever of K below 0.03 buckles as with free warping at the root).
TEST(KpstlKipRitz, AgainstTheFiniteElements) {
  const double L = 3000;
  for (const double K : {0.0, 0.05, 0.3, 0.5, 1.0, 3.0, 8.0})
    for (int soort = 0; soort < 5; ++soort)
      for (const double eps : {1.0, 0.0, -1.0}) {
        if (soort == 4 && eps != 0) continue;
        KpstlKipLigger r = MetK(K, L);
        kipfe::Ligger b;
        b.L = L, b.d = {r.E, r.G, r.Iz, r.It, r.Iw};
        const double z = eps * L / kPi;
        r.uitkraging = soort >= 2;
        if (r.uitkraging) b.begin = kipfe::kInklemming, b.eind = kipfe::kVrij, b.begin.dphi = K > 0;
        switch (soort) {
          case 0:  // uniform load with a hogging end moment of 30 % of q L^2 / 8
            r.q = 1, r.zq = z, r.Mbegin = 0.3 * L * L / 8;
            b.q = 1, b.zq = z, b.M = [=](double x) { return -x * (L - x) / 2 + 0.3 * L * L / 8 * (1 - x / L); };
            break;
          case 1:  // point load at 0.3 L with a sagging end moment of 20 % of F L / 4
            r.F = 1, r.xF = 0.3 * L, r.zF = z, r.Meind = -0.2 * L / 4;
            b.P = {{0.3 * L, 1, z}};
            b.M = [=](double x) { return -(x < 0.3 * L ? 0.7 * x : 0.3 * (L - x)) - 0.2 * L / 4 * x / L; };
            break;
          case 2:  // tip load
            r.F = 1, r.xF = L, r.zF = z;
            b.P = {{L, 1, z}}, b.M = [=](double x) { return L - x; };
            break;
          case 3:  // uniform load
            r.q = 1, r.zq = z;
            b.q = 1, b.zq = z, b.M = [=](double x) { return (L - x) * (L - x) / 2; };
            break;
          default:  // end moment
            r.Mbegin = r.Meind = 1e6;
            b.M = [](double) { return 1e6; };
        }
        const double fe = kipfe::Mcr(b, 64), ritz = KPSTL_Kip_Mcr_Ritz(r);
        const double afw = 100 * (ritz / fe - 1);
        EXPECT_LT(afw, 1.5) << "K " << K << " kind " << soort << " eps " << eps;
        EXPECT_GT(afw, -3.5) << "K " << K << " kind " << soort << " eps " << eps;
      }
  // nothing to buckle and input that cannot be formed
  KpstlKipLigger leeg = MetK(1, L);
  EXPECT_EQ(KPSTL_Kip_Mcr_Ritz(leeg), 0.0);
  leeg.Mbegin = 1e6, leeg.It = -1;
  EXPECT_EQ(KPSTL_Kip_Mcr_Ritz(leeg), 0.0);
}

// A line given by its moments at sections (straight between them, its loads the changes of its slope at the load
// height) against the finite elements of the same loads, within 1.5 % as the series of the other lines: a point load
// at 0.3 L with a hogging end moment (sections either side of the load, as the steel run places them), and a uniform
// load lumped on 20 sections against the uniform load itself. A line whose sections do not run from 0 to L, or fall
// back, cannot be formed. A cantilever given by its sections takes the shear at its free end as the tip load.
TEST(KpstlKipRitz, LineGivenAtSections) {
  const double L = 3000;
  for (const double K : {0.3, 1.0, 3.0})
    for (const double eps : {1.0, 0.0, -1.0}) {
      const double z = eps * L / kPi;
      const KpstlKipLigger d = MetK(K, L);
      kipfe::Ligger b;
      b.L = L, b.d = {d.E, d.G, d.Iz, d.It, d.Iw};
      // point load at 0.3 L, end moment 20 % of its span moment at x = 0
      KpstlKipLigger r = d;
      auto Mf = [=](double x) { return 0.2 * 0.21 * L * (1 - x / L) - (x < 0.3 * L ? 0.7 * x : 0.3 * (L - x)); };
      for (const double x : {0.0, 0.1 * L, 0.3 * L - 2, 0.3 * L + 2, 0.5 * L, 0.8 * L, L})
        r.xLijn.push_back(x), r.mLijn.push_back(Mf(x));
      r.zLijn = z;
      b.M = Mf, b.P = {{0.3 * L, 1, z}};
      const double fe = kipfe::Mcr(b, 60), ritz = KPSTL_Kip_Mcr_Ritz(r);
      EXPECT_LT(100 * (ritz / fe - 1), 1.5) << "point load K " << K << " eps " << eps;
      EXPECT_GT(100 * (ritz / fe - 1), -1.5) << "point load K " << K << " eps " << eps;
      // uniform load at 20 sections
      KpstlKipLigger u = d;
      for (int i = 0; i <= 20; ++i) {
        const double x = i * L / 20;
        u.xLijn.push_back(x), u.mLijn.push_back(-x * (L - x) / 2);
      }
      u.zLijn = z;
      kipfe::Ligger bq;
      bq.L = L, bq.d = b.d, bq.q = 1, bq.zq = z, bq.M = [=](double x) { return -x * (L - x) / 2; };
      const double feq = kipfe::Mcr(bq, 60), ritzq = KPSTL_Kip_Mcr_Ritz(u);
      EXPECT_LT(100 * (ritzq / feq - 1), 1.5) << "uniform load K " << K << " eps " << eps;
      EXPECT_GT(100 * (ritzq / feq - 1), -1.5) << "uniform load K " << K << " eps " << eps;
    }
  // a cantilever by its sections: a load at 0.6 L and one at the free end, whose shear there is the tip load
  for (const double eps : {1.0, 0.0, -1.0}) {
    KpstlKipLigger c = MetK(1, L);
    c.uitkraging = true, c.zLijn = eps * L / kPi;
    auto Mc = [=](double x) { return (L - x) + 0.5 * std::max(0.0, 0.6 * L - x); };
    for (const double x : {0.0, 0.2 * L, 0.4 * L, 0.6 * L, 0.8 * L, L}) c.xLijn.push_back(x), c.mLijn.push_back(Mc(x));
    kipfe::Ligger b;
    b.L = L, b.d = {c.E, c.G, c.Iz, c.It, c.Iw}, b.M = Mc, b.begin = kipfe::kInklemming, b.eind = kipfe::kVrij;
    b.P = {{0.6 * L, 0.5, c.zLijn}, {L, 1, c.zLijn}};
    const double fe = kipfe::Mcr(b, 60), ritz = KPSTL_Kip_Mcr_Ritz(c);
    EXPECT_LT(100 * (ritz / fe - 1), 1.5) << "cantilever eps " << eps;
    EXPECT_GT(100 * (ritz / fe - 1), -1.5) << "cantilever eps " << eps;
  }
  KpstlKipLigger r = MetK(1, L);
  r.xLijn = {0, 0.5 * L, 0.9 * L}, r.mLijn = {0, -1e6, 0};
  EXPECT_EQ(KPSTL_Kip_Mcr_Ritz(r), 0.0);
  r.xLijn = {0, 0.6 * L, 0.5 * L, L}, r.mLijn = {0, -1e6, -1e6, 0};
  EXPECT_EQ(KPSTL_Kip_Mcr_Ritz(r), 0.0);
  r.xLijn = {0, L}, r.mLijn = {0};
  EXPECT_EQ(KPSTL_Kip_Mcr_Ritz(r), 0.0);
}

// Where only a critical moment below a bound matters (the element check takes the smaller of the table's and this
// one), the answer with the bound is the one without it to the last bit whenever it lies below the bound, and above
// the bound whenever the one without it is not below it; a bound well below the critical moment is answered without
// the eigenvalue search (a value between the bound and 1.00001 times it). The members: the line of a point load
// off the middle at its sections (the load on the top flange, at the centre, on the bottom flange), end moments
// with a uniform and a point load, a cantilever with its tip load (torsion parameter 1) and one of parameter 0.01
// (two families of twist, the smaller decides: always searched to the end), over the torsion parameters of the
// three series lengths; the bounds at 0.5, 1 -+ 1e-5, 1 -+ 1e-9, 1, 2 and 10 times the critical moment.
TEST(KpstlKipRitz, ABoundLeavesEveryValueBelowItUnchanged) {
  const double L = 3000;
  std::vector<std::pair<std::string, KpstlKipLigger>> leden;
  for (const double K : {0.3, 0.7, 2.0}) {
    for (const double eps : {1.0, 0.0, -1.0}) {
      KpstlKipLigger r = MetK(K, L);
      auto Mf = [=](double x) { return 0.2 * 0.21 * L * (1 - x / L) - (x < 0.3 * L ? 0.7 * x : 0.3 * (L - x)); };
      for (const double x : {0.0, 0.1 * L, 0.3 * L - 2, 0.3 * L + 2, 0.5 * L, 0.8 * L, L})
        r.xLijn.push_back(x), r.mLijn.push_back(Mf(x));
      r.zLijn = eps * L / kPi;
      leden.push_back({"line K " + std::to_string(K) + " eps " + std::to_string(eps), r});
    }
    KpstlKipLigger e = MetK(K, L);
    e.Mbegin = 2e5, e.Meind = -1e5, e.q = 0.3, e.zq = 0.3 * L / kPi, e.F = 100, e.xF = L / 2, e.zF = e.zq;
    leden.push_back({"end moments and loads K " + std::to_string(K), e});
  }
  for (const double K : {1.0, 0.01}) {
    KpstlKipLigger c = MetK(K, L);
    c.uitkraging = true, c.F = 1, c.xF = L, c.zF = L / kPi;
    leden.push_back({"cantilever K " + std::to_string(K), c});
  }
  int zonderZoeken = 0;
  for (const auto& [naam, b] : leden) {
    const double m = KPSTL_Kip_Mcr_Ritz(b);
    ASSERT_GT(m, 0) << naam;
    for (const double f : {0.5, 1 - 1e-5, 1 - 1e-9, 1.0, 1 + 1e-9, 1 + 1e-5, 2.0, 10.0}) {
      const double onder = f * m, r = KPSTL_Kip_Mcr_Ritz(b, onder);
      if (m < onder) {
        EXPECT_EQ(r, m) << naam << " bound " << f;
      } else {
        EXPECT_GE(r, onder) << naam << " bound " << f;
        if (r != m) {
          ++zonderZoeken;
          EXPECT_LE(r, onder * 1.00001) << naam << " bound " << f;
        }
      }
    }
    // well below: not searched, except the cantilever of two families
    const double r = KPSTL_Kip_Mcr_Ritz(b, 0.5 * m);
    if (b.uitkraging && naam.find("0.01") != std::string::npos) EXPECT_EQ(r, m) << naam;
    else EXPECT_NE(r, m) << naam;
  }
  EXPECT_GT(zonderZoeken, 0);
  // a bound at or beyond the value of a line that cannot buckle the member, or not positive: no bound
  KpstlKipLigger b = MetK(1, L);
  b.Mbegin = b.Meind = 1e6;
  const double m = KPSTL_Kip_Mcr_Ritz(b);
  for (const double onder : {0.0, -1.0, 1e10, HUGE_VAL}) EXPECT_EQ(KPSTL_Kip_Mcr_Ritz(b, onder), m) << onder;
}

// The annex reading of C1 and C2 (KPSTL_Bep_C1_C2 with M_cr by the general formula over the part) against the
// exact M_cr of the same part between fork supports: an IPE 300 over 6 m (K = pi / L sqrt(E I_w / (G I_t)) = 0.67)
// under the moment shapes of a grillage: end moments M_a = 60 kNm and M_b = psi M_a alone, and with a uniform or a
// central point load whose span moment (q L^2 / 8 or F L / 4) is r |M_a|, the end moments against the load's span
// moment (hogging, +1) or with it (sagging, -1); the load on the top flange, at the shear centre and on the bottom
// flange. The columns give the reading's deviation from the exact M_cr in %, as the element check forms it.
//  - End moments alone (Table NB.NB.1): C1 1.75 - 1.05 psi + 0.3 psi^2 <= 2.3 lies up to 15 % below the exact
//    value (psi = -1: exact C1 2.71 at this K); safe, and the element check keeps it.
//  - A load alone and the grid points B* = +-0.5 (r = 1) agree within 1.5 %.
//  - Between the rows of B* the grids are read linearly where C1 and above all the effect of the load height change
//    far from linearly: up to 25 % too high with the end moments with the load (uniform load, psi 0, r 0.5: exact
//    C1 1.17, read 1.35; central point load, psi 0, r 0.5: 25 %), up to 84 % against it (uniform load, psi 0.5, r 2,
//    bottom flange). There the element check takes the exact M_cr
//    (KPSTL_Kip_Mcr_Ritz); where the reading is lower it stays (down to 55 % below the exact value).
// After the mend no part gets an M_cr above the exact one by more than 2 % (here at most 0.1 %).
struct C1C2Rij {
  int last;   // 0 end moments alone, 1 uniform load, 2 central point load
  double psi, r;
  int teken;  // +1 end moments hogging (against the sagging span moment of the load), -1 sagging
  double afwijking[3];  // reading against exact [%]: top flange, shear centre, bottom flange
};

TEST_F(KpstlKipMcr, AnnexReadingOfC1C2AgainstTheExactCriticalMoment) {
  NormScope norm(2);
  const C1C2Rij rijen[] = {
      {0, -1.0, 1.0, +1, {-15.0, -15.0, -15.0}},
      {0, -0.5, 1.0, +1, {-8.9, -8.9, -8.9}},
      {0, +0.0, 1.0, +1, {-4.3, -4.3, -4.3}},
      {0, +0.5, 1.0, +1, {-1.4, -1.4, -1.4}},
      {0, +1.0, 1.0, +1, {-0.0, -0.0, -0.0}},
      {1, -1.0, 0.5, +1, {-0.8, -3.9, -6.0}},
      {1, -0.5, 0.5, +1, {-34.2, -41.3, -46.5}},
      {1, +0.0, 0.5, +1, {-45.7, -50.7, -48.9}},
      {1, +0.5, 0.5, +1, {-42.6, -31.1, -14.9}},
      {1, +1.0, 0.5, +1, {-27.1, +6.7, +56.1}},
      {1, -1.0, 0.5, -1, {-0.8, -3.9, -6.0}},
      {1, -0.5, 0.5, -1, {+16.3, +14.1, +12.5}},
      {1, +0.0, 0.5, -1, {+16.2, +15.2, +14.3}},
      {1, +0.5, 0.5, -1, {+8.1, +7.9, +7.8}},
      {1, +1.0, 0.5, -1, {-0.2, +0.0, +0.3}},
      {1, -1.0, 1.0, +1, {-0.6, -1.0, -0.6}},
      {1, -0.5, 1.0, +1, {-0.5, -0.8, +0.1}},
      {1, +0.0, 1.0, +1, {-0.5, -0.6, +1.2}},
      {1, +0.5, 1.0, +1, {-37.9, -50.1, -55.5}},
      {1, +1.0, 1.0, +1, {-45.2, -50.9, -42.2}},
      {1, -1.0, 1.0, -1, {-0.6, -1.0, -0.6}},
      {1, -0.5, 1.0, -1, {-0.5, -0.5, -0.3}},
      {1, +0.0, 1.0, -1, {-0.3, -0.2, -0.1}},
      {1, +0.5, 1.0, -1, {-0.2, -0.0, +0.1}},
      {1, +1.0, 1.0, -1, {-0.1, +0.0, +0.1}},
      {1, -1.0, 2.0, +1, {+5.9, +4.6, +3.6}},
      {1, -0.5, 2.0, +1, {+11.6, +12.1, +12.9}},
      {1, +0.0, 2.0, +1, {+47.2, +58.0, +70.4}},
      {1, +0.5, 2.0, +1, {+37.4, +58.5, +83.9}},
      {1, +1.0, 2.0, +1, {+38.3, +53.6, +72.2}},
      {1, -1.0, 2.0, -1, {+5.9, +4.6, +3.6}},
      {1, -0.5, 2.0, -1, {+3.0, +2.1, +1.4}},
      {1, +0.0, 2.0, -1, {+1.2, +0.6, +0.2}},
      {1, +0.5, 2.0, -1, {+0.1, +0.0, -0.1}},
      {1, +1.0, 2.0, -1, {-0.4, -0.0, +0.3}},
      {2, -1.0, 0.5, +1, {-14.5, -17.0, -17.5}},
      {2, -0.5, 0.5, +1, {-34.0, -40.2, -42.6}},
      {2, +0.0, 0.5, +1, {-41.7, -37.3, -22.7}},
      {2, +0.5, 0.5, +1, {-33.0, -14.7, +12.7}},
      {2, +1.0, 0.5, +1, {-1.3, +22.8, +54.0}},
      {2, -1.0, 0.5, -1, {-14.5, -17.0, -17.5}},
      {2, -0.5, 0.5, -1, {+9.8, +7.8, +7.1}},
      {2, +0.0, 0.5, -1, {+25.2, +24.3, +23.8}},
      {2, +0.5, 0.5, -1, {+9.4, +9.4, +9.5}},
      {2, +1.0, 0.5, -1, {-0.1, +0.3, +0.8}},
      {2, -1.0, 1.0, +1, {+0.2, -0.9, +0.4}},
      {2, -0.5, 1.0, +1, {+0.8, -0.6, +1.5}},
      {2, +0.0, 1.0, +1, {-16.7, -21.4, -20.8}},
      {2, +0.5, 1.0, +1, {-35.6, -42.5, -17.4}},
      {2, +1.0, 1.0, +1, {-13.3, -15.0, -0.4}},
      {2, -1.0, 1.0, -1, {+0.2, -0.9, +0.4}},
      {2, -0.5, 1.0, -1, {+0.1, -0.5, -0.2}},
      {2, +0.0, 1.0, -1, {+0.2, -0.3, -0.2}},
      {2, +0.5, 1.0, -1, {+0.2, -0.1, -0.1}},
      {2, +1.0, 1.0, -1, {+0.1, -0.1, -0.1}},
      {2, -1.0, 2.0, +1, {-2.6, -5.2, -6.5}},
      {2, -0.5, 2.0, +1, {+17.1, +16.3, +17.1}},
      {2, +0.0, 2.0, +1, {+28.3, +34.7, +43.4}},
      {2, +0.5, 2.0, +1, {+23.9, +24.7, +27.0}},
      {2, +1.0, 2.0, +1, {+51.3, +15.4, -10.2}},
      {2, -1.0, 2.0, -1, {-2.6, -5.2, -6.5}},
      {2, -0.5, 2.0, -1, {-0.6, -2.6, -3.7}},
      {2, +0.0, 2.0, -1, {+0.0, -1.2, -2.0}},
      {2, +0.5, 2.0, -1, {+0.1, -0.5, -0.7}},
      {2, +1.0, 2.0, -1, {-0.1, +0.1, +0.5}},
  };
  const double L = 6000, M0 = 60e6;
  const double hoogte[3] = {1.0, 0.5, 0.0};
  double grootste = -1;
  for (const C1C2Rij& r : rijen) {
    const double Ma = r.teken * M0, Mb = r.psi * Ma;
    const double q = r.last == 1 ? 8 * r.r * M0 / (L * L) : 0, F = r.last == 2 ? 4 * r.r * M0 / L : 0;
    auto M = [=](double x) { return Ma * (1 - x / L) + Mb * x / L - q * x * (L - x) / 2 - F * std::min(x, L - x) / 2; };
    Krachten k;
    k.M = M, k.q = -q;
    for (int h = 0; h < 3; ++h) {
      const std::string wat = "load " + std::to_string(r.last) + " psi " + std::to_string(r.psi) + " r " +
                              std::to_string(r.r) + " sign " + std::to_string(r.teken) + " height " +
                              std::to_string(hoogte[h]);
      KpstlWerkRecord w = Element("IPE300", L, k, "6", "6", static_cast<float>(hoogte[h]));
      KPSTL_Toets_Sterkte_Stab(&w);
      ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc)) << wat;
      const KpstlKipRes& res = w.res.kip[0];
      const double exact = Exact(w.pg[0], L, M, q, F, hoogte[h], false);
      EXPECT_NEAR(100 * (res.McrTabel / exact - 1), r.afwijking[h], 0.3) << wat;
      EXPECT_LE(res.Mcr, 1.02 * exact) << wat;
      grootste = std::max(grootste, res.Mcr / exact - 1);
      // a safe reading stays; end moments alone and a load alone never need the exact value
      if (r.afwijking[h] < -0.5) {
        EXPECT_FLOAT_EQ(res.Mcr, res.McrTabel) << wat;
      }
      if (r.last == 0) {
        EXPECT_EQ(res.mcrExact, 0) << wat;
      }
      if (res.mcrExact == 1) {
        EXPECT_NEAR(res.Mcr, exact, 0.005 * exact) << wat;
      }
    }
  }
  EXPECT_LT(grootste, 0.002);
}

// A point load off the middle of a part, as a crossing beam gives it, with end moments and without: IPE 300 over 6 m
// between forks, the load at 0.2 L, 0.3 L and 0.4 L with the span moment F a (L - a) / L = r |M_a|, the end moments
// M_a = s 60 kNm (s = +1 hogging, -1 sagging, 0 none) and M_b = psi M_a, the load on the top flange, at the shear
// centre and on the bottom flange, against the exact M_cr of that line. The check reads such a line as the table's
// shape of the same end moments and mid-span moment (a uniform and a central point load fitted at the quarter points):
// up to 65 % above the exact value (load at 0.3 L, psi 1, r 0.5, hogging end moments, bottom flange: read 242.7 kNm,
// exact 147.2 kNm), and the exact value of the fitted line, which the check took for end moments with a load, up to
// 53 % (0.2 L, psi 0.5, r 2, hogging, bottom flange: 382.9 against 250.6 kNm). Exact values by the finite elements,
// checked with an independent solver. A line that leaves the table's shapes by more than 1 % of its largest moment
// at a section now gets the exact M_cr of the line itself (straight between its sections, the loads the changes of
// its slope); after the mend no case lies more than 2 % above the exact value.
TEST_F(KpstlKipMcr, OffCentrePointLoadAgainstTheExactCriticalMoment) {
  NormScope norm(2);
  const double L = 6000, M0 = 60e6;
  double tabelMax = -100, gebruiktMax = -100;
  int exactGebruikt = 0;
  std::string tabelWaar;
  for (const double pos : {0.2, 0.3, 0.4})
    for (const double psi : {-1.0, 0.0, 0.5, 1.0})
      for (const double r : {0.5, 2.0})
        for (const int s : {1, 0, -1})
          for (const double a : {1.0, 0.5, 0.0}) {
            if (s == 0 && psi != 0.0) continue;
            const double Ma = s * M0, Mb = psi * Ma, xF = pos * L, F = r * M0 * L / (xF * (L - xF));
            auto M = [=](double x) {
              return Ma * (1 - x / L) + Mb * x / L - F * (x < xF ? x * (L - xF) : xF * (L - x)) / L;
            };
            Krachten k;
            k.M = M;
            KpstlWerkRecord w = Element("IPE300", L, k, "6", "6", static_cast<float>(a));
            KPSTL_Toets_Sterkte_Stab(&w);
            const std::string wat = "at " + std::to_string(pos) + " psi " + std::to_string(psi) + " r " +
                                    std::to_string(r) + " sign " + std::to_string(s) + " height " + std::to_string(a);
            ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc)) << wat;
            kipfe::Ligger b;
            b.L = L, b.d = Sectie(w.pg[0]), b.M = M;
            b.P = {{xF, F, (a - 0.5) * w.pg[0].h}};
            const double exact = kipfe::Mcr(b, 40);
            const KpstlKipRes& res = w.res.kip[0];
            EXPECT_LE(res.Mcr, 1.02 * exact) << wat;
            if (res.McrTabel > 1.02 * exact) {
              EXPECT_EQ(res.mcrExact, 1) << wat;
            }
            exactGebruikt += res.mcrExact;
            if (100 * (res.McrTabel / exact - 1) > tabelMax)
              tabelMax = 100 * (res.McrTabel / exact - 1),
              tabelWaar = wat + ": read " + std::to_string(res.McrTabel / 1e6) + " exact " + std::to_string(exact / 1e6);
            gebruiktMax = std::max(gebruiktMax, 100 * (res.Mcr / exact - 1));
          }
  EXPECT_NEAR(tabelMax, 64.9, 0.5) << tabelWaar;
  EXPECT_LT(gebruiktMax, 2.0);  // here at most 0.4 %
  EXPECT_GT(exactGebruikt, 0);
}

// The same between lateral supports: an IPE 300 of 6 m held at its thirds ("3*2" on both flanges), 47.62 kN at
// 2.6 m on the bottom flange, 0.3 into the middle part, and end moments of 106.67 and 68.57 kNm (hogging) that give
// the middle part the ends of 40 kNm and the span moment 0.42 F = 20 kNm against them: the shape of the worst row of
// the table above (psi 1, r 0.5). Every part of the compressed bottom flange, at its own place in the element,
// against the exact M_cr of its own line between forks: the loaded part gets the exact value (886.5 kNm against the
// finite elements' 892.5; its reading 1745 kNm), the parts of end moments alone keep their reading (below the exact
// value, up to 15 %). The parts made from the texts inside the check each get their result entry (before, the part
// results stayed empty when the check made the parts itself).
TEST_F(KpstlKipMcr, OffCentrePointLoadInAPartBetweenLateralSupports) {
  NormScope norm(2);
  const double L = 6000, xF = 2600, F = 47.62e3, Ma = 106.67e6, Mb = 68.57e6;
  auto M = [=](double x) { return Ma * (1 - x / L) + Mb * x / L - F * (x < xF ? x * (L - xF) : xF * (L - x)) / L; };
  Krachten k;
  k.M = M;
  KpstlWerkRecord w = Element("IPE300", L, k, "3*2", "3*2", 0.0f);
  KPSTL_Toets_Sterkte_Stab(&w);
  ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
  ASSERT_EQ(w.res.kip[0].delen[1].size(), 3u);
  for (int j = 0; j < 3; ++j) {
    const KpstlKipDeelRes& d = w.res.kip[0].delen[1][static_cast<size_t>(j)];
    const double x0 = 2000.0 * j;
    kipfe::Ligger b;
    b.L = 2000, b.d = Sectie(w.pg[0]), b.M = [=](double x) { return M(x0 + x); };
    if (xF > x0 && xF < x0 + 2000) b.P = {{xF - x0, F, -150}};
    const double exact = kipfe::Mcr(b, 40);
    EXPECT_LE(d.Mcr, 1.02 * exact) << "part " << j;
    EXPECT_GT(d.Mcr, (j == 1 ? 0.98 : 0.8) * exact) << "part " << j;
  }
}

// A cantilever element (built in at x = 0, free at x = L, the free end flagged as a cantilever) under a tip load
// F or a uniform load q, through the element check with the load kind the run derives from the moment line.
KpstlWerkRecord Uitkraging(const char* profiel, double L, const std::function<double(double)>& M, double q, double a,
                           double vork, TABEL_NB_NB_1 verwacht = -1) {
  Krachten k;
  k.M = M, k.q = -q;
  KpstlWerkRecord w = Element(profiel, L, k, "", "", static_cast<float>(a));
  w.ig.uitkraging = {0, 1};
  float qe = 0, fe = 0;
  NEE_JA_STL eq = 0;
  TABEL_NB_NB_1 soort = -1;
  KPSTL_Bep_Kip_Equiv_qlast(static_cast<float>(M(0)), static_cast<float>(M(L / 4)), static_cast<float>(M(L / 2)),
                            static_cast<float>(M(3 * L / 4)), static_cast<float>(M(L)), static_cast<float>(L / 2),
                            static_cast<float>(L), 0, 1, 1000, 1, 0, 1, &qe, &fe, &eq, &soort);
  EXPECT_EQ(soort, verwacht >= 0 ? verwacht : (q != 0 ? 1 : 2));
  for (KpstlKipSet& set : w.kr.kip) set.soortBelasting = soort, set.vorkLengte = static_cast<float>(vork);
  KPSTL_Toets_Sterkte_Stab(&w);
  EXPECT_TRUE(KPSTL_IsBerekeningOk(w.uc));
  return w;
}

// IPE 200-400 and HEA 200-300 over 1.5-4 m as cantilevers, tip load and uniform load on the top flange, at the shear
// centre and on the bottom flange, against the exact M_cr of the cantilever. The annex reading (Table NB.NB.1: C1
// 1.13 / C2 0.45 for q, 1.35 / 0.55 for F, over the fork length) lies far below the exact value over the default
// fork length 2 L (33 % to 93 % below), but 87 % above it over the fork lengths of the cantilever models (0.82 L for
// q, 1.13 L for F) and 137 % over the fork length L: the load height over the fork length falls far short of a
// cantilever's. After the mend no case lies more than 2 % above the exact value, and every case that did takes it.
TEST_F(KpstlKipMcr, CantileverAgainstTheExactCriticalMoment) {
  NormScope norm(2);
  const char* profielen[] = {"IPE200", "IPE220", "IPE240", "IPE270", "IPE300", "IPE330", "IPE360", "IPE400",
                             "HEA200", "HEA220", "HEA240", "HEA260", "HEA280", "HEA300"};
  struct Vork {
    double factorQ, factorF;  // fork length over the length, for q and for F
    double tabelMax;          // the largest reading above the exact value [%]
  };
  const Vork vorken[] = {{2.0, 2.0, -33.4}, {0.82, 1.13, 87.4}, {1.0, 1.0, 136.5}};
  double tabelMax[3] = {-100, -100, -100}, gebruiktMax = -100;
  for (const char* profiel : profielen)
    for (const double L : {1500.0, 2000.0, 2500.0, 3000.0, 3500.0, 4000.0})
      for (const bool uniform : {true, false})
        for (const double a : {1.0, 0.5, 0.0}) {
          const double q = uniform ? 10.0 : 0, F = uniform ? 0 : 20e3;
          auto M = [=](double x) { return q * (L - x) * (L - x) / 2 + F * (L - x); };
          double exact = 0;
          for (int v = 0; v < 3; ++v) {
            const double vork = (uniform ? vorken[v].factorQ : vorken[v].factorF) * L;
            const KpstlWerkRecord w = Uitkraging(profiel, L, M, q, a, vork);
            if (exact == 0) exact = Exact(w.pg[0], L, M, q, F, a, true);
            const KpstlKipRes& res = w.res.kip[0];
            const std::string wat = std::string(profiel) + " L " + std::to_string(L) + (uniform ? " q" : " F") +
                                    " height " + std::to_string(a) + " fork " + std::to_string(vork);
            EXPECT_LE(res.Mcr, 1.02 * exact) << wat;
            if (res.McrTabel > 1.02 * exact) {
              EXPECT_EQ(res.mcrExact, 1) << wat;
              EXPECT_NEAR(res.Mcr, exact, 0.01 * exact) << wat;
            }
            tabelMax[v] = std::max(tabelMax[v], 100 * (res.McrTabel / exact - 1));
            gebruiktMax = std::max(gebruiktMax, 100 * (res.Mcr / exact - 1));
          }
        }
  for (int v = 0; v < 3; ++v) EXPECT_NEAR(tabelMax[v], vorken[v].tabelMax, 0.5) << "fork length " << v;
  EXPECT_LT(gebruiktMax, 0.5);
}

// A cantilever under an end moment alone (Table NB.NB.1 row 0, C1 1 over the default fork length 2 L): the reading
// lies below the exact value, whose root also holds the warping, and stays. A point load at the free end together
// with a moment there (the line no longer runs to zero) is read as a point load; the exact value takes the line as
// it is.
TEST_F(KpstlKipMcr, CantileverEndMomentAndTipMoment) {
  NormScope norm(2);
  for (const char* profiel : {"IPE200", "IPE400", "HEA300"})
    for (const double L : {1500.0, 4000.0}) {
      auto M = [](double) { return 40e6; };
      const KpstlWerkRecord w = Uitkraging(profiel, L, M, 0, 1.0, 2 * L, 0);
      const double exact = Exact(w.pg[0], L, M, 0, 0, 1.0, true);
      EXPECT_EQ(w.res.kip[0].mcrExact, 0) << profiel << " " << L;
      EXPECT_LT(w.res.kip[0].Mcr, exact) << profiel << " " << L;
      EXPECT_GT(w.res.kip[0].Mcr, 0.6 * exact) << profiel << " " << L;
    }
  // IPE 300 over 2.5 m: 20 kN at the free end on the top flange and a moment of 25 kNm there, fork length 1.13 L
  const double L = 2500, F = 20e3, Mt = 25e6;
  auto M = [=](double x) { return F * (L - x) + Mt; };
  kipfe::Ligger b;
  const KpstlWerkRecord w = Uitkraging("IPE300", L, M, 0, 1.0, 1.13 * L, 2);
  b.L = L, b.d = Sectie(w.pg[0]), b.M = M, b.begin = kipfe::kInklemming, b.eind = kipfe::kVrij;
  b.P = {{L, F, 150}};
  const double exact = kipfe::Mcr(b, 32);
  EXPECT_LE(w.res.kip[0].Mcr, 1.02 * exact);
  EXPECT_GT(w.res.kip[0].Mcr, 0.98 * exact);
}

// IPE 300 (profile store: I_z 6.0379e6, I_t 199187, I_w 1.25934e11, h 300) as a cantilever of 2.5 m with a point load
// at the free end on the top flange, fork length 1.13 L = 2825 mm (the cantilever model of a point load):
//   exact (shooting, tools/kip_exact.py): K = pi / L sqrt(E I_w / (G I_t)) = 1.6112, eps = pi z / L sqrt(E I_z /
//   (G I_t)) = 1.6734 (z = 150), M_cr L / sqrt(E I_z G I_t) = 3.3692: M_cr = 192.48 kNm;
//   the annex reading: pi^2 E I_z / l^2 = 1567.94 kN, I_w / I_z + l^2 G I_t / (pi^2 E I_z) + (C2 z)^2 = 20857.2 +
//   10260.3 + 6806.3 = 37923.8 mm2, M_cr = 1.35 x 1567.94 kN x (194.740 - 82.5) = 237.58 kNm (23 % too high).
// The same load upward with the element's load height on the bottom flange is the same case turned over; before the
// mend the reading took it as a bottom-flange load (M_cr 587 kNm), and a downward load on the top flange with a
// rounding of +1 Nmm in the line's mid-span moment as well.
TEST_F(KpstlKipMcr, CantileverTipLoadHandCase) {
  NormScope norm(2);
  const double L = 2500, F = 50e3;
  struct Geval {
    double teken, a, ruis;  // the load downward (+1) or upward (-1), load height, rounding at mid-length [Nmm]
  };
  for (const Geval& g : {Geval{1, 1.0, 0}, Geval{-1, 0.0, 0}, Geval{1, 1.0, 1.0}}) {
    auto M = [=](double x) { return g.teken * F * (L - x) + (std::fabs(x - L / 2) < 1 ? g.ruis : 0.0); };
    const KpstlWerkRecord w = Uitkraging("IPE300", L, M, 0, g.a, 2825);
    const KpstlKipRes& res = w.res.kip[0];
    EXPECT_NEAR(res.McrTabel, 237.58e6, 0.002 * 237.58e6) << g.teken << " " << g.a;
    EXPECT_NEAR(res.Mcr, 192.48e6, 0.003 * 192.48e6) << g.teken << " " << g.a;
    EXPECT_EQ(res.mcrExact, 1);
    // C1 follows the exact value: C1, C2 and the fork length give the M_cr used
    EXPECT_NEAR(res.C1, 1.35 * 192.48 / 237.58, 0.005);
    EXPECT_NEAR(KPSTL_Bep_Mcr(res.C1, res.C2, g.teken > 0 ? g.a : 1 - g.a, 300, 2825, 210000, 210000 / 2.6,
                              w.pg[0].Iz, w.pg[0].It, w.pg[0].Iw),
                res.Mcr, 0.001 * res.Mcr);
  }
}

// k_c of Table 6.6 follows the load: IPE 300 over 6 m between forks under a central point load of 50 kN (k_c 0.86),
// also when the moments at the quarter points carry a rounding of -40 Nmm (1e-6 of the span moment, which read as a
// uniform share of 2e-6 gave the uniform load's 0.94); a real uniform share (5 % of the span moment) keeps 0.94.
TEST_F(KpstlKipMcr, KcOfACentralPointLoad) {
  NormScope norm(2);
  const double L = 6000, F = 50e3;
  struct Geval {
    double ruis, qAandeel, kc;
  };
  for (const Geval& g : {Geval{0, 0, 0.86}, Geval{-40, 0, 0.86}, Geval{0, 0.05, 0.94}}) {
    const double m0 = F * L / 4, q = 8 * g.qAandeel * m0 / (L * L), P = 4 * (1 - g.qAandeel) * m0 / L;
    Krachten k;
    k.M = [=](double x) {
      const bool kwart = std::fabs(x - L / 4) < 1 || std::fabs(x - 3 * L / 4) < 1;
      return -q * x * (L - x) / 2 - P * std::min(x, L - x) / 2 + (kwart ? g.ruis : 0.0);
    };
    k.q = -q;
    KpstlWerkRecord w = Element("IPE300", L, k, "6", "6", 0.5f);
    KPSTL_Toets_Sterkte_Stab(&w);
    ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
    EXPECT_FLOAT_EQ(w.res.kip[0].kc, static_cast<float>(g.kc)) << g.ruis << " " << g.qAandeel;
  }
}

}  // namespace
