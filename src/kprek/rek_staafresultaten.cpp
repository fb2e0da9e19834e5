// Results along the bars of a case: the chain of result points of one bar and family from its end values,
// sections and span loads, the load codes and the result lists of all bars after a case.
#include "rek_staafresultaten.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "rek_band.h"
#include "rek_bedding.h"
#include "rek_gevallen.h"
#include "rek_segment.h"

namespace kprek {

namespace {

constexpr double kVrij = 0.001;      // connection values below this are released (as the bar stiffness)
constexpr double kGebed = 0.01;      // bedding values from this on act (as the segment stiffness)
constexpr double kMaxLambdaStuk = 2.0;  // bedded stretches are cut into pieces of lambda l <= 2

int richtingIndex(char r) { return r == 'X' ? 0 : r == 'Y' ? 1 : 2; }

}  // namespace

int RekLoadCode(int code, int kolom) {
  if (kolom < 1 || kolom > 3 || code < 1 || code > 36) return 0;
  if (code == 1) return kolom == 1 ? 2 : kolom == 2 ? 4 : 1;
  int basis = code, ref = 1;
  if (code >= 28) {
    basis = code - 24;
    ref = 3;
  } else if (code >= 16) {
    basis = code - 12;
    ref = 2;
  }
  if (basis < 4 || basis > 12) return 0;
  static const int soort[3] = {2, 3, 1};  // distributed, force, moment
  if (kolom == 1) return soort[(basis - 4) % 3];
  if (kolom == 2) return 1 + (basis - 4) / 3;
  return ref;
}

int RekStaafBelastingCode(int soort) {
  static const int tabel[17] = {10, 4, 34, 28, 22, 16, 0, 11, 5, 23, 17, 9, 0, 0, 40, 41, 42};
  return (soort >= 1 && soort <= 17) ? tabel[soort - 1] : 0;
}

double RekProjectedLengthRatio(int as, double dx, double dy, double dz, double L) {
  if (L <= 0) return 0;
  switch (as) {
    case 1: return std::sqrt(dy * dy + dz * dz) / L;
    case 2: return std::sqrt(dx * dx + dz * dz) / L;
    case 3: return std::sqrt(dx * dx + dy * dy) / L;
    default: return 0;
  }
}

std::vector<RekSpanLast> RekDecodeSpanLoads(const std::vector<RekStaafLast>& lasten, int staaf,
                                            const std::vector<RekSectieRij>& secties, double L) {
  std::vector<RekSpanLast> uit;
  for (const RekStaafLast& l : lasten) {
    if (l.code == 0) break;
    if (l.staaf != staaf) continue;
    const int code = std::abs(l.code);
    const int k = RekLoadCode(code, 1), d = RekLoadCode(code, 2), ref = RekLoadCode(code, 3);
    if (k == 0) continue;
    RekSpanLast s;
    s.soort = k == 1 ? 'M' : k == 2 ? (d == 4 ? 'W' : 'Q') : 'P';
    s.richting = d == 1 || d == 4 ? 'X' : d == 2 ? 'Y' : 'Z';
    s.assen = ref == 1 ? 'L' : ref == 2 ? 'G' : 'P';
    s.w1 = l.waarde1;
    s.w2 = k == 2 ? l.waarde2 : l.waarde1;
    s.a = l.a;
    s.b = l.b;
    s.factor = std::fabs(l.factor) >= 0.001 ? l.factor : 1.0;
    if (l.code > 0) {
      uit.push_back(s);
      continue;
    }
    // Self-weight type: value x A x section value per section stretch.
    double x = 0;
    for (const RekSectieRij& r : secties) {
      if (r.lengte <= 0) break;
      RekSpanLast p = s;
      p.w1 = s.w1 * r.A * r.waarde;
      p.w2 = s.w2 * r.A * r.waarde;
      p.a = x;
      p.b = std::max(0.0, L - x - r.lengte);
      uit.push_back(p);
      x += r.lengte;
    }
  }
  return uit;
}

namespace {

// A span load in bar axes: families and values after the projection and the turn into bar axes.
struct LokaleLast {
  char soort;   // 'Q', 'P', 'M', 'W', 'T'
  int as;       // 0 x', 1 y', 2 z'
  double w1, w2, a, e;  // values, start and end position
};

void lokaal(const RekStaafInvoer& in, bool temperatuur, std::vector<LokaleLast>& uit) {
  uit.clear();
  const double dx = in.p2[0] - in.p1[0], dy = in.p2[1] - in.p1[1], dz = in.p2[2] - in.p1[2];
  const double L = in.L > 0 ? in.L : std::sqrt(dx * dx + dy * dy + dz * dz);
  const double lp = std::sqrt(dx * dx + dy * dy);
  const double c = lp > 0 ? dx / lp : 1.0, sn = lp > 0 ? dy / lp : 0.0;
  for (const RekSpanLast& bron : in.lasten) {
    if (bron.soort == 'T') {
      if (temperatuur) uit.push_back({'T', 2, bron.w1 * bron.factor, bron.w2 * bron.factor, bron.a, L});
      continue;
    }
    if (std::fabs(bron.w1) < 1e-5 && std::fabs(bron.w2) < 1e-5) continue;
    RekSpanLast l = bron;
    const double f = l.factor;
    if (l.assen == 'L') {
      const int as = l.soort == 'W' ? 0 : richtingIndex(l.richting);
      uit.push_back({l.soort, as, l.w1 * f, l.w2 * f, l.a, L - l.b});
      continue;
    }
    const int r = richtingIndex(l.richting);
    const double comp[3] = {dx, dy, dz};
    const double w = L > 0 ? std::sqrt(std::max(0.0, L * L - comp[r] * comp[r])) / L : 0.0;
    if (w > 1e-5) {
      l.a /= w;
      l.b /= w;
    }
    if (l.soort == 'Q' && l.assen == 'P') {
      l.w1 *= w;
      l.w2 *= w;
    }
    double g1[3] = {0, 0, 0}, g2[3] = {0, 0, 0};
    g1[r] = l.w1;
    g2[r] = l.w2;
    const double l1[3] = {c * g1[0] + sn * g1[1], -sn * g1[0] + c * g1[1], g1[2]};
    const double l2[3] = {c * g2[0] + sn * g2[1], -sn * g2[0] + c * g2[1], g2[2]};
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(l1[i]) + std::fabs(l2[i]) <= 0.001) continue;
      uit.push_back({l.soort, i, l1[i] * f, l2[i] * f, l.a, L - l.b});
    }
  }
}

// The work lists of the cuts and load rows, kept from bar to bar.
struct SnedeWerk {
  std::vector<LokaleLast> lasten;
  std::vector<double> s, g, m;
  std::vector<int> idx;
};

