// The strength and stability check of one steel element: EN 1993-1-1 with the Dutch annex (norm 2) or the
// recommended values (norm 4), EN 1993-1-5 4.4 for class 4 and section 5 for shear buckling of the web.
//
// Per check point: the class under the point's own N and M (Table 5.2, web and flanges; a chosen class
// raises it), tension (6.5)/(6.6), compression (6.9) with (6.10)/(6.11), bending (6.12) with (6.13) to
// (6.15), shear (6.17)/(6.18) with shear buckling of the web (6.2.6(6), EN 1993-1-5 (5.1)) and for classes 3
// and 4 the elastic shear stress (6.19)/(6.20), St Venant torsion (6.23) with shear (6.25) by (6.26) or
// (6.28), bending with shear (6.2.8, (6.30); under the Dutch annex with axial force the reduction q of
// 6.2.10(6)), bending with axial force (6.31) to (6.41) for classes 1 and 2, (6.42) for class 3 and (6.44)
// for class 4. For the member: flexural buckling (6.46) about both axes with the buckling lengths of the
// force record, lateral-torsional buckling (6.54) over every part between the lateral supports of the
// compressed flange (6.3.2.3 for rolled and equivalent welded I and H sections, otherwise 6.3.2.2), and the
// interaction (6.61), (6.62) with the factors of annex B.
//
// M_cr (our decision for both annexes): a doubly symmetric section between lateral supports with fork
// conditions (KPSTL_Bep_Mcr), C1 and C2 from the moment shape of the part through the Dutch annex tables and
// grids (KPSTL_Bep_C1_C2), C2 with the load height of the lateral-torsional set. A cantilever takes C1 and C2
// of Table NB.NB.1 for its load kind over the fork length. Where that reading can be too high, the exact
// critical moment of the part (KPSTL_Kip_Mcr_Ritz) is formed too and the smaller governs: a part with end
// moments and a load (read between the rows of the grids), a part whose line is not of the table's shapes (a
// point load off the middle: the exact value of the line at its sections) and a cantilever (built in at its fixed
// end, free at the other, the load at its height). C1 then becomes the factor that gives the governing M_cr.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "kpprf.h"
#include "kpstl_algemeen.h"
#include "kpstl_element.h"
#include "kpstl_en3p11.h"
#include "kpstl_en3p15.h"
#include "kpstl_intern.h"
#include "kpstl_kip.h"
#include "kpstl_meldingen.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;

namespace {

constexpr double kPi = 3.14159265358979323846;
// a share of the span moment of a part below this is rounding (the uniform and the point-load share)
constexpr double kAandeelNul = 0.01;
// a part's line that leaves the table's shapes (end moments, a uniform and a central point load fitted at its quarter
// points and mid-length) by more than this share of its largest moment at a section is of another shape
constexpr double kVormAfwijking = 0.01;

enum class Vorm { I, Koker, Buis, Hoek, T, U, Strip, Rond, Anders };

Vorm VormVan(int type) {
  if (kpstl::IsIProfiel(type)) return Vorm::I;
  if (type == 12) return Vorm::Koker;
  if (type == 11) return Vorm::Buis;
  if (kpstl::IsHoekProfiel(type)) return Vorm::Hoek;
  if (kpstl::IsTProfiel(type)) return Vorm::T;
  if (kpstl::IsUProfiel(type)) return Vorm::U;
  if (type == 15) return Vorm::Strip;
  if (type == 14) return Vorm::Rond;
  return Vorm::Anders;
}

bool NietGetoetst(int type) {
  return kpstl::IsGeintegreerdProfiel(type) || type == 50 || type == 52 || kpstl::IsRaatProfiel(type) ||
         KPPRF_IsSamengesteldStaalProfiel(static_cast<KPPRF_TYPE>(type));
}

KpstlStaalBetonToets& StaalBeton() {
  static KpstlStaalBetonToets t;
  return t;
}

double Eps(double fy) { return fy > 0 ? std::sqrt(235.0 / fy) : 0.0; }

DRSN_KLASSE Max(DRSN_KLASSE a, DRSN_KLASSE b) { return std::max(a, b); }

// ---- classification --------------------------------------------------------------------------------------

// t / d, without the division where t is zero and d positive (the quotient is then t itself, with its sign): the
// points of a beam without axial force and without bending about its weak axis divide zeros many times
double Quotient(double t, double d) { return t == 0 && d > 0 ? t : t / d; }

// The class the table gives for the last values asked: the points of an element come with the same stress ratio
// time after time (pure bending of a web, a flange in uniform compression), so the class is looked up, not worked
// out again. The key is the values themselves, bit for bit.
template <int n>
struct LaatsteKlasse {
  std::array<uint32_t, n> sleutel{};
  DRSN_KLASSE klasse = 0;
  bool gezet = false;
  template <class F>
  DRSN_KLASSE Van(const std::array<float, n>& waarden, F bepaal) {
    std::array<uint32_t, n> s;
    for (int i = 0; i < n; ++i) s[i] = std::bit_cast<uint32_t>(waarden[i]);
    if (!gezet || s != sleutel) sleutel = s, klasse = bepaal(), gezet = true;
    return klasse;
  }
};
thread_local LaatsteKlasse<4> t_inwendig;
thread_local LaatsteKlasse<2> t_uitstekendDruk;

// an internal part with its edge stresses s1 >= s2 (compression positive); alpha from the plastic
// distribution when given (>= 0), else the compressed share of the elastic one
DRSN_KLASSE Inwendig(float eps, double verh, double s1, double s2, double alphaPl) {
  if (!(s1 > 1e-9)) return DRSN_PLAST_MET_ROT_KAP;
  // (pure bending: s2 = -s1, the ratio -1 without the division)
  const double psi = std::clamp(s2 == -s1 && s1 < HUGE_VAL ? -1.0 : s2 / s1, -3.0, 1.0);
  double alpha = alphaPl >= 0 ? alphaPl : (s2 >= 0 ? 1.0 : s1 / (s1 - s2));
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (alpha <= 1e-6) return DRSN_PLAST_MET_ROT_KAP;
  const std::array<float, 4> a{eps, Fl(verh), Fl(alpha), Fl(psi)};
  return t_inwendig.Van(a, [&] {
    float g1, g2, g3;
    DRSN_KLASSE k = DRSN_PLAST_MET_ROT_KAP;
    EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(a[0], a[1], a[2], a[3], &g1, &g2, &g3, &k);
    return k;
  });
}

// an outstand with its stresses at the root and at the tip (compression positive)
DRSN_KLASSE Uitstekend(float eps, double verh, double sWortel, double sTip) {
  const double s1 = std::max(sWortel, sTip);
  if (!(s1 > 1e-9)) return DRSN_PLAST_MET_ROT_KAP;
  float g1, g2, g3;
  DRSN_KLASSE k = DRSN_PLAST_MET_ROT_KAP;
  if (std::fabs(sTip - sWortel) <= 1e-6 * s1) {
    const std::array<float, 2> a{eps, Fl(verh)};
    k = t_uitstekendDruk.Van(a, [&] {
      DRSN_KLASSE kd = DRSN_PLAST_MET_ROT_KAP;
      EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(a[0], a[1], &g1, &g2, &g3, &kd);
      return kd;
    });
  } else if (sTip >= sWortel) {
    const float ks = EN3_P15_4_4_h2_kSigma_Extern(3, Fl(std::clamp(sWortel / sTip, -3.0, 1.0)));
    EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, Fl(verh), 1.0f, ks, &g1, &g2, &g3, &k);
  } else {
    const double alpha = sTip >= 0 ? 1.0 : sWortel / (sWortel - sTip);
    const float ks = EN3_P15_4_4_h2_kSigma_Extern(2, Fl(std::clamp(sTip / sWortel, -3.0, 1.0)));
    EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(eps, Fl(verh), Fl(alpha), ks, &g1, &g2, &g3, &k);
  }
  return k;
}

struct Klassen {
  DRSN_KLASSE totaal = 1, flens = 1, lijf = 1;
  int32_t belFlens = -2, belLijf = -2;
};

int32_t BelastingCode(double s1, double s2) {
  if (!(std::max(s1, s2) > 1e-9)) return std::min(s1, s2) < -1e-9 ? 1 : -2;
  if (std::min(s1, s2) >= -1e-9) return std::fabs(s1 - s2) <= 1e-6 * std::max(s1, s2) ? -1 : 0;
  return std::fabs(s1 + s2) <= 1e-6 * std::fabs(s1) ? 2 : 0;
}

// The plate ratios of a profile that the classification needs (computed once per profile).
struct Verhoudingen {
  Vorm vorm = Vorm::Anders;
  float eps = 0;                         // 1e10 when f_y is not positive
  float lijf = 0, cLijf = 0, flens = 0;  // web c/t and c, flange outstand c/t (I, U, T)
  double ch = 0, cb = 0;                 // flat widths of the walls of a box
  float chs = 0, hoek1 = 0, hoek2 = 0, strip = 0;
};

Verhoudingen BepVerhoudingen(const KpstlPg& p, double fy) {
  Verhoudingen v;
  v.eps = EN3_P11_5_5_2_Tabel_5_2_Epsilon(Fl(fy));
  float c = 0, t = 0, verh = 0;
  v.vorm = VormVan(p.type);
  switch (v.vorm) {
    case Vorm::I:
    case Vorm::U:
      EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(p.type, p.gewalst, AS_Y, p.h, p.b, p.tw, p.tf, p.r, 0, 0, &c, &t, &verh);
      v.lijf = verh, v.cLijf = c;
      EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(p.type, p.gewalst, p.h, p.b, p.tw, p.tf, p.r, 0, &c, &t, &verh);
      v.flens = verh;
      break;
    case Vorm::T:
      EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(p.type, p.gewalst, p.h, p.b, p.tw, p.tf, p.r, 0, &c, &t, &verh);
      v.flens = verh;
      v.lijf = Fl((static_cast<double>(p.h) - p.tf - p.r) / std::max<double>(p.tw, 1e-9));
      break;
    case Vorm::Koker:
      v.ch = KPSTL_Koker_Inw_Maat_c(p.h, p.b, p.tw, p.r1, AS_Y, p.gewalst);
      v.cb = KPSTL_Koker_Inw_Maat_c(p.h, p.b, p.tw, p.r1, AS_Z, p.gewalst);
      break;
    case Vorm::Buis: v.chs = EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(p.type, p.h, p.tw); break;
    case Vorm::Hoek: EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(p.type, p.h, p.b, p.tw, &v.hoek1, &v.hoek2); break;
    case Vorm::Strip:
      EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(p.type, AS_Z, p.h, p.b, &c, &t, &verh);
      v.strip = verh;
      break;
    default: break;
  }
  return v;
}

