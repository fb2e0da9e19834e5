// Concrete-filled steel tubes: section values, bar layouts and the equivalent steel section (see StaalBeton.h).
#include "StaalBeton.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kpbet_detaillering.h"
#include "kpbet_diversen.h"
#include "kpbet_materialen.h"
#include "kpprf.h"
#include "kpstb_norm.h"
#include "kpstl_element.h"
#include "kpstl_en3p11.h"
#include "kpstl_na3p11.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 2.220446049250313e-16;
constexpr double kKwartCirkelFactor = 0.2794938052100425;  // 1 - 64 / (9 pi^2)
constexpr double kZwaartepuntFactor = 0.5755868184216124;  // 1 - 4 / (3 pi)
constexpr double kKe = 0.6;                                  // correction factor Ke   6.7.3.3(3)

bool Eindig(double v) { return std::isfinite(v); }

// A value rounded to single precision. Through a volatile: GCC 12 at -O2 vectorises a pair of such
// round trips and drops the rounding.
double Enkel(double x) {
    volatile float f = static_cast<float>(x);
    return f;
}

// Area of a rectangle a x w with corner radius r:  A = a w - r^2 (4 - pi)   [mm2]
double RondRechthoekA(double a, double w, double r) { return a * w - r * r * (4.0 - kPi); }

// Second moment of that rectangle about its axis parallel to w   [mm4]
//   I = (w - 2r) a^3 / 12 + 2 r (a - 2r)^3 / 12 + (pi r^4 / 4)(1 - 64 / (9 pi^2)) + pi r^2 (a/2 - (1 - 4/(3 pi)) r)^2
double RondRechthoekI(double a, double w, double r) {
    const double d = a / 2.0 - kZwaartepuntFactor * r;
    return (w - 2.0 * r) * a * a * a / 12.0 + 2.0 * r * std::pow(a - 2.0 * r, 3) / 12.0 +
           kPi * r * r * r * r / 4.0 * kKwartCirkelFactor + kPi * r * r * d * d;
}

double StaafOpp(const StaalBetonStaaf& s) { return kPi * s.diameter * s.diameter / 4.0; }

// A layout: the bars, the clear spacing of the last group laid out, and whether it failed.
struct Indeling {
    std::vector<StaalBetonStaaf> staven;
    double s = 0;
    int status = 0;
    bool mislukt = false;
};

// Inner area of a tube [mm2]
double BinnenOppRechthoek(double h, double b, double t, double ri) { return RondRechthoekA(h - 2 * t, b - 2 * t, ri); }
double BinnenOppRond(double D, double t) { return kPi * (D - 2 * t) * (D - 2 * t) / 4.0; }

// Percentage mode: the total bar area and the diameter of `aantal` equal bars that make it.
double PercentageDiameter(double rho, double binnenOpp, int aantal, double* totaal) {
    *totaal = rho * binnenOpp / 100.0;
    return std::sqrt(4.0 * (*totaal / aantal) / kPi);
}

void ZetFactor(Indeling& ind, double totaal) {
    double som = 0;
    for (const StaalBetonStaaf& s : ind.staven) som += StaafOpp(s);
    if (som > 0)
        for (StaalBetonStaaf& s : ind.staven) s.factor = totaal / som;
}

// Smallest clear spacing of the concrete library for a diameter (8.2(2)); 0 when it gives none.
double MinTussenruimte(double diameter, double dg) {
    double s = 0;
    return KPBET_bepaal_min_tussenruimte(2, diameter, dg, &s) ? s : 0.0;
}

