// The envelope update with its compact bounded copy against the straightforward merge of every chain: the
// same envelopes, point for point, for random diagrams (crossings, ends where every case vanishes, cut
// structures that change from case to case, repeated cases) and after a list was changed from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "rek_omhullende.h"
#include "rek_toegang.h"

using namespace kprek;

namespace {

constexpr int kStaven = 10, kBasis = 5;

// Random base diagrams per bar: polynomial points over shared cuts; a combination is a factored sum of them.
struct Diagrammen {
  std::mt19937 rng;
  std::vector<double> lengte, oorsprong;
  std::vector<std::vector<double>> sneden;                     // per bar the shared cuts 0 < .. < L
  std::vector<std::vector<std::vector<RekResultPoint>>> basis;  // [bar][case][point], families 3 and 4 apart
  std::vector<std::vector<std::vector<RekResultPoint>>> basis4;

  // schuifOveral: every bar with a large shear deformation (else every other bar with a small one).
  explicit Diagrammen(unsigned seed, bool schuifOveral = false) : rng(seed) {
    std::uniform_real_distribution<double> u(0, 1);
    for (int s = 0; s < kStaven; ++s) {
      const double L = 2 + 3 * u(rng);
      lengte.push_back(L);
      oorsprong.push_back(s % 3 == 1 ? 7.5 : 0.0);
      std::vector<double> c{0};
      const int binnen = 1 + static_cast<int>(u(rng) * 3);
      for (int k = 1; k <= binnen; ++k) c.push_back(L * (k + 0.6 * (u(rng) - 0.5)) / (binnen + 1));
      c.push_back(L);
      sneden.push_back(c);
      basis.emplace_back();
      basis4.emplace_back();
      for (int g = 0; g < kBasis; ++g) {
        std::vector<RekResultPoint> p3, p4;
        for (size_t k = 0; k + 1 < c.size(); ++k) {
          RekResultPoint p;
          p.RI = 3;
          p.staaf = s + 1;
          p.oorsprong = oorsprong.back();
          p.start = c[k];
          p.lengte = c[k + 1] - c[k];
          for (int i = 0; i < 6; ++i) p.c[i] = (g == 0 ? 20.0 : 8.0) * (u(rng) - (g == 0 ? 0.8 : 0.5));
          if (k == 0 && s % 2 == 0) p.c[3] = p.c[5] = 0;  // moment and deflection vanish at the start in every case
          p.c[6] = 5000;
          p.c[7] = schuifOveral ? 2e3 : s % 2 == 0 ? 2e5 : 0;
          p3.push_back(p);
          RekResultPoint t = p;
          t.RI = 4;
          for (int i = 0; i < 8; ++i) t.c[i] = i < 4 ? 3 * (u(rng) - 0.5) : 0;
          t.c[4] = 800;
          p4.push_back(t);
        }
        basis.back().push_back(p3);
        basis4.back().push_back(p4);
      }
    }
  }

