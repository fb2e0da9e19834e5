// The longitudinal design of a concrete beam for one design situation.
#include "ruzer1_langswap.h"

#include "ruzer1_aansluitvlak.h"
#include "ruzer1_brand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KpBalkVelden.h"
#include "KpInvoerSteunpunten.h"
#include "rek_zebkop.h"
#include "KpUtilBet.h"
#include "kpio_strfmt.h"

namespace ruzer1 {

namespace {
constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kNulMoment = 10000.0;   // Nmm: a moment below this counts as none
constexpr double kKleinMoment = 1.0e6;   // Nmm: 1 kNm, the merge limit of the face-wise processing
}  // namespace

// ---------------------------------------------------------------- results

int LeesWapResultaten(kprek::RekenModel& m, int balk, int situatie, WapResultaten& r) {
    r = WapResultaten{};
    if (balk < 0 || balk >= static_cast<int>(m.balken.size())) return -1;
    const kprek::RekBalk& rb = m.balken[static_cast<std::size_t>(balk)];
    if (rb.aantalStaven < 1) return -1;
    kprek::RekStaafReeks reeks;
    kprek::RekMakeBarChain(m, reeks, rb.eersteStaaf + 1, rb.eersteStaaf + rb.aantalStaven);
    if (reeks.staven.empty()) return -1;
    const int type = situatie == SITUATIE_BRAND ? 6 : 1;
    const kprek::GevalSelector omh{type, 2, type};
    auto lees = [&](const kprek::GevalSelector& s, int paar, WapResultaatSet& uit) {
        uit.gelezen = kprek::ZEBKOP1(m, reeks, s, paar, uit.aantal, uit.punten, uit.twee) == 0 && uit.aantal > 1;
        int n = 0;
        if (uit.gelezen && uit.Set(0, n) == nullptr) uit.gelezen = false;
        return uit.gelezen;
    };
    if (!lees(omh, 1, r.momenten)) return -1;
    lees(omh, 0, r.dwarskrachten);
    lees(omh, 4, r.torsie);
    const kprek::GevalSelector speciaal{type, situatie == SITUATIE_BRAND ? 2 : 31, type};
    lees(speciaal, 1, r.speciaal);
    if (situatie != SITUATIE_BRAND) {
        const int w = GetScheurwijdteCombType();
        auto scheur = std::make_shared<WapResultaten>();
        if (lees(kprek::GevalSelector{w, 2, w}, 1, scheur->momenten)) r.scheur = std::move(scheur);
    }
    return 0;
}

int GetScheurwijdteCombType(const BetonBalkData* d) {
    const int norm = KPLIB_GetNormBeton();
    if (norm == 1) return 2;
    if (norm == 2 || IsHuidigeBalkVoorgespannen(d)) return 8;
    return 3;
}

// ---------------------------------------------------------------- situations and shared routines

void ZetBrandSituatie(BetonBalkData* d) {
    if (d == nullptr) return;
    for (WalgStrook& s : d->stroken) {
        if (!s.doorsnede) break;
        if (d->situatie == SITUATIE_BRAND && KPBET_IsBrandToegestaan(s.doorsnede.get())) {
            KPBET_Set_RekenMetBrand(s.doorsnede.get(), 1);
            // the layers' levels in the section (the first layer of each face)
            KPBET_Bepaal_Temperatuur_Wapening(s.doorsnede.get(), WalgLaagPositieMetDekking(s, 0, d->rekenType));
            KPBET_Bepaal_Temperatuur_Wapening(s.doorsnede.get(), WalgLaagPositieMetDekking(s, 1, d->rekenType));
        } else if (d->situatie == SITUATIE_NORMAAL) {
            KPBET_Set_RekenMetBrand(s.doorsnede.get(), 0);
        }
    }
}

int BerekenLangsWapeningSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                                 const WapResultaten& r, const BetonOntwerpInstellingen& inst) {
    const int sit = d.situatie == SITUATIE_BRAND ? 1 : 0;
    BetonSituatieResultaat& res = d.resultaat[static_cast<std::size_t>(sit)];
    res = BetonSituatieResultaat{};
    res.heeftStatus = true;
    if (!r.momenten.gelezen) {
        res.status.status = WAPSTATUS_RESULTATEN_ONTBREKEN;
        res.status.redenen.push_back(MaakReden(kOpmResultatenOntbreken, kRedenBalk, BetonGevolg::NietOntworpen));
        return -1;
    }
    // forces no beam can hold stop the design: they are not read as zero or designed as the minimum
    if (BetonReden reden; OnhoudbareSnedekrachten(ctx, r, reden)) {
        res.status.status = WAPSTATUS_KRACHTEN_ONHOUDBAAR;
        res.status.redenen.push_back(reden);
        return -1;
    }
    BouwWapItems(ctx, d, r, res.items);
    VerwerkWapItemsZijde(d, res.items, 1);
    VerwerkWapItemsZijde(d, res.items, 0);
    (void)m;
    const int rc = BerekenLangsWapeningItems(d, d.situatie, rm, inst);
    bool mislukt = false;
    for (const WapItem& it : res.items) mislukt = mislukt || it.status == WAPSTATUS_ITEM_MISLUKT;
    res.status.status = mislukt ? WAPSTATUS_ITEM_MISLUKT : WAPSTATUS_GEDAAN;
    return rc;
}

