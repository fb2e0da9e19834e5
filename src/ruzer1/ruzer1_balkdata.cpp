// Lookups of a concrete beam's data: stretches, positions, layer positions, results along the beam, sections.
#include "ruzer1_balkdata.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KpBalkVelden.h"
#include "rek_model.h"
#include "KpUtilBet.h"

namespace ruzer1 {

const kprek::RekResultPoint* WapResultaatSet::Set(int i, int& n) const {
    n = 0;
    if (!gelezen || i < 0 || i >= Sets() || aantal <= 0) return nullptr;
    const std::size_t begin = static_cast<std::size_t>(i) * static_cast<std::size_t>(aantal);
    if (begin >= punten.size()) return nullptr;
    const kprek::RekResultPoint* p = punten.data() + begin;
    while (n < aantal && begin + static_cast<std::size_t>(n) < punten.size() && p[n].staaf != 0) ++n;
    return n > 0 ? p : nullptr;
}

bool ZoekBreedplaatZone(const BetonBalkData& d, double x, BreedplaatZone& z) {
    z = BreedplaatZone{};
    if (d.elementSoort != ELEMENT_BREEDPLAAT) return false;
    for (const BreedplaatZone& k : d.breedplaatZones)
        if (x >= k.van && x <= k.tot) {
            z = k;
            return true;
        }
    return false;
}

WalgStrook* ZoekWapBereikNode(BetonBalkData& d, double x) {
    return const_cast<WalgStrook*>(ZoekWapBereikNode(static_cast<const BetonBalkData&>(d), x));
}

const WalgStrook* ZoekWapBereikNode(const BetonBalkData& d, double x) {
    if (d.stroken.empty()) return nullptr;
    for (const WalgStrook& s : d.stroken)
        if (s.xTot >= x) return &s;
    return &d.stroken.back();
}

WalgStrook* ZoekStrookBijPositie(BetonBalkData& d, WalgStrook* s, double x) {
    if (s != nullptr && x >= s->xVan && x <= s->xTot) return s;
    return ZoekWapBereikNode(d, x);
}

namespace {
const WapBereik* BereikOp(const BetonBalkData& d, int zijde, double x) {
    if (zijde < 0 || zijde > 1) return nullptr;
    for (const WapBereik& b : d.bereiken[static_cast<std::size_t>(zijde)])
        if (x >= b.start && x <= b.start + b.lengte) return &b;
    return nullptr;
}
}  // namespace

void WalgPositieGegevens(const BetonBalkData& d, const kprek::RekenModel* m, int zijde, double x, double& l, double& b1,
                         double& b2, int& s) {
    double start = 0;
    l = 0;
    if (ZoekStaafdeelOpPositie(m, d.balkIndex, x, 2, start, l) < 0) l = d.lengte;
    const WapBereik* b = BereikOp(d, zijde, x);
    b1 = b ? b->b1 : 0.0;
    b2 = b ? b->b2 : 0.0;
    s = b ? b->schakelaar : 0;
}

double WalgLaagPositieMetDekking(const WalgStrook& s, int laag, int variant) {
    const int zijde = ((laag % 2) + 2) % 2;
    const StrookGegevens& g = s.gegevens;
    double staaf = g.staafMaat[static_cast<std::size_t>(zijde)];
    if (variant == 1 && g.staafMaatAlt[static_cast<std::size_t>(zijde)] > 0.0) staaf = g.staafMaatAlt[static_cast<std::size_t>(zijde)];
    double afstand = g.dekking[static_cast<std::size_t>(zijde)] + g.beugelDiameter + 0.5 * staaf;
    if (laag >= 2) afstand += g.laagTussenruimte[static_cast<std::size_t>(zijde)];
    return zijde == 1 ? -afstand : -s.hoogte + afstand;
}

int WalgSectorOpPositie(KpModel& m, int balk, double x) {
    if (balk < 0 || balk >= (m.g_pBalken ? m.g_pBalken->count : 0)) return 0;
    const Balk* b = GetBalk(m, balk);
    if (b == nullptr || b->sectoren == nullptr) return 0;
    const double eps = std::numeric_limits<double>::epsilon();
    double begin = 0;
    for (int i = 0; i < b->sectoren->count; ++i) {
        const Sector& s = *b->sectoren->At<Sector>(i);
        const double eind = begin + 1000.0 * s.Length;
        if (x >= begin - eps && x <= eind + eps) {
            const bool twee = s.SectionEndID > 0 && s.SectionEndID != s.SectionStartID;
            int vorm = 0;
            const int nr = s.SectionStartID - 1;
            if (nr >= 0 && nr < static_cast<int>(m.proj.doorsneden.size()))
                vorm = KpImgI16(m.proj.doorsneden[static_cast<std::size_t>(nr)].img.data(), kDoorsnedeType);
            return twee || vorm == 98 ? 1 : 0;
        }
        begin = eind;
    }
    return 0;
}

int WalgDoorsnedeGrootheden(WalgStrook& s, double /*x*/) {
    if (!s.doorsnede) return 0;
    return KPBET_Bepaal_Drsn_Grootheden(s.doorsnede.get(), kpbet::DRSN_ALLES, 2, 0, 0);
}

double BegrensDrukdiagonaalHoek(double theta) {
    const double minimum = std::atan(0.4) * 180.0 / M_PI;  // cot theta = 2.5
    return std::isfinite(theta) ? std::clamp(theta, minimum, 45.0) : 45.0;
}

double DrukdiagonaalHoek(const BetonBalkData& d, double x) {
    for (const DwkZone& z : d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].zones)
        if (x >= z.start && x <= z.eind && z.theta > 0.0) return z.theta;
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    return s != nullptr ? s->theta : 45.0;
}

