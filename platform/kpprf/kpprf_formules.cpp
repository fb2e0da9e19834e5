// Section formulas of the profile library, and section values of rolled and built-up shapes by polygon integration.
#include "kpprf.h"
#include "kpprf_intern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---- Polygon integration -------------------------------------------------
struct P {
  double x, y;
};
using Poly = std::vector<P>;
struct Vlak {
  Poly p;
  double teken;  // +1 solid, -1 hole
};

struct Momenten {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;  // about the origin: Sx = int y dA, Ixx = int y^2 dA
};

// Green's theorem over the closed polygon (any orientation; the sign is normalised).
Momenten Integreer(const Poly& p) {
  Momenten m;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P& a = p[i];
    const P& b = p[(i + 1) % n];
    const double c = a.x * b.y - b.x * a.y;
    m.A += c / 2;
    m.Sx += (a.y + b.y) * c / 6;
    m.Sy += (a.x + b.x) * c / 6;
    m.Ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
    m.Iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
  }
  if (m.A < 0) m = {-m.A, -m.Sx, -m.Sy, -m.Ixx, -m.Iyy};
  return m;
}

Momenten Som(const std::vector<Vlak>& vl) {
  Momenten t;
  for (const Vlak& v : vl) {
    const Momenten m = Integreer(v.p);
    t.A += v.teken * m.A;
    t.Sx += v.teken * m.Sx;
    t.Sy += v.teken * m.Sy;
    t.Ixx += v.teken * m.Ixx;
    t.Iyy += v.teken * m.Iyy;
  }
  return t;
}

