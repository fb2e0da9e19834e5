// Real roots of a polynomial of degree up to 5 inside an open interval: in closed form up to degree 3 (each root
// polished by Newton steps that lower |p|), beyond between the roots of its derivative, where it changes sign,
// by a bracketed search (Illinois) to 1e-13 relative.
#pragma once

namespace kprek {

// a[0..g] the coefficients, lowest power first (trailing zero coefficients lower the degree).  Writes the roots
// found in (lo, hi) in ascending order into uit (room for g) and returns their number: the positions where the
// polynomial changes sign, and a root of its derivative where it is 0 exactly (a double root may be one).
int RekReeleWortels(const double* a, int g, double lo, double hi, double* uit);

}  // namespace kprek