Indeling LegRechthoekig(double h, double b, double t, double ri, double dg, double c, int mode, double rho, int nc,
                       double phic, int ns, double phis) {
    Indeling ind;
    double totaal = 0;
    if (mode == 1) {
        if (!(rho > kEps)) return ind;
        const double phi = PercentageDiameter(rho, BinnenOppRechthoek(h, b, t, ri), 8, &totaal);
        nc = 4, ns = 4, phic = phis = phi;
    }
    const double kort = std::min(h, b);
    if (nc == 4) {
        const double a1 = t + c + phic / 2.0;
        const double x = b / 2.0 - a1, y = h / 2.0 - a1;
        for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
            ind.staven.push_back({sx * x, sy * y, phic, 1.0});
        ind.s = kort - 2.0 * a1 - phic;
    }
    const double a2 = t + c + phis / 2.0, bw = b - 2.0 * a2, hw = h - 2.0 * a2;
    const double halfDiam = phic / 2.0 + phis / 2.0;
    if (ns == 4 || ns == 12) {
        for (const auto& [x, y] : {std::pair{bw / 2, 0.0}, {-bw / 2, 0.0}, {0.0, hw / 2}, {0.0, -hw / 2}})
            ind.staven.push_back({x, y, phis, 1.0});
        ind.s = (kort - 2.0 * a2) / 2.0 - halfDiam;
    }
    if (ns == 12) {
        for (const auto& [x, y] : {std::pair{bw / 2, hw / 4}, {-bw / 2, hw / 4}, {bw / 4, hw / 2}, {bw / 4, -hw / 2},
                                  {bw / 2, -hw / 4}, {-bw / 2, -hw / 4}, {-bw / 4, hw / 2}, {-bw / 4, -hw / 2}})
            ind.staven.push_back({x, y, phis, 1.0});
        ind.s = (kort - 2.0 * a2) / 4.0 - halfDiam;
    }
    if (ns == 8) {
        for (const auto& [x, y] : {std::pair{bw / 2, hw / 6}, {-bw / 2, hw / 6}, {bw / 6, hw / 2}, {bw / 6, -hw / 2},
                                  {bw / 2, -hw / 6}, {-bw / 2, -hw / 6}, {-bw / 6, hw / 2}, {-bw / 6, -hw / 2}})
            ind.staven.push_back({x, y, phis, 1.0});
        ind.s = (kort - 2.0 * a2) / 3.0 - halfDiam;
    }
    if (mode == 1) {
        ZetFactor(ind, totaal);
        return ind;
    }
    const double diam = std::max(nc > 0 ? phic : 0.0, ns > 0 ? phis : 0.0);
    if (diam > 0) {
        const double smin = MinTussenruimte(diam, dg);
        if (ind.s < smin) {
            ind.status = kStaalBetonStatusTeKrap;
            if (ind.s < diam) ind.mislukt = true;
        }
    }
    return ind;
}

Indeling LegRond(double D, double t, double dg, double c, int mode, double rho, int n, double phi) {
    Indeling ind;
    double totaal = 0;
    if (mode == 1) {
        if (!(rho > kEps)) return ind;
        n = kStaalBetonMaxStaven;
        phi = PercentageDiameter(rho, BinnenOppRond(D, t), n, &totaal);
    }
    const int m = std::min(n, kStaalBetonMaxStaven);
    const double R = D / 2.0 - t - c - phi / 2.0;
    for (int i = 0; i < m; ++i) {
        const double graden = i * (360.0 / m) + (360.0 / m) / 2.0 + 180.0 / n;
        const double th = graden * kPi / 180.0;
        ind.staven.push_back({R * std::cos(th), R * std::sin(th), phi, 1.0});
    }
    if (mode == 1) {
        ZetFactor(ind, totaal);
        return ind;
    }
    if (m > 0 && phi > 0) {
        const double smin = MinTussenruimte(phi, dg);
        // across the core, and between neighbours along the circle (the chord between their centres)
        const double s1 = (D - 2 * t) - 2 * c - 2 * phi;
        const double s2 = m >= 2 ? 2.0 * R * std::sin(kPi / m) - phi : s1;
        ind.s = std::min(s1, s2);
        if (s1 < smin || s2 < smin) {
            ind.status = kStaalBetonStatusTeKrap;
            if (s1 < phi || s2 < phi) ind.mislukt = true;
        }
    }
    return ind;
}

// The section as the computation sees it.
struct Doorsnede {
    bool rond = false;
    double h = 0, b = 0, t = 0, ri = 0, ro = 0;  // rond: h = b = D
};

struct Materiaal {
    double fy = 0, fck = 0, fsk = 0;
};

