// The derived block of result types 104 .. 149.
#include "rek_afgeleid.h"

#include <utility>

#include "rek_lijsten.h"
#include "rek_naverwerking.h"

namespace kprek {

namespace {

// Adds factor x entry `bronEntry` of `bron` into entry `doelEntry` of the derived block; the source array is
// lent to a one-entry block for it.  1 on success.
int voegToe(RekContext& ctx, RekResultBlok& doel, int doelEntry, RekLijstArrayPtr& bronArray, double factor) {
  RekResultBlok tijdelijk;
  tijdelijk.slot[doelEntry] = std::move(bronArray);
  const int rc = RekSuperponeer(ctx, doel, tijdelijk, doelEntry, 1, factor);
  bronArray = std::move(tijdelijk.slot[doelEntry]);
  return rc;
}

}  // namespace

bool RekDeriveDeflectionLists(RekContext& ctx, RekenModel& m) {
  RekResultaatLijsten& r = m.lijsten;
  RekResultBlok& b7 = r.blok[7];
  const int k = b7.slot[6] ? 6 : 0;
  const int bron6 = b7.slot[k + 1] ? k + 1 : k;
  const bool fout1 = voegToe(ctx, r.afgeleid, 6, b7.slot[bron6], 0.0) != 1;
  const bool fout2 = voegToe(ctx, r.afgeleid, 7, b7.slot[k], 0.0) != 1;
  return fout1 || fout2;
}

int RekBouwAfgeleideLijsten(RekContext& ctx, RekenModel& m, int type) {
  RekResultaatLijsten& r = m.lijsten;
  RekResultBlok& a = r.afgeleid;
  const int groep = type / 10, rij = type % 10;  // 11, 12, 13 and row 1 .. 4
  int soort = -1;
  if (groep == 11 && rij >= 1 && rij <= 4) soort = 2;
  if (groep == 12 && rij >= 1 && rij <= 3) soort = 8;
  if (groep == 13 && rij >= 1 && rij <= 3) soort = 3;
  RekFreeBlock(a);
  r.afgeleidType = 0;
  if (soort < 0) return 1;
  RekCopyPair(a.slot.data(), r.paar[soort], 12);
  bool goed = true;
  RekResultBlok& extra = r.soort3[1];
  auto voegExtraToe = [&](RekResultBlok& bron) {
    goed = goed && RekSuperponeer(ctx, a, bron, 6, 2, 1.0) == 1;
  };
  if (rij == 1) {
    if (r.heeftSoort3Extra) voegExtraToe(extra);
    goed = goed && !RekDeriveDeflectionLists(ctx, m);
  } else if (rij == 2) {
    if (r.heeftSoort3Extra) voegExtraToe(extra);
  } else if (rij == 3) {
    voegExtraToe(r.werkBlok);
    if (r.heeftSoort3Extra) voegExtraToe(extra);
  }
  if (!goed) {
    RekFreeBlock(a);
    return 1;
  }
  r.afgeleidType = type;
  return 0;
}

}  // namespace kprek
