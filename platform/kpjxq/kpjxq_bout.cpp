// Bolts of the connections part (EN 1993-1-8 chapter 3 through the steel library) and the bolt-row forces
// of 6.2.7.2.
#include <algorithm>
#include <cmath>

#include "kpjxq.h"

float KPJXQ_Staaf_ToetsVervCap(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2) {
  if (KPSTL_NormNLofCEN(__FILE__, __LINE__) == 0) return KPSTL_UC_FOUT;
  const float w[6] = {A, fy, GammaM0, Anet, fu, GammaM2};
  for (float x : w)
    if (!std::isfinite(x) || x <= 0) return KPSTL_UC_FOUT;
  const double npl = double(A) * fy / GammaM0;       // EN 1993-1-1 (6.6)
  const double nu = 0.9 * double(Anet) * fu / GammaM2;  // EN 1993-1-1 (6.7)
  return static_cast<float>(npl / nu);
}

float KPJXQ_MaxDwarskrachtOpBout(JXQ_BOUTSOORT eBoutSoort, float Ftsd, float Ftud, float Fvud) {
  if (eBoutSoort < VRMBOUTENINRUIMEGATEN || eBoutSoort > VRMINJEKTIEBOUTEN) return 0.0f;
  return EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(Ftsd, Ftud, Fvud);
}

bool KPJXQ_BepBoutklasseGegevens(float SterkteKlasse, float* f_y_b, float* f_t_b, int32_t* bOk) {
  const bool ok = NA3_P18_3_1_1_h3(SterkteKlasse, f_y_b, f_t_b);
  if (bOk != nullptr) *bOk = ok ? 1 : 0;
  return ok;
}

float KPJXQ_BepHoekstaalBeta3(float fS1, float fDgnom) { return EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(fS1, fDgnom); }

float KPJXQ_ToetsBoutInteractie(float Ftsd, float Ftud, float Fvsd, float Fvud) {
  return EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(Ftsd, Ftud, Fvsd, Fvud);
}

void KPJXQ_BepOverlapteVerbEenBoutCap(float t, float dbnom, float ftd, float GammaM, float* fFcudEenBout,
                                      STL_LIT_FRM* iFrmEenBout) {
  EN3_P18_3_6_1_h10_FcudEenBout(t, dbnom, ftd, GammaM, fFcudEenBout, iFrmEenBout);
}

void JXQ_BzwKrAdd(std::vector<STR_JXQ_BZWKR>& lijst, int rij1, int rij2, int rij3, float weerstand, int code,
                  int16_t groep) {
  STR_JXQ_BZWKR c;
  c.code = code;
  c.weerstand = weerstand;
  c.rijen[0] = rij1 != 0;
  c.rijen[1] = rij2 != 0;
  c.rijen[2] = rij3 != 0;
  c.groep = groep;
  lijst.push_back(c);
}

bool KPJXQ_BepBoutrijKrachten(int nRijen, const std::vector<STR_JXQ_BZWKR>& lijst, STR_JXQ_RIJKRACHT* uit) {
  if (uit == nullptr) return false;
  const bool ok = nRijen >= 1 && nRijen <= JXQ_MAX_BOUTRIJEN &&
                  std::all_of(lijst.begin(), lijst.end(), [](const STR_JXQ_BZWKR& c) {
                    return std::isfinite(c.weerstand) && c.weerstand >= 0;
                  });
  for (int r = 0; r < std::clamp(nRijen, 0, JXQ_MAX_BOUTRIJEN); ++r) uit[r] = STR_JXQ_RIJKRACHT{};
  if (!ok) return false;
  for (int r = 0; r < nRijen; ++r) {
    double f = 0.0;
    int code = 0;
    bool begrensd = false;
    for (const STR_JXQ_BZWKR& c : lijst) {
      if (!c.rijen[r]) continue;
      double rest = c.weerstand;
      if (c.groep != 0)  // a group: less what its rows above this one already carry
        for (int q = 0; q < r; ++q)
          if (c.rijen[q]) rest -= uit[q].kracht;
      rest = std::max(0.0, rest);
      if (!begrensd || rest < f) f = rest, code = c.code, begrensd = true;
    }
    uit[r].kracht = static_cast<float>(f);
    uit[r].code = code;
  }
  return true;
}

namespace {
bool PositiefF(float x) { return std::isfinite(x) && x > 0.0f; }
}  // namespace

