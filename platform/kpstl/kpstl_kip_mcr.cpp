// The elastic critical moment of lateral-torsional buckling of a doubly symmetric I section by the Ritz method
// (see KPSTL_Kip_Mcr_Ritz in kpstl_kip.h).
//
// Total potential of the buckled member for a load factor lambda (lateral displacement u, twist phi):
//   Pi = 1/2 int (E I_z u''^2 + G I_t phi'^2 + E I_w phi''^2) dx + lambda int M phi u'' dx
//        - lambda 1/2 q z_q int phi^2 dx - lambda 1/2 F z_F phi(x_F)^2
// with the series u = sum a_n f_n(x), phi = sum b_n g_n(x):
//   fork supports at both ends: f_n = g_n = sin(n pi x / L);
//   built in at x = 0, free at x = L: f_n'' = cos((n - 1) pi x / L) (u = u' = 0 at the root, any curvature at the
//   free end, where an end moment bends the twisted member), and g_n = 1 - cos(c_n x), c_n = (2n - 1) pi / (2 L)
//   (warping held at the root) or g_n = sin(c_n x) (warping free).
// Both families are orthogonal in the stiffness, so the stiffness matrix D is diagonal and the critical factor is
// 1 / the largest eigenvalue of D^-1/2 (-G) D^-1/2 (G the load part). A Ritz series can only overestimate the
// critical load; with these series and their length the excess stays below 1 % (checked against a finite-element
// solution in the tests), also for a point load on a section without warping stiffness, whose twist has a kink.
// A cantilever of a small torsion parameter K takes the smaller of the two twist families: where the warping
// stiffness is small the series that holds the warping cannot follow the short boundary layer at the root, and
// there the member buckles as if the warping were free (at K = 0.03 the two lie within 2 % of the exact value).
#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kpstl_intern.h"
#include "kpstl_kip.h"

using kpstl::Eindig;
using kpstl::Positief;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTermen = 20;      // terms per series
constexpr int kStukken = 48;     // quadrature pieces over the length (each piece split at a point load)
constexpr double kKVrij = 0.03;  // a cantilever below this torsion parameter K also buckles as with free warping

// the moment of the member at x [Nmm], hogging positive
double Moment(const KpstlKipLigger& b, double x) {
  const double L = b.L, xi = x / L;
  double m = b.Mbegin * (1 - xi) + b.Meind * xi;
  if (!b.uitkraging) {
    m -= b.q * x * (L - x) / 2;  // a downward load sags: a negative moment
    if (b.F != 0) m -= b.F * (x <= b.xF ? x * (L - b.xF) / L : b.xF * (L - x) / L);
  } else {
    m += b.q * (L - x) * (L - x) / 2;  // a downward load on a cantilever hogs
    if (b.F != 0 && x < b.xF) m += b.F * (b.xF - x);
  }
  return m;
}