bool OnhoudbareSnedekrachten(kprek::RekContext& ctx, const WapResultaten& r, BetonReden& reden) {
    // moments at level 2 (kNm), shear forces at level 1 (kN) of the chains' family 3
    const struct {
        const WapResultaatSet& set;
        int niveau, grootheid;  // the level of the chains, the quantity whose model sign is turned
        double schaal, grens;
        const char* naam;
        const char* eenheid;
    } soorten[] = {{r.momenten, 2, 5, 1e6, kOnhoudbaarMoment, "M", "kNm"},
                   {r.dwarskrachten, 1, 3, 1e3, kOnhoudbareKracht, "V", "kN"}};
    for (const auto& k : soorten)
        for (int s = 0; s < k.set.Sets(); ++s) {
            int n = 0;
            const kprek::RekResultPoint* p = k.set.Set(s, n);
            for (int i = 0; p != nullptr && i < n; ++i)
                for (double u : {0.0, 0.5, 1.0}) {
                    const double X = p[i].begin() + u * (p[i].eind() - p[i].begin());
                    double w = 0;
                    kprek::RekResultPointValue(ctx, p[i], k.niveau, 3, X, w);
                    w *= kprek::KPEXT_BEP_WISKUNDIG_TEKEN(k.grootheid);
                    if (std::isfinite(w) && std::fabs(w) * k.schaal <= k.grens) continue;
                    reden = MaakReden(kOpmOnhoudbareKrachten, kRedenBalk, BetonGevolg::NietOntworpen);
                    reden.positie = 1000.0 * X;
                    reden.grens = k.grens / k.schaal;
                    char t[128];
                    if (std::isfinite(w))
                        VR_SnprintfC(t, sizeof t, "%s = %.3g %s bij x = %.0f mm, grens %.0e %s", k.naam, w, k.eenheid,
                                     1000.0 * X, reden.grens, k.eenheid);
                    else
                        VR_SnprintfC(t, sizeof t, "%s is niet eindig bij x = %.0f mm", k.naam, 1000.0 * X);
                    reden.argumenten.push_back({"$TEKST", t});
                    return true;
                }
        }
    return false;
}

int ZetBasisLangsWapItems(const WalgStrook& s, int zijde, double positie, std::vector<LangsWapening>& groepen) {
    groepen.clear();
    const BetonZijdeGeg& z = s.betonGeg.Zijde(zijde);
    const int soort = UtilBet_WapSoortNaarStaafSoort(s.betonGeg.elementType);
    WapCombDiam gr[10];
    double opp = 0, hoh = 0;
    const int n = KPBET_str2diam(z.wapening.c_str(), soort, s.breedte, gr, 10, 0.0, &opp, &hoh);
    if (n == -1) {
        // an area was given instead of bars: one group of the face's default diameter
        const double diam = z.hoofdDiameter;
        if (opp >= 1.0 && diam > 0.0 && KPBET_WapOpp(diam) > 0.0) {
            LangsWapening g;
            g.diameter = diam;
            g.aantal = opp / KPBET_WapOpp(diam);
            g.positie = positie;
            g.boven = zijde == 1;
            groepen.push_back(g);
        }
        return static_cast<int>(groepen.size());
    }
    for (int i = 0; i < n && i < 2; ++i) {
        if (!(gr[i].diam > 0.0) || !(gr[i].aantal > 0.0)) continue;
        LangsWapening g;
        g.diameter = gr[i].diam;
        g.aantal = gr[i].aantal;
        g.bundel = gr[i].bundel;
        g.positie = positie;
        g.boven = zijde == 1;
        groepen.push_back(g);
    }
    return static_cast<int>(groepen.size());
}

