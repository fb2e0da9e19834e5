// A section from a profile name: library values, parametric and stacked sections, working width, material.
#include "kpzeblib_profielnaam.h"

#include "VrResMessage.h"
#include "kpzeblib_gestapeldtorsie.h"
#include "kpzeblib_grootheden.h"
#include "kpzeblib_predicaten.h"
#include "kpzeblib_verlopend.h"
#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kputl_gestapeld.h"
#include "kputl_num.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Naam(const DoorsnedeGeg* d) {
  char n[49] = {};
  std::memcpy(n, d->Description, 48);
  return n;
}

void ZetNaam(DoorsnedeGeg* d, const char* naam) {
  std::memset(d->Description, 0, sizeof d->Description);
  std::snprintf(d->Description, 48, "%s", naam);
}

bool RichtingZ(const DoorsnedeGeg* d) {
  const ROTATIE_AS r = KPPRF_BepaalProfielRichtingUitProfielnaam(Naam(d).c_str());
  return !(r == 0 || r == 2);
}

double ToplaagFactor(const DoorsnedeGeg* d, const DoorsnedeMaterialen* m) {
  if (m == nullptr || m->Aantal() <= 0) return 1.0;
  auto index = [&](int32_t id) { return (id - 1 >= 0 && id - 1 < m->Aantal()) ? id - 1 : 0; };
  return KPUTL_dSafeDivide(m->EModulus(index(d->TopLayerMaterialID)), m->EModulus(index(d->MaterialID)), 1.0, 1e-15);
}

}  // namespace

int32_t ProfielWaarden_SoortCode(const ProfielWaarden& w) {
  int32_t k = 0;
  std::memcpy(&k, &w.f48, sizeof k);
  return k;
}

double Doorsnede_RondAf(double x) { return std::ceil(x / 0.0001 - 0.5) * 0.0001; }

int16_t Prf_GetMateriaalSoortSmart(int16_t type, int32_t berekeningsType) {
  const bool hout = (berekeningsType & 0x10) != 0;
  return KPPRF_GetMatFromPrfType_Smart(type, !hout, false, true);
}

const char* Damwand_Staalsoort(int16_t type) {
  if (type < 101 || type > 132) return "";
  if (type >= 120 && type <= 122) return "S235JRC";
  if (type >= 124 && type <= 127) return "S235JR";
  if (type == 128) return "S235JR+AR";
  return "S240GP";
}

void Doorsnede_BepaalWerkendeBreedte(const ProfielWaarden* w, DoorsnedeGeg* d) {
  d->WorkingWidthBiggerThanWidth = 0;
  const int16_t type = (w != nullptr && w->type != 0) ? static_cast<int16_t>(w->type) : d->Type;
  const bool perMeter = KPPRF_IsProfielEenheidPerMeter(type);
  if (perMeter || d->WorkingWidth < 1e-6) {
    d->CorrectionFactorBerlinerWall = 1;
    d->WorkingWidth = 1;
  }
  if (!perMeter && !KPPRF_IsGeintegreerdProfiel(type)) {
    const double c = RichtingZ(d) ? d->Height : d->Width;
    if (d->WorkingWidth < c) {
      d->WorkingWidthBiggerThanWidth = 1;
      d->WorkingWidth = c;
    }
    d->CorrectionFactorBerlinerWall = 1 / d->WorkingWidth;
  }
}

int32_t Doorsnede_HerbepaalParametrisch(void* ouder, DoorsnedeGeg* d, const char* naam, bool waarschuw,
                                        bool vormfactorNul) {
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  Balk_NaarProfielRecord(d, &rec);
  ProfielWaarden w;
  if (KPPRF_GetProfWaarden(naam, &w, &rec, 3, 0, 1) != 0) return 0;
  KPPRF_ProfDim(&w, 3);
  const float b1 = static_cast<float>(d->GapWidthLowerLeft), h1 = static_cast<float>(d->GapHeightLowerLeft);
  const float b2 = static_cast<float>(d->GapWidthUpperLeft), h2 = static_cast<float>(d->GapHeightUpperLeft);
  const bool past = Doorsnede_ControleerSparingen(&w, d->ShapeType, b1, h1, b2, h2) == 0;
  if (past) {
    if (d->ShapeType == CONTOUR_ROND) {
      d->Width = d->Height;
      w.b = w.h;
    }
    Doorsnede_BepaalGrootheden(&w, d->ShapeType, b1, h1, b2, h2);
    if (vormfactorNul) d->ShearDeformationZ = 0;
  } else if (waarschuw) {
    VrResMessageBox(ouder, KPLIB_GetTxtLib(), "SPAR_OVERLAP", MB_OK | MB_ICONEXCLAMATION);
  }
  Doorsnede_BepaalWerkendeBreedte(&w, d);
  d->Area = w.a;
  d->AreaWeightCalculation = w.agem;
  d->InertiaY = w.Iy;
  d->InertiaZ = w.Iz;
  d->Torsion = w.It;
  d->NeutralAxisVertical = w.z;
  d->NeutralAxisHorizontal = w.y;
  d->SectionModulus = w.Wely;
  d->Width = Doorsnede_RondAf(w.b);
  d->Height = Doorsnede_RondAf(w.h);
  return past ? 1 : 0;
}

