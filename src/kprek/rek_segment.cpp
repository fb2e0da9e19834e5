// Bar and segment stiffness with shear deformation, end springs and bedding; fixed-end forces; small dense solvers.
#include "rek_segment.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <utility>

#include "rek_bedding.h"

namespace kprek {

// psi = kappa E I / (L^2 G A)   [-; m, m2, m4, kN/m2]   Timoshenko beam, shear area A / kappa
double RekAfschuifParameter(double L, double A, double I, double E, double G, double kappa) {
  if (kappa <= 0 || L <= 0 || G * A <= 0) return 0;
  return kappa * E * I / (L * L * G * A);
}

// f11 = 1/3 + psi + EI/(s1 L), f22 = 1/3 + psi + EI/(s2 L), f12 = psi - 1/6; k = f^-1 EI/L   [kNm/rad]
RekBuigStijfheid RekBuigStijfheden(double L, double EI, double psi, double s1, double s2) {
  RekBuigStijfheid r;
  auto eindig = [](double s) { return s >= 1e-10 && s < 1e14; };
  if (eindig(s1) || eindig(s2) || psi >= 1e-10) {
    auto flex = [&](double s) {
      if (s > 1e14) return 0.0;
      if (s <= 1e-15) return 1e15;
      return EI / (s * L);
    };
    const double f11 = 1.0 / 3.0 + psi + flex(s1);
    const double f22 = 1.0 / 3.0 + psi + flex(s2);
    const double f12 = psi - 1.0 / 6.0;
    const double D = f11 * f22 - f12 * f12;
    r.k1 = f22 / D * EI / L;
    r.k2 = f11 / D * EI / L;
    r.k12 = -f12 / D * EI / L;
  } else if (s1 >= 1e14 && s2 >= 1e14) {
    r.k1 = r.k2 = 4.0 * EI / L;
    r.k12 = 2.0 * EI / L;
  } else {
    r.k1 = (s1 >= 1e14 && s2 < 1e14) ? 3.0 * EI / L : 0.0;
    r.k2 = (s2 >= 1e14 && s1 < 1e14) ? 3.0 * EI / L : 0.0;
    r.k12 = 0;
  }
  return r;
}

// C = (k12 + k1)/L, E = (k12 + k2)/L, D = (k1 + 2 k12 + k2)/L^2; F = 1/(L/(G It) or L/EA + 1/t1 + 1/t2)
void RekStaafStijfheid(double L, double A, double I, double It, bool torsie, double nu, double kappa, double E,
                       bool gereduceerdeG, const std::array<double, 6>& veren, RekMat6& K) {
  const double G = gereduceerdeG ? E * 0.0625 : E / (2.0 * (1.0 + nu));
  RekStaafStijfheidG(L, A, I, It, torsie, G, kappa, E, veren, K);
}

void RekStaafStijfheidG(double L, double A, double I, double It, bool torsie, double G, double kappa, double E,
                        const std::array<double, 6>& veren, RekMat6& K) {
  const double EI = E * I, EA = E * A;
  const double psi = RekAfschuifParameter(L, A, I, E, G, kappa);
  const RekBuigStijfheid b = RekBuigStijfheden(L, EI, psi, veren[2], veren[5]);

  const double t1 = veren[0], t2 = veren[3];
  double F = 0;
  const double lid = torsie ? G * It : EA;
  if (t1 * t2 > 1e-20 && lid > 0) {
    double flex = L / lid;
    if (t1 < 1e14) flex += 1.0 / t1;
    if (t2 < 1e14) flex += 1.0 / t2;
    F = 1.0 / flex;
  }
  const double C = (b.k12 + b.k1) / L, Ee = (b.k12 + b.k2) / L, D = (b.k1 + 2.0 * b.k12 + b.k2) / (L * L);
  K = RekMat6{{{F, 0, 0, -F, 0, 0},
               {0, D, -C, 0, -D, -Ee},
               {0, -C, b.k1, 0, C, b.k12},
               {-F, 0, 0, F, 0, 0},
               {0, -D, C, 0, D, Ee},
               {0, -Ee, b.k12, 0, Ee, b.k2}}};
}

// theta1, theta2 of the simply supported span; M = 2EI/((2phi+1)L) ((phi+2) theta_i + (1-phi) theta_j)
void RekTrapeziumBelasting(double& V1, double& V2, double& M1, double& M2, double L, double q1, double q2,
                           double a, double b, double phi, double EI) {
  const double c = L - a - b;
  const double th1 = c / (360.0 * L * EI) *
                     (q2 * (10 * a * a * c + 30 * a * a * b + 20 * a * c * c + 80 * a * c * b + 60 * a * b * b +
                            7 * c * c * c + 35 * c * c * b + 40 * c * b * b) +
                      q1 * (40 * a * c * c + 30 * a * a * b + 20 * a * a * c + 100 * a * c * b + 60 * a * b * b +
                            8 * c * c * c + 25 * c * c * b + 20 * c * b * b));
  const double th2 = -c / (360.0 * L * EI) *
                     (q1 * (40 * a * a * c + 60 * a * a * b + 35 * a * c * c + 80 * a * c * b + 30 * a * b * b +
                            7 * c * c * c + 20 * c * c * b + 10 * c * b * b) +
                      q2 * (25 * a * c * c + 60 * a * a * b + 20 * a * a * c + 100 * a * c * b + 30 * a * b * b +
                            8 * c * c * c + 40 * c * c * b + 20 * c * b * b));
  const double g = 2.0 * EI / ((2.0 * phi + 1.0) * L);
  M1 = ((phi + 2.0) * th1 + (1.0 - phi) * th2) * g;
  M2 = ((phi + 2.0) * th2 + (1.0 - phi) * th1) * g;
  V1 = ((2 * c + 3 * b) * q1 + (3 * b + c) * q2) * c / (6.0 * L) + (M1 + M2) / L;
  V2 = (q1 + q2) / 2.0 * c - V1;
}

// With a = b = 0 every term of the sums above that holds a or b is a zero (c finite), and adding a zero to a
// sum that is not zero leaves it as it is: th1 = c/(360 L EI) (q2 7c^3 + q1 8c^3), th2 likewise, V1 with
// (2c) q1 + c q2, each in the order of the full form.  Where c or its cube terms are not finite or are zero the
// full form is taken.
void RekTrapeziumBelastingVol(double& V1, double& V2, double& M1, double& M2, double L, double q1, double q2,
                              double phi, double EI) {
  const double c = L - 0.0 - 0.0;
  const double c7 = 7 * c * c * c, c8 = 8 * c * c * c;
  if (!std::isfinite(c) || !std::isfinite(c7) || !std::isfinite(c8) || c7 == 0 || c8 == 0 || c == 0) {
    RekTrapeziumBelasting(V1, V2, M1, M2, L, q1, q2, 0, 0, phi, EI);
    return;
  }
  const double th1 = c / (360.0 * L * EI) * (q2 * c7 + q1 * c8);
  const double th2 = -c / (360.0 * L * EI) * (q1 * c7 + q2 * c8);
  const double g = 2.0 * EI / ((2.0 * phi + 1.0) * L);
  M1 = ((phi + 2.0) * th1 + (1.0 - phi) * th2) * g;
  M2 = ((phi + 2.0) * th2 + (1.0 - phi) * th1) * g;
  V1 = ((2 * c) * q1 + c * q2) * c / (6.0 * L) + (M1 + M2) / L;
  V2 = (q1 + q2) / 2.0 * c - V1;
}

// T = T2 + (T1 - T2) e/h; N = -/+ T alpha EA; M1 = (T1 - T2) alpha EI / h = -M2; dL = T alpha L
void RekTemperatuurBelasting(double& N1, double& N2, double& M1, double& M2, double& verlenging, double L,
                             double T1, double T2, double EA, double EI, double h, double e, double alpha) {
  const double T = h != 0 ? T2 + (T1 - T2) * e / h : T2;
  N1 = -T * alpha * EA;
  N2 = T * alpha * EA;
  M1 = h != 0 ? (T1 - T2) * alpha * EI / h : 0.0;
  M2 = -M1;
  verlenging = T * alpha * L;
}

bool RekInverteer4(RekMat4& M, int n) {
  int rijP[4], kolP[4];
  bool gebruikt[4] = {false, false, false, false};
  for (int i = 0; i < n; ++i) {
    double groot = -1;
    int pr = -1, pk = -1;
    for (int k = 0; k < n; ++k) {
      if (gebruikt[k]) continue;
      for (int r = 0; r < n; ++r) {
        if (gebruikt[r]) continue;
        if (std::fabs(M[r][k]) >= groot) {
          groot = std::fabs(M[r][k]);
          pr = r;
          pk = k;
        }
      }
    }
    if (pr < 0 || groot < 1e-13) return false;
    gebruikt[pk] = true;
    if (pr != pk)
      for (int k = 0; k < n; ++k) std::swap(M[pr][k], M[pk][k]);
    rijP[i] = pr;
    kolP[i] = pk;
    const double inv = 1.0 / M[pk][pk];
    M[pk][pk] = 1.0;
    for (int k = 0; k < n; ++k) M[pk][k] *= inv;
    for (int r = 0; r < n; ++r) {
      if (r == pk) continue;
      const double f = M[r][pk];
      M[r][pk] = 0.0;
      for (int k = 0; k < n; ++k) M[r][k] -= M[pk][k] * f;
    }
  }
  for (int i = n - 1; i >= 0; --i)
    if (rijP[i] != kolP[i])
      for (int r = 0; r < n; ++r) std::swap(M[r][rijP[i]], M[r][kolP[i]]);
  return true;
}

void RekVoorschrijven(RekMat4& K, double rhs[4], int n, int m, double x) {
  const int p = m - 1;
  for (int i = 0; i < n; ++i)
    if (i != p) rhs[i] -= x * K[p][i];
  rhs[p] = x;
  for (int i = 0; i < n; ++i) K[p][i] = K[i][p] = 0.0;
  K[p][p] = 1.0;
}

void RekCondenseer(RekMat6& K, double rhs[6], int n) {
  const int t = n / 3;
  for (int p = t; p < 2 * t; ++p) {
    const double piv = K[p][p];
    if (std::fabs(piv) < 1e-300) continue;
    for (int i = 0; i < n; ++i) {
      if (i == p || (i >= t && i < p)) continue;
      const double f = K[i][p] / piv;
      if (f == 0) continue;
      for (int j = 0; j < n; ++j) K[i][j] -= f * K[p][j];
      rhs[i] -= f * rhs[p];
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < t; ++j) {
      K[i][t + j] = K[i][2 * t + j];
    }
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < t; ++i) K[t + i][j] = K[2 * t + i][j];
  for (int i = 0; i < t; ++i) rhs[t + i] = rhs[2 * t + i];
  for (int i = 2 * t; i < n; ++i) {
    rhs[i] = 0;
    for (int j = 0; j < n; ++j) K[i][j] = K[j][i] = 0;
  }
}

// round(1000 x) / 1000, half away from zero
double RekAfronden3(double x) { return std::round(x * 1000.0) / 1000.0; }

namespace {

// Bedded segment, EI w'''' + k w = q: homogeneous solutions phi1 + i phi2 = e^{lambda(1+i)x},
// phi3 + i phi4 = e^{lambda(-1+i)x}; nodal forces f = d C^-1 P (C end displacements, P end forces).
// The matrix K of the homogeneous part; false when C is singular.
bool beddedHomogeen(const RekSegmentInvoer& s, RekMat4& K) {
  const double EI = s.E * s.I;
  const double k = s.k;
  // (k / 4 EI)^(1/4): for the positive k of a bedded segment RekBedLambda's number (kept per thread there).
  const double lambda = EI != 0 ? RekBedLambda(EI, k) : std::pow(k / (4.0 * EI), 0.25);
  const std::complex<double> z1(lambda, lambda), z2(-lambda, lambda);
  RekMat4 C{}, P{};
  for (int i = 0; i < 4; ++i) {
    const std::complex<double> z = i < 2 ? z1 : z2;
    auto deriv = [&](int n, double x) {
      std::complex<double> v = std::exp(z * x);
      for (int j = 0; j < n; ++j) v *= z;
      return (i % 2 == 0) ? v.real() : v.imag();
    };
    C[i] = {deriv(0, 0), deriv(1, 0), deriv(0, s.L), deriv(1, s.L)};
    P[i] = {EI * deriv(3, 0), -EI * deriv(2, 0), -EI * deriv(3, s.L), EI * deriv(2, s.L)};
  }
  if (!RekInverteer4(C, 4)) return false;
  RekMat4 S{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int m = 0; m < 4; ++m) sum += C[r][m] * P[m][c];
      S[r][c] = sum;
    }
  // Column convention: f = K d with K = S^T (S is symmetric up to rounding).
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) K[r][c] = 0.5 * (S[r][c] + S[c][r]);
  return true;
}

