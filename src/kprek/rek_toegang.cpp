// Result accessors of the application: tolerances, list arrays, extremes at a point over a result type, field
// flags, result-type maps, list checks; value ranges and turned support reactions; chords of kind-5 results.
#include "rek_toegang.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kprek {

void RekResultTolerance(int soort, int& code, double& tol) {
  switch (soort) {
    case 0: code = 0; tol = 0.001; break;
    case 1: code = 1; tol = 0.0001; break;
    case 3: code = 3; tol = 0.0001; break;
    case 4: code = 4; tol = 0.001; break;
    default: break;
  }
}

RekLijstArray* RekGetResultArray(RekenModel* m, int soort, int entry) {
  if (!m) return nullptr;
  if (soort >= 0 && soort <= 10 && entry >= 0 && entry < 12) {
    // The caller may change the lists: the envelope update builds its compact copy again.
    RekDropEnvelopeCopy(m->lijsten.blok[soort]);
    return RekEigenLijsten(m->lijsten.blok[soort].slot[entry]);
  }
  // The current lists stay where they are: block 0, which holds the same lists, takes its own copy.
  RekEigenLijsten(m->lijsten.blok[0]);
  return m->lijsten.huidigA.get();
}

int RekCountResultPoints(const RekLijst* l) {
  if (!l || l->empty() || (*l)[0].staaf == 0) return 0;
  int n = 0;
  while (n < static_cast<int>(l->size()) && n < REK_MAX_PUNTEN && (*l)[n].staaf == (*l)[0].staaf) ++n;
  return n;
}

int RekCountListRecords(const RekLijst* l) {
  if (!l) return 0;
  int n = 0;
  while (n < static_cast<int>(l->size()) && n < REK_MAX_PUNTEN && (*l)[n].staaf != 0) ++n;
  return std::min(n + 1, REK_MAX_PUNTEN);
}

namespace {

// The entries of a result type's lists that the point queries read (false: none is used): all twelve, or, when
// fewer than two quantity pairs are used, the first used entry in the eight family-3 entries and entry 8 in the
// family-4 entries, of which only the odd ones are read.
bool LeesbareEntries(RekenModel& m, int type, RekSlots& sl, bool& oneven) {
  RekGetResultLists(m, type, 12, -1, -1, sl, "");
  const int eerste = RekFirstUsedSelector(sl);
  if (eerste < 0) return false;
  int paren = 0;
  for (int p = 0; p < 4; ++p) paren += (sl[2 * p] || sl[2 * p + 1]) ? 1 : 0;
  oneven = false;
  if (paren < 2) {
    for (int i = 0; i < 8; ++i) sl[i] = sl[eerste];
    for (int i = 9; i < 12; ++i) sl[i] = sl[8];
    oneven = true;
  }
  return true;
}

// The values of the entry's list of bar `staaf` at the position: per side at a joint (at most two), the
// family's four levels and the case of the point. False when the list gives nothing there.
struct EntryWaarden {
  int aantal = 0;
  double niveau[2][4] = {};
  int32_t geval[2] = {0, 0};
};
bool LeesEntry(RekContext& ctx, const RekLijstArray* a, int entry, int staaf, float positie, bool alleNiveaus,
               EntryWaarden& w) {
  if (!a || staaf < 0 || staaf >= static_cast<int>(a->size()) || !(*a)[staaf]) return false;
  const RekLijst& k = *(*a)[staaf];
  if (k.empty()) return false;
  const int paar = entry / 2, fam = paar < 4 ? 3 : 4, leidend = paar < 4 ? paar + 1 : paar - 3;
  // the leading quantity alone, or every level of the family (the values that co-exist with it)
  int vl[4] = {0, 0, 0, 0};
  for (int n = 0; n < (fam == 3 ? 4 : 2); ++n) vl[n] = alleNiveaus || n == leidend - 1 ? 1 : 0;
  double pos = positie;
  RekPositieAntwoord ant;
  RekGetValuesAtPosition(ctx, pos, 0, fam, leidend, vl, 0, k[0].staaf, 1, 0, 2 - entry % 2, k.data(),
                         static_cast<int>(k.size()), ant);
  if (ant.fout != 0) return false;
  int idx = 0, st = 0;
  RekChainLocate(k.data(), static_cast<int>(k.size()), idx, pos, st);
  w.aantal = std::min(ant.aantal, 2);
  for (int z = 0; z < w.aantal; ++z) {
    for (int n = 0; n < 4; ++n) w.niveau[z][n] = ant.waarden[4 * z + n];
    int32_t geval = idx != 0 ? k[static_cast<std::size_t>(std::abs(idx) - 1 + z)].bg : 0;
    if (geval > 4096) geval -= 4096;
    w.geval[z] = geval;
  }
  return true;
}

constexpr int kUitPaar[6] = {0, 1, -1, 2, 3, 4};  // quantity pair -> output pair (rotation not read)

// Minimum and maximum (and their cases) of the output pairs over one entry of the slots.
void VerwerkEntry(RekContext& ctx, const RekSlots& sl, int entry, int staaf, float positie, double mn[5],
                  double mx[5], bool metGeval, int32_t gevallen[10]) {
  const int paar = entry / 2, o = kUitPaar[paar];
  EntryWaarden w;
  if (o < 0 || !LeesEntry(ctx, sl[entry], entry, staaf, positie, false, w)) return;
  const int leidend = paar < 4 ? paar + 1 : paar - 3;
  for (int z = 0; z < w.aantal; ++z) {
    const double v = w.niveau[z][leidend - 1];
    if (v < mn[o]) {
      mn[o] = v;
      if (metGeval && gevallen) gevallen[2 * o] = w.geval[z];
    }
    if (v > mx[o]) {
      mx[o] = v;
      if (metGeval && gevallen) gevallen[2 * o + 1] = w.geval[z];
    }
  }
}

void ZetUit(const double mn[5], const double mx[5], float uit[10]) {
  for (int i = 0; i < 5; ++i) {
    uit[2 * i] = static_cast<float>(std::fabs(mn[i]) >= 1e37 ? 0 : mn[i]);
    uit[2 * i + 1] = static_cast<float>(std::fabs(mx[i]) >= 1e37 ? 0 : mx[i]);
  }
}

}  // namespace

