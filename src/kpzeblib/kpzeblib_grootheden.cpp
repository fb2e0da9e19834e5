// Section properties of the parametric shapes (hand formulas in single precision).
#include "kpzeblib_grootheden.h"

#include <algorithm>
#include <cmath>

#include "kpprf.h"

namespace {

struct Drs {
  float A, z, y, Iy, Iz;
};

// z' = (A z - a zp)/(A - a), Iy' = Iy - ip - a (z' - zp)^2 + A (z' - z)^2 (same for y, Iz)   [section units]
void TrekDeelAf(Drs& d, float a, float zp, float yp, float ip, float jp) {
  if (std::fabs(d.A - a) < 1e-10f) {
    d = {0, 0, 0, 0, 0};
    return;
  }
  const float z = (d.A * d.z - a * zp) / (d.A - a);
  const float y = (d.A * d.y - a * yp) / (d.A - a);
  d.Iy = d.Iy - ip - a * (z - zp) * (z - zp) + d.A * (z - d.z) * (z - d.z);
  d.Iz = d.Iz - jp - a * (y - yp) * (y - yp) + d.A * (y - d.y) * (y - d.y);
  d.z = z;
  d.y = y;
  d.A = d.A - a;
}

// A rectangle with its lower left corner at (x, y).
void TrekRechthoekAf(Drs& d, float x, float y, float w, float h) {
  TrekDeelAf(d, w * h, y + h / 2, x + w / 2, w * h * h * h / 12, h * w * w * w / 12);
}

// A trapezoid at (x, y) of height h, lower width c and upper width e (negative widths extend to the left).
void TrekTrapeziumAf(Drs& d, float x, float y, float c, float h, float e) {
  const float u = std::fabs(e), l = std::fabs(c);
  if (u > l) {
    if (l > 0) TrekDeelAf(d, l * h, y + h / 2, x + c / 2, l * h * h * h / 12, h * l * l * l / 12);
    const float t = std::fabs(e - c);
    TrekDeelAf(d, (u - l) * h / 2, y + 2 * h / 3, x + c + (e - c) / 3, (u - l) * h * h * h / 36, h * t * t * t / 36);
  } else {
    if (u > 0) TrekDeelAf(d, u * h, y + h / 2, x + e / 2, u * h * h * h / 12, h * u * u * u / 12);
    const float t = std::fabs(c - e);
    TrekDeelAf(d, (l - u) * h / 2, y + h / 3, x + e + (c - e) / 3, (l - u) * h * h * h / 36, h * t * t * t / 36);
  }
}

float J(float a, float b) { return TorsieRechthoek(a, b); }
float F(float a, float b) { return TorsieHoekstuk(a, b); }

// Torsion rule of a shape with height H, width B and openings (b1, h1), (b2, h2).
float It(int vorm, float H, float B, float b1, float h1, float b2, float h2) {
  switch (vorm) {
    case 0: return J(B, H);
    case 1: case 2: case 3: case 4:
      return std::max(J(B, H - h1) + J(h1, B - b1), J(b1, H - h1) + J(H, B - b1));
    case 5: case 6: {
      const bool een = h1 >= h2;
      const float wa = een ? b1 : b2, ha = een ? h1 : h2, wb = een ? b2 : b1, hb = een ? h2 : h1;
      const float s = B - b1 - b2;
      return std::max({J(wa, H - ha) + J(B - wa, H - hb) + J(s, hb), J(wa, H - ha) + J(wb, H - hb) + J(s, H),
                       J(B, H - ha) + J(ha, s) + J(ha - hb, wb)});
    }
    case 7: case 8: return It(5, B, H, h1, b1, h2, b2);
    case 9: {
      const bool een = b1 >= b2;
      const float wL = een ? b1 : b2, hL = een ? h1 : h2, wS = een ? b2 : b1, hS = een ? h2 : h1;
      return std::max(J(B, H - h1 - h2) + J(B - 2 * b1, h1) + J(B - 2 * b2, h2),
                      J(B - 2 * wL, H) + 2 * J(wL - wS, H - hL) + 2 * J(wS, H - hL - hS));
    }
    case 10: return It(9, B, H, h1, b1, h2, b2);
    case 11: case 12:
      return std::max(2 * J(H, (B - b1) / 2) + J(b1, H - h1), 2 * J(h1, (B - b1) / 2) + J(B, H - h1));
    case 13: case 14: return It(11, B, H, h1, b1, h2, b2);
    case 15:
      return std::max({KPPRF_ItKoker(B, H, (b1 + b2) / 2, (h1 + h2) / 2),
                       J(H, b1) + J(H, b2) + J(h1, B - b1 - b2) + J(h2, B - b1 - b2),
                       J(B, h1) + J(B, h2) + J(b1, H - h1 - h2) + J(b2, H - h1 - h2)});
    case 16: {
      const bool een = h1 >= h2;
      const float wa = een ? b1 : b2, ha = een ? h1 : h2, wb = een ? b2 : b1, hb = een ? h2 : h1;
      const float ta = (H - ha) / 2, tb = (H - hb) / 2, s = B - b1 - b2;
      return std::max({2 * J(B, ta) + J(H - 2 * ta, s) + 2 * J(tb - ta, wb),
                       2 * J(wa, ta) + 2 * J(B - wa, tb) + J(s, H - 2 * tb), 2 * J(wa, ta) + 2 * J(wb, tb) + J(s, H)});
    }
    case 17: return It(16, B, H, h1, b1, h2, b2);
    case 18: case 19:
      if (B <= b1 + b2) return J(H - h1, B - b2) + J(H - h2, B - b1) + J(H - h1 - h2, b1 + b2 - B);
      if (H <= h1 + h2) return J(B - b1, H - h2) + J(B - b2, H - h1) + J(B - b1 - b2, h1 + h2 - H);
      return std::max(J(b1, H - h1) + J(b2, H - h2) + J(B - b1 - b2, H), J(h1, B - b1) + J(h2, B - b2) + J(H - h1 - h2, B));
    case 20: case 21: return It(6, H, B, b1, h1, b2, h2) + F(b1 + b2, (h1 + h2) / 2);
    case 22: case 23: return It(1, H, B, b1 + b2, h1, 0, 0) + F(b1, h1);
    case 24: return It(5, H, B, b1 + b2, h1, b1 + b2, h1) + F(2 * b1, h1);
    case 25: {
      float top = B, s = B - 2 * b1, bottom = s + 2 * b2;
      if (b1 < b2) {
        top = B - 2 * b2 + 2 * b1;
        s = B - 2 * b2;
        bottom = B;
      }
      return std::max(J(h1, top) + J(H - h1 - h2, s) + J(h2, bottom), 2 * J(h1, b1) + J(H, s) + 2 * J(h2, b2));
    }
    default: return 0;
  }
}

}  // namespace

