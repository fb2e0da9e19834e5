// The support optimisation (see KpSteunpuntOptimalisatie.h).
#include "KpSteunpuntOptimalisatie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpBelGevallen.h"
#include "KpRekDriver.h"
#include "KpRekPuntWaarden.h"
#include "kpzeblib_nummerlijst.h"

namespace kprekdrv {

namespace {

constexpr int kOffOp = 0, kOffExtra1 = 2, kOffExtra2 = 4, kOffSelectie = 6, kOffLijst = 8, kLijstLengte = 80,
              kOffIteraties = 88, kOffCoef = 90, kOffVraag = 94;

int AantalSteunpunten(const KpModel& m) { return m.g_pSteunpunten ? m.g_pSteunpunten->count : 0; }

const SteunpuntType* TypeVan(KpModel& m, int k) {
    const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
    const int t = s.SupportTypeID - 1;
    if (!m.g_pSteunpuntTypen || t < 0 || t >= m.g_pSteunpuntTypen->count) return nullptr;
    return KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, t);
}

double Draagkracht(KpModel& m, int k) {
    const SteunpuntType* t = TypeVan(m, k);
    return t ? t->LoadingCapacity : 0.0;
}

// One span of a beam in the analysis model with its end values.
struct Veld {
    int beginKnoop = 0, eindKnoop = 0;
    double begin = 0, lengte = 0;
    double vBegin = 0, vEind = 0;  // shear force just inside the span's ends
    double mBegin = 0, mEind = 0;  // bending moment there (hogging positive)
};

// The analysis of one iteration on a copy of the model.
struct Stand {
    std::unique_ptr<KpAnalyse> analyse;
    const KpResultaatSet* set = nullptr;  // the governing combination of type 1
    std::vector<int> knoopVanSteunpunt;   // per support its analysis node (0 none)
    std::map<int, int> steunpuntVanKnoop;  // node -> support
    std::map<int, double> reactie;         // node -> vertical reaction (upward positive)
    std::vector<std::vector<Veld>> velden;  // per beam
};

// Analyses a copy of the model; 0 on success, else the analysis code (the messages in `meldingen`).
int Bereken(KpModel& m, Stand& st, std::vector<std::string>& meldingen) {
    st = Stand{};
    KpModel kopie;
    if (!KpModel_Kopieer(kopie, m)) {
        meldingen.push_back("Te weinig geheugen voor de berekening.");
        return 3;
    }
    KpAnalyseOpties opties;
    opties.diagrammen = true;
    opties.extremen = false;
    st.analyse = std::make_unique<KpAnalyse>(KpAnaliseerProject(kopie, opties));
    const KpAnalyse& a = *st.analyse;
    if (a.code != 0 || !a.conversie.model) {
        meldingen = a.meldingen;
        return a.code ? a.code : 99;
    }
    st.set = KpStpOptMaatgevendeSet(m, a);
    if (!st.set) return 0;
    for (int k = 0; k < AantalSteunpunten(kopie); ++k) {
        const int knoop = KpRecord<Steunpunt>(kopie.g_pSteunpunten, k)->NodeID;
        st.knoopVanSteunpunt.push_back(knoop);
        if (knoop > 0) st.steunpuntVanKnoop[knoop] = k;
    }
    for (const auto& r : st.set->reacties()) st.reactie[r.knoop] += r.v[2];
    const kprek::RekenModel& rm = *a.conversie.model;
    st.velden.assign(static_cast<std::size_t>(GetAantalBalken(m)), {});
    for (const kprek::RekStaaf& s : rm.staven) {
        const int b = s.balk - 1;
        if (b < 0 || b >= static_cast<int>(st.velden.size())) continue;
        auto& vl = st.velden[static_cast<std::size_t>(b)];
        if (vl.size() < static_cast<std::size_t>(s.veld)) {
            vl.resize(static_cast<std::size_t>(s.veld));
            Veld& v = vl.back();
            v.beginKnoop = s.beginKnoop;
            v.begin = s.posInBalk;
        }
        Veld& v = vl[static_cast<std::size_t>(s.veld - 1)];
        v.eindKnoop = s.eindKnoop;
        v.lengte = s.posInBalk + s.lengte - v.begin;
    }
    for (std::size_t b = 0; b < st.velden.size(); ++b)
        for (Veld& v : st.velden[b]) {
            const KpPuntWaarden p0 = KpWaardenOpPunt(*st.set, static_cast<int>(b), v.begin);
            const KpPuntWaarden p1 = KpWaardenOpPunt(*st.set, static_cast<int>(b), v.begin + v.lengte);
            // Sagging moments are negative in the results: a support moment is taken hogging positive.
            v.vBegin = p0.rechts[KP_DWARSKRACHT];
            v.mBegin = p0.rechts[KP_MOMENT];
            v.vEind = p1.links[KP_DWARSKRACHT];
            v.mEind = p1.links[KP_MOMENT];
        }
    return 0;
}

// A support of a beam during a move step.
struct BalkSteunpunt {
    int steunpunt = 0;
    bool beweegbaar = false;
    double positie = 0;          // along the beam at the start of the step
    double draagkracht = 0, minAfstand = 0.15, reactie = 0;
    double veldVoor = 0, veldNa = 0;  // lengths of the spans before and after it (0 none)
    double moment = 0;           // the support moment
    double links = 0, rechts = 0;  // tributary lengths
    double benutting = 1, schaal = 1;
    double nieuw = 0;
};

// The share of a span that a support carries: from the support to where the shear force changes sign.
double Aandeel(double vSteun, double vVer) {
    if (std::fabs(vSteun - vVer) <= 0.001) return 0.5;
    return std::clamp(vSteun / (vSteun - vVer), 0.0, 1.0);
}

}  // namespace

