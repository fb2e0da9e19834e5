// Characteristic positions and applied loads along a result selection (see rek_selectiepunten.h).
#include "rek_selectiepunten.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "rek_wortels.h"

namespace kprek {

namespace {

constexpr double kZelfdePositie = 1e-7;  // m: two positions closer than this are one
constexpr double kOpGrens = 1e-6;        // m: a position this close to a stretch end lies on it

// The points of half h of a selection list (up to its closing zero record), in place.
struct Keten {
  const RekResultPoint* p = nullptr;
  std::size_t n = 0;
  bool empty() const { return n == 0; }
  std::size_t size() const { return n; }
  const RekResultPoint& operator[](std::size_t i) const { return p[i]; }
  const RekResultPoint& front() const { return p[0]; }
  const RekResultPoint& back() const { return p[n - 1]; }
  const RekResultPoint* begin() const { return p; }
  const RekResultPoint* end() const { return p + n; }
};
Keten Helft(const RekLijst& lijst, int aantal, int h) {
  Keten k;
  const int a = h * aantal;
  if (a >= static_cast<int>(lijst.size())) return k;
  k.p = lijst.data() + a;
  while (a + static_cast<int>(k.n) < std::min((h + 1) * aantal, static_cast<int>(lijst.size())) && k.p[k.n].staaf != 0)
    ++k.n;
  return k;
}

// The chain level of a selection quantity (0..5): shear 1, moment 2, rotation 3, deflection 4 of the bending
// chains; torque 1, torsional rotation 2 of the torsion chains.
int Niveau(int grootheid) { return grootheid <= 3 ? grootheid + 1 : grootheid - 3; }

// The polynomial of level `niveau` of a stretch in the bar's coordinate x = X - oorsprong, lowest power first:
// value_n(x) = sum_k c[n + 1 - k] x^k / k!, divided by the stiffness for rotations and deflections, with the
// shear deformation of the deflection and the thermal terms as the value query applies them. False for a
// linearised or bedded stretch.
bool Polynoom(const RekResultPoint& p, int niveau, double a[6], int& g) {
  if (p.lineair() || p.gebed() || niveau < 0 || niveau > 4) return false;
  static const double fac[6] = {1, 1, 2, 6, 24, 120};
  double c[6];
  for (int i = 0; i < 6; ++i) c[i] = p.c[i];
  if (p.thermisch != 0) {
    if (p.RI == 1 && niveau >= 2) c[2] -= p.thermisch;
    if (p.RI >= 1 && p.RI <= 3 && niveau >= 3) c[3] -= p.thermisch;
  }
  g = niveau + 1;
  for (int k = 0; k <= g; ++k) a[k] = c[niveau + 1 - k] / fac[k];
  double deler = 1.0;
  if ((p.RI == 2 || p.RI == 3) && niveau >= 3) deler = p.c[6];
  if ((p.RI == 1 || p.RI == 4) && niveau == 2) deler = p.c[4];
  for (int k = 0; k <= g; ++k) a[k] = deler != 0 ? a[k] / deler : 0.0;
  if ((p.RI == 2 || p.RI == 3) && niveau == 4 && p.c[7] > 0)
    for (int k = 1; k <= 3; ++k) a[k] -= p.c[3 - k] / fac[k] / p.c[7];
  return true;
}

double Waarde(RekContext& ctx, const RekResultPoint& p, int niveau, double X) {
  double v = 0;
  RekResultPointValue(ctx, p, niveau, p.RI, X, v);
  return v;
}

// The extremes and zero crossings of level `niveau` inside one stretch (chain positions X).
void BinnenStuk(RekContext& ctx, const RekResultPoint& p, int niveau, std::vector<double>& uit) {
  const double lo = p.start, hi = p.start + p.lengte;
  if (!(hi > lo)) return;
  double a[6], r[5];
  int g = 0;
  if (Polynoom(p, niveau, a, g)) {
    while (g > 0 && a[g] == 0) --g;
    if (g <= 0) return;
    int n = RekReeleWortels(a, g, lo, hi, r);
    for (int i = 0; i < n; ++i) uit.push_back(p.oorsprong + r[i]);
    double d[5];
    for (int k = 1; k <= g; ++k) d[k - 1] = k * a[k];
    if (g - 1 > 0) {
      n = RekReeleWortels(d, g - 1, lo, hi, r);
      for (int i = 0; i < n; ++i) uit.push_back(p.oorsprong + r[i]);
    }
    return;
  }
  const double X0 = p.oorsprong + lo, X1 = p.oorsprong + hi;
  if (p.lineair()) {
    const double f0 = Waarde(ctx, p, niveau, X0), f1 = Waarde(ctx, p, niveau, X1);
    if ((f0 < 0 && f1 > 0) || (f0 > 0 && f1 < 0)) uit.push_back(X0 + (X1 - X0) * f0 / (f0 - f1));
    return;
  }
  // a bedded stretch (hyperbolic-trigonometric): the subdivisions bracket the crossings and the extremes
  constexpr int N = 32;
  double X[N + 1], f[N + 1];
  for (int i = 0; i <= N; ++i) X[i] = X0 + (X1 - X0) * i / N, f[i] = Waarde(ctx, p, niveau, X[i]);
  for (int i = 0; i < N; ++i) {
    if ((f[i] < 0 && f[i + 1] > 0) || (f[i] > 0 && f[i + 1] < 0)) {
      double u = X[i], v = X[i + 1], fu = f[i];
      for (int it = 0; it < 60 && v - u > 1e-12; ++it) {
        const double mid = (u + v) / 2, fm = Waarde(ctx, p, niveau, mid);
        if ((fm < 0) == (fu < 0)) u = mid, fu = fm;
        else v = mid;
      }
      uit.push_back((u + v) / 2);
    }
    if (i > 0) {
      const double d1 = f[i] - f[i - 1], d2 = f[i + 1] - f[i];
      if ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) {
        // golden section on the bracket of the extreme
        const double teken = d1 > 0 ? 1.0 : -1.0, phi = (std::sqrt(5.0) - 1) / 2;
        double u = X[i - 1], v = X[i + 1];
        for (int it = 0; it < 80 && v - u > 1e-11; ++it) {
          const double s = v - phi * (v - u), t = u + phi * (v - u);
          if (teken * Waarde(ctx, p, niveau, s) > teken * Waarde(ctx, p, niveau, t)) v = t;
          else u = s;
        }
        uit.push_back((u + v) / 2);
      }
    }
  }
}

// Sorted, each position once, in selection metres (the chain's length scaled to the bars' length).
void Orden(std::vector<double>& pos, double schaal, double S) {
  for (double& x : pos) x = std::clamp(x * schaal, 0.0, S);
  std::sort(pos.begin(), pos.end());
  std::vector<double> samen;
  samen.reserve(pos.size());
  for (double x : pos)
    if (samen.empty() || x - samen.back() > kZelfdePositie) samen.push_back(x);
  pos.swap(samen);
}

// The node two bars (1-based) share, 0 when none.
int GedeeldeKnoop(const RekenModel& m, int a, int b) {
  if (a < 1 || b < 1 || a > m.aantalStaven() || b > m.aantalStaven()) return 0;
  const RekStaaf& s = m.staven[static_cast<std::size_t>(a - 1)];
  const RekStaaf& t = m.staven[static_cast<std::size_t>(b - 1)];
  for (int k : {s.eindKnoop, s.beginKnoop})
    if (k == t.beginKnoop || k == t.eindKnoop) return k;
  return 0;
}

bool Ondersteund(const RekenModel& m, int knoop) {
  for (const RekSteunpunt& s : m.steunpunten)
    if (s.knoop == knoop && s.slot() == 1) return true;
  return false;
}

// The bending chain of a one-list selection with load data: every stretch polynomial or bedded. Empty otherwise.
Keten LastKeten(const RekResultSelection& sel) {
  if (sel.tweeLijsten || sel.aantal1 <= 0) return {};
  const Keten k = Helft(sel.lijst1, sel.aantal1, 0);
  for (const RekResultPoint& p : k)
    if (p.lineair()) return {};
  return k;
}

// The point load where stretch i meets stretch i + 1: the jump of the shear, 0 over a support.
double PuntLast(RekContext& ctx, const RekenModel& m, const RekResultPoint& l, const RekResultPoint& r, double X) {
  if (l.staaf != r.staaf && Ondersteund(m, GedeeldeKnoop(m, l.staaf, r.staaf))) return 0.0;
  return Waarde(ctx, r, 1, X) - Waarde(ctx, l, 1, X);
}

}  // namespace

