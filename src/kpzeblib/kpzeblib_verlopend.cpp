// Surfaces of composite and tapered sections along a beam, and the elastic values of a section from its surfaces.
#include "kpzeblib_verlopend.h"

#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kputl_gestapeld.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kEps = 2.220446049250313e-16;

// v(x) = vA + (vB - vA) (x - xA) / (xB - xA); vA when the two ends coincide.
struct Interpolatie {
  double xA, xB, x;
  double operator()(double vA, double vB) const {
    const double d = xB - xA;
    if (d > -kEps && d < 2 * kEps) return vA;
    return vA + (vB - vA) * (x - xA) / d;
  }
};

// Level of the reference axis above the top of a section of height H (mm).
double ReferentieVerschuiving(int32_t as, double H) {
  if (as == 1) return H;
  if (as == 2) return H / 2;
  return 0;
}

// Level of the underside of the top layer T (mm) relative to the reference axis.
double ToplaagOnderkant(int32_t as, double H, double T) {
  if (as == 1) return H - T;
  if (as == 2) return H / 2 - T;
  return -T;
}

bool IsBetonSoort(int16_t type) { return type == DRS_BREEDPLAAT || type == DRS_KANAALPLAAT || type == DRS_BETON_EIGEN; }

int32_t Betondoorsnede(const DoorsnedeGeg* A, double factor, int32_t* aantal, OppervRecord** uit) {
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  rec.vorm = -1;
  VProfielVorm vorm;
  if (KPPRF_GetVProfielVormVanProfiel(A->Description, &rec, &vorm) != 0) return 1;
  ContourPunt* c = nullptr;
  int32_t n = 0;
  const int32_t ok = ContourUitSegmenten(&vorm, &c, &n, A->ReferenceAxis, A->Height);
  KPPRF_FreeVProfielVorm(&vorm);
  if (ok == 0) return 1;
  const bool toplaag = A->TopLayerHeight > 0.001;
  OppervRecord* s = AllocOppervlakken(toplaag ? 2 : 1);
  if (s == nullptr) {
    FreeContour(c);
    return 0;
  }
  OppervRecord_Init(&s[0], n, c, 0, 1.0, 1.0, -1);
  if (toplaag) {
    double xmin = 1e300, xmax = -1e300, ymax = -1e300;
    for (int32_t i = 0; i < n; ++i) {
      xmin = std::min(xmin, c[i].x);
      xmax = std::max(xmax, c[i].x);
      ymax = std::max(ymax, c[i].y);
    }
    ContourPunt* r = nullptr;
    int32_t nr = 0;
    if (RechthoekContour(xmin, xmax, ymax, A->TopLayerHeight * 1000, &r, &nr) == 0) {
      FreeOppervlakken(s, 1);
      return 0;
    }
    OppervRecord_Init(&s[1], nr, r, 0, factor, factor, -1);
  }
  *aantal = toplaag ? 2 : 1;
  *uit = s;
  return 1;
}

int32_t Gestapeld(const DoorsnedeGeg* A, const DoorsnedeGeg* B, const Interpolatie& ip, double vA, double vB,
                  int32_t* aantal, OppervRecord** uit) {
  const int32_t n = A->NumberStackedParts;
  if (n != B->NumberStackedParts) return 0;
  if (n <= 0) return 1;
  if (A->StackedParts == nullptr || B->StackedParts == nullptr) return 0;
  std::vector<GestapeldDeel> delen(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const GestapeldDeel& a = A->StackedParts[i];
    const GestapeldDeel& b = B->StackedParts[i];
    GestapeldDeel& d = delen[static_cast<std::size_t>(i)];
    d.ZcoordBottom = ip(a.ZcoordBottom, b.ZcoordBottom);
    d.Height = ip(a.Height, b.Height);
    d.BottomWidth = ip(a.BottomWidth, b.BottomWidth);
    d.TopWidth = ip(a.TopWidth, b.TopWidth);
    d.XpositionBottom = ip(a.XpositionBottom, b.XpositionBottom);
    d.XpositionTop = ip(a.XpositionTop, b.XpositionTop);
    d.WithTopLayer = 0;
    d.MaterialID = 0;
  }
  OppervRecord* s = nullptr;
  if (GestapeldProfielNaarContouren(n, delen.data(), 1.0, &s) == 0) return 0;
  const double v = ip(vA, vB);
  for (int32_t i = 0; i < n; ++i)
    for (int32_t k = 0; k < s[i].aantal; ++k) s[i].punten[k].y += v;
  *aantal = n;
  *uit = s;
  return 1;
}

