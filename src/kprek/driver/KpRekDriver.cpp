// The analysis run of a project: conversion, every load case and combination, results and extremes.
#include "KpRekDriver.h"

#include <algorithm>
#include <cmath>

#include "rek_analyse.h"
#include "rek_gevallen.h"
#include "rek_oplossen.h"
#include "rek_resultaten.h"

namespace kprekdrv {

using namespace kprek;

namespace {

// Value of a family-3/4 chain at chain position x and level n (0 outside the chain).
double KetenWaarde(RekContext& ctx, const RekLijst& k, double x, int n, int fam) {
    if (k.empty()) return 0;
    int idx = 0, st = 0;
    RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
    if (idx == 0) {
        // Just outside by rounding: the nearest end.
        const double L = RekChainLength(k.data(), static_cast<int>(k.size()));
        RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x <= 0 ? 1e-12 : L - 1e-12 * (1 + L), st);
        if (idx == 0) return 0;
    }
    double v = 0;
    RekResultPointValue(ctx, k[static_cast<std::size_t>(std::abs(idx) - 1)], n, fam, x, v);
    return v;
}

void Bij(KpExtreem& e, double v, double pos, int set, bool max) {
    if (e.set < 0 || (max ? v > e.waarde : v < e.waarde)) e = {v, pos, set};
}

// Extremes of the current case along every beam: each chain stretch sampled at twentieths, and the moment and
// deflection extremes refined where their derivative (shear, rotation) changes sign.
void Extremen(RekContext& ctx, const RekenModel& m, const KpConversieUitslag& conv, int set,
              std::vector<KpBalkExtremen>& uit) {
    if (!m.lijsten.huidigA) return;
    const RekLijstArray& A = *m.lijsten.huidigA;
    const RekLijstArray* B = m.lijsten.huidigB.get();
    // Quantities: shear q3 (family 3 level 1), moment q5 (level 2), rotation q8 (level 3), deflection q12
    // (level 4), torque q4 (family 4 level 1); model signs by KPEXT_BEP_WISKUNDIG_TEKEN.
    const double sV = KPEXT_BEP_WISKUNDIG_TEKEN(3), sM = KPEXT_BEP_WISKUNDIG_TEKEN(5),
                 sW = KPEXT_BEP_WISKUNDIG_TEKEN(12), sT = KPEXT_BEP_WISKUNDIG_TEKEN(4);
    for (std::size_t s = 0; s < m.staven.size(); ++s) {
        const RekStaaf& st = m.staven[s];
        const int balk = st.balk - 1;
        if (balk < 0 || balk >= static_cast<int>(uit.size()) || s >= A.size() || !A[s]) continue;
        const RekLijst& k = *A[s];
        const RekLijst* kt = (B && s < B->size() && (*B)[s]) ? &*(*B)[s] : nullptr;
        KpBalkExtremen& e = uit[static_cast<std::size_t>(balk)];
        const double L = RekChainLength(k.data(), static_cast<int>(k.size()));
        auto neem = [&](double x) {
            const double pos = st.posInBalk + x;
            const double M = sM * KetenWaarde(ctx, k, x, 2, 3), V = sV * KetenWaarde(ctx, k, x, 1, 3);
            const double w = sW * KetenWaarde(ctx, k, x, 4, 3);
            const double T = kt ? sT * KetenWaarde(ctx, *kt, x, 1, 4) : 0.0;
            const double v[4] = {M, V, T, w};
            for (int q = 0; q < 4; ++q) {
                Bij(e.max[static_cast<std::size_t>(q)], v[q], pos, set, true);
                Bij(e.min[static_cast<std::size_t>(q)], v[q], pos, set, false);
            }
        };
        // Zero of the derivative (level n - 1) between a and b by bisection.
        auto nulpunt = [&](double a, double b, int n) {
            double fa = KetenWaarde(ctx, k, a, n, 3);
            for (int i = 0; i < 60 && b - a > 1e-9; ++i) {
                const double c = 0.5 * (a + b), fc = KetenWaarde(ctx, k, c, n, 3);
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
                const double f0 = KetenWaarde(ctx, k, x + eps, n, 3), f1 = KetenWaarde(ctx, k, x1 - eps, n, 3);
                if ((f0 < 0 && f1 > 0) || (f0 > 0 && f1 < 0)) neem(nulpunt(x + eps, x1 - eps, n));
            }
        }
        (void)conv;
    }
}

// Samples the current case along every bar: each chain stretch at its two ends (just inside) and at eight
// points between, in beam order.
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
        for (const RekResultPoint& p : k) {
            const double a = p.begin(), b = p.eind();
            if (!(b > a)) continue;
            const double eps = std::min(1e-9, (b - a) * 1e-6);
            for (int i = 0; i <= 9; ++i) {
                const double x = i == 0 ? a + eps : i == 9 ? b - eps : a + (b - a) * i / 9.0;
                double M = 0, V = 0, w = 0, T = 0;
                RekResultPointValue(ctx, p, 2, 3, x, M);
                RekResultPointValue(ctx, p, 1, 3, x, V);
                RekResultPointValue(ctx, p, 4, 3, x, w);
                if (kt) T = KetenWaarde(ctx, *kt, x, 1, 4);
                uit.push_back({st.balk - 1, st.posInBalk + (x - p.oorsprong), sM * M, sV * V, sT * T, sW * w});
            }
        }
    }
}

