// General functions of the steel library (see kpstl_algemeen.h).
#include "kpstl_algemeen.h"

#include <algorithm>
#include <cmath>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"
#include "kpstl_lassen.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;
using kpstl::Zet;

void KPSTL_BepDrukCapDrsn(DRSN_KLASSE iPG_Klasse, float A, float fy, float Gamma_M0, float A_eff, float SigmaPlooi,
                          float Gamma_M1_Klasse4, float* Niud, STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (iPG_Klasse >= 1 && iPG_Klasse <= 3) {
    if (Positief(A) && Positief(fy) && Positief(Gamma_M0)) n = static_cast<double>(A) * fy / Gamma_M0;
  } else if (iPG_Klasse == DRSN_SLANK && Positief(Gamma_M1_Klasse4) && Positief(A)) {
    // the effective area at f_y, or the gross area at the reduced (buckling) stress, the smaller of the two
    double eff = Positief(A_eff) && Positief(fy) ? static_cast<double>(A_eff) * fy : 0.0;
    const double sp = Positief(SigmaPlooi) ? static_cast<double>(A) * SigmaPlooi : 0.0;
    if (eff > 0 && sp > 0) eff = std::min(eff, sp);
    else eff = std::max(eff, sp);
    n = eff / Gamma_M1_Klasse4;
  }
  Zet(Niud, n);
  if (Formule) *Formule = FRM_6_10;
}

float KPSTL_Bep_fyd_afh_van_t(float fyd, float tp, KEUZE_KOUD /*keuze_fymd*/) {
  if (!Eindig(fyd)) return 0.0f;
  const STLSRT srt = KPSTL_BepalingStaalsoort(fyd);
  float fy = 0, fu = 0;
  if (srt == STLSRT_ONBEKEND || !Positief(tp) || !KPSTL_BepalingPlaatGegevens(STLSPEC_EN10025, srt, tp, &fy, &fu, nullptr))
    return fyd;
  return std::min(fy, fyd);
}

float KPSTL_Bep_ftd_afh_van_t(float fyd_kwal, float tp) {
  const STLSRT srt = KPSTL_BepalingStaalsoort(fyd_kwal);
  float fy = 0, fu = 0;
  if (srt == STLSRT_ONBEKEND) return 0.0f;
  if (!KPSTL_BepalingPlaatGegevens(STLSPEC_EN10025, srt, Positief(tp) ? tp : 1.0f, &fy, &fu, nullptr)) return 0.0f;
  return fu;
}

float KPSTL_Bep_Gamma_M0() {
  float g0 = 1.0f;
  NA3_P11_6_1_h1(&g0, nullptr, nullptr);
  return g0;
}

void KPSTL_Bep_Gamma_M_factoren(float* Gamma_M0, float* Gamma_M1_Klasse_4, float* Gamma_M1, float* Gamma_M2) {
  float g0 = 1.0f, g1 = 1.0f, g2 = 1.25f;
  NA3_P11_6_1_h1(&g0, &g1, &g2);
  Zet(Gamma_M0, g0), Zet(Gamma_M1, g1), Zet(Gamma_M2, g2);
  Zet(Gamma_M1_Klasse_4, 0.0);  // EN 1993-1-1 has no separate factor for class 4
}

float KPSTL_BepaalFactorElastischOfPlastisch(JXQ_KRACHTSVERDELING eKeuzeElastischOfPlastisch) {
  if (eKeuzeElastischOfPlastisch == JXQ_KRACHTSVERDELING_PLASTISCH) return 4.0f;
  if (eKeuzeElastischOfPlastisch == JXQ_KRACHTSVERDELING_ELASTISCH) return 6.0f;
  return 0.0f;
}

float KPSTL_BerekenBenodigdePlaatdikte(JXQ_KRACHTSVERDELING eKeuzeElastischOfPlastisch, float Moment, float b_eff,
                                       float fyd) {
  const float factor = KPSTL_BepaalFactorElastischOfPlastisch(eKeuzeElastischOfPlastisch);
  if (!Positief(factor) || !Positief(b_eff) || !Positief(fyd) || !Eindig(Moment)) return 0.0f;
  return Fl(std::sqrt(factor * std::fabs(static_cast<double>(Moment)) / (static_cast<double>(b_eff) * fyd)));
}

float KPSTL_Bep_Tauyd(float fyd) {
  if (!Positief(fyd)) return 0.0f;
  return Fl(fyd / std::sqrt(3.0));
}

bool KPSTL_BepalingStaal_fy_en_fu(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu,
                                  STL_LIT_ART* art) {
  return NA3_P11_3_1_h2(eNormStaalSpec, eStaalSoort, t, fy, fu, art);
}

