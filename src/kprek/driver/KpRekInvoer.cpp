// The input check before an analysis run, for callers without a window.
#include "KpRekInvoer.h"

#include "KpInvoerKontrole.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"

namespace kprekdrv {

bool KpInvoerKontroleStil(KpModel& m, std::vector<std::string>& fouten, std::vector<std::string>& waarschuwingen) {
    // Keep the list past the check (which would show and empty it) and answer its boxes unseen.
    const int bewaar = KPLIB_GetKeepStatus_InvKontrMeldingen();
    KPLIB_SetKeepStatus_InvKontrMeldingen(1);
    MeldingenLijst& lijst = GetInvKontrMeldingen();
    lijst.items.clear();
    const bool ok = InvoerKontrole(nullptr, m);
    for (const MeldingenLijstItem& it : lijst.items)
        if (it.hasText) (it.kind >= 6 ? fouten : waarschuwingen).push_back(it.text);
    KPLIB_SetKeepStatus_InvKontrMeldingen(bewaar);
    lijst.items.clear();
    return ok;
}

}  // namespace kprekdrv
