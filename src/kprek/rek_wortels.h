// Real roots of a polynomial of degree up to 5 inside an open interval: in closed form up to degree 3 (each root
// polished by Newton steps that lower |p|), beyond between the roots of its derivative, where it changes sign,
// by a bracketed search (Illinois) to 1e-13 relative.
#pragma once

#include <algorithm>
#include <cmath>

namespace kprek {

// Horner's scheme for a degree known when compiled (a[0..G], lowest power first).
template <int G>
inline double RekHornerG(const double* a, double x) {
  double v = a[G];
  for (int k = G - 1; k >= 0; --k) v = v * x + a[k];
  return v;
}

// The root of a polynomial of degree G that changes sign between u and v (fu, fv its values there, of opposite
// signs): Illinois' false position, to 1e-13 relative.  The envelope merge splits its chains with it too.
template <int G>
double RekIllinois(const double* a, double u, double v, double fu, double fv) {
  double x = u;
  int kant = 0;
  for (int it = 0; it < 100; ++it) {
    x = (u * fv - v * fu) / (fv - fu);
    const double fx = RekHornerG<G>(a, x);
    if (fx == 0 || v - u < 1e-13 * std::max(1.0, std::fabs(x))) break;
    if ((fx < 0) == (fu < 0)) {
      u = x;
      fu = fx;
      if (kant == -1) fv /= 2;
      kant = -1;
    } else {
      v = x;
      fv = fx;
      if (kant == 1) fu /= 2;
      kant = 1;
    }
  }
  return x;
}

// a[0..g] the coefficients, lowest power first (trailing zero coefficients lower the degree).  Writes the roots
// found in (lo, hi) in ascending order into uit (room for g) and returns their number: the positions where the
// polynomial changes sign, and a root of its derivative where it is 0 exactly (a double root may be one).
int RekReeleWortels(const double* a, int g, double lo, double hi, double* uit);

}  // namespace kprek
