// Bars on an elastic bedding that can lift off, and bars of several segments: matrices from their stretches,
// the contact pattern after a solution and its convergence.
#include "rek_bedding_liftoff.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rek_bedding.h"
#include "rek_bewaard.h"
#include "rek_gevallen.h"
#include "rek_lasten.h"

namespace kprek {

namespace {

constexpr double kSamenvoegen = 0.04999;  // breakpoints closer than this are one
constexpr int kMaxBreekpunten = 100;
constexpr double kOpgelichtBedding = 0.1;  // bedding of a lifted stretch

struct Interval {
  double x0 = 0, x1 = 0;
  int deelRij = 0;
  bool opgelicht = false;
  double q0 = 0, q1 = 0;  // local z load at both ends
  double P = 0, M = 0;    // concentrated force (z) and moment (about y') at x0
};

std::vector<double> deelGrenzen(const RekenModel& m, const RekStaafWerk& w) {
  const int n = std::max<int32_t>(1, m.staven[w.staaf].aantalDelen);
  std::vector<double> g{0.0};
  double x = 0;
  for (int j = 0; j < n; ++j) {
    x += n == 1 ? w.L : m.staafDelen[m.deelRij(w.staaf, j)].lengte;
    g.push_back(std::min(x, w.L));
  }
  g.back() = w.L;
  return g;
}

// A breakpoint at x unless the list is full, x lies off the bar or within kSamenvoegen of one already taken
// (so the points taken depend on the set taken before, not on its order).
void voegBreekpunt(const RekStaafWerk& w, std::vector<double>& p, double x) {
  if (static_cast<int>(p.size()) >= kMaxBreekpunten || x < 0 || x > w.L) return;
  for (double q : p)
    if (std::fabs(q - x) < kSamenvoegen) return;
  p.push_back(x);
}

// The breakpoints of the ends and of the loads' stretches, the first ones taken.
void lastBreekpunten(const RekStaafWerk& w, const RekBarStretchModel& lasten, std::vector<double>& p) {
  p.assign({0.0, w.L});
  for (const RekStretch& s : lasten.stukken) voegBreekpunt(w, p, s.pos);
}

// All breakpoints: the loads', the contact pattern's and the part boundaries g (deelGrenzen), sorted.
std::vector<double> breekpunten(const RekStaafWerk& w, const RekBarStretchModel& lasten,
                                const std::vector<double>& g) {
  std::vector<double> p;
  lastBreekpunten(w, lasten, p);
  for (const RekContactStuk& c : w.contact) voegBreekpunt(w, p, c.pos);
  for (double x : g) voegBreekpunt(w, p, x);
  std::sort(p.begin(), p.end());
  return p;
}

bool opgelichtOp(const RekStaafWerk& w, double x) {
  bool op = false;
  for (const RekContactStuk& c : w.contact)
    if (c.pos <= x) op = c.opgelicht != 0;
  return op;
}

// Intervals of the bar with the loads of a stretch model (the bar's own stretches, or the deflection line's).
std::vector<Interval> intervallen(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten) {
  const std::vector<double> g = deelGrenzen(m, w);
  const std::vector<double> p = breekpunten(w, lasten, g);
  const auto& st = lasten.stukken;
  std::vector<Interval> iv;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    Interval v;
    v.x0 = p[i];
    v.x1 = p[i + 1];
    const double mid = (v.x0 + v.x1) / 2;
    int seg = 0;
    while (seg + 1 < static_cast<int>(g.size()) - 1 && g[seg + 1] <= mid) ++seg;
    v.deelRij = m.deelRij(w.staaf, seg);
    v.opgelicht = opgelichtOp(w, mid);
    const RekStretch* s = nullptr;
    for (const RekStretch& r : st)
      if (r.pos <= mid) s = &r;
    if (s) {
      v.q0 = s->q[2] + s->dq[2] * (v.x0 - s->pos);
      v.q1 = s->q[2] + s->dq[2] * (v.x1 - s->pos);
    }
    for (const RekStretch& r : st)
      if (r.pos >= v.x0 - 1e-9 && r.pos < v.x1 - 1e-9) {
        v.P += r.P[2];
        v.M += r.M[1];
      }
    // The homogeneous solutions grow like e^(lambda x): a bedded interval is cut into pieces with
    // lambda x <= 2 so that its 4 x 4 systems stay well conditioned.
    const RekStaafDeel& d = m.staafDelen[v.deelRij];
    const double EI = m.materialen[d.materiaal - 1].E * RekTraagheid(m.doorsneden[d.doorsnede - 1], m.materialen[d.materiaal - 1]);
    // (bedding / 4 EI)^(1/4), as RekBedLambda computes it for a positive bedding (kept per thread there).
    const double lambda = (d.bedding >= 0.01 && EI > 0) ? RekBedLambda(EI, d.bedding) : 0.0;
    // Counted in double and capped before the conversion; the model check refuses a bar that would need more.
    const double nodig = std::ceil(lambda * (v.x1 - v.x0) / 2.0 - 1e-12);
    const int stukken = std::isfinite(nodig) ? static_cast<int>(std::clamp(nodig, 1.0, double(REK_MAX_BEDDINGSTUKKEN))) : 1;
    for (int k = 0; k < stukken; ++k) {
      Interval p = v;
      const double t0 = static_cast<double>(k) / stukken, t1 = static_cast<double>(k + 1) / stukken;
      p.x0 = v.x0 + (v.x1 - v.x0) * t0;
      p.x1 = v.x0 + (v.x1 - v.x0) * t1;
      p.q0 = v.q0 + (v.q1 - v.q0) * t0;
      p.q1 = v.q0 + (v.q1 - v.q0) * t1;
      if (k > 0) p.P = p.M = 0;
      iv.push_back(p);
    }
  }
  return iv;
}

// Segment input of an interval; temperatuur: with the face temperatures of the deflection line's record.
RekSegmentInvoer invoer(const RekenModel& m, const RekStaafWerk& w, const Interval& v, bool temperatuur = false) {
  const RekStaafDeel& d = m.staafDelen[v.deelRij];
  const RekDoorsnede& ds = m.doorsneden[d.doorsnede - 1];
  const RekMateriaal& mt = m.materialen[d.materiaal - 1];
  RekSegmentInvoer in;
  in.L = v.x1 - v.x0;
  in.A = ds.A;
  in.I = RekTraagheid(ds, mt);
  in.E = mt.E;
  in.kappa = ds.kappa;
  in.nu = mt.nu;
  in.G = RekGlijdingsModulus(mt);
  in.q1 = v.q0;
  in.q2 = v.q1;
  in.extra[0] = v.P;
  in.extra[1] = -v.M;  // moment about y' is minus the slope-convention moment
  in.k = d.bedding >= 0.01 ? (v.opgelicht ? kOpgelichtBedding : d.bedding) : 0.0;
  if (temperatuur) {
    in.T1 = w.lijn.tempUniform;
    in.T2 = w.lijn.tempGradient;
    // The same section values as the bar's fixed-end forces of the temperature (its first segment).
    const RekStaafDeel& d0 = m.staafDelen[m.deelRij(w.staaf)];
    in.h = m.doorsneden[d0.doorsnede - 1].h;
    in.alpha = m.materialen[d0.materiaal - 1].alpha;
  }
  return in;
}

// Series torsion: k = 1/(1/ks + 1/ke + L/(G It)), 1/k = 0 for k >= 1e14
double torsie(const RekenModel& m, const RekStaafWerk& w, bool zonderVeren, int deelRij) {
  const RekStaafDeel& d = m.staafDelen[deelRij];
  const RekDoorsnede& ds = m.doorsneden[d.doorsnede - 1];
  const RekMateriaal& mt = m.materialen[d.materiaal - 1];
  const double G = RekGlijdingsModulus(mt);
  const double lid = w.L > 0 ? G * ds.It / w.L : 0.0;
  const double ks = zonderVeren ? 1e15 : w.beginAansluiting[0], ke = zonderVeren ? 1e15 : w.eindAansluiting[0];
  if (ks * ke <= 1e-20 || lid <= 0) return 0;
  double f = 1.0 / lid;
  if (ks < 1e14) f += 1.0 / ks;
  if (ke < 1e14) f += 1.0 / ke;
  return 1.0 / f;
}

}  // namespace

