// Field extremes of a result type: per field (span) the extremes of shear, moment, deflection and torque at
// its ends and inside it, and the model's extremes; the intermediate results of a result type.
#include "rek_veldextremen.h"

#include <algorithm>
#include <cmath>

namespace kprek {

int RekGetEnvelopeLists(RekenModel& m, RekSlots& slots, int type) {
  return RekGetResultLists(m, type, 12, -1, -1, slots, "ZEBTUS1");
}

namespace {

// Field quantity of a list pair: 0 moment, 1 shear, 2 deflection, 3 torque; -1 none (rotations).
int veldGrootheid(int paar) {
  switch (paar) {
    case 0: return 1;
    case 1: return 0;
    case 3: return 2;
    case 4: return 3;
    default: return -1;
  }
}

struct Koorde {
  double beginMax = -1e38, beginMin = 1e38, eindMax = -1e38, eindMin = 1e38;
  double binnenMax = -1e38, binnenMin = 1e38, xMax = 0, xMin = 0;
};

}  // namespace

int RekCalcFieldExtremes(RekContext& ctx, RekenModel& m, bool eindZones, int type) {
  if (m.tussenResultaatSoort == type) return 0;
  if (type == 23) return 1;
  RekSlots sl{};
  RekGetEnvelopeLists(m, sl, type);
  if (!sl[0] && !sl[2] && !sl[4] && !sl[6]) return 1;
  RekResultaatLijsten& r = m.lijsten;
  for (RekVeld& v : r.velden) {
    for (int d = 13; d <= 36; ++d) v.d(d) = (d % 2 == 1) ? -1e38 : 1e38;
    v.verschilMin = 1e38;
    v.verschilMax = -1e38;
  }
  for (int p = 0; p < 5; ++p) {
    r.extremen[2 * p] = -1e38;
    r.extremen[2 * p + 1] = 1e38;
  }
  const bool doorbuigingsType = type >= 100 && type <= 149;
  // A one-list result: the first used slot stands for all eight, slot 8 for slot 9; only odd slots are walked.
  const int eerste = RekFirstUsedSelector(sl);
  int gebruikt = 0;
  for (int i = eerste; i < 8; ++i) gebruikt += sl[i] ? 1 : 0;
  bool alleenOneven = false;
  if (gebruikt <= 1) {
    for (int i = 0; i < 8; ++i) sl[i] = sl[eerste];
    sl[9] = sl[8];
    alleenOneven = true;
  }
  if (r.staafVolgorde.empty()) RekMaakVelden(m);
  for (int slot = 0; slot < 12; ++slot) {
    if (alleenOneven && slot % 2 == 0) continue;
    const RekLijstArray* a = sl[slot];
    if (!a) continue;
    const int paar = slot / 2, g = veldGrootheid(paar);
    if (g < 0) continue;
    const int familie = slot < 8 ? 3 : (eindZones ? 4 : 1);
    const int leidend = paar < 4 ? paar + 1 : paar - 3;
    const int e = slot % 2 == 0 ? 2 : 1;
    int vl[4] = {0, 0, 0, 0};
    vl[leidend - 1] = 1;
    const int posMax = 5 + 2 * g, posMin = 6 + 2 * g;
    const int basis = 13 + 6 * g;  // start pair, inside pair, end pair
    int vorigBalk = -1, vorigVeld = -1, veld = -1;
    double afstand = 0;
    Koorde k;
    auto sluit = [&]() {
      if (veld < 0 || !doorbuigingsType || g != 2) return;
      RekVeld& v = r.velden[veld];
      const double F = v.lengte > 0 ? v.lengte : 1.0;
      const double dMax = k.eindMax - k.beginMax, dMin = k.eindMin - k.beginMin;
      if (k.beginMax > -1e37 && k.eindMax > -1e37) {
        v.verschilMin = std::min({v.verschilMin, dMax, dMin});
        v.verschilMax = std::max({v.verschilMax, dMax, dMin});
      }
      if (k.binnenMax > -1e37) {
        const double rel = k.binnenMax - (dMax * k.xMax / F + k.beginMax);
        if (rel > v.d(27)) {
          v.d(27) = rel;
          v.d(9) = k.xMax;
        }
      }
      if (k.binnenMin < 1e37) {
        const double rel = k.binnenMin - (dMin * k.xMin / F + k.beginMin);
        if (rel < v.d(28)) {
          v.d(28) = rel;
          v.d(10) = k.xMin;
        }
      }
    };
    // soort 0 field start, 1 field end, 2 inside.
    auto volg = [&](double w, int soort, double pos) {
      r.extremen[2 * g] = std::max(r.extremen[2 * g], w);
      r.extremen[2 * g + 1] = std::min(r.extremen[2 * g + 1], w);
      if (veld < 0) return;
      RekVeld& v = r.velden[veld];
      if (doorbuigingsType && g == 2) {
        double& mx = soort == 0 ? k.beginMax : soort == 1 ? k.eindMax : k.binnenMax;
        double& mn = soort == 0 ? k.beginMin : soort == 1 ? k.eindMin : k.binnenMin;
        if (w > mx) {
          mx = w;
          if (soort == 2) k.xMax = pos;
        }
        if (w < mn) {
          mn = w;
          if (soort == 2) k.xMin = pos;
        }
      }
      const int d = basis + 2 * (soort == 0 ? 0 : soort == 2 ? 1 : 2);
      if (doorbuigingsType && g == 2 && soort == 2) return;  // inside deflections relative to the chord
      if (w > v.d(d)) {
        v.d(d) = w;
        if (soort == 2) v.d(posMax) = pos;
      }
      if (w < v.d(d + 1)) {
        v.d(d + 1) = w;
        if (soort == 2) v.d(posMin) = pos;
      }
    };
    for (int s : r.staafVolgorde) {
      const RekStaaf& st = m.staven[s];
      if (st.balk == 0 || st.veld == 0) continue;
      if (ctx.resultaat.staafGefilterd(s)) continue;
      if (st.balk != vorigBalk || st.veld != vorigVeld) {
        sluit();
        veld = -1;
        for (int f = 0; f < static_cast<int>(r.velden.size()); ++f)
          if (r.velden[f].balk == st.balk && r.velden[f].nummer == st.veld) veld = f;
        afstand = 0;
        k = Koorde{};
        vorigBalk = st.balk;
        vorigVeld = st.veld;
      }
      const double L = st.lengte;
      double zs = 0, ze = 0;
      if (eindZones) RekGetBarEndZones(m, s, zs, ze);
      if (s < static_cast<int>(a->size()) && (*a)[s] && !(*a)[s]->empty()) {
        const RekLijst& keten = *(*a)[s];
        const int n = static_cast<int>(keten.size());
        auto waarde = [&](double x, int soort) {
          double pos = x;
          RekPositieAntwoord ant;
          RekGetValuesAtPosition(ctx, pos, 0, familie, leidend, vl, 0, s + 1, 1, 0, e, keten.data(), n, ant);
          if (ant.fout != 0) return;
          for (int z = 0; z < ant.aantal; ++z) volg(ant.waarden[4 * z + leidend - 1], soort, x + afstand);
        };
        const double veldLengte = veld >= 0 ? r.velden[veld].lengte : 0;
        if (veld >= 0 && std::fabs(afstand + L - veldLengte) <= 0.001) waarde(L - ze, 1);
        waarde(zs, afstand < 0.001 ? 0 : 2);
        double x = zs;
        for (int t = 0; t < 100 && x < L - ze - 1e-5 && !ctx.afgebroken(); ++t) {
          double pos = x;
          RekPositieAntwoord ant;
          RekGetValuesAtPosition(ctx, pos, 1, familie, leidend, vl, 0, s + 1, 1, 0, e, keten.data(), n, ant);
          if (ant.fout != 0) break;
          const double binnen = std::clamp(pos, zs, L - ze);
          if (std::fabs(binnen - pos) > 0.001) {
            waarde(binnen, 2);
          } else {
            for (int z = 0; z < ant.aantal; ++z) volg(ant.waarden[4 * z + leidend - 1], 2, pos + afstand);
          }
          x = pos;
        }
      }
      afstand += L;
    }
    sluit();
  }
  for (RekVeld& v : r.velden) {
    for (int d = 5; d <= 36; ++d)
      if (std::fabs(v.d(d)) >= 1e37) v.d(d) = 0;
    if (std::fabs(v.verschilMin) >= 1e37) v.verschilMin = 0;
    if (std::fabs(v.verschilMax) >= 1e37) v.verschilMax = 0;
  }
  for (double& x : r.extremen)
    if (std::fabs(x) >= 1e37) x = 0;
  m.tussenResultaatSoort = type;
  return 0;
}

int RekCalcIntermediateResults(RekContext& ctx, RekenModel* m, int type) {
  if (!m) return 1;
  return RekCalcFieldExtremes(ctx, *m, m->lijsten.eindZoneSchakelaar == 1, type);
}

}  // namespace kprek

