// Fuzz target of the numbers typed into the materials table (specific weights, moduli, densities): an
// accepted text gives a finite number that reads back to itself from its shortest C-locale form, and a
// refused text leaves the value untouched.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KpMateriaalLijst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    double v = -12345.0;
    if (!LeesMateriaalGetal(tekst.c_str(), &v)) {
        if (v != -12345.0) std::abort();
        return 0;
    }
    if (!std::isfinite(v)) std::abort();
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    *r.ptr = '\0';
    double w = 0;
    if (!LeesMateriaalGetal(buf, &w) || w != v) std::abort();
    return 0;
}
