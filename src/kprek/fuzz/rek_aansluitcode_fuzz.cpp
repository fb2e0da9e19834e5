// Fuzz target: bar-end connection codes.  A code taken as valid gives six finite values of 0 or more.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rek_aansluiting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int familie = data[0] % 2 ? kprek::REK_FAMILIE_W : 0;
  const std::string_view code(reinterpret_cast<const char*>(data + 1), size - 1);
  std::array<double, 6> w{};
  const bool geldig = kprek::ParseAansluitCode(code, w, familie);
  if (geldig)
    for (double v : w)
      if (!std::isfinite(v) || v < 0) std::abort();
  return 0;
}
