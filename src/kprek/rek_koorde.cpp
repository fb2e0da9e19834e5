// Chord deflections of the spans and the step after a combination of a mode run.
#include "rek_koorde.h"

#include <cmath>
#include <new>
#include <vector>

#include "rek_query.h"
#include "rek_staafresultaten.h"
#include "rek_veldextremen.h"

namespace kprek {

namespace {

const RekLijst* ketenVan(const RekLijstArray* a, int s) {
  if (!a || s < 0 || s >= static_cast<int>(a->size()) || !(*a)[s] || (*a)[s]->empty()) return nullptr;
  return &*(*a)[s];
}

// Deflection (model sign) of a bar at a position; false outside its chain.
bool doorbuiging(RekContext& ctx, const RekLijst& k, int staaf, double x, double& w) {
  const int vl[4] = {0, 0, 0, 1};
  RekPositieAntwoord a;
  RekGetValuesAtPosition(ctx, x, 0, 3, 4, vl, 0, staaf, 1, 0, 0, k.data(), static_cast<int>(k.size()), a);
  if (a.fout != 0) return false;
  w = a.waarden[3];
  return true;
}

// Positions of the hits of a search (leading slot, mode, search value) along a bar.
std::vector<double> treffers(RekContext& ctx, const RekLijst& k, int staaf, double L, int leidend, int modus,
                             double zoek) {
  std::vector<double> uit;
  int vl[4] = {0, 0, 0, 0};
  vl[leidend - 1] = 1;
  double x = 0;
  for (int t = 0; t < 1000 && x < L; ++t) {
    double pos = x;
    RekPositieAntwoord a;
    RekGetValuesAtPosition(ctx, pos, modus, 3, leidend, vl, zoek, staaf, 1, 0, 0, k.data(), static_cast<int>(k.size()),
                           a);
    if (a.fout != 0) break;
    uit.push_back(pos);
    x = pos + (pos - x < 0.001 ? 0.006 : 0.001);
  }
  return uit;
}

}  // namespace

int RekFieldChordDeflection(RekContext& ctx, RekenModel& m, int soort) {
  RekResultaatLijsten& r = m.lijsten;
  const RekLijstArray* a = r.huidigA.get();
  if (!a) return 0;
  if (r.staafVolgorde.empty()) RekMaakVelden(m);
  for (RekVeld& v : r.velden) {
    if (v.lengte <= 0) continue;
    std::vector<int> st;
    bool compleet = true;
    for (int k = 0; k < v.aantalStaven && v.eersteInVolgorde + k < static_cast<int>(r.staafVolgorde.size()); ++k) {
      st.push_back(r.staafVolgorde[v.eersteInVolgorde + k]);
      compleet = compleet && ketenVan(a, st.back());
    }
    if (st.empty() || !compleet) continue;
    double B = 0, C = 0;
    if (!doorbuiging(ctx, *ketenVan(a, st.front()), st.front() + 1, 0.0, B) ||
        !doorbuiging(ctx, *ketenVan(a, st.back()), st.back() + 1, m.staven[st.back()].lengte, C))
      continue;
    const double F = v.lengte;
    auto koorde = [&](double x) { return B + (C - B) * x / F; };
    double mn = 0, mx = 0, xMin = 0, xMax = 0;
    bool gevonden = false;
    bool heeftMin = false, heeftMax = false;
    // kant -1: the minimum only, +1 the maximum only, 0 both.
    auto neem = [&](double x, double w, int kant) {
      if (x < 0.001 || x > F - 0.001) return;
      if (std::fabs(w) > 1e35) w = 0;
      const double rel = w - koorde(x);
      if (kant <= 0 && (!heeftMin || rel < mn)) mn = rel, xMin = x, heeftMin = true;
      if (kant >= 0 && (!heeftMax || rel > mx)) mx = rel, xMax = x, heeftMax = true;
      gevonden = true;
    };
    // The value at a position of the field (the bar that holds it).
    auto opPositie = [&](double x, int kant) {
      double begin = 0;
      for (size_t j = 0; j < st.size(); ++j) {
        const double L = m.staven[st[j]].lengte;
        if (x <= begin + L + 1e-9 || j + 1 == st.size()) {
          double w = 0;
          if (doorbuiging(ctx, *ketenVan(a, st[j]), st[j] + 1, std::min(std::max(x - begin, 0.0), L), w)) neem(x, w, kant);
          return;
        }
        begin += L;
      }
    };
    if (soort == 2) {
      double begin = 0;
      for (int s : st) {
        const double L = m.staven[s].lengte;
        const RekLijst& k = *ketenVan(a, s);
        // (w - chord) is extreme where the rotation equals the chord's (theta_y' = -dw/dx in the model's sign);
        // the deflection's own extremes are taken as well.
        std::vector<double> xs = treffers(ctx, k, s + 1, L, 3, 2, -(C - B) / F);
        const std::vector<double> ys = treffers(ctx, k, s + 1, L, 4, 1, 0);
        xs.insert(xs.end(), ys.begin(), ys.end());
        for (double x : xs) {
          double w = 0;
          if (doorbuiging(ctx, k, s + 1, x, w)) neem(begin + x, w, 0);
        }
        begin += L;
      }
    } else if (v.heeftKoorde) {
      opPositie(v.koordePositie[0], -1);
      opPositie(v.koordePositie[1], 1);
    }
    if (!gevonden) continue;
    bool nieuw = false;
    if (heeftMin && (!v.heeftKoorde || mn < v.koordeDoorbuiging[0])) {
      v.koordeDoorbuiging[0] = mn;
      v.koordePositie[0] = xMin;
      nieuw = true;
    }
    if (heeftMax && (!v.heeftKoorde || mx > v.koordeDoorbuiging[1])) {
      v.koordeDoorbuiging[1] = mx;
      v.koordePositie[1] = xMax;
      nieuw = true;
    }
    if (nieuw) {
      v.koordeEinden[0] = B;
      v.koordeEinden[1] = C;
      v.heeftKoorde = true;
    }
  }
  return 0;
}

int RekCombPostProcess(RekContext& ctx, int modus, int type, RekenModel& m, int onmiddellijk) {
  try {
    if (modus == -24 || modus == -22) return RekFieldChordDeflection(ctx, m, -modus - 20);
    if (type == onmiddellijk) return 0;
    return RekFieldMaxValue(ctx, m);
  } catch (const std::bad_alloc&) {
    return 3;
  }
}

}  // namespace kprek
