// Fuzz target of the profile names that reach a section (typed, or read from exchange files): any text
// leaves a section whose name is a terminated text, whose values are numbers and whose type is 0 for a
// name the library does not know; the outline of a named profile, when there is one, becomes a contour.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kpzeblib_profielnaam.h"

namespace {

class GeenMaterialen final : public DoorsnedeMaterialen {
 public:
  int32_t Aantal() const override { return 1; }
  int16_t Soort(int32_t) const override { return 1; }
  double EModulus(int32_t) const override { return 210000; }
  int32_t ZoekMateriaal(const DoorsnedeGeg&, int32_t) override { return 0; }
  int32_t ZoekOfMaakSoort(const DoorsnedeGeg&, int16_t) override { return -1; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string naam(reinterpret_cast<const char*>(data), size);
  GeenMaterialen mat;
  DoorsnedeGeg d{};
  d.MaterialID = 1;
  if (Doorsnede_ZetProfielNaam(naam.c_str(), &d, &mat, -1) != 0) std::abort();
  if (std::memchr(d.Description, '\0', sizeof d.Description) == nullptr) std::abort();
  for (double v : {d.Height, d.Width, d.Area, d.InertiaY, d.InertiaZ, d.NeutralAxisVertical, d.WorkingWidth})
    if (!std::isfinite(v)) std::abort();
  if (d.Type == 0 && d.ShapeType != 0) std::abort();
  DoorsnedeGeg_VrijDelen(&d);
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  VProfielVorm vorm;
  if (KPPRF_GetVProfielVormVanProfiel(naam.c_str(), &rec, &vorm) == 0) {
    ContourPunt* c = nullptr;
    int32_t n = 0;
    if (ContourUitSegmenten(&vorm, &c, &n, 1, 0.3) == 1 && (c == nullptr || n < 3)) std::abort();
    FreeContour(c);
    KPPRF_FreeVProfielVorm(&vorm);
  }
  double v = 0;
  TekstNaarGetal(naam.c_str(), &v, 1);
  return 0;
}
