// Fuzz target: the outline reader never crashes on any bytes, and its outlines keep their limits (closed,
// finite, at most kDxfMaxOmtrekPunten vertices together).
#include "dazar_dxfomtrek.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DxfDocument doc;
    if (!kpg_Dxfin_OpenTekst(&doc, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    std::vector<std::string> lagen;
    kpg_Dxfin_Lagen(&doc, &lagen);
    std::vector<DxfOmtrek> omtrekken;
    DxfOmtrekInfo info;
    const int n = kpg_Dxfin_Omtrekken(&doc, lagen.empty() ? "P" : lagen.front(), &omtrekken, &info);
    if (n != static_cast<int>(omtrekken.size()))
        std::abort();
    size_t totaal = 0;
    for (const DxfOmtrek& o : omtrekken) {
        if (o.punten.size() < 3)
            std::abort();
        totaal += o.punten.size();
        for (const auto& p : o.punten)
            if (!std::isfinite(p.first) || !std::isfinite(p.second))
                std::abort();
    }
    if (totaal > kDxfMaxOmtrekPunten)
        std::abort();
    return 0;
}
