// Weld checks (4.1), weld strength in fire, EN 10025 strengths and EN 1993-1-10 2.3.2(1).
#include "kpstl_lassen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;

namespace {
constexpr float kGeenEis = 0.0001f;  // a requirement that cannot be formed
}

float KPSTL_Lasspanning_Formule_1(float sigma_ldr, float tau_ldr, float tau_evw) {
  if (!Eindig(sigma_ldr) || !Eindig(tau_ldr) || !Eindig(tau_evw)) return 0.0f;
  return Fl(std::sqrt(double(sigma_ldr) * sigma_ldr + 3.0 * (double(tau_ldr) * tau_ldr + double(tau_evw) * tau_evw)));
}

float KPSTL_LasEis_Formule_1(float fu, float beta_w, float Gamma_M2) {
  if (!Positief(fu) || !Positief(beta_w) || !Positief(Gamma_M2)) return kGeenEis;
  return Fl(fu / (double(beta_w) * Gamma_M2));
}

float KPSTL_LasEis_Formule_2(float fu, float Gamma_M2) {
  if (!Positief(fu) || !Positief(Gamma_M2)) return kGeenEis;
  return Fl(0.9 * fu / Gamma_M2);
}

float KPSTL_LasToets_1(float sigma_vgl_las, float las_eis_1) {
  if (!Positief(las_eis_1) || !Eindig(sigma_vgl_las)) return KPSTL_UC_FOUT;
  return Fl(std::fabs(double(sigma_vgl_las)) / las_eis_1);
}

float KPSTL_LasToets_2(float sigma_ldr, float las_eis_2) { return KPSTL_LasToets_1(sigma_ldr, las_eis_2); }

// EN 1993-1-2 Table D.1: k_w,theta of welds, linear between the tabulated temperatures
double KPSTL_Brand_Bep_RedFactor_fu(double theta_a) {
  static constexpr double T[][2] = {{20, 1.0},    {100, 1.0},   {150, 1.0},   {200, 1.0},   {300, 1.0},   {400, 0.876},
                                    {500, 0.627}, {600, 0.378}, {700, 0.130}, {800, 0.074}, {900, 0.018}, {1000, 0.0}};
  double k = 1.0;
  if (std::isnan(theta_a)) return 0.0001;
  if (theta_a >= 1000.0) {
    k = 0.0;
  } else if (theta_a > 20.0) {
    for (size_t i = 1; i < std::size(T); ++i)
      if (theta_a <= T[i][0]) {
        k = T[i - 1][1] + (T[i][1] - T[i - 1][1]) * (theta_a - T[i - 1][0]) / (T[i][0] - T[i - 1][0]);
        break;
      }
  }
  return std::max(k, 0.0001);
}

namespace {

// Minimum yield strength R_eH for the nominal thickness bands and minimum tensile strength R_m
// (the lower bound of its range) for its bands.
struct Band {
  float tmax, waarde;
};
struct ProductRij {
  STLSRT srt;
  Band reh[8];
  Band rm[4];
};

// EN 10025-2 Table 7 (S235, S275, S355); R_m for 3 <= t <= 100 also below 3 mm thickness in this use.
constexpr float kBandenReH[8] = {16, 40, 63, 80, 100, 150, 200, 250};
constexpr ProductRij k10025_2[] = {
    {S235, {{16, 235}, {40, 225}, {63, 215}, {80, 215}, {100, 215}, {150, 195}, {200, 185}, {250, 175}},
     {{100, 360}, {150, 350}, {250, 340}, {0, 0}}},
    {S275, {{16, 275}, {40, 265}, {63, 255}, {80, 245}, {100, 235}, {150, 225}, {200, 215}, {250, 205}},
     {{100, 410}, {150, 400}, {250, 380}, {0, 0}}},
    {S355, {{16, 355}, {40, 345}, {63, 335}, {80, 325}, {100, 315}, {150, 295}, {200, 285}, {250, 275}},
     {{100, 470}, {150, 450}, {250, 450}, {0, 0}}},
};
// EN 10025-3 Table 5 (normalized fine-grain steels S275N .. S460N)
constexpr ProductRij k10025_3[] = {
    {S275, {{16, 275}, {40, 265}, {63, 255}, {80, 245}, {100, 235}, {150, 225}, {200, 215}, {250, 205}},
     {{100, 370}, {200, 350}, {250, 350}, {0, 0}}},
    {S355, {{16, 355}, {40, 345}, {63, 335}, {80, 325}, {100, 315}, {150, 295}, {200, 285}, {250, 275}},
     {{100, 470}, {200, 450}, {250, 450}, {0, 0}}},
    {S420, {{16, 420}, {40, 400}, {63, 390}, {80, 370}, {100, 360}, {150, 340}, {200, 330}, {250, 320}},
     {{100, 520}, {200, 500}, {250, 500}, {0, 0}}},
    {S460, {{16, 460}, {40, 440}, {63, 430}, {80, 410}, {100, 400}, {150, 380}, {200, 370}, {0, 0}},
     {{100, 540}, {200, 530}, {0, 0}, {0, 0}}},
};

template <size_t N>
bool UitTabel(const ProductRij (&tabel)[N], STLSRT srt, float t, STL_LIT_ART code, float* fy, float* fu,
              STL_LIT_ART* art) {
  float y = 0, u = 0;
  bool ok = false;
  if (Positief(t)) {
    for (const ProductRij& r : tabel) {
      if (r.srt != srt) continue;
      for (const Band& b : r.reh)
        if (b.tmax > 0 && t <= b.tmax) {
          y = b.waarde;
          break;
        }
      for (const Band& b : r.rm)
        if (b.tmax > 0 && t <= b.tmax) {
          u = b.waarde;
          break;
        }
      ok = y > 0 && u > 0;
    }
  }
  if (!ok) y = u = 0;
  if (fy) *fy = y;
  if (fu) *fu = u;
  if (art) *art = ok ? code : ART_GEEN;
  return ok;
}

}  // namespace

bool EN10025_2_Tabel_7(STLSPEC_NORM /*eNormStaalSpec*/, STLSRT eStaalSoort, float t, float* fy, float* fu,
                       STL_LIT_ART* art) {
  return UitTabel(k10025_2, eStaalSoort, t, ART_EN10025_2_TABEL_7, fy, fu, art);
}

bool EN10025_3_Tabel_5(STLSPEC_NORM /*eNormStaalSpec*/, STLSRT eStaalSoort, float t, float* fy, float* fu,
                       STL_LIT_ART* art) {
  return UitTabel(k10025_3, eStaalSoort, t, ART_EN10025_3_TABEL_5, fy, fu, art);
}

// The nominal values are those of EN 1993-1-1 Table 3.1 for t <= 40 mm; t = 0 gives them unchanged.
bool EN3_P110_2_3_2_h1(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu,
                       STL_LIT_ART* art) {
  float yn = 0, un = 0;
  const bool ok = Eindig(t) && t >= 0 && EN3_P11_3_2_1_h1(eNormStaalSpec, eStaalSoort, 1.0f, &yn, &un, nullptr);
  const double red = ok ? 0.25 * t : 0.0;
  if (fy) *fy = ok ? Fl(yn - red) : 0.0f;
  if (fu) *fu = ok ? Fl(un - red) : 0.0f;
  if (art) *art = ok ? ART_EN3_P110_2_3_2_h1 : ART_GEEN;
  return ok;
}
