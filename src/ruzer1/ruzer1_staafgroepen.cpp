// Bar groups of the reinforcement items, their cut-off points and anchorage.
#include "ruzer1_staafgroepen.h"
#include "ruzer1_staven.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kpbet_buiging.h"
#include "kpbet_en2_8.h"
#include "kpbet_materialen.h"
#include "kplib_settings.h"
#include "ruzer1_scheur.h"
#include "ruzer1_verschuiving.h"

namespace ruzer1 {

namespace {
constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kStap = 100.0;  // mm: the scan of a group's ends
}  // namespace

std::vector<StaafGroep> VerdeelLaagInGroepen(double v, double diameter, double c, int soort, bool tweedeLaag) {
    std::vector<StaafGroep> uit;
    if (!(v > kEps) || !std::isfinite(v)) return uit;
    int u = 0;
    if (soort == 1 || tweedeLaag) u = std::ceil(v) >= 2.0 ? 1 : static_cast<int>(std::ceil(v));
    else u = std::min(static_cast<int>(v), 3);
    for (int i = 0; i < u; ++i) {
        double g = v / (u - i);
        if (soort != 1) g = std::floor(g + 0.99);
        uit.push_back({g, diameter, std::min(c, g), i + 1});
        v -= g;
        c = std::max(c - g, 0.0);
    }
    return uit;
}

double MomentCapaciteit(BetonBalkData& d, const WapItem& it, const std::vector<GroepStaaf>& staven, double x,
                        double* Mw) {
    if (Mw) *Mw = 0.0;
    WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || !s->doorsnede || !s->isBeton) return 0.0;
    KpbetDoorsnede* ds = s->doorsnede.get();
    const int zijde = it.Zijde();
    std::vector<GroepStaaf> alle;
    for (const GroepStaaf& g : staven)
        if (g.aantal > kEps && g.diameter > 0.0) alle.push_back(g);
    bool trek = !alle.empty();
    if (!trek) return 0.0;
    // the bars of the other face of the item
    for (int l = 1 - zijde; l < 4; l += 2) {
        const WapLaag& w = it.lagen[static_cast<std::size_t>(l)];
        if (w.aantal > 0) alle.push_back({static_cast<double>(w.aantal), w.diameter, l});
    }
    std::vector<KpbetLangsWap> lijst(alle.size());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const GroepStaaf& g = alle[i];
        const int n = std::max(1, static_cast<int>(std::ceil(g.aantal - 1e-9)));
        KPBET_SetLangsWapItem(&lijst[i], 0.0, WalgLaagPositieMetDekking(*s, g.laag, d.rekenType), g.diameter, n, 2,
                              &ds->staalLangs, g.aantal / n, 1.0, 0, g.laag, 0.0, 0, 0.0, 0.0, 0);
    }
    KPBET_Set_Drsn_Pos_LangsWapening(ds, WalgLaagPositieMetDekking(*s, 1, d.rekenType),
                                     WalgLaagPositieMetDekking(*s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
    KpbetWapRes res;
    const int code = KPBET_Bepaal_Opneembaar_Moment(ds, zijde == 1 ? 2.0 : -2.0, 0.0, &res);
    const bool ok = code != kpbet::WAPRES_ONMOGELIJK && std::isfinite(res.MRd);
    // the crack-controlled moment of these bars, asked with a tenth of the resisting moment on the face
    double w = 0;
    if (ok && Mw && d.situatie != SITUATIE_BRAND &&
        BepaalScheurwijdteBijItem(d, it, zijde, (zijde == 1 ? 0.1 : -0.1) * std::fabs(res.MRd), w, nullptr) == 1 &&
        std::isfinite(w))
        *Mw = std::fabs(w);
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    return ok ? std::fabs(res.MRd) : 0.0;
}

double GroepVerankering(const BetonBalkData& d, const WapItem& it, int laag, double diameter, double aanwezig,
                        double nodig, int* aanhechting) {
    return GroepVerankeringOp(d, WapItemDoorsnedePositie(it), laag, diameter, aanwezig, nodig, aanhechting);
}

double GroepVerankeringOp(const BetonBalkData& d, double x, int laag, double diameter, double aanwezig, double nodig,
                          int* aanhechting, double alpha1) {
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || !s->doorsnede || !s->isBeton) return 0.0;
    const KpbetDoorsnede* ds = s->doorsnede.get();
    const BetonGeg& g = s->betonGeg;
    const int zijde = laag % 2;
    int a = g.Zijde(zijde).aanhechting;
    if (a != kpbet::AANHECHTING_GOED && a != kpbet::AANHECHTING_SLECHT) {
        // figure 8.2 from the layer's height above the bottom
        const double z = WalgLaagPositieMetDekking(*s, laag, d.rekenType);
        if (KPBET_bepaal_aanhechting(s->hoogte, s->hoogte + z, 0.0, &a) != 0) a = kpbet::AANHECHTING_SLECHT;
    }
    if (aanhechting) *aanhechting = a;
    const double fyk = ds->heeftStaalLangs ? ds->staalLangs.fyk : g.fsrep;
    double l = 0;
    KPBET_bepaal_verankeringslengte(fyk, 0, KPBET_Drsn_Beton(ds), d.elementSoort, 0.0, KPBET_IsGeribd(fyk) ? 0 : 1, alpha1,
                                    1.0, a, diameter, 0, std::max(0.001, aanwezig), std::max(0.001, nodig), 0.0, 0.0, &l);
    return l;
}