namespace {

// The chained bending matrix Kb and loads Fb of the intervals (slope convention); zonderVeren: the end rotation
// springs of unbedded end pieces left out.  veren (may be null): whether such a spring was applied.
int keten(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, const std::vector<Interval>& iv,
          bool zonderVeren, RekMat4& Kb, double Fb[4], bool* veren) {
  const int n = static_cast<int>(iv.size());
  if (veren) *veren = false;
  // Pieces of the same length, section, bedding and end springs share their matrix, also over bars and passes
  // (a matrix depends on those inputs alone).
  thread_local RekSegmentGeheugen geheugen;
  for (int i = 0; i < n; ++i) {
    RekSegmentInvoer in = invoer(m, w, iv[i]);
    if (!zonderVeren && in.k < 0.01 && (i == 0 || i == n - 1)) {
      if (i == 0) in.veren[2] = w.beginAansluiting[4];
      if (i == n - 1) in.veren[5] = w.eindAansluiting[4];
      if (veren) *veren = true;
    }
    const int rc = RekSegmentStijfheid(ctx, i + 1, n, in, Kb, Fb, nullptr, nullptr, &geheugen);
    if (rc != REK_OK) return rc;
  }
  return REK_OK;
}

// K and the load terms of the bar from the chained Kb, Fb, the torsion and the bar's stretches.
void samenstellen(const RekenModel& m, const RekStaafWerk& w, const std::vector<Interval>& iv, bool zonderVeren,
                  const RekMat4& Kb, const double Fb[4], RekMat6& K, RekVec6& last) {
  const int n = static_cast<int>(iv.size());
  K = RekMat6{};
  const int idx[4] = {1, 2, 4, 5};
  const double sg[4] = {1, -1, 1, -1};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) K[idx[r]][idx[c]] = sg[r] * sg[c] * Kb[r][c];
  const double kt = torsie(m, w, zonderVeren, iv[n / 2].deelRij);
  K[0][0] = K[3][3] = kt;
  K[0][3] = K[3][0] = -kt;