KpResultaatSet Bewaar(const RekenModel& m, int g) {
    KpResultaatSet s;
    s.label = RekCaseLabel(m, g);
    s.naam = g < m.aantalGevallen() ? m.belastingGevallen[static_cast<std::size_t>(g)].naam
                                    : m.kombinaties[static_cast<std::size_t>(g - m.aantalGevallen())].naam;
    s.knopen = m.knoopResA;
    s.reacties = m.knoopResB;
    s.staven = m.staafRes;
    s.kop = m.gevalKop;
    return s;
}

}  // namespace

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

KpAnalyse KpAnaliseerProject(KpModel& model, const KpAnalyseOpties& opties) {
    KpAnalyse uit;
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
    };
    RekAnalyse an(ctx, m);
    int rc = an.analyseer();
    if (rc != REK_OK) {
        meldingen();
        uit.code = rc;
        return uit;
    }
    const int nSets = m.aantalGevallen() + m.aantalKombinaties();
    uit.balken.assign(m.balken.size(), KpBalkExtremen{});
    auto naGeval = [&](int g) {
        uit.sets.push_back(Bewaar(m, g));
        if (opties.extremen) Extremen(ctx, m, uit.conversie, g, uit.balken);
        if (opties.diagrammen) Diagrammen(ctx, m, uit.sets.back().diagram);
    };

    // Shared factorisation: one band for every case; each case's right-hand side solved with it.
    bool gedeeld = opties.gedeeldeFactorisatie && nSets > 1 && KpZelfdeSysteemMatrix(m);
    if (gedeeld) {
        const RekBandOplosser& opl = an.oplosser();
        std::vector<RekStaafWerk>& werk = an.werk();
        const std::vector<char> inactief;
        const int N = opl.N();
        // The block of right-hand sides.
        std::vector<std::vector<double>> blok(static_cast<std::size_t>(nSets));
        for (int g = 0; g < nSets && rc == REK_OK; ++g) {
            RekStartCase(m, werk, g);
            rc = RekBuildLoadVector(ctx, m, werk, 1, g, an.factoren, blok[static_cast<std::size_t>(g)],
                                    opl.positie(), inactief);
        }
        RekBandMatrix band;
        if (rc == REK_OK && opl.maakBand(band) != REK_OK) rc = REK_GEHEUGEN;
        if (rc == REK_OK) {
            RekAddBaseBars(m, werk, band, opl.positie());
            std::vector<double> leeg(static_cast<std::size_t>(N), 0.0);
            RekOplosInvoer in;
            RekOplosToestand tst;
            tst.veerVerplaatsing.resize(m.steunpunten.size(), 0.0);
            RekApplySupports(m, band, leeg, in, opl.positie(), inactief, tst, 0.001);
            // A degree of freedom without stiffness is left to the case-by-case path, which reports it.
            for (int e = 0; e < N && gedeeld; ++e)
                if (std::fabs(band.op(e, e)) < 1e-10) gedeeld = false;
            int fout = 0;
            if (gedeeld && RekBandFactor(band, fout) != REK_OK) gedeeld = false;
        }
        if (rc != REK_OK) {
            meldingen();
            uit.code = rc;
            return uit;
        }
        if (gedeeld) {
            uit.factorisaties = 1;
            uit.gedeeldGebruikt = true;
            std::vector<int> vast;  // equations held at zero
            for (const RekSteunpunt& r : m.steunpunten)
                if (r.soort == STEUN_VAST) vast.push_back(3 * opl.positie()[static_cast<std::size_t>(r.knoop - 1)] + r.slot());
            for (auto& rhs : blok) {
                for (int e : vast) rhs[static_cast<std::size_t>(e)] = 0.0;
                RekBandSolve(band, rhs.data());
            }
            for (int g = 0; g < nSets; ++g) {
                // The bar work records of case g again (its load terms), then its results.
                std::vector<double> tmp;
                RekStartCase(m, werk, g);
                rc = RekBuildLoadVector(ctx, m, werk, 1, g, an.factoren, tmp, opl.positie(), inactief);
                if (rc == REK_OK)
                    rc = RekAfterCase(ctx, m, werk, g, blok[static_cast<std::size_t>(g)], opl.positie(), inactief,
                                      an.controles);
                bool eindig = true;
                for (double v : blok[static_cast<std::size_t>(g)]) eindig = eindig && std::isfinite(v);
                if (rc == REK_OK && !eindig) {
                    ctx.melding(0, "Rekenmodel", RekCaseLabel(m, g) + ": de resultaten bevatten een getal dat niet eindig is.");
                    rc = REK_NIET_EINDIG;
                }
                if (rc != REK_OK) break;
                naGeval(g);
            }
            meldingen();
            uit.code = rc;
            return uit;
        }
    }
    for (int g = 0; g < nSets; ++g) {
        rc = an.berekenGeval(g);
        ++uit.factorisaties;
        if (rc != REK_OK) break;
        naGeval(g);
    }
    meldingen();
    uit.code = rc;
    return uit;
}

}  // namespace kprekdrv