// Part of a polygon with y < c (Sutherland-Hodgman against one half-plane);
// `onder` false keeps y > c. Works on x instead of y when `opX`.
Poly Knip(const Poly& p, double c, bool onder, bool opX) {
  auto w = [&](const P& q) { return opX ? q.x : q.y; };
  auto binnen = [&](const P& q) { return onder ? w(q) <= c : w(q) >= c; };
  Poly r;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P& a = p[i];
    const P& b = p[(i + 1) % n];
    const bool ia = binnen(a), ib = binnen(b);
    if (ia) r.push_back(a);
    if (ia != ib) {
      const double t = (c - w(a)) / (w(b) - w(a));
      r.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return r;
}

// Plastic modulus about the equal-area axis parallel to x (opX false) or y.
// W_pl = S_below + S_above about the axis that halves the area   [mm3]
double Wpl(const std::vector<Vlak>& vl, bool opX) {
  const Momenten tot = Som(vl);
  double lo = 1e300, hi = -1e300;
  for (const Vlak& v : vl)
    for (const P& q : v.p) {
      lo = std::min(lo, opX ? q.x : q.y);
      hi = std::max(hi, opX ? q.x : q.y);
    }
  auto deel = [&](double c, bool onder) {
    std::vector<Vlak> d;
    for (const Vlak& v : vl) d.push_back({Knip(v.p, c, onder, opX), v.teken});
    return Som(d);
  };
  for (int it = 0; it < 100; ++it) {
    const double mid = (lo + hi) / 2;
    if (deel(mid, true).A < tot.A / 2) lo = mid; else hi = mid;
  }
  const double c = (lo + hi) / 2;
  const Momenten o = deel(c, true), b = deel(c, false);
  const double so = opX ? o.Sy : o.Sx, sb = opX ? b.Sy : b.Sx;
  return (c * o.A - so) + (sb - c * b.A);
}

// Arc from angle a0 to a1 (radians) about (cx, cy), both end points included.
void Boog(Poly& p, double cx, double cy, double r, double a0, double a1) {
  constexpr int n = 16;
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

// Lower right quarter of a flange-web junction: from the flange tip at (xt, 0)
// up the tip, round the toe radius rt, along the inner face of the flange, round
// the root fillet and up the web face at xw to mid-height. The flange is tf
// thick at xref and its inner face slopes by s (thickness grows by s per mm
// towards the web).
Poly Kwart(double xt, double xw, double tf, double xref, double s, double r, double h, double rt = 0) {
  Poly q;
  q.push_back({xt, 0});
  const double n = std::sqrt(1 + s * s);
  if (rt > 0) {
    // Toe radius tangent to the tip face and to the sloped face:
    // centre (xt - rt, tf + s xref - s (xt - rt) - rt sqrt(1 + s^2))
    const double xc = xt - rt, yc = tf + s * xref - s * xc - rt * n;
    Boog(q, xc, yc, rt, 0, std::atan2(1.0, s));
  } else {
    q.push_back({xt, tf + s * (xref - xt)});
  }
  // Root fillet tangent to the web face and to the sloped face:
  // centre (xw + r, tf + s xref - s (xw + r) + r sqrt(1 + s^2))
  const double xc = xw + r, yc = tf + s * xref - s * xc + r * n;
  Boog(q, xc, yc, r, std::atan2(-1 / n, -s / n), -kPi);
  q.push_back({xw, h / 2});
  return q;
}

// The quarter, its mirror about mid-height: the right-hand half from the underside to the top.
Poly Helft(const Poly& q, double h) {
  Poly p = q;
  for (auto it = q.rbegin() + 1; it != q.rend(); ++it) p.push_back({it->x, h - it->y});
  return p;
}

// I-section, y from 0 (underside) to h, x from -b/2 to b/2, anticlockwise;
// s is the slope of the inner flange faces (tf measured b/4 from the flange tip).
Poly IVorm(double h, double b, double tw, double tf, double r, double s = 0, double rt = 0) {
  const double c = b / 2, w = tw / 2;
  const Poly rechts = Helft(Kwart(c, w, tf, c / 2, s, r, h, rt), h);
  Poly p = rechts;
  for (auto it = rechts.rbegin(); it != rechts.rend(); ++it) p.push_back({-it->x, it->y});
  return p;
}

// Channel: web along the left side, flanges to the right (tf measured at b/2).
Poly UVorm(double h, double b, double tw, double tf, double r, double s = 0, double rt = 0) {
  Poly p = Helft(Kwart(b, tw, tf, b / 2, s, r, h, rt), h);
  p.push_back({0, h});
  p.push_back({0, 0});
  return p;
}

// Tee: flange on top, web down to y = 0. The web faces slope by sw (the web
// grows by sw per mm upwards on each side, tw measured at half the height),
// the inner flange faces by sf (tf measured b/4 from the flange tip); r root
// fillet, rt toe radius of the flange tips, rv radius of the web tip corners.
Poly TVorm(double h, double b, double tw, double tf, double r, double sw = 0, double sf = 0, double rt = 0,
           double rv = 0) {
  const double c = b / 2, yref = h / 2, xref = c / 2;
  const double nw = std::sqrt(1 + sw * sw), nf = std::sqrt(1 + sf * sf);
  // Web face x - sw y = kw, inner flange face y - sf x = kf
  const double kw = tw / 2 - sw * yref, kf = h - tf - sf * xref;
  Poly p;
  if (rv > 0) {
    Boog(p, kw + sw * rv - rv * nw, rv, rv, -kPi / 2, std::atan2(-sw, 1.0));
  } else {
    p.push_back({kw, 0});
  }
  // Root fillet: centre r from both faces, outside the section
  const double a1 = kw + r * nw, a2 = kf - r * nf;
  const double xc = (a1 + sw * a2) / (1 - sw * sf), yc = a2 + sf * xc;
  Boog(p, xc, yc, r, std::atan2(sw, -1.0), std::atan2(1.0, -sf));
  if (rt > 0) {
    const double xt = c - rt;
    Boog(p, xt, kf + sf * xt + rt * nf, rt, std::atan2(-1.0, sf), 0);
  } else {
    p.push_back({c, kf + sf * c});
  }
  p.push_back({c, h});
  const std::size_t n = p.size();
  for (std::size_t i = n; i-- > 0;) p.push_back({-p[i].x, p[i].y});
  return p;
}

// Angle: heel at the origin, leg h along y, leg b along x, thickness t, root
// radius r and toe radius rt at both leg tips.
Poly LVorm(double h, double b, double t, double r, double rt = 0) {
  Poly p;
  p.push_back({0, 0});
  p.push_back({b, 0});
  if (rt > 0) Boog(p, b - rt, t - rt, rt, 0, kPi / 2);
  else p.push_back({b, t});
  Boog(p, t + r, t + r, r, -kPi / 2, -kPi);
  if (rt > 0) Boog(p, t - rt, h - rt, rt, 0, kPi / 2);
  else p.push_back({t, h});
  p.push_back({0, h});
  return p;
}

// Rectangle with rounded corners of radius r, centred on the origin.
Poly RondeRechthoek(double h, double b, double r) {
  Poly p;
  const double x = b / 2, y = h / 2;
  if (r <= 0) return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
  Boog(p, x - r, -y + r, r, -kPi / 2, 0);
  Boog(p, x - r, y - r, r, 0, kPi / 2);
  Boog(p, -x + r, y - r, r, kPi / 2, kPi);
  Boog(p, -x + r, -y + r, r, kPi, 3 * kPi / 2);
  return p;
}

Poly Cirkel(double d) {
  Poly p;
  constexpr int n = 72;
  for (int i = 0; i < n; ++i) p.push_back({d / 2 * std::cos(2 * kPi * i / n), d / 2 * std::sin(2 * kPi * i / n)});
  return p;
}

double Lengte(const Poly& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const P& a = p[i];
    const P& b = p[(i + 1) % p.size()];
    s += std::hypot(b.x - a.x, b.y - a.y);
  }
  return s;
}

// St Venant torsion of a plate strip of length l whose thickness runs linearly
// from t1 to t2: int t^3/3 ds = l (t1 + t2)(t1^2 + t2^2)/12   [mm4]
double Strook(double l, double t1, double t2) { return l * (t1 + t2) * (t1 * t1 + t2 * t2) / 12; }

// Junction of a web with a flange and root fillets r (El Darwish and Johnston):
// alpha D^4, alpha = -0.042 + 0.2204 tw/tf + 0.1355 r/tf - 0.0865 r tw/tf^2 - 0.0725 tw^2/tf^2,
// D = ((tf + r)^2 + tw (r + tw/4))/(2 r + tf). Their fit over-estimates the junction once the
// fillet is large against the flange; beyond r = 1.5 tf the term is reduced by 0.2 (r/tf - 1.5)
// (HE AA, the lighter HE A and IPE A; fitted to St Venant solutions of the rolled outlines)   [mm4]
double Knoop(double tf, double tw, double r) {
  const double alfa = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) - 0.0725 * tw * tw / (tf * tf);
  const double d = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  const double k = 1 - 0.2 * std::max(0.0, r / tf - 1.5);
  return k * alfa * std::pow(d, 4);
}