  last.fill(0);
  for (int r = 0; r < 4; ++r) last[idx[r]] = sg[r] * Fb[r];
  const auto& st = w.stukken.stukken;
  for (size_t i = 0; i < st.size(); ++i) {
    const RekStretch& s = st[i];
    if (s.pos >= w.L - 1e-9) {  // loads at the end node
      last[4] += s.P[2];
      last[5] += s.M[1];
    }
    const double volgende = i + 1 < st.size() ? st[i + 1].pos : w.L;
    const double l = volgende - s.pos;
    if (l > 0 && (std::fabs(s.tq) > 1e-10 || std::fabs(s.dtq) > 1e-10)) {
      double b0, b1;
      RekTrapeziumResultant(b0, b1, w.L, s.tq, s.tq + s.dtq * l, s.pos, w.L - volgende);
      last[0] += b0;
      last[3] += b1;
    }
    if (std::fabs(s.M[0]) > 1e-10 && w.L > 0) {
      last[0] += (w.L - s.pos) / w.L * s.M[0];
      last[3] += s.pos / w.L * s.M[0];
    }
  }
}

}  // namespace

int RekBeddedBarMatrices(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, bool zonderVeren, RekMat6& K,
                         RekVec6& last) {
  const std::vector<Interval> iv = intervallen(m, w, w.stukken);
  RekMat4 Kb{};
  double Fb[4] = {0, 0, 0, 0};
  const int rc = keten(ctx, m, w, iv, zonderVeren, Kb, Fb, nullptr);
  if (rc != REK_OK) return rc;
  samenstellen(m, w, iv, zonderVeren, Kb, Fb, K, last);
  return REK_OK;
}

int RekBeddedBarMatricesBeide(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, RekMat6& K,
                              RekVec6& last, RekMat6& Kstar, RekVec6& lastStar) {
  const std::vector<Interval> iv = intervallen(m, w, w.stukken);
  RekMat4 Kb{};
  double Fb[4] = {0, 0, 0, 0};
  bool veren = false;
  int rc = keten(ctx, m, w, iv, false, Kb, Fb, &veren);
  if (rc != REK_OK) return rc;
  samenstellen(m, w, iv, false, Kb, Fb, K, last);
  // Without end springs the chain takes the very same inputs: its numbers are the same.
  if (veren) {
    Kb = RekMat4{};
    for (double& f : Fb) f = 0;
    rc = keten(ctx, m, w, iv, true, Kb, Fb, nullptr);
    if (rc != REK_OK) return rc;
  }
  samenstellen(m, w, iv, true, Kb, Fb, Kstar, lastStar);
  return REK_OK;
}

bool RekZelfdeContact(const std::vector<RekContactStuk>& a, const std::vector<RekContactStuk>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i].pos, &b[i].pos, sizeof(double)) != 0 || a[i].opgelicht != b[i].opgelicht) return false;
  return true;
}

std::uint64_t RekContactSleutel(const std::vector<RekContactStuk>& c) {
  // FNV-1a over the positions' bits and the lifted flags.
  std::uint64_t h = 1469598103934665603ull;
  for (const RekContactStuk& k : c) {
    std::uint64_t u;
    std::memcpy(&u, &k.pos, sizeof u);
    h = (h ^ u) * 1099511628211ull;
    h = (h ^ static_cast<std::uint64_t>(k.opgelicht != 0)) * 1099511628211ull;
  }
  return h;
}

void RekLijnLasten(const RekBarStretchModel& s, std::vector<double>& uit) {
  uit.clear();
  for (const RekStretch& r : s.stukken)
    uit.insert(uit.end(), {r.pos, r.q[2], r.dq[2], r.P[2], r.M[0], r.M[1], r.tq, r.dtq});
}