double WalgStaafMaat(const WalgStrook& s, int zijde) {
    const double v = s.gegevens.staafMaat[static_cast<std::size_t>(zijde == 1 ? 1 : 0)];
    return v < 0.1 ? s.betonGeg.Zijde(zijde).hoofdDiameter : v;
}

int WalgAnalyseVlag(const kprek::RekenModel*, int, double, int) { return 0; }

void WalgBereikOpPositie(const BetonBalkData& d, int zijde, double x, double& start, double& lengte) {
    const WapBereik* b = BereikOp(d, zijde, x);
    start = b ? b->start : 0.0;
    lengte = b ? b->lengte : d.lengte;
}

int ZoekStaafdeelOpPositie(const kprek::RekenModel* m, int balk, double x, int richting, double& start,
                           double& lengte) {
    start = 0;
    lengte = 0;
    if (m == nullptr) return -1;
    const double tol = 0.1;
    int gevonden = -1;
    for (std::size_t i = 0; i < m->staven.size(); ++i) {
        const kprek::RekStaaf& s = m->staven[i];
        if (s.balk != balk + 1) continue;
        const double a = 1000.0 * s.posInBalk, b = a + 1000.0 * s.lengte;
        bool neem;
        if (richting == 0) neem = x > a + tol && x <= b + tol;        // backwards: the bar that ends at x
        else if (richting == 1) neem = x >= a - tol && x < b - tol;   // forwards: the bar that starts at x
        else neem = x >= a - tol && x <= b + tol;
        if (!neem) continue;
        start = a;
        lengte = b - a;
        gevonden = static_cast<int>(i);
        break;
    }
    return gevonden;
}

void WalgZetVoorrekBelasting(BetonBalkData&, WalgStrook&, double) {}

bool IsHuidigeBalkVoorgespannen(const BetonBalkData* d) { return d != nullptr && d->voorgespannen != 0; }

namespace {
// Value of a chain at X (m) and level n of family 3, in the model's sign of quantity q; false outside. At a joint
// of two points both sides apply: the one of larger magnitude is taken.
bool KetenWaarde(kprek::RekContext& ctx, const kprek::RekResultPoint* p, int n, double X, int niveau, int q, double& v,
                 int familie = 3) {
    bool gevonden = false;
    for (int i = 0; i < n; ++i) {
        if (X < p[i].begin() - 1e-12 || X > p[i].eind() + 1e-12) continue;
        double w = 0;
        kprek::RekResultPointValue(ctx, p[i], niveau, familie, X, w);
        w *= kprek::KPEXT_BEP_WISKUNDIG_TEKEN(q);
        if (!std::isfinite(w)) continue;
        if (!gevonden || std::fabs(w) > std::fabs(v)) v = w;
        gevonden = true;
    }
    return gevonden;
}
bool Waarde(kprek::RekContext& ctx, const WapResultaatSet& r, int set, int grootheid, double xMm, double& v) {
    int n = 0;
    const kprek::RekResultPoint* p = r.Set(set, n);
    if (p == nullptr) return false;
    const double X = std::clamp(xMm / 1000.0, p[0].begin(), p[n - 1].eind());
    if (grootheid == 1) {
        if (!KetenWaarde(ctx, p, n, X, 2, 5, v)) return false;
        v *= 1e6;  // kNm -> Nmm
        if (std::fabs(v) < 10000.0) v = 0.0;
        return true;
    }
    if (grootheid == 0) {
        if (!KetenWaarde(ctx, p, n, X, 1, 3, v)) return false;
        v *= 1e3;  // kN -> N
        return true;
    }
    if (grootheid == 14) {
        // the torque of the torsion family
        if (!KetenWaarde(ctx, p, n, X, 1, 1, v, 4)) return false;
        v *= 1e6;  // kNm -> Nmm
        return true;
    }
    return false;
}
}  // namespace

