// Re-determination of stored section properties: library values and parametric formulas against the stored ones.
#include "kpzeblib_herbepaal.h"

#include "VrResMessage.h"
#include "kpzeblib_grootheden.h"
#include "kpzeblib_profielnaam.h"
#include "kputl_contour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr unsigned kWaarschuwing = MB_OK | MB_ICONEXCLAMATION;

bool Verschilt(double a, double b) { return RelatiefVerschil(a, b) > 0.001; }

void MeldHerbepaald(void* ouder, bool melden, int32_t nummer) {
  if (melden) VrResMessageBox(ouder, KPLIB_GetTxtLib(), "BEST_DRSNGRTH_HERBEPAALD", kWaarschuwing, nummer);
}

std::string Naam(const DoorsnedeGeg* d) {
  char n[49] = {};
  std::memcpy(n, d->Description, 48);
  return n;
}

bool Bibliotheek(const DoorsnedeGeg* d, ProfielWaarden* w) {
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  Balk_NaarProfielRecord(d, &rec);
  return KPPRF_GetProfWaarden(Naam(d).c_str(), w, &rec, 3, 0, 1) == 0;
}

void WeegOppervlak(DoorsnedeGeg* d) {
  if (!(d->AreaWeightCalculation < d->Area / 100000)) return;
  if (KPPRF_IsRaatProfiel(d->Type)) {
    ProfielWaarden w;
    if (Bibliotheek(d, &w)) {
      KPPRF_ProfDim(&w, 3);
      d->AreaWeightCalculation = w.agem;
    }
    return;
  }
  d->AreaWeightCalculation = d->Area;
}

void Koker(DoorsnedeGeg* d, void* ouder, bool melden, int32_t nummer) {
  ProfielWaarden w;
  if (!Bibliotheek(d, &w)) return;
  const float rInw = w.r1, rUitw = w.r2, t = w.tw;  // in mm before the conversion
  KPPRF_ProfDim(&w, 3);
  double z = w.z, y = w.y;
  if (z < w.h / 100000.0) z = w.h / 2.0;
  if (y < w.b / 100000.0) y = w.b / 2.0;
  if (Verschilt(d->Area, w.a) || Verschilt(d->AreaWeightCalculation, w.agem) ||
      Verschilt(d->NeutralAxisVertical, z) || Verschilt(d->InertiaY, w.Iy)) {
    if (ProfielWaarden_SoortCode(w) == 3) {
      int32_t n = 0;
      double getallen[12] = {};
      KPPRF_ProfielNaam2Getallen(Naam(d).c_str(), 12, &n, getallen);
      const bool andereStralen = std::fabs(rInw - 1.5f * t) > 1e-6f || std::fabs(rUitw - 2.5f * t) > 1e-6f;
      if (melden && n == 3 && andereStralen)
        VrResMessageBox(ouder, KPLIB_GetTxtLib(), "BEST_DRSNGRTH_ANDERE_KOKER_DEFAULTS", kWaarschuwing, nummer,
                        Naam(d).c_str());
    } else {
      MeldHerbepaald(ouder, melden, nummer);
    }
  }
  d->Area = w.a;
  d->AreaWeightCalculation = w.agem;
  d->InertiaY = w.Iy;
  d->InertiaZ = w.Iz;
  d->Torsion = w.It;
  d->Height = Doorsnede_RondAf(std::max<double>(w.h, w.b));
  d->Width = Doorsnede_RondAf(std::min<double>(w.h, w.b));
  d->NeutralAxisVertical = z;
  d->NeutralAxisHorizontal = y;
  d->ThicknessWeb = w.tw;
  d->ThicknessFlange = w.tf;
  d->RootRadius = w.r;
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  Balk_NaarProfielRecord(d, &rec);
  d->Type = KPPRF_GetType(Naam(d).c_str(), &rec);
  d->SectionModulus = w.Wely;
}