namespace {

// The pieces of a bar's deflection line: the intervals of its loads cut finer (about L/40, at least 0.05 m) so
// that zero crossings are found between nodes.
void lijnStukken(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten,
                 std::vector<Interval>& iv) {
  const std::vector<Interval> grof = intervallen(m, w, lasten);
  const double stap = std::max(0.05, w.L / 40.0);
  iv.clear();
  for (const Interval& g : grof) {
    const int k1 = std::max(1, static_cast<int>(std::ceil((g.x1 - g.x0) / stap - 1e-9)));
    for (int k = 0; k < k1; ++k) {
      Interval v = g;
      v.x0 = g.x0 + (g.x1 - g.x0) * k / k1;
      v.x1 = g.x0 + (g.x1 - g.x0) * (k + 1) / k1;
      const double t0 = static_cast<double>(k) / k1, t1 = static_cast<double>(k + 1) / k1;
      v.q0 = g.q0 + (g.q1 - g.q0) * t0;
      v.q1 = g.q0 + (g.q1 - g.q0) * t1;
      if (k > 0) v.P = v.M = 0;
      iv.push_back(v);
    }
  }
}

// The loads at the bar's end node, added to the right-hand side of a line of n pieces.
void eindLasten(const RekStaafWerk& w, const RekBarStretchModel& lasten, int n, std::vector<double>& rhs) {
  for (const RekStretch& s : lasten.stukken)
    if (s.pos >= w.L - 1e-9) {
      rhs[static_cast<std::size_t>(2 * n)] += s.P[2];
      rhs[static_cast<std::size_t>(2 * n + 1)] -= s.M[1];
    }
}

// The pieces of a bar's deflection line before its ends are applied: positions x (n + 1), the band of the
// chained pieces (w and slope at every position) and its right-hand side.  vormen (may be null): per piece
// what its loads take from its matrix.  A band of the size needed is written over, else allocated.
int bouwLijn(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten, std::vector<double>& x,
             std::vector<double>& rhs, RekBandMatrix& b, std::vector<RekSegmentVorm>* vormen = nullptr) {
  std::vector<Interval> iv;
  lijnStukken(m, w, lasten, iv);
  const int n = static_cast<int>(iv.size());
  if (RekBandPast(b, 2 * (n + 1), 4)) RekBandZero(b);
  else if (RekBandAlloc(b, 2 * (n + 1), 4) != REK_OK) return REK_GEHEUGEN;
  rhs.assign(2 * (n + 1), 0.0);
  if (vormen) vormen->resize(static_cast<std::size_t>(n));
  // Pieces of the same length, section and bedding share their matrix, also over bars and passes.
  thread_local RekSegmentGeheugen geheugen;
  for (int i = 0; i < n; ++i) {
    RekMat4 K;
    double F[4];
    RekSegmentVorm* vorm = vormen ? &(*vormen)[static_cast<std::size_t>(i)] : nullptr;
    if (RekSegmentMatrix(invoer(m, w, iv[i], true), K, F, &geheugen, vorm) != REK_OK) return REK_INSTABIEL;
    for (int r = 0; r < 4; ++r) {
      rhs[2 * i + r] += F[r];
      for (int c = r; c < 4; ++c) b.op(2 * i + r, 2 * i + c) += K[r][c];
    }
  }
  eindLasten(w, lasten, n, rhs);
  x.resize(n + 1);
  for (int i = 0; i <= n; ++i) x[i] = i < n ? iv[i].x0 : w.L;
  return REK_OK;
}

// The right-hand side of bouwLijn for pieces whose forms are known (a kept band of the same contact pattern
// and load positions: the same pieces): the same numbers.  False when the pieces do not match the forms.
bool lijnRhs(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten,
             const std::vector<RekSegmentVorm>& vormen, std::vector<double>& rhs) {
  std::vector<Interval> iv;
  lijnStukken(m, w, lasten, iv);
  const int n = static_cast<int>(iv.size());
  if (vormen.size() != iv.size()) return false;
  rhs.assign(2 * (n + 1), 0.0);
  for (int i = 0; i < n; ++i) {
    double F[4];
    RekSegmentLasten(invoer(m, w, iv[i], true), vormen[static_cast<std::size_t>(i)], F);
    for (int r = 0; r < 4; ++r) rhs[2 * i + r] += F[r];
  }
  eindLasten(w, lasten, n, rhs);
  return true;
}

// The end connections of the line: w and slope of both ends (rigid from 1e14, a spring from 0.001, else free).
std::array<double, 4> lijnVerbinding(const RekStaafWerk& w) {
  return {w.beginAansluiting[2], w.beginAansluiting[4], w.eindAansluiting[2], w.eindAansluiting[4]};
}

// Applies the end connections to the band (prescribed values, springs) and lists what they do to the
// right-hand side, in the order the prescription takes it (every coupled entry, also a zero one).
void eindenInBand(RekBandMatrix& b, const std::array<double, 4>& con, std::vector<RekLijnCache::Stap>& stappen) {
  stappen.clear();
  const int n = b.N / 2 - 1;
  for (int e = 0; e < 2; ++e)
    for (int s = 0; s < 2; ++s) {
      const int eq = (e == 0 ? 0 : 2 * n) + s, v = 2 * e + s;
      const double c = con[static_cast<std::size_t>(v)];
      if (c >= 1e14) {
        // As RekBandVoorschrijven: the column times the value moves to the right-hand side.
        for (int i = std::max(0, eq - b.W + 1); i < eq; ++i) {
          double& k = b.op(i, eq);
          stappen.push_back({0, i, v, k});
          k = 0;
        }
        for (int j = eq + 1; j < std::min(b.N, eq + b.W); ++j) {
          double& k = b.op(eq, j);
          stappen.push_back({0, j, v, k});
          k = 0;
        }
        b.op(eq, eq) = 1;
        stappen.push_back({1, eq, v, 0.0});
      } else if (c >= 0.001) {
        b.op(eq, eq) += c;
        stappen.push_back({2, eq, v, c});
      }
    }
}

void eindenInRhs(const std::vector<RekLijnCache::Stap>& stappen, const double eind[4], double* rhs) {
  for (const RekLijnCache::Stap& st : stappen) {
    const double v = eind[st.waarde];
    switch (st.soort) {
      case 0: rhs[st.doel] -= st.c * v; break;
      case 1: rhs[st.doel] = v; break;
      default: rhs[st.doel] += st.c * v; break;
    }
  }
}

// w and slope (= -theta_y') of both ends from the node values through the bar's connections.
void eindWaarden(const RekStaafWerk& w, const double* verpl, const std::vector<int>& positie, double eind[4]) {
  const RekVec6 d = RekBarEndDisplacementsLocal(w, verpl, positie);
  eind[0] = d[1];
  eind[1] = -d[2];
  eind[2] = d[4];
  eind[3] = -d[5];
}

// A new number for a band built or factorised (never 0, which stands for none).
unsigned volgendNummer(RekLijnCache& c) {
  if (++c.teller == 0) ++c.teller;
  return c.teller;
}

// The kept line of the bar's present contact pattern and loads.  Without one, a new line: on the kept band of
// the same pattern and load positions only its right-hand side is computed, else a new band is built too.
RekLijnCache::Lijn* zoekLijn(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten,
                             RekLijnCache& c, int& rc) {
  rc = REK_OK;
  if (c.oplossing == 0 || c.lastenVan != c.oplossing) {
    RekLijnLasten(lasten, c.lasten);
    // The temperatures of the line and the path of its loads belong to the key too.
    c.lasten.insert(c.lasten.end(), {w.lijn.tempUniform, w.lijn.tempGradient, RekStukkenPad(w) ? 1.0 : 0.0});
    // The pieces of a line follow from its breakpoints and contact pattern (with the bar's parts, lengths and
    // beddings, which stay within one analysis), its breakpoints from the set the loads give and the pattern.
    lastBreekpunten(w, lasten, c.posities);
    std::sort(c.posities.begin(), c.posities.end());
    c.lastenVan = c.oplossing;
  }
  ++c.klok;
  const std::uint64_t sleutel = RekContactSleutel(w.contact);
  auto past = [&](RekLijnCache::Lijn& l) {
    if (l.contactSleutel != sleutel || l.band >= c.banden.size() || l.bandBouw == 0 ||
        c.banden[l.band].bouw != l.bandBouw)
      return false;
    if (c.oplossing == 0 || l.oordeelVan != c.oplossing) {
      l.lastenGelijk = RekZelfdeGetallen(l.lasten, c.lasten);
      l.oordeelVan = c.oplossing;
    }
    return l.lastenGelijk && RekZelfdeContact(l.contact, w.contact);
  };
  if (RekLijnCache::Lijn* kept = RekZoekBewaard(c.lijnen, c.laatste, c.klok, past)) {
    c.banden[kept->band].gebruikt = c.klok;
    return kept;
  }
  auto bandPast = [&](RekLijnCache::Band& b) {
    if (b.contactSleutel != sleutel || b.bouw == 0) return false;
    if (c.oplossing == 0 || b.oordeelVan != c.oplossing) {
      b.positiesGelijk = RekZelfdeGetallen(b.posities, c.posities);
      b.oordeelVan = c.oplossing;
    }
    return b.positiesGelijk && RekZelfdeContact(b.contact, w.contact);
  };
  RekLijnCache::Band* b = RekZoekBewaard(c.banden, c.laatsteBand, c.klok, bandPast);
  RekLijnCache::Lijn* l = &RekPlaatsBewaard(c.lijnen, RekLijnCache::kMax, c.laatste);
  l->bandBouw = 0;
  l->nulVan = 0;
  l->contact.clear();
  if (!b || !lijnRhs(m, w, lasten, b->vormen, l->rhs)) {
    b = &RekPlaatsBewaard(c.banden, RekLijnCache::kMaxBanden, c.laatsteBand);
    b->bouw = 0;  // void until built: its lines and key no longer hold
    b->factorGeldig = false;
    b->eenheidKlaar = false;
    rc = bouwLijn(m, w, lasten, b->x, l->rhs, b->band, &b->vormen);
    if (rc != REK_OK) return nullptr;
    b->contact = w.contact;
    b->contactSleutel = sleutel;
    b->posities = c.posities;
    b->oordeelVan = c.oplossing;
    b->positiesGelijk = true;
    b->bouw = volgendNummer(c);
  }
  b->gebruikt = c.klok;
  l->band = static_cast<std::size_t>(b - c.banden.data());
  l->bandBouw = b->bouw;
  l->contact = w.contact;
  l->contactSleutel = sleutel;
  l->lasten = c.lasten;
  l->oordeelVan = c.oplossing;
  l->lastenGelijk = true;
  l->gebruikt = c.klok;
  return l;
}

// The kept line of the bar's loads and contact pattern with its band factorised for the present connections.
RekLijnCache::Lijn* lijnMetFactor(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten,
                                  RekLijnCache& cache, int& rc) {
  RekLijnCache::Lijn* l = zoekLijn(m, w, lasten, cache, rc);
  if (!l) return nullptr;
  RekLijnCache::Band& b = cache.banden[l->band];
  const std::array<double, 4> con = lijnVerbinding(w);
  if (b.factorGeldig && std::memcmp(b.verbinding.data(), con.data(), sizeof con) == 0) return l;
  // The band with these end connections, factorised once for every line and end value to come.
  b.factorGeldig = false;
  b.eenheidKlaar = false;
  b.zoekingen = 0;
  if (!RekBandPast(b.factor, b.band.N, b.band.W) && RekBandAlloc(b.factor, b.band.N, b.band.W) != REK_OK) {
    rc = REK_GEHEUGEN;
    return nullptr;
  }
  RekBandCopy(b.factor, b.band);
  eindenInBand(b.factor, con, b.stappen);
  int fout = 0;
  if (RekBandFactor(b.factor, fout) != REK_OK) {
    rc = REK_INSTABIEL;
    return nullptr;
  }
  b.verbinding = con;
  b.factorGeldig = true;
  b.factorNr = volgendNummer(cache);
  return l;
}

// w of a solution by equation (w and slope at every position) into w, and the largest magnitude of all its
// numbers (slopes included: the margin of zekereTekens is taken on the whole solution).
double wEnGrootste(const double* v, std::size_t stride, std::size_t N, double* w) {
  double grootste = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const double e = v[stride * i];
    grootste = std::max(grootste, std::fabs(e));
    if (i % 2 == 0) w[i / 2] = e;
  }
  return grootste;
}