// I_t of a rolled I with root fillets (El Darwish and Johnston; within 2 % of the
// St Venant value of every rolled series):
// It = 2/3 b tf^3 + 1/3 (h - 2 tf) tw^3 + 2 alpha D^4 - 0.420 tf^4   [mm4]
// Tapered flanges (slope s, tf at b/4 from the tip): the four outstands and the
// web as strips of their real thickness, t_w = tf + s (b/4 - tw/2) at the web,
// t_t = tf - s b/4 at the tips, less 0.105 t_t^4 per free tip.
double ItI(double h, double b, double tf, double tw, double r, double s = 0) {
  const double knoop = 2 * Knoop(tf, tw, r);
  if (s <= 0)
    return 2.0 / 3 * b * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3) / 3 + knoop - 0.420 * std::pow(tf, 4);
  const double tWeb = tf + s * (b / 4 - tw / 2), tTip = tf - s * b / 4;
  return 4 * (Strook(b / 2 - tw / 2, tWeb, tTip) - 0.105 * std::pow(tTip, 4)) + 2 * tw * std::pow(tWeb, 3) / 3 +
         (h - 2 * tWeb) * std::pow(tw, 3) / 3 + knoop;
}

// Inscribed circle of an L junction of walls t1 and t2 with root radius r, touching both
// outer faces and the fillet: D = 2 [(t1 + t2 + 3 r) - sqrt(2 (2 r + t1)(2 r + t2))]   [mm]
double KnoopL(double t1, double t2, double r) {
  return 2 * ((t1 + t2 + 3 * r) - std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
}

// I_t of a channel: two flanges with one free tip, the web between them and two
// corner junctions with root radius r (Roark, L-junction):
// It = 2 [(b - tw) strip + tw t_w^3/3 - 0.105 t_t^4] + (h - 2 t_w) tw^3/3 + 2 alpha D^4,
// D = KnoopL(tf, tw, r), t1 <= t2 the thinner and the thicker wall:
// alpha = (t1/t2)(0.07 + 0.076 r/t2 (1 - s/0.08)) for flange slopes s up to 8 %: the fillet term
// for parallel flanges, fading as the strips of a tapered flange carry the thickening towards the web;
// flange slope s with tf at b/2: t_w = tf + s (b/2 - tw) at the web, t_t = tf - s b/2 at the tip   [mm4]
double ItU(double h, double b, double tf, double tw, double r, double s = 0) {
  const double tWeb = tf + s * (b / 2 - tw), tTip = tf - s * b / 2;
  const double flens = Strook(b - tw, tWeb, tTip) + tw * std::pow(tWeb, 3) / 3 - 0.105 * std::pow(tTip, 4);
  const double t1 = std::min(tw, tf), t2 = std::max(tw, tf);
  const double alfa = t1 / t2 * (0.07 + 0.076 * r / t2 * std::max(0.0, 1 - s / 0.08));
  return 2 * flens + (h - 2 * tWeb) * std::pow(tw, 3) / 3 + 2 * alfa * std::pow(KnoopL(tf, tw, r), 4);
}

// I_t of a tee with root fillets r (El Darwish and Johnston): the flange with two
// free tips, the web with one, and one junction as in ItI:
// It = b tf^3/3 - 0.21 tf^4 + (h - tf) tw^3/3 - 0.105 tw^4 + alpha D^4   [mm4]
double ItT(double h, double b, double tf, double tw, double r) {
  return b * std::pow(tf, 3) / 3 - 0.21 * std::pow(tf, 4) + (h - tf) * std::pow(tw, 3) / 3 - 0.105 * std::pow(tw, 4) +
         Knoop(tf, tw, r);
}

// I_t of an angle: the legs along their length with two free tips and the heel junction
// (L-junction form): It = (h + b - t) t^3/3 - 0.21 t^4 + alpha D^4, D = KnoopL(t, t, r),
// alpha = 0.07 + 0.035 r/t (the fillet term fitted to St Venant solutions of the EN 10056-1
// outlines with their toe radii r/2)   [mm4]
double ItL(double h, double b, double t, double r) {
  return (h + b - t) * std::pow(t, 3) / 3 - 0.21 * std::pow(t, 4) + (0.07 + 0.035 * r / t) * std::pow(KnoopL(t, t, r), 4);
}

// I_t of a solid rectangle b <= h: I_t = h b^3 (1/3 - 0.21 q (1 - q^4/12)), q = b/h
// (within 0.5 % of the exact series for every ratio)   [mm4]
double ItRechthoek(double b, double h) {
  if (h <= 0) return 0;
  const double q = b / h;
  return h * b * b * b * (1.0 / 3 - 0.21 * q * (1 - std::pow(q, 4) / 12));
}

// Closed hollow section after EN 10219-2: h_p = 2((B-t)+(H-t)) - 2 R_c (4-pi),
// A_h = (B-t)(H-t) - R_c^2 (4-pi), K = 2 A_h t / h_p, I_t = t^3 h_p/3 + 2 K A_h,
// C_t = I_t / (t + K/t), R_c = (r_o + r_i)/2   [mm4, mm3]
void KokerTorsie(double h, double b, double t, double ri, double ro, double* it, double* ct) {
  const double rc = (ro + ri) / 2;
  const double hp = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - kPi);
  const double ah = (b - t) * (h - t) - rc * rc * (4 - kPi);
  const double k = 2 * ah * t / hp;
  *it = t * t * t * hp / 3 + 2 * k * ah;
  *ct = *it / (t + k / t);
}

