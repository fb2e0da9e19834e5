// Deflection and sway limits (EN 1993-1-1 7.2 with the annexes) and the equivalent line load of a deflection.
#include "kpstl_doorbuiging.h"

#include <cmath>

#include "kpstl_intern.h"
#include "kpstl_na3p11.h"

using kpstl::Eindig;
using kpstl::Positief;

void KPSTL_Bep_Doorb_Eisen(int32_t conditie, float* eind, float* bij) { NA3_P11_7_2_1_h1(conditie, eind, bij); }

void KPSTL_Bep_HorVerpl_Eisen(float* portal, float* single_storey, float* multi_storey, float* multi_total) {
  NA3_P11_7_2_2_h1(portal, single_storey, multi_storey, multi_total);
}

// deflection at x (positive upward) relative to the chord:
//   fixed ends:        q x^2 (L - x)^2 / (24 E I)
//   simply supported:  q x (L^3 - 2 L x^2 + x^3) / (24 E I) + M_A x (L - x)(2L - x) / (6 E I L)
//                      + M_B x (L - x)(L + x) / (6 E I L)
float KPSTL_Bep_Doorb_Equiv_qlast(float f_l, float f_x, float f_r, float RotBegin, float RotEinde, float MBegin,
                                  float MEinde, float x, float lengte, float E, float fI) {
  if (!Positief(lengte) || !Positief(E) || !Positief(fI) || !Eindig(x) || x <= 0 || x >= lengte || !Eindig(f_l) ||
      !Eindig(f_x) || !Eindig(f_r))
    return 0.0f;
  const double L = lengte, X = x, EI = static_cast<double>(E) * fI;
  const double delta = f_x - (f_l + (static_cast<double>(f_r) - f_l) * X / L);
  double per_q, uitM = 0.0;
  if (RotBegin == 0.0f && RotEinde == 0.0f) {
    per_q = X * X * (L - X) * (L - X) / (24.0 * EI);
  } else {
    per_q = X * (L * L * L - 2 * L * X * X + X * X * X) / (24.0 * EI);
    const double ma = Eindig(MBegin) ? MBegin : 0.0, mb = Eindig(MEinde) ? MEinde : 0.0;
    uitM = ma * X * (L - X) * (2 * L - X) / (6 * EI * L) + mb * X * (L - X) * (L + X) / (6 * EI * L);
  }
  return kpstl::Fl((delta - uitM) / per_q);
}

namespace {

// block of a library combination code: 0 characteristic, 1 quasi-permanent, 3 frequent; -1 none
int Blok(int32_t code) {
  switch (code) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 3;
    default: return -1;
  }
}

struct Zakking {
  double relatief = 0;  // the largest deflection against the chord (or at the free end) [mm]
  double midden = 0;    // the deflection at mid-span against the chord
  double lengte = 0;    // the length it counts over (twice the length of a cantilever)
};

Zakking ZakkingVan(const KpstlDrbBlok& b, const KpstlDrb& d) {
  Zakking z;
  const double L = Positief(d.L) ? d.L : 0.0;
  z.lengte = L;
  if (!(L > 0)) return z;
  auto f = [](float v) { return Eindig(v) ? static_cast<double>(v) : 0.0; };
  const double w0 = f(b.w[0]), w1 = f(b.w[1]), wm = f(b.w[2]), w3 = f(b.w[3]);
  if (d.uitkragingBegin == 1 || d.uitkragingEind == 1) {
    z.relatief = d.uitkragingBegin == 1 ? w0 - w3 : w3 - w0;
    z.midden = wm - (d.uitkragingBegin == 1 ? w3 : w0);
    z.lengte = 2.0 * L;
    return z;
  }
  const double x = f(b.pos[1]);
  z.relatief = x > 0 && x < L ? w1 - (w0 + (w3 - w0) * x / L) : wm - (w0 + w3) / 2.0;
  z.midden = wm - (w0 + w3) / 2.0;
  return z;
}

void ZetFactoren(KpstlDrbToets* t) {
  if (!(t->waarden[2] > 0)) t->waarden[2] = 1.0f;
  if (!(t->waarden[3] > 0)) t->waarden[3] = 1.0f;
}

}  // namespace

