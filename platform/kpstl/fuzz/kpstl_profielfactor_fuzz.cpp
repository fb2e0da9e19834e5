// Fuzz target of the section names the fire section factors read (IFB, THQ and Sigmabeam names): any name is
// refused with three zeros or gives a finite, positive heated surface and volume with P = Oa / A; the first
// byte chooses the sides heated and the unit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kpstl_brand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const uint8_t keuze = data[0];
  const std::string naam(reinterpret_cast<const char*>(data + 1), size - 1);
  using Factor = int32_t (*)(const char*, int32_t, int32_t, int32_t, int32_t, int32_t, double*, double*, double*);
  for (Factor fn : {static_cast<Factor>(KPSTL_Brand_IFB_Profielfactor), static_cast<Factor>(KPSTL_Brand_THQ_Profielfactor),
                    static_cast<Factor>(KPSTL_Brand_JM_Sigmabeam_Profielfactor)}) {
    double oa = -1, a = -1, p = -1;
    const int32_t ok = fn(naam.c_str(), keuze & 1, (keuze >> 1) & 1, (keuze >> 2) & 1, (keuze >> 3) & 1,
                          (keuze >> 4) & 1 ? 2 : 1, &oa, &a, &p);
    if (ok == 0) {
      if (oa != 0 || a != 0 || p != 0) std::abort();
    } else if (ok == 1) {
      if (!std::isfinite(oa) || !std::isfinite(a) || !std::isfinite(p) || !(oa > 0) || !(a > 0)) std::abort();
      if (std::fabs(p - oa / a) > 1e-9 * std::fabs(p)) std::abort();
    } else {
      std::abort();
    }
  }
  return 0;
}