// families: bit f set for every family f whose rows are wanted (the rows of the others are left empty and their
// loads are not placed).
bool plaatsLasten(const RekStaafInvoer& in, RekLastRijen& rij, int capaciteit, bool temperatuur, SnedeWerk& w,
                  unsigned families = 0x1e) {
  const double L = in.L;
  lokaal(in, temperatuur, w.lasten);
  const std::vector<LokaleLast>& lasten = w.lasten;
  std::vector<double>& s = w.s;
  s.assign(1, 0.0);
  double x = 0;
  for (const RekSectieRij& r : in.secties) {
    if (r.lengte <= 0) break;
    x += r.lengte;
    if (x < L - 1e-9) s.push_back(x);
  }
  for (const LokaleLast& l : lasten) {
    if (l.soort == 'T') continue;
    if (l.a > 0 && l.a < L) s.push_back(l.a);
    if ((l.soort == 'Q' || l.soort == 'W') && l.e < L && l.e > 0) s.push_back(l.e);
  }
  s.push_back(L);
  if (static_cast<int>(s.size()) > capaciteit + 1) return false;
  std::vector<int>& idx = w.idx;
  idx.resize(s.size());
  RekSortIndex(s.data(), idx.data(), static_cast<int>(s.size()));
  std::vector<double>& g = w.g;
  g.clear();
  for (int i : idx) g.push_back(s[i - 1]);
  // Neighbours closer than 0.001 m are one: the smaller in the first half, the larger in the second.
  std::vector<double>& m = w.m;
  m.clear();
  const double half = g.back() / 2;
  for (double v : g) {
    if (!m.empty() && v - m.back() < 0.001) {
      if (v > half) m.back() = v;
      continue;
    }
    m.push_back(v);
  }
  m.front() = 0.0;
  m.back() = L;
  for (size_t i = 1; i + 1 < m.size(); ++i) m[i] = RekAfronden3(m[i]);
  if (m.size() >= 2 && m[m.size() - 1] - m[m.size() - 2] < 0.0005) m.erase(m.end() - 2);
  if (static_cast<int>(m.size()) - 1 > capaciteit) return false;
  rij.snede = m;
  const int n = static_cast<int>(m.size()) - 1;
  // The rows keep their storage from bar to bar: sized (rarely changed) and zeroed in place.
  auto nul = [](std::vector<double>& v, int grootte) {
    if (static_cast<int>(v.size()) != grootte) v.resize(static_cast<size_t>(grootte));
    for (double& x : v) x = 0.0;
  };
  for (int f = 0; f < 5; ++f) {
    const bool gevraagd = (families >> f) & 1u;
    nul(rij.q0[f], gevraagd ? n : 0);
    nul(rij.q1[f], gevraagd ? n : 0);
    nul(rij.P[f], gevraagd ? n + 1 : 0);
    nul(rij.C[f], gevraagd ? n + 1 : 0);
  }
  auto gevraagd = [families](int f) { return ((families >> f) & 1u) != 0; };
  auto snedeBij = [&](double a) {
    int best = -1;
    double d = 0.002;
    for (int i = 0; i <= n; ++i)
      if (std::fabs(m[i] - a) <= d) {
        d = std::fabs(m[i] - a);
        best = i;
      }
    return best;
  };
  for (const LokaleLast& l : lasten) {
    if (l.soort == 'T') continue;
    if (l.soort == 'Q' || l.soort == 'W') {
      const int fam = l.soort == 'W' ? 4 : l.as == 0 ? 1 : l.as == 1 ? 2 : 3;
      if (!gevraagd(fam)) continue;
      const double sg = (fam == 1 || fam == 4) ? -1.0 : 1.0;
      const double lengte = l.e - l.a;
      const double helling = std::fabs(lengte) > 0.001 ? (l.w2 - l.w1) / lengte : 1.0;
      for (int i = 0; i < n; ++i) {
        if (m[i + 1] <= l.a + 0.001) continue;
        if ((m[i] + m[i + 1]) / 2 > l.e) break;
        rij.q0[fam][i] += sg * (l.w1 + helling * (m[i] - l.a));
        rij.q1[fam][i] += sg * (l.w1 + helling * (m[i + 1] - l.a));
      }
    } else if (l.soort == 'P') {
      const int i = snedeBij(l.a);
      if (i < 0) continue;
      const int fam = l.as == 0 ? 1 : l.as == 1 ? 2 : 3;
      if (!gevraagd(fam)) continue;
      rij.P[fam][i] += (fam == 1 ? -1.0 : 1.0) * l.w1;
    } else if (l.soort == 'M') {
      const int i = snedeBij(l.a);
      if (i < 0) continue;
      const int fam = l.as == 0 ? 4 : l.as == 1 ? 3 : 2;
      if (!gevraagd(fam)) continue;
      if (l.as == 0) rij.P[4][i] -= l.w1;       // torque: family 4
      else if (l.as == 1) rij.C[3][i] += l.w1;  // about y': bending of family 3
      else rij.C[2][i] += l.w1;                 // about z': bending of family 2
    }
  }
  return true;
}

}  // namespace

bool RekPlaceSpanLoads(const RekStaafInvoer& in, RekLastRijen& rij, int capaciteit, bool temperatuur) {
  SnedeWerk w;
  return plaatsLasten(in, rij, capaciteit, temperatuur, w);
}

std::array<double, 12> RekEindPuntLasten(const RekStaafInvoer& in) {
  std::array<double, 12> uit{};
  RekLastRijen rij;
  SnedeWerk w;
  // Families 3 (force along z', moment about y') and 4 (torque); the cuts of every load, without a capacity.
  if (!plaatsLasten(in, rij, std::numeric_limits<int>::max() - 1, false, w, (1u << 3) | (1u << 4))) return uit;
  const std::size_t n = rij.snede.size() - 1;
  for (std::size_t einde = 0; einde < 2; ++einde) {
    const std::size_t i = einde == 0 ? 0 : n;
    uit[6 * einde + 2] = rij.P[3][i];
    uit[6 * einde + 3] = -rij.P[4][i];  // family 4 holds minus the torque
    uit[6 * einde + 4] = rij.C[3][i];
  }
  return uit;
}

