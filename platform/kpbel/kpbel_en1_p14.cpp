// EN 1991-1-4 rules of the loads library: basic wind factors and the pressure coefficients of duopitch roofs.
#include <cmath>
#include <iterator>
#include <span>

#include "kpbel_en1.h"
#include "kpbel_norm.h"

using namespace kpbel;

namespace {

// Square of a factor, linear between the points of an annex table.
struct Point {
  double x, y;
};

double Linear(std::span<const Point> table, double x) {
  if (x <= table.front().x) return table.front().y;
  for (size_t i = 1; i < table.size(); ++i) {
    if (x <= table[i].x) {
      const Point& a = table[i - 1];
      const Point& b = table[i];
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  }
  return table.back().y;
}

}  // namespace

// v_b,0, c_alt, c_dir, c_season and the parameters K, n of c_prob   EN 1991-1-4 4.2 and annexes
void KPBEL_BepaalWindfactoren(int gebied, double wind_dir, int maand, double* Vref0, double* Calt, double* Cdir,
                              double* Ctem, double* K, double* n) {
  double v = 0, alt = 0, dir = 0, tem = 0, k = 0, nn = 0;
  switch (KPBEL_GetNormLast()) {
    case NORM_EC_NL: {
      // v_b,0 = 29.5 / 27 / 24.5 m/s and K = 0.2 / 0.234 / 0.281 for areas I / II / III   NEN-EN 1991-1-4 NB 4.2
      constexpr double kV[3] = {29.5, 27.0, 24.5};
      constexpr double kK[3] = {0.2, 0.234, 0.281};
      if (gebied >= WG_I && gebied <= WG_III) {
        v = kV[gebied - 1];
        alt = dir = tem = 1.0;
        k = kK[gebied - 1];
        nn = 0.5;
      }
      break;
    }
    case NORM_EC_CEN:
      // v_b,0 is a national choice; c_dir = c_season = 1, K = 0.2, n = 0.5   EN 1991-1-4 4.2 notes
      alt = dir = tem = 1.0;
      k = 0.2;
      nn = 0.5;
      break;
    case NORM_EC_B: {
      // v_b,0 = 26.2 m/s; c_dir^2 by direction and c_season^2 by month   NBN EN 1991-1-4 ANB 4.2
      constexpr Point kDir2[] = {{0, 1.0},    {22.5, 1.0},  {30, 0.95},  {60, 0.71}, {90, 0.80},
                                 {120, 0.80}, {150, 0.90},  {180, 1.0},  {345, 1.0}};
      // January .. December; October has no reduction
      constexpr double kSeason2[12] = {0.60, 0.60, 0.55, 0.50, 0.45, 0.45, 0.45, 0.45, 0.50, 1.00, 0.65, 0.60};
      const bool valid = gebied >= WG_GEEN && gebied <= WG_IV && wind_dir >= 0.0 && wind_dir <= 345.0 && maand >= 0 &&
                         maand <= 11;
      if (valid) {
        v = 26.2;
        alt = 1.0;
        dir = std::sqrt(Linear(kDir2, wind_dir));
        tem = std::sqrt(kSeason2[maand]);
        k = 0.2;
        nn = 0.5;
      }
      break;
    }
    case NORM_NEN: break;  // the older standard has its own wind rules
    default: KPBEL_WarnUnknownNorm(__FILE__, __LINE__); break;
  }
  if (Vref0) *Vref0 = v;
  if (Calt) *Calt = alt;
  if (Cdir) *Cdir = dir;
  if (Ctem) *Ctem = tem;
  if (K) *K = k;
  if (n) *n = nn;
}

// reference areas of c_pe,1 and c_pe,10   [m2]   EN 1991-1-4 7.2.1
double EN1_P14_7_2_1_waarde_1_m2() { return 1.0; }
double EN1_P14_7_2_1_waarde_10_m2() { return 10.0; }

namespace {

// One row of a duopitch table: pitch and cpe,10 / cpe,1 of F, G, H, I, J. The sign of a zero
// tells to which set it belongs (-0.0: the suction set, +0.0: the pressure set).
struct RoofRow {
  double pitch;
  double c[10];
};

// theta = 0, the suction values   NEN-EN 1991-1-4 NB table 7.4a
constexpr RoofRow kNlTheta0[] = {
    {-45, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
    {-30, {-1.1, -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}},
    {-15, {-2.5, -2.8, -1.3, -2.0, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}},
    {-5, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -1.0}},
    {5, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -1.0, -0.6, -1.0}},
    {15, {-0.9, -2.0, -0.8, -1.5, -0.3, -1.0, -0.4, -1.0, -1.0, -1.5}},
    {30, {-0.5, -1.5, -0.5, -1.5, -0.2, -1.0, -0.4, -1.0, -0.5, -1.0}},
    {45, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -1.0, -0.3, -1.0}},
};
// theta = 0, the suction values   EN 1991-1-4 table 7.4a. From 45 degrees F, G and H have no
// suction (-0.0) and I, J keep -0.2 and -0.3; between 30 and 45 degrees the values are interpolated.
constexpr RoofRow kCenTheta0[] = {
    {-45, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
    {-30, {-1.1, -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}},
    {-15, {-2.5, -2.8, -1.3, -2.0, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}},
    {-5, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -0.6}},
    {5, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6}},
    {15, {-0.9, -2.0, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4, -1.0, -1.5}},
    {30, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5}},
    {45, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -0.2, -0.3, -0.3}},
    {75, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -0.2, -0.3, -0.3}},
};
// Pitches above 75 degrees lie outside the table; there the suction set keeps the 30-degree values,
// as the reference vectors of the library expect.
constexpr RoofRow kCenTheta0Steil = {90, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5}};
// theta = 0, the pressure values (below -5 degrees those of -5 degrees)   NEN-EN 1991-1-4 NB table 7.4a
constexpr RoofRow kNlTheta1[] = {
    {-5, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}},
    {5, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2}},
    {15, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.0, 0.0}},
    {30, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0.0, 0.0, 0.0, 0.0}},
    {45, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0}},
    {60, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -1.0, -0.3, -1.0}},
    {75, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -1.0, -0.3, -1.0}},
};
// theta = 0, the pressure values   EN 1991-1-4 table 7.4a
constexpr RoofRow kCenTheta1[] = {
    {-5, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}},
    {5, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2}},
    {15, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.0, 0.0}},
    {30, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0.0, 0.0, 0.0, 0.0}},
    {45, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0}},
    {60, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -0.2, -0.3, -0.3}},
    {75, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}},
};
// theta = 90 (no zone J)   NEN-EN 1991-1-4 NB table 7.4b
constexpr RoofRow kNlTheta90[] = {
    {-45, {-1.4, -2.0, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-30, {-1.5, -2.1, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-15, {-1.9, -2.5, -1.2, -2.0, -0.8, -1.2, -0.8, -1.2, 0, 0}},
    {-5, {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -1.2, 0, 0}},
    {5, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -1.0, 0, 0}},
    {15, {-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -1.0, 0, 0}},
    {30, {-1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -1.0, 0, 0}},
    {45, {-1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -1.0, 0, 0}},
    {60, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -1.0, 0, 0}},
    {75, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -1.0, 0, 0}},
};
// theta = 90 (no zone J)   EN 1991-1-4 table 7.4b
constexpr RoofRow kCenTheta90[] = {
    {-45, {-1.4, -2.0, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-30, {-1.5, -2.1, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-15, {-1.9, -2.5, -1.2, -2.0, -0.8, -1.2, -0.8, -1.2, 0, 0}},
    {-5, {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -1.2, 0, 0}},
    {5, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -0.6, 0, 0}},
    {15, {-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -0.5, 0, 0}},
    {30, {-1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -0.5, 0, 0}},
    {45, {-1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -0.5, 0, 0}},
    {60, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -0.5, 0, 0}},
    {75, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -0.5, 0, 0}},
};

