// Fuzz target: pile sizes as typed. Any text gives a finite size of 0 or more.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GrafPaalAfmeting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    const double v = GetPaalAfmeting(tekst.c_str());
    if (!std::isfinite(v) || v < 0)
        std::abort();
    return 0;
}