void Doorsnede_BepaalGestapeld(DoorsnedeGeg* d, const DoorsnedeMaterialen* materialen) {
  if (d->ShapeType != CONTOUR_GESTAPELD) return;
  const int32_t n = d->StackedParts != nullptr ? d->NumberStackedParts : 0;
  double zmin = 1e15;
  for (int32_t i = 0; i < n; ++i) zmin = std::min(zmin, d->StackedParts[i].ZcoordBottom / 1000);
  OppervRecord* s = nullptr;
  if (n <= 0 || GestapeldProfielNaarContouren(n, d->StackedParts, 1.0, &s) == 0 || s == nullptr) return;
  d->MaterialID = static_cast<int16_t>(d->StackedParts[0].MaterialID);
  const int32_t nMat = materialen != nullptr ? materialen->Aantal() : 0;
  std::vector<double> eModuli(static_cast<std::size_t>(std::max(0, nMat)));
  for (int32_t i = 0; i < nMat; ++i) eModuli[static_cast<std::size_t>(i)] = materialen->EModulus(i);
  const std::vector<double> factoren = GestapeldProfiel_Factoren(n, d->StackedParts, eModuli.data(), nMat);
  for (int32_t i = 0; i < n; ++i) s[i].factor1 = s[i].factor2 = factoren[static_cast<std::size_t>(i)];
  double A = 0, cx = 0, cy = 0, Ix = 0, Iy = 0;
  auto bepaal = [&]() {
    return Doorsnede_GroothedenUitOppervlakken(s, n, 1, &A, &cx, &cy, &Ix, &Iy, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr);
  };
  if (bepaal() == 0) {
    d->Area = A / 1e6;
    d->InertiaY = Ix / 1e12;
    d->InertiaZ = Iy / 1e12;
    // The parts as an open section of rectangles, each weighted like its
    // area (one Poisson ratio: G scales with E); 0 here left the analysis
    // with its stand-in I / 10000.
    d->Torsion = GestapeldProfiel_Torsie(n, d->StackedParts, factoren.data()) / 1e12;
    d->NeutralAxisVertical = cy / 1000 - zmin;
    d->NeutralAxisHorizontal = cx / 1000;
    d->SectionModulus = 0;
    for (int32_t i = 0; i < n; ++i) s[i].factor1 = s[i].factor2 = 1.0;
    if (bepaal() == 0) d->AreaWeightCalculation = A / 1e6;
  }
  int32_t mat = 0;
  d->TopLayerHeight = GestapeldProfiel_BovensteLaag(n, d->StackedParts, &mat);
  d->TopLayerMaterialID = mat;
  FreeOppervlakken(s, n);
}

void Doorsnede_MarkeerSamengesteldeNaam(DoorsnedeGeg* d) {
  const std::string naam = Naam(d);
  if (!KPPRF_IsSamenGesteldProf(naam.c_str())) return;
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  ProfielWaarden w;
  KPPRF_GetProfWaarden(naam.c_str(), &w, &rec, 1, 0, 1);
  const int32_t k = ProfielWaarden_SoortCode(w);
  if (k == 1 || k == 2) return;
  ZetNaam(d, ("'" + naam.substr(0, 46)).c_str());
}

