// Re-determination of a section's stored properties from the profile library or the parametric formulas.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kpzeblib_doorsnede.h"
#include "kpzeblib_gestapeldtorsie.h"
#include "kpzeblib_verlopend.h"
#include "kputl_contour.h"

// (max(a, b) - min(a, b)) / max(|a|, |b|); 0 for values within 1e-100 of
// each other, 1e100 when both are below 1e-100 or one is above 1e100.
double RelatiefVerschil(double a, double b);

// Works a section's properties out anew and replaces the stored values that
// differ by more than 0.1 %. With `melden` the engineer is told (profile
// number `nummer`, 1-based) in a message box owned by `ouder`. Always 1.
int32_t Doorsnede_HerbepaalGrootheden_Factor(DoorsnedeGeg* d, double toplaagFactor, void* ouder, bool melden,
                                             int32_t nummer);

// A stacked section's torsion constant from its parts with their stiffness
// ratios `factoren` (one per part), replaced when it differs by more than
// 0.1 % (files of older versions stored 0); no message, the values the
// engineer sees in the profile dialog do not change with it.
void Doorsnede_HerbepaalGestapeldeTorsie(DoorsnedeGeg* d, const std::vector<double>& factoren);

template <class Mat>
int32_t Doorsnede_HerbepaalGrootheden(DoorsnedeGeg* d, const Mat* materialen, int32_t aantal, void* ouder,
                                      bool melden, int32_t nummer) {
  if (d != nullptr && d->ShapeType == CONTOUR_GESTAPELD && d->StackedParts != nullptr && d->NumberStackedParts > 0) {
    std::vector<double> e(static_cast<std::size_t>(materialen != nullptr ? std::max(0, aantal) : 0));
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = materialen[i].EmodulusX;
    Doorsnede_HerbepaalGestapeldeTorsie(
        d, GestapeldProfiel_Factoren(d->NumberStackedParts, d->StackedParts, e.data(), static_cast<int32_t>(e.size())));
  }
  const bool beton = d->Type == DRS_BREEDPLAAT || d->Type == DRS_KANAALPLAAT || d->Type == DRS_BETON_EIGEN;
  return Doorsnede_HerbepaalGrootheden_Factor(d, Doorsnede_ToplaagFactor(d, materialen, aantal, beton), ouder,
                                              melden, nummer);
}

// Every section of the table that uses material `index` (0-based) as main or
// top-layer material, numbered i + 1.
template <class Mat>
void Doorsneden_HerbepaalVoorMateriaal(void* ouder, bool melden, DoorsnedeGeg* doorsneden, int32_t n,
                                       const Mat* materialen, int32_t aantal, int32_t index) {
  for (int32_t i = 0; i < n; ++i) {
    DoorsnedeGeg& d = doorsneden[i];
    if (d.MaterialID == index + 1 || d.TopLayerMaterialID == index + 1)
      Doorsnede_HerbepaalGrootheden(&d, materialen, aantal, ouder, melden, i + 1);
  }
}