KpStpOptInstellingen KpStpOptLees(const KpModel& m) {
    const uint8_t* b = m.proj.stnpOpt.data();
    KpStpOptInstellingen s;
    if (KpImgI16(b, kOffOp) == 0) return s;
    s.optimaliseerOp = KpImgI16(b, kOffOp);
    s.extra1 = KpImgI16(b, kOffExtra1);
    s.extra2 = KpImgI16(b, kOffExtra2);
    s.balkSelectie = KpImgI16(b, kOffSelectie);
    s.balkLijst = KpTekstUtf8(reinterpret_cast<const char*>(b + kOffLijst), kLijstLengte);
    if (KpImgI16(b, kOffIteraties) >= 1) {
        s.maxIteraties = KpImgI16(b, kOffIteraties);
        const double c = KpImgF32(b, kOffCoef);
        s.convergentie = std::isfinite(c) ? c : 1.33;
        s.vraagPerIteratie = KpImgI16(b, kOffVraag) != 0;
    }
    return s;
}

void KpStpOptSchrijf(KpModel& m, const KpStpOptInstellingen& s) {
    uint8_t* b = m.proj.stnpOpt.data();
    KpImgZetI16(b, kOffOp, static_cast<int16_t>(s.optimaliseerOp));
    KpImgZetI16(b, kOffExtra1, static_cast<int16_t>(s.extra1));
    KpImgZetI16(b, kOffExtra2, static_cast<int16_t>(s.extra2));
    KpImgZetI16(b, kOffSelectie, static_cast<int16_t>(s.balkSelectie));
    KpZetTekstUtf8(reinterpret_cast<char*>(b + kOffLijst), kLijstLengte, s.balkLijst);
    KpImgZetI16(b, kOffIteraties, static_cast<int16_t>(s.maxIteraties));
    KpImgZetF32(b, kOffCoef, static_cast<float>(s.convergentie));
    KpImgZetI16(b, kOffVraag, static_cast<int16_t>(s.vraagPerIteratie ? 1 : 0));
}

