// Fire design of steel members for the program: material values, critical temperature, heating of
// members over a fire curve and the fire resistance time.
#include "kpstl_brand.h"

#include <algorithm>
#include <cmath>

#include "kpstl_norm.h"

double KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(double t, int eTypeBrandKromme);

namespace {

constexpr double kKleinsteReductie = 0.0001;
constexpr double kBasisTemp = 20.0;
constexpr double kLangsteBrand = 999.0;  // minutes: a fire resistance beyond this is not sought

bool Eindig(double v) { return std::isfinite(v); }

}  // namespace

double KPSTL_Brand_Bep_RedFactor_fy(double theta_a, DRSN_KLASSE ePrfKlasse, int32_t eKoudGevormdKlasse4) {
  const double k = ePrfKlasse == DRSN_SLANK ? EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(theta_a, eKoudGevormdKlasse4)
                                            : EN3_P12_3_2_1_Tabel_3_1_kyTheta(theta_a);
  return std::max(k, kKleinsteReductie);
}

double KPSTL_Brand_Bep_RedFactor_fp(double theta_a) {
  return std::max(EN3_P12_3_2_1_Tabel_3_1_kpTheta(theta_a), kKleinsteReductie);
}

double KPSTL_Brand_Bep_RedFactor_Emod(double theta_a) {
  return std::max(EN3_P12_3_2_1_Tabel_3_1_kETheta(theta_a), kKleinsteReductie);
}

double KPSTL_Brand_Bep_GammaM_fi_mech() { return NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical(); }
double KPSTL_Brand_Bep_GammaM_fi_therm() { return NA3_P12_2_3_1_h2_Gamma_M_fi_thermal(); }
double KPSTL_Brand_Bep_theta_a_BrandNvt(STL_BRAND_TYPE eBrandType) {
  return EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(eBrandType);
}
double KPSTL_Brand_Bep_BasisTemp_BrandNvt() { return EN3_P12_3_1_h2_Theta_a_basis(); }
double KPSTL_Brand_Bep_SpecifiekeWarmte_Ca(double theta_a) { return EN3_P12_3_4_1_2_h1_Ca(theta_a); }
double KPSTL_Brand_Bep_VolMassa_Rho_a() { return EN3_P12_3_2_2_h1_VolMassa_Rho_a(); }
double KPSTL_Brand_Bep_ResEmissieCoeff(bool bStainlessSteel) { return EN3_P12_2_2_h2_Emissivity(bStainlessSteel); }

double KPSTL_Brand_Bep_KritischeStaalTemperatuur(double nu, double chi, DRSN_KLASSE ePrfKlasse) {
  if (ePrfKlasse == DRSN_SLANK) {
    const int norm = KPLIB_GetNormStaal();
    return (norm == kpstl::NORM_EC_NL || norm == kpstl::NORM_EC_CEN) ? EN3_P12_4_2_3_6_h1_note_2() : 0.0;
  }
  if (!Eindig(nu) || !Eindig(chi)) return 0.0;
  return EN3_P12_4_2_4_h2_frm_4_22(nu * chi);
}

void KPSTL_Brand_Bep_AdaptatieFactoren(KPSTL_BRAND_VERHIT_X_ZIJDIG verhit, int32_t bekleed, int32_t statisch_bepaald,
                                       double* kappa_drsn, double* kappa_lengte) {
  if (kappa_drsn) *kappa_drsn = EN3_P12_4_2_3_3_h7_Kappa1(bekleed, verhit);
  if (kappa_lengte) *kappa_lengte = EN3_P12_4_2_3_3_h8_Kappa2(statisch_bepaald);
}

double KPSTL_Brand_Bep_MaxTijdsInterval(int32_t bekleed) {
  return bekleed ? EN3_P12_4_2_5_2_h3() : EN3_P12_4_2_5_1_h4();
}

double KPSTL_Brand_Bep_ConfiguratieFactor() { return 1.0; }

void KPSTL_Brand_Bep_VerhitteZijden(KPSTL_BRAND_VERHIT_X_ZIJDIG w, int32_t* boven, int32_t* onder, int32_t* links,
                                    int32_t* rechts) {
  // top, bottom, left, right: the underside first, then the right flank, the left flank and the top
  static constexpr int32_t kZijden[5][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
  const int i = w >= 0 && w <= 4 ? w : 0;
  if (boven) *boven = kZijden[i][0];
  if (onder) *onder = kZijden[i][1];
  if (links) *links = kZijden[i][2];
  if (rechts) *rechts = kZijden[i][3];
}

double KPSTL_Brand_Bep_ToenameStaalTemp_Onbekleed(BRANDKROMME eTypeBrandKromme, bool bIvormig, bool bStainlessSteel,
                                                  bool bNominalFire, double t, double theta_at, double dt, double Pi,
                                                  double Pi_box, double Phi, double* k_sh) {
  return EN3_P12_4_2_5_1_h1(eTypeBrandKromme, bIvormig, bStainlessSteel, bNominalFire, t, theta_at, dt, Pi, Pi_box,
                            Phi, k_sh);
}

namespace {

// One step of (4.27) for a member protected by the material m of thickness dp.
double StapBekleed(BRANDKROMME kromme, double ApV, double dt, double t, double theta_a, const KpstlIsoMateriaal& m,
                   double dp, double dtg) {
  const double theta_g = KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t, kromme);
  if (dtg == 0.0) dtg = KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t + dt / 60.0, kromme) - theta_g;
  const double ca_rho = EN3_P12_3_4_1_2_h1_Ca(theta_a) * EN3_P12_3_2_2_h1_VolMassa_Rho_a();
  const double phi = m.c_p * m.rho_p / ca_rho * dp * ApV;
  double d = m.lambda_p / dp * ApV * (theta_g - theta_a) / (ca_rho * (1.0 + phi / 3.0)) * dt -
             (std::exp(phi / 10.0) - 1.0) * dtg;
  if (dtg > 0.0 && d < 0.0) d = 0.0;  // 4.2.5.2(1): no cooling while the gas heats
  return d;
}