void Vul(const std::vector<Vlak>& vl, double h, double b, double omtrek, ProfielWaarden* w) {
  const Momenten m = Som(vl);
  if (m.A <= 0) return;
  const double cy = m.Sx / m.A, cx = m.Sy / m.A;
  double ylo = 1e300, yhi = -1e300, xlo = 1e300, xhi = -1e300;
  for (const Vlak& v : vl)
    for (const P& q : v.p) {
      ylo = std::min(ylo, q.y); yhi = std::max(yhi, q.y);
      xlo = std::min(xlo, q.x); xhi = std::max(xhi, q.x);
    }
  const double iy = m.Ixx - m.A * cy * cy, iz = m.Iyy - m.A * cx * cx;
  w->h = static_cast<float>(h);
  w->b = static_cast<float>(b);
  w->a = static_cast<float>(m.A);
  w->agem = w->a;
  w->z = static_cast<float>(cy - ylo);
  w->y = static_cast<float>(cx - xlo);
  w->Iy = static_cast<float>(iy);
  w->Iz = static_cast<float>(iz);
  w->Wely = static_cast<float>(iy / std::max(yhi - cy, cy - ylo));
  w->Welz = static_cast<float>(iz / std::max(xhi - cx, cx - xlo));
  w->ry = static_cast<float>(std::sqrt(iy / m.A));
  w->rz = static_cast<float>(std::sqrt(iz / m.A));
  w->Wply = static_cast<float>(Wpl(vl, false));
  w->Wplz = static_cast<float>(Wpl(vl, true));
  w->averf = static_cast<float>(omtrek);
}

}  // namespace

