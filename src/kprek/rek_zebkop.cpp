// Joined chains of bars, fields and selections for the design checks, with their extremes and values.
#include "rek_zebkop.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace kprek {

namespace {

void eindPunten(const RekenModel& m, int s, double p1[3], double p2[3]) {
  const RekStaaf& st = m.staven[s];
  const RekKnoop& a = m.knopen[st.beginKnoop - 1];
  const RekKnoop& b = m.knopen[st.eindKnoop - 1];
  double bx = 0, bz = 0, by = 0, ex = 0, ez = 0, ey = 0;
  if (st.eindZone > 0 && st.eindZone <= static_cast<int>(m.eindZones.size())) {
    const RekEindZone& z = m.eindZones[st.eindZone - 1];
    bx = z.bx, bz = z.bz, by = z.by, ex = z.ex, ez = z.ez, ey = z.ey;
  }
  p1[0] = a.x + bx, p1[1] = a.z + bz, p1[2] = a.y + by;
  p2[0] = b.x + ex, p2[1] = b.z + ez, p2[2] = b.y + ey;
}

bool steunKnoop(const RekenModel& m, int knoop) {
  for (const RekSteunpunt& s : m.steunpunten)
    if (s.knoop == knoop && s.slot() == 1) return true;
  return false;
}

// The selector's lists into slots; 0 or -4 / the list error.
int lijstenVan(RekenModel& m, const GevalSelector& s, int aantal, int a, int b, RekSlots& slots, const char* tag,
               bool metSoort3 = false, bool metEnvelop3x = false) {
  slots.fill(nullptr);
  int type = 0, status = 0;
  if (!RekSelectorType(m, s, type, status, metSoort3, metEnvelop3x)) return -4;
  if (RekCheckStatus(m, status) != 0) return -4;
  const int rc = RekGetResultLists(m, type, aantal, type == 6 && b == -2 ? 0 : a, b, slots, tag);
  return rc;
}

// One-list case: slot 0 into 1..7 (and 8 into 9..11).  Returns the two-lists flag.
int uniform(RekSlots& s, int eersteSlot, bool ook8) {
  int n = 0;
  for (int i = eersteSlot; i < 8; ++i) n += s[i] ? 1 : 0;
  if (n > 1) return 1;
  for (int i = 0; i < 8; ++i)
    if (i != eersteSlot) s[i] = s[eersteSlot];
  if (ook8)
    for (int i = 9; i < 12; ++i) s[i] = s[8];
  return 0;
}

// Whether bar `staaf` of the slots' lists is one a sum of some bars left out (RekSuperponeerKetensVan): its lists in
// the current case's arrays are those of the case before.
bool nietActueel(const RekenModel& m, const RekSlots& sl, int staaf) {
  const RekResultaatLijsten& r = m.lijsten;
  if (r.ketenNietActueel.empty() || staaf < 0 || staaf >= static_cast<int>(r.ketenNietActueel.size()) ||
      !r.ketenNietActueel[static_cast<std::size_t>(staaf)])
    return false;
  for (const RekLijstArray* a : sl)
    if (a && (a == r.huidigA.get() || a == r.huidigB.get() || a == r.blok[0].slot[0].get() || a == r.blok[0].slot[8].get()))
      return true;
  return false;
}

int telPunten(const RekLijstArray* a, int staaf) {
  if (!a || staaf < 0 || staaf >= static_cast<int>(a->size()) || !(*a)[staaf]) return 0;
  return static_cast<int>(std::min<size_t>((*a)[staaf]->size(), REK_MAX_PUNTEN));
}

void kopieer(const RekLijstArray* a, int staaf, double oorsprong, RekLijst& doel, int& plek) {
  const int n = telPunten(a, staaf);
  for (int i = 0; i < n; ++i) {
    RekResultPoint p = (*(*a)[staaf])[i];
    p.bg = p.id2 = p.id3 = 1;
    p.oorsprong = oorsprong;
    doel[plek++] = p;
  }
}

}  // namespace

