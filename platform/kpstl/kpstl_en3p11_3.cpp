// EN 1993-1-1 section 3: material constants (3.2.6), nominal fy and fu (3.2.1, Table 3.1 and the
// product standards above 80 mm) and the reduction factors of Table 3.8 (3.10.3).
#include <algorithm>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"

using kpstl::Eindig;

// rho = 7850 kg/m3   EN 1993-1-1 3.2.6(1)
float EN3_P11_3_2_6_h1_SoortMassa() { return 7850.0f; }
// nu = 0.3   EN 1993-1-1 3.2.6(1)
float EN3_P11_3_2_6_h1_PoissonVerh() { return 0.3f; }
// E = 210000 N/mm2   EN 1993-1-1 3.2.6(1)
double EN3_P11_3_2_6_h1_Ed() { return 210000.0; }

// G = E / (2 (1 + nu))   [N/mm2]   EN 1993-1-1 3.2.6(1); 0 when 1 + nu is not positive
float EN3_P11_3_2_6_h1_Gmod(float Emod, float PoissonVerh) {
  const double n = 2.0 * (1.0 + static_cast<double>(PoissonVerh));
  if (!Eindig(Emod) || !kpstl::Positief(n)) return 0.0f;
  return kpstl::Fl(Emod / n);
}

void EN3_P11_3_2_6_h1(float* Emod, float* Gmod, float* PoissonVerh, float* ThermUitzCoeff, float* SoortelijkeMassa) {
  const float e = kpstl::Fl(EN3_P11_3_2_6_h1_Ed());
  const float nu = EN3_P11_3_2_6_h1_PoissonVerh();
  if (Emod) *Emod = e;
  if (Gmod) *Gmod = EN3_P11_3_2_6_h1_Gmod(e, nu);
  if (PoissonVerh) *PoissonVerh = nu;
  if (ThermUitzCoeff) *ThermUitzCoeff = 12e-6f;  // alpha = 12e-6 per K
  if (SoortelijkeMassa) *SoortelijkeMassa = EN3_P11_3_2_6_h1_SoortMassa();
}

