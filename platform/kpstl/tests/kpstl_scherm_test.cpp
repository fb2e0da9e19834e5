// The bounds of the unities of an element under forces of the same kind (KPSTL_SchermGrenzen,
// KPSTL_SchermBovengrens): on many random force fields of rolled I and H sections, fully checked, no unity lies
// above its bound and no critical moment of lateral-torsional buckling below the one the bound assumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_element_bouw.h"
#include "kpstl_na3p11.h"
#include "kpstl_vector_rij.h"

namespace {

using kpstl_test::Element;
using kpstl_test::Krachten;
using kpstl_test::NormScope;

class KpstlScherm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
};

// A moment line (hogging positive) of end moments, a uniform load and one or two point loads anywhere along L,
// scaled to a largest value near `schaal`.
struct Lijn {
  double L, ma, mb, mq, f1, x1, f2, x2;
  double operator()(double x) const {
    auto punt = [&](double f, double xf) { return -f * (x < xf ? x * (L - xf) : xf * (L - x)) / L; };
    return ma + (mb - ma) * x / L - 4.0 * mq * x * (L - x) / (L * L) + punt(f1, x1) + punt(f2, x2);
  }
};

bool IsDoorsnede(const KpstlUc& e) {
  return (e.artikel >= ART_EN3_P11_6_2_1 && e.artikel <= ART_EN3_P11_6_2_9) || e.artikel == ART_EN3_P15_4_4 ||
         e.artikel == ART_EN3_P15_5 || e.artikel == ART_EN3_P15_7_1;
}

