// KpRapportStaalBrand.cpp - the fire sections of the steel report.
#include "KpRapportStaalBrand.h"

#include <algorithm>
#include <cmath>

#include "KpRapportJob.h"
#include "KpRapportTekst.h"
#include "dazar.h"
#include "kpstl.h"

using namespace kprapport_tekst;

namespace {

constexpr int kTabel = 20214;
constexpr int kLijst = 20213;

std::string Alg(int regel) { return GetResTekst(nullptr, "STLBRAND_ALG", regel); }

void Attr(tagTHDC* ctx, int regel)
{
    const std::string a = T(kTabel, regel);
    kpg_SetAttrib(ctx, a.c_str());
}

void Regel(tagTHDC* ctx, const std::string& tekst)
{
    kpg_PrintAt(ctx, 0.0f, tekst.c_str(), -1);
}

}  // namespace

void StaalBrandResultaat_Bereken(const StaalBrandGeg& geg, bool ivormig, float Am, float V, float AmBox, float mu0,
                                 DRSN_KLASSE klasse, int32_t soort, int32_t statischBepaald, StaalBrandResultaat* res)
{
    if (!res)
        return;
    *res = StaalBrandResultaat{};
    res->soort = soort, res->statischBepaald = statischBepaald;
    if (geg.methode != 0 || !(V > 0) || !(Am > 0))
        return;
    res->Am = Am, res->V = V;
    res->AmV = geg.profielFactorHand && geg.profielFactor > 0 ? geg.profielFactor : Am / V;
    res->AmVBox = AmBox > 0 ? AmBox / V : 0;
    const bool bekleed = geg.bekleed != 0;
    const double dp = geg.bekledingDikte / 1000.0;
    res->dt = static_cast<float>(KPSTL_Brand_Bep_MaxTijdsInterval(bekleed));
    double ksh = 0;
    KPSTL_Brand_Bep_ToenameStaalTemp(geg.brandkromme, ivormig, 0, 1, bekleed, res->AmV, res->AmVBox, 1.0, res->dt, 0.0,
                                     20.0, geg.isoMateriaal, dp, 0.0, &ksh);
    res->ksh = static_cast<float>(ksh);
    double k1 = 1, k2 = 1;
    KPSTL_Brand_Bep_AdaptatieFactoren(geg.verhitting, bekleed, statischBepaald, &k1, &k2);
    res->k1 = static_cast<float>(k1), res->k2 = static_cast<float>(k2);
    if (const KpstlIsoMateriaal* m = bekleed ? KPSTL_Brand_GetIsoData(geg.isoMateriaal) : nullptr) {
        res->rhoP = static_cast<float>(m->rho_p), res->cP = static_cast<float>(m->c_p);
        res->lambdaP = static_cast<float>(m->lambda_p);
    }
    res->thetaCr = static_cast<float>(KPSTL_Brand_Bep_KritischeStaalTemperatuur(mu0, 1.0, klasse));
    int32_t fout = 0;
    double t = 0;
    res->thetaA = KPSTL_Brand_Bereken_Staaltemperatuur(geg.brandkromme, ivormig, 0, 1, bekleed, 0, geg.verhitting,
                                                       res->AmV, res->AmVBox, 1.0, res->dt, geg.eisBrandwerendheid,
                                                       geg.isoMateriaal, dp, nullptr, &t, &fout);
    res->thetaABepaald = fout == 0;
    res->tijd = static_cast<float>(KPSTL_Brand_Bereken_Brandwerendheid(geg.brandkromme, ivormig, 0, 1, bekleed, 0,
                                                                       geg.verhitting, res->AmV, res->AmVBox, 1.0,
                                                                       res->dt, res->thetaCr, geg.isoMateriaal, dp));
    res->voldaan = res->tijd >= geg.eisBrandwerendheid;
    res->status = fout == 0 ? 1 : 0;
}

