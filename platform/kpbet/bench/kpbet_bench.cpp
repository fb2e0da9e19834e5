// Benchmarks of the concrete library: 100,000 reinforcement designs of a section with a top and a bottom
// layer, 100,000 shear-zone evaluations (v_Ed, v_Rd,c, v_Rd,max, stirrups, spacing), 10,000 crack-controlled
// moments, 1,000,000 anchorage lengths and 1,000 M-N-kappa diagrams of 50 points.
#include <benchmark/benchmark.h>

#include <vector>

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

// The 300 x 500 beam with 4 x 16 at the bottom and 2 x 8 at the top (cover 30).
struct BalkMetStaven : Balk {
  BalkMetStaven() {
    if (!ok) return;
    std::vector<KpbetLangsWap> st(6);
    for (int i = 0; i < 4; ++i)
      KPBET_SetLangsWapItem(&st[i], -38 - i * 74.67, -462, 16, 1, 2, staal, 1, 1, i == 0 || i == 3, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 2; ++i)
      KPBET_SetLangsWapItem(&st[4 + i], -34 - i * 232, -34, 8, 1, 2, staal, 1, 1, 1, 0, 0, 0, 0, 0, 0);
    ok = KPBET_Set_Drsn_LangsWapening(&drsn, 6, st.data(), 0) == 1;
  }
};

void BM_ScheurMomenten(benchmark::State& state) {
  BalkMetStaven b;
  if (!b.ok) {
    state.SkipWithError("section not built");
    return;
  }
  const double dekking[2] = {30, 30}, staaf[2] = {16, 8};
  for (auto _ : state) {
    double som = 0;
    for (int i = 0; i < 10000; ++i) {
      double Mw = 0;
      KpbetScheurRecord rec;
      rec.wkMax = 0.2 + 0.1 * (i % 3);
      const double M = (i % 2 ? 1.0 : -1.0) * (20e6 + 1e4 * i);  // both faces
      KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, 2, 0.0, M, 1, 0, 0, 0, 4, &Mw, &rec, nullptr, nullptr);
      som += Mw;
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(BM_ScheurMomenten)->Unit(benchmark::kMillisecond);

void BM_Verankeringslengtes(benchmark::State& state) {
  KpbetBeton* beton = nullptr;
  KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &beton);
  for (auto _ : state) {
    double som = 0;
    for (int i = 0; i < 1000000; ++i) {
      double l = 0;
      KPBET_bepaal_verankeringslengte(500, 1, beton, 0, 0, 0, 1, 1, i % 2, 8 + (i % 6) * 4, i % 7 == 0, 1.0,
                                      0.3 + 0.001 * (i % 700), 0, 0, &l);
      som += l;
    }
    benchmark::DoNotOptimize(som);
  }
  KPBET_Delete_Materiaal(&beton);
}
BENCHMARK(BM_Verankeringslengtes)->Unit(benchmark::kMillisecond);

void BM_MnkDiagrammen(benchmark::State& state) {
  BalkMetStaven b;
  if (!b.ok) {
    state.SkipWithError("section not built");
    return;
  }
  for (auto _ : state) {
    double som = 0;
    for (int i = 0; i < 1000; ++i) {
      KpbetMnkDiagram dia;
      KPBET_Bepaal_MnkDiagram(&b.drsn, -1e3 * (i % 100), 1, i % 2, 0, 0, &dia, 50);
      som += dia.MRd;
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(BM_MnkDiagrammen)->Unit(benchmark::kMillisecond);

}  // namespace