int32_t KPSTL_BepalingPlaatGegevens(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu,
                                    STL_LIT_ART* art) {
  if (KPSTL_BepalingStaal_fy_en_fu(eNormStaalSpec, eStaalSoort, t, fy, fu, art)) return 1;
  if (eNormStaalSpec == STLSPEC_EN10025 && (eStaalSoort == S420 || eStaalSoort == S460))
    return KPSTL_BepalingStaal_fy_en_fu(STLSPEC_EN10113, eStaalSoort, t, fy, fu, art) ? 1 : 0;
  return 0;
}

STLSRT KPSTL_BepalingStaalsoort(float fyd) {
  static constexpr struct {
    float fy;
    STLSRT srt;
  } kSoorten[] = {{235, S235}, {275, S275}, {355, S355}, {420, S420}, {460, S460}};
  if (!Positief(fyd)) return STLSRT_ONBEKEND;
  for (const auto& s : kSoorten)
    if (std::fabs(fyd - s.fy) < 0.5f) return s.srt;
  return STLSRT_ONBEKEND;
}

float KPSTL_Bep_G_Modulus(float E_rep, float Poisson_rep) {
  if (!Positief(E_rep) || !Eindig(Poisson_rep)) return 0.0f;
  return EN3_P11_3_2_6_h1_Gmod(E_rep, Poisson_rep);
}

bool KPSTL_IsHogeSterkteStaal(float fyd) {
  const STLSRT s = KPSTL_BepalingStaalsoort(fyd);
  return s == S420 || s == S460;
}

float KPSTL_Bep_Epsilon_bij_fy(float fyd, bool bIsBrandBerekening) {
  if (!Positief(fyd)) return KPSTL_GROOT;
  return Fl((bIsBrandBerekening ? 0.85 : 1.0) * std::sqrt(235.0 / fyd));
}

double KPSTL_Bepaal_Ed() { return EN3_P11_3_2_6_h1_Ed(); }

namespace {
float Grens(float v, float max) {
  if (!Eindig(v)) return max;
  return Fl(std::min(std::fabs(static_cast<double>(v)) / 2.0, static_cast<double>(max)));
}
}  // namespace

float KPSTL_NGrensWaarde(float fOpp) { return Grens(fOpp, 50.0f); }
float KPSTL_VGrensWaarde(float fOppDwk) { return Grens(fOppDwk, 50.0f); }
float KPSTL_MGrensWaarde(float fWel) { return Grens(fWel, 50000.0f); }

void KPSTL_BepalingKlasseGrenzenVoorDruk(float fyd, bool bIsBrandBerekening, float* Grens1, float* Grens2,
                                         float* Grens3) {
  const float eps = KPSTL_Bep_Epsilon_bij_fy(fyd, bIsBrandBerekening);
  if (!(eps < 1e9f)) {
    Zet(Grens1, 0), Zet(Grens2, 0), Zet(Grens3, 0);
    return;
  }
  Zet(Grens1, 9.0 * eps), Zet(Grens2, 10.0 * eps), Zet(Grens3, 14.0 * eps);
}

float KPSTL_raat_Tstuk_Mcap(float h, float b, float tw, float tf, float r, DRSN_KLASSE klasse, float fyd,
                            float sigma_red_sd) {
  if (KPSTL_NormNLofCEN(__FILE__, __LINE__) != kpstl::NORM_EC_NL) return 0.0f;
  if (!Positief(h) || !Positief(tw) || !Eindig(b) || !Eindig(tf) || b < 0 || tf < 0 || tf >= h || !Positief(fyd) ||
      klasse < 1 || klasse > 4)
    return 0.0f;
  // the design stress: f_yd, or less when the shear of the opening has reduced it
  const double f = Positief(sigma_red_sd) ? std::min<double>(fyd, sigma_red_sd) : static_cast<double>(fyd);
  const double rr = Eindig(r) && r > 0 ? static_cast<double>(r) : 0.0;
  // flange b x tf on top, web tw x (h - tf) below, the two root fillets at the junction (area (1 - pi/4) r^2 each)
  const double af = static_cast<double>(b) * tf, hw = static_cast<double>(h) - tf, aw = static_cast<double>(tw) * hw;
  const double ar = 2.0 * (1.0 - 3.14159265358979323846 / 4.0) * rr * rr;
  const double zf = hw + tf / 2.0, zw = hw / 2.0, zr = hw - 0.2234 * rr;  // heights from the web tip
  const double A = af + aw + ar;
  if (klasse <= 2) {
    // plastic neutral axis halves the area; the fillets are counted with the flange
    const double helft = A / 2.0;
    double m = 0.0;
    if (aw >= helft) {
      const double zp = helft / tw;  // inside the web, from the tip
      m = tw * zp * zp / 2.0 + tw * (hw - zp) * (hw - zp) / 2.0 + af * (zf - zp) + ar * (zr - zp);
    } else {
      // the plastic axis lies in the flange
      const double rest = helft - aw - ar;  // flange area below the axis
      const double zp = hw + (b > 0 ? rest / b : 0.0);
      m = aw * (zp - zw) + ar * (zp - zr) + b * (zp - hw) * (zp - hw) / 2.0 + b * (h - zp) * (h - zp) / 2.0;
    }
    return Fl(m * f);
  }
  const double zc = (af * zf + aw * zw + ar * zr) / A;
  const double I = b * std::pow(tf, 3) / 12.0 + af * (zf - zc) * (zf - zc) + tw * std::pow(hw, 3) / 12.0 +
                   aw * (zw - zc) * (zw - zc) + ar * (zr - zc) * (zr - zc);
  const double e = std::max(zc, static_cast<double>(h) - zc);
  return Fl(I / e * f);
}