// Solves the line's w with the end values 0 on its band's factorisation.
void nulLijn(const RekLijnCache::Band& b, RekLijnCache::Lijn& l, std::vector<double>& werk) {
  const double nulEind[4] = {0, 0, 0, 0};
  werk = l.rhs;
  eindenInRhs(b.stappen, nulEind, werk.data());
  RekBandSolve(b.factor, werk.data());
  l.nul.resize(werk.size() / 2);
  l.nulGrootste = wEnGrootste(werk.data(), 1, werk.size(), l.nul.data());
  l.nulVan = b.factorNr;
}

// The unit solutions of a band's factorisation and the line's w with end values 0, in one sweep of five
// right-hand sides by equation: column 0 end values 0, column 1 + j end value j equal to 1.
void eenheidsLijnen(RekLijnCache::Band& b, RekLijnCache::Lijn& l) {
  const std::size_t N = static_cast<std::size_t>(b.factor.N), n = N / 2;
  std::vector<double> v(5 * N, 0.0);
  const double nulEind[4] = {0, 0, 0, 0};
  std::vector<double> r = l.rhs;
  eindenInRhs(b.stappen, nulEind, r.data());
  for (std::size_t i = 0; i < N; ++i) v[5 * i] = r[i];
  for (int j = 0; j < 4; ++j) {
    double eind[4] = {0, 0, 0, 0};
    eind[j] = 1;
    std::fill(r.begin(), r.end(), 0.0);
    eindenInRhs(b.stappen, eind, r.data());
    for (std::size_t i = 0; i < N; ++i) v[5 * i + 1 + static_cast<std::size_t>(j)] = r[i];
  }
  RekBandSolveMeer(b.factor, v.data(), 5);
  l.nul.resize(n);
  l.nulGrootste = wEnGrootste(v.data(), 5, N, l.nul.data());
  l.nulVan = b.factorNr;
  b.eenheid.resize(4 * n);
  for (std::size_t j = 0; j < 4; ++j)
    b.eenheidGrootste[j] = wEnGrootste(v.data() + 1 + j, 5, N, b.eenheid.data() + j * n);
  b.eenheidKlaar = true;
}