void KPSTL_Toets_Doorb(KpstlWerkRecord* /*w*/, KpstlDrb* drb) {
  if (drb == nullptr) return;
  KpstlDrb& d = *drb;
  float eind = 0, bij = 0;
  KPSTL_Bep_Doorb_Eisen(d.elementType, &eind, &bij);
  d.F.referentie = Positief(d.relLimietWmax) ? d.relLimietWmax : eind;
  d.B.referentie = Positief(d.relLimietWbij) ? d.relLimietWbij : bij;
  ZetFactoren(&d.F), ZetFactoren(&d.B);
  const int r = Blok(d.combCode);
  d.F.nvt = r < 0 || d.isWmax == 0 ? 1 : 0;
  d.B.nvt = r < 0 || d.isWbij == 0 ? 1 : 0;
  if (r < 0 || !Positief(d.L)) {
    d.F.waarden[0] = d.F.waarden[1] = d.F.getoetst = d.F.getoetst2 = 0;
    d.B.waarden[0] = d.B.waarden[1] = d.B.getoetst = d.B.getoetst2 = 0;
    return;
  }
  const Zakking z = ZakkingVan(d.blokken[r], d);
  const Zakking z0 = ZakkingVan(d.blokken[2], d);
  const double zeeg = Eindig(d.zeeg) ? d.zeeg : 0.0;
  const double fin = std::fabs(std::fabs(z.relatief) - zeeg), finMid = std::fabs(std::fabs(z.midden) - zeeg);
  const double bijk = std::fabs(z.relatief - z0.relatief), bijkMid = std::fabs(z.midden - z0.midden);
  d.F.waarden[0] = kpstl::Fl(fin), d.F.waarden[1] = kpstl::Fl(finMid);
  d.F.getoetst = kpstl::Fl(fin / z.lengte), d.F.getoetst2 = kpstl::Fl(finMid / z.lengte);
  d.B.waarden[0] = kpstl::Fl(bijk), d.B.waarden[1] = kpstl::Fl(bijkMid);
  d.B.getoetst = kpstl::Fl(bijk / z.lengte), d.B.getoetst2 = kpstl::Fl(bijkMid / z.lengte);
}

void KPSTL_Toets_HorVerpl(KpstlWerkRecord* /*w*/, KpstlDrb* drb) {
  if (drb == nullptr) return;
  KpstlDrb& d = *drb;
  float portaal = 0, een = 0, meer = 0, totaal = 0;
  KPSTL_Bep_HorVerpl_Eisen(&portaal, &een, &meer, &totaal);
  const double limT = Positief(d.relLimietHorTranslatie) ? d.relLimietHorTranslatie : een;
  const double limD = Positief(d.relLimietHorDoorbuiging) ? d.relLimietHorDoorbuiging : een;
  d.F.referentie = kpstl::Fl(limT);
  ZetFactoren(&d.F);
  const int r = Blok(d.combCode);
  d.F.nvt = r < 0 || d.isWmax == 0 ? 1 : 0;
  if (r < 0 || !Positief(d.L) || !(limT > 0) || !(limD > 0)) {
    d.F.waarden[0] = d.F.waarden[1] = 0, d.F.getoetst = 0, d.F.keuze = 0;
    return;
  }
  const KpstlDrbBlok& b = d.blokken[r];
  auto f = [](float v) { return Eindig(v) ? static_cast<double>(v) : 0.0; };
  const double factor = Eindig(d.vergroting) && d.vergroting > 1.0 && d.vergroting < 1e29 ? d.vergroting : 1.0;
  const double translatie = std::fabs(f(b.w[3]) - f(b.w[0])) * factor;
  const Zakking z = ZakkingVan(b, d);
  const double doorbuiging = std::fabs(z.relatief) * factor;
  const double toegT = d.L / limT, toegD = d.L / limD;
  d.F.waarden[0] = kpstl::Fl(translatie), d.F.waarden[1] = kpstl::Fl(doorbuiging);
  d.F.keuze = doorbuiging / toegD > translatie / toegT ? 1 : 0;
  d.F.getoetst = kpstl::Fl(d.F.keuze == 1 ? toegD : toegT);
  d.F.getoetst2 = kpstl::Fl(d.F.keuze == 1 ? toegT : toegD);
}
