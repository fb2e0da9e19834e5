// Fuzz target of the prescribed bar ranges as a project stores them: any run of 220-byte images becomes a beam's
// range table; after the repair on reading no range is left that is drawn or checked as given although it cannot
// be (Begin above Eind, a negative or non-finite count, a layer outside 0..3, a link to no record); the repaired
// table's images read back to the same table; tidying it and checking the labels never fails. Seeds: the ranges
// of the prescribed hand case and a few damaged ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "KpModel.h"
#include "KpVwapBereik.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static KpModel m;
    static const bool klaar = KpModel_VoegBalkToe(m) >= 0;
    if (!klaar) std::abort();
    const std::size_t n = std::min<std::size_t>(size / kVwapBereikLengte, 200);
    VwapBereikTabel t;
    for (std::size_t i = 0; i < n; ++i) t.r.push_back(VwapBereik_UitImage(data + i * kVwapBereikLengte));
    Balk& b = *GetBalk(m, 0);
    if (!VwapTabel_Schrijf(b, t)) std::abort();
    VwapBereiken_Herstel(m);
    VwapBereikTabel h = VwapTabel_Lees(b);
    if (h.Aantal() != static_cast<int>(n)) std::abort();
    for (const VwapBereik& r : h.r) {
        if (!(r.Aantal > 0)) continue;
        if (!(r.Begin <= r.Eind) || r.Laag < 0 || r.Laag > 3 || !std::isfinite(r.Aantal)) std::abort();
        if (r.VerbindingBegin < 0 || r.VerbindingBegin > h.Aantal() || r.VerbindingEind < 0 || r.VerbindingEind > h.Aantal())
            std::abort();
        uint8_t img[kVwapBereikLengte];
        VwapBereik_NaarImage(r, img);
        VwapBereik terug = VwapBereik_UitImage(img);
        uint8_t img2[kVwapBereikLengte];
        VwapBereik_NaarImage(terug, img2);
        if (std::memcmp(img, img2, kVwapBereikLengte) != 0) std::abort();
        // a label number past "zzz" (or the stored no-label mark) shows as a blank; every shown label reads back
        const std::string label = GetLetterLabel(r.LabelNummer);
        if (label != " " && GetLetterIndex(label) != r.LabelNummer) std::abort();
    }
    VwapBereikenOpruimen(h);
    for (int i = 0; i < h.Aantal(); ++i)
        if (h.r[static_cast<std::size_t>(i)].Nummer != i || !(h.r[static_cast<std::size_t>(i)].Aantal > 0)) std::abort();
    return 0;
}