std::vector<char> KpStpOptBalkSelectie(KpModel& m, const KpStpOptInstellingen& s, int huidigeBalk) {
    const int n = GetAantalBalken(m);
    std::vector<char> sel(static_cast<std::size_t>(n), 0);
    if (s.balkSelectie == 1) {
        std::vector<int32_t> vlag(static_cast<std::size_t>(std::max(n, 1)), 0);
        int32_t err = 0;
        if (LeesNummerLijst(s.balkLijst.c_str(), vlag.data(), n, &err, 0, 1))
            for (int j = 0; j < n; ++j) sel[static_cast<std::size_t>(j)] = vlag[static_cast<std::size_t>(j)] != 0;
        return sel;
    }
    for (int j = 0; j < n; ++j) {
        const BalkRecord& r = GetBalk(m, j)->rec;
        const double dx = std::fabs(double(r.Xend) - r.Xstart), dy = std::fabs(double(r.Yend) - r.Ystart);
        bool aan = false;
        switch (s.balkSelectie) {
        case 2: aan = j == huidigeBalk; break;
        case 5: aan = dy < 0.1 || dx / dy > 10; break;
        case 6: aan = dx < 0.1 || dy / dx > 10; break;
        default: aan = true; break;
        }
        sel[static_cast<std::size_t>(j)] = aan;
    }
    return sel;
}

const KpResultaatSet* KpStpOptMaatgevendeSet(const KpModel& m, const KpAnalyse& a) {
    const int nBG = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int nBC = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    const KpResultaatSet* set = nullptr;
    double beste = -1e300;
    for (int c = 0; c < nBC; ++c) {
        if (m.g_pCombinaties->At<LoadCombination>(c)->Type != 1) continue;
        const std::size_t i = static_cast<std::size_t>(nBG + c);
        if (i >= a.sets.size()) continue;
        double som = 0;
        for (const auto& r : a.sets[i].reacties()) som += r.v[2];
        if (som > beste) {
            beste = som;
            set = &a.sets[i];
        }
    }
    return set;
}

double KpStpOptMinimumAfstand(KpModel& m, int k) {
    if (k < 0 || k >= AantalSteunpunten(m)) return 0;
    const SteunpuntType* t = TypeVan(m, k);
    return std::max(0.15, t ? double(t->MinimumDistance) : 0.0);
}

double KpStpOptBalkBelastingBelGeval(KpModel& m, int b, int g) {
    if (b < 0 || b >= GetAantalBalken(m) || !m.g_pBelGevallen || g < 0 || g >= m.g_pBelGevallen->count) return 0;
    const LoadCase& lg = *m.g_pBelGevallen->At<LoadCase>(g);
    Balk& balk = *GetBalk(m, b);
    double som = 0;
    if (std::fabs(lg.SelfWeightZ) > 0.001) {
        auto gewicht = [&](int doorsnede, double lengte) {
            if (doorsnede < 1 || doorsnede > static_cast<int>(m.proj.doorsneden.size())) return 0.0;
            const uint8_t* d = m.proj.doorsneden[static_cast<std::size_t>(doorsnede - 1)].img.data();
            const int mat = KpImgI16(d, kDoorsnedeMateriaal);
            if (!m.g_pMaterialen || mat < 1 || mat > m.g_pMaterialen->count) return 0.0;
            return m.g_pMaterialen->At<Materiaal>(mat - 1)->SpecificWeight * KpImgF64(d, 42) * lengte;
        };
        double rest = balk.rec.Length;
        for (int k = 0; balk.sectoren && k < balk.sectoren->count; ++k) {
            const Sector& sec = *balk.sectoren->At<Sector>(k);
            som += gewicht(sec.SectionStartID, sec.Length) * lg.SelfWeightZ;
            rest -= sec.Length;
        }
        if (rest > 0) som += gewicht(balk.rec.DefaultSectionID, rest) * lg.SelfWeightZ;
    }
    if (const VrDynArray* l = KpVeldlastLijst(balk, g))
        for (int k = 0; k < l->count; ++k) {
            const VeldLast& v = *l->At<VeldLast>(k);
            if (v.Type == 1) som += (double(v.LoadStart) + v.LoadEnd) / 2 * v.Length;
            else if (v.Type == 8) som += v.LoadStart;
        }
    return som;
}

double KpStpOptBalkBelastingCombinatie(KpModel& m, int b, int c) {
    if (!m.g_pCombinaties || c < 0 || c >= m.g_pCombinaties->count) return 0;
    const LoadCombination& lc = *m.g_pCombinaties->At<LoadCombination>(c);
    double som = 0;
    for (const CombinatieTerm& t : lc.Sets)
        if (t.LoadCaseID > 0 && std::fabs(t.Factor) > 0.001)
            som += t.Factor * KpStpOptBalkBelastingBelGeval(m, b, t.LoadCaseID - 1);
    return som;
}