namespace {

// One piece of a bending chain: a polynomial stretch or a bedded one.
struct Stuk {
  double s = 0, l = 0;      // start, length
  double EI = 0, GAs = 0, k = 0, T = 0;  // T: thermal term EI kappa_T
  double q0 = 0, q1 = 0;    // load at both ends
};

// Point of a bending piece from the state (Q, M, psi, w) at its start.
RekResultPoint buigPunt(const Stuk& p, const double t[4]) {
  RekResultPoint r;
  r.RI = 3;
  r.start = p.s;
  r.lengte = p.l;
  if (p.k > 0) {
    RekFoundationCoefficients(t, p.EI, p.k, p.q0, p.q1, p.l, r.c);
    return r;
  }
  r.c[0] = p.l > 0 ? (p.q1 - p.q0) / p.l : 0.0;
  r.c[1] = p.q0 - r.c[0] * p.s;
  r.c[6] = p.EI;
  r.c[7] = p.GAs;
  r.thermisch = p.T;
  // RekIntegratePolynomial of the point as it is filled in, at its start (the same operations in the same order;
  // the powers made here once instead of through the context's cache).
  double W[7];
  W[0] = 1.0;
  for (int k = 1; k < 7; ++k) W[k] = W[k - 1] * p.s / k;
  auto integraal = [&](int niveau) {
    double c[6];
    for (int i = 0; i < 6; ++i) c[i] = r.c[i];
    if (r.thermisch != 0 && niveau >= 3) c[3] -= r.thermisch;
    double som = 0;
    for (int i = 1; i <= niveau + 2 && i <= 6; ++i) som += c[i - 1] * W[niveau - i + 2];
    return std::fabs(som) > 1e-15 ? som / 1.0 : 0.0;
  };
  double v = integraal(1);
  r.c[2] = t[0] - v;
  v = integraal(2);
  r.c[3] = t[1] - v;
  v = integraal(3);
  r.c[4] = t[2] * p.EI - v;
  v = integraal(4);
  const double schuif = p.GAs > 0 ? (t[1] - r.c[3]) / p.GAs : 0.0;
  r.c[5] = (t[3] + schuif) * p.EI - v;
  return r;
}

void toestandOp(RekContext& ctx, const RekResultPoint& r, double X, double t[4]) {
  for (int n = 1; n <= 4; ++n) RekResultPointValue(ctx, r, n, 3, X, t[n - 1]);
}

// End forces of a piece on its nodes in the conjugates of (w, psi): f = K d + f0, d = (w0, psi0, wl, psil),
// f = (Q(0), -M(0), -Q(l), M(l)).
struct StukMatrix {
  double K[4][4];
  double f0[4];
};

bool stukMatrix(RekContext& ctx, const Stuk& p, StukMatrix& sm) {
  // Transfer: end state as an affine function of the start state (Q0, M0, psi0, w0).
  double basis[4];
  double J[4][4];
  {
    const double nul[4] = {0, 0, 0, 0};
    toestandOp(ctx, buigPunt(p, nul), p.s + p.l, basis);
  }
  for (int j = 0; j < 4; ++j) {
    double e[4] = {0, 0, 0, 0};
    e[j] = 1.0;
    double t[4];
    toestandOp(ctx, buigPunt(p, e), p.s + p.l, t);
    for (int i = 0; i < 4; ++i) J[i][j] = t[i] - basis[i];
  }
  // (psiL, wL) = A (Q0, M0) + B (psi0, w0) + b
  const double a11 = J[2][0], a12 = J[2][1], a21 = J[3][0], a22 = J[3][1];
  const double det = a11 * a22 - a12 * a21;
  if (!(std::fabs(det) > 0) || !std::isfinite(det)) return false;
  const double inv[2][2] = {{a22 / det, -a12 / det}, {-a21 / det, a11 / det}};
  auto krachten = [&](const double d[4], double f[4]) {
    // d = (w0, psi0, wl, psil)
    const double rest0 = d[3] - (J[2][2] * d[1] + J[2][3] * d[0] + basis[2]);
    const double rest1 = d[2] - (J[3][2] * d[1] + J[3][3] * d[0] + basis[3]);
    const double Q0 = inv[0][0] * rest0 + inv[0][1] * rest1;
    const double M0 = inv[1][0] * rest0 + inv[1][1] * rest1;
    const double QL = J[0][0] * Q0 + J[0][1] * M0 + J[0][2] * d[1] + J[0][3] * d[0] + basis[0];
    const double ML = J[1][0] * Q0 + J[1][1] * M0 + J[1][2] * d[1] + J[1][3] * d[0] + basis[1];
    f[0] = Q0;
    f[1] = -M0;
    f[2] = -QL;
    f[3] = ML;
  };
  const double nul[4] = {0, 0, 0, 0};
  krachten(nul, sm.f0);
  for (int j = 0; j < 4; ++j) {
    double d[4] = {0, 0, 0, 0};
    d[j] = 1.0;
    double f[4];
    krachten(d, f);
    for (int i = 0; i < 4; ++i) sm.K[i][j] = f[i] - sm.f0[i];
  }
  return true;
}

const RekSectieRij* sectieOp(const RekStaafInvoer& in, double x) {
  if (in.secties.empty()) return nullptr;
  double e = 0;
  for (const RekSectieRij& r : in.secties) {
    if (r.lengte <= 0) break;
    e += r.lengte;
    if (x <= e) return &r;
  }
  return &in.secties.back();
}

double glijding(const RekSectieRij& r) { return r.G > 0 ? r.G : RekGlijdingsModulus(r.E, r.nu); }

// The part of a bending chain that depends on the bar model and its loads alone: the pieces and their matrices,
// the loads' part of the right-hand side, the band entries that each prescribed end value moves to the right-hand
// side, and the factorised band.  A case adds its end values (losBuiging) with the very operations, in the very
// order, of building the whole system at once.
struct BuigPlan {
  bool ok = false;                  // false: no usable end conditions (the coefficients stay 0)
  bool gebed = false;               // a piece is bedded (its matrices depend on the Hetényi cache before them)
  int bekeken = 0;                  // pieces whose matrices were looked up (all of them when ok)
  std::vector<Stuk> stukken;
  std::vector<StukMatrix> sm;
  int N = 0;
  std::vector<double> rhs0;         // node loads and fixed-end terms
  // Per prescribed equation, in order, the band entries its value moves (at most four equations, six each).
  std::array<double, 24> voorschrift{};
  int aantalVoorschrift = 0;
  std::vector<double> factor;       // the factorised band, four entries a row
};

// The part of a torsion (axial) chain that depends on the bar model and its loads alone.
struct TorsieStuk {
  int snede = 0;                    // its start cut
  double s = 0, l = 0, c0 = 0, c1 = 0, c4 = 0, thermisch = 0;
  double w1 = 0;                    // level 1 of its loads at its start
};
struct TorsiePlan {
  bool ok = false;
  std::vector<double> P;            // concentrated loads at the cuts
  std::vector<TorsieStuk> stukken;
};

// The work lists of the chains, kept from bar to bar so that a chain costs no allocations of its own.
struct KetenWerk {
  SnedeWerk snede;
  RekLastRijen rij;
  RekStaafInvoer invoerBron;             // the bar model of the case
  RekStaafInvoer invoer;                 // the same with its temperature loads applied
  std::vector<double> knoopP, knoopC;    // loads at the piece nodes
  RekBandMatrix band;
  std::vector<double> rhs;
  BuigPlan buig;                         // the plans of a bar built in the case
  TorsiePlan torsie;
  // The matrices of the pieces met so far.  A piece's matrices depend on the piece alone, and most bars of a
  // case carry no load of their own: their pieces repeat from bar to bar (bars of one length and section).
  struct StukRegel {
    Stuk stuk;
    StukMatrix sm{};
    bool ok = false, gezet = false;
  };
  std::array<StukRegel, 64> stukken64;
};

KetenWerk::StukRegel& stukRegel(const Stuk& p, KetenWerk& w) {
  static_assert(sizeof(Stuk) == 8 * sizeof(double), "a piece is eight numbers");
  uint64_t woorden[8];
  std::memcpy(woorden, &p, sizeof woorden);
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (uint64_t x : woorden) h = (h ^ x) * 0xff51afd7ed558ccdull;
  return w.stukken64[(h ^ (h >> 29)) % w.stukken64.size()];
}

// stukMatrix through the pieces met so far (the same piece, bit for bit, gives the same matrices).
bool stukMatrixBewaard(RekContext& ctx, const Stuk& p, StukMatrix& sm, KetenWerk& w) {
  KetenWerk::StukRegel& r = stukRegel(p, w);
  if (r.gezet && std::memcmp(&r.stuk, &p, sizeof(Stuk)) == 0) {
    sm = r.sm;
    return r.ok;
  }
  r.ok = stukMatrix(ctx, p, sm);
  r.stuk = p;
  r.sm = sm;
  r.gezet = true;
  return r.ok;
}

// The pieces of a kept plan looked up as stukMatrixBewaard would: a piece not met yet takes its place with the
// plan's matrices (the same numbers: a polynomial piece's matrices depend on the piece alone).
void raakStukken(const BuigPlan& bp, KetenWerk& w) {
  for (int i = 0; i < bp.bekeken; ++i) {
    const Stuk& p = bp.stukken[static_cast<size_t>(i)];
    KetenWerk::StukRegel& r = stukRegel(p, w);
    if (r.gezet && std::memcmp(&r.stuk, &p, sizeof(Stuk)) == 0) continue;
    r.ok = true;
    r.stuk = p;
    r.sm = bp.sm[static_cast<size_t>(i)];
    r.gezet = true;
  }
}

// The matrix side of RekBandVoorschrijven on equation e of a band without a pattern: the entries of its column
// and row, in the order in which that function moves them to the right-hand side, go to coef; then cleared.
void voorschrijfMatrix(RekBandMatrix& b, int e, double* coef, int& n) {
  for (int i = std::max(0, e - b.W + 1); i < e; ++i) {
    double& k = b.op(i, e);
    coef[n++] = k;
    k = 0;
  }
  for (int j = e + 1; j < std::min(b.N, e + b.W); ++j) {
    double& k = b.op(e, j);
    coef[n++] = k;
    k = 0;
  }
  b.op(e, e) = 1;
}

// Its right-hand side with value v: rhs[i] -= entry x v in the same order, then rhs[e] = v.  Returns the entries
// of the next prescribed equation.
inline const double* voorschrijfRechts(int N, int W, int e, double v, const double* coef, double* rhs) {
  for (int i = std::max(0, e - W + 1); i < e; ++i) rhs[i] -= *coef++ * v;
  for (int j = e + 1; j < std::min(N, e + W); ++j) rhs[j] -= *coef++ * v;
  rhs[e] = v;
  return coef;
}

// RekBandSolve on a factorised band kept as rows of four entries (the same operations in the same order).
void losBand4(const double* U, int N, double* v) {
  constexpr int W = 4;
  for (int l = 0; l < N; ++l) {
    const double* Ul = U + static_cast<size_t>(W) * l;
    const double z = v[l] / Ul[0];
    const int mEind = std::min(W, N - l);
    for (int m = 1; m < mEind; ++m) v[l + m] -= Ul[m] * z;
    v[l] = z;
  }
  for (int i = N - 1; i >= 0; --i) {
    const double* Ui = U + static_cast<size_t>(W) * i;
    const int mEind = std::min(W, N - i);
    double s = 0;
    for (int m = 1; m < mEind; ++m) s += Ui[m] * v[i + m];
    v[i] -= s / Ui[0];
  }
}

// The plan of family 3 (family 2 has no end values in a grillage) from the bar model and its load rows.
// bp.ok false: no usable chain; fout = 1: the capacity or the memory ran out.
void maakBuigPlan(RekContext& ctx, const RekStaafInvoer& in, const RekLastRijen& rij, int fam, bool temperatuur,
                  BuigPlan& bp, int capaciteit, int& fout, KetenWerk& w) {
  bp.ok = bp.gebed = false;
  bp.bekeken = 0;
  const int n0 = static_cast<int>(rij.snede.size()) - 1;
  std::vector<Stuk>& stukken = bp.stukken;
  std::vector<double>& knoopP = w.knoopP;
  std::vector<double>& knoopC = w.knoopC;
  stukken.clear();
  knoopP.assign(1, rij.P[fam][0]);
  knoopC.assign(1, rij.C[fam][0]);
  for (int i = 0; i < n0; ++i) {
    Stuk p;
    p.s = rij.snede[i];
    p.l = rij.snede[i + 1] - rij.snede[i];
    if (p.l < 1e-5) continue;
    const RekSectieRij* r = sectieOp(in, p.s + p.l / 2);
    if (!r) return;
    const double I = fam == 3 ? r->I3 : r->I2, kappa = fam == 3 ? r->kappa3 : r->kappa2;
    const double bed = fam == 3 ? r->bedding3 : r->bedding2;
    p.EI = r->E * I;
    if (p.EI <= 0) return;
    p.k = bed >= kGebed ? bed : 0.0;
    p.GAs = (kappa > 0 && p.k == 0) ? glijding(*r) * r->A / kappa : 0.0;
    if (temperatuur && p.k == 0) p.T = p.EI * (fam == 3 ? r->kT3 : r->kT2);
    p.q0 = rij.q0[fam][i];
    p.q1 = rij.q1[fam][i];
    int delen = 1;
    if (p.k > 0) delen = std::max(1, static_cast<int>(std::ceil(RekBedLambda(p.EI, p.k) * p.l / kMaxLambdaStuk - 1e-12)));
    for (int d = 0; d < delen; ++d) {
      Stuk q = p;
      q.s = p.s + p.l * d / delen;
      q.l = p.l / delen;
      q.q0 = p.q0 + (p.q1 - p.q0) * d / delen;
      q.q1 = p.q0 + (p.q1 - p.q0) * (d + 1) / delen;
      stukken.push_back(q);
      const bool laatste = d + 1 == delen;
      knoopP.push_back(laatste ? rij.P[fam][i + 1] : 0.0);
      knoopC.push_back(laatste ? rij.C[fam][i + 1] : 0.0);
    }
  }
  const int n = static_cast<int>(stukken.size());
  if (n == 0) return;
  if (n > capaciteit) {
    fout = 1;
    return;
  }
  for (const Stuk& p : stukken) bp.gebed = bp.gebed || p.k > 0;
  std::vector<StukMatrix>& sm = bp.sm;
  sm.resize(n);
  for (int i = 0; i < n; ++i) {
    ++bp.bekeken;
    if (!stukMatrixBewaard(ctx, stukken[i], sm[i], w)) return;
  }

  const int N = 2 * (n + 1);
  RekBandMatrix& b = w.band;
  if (b.N == N && b.W == 4) {
    RekBandZero(b);
  } else if (RekBandAlloc(b, N, 4) != REK_OK) {
    fout = 1;
    return;
  }
  std::vector<double>& rhs = bp.rhs0;
  rhs.assign(N, 0.0);
  for (int j = 0; j <= n; ++j) {
    rhs[2 * j] += knoopP[j];
    rhs[2 * j + 1] -= knoopC[j];
  }
  for (int i = 0; i < n; ++i)
    for (int r = 0; r < 4; ++r) {
      rhs[2 * i + r] -= sm[i].f0[r];
      for (int c = r; c < 4; ++c) b.op(2 * i + r, 2 * i + c) += sm[i].K[r][c];
    }
  // Ends held through their connections: their equations are prescribed (the values follow per case).
  bp.aantalVoorschrift = 0;
  for (int e = 0; e < 2; ++e) {
    const std::array<double, 6>& veer = e == 0 ? in.beginVeer : in.eindVeer;
    const int kw = fam == 3 ? 2 : 1, kr = fam == 3 ? 4 : 5;
    const int eq = e == 0 ? 0 : 2 * n;
    if (veer[kw] >= kVrij) voorschrijfMatrix(b, eq, bp.voorschrift.data(), bp.aantalVoorschrift);
    if (veer[kr] >= kVrij) voorschrijfMatrix(b, eq + 1, bp.voorschrift.data(), bp.aantalVoorschrift);
  }
  int mislukt = 0;
  if (RekBandFactor(b, mislukt) != REK_OK) return;
  bp.factor.resize(static_cast<size_t>(4) * N);
  for (int l = 0; l < N; ++l)
    for (int m = 0; m < 4; ++m) bp.factor[static_cast<size_t>(4) * l + m] = b.rijen[l][m];
  bp.N = N;
  bp.ok = true;
}

// Family 3 of a case from its plan: the end values through the connections, or the bar end forces where the
// end is released, then the pieces' points into uit.
void losBuiging(const RekStaafInvoer& in, const BuigPlan& bp, int fam, std::vector<double>& rhs,
                RekLijst& uit) {
  const int n = static_cast<int>(bp.stukken.size()), N = bp.N;
  rhs.assign(bp.rhs0.begin(), bp.rhs0.end());
  const double* coef = bp.voorschrift.data();
  const std::array<double, 12>& v = in.krachten;
  const double F[2] = {-v[2], v[8]}, M[2] = {-v[4], v[10]};  // forces of the nodes on the bar (w, about y')
  for (int e = 0; e < 2; ++e) {
    const std::array<double, 6>& veer = e == 0 ? in.beginVeer : in.eindVeer;
    const int kw = fam == 3 ? 2 : 1, kr = fam == 3 ? 4 : 5;
    const int eq = e == 0 ? 0 : 2 * n;
    const double w = fam == 3 ? in.verpl[3 * e + 1] : 0.0;
    const double psi = fam == 3 ? -in.verpl[3 * e + 2] : 0.0;
    if (veer[kw] < kVrij) rhs[eq] += F[e];
    if (veer[kr] < kVrij) rhs[eq + 1] -= M[e];
    if (veer[kw] >= kVrij)
      coef = voorschrijfRechts(N, 4, eq, veer[kw] >= REK_STAR_GRENS ? w : w - F[e] / veer[kw], coef, rhs.data());
    if (veer[kr] >= kVrij)
      coef = voorschrijfRechts(N, 4, eq + 1, veer[kr] >= REK_STAR_GRENS ? psi : psi + M[e] / veer[kr], coef, rhs.data());
  }
  losBand4(bp.factor.data(), N, rhs.data());
  for (int i = 0; i < n; ++i) {
    const double d[4] = {rhs[2 * i], rhs[2 * i + 1], rhs[2 * i + 2], rhs[2 * i + 3]};
    const StukMatrix& sm = bp.sm[static_cast<size_t>(i)];
    double f[4];
    for (int r = 0; r < 4; ++r) {
      f[r] = sm.f0[r];
      for (int c = 0; c < 4; ++c) f[r] += sm.K[r][c] * d[c];
    }
    const double t[4] = {f[0], -f[1], d[1], d[0]};
    RekResultPoint& p = uit.emplace_back(buigPunt(bp.stukken[static_cast<size_t>(i)], t));
    p.RI = fam;
  }
}

// The plan of torsion (family 4) or axial force (family 1): the stretches, their stiffness and loads.
void maakTorsiePlan(RekContext& ctx, const RekStaafInvoer& in, const RekLastRijen& rij, int fam, bool temperatuur,
                    TorsiePlan& tp, int capaciteit, int& fout) {
  tp.ok = false;
  tp.stukken.clear();
  const int n0 = static_cast<int>(rij.snede.size()) - 1;
  if (n0 > capaciteit) {
    fout = 1;
    return;
  }
  tp.P.assign(rij.P[fam].begin(), rij.P[fam].begin() + std::max(0, n0));
  for (int i = 0; i < n0; ++i) {
    const double s = rij.snede[i], l = rij.snede[i + 1] - s;
    if (l < 1e-5) continue;
    const RekSectieRij* r = sectieOp(in, s + l / 2);
    if (!r) return;
    RekResultPoint p;
    p.RI = fam;
    p.start = s;
    p.lengte = l;
    p.c[4] = fam == 4 ? glijding(*r) * r->It : r->E * r->A;
    if (p.c[4] <= 0) return;
    if (temperatuur && fam == 1) p.thermisch = r->E * r->A * r->epsT;
    p.c[0] = (rij.q1[fam][i] - rij.q0[fam][i]) / l;
    p.c[1] = rij.q0[fam][i] - p.c[0] * s;
    double w;
    RekIntegratePolynomial(ctx, p, s, w, 1, 1.0);
    tp.stukken.push_back({i, s, l, p.c[0], p.c[1], p.c[4], p.thermisch, w});
  }
  tp.ok = true;
}

// Torsion or axial force of a case from its plan: force constant carried, rotation fitted to the given ends.
void losTorsie(RekContext& ctx, const RekStaafInvoer& in, const TorsiePlan& tp, int fam, RekLijst& uit) {
  const std::array<double, 12>& v = in.krachten;
  // Start force T(0) = stored start value; start rotation through the connection.
  const double T0 = fam == 4 ? v[3] : v[0], Te = fam == 4 ? v[9] : v[6];
  const double phiN0 = fam == 4 ? in.verpl[0] : 0.0, phiNe = fam == 4 ? in.verpl[3] : 0.0;
  const double k0 = in.beginVeer[0], ke = in.eindVeer[0];
  const bool beginGegeven = k0 >= kVrij, eindGegeven = ke >= kVrij;
  const double phi0 = !beginGegeven ? 0.0 : (k0 >= REK_STAR_GRENS ? phiN0 : phiN0 + T0 / k0);
  const double phie = ke >= REK_STAR_GRENS ? phiNe : phiNe - Te / (ke > 0 ? ke : 1.0);
  const bool schuif = !beginGegeven && eindGegeven;
  double T = T0, phi = phi0;
  const size_t begin = uit.size();
  size_t k = 0;
  for (int i = 0; i < static_cast<int>(tp.P.size()); ++i) {
    T += tp.P[static_cast<size_t>(i)];
    if (k >= tp.stukken.size() || tp.stukken[k].snede != i) continue;
    const TorsieStuk& q = tp.stukken[k++];
    RekResultPoint& p = uit.emplace_back();
    p.RI = fam;
    p.start = q.s;
    p.lengte = q.l;
    p.c[4] = q.c4;
    p.thermisch = q.thermisch;
    p.c[0] = q.c0;
    p.c[1] = q.c1;
    p.c[2] = T - q.w1;
    double w;
    RekIntegratePolynomial(ctx, p, q.s, w, 2, 1.0);
    p.c[3] = phi * p.c[4] - w;
    // The end values carry over to the next stretch (and the last rotation to the shift below).
    const bool laatste = k == tp.stukken.size();
    if (!laatste) RekResultPointValue(ctx, p, 1, fam, q.s + q.l, T);
    if (!laatste || schuif) RekResultPointValue(ctx, p, 2, fam, q.s + q.l, phi);
  }
  if (schuif && uit.size() > begin) {
    const double delta = phie - phi;
    for (size_t i = begin; i < uit.size(); ++i) uit[i].c[3] += delta * uit[i].c[4];
  }
}

// The bar model of the chains (its length from the ends when not given, the temperature loads turned into
// thermal strains and curvatures of the section rows) and its load rows in w.rij, shared by every family.
// Null when the bar has no length or the cuts exceed the capacity (fout = 1).
const RekStaafInvoer* bereidVoor(const RekStaafInvoer& in, int capaciteit, int& fout, bool temperatuur, KetenWerk& w,
                                 unsigned families = 0x1e) {
  fout = 0;
  bool thermisch = false;
  if (temperatuur)
    for (const RekSpanLast& l : in.lasten) thermisch = thermisch || l.soort == 'T';
  const RekStaafInvoer* invoer = &in;
  if (in.L <= 0 || thermisch) {
    w.invoer = in;
    invoer = &w.invoer;
  }
  if (in.L <= 0) {
    const double dx = in.p2[0] - in.p1[0], dy = in.p2[1] - in.p1[1], dz = in.p2[2] - in.p1[2];
    w.invoer.L = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  if (invoer->L <= 0) return nullptr;
  if (thermisch) {
    // Temperature loads: thermal strain and curvatures per section row.
    for (const RekSpanLast& l : w.invoer.lasten) {
      if (l.soort != 'T') continue;
      for (RekSectieRij& r : w.invoer.secties) {
        const double T1 = l.w1 * l.factor, T2 = l.w2 * l.factor;
        const double h = r.h, e = w.invoer.secties.size() == 1 && l.a != 0 ? l.a : r.e;
        if (h <= 0) continue;
        r.epsT += -r.alpha * (T2 - (T2 - T1) * e / h);
        r.kT3 += r.alpha * (T1 - T2) / h;
      }
    }
  }
  if (!plaatsLasten(*invoer, w.rij, capaciteit, temperatuur, w.snede, families)) {
    fout = 1;
    return nullptr;
  }
  return invoer;
}

// Chain of family 1..4 of a prepared bar from its plans into uit (its storage reused); snede: its cuts.
void familieKeten(RekContext& ctx, int geval, int staaf, int familie, const RekStaafInvoer& invoer,
                  const std::vector<double>& snede, const BuigPlan& bp, const TorsiePlan& tp, RekLijst& uit,
                  KetenWerk& w) {
  uit.clear();
  // Family 2 (bending in the plane of the grillage) has no end values in a grillage: its chain stays empty.
  const bool ok = familie == 3 ? bp.ok : familie == 2 ? false : tp.ok;
  if (ok && familie == 3) losBuiging(invoer, bp, familie, w.rhs, uit);
  else if (ok) losTorsie(ctx, invoer, tp, familie, uit);
  else {
    // No usable end conditions: the coefficients stay 0 over the stretches.
    for (size_t i = 0; i + 1 < snede.size(); ++i) {
      RekResultPoint p;
      p.start = snede[i];
      p.lengte = snede[i + 1] - snede[i];
      if (p.lengte >= 1e-5) uit.push_back(p);
    }
  }
  const int nc = KPEXT_GET_N_VERGL(familie);
  if ((familie == 2 || familie == 4) && RekSumCoefficients(static_cast<int>(uit.size()), nc, uit.data()) == 0) {
    uit.clear();
    return;
  }
  for (size_t i = 0; i < uit.size(); ++i) {
    RekResultPoint& p = uit[i];
    p.bg = p.id2 = p.id3 = geval;
    p.RI = familie;
    p.ITER = 0;
    p.Omh = 0;
    p.staaf = staaf;
    p.punt = static_cast<int32_t>(i + 1);
  }
}

int barResults(RekContext& ctx, int geval, int staaf, int familie, const RekStaafInvoer& in, RekLijst& uit,
               int capaciteit, int& fout, bool temperatuur) {
  fout = 0;
  ctx.resultaat.query = RekQueryCache{};
  uit.clear();
  if (familie < 1 || familie > 4) return REK_OK;
  KetenWerk w;
  try {
    const RekStaafInvoer* invoer = bereidVoor(in, capaciteit, fout, temperatuur, w);
    if (invoer) {
      if (familie == 3) maakBuigPlan(ctx, *invoer, w.rij, familie, temperatuur, w.buig, capaciteit, fout, w);
      else if (familie != 2) maakTorsiePlan(ctx, *invoer, w.rij, familie, temperatuur, w.torsie, capaciteit, fout);
      if (!fout) familieKeten(ctx, geval, staaf, familie, *invoer, w.rij.snede, w.buig, w.torsie, uit, w);
    }
  } catch (const std::bad_alloc&) {
    fout = 1;
    uit.clear();
    ctx.resultaat.query = RekQueryCache{};
    return REK_GEHEUGEN;
  }
  ctx.resultaat.query = RekQueryCache{};
  return REK_OK;
}

}  // namespace

int RekBarResults(RekContext& ctx, int geval, int staaf, int familie, const RekStaafInvoer& in, RekLijst& uit,
                  int capaciteit, int& fout) {
  return barResults(ctx, geval, staaf, familie, in, uit, capaciteit, fout, true);
}

int RekBarResultsBasic(RekContext& ctx, int geval, int staaf, int familie, const RekStaafInvoer& in, RekLijst& uit,
                       int capaciteit, int& fout) {
  return barResults(ctx, geval, staaf, familie, in, uit, capaciteit, fout, false);
}

void RekKnoopVerplaatsingen(const RekenModel& m, std::vector<double>& verpl, std::vector<int>& positie) {
  verpl.assign(3 * m.knopen.size(), 0.0);
  positie.resize(m.knopen.size());
  for (size_t i = 0; i < m.knopen.size(); ++i) {
    positie[i] = static_cast<int>(i);
    if (i >= m.knoopResA.size()) continue;
    verpl[3 * i] = m.knoopResA[i].v[3];
    verpl[3 * i + 1] = m.knoopResA[i].v[2];
    verpl[3 * i + 2] = m.knoopResA[i].v[4];
  }
}

RekStaafInvoer RekMaakStaafInvoer(const RekenModel& m, const RekStaafWerk& w) {
  std::vector<double> verpl;
  std::vector<int> positie;
  RekKnoopVerplaatsingen(m, verpl, positie);
  return RekMaakStaafInvoer(m, w, verpl, positie);
}

namespace {

// The one-bar model of bar w into in, its lists' storage reused.
void vulStaafInvoer(const RekenModel& m, const RekStaafWerk& w, const std::vector<double>& verpl,
                    const std::vector<int>& positie, RekStaafInvoer& in) {
  in.secties.clear();
  in.verpl.fill(0);
  in.krachten.fill(0);
  const RekKnoop& k1 = m.knopen[w.begin];
  const RekKnoop& k2 = m.knopen[w.eind];
  in.p1[0] = k1.x + w.bx;
  in.p1[1] = k1.y + w.by;
  in.p1[2] = k1.z;
  in.p2[0] = k2.x + w.ex;
  in.p2[1] = k2.y + w.ey;
  in.p2[2] = k2.z;
  in.L = w.L;
  in.beginVeer = w.beginAansluiting;
  in.eindVeer = w.eindAansluiting;
  // Node results A through the eccentric links into bar axes.
  if (static_cast<int>(m.knoopResA.size()) == m.aantalKnopen() && verpl.size() == 3 * m.knopen.size()) {
    const RekVec6 d = RekBarEndDisplacementsLocal(w, verpl.data(), positie);
    for (int i = 0; i < 6; ++i) in.verpl[i] = d[i];
  }
  if (w.staaf < static_cast<int>(m.staafRes.size())) in.krachten = m.staafRes[w.staaf].v;
  // Section rows of the segments, split where the contact pattern of a bedded bar changes.
  const RekStaaf& st = m.staven[w.staaf];
  const int nd = std::max<int32_t>(1, st.aantalDelen);
  const bool eigenG = (w.vlaggen & (WERK_GEBED | WERK_MEER_DELEN)) == 0;
  double x = 0;
  for (int j = 0; j < nd; ++j) {
    const RekStaafDeel& d = m.staafDelen[m.deelRij(w.staaf, j)];
    const RekDoorsnede& ds = m.doorsneden[d.doorsnede - 1];
    const RekMateriaal& mt = m.materialen[d.materiaal - 1];
    RekSectieRij r;
    r.lengte = nd == 1 ? w.L : d.lengte;
    r.E = mt.E;
    r.A = ds.A;
    r.waarde = mt.dichtheid;
    r.It = ds.It;
    r.I3 = r.I2 = RekTraagheid(ds, mt);
    r.nu = mt.nu;
    r.kappa2 = r.kappa3 = ds.kappa;
    r.h = ds.h;
    r.alpha = mt.alpha;
    r.G = (eigenG && mt.gereduceerdeG) ? mt.E * 0.0625 : RekGlijdingsModulus(mt.E, mt.nu);
    r.bedding3 = d.bedding >= kGebed ? d.bedding : 0.0;
    const double eind = j + 1 == nd ? w.L : std::min(w.L, x + r.lengte);
    // Contact boundaries inside this segment.
    double van = x;
    for (size_t c = 0; c <= w.contact.size(); ++c) {
      const double grens = c < w.contact.size() ? w.contact[c].pos : eind;
      if (grens <= van + 1e-9 && c < w.contact.size()) continue;
      const double tot = std::min(grens, eind);
      if (tot > van + 1e-9) {
        RekSectieRij s = r;
        s.lengte = tot - van;
        const double mid = (van + tot) / 2;
        bool op = false;
        for (const RekContactStuk& cs : w.contact)
          if (cs.pos <= mid) op = cs.opgelicht != 0;
        if (op && r.bedding3 > 0) s.bedding3 = 0.1;
        in.secties.push_back(s);
        van = tot;
      }
      if (tot >= eind - 1e-9) break;
    }
    x = eind;
  }
  in.lasten.assign(w.toegepast.begin(), w.toegepast.end());
}

// The plans of one bar as the last case built them, with the bar model and loads they were built from.  They are
// taken again only where every piece is polynomial: a bedded piece's matrices come from the Hetényi forms, whose
// cache (values within 1e-10 of the last position stand in) makes them depend on the evaluations before.
struct StaafPlan {
  bool geldig = false;
  double L = 0, p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0};
  std::array<double, 6> beginVeer{}, eindVeer{};
  std::vector<RekSectieRij> secties;
  std::vector<RekSpanLast> lasten;
  std::vector<double> snede;
  BuigPlan buig;
  TorsiePlan torsie;

