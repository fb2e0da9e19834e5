// Bar groups along a beam: equality and the points of a moment line.
#include "ruzer1_continuiteit.h"
#include "ruzer1_staven.h"

#include <algorithm>
#include <cmath>

#include "kpbet_materialen.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_staafgroepen.h"

namespace ruzer1 {

bool WapItemsGelijk(const LangsWapItem& a, const LangsWapItem& b) {
    if (a.extraSet > 0.0 || b.extraSet > 0.0) return false;
    const double verschillen[] = {a.diameter - b.diameter,   a.start - b.start,
                                  a.eind - b.eind,           a.niveau - b.niveau,
                                  a.veldStart - b.veldStart, a.veldEind - b.veldEind,
                                  a.verankeringStart - b.verankeringStart, a.verankeringEind - b.verankeringEind};
    for (double v : verschillen)
        if (!(std::fabs(v) < 0.05)) return false;  // NaN never equals
    return true;
}

bool VwapMomentLijnVoegPuntToe(std::vector<MomentLijnPunt>& lijn, double x, double links, double rechts) {
    if (!lijn.empty() && x < lijn.back().x + 0.002) {
        lijn.back().rechts = rechts;
        return true;
    }
    if (lijn.size() >= kMomentLijnMaxPunten) return false;
    lijn.push_back({x, links, rechts});
    return true;
}

}  // namespace ruzer1

// ---------------------------------------------------------------- the bar list and its continuity pass

namespace ruzer1 {

namespace {
constexpr double kVulGrens = 100.0;  // mm: longer stretches of a layer without bars are filled

bool VrijOfGelijk(double slot, double diameter) { return slot <= 0.01 || std::fabs(slot - diameter) <= 0.01; }
}  // namespace

int WapKiesSlot(WapSlotTabellen& t, int laag, double diameter) {
    int s = 2;
    if (VrijOfGelijk(t.diameter[laag][0], diameter)) s = 0;
    else if (VrijOfGelijk(t.diameter[laag][1], diameter)) s = 1;
    t.diameter[laag][s] = diameter;
    return s;
}

double WapLaagNiveau(const BetonBalkData& d, int laag, double diameter, double x) {
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr) return 0.0;
    const int zijde = laag % 2;
    const StrookGegevens& g = s->gegevens;
    double afstand = g.dekking[static_cast<std::size_t>(zijde)] + g.beugelDiameter + 0.5 * diameter;
    if (laag >= 2) afstand += g.laagTussenruimte[static_cast<std::size_t>(zijde)];
    return zijde == 1 ? -afstand : -s->hoogte + afstand;
}

double WapBepaalStaafEinde(const BetonBalkData& d, const std::vector<LangsWapItem>& lijst, std::size_t eerste,
                           double x, int laag, double diameter) {
    double v = x;
    for (std::size_t i = eerste; i < lijst.size(); ++i) {
        const LangsWapItem& g = lijst[i];
        if (g.laag == laag && std::fabs(g.diameter - diameter) <= 0.01 && g.start <= x && g.eind >= x)
            v = std::max(v, g.eind);
    }
    return std::min(v, std::max(x, d.lengte));
}

double WapBepaalStaafBegin(const BetonBalkData& d, double x, int laag, double niveau, double diameter) {
    for (const WalgStrook& s : d.stroken) {
        if (s.xTot <= x) continue;
        const double p = std::max(x, s.xVan);
        if (std::fabs(WapLaagNiveau(d, laag, diameter, std::min(p + 1.0, s.xTot)) - niveau) >= 1.0) return p;
    }
    return d.lengte;
}

bool WapVerlengBeginNaarBereik(LangsWapItem& g, double bereik) {
    const double gat = g.veldStart - bereik;
    if (!(gat > 0.0) || gat > kVulGrens) return false;
    g.veldStart = bereik;
    g.start -= gat;
    return true;
}

bool WapVerlengEindBijOverlap(LangsWapItem& g, double bereik) {
    if (!(bereik > g.veldEind + 1.0)) return false;
    g.veldEind = bereik;
    g.eind = std::max(g.eind, bereik);
    return true;
}

