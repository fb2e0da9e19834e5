// Search along a chain for the next local extreme of a quantity or the next position where it reaches a value.
#include "rek_zoeken.h"

#include <cmath>
#include <new>

namespace kprek {

double RekSign(double x) { return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0); }

void RekFreeScratchArrays(RekContext& ctx) {
  RekZoekKandidaten& k = ctx.resultaat.kandidaten;
  k.positie.clear();
  k.positie.shrink_to_fit();
  k.code.clear();
  k.code.shrink_to_fit();
  k.volgorde.clear();
  k.volgorde.shrink_to_fit();
  k.aantal = 0;
  k.basis = 0;
  k.geldig = false;
  k.hoogsteNiveau = 0;
}

namespace {

// Value tolerance of a level: forces and moments 1e-4, rotations and displacements 1e-9.
double tolerantie(int familie, int niveau) {
  if (familie == 2 || familie == 3) return niveau <= 2 ? 1e-4 : 1e-9;
  return niveau <= 1 ? 1e-4 : 1e-9;
}

struct Lijst {
  RekZoekKandidaten& k;
  bool voeg(double pos, int code) {
    if (k.aantal >= static_cast<int>(k.positie.size())) return false;
    k.positie[k.aantal] = pos;
    k.code[k.aantal] = code;
    ++k.aantal;
    return true;
  }
  int vrij() const { return static_cast<int>(k.positie.size()) - k.aantal; }
  void sorteer() {
    k.volgorde.resize(k.positie.size());
    RekSortIndex(k.positie.data(), k.volgorde.data(), k.aantal);
  }
};

}  // namespace