// Plastic neutral axis hn from the centre line, with A_sn the bars within the zone of depth 2 hn:
//   hn = (N_pm,Rd - A_sn (2 f_sd - f_cd)) / (2 b f_cd + 4 t (2 f_yd - f_cd))   [mm]   EN 1994-1-1 C.4
// A_sn depends on hn: the distances of the bars are walked outwards and hn stops at a bar row where the
// formula would fall back inside it.
double NeutraleLijn(double Npm, double b, double t, double fyd, double fcd, double fsd,
                    const std::vector<StaalBetonStaaf>& staven, bool omY) {
    const double noemer = 2.0 * b * fcd + 4.0 * t * (2.0 * fyd - fcd);
    if (!(noemer > 0)) return 0.0;
    std::vector<std::pair<double, double>> rijen;  // distance, area
    for (const StaalBetonStaaf& s : staven) rijen.push_back({std::fabs(omY ? s.y : s.x), StaafOpp(s) * s.factor});
    std::sort(rijen.begin(), rijen.end());
    auto hn = [&](double Asn) { return (Npm - Asn * (2.0 * fsd - fcd)) / noemer; };
    double Asn = 0;
    double x = hn(Asn);
    for (std::size_t k = 0; k < rijen.size();) {
        const double a = rijen[k].first;
        if (x <= a + kEps) break;
        double rij = 0;
        while (k < rijen.size() && rijen[k].first <= a + kEps) rij += rijen[k++].second;
        Asn += rij;
        const double nieuw = hn(Asn);
        if (nieuw < a) {
            x = a;
            break;
        }
        x = nieuw;
    }
    return x > 0 ? x : 0.0;
}