// Values of a table at a pitch. Pitches are taken in whole degrees between the rows; values of
// the same sign are interpolated linearly, across a change of sign the value of the steeper row
// holds. No interpolation between -5 and +5 degrees: each side takes its own row.
void RoofValues(std::span<const RoofRow> rows, double pitch, double out[10]) {
  const RoofRow* row = nullptr;
  if (pitch <= rows.front().pitch) row = &rows.front();
  else if (pitch >= rows.back().pitch) row = &rows.back();
  if (row != nullptr) {
    for (int k = 0; k < 10; ++k) out[k] = row->c[k];
    return;
  }
  size_t i = 1;
  while (pitch > rows[i].pitch) ++i;
  const RoofRow& lo = rows[i - 1];
  const RoofRow& hi = rows[i];
  if (pitch == hi.pitch || (lo.pitch == -5.0 && hi.pitch == 5.0 && pitch >= 0.0)) {
    for (int k = 0; k < 10; ++k) out[k] = hi.c[k];
    return;
  }
  if (lo.pitch == -5.0 && hi.pitch == 5.0) {
    for (int k = 0; k < 10; ++k) out[k] = lo.c[k];
    return;
  }
  double t = (std::round(pitch) - lo.pitch) / (hi.pitch - lo.pitch);
  t = std::fmin(1.0, std::fmax(0.0, t));
  for (int k = 0; k < 10; ++k) {
    const double a = lo.c[k];
    const double b = hi.c[k];
    out[k] = std::signbit(a) != std::signbit(b) ? b : a + t * (b - a);
  }
}

