// KpDoorbuigingVelden.cpp - the deflections per span (see KpDoorbuigingVelden.h).
#include "KpDoorbuigingVelden.h"

#include "KpBetonAlgGeg.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpRapportResultaten.h"
#include "KpRekPuntWaarden.h"
#include "KpToegang.h"

#include <algorithm>
#include <cmath>

using kprekdrv::KpAnalyse;
using kprekdrv::KpDiagramPunt;
using kprekdrv::KpResultaatSet;

namespace {

constexpr int kIntervallen = 60;  // sample intervals per span

int AantalBelGevallen(const KpModel& m) { return m.g_pBelGevallen ? std::max(0, m.g_pBelGevallen->count) : 0; }
int AantalCombinaties(const KpModel& m) { return m.g_pCombinaties ? std::max(0, m.g_pCombinaties->count) : 0; }

// The creep coefficient of the material of the beam's section (its first sector's, else its default section).
double KruipCoefficient(const KpModel& m, int balk)
{
    KpModel& mm = const_cast<KpModel&>(m);
    if (balk < 0 || balk >= GetAantalBalken(m))
        return 0.0;
    const Balk* b = GetBalk(mm, balk);
    int d = b->rec.DefaultSectionID;
    if (b->sectoren && b->sectoren->count > 0 && b->sectoren->At<Sector>(0)->SectionStartID > 0)
        d = b->sectoren->At<Sector>(0)->SectionStartID;
    if (d < 1 || d > static_cast<int>(m.proj.doorsneden.size()))
        return 0.0;
    const int mat = KpImgI16(m.proj.doorsneden[static_cast<size_t>(d - 1)].img.data(), kDoorsnedeMateriaal) - 1;
    if (!m.g_pMaterialen || mat < 0 || mat >= m.g_pMaterialen->count)
        return 0.0;
    const double phi = m.g_pMaterialen->At<Materiaal>(mat)->Creep;
    return std::isfinite(phi) && phi > 0.0 ? phi : 0.0;
}

// The slope dw/dx of a set's diagram at position x of the beam (the diagram point nearest to it; the diagram is in
// beam order, each beam's points by position).
double Helling(const KpResultaatSet& set, int balk, double x)
{
    const auto& d = set.diagram;
    const auto lo = std::lower_bound(d.begin(), d.end(), balk, [](const KpDiagramPunt& p, int b) { return p.balk < b; });
    const auto hi = std::upper_bound(lo, d.end(), balk, [](int b, const KpDiagramPunt& p) { return b < p.balk; });
    if (lo == hi)
        return 0.0;
    auto i = std::lower_bound(lo, hi, x, [](const KpDiagramPunt& p, double v) { return p.positie < v; });
    if (i == hi || (i != lo && std::fabs((i - 1)->positie - x) < std::fabs(i->positie - x)))
        --i;
    return i->dw;
}

struct Span {
    double a = 0, b = 0;
    bool vrijA = false, vrijB = false;
};

// The spans of a beam of length L with its supports at `s` (ascending).
std::vector<Span> Spans(double L, std::vector<double> s)
{
    std::vector<double> u;
    for (double x : s)
        if (x > -1e-6 && x < L + 1e-6 && (u.empty() || x - u.back() > 1e-3))
            u.push_back(std::clamp(x, 0.0, L));
    std::vector<Span> uit;
    if (u.empty()) {
        uit.push_back({0.0, L, false, false});
        return uit;
    }
    if (u.front() > 1e-3)
        uit.push_back({0.0, u.front(), true, false});
    for (size_t i = 1; i < u.size(); ++i)
        uit.push_back({u[i - 1], u[i], false, false});
    if (L - u.back() > 1e-3)
        uit.push_back({u.back(), L, false, true});
    return uit;
}

// The deflections of one set along a span relative to the chord between its ends; and, for a cantilever, the
// deflection of its free end from the tangent at its support.
struct SetLijn {
    std::vector<double> r;  // at the span's sample points
    double tip = 0;
};
SetLijn Relatief(const KpResultaatSet& set, int balk, const Span& sp, const std::vector<double>& xs)
{
    SetLijn uit;
    const std::vector<kprekdrv::KpPuntGrootheden> w = kprekdrv::KpWaardenOpPosities(set, balk, xs);
    if (w.size() != xs.size())
        return uit;
    const double wa = w.front()[kprekdrv::KP_DOORBUIGING], wb = w.back()[kprekdrv::KP_DOORBUIGING];
    const double L = sp.b - sp.a;
    uit.r.resize(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        uit.r[i] = w[i][kprekdrv::KP_DOORBUIGING] - (wa + (wb - wa) * (xs[i] - sp.a) / L);
    if (sp.vrijA)
        uit.tip = wa - wb + Helling(set, balk, sp.b) * L;
    else if (sp.vrijB)
        uit.tip = wb - wa - Helling(set, balk, sp.a) * L;
    return uit;
}

double Kies(int zijde, double a, double b) { return zijde < 0 ? std::min(a, b) : std::max(a, b); }

}  // namespace

double MaxVeldDoorbuiging(const KpDoorbVeld& v, int set, int soort, int zijde)
{
    const double t = zijde == 0 ? -1.0 : 1.0;
    double m = 0.0;
    for (int rol = 0; rol < 2; ++rol) {
        const KpDoorbRecord& r = v.rec[set][soort][rol][zijde];
        if (r.geenPositie)
            continue;
        m = std::max({m, t * r.wbij, t * r.wmax});
    }
    return t * m;
}

KpDoorbuigingModel KpBouwDoorbuigingModel(const KpModel& m, const KpAnalyse& a)
{
    KpDoorbuigingModel d;
    if (a.code != 0 || !a.conversie.model || a.sets.empty())
        return d;
    const kprek::RekenModel& rm = *a.conversie.model;
    const int nBg = AantalBelGevallen(m);
    const int nComb = std::min(AantalCombinaties(m), static_cast<int>(a.sets.size()) - nBg);
    std::vector<int> blijvend, quasi;
    std::array<std::vector<int>, 3> perSoort;
    for (int c = 0; c < nComb; ++c) {
        const int t = m.g_pCombinaties->At<LoadCombination>(c)->Type;
        if (t == 7)
            blijvend.push_back(c);
        if (t == 3)
            quasi.push_back(c);
        for (int k = 0; k < 3; ++k)
            if (t == kDoorbSoortType[k])
                perSoort[static_cast<size_t>(k)].push_back(c);
    }
    d.blijvend = !blijvend.empty();
    d.kruip = (IsBetonToetsing() || IsHoutToetsing()) && !quasi.empty();
    if (IsBetonToetsing()) {
        const float f = KpImgF32(m.proj.betonAlgGeg.data(), kBetCamber);
        d.zeegFactor = std::isfinite(f) ? f : 0.0;
        d.zeeg = std::fabs(d.zeegFactor) > 2.2e-16;
    }
    for (int k = 0; k < 3; ++k)
        d.soort[static_cast<size_t>(k)] = !perSoort[static_cast<size_t>(k)].empty();
    auto set = [&](int c) -> const KpResultaatSet& { return a.sets[static_cast<size_t>(nBg + c)]; };

    const auto steun = KpSteunpuntenPerBalk(rm);
    const int aantalBalken = static_cast<int>(rm.balken.size());
    d.balken.resize(static_cast<size_t>(aantalBalken));
    int veldNummer = 0;
    for (int b = 0; b < aantalBalken; ++b) {
        const double L = kprekdrv::KpDiagramLengte(a.sets.front(), b);
        if (L <= 1e-3)
            continue;
        std::vector<double> s;
        for (const KpSteunpuntOpBalk& p : steun[static_cast<size_t>(b)])
            s.push_back(p.positie);
        const double phi = d.kruip ? KruipCoefficient(m, b) : 0.0;
        KpDoorbuigingModel::Balk& lijn = d.balken[static_cast<size_t>(b)];
        int inBalk = 0;
        for (const Span& sp : Spans(L, s)) {
            const double Ls = sp.b - sp.a;
            if (Ls < 1e-3)
                continue;
            KpDoorbVeld v;
            v.balk = b + 1;
            v.veld = ++veldNummer;
            v.veldInBalk = ++inBalk;
            v.begin = sp.a;
            v.eind = sp.b;
            v.vrijBegin = sp.vrijA;
            v.vrijEind = sp.vrijB;
            const bool uitkraging = sp.vrijA || sp.vrijB;
            v.lrep = uitkraging ? 2.0 * Ls : Ls;
            std::vector<double> xs;
            for (int i = 0; i <= kIntervallen; ++i)
                xs.push_back(i == kIntervallen ? sp.b : sp.a + Ls * i / kIntervallen);
            const size_t n = xs.size();
            // w1 from the permanent combination (the first of them), w2 from the quasi-permanent ones.
            std::vector<double> w1(n, 0.0), w2min(n, 0.0), w2max(n, 0.0), wc(n, 0.0);
            double w1Tip = 0, w2TipMin = 0, w2TipMax = 0;
            if (!blijvend.empty()) {
                const SetLijn l = Relatief(set(blijvend.front()), b, sp, xs);
                if (l.r.size() == n)
                    w1 = l.r, w1Tip = l.tip;
            }
            if (phi > 0.0) {
                bool eerste = true;
                for (int c : quasi) {
                    const SetLijn l = Relatief(set(c), b, sp, xs);
                    if (l.r.size() != n)
                        continue;
                    for (size_t i = 0; i < n; ++i) {
                        const double w = phi * l.r[i];
                        w2min[i] = eerste ? w : std::min(w2min[i], w);
                        w2max[i] = eerste ? w : std::max(w2max[i], w);
                    }
                    w2TipMin = eerste ? phi * l.tip : std::min(w2TipMin, phi * l.tip);
                    w2TipMax = eerste ? phi * l.tip : std::max(w2TipMax, phi * l.tip);
                    eerste = false;
                }
            }
            // The camber: a parabola over the span of d.zeegFactor x lrep at mid-span; at a cantilever's tip.
            const double zeeg = d.zeeg ? d.zeegFactor * v.lrep : 0.0;
            for (size_t i = 0; i < n; ++i) {
                const double xi = (xs[i] - sp.a) / Ls;
                wc[i] = zeeg * 4.0 * xi * (1.0 - xi);
            }
            KpDoorbuigingModel::Balk soortLijn;
            for (int k = 0; k < 3; ++k) {
                auto& bijMin = soortLijn.bijMin[static_cast<size_t>(k)];
                auto& bijMax = soortLijn.bijMax[static_cast<size_t>(k)];
                auto& totMin = soortLijn.totMin[static_cast<size_t>(k)];
                auto& totMax = soortLijn.totMax[static_cast<size_t>(k)];
                auto& maxMin = soortLijn.maxMin[static_cast<size_t>(k)];
                auto& maxMax = soortLijn.maxMax[static_cast<size_t>(k)];
                for (auto* l : {&bijMin, &bijMax, &totMin, &totMax, &maxMin, &maxMax})
                    l->assign(n, 0.0);
                bool eerste = true;
                for (int c : perSoort[static_cast<size_t>(k)]) {
                    const SetLijn l = Relatief(set(c), b, sp, xs);
                    if (l.r.size() != n)
                        continue;
                    for (int zijde = 0; zijde < 2; ++zijde) {
                        const double t = zijde == 0 ? -1.0 : 1.0;
                        // The span's points, then (set 1) a cantilever's free end.
                        for (int s2 = 0; s2 < 2; ++s2) {
                            if (s2 == 1 && !uitkraging)
                                continue;
                            const size_t np = s2 == 0 ? n : 1;
                            for (size_t i = 0; i < np; ++i) {
                                KpDoorbRecord r;
                                r.geenPositie = 0;
                                r.combinatie = c;
                                if (s2 == 0) {
                                    r.w1 = w1[i];
                                    r.w2 = zijde == 0 ? w2min[i] : w2max[i];
                                    r.wc = wc[i];
                                    r.wtot = l.r[i] + r.w2;
                                    r.lrep = Ls;
                                    r.positie = xs[i] - sp.a;
                                } else {
                                    r.w1 = w1Tip;
                                    r.w2 = zijde == 0 ? w2TipMin : w2TipMax;
                                    r.wc = zeeg;
                                    r.wtot = l.tip + r.w2;
                                    r.lrep = 2.0 * Ls;
                                    r.positie = sp.vrijA ? 0.0 : Ls;
                                }
                                r.wbij = r.wtot - r.w1;
                                r.wmax = r.wtot + r.wc;
                                for (int rol = 0; rol < 2; ++rol) {
                                    KpDoorbRecord& best = v.rec[s2][k][rol][zijde];
                                    const double nieuw = t * (rol == 0 ? r.wbij : r.wmax);
                                    const double oud = t * (rol == 0 ? best.wbij : best.wmax);
                                    if (best.geenPositie || nieuw > oud)
                                        best = r;
                                }
                            }
                        }
                    }
                    for (size_t i = 0; i < n; ++i) {
                        const double totLo = l.r[i] + w2min[i], totHi = l.r[i] + w2max[i];
                        auto zet = [&](std::vector<double>& lo, std::vector<double>& hi, double a0, double a1) {
                            lo[i] = eerste ? Kies(-1, a0, a1) : Kies(-1, lo[i], Kies(-1, a0, a1));
                            hi[i] = eerste ? Kies(1, a0, a1) : Kies(1, hi[i], Kies(1, a0, a1));
                        };
                        zet(totMin, totMax, totLo, totHi);
                        zet(bijMin, bijMax, totLo - w1[i], totHi - w1[i]);
                        zet(maxMin, maxMax, totLo + wc[i], totHi + wc[i]);
                    }
                    eerste = false;
                }
            }
            // Append the span's points to the beam's lines (a span's first point repeats the previous end).
            for (size_t i = 0; i < n; ++i) {
                lijn.x.push_back(xs[i]);
                lijn.w1.push_back(w1[i]);
                lijn.wc.push_back(wc[i]);
                lijn.w2min.push_back(w2min[i]);
                lijn.w2max.push_back(w2max[i]);
                for (size_t k = 0; k < 3; ++k) {
                    lijn.bijMin[k].push_back(soortLijn.bijMin[k][i]);
                    lijn.bijMax[k].push_back(soortLijn.bijMax[k][i]);
                    lijn.totMin[k].push_back(soortLijn.totMin[k][i]);
                    lijn.totMax[k].push_back(soortLijn.totMax[k][i]);
                    lijn.maxMin[k].push_back(soortLijn.maxMin[k][i]);
                    lijn.maxMax[k].push_back(soortLijn.maxMax[k][i]);
                }
            }
            d.velden.push_back(v);
        }
    }
    d.geldig = true;
    return d;
}

KpDoorbLijn KpDoorbuigingLijn(const KpDoorbuigingModel& d, int balk, int code)
{
    KpDoorbLijn uit;
    if (balk < 0 || balk >= static_cast<int>(d.balken.size()))
        return uit;
    const KpDoorbuigingModel::Balk& b = d.balken[static_cast<size_t>(balk)];
    const int soort = code / 10 % 10 - 1, grootheid = code % 10;
    const std::vector<double>*lo = nullptr, *hi = nullptr;
    if (code == 101)
        lo = hi = &b.w1;
    else if (code == 102)
        lo = &b.w2min, hi = &b.w2max;
    else if (code == 103)
        lo = hi = &b.wc;
    else if (code > 110 && code < 134 && soort >= 0 && soort < 3 && grootheid >= 1 && grootheid <= 3) {
        const size_t k = static_cast<size_t>(soort);
        lo = grootheid == 1 ? &b.bijMin[k] : grootheid == 2 ? &b.totMin[k] : &b.maxMin[k];
        hi = grootheid == 1 ? &b.bijMax[k] : grootheid == 2 ? &b.totMax[k] : &b.maxMax[k];
    }
    if (!lo)
        return uit;
    uit.x = b.x;
    uit.onder = *lo;
    uit.boven = *hi;
    return uit;
}
