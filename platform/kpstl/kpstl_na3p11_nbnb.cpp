// Dutch annex NB.NB to EN 1993-1-1: the simplified lateral-torsional buckling check (sensitivity,
// C1 and C2 of Tables NB.NB.1 and NB.NB.2, the load-point correction of C2, s, C, l_kip, NB.NB.10 and
// the critical moment NB.NB.2). Functions that only the Dutch annex has answer outside it with the
// value that leaves the general rules of EN 1993-1-1 in force.
#include <algorithm>
#include <cmath>

#include "kpstl_intern.h"
#include "kpstl_kip.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Positief;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Sensitive to lateral-torsional buckling (NB.NB.1): circular hollow sections never, rectangular
// hollow sections when h > 3 b, other sections always. Outside the Dutch annex every section counts (a
// code other than 2 and 4 also gives the warning).
NEE_JA_STL NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(KPPRF_TYPE_ARG ePrfType, float fHoogte, float fBreedte) {
  if (KPSTL_NormNLofCEN(__FILE__, __LINE__) != kpstl::NORM_EC_NL) return 1;
  if (kpstl::IsBuisProfiel(ePrfType)) return 0;
  if (kpstl::IsKokerProfiel(ePrfType)) {
    if (!Eindig(fHoogte) || !Positief(fBreedte)) return 1;
    return fHoogte > 3.0 * static_cast<double>(fBreedte) ? 1 : 0;
  }
  return 1;
}

// C1 and C2 by Table NB.NB.1: end moments (row 0) C1 = 1.75 - 1.05 beta + 0.3 beta^2 <= 2.3, C2 = 0;
// distributed load (row 1) 1.13 and 0.45; point load at mid-span (row 2) 1.35 and 0.55
void NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(TABEL_NB_NB_1 Geval, float beta, float* c1, float* c2) {
  double a = 1.0, b = 0.0;
  switch (Geval) {
    case 0: {
      const double bt = Eindig(beta) ? std::clamp(static_cast<double>(beta), -1.0, 1.0) : 1.0;
      a = std::min(2.3, 1.75 - 1.05 * bt + 0.3 * bt * bt);
      break;
    }
    case 1: a = 1.13, b = 0.45; break;
    case 2: a = 1.35, b = 0.55; break;
    default: break;
  }
  kpstl::Zet(c1, a), kpstl::Zet(c2, b);
}

// Table NB.NB.2 for a span with a distributed load and a point load at mid-span: the shares
// A* = M_q / (M_q + M_F) and B* = M_F / (M_q + M_F) of the span moments M_q = q l^2 / 8, M_F = F l / 4
// weigh the values of the two load cases.
void NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(float lst, float ql, float fl, float* c1, float* c2, float* Aster,
                                                float* Bster) {
  double mq = 0, mf = 0;
  if (Positief(lst) && Eindig(ql) && Eindig(fl)) {
    mq = std::fabs(static_cast<double>(ql)) * lst * lst / 8.0;
    mf = std::fabs(static_cast<double>(fl)) * lst / 4.0;
  }
  const double som = mq + mf;
  const double a = som > 0 ? mq / som : 0.0, b = som > 0 ? mf / som : 0.0;
  kpstl::Zet(Aster, a), kpstl::Zet(Bster, b);
  if (som > 0) {
    kpstl::Zet(c1, a * 1.13 + b * 1.35), kpstl::Zet(c2, a * 0.45 + b * 0.55);
  } else {
    kpstl::Zet(c1, 1.0), kpstl::Zet(c2, 0.0);
  }
}

// C2 for the height of the point of load application a (the load-height convention of the library: a
// fraction of the section height from the underside, 0 the bottom flange, 0.5 the centroid, which is the
// shear centre of a doubly symmetric section, 1 the top flange; -0.1 and 1.1 below and above the section):
// C2 (1 - 2 a) h / (h - tf). A load above the shear centre (a > 0.5) makes C2 negative, so that the factor C
// and M_cr fall: a gravity load on the top flange destabilises the member.
float NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(float c2, float aangrijp, float h, float tf) {
  const double hs = static_cast<double>(h) - tf;
  if (!Positief(hs) || !Eindig(c2) || !Eindig(aangrijp) || !Eindig(h)) return 0.0f;
  return kpstl::Fl(c2 * (1.0 - 2.0 * aangrijp) * h / hs);
}

