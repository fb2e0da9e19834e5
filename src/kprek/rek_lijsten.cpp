// Result lists: copies, scaling and superposition of the per-bar lists of result points and blocks.
#include "rek_lijsten.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define REK_SOM_VECTOREN 1
#endif

#include "rek_omhullende.h"

namespace kprek {

double BepaalResultaatStap(const RekenModel& m, int s, const RekStapInstelling& inst) {
  double stap = 0.25;
  if (inst.eigenStap && inst.stap >= 0.001) stap = std::max(0.1, inst.stap);
  if (s < 0 || s >= m.aantalStaven()) return stap;
  const RekStaaf& st = m.staven[s];
  if (st.aantalDelen <= 1 && st.lengte >= 15) stap = std::max(stap, st.lengte / 50);
  if (inst.beperkt && st.lengte > 0) stap = std::min(stap, st.lengte / 10);
  return stap;
}

void RekCopyList(RekLijstArray& doel, const RekLijstArray& bron, int s) {
  if (s < 0) return;
  if (static_cast<int>(doel.size()) <= s) doel.resize(s + 1);
  if (s >= static_cast<int>(bron.size()) || !bron[s]) {
    doel[s].reset();
    return;
  }
  const RekLijst& b = *bron[s];
  RekLijst k;
  for (size_t i = 0; i < b.size() && i < REK_MAX_PUNTEN && b[i].staaf == b[0].staaf; ++i) k.push_back(b[i]);
  doel[s] = std::move(k);
}

void RekCopyListArrays(RekLijstArrayPtr* doel, RekLijstArrayPtr const* bron, int aantal) {
  for (int i = 0; i < aantal; ++i) {
    doel[i].reset();
    if (bron[i]) doel[i] = std::make_unique<RekLijstArray>(*bron[i]);
  }
}

bool RekCopyResultBlocks(RekContext& ctx, const RekenModel& m, RekLijstArrayPtr* doel, RekLijstArrayPtr const* bron,
                         int aantal, int modus, double stap) {
  if (modus % 2 == 0) {
    RekCopyListArrays(doel, bron, aantal);
    return true;
  }
  for (int i = 0; i < aantal; ++i) {
    if (!bron[i]) {
      doel[i].reset();
      continue;
    }
    auto a = std::make_unique<RekLijstArray>(bron[i]->size());
    for (size_t s = 0; s < bron[i]->size(); ++s) {
      const std::optional<RekLijst>& l = (*bron[i])[s];
      if (!l) continue;
      if (l->empty() || (*l)[0].lineair()) {
        (*a)[s] = *l;
        continue;
      }
      RekLijst uit;
      int fout = 0;
      RekGenerateBarPoints(ctx, l->data(), static_cast<int>(l->size()), uit, REK_MAX_PUNTEN,
                           std::min(stap, BepaalResultaatStap(m, static_cast<int>(s))), fout);
      if (fout) return false;
      (*a)[s] = std::move(uit);
    }
    doel[i] = std::move(a);
  }
  return true;
}

int RekScaleResultLists(RekLijstArrayPtr* lijsten, int aantal, double f) {
  for (int i = 0; i < aantal; ++i) {
    if (!lijsten[i]) continue;
    for (std::optional<RekLijst>& l : *lijsten[i]) {
      if (!l) continue;
      for (RekResultPoint& p : *l) {
        const int nc = RekUsedCoefficients(p);
        for (int c = 0; c < nc; ++c) p.c[c] *= f;
        p.thermisch *= f;
        p.extra[0] *= f;
        p.extra[1] *= f;
      }
    }
  }
  return 1;
}

namespace {

bool veelterm(const RekResultPoint& p) { return !p.lineair() && !p.gebed(); }

// The first term of a sum: its own coefficients, thermal and extra values times f.
inline void SchaalTerm(RekResultPoint& u, double f) {
  const int n = RekUsedCoefficients(u);
  for (int c = 0; c < n; ++c) u.c[c] *= f;
  u.thermisch *= f;
  u.extra[0] *= f;
  u.extra[1] *= f;
}

// A further term of a sum: f times its coefficients, thermal and extra values added.
inline void TelTermOp(RekResultPoint& u, const RekResultPoint& s, double f) {
  const int n = RekUsedCoefficients(s);
  for (int c = 0; c < n; ++c) u.c[c] += f * s.c[c];
  u.thermisch += f * s.thermisch;
  u.extra[0] += f * s.extra[0];
  u.extra[1] += f * s.extra[1];
}

// The point of a list holding chain position X (the one starting there at a joint).
const RekResultPoint* puntOp(const RekLijst& l, double X, bool eindZijde) {
  for (size_t i = 0; i < l.size(); ++i) {
    const bool binnen = eindZijde ? (X > l[i].begin() + 1e-9 && X <= l[i].eind() + 0.001)
                                  : (X >= l[i].begin() - 0.001 && X < l[i].eind() - 1e-9);
    if (binnen) return &l[i];
  }
  return l.empty() ? nullptr : &l.back();
}

}  // namespace

int RekAddScaledList(RekContext& ctx, RekLijst& T, const RekLijst& S, double f) {
  if (S.empty()) return 1;
  if (T.empty()) {
    // An empty list (a chain without values) takes the scaled source.
    T = S;
    for (RekResultPoint& p : T) {
      const int nc = RekUsedCoefficients(p);
      for (int c = 0; c < nc; ++c) p.c[c] *= f;
      p.thermisch *= f;
      p.extra[0] *= f;
      p.extra[1] *= f;
    }
    return 1;
  }
  // Polynomial lists of one bar: the target is split at the starts of the source's stretches.
  bool exact = true;
  for (const RekResultPoint& p : T) exact = exact && veelterm(p);
  for (const RekResultPoint& p : S) exact = exact && veelterm(p) && p.oorsprong == T[0].oorsprong && p.RI == T[0].RI;
  if (exact)
    for (const RekResultPoint& p : S) RekSplitResultPoint(T, p.begin(), REK_MAX_PUNTEN);
  for (RekResultPoint& t : T) {
    if (t.staaf != T[0].staaf) break;
    const RekResultPoint* s = puntOp(S, t.begin(), false);
    if (!s) continue;
    const bool dekt = s->begin() <= t.begin() + 0.001 && s->eind() >= t.eind() - 0.001;
    const bool gelijk = std::fabs(s->begin() - t.begin()) <= 0.001 && std::fabs(s->eind() - t.eind()) <= 0.001;
    if ((exact && dekt) || (gelijk && s->lineair() == t.lineair() && s->gebed() == t.gebed() &&
                            (!s->gebed() || s->verschuiving == t.verschuiving))) {
      const int nc = RekUsedCoefficients(*s);
      for (int c = 0; c < nc; ++c) t.c[c] += f * s->c[c];
      t.thermisch += f * s->thermisch;
    } else {
      // Straight lines through the summed values at the target point's ends.
      const int fam = t.RI;
      const int niveaus = (fam == 1 || fam == 4) ? 2 : 4;
      const double a = t.begin(), b = t.eind();
      const RekResultPoint* sb = puntOp(S, b, true);
      double c[8] = {0, 0, 0, 0, 0, 0, 0, 0};
      for (int lv = 1; lv <= niveaus; ++lv) {
        double ta = 0, tb = 0, sa = 0, sbv = 0;
        RekResultPointValue(ctx, t, lv, fam, a, ta);
        RekResultPointValue(ctx, t, lv, fam, b, tb);
        RekResultPointValue(ctx, *s, lv, fam, a, sa);
        RekResultPointValue(ctx, sb ? *sb : *s, lv, fam, b, sbv);
        const double va = ta + f * sa, vb = tb + f * sbv;
        const double helling = b > a ? (vb - va) / (b - a) : 0.0;
        c[2 * (lv - 1)] = va - helling * (a - t.oorsprong);
        c[2 * (lv - 1) + 1] = helling;
      }
      std::copy(c, c + 8, t.c);
      t.Omh = REK_OMH_LINEAIR;
      t.thermisch = 0;
      t.verschuiving = 0;
    }
    t.extra[0] += f * s->extra[0];
    t.extra[1] += f * s->extra[1];
  }
  for (size_t i = 0; i < T.size(); ++i) T[i].punt = static_cast<int32_t>(i + 1);
  return 1;
}

bool RekSumPolynomialLists(RekLijst& T, const RekLijst* const* S, const double* f, int k, std::vector<double>& snede) {
  static thread_local std::vector<RekPuntReeks> reeksen;
  reeksen.clear();
  for (int j = 0; j < k; ++j) reeksen.emplace_back(*S[j]);
  return RekSumPolynomialLists(T, reeksen.data(), f, k, snede);
}

bool RekSumPolynomialLists(RekLijst& T, const RekPuntReeks* S, const double* f, int k, std::vector<double>& snede) {
  T.clear();
  if (k < 1 || S[0].empty()) return false;
  const RekResultPoint& p0 = S[0][0];
  for (int j = 0; j < k; ++j)
    for (const RekResultPoint& p : S[j])
      if (!veelterm(p) || p.oorsprong != p0.oorsprong || p.RI != p0.RI || p.staaf != p0.staaf) return false;
  // Every list one stretch, all of them the same one (a bar that no case loads within it): the one piece, each
  // term's point added in order, as the walk below takes them.
  bool eenStuk = p0.begin() < p0.eind() - 1e-9;
  for (int j = 1; j < k && eenStuk; ++j)
    eenStuk = S[j].size() == 1 && S[j][0].begin() == p0.begin() && S[j][0].eind() == p0.eind();
  if (eenStuk && S[0].size() == 1) {
    static thread_local std::vector<const RekResultPoint*> punten;
    punten.clear();
    for (int j = 0; j < k; ++j) punten.push_back(&S[j][0]);
    RekSumOneStretch(T, punten.data(), f, k);
    return true;
  }
  // The cuts: the first list's stretch ends, then every later list's stretch starts where a start lies more than
  // 0.001 inside the piece that holds it (as RekSplitResultPoint cuts, term by term).  snede holds the pieces as
  // pairs (begin, end).
  snede.clear();
  for (const RekResultPoint& p : S[0]) {
    snede.push_back(p.begin());
    snede.push_back(p.eind());
  }
  std::vector<double>& stukken = snede;
  static thread_local std::vector<double> nieuw;
  for (int j = 1; j < k; ++j) {
    const RekPuntReeks& L = S[j];
    nieuw.clear();
    size_t q = 0;
    for (size_t i = 0; i + 1 < stukken.size(); i += 2) {
      double a = stukken[i];
      const double b = stukken[i + 1];
      for (;;) {
        while (q < L.size() && L[q].begin() <= a + 0.001) ++q;
        if (q >= L.size() || !(L[q].begin() < b - 0.001)) break;
        nieuw.push_back(a);
        nieuw.push_back(L[q].begin());
        a = L[q].begin();
        ++q;
      }
      nieuw.push_back(a);
      nieuw.push_back(b);
    }
    stukken.swap(nieuw);
    if (stukken.size() / 2 > static_cast<size_t>(REK_MAX_PUNTEN)) return false;
  }
  // Each piece: the first list's stretch that it was cut from, scaled, then per later list the stretch that holds
  // the piece's start (the first one, as puntOp finds it), which must cover the piece.
  static thread_local std::vector<size_t> wijzer;
  wijzer.assign(static_cast<size_t>(k), 0);
  T.reserve(stukken.size() / 2);
  for (size_t i = 0; i + 1 < stukken.size(); i += 2) {
    const double a = stukken[i], b = stukken[i + 1];
    const RekPuntReeks& L0 = S[0];
    size_t& w0 = wijzer[0];
    while (w0 + 1 < L0.size() && !(a < L0[w0].eind() - 1e-9)) ++w0;
    const RekResultPoint& e = L0[w0];
    RekResultPoint& u = T.emplace_back(e);
    if (a != e.begin() || b != e.eind()) {
      u.start = a - e.oorsprong;
      u.lengte = b - a;
      u.verschuiving = e.verschuiving + (a - e.begin());
    }
    SchaalTerm(u, f[0]);
    for (int j = 1; j < k; ++j) {
      const RekPuntReeks& L = S[j];
      size_t& w = wijzer[static_cast<size_t>(j)];
      while (w < L.size() && !(a < L[w].eind() - 1e-9)) ++w;
      if (w >= L.size() || !(a >= L[w].begin() - 0.001)) continue;
      const RekResultPoint& s = L[w];
      if (!(s.begin() <= a + 0.001 && s.eind() >= b - 0.001)) return false;
      TelTermOp(u, s, f[j]);
    }
  }
  for (size_t i = 0; i < T.size(); ++i) T[i].punt = static_cast<int32_t>(i + 1);
  return true;
}

bool RekOneSameStretch(const RekPuntReeks* S, int k) {
  if (k < 1 || S[0].size() != 1) return false;
  const RekResultPoint& p0 = S[0][0];
  if (!veelterm(p0) || !(p0.begin() < p0.eind() - 1e-9)) return false;
  for (int j = 1; j < k; ++j) {
    if (S[j].size() != 1) return false;
    const RekResultPoint& p = S[j][0];
    if (!veelterm(p) || p.oorsprong != p0.oorsprong || p.RI != p0.RI || p.staaf != p0.staaf ||
        p.begin() != p0.begin() || p.eind() != p0.eind())
      return false;
  }
  return true;
}

namespace {

// RekSumOneStretch's values for N coefficients in use, kept in registers over the terms.
template <int N>
void somEenStuk(RekResultPoint& u, const RekResultPoint* const* S, const double* f, int k) {
  double a[N + 3];
  const double f0 = f[0];
  for (int c = 0; c < N; ++c) a[c] = u.c[c] * f0;
  a[N] = u.thermisch * f0;
  a[N + 1] = u.extra[0] * f0;
  a[N + 2] = u.extra[1] * f0;
  for (int j = 1; j < k; ++j) {
    const RekResultPoint& s = *S[j];
    const double fj = f[j];
    for (int c = 0; c < N; ++c) a[c] += fj * s.c[c];
    a[N] += fj * s.thermisch;
    a[N + 1] += fj * s.extra[0];
    a[N + 2] += fj * s.extra[1];
  }
  for (int c = 0; c < N; ++c) u.c[c] = a[c];
  u.thermisch = a[N];
  u.extra[0] = a[N + 1];
  u.extra[1] = a[N + 2];
}

// The vector forms read a point's eight coefficients as one row and its thermal term and two carried values as
// the next three: they lie one after the other.
static_assert(offsetof(RekResultPoint, thermisch) == offsetof(RekResultPoint, c) + 8 * sizeof(double));
static_assert(offsetof(RekResultPoint, extra) == offsetof(RekResultPoint, thermisch) + sizeof(double));

// The vector forms of somEenStuk (n: 4, 6 or 8 coefficients in use): per value the same product of the first term
// and the same products of the others added in order, a lane per value (no fused multiply-add: the project
// compiles without contraction).  The coefficients past n are summed in their lanes too and not stored: the
// sum keeps the first term's, as the plain form does.
#if REK_SOM_VECTOREN
__attribute__((target("avx512f,avx512vl"))) void somEenStukAvx512(RekResultPoint& u, const RekResultPoint* const* S,
                                                                   const double* f, int k, int n) {
  const __mmask8 drie = 0x7;  // thermisch, extra[0], extra[1]
  const RekResultPoint& s0 = *S[0];
  __m512d a = _mm512_mul_pd(_mm512_loadu_pd(s0.c), _mm512_set1_pd(f[0]));
  __m256d b = _mm256_mul_pd(_mm256_maskz_loadu_pd(drie, &s0.thermisch), _mm256_set1_pd(f[0]));
  for (int j = 1; j < k; ++j) {
    const RekResultPoint& s = *S[j];
    a = _mm512_add_pd(a, _mm512_mul_pd(_mm512_set1_pd(f[j]), _mm512_loadu_pd(s.c)));
    b = _mm256_add_pd(b, _mm256_mul_pd(_mm256_set1_pd(f[j]), _mm256_maskz_loadu_pd(drie, &s.thermisch)));
  }
  _mm512_mask_storeu_pd(u.c, static_cast<__mmask8>((1u << n) - 1), a);
  _mm256_mask_storeu_pd(&u.thermisch, drie, b);
}

__attribute__((target("avx2"))) void somEenStukAvx2(RekResultPoint& u, const RekResultPoint* const* S,
                                                     const double* f, int k, int n) {
  const __m256i drie = _mm256_set_epi64x(0, -1, -1, -1);  // thermisch, extra[0], extra[1]
  const RekResultPoint& s0 = *S[0];
  const __m256d f0 = _mm256_set1_pd(f[0]);
  __m256d a0 = _mm256_mul_pd(_mm256_loadu_pd(s0.c), f0);
  __m256d b = _mm256_mul_pd(_mm256_maskload_pd(&s0.thermisch, drie), f0);
  if (n == 4) {
    for (int j = 1; j < k; ++j) {
      const RekResultPoint& s = *S[j];
      const __m256d fj = _mm256_set1_pd(f[j]);
      a0 = _mm256_add_pd(a0, _mm256_mul_pd(fj, _mm256_loadu_pd(s.c)));
      b = _mm256_add_pd(b, _mm256_mul_pd(fj, _mm256_maskload_pd(&s.thermisch, drie)));
    }
  } else {
    __m256d a1 = _mm256_mul_pd(_mm256_loadu_pd(s0.c + 4), f0);
    for (int j = 1; j < k; ++j) {
      const RekResultPoint& s = *S[j];
      const __m256d fj = _mm256_set1_pd(f[j]);
      a0 = _mm256_add_pd(a0, _mm256_mul_pd(fj, _mm256_loadu_pd(s.c)));
      a1 = _mm256_add_pd(a1, _mm256_mul_pd(fj, _mm256_loadu_pd(s.c + 4)));
      b = _mm256_add_pd(b, _mm256_mul_pd(fj, _mm256_maskload_pd(&s.thermisch, drie)));
    }
    if (n == 8) _mm256_storeu_pd(u.c + 4, a1);
    else _mm_storeu_pd(u.c + 4, _mm256_castpd256_pd128(a1));
  }
  _mm256_storeu_pd(u.c, a0);
  _mm256_maskstore_pd(&u.thermisch, drie, b);
}

// The widest form the processor has: 2 AVX-512F/VL, 1 AVX2, 0 the plain form.
int somVormKiezen() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return 2;
  return __builtin_cpu_supports("avx2") ? 1 : 0;
}
#else
int somVormKiezen() { return 0; }
void somEenStukAvx512(RekResultPoint&, const RekResultPoint* const*, const double*, int, int) {}
void somEenStukAvx2(RekResultPoint&, const RekResultPoint* const*, const double*, int, int) {}
#endif

// The form taken (set once from the processor; tests switch it to compare the forms).
int& somVorm() {
  static int vorm = somVormKiezen();
  return vorm;
}

}  // namespace

