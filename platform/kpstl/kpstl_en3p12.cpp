// EN 1993-1-2: basis, material properties at elevated temperature and member resistances in fire.
#include <algorithm>
#include <cmath>

#include "kpstl_en3p12.h"
#include "kpstl_norm.h"

// The loads library gives the gas temperature and the convection coefficient of its fire curves (declared
// here: its header names some types differently from the steel and profile libraries).
double KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(double t, int eTypeBrandKromme);
double KPBEL_Brand_WarmteCoeffConvectie(int eTypeBrandKromme);

namespace {

struct Punt {
  double theta, k;
};

// Linear interpolation in a table of rising temperatures; below the first and above the last point the
// end values hold.
template <std::size_t N>
double Interpoleer(const Punt (&t)[N], double theta) {
  if (!(theta > t[0].theta)) return t[0].k;  // NaN falls here too
  for (std::size_t i = 1; i < N; ++i) {
    if (theta <= t[i].theta) {
      const double f = (theta - t[i - 1].theta) / (t[i].theta - t[i - 1].theta);
      return t[i - 1].k + f * (t[i].k - t[i - 1].k);
    }
  }
  return t[N - 1].k;
}

constexpr Punt kTabelKy[] = {{20, 1},     {100, 1},    {200, 1},     {300, 1},     {400, 1},
                             {500, 0.78}, {600, 0.47}, {700, 0.23},  {800, 0.11},  {900, 0.06},
                             {1000, 0.04}, {1100, 0.02}, {1200, 0}};
constexpr Punt kTabelKp[] = {{20, 1},      {100, 1},      {200, 0.807},   {300, 0.613},  {400, 0.42},
                             {500, 0.36},  {600, 0.18},   {700, 0.075},   {800, 0.05},   {900, 0.0375},
                             {1000, 0.025}, {1100, 0.0125}, {1200, 0}};
constexpr Punt kTabelKe[] = {{20, 1},      {100, 1},      {200, 0.9},     {300, 0.8},   {400, 0.7},
                             {500, 0.6},   {600, 0.31},   {700, 0.13},    {800, 0.09},  {900, 0.0675},
                             {1000, 0.045}, {1100, 0.0225}, {1200, 0}};
// Table D.1
constexpr Punt kTabelKb[] = {{20, 1},     {100, 0.968}, {150, 0.952}, {200, 0.935}, {300, 0.903}, {400, 0.775},
                             {500, 0.55}, {600, 0.22},  {700, 0.1},   {800, 0.067}, {900, 0.033}, {1000, 0}};
constexpr Punt kTabelKw[] = {{20, 1},      {100, 1},     {150, 1},     {200, 1},     {300, 1},     {400, 0.876},
                             {500, 0.627}, {600, 0.378}, {700, 0.13},  {800, 0.074}, {900, 0.018}, {1000, 0}};
// Table E.1, k_p0,2,theta
constexpr Punt kTabelKp02[] = {{20, 1},     {100, 1},     {200, 0.89},  {300, 0.78},  {400, 0.65},
                               {500, 0.53}, {600, 0.3},   {700, 0.13},  {800, 0.07},  {900, 0.05},
                               {1000, 0.03}, {1100, 0.02}, {1200, 0}};

constexpr double kStefanBoltzmann = 5.67e-8;  // W/m2K4
constexpr double kKleinsteMu0 = 0.013;        // (4.22) holds from mu_0 = 0.013 on

double ChiUitPhi(double phi, double lambda) {
  const double w = phi * phi - lambda * lambda;
  if (!(w >= 0.0)) return 0.0;
  const double n = phi + std::sqrt(w);
  return n > 0.0 ? 1.0 / n : 0.0;
}

}  // namespace

double EN3_P12_2_2_h2_Emissivity(bool bStainlessSteel) {
  return bStainlessSteel ? static_cast<double>(0.4f) : static_cast<double>(0.7f);
}

double NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical() {
  if (KPLIB_GetNormStaal() == kpstl::NORM_EC_B && KPLIB_GetNormStaal_isUnitTesting() == 0)
    KPSTL_WarnUnknownNorm(__FILE__, __LINE__);
  return 1.0;
}

double NA3_P12_2_3_1_h2_Gamma_M_fi_thermal() {
  if (KPLIB_GetNormStaal() == kpstl::NORM_EC_B && KPLIB_GetNormStaal_isUnitTesting() == 0)
    KPSTL_WarnUnknownNorm(__FILE__, __LINE__);
  return 1.0;
}