// s = sqrt(E I_w / (G I_t)); for I sections (or without I_w) I_w = I_z h^2 / 4   annex NB.NB
float NA3_P11_Bijlage_NB_NB_Bepaling_s(NEE_JA_STL i_vormig, float h, float Iz, float It, float Iw, float Emod,
                                       float Gmod) {
  if (!Positief(It) || !Positief(Gmod) || !Eindig(Emod)) return 0.0f;
  double iw = Iw;
  if (i_vormig == 1 || !Positief(Iw)) iw = Eindig(Iz) && Eindig(h) ? static_cast<double>(Iz) * h * h / 4.0 : 0.0;
  const double v = Emod * iw / (static_cast<double>(Gmod) * It);
  return v > 0 ? kpstl::Fl(std::sqrt(v)) : 0.0f;
}

// C = C1 pi (l_g / l_kip) [sqrt(1 + (pi s / l_kip)^2 (1 + C2^2)) + pi C2 s / l_kip]   annex NB.NB
float NA3_P11_Bijlage_NB_NB_Bepaling_C(float lgaf, float lkip, float s, float c1, float c2) {
  if (!Positief(lkip) || !Eindig(lgaf) || !Eindig(s) || !Eindig(c1) || !Eindig(c2)) return 0.0f;
  const double x = kPi * s / lkip;
  const double w = std::sqrt(1.0 + x * x * (1.0 + static_cast<double>(c2) * c2)) + x * c2;
  return kpstl::Fl(c1 * kPi * (static_cast<double>(lgaf) / lkip) * w);
}

// M_cr = k_red (C / l_g) sqrt(E I_z G I_t)   [Nmm]   annex NB.NB (NB.NB.2)
float NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(float Iz, float It, float Emod, float Gmod, float lgaffel, float k_red,
                                            float C) {
  if (!Positief(lgaffel) || !Eindig(k_red) || !Eindig(C)) return 0.0f;
  const double v = static_cast<double>(Emod) * Iz * Gmod * It;
  if (!(v > 0) || !Eindig(v)) return 0.0f;
  return kpstl::Fl(k_red * C / lgaffel * std::sqrt(v));
}

// equivalent web thickness of a castellated beam: t_w (s_n / s)^(1/3)   annex NB.NB (NB.NB.10)
float NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(float tw, float s_netto, float s) {
  if (!Positief(s) || !Eindig(tw) || !Eindig(s_netto) || s_netto < 0) return 0.0f;
  return kpstl::Fl(tw * std::cbrt(static_cast<double>(s_netto) / s));
}

// l_kip: the length between the supports; between a fork support (code 1) and a support that holds
// one flange only (code 4) it grows for beta < 0.5 to l_st (1 + 0.8 (0.5 - beta)), at most 1.4 l_st
// and at most the length between the fork supports   annex NB.NB
float NA3_P11_Bijlage_NB_NB_Bepaling_lkip(float lgaf, float lst, float beta, int32_t BeginOplegging,
                                          int32_t EindOplegging) {
  if (!Eindig(lst) || lst < 0) return 0.0f;
  const bool vorkEnFlens = (BeginOplegging == 1 && EindOplegging == 4) || (BeginOplegging == 4 && EindOplegging == 1);
  if (!vorkEnFlens || !Eindig(beta) || beta >= 0.5f) return lst;
  const double factor = 1.0 + 0.8 * (0.5 - std::max(0.0, static_cast<double>(beta)));
  double l = lst * factor;
  if (Positief(lgaf)) l = std::min(l, static_cast<double>(lgaf));
  return kpstl::Fl(std::max(l, static_cast<double>(lst)));
}

