// Fuzz target of the lateral-support texts the engineer types: any text is read or refused with a defined
// code, a text that is read gives at most 50 finite, non-negative distances, and the element's support
// distances stay within their arrays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kpstl_kip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string alles(reinterpret_cast<const char*>(data), size);
  const auto deel = alles.find('\n');
  const std::string tekst = alles.substr(0, deel), ander = deel == std::string::npos ? "" : alles.substr(deel + 1);
  for (int32_t soort : {1, 3}) {
    float lijst[50];
    int32_t n = -1, k1 = 0, k2 = 0, code = 0;
    const int32_t ok = KPSTL_GetKipSteunAfst(tekst.c_str(), ander.c_str(), 6.0f, 6.0f, 0, soort, lijst, 50, &n, &k1, &k2, &code);
    if (ok) {
      if (n < 0 || n > 50) std::abort();
      for (int32_t i = 0; i < n; ++i)
        if (!std::isfinite(lijst[i]) || lijst[i] < 0) std::abort();
      if (code != 0 && code != -3 && code != -4 && code != -5) std::abort();
    } else {
      if (n != 0) std::abort();
      const bool fout = code == -2 || (code <= -6 && code >= -10) || (code >= 0 && code <= static_cast<int32_t>(tekst.size()));
      if (!fout) std::abort();
    }
  }
  (void)KPSTL_IsLstNotatie(tekst.c_str());
  (void)KPSTL_IsVolledigKipGesteund(tekst.c_str());
  (void)KPSTL_CheckKipSteunAfst_Lst_BovOnd(tekst.c_str(), ander.c_str());
  KpstlKr kr;
  kr.systeemLengte = {6000, 6000};
  int32_t code = 0, okk[2] = {0, 0}, status = 0;
  KPSTL_BepaalKipSteunAfst(&kr, tekst.c_str(), ander.c_str(), 6000, 1, 1, 0, &code, okk, &status);
  for (int s = 0; s < 2; ++s)
    if (kr.kip[0].aantalDelen[s] < 0 || kr.kip[0].aantalDelen[s] > 50) std::abort();
  return 0;
}