// The exact line: the line's right-hand side with the end values, solved with its band's factorisation.
void losLijn(const RekLijnCache::Band& b, const RekLijnCache::Lijn& l, const double eind[4],
             std::vector<double>& rhs, std::vector<double>* x, std::vector<double>& wz) {
  rhs = l.rhs;
  eindenInRhs(b.stappen, eind, rhs.data());
  RekBandSolve(b.factor, rhs.data());
  if (x) *x = b.x;
  const std::size_t n = b.x.size();
  wz.resize(n);
  for (std::size_t i = 0; i < n; ++i) wz[i] = rhs[2 * i];
}

// Relative margin on the sum of the unit lines against the solved line: far above the rounding of either.
constexpr double kTekenMarge = 1e-6;

// w along the line from the unit solutions, when the sign of every value is certain and no two neighbours have
// opposite signs: then the solved line has no zero crossing either and its values have these signs, which is
// all the contact search takes from them.  An end whose w is prescribed holds the end value exactly (as in the
// solved line).  False when a value lies within the margin of 0 (the line must be solved).
bool zekereTekens(const RekLijnCache::Band& b, const RekLijnCache::Lijn& l, const double eind[4],
                  std::vector<double>& wz) {
  const std::size_t n = b.x.size();
  if (l.nul.size() != n || b.eenheid.size() != 4 * n) return false;  // not made for this band: solve the line
  double schaal = l.nulGrootste;
  for (int j = 0; j < 4; ++j) schaal += std::fabs(eind[j]) * b.eenheidGrootste[static_cast<std::size_t>(j)];
  const double marge = kTekenMarge * schaal;
  if (!std::isfinite(marge)) return false;
  // w = nul + sum over j of eind[j] u_j, per position the additions in the order of j (in one sweep).
  wz.resize(n);
  {
    const double *u0 = b.eenheid.data(), *u1 = u0 + n, *u2 = u1 + n, *u3 = u2 + n;
    const double e0 = eind[0], e1 = eind[1], e2 = eind[2], e3 = eind[3];
    const double* nul = l.nul.data();
    double* uit = wz.data();
    for (std::size_t i = 0; i < n; ++i) {
      double v = nul[i];
      v += e0 * u0[i];
      v += e1 * u1[i];
      v += e2 * u2[i];
      v += e3 * u3[i];
      uit[i] = v;
    }
  }
  const bool vastBegin = b.verbinding[0] >= 1e14, vastEind = b.verbinding[2] >= 1e14;
  if (vastBegin) wz[0] = eind[0];
  if (vastEind) wz[n - 1] = eind[2];
  // The values between the prescribed ends must all lie beyond the margin on one side (a value within it, or
  // values on both sides, which make a crossing, need the solved line) ...
  const std::size_t i0 = vastBegin ? 1 : 0, i1 = vastEind ? n - 1 : n;
  int teken = 0;
  if (i0 < i1) {
    double laagste = wz[i0], hoogste = wz[i0], som = 0;
    for (std::size_t i = i0; i < i1; ++i) {
      laagste = std::min(laagste, wz[i]);
      hoogste = std::max(hoogste, wz[i]);
      som += wz[i];  // not finite when a value is not (min and max pass over a NaN)
    }
    if (!std::isfinite(som)) return false;
    if (laagste > marge) teken = 1;
    else if (hoogste < -marge) teken = -1;
    else return false;
  }
  // ... and a prescribed end value (exact, its sign certain) must not lie on the other side.
  auto tegen = [&teken](double v) {
    const int t = v > 0 ? 1 : v < 0 ? -1 : 0;
    if (t * teken < 0) return true;
    if (t != 0) teken = t;
    return false;
  };
  if (vastBegin && tegen(wz[0])) return false;
  if (vastEind && n > 1 && tegen(wz[n - 1])) return false;
  return true;
}

}  // namespace

