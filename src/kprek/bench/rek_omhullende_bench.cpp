// Benchmark of the envelope update: the result chains of 999 combinations merged into the envelopes of 999
// bars of a grillage (families 3 and 4).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "rek_analyse.h"
#include "rek_omhullende.h"
#include "rek_staafresultaten.h"

namespace {

using namespace kprek;

// Grillage of nx x ny nodes at 3 m, beams 300 x 600, corner and edge nodes supported.
RekenModel maakRooster(int nx, int ny) {
  RekenModel m;
  m.materialen.push_back({3e7, 0.2, 3e7, 1e-5, 25, 0, 0});
  RekDoorsnede d;
  d.A = 0.18;
  d.I = 0.0054;
  d.It = 0.0037;
  d.kappa = 1.2;
  m.doorsneden.push_back(d);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.knopen.push_back({j * nx + i + 1, 3.0 * i, 0.0, 3.0 * j, 0, 0});
  auto staaf = [&](int a, int b) {
    RekStaaf s;
    s.nummer = m.aantalStaven() + 1;
    s.beginKnoop = a + 1;
    s.eindKnoop = b + 1;
    s.lengte = 3.0;
    m.staven.push_back(s);
    RekStaafDeel dl;
    dl.staaf = s.nummer;
    dl.lengte = 3.0;
    m.staafDelen.push_back(dl);
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (i + 1 < nx) staaf(j * nx + i, j * nx + i + 1);
      if (j + 1 < ny) staaf(j * nx + i, (j + 1) * nx + i);
    }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      if (i == 0 || j == 0 || i == nx - 1 || j == ny - 1) {
        RekSteunpunt r;
        RekAddSupportRow(r, j * nx + i + 1, STEUN_VAST, 2, 0, 0, -1);
        m.steunpunten.push_back(r);
      }
  RekVulEersteDelen(m);
  return m;
}

// Six load cases on every bar (uniform, random uniform, random mid-span force, random torque); their chains
// share the cuts 0, L/2, L, so that a combination's chains are the factored sums of the coefficients.
struct Gevallen {
  RekContext ctx;
  RekenModel m = maakRooster(23, 23);
  std::vector<RekLijstArray> A, B;
  static constexpr int kGevallen = 6, kStaven = 999, kKombinaties = 999;
  Gevallen() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    m.belastingGevallen.resize(kGevallen);
    for (int g = 0; g < kGevallen; ++g)
      for (int s = 1; s <= m.aantalStaven(); ++s) {
        RekStaafLast q;
        q.staaf = s;
        q.code = 10;
        q.waarde1 = q.waarde2 = g == 0 ? -5.0 : 10 * u(rng);
        m.belastingGevallen[g].staafLasten.push_back(q);
        RekStaafLast p;
        p.staaf = s;
        p.code = 11;
        p.waarde1 = 20 * u(rng);
        p.a = 1.5;
        m.belastingGevallen[g].staafLasten.push_back(p);
        RekStaafLast t;
        t.staaf = s;
        t.code = 1;
        t.waarde1 = t.waarde2 = 2 * u(rng);
        m.belastingGevallen[g].staafLasten.push_back(t);
      }
    RekAnalyse an(ctx, m);
    for (int g = 0; g < kGevallen; ++g) {
      if (an.berekenGeval(g) != REK_OK) throw std::runtime_error("case failed");
      A.push_back(*m.lijsten.huidigA);
      B.push_back(*m.lijsten.huidigB);
    }
    ctx.resultaat.staafFilter.assign(m.aantalStaven(), 0);
    for (int s = 0; s < kStaven; ++s) ctx.resultaat.staafFilter[s] = 1;
  }
  // The chains of combination k into the current list arrays.
  void kombinatie(int k, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(0, 1);
    double f[kGevallen];
    f[0] = u(rng) < 0.5 ? 1.0 : 1.35;
    for (int g = 1; g < kGevallen; ++g) f[g] = u(rng) < 0.4 ? 0.0 : 1.5 * u(rng);
    for (int fam = 0; fam < 2; ++fam) {
      RekLijstArray& doel = fam == 0 ? *m.lijsten.huidigA : *m.lijsten.huidigB;
      const std::vector<RekLijstArray>& bron = fam == 0 ? A : B;
      for (int s = 0; s < kStaven; ++s) {
        RekLijst& l = *doel[s];
        l = *bron[0][s];
        const int nc = KPEXT_GET_N_VERGL(l[0].RI);
        for (size_t i = 0; i < l.size(); ++i) {
          for (int c = 0; c < nc; ++c) {
            l[i].c[c] = 0;
            for (int g = 0; g < kGevallen; ++g) l[i].c[c] += f[g] * (*bron[g][s])[i].c[c];
          }
          l[i].bg = l[i].id2 = l[i].id3 = k + 1;
        }
      }
    }
  }
};

void BM_Envelope999x999(benchmark::State& state) {
  Gevallen g;
  for (auto _ : state) {
    state.PauseTiming();
    RekResetResultLists(g.m.lijsten, -51);  // envelope kind 1 and the current case
    g.m.lijsten.huidigA = std::make_unique<RekLijstArray>(g.A[0]);
    g.m.lijsten.huidigB = std::make_unique<RekLijstArray>(g.B[0]);
    std::mt19937 rng(5);
    state.ResumeTiming();
    for (int k = 0; k < Gevallen::kKombinaties; ++k) {
      state.PauseTiming();
      g.kombinatie(k, rng);
      state.ResumeTiming();
      if (RekUpdateEnvelope(g.ctx, g.m, true, k + 1, 1, false) != 0) {
        state.SkipWithError("merge failed");
        break;
      }
      RekClearNewCaseMarks(g.m, 1);
    }
    benchmark::DoNotOptimize(g.m.lijsten.blok[1].slot[3].get());
  }
  // Points and a fingerprint of the envelopes (FNV-1a over the stored form of every point), so that a change of
  // the merge that alters any result shows.
  size_t punten = 0;
  uint64_t h = 1469598103934665603ull;
  for (const auto& a : g.m.lijsten.blok[1].slot)
    if (a)
      for (const auto& l : *a)
        if (l) {
          punten += l->size();
          for (const RekResultPoint& p : *l) {
            uint8_t b[REK_RESULTPUNT_BYTES];
            RekResultPointStore(p, b);
            for (uint8_t c : b) h = (h ^ c) * 1099511628211ull;
          }
        }
  state.counters["punten"] = static_cast<double>(punten);
  state.counters["vingerafdruk"] = static_cast<double>(h >> 48);  // 16 bits print exactly
  // The counter is shown rounded (54.94k): the whole fingerprint, so that a run compares bit for bit.
  std::fprintf(stderr, "envelope fingerprint %016llx, %zu points\n", static_cast<unsigned long long>(h), punten);
}
BENCHMARK(BM_Envelope999x999)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the bound tests in the vector form of the argument (256 AVX2, 512 AVX-512F/VL), to compare the
// forms in one process.
void BM_Envelope999x999Vectors(benchmark::State& state) {
  const int vorig = RekEnvelopeVectorBits(static_cast<int>(state.range(0)));
  BM_Envelope999x999(state);
  RekEnvelopeVectorBits(vorig);
}
BENCHMARK(BM_Envelope999x999Vectors)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(256)->Arg(512);

}  // namespace