double FaceMoment(kprek::RekContext& ctx, const WapResultaten& r, int zijde, double x) {
    const double teken = zijde == 1 ? 1.0 : -1.0;
    double best = 0;
    bool gevonden = false;
    for (int s = 0; s < r.momenten.Sets(); ++s) {
        double xx = x, v = 0;
        if (WaardeOpPositie(0, ctx, r.momenten, s, 1, xx, v) != 0) continue;
        if (!gevonden || teken * v > best) best = teken * v;
        gevonden = true;
    }
    return best;
}

void BepaalDoorgaandeEinden(kprek::RekContext& ctx, const WapResultaten& r, BetonBalkData& d) {
    d.doorgaandBegin = d.doorgaandEind = false;
    if (!r.momenten.gelezen || !(d.lengte > 0.0)) return;
    // the largest moment along the beam: the items' governing moments
    double grootste = 0;
    for (const WapItem& it : d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items)
        if (std::isfinite(it.mMaatgevend)) grootste = std::max(grootste, std::fabs(it.mMaatgevend));
    const double grens = std::max(1.0e4, 0.005 * grootste);
    auto eind = [&](double x) { return std::max(FaceMoment(ctx, r, 0, x), FaceMoment(ctx, r, 1, x)) > grens; };
    d.doorgaandBegin = eind(0.0);
    d.doorgaandEind = eind(d.lengte);
}

namespace {

// The first position from a towards b (either direction) where the face's moment line reaches M; -1 when none.
double ZoekBereik(kprek::RekContext& ctx, const WapResultaten& r, int zijde, double a, double b, double M) {
    const double richting = b >= a ? 1.0 : -1.0;
    const double lengte = std::fabs(b - a);
    if (FaceMoment(ctx, r, zijde, a) >= M) return a;
    double vorige = a;
    for (double t = std::min(10.0, lengte); ; t = std::min(t + 10.0, lengte)) {
        const double x = a + richting * t;
        if (FaceMoment(ctx, r, zijde, x) >= M) {
            double lo = vorige, hi = x;  // below at lo, reached at hi
            for (int i = 0; i < 50 && std::fabs(hi - lo) > 1e-3; ++i) {
                const double mid = 0.5 * (lo + hi);
                (FaceMoment(ctx, r, zijde, mid) >= M ? hi : lo) = mid;
            }
            return hi;
        }
        vorige = x;
        if (t >= lengte) break;
    }
    return -1.0;
}

}  // namespace