int32_t Doorsnede_VulUitProfielWaarden(DoorsnedeGeg* d, ProfielWaarden* w, ProfielRecord* rec,
                                       DoorsnedeMaterialen* materialen, int32_t materiaal) {
  char naam[48] = {};
  std::memcpy(naam, w->naam, 47);
  ZetNaam(d, naam);
  Doorsnede_BepaalWerkendeBreedte(w, d);
  d->Area = w->a;
  d->AreaWeightCalculation = w->agem;
  d->InertiaY = w->Iy;
  d->InertiaZ = w->Iz;
  d->Torsion = w->It;
  d->Width = Doorsnede_RondAf(w->b);
  d->Height = Doorsnede_RondAf(w->h);
  d->WidthPrecastConcretePanel = static_cast<float>(d->Width);
  d->NeutralAxisVertical = w->z;
  d->NeutralAxisHorizontal = w->y;
  d->ThicknessWeb = w->tw;
  d->ThicknessFlange = w->tf;
  d->RootRadius = w->r;
  d->Type = static_cast<int16_t>(w->type);
  d->SectionModulus = w->Wely;
  d->EccentricityInputY = d->EccentricityInputZ = 0;
  const bool balk = KPPRF_IsBalkProfiel(d->Type);
  if (d->Type == DRS_BALK_BIBLIOTHEEK) {
    d->Type = DRS_GEEN;
    return kDoorsnedeTypeBalkNietBewaard;
  }
  if (balk && d->ShapeType <= 26) {
    Doorsnede_HerbepaalParametrisch(nullptr, d, naam, false, false);
    if (d->TopLayerHeight > 0.001 && d->MaterialID != d->TopLayerMaterialID)
      VerlopendProfiel_BepaalGrootheden_Factor(d, ToplaagFactor(d, materialen));
  } else if (balk && d->ShapeType == CONTOUR_GESTAPELD) {
    Doorsnede_BepaalGestapeld(d, materialen);
  } else if (d->Type < 1) {
    d->ShapeType = 0;
  } else if (d->Type == DRS_BREEDPLAAT || d->Type == DRS_KANAALPLAAT) {
    d->HeightWithoutTopLayer = d->Height;
    d->Height = d->HeightWithoutTopLayer + d->TopLayerHeight;
    VerlopendProfiel_BepaalGrootheden_Factor(d, ToplaagFactor(d, materialen));
  } else {
    d->ShapeType = 0;
    d->CalculationAxisLiesAutomaticallyInCentreOfGravity = 1;
    d->EccentricityCalculationAxis = (RichtingZ(d) ? d->Height : d->Width) / 2 - d->NeutralAxisHorizontal;
  }
  if (KPPRF_IsGeintegreerdProfiel(d->Type)) {
    double bu1 = 0, bu2 = 0;
    int32_t fout = 0;
    if (Balk_IsRandligger(d, &bu1, &bu2, &fout) != 0) {
      d->EccentricityInputY = d->Width / 2 - bu1 / 1000;
      d->EccentricityCalculationAxis = d->Width / 2 - d->NeutralAxisHorizontal - d->EccentricityInputY;
    }
  }
  if (d->Type == DRS_SIGMABEAM || d->Type == DRS_DELTABEAM) KPPRF_ProfDim_Extra2m(rec);
  if (d->Type == DRS_SIGMABEAM) d->Sigmabeam = rec->sigmabeam;
  if (d->Type == DRS_DELTABEAM) d->Deltabeam = rec->deltabeam;
  if (d->Type == DRS_BREEDPLAAT || d->Type == DRS_KANAALPLAAT) {
    if (std::fabs(d->CalculationWidth) < 0.1) d->CalculationWidth = 1.0;
    d->Width = d->CalculationWidth;
  } else {
    d->CalculationWidth = d->Width;
  }
  if (materialen != nullptr) {
    const int32_t index = materiaal >= 0 ? materiaal : materialen->ZoekMateriaal(*d, d->MaterialID - 1);
    // No material to be had (a full table): the section keeps the one it had.
    if (index >= 0) d->MaterialID = static_cast<int16_t>(index + 1);
    if (KPPRF_IsStaalBetonProfiel(d->Type)) {
      const int32_t c = d->SteelConcreteMaterialID;
      if (!(c >= 1 && c <= materialen->Aantal() && materialen->Soort(c - 1) == MAT_BETON)) {
        const int32_t b = materialen->ZoekOfMaakSoort(*d, MAT_BETON);
        if (b >= 0) d->SteelConcreteMaterialID = b + 1;
      }
    }
  }
  if (KPPRF_IsStaalBetonProfiel(d->Type)) {
    if (d->SteelConcreteReinforcementQuality == 0) d->SteelConcreteReinforcementQuality = 500;
    if (d->SteelConcreteCoverage < 1) d->SteelConcreteCoverage = 30;
  }
  return 0;
}