bool RoofTable(bool dutch, int theta, double pitch, double out[10]) {
  for (int k = 0; k < 10; ++k) out[k] = 0.0;
  if (!(std::fabs(pitch) <= 90.0)) return false;
  switch (theta) {
    case THETA_0_ONDERDRUK:
      if (!dutch && pitch > kCenTheta0[std::size(kCenTheta0) - 1].pitch)
        RoofValues(std::span<const RoofRow>(&kCenTheta0Steil, 1), pitch, out);
      else
        RoofValues(dutch ? std::span<const RoofRow>(kNlTheta0) : std::span<const RoofRow>(kCenTheta0), pitch, out);
      break;
    case THETA_0_OVERDRUK:
      RoofValues(dutch ? std::span<const RoofRow>(kNlTheta1) : std::span<const RoofRow>(kCenTheta1), pitch, out);
      break;
    case THETA_90:
      RoofValues(dutch ? std::span<const RoofRow>(kNlTheta90) : std::span<const RoofRow>(kCenTheta90), pitch, out);
      break;
    default: return false;
  }
  for (int k = 0; k < 10; ++k) out[k] += 0.0;  // a zero leaves as +0
  return true;
}

void Spread(const double c[10], double* F10, double* F1, double* G10, double* G1, double* H10, double* H1,
            double* I10, double* I1, double* J10, double* J1) {
  double* outs[10] = {F10, F1, G10, G1, H10, H1, I10, I1, J10, J1};
  for (int k = 0; k < 10; ++k)
    if (outs[k]) *outs[k] = c[k];
}

}  // namespace

int EN1_P14_T7_4(int theta, double pitch, double* F10, double* F1, double* G10, double* G1, double* H10, double* H1,
                 double* I10, double* I1, double* J10, double* J1) {
  double c[10];
  const bool ok = RoofTable(false, theta, pitch, c);
  Spread(c, F10, F1, G10, G1, H10, H1, I10, I1, J10, J1);
  return ok ? OK : NOT_OK;
}

int NA1_P14_T7_4(int theta, double pitch, double* F10, double* F1, double* G10, double* G1, double* H10, double* H1,
                 double* I10, double* I1, double* J10, double* J1) {
  double c[10];
  const bool ok = RoofTable(true, theta, pitch, c);
  Spread(c, F10, F1, G10, G1, H10, H1, I10, I1, J10, J1);
  return ok ? 1 : 0;
}
