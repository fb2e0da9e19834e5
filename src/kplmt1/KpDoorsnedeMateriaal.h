// The material of a section taken from the profile library: keep a suitable one, search the model's table, add one from the material library.
#pragma once

#include <cstdint>
#include <string>

#include "KpModel.h"
#include "kpprf_materialen.h"
#include "kpzeblib_profielnaam.h"

// The model's material table as the section fill sees it. A material that
// cannot be added (a full table) gives "PRF_MATTABEL_VOL" and -1, so that
// the section keeps its material.
class KpModelMaterialen final : public DoorsnedeMaterialen {
 public:
  KpModelMaterialen(KpModel& m, int32_t berekeningsType, int32_t norm, void* ouder = nullptr)
      : m_(m), berekeningsType_(berekeningsType), norm_(norm), ouder_(ouder) {}
  int32_t Aantal() const override;
  int16_t Soort(int32_t index) const override;
  double EModulus(int32_t index) const override;
  int32_t ZoekMateriaal(const DoorsnedeGeg& d, int32_t huidig) override;
  int32_t ZoekOfMaakSoort(const DoorsnedeGeg& d, int16_t soort) override;
  // The search itself: with `alleenZoeken` the current material is not kept first.
  int32_t ZoekOfMaakSoort(const DoorsnedeGeg& d, int16_t soort, bool alleenZoeken);
  // Adds a material filled from the library record; -1 (with the message) when the table is full.
  int32_t VoegToeUitBibliotheek(const KPPRF_MatSoortRecord* rec);

 private:
  KpModel& m_;
  int32_t berekeningsType_;
  int32_t norm_;
  void* ouder_;
};

// The material of the sheet-pile grade of a series (types 101 to 132) at `index`: the index when its name
// is that grade (case ignored), else -1.
int32_t Damwand_ZoekStaalsoort(int16_t type, const KpModel& m, int32_t index);