void RekGetResultsAtPointEx(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, float uit[10],
                            bool metGeval, int32_t gevallen[10]) {
  double mn[5], mx[5];
  for (int i = 0; i < 5; ++i) mn[i] = 1e38, mx[i] = -1e38;
  RekSlots sl{};
  bool oneven = false;
  if (m && LeesbareEntries(*m, type, sl, oneven))
    for (int entry = 0; entry < 12; ++entry)
      if (!(oneven && entry % 2 == 0)) VerwerkEntry(ctx, sl, entry, staaf, positie, mn, mx, metGeval, gevallen);
  ZetUit(mn, mx, uit);
}

void RekGetResultsAtPointSlot(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, int entry,
                              float uit[10]) {
  double mn[5], mx[5];
  for (int i = 0; i < 5; ++i) mn[i] = 1e38, mx[i] = -1e38;
  RekSlots sl{};
  if (m && entry >= 0 && entry < 12) {
    RekGetResultLists(*m, type, 12, -1, -1, sl, "");
    VerwerkEntry(ctx, sl, entry, staaf, positie, mn, mx, false, nullptr);
  }
  ZetUit(mn, mx, uit);
}

void RekGetResultsTableAtPoint(RekContext& ctx, RekenModel* m, int staaf, float positie, int type, double uit[72]) {
  double* laag = uit;       // six rows of six: the values that go with the least value of each pair
  double* hoog = uit + 36;  // the same with the largest
  for (int i = 0; i < 36; ++i) laag[i] = 1e38, hoog[i] = -1e38;
  RekSlots sl{};
  bool oneven = false;
  if (m && LeesbareEntries(*m, type, sl, oneven)) {
    for (int entry = 0; entry < 12; ++entry) {
      if (oneven && entry % 2 == 0) continue;
      EntryWaarden w;
      if (!LeesEntry(ctx, sl[entry], entry, staaf, positie, true, w)) continue;
      const int paar = entry / 2;
      const bool buiging = paar < 4;
      const int kolom = paar;  // the pair's own column: 0..3 bending, 4 and 5 torsion
      for (int z = 0; z < w.aantal; ++z) {
        // the values that co-exist at the point: the family's levels in their columns
        double rij[6];
        for (int k = 0; k < 6; ++k) rij[k] = 0;
        if (buiging)
          for (int n = 0; n < 4; ++n) rij[n] = w.niveau[z][n];
        else
          for (int n = 0; n < 2; ++n) rij[4 + n] = w.niveau[z][n];
        const double v = rij[kolom];
        if (v < laag[6 * paar + kolom])
          for (int k = 0; k < 6; ++k) laag[6 * paar + k] = rij[k];
        if (v > hoog[6 * paar + kolom])
          for (int k = 0; k < 6; ++k) hoog[6 * paar + k] = rij[k];
      }
    }
  }
  for (int i = 0; i < 72; ++i)
    if (std::fabs(uit[i]) >= 1e37) uit[i] = 0;
}

RekResultBlok* RekGetKindBlock(RekenModel* m, int soort) {
  if (!m) return nullptr;
  return &m->lijsten.blok[soort >= 0 && soort <= 10 ? soort : 0];
}

