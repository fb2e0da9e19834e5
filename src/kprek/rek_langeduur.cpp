// The short-term and long-term pair of envelope kind 3.
#include "rek_langeduur.h"

#include <new>

#include "rek_lijsten.h"

namespace kprek {

namespace {

RekLijstArrayPtr kopie(const RekLijstArrayPtr& a) { return a ? std::make_unique<RekLijstArray>(*a) : nullptr; }

}  // namespace

int RekBewaarKortDuur(RekContext& ctx, RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  RekResultBlok& groep = r.soort3[0];
  const RekResultBlok& blok3 = r.blok[3];
  const auto& paar = r.paar[3];
  try {
    if (!blok3.slot[1]) {
      // One case so far: the pair's first array, linearised.
      if (!RekCopyResultBlocks(ctx, m, &groep.slot[0], &paar[0], 1, 1, 0.5)) return 0;
      groep.slot[8] = kopie(blok3.slot[8]);
    } else {
      for (int e = 0; e < 8; e += 2) {
        groep.slot[e] = kopie(paar[0]);
        groep.slot[e + 1] = kopie(paar[1]);
      }
      groep.slot[8] = kopie(blok3.slot[8]);
      groep.slot[9] = kopie(blok3.slot[9]);
      if (!groep.slot[9]) groep.slot[9] = kopie(blok3.slot[8]);
    }
    const RekResultaatLijsten::KnoopOmhullende& k3 = r.knoopOmhullende[3];
    if (!k3.A.empty() || !k3.B.empty()) r.langeDuurKnoop = k3;
    else r.langeDuurKnoop = {};
    r.soort3[1].slot[0] = kopie(paar[0]);
    r.soort3[1].slot[1] = kopie(paar[1]);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int RekLangeDuurVerschil(RekContext& ctx, RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  auto& paar = r.paar[3];
  r.heeftSoort3Extra = paar[0] || paar[1];
  // Node results: kept (short-term) less new (long-term), translations X and Z, both arrays and both sides.
  const RekResultaatLijsten::KnoopOmhullende& nieuw = r.knoopOmhullende[3];
  for (int ab = 0; ab < 2; ++ab) {
    std::vector<RekKnoopResultaatMinMax>& oud = ab == 0 ? r.langeDuurKnoop.A : r.langeDuurKnoop.B;
    const std::vector<RekKnoopResultaatMinMax>& n = ab == 0 ? nieuw.A : nieuw.B;
    for (size_t i = 0; i < oud.size() && i < n.size(); ++i)
      for (int c : {0, 2}) {
        oud[i].min[c] -= n[i].min[c];
        oud[i].max[c] -= n[i].max[c];
      }
  }
  // Lists: -1 x the new pair into entries 0 and 1 of the second group (the pair is lent to a block for it).
  RekResultBlok bron;
  bron.slot[0] = std::move(paar[0]);
  bron.slot[1] = std::move(paar[1]);
  const int rc = RekSuperponeer(ctx, r.soort3[1], bron, 0, 2, -1.0);
  paar[0] = std::move(bron.slot[0]);
  paar[1] = std::move(bron.slot[1]);
  if (rc != 1) return 0;
  try {
    r.soort3[1].slot[6] = kopie(r.soort3[1].slot[0]);
    r.soort3[1].slot[7] = kopie(r.soort3[1].slot[1]);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

}  // namespace kprek
