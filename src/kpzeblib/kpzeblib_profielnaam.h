// A section from a profile name: library values, parametric and stacked sections, working width and the material asked of the model.
#pragma once

#include <cstdint>

#include "kpzeblib_doorsnede.h"

// What filling a section asks of the model's material table. Indices are 0-based.
class DoorsnedeMaterialen {
 public:
  virtual ~DoorsnedeMaterialen() = default;
  virtual int32_t Aantal() const = 0;
  virtual int16_t Soort(int32_t index) const = 0;
  virtual double EModulus(int32_t index) const = 0;
  // A material that suits the section, the current one (`huidig`) kept when
  // it does; one is added from the material library when the table has none.
  // -1 when none could be had (the section then keeps its material).
  virtual int32_t ZoekMateriaal(const DoorsnedeGeg& d, int32_t huidig) = 0;
  // A material of kind `soort`, found or added; -1 when none could be had.
  virtual int32_t ZoekOfMaakSoort(const DoorsnedeGeg& d, int16_t soort) = 0;
};

// Result of Doorsnede_VulUitProfielWaarden for a library profile of type 1.
inline constexpr int32_t kDoorsnedeTypeBalkNietBewaard = 601;

// Fills the section from the profile library for `naam`: values, type, shape
// and a suitable material (index `materiaal`, or searched when -1). A name
// the library does not know leaves type 0 (or the sheet-pile type) and
// shape 0 with the other values as they were. Always 0.
int32_t Doorsnede_ZetProfielNaam(const char* naam, DoorsnedeGeg* d, DoorsnedeMaterialen* materialen,
                                 int32_t materiaal);

// The section from the library's values (converted to metres); 0, or 601 when the library reports type 1.
int32_t Doorsnede_VulUitProfielWaarden(DoorsnedeGeg* d, ProfielWaarden* w, ProfielRecord* rec,
                                       DoorsnedeMaterialen* materialen, int32_t materiaal);

// Recomputes a parametric section after its dimensions changed: 1 when its
// openings fit the shape, 0 when they do not (then "SPAR_OVERLAP" with
// `waarschuw`, owned by `ouder`) or the library does not know the name.
int32_t Doorsnede_HerbepaalParametrisch(void* ouder, DoorsnedeGeg* d, const char* naam, bool waarschuw,
                                        bool vormfactorNul);

// Working width and the correction factor 1 / working width.
void Doorsnede_BepaalWerkendeBreedte(const ProfielWaarden* w, DoorsnedeGeg* d);

// Values of a stacked section from its parts, each weighted by its material's
// modulus over that of the first part; the top layer from the highest part.
void Doorsnede_BepaalGestapeld(DoorsnedeGeg* d, const DoorsnedeMaterialen* materialen);

// A composite name whose library values are not of kind 1 or 2 gets a leading "'" (cut to 46 characters).
void Doorsnede_MarkeerSamengesteldeNaam(DoorsnedeGeg* d);

// The material kind of a profile type: concrete for beam profiles unless the
// timber check (bit 0x10 of the calculation type) is on.
int16_t Prf_GetMateriaalSoortSmart(int16_t type, int32_t berekeningsType);

// The steel grade of a sheet-pile series (types 101 to 132), "" for other types.
const char* Damwand_Staalsoort(int16_t type);

// A value from the library rounded to 0.0001: ceil(x / 0.0001 - 0.5) * 0.0001
double Doorsnede_RondAf(double x);

// The library's 32-bit kind code at byte 48 of its values record.
int32_t ProfielWaarden_SoortCode(const ProfielWaarden& w);
