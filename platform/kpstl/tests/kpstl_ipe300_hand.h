// Hand calculation of an IPE 300 member in S235 (L = 6 m, pinned ends with fork supports, N_Ed = 200 kN
// compression, M_y,Ed = 60 kNm constant over the length), written out from EN 1993-1-1 with the section's
// catalogue values; it does not call the library. Shared by the point-function test and the element test.
#pragma once

#include <algorithm>
#include <cmath>

namespace kpstl_hand {
constexpr double kPi = 3.14159265358979323846;
// IPE 300 (catalogue values)
constexpr double h = 300, b = 150, tw = 7.1, tf = 10.7, r = 15, A = 5381;
constexpr double Iy = 83.56e6, Iz = 6.038e6, Wply = 628.4e3, It = 201.2e3, Iw = 125.9e9;
constexpr double fy = 235, E = 210000, G = 80769, L = 6000, NEd = 200e3, MyEd = 60e6;

struct Hand {
  double chiY, chiZ, lamY, lamZ, NbRd, lamLT, chiLT, MbRd, kyy, kzy, uc661, uc662;
};

inline Hand HandCalculation() {
  Hand x{};
  const double Npl = A * fy;
  x.lamY = std::sqrt(Npl / (kPi * kPi * E * Iy / (L * L)));  // 0.513
  x.lamZ = std::sqrt(Npl / (kPi * kPi * E * Iz / (L * L)));  // 1.907
  auto chi = [](double a, double l) {
    const double phi = 0.5 * (1 + a * (l - 0.2) + l * l);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - l * l)));
  };
  x.chiY = chi(0.21, x.lamY);  // curve a: rolled I, h/b > 1.2, tf <= 40, y-y
  x.chiZ = chi(0.34, x.lamZ);  // curve b: z-z
  x.NbRd = std::min(x.chiY, x.chiZ) * Npl;
  // M_cr for a constant moment (C1 = 1), load at the shear centre
  const double ncrz = kPi * kPi * E * Iz / (L * L);
  const double Mcr = ncrz * std::sqrt(Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz));
  x.lamLT = std::sqrt(Wply * fy / Mcr);
  // 6.3.2.3: rolled, h/b <= 2: curve b, lambda_LT,0 = 0.4, beta = 0.75; k_c = 1, f = 1
  const double phi = 0.5 * (1 + 0.34 * (x.lamLT - 0.4) + 0.75 * x.lamLT * x.lamLT);
  x.chiLT = std::min({1.0, 1 / (x.lamLT * x.lamLT), 1 / (phi + std::sqrt(phi * phi - 0.75 * x.lamLT * x.lamLT))});
  x.MbRd = x.chiLT * Wply * fy;
  // annex B, Table B.2 (susceptible to torsional deformations), class 1, C_my = C_mLT = 1
  const double ny = NEd / (x.chiY * Npl), nz = NEd / (x.chiZ * Npl);
  x.kyy = std::min(1 + (x.lamY - 0.2) * ny, 1 + 0.8 * ny);
  x.kzy = std::max(1 - 0.1 * x.lamZ * nz / (1 - 0.25), 1 - 0.1 * nz / (1 - 0.25));
  x.uc661 = ny + x.kyy * MyEd / x.MbRd;
  x.uc662 = nz + x.kzy * MyEd / x.MbRd;
  return x;
}

}  // namespace kpstl_hand