double LangsWapeningOppervlak(const LangsWapening& g) {
    if (g.aantal > 1.0 && g.combinatie != nullptr) return g.combinatie->CalcAs() * g.aantal;
    return g.diameter * g.diameter * 0.7853981633974483 * g.aantal;
}

double ZoekOplegOpPositie(KpModel& m, int balk, double x, int forceer, const BetonOntwerpInstellingen& inst) {
    if (forceer != 1 && !inst.oplegBreedtes) return 0.0;
    const VrDynArray* st = m.g_pSteunpunten;
    const VrDynArray* typen = m.g_pSteunpuntTypen;
    if (st == nullptr || typen == nullptr) return 0.0;
    for (int k = 0; k < st->count; ++k) {
        const Steunpunt& s = *st->At<Steunpunt>(k);
        if (s.BeamID != balk + 1) continue;
        if (std::fabs(GetSteunpuntPositie(m, k) * 1000.0 - x) >= 1.0) continue;
        const int t = std::max(0, s.SupportTypeID - 1);
        if (t >= typen->count) continue;
        int mm = 0;
        if (GetPaalAfmeting(*typen->At<SteunpuntType>(t), mm) && mm > 0) return mm;
    }
    return 0.0;
}

double WaardeMaxAbsOpPositie(kprek::RekContext& ctx, int grootheid, const WapResultaatSet& r, double x) {
    double best = 0.0;
    bool gevonden = false;
    for (int s = 0; s < r.Sets(); ++s) {
        double xx = x, v = 0;
        if (WaardeOpPositie(0, ctx, r, s, grootheid, xx, v) != 0) continue;
        if (!gevonden || std::fabs(v) > std::fabs(best)) best = v;
        gevonden = true;
    }
    return best;
}

void BepaalDwkAfmetingen(KpModel& m, const BetonBalkData& d, double x, double& hoogte, double& breedte,
                         double& betonWaarde) {
    hoogte = breedte = betonWaarde = 0;
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || s->doorsnedeNr < 0 || s->doorsnedeNr >= static_cast<int>(m.proj.doorsneden.size())) return;
    const KpDoorsnede& ds = m.proj.doorsneden[static_cast<std::size_t>(s->doorsnedeNr)];
    if (!UtilBet_IsBetonDoorsnede(ds, m)) return;
    hoogte = s->betonGeg.dwkHoogte;
    breedte = s->betonGeg.dwkBreedte * UtilBet_BreedteFactor(ds);
    if (s->betonGeg.dwkAfmetingenAutomatisch == 1 || !(hoogte > 0.0) || !(breedte > 0.0)) {
        hoogte = s->hoogte;
        breedte = s->breedte * UtilBet_BreedteFactor(ds);
    }
    const KpbetBeton* b = s->doorsnede ? KPBET_Drsn_Beton(s->doorsnede.get()) : nullptr;
    betonWaarde = b ? b->fck : 0.0;
    // the section may ask for the concrete of its compression layer
    if (s->betonGeg.dwkBetonDruklaag == 1)
        if (const double f = DruklaagSterkte(m, *s); f > 0.0) betonWaarde = f;
}

namespace {

// The flange's overhangs of the region at x (the section's when no region holds x).
std::array<double, 2> FlensOverstekOp(const WalgStrook& s, double x) {
    std::array<double, 2> o = s.overstek;
    for (const FlensGebied& g : s.flensGebieden)
        if (x >= g.van && x <= g.tot) o = g.overstek;
    return o;
}

// The depth of the centroid below the flange's face of a T or L with overhangs o, and its second moment.
void FlensZwaartepunt(const WalgStrook& s, const std::array<double, 2>& o, double& yc, double& I) {
    const std::array<double, 2>& t = s.flensDikte;
    const double bw = s.breedte, h = s.hoogte;
    double A = bw * h, S = 0.5 * bw * h * h;
    for (std::size_t i = 0; i < 2; ++i) A += o[i] * t[i], S += 0.5 * o[i] * t[i] * t[i];
    yc = S / A;
    I = bw * h * h * h / 12.0 + bw * h * (0.5 * h - yc) * (0.5 * h - yc);
    for (std::size_t i = 0; i < 2; ++i)
        I += o[i] * t[i] * t[i] * t[i] / 12.0 + o[i] * t[i] * (0.5 * t[i] - yc) * (0.5 * t[i] - yc);
}

}  // namespace

