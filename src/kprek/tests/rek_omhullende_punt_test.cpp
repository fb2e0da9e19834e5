// The merge of single source points into envelope chains over long random runs: every chain after every merge
// (points, stored form, return code) against the fingerprint of the chains the merge has always given, and the
// chains stay unbroken.  The runs cross, split, take over whole points and runs of points, join the pieces
// taken from one source point, carry shear deformation, bedded points and thermal terms, and fill chains up
// to their room (error 10).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "rek_omhullende.h"

using namespace kprek;

namespace {

struct MergeRun {
  unsigned seed;
  int familie;      // 3 bending, 4 torsion
  int ruimte;       // points a chain may hold
  bool vreemd;      // bedded and thermal points, and points of the chain marked as taken by an earlier merge
  uint64_t vingerafdruk;
};

// A chain of one bar over random cuts of [0, L]; the coefficients of base diagrams times random factors, so
// that sources and envelope cross now and then rather than everywhere.
RekLijst keten(std::mt19937& rng, int fam, double L, double oorsprong, const std::vector<std::vector<double>>& basis,
               bool vreemd, int id) {
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<double> sneden{0};
  const int binnen = static_cast<int>(u(rng) * 4);
  for (int k = 1; k <= binnen; ++k) sneden.push_back(L * (k + 0.8 * (u(rng) - 0.5)) / (binnen + 1));
  sneden.push_back(L);
  double f[4];
  for (double& x : f) x = u(rng) < 0.3 ? 0.0 : 2 * u(rng) - 0.5;
  RekLijst l;
  for (size_t k = 0; k + 1 < sneden.size(); ++k) {
    RekResultPoint p;
    p.bg = p.id2 = p.id3 = id;
    p.RI = fam;
    p.staaf = 1;
    p.oorsprong = oorsprong;
    p.start = sneden[k];
    p.lengte = sneden[k + 1] - sneden[k];
    const int nc = fam == 3 ? 6 : 4;
    for (int i = 0; i < nc; ++i) {
      p.c[i] = 0;
      for (int b = 0; b < 4; ++b) p.c[i] += f[b] * basis[b][i];
    }
    if (fam == 3) {
      p.c[6] = 5000;
      p.c[7] = u(rng) < 0.3 ? 3e4 : 0;
    } else {
      p.c[4] = 800;
    }
    if (vreemd && fam == 3 && u(rng) < 0.05) {
      p.c[7] = -0.8;  // bedded: Hetényi's form in the stretch's own coordinate
      p.verschuiving = u(rng);
    }
    if (vreemd && u(rng) < 0.05) p.thermisch = 3 * u(rng);
    l.push_back(p);
  }
  for (size_t i = 0; i < l.size(); ++i) l[i].punt = static_cast<int32_t>(i + 1);
  return l;
}

void voegToe(uint64_t& h, const uint8_t* b, size_t n) {
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}

class RekEnvelopeMergePointRun : public ::testing::TestWithParam<MergeRun> {};

}  // namespace

TEST_P(RekEnvelopeMergePointRun, GivesTheChainsItAlwaysGave) {
  const MergeRun run = GetParam();
  std::mt19937 rng(run.seed);
  std::uniform_real_distribution<double> u(0, 1);
  RekContext ctx;
  const double L = 3 + 3 * u(rng), oorsprong = run.seed % 2 ? 4.5 : 0.0;
  std::vector<std::vector<double>> basis(4, std::vector<double>(6));
  for (auto& b : basis)
    for (double& c : b) c = 20 * (u(rng) - 0.5);
  const int niveaus = run.familie == 3 ? 4 : 2;
  // Per level the minimum and maximum chain, started from the first case.
  std::vector<RekLijst> ketens;
  for (int q = 1; q <= niveaus; ++q)
    for (int kant = 0; kant < 2; ++kant) {
      ketens.push_back(keten(rng, run.familie, L, oorsprong, basis, run.vreemd, 1));
      if (run.vreemd && ketens.back().size() > 1) ketens.back()[1].ITER = -1;  // as left by a merge in progress
    }
  uint64_t h = 1469598103934665603ull;
  int fouten = 0, punten = 0;
  for (int geval = 2; geval <= 60; ++geval) {
    const RekLijst bron = keten(rng, run.familie, L, oorsprong, basis, run.vreemd, geval);
    for (int q = 1; q <= niveaus; ++q)
      for (int kant = 0; kant < 2; ++kant) {
        RekLijst& env = ketens[static_cast<size_t>(2 * (q - 1) + kant)];
        for (const RekResultPoint& s : bron) {
          const int rc = RekEnvelopeMergePoint(ctx, s, env, run.ruimte, run.familie, q, kant, geval + 1024);
          fouten += rc != 0;
          const int32_t kop[2] = {rc, static_cast<int32_t>(env.size())};
          voegToe(h, reinterpret_cast<const uint8_t*>(kop), sizeof kop);
          for (const RekResultPoint& p : env) {
            uint8_t b[REK_RESULTPUNT_BYTES];
            RekResultPointStore(p, b);
            voegToe(h, b, sizeof b);
          }
          // The chain stays unbroken over the bar.
          ASSERT_FALSE(env.empty());
          EXPECT_NEAR(env.front().begin(), oorsprong, 1e-9);
          EXPECT_NEAR(env.back().eind(), oorsprong + L, 1e-9);
          for (size_t i = 1; i < env.size(); ++i) ASSERT_NEAR(env[i].begin(), env[i - 1].eind(), 1e-9);
          punten += static_cast<int>(env.size());
        }
      }
  }
  if (run.ruimte < REK_MAX_PUNTEN) EXPECT_GT(fouten, 0);  // the small chains filled up
  else EXPECT_EQ(fouten, 0);
  EXPECT_GT(punten, 0);
  EXPECT_EQ(h, run.vingerafdruk) << std::hex << "0x" << h;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, RekEnvelopeMergePointRun,
    ::testing::Values(MergeRun{1u, 3, REK_MAX_PUNTEN, false, 0x7d61b84cee69bb70ull},
                      MergeRun{2u, 3, REK_MAX_PUNTEN, false, 0x9c4dc6892094dd91ull},
                      MergeRun{3u, 4, REK_MAX_PUNTEN, false, 0xd623d879cfbc8698ull},
                      MergeRun{4u, 3, 6, false, 0x3965398f8d9ee83aull},
                      MergeRun{5u, 3, REK_MAX_PUNTEN, true, 0xf14393fd0053e477ull},
                      MergeRun{6u, 4, 5, true, 0x87e464b37e61ef0aull},
                      MergeRun{7u, 3, 9, true, 0xf735c91c73694470ull}));