int RekSelectionPunten(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, std::vector<double>& posities) {
  posities.clear();
  try {
    const int q = std::clamp(sel.grootheid, 0, 5);
    const RekLijst& lijst = q <= 3 ? sel.lijst1 : sel.lijst2;
    const int aantal = q <= 3 ? sel.aantal1 : sel.aantal2;
    const int niveau = Niveau(q);
    const double S = RekSelectionLength(m, sel);
    double E = 0;
    for (int h = 0; h < (sel.tweeLijsten ? 2 : 1); ++h) {
      const Keten k = Helft(lijst, aantal, h);
      for (const RekResultPoint& p : k) {
        posities.push_back(p.begin());
        posities.push_back(p.eind());
        BinnenStuk(ctx, p, niveau, posities);
        E = std::max(E, p.eind());
      }
    }
    Orden(posities, E > 1e-4 ? S / E : 1.0, S);
  } catch (const std::bad_alloc&) {
    posities.clear();
    return -1;
  }
  return 0;
}

int RekSelectionLoadPoints(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel,
                           std::vector<double>& posities) {
  posities.clear();
  try {
    const Keten k = LastKeten(sel);
    if (k.empty()) return -4;
    const double S = RekSelectionLength(m, sel), E = k.back().eind();
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
      const double X = k[i].eind();
      const double pl = Waarde(ctx, k[i], 0, X), pr = Waarde(ctx, k[i + 1], 0, X);
      // the slope of the load: its value a metre on, on the same polynomial
      const double sl = Waarde(ctx, k[i], 0, X + 1.0) - pl, sr = Waarde(ctx, k[i + 1], 0, X + 1.0) - pr;
      const double P = PuntLast(ctx, m, k[i], k[i + 1], X);
      const double tol = 1e-9 * (1.0 + std::fabs(pl) + std::fabs(pr));
      if (std::fabs(pl - pr) > tol || std::fabs(sl - sr) > tol || std::fabs(P) > 1e-9 * (1.0 + std::fabs(pl)))
        posities.push_back(X);
    }
    Orden(posities, E > 1e-4 ? S / E : 1.0, S);
  } catch (const std::bad_alloc&) {
    posities.clear();
    return -5;
  }
  return 0;
}