double FlensMinimumWapening(const WalgStrook& s, double x, int zijdeTrek, double AsMin) {
    const KpbetDoorsnede* ds = s.doorsnede.get();
    if (s.flensZijde < 0 || ds == nullptr || !(AsMin > 0.0)) return AsMin;
    const double bStaaf = KPBET_BreedteOpNiveau(ds, zijdeTrek == 1 ? ds->yBoven : ds->yOnder);
    if (!(bStaaf > 0.0)) return AsMin;
    double bt = s.breedte;
    if (zijdeTrek == s.flensZijde) {
        const std::array<double, 2> o = FlensOverstekOp(s, x);
        double ht = 0, I = 0;
        FlensZwaartepunt(s, o, ht, I);
        double trek = s.breedte * ht;
        for (std::size_t i = 0; i < 2; ++i) trek += o[i] * std::min(s.flensDikte[i], ht);
        if (ht > 0.0) bt = trek / ht;
    }
    return AsMin * bt / bStaaf;
}


int FlensMinimumStatus(const WalgStrook& s, double x, const KpbetWapRes& res) {
    if (s.flensZijde < 0 || !s.doorsnede) return res.status;
    if (res.status != kpbet::WAPRES_MINIMUM_NIET && res.status != kpbet::WAPRES_MINIMUM_NIET_DRUK) return res.status;
    const int z = res.zijdeTrek == 1 ? 1 : 0;
    const double AsT = res.As[static_cast<std::size_t>(z)];
    if (AsT < FlensMinimumWapening(s, x, z, res.As_min)) return kpbet::WAPRES_MINIMUM_NIET;
    // the cracking moment: with the region's flange when that flange is in tension (the section object
    // carries the flange of the regions where it is in compression)
    double Mcr = res.Mcr;
    if (z == s.flensZijde) {
        const KpbetBeton* b = KPBET_Drsn_Beton(s.doorsnede.get());
        double yc = 0, I = 0;
        FlensZwaartepunt(s, FlensOverstekOp(s, x), yc, I);
        if (b != nullptr && yc > 0.0) Mcr = b->fctm * I / yc;
    }
    return std::fabs(res.MRd) < Mcr ? kpbet::WAPRES_MINIMUM_NIET_DRUK : kpbet::WAPRES_OK;
}


int BepaalDoorsnedeOpPositie(BetonBalkData&, double x, WalgStrook& s) {
    x = std::clamp(x, s.xVan + 2.0, std::max(s.xVan + 2.0, s.xTot - 2.0));
    return WalgDoorsnedeGrootheden(s, x);
}

bool KopieerWapItem(WapItem* doel, const WapItem* bron) {
    if (doel == nullptr || bron == nullptr) return false;
    *doel = *bron;  // an item holds values only: the copy shares nothing with its source
    return true;
}

int BalkSituatieSoorten(const BetonBalkData& d, bool brandActief) {
    int s = brandActief ? 3 : 1;
    if (!d.bereiken[0].empty() || !d.bereiken[1].empty()) s |= 4;
    return s;
}

// ---------------------------------------------------------------- items
//
// The items of a situation. The beam is cut at its ends, at the borders of its stretches and at every zero
// crossing of the minimum and of the maximum moment envelope; the crossings are found on a sampling of the
// envelope chains (every chain stretch in steps of at most 50 mm, both ends of each stretch) and refined by
// bisection to 1e-6 mm. Cuts closer than 1 mm merge. Each piece between two cuts is one item:
//   - the extreme of each sign in the piece: the most negative value of the minimum envelope and the most
//     positive value of the maximum envelope (the best sample, refined by golden-section search inside its
//     neighbouring samples); a sign occurs when its extreme reaches 10000 Nmm;
//   - governing point: the extreme of the sign with the larger magnitude (a tie goes to the negative, bottom
//     face); a piece without either sign gets its middle with moment 0;
//   - second governing point: the extreme of the other sign, or x = -1 when that sign does not occur;
//   - the moments at the begin and end are those of the governing sign's envelope there; the special
//     selection's moment is read at the governing point (the governing moment when it cannot be read).