int WaardeOpPositie(int zoek, kprek::RekContext& ctx, const WapResultaatSet& r, int set, int grootheid, double& x,
                    double& waarde) {
    if (!zoek) return Waarde(ctx, r, set, grootheid, x, waarde) ? 0 : 1;
    // Search: from x onwards in steps of 10 mm to the first sign change of (value - waarde), then bisection.
    int n = 0;
    const kprek::RekResultPoint* p = r.Set(set, n);
    if (p == nullptr) return 1;
    const double eind = 1000.0 * p[n - 1].eind();
    double a = x, fa = 0;
    if (!Waarde(ctx, r, set, grootheid, a, fa)) return 1;
    fa -= waarde;
    if (fa == 0.0) return 0;
    for (double b = std::min(a + 10.0, eind); a < eind; a = b, b = std::min(b + 10.0, eind)) {
        double fb = 0;
        if (!Waarde(ctx, r, set, grootheid, b, fb)) return 1;
        fb -= waarde;
        if ((fa < 0) != (fb < 0) || fb == 0.0) {
            double lo = a, hi = b, flo = fa;
            for (int i = 0; i < 60 && hi - lo > 1e-6; ++i) {
                const double mid = 0.5 * (lo + hi);
                double fm = 0;
                Waarde(ctx, r, set, grootheid, mid, fm);
                fm -= waarde;
                if ((fm < 0) == (flo < 0) && fm != 0.0) lo = mid, flo = fm;
                else hi = mid;
            }
            x = hi;
            return 0;
        }
        fa = fb;
        if (b >= eind) break;
    }
    return 1;
}

std::vector<WapItem>* GetWapItemLijst(BetonBalkData& d) {
    BetonSituatieResultaat& r = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0];
    if (!r.heeftStatus || r.status.status <= 0) return nullptr;
    return &r.items;
}

int DoorsnedeIndexOpPositie(KpModel& m, int balk, double x) {
    if (balk < 0 || m.g_pBalken == nullptr || balk >= m.g_pBalken->count) return 0;
    const Balk* b = GetBalk(m, balk);
    if (b->sectoren != nullptr) {
        double eind = 0;
        for (int i = 0; i < b->sectoren->count; ++i) {
            const Sector& s = *b->sectoren->At<Sector>(i);
            eind += s.Length;
            if (eind > x) return std::max(0, s.SectionStartID - 1);
        }
    }
    return std::max(0, b->rec.DefaultSectionID - 1);
}

int BegrensProfielIndex(const KpModel& m, int i) {
    const int n = static_cast<int>(m.proj.wapDoorsneden.size());
    return i >= n ? n - 1 : i;
}

double WapeningsLaagAfstand(KpModel& m, int balk, double x, int zijde) {
    const int i = DoorsnedeIndexOpPositie(m, balk, x);
    if (i < 0 || i >= static_cast<int>(m.proj.wapDoorsneden.size())) return 0.0;
    const BetonGeg g = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(i)]);
    const int z = zijde == 1 ? 1 : 0;
    const BetonZijdeGeg& f = g.Zijde(z);
    double diam = f.hoofdDiameter;
    if (g.rekenType == 1) diam = UtilBet_EersteDiameter(g, z, "", UtilBet_WapSoortNaarStaafSoort(g.elementType));
    else if (g.rekenType != 0) return 0.0;
    double a = 0.5 * diam + f.dekking;
    switch (g.elementType) {
        case 0: a += g.beugelDiameter; break;
        case 1: case 3: case 4:
            if (f.hoofdLaag == 2) a += f.laagAfstand;
            break;
        default: return 0.0;
    }
    return a;
}

double WapeningsLaagZ(KpModel& m, int balk, double x, int zijde) {
    const double a = WapeningsLaagAfstand(m, balk, x, zijde);
    if (zijde == 1) return -a;
    if (zijde != 0) return 0.0;
    const int i = DoorsnedeIndexOpPositie(m, balk, x);
    const double h = i < static_cast<int>(m.proj.doorsneden.size())
                         ? KpImgF64(m.proj.doorsneden[static_cast<std::size_t>(i)].img.data(), 26)
                         : 0.0;
    return a - 1000.0 * h;
}

double VerloopExtreemOpPositie(double x, int welke, const std::vector<VerloopPunt>& t) {
    double r = 0.0;
    if (t.size() < 2) return 0.0;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const VerloopPunt& a = t[i];
        const VerloopPunt& b = t[i + 1];
        if (!(b.x > a.x) || x < a.x || x > b.x) continue;
        const double v = a.rechts + (b.links - a.rechts) * (x - a.x) / (b.x - a.x);
        r = welke == 1 ? std::max(r, v) : std::min(r, v);
    }
    return r;
}

}  // namespace ruzer1