// The loads of a bedded segment with its homogeneous matrix K.
void beddedLasten(const RekSegmentInvoer& s, const RekMat4& K, double F[4]) {
  const double EI = s.E * s.I;
  const double k = s.k;
  // Particular solution w_p = q/k carries no end forces: loads r = K d_p.
  const double dp[4] = {s.q1 / k, (s.q2 - s.q1) / (s.L * k), s.q2 / k, (s.q2 - s.q1) / (s.L * k)};
  for (int r = 0; r < 4; ++r) {
    double sum = 0;
    for (int c = 0; c < 4; ++c) sum += K[r][c] * dp[c];
    F[r] = s.extra[r] + sum;
  }
  // A temperature gradient between clamped ends leaves the bar straight (no bedding force) under the constant
  // moment (T1 - T2) alpha EI / h: the same end forces as without bedding.
  if (s.h != 0 && (std::fabs(s.T1) > 1e-5 || std::fabs(s.T2) > 1e-5)) {
    const double mT = (s.T1 - s.T2) * s.alpha * EI / s.h;
    F[1] += mT;
    F[3] -= mT;
  }
}

// The inputs a segment's matrix depends on (all but the loads), to compare bit for bit.
void segmentSleutel(const RekSegmentInvoer& s, double sleutel[14]) {
  const double v[8] = {s.L, s.A, s.I, s.E, s.kappa, s.nu, s.G, s.k};
  std::memcpy(sleutel, v, sizeof v);
  std::memcpy(sleutel + 8, s.veren.data(), 6 * sizeof(double));
}

