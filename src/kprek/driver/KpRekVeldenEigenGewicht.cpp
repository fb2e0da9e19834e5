// The fields of the analysis model from a run under self weight.
#include "KpRekVeldenEigenGewicht.h"

#include <algorithm>
#include <cmath>

#include "rek_analyse.h"
#include "rek_band.h"
#include "rek_element.h"
#include "rek_gevallen.h"
#include "rek_lasten.h"
#include "rek_oplossen.h"
#include "rek_staafresultaten.h"

namespace kprekdrv {

using namespace kprek;

namespace {

// Unit weight for the run: a material lighter than 0.1 kN/m3 counts as 24 kN/m3.
double RunGewicht(double dichtheid) { return dichtheid < 0.1 ? 24.0 : dichtheid; }

}  // namespace

std::vector<KpVeldGrens> RekVeldGrenzen(const RekenModel& m, const std::vector<RekStaafResultaat>& krachten) {
    const int nK = m.aantalKnopen();
    std::vector<int> stavenPerKnoop(static_cast<std::size_t>(nK), 0);
    for (const RekStaaf& s : m.staven)
        for (int k : {s.beginKnoop, s.eindKnoop})
            if (k >= 1 && k <= nK) ++stavenPerKnoop[static_cast<std::size_t>(k - 1)];
    // Per node: a row other than the rotation about Y alone; a stiff row (fixed, or a spring of 1e8 or more).
    std::vector<char> houdt(static_cast<std::size_t>(nK), 0), stijf(static_cast<std::size_t>(nK), 0), gesteund(static_cast<std::size_t>(nK), 0);
    for (const RekSteunpunt& r : m.steunpunten) {
        if (r.knoop < 1 || r.knoop > nK) continue;
        const std::size_t k = static_cast<std::size_t>(r.knoop - 1);
        gesteund[k] = 1;
        if (r.vrijheidsgraad != 5) houdt[k] = 1;
        if (r.soort == STEUN_VAST || (r.soort == STEUN_VEER && r.waarde >= 1e8)) stijf[k] = 1;
    }
    auto V = [&](int b, bool eind) { return krachten[static_cast<std::size_t>(b)].v[eind ? 8 : 2]; };
    auto M = [&](int b, bool eind) { return krachten[static_cast<std::size_t>(b)].v[eind ? 10 : 4]; };
    // Self weight of a bar: area x unit weight x length.
    auto gewicht = [&](int b) {
        const RekStaafDeel& d = m.staafDelen[static_cast<std::size_t>(m.deelRij(b))];
        return m.doorsneden[static_cast<std::size_t>(d.doorsnede - 1)].A *
               RunGewicht(m.materialen[static_cast<std::size_t>(d.materiaal - 1)].dichtheid) * m.staven[static_cast<std::size_t>(b)].lengte;
    };
    // A field end at node n beside bar b (shear v there) is marked when the beam is free there, or when no stiff
    // support holds it and it carries less than a tenth of the bar's weight.
    auto gemerkt = [&](int n, int b, double v) {
        if (n < 1 || n > nK) return false;
        const std::size_t k = static_cast<std::size_t>(n - 1);
        if (!gesteund[k] && stavenPerKnoop[k] == 1) return true;
        return !stijf[k] && std::fabs(v) < 0.1 * gewicht(b);
    };
    std::vector<KpVeldGrens> uit;
    for (const RekBalk& balk : m.balken) {
        const int eerste = balk.eersteStaaf, n = balk.aantalStaven;
        if (n <= 0) continue;
        int begin = eerste;
        for (int b = eerste; b < eerste + n; ++b) {
            bool grens = b + 1 == eerste + n;
            if (!grens) {
                const int knoop = m.staven[static_cast<std::size_t>(b)].eindKnoop;
                const bool steun = knoop >= 1 && knoop <= nK && houdt[static_cast<std::size_t>(knoop - 1)];
                // The node takes load off the beam: the shear jumps while the moment there is not sagging.
                const bool afdracht = std::fabs(V(b + 1, false) - V(b, true)) > 0.1 &&
                                      std::max(M(b, true), M(b + 1, false)) > -0.001;
                grens = steun || afdracht;
            }
            if (!grens) continue;
            KpVeldGrens v;
            v.eersteStaaf = begin;
            v.aantalStaven = b - begin + 1;
            if (gemerkt(m.staven[static_cast<std::size_t>(begin)].beginKnoop, begin, V(begin, false))) v.merk |= 1;
            if (gemerkt(m.staven[static_cast<std::size_t>(b)].eindKnoop, b, V(b, true))) v.merk |= 2;
            uit.push_back(v);
            begin = b + 1;
        }
    }
    return uit;
}

int RekBepaalVeldenEigenGewicht(RekenModel& m) {
    if (m.staven.empty()) return 0;
    // The model under its self weight alone: one load case, no combinations.
    std::vector<RekBelastingGeval> gevallen = std::move(m.belastingGevallen);
    std::vector<RekKombinatie> kombinaties = std::move(m.kombinaties);
    std::vector<double> dichtheden;
    for (RekMateriaal& mt : m.materialen) {
        dichtheden.push_back(mt.dichtheid);
        mt.dichtheid = RunGewicht(mt.dichtheid);
    }
    m.belastingGevallen.assign(1, RekBelastingGeval{});
    m.belastingGevallen[0].index = 1;
    m.belastingGevallen[0].factor = 1.0;
    m.belastingGevallen[0].eigenGewichtZ = -1.0;
    m.kombinaties.clear();
    int rc = 0;
    std::vector<RekStaafResultaat> krachten;
    {
        // Solved as the kernel solves a case; only the bar end forces are needed (no chains along the bars).
        RekContext ctx;
        RekAnalyse an(ctx, m);
        rc = an.analyseer();
        std::vector<RekStaafWerk>& werk = an.werk();
        const RekBandOplosser& opl = an.oplosser();
        const std::vector<char> inactief;
        std::vector<double> rhs;
        RekBandMatrix basis;
        if (rc == REK_OK) {
            RekStartCase(m, werk, 0);
            rc = RekBuildLoadVector(ctx, m, werk, 1, 0, an.factoren, rhs, opl.positie(), inactief);
        }
        if (rc == REK_OK) {
            // Solved as the case loop solves: the sparse factorisation, the base bars in its order (a base band
            // only where they cannot be).
            RekOplosInvoer in;
            RekOplosToestand tst;
            RekBandWerk banden;
            in.werkBanden = &banden;
            std::vector<double> basisWaarden;
            if (RekWerkSpaars(banden, opl) &&
                RekAddBaseBarsSpaars(m, werk, banden, opl.positie(), basisWaarden, nullptr)) {
                in.basisWaarden = &basisWaarden;
            } else if (opl.maakBand(basis) == REK_OK) {
                RekAddBaseBars(m, werk, basis, opl.positie());
            } else {
                rc = REK_GEHEUGEN;
            }
            int iteraties = 0, fout = 0;
            if (rc == REK_OK) rc = RekSolveCase(ctx, m, opl, basis, rhs, in, inactief, werk, tst, iteraties, fout);
        }
        for (double v : rhs)
            if (rc == REK_OK && !std::isfinite(v)) rc = REK_NIET_EINDIG;
        if (rc == REK_OK) {
            // The end forces as the result tables hold them: the start with its sign reversed.
            krachten.assign(m.staven.size(), RekStaafResultaat{});
            for (RekStaafWerk& w : werk) {
                if (w.inactief) continue;
                RekBarEndForces(w, w.K, w.last, rhs.data(), opl.positie());
                if (w.soort == STAAF_TREK && (w.beginAansluiting[0] < 1 || w.eindAansluiting[0] < 1)) continue;
                RekStaafResultaat& r = krachten[static_cast<std::size_t>(w.staaf)];
                r.v[2] = -w.eindKracht[1];
                r.v[4] = -w.eindKracht[2];
                r.v[8] = w.eindKracht[4];
                r.v[10] = w.eindKracht[5];
            }
        }
    }
    for (std::size_t i = 0; i < dichtheden.size(); ++i) m.materialen[i].dichtheid = dichtheden[i];
    RekHerstelNaHulpBerekening(m, std::move(gevallen), std::move(kombinaties));
    if (rc != REK_OK || krachten.size() != m.staven.size()) return rc != REK_OK ? rc : REK_GEHEUGEN;

    const std::vector<KpVeldGrens> grenzen = RekVeldGrenzen(m, krachten);
    std::vector<int> merk;
    for (RekBalk& b : m.balken) b.aantalVelden = 0;
    for (const KpVeldGrens& g : grenzen) {
        double pos = 0;
        const int balk = m.staven[static_cast<std::size_t>(g.eersteStaaf)].balk;
        RekBalk& rb = m.balken[static_cast<std::size_t>(balk - 1)];
        ++rb.aantalVelden;
        for (int b = g.eersteStaaf; b < g.eersteStaaf + g.aantalStaven; ++b) {
            RekStaaf& s = m.staven[static_cast<std::size_t>(b)];
            s.veld = rb.aantalVelden;
            s.posInVeld = pos;
            pos += s.lengte;
        }
        merk.push_back(g.merk);
    }
    RekMaakVelden(m);
    if (m.lijsten.velden.size() == merk.size())
        for (std::size_t v = 0; v < merk.size(); ++v) {
            static constexpr int kVorm[4] = {2, 3, 4, 0};
            m.lijsten.velden[v].vormSoort = kVorm[merk[v] & 3];
        }
    return 0;
}

void RekHerstelNaHulpBerekening(kprek::RekenModel& m, decltype(kprek::RekenModel::belastingGevallen)&& gevallen,
                                decltype(kprek::RekenModel::kombinaties)&& kombinaties) {
    m.belastingGevallen = std::move(gevallen);
    m.kombinaties = std::move(kombinaties);
    kprek::RekResetModel(&m, 1);
    m.knoopResA.clear();
    m.knoopResB.clear();
    m.staafRes.clear();
    m.knoopResBPerGeval.clear();
    m.gevalKop = kprek::RekGevalKop{};
    m.vervallenStaven.clear();
    m.status = -10;
}

}  // namespace kprekdrv