// The heating of one member: the arguments shared by the stepping functions, checked once.
struct Verwarming {
  BRANDKROMME kromme;
  bool ivormig, rvs, nominaal;
  const KpstlIsoMateriaal* iso = nullptr;  // protected member
  double Pi, Pi_box, Phi, dp;

  double Stap(double t, double theta_a, double dt) const {
    if (iso) {
      const bool box = iso->soort == BRAND_BEKLEDING_PLAAT;
      return StapBekleed(kromme, box && Pi_box > 0.0 ? Pi_box : Pi, dt, t, theta_a, *iso, dp, 0.0);
    }
    return EN3_P12_4_2_5_1_h1(kromme, ivormig, rvs, nominaal, t, theta_a, dt, Pi, Pi_box, Phi, nullptr);
  }
  // the step in seconds: the one asked for, at most the largest allowed
  double Tijdstap(double dt) const { return std::min(dt, KPSTL_Brand_Bep_MaxTijdsInterval(iso != nullptr)); }
};

bool Maak(Verwarming* v, BRANDKROMME kromme, int32_t ivormig, int32_t rvs, int32_t nominaal, int32_t bekleed,
          double Pi, double Pi_box, double Phi, double dt, int32_t iIso, double dp) {
  if (!Eindig(Pi) || !Eindig(Pi_box) || !Eindig(Phi) || !Eindig(dt) || !Eindig(dp)) return false;
  if (!(Pi > 0.0) || Pi_box < 0.0 || !(dt > 0.0) || Phi < 0.0) return false;
  *v = Verwarming{kromme, ivormig != 0, rvs != 0, nominaal != 0, nullptr, Pi, Pi_box, Phi, dp};
  if (bekleed) {
    const KpstlIsoMateriaal* m = KPSTL_Brand_GetIsoData(iIso);
    if (m && dp > 0.0 && m->lambda_p > 0.0) v->iso = m;
  }
  return true;
}

}  // namespace

double KPSTL_Brand_Bep_ToenameStaalTemp(BRANDKROMME eTypeBrandKromme, int32_t bIvormig, int32_t bStainlessSteel,
                                        int32_t bNominalFire, int32_t bBekleed, double Pi, double Pi_box, double Phi,
                                        double dt, double t, double theta_a, int32_t iIsoMateriaal, double dp,
                                        double delta_theta_g, double* k_sh) {
  if (k_sh) *k_sh = 0.0;
  Verwarming v{};
  if (!Maak(&v, eTypeBrandKromme, bIvormig, bStainlessSteel, bNominalFire, bBekleed, Pi, Pi_box, Phi, dt,
            iIsoMateriaal, dp) ||
      !Eindig(t) || !Eindig(theta_a) || !Eindig(delta_theta_g))
    return 0.0;
  if (v.iso) {
    if (k_sh) *k_sh = 1.0;
    const double ApV = v.iso->soort == BRAND_BEKLEDING_PLAAT && Pi_box > 0.0 ? Pi_box : Pi;
    return StapBekleed(eTypeBrandKromme, ApV, dt, t, theta_a, *v.iso, dp, delta_theta_g);
  }
  return EN3_P12_4_2_5_1_h1(eTypeBrandKromme, v.ivormig, v.rvs, v.nominaal, t, theta_a, dt, Pi, Pi_box, Phi, k_sh);
}

int32_t KPSTL_Brand_Bereken_StaaltemperatuurCurve(BRANDKROMME eTypeBrandKromme, int32_t bIvormig,
                                                  int32_t bStainlessSteel, int32_t bNominalFire, int32_t bBekleed,
                                                  double Pi, double Pi_box, double Phi, double dt, double t_eind,
                                                  double /*theta_cr*/, int32_t iIsoMateriaal, double dp, int32_t n,
                                                  double* curve) {
  Verwarming v{};
  if (!curve || n <= 0 || !Eindig(t_eind) || !(t_eind > 0.0) || t_eind > kLangsteBrand ||
      !Maak(&v, eTypeBrandKromme, bIvormig, bStainlessSteel, bNominalFire, bBekleed, Pi, Pi_box, Phi, dt,
            iIsoMateriaal, dp))
    return 0;
  const double stap = v.Tijdstap(dt);
  const double interval = t_eind * 60.0 / n;  // seconds between two points
  const int sub = std::max(1, static_cast<int>(std::ceil(interval / stap - 1e-9)));
  const double h = interval / sub;
  double theta = kBasisTemp, t = 0.0;  // t in seconds
  curve[0] = theta;
  for (int32_t i = 1; i < n; ++i) {
    for (int k = 0; k < sub; ++k) {
      t += h;
      theta += v.Stap(t / 60.0, theta, h);  // the gas temperature at the end of the step
    }
    curve[i] = theta;
  }
  return n;
}

