// The analysis run of a project: conversion, every load case and combination, results and extremes.
#include "KpRekDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <limits>

#include "KpRekBelSituaties.h"
#include "KpRekKern.h"
#include "rek_analyse.h"
#include "rek_beddingextremen.h"
#include "rek_gevallen.h"
#include "rek_lasten.h"
#include "rek_oplossen.h"
#include "rek_resultaten.h"
#include "rek_staafresultaten.h"
#include "rek_wortels.h"

namespace kprekdrv {

using namespace kprek;

namespace {

// A chain of one bar: the points of its list (er: the bar has a list, which may be empty).
struct KpKeten {
    const RekResultPoint* p = nullptr;
    int n = 0;
    bool er = false;
    KpKeten() = default;
    explicit KpKeten(const RekLijst& k) : p(k.data()), n(static_cast<int>(k.size())), er(true) {}
    const RekResultPoint* begin() const { return p; }
    const RekResultPoint* end() const { return p + n; }
};

// Value of a family-3/4 chain at chain position x and level n (0 outside the chain).
double KetenWaarde(RekContext& ctx, KpKeten k, double x, int n, int fam) {
    if (k.n == 0) return 0;
    int idx = 0, st = 0;
    RekChainLocate(k.p, k.n, idx, x, st);
    if (idx == 0) {
        // Just outside by rounding: the nearest end.
        const double L = RekChainLength(k.p, k.n);
        RekChainLocate(k.p, k.n, idx, x <= 0 ? 1e-12 : L - 1e-12 * (1 + L), st);
        if (idx == 0) return 0;
    }
    double v = 0;
    RekResultPointValue(ctx, k.p[std::abs(idx) - 1], n, fam, x, v);
    return v;
}
double KetenWaarde(RekContext& ctx, const RekLijst& k, double x, int n, int fam) {
    return KetenWaarde(ctx, KpKeten(k), x, n, fam);
}

// The chains of every bar of a load case in one block (the case's lists are written over by the next case).  A
// point keeps the fields that a chain's values, its location and its length are made of (the identifiers and
// carried values stay behind): a bar's chain is made again from them exactly (volledig).
struct KpKetenBlok {
    struct Punt {
        double start, lengte, oorsprong, verschuiving, c[8], thermisch;
        int32_t RI, Omh;
    };
    std::vector<Punt> punten;
    std::vector<int> begin;  // per bar its first point; one more at the end
    std::vector<char> er;    // per bar: it has a list
    void vul(const RekLijstArray* a) {
        punten.clear();
        begin.clear();
        er.clear();
        if (!a) return;
        std::size_t n = 0;
        for (const std::optional<RekLijst>& l : *a) n += l ? l->size() : 0;
        punten.reserve(n);
        begin.reserve(a->size() + 1);
        er.reserve(a->size());
        for (const std::optional<RekLijst>& l : *a) {
            begin.push_back(static_cast<int>(punten.size()));
            er.push_back(l ? 1 : 0);
            if (!l) continue;
            for (const RekResultPoint& p : *l) {
                Punt& q = punten.emplace_back();
                q.start = p.start;
                q.lengte = p.lengte;
                q.oorsprong = p.oorsprong;
                q.verschuiving = p.verschuiving;
                std::copy(std::begin(p.c), std::end(p.c), std::begin(q.c));
                q.thermisch = p.thermisch;
                q.RI = p.RI;
                q.Omh = p.Omh;
            }
        }
        begin.push_back(static_cast<int>(punten.size()));
    }
    bool heeft(std::size_t s) const { return s < er.size() && er[s]; }
    // Whether bar s's chain is Monomiaal (a bar without a list or points is); oorsprong: its origin, where it has
    // points.
    bool monomiaal(std::size_t s, bool& punten, double& oorsprong) const {
        punten = heeft(s) && begin[s] < begin[s + 1];
        if (!punten) return true;
        oorsprong = this->punten[static_cast<std::size_t>(begin[s])].oorsprong;
        for (int i = begin[s]; i < begin[s + 1]; ++i) {
            const Punt& q = this->punten[static_cast<std::size_t>(i)];
            const bool lineair = q.Omh <= REK_OMH_LINEAIR;
            if (lineair || ((q.RI == 2 || q.RI == 3) && q.c[7] < 0) || q.oorsprong != oorsprong) return false;
        }
        return true;
    }
    // The chain of bar s into uit (its storage kept); false when the bar has no list.
    bool volledig(std::size_t s, RekLijst& uit) const {
        uit.clear();
        if (!heeft(s)) return false;
        for (int i = begin[s]; i < begin[s + 1]; ++i) {
            const Punt& q = punten[static_cast<std::size_t>(i)];
            RekResultPoint& p = uit.emplace_back();
            p.start = q.start;
            p.lengte = q.lengte;
            p.oorsprong = q.oorsprong;
            p.verschuiving = q.verschuiving;
            std::copy(std::begin(q.c), std::end(q.c), std::begin(p.c));
            p.thermisch = q.thermisch;
            p.RI = q.RI;
            p.Omh = q.Omh;
        }
        return true;
    }
    // RekChainLength of bar s's chain.
    double lengte(std::size_t s) const {
        double e = 0;
        for (int i = begin[s]; i < begin[s + 1] && i - begin[s] < REK_MAX_PUNTEN; ++i) {
            const Punt& q = punten[static_cast<std::size_t>(i)];
            e = q.oorsprong + q.start + q.lengte;
        }
        return e;
    }
};

// An equal value of an earlier set replaces the extreme too, so that the extremes do not depend on the order in
// which sets are taken (the superposed combinations are taken bar by bar).
void Bij(KpExtreem& e, double v, double pos, int set, bool max) {
    if (e.set < 0 || (max ? v > e.waarde : v < e.waarde) || (v == e.waarde && set < e.set)) e = {v, pos, set};
}

// Value bounds [lo, hi] of one quantity of a bar over its whole length (both ends 0.001 m beyond, where the
// chain look-up still takes the neighbouring stretch); lo > hi: no bound known (bedded or linearised stretches).
struct KpGrens {
    double lo = 1, hi = -1;
    bool bekend() const { return lo <= hi; }
};

// Level n of a polynomial stretch as monomials a[0..6] in the bar coordinate x = X - origin, the divisor
// applied (deler: the divisor; 0 makes the level 0): the polynomial of RekIntegratePolynomial and
// RekResultPointValue (thermal term, Timoshenko deflection).
void Monomen(const RekResultPoint& p, int n, int fam, double a[7], double& deler) {
    static constexpr double kInv[7] = {1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720};
    double c[6];
    for (int i = 0; i < 6; ++i) c[i] = p.c[i];
    if (p.thermisch != 0) {
        if (p.RI == 1 && n >= 2) c[2] -= p.thermisch;
        if (p.RI >= 1 && p.RI <= 3 && n >= 3) c[3] -= p.thermisch;
    }
    // value = sum_{i=1}^{n+2} c[i-1] x^(n+2-i)/(n+2-i)! / deler
    for (int k = 0; k < 7; ++k) a[k] = 0;
    for (int i = 1; i <= n + 2 && i <= 6; ++i) a[n + 2 - i] += c[i - 1] * kInv[n + 2 - i];
    deler = 1.0;
    if ((fam == 2 || fam == 3) && n >= 3) deler = p.c[6];
    if ((fam == 1 || fam == 4) && n == 2) deler = p.c[4];
    if (deler == 0) {
        for (int k = 0; k < 7; ++k) a[k] = 0;
        return;
    }
    for (int k = 0; k < 7; ++k) a[k] /= deler;
    if ((fam == 2 || fam == 3) && n == 4 && p.c[7] > 0) {
        // Timoshenko: w -= (M - c3) / (G A / kappa), M = c0 x^3/6 + c1 x^2/2 + c2 x + c3.
        a[3] -= p.c[0] / 6 / p.c[7];
        a[2] -= p.c[1] / 2 / p.c[7];
        a[1] -= p.c[2] / p.c[7];
    }
}

// Whether the extremes of a chain are found from its monomials (StukExtremen): every stretch polynomial, one
// origin.  Otherwise the chain is sampled through the look-up (RekResultPointValue), which sets values below
// 1e-15 to 0.
bool Monomiaal(const RekResultPoint* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i].lineair() || p[i].gebed() || p[i].oorsprong != p[0].oorsprong) return false;
    return true;
}
bool Monomiaal(const RekLijst& k) { return Monomiaal(k.data(), k.size()); }