int Bereken(const Doorsnede& d, const Materiaal& mat, double c, double dg, double rho, int mode, int nc, double phic,
            int ns, double phis, double NEd, double NGEd, double phit, StaalBetonResultaat* res, int* status) {
    if (res == nullptr) return 0;
    *res = StaalBetonResultaat{};
    if (status) *status = 0;
    // 1. materials
    if (!Eindig(mat.fy) || !(mat.fy > 0) || mat.fy > 1000.0) return 0;
    if (!Eindig(mat.fck) || !(mat.fck > 0) || mat.fck > 200.0) return 0;
    if (!Eindig(mat.fsk) || mat.fsk < 0 || mat.fsk > 1000.0) return 0;
    // 2. geometry
    for (double v : {d.h, d.b, d.t, d.ri, d.ro, c, dg, rho, phic, phis, NEd, NGEd, phit})
        if (!Eindig(v)) return 0;
    if (!(d.h > 0) || !(d.b > 0) || !(d.t > 0) || d.ri < 0 || d.ro < 0 || c < 0) return 0;
    if (2.0 * d.t >= std::min(d.h, d.b)) return 0;
    const double hi = d.h - 2 * d.t, bi = d.b - 2 * d.t;
    if (!d.rond && (2.0 * d.ri >= std::min(hi, bi) || 2.0 * d.ro >= std::min(d.h, d.b))) return 0;
    // 3. creep coefficient of the core: notional size h0 = 2 A0 / u
    if (!(phit > 0)) {
        const double A0 = d.rond ? kPi * hi * hi / 4.0 : hi * bi;
        const double u = d.rond ? kPi * hi : 2.0 * hi + 2.0 * bi;
        KpbetKruipRecord kr;
        phit = EN2_P11_Bijlage_B1_tbv_3_1_4_h4(mat.fck, 2.0 * A0 / u, 50.0, 28.0, kpbet::CEMENT_N, 999999.0, &kr);
        if (!Eindig(phit) || phit < 0) phit = 0;
    }
    // 4. materials and partial factors
    StaalBetonResultaat r;
    r.Ea = r.Es = EN3_P11_3_2_6_h1_Ed();
    r.Ecm = EN2_P11_3_1_1_Ecm_Tabel(mat.fck);
    double gp = 0;
    EN2_P11_NA_2_4_2_4_tabel_2_1N(kpbet::COMB_BLIJVEND_TIJDELIJK, &r.gammaC, &r.gammaS, &gp);
    float gM0 = 1, gM1 = 1, gM2 = 1;
    const int norm = KPLIB_GetNormStaalBeton();
    if (norm == 3 || norm < 0 || norm > 4) KPSTB_Warning(__FILE__, __LINE__, "Unknown Eurocode NA");
    NA3_P11_6_1_h1(&gM0, &gM1, &gM2);
    r.gammaA = static_cast<double>(gM0);
    // E_c,eff = E_cm / (1 + (N_G,Ed / N_Ed) phi_t)   EN 1994-1-1 6.7.3.3(4); the ratio kept within 0 .. 1
    const double verhouding = std::fabs(NEd) > kEps ? std::clamp(NGEd / NEd, 0.0, 1.0) : 1.0;
    r.Eceff = r.Ecm / (1.0 + verhouding * phit);
    r.fyd = mat.fy / r.gammaA;
    r.fcd = mat.fck / r.gammaC;
    r.fsd = mat.fsk / r.gammaS;
    // 5. bars
    const Indeling ind = d.rond ? LegRond(d.h, d.t, dg, c, mode, rho, nc, phic)
                                : LegRechthoekig(d.h, d.b, d.t, d.ri, dg, c, mode, rho, nc, phic, ns, phis);
    const int nStaven = static_cast<int>(ind.staven.size());
    for (int i = 0; i < nStaven && i < kStaalBetonMaxStaven; ++i) res->staven[static_cast<std::size_t>(i)] = ind.staven[static_cast<std::size_t>(i)];
    res->aantalStaven = nStaven;
    res->status = ind.status;
    if (status) *status = ind.status;
    if (ind.mislukt) return 0;
    if (nStaven > 0 && !(mat.fsk > 0)) {
        *res = StaalBetonResultaat{};
        return 0;
    }
    r.staven = res->staven;
    r.aantalStaven = nStaven;
    r.status = ind.status;
    // 6. areas and second moments
    double A0, I0y, I0z;
    if (d.rond) {
        r.Aa = kPi * (d.h * d.h - hi * hi) / 4.0;
        A0 = BinnenOppRond(d.h, d.t);
        r.Iay = r.Iaz = kPi * (std::pow(d.h, 4) - std::pow(hi, 4)) / 64.0;
        I0y = I0z = kPi * std::pow(hi, 4) / 64.0;
    } else {
        r.Aa = RondRechthoekA(d.h, d.b, d.ro) - RondRechthoekA(hi, bi, d.ri);
        A0 = RondRechthoekA(hi, bi, d.ri);
        r.Iay = RondRechthoekI(d.h, d.b, d.ro) - RondRechthoekI(hi, bi, d.ri);
        r.Iaz = RondRechthoekI(d.b, d.h, d.ro) - RondRechthoekI(bi, hi, d.ri);
        I0y = RondRechthoekI(hi, bi, d.ri);
        I0z = RondRechthoekI(bi, hi, d.ri);
    }
    for (const StaalBetonStaaf& s : ind.staven) {
        const double A = StaafOpp(s);
        const double eigen = kPi * std::pow(s.diameter, 4) / 64.0;
        r.As += s.factor * A;
        r.Isy += s.factor * (eigen + A * s.y * s.y);
        r.Isz += s.factor * (eigen + A * s.x * s.x);
        r.Wpsy += s.factor * A * std::fabs(s.y);
        r.Wpsz += s.factor * A * std::fabs(s.x);
    }
    r.Ac = A0 - r.As;
    r.Icy = I0y - r.Isy;
    r.Icz = I0z - r.Isz;
    // 7. plastic moduli; the z axis exchanges h and b
    const double rr = d.rond ? d.h / 2.0 - d.t : d.ri;
    const auto moduli = [&](double h, double b, double Wps, double* Wpc, double* Wpa) {
        const double arm = h / 2.0 - d.t - rr;
        *Wpc = (b - 2 * d.t) * (h - 2 * d.t) * (h - 2 * d.t) / 4.0 - 2.0 / 3.0 * rr * rr * rr -
               rr * rr * (4.0 - kPi) * arm - Wps;
        *Wpa = b * h * h / 4.0 - 2.0 / 3.0 * std::pow(rr + d.t, 3) - (rr + d.t) * (rr + d.t) * (4.0 - kPi) * arm -
               *Wpc - Wps;
    };
    moduli(d.h, d.b, r.Wpsy, &r.Wpcy, &r.Wpay);
    moduli(d.b, d.h, r.Wpsz, &r.Wpcz, &r.Wpaz);
    // N_pm,Rd = 1.0 A_c f_cd (filled sections)
    const double Npm = r.Ac * r.fcd;
    const auto zone = [&](double h, double b, bool omY, double* hn, double* grens, double* AsZone, double* Wpsn,
                          double* Wpcn, double* Wpan) {
        *hn = NeutraleLijn(Npm, b, d.t, r.fyd, r.fcd, r.fsd, ind.staven, omY);
        *grens = *hn / 2.0 + h / 4.0;
        const double laag = std::min(*hn, *grens), hoog = std::max(*hn, *grens);
        for (const StaalBetonStaaf& s : ind.staven) {
            const double a = std::fabs(omY ? s.y : s.x), A = StaafOpp(s) * s.factor;
            if (a >= laag - kEps && a <= hoog + kEps) *AsZone += A;
            if (a <= *hn + kEps) *Wpsn += A * a;
        }
        *Wpcn = (b - 2 * d.t) * *hn * *hn - *Wpsn;
        *Wpan = b * *hn * *hn - *Wpcn - *Wpsn;
    };
    zone(d.h, d.b, true, &r.hny, &r.zoneY, &r.AsZoneY, &r.Wpsny, &r.Wpcny, &r.Wpany);
    zone(d.b, d.h, false, &r.hnz, &r.zoneZ, &r.AsZoneZ, &r.Wpsnz, &r.Wpcnz, &r.Wpanz);
    // 8. effective stiffness
    r.EIeffy = r.Ea * r.Iay + r.Es * r.Isy + kKe * r.Eceff * r.Icy;
    r.EIeffz = r.Ea * r.Iaz + r.Es * r.Isz + kKe * r.Eceff * r.Icz;
    r.EAeff = r.Ea * r.Aa + r.Es * r.As + kKe * r.Eceff * r.Ac;
    if (!(r.EAeff > 0) || !(r.EIeffy / r.EAeff > 0) || !(r.EIeffz / r.EAeff > 0) || !Eindig(r.EIeffy) ||
        !Eindig(r.EIeffz)) {
        *res = StaalBetonResultaat{};
        return 0;
    }
    *res = r;
    return 1;
}

}  // namespace

