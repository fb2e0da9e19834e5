#include "LmtWerkModus.h"

LmtModusVerzoek PasModusVerzoekAan(int huidig, int laatst, int req)
{
    bool forceer = false;
    if (laatst == kModusUitvoerSpy) {
        forceer = true;
        if (huidig == kModusStaal && (req == kModusUitvoerSpy || req == kModusStaal))
            req = req == kModusUitvoerSpy ? kModusStaal : kModusInvoer;
        if (huidig == kModusVoorgeschrevenWapening && (req == kModusUitvoerSpy || req == kModusVoorgeschrevenWapening))
            req = req == kModusUitvoerSpy ? kModusVoorgeschrevenWapening : kModusInvoer;
    } else if (laatst == kModusVoorgeschrevenWapening && req == kModusUitvoerSpy) {
        return {kModusVoorgeschrevenWapening, forceer};
    }
    if (req == kModusGewicht) return {req, forceer};
    if (laatst == req && req != kModusInvoer) {
        forceer = true;
        req = kModusInvoer;
    } else if (huidig != laatst && req == kModusInvoer) {
        forceer = true;
    }
    return {req, forceer};
}

int LmtWerkModusWissel::ZetWerkModus(int modus)
{
    const int huidig = huidigeModus ? huidigeModus() : kModusInvoer;
    const LmtModusVerzoek v = PasModusVerzoekAan(huidig, laatst_, modus);
    const int d = v.modus;
    int e = d;
    if (huidig != d || v.forceer) {
        inWording_ = d;
        if (zetBezig) zetBezig(true);
        bool ok = verlaat ? verlaat(huidig, d) : true;
        if (ok) {
            laatst_ = d;
            ok = start ? start(d) : true;
        }
        if (ok) {
            if (zetBezig) zetBezig(false);
            if (herteken) herteken();
        } else {
            e = huidig == laatst_ ? huidig : kModusInvoer;
            laatst_ = e;
            if (start) start(e);
            if (kiesAanwijzer) kiesAanwijzer();
            if (zetBezig) zetBezig(false);
            if (herteken) herteken();
        }
    }
    laatst_ = e;
    if (e == kModusInvoer && kiesAanwijzer) kiesAanwijzer();
    if (d != kModusUitvoerSpy) histogram_ = false;
    return e;
}

int LmtWerkModusWissel::ZetWerkModusAlsAnders(int modus)
{
    const int huidig = huidigeModus ? huidigeModus() : kModusInvoer;
    return modus != huidig ? ZetWerkModus(modus) : laatst_;
}