// Classes under N, M_y and M_z. With altijd1 (the profile is in class 1 even in uniform compression, the
// severest state for the limits) only the load codes of the parts are worked out.
Klassen Classificeer(const KpstlPg& p, const Verhoudingen& vh, double fy, double N, double My, double Mz,
                     bool altijd1 = false) {
  Klassen k;
  const float eps = vh.eps;
  if (altijd1) {
    const double sN = -N / std::max<double>(p.A, 1e-9);
    const double sMy = p.Wely > 0 ? std::fabs(My) / p.Wely : 0.0, sMz = p.Welz > 0 ? std::fabs(Mz) / p.Welz : 0.0;
    k.belLijf = BelastingCode(sN + sMy, sN - sMy);
    k.belFlens = BelastingCode(sN + sMy + sMz, sN + sMy - sMz);
    return k;
  }
  if (!(eps < 1e9f)) {
    k.totaal = k.flens = k.lijf = DRSN_SLANK;
    return k;
  }
  const double A = std::max<double>(p.A, 1e-9);
  const double sN = Quotient(-N, A);  // compression positive
  const double sMy = p.Wely > 0 ? Quotient(std::fabs(My), p.Wely) : 0.0;
  const double sMz = p.Welz > 0 ? Quotient(std::fabs(Mz), p.Welz) : 0.0;
  switch (vh.vorm) {
    case Vorm::I:
    case Vorm::U: {
      const double c = vh.cLijf;
      const double sM = p.Iy > 0 ? std::fabs(My) * c / 2.0 / p.Iy : 0.0;
      double alpha = 1.0;
      if (c > 0 && p.tw > 0 && fy > 0) {
        // without axial force c / (2 c): one half
        const double t = c + Quotient(Quotient(-N, fy), p.tw);
        alpha = t == c && c < HUGE_VAL ? 0.5 : t / (2.0 * c);
      }
      k.lijf = Inwendig(eps, vh.lijf, sN + sM, sN - sM, sM > 1e-9 ? std::clamp(alpha, 0.0, 1.0) : -1.0);
      k.belLijf = BelastingCode(sN + sM, sN - sM);
      const double zWortel = vh.vorm == Vorm::I ? p.tw / 2.0 + p.r : 0.0;
      const double sTip = sN + sMy + (p.Iz > 0 ? Quotient(std::fabs(Mz) * (p.b / 2.0), p.Iz) : 0.0);
      const double sWortel = sN + sMy + (p.Iz > 0 ? Quotient(std::fabs(Mz) * zWortel, p.Iz) : 0.0);
      k.flens = Uitstekend(eps, vh.flens, sWortel, sTip);
      k.belFlens = BelastingCode(sTip, sWortel);
      break;
    }
    case Vorm::Koker: {
      const double ch = vh.ch, cb = vh.cb, t2 = std::max<double>(p.tw, 1e-9);
      // walls of height h: bending about y in their plane, about z uniform over them; walls of width b the reverse
      const double myH = p.Iy > 0 ? std::fabs(My) * ch / 2.0 / p.Iy : 0.0;
      const double mzB = p.Iz > 0 ? std::fabs(Mz) * cb / 2.0 / p.Iz : 0.0;
      k.lijf = Inwendig(eps, ch / t2, sN + sMz + myH, sN + sMz - myH, -1.0);
      k.flens = Inwendig(eps, cb / t2, sN + sMy + mzB, sN + sMy - mzB, -1.0);
      k.belLijf = BelastingCode(sN + sMz + myH, sN + sMz - myH);
      k.belFlens = BelastingCode(sN + sMy + mzB, sN + sMy - mzB);
      break;
    }
    case Vorm::Buis: {
      const double s = sN + std::max(sMy, sMz);
      if (s > 1e-9) {
        float g1, g2, g3;
        DRSN_KLASSE kk = 1;
        EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(eps, vh.chs, &g1, &g2, &g3, &kk);
        k.lijf = k.flens = kk;
      }
      k.belLijf = k.belFlens = BelastingCode(s, sN - std::max(sMy, sMz));
      break;
    }
    case Vorm::Hoek: {
      if (sN + sMy + sMz > 1e-9) {
        float g1, g2, g3a, g3b;
        DRSN_KLASSE kk = 1;
        EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(eps, vh.hoek1, vh.hoek2, &g1, &g2, &g3a, &g3b, &kk);
        k.lijf = k.flens = kk;
      }
      k.belLijf = k.belFlens = BelastingCode(sN + sMy + sMz, sN - sMy - sMz);
      break;
    }
    case Vorm::T: {
      k.flens = Uitstekend(eps, vh.flens, sN + sMy, sN + sMy + sMz);
      k.lijf = Uitstekend(eps, vh.lijf, sN, sN + sMy);
      k.belFlens = BelastingCode(sN + sMy + sMz, sN + sMy);
      k.belLijf = BelastingCode(sN + sMy, sN);
      break;
    }
    case Vorm::Strip: {
      if (sN > 1e-9) k.flens = k.lijf = Uitstekend(eps, vh.strip / 2.0, sN, sN);
      k.belLijf = k.belFlens = BelastingCode(sN + sMy + sMz, sN - sMy - sMz);
      break;
    }
    case Vorm::Rond:
    case Vorm::Anders:
      break;
  }
  k.totaal = Max(k.flens, k.lijf);
  return k;
}

// The points of a beam in a grillage carry M_y alone: no axial force and no bending about the weak axis. For an I
// section or a channel the classification then comes to the web in pure bending (psi = -1, alpha = 1/2) and the
// flange outstand in uniform compression, both fixed per profile, where the stresses are above their noise
// limit of 1e-9, and class 1 below it; the load codes follow from the same two comparisons. The classes of the
// profile are worked out once, by the same table calls; a point then gives exactly what Classificeer gives.
struct BuigingY {
  bool geldig = false;                                // the profile is one for which the shortcut holds
  DRSN_KLASSE lijf = DRSN_PLAST_MET_ROT_KAP, flens = DRSN_PLAST_MET_ROT_KAP;
};

BuigingY BepBuigingY(const KpstlPg& p, const Verhoudingen& vh, double fy) {
  BuigingY b;
  // finite positive section values, so that the zero forces give zero stresses and the classification above
  // takes the branches described
  b.geldig = (vh.vorm == Vorm::I || vh.vorm == Vorm::U) && vh.eps < 1e9f && Positief(p.A) && Positief(p.Wely) &&
             Positief(p.Iy) && Positief(p.b) && Positief(p.tw) && Eindig(p.r) && Positief(vh.cLijf) && Positief(fy);
  if (b.geldig) {
    b.lijf = Inwendig(vh.eps, vh.lijf, 1.0, -1.0, 0.5);
    b.flens = Uitstekend(vh.eps, vh.flens, 1.0, 1.0);
  }
  return b;
}

// Classificeer(p, vh, fy, 0, My, 0) for a profile whose BuigingY holds; false (nothing set) where a stress is not
// finite, which the full classification then takes.
bool KlassenBuigingY(const KpstlPg& p, const Verhoudingen& vh, const BuigingY& b, double My, Klassen* k) {
  const double sMy = std::fabs(My) / p.Wely;  // the flange
  const double c = vh.cLijf;
  const double sM = std::fabs(My) * c / 2.0 / p.Iy;  // the edges of the web
  if (!(sMy < HUGE_VAL) || !(sM < HUGE_VAL)) return false;
  const bool lijf = sM > 1e-9, flens = sMy > 1e-9;
  k->lijf = lijf ? b.lijf : DRSN_PLAST_MET_ROT_KAP;
  k->belLijf = lijf ? 2 : -2;
  k->flens = flens ? b.flens : DRSN_PLAST_MET_ROT_KAP;
  k->belFlens = flens ? -1 : -2;
  k->totaal = Max(k->flens, k->lijf);
  return true;
}

// ---- effective section of class 4 (EN 1993-1-5 4.4) -------------------------------------------------------

struct Effectief {
  double A = 0, Wy = 0, Wz = 0;
};

double RhoExtern(double verh, float eps, double psi) {
  const float ks = EN3_P15_4_4_h2_kSigma_Extern(3, Fl(psi));
  return EN3_P15_4_4_h2_frm_4_3_Rho_Extern(EN3_P15_4_4_h2_RelLambda_p(Fl(verh), 1.0f, eps, ks));
}
double RhoIntern(double verh, float eps, double psi) {
  const float ks = EN3_P15_4_4_h2_kSigma_Intern(Fl(psi));
  return EN3_P15_4_4_h2_frm_4_2_Rho_Intern(EN3_P15_4_4_h2_RelLambda_p(Fl(verh), 1.0f, eps, ks), Fl(psi));
}

// W of a section of I and A about its centroid from which the areas a_i at distances z_i (towards the
// compressed fibre at distance e) are taken away
double WNaAftrek(double A, double I, double e, const std::vector<std::pair<double, double>>& gaten) {
  double a = A, s = 0, ii = I;
  for (const auto& [ag, z] : gaten) a -= ag, s += ag * z, ii -= ag * z * z;
  if (!(a > 0)) return 0.0;
  const double verschuiving = s / a;  // the centroid moves away from the compressed side
  ii -= a * verschuiving * verschuiving;
  return ii > 0 ? ii / (e + verschuiving) : 0.0;
}

Effectief BepEffectief(const KpstlPg& p, double fy) {
  Effectief r{p.A, p.Wely, p.Welz};
  const float eps = Fl(Eps(fy));
  if (!(eps > 0)) return {0, 0, 0};
  float c = 0, t = 0, verh = 0;
  const Vorm v = VormVan(p.type);
  if (v == Vorm::I || v == Vorm::U) {
    const int nFlens = v == Vorm::I ? 2 : 1;  // outstands per flange
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(p.type, p.gewalst, p.h, p.b, p.tw, p.tf, p.r, 0, &c, &t, &verh);
    const double cf = c, rf1 = RhoExtern(verh, eps, 1.0), rf0 = RhoExtern(verh, eps, 0.0);
    EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(p.type, p.gewalst, AS_Y, p.h, p.b, p.tw, p.tf, p.r, 0, 0, &c, &t, &verh);
    const double cw = c, rw1 = RhoIntern(verh, eps, 1.0), rwb = RhoIntern(verh, eps, -1.0);
    r.A = p.A - 2.0 * nFlens * (1 - rf1) * cf * p.tf - (1 - rw1) * cw * p.tw;
    // bending about y: the compressed flange and the compressed half of the web
    const double e = p.h / 2.0;
    std::vector<std::pair<double, double>> gaten;
    gaten.push_back({nFlens * (1 - rf1) * cf * p.tf, e - p.tf / 2.0});
    const double bc = cw / 2.0, gat = (1 - rwb) * bc, be1 = 0.4 * rwb * bc;
    gaten.push_back({gat * p.tw, cw / 2.0 - be1 - gat / 2.0});
    r.Wy = WNaAftrek(p.A, p.Iy, e, gaten);
    // bending about z: the outstands on the compressed side, tips in compression
    if (v == Vorm::I) {
      const double gz = (1 - rf0) * cf;
      r.Wz = WNaAftrek(p.A, p.Iz, p.b / 2.0, {{2.0 * gz * p.tf, p.b / 2.0 - gz / 2.0}});
    } else {
      r.Wz = p.Welz * std::min(1.0, rf0);
    }
  } else if (v == Vorm::Koker) {
    const double ch = KPSTL_Koker_Inw_Maat_c(p.h, p.b, p.tw, p.r1, AS_Y, p.gewalst);
    const double cb = KPSTL_Koker_Inw_Maat_c(p.h, p.b, p.tw, p.r1, AS_Z, p.gewalst);
    const double t2 = std::max<double>(p.tw, 1e-9);
    const double rh1 = RhoIntern(ch / t2, eps, 1.0), rb1 = RhoIntern(cb / t2, eps, 1.0);
    const double rhb = RhoIntern(ch / t2, eps, -1.0), rbb = RhoIntern(cb / t2, eps, -1.0);
    r.A = p.A - 2.0 * (1 - rh1) * ch * t2 - 2.0 * (1 - rb1) * cb * t2;
    const double gy = (1 - rhb) * ch / 2.0, gz = (1 - rbb) * cb / 2.0;
    r.Wy = WNaAftrek(p.A, p.Iy, p.h / 2.0,
                     {{(1 - rb1) * cb * t2, p.h / 2.0 - t2 / 2.0}, {2.0 * gy * t2, ch / 2.0 - 0.4 * rhb * ch / 2.0 - gy / 2.0}});
    r.Wz = WNaAftrek(p.A, p.Iz, p.b / 2.0,
                     {{(1 - rh1) * ch * t2, p.b / 2.0 - t2 / 2.0}, {2.0 * gz * t2, cb / 2.0 - 0.4 * rbb * cb / 2.0 - gz / 2.0}});
  } else {
    // other outstand sections: the reduction of their most slender outstand over the whole section
    EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(p.type, p.gewalst, p.h, p.b, p.tw, p.tf, p.r, 0, &c, &t, &verh);
    const double rho = RhoExtern(std::max<double>(verh, p.tw > 0 ? (p.h - p.tf) / p.tw : 0.0), eps, 1.0);
    r.A = rho * p.A, r.Wy = rho * p.Wely, r.Wz = rho * p.Welz;
  }
  r.A = std::max(0.0, std::min<double>(r.A, p.A));
  r.Wy = std::max(0.0, std::min<double>(r.Wy, p.Wely));
  r.Wz = std::max(0.0, std::min<double>(r.Wz, p.Welz));
  return r;
}

// ---- shear areas --------------------------------------------------------------------------------------

// A_v for shear along z (with M_y) and along y (with M_z)   EN 1993-1-1 6.2.6(3)
double ShearArea(const KpstlPg& p, bool langsZ, double eta) {
  const double A = p.A, h = p.h, b = p.b, tw = p.tw, tf = p.tf, r = p.r;
  const double hw = h - 2.0 * tf;
  switch (VormVan(p.type)) {
    case Vorm::I:
      if (!langsZ) return std::max(0.0, A - hw * tw);
      if (p.gewalst == 2) return eta * hw * tw;
      return std::max(A - 2.0 * b * tf + (tw + 2.0 * r) * tf, eta * hw * tw);
    case Vorm::U:
      if (!langsZ) return std::max(0.0, A - hw * tw);
      return A - 2.0 * b * tf + (tw + r) * tf;
    case Vorm::T:
      if (!langsZ) return b * tf;
      return std::max(0.0, A - b * tf + (tw + 2.0 * r) * tf / 2.0);
    case Vorm::Koker:
      return langsZ ? A * h / (b + h) : A * b / (b + h);
    case Vorm::Buis:
      return 2.0 * A / kPi;
    case Vorm::Hoek:
      return langsZ ? h * tw : b * tw;
    default:
      return A;
  }
}

