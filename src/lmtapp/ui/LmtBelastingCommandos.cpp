// The load commands of the main frame.
#include "LmtBelastingCommandos.h"

#include "BelGenDialoog.h"
#include "BelGevDialoog.h"
#include "CVrMainFrame.h"
#include "CombinatieVenster.h"
#include "GrafInvoer.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpInvoerKontrole.h"
#include "KpUndo.h"
#include "VeldLastenVenster.h"
#include "VrTabel.h"

namespace {

void RefreshNaUndo() {
    CombinatieDlgVernieuwen();
    VeldLastenDlgVernieuwen();
}

}  // namespace

void RegistreerBelastingCommandos(CVrMainFrame* frame, const LmtZetCommando& zet) {
    BelHaken().grafiekHerteken = [] { HertekenGrafischeVensters(); };
    zet(20406, [frame] {
        ZetGrafischeInvoerModus(0);
        if (BelastingGevallenDialoog(frame) == 1) {
            CombinatieDlgVernieuwen();
            VeldLastenDlgVernieuwen();
        }
        HertekenGrafischeVensters();
    });
    zet(20407, [frame] {
        ZetGrafischeInvoerModus(0);
        CombinatieDlgOpen(frame, true);
    });
    // The span-load table of the active load case; the tools also set the graphic input that places loads.
    // Both first run the input check of the span loads (materials, sections, grid lines or nodes, beams, a load
    // case); it says what is missing.
    zet(20310, [frame] {
        if (!InvoerKontroleVoorCommando(frame, g_Model, 20310)) return;
        VeldLastenDlgOpen(frame, GetActiefBelastingGeval(), -1, 4, true);
    });
    static const struct { uint32_t id; int modus; } kGereedschap[] = {
        {20361, 21}, {20362, 22}, {36015, 11}, {36018, 12}, {36017, 13}};
    for (const auto& g : kGereedschap)
        zet(g.id, [frame, g] {
            if (!InvoerKontroleVoorCommando(frame, g_Model, g.id == 20361 || g.id == 20362 ? 20310 : static_cast<int>(g.id)))
                return;
            VeldLastenDlgOpen(frame, GetActiefBelastingGeval(), -1, 4, false);
            ZetGrafischeInvoerModus(g.modus);
            HertekenGrafischeVensters();
        });
    zet(21140, [frame] { BelGenCommando(frame); });
    zet(21011, [frame] { BelGenUitschakelenCommando(frame); });
    // The windows follow an undo or redo of load cases, combinations and span loads.
    static bool geregistreerd = false;
    if (!geregistreerd) {
        geregistreerd = true;
        for (int soort : {kUndoBelastingGeval, kUndoBelastingGeval2, kUndoCombinatie, kUndoCombinatie2, kUndoStaafLast})
            VrTabelRegisterRefill(soort, [](int) { RefreshNaUndo(); });
    }
}

void BewerkVeldLast(CVrMainFrame* frame, const RegioBewerking& b) {
    if (b.balk >= 0 && g_Model.g_pBalken && b.balk < g_Model.g_pBalken->count) g_Model.g_pBalken->current = b.balk;
    VeldLastenDlgOpen(frame, b.belGev >= 0 ? b.belGev : GetActiefBelastingGeval(), b.rij, 4, true);
}

void BelastingVenstersNaLaden() {
    VeldLastenDlgSluiten();
    CombinatieDlgVernieuwen();
}