// The loads of an unbedded segment (phi = 6 psi of its stiffness).
void onbeddedLasten(const RekSegmentInvoer& s, double phi, double F[4]) {
  const double EI = s.E * s.I;
  double V1, V2, M1, M2;
  RekTrapeziumBelastingVol(V1, V2, M1, M2, s.L, s.q1, s.q2, phi, EI);
  F[0] = V1;
  F[1] = M1;
  F[2] = V2;
  F[3] = M2;
  if (std::fabs(s.T1) > 1e-5 || std::fabs(s.T2) > 1e-5) {
    const double m = s.h != 0 ? (s.T1 - s.T2) * s.alpha * EI / s.h : 0.0;
    F[1] += m;
    F[3] -= m;
  }
  for (int i = 0; i < 4; ++i) F[i] += s.extra[i];
}

void bewaar(RekSegmentGeheugen& g, const double sleutel[14], bool gebed, double phi, const RekMat4& K) {
  const int plaatsen = static_cast<int>(g.regels.size());
  RekSegmentGeheugen::Regel& r = g.regels[static_cast<std::size_t>(g.volgende)];
  std::memcpy(r.sleutel, sleutel, sizeof r.sleutel);
  r.gebed = gebed;
  r.phi = phi;
  r.K = K;
  g.volgende = (g.volgende + 1) % plaatsen;
  g.aantal = std::min(g.aantal + 1, plaatsen);
}

}  // namespace

