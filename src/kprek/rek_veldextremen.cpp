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
