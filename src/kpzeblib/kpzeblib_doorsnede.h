// The model's section record, the parts of a stacked section, and the profile record built from a section.
#pragma once

#include <cstdint>

#include "kpprf.h"
#include "kputl_gestapeld.h"  // GestapeldDeel

// Profile type codes with a fixed meaning in the program (the profile
// library numbers its series; see KPPRF_TYPE).
enum DoorsnedeType : int16_t {
  DRS_GEEN = 0, DRS_BALK_BIBLIOTHEEK = 1, DRS_PARAMETRISCH = 2, DRS_BETON_BALK = 13, DRS_CC_K = 40, DRS_CC_B = 41,
  DRS_SIGMABEAM = 50, DRS_DELTABEAM = 52, DRS_MECHANICA_EIGEN = 89, DRS_STAAL_EIGEN = 90, DRS_HOUT_EIGEN = 91,
  DRS_STIJF = 96, DRS_BREEDPLAAT = 97, DRS_KANAALPLAAT = 98, DRS_BETON_EIGEN = 99, DRS_SAB = 151
};

// Material kinds (the material record's MaterialType).
enum MateriaalSoort : int16_t {
  MAT_ONBEKEND = 0, MAT_STAAL = 1, MAT_BETON = 2, MAT_HOUT = 3, MAT_ALUMINIUM = 4, MAT_DAMWAND = 5,
  MAT_DAKPLAAT = 6, MAT_METSELWERK = 7, MAT_KALKZANDSTEEN = 8, MAT_TOESLAGBETON = 9, MAT_CELLENBETON = 10,
  MAT_LICHTBETON = 11, MAT_STAALBETON = 12, MAT_ANKER = 13, MAT_WAPENING = 14, MAT_VOORGESPANNEN = 15,
  MAT_GEINTEGREERD_STAAL = 16, MAT_STIJF = 17, MAT_EIGEN_OVERIG = 20
};


// The model's section record (lengths in m, areas in m2, second moments in
// m4). A plain record: all-zero is its empty state. The part list of a
// stacked section is owned by the record; copy and free it with the
// functions below.
struct DoorsnedeGeg {
  int16_t Type;
  char DescriptionSize24[24];
  double Height, Width, Area, Torsion, InertiaY, InertiaZ, ShearDeformationY, ShearDeformationZ;
  double GapWidthLowerLeft, GapHeightLowerLeft, GapWidthUpperLeft, GapHeightUpperLeft;
  double GapWidthUpperRight, GapHeightUpperRight, GapWidthLowerRight, GapHeightLowerRight;
  double ThicknessFlange, ThicknessWeb, RootRadius;
  double NeutralAxisVertical, NeutralAxisHorizontal;
  int16_t RecordNumberSectionLibrary, MaterialID, ShapeType, BarType, ElementType;
  double ElementLength;
  char ElementDescription[24];
  double TopLayerHeight;
  int32_t TopLayerMaterialID;
  double SectionModulus, FactorBetaD, FactorBetaB;
  int16_t CalculationAxisLiesAutomaticallyInCentreOfGravity;
  double EccentricityCalculationAxis;
  char Description[48];
  double EccentricityInputY, EccentricityInputZ, AreaWeightCalculation, TopLayerWidth;
  int32_t Interface, ReferenceAxis, RefNumberConcreteID, CalculateFictionalHeightAutomatically;
  double FictionalHeight;
  int32_t NumberStackedParts;
  GestapeldDeel* StackedParts;  // NumberStackedParts parts, owned
  int32_t SteelConcreteMaterialID;
  double SteelConcreteReinforcementQuality, SteelConcreteCoverage, SteelConcreteReinforcementPercentage;
  int32_t SteelConcreteReinforcementType, SteelConcreteReinforcementNumber;
  double SteelConcreteReinforcementDiameter;
  int32_t SteelConcreteSideReinforcementNumber;
  double SteelConcreteSideReinforcementDiameter;
  float WidthPrecastConcretePanel;
  int32_t TypeReinforcementBars;
  double WorkingWidth, CorrectionFactorBerlinerWall;
  int32_t WorkingWidthBiggerThanWidth;
  double AreaWithoutTopLayer;
  int32_t ElementsStackedSectionWorkTogether;
  double WorkingWidthHollowCoreSlab, HeightWithoutTopLayer, CalculationWidth;
  SigmabeamGeg Sigmabeam;
  int32_t ReinforcedStrip;
  DeltabeamGeg Deltabeam;
};

// Replaces the part list of `doel` by a copy of `n` parts (n <= 0 empties it).
// False when no memory could be had; the record is then unchanged.
bool DoorsnedeGeg_ZetDelen(DoorsnedeGeg* doel, const GestapeldDeel* delen, int32_t n);
// Frees the part list and clears count and pointer.
void DoorsnedeGeg_VrijDelen(DoorsnedeGeg* d);

// Writes the shape code, the four openings (x 1000, mm), the stacked-parts
// switch and the Sigmabeam (type 50) or Deltabeam (type 52) block of the
// section into an initialised profile record; nothing else is touched.
void Balk_NaarProfielRecord(const DoorsnedeGeg* d, ProfielRecord* r);
