// Stacked sections: plates as surfaces, the top layer, the exposed perimeter and the height range.
#include "kputl_gestapeld.h"

#include "kputl_contour.h"
#include "kputl_contour2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kEps = 2.220446049250313e-16;
}

int32_t GestapeldProfielNaarContouren(int32_t n, const GestapeldDeel* delen, double factor, OppervRecord** out) {
  *out = nullptr;
  if (n <= 0 || delen == nullptr) return n <= 0 ? 1 : 0;
  OppervRecord* s = AllocOppervlakken(n);
  if (s == nullptr) return 0;
  double xmin = 1e15;
  for (int32_t i = 0; i < n; ++i) xmin = std::min({xmin, delen[i].XpositionBottom, delen[i].XpositionTop});
  for (int32_t i = 0; i < n; ++i) {
    const GestapeldDeel& d = delen[i];
    ContourPunt* c = AllocContour(5);
    if (c == nullptr) {
      FreeOppervlakken(s, i);
      return 0;
    }
    const double z = d.ZcoordBottom, t = d.Height;
    int32_t k = 0;
    AddContourPoint(c, &k, d.XpositionBottom - xmin, z, 0);
    AddContourPoint(c, &k, d.XpositionTop - xmin, z + t, 0);
    AddContourPoint(c, &k, d.XpositionTop + d.TopWidth - xmin, z + t, 0);
    AddContourPoint(c, &k, d.XpositionBottom + d.BottomWidth - xmin, z, 0);
    AddContourPoint(c, &k, d.XpositionBottom - xmin, z, 0);
    const double f = d.WithTopLayer != 0 ? factor : 1.0;
    OppervRecord_Init(&s[i], 5, c, 0, f, f, 0);
  }
  *out = s;
  return 1;
}

double GestapeldProfiel_BovensteLaag(int32_t n, const GestapeldDeel* delen, int32_t* materiaal) {
  *materiaal = 0;
  if (n <= 0 || delen == nullptr) return 0;
  // The top part: the highest mid-level, among equals the one furthest right.
  struct Sleutel {
    double niveau, positie;
    int32_t index;
  };
  std::vector<Sleutel> v;
  v.reserve(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const GestapeldDeel& d = delen[i];
    v.push_back({d.ZcoordBottom + d.Height / 2,
                 ((d.XpositionBottom + d.BottomWidth / 2) + (d.XpositionTop + d.TopWidth / 2)) / 2, i});
  }
  std::stable_sort(v.begin(), v.end(), [](const Sleutel& a, const Sleutel& b) {
    if (a.niveau != b.niveau) return a.niveau < b.niveau;
    return a.positie < b.positie;
  });
  const GestapeldDeel& top = delen[v.back().index];
  if (top.WithTopLayer == 0) return 0;
  *materiaal = top.MaterialID;
  return top.Height / 1000;
}

void GestapeldProfielOppervlakOmtrek(int32_t n, const GestapeldDeel* delen, int32_t alles, double* oppervlak,
                                     double* omtrek, double* verhouding) {
  *oppervlak = 0;
  *omtrek = 0;
  *verhouding = 0;
  if (n <= 0 || delen == nullptr) return;
  auto telt = [&](const GestapeldDeel& d) { return alles != 0 || d.WithTopLayer == 0; };
  for (int32_t i = 0; i < n; ++i) {
    const GestapeldDeel& d = delen[i];
    if (!telt(d)) continue;
    const double t = d.Height;
    *oppervlak += (d.BottomWidth + d.TopWidth) * t / 2;
    const double schuin = (d.BottomWidth - d.TopWidth) / 2;
    *omtrek += d.BottomWidth + d.TopWidth + 2 * std::sqrt(schuin * schuin + t * t);
    // The two horizontal faces: level, left end, width.
    const double vlak[2][3] = {{d.ZcoordBottom, d.XpositionBottom, d.BottomWidth},
                               {d.ZcoordBottom + t, d.XpositionTop, d.TopWidth}};
    for (const auto& f : vlak) {
      bool gevonden = false;
      for (int32_t j = 0; j < n && !gevonden; ++j) {
        if (j == i || !telt(delen[j])) continue;
        const GestapeldDeel& o = delen[j];
        if (std::fabs(o.ZcoordBottom - d.ZcoordBottom) <= kEps &&
            std::fabs(o.ZcoordBottom + o.Height - (d.ZcoordBottom + t)) <= kEps)
          continue;  // a part beside this one at the same levels
        const double ander[2][3] = {{o.ZcoordBottom, o.XpositionBottom, o.BottomWidth},
                                    {o.ZcoordBottom + o.Height, o.XpositionTop, o.TopWidth}};
        for (const auto& g : ander) {
          if (std::fabs(g[0] - f[0]) > kEps) continue;
          const double contact = std::min(f[1] + f[2], g[1] + g[2]) - std::max(f[1], g[1]);
          if (contact > 0) {
            *omtrek -= contact;
            gevonden = true;
            break;
          }
        }
      }
    }
  }
  if (std::fabs(*omtrek) > kEps) *verhouding = 2 * *oppervlak / *omtrek;
}

void GestapeldProfiel_HoogteBereik(int32_t n, const GestapeldDeel* delen, double* laag, double* hoog) {
  *laag = 1e15;
  *hoog = -1e15;
  for (int32_t i = 0; i < n && delen != nullptr; ++i) {
    *laag = std::min({*laag, delen[i].ZcoordBottom, delen[i].ZcoordBottom + delen[i].Height});
    *hoog = std::max({*hoog, delen[i].ZcoordBottom, delen[i].ZcoordBottom + delen[i].Height});
  }
}
