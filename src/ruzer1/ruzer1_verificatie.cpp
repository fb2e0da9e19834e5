// The cross-section verification of a concrete section (see ruzer1_verificatie.h).
#include "ruzer1_verificatie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

namespace ruzer1 {

namespace {

std::unique_ptr<BetonVerificatie>& Registratie()
{
    static std::unique_ptr<BetonVerificatie> v;
    return v;
}

// The strength class of EN 206 (cylinder / cube) of a characteristic strength, "C<fck>" when it is none of them.
std::string BetonNaam(double fck)
{
    static const int kKlassen[][2] = {{12, 15}, {16, 20}, {20, 25}, {25, 30}, {30, 37}, {35, 45}, {40, 50},
                                      {45, 55}, {50, 60}, {55, 67}, {60, 75}, {70, 85}, {80, 95}, {90, 105}};
    char b[32];
    for (const auto& k : kKlassen)
        if (std::fabs(fck - k[0]) < 0.01) {
            std::snprintf(b, sizeof b, "C%d/%d", k[0], k[1]);
            return b;
        }
    std::snprintf(b, sizeof b, "C%g", fck);
    return b;
}

// The grade of a reinforcing steel by its strength and ductility class (annex C: A 2.5 %, B 5 %, C 7.5 %).
std::string StaalNaam(const KpbetBetonStaal& s)
{
    const char klasse = s.eps_uk >= 0.075 - 1e-9 ? 'C' : s.eps_uk >= 0.05 - 1e-9 ? 'B' : 'A';
    char b[32];
    std::snprintf(b, sizeof b, "B%.0f%c", s.fyk, klasse);
    return b;
}

template <class M>
std::vector<KpbetSigmaEpsSegment> Diagram(const M& m)
{
    std::vector<KpbetSigmaEpsSegment> seg(64);
    const int n = KPBET_GetSigmaEpsDiagram_Direct(&m, seg.data(), static_cast<int>(seg.size()));
    seg.resize(static_cast<std::size_t>(std::clamp(n, 0, 64)));
    return seg;
}

std::optional<double> SpanningOpDiagram(const std::vector<KpbetSigmaEpsSegment>& d, double eps)
{
    constexpr double tol = 5e-11;
    for (const KpbetSigmaEpsSegment& s : d) {
        const double lo = std::min(s.eps_van, s.eps_tot), hi = std::max(s.eps_van, s.eps_tot);
        if (eps >= lo - tol && eps <= hi + tol) return s.a * eps * eps + s.b * eps + s.c;
    }
    return std::nullopt;
}

}  // namespace

void BetonVerificatie_ZetDoorsnede(const std::string& positie, const KpbetDoorsnede& d, int zijde)
{
    auto v = std::make_unique<BetonVerificatie>();
    v->positie = positie.substr(0, 9);
    v->zijde = zijde == 1 ? 1 : 0;
    v->drsn = d;
    for (std::size_t i = 0; i < d.betons.size() && i < 10; ++i) {
        VerificatieMateriaal m;
        m.beton = true;
        m.b = d.betons[i];
        m.naam = BetonNaam(m.b.fck);
        m.diagram = Diagram(m.b);
        v->materialen.push_back(std::move(m));
    }
    std::set<std::string> namen;
    int staal = 0;
    for (const KpbetLangsWap& w : d.staven) {
        if (staal >= 10) break;
        const std::string naam = StaalNaam(w.staal);
        if (!namen.insert(naam).second) continue;
        VerificatieMateriaal m;
        m.beton = false;
        m.s = w.staal;
        m.naam = naam;
        m.diagram = Diagram(m.s);
        v->materialen.push_back(std::move(m));
        ++staal;
    }
    Registratie() = std::move(v);
}

BetonVerificatie* BetonVerificatie_Get() { return Registratie().get(); }

void BetonVerificatie_Wis() { Registratie().reset(); }

bool BetonVerificatie_BerekenMnk(BetonVerificatie& v, int zijde)
{
    bool een = false;
    for (int t = 0; t < 4; ++t) {
        v.mnk[static_cast<std::size_t>(t)] = KpbetMnkDiagram{};
        v.mnkGeldig[static_cast<std::size_t>(t)] =
            KPBET_Bepaal_MnkDiagram(&v.drsn, 0.0, t, zijde, 0, 5, &v.mnk[static_cast<std::size_t>(t)], 0) == 1 &&
            !v.mnk[static_cast<std::size_t>(t)].kappa.empty();
        een |= v.mnkGeldig[static_cast<std::size_t>(t)];
    }
    return een;
}

std::optional<double> VerificatieSpanning(const VerificatieMateriaal& m, double eps)
{
    if (!std::isfinite(eps) || m.diagram.empty()) return std::nullopt;
    if (auto s = SpanningOpDiagram(m.diagram, eps)) return s;
    // A diagram of shortening only (concrete): a positive strain read as the same shortening.
    bool drukAlleen = true;
    for (const KpbetSigmaEpsSegment& s : m.diagram) drukAlleen &= std::max(s.eps_van, s.eps_tot) <= 1e-12;
    if (drukAlleen && eps > 0) return SpanningOpDiagram(m.diagram, -eps);
    return std::nullopt;
}

std::optional<double> VerificatieRek(const VerificatieMateriaal& m, double sigma)
{
    if (!std::isfinite(sigma) || m.diagram.empty()) return std::nullopt;
    if (std::fabs(sigma) < 0.001) return 0.0;
    bool drukAlleen = true;
    for (const KpbetSigmaEpsSegment& s : m.diagram) drukAlleen &= std::max(s.eps_van, s.eps_tot) <= 1e-12;
    const double doel = drukAlleen && sigma > 0 ? -sigma : sigma;
    for (const KpbetSigmaEpsSegment& s : m.diagram) {
        const double lo = std::min(s.eps_van, s.eps_tot), hi = std::max(s.eps_van, s.eps_tot);
        const double slo = s.a * lo * lo + s.b * lo + s.c, shi = s.a * hi * hi + s.b * hi + s.c;
        if ((doel - slo) * (doel - shi) > 0) continue;
        // sigma is monotonic on a segment of the design diagrams: bisection.
        double a = lo, b = hi;
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (a + b), sm = s.a * mid * mid + s.b * mid + s.c;
            if ((sm - doel) * (slo - doel) > 0) a = mid;
            else b = mid;
        }
        const double eps = 0.5 * (a + b);
        return drukAlleen && sigma > 0 ? -eps : eps;
    }
    return std::nullopt;
}

