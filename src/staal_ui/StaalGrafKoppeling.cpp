// The steel overlays on the running program's graphic windows (see StaalGrafKoppeling.h).
#include "StaalGrafKoppeling.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CVrMainFrame.h"
#include "GrafOptiePopup.h"
#include "GrafVensters.h"
#include "HistogramStaalDlg.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "StaalGeg.h"
#include "StaalGrafOverlay.h"
#include "StaalInvoer.h"
#include "StaalLegenda.h"
#include "StaalPaginaUi.h"
#include "StaalVeldIndeling.h"
#include "StaalTekenen.h"
#include "StaalToetsRun.h"
#include "VrDialogs.h"
#include "kplib_msgbox.h"

namespace {

CVrMainFrame* gFrame = nullptr;

// The run the stamp belongs to and the project's bytes when it ended.
struct RunStempel {
    const StaalToetsRun* run = nullptr;
    std::vector<uint8_t> project;
} gStempel;

StaalOverlayOpties Opties()
{
    StaalOverlayOpties o;
    o.pagina = StaalInvoer_GetPagina();
    o.run = StaalGraf_ActueleRun();
    o.histogramOpen = HistStl_IsOpen();
    // the pages with a row per steel element (the profile page has one per cross-section)
    if (o.pagina >= 3 && o.pagina != kStaalPaginaHoud)
        o.geselecteerd = StaalPagina_HuidigElement(o.pagina);
    return o;
}

// The out-of-plane forces page shows the beam in its oblique view instead of the elevation.
bool SchilderIso(GrafVenster& v)
{
    if (StaalInvoer_GetPagina() != 6)
        return false;
    const int n = GetAantalBalken(g_Model);
    const int balk = n == 0 ? -1 : std::clamp(g_Model.g_pBalken->current, 0, n - 1);
    // a beam without steel elements shows nothing on this page
    StaalOverlay_AanzichtIso(v, g_Model, balk, Opties());
    return true;
}

void Overlay(GrafVenster& v, int venster, int balk)
{
    const StaalOverlayOpties o = Opties();
    if (venster == kGrafOverzicht)
        StaalOverlay_Overzicht(v, g_Model, o);
    else
        StaalOverlay_Aanzicht(v, g_Model, balk, o);
}

}  // namespace

void StaalGraf_RunGemaakt(const StaalToetsRun* run)
{
    gStempel.run = run;
    gStempel.project = run ? SchrijfProjectBytes(g_Model) : std::vector<uint8_t>{};
}

const StaalToetsRun* StaalGraf_ActueleRun()
{
    const StaalToetsRun* run = gStempel.run;
    if (!run)
        return nullptr;
    return SchrijfProjectBytes(g_Model) == gStempel.project ? run : nullptr;
}

void StaalMeldingen_Toon(void* venster, int e)
{
    const StaalToetsRun* run = StaalGraf_ActueleRun();
    if (!run)
        return;
    const std::string tekst = StaalMeldingen_Tekst(*run, e);
    if (tekst.empty())
        return;
    const std::string titel = "Element " + std::to_string(e + 1);
    VrMessageBoxRegular(venster, tekst.c_str(), titel.c_str(), MB_OK | MB_ICONINFORMATION);
}

bool StaalGraf_Klik(GrafVenster& v, int index)
{
    if (index < 0 || index >= static_cast<int>(v.regios.regios.size()))
        return false;
    const KpgRegio& r = v.regios.regios[static_cast<std::size_t>(index)];
    if (r.soort == kStlTekMarker) {
        StaalMeldingen_Toon(gFrame, r.element);
        return true;
    }
    const int pagina = StlTek_PaginaVanCode(r.soort);
    if (pagina == 0)
        return false;
    if (!gFrame)
        return true;
    if (pagina == 9) {
        // the element layout has a row per beam and a column per element of it
        int balk = 0, kolom = 0;
        StaalContext c{g_Model, nullptr, kStaalSoort, nullptr};
        if (Toets_CelVanVeld(Staalvelden_Lees(c), r.element, &balk, &kolom))
            StaalPagina_Open(gFrame, 9, balk, kolom);
        return true;
    }
    StaalPagina_Open(gFrame, pagina, r.element, 0);
    return true;
}

void StaalGraf_Installeer(CVrMainFrame* frame)
{
    gFrame = frame;
    ZetGrafOverlayRoute(&Overlay, [] {
        const int p = StaalInvoer_GetPagina();
        return p != 0 && p != kStaalPaginaHoud && StaalOverlay_Actief(g_Model, Opties());
    });
    // the unity-check lines of the last check lie above the beam, where the view draws the section depth band
    ZetGrafOverlayBovenBalk([] {
        const int p = StaalInvoer_GetPagina();
        return p != 0 && p != kStaalPaginaHoud && StaalGraf_ActueleRun() != nullptr && StaalOverlay_Actief(g_Model, Opties());
    });
    ZetGrafRegioKlikRoute(&StaalGraf_Klik);
    // the view's options button shows the legend of the unity-check lines while a steel input page is open
    GrafInstPopup_ZetStaalLegendaRoutes(
        [] {
            const int p = StaalInvoer_GetPagina();
            return p != 0 && p != kStaalPaginaHoud;
        },
        &StaalLegenda_Teken);
    VoegAanzichtSchilderRouteToe(&SchilderIso);
    // the label mode and the case choice of the unity-check window redraw the windows
    if (!StaalGegHaken().herteken)
        StaalGegHaken().herteken = [] { HertekenGrafischeVensters(); };
    if (!HistStlHakenVan().herteken)
        HistStlHakenVan().herteken = [] { HertekenGrafischeVensters(); };
}