void RekBarAxes(const RekenModel& m, int s, double r[12]) {
  double p1[3], p2[3];
  eindPunten(m, s, p1, p2);
  const double dx = p2[0] - p1[0], dz = p2[1] - p1[1], dy = p2[2] - p1[2];
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double c = L > 0 ? dx / L : 1.0, sn = L > 0 ? dy / L : 0.0;
  const double w[12] = {c, 0, sn, 0, 1, 0, -sn, 0, c, p1[0], p1[1], p1[2]};
  std::copy(w, w + 12, r);
}

int RekMakeBarChain(const RekenModel& m, RekStaafReeks& reeks, int eerste, int laatste) {
  reeks = RekStaafReeks{};
  reeks.naam = "staven_eenheid";
  if (eerste < 1 || laatste < eerste || laatste > m.aantalStaven()) return eerste - 1;
  RekBarAxes(m, eerste - 1, reeks.assen);
  double x = 0;
  int teller = 1;
  for (int s = eerste - 1; s < laatste; ++s) {
    RekStaafReeksItem it;
    it.staaf = s;
    if (s > eerste - 1 && steunKnoop(m, m.staven[s].beginKnoop)) ++teller;
    it.veldTeller = teller;
    it.begin = x;
    it.eind = x + m.staven[s].lengte;
    RekBarAxes(m, s, it.assen);
    x = it.eind;
    reeks.staven.push_back(it);
  }
  return eerste - 1;
}

int ZEBKOP1(RekenModel& m, const RekStaafReeks& reeks, const GevalSelector& s, int paar, int& aantal, RekLijst& punten,
            int& twee) {
  aantal = 0;
  twee = 0;
  punten.clear();
  if (paar < 0 || paar > 4) return -4;
  RekSlots sl{};
  // pair 4 is the torque of the torsion family (slots 8 and 9)
  const int rc = lijstenVan(m, s, paar == 4 ? 12 : 8, 0, s.index == 6 ? -1 : 0, sl, "ZEBKOP1");
  if (rc != 0) return rc;
  if (paar == 4) {
    if (!sl[8]) return -4;
    twee = sl[9] != nullptr && sl[9] != sl[8] ? 1 : 0;
    if (!twee) sl[9] = sl[8];
  } else {
    if (!sl[0]) return -4;
    twee = uniform(sl, 0, false);
  }
  for (const RekStaafReeksItem& it : reeks.staven)
    if (nietActueel(m, sl, it.staaf)) return kRekKetenNietActueel;
  const int lijsten = twee ? 2 : 1;
  int n = 0;
  for (int i = 0; i < lijsten; ++i) {
    int c = 0;
    for (const RekStaafReeksItem& it : reeks.staven) c += telPunten(sl[2 * paar + i], it.staaf);
    n = std::max(n, c);
  }
  n += 1;
  try {
    punten.assign(2 * static_cast<size_t>(n), RekResultPoint{});
  } catch (const std::bad_alloc&) {
    return -5;
  }
  for (int i = 0; i < lijsten; ++i) {
    int plek = i * n;
    for (const RekStaafReeksItem& it : reeks.staven) kopieer(sl[2 * paar + i], it.staaf, it.begin, punten, plek);
  }
  aantal = n;
  return 0;
}

bool RekFieldEndBars(const RekenModel& m, int veld, int& eerste, int& laatste) {
  const RekResultaatLijsten& r = m.lijsten;
  if (veld < 0 || veld >= static_cast<int>(r.velden.size())) return false;
  const RekVeld& v = r.velden[veld];
  if (v.aantalStaven <= 0 || v.eersteInVolgorde + v.aantalStaven > static_cast<int>(r.staafVolgorde.size())) return false;
  eerste = r.staafVolgorde[v.eersteInVolgorde];
  laatste = r.staafVolgorde[v.eersteInVolgorde + v.aantalStaven - 1];
  return true;
}