int StaalBeton_BepaalRechthoekig(double h, double b, double t, double ri, double ro, double fy, double fck,
                                 double fsk, double c, double dg, double rho, int mode, int nc, double phic, int ns,
                                 double phis, int /*soort*/, double NEd, double NGEd, double phit,
                                 StaalBetonResultaat* res, int* status) {
    Doorsnede d{false, h, b, t, ri, ro};
    return Bereken(d, {fy, fck, fsk}, c, dg, rho, mode, nc, phic, ns, phis, NEd, NGEd, phit, res, status);
}

int StaalBeton_BepaalRond(double D, double t, double fy, double fck, double fsk, double c, double dg, double rho,
                          int mode, int n, double phi, int /*soort*/, double NEd, double NGEd, double phit,
                          StaalBetonResultaat* res, int* status) {
    Doorsnede d{true, D, D, t, 0, 0};
    return Bereken(d, {fy, fck, fsk}, c, dg, rho, mode, n, phi, 0, 0, NEd, NGEd, phit, res, status);
}

int StaalBeton_BepaalDoorsnede(KpstlPg* profiel, int soort, double NEd, double NGEd, const KpstlStaalBetonGeg* data,
                               StaalBetonResultaat* res, int* status) {
    if (res) *res = StaalBetonResultaat{};
    if (status) *status = 0;
    if (profiel == nullptr || res == nullptr) return 0;
    if (data == nullptr && profiel->extra && profiel->extra->staalBeton) data = &*profiel->extra->staalBeton;
    if (data == nullptr) return 0;
    const KpstlStaalBetonGeg& g = *data;
    int ok = 0;
    if (profiel->type == 40) {
        ok = StaalBeton_BepaalRechthoekig(profiel->h, profiel->b, profiel->tw, profiel->r1, profiel->r2,
                                          g.kwaliteitStaal, g.kwaliteitBeton, g.kwaliteitWapening, g.dekking, 16.0,
                                          g.wapeningsPercentage, g.wapeningsType, g.aantalStaven, g.diameter,
                                          g.aantalZijStaven, g.diameterZij, soort, NEd, NGEd, g.kruip, res, status);
    } else if (profiel->type == 41) {
        if (!(profiel->h > 0) || !(profiel->tw > 0)) return 0;
        ok = StaalBeton_BepaalRond(profiel->h, profiel->tw, g.kwaliteitStaal, g.kwaliteitBeton, g.kwaliteitWapening,
                                   g.dekking, 16.0, g.wapeningsPercentage, g.wapeningsType, g.aantalStaven, g.diameter,
                                   soort, NEd, NGEd, g.kruip, res, status);
    }
    if (!ok) return 0;
    // the equivalent steel section: A = (EA)eff / Ea, I = (EI)eff / Ea (single precision), i, W = I / (h / 2)
    const double A = res->EAeff / res->Ea;
    const double Iy = Enkel(res->EIeffy / res->Ea), Iz = Enkel(res->EIeffz / res->Ea);
    profiel->A = static_cast<float>(A);
    profiel->Iy = Iy;
    profiel->Iz = Iz;
    profiel->iy = static_cast<float>(std::sqrt(Iy / A));
    profiel->iz = static_cast<float>(std::sqrt(Iz / A));
    profiel->Wely = static_cast<float>(Iy / (profiel->h / 2.0));
    profiel->Welz = static_cast<float>(Iz / ((profiel->type == 41 ? profiel->h : profiel->b) / 2.0));
    return 1;
}