namespace {

struct Omhullende {
    kprek::RekContext& ctx;
    const WapResultaatSet& r;
    double L;
    // Minimum (welke 0) or maximum (welke 1) over the sets at x (mm), without the small-value cut.
    double operator()(int welke, double x) const {
        double best = 0;
        bool eerst = true;
        for (int s = 0; s < r.Sets(); ++s) {
            int n = 0;
            const kprek::RekResultPoint* p = r.Set(s, n);
            if (p == nullptr) continue;
            const double X = std::clamp(x / 1000.0, p[0].begin(), p[n - 1].eind());
            // every point that holds X (both sides of a joint)
            for (int i = 0; i < n; ++i) {
                if (X < p[i].begin() - 1e-12 || X > p[i].eind() + 1e-12) continue;
                double w = 0;
                kprek::RekResultPointValue(ctx, p[i], 2, 3, X, w);
                const double v = 1e6 * kprek::KPEXT_BEP_WISKUNDIG_TEKEN(5) * w;
                if (!std::isfinite(v)) continue;
                if (eerst || (welke == 0 ? v < best : v > best)) best = v;
                eerst = false;
            }
        }
        return best;
    }
};

std::vector<double> Bemonstering(const WapResultaatSet& r, double L) {
    std::vector<double> xs{0.0, L};
    for (int s = 0; s < r.Sets(); ++s) {
        int n = 0;
        const kprek::RekResultPoint* p = r.Set(s, n);
        for (int i = 0; i < n; ++i) {
            const double a = 1000.0 * p[i].begin(), b = 1000.0 * p[i].eind();
            if (!(b > a)) continue;
            const int stappen = std::max(4, static_cast<int>(std::ceil((b - a) / 50.0)));
            for (int k = 0; k <= stappen; ++k) xs.push_back(a + (b - a) * k / stappen);
        }
    }
    for (double& x : xs) x = std::clamp(x, 0.0, L);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 1e-6; }), xs.end());
    return xs;
}

// Zero crossings of one envelope on the samples (a run of values below the small-value cut is skipped).
void Nulpunten(const Omhullende& f, int welke, const std::vector<double>& xs, const std::vector<double>& v,
               std::vector<double>& uit) {
    int vorige = -1;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (std::fabs(v[i]) < kNulMoment) continue;
        if (vorige >= 0 && (v[static_cast<std::size_t>(vorige)] < 0) != (v[i] < 0)) {
            double lo = xs[static_cast<std::size_t>(vorige)], hi = xs[i];
            const bool loNeg = v[static_cast<std::size_t>(vorige)] < 0;
            for (int k = 0; k < 80 && hi - lo > 1e-6; ++k) {
                const double mid = 0.5 * (lo + hi);
                ((f(welke, mid) < 0) == loNeg ? lo : hi) = mid;
            }
            uit.push_back(0.5 * (lo + hi));
        }
        vorige = static_cast<int>(i);
    }
}

// The extreme of one sign over [a, b]: the best sample, refined inside its neighbours. Returns false when the
// sign does not occur.
bool Extreem(const Omhullende& f, int welke, double a, double b, const std::vector<double>& xs, double& x, double& m) {
    std::vector<double> p{a, b};
    for (double s : xs)
        if (s > a && s < b) p.push_back(s);
    std::sort(p.begin(), p.end());
    const double teken = welke == 0 ? -1.0 : 1.0;  // maximise teken * value
    std::size_t best = 0;
    double bestV = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double v = teken * f(welke, p[i]);
        if (v > bestV) bestV = v, best = i;
    }
    double lo = p[best > 0 ? best - 1 : 0], hi = p[std::min(best + 1, p.size() - 1)];
    const double g = 0.6180339887498949;
    double c = hi - g * (hi - lo), d = lo + g * (hi - lo);
    double fc = teken * f(welke, c), fd = teken * f(welke, d);
    for (int k = 0; k < 80 && hi - lo > 1e-6; ++k) {
        if (fc > fd) {
            hi = d, d = c, fd = fc;
            c = hi - g * (hi - lo);
            fc = teken * f(welke, c);
        } else {
            lo = c, c = d, fc = fd;
            d = lo + g * (hi - lo);
            fd = teken * f(welke, d);
        }
    }
    const double xr = 0.5 * (lo + hi), vr = teken * f(welke, xr);
    if (vr > bestV) {
        x = xr;
        m = teken * vr;
    } else {
        x = p[best];
        m = teken * bestV;
    }
    return teken * m >= kNulMoment;
}

}  // namespace

