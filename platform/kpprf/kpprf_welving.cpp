// Warping constant of a solid section outline: a finite-volume solution of the St Venant warping function.
//
// laplace(omega) = 0 inside, d omega/dn = y n_x - x n_y on the outline. Finite volumes on the squares round
// the nodes of a square grid, cut by the outline: each face carries its open length, each square the
// boundary flux int g ds = [r^2/2] of the outline pieces in it and its area (int x dy). The symmetric system
// is solved by conjugate gradients; I_w = min over a, b, c of int (omega - a - b x - c y)^2 dA, the warping
// constant about the shear centre.
#include "kpprf_intern.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

struct Punt {
  double x, y;
};
using Veelhoek = std::vector<Punt>;

// Anticlockwise copy of a closed polygon.
Veelhoek Linksom(Veelhoek p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Punt& u = p[i];
    const Punt& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  if (a < 0) std::reverse(p.begin(), p.end());
  return p;
}

// Sorted crossings of the line y = c (opX false) or x = c (opX true) with the polygon; pairs bound the
// stretches inside. Half-open rule at vertices, so that a vertex on the line counts once.
std::vector<double> Snijpunten(const Veelhoek& p, double c, bool opX) {
  std::vector<double> s;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Punt& a = p[i];
    const Punt& b = p[(i + 1) % n];
    const double wa = opX ? a.x : a.y, wb = opX ? b.x : b.y;
    if ((wa <= c) == (wb <= c)) continue;
    const double t = (c - wa) / (wb - wa);
    s.push_back(opX ? a.y + t * (b.y - a.y) : a.x + t * (b.x - a.x));
  }
  std::sort(s.begin(), s.end());
  return s;
}

// Length of [lo, hi] inside the stretches of `s`.
double BinnenLengte(const std::vector<double>& s, double lo, double hi) {
  double l = 0;
  for (std::size_t k = 0; k + 1 < s.size(); k += 2) l += std::max(0.0, std::min(hi, s[k + 1]) - std::max(lo, s[k]));
  return l;
}

// Square grid over the polygon's extents: node (i, j) at (x0 + i h, y0 + j h). The origin is shifted by an
// irrational fraction of h so that no node falls on a straight edge of the outline.
struct Rooster {
  double h = 0, x0 = 0, y0 = 0;
  int nx = 0, ny = 0;
  Rooster(const Veelhoek& p, double stap) : h(stap) {
    double xl = 1e300, xh = -1e300, yl = 1e300, yh = -1e300;
    for (const Punt& q : p) {
      xl = std::min(xl, q.x); xh = std::max(xh, q.x);
      yl = std::min(yl, q.y); yh = std::max(yh, q.y);
    }
    x0 = xl - 0.6180339887 * h;
    y0 = yl - 0.4142135624 * h;
    nx = static_cast<int>(std::ceil((xh - x0) / h)) + 2;
    ny = static_cast<int>(std::ceil((yh - y0) / h)) + 2;
  }
  double X(int i) const { return x0 + i * h; }
  double Y(int j) const { return y0 + j * h; }
};

// Sparse symmetric rows (at most four neighbours) and a Jacobi-preconditioned conjugate gradient.
struct Stelsel {
  struct Term {
    int k;
    double a;
  };
  std::vector<std::vector<Term>> rij;
  std::vector<double> diag;
  void Maal(const std::vector<double>& x, std::vector<double>& y) const {
    for (std::size_t i = 0; i < rij.size(); ++i) {
      double s = diag[i] * x[i];
      for (const Term& t : rij[i]) s += t.a * x[static_cast<std::size_t>(t.k)];
      y[i] = s;
    }
  }
};

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