const RekResultaatLijsten::KnoopOmhullende* RekGetEnvelopeBlock(const RekenModel* m, int soort) {
  if (!m || soort < 0 || soort > 10) return nullptr;
  // an envelope that misses cases it was to gather is no envelope of them
  if (m->lijsten.knoopOmhullendeNietActueel & (1u << soort)) return nullptr;
  return &m->lijsten.knoopOmhullende[static_cast<std::size_t>(soort)];
}

void RekTussenBereik(const RekContext& ctx, int32_t& eerste, int32_t& laatste) {
  eerste = ctx.resultaat.basisId;
  laatste = ctx.resultaat.huidigId;
}

bool RekStaafHeeftSegmentWaarde(const RekenModel* m, int staaf) {
  if (!m) return false;
  for (const RekStaafDeel& d : m->staafDelen)
    if (d.staaf == staaf + 1 && d.bedding >= 0.01 && d.gebed) return true;
  return false;
}

bool RekHeeftSegmentWaarde(const RekenModel* m) {
  if (!m) return false;
  for (const RekStaafDeel& d : m->staafDelen)
    if (d.bedding >= 0.01 && d.gebed) return true;
  return false;
}

bool RekVeldVlagBijPositie(const RekenModel* m, int balk, int modus, double positie, double tol) {
  if (!m) return false;
  double begin = 0;
  for (const RekVeld& v : m->lijsten.velden) {
    if (v.balk != balk + 1) continue;
    const double eind = begin + v.lengte;
    if (modus == 0 && begin <= positie && positie <= begin + tol) return v.vlagBegin != 0;
    if (modus == 1 && eind - tol < positie && positie <= eind) return v.vlagEind != 0;
    begin = eind;
  }
  return false;
}

int RekResultaatSoortNaarSoort(int t) {
  if (t == 101) return 7;
  if (t == 102 || (t >= 131 && t <= 133)) return 3;
  if (t == 103) return 0;
  if (t >= 111 && t <= 113) return 2;
  if (t >= 121 && t <= 123) return 8;
  return t;
}

bool RekIsDoorbuigingsSoort(int t) {
  return t == 102 || (t >= 111 && t <= 113) || (t >= 121 && t <= 123) || (t >= 131 && t <= 133);
}

bool RekCheckResultLists(RekContext& ctx, const RekLijstArray& lijsten) {
  for (size_t l = 0; l < lijsten.size(); ++l) {
    if (!lijsten[l]) continue;
    const RekLijst& k = *lijsten[l];
    for (size_t j = 0; j < k.size() && k[j].staaf != 0; ++j) {
      const RekResultPoint& p = k[j];
      const bool goed = p.RI >= 1 && p.RI <= 4 && p.ITER >= 0 && p.ITER <= 999 &&
                        ((p.Omh >= 0 && p.Omh <= 5) || p.Omh == REK_OMH_LINEAIR);
      if (!goed) {
        char t[160];
        std::snprintf(t, sizeof t, "Fout in verg:istf=%d j=%d van:%d RI=%d ITER=%d Omh=%d", static_cast<int>(l),
                      static_cast<int>(j), static_cast<int>(k.size()), p.RI, p.ITER, p.Omh);
        ctx.melding(0, "Internal Error", t);
        return false;
      }
    }
  }
  return true;
}

bool RekSectionValueRange(RekContext& ctx, const RekenModel& m, int staaf, bool twee, int fam, int niveau, double& min,
                          double& max) {
  min = 1e38;
  max = -1e38;
  const RekLijstArray* a = fam == 4 || fam == 1 ? m.lijsten.huidigB.get() : m.lijsten.huidigA.get();
  if (!a) return false;
  const int q = RekQuantityCode(fam, niveau - 1);
  if (q <= 0) return false;
  const double teken = KPEXT_BEP_WISKUNDIG_TEKEN(q);
  for (int s = staaf; s <= staaf + (twee ? 1 : 0); ++s) {
    if (s < 0 || s >= static_cast<int>(a->size()) || !(*a)[s] || (*a)[s]->empty()) continue;
    const RekLijst& k = *(*a)[s];
    const double eind = RekChainLength(k.data(), static_cast<int>(k.size()));
    const int stappen = static_cast<int>(std::ceil(eind / 0.001));
    size_t i = 0;
    for (int j = 0; j <= stappen; ++j) {
      const double x = std::min(eind, j * 0.001);
      while (i + 1 < k.size() && k[i].eind() < x) ++i;
      double w = 0;
      RekResultPointValue(ctx, k[i], niveau, fam, x, w);
      w *= teken;
      min = std::min(min, w);
      max = std::max(max, w);
    }
  }
  return min <= max;
}

