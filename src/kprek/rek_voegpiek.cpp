// A search hit near a joint of a joined chain.
#include "rek_voegpiek.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rek_query.h"

namespace kprek {

namespace {

struct Deel {
  const RekResultPoint* p = nullptr;
  int n = 0;
  double begin = 0, eind = 0;
};

// Values (one set, or two at a point boundary) of a slot at a position kept inside the bar.
std::vector<double> waarden(RekContext& ctx, const Deel& d, int familie, int slot, double pos) {
  double x = std::clamp(pos, d.begin, d.eind);
  int vl[4] = {0, 0, 0, 0};
  vl[slot] = 1;
  RekPositieAntwoord a;
  RekGetValuesAtPosition(ctx, x, 0, familie, slot + 1, vl, 0.0, d.p[0].staaf, 1, 0, 0, d.p, d.n, a);
  std::vector<double> v;
  if (a.fout != 0) return v;
  v.push_back(a.waarden[slot]);
  if (a.aantal == 2) v.push_back(a.waarden[4 + slot]);
  return v;
}

}  // namespace

int RekJointPeak(RekContext& ctx, int modus, const RekLijst& punten, double& waarde, double& afstand, double b,
                 double c, int eerste, int aantal, int familie, int slot, double f, double x) {
  const int n = static_cast<int>(punten.size());
  if (eerste < 0 || aantal < 1 || eerste + aantal >= n || slot < 0 || slot > 3) return 0;
  const int volgend = eerste + aantal;
  const int staafVolgend = punten[volgend].staaf;
  if (staafVolgend < 1) return 0;
  int aantalVolgend = 0;
  while (volgend + aantalVolgend < n && punten[volgend + aantalVolgend].staaf == staafVolgend) ++aantalVolgend;
  const Deel deze{&punten[eerste], aantal, punten[eerste].begin(), punten[eerste + aantal - 1].eind()};
  const Deel volg{&punten[volgend], aantalVolgend, punten[volgend].begin(),
                  punten[volgend + aantalVolgend - 1].eind()};
  auto alle = [&](int s, double pa, double pb) {
    std::vector<double> v = waarden(ctx, deze, familie, s, pa);
    const std::vector<double> w = waarden(ctx, volg, familie, s, pb);
    v.insert(v.end(), w.begin(), w.end());
    return v;
  };
  // 1. The joint as the value crossing.
  if ((modus == 2 || modus == 3) && slot <= 1) {
    const std::vector<double> v = alle(slot, f, f);
    if (!v.empty()) {
      const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
      if (*hi - *lo > 0.01 && x >= *lo - b && x <= *hi + b) {
        afstand = f;
        return 1;
      }
    }
  }
  if (modus == 2) return 0;
  // 2. The derivative changes sign across the joint: the joint is an extreme.
  if (slot >= 1) {
    const std::vector<double> d = alle(slot - 1, f - c, f + c);
    if (!d.empty()) {
      const auto [lo, hi] = std::minmax_element(d.begin(), d.end());
      const double eps = slot == 3 ? 1e-24 : 1e-10;
      if (*hi * *lo < eps) {
        const std::vector<double> v = alle(slot, f, f);
        if (!v.empty()) {
          waarde = *std::max_element(v.begin(), v.end(),
                                     [](double a, double e) { return std::fabs(a) < std::fabs(e); });
          afstand = f;
          return 1;
        }
      }
    }
  }
  // 3. The smaller or the larger value at the joint against the values two steps away.
  if (slot <= 1) {
    const std::vector<double> links = waarden(ctx, deze, familie, slot, f - 2 * c);
    const std::vector<double> hier = waarden(ctx, deze, familie, slot, f);
    const std::vector<double> daar = waarden(ctx, volg, familie, slot, f);
    const std::vector<double> rechts = waarden(ctx, volg, familie, slot, f + 2 * c);
    if (links.empty() || hier.empty() || daar.empty() || rechts.empty()) return 0;
    const double vl = links.back(), vr = rechts.front();
    const double C = std::min(hier.back(), daar.front()), D = std::max(hier.back(), daar.front());
    const bool geenMin = C > vl + 1e-8 || vr < C - 1e-8;
    const bool geenMax = D < vl - 1e-8 || vr > D + 1e-8;
    if (geenMin && geenMax) return 0;
    if (geenMin) waarde = D;
    else waarde = (!geenMax && std::fabs(D) > std::fabs(C)) ? D : C;
    afstand = f;
    return 1;
  }
  return 0;
}

}  // namespace kprek