namespace kpprf {

void BerekenWaarden(const Afmetingen& a, ProfielWaarden* w) {
  w->tw = static_cast<float>(a.tw);
  w->tf = static_cast<float>(a.tf);
  w->r = static_cast<float>(a.r);
  w->r1 = static_cast<float>(a.r1);
  w->r2 = static_cast<float>(a.r2);
  switch (a.vorm) {
    case Vorm::I: {
      const Poly p = IVorm(a.h, a.b, a.tw, a.tf, a.r, a.helling, a.r2);
      Vul({{p, 1}}, a.h, a.b, a.helling > 0 ? Lengte(p) : KPPRF_I_Averf(a.h, a.b, a.tf, a.tw, a.r), w);
      w->It = static_cast<float>(ItI(a.h, a.b, a.tf, a.tw, a.r, a.helling));
      // Tapered flanges: I_w = I_z (h - tf)^2 / 4 of the whole section   [mm6]
      w->Iw = static_cast<float>(a.helling > 0 ? static_cast<double>(w->Iz) * (a.h - a.tf) * (a.h - a.tf) / 4
                                               : KPPRF_I_WelvingX(4, a.h, a.b, a.tw, a.tf));
      break;
    }
    case Vorm::U: {
      const Poly p = UVorm(a.h, a.b, a.tw, a.tf, a.r, a.helling, a.r2);
      Vul({{p, 1}}, a.h, a.b, Lengte(p), w);
      w->It = static_cast<float>(ItU(a.h, a.b, a.tf, a.tw, a.r, a.helling));
      {  // I_w: numerical St Venant warping solution of the outline, grid step a quarter of the thinner wall
        std::vector<std::pair<double, double>> omtrek;
        for (const P& q : p) omtrek.emplace_back(q.x, q.y);
        w->Iw = static_cast<float>(WelvingsconstanteNumeriek(omtrek, std::min(a.tw, a.tf) / 4));
      }
      break;
    }
    case Vorm::T: {
      const Poly p = TVorm(a.h, a.b, a.tw, a.tf, a.r, a.helling, a.helling, a.r2, a.r1);
      Vul({{p, 1}}, a.h, a.b, Lengte(p), w);
      w->It = static_cast<float>(ItT(a.h, a.b, a.tf, a.tw, a.r));
      break;
    }
    case Vorm::L: {
      const Poly p = LVorm(a.h, a.b, a.tw, a.r, a.r2);
      Vul({{p, 1}}, a.h, a.b, Lengte(p), w);
      w->It = static_cast<float>(ItL(a.h, a.b, a.tw, a.r));
      break;
    }
    case Vorm::Koker: {
      const Poly buiten = RondeRechthoek(a.h, a.b, a.r2);
      const Poly binnen = RondeRechthoek(a.h - 2 * a.tw, a.b - 2 * a.tw, a.r1);
      Vul({{buiten, 1}, {binnen, -1}}, a.h, a.b, Lengte(buiten), w);
      double it = 0, ct = 0;
      KokerTorsie(a.h, a.b, a.tw, a.r1, a.r2, &it, &ct);
      w->It = static_cast<float>(it);
      break;
    }
    case Vorm::Buis: {
      const double d = a.h, t = std::min(a.tw, a.h / 2);
      const double ai = KPPRF_Buis_A(d, t), ii = KPPRF_Buis_I(d, t);
      w->h = w->b = static_cast<float>(d);
      w->a = w->agem = static_cast<float>(ai);
      w->Iy = w->Iz = static_cast<float>(ii);
      w->z = w->y = static_cast<float>(d / 2);
      w->Wely = w->Welz = static_cast<float>(ii / (d / 2));
      w->Wply = w->Wplz = static_cast<float>((std::pow(d, 3) - std::pow(d - 2 * t, 3)) / 6);
      w->It = static_cast<float>(2 * ii);
      w->averf = static_cast<float>(KPPRF_Buis_Omtrek(d));
      w->ry = w->rz = static_cast<float>(std::sqrt(ii / ai));
      break;
    }
    case Vorm::Rond: {
      const double d = a.h;
      w->h = w->b = static_cast<float>(d);
      w->a = w->agem = static_cast<float>(KPPRF_Rond_A(d));
      w->Iy = w->Iz = static_cast<float>(KPPRF_Rond_I(d));
      w->z = w->y = static_cast<float>(d / 2);
      w->Wely = w->Welz = static_cast<float>(KPPRF_Rond_I(d) / (d / 2));
      w->Wply = w->Wplz = static_cast<float>(d * d * d / 6);
      w->It = static_cast<float>(2 * KPPRF_Rond_I(d));
      w->averf = static_cast<float>(KPPRF_Rond_Omtrek(d));
      w->ry = w->rz = static_cast<float>(d / 4);
      break;
    }
    case Vorm::Rechthoek: {
      const Poly p{{0, 0}, {a.b, 0}, {a.b, a.h}, {0, a.h}};
      Vul({{p, 1}}, a.h, a.b, 2 * (a.h + a.b), w);
      w->It = static_cast<float>(ItRechthoek(std::min(a.b, a.h), std::max(a.b, a.h)));
      break;
    }
  }
  w->helling = static_cast<float>(a.helling);
  kpprf::KopieerNaar(w->eenheid, sizeof w->eenheid, "[mm]");
}

std::vector<Omtrek> Omtrekken(const Afmetingen& a) {
  std::vector<std::pair<Poly, bool>> delen;
  double dx = 0, dy = 0;
  switch (a.vorm) {
    case Vorm::I: delen = {{IVorm(a.h, a.b, a.tw, a.tf, a.r, a.helling, a.r2), false}}; break;
    case Vorm::U: delen = {{UVorm(a.h, a.b, a.tw, a.tf, a.r, a.helling, a.r2), false}}; dx = -a.b / 2; break;
    case Vorm::T: delen = {{TVorm(a.h, a.b, a.tw, a.tf, a.r, a.helling, a.helling, a.r2, a.r1), false}}; break;
    case Vorm::L: delen = {{LVorm(a.h, a.b, a.tw, a.r, a.r2), false}}; dx = -a.b / 2; break;
    case Vorm::Koker:
      delen = {{RondeRechthoek(a.h, a.b, a.r2), false}, {RondeRechthoek(a.h - 2 * a.tw, a.b - 2 * a.tw, a.r1), true}};
      dy = a.h / 2;
      break;
    case Vorm::Buis:
      delen = {{Cirkel(a.h), false}, {Cirkel(a.h - 2 * std::min(a.tw, a.h / 2)), true}};
      if (2 * a.tw >= a.h) delen.pop_back();
      dy = a.h / 2;
      break;
    case Vorm::Rond: delen = {{Cirkel(a.h), false}}; dy = a.h / 2; break;
    case Vorm::Rechthoek: delen = {{{{0, 0}, {a.b, 0}, {a.b, a.h}, {0, a.h}}, false}}; dx = -a.b / 2; break;
  }
  std::vector<Omtrek> uit;
  for (auto& [poly, gat] : delen) {
    Omtrek o;
    o.gat = gat;
    for (const P& q : poly) o.p.emplace_back(q.x + dx, q.y + dy);
    uit.push_back(std::move(o));
  }
  return uit;
}

// Castellated beam at the middle of a hole: the parent I cut at (h - a)/2 and
// (h + a)/2, the upper tee raised by a + hs; height h + a + hs   [mm]
void BerekenRaat(const Afmetingen& ouder, double a, double hs, ProfielWaarden* w) {
  const double h = ouder.h;
  const Poly p = IVorm(h, ouder.b, ouder.tw, ouder.tf, ouder.r, ouder.helling, ouder.r2);
  Poly onder = Knip(p, (h - a) / 2, true, false), boven = Knip(p, (h + a) / 2, false, false);
  for (P& q : boven) q.y += a + hs;
  Vul({{onder, 1}, {boven, 1}}, h + a + hs, ouder.b, Lengte(onder) + Lengte(boven), w);
  w->tw = static_cast<float>(ouder.tw);
  w->tf = static_cast<float>(ouder.tf);
  w->r = static_cast<float>(ouder.r);
  w->It = static_cast<float>(ItI(h, ouder.b, ouder.tf, ouder.tw, ouder.r, ouder.helling));
  w->Iw = static_cast<float>(KPPRF_I_WelvingX(4, static_cast<float>(h + a + hs), static_cast<float>(ouder.b),
                                              static_cast<float>(ouder.tw), static_cast<float>(ouder.tf)));
  kpprf::KopieerNaar(w->eenheid, sizeof w->eenheid, "[mm]");
}

void BerekenUitOmtrekken(const std::vector<Omtrek>& delen, ProfielWaarden* w) {
  std::vector<Vlak> vl;
  double lengte = 0, ylo = 1e300, yhi = -1e300, xlo = 1e300, xhi = -1e300;
  for (const Omtrek& o : delen) {
    Poly p;
    for (const auto& [x, y] : o.p) {
      p.push_back({x, y});
      ylo = std::min(ylo, y); yhi = std::max(yhi, y);
      xlo = std::min(xlo, x); xhi = std::max(xhi, x);
    }
    lengte += Lengte(p);
    vl.push_back({std::move(p), o.gat ? -1.0 : 1.0});
  }
  if (vl.empty()) return;
  Vul(vl, yhi - ylo, xhi - xlo, lengte, w);
}

Omtrek Rechthoek(double x0, double y0, double x1, double y1) {
  Omtrek o;
  o.p = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return o;
}

void Verschuif(std::vector<Omtrek>* delen, double dx, double dy) {
  for (Omtrek& o : *delen)
    for (auto& [x, y] : o.p) {
      x += dx;
      y += dy;
    }
}

}  // namespace kpprf