int RekSumVectorBits(int bits) {
  const int vorig = somVorm() == 2 ? 512 : somVorm() == 1 ? 256 : 0;
  const int vorm = bits >= 512 ? 2 : bits >= 256 ? 1 : 0;
  somVorm() = std::min(vorm, somVormKiezen());
  return vorig;
}

void RekSumOneStretch(RekLijst& T, const RekResultPoint* const* S, const double* f, int k) {
  T.clear();
  RekResultPoint& u = T.emplace_back(*S[0]);
  // Every term polynomial of one family: the same coefficients in use.  Each value is its first term's times
  // its factor, then the further terms' in order (as SchaalTerm and TelTermOp take them).
  const int n = RekUsedCoefficients(u);
  const int vorm = n == 4 || n == 6 || n == 8 ? somVorm() : 0;
  if (vorm == 2) {
    somEenStukAvx512(u, S, f, k, n);
  } else if (vorm == 1) {
    somEenStukAvx2(u, S, f, k, n);
  } else {
    switch (n) {
      case 4: somEenStuk<4>(u, S, f, k); break;
      case 6: somEenStuk<6>(u, S, f, k); break;
      case 8: somEenStuk<8>(u, S, f, k); break;
      default:
        SchaalTerm(u, f[0]);
        for (int j = 1; j < k; ++j) TelTermOp(u, *S[j], f[j]);
        break;
    }
  }
  u.punt = 1;
}