// ---- the element check ------------------------------------------------------------------------------

// What the checks need of one profile, worked out once per element check.
struct Profiel {
  bool klaar = false, effKlaar = false;
  const KpstlPg* pg = nullptr;
  double fy = 0, fd = 0, eta = 1.2;
  Verhoudingen vh;
  double Av[2] = {0, 0}, Av1[2] = {0, 0};  // shear areas along z and y, with eta and with eta = 1
  double tauRd = 0;                        // f_y / (sqrt 3 gamma_M0)
  double VplRd[2] = {0, 0};                // (6.18) along z and y
  bool altijdKlasse1 = false;              // class 1 under any forces
  BuigingY buigingY;                       // the classes under M_y alone
  double nGrens = 0, vGrens = 0, myGrens = 0, mzGrens = 0, tGrens = 0;
  Effectief eff;
};

// The values of a profile and its strength that the profile data depend on; profile data made for the same
// values are taken from a small cache of the thread (the same profiles come back element after element).
using ProfielSleutel = std::array<double, 20>;
ProfielSleutel SleutelVan(const KpstlPg& p, double fy, float gM0) {
  return {static_cast<double>(p.type), static_cast<double>(p.gewalst), static_cast<double>(p.staalSoort),
          p.h, p.b, p.tw, p.tf, p.r, p.r1, p.A, p.Iy, p.Iz, p.Wely, p.Welz, p.Wply, p.Wplz, p.Wt, fy, gM0,
          static_cast<double>(p.prodMethode)};
}
struct ProfielCache {
  std::array<std::pair<ProfielSleutel, Profiel>, 8> regels{};
  int gebruikt = 0, volgende = 0;
};
thread_local ProfielCache t_profielCache;

struct Context {
  KpstlWerkRecord* w;
  float gM0 = 1, gM1 = 1, gM2 = 1.25f;
  bool nl = true;
  std::vector<Profiel>& profielen;  // the thread's list, emptied for every check
};

// a value of an entry in single precision within +-1e10 (the values come from finite forces and resistances)
float Waarde(double v) { return static_cast<float>(std::clamp(v, -1e10, 1e10)); }

void Voeg(std::vector<KpstlUc>& lijst, int16_t punt, float positie, STL_LIT_NORM norm, STL_LIT_ART art,
          STL_LIT_FRM frm, float factor, int n, double v1, double v2, double v3, double uc) {
  KpstlUc& e = lijst.emplace_back();
  e.punt = punt, e.positie = positie, e.norm = norm, e.artikel = art, e.formule = frm, e.factor = factor;
  e.aantalWaarden = n;
  if (n > 0) e.waarden[0] = Waarde(v1);
  if (n > 1) e.waarden[1] = Waarde(v2);
  if (n > 2) e.waarden[2] = Waarde(v3);
  // |uc| at most 999; NaN (no comparison holds) gives 999 as well
  const double a = std::fabs(uc);
  e.unity = a <= KPSTL_UC_FOUT ? static_cast<float>(a) : KPSTL_UC_FOUT;
}

// x^e with the common exponents 1 and 2 without pow
double Macht(double x, double e) {
  if (e == 2.0) return x * x;
  if (e == 1.0) return x;
  return std::pow(x, e);
}

double Deel(double ed, double rd) {
  if (!(rd > 0)) return KPSTL_UC_FOUT;
  return std::fabs(ed) / rd;
}

struct PuntProfiel {
  const KpstlPg* pg = nullptr;
  const KpstlMg* mg = nullptr;
  double fy = 0;
};

PuntProfiel ProfielVanPunt(const KpstlWerkRecord& w, int punt) {
  int32_t p = -1, m = -1;
  kpstl::ProfMatIndices(w, punt, &p, &m);
  PuntProfiel r;
  if (p >= 0 && p < static_cast<int>(w.pg.size())) r.pg = &w.pg[p];
  if (m >= 0 && m < static_cast<int>(w.mg.size())) r.mg = &w.mg[m];
  if (r.pg != nullptr) {
    r.fy = Positief(r.pg->fy) ? r.pg->fy : 0.0;
    if (r.mg != nullptr && Positief(r.mg->fy)) r.fy = r.fy > 0 ? std::min<double>(r.fy, r.mg->fy) : r.mg->fy;
  }
  return r;
}

// The profile data of profile pi for a point (punt 0: the element as a whole), made for the check.
[[gnu::noinline]] const Profiel* MaakProfielData(Context& cx, int punt, int32_t pi) {
  const KpstlWerkRecord& w = *cx.w;
  if (cx.profielen.size() < w.pg.size()) cx.profielen.resize(w.pg.size());
  Profiel& pr = cx.profielen[pi];
  if (!pr.klaar) {
    const PuntProfiel pp = ProfielVanPunt(w, punt);
    const KpstlPg& p = w.pg[pi];
    const ProfielSleutel sleutel = SleutelVan(p, pp.fy, cx.gM0);
    ProfielCache& cache = t_profielCache;
    bool gevonden = false;
    for (int i = 0; i < cache.gebruikt && !gevonden; ++i)
      if (cache.regels[i].first == sleutel) pr = cache.regels[i].second, gevonden = true;
    if (!gevonden) {
      pr.fy = pp.fy, pr.fd = pp.fy / cx.gM0, pr.tauRd = pr.fd / std::sqrt(3.0);
      pr.eta = NA3_P15_5_1_h2_eta(p.staalSoort);
      pr.vh = BepVerhoudingen(p, pp.fy);
      pr.altijdKlasse1 = Classificeer(p, pr.vh, pp.fy, -p.A * pp.fy, 0, 0).totaal == DRSN_PLAST_MET_ROT_KAP;
      pr.buigingY = BepBuigingY(p, pr.vh, pp.fy);
      for (int as = 0; as < 2; ++as) {
        pr.Av[as] = ShearArea(p, as == 0, pr.eta), pr.Av1[as] = ShearArea(p, as == 0, 1.0);
        pr.VplRd[as] = pr.Av[as] * pr.tauRd;
      }
      pr.nGrens = KPSTL_NGrensWaarde(p.A), pr.vGrens = KPSTL_VGrensWaarde(p.A / 2);
      pr.myGrens = KPSTL_MGrensWaarde(p.Wely), pr.mzGrens = KPSTL_MGrensWaarde(p.Welz);
      pr.tGrens = KPSTL_MGrensWaarde(p.Wt > 0 ? p.Wt : p.Wely);
      pr.eff = BepEffectief(p, pp.fy), pr.effKlaar = true;
      pr.klaar = true;
      cache.regels[cache.volgende] = {sleutel, pr};
      cache.volgende = (cache.volgende + 1) % static_cast<int>(cache.regels.size());
      cache.gebruikt = std::min<int>(cache.gebruikt + 1, static_cast<int>(cache.regels.size()));
    }
    pr.pg = &p;
  }
  return pr.pg != nullptr && pr.fy > 0 ? &pr : nullptr;
}

// The profile data of a point (punt 0: the element as a whole), from the cache of the check.
const Profiel* ProfielData(Context& cx, int punt) {
  const KpstlWerkRecord& w = *cx.w;
  int32_t pi = 0;
  if (!w.ig.staven.empty()) kpstl::ProfMatIndices(w, punt, &pi, nullptr);
  if (pi < 0 || pi >= static_cast<int>(w.pg.size())) return nullptr;
  if (static_cast<size_t>(pi) < cx.profielen.size()) {
    const Profiel& pr = cx.profielen[pi];
    if (pr.klaar) return pr.pg != nullptr && pr.fy > 0 ? &pr : nullptr;
  }
  return MaakProfielData(cx, punt, pi);
}

const Effectief& EffectiefVan(Context& cx, const Profiel& pr) {
  Profiel& p = const_cast<Profiel&>(pr);
  if (!p.effKlaar) p.eff = BepEffectief(*p.pg, p.fy), p.effKlaar = true;
  (void)cx;
  return p.eff;
}

