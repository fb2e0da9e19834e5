// EN 1993-1-1 section 5: bow imperfections (5.3.2, Table 5.1) and the classification of cross-sections
// (5.5.2, Table 5.2 sheets 1 to 3): epsilon, class limits, c and t of the parts, the compression zone
// and the plastic neutral axis of a flanged section bent about its weak axis.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"

using kpstl::Eindig;
using kpstl::KlasseUitGrenzen;
using kpstl::Positief;
using kpstl::Zet;
using kpstl::ZetKlasse;

// 1 / (1 - 1 / alpha_cr) at alpha_cr = 3.0, the lowest alpha_cr for which the sway effects may be
// found by amplifying the first-order effects: the largest amplification   EN 1993-1-1 5.2.2(5), (6)B (5.4)
double EN3_P11_5_2_2_h5_frm_5_4() {
  const double alpha_cr = 3.0;
  return 1.0 / (1.0 - 1.0 / alpha_cr);
}

// e0/L by buckling curve: elastic analysis (models 1, 3) and plastic analysis (models 2, 4)   EN 1993-1-1 Table 5.1
float EN3_P11_5_3_2_Tabel_5_2_e0_verh(KNIKKROMME Kromme, REKENMODEL_STAAL eRekenModel) {
  static constexpr float kElastisch[5] = {1.0f / 350, 1.0f / 300, 1.0f / 250, 1.0f / 200, 1.0f / 150};
  static constexpr float kPlastisch[5] = {1.0f / 300, 1.0f / 250, 1.0f / 200, 1.0f / 150, 1.0f / 100};
  if (Kromme < KROMME_A0 || Kromme > KROMME_D) return 0.0f;
  if (eRekenModel == 1 || eRekenModel == 3) return kElastisch[Kromme];
  if (eRekenModel == 2 || eRekenModel == 4) return kPlastisch[Kromme];
  return 0.0f;
}

// epsilon = sqrt(235 / fy)   EN 1993-1-1 Table 5.2; 1e10 when fy is not positive
float EN3_P11_5_5_2_Tabel_5_2_Epsilon(float fyd) {
  if (!Positief(fyd)) return KPSTL_GROOT;
  return kpstl::Fl(std::sqrt(235.0 / fyd));
}

// 5.5.2(8): the class of the first limit (class 1, 2, 3 in that order) that the ratio does not exceed, else 4
DRSN_KLASSE EN3_P11_5_5_2_h8_Klasse(float verhouding, float grens1, float grens2, float grens3) {
  return KlasseUitGrenzen(verhouding, grens1, grens2, grens3);
}

// psi = -1 - 2 sigma_N / f_yd: the stress ratio over a symmetric part under bending and a normal stress
// (tension positive)   EN 1993-1-1 Table 5.2; -1 (pure bending) when f_yd is not positive
float EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(float /*afmeting*/, float fyd, float sigmaN) {
  if (!Positief(fyd) || !Eindig(sigmaN)) return -1.0f;
  return kpstl::Fl(-1.0 - 2.0 * sigmaN / fyd);
}

// distance from the compressed edge to the elastic neutral line: (a / 2) / (1 + sigma_N / f_yd); a / 2
// when the denominator is not positive
float EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(float afmeting, float fyd, float sigmaN) {
  if (!Eindig(afmeting)) return 0.0f;
  if (!Positief(fyd) || !Eindig(sigmaN)) return afmeting / 2.0f;
  const double n = 1.0 + sigmaN / static_cast<double>(fyd);
  if (!(n > 0.0)) return afmeting / 2.0f;
  return kpstl::Fl(afmeting / 2.0 / n);
}

namespace {
void Grenzen(double g1, double g2, double g3, float verh, float* G1, float* G2, float* G3, DRSN_KLASSE* klasse) {
  Zet(G1, g1), Zet(G2, g2), Zet(G3, g3);
  ZetKlasse(klasse, KlasseUitGrenzen(verh, kpstl::Fl(g1), kpstl::Fl(g2), kpstl::Fl(g3)));
}
constexpr double kGeen = KPSTL_VERH_FOUT;

// epsilon as the class limits take it: positive and finite, and not the 1e10 that epsilon gives for a yield
// strength that is not positive. Any other value is refused: limits 0 and class 4, never the S235 limits
// and never class 1.
bool EpsGeldig(float eps) { return Positief(eps) && eps < 1e9f; }
bool Geweigerd(float eps, float* G1, float* G2, float* G3, DRSN_KLASSE* klasse) {
  if (EpsGeldig(eps)) return false;
  Zet(G1, 0), Zet(G2, 0), Zet(G3, 0);
  ZetKlasse(klasse, DRSN_SLANK);
  return true;
}
}  // namespace

