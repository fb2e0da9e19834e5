// A finite-element solver of the elastic lateral-torsional buckling of a doubly symmetric thin-walled I beam,
// for the tests only: it gives the exact critical moment the library's M_cr is measured against.
//
// The element is the out-of-plane half of the classical thin-walled beam element of 14 degrees of freedom (7 per
// node: axial, two displacements, twist, two rotations and the rate of twist for warping). Without prebuckling
// deflections the axial and in-plane degrees of freedom do not couple into the buckling problem, so the element
// keeps its eight out-of-plane ones, per node: lateral displacement u, its slope u', twist phi and the rate of
// twist phi' (warping); Hermite cubics for u and for phi.
//
// Total potential of the buckled beam for a load factor lambda on the reference loads:
//   Pi = 1/2 int (E I_z u''^2 + G I_t phi'^2 + E I_w phi''^2) dx + lambda int M phi u'' dx
//        - lambda 1/2 int q z_q phi^2 dx - lambda 1/2 sum F z_F phi^2
// M the in-plane moment of the reference loads, q and F their transverse loads (downward positive) and z their
// height above the shear centre (positive above: a downward load above the shear centre destabilises, an upward
// one stabilises). The sign of M does not matter alone (phi -> -phi), only together with the other moments and the
// loads of the same line. Critical: det(K + lambda G) = 0, solved as the generalised symmetric problem
// (-G) x = nu K x with K positive definite (Eigen), lambda_cr = 1 / the largest positive nu.
//
// Units N, mm. Each end holds any of u, u', phi, phi' (a fork: u and phi; a built-in end: all four; a free end:
// none).
#pragma once

#include <Eigen/Dense>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace kipfe {

struct Doorsnede {
  double E = 210000, G = 80769, Iz = 0, It = 0, Iw = 0;  // N/mm2, mm4, mm6
};

struct Rand {
  bool u = false, du = false, phi = false, dphi = false;  // held
};
inline constexpr Rand kVork{true, false, true, false};
inline constexpr Rand kInklemming{true, true, true, true};
inline constexpr Rand kVrij{false, false, false, false};

struct Puntlast {
  double x = 0, F = 0, z = 0;  // position [mm], downward load [N], height above the shear centre [mm]
};

struct Ligger {
  double L = 0;
  Doorsnede d;
  Rand begin = kVork, eind = kVork;
  std::function<double(double)> M;  // in-plane moment of the reference loads at x [Nmm]
  double q = 0, zq = 0;             // uniform downward load [N/mm] and its height above the shear centre [mm]
  std::vector<Puntlast> P;
};

// The critical load factor of the reference loads (infinity when they cannot buckle the beam).
inline double KritiekeFactor(const Ligger& b, int elementen = 48) {
  // the nodes: an even division with a node under every point load
  std::vector<double> x;
  for (int i = 0; i <= elementen; ++i) x.push_back(b.L * i / elementen);
  for (const Puntlast& p : b.P) x.push_back(std::clamp(p.x, 0.0, b.L));
  std::sort(x.begin(), x.end());
  x.erase(std::unique(x.begin(), x.end(), [&](double a, double c) { return std::fabs(a - c) < 1e-9 * b.L; }), x.end());
  const int knopen = static_cast<int>(x.size()), n = 4 * knopen;
  Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n), G = Eigen::MatrixXd::Zero(n, n);
  // Gauss-Legendre, 5 points on [0, 1]
  static constexpr std::array<double, 5> gx = {0.0469100770306680, 0.2307653449471585, 0.5, 0.7692346550528415,
                                               0.9530899229693320};
  static constexpr std::array<double, 5> gw = {0.1184634425280945, 0.2393143352496832, 0.2844444444444444,
                                               0.2393143352496832, 0.1184634425280945};
  for (int e = 0; e + 1 < knopen; ++e) {
    const double l = x[e + 1] - x[e];
    // element dofs: u1 u1' phi1 phi1' u2 u2' phi2 phi2'
    const std::array<int, 4> iu = {4 * e, 4 * e + 1, 4 * e + 4, 4 * e + 5};
    const std::array<int, 4> ip = {4 * e + 2, 4 * e + 3, 4 * e + 6, 4 * e + 7};
    for (int g = 0; g < 5; ++g) {
      const double s = gx[g], w = gw[g] * l;
      const std::array<double, 4> N = {1 - 3 * s * s + 2 * s * s * s, l * (s - 2 * s * s + s * s * s),
                                       3 * s * s - 2 * s * s * s, l * (-s * s + s * s * s)};
      const std::array<double, 4> N1 = {(-6 * s + 6 * s * s) / l, 1 - 4 * s + 3 * s * s, (6 * s - 6 * s * s) / l,
                                        -2 * s + 3 * s * s};
      const std::array<double, 4> N2 = {(-6 + 12 * s) / (l * l), (-4 + 6 * s) / l, (6 - 12 * s) / (l * l),
                                        (-2 + 6 * s) / l};
      const double M = b.M ? b.M(x[e] + s * l) : 0.0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          K(iu[i], iu[j]) += w * b.d.E * b.d.Iz * N2[i] * N2[j];
          K(ip[i], ip[j]) += w * (b.d.G * b.d.It * N1[i] * N1[j] + b.d.E * b.d.Iw * N2[i] * N2[j]);
          // int M phi u'': the coupling, symmetric
          G(iu[i], ip[j]) += w * M * N2[i] * N[j];
          G(ip[j], iu[i]) += w * M * N2[i] * N[j];
          G(ip[i], ip[j]) -= w * b.q * b.zq * N[i] * N[j];
        }
    }
  }
  for (const Puntlast& p : b.P) {
    const auto k = std::min_element(x.begin(), x.end(), [&](double a, double c) {
      return std::fabs(a - p.x) < std::fabs(c - p.x);
    }) - x.begin();
    G(4 * k + 2, 4 * k + 2) -= p.F * p.z;
  }
  // the held dofs leave the problem
  std::vector<int> vrij;
  for (int k = 0; k < knopen; ++k)
    for (int d = 0; d < 4; ++d) {
      const Rand* r = k == 0 ? &b.begin : (k == knopen - 1 ? &b.eind : nullptr);
      const bool vast = r != nullptr && (d == 0 ? r->u : d == 1 ? r->du : d == 2 ? r->phi : r->dphi);
      if (!vast) vrij.push_back(4 * k + d);
    }
  const int m = static_cast<int>(vrij.size());
  Eigen::MatrixXd Kr(m, m), Br(m, m);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) Kr(i, j) = K(vrij[i], vrij[j]), Br(i, j) = -G(vrij[i], vrij[j]);
  Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(Br, Kr, Eigen::EigenvaluesOnly | Eigen::Ax_lBx);
  if (es.info() != Eigen::Success) return std::numeric_limits<double>::quiet_NaN();
  const double nu = es.eigenvalues().maxCoeff();
  return nu > 0 ? 1.0 / nu : std::numeric_limits<double>::infinity();
}

// The largest magnitude of the reference moment line (sampled finely; the ends and mid-length included).
inline double GrootsteMoment(const Ligger& b) {
  double m = 0;
  for (int i = 0; i <= 2000; ++i) m = std::max(m, std::fabs(b.M(b.L * i / 2000.0)));
  return m;
}

// The critical moment: the largest moment of the line at the critical load factor [Nmm].
inline double Mcr(const Ligger& b, int elementen = 48) { return KritiekeFactor(b, elementen) * GrootsteMoment(b); }

}  // namespace kipfe