// The checks of one point.
void ToetsPunt(Context& cx, int i) {
  KpstlWerkRecord& w = *cx.w;
  KpstlDg& d = w.ig.punten[i];
  const KpstlKrD& k = w.kr.krachten[i];
  const Profiel* pr = ProfielData(cx, i + 1);
  if (pr == nullptr) return;
  const KpstlPg& p = *pr->pg;
  const double fy = pr->fy, fd = pr->fd;
  const int16_t punt = static_cast<int16_t>(i + 1);
  const float pos = d.positie;
  const double N = k.N, My = k.My, Mz = k.Mz, Vy = k.Vy, Vz = k.Vz, T = k.Mx;
  const double vGrens = pr->vGrens;
  const bool metN = std::fabs(N) > pr->nGrens, metMy = std::fabs(My) > pr->myGrens, metMz = std::fabs(Mz) > pr->mzGrens;

  // class
  Klassen kl;
  if (!(N == 0 && Mz == 0 && !pr->altijdKlasse1 && pr->buigingY.geldig && KlassenBuigingY(p, pr->vh, pr->buigingY, My, &kl)))
    kl = Classificeer(p, pr->vh, fy, N, My, Mz, pr->altijdKlasse1);
  d.klasseBerekend = kl.totaal;
  const int keuze = std::max(d.klasseKeuze, p.klasseKeuze);
  d.klasse = Max(kl.totaal, keuze >= 1 && keuze <= 4 ? keuze : 0);
  d.klasseFlens = kl.flens, d.klasseLijf = kl.lijf, d.belastingFlens = kl.belFlens, d.belastingLijf = kl.belLijf;
  d.fy = Fl(fd), d.fyKlasse4 = Fl(fd), d.tauKlasse4 = Fl(pr->tauRd);
  d.gevuld = 1;
  const DRSN_KLASSE klasse = d.klasse;
  w.res.klasse = Max(w.res.klasse, klasse);
  if (klasse > kl.totaal && keuze > 1) KPSTL_Next_Warning(&w.uc, punt, pos, 1, static_cast<float>(keuze), 0, 0, kpstl::MLD_KLASSE_KEUZE);
  const Vorm vorm = VormVan(p.type);
  if (klasse == DRSN_SLANK && vorm == Vorm::Buis) {
    KPSTL_Next_Warning(&w.uc, punt, pos, 0, 0, 0, 0, kpstl::MLD_NIET_GETOETST);
    return;
  }
  Effectief eff{p.A, p.Wely, p.Welz};
  if (klasse == DRSN_SLANK) {
    eff = EffectiefVan(cx, *pr);
    w.res.Aeff = Fl(eff.A), w.res.Weffy = Fl(eff.Wy), w.res.Weffz = Fl(eff.Wz);
    KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_KLASSE_4);
  }
  const double Wy = klasse <= 2 ? p.Wply : (klasse == 3 ? p.Wely : eff.Wy);
  const double Wz = klasse <= 2 ? p.Wplz : (klasse == 3 ? p.Welz : eff.Wz);
  const double Ac = klasse == DRSN_SLANK ? eff.A : p.A;
  const STL_LIT_NORM n11 = NORM_TXT_EN3_P11, n15 = NORM_TXT_EN3_P15;

  // axial force
  const double NplRd = p.A * fd, NcRd = Ac * fd;
  if (metN && N > 0) Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_3, FRM_6_5, 1000, 2, N, NplRd, 0, Deel(N, NplRd));
  if (metN && N < 0) Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_4, FRM_6_9, 1000, 2, N, NcRd, 0, Deel(N, NcRd));
  // bending
  const double McyRd = Wy * fd, MczRd = Wz * fd;
  // with an axial force the interaction of 6.2.9 (below) takes the place of (6.12)
  if (metMy && !metN) Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_5, FRM_6_12, 1e6, 2, My, McyRd, 0, Deel(My, McyRd));
  if (metMz && !metN) Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_5, FRM_6_12, 1e6, 2, Mz, MczRd, 0, Deel(Mz, MczRd));

  // torsion (St Venant) and shear
  const double tauRd = pr->tauRd;
  const double Wt = p.Wt;
  const bool metT = std::fabs(T) > pr->tGrens;
  double tauT = 0;
  if (metT) {
    const double TRd = Wt * tauRd;
    tauT = Wt > 0 ? std::fabs(T) / Wt : 0.0;
    Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_7, FRM_6_23, 1e6, 2, T, TRd, 0, Deel(T, TRd));
  }
  const bool gesloten = vorm == Vorm::Koker || vorm == Vorm::Buis;
  const double eta = pr->eta;
  const float eps = pr->vh.eps;
  double VRdZ = 0, VRdY = 0;  // the shear resistance with torsion, for bending and shear
  for (int as = 0; as < 2; ++as) {
    const bool langsZ = as == 0;
    const double V = langsZ ? Vz : Vy;
    if (std::fabs(V) <= vGrens) continue;  // no shear: nothing to check and no reduction of M below
    const double VplRd = pr->VplRd[as];
    double VRd = VplRd;
    if (metT && tauT > 0) {
      // (6.26) open sections, (6.28) hollow sections
      const double f = gesloten ? 1.0 - tauT / tauRd : std::sqrt(std::max(0.0, 1.0 - tauT / (1.25 * tauRd)));
      VRd = std::max(0.0, f) * VplRd;
    }
    (langsZ ? VRdZ : VRdY) = VRd;
    if (metT) Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_7, FRM_6_25, 1000, 2, V, VRd, 0, Deel(V, VRd));
    else Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_6, FRM_6_17, 1000, 2, V, VplRd, 0, Deel(V, VplRd));
    // shear buckling of the web   6.2.6(6), EN 1993-1-5 5.2 (web contribution, non-rigid end post)
    if (langsZ && (vorm == Vorm::I || vorm == Vorm::U || vorm == Vorm::Koker)) {
      const double hw = vorm == Vorm::Koker ? static_cast<double>(p.h) - 2.0 * p.tw : static_cast<double>(p.h) - 2.0 * p.tf;
      const double t = p.tw;
      if (t > 0 && eps > 0 && hw / t > 72.0 * eps / eta) {
        const double lw = hw / (86.4 * t * eps);
        const double chi = lw < 0.83 / eta ? eta : 0.83 / lw;
        const double nw = vorm == Vorm::Koker ? 2.0 : 1.0;
        const double VbRd = std::min(chi, eta) * fy * hw * t * nw / (std::sqrt(3.0) * cx.gM1);
        Voeg(w.uc, punt, pos, n15, ART_EN3_P11_6_2_6_h6, FRM_EN3_P15_5_1, 1000, 2, V, VbRd, 0, Deel(V, VbRd));
      }
    }
    // elastic shear stress for classes 3 and 4   (6.19), (6.20)
    if (klasse >= 3 && langsZ && (vorm == Vorm::I || vorm == Vorm::U)) {
      const double hw = static_cast<double>(p.h) - 2.0 * p.tf;
      const double Af = p.b * p.tf, Aw = hw * p.tw;
      double tau = 0;
      if (vorm == Vorm::I && Af / Aw >= 0.6) {
        tau = std::fabs(V) / Aw;
      } else {
        const double S = p.b * p.tf * (p.h - p.tf) / 2.0 + p.tw * (hw / 2.0) * (hw / 2.0) / 2.0;
        tau = p.Iy > 0 ? std::fabs(V) * S / (p.Iy * p.tw) : 0.0;
      }
      Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_6, FRM_6_19, 1, 2, tau, tauRd, 0, Deel(tau, tauRd));
    }
  }

  // bending and shear   6.2.8
  double fyRedY = 1.0, fyRedZ = 1.0;  // factors on the yield strength of the shear areas
  for (int as = 0; as < 2; ++as) {
    const bool langsZ = as == 0;
    const double V = langsZ ? Vz : Vy, VRd = langsZ ? VRdZ : VRdY;
    const double M = langsZ ? My : Mz;
    const bool metM = langsZ ? metMy : metMz;
    if (!(VRd > 0) || std::fabs(V) <= 0.5 * VRd || !metM) continue;
    double red = 1.0 - Macht(std::min(1.0, 2.0 * std::fabs(V) / VRd - 1.0), 2.0);
    if (cx.nl && metN) {
      // Dutch annex 6.2.10(6): the web under shear keeps q of its yield strength
      float q = 1;
      GOOD_BAD fout = 0;
      NA3_P11_6_2_10_h6_Bepaling_q(Fl(V), Fl(VRd), &q, &fout);
      red = std::min(red, static_cast<double>(q));
    }
    red = std::clamp(red, 0.0, 1.0);
    (langsZ ? fyRedY : fyRedZ) = red;
    const double Av = pr->Av1[as];
    const double W = langsZ ? Wy : Wz;
    double MVRd = 0;
    if (langsZ && vorm == Vorm::I && klasse <= 2) {
      const double hw = static_cast<double>(p.h) - 2.0 * p.tf, Aw = hw * p.tw;
      MVRd = (W - (1.0 - red) * Aw * Aw / (4.0 * p.tw)) * fd;  // (6.30)
    } else {
      MVRd = W * fd * (1.0 - (1.0 - red) * std::min(1.0, Av / std::max<double>(p.A, 1e-9)));
    }
    MVRd = std::max(0.0, std::min(MVRd, W * fd));
    Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_8, FRM_6_30, 1e6, 2, M, MVRd, 0, Deel(M, MVRd));
  }

  // bending and axial force
  if (metN && (metMy || metMz)) {
    if (klasse <= 2) {
      const double Npl = p.A * fd * std::min(fyRedY, fyRedZ);
      const double n = std::min(1.0, std::fabs(N) / std::max(Npl, 1e-9));
      double MNy = p.Wply * fd * fyRedY, MNz = p.Wplz * fd * fyRedZ;
      double a = 2.0, b = 1.0;  // exponents of (6.41)
      bool lineair = false;
      const double hw = static_cast<double>(p.h) - 2.0 * p.tf;
      switch (vorm) {
        case Vorm::I: {
          const double aa = std::min(0.5, (p.A - 2.0 * p.b * p.tf) / p.A);
          const bool geenY = std::fabs(N) <= 0.25 * Npl && std::fabs(N) <= 0.5 * hw * p.tw * fd;  // (6.33), (6.34)
          if (!geenY) MNy = std::min(MNy, MNy * (1.0 - n) / (1.0 - 0.5 * aa));  // (6.36)
          if (std::fabs(N) > hw * p.tw * fd && n > aa) MNz *= 1.0 - Macht((n - aa) / (1.0 - aa), 2.0);  // (6.35), (6.38)
          a = 2.0, b = std::max(1.0, 5.0 * n);
          break;
        }
        case Vorm::Koker: {
          const double aw = std::min(0.5, (p.A - 2.0 * p.b * p.tw) / p.A), af = std::min(0.5, (p.A - 2.0 * p.h * p.tw) / p.A);
          MNy = std::min(MNy, MNy * (1.0 - n) / (1.0 - 0.5 * aw));  // (6.39)
          MNz = std::min(MNz, MNz * (1.0 - n) / (1.0 - 0.5 * af));  // (6.40)
          a = b = std::min(6.0, 1.66 / (1.0 - 1.13 * n * n));
          break;
        }
        case Vorm::Buis: {
          // the plastic interaction of a thin circular tube: M_N = M_pl cos(pi n / 2)
          MNy *= std::cos(kPi * n / 2.0), MNz *= std::cos(kPi * n / 2.0);
          a = b = 2.0;
          break;
        }
        default:
          lineair = true;  // (6.2): the linear sum of the utilisations
          break;
      }
      if (lineair) {
        const double t1 = std::fabs(N) / std::max(Npl, 1e-9), t2 = Deel(My, p.Wply * fd), t3 = Deel(Mz, p.Wplz * fd);
        Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_1, FRM_6_2, 0, 3, t1, metMy ? t2 : 0, metMz ? t3 : 0,
                             t1 + (metMy ? t2 : 0) + (metMz ? t3 : 0));
      } else if (metMy && metMz) {
        const double ty = Macht(Deel(My, MNy), a), tz = Macht(Deel(Mz, MNz), b);
        Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_9, FRM_6_41, 0, 2, ty, tz, 0, ty + tz);
      } else if (metMy) {
        Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_9, FRM_6_31, 1e6, 2, My, MNy, 0, Deel(My, MNy));
      } else {
        Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_9, FRM_6_31, 1e6, 2, Mz, MNz, 0, Deel(Mz, MNz));
      }
    } else if (klasse == 3) {
      const double s = std::fabs(N) / p.A + (metMy ? Deel(My, p.Wely) : 0) + (metMz ? Deel(Mz, p.Welz) : 0);
      Voeg(w.uc, punt, pos, n11, ART_EN3_P11_6_2_9, FRM_6_42, 1, 2, s, fd, 0, s / fd);
    }
  }
  if (klasse == DRSN_SLANK && (metN || metMy || metMz)) {
    // (6.44); the sections checked are doubly symmetric or treated as such: e_N = 0
    const double t1 = metN ? Deel(N, eff.A * fd) : 0, t2 = metMy ? Deel(My, eff.Wy * fd) : 0,
                 t3 = metMz ? Deel(Mz, eff.Wz * fd) : 0;
    Voeg(w.uc, punt, pos, n15, ART_EN3_P15_4_4, FRM_6_44, 0, 3, t1, t2, t3, t1 + t2 + t3);
  }
}

// ---- member checks ------------------------------------------------------------------------------------

// The first of the n points whose position is not below x: the halving of std::lower_bound step for step (the same
// points compared in the same order, so the same answer for any order of the points), without a jump per step.
size_t EerstNietVoor(const std::vector<KpstlDg>& p, size_t n, double x) {
  size_t eerste = 0, len = n;
  while (len > 0) {
    const size_t half = len >> 1;
    const bool voor = p[eerste + half].positie < x;
    eerste = voor ? eerste + half + 1 : eerste;
    len = voor ? len - half - 1 : half;
  }
  return eerste;
}

// the moment about axis as at x by linear interpolation between the check points (sorted by position)
double MomentOp(const KpstlWerkRecord& w, double x, int as) {
  const auto& p = w.ig.punten;
  const auto& k = w.kr.krachten;
  const size_t n = std::min(p.size(), k.size());
  auto m = [&](size_t i) { return as == 0 ? k[i].My : k[i].Mz; };
  if (n == 0) return 0.0;
  if (x <= p[0].positie) return m(0);
  if (x >= p[n - 1].positie) return m(n - 1);
  const size_t i = EerstNietVoor(p, n, x);
  const double l = p[i].positie - p[i - 1].positie;
  if (!(l > 1e-9)) return m(i);
  return m(i - 1) + (m(i) - m(i - 1)) * (x - p[i - 1].positie) / l;
}

// whether the check points lie in order of position (none NaN): then the moment at a point is found from its index
bool OpVolgorde(const KpstlWerkRecord& w) {
  const auto& p = w.ig.punten;
  for (size_t i = 1; i < p.size(); ++i)
    if (!(p[i - 1].positie <= p[i].positie)) return false;
  return true;
}

// MomentOp at the position of point i, the same value to the last bit: on points in order the search for the
// stretch is the first point at that position
double MomentBijPunt(const KpstlWerkRecord& w, size_t i, int as, bool opVolgorde) {
  const auto& p = w.ig.punten;
  const auto& k = w.kr.krachten;
  const size_t n = std::min(p.size(), k.size());
  const double x = p[i].positie;
  if (!opVolgorde || i >= n || x <= p[0].positie || x >= p[n - 1].positie) return MomentOp(w, x, as);
  auto m = [&](size_t j) { return as == 0 ? k[j].My : k[j].Mz; };
  size_t j = i;
  while (j > 0 && p[j - 1].positie >= x) --j;
  const double l = p[j].positie - p[j - 1].positie;
  if (!(l > 1e-9)) return m(j);
  return m(j - 1) + (m(j) - m(j - 1)) * (x - p[j - 1].positie) / l;
}

struct MomentLijn {
  double ma = 0, mb = 0, mid = 0, q1 = 0, q3 = 0, ext = 0, posExt = 0;
};
MomentLijn Lijn(const KpstlWerkRecord& w, double x0, double x1, int as) {
  MomentLijn l;
  const double L = x1 - x0;
  l.ma = MomentOp(w, x0, as), l.mb = MomentOp(w, x1, as), l.mid = MomentOp(w, x0 + L / 2, as);
  l.q1 = MomentOp(w, x0 + L / 4, as), l.q3 = MomentOp(w, x0 + 3 * L / 4, as);
  l.ext = l.ma, l.posExt = x0;
  // the end and the middle as candidates for the largest moment (their moments found above)
  auto neem = [&](double x, double m) {
    if (std::fabs(m) > std::fabs(l.ext)) l.ext = m, l.posExt = x;
  };
  neem(x1, l.mb), neem(x0 + L / 2, l.mid);
  const auto& p = w.ig.punten;
  const size_t n = std::min(p.size(), w.kr.krachten.size());
  size_t i = static_cast<size_t>(std::upper_bound(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n), x0,
                                                  [](double v, const KpstlDg& d) { return v < d.positie; }) -
                                 p.begin());
  for (; i < n && p[i].positie < x1; ++i) {
    const double m = as == 0 ? w.kr.krachten[i].My : w.kr.krachten[i].Mz;
    if (std::fabs(m) > std::fabs(l.ext)) l.ext = m, l.posExt = p[i].positie;
  }
  return l;
}

struct KnikRes {
  bool gedaan = false;
  bool torsieGegeven = false;  // critical torsional forces given: torsional buckling is checked
  double chi[2] = {1, 1}, lambda[2] = {0, 0};
};

