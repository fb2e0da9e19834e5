// Benchmark of factorising and solving the band system of an N x N grillage.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

#include "rek_analyse.h"
#include "rek_band.h"
#include "rek_element.h"
#include "rek_model.h"

namespace {

using namespace kprek;

// Square grillage of n x n nodes at 2 m spacing, concrete beams 300 x 600 between neighbours,
// every edge node supported in w.
RekenModel maakRooster(int n) {
  RekenModel m;
  m.materialen.push_back({3e7, 0.2, 3e7, 1e-5, 25, 0, 0});
  RekDoorsnede d;
  d.A = 0.18;
  d.I = 0.0054;
  d.It = 0.0037;
  d.kappa = 1.2;
  m.doorsneden.push_back(d);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) m.knopen.push_back({j * n + i + 1, 2.0 * i, 0.0, 2.0 * j, 0, 0});
  auto staaf = [&](int a, int b) {
    RekStaaf s;
    s.nummer = m.aantalStaven() + 1;
    s.beginKnoop = a + 1;
    s.eindKnoop = b + 1;
    s.lengte = 2.0;
    m.staven.push_back(s);
    RekStaafDeel dl;
    dl.staaf = s.nummer;
    dl.lengte = 2.0;
    m.staafDelen.push_back(dl);
  };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      if (i + 1 < n) staaf(j * n + i, j * n + i + 1);
      if (j + 1 < n) staaf(j * n + i, (j + 1) * n + i);
    }
  RekVulEersteDelen(m);
  return m;
}

struct Rooster {
  RekContext ctx;
  RekenModel m;
  RekBandOplosser oplosser;
  RekBandMatrix basis;

  explicit Rooster(int n) : m(maakRooster(n)) {
    std::vector<double> xy;
    for (const RekKnoop& k : m.knopen) {
      xy.push_back(k.x);
      xy.push_back(k.y);
    }
    std::vector<std::pair<int, int>> paren;
    for (const RekStaaf& s : m.staven) paren.emplace_back(s.beginKnoop - 1, s.eindKnoop - 1);
    oplosser.analyseer(ctx, m.aantalKnopen(), xy, paren);
    oplosser.maakBand(basis);
    std::vector<RekStaafWerk> werk = RekMaakStaafWerk(m);
    for (RekStaafWerk& w : werk) {
      RekBarMatrices(ctx, m, w);
      RekMat6 Kg;
      RekBarToGlobal(w, w.K, Kg);
      RekAddBarToBand(w, Kg, basis, oplosser.positie());
    }
    const auto& pos = oplosser.positie();
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        if (i == 0 || j == 0 || i == n - 1 || j == n - 1) {
          const int e = 3 * pos[j * n + i] + 1;
          basis.op(e, e) += 1e12;
        }
  }
};

void BM_BandFactoriseSolve(benchmark::State& state) {
  Rooster r(static_cast<int>(state.range(0)));
  RekBandMatrix werk;
  r.oplosser.maakBand(werk);
  std::vector<double> rhs(r.oplosser.N(), 1.0);
  for (auto _ : state) {
    RekBandCopy(werk, r.basis);
    if (r.oplosser.factoriseer(werk) != REK_OK) {
      state.SkipWithError("singular");
      break;
    }
    std::fill(rhs.begin(), rhs.end(), 1.0);
    r.oplosser.los(werk, rhs.data());
    benchmark::DoNotOptimize(rhs.data());
  }
  state.counters["N"] = r.oplosser.N();
  state.counters["W"] = r.oplosser.W();
}
BENCHMARK(BM_BandFactoriseSolve)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// One load case end to end: load vector, bar matrices, base band, solution and result tables.
void BM_CaseSolve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  RekContext ctx;
  RekenModel m = maakRooster(n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      if (i == 0 || j == 0 || i == n - 1 || j == n - 1) {
        RekSteunpunt r;
        RekAddSupportRow(r, j * n + i + 1, STEUN_VAST, 2, 0, 0, -1);
        m.steunpunten.push_back(r);
      }
  m.belastingGevallen.resize(1);
  m.belastingGevallen[0].eigenGewichtZ = -1.0;  // self weight downward
  RekKnoopLast p;
  p.knoop = (n / 2) * n + n / 2 + 1;
  p.waarde = -100;
  m.belastingGevallen[0].knoopLasten.push_back(p);
  RekAnalyse an(ctx, m);
  an.analyseer();
  // Warm iterations only: the first solve analyses the sparse pattern and makes the kept storage, which every
  // later case of a run takes again.
  if (an.berekenGeval(0) != REK_OK) state.SkipWithError("case failed");
  for (auto _ : state) {
    if (an.berekenGeval(0) != REK_OK) {
      state.SkipWithError("case failed");
      break;
    }
    benchmark::DoNotOptimize(m.knoopResA.data());
  }
  rusage r{};
  ::getrusage(RUSAGE_SELF, &r);
  state.counters["peak_rss_MB"] = static_cast<double>(r.ru_maxrss) / 1024;  // of the process so far
}
BENCHMARK(BM_CaseSolve)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