bool KPJXQ_BepBoutCapaciteiten(JXQ_BOUTSOORT soort, JXQ_BOUTDRAAD draad, int nSnedes, NEE_JA verzonken,
                               NEE_JA eenBout, float d, float d0, float dm, float e1, float e2, float p1, float p2,
                               float klasse, float fyb, float fub, float Ab, float As, float fu, float t,
                               float GammaM2, float* FvRd_b, float* FvRd_bs, float* FbRd, float* FbRd_dwars,
                               float* FtRd, float* BpRd, float* alpha_v, float* alpha_b, float* k1, float* k2,
                               float* reductie_v, float* FvRd, float* F2vbRd, float* FbRd_eenBout) {
  float* uit[] = {FvRd_b, FvRd_bs, FbRd, FbRd_dwars, FtRd, BpRd, alpha_v, alpha_b, k1, k2, reductie_v, FvRd,
                  F2vbRd, FbRd_eenBout};
  for (float* p : uit)
    if (p) *p = 0.0f;
  const float maten[] = {d, d0, dm, e1, e2, p1, p2, fyb, fub, Ab, As, fu, t, GammaM2};
  for (float x : maten)
    if (!PositiefF(x)) return false;
  if (soort < VRMBOUTENINRUIMEGATEN || soort > VRMINJEKTIEBOUTEN || draad < BOUTDRAAD_GEROLD ||
      draad > BOUTDRAAD_GESNEDEN_EN1090 || nSnedes < 1 || nSnedes > 100 || d0 < d)
    return false;
  float fyb_k = 0.0f, fub_k = 0.0f;
  if (!EN3_P18_3_1_1_h3(klasse, &fyb_k, &fub_k)) return false;  // unknown grade
  const float av_draad = EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(klasse, false);
  const float av_schacht = EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(klasse, true);
  const float red2 = EN3_P18_3_6_1_h3_alpha_v_red_2(draad);                 // cut threads   3.6.1(3)
  const float red3 = EN3_P18_3_6_1_h5_alpha_v_red_3(klasse, d, d0);        // M12, M14   3.6.1(5)
  const float n = static_cast<float>(nSnedes);
  const float fv_b = n * EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(fub, GammaM2, Ab, av_schacht, red2, red3, 1.0f);
  const float fv_bs = n * EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(fub, GammaM2, As, av_draad, red2, red3, 1.0f);
  // bearing: alpha_b and k1 of Table 3.4 for a force along e1/p1 and, crosswise, along e2/p2
  auto lager = [&](float eL, float pL, float eD, float pD, float* ab, float* kk) {
    const double ad = std::min(eL / (3.0 * d0), pL / (3.0 * d0) - 0.25);
    const double a = std::max(0.0, std::min({ad, double(fub) / fu, 1.0}));
    const double k = std::max(0.0, std::min({2.8 * eD / d0 - 1.7, 1.4 * pD / d0 - 1.7, 2.5}));
    *ab = static_cast<float>(a);
    *kk = static_cast<float>(k);
    const float fb = EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(fu, GammaM2, d, t, *kk, *ab);
    return EN3_P18_3_6_1_h5_gatspeling(d, d0, fv_b, fv_bs, fb);  // M12, M14: at most the shear resistance
  };
  float ab = 0, kk = 0, ab2 = 0, kk2 = 0;
  float fb = lager(e1, p1, e2, p2, &ab, &kk);
  float fb2 = lager(e2, p2, e1, p1, &ab2, &kk2);
  float eenBoutLimiet = 0.0f;
  if (eenBout == JA) {  // 3.6.1(10)
    STL_LIT_FRM frm = 0;
    EN3_P18_3_6_1_h10_FcudEenBout(t, d, fu, GammaM2, &eenBoutLimiet, &frm);
    fb = std::min(fb, eenBoutLimiet);
    fb2 = std::min(fb2, eenBoutLimiet);
  }
  const float kTrek = verzonken == JA ? 0.63f : EN3_P18_3_6_1_h1_Tabel_3_4_k2();
  const float ft = EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(fub, GammaM2, As, kTrek, red2);
  const float bp = EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(dm, t, fu, GammaM2, red2);
  float f2 = 0.0f;
  if (soort == VRMANKERS) {  // 6.2.2(7)
    float f1 = 0.0f;
    EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(fb, fyb, GammaM2, fub, 4, As, &f1,
                                                                          &f2);
  }
  const float waarden[] = {fv_b, fv_bs, fb, fb2, ft, bp, av_draad, ab, kk, kTrek, red2 * red3,
                           std::min(fv_b, fv_bs), f2, eenBoutLimiet};
  for (size_t i = 0; i < std::size(uit); ++i)
    if (uit[i]) *uit[i] = std::isfinite(waarden[i]) ? waarden[i] : 0.0f;
  return true;
}

namespace {

// lambda_1 on the curve of Figure 6.11 for alpha at lambda_2 (decreasing in alpha)
double Lambda1OpKromme(double alpha, double l2) {
  const double l1lim = 1.25 / (alpha - 2.75);
  const double l2lim = alpha * l1lim / 2.0;
  if (l2 >= l2lim) return l1lim;
  return l1lim + (1.0 - l1lim) * std::pow((l2lim - l2) / l2lim, alpha / std::sqrt(2.0));
}

}  // namespace

bool KPJXQ_BepVerdelingsfactorAlpha(float m1, float e, float m2, float* Alpha) {
  if (Alpha) *Alpha = 0.0f;
  const float w[3] = {m1, e, m2};
  for (float x : w)
    if (!std::isfinite(x) || x <= 0) return false;
  const double l1 = double(m1) / (double(m1) + e);  // EN 1993-1-8 Figure 6.11
  const double l2 = double(m2) / (double(m1) + e);
  constexpr double kMin = 4.45, kMax = 8.0;
  double alpha;
  if (l1 >= Lambda1OpKromme(kMin, l2)) {
    alpha = kMin;  // right of the lowest curve
  } else if (l1 <= Lambda1OpKromme(kMax, l2)) {
    alpha = kMax;  // left of the highest curve
  } else {
    double lo = kMin, hi = kMax;
    for (int i = 0; i < 60; ++i) {
      const double m = 0.5 * (lo + hi);
      (Lambda1OpKromme(m, l2) > l1 ? lo : hi) = m;
    }
    alpha = 0.5 * (lo + hi);
  }
  alpha = std::min(alpha, 2.0 * 3.14159265358979323846);  // l_eff,cp = 2 pi m, Table 6.6
  if (Alpha) *Alpha = static_cast<float>(alpha);
  return true;
}