KnikRes Knik(Context& cx, const KpstlPg& p, double fy, DRSN_KLASSE klasse, double Aeff, double NEd) {
  KpstlWerkRecord& w = *cx.w;
  KnikRes r;
  const double nGrens = KPSTL_NGrensWaarde(p.A);
  const double A = klasse == DRSN_SLANK ? Aeff : p.A;
  w.res.NRk = Fl(A * fy);
  for (int as = 0; as < 2; ++as) {
    double lk = w.kr.knikLengte[as];
    if (!Positief(lk)) lk = Positief(w.kr.systeemLengte[as]) ? w.kr.systeemLengte[as] : w.ig.lengte;
    const double I = as == 0 ? p.Iy : p.Iz;
    const double Ncr = Positief(lk) ? kPi * kPi * p.E * I / (lk * lk) : 0.0;
    const double lam = Ncr > 0 ? std::sqrt(A * fy / Ncr) : KPSTL_SLANKHEID_FOUT;
    const KNIKKROMME kromme = EN3_P11_6_3_1_3_h2(p.staalSoort, as == 0 ? AS_Y : AS_Z, p.type, p.gewalst, p.prodMethode, 0,
                                                 0, p.h, p.b, p.tw, p.tf);
    const double alpha = EN3_P11_6_3_1_2_h2(kromme);
    const double chi = kpstl::ChiKnik(alpha, lam, 0.2, 1.0);
    const double NbRd = chi * A * fy / cx.gM1;
    w.res.chi[as] = Fl(chi), w.res.kromme[as] = kromme, w.res.Ncr[as] = Fl(Ncr), w.res.lambdaRel[as] = Fl(lam);
    w.res.alpha[as] = Fl(alpha), w.res.NbRd[as] = Fl(NbRd), w.res.knikLengte[as] = Fl(lk);
    w.res.phi[as] = Fl(kpstl::PhiKnik(alpha, lam, 0.2, 1.0));
    const double i = A > 0 ? std::sqrt(I / p.A) : 0.0;
    w.res.lambda[as] = i > 0 ? Fl(lk / i) : KPSTL_SLANKHEID_FOUT;
    r.chi[as] = chi, r.lambda[as] = lam;
    if (NEd < -nGrens) {
      if (!Positief(lk)) {
        KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_KNIK_NIET_GETOETST);
        continue;
      }
      r.gedaan = true;
      Voeg(w.uc, 0, 0, NORM_TXT_EN3_P11, ART_EN3_P11_6_3_1, FRM_6_46, 1000, 2, NEd, NbRd, 0, Deel(NEd, NbRd));
    }
  }
  // torsional and torsional-flexural buckling with the critical forces the program gave   6.3.1.4:
  // lambda_T = sqrt(A f_y / N_cr), chi by (6.49) on the curve of the z axis; the member check (6.46) takes the
  // smaller of the two
  w.res.chiT = w.res.chiTF = 1.0f;
  r.torsieGegeven = w.kr.NcrT > 0.01f || w.kr.NcrTF > 0.01f;
  if (r.torsieGegeven) {
    auto chiVan = [&](double Ncr) {
      if (!(Ncr > 0.01)) return 1.0;
      return kpstl::ChiKnik(w.res.alpha[1], std::sqrt(A * fy / Ncr), 0.2, 1.0);
    };
    const double chiT = chiVan(w.kr.NcrT), chiTF = chiVan(w.kr.NcrTF);
    w.res.chiT = Fl(chiT), w.res.chiTF = Fl(chiTF);
    if (NEd < -nGrens) {
      const double NbRd = std::min(chiT, chiTF) * A * fy / cx.gM1;
      Voeg(w.uc, 0, 0, NORM_TXT_EN3_P11, ART_EN3_P11_6_3_1, FRM_6_46, 1000, 2, NEd, NbRd, 0, Deel(NEd, NbRd));
    }
  }
  return r;
}

// The web above an end whose bottom flange is restrained at the support (Dutch annex 6.3.2.5): the strip of
// the web that carries the support reaction, b_eff = s_s + (t_f + r) on the span side and, at an end support,
// min(c, t_f + r) towards the beam's end (c the distance from the support to the end), over a continuous
// support t_f + r on both sides (dispersion at 1:1 through the flange and the root radius);
// N_w;Rd = b_eff t_w f_y and chi_x of the strip as a strut of twice the profile height on curve c.
void OnderflensInklemming(Context& cx, const KpstlPg& p, double fy) {
  KpstlWerkRecord& w = *cx.w;
  w.res.NwRd = {0, 0}, w.res.chiX = {0, 0};
  if (!cx.nl || VormVan(p.type) != Vorm::I) return;
  for (int eind = 0; eind < 2; ++eind) {
    const int soort = w.ig.eindSteunType[eind];
    if (soort != 2 && soort != 3) continue;
    const double wortel = static_cast<double>(p.tf) + p.r;
    const double ss = std::max(0.0f, w.kr.oplegBreedte[eind]);
    const double bEff = soort == 2 ? ss + wortel + std::clamp(static_cast<double>(w.kr.oplegEindMaat[eind]), 0.0, wortel)
                                   : ss + 2.0 * wortel;
    const float NwRd = NA3_P11_6_3_2_5_h1_NL_Nw_Rd(Fl(bEff), p.tw, Fl(fy));
    const float Ncrx = NA3_P11_6_3_2_5_h1_NL_Ncr_x(p.E, Fl(bEff), p.tw, p.h);
    const float lam = NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(NwRd, Ncrx);
    w.res.NwRd[eind] = NwRd;
    w.res.chiX[eind] = lam < KPSTL_SLANKHEID_FOUT ? Fl(kpstl::ChiKnik(0.49, lam, 0.2, 1.0)) : 0.0f;
  }
}