double KpStpOptTotaleBelasting(KpModel& m) {
    double som = 0;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        double mx = 0;
        for (int c = 0; m.g_pCombinaties && c < m.g_pCombinaties->count; ++c)
            if (m.g_pCombinaties->At<LoadCombination>(c)->Type == 1)
                mx = std::max(mx, std::fabs(KpStpOptBalkBelastingCombinatie(m, b, c)));
        som += mx;
    }
    return som;
}

double KpStpOptTotaleDraagkracht(KpModel& m) {
    double som = 0;
    for (int k = 0; k < AantalSteunpunten(m); ++k) som += Draagkracht(m, k);
    return som;
}

KpStpOptGrenzen KpStpOptIteratieGrenzen(int i, int n, double c) {
    KpStpOptGrenzen g;
    const double N = std::max(n, 1);
    g.onder = 0.3 + 0.5 * i / N;
    g.boven = 3.5 - 1.25 * i / N;
    g.exponent = 1.0 / c;
    if (i > 0.8 * N) g.exponent -= (g.exponent / 3.0) / (2.0 * N / 10.0) * (i - 0.8 * N);
    return g;
}

namespace {

struct Run {
    KpModel& m;
    const KpStpOptInstellingen& s;
    std::vector<char> actief;   // per support
    std::vector<char> selectie;  // per beam
    Stand st;
    bool reacties() const { return s.optimaliseerOp != kStpOptMomenten; }

    // The value of a support at a node for the deviation.
    double Waarde(int knoop, double moment) const {
        if (!reacties()) return moment;
        auto it = st.reactie.find(knoop);
        return it == st.reactie.end() ? 0.0 : it->second;
    }

    // The support of a node when it is active and lies on beam b (0-based); -1 otherwise.
    int SteunpuntOp(int knoop, int b) const {
        auto it = st.steunpuntVanKnoop.find(knoop);
        if (it == st.steunpuntVanKnoop.end()) return -1;
        const int k = it->second;
        return KpRecord<Steunpunt>(m.g_pSteunpunten, k)->BeamID == b + 1 ? k : -1;
    }

    // The largest relative spread of the supports' values over the selected beams (and the largest spread).
    double Afwijking(double& grootsteSpreiding) const {
        double d = 0;
        grootsteSpreiding = 0;
        for (std::size_t b = 0; b < st.velden.size(); ++b) {
            if (!selectie[b]) continue;
            double mx = -1e300, mn = 1e300;
            bool iets = false;
            auto neem = [&](int knoop, double moment) {
                const int k = SteunpuntOp(knoop, static_cast<int>(b));
                if (k < 0 || !actief[static_cast<std::size_t>(k)]) return;
                const double w = Waarde(knoop, moment);
                mx = std::max(mx, w);
                mn = std::min(mn, w);
                iets = true;
            };
            for (const Veld& v : st.velden[b]) {
                neem(v.beginKnoop, v.mBegin);
                neem(v.eindKnoop, v.mEind);
            }
            if (!iets) continue;
            const double spreiding = mx - mn;
            grootsteSpreiding = std::max(grootsteSpreiding, std::fabs(spreiding));
            const double r =
                std::fabs(spreiding) < 1e-5 ? 0.0 : std::fabs(spreiding) / std::max(std::fabs(mx), std::fabs(mn));
            d = std::max(d, r);
        }
        return d;
    }