// The dimension values of a section; a name whose numbers lie beyond any section (its area or second moments
// overflow) must not leave infinite values behind.
static constexpr double DoorsnedeGeg::*kMaatWaarden[] = {
    &DoorsnedeGeg::Height, &DoorsnedeGeg::Width, &DoorsnedeGeg::Area, &DoorsnedeGeg::Torsion,
    &DoorsnedeGeg::InertiaY, &DoorsnedeGeg::InertiaZ, &DoorsnedeGeg::ShearDeformationY,
    &DoorsnedeGeg::ShearDeformationZ, &DoorsnedeGeg::ThicknessFlange, &DoorsnedeGeg::ThicknessWeb,
    &DoorsnedeGeg::RootRadius, &DoorsnedeGeg::NeutralAxisVertical, &DoorsnedeGeg::NeutralAxisHorizontal,
    &DoorsnedeGeg::TopLayerHeight, &DoorsnedeGeg::SectionModulus, &DoorsnedeGeg::AreaWeightCalculation,
    &DoorsnedeGeg::TopLayerWidth, &DoorsnedeGeg::FictionalHeight, &DoorsnedeGeg::WorkingWidth,
    &DoorsnedeGeg::AreaWithoutTopLayer, &DoorsnedeGeg::HeightWithoutTopLayer, &DoorsnedeGeg::CalculationWidth};

static bool MaatWaardenEindig(const DoorsnedeGeg& d) {
  for (auto veld : kMaatWaarden)
    if (!std::isfinite(d.*veld)) return false;
  return true;
}

int32_t Doorsnede_ZetProfielNaam(const char* naam, DoorsnedeGeg* d, DoorsnedeMaterialen* materialen,
                                 int32_t materiaal) {
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  Balk_NaarProfielRecord(d, &rec);
  KPPRF_KillProfielDataBuffer();
  char genormaliseerd[49] = {};
  if (naam != nullptr) std::snprintf(genormaliseerd, sizeof genormaliseerd, "%s", naam);
  KPPRF_ProfielNormalize(genormaliseerd, 49, &rec);
  ProfielWaarden w;
  int32_t uit = -1;
  if (KPPRF_GetProfWaarden(genormaliseerd, &w, &rec, 3, 0, 1) == 0) {
    const bool z = !(KPPRF_BepaalProfielRichtingUitProfielnaam(genormaliseerd) == 0 ||
                     KPPRF_BepaalProfielRichtingUitProfielnaam(genormaliseerd) == 2);
    KPPRF_ProfDim(&w, 3);
    const float hv = z ? w.b : w.h, hh = z ? w.h : w.b;
    if (w.z < hv / 100000.0f) w.z = hv / 2;
    if (w.y < hh / 100000.0f) w.y = hh / 2;
    uit = Doorsnede_VulUitProfielWaarden(d, &w, &rec, materialen, -1);
    // (Also where the library's beam of type 1 is not kept: its values were written before it said so.)
    if (!MaatWaardenEindig(*d)) {
      // such a name names no section: its values are cleared and it is treated as unknown
      for (auto veld : kMaatWaarden) d->*veld = 0.0;
      uit = -1;
    }
  }
  if (uit != 0) {
    const KPPRF_TYPE t = KPPRF_GetType(genormaliseerd, &rec);
    if (t <= 100 || t > 150) {
      d->Type = DRS_GEEN;
      Doorsnede_BepaalWerkendeBreedte(nullptr, d);
    } else {
      d->Type = t;
      if (materialen != nullptr) {
        const int32_t index = materiaal >= 0 ? materiaal : materialen->ZoekMateriaal(*d, d->MaterialID - 1);
        if (index >= 0) d->MaterialID = static_cast<int16_t>(index + 1);
      }
    }
    d->ShapeType = 0;
  }
  d->FactorBetaD = KPPRF_BepDefaultBetaD_voor_I(d->Type);
  d->FactorBetaB = KPPRF_BepDefaultBetaB_voor_W(d->Type);
  return 0;
}