int ZEBKOP2(RekenModel& m, int veld, const GevalSelector& s, int grootheid, int& aantal, RekLijst& punten, int& twee) {
  aantal = 0;
  twee = 0;
  punten.clear();
  const RekResultaatLijsten& r = m.lijsten;
  if (veld < 0 || veld >= static_cast<int>(r.velden.size())) return -4;
  RekSlots sl{};
  int type = 0, status = 0;
  RekSelectorType(m, s, type, status, false, true);
  const int rc = lijstenVan(m, s, 12, s.soort, type == 6 ? -1 : s.soort, sl, "ZEBKOP2", false, true);
  if (rc != 0) return rc;
  const int eerste = RekFirstUsedSelector(sl);
  if (eerste < 0) return -4;
  if (grootheid >= 10) grootheid -= 10;
  const int paar = std::max(grootheid, eerste / 2);
  int n = 0;
  for (int i = eerste; i < 8; ++i) n += sl[i] ? 1 : 0;
  if (n <= 1) {
    for (int i = 0; i < 8; ++i) sl[i] = sl[eerste];
    twee = 0;
  } else {
    twee = 1;
  }
  const RekVeld& v = r.velden[veld];
  std::vector<int> staven;
  for (int k = 0; k < v.aantalStaven; ++k) staven.push_back(r.staafVolgorde[v.eersteInVolgorde + k]);
  for (int st : staven)
    if (nietActueel(m, sl, st)) return kRekKetenNietActueel;
  const int lijsten = twee ? 2 : 1;
  int max = 0;
  for (int i = 0; i < lijsten; ++i) {
    const int slot = std::min(11, 2 * paar + i);
    int c = 0;
    for (int st : staven) {
      if (!sl[slot] || st >= static_cast<int>(sl[slot]->size()) || !(*sl[slot])[st]) return -4;
      c += telPunten(sl[slot], st);
    }
    max = std::max(max, c);
  }
  if (max == 0) return -4;
  const int nn = max + 1;
  try {
    punten.assign(2 * static_cast<size_t>(nn), RekResultPoint{});
  } catch (const std::bad_alloc&) {
    return -5;
  }
  double p0[3], q[3];
  eindPunten(m, staven.front(), p0, q);
  for (int i = 0; i < lijsten; ++i) {
    const int slot = std::min(11, 2 * paar + i);
    int plek = i * nn;
    for (int st : staven) {
      double a[3], b[3];
      eindPunten(m, st, a, b);
      const double d = std::sqrt((a[0] - p0[0]) * (a[0] - p0[0]) + (a[1] - p0[1]) * (a[1] - p0[1]) +
                                 (a[2] - p0[2]) * (a[2] - p0[2]));
      kopieer(sl[slot], st, d, punten, plek);
    }
  }
  aantal = nn;
  return 0;
}