    // The supports of beam b in order along its spans.
    std::vector<BalkSteunpunt> SteunpuntenVanBalk(int b) {
        std::vector<BalkSteunpunt> lijst;
        const auto& vl = st.velden[static_cast<std::size_t>(b)];
        for (std::size_t i = 0; i <= vl.size() && !vl.empty(); ++i) {
            const bool eind = i == vl.size();
            const int knoop = eind ? vl.back().eindKnoop : vl[i].beginKnoop;
            const int k = SteunpuntOp(knoop, b);
            if (k < 0) continue;
            BalkSteunpunt p;
            p.steunpunt = k;
            p.beweegbaar = actief[static_cast<std::size_t>(k)] != 0;
            p.positie = eind ? vl.back().begin + vl.back().lengte : vl[i].begin;
            p.draagkracht = Draagkracht(m, k);
            p.minAfstand = KpStpOptMinimumAfstand(m, k);
            auto r = st.reactie.find(knoop);
            p.reactie = r == st.reactie.end() ? 0.0 : r->second;
            const Veld* voor = i > 0 ? &vl[i - 1] : nullptr;
            const Veld* na = eind ? nullptr : &vl[i];
            double moment = -1e300;
            if (voor) {
                p.veldVoor = voor->lengte;
                p.links = Aandeel(voor->vEind, voor->vBegin) * voor->lengte;
                moment = std::max(moment, voor->mEind);
            }
            if (na) {
                p.veldNa = na->lengte;
                p.rechts = Aandeel(na->vBegin, na->vEind) * na->lengte;
                moment = std::max(moment, na->mBegin);
            }
            p.moment = moment > -1e299 ? moment : 0.0;
            p.benutting = p.draagkracht <= 0.001 ? 1.0 : p.reactie / p.draagkracht;
            p.schaal = p.draagkracht <= 0.001 ? 1.0 : p.reactie <= 0 ? 1.5 : p.draagkracht / p.reactie;
            p.nieuw = p.positie;
            lijst.push_back(p);
        }
        return lijst;
    }