namespace {

// Work storage of the contact search, one per thread for every bar: it stays in the nearest cache from bar to
// bar (storage kept per bar was met cold at every bar of a pass) and is not allocated again.
struct ContactWerk {
  std::vector<double> rhs, x, wz, kruis, starts;
  std::vector<RekContactStuk> patroon, oud;
};
ContactWerk& contactWerk() {
  thread_local ContactWerk w;
  return w;
}

// The line of the bar's loads `lasten` (its stretches on the stretch path, else RekDeflectionLoads).
int doorbuigingslijn(const RekenModel& m, const RekStaafWerk& w, const RekBarStretchModel& lasten, const double* verpl,
                     const std::vector<int>& positie, std::vector<double>& x, std::vector<double>& wz,
                     RekLijnCache* cache) {
  double eind[4];
  eindWaarden(w, verpl, positie, eind);
  if (!cache) {
    RekBandMatrix b;
    std::vector<double> rhs;
    if (const int rc = bouwLijn(m, w, lasten, x, rhs, b); rc != REK_OK) return rc;
    std::vector<RekLijnCache::Stap> stappen;
    eindenInBand(b, lijnVerbinding(w), stappen);
    eindenInRhs(stappen, eind, rhs.data());
    int fout = 0;
    if (RekBandFactor(b, fout) != REK_OK) return REK_INSTABIEL;
    RekBandSolve(b, rhs.data());
    const std::size_t n = x.size();
    wz.resize(n);
    for (std::size_t i = 0; i < n; ++i) wz[i] = rhs[2 * i];
    return REK_OK;
  }
  int rc = REK_OK;
  const RekLijnCache::Lijn* l = lijnMetFactor(m, w, lasten, *cache, rc);
  if (!l) return rc;
  losLijn(cache->banden[l->band], *l, eind, contactWerk().rhs, &x, wz);
  return REK_OK;
}

}  // namespace

int RekBarDeflectionLine(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, const double* verpl,
                         const std::vector<int>& positie, std::vector<double>& x, std::vector<double>& wz,
                         RekLijnCache* cache) {
  if (RekStukkenPad(w)) return doorbuigingslijn(m, w, w.stukken, verpl, positie, x, wz, cache);
  RekBarStretchModel lasten;
  RekDeflectionLoads(ctx, m, w, lasten);
  return doorbuigingslijn(m, w, lasten, verpl, positie, x, wz, cache);
}

