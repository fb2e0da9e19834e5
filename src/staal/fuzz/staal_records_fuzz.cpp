// libFuzzer target: the steel records of a project file after reading. The input is cut into the stored records
// of the steel lists (a list byte, a length byte, that many bytes) plus the file version; the load-time rules
// must bring every record into its current form without leaving a list shorter than it was, and must never
// crash on any length or content.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "KpModel.h"
#include "StaalGeg.h"
#include "StaalLaden.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    float versie = 0;
    std::memcpy(&versie, data, 4);
    if (!(versie == versie)) versie = 3.0f;
    KpModel m;
    m.g_AlgGeg.CalculationType = 2;
    std::vector<KpBytes>* lijsten[] = {&m.proj.stlKnik, &m.proj.stlKip, &m.proj.stlDrb, &m.proj.stl3dKracht,
                                       &m.proj.stlTorsie, &m.proj.stlOnderflens, &m.proj.stlVelden, &m.proj.stlIntLig,
                                       &m.proj.stlMat};
    constexpr std::size_t n = sizeof lijsten / sizeof lijsten[0];
    std::size_t p = 4;
    while (p + 2 <= size) {
        const std::size_t lijst = data[p] % n, lengte = data[p + 1];
        p += 2;
        const std::size_t eind = std::min(size, p + lengte);
        lijsten[lijst]->emplace_back(data + p, data + eind);
        p = eind;
    }
    std::size_t voor[n];
    for (std::size_t i = 0; i < n; ++i) voor[i] = lijsten[i]->size();
    StaalGegevens_NaLaden(m, versie);
    for (std::size_t i = 0; i < n; ++i)
        if (lijsten[i]->size() != voor[i]) __builtin_trap();
    for (const KpBytes& k : m.proj.stlKnik)
        if (k.size() != static_cast<std::size_t>(kKnikGegOpslag)) __builtin_trap();
    for (const KpBytes& d : m.proj.stlDrb)
        if (d.size() < static_cast<std::size_t>(kDoorbEisLengte)) __builtin_trap();
    return 0;
}
