// Surfaces of composite and tapered sections along a beam, and the elastic values of a section from its surfaces.
#pragma once

#include <cmath>
#include <cstdint>

#include "kpzeblib_doorsnede.h"
#include "kputl_outline.h"

// Surfaces (mm, y upwards, the section's reference axis at y = 0) of the
// section at position x of a beam whose section runs linearly from A (at xA,
// raised by vA mm) to B (at xB, raised by vB mm). A top layer of another
// material carries the weighting `toplaagFactor` (its modulus over that of
// the main material). 1 on success (*aantal may be 0: nothing to build), 0
// when x lies outside the two ends, the shapes differ, the part counts of
// stacked sections differ or no memory could be had. The caller frees the
// surfaces with FreeOppervlakken.
int32_t KPZEBLIB_CreateOppervlakVerlopendProfielStruct_Factor(const DoorsnedeGeg* A, const DoorsnedeGeg* B,
                                                              double toplaagFactor, double xA, double xB, double vA,
                                                              double vB, double x, int32_t* aantal,
                                                              OppervRecord** oppervlakken);

// Modulus ratio of a section's top layer to its main material (material
// numbers 1-based; a number outside the table counts as the first material).
// `strikt` divides as it stands (the concrete kinds), otherwise a zero main
// modulus gives 1.
template <class Mat>
double Doorsnede_ToplaagFactor(const DoorsnedeGeg* d, const Mat* materialen, int32_t aantal, bool strikt) {
  if (materialen == nullptr || aantal <= 0) return 1.0;
  auto index = [&](int32_t id) { return (id >= 1 && id <= aantal) ? id - 1 : 0; };  // no id - 1 of INT32_MIN
  const double eTop = materialen[index(d->TopLayerMaterialID)].EmodulusX;
  const double eHoofd = materialen[index(d->MaterialID)].EmodulusX;
  if (strikt && eHoofd != 0) return eTop / eHoofd;
  return std::abs(eHoofd) > 1e-15 ? eTop / eHoofd : 1.0;
}

// The same with the material table of the model (records with EmodulusX).
template <class Mat>
int32_t KPZEBLIB_CreateOppervlakVerlopendProfielStruct(const DoorsnedeGeg* A, const DoorsnedeGeg* B,
                                                       const Mat* materialen, int32_t aantalMaterialen, double xA,
                                                       double xB, double vA, double vB, double x, int32_t* aantal,
                                                       OppervRecord** oppervlakken) {
  const bool beton = A->Type == DRS_BREEDPLAAT || A->Type == DRS_KANAALPLAAT || A->Type == DRS_BETON_EIGEN;
  return KPZEBLIB_CreateOppervlakVerlopendProfielStruct_Factor(
      A, B, Doorsnede_ToplaagFactor(A, materialen, aantalMaterialen, beton), xA, xB, vA, vB, x, aantal,
      oppervlakken);
}

// Area, second moments, centroid and the area for the weight of a composite
// section, written into the record; 1 on success, 0 when no surfaces could be
// built or the values could not be determined (the record is then unchanged).
int32_t VerlopendProfiel_BepaalGrootheden_Factor(DoorsnedeGeg* d, double toplaagFactor);

template <class Mat>
int32_t VerlopendProfiel_BepaalGrootheden(DoorsnedeGeg* d, const Mat* materialen, int32_t aantal) {
  const bool beton = d->Type == DRS_BREEDPLAAT || d->Type == DRS_KANAALPLAAT || d->Type == DRS_BETON_EIGEN;
  return VerlopendProfiel_BepaalGrootheden_Factor(d, Doorsnede_ToplaagFactor(d, materialen, aantal, beton));
}