  static bool gelijk(const double* a, const double* b, size_t n) { return std::memcmp(a, b, n * sizeof(double)) == 0; }
  static bool gelijk(const RekSpanLast& a, const RekSpanLast& b) {
    return a.soort == b.soort && a.richting == b.richting && a.assen == b.assen && gelijk(&a.w1, &b.w1, 1) &&
           gelijk(&a.w2, &b.w2, 1) && gelijk(&a.a, &b.a, 1) && gelijk(&a.b, &b.b, 1) && gelijk(&a.factor, &b.factor, 1);
  }
  // Whether the plans were built from this bar model and these loads (bit for bit).
  bool past(const RekStaafInvoer& in) const {
    static_assert(sizeof(RekSectieRij) == 19 * sizeof(double), "a section row is nineteen numbers");
    if (!geldig || !gelijk(&L, &in.L, 1) || !gelijk(p1, in.p1, 3) || !gelijk(p2, in.p2, 3) ||
        !gelijk(beginVeer.data(), in.beginVeer.data(), 6) || !gelijk(eindVeer.data(), in.eindVeer.data(), 6) ||
        secties.size() != in.secties.size() || lasten.size() != in.lasten.size())
      return false;
    if (!secties.empty() && std::memcmp(secties.data(), in.secties.data(), secties.size() * sizeof(RekSectieRij)) != 0)
      return false;
    for (size_t i = 0; i < lasten.size(); ++i)
      if (!gelijk(lasten[i], in.lasten[i])) return false;
    return true;
  }
  void neem(const RekStaafInvoer& in, const std::vector<double>& cuts) {
    L = in.L;
    std::copy(in.p1, in.p1 + 3, p1);
    std::copy(in.p2, in.p2 + 3, p2);
    beginVeer = in.beginVeer;
    eindVeer = in.eindVeer;
    secties.assign(in.secties.begin(), in.secties.end());
    lasten.assign(in.lasten.begin(), in.lasten.end());
    snede.assign(cuts.begin(), cuts.end());
  }
};

}  // namespace