double KPSTL_Koker_Inw_Maat_c(double h, double b, double tw, double rinw, XYZ_as rich, int32_t keuze_gewalst) {
  const double zijde = rich == AS_Z ? b : h;
  if (!Positief(zijde) || !Positief(tw) || !Eindig(rinw) || rinw < 0) return 0.0;
  double c = 0.0;
  if (keuze_gewalst == 2) c = zijde - 2.0 * tw;
  else if (rinw > 0) c = zijde - 2.0 * tw - 2.0 * rinw;
  else c = zijde - 3.0 * tw;
  return std::max(c, 0.0);
}

bool KPSTL_IsDwarskrachtToetsing(STL_LIT_NORM normnummer, STL_LIT_ART Artikel, STL_LIT_FRM Formule) {
  return EN3_P11_IsDwarskrachtToetsing(normnummer, Artikel, Formule);
}

float KPSTL_Toets_Vergelijkingsspanning(float sigma_vgl, float fy, float Gamma_M0) {
  if (!Positief(fy) || !Positief(Gamma_M0) || !Eindig(sigma_vgl)) return KPSTL_UC_FOUT;
  return Fl(std::fabs(static_cast<double>(sigma_vgl)) * Gamma_M0 / fy);
}

float KPSTL_Bepaling_3D_Vergelijkingsspanning(float sigma_x_Ed, float sigma_y_Ed, float sigma_z_Ed, float tau_xz_Ed,
                                              float tau_xy_Ed) {
  const double x = sigma_x_Ed, y = sigma_y_Ed, z = sigma_z_Ed, txz = tau_xz_Ed, txy = tau_xy_Ed;
  if (!Eindig(x) || !Eindig(y) || !Eindig(z) || !Eindig(txz) || !Eindig(txy)) return 0.0f;
  const double v = x * x + y * y + z * z - x * y - y * z - z * x + 3.0 * (txz * txz + txy * txy);
  return Fl(std::sqrt(std::max(v, 0.0)));
}

float KPSTL_Bep_Slankheid_Lambda(float lef, float i_str) { return EN3_P11_6_3_1_3_h1_Lambda(lef, i_str); }

void KPSTL_BepalingLasParameters(float fy, float t, float* fu, float* Gamma_M2, float* beta_w) {
  struct Rij {
    STLSRT srt;
    float fu40, fu80, beta;
  };
  // EN 1993-1-1 Table 3.1 (t <= 40, 40 < t <= 80) and EN 1993-1-8 Table 4.1
  static constexpr Rij kRijen[] = {{S235, 360, 360, 0.8f}, {S275, 430, 410, 0.85f}, {S355, 490, 470, 0.9f},
                                   {S420, 520, 520, 1.0f}, {S460, 540, 540, 1.0f}};
  const STLSRT srt = KPSTL_BepalingStaalsoort(fy);
  double u = 0, g = 0, b = 0;
  if (Positief(t) && t <= 80.0f) {
    for (const Rij& r : kRijen)
      if (r.srt == srt) {
        float g2 = 1.25f;
        NA3_P11_6_1_h1(nullptr, nullptr, &g2);
        u = t <= 40.0f ? r.fu40 : r.fu80, g = g2, b = r.beta;
      }
  }
  Zet(fu, u), Zet(Gamma_M2, g), Zet(beta_w, b);
}
