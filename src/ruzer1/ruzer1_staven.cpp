// The distribution of the required longitudinal areas into bars.
#include "ruzer1_staven.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kpbet_detaillering.h"
#include "kpbet_en2_9.h"
#include "kpbet_materialen.h"

namespace ruzer1 {

double MinimaleVrijeTussenruimte(double diameter, double korrel) { return std::max({diameter, korrel + 5.0, 20.0}); }

int StavenPerLaag(double breedte, double diameter, double tussenruimte) {
    if (!(diameter > 0.0) || !(breedte > diameter)) return 1;
    // n bars take n d + (n - 1) a: n = (b + a) / (d + a)
    const double n = std::floor((breedte + tussenruimte) / (diameter + tussenruimte) + 1e-9);
    return std::max(1, static_cast<int>(std::min(n, 1000.0)));
}

int DetailleringSoort(const BetonBalkData& d) {
    if (d.elementSoort == 1 || d.elementSoort == 4) return kpbet::EN2_PLAAT;
    if (d.elementSoort == 2) return kpbet::EN2_KOLOM;
    if (d.elementSoort == 3) return kpbet::EN2_WAND;
    return kpbet::EN2_BALK;
}

int StavenVoorMaxHoh(const BetonBalkData& d, const WalgStrook& s, int zijde, double diameter) {
    const double binnen =
        s.breedte - 2.0 * (s.gegevens.dekking[static_cast<std::size_t>(zijde)] + s.betonGeg.beugelDiameter);
    double hohMax = 0;
    if (!(diameter > 0.0) || !(binnen > diameter) ||
        KPBET_max_hoh(DetailleringSoort(d), binnen, s.hoogte, diameter, 0, 0, &hohMax) != 0 || !(hohMax > 0.0))
        return 0;
    // n bars over the width inside the stirrups: (binnen - diameter) / (n - 1) <= s_max
    const double n = 1.0 + std::ceil((binnen - diameter) / hohMax - 1e-9);
    return static_cast<int>(std::min(n, 100000.0));
}

int AantalStaven(double A, double diameter) {
    if (!(A >= 0.5) || !(diameter > 0.0) || !std::isfinite(A)) return 0;
    const double n = std::ceil(A / KPBET_WapOpp(diameter) - 0.001);
    return std::max(2, static_cast<int>(std::min(n, 100000.0)));
}

std::string MaakWapString(int aantal, double diameter) {
    if (aantal <= 0) return {};
    char t[48];
    if (std::fabs(diameter - std::round(diameter)) < 1e-6)
        std::snprintf(t, sizeof t, "%d\xC3\x98%d", aantal, static_cast<int>(std::lround(diameter)));
    else
        std::snprintf(t, sizeof t, "%d\xC3\x98%.1f", aantal, diameter);
    return t;
}

double WapItemStaafOppervlak(const WapItem& it, int zijde) {
    double A = 0;
    for (int l = zijde; l < 4; l += 2) {
        const WapLaag& w = it.lagen[static_cast<std::size_t>(l)];
        if (w.aantal > 0) A += w.aantal * KPBET_WapOpp(w.diameter);
    }
    return A;
}

void VerdeelWapItems(BetonBalkData& d) {
    std::vector<WapItem>& items = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items;
    for (WapItem& it : items) {
        const WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
        it.lagen = {};
        it.verdeeld = s != nullptr && s->isBeton;
        // an item whose design failed gets no bars (the areas of a failed design are no requirement): its verdict
        // says why
        if (!it.verdeeld || it.status == WAPSTATUS_ITEM_MISLUKT) continue;
        const BetonGeg& g = s->betonGeg;
        for (int z = 0; z < 2; ++z) {
            const double diameter = d.rekenType == 0 ? g.Zijde(z).hoofdDiameter : WalgStaafMaat(*s, z);
            int n = AantalStaven(it.As[static_cast<std::size_t>(z)] + it.AsTorsie[static_cast<std::size_t>(z)], diameter);
            if (n == 0) continue;
            // a face with bars has them no further apart than the maximum centre spacing
            n = std::max(n, StavenVoorMaxHoh(d, *s, z, diameter));
            const double binnen = s->breedte - 2.0 * (s->gegevens.dekking[static_cast<std::size_t>(z)] + g.beugelDiameter);
            const int n1 = std::min(n, StavenPerLaag(binnen, diameter, MinimaleVrijeTussenruimte(diameter, g.grootsteKorrel)));
            if (n - n1 > n1) {
                // a web too narrow for the bars in two layers: the item fails and gets no bars
                it.teSmal = 1;
                it.status = WAPSTATUS_ITEM_MISLUKT;
                it.lagen = {};
                break;
            }
            WapLaag& eerste = it.lagen[static_cast<std::size_t>(z)];
            eerste.aantal = n1;
            eerste.diameter = diameter;
            eerste.omschrijving = MaakWapString(n1, diameter);
            if (n > n1) {
                WapLaag& tweede = it.lagen[static_cast<std::size_t>(z + 2)];
                tweede.aantal = n - n1;
                tweede.diameter = diameter;
                tweede.omschrijving = MaakWapString(n - n1, diameter);
            }
        }
    }
    // bars continue into the next item where it has bars of the same diameter in the same layer
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        for (std::size_t l = 0; l < 4; ++l) {
            WapLaag& a = items[i].lagen[l];
            const WapLaag& b = items[i + 1].lagen[l];
            a.doorlopend = a.aantal > 0 && b.aantal > 0 && std::fabs(a.diameter - b.diameter) < 0.01
                               ? std::min(a.aantal, b.aantal)
                               : 0;
        }
}

}  // namespace ruzer1
