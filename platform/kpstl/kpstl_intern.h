// Helpers shared by the clause files of the steel library (not part of its interface).
#pragma once

#include <cmath>
#include <cstdint>

#include "kpstl_codes.h"
#include "kpstl_werkrecord.h"

namespace kpstl {

inline bool Eindig(double x) { return std::isfinite(x); }
inline bool Positief(double x) { return std::isfinite(x) && x > 0.0; }

// Class of a ratio against three upper limits (5.5.2(8)): the first limit, taken in the order class 1, 2, 3,
// that the ratio does not exceed; class 4 above all three. A ratio within 1e-6 of a limit counts as on it.
inline DRSN_KLASSE KlasseUitGrenzen(double verh, double g1, double g2, double g3) {
  if (!Eindig(verh)) return DRSN_SLANK;
  const double grenzen[3] = {g1, g2, g3};
  for (int k = 0; k < 3; ++k)
    if (verh <= grenzen[k] * (1.0 + 1e-6)) return k + 1;
  return DRSN_SLANK;
}

// The governing class of an in/out class argument: the larger of the class it held (when valid) and the new one.
inline void ZetKlasse(DRSN_KLASSE* klasse, DRSN_KLASSE nieuw) {
  if (klasse == nullptr) return;
  const DRSN_KLASSE oud = *klasse;
  *klasse = (oud >= 1 && oud <= 4 && oud > nieuw) ? oud : nieuw;
}

// A computed value narrowed to single precision: NaN gives 0, a value beyond the float range 1e10 with its sign.
inline float Fl(double v) {
  if (std::isnan(v)) return 0.0f;
  if (std::fabs(v) > 3.0e38) return v > 0 ? KPSTL_GROOT : -KPSTL_GROOT;
  return static_cast<float>(v);
}

inline void Zet(float* p, double v) {
  if (p != nullptr) *p = Fl(v);
}

// The 0-based profile and material indices of a check point (punt 1-based; 0 or below: the element as a whole, by
// the governing profile of its first bar record): without bar records the first profile and material; -1 for a point
// beyond the element's points. KPSTL_GetProfMatIndices answers with these; the check of the points asks them here.
inline void ProfMatIndices(const KpstlWerkRecord& w, int32_t punt, int32_t* prof, int32_t* mat) {
  int32_t p = -1, m = -1;
  const auto& staven = w.ig.staven;
  if (punt <= 0) {
    if (!staven.empty()) {
      const KpstlSg& s = staven.front();
      p = (s.maatgevendProfiel > 0 ? s.maatgevendProfiel : s.profiel) - 1;
      m = (s.maatgevendMateriaal > 0 ? s.maatgevendMateriaal : s.materiaal) - 1;
    } else {
      p = 0, m = 0;
    }
  } else if (punt <= static_cast<int32_t>(w.ig.punten.size())) {
    const int16_t staaf = w.ig.punten[static_cast<size_t>(punt - 1)].staaf;
    if (!staven.empty()) {
      const KpstlSg& s = staven[staaf >= 1 && staaf <= static_cast<int>(staven.size()) ? staaf - 1 : 0];
      p = s.profiel - 1, m = s.materiaal - 1;
    } else {
      p = 0, m = 0;
    }
  }
  if (prof) *prof = p;
  if (mat) *mat = m;
}

// Profile-type groups of the profile library's type codes.
bool IsIProfiel(int32_t type);        // rolled or welded I and H sections (INP, IPE, HE, HD, HP, ...)
bool IsUProfiel(int32_t type);        // channels
bool IsTProfiel(int32_t type);        // tees
bool IsHoekProfiel(int32_t type);     // angles
bool IsKokerProfiel(int32_t type);    // rectangular hollow sections
bool IsBuisProfiel(int32_t type);     // circular hollow sections
bool IsRaatProfiel(int32_t type);     // castellated beams
bool IsGeintegreerdProfiel(int32_t type);  // integrated floor beams (IFB, SFB, THQ, deltabeam, ...)

// The standard buckling-curve formulas shared by 6.3.1 and 6.3.2.
double PhiKnik(double alpha, double lambda, double lambda0, double beta);
// chi = 1 / (Phi + sqrt(Phi^2 - beta lambda^2)), clamped to [0.001, 1]; 0.001 where the root or the
// denominator is not positive.
double ChiKnik(double alpha, double lambda, double lambda0, double beta);

}  // namespace kpstl