// k = 0.333333 - 0.21 (t/w)(1 - (t/w)^4/12), 0 for t or w below 1e-10 (within 0.3 % of the exact
// St Venant series for every ratio t/w <= 1)   [-]
float TorsieFactorRechthoek(float t, float w) {
  if (t < 1e-10f || w < 1e-10f) return 0;
  const float q = t / w;
  return 0.333333f - 0.21f * q * (1 - q * q * q * q / 12);
}

// J(a, b) = t^3 w k, t = min(|a|, |b|), w = max(|a|, |b|)   [units^4]
float TorsieRechthoek(float a, float b) {
  const float t = std::min(std::fabs(a), std::fabs(b)), w = std::max(std::fabs(a), std::fabs(b));
  return t * t * t * w * TorsieFactorRechthoek(t, w);
}

// F(a, b) = 0.025 a^3 b with a limited to 1.5 b   [units^4]
float TorsieHoekstuk(float a, float b) {
  a = std::fabs(a);
  b = std::fabs(b);
  a = std::min(a, 1.5f * b);
  return 0.025f * a * a * a * b;
}

void Doorsnede_BepaalGrootheden(ProfielWaarden* w, int16_t vorm, float b1, float h1, float b2, float h2) {
  if (w == nullptr || vorm > 26) return;
  const float H = w->h, B = w->b;
  Drs d{H * B, H / 2, B / 2, B * H * H * H / 12, H * B * B * B / 12};
  float it = vorm >= 0 ? It(vorm, H, B, b1, h1, b2, h2) : 0.0f;
  switch (vorm) {
    case 1: TrekRechthoekAf(d, B - b1, H - h1, b1, h1); break;
    case 2: TrekRechthoekAf(d, 0, H - h1, b1, h1); break;
    case 3: TrekRechthoekAf(d, B - b1, 0, b1, h1); break;
    case 4: TrekRechthoekAf(d, 0, 0, b1, h1); break;
    case 5: TrekRechthoekAf(d, 0, 0, b1, h1); TrekRechthoekAf(d, B - b2, 0, b2, h2); break;
    case 6: TrekRechthoekAf(d, 0, H - h1, b1, h1); TrekRechthoekAf(d, B - b2, H - h2, b2, h2); break;
    case 7: TrekRechthoekAf(d, B - b1, H - h1, b1, h1); TrekRechthoekAf(d, B - b2, 0, b2, h2); break;
    case 8: TrekRechthoekAf(d, 0, H - h1, b1, h1); TrekRechthoekAf(d, 0, 0, b2, h2); break;
    case 9:
      TrekRechthoekAf(d, 0, H - h1, b1, h1); TrekRechthoekAf(d, 0, 0, b2, h2);
      TrekRechthoekAf(d, B - b1, H - h1, b1, h1); TrekRechthoekAf(d, B - b2, 0, b2, h2);
      break;
    case 10:
      TrekRechthoekAf(d, 0, H - h1, b1, h1); TrekRechthoekAf(d, 0, 0, b1, h1);
      TrekRechthoekAf(d, B - b2, H - h2, b2, h2); TrekRechthoekAf(d, B - b2, 0, b2, h2);
      break;
    case 11: TrekRechthoekAf(d, (B - b1) / 2, H - h1, b1, h1); break;
    case 12: TrekRechthoekAf(d, (B - b1) / 2, 0, b1, h1); break;
    case 13: TrekRechthoekAf(d, B - b1, H / 2 - h1 / 2, b1, h1); break;
    case 14: TrekRechthoekAf(d, 0, H / 2 - h1 / 2, b1, h1); break;
    case 15: TrekRechthoekAf(d, b1, h2, B - b1 - b2, H - h1 - h2); break;
    case 16: TrekRechthoekAf(d, 0, H / 2 - h1 / 2, b1, h1); TrekRechthoekAf(d, B - b2, H / 2 - h2 / 2, b2, h2); break;
    case 17: TrekRechthoekAf(d, (B - b1) / 2, H - h1, b1, h1); TrekRechthoekAf(d, (B - b2) / 2, 0, b2, h2); break;
    case 18: TrekRechthoekAf(d, 0, 0, b1, h1); TrekRechthoekAf(d, B - b2, H - h2, b2, h2); break;
    case 19: TrekRechthoekAf(d, 0, H - h1, b1, h1); TrekRechthoekAf(d, B - b2, 0, b2, h2); break;
    case 20: TrekTrapeziumAf(d, 0, H - h1, 0, h1, b1); TrekTrapeziumAf(d, B, H - h2, 0, h2, -b2); break;
    case 21: TrekTrapeziumAf(d, 0, 0, b1, h1, 0); TrekTrapeziumAf(d, B, 0, -b2, h2, 0); break;
    case 22: TrekTrapeziumAf(d, B, 0, -(b1 + b2), h1, -b2); break;
    case 23: TrekTrapeziumAf(d, 0, 0, b1 + b2, h1, b2); break;
    case 24: TrekTrapeziumAf(d, B, 0, -(b1 + b2), h1, -b2); TrekTrapeziumAf(d, 0, 0, b1 + b2, h1, b2); break;
    case 25:
      if (b1 < b2) {
        TrekRechthoekAf(d, 0, H - h1, b2 - b1, h1); TrekRechthoekAf(d, B - b2 + b1, H - h1, b2 - b1, h1);
        TrekRechthoekAf(d, 0, h2, b2, H - h1 - h2); TrekRechthoekAf(d, B - b2, h2, b2, H - h1 - h2);
      } else {
        TrekRechthoekAf(d, 0, 0, b1 - b2, h2); TrekRechthoekAf(d, B - b1 + b2, 0, b1 - b2, h2);
        TrekRechthoekAf(d, 0, h2, b1, H - h1 - h2); TrekRechthoekAf(d, B - b1, h2, b1, H - h1 - h2);
      }
      break;
    case 26: {
      // A = pi r^2, Iy = Iz = pi/4 r^4, It = pi/2 r^4, W = Iy / r   [units]
      const float r = H / 2, r4 = r * r * r * r;
      w->b = H;
      d = {3.1415927f * r * r, r, r, 0.7853982f * r4, 0.7853982f * r4};
      it = 1.5707964f * r4;
      w->Wely = d.Iy / r;
      break;
    }
    default: break;
  }
  w->a = d.A;
  w->z = d.z;
  w->y = d.y;
  w->Iy = d.Iy;
  w->Iz = d.Iz;
  w->It = it;
  w->agem = d.A;
}