int AfkapStappenVariabel(double L) {
    if (!std::isfinite(L) || L <= 0.0) return 10;
    return std::min(std::max(static_cast<int>(std::min(L / 25.0 + 1.0, 1e6)), 10), 75);
}

double ZoekAfkappuntVariabel(const std::function<double(double)>& verschil, double van, double naar, int* stappen) {
    const int n = AfkapStappenVariabel(std::fabs(naar - van));
    double stap = (naar - van) / n;
    double x = van;
    double f = verschil(x);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const double y = x + stap;
        const double g = verschil(y);
        ++k;
        if ((f < 0.0) != (g < 0.0)) {
            // halve and reverse at every change of sign until the step is below 10 mm
            double a = y, fa = g;
            double h = -stap / 2.0;
            while (std::fabs(h) >= 10.0) {
                const double b = a + h;
                const double fb = verschil(b);
                if ((fb < 0.0) != (fa < 0.0)) h = -h / 2.0;
                else h = h / 2.0;
                a = b;
                fa = fb;
            }
            if (stappen) *stappen = k;
            return a;
        }
        x = y;
        f = g;
    }
    if (stappen) *stappen = k;
    return naar;
}

namespace {

struct GroepInvoer {
    StaafGroep groep;
    int laag = 0;
};

}  // namespace

// The extent of one group for one load situation: `r` the moment line of the ultimate envelope with the
// resisting moments `met` and `zonder` (scheur false), or of the crack-width combinations with the
// crack-controlled moments (scheur true).
static void BepaalGroep(KpModel* m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                        WapItem& it, const WapResultaten& r, const GroepInvoer& gi, const std::vector<GroepStaaf>& over,
                        double met, double zonder, double tStart, double tEind, GroepBereik& b, bool scheur = false) {
    const int zijde = it.Zijde();
    const double xg = it.xMaatgevend;
    b = GroepBereik{};
    b.volgNr = gi.groep.volgNr;
    b.laag = gi.laag;
    b.aantal = gi.groep.aantal;
    b.diameter = gi.groep.diameter;
    b.aantalDoorlopend = static_cast<int32_t>(gi.groep.doorlopend);
    b.MRdZonder = zonder;
    b.doorgaand = zonder <= 1e-9 ? 1 : 0;
    // the theoretical ends: where the bars that continue further carry the moment line
    b.start = it.xBegin;
    b.eind = it.xEind;
    // a zone whose section varies: the resisting moment of the remaining bars taken at every point
    const bool variabel = m != nullptr && (WalgSectorOpPositie(*m, d.balkIndex, it.xBegin) != 0 ||
                                           WalgSectorOpPositie(*m, d.balkIndex, it.xEind) != 0);
    const auto verschil = [&](double x) {
        double mw = 0;
        const double mrd = MomentCapaciteit(d, it, over, x, scheur ? &mw : nullptr);
        return (scheur ? mw : mrd) - FaceMoment(ctx, r, zijde, x);
    };
    if (!b.doorgaand) {
        const double Mg = std::max(FaceMoment(ctx, r, zijde, xg), std::fabs(it.mMaatgevend));
        // from the item's end inwards: where the moment line reaches what the remaining bars carry (the governing
        // point when it never does); the item's end itself when the remaining bars do not carry the moment there
        auto afkap = [&](double rand) {
            if (!(std::fabs(FaceMoment(ctx, r, zijde, rand)) + 1e-5 <= 0.99 * zonder)) return rand;
            if (!(zonder < Mg)) return xg;
            const double x = variabel ? ZoekAfkappuntVariabel(verschil, rand, xg) : ZoekBereik(ctx, r, zijde, rand, xg, zonder);
            return x >= 0.0 ? x : xg;
        };
        b.start = afkap(it.xBegin);
        b.eind = afkap(it.xEind);
    }
    // the first anchorage: the minimum length
    const double aanwezig = std::max(0.001, met - zonder);
    int aanhechting = 0;
    b.minVerankering = GroepVerankering(d, it, gi.laag, b.diameter, aanwezig, 0.001, &aanhechting);
    b.aanhechting = aanhechting;
    b.verankeringStart = b.verankeringEind = b.minVerankering;
    // the shift of the moment line where an end lies inside the zone
    if (b.start > it.xBegin + kEps) {
        double v = b.start;
        BepaalVerschuivingItem(rm, d, &it, 0, std::max(it.xBegin + 2, std::min(b.start - 3, it.xEind - 2)), b.start,
                               it.doorsnedeWaarde, 0.0, v);
        b.verschuivingStart = std::max(0.0, b.start - v);
    }
    if (b.eind < it.xEind - kEps) {
        double v = b.eind;
        BepaalVerschuivingItem(rm, d, &it, 1, std::max(it.xBegin + 2, std::min(b.eind + 3, it.xEind - 2)), b.eind,
                               it.doorsnedeWaarde, 0.0, v);
        b.verschuivingEind = std::max(0.0, v - b.eind);
    }
    b.afkapStart = b.start;
    b.afkapEind = b.eind;
    b.verschovenStart = b.start - b.verschuivingStart;
    b.verschovenEind = b.eind + b.verschuivingEind;
    // the anchorage a candidate end needs for the force of the shifted moment line there (the cracking moment
    // at least)
    auto nodigBij = [&](double c, double M) {
        double mcr = 0;
        BepaalScheurmoment(rm, d, it, c, M, mcr);
        const double nodig = std::max(std::min(std::fabs(mcr), met), std::min(std::fabs(M), met)) - zonder;
        return GroepVerankering(d, it, gi.laag, b.diameter, aanwezig, std::max(0.001, nodig));
    };
    const double alStart = std::max(0.0, xg - tStart), alEind = std::max(0.0, tEind - xg);
    // scan of the start: outwards in steps of 100 mm where that pulls the anchored end further out
    for (double c = b.start - b.verschuivingStart;; c += kStap) {
        const double cc = std::min(c, tStart);
        const double l = nodigBij(cc, FaceMoment(ctx, r, zijde, std::min(cc + alStart, xg)));
        if (cc - l <= b.BeginVerankerd()) {
            b.start = cc;
            b.verschuivingStart = 0;
            b.verankeringStart = l;
        }
        if (c >= tStart) break;
    }
    for (double c = b.eind + b.verschuivingEind;; c -= kStap) {
        const double cc = std::clamp(c, tEind, std::max(tEind, d.lengte));
        const double l = nodigBij(cc, FaceMoment(ctx, r, zijde, std::max(cc - alEind, xg)));
        if (b.EindVerankerd() <= cc + l) {
            b.eind = cc;
            b.verschuivingEind = 0;
            b.verankeringEind = l;
        }
        if (c <= tEind) break;
    }
}

