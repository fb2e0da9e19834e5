// Small builder of analysis models for the result-chain tests: nodes in plan, one-segment bars, supports and
// loads, solved case by case with the result lists built after every case.
#pragma once

#include <cmath>

#include "rek_analyse.h"
#include "rek_staafresultaten.h"

namespace kprektest {

using namespace kprek;

struct Bouwer {
  static constexpr double E = 3e7, NU = 0.2, A = 0.12, I = 0.0016, IT = 0.002;
  RekenModel m;
  RekContext ctx;
  explicit Bouwer(double kappa = 0) {
    m.materialen.push_back({E, NU, E, 1e-5, 25, 0, 0});
    RekDoorsnede d;
    d.A = A;
    d.I = I;
    d.It = IT;
    d.h = 0.4;
    d.kappa = kappa;
    m.doorsneden.push_back(d);
    m.belastingGevallen.resize(1);
  }
  double EI() const { return E * I; }
  double GIt() const { return E / (2 * (1 + NU)) * IT; }
  int knoop(double x, double y) {
    m.knopen.push_back({m.aantalKnopen() + 1, x, 0, y, 0, 0});
    return m.aantalKnopen();
  }
  int staaf(int a, int b, double bedding = 0, int richting = 1, int balk = 0, int veld = 0) {
    RekStaaf s;
    s.nummer = m.aantalStaven() + 1;
    s.beginKnoop = a;
    s.eindKnoop = b;
    s.lengte = std::hypot(m.knopen[b - 1].x - m.knopen[a - 1].x, m.knopen[b - 1].y - m.knopen[a - 1].y);
    s.balk = balk;
    s.veld = veld;
    m.staven.push_back(s);
    RekStaafDeel d;
    d.staaf = s.nummer;
    d.lengte = s.lengte;
    d.bedding = bedding;
    d.gebed = bedding > 0.1;
    d.beddingRichting = richting;
    m.staafDelen.push_back(d);
    return s.nummer;
  }
  void vast(int k, int slot) {
    RekSteunpunt r;
    RekAddSupportRow(r, k, STEUN_VAST, 2 * slot, 0, 0, -1);
    m.steunpunten.push_back(r);
  }
  void veer(int k, int slot, double c) {
    RekSteunpunt r;
    RekAddSupportRow(r, k, STEUN_VEER, 2 * slot, c, 0, -1);
    m.steunpunten.push_back(r);
  }
  void last(int staaf, int code, double w1, double w2 = 0, double a = 0, double b = 0, int geval = 0) {
    RekStaafLast l;
    l.staaf = staaf;
    l.code = code;
    l.waarde1 = w1;
    l.waarde2 = (code == 10 || code == 1 || code == 22 || code == 34) && w2 == 0 ? w1 : w2;
    l.a = a;
    l.b = b;
    if (geval >= static_cast<int>(m.belastingGevallen.size())) m.belastingGevallen.resize(geval + 1);
    m.belastingGevallen[geval].staafLasten.push_back(l);
  }
  void knoopLast(int k, int slot, double v, int geval = 0) {
    RekKnoopLast l;
    l.knoop = k;
    l.code = slot == 0 ? 17 : slot == 1 ? 23 : 21;
    l.waarde = v;
    if (geval >= static_cast<int>(m.belastingGevallen.size())) m.belastingGevallen.resize(geval + 1);
    m.belastingGevallen[geval].knoopLasten.push_back(l);
  }
  // Solves case g (0-based) and builds its result lists; false on failure.
  bool los(RekAnalyse& an, int g = 0) {
    return an.berekenGeval(g) == REK_OK;  // the result lists are built after every case
  }
  const RekLijst& keten(int staaf, int fam = 3) const {
    const RekLijstArray& a = fam == 3 ? *m.lijsten.huidigA : *m.lijsten.huidigB;
    return *a[staaf - 1];
  }
  // Chain value of level n of a bar at position x (the side before a joint).
  double waarde(int staaf, double x, int niveau, int fam = 3) {
    const RekLijst& k = keten(staaf, fam);
    int idx = 0, st = 0;
    RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
    if (st != 0) return NAN;
    double v = 0;
    RekResultPointValue(ctx, k[std::abs(idx) - 1], niveau, fam, x, v);
    return v;
  }
};

}  // namespace kprektest