void RekSegmentLasten(const RekSegmentInvoer& s, const RekSegmentVorm& vorm, double F[4]) {
  if (vorm.gebed) beddedLasten(s, vorm.K, F);
  else onbeddedLasten(s, vorm.phi, F);
}

int RekSegmentMatrix(const RekSegmentInvoer& s, RekMat4& K, double F[4], RekSegmentGeheugen* geheugen,
                     RekSegmentVorm* vorm) {
  double sleutel[14];
  if (geheugen) {
    segmentSleutel(s, sleutel);
    for (int i = 0; i < geheugen->aantal; ++i) {
      const RekSegmentGeheugen::Regel& r = geheugen->regels[static_cast<std::size_t>(i)];
      // The length first (the inputs that differ most), then all of them.
      if (std::memcmp(r.sleutel, sleutel, sizeof(double)) != 0 || std::memcmp(r.sleutel, sleutel, sizeof sleutel) != 0)
        continue;
      // The same inputs choose the same form and give the same matrix; only the loads are computed.
      K = r.K;
      if (r.gebed) beddedLasten(s, K, F);
      else onbeddedLasten(s, r.phi, F);
      if (vorm) *vorm = {r.gebed, r.phi, r.K};
      return REK_OK;
    }
  }
  // A very weak bedding over a short segment (lambda L < 0.02) makes the homogeneous solutions nearly
  // dependent; there the unbedded form with the bedding lumped at both ends is exact to far below 1e-6.
  const bool gebed = s.k >= 0.01;
  const double lambdaL = gebed ? std::pow(s.k / (4.0 * s.E * s.I), 0.25) * s.L : 0.0;
  if (gebed && lambdaL >= 0.02) {
    if (!beddedHomogeen(s, K)) return REK_INSTABIEL;
    if (geheugen) bewaar(*geheugen, sleutel, true, 0.0, K);
    beddedLasten(s, K, F);
    if (vorm) *vorm = {true, 0.0, K};
    return REK_OK;
  }
  RekMat6 B{};
  const double G = s.G > 0 ? s.G : s.E / (2.0 * (1.0 + s.nu));
  RekStaafStijfheidG(s.L, s.A, s.I, 1.0, false, G, s.kappa, s.E, s.veren, B);
  // Bending rows (w, theta_y') of both ends; theta_y' = -dw/dx flips the rotation rows and columns.
  const int idx[4] = {1, 2, 4, 5};
  const double sg[4] = {1, -1, 1, -1};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) K[r][c] = sg[r] * sg[c] * B[idx[r]][idx[c]];
  // phi = 6 psi = 6 kappa E I / (L^2 G A): the same shear parameter as the stiffness
  const double phi = 6.0 * RekAfschuifParameter(s.L, s.A, s.I, s.E, G, s.kappa);
  onbeddedLasten(s, phi, F);
  if (gebed) {
    K[0][0] += s.k * s.L / 2;
    K[2][2] += s.k * s.L / 2;
  }
  if (geheugen) bewaar(*geheugen, sleutel, false, phi, K);
  if (vorm) *vorm = {false, phi, K};
  return REK_OK;
}