double KPSTL_Brand_Bereken_Staaltemperatuur(BRANDKROMME eTypeBrandKromme, int32_t bIvormig, int32_t bStainlessSteel,
                                            int32_t bNominalFire, int32_t bBekleed,
                                            KPSTL_BRAND_BEKLEDING /*eBeklType*/, KPSTL_BRAND_VERHIT_X_ZIJDIG verhit,
                                            double Pi, double Pi_box, double Phi, double dt, double t_eind,
                                            int32_t iIsoMateriaal, double dp, KpstlBrandResultaat* resultaat,
                                            double* tijd, int32_t* ierr) {
  if (ierr) *ierr = 0;
  if (tijd) *tijd = 0.0;
  Verwarming v{};
  if (!Eindig(t_eind) || t_eind < 0.0 || t_eind > kLangsteBrand || verhit < 0 || verhit > 4 ||
      !Maak(&v, eTypeBrandKromme, bIvormig, bStainlessSteel, bNominalFire, bBekleed, Pi, Pi_box, Phi, dt,
            iIsoMateriaal, dp)) {
    if (ierr) *ierr = 1;
    return 0.0;
  }
  const double stap = v.Tijdstap(dt);
  const double eind = t_eind * 60.0;
  double theta = kBasisTemp, t = 0.0;
  while (t < eind - 1e-9) {
    const double h = std::min(stap, eind - t);
    theta += v.Stap(t / 60.0, theta, h);
    t += h;
  }
  if (tijd) *tijd = t_eind;
  if (resultaat) {
    *resultaat = KpstlBrandResultaat{};
    resultaat->theta_a = theta;
    resultaat->theta_g = KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t_eind, eTypeBrandKromme);
    int32_t z[4];
    KPSTL_Brand_Bep_VerhitteZijden(verhit, &z[0], &z[1], &z[2], &z[3]);
    for (int i = 0; i < 4; ++i) {
      resultaat->zijde[i].verhit = z[i];
      resultaat->zijde[i].theta_a = theta;
    }
  }
  return theta;
}

double KPSTL_Brand_Bereken_Brandwerendheid(BRANDKROMME eTypeBrandKromme, int32_t bIvormig, int32_t bStainlessSteel,
                                           int32_t bNominalFire, int32_t bBekleed, KPSTL_BRAND_BEKLEDING /*eBeklType*/,
                                           KPSTL_BRAND_VERHIT_X_ZIJDIG verhit, double Pi, double Pi_box, double Phi,
                                           double dt, double theta_cr, int32_t iIsoMateriaal, double dp) {
  Verwarming v{};
  if (!Eindig(theta_cr) || theta_cr < kBasisTemp || theta_cr > 1200.0 || verhit < 0 || verhit > 4 ||
      !Maak(&v, eTypeBrandKromme, bIvormig, bStainlessSteel, bNominalFire, bBekleed, Pi, Pi_box, Phi, dt,
            iIsoMateriaal, dp))
    return 0.0;
  if (theta_cr <= kBasisTemp) return 0.0;
  const double stap = v.Tijdstap(dt);
  double theta = kBasisTemp, t = 0.0;
  while (t < kLangsteBrand * 60.0) {
    const double d = v.Stap(t / 60.0, theta, stap);
    if (d > 0.0 && theta + d >= theta_cr) return (t + stap * (theta_cr - theta) / d) / 60.0;
    theta += d;
    t += stap;
  }
  return kLangsteBrand;
}

double KPSTL_Brand_GetIsoPresentatieEenheid(KPSTL_BRAND_BEKLEDING eBeklType) {
  switch (eBeklType) {
    case BRAND_BEKLEDING_SPUIT: return 0.01;
    case BRAND_BEKLEDING_PLAAT: return 0.1;
    case BRAND_BEKLEDING_VERF: return 0.001;
    default: return 0.0;
  }
}

int32_t KPSTL_Brand_GetIsoPresentatieDecimalen(KPSTL_BRAND_BEKLEDING eBeklType) {
  switch (eBeklType) {
    case BRAND_BEKLEDING_SPUIT: return 2;
    case BRAND_BEKLEDING_PLAAT: return 1;
    case BRAND_BEKLEDING_VERF: return 3;
    default: return 0;
  }
}

RANGE_CHECK KPSTL_CheckRange(double dGetal, double dGetalKleinste, double dGetalGrootste) {
  if (dGetal < dGetalKleinste) return RANGE_TE_KLEIN;
  if (dGetal > dGetalGrootste) return RANGE_TE_GROOT;
  return RANGE_OK;
}