    // One group: a run of movable supports a..b with the fixed supports around it (indices into `l`).
    void VerplaatsGroep(std::vector<BalkSteunpunt>& l, int a, int b, int it) {
        const int n = static_cast<int>(l.size());
        const KpStpOptGrenzen g = KpStpOptIteratieGrenzen(it, s.maxIteraties, s.convergentie);
        // 1. Sums over the group; a fixed support counts half.
        double somD = 0, somR = 0, somM = 0;
        int nM = 0;
        for (int k = a; k <= b; ++k) {
            const BalkSteunpunt& p = l[static_cast<std::size_t>(k)];
            if (p.beweegbaar) {
                somD += p.draagkracht;
                somR += p.reactie;
            } else if (p.draagkracht > 0.001) {
                somD += p.draagkracht / 2;
                somR += p.reactie / 2;
            }
            if (p.benutting < 1) {
                somM += std::fabs(p.moment);
                ++nM;
            }
        }
        const double gemM = nM ? somM / nM : 0.0;
        // 2. The load per unit of capacity.
        double f = 1;
        if (reacties()) {
            if (somD < 0.001) return;
            f = somR / somD;
        }
        // 4. The scale of every support.
        const double x = reacties() ? g.exponent : 1.0;
        for (int k = a; k <= b; ++k) {
            BalkSteunpunt& p = l[static_cast<std::size_t>(k)];
            const double R = p.reactie, t = f * p.draagkracht;
            const double mx = std::max(std::fabs(t), std::fabs(R));
            const double r = mx <= 0.0001 ? 1.0 : (t - R) / mx + 1.0;
            double sc = 1;
            if (p.draagkracht > 0.001 && (r > 0.001 || x >= 1))
                sc = std::clamp(r > 0 ? std::pow(r, x) : r, g.onder, g.boven);
            if (reacties()) {
                p.schaal = p.beweegbaar ? sc : (R < t ? 1.0 : std::sqrt(sc));
            } else {
                const double mk = p.moment, d = std::max(std::fabs(gemM), std::fabs(mk));
                const double q = d + 1 <= 1000 ? 0.0 : (gemM - mk) / d;
                double mf = sc;
                if (p.benutting < 1 && (q > 0.001 || g.exponent >= 1))
                    mf = d <= 1000 ? 1.0 : std::clamp(q > 0 ? std::pow(q, g.exponent) : q, g.onder, g.boven);
                p.schaal = mf;
                if (p.draagkracht > 0.001) p.schaal = sc <= 1 ? std::max(p.schaal, sc) : std::min(p.schaal, sc);
            }
        }
        // 5. / 6. The split between the tributary lengths moves toward where load is wanted.
        for (int k = a; k <= b; ++k) {
            BalkSteunpunt& p = l[static_cast<std::size_t>(k)];
            const BalkSteunpunt* voor = k > 0 ? &l[static_cast<std::size_t>(k - 1)] : nullptr;
            const BalkSteunpunt* na = k + 1 < n ? &l[static_cast<std::size_t>(k + 1)] : nullptr;
            if (!reacties()) {
                if (p.benutting > 1) continue;
                const bool lo = voor && voor->benutting > 1, ro = na && na->benutting > 1;
                if (ro && !lo) p.rechts /= na->benutting;
                else if (lo && !ro) p.links /= voor->benutting;
                else if (lo && ro) {
                    const double ul = voor->benutting, ur = na->benutting;
                    const double dl = std::clamp((p.rechts - p.links) * ul / (ul + ur), -p.links, p.rechts);
                    p.links += dl;
                    p.rechts -= dl;
                    p.schaal = std::max(p.schaal, (ul + ur) / 2);
                }
                continue;
            }
            const double t = f * p.draagkracht;
            if (!(p.reactie < t) || std::fabs(t) <= 0.0001 || p.draagkracht <= 0.001) continue;
            const double gg = (t - p.reactie) / p.draagkracht * f;
            double factor;
            if (k == 0) factor = gg;
            else if (k == n - 1) factor = -gg;
            else factor = std::clamp((na->reactie - voor->reactie) / p.draagkracht * f, -gg, gg);
            const double dl = std::clamp((p.links + p.rechts) / 2 * factor, -p.links, p.rechts);
            p.links += dl;
            p.rechts -= dl;
        }
        // 7. New positions: the demanded lengths stretched over the available length.
        const BalkSteunpunt& eerste = l[static_cast<std::size_t>(a)];
        const BalkSteunpunt& laatste = l[static_cast<std::size_t>(b)];
        double L = 0;
        for (int k = a; k <= b; ++k)
            if (k != b || laatste.beweegbaar) L += l[static_cast<std::size_t>(k)].veldNa;
        if (a == 0 && eerste.beweegbaar) L += eerste.veldVoor;
        double D = 0;
        for (int k = a; k <= b; ++k) {
            const BalkSteunpunt& p = l[static_cast<std::size_t>(k)];
            if (p.beweegbaar || k != a) {
                D += p.schaal * p.links;
                if (k == 0) D += p.veldVoor - p.links;
            }
            if (p.beweegbaar || k != b) {
                D += p.schaal * p.rechts;
                if (k == n - 1) D += p.veldNa - p.rechts;
            }
        }
        if (n == 0 || D < 0.3) return;
        const double ratio = L / std::max(D, 1e-6);
        double loop = eerste.beweegbaar ? (a == 0 ? (eerste.veldVoor - eerste.links) * ratio : 0.0) : eerste.positie;
        for (int k = a; k <= b; ++k) {
            BalkSteunpunt& p = l[static_cast<std::size_t>(k)];
            if (p.beweegbaar) {
                p.nieuw = loop + (it <= 1 ? p.schaal * (p.links + p.rechts) / 2 : p.schaal * p.links) * ratio;
                loop += p.schaal * p.links * ratio;
            }
            loop += p.schaal * p.rechts * ratio;
        }
    }

