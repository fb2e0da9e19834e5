// KpRekPuntWaarden.cpp - results at a point of a beam (see KpRekPuntWaarden.h).
#include "KpRekPuntWaarden.h"

#include <algorithm>
#include <cmath>

namespace kprekdrv {

namespace {

constexpr double kZelfdePositie = 1e-6;  // m: two diagram points this close are the two sides of one point

using Iter = std::vector<KpDiagramPunt>::const_iterator;

// The diagram points of one beam (the diagram is in beam order, each beam's points by position).
std::pair<Iter, Iter> BalkPunten(const KpResultaatSet& set, int balk)
{
    const auto& d = set.diagram;
    const auto& index = set.diagramBalken;
    if (index.size() >= 2 && index.back() == d.size()) {
        if (balk < 0 || static_cast<size_t>(balk) + 1 >= index.size())
            return {d.end(), d.end()};
        return {d.begin() + index[static_cast<size_t>(balk)], d.begin() + index[static_cast<size_t>(balk) + 1]};
    }
    auto lo = std::lower_bound(d.begin(), d.end(), balk, [](const KpDiagramPunt& p, int b) { return p.balk < b; });
    auto hi = std::upper_bound(lo, d.end(), balk, [](int b, const KpDiagramPunt& p) { return b < p.balk; });
    return {lo, hi};
}

KpPuntGrootheden Waarden(const KpDiagramPunt& p) { return {p.M, p.V, p.T, p.w}; }

// Cubic Hermite between (x0, f0, f0') and (x1, f1, f1') at x.
double Hermite(double x0, double f0, double d0, double x1, double f1, double d1, double x)
{
    const double h = x1 - x0;
    const double t = (x - x0) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * f0 + (t3 - 2 * t2 + t) * h * d0 + (-2 * t3 + 3 * t2) * f1 + (t3 - t2) * h * d1;
}

KpPuntGrootheden Tussen(const KpDiagramPunt& a, const KpDiagramPunt& b, double x)
{
    const double h = b.positie - a.positie;
    if (!(h > 0))
        return Waarden(b);
    const double t = (x - a.positie) / h;
    KpPuntGrootheden v;
    v[KP_MOMENT] = Hermite(a.positie, a.M, KpMomentHelling(a), b.positie, b.M, KpMomentHelling(b), x);
    v[KP_DWARSKRACHT] = a.V + t * (b.V - a.V);
    v[KP_WRINGING] = a.T + t * (b.T - a.T);
    v[KP_DOORBUIGING] = Hermite(a.positie, a.w, a.dw, b.positie, b.w, b.dw, x);
    return v;
}

}  // namespace

double KpDiagramLengte(const KpResultaatSet& set, int balk)
{
    const auto [lo, hi] = BalkPunten(set, balk);
    return lo == hi ? -1.0 : std::max(0.0, (hi - 1)->positie);
}

namespace {

// The values at x of the points [lo, hi) of a beam, i the first point at or after x - kZelfdePositie.
void Bij(Iter lo, Iter hi, Iter i, double x, KpPuntWaarden& uit)
{
    if (i == hi) {
        uit.links = uit.rechts = Waarden(*(hi - 1));
        return;
    }
    if (std::fabs(i->positie - x) <= kZelfdePositie || i == lo) {
        // At a sample (or before the first): its own value, and the other side of a jump when one follows.
        Iter j = i;
        while (j + 1 != hi && std::fabs((j + 1)->positie - i->positie) <= kZelfdePositie)
            ++j;
        uit.links = Waarden(*i);
        uit.rechts = Waarden(*j);
        uit.sprong = uit.links != uit.rechts;
        return;
    }
    uit.links = uit.rechts = Tussen(*(i - 1), *i, x);
}

bool VoorX(const KpDiagramPunt& p, double v) { return p.positie < v; }

}  // namespace

KpPuntWaarden KpWaardenOpPunt(const KpResultaatSet& set, int balk, double positie)
{
    KpPuntWaarden uit;
    const auto [lo, hi] = BalkPunten(set, balk);
    if (lo == hi)
        return uit;
    const double lengte = std::max(0.0, (hi - 1)->positie);
    double x = std::isfinite(positie) ? positie : 0.0;
    x = std::clamp(x, 0.0, lengte);
    uit.geldig = true;
    uit.positie = x;
    Bij(lo, hi, std::lower_bound(lo, hi, x - kZelfdePositie, VoorX), x, uit);
    return uit;
}

std::vector<KpPuntGrootheden> KpWaardenOpPosities(const KpResultaatSet& set, int balk, const std::vector<double>& xs)
{
    std::vector<KpPuntGrootheden> uit;
    const auto [lo, hi] = BalkPunten(set, balk);
    if (lo == hi)
        return uit;
    uit.reserve(xs.size());
    Iter i = lo;
    for (double x : xs) {
        while (i != hi && i->positie < x - kZelfdePositie)
            ++i;
        KpPuntWaarden p;
        Bij(lo, hi, i, x, p);
        uit.push_back(p.rechts);
    }
    return uit;
}

KpPuntOmhullende KpOmhullendeOpPunt(const std::vector<const KpResultaatSet*>& sets, int balk, double positie)
{
    KpPuntOmhullende uit;
    uit.positie = positie;
    for (size_t s = 0; s < sets.size(); ++s) {
        if (!sets[s])
            continue;
        const KpPuntWaarden p = KpWaardenOpPunt(*sets[s], balk, positie);
        if (!p.geldig)
            continue;
        uit.positie = p.positie;
        for (int q = 0; q < 4; ++q)
            for (const KpPuntGrootheden* kant : {&p.links, &p.rechts}) {
                const double v = (*kant)[static_cast<size_t>(q)];
                if (uit.maxSet[static_cast<size_t>(q)] < 0 || v > uit.max[static_cast<size_t>(q)]) {
                    uit.max[static_cast<size_t>(q)] = v;
                    uit.maxSet[static_cast<size_t>(q)] = static_cast<int>(s);
                }
                if (uit.minSet[static_cast<size_t>(q)] < 0 || v < uit.min[static_cast<size_t>(q)]) {
                    uit.min[static_cast<size_t>(q)] = v;
                    uit.minSet[static_cast<size_t>(q)] = static_cast<int>(s);
                }
            }
    }
    return uit;
}

}  // namespace kprekdrv
