// The load situations of a project handed to the load-case loop.
#include "KpRekBelSituaties.h"
#include "KpRekVeldenEigenGewicht.h"
#include "rek_modus30.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace kprekdrv {

using namespace kprek;

namespace {

// Factor of a load as the load vector takes it without situations: its own factor, else the case factor, else 1.
double EigenFactor(double eigen, double geval) {
    if (std::fabs(eigen) >= 0.001) return eigen;
    if (std::fabs(geval) >= 0.001) return geval;
    return 1.0;
}

// The factor that the situations give the loads of load case `lc` (0-based) as a term of combination `k`
// (0-based) of type `type`: the momentary factor for types above 10, the psi factor of the term's intensity
// type 4, 5 or 6, else 1.
double TermSituatieFactor(const KpModel& p, int lc, int k, int type) {
    if (!p.g_pBelGevallen || lc < 0 || lc >= p.g_pBelGevallen->count) return 1.0;
    const LoadCase& r = *p.g_pBelGevallen->At<LoadCase>(lc);
    const int lu = r.LoadUnloadType;
    if (lu != 0 && lu != 1 && lu != 5) return 1.0;  // the loads keep their own factors
    if (type > 10 || (p.g_AlgGeg.Standard == 0 && lu == 5)) return r.FactorMomentaryTGB;
    if (!p.g_pCombinaties || k < 0 || k >= p.g_pCombinaties->count) return 1.0;
    const LoadCombination& c = *p.g_pCombinaties->At<LoadCombination>(k);
    for (int s = 0; s < kCombinatieSlots; ++s)
        if (c.Sets[s].LoadCaseID == lc + 1) {
            switch (c.Sets[s].IntensityType) {
            case 4: return r.Psi0;
            case 5: return r.Psi1;
            case 6: return r.Psi2;
            default: return 1.0;
            }
        }
    return 1.0;
}

}  // namespace

