// The crack-controlled moment of a reinforcement item.
#include "ruzer1_scheur.h"

#include <cmath>
#include <limits>

#include "kpbet_buiging.h"
#include "kpbet_diversen.h"
#include "kpbet_norm.h"
#include "ruzer1_staven.h"

namespace ruzer1 {

double ScheurMomentVanType(int type, double Mw, double Mw2) {
    if (type == 1) return Mw;
    if (type == 2) return Mw2;
    return std::fabs(Mw) > std::fabs(Mw2) ? Mw2 : Mw;
}

double ScheurMomentResultaat(double F, double Mp, double M) {
    const double D = F - Mp;
    return M > 0.0 ? std::max(D, 1.0) : std::min(D, -1.0);
}

int BepaalScheurwijdteBijItem(BetonBalkData& d, const WapItem& it, int zijde, double M, double& uit,
                              ScheurwijdteRecord* rec, bool methode734) {
    WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
    if (s == nullptr || !s->doorsnede) return 0;
    KpbetDoorsnede* ds = s->doorsnede.get();
    const bool voorspanning = IsHuidigeBalkVoorgespannen(&d);
    const double aanwezig = it.verdeeld ? WapItemStaafOppervlak(it, zijde) : it.As[static_cast<std::size_t>(zijde)];
    if (!voorspanning && (aanwezig < 1.0 || (ds->staven.empty() && ds->basisStaven.empty()))) {
        uit = 0.0;
        return 1;
    }
    const int z = zijde == 1 ? 1 : 0;
    // c of 7.3.4(3) is the cover to the longitudinal bars: the stretch's cover lies on the stirrups
    const double dekking[2] = {s->gegevens.dekking[0] + s->gegevens.beugelDiameter,
                               s->gegevens.dekking[1] + s->gegevens.beugelDiameter};
    const double staaf[2] = {s->gegevens.staafMaat[0], s->gegevens.staafMaat[1]};
    const int lagen = std::max(1, it.lagen[static_cast<std::size_t>(z + 2)].aantal > 0 ? 2 : 1);
    // the position data on the tension side
    double l = 0, b1 = 0, b2 = 0;
    int sw = 0;
    WalgPositieGegevens(d, nullptr, M >= 0.0 ? 1 : 0, it.xTweede >= 0.0 ? it.xTweede : 0.5 * (it.xBegin + it.xEind), l,
                        b1, b2, sw);
    double P = 0, e = 0, Mp = 0;
    // the library answers 0 for a section without prestressing force: a failure only for a prestressed beam
    if (KPBET_Bepaal_Voorspan_Belasting(ds, 2, &P, &e, &Mp) == 0) {
        if (voorspanning) return 0;
        P = Mp = 0.0;
    }
    KpbetTussenResultaten tussen;
    double Mw = 0;
    if (KPLIB_GetNormBeton() != 1 && methode734) {
        KpbetScheurRecord r;
        KPBET_Bepaal_Scheurwijdte(ds, lagen, dekking, staaf, 0, 2, 0.0, M, 1, 0, 0, 0, 4, &Mw, &r, nullptr, &tussen);
        if (rec != nullptr) {
            rec->rec = r;
            if (tussen.marker == kpbet::TUSSENRESULTATEN_MARKER) {
                // the record owns its copy of the intermediate results
                rec->marker = kpbet::TUSSENRESULTATEN_MARKER;
                rec->tussenresultaten.assign(KPBET_TUSSENRESULTATEN_AANTAL, 0.0);
                if (tussen.blok != nullptr)
                    rec->tussenresultaten.assign(tussen.blok, tussen.blok + KPBET_TUSSENRESULTATEN_AANTAL);
            }
        }
    } else {
        double spanning[4] = {}, waarden[2] = {};
        int voldoet = 0;
        if (KPBET_Scheur_Volledig(ds, lagen, dekking, staaf, 2, 0.0, M, 2, spanning, waarden, &Mw, &voldoet, &tussen) == 0) {
            KPBET_Delete_TussenResultaten(&tussen);
            return 0;
        }
    }
    KPBET_Delete_TussenResultaten(&tussen);
    int type = 0;
    if (KPBET_Bepaal_Scheurtype(&type) == 0) return 0;
    double Mw2 = 0;
    if (type != 1) {
        double spanning[4] = {}, waarden[2] = {};
        int voldoet = 0;
        const double b = sw && !s->tweedeSoort ? b2 : b1;
        if (KPBET_Scheur_Onvolledig(ds, lagen, dekking, staaf, 2, 0.0, M, s->tweedeSoort ? 1 : 0, sw, l, b, 2, spanning,
                                    waarden, &Mw2, &voldoet) == 0 ||
            KPBET_Bepaal_Scheurtype(&type) == 0)
            return 0;
    }
    uit = ScheurMomentResultaat(ScheurMomentVanType(type, Mw, Mw2), Mp, M);
    return 1;
}

}  // namespace ruzer1