// A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2   [mm2]
float KPPRF_I_Opp(float h, float b, float tf, float tw, float r) {
  return static_cast<float>(2.0 * b * tf + (h - 2.0 * tf) * tw + (4 - kPi) * r * r);
}
// U = 4 b + 2 h - 2 tw - 8 r + 2 pi r   [mm2/mm]
float KPPRF_I_Averf(float h, float b, float /*tf*/, float tw, float r) {
  return static_cast<float>(4.0 * b + 2.0 * h - 2.0 * tw - 8.0 * r + 2 * kPi * r);
}
// Iy = [b h^3 - (b - tw)(h - 2tf)^3]/12 + 0.03 r^4 + 0.2146 r^2 (h - 2 tf - 0.4468 r)^2   [mm4]
float KPPRF_I_Iy(float h, float b, float tf, float tw, float r) {
  const double hw = h - 2.0 * tf;
  return static_cast<float>((b * std::pow(h, 3) - (b - tw) * std::pow(hw, 3)) / 12 + 0.03 * std::pow(r, 4) +
                            0.2146 * r * r * std::pow(hw - 0.4468 * r, 2));
}
// Iz = [2 tf b^3 + (h - 2 tf) tw^3]/12 + 0.03 r^4 + 0.2146 r^2 (tw + 0.4468 r)^2   [mm4]
float KPPRF_I_Iz(float h, float b, float tf, float tw, float r) {
  return static_cast<float>((2.0 * tf * std::pow(b, 3) + (h - 2.0 * tf) * std::pow(tw, 3)) / 12 +
                            0.03 * std::pow(r, 4) + 0.2146 * r * r * std::pow(tw + 0.4468 * r, 2));
}
// formule 2: with the root fillets (see ItI); formule 1: (2 b tf^3 + (h - 2 tf) tw^3)/3   [mm4]
float KPPRF_I_It(float h, float b, float tf, float tw, float r, int32_t formule) {
  if (formule == KPPRF_IT_SIMPEL) return static_cast<float>((2.0 * b * std::pow(tf, 3) + (h - 2.0 * tf) * std::pow(tw, 3)) / 3);
  return static_cast<float>(ItI(h, b, tf, tw, r));
}
// S_y = W_pl,y / 2 = [tw h^2/4 + (b - tw)(h - tf) tf + (4 - pi)/2 r^2 (h - 2 tf) + (3 pi - 10)/3 r^3]/2   [mm3]
double KPPRF_I_Sy(double h, double b, double tf, double tw, double r) {
  return (tw * h * h / 4 + (b - tw) * (h - tf) * tf + (4 - kPi) / 2 * r * r * (h - 2 * tf) +
          (3 * kPi - 10) / 3 * r * r * r) / 2;
}
// S_z = W_pl,z / 2 = [b^2 tf/2 + (h - 2 tf) tw^2/4 + r^3 (10/3 - pi) + (2 - pi/2) r^2 tw]/2   [mm3]
double KPPRF_I_Sz(double h, double b, double tf, double tw, double r) {
  return (b * b * tf / 2 + (h - 2 * tf) * tw * tw / 4 + r * r * r * (10.0 / 3 - kPi) + (2 - kPi / 2) * r * r * tw) / 2;
}
// I_w = tf b^3/12 (h - tf)^2 / 2   [mm6]   (two flanges about the shear centre)
double KPPRF_I_WelvingX(KPPRF_TYPE /*type*/, float h, float b, float /*tw*/, float tf) {
  return static_cast<double>(tf) * std::pow(static_cast<double>(b), 3) / 12 * std::pow(static_cast<double>(h) - tf, 2) / 2;
}
// A_i = (h - 2 tw)(b - 2 tw) - (4 - pi) r_i^2, r_i = max(r1, r2) - tw >= 0   [mm2]
double KPPRF_K_A_intern(double h, double b, double tw, double r1, double r2) {
  const double ri = std::max(0.0, std::max(r1, r2) - tw);
  return (h - 2 * tw) * (b - 2 * tw) - (4 - kPi) * ri * ri;
}
// S_y = W_pl,y / 2 of a hollow section with outer radius r2 and inner radius r1   [mm3]
double KPPRF_K_Sy(double h, double b, double tw, double r1, double r2) {
  const Poly buiten = RondeRechthoek(h, b, r2), binnen = RondeRechthoek(h - 2 * tw, b - 2 * tw, r1);
  return Wpl({{buiten, 1}, {binnen, -1}}, false) / 2;
}
// C_t torsion modulus of a hollow section after EN 10219-2   [mm3]
double KPPRF_K_Wt(float h, float b, float tw, float r1, float r2) {
  double it = 0, ct = 0;
  KokerTorsie(h, b, tw, r1, r2, &it, &ct);
  return ct;
}
// Bredt: I_t = 4 A_m^2 / sum(s/t), A_m = (b - a)(h - d); walls of height h have thickness a, of width b thickness d   [mm4]
float KPPRF_ItKoker(float b, float h, float a, float d) {
  const double bm = static_cast<double>(b) - a, hm = static_cast<double>(h) - d;
  const double som = 2 * hm / a + 2 * bm / d;
  if (a <= 0 || d <= 0 || som <= 0) return 0;
  return static_cast<float>(4 * (bm * hm) * (bm * hm) / som);
}
// I_t = [h1 h2 (h1^2 + h2^2) - hi bi (hi^2 + bi^2)]/12, hi = h1 - 2 t2, bi = h2 - 2 t1   [mm4]
float KPPRF_Koker_It_Simpel(float h1, float t1, float h2, float t2) {
  const float hi = std::max(0.0f, h1 - 2 * t2), bi = std::max(0.0f, h2 - 2 * t1);
  return (h1 * h2 * (h1 * h1 + h2 * h2) - hi * bi * (hi * hi + bi * bi)) / 12.0f;
}
// I_t = (b - 0.63 tf) tf^3/3 + (h - tf - 0.63 tw) tw^3/3   [mm4]
double KPPRF_Tprof_It(double h, double b, double tf, double tw, double /*r*/) {
  return (b - 0.63 * tf) * std::pow(tf, 3) / 3 + (h - tf - 0.63 * tw) * std::pow(tw, 3) / 3;
}
// I_t = (h + b) t^3/3 + 0.2828 r t^3 (root fillet)   [mm4]
double KPPRF_Hoekstaal_It(double h, double b, double t, double r) {
  return (h + b) * t * t * t / 3 + 0.2828 * r * t * t * t;
}
// I_t = l t^3/3   [mm4]
double KPPRF_OpenSection_It(double lengte, double dikte) { return lengte * std::pow(dikte, 3) / 3; }
// I_t = h b^3 (1/3 - 0.21 (b/h)(1 - (b/h)^2/12))   [mm4]
double KPPRF_Balk_It(double b, double h) {
  if (h <= 0) return 0;
  const double q = b / h;
  return h * b * b * b * (1.0 / 3 - 0.21 * q * (1 - q * q / 12));
}
double KPPRF_Balk_Averf(double b, double h) { return 2 * (b + h); }