namespace {
// Takes the start side (or the end side) of b's extent into a.
void NeemBeginOver(GroepBereik& a, const GroepBereik& b) {
    a.start = b.start;
    a.verschuivingStart = b.verschuivingStart;
    a.verankeringStart = b.verankeringStart;
    a.afkapStart = b.afkapStart;
    a.verschovenStart = b.verschovenStart;
}
void NeemEindOver(GroepBereik& a, const GroepBereik& b) {
    a.eind = b.eind;
    a.verschuivingEind = b.verschuivingEind;
    a.verankeringEind = b.verankeringEind;
    a.afkapEind = b.afkapEind;
    a.verschovenEind = b.verschovenEind;
}
}  // namespace

void VoegGroepBereikToe(std::vector<GroepBereik>& lijst, const GroepBereik& b) {
    if (!lijst.empty()) {
        GroepBereik& a = lijst.back();
        if (a.laag == b.laag && !a.doorgaand && !b.doorgaand && a.aantalDoorlopend == 0 && b.aantalDoorlopend == 0 &&
            std::fabs(a.diameter - b.diameter) < 0.1 && std::fabs(a.start - b.start) < 50.0 &&
            std::fabs(a.eind - b.eind) < 50.0) {
            // both groups' bars must be anchored: the merged group reaches as far as either of them
            if (b.BeginVerankerd() < a.BeginVerankerd()) NeemBeginOver(a, b);
            if (b.EindVerankerd() > a.EindVerankerd()) NeemEindOver(a, b);
            a.aantal += b.aantal;
            a.minVerankering = std::max(a.minVerankering, b.minVerankering);
            a.aanhechting = std::max(a.aanhechting, b.aanhechting);
            return;
        }
    }
    lijst.push_back(b);
}