// the critical load factor for one set of series; 0 when it cannot be formed, infinity without buckling
double Factor(const KpstlKipLigger& b, bool warpingVrij) {
  const int N = kTermen, n2 = 2 * N;
  const double L = b.L;
  // c: the wave numbers of the twist; e: those of the lateral curvature of a cantilever (e_0 = 0: f_0 = x^2 / 2)
  std::vector<double> c(N), e(N);
  for (int n = 0; n < N; ++n) c[n] = b.uitkraging ? (2 * n + 1) * kPi / (2 * L) : (n + 1) * kPi / L;
  for (int n = 0; n < N; ++n) e[n] = n * kPi / L;
  // the series at x: f (lateral), f'' and g (twist)
  auto waarden = [&](double x, double* f, double* f2, double* g) {
    for (int n = 0; n < N; ++n) {
      const double s = std::sin(c[n] * x), k = std::cos(c[n] * x);
      if (!b.uitkraging) {
        f[n] = s, f2[n] = -c[n] * c[n] * s, g[n] = s;
      } else {
        const double ke = std::cos(e[n] * x);
        f[n] = n == 0 ? x * x / 2 : (1 - ke) / (e[n] * e[n]), f2[n] = ke;
        g[n] = warpingVrij ? s : 1 - k;
      }
    }
  };
  // the diagonal stiffness: int f_n''^2 = c^4 L / 2 (cantilever: L for n = 0, L / 2 above), int g_n'^2 = c^2 L / 2,
  // int g_n''^2 = c^4 L / 2
  Eigen::VectorXd D(n2);
  for (int n = 0; n < N; ++n) {
    const double c2 = c[n] * c[n];
    D(n) = b.uitkraging ? b.E * b.Iz * (n == 0 ? L : L / 2) : b.E * b.Iz * c2 * c2 * L / 2;
    D(N + n) = b.G * b.It * c2 * L / 2 + b.E * b.Iw * c2 * c2 * L / 2;
  }
  Eigen::MatrixXd G = Eigen::MatrixXd::Zero(n2, n2);
  std::vector<double> grenzen = {0.0, L};
  if (b.F != 0 && b.xF > 0 && b.xF < L) grenzen.insert(grenzen.begin() + 1, b.xF);
  static constexpr double gx[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
  static constexpr double gw[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
  std::vector<double> f(N), f2(N), g(N);
  for (size_t s = 0; s + 1 < grenzen.size(); ++s) {
    const double a0 = grenzen[s], h = (grenzen[s + 1] - a0) / kStukken;
    for (int k = 0; k < kStukken; ++k)
      for (int p = 0; p < 4; ++p) {
        const double x = a0 + h * (k + (gx[p] + 1) / 2), w = h * gw[p] / 2;
        const double m = w * Moment(b, x), qz = w * b.q * b.zq;
        waarden(x, f.data(), f2.data(), g.data());
        for (int i = 0; i < N; ++i)
          for (int j = 0; j < N; ++j) {
            G(i, N + j) += m * f2[i] * g[j];  // int M phi u''
            G(N + i, N + j) -= qz * g[i] * g[j];
          }
      }
  }
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) G(N + j, i) = G(i, N + j);
  if (b.F != 0) {
    waarden(std::clamp(b.xF, 0.0, L), f.data(), f2.data(), g.data());
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) G(N + i, N + j) -= b.F * b.zF * g[i] * g[j];
  }
  Eigen::MatrixXd S(n2, n2);
  for (int i = 0; i < n2; ++i)
    for (int j = 0; j < n2; ++j) S(i, j) = -G(i, j) / std::sqrt(D(i) * D(j));
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(S, Eigen::EigenvaluesOnly);
  if (es.info() != Eigen::Success) return 0.0;
  const double nu = es.eigenvalues().maxCoeff();
  return nu > 0 && std::isfinite(nu) ? 1.0 / nu : HUGE_VAL;
}

}  // namespace

double KPSTL_Kip_Mcr_Ritz(const KpstlKipLigger& b) {
  if (!Positief(b.E) || !Positief(b.G) || !Positief(b.Iz) || !Positief(b.It) || !Eindig(b.Iw) || b.Iw < 0 ||
      !Positief(b.L) || !Eindig(b.Mbegin) || !Eindig(b.Meind) || !Eindig(b.q) || !Eindig(b.zq) || !Eindig(b.F) ||
      !Eindig(b.xF) || !Eindig(b.zF))
    return 0.0;
  // the largest moment of the line: the ends, the point load, the vertex of a parabola and a fine division
  double mMax = 0;
  auto neem = [&](double x) {
    if (x >= 0 && x <= b.L) mMax = std::max(mMax, std::fabs(Moment(b, x)));
  };
  for (int i = 0; i <= 400; ++i) neem(b.L * i / 400);
  neem(b.xF);
  if (!b.uitkraging && b.q != 0) neem(b.L / 2 - (b.Meind - b.Mbegin) / (b.q * b.L));
  if (!(mMax > 0)) return 0.0;
  double lambda = Factor(b, false);
  // K = pi / L sqrt(E I_w / (G I_t)): below kKVrij the warping at the root of a cantilever acts over a boundary
  // layer shorter than the series can follow, and the member buckles as with free warping
  const double K = kPi / b.L * std::sqrt(b.E * b.Iw / (b.G * b.It));
  if (b.uitkraging && K < kKVrij) {
    const double vrij = Factor(b, true);
    if (vrij > 0) lambda = std::min(lambda, vrij);
  }
  if (!(lambda > 0)) return 0.0;
  const double m = lambda * mMax;
  return std::isfinite(m) ? m : KPSTL_GROOT;
}