int RekAddScaledList(RekContext& ctx, RekLijstArray& doel, const RekLijstArray& bron, int s, double f) {
  if (s < 0 || s >= static_cast<int>(doel.size()) || s >= static_cast<int>(bron.size()) || !doel[s] || !bron[s])
    return 1;
  return RekAddScaledList(ctx, *doel[s], *bron[s], f);
}

int RekSuperponeer(RekContext& ctx, RekResultBlok& doel, const RekResultBlok& bron, int eerste, int aantal, double f) {
  RekDropEnvelopeCopy(doel);
  RekEigenLijsten(doel);
  try {
    if (aantal > 1) {
      int gebruiktDoel = 0, gebruiktBron = 0;
      for (int e = eerste; e < eerste + aantal && e < 12; ++e) {
        gebruiktDoel += doel.slot[e] ? 1 : 0;
        gebruiktBron += bron.slot[e] ? 1 : 0;
      }
      if (gebruiktDoel < gebruiktBron)
        for (int e = eerste + 1; e < eerste + aantal && e < 12; ++e)
          if (!doel.slot[e] && bron.slot[e] && doel.slot[e - 1])
            doel.slot[e] = std::make_unique<RekLijstArray>(*doel.slot[e - 1]);
    }
    for (int e = eerste; e < eerste + aantal && e < 12; ++e) {
      if (!doel.slot[e] && !bron.slot[e]) continue;
      const RekLijstArray* b = bron.slot[e] ? bron.slot[e].get() : bron.slot[e < 8 ? eerste : 8].get();
      if (!doel.slot[e] || !b) return 0;
      RekLijstArray& d = *doel.slot[e];
      for (size_t s = 0; s < d.size(); ++s) {
        if (s >= b->size() || !d[s] || !(*b)[s]) return 0;
        RekAddScaledList(ctx, *d[s], *(*b)[s], f);
      }
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

}  // namespace kprek