int StaalBeton_Waarden(ProfielWaarden* w, double fy, double fck, double fsk, double c, double dg, double rho,
                       int mode, int n, double phi, int ns, double phis, int soort, double NEd, double NGEd,
                       double phit, int* fout) {
    if (fout) *fout = 0;
    if (w == nullptr) return 0;
    const int type = static_cast<int>(std::lround(w->type));
    StaalBetonResultaat r;
    int status = 0, ok = 0;
    const bool rond = type == 41;
    if (type == 40)
        ok = StaalBeton_BepaalRechthoekig(w->h, w->b, w->tw, w->r1, w->r2, fy, fck, fsk, c, dg, rho, mode, n, phi, ns,
                                          phis, soort, NEd, NGEd, phit, &r, &status);
    else if (rond)
        ok = StaalBeton_BepaalRond(w->h, w->tw, fy, fck, fsk, c, dg, rho, mode, n, phi, soort, NEd, NGEd, phit, &r,
                                   &status);
    if (fout) *fout = status;
    if (!ok) return 0;
    double ws = 0, wr = 0, wc = 0;
    StaalBeton_SoortelijkeMassa(&ws, &wr, &wc, 1);
    const double A = r.EAeff / r.Ea;
    const double Iy = r.EIeffy / r.Ea, Iz = r.EIeffz / r.Ea;
    const double halfH = w->h / 2.0, halfB = (rond ? w->h : w->b) / 2.0;
    w->a = static_cast<float>(A);
    w->agem = static_cast<float>((r.Aa * ws + r.As * wr + r.Ac * wc) / ws);
    if (!rond) w->z = static_cast<float>(halfH);
    w->Iy = static_cast<float>(Iy);
    w->ry = static_cast<float>(std::sqrt(Iy / A));
    w->Wely = static_cast<float>(Iy / halfH);
    w->y = static_cast<float>(halfB);
    w->Iz = static_cast<float>(Iz);
    w->rz = static_cast<float>(std::sqrt(Iz / A));
    w->Welz = static_cast<float>(Iz / halfB);
    if (KPPRF_BepaalProfielRichtingUitProfielnaam(w->naam) == ROTATIE_Z) {
        std::swap(w->z, w->y);
        std::swap(w->Iy, w->Iz);
        std::swap(w->ry, w->rz);
        std::swap(w->Wely, w->Welz);
    }
    return 1;
}