struct RekKetenGeheugen {
  std::vector<StaafPlan> staven;
};
void RekKetenGeheugenWis::operator()(RekKetenGeheugen* k) const { delete k; }

RekStaafInvoer RekMaakStaafInvoer(const RekenModel& m, const RekStaafWerk& w, const std::vector<double>& verpl,
                                  const std::vector<int>& positie) {
  RekStaafInvoer in;
  vulStaafInvoer(m, w, verpl, positie, in);
  return in;
}

int RekBerekenStaafResultaten(RekContext& ctx, RekenModel& m, const std::vector<RekStaafWerk>& werk, int geval,
                              const std::vector<int32_t>* selectie) {
  RekResultaatLijsten& r = m.lijsten;
  ctx.resultaat.huidigGeval = geval - 1;
  for (int i = 0; i < 5; ++i) {
    r.extremen[2 * i] = -1e38;
    r.extremen[2 * i + 1] = 1e38;
  }
  const int nS = m.aantalStaven();
  // The lists of the previous case keep their storage for the bars built again; the others end as no list.
  std::vector<char> gebouwd;
  r.ketenNietActueel.clear();
  try {
    // Lists still held elsewhere (a result block of an earlier case) stay as they are: new ones take their place.
    if (!r.huidigA || r.huidigA.use_count() > 1) r.huidigA = std::make_shared<RekLijstArray>();
    if (!r.huidigB || r.huidigB.use_count() > 1) r.huidigB = std::make_shared<RekLijstArray>();
    r.huidigA->resize(nS);
    r.huidigB->resize(nS);
    gebouwd.assign(nS, 0);
  } catch (const std::bad_alloc&) {
    RekOutOfMemory(ctx);
    return REK_GEHEUGEN;
  }
  auto zonderLijst = [&] {
    for (int s = 0; s < nS; ++s)
      if (!gebouwd[s]) {
        (*r.huidigA)[s].reset();
        (*r.huidigB)[s].reset();
      }
  };
  std::vector<double> verpl;
  std::vector<int> positie;
  RekKnoopVerplaatsingen(m, verpl, positie);
  KetenWerk kw;
  RekStaafInvoer& in = kw.invoerBron;
  try {
    const bool bewaarPlannen = nS <= r.planStavenGrens;
    if (!bewaarPlannen) r.ketenGeheugen.reset();
    else if (!r.ketenGeheugen) r.ketenGeheugen.reset(new RekKetenGeheugen);
    if (bewaarPlannen) r.ketenGeheugen->staven.resize(static_cast<size_t>(nS));
    StaafPlan geenPlan;  // stands in for the kept plans where none are kept: never valid
    for (const RekStaafWerk& w : werk) {
      const int s = w.staaf;
      if (s < 0 || s >= nS) continue;
      if (selectie && (s >= static_cast<int>(selectie->size()) || (*selectie)[s] == 0)) continue;
      if (ctx.resultaat.staafGefilterd(s)) continue;
      gebouwd[s] = 1;
      if (w.inactief) {
        // A bar that takes no part: a list of one marked point that ends it at once (bar number 0).
        RekResultPoint p;
        p.bg = p.id2 = p.id3 = 1;
        (*r.huidigA)[s] = RekLijst{p};
        (*r.huidigB)[s] = RekLijst{p};
        continue;
      }
      vulStaafInvoer(m, w, verpl, positie, in);
      if (w.uitgeschakeld) {
        in.krachten.fill(0);
        in.verpl.fill(0);
        in.lasten.clear();
      }
      // Per-case extremes of the end forces: pairs moment, shear, -, torque.
      const std::array<double, 12>& v = in.krachten;
      const int kolom[4] = {4, 2, -1, 3};
      for (int k = 0; k < 4; ++k) {
        if (kolom[k] < 0) continue;
        for (double x : {v[kolom[k]], v[6 + kolom[k]]}) {
          r.extremen[2 * k] = std::max(r.extremen[2 * k], x);
          r.extremen[2 * k + 1] = std::min(r.extremen[2 * k + 1], x);
        }
      }
      // The load rows and the plans serve both families; a bar whose model and loads are those of the case
      // before takes that case's plans again.
      int foutVoor = 0, fout3 = 0, fout4 = 0;
      ctx.resultaat.query = RekQueryCache{};
      StaafPlan& plan = bewaarPlannen ? r.ketenGeheugen->staven[static_cast<size_t>(s)] : geenPlan;
      const RekStaafInvoer* invoer = nullptr;
      const std::vector<double>* snede = nullptr;
      const BuigPlan* bp = nullptr;
      const TorsiePlan* tp = nullptr;
      if (plan.past(in)) {
        raakStukken(plan.buig, kw);
        invoer = &in;
        snede = &plan.snede;
        bp = &plan.buig;
        tp = &plan.torsie;
      } else {
        plan.geldig = false;
        invoer = bereidVoor(in, REK_MAX_PUNTEN, foutVoor, true, kw, (1u << 3) | (1u << 4));
        if (invoer) {
          maakBuigPlan(ctx, *invoer, kw.rij, 3, true, kw.buig, REK_MAX_PUNTEN, fout3, kw);
          if (!fout3) maakTorsiePlan(ctx, *invoer, kw.rij, 4, true, kw.torsie, REK_MAX_PUNTEN, fout4);
          snede = &kw.rij.snede;
          bp = &kw.buig;
          tp = &kw.torsie;
          if (bewaarPlannen && !fout3 && !fout4 && kw.buig.ok && !kw.buig.gebed) {
            // Kept for the next case: the plans move into the bar's record (the work plans take its old storage).
            plan.neem(in, kw.rij.snede);
            std::swap(plan.buig, kw.buig);
            std::swap(plan.torsie, kw.torsie);
            plan.geldig = true;
            snede = &plan.snede;
            bp = &plan.buig;
            tp = &plan.torsie;
          }
        }
      }
      for (int f = 0; f < 2; ++f) {
        const int fam = f == 0 ? 3 : 4;
        const int fout = f == 0 ? (foutVoor ? foutVoor : fout3) : fout4;
        std::optional<RekLijst>& lijst = (f == 0 ? *r.huidigA : *r.huidigB)[s];
        if (!lijst) lijst.emplace();
        if (invoer && !fout) familieKeten(ctx, geval, s + 1, fam, *invoer, *snede, *bp, *tp, *lijst, kw);
        else lijst->clear();
        ctx.resultaat.query = RekQueryCache{};
        if (fout) {
          lijst.reset();
          if (f == 0) (*r.huidigB)[s].reset();
          zonderLijst();
          RekOutOfMemory(ctx);
          return REK_GEHEUGEN;
        }
        if (fam == 3) {
          // The node rotations projected on the bar direction travel with the points.
          for (RekResultPoint& p : *lijst) {
            p.extra[0] = in.verpl[0];
            p.extra[1] = in.verpl[3];
          }
        }
      }
    }
  } catch (const std::bad_alloc&) {
    zonderLijst();
    RekOutOfMemory(ctx);
    return REK_GEHEUGEN;
  }
  zonderLijst();
  return REK_OK;
}

