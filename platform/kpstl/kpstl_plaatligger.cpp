// Slim-floor beams: the bottom plate at normal temperature and in fire, the web temperatures of Sigmabeam
// sections.
#include "kpstl_plaatligger.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kpstl_intern.h"
#include "kpstl_lassen.h"
#include "kpstl_werkrecord.h"

namespace {

bool Eindig(std::initializer_list<float> v) {
  for (float x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

void Nul(float* a, float* b, float* c) {
  if (a) *a = 0.0f;
  if (b) *b = 0.0f;
  if (c) *c = 0.0f;
}

// The check of the bottom plate under the larger slab load V per mm: shear and plastic bending of the
// outstand, the load at (e1 - e2) / 2 from the root.
void Onderplaat(double V, double fy, double gammaM, double t, double e1, double e2, float* subuc1, float* subuc2,
                float* uctot) {
  const double fyd = fy / gammaM;
  const double Vpl = t * fyd / std::sqrt(3.0);
  const double Mpl = t * t / 4.0 * fyd;
  const double s1 = (V / Vpl) * (V / Vpl);
  const double s2 = V * (e1 - e2) / 2.0 / Mpl;
  if (subuc1) *subuc1 = kpstl::Fl(s1);
  if (subuc2) *subuc2 = kpstl::Fl(s2);
  if (uctot) *uctot = kpstl::Fl(s1 + s2);
}

bool Plaat(float gammaM, float q, float fy, float t, float e1, float e2) {
  return Eindig({gammaM, q, fy, t, e1, e2}) && gammaM > 0.0f && fy > 0.0f && t > 0.0f && q >= 0.0f && e1 >= 0.0f &&
         e2 >= 0.0f && e2 <= e1;
}

// class 30: reference height, h, reference temperature, then t = 10, 15, 20, 25, 30, 40
constexpr int16_t kEis30[18][9] = {
    {655, 650, 20, 20, 20, 20, 20, 20, 20},
    {605, 600, 20, 20, 20, 20, 20, 20, 20},
    {555, 550, 20, 20, 20, 20, 20, 20, 20},
    {505, 500, 20, 20, 20, 20, 20, 20, 20},
    {455, 450, 20, 22, 22, 21, 21, 21, 21},
    {405, 400, 20, 24, 24, 24, 23, 23, 23},
    {355, 350, 20, 27, 26, 26, 26, 26, 25},
    {305, 300, 21, 30, 30, 30, 29, 29, 28},
    {275, 270, 23, 33, 33, 32, 32, 31, 30},
    {245, 240, 26, 36, 36, 35, 35, 34, 33},
    {215, 210, 31, 41, 40, 39, 38, 37, 36},
    {185, 180, 39, 49, 48, 47, 46, 44, 42},
    {155, 150, 54, 58, 57, 56, 54, 52, 50},
    {125, 120, 78, 80, 78, 76, 73, 71, 66},
    {95, 90, 117, 122, 119, 115, 111, 107, 99},
    {65, 60, 185, 194, 189, 182, 174, 167, 154},
    {35, 30, 297, 307, 297, 286, 274, 262, 241},
    {5, 0, 459, 473, 458, 441, 421, 403, 369},
};
// class 60: reference height, h, reference temperature, then t = 10, 15, 20, 25, 30, 40
constexpr int16_t kEis60[18][9] = {
    {655, 650, 20, 20, 20, 20, 20, 20, 20},
    {605, 600, 20, 21, 21, 21, 21, 21, 21},
    {555, 550, 20, 23, 23, 23, 23, 23, 23},
    {505, 500, 20, 25, 25, 25, 25, 25, 25},
    {455, 450, 22, 28, 28, 28, 28, 28, 27},
    {405, 400, 24, 31, 31, 31, 31, 31, 30},
    {355, 350, 26, 35, 35, 35, 35, 35, 34},
    {305, 300, 27, 41, 41, 41, 40, 40, 39},
    {275, 270, 34, 45, 45, 45, 44, 44, 43},
    {245, 240, 43, 50, 50, 50, 50, 49, 48},
    {215, 210, 57, 57, 57, 56, 56, 56, 54},
    {185, 180, 78, 77, 77, 77, 76, 75, 73},
    {155, 150, 109, 104, 104, 103, 103, 102, 99},
    {125, 120, 156, 156, 156, 154, 153, 152, 147},
    {95, 90, 227, 235, 235, 233, 231, 228, 221},
    {65, 60, 332, 346, 346, 343, 340, 336, 324},
    {35, 30, 483, 494, 492, 488, 484, 478, 461},
    {5, 0, 681, 683, 681, 675, 669, 661, 638},
};
// class 90: reference height, h, reference temperature, then t = 10, 15, 20, 25, 30, 40
constexpr int16_t kEis90[18][9] = {
    {660, 650, 20, 22, 22, 22, 22, 22, 22},
    {610, 600, 21, 24, 24, 24, 24, 24, 24},
    {560, 550, 22, 27, 27, 27, 27, 27, 26},
    {510, 500, 24, 29, 30, 30, 30, 29, 29},
    {460, 450, 27, 33, 33, 33, 33, 33, 32},
    {410, 400, 30, 38, 38, 38, 38, 37, 37},
    {360, 350, 33, 43, 44, 44, 44, 43, 42},
    {310, 300, 36, 51, 52, 52, 52, 51, 50},
    {280, 270, 47, 58, 58, 58, 58, 57, 56},
    {250, 240, 63, 66, 66, 66, 66, 65, 63},
    {220, 210, 84, 76, 76, 76, 76, 75, 73},
    {190, 180, 114, 115, 116, 116, 115, 114, 110},
    {160, 150, 156, 155, 156, 156, 155, 153, 148},
    {130, 120, 218, 220, 223, 223, 221, 219, 211},
    {100, 90, 305, 315, 318, 318, 316, 312, 300},
    {70, 60, 427, 441, 445, 445, 442, 437, 420},
    {40, 30, 596, 604, 610, 610, 606, 598, 575},
    {10, 0, 818, 809, 818, 818, 812, 802, 770},
};
// class 120: reference height, h, reference temperature, then t = 10, 15, 20, 25, 30, 40
constexpr int16_t kEis120[18][9] = {
    {690, 650, 24, 22, 22, 22, 22, 22, 22},
    {640, 600, 26, 25, 25, 25, 25, 25, 25},
    {590, 550, 28, 28, 28, 28, 28, 28, 28},
    {540, 500, 30, 32, 32, 32, 32, 32, 32},
    {490, 450, 33, 36, 37, 37, 37, 37, 37},
    {440, 400, 37, 43, 43, 43, 43, 43, 43},
    {390, 350, 41, 51, 51, 52, 52, 52, 51},
    {340, 300, 47, 63, 63, 63, 63, 63, 63},
    {310, 270, 62, 72, 72, 73, 73, 73, 72},
    {280, 240, 82, 84, 84, 85, 85, 85, 84},
    {250, 210, 109, 99, 100, 100, 100, 100, 100},
    {220, 180, 146, 143, 145, 145, 146, 146, 145},
    {190, 150, 197, 200, 203, 204, 204, 204, 203},
    {160, 120, 268, 277, 279, 281, 281, 281, 279},
    {130, 90, 365, 377, 381, 383, 384, 384, 381},
    {100, 60, 494, 507, 513, 516, 517, 517, 513},
    {70, 30, 669, 674, 681, 685, 686, 686, 681},
    {40, 0, 892, 882, 892, 897, 899, 899, 892},
};

constexpr float kDikte[6] = {10, 15, 20, 25, 30, 40};

// Linear in the height between the rows (the rows run from 650 down to 0) and in the thickness between the
// columns; 0 outside the table.
float Lijf(const int16_t (&tab)[18][9], float h, float t) {
  if (!Eindig({h, t}) || h < 0.0f || h > tab[0][1] || t < kDikte[0] || t > kDikte[5]) return 0.0f;
  int r = 0;
  while (r < 16 && h < tab[r + 1][1]) ++r;  // h between the heights of rows r and r + 1
  int c = 0;
  while (c < 4 && t > kDikte[c + 1]) ++c;
  const double fh = (tab[r][1] - h) / static_cast<double>(tab[r][1] - tab[r + 1][1]);
  const double ft = (t - kDikte[c]) / static_cast<double>(kDikte[c + 1] - kDikte[c]);
  auto at = [&](int i, int j) { return static_cast<double>(tab[i][3 + j]); };
  const double boven = at(r, c) + ft * (at(r, c + 1) - at(r, c));
  const double onder = at(r + 1, c) + ft * (at(r + 1, c + 1) - at(r + 1, c));
  return kpstl::Fl(boven + fh * (onder - boven));
}

}  // namespace

float ECCS_83_Art_5_3_3_Frm_5_15(float sx, float sy, float t) {
  if (!Eindig({sx, sy, t})) return 0.0f;
  const double v = static_cast<double>(sx) * sx + static_cast<double>(sy) * sy - static_cast<double>(sx) * sy +
                   3.0 * static_cast<double>(t) * t;
  return kpstl::Fl(std::sqrt(std::fmax(v, 0.0)));
}

float ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(float qmax, float qmin, float q) {
  if (!Eindig({qmax, qmin, q}) || !(q > 0.0f)) return 0.0f;
  return kpstl::Fl((static_cast<double>(qmax) - qmin) / q);
}

void ECCS_83_4_1_1_Frm_4_1(float GammaM, float q, float ksi, float fy, float t, float e1, float e2, float* subuc1,
                           float* subuc2, float* uctot) {
  if (!Plaat(GammaM, q, fy, t, e1, e2) || !std::isfinite(ksi) || ksi < 0.0f || ksi > 1.0f) return Nul(subuc1, subuc2, uctot);
  Onderplaat(q * (1.0 + ksi) / 2.0, fy, GammaM, t, e1, e2, subuc1, subuc2, uctot);
}

void KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(float GammaM, float q, float ksi, float fy_Theta, float t,
                                                         float e1, float e2, float* subuc1, float* subuc2,
                                                         float* uctot) {
  ECCS_83_4_1_1_Frm_4_1(GammaM, q, ksi, fy_Theta, t, e1, e2, subuc1, subuc2, uctot);
}

void KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(float q_max, float fy_Theta, float t, float e1, float e2, float* subuc1,
                                             float* subuc2, float* uctot) {
  if (!Plaat(1.0f, q_max, fy_Theta, t, e1, e2)) return Nul(subuc1, subuc2, uctot);
  Onderplaat(q_max, fy_Theta, 1.0, t, e1, e2, subuc1, subuc2, uctot);
}

float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30(float h, float t) { return Lijf(kEis30, h, t); }
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60(float h, float t) { return Lijf(kEis60, h, t); }
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90(float h, float t) { return Lijf(kEis90, h, t); }
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120(float h, float t) { return Lijf(kEis120, h, t); }

float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(float h, float t, float klasse) {
  if (klasse == 30.0f) return Lijf(kEis30, h, t);
  if (klasse == 60.0f) return Lijf(kEis60, h, t);
  if (klasse == 90.0f) return Lijf(kEis90, h, t);
  if (klasse == 120.0f) return Lijf(kEis120, h, t);
  return 0.0f;
}

int32_t KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel(double hvloer, double tw, double bo, double to, double bu,
                                                             double tu) {
  // comparisons that a NaN fails
  return hvloer >= 200.0 && tw >= 12.0 && bo >= 300.0 && to >= 20.0 && bu > 0.0 && bu <= 500.0 && tu >= 10.0 ? 1 : 0;
}

float KPSTL_IntLig_DefaultOplegBreedte() { return 60.0f; }

int32_t KPSTL_IntLig_IsVlakBrandActief(int32_t eVlakBrand, int32_t eBovOnd) {
  if (eBovOnd < 0 || eBovOnd > 2) return 0;
  const bool onder = eBovOnd != 1, boven = eBovOnd != 2;  // 0: both sides
  switch (eVlakBrand) {
    case 0:
    case 1: return onder ? 1 : 0;  // the bottom plate
    case 9: return boven ? 1 : 0;  // the top
    default: return 0;
  }
}

float KPSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(float b) {
  if (!std::isfinite(b) || b < 0.0f) return 0.0f;
  return kpstl::Fl(2.0 * b / 3.0);
}

float KPSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(float b_boven, float b_onder, float speling) {
  if (!Eindig({b_boven, b_onder, speling}) || b_boven < 0.0f || speling < 0.0f) return 0.0f;
  return kpstl::Fl(std::fmax((static_cast<double>(b_onder) - b_boven) / 2.0 - speling, 0.0));
}

float KPSTL_IntLig_BepaalRekenOplegBreedte(int32_t ePrfType, float b_boven, float b_onder) {
  constexpr int32_t kSigmabeam = 50;
  if (ePrfType == kSigmabeam)
    return KPSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(b_boven, b_onder,
                                                            KPSTL_JM_SigmaBeam_GetSpelingKanaalplaatLiggerDefault());
  return KPSTL_IntLig_DefaultOplegBreedte();
}

float KPSTL_IntLig_BepaalSigmaInOnderflens_overig(float q_max, float arm_basis, float t_unten) {
  if (!Eindig({q_max, arm_basis, t_unten}) || !(t_unten > 0.0f)) return 0.0f;
  return kpstl::Fl(-6.0 * q_max * arm_basis / (static_cast<double>(t_unten) * t_unten));
}

void KPSTL_IntLig_BepaalSigmaInOnderflens_SFB(float Fd_l, float arm_l, float Fd_r, float arm_r, float bf, float tf,
                                              float tw, float r, int32_t zijde, float* Fd_flens, float* arm_F_flens,
                                              float* sigma_y) {
  Nul(Fd_flens, arm_F_flens, sigma_y);
  if (!Eindig({Fd_l, arm_l, Fd_r, arm_r, bf, tf, tw, r}) || !(bf > 0.0f) || !(tf > 0.0f) || tw < 0.0f || r < 0.0f ||
      (zijde != 0 && zijde != 1))
    return;
  const double arm = (static_cast<double>(bf) - tw) / 2.0 - r;
  if (!(arm > 0.0)) return;
  const double koppel = (static_cast<double>(Fd_l) * arm_l - static_cast<double>(Fd_r) * arm_r) / bf;
  const double F = zijde == 0 ? Fd_l + koppel : Fd_r - koppel;
  if (Fd_flens) *Fd_flens = kpstl::Fl(F);
  if (arm_F_flens) *arm_F_flens = kpstl::Fl(arm);
  if (sigma_y) *sigma_y = kpstl::Fl(-6.0 * std::fabs(F) * arm / (static_cast<double>(tf) * tf));
}

float KPSTL_JM_SigmaBeam_GetHoekDamwandLijf() { return 29.78f; }
float KPSTL_JM_SigmaBeam_GetTerugIngelastSchot() { return 0.0f; }
float KPSTL_JM_SigmaBeam_GetDefaultOplegBreedte() { return 80.0f; }
float KPSTL_JM_SigmaBeam_GetSpelingKanaalplaatLiggerDefault() { return 20.0f; }

float KPSTL_JM_Sigmabeam_BepTauVerhWelving(int32_t schot, int32_t punt, float FvEd, float arm, float h_tot, float t_o,
                                           float b_o, float b_gat, float t_u, float b_u) {
  if (schot || !Eindig({FvEd, arm, h_tot, t_o, b_o, b_gat, t_u, b_u})) return 0.0f;
  const double z = static_cast<double>(h_tot) - t_o / 2.0 - t_u / 2.0;
  if (!(z > 0.0)) return 0.0f;
  const double F = static_cast<double>(FvEd) * arm / z;
  double A = 0.0;
  if (punt == 0 || punt == 1) A = (static_cast<double>(b_o) - b_gat) * t_o;
  if (punt == 6 || punt == 7) A = static_cast<double>(b_u) * t_u;
  return A > 0.0 ? kpstl::Fl(F / A) : 0.0f;
}

// ---- Sigmabeam detail checks --------------------------------------------------------------------------------

void KPSTL_Toets_JM_Sigmabeam_Punt(int32_t punt, float fy, float kyTheta, int32_t brand, float gammaM, float reserve,
                                   float waarde, float sx, float sy, float sz, float txz, float txy, int32_t reserve2,
                                   KpstlDetailPunt* r) {
  if (r == nullptr) return;
  *r = KpstlDetailPunt{};
  r->punt = punt;
  r->reserve = reserve, r->waarde = waarde, r->reserve2 = reserve2;
  r->sigmaX = sx, r->sigmaY = sy, r->sigmaZ = sz, r->tauXZ = txz, r->tauXY = txy;
  r->artikel = ART_KR_7_5_2;
  r->formule = FRM_KR_7_79;
  r->unity = KPSTL_UC_FOUT;
  if (!Eindig({fy, kyTheta, gammaM, sx, sy, sz, txz, txy})) return;
  const double x = sx, y = sy, z = sz;
  const double s2 = x * x + y * y + z * z - x * y - y * z - z * x + 3.0 * (double(txz) * txz + double(txy) * txy);
  r->sigmaVgl = kpstl::Fl(std::sqrt(std::max(0.0, s2)));
  const double k = brand ? double(kyTheta) : 1.0;
  const double grens = gammaM > 0 ? k * fy / gammaM : 0.0;
  if (grens > 0) r->unity = kpstl::Fl(r->sigmaVgl / grens);
}

void KPSTL_Toets_JM_Sigmabeam_Las(float fu, float gammaM2, float betaW, int32_t las, float kwTheta, float gammaMfi,
                                  int32_t brand, float sL, float tL, float tE, KpstlDetailLas* r) {
  if (r == nullptr) return;
  *r = KpstlDetailLas{};
  r->las = las;
  r->fu = fu, r->kwTheta = kwTheta, r->betaW = betaW;
  r->sigmaLoodrecht = sL, r->tauLoodrecht = tL, r->tauEvenwijdig = tE;
  r->artikel = ART_EN3_P18_4_5_3_2_h6;
  r->formule1 = FRM_4_1A;
  r->formule2 = FRM_4_1B;
  r->unity1 = r->unity2 = KPSTL_UC_FOUT;
  if (!Eindig({fu, gammaM2, betaW, kwTheta, gammaMfi, sL, tL, tE})) return;
  r->sigmaVgl = KPSTL_Lasspanning_Formule_1(sL, tL, tE);
  if (!(fu > 0) || !(betaW > 0) || !(gammaM2 > 0)) return;
  float eis1 = KPSTL_LasEis_Formule_1(fu, betaW, gammaM2), eis2 = KPSTL_LasEis_Formule_2(fu, gammaM2);
  if (brand) {
    eis1 = kpstl::Fl(double(eis1) * kwTheta * gammaMfi);
    eis2 = kpstl::Fl(double(eis2) * kwTheta * gammaMfi);
    if (!(eis1 > 0) || !(eis2 > 0)) return;
  }
  r->eis1 = eis1, r->eis2 = eis2;
  r->unity1 = KPSTL_LasToets_1(r->sigmaVgl, eis1);
  r->unity2 = KPSTL_LasToets_2(sL, eis2);
}

namespace {
// Places n detail records in the element's detail list by their own number (member `nr`); a number outside the
// list is skipped and makes the result 0.
template <class Rec, class Lijst>
int32_t PlaatsDetails(int32_t n, const Rec* recs, int32_t Rec::*nr, Lijst& lijst) {
  int32_t ok = 1;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t k = recs[i].*nr;
    if (k < 0 || k >= static_cast<int32_t>(lijst.size())) {
      ok = 0;
      continue;
    }
    lijst[static_cast<std::size_t>(k)] = recs[i];
  }
  return ok;
}
}  // namespace

int32_t KPSTL_Next_Toetsing_Detail_Punt(int32_t n, KpstlUc* uc, const KpstlDetailPunt* punten) {
  if (uc == nullptr || punten == nullptr || n < 1) return 0;
  if (!uc->detail) uc->detail.emplace();
  return PlaatsDetails(n, punten, &KpstlDetailPunt::punt, uc->detail->punten);
}

int32_t KPSTL_Next_Toetsing_Detail_Las(int32_t n, KpstlUc* uc, const KpstlDetailLas* lassen) {
  if (uc == nullptr || lassen == nullptr || n < 1) return 0;
  if (!uc->detail) uc->detail.emplace();
  return PlaatsDetails(n, lassen, &KpstlDetailLas::las, uc->detail->lassen);
}

void KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(KpstlUcDetail* d) {
  if (d == nullptr) return;
  d->maatgevendDetailPunt = -1;
  float max = -1;
  for (std::size_t c = 0; c < d->punten.size(); ++c) {
    if (d->punten[c].punt < 0) continue;
    if (d->punten[c].unity > max) max = d->punten[c].unity, d->maatgevendDetailPunt = static_cast<int32_t>(c);
  }
  d->maatgevendeLas = -1;
  max = -1;
  for (std::size_t k = 0; k < d->lassen.size(); ++k) {
    const KpstlDetailLas& l = d->lassen[k];
    if (l.las < 0) continue;
    const float u = std::max(l.unity1, l.unity2);
    if (u > max) max = u, d->maatgevendeLas = static_cast<int32_t>(k);
  }
}
