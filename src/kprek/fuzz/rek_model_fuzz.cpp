// Fuzz target: the kernel on generated models.  Every model is refused with a message or solved with finite
// numbers; none faults, hangs or returns success with a number that is not finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "rek_analyse.h"
#include "rek_steunpunt.h"

using namespace kprek;

namespace {

// A value from a set that holds the troublesome ones, or an ordinary one scaled by a power of ten.
double Waarde(FuzzedDataProvider& d, double gewoon) {
  switch (d.ConsumeIntegralInRange<int>(0, 11)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return 0.0;
    case 4: return -gewoon;
    case 5: return 1e300;
    case 6: return 1e-300;
    case 7: return gewoon * std::pow(10.0, d.ConsumeIntegralInRange<int>(-12, 12));
    default: return gewoon * d.ConsumeFloatingPointInRange<double>(0.01, 10.0);
  }
}

int Index(FuzzedDataProvider& d, int n) { return d.ConsumeIntegralInRange<int>(0, n + 1); }  // may be invalid

bool Eindig(const RekenModel& m) {
  for (const auto* t : {&m.knoopResA, &m.knoopResB})
    for (const RekKnoopResultaat& r : *t)
      for (double v : r.v)
        if (!std::isfinite(v)) return false;
  for (const RekStaafResultaat& r : m.staafRes)
    for (double v : r.v)
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider d(data, size);
  RekenModel m;
  RekContext ctx;
  const int nMat = d.ConsumeIntegralInRange<int>(1, 2), nDs = d.ConsumeIntegralInRange<int>(1, 2);
  for (int i = 0; i < nMat; ++i) {
    RekMateriaal mt;
    mt.E = Waarde(d, 3e7);
    mt.nu = d.ConsumeBool() ? Waarde(d, 0.2) : 0.2;
    mt.alpha = 1e-5;
    mt.dichtheid = d.ConsumeBool() ? Waarde(d, 25) : 0.0;
    mt.gereduceerdeG = d.ConsumeBool();
    m.materialen.push_back(mt);
  }
  for (int i = 0; i < nDs; ++i) {
    RekDoorsnede ds;
    ds.A = Waarde(d, 0.1);
    ds.I = Waarde(d, 1e-3);
    ds.It = Waarde(d, 1e-3);
    ds.kappa = d.ConsumeBool() ? Waarde(d, 1.2) : 0.0;
    ds.h = 0.4;
    m.doorsneden.push_back(ds);
  }
  const int nK = d.ConsumeIntegralInRange<int>(2, 6);
  for (int i = 0; i < nK; ++i)
    m.knopen.push_back({i + 1, d.ConsumeBool() ? Waarde(d, 4.0 * i) : 4.0 * i, 0,
                        d.ConsumeBool() ? Waarde(d, 3.0) : 0.0, 0, 0});
  const int nS = d.ConsumeIntegralInRange<int>(1, 6);
  for (int i = 0; i < nS; ++i) {
    RekStaaf s;
    s.nummer = i + 1;
    s.beginKnoop = Index(d, nK);
    s.eindKnoop = Index(d, nK);
    s.lengte = d.ConsumeBool() ? Waarde(d, 4.0) : 4.0;
    s.soort = d.ConsumeIntegralInRange<int>(0, 2);
    if (d.ConsumeBool()) s.eindAansluiting[4] = d.ConsumeBool() ? 0.0 : Waarde(d, 1e4);
    if (d.ConsumeBool()) s.beginAansluiting[0] = d.ConsumeBool() ? 0.0 : Waarde(d, 1e4);
    const int delen = d.ConsumeIntegralInRange<int>(1, 2);
    s.aantalDelen = delen;
    m.staven.push_back(s);
    for (int j = 0; j < delen; ++j) {
      RekStaafDeel sd;
      sd.staaf = i + 1;
      sd.lengte = delen == 1 ? s.lengte : (d.ConsumeBool() ? Waarde(d, 2.0) : 2.0);
      sd.doorsnede = Index(d, nDs);
      sd.materiaal = Index(d, nMat);
      if (d.ConsumeBool()) {
        sd.bedding = Waarde(d, 1e4);
        sd.gebed = sd.bedding > 0.1;
        sd.beddingRichting = d.ConsumeIntegralInRange<int>(1, 3);
      }
      m.staafDelen.push_back(sd);
    }
  }
  const int nSt = d.ConsumeIntegralInRange<int>(0, 6);
  for (int i = 0; i < nSt; ++i) {
    RekSteunpunt r;
    const int soort = d.ConsumeIntegralInRange<int>(STEUN_VAST, STEUN_VOORGESCHREVEN);
    RekAddSupportRow(r, Index(d, nK), soort, 2 * d.ConsumeIntegralInRange<int>(0, 2),
                     soort == STEUN_VAST ? 0.0 : Waarde(d, soort == STEUN_VEER ? 1e5 : 1e-3), 0, -1);
    m.steunpunten.push_back(r);
  }
  m.belastingGevallen.resize(1);
  RekBelastingGeval& bg = m.belastingGevallen[0];
  bg.eigenGewichtZ = d.ConsumeBool() ? -1.0 : 0.0;
  const int nL = d.ConsumeIntegralInRange<int>(0, 4);
  for (int i = 0; i < nL; ++i) {
    if (d.ConsumeBool()) {
      RekKnoopLast k;
      k.knoop = Index(d, nK);
      k.code = d.PickValueInArray({17, 23, 21});
      k.waarde = Waarde(d, 10);
      bg.knoopLasten.push_back(k);
    } else {
      RekStaafLast l;
      l.staaf = Index(d, nS);
      l.code = d.PickValueInArray({10, 11, 9, 22, 16, 34, 4, 1});
      l.waarde1 = Waarde(d, 10);
      l.waarde2 = d.ConsumeBool() ? l.waarde1 : Waarde(d, 10);
      l.a = d.ConsumeBool() ? Waarde(d, 1.0) : 0.0;
      l.b = d.ConsumeBool() ? Waarde(d, 1.0) : 0.0;
      bg.staafLasten.push_back(l);
    }
  }
  if (d.ConsumeBool()) {
    m.termen.push_back({1, 1, Waarde(d, 1.35)});
    m.kombinaties.push_back({1, 1, 0, 1, "C1"});
  }

  RekAnalyse an(ctx, m);
  int rc = an.analyseer();
  for (int g = 0; rc == REK_OK && g < m.aantalGevallen() + m.aantalKombinaties(); ++g) {
    rc = an.berekenGeval(g);
    if (rc == REK_OK && !Eindig(m)) std::abort();   // success with a number that is not finite
  }
  if (rc != REK_OK && ctx.meldingen.empty()) std::abort();  // a refusal without a message
  return 0;
}