void LegStavenBalk(KpModel* m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                   const WapResultaten& r) {
    std::vector<WapItem>& items = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items;
    const int soort = d.elementSoort == ELEMENT_VLOER || d.elementSoort == ELEMENT_BREEDPLAAT ? 1 : 0;
    for (WapItem& it : items) {
        it.groepen.clear();
        if (!it.verdeeld || it.status == WAPSTATUS_ITEM_MISLUKT || it.status == -1 || !r.momenten.gelezen) continue;
        const int zijde = it.Zijde();
        // the groups of both layers, removed from the section in this order: the second layer, then the first
        // layer's groups from the last divided one down to the first
        std::vector<GroepInvoer> volgorde;
        for (int teller = 2; teller >= 1; --teller) {
            const int laag = zijde + 2 * (teller - 1);
            const WapLaag& w = it.lagen[static_cast<std::size_t>(laag)];
            const auto groepen = VerdeelLaagInGroepen(w.aantal, w.diameter, w.doorlopend, soort, teller == 2);
            for (auto g = groepen.rbegin(); g != groepen.rend(); ++g) volgorde.push_back({*g, laag});
        }
        if (volgorde.empty()) continue;
        const double p = WapItemDoorsnedePositie(it);
        std::vector<GroepStaaf> over;
        for (const GroepInvoer& g : volgorde) over.push_back({g.groep.aantal, g.groep.diameter, g.laag});
        // the theoretical ends of the cut-off groups: the governing point shifted both ways
        double tStart = it.xMaatgevend, tEind = it.xMaatgevend;
        BepaalVerschuivingItem(rm, d, &it, 0, std::max(it.xBegin + 2, std::min(it.xMaatgevend - 0.5, it.xEind - 2)),
                               it.xMaatgevend, it.doorsnedeWaarde, 0.0, tStart);
        BepaalVerschuivingItem(rm, d, &it, 1, std::max(it.xBegin + 2, std::min(it.xMaatgevend + 0.5, it.xEind - 2)),
                               it.xMaatgevend, it.doorsnedeWaarde, 0.0, tEind);
        // with crack-width combinations (not in fire) the crack-controlled moments give a second search
        const WapResultaten* rw =
            r.scheur && r.scheur->momenten.gelezen && d.situatie != SITUATIE_BRAND ? r.scheur.get() : nullptr;
        double metW = 0, zonderW = 0;
        double met = MomentCapaciteit(d, it, over, p, rw ? &metW : nullptr);
        for (std::size_t i = 0; i < volgorde.size(); ++i) {
            over.erase(over.begin());
            const double zonder = over.empty() ? 0.0 : MomentCapaciteit(d, it, over, p, rw ? &zonderW : nullptr);
            if (over.empty()) zonderW = 0.0;
            // a group without which the face keeps less than the bars of torsion runs through the item
            double rest = 0;
            for (const GroepStaaf& g : over) rest += g.aantal * KPBET_WapOpp(g.diameter);
            bool doorlopen = rest + 1e-6 < it.AsTorsie[static_cast<std::size_t>(zijde)];
            // as does a group without which the face keeps less than its minimum reinforcement, or a wide face
            // fewer bars in its first layer than the maximum centre spacing asks
            double eerste = 0;
            for (const GroepStaaf& g : over)
                if (g.laag == zijde) eerste += g.aantal;
            const WalgStrook* st = ZoekWapBereikNode(d, p);
            const int hoh = st != nullptr ? StavenVoorMaxHoh(d, *st, zijde, it.lagen[static_cast<std::size_t>(zijde)].diameter) : 0;
            doorlopen = doorlopen || rest + 1e-6 < it.AsMin[static_cast<std::size_t>(zijde)] ||
                     (hoh > 2 && eerste + 1e-9 < hoh);
            GroepBereik b;
            BepaalGroep(m, rm, ctx, d, it, r, volgorde[i], over, met, doorlopen ? 0.0 : zonder, tStart, tEind, b);
            if (rw != nullptr && !b.doorgaand && metW > 0.0 && !doorlopen) {
                // the longer result wins at each end
                GroepBereik bw;
                BepaalGroep(m, rm, ctx, d, it, *rw, volgorde[i], over, metW, zonderW, tStart, tEind, bw, true);
                if (bw.BeginVerankerd() < b.BeginVerankerd()) NeemBeginOver(b, bw);
                if (bw.EindVerankerd() > b.EindVerankerd()) NeemEindOver(b, bw);
            }
            VoegGroepBereikToe(it.groepen, b);
            met = zonder;
            metW = zonderW;
        }
    }
}