void UitvoerStaal_BrandGegevens(tagTHDC* ctx, const StaalBrandGeg& geg, const StaalBrandResultaat& res, bool detail)
{
    if (res.status < 1 || UitvIsAfgebroken(ctx))
        return;
    kpg_NumberOfRegularLinesToKeepTogether(ctx, 5);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", T(kTabel, 1).c_str());
    kpg_Sel_font(ctx, 2);
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintUnderLine(ctx);
    if (!detail)
        return;
    // the member and the fire curve
    std::string deel = T(kTabel, 27 + std::clamp(res.soort, 0, 3));
    if (res.soort == 3)
        deel += " ; " + T(kTabel, res.statischBepaald == 1 ? 31 : 32);
    Regel(ctx, Fmt(T(kTabel, 26), deel.c_str()));
    Regel(ctx, Fmt(T(kTabel, 83), GetResTekst(nullptr, "STLBRANDKROMME", geg.brandkromme).c_str()));
    Regel(ctx, Fmt(T(kTabel, 2), Alg(geg.verhitting - 1).c_str()));
    const bool bekleed = geg.bekleed != 0;
    if (!geg.profielFactorHand) {
        Attr(ctx, 3);
        Regel(ctx, Fmt(T(kTabel, bekleed ? 4 : 5), res.Am * 1000.0, res.V * 1000000.0));
        kpg_SetAttrib(ctx, nullptr);
    }
    // a hand section factor below the computed one is shown before it
    const std::string hand = geg.profielFactorHand && geg.profielFactor < 0.99f * (res.V > 0 ? res.Am / res.V : 0)
                                 ? Fmt(T(kTabel, 56), static_cast<double>(geg.profielFactor))
                                 : std::string();
    if (!bekleed && !geg.profielFactorHand && !res.sigmabeam) {
        const float amb = res.AmV > 1e-15f ? res.Am * res.AmVBox / res.AmV : res.Am;
        Attr(ctx, 85);
        Regel(ctx, Fmt(T(kTabel, 86), amb * 1000.0));
    }
    Attr(ctx, 57);
    Regel(ctx, Fmt(T(kTabel, bekleed ? 58 : 59), hand.c_str(), std::floor(res.AmV + 0.5),
                   geg.profielFactorHand ? "*)" : ""));
    kpg_SetAttrib(ctx, nullptr);
    if (!bekleed && !res.sigmabeam) {
        if (!geg.profielFactorHand) {
            Attr(ctx, 87);
            Regel(ctx, Fmt(T(kTabel, 88), static_cast<double>(res.AmVBox), static_cast<double>(res.ksh)));
        } else {
            Attr(ctx, 89);
            Regel(ctx, Fmt(T(kTabel, 90), static_cast<double>(res.ksh)));
        }
        kpg_SetAttrib(ctx, nullptr);
    }
    if (geg.profielFactorHand)
        Regel(ctx, T(kTabel, 18));
    if (bekleed) {
        if (const KpstlIsoMateriaal* m = KPSTL_Brand_GetIsoData(geg.isoMateriaal)) {
            kpg_NumberOfRegularLinesToKeepTogether(ctx, 6);
            Regel(ctx, Fmt(T(kTabel, 6), m->naam.c_str()));
            const int soort = m->soort == BRAND_BEKLEDING_SPUIT ? 16 : m->soort == BRAND_BEKLEDING_PLAAT ? 15 : 17;
            Regel(ctx, Fmt(T(kTabel, 8), Alg(soort).c_str(), Alg(geg.bekledingVorm ? 5 : 6).c_str()));
            Attr(ctx, 70);
            const int dikte = m->soort == BRAND_BEKLEDING_SPUIT ? 68 : m->soort == BRAND_BEKLEDING_PLAAT ? 67 : 69;
            Regel(ctx, Fmt(T(kTabel, dikte), static_cast<double>(geg.bekledingDikte), static_cast<double>(res.dmin)));
            Attr(ctx, 24);
            Regel(ctx, Fmt(T(kTabel, 25), static_cast<double>(res.thetaBMax), static_cast<double>(res.lambdaP)));
            Attr(ctx, 61);
            Regel(ctx, Fmt(T(kTabel, 11), static_cast<double>(res.rhoP), static_cast<double>(res.cP)));
            kpg_SetAttrib(ctx, nullptr);
        }
    }
    // required and reached fire resistance, the adaptation factors
    kpg_NumberOfRegularLinesToKeepTogether(ctx, 6);
    const std::string eis = geg.eisBrandwerendheid < 0.99f * res.tijd
                                ? Fmt(T(kTabel, 56), static_cast<double>(geg.eisBrandwerendheid))
                                : std::string();
    Attr(ctx, 64);
    Regel(ctx, Fmt(T(kTabel, 54), eis.c_str(), static_cast<double>(res.tijd), static_cast<double>(res.k1)));
    Attr(ctx, 65);
    Regel(ctx, Fmt(T(kTabel, 55), static_cast<double>(res.k2)));
    kpg_SetAttrib(ctx, nullptr);
    if (!res.sigmabeam) {
        Attr(ctx, 63);
        Regel(ctx, Fmt(T(kTabel, 13), static_cast<double>(res.dt)));
        kpg_SetAttrib(ctx, nullptr);
    }
    // critical and steel temperature with the reduction factors at the steel temperature
    Attr(ctx, 14);
    Regel(ctx, Fmt(T(kTabel, 15), static_cast<double>(res.thetaCr), res.thetaA,
                   static_cast<double>(geg.eisBrandwerendheid)));
    const double ky = KPSTL_Brand_Bep_RedFactor_fy(res.thetaA, DRSN_PLAST, 0);
    const double ke = KPSTL_Brand_Bep_RedFactor_Emod(res.thetaA);
    Attr(ctx, 66);
    Regel(ctx, Fmt(T(kTabel, 48), ky, ke));
    kpg_SetAttrib(ctx, nullptr);
}