// The bounds of levels n[0..aantal) of family fam over a chain, from the polynomial of each stretch: the Taylor
// expansion about the stretch's middle, |t_k| h^k summed, with a margin far above the rounding of the
// evaluation, and where the chain is sampled through the look-up (nulWaarden) the values it sets to 0.  One walk
// over the stretches serves every level (a bedded stretch's Hetényi functions are evaluated once for all); each
// level's bound is the one it would get alone.
void KetenGrenzen(const RekLijst& k, const int* n, int aantal, int fam, KpGrens* uit, bool nulWaarden) {
    constexpr int kMax = 4;
    for (int j = 0; j < aantal; ++j) uit[j] = KpGrens{};
    if (aantal < 1 || aantal > kMax) return;
    if (k.empty()) {
        for (int j = 0; j < aantal; ++j) uit[j].lo = uit[j].hi = 0;
        return;
    }
    double lo[kMax], hi[kMax];
    bool bekend[kMax];
    for (int j = 0; j < aantal; ++j) lo[j] = 1e300, hi[j] = -1e300, bekend[j] = true;
    for (const RekResultPoint& p : k) {
        if (p.lineair()) return;
        if (p.gebed()) {
            // Its Hetényi forms bounded (rek_beddingextremen.h); a level without a bound stays unknown.
            bool ok[kMax];
            RekBeddingGrenzen(p, n, aantal, lo, hi, ok);
            for (int j = 0; j < aantal; ++j) bekend[j] = bekend[j] && ok[j];
            continue;
        }
        // A stretch without any coefficient (a bar that nothing loads or moves) is 0 exactly, in every path.
        bool nul = p.thermisch == 0;
        for (int i = 0; i < 6 && nul; ++i) nul = p.c[i] == 0;
        if (nul) {
            for (int j = 0; j < aantal; ++j) {
                lo[j] = std::min(lo[j], 0.0);
                hi[j] = std::max(hi[j], 0.0);
            }
            continue;
        }
        for (int j = 0; j < aantal; ++j) {
            double a[7];
            double deler = 1.0;
            Monomen(p, n[j], fam, a, deler);
            if (deler == 0) {
                lo[j] = std::min(lo[j], 0.0);
                hi[j] = std::max(hi[j], 0.0);
                continue;
            }
            const double xl = p.start - 0.001, xh = p.start + p.lengte + 0.001;
            const double mid = (xl + xh) / 2, h = (xh - xl) / 2;
            // Taylor coefficients about mid (repeated Horner).
            double t[7];
            for (int i = 0; i < 7; ++i) t[i] = a[i];
            for (int i = 0; i < 6; ++i)
                for (int r = 5; r >= i; --r) t[r] += mid * t[r + 1];
            double B = 0, hk = 1, som = 0;
            for (int i = 1; i < 7; ++i) {
                hk *= h;
                B += std::fabs(t[i]) * hk;
            }
            const double xm = std::max(std::fabs(xl), std::fabs(xh));
            for (int i = 6; i >= 0; --i) som = som * xm + std::fabs(a[i]);
            // Margin: rounding of the evaluation, and the values below 1e-15 that the look-up sets to 0.
            const double marge = 1e-9 * (std::fabs(t[0]) + B + som) + (nulWaarden ? 2e-15 / std::fabs(deler) : 0.0);
            lo[j] = std::min(lo[j], t[0] - B - marge);
            hi[j] = std::max(hi[j], t[0] + B + marge);
        }
    }
    for (int j = 0; j < aantal; ++j) {
        if (!bekend[j]) continue;
        uit[j].lo = lo[j];
        uit[j].hi = hi[j];
    }
}

// The bound of level n of family fam over a chain (KetenGrenzen for one level).
KpGrens KetenGrens(const RekLijst& k, int n, int fam, bool nulWaarden) {
    KpGrens g;
    KetenGrenzen(k, &n, 1, fam, &g, nulWaarden);
    return g;
}

// The quantities of the extremes: moment (family 3 level 2), shear (3, 1), torque (4, 1), deflection (3, 4),
// each with its model sign.
constexpr int kNiveau[4] = {2, 1, 1, 4};
constexpr int kFamilie[4] = {3, 3, 4, 3};
// KPEXT_BEP_WISKUNDIG_TEKEN of quantities 5, 3, 4 and 12 (moment and shear change sign).
double Teken(int q) {
    constexpr double t[4] = {-1.0, -1.0, 1.0, 1.0};
    return t[q];
}

// Whether a set whose quantities stay within the bounds (model sign applied) can change a beam's extremes.
bool KanWijzigen(const KpBalkExtremen& e, const KpGrens (&g)[4], int set) {
    for (int q = 0; q < 4; ++q) {
        const KpExtreem& mx = e.max[static_cast<std::size_t>(q)];
        const KpExtreem& mn = e.min[static_cast<std::size_t>(q)];
        if (!g[q].bekend() || mx.set < 0 || mn.set < 0) return true;
        // A value equal to the present extreme replaces it only from an earlier set.
        if (g[q].hi > mx.waarde || g[q].lo < mn.waarde) return true;
        if ((g[q].hi == mx.waarde && set < mx.set) || (g[q].lo == mn.waarde && set < mn.set)) return true;
    }
    return false;
}

// The chains of one term of a combination by superposition on one bar (where its sum is not polynomial).
struct KpTermKetens {
    double factor = 0;
    KpKeten A, B;             // family 3, family 4
    RekLijst lijstA, lijstB;  // a load case's chains made again from its block
};

// The monomials of one case's chain of one family on one bar: per stretch its end (chain position) and the
// levels of the extremes, 1, 2 and 4 (family 4: level 1), as Monomen gives them (level 3 stays 0).  Made once
// and shared by every combination.
struct KpKetenMonomen {
    bool polynoom = true;       // false: a stretch is linearised or bedded
    bool eenOorsprong = true;   // false: the stretches' origins differ
    double oorsprong = 0;
    std::vector<double> einden;
    std::vector<std::array<double, 28>> a;  // per stretch a[(n - 1) * 7 + c]
    void maak(KpKeten k, int fam) {
        polynoom = eenOorsprong = true;
        einden.clear();
        a.clear();
        if (!k.er) return;
        const int niveaus = fam == 4 ? 1 : 4;
        for (const RekResultPoint& p : k) {
            if (p.lineair() || p.gebed()) {
                polynoom = false;
                return;
            }
            if (einden.empty()) oorsprong = p.oorsprong;
            else if (p.oorsprong != oorsprong) eenOorsprong = false;
            einden.push_back(p.eind());
            std::array<double, 28>& r = a.emplace_back();
            r.fill(0.0);
            for (int n = 1; n <= niveaus; ++n) {
                if (n == 3) continue;  // the rotation: no extreme of its own is asked
                double deler;
                Monomen(p, n, fam, &r[static_cast<std::size_t>(n - 1) * 7], deler);
            }
        }
    }
};
struct KpTermMonomen {
    double factor = 0;
    const KpKetenMonomen* k = nullptr;  // null: the case has no chain on the bar
};

// A combination's chain of one family on one bar as the factored sum of the cases' polynomial stretches: the
// stretches cut at every case's stretch end, each with the summed monomials of the levels.
struct KpSomKeten {
    struct Stuk {
        double eind = 0;
        double a[4][7] = {};
    };
    std::vector<Stuk> stukken;
    std::vector<double> einden;  // work list of the stretch ends
    double oorsprong = 0;
    // Builds the sum; false when a stretch is not polynomial or the cases' origins differ.
    bool bouw(const std::vector<KpTermMonomen>& termen, int fam) {
        stukken.clear();
        bool eerste = true;
        einden.clear();
        // Where every case's stretches end at the same ascending places (a bar most cases leave unloaded), they
        // are the pieces as they are; otherwise all ends sorted, each once.
        const std::vector<double>* gelijk = nullptr;
        bool allemaalGelijk = true;
        for (const KpTermMonomen& t : termen) {
            if (!t.k) continue;
            if (!t.k->polynoom || !t.k->eenOorsprong) return false;
            if (t.k->einden.empty()) continue;
            if (eerste) oorsprong = t.k->oorsprong, eerste = false;
            else if (t.k->oorsprong != oorsprong) return false;
            if (!gelijk) gelijk = &t.k->einden;
            else if (allemaalGelijk && *gelijk != t.k->einden) allemaalGelijk = false;
        }
        if (gelijk && allemaalGelijk && std::adjacent_find(gelijk->begin(), gelijk->end(), std::greater_equal<double>()) == gelijk->end()) {
            einden = *gelijk;
        } else {
            for (const KpTermMonomen& t : termen)
                if (t.k) einden.insert(einden.end(), t.k->einden.begin(), t.k->einden.end());
            std::sort(einden.begin(), einden.end());
            einden.erase(std::unique(einden.begin(), einden.end()), einden.end());
        }
        stukken.resize(einden.size());
        for (std::size_t j = 0; j < einden.size(); ++j) stukken[j].eind = einden[j];
        // The levels of the extremes (shear, moment, deflection; the torque), each up to its degree n + 1: the
        // coefficients above it are 0 in every case.
        const int niveaus = fam == 4 ? 1 : 3;
        constexpr int kNiveaus[3] = {1, 2, 4};
        for (const KpTermMonomen& t : termen) {
            if (!t.k || t.k->einden.empty()) continue;
            const std::vector<double>& e = t.k->einden;
            std::size_t i = 0;
            for (Stuk& u : stukken) {
                // The case's stretch that covers this piece: its first stretch ending at or after the piece's end
                // (past its last stretch: the last one, as the look-up's end rule takes it).
                while (i + 1 < e.size() && e[i] < u.eind) ++i;
                const std::array<double, 28>& a = t.k->a[i];
                for (int j = 0; j < niveaus; ++j) {
                    const int n = kNiveaus[j];
                    for (int c = 0; c <= n + 1; ++c) u.a[n - 1][c] += t.factor * a[static_cast<std::size_t>(n - 1) * 7 + c];
                }
            }
        }
        return true;
    }
};