void RekFindCriticalPositions(RekContext& ctx, const RekResultPoint* keten, int n, int gebruikt, bool nieuw,
                              int modus, int familie, int niveau, double zoekWaarde, int& gevonden, double& positie,
                              int& gewicht, int& status) {
  gevonden = 0;
  gewicht = 0;
  status = 0;
  RekZoekKandidaten& K = ctx.resultaat.kandidaten;
  Lijst lijst{K};
  if (gebruikt <= 0 || n <= 0) {
    status = 4;
    return;
  }
  if (nieuw || !K.geldig) {
    const size_t cap = 2 * static_cast<size_t>(n) + 100;
    try {
      if (K.basis < n || K.positie.size() < cap) {
        K.positie.assign(cap, 0.0);
        K.code.assign(cap, 0);
        K.volgorde.assign(cap, 0);
        K.basis = n;
      } else {
        std::fill(K.positie.begin(), K.positie.end(), 0.0);
        std::fill(K.code.begin(), K.code.end(), 0);
        std::fill(K.volgorde.begin(), K.volgorde.end(), 0);
      }
    } catch (const std::bad_alloc&) {
      RekFreeScratchArrays(ctx);
      status = 1;
      return;
    }
    K.geldig = true;
    K.aantal = 0;
    K.hoogsteNiveau = 0;
    // Base candidates: the chain start, sign changes of the load (bedded) or rotation (thermal), point ends.
    lijst.voeg(keten[0].begin(), 0);
    for (int i = 0; i < gebruikt; ++i) {
      const RekResultPoint& p = keten[i];
      const bool gebed = p.gebed();
      if (gebed || (p.thermisch != 0 && !p.lineair())) {
        if (lijst.vrij() < 20) {
          status = 10;
          return;
        }
        const int lv = gebed ? 0 : 3;
        double vorige = 0;
        RekResultPointValue(ctx, p, lv, familie, p.begin(), vorige);
        for (int s = 1; s <= 20; ++s) {
          const double x = p.begin() + p.lengte * s / 20.0;
          double w = 0;
          RekResultPointValue(ctx, p, lv, familie, x, w);
          if (RekSign(w) != RekSign(vorige)) lijst.voeg(x, 0);
          vorige = w;
        }
      }
      if (lijst.vrij() < 1) {
        status = 10;
        return;
      }
      lijst.voeg(p.eind(), 0);
    }
    lijst.sorteer();
  }

  const double start = keten[0].begin();
  const double eind = keten[gebruikt - 1].eind();
  for (int L = K.hoogsteNiveau; L <= niveau; ++L) {
    const double r = L == niveau ? zoekWaarde : 0.0;
    const double b = tolerantie(familie, L);
    // Distinct positions of the candidates collected so far.
    std::vector<double> posities;
    for (int j = 0; j < K.aantal; ++j) {
      const double c = K.positie[K.volgorde[j] - 1];
      if (!posities.empty() && std::fabs(c - posities.back()) <= 1e-9) posities.back() = c;
      else posities.push_back(c);
    }
    const int voor = K.aantal;
    bool heeftVorige = false;
    double g = 0, vorige = 0;
    for (double c : posities) {
      int idx = 0, st = 0;
      RekChainLocate(keten, gebruikt, idx, c, st);
      if (st != 0) continue;
      const int i0 = std::abs(idx) - 1;
      const int zijden = idx < 0 ? 2 : 1;
      double zijdeWaarde[2] = {0, 0};
      for (int z = 0; z < zijden; ++z) {
        const RekResultPoint& p = keten[i0 + z];
        double v = 0;
        RekResultPointValue(ctx, p, L, familie, c, v, r);
        zijdeWaarde[z] = v;
        if (heeftVorige) {
          if (std::fabs(vorige) <= b && std::fabs(v) > b) {
            if (!lijst.voeg(g, L + 1)) { status = 10; return; }
          } else if (std::fabs(vorige) > b && std::fabs(v) > b && RekSign(v) != RekSign(vorige)) {
            double x = g;
            if (c - g > 0.001) {
              double vg = 0;
              RekResultPointValue(ctx, p, L, familie, g, vg, r);
              x = 0.5 * (g + c);
              RekFindRoot(ctx, p, L, familie, vg, v, r, g, c, x);
            }
            if (!lijst.voeg(x, L + 1)) { status = 10; return; }
          }
        }
        heeftVorige = true;
        g = c;
        vorige = v;
      }
      // The chain end: beyond it the quantity is 0, so a value that reaches or passes 0 there is a zero.
      if (std::fabs(c - eind) <= 1e-9 && idx > 0) {
        if (std::fabs(vorige) <= b || L < niveau) {
          if (!lijst.voeg(c, L + 1)) { status = 10; return; }
        }
      }
      // Jumps of level L at a joint or at the chain start.
      const bool bijStart = std::fabs(c - start) <= 0.001;
      if (L >= 1 && (idx < 0 || bijStart)) {
        double t, u;
        int i1 = i0;
        if (idx < 0) {
          t = zijdeWaarde[0];
          u = zijdeWaarde[1];
        } else {
          t = 0;
          u = zijdeWaarde[0];
        }
        const double v = (std::fabs(t) + std::fabs(u)) / 2;
        if (v >= b && std::fabs((u - t) / v) >= 1e-4) {
          int w = 0;
          auto telt = [&](const RekResultPoint& p) {
            double a = 0;
            RekResultPointValue(ctx, p, L - 1, familie, c, a);
            return RekSign(a) != RekSign(u - t) || std::fabs(a) < 0.001 * v;
          };
          if (telt(keten[i1])) w += 1;
          if (idx < 0 && !bijStart && telt(keten[i1 + 1])) w += 2;
          if (w != 0) {
            if (!lijst.voeg(c, w == 3 ? -L : -L - 100 * w)) { status = 10; return; }
          }
        }
      }
    }
    if (K.aantal != voor) lijst.sorteer();
  }
  K.hoogsteNiveau = std::max(K.hoogsteNiveau, niveau + 1);

  for (int j = 0; j < K.aantal; ++j) {
    const int i = K.volgorde[j] - 1;
    const int k = K.code[i];
    const int w = std::abs(k) / 100;
    const int e = (k < 0 ? -1 : 1) * (std::abs(k) % 100);
    bool past = false;
    if (modus == 1) past = std::abs(e) == niveau && k != 0;
    else if (modus == 2) past = e == niveau + 1;
    else if (modus == 3) past = (std::abs(e) == niveau && k != 0) || e == niveau + 1;
    if (past && K.positie[i] > positie - 0.00099) {
      positie = K.positie[i];
      gewicht = w;
      gevonden = 1;
      return;
    }
  }
}

}  // namespace kprek