// internal part in compression: 33 eps, 38 eps, 42 eps   EN 1993-1-1 Table 5.2 sheet 1
void EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(float eps, float verh, float /*alpha*/, float* Grens1, float* Grens2,
                                         float* Grens3, DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e = eps;
  Grenzen(33 * e, 38 * e, 42 * e, verh, Grens1, Grens2, Grens3, ePrfKlasse);
}

// internal part in bending: 72 eps, 83 eps, 124 eps   EN 1993-1-1 Table 5.2 sheet 1
void EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(float eps, float verh, float /*alpha*/, float* Grens1, float* Grens2,
                                            float* Grens3, DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e = eps;
  Grenzen(72 * e, 83 * e, 124 * e, verh, Grens1, Grens2, Grens3, ePrfKlasse);
}

// internal part in bending and compression   EN 1993-1-1 Table 5.2 sheet 1
//   alpha > 0.5: 396 eps / (13 alpha - 1), 456 eps / (13 alpha - 1); alpha <= 0.5: 36 eps / alpha, 41.5 eps / alpha
//   psi > -1: 42 eps / (0.67 + 0.33 psi); psi <= -1: 62 eps (1 - psi) sqrt(-psi)
// No compressed part (alpha <= 0): the limits 9999.
void EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(float eps, float verh, float alpha, float psi, float* Grens1,
                                                  float* Grens2, float* Grens3, DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e = eps;
  if (!Positief(alpha) || !Eindig(psi)) {
    Grenzen(kGeen, kGeen, kGeen, verh, Grens1, Grens2, Grens3, ePrfKlasse);
    return;
  }
  const double a = std::min(1.0, static_cast<double>(alpha));
  double g1, g2;
  if (a > 0.5) {
    g1 = 396 * e / (13 * a - 1), g2 = 456 * e / (13 * a - 1);
  } else {
    g1 = 36 * e / a, g2 = 41.5 * e / a;
  }
  const double g3 = psi > -1.0 ? 42 * e / (0.67 + 0.33 * psi) : 62 * e * (1 - psi) * std::sqrt(-static_cast<double>(psi));
  Grenzen(g1, g2, g3, verh, Grens1, Grens2, Grens3, ePrfKlasse);
}

// outstand flange in compression: 9 eps, 10 eps, 14 eps   EN 1993-1-1 Table 5.2 sheet 2
void EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(float eps, float verh, float* Grens1, float* Grens2, float* Grens3,
                                         DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e = eps;
  Grenzen(9 * e, 10 * e, 14 * e, verh, Grens1, Grens2, Grens3, ePrfKlasse);
}

// outstand flange, tip in tension: 9 eps / (alpha sqrt(alpha)), 10 eps / (alpha sqrt(alpha)), 21 eps sqrt(k_sigma)
//   EN 1993-1-1 Table 5.2 sheet 2; no compressed part (alpha <= 0): the limits 9999
void EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(float eps, float verh, float alpha, float kSigma, float* Grens1,
                                            float* Grens2, float* Grens3, DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e = eps;
  if (!Positief(alpha) || !Positief(kSigma)) {
    Grenzen(kGeen, kGeen, kGeen, verh, Grens1, Grens2, Grens3, ePrfKlasse);
    return;
  }
  const double a = std::min(1.0, static_cast<double>(alpha));
  const double aa = a * std::sqrt(a);
  Grenzen(9 * e / aa, 10 * e / aa, 21 * e * std::sqrt(static_cast<double>(kSigma)), verh, Grens1, Grens2, Grens3,
          ePrfKlasse);
}

// outstand flange, tip in compression: 9 eps / alpha, 10 eps / alpha, 21 eps sqrt(k_sigma)
//   EN 1993-1-1 Table 5.2 sheet 2; no compressed part (alpha <= 0): the limits 9999
void EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(float eps, float verh, float alpha, float kSigma, float* Grens1,
                                            float* Grens2, float* Grens3, DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e = eps;
  if (!Positief(alpha) || !Positief(kSigma)) {
    Grenzen(kGeen, kGeen, kGeen, verh, Grens1, Grens2, Grens3, ePrfKlasse);
    return;
  }
  const double a = std::min(1.0, static_cast<double>(alpha));
  Grenzen(9 * e / a, 10 * e / a, 21 * e * std::sqrt(static_cast<double>(kSigma)), verh, Grens1, Grens2, Grens3,
          ePrfKlasse);
}

