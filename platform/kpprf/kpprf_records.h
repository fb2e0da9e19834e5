// Records exchanged with the profile library: profile values, profile record and its extra-data blocks.
#pragma once

#include <cstddef>
#include <cstdint>

// Weld thicknesses of a slim-floor beam (mm): top and bottom weld of the
// flange, top, bottom and side weld of the side plate.
struct PrfExtraGeg {
  double lasBovenFlens = 4, lasOnderFlens = 5, lasBovenZijplaat = 5, lasOnderZijplaat = 6, lasZijZijplaat = 15;
};
void PrfExtraGeg_Init(PrfExtraGeg* g);

// Sigmabeam block of a section (248 bytes in the stored 32-bit layout).
struct SigmabeamGeg {
  double heightFloor = 0, thicknessWeb = 0, widthBottomFlange = 0, thicknessBottomFlange = 0;
  double widthTopFlange = 0, thicknessTopFlange = 0, distanceSheetPile = 0, widthSheetPile = 0;
  double widthSlottedHoleFlange = 0, lengthSlottedHoleFlange = 0, spaceSlottedHoleFlange = 0;
  double widthSlottedHoleWeb = 0, lengthSlottedHoleWeb = 0, spaceSlottedHoleWeb = 0;
  double verticalPositionSlottedHoleWeb = 0;
  PrfExtraGeg lassen;
  double heightSidePlate = 0;
  int32_t useSidePlate = 0;
  double sidePlateHeight = 0, sidePlateThickness = 0;
  int32_t topHoleInCalculation = 0, numberOfAnchorRailsForFire = 0, numberOfConcreteSteelDiametersForFire = 0;
  float actualConcreteSteelDiameterForFire = 0;
  uint8_t reserved[40] = {};
  int32_t reserved2 = 0;
};

// Deltabeam block of a section (13 doubles).
struct DeltabeamGeg {
  double width = 0, b1 = 0, b2 = 0, h = 0, tb = 0, tw = 0, tt = 0, ei = 0, mrdu = 0, mrdo = 0, vrd = 0;
  double fyStaal = 355, fckBeton = 25;
};
void DeltabeamGeg_Init(DeltabeamGeg* g);

// The record through which the program hands the shape and the extra data of
// a section to the profile library together with a profile name.
struct ProfielRecord {
  int16_t vorm = -1;              // shape code; -1 = none
  double sparingen[4] = {};       // b1, h1, b2, h2 of a parametric shape (mm)
  int32_t gestapeldSamenwerkend = 0;
  SigmabeamGeg sigmabeam;
  DeltabeamGeg deltabeam;
  // Unit of the lengths in the two blocks: 0 metres (as the program fills them from a section), 1 millimetres
  // (as the library fills them from its data; KPPRF_ProfDim_Extra2m turns them into metres).
  int32_t extraInMm = 0;
};
void ProfielRecord_Init(ProfielRecord* r);

// The profile library's values record (296 bytes). The fields sit at the
// byte offsets that the callers know (checked below); all values are floats
// in the unit that `eenheid` names ("[mm]" unless converted).
struct ProfielWaarden {
  char naam[48] = {};
  float f48 = 0;
  float h = 0;        // 52 height
  float b = 0;        // 56 width
  float type = 0;     // 60 profile type (as a number)
  float tw = 0;       // 64 web thickness
  float tf = 0;       // 68 flange thickness
  float r = 0;        // 72 root radius
  float r1 = 0;       // 76 inner corner radius
  float r2 = 0;       // 80 outer corner radius
  float a = 0;        // 84 area
  float z = 0;        // 88 centroid from the underside
  float Iy = 0;       // 92 second moment about the horizontal axis
  float f96 = 0;
  float Wely = 0;     // 100 elastic modulus y
  float ry = 0;       // 104 radius of gyration y
  float f108 = 0;
  float y = 0;        // 112 centroid from the left side
  float Iz = 0;       // 116 second moment about the vertical axis
  float rz = 0;       // 120 radius of gyration z
  float Welz = 0;     // 124 elastic modulus z
  float helling = 0;  // 128 slope of the inner flange faces (tapered flanges)
  float f132[9] = {};
  float averf = 0;    // 168 painted surface per length
  float It = 0;       // 172 torsion constant
  float Iw = 0;       // 176 warping constant
  float gewicht = 0;  // 180 mass per length (kg/m)
  float f184[19] = {};
  float Wply = 0;     // 260 plastic modulus y
  float Wplz = 0;     // 264 plastic modulus z
  float f268 = 0;
  float agem = 0;     // 272 area for the weight
  float f276 = 0;
  char eenheid[10] = {};  // 280 unit text of the lengths, e.g. "[mm]"
  char f290[6] = {};
};
static_assert(sizeof(ProfielWaarden) == 296);
static_assert(offsetof(ProfielWaarden, h) == 52 && offsetof(ProfielWaarden, a) == 84);
static_assert(offsetof(ProfielWaarden, Iy) == 92 && offsetof(ProfielWaarden, Wely) == 100);
static_assert(offsetof(ProfielWaarden, y) == 112 && offsetof(ProfielWaarden, Iz) == 116);
static_assert(offsetof(ProfielWaarden, Welz) == 124 && offsetof(ProfielWaarden, averf) == 168);
static_assert(offsetof(ProfielWaarden, It) == 172 && offsetof(ProfielWaarden, Wply) == 260);
static_assert(offsetof(ProfielWaarden, Wplz) == 264 && offsetof(ProfielWaarden, agem) == 272);
static_assert(offsetof(ProfielWaarden, eenheid) == 280);
using PrfWaarden = ProfielWaarden;

void ProfielWaarden_Init(ProfielWaarden* w);