std::optional<VerificatieRekken> VerificatieRekkenBijPunt(const BetonVerificatie& v, const KpbetMnkDiagram& d, int i,
                                                         int n)
{
    if (i < 0 || i >= static_cast<int>(d.kappa.size()) || i >= static_cast<int>(d.M.size()) || n < 2) return std::nullopt;
    const KpbetDoorsnede& s = v.drsn;
    VerificatieRekken r;
    r.kappa = d.kappa[static_cast<std::size_t>(i)];
    r.M = d.M[static_cast<std::size_t>(i)];
    r.yOnder = s.ymin;
    r.yBoven = s.ymax;
    // The strain at the centroid level for which N = 0 (N grows with the strain: bisection), for the curvature
    // with the sign that gives the moment of the point.
    auto vlak = [&](double k, double& e0, double& M) {
        auto N = [&](double e) {
            double n0 = 0, m0 = 0;
            KPBET_Drsn_Krachten(&s, e - k * s.yc, k, &n0, &m0);
            return n0;
        };
        double lo = -0.2, hi = 0.2;
        if (N(lo) > 0 || N(hi) < 0) return false;
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            (N(mid) > 0 ? hi : lo) = mid;
        }
        e0 = 0.5 * (lo + hi) - k * s.yc;
        double n0 = 0;
        KPBET_Drsn_Krachten(&s, e0, k, &n0, &M);
        return true;
    };
    double e0 = 0, M = 0;
    // Up to the cracking moment the diagram is the uncracked gross section (E_cm, concrete in tension too): the
    // neutral axis lies at the centroid and the concrete stress is E_cm eps.
    const bool ongescheurd = std::fabs(r.M) <= std::fabs(d.Mcr) * (1 + 1e-9) && !s.betons.empty();
    if (ongescheurd) {
        r.e0 = -r.kappa * s.yc;
        for (int j = 0; j < n; ++j) {
            const double y = s.ymin + (s.ymax - s.ymin) * j / (n - 1);
            const double eps = r.e0 + r.kappa * y;
            const KpbetBeton* b = KPBET_GetBetonMatOpZ(&s, y);
            r.y.push_back(y);
            r.epsBeton.push_back(eps);
            r.sigmaBeton.push_back(b ? b->Ecm * eps : 0.0);
        }
        for (const KpbetLangsWap& w : s.staven) {
            const double eps = r.e0 + r.kappa * w.y;
            r.yStaaf.push_back(w.y);
            r.epsStaaf.push_back(eps);
            r.sigmaStaaf.push_back(KPBET_SigmaStaal(&w.staal, eps));
        }
        return r;
    }
    if (std::fabs(r.kappa) < 1e-15) {
        if (!vlak(0.0, e0, M)) return std::nullopt;
    } else if (!vlak(r.kappa, e0, M) || M * r.M < 0) {
        if (!vlak(-r.kappa, e0, M)) return std::nullopt;
        r.kappa = -r.kappa;
    }
    r.e0 = e0;
    for (int j = 0; j < n; ++j) {
        const double y = s.ymin + (s.ymax - s.ymin) * j / (n - 1);
        const double eps = e0 + r.kappa * y;
        const KpbetBeton* b = KPBET_GetBetonMatOpZ(&s, y);
        r.y.push_back(y);
        r.epsBeton.push_back(eps);
        r.sigmaBeton.push_back(b ? KPBET_SigmaBeton(b, eps) : 0.0);
    }
    for (const KpbetLangsWap& w : s.staven) {
        const double eps = e0 + r.kappa * w.y;
        r.yStaaf.push_back(w.y);
        r.epsStaaf.push_back(eps);
        r.sigmaStaaf.push_back(KPBET_SigmaStaal(&w.staal, eps));
    }
    return r;
}

}  // namespace ruzer1