// Extremes of one bar of a set along its beam: each chain stretch sampled at twentieths, and the moment and
// deflection extremes refined where their derivative (shear, rotation) changes sign.  waarde(x, n, fam) gives
// the chain value at chain position x.
template <class Waarde>
void StaafExtremen(Waarde&& waarde, double L, bool torsie, double posInBalk, int set, KpBalkExtremen& e) {
    const double sV = Teken(1), sM = Teken(0), sW = Teken(3), sT = Teken(2);
    auto neem = [&](double x) {
        const double pos = posInBalk + x;
        const double M = sM * waarde(x, 2, 3), V = sV * waarde(x, 1, 3);
        const double w = sW * waarde(x, 4, 3);
        const double T = torsie ? sT * waarde(x, 1, 4) : 0.0;
        const double v[4] = {M, V, T, w};
        for (int q = 0; q < 4; ++q) {
            Bij(e.max[static_cast<std::size_t>(q)], v[q], pos, set, true);
            Bij(e.min[static_cast<std::size_t>(q)], v[q], pos, set, false);
        }
    };
    // Zero of the derivative (level n - 1) between a and b by bisection.
    auto nulpunt = [&](double a, double b, int n) {
        double fa = waarde(a, n, 3);
        for (int i = 0; i < 60 && b - a > 1e-9; ++i) {
            const double c = 0.5 * (a + b), fc = waarde(c, n, 3);
            if ((fa <= 0) == (fc <= 0)) a = c, fa = fc;
            else b = c;
        }
        return 0.5 * (a + b);
    };
    constexpr int N = 20;
    const double eps = 1e-9;
    for (int i = 0; i <= N; ++i) {
        const double x = std::min(L, std::max(0.0, L * i / N));
        neem(x);
        if (i == N) break;
        const double x1 = L * (i + 1) / N;
        for (int n : {1, 3}) {
            const double f0 = waarde(x + eps, n, 3), f1 = waarde(x1 - eps, n, 3);
            if ((f0 < 0 && f1 > 0) || (f0 > 0 && f1 < 0)) neem(nulpunt(x + eps, x1 - eps, n));
        }
    }
}

// Extremes of one bar of a set along its beam from its polynomial chains (family 3, and family 4 where the bar
// has a torsion chain): the pieces in order, each with its own values at its ends and where the derivative of the
// quantity has a root inside (rek_wortels.h).  An extreme at a kink of a diagram (a point load, the end of a
// distributed load, a jump of the shear) is the value at the kink, from the pieces on either side.  The first
// piece runs from 0, the last to L, as the chain look-up extends them.
void StukExtremen(const KpSomKeten& A, const KpSomKeten* B, double L, double posInBalk, int set, KpBalkExtremen& e) {
    struct Grootheid {
        int q, n;
        const KpSomKeten* k;
    };
    const Grootheid grootheden[4] = {{KP_MOMENT, 2, &A}, {KP_DWARSKRACHT, 1, &A}, {KP_WRINGING, 1, B}, {KP_DOORBUIGING, 4, &A}};
    for (const Grootheid& g : grootheden) {
        const double s = Teken(g.q);
        KpExtreem& mx = e.max[static_cast<std::size_t>(g.q)];
        KpExtreem& mn = e.min[static_cast<std::size_t>(g.q)];
        auto neem = [&](double X, double v) {
            Bij(mx, s * v, posInBalk + X, set, true);
            Bij(mn, s * v, posInBalk + X, set, false);
        };
        if (!g.k || g.k->stukken.empty()) {
            neem(0, 0);
            continue;
        }
        const std::vector<KpSomKeten::Stuk>& stukken = g.k->stukken;
        const double o = g.k->oorsprong;
        for (std::size_t j = 0; j < stukken.size(); ++j) {
            const double lo = j == 0 ? 0.0 : stukken[j - 1].eind;
            const double hi = j + 1 == stukken.size() ? L : std::min(stukken[j].eind, L);
            if (lo > hi) break;
            const double* a = stukken[j].a[g.n - 1];
            auto waarde = [a](double x) {
                return (((((a[6] * x + a[5]) * x + a[4]) * x + a[3]) * x + a[2]) * x + a[1]) * x + a[0];
            };
            neem(lo, waarde(lo - o));
            double d[6], r[5];
            for (int k = 0; k < 6; ++k) d[k] = (k + 1) * a[k + 1];
            const int nr = RekReeleWortels(d, 5, lo - o, hi - o, r);
            for (int i = 0; i < nr; ++i) neem(r[i] + o, waarde(r[i]));
            neem(hi, waarde(hi - o));
        }
    }
}

// Per load case and bar: the bounds of the four quantities (chain values, no model sign).
using KpCaseGrenzen = std::vector<std::array<KpGrens, 4>>;

// nulWaarden: the bar's chains are sampled through the look-up (not Monomiaal).
std::array<KpGrens, 4> StaafGrenzen(const RekLijst* A, const RekLijst* B, bool nulWaarden) {
    std::array<KpGrens, 4> g{};
    // Family 3 in one walk: moment, shear, deflection (quantities 0, 1, 3); family 4: torque (quantity 2).
    constexpr int n3[3] = {kNiveau[0], kNiveau[1], kNiveau[3]};
    KpGrens g3[3];
    if (A) KetenGrenzen(*A, n3, 3, kFamilie[0], g3, nulWaarden);
    else
        for (KpGrens& b : g3) b.lo = b.hi = 0;
    g[0] = g3[0], g[1] = g3[1], g[3] = g3[2];
    if (B) g[2] = KetenGrens(*B, kNiveau[2], kFamilie[2], nulWaarden);
    else g[2].lo = g[2].hi = 0;
    return g;
}

// Model-signed bounds of a set from chain bounds.
void MetTeken(const std::array<KpGrens, 4>& g, KpGrens (&uit)[4]) {
    for (int q = 0; q < 4; ++q) {
        const KpGrens& b = g[static_cast<std::size_t>(q)];
        if (!b.bekend()) {
            uit[q] = KpGrens{};
            continue;
        }
        const double s = Teken(q);
        uit[q].lo = s > 0 ? b.lo : -b.hi;
        uit[q].hi = s > 0 ? b.hi : -b.lo;
    }
}

// Extremes of the current case along every beam (the chains of the model's current lists); bars whose
// bounds show they cannot change an extreme are passed over.
void Extremen(RekContext& ctx, const RekenModel& m, int set, std::vector<KpBalkExtremen>& uit,
              KpCaseGrenzen* grenzen, bool overslaan) {
    if (!m.lijsten.huidigA) return;
    const RekLijstArray& A = *m.lijsten.huidigA;
    const RekLijstArray* B = m.lijsten.huidigB.get();
    if (grenzen) grenzen->assign(m.staven.size(), std::array<KpGrens, 4>{});
    KpKetenMonomen mA, mB;
    const std::vector<KpTermMonomen> termen3{{1.0, &mA}};
    std::vector<KpTermMonomen> termen4{{1.0, &mB}};
    KpSomKeten som3, som4;
    for (std::size_t s = 0; s < m.staven.size(); ++s) {
        const RekStaaf& st = m.staven[s];
        const int balk = st.balk - 1;
        if (s >= A.size() || !A[s]) continue;
        const RekLijst& k = *A[s];
        const RekLijst* kt = (B && s < B->size() && (*B)[s]) ? &*(*B)[s] : nullptr;
        // The bounds of the path the extremes take: a chain of monomials is evaluated as it is, a sampled one
        // through the look-up.  The load cases' rows keep the bounds of monomials (ExtremenSuperpositie takes them
        // only where every case's chain is one).
        const bool monomiaal = Monomiaal(k) && (!kt || Monomiaal(*kt));
        const std::array<KpGrens, 4> g = StaafGrenzen(&k, kt, !monomiaal);
        if (grenzen) (*grenzen)[s] = g;
        if (balk < 0 || balk >= static_cast<int>(uit.size())) continue;
        KpBalkExtremen& e = uit[static_cast<std::size_t>(balk)];
        KpGrens gt[4];
        MetTeken(g, gt);
        const double L = RekChainLength(k.data(), static_cast<int>(k.size()));
        // A bar passed over leaves the Hetényi cache as its sampling (StaafExtremen's last interval) would.
        if (overslaan && !KanWijzigen(e, gt, set) &&
            RekBeddingCacheNaBemonstering(ctx, k, L * 19 / 20, L * 20 / 20 - 1e-9, std::min(L, L * 20 / 20)))
            continue;
        // Polynomial stretches: their monomials by Horner's scheme (as the superposed combinations take them).
        mA.maak(KpKeten(k), 3);
        mB.maak(kt ? KpKeten(*kt) : KpKeten(), 4);
        termen4[0].k = kt ? &mB : nullptr;
        if (som3.bouw(termen3, 3) && (!kt || som4.bouw(termen4, 4))) {
            StukExtremen(som3, kt ? &som4 : nullptr, L, st.posInBalk, set, e);
            continue;
        }
        StaafExtremen([&](double x, int n, int fam) { return KetenWaarde(ctx, fam == 4 ? *kt : k, x, n, fam); }, L,
                      kt != nullptr, st.posInBalk, set, e);
    }
}

