// Dutch annex NB.NA to EN 1993-1-1: buckling lengths of members with rotational end restraints, from the
// exact stability condition of an elastic member with rotational springs at its ends.
#include <cmath>

#include "kpstl_intern.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Positief;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Braced member, u = L sqrt(N / EI), flexibilities c_a, c_b (in L / EI). With the stability functions
// s = u (sin u - u cos u) / d and s c = u (u - sin u) / d, d = 2 - 2 cos u - u sin u, the end
// conditions (s + 1/c_a) theta_a + s c theta_b = 0 and s c theta_a + (s + 1/c_b) theta_b = 0 give, times
// c_a c_b d^2:  F(u) = (c_a S + d)(c_b S + d) - c_a c_b (S c)^2 = 0,  S = u (sin u - u cos u), Sc = u (u - sin u).
double FGeschoord(double u, double ca, double cb) {
  const double d = 2 - 2 * std::cos(u) - u * std::sin(u);
  const double S = u * (std::sin(u) - u * std::cos(u)), Sc = u * (u - std::sin(u));
  return (ca * S + d) * (cb * S + d) - ca * cb * Sc * Sc;
}

// Unbraced member: tan u = u (rho_a + rho_b) / (u^2 - rho_a rho_b), times c_a c_b cos u:
//   G(u) = (u^2 c_a c_b - 1) sin u - u (c_a + c_b) cos u = 0, first root in (0, pi]
double GOngeschoord(double u, double ca, double cb) {
  return (u * u * ca * cb - 1) * std::sin(u) - u * (ca + cb) * std::cos(u);
}

// Smallest root of f in [lo, hi): a scan of n steps (geometric when log, else linear) and bisection; hi when none.
template <class Fn>
double EersteWortel(Fn f, double lo, double hi, bool log) {
  const int n = 4000;
  double a = lo, fa = f(a);
  for (int k = 1; k <= n; ++k) {
    const double b = log ? lo * std::pow(hi / lo, static_cast<double>(k) / n) : lo + (hi - lo) * k / n;
    if (b >= hi * (1 - 1e-12)) break;
    const double fb = f(b);
    if ((fa > 0) != (fb > 0)) {
      double l = a, u = b, fl = fa;
      for (int it = 0; it < 200; ++it) {
        const double m = 0.5 * (l + u), fm = f(m);
        if ((fm > 0) == (fl > 0))
          l = m, fl = fm;
        else
          u = m;
      }
      return 0.5 * (l + u);
    }
    a = b, fa = fb;
  }
  return hi;
}

double Flex(float c) { return Eindig(c) ? std::fabs(static_cast<double>(c)) : 1e30; }

}  // namespace

// c of a hinge 5, of a fixed end 0.25; rho = 1 / c: 0.2 and 4   Dutch annex NB.NA.1.2(2)
void NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(float* c_scharnier, float* c_inklemming, float* rho_scharnier,
                                      float* rho_inklemming) {
  if (c_scharnier) *c_scharnier = 5.0f;
  if (c_inklemming) *c_inklemming = 0.25f;
  if (rho_scharnier) *rho_scharnier = 0.2f;
  if (rho_inklemming) *rho_inklemming = 4.0f;
}

// l_buc = L pi / u, u the first root of F   (NB.NA.2); between 0.5 L (both ends fixed) and L (both hinged)
float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(float lsys, float ca, float cb) {
  if (!Positief(lsys)) return 0.0f;
  const double a = Flex(ca), b = Flex(cb);
  // the root lies between pi (both ends hinged) and 2 pi (both fixed)
  const double u = EersteWortel([a, b](double x) { return FGeschoord(x, a, b); }, kPi * (1 - 1e-9), 2 * kPi, false);
  return kpstl::Fl(lsys * kPi / u);
}

// l_buc = L pi / u, u the first root of G   (NB.NA.6); L for both ends fixed, 2 L for a fixed and a
// hinged end; a member hinged at both ends is a mechanism (1e10)
float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(float lsys, float ca_org, float cb_org) {
  if (!Positief(lsys)) return 0.0f;
  const double a = Flex(ca_org), b = Flex(cb_org);
  // the root lies between 0 (both ends hinged) and pi (both fixed)
  const double u = EersteWortel([a, b](double x) { return GOngeschoord(x, a, b); }, 1e-15, kPi, true);
  const double l = lsys * kPi / u;
  return l < KPSTL_GROOT ? kpstl::Fl(l) : KPSTL_GROOT;
}

void NA3_P11_Bijlage_NB_NA_Lk_M_Phi(float M1, float M2, float Phi1, float Phi2, float Ed, float fI, float lsys,
                                    NEE_JA_STL CBekend, KNIKCLASSIFICATIE Classificatie, float* C1, float* C2,
                                    float* Lef) {
  float c1 = C1 ? *C1 : 0.0f, c2 = C2 ? *C2 : 0.0f;
  if (CBekend != 1) {
    // c = phi E I / (M L); an end without moment is a hinge
    auto c = [&](float m, float phi) -> float {
      const double n = static_cast<double>(m) * lsys;
      if (!Eindig(n) || std::fabs(n) < 1e-9 || !Eindig(phi) || !Eindig(Ed) || !Eindig(fI)) return 1e15f;
      return kpstl::Fl(std::fabs(phi * static_cast<double>(Ed) * fI / n));
    };
    c1 = c(M1, Phi1), c2 = c(M2, Phi2);
  }
  if (C1) *C1 = c1;
  if (C2) *C2 = c2;
  if (Lef)
    *Lef = Classificatie == KNIK_GESCHOORD ? NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(lsys, c1, c2)
                                           : NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(lsys, c1, c2);
}