// tubular section: d/t <= 50 eps^2, 70 eps^2, 90 eps^2   EN 1993-1-1 Table 5.2 sheet 3
void EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(float eps, float verh, float* Grens1, float* Grens2, float* Grens3,
                                        DRSN_KLASSE* ePrfKlasse) {
  if (Geweigerd(eps, Grens1, Grens2, Grens3, ePrfKlasse)) return;
  const double e2 = static_cast<double>(eps) * eps;
  Grenzen(50 * e2, 70 * e2, 90 * e2, verh, Grens1, Grens2, Grens3, ePrfKlasse);
}

// angle: class 3 when h/t <= 15 eps and (b + h) / 2t <= 11.5 eps, else class 4 (classes 1 and 2 do not apply)
//   EN 1993-1-1 Table 5.2 sheet 3
void EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(float eps, float verh_a, float verh_b, float* Grens1, float* Grens2,
                                              float* Grens3a, float* Grens3b, DRSN_KLASSE* ePrfKlasse) {
  if (!EpsGeldig(eps)) {
    Zet(Grens1, 0), Zet(Grens2, 0), Zet(Grens3a, 0), Zet(Grens3b, 0);
    ZetKlasse(ePrfKlasse, DRSN_SLANK);
    return;
  }
  const double e = eps;
  const double ga = 15 * e, gb = 11.5 * e;
  Zet(Grens1, 0), Zet(Grens2, 0), Zet(Grens3a, ga), Zet(Grens3b, gb);
  const bool ok = Eindig(verh_a) && Eindig(verh_b) && verh_a <= kpstl::Fl(ga) * (1 + 1e-6) &&
                  verh_b <= kpstl::Fl(gb) * (1 + 1e-6);
  ZetKlasse(ePrfKlasse, ok ? DRSN_ELAST : DRSN_SLANK);
}

// Compression zone of a part under N and M with the plastic stress distribution (Table 5.2):
//   A_n = -N / f_yd (compression negative), the area that carries the normal force;
//   rule 1 (web of an I section): h_n = A_n / t, b_c = (c + h_n) / 2, the whole part when sigma4 <= 0;
//   rule 2 (flanges of a section in weak-axis bending): h_n = A_n / 4t, b_c = c + h_n, at most c;
//   rule 3 (outstand with the tip in compression): compression only, b_c = c / 2 - A_n / 2t;
//   rule 4 (outstand with the tip in tension): h_n = A_n / t under compression, b_c = (c + h_n) / 2.
// b_c stays within [0, c].
void EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB i_bc_type, float Nsd, float sigma1, float sigma4, float fyd,
                                            float c, float t, float* an, float* hn, float* bc) {
  (void)sigma1;
  double a = 0, h = 0, b = Eindig(c) ? c : 0;
  const bool geldig = Positief(fyd) && Eindig(Nsd) && Positief(c);
  if (geldig) {
    const double tt = Positief(t) ? t : 0.0;
    a = -static_cast<double>(Nsd) / fyd;
    switch (i_bc_type) {
      case 1:
        if (!(sigma4 > 0.0f)) {
          a = 0, h = 0, b = c;
        } else {
          h = tt > 0 ? a / tt : 0.0;
          b = (c + h) / 2.0;
        }
        break;
      case 2:
        h = tt > 0 ? a / (4 * tt) : 0.0;
        b = c + h;
        break;
      case 3:
        a = std::max(0.0, a);
        b = c / 2.0 - (tt > 0 ? a / (2 * tt) : 0.0);
        break;
      case 4:
        h = (tt > 0 && a > 0) ? a / tt : 0.0;
        b = (c + h) / 2.0;
        break;
      default:
        a = 0, h = 0, b = c;
        break;
    }
    b = std::clamp(b, 0.0, static_cast<double>(c));
  }
  Zet(an, a), Zet(hn, h), Zet(bc, b);
}

namespace {
constexpr float kTmin = 0.001f;  // thinnest part that gives a ratio [mm]

// Dimensions that are not finite give no part: c = t = 0 and the ratio 9999.
bool GeenDeel(std::initializer_list<float> maten, float* c, float* t, float* Verh) {
  for (float m : maten)
    if (!Eindig(m)) {
      Zet(c, 0), Zet(t, 0), Zet(Verh, kGeen);
      return true;
    }
  return false;
}
}  // namespace