int32_t Parametrisch(const DoorsnedeGeg* A, const DoorsnedeGeg* B, const Interpolatie& ip, double vA, double vB,
                     double factor, int32_t* aantal, OppervRecord** uit) {
  const double h = ip(A->Height, B->Height) * 1000;
  const double b = ip(A->Width, B->Width) * 1000;
  const double p3 = ip(A->GapHeightLowerLeft, B->GapHeightLowerLeft) * 1000;
  const double p4 = ip(A->GapWidthLowerLeft, B->GapWidthLowerLeft) * 1000;
  const double p5 = ip(A->GapHeightUpperLeft, B->GapHeightUpperLeft) * 1000;
  const double p6 = ip(A->GapWidthUpperLeft, B->GapWidthUpperLeft) * 1000;
  const double t = ip(A->TopLayerHeight, B->TopLayerHeight) * 1000;
  const double HA = A->Height * 1000, HB = B->Height * 1000;
  const double verschuiving =
      ip(ReferentieVerschuiving(A->ReferenceAxis, HA), ReferentieVerschuiving(B->ReferenceAxis, HB));
  const double v = ip(vA, vB);
  const double snede = ip(ToplaagOnderkant(A->ReferenceAxis, HA, A->TopLayerHeight * 1000),
                          ToplaagOnderkant(B->ReferenceAxis, HB, B->TopLayerHeight * 1000)) + v;
  ContourPunt* c = nullptr;
  int32_t n = 0;
  if (CreateContour(A->ShapeType, h, b, p3, p4, p5, p6, 0, v + verschuiving, 0, 0, &c, &n) == 0) return 0;
  ContourPunt* boven = nullptr;
  int32_t nBoven = 0;
  if (std::fabs(t) > kEps) {
    ContourPunt *d1 = nullptr, *d2 = nullptr;
    int32_t n1 = 0, n2 = 0;
    if (SplitContour(c, n, snede, &d1, &n1, &d2, &n2, 0) == 0) {
      FreeContour(c);
      return 0;
    }
    if (n1 > 0 && n2 > 0) {
      FreeContour(c);
      if (d2[0].y <= d1[0].y) {
        c = d2, n = n2, boven = d1, nBoven = n1;
      } else {
        c = d1, n = n1, boven = d2, nBoven = n2;
      }
    } else {
      FreeContour(d1);
      FreeContour(d2);
    }
  }
  OppervRecord* s = AllocOppervlakken(boven != nullptr ? 2 : 1);
  if (s == nullptr) {
    FreeContour(c);
    FreeContour(boven);
    return 0;
  }
  OppervRecord_Init(&s[0], n, c, 0, 1.0, 1.0, -1);
  if (boven != nullptr) OppervRecord_Init(&s[1], nBoven, boven, 0, factor, factor, -1);
  *aantal = boven != nullptr ? 2 : 1;
  *uit = s;
  return 1;
}

}  // namespace

int32_t KPZEBLIB_CreateOppervlakVerlopendProfielStruct_Factor(const DoorsnedeGeg* A, const DoorsnedeGeg* B,
                                                              double toplaagFactor, double xA, double xB, double vA,
                                                              double vB, double x, int32_t* aantal,
                                                              OppervRecord** oppervlakken) {
  *aantal = 0;
  *oppervlakken = nullptr;
  if (A == nullptr || B == nullptr) return 0;
  const double lo = std::min(xA, xB), hi = std::max(xA, xB);
  if (x < lo - kEps || x > hi + kEps) return 0;
  if (A->ShapeType != B->ShapeType) return 0;
  const Interpolatie ip{xA, xB, x};
  if (IsBetonSoort(A->Type)) return Betondoorsnede(A, toplaagFactor, aantal, oppervlakken);
  if (A->ShapeType == CONTOUR_GESTAPELD) return Gestapeld(A, B, ip, vA, vB, aantal, oppervlakken);
  if (A->ShapeType >= 0 && A->ShapeType < CONTOUR_GESTAPELD)
    return Parametrisch(A, B, ip, vA, vB, toplaagFactor, aantal, oppervlakken);
  return 1;
}

int32_t VerlopendProfiel_BepaalGrootheden_Factor(DoorsnedeGeg* d, double toplaagFactor) {
  int32_t n = 0;
  OppervRecord* s = nullptr;
  if (KPZEBLIB_CreateOppervlakVerlopendProfielStruct_Factor(d, d, toplaagFactor, 0, 0, 0, 0, 0, &n, &s) == 0)
    return 0;
  if (n == 0) return 0;
  double A = 0, cx = 0, cy = 0, Ix = 0, Iy = 0;
  auto bepaal = [&]() {
    return Doorsnede_GroothedenUitOppervlakken(s, n, 1, &A, &cx, &cy, &Ix, &Iy, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr);
  };
  if (bepaal() != 0) {
    FreeOppervlakken(s, n);
    return 0;
  }
  d->Area = A / 1e6;
  d->InertiaY = Ix / 1e12;
  d->InertiaZ = Iy / 1e12;
  switch (d->ReferenceAxis) {
    case 0: d->NeutralAxisVertical = cy / 1000 + d->Height; break;
    case 1: d->NeutralAxisVertical = cy / 1000; break;
    case 2: d->NeutralAxisVertical = d->Height / 2 + cy / 1000; break;
    default: break;
  }
  d->NeutralAxisHorizontal = d->Width / 2 + cx / 1000;
  // The unweighted area carries the weight.
  for (int32_t i = 0; i < n; ++i) s[i].factor1 = s[i].factor2 = 1.0;
  const int32_t ok = bepaal() == 0 ? 1 : 0;
  d->AreaWeightCalculation = A / 1e6;
  FreeOppervlakken(s, n);
  return ok;
}