  // The chain of a combination; with extra cuts every point is split at a random position (same function).
  // verschoven 1: the inner cuts moved by up to 4 % of the bar; 2: every point with a shift of its local
  // coordinate (the same stretches); 3: the bar's chain position moved by 0.25 (other stretches, the same bar
  // coordinates and so the same largest |x| of each point).
  RekLijst keten(int s, const double* f, int fam, int id, bool extraSneden, int verschoven = 0) {
    const auto& b = fam == 3 ? basis[s] : basis4[s];
    RekLijst l;
    std::uniform_real_distribution<double> u(0.2, 0.8);
    for (size_t k = 0; k < b[0].size(); ++k) {
      RekResultPoint p = b[0][k];
      for (int i = 0; i < 6; ++i) {
        if ((fam == 4 && i >= 4) || (fam == 3 && i >= 6)) continue;
        p.c[i] = 0;
        for (int g = 0; g < kBasis; ++g) p.c[i] += f[g] * b[g][k].c[i];
      }
      p.bg = p.id2 = p.id3 = id;
      if (extraSneden) {
        RekResultPoint a = p, c = p;
        a.lengte = p.lengte * u(rng);
        c.start = p.start + a.lengte;
        c.lengte = p.lengte - a.lengte;
        l.push_back(a);
        l.push_back(c);
      } else {
        l.push_back(p);
      }
    }
    for (size_t i = 0; i + 1 < l.size() && verschoven == 1; ++i) {
      const double d = 0.04 * lengte[static_cast<size_t>(s)] * (2 * u(rng) - 1);
      const double d2 = std::clamp(d, -0.4 * l[i].lengte, 0.4 * l[i + 1].lengte);
      l[i].lengte += d2;
      l[i + 1].start += d2;
      l[i + 1].lengte -= d2;
    }
    for (size_t i = 0; i < l.size(); ++i) {
      l[i].punt = static_cast<int32_t>(i + 1);
      if (verschoven == 2) l[i].verschuiving = 0.5;
      if (verschoven == 3) l[i].oorsprong += 0.25;
    }
    return l;
  }
};

void wisMerken(RekLijst& l) {
  for (RekResultPoint& p : l)
    for (int32_t* id : {&p.bg, &p.id2, &p.id3}) {
      if (*id > 2048) *id -= 2048;
      else if (*id > 1024) *id -= 1024;
    }
}

bool gelijk(const RekLijst& a, const RekLijst& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    uint8_t x[REK_RESULTPUNT_BYTES], y[REK_RESULTPUNT_BYTES];
    RekResultPointStore(a[i], x);
    RekResultPointStore(b[i], y);
    if (std::memcmp(x, y, sizeof x) != 0) return false;
  }
  return true;
}

// The envelope update of a model and, beside it, the straightforward merge of every chain.
struct Vergelijking {
  RekContext ctx;
  RekenModel m;
  std::vector<std::array<RekLijst, 12>> referentie{kStaven};
  int gevallen = 0;
  bool lineariseer = false;  // family 3 linearised

  Vergelijking() { m.staven.resize(kStaven); }

  void geval(const std::vector<RekLijst>& A, const std::vector<RekLijst>& B, int id) {
    m.lijsten.huidigA = std::make_unique<RekLijstArray>(kStaven);
    m.lijsten.huidigB = std::make_unique<RekLijstArray>(kStaven);
    for (int s = 0; s < kStaven; ++s) {
      (*m.lijsten.huidigA)[s] = A[s];
      (*m.lijsten.huidigB)[s] = B[s];
    }
    ASSERT_EQ(RekUpdateEnvelope(ctx, m, true, id, 1, lineariseer), 0);
    RekClearNewCaseMarks(m, 1);
    const int32_t stempel = id + 1024;
    for (int s = 0; s < kStaven; ++s)
      for (int q = 1; q <= 6; ++q) {
        const int slot = q <= 4 ? 2 * q - 2 : 8 + 2 * (q - 5);
        const RekLijst& k = q <= 4 ? A[s] : B[s];
        RekLijst& mn = referentie[s][slot];
        RekLijst& mx = referentie[s][slot + 1];
        ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, k.data(), static_cast<int>(k.size()), q <= 4 ? 3 : 4,
                                   q <= 4 ? q : q - 4, gevallen == 0, lineariseer, stempel),
                  0);
        wisMerken(mn);
        wisMerken(mx);
      }
    ++gevallen;
  }

  // Every list of the block equals the reference; the number of lists compared.
  int vergelijk(int na) {
    int n = 0;
    const RekResultBlok& blok = m.lijsten.blok[1];
    for (int s = 0; s < kStaven; ++s)
      for (int slot = 0; slot < 12; ++slot) {
        // After the first case the block holds slots 0 and 8 only, standing for every slot of their family.
        const int bron = blok.slot[slot] ? slot : (slot < 8 ? 0 : 8);
        const std::optional<RekLijst>& l = (*blok.slot[bron])[s];
        EXPECT_TRUE(l && gelijk(*l, referentie[s][slot])) << "after case " << na << " bar " << s + 1 << " slot " << slot;
        ++n;
      }
    return n;
  }
};

}  // namespace