int ZEBKOP3(RekContext& ctx, RekenModel* m, const RekStaafReeks& reeks, const GevalSelector& s, double x,
            double uit[8]) {
  for (int i = 0; i < 4; ++i) {
    uit[i] = -1e38;
    uit[4 + i] = 1e38;
  }
  if (!m || reeks.staven.empty()) return -4;
  RekSlots sl{};
  const int rc = lijstenVan(*m, s, 8, -2, -1, sl, "ZEBKOP3");
  if (rc != 0) return rc;
  if (!sl[0]) return -4;
  const bool een = uniform(sl, 0, false) == 0;
  const RekStaafReeksItem* it = &reeks.staven.back();
  for (const RekStaafReeksItem& r : reeks.staven)
    if (x <= r.eind + 0.001) {
      it = &r;
      break;
    }
  if (nietActueel(*m, sl, it->staaf)) return kRekKetenNietActueel;
  const double lokaal = x - it->begin;
  for (int j = 0; j < 8; ++j) {
    if (een && j > 0) break;
    const RekLijstArray* a = sl[j];
    if (!a || it->staaf >= static_cast<int>(a->size()) || !(*a)[it->staaf]) continue;
    const RekLijst& k = *(*a)[it->staaf];
    int vl[4] = {0, 0, 0, 0};
    int leidend;
    if (een) {
      vl[0] = vl[1] = vl[2] = vl[3] = 1;
      leidend = 2;
    } else {
      vl[j / 2] = 1;
      leidend = j / 2 + 1;
    }
    double pos = lokaal;
    RekPositieAntwoord ant;
    RekGetValuesAtPosition(ctx, pos, 0, 3, leidend, vl, 0, it->staaf + 1, 1, 0, 2 - (j % 2), k.data(),
                           static_cast<int>(k.size()), ant);
    if (ant.fout != 0) continue;
    for (int i = 0; i < 4; ++i) {
      if (!vl[i]) continue;
      for (int z = 0; z < 2; ++z) {
        const double v = ant.waarden[4 * (ant.aantal == 2 ? z : 0) + i];
        uit[i] = std::max(uit[i], v);
        uit[4 + i] = std::min(uit[4 + i], v);
      }
    }
  }
  return 0;
}

int ZEBKOP4(RekenModel& m, int index, int tweede, int type, int soort, int selIndex, int grootheid, int& twee,
            std::unique_ptr<RekResultSelection>& sel) {
  twee = 0;
  if (sel) {
    // a selection handed in starts anew and keeps the room of its lists (a caller that selects element after
    // element allocates nothing)
    RekLijst l1 = std::move(sel->lijst1), l2 = std::move(sel->lijst2);
    std::vector<int32_t> el = std::move(sel->elementen);
    *sel = RekResultSelection{};
    l1.clear(), l2.clear(), el.clear();
    sel->lijst1 = std::move(l1), sel->lijst2 = std::move(l2), sel->elementen = std::move(el);
  } else {
    try {
      sel = std::make_unique<RekResultSelection>();
    } catch (const std::bad_alloc&) {
      return -5;
    }
  }
  RekResultSelection& r = *sel;
  const RekResultaatLijsten& L = m.lijsten;
  if (type == 0) {
    r.elementen.push_back(index);
  } else if (type == 1) {
    if (index >= 0 && index < static_cast<int>(L.velden.size())) {
      const RekVeld& v = L.velden[index];
      for (int k = 0; k < v.aantalStaven; ++k) r.elementen.push_back(L.staafVolgorde[v.eersteInVolgorde + k]);
    }
  } else if (type == 3) {
    int a = -1, b = -1;
    for (int k = 0; k < static_cast<int>(L.staafVolgorde.size()); ++k) {
      if (L.staafVolgorde[k] == index) a = k;
      if (L.staafVolgorde[k] == tweede) b = k;
    }
    if (a > b) std::swap(a, b);
    if (a >= 0)
      for (int k = a; k <= b; ++k) r.elementen.push_back(L.staafVolgorde[k]);
  }
  if (soort == -1) return 0;
  GevalSelector s{selIndex + 1, soort, selIndex};
  RekSlots sl{};
  const int rc = lijstenVan(m, s, 12, 0, 0, sl, "ZEBKOP4", true, false);
  if (rc != 0) return rc;
  if (!sl[0]) return -4;
  for (int e : r.elementen)
    if (nietActueel(m, sl, e)) return kRekKetenNietActueel;
  twee = uniform(sl, 0, true);
  r.grootheid = grootheid;
  r.tweeLijsten = twee;
  struct Bron {
    RekLijst* doel;
    int* aantal;
    int slots[2];
    int n;
  };
  std::vector<Bron> bronnen;
  if (twee && grootheid <= 3) bronnen.push_back({&r.lijst1, &r.aantal1, {2 * grootheid, 2 * grootheid + 1}, 2});
  else if (twee) bronnen.push_back({&r.lijst2, &r.aantal2, {2 * grootheid, 2 * grootheid + 1}, 2});
  else {
    bronnen.push_back({&r.lijst1, &r.aantal1, {0, 0}, 1});
    bronnen.push_back({&r.lijst2, &r.aantal2, {8, 8}, 1});
  }
  for (Bron& b : bronnen) {
    int n = 0;
    for (int k = 0; k < b.n; ++k) {
      int c = 0;
      for (int e : r.elementen) c += telPunten(sl[b.slots[k]], e);
      n = std::max(n, c);
    }
    n += 1;
    try {
      b.doel->assign(static_cast<size_t>(n) * 2, RekResultPoint{});
    } catch (const std::bad_alloc&) {
      return -5;
    }
    for (int k = 0; k < b.n; ++k) {
      int plek = k * n;
      double oorsprong = 0;
      for (int e : r.elementen) {
        const int c = telPunten(sl[b.slots[k]], e);
        kopieer(sl[b.slots[k]], e, oorsprong, *b.doel, plek);
        if (c > 0) {
          const RekResultPoint& laatst = (*(*sl[b.slots[k]])[e])[c - 1];
          oorsprong += laatst.start + laatst.lengte;
        }
      }
    }
    *b.aantal = n;
  }
  return 0;
}

