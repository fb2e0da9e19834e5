// Fuzz target of the pile-size readers: any text gives a size of 0 or more millimetres and a result of 0 or 1.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KpInvoerSteunpunten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    int mm = -1;
    const int r = GetPaalAfmeting(tekst.c_str(), mm);
    if ((r != 0 && r != 1) || mm < 0) std::abort();
    bool rond = false;
    const int v = LeesPaalVorm(tekst.c_str(), mm, rond);
    if ((v != 0 && v != 1) || mm < 0) std::abort();
    return 0;
}
