// Benchmarks of the steel library: 1,000,000 point checks of an I section under N + M (classification of
// web and flange, formula (6.1), chi_y, chi_z, chi_LT and the annex-B factors; under 1 s), and the element
// check of 999 x 999 elements (under 4 s on one core).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kpprf.h"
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

// An element of 6 m with 21 check points: a line load with N, V, M and torsion; lateral supports at
// the ends of the top flange and at mid-span of the bottom flange; buckling lengths 6 m and 3 m.
KpstlWerkRecord Element(const char* profiel) {
  KpstlWerkRecord w;
  KPSTL_Init_Alg(&w);
  KPSTL_Malloc_Pg(1, &w.pg);
  KPSTL_Malloc_Mg(1, &w.mg);
  KPSTL_Bep_ProfGeg(profiel, 1, 0, 0, -1, S235, 235, 210000, 0.0000785f, 0.3f, 0, 0, 4, 0, nullptr, &w.pg[0], nullptr,
                    &w.mg[0]);
  const float L = 6000;
  w.ig.lengte = L;
  w.kr.systeemLengte = {L, L};
  w.kr.knikLengte = {L, L / 2};
  KPSTL_Malloc_Dg(21, &w.ig);
  KPSTL_Malloc_Kr_D(21, &w.kr);
  for (int i = 0; i < 21; ++i) w.ig.punten[i].positie = L * i / 20;
  int32_t code, ok[2], status;
  KPSTL_BepaalKipSteunAfst(&w.kr, "6", "2*3", L, 1, 1, 0, &code, ok, &status);
  return w;
}

// the forces of combination c on element e: a line load q with an end moment, an axial force and torsion
// that vary with the combination
void Krachten(KpstlWerkRecord* w, int e, int c) {
  const double L = w->ig.lengte, f = 0.5 + 0.5 * ((e * 7 + c * 13) % 97) / 97.0;
  const double q = 12.0 * f, ma = 15e6 * f, n = -150e3 * f, t = 0.4e6 * f;
  for (int i = 0; i < 21; ++i) {
    const double x = w->ig.punten[i].positie;
    KpstlKrD& k = w->kr.krachten[i];
    k.N = static_cast<float>(n);
    k.My = static_cast<float>(-q * x * (L - x) / 2 + ma * (1 - x / L));
    k.Vz = static_cast<float>(q * (L / 2 - x) - ma / L);
    k.Mx = static_cast<float>(t);
    k.q[0] = static_cast<float>(-q);
  }
}

void BM_ElementCheck999x999(benchmark::State& state) {
  KPPRF_Opendb(KPPRF_STORE_DIR, "", 4);
  Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
  std::vector<KpstlWerkRecord> soorten = {Element("IPE300"), Element("HEA200"), Element("K200/200/10"),
                                          Element("B168.3/8")};
  double som = 0;
  for (auto _ : state) {
    for (int e = 0; e < 999; ++e) {
      KpstlWerkRecord& w = soorten[e % soorten.size()];
      for (int c = 0; c < 999; ++c) {
        Krachten(&w, e, c);
        KPSTL_Init_Uc(&w.uc);
        KPSTL_Toets_Sterkte_Stab(&w);
        float uc = 0;
        int32_t index = 0;
        KPSTL_Bep_Maatg_Unity(w.uc, &uc, &index);
        som += uc;
      }
    }
  }
  benchmark::DoNotOptimize(som);
}
BENCHMARK(BM_ElementCheck999x999)->Unit(benchmark::kMillisecond)->Iterations(1);

// The exact critical moment of a part (KPSTL_Kip_Mcr_Ritz): IPE 300 over 6 m between forks, a uniform load on the
// top flange with end moments, beside the reading of C1 and C2 with the general formula (KPSTL_Bep_Mcr) that it
// checks.
KpstlKipLigger Deel(int i) {
  KpstlKipLigger b;
  b.E = 210000, b.G = 80769, b.Iz = 6.038e6, b.It = 201.2e3, b.Iw = 125.9e9, b.L = 6000;
  b.q = 10 + (i % 7), b.zq = 150, b.Mbegin = 20e6 + 1e5 * (i % 13), b.Meind = -5e6;
  return b;
}

void BM_KipMcrExact(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(KPSTL_Kip_Mcr_Ritz(Deel(i++)));
}
BENCHMARK(BM_KipMcrExact)->Unit(benchmark::kMicrosecond);

void BM_KipMcrTabel(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    const KpstlKipLigger b = Deel(i++);
    float c1 = 1, c2 = 0, bs = 0;
    STL_LIT_FRM t;
    const float mq = static_cast<float>(-b.q * b.L * b.L / 8);
    KPSTL_Bep_C1_C2(static_cast<float>(b.Mbegin), static_cast<float>(b.Meind), mq, 0, &c1, &c2, &t, &bs);
    benchmark::DoNotOptimize(KPSTL_Bep_Mcr(c1, c2, 1.0, 300, b.L, b.E, b.G, b.Iz, b.It, b.Iw));
  }
}
BENCHMARK(BM_KipMcrTabel)->Unit(benchmark::kMicrosecond);

// The heating of 999 unprotected members (section factors 50 to 350 1/m) to 120 minutes in 5 s steps, with the
// critical temperature and the fire resistance time of each.
void BM_FireHeating999(benchmark::State& state) {
  Init_Staal_Dlls(nullptr, 2, KPSTL_GetNormRecord());
  double som = 0;
  for (auto _ : state) {
    for (int e = 0; e < 999; ++e) {
      const double P = 50.0 + 0.3 * e, mu0 = 0.2 + 0.0006 * e;
      KpstlBrandResultaat res;
      double tijd = 0;
      int32_t err = 0;
      som += KPSTL_Brand_Bereken_Staaltemperatuur(1, 1, 0, 1, 0, 0, 4, P, 0.8 * P, 1.0, 5.0, 120.0, 0, 0.0, &res, &tijd,
                                                  &err);
      const double theta_cr = KPSTL_Brand_Bep_KritischeStaalTemperatuur(mu0, 1.0, 2);
      som += KPSTL_Brand_Bereken_Brandwerendheid(1, 1, 0, 1, 0, 0, 4, P, 0.8 * P, 1.0, 5.0, theta_cr, 0, 0.0);
    }
  }
  benchmark::DoNotOptimize(som);
}
BENCHMARK(BM_FireHeating999)->Unit(benchmark::kMillisecond);

// 1,000,000 look-ups of the Sigmabeam web temperature over the tables of the four classes.
void BM_WebTemperature1M(benchmark::State& state) {
  float som = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000000; ++i) {
      const float h = static_cast<float>(i % 651), t = 10.0f + static_cast<float>(i % 301) * 0.1f;
      som += KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(h, t, 30.0f * static_cast<float>(1 + i % 4));
    }
  }
  benchmark::DoNotOptimize(som);
}
BENCHMARK(BM_WebTemperature1M)->Unit(benchmark::kMillisecond);

}  // namespace
