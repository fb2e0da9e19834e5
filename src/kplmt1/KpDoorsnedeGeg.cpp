// The section record of the profile code to and from the model's section image, one field table for both ways.
#include "KpDoorsnedeGeg.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Visits every field of the section record with its offset in the image, in stored order.
template <class V, class D>
void Velden(V&& v, D& d) {
  v.I16(0, d.Type);
  v.Tekst(2, d.DescriptionSize24, 24);
  v.F64(26, d.Height);
  v.F64(34, d.Width);
  v.F64(42, d.Area);
  v.F64(50, d.Torsion);
  v.F64(58, d.InertiaY);
  v.F64(66, d.InertiaZ);
  v.F64(74, d.ShearDeformationY);
  v.F64(82, d.ShearDeformationZ);
  v.F64(90, d.GapWidthLowerLeft);
  v.F64(98, d.GapHeightLowerLeft);
  v.F64(106, d.GapWidthUpperLeft);
  v.F64(114, d.GapHeightUpperLeft);
  v.F64(122, d.GapWidthUpperRight);
  v.F64(130, d.GapHeightUpperRight);
  v.F64(138, d.GapWidthLowerRight);
  v.F64(146, d.GapHeightLowerRight);
  v.F64(154, d.ThicknessFlange);
  v.F64(162, d.ThicknessWeb);
  v.F64(170, d.RootRadius);
  v.F64(178, d.NeutralAxisVertical);
  v.F64(186, d.NeutralAxisHorizontal);
  v.I16(194, d.RecordNumberSectionLibrary);
  v.I16(196, d.MaterialID);
  v.I16(198, d.ShapeType);
  v.I16(200, d.BarType);
  v.I16(202, d.ElementType);
  v.F64(204, d.ElementLength);
  v.Tekst(212, d.ElementDescription, 24);
  v.F64(236, d.TopLayerHeight);
  v.I32(244, d.TopLayerMaterialID);
  v.F64(248, d.SectionModulus);
  v.F64(256, d.FactorBetaD);
  v.F64(264, d.FactorBetaB);
  v.I16(272, d.CalculationAxisLiesAutomaticallyInCentreOfGravity);
  v.F64(274, d.EccentricityCalculationAxis);
  v.Tekst(282, d.Description, 48);
  v.F64(330, d.EccentricityInputY);
  v.F64(338, d.EccentricityInputZ);
  v.F64(346, d.AreaWeightCalculation);
  v.F64(354, d.TopLayerWidth);
  v.I32(362, d.Interface);
  v.I32(366, d.ReferenceAxis);
  v.I32(370, d.RefNumberConcreteID);
  v.I32(374, d.CalculateFictionalHeightAutomatically);
  v.F64(378, d.FictionalHeight);
  // 386: the part count and 390: the part-list reference are handled with the parts.
  v.I32(394, d.SteelConcreteMaterialID);
  v.F64(398, d.SteelConcreteReinforcementQuality);
  v.F64(406, d.SteelConcreteCoverage);
  v.F64(414, d.SteelConcreteReinforcementPercentage);
  v.I32(422, d.SteelConcreteReinforcementType);
  v.I32(426, d.SteelConcreteReinforcementNumber);
  v.F64(430, d.SteelConcreteReinforcementDiameter);
  v.I32(438, d.SteelConcreteSideReinforcementNumber);
  v.F64(442, d.SteelConcreteSideReinforcementDiameter);
  v.F32(450, d.WidthPrecastConcretePanel);
  v.I32(454, d.TypeReinforcementBars);
  v.F64(458, d.WorkingWidth);
  v.F64(466, d.CorrectionFactorBerlinerWall);
  v.I32(474, d.WorkingWidthBiggerThanWidth);
  v.F64(478, d.AreaWithoutTopLayer);
  v.I32(486, d.ElementsStackedSectionWorkTogether);
  v.F64(490, d.WorkingWidthHollowCoreSlab);
  v.F64(498, d.HeightWithoutTopLayer);
  v.F64(506, d.CalculationWidth);
  auto& s = d.Sigmabeam;
  int o = 514;
  for (auto* p : {&s.heightFloor, &s.thicknessWeb, &s.widthBottomFlange, &s.thicknessBottomFlange, &s.widthTopFlange,
                  &s.thicknessTopFlange, &s.distanceSheetPile, &s.widthSheetPile, &s.widthSlottedHoleFlange,
                  &s.lengthSlottedHoleFlange, &s.spaceSlottedHoleFlange, &s.widthSlottedHoleWeb,
                  &s.lengthSlottedHoleWeb, &s.spaceSlottedHoleWeb, &s.verticalPositionSlottedHoleWeb,
                  &s.lassen.lasBovenFlens, &s.lassen.lasOnderFlens, &s.lassen.lasBovenZijplaat,
                  &s.lassen.lasOnderZijplaat, &s.lassen.lasZijZijplaat, &s.heightSidePlate}) {
    v.F64(o, *p);
    o += 8;
  }
  v.I32(682, s.useSidePlate);
  v.F64(686, s.sidePlateHeight);
  v.F64(694, s.sidePlateThickness);
  v.I32(702, s.topHoleInCalculation);
  v.I32(706, s.numberOfAnchorRailsForFire);
  v.I32(710, s.numberOfConcreteSteelDiametersForFire);
  v.F32(714, s.actualConcreteSteelDiameterForFire);
  v.Tekst(718, s.reserved, 40);
  v.I32(758, s.reserved2);
  v.I32(762, d.ReinforcedStrip);
  auto& b = d.Deltabeam;
  o = 766;
  for (auto* p : {&b.width, &b.b1, &b.b2, &b.h, &b.tb, &b.tw, &b.tt, &b.ei, &b.mrdu, &b.mrdo, &b.vrd, &b.fyStaal,
                  &b.fckBeton}) {
    v.F64(o, *p);
    o += 8;
  }
}