int32_t Doorsnede_ControleerSparingen(const ProfielWaarden* w, int16_t vorm, float b1, float h1, float b2, float h2) {
  if (w == nullptr) return 0;
  const float H = w->h, B = w->b;
  int32_t f = 0;
  auto zet = [&f](bool c, int32_t bits) {
    if (c) f |= bits;
  };
  switch (vorm) {
    case 0: case -1: case -999: return 0;
    case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14:
      zet(b1 >= B, 1); zet(h1 >= H, 2); break;
    case 5: case 6: case 16:
      zet(b1 + b2 >= B, 1 | 4); zet(h1 >= H, 2); zet(h2 >= H, 8); break;
    case 7: case 8: case 17:
      zet(h1 + h2 >= H, 2 | 8); zet(b1 >= B, 1); zet(b2 >= B, 4); break;
    case 9:
      zet(h1 + h2 >= H, 2 | 8); zet(2 * b1 >= B, 1); zet(2 * b2 >= B, 4); break;
    case 10:
      zet(2 * h1 >= H, 2); zet(2 * h2 >= H, 8); zet(b1 + b2 >= B, 1 | 4); break;
    case 15:
      zet(b1 + b2 >= B, 1 | 4); zet(h1 + h2 >= H, 2 | 8); break;
    case 18: case 19:
      if (b1 + b2 < B) {
        zet(h1 >= H, 2); zet(h2 >= H, 8);
      } else {
        zet(h1 + h2 >= H, 2 | 8);
      }
      zet(b1 >= B, 1); zet(b2 >= B, 4); break;
    case 20: case 21:
      zet(b1 + b2 > B, 1 | 4); zet(h1 > H + 0.001f, 2); break;
    case 22: case 23:
      zet(b1 + b2 > B, 1 | 4); zet(h1 >= H, 2); break;
    case 24:
      zet(2 * (b1 + b2) > B, 1 | 4); zet(h1 >= H, 2); break;
    case 25:
      zet(2 * b1 >= B, 1); zet(2 * b2 >= B, 4); zet(h1 + h2 >= H, 2 | 8); break;
    case 26: case 27: case 28: case 29: case 97: case 98: case 99: return 0;
    default: return 99;
  }
  return f;
}