bool RekBeddingContact(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, const double* verpl,
                       const std::vector<int>& positie, RekLijnCache* cache) {
  ContactWerk& werk = contactWerk();
  const std::vector<double>* xp = &werk.x;  // the positions of the line (a kept band's own)
  std::vector<double>& wz = werk.wz;
  std::vector<double>& kruis = werk.kruis;
  std::vector<double>& starts = werk.starts;
  std::vector<RekContactStuk>& patroon = werk.patroon;
  bool zonderKruising = false;  // the signs of w are certain and never change along the bar
  if (cache) {
    int rc = REK_OK;
    // A bedded bar's loads are on the stretch path.
    RekBarStretchModel eigenLasten;
    if (!RekStukkenPad(w)) RekDeflectionLoads(ctx, m, w, eigenLasten);
    RekLijnCache::Lijn* l = lijnMetFactor(m, w, RekStukkenPad(w) ? w.stukken : eigenLasten, *cache, rc);
    if (!l) return false;
    RekLijnCache::Band& b = cache->banden[l->band];
    double eind[4];
    eindWaarden(w, verpl, positie, eind);
    // Most lines keep one side of the bedding: their signs are certain without solving, once the unit
    // solutions are made.  They cost some five solves, so a factorisation's first two searches solve their
    // line and its third makes them.
    if (!b.eenheidKlaar && ++b.zoekingen >= 3) eenheidsLijnen(b, *l);
    else if (b.eenheidKlaar && l->nulVan != b.factorNr) nulLijn(b, *l, werk.rhs);
    zonderKruising = b.eenheidKlaar && zekereTekens(b, *l, eind, wz);
    if (!zonderKruising) losLijn(b, *l, eind, werk.rhs, nullptr, wz);
    xp = &b.x;
  } else if (RekBarDeflectionLine(ctx, m, w, verpl, positie, werk.x, wz) != REK_OK) {
    return false;
  }
  const std::vector<double>& x = *xp;
  kruis.clear();
  // Signs that never change leave no crossing to look for.
  for (size_t i = 0; !zonderKruising && i + 1 < x.size() && kruis.size() < 254; ++i) {
    if ((wz[i] < 0 && wz[i + 1] > 0) || (wz[i] > 0 && wz[i + 1] < 0))
      kruis.push_back(x[i] + (x[i + 1] - x[i]) * wz[i] / (wz[i] - wz[i + 1]));
  }
  starts.assign(1, 0.0);
  for (double c : kruis) {
    if (c < 0.05) continue;
    // At least 0.1 m from either end; a bar too short for both margins takes its crossing in the middle.
    c = w.L > 0.2 ? std::clamp(c, 0.1, w.L - 0.1) : w.L / 2;
    for (const RekStretch& s : w.stukken.stukken)
      if (std::fabs(s.pos - c) <= 0.05) {
        c = s.pos;
        break;
      }
    if (c > starts.back() + 1e-9 && c < w.L) starts.push_back(c);
  }
  // The stretches' middles come in ascending order: the search goes on from the piece found before (the first
  // piece whose end is not below the position, as a search from the start finds it), halving the rest of the
  // positions (they ascend).
  size_t vanaf = 0;
  auto wOp = [&](double p) {
    if (vanaf + 1 < x.size()) {
      const auto eind = std::lower_bound(x.begin() + static_cast<std::ptrdiff_t>(vanaf) + 1, x.end(), p);
      if (eind != x.end()) {
        const size_t i = static_cast<size_t>(eind - x.begin()) - 1;
        vanaf = i;
        return wz[i] + (wz[i + 1] - wz[i]) * (p - x[i]) / (x[i + 1] - x[i]);
      }
    }
    return wz.back();
  };
  const bool onder = (w.beddingRichting & 1) != 0;
  patroon.clear();
  bool iets = false;
  for (size_t i = 0; i < starts.size(); ++i) {
    const double eind = i + 1 < starts.size() ? starts[i + 1] : w.L;
    const double wm = wOp((starts[i] + eind) / 2);
    const bool op = onder ? wm > 0 : wm < 0;
    iets = iets || op;
    patroon.push_back({starts[i], op ? 1 : 0});
  }
  if (!iets) patroon.clear();
  w.contact.assign(patroon.begin(), patroon.end());
  return true;
}

double RekContactLengte(const RekStaafWerk& w) {
  if (w.contact.empty()) return w.L;
  double l = 0;
  for (size_t i = 0; i < w.contact.size(); ++i) {
    const double eind = i + 1 < w.contact.size() ? w.contact[i + 1].pos : w.L;
    if (!w.contact[i].opgelicht) l += eind - w.contact[i].pos;
  }
  return l;
}

double RekBeddingConvergence(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk,
                             const double* verpl, const std::vector<int>& positie, bool& opgelicht,
                             double& opgelichteLengte, double vorigeOpgelichteLengte,
                             std::vector<RekLijnCache>* lijnen) {
  opgelicht = false;
  opgelichteLengte = 0;
  if (m.beddingZonderLoslaten) return 0;
  double maxVerschuiving = 0;
  std::vector<std::size_t> staven;  // the bars searched, in order
  for (std::size_t wi = 0; wi < werk.size(); ++wi)
    if (!werk[wi].inactief && werk[wi].liftOffMogelijk()) staven.push_back(wi);
  if (lijnen && !staven.empty() && lijnen->size() != werk.size()) lijnen->resize(werk.size());
  for (std::size_t k = 0; k < staven.size(); ++k) {
    const std::size_t wi = staven[k];
    RekStaafWerk& w = werk[wi];
    RekLijnCache* cache = lijnen ? &(*lijnen)[wi] : nullptr;
    std::vector<RekContactStuk>& oud = contactWerk().oud;
    oud.assign(w.contact.begin(), w.contact.end());
    if (!RekBeddingContact(ctx, m, w, verpl, positie, cache)) continue;
    const size_t n = w.contact.size();
    if (n == oud.size()) {
      for (size_t i = 0; i < n; ++i) maxVerschuiving = std::max(maxVerschuiving, std::fabs(w.contact[i].pos - oud[i].pos));
      opgelichteLengte += w.L - RekContactLengte(w);
    } else {
      const bool verandert = n < 26 ? (n < 6 || !oud.empty() || vorigeOpgelichteLengte > 0.25) : !oud.empty();
      if (verandert) maxVerschuiving = 1e10;
    }
    if (!w.contact.empty()) opgelicht = true;
  }
  return maxVerschuiving;
}

}  // namespace kprek
