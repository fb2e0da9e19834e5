// EN 1992-1-2: fire classes, the isotherm method's minimum width, partial factors in fire and the
// reduction of the steel strength with temperature.
#include "kpbet_brand.h"

#include "kpbet_temperatuur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct Punt {
  double x, y;
};

// Linear between the points (x increasing); the first value before them, the last after them; an unknown
// temperature leaves nothing (the safe side of a strength factor).
template <std::size_t N>
double Lijn(const Punt (&p)[N], double x) {
  if (std::isnan(x)) return 0.0;
  if (x <= p[0].x) return p[0].y;
  for (std::size_t i = 1; i < N; ++i) {
    if (x <= p[i].x) return p[i - 1].y + (p[i].y - p[i - 1].y) * (x - p[i - 1].x) / (p[i].x - p[i - 1].x);
  }
  return p[N - 1].y;
}

// Table 3.2a, class N: hot rolled and cold worked.
constexpr Punt kWarm[] = {{20, 1}, {400, 1}, {500, 0.78}, {600, 0.47}, {700, 0.23}, {800, 0.11},
                          {900, 0.06}, {1000, 0.04}, {1100, 0.02}, {1200, 0}};
constexpr Punt kKoud[] = {{20, 1}, {300, 1}, {400, 0.94}, {500, 0.67}, {600, 0.40}, {700, 0.12}, {800, 0.11},
                          {900, 0.08}, {1000, 0.05}, {1100, 0.03}, {1200, 0}};
// Table 3.2b, class X.
constexpr Punt kKlasseX[] = {{20, 1}, {300, 1}, {400, 0.9}, {500, 0.7}, {600, 0.47}, {700, 0.23}, {800, 0.11},
                             {900, 0.06}, {1000, 0.04}, {1100, 0.02}, {1200, 0}};
// 4.2.4.3, compression reinforcement: class N (1.0 to 100, 0.7 at 400, 0.57 at 500, 0.1 at 700, then
// linear to 0 at 1200) and class X.
constexpr Punt kDrukN[] = {{20, 1}, {100, 1}, {400, 0.7}, {500, 0.57}, {700, 0.1}, {1200, 0}};
constexpr Punt kDrukX[] = {{20, 1}, {100, 1}, {400, 0.8}, {500, 0.6}, {600, 0.33}, {700, 0.15}, {800, 0.08},
                           {900, 0.05}, {1000, 0.04}, {1100, 0.02}, {1200, 0}};
// Table B.1: minimum width for R60 to R240.
constexpr Punt kBreedte[] = {{60, 90}, {90, 120}, {120, 160}, {180, 200}, {240, 280}};

// The sections of annex A's figures [mm].
KpbetBrandDoorsnede PlaatA2() {
  KpbetBrandDoorsnede d;
  d.vorm = kpbet::BRANDVORM_PLAAT;
  d.h = 200.0;
  return d;
}

// The temperature at (x, y) of a section after t minutes: 20 degrees before the fire, 0 when not computed.
double AnnexTemperatuur(const KpbetBrandDoorsnede& d, double t, double x, double y) {
  if (!std::isfinite(t) || !std::isfinite(x) || !std::isfinite(y) || t > 600.0) return 0.0;
  if (t <= 0.0) return 20.0;
  const double T = KPBET_Brand_Temperatuur(d, t, x, y);
  return T < 0.0 ? 0.0 : T;
}

// 0 for concrete up to C50/60, else the fire class of 6.1(5).
int HogeSterkteKlasse(double fck) {
  if (!(fck > 50)) return 0;
  return EN2_P12_NA_6_1(fck);
}

}  // namespace

double EN2_P12_Bijlage_B_1() { return 500.0; }

double KPBET_Bep_TempGrens_Isotherm_Methode() { return EN2_P12_Bijlage_B_1(); }

double EN2_P12_Bijlage_B1_1_Tabel_B1_a(double minuten) {
  if (std::isnan(minuten)) return 9999.0;
  constexpr std::size_t n = sizeof kBreedte / sizeof kBreedte[0];
  double b = Lijn(kBreedte, minuten);
  if (minuten > kBreedte[n - 1].x) {  // the last slope extended
    const double helling = (kBreedte[n - 1].y - kBreedte[n - 2].y) / (kBreedte[n - 1].x - kBreedte[n - 2].x);
    b = kBreedte[n - 1].y + helling * (minuten - kBreedte[n - 1].x);
  }
  return b > 1000.0 ? 9999.0 : b;
}

double KPBET_Bep_Min_Wanddikte_Bij_Brand(double minuten) { return EN2_P12_Bijlage_B1_1_Tabel_B1_a(minuten); }

int EN2_P12_NA_6_1(double fck) {
  if (fck > 80) return kpbet::BRANDKLASSE_3;
  if (fck > 60) return kpbet::BRANDKLASSE_2;
  return kpbet::BRANDKLASSE_1;  // NaN included: no high-strength class
}

double EN2_P12_NA_6_4_2_1_h3(int type_element, double fck) {
  if (type_element != kpbet::ELEMENT_WAND && type_element != kpbet::ELEMENT_KOLOM) return 1.0;
  switch (HogeSterkteKlasse(fck)) {
    case 0: return 1.0;
    case 1: return 1.1;
    case 2: return 1.3;
    default: return 9999.0;
  }
}