void Parametrisch(DoorsnedeGeg* d, double factor, void* ouder, bool melden, int32_t nummer) {
  ProfielWaarden w;
  if (!Bibliotheek(d, &w)) return;
  if (d->ShapeType == CONTOUR_GESTAPELD) return;
  if ((d->TopLayerHeight > 0.001 && d->MaterialID != d->TopLayerMaterialID) || d->Type == DRS_BREEDPLAAT ||
      d->Type == DRS_KANAALPLAAT) {
    const DoorsnedeGeg kopie = *d;
    VerlopendProfiel_BepaalGrootheden_Factor(d, factor);
    if (Verschilt(d->Area, kopie.Area) || Verschilt(d->AreaWeightCalculation, kopie.AreaWeightCalculation))
      MeldHerbepaald(ouder, melden, nummer);
    return;
  }
  if (d->ShapeType >= CONTOUR_GESTAPELD) return;
  KPPRF_ProfDim(&w, 3);
  Doorsnede_BepaalGrootheden(&w, d->ShapeType, static_cast<float>(d->GapWidthLowerLeft),
                             static_cast<float>(d->GapHeightLowerLeft), static_cast<float>(d->GapWidthUpperLeft),
                             static_cast<float>(d->GapHeightUpperLeft));
  if (Verschilt(d->Area, w.a) || Verschilt(d->AreaWeightCalculation, w.agem) ||
      Verschilt(d->NeutralAxisVertical, w.z) || Verschilt(d->InertiaY, w.Iy)) {
    MeldHerbepaald(ouder, melden, nummer);
    d->Area = w.a;
    d->AreaWeightCalculation = w.agem;
    d->NeutralAxisVertical = w.z;
    d->InertiaY = w.Iy;
    d->InertiaZ = w.Iz;
    d->Torsion = w.It;
    d->SectionModulus = w.Wely;
  }
  if (Verschilt(d->NeutralAxisHorizontal, w.y)) {
    d->NeutralAxisHorizontal = w.y;
    if (d->CalculationAxisLiesAutomaticallyInCentreOfGravity != 0)
      d->EccentricityCalculationAxis = d->Width / 2 - d->NeutralAxisHorizontal;
  }
  if (Verschilt(d->InertiaZ, w.Iz)) d->InertiaZ = w.Iz;
}

void UitBibliotheek(DoorsnedeGeg* d, void* ouder, bool melden, int32_t nummer) {
  ProfielWaarden w;
  if (!Bibliotheek(d, &w)) {
    d->AreaWeightCalculation = d->Area;
    return;
  }
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  Balk_NaarProfielRecord(d, &rec);
  d->Type = KPPRF_GetType(Naam(d).c_str(), &rec);
  KPPRF_ProfDim(&w, 3);
  double z = w.z, y = w.y;
  const ROTATIE_AS rich = KPPRF_BepaalProfielRichtingUitProfielnaam(Naam(d).c_str());
  const bool rechtop = rich == 0 || rich == 2;
  const double hv = rechtop ? w.h : w.b, hh = rechtop ? w.b : w.h;
  if (z < hv / 100000.0) z = hv / 2.0;
  if (y < hh / 100000.0) y = hh / 2.0;
  const bool anders = Verschilt(d->Area, w.a) || Verschilt(d->AreaWeightCalculation, w.agem) ||
                      Verschilt(d->InertiaY, w.Iy);
  if (anders || Verschilt(d->NeutralAxisVertical, z)) {
    if (anders) MeldHerbepaald(ouder, melden, nummer);
    d->Area = w.a;
    d->AreaWeightCalculation = w.agem;
    d->NeutralAxisVertical = z;
    d->InertiaY = w.Iy;
    d->InertiaZ = w.Iz;
    d->Torsion = w.It;
    d->SectionModulus = w.Wely;
  }
  if (Verschilt(d->NeutralAxisHorizontal, y)) d->NeutralAxisHorizontal = y;
  if (Verschilt(d->InertiaZ, w.Iz)) d->InertiaZ = w.Iz;
  if (Verschilt(d->SectionModulus, w.Wely) || d->SectionModulus <= 1e-10) d->SectionModulus = w.Wely;
}

}  // namespace

double RelatiefVerschil(double a, double b) {
  if (std::fabs(a - b) < 1e-100) return 0;
  const double m = std::max(std::fabs(a), std::fabs(b));
  if (m < 1e-100 || m > 1e100) return 1e100;
  return (std::max(a, b) - std::min(a, b)) / m;
}

void Doorsnede_HerbepaalGestapeldeTorsie(DoorsnedeGeg* d, const std::vector<double>& factoren) {
  const int32_t n = d->StackedParts != nullptr ? d->NumberStackedParts : 0;
  if (n <= 0 || static_cast<std::size_t>(n) != factoren.size()) return;
  const double it = GestapeldProfiel_Torsie(n, d->StackedParts, factoren.data()) / 1e12;
  if (Verschilt(d->Torsion, it)) d->Torsion = it;
}

int32_t Doorsnede_HerbepaalGrootheden_Factor(DoorsnedeGeg* d, double toplaagFactor, void* ouder, bool melden,
                                             int32_t nummer) {
  if (d == nullptr) return 1;
  WeegOppervlak(d);
  switch (d->Type) {
    case 15: case DRS_CC_K: case DRS_CC_B: case DRS_STIJF:
      break;
    case 12:
      Koker(d, ouder, melden, nummer);
      break;
    case DRS_BALK_BIBLIOTHEEK: case DRS_PARAMETRISCH: case DRS_BETON_BALK: case DRS_BREEDPLAAT: case DRS_KANAALPLAAT:
      Parametrisch(d, toplaagFactor, ouder, melden, nummer);
      break;
    default:
      UitBibliotheek(d, ouder, melden, nummer);
      break;
  }
  return 1;
}
