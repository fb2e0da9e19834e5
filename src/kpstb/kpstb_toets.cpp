// The member check of a concrete-filled tube (see kpstb_toets.h).
#include "kpstb_toets.h"

#include <algorithm>
#include <cmath>

#include "StaalBeton.h"
#include "kpstl_element.h"
#include "kpstl_meldingen.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kMaxUnity = 999.0f;

float Unity(double effect, double weerstand) {
    if (!(effect > 0)) return 0.0f;
    if (!(weerstand > 0) || !std::isfinite(effect / weerstand)) return kMaxUnity;
    return static_cast<float>(std::min(effect / weerstand, static_cast<double>(kMaxUnity)));
}

// chi = 1 / (phi + sqrt(phi^2 - lambda^2)), phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2), chi <= 1   EN 1993-1-1 6.3.1.2
double Chi(double lambda, double alpha) {
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = 1.0 / (phi + std::sqrt(std::max(phi * phi - lambda * lambda, 0.0)));
    return std::clamp(chi, 0.001, 1.0);
}

void Voeg(KpstlWerkRecord* w, STL_LIT_ART art, STL_LIT_FRM frm, float factor, double effect, double weerstand,
          float positie) {
    KpstlUc e;
    e.punt = 0;
    e.norm = NORM_TXT_EN4_P11;
    e.artikel = art;
    e.formule = frm;
    e.factor = factor;
    e.soort = STL_TOETS;
    e.aantalWaarden = 2;
    e.waarden = {static_cast<float>(effect), static_cast<float>(weerstand), -1e15f};
    e.unity = Unity(effect, weerstand);
    e.positie = positie;
    e.effect = static_cast<float>(effect);
    e.weerstand = static_cast<float>(weerstand);
    w->uc.push_back(e);
}

// The first-order moments about one axis along the element: the largest, its position and beta of (6.43):
// max(0.66 + 0.44 r, 0.44) for a moment line whose largest value lies at an end (r the ratio of the end
// moments), 1.0 when a span moment exceeds the end moments.
struct Momenten {
    double max = 0, positie = 0, beta = 1.0;
    double r = 1.0;  // the smaller end moment over the larger (signed), 1 when a span moment governs
};
Momenten EersteOrde(const KpstlWerkRecord& w, int as) {
    Momenten m;
    const auto& k = w.kr.krachten;
    if (k.empty()) return m;
    auto M = [&](std::size_t i) { return static_cast<double>(as == 0 ? k[i].My : k[i].Mz); };
    for (std::size_t i = 0; i < k.size(); ++i)
        if (std::fabs(M(i)) > m.max) m.max = std::fabs(M(i)), m.positie = w.ig.punten[i].positie;
    const double Ma = M(0), Mb = M(k.size() - 1);
    const double eind = std::max(std::fabs(Ma), std::fabs(Mb));
    if (m.max > 0 && m.max <= eind * (1.0 + 1e-6)) {
        const double r = std::fabs(Ma) >= std::fabs(Mb) ? Mb / Ma : Ma / Mb;
        m.r = r;
        m.beta = std::max(0.66 + 0.44 * r, 0.44);
    }
    return m;
}

}  // namespace