double EN2_P12_NA_6_4_2_2_h2(int elementtype, double fck, double h, int eVerhittingsZijde, int eTrekzijde) {
  const int klasse = HogeSterkteKlasse(fck);
  if (klasse == 0 || (elementtype != kpbet::ELEMENT_BALK && elementtype != kpbet::ELEMENT_PLAAT)) return 1.0;
  if (klasse == 3) return 0.0;  // the table has no class 3
  const double vast = klasse == 1 ? 0.98 : 0.95;
  if (elementtype == kpbet::ELEMENT_BALK) return vast;
  // a slab: its tension face reduced more when thin
  const double dun = klasse == 1 ? 0.95 : 0.85;
  const double t = std::isnan(h) ? 0.0 : std::fmin(std::fmax((h - 50.0) / 70.0, 0.0), 1.0);
  const double trekzijde = dun + (vast - dun) * t;
  const int trekBit = eTrekzijde == 1 ? kpbet::VERHIT_BOVEN : kpbet::VERHIT_ONDER;
  double k = 1.0;
  if (eVerhittingsZijde & trekBit) k = std::fmin(k, trekzijde);
  if (eVerhittingsZijde & (kpbet::VERHIT_BEIDE & ~trekBit)) k = std::fmin(k, vast);
  return k;
}

void EN2_P12_NA_2_3_Gamma_M_fi(double* thermal, double* mech) {
  if (thermal != nullptr) *thermal = 1.0;
  if (mech != nullptr) *mech = 1.0;
}

double EN2_P12_3_2_3_Tabel_3_2a(double theta, int bewerkingswijze) {
  return bewerkingswijze == kpbet::KOUDBEWERKT ? Lijn(kKoud, theta) : Lijn(kWarm, theta);
}

double EN2_P12_3_2_3_Tabel_3_2b(double theta) { return Lijn(kKlasseX, theta); }

double EN2_P12_4_2_4_3_ks_Compression_Class_N(double theta) { return Lijn(kDrukN, theta); }

double EN2_P12_4_2_4_3_ks_Compression_Class_X(double theta) { return Lijn(kDrukX, theta); }

double EN2_P12_4_2_4_3_ks(double theta, int steel_class, int bewerkingswijze, int tension) {
  const bool x = steel_class == kpbet::WAPSTAAL_KLASSE_X;
  if (tension != 0) return x ? EN2_P12_3_2_3_Tabel_3_2b(theta) : EN2_P12_3_2_3_Tabel_3_2a(theta, bewerkingswijze);
  return x ? EN2_P12_4_2_4_3_ks_Compression_Class_X(theta) : EN2_P12_4_2_4_3_ks_Compression_Class_N(theta);
}

double EN2_P12_Bijlage_A_2_Bepaal_theta(double a, double tijd_minuten) {
  return AnnexTemperatuur(PlaatA2(), tijd_minuten, 0.0, std::isfinite(a) ? std::clamp(a, 0.0, 200.0) : a);
}

double EN2_P12_Bijlage_A_16_19_Bepaal_theta(double a, double tijd_minuten) {
  KpbetBrandDoorsnede d;
  d.vorm = kpbet::BRANDVORM_ROND;
  d.h = 300.0;
  return AnnexTemperatuur(d, tijd_minuten, 0.0, std::isfinite(a) ? std::clamp(a, 0.0, 150.0) : a);
}

double EN2_P12_Bijlage_A_Bepaal_a(int elementtype, int vorm, double ax, double theta_a, double tijd_minuten) {
  if (vorm != 0 || !std::isfinite(ax) || !std::isfinite(theta_a) || !std::isfinite(tijd_minuten) ||
      tijd_minuten > 600.0)
    return 0.0;
  KpbetBrandDoorsnede d;
  double x = 0.0, eind = 0.0;
  switch (elementtype) {
    case kpbet::ELEMENT_KOLOM:
      d.vorm = kpbet::BRANDVORM_RONDOM;
      d.h = d.b = 300.0;
      x = std::clamp(ax, 0.0, 150.0);
      eind = 150.0;
      break;
    case kpbet::ELEMENT_PLAAT:
    case kpbet::ELEMENT_WAND:
      d = PlaatA2();
      eind = 200.0;
      break;
    default: return 0.0;
  }
  // the first point (0.5 mm steps, then bisection) where the temperature is below theta_a
  auto T = [&](double y) { return AnnexTemperatuur(d, tijd_minuten, x, y); };
  if (T(0.0) < theta_a) return 0.0;
  double lo = 0.0;
  for (double y = 0.5; y <= eind + 1e-9; y += 0.5) {
    if (T(y) < theta_a) {
      double hi = y;
      for (int i = 0; i < 40; ++i) {
        const double m = 0.5 * (lo + hi);
        (T(m) < theta_a ? hi : lo) = m;
      }
      return 0.5 * (lo + hi);
    }
    lo = y;
  }
  return eind;
}

double KPBET_Bep_a_schil_Brand(int elementtype, int eVormType, double ax, double theta_a, double brandwerendheidseis,
                               double betonkwaliteit) {
  return EN2_P12_Bijlage_A_Bepaal_a(elementtype, eVormType, ax, theta_a, brandwerendheidseis) *
         EN2_P12_NA_6_4_2_1_h3(elementtype, betonkwaliteit);
}