// c = the larger, t = the smaller of h and b (a plate); ratio 9999 below 0.001 mm
void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(KPPRF_TYPE_ARG /*ePrfType*/, float h, float b, float* c, float* t,
                                             float* Verh) {
  if (GeenDeel({h, b}, c, t, Verh)) return;
  const float cc = std::max(h, b), tt = std::min(h, b);
  Zet(c, cc), Zet(t, tt);
  Zet(Verh, (Eindig(cc) && Eindig(tt) && tt >= kTmin) ? static_cast<double>(cc) / tt : kGeen);
}

// c and t of the internal compression part   EN 1993-1-1 Table 5.2 sheet 1
//   I, H and U sections: the web, c = h - 2 tf - 2 r;
//   rectangular hollow sections: rolled c = h - 3 t (with a given inner radius h - 2 t - 2 r_i), welded h - 2 t;
//     b in place of h for the Z direction;
//   castellated beams: the web of the tee, c = a - tf - r; integrated floor beams: no internal part (c = t = 0.001);
//   other sections: c = h, t = tw.
// c is at least 0.001, t at least 0.001; a ratio above 9999 (a part thinner than about c / 9999) gives 9999.
void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(KPPRF_TYPE_ARG ePrfType, int32_t keuze_gewalst, XYZ_as rich,
                                                  float h, float b, float tw, float tf, float r, float rinw,
                                                  float a_Tstuk, float* c, float* t, float* Verh) {
  if (GeenDeel({h, b, tw, tf, r, rinw, a_Tstuk}, c, t, Verh)) return;
  if (kpstl::IsGeintegreerdProfiel(ePrfType)) {
    Zet(c, kTmin), Zet(t, kTmin), Zet(Verh, 1.0);
    return;
  }
  double cc;
  const double w = Eindig(tw) ? tw : 0.0;
  if (kpstl::IsRaatProfiel(ePrfType)) {
    cc = static_cast<double>(a_Tstuk) - tf - r;
  } else if (ePrfType == 12) {
    const double l = rich == AS_Z ? b : h;
    if (Positief(rinw))
      cc = l - 2 * w - 2 * static_cast<double>(rinw);
    else
      cc = keuze_gewalst == 2 ? l - 2 * w : l - 3 * w;
  } else if (kpstl::IsIProfiel(ePrfType) || kpstl::IsUProfiel(ePrfType)) {
    cc = static_cast<double>(h) - 2.0 * tf - 2.0 * r;
  } else {
    cc = h;
  }
  if (!Eindig(cc)) cc = kTmin;
  cc = std::max(cc, static_cast<double>(kTmin));
  const double tt = std::max(w, static_cast<double>(kTmin));
  Zet(c, cc), Zet(t, tt);
  const double v = cc / tt;
  Zet(Verh, v > kGeen ? kGeen : v);
}

// c and t of an outstand flange   EN 1993-1-1 Table 5.2 sheet 2
//   I and H sections, tees: c = (b - tw) / 2 - r, t = tf; channels and angles: c = b - tw - r, t = tf;
//   castellated beams: the stem of the tee, c = a - tf - r, t = tw; integrated floor beams: c = t = 0.001.
// c is at least 0; a thickness below 0.001 gives the ratio 9999.
void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(KPPRF_TYPE_ARG ePrfType, int32_t /*keuze_gewalst*/, float h,
                                                        float b, float tw, float tf, float r, float a_Tstuk,
                                                        float* c, float* t, float* Verh) {
  if (GeenDeel({h, b, tw, tf, r, a_Tstuk}, c, t, Verh)) return;
  if (kpstl::IsGeintegreerdProfiel(ePrfType)) {
    Zet(c, kTmin), Zet(t, kTmin), Zet(Verh, 1.0);
    return;
  }
  double cc, tt;
  if (kpstl::IsRaatProfiel(ePrfType)) {
    cc = static_cast<double>(a_Tstuk) - tf - r, tt = tw;
  } else if (kpstl::IsUProfiel(ePrfType) || kpstl::IsHoekProfiel(ePrfType)) {
    cc = static_cast<double>(b) - tw - r, tt = tf;
  } else {
    cc = (static_cast<double>(b) - tw) / 2.0 - r, tt = tf;
  }
  if (!Eindig(cc)) cc = 0;
  cc = std::max(cc, 0.0);
  Zet(c, cc), Zet(t, tt);
  Zet(Verh, (Eindig(tt) && tt >= kTmin) ? cc / tt : kGeen);
}