namespace {
// The grids: rows B* = -1, -0.5, 0, 0.5, 1; columns beta = -1, -0.5, 0, 0.5, 1; {C1, C2}.
struct C12 {
  double c1, c2;
};
using Rooster = C12[5][5];
constexpr Rooster kPuntlast = {
    {{2.3, 1.01e-7}, {2.3, 7.9e-8}, {1.803, 6.7e-8}, {1.315, 5.6e-8}, {1.0, 4.1e-8}},
    {{1.191, 0.468}, {1.734, 0.694}, {2.3, 1.1}, {2.3, 1.35}, {2.3, 1.049}},
    {{1.357, 0.551}, {1.357, 0.551}, {1.357, 0.551}, {1.357, 0.551}, {1.357, 0.551}},
    {{1.191, 0.468}, {1.215, 0.388}, {1.207, 0.3256}, {1.187, 0.276}, {1.164, 0.2377}},
    {{2.3, 0.0}, {2.3, 0.0}, {1.803, 0.0}, {1.315, 0.0}, {1.0, 0.0}},
};
constexpr Rooster kQlast = {
    {{2.3, 9.6e-8}, {2.3, 8.1e-8}, {1.803, 6.9e-8}, {1.315, 5.3e-8}, {1.0, 4.1e-8}},
    {{1.27, 0.399}, {1.404, 0.557}, {2.237, 0.902}, {2.3, 1.35}, {2.3, 1.6}},
    {{1.13, 0.4615}, {1.13, 0.4615}, {1.13, 0.4615}, {1.13, 0.4615}, {1.13, 0.4615}},
    {{1.27, 0.399}, {1.178, 0.3395}, {1.117, 0.2897}, {1.082, 0.25}, {1.066, 0.218}},
    {{2.3, 0.0}, {2.3, 0.0}, {1.803, 0.0}, {1.315, 0.0}, {1.0, 0.0}},
};

// linear in both directions between the four surrounding grid points
C12 Interpoleer(const Rooster& g, double bster, double beta) {
  const double u = (std::clamp(Eindig(bster) ? bster : 0.0, -1.0, 1.0) + 1.0) / 0.5;
  const double v = (std::clamp(Eindig(beta) ? beta : 1.0, -1.0, 1.0) + 1.0) / 0.5;
  const int i = std::min(3, static_cast<int>(u)), j = std::min(3, static_cast<int>(v));
  const double fu = u - i, fv = v - j;
  auto w = [&](double C12::*m) {
    return (1 - fu) * (1 - fv) * (g[i][j].*m) + fu * (1 - fv) * (g[i + 1][j].*m) + (1 - fu) * fv * (g[i][j + 1].*m) +
           fu * fv * (g[i + 1][j + 1].*m);
  };
  return {w(&C12::c1), w(&C12::c2)};
}
}  // namespace

void NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(float bster, float beta, float* c1, float* c2) {
  const C12 c = Interpoleer(kPuntlast, bster, beta);
  kpstl::Zet(c1, c.c1), kpstl::Zet(c2, c.c2);
}

void NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(float bster, float beta, float* c1, float* c2) {
  const C12 c = Interpoleer(kQlast, bster, beta);
  kpstl::Zet(c1, c.c1), kpstl::Zet(c2, c.c2);
}

void NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(float vr_M, float beta, float vr_ql, float vr_fl, float /*lsys*/, float lst,
                                          float aangrijp, float h, float tf, TABEL_NB_NB_1 soortBelasting, float* c1,
                                          float* c2, STL_LIT_FRM* Tabel, float* Aster, float* Bster) {
  float a = 1.0f, b = 0.0f, as = 0.0f, bs = 0.0f;
  STL_LIT_FRM tabel = FRM_TABEL_NB_NB_1;
  if (soortBelasting >= 0) {
    NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(soortBelasting, beta, &a, &b);
  } else {
    const double l = Positief(lst) ? static_cast<double>(lst) : 0.0;
    // span moments of the loads (a downward, negative load sags: a negative moment)
    const double mq = Eindig(vr_ql) ? static_cast<double>(vr_ql) * l * l / 8.0 : 0.0;
    const double mf = Eindig(vr_fl) ? static_cast<double>(vr_fl) * l / 4.0 : 0.0;
    const double ma = Eindig(vr_M) ? vr_M : 0.0, mb = Eindig(beta) ? ma * beta : ma;
    float C1 = 1, C2 = 0;
    STL_LIT_FRM t = FRM_TABEL_NB_NB_1;
    KPSTL_Bep_C1_C2(kpstl::Fl(ma), kpstl::Fl(mb), kpstl::Fl(mq), kpstl::Fl(mf), &C1, &C2, &t, &bs);
    a = C1, b = C2, tabel = t;
  }
  kpstl::Zet(c1, a);
  kpstl::Zet(c2, NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(b, aangrijp, h, tf));
  if (Tabel) *Tabel = tabel;
  kpstl::Zet(Aster, as), kpstl::Zet(Bster, bs);
}