// Lateral-torsional buckling over the parts of the compressed flange. Answers chi_LT,mod of the governing
// part (1 without lateral-torsional buckling) and whether the check was possible.
double Kip(Context& cx, const KpstlPg& p, double fy, DRSN_KLASSE klasse, double Wy, bool* mogelijk) {
  KpstlWerkRecord& w = *cx.w;
  *mogelijk = true;
  KpstlKipSet& set = w.kr.kip[0];
  KpstlKipRes& res = w.res.kip[0];
  {
    // a fresh block that keeps the room of its part lists
    std::array<std::vector<KpstlKipDeelRes>, 2> delen = std::move(res.delen);
    res = KpstlKipRes{};
    for (int s = 0; s < 2; ++s) delen[s].assign(std::clamp<int>(set.aantalDelen[s], 0, kpstl::kMaxKipDelen), {});
    res.delen = std::move(delen);
  }
  const double mGrens = KPSTL_MGrensWaarde(p.Wely);
  const double L = w.ig.lengte;
  double chiMtg = 1.0, ucMtg = -1.0;
  // the parts from the texts when the caller gave texts but no parts (and a result entry for each of them)
  if (set.aantalDelen[0] == 0 && set.aantalDelen[1] == 0 && set.steunSoort[0] != KIPSTEUN_SOORT_FOUT &&
      set.steunSoort[1] != KIPSTEUN_SOORT_FOUT && (!w.kr.kipTekstBoven.empty() || !w.kr.kipTekstOnder.empty())) {
    int32_t code = 0, ok[2], status = 0;
    KPSTL_BepaalKipSteunAfst(&w.kr, w.kr.kipTekstBoven.c_str(), w.kr.kipTekstOnder.c_str(), set.vorkLengte, 0, 1, 0,
                             &code, ok, &status);
    for (int s = 0; s < 2; ++s) res.delen[s].assign(std::clamp<int>(set.aantalDelen[s], 0, kpstl::kMaxKipDelen), {});
  }
  if (set.steunSoort[0] == KIPSTEUN_SOORT_FOUT || set.steunSoort[1] == KIPSTEUN_SOORT_FOUT) {
    *mogelijk = false;
    return 1.0;
  }
  const bool uitkraging = w.ig.uitkraging[0] == 1 || w.ig.uitkraging[1] == 1;
  const bool gewalstOfGelijk = VormVan(p.type) == Vorm::I;  // rolled I and H and equivalent welded I
  const bool methode632_3 = gewalstOfGelijk;
  float l0 = 0.4f, beta = 0.75f;
  NA3_P11_6_3_2_3_h1(&l0, &beta);
  const KNIKKROMME kromme = methode632_3 ? EN3_P11_6_3_2_3_Tabel_6_5(p.gewalst, p.b, p.h)
                                         : EN3_P11_6_3_2_2_Tabel_6_4(VormVan(p.type) == Vorm::I ? 1 : 0, p.gewalst, p.b, p.h);
  const double alpha = NA3_P11_6_3_2_2_h2_Alpha(kromme);
  const double lambda0 = methode632_3 ? l0 : 0.2;
  const double MRk = Wy * fy;
  struct Deeltje {
    int zijde, j;
    double x0, x1;
  };
  thread_local std::vector<Deeltje> t_delen;
  std::vector<Deeltje>& delen = t_delen;
  delen.clear();
  // the sections of a part's line (the thread's lists: they keep their room from part to part)
  thread_local std::vector<double> t_xs, t_ms;
  if (uitkraging) {
    delen.push_back({-1, 0, 0.0, L});
  } else {
    for (int s = 0; s < 2; ++s) {
      if (set.steunSoort[s] != KIPSTEUN_SOORT_DELEN) continue;
      double x = 0;
      for (int j = 0; j < std::min<int>(set.aantalDelen[s], kpstl::kMaxKipDelen); ++j) {
        const double l = set.lengte[s][j];
        delen.push_back({s, j, x, std::min(x + l, L)});
        x += l;
      }
    }
  }
  const bool opVolgorde = OpVolgorde(w);
  for (const Deeltje& dl : delen) {
    const double lDeel = dl.x1 - dl.x0;
    if (!(lDeel > 1.0)) continue;
    const MomentLijn ml = Lijn(w, dl.x0, dl.x1, 0);
    // the compressive moment of this flange: the top flange (side 0) under sagging (negative) moments
    double mEd = 0, pos = ml.posExt;
    const std::pair<double, double> waarden[] = {{dl.x0, ml.ma}, {dl.x0 + lDeel / 4, ml.q1}, {dl.x0 + lDeel / 2, ml.mid},
                                                 {dl.x0 + 3 * lDeel / 4, ml.q3}, {dl.x1, ml.mb}, {ml.posExt, ml.ext}};
    for (const auto& [x, m] : waarden) {
      const double druk = dl.zijde == 0 ? -m : (dl.zijde == 1 ? m : std::fabs(m));
      if (druk > mEd) mEd = druk, pos = x;
    }
    if (mEd <= mGrens) continue;
    double C1 = 1, C2 = 0, Bster = 0;
    STL_LIT_FRM tabel = FRM_TABEL_NB_NB_1;
    double lkip = lDeel, wq = 1.0;
    // the load height: a downward load above the shear centre destabilises
    double aangrijp = set.aangrijpHoogte;
    const double m0 = ml.mid - (ml.ma + ml.mb) / 2.0;
    const double z = (std::clamp(static_cast<double>(aangrijp), -0.1, 1.1) - 0.5) * p.h;
    // the same part as a member of its own for the exact critical moment, where the table may read it too high
    KpstlKipLigger exact;
    exact.E = p.E, exact.G = p.G, exact.Iz = p.Iz, exact.It = p.It, exact.Iw = p.Iw, exact.L = lDeel;
    bool exactNodig = false;
    if (uitkraging) {
      TABEL_NB_NB_1 soort = set.soortBelasting >= 4 && set.soortBelasting <= 6 ? set.soortBelasting - 4 : set.soortBelasting;
      if (soort < 0 || soort > 2) {
        KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_KIP_UITKRAGING);
        *mogelijk = false;
        return 1.0;
      }
      float c1 = 1, c2 = 0;
      NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(soort, 1.0f, &c1, &c2);
      C1 = c1, C2 = c2;
      if (Positief(set.vorkLengte)) lkip = set.vorkLengte;
      // The built-in end carries the moment of the load; a downward load hogs it (positive). The table's reading
      // of the load height over the fork length falls far short of a cantilever's, whose load at its free end
      // twists it unrestrained: the cantilever itself, built in at that end and free at the other, gives the
      // exact value.
      const bool vastEind = w.ig.uitkraging[0] == 1 && (w.ig.uitkraging[1] != 1 || std::fabs(ml.mb) >= std::fabs(ml.ma));
      const double mVast = vastEind ? ml.mb : ml.ma, mVrij = vastEind ? ml.ma : ml.mb;
      // an upward load: the underside acts as the top (the sign of the load's moment at the built-in end tells, not
      // the curvature of the line, which a point load at the free end does not have)
      if (soort != 0 && mVast - mVrij < 0) aangrijp = 1.0 - aangrijp;
      // the moment at the free end stays over the length; the load adds its own
      exact.uitkraging = true, exactNodig = true;
      exact.Mbegin = exact.Meind = soort == 0 ? mVast : mVrij;
      if (soort == 1) {
        exact.q = 2.0 * (mVast - mVrij) / (lDeel * lDeel), exact.zq = z;
      } else if (soort == 2) {
        exact.F = (mVast - mVrij) / lDeel, exact.xF = lDeel, exact.zF = z;
      }
    } else {
      // the span moment of the part and its share of a uniform and of a central point load
      // the mean remainder at the quarter points over the straight line: 3/4 m0 for a uniform load, 1/2 m0 for a
      // central point load
      const double kw = (ml.q1 + ml.q3) / 2.0 - (ml.ma + ml.mb) / 2.0;
      wq = std::fabs(m0) > 1e-9 ? std::clamp((kw - 0.5 * m0) / (0.25 * m0), 0.0, 1.0) : 1.0;
      // a share within the rounding of the moments is none (a central point load keeps its own k_c)
      if (wq < kAandeelNul) wq = 0.0;
      if (wq > 1.0 - kAandeelNul) wq = 1.0;
      float c1 = 1, c2 = 0, bs = 0;
      KPSTL_Bep_C1_C2(Fl(ml.ma), Fl(ml.mb), Fl(wq * m0), Fl((1 - wq) * m0), &c1, &c2, &tabel, &bs);
      C1 = c1, C2 = c2, Bster = bs;
      // an upward load: the underside acts as the top (a straight line, whose m0 is rounding, has no load)
      if (m0 > mGrens) aangrijp = 1.0 - aangrijp;
      // The line at the part's sections against the table's shape it was read as: a point load off the middle
      // (a crossing beam), several loads, a load over part of the length. Such a line gets the exact M_cr of the
      // line itself, straight between its sections with the loads at the load height.
      std::vector<double>&xs = t_xs, &ms = t_ms;
      xs.assign(1, 0.0), ms.assign(1, ml.ma);
      double afwijking = 0, mMax = std::max(std::fabs(ml.ma), std::fabs(ml.mb));
      for (size_t i = 0; i < w.ig.punten.size(); ++i) {
        const KpstlDg& d = w.ig.punten[i];
        const double x = d.positie - dl.x0;
        if (!(x > 1e-3 * lDeel && x < lDeel - 1e-3 * lDeel) || x - xs.back() < 1e-3 * lDeel) continue;
        const double t = x / lDeel, m = MomentBijPunt(w, i, 0, opVolgorde);
        const double vorm =
            ml.ma + (ml.mb - ml.ma) * t + wq * m0 * 4 * t * (1 - t) + (1 - wq) * m0 * 2 * std::min(t, 1 - t);
        afwijking = std::max(afwijking, std::fabs(m - vorm)), mMax = std::max(mMax, std::fabs(m));
        xs.push_back(x), ms.push_back(m);
      }
      xs.push_back(lDeel), ms.push_back(ml.mb);
      if (afwijking > std::max(mGrens, kVormAfwijking * mMax)) {
        exactNodig = true;
        exact.xLijn.swap(xs), exact.mLijn.swap(ms), exact.zLijn = z;
      } else if ((std::fabs(ml.ma) > mGrens || std::fabs(ml.mb) > mGrens) && std::fabs(m0) > mGrens) {
        // End moments together with a load: the grids are read between their rows of B*, where the moment shape,
        // and with it C1 and above all the effect of the load height, changes far from linearly.
        exactNodig = true;
        exact.Mbegin = ml.ma, exact.Meind = ml.mb;
        exact.q = -8.0 * wq * m0 / (lDeel * lDeel), exact.zq = z;  // a sagging span moment: a downward load
        exact.F = -4.0 * (1 - wq) * m0 / lDeel, exact.xF = lDeel / 2, exact.zF = z;
      }
    }
    const double McrTabel = KPSTL_Bep_Mcr(C1, C2, aangrijp, p.h, lkip, p.E, p.G, p.Iz, p.It, p.Iw);
    double Mcr = McrTabel;
    bool exactMaatgevend = false;
    if (exactNodig) {
      // the smaller governs; C1 then follows the exact value, so that C1, C2, l_kip and the load height still
      // give the M_cr used
      const double m = KPSTL_Kip_Mcr_Ritz(exact, McrTabel > 0 ? McrTabel : HUGE_VAL);
      if (!exact.xLijn.empty()) t_xs.swap(exact.xLijn), t_ms.swap(exact.mLijn);
      if (m > 0 && (!(McrTabel > 0) || m < McrTabel)) {
        if (McrTabel > 0) C1 *= m / McrTabel;
        Mcr = m, exactMaatgevend = true;
      }
    }
    const double lam = Mcr > 0 ? std::sqrt(MRk / Mcr) : KPSTL_SLANKHEID_FOUT;
    double chi = 1, kc = 1, f = 1, chiMod = 1;
    STL_LIT_FRM frmChi = methode632_3 ? FRM_6_57 : FRM_6_56, frmMod = FRM_GEEN;
    const bool verwaarloos = lam <= lambda0 || (Mcr > 0 && mEd / Mcr <= lambda0 * lambda0);  // 6.3.2.2(4)
    if (!verwaarloos) {
      if (methode632_3) {
        float c = 1, kcf = 1, ff = 1, mod = 1;
        STL_LIT_FRM f1, f2;
        const float mg = Fl(mGrens);
        EN3_P11_6_3_2_3_h1(Fl(alpha), Fl(lam), Fl(ml.ma), Fl(ml.mb), Fl(ml.mid), Fl(ml.ext), Fl(ml.posExt - dl.x0), mg,
                           Fl(std::fabs(m0) > mGrens ? wq * 8.0 * m0 / (lDeel * lDeel) : 0.0),
                           Fl(std::fabs(m0) > mGrens ? (1 - wq) * 4.0 * m0 / lDeel : 0.0), &c, &f1, &kcf, &ff, &mod, &f2);
        chi = c, kc = kcf, f = ff, chiMod = mod, frmChi = f1, frmMod = f2;
      } else {
        float c = 1;
        STL_LIT_FRM f1;
        EN3_P11_6_3_2_2_h1(Fl(alpha), Fl(lam), &c, &f1);
        chi = chiMod = c, frmChi = f1;
      }
    }
    const double MbRd = chiMod * Wy * fy / cx.gM1;
    const double uc = Deel(mEd, MbRd);
    Voeg(w.uc, 0, Fl(pos), NORM_TXT_EN3_P11, ART_EN3_P11_6_3_2, FRM_6_54, 1e6, 2, mEd, MbRd, 0, uc);
    if (dl.zijde >= 0 && dl.j < static_cast<int>(res.delen[dl.zijde].size()))
      res.delen[dl.zijde][dl.j] = {Fl(mEd), Fl(Mcr), Fl(lam), Fl(chi), Fl(chiMod), Fl(MbRd)};
    if (uc > ucMtg) {
      ucMtg = uc, chiMtg = chiMod;
      res.zijde = dl.zijde, res.deel = static_cast<int16_t>(dl.j), res.start = Fl(dl.x0), res.eind = Fl(dl.x1);
      res.MEd = Fl(mEd), res.tekst = tabel, res.lkip = Fl(lkip), res.Bster = Fl(Bster), res.C1 = Fl(C1), res.C2 = Fl(C2);
      res.McrTabel = Fl(McrTabel), res.mcrExact = exactMaatgevend ? 1 : 0;
      res.beta = std::fabs(ml.ma) > mGrens ? Fl(ml.mb / ml.ma) : 0.0f;  // end moments that are noise have no ratio
      res.lambdaLT = Fl(lam), res.Mcr = Fl(Mcr), res.kromme = kromme, res.alphaLT = Fl(alpha), res.kc = Fl(kc), res.f = Fl(f);
      res.chiLT = Fl(chi), res.chiLTmod = Fl(chiMod), res.MbRd = Fl(MbRd), res.frmChi = frmChi, res.frmMod = frmMod;
      set.C1 = Fl(C1), set.C2 = Fl(C2), set.chiLT = Fl(chi), set.chiLTmod = Fl(chiMod);
      set.chiLabel = frmChi, set.modLabel = frmMod;
    }
  }
  (void)klasse;
  w.res.kip[1] = res;
  return chiMtg;
}

bool IsGelastMetKlasse4Lijf(const KpstlWerkRecord& w, const KpstlPg& p) {
  if (VormVan(p.type) != Vorm::I || p.gewalst != 2) return false;
  for (const KpstlDg& d : w.ig.punten)
    if (d.klasseLijf == DRSN_SLANK) return true;
  return false;
}

void ToetsElement(Context& cx) {
  KpstlWerkRecord& w = *cx.w;
  const Profiel* pr = ProfielData(cx, 0);
  if (pr == nullptr) return;
  const KpstlPg& p = *pr->pg;
  const double fy = pr->fy;
  const Vorm vorm = VormVan(p.type);
  const int n = static_cast<int>(w.ig.punten.size());
  // the element's forces
  double myMax = 0, mzMax = 0, nMin = 0, nMax = 0, tMax = 0, vMax = 0;
  double myPos = 0, mzPos = 0;
  for (int i = 0; i < n; ++i) {
    const KpstlKrD& k = w.kr.krachten[i];
    if (std::fabs(k.My) > std::fabs(myMax)) myMax = k.My, myPos = w.ig.punten[i].positie;
    if (std::fabs(k.Mz) > std::fabs(mzMax)) mzMax = k.Mz, mzPos = w.ig.punten[i].positie;
    nMin = std::min<double>(nMin, k.N), nMax = std::max<double>(nMax, k.N);
    tMax = std::max<double>(tMax, std::fabs(k.Mx)), vMax = std::max<double>(vMax, std::max(std::fabs(k.Vy), std::fabs(k.Vz)));
  }
  double NEd = std::min(w.kr.nStab[0], w.kr.nStab[1]);
  if (!(NEd < 0)) NEd = KPSTL_Bep_Ncsd_Stab(w.ig, w.kr, w.belastingVorm);
  w.res.NEd = Fl(NEd);
  const double nGrens = KPSTL_NGrensWaarde(p.A);
  const double myGrens = KPSTL_MGrensWaarde(p.Wely), mzGrens = KPSTL_MGrensWaarde(p.Welz);
  const bool druk = NEd < -nGrens;
  const bool buigY = std::fabs(myMax) > myGrens, buigZ = std::fabs(mzMax) > mzGrens;
  KpstlKrachtVlaggen& vl = w.res.vlaggen;
  vl.normaalKracht = nMin < -nGrens || nMax > nGrens, vl.druk = nMin < -nGrens, vl.trek = nMax > nGrens;
  vl.knikRelevant = druk, vl.buigingY = buigY, vl.buigingZ = buigZ, vl.torsie = tMax > KPSTL_MGrensWaarde(p.Wt);
  vl.dwarskracht = vMax > KPSTL_VGrensWaarde(p.A / 2);
  vl.drukKlein = druk && -nMin <= 0.1 * p.A * fy;
  vl.afdrukPerPunt.assign(n, 1);

  // the class of the member: the highest class along it
  const DRSN_KLASSE klasse = std::max<DRSN_KLASSE>(w.res.klasse, 1);
  Effectief eff{p.A, p.Wely, p.Welz};
  if (klasse == DRSN_SLANK) eff = EffectiefVan(cx, *pr);
  const double Wy = klasse <= 2 ? p.Wply : (klasse == 3 ? p.Wely : eff.Wy);
  const double Wz = klasse <= 2 ? p.Wplz : (klasse == 3 ? p.Welz : eff.Wz);
  w.res.MRk = {Fl(Wy * fy), Fl(Wz * fy)};

  // flexural buckling
  const KnikRes kn = Knik(cx, p, fy, klasse, eff.A, NEd);
  OnderflensInklemming(cx, p, fy);
  if (druk && !kn.torsieGegeven && (vorm == Vorm::Hoek || vorm == Vorm::T || vorm == Vorm::U))
    KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_TORSIEKNIK);

  // lateral-torsional buckling: doubly symmetric I and H, channels, deep boxes and flats under M_y
  double chiLT = 1.0;
  bool kipGetoetst = false;
  if (buigY) {
    const bool kipgevoelig = vorm == Vorm::I || vorm == Vorm::U || vorm == Vorm::Strip ||
                             (vorm == Vorm::Koker && p.h >= 3.0 * p.b);
    if (vorm == Vorm::Hoek || vorm == Vorm::T) {
      KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_KIP_HOEK_T);
    } else if (kipgevoelig) {
      if (IsGelastMetKlasse4Lijf(w, p)) {
        KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_KIP_NIET_GETOETST);
      } else {
        if (vorm == Vorm::U) KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_U_WRINGING);
        bool mogelijk = true;
        const size_t voor = w.uc.size();
        chiLT = Kip(cx, p, fy, klasse, Wy, &mogelijk);
        kipGetoetst = w.uc.size() > voor;
        if (!mogelijk) KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, kpstl::MLD_KIP_NIET_GETOETST);
      }
    }
  }

  // interaction of bending and axial compression (6.61), (6.62) by annex B
  if (druk && (buigY || buigZ) && kn.gedaan) {
    const bool torsieGevoelig = (vorm == Vorm::I || vorm == Vorm::U) && kipGetoetst;
    const double L = w.ig.lengte;
    const double myA = MomentOp(w, 0, 0), myB = MomentOp(w, L, 0), myM = MomentOp(w, L / 2, 0);
    const double mzA = MomentOp(w, 0, 1), mzB = MomentOp(w, L, 1), mzM = MomentOp(w, L / 2, 1);
    double q0 = 0, q1 = 0;
    for (const KpstlKrD& k : w.kr.krachten) q0 += std::fabs(k.q[0]), q1 += std::fabs(k.q[1]);
    const KpstlKipRes& kr = w.res.kip[0];
    double lA = myA, lB = myB, lM = myM;
    if (kr.deel >= 0) {
      const MomentLijn ml = Lijn(w, kr.start, kr.eind, 0);
      lA = ml.ma, lB = ml.mb, lM = ml.mid;
    }
    float cmy, cmz, cmlt, kyy, kyz, kzy, kzz;
    const PROF_VORM pv = vorm == Vorm::Koker || vorm == Vorm::Buis ? PROF_VORM_KOKER : PROF_VORM_I;
    const float NRk = Fl((klasse == DRSN_SLANK ? eff.A : p.A) * fy);
    EN3_P11_Bijlage_B(Fl(myMax), Fl(myPos), Fl(mzMax), Fl(mzPos), Fl(L), Fl(myM), Fl(myA), Fl(myB), Fl(lM), Fl(lA), Fl(lB),
                      Fl(mzM), Fl(mzA), Fl(mzB), Fl(q0 > 0 ? 1.0 : 0.0), Fl(q1 > 0 ? 1.0 : 0.0), 0.0f, 0.0f,
                      w.ig.classificatie[0], w.ig.classificatie[1], torsieGevoelig ? 1 : 0, klasse, pv, Fl(NEd), NRk,
                      cx.gM1, Fl(kn.lambda[0]), Fl(kn.lambda[1]), Fl(kn.chi[0]), Fl(kn.chi[1]), Fl(myGrens), Fl(mzGrens),
                      &cmy, &cmz, &cmlt, &kyy, &kyz, &kzy, &kzz);
    w.res.Cmy = cmy, w.res.Cmz = cmz, w.res.CmLT = cmlt, w.res.kyy = kyy, w.res.kyz = kyz, w.res.kzy = kzy, w.res.kzz = kzz;
    const double MyRd = chiLT * Wy * fy / cx.gM1, MzRd = Wz * fy / cx.gM1;
    const double ny = Deel(NEd, kn.chi[0] * NRk / cx.gM1), nz = Deel(NEd, kn.chi[1] * NRk / cx.gM1);
    const double ty = buigY ? Deel(myMax, MyRd) : 0.0, tz = buigZ ? Deel(mzMax, MzRd) : 0.0;
    Voeg(w.uc, 0, 0, NORM_TXT_EN3_P11, ART_EN3_P11_6_3_3, FRM_6_61, 0, 3, ny, kyy * ty, kyz * tz,
                         ny + kyy * ty + kyz * tz);
    Voeg(w.uc, 0, 0, NORM_TXT_EN3_P11, ART_EN3_P11_6_3_3, FRM_6_62, 0, 3, nz, kzy * ty, kzz * tz,
                         nz + kzy * ty + kzz * tz);
  }
}

}  // namespace