namespace {

// One row of strengths: fy and fu for thicknesses up to tmax [mm].
struct Sterkte {
  float tmax, fy, fu;
};
struct Rij {
  STLSPEC_NORM norm;
  STLSRT srt;
  const Sterkte* tabel3_1;  // EN 1993-1-1 Table 3.1: t <= 40 and 40 < t <= 80 (null: not in the table)
  const Sterkte* product;   // the product standard above 80 mm (null: none), ends at tmax 0
};

// EN 1993-1-1 Table 3.1 (nominal values, t <= 40 mm and 40 < t <= 80 mm)
constexpr Sterkte T_10025_S235[] = {{40, 235, 360}, {80, 215, 360}};
constexpr Sterkte T_10025_S275[] = {{40, 275, 430}, {80, 255, 410}};
constexpr Sterkte T_10025_S355[] = {{40, 355, 510}, {80, 335, 470}};
constexpr Sterkte T_10025_3_S275[] = {{40, 275, 370}, {80, 255, 370}};
constexpr Sterkte T_10025_3_S355[] = {{40, 355, 470}, {80, 335, 470}};
constexpr Sterkte T_10025_3_S420[] = {{40, 420, 520}, {80, 390, 520}};
constexpr Sterkte T_10025_3_S460[] = {{40, 460, 540}, {80, 430, 540}};
constexpr Sterkte T_10210_S235[] = {{40, 235, 360}, {80, 215, 340}};
constexpr Sterkte T_10210_S275[] = {{40, 275, 430}, {80, 255, 410}};
constexpr Sterkte T_10210_S355[] = {{40, 355, 510}, {80, 335, 490}};
constexpr Sterkte T_10210_S420[] = {{40, 420, 540}, {80, 390, 520}};
constexpr Sterkte T_10210_S460[] = {{40, 460, 560}, {80, 430, 550}};
constexpr Sterkte T_10219_S235[] = {{40, 235, 360}, {0, 0, 0}};
constexpr Sterkte T_10219_S275[] = {{40, 275, 430}, {0, 0, 0}};
constexpr Sterkte T_10219_S355[] = {{40, 355, 510}, {0, 0, 0}};
constexpr Sterkte T_10219_S420[] = {{40, 420, 500}, {0, 0, 0}};
constexpr Sterkte T_10219_S460[] = {{40, 460, 550}, {0, 0, 0}};

// EN 10025-2 Table 7 and EN 10025-3 Tables 5 and 6: minimum yield and tensile strength above 80 mm
constexpr Sterkte P_10025_S235[] = {{100, 215, 360}, {150, 195, 350}, {200, 185, 340}, {250, 175, 340}, {0, 0, 0}};
constexpr Sterkte P_10025_S275[] = {{100, 235, 410}, {150, 225, 400}, {200, 215, 380}, {250, 205, 380}, {0, 0, 0}};
constexpr Sterkte P_10025_S355[] = {{100, 315, 470}, {150, 295, 450}, {200, 285, 450}, {250, 275, 450}, {0, 0, 0}};
constexpr Sterkte P_10025_3_S275[] = {{100, 235, 370}, {150, 225, 350}, {200, 215, 350}, {250, 205, 350}, {0, 0, 0}};
constexpr Sterkte P_10025_3_S355[] = {{100, 315, 470}, {150, 295, 450}, {200, 285, 450}, {250, 275, 450}, {0, 0, 0}};
constexpr Sterkte P_10025_3_S420[] = {{100, 360, 520}, {150, 340, 500}, {200, 330, 500}, {250, 320, 500}, {0, 0, 0}};
constexpr Sterkte P_10025_3_S460[] = {{100, 400, 540}, {150, 380, 530}, {200, 370, 530}, {0, 0, 0}};

constexpr Rij kRijen[] = {
    {STLSPEC_EN10025, S235, T_10025_S235, P_10025_S235},
    {STLSPEC_EN10025, S275, T_10025_S275, P_10025_S275},
    {STLSPEC_EN10025, S355, T_10025_S355, P_10025_S355},
    {STLSPEC_EN10113, S275, T_10025_3_S275, P_10025_3_S275},
    {STLSPEC_EN10113, S355, T_10025_3_S355, P_10025_3_S355},
    {STLSPEC_EN10113, S420, T_10025_3_S420, P_10025_3_S420},
    {STLSPEC_EN10113, S460, T_10025_3_S460, P_10025_3_S460},
    {STLSPEC_EN10210, S235, T_10210_S235, nullptr},
    {STLSPEC_EN10210, S275, T_10210_S275, nullptr},
    {STLSPEC_EN10210, S355, T_10210_S355, nullptr},
    {STLSPEC_EN10210, S420, T_10210_S420, nullptr},
    {STLSPEC_EN10210, S460, T_10210_S460, nullptr},
    {STLSPEC_EN10219, S235, T_10219_S235, nullptr},
    {STLSPEC_EN10219, S275, T_10219_S275, nullptr},
    {STLSPEC_EN10219, S355, T_10219_S355, nullptr},
    {STLSPEC_EN10219, S420, T_10219_S420, nullptr},
    {STLSPEC_EN10219, S460, T_10219_S460, nullptr},
};

}  // namespace

bool EN3_P11_3_2_1_h1(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu,
                      STL_LIT_ART* art) {
  float fyw = 0, fuw = 0;
  STL_LIT_ART a = ART_GEEN;
  bool ok = false;
  if (kpstl::Positief(t)) {
    for (const Rij& r : kRijen) {
      if (r.norm != eNormStaalSpec || r.srt != eStaalSoort) continue;
      if (t <= 80.0f) {
        for (int k = 0; k < 2 && !ok; ++k)
          if (r.tabel3_1[k].tmax > 0 && t <= r.tabel3_1[k].tmax) {
            fyw = r.tabel3_1[k].fy, fuw = r.tabel3_1[k].fu, a = ART_EN3_P11_3_2_1_TABEL_3_1, ok = true;
          }
      } else if (r.product != nullptr) {
        for (const Sterkte* s = r.product; s->tmax > 0 && !ok; ++s)
          if (t <= s->tmax) fyw = s->fy, fuw = s->fu, a = ART_EN10025_2_TABEL_7, ok = true;
      }
      break;
    }
  }
  if (fy) *fy = fyw;
  if (fu) *fu = fuw;
  if (art) *art = a;
  return ok;
}

namespace {
// beta = lo for p1 <= 2.5 d0, hi for p1 >= 5 d0, linear between   EN 1993-1-1 Table 3.8
float Tabel3_8(float p1, float d0, double lo, double hi) {
  if (!kpstl::Positief(p1) || !kpstl::Positief(d0)) return 0.0f;
  const double v = p1 / static_cast<double>(d0);
  const double b = lo + (hi - lo) * (v - 2.5) / 2.5;
  return kpstl::Fl(std::clamp(b, lo, hi));
}
}  // namespace

float EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(float fS1, float fDgnom) { return Tabel3_8(fS1, fDgnom, 0.4, 0.7); }
float EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(float fS1, float fDgnom) { return Tabel3_8(fS1, fDgnom, 0.5, 0.7); }