    // 8. Minimum distances: along the beam to its neighbours, and in plan to the supports of other beams.
    void HoudAfstanden(std::vector<BalkSteunpunt>& l, int b) {
        const int n = static_cast<int>(l.size());
        const BalkRecord& br = GetBalk(m, b)->rec;
        const double Lb = br.Length;
        const double dx = double(br.Xend) - br.Xstart, dy = double(br.Yend) - br.Ystart;
        const double lg = std::hypot(dx, dy);
        const double ux = lg > 1e-9 ? dx / lg : 1, uy = lg > 1e-9 ? dy / lg : 0;
        struct Ander {
            double x, y, d;
        };
        std::vector<Ander> anderen;
        for (int k = 0; k < AantalSteunpunten(m); ++k) {
            if (KpRecord<Steunpunt>(m.g_pSteunpunten, k)->BeamID == b + 1) continue;
            double x = 0, y = 0;
            GetSteunpuntCoordinaten(m, k, x, y, 0);
            anderen.push_back({x, y, KpStpOptMinimumAfstand(m, k)});
        }
        for (int ronde = 0; ronde < 4 * std::max(n, 1); ++ronde) {
            bool veranderd = false;
            auto zet = [&](BalkSteunpunt& p, double w) {
                w = std::clamp(w, 0.0, std::max(Lb, 0.0));
                if (std::fabs(w - p.nieuw) > 1e-9) {
                    p.nieuw = w;
                    veranderd = true;
                }
            };
            for (int k = 0; k < n; ++k) {
                BalkSteunpunt& p = l[static_cast<std::size_t>(k)];
                if (!p.beweegbaar) continue;
                if (k > 0) {
                    const BalkSteunpunt& v = l[static_cast<std::size_t>(k - 1)];
                    const double d = std::max(p.minAfstand, v.minAfstand);
                    if (p.nieuw < v.nieuw + d - 1e-9) zet(p, v.nieuw + d);
                }
                if (k + 1 < n) {
                    const BalkSteunpunt& v = l[static_cast<std::size_t>(k + 1)];
                    const double d = std::max(p.minAfstand, v.minAfstand);
                    // Toward the right a fixed neighbour holds; a movable one is pushed along by its own turn.
                    if (!v.beweegbaar && p.nieuw > v.nieuw - d + 1e-9) zet(p, v.nieuw - d);
                }
                for (const Ander& o : anderen) {
                    const double d = std::max(p.minAfstand, o.d);
                    const double t0 = (o.x - br.Xstart) * ux + (o.y - br.Ystart) * uy;
                    const double h = std::fabs(-(o.x - br.Xstart) * uy + (o.y - br.Ystart) * ux);
                    if (h >= d) continue;
                    const double c = std::sqrt(d * d - h * h);
                    if (std::fabs(p.nieuw - t0) >= c - 1e-9) continue;
                    double w = p.nieuw >= t0 ? t0 + c : t0 - c;
                    if (w > Lb) w = t0 - c;
                    if (w < 0) w = t0 + c;
                    zet(p, w);
                }
            }
            if (!veranderd) break;
        }
    }

    // The move step of beam b in iteration it; true when a support moved.
    bool VerplaatsBalk(int b, int it) {
        std::vector<BalkSteunpunt> l = SteunpuntenVanBalk(b);
        const int n = static_cast<int>(l.size());
        for (int k = 0; k < n;) {
            if (!l[static_cast<std::size_t>(k)].beweegbaar) {
                ++k;
                continue;
            }
            int e = k;
            while (e + 1 < n && l[static_cast<std::size_t>(e + 1)].beweegbaar) ++e;
            VerplaatsGroep(l, k > 0 ? k - 1 : k, e + 1 < n ? e + 1 : e, it);
            k = e + 1;
        }
        HoudAfstanden(l, b);
        bool bewogen = false;
        for (const BalkSteunpunt& p : l) {
            if (!p.beweegbaar || std::fabs(p.nieuw - p.positie) < 0.0005) continue;
            Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, p.steunpunt);
            char t[32];
            std::snprintf(t, sizeof t, "%.3f", p.nieuw);
            KpZetTekst(s.Position, t);
            s.IsMovedByCalculation = 1;
            bewogen = true;
        }
        return bewogen;
    }
};

}  // namespace

