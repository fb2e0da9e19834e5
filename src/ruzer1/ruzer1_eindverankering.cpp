// The anchorage of the bottom bars at a simple end support (EN 1992-1-1 9.2.1.4, 8.4.4).
#include "ruzer1_eindverankering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kpbet_en2_8.h"
#include "kpbet_materialen.h"
#include "kpio_strfmt.h"
#include "ruzer1_langswap.h"
#include "ruzer1_staafgroepen.h"

namespace ruzer1 {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGammaS = 1.15;       // as the library's anchorage length takes f_yd
constexpr double kDeelVeld = 0.25;     // 9.2.1.4(1): at least a quarter of the span's bars reach the support
constexpr double kOpDeOplegging = 1.0; // mm: a bar this close to the beam end reaches the support

bool Onder(const LangsWapItem& s) { return s.laag == 0 || s.laag == 2; }

// The bar at the support: a bottom bar that reaches the end `einde` (0 start, 1 end).
bool OpOplegging(const LangsWapItem& s, int einde, double lengte) {
    return Onder(s) && s.aantal > 0.0 && s.diameter > 0.0 &&
           (einde == 0 ? s.start <= kOpDeOplegging : s.eind >= lengte - kOpDeOplegging);
}

// The bottom item that holds the end, null when the end lies in a top item (a cantilever) or has none.
WapItem* OnderItemBijEinde(BetonBalkData& d, int einde) {
    std::vector<WapItem>& items = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items;
    const double x = einde == 0 ? 0.0 : d.lengte;
    WapItem* gevonden = nullptr;
    for (WapItem& it : items) {
        if (!(it.xBegin <= x + 1.0 && it.xEind >= x - 1.0)) continue;
        if (it.Zijde() != 0) return nullptr;
        if (!it.verdeeld || it.status == WAPSTATUS_ITEM_MISLUKT || it.status == -1) return nullptr;
        gevonden = &it;
        if (einde == 0) break;
    }
    return gevonden;
}

// The force F_E at the end: V a_l / z with the strut angle of the end's stirrup zone (a_l = z cot theta / 2 for
// vertical stirrups), or a_l = d and z = 0.9 d where the zone has no shear reinforcement.
void BepaalKracht(const BetonBalkData& d, double x, EindVerankering& e) {
    const std::vector<DwkZone>& zones = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].zones;
    const DwkZone* z = nullptr;
    for (const DwkZone& k : zones)
        if (k.start <= x + 1.0 && k.eind >= x - 1.0) {
            z = &k;
            if (x < 1.0) break;
        }
    e.cotTheta = 0.0;
    if (z != nullptr && z->Asw > 0.0) {
        double theta = z->theta;
        if (!(theta > 0.0 && theta < 90.0))
            if (const WalgStrook* s = ZoekWapBereikNode(d, x)) theta = s->theta;
        if (theta > 0.0 && theta < 90.0) e.cotTheta = 1.0 / std::tan(theta * kPi / 180.0);
    }
    e.FE = e.cotTheta > 0.0 ? e.VEd * e.cotTheta / 2.0 : e.VEd / 0.9;
}