int WapVulGat(const BetonBalkData& d, std::vector<LangsWapItem>& lijst, int laag, std::size_t index, double van,
              double tot) {
    if (laag < 0 || laag > 1 || !(tot - van > kVulGrens)) return 0;
    if (d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT) return 0;
    const WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (van + tot));
    if (s == nullptr || !s->isBeton) return 0;
    LangsWapItem g;
    g.zijde = static_cast<int16_t>(laag);
    g.laag = laag;
    g.diameter = WalgStaafMaat(*s, laag);
    if (!(g.diameter > 0.0)) return 0;
    // two bars hold the stirrups' corners; a wide web gets as many as the maximum centre spacing asks
    g.aantal = std::max(2, StavenVoorMaxHoh(d, *s, laag, g.diameter));
    g.oppervlak = g.aantal * KPBET_WapOpp(g.diameter);
    g.start = g.veldStart = van;
    g.eind = g.veldEind = tot;
    g.niveau = WapLaagNiveau(d, laag, g.diameter, 0.5 * (van + tot));
    g.niveauStart = WapLaagNiveau(d, laag, g.diameter, van + 1.0);
    g.niveauEind = WapLaagNiveau(d, laag, g.diameter, tot - 1.0);
    g.vulling = 1;
    index = std::min(index, lijst.size());
    lijst.insert(lijst.begin() + static_cast<std::ptrdiff_t>(index), g);
    return 1;
}

void WapSchuifVolgIndexen(WapSlotTabellen& t, std::size_t index, int aantal) {
    for (int l = 0; l < 4; ++l)
        for (int s = 0; s < 3; ++s)
            if (t.diameter[l][s] >= 0.1 && t.volgende[l][s] >= static_cast<int>(index)) t.volgende[l][s] += aantal;
}

void WapBijwerkSlotBereik(const BetonBalkData& d, const std::vector<LangsWapItem>& lijst, WapSlotTabellen& t,
                          double staafEinde, std::size_t i, int laag, int slot, std::size_t partner) {
    const LangsWapItem& g = lijst[i];
    double v = t.bereik[laag][slot];
    if (partner < lijst.size()) {
        v = std::max(v, lijst[partner].veldStart);
    } else {
        // its own determined end, unless the level of the bars changes before it
        const double r = WapBepaalStaafBegin(d, v + 3.0, laag, g.niveauEind, g.diameter);
        v = v + 4.0 >= r ? staafEinde : std::min(r, staafEinde);
    }
    t.bereik[laag][slot] = v;
}

namespace {
// The end of the stretch a group serves: a group that reached its bars' end (no lap partner) serves up to where its
// anchorage begins.
double StrekEind(const LangsWapItem& g) {
    return g.verankeringEind > 0.0 && g.veldEind >= g.eind - 0.5 ? std::min(g.veldEind, g.eind - g.verankeringEind)
                                                                 : g.veldEind;
}
}  // namespace

void WapVulTussenGaten(const BetonBalkData& d, std::vector<LangsWapItem>& lijst, std::size_t eerste,
                       WapSlotTabellen& t) {
    for (std::size_t i = eerste; i < lijst.size(); ++i) {
        const int L = lijst[i].laag;
        if (L < 0 || L > 3) continue;
        const double R = t.bereik[L][0];  // slot 0 stands for the whole layer here
        if (lijst[i].veldStart - kVulGrens > R) {
            const int n = WapVulGat(d, lijst, L, i, std::min(R, std::max(t.vulBegin[L], 0.0)), lijst[i].veldStart);
            if (n > 0) WapSchuifVolgIndexen(t, i, n);
        }
        t.bereik[L][0] = std::max(t.bereik[L][0], lijst[i].veldEind);
        t.vulBegin[L] = std::max(t.vulBegin[L], StrekEind(lijst[i]));
    }
}

void WapVulEindGaten(const BetonBalkData& d, std::vector<LangsWapItem>& lijst, int zijde, double lengte,
                     WapSlotTabellen& t) {
    for (int L = 0; L < 4; ++L) {
        if (!(t.diameter[L][0] >= 0.1) && L % 2 != zijde) continue;
        if (!(lengte - kVulGrens > t.bereik[L][0])) continue;
        const std::size_t j = std::min(static_cast<std::size_t>(std::max(0, t.volgende[L][0]) + 1), lijst.size());
        const int n = WapVulGat(d, lijst, L, j, std::min(t.bereik[L][0], t.vulBegin[L]), lengte);
        if (n > 0) WapSchuifVolgIndexen(t, j, n);
    }
}