KpRekBelSituaties::KpRekBelSituaties(KpModel& project, RekenModel& m) : m_m(m) {
    m_sm.bron = &project;
    m_sm.aantalBelastingGevallen = m.aantalGevallen();
    m_sm.aantalKnopen = m.aantalKnopen();
    // Bars per node, and the nodes that carry a support row.
    std::vector<int> stavenPerKnoop(static_cast<std::size_t>(m.aantalKnopen()), 0);
    std::vector<char> gesteund(static_cast<std::size_t>(m.aantalKnopen()), 0);
    std::vector<char> verticaal(static_cast<std::size_t>(m.aantalKnopen()), 0);
    for (const RekSteunpunt& r : m.steunpunten)
        if (r.knoop >= 1 && r.knoop <= m.aantalKnopen()) {
            gesteund[static_cast<std::size_t>(r.knoop - 1)] = 1;
            if (r.vrijheidsgraad == 3) verticaal[static_cast<std::size_t>(r.knoop - 1)] = 1;
        }
    for (const RekStaaf& s : m.staven)
        for (int k : {s.beginKnoop, s.eindKnoop})
            if (k >= 1 && k <= m.aantalKnopen()) ++stavenPerKnoop[static_cast<std::size_t>(k - 1)];
    auto vrij = [&](int k) {
        return k >= 1 && k <= m.aantalKnopen() && !gesteund[static_cast<std::size_t>(k - 1)] &&
               stavenPerKnoop[static_cast<std::size_t>(k - 1)] == 1;
    };
    // Fields: runs of consecutive bars of one beam with the same span number.  A beam of more than one field
    // marks its first field when the beam starts free (a cantilever), its last when it ends free.
    for (int i = 0; i < m.aantalStaven(); ++i) {
        const RekStaaf& s = m.staven[static_cast<std::size_t>(i)];
        m_sm.kolomKnopen.push_back({s.beginKnoop - 1, s.eindKnoop - 1});
        const bool nieuw = i == 0 || s.balk != m.staven[static_cast<std::size_t>(i) - 1].balk ||
                           s.veld != m.staven[static_cast<std::size_t>(i) - 1].veld;
        if (nieuw) m_sm.velden.push_back(KpSitVeld{i, 0, s.balk - 1, false});
        ++m_sm.velden.back().aantalKolommen;
    }
    // The marks of the self-weight run when the model's field records hold them (load-shape kind 2: none).
    // A field marked at both ends is free at both: some field of a model the run solved is not (kind 0).
    const std::vector<RekVeld>& velden = m.lijsten.velden;
    const bool merkenBekend = velden.size() == m_sm.velden.size() &&
                              std::any_of(velden.begin(), velden.end(), [](const RekVeld& v) { return v.vormSoort != 0; });
    for (std::size_t v = 0; v < m_sm.velden.size(); ++v) {
        KpSitVeld& veld = m_sm.velden[v];
        if (merkenBekend) {
            veld.eindMerk = velden[v].vormSoort != 2;
            continue;
        }
        const bool eerste = v == 0 || m_sm.velden[v - 1].balk != veld.balk;
        const bool laatste = v + 1 == m_sm.velden.size() || m_sm.velden[v + 1].balk != veld.balk;
        if (eerste && laatste) continue;  // a beam of one field
        const RekStaaf& a = m.staven[static_cast<std::size_t>(veld.eersteKolom)];
        const RekStaaf& e = m.staven[static_cast<std::size_t>(veld.eersteKolom + veld.aantalKolommen - 1)];
        veld.eindMerk = (eerste && vrij(a.beginKnoop)) || (laatste && vrij(e.eindKnoop));
    }
    m_sm.balkEindMerk.assign(m.balken.size(), false);
    for (int g = 0; g < m.aantalGevallen(); ++g) {
        const LoadCase* r = project.g_pBelGevallen && g < project.g_pBelGevallen->count
                                ? project.g_pBelGevallen->At<LoadCase>(g) : nullptr;
        m_sm.loadUnloadType.push_back(r ? r->LoadUnloadType : 0);
    }
    for (const RekKombinatie& k : m.kombinaties) {
        KpSitCombinatie c;
        c.type = k.type;
        for (int t = k.eersteTerm; t < k.eersteTerm + k.aantalTermen && t < static_cast<int>(m.termen.size()); ++t)
            c.termen.emplace_back(m.termen[static_cast<std::size_t>(t)].belastingGeval - 1,
                                  m.termen[static_cast<std::size_t>(t)].factor);
        m_sm.combinaties.push_back(std::move(c));
    }
    m_sm.eigenStaafFactor = [this](int g, int, int last) {
        if (g < 0 || g >= m_m.aantalGevallen()) return 1.0;
        const RekBelastingGeval& bg = m_m.belastingGevallen[static_cast<std::size_t>(g)];
        if (last < 0 || last >= static_cast<int>(bg.staafLasten.size())) return 1.0;
        return EigenFactor(bg.staafLasten[static_cast<std::size_t>(last)].factor, bg.factor);
    };
    m_sm.eigenKnoopFactor = [this](int g, int, int last) {
        if (g < 0 || g >= m_m.aantalGevallen()) return 1.0;
        const RekBelastingGeval& bg = m_m.belastingGevallen[static_cast<std::size_t>(g)];
        if (last < 0 || last >= static_cast<int>(bg.knoopLasten.size())) return 1.0;
        return EigenFactor(bg.knoopLasten[static_cast<std::size_t>(last)].factor, bg.factor);
    };

    if (project.g_AlgGeg.Standard == 1) return;
    for (int g = 0; g < m.aantalGevallen() && !m_nodig; ++g)
        m_nodig = KpKernelType(m_sm.loadUnloadType[static_cast<std::size_t>(g)]) == 1;
    for (int k = 0; k < m.aantalKombinaties() && !m_nodig; ++k)
        for (const auto& [lc, f] : m_sm.combinaties[static_cast<std::size_t>(k)].termen) {
            (void)f;
            if (std::fabs(TermSituatieFactor(project, lc, k, m.kombinaties[static_cast<std::size_t>(k)].type) - 1.0) > 1e-12) {
                m_nodig = true;
                break;
            }
        }
    // The factor trace of the situations starts empty with every conversion.
    if (m_nodig) TraceBestandNieuw();
    // The extended patterns weigh the loading of each bar by the partial results of the bars; they are made when
    // a checkerboard load case exists and some beam has no vertical support or a marked first or last field.
    bool dambord = false;
    for (int lu : m_sm.loadUnloadType) dambord = dambord || KpKernelType(lu) == 1;
    bool vrijeBalk = false;
    for (const KpSitVeld& v : m_sm.velden) vrijeBalk = vrijeBalk || v.eindMerk;
    for (const RekBalk& b : m.balken) {
        bool gedragen = false;
        for (int i = b.eersteStaaf; i < b.eersteStaaf + b.aantalStaven && !gedragen; ++i)
            for (int k : {m.staven[static_cast<std::size_t>(i)].beginKnoop, m.staven[static_cast<std::size_t>(i)].eindKnoop})
                gedragen = gedragen || (k >= 1 && k <= m.aantalKnopen() && verticaal[static_cast<std::size_t>(k - 1)]);
        vrijeBalk = vrijeBalk || !gedragen;
    }
    if (m_nodig && dambord && vrijeBalk && BouwDeelResultaten() == REK_OK)
        m_sm.deelResultaat = [this](int, int kolom, int staaf) { return DeelResultaat(kolom, staaf); };
}