void RekMaakVelden(RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  r.velden.clear();
  r.staafVolgorde.clear();
  const int nS = m.aantalStaven();
  // A field end lies on a support when its node has a vertical support row that is fixed or a spring stiffer
  // than 1 (a free end, a weak spring or another beam carrying it is no support for the fixity of its end).
  std::vector<char> oplegging(static_cast<size_t>(m.aantalKnopen()) + 1, 0);
  for (const RekSteunpunt& r : m.steunpunten)
    if (r.vrijheidsgraad == 3 && r.knoop >= 1 && r.knoop <= m.aantalKnopen() &&
        (r.soort == STEUN_VAST || (r.soort == STEUN_VEER && r.waarde > 1)))
      oplegging[static_cast<size_t>(r.knoop)] = 1;
  auto opSteunpunt = [&](int knoop) { return knoop >= 1 && knoop <= m.aantalKnopen() && oplegging[knoop]; };
  std::vector<int> volgorde(nS);
  for (int i = 0; i < nS; ++i) volgorde[i] = i;
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
    const RekStaaf &x = m.staven[a], &y = m.staven[b];
    if (x.balk != y.balk) return x.balk < y.balk;
    if (x.veld != y.veld) return x.veld < y.veld;
    return x.posInVeld < y.posInVeld;
  });
  for (int i = 0; i < nS; ++i) {
    const RekStaaf& s = m.staven[volgorde[i]];
    r.staafVolgorde.push_back(volgorde[i]);
    if (s.balk == 0 || s.veld == 0) continue;
    if (r.velden.empty() || r.velden.back().balk != s.balk || r.velden.back().nummer != s.veld) {
      RekVeld v;
      v.balk = s.balk;
      v.nummer = s.veld;
      v.eersteInVolgorde = i;
      v.beginPositie = s.posInBalk - s.posInVeld;
      v.beginKnoop = s.beginKnoop;
      r.velden.push_back(v);
    }
    RekVeld& v = r.velden.back();
    ++v.aantalStaven;
    v.lengte += s.lengte;
    v.eindKnoop = s.eindKnoop;
  }
  for (RekVeld& v : r.velden) v.steunpunt = (opSteunpunt(v.beginKnoop) ? 1 : 0) | (opSteunpunt(v.eindKnoop) ? 2 : 0);
}

}  // namespace kprek