void WapVerbindStaven(BetonBalkData& d, std::vector<LangsWapItem>& lijst, int zijde, std::size_t eerste) {
    const float lengte = static_cast<float>(d.lengte);
    WapSlotTabellen t;
    for (auto& l : t.volgende)
        for (int& v : l) v = static_cast<int>(eerste);
    // a designed beam has no marked range nodes: the stretches of its groups stay as laid out
    for (std::size_t i = eerste; i < lijst.size(); ++i) {
        const int L = lijst[i].laag;
        if (L < 0 || L > 3) continue;
        const int s = WapKiesSlot(t, L, lijst[i].diameter);
        double& R = t.bereik[L][s];
        if (R >= lijst[i].veldEind) continue;
        if (lijst[i].veldStart > R + 1.0) WapVerlengBeginNaarBereik(lijst[i], R);
        R = std::max(R, lijst[i].veldEind);
        const double V = WapBepaalStaafEinde(d, lijst, eerste, R - 1.0, L, lijst[i].diameter);
        // the lap partner: the first later group of the layer and diameter that goes on beyond R and starts
        // before these bars end
        std::size_t partner = lijst.size();
        for (std::size_t j = i + 1; j < lijst.size(); ++j) {
            const LangsWapItem& p = lijst[j];
            if (p.laag == L && std::fabs(p.diameter - lijst[i].diameter) <= 0.01 && p.veldEind > R &&
                p.veldStart <= V) {
                partner = j;
                break;
            }
        }
        WapBijwerkSlotBereik(d, lijst, t, V, i, L, s, partner);
        WapVerlengEindBijOverlap(lijst[i], t.bereik[L][s]);
        t.volgende[L][s] = static_cast<int>(partner);
        t.bereik[L][s] = std::max(t.bereik[L][s], lijst[i].veldEind);
    }
    for (auto& l : t.bereik)
        for (double& v : l) v = 0.0;
    for (double& v : t.vulBegin) v = 0.0;
    WapVulTussenGaten(d, lijst, eerste, t);
    WapVulEindGaten(d, lijst, zijde, lengte, t);
}

namespace {

LangsWapItem GroepNaarStaaf(const BetonBalkData& d, const GroepBereik& b, int zijde) {
    LangsWapItem g;
    g.zijde = static_cast<int16_t>(zijde);
    g.laag = b.laag;
    g.diameter = b.diameter;
    g.aantal = b.aantal;
    g.oppervlak = b.aantal * KPBET_WapOpp(b.diameter);
    g.veldStart = b.start - b.verschuivingStart;
    g.veldEind = b.eind + b.verschuivingEind;
    g.start = b.BeginVerankerd();
    g.eind = b.EindVerankerd();
    g.verankeringStart = b.verankeringStart;
    g.verankeringEind = b.verankeringEind;
    // Where the straight anchorage runs past an end of the beam the bars stop at that end: at an end held rigidly
    // they run on into the member that adjoins it by the part that does not fit; elsewhere that part is made up by
    // a hook (the report marks it "*").
    if (g.start < 0.0) {
        (d.doorgaandBegin ? g.uitsteekStart : g.haakStart) = -g.start;
        g.start = 0.0;
    }
    if (d.lengte > 0.0 && g.eind > d.lengte) {
        (d.doorgaandEind ? g.uitsteekEind : g.haakEind) = g.eind - d.lengte;
        g.eind = d.lengte;
    }
    return g;
}

}  // namespace