double RekSelectionLength(const RekenModel& m, const RekResultSelection& sel) {
  double L = 0;
  for (int e : sel.elementen)
    if (e >= 0 && e < m.aantalStaven()) L += m.staven[e].lengte;
  return L;
}

namespace {

// The points of half h of a selection list as a joined chain.
RekLijst helft(const RekLijst& lijst, int aantal, int h) {
  RekLijst k;
  for (int i = h * aantal; i < (h + 1) * aantal && i < static_cast<int>(lijst.size()) && lijst[i].staaf != 0; ++i)
    k.push_back(lijst[i]);
  return k;
}

}  // namespace

int RekSelectionMinMax(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, double x, double uit[12],
                       unsigned grootheden) {
  for (int i = 0; i < 6; ++i) {
    uit[i] = 1e38;
    uit[6 + i] = -1e38;
  }
  const double S = RekSelectionLength(m, sel);
  for (int l = 0; l < 2; ++l) {
    const RekLijst& lijst = l == 0 ? sel.lijst1 : sel.lijst2;
    const int aantal = l == 0 ? sel.aantal1 : sel.aantal2;
    if (aantal == 0) continue;
    const int fam = l == 0 ? 3 : 4, slots = l == 0 ? 4 : 2, basis = l == 0 ? 0 : 4;
    const unsigned niveaus = (grootheden >> basis) & (l == 0 ? 0xFu : 0x3u);
    if (niveaus == 0) continue;
    for (int h = 0; h < (sel.tweeLijsten ? 2 : 1); ++h) {
      // the points of half h in place (up to its closing zero record)
      const int van = h * aantal, tot = std::min((h + 1) * aantal, static_cast<int>(lijst.size()));
      int n = 0;
      while (van + n < tot && lijst[static_cast<std::size_t>(van + n)].staaf != 0) ++n;
      if (n == 0) continue;
      struct {
        const RekResultPoint* p;
        std::size_t n;
        std::size_t size() const { return n; }
        const RekResultPoint& operator[](std::size_t i) const { return p[i]; }
        const RekResultPoint& back() const { return p[n - 1]; }
        const RekResultPoint* data() const { return p; }
      } k{lijst.data() + van, static_cast<std::size_t>(n)};
      const double E = k.back().eind();
      const double X = S > 1e-4 ? x * E / S : x;
      // The bars holding the position (both at a joint).
      size_t b = 0;
      for (size_t i = 0; i < k.size(); ++i)
        if (k[i].oorsprong < X - 1e-4 && (i == 0 || k[i].staaf != k[i - 1].staaf)) b = i;
      for (size_t i = b; i < k.size();) {
        size_t j = i;
        while (j < k.size() && k[j].staaf == k[i].staaf) ++j;
        if (i != b && std::fabs(k[i].oorsprong - X) > 0.001) break;
        int vl[4];
        for (int q = 0; q < 4; ++q) vl[q] = q < slots && ((niveaus >> q) & 1u) ? 1 : 0;
        double pos = X;
        RekPositieAntwoord a;
        RekGetValuesAtPosition(ctx, pos, 0, fam, 1, vl, 0, k[i].staaf, 1, 0, 0, k.data() + i, static_cast<int>(j - i), a,
                               niveaus);
        for (int z = 0; z < a.aantal; ++z)
          for (int q = 0; q < slots; ++q) {
            if (!vl[q]) continue;
            uit[basis + q] = std::min(uit[basis + q], a.waarden[4 * z + q]);
            uit[6 + basis + q] = std::max(uit[6 + basis + q], a.waarden[4 * z + q]);
          }
        i = j;
      }
    }
  }
  return 0;
}

