// A work record of one element for the element-check tests: one profile from the profile store, its check points
// and the forces of given functions of x. Shared by the element tests and the lateral-torsional tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "kpstl.h"

namespace kpstl_test {

// An element of one profile over length L with 21 check points (every L/20) and the forces of the given
// functions of x: N, V_z, M_y (hogging positive) and the distributed load along z.
struct Krachten {
  std::function<double(double)> N = [](double) { return 0.0; };
  std::function<double(double)> V = [](double) { return 0.0; };
  std::function<double(double)> M = [](double) { return 0.0; };
  double q = 0;
};

inline KpstlWerkRecord Element(const char* profiel, double L, const Krachten& k, const char* boven = "6",
                               const char* onder = "6", float aangrijp = 0.5f) {
  KpstlWerkRecord w;
  KPSTL_Init_Alg(&w);
  KPSTL_Malloc_Pg(1, &w.pg);
  KPSTL_Malloc_Mg(1, &w.mg);
  EXPECT_EQ(KPSTL_Bep_ProfGeg(profiel, 1, 0, 0, -1, S235, 235, 210000, 0.0000785f, 0.3f, 0, 0, 4, 0, nullptr, &w.pg[0],
                              nullptr, &w.mg[0]),
            1)
      << profiel;
  w.ig.lengte = static_cast<float>(L);
  w.kr.systeemLengte = {static_cast<float>(L), static_cast<float>(L)};
  const int n = 21;
  KPSTL_Malloc_Dg(n, &w.ig);
  KPSTL_Malloc_Kr_D(n, &w.kr);
  for (int i = 0; i < n; ++i) {
    const double x = L * i / (n - 1);
    w.ig.punten[i].positie = static_cast<float>(x);
    w.ig.punten[i].vlaggen = i == 0 ? PUNT_BEGIN : (i == n - 1 ? PUNT_EIND : (i == n / 2 ? PUNT_MIDDEN : PUNT_TIENDE));
    KpstlKrD& f = w.kr.krachten[i];
    f.N = static_cast<float>(k.N(x)), f.Vz = static_cast<float>(k.V(x)), f.My = static_cast<float>(k.M(x));
    f.q[0] = static_cast<float>(k.q);
  }
  w.kr.kipTekstBoven = boven, w.kr.kipTekstOnder = onder;
  w.kr.kip[0].aangrijpHoogte = aangrijp;
  return w;
}

}  // namespace kpstl_test
