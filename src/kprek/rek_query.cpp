// Result queries along bars: the result lists of a case selector, values at a position with their cache and
// search, and values at a distance along joined chains.
#include "rek_query.h"

#include <algorithm>
#include <cmath>

#include "rek_afgeleid.h"
#include "rek_voegpiek.h"

namespace kprek {

bool RekSelectorType(const RekenModel& m, const GevalSelector& s, int& type, int& status, bool metSoort3,
                     bool metEnvelop3x) {
  switch (s.soort) {
    case 0: type = 0; status = s.index + 1; return true;
    case 1: type = 0; status = m.aantalGevallen() + s.index + 1; return true;
    case 2: type = s.index; status = -3; return true;
    case 31: type = 31; status = -3; return true;
    case 32: case 33:
      if (!metEnvelop3x) break;
      type = s.index;
      status = -3;
      return true;
    case 3:
      if (!metSoort3) break;
      type = 26;
      status = m.status;
      return true;
    default: break;
  }
  type = -9999;
  status = -9999;
  return false;
}

int RekCheckStatus(const RekenModel& m, int status) { return (status == -1 || m.status == status) ? 0 : -4; }

int RekGetResultLists(RekenModel& m, int type, int aantal, int a, int b, RekSlots& slots, const char*) {
  RekResultaatLijsten& r = m.lijsten;
  aantal = std::clamp(aantal, 0, 12);
  auto blok = [&](const RekResultBlok& k) {
    for (int i = 0; i < aantal; ++i) slots[i] = k.slot[i].get();
  };
  auto wis = [&] {
    for (int i = 0; i < aantal; ++i) slots[i] = nullptr;
  };
  if ((type >= 0 && type <= 4) || (type >= 8 && type <= 10)) {
    blok(r.blok[type]);
  } else if (type == 5 || type == 40) {
    if (a == -1) blok(r.blok[5]);
    else if (a != -2) {
      wis();
      if (aantal > 0) slots[0] = r.soort2Extra[a == 32 ? 1 : a == 33 ? 2 : 0].get();
    }
  } else if (type == 6) {
    if (b == -1) blok(r.blok[6]);
    else if (b == 0) return RekGetResultLists(m, 26, aantal, a, b, slots);
  } else if (type == 7 || type == 37 || type == 101) {
    blok(r.blok[7]);
  } else if (type == 35) {
    blok(r.blok[5]);
  } else if (type == 20) {
    for (int i = 0; i < aantal; ++i) slots[i] = r.soort2Extra[0].get();
  } else if (type == 21 || type == 102) {
    blok(r.soort3[1]);
  } else if (type == 22) {
    blok(r.soort3[0]);
  } else if (type == 26 || type == 28) {
    wis();
    if (aantal > 0) slots[0] = r.huidigA.get();
    if (aantal > 8) slots[8] = r.huidigB.get();
  } else if (type == 31) {
    blok(r.soort1);
  } else if (type == 103) {
    blok(r.werkBlok);
  } else if (type >= 104 && type <= 149) {
    // The derived lists of the deflection model: rebuilt unless they hold this type already.
    RekContext ctx;
    if (r.afgeleidType == type || RekBouwAfgeleideLijsten(ctx, m, type) == 0) {
      blok(r.afgeleid);
      return 0;
    }
    wis();
    return 1;
  } else {
    wis();
  }
  return 0;
}

int RekFirstUsedSelector(const RekSlots& s) {
  for (int i = 0; i <= 6; i += 2)
    if (s[i]) return i;
  return -1;
}

int RekCountSelector(const RekSlots& s) {
  int n = 0;
  for (int i = 0; i < 8; ++i) n += s[i] ? 1 : 0;
  return n;
}

int RekCountNonZero(const int32_t* w, int n) {
  int k = 0;
  for (int i = 0; i < n; ++i) k += w[i] != 0 ? 1 : 0;
  return k;
}

void RekResetValuesCache(RekContext& ctx) {
  RekQueryCache& q = ctx.resultaat.query;
  q.staaf = 0;
  q.c = 0;
  q.zoekVlag = false;
  q.keten = nullptr;
  q.ketenAantal = 0;
}

void RekGetValuesAtPosition(RekContext& ctx, double& positie, int modus, int familie, int leidend,
                            const int vlaggen[4], double zoekWaarde, int staaf, int c, int d, int e,
                            const RekResultPoint* keten, int n, RekPositieAntwoord& uit, unsigned niveaus) {
  uit = RekPositieAntwoord{};
  if (c == 0) {
    uit.fout = 1;
    return;
  }
  if (staaf == 0) {
    uit.fout = 2;
    return;
  }
  RekQueryCache& Q = ctx.resultaat.query;
  // The cache: a search goes on with the candidates of the last query only when it is the same query on the
  // same chain.
  if (Q.c != c || Q.familie != familie || Q.e != e || Q.zoekWaarde != zoekWaarde || (e != 0 && Q.slot != leidend) ||
      (modus != 0 && Q.modus != modus) || Q.staaf != staaf || Q.keten != keten || Q.ketenAantal != n)
    Q.zoekVlag = false;
  const bool nieuw = modus != 0 && !Q.zoekVlag;
  if (modus != 0 && Q.zoekVlag && Q.modus == modus && Q.d == d && Q.slot == leidend &&
      std::fabs(positie - Q.positie) <= 0.001)
    positie += 0.001;
  // The bar's points.
  int eerste = -1, aantal = 0;
  for (int i = 0; i < n; ++i) {
    if (keten[i].staaf == staaf) {
      if (eerste < 0) eerste = i;
      ++aantal;
    } else if (eerste >= 0) {
      break;
    }
  }
  if (eerste < 0) {
    uit.fout = 2;
    return;
  }
  RekKetenVraag v;
  v.positie = positie;
  v.zoekModus = modus;
  v.familie = familie;
  v.niveau = leidend;
  v.factor = zoekWaarde;
  v.nieuweZoektocht = nieuw;
  v.alleNiveaus = true;
  v.niveaus = niveaus;
  // Linearised lists give two sides only where they differ.
  if (keten[eerste].lineair())
    RekBarPointValues(ctx, v, keten + eerste, aantal);
  else
    RekChainValues(ctx, v, keten + eerste, aantal);
  if (v.status != 0) {
    uit.fout = v.status;
  } else {
    const int zijden = v.aantalZijden;
    const int maxSlot = (familie == 1 || familie == 4) ? 2 : 4;
    uit.aantal = zijden;
    for (int k = 0; k < zijden; ++k)
      for (int i = 0; i < maxSlot; ++i) {
        const int q = RekQuantityCode(familie, i);
        if (q <= 0 || !vlaggen[i]) continue;
        double w = KPEXT_BEP_WISKUNDIG_TEKEN(q) * v.waarden[RekWaardeIndex(q, k)];
        if (std::fabs(w) < 1e-35) w = 0;
        uit.waarden[4 * k + i] = w;
      }
    if (modus != 0) positie = v.positie;
  }
  Q.positie = positie;
  Q.modus = modus;
  Q.familie = familie;
  Q.slot = leidend;
  Q.staaf = staaf;
  Q.c = c;
  Q.d = d;
  Q.e = e;
  Q.zoekWaarde = zoekWaarde;
  Q.keten = keten;
  Q.ketenAantal = n;
  if (modus != 0) Q.zoekVlag = true;
}

bool RekGetBarEndZones(const RekenModel& m, int s, double& begin, double& eind) {
  begin = eind = 0;
  if (s < 0 || s >= m.aantalStaven()) return false;
  const RekStaaf& st = m.staven[s];
  if (st.eindZone <= 0 || st.eindZone > static_cast<int>(m.eindZones.size())) return false;
  const RekEindZone& z = m.eindZones[st.eindZone - 1];
  const RekKnoop& S = m.knopen[st.beginKnoop - 1];
  const RekKnoop& E = m.knopen[st.eindKnoop - 1];
  const double dx = E.x - S.x, dy = E.y - S.y, L = std::hypot(dx, dy);
  if (L <= 0) return true;
  // Distances along the line S-E of the real start and end points.
  const double langsBegin = (z.bx * dx + z.by * dy) / L;
  const double langsEind = ((E.x + z.ex - S.x) * dx + (E.y + z.ey - S.y) * dy) / L;
  begin = std::max(0.0, langsBegin);
  eind = std::max(0.0, L - langsEind);
  if (begin < 0.001) begin = 0;
  if (eind < 0.001) eind = 0;
  return true;
}

void RekGetValuesAtPositionOnBar(RekContext& ctx, const RekenModel& m, double& positie, int modus, int familie,
                                 int leidend, const int vlaggen[4], double zoekWaarde, int staaf, int c, int d, int e,
                                 const RekResultPoint* keten, int n, RekPositieAntwoord& uit) {
  if (m.lijsten.eindZoneSchakelaar != 1 || staaf < 1 || staaf > m.aantalStaven()) {
    RekGetValuesAtPosition(ctx, positie, modus, familie, leidend, vlaggen, zoekWaarde, staaf, c, d, e, keten, n, uit);
    return;
  }
  const double L = m.staven[staaf - 1].lengte;
  double zs = 0, ze = 0;
  RekGetBarEndZones(m, staaf - 1, zs, ze);
  if (modus != 0 && positie > L - 0.001) {
    uit = RekPositieAntwoord{};
    uit.fout = 4;
    return;
  }
  double x = std::clamp(positie, zs, L - ze);
  RekGetValuesAtPosition(ctx, x, modus, familie, leidend, vlaggen, zoekWaarde, staaf, c, d, e, keten, n, uit);
  if (modus != 0 && uit.fout == 0) {
    const double gevonden = x;
    const double binnen = std::clamp(gevonden, zs, L - ze);
    if (std::fabs(binnen - gevonden) > 0.001) {
      double y = binnen;
      RekGetValuesAtPosition(ctx, y, 0, familie, leidend, vlaggen, zoekWaarde, staaf, c, d, e, keten, n, uit);
    }
    positie = gevonden;
  }
}

namespace {

bool grootheidNaar(int g, int& familie, int& slot) {
  if (g >= 0 && g <= 3) {
    familie = 3;
    slot = g;
  } else if (g == 4 || g == 5) {
    familie = 1;
    slot = g - 4;
  } else if (g == 14 || g == 15) {
    familie = 4;
    slot = g - 14;
  } else {
    return false;
  }
  return true;
}

struct Staaf {
  int eerste, aantal;
  double eind;
};

std::vector<Staaf> staven(const RekLijst& p) {
  std::vector<Staaf> s;
  for (int i = 0; i < static_cast<int>(p.size()) && p[i].staaf >= 1; ++i) {
    if (s.empty() || p[i].staaf != p[s.back().eerste].staaf) s.push_back({i, 0, 0});
    ++s.back().aantal;
    s.back().eind = p[i].eind();
  }
  return s;
}

// Query one bar of a joined chain at a distance.
RekPositieAntwoord vraag(RekContext& ctx, const RekLijst& p, const Staaf& s, int familie, int slot, double& afstand,
                         int modus, double zoek) {
  int vl[4] = {0, 0, 0, 0};
  vl[slot] = 1;
  RekPositieAntwoord a;
  RekGetValuesAtPosition(ctx, afstand, modus, familie, slot + 1, vl, zoek, p[s.eerste].staaf, 1, 0, 0,
                         p.data() + s.eerste, s.aantal, a);
  return a;
}

}  // namespace

int RekGetBeamValuesAtDistance(RekContext& ctx, int g, const RekLijst& p, int& aantal, double w[2], double& afstand) {
  aantal = 0;
  int familie = 0, slot = 0;
  if (!grootheidNaar(g, familie, slot)) return -1;
  const std::vector<Staaf> st = staven(p);
  if (st.empty()) return -1;
  const double ketenEind = st.back().eind;
  bool vanStart = false;
  if (afstand < 0) {
    afstand = p[0].begin();
    vanStart = true;
  }
  int b = -1;
  for (int i = 0; i < static_cast<int>(st.size()); ++i)
    if (st[i].eind >= afstand) {
      b = i;
      break;
    }
  if (b < 0) {
    if (std::fabs(afstand - ketenEind) > 0.001) return -1;
    b = static_cast<int>(st.size()) - 1;
  }
  double x = afstand;
  const RekPositieAntwoord a = vraag(ctx, p, st[b], familie, slot, x, 0, 0);
  if (a.fout != 0) return a.fout;
  afstand = x;
  w[0] = a.waarden[slot];
  aantal = 1;
  if (a.aantal == 2) {
    w[1] = a.waarden[4 + slot];
    aantal = 2;
  } else if (!vanStart && st[b].eind - afstand <= 0.001 && st[b].eind >= afstand && afstand < ketenEind - 0.002 &&
             b + 1 < static_cast<int>(st.size())) {
    double y = p[st[b + 1].eerste].begin();
    const RekPositieAntwoord n = vraag(ctx, p, st[b + 1], familie, slot, y, 0, 0);
    if (n.fout == 0) {
      w[1] = n.waarden[slot];
      if (n.aantal == 2 && std::fabs(n.waarden[4 + slot]) > std::fabs(w[1])) w[1] = n.waarden[4 + slot];
      aantal = 2;
    }
  }
  return 0;
}

int RekGetBeamMaxValueAtDistance(RekContext& ctx, int modus, int g, const RekLijst& p, double& waarde,
                                 double& afstand, double tolerantie, double stap, int voeg) {
  int familie = 0, slot = 0;
  if (!grootheidNaar(g, familie, slot)) return -1;
  const std::vector<Staaf> st = staven(p);
  if (st.empty()) return 1;
  const double ketenEind = st.back().eind;
  bool eenmalig = false;
  if (afstand < 0) {
    afstand = p[0].begin();
    eenmalig = true;
  }
  if (modus != 0 && afstand >= ketenEind) return -1;
  auto groter = [](const RekPositieAntwoord& a, int slot) {
    double v = a.waarden[slot];
    if (a.aantal == 2 && std::fabs(a.waarden[4 + slot]) > std::fabs(v)) v = a.waarden[4 + slot];
    return v;
  };
  if (modus == 0) {
    int b = -1;
    for (int i = 0; i < static_cast<int>(st.size()); ++i)
      if (st[i].eind >= afstand - stap / 100) {
        b = i;
        break;
      }
    if (b < 0) {
      if (ketenEind < afstand - stap) return -1;
      b = static_cast<int>(st.size()) - 1;
    }
    double x = afstand;
    const RekPositieAntwoord a = vraag(ctx, p, st[b], familie, slot, x, 0, 0);
    if (a.fout != 0) return a.fout;
    waarde = groter(a, slot);
    if (!eenmalig && st[b].eind - afstand <= stap && afstand < ketenEind - 2 * stap && b + 1 < static_cast<int>(st.size())) {
      double y = p[st[b + 1].eerste].begin();
      const RekPositieAntwoord n = vraag(ctx, p, st[b + 1], familie, slot, y, 0, 0);
      if (n.fout == 0 && std::fabs(groter(n, slot)) > std::fabs(waarde)) waarde = groter(n, slot);
    }
    return 0;
  }
  // Searches: from the distance on, bar after bar, until a hit.
  int laatste = 6;
  double x = afstand + stap;
  for (int i = 0; i < static_cast<int>(st.size()); ++i) {
    if (st[i].eind < x + stap - stap / 100) continue;
    double y = std::max(x, p[st[i].eerste].begin());
    const RekPositieAntwoord a = vraag(ctx, p, st[i], familie, slot, y, modus, modus == 1 ? 0.0 : waarde);
    if (a.fout == 0) {
      const bool bijVoeg = st[i].eind - y <= stap && i + 1 < static_cast<int>(st.size());
      if (voeg != 0 && bijVoeg && y > p[0].begin() + stap && y < ketenEind - stap) {
        // A hit at the joint with the next bar: the joint itself may be the hit.
        double w = waarde, d = y;
        if (RekJointPeak(ctx, modus, p, w, d, tolerantie, stap, st[i].eerste, st[i].aantal, familie, slot, y,
                         modus == 1 ? 0.0 : waarde) == 1) {
          afstand = d;
          if (modus != 2) waarde = w;
          return 0;
        }
        x = st[i].eind;
        continue;
      }
      afstand = y;
      if (modus != 2) waarde = groter(a, slot);
      if (voeg == 0 && modus != 2 && bijVoeg && y < ketenEind - 2 * stap) {
        // Within the step of the joint: the next bar's value at its start when larger in magnitude.
        double z = p[st[i + 1].eerste].begin();
        const RekPositieAntwoord n = vraag(ctx, p, st[i + 1], familie, slot, z, 0, 0);
        if (n.fout == 0 && std::fabs(groter(n, slot)) > std::fabs(waarde)) waarde = groter(n, slot);
      }
      return 0;
    }
    laatste = a.fout;
    x = st[i].eind;
  }
  return laatste;
}

int RekInsertSorted(std::vector<double>& waarden, std::vector<double>& posities, double positie, double waarde,
                    bool nietSamenvoegen, double tol) {
  if (!nietSamenvoegen)
    for (int i = static_cast<int>(posities.size()) - 1; i >= 0; --i)
      if (std::fabs(posities[i] - positie) <= tol) {
        if (std::fabs(waarde) > std::fabs(waarden[i])) waarden[i] = waarde;
        return i;
      }
  const auto it = std::upper_bound(posities.begin(), posities.end(), positie);
  const long i = it - posities.begin();
  posities.insert(it, positie);
  waarden.insert(waarden.begin() + i, waarde);
  return static_cast<int>(i);
}

int RekPointIndexAtDistance(double afstand, const RekLijst& p) {
  for (int i = 0; i < static_cast<int>(p.size()) && p[i].staaf >= 1; ++i)
    if (afstand >= p[i].begin() - 1e-4 && afstand <= p[i].eind() + 1e-4) return i;
  return -1;
}

}  // namespace kprek