int StaalBeton_WapeningRechthoekig(double h, double b, double t, double ri, double dg, double c, int mode, double rho,
                                   int nc, double phic, int ns, double phis, StaalBetonStaaf* tabel, int capaciteit,
                                   int* aantal, int* status) {
    const Indeling ind = LegRechthoekig(h, b, t, ri, dg, c, mode, rho, nc, phic, ns, phis);
    const int n = std::min(static_cast<int>(ind.staven.size()), std::max(capaciteit, 0));
    for (int i = 0; i < n && tabel; ++i) tabel[i] = ind.staven[static_cast<std::size_t>(i)];
    if (aantal) *aantal = tabel ? n : 0;
    if (status) *status = ind.status;
    return ind.mislukt ? 0 : 1;
}

int StaalBeton_WapeningRond(double D, double t, double dg, double c, int mode, double rho, int n, double phi,
                            StaalBetonStaaf* tabel, int capaciteit, int* aantal, int* status) {
    const Indeling ind = LegRond(D, t, dg, c, mode, rho, n, phi);
    const int k = std::min(static_cast<int>(ind.staven.size()), std::max(capaciteit, 0));
    for (int i = 0; i < k && tabel; ++i) tabel[i] = ind.staven[static_cast<std::size_t>(i)];
    if (aantal) *aantal = tabel ? k : 0;
    if (status) *status = ind.status;
    return ind.mislukt ? 0 : 1;
}

int StaalBeton_StaafPosities(int type, double a1, double a2, double t, double ri, double dg, double c, int mode,
                             double rho, int n, double phi, int ns, double phis, StaalBetonStaaf* tabel,
                             int capaciteit, int* aantal, int* status) {
    if (aantal) *aantal = 0;
    if (status) *status = 0;
    if (type == 40)
        return StaalBeton_WapeningRechthoekig(a1, a2, t, ri, dg, c, mode, rho, n, phi, ns, phis, tabel, capaciteit,
                                              aantal, status);
    if (type == 41) return StaalBeton_WapeningRond(a1, t, dg, c, mode, rho, n, phi, tabel, capaciteit, aantal, status);
    return 0;
}

void StaalBeton_Oppervlakken(int type, double h, double b, double t, double ri, int mode, double fractie, int nc,
                             double phic, int ns, double phis, int net, double* As, double* Ac) {
    if (As) *As = 0;
    if (Ac) *Ac = 0;
    if (!KPPRF_IsStaalBetonProfiel(static_cast<KPPRF_TYPE>(type))) {
        KPSTB_Warning(__FILE__, __LINE__, "Unknown section type");
        return;
    }
    double binnen = 0;
    if (type == 40) binnen = BinnenOppRechthoek(h, b, t, ri);
    else if (type == 41) binnen = BinnenOppRond(h, t);
    double as = 0;
    if (mode == 0) {
        as = nc * KPBET_WapOpp(phic);
        if (type == 40) as += ns * KPBET_WapOpp(phis);
    } else if (mode == 1) {
        as = fractie * binnen;
    }
    if (As) *As = as;
    if (Ac) *Ac = net == 2 ? binnen - as : binnen;
}

double StaalBeton_Wapeningspercentage(double As, double Ac, int net) {
    const double noemer = net == 2 ? As + Ac : Ac;
    return noemer > 0 ? As / noemer * 100.0 : 0.0;
}

void StaalBeton_SoortelijkeMassa(double* staal, double* wapening, double* beton, int geschaald) {
    double s = EN3_P11_3_2_6_h1_SoortMassa(), w = EN2_P11_3_2_7_h3_SM_betonstaal(), b = KPBET_Bepaal_SM_Beton(0, 0);
    if (geschaald) s = s * 10.0 / 1000.0, w = w * 10.0 / 1000.0, b = b * 10.0 / 1000.0;
    if (staal) *staal = s;
    if (wapening) *wapening = w;
    if (beton) *beton = b;
}

int IsStaalBetonElement(const KpstlWerkRecord& w) {
    int32_t p = -1;
    if (!KPSTL_GetProfMatIndices(w, 0, &p, nullptr, nullptr, 1) || p < 0 || p >= static_cast<int32_t>(w.pg.size()))
        return 0;
    return w.pg[static_cast<std::size_t>(p)].type == 40 || w.pg[static_cast<std::size_t>(p)].type == 41 ? 1 : 0;
}