int BouwWapItems(kprek::RekContext& ctx, const BetonBalkData& d, const WapResultaten& r, std::vector<WapItem>& items) {
    items.clear();
    const double L = d.lengte;
    if (!r.momenten.gelezen || !(L > 0.0)) return 0;
    const Omhullende f{ctx, r.momenten, L};
    const std::vector<double> xs = Bemonstering(r.momenten, L);
    std::vector<double> vMin(xs.size()), vMax(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        vMin[i] = f(0, xs[i]);
        vMax[i] = f(1, xs[i]);
    }
    std::vector<double> snede{0.0, L};
    for (const WalgStrook& s : d.stroken) {
        snede.push_back(std::clamp(s.xVan, 0.0, L));
        snede.push_back(std::clamp(s.xTot, 0.0, L));
    }
    Nulpunten(f, 0, xs, vMin, snede);
    Nulpunten(f, 1, xs, vMax, snede);
    std::sort(snede.begin(), snede.end());
    std::vector<double> c;
    for (double x : snede)
        if (c.empty() || x - c.back() >= 1.0) c.push_back(x);
    if (c.size() >= 2 && L - c.back() < 1.0) c.back() = L;  // the end is kept, a cut just before it goes
    if (c.size() < 2) c = {0.0, L};
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        WapItem it;
        it.index = static_cast<int32_t>(items.size());
        it.xBegin = c[i];
        it.xEind = c[i + 1];
        double xn = 0, mn = 0, xp = 0, mp = 0;
        const bool neg = Extreem(f, 0, it.xBegin, it.xEind, xs, xn, mn);
        const bool pos = Extreem(f, 1, it.xBegin, it.xEind, xs, xp, mp);
        int welke;  // envelope of the governing sign
        if (!neg && !pos) {
            it.xMaatgevend = 0.5 * (it.xBegin + it.xEind);
            it.mMaatgevend = 0.0;
            welke = 1;
        } else if (neg && (!pos || -mn >= mp)) {
            it.xMaatgevend = xn, it.mMaatgevend = mn, welke = 0;
            if (pos) it.xTweede = xp, it.mTweede = mp;
        } else {
            it.xMaatgevend = xp, it.mMaatgevend = mp, welke = 1;
            if (neg) it.xTweede = xn, it.mTweede = mn;
        }
        it.mBegin = f(welke, it.xBegin);
        it.mEind = f(welke, it.xEind);
        it.mSpeciaal = it.mMaatgevend;
        if (r.speciaal.gelezen) {
            const double v = WaardeMaxAbsOpPositie(ctx, 1, r.speciaal, it.xMaatgevend);
            if (v != 0.0) it.mSpeciaal = v;
        }
        items.push_back(it);
    }
    return static_cast<int>(items.size());
}

void VerwerkWapItemsZijde(BetonBalkData&, std::vector<WapItem>& items, int zijde) {
    for (;;) {
        std::size_t i = 0;
        for (; i < items.size(); ++i)
            if (items[i].Zijde() == zijde && std::fabs(items[i].mMaatgevend) < kKleinMoment) break;
        if (i == items.size() || items.size() < 2) return;
        // the neighbour with the larger governing moment takes the small item
        std::size_t j;
        if (i == 0) j = 1;
        else if (i + 1 == items.size()) j = i - 1;
        else j = std::fabs(items[i - 1].mMaatgevend) >= std::fabs(items[i + 1].mMaatgevend) ? i - 1 : i + 1;
        WapItem& b = items[j];
        const WapItem& k = items[i];
        if (k.xBegin < b.xBegin) b.xBegin = k.xBegin, b.mBegin = k.mBegin;
        if (k.xEind > b.xEind) b.xEind = k.xEind, b.mEind = k.mEind;
        // what the small item holds of the neighbour's other sign may become its second governing point
        for (const auto& [x, mo] : {std::pair{k.xMaatgevend, k.mMaatgevend}, std::pair{k.xTweede, k.mTweede}}) {
            if (x < 0 || std::fabs(mo) < kNulMoment || (mo >= 0) == (b.mMaatgevend >= 0)) continue;
            if (b.xTweede < 0 || std::fabs(mo) > std::fabs(b.mTweede)) b.xTweede = x, b.mTweede = mo;
        }
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::size_t n = 0; n < items.size(); ++n) items[n].index = static_cast<int32_t>(n);
    }
}

// ---------------------------------------------------------------- design of the items

bool HeeftBasisWapening(const BetonBalkData& d, const WalgStrook& s) { return s.isBeton && d.rekenType == 0; }

