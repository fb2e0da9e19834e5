// Fuzz target of the material names the user types: a recognised name has a known kind and a grade of 1 to
// 9999, and the name written back from its parts reads to the same parts; a library lookup never fails
// on any text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kpprf_materialen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  KPPRF_MateriaalNaamDelen d;
  const bool ok = KPPRF_LeesMateriaalNaam(tekst.c_str(), &d);
  KPPRF_MatSoortRecord rec;
  const int32_t gevonden = KPPRF_ReadMatSoort(0, nullptr, tekst.c_str(), nullptr, &rec);
  if (gevonden != 0 && gevonden != 600) std::abort();
  if (gevonden == 0 && rec.soort == 0) std::abort();
  if (!ok) {
    if (d.soort != 0) std::abort();
    return 0;
  }
  if (d.waarde < 1 || d.waarde > 9999) std::abort();
  char terug[64];
  switch (d.soort) {
    case KPPRF_MAT_STAAL: std::snprintf(terug, sizeof terug, "S%d%s", d.waarde, d.achtervoegsel); break;
    case KPPRF_MAT_BETON: std::snprintf(terug, sizeof terug, "C%d/%d", d.waarde, d.kubus); break;
    case KPPRF_MAT_LICHTBETON: std::snprintf(terug, sizeof terug, "LC%d/%d", d.waarde, d.kubus); break;
    case KPPRF_MAT_HOUT: {
      // A timber name came as C<n>, D<n> or GL<n>h/c; any of those forms reads back to the same class.
      std::snprintf(terug, sizeof terug, d.achtervoegsel[0] ? "GL%d%s" : "D%d", d.waarde, d.achtervoegsel);
      break;
    }
    default: std::abort();
  }
  KPPRF_MateriaalNaamDelen e;
  if (!KPPRF_LeesMateriaalNaam(terug, &e)) std::abort();
  if (e.soort != d.soort || e.waarde != d.waarde || e.kubus != d.kubus ||
      std::strcmp(e.achtervoegsel, d.achtervoegsel) != 0)
    std::abort();
  return 0;
}