namespace {
// the section values the check uses: the dimensions and the section values positive, the thicknesses, radii,
// torsion and warping constants and plastic moduli not negative, all finite
bool ProfielBruikbaar(const KpstlPg& p) {
  if (p.geldig == 0) return false;
  for (double v : {static_cast<double>(p.h), static_cast<double>(p.b), static_cast<double>(p.A), p.Iy, p.Iz,
                   static_cast<double>(p.Wely), static_cast<double>(p.Welz)})
    if (!Positief(v)) return false;
  for (double v : {static_cast<double>(p.tw), static_cast<double>(p.tf), static_cast<double>(p.r),
                   static_cast<double>(p.r1), p.It, p.Iw, static_cast<double>(p.Wply), static_cast<double>(p.Wplz),
                   static_cast<double>(p.Wt)})
    if (!Eindig(v) || v < 0) return false;
  return true;
}
}  // namespace

void KPSTL_SetStaalBetonToets(KpstlStaalBetonToets toets) { StaalBeton() = std::move(toets); }

int32_t KPSTL_InvoerKontrole(KpstlWerkRecord* w) {
  if (w == nullptr) return kpstl::MLD_GEEN_DOORSNEDEN;
  const int norm = KPLIB_GetNormStaal();
  if (norm != kpstl::NORM_EC_NL && norm != kpstl::NORM_EC_CEN) {
    KPSTL_WarnUnknownNorm(__FILE__, __LINE__);
    return kpstl::MLD_NORM_ONBEKEND;
  }
  if (w->ig.punten.empty()) return kpstl::MLD_GEEN_DOORSNEDEN;
  if (!Eindig(w->ig.lengte) || !(w->ig.lengte > 0)) return kpstl::MLD_LENGTE_NUL;
  if (w->kr.krachten.size() != w->ig.punten.size()) return kpstl::MLD_KRACHTEN_NIET_EINDIG;
  const int npunten = static_cast<int>(w->ig.punten.size());
  // every profile and material in use: those of the bar records, or of the element as a whole without them
  const int nstaven = static_cast<int>(w->ig.staven.size());
  int32_t pVorige = 0, mVorige = 0;  // the pair of the bar record checked before
  bool vorige = false;
  for (int i = 0; i < std::max(1, nstaven); ++i) {
    int32_t p = 0, m = 0;
    if (nstaven > 0) {
      const KpstlSg& sg = w->ig.staven[i];
      if (i == nstaven - 1 && nstaven > 1 && sg.profiel <= 0) continue;  // the record of the end node only
      p = sg.profiel - 1, m = sg.materiaal - 1;
    }
    // the bars of one section and material come in runs: the same pair gives the same answer
    if (vorige && p == pVorige && m == mVorige) continue;
    pVorige = p, mVorige = m, vorige = true;
    if (p < 0 || p >= static_cast<int32_t>(w->pg.size())) return kpstl::MLD_PROFIEL_BUITEN_BUFFER;
    const KpstlPg& pg = w->pg[p];
    if (pg.type == 0) return kpstl::MLD_PROFIELTYPE_0;
    if (NietGetoetst(pg.type)) return kpstl::MLD_NIET_GETOETST;
    if (pg.type == 40 || pg.type == 41) {
      if (!StaalBeton()) return kpstl::MLD_STAALBETON;
      continue;
    }
    if (!ProfielBruikbaar(pg)) return kpstl::MLD_PROFIELGEGEVENS;
    if (m < 0 || m >= static_cast<int32_t>(w->mg.size()) || w->mg[m].isStaal == 0) return kpstl::MLD_GEEN_STAAL;
    if (!Eindig(w->mg[m].fy) || w->mg[m].fy < 0.1f || !Eindig(pg.fy) || pg.fy < 0.1f) return kpstl::MLD_VLOEIGRENS;
  }
  if (nstaven > 0) {
    // a point whose bar record is not set takes the first bar record, whose profile is checked above
    if (w->ig.staven.front().maatgevendProfiel > static_cast<int>(w->pg.size())) return kpstl::MLD_PROFIEL_BUITEN_BUFFER;
    for (const KpstlDg& d : w->ig.punten)
      if (d.staaf >= 1 && d.staaf <= nstaven && w->ig.staven[d.staaf - 1].profiel <= 0)
        return kpstl::MLD_PROFIEL_BUITEN_BUFFER;
  }
  // a value that is not finite makes the sum of the products with 0 NaN (and so does a sum beyond the range of single
  // precision)
  float nul = 0.0f;
  for (int i = 0; i < npunten; ++i) {
    const KpstlKrD& k = w->kr.krachten[i];
    nul += (k.N + k.Vy + k.Vz + k.My + k.Mz + k.Mx + k.Mbi + k.q[0] + k.q[1] + k.F[0] + k.F[1] + w->ig.punten[i].positie) * 0.0f;
  }
  if (nul != 0.0f) return kpstl::MLD_KRACHTEN_NIET_EINDIG;
  for (float x : {w->kr.knikLengte[0], w->kr.knikLengte[1], w->kr.systeemLengte[0], w->kr.systeemLengte[1],
                  w->kr.nStab[0], w->kr.nStab[1]})
    if (!Eindig(x)) return kpstl::MLD_KRACHTEN_NIET_EINDIG;
  return 0;
}

void KPSTL_Toets_Sterkte_Stab(KpstlWerkRecord* w) {
  if (w == nullptr) return;
  KPSTL_Toets_Sterkte_Stab(w, KPSTL_InvoerKontrole(w));
}

void KPSTL_Toets_Sterkte_Stab(KpstlWerkRecord* w, int32_t code) {
  if (w == nullptr) return;
  if (code != 0) {
    float waarde = 0;
    int aantal = 0;
    if (code == kpstl::MLD_NORM_ONBEKEND) waarde = static_cast<float>(KPLIB_GetNormStaal()), aantal = 1;
    KPSTL_Next_Warning(&w->uc, 0, 0, aantal, waarde, 0, 0, code);
    if (KPSTL_Bepaal_Ernst_Melding(code) > 5) return;
  }
  int32_t p = -1;
  KPSTL_GetProfMatIndices(*w, 0, &p, nullptr, nullptr, 1);
  if (p >= 0 && (w->pg[p].type == 40 || w->pg[p].type == 41) && StaalBeton()) {
    StaalBeton()(w);
    return;
  }
  thread_local std::vector<Profiel> t_profielen;
  t_profielen.clear();
  Context cx{w, 1, 1, 1.25f, true, t_profielen};
  NA3_P11_6_1_h1(&cx.gM0, &cx.gM1, &cx.gM2);
  cx.nl = KPLIB_GetNormStaal() == kpstl::NORM_EC_NL;
  {
    // a fresh result record that keeps the room of its lists
    std::array<KpstlKipRes, 2> kip = std::move(w->res.kip);
    std::vector<int32_t> afdruk = std::move(w->res.vlaggen.afdrukPerPunt);
    w->res = KpstlRes{};
    w->res.kip = std::move(kip);
    w->res.vlaggen.afdrukPerPunt = std::move(afdruk);
  }
  KPSTL_Bep_BelastingVorm(w, 0, &w->belastingVorm);
  const int n = static_cast<int>(w->ig.punten.size());
  for (int i = 0; i < n; ++i) ToetsPunt(cx, i);
  ToetsElement(cx);
  w->res.berekeningOk = 1;
}

// ---- bounds of the unities of an element under forces of the same kind ----------------------------------

