// Benchmarks of the concrete library: 100,000 reinforcement designs of a section with a top and a bottom
// layer, and 100,000 shear-zone evaluations (v_Ed, v_Rd,c, v_Rd,max, stirrups, spacing).
#include <benchmark/benchmark.h>

#include "kpbet.h"
#include "kputl_contour.h"

using namespace kpbet;

namespace {

struct Balk {
  KpbetDoorsnede drsn;
  KpbetBeton* beton = nullptr;
  KpbetBetonStaal* staal = nullptr;
  bool ok = false;
  Balk() {
    KPBET_Init_Drsn(&drsn, 0, 28);
    ContourPunt* c = nullptr;
    int32_t n = 0;
    if (CreateContour(0, 500, 300, 0, 0, 0, 0, 0, 0, 0, 0, &c, &n) != 1) return;
    KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &beton);
    KPBET_Create_BetonStaal(STAAL_B500B, 0, 0, 0, 0, 0, &staal, 0);
    KpbetOppervlak o{beton, 0, 0, n, c};
    KPBET_Set_Drsn_Oppervlak(&drsn, 0, 1, &o);
    FreeContour(c);
    ok = KPBET_Bepaal_Drsn_Grootheden(&drsn, DRSN_ALLES, 2, 0, 0) == 1 &&
         KPBET_Set_Drsn_Pos_LangsWapening(&drsn, -46, -454) == 1;
  }
  ~Balk() {
    KPBET_Delete_Materiaal(&beton);
    KPBET_Delete_Materiaal(&staal);
  }
};

void BM_BerekenWapening(benchmark::State& state) {
  Balk b;
  if (!b.ok) {
    state.SkipWithError("section not built");
    return;
  }
  for (auto _ : state) {
    double som = 0;
    for (int i = 0; i < 100000; ++i) {
      KpbetWapRes r;
      const double M = (i % 2 ? 1.0 : -1.0) * (10e6 + 5e3 * (i % 1000));  // 10..15 kNm .. 510 kNm, both faces
      KPBET_Bereken_Wapening(&b.drsn, b.staal, M * (1 + i % 100) / 10.0, 0.0, &r);
      som += r.As[0] + r.As[1];
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(BM_BerekenWapening)->Unit(benchmark::kMillisecond);

void BM_Dwarskrachtzones(benchmark::State& state) {
  Balk b;
  if (!b.ok) {
    state.SkipWithError("section not built");
    return;
  }
  const double theta = KPBET_GetDefaultTheta(2), fywd = 500 / 1.15;
  for (auto _ : state) {
    double som = 0;
    for (int i = 0; i < 100000; ++i) {
      const double V = 20e3 + 5.0 * (i % 50000), M = -100e6;
      const double vEd = KPBET_tau_optredend(&b.drsn, M, 300, V);
      const double vRdc = KPBET_tau_opneembaar_beton(&b.drsn, M, 0.0, 300, 800);
      const double vRd = KPBET_bepaal_tau_max(&b.drsn, M, 0.0, theta, 90.0);
      double asw = 0;
      KPBET_bep_a_dwkwap(&b.drsn, M, 0.0, vEd > vRdc ? vEd : 0.0, 300, fywd, theta, 90.0, &asw);
      som += KPBET_Wap_Bep_Bgl_Hoh_Benodigd(V, 100.5, 0.9 * 454, fywd, theta, 90.0) + vRd + asw;
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(BM_Dwarskrachtzones)->Unit(benchmark::kMillisecond);

}  // namespace
