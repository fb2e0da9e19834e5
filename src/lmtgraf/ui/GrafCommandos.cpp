// GrafCommandos.cpp - zoom, pan and grid commands of the frame.
#include "GrafCommandos.h"

#include "GrafVenster.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"
#include "LmtInstellingen.h"
#include "VrToolbarRegistry.h"

void BewaarTekenInstellingenEnVernieuw()
{
    TekenInstellingen& t = GetTekenInstellingen();
    Instel_VenInstAlg(1, t);
    Instel_TekInstTsel(1, t);
    ZetStandaardFonts();
    HertekenGrafischeVensters();
}

int SchaalFiguurTekst(int stap)
{
    TekenInstellingen& t = GetTekenInstellingen();
    if (stap == 1)
        t.pFonthFig *= 1.1f;
    else if (stap == -1)
        t.pFonthFig /= 1.1f;
    else
        return 0;
    BewaarTekenInstellingenEnVernieuw();
    return 1;
}

bool GrafCommandoUitvoeren(int id)
{
    GrafVenster* v = GetHuidigGrafVenster();
    switch (id) {
    case 15206:
    case 15207:
    case 15208:
        if (v && (v->painted || id == 15208))
            HerberekenVensterSchaal(*v, id - 15206);
        HertekenGrafischeVensters();
        return true;
    case 15209:
        return true;  // the window's own rubber band
    case 15210:
        ZetGrafischeInvoerModus(kModusPan);
        return true;
    case 6403:
    case 6404: {
        TekenInstellingen& t = GetTekenInstellingen();
        int& schakelaar = id == 6403 ? t.vlag[13].teken : t.vlag[14].teken;
        schakelaar = schakelaar ? 0 : 1;
        BewaarTekenInstellingenEnVernieuw();
        // the button in every window's toolbar follows the switch
        VrToolbarsCheckButton(static_cast<uint32_t>(id), schakelaar != 0);
        return true;
    }
    case 6401:
    case 6402:
        SchaalFiguurTekst(id == 6401 ? 1 : -1);
        return true;
    default:
        return false;
    }
}
