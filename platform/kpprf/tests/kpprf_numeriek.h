// Test support: St Venant torsion constant of a solid outline polygon, solved numerically on a fine square
// grid, as the independent reference for the torsion formulas of the profile library.
//
// Prandtl: laplace(phi) = -2 inside, phi = 0 on the outline, I_t = 2 int phi dA. Finite differences with the
// Shortley-Weller stencil, which takes the true distance from a node to the outline along each grid line
// (second order also at the curved root fillets); unknowns are the nodes inside only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kpprf_numeriek {

struct Punt {
  double x, y;
};
using Veelhoek = std::vector<Punt>;

// Anticlockwise copy of a closed polygon.
inline Veelhoek Linksom(Veelhoek p) {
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
inline std::vector<double> Snijpunten(const Veelhoek& p, double c, bool opX) {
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
inline double BinnenLengte(const std::vector<double>& s, double lo, double hi) {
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

// Sparse rows (at most five entries) and a Jacobi-preconditioned BiCGSTAB (the Shortley-Weller matrix is not
// symmetric).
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

inline double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

inline std::vector<double> Bicgstab(const Stelsel& m, const std::vector<double>& b, double tol = 1e-9) {
  const std::size_t n = b.size();
  std::vector<double> x(n, 0), r = b, r0 = b, p(n, 0), v(n, 0), s(n), t(n), ph(n), sh(n);
  double rho = 1, alfa = 1, om = 1;
  const double bn = std::sqrt(Dot(b, b));
  for (int it = 0; it < 20000; ++it) {
    const double rho1 = Dot(r0, r);
    const double beta = (rho1 / rho) * (alfa / om);
    rho = rho1;
    for (std::size_t i = 0; i < n; ++i) p[i] = r[i] + beta * (p[i] - om * v[i]);
    for (std::size_t i = 0; i < n; ++i) ph[i] = p[i] / m.diag[i];
    m.Maal(ph, v);
    alfa = rho / Dot(r0, v);
    for (std::size_t i = 0; i < n; ++i) s[i] = r[i] - alfa * v[i];
    for (std::size_t i = 0; i < n; ++i) sh[i] = s[i] / m.diag[i];
    m.Maal(sh, t);
    om = Dot(t, s) / Dot(t, t);
    for (std::size_t i = 0; i < n; ++i) {
      x[i] += alfa * ph[i] + om * sh[i];
      r[i] = s[i] - om * t[i];
    }
    if (std::sqrt(Dot(r, r)) <= tol * bn) return x;
  }
  throw std::runtime_error("BiCGSTAB did not converge");
}

// I_t = 2 int phi dA of a solid outline, grid step h   [mm4]
inline double Torsieconstante(const Veelhoek& omtrek, double h) {
  const Veelhoek p = Linksom(omtrek);
  const Rooster g(p, h);
  std::vector<int> nr(static_cast<std::size_t>(g.nx) * g.ny, -1);
  auto idx = [&](int i, int j) { return static_cast<std::size_t>(j) * g.nx + i; };
  // Per node the distances to the outline (or the neighbour) along the four grid directions.
  struct Afst {
    double l, r, o, b;  // left, right, down, up
  };
  std::vector<Afst> afst;
  std::vector<std::pair<int, int>> knoop;
  const double min = 1e-3 * h;
  for (int j = 0; j < g.ny; ++j) {
    const std::vector<double> s = Snijpunten(p, g.Y(j), false);
    for (std::size_t k = 0; k + 1 < s.size(); k += 2)
      for (int i = std::max(0, static_cast<int>(std::ceil((s[k] - g.x0) / h))); i < g.nx && g.X(i) < s[k + 1]; ++i) {
        const double x = g.X(i);
        if (x <= s[k]) continue;
        nr[idx(i, j)] = static_cast<int>(knoop.size());
        knoop.emplace_back(i, j);
        afst.push_back({std::max(min, std::min(h, x - s[k])), std::max(min, std::min(h, s[k + 1] - x)), h, h});
      }
  }
  for (int i = 0; i < g.nx; ++i) {
    const std::vector<double> s = Snijpunten(p, g.X(i), true);
    for (std::size_t k = 0; k + 1 < s.size(); k += 2)
      for (int j = std::max(0, static_cast<int>(std::ceil((s[k] - g.y0) / h))); j < g.ny && g.Y(j) < s[k + 1]; ++j) {
        const int n = nr[idx(i, j)];
        if (n < 0) continue;
        const double y = g.Y(j);
        afst[static_cast<std::size_t>(n)].o = std::max(min, std::min(h, y - s[k]));
        afst[static_cast<std::size_t>(n)].b = std::max(min, std::min(h, s[k + 1] - y));
      }
  }
  Stelsel m;
  const std::size_t n = knoop.size();
  m.rij.resize(n);
  m.diag.resize(n);
  std::vector<double> rhs(n, 2.0);
  for (std::size_t k = 0; k < n; ++k) {
    const auto [i, j] = knoop[k];
    const Afst& d = afst[k];
    // -laplace(phi) = 2: the Shortley-Weller coefficients of the four neighbours (0 on the outline)
    const double cl = 2 / (d.l * (d.l + d.r)), cr = 2 / (d.r * (d.l + d.r));
    const double co = 2 / (d.o * (d.o + d.b)), cb = 2 / (d.b * (d.o + d.b));
    m.diag[k] = cl + cr + co + cb;
    auto buur = [&](int ii, int jj, double afstand, double c) {
      if (afstand < h || ii < 0 || jj < 0 || ii >= g.nx || jj >= g.ny) return;
      const int b = nr[idx(ii, jj)];
      if (b >= 0) m.rij[k].push_back({b, -c});
    };
    buur(i - 1, j, d.l, cl);
    buur(i + 1, j, d.r, cr);
    buur(i, j - 1, d.o, co);
    buur(i, j + 1, d.b, cb);
  }
  const std::vector<double> phi = Bicgstab(m, rhs);
  double som = 0;
  for (double f : phi) som += f;
  return 2 * som * h * h;
}

}  // namespace kpprf_numeriek
