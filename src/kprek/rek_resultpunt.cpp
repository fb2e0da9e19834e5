// Result chains along bars: the result point, its stored form, the list arrays and blocks of a model, the
// field records, and the evaluators of a chain (values, location, roots, sort).
#include "rek_resultpunt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "rek_bedding.h"
#include "rek_zoeken.h"

namespace kprek {

namespace {

void zetI32(uint8_t* p, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
int32_t leesI32(const uint8_t* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
  return static_cast<int32_t>(u);
}
void zetF64(uint8_t* p, double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
double leesF64(const uint8_t* p) {
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}

}  // namespace

void RekResultPointStore(const RekResultPoint& p, uint8_t uit[REK_RESULTPUNT_BYTES]) {
  const int32_t ints[8] = {p.bg, p.id2, p.id3, p.RI, p.ITER, p.Omh, p.staaf, p.punt};
  for (int i = 0; i < 8; ++i) zetI32(uit + 4 * i, ints[i]);
  const double d[15] = {p.start, p.lengte, p.oorsprong, p.verschuiving, p.c[0], p.c[1], p.c[2], p.c[3],
                        p.c[4],  p.c[5],   p.c[6],      p.c[7],          p.thermisch, p.extra[0], p.extra[1]};
  for (int i = 0; i < 15; ++i) zetF64(uit + 32 + 8 * i, d[i]);
}

RekResultPoint RekResultPointRead(const uint8_t in[REK_RESULTPUNT_BYTES]) {
  RekResultPoint p;
  int32_t* ints[8] = {&p.bg, &p.id2, &p.id3, &p.RI, &p.ITER, &p.Omh, &p.staaf, &p.punt};
  for (int i = 0; i < 8; ++i) *ints[i] = leesI32(in + 4 * i);
  double* d[15] = {&p.start, &p.lengte, &p.oorsprong, &p.verschuiving, &p.c[0], &p.c[1], &p.c[2], &p.c[3],
                   &p.c[4],  &p.c[5],   &p.c[6],      &p.c[7],          &p.thermisch, &p.extra[0], &p.extra[1]};
  for (int i = 0; i < 15; ++i) *d[i] = leesF64(in + 32 + 8 * i);
  return p;
}

double& RekVeld::d(int i) {
  if (i >= 5 && i <= 36) return tussen[i - 5];
  if (i == 119) return verschilMin;
  if (i == 120) return verschilMax;
  if (i == 2) return lengte;
  return beginPositie;  // double 3
}

RekLijstArray* RekEigenLijsten(RekLijstArrayPtr& p) {
  if (p && p.use_count() > 1) p = std::make_shared<RekLijstArray>(*p);
  return p.get();
}

void RekEigenLijsten(RekResultBlok& b) {
  bool gekopieerd = false;
  for (RekLijstArrayPtr& a : b.slot)
    if (a && a.use_count() > 1) {
      RekEigenLijsten(a);
      gekopieerd = true;
    }
  // The compact copy keeps the chains' addresses: a copy has others.
  if (gekopieerd) RekDropEnvelopeCopy(b);
}

void RekFreeBlock(RekResultBlok& b) {
  for (RekLijstArrayPtr& a : b.slot) a.reset();
  b.kompakt.reset();
}

void RekResetResultLists(RekResultaatLijsten& r, int niveau) {
  const bool enkel = niveau >= -99 && niveau <= -50;
  const int soort = enkel ? -50 - niveau : -1;
  auto gekozen = [&](int k) { return !enkel || soort == k; };
  if (niveau == 0) {
    for (RekVeld& v : r.velden) {
      v.aantalPerGeval = 0;
      std::fill(std::begin(v.tussen), std::end(v.tussen), 0.0);
    }
  }
  if (niveau == 0 || niveau == 1 || niveau == 2 || enkel) {
    r.knoopOmhullende[0] = {};
    r.knoopOmhullendeNietActueel &= static_cast<uint16_t>(~1u);
    if (niveau == 0 || niveau == 1) r.langeDuurKnoop = {};
    if (niveau != 2)
      for (int k = 1; k <= 10; ++k)
        if (gekozen(k)) {
          r.knoopOmhullende[k] = {};
          r.knoopOmhullendeNietActueel &= static_cast<uint16_t>(~(1u << k));
        }
    r.huidigA.reset();
    r.huidigB.reset();
    r.ketenNietActueel.clear();
    RekFreeBlock(r.blok[0]);
    if (niveau != 2) {
      for (int k = 1; k <= 10; ++k)
        if (gekozen(k)) RekFreeBlock(r.blok[k]);
      if ((niveau == 0 || niveau == 1) && gekozen(3)) {
        RekFreeBlock(r.soort3[0]);
        RekFreeBlock(r.soort3[1]);
        r.heeftSoort3Extra = false;
      }
      if (gekozen(2))
        for (auto& a : r.soort2Extra) a.reset();
      if (gekozen(1)) RekFreeBlock(r.soort1);
      if (r.gemarkeerd) {
        RekFreeBlock(r.gemarkeerdBlok);
        r.gemarkeerd = false;
      }
      RekFreeBlock(r.werkBlok);
      for (int k = 0; k <= 10; ++k)
        if (gekozen(k))
          for (auto& a : r.paar[k]) a.reset();
      RekFreeBlock(r.afgeleid);
      r.afgeleidType = 0;
    }
  }
  if (niveau == 0 || niveau == 5 || (enkel && soort == 5)) {
    RekFreeBlock(r.blok[5]);
    r.knoopOmhullende[5] = {};
    r.knoopOmhullendeNietActueel &= static_cast<uint16_t>(~(1u << 5));
  }
  if (niveau == 0) {
    r.velden.clear();
    r.staafVolgorde.clear();
  }
}

int KPEXT_GET_N_VERGL(int familie) {
  switch (familie) {
    case 1: case 4: return 4;
    case 2: case 3: return 6;
    default: return 0;
  }
}

double KPEXT_BEP_WISKUNDIG_TEKEN(int q) {
  switch (q) {
    case 2: case 3: case 5: case 6: case 8: case 9: return -1.0;
    default: return 1.0;
  }
}

int RekQuantityCode(int familie, int slot) {
  static const int tabel[4][4] = {{1, 10, 0, 0}, {2, 6, 9, 11}, {3, 5, 8, 12}, {4, 7, 0, 0}};
  if (familie < 1 || familie > 4 || slot < 0 || slot > 3) return -1;
  return tabel[familie - 1][slot];
}

bool RekQuantityLevel(int q, int& familie, int& niveau) {
  static const int fam[12] = {1, 2, 3, 4, 3, 2, 4, 3, 2, 1, 2, 3};
  static const int niv[12] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 2, 4, 4};
  if (q < 1 || q > 12) return false;
  familie = fam[q - 1];
  niveau = niv[q - 1];
  return true;
}

int RekUsedCoefficients(const RekResultPoint& p) {
  if (p.lineair()) return (p.RI == 1 || p.RI == 4) ? 4 : 8;
  return KPEXT_GET_N_VERGL(p.RI);
}

// value_n(x) = sum_{i=1}^{n+2} c_{i-1} x^{n-i+1}/(n-i+1)!   (initial-parameter integration of the load)
int RekIntegratePolynomial(RekContext& ctx, const RekResultPoint& p, double x, double& waarde, int niveau,
                           double deler) {
  RekResultaatStaat& st = ctx.resultaat;
  if (!st.polyGeldig || st.polyX != x) {
    st.polyW[0] = 1.0;
    for (int k = 1; k < 7; ++k) st.polyW[k] = st.polyW[k - 1] * x / k;
    st.polyX = x;
    st.polyGeldig = true;
  }
  double c[6];
  for (int i = 0; i < 6; ++i) c[i] = p.c[i];
  if (p.thermisch != 0) {
    if (p.RI == 1 && niveau >= 2) c[2] -= p.thermisch;
    if (p.RI >= 1 && p.RI <= 3 && niveau >= 3) c[3] -= p.thermisch;
  }
  double som = 0;
  for (int i = 1; i <= niveau + 2 && i <= 6; ++i) som += c[i - 1] * st.polyW[niveau - i + 2];
  waarde = (std::fabs(som) > 1e-15 && deler != 0) ? som / deler : 0.0;
  return niveau + 2;
}

double RekLinearValue(const RekResultPoint& p, int niveau, double X) {
  if (niveau < 1 || niveau > 4) return 0;
  return p.c[2 * (niveau - 1)] + p.c[2 * (niveau - 1) + 1] * (X - p.oorsprong);
}

int RekResultPointValue(RekContext& ctx, const RekResultPoint& p, int niveau, int familie, double X, double& waarde,
                        double referentie) {
  int gebruikt = 0;
  if (p.lineair()) {
    waarde = RekLinearValue(p, niveau, X);
    gebruikt = RekUsedCoefficients(p);
  } else if ((familie == 2 || familie == 3) && p.c[7] < 0) {
    RekBedCoefficienten b;
    for (int i = 0; i < 6; ++i) b.a[i] = p.c[i];
    b.EI = p.c[6];
    b.k = -p.c[7];
    const double xi = X - p.start - p.oorsprong + p.verschuiving;
    switch (niveau) {
      case 0: waarde = -RekBedReactie(ctx, b, xi); break;
      case 1: waarde = RekBedDwarskracht(ctx, b, xi); break;
      case 2: waarde = RekBedMoment(ctx, b, xi); break;
      case 3: waarde = RekBedHoekverdraaiing(ctx, b, xi); break;
      case 4: waarde = RekBedDoorbuiging(ctx, b, xi); break;
      default: waarde = 0;
    }
    gebruikt = 8;
  } else {
    const double x = X - p.oorsprong;
    double deler = 1.0;
    if ((familie == 2 || familie == 3) && niveau >= 3) deler = p.c[6];
    if ((familie == 1 || familie == 4) && niveau == 2) deler = p.c[4];
    gebruikt = RekIntegratePolynomial(ctx, p, x, waarde, niveau, deler);
    if ((familie == 2 || familie == 3) && niveau == 4 && p.c[7] > 0) {
      double M;
      RekIntegratePolynomial(ctx, p, x, M, 2, 1.0);
      waarde -= (M - p.c[3]) / p.c[7];
    }
  }
  waarde -= referentie;
  return gebruikt;
}

int RekChainLocate(const RekResultPoint* keten, int n, int& index, double X, int& status) {
  status = 0;
  index = 0;
  if (n <= 0 || X < keten[0].begin() - 0.001) {
    status = 4;
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    const double e = keten[i].eind();
    if (e >= X || std::fabs(e - X) <= 0.001) {
      index = (std::fabs(e - X) <= 0.001 && i + 1 < n) ? -(i + 1) : i + 1;
      return index;
    }
  }
  status = 4;
  return 0;
}

double RekChainLength(const RekResultPoint* keten, int n) {
  double e = 0;
  for (int i = 0; i < n && i < REK_MAX_PUNTEN; ++i) e = keten[i].eind();
  return e;
}

void RekChainValues(RekContext& ctx, RekKetenVraag& v, const RekResultPoint* keten, int n) {
  std::fill(std::begin(v.vlaggen), std::end(v.vlaggen), 0);
  std::fill(std::begin(v.waarden), std::end(v.waarden), 0.0);
  v.aantalZijden = 0;
  v.status = 0;
  const int slot = v.niveau - 1;
  const int q = RekQuantityCode(v.familie, slot);
  if (q <= 0) {
    v.status = 4;
    return;
  }
  if (v.zoekModus != 0) {
    int gevonden = 0, gewicht = 0, status = 0;
    const double zoek = v.factor * KPEXT_BEP_WISKUNDIG_TEKEN(q);
    int gebruikt = 0;
    while (gebruikt < n && keten[gebruikt].lengte > 0) ++gebruikt;
    RekFindCriticalPositions(ctx, keten, n, gebruikt, v.nieuweZoektocht, v.zoekModus, v.familie, v.niveau, zoek,
                             gevonden, v.positie, gewicht, status);
    if (status != 0) {
      v.status = status;
      return;
    }
    if (!gevonden) {
      v.status = 6;
      return;
    }
  }
  int idx = 0, status = 0;
  RekChainLocate(keten, n, idx, v.positie, status);
  if (status != 0) {
    v.status = status;
    return;
  }
  const int eerste = std::abs(idx) - 1;
  const int zijden = idx < 0 ? 2 : 1;
  const int maxSlot = (v.familie == 1 || v.familie == 4) ? 2 : 4;
  for (int k = 0; k < zijden; ++k) {
    const RekResultPoint& p = keten[eerste + k];
    v.bg[k] = p.bg;
    v.staaf[k] = p.staaf;
    for (int s = 0; s < maxSlot; ++s) {
      if (v.alleNiveaus ? !((v.niveaus >> s) & 1u) : s != slot) continue;
      const int qs = RekQuantityCode(v.familie, s);
      if (qs <= 0) continue;
      double w = 0;
      RekResultPointValue(ctx, p, s + 1, v.familie, v.positie, w);
      v.vlaggen[qs - 1] = 1;
      v.waarden[RekWaardeIndex(qs, k)] = w;
    }
  }
  v.aantalZijden = zijden;
}

void RekBarPointValues(RekContext& ctx, RekKetenVraag& v, const RekResultPoint* punten, int n) {
  RekChainValues(ctx, v, punten, n);
  if (v.status != 0 || v.aantalZijden != 2) return;
  for (int q = 1; q <= 12; ++q)
    if (v.vlaggen[q - 1] && std::fabs(v.waarden[RekWaardeIndex(q, 0)] - v.waarden[RekWaardeIndex(q, 1)]) > 1e-4) return;
  v.aantalZijden = 1;
}

void RekSortIndex(const double* waarden, int* idx, int n) {
  for (int i = 0; i < n; ++i) idx[i] = i + 1;
  auto kleiner = [waarden](int a, int b) { return waarden[a - 1] < waarden[b - 1]; };
  if (n > 32) {
    std::stable_sort(idx, idx + n, kleiner);
    return;
  }
  // Short lists (the cuts of a bar): insertion sort, stable as well, without the merge sort's buffer.
  for (int i = 1; i < n; ++i) {
    const int v = idx[i];
    int j = i;
    for (; j > 0 && kleiner(v, idx[j - 1]); --j) idx[j] = idx[j - 1];
    idx[j] = v;
  }
}

// Regula falsi (Illinois variant) for value(x) = reference between two positions of opposite sign.
void RekFindRoot(RekContext& ctx, const RekResultPoint& p, int niveau, int familie, double vL, double vR,
                 double referentie, double links, double rechts, double& positie) {
  const double S = std::fabs(vL) + std::fabs(vR);
  if (S >= 1e15 || S == 0) return;
  double a = links, b = rechts, fa = vL, fb = vR;
  int kant = 0;
  double x = a;
  for (int stap = 1; stap <= 200; ++stap) {
    x = a - (b - a) * fa / (fb - fa);
    double fx;
    RekResultPointValue(ctx, p, niveau, familie, x, fx, referentie);
    if (std::fabs(fx) / S <= 1e-12 || b - a < 1e-12) break;
    if ((fx < 0) == (fa < 0)) {
      a = x;
      fa = fx;
      if (kant == -1) fb /= 2;
      kant = -1;
    } else {
      b = x;
      fb = fx;
      if (kant == 1) fa /= 2;
      kant = 1;
    }
  }
  positie = x;
}

void RekFoundationCoefficients(const double t[4], double EI, double k, double q0, double q1, double L, double c[8]) {
  const double b = RekBedLambda(EI, k);
  for (int i = 0; i < 8; ++i) c[i] = 0;
  c[6] = EI;
  c[7] = -std::fabs(k);
  if (b <= 0 || k == 0) return;
  c[0] = t[3];
  c[1] = t[2] / (2 * b);
  c[2] = t[1] / (2 * b * b * EI);
  c[3] = t[0] / (4 * b * b * b * EI);
  c[4] = q0 / std::fabs(k);
  c[5] = L > 0 ? (q1 - q0) / (2 * std::fabs(k) * b * L) : 0.0;
}

double RekSumCoefficients(int n, int m, const RekResultPoint* keten) {
  double s = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m && j < 8; ++j) s += std::fabs(keten[i].c[j]);
  return s;
}

}  // namespace kprek