double EN3_P12_3_2_1_Tabel_3_1_kyTheta(double theta_a) { return Interpoleer(kTabelKy, theta_a); }
double EN3_P12_3_2_1_Tabel_3_1_kpTheta(double theta_a) { return Interpoleer(kTabelKp, theta_a); }
double EN3_P12_3_2_1_Tabel_3_1_kETheta(double theta_a) { return Interpoleer(kTabelKe, theta_a); }

double EN3_P12_3_1_h2_Theta_a_basis() { return 20.0; }

double EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(STL_BRAND_TYPE eBrandType) {
  switch (eBrandType) {
    case BRAND_TYPE_STERKTE: return 400.0;
    case BRAND_TYPE_PROPORTIE: return 100.0;
    case BRAND_TYPE_EMOD: return 100.0;
    case BRAND_TYPE_WARMTE: return 21.0;
    case BRAND_TYPE_LASSEN: return 300.0;
    default: return 2000.0;
  }
}

double EN3_P12_3_2_2_h1_VolMassa_Rho_a() { return 7850.0; }

double EN3_P12_3_4_1_2_h1_Ca(double theta) {
  if (std::isnan(theta)) return 0.01;
  if (theta < 20.0) theta = 20.0;
  if (theta < 600.0) return 425.0 + 7.73e-1 * theta - 1.69e-3 * theta * theta + 2.22e-6 * theta * theta * theta;
  if (theta < 735.0) return 666.0 + 13002.0 / (738.0 - theta);
  if (theta < 900.0) return 545.0 + 17820.0 / (theta - 731.0);
  if (theta <= 1200.0) return 650.0;
  return 0.01;
}

double EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(double theta_a) { return Interpoleer(kTabelKb, theta_a); }

double EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(double theta_a) {
  return std::max(Interpoleer(kTabelKw, theta_a), 0.0001);
}

double EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(double Fw_Rd, double kw_Theta, double gamma_M2,
                                                     double gamma_M_fi) {
  if (!(gamma_M_fi > 0.0)) return 0.0;
  return Fw_Rd * kw_Theta * gamma_M2 / gamma_M_fi;
}

double EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(double theta_a, int32_t /*eKoudGevormdKlasse4*/) {
  // Table E.1 holds for hot-rolled, welded and cold-formed class 4 sections alike.
  return Interpoleer(kTabelKp02, theta_a);
}

double EN3_P12_4_2_2_h1_EpsilonBrand(float fyd) {
  if (!(fyd > 0.0f)) return 1e10;
  return 0.85 * std::sqrt(235.0 / fyd);
}

double EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float NRd, float GammaM0, float GammaM_fi_mech) {
  if (!(GammaM_fi_mech > 0.0f)) return 0.0;
  return static_cast<double>(ky_theta) * NRd * GammaM0 / GammaM_fi_mech;
}

double EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(double ky_theta, double chi_fi, double A, double fy_reken,
                                         double GammaM_fi_mech) {
  if (!(GammaM_fi_mech > 0.0)) return 0.0;
  return chi_fi * A * ky_theta * fy_reken / GammaM_fi_mech;
}

double EN3_P12_4_2_3_2_h2_alpha(double fy) {
  if (!(fy > 0.0)) return 1e10;
  return 0.65 * std::sqrt(235.0 / fy);
}

double EN3_P12_4_2_3_2_h2_chi_fi(double phi_theta, double lambda_rel_theta) {
  return ChiUitPhi(phi_theta, lambda_rel_theta);
}

double EN3_P12_4_2_3_2_h2_lambda_rel_theta(double lambda_rel, double ky_theta, double kE_theta) {
  if (!(kE_theta > 0.0) || !(ky_theta >= 0.0)) return 0.0;
  return lambda_rel * std::sqrt(ky_theta / kE_theta);
}

double EN3_P12_4_2_3_2_h2_phi_theta(double alpha, double lambda_rel_theta) {
  return 0.5 * (1.0 + alpha * lambda_rel_theta + lambda_rel_theta * lambda_rel_theta);
}