struct Reeks {
  unsigned seed;
  int gevallen;
  bool bijnaGelijk;  // also combinations within a few 1e-11 of an earlier one (at the merge's tolerance)
  int bits = 512;  // the bound tests' form: 512 AVX-512F/VL, 256 AVX2, 0 plain
  bool schuif = false;  // every bar with a large shear deformation
  // The copies taken over in part from the previous one are compared with full builds (else they are taken
  // over, as in a run).
  bool controle = true;
  bool afsluiter = false;  // some cases' lists end in a closing point followed by a point far above the others
  // Every so many cases the block's compact copy is dropped (0: never), so that the next case merges into
  // settled envelopes whose chains have no copy yet.
  int kopieWegElke = 0;
  // The torsion chains get their extra cuts every so many cases, on other cases than the bending chains (0: on
  // the same cases), so that the two families' stretches of a bar differ often and change one after the other.
  int torsieSnedenElke = 0;
  // Of every four cases one with its inner cuts moved, one with its points' local coordinate shifted and one with
  // the bars' chain positions moved: source points whose start, length, origin or shift is not that of the
  // stretch their cell was built for.
  bool verschoven = false;
};

class RekEnvelopeCopy : public ::testing::TestWithParam<Reeks> {};

TEST_P(RekEnvelopeCopy, GivesTheEnvelopesOfTheStraightforwardMerge) {
  const Reeks reeks = GetParam();
  if (reeks.bits > RekEnvelopeVectorBitsAvailable())
    GTEST_SKIP() << "the processor has no " << (reeks.bits == 512 ? "AVX-512F/VL" : "AVX2");
  struct Breedte {
    int vorig;
    ~Breedte() { RekEnvelopeVectorBits(vorig); }
  } breedte{RekEnvelopeVectorBits(reeks.bits)};
  struct Controle {
    explicit Controle(bool aan) { RekEnvelopeCopyCheck(aan); }
    ~Controle() { RekEnvelopeCopyCheck(false); }
  } controle{reeks.controle};
  Diagrammen d(reeks.seed, reeks.schuif);
  Vergelijking v;
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<std::array<double, kBasis>> factoren;
  int vergeleken = 0;
  const int n = reeks.gevallen;
  for (int g = 0; g < n; ++g) {
    std::array<double, kBasis> f{};
    if (g % 10 == 9) {
      f = factoren[g - 5];  // a repeated combination: equal diagrams everywhere
    } else if (reeks.bijnaGelijk && g % 10 == 5) {
      // An earlier combination scaled by 1 +- 1e-11 .. 1e-8: the diagrams differ from envelope pieces by about the
      // merge's own tolerance (1e-10 of their size), where a bound that is not safe would skip a merge.
      const double schaal = 1 + (u(d.rng) < 0.5 ? -1 : 1) * std::pow(10.0, -11 + 3 * u(d.rng));
      f = factoren[g - 1 - static_cast<int>(u(d.rng) * 5)];
      for (double& x : f) x *= schaal;
    } else {
      f[0] = u(d.rng) < 0.5 ? 1.0 : 1.35;
      for (int k = 1; k < kBasis; ++k) f[k] = u(d.rng) < 0.3 ? 0.0 : 1.5 * u(d.rng);
    }
    factoren.push_back(f);
    // Every seventh case the chains have more points (another cut structure, more points than the cells).
    const bool extra = g % 7 == 3;
    std::vector<RekLijst> A, B;
    for (int s = 0; s < kStaven; ++s) {
      const int verschoven = !reeks.verschoven || extra ? 0 : g % 4;
      A.push_back(d.keten(s, f.data(), 3, g + 1, extra, verschoven));
      B.push_back(d.keten(s, f.data(), 4, g + 1,
                          reeks.torsieSnedenElke > 0 ? g % reeks.torsieSnedenElke == 1 : extra, verschoven));
    }
    if (reeks.afsluiter && g > 0 && g % 5 == 2) {
      // A closing point (bar 0) ends the list: the point behind it would win everywhere if it were merged.
      for (std::vector<RekLijst>* lijsten : {&A, &B})
        for (RekLijst& l : *lijsten) {
          RekResultPoint sluit = l.back(), achter = l.front();
          sluit.staaf = 0;
          for (int i = 0; i < 4; ++i) achter.c[i] *= 1e3;
          l.push_back(sluit);
          l.push_back(achter);
        }
    }
    v.geval(A, B, g + 1);
    if (::testing::Test::HasFatalFailure()) return;
    if (g % 10 == 0 || g == n - 1) vergeleken += v.vergelijk(g + 1);
    if (reeks.kopieWegElke > 0 && g % reeks.kopieWegElke == reeks.kopieWegElke - 1)
      RekDropEnvelopeCopy(v.m.lijsten.blok[1]);
  }
  EXPECT_EQ(vergeleken, ((n - 1) / 10 + 1 + ((n - 1) % 10 != 0)) * kStaven * 12);
  if (reeks.controle) {
    const auto [deels, verschil] = RekEnvelopeCopyCheck(true);
    EXPECT_GT(deels, 0);
    EXPECT_EQ(verschil, 0);
  }
}

