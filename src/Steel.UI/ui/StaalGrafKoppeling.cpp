// The steel overlays on the running program's graphic windows (see StaalGrafKoppeling.h).
#include "StaalGrafKoppeling.h"

#include <QWidget>

#include <algorithm>

#include "CVrMainFrame.h"
#include "GrafVensters.h"
#include "HistogramStaalDlg.h"
#include "KpModel.h"
#include "StaalGeg.h"
#include "StaalGrafOverlay.h"
#include "StaalInvoer.h"
#include "StaalPaginaUi.h"
#include "StaalVeldIndeling.h"
#include "StaalTekenen.h"
#include "StaalToetsRun.h"
#include "VrDialogs.h"
#include "kplib_msgbox.h"

namespace {

CVrMainFrame* gFrame = nullptr;

StaalOverlayOpties Opties()
{
    StaalOverlayOpties o;
    o.pagina = StaalInvoer_GetPagina();
    o.run = StaalLaatsteRun().get();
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

void StaalMeldingen_Toon(void* venster, int e)
{
    const std::unique_ptr<StaalToetsRun>& run = StaalLaatsteRun();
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
    ZetGrafRegioKlikRoute(&StaalGraf_Klik);
    VoegAanzichtSchilderRouteToe(&SchilderIso);
    // the label mode and the case choice of the unity-check window redraw the windows
    if (!StaalGegHaken().herteken)
        StaalGegHaken().herteken = [] { HertekenGrafischeVensters(); };
    if (!HistStlHakenVan().herteken)
        HistStlHakenVan().herteken = [] { HertekenGrafischeVensters(); };
}