// flat strip: direction Y c = h, t = b; direction Z c = b, t = h. Thickness below 0.001: ratio 9999.
void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(KPPRF_TYPE_ARG /*ePrfType*/, XYZ_as rich, float h, float b, float* c,
                                               float* t, float* Verh) {
  if (GeenDeel({h, b}, c, t, Verh)) return;
  const float cc = rich == AS_Z ? b : h, tt = rich == AS_Z ? h : b;
  Zet(c, cc), Zet(t, tt);
  Zet(Verh, (Eindig(cc) && Eindig(tt) && tt >= kTmin) ? static_cast<double>(cc) / tt : kGeen);
}

// d/t of a circular hollow section; 9999 for another profile type or a wall below 0.001
float EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(KPPRF_TYPE_ARG ePrfType, float d, float tw) {
  if (!kpstl::IsBuisProfiel(ePrfType) || !Eindig(d) || !Eindig(tw) || tw < kTmin) return KPSTL_VERH_FOUT;
  return kpstl::Fl(static_cast<double>(d) / tw);
}

namespace {
// the outstand leg next to the height: the whole width of an angle, half the flange of a tee
bool HoekBreedte(KPPRF_TYPE_ARG type, float b, float tw, double* bb) {
  if (!Eindig(b) || !Eindig(tw) || !(tw > 0.0f)) return false;
  if (kpstl::IsHoekProfiel(type)) {
    *bb = b;
  } else if (kpstl::IsTProfiel(type)) {
    *bb = b / 2.0;
  } else {
    return false;
  }
  return true;
}
}  // namespace

// angle and tee: h/t and (h + b) / 2t   EN 1993-1-1 Table 5.2 sheet 3
void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(KPPRF_TYPE_ARG ePrfType, float h, float b, float tw, float* Verh1,
                                                   float* Verh2) {
  double bb;
  if (!Eindig(h) || !HoekBreedte(ePrfType, b, tw, &bb)) {
    Zet(Verh1, kGeen), Zet(Verh2, kGeen);
    return;
  }
  Zet(Verh1, h / static_cast<double>(tw)), Zet(Verh2, (h + bb) / (2.0 * tw));
}

// angle and tee, flange variant: h/t and b/t of the outstand leg
void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(KPPRF_TYPE_ARG ePrfType, float h, float b, float tw,
                                                         float* Verh1, float* Verh2) {
  double bb;
  if (!Eindig(h) || !HoekBreedte(ePrfType, b, tw, &bb)) {
    Zet(Verh1, kGeen), Zet(Verh2, kGeen);
    return;
  }
  Zet(Verh1, h / static_cast<double>(tw)), Zet(Verh2, bb / tw);
}

// Plastic neutral axis of a flanged section bent about z under N (distance from the edge that the
// positive moment compresses). The area that carries N, |N| / f_y, lies symmetrically about the
// centre line: first the band of the web (the web with the flange parts over its thickness and the
// root fillets, A - 2 b tf + 2 tf tw), then the two flanges (2 tf per mm). Without normal force
// (|N| <= N_Grens) or moment (|M| < M_Grens) it is the centre line b / 2.
double EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(double h, double b, double tw, double tf, double r, double A, double Wzel,
                                          double fy, double NEd, double MzEd, double NGrens, double MGrens) {
  (void)h, (void)r, (void)Wzel;
  if (!Positief(b)) return 0.0;
  const double midden = b / 2.0;
  if (!Positief(tw) || !Positief(tf) || !Positief(A) || !Positief(fy) || !Eindig(NEd) || !Eindig(MzEd)) return midden;
  if (std::fabs(NEd) <= std::fabs(NGrens) || std::fabs(MzEd) < std::fabs(MGrens)) return midden;
  const double halveA = std::fabs(NEd) / fy / 2.0;
  const double band = std::max(0.0, A - 2.0 * b * tf + 2.0 * tf * tw);
  double s;
  if (halveA <= band / 2.0)
    s = halveA / (band / tw);
  else
    s = tw / 2.0 + (halveA - band / 2.0) / (2.0 * tf);
  s = std::min(s, midden);
  // compression moves the axis toward the compressed edge
  const bool naarDrukrand = (NEd < 0) == (MzEd > 0);
  return naarDrukrand ? midden - s : midden + s;
}