void EN3_P12_4_2_3_2_h2(float lambda_rel, float ky_theta, float kE_theta, float /*A*/, float fy, float /*Aeff*/,
                        float sigma_plooi, float /*GammaM_fi_mech*/, float* lambda_rel_theta, float* alpha,
                        float* phi_theta, float* chi_fi) {
  // A class 4 section buckles at the reduced stress sigma_plooi (the reduced-stress method): its imperfection
  // factor follows from that stress instead of the yield strength.
  const double f = (sigma_plooi > 0.0f && sigma_plooi < fy) ? sigma_plooi : fy;
  const double l = EN3_P12_4_2_3_2_h2_lambda_rel_theta(lambda_rel, ky_theta, kE_theta);
  const double a = EN3_P12_4_2_3_2_h2_alpha(f);
  const double p = EN3_P12_4_2_3_2_h2_phi_theta(a, l);
  if (lambda_rel_theta) *lambda_rel_theta = static_cast<float>(l);
  if (alpha) *alpha = static_cast<float>(a);
  if (phi_theta) *phi_theta = static_cast<float>(p);
  if (chi_fi) *chi_fi = static_cast<float>(std::min(1.0, ChiUitPhi(p, l)));
}

double EN3_P12_4_2_3_3_h7_Kappa1(int32_t bekleed, KPSTL_BRAND_VERHIT_X_ZIJDIG iVerhittingswijze) {
  // A beam heated on three sides under a concrete slab: 0.7 unprotected, 0.85 protected.
  if (iVerhittingswijze == BRAND_VERHIT_3_ZIJDIG) return bekleed ? 0.85 : 0.7;
  return 1.0;
}

double EN3_P12_4_2_3_3_h8_Kappa2(int32_t statisch_bepaald) { return statisch_bepaald ? 1.0 : 0.85; }

double EN3_P12_4_2_4_h2_frm_4_22(double mu0) {
  if (std::isnan(mu0)) return 0.0;
  if (mu0 <= 0.0) return 1200.0;
  const double mu = std::max(mu0, kKleinsteMu0);
  const double w = 1.0 / (0.9674 * std::pow(mu, 3.833)) - 1.0;
  if (!(w > 0.0)) return 0.0;
  return std::clamp(39.19 * std::log(w) + 482.0, 0.0, 1200.0);
}

double EN3_P12_4_2_5_1_h1(BRANDKROMME eTypeBrandKromme, bool bIvormig, bool bStainlessSteel, bool bNominalFire,
                          double t, double theta_a, double dt, double Pm, double Pm_b, double Phi, double* k_sh) {
  // Shadow factor (4.26a) for I sections under a nominal fire, (4.26b) for all others.
  double ksh = 0.0;
  if (Pm > 0.0 && std::isfinite(Pm) && std::isfinite(Pm_b)) ksh = Pm_b / Pm;
  if (bIvormig) ksh *= 0.9;
  if (k_sh) *k_sh = ksh;
  if (!std::isfinite(t) || !std::isfinite(theta_a) || !std::isfinite(dt) || !std::isfinite(Phi) || !(Pm > 0.0) ||
      !(dt > 0.0))
    return 0.0;
  const double theta_g = KPBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t, eTypeBrandKromme);
  // Net heat flux (EN 1991-1-2 3.1): convection, alpha_c of the curve (35 for a natural fire), and radiation
  // with the resultant emissivity epsilon_m epsilon_f (epsilon_f = 1).
  const double alpha_c = bNominalFire ? KPBEL_Brand_WarmteCoeffConvectie(eTypeBrandKromme) : 35.0;
  const double eps = EN3_P12_2_2_h2_Emissivity(bStainlessSteel);
  const double tg4 = std::pow(theta_g + 273.0, 4), ta4 = std::pow(theta_a + 273.0, 4);
  const double h_net = alpha_c * (theta_g - theta_a) + Phi * eps * kStefanBoltzmann * (tg4 - ta4);
  return ksh * Pm / (EN3_P12_3_4_1_2_h1_Ca(theta_a) * EN3_P12_3_2_2_h1_VolMassa_Rho_a()) * h_net * dt;
}

double EN3_P12_4_2_5_1_h4() { return 5.0; }
double EN3_P12_4_2_5_2_h3() { return 30.0; }

double EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(double lambda_rel_LT, double ky_theta_com, double kE_theta_com) {
  return EN3_P12_4_2_3_2_h2_lambda_rel_theta(lambda_rel_LT, ky_theta_com, kE_theta_com);
}
double EN3_P12_4_2_3_3_h5_alpha(double fy) { return EN3_P12_4_2_3_2_h2_alpha(fy); }
double EN3_P12_4_2_3_3_h5_phi_LT_theta_com(double alpha, double lambda_rel_theta_com) {
  return EN3_P12_4_2_3_2_h2_phi_theta(alpha, lambda_rel_theta_com);
}
double EN3_P12_4_2_3_3_h5_chi_LT_fi(double phi_theta, double lambda_rel_theta_com) {
  return ChiUitPhi(phi_theta, lambda_rel_theta_com);
}

void EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(float lambda_rel_LT, float ky_theta_com, float kE_theta_com, float fy_reken,
                                         float* lambda_rel_theta_com, float* alpha_LT_theta,
                                         float* phi_LT_theta_com, float* chi_LT_theta) {
  const double l = EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(lambda_rel_LT, ky_theta_com, kE_theta_com);
  const double a = EN3_P12_4_2_3_3_h5_alpha(fy_reken);
  const double p = EN3_P12_4_2_3_3_h5_phi_LT_theta_com(a, l);
  if (lambda_rel_theta_com) *lambda_rel_theta_com = static_cast<float>(l);
  if (alpha_LT_theta) *alpha_LT_theta = static_cast<float>(a);
  if (phi_LT_theta_com) *phi_LT_theta_com = static_cast<float>(p);
  if (chi_LT_theta) *chi_LT_theta = static_cast<float>(std::min(1.0, ChiUitPhi(p, l)));
}

double EN3_P12_4_2_3_3_h4_frm_4_11(float chi_LT_fi, float Wpl_y, float ky_theta_com, float fy_reken,
                                   float GammaM_fi_mech) {
  if (!(GammaM_fi_mech > 0.0f)) return 0.0;
  return static_cast<double>(chi_LT_fi) * Wpl_y * ky_theta_com * fy_reken / GammaM_fi_mech;
}

double EN3_P12_4_2_3_4_h3_frm_4_19(float chi_LT_fi, float Wel_y, float ky_theta_com, float fy_reken,
                                   float GammaM_fi_mech) {
  return EN3_P12_4_2_3_3_h4_frm_4_11(chi_LT_fi, Wel_y, ky_theta_com, fy_reken, GammaM_fi_mech);
}

double EN3_P12_4_2_3_3_h1_MomCap12(float ky_theta, float MRd, float GammaM0, float GammaM_fi_mech) {
  return EN3_P12_4_2_3_1_h1_TrekCap(ky_theta, MRd, GammaM0, GammaM_fi_mech);
}

double EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(float M_fi_theta_Rd, float Kappa1, float Kappa2, float MRd) {
  // (4.10): M_fi,theta,Rd / (kappa_1 kappa_2), never above the resistance at 20 degrees.
  const double k = static_cast<double>(Kappa1) * Kappa2;
  if (!(k > 0.0)) return MRd;
  return std::min(M_fi_theta_Rd / k, static_cast<double>(MRd));
}

double EN3_P12_4_2_3_3_h6_DwkCap12(float ky_theta, float VRd, float GammaM0, float GammaM_fi_mech) {
  return EN3_P12_4_2_3_1_h1_TrekCap(ky_theta, VRd, GammaM0, GammaM_fi_mech);
}

double EN3_P12_4_2_3_4_h1_MomCap3(float ky_theta, float MRd, float GammaM0, float GammaM_fi_mech) {
  return EN3_P12_4_2_3_1_h1_TrekCap(ky_theta, MRd, GammaM0, GammaM_fi_mech);
}

double EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(float ky_theta, float MRd, float GammaM0, float GammaM_fi_mech,
                                                      float Kappa1, float Kappa2) {
  // (4.18): k_y,theta M_Rd (gamma_M0 / gamma_M,fi) / (kappa_1 kappa_2), never above M_Rd.
  const double m = EN3_P12_4_2_3_4_h1_MomCap3(ky_theta, MRd, GammaM0, GammaM_fi_mech);
  const double k = static_cast<double>(Kappa1) * Kappa2;
  if (!(k > 0.0)) return MRd;
  return std::min(m / k, static_cast<double>(MRd));
}

double EN3_P12_4_2_3_4_h4_DwkCap3(float ky_theta, float VRd, float GammaM0, float GammaM_fi_mech) {
  return EN3_P12_4_2_3_1_h1_TrekCap(ky_theta, VRd, GammaM0, GammaM_fi_mech);
}

double EN3_P12_4_2_3_6_h1_note_2() { return 350.0; }