bool BepaalDoorgaandGroepBereik(KpModel* m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                                WapItem& it, const WapResultaten& r, int laag, double aantal, double diameter,
                                const std::vector<GroepStaaf>& staven, GroepBereik& b) {
    if (!r.momenten.gelezen || it.status == WAPSTATUS_ITEM_MISLUKT || it.status == -1 || !(aantal > 0) ||
        !(diameter > 0))
        return false;
    const double p = WapItemDoorsnedePositie(it);
    double tStart = it.xMaatgevend, tEind = it.xMaatgevend;
    BepaalVerschuivingItem(rm, d, &it, 0, std::max(it.xBegin + 2, std::min(it.xMaatgevend - 0.5, it.xEind - 2)),
                           it.xMaatgevend, it.doorsnedeWaarde, 0.0, tStart);
    BepaalVerschuivingItem(rm, d, &it, 1, std::max(it.xBegin + 2, std::min(it.xMaatgevend + 0.5, it.xEind - 2)),
                           it.xMaatgevend, it.doorsnedeWaarde, 0.0, tEind);
    const WapResultaten* rw =
        r.scheur && r.scheur->momenten.gelezen && d.situatie != SITUATIE_BRAND ? r.scheur.get() : nullptr;
    double metW = 0;
    const double met = MomentCapaciteit(d, it, staven, p, rw ? &metW : nullptr);
    GroepInvoer gi{StaafGroep{aantal, diameter, 0, 1}, laag};
    // without the bars nothing carries the moment at their ends: they run through the item
    BepaalGroep(m, rm, ctx, d, it, r, gi, {}, met, 0.0, tStart, tEind, b);
    if (rw != nullptr && metW > 0.0) {
        GroepBereik bw;
        BepaalGroep(m, rm, ctx, d, it, *rw, gi, {}, metW, 0.0, tStart, tEind, bw, true);
        if (bw.BeginVerankerd() < b.BeginVerankerd()) NeemBeginOver(b, bw);
        if (bw.EindVerankerd() > b.EindVerankerd()) NeemEindOver(b, bw);
    }
    return true;
}

// ---------------------------------------------------------------- joining

namespace {
int g_verloopEgal = -1;

const WalgStrook* StrookVanItem(const BetonBalkData& d, const WapItem& it) {
    return ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
}

// A fixed sector joint of the beam strictly between u and w (mm): the bars are interrupted there.
bool StijveSectorOvergang(KpModel* m, int balk, double u, double w) {
    if (m == nullptr || m->g_pBalken == nullptr || balk < 0 || balk >= m->g_pBalken->count) return false;
    const Balk* b = GetBalk(*m, balk);
    if (b == nullptr || b->sectoren == nullptr) return false;
    const double a = std::min(u, w), e = std::max(u, w);
    double x = 0;
    for (int i = 0; i + 1 < b->sectoren->count; ++i) {
        const Sector& s = *b->sectoren->At<Sector>(i);
        x += 1000.0 * s.Length;
        if (s.HingeEnd != 0 && x > a && x < e) return true;
    }
    return false;
}
}  // namespace

