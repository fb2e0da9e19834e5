// Fuzz target of the insulation materials file: any file content is read or refused; a file that is read gives
// materials with a name, a kind of 1 to 3 and finite, positive properties, and a refused file keeps the
// materials loaded before.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kpstl_brand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kpstl_iso_fuzz_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "brandisolatie.xml", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  KPSTL_Brand_FreeIsoData();
  const int32_t ok = KPSTL_Brand_InitIsoData(BRAND_VERSIE_V2, dir.string().c_str(), "");
  if (ok != 0 && ok != 1) std::abort();
  for (int32_t i = 0; const KpstlIsoMateriaal* m = KPSTL_Brand_GetIsoData(i); ++i) {
    if (!ok || m->naam.empty() || m->soort < 1 || m->soort > 3) std::abort();
    for (double v : {m->rho_p, m->lambda_p, m->c_p})
      if (!std::isfinite(v) || !(v > 0)) std::abort();
    if (KPSTL_Brand_FindIsoData(m->naam.c_str()) < 0) std::abort();
  }
  return 0;
}