double ZetBasisLangsWapening(const BetonBalkData& d, WalgStrook& s, int zijde, double zBoven, double zOnder,
                             std::vector<LangsWapening>& groepen) {
    groepen.clear();
    if (!HeeftBasisWapening(d, s) || !s.doorsnede) return 0.0;
    const int n = ZetBasisLangsWapItems(s, zijde, zijde == 1 ? zBoven : zOnder, groepen);
    if (n <= 0) return 0.0;
    std::vector<KpbetLangsWap> staven(static_cast<std::size_t>(n));
    double som = 0;
    for (int i = 0; i < n; ++i) {
        const LangsWapening& g = groepen[static_cast<std::size_t>(i)];
        // the library's bar record counts whole bars: a fractional count goes into the area factor
        const int aantal = std::max(1, static_cast<int>(std::floor(g.aantal)));
        KPBET_SetLangsWapItem(&staven[static_cast<std::size_t>(i)], 0.0, g.positie, g.diameter, aantal, 2,
                              &s.doorsnede->staalLangs, g.aantal / aantal * g.factor1, g.factor2, 0,
                              zijde == 1 ? 1 : 0, 0.0, 0, 0.0, 0.0, 0);
        som += LangsWapeningOppervlak(g);
    }
    KPBET_Set_Drsn_BasisLangsWapening(s.doorsnede.get(), n, staven.data());
    return som;
}

double WapItemDoorsnedePositie(const WapItem& it) {
    return std::max(it.xBegin + 0.1, std::min(it.xMaatgevend, it.xEind - 0.1));
}

double WapItemOntwerpX(const WapItem& it, double x) {
    if (std::fabs(x - it.xBegin) <= kEps * std::max(1.0, std::fabs(it.xBegin))) return x + 1.0;
    if (std::fabs(x - it.xEind) <= kEps * std::max(1.0, std::fabs(it.xEind))) return x - 1.0;
    return x;
}

void WapItemResultaatCode(WapItem& it) {
    for (double& a : it.As)
        if (!(a <= 1.0e9)) {
            a = 0.0;
            it.code = kpbet::WAPRES_OVERSCHREDEN;
        }
    // the face of the governing moment carries the flags; a failure is the item's status (its reason follows
    // from the code), no area stands for it
    const std::size_t k = static_cast<std::size_t>(it.Zijde());
    if (it.code == 0 || it.code == kpbet::WAPRES_GEHEEL_TREK) {
        it.drukWapening = 0.0;
        it.vlag1016[k] = it.code == kpbet::WAPRES_GEHEEL_TREK ? 1 : 0;
    } else if (it.code == kpbet::WAPRES_DRUKWAPENING_NODIG) {
        it.drukWapening = 1.0;
        it.vlag1016[k] = 0;
    } else {
        it.status = WAPSTATUS_ITEM_MISLUKT;
    }
}