void KPSTB_Toets_StaalBeton(KpstlWerkRecord* w) {
    if (w == nullptr) return;
    int32_t p = -1;
    if (!KPSTL_GetProfMatIndices(*w, 0, &p, nullptr, nullptr, 1)) {
        KPSTL_Next_Warning(&w->uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_STAALBETON);
        return;
    }
    const KpstlPg& pg = w->pg[static_cast<std::size_t>(p)];
    const KpstlStaalBetonGeg* sb = pg.extra && pg.extra->staalBeton ? &*pg.extra->staalBeton : nullptr;
    double Nc = 0, Nt = 0;  // largest compression and largest tension [N]
    for (const KpstlKrD& k : w->kr.krachten) {
        if (k.N < 0) Nc = std::max(Nc, -static_cast<double>(k.N));
        else Nt = std::max(Nt, static_cast<double>(k.N));
    }
    KpstlPg kopie = pg;  // the equivalent section goes into a copy: the profile array stays the library's
    StaalBetonResultaat r;
    int status = 0;
    if (sb == nullptr ||
        !StaalBeton_BepaalDoorsnede(&kopie, 1, Nc, std::fabs(w->kr.staalBeton[0]), sb, &r, &status)) {
        KPSTL_Next_Warning(&w->uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_STAALBETON);
        return;
    }
    const double fy = sb->kwaliteitStaal, fck = sb->kwaliteitBeton, fsk = sb->kwaliteitWapening;
    const bool rond = pg.type == 41;
    const double D = pg.h, t = pg.tw;
    // N_pl,Rd = A_a f_yd + A_c f_cd + A_s f_sd   (6.30);  N_pl,Rk with the characteristic strengths
    const double Npl = r.Aa * r.fyd + r.Ac * r.fcd + r.As * r.fsd;
    const double NplRk = r.Aa * fy + r.Ac * fck + r.As * fsk;
    const double Nplt = r.Aa * r.fyd + r.As * r.fsd;
    const double Npm = r.Ac * r.fcd;
    const double rhoS = r.Ac > 0 ? r.As / r.Ac : 0.0;
    const bool krommeA = rhoS <= 0.03;
    const double alpha = krommeA ? 0.21 : 0.34;
    const double alphaM = fy <= 355.0 + 1e-6 ? 0.9 : 0.8;  // 6.7.3.6(1)
    const double EI[2] = {r.EIeffy, r.EIeffz};
    const double EIII[2] = {0.9 * (r.Ea * r.Iay + r.Es * r.Isy + 0.5 * r.Eceff * r.Icy),
                            0.9 * (r.Ea * r.Iaz + r.Es * r.Isz + 0.5 * r.Eceff * r.Icz)};
    const double Mpl[2] = {
        r.Wpay * r.fyd + 0.5 * r.Wpcy * r.fcd + r.Wpsy * r.fsd - (r.Wpany * r.fyd + 0.5 * r.Wpcny * r.fcd + r.Wpsny * r.fsd),
        r.Wpaz * r.fyd + 0.5 * r.Wpcz * r.fcd + r.Wpsz * r.fsd - (r.Wpanz * r.fyd + 0.5 * r.Wpcnz * r.fcd + r.Wpsnz * r.fsd)};
    // mu_d on the polygon A-C-B (compression), and down to N_pl,t in tension
    double mud = 1.0;
    if (Nc > 0) mud = Nc <= Npm ? 1.0 : std::max((Npl - Nc) / (Npl - Npm), 0.0);
    else if (Nt > 0) mud = std::max(1.0 - Nt / Nplt, 0.0);

    w->res = KpstlRes{};
    w->res.NEd = static_cast<float>(-Nc);
    w->res.NRk = static_cast<float>(NplRk);
    double lambda[2] = {0, 0}, L[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
        L[a] = w->kr.knikLengte[a] > 0 ? w->kr.knikLengte[a]
                                        : (w->kr.systeemLengte[a] > 0 ? w->kr.systeemLengte[a] : w->ig.lengte);
        // N_cr = pi^2 (EI)eff / L^2,  lambda = sqrt(N_pl,Rk / N_cr)   (6.39)
        const double Ncr = kPi * kPi * EI[a] / (L[a] * L[a]);
        lambda[a] = Ncr > 0 ? std::sqrt(NplRk / Ncr) : 0.0;
        const double chi = Chi(lambda[a], alpha);
        w->res.Ncr[a] = static_cast<float>(Ncr);
        w->res.lambdaRel[a] = static_cast<float>(lambda[a]);
        w->res.chi[a] = static_cast<float>(chi);
        w->res.kromme[a] = krommeA ? KROMME_A : KROMME_B;
        w->res.NbRd[a] = static_cast<float>(chi * Npl);
        w->res.knikLengte[a] = static_cast<float>(L[a]);
        w->res.alpha[a] = static_cast<float>(alpha);
        w->res.phi[a] = static_cast<float>(0.5 * (1.0 + alpha * (lambda[a] - 0.2) + lambda[a] * lambda[a]));
    }
    const Momenten m1[2] = {EersteOrde(*w, 0), EersteOrde(*w, 1)};
    // the forces present, as the report reads them
    KpstlKrachtVlaggen& vl = w->res.vlaggen;
    vl.normaalKracht = Nc > 0 || Nt > 0, vl.druk = Nc > 0, vl.trek = Nt > 0, vl.knikRelevant = Nc > 0;
    vl.buigingY = m1[0].max > 0, vl.buigingZ = m1[1].max > 0;
    vl.afdrukPerPunt.assign(w->kr.krachten.size(), 1);
    for (int a = 0; a < 2; ++a) {
        w->res.rStaalBeton[a] = static_cast<float>(m1[a].r);
        w->res.muStaalBeton[a] = static_cast<float>(mud);
        w->res.NsdStaalBeton[a] = static_cast<float>(Nc);
    }

    // 6.7.3.2: resistance of the cross-section
    if (Nc > 0) {
        double NplRd = Npl;
        STL_LIT_FRM frm = FRM_EN4_6_30;
        const double e = std::max(m1[0].max, m1[1].max) / Nc;
        const double lam = std::max(lambda[0], lambda[1]);
        if (rond && lam <= 0.5 && e < D / 10.0) {
            // confinement of a circular tube   6.7.3.2(6), (6.33) - (6.37)
            const double etaAo = std::min(0.25 * (3.0 + 2.0 * lam), 1.0);
            const double etaCo = std::max(4.9 - 18.5 * lam + 17.0 * lam * lam, 0.0);
            const double etaA = etaAo + (1.0 - etaAo) * (10.0 * e / D);
            const double etaC = etaCo * (1.0 - 10.0 * e / D);
            NplRd = etaA * r.Aa * r.fyd + r.Ac * r.fcd * (1.0 + etaC * t / D * fy / fck) + r.As * r.fsd;
            frm = FRM_EN4_6_33;
        }
        Voeg(w, ART_EN4_P11_6_7_3_2, frm, 1000.0f, Nc, NplRd, 0.0f);
        // 6.7.3.5: flexural buckling about each axis   (6.44)
        for (int a = 0; a < 2; ++a)
            Voeg(w, ART_EN4_P11_6_7_3_5, FRM_EN4_6_44, 1000.0f, Nc, w->res.chi[a] * Npl, 0.0f);
    } else if (Nt > 0) {
        Voeg(w, ART_EN4_P11_6_7_3_2, FRM_EN4_6_30, 1000.0f, Nt, Nplt, 0.0f);
    }

    // 6.7.3.6: the design moments with second-order effects and the member imperfection
    double MEd[2] = {0, 0}, MEdZonderImp[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
        MEd[a] = MEdZonderImp[a] = m1[a].max;
        if (Nc <= 0) continue;
        const double NcrEff = kPi * kPi * EIII[a] / (L[a] * L[a]);
        const double e0 = L[a] / (krommeA ? 300.0 : 200.0);  // Table 6.5
        if (!(NcrEff > Nc)) {
            MEd[a] = MEdZonderImp[a] = 1e30;
            continue;
        }
        const double k = std::max(m1[a].beta / (1.0 - Nc / NcrEff), 1.0);      // (6.43)
        const double kImp = std::max(1.0 / (1.0 - Nc / NcrEff), 1.0);          // beta = 1.0
        MEdZonderImp[a] = k * m1[a].max;
        MEd[a] = MEdZonderImp[a] + kImp * Nc * e0;
    }
    // an axis without first-order moment is covered by the buckling check of 6.7.3.5
    float u[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
        if (!(m1[a].max > 0)) continue;
        const double MRd = alphaM * mud * Mpl[a];
        Voeg(w, ART_EN4_P11_6_7_3_6, FRM_EN4_6_45, 1e6f, MEd[a], MRd, static_cast<float>(m1[a].positie));
        u[a] = w->uc.back().unity;
    }
    // 6.7.3.7: both moments, the imperfection in the plane of the larger utilisation   (6.47)
    if (m1[0].max > 0 && m1[1].max > 0) {
        const int maatg = u[0] >= u[1] ? 0 : 1;
        const double My = maatg == 0 ? MEd[0] : MEdZonderImp[0];
        const double Mz = maatg == 1 ? MEd[1] : MEdZonderImp[1];
        const double benut = (mud * Mpl[0] > 0 ? My / (mud * Mpl[0]) : 1e30) + (mud * Mpl[1] > 0 ? Mz / (mud * Mpl[1]) : 1e30);
        Voeg(w, ART_EN4_P11_6_7_3_7, FRM_EN4_6_47, 0.0f, benut, 1.0, 0.0f);
    }
    w->res.berekeningOk = 1;
}

void KPSTB_InstalleerStaalBetonToets() { KPSTL_SetStaalBetonToets(&KPSTB_Toets_StaalBeton); }