// The positions along a chain of the local extremes of the levels asked for (family 3: 1 shear, 2 moment,
// 4 deflection; family 4: 1 torque), as the kernel's search finds them (a zero of the level below, or a jump).
std::vector<double> ExtreemPosities(RekContext& ctx, const RekLijst& k, int familie, std::initializer_list<int> niveaus) {
    std::vector<double> uit;
    if (k.empty()) return uit;
    for (int niveau : niveaus) {
        RekKetenVraag v;
        v.zoekModus = 1;
        v.familie = familie;
        v.niveau = niveau;
        v.positie = k.front().begin();
        v.nieuweZoektocht = true;
        // Each answer lies at least 0.001 after the one before: a chain of n stretches has a bounded number.
        for (std::size_t i = 0; i < 4 * k.size() + 20; ++i) {
            RekChainValues(ctx, v, k.data(), static_cast<int>(k.size()));
            if (v.status != 0) break;
            uit.push_back(v.positie);
            v.positie += 0.001;
            v.nieuweZoektocht = false;
        }
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

// Samples the current case along every bar: each chain stretch at its two ends (just inside), at eight points
// between and at the local extremes of moment, shear, deflection and torque inside it, in beam order, so that the
// diagrams' peaks are the exact ones.
// The index of the first diagram point of every beam (the points are in beam order).
void IndexeerDiagram(KpResultaatSet& set) {
    set.diagramBalken.clear();
    const std::vector<KpDiagramPunt>& d = set.diagram;
    if (d.empty()) return;
    const int balken = d.back().balk + 1;
    if (balken <= 0) return;
    set.diagramBalken.assign(static_cast<std::size_t>(balken) + 1, 0);
    std::size_t i = 0;
    for (int b = 0; b < balken; ++b) {
        set.diagramBalken[static_cast<std::size_t>(b)] = static_cast<uint32_t>(i);
        while (i < d.size() && d[i].balk <= b) ++i;
    }
    set.diagramBalken.back() = static_cast<uint32_t>(d.size());
}
void Diagrammen(RekContext& ctx, const RekenModel& m, std::vector<KpDiagramPunt>& uit) {
    if (!m.lijsten.huidigA) return;
    const RekLijstArray& A = *m.lijsten.huidigA;
    const RekLijstArray* B = m.lijsten.huidigB.get();
    const double sV = KPEXT_BEP_WISKUNDIG_TEKEN(3), sM = KPEXT_BEP_WISKUNDIG_TEKEN(5),
                 sW = KPEXT_BEP_WISKUNDIG_TEKEN(12), sT = KPEXT_BEP_WISKUNDIG_TEKEN(4);
    for (std::size_t s = 0; s < m.staven.size(); ++s) {
        const RekStaaf& st = m.staven[s];
        if (st.balk < 1 || s >= A.size() || !A[s]) continue;
        const RekLijst& k = *A[s];
        const RekLijst* kt = (B && s < B->size() && (*B)[s]) ? &*(*B)[s] : nullptr;
        std::vector<double> extremen = ExtreemPosities(ctx, k, 3, {1, 2, 4});
        if (kt) {
            const std::vector<double> t = ExtreemPosities(ctx, *kt, 4, {1});
            extremen.insert(extremen.end(), t.begin(), t.end());
            std::sort(extremen.begin(), extremen.end());
        }
        std::vector<double> xs;
        for (const RekResultPoint& p : k) {
            const double a = p.begin(), b = p.eind();
            if (!(b > a)) continue;
            const double eps = std::min(1e-9, (b - a) * 1e-6);
            xs.clear();
            for (int i = 0; i <= 9; ++i) xs.push_back(i == 0 ? a + eps : i == 9 ? b - eps : a + (b - a) * i / 9.0);
            for (double e : extremen)
                if (e > a + 1e-6 && e < b - 1e-6) xs.push_back(e);
            std::sort(xs.begin(), xs.end());
            for (double x : xs) {
                double M = 0, V = 0, w = 0, T = 0, r = 0;
                RekResultPointValue(ctx, p, 2, 3, x, M);
                RekResultPointValue(ctx, p, 1, 3, x, V);
                RekResultPointValue(ctx, p, 3, 3, x, r);
                RekResultPointValue(ctx, p, 4, 3, x, w);
                if (kt) T = KetenWaarde(ctx, *kt, x, 1, 4);
                // Each level of the chain is the integral of the one before: dw/dx is its level-3 value (and dM/dx
                // its shear, KpMomentHelling), in the chain's sign.
                uit.push_back({st.balk - 1, st.posInBalk + (x - p.oorsprong), sM * M, sV * V, sT * T, sW * w, sW * r});
            }
        }
    }
}
// Extremes of a combination built by superposition: per bar its bounds from the cases' bounds; where they
// may change an extreme, the values are the factored sums of the cases' chain values.
struct KpGevalData;
struct KpSuperSet {
    int set = 0;
    std::vector<std::pair<int, double>> termen;
};
// A bound held in single precision, rounded outward (lo down, hi up): it still holds the double bound.
float NaarBeneden(double x) {
    float f = static_cast<float>(x);
    if (static_cast<double>(f) > x) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}
float NaarBoven(double x) {
    float f = static_cast<float>(x);
    if (static_cast<double>(f) < x) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

// The load cases' bounds bar by bar (row s * nBG + c), as the combinations add them up: a bar's combinations
// visit one bar's rows while they are at hand.  The bounds are kept with the model sign applied (as MetTeken),
// in single precision rounded outward (a row is a third of the doubles' pages; every bound only decides which
// sets are evaluated, so a wider one changes no result), each with its size max(|lo|, |hi|) for the margin of a
// sum.  A bound beyond the single range makes the row unknown (its sets are evaluated).
struct KpGevalGrenzen {
    struct Rij {
        float lo[4], hi[4];
        double grootte(int q) const { return std::max(std::fabs(double{lo[q]}), std::fabs(double{hi[q]})); }
    };
    std::size_t nBG = 0, nS = 0;
    std::unique_ptr<Rij[]> rij;  // a row is read only where bekend is 1 (the rows are not cleared first)
    std::vector<char> bekend;    // 1: the bounds of every quantity are known
    void begin(std::size_t aantalStaven, std::size_t n) {
        nBG = n;
        nS = aantalStaven;
        rij.reset(new Rij[nS * n]);
        bekend.assign(nS * n, 0);
    }
    void zet(std::size_t c, const KpCaseGrenzen& g) {
        constexpr double kGrens = std::numeric_limits<float>::max();
        for (std::size_t s = 0; s < g.size() && s < nS; ++s) {
            Rij& r = rij[s * nBG + c];
            bool alle = true;
            for (std::size_t q = 0; q < 4; ++q) alle = alle && g[s][q].bekend();
            KpGrens gt[4];
            if (alle) MetTeken(g[s], gt);
            for (std::size_t q = 0; q < 4 && alle; ++q)
                alle = std::fabs(gt[q].lo) <= kGrens && std::fabs(gt[q].hi) <= kGrens;
            bekend[s * nBG + c] = alle ? 1 : 0;
            if (!alle) continue;
            for (std::size_t q = 0; q < 4; ++q) {
                r.lo[q] = NaarBeneden(gt[q].lo);
                r.hi[q] = NaarBoven(gt[q].hi);
            }
        }
    }
};
void ExtremenSuperpositie(RekContext& ctx, const RekenModel& m, const std::vector<KpSuperSet>& sets,
                          const std::vector<KpGevalData>& gevallen, const KpGevalGrenzen& grenzen,
                          std::vector<KpBalkExtremen>& uit);

// The concentrated span loads on the bar ends of the case just solved (its applied loads, as its result chains
// place them), for the bars that have any; bars without results (inactive, a tension bar switched off) none.
std::vector<RekStaafResultaat> EindPuntLasten(const RekenModel& m, const std::vector<RekStaafWerk>& werk, int g) {
    std::vector<RekStaafResultaat> uit;
    std::vector<double> verpl;
    std::vector<int> positie;
    for (const RekStaafWerk& w : werk) {
        if (w.inactief || (w.soort == STAAF_TREK && (w.beginAansluiting[0] < 1 || w.eindAansluiting[0] < 1)))
            continue;
        if (std::none_of(w.toegepast.begin(), w.toegepast.end(),
                         [](const RekSpanLast& l) { return l.soort == 'P' || l.soort == 'M'; }))
            continue;
        if (positie.empty()) RekKnoopVerplaatsingen(m, verpl, positie);
        RekStaafResultaat r;
        r.geval = g + 1;
        r.staaf = w.staaf + 1;
        r.v = RekEindPuntLasten(RekMaakStaafInvoer(m, w, verpl, positie));
        if (std::any_of(r.v.begin(), r.v.end(), [](double x) { return x != 0.0; })) uit.push_back(r);
    }
    return uit;
}

KpResultaatSet Bewaar(const RekenModel& m, int g) {
    KpResultaatSet s;
    s.label = RekCaseLabel(m, g);
    s.naam = g < m.aantalGevallen() ? m.belastingGevallen[static_cast<std::size_t>(g)].naam
                                    : m.kombinaties[static_cast<std::size_t>(g - m.aantalGevallen())].naam;
    s.kop = m.gevalKop;
    s.geval = g + 1;
    return s;
}

template <class Rij, int32_t Rij::*Nummer>
std::vector<Rij> Som(const KpResultaatSet& s, KpCompacteTabel<Rij, Nummer> KpSetTabellen::*veld) {
    using Tabel = KpCompacteTabel<Rij, Nummer>;
    if (s.tabellen) return ((*s.tabellen).*veld).rijen();
    if (s.termen.empty()) return {};
    // The rows as the first term numbers them, every value +0.
    const Tabel& eerste = (*s.termen[0].first).*veld;
    std::vector<Rij> uit(eerste.size());
    for (std::size_t i = 0; i < uit.size(); ++i) {
        uit[i].geval = s.geval;
        uit[i].*Nummer = eerste.nummer(i);
    }
    // Only the columns a case keeps: the others are +0 in every row, and f x (+0) added to a sum changes no bit of
    // it (a sum that starts at +0 is never -0). Every value gets its terms in their order; the rows go by blocks, all
    // terms on a block before the next (the block's sums stay in the first-level cache, each table is read front to
    // back once).
    struct Term {
        const Tabel* bron;
        double f;
        std::size_t n, a;
        std::size_t kol[Tabel::K];
    };
    static thread_local std::vector<Term> termen;
    termen.clear();
    for (const auto& [t, f] : s.termen) {
        const Tabel& bron = (*t).*veld;
        Term& w = termen.emplace_back();
        w.bron = &bron;
        w.f = f;
        w.n = std::min(uit.size(), bron.size());
        w.a = bron.aantalKolommen();
        for (std::size_t k = 0; k < w.a; ++k) w.kol[k] = bron.kolom(k);
    }
    constexpr std::size_t kBlok = 8;  // rows per block: 8 did better than 1, 32 and 64 at the limits
    for (std::size_t b = 0; b < uit.size(); b += kBlok) {
        for (const Term& t : termen) {
            const std::size_t e = std::min(b + kBlok, t.n), a = t.a;
            const double f = t.f;
            for (std::size_t i = b; i < e; ++i) {
                const double* w = t.bron->rijWaarden(i);
                double* u = uit[i].v.data();
                for (std::size_t k = 0; k < a; ++k) u[t.kol[k]] += f * w[k];
            }
        }
    }
    return uit;
}

}  // namespace

double KpMomentHelling(const KpDiagramPunt& p) {
    static const double s = KPEXT_BEP_WISKUNDIG_TEKEN(5) / KPEXT_BEP_WISKUNDIG_TEKEN(3);
    return s * p.V;
}


std::vector<RekKnoopResultaat> KpResultaatSet::knopen() const { return Som(*this, &KpSetTabellen::knopen); }
std::vector<RekKnoopResultaat> KpResultaatSet::reacties() const { return Som(*this, &KpSetTabellen::reacties); }
std::vector<RekStaafResultaat> KpResultaatSet::staven() const { return Som(*this, &KpSetTabellen::staven); }

std::vector<RekStaafResultaat> KpResultaatSet::eindKrachten() const {
    std::vector<RekStaafResultaat> uit = staven();
    // The stored start values have their sign reversed: a load on the start is taken off, one on the end added.
    auto neem = [&uit](const KpSetTabellen& t, double f) {
        for (const RekStaafResultaat& l : t.eindPuntLasten) {
            const std::size_t b = static_cast<std::size_t>(l.staaf - 1);
            if (l.staaf < 1 || b >= uit.size()) continue;
            for (std::size_t j = 0; j < 6; ++j) {
                uit[b].v[j] -= f * l.v[j];
                uit[b].v[j + 6] += f * l.v[j + 6];
            }
        }
    };
    if (tabellen) neem(*tabellen, 1.0);
    else
        for (const auto& [t, f] : termen) neem(*t, f);
    return uit;
}

namespace {

// Factor of a load as the load vector takes it: its own factor, else the case factor, else 1.
double EigenFactor(double eigen, double geval) {
    if (std::fabs(eigen) >= 0.001) return eigen;
    if (std::fabs(geval) >= 0.001) return geval;
    return 1.0;
}

}  // namespace

KpLastFactoren KpGevalLastFactoren(const RekenModel& m, int g) {
    KpLastFactoren d;
    const RekBelastingGeval& bg = m.belastingGevallen[static_cast<std::size_t>(g)];
    for (const RekStaafLast& l : bg.staafLasten) {
        const double b = std::fabs(EigenFactor(l.factor, bg.factor));
        if (b > 1e-4) d.minLast = std::min(d.minLast, b);
        else d.maxVervallen = std::max(d.maxVervallen, b);
    }
    d.knoopLasten = !bg.knoopLasten.empty();
    d.temperatuur = !bg.temperatuurLasten.empty();
    d.eigenFactor = std::fabs(bg.factor) < 0.001 ? 1.0 : bg.factor;
    d.eigenGewicht[0] = bg.eigenGewichtX;
    d.eigenGewicht[1] = bg.eigenGewichtZ;
    return d;
}

bool KpSuperpositieTermen(const RekenModel& m, int k, std::vector<std::pair<int, double>>& termen,
                          const std::function<const KpLastFactoren*(int)>& geval) {
    termen.clear();
    const RekKombinatie& c = m.kombinaties[static_cast<std::size_t>(k)];
    const int nBG = m.aantalGevallen();
    for (int t = c.eersteTerm; t < c.eersteTerm + c.aantalTermen; ++t) {
        const int lg = m.termen[static_cast<std::size_t>(t)].belastingGeval;
        if (lg < 1 || lg > nBG) continue;
        const KpLastFactoren* d = geval(lg - 1);
        if (!d) return false;
        const double tf = RekCombTermFactor(m, lg, k, -1, nullptr);
        const double a = std::fabs(tf);
        if (d->minLast < 1e300 && !(a * d->minLast > 1e-4)) return false;
        if (d->maxVervallen > 0 && a * d->maxVervallen > 1e-4) return false;
        if ((d->knoopLasten || d->temperatuur) && a <= 1e-4) return false;
        // Self weight below 1e-6 x the density is left out, in the case and in the combination alike.
        for (double e : d->eigenGewicht)
            if ((std::fabs(1.0 * d->eigenFactor * e) < 1e-6) != (std::fabs(tf * d->eigenFactor * e) < 1e-6)) return false;
        termen.emplace_back(lg - 1, tf);
    }
    return true;
}

bool KpZelfdeSysteemMatrix(const RekenModel& m) {
    for (const RekSteunpunt& r : m.steunpunten)
        if (r.soort == STEUN_VEERKURVE || r.soort == STEUN_VOORGESCHREVEN || r.belastingGeval != 0 ||
            r.richtingRij != 0)
            return false;
    for (const RekStaaf& s : m.staven)
        if (s.soort != STAAF_GEWOON) return false;
    for (const RekStaafDeel& d : m.staafDelen)
        if (d.gebed && !m.beddingZonderLoslaten) return false;
    return true;
}

namespace {

// What a load case leaves for the combinations that are built from it by superposition.
struct KpGevalData {
    std::shared_ptr<const KpSetTabellen> tabellen;
    RekGevalKop kop;
    KpKetenBlok A, B;           // the chains of every bar
    // Node results A in flat rows for the superposed combinations: the three columns a grillage node moves in
    // (w, rx, ry) where the other three of every node are +0 exactly (their factored sums are +0 then too);
    // kolommen 6 and no rows: the table is summed.
    std::vector<double> knopen;
    int kolommen = 6;
    bool meldingen = false;     // its load vector gave messages (a combination must repeat them)
    KpLastFactoren lasten;      // what the combinations' factors may do to its loads
    bool geldig = false;
};

// The terms of combination k as the load vector takes them (KpSuperpositieTermen), from the cases kept here.
bool SuperpositieTermen(const RekenModel& m, int k, const std::vector<KpGevalData>& gevallen,
                        std::vector<std::pair<int, double>>& termen) {
    return KpSuperpositieTermen(m, k, termen, [&](int g) -> const KpLastFactoren* {
        const KpGevalData& d = gevallen[static_cast<std::size_t>(g)];
        return d.geldig && !d.meldingen ? &d.lasten : nullptr;
    });
}

// The columns of node results A that a grillage node moves in: w, rx, ry (rek_kernel.h).
constexpr std::size_t kKnoopKolom[3] = {2, 3, 4};

// The node results A of case d in its flat rows: w, rx, ry of every node where its other columns are +0 exactly.
void VulKnoopRijen(KpGevalData& d) {
    const KpKnoopTabel& t = d.tabellen->knopen;
    const bool drie = t.kolomNul(0) && t.kolomNul(1) && t.kolomNul(5);
    d.kolommen = drie ? 3 : 6;
    d.knopen.clear();
    if (!drie) return;  // summed from the table
    d.knopen.resize(3 * t.size());
    double* u = d.knopen.data();
    for (std::size_t i = 0; i < t.size(); ++i) {
        const RekKnoopResultaat r = t.rij(i);
        for (std::size_t j : kKnoopKolom) *u++ = r.v[j];
    }
}

// The node results A of a superposed combination (for its header and checks): the factored sum over the terms,
// value by value in term order (as KpResultaatSet::knopen sums them).  Where every term's case has its other
// columns +0, only w, rx and ry are summed, in the flat rows of the cases (som: work list): the sums of the others
// are +0 (+0 plus f x +0 or -0 stays +0).  Otherwise the cases' tables are summed column by column.
void SuperponeerKnopen(std::vector<RekKnoopResultaat>& uit, const std::vector<KpGevalData>& gevallen,
                       const std::vector<std::pair<int, double>>& termen, int g, std::vector<double>& som) {
    if (termen.empty()) {
        for (RekKnoopResultaat& r : uit) r.v.fill(0);
        return;
    }
    const KpKnoopTabel& eerste = gevallen[static_cast<std::size_t>(termen[0].first)].tabellen->knopen;
    const std::size_t n = eerste.size();
    bool drie = true;
    for (const auto& [c, f] : termen) drie = drie && gevallen[static_cast<std::size_t>(c)].kolommen == 3;
    uit.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        uit[i].geval = g + 1;
        uit[i].knoop = eerste.nummer(i);
        uit[i].v = {0, 0, 0, 0, 0, 0};
    }
    if (!drie) {
        for (const auto& [c, f] : termen) {
            const KpKnoopTabel& bron = gevallen[static_cast<std::size_t>(c)].tabellen->knopen;
            for (std::size_t i = 0; i < n && i < bron.size(); ++i) {
                const RekKnoopResultaat b = bron.rij(i);
                for (std::size_t j = 0; j < 6; ++j) uit[i].v[j] += f * b.v[j];
            }
        }
        return;
    }
    som.assign(3 * n, 0.0);
    double* __restrict u = som.data();
    std::size_t t = 0;
    // Four terms a pass where their rows are whole: (((u + f0 b0) + f1 b1) + f2 b2) + f3 b3 is, value by value,
    // the sum of four passes of one term.
    auto rij = [&](std::size_t i) -> const std::vector<double>& {
        return gevallen[static_cast<std::size_t>(termen[i].first)].knopen;
    };
    for (; t + 4 <= termen.size(); t += 4) {
        if (rij(t).size() != som.size() || rij(t + 1).size() != som.size() || rij(t + 2).size() != som.size() ||
            rij(t + 3).size() != som.size())
            break;
        const double* __restrict b0 = rij(t).data();
        const double* __restrict b1 = rij(t + 1).data();
        const double* __restrict b2 = rij(t + 2).data();
        const double* __restrict b3 = rij(t + 3).data();
        const double f0 = termen[t].second, f1 = termen[t + 1].second, f2 = termen[t + 2].second,
                     f3 = termen[t + 3].second;
        for (std::size_t i = 0; i < som.size(); ++i) u[i] = (((u[i] + f0 * b0[i]) + f1 * b1[i]) + f2 * b2[i]) + f3 * b3[i];
    }
    for (; t < termen.size(); ++t) {
        const std::vector<double>& bron = rij(t);
        const double f = termen[t].second;
        const std::size_t k = std::min(som.size(), bron.size());
        const double* __restrict b = bron.data();
        for (std::size_t i = 0; i < k; ++i) u[i] += f * b[i];
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < 3; ++j) uit[i].v[kKnoopKolom[j]] = som[3 * i + j];
}

}  // namespace

KpAnalyse KpAnaliseerProject(KpModel& model, const KpAnalyseOpties& opties) {
    KpAnalyse uit;
    // The window stays up for the whole run and goes on every way out.
    struct Venster {
        KpRekVoortgangUi* ui;
        explicit Venster(KpRekVoortgangUi* v) : ui(v) {
            if (ui) ui->Start(KpRekVoortgangTitel(), KpRekVoortgangTekst());
        }
        ~Venster() {
            if (ui) ui->Einde();
        }
    } venster(opties.voortgang);
    uit.conversie = RekConverteerModel(model);
    for (const KpConversieMelding& c : uit.conversie.meldingen) uit.meldingen.push_back(c.titel + ": " + c.tekst);
    if (uit.conversie.code != 0) {
        uit.code = uit.conversie.code;
        return uit;
    }
    RekenModel& m = *uit.conversie.model;
    RekContext ctx;
    auto meldingen = [&] {
        for (const RekMelding& r : ctx.meldingen) uit.meldingen.push_back(r.onderwerp + ": " + r.tekst);
        ctx.meldingen.clear();
        if (uit.code == REK_AFGEBROKEN && (uit.meldingen.empty() || uit.meldingen.front() != "Berekening afgebroken."))
            uit.meldingen.insert(uit.meldingen.begin(), "Berekening afgebroken.");  // first: the view shows it
    };
    if (KpRekVoortgangUi* v = opties.voortgang) {
        // The kernel polls the abort within its iterations and shows its progress texts.
        ctx.isAfgebroken = [v] { return v->Afgebroken(); };
        ctx.voortgang = [v](const std::string& t) { v->Melding(t); };
        ctx.laatsteVoortgang = -1000;
    }
    // Between the sets: the bar, and an abort asked stops the run.
    auto volgendeSet = [&](int g, int n) {
        if (!opties.voortgang) return true;
        opties.voortgang->Stap(g, n);
        return !opties.voortgang->Afgebroken();
    };
    RekAnalyse an(ctx, m);
    int rc = an.analyseer();
    if (rc != REK_OK) {
        uit.code = rc;
        meldingen();
        return uit;
    }
    const int nBG = m.aantalGevallen();
    const int nSets = nBG + m.aantalKombinaties();
    uit.balken.assign(m.balken.size(), KpBalkExtremen{});
    uit.sets.reserve(static_cast<std::size_t>(nSets));
    // The sets' tables in large blocks, held by every set that keeps its tables.
    const auto opslag = std::make_shared<KpBlokOpslag>();
    auto naGeval = [&](int g, KpCaseGrenzen* grenzen) {
        KpResultaatSet set = Bewaar(m, g);
        // The tables are copied into the set; the model's tables are emptied for the next case, their storage
        // kept for it (the last set leaves them in the model).
        auto t = std::make_shared<KpSetTabellen>();
        t->knopen.bewaar(m.knoopResA, g + 1, *opslag);
        t->reacties.bewaar(m.knoopResB, g + 1, *opslag);
        t->staven.bewaar(m.staafRes, g + 1, *opslag);
        t->eindPuntLasten = EindPuntLasten(m, an.werk(), g);
        t->opslag = opslag;
        set.tabellen = std::move(t);
        if (g + 1 < nSets) {
            m.knoopResA.clear();
            m.knoopResB.clear();
            m.staafRes.clear();
        }
        uit.sets.push_back(std::move(set));
        if (opties.extremen) Extremen(ctx, m, g, uit.balken, grenzen, opties.overslaan);
        if (opties.diagrammen) {
            Diagrammen(ctx, m, uit.sets.back().diagram);
            IndexeerDiagram(uit.sets.back());
        }
    };
    // The load situations of the project (checkerboard load cases, psi factors of combination terms): every
    // case is run in each of its situations, case by case.
    KpRekBelSituaties situaties(model, m);
    KpRekSituaties sit;
    situaties.Installeer(an, sit);

    // Shared factorisation: one for every case (sparse; the band where a refused pivot hands it the decision);
    // each case's right-hand side solved with it.
    bool gedeeld = opties.gedeeldeFactorisatie && nSets > 1 && !situaties.Nodig() && KpZelfdeSysteemMatrix(m);
    if (gedeeld) {
        const RekBandOplosser& opl = an.oplosser();
        std::vector<RekStaafWerk>& werk = an.werk();
        const std::vector<char> inactief;
        RekVasteMatrix systeem;
        // The bar work records of the first case hold the bar matrices that the system is built from.
        std::vector<double> rhs;
        RekStartCase(m, werk, 0);
        rc = RekBuildLoadVector(ctx, m, werk, 1, 0, an.factoren, rhs, opl.positie(), inactief);
        if (rc == REK_OK) {
            // An equation without stiffness or a refused factorisation is left to the case-by-case path, which
            // reports it.
            const int r = systeem.maak(m, werk, opl);
            if (r == REK_GEHEUGEN) rc = r;
            else if (r != REK_OK) gedeeld = false;
        }
        if (rc != REK_OK) {
            uit.code = rc;
            meldingen();
            return uit;
        }
        if (gedeeld) {
            uit.factorisaties = 1;
            uit.gedeeldGebruikt = true;
            std::vector<int> vast;  // equations held at zero
            for (const RekSteunpunt& r : m.steunpunten)
                if (r.soort == STEUN_VAST) vast.push_back(3 * opl.positie()[static_cast<std::size_t>(r.knoop - 1)] + r.slot());
            // A combination of a linear model is the factored sum of its load cases (the load vector adds the
            // cases' loads with the term factors): its results are superposed, not solved.  Without factor
            // functions only; a combination whose loads the factors would thin out is solved.  The sampled
            // diagrams come from a set's own chains, so a run that keeps them solves its combinations.
            const bool superpositie = !opties.diagrammen && !an.factoren.staafLast && !an.factoren.knoopLast && !an.factoren.temperatuur &&
                                      !an.factoren.termStaaf && !an.factoren.termKnoop;
            std::vector<KpGevalData> gevallen(static_cast<std::size_t>(nBG));
            KpGevalGrenzen grenzen;  // the cases' bounds for the superposed combinations' extremes
            std::vector<double> knoopSom;
            KpCaseGrenzen caseGrenzen;
            if (opties.extremen) grenzen.begin(m.staven.size(), static_cast<std::size_t>(nBG));
            std::vector<std::pair<int, double>> termen;
            std::vector<KpSuperSet> uitgesteld;  // superposed combinations whose extremes follow, bar by bar
            // The current lists after a load case are its own until the next set is solved; a run that ends there
            // leaves none (as the model's lists of a load case that moved on).
            bool laatsteWasGeval = false;
            for (int g = 0; g < nSets; ++g) {
                if (!volgendeSet(g, nSets)) {
                    rc = REK_AFGEBROKEN;
                    break;
                }
                if (g >= nBG && superpositie && SuperpositieTermen(m, g - nBG, gevallen, termen)) {
                    // The node results for the header and the checks; the tables of the set are the factored
                    // sums of the cases' tables, made when asked.
                    SuperponeerKnopen(m.knoopResA, gevallen, termen, g, knoopSom);
                    RekGevalKop& kop = m.gevalKop;
                    kop = RekGevalKop{};
                    kop.geval = g + 1;
                    for (const auto& [c, f] : termen) {
                        const RekGevalKop& k = gevallen[static_cast<std::size_t>(c)].kop;
                        kop.totaal1 += f * k.totaal1;
                        kop.totaal2 += f * k.totaal2;
                        for (int i = 0; i < 3; ++i) kop.somKracht[static_cast<std::size_t>(i)] += f * k.somKracht[static_cast<std::size_t>(i)];
                    }
                    bool eindig = true;  // acted on after the checks, as a solved set
                    for (const RekKnoopResultaat& r : m.knoopResA) {
                        for (std::size_t i = 0; i < 3; ++i)
                            kop.maxTranslatie[i] = std::max(kop.maxTranslatie[i], std::fabs(r.v[i]));
                        for (double v : r.v) eindig = eindig & std::isfinite(v);
                    }
                    RekCaseChecks(ctx, m, g, an.controles);
                    m.status = g + 1;
                    if (!eindig) {
                        ctx.melding(0, "Rekenmodel", RekCaseLabel(m, g) + ": de resultaten bevatten een getal dat niet eindig is.");
                        rc = REK_NIET_EINDIG;
                        break;
                    }
                    KpResultaatSet set = Bewaar(m, g);
                    for (const auto& [c, f] : termen) set.termen.emplace_back(gevallen[static_cast<std::size_t>(c)].tabellen, f);
                    uit.sets.push_back(std::move(set));
                    if (opties.extremen) uitgesteld.push_back({g, termen});
                    continue;
                }
                const std::size_t voor = ctx.meldingen.size();
                RekStartCase(m, werk, g);
                rc = RekBuildLoadVector(ctx, m, werk, 1, g, an.factoren, rhs, opl.positie(), inactief);
                if (rc != REK_OK) break;
                const bool gemeld = ctx.meldingen.size() != voor;
                for (int e : vast) rhs[static_cast<std::size_t>(e)] = 0.0;
                systeem.los(rhs.data());
                laatsteWasGeval = false;
                rc = RekAfterCase(ctx, m, werk, g, rhs, opl.positie(), inactief, an.controles);
                bool eindig = true;
                for (double v : rhs) eindig = eindig && std::isfinite(v);
                if (rc == REK_OK && !eindig) {
                    ctx.melding(0, "Rekenmodel", RekCaseLabel(m, g) + ": de resultaten bevatten een getal dat niet eindig is.");
                    rc = REK_NIET_EINDIG;
                }
                if (rc != REK_OK) break;
                if (g < nBG) {
                    KpGevalData& d = gevallen[static_cast<std::size_t>(g)];
                    naGeval(g, opties.extremen ? &caseGrenzen : nullptr);
                    if (opties.extremen) grenzen.zet(static_cast<std::size_t>(g), caseGrenzen);
                    d.tabellen = uit.sets.back().tabellen;
                    VulKnoopRijen(d);
                    d.kop = m.gevalKop;
                    // The chains are copied into one block each for the superposed extremes; the next case writes
                    // its own over the lists.
                    if (opties.extremen) {
                        d.A.vul(m.lijsten.huidigA.get());
                        d.B.vul(m.lijsten.huidigB.get());
                    }
                    laatsteWasGeval = true;
                    d.meldingen = gemeld;
                    d.lasten = KpGevalLastFactoren(m, g);
                    d.geldig = true;
                } else {
                    naGeval(g, nullptr);
                }
            }
            if (rc == REK_OK && !uitgesteld.empty()) ExtremenSuperpositie(ctx, m, uitgesteld, gevallen, grenzen, uit.balken);
            if (laatsteWasGeval) {
                m.lijsten.huidigA.reset();
                m.lijsten.huidigB.reset();
            }
            uit.code = rc;
            meldingen();
            return uit;
        }
    }
    // Case by case, each in its situations: the set holds the tables and diagrams of the first situation (every
    // field loaded); the extremes along the beams take every situation.
    for (int g = 0; g < nSets && rc == REK_OK; ++g) {
        if (!volgendeSet(g, nSets)) {
            rc = REK_AFGEBROKEN;
            break;
        }
        const int type = g < nBG ? 0 : m.kombinaties[static_cast<std::size_t>(g - nBG)].type;
        if (sit.generator) sit.generator(m, g, type);
        KpRekSituatieOmhullende omhullende;
        for (int s = 1;; ++s) {
            // The first situation's tables went into the set: the situations' envelope keeps them from here.
            if (s == 2 && g + 1 < nSets && uit.sets.back().tabellen) {
                const KpSetTabellen& t = *uit.sets.back().tabellen;
                t.knopen.rijen(m.knoopResA);
                t.reacties.rijen(m.knoopResB);
                t.staven.rijen(m.staafRes);
            }
            omhullende.VoorSituatie(m, s);
            rc = an.berekenGeval(g);
            ++uit.factorisaties;
            if (rc == REK_OK) rc = omhullende.NaSituatie(ctx, m, g, s);
            if (rc != REK_OK) break;
            if (s == 1) {
                naGeval(g, nullptr);
            } else {
                if (opties.extremen) Extremen(ctx, m, g, uit.balken, nullptr, opties.overslaan);
                if (opties.diagrammen && g < nBG) {
                    // The situation's own diagram and support reactions, for the output spy's steps through the
                    // situations (its other tables are not kept).
                    KpResultaatSet sit;
                    sit.label = uit.sets.back().label;
                    sit.geval = g + 1;
                    auto t = std::make_shared<KpSetTabellen>();
                    t->reacties.bewaar(m.knoopResB, g + 1, *opslag);
                    t->opslag = opslag;
                    sit.tabellen = std::move(t);
                    Diagrammen(ctx, m, sit.diagram);
                    IndexeerDiagram(sit);
                    uit.sets.back().situaties.push_back(std::move(sit));
                }
            }
            if (!sit.volgende || sit.volgende(m, type) < 0) break;
        }
        if (rc == REK_OK) omhullende.NaGeval(m, g);
    }
    uit.code = rc;
    meldingen();
    return uit;
}

namespace {

void ExtremenSuperpositie(RekContext& ctx, const RekenModel& m, const std::vector<KpSuperSet>& sets,
                          const std::vector<KpGevalData>& gevallen, const KpGevalGrenzen& grenzen,
                          std::vector<KpBalkExtremen>& uit) {
    const std::size_t nBG = gevallen.size(), nS = m.staven.size(), nC = sets.size();
    std::vector<KpTermKetens> kt;
    RekLijst werkA, werkB;  // a case's chains of the bar at hand, made again for its monomials
    std::vector<KpTermMonomen> t3, t4;
    KpSomKeten som3, som4;
    // Per case the monomials of its chains on the bar at hand, made when a combination first needs them.
    std::vector<KpKetenMonomen> mA(nBG), mB(nBG);
    std::vector<char> gemaakt(nBG);
    // Per case the sets that take it, once a term: (index into sets, factor).
    std::vector<std::vector<std::pair<int, double>>> perGeval(nBG);
    std::vector<double> somFactoren(nC, 0.0);  // per set the sum of its |factors|
    std::vector<double> somPositief(nC, 0.0);  // per set the sum of its positive factors
    for (std::size_t i = 0; i < nC; ++i)
        for (const auto& [c, f] : sets[i].termen) {
            perGeval[static_cast<std::size_t>(c)].emplace_back(static_cast<int>(i), f);
            somFactoren[i] += std::fabs(f);
            if (f > 0) somPositief[i] += f;
        }
    // Per set its sums on the bar at hand (valid where the stamp is the bar's).
    struct KpSetGrens {
        long stempel = 0;
        bool onbekend = false;
        double lo[4] = {0, 0, 0, 0}, hi[4] = {0, 0, 0, 0};
    };
    std::vector<KpSetGrens> sg(nC);
    // The rows of the bar at hand in double precision (valid where the row is known).
    struct KpRijD {
        double lo[4], hi[4], grootte[4];
    };
    std::vector<KpRijD> rijD(nBG);
    const KpSetGrens nulGrens{};  // a set that no case of the bar reaches
    long stempel = 0;
    for (std::size_t s = 0; s < nS; ++s) {
        const RekStaaf& st = m.staven[s];
        const int balk = st.balk - 1;
        if (balk < 0 || balk >= static_cast<int>(uit.size())) continue;
        KpBalkExtremen& e = uit[static_cast<std::size_t>(balk)];
        std::fill(gemaakt.begin(), gemaakt.end(), 0);
        // The cases' bounds hold for the sums of monomials: every set of the bar must be one (every case's chain
        // Monomiaal, one origin per family); otherwise every set is evaluated.
        bool monomiaal = true;
        for (const KpKetenBlok KpGevalData::*blok : {&KpGevalData::A, &KpGevalData::B}) {
            bool eerste = true;
            double o0 = 0;
            for (std::size_t c = 0; c < nBG && monomiaal; ++c) {
                bool punten = false;
                double o = 0;
                monomiaal = (gevallen[c].*blok).monomiaal(s, punten, o) && (!punten || eerste || o == o0);
                if (punten && eerste) o0 = o, eerste = false;
            }
        }
        const bool metGrenzen = monomiaal && grenzen.nBG == nBG && s < grenzen.nS;
        const KpGevalGrenzen::Rij* rij = metGrenzen ? grenzen.rij.get() + s * nBG : nullptr;
        const char* rijBekend = metGrenzen ? grenzen.bekend.data() + s * nBG : nullptr;
        // The sets' bounds on this bar: sum of factor x the cases' bounds (a negative factor swaps them), with a
        // margin of 1e-9 x the sum of the set's |factors| x the bar's largest case size (at least the sum of
        // |factor| x the cases' sizes, far above the rounding of ten terms).  Added case by case over the sets
        // that take the case.  The cases whose sizes stay below 1e-4 of the bar's largest (a load far away) are not added
        // one by one: together they lie within [kleinLo, kleinHi] (their least lo and largest hi, each taking 0 in,
        // for the cases a set leaves out) per unit of a positive factor, and the mirror of it per unit of a negative
        // one (they widen by at most 1e-4 of the largest case per unit of factor, far fewer sets are added up; a
        // quantity that is 0 or of one sign in all of them, such as a torque of 0, is not widened on the other
        // side).  A set with a case of unknown bounds is always evaluated.
        double kleinLo[4] = {0, 0, 0, 0}, kleinHi[4] = {0, 0, 0, 0}, klein[4] = {0, 0, 0, 0}, grootste[4] = {0, 0, 0, 0};
        if (metGrenzen) {
            ++stempel;
            // The bar's rows in double precision with their sizes, once per bar.
            for (std::size_t c = 0; c < nBG; ++c) {
                if (!rijBekend[c]) continue;
                KpRijD& d = rijD[c];
                for (int q = 0; q < 4; ++q) {
                    d.lo[q] = rij[c].lo[q];
                    d.hi[q] = rij[c].hi[q];
                    d.grootte[q] = rij[c].grootte(q);
                    grootste[q] = std::max(grootste[q], d.grootte[q]);
                }
            }
            for (std::size_t c = 0; c < nBG; ++c) {
                const KpRijD& b = rijD[c];
                if (rijBekend[c]) {
                    bool groot = false;
                    for (int q = 0; q < 4; ++q) groot = groot || b.grootte[q] > 1e-4 * grootste[q];
                    if (!groot) {
                        for (int q = 0; q < 4; ++q) {
                            kleinLo[q] = std::min(kleinLo[q], b.lo[q]);
                            kleinHi[q] = std::max(kleinHi[q], b.hi[q]);
                            klein[q] = std::max(klein[q], b.grootte[q]);
                        }
                        continue;
                    }
                }
                for (const auto& [i, f] : perGeval[c]) {
                    KpSetGrens& g = sg[static_cast<std::size_t>(i)];
                    if (g.stempel != stempel) g = KpSetGrens{stempel};
                    if (!rijBekend[c]) {
                        g.onbekend = true;
                        continue;
                    }
                    const double* bl = f >= 0 ? b.lo : b.hi;
                    const double* bh = f >= 0 ? b.hi : b.lo;
                    for (int q = 0; q < 4; ++q) {
                        g.lo[q] += f * bl[q];
                        g.hi[q] += f * bh[q];
                    }
                }
            }
        }
        auto kanWijzigen = [&](std::size_t i) {
            if (!metGrenzen) return true;
            const KpSetGrens& g = sg[i].stempel == stempel ? sg[i] : nulGrens;
            if (g.onbekend) return true;
            KpGrens gt[4];
            const double pos = somPositief[i], neg = somFactoren[i] - pos;
            for (int q = 0; q < 4; ++q) {
                const double marge = 1e-9 * (somFactoren[i] * grootste[q] + somFactoren[i] * klein[q]);
                gt[q].lo = g.lo[q] + (pos * kleinLo[q] - neg * kleinHi[q]) - marge;
                gt[q].hi = g.hi[q] + (pos * kleinHi[q] - neg * kleinLo[q]) + marge;
            }
            return KanWijzigen(e, gt, sets[i].set);
        };
        for (std::size_t i = 0; i < nC; ++i) {
            if (!kanWijzigen(i)) continue;
            // The set's values along the bar: the factored sums of the cases'.
            const int set = sets[i].set;
            t3.clear();
            t4.clear();
            int eerste = -1;  // the first term's case with a list of family 3
            bool torsie = false;
            for (const auto& [c, f] : sets[i].termen) {
                const KpGevalData& d = gevallen[static_cast<std::size_t>(c)];
                const bool heeftA = d.A.heeft(s), heeftB = d.B.heeft(s);
                if (eerste < 0 && heeftA) eerste = c;
                torsie = torsie || heeftB;
                const std::size_t cc = static_cast<std::size_t>(c);
                if (!gemaakt[cc]) {
                    mA[cc].maak(d.A.volledig(s, werkA) ? KpKeten(werkA) : KpKeten(), 3);
                    mB[cc].maak(d.B.volledig(s, werkB) ? KpKeten(werkB) : KpKeten(), 4);
                    gemaakt[cc] = 1;
                }
                t3.push_back({f, heeftA ? &mA[cc] : nullptr});
                t4.push_back({f, heeftB ? &mB[cc] : nullptr});
            }
            if (eerste < 0) continue;
            const double L = gevallen[static_cast<std::size_t>(eerste)].A.lengte(s);
            if (som3.bouw(t3, 3) && (!torsie || som4.bouw(t4, 4))) {
                StukExtremen(som3, torsie ? &som4 : nullptr, L, st.posInBalk, set, e);
                continue;
            }
            // Not polynomial: the terms' chains made again, their values summed.
            kt.clear();
            for (const auto& [c, f] : sets[i].termen) {
                const KpGevalData& d = gevallen[static_cast<std::size_t>(c)];
                KpTermKetens& t = kt.emplace_back();
                t.factor = f;
                t.A.er = d.A.volledig(s, t.lijstA);
                t.B.er = d.B.volledig(s, t.lijstB);
            }
            for (KpTermKetens& t : kt) {
                if (t.A.er) t.A = KpKeten(t.lijstA);
                if (t.B.er) t.B = KpKeten(t.lijstB);
            }
            StaafExtremen(
                [&](double x, int n, int fam) {
                    double v = 0;
                    for (const KpTermKetens& t : kt) {
                        const KpKeten& k = fam == 4 ? t.B : t.A;
                        if (k.er) v += t.factor * KetenWaarde(ctx, k, x, n, fam);
                    }
                    return v;
                },
                L, torsie, st.posInBalk, set, e);
        }
    }
}

}  // namespace

}  // namespace kprekdrv
