// Speed of the section surfaces along beams: a tapered concrete T-section with a top layer, as the concrete design asks for it.
#include <benchmark/benchmark.h>

#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kpzeblib_verlopend.h"

namespace {

struct Mat {
  double EmodulusX;
};

DoorsnedeGeg TDoorsnede(double h) {
  DoorsnedeGeg d{};
  d.Type = DRS_BETON_BALK;
  d.ShapeType = CONTOUR_T1;
  d.Height = h, d.Width = 1.0;
  d.GapHeightLowerLeft = d.GapHeightUpperLeft = h - 0.15;  // 150 mm flange
  d.GapWidthLowerLeft = d.GapWidthUpperLeft = 0.35;        // 300 mm web
  d.TopLayerHeight = 0.06;
  d.MaterialID = 1, d.TopLayerMaterialID = 2;
  return d;
}

// 999 beams, 21 positions each: surfaces and elastic values at every position.
void BM_OppervlakkenLangsBalken(benchmark::State& state) {
  const Mat mat[2] = {{33000}, {31000}};
  DoorsnedeGeg a = TDoorsnede(0.6), b = TDoorsnede(0.8);
  for (auto _ : state) {
    double som = 0;
    for (int balk = 0; balk < 999; ++balk) {
      const double lengte = 4.0 + 0.001 * balk;
      for (int k = 0; k <= 20; ++k) {
        int32_t n = 0;
        OppervRecord* s = nullptr;
        KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, mat, 2, 0, lengte, 0, 0, lengte * k / 20, &n, &s);
        double A = 0, cx = 0, cy = 0, Ix = 0, Iy = 0;
        Doorsnede_GroothedenUitOppervlakken(s, n, 1, &A, &cx, &cy, &Ix, &Iy, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
        som += Ix;
        FreeOppervlakken(s, n);
      }
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(BM_OppervlakkenLangsBalken)->Unit(benchmark::kMillisecond);

}  // namespace