// Long runs: the envelopes settle, so that nearly every source point is decided by the cells and the pieces
// behind them rather than by the exact merge.
INSTANTIATE_TEST_SUITE_P(Seeds, RekEnvelopeCopy,
                         ::testing::Values(Reeks{1u, 120, false}, Reeks{2u, 120, false}, Reeks{3u, 120, false},
                                           Reeks{17u, 120, false}, Reeks{2024u, 120, false}, Reeks{7u, 600, true},
                                           Reeks{8u, 400, true}, Reeks{99u, 300, false},
                                           Reeks{2u, 120, false, 0}, Reeks{7u, 600, true, 0},
                                           Reeks{5u, 400, true, 512, true}, Reeks{5u, 400, true, 0, true},
                                           Reeks{1u, 120, false, 512, false, false},
                                           Reeks{7u, 600, true, 512, false, false},
                                           Reeks{5u, 400, true, 512, true, false},
                                           Reeks{11u, 200, false, 512, false, true, true},
                                           Reeks{11u, 200, false, 0, false, true, true},
                                           Reeks{2u, 120, false, 256}, Reeks{7u, 600, true, 256},
                                           Reeks{5u, 400, true, 256, true},
                                           Reeks{11u, 200, false, 256, false, true, true},
                                           Reeks{3u, 300, true, 512, false, true, false, 7},
                                           Reeks{5u, 300, true, 0, true, false, true, 1},
                                           Reeks{8u, 200, false, 256, false, true, false, 23},
                                           Reeks{13u, 300, true, 512, false, true, false, 0, 3},
                                           Reeks{14u, 300, false, 0, true, true, true, 0, 2},
                                           Reeks{16u, 300, true, 512, false, true, false, 0, 0, true},
                                           Reeks{17u, 300, true, 256, true, true, false, 0, 0, true},
                                           Reeks{18u, 200, false, 0, false, true, false, 0, 0, true}));