// Roark, torsion of a rectangle b x t: tau = T/(alpha b t^2), theta = T L/(beta b t^3 G)   [-]
void KPPRF_GetRoarkTorsionalFactorsOTW(double b, double t, double* alpha, double* beta) {
  static const double q[] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0};
  static const double al[] = {0.208, 0.231, 0.246, 0.258, 0.267, 0.282, 0.291, 0.299, 0.312};
  static const double be[] = {0.1406, 0.196, 0.229, 0.249, 0.263, 0.281, 0.291, 0.299, 0.312};
  const double r = std::max(b, t) / std::max(std::min(b, t), 1e-300);
  if (r >= 10.0) {
    *alpha = *beta = (1 - 0.63 / r) / 3;
    return;
  }
  std::size_t i = 0;
  while (i + 2 < std::size(q) && r > q[i + 1]) ++i;
  const double f = (r - q[i]) / (q[i + 1] - q[i]);
  *alpha = al[i] + f * (al[i + 1] - al[i]);
  *beta = be[i] + f * (be[i + 1] - be[i]);
}
// EN 10219-2 Table A.2: t <= 6: r_i = t, r_o = 2t; t <= 10: 1.5t, 2.5t; else 2t, 3t   [mm]
void KPPRF_EN_10219_2_A2_KokerStralenKoud(float t, float* rinw, float* ruiw) {
  const float f = t <= 6 ? 1.0f : t <= 10 ? 1.5f : 2.0f;
  *rinw = f * t;
  *ruiw = (f + 1) * t;
}
// EN 10210-2: r_i = t, r_o = 1.5 t   [mm]
void KPPRF_EN_10210_2_A2_KokerStralenWarm(float t, float* rinw, float* ruiw) {
  *rinw = t;
  *ruiw = 1.5f * t;
}
double KPPRF_Rond_A(double d) { return kPi * d * d / 4; }
double KPPRF_Rond_Omtrek(double d) { return kPi * d; }
double KPPRF_Rond_I(double d) { return kPi * std::pow(d, 4) / 64; }
// A = pi (D^2 - (D - 2t)^2)/4, I = pi (D^4 - (D - 2t)^4)/64, t limited to D/2   [mm2, mm4]
double KPPRF_Buis_A(double d, double t) {
  t = std::clamp(t, 0.0, d / 2);
  return kPi * (d * d - (d - 2 * t) * (d - 2 * t)) / 4;
}
double KPPRF_Buis_Omtrek(double d) { return kPi * d; }
double KPPRF_Buis_I(double d, double t) {
  t = std::clamp(t, 0.0, d / 2);
  return kPi * (std::pow(d, 4) - std::pow(d - 2 * t, 4)) / 64;
}
double KPPRF_Vierkant_A(double a) { return a * a; }
double KPPRF_Vierkant_Omtrek(double a) { return 4 * a; }
double KPPRF_Vierkant_I(double a) { return std::pow(a, 4) / 12; }
double KPPRF_Rechthoek_A(double h, double b) { return h * b; }
double KPPRF_Rechthoek_Omtrek(double h, double b) { return 2 * (h + b); }
double KPPRF_Rechthoek_Iy(double h, double b) { return b * h * h * h / 12; }
double KPPRF_Rechthoek_Iz(double h, double b) { return h * b * b * b / 12; }
// Filled tube in steel units: A = A_s + A_c E_c/E_s, I = I_s + I_c E_c/E_s   [mm2, mm4]
double KPPRF_StaalBetonBuis_A(double d, double t, double eStaal, double eBeton) {
  if (eStaal <= 0) return 0;
  return KPPRF_Buis_A(d, t) + KPPRF_Rond_A(std::max(0.0, d - 2 * t)) * eBeton / eStaal;
}
double KPPRF_StaalBetonBuis_I(double d, double t, double eStaal, double eBeton) {
  if (eStaal <= 0) return 0;
  return KPPRF_Buis_I(d, t) + KPPRF_Rond_I(std::max(0.0, d - 2 * t)) * eBeton / eStaal;
}
// At the middle of a hole the web is cut away between the two tees, so the
// section is an I of height 2a (the tees' flanges, their stems and the two
// root junctions): I_t = I_t,I(2a, b, tf, tw, r)   [mm4]
double KPPRF_Raat_It(double a, double b, double tf, double tw, double r) { return ItI(2 * a, b, tf, tw, r); }

