// Base plates of the connections part: the loaded area and the concentration factor (EN 1993-1-8 6.2.5(7))
// and the anchorage type of an anchor.
#include <algorithm>
#include <cmath>

#include "kpjxq.h"

namespace {
bool Positief(float x) { return std::isfinite(x) && x > 0; }
bool NietNegatief(float x) { return std::isfinite(x) && x >= 0; }

// a1 = min(a + 2 ar, 3 a, a + h), with a1 >= a
double Zijde(double a, double ar, double h) { return std::max(a, std::min({a + 2.0 * ar, 3.0 * a, a + h})); }
}  // namespace

void KPJXQ_Voetplaat_kb_a1b1(float a, float b, float ar, float br, float h, float* a1, float* b1) {
  const bool ok = Positief(a) && Positief(b) && NietNegatief(ar) && NietNegatief(br) && NietNegatief(h);
  if (a1) *a1 = ok ? static_cast<float>(Zijde(a, ar, h)) : 0.0f;
  if (b1) *b1 = ok ? static_cast<float>(Zijde(b, br, h)) : 0.0f;
}

float KPJXQ_Voetplaat_kb(float a, float b, float ar, float br, float h) {
  float a1 = 0, b1 = 0;
  KPJXQ_Voetplaat_kb_a1b1(a, b, ar, br, h, &a1, &b1);
  if (a1 <= 0 || b1 <= 0) return 0.0f;
  return static_cast<float>(std::min(3.0, std::sqrt(double(a1) * b1 / (double(a) * b))));
}

EN2_TYPE_VERANKERING KPJXQ_BepAnkerType(TYPE_ANKER eTypeAnkerJXQ) {
  switch (eTypeAnkerJXQ) {
    case ANKER_RECHT: return VERANKERING_RECHT;
    case ANKER_HAAK: return VERANKERING_HAAK;
    case ANKER_ANKERPLAAT: return VERANKERING_ANKERPLAAT;
    default: return VERANKERING_GEEN;  // loops, bonded anchors and unknown types have no anchorage type here
  }
}

float KPJXQ_ConstrA_eps_t_su(float AnkerKwal) {
  struct Kwaliteit {
    float klasse, eps;
  };
  static constexpr Kwaliteit kTabel[] = {{4.6f, 0.22f}, {5.6f, 0.12f}, {6.8f, 0.12f}, {8.8f, 0.12f}, {10.9f, 0.09f}};
  for (const Kwaliteit& k : kTabel) {
    if (std::fabs(AnkerKwal - k.klasse) < 1e-3f) return k.eps;
  }
  return 0.09f;  // the least ductile grade: the safe side for a grade not held (NaN included)
}

namespace {
// (width - hole) length f_y / gamma_M0; 0 when the area or a factor has no meaning
float DrukCap(double breedte, double gat, double lengte, float fy, float gamma) {
  if (!(std::isfinite(breedte) && std::isfinite(gat) && std::isfinite(lengte)) || !Positief(fy) || !Positief(gamma) ||
      gat < 0 || lengte <= 0)
    return 0.0f;
  const double b = breedte - gat;
  if (!(b > 0)) return 0.0f;
  return static_cast<float>(b * lengte * fy / gamma);
}
}  // namespace

float KPJXQ_BepDrukCapFlens(float bf, float tf, float fy_reken, float Gamma_M0, float bgat, float bp) {
  if (!Positief(bf) || !Positief(bp)) return 0.0f;
  return DrukCap(std::min(bf, bp), bgat, tf, fy_reken, Gamma_M0);
}

float KPJXQ_BepDrukCapPlaatMetSpreiding(float bp, float tp, float fy_reken, float Gamma_M0, float bgat, float bf,
                                        float tf_spreiding) {
  if (!Positief(bp) || !Positief(bf) || !Positief(tp) || !NietNegatief(tf_spreiding)) return 0.0f;
  return DrukCap(std::min(bp, bf), bgat, static_cast<double>(tp) + tf_spreiding, fy_reken, Gamma_M0);
}
