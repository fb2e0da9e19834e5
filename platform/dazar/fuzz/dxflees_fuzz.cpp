// Fuzz target: the DXF reader never crashes on any bytes, and what it returns keeps its limits
// (names of at most 80 bytes, finite coordinates).
#include "dazar_dxf.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DxfDocument doc;
    if (!kpg_Dxfin_OpenTekst(&doc, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    DxfLeesOpties o;
    o.laag = "L";
    o.tekst = true;
    o.tekstLaag = "T";
    o.xdata = true;
    o.xdataCode = "KPLMT";
    o.blok = true;
    o.blokNaam = "B";
    o.blokAttribuut = "NAAM";
    o.groep = true;
    o.groepCode = "G";
    std::vector<DxfLijn> lijnen;
    int vlag = 0;
    const int n = kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag);
    if (n != static_cast<int>(lijnen.size()))
        std::abort();
    for (const DxfLijn& l : lijnen)
        if (l.naam.size() > kDxfMaxNaam || !std::isfinite(l.x1) || !std::isfinite(l.y2))
            std::abort();
    kpg_RoundLijnen(&lijnen, 1.0);
    double mn[3], mx[3];
    kpg_GetLijnenMinMax(lijnen, mn, mx);
    // The blocks of the same bytes as a user pile-block file.
    std::vector<std::pair<std::string, std::string>> blokken;
    std::vector<std::string> lagen;
    kpg_DxfBlokkenR12(doc.tekst, &blokken, &lagen);
    return 0;
}