KpStpOptUitslag KpSteunpuntOptimalisatie(KpModel& m, const KpStpOptInstellingen& s, int huidigeBalk,
                                         const KpStpOptCallbacks& cb) {
    KpStpOptUitslag uit;
    auto weiger = [&](int code, const char* titel, const std::string& tekst) {
        uit.code = code;
        uit.titel = titel;
        uit.melding = tekst;
        return uit;
    };
    const int nSteun = AantalSteunpunten(m);
    if (nSteun < 2) return weiger(1, "Fout", "Te weinig steunpunten");
    Run run{m, s, {}, {}, {}};
    const bool reacties = s.optimaliseerOp != kStpOptMomenten;
    run.actief.assign(static_cast<std::size_t>(nSteun), 0);
    bool iets = false;
    for (int k = 0; k < nSteun; ++k) {
        const Steunpunt& sp = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
        const bool a = !sp.IsFixed && (!reacties || Draagkracht(m, k) > 0.001);
        run.actief[static_cast<std::size_t>(k)] = a;
        iets = iets || a;
    }
    if (!iets) return weiger(2, "Fout", "Geen van de steunpunten heeft een Fd > 0");
    if (s.balkSelectie == 1) {
        std::vector<int32_t> vlag(static_cast<std::size_t>(std::max(GetAantalBalken(m), 1)), 0);
        int32_t err = 0;
        if (s.balkLijst.empty() || !LeesNummerLijst(s.balkLijst.c_str(), vlag.data(), GetAantalBalken(m), &err, 0, 1))
            return weiger(4, "Fout", "De reeks balknummers \"" + s.balkLijst + "\" is niet te lezen.");
    }
    run.selectie = KpStpOptBalkSelectie(m, s, huidigeBalk);
    if (std::none_of(run.selectie.begin(), run.selectie.end(), [](char c) { return c != 0; }))
        return weiger(6, "Fout", "Er is geen balk geselecteerd.");
    bool type1 = false;
    for (int c = 0; m.g_pCombinaties && c < m.g_pCombinaties->count; ++c)
        type1 = type1 || m.g_pCombinaties->At<LoadCombination>(c)->Type == 1;
    if (!type1) return weiger(3, "Fout", "Er is geen belastingcombinatie van type 1: de steunpunten kunnen niet worden geoptimaliseerd.");

    std::vector<std::string> meldingen;
    auto bereken = [&]() {
        meldingen.clear();
        const int code = Bereken(m, run.st, meldingen);
        if (code == 0 && !run.st.set) {
            meldingen.push_back("De combinatie van type 1 gaf geen resultaten.");
            return 99;
        }
        return code;
    };
    if (bereken() != 0) {
        std::string t = "De berekening is mislukt.";
        for (const std::string& r : meldingen) t += "\n" + r;
        return weiger(5, "Fout", t);
    }
    int i = 0;
    for (;;) {
        double spreiding = 0;
        uit.afwijking = run.Afwijking(spreiding);
        uit.iteraties = i;
        if (cb.voortgang) cb.voortgang(i, uit.afwijking);
        if (uit.afwijking < 0.01) {
            uit.geconvergeerd = true;
            break;
        }
        if (i > 0 && s.vraagPerIteratie && cb.doorgaan && !cb.doorgaan(spreiding, uit.afwijking)) break;
        for (int b = 0; b < GetAantalBalken(m); ++b)
            if (run.selectie[static_cast<std::size_t>(b)] && run.VerplaatsBalk(b, i)) uit.gewijzigd = true;
        for (int b = 0; b < GetAantalBalken(m); ++b) BepaalVeldenVanBalk(m, b, 0);
        ++i;
        if ((cb.afgebroken && cb.afgebroken()) || i >= s.maxIteraties) {
            if (bereken() != 0) {
                uit.code = 5;
                break;
            }
            uit.afwijking = run.Afwijking(spreiding);
            uit.geconvergeerd = uit.afwijking < 0.01;
            uit.iteraties = i;
            break;
        }
        if (bereken() != 0) {
            // A failing analysis ends the loop; the positions reached so far stay.
            uit.code = 5;
            break;
        }
    }
    if (uit.code == 5) {
        uit.titel = "Fout";
        uit.melding = "De berekening is mislukt; de posities tot dan toe blijven.";
        for (const std::string& r : meldingen) uit.melding += "\n" + r;
    }
    for (int k = 0; k < nSteun; ++k) {
        KpStpOptSteunpuntWaarde w;
        w.actief = run.actief[static_cast<std::size_t>(k)] != 0;
        w.draagkracht = Draagkracht(m, k);
        w.positie = GetSteunpuntPositie(m, k);
        if (uit.code == 0 && k < static_cast<int>(run.st.knoopVanSteunpunt.size())) {
            auto it = run.st.reactie.find(run.st.knoopVanSteunpunt[static_cast<std::size_t>(k)]);
            if (it != run.st.reactie.end()) w.reactie = it->second;
        }
        uit.steunpunten.push_back(w);
    }
    return uit;
}

}  // namespace kprekdrv
