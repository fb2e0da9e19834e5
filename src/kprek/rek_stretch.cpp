// Stretch nodes along a bar and span loads turned into fixed-end forces or attached to the stretches.
#include "rek_stretch.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "rek_segment.h"

namespace kprek {

namespace {
int dirIndex(char r) { return r == 'X' ? 0 : r == 'Y' ? 1 : 2; }
}  // namespace

int RekStretchNodeAt(RekContext& ctx, RekBarStretchModel& m, double x, bool stukModus, double t) {
  const double L = m.L;
  const double d = std::max(std::min(t, L / 10.0), 0.002);
  const double e = d / 2.0;
  if (std::fabs(x) <= e) x = 0;
  if (std::fabs(x - L) <= e) x = L;
  try {
    if (m.stukken.empty()) {
      RekStretch s0;
      s0.doorsnede = m.identDoorsnede;
      s0.materiaal = m.identMateriaal;
      s0.stijfheid = m.identStijfheid;
      s0.vlag = m.identVlag;
      RekStretch s1;
      s1.pos = L;
      s1.doorsnede = m.identDoorsnede;
      s1.materiaal = m.identMateriaal;
      s1.stijfheid = m.identStijfheid;
      s1.vlag = m.identVlag;
      m.stukken.push_back(s0);
      m.stukken.push_back(s1);
    }
    const int n = static_cast<int>(m.stukken.size());
    int kand = n;
    for (int i = 0; i < n; ++i)
      if (m.stukken[i].pos >= x - e) {
        kand = i;
        break;
      }
    if (kand < n && m.stukken[kand].pos <= x + 1.002 * e) return kand;
    if (kand == 0) return 0;  // before the first node cannot happen: the first node is at 0

    const RekStretch& vorige = m.stukken[kand - 1];
    const double f = vorige.pos;
    const double g = kand < n ? m.stukken[kand].pos : L;
    const double h = (f + g) / 2.0;
    if (x > f + d / 10.0 && x < f + d) x = std::min(f + d, h);
    else if (x > g - d && x < g - d / 10.0) x = std::max(g - d, h);

    RekStretch nieuw;
    nieuw.pos = x;
    nieuw.doorsnede = vorige.doorsnede;
    nieuw.materiaal = vorige.materiaal;
    nieuw.stijfheid = vorige.stijfheid;
    nieuw.vlag = vorige.vlag;
    const double dx = x - f;
    for (int r = 0; r < 3; ++r) {
      nieuw.q[r] = vorige.q[r] + vorige.dq[r] * dx;
      nieuw.dq[r] = vorige.dq[r];
      if (stukModus) {
        nieuw.qs[r] = vorige.qs[r] + vorige.dqs[r] * dx;
        nieuw.dqs[r] = vorige.dqs[r];
      }
    }
    nieuw.tq = vorige.tq + vorige.dtq * dx;
    nieuw.dtq = vorige.dtq;
    m.stukken.insert(m.stukken.begin() + kand, nieuw);
    return kand;
  } catch (const std::bad_alloc&) {
    m.stukken.clear();
    ctx.melding(0, "WAARSCHUWING",
                "Er is te weinig intern geheugen beschikbaar.\nHuidige programma onderdeel wordt afgebroken.");
    return -1;
  }
}

int RekLoadStretchRange(RekContext& ctx, RekBarStretchModel& m, RekSpanLast& last, double w, double L,
                        bool stukModus, int& eerste, int& laatste) {
  double a = w > 1e-5 ? last.a / w : 0.0;
  double b = w > 1e-5 ? last.b / w : 0.0;
  if (L - a - b < 1e-10) return 0;
  const double d = std::max(std::min(0.1, L / 10.0), 0.002);
  eerste = RekStretchNodeAt(ctx, m, a, stukModus, 0.1);
  laatste = RekStretchNodeAt(ctx, m, L - b, stukModus, 0.1);
  if (eerste < 0 || laatste < 0) return 0;
  if (std::fabs(m.stukken[laatste].pos - m.stukken[eerste].pos) < d / 100.0) {
    const bool eersteHelft = (a + (L - b)) / 2.0 < L / 2.0;
    if (eersteHelft) {
      eerste = RekStretchNodeAt(ctx, m, a, stukModus, 0.1);
      laatste = RekStretchNodeAt(ctx, m, a + d, stukModus, 0.1);
    } else {
      laatste = RekStretchNodeAt(ctx, m, L - b, stukModus, 0.1);
      eerste = RekStretchNodeAt(ctx, m, L - b - d, stukModus, 0.1);
      laatste = RekStretchNodeAt(ctx, m, L - b, stukModus, 0.1);
    }
    if (eerste < 0 || laatste < 0) return 0;
    if (std::fabs(m.stukken[laatste].pos - m.stukken[eerste].pos) < d / 100.0) return 0;
  }
  const double x0 = m.stukken[eerste].pos, x1 = m.stukken[laatste].pos;
  const double eigen = (last.w1 + last.w2) / 2.0 * (L - a - b) * last.factor;
  const double knoop = (last.w1 + last.w2) / 2.0 * (x1 - x0) * last.factor;
  const double groot = std::max(std::fabs(eigen), std::fabs(knoop));
  if (groot > 0 && std::fabs(eigen - knoop) > 1e-4 * groot && std::fabs(knoop) > 0) {
    const double r = eigen / knoop;
    last.w1 *= r;
    last.w2 *= r;
    last.a = x0 * (w > 1e-5 ? w : 1.0);
    last.b = (L - x1) * (w > 1e-5 ? w : 1.0);
  }
  return 1;
}

// theta_A = P a (L-a)(2L-a)/(6 L EI), theta_B = -P a (L-a)(L+a)/(6 L EI); M = k((2+phi) th + (1-phi) th'), k = 2EI/((1+2phi)L)
void RekLoadTransversePoint(double& V1, double& V2, double& M1, double& M2, double L, double P, double a,
                            double EI, double phi) {
  if (std::fabs(a) < 1e-5) a = 0;
  if (std::fabs(a - L) < 1e-5) a = L;
  const double thA = P * a * (L - a) * (2 * L - a) / (6 * L * EI);
  const double thB = -P * a * (L - a) * (L + a) / (6 * L * EI);
  const double k = 2 * EI / ((1 + 2 * phi) * L);
  M1 = k * ((2 + phi) * thA + (1 - phi) * thB);
  M2 = k * ((2 + phi) * thB + (1 - phi) * thA);
  V1 = (L - a) * P / L + (M1 + M2) / L;
  V2 = a * P / L - (M1 + M2) / L;
}

// theta_A = -C (L^2 - 3(L-a)^2)/(6 L EI) + d, theta_B = -C (L^2 - 3a^2)/(6 L EI) + d; shears (MA - C + MB)/L,
// (C - MA - MB)/L.  d = C phi L/(6 EI) = C/(L G As): the constant shear C/L of the simply supported bar turns
// both end sections by its shear strain (phi = 6 EI/(L^2 G As)), so a moment at an end stays there.
void RekLoadMoment(double& V1, double& V2, double& M1, double& M2, double L, double C, double a, double EI,
                   double phi) {
  const double d = C * phi * L / (6 * EI);
  const double thA = -C * (L * L - 3 * (L - a) * (L - a)) / (6 * L * EI) + d;
  const double thB = -C * (L * L - 3 * a * a) / (6 * L * EI) + d;
  const double k = 2 * EI / ((1 + 2 * phi) * L);
  M1 = k * ((2 + phi) * thA + (1 - phi) * thB);
  M2 = k * ((2 + phi) * thB + (1 - phi) * thA);
  V1 = (M1 - C + M2) / L;
  V2 = (C - M1 - M2) / L;
}

// end = ((c/3 + a) s + (2c/3 + a) t) c/(2L), start = ((c/3 + b) t + (2c/3 + b) s) c/(2L), c = L - a - b
void RekTrapeziumReactions(double& begin, double& eind, double L, double s, double t, double a, double b) {
  const double c = L - a - b;
  eind = ((c / 3 + a) * s + (2 * c / 3 + a) * t) * c / (2 * L);
  begin = ((c / 3 + b) * t + (2 * c / 3 + b) * s) * c / (2 * L);
}

// R = |s + t| c/2, e = |(2c/3 + a)(t - s)c/2 + (c/2 + a) c s| / R; start (L - e)/L R, end e/L R
void RekTrapeziumResultant(double& begin, double& eind, double L, double s, double t, double a, double b) {
  begin = eind = 0;
  const double c = L - a - b;
  const double R = std::fabs(s + t) * c / 2;
  if (c <= 1e-5 || R < 1e-10) return;
  const double e = std::fabs((2 * c / 3 + a) * (t - s) * c / 2 + (c / 2 + a) * c * s) / R;
  const double Rs = (s + t) < 0 ? -R : R;
  begin = (L - e) / L * Rs;
  eind = e / L * Rs;
}

namespace {

// Concentrated load in stretch placement: near an end (0.0002 .. 0.02 m) split over the end node and the
// node 0.02 m inside, else at the node of its position.
void plaatsConcentreerd(RekContext& ctx, RekBarStretchModel& m, double a, double waarde, bool moment, int r,
                        bool stukModus) {
  const double L = m.L;
  auto voeg = [&](double x, double v) {
    const int i = RekStretchNodeAt(ctx, m, x, stukModus, stukModus ? 0.02 : 0.1);
    if (i < 0) return;
    RekStretch& s = m.stukken[i];
    if (moment) s.M[r] += v;
    else if (stukModus) s.Ps[r] += v;
    else s.P[r] += v;
  };
  const double dBegin = a, dEind = L - a;
  if (stukModus && dBegin > 0.0002 && dBegin < 0.02) {
    voeg(0.02, waarde * dBegin / 0.02);
    voeg(0.0, waarde * (1 - dBegin / 0.02));
  } else if (stukModus && dEind > 0.0002 && dEind < 0.02) {
    voeg(L - 0.02, waarde * dEind / 0.02);
    voeg(L, waarde * (1 - dEind / 0.02));
  } else {
    voeg(a, waarde);
  }
}

void plaatsVerdeeld(RekContext& ctx, RekBarStretchModel& m, const RekSpanLast& bron, double w, bool stukModus) {
  RekSpanLast last = bron;
  int i0 = 0, i1 = 0;
  if (!RekLoadStretchRange(ctx, m, last, w, m.L, stukModus, i0, i1)) return;
  const double a = w > 1e-5 ? last.a / w : 0.0;
  const double c = m.L - a - (w > 1e-5 ? last.b / w : 0.0);
  const double helling = c > 0 ? (last.w2 - last.w1) / c * last.factor : 0.0;
  const int r = dirIndex(last.richting);
  for (int i = i0; i < i1; ++i) {
    RekStretch& s = m.stukken[i];
    const double v = ((s.pos - a) * (last.w2 - last.w1) / (c > 0 ? c : 1.0) + last.w1) * last.factor;
    if (last.soort == 'W') {
      s.tq += v;
      s.dtq += helling;
    } else if (stukModus) {
      s.qs[r] += v;
      s.dqs[r] += helling;
    } else {
      s.q[r] += v;
      s.dq[r] += helling;
    }
  }
}

}  // namespace

int RekElementLoadLocal(RekContext& ctx, RekVastEind& fe, double L, const RekSpanLast& last, const RekLastSectie& s,
                        RekBarStretchModel* m, bool stukModus) {
  const bool opStukken = m && (stukModus || (m->vlag & (STUK_PAD1 | STUK_PAD4)) != 0);
  const double f = last.factor;
  const char k = last.soort, r = last.richting;
  if (opStukken) {
    if (k == 'P' || k == 'M') {
      plaatsConcentreerd(ctx, *m, last.a, last.w1 * f, k == 'M', dirIndex(r), stukModus);
    } else if (k == 'Q' || k == 'W') {
      plaatsVerdeeld(ctx, *m, last, 1.0, stukModus);
    } else if (k == 'T') {
      m->tempUniform += last.w1 * f;
      m->tempGradient += last.w2 * f;
    }
    return REK_OK;
  }
  const double P = last.w1 * f, a = last.a;
  double V1 = 0, V2 = 0, M1 = 0, M2 = 0;
  // Plane of a transverse quantity: 'Z' bends about y' (shear Z, moment Y subtracted), 'Y' about z'.
  auto zetVlak = [&](char richting, bool isMoment) {
    if (richting == 'Z') {
      const double sg = isMoment ? -1.0 : 1.0;
      fe[2] += sg * V1;
      fe[8] += sg * V2;
      fe[4] -= sg * M1;
      fe[10] -= sg * M2;
    } else {
      fe[1] += V1;
      fe[7] += V2;
      fe[5] += M1;
      fe[11] += M2;
    }
  };
  if ((k == 'P' && r == 'X') || (k == 'M' && r == 'X')) {
    const int idx = k == 'P' ? 0 : 3;
    fe[idx] += (L - a) / L * P;
    fe[idx + 6] += a / L * P;
  } else if (k == 'P') {
    const bool z = r == 'Z';
    RekLoadTransversePoint(V1, V2, M1, M2, L, P, a, z ? s.EIy : s.EIz, z ? s.phiY : s.phiZ);
    zetVlak(r, false);
  } else if (k == 'M') {
    const bool y = r == 'Y';
    RekLoadMoment(V1, V2, M1, M2, L, P, a, y ? s.EIy : s.EIz, y ? s.phiY : s.phiZ);
    zetVlak(y ? 'Z' : 'Y', true);
  } else if (k == 'Q' && r == 'X') {
    double b0, b1;
    RekTrapeziumReactions(b0, b1, L, last.w1 * f, last.w2 * f, last.a, last.b);
    fe[0] += b0;
    fe[6] += b1;
  } else if (k == 'Q') {
    const bool z = r == 'Z';
    RekTrapeziumBelasting(V1, V2, M1, M2, L, last.w1 * f, last.w2 * f, last.a, last.b, z ? s.phiY : s.phiZ,
                          z ? s.EIy : s.EIz);
    zetVlak(r, false);
  } else if (k == 'W') {
    double b0, b1;
    RekTrapeziumResultant(b0, b1, L, last.w1 * f, last.w2 * f, last.a, last.b);
    fe[3] += b0;
    fe[9] += b1;
  } else if (k == 'T') {
    double N1, N2, Mt1, Mt2, dl;
    RekTemperatuurBelasting(N1, N2, Mt1, Mt2, dl, L, last.w1 * f, last.w2 * f, s.EA, s.EIy, s.h, last.a, s.alpha);
    fe[0] += N1;
    fe[6] += N2;
    // Mt1 is the slope-convention moment at the start: moment about y' = -Mt1.
    fe[4] -= Mt1;
    fe[10] -= Mt2;
  }
  return REK_OK;
}

int RekElementLoad(RekContext& ctx, RekVastEind& fe, const double p1[3], const double p2[3], const RekSpanLast& bron,
                   const RekLastSectie& s, RekBarStretchModel* m, bool stukModus) {
  fe.fill(0.0);
  if (RekLastVervalt(bron.w1, bron.w2)) return REK_OK;
  const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (L <= 0) return REK_OK;
  if (bron.assen == 'L' || bron.soort == 'T') return RekElementLoadLocal(ctx, fe, L, bron, s, m, stukModus);

  RekSpanLast last = bron;
  // Projection factor: the bar's projection perpendicular to the load's axis over its length.
  const int r = dirIndex(last.richting);
  const double comp[3] = {dx, dy, dz};
  const double w = std::sqrt(std::max(0.0, L * L - comp[r] * comp[r])) / L;
  if (w > 1e-5) {
    last.a /= w;
    last.b /= w;
  }
  if (last.soort == 'Q' && last.assen == 'P') {
    last.w1 *= w;
    last.w2 *= w;
  }
  // Global vector turned into bar axes: x' along the bar, z' vertical for a bar in plan.
  const double lp = std::sqrt(dx * dx + dy * dy);
  const double c = lp > 0 ? dx / lp : 1.0, sn = lp > 0 ? dy / lp : 0.0;
  double g1[3] = {0, 0, 0}, g2[3] = {0, 0, 0};
  g1[r] = last.w1;
  g2[r] = last.w2;
  const double l1[3] = {c * g1[0] + sn * g1[1], -sn * g1[0] + c * g1[1], g1[2]};
  const double l2[3] = {c * g2[0] + sn * g2[1], -sn * g2[0] + c * g2[1], g2[2]};
  static const char as[3] = {'X', 'Y', 'Z'};
  // A component is left out only when it is rounding noise of the turn: whether a load counts is decided by
  // RekLastVervalt on the load itself, the same for the local and the global form.
  const double grootte = std::fabs(last.w1) + std::fabs(last.w2);
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(l1[i]) + std::fabs(l2[i]) <= 1e-12 * grootte) continue;
    RekSpanLast deel = last;
    deel.assen = 'L';
    deel.richting = as[i];
    deel.w1 = l1[i];
    deel.w2 = l2[i];
    RekElementLoadLocal(ctx, fe, L, deel, s, m, stukModus);
  }
  return REK_OK;
}

}  // namespace kprek