int VerloopEgalInstelling() {
    if (g_verloopEgal < 0) g_verloopEgal = iGetAlgInstStr("beton", "VerloopEgal", 1);
    return g_verloopEgal;
}

void VerloopEgalHerlees() { g_verloopEgal = -1; }

bool ZelfdeStaven(const GroepBereik& a, const GroepBereik& b) {
    return a.laag == b.laag && std::fabs(a.diameter - b.diameter) < 0.1 && std::fabs(a.aantal - b.aantal) < 0.1;
}

void VerloopEgalPaar(KpModel* m, const BetonBalkData& d, WapItem& A, WapItem& B) {
    if (A.groepen.empty() || B.groepen.empty()) return;
    const WalgStrook* sa = StrookVanItem(d, A);
    const WalgStrook* sb = StrookVanItem(d, B);
    if (sa == nullptr || sb == nullptr) return;
    const int zijde = A.Zijde();
    if (std::fabs(WalgLaagPositieMetDekking(*sa, zijde, d.rekenType) - WalgLaagPositieMetDekking(*sb, zijde, d.rekenType)) >
        5.0)
        return;
    // align the lists on the serial numbers
    std::size_t i = 0, j = 0;
    if (A.groepen[0].volgNr != B.groepen[0].volgNr) {
        if (A.groepen[0].volgNr > B.groepen[0].volgNr) {
            while (i < A.groepen.size() && A.groepen[i].volgNr > B.groepen[0].volgNr) ++i;
        } else {
            while (j < B.groepen.size() && B.groepen[j].volgNr > A.groepen[0].volgNr) ++j;
        }
    }
    for (; i < A.groepen.size() && j < B.groepen.size(); ++i, ++j) {
        GroepBereik& a = A.groepen[i];
        GroepBereik& b = B.groepen[j];
        a.eindVerbonden = 0;
        b.beginVerbonden = 0;
        if (!ZelfdeStaven(a, b)) break;
        const double u = b.BeginVerankerd(), w = a.EindVerankerd();
        if (a.doorgaand && std::fabs(a.start - b.start) < 1.0 && std::fabs(a.eind - b.eind) < 1.0) continue;
        if ((a.start >= b.start && b.eind >= a.eind) || (b.start >= a.start && a.eind >= b.eind)) continue;
        if (u - w < 1.0) {
            double J = 0;
            if (std::fabs(sa->xTot - sb->xVan) < 1.0 && sa != sb) J = 0.5 * (sa->xTot + sb->xVan);
            else if (std::fabs(a.BeginVerankerd() - b.BeginVerankerd()) < 1.0 ||
                     std::fabs(a.EindVerankerd() - b.EindVerankerd()) < 1.0)
                J = 0.5 * (a.start + b.eind);
            else J = 0.5 * (a.eind + b.start);
            a.eind = b.start = J;
            a.verschuivingEind = b.verschuivingStart = 0;
            if (std::fabs(a.aantal - b.aantal) < 0.1 && !StijveSectorOvergang(m, d.balkIndex, u, w))
                a.verankeringEind = b.verankeringStart = 0;
            a.eindVerbonden = 1;
            b.beginVerbonden = 1;
        }
    }
}

void VerloopEgalZijde(KpModel* m, BetonBalkData& d, int zijde) {
    std::vector<WapItem>& items = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].items;
    WapItem* vorige = nullptr;
    for (WapItem& it : items) {
        if (it.Zijde() != zijde) continue;
        if (vorige != nullptr) VerloopEgalPaar(m, d, *vorige, it);
        vorige = &it;
    }
}

int VerloopEgalBalk(KpModel* m, BetonBalkData& d) {
    if (VerloopEgalInstelling() == 0) return 0;
    VerloopEgalZijde(m, d, 1);
    VerloopEgalZijde(m, d, 0);
    return 0;
}

}  // namespace ruzer1