// The check of the bars that reach the end now. True when they hold the force and fit.
bool Toets(const BetonBalkData& d, const WapItem& it, int einde, EindVerankering& e) {
    const BetonSituatieResultaat& res = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0];
    const WalgStrook* s = ZoekWapBereikNode(d, einde == 0 ? 1.0 : d.lengte - 1.0);
    e.AsOpleg = e.aantal = e.diameter = 0.0;
    double eersteLaag = 0;
    bool tweedeLaag = false;
    for (const LangsWapItem& b : res.staven)
        if (OpOplegging(b, einde, d.lengte)) {
            tweedeLaag = tweedeLaag || b.laag == 2;
            e.AsOpleg += b.aantal * KPBET_WapOpp(b.diameter);
            e.aantal += b.aantal;
            e.diameter = std::max(e.diameter, b.diameter);
            if (b.laag == 0) eersteLaag += b.aantal;
        }
    e.AsVeld = 0.0;
    for (int l : {0, 2}) {
        const WapLaag& w = it.lagen[static_cast<std::size_t>(l)];
        if (w.aantal > 0) e.AsVeld += w.aantal * KPBET_WapOpp(w.diameter);
    }
    e.soort = EindVerankeringSoort::Geen;
    if (s == nullptr || !s->doorsnede || !s->isBeton) return true;  // no concrete stretch at the end: nothing laid
    e.soort = EindVerankeringSoort::Onmogelijk;
    const KpbetDoorsnede* ds = s->doorsnede.get();
    const BetonGeg& g = s->betonGeg;
    const double fyk = ds->heeftStaalLangs ? ds->staalLangs.fyk : g.fsrep;
    e.fyd = fyk / kGammaS;
    if (!(e.AsOpleg > 0.0) || !(e.fyd > 0.0)) {
        e.sigma = std::numeric_limits<double>::infinity();
        return false;
    }
    e.sigma = e.FE / e.AsOpleg;
    const double phi = e.diameter;
    // the bend's shape factor (Table 8.2): c_d of a bent bar is the smaller of half the clear spacing of the layer
    // and the side cover of the bar (figure 8.3 b)
    const double beugel = s->gegevens.beugelDiameter;
    const double zij = (g.Zijde(0).zijDekking > 0.0 ? g.Zijde(0).zijDekking : s->gegevens.dekking[0]) + beugel;
    double cd = zij;
    if (eersteLaag > 1.0 + 1e-9)
        cd = std::min(cd, 0.5 * (s->breedte - 2.0 * zij - eersteLaag * phi) / (eersteLaag - 1.0));
    e.alpha1 = cd > 3.0 * phi ? 0.7 : 1.0;
    // the lengths along the bar from the support's face
    const double cOnder = s->gegevens.dekking[0], cBoven = s->gegevens.dekking[1];
    e.beschikbaarRecht = 0.5 * e.oplegBreedte - cOnder;
    // a bar of the second layer bends up from its own level: its leg is the layer distance shorter
    const double poot = s->hoogte - cOnder - cBoven - 2.0 * beugel - phi - (tweedeLaag ? s->gegevens.laagTussenruimte[0] : 0.0);
    const double r = 0.5 * (EN2_P11_8_3_table_8_1N(static_cast<float>(phi)) + phi);
    e.beschikbaarOmgezet = e.beschikbaarRecht - 0.5 * phi + poot - (2.0 - 0.5 * kPi) * r;
    const double aanwezig = e.AsOpleg * e.fyd;
    e.lbdRecht = GroepVerankeringOp(d, einde == 0 ? 1.0 : d.lengte - 1.0, 0, phi, aanwezig, e.FE);
    e.lbdOmgezet = GroepVerankeringOp(d, einde == 0 ? 1.0 : d.lengte - 1.0, 0, phi, aanwezig, e.FE, nullptr, e.alpha1);
    e.poot = 0.0;
    if (e.sigma > e.fyd || e.AsOpleg + 1e-6 < kDeelVeld * e.AsVeld) return false;
    if (e.lbdRecht > 0.0 && e.lbdRecht <= e.beschikbaarRecht) {
        e.soort = EindVerankeringSoort::Recht;
        return true;
    }
    if (e.lbdOmgezet > 0.0 && e.lbdOmgezet <= e.beschikbaarOmgezet && poot > 0.0) {
        e.soort = EindVerankeringSoort::Omgezet;
        // the leg the anchorage needs beyond the length up to the bend
        e.poot = std::clamp(e.lbdOmgezet - (e.beschikbaarOmgezet - poot), 0.0, poot);
        return true;
    }
    return false;
}

// Carries the item's group that stops nearest the end on to the support; false when every group reaches it.
bool VerlengGroep(WapItem& it, int einde) {
    GroepBereik* beste = nullptr;
    for (GroepBereik& g : it.groepen) {
        if (g.laag != 0 && g.laag != 2) continue;
        if (einde == 0) {
            if (g.BeginVerankerd() <= it.xBegin + kOpDeOplegging) continue;
            if (beste == nullptr || g.BeginVerankerd() < beste->BeginVerankerd()) beste = &g;
        } else {
            if (g.EindVerankerd() >= it.xEind - kOpDeOplegging) continue;
            if (beste == nullptr || g.EindVerankerd() > beste->EindVerankerd()) beste = &g;
        }
    }
    if (beste == nullptr) return false;
    if (einde == 0) {
        beste->start = beste->afkapStart = beste->verschovenStart = it.xBegin;
        beste->verschuivingStart = beste->verankeringStart = 0.0;
        beste->beginVerbonden = 0;
    } else {
        beste->eind = beste->afkapEind = beste->verschovenEind = it.xEind;
        beste->verschuivingEind = beste->verankeringEind = 0.0;
        beste->eindVerbonden = 0;
    }
    return true;
}