std::vector<double> Cg(const Stelsel& m, const std::vector<double>& b, double tol = 1e-10) {
  const std::size_t n = b.size();
  std::vector<double> x(n, 0), r = b, z(n), p(n), q(n);
  for (std::size_t i = 0; i < n; ++i) z[i] = r[i] / m.diag[i];
  p = z;
  double rz = Dot(r, z);
  const double bn = std::sqrt(Dot(b, b));
  if (!(bn > 0)) return x;
  for (int it = 0; it < 100000; ++it) {
    m.Maal(p, q);
    const double a = rz / Dot(p, q);
    for (std::size_t i = 0; i < n; ++i) {
      x[i] += a * p[i];
      r[i] -= a * q[i];
    }
    if (std::sqrt(Dot(r, r)) <= tol * bn) return x;
    for (std::size_t i = 0; i < n; ++i) z[i] = r[i] / m.diag[i];
    const double rz1 = Dot(r, z);
    for (std::size_t i = 0; i < n; ++i) p[i] = z[i] + rz1 / rz * p[i];
    rz = rz1;
  }
  return x;  // the iteration limit: the last iterate
}

// Warping constant about the shear centre of a solid outline, grid step h   [mm6]
}  // namespace

namespace kpprf {

double WelvingsconstanteNumeriek(const std::vector<std::pair<double, double>>& omtrek, double h) {
  if (omtrek.size() < 3 || !(h > 0)) return 0;
  Veelhoek invoer;
  for (const auto& [x, y] : omtrek) invoer.push_back({x, y});
  Veelhoek p = Linksom(invoer);
  {  // about the middle of the extents, so that omega stays small against I_w
    double xl = 1e300, xh = -1e300, yl = 1e300, yh = -1e300;
    for (const Punt& q : p) {
      xl = std::min(xl, q.x); xh = std::max(xh, q.x);
      yl = std::min(yl, q.y); yh = std::max(yh, q.y);
    }
    for (Punt& q : p) q = {q.x - (xl + xh) / 2, q.y - (yl + yh) / 2};
  }
  const Rooster g(p, h);
  const std::size_t nn = static_cast<std::size_t>(g.nx) * g.ny;
  auto idx = [&](int i, int j) { return static_cast<std::size_t>(j) * g.nx + i; };
  // Square of node (i, j): [X(i) - h/2, X(i) + h/2] x [Y(j) - h/2, Y(j) + h/2].
  std::vector<double> opp(nn, 0), flux(nn, 0), open_x(nn, 0), open_y(nn, 0);  // open_x: face to (i+1, j)
  for (int i = 0; i + 1 < g.nx; ++i) {
    const double xf = g.X(i) + h / 2;
    const std::vector<double> s = Snijpunten(p, xf, true);
    for (int j = 0; j < g.ny; ++j) {
      const double l = BinnenLengte(s, g.Y(j) - h / 2, g.Y(j) + h / 2);
      open_x[idx(i, j)] = l / h;
      opp[idx(i, j)] += xf * l;       // right face of (i, j): int x dy
      opp[idx(i + 1, j)] -= xf * l;   // left face of (i + 1, j)
    }
  }
  for (int j = 0; j + 1 < g.ny; ++j) {
    const std::vector<double> s = Snijpunten(p, g.Y(j) + h / 2, false);
    for (int i = 0; i < g.nx; ++i) open_y[idx(i, j)] = BinnenLengte(s, g.X(i) - h / 2, g.X(i) + h / 2) / h;
  }
  // Boundary pieces: each edge cut at the square borders; flux int g ds = (|Q|^2 - |P|^2)/2, area int x dy.
  for (std::size_t e = 0; e < p.size(); ++e) {
    const Punt a = p[e], b = p[(e + 1) % p.size()];
    std::vector<double> ts{0.0, 1.0};
    auto snij = [&](double wa, double wb, double c0) {
      if (wa == wb) return;
      const double lo = std::min(wa, wb), hi = std::max(wa, wb);
      for (double c = c0 + h * std::ceil((lo - c0) / h); c < hi; c += h) ts.push_back((c - wa) / (wb - wa));
    };
    snij(a.x, b.x, g.x0 + h / 2);
    snij(a.y, b.y, g.y0 + h / 2);
    std::sort(ts.begin(), ts.end());
    for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
      const Punt u{a.x + ts[k] * (b.x - a.x), a.y + ts[k] * (b.y - a.y)};
      const Punt v{a.x + ts[k + 1] * (b.x - a.x), a.y + ts[k + 1] * (b.y - a.y)};
      const double mx = (u.x + v.x) / 2, my = (u.y + v.y) / 2;
      const int i = static_cast<int>(std::floor((mx - g.x0) / h + 0.5)), j = static_cast<int>(std::floor((my - g.y0) / h + 0.5));
      flux[idx(i, j)] += (v.x * v.x + v.y * v.y - u.x * u.x - u.y * u.y) / 2;
      opp[idx(i, j)] += mx * (v.y - u.y);
    }
  }
  // Unknowns: squares with material and at least one open face.
  std::vector<int> nr(nn, -1);
  std::vector<std::size_t> cel;
  for (int j = 0; j < g.ny; ++j)
    for (int i = 0; i < g.nx; ++i) {
      const std::size_t c = idx(i, j);
      const double open = open_x[c] + open_y[c] + (i > 0 ? open_x[idx(i - 1, j)] : 0) + (j > 0 ? open_y[idx(i, j - 1)] : 0);
      if (opp[c] > 1e-12 * h * h && open > 0) {
        nr[c] = static_cast<int>(cel.size());
        cel.push_back(c);
      }
    }
  const std::size_t n = cel.size();
  if (n < 3) return 0;
  Stelsel m;
  m.rij.resize(n);
  m.diag.assign(n, 0);
  std::vector<double> rhs(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t c = cel[k];
    const int i = static_cast<int>(c % static_cast<std::size_t>(g.nx)), j = static_cast<int>(c / static_cast<std::size_t>(g.nx));
    rhs[k] = flux[c];
    auto buur = [&](int ii, int jj, double f) {
      if (f <= 0 || ii < 0 || jj < 0 || ii >= g.nx || jj >= g.ny) return;
      const int b = nr[idx(ii, jj)];
      if (b < 0) return;
      m.rij[k].push_back({b, -f});
      m.diag[k] += f;
    };
    buur(i + 1, j, open_x[c]);
    if (i > 0) buur(i - 1, j, open_x[idx(i - 1, j)]);
    buur(i, j + 1, open_y[c]);
    if (j > 0) buur(i, j - 1, open_y[idx(i, j - 1)]);
  }
  // Sum of face fluxes out of a square = -(boundary flux): sum f (omega_k - omega_nb) = flux_k.
  double gem = 0;
  for (double v : rhs) gem += v;
  gem /= static_cast<double>(n);
  for (double& v : rhs) v -= gem;  // the boundary fluxes sum to zero up to rounding
  const std::vector<double> om = Cg(m, rhs);
  // Least squares of omega against 1, x, y with the square areas as weights.
  double s[3][3] = {}, t[3] = {}, oo = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t c = cel[k];
    const double w = opp[c];
    const double f[3] = {1, g.X(static_cast<int>(c % static_cast<std::size_t>(g.nx))),
                         g.Y(static_cast<int>(c / static_cast<std::size_t>(g.nx)))};
    for (int a = 0; a < 3; ++a) {
      t[a] += w * f[a] * om[k];
      for (int b = 0; b < 3; ++b) s[a][b] += w * f[a] * f[b];
    }
    oo += w * om[k] * om[k];
  }
  // Solve s c = t (Cramer) and I_w = int omega^2 - c . t
  auto det3 = [](const double m3[3][3]) {
    return m3[0][0] * (m3[1][1] * m3[2][2] - m3[1][2] * m3[2][1]) - m3[0][1] * (m3[1][0] * m3[2][2] - m3[1][2] * m3[2][0]) +
           m3[0][2] * (m3[1][0] * m3[2][1] - m3[1][1] * m3[2][0]);
  };
  const double d = det3(s);
  if (!(std::fabs(d) > 0)) return 0;
  double proj = 0;
  for (int a = 0; a < 3; ++a) {
    double q[3][3];
    for (int r = 0; r < 3; ++r)
      for (int b = 0; b < 3; ++b) q[r][b] = b == a ? t[r] : s[r][b];
    proj += det3(q) / d * t[a];
  }
  return std::max(0.0, oo - proj);
}

}  // namespace kpprf