namespace kprek {

bool RekBarDeflectionExtreme(RekContext& ctx, double positie, const RekLijst& keten, int staaf, double& waarde,
                             int richting) {
  const int vl[4] = {0, 0, 0, 1};
  double x = positie;
  RekPositieAntwoord a;
  RekGetValuesAtPosition(ctx, x, 0, 3, 4, vl, 0, staaf, 1, 0, 0, keten.data(), static_cast<int>(keten.size()), a);
  if (a.fout != 0) return false;
  double w = a.waarden[3];
  if (a.aantal == 2 && richting * a.waarden[7] > richting * w) w = a.waarden[7];
  if (richting * w > richting * waarde) waarde = w;
  return true;
}

namespace {

// The bars (0-based) of a field in bar order.
std::vector<int> veldStaven(const RekenModel& m, const RekVeld& v) {
  std::vector<int> s;
  for (int k = 0; k < v.aantalStaven; ++k)
    if (v.eersteInVolgorde + k < static_cast<int>(m.lijsten.staafVolgorde.size()))
      s.push_back(m.lijsten.staafVolgorde[v.eersteInVolgorde + k]);
  return s;
}

const RekLijst* ketenVan(const RekLijstArray* a, int s) {
  if (!a || s < 0 || s >= static_cast<int>(a->size()) || !(*a)[s] || (*a)[s]->empty()) return nullptr;
  return &*(*a)[s];
}

// Walks a bar from `van` from hit to hit of a search on family 3 (leading slot `leidend`, mode, search value
// in the model's sign) and hands out the value of slot `waardeSlot` at every hit.
template <class F>
void loop(RekContext& ctx, const RekLijst& k, int staaf, double L, int leidend, int modus, double zoek, int waardeSlot,
          double van, F&& elk) {
  int vl[4] = {0, 0, 0, 0};
  vl[leidend - 1] = 1;
  vl[waardeSlot - 1] = 1;
  double x = van;
  for (int t = 0; t < 1000 && x < L; ++t) {
    double pos = x;
    RekPositieAntwoord a;
    RekGetValuesAtPosition(ctx, pos, modus, 3, leidend, vl, zoek, staaf, 1, 0, 0, k.data(), static_cast<int>(k.size()),
                           a);
    if (a.fout != 0) break;
    for (int z = 0; z < a.aantal; ++z) elk(pos, a.waarden[4 * z + waardeSlot - 1]);
    x = pos + (pos - x < 0.001 ? 0.006 : 0.001);
  }
}

}  // namespace

int RekFieldDeflectionEnvelope(RekContext& ctx, RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  const RekLijstArray* a = r.huidigA.get();
  if (!a) return 0;
  if (r.staafVolgorde.empty()) RekMaakVelden(m);
  for (RekVeld& v : r.velden) {
    const std::vector<int> st = veldStaven(m, v);
    if (st.empty() || v.lengte <= 0) continue;
    bool compleet = true;
    for (int s : st) compleet = compleet && ketenVan(a, s);
    if (!compleet) continue;
    for (int kant = 0; kant < 2; ++kant) {
      const int d = kant == 0 ? -1 : 1;
      double B = -d * 1e99, C = -d * 1e99;
      RekBarDeflectionExtreme(ctx, 0.0, *ketenVan(a, st.front()), st.front() + 1, B, d);
      RekBarDeflectionExtreme(ctx, m.staven[st.back()].lengte, *ketenVan(a, st.back()), st.back() + 1, C, d);
      double waarde = -d * 1e99, afstand = 0;
      bool binnen = false;
      for (int s : st) {
        const double L = m.staven[s].lengte;
        // The deflection relative to the chord is extreme where the rotation equals the chord's
        // (theta_y' = -(C - B)/F in the model's sign).
        loop(ctx, *ketenVan(a, s), s + 1, L, 3, 2, -(C - B) / v.lengte, 4, 0.005, [&](double x, double w) {
          if (std::fabs(w) > 1e35) w = 0;
          const double rel = w - (B + (C - B) * (afstand + x) / v.lengte);
          if (d * rel > d * waarde) waarde = rel;
          binnen = true;
        });
        afstand += L;
      }
      if (!binnen || std::fabs(C - B) / 2 > std::fabs(waarde)) {
        const double half = std::fabs(C - B) / 2;
        waarde = std::fabs(C) > std::fabs(B) ? std::copysign(half, C) : std::copysign(half, B);
      }
      if (!v.heeftDoorbuiging[kant] || d * waarde > d * v.doorbuiging[kant]) {
        v.doorbuiging[kant] = waarde;
        v.heeftDoorbuiging[kant] = true;
        v.doorbuigingKetens[kant].clear();
        for (int s : st) v.doorbuigingKetens[kant].push_back(*ketenVan(a, s));
      }
    }
  }
  return 0;
}

int RekFieldMaxValue(RekContext& ctx, RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  const RekLijstArray* a = r.huidigA.get();
  if (!a) return 0;
  if (r.staafVolgorde.empty()) RekMaakVelden(m);
  for (size_t f = 0; f < r.velden.size(); ++f) {
    RekVeld& v = r.velden[f];
    const std::vector<int> st = veldStaven(m, v);
    double grootste = -1;
    for (int s : st) {
      const RekLijst* k = ketenVan(a, s);
      if (!k) continue;
      const int vl[4] = {0, 1, 0, 0};
      double x = 0;
      RekPositieAntwoord an;
      RekGetValuesAtPosition(ctx, x, 0, 3, 2, vl, 0, s + 1, 1, 0, 0, k->data(), static_cast<int>(k->size()), an);
      for (int z = 0; z < an.aantal; ++z) grootste = std::max(grootste, std::fabs(an.waarden[4 * z + 1]));
      loop(ctx, *k, s + 1, m.staven[s].lengte, 2, 1, 0.0, 2, 0.0,
           [&](double, double w) { grootste = std::max(grootste, std::fabs(w)); });
    }
    if (grootste < 0 || (v.heeftMax && grootste < v.maxWaarde)) continue;
    auto bewaar = [&](RekVeld& doel, const std::vector<int>& staven) {
      doel.maxWaarde = grootste;
      doel.heeftMax = true;
      doel.maxKetens[1].clear();
      for (int s : staven)
        if (const RekLijst* k = ketenVan(a, s)) doel.maxKetens[1].push_back(*k);
    };
    bewaar(v, st);
    if (v.gekoppeld > 0 && v.gekoppeld <= static_cast<int>(r.velden.size()) && v.gekoppeld != static_cast<int>(f) + 1) {
      RekVeld& g = r.velden[v.gekoppeld - 1];
      bewaar(g, veldStaven(m, g));
    }
  }
  return 0;
}

}  // namespace kprek
