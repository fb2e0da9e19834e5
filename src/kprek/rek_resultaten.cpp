// Results of a load case: node displacements, reactions, bar end forces, the case header and the size checks.
#include "rek_resultaten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "rek_gevallen.h"
#include "rek_lijsten.h"
#include "rek_naverwerking.h"
#include "rek_oplossen.h"
#include "rek_staafresultaten.h"

namespace kprek {

void RekStoreNodeDisplacement(RekKnoopResultaat& r, const double* verpl, int p) {
  r.v[3] = verpl[3 * p];
  r.v[2] = verpl[3 * p + 1];
  r.v[4] = verpl[3 * p + 2];
}

void RekAddBarReactions(const RekStaafWerk& w, std::vector<RekKnoopResultaat>& resB) {
  const RekVec6 g = RekBarGlobalEndForces(w);
  static const int kolom[3] = {3, 2, 4};
  for (int s = 0; s < 3; ++s) {
    resB[w.begin].v[kolom[s]] += g[s];
    resB[w.eind].v[kolom[s]] += g[3 + s];
  }
}

namespace {

// The largest translation z and rotation of node results A, over nodes van .. tot - 1 after the nodes before
// (a[i - van] node i's): the first node of the largest value, as one pass over every node finds it.
void controleMaxima(const RekKnoopResultaat* a, int van, int tot, RekControleMaxima& mx) {
  for (int i = van; i < tot; ++i) {
    const RekKnoopResultaat& r = a[i - van];
    if (std::fabs(r.v[2]) > mx.maxW) {
      mx.maxW = std::fabs(r.v[2]);
      mx.knoopW = i;
    }
    const double rot = std::max({std::fabs(r.v[3]), std::fabs(r.v[4]), std::fabs(r.v[5])});
    if (rot > mx.maxRot) {
      mx.maxRot = rot;
      mx.knoopRot = i;
    }
  }
}

}  // namespace

void RekNodeEnvelopeUpdate(RekenModel& m, int soort) {
  if (soort < 0 || soort > 10) return;
  RekResultaatLijsten::KnoopOmhullende& o = m.lijsten.knoopOmhullende[soort];
  const int nK = m.aantalKnopen();
  for (int ab = 0; ab < 2; ++ab) {
    const std::vector<RekKnoopResultaat>& bron = ab == 0 ? m.knoopResA : m.knoopResB;
    std::vector<RekKnoopResultaatMinMax>& doel = ab == 0 ? o.A : o.B;
    if (static_cast<int>(doel.size()) != nK) doel.assign(nK, RekKnoopResultaatMinMax{});
    for (int i = 0; i < nK && i < static_cast<int>(bron.size()); ++i) {
      RekKnoopResultaatMinMax& d = doel[i];
      d.knoop = i + 1;
      for (int c = 0; c < 6; ++c) {
        const double v = bron[i].v[c];
        d.min[c] = d.gezet ? std::min(d.min[c], v) : v;
        d.max[c] = d.gezet ? std::max(d.max[c], v) : v;
      }
      d.gezet = true;
    }
  }
}

namespace {

// Kind 0 of the node envelopes as RekNodeEnvelopeUpdate makes it from no envelope: per node of the model its
// own values as minimum and maximum (nodes beyond the table: no record), written over the previous case's.
void eigenKnoopOmhullende(RekenModel& m) {
  RekResultaatLijsten::KnoopOmhullende& o = m.lijsten.knoopOmhullende[0];
  const std::size_t nK = static_cast<std::size_t>(std::max(0, m.aantalKnopen()));
  for (int ab = 0; ab < 2; ++ab) {
    const std::vector<RekKnoopResultaat>& bron = ab == 0 ? m.knoopResA : m.knoopResB;
    std::vector<RekKnoopResultaatMinMax>& doel = ab == 0 ? o.A : o.B;
    doel.resize(nK);
    for (std::size_t i = 0; i < nK; ++i) {
      RekKnoopResultaatMinMax& d = doel[i];
      if (i >= bron.size()) {
        d = RekKnoopResultaatMinMax{};
        continue;
      }
      d.knoop = static_cast<int32_t>(i + 1);
      d.min = bron[i].v;
      d.max = bron[i].v;
      d.gezet = true;
    }
  }
}

}  // namespace

void RekCaseChecks(RekContext& ctx, RekenModel& m, int g, bool controles) {
  const int nK = std::min(m.aantalKnopen(), static_cast<int>(m.knoopResA.size()));
  RekControleMaxima mx;
  controleMaxima(m.knoopResA.data(), 0, nK, mx);
  RekCaseChecks(ctx, m, g, controles, nK, mx);
}

namespace {

// The larger plan extent of the first nK nodes, which the checks' limit of the translations is a part of.
double planMaat(const RekenModel& m, int nK) {
  double xmin = 1e15, xmax = -1e15, ymin = 1e15, ymax = -1e15;
  for (int i = 0; i < nK; ++i) {
    xmin = std::min(xmin, m.knopen[i].x);
    xmax = std::max(xmax, m.knopen[i].x);
    ymin = std::min(ymin, m.knopen[i].y);
    ymax = std::max(ymax, m.knopen[i].y);
  }
  return std::max(xmax - xmin, ymax - ymin);
}

}  // namespace

void RekCaseChecks(RekContext& ctx, RekenModel& m, int g, bool controles, int nK, const RekControleMaxima& mx) {
  const double maxW = mx.maxW, maxRot = mx.maxRot;
  const int knoopW = mx.knoopW, knoopRot = mx.knoopRot;
  if (!controles || nK <= 0) return;
  const std::string geval = g < m.aantalGevallen() ? "belastinggeval " + std::to_string(g + 1)
                                                    : "belastingcombinatie " + std::to_string(g - m.aantalGevallen() + 1);
  const double maat = planMaat(m, nK);
  if (maxW > maat * m.verplaatsingsVerhouding) {
    m.controleVlag = true;
    if (!ctx.zelfTestAutomatisch) {
      char t[400];
      std::snprintf(t, sizeof t,
                    "Er zijn verplaatsingen die groter zijn dan 1/10 * 'de afmeting van de constructie'.\n"
                    "%.3f in knoop %d (%.3f,%.3f), %s %s",
                    maxW, knoopW + 1, m.knopen[knoopW].x, m.knopen[knoopW].y, geval.c_str(),
                    RekKnoopPositieTekst(m, knoopW + 1).c_str());
      ctx.melding(6, "Constructie waarschijnlijk instabiel.", t);
    }
  }
  if (maxRot > m.rotatieGrens) {
    m.controleVlag = true;
    if (!ctx.zelfTestAutomatisch) {
      char waarde[40];
      std::snprintf(waarde, sizeof waarde, maxRot < 1 ? "%.3f" : "%g", maxRot);
      char t[400];
      std::snprintf(t, sizeof t,
                    "Er zijn rotaties die groter zijn dan 0.1 radialen (ca. 6 graden).\n%s in knoop %d (%.3f,%.3f), %s %s",
                    waarde, knoopRot + 1, m.knopen[knoopRot].x, m.knopen[knoopRot].y, geval.c_str(),
                    RekKnoopPositieTekst(m, knoopRot + 1).c_str());
      ctx.melding(6, "Constructie waarschijnlijk instabiel.", t);
    }
  }
}

void RekCaseHeader(RekenModel& m, int g) {
  RekGevalKop& kop = m.gevalKop;
  kop.geval = g + 1;
  kop.maxTranslatie = {0, 0, 0};
  kop.somKracht = {0, 0, 0};
  const int nK = std::min({m.aantalKnopen(), static_cast<int>(m.knoopResA.size()), static_cast<int>(m.knoopResB.size())});
  for (int i = 0; i < nK; ++i)
    for (int c = 0; c < 3; ++c) {
      kop.maxTranslatie[c] = std::max(kop.maxTranslatie[c], std::fabs(m.knoopResA[i].v[c]));
      kop.somKracht[c] += m.knoopResB[i].v[c];
    }
}

int RekAfterCase(RekContext& ctx, RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                 const std::vector<double>& verpl, const std::vector<int>& positie, const std::vector<char>& inactief,
                 bool controles) {
  const int nK = m.aantalKnopen();
  m.knoopResA.assign(nK, RekKnoopResultaat{});
  if (static_cast<int>(m.knoopResB.size()) != nK) m.knoopResB.assign(nK, RekKnoopResultaat{});
  for (int i = 0; i < nK; ++i) {
    RekKnoopResultaat& a = m.knoopResA[i];
    a.geval = m.knoopResB[i].geval = g + 1;
    a.knoop = m.knoopResB[i].knoop = i + 1;
    RekStoreNodeDisplacement(a, verpl.data(), positie[i]);
  }
  if (ctx.afgebroken()) return REK_AFGEBROKEN;
  RekCaseChecks(ctx, m, g, controles);

  m.staafRes.assign(m.staven.size(), RekStaafResultaat{});
  for (RekStaafWerk& w : werk) {
    RekStaafResultaat& r = m.staafRes[w.staaf];
    r.geval = g + 1;
    r.staaf = w.staaf + 1;
    if (w.inactief) continue;
    RekBarEndForces(w, w.K, w.last, verpl.data(), positie);
    RekAddBarReactions(w, m.knoopResB);
    const bool uit = w.soort == STAAF_TREK && (w.beginAansluiting[0] < 1 || w.eindAansluiting[0] < 1);
    if (uit) continue;
    // Local slot 1 -> force z, slot 0 -> moment x, slot 2 -> moment y; the start with its sign reversed.
    r.v[2] = -w.eindKracht[1];
    r.v[3] = -w.eindKracht[0];
    r.v[4] = -w.eindKracht[2];
    r.v[8] = w.eindKracht[4];
    r.v[9] = w.eindKracht[3];
    r.v[10] = w.eindKracht[5];
  }
  (void)inactief;
  if (ctx.afgebroken()) return REK_AFGEBROKEN;
  if (ctx.naStaafKrachten) {
    const int nBG = m.aantalGevallen();
    const int type = g >= nBG && g - nBG < m.aantalKombinaties() ? m.kombinaties[g - nBG].type : 0;
    if (ctx.naStaafKrachten(m, type, 0) == 0) return REK_AFGEBROKEN;
  }

  RekCaseHeader(m, g);
  if (g < m.aantalGevallen()) {
    if (m.knoopResBPerGeval.size() < m.belastingGevallen.size()) m.knoopResBPerGeval.resize(m.belastingGevallen.size());
    m.knoopResBPerGeval[g] = m.knoopResB;
  }
  m.status = g + 1;
  m.tabellenNietActueel = 0;
  // Node envelopes: the case's own kind 0 (over the previous case's, its storage kept: the envelope of one case
  // is its own values), and the combination type of a combination.
  eigenKnoopOmhullende(m);
  if (g >= m.aantalGevallen() && g - m.aantalGevallen() < m.aantalKombinaties()) {
    const int type = m.kombinaties[g - m.aantalGevallen()].type;
    if (type >= 1 && type <= 10) RekNodeEnvelopeUpdate(m, type);
  }
  // The results along every bar (list arrays A and B of the case); result block 0 holds the very same lists
  // as the case just analysed (slot 0 family 3, slot 8 family 4), not a copy.  Block 0 lets go of the previous
  // case's lists first, so that they are written over in place (their storage kept: no allocation per bar and
  // set) unless something else still holds them.
  RekResultBlok& b0 = m.lijsten.blok[0];
  RekFreeBlock(b0);
  const int rc = RekBerekenStaafResultaten(ctx, m, werk, g + 1);
  if (!m.ketenCorrectie.empty()) RekPasKetenCorrectieToe(m);
  if (rc != REK_OK) return rc;
  b0.slot[0] = m.lijsten.huidigA;
  b0.slot[8] = m.lijsten.huidigB;
  return ctx.afgebroken() ? REK_AFGEBROKEN : REK_OK;
}

RekGevalKetens RekPakKetens(const RekLijstArray* lijsten) {
  RekGevalKetens k;
  if (!lijsten) {
    k.van.assign(1, 0);
    return k;
  }
  std::size_t n = 0;
  for (const std::optional<RekLijst>& l : *lijsten)
    if (l) n += l->size();
  k.punten.reserve(n);
  k.van.reserve(lijsten->size() + 1);
  k.heeft.reserve(lijsten->size());
  for (const std::optional<RekLijst>& l : *lijsten) {
    k.van.push_back(static_cast<uint32_t>(k.punten.size()));
    k.heeft.push_back(l ? 1 : 0);
    if (l) k.punten.insert(k.punten.end(), l->begin(), l->end());
  }
  k.van.push_back(static_cast<uint32_t>(k.punten.size()));
  return k;
}

RekGevalTerm RekBewaarGevalTerm(const RekenModel& m) {
  RekGevalTerm t;
  t.kop = m.gevalKop;
  t.knoopA = m.knoopResA;
  t.knoopB = m.knoopResB;
  t.staven = m.staafRes;
  t.ketenA = RekPakKetens(m.lijsten.huidigA.get());
  t.ketenB = RekPakKetens(m.lijsten.huidigB.get());
  controleMaxima(t.knoopA.data(), 0, static_cast<int>(t.knoopA.size()), t.maxima);
  return t;
}

bool RekSuperponeerbaar(const RekenModel& m, const std::vector<std::pair<const RekGevalTerm*, double>>& termen) {
  if (termen.empty()) return false;
  const std::size_t nS = m.staven.size();
  for (const auto& [t, f] : termen) {
    (void)f;
    if (!t || t->ketenA.aantalStaven() != nS || t->ketenB.aantalStaven() != nS) return false;
    if (t->knoopA.size() != m.knopen.size() || t->knoopB.size() != m.knopen.size() || t->staven.size() != nS)
      return false;
  }
  const RekGevalTerm& eerste = *termen.front().first;
  for (std::size_t s = 0; s < nS; ++s)
    for (int fam = 0; fam < 2; ++fam) {
      const RekGevalKetens& k0 = fam == 0 ? eerste.ketenA : eerste.ketenB;
      const RekPuntReeks l0 = k0.lijst(s);
      for (const auto& [t, f] : termen) {
        (void)f;
        const RekGevalKetens& k = fam == 0 ? t->ketenA : t->ketenB;
        if (k.heeft[s] != k0.heeft[s]) return false;
        if (!k.heeft[s]) continue;
        const RekPuntReeks l = k.lijst(s);
        for (const RekResultPoint& p : l)
          if (p.lineair() || p.gebed() || p.staaf != static_cast<int32_t>(s + 1) || p.oorsprong != l[0].oorsprong ||
              p.RI != l[0].RI)
            return false;
        if (!l.empty() && !l0.empty() && (l[0].oorsprong != l0[0].oorsprong || l[0].RI != l0[0].RI)) return false;
      }
    }
  return true;
}

int RekSuperponeerGeval(RekContext& ctx, RekenModel& m, int g,
                        const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles) {
  const int rc = RekSuperponeerTabellen(ctx, m, g, termen, controles);
  if (rc != REK_OK) return rc;
  return RekSuperponeerKetens(ctx, m, g, termen, 0, m.aantalStaven());
}

namespace {

// Node results A (metA) and B (metB) of case g as the factored sum of the terms: term by term, as the load vector
// adds the cases' loads, every value 0 plus its terms in order, taken a row at a time (each row written once). A
// table not asked is left as it is.
void somKnoopRijen(RekenModel& m, int g, const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool metA,
                   bool metB) {
  const int nK = m.aantalKnopen();
  if (metA) m.knoopResA.resize(static_cast<std::size_t>(nK));
  if (metB) m.knoopResB.resize(static_cast<std::size_t>(nK));
  const std::size_t nT = termen.size();
  static thread_local std::vector<const RekKnoopResultaat*> bronA, bronB;
  static thread_local std::vector<double> factor;
  bronA.resize(nT);
  bronB.resize(nT);
  factor.resize(nT);
  for (std::size_t j = 0; j < nT; ++j) {
    bronA[j] = termen[j].first->knoopA.data();
    bronB[j] = termen[j].first->knoopB.data();
    factor[j] = termen[j].second;
  }
  if (metA && metB) {
    for (int i = 0; i < nK; ++i) {
      std::array<double, 6> a{}, b{};
      for (std::size_t j = 0; j < nT; ++j) {
        const double f = factor[j];
        const std::array<double, 6>& ta = bronA[j][i].v;
        const std::array<double, 6>& tb = bronB[j][i].v;
        for (int c = 0; c < 6; ++c) {
          a[c] += f * ta[c];
          b[c] += f * tb[c];
        }
      }
      m.knoopResA[i] = RekKnoopResultaat{g + 1, i + 1, a};
      m.knoopResB[i] = RekKnoopResultaat{g + 1, i + 1, b};
    }
    return;
  }
  if (!metA && !metB) return;
  // One of the two: the same sums of that one.
  const std::vector<const RekKnoopResultaat*>& bron = metA ? bronA : bronB;
  std::vector<RekKnoopResultaat>& doel = metA ? m.knoopResA : m.knoopResB;
  for (int i = 0; i < nK; ++i) {
    std::array<double, 6> a{};
    for (std::size_t j = 0; j < nT; ++j) {
      const double f = factor[j];
      const std::array<double, 6>& ta = bron[j][i].v;
      for (int c = 0; c < 6; ++c) a[c] += f * ta[c];
    }
    doel[i] = RekKnoopResultaat{g + 1, i + 1, a};
  }
}

// The bar end forces of case g as the factored sum of the terms (every value 0 plus its terms in order).
void somStaven(RekenModel& m, int g, const std::vector<std::pair<const RekGevalTerm*, double>>& termen) {
  const std::size_t nS = m.staven.size();
  m.staafRes.resize(nS);
  const std::size_t nT = termen.size();
  static thread_local std::vector<const RekStaafResultaat*> bronS;
  static thread_local std::vector<double> factor;
  bronS.resize(nT);
  factor.resize(nT);
  for (std::size_t j = 0; j < nT; ++j) {
    bronS[j] = termen[j].first->staven.data();
    factor[j] = termen[j].second;
  }
  for (std::size_t s = 0; s < nS; ++s) {
    std::array<double, 12> v{};
    for (std::size_t j = 0; j < nT; ++j) {
      const double f = factor[j];
      const std::array<double, 12>& tv = bronS[j][s].v;
      for (int c = 0; c < 12; ++c) v[c] += f * tv[c];
    }
    m.staafRes[s] = RekStaafResultaat{g + 1, static_cast<int32_t>(s + 1), v};
  }
}

// The header of case g (the load totals summed, the rest from the node results A and B) and the bar end-force
// extremes of the case (moment, shear, -, torque), as the chains' build keeps them, from the bar end forces.
void kopEnExtremen(RekenModel& m, int g, const std::vector<std::pair<const RekGevalTerm*, double>>& termen) {
  RekGevalKop kop;
  for (const auto& [t, f] : termen) {
    kop.totaal1 += f * t->kop.totaal1;
    kop.totaal2 += f * t->kop.totaal2;
  }
  m.gevalKop.totaal1 = kop.totaal1;
  m.gevalKop.totaal2 = kop.totaal2;
  RekCaseHeader(m, g);
  RekResultaatLijsten& r = m.lijsten;
  for (int i = 0; i < 5; ++i) {
    r.extremen[2 * i] = -1e38;
    r.extremen[2 * i + 1] = 1e38;
  }
  const std::size_t nS = m.staven.size();
  const RekGevalTerm& eerste = *termen.front().first;
  for (std::size_t s = 0; s < nS; ++s) {
    if (!eerste.ketenA.heeft[s]) continue;
    const std::array<double, 12>& v = m.staafRes[s].v;
    const int kolom[4] = {4, 2, -1, 3};
    for (int k = 0; k < 4; ++k) {
      if (kolom[k] < 0) continue;
      for (double x : {v[kolom[k]], v[6 + kolom[k]]}) {
        r.extremen[2 * k] = std::max(r.extremen[2 * k], x);
        r.extremen[2 * k + 1] = std::min(r.extremen[2 * k + 1], x);
      }
    }
  }
}

// The combination type of case g, 0 for a load case or a type without a node envelope.
int typeVan(const RekenModel& m, int g) {
  if (g < m.aantalGevallen() || g - m.aantalGevallen() >= m.aantalKombinaties()) return 0;
  const int type = m.kombinaties[g - m.aantalGevallen()].type;
  return type >= 1 && type <= 10 ? type : 0;
}

}  // namespace

int RekSuperponeerKnopen(RekContext& ctx, RekenModel& m, int g,
                         const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles) {
  somKnoopRijen(m, g, termen, true, true);
  m.tabellenNietActueel &= static_cast<uint8_t>(~(kRekTabelKnoopA | kRekTabelKnoopB));
  if (ctx.afgebroken()) return REK_AFGEBROKEN;
  RekCaseChecks(ctx, m, g, controles);
  m.status = g + 1;
  if (const int type = typeVan(m, g)) RekNodeEnvelopeUpdate(m, type);
  return REK_OK;
}

int RekSuperponeerTabellen(RekContext& ctx, RekenModel& m, int g,
                           const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles) {
  if (const int rc = RekSuperponeerKnopen(ctx, m, g, termen, controles); rc != REK_OK) return rc;
  somStaven(m, g, termen);
  kopEnExtremen(m, g, termen);
  eigenKnoopOmhullende(m);
  m.tabellenNietActueel = 0;
  m.lijsten.knoopOmhullendeNietActueel &= static_cast<uint16_t>(~1u);
  return ctx.afgebroken() ? REK_AFGEBROKEN : REK_OK;
}

bool RekControlesStil(const RekenModel& m, const std::vector<std::pair<const RekGevalTerm*, double>>& termen,
                      bool controles) {
  const int nK = m.aantalKnopen();
  if (!controles || nK <= 0) return true;
  double w = 0, rot = 0;
  for (const auto& [t, f] : termen) {
    if (!t || static_cast<int>(t->knoopA.size()) < nK) return false;
    w += std::fabs(f) * t->maxima.maxW;
    rot += std::fabs(f) * t->maxima.maxRot;
  }
  // The rounding of the sums (and of these bounds) is far below the margin; a value that is not finite fails it.
  constexpr double kMarge = 1.000001;
  return w * kMarge <= planMaat(m, nK) * m.verplaatsingsVerhouding && rot * kMarge <= m.rotatieGrens;
}

int RekSuperponeerTabellenVan(RekContext& ctx, RekenModel& m, int g,
                              const std::vector<std::pair<const RekGevalTerm*, double>>& termen, bool controles,
                              unsigned tabellen) {
  if ((tabellen & kRekTabelAlle) == kRekTabelAlle) return RekSuperponeerTabellen(ctx, m, g, termen, controles);
  // The header and the extremes need every table: asked for, the whole sum.
  if (tabellen & kRekTabelKop) return RekSuperponeerTabellen(ctx, m, g, termen, controles);
  const bool metA = (tabellen & kRekTabelKnoopA) != 0 || !RekControlesStil(m, termen, controles);
  const bool metB = (tabellen & kRekTabelKnoopB) != 0;
  const bool metStaven = (tabellen & kRekTabelStaven) != 0;
  // Marked first: a sum that stops half way leaves no table taken for the case's that is not.
  m.tabellenNietActueel = static_cast<uint8_t>(kRekTabelAlle);
  m.lijsten.knoopOmhullendeNietActueel |= 1u;
  const int type = typeVan(m, g);
  if (type) m.lijsten.knoopOmhullendeNietActueel |= static_cast<uint16_t>(1u << type);
  somKnoopRijen(m, g, termen, metA, metB);
  if (metA) m.tabellenNietActueel &= static_cast<uint8_t>(~kRekTabelKnoopA);
  if (metB) m.tabellenNietActueel &= static_cast<uint8_t>(~kRekTabelKnoopB);
  if (ctx.afgebroken()) return REK_AFGEBROKEN;
  // Without A the checks were shown to find nothing: no message, no flag.
  if (metA) RekCaseChecks(ctx, m, g, controles);
  m.status = g + 1;
  if (metStaven) {
    somStaven(m, g, termen);
    m.tabellenNietActueel &= static_cast<uint8_t>(~kRekTabelStaven);
  }
  return ctx.afgebroken() ? REK_AFGEBROKEN : REK_OK;
}

int RekVulTabellenAan(RekContext& ctx, RekenModel& m, int g,
                      const std::vector<std::pair<const RekGevalTerm*, double>>& termen) {
  const unsigned niet = m.tabellenNietActueel;
  const bool eigen = (m.lijsten.knoopOmhullendeNietActueel & 1u) != 0;
  if (niet == 0 && !eigen) return REK_OK;
  if (termen.empty()) return REK_GEWEIGERD;
  somKnoopRijen(m, g, termen, (niet & kRekTabelKnoopA) != 0, (niet & kRekTabelKnoopB) != 0);
  if (niet & kRekTabelStaven) somStaven(m, g, termen);
  if (niet & kRekTabelKop) kopEnExtremen(m, g, termen);
  eigenKnoopOmhullende(m);
  m.tabellenNietActueel = 0;
  m.lijsten.knoopOmhullendeNietActueel &= static_cast<uint16_t>(~1u);
  return ctx.afgebroken() ? REK_AFGEBROKEN : REK_OK;
}

RekKetenVormen RekBepaalKetenVormen(const std::vector<const RekGevalTerm*>& gevallen, std::size_t staven) {
  RekKetenVormen v;
  v.A.assign(staven, kKetenAnders);
  v.B.assign(staven, kKetenAnders);
  if (gevallen.empty()) return v;
  v.gevallen = gevallen;
  std::sort(v.gevallen.begin(), v.gevallen.end());
  v.gevallen.erase(std::unique(v.gevallen.begin(), v.gevallen.end()), v.gevallen.end());
  v.woorden = (v.gevallen.size() + 63) / 64;
  std::vector<RekPuntReeks> lijsten;  // the cases' lists with points
  for (int fam = 0; fam < 2; ++fam) {
    std::vector<uint8_t>& vorm = fam == 0 ? v.A : v.B;
    std::vector<uint64_t>& punten = fam == 0 ? v.puntenA : v.puntenB;
    std::vector<uint8_t>& lijst = fam == 0 ? v.lijstA : v.lijstB;
    punten.assign(staven * v.woorden, 0);
    lijst.assign(staven, kLijstVerschilt);
    for (std::size_t s = 0; s < staven; ++s) {
      int heeft = -1;
      for (const RekGevalTerm* g : v.gevallen) {
        const RekGevalKetens& k = fam == 0 ? g->ketenA : g->ketenB;
        const int h = s < k.heeft.size() ? (k.heeft[s] ? 1 : 0) : 2;
        heeft = heeft < 0 || heeft == h ? h : 2;
      }
      if (heeft == 0 || heeft == 1) lijst[s] = heeft ? kLijstOveral : kLijstNergens;
    }
    for (std::size_t s = 0; s < staven; ++s) {
      bool bekend = true;
      lijsten.clear();
      for (std::size_t j = 0; j < v.gevallen.size() && bekend; ++j) {
        const RekGevalKetens& k = fam == 0 ? v.gevallen[j]->ketenA : v.gevallen[j]->ketenB;
        bekend = s + 1 < k.van.size();
        if (!bekend || k.van[s + 1] == k.van[s]) continue;
        lijsten.push_back(k.lijst(s));
        punten[s * v.woorden + j / 64] |= uint64_t{1} << (j % 64);
      }
      if (!bekend) continue;
      vorm[s] = lijsten.empty() ? kKetenLeeg
                : RekOneSameStretch(lijsten.data(), static_cast<int>(lijsten.size())) ? kKetenEenStuk
                                                                                       : kKetenAnders;
    }
  }
  return v;
}

int RekControleMaximaInGroepen(RekContext& ctx, const RekenModel& m,
                               const std::vector<const std::vector<std::pair<const RekGevalTerm*, double>>*>& termen,
                               std::vector<RekControleMaxima>& maxima) {
  const int nK = m.aantalKnopen();
  const std::size_t aantal = termen.size();
  maxima.assign(aantal, RekControleMaxima{});
  // A group of nodes: the cases' rows of it (some 80 x 32 x 56 bytes at the limits) stay in the processor's caches
  // over all the cases.
  constexpr int kGroep = 32;
  std::array<RekKnoopResultaat, kGroep> A;
  std::vector<const RekKnoopResultaat*> bronA;
  for (int van = 0; van < nK; van += kGroep) {
    if (ctx.afgebroken()) return REK_AFGEBROKEN;
    const int tot = std::min(nK, van + kGroep);
    for (std::size_t c = 0; c < aantal; ++c) {
      const auto& t = *termen[c];
      const std::size_t nT = t.size();
      bronA.resize(nT);
      for (std::size_t j = 0; j < nT; ++j) bronA[j] = t[j].first->knoopA.data();
      // Every value 0 plus its terms in order, as RekSuperponeerKnopen sums it.
      for (int i = van; i < tot; ++i) {
        std::array<double, 6> a{};
        for (std::size_t j = 0; j < nT; ++j) {
          const double f = t[j].second;
          const std::array<double, 6>& ta = bronA[j][i].v;
          for (int k = 0; k < 6; ++k) a[static_cast<std::size_t>(k)] += f * ta[static_cast<std::size_t>(k)];
        }
        A[static_cast<std::size_t>(i - van)].v = a;
      }
      controleMaxima(A.data(), van, tot, maxima[c]);
    }
  }
  return REK_OK;
}

namespace {

// The chains of case g of the bars van .. tot - 1 (only those with a non-zero entry in `staven` when given) into
// the current lists and block 0. Without `aanvullen` block 0 lets go of the previous case's lists first (they keep
// their storage unless held elsewhere); with it the current lists are the case's already, for other bars, and are
// written in place. Every bar's sum is the same whichever bars are summed with it.
int somKetens(RekContext& ctx, RekenModel& m, int g, const std::vector<std::pair<const RekGevalTerm*, double>>& termen,
              int van, int tot, const RekKetenVormen* vormen, const std::vector<uint8_t>* staven, bool aanvullen) {
  const std::size_t nS = m.staven.size();
  RekResultaatLijsten& r = m.lijsten;
  const RekGevalTerm& eerste = *termen.front().first;
  ctx.resultaat.huidigGeval = g;
  ctx.resultaat.query = RekQueryCache{};
  RekResultBlok& b0 = r.blok[0];
  if (aanvullen) {
    if (!r.huidigA || !r.huidigB || r.huidigA->size() != nS || r.huidigB->size() != nS || b0.slot[0] != r.huidigA ||
        b0.slot[8] != r.huidigB)
      return REK_GEHEUGEN;
  } else {
    RekFreeBlock(b0);
  }
  if (staven && staven->size() != nS) staven = nullptr;
  try {
    static thread_local std::vector<RekPuntReeks> bronnen;
    static thread_local std::vector<double> factoren, snede;
    static thread_local RekLijst bron;
    // The terms' packed chains of the family (each bar's first point and the points) and factors, for the bars
    // summed the short way (punten and f: the terms with points on the bar).
    struct TermKetens {
      const uint32_t* van;
      const RekResultPoint* punten;
      double f;
    };
    static thread_local std::vector<TermKetens> ketens;
    static thread_local std::vector<double> f;
    static thread_local std::vector<const RekResultPoint*> punten;
    f.resize(termen.size());
    punten.resize(termen.size());
    // The terms' cases as bits of the forms' masks of the cases with points on a bar: a bar where none of them has
    // points has an empty sum, one where all of them have takes every term; the others look at each term.  No
    // masks where a term is not one of the forms' cases.
    static thread_local std::vector<uint64_t> gebruikt;
    const std::size_t woorden = vormen ? vormen->woorden : 0;
    bool maskers = woorden > 0 && vormen->puntenA.size() == nS * woorden && vormen->puntenB.size() == nS * woorden &&
                   vormen->lijstA.size() == nS && vormen->lijstB.size() == nS;
    gebruikt.assign(woorden, 0);
    const RekGevalTerm* const* gevallen = maskers ? vormen->gevallen.data() : nullptr;
    const std::size_t nG = maskers ? vormen->gevallen.size() : 0;
    for (std::size_t j = 0; j < termen.size() && maskers; ++j) {
      // The case's place among the forms' cases (ascending addresses), halving without a branch to guess.
      const RekGevalTerm* t = termen[j].first;
      std::size_t b = 0;
      for (std::size_t n = nG; n > 1;) {
        const std::size_t h = n / 2;
        b = std::less<const RekGevalTerm*>()(gevallen[b + h], t) ? b + h : b;
        n -= h;
      }
      if (nG > 0 && std::less<const RekGevalTerm*>()(gevallen[b], t)) ++b;
      maskers = b < nG && gevallen[b] == t;
      if (!maskers) break;
      gebruikt[b / 64] |= uint64_t{1} << (b % 64);
    }
    for (int fam = 0; fam < 2; ++fam) {
      RekLijstArrayPtr& doel = fam == 0 ? r.huidigA : r.huidigB;
      if (!aanvullen) {
        if (!doel || doel.use_count() > 1) doel = std::make_shared<RekLijstArray>();
        doel->resize(nS);
      }
      ketens.clear();
      for (const auto& t : termen) {
        const RekGevalKetens& k = fam == 0 ? t.first->ketenA : t.first->ketenB;
        ketens.push_back({k.van.data(), k.punten.data(), t.second});
      }
      const std::vector<uint8_t>* vorm = vormen ? (fam == 0 ? &vormen->A : &vormen->B) : nullptr;
      if (vorm && vorm->size() != nS) vorm = nullptr;
      const uint64_t* masker = maskers ? (fam == 0 ? vormen->puntenA : vormen->puntenB).data() : nullptr;
      // Whether a bar has a list: the first term's case says, or the forms where every term is one of their
      // cases and those all say the same (read once for all the combinations, not from each one's first case).
      const uint8_t* lijst = maskers ? (fam == 0 ? vormen->lijstA : vormen->lijstB).data() : nullptr;
      const std::vector<uint8_t>& heeft = (fam == 0 ? eerste.ketenA : eerste.ketenB).heeft;
      for (std::size_t s = static_cast<std::size_t>(std::max(van, 0)); s < nS && s < static_cast<std::size_t>(tot); ++s) {
        if (staven && !(*staven)[s]) continue;
        std::optional<RekLijst>& d = (*doel)[s];
        const uint8_t l = lijst ? lijst[s] : uint8_t{kLijstVerschilt};
        if (l == kLijstNergens || (l == kLijstVerschilt && !heeft[s])) {
          d.reset();
          continue;
        }
        if (!d) d.emplace();
        const uint8_t v = vorm ? (*vorm)[s] : uint8_t{kKetenAnders};
        if (v == kKetenLeeg) {
          d->clear();
          continue;
        }
        if (v == kKetenEenStuk) {
          // The terms with a point on the bar, in order.  None: the sum is empty.  Their sum is the one piece
          // (the first of them scaled, then the others added, as both ways of the full sum add them); where the
          // first term has no points and only one other has, the full sum takes that term's list as it is, its
          // point number too.
          bool geen = false, alle = false;
          if (masker) {
            geen = alle = true;
            for (std::size_t w = 0; w < woorden; ++w) {
              const uint64_t x = masker[s * woorden + w] & gebruikt[w];
              geen = geen && x == 0;
              alle = alle && x == gebruikt[w];
            }
          }
          int k = 0;
          if (alle) {
            for (const TermKetens& t : ketens) {
              punten[static_cast<std::size_t>(k)] = t.punten + t.van[s];
              f[static_cast<std::size_t>(k)] = t.f;
              ++k;
            }
          } else if (!geen) {
            for (const TermKetens& t : ketens) {
              const uint32_t a = t.van[s];
              if (t.van[s + 1] == a) continue;
              punten[static_cast<std::size_t>(k)] = t.punten + a;
              f[static_cast<std::size_t>(k)] = t.f;
              ++k;
            }
          }
          if (k == 0) {
            d->clear();
            continue;
          }
          RekSumOneStretch(*d, punten.data(), f.data(), k);
          RekResultPoint& p = (*d)[0];
          if (k == 1 && ketens[0].van[s + 1] == ketens[0].van[s]) p.punt = punten[0]->punt;
          p.bg = p.id2 = p.id3 = g + 1;
          p.ITER = 0;
          continue;
        }
        bronnen.clear();
        factoren.clear();
        for (const auto& [t, f] : termen) {
          bronnen.push_back((fam == 0 ? t->ketenA : t->ketenB).lijst(s));
          factoren.push_back(f);
        }
        if (!RekSumPolynomialLists(*d, bronnen.data(), factoren.data(), static_cast<int>(bronnen.size()), snede)) {
          d->clear();
          // An empty source list adds nothing.
          for (std::size_t j = 0; j < bronnen.size(); ++j)
            if (!bronnen[j].empty()) {
              bron.assign(bronnen[j].begin(), bronnen[j].end());
              RekAddScaledList(ctx, *d, bron, factoren[j]);
            }
        }
        for (RekResultPoint& p : *d) {
          p.bg = p.id2 = p.id3 = g + 1;
          p.ITER = 0;
        }
      }
    }
  } catch (const std::bad_alloc&) {
    RekOutOfMemory(ctx);
    return REK_GEHEUGEN;
  }
  b0.slot[0] = r.huidigA;
  b0.slot[8] = r.huidigB;
  return ctx.afgebroken() ? REK_AFGEBROKEN : REK_OK;
}

}  // namespace

int RekSuperponeerKetens(RekContext& ctx, RekenModel& m, int g,
                         const std::vector<std::pair<const RekGevalTerm*, double>>& termen, int van, int tot,
                         const RekKetenVormen* vormen) {
  m.lijsten.ketenNietActueel.clear();
  return somKetens(ctx, m, g, termen, van, tot, vormen, nullptr, false);
}

int RekSuperponeerKetensVan(RekContext& ctx, RekenModel& m, int g,
                            const std::vector<std::pair<const RekGevalTerm*, double>>& termen,
                            const std::vector<uint8_t>& staven) {
  std::vector<uint8_t>& niet = m.lijsten.ketenNietActueel;
  const std::size_t nS = m.staven.size();
  if (staven.size() != nS) return RekSuperponeerKetens(ctx, m, g, termen, 0, m.aantalStaven());
  // Marked first: a sum that fails half way leaves no bar taken for the case's that is not.
  niet.resize(nS);
  for (std::size_t s = 0; s < nS; ++s) niet[s] = staven[s] ? 0 : 1;
  const int rc = somKetens(ctx, m, g, termen, 0, m.aantalStaven(), nullptr, &staven, false);
  if (std::find(niet.begin(), niet.end(), 1) == niet.end()) niet.clear();
  return rc;
}

int RekVulKetensAan(RekContext& ctx, RekenModel& m, int g, const std::vector<std::pair<const RekGevalTerm*, double>>& termen) {
  std::vector<uint8_t>& niet = m.lijsten.ketenNietActueel;
  if (niet.empty()) return REK_OK;
  const int rc = somKetens(ctx, m, g, termen, 0, m.aantalStaven(), nullptr, &niet, true);
  if (rc == REK_OK) niet.clear();
  return rc;
}

}  // namespace kprek
