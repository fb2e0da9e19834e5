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

bool KPJXQ_BepBoutklasseGegevens(float SterkteKlasse, float* f_y_b, float* f_t_b) {
  return NA3_P18_3_1_1_h3(SterkteKlasse, f_y_b, f_t_b);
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