std::array<double, 3> KpRekBelSituaties::DeelResultaat(int kolom, int staaf) const {
    if (!m_deelGebouwd) return {0.0, 0.0, 0.0};
    return RekDeelResultaat(m_m, kolom, staaf);
}

int KpRekBelSituaties::BouwDeelResultaten() {
    RekenModel& m = m_m;
    const int n = m.aantalStaven();
    std::vector<RekBelastingGeval> gevallen = std::move(m.belastingGevallen);
    std::vector<RekKombinatie> kombinaties = std::move(m.kombinaties);
    m.kombinaties.clear();
    // One load case per bar without loads of its own: mode -30 loads the bar of the case's index with its
    // self weight (density x area, downward: the first case's Z factor -1).
    m.belastingGevallen.assign(static_cast<std::size_t>(n), RekBelastingGeval{});
    for (int c = 0; c < n; ++c) {
        m.belastingGevallen[static_cast<std::size_t>(c)].index = c + 1;
        m.belastingGevallen[static_cast<std::size_t>(c)].factor = 1.0;
    }
    if (n > 0) m.belastingGevallen[0].eigenGewichtZ = -1.0;
    int rc = REK_OK;
    try {
        RekContext ctx;
        RekAnalyse an(ctx, m);
        an.controles = false;
        rc = an.analyseer();
        if (rc == REK_OK) rc = RekKernelRun(ctx, an, m, -30, {}, {}, nullptr);
    } catch (const std::bad_alloc&) {
        rc = REK_GEHEUGEN;
    }
    RekHerstelNaHulpBerekening(m, std::move(gevallen), std::move(kombinaties));
    m_deelGebouwd = rc == REK_OK && RekHeeftDeelResultaten(m);
    if (!m_deelGebouwd) m.deelResultaten.clear();
    return m_deelGebouwd ? REK_OK : (rc != REK_OK ? rc : REK_GEWEIGERD);
}

void KpRekBelSituaties::Installeer(RekAnalyse& an, KpRekSituaties& sit) {
    if (!m_nodig) return;
    sit.generator = [this](RekenModel&, int g, int type) { m_sit.BelSituatieStart(m_sm, g, type); };
    sit.volgende = [this](RekenModel&, int type) { return m_sit.BelSituatieVolgende(m_sm, type); };
    an.factoren.staafLast = [this](int g, int staaf, int last) { return m_sit.BelStaafLastFactor(g, staaf, last); };
    // The kernel passes the load's index and the node's equation position; the factor is the node's.
    an.factoren.knoopLast = [this](int g, int last, int) {
        int knoop = -1;
        if (g >= 0 && g < m_m.aantalGevallen()) {
            const RekBelastingGeval& bg = m_m.belastingGevallen[static_cast<std::size_t>(g)];
            if (last >= 0 && last < static_cast<int>(bg.knoopLasten.size()))
                knoop = bg.knoopLasten[static_cast<std::size_t>(last)].knoop - 1;
        }
        return m_sit.BelKnoopLastFactor(g, knoop, last);
    };
}

}  // namespace kprekdrv