float UitvoerStaal_BrandFiguurHoogte(float paginaBreedte, float margeLinks, float margeRechts)
{
    const float w = paginaBreedte - margeLinks - margeRechts - 0.1f;
    if (!(w > 0))
        return 0;
    return 0.55f * std::min(w, 100.0f);
}

void UitvoerStaal_BrandFiguur(tagTHDC* ctx, float paginaBreedte, float margeLinks, float margeRechts)
{
    const float h = UitvoerStaal_BrandFiguurHoogte(paginaBreedte, margeLinks, margeRechts);
    if (h <= 0 || UitvIsAfgebroken(ctx))
        return;
    const int32_t blok[2] = {1, 0};
    kpg_PrintVrij(ctx, blok, 0, h, nullptr, nullptr, 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_FigStart(ctx, h);
    kpg_FigEnd(ctx);
}

namespace {

void LijstKop(tagTHDC* ctx, void*)
{
    kpg_SetTabelGeg1(ctx, T(kLijst, 10).c_str(), 20520);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", T(kLijst, 1).c_str());
    kpg_Sel_font(ctx, 2);
    std::string a = T(kLijst, 2);
    kpg_SetAttrib(ctx, a.c_str());
    Regel(ctx, T(kLijst, 3));
    a = T(kLijst, 4);
    kpg_SetAttrib(ctx, a.c_str());
    Regel(ctx, T(kLijst, 5));
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintUnderLine(ctx);
}

// The article of the fire curve in EN 1991-1-2 (the tunnel curve is the Dutch annex's).
const char* KrommeArtikel(int kromme)
{
    switch (kromme) {
        case 1: return "3.2.1";
        case 2: return "3.2.2";
        case 3: return "3.2.3";
        case 4: return "NB3.2.4";
        default: return "";
    }
}

}  // namespace

void UitvoerStaal_BrandLijst(tagTHDC* ctx, const std::vector<StaalBrandLijstStaaf>& staven,
                             const std::vector<StaalBrandGeg>& groepen)
{
    // a fire group is 1-based; 0 is no group
    auto groep = [&](const StaalBrandLijstStaaf& s) -> const StaalBrandGeg* {
        if (s.brandgroep < 1 || s.brandgroep > static_cast<int>(groepen.size()) || s.overslaan || !s.res)
            return nullptr;
        const StaalBrandGeg& g = groepen[s.brandgroep - 1];
        return g.methode == 0 ? &g : nullptr;
    };
    if (std::none_of(staven.begin(), staven.end(), [&](const StaalBrandLijstStaaf& s) { return groep(s) != nullptr; }))
        return;
    if (UitvIsAfgebroken(ctx))
        return;
    const int32_t kop[2] = {2, 1};
    kpg_PrintVrij(ctx, kop, 0, 0.0f, LijstKop, nullptr, 1);
    for (size_t n = 0; n < staven.size(); ++n) {
        const StaalBrandGeg* g = groep(staven[n]);
        if (!g)
            continue;
        const StaalBrandResultaat& r = *staven[n].res;
        const int32_t blok[2] = {1, 0};
        kpg_PrintVrij(ctx, blok, 0, 0.0f, LijstKop, nullptr, 0);
        std::string opm;
        for (int32_t c : r.meldingen) {
            if (c <= 0)
                continue;
            if (!opm.empty())
                opm += ",";
            opm += Fmt(c <= 176 ? "%d" : "?%d", c);
        }
        Kap(opm, 39);
        if (!r.voldaan) {
            const std::string a = T(kLijst, 6);
            kpg_SetAttrib(ctx, a.c_str());
        } else {
            kpg_SetAttrib(ctx, nullptr);
        }
        const std::string minDikte = g->bekleed ? Fmt(T(kLijst, 9), static_cast<double>(r.dmin)) : std::string();
        const std::string dikte = g->bekleed ? Fmt(T(kLijst, 9), static_cast<double>(g->bekledingDikte)) : std::string();
        const std::string kr = r.sigmabeam ? T(kLijst, 17) : Fmt(T(kLijst, 8), static_cast<double>(r.thetaCr));
        const std::string st = r.thetaABepaald ? Fmt(T(kLijst, 8), r.thetaA) : std::string();
        Regel(ctx, Fmt(T(kLijst, 7), static_cast<int>(n + 1), staven[n].brandgroep, KrommeArtikel(g->brandkromme),
                       static_cast<int>(std::floor(r.AmV + 0.5f)), minDikte.c_str(), dikte.c_str(), kr.c_str(),
                       st.c_str(), static_cast<double>(g->eisBrandwerendheid), opm.c_str()));
    }
    kpg_SetAttrib(ctx, nullptr);
}
