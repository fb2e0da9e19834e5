// Fuzz target of the texts typed into the beams, nodes, grid-lines and supports tables: the first byte chooses
// the table and column (beams, nodes, grid lines, supports, sectors), the rest is the typed text. Every text is stored or refused, never a crash, and the
// a beam reference that was stored resolves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KpInvoerBalken.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpReferentie.h"
#include "KpUndo.h"
#include "kplib_msgbox.h"

namespace {

void Bouw(KpModel& m) {
    StramienZetRecord(m, 0, "A", 0, 0, 10, 0, 1, false);
    StramienZetRecord(m, 1, "B", 0, 5, 10, 5, 1, false);
    StramienZetRecord(m, 2, "1", 0, 0, 0, 5, 1, false);
    StramienZetRecord(m, 3, "2", 10, 0, 10, 5, 1, false);
    KnoopZetCel(m, 0, 0, "3");
    BalkZetCel(m, 0, 1, "A;1");
    BalkZetCel(m, 0, 2, "A;2");
    SteunpuntTypeBewaar(m, 0, SteunpuntTypeStandaard());
    SteunpuntZetCel(m, 0, 1, "1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static bool klaar = [] {
        kplib::SetMessageBoxUi(nullptr);
        return true;
    }();
    (void)klaar;
    const uint8_t keuze = data[0];
    const std::string tekst(reinterpret_cast<const char*>(data + 1), size - 1);
    KpModel m;
    Bouw(m);
    switch (keuze % 5) {
    case 0: BalkZetCel(m, keuze / 4 % 2, (keuze / 8) % kBalkKolommen, tekst); break;
    case 1: KnoopZetCel(m, keuze / 4 % 2, (keuze / 8) % 2, tekst); break;
    case 2:
        if (keuze & 4) StramienNieuweRij(m, tekst);
        else StramienZetCel(m, (keuze / 8) % 4, (keuze / 32) % 6, tekst);
        break;
    case 3: SteunpuntZetCel(m, keuze / 4 % 2, (keuze / 8) % 6, tekst); break;
    default: SectorZetCel(m, 0, keuze / 8 % 2, (keuze / 16) % kSectorKolommen, tekst); break;
    }
    // A beam reference typed into the table always resolves (grid-line edits may later move lines apart).
    for (int b = 0; keuze % 5 == 0 && b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        const std::string s = KpTekst(r.PositionStart), e = KpTekst(r.PositionEnd);
        if (!s.empty() && !IsGeldigeReferentie(m, s)) std::abort();
        if (!e.empty() && !IsGeldigeReferentie(m, e)) std::abort();
    }
    UndoLijstenLegen();
    return 0;
}