struct Lezer {
  const uint8_t* img;
  void I16(int o, int16_t& x) { x = KpImgI16(img, o); }
  void I32(int o, int32_t& x) { x = KpImgI32(img, o); }
  void F32(int o, float& x) { x = KpImgF32(img, o); }
  void F64(int o, double& x) { x = KpImgF64(img, o); }
  void Tekst(int o, void* t, int n) { std::memcpy(t, img + o, static_cast<std::size_t>(n)); }
};
struct Schrijver {
  uint8_t* img;
  void I16(int o, const int16_t& x) { KpImgZetI16(img, o, x); }
  void I32(int o, const int32_t& x) { KpImgZetI32(img, o, x); }
  void F32(int o, const float& x) { KpImgZetF32(img, o, x); }
  void F64(int o, const double& x) { KpImgZetF64(img, o, x); }
  void Tekst(int o, const void* t, int n) { std::memcpy(img + o, t, static_cast<std::size_t>(n)); }
};

}  // namespace

GestapeldDeel GestapeldDeel_UitImage(const std::array<uint8_t, kGestProfLengte>& b) {
  const uint8_t* p = b.data();
  GestapeldDeel g;
  g.ZcoordBottom = KpImgF64(p, 0);
  g.Height = KpImgF64(p, 8);
  g.BottomWidth = KpImgF64(p, 16);
  g.TopWidth = KpImgF64(p, 24);
  g.WithTopLayer = KpImgI32(p, 32);
  g.MaterialID = KpImgI32(p, 36);
  g.XpositionBottom = KpImgF64(p, 40);
  g.XpositionTop = KpImgF64(p, 48);
  return g;
}

std::array<uint8_t, kGestProfLengte> GestapeldDeel_NaarImage(const GestapeldDeel& g) {
  std::array<uint8_t, kGestProfLengte> b{};
  uint8_t* p = b.data();
  KpImgZetF64(p, 0, g.ZcoordBottom);
  KpImgZetF64(p, 8, g.Height);
  KpImgZetF64(p, 16, g.BottomWidth);
  KpImgZetF64(p, 24, g.TopWidth);
  KpImgZetI32(p, 32, g.WithTopLayer);
  KpImgZetI32(p, 36, g.MaterialID);
  KpImgZetF64(p, 40, g.XpositionBottom);
  KpImgZetF64(p, 48, g.XpositionTop);
  return b;
}

bool DoorsnedeGeg_UitImage(const KpDoorsnede& s, DoorsnedeGeg* d) {
  *d = DoorsnedeGeg{};
  Velden(Lezer{s.img.data()}, *d);
  std::vector<GestapeldDeel> delen;
  delen.reserve(s.delen.size());
  for (const auto& b : s.delen) delen.push_back(GestapeldDeel_UitImage(b));
  return DoorsnedeGeg_ZetDelen(d, delen.data(), static_cast<int32_t>(delen.size()));
}

void DoorsnedeGeg_NaarImage(const DoorsnedeGeg& d, KpDoorsnede* s) {
  Velden(Schrijver{s->img.data()}, d);
  const int32_t n = d.StackedParts != nullptr ? std::max(d.NumberStackedParts, 0) : 0;
  KpImgZetI32(s->img.data(), kDoorsnedeAantalDelen, n);
  KpImgZetI32(s->img.data(), kDoorsnedeDelenRef, 0);
  s->delen.clear();
  for (int32_t i = 0; i < n; ++i) s->delen.push_back(GestapeldDeel_NaarImage(d.StackedParts[i]));
}
