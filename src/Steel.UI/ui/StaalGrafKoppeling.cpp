// The steel overlays on the running program's graphic windows (see StaalGrafKoppeling.h).
#include "StaalGrafKoppeling.h"

#include <QWidget>

#include "CVrMainFrame.h"
#include "GrafVensters.h"
#include "HistogramStaalDlg.h"
#include "KpModel.h"
#include "StaalGeg.h"
#include "StaalGrafOverlay.h"
#include "StaalInvoer.h"
#include "StaalPaginaUi.h"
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
    return o;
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
    if (gFrame)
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
    // the label mode and the case choice of the unity-check window redraw the windows
    if (!StaalGegHaken().herteken)
        StaalGegHaken().herteken = [] { HertekenGrafischeVensters(); };
    if (!HistStlHakenVan().herteken)
        HistStlHakenVan().herteken = [] { HertekenGrafischeVensters(); };
}