TEST_F(KpstlScherm, NoUnityAboveItsBoundOnRandomForceFields) {
  std::mt19937 rng(20261218);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const char* profielen[] = {"IPE300", "IPE100", "HEA200", "HEB400", "IPE600"};
  const float hoogten[] = {-0.1f, 0.0f, 0.5f, 1.0f, 1.1f};
  int gevallen = 0, doorsnedeEntries = 0, kipEntries = 0, kipDelen = 0;
  double krapsteDoorsnede = 0, krapsteKip = 0, krapsteMcr = 1e30;
  for (int norm : {2, 4}) {
    NormScope scope(norm);
    float l0 = 0.4f, beta = 0.75f;
    NA3_P11_6_3_2_3_h1(&l0, &beta);
    for (int n = 0; n < 300; ++n) {
      const char* profiel = profielen[n % 5];
      const float hoogte = hoogten[(n / 5) % 5];
      // a length of whole 60 mm, split into one to three equal parts between lateral supports on either flange
      const double L = 60.0 * std::round(std::exp(uniform(std::log(300.0), std::log(12000.0))) / 60.0);
      auto tekst = [&](int delen) {
        char t[32];
        std::snprintf(t, sizeof t, "%d*%.3f", delen, L / delen / 1000.0);
        return std::string(t);
      };
      const std::string boven = tekst(1 + n % 3), onder = tekst(1 + (n / 3) % 3);
      // the scale of the moments: from far below the plastic moment to above it
      const double schaal = std::exp(uniform(std::log(1e4), std::log(6e8)));
      Lijn lijn{L,
                uniform(-1, 1) * schaal,
                uniform(-1, 1) * schaal,
                uniform(-1, 1) * schaal * (n % 3 == 0 ? 0.0 : 1.0),
                uniform(-1, 1) * schaal * 4.0 / L * (n % 4 == 1 ? 0.0 : 1.0),
                uniform(0, L),
                uniform(-1, 1) * schaal * 4.0 / L * (n % 2),
                uniform(0, L)};
      const double v0 = uniform(-1, 1) * schaal * 8.0 / L, v1 = uniform(-1, 1) * schaal * 8.0 / L;
      const double t0 = uniform(-1, 1) * schaal * 0.02 * (n % 3 == 2 ? 1.0 : 0.0), t1 = uniform(-1, 1) * schaal * 0.02;
      Krachten k;
      k.M = [&](double x) { return lijn(x); };
      k.V = [&](double x) { return v0 + (v1 - v0) * x / L; };
      k.q = -1;
      KpstlWerkRecord w = Element(profiel, L, k, boven.c_str(), onder.c_str(), hoogte);
      w.kr.kip[0].vorkLengte = static_cast<float>(L);
      KpstlSg sg;
      sg.lengte = static_cast<float>(L), sg.staaf = 1, sg.profiel = 1, sg.materiaal = 1;
      sg.maatgevendProfiel = 1, sg.maatgevendMateriaal = 1;
      w.ig.staven.push_back(sg);
      for (size_t i = 0; i < w.kr.krachten.size(); ++i) {
        const double x = w.ig.punten[i].positie;
        w.kr.krachten[i].Mx = static_cast<float>(t0 + (t1 - t0) * x / L);
      }
      KPSTL_Toets_Sterkte_Stab(&w);
      bool melding = false;
      for (const KpstlUc& e : w.uc) {
        melding = melding || KPSTL_IsStaalWarning(e.soort);
      }
      const KpstlSchermGrenzen g = KPSTL_SchermGrenzen(w);
      // an I or H section of class 1 or 2 without other forces: of the kind the bounds serve, unless the check
      // gave a message
      EXPECT_EQ(g.geschikt, !melding) << profiel << " L " << L << " n " << n;
      if (!g.geschikt) continue;
      ++gevallen;
      double M = 0, V = 0, T = 0;
      for (const KpstlKrD& f : w.kr.krachten)
        M = std::max<double>(M, std::fabs(f.My)), V = std::max<double>(V, std::fabs(f.Vz)), T = std::max<double>(T, std::fabs(f.Mx));
      double ud = 0, uk = 0;
      KPSTL_SchermBovengrens(g, M, V, T, &ud, &uk);
      for (const KpstlUc& e : w.uc) {
        if (e.soort != STL_TOETS) continue;
        if (IsDoorsnede(e)) {
          ++doorsnedeEntries;
          EXPECT_LE(e.unity, ud * (1 + 1e-6)) << profiel << " L " << L << " n " << n << " formula " << e.formule;
          if (ud > 0) krapsteDoorsnede = std::max(krapsteDoorsnede, e.unity / ud);
        } else {
          EXPECT_EQ(e.artikel, ART_EN3_P11_6_3_2) << "n " << n;
          if (!std::isfinite(uk)) continue;
          ++kipEntries;
          EXPECT_LE(e.unity, uk * (1 + 1e-6)) << profiel << " L " << L << " load height " << hoogte << " n " << n;
          krapsteKip = std::max(krapsteKip, e.unity / uk);
        }
      }
      // the critical moment of every part checked against the lower bound the neglect rests on
      const double Mcr = g.kipVerwaarloosd / (0.95 * l0 * l0);
      for (const auto& zijde : w.res.kip[0].delen)
        for (const KpstlKipDeelRes& d : zijde) {
          if (!(d.Mcr > 0)) continue;
          ++kipDelen;
          EXPECT_GE(d.Mcr, Mcr * (1 - 1e-6)) << profiel << " L " << L << " load height " << hoogte << " n " << n;
          krapsteMcr = std::min(krapsteMcr, d.Mcr / Mcr);
        }
    }
  }
  // the cases reach both bounds, and the bounds are not loose beyond use
  EXPECT_GT(gevallen, 500);
  EXPECT_GT(doorsnedeEntries, 5000);
  EXPECT_GT(kipEntries, 50);
  EXPECT_GT(kipDelen, 300);
  EXPECT_GT(krapsteDoorsnede, 0.9);
  EXPECT_GT(krapsteKip, 0.9);
  RecordProperty("krapste_mcr", std::to_string(krapsteMcr));
  std::printf("cases %d, section entries %d (closest %.4f), ltb entries %d (closest %.4f), parts %d (M_cr / bound >= %.4f)\n",
              gevallen, doorsnedeEntries, krapsteDoorsnede, kipEntries, krapsteKip, kipDelen, krapsteMcr);
}

}  // namespace