namespace {

// The load at x on the load chain k of a selection of length S (RekSelectionLoadAtPosition).
int LastOpKeten(RekContext& ctx, const RekenModel& m, const Keten& k, double S, double x, RekLastOpPositie& uit) {
  uit = RekLastOpPositie{};
  if (k.empty()) return -4;
  const double E = k.back().eind();
  const double X = S > 1e-4 ? x * E / S : x;
  if (X < k.front().begin() - kOpGrens || X > E + kOpGrens) return -4;
  std::size_t i = 0;
  while (i + 1 < k.size() && k[i].eind() < X - kOpGrens) ++i;
  const double Xi = std::clamp(X, k[i].begin(), k[i].eind());
  uit.links = uit.rechts = Waarde(ctx, k[i], 0, Xi);
  if (std::fabs(k[i].eind() - X) <= kOpGrens && i + 1 < k.size()) {
    const double Xg = k[i].eind();
    uit.links = Waarde(ctx, k[i], 0, Xg);
    uit.rechts = Waarde(ctx, k[i + 1], 0, Xg);
    uit.puntLast = PuntLast(ctx, m, k[i], k[i + 1], Xg);
  }
  return 0;
}

}  // namespace

int RekSelectionLoadAtPosition(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, double x,
                               RekLastOpPositie& uit) {
  const Keten k = LastKeten(sel);
  return LastOpKeten(ctx, m, k, k.empty() ? 0.0 : RekSelectionLength(m, sel), x, uit);
}