// Every entry of ToetsPunt for a class 1 or 2 I section without N, M_z and V_y is non-decreasing in |M_y|, |V_z|
// and |T| at its point ((6.12), (6.17), (6.23), (6.25) with (6.26), shear buckling, (6.30) with the reduction of
// 6.2.8), so the entries at M, V, T bound those of every point. The lateral-torsional check of a part is neglected
// (6.3.2.2(4)) when m_Ed / M_cr <= lambda_LT,0^2; m_Ed is at most the largest |M_y| of the points (the line is
// straight between them). A lower bound of both M_cr the check forms for a part of length l <= L, loads at height
// z (|z| <= |a - 0.5| h, a the load height clamped to -0.1 .. 1.1, on either side of the shear centre):
// - the table's, C1 pi^2 E I_z / l^2 (sqrt(I_w / I_z + l^2 G I_t / (pi^2 E I_z) + (C2 z)^2) - C2 z) with C1 >= 1 and
//   0 <= C2 <= 1.6 (Table NB.NB.1 row 0 falls to C1 = 1 at beta = 1 with C2 = 0; the grids of NB.NB.2 hold C1 from 1
//   and C2 up to 1.6 and are read linearly between their points), falls with l;
// - the Ritz value lies above the critical factor of its own series, and for every buckled shape (u, phi) with
//   phi = 0 at the forks E I_z a^2 + G I_t b1^2 + E I_w b2^2 = lambda |2 int M phi u'' - z int M'' phi^2| with
//   a = |u''|, b0 = |phi|, b1 = |phi'|, b2 = |phi''| (the loads are the line's M'', its point loads included);
//   by parts z int M'' phi^2 = 2 z int M (phi'^2 + phi phi''), so the right side is at most
//   lambda max|M| (2 a b0 + 2 |z| (b1^2 + b0 b2)); with b1 >= (pi / l) b0, b2 >= (pi / l) b1 (Wirtinger on phi and on
//   phi', whose mean is 0) and b1^2 <= b0 b2 no shape buckles below the largest mu for which
//   min over b1, b2 of G I_t b1^2 + E I_w b2^2 - 2 mu |z| (b1^2 + b2) >= mu^2 / (E I_z)   (b0 = 1),
//   which grows as l falls (KipOndergrens); without load height it is pi / l sqrt(E I_z (G I_t + pi^2 E I_w / l^2)).
namespace {
double KipOndergrens(double L, double E, double G, double Iz, double It, double Iw, double z) {
  if (!(L > 0 && E > 0 && G > 0 && Iz > 0 && It >= 0 && Iw >= 0)) return 0.0;
  const double k2 = kPi * kPi / (L * L), EIz = E * Iz, GIt = G * It, EIw = E * Iw, za = std::fabs(z);
  // the least of G I_t b1^2 + E I_w b2^2 - 2 mu |z| (b1^2 + b2) over b2 >= k^2, k^2 <= b1^2 <= b2, less mu^2 / E I_z
  auto h = [&](double mu) {
    const double c1 = GIt - 2.0 * mu * za;  // of b1^2: the least b1 where it is positive, the largest (b1^2 = b2) else
    const double a = EIw, b = -2.0 * mu * za + (c1 < 0 ? c1 : 0.0), c = c1 < 0 ? 0.0 : c1 * k2;
    // a b2^2 + b b2 + c over b2 >= k2
    double minimum;
    if (a > 0) {
      const double top = std::max(k2, -b / (2.0 * a));
      minimum = a * top * top + b * top + c;
    } else {
      if (b < 0) return -HUGE_VAL;
      minimum = b * k2 + c;
    }
    return minimum - mu * mu / EIz;
  };
  // h falls with mu; h(0) >= 0
  double lo = 0.0, hi = std::sqrt(EIz * (GIt * k2 + EIw * k2 * k2)) + 1.0;  // the bound without load height
  if (h(hi) >= 0) return hi;
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    const double mu = (lo + hi) / 2.0;
    (h(mu) >= 0 ? lo : hi) = mu;
  }
  return lo;
}
}  // namespace

KpstlSchermGrenzen KPSTL_SchermGrenzen(const KpstlWerkRecord& w) {
  KpstlSchermGrenzen g;
  const int norm = KPLIB_GetNormStaal();
  if (norm != kpstl::NORM_EC_NL && norm != kpstl::NORM_EC_CEN) return g;
  if (w.ig.staven.empty() || w.ig.punten.empty() || w.kr.krachten.size() != w.ig.punten.size()) return g;
  for (const KpstlUc& e : w.uc)
    if (KPSTL_IsStaalWarning(e.soort)) return g;
  if (!w.err.fouten.empty()) return g;
  const KpstlSg& s0 = w.ig.staven.front();
  for (const KpstlSg& sg : w.ig.staven)
    if (sg.profiel != s0.profiel || sg.materiaal != s0.materiaal || sg.profiel < 1 ||
        sg.maatgevendProfiel != s0.profiel)
      return g;
  if (w.ig.uitkraging[0] != 0 || w.ig.uitkraging[1] != 0) return g;
  for (const KpstlDg& d : w.ig.punten)
    if (d.klasseKeuze > 1 || (d.staaf >= 1 && d.staaf <= static_cast<int>(w.ig.staven.size()) &&
                              w.ig.staven[d.staaf - 1].profiel != s0.profiel))
      return g;
  for (const KpstlKrD& k : w.kr.krachten)
    if (k.N != 0 || k.Mz != 0 || k.Vy != 0) return g;
  if (w.kr.nStab[0] != 0 || w.kr.nStab[1] != 0) return g;
  const KpstlKipSet& set = w.kr.kip[0];
  if (set.steunSoort[0] == KIPSTEUN_SOORT_FOUT || set.steunSoort[1] == KIPSTEUN_SOORT_FOUT) return g;
  if (!std::isfinite(set.aangrijpHoogte)) return g;
  std::vector<Profiel> profielen;
  Context cx{const_cast<KpstlWerkRecord*>(&w), 1, 1, 1.25f, true, profielen};
  NA3_P11_6_1_h1(&cx.gM0, &cx.gM1, &cx.gM2);
  const Profiel* pr = ProfielData(cx, 0);
  if (pr == nullptr || pr->pg != &w.pg[static_cast<size_t>(s0.profiel - 1)]) return g;
  const KpstlPg& p = *pr->pg;
  if (VormVan(p.type) != Vorm::I || NietGetoetst(p.type) || p.type == 40 || p.type == 41 || !ProfielBruikbaar(p) ||
      p.klasseKeuze > 1)
    return g;
  // the class under bending alone: the web in pure bending and the flanges in uniform compression, the same for
  // every moment above rounding (class 1 below it)
  if (!pr->altijdKlasse1 && Classificeer(p, pr->vh, pr->fy, 0.0, static_cast<double>(p.Wely) * pr->fy, 0.0).totaal > 2)
    return g;
  const double fy = pr->fy, fd = pr->fd;
  if (!(fy > 0) || !(p.Wply > 0)) return g;
  g.myGrens = pr->myGrens, g.vGrens = pr->vGrens, g.tGrens = pr->tGrens;
  g.McRd = p.Wply * fd;
  g.VplRd = pr->VplRd[0], g.Wt = p.Wt, g.tauRd = pr->tauRd, g.TRd = p.Wt * pr->tauRd;
  const double hw = static_cast<double>(p.h) - 2.0 * p.tf, t = p.tw, eps = pr->vh.eps, eta = pr->eta;
  if (t > 0 && eps > 0 && hw / t > 72.0 * eps / eta) {
    const double lw = hw / (86.4 * t * eps);
    const double chi = lw < 0.83 / eta ? eta : 0.83 / lw;
    g.VbRd = std::min(chi, eta) * fy * hw * t / (std::sqrt(3.0) * cx.gM1);
  }
  g.Wpl = p.Wply, g.fd = fd;
  g.AwKwadraat4tw = t > 0 ? (hw * t) * (hw * t) / (4.0 * t) : HUGE_VAL;
  g.MbRd = p.Wply * fy / cx.gM1;
  const double L = w.ig.lengte;
  float l0 = 0.4f, beta = 0.75f;
  NA3_P11_6_3_2_3_h1(&l0, &beta);
  const double z = std::fabs(std::clamp(static_cast<double>(set.aangrijpHoogte), -0.1, 1.1) - 0.5) * p.h;
  if (L > 0 && p.E > 0 && p.G > 0 && p.Iz > 0 && p.It >= 0 && p.Iw >= 0 && l0 > 0) {
    const double c2 = 1.6 * (1.0 + 1e-6);  // (a float)
    const double c2z = c2 * z;
    const double tabel = kPi * kPi * p.E * p.Iz / (L * L) *
                         (std::sqrt(p.Iw / p.Iz + L * L * p.G * p.It / (kPi * kPi * p.E * p.Iz) + c2z * c2z) - c2z);
    const double ritz = KipOndergrens(L, p.E, p.G, p.Iz, p.It, p.Iw, z);
    const double Mcr = std::min(tabel, ritz);
    // a share of the limit left for the rounding of C1 (a float), of the Ritz search (1e-7) and of the forces
    if (std::isfinite(Mcr) && Mcr > 0) g.kipVerwaarloosd = 0.95 * static_cast<double>(l0) * l0 * Mcr;
  }
  g.geschikt = true;
  return g;
}

void KPSTL_SchermBovengrens(const KpstlSchermGrenzen& g, double M, double V, double T, double* doorsnede, double* kip) {
  double uc = 0;
  if (M > g.myGrens) uc = std::max(uc, Deel(M, g.McRd));  // (6.12)
  double VRd = g.VplRd;
  if (T > g.tGrens) {
    uc = std::max(uc, Deel(T, g.TRd));  // (6.23)
    const double tauT = g.Wt > 0 ? T / g.Wt : 0.0;
    if (tauT > 0) VRd = std::max(0.0, std::sqrt(std::max(0.0, 1.0 - tauT / (1.25 * g.tauRd)))) * g.VplRd;  // (6.26)
  }
  if (V > g.vGrens) {
    uc = std::max(uc, Deel(V, VRd));  // (6.17), (6.25)
    if (g.VbRd > 0) uc = std::max(uc, Deel(V, g.VbRd));
    if (VRd > 0 && V > 0.5 * VRd && M > g.myGrens) {
      // (6.30): the reduction grows with V / V_Rd, which is largest at the largest V and T
      const double red = std::clamp(1.0 - Macht(std::min(1.0, 2.0 * V / VRd - 1.0), 2.0), 0.0, 1.0);
      const double MVRd = std::max(0.0, std::min((g.Wpl - (1.0 - red) * g.AwKwadraat4tw) * g.fd, g.McRd));
      uc = std::max(uc, Deel(M, MVRd));
    }
  }
  *doorsnede = uc;
  *kip = M <= g.kipVerwaarloosd ? Deel(M, g.MbRd) : HUGE_VAL;
}

// ---- element forces: load shape, axial force for stability, force action, class ------------------------

DRSN_KLASSE KPSTL_Bep_DoorsnedeKlasse(const KpstlPg& pg, float fy, float N, float My, float Mz,
                                      DRSN_KLASSE* klasseFlens, DRSN_KLASSE* klasseLijf) {
  Klassen k;
  if (Eindig(N) && Eindig(My) && Eindig(Mz)) k = Classificeer(pg, BepVerhoudingen(pg, fy), fy, N, My, Mz);
  else k.totaal = k.flens = k.lijf = DRSN_SLANK;
  if (klasseFlens) *klasseFlens = k.flens;
  if (klasseLijf) *klasseLijf = k.lijf;
  return k.totaal;
}

void KPSTL_Bep_BelastingVorm(KpstlWerkRecord* w, int32_t /*vlag*/, KpstlBelastingVorm* vorm) {
  if (w == nullptr || vorm == nullptr) return;
  KpstlBelastingVorm v;
  for (const KpstlKrD& k : w->kr.krachten) {
    if (std::fabs(k.q[0]) > 1e-6f || std::fabs(k.q[1]) > 1e-6f) v.verdeeld = 1;
    if (std::fabs(k.F[0]) > 1e-3f || std::fabs(k.F[1]) > 1e-3f) v.puntlast = 1;
  }
  const double L = w->ig.lengte;
  if (L > 0 && !w->ig.punten.empty()) {
    const double ma = MomentOp(*w, 0, 0), mb = MomentOp(*w, L, 0), mm = MomentOp(*w, L / 2, 0);
    const double m1 = MomentOp(*w, L / 4, 0), m3 = MomentOp(*w, 3 * L / 4, 0);
    const double tol = std::max(1.0, 0.005 * std::max({std::fabs(ma), std::fabs(mb), std::fabs(mm)}));
    const double r = mm - (ma + mb) / 2.0;
    v.lineair = std::fabs(r) <= tol ? 1 : 0;
    const double rq = (m1 + m3) / 2.0 - (0.75 * ma + 0.25 * mb + 0.25 * ma + 0.75 * mb) / 2.0;
    v.parabolisch = !v.lineair && std::fabs(rq - 0.75 * r) <= tol ? 1 : 0;
    v.vlag = !v.lineair && !v.parabolisch ? 1 : 0;
  }
  *vorm = v;
}

float KPSTL_Bep_Ncsd_Stab(const KpstlIg& /*ig*/, const KpstlKr& kr, const KpstlBelastingVorm& /*vorm*/) {
  if (kr.krachten.empty()) return 0.0f;
  double nMin = kr.krachten.front().N;
  for (const KpstlKrD& k : kr.krachten)
    if (Eindig(k.N)) nMin = std::min<double>(nMin, k.N);
  return Fl(nMin);
}

int32_t KPSTL_Bep_Record_Krachtswerking(const KpstlWerkRecord& w) {
  const KpstlKrachtVlaggen& v = w.res.vlaggen;
  const int buig = v.buigingY && v.buigingZ ? 2 : (v.buigingZ ? 1 : (v.buigingY ? 0 : -1));
  if (v.druk && v.drukKlein) return buig >= 0 ? 25 + buig : 28;
  if (v.druk) return buig >= 0 ? 1 + buig : 7;
  if (v.trek) return buig >= 0 ? 4 + buig : 10;
  if (buig >= 0) return 13 + buig;
  if (v.dwarskracht) return 16;
  if (v.torsie) return 19;
  return 22;
}