bool RekSupportReactionRotated(const RekenModel& m, const std::vector<RekKnoopResultaat>& resB,
                               const std::vector<RekKnoopResultaat>* resB2, int rij, double& a, double& b, double& a2,
                               double& b2) {
  a = b = a2 = b2 = 0;
  if (rij < 0 || rij >= static_cast<int>(m.steunpunten.size())) return false;
  const RekSteunpunt& s = m.steunpunten[rij];
  const int k = s.knoop - 1;
  const double hoek = (s.richtingRij > 0 && s.richtingRij <= static_cast<int>(m.steunRichtingen.size()))
                          ? -m.steunRichtingen[s.richtingRij - 1].hoek
                          : 0.0;
  const double r = hoek * M_PI / 180.0, c = std::cos(r), sn = std::sin(r);
  auto draai = [&](const std::vector<RekKnoopResultaat>& v, double& x, double& z) {
    if (k < 0 || k >= static_cast<int>(v.size())) return;
    const double X = v[k].v[0], Z = v[k].v[2];
    x = c * X - sn * Z;
    z = sn * X + c * Z;
  };
  draai(resB, a, b);
  if (resB2) draai(*resB2, a2, b2);
  else a2 = a, b2 = b;
  return std::fabs(hoek) > 1e-5;
}

void RekKoorden(RekLijst& lijst, int a) {
  const int n = std::min<int>(static_cast<int>(lijst.size()), REK_MAX_PUNTEN);
  if (n < 2 || a < 1 || a > 2) return;
  auto waarde = [&](const RekResultPoint& p, double X) { return RekLinearValue(p, a, X); };
  int i = 0;
  while (i < n) {
    const RekResultPoint& p = lijst[i];
    if (!p.lineair()) {
      ++i;
      continue;
    }
    const double d = p.begin(), h = waarde(p, d);
    const double l = (h + p.c[2 * (a - 1) + 1] * p.lengte / 2.01) < 0 ? -1.0 : 1.0;
    double beste = p.c[2 * (a - 1) + 1] * l;
    int gekozen = 0;
    double hellingKoorde = 0;
    for (int k = 1; k <= 3 && i + k < n; ++k) {
      const RekResultPoint& q = lijst[i + k];
      if (!q.lineair()) break;
      const double v = q.begin(), B = q.eind();
      const double w = waarde(q, v), C = waarde(q, B);
      if (B - d <= 0) break;
      const double D = (C - h) / (B - d);
      const double koordeOpV = h + D * (v - d);
      if (!(l * w <= l * koordeOpV + 0.001)) break;
      if (D * l > beste + 0.001) {
        beste = D * l;
        gekozen = k;
        hellingKoorde = D;
      }
    }
    if (gekozen > 0) {
      double c = h - hellingKoorde * d, s = hellingKoorde;
      if (std::fabs(c) < 1e-10) c = 0;
      if (std::fabs(s) < 1e-10) s = 0;
      for (int k = 0; k <= gekozen; ++k) {
        RekResultPoint& q = lijst[i + k];
        // constant + slope (X - origin) = c + s X
        q.c[2 * (a - 1)] = c + s * q.oorsprong;
        q.c[2 * (a - 1) + 1] = s;
      }
      i += gekozen + 1;
    } else {
      ++i;
    }
  }
}

void RekKoordenKind5(RekContext& ctx, RekenModel& m, int g, int type) {
  bool kind5 = false;
  const int nBG = m.aantalGevallen();
  if (g >= 0 && g < nBG) {
    kind5 = m.belastingGevallen[g].soort == 5;
  } else if (g >= nBG && g - nBG < m.aantalKombinaties()) {
    const RekKombinatie& k = m.kombinaties[g - nBG];
    for (int t = k.eersteTerm; t < k.eersteTerm + k.aantalTermen && t < static_cast<int>(m.termen.size()); ++t) {
      const int lg = m.termen[t].belastingGeval;
      if (lg >= 1 && lg <= nBG && m.belastingGevallen[lg - 1].soort == 5) kind5 = true;
    }
  }
  if (!kind5) return;
  // The lines change in place: the envelope updates build their compact copies again.
  for (RekResultBlok& b : m.lijsten.blok) RekDropEnvelopeCopy(b);
  RekSlots sl{};
  RekGetResultLists(m, type, 12, -1, -1, sl, "ZEBTUS1");
  for (int e = 0; e < 4; ++e) {
    if (!sl[e]) continue;
    for (size_t s = 0; s < sl[e]->size(); ++s) {
      std::optional<RekLijst>& l = (*sl[e])[s];
      if (!l || l->empty() || !(*l)[0].lineair() || ctx.resultaat.staafGefilterd(static_cast<int>(s))) continue;
      RekKoorden(*l, e < 2 ? 1 : 2);
    }
  }
}

}  // namespace kprek
