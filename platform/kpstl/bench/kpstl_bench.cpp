// Benchmark of the steel library: 1,000,000 point checks of an I section under N + M (classification of
// web and flange, formula (6.1), chi_y, chi_z, chi_LT and the annex-B factors). Must stay under 1 s.
#include <benchmark/benchmark.h>

#include "kpstl.h"

namespace {

double PuntToetsen(int n) {
  double som = 0.0;
  for (int i = 0; i < n; ++i) {
    const float N = -200000.0f - static_cast<float>(i % 1000) * 100.0f;  // [N]
    const float M = 60e6f + static_cast<float>(i % 777) * 1e4f;          // [Nmm]
    const float fy = 235.0f, A = 5381.0f, Wel = 557100.0f;
    const float eps = EN3_P11_5_5_2_Tabel_5_2_Epsilon(fy);
    // web: c/t, the plastic compression zone, class limits for bending and compression
    float c = 0, t = 0, verh = 0, an = 0, hn = 0, bc = 0;
    EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(4, 1, AS_Y, 300, 150, 7.1f, 10.7f, 15, 0, 0, &c, &t, &verh);
    EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(1, N, -200, 100, fy, c, t, &an, &hn, &bc);
    const float alpha = bc / c;
    const float psi = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(c, fy, N / A);
    float g1, g2, g3;
    DRSN_KLASSE klasse = 1;
    EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(eps, verh, alpha, psi, &g1, &g2, &g3, &klasse);
    // flange outstand in compression
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(4, 1, 300, 150, 7.1f, 10.7f, 15, 0, &c, &t, &verh);
    EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(eps, verh, &g1, &g2, &g3, &klasse);
    // yield criterion
    float sv, uc;
    EN3_P11_6_2_1_frm_6_1(N / A + M / Wel, 0, 20, fy, 1.0f, &sv, &uc);
    // flexural and lateral-torsional buckling
    const float ly = EN3_P11_6_3_1_3_h1_LambdaRel(klasse, A, fy, A, fy, EN3_P11_6_3_1_2_h1_Ncr(210000, 83.56e6f, 6000));
    const float lz = EN3_P11_6_3_1_3_h1_LambdaRel(klasse, A, fy, A, fy, EN3_P11_6_3_1_2_h1_Ncr(210000, 6.038e6f, 6000));
    const float cy = EN3_P11_6_3_1_2_h1_Chi(0.21f, ly), cz = EN3_P11_6_3_1_2_h1_Chi(0.34f, lz);
    float clt;
    STL_LIT_FRM frm;
    EN3_P11_6_3_2_2_h1(0.34f, 1.0f + static_cast<float>(i % 10) * 0.01f, &clt, &frm);
    float kyy, kyz, kzy, kzz;
    EN3_P11_Bijlage_B_Tabel_B_2(klasse, PROF_VORM_I, 1.0f, -N, A * fy, cy, cz, ly, lz, 0.95f, 0.95f, 0.95f, &kyy, &kyz,
                                &kzy, &kzz);
    som += uc + cy + cz + clt + kyy + kzy + klasse;
  }
  return som;
}

void BM_MiljoenPuntToetsen(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PuntToetsen(1000000));
}
BENCHMARK(BM_MiljoenPuntToetsen)->Unit(benchmark::kMillisecond);

}  // namespace