int RekSelectionExtremes(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, int modus, int h,
                         double zoekWaarde, std::vector<double>& posities) {
  posities.clear();
  const int q = sel.grootheid;
  const RekLijst& lijst = q <= 3 ? sel.lijst1 : sel.lijst2;
  const int aantal = q <= 3 ? sel.aantal1 : sel.aantal2;
  const int grootheid = q <= 3 ? q : 14 + (q - 4);
  const double tol = (q == 3 || q == 5) ? 1e-4 : 0.01;
  const RekLijst k = helft(lijst, aantal, sel.tweeLijsten && h == 1 ? 1 : 0);
  if (k.empty()) return 0;
  const double E = k.back().eind(), S = RekSelectionLength(m, sel);
  const double schaal = E > 1e-4 ? S / E : 1.0;
  double afstand = 0, waarde = (modus == 2 || modus == 3) ? zoekWaarde : 0.0;
  double w = waarde;
  if (RekGetBeamMaxValueAtDistance(ctx, 0, grootheid, k, w, afstand, tol, 0.001, 1) != 0) return 0;
  if (modus != 2 || std::fabs(w - zoekWaarde) <= tol) posities.push_back(schaal * afstand);
  if (modus == 0) return 0;
  for (int n = 0; n < 10000; ++n) {
    double v = waarde;
    if (RekGetBeamMaxValueAtDistance(ctx, modus, grootheid, k, v, afstand, tol, 0.001, 1) != 0) break;
    posities.push_back(schaal * afstand);
  }
  return 0;
}

int RekGetStiffnessStretchAt(const RekenModel&, const RekResultSelection&, double, double uit[5]) {
  for (int i = 0; i < 5; ++i) uit[i] = 0;
  return -4;  // the non-linear concrete path keeps no stiffness records yet
}

int RekStiffnessStretchEnds(const RekenModel&, const RekResultSelection&, std::vector<double>& posities) {
  posities.clear();
  return -4;
}

void RekBuildBarIndex(RekContext& ctx, const RekenModel& m) {
  RekResultaatStaat& st = ctx.resultaat;
  st.gebondenModel = &m;
  st.staafIndex.assign(m.staven.size(), -1);
  for (size_t r = 0; r < m.staafDelen.size(); ++r) {
    const int s = m.staafDelen[r].staaf - 1;
    if (s >= 0 && s < static_cast<int>(st.staafIndex.size()) && st.staafIndex[s] < 0) st.staafIndex[s] = static_cast<int>(r);
  }
}

void RekSetBarIndexModel(RekContext& ctx, const RekenModel& m) {
  if (ctx.resultaat.gebondenModel == &m) return;
  RekBuildBarIndex(ctx, m);
}

void RekFreeBarIndex(RekContext& ctx, const RekenModel* m) {
  if (m && m != ctx.resultaat.gebondenModel) return;
  ctx.resultaat.gebondenModel = nullptr;
  ctx.resultaat.staafIndex.clear();
}

}  // namespace kprek
