// Bar element of the grillage: local stiffness, end springs and hinges, rotation, eccentric ends, band assembly, end forces.
#pragma once

#include <array>
#include <vector>

#include "rek_band.h"
#include "rek_model.h"
#include "rek_segment.h"
#include "rek_stretch.h"

namespace kprek {

using RekMat3 = std::array<std::array<double, 3>, 3>;
using RekVec6 = std::array<double, 6>;

// Flag word of a bar work record.
enum RekWerkVlag : int { WERK_GEBED = 1, WERK_NIET_LINEAIR = 2, WERK_MEER_DELEN = 4, WERK_STUKKEN = 8 };

// Working record of one bar during a run (all slots in the order of rek_kernel.h).
struct RekStaafWerk {
  int staaf = 0;                 // 0-based bar
  int begin = 0, eind = 0;       // 0-based nodes
  double L = 0;                  // bar length [m]
  double s1 = 0, s2 = 0, E = 0, Es2 = 0, Es1 = 0, E2 = 0;
  int doorsnede = 0, materiaal = 0;  // 0-based rows of the first segment
  int vlaggen = 0;
  int soort = STAAF_GEWOON;
  double bedding = 0;
  int beddingRichting = 1;
  std::array<double, 6> beginAansluiting{}, eindAansluiting{};
  std::array<double, 6> beginBewaard{}, eindBewaard{};
  bool eindZone = false;
  double bx = 0, by = 0, ex = 0, ey = 0;  // end offsets in plan [m]

  RekMat6 K{};        // local stiffness (the global matrix is made where it is added: RekBarToGlobal)
  RekMat3 T{};        // rotation: local = T global
  RekVec6 last{};     // load terms (equivalent nodal loads, local)
  RekVec6 lastBewaard{};
  RekVec6 eindKracht{};  // end forces after a solution (local), K d - loads

  bool inactief = false;
  bool uitgeschakeld = false, vorigUitgeschakeld = false;
  int vrijgegevenEinde = 0;   // 1 start, 2 end (compression-only bar switched off)
  bool belast = false;        // carries loads in the case
  bool eigenGewicht = false;

  RekBarStretchModel stukken;  // stretches of the stretch analyses and loads per stretch
  // The face temperatures of the case for the deflection line (RekBarDeflectionLine); the span loads of a bar
  // whose loads became fixed-end forces are placed as stretches when the line asks (RekDeflectionLoads).
  struct LijnTemperatuur {
    double tempUniform = 0, tempGradient = 0;  // T1 (upper face) and T2 (lower face), factors included
  } lijn;
  std::vector<RekContactStuk> contact;  // contact pattern of a bedded bar (empty: full contact)
  std::vector<RekSpanLast> toegepast;   // the span loads of the case as applied (factors included)

  bool gebed() const { return (vlaggen & WERK_GEBED) != 0; }
  bool liftOffMogelijk() const { return gebed() && (beddingRichting & 3) != 3; }
};

// Empties the temperatures of the deflection line for a new case.
void RekResetDeflectionLoads(RekStaafWerk& w);

// Bar work records of a model (first segment values, connections, end zones).
std::vector<RekStaafWerk> RekMaakStaafWerk(const RekenModel& m);

// Plan rotation of the bar (direction between the offset end points): local = T global.
void RekBarRotation(RekMat3& T, const RekStaafWerk& w, const RekenModel& m);
// [[cos, 0, -sin], [0, 1, 0], [sin, 0, cos]] of an angle in degrees: turns global axes by the angle.
void RekRotationMatrix(RekMat3& R, double hoekGraden);
// Link of one eccentric end: w_end = w + dy rx - dx ry.
void RekEccentricLink(RekMat3& E, double dx, double dy);

// Local stiffness of the bar into w.K (zonderVeren: connections taken rigid).
int RekBarStiffness(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, bool zonderVeren);
// Without lastVlag: condenses hinges (connection value below 0.001) out of K.
// With lastVlag: passes the load terms through the end springs (K built with rigid connections).
void RekCondenseEndSprings(RekMat6& K, const RekStaafWerk& w, bool lastVlag, RekVec6* last);
// Local stiffness, rotation and hinge condensation of one bar.
int RekBarMatrices(RekContext& ctx, const RekenModel& m, RekStaafWerk& w);
// Kg = E^T T^T K T E of the bar (its rotation and end zones).
void RekBarToGlobal(const RekStaafWerk& w, const RekMat6& K, RekMat6& Kg);
// Adds the bar's global matrix Kg to the band at the equations of the bar's two nodes.
void RekAddBarToBand(const RekStaafWerk& w, const RekMat6& Kg, RekBandMatrix& band, const std::vector<int>& positie);
// Adds the bar's load terms, turned to global axes, to the right-hand side.
void RekAddBarLoadTerms(const RekStaafWerk& w, const RekVec6& last, double* rhs, const std::vector<int>& positie);
// The same terms (X^T last) as RekAddBarLoadTerms adds them, in the order of the bar's six equations.
void RekBarLoadTermsGlobal(const RekStaafWerk& w, const RekVec6& last, RekVec6& g);
// Six global end displacements of the bar (through the eccentric links) from the node displacements.
RekVec6 RekBarEndDisplacementsGlobal(const RekStaafWerk& w, const double* verpl, const std::vector<int>& positie);
// End forces in local axes: K T d - loads, into w.eindKracht.
void RekBarEndForces(RekStaafWerk& w, const RekMat6& K, const RekVec6& last, const double* verpl,
                     const std::vector<int>& positie);

// The bar's end forces turned to global axes at its nodes (through the eccentric links): X^T f.
RekVec6 RekBarGlobalEndForces(const RekStaafWerk& w);

}  // namespace kprek