void RekSelectieLezer::Bind(const RekenModel& m, const RekResultSelection& sel, unsigned grootheden) {
  m_ = &m;
  S_ = RekSelectionLength(m, sel);
  helften_.clear();
  staven_.clear();
  for (int l = 0; l < 2; ++l) {
    const RekLijst& lijst = l == 0 ? sel.lijst1 : sel.lijst2;
    const int aantal = l == 0 ? sel.aantal1 : sel.aantal2;
    if (aantal == 0) continue;
    Helft h;
    h.familie = l == 0 ? 3 : 4, h.aantalSlots = l == 0 ? 4 : 2, h.basis = l == 0 ? 0 : 4;
    h.niveaus = (grootheden >> h.basis) & (l == 0 ? 0xFu : 0x3u);
    if (h.niveaus == 0) continue;
    for (int q = 0; q < h.aantalSlots; ++q) h.teken[q] = KPEXT_BEP_WISKUNDIG_TEKEN(RekQuantityCode(h.familie, q));
    for (int d = 0; d < (sel.tweeLijsten ? 2 : 1); ++d) {
      // the points of half d in place (up to its closing zero record), bar by bar
      const int van = d * aantal, tot = std::min((d + 1) * aantal, static_cast<int>(lijst.size()));
      int n = 0;
      while (van + n < tot && lijst[static_cast<std::size_t>(van + n)].staaf != 0) ++n;
      if (n == 0) continue;
      const RekResultPoint* k = lijst.data() + van;
      h.E = k[n - 1].eind();
      h.eerste = staven_.size();
      for (int i = 0; i < n;) {
        int j = i;
        while (j < n && k[j].staaf == k[i].staaf) ++j;
        staven_.push_back({k + i, j - i, k[i].oorsprong});
        i = j;
      }
      h.aantal = staven_.size() - h.eerste;
      helften_.push_back(h);
    }
  }
  const Keten k = LastKeten(sel);
  last_ = k.p, lastAantal_ = k.n;
}

void RekSelectieLezer::Waarden(RekContext& ctx, const Helft& h, const Staaf& s, double X, double uit[12]) const {
  // RekGetValuesAtPosition at X on the bar's points (no search, the family's first level leading): the query
  // cache keeps this query as its last
  RekQueryCache& Q = ctx.resultaat.query;
  if (Q.c != 1 || Q.familie != h.familie || Q.e != 0 || Q.zoekWaarde != 0 || Q.staaf != s.p[0].staaf ||
      Q.keten != s.p || Q.ketenAantal != s.n)
    Q.zoekVlag = false;
  Q.positie = X, Q.modus = 0, Q.familie = h.familie, Q.slot = 1, Q.staaf = s.p[0].staaf;
  Q.c = 1, Q.d = 0, Q.e = 0, Q.zoekWaarde = 0, Q.keten = s.p, Q.ketenAantal = s.n;
  int idx = 0, status = 0;
  RekChainLocate(s.p, s.n, idx, X, status);
  if (status != 0) return;
  const int eerste = std::abs(idx) - 1;
  int zijden = idx < 0 ? 2 : 1;
  double w[2][4] = {};
  for (int z = 0; z < zijden; ++z)
    for (int q = 0; q < h.aantalSlots; ++q)
      if ((h.niveaus >> q) & 1u) RekResultPointValue(ctx, s.p[eerste + z], q + 1, h.familie, X, w[z][q]);
  if (zijden == 2 && s.p[0].lineair()) {
    // linearised points give two sides only where they differ
    bool verschil = false;
    for (int q = 0; q < h.aantalSlots; ++q)
      if (((h.niveaus >> q) & 1u) && std::fabs(w[0][q] - w[1][q]) > 1e-4) verschil = true;
    if (!verschil) zijden = 1;
  }
  for (int z = 0; z < zijden; ++z)
    for (int q = 0; q < h.aantalSlots; ++q) {
      if (!((h.niveaus >> q) & 1u)) continue;
      double v = h.teken[q] * w[z][q];
      if (std::fabs(v) < 1e-35) v = 0;
      uit[h.basis + q] = std::min(uit[h.basis + q], v);
      uit[6 + h.basis + q] = std::max(uit[6 + h.basis + q], v);
    }
}

void RekSelectieLezer::MinMax(RekContext& ctx, double x, double uit[12]) const {
  for (int i = 0; i < 6; ++i) {
    uit[i] = 1e38;
    uit[6 + i] = -1e38;
  }
  for (const Helft& h : helften_) {
    const double X = S_ > 1e-4 ? x * h.E / S_ : x;
    // the bars holding the position (both at a joint)
    const Staaf* st = staven_.data() + h.eerste;
    std::size_t b = 0;
    for (std::size_t i = 0; i < h.aantal; ++i)
      if (st[i].oorsprong < X - 1e-4) b = i;
    for (std::size_t i = b; i < h.aantal; ++i) {
      if (i != b && std::fabs(st[i].oorsprong - X) > 0.001) break;
      Waarden(ctx, h, st[i], X, uit);
    }
  }
}

int RekSelectieLezer::LastOpPositie(RekContext& ctx, double x, RekLastOpPositie& uit) const {
  Keten k;
  k.p = last_, k.n = lastAantal_;
  return LastOpKeten(ctx, *m_, k, S_, x, uit);
}

}  // namespace kprek