// The exact merge takes a part of the stretch only where it is longer than a millimetre and the source exceeds
// the chain at its middle by more than 1e-10 of their size; the update decides without it those sources that
// stay below the chain's pieces that far inside their ends.  Per bar a source that exceeds a constant shear of
// 100 (the tolerance 1e-8) from an end of the bar up to a crossing d from it, by f tolerances at the middle of
// that part, on the maximum or (below) on the minimum chain: it wins exactly where d > 1 mm and f > 1.  Within
// 0.6 mm of the end the 1.1 mm sources stay below the chain by more than the tolerance: an update that looked
// 0.1 mm less far inside the ends would leave them out.  The sources also split in two points at 0.5: their
// stretches are not those of the cells, which were built for the whole bar, and the lists' own test decides.
TEST(RekEnvelopeCopy, SourcesCrossingTheEnvelopeNearAnEndAreMergedAsTheExactMergeWould) {
  const struct {
    bool maximum, begin;
    double d, f;  // crossing from the end (m), excess at the middle of the part in tolerances
    bool wint;
  } rij[kStaven] = {
      {true, true, 0.0008, 1.5, false},  {true, true, 0.0011, 1.05, true},   {true, false, 0.0011, 1.05, true},
      {false, true, 0.0011, 1.05, true}, {false, false, 0.0008, 1.5, false}, {true, true, 0.0011, 0.9, false},
      {true, true, 0.003, 1.05, true},   {true, false, 0.0003, 3.0, false},  {false, false, 0.0013, 1.05, true},
      {true, true, 0.0, 0.0, false},
  };
  for (int proef = 0; proef < 6; ++proef) {
    const int bits = proef < 2 ? 512 : proef < 4 ? 256 : 0;
    const bool gesplitst = proef % 2 == 1;
    if (bits > RekEnvelopeVectorBitsAvailable()) continue;
    SCOPED_TRACE(bits == 512 ? "AVX-512 form" : bits == 256 ? "AVX2 form" : "plain form");
    SCOPED_TRACE(gesplitst ? "sources in two points" : "sources in one point");
    struct Breedte {
      int vorig;
      ~Breedte() { RekEnvelopeVectorBits(vorig); }
    } breedte{RekEnvelopeVectorBits(bits)};
    // Shear c_2 + c_1 x on x in [0, 1]: the chain 100, the source 100 +- c (d - x) from the start
    // (100 +- c (x - (1 - d)) to the end), c = 2 f 1e-8 / d: f 1e-8 at the middle of the part.
    auto punt = [](int s, double c2, double c1, int id) {
      RekResultPoint p;
      p.RI = 3;
      p.staaf = s + 1;
      p.start = 0;
      p.lengte = 1;
      p.punt = 1;
      p.c[1] = c1;
      p.c[2] = c2;
      p.c[3] = -40;
      p.c[6] = 5000;
      p.bg = p.id2 = p.id3 = id;
      return p;
    };
    auto torsie = [](int s, int id) {
      RekResultPoint t;
      t.RI = 4;
      t.staaf = s + 1;
      t.start = 0;
      t.lengte = 1;
      t.punt = 1;
      t.c[2] = 3;
      t.c[4] = 800;
      t.bg = t.id2 = t.id3 = id;
      return t;
    };
    Vergelijking v;
    for (int g = 0; g < 3; ++g) {
      std::vector<RekLijst> A, B;
      for (int s = 0; s < kStaven; ++s) {
        double c2 = 100, c1 = 0;
        if (g == 2 && rij[s].d > 0) {
          const double c = 2 * rij[s].f * 1e-8 / rij[s].d * (rij[s].maximum ? 1 : -1);
          if (rij[s].begin) {
            c2 += c * rij[s].d;
            c1 = -c;
          } else {
            c2 -= c * (1 - rij[s].d);
            c1 = c;
          }
        } else if (g == 2) {
          c1 = -2e-6;  // meets the chain at the start and stays below it
        }
        RekLijst a{punt(s, c2, c1, g + 1)};
        if (g == 2 && gesplitst) {
          a[0].lengte = 0.5;
          a.push_back(a[0]);
          a[1].start = 0.5;
          a[1].punt = 2;
        }
        A.push_back(a);
        B.push_back(RekLijst{torsie(s, g + 1)});
      }
      v.geval(A, B, g + 1);
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(v.vergelijk(3), kStaven * 12);
    const RekResultBlok& blok = v.m.lijsten.blok[1];
    for (int s = 0; s < kStaven; ++s) {
      // The shear chain of the source's side: a piece of it taken over, or the chain as it was.
      const int slot = rij[s].maximum ? 1 : 0;
      const std::optional<RekLijst>& l = (*blok.slot[slot])[s];
      ASSERT_TRUE(l) << "bar " << s + 1;
      EXPECT_EQ(l->size(), rij[s].wint ? 2u : 1u) << "bar " << s + 1;
    }
  }
}

TEST(RekEnvelopeCopy, TheVectorWidthIsLoweredToWhatTheProcessorHas) {
  const int beschikbaar = RekEnvelopeVectorBitsAvailable();
  ASSERT_TRUE(beschikbaar == 0 || beschikbaar == 256 || beschikbaar == 512);
  const int vorig = RekEnvelopeVectorBits(0);
  EXPECT_EQ(vorig, beschikbaar);  // the widest is the default
  const struct {
    int gevraagd, gekregen;
  } gevallen[] = {{512, std::min(512, beschikbaar)}, {256, std::min(256, beschikbaar)}, {300, std::min(256, beschikbaar)},
                  {1024, beschikbaar}, {128, 0}, {0, 0}, {-5, 0}};
  for (const auto& g : gevallen) {
    RekEnvelopeVectorBits(g.gevraagd);
    EXPECT_EQ(RekEnvelopeVectorBits(g.gevraagd), g.gekregen) << g.gevraagd;
  }
  RekEnvelopeVectorBits(256);
  EXPECT_EQ(RekEnvelopeWideVectors(true), beschikbaar > 0);
  EXPECT_EQ(RekEnvelopeVectorBits(0), beschikbaar);
  EXPECT_FALSE(RekEnvelopeWideVectors(false));
  RekEnvelopeVectorBits(vorig);
}

TEST(RekEnvelopeCopy, AListChangedFromOutsideIsMergedAsItStandsNow) {
  // The maximum moment of bar 1 is lowered through the accessor after some cases: the next case's merge works
  // on the lowered list (the copy taken before the change is not used).
  Diagrammen d(5);
  Vergelijking v;
  const double f[kBasis] = {1, 0.5, 0.5, 0.5, 0.5};
  for (int g = 0; g < 12; ++g) {
    double h[kBasis];
    for (int k = 0; k < kBasis; ++k) h[k] = f[k] * (1 + 0.05 * ((g * 7 + k * 3) % 5));
    std::vector<RekLijst> A, B;
    for (int s = 0; s < kStaven; ++s) {
      A.push_back(d.keten(s, h, 3, g + 1, false));
      B.push_back(d.keten(s, h, 4, g + 1, false));
    }
    v.geval(A, B, g + 1);
    if (g == 5) {
      RekLijstArray* a = RekGetResultArray(&v.m, 1, 3);
      ASSERT_NE(a, nullptr);
      for (RekResultPoint& p : *(*a)[0]) p.c[3] -= 1e3;  // in place: same list, same size
      for (RekResultPoint& p : v.referentie[0][3]) p.c[3] -= 1e3;
    }
  }
  EXPECT_EQ(v.vergelijk(12), kStaven * 12);
}

TEST(RekEnvelopeCopy, BarsOutsideTheBarFilterAreNotMerged) {
  // A filter shorter than the model (the bars beyond it are filtered too), in every vector form: the bars it
  // keeps get the envelopes of the straightforward merge, the others no lists.
  const std::vector<int32_t> filter = {1, 0, 1, 1, 0, 0, 1};
  for (const int bits : {512, 256, 0}) {
    if (bits > RekEnvelopeVectorBitsAvailable()) continue;
    struct Breedte {
      int vorig;
      ~Breedte() { RekEnvelopeVectorBits(vorig); }
    } breedte{RekEnvelopeVectorBits(bits)};
    Diagrammen d(9);
    Vergelijking v;
    v.ctx.resultaat.staafFilter = filter;
    std::uniform_real_distribution<double> u(0, 1);
    for (int g = 0; g < 60; ++g) {
      double f[kBasis] = {u(d.rng) < 0.5 ? 1.0 : 1.35};
      for (int k = 1; k < kBasis; ++k) f[k] = u(d.rng) < 0.3 ? 0.0 : 1.5 * u(d.rng);
      std::vector<RekLijst> A, B;
      for (int s = 0; s < kStaven; ++s) {
        A.push_back(d.keten(s, f, 3, g + 1, g % 7 == 3));
        B.push_back(d.keten(s, f, 4, g + 1, g % 7 == 3));
      }
      v.geval(A, B, g + 1);
      if (::testing::Test::HasFatalFailure()) return;
    }
    const RekResultBlok& blok = v.m.lijsten.blok[1];
    for (int s = 0; s < kStaven; ++s)
      for (int slot = 0; slot < 12; ++slot) {
        const std::optional<RekLijst>& l = (*blok.slot[slot])[s];
        if (s < static_cast<int>(filter.size()) && filter[s] != 0)
          EXPECT_TRUE(l && gelijk(*l, v.referentie[s][slot])) << bits << " bits, bar " << s + 1 << " slot " << slot;
        else
          EXPECT_TRUE(!l || l->empty()) << bits << " bits, bar " << s + 1 << " slot " << slot;
      }
  }
}

TEST(RekEnvelopeCopy, AMomentEnvelopeOfManyPeaksIsMergedAsItShould) {
  // Narrow moment parabolas of nearly equal height peaking at random positions: the maximum moment breaks up
  // into a piece per peak, on some stretches more than a cell is built over; later cases stay mostly below it.
  // Every form of the bound tests (the pieces behind a cell four at a time: cells of many pieces, and of a
  // number that leaves lanes of the last four empty).
  for (const int bits : {512, 256, 0}) {
    SCOPED_TRACE(bits == 512 ? "AVX-512 form" : bits == 256 ? "AVX2 form" : "plain form");
    if (bits > RekEnvelopeVectorBitsAvailable()) {
      std::printf("the processor has no %s: that form is not compared\n", bits == 512 ? "AVX-512F/VL" : "AVX2");
      continue;
    }
    struct Breedte {
      int vorig;
      ~Breedte() { RekEnvelopeVectorBits(vorig); }
    } breedte{RekEnvelopeVectorBits(bits)};
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> u(0, 1);
    Vergelijking v;
    const double sneden[5] = {0, 0.7, 1.6, 2.2, 3.0};
    const int n = 320;
    for (int g = 0; g < n; ++g) {
      std::vector<RekLijst> A, B;
      for (int s = 0; s < kStaven; ++s) {
        // M = H - b (x - a)^2 over the whole bar, with shear, rotation and deflection following from it.
        const double a = 3 * u(rng), b = 60 + u(rng), H = (g < 260 ? 10 : 9.5) + 0.05 * u(rng);
        RekLijst l3, l4;
        for (int k = 0; k < 4; ++k) {
          RekResultPoint p;
          p.RI = 3;
          p.staaf = s + 1;
          p.punt = k + 1;
          p.bg = p.id2 = p.id3 = g + 1;
          p.start = sneden[k];
          p.lengte = sneden[k + 1] - sneden[k];
          p.c[0] = 0;
          p.c[1] = -2 * b;
          p.c[2] = 2 * b * a;
          p.c[3] = H - b * a * a;
          p.c[4] = u(rng) - 0.5;
          p.c[5] = u(rng) - 0.5;
          p.c[6] = 5000;
          p.c[7] = s % 2 == 0 ? 2e5 : 0;
          l3.push_back(p);
          RekResultPoint t = p;
          t.RI = 4;
          for (int i = 0; i < 8; ++i) t.c[i] = i < 4 ? u(rng) - 0.5 : 0;
          t.c[4] = 800;
          l4.push_back(t);
        }
        A.push_back(l3);
        B.push_back(l4);
      }
      v.geval(A, B, g + 1);
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(v.vergelijk(n), kStaven * 12);
    size_t meeste = 0;
    for (const std::optional<RekLijst>& l : *v.m.lijsten.blok[1].slot[3])
      meeste = std::max(meeste, l->size());
    EXPECT_GT(meeste, 128u);  // more pieces than four cells of 32: some stretch has more than a cell is built over
  }
}

TEST(RekEnvelopeCopy, LinearisedEnvelopesAreThoseOfTheStraightforwardMerge) {
  // With the linearise switch every level goes to the lists: the same chains as merging each one directly.
  Diagrammen d(12);
  Vergelijking v;
  v.lineariseer = true;
  std::uniform_real_distribution<double> u(0, 1);
  const int n = 25;
  for (int g = 0; g < n; ++g) {
    double f[kBasis];
    f[0] = 1;
    for (int k = 1; k < kBasis; ++k) f[k] = 1.5 * u(d.rng);
    std::vector<RekLijst> A, B;
    for (int s = 0; s < kStaven; ++s) {
      A.push_back(d.keten(s, f, 3, g + 1, false));
      B.push_back(d.keten(s, f, 4, g + 1, false));
    }
    v.geval(A, B, g + 1);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(v.vergelijk(n), kStaven * 12);
  EXPECT_TRUE((*v.m.lijsten.blok[1].slot[3])[0]->front().lineair());
}
