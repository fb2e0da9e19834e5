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