int RekSegmentStijfheid(RekContext& ctx, int nr, int cnt, const RekSegmentInvoer& s, RekMat4& Kuit,
                        double Fuit[4], double* voorschrift, const int* vlaggen, RekSegmentGeheugen* geheugen) {
  RekKetenAccumulator& acc = ctx.keten;
  if (nr == 1) acc = RekKetenAccumulator{};
  RekMat4 K{};
  double F[4] = {};
  int rc = RekSegmentMatrix(s, K, F, geheugen);
  if (rc != REK_OK) {
    acc.actief = false;
    return rc;
  }
  if (nr == 1) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) acc.k[r][c] = K[r][c];
      acc.f[r] = F[r];
    }
  } else {
    if (!acc.actief) return REK_INSTABIEL;
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) acc.k[2 + r][2 + c] += K[r][c];
      acc.f[2 + r] += F[r];
    }
    RekMat6 A6{};
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) A6[r][c] = acc.k[r][c];
    RekCondenseer(A6, acc.f, 6);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) acc.k[r][c] = A6[r][c];
  }
  acc.actief = true;
  if (nr < cnt) return REK_OK;

  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) Kuit[r][c] = acc.k[r][c];
    Fuit[r] = acc.f[r];
  }
  acc.actief = false;
  if (voorschrift && vlaggen) {
    RekMat4 Ks = Kuit;
    double rhs[4] = {Fuit[0], Fuit[1], Fuit[2], Fuit[3]};
    const double waarden[4] = {voorschrift[0], voorschrift[1], voorschrift[2], voorschrift[3]};
    for (int i = 0; i < 4; ++i) {
      switch (vlaggen[i]) {
        case 1: RekVoorschrijven(Ks, rhs, 4, 2, waarden[1]); break;
        case 2: RekVoorschrijven(Ks, rhs, 4, 1, waarden[0]); break;
        case 3: RekVoorschrijven(Ks, rhs, 4, 4, waarden[3]); break;
        case 4: RekVoorschrijven(Ks, rhs, 4, 3, waarden[2]); break;
        default: break;
      }
    }
    if (!RekInverteer4(Ks, 4)) return REK_INSTABIEL;
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int r = 0; r < 4; ++r) sum += rhs[r] * Ks[r][c];
      voorschrift[c] = sum;
    }
  }
  return REK_OK;
}

}  // namespace kprek