void BerekenLangsWapeningItem(BetonBalkData& d, WapItem& it, int /*situatie*/, const kprek::RekenModel* rm,
                              const BetonOntwerpInstellingen& inst) {
    // what an earlier design of the item left (it is designed again once its bars take two layers)
    it.As = {}, it.AsMin = {}, it.basisAs = {}, it.extraAs = {};
    it.minimumToegepast = {};
    it.code = 0;
    it.drukWapening = 0;
    // 1. saved copies
    it.mTweedeBewaard = it.mTweede;
    it.xMaatgevendBewaard = it.xMaatgevend;
    // 2. the stretch of the zone's middle
    WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
    if (s == nullptr || !s->doorsnede) {
        it.status = WAPSTATUS_ITEM_MISLUKT;
        it.code = kpbet::WAPRES_ONMOGELIJK;
        return;
    }
    // 3. the position of the section
    const double p = WapItemDoorsnedePositie(it);
    // 4. no longitudinal bars of an earlier item
    KPBET_Set_Drsn_LangsWapening(s->doorsnede.get(), 0, nullptr, 0);
    // 5. the stretch that holds p (items are cut at the stretch borders, so it is the same stretch unless the
    // zone's middle lies at a border); its quantities at p when it changed
    if (WalgStrook* q = ZoekStrookBijPositie(d, s, p); q != s && q != nullptr && q->doorsnede) {
        s = q;
        WalgDoorsnedeGrootheden(*s, p);
    }
    // 6. imposed strains of a beam that is not prestressed
    if (!IsHuidigeBalkVoorgespannen(&d)) WalgZetVoorrekBelasting(d, *s, p);
    // 7. layer positions
    // (the centroid of the bars of a face that take two layers)
    double zOnder = WalgLaagPositieMetDekking(*s, 0, d.rekenType) + it.laagZwaartepunt[0];
    const double zBoven = WalgLaagPositieMetDekking(*s, 1, d.rekenType) - it.laagZwaartepunt[1];
    if (it.tweedeOnderlaag) zOnder = WalgLaagPositieMetDekking(*s, 2, d.rekenType) + 0.5 * WalgStaafMaat(*s, 0);
    KPBET_Set_Drsn_Pos_LangsWapening(s->doorsnede.get(), zBoven, zOnder);
    // in fire the layers take the temperatures of the normal design's bars at the item
    BrandStavenVoorItem(d, *s, p, zOnder, zBoven);
    // 8. analysis flag of the governing position
    it.analyseVlag = WalgAnalyseVlag(rm, d.balkIndex, it.xMaatgevend / 1000.0, it.mTweede >= 0 ? 1 : 0);
    // 9. - 10. up to two passes
    double l = 0;
    for (int pas = 0; pas < 2; ++pas) {
        double x = pas == 0 ? it.xMaatgevend : it.xTweede;
        const double M = pas == 0 ? it.mMaatgevend : it.mTweede;
        if (x < 0) break;
        x = WapItemOntwerpX(it, x);
        double b1 = 0, b2 = 0;
        int sw = 0;
        WalgPositieGegevens(d, rm, M >= 0 ? 1 : 0, x, l, b1, b2, sw);
        // the basic bars of the face are part of its reinforcement: the face needs at least their area, and the
        // section's requirement is not added on top of them
        const int drukZijde = it.mTweede < 0 ? 1 : 0;
        std::vector<LangsWapening> groepen;
        const double basis = ZetBasisLangsWapening(d, *s, drukZijde, zBoven, zOnder, groepen);
        it.basisAs[static_cast<std::size_t>(drukZijde)] = basis;
        KpbetBuigingVraag vraag;
        vraag.doorsnede = s->doorsnede.get();
        vraag.MEd = M;
        KpbetWapRes r;
        const int code = KPBET_Bereken_Wapening(vraag, &r);
        const double nieuwBoven = std::max(it.basisAs[1], r.As[1]), nieuwOnder = std::max(it.basisAs[0], r.As[0]);
        const bool groter = nieuwBoven > it.As[1] || nieuwOnder > it.As[0];
        it.As[1] = std::max(it.As[1], nieuwBoven);
        it.As[0] = std::max(it.As[0], nieuwOnder);
        if (groter) it.code = code;
        else if (code != 0 && it.code == 0) it.code = code;
        it.doorsnedeWaarde = r.d;
        if (code == kpbet::WAPRES_GEHEEL_TREK) it.extraAs = {r.As[0], r.As[1]};
        // the face in tension under a real moment needs at least the minimum reinforcement
        if (std::fabs(M) >= kNulMoment && (code == kpbet::WAPRES_OK || code == kpbet::WAPRES_DRUKWAPENING_NODIG) &&
            std::isfinite(r.As_min) && r.As_min > 0.0) {
            const std::size_t z = r.zijdeTrek == 1 ? 1 : 0;
            it.AsMin[z] = std::max(it.AsMin[z], FlensMinimumWapening(*s, x, static_cast<int>(z), r.As_min));
        }
        KPBET_Set_Drsn_BasisLangsWapening(s->doorsnede.get(), 0, nullptr);
    }
    for (std::size_t z = 0; z < 2; ++z)
        if (it.As[z] < it.AsMin[z]) {
            it.As[z] = it.AsMin[z];
            it.minimumToegepast[z] = 1;
        }
    // 12. deep beam
    it.gedrongen = KPBET_Is_Gedrongen_Ligger(inst.gedrongenToegestaan ? 1 : 0, s->hoogte, l) == 1 ? 1 : 0;
    // 11. and 13. the areas beyond reason and the result code
    WapItemResultaatCode(it);
}

int BerekenLangsWapeningItems(BetonBalkData& d, int situatie, const kprek::RekenModel* rm,
                              const BetonOntwerpInstellingen& inst) {
    std::vector<WapItem>& items = d.resultaat[situatie == SITUATIE_BRAND ? 1 : 0].items;
    for (WapItem& it : items) BerekenLangsWapeningItem(d, it, situatie, rm, inst);
    return 0;
}

}  // namespace ruzer1