void BouwStavenLijst(BetonBalkData& d) {
    BetonSituatieResultaat& res = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0];
    std::vector<LangsWapItem>& lijst = res.staven;
    lijst.clear();
    for (int zijde : {1, 0}) {
        const std::size_t eerste = lijst.size();
        std::vector<LangsWapItem> nieuw;
        for (const WapItem& it : res.items) {
            if (!it.verdeeld) continue;
            if (it.Zijde() == zijde) {
                for (const GroepBereik& b : it.groepen) nieuw.push_back(GroepNaarStaaf(d, b, zijde));
                if (!it.groepen.empty()) continue;
            }
            // the bars of the other face run through the item
            for (int l = zijde; l < 4; l += 2) {
                const WapLaag& w = it.lagen[static_cast<std::size_t>(l)];
                if (w.aantal <= 0) continue;
                GroepBereik b;
                b.laag = l;
                b.diameter = w.diameter;
                b.aantal = w.aantal;
                b.start = it.xBegin;
                b.eind = it.xEind;
                // bars that count at the item's governing point are anchored past it: where that point lies
                // closer to an end of the item than their minimum anchorage length, they run on beyond that end
                const double lb = GroepVerankeringOp(d, WapItemDoorsnedePositie(it), l, w.diameter, 1.0, 0.001);
                if (it.xMaatgevend - it.xBegin < lb) b.verankeringStart = lb;
                if (it.xEind - it.xMaatgevend < lb) b.verankeringEind = lb;
                nieuw.push_back(GroepNaarStaaf(d, b, zijde));
            }
        }
        for (LangsWapItem& g : nieuw) {
            const double midden = 0.5 * (g.veldStart + g.veldEind);
            g.niveau = WapLaagNiveau(d, g.laag, g.diameter, midden);
            g.niveauStart = WapLaagNiveau(d, g.laag, g.diameter, std::min(g.veldStart + 1.0, midden));
            g.niveauEind = WapLaagNiveau(d, g.laag, g.diameter, std::max(g.veldEind - 1.0, midden));
        }
        // in order along the beam, the longer group first where two start together
        std::stable_sort(nieuw.begin(), nieuw.end(), [](const LangsWapItem& a, const LangsWapItem& b) {
            return a.veldStart < b.veldStart || (a.veldStart == b.veldStart && a.veldEind > b.veldEind);
        });
        // groups of the same bars are one group of their bars together
        for (LangsWapItem& g : nieuw) {
            bool samen = false;
            for (std::size_t i = eerste; i < lijst.size() && !samen; ++i)
                if (lijst[i].laag == g.laag && WapItemsGelijk(lijst[i], g)) {
                    lijst[i].aantal += g.aantal;
                    lijst[i].oppervlak += g.oppervlak;
                    samen = true;
                }
            if (!samen) lijst.push_back(g);
        }
        for (std::size_t i = eerste; i < lijst.size(); ++i) lijst[i].index = static_cast<int16_t>(std::min<std::size_t>(i, 32767));
        WapVerbindStaven(d, lijst, zijde, eerste);
        // the same bars that meet end to end with neither anchorage nor hook at the meeting point are one bar: two
        // bars butting without a lap would pass no force, and the schedule must not cut them there
        for (bool samengevoegd = true; samengevoegd;) {
            samengevoegd = false;
            for (std::size_t i = eerste; i < lijst.size() && !samengevoegd; ++i)
                for (std::size_t j = eerste; j < lijst.size() && !samengevoegd; ++j) {
                    LangsWapItem& a = lijst[i];
                    const LangsWapItem& b = lijst[j];
                    if (j == i || b.laag != a.laag || b.zijde != a.zijde || std::fabs(b.diameter - a.diameter) > 0.01 ||
                        std::fabs(b.aantal - a.aantal) > 1e-6 || b.bundeling != a.bundeling || a.extraSet > 0.0 ||
                        b.extraSet > 0.0)
                        continue;
                    if (std::fabs(b.start - a.eind) > 1.0 || !(b.eind > a.eind) ||
                        std::fabs(b.niveauStart - a.niveauEind) > 1.0)
                        continue;
                    if (a.haakEind > 0.0 || a.uitsteekEind > 0.0 || a.verankeringEind > 0.0 || b.haakStart > 0.0 ||
                        b.uitsteekStart > 0.0 || b.verankeringStart > 0.0)
                        continue;
                    a.eind = b.eind;
                    a.veldEind = std::max(a.veldEind, b.veldEind);
                    a.haakEind = b.haakEind;
                    a.uitsteekEind = b.uitsteekEind;
                    a.verankeringEind = b.verankeringEind;
                    a.niveauEind = b.niveauEind;
                    a.basis = static_cast<int16_t>(a.basis != 0 || b.basis != 0 ? 1 : 0);
                    a.vulling = static_cast<int16_t>(a.vulling != 0 || b.vulling != 0 ? 1 : 0);
                    lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(j));
                    samengevoegd = true;  // the longer bar may now meet another one
                }
        }
        for (std::size_t i = eerste; i < lijst.size(); ++i) lijst[i].index = static_cast<int16_t>(std::min<std::size_t>(i, 32767));
        // the other bars that reach an end held rigidly (the bars of the face in compression, the bars that hold
        // the stirrups) run on into the adjoining member by their minimum anchorage length
        for (std::size_t i = eerste; i < lijst.size(); ++i) {
            LangsWapItem& g = lijst[i];
            if (d.doorgaandBegin && g.start < 0.5 && g.uitsteekStart <= 0.0 && g.haakStart <= 0.0)
                g.uitsteekStart = GroepVerankeringOp(d, 1.0, g.laag, g.diameter, 1.0, 0.001);
            if (d.doorgaandEind && g.eind > d.lengte - 0.5 && g.uitsteekEind <= 0.0 && g.haakEind <= 0.0)
                g.uitsteekEind = GroepVerankeringOp(d, d.lengte - 1.0, g.laag, g.diameter, 1.0, 0.001);
        }
    }
}

}  // namespace ruzer1