// Mean area over one pitch. H = (A_I(h) - A)/tw is the height of the hole,
// infill band included. In the hexagonal part (H - hs) the hole takes half of
// the pitch (its width runs from s_n at its flats to s_n + 2a at its middle,
// pitch 2(a + s_n)); in the infill band the plate stands only at the posts,
// s_n of the pitch, which is a third with the default s_n = 2a:
// A_gem = A + tw (H - hs)/2 + tw hs/3 = (A + A_I(h))/2 - tw hs/6   [mm2]
float KPPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float hs) {
  const double vol = KPPRF_I_Opp(h, b, tf, tw, r);
  return static_cast<float>((static_cast<double>(A) + vol) / 2 - static_cast<double>(tw) * hs / 6);
}

// Castellated beam: s_n = sn, or 2a without a weld length; pitch s = 2 (a + s_n)   [mm]
Ok_or_Not_Ok KPPRF_Raatligger_Steek_Gaten(KPPRF_TYPE type, double a, double sn, double* sNetto, double* s) {
  *sNetto = *s = 0;
  if (!KPPRF_IsRaatProfiel(type)) return PRF_OK;
  *sNetto = sn > 0 ? sn : 2 * a;
  *s = 2 * (a + *sNetto);
  return PRF_NOT_OK;
}
// Remaining height of a section [lo, hi] with a hole [glo, ghi]   [mm]
double KPPRF_ReduceerHoogteMetSparing(double drsOnder, double drsBoven, double gatOnder, double gatBoven,
                                      int32_t* gereduceerd) {
  *gereduceerd = 0;
  if (drsBoven < drsOnder) return 0;
  const double h = drsBoven - drsOnder;
  if (gatBoven < gatOnder) return h;
  const double overlap = std::min(drsBoven, gatBoven) - std::max(drsOnder, gatOnder);
  if (overlap <= 0) return h;
  *gereduceerd = 1;
  return h - overlap;
}
// Open slim-floor section without fillets: I_t = (bo - 0.63 to) to^3/3 + (h - to/2 - tu/2) tw^3/3 + bu tu^3/3   [mm4]
double KPPRF_JM_Sigmabeam_It(double hTot, double tw, double bo, double to, double bu1, double bu2, double tu) {
  const double bu = bu1 + bu2;
  return (bo - 0.63 * to) * std::pow(to, 3) / 3 + (hTot - to / 2 - tu / 2) * std::pow(tw, 3) / 3 +
         bu * std::pow(tu, 3) / 3;
}
double KPPRF_IFB_It(double h, double b, double tf, double tw, double r, double bu, double tu) {
  if (r > 0) {
    // Root fillets of the tee part, one junction alpha D^4 as in ItI   [mm4]
    return KPPRF_JM_Sigmabeam_It(h, tw, b, tf, 0, bu, tu) + Knoop(tf, tw, r);
  }
  return KPPRF_JM_Sigmabeam_It(h, tw, b, tf, 0, bu, tu);
}

double KPPRF_I_Wt(float h, float b, float tf, float tw, float r) {
  const double t = std::sqrt(static_cast<double>(tf) * tf + static_cast<double>(tw) * tw / 4);
  return t > 0 ? ItI(h, b, tf, tw, r) / t : 0;
}

// I_t = I_t,I(h, b, tf, tw, r) + bu tu^3/3   [mm4]
double KPPRF_SFB_It(double h, double b, double tf, double tw, double r, double bu, double tu) {
  return ItI(h, b, tf, tw, r) + bu * std::pow(tu, 3) / 3;
}