std::string Getal(double v) {
    char t[32];
    VR_SnprintfC(t, sizeof t, "%.2f", v);
    return t;
}

}  // namespace

void VerankerEindOpleggingen(KpModel& m, kprek::RekContext& ctx, BetonBalkData& d, const WapResultaten& r,
                             std::array<EindVerankering, 2>& uit) {
    uit = {};
    if (!(d.lengte > 0.0) || !r.dwarskrachten.gelezen) return;
    BetonSituatieResultaat& res = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0];
    std::array<WapItem*, 2> items{};
    for (int einde : {0, 1}) {
        EindVerankering& e = uit[static_cast<std::size_t>(einde)];
        e.x = einde == 0 ? 0.0 : d.lengte;
        // bars held rigidly at the end run on into the member that adjoins it
        if (einde == 0 ? d.doorgaandBegin : d.doorgaandEind) continue;
        WapItem* it = OnderItemBijEinde(d, einde);
        if (it == nullptr) continue;
        e.VEd = std::fabs(WaardeMaxAbsOpPositie(ctx, 0, r.dwarskrachten, e.x));
        if (!(e.VEd >= 1.0) || !std::isfinite(e.VEd)) continue;
        items[static_cast<std::size_t>(einde)] = it;
        e.oplegBreedte = ZoekOplegOpPositie(m, d.balkIndex, e.x, 1);
        BepaalKracht(d, e.x, e);
        bool past = Toets(d, *it, einde, e);
        while (!past && VerlengGroep(*it, einde)) {
            ++e.extraGroepen;
            BouwStavenLijst(d);
            past = Toets(d, *it, einde, e);
        }
    }
    // the bar list is final (a rebuild for the other end made it anew): each end checked once more on it, and the
    // bars at the support given their anchorage from the face, bent up with their leg as the hook
    for (int einde : {0, 1}) {
        EindVerankering& e = uit[static_cast<std::size_t>(einde)];
        WapItem* it = items[static_cast<std::size_t>(einde)];
        if (it == nullptr) continue;
        const bool past = Toets(d, *it, einde, e);
        if (e.soort == EindVerankeringSoort::Geen) continue;
        for (LangsWapItem& b : res.staven) {
            if (!OpOplegging(b, einde, d.lengte)) continue;
            const double lbd = e.soort == EindVerankeringSoort::Recht ? e.lbdRecht : e.lbdOmgezet;
            const double haak = e.soort == EindVerankeringSoort::Omgezet ? std::max(e.poot, 1.5) : 0.0;
            if (einde == 0) {
                b.start = 0.0;
                b.verankeringStart = lbd;
                b.haakStart = haak;
            } else {
                b.eind = d.lengte;
                b.verankeringEind = lbd;
                b.haakEind = haak;
            }
        }
        e.reden = {};
        if (past) continue;
        BetonReden x = MaakReden(kOpmNietVerankerd, kRedenVerloop, BetonGevolg::VoldoetNiet, e.x, 0);
        x.argumenten.push_back({"$EINDE", einde == 0 ? "het begin" : "het eind"});
        x.argumenten.push_back({"$KRACHT", Getal(e.FE / 1000.0)});
        if (e.sigma > e.fyd) {
            // the bars at the support do not hold the force at all
            x.waarde = e.AsOpleg;
            x.grens = e.FE / e.fyd;
            x.argumenten.push_back(
                {"$TEKST", "As = " + Getal(e.AsOpleg) + " mm2 < " + Getal(e.FE / e.fyd) + " mm2 nodig"});
        } else {
            const double beschikbaar = std::max(e.beschikbaarRecht, e.beschikbaarOmgezet);
            x.waarde = e.lbdOmgezet;
            x.grens = beschikbaar;
            x.argumenten.push_back(
                {"$TEKST", "l_bd = " + Getal(e.lbdOmgezet) + " mm > " + Getal(beschikbaar) + " mm beschikbaar"});
        }
        e.reden = x;
    }
}

}  // namespace ruzer1
