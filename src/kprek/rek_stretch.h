// Stretch nodes along a bar and span loads turned into fixed-end forces or attached to the stretches.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "rek_kernel.h"

namespace kprek {

// One stretch node; the stretch runs from it to the next node (the last node sits at the bar end).
struct RekStretch {
  double pos = 0;                 // m from the bar start
  int doorsnede = 0, materiaal = 0;  // identity of the stretch (0-based rows)
  double stijfheid = 0;
  int vlag = 0;
  double q[3] = {0, 0, 0}, dq[3] = {0, 0, 0};    // distributed load and slope per X, Y, Z (ordinary)
  double qs[3] = {0, 0, 0}, dqs[3] = {0, 0, 0};  // the same in stretch placement
  double P[3] = {0, 0, 0}, Ps[3] = {0, 0, 0};    // concentrated forces (ordinary, stretch placement)
  double M[3] = {0, 0, 0};                       // concentrated moments
  double tq = 0, dtq = 0;                        // distributed torque and slope
  // Stiffness data and results of the stretch chain solution.
  double EI = 0, EA = 0, GIt = 0, GAs = 0, bedding = 0;  // GAs: shear stiffness, 0 rigid in shear
  int beddingModus = 0;
  int concentreer = 0;          // lumping flag of the bedding
  double verpl[3] = {0, 0, 0};  // axial displacement, deflection, rotation
  double eindKracht[6] = {0, 0, 0, 0, 0, 0};
  double koorde[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// Bit values of the flag word: the loads are handled by the stretch path (no fixed-end forces).
enum RekStukVlag : int { STUK_PAD1 = 1, STUK_PAD4 = 4 };

struct RekBarStretchModel {
  double L = 0;
  int identDoorsnede = 0, identMateriaal = 0;
  double identStijfheid = 0;
  int identVlag = 0;
  std::vector<RekStretch> stukken;
  int vlag = 0;
  double tempUniform = 0, tempGradient = 0, tempVast = 0;
  double maxDoorbuiging = 0;   // largest deflection relative to the chord
  int teken = 1;
  double beddingSchakelaar = 0;
  int beddingModus = 0;
  // Chain ends: connection stiffness (axial, w, rotation) and the values they hold the ends to.
  std::array<double, 3> beginVeer{1e15, 1e15, 1e15}, eindVeer{1e15, 1e15, 1e15};
  std::array<double, 3> beginWaarde{0, 0, 0}, eindWaarde{0, 0, 0};
};

// Start of a stretch of the contact pattern of a bedded bar.
struct RekContactStuk {
  double pos = 0;
  int opgelicht = 0;
};

// A span load: kind 'P' force, 'M' moment, 'Q' distributed, 'T' temperature, 'W' distributed torque;
// direction 'X', 'Y', 'Z'; axes 'L' bar, 'G' global, 'P' global per projected length, ' ' global.
// For 'T': w1 = T1 (upper face), w2 = T2 (lower face), a = the reference fibre from face 2.
struct RekSpanLast {
  char soort = 'Q', richting = 'Z', assen = 'L';
  double w1 = 0, w2 = 0;  // value at the start and at the end
  double a = 0, b = 0;    // start distance, end distance from the bar end [m]
  double factor = 1.0;
};

// Section values of the load routines; phi = 12 (1 + nu) I / (As L^2) per plane (0 without shear deformation).
struct RekLastSectie {
  double EA = 0, EIy = 0, EIz = 0;
  double phiY = 0, phiZ = 0;   // Y: bending about local y' (loads along z)
  double h = 0, alpha = 0;     // depth and thermal coefficient (temperature)
};

// Fixed-end vector: per end axial force, shear Y, shear Z, torque, moment about Y, moment about Z.
using RekVastEind = std::array<double, 12>;

// Span loads whose values are both below 1e-5 in magnitude (kN/m, kN, kNm) are left out, in bar axes and in
// global axes alike.
inline constexpr double REK_LAST_GRENS = 1e-5;
inline bool RekLastVervalt(double w1, double w2) { return std::fabs(w1) < REK_LAST_GRENS && std::fabs(w2) < REK_LAST_GRENS; }

// Index of the stretch node at x (inserted when needed); -1 on lack of memory.
int RekStretchNodeAt(RekContext& ctx, RekBarStretchModel& m, double x, bool stukModus, double t);
// Stretch nodes where a distributed load starts and ends; the load is rescaled to keep its resultant.
int RekLoadStretchRange(RekContext& ctx, RekBarStretchModel& m, RekSpanLast& last, double w, double L,
                        bool stukModus, int& eerste, int& laatste);
// Zeroes fe and adds the load: p1, p2 the bar's end points (x, y, z) in space.
int RekElementLoad(RekContext& ctx, RekVastEind& fe, const double p1[3], const double p2[3], const RekSpanLast& last,
                   const RekLastSectie& s, RekBarStretchModel* m, bool stukModus);
// The per-kind treatment of a load in bar axes.
int RekElementLoadLocal(RekContext& ctx, RekVastEind& fe, double L, const RekSpanLast& last, const RekLastSectie& s,
                        RekBarStretchModel* m, bool stukModus);

// Per-kind fixed-end forces (equivalent nodal loads; moments M in the slope convention of rek_segment.h).
void RekLoadTransversePoint(double& V1, double& V2, double& M1, double& M2, double L, double P, double a,
                            double EI, double phi);
void RekLoadMoment(double& V1, double& V2, double& M1, double& M2, double L, double C, double a, double EI,
                   double phi);
// Axial trapezium s..t over a .. L - b: the shares of both ends.
void RekTrapeziumReactions(double& begin, double& eind, double L, double s, double t, double a, double b);
// Torque trapezium: resultant split over both ends by its centroid.
void RekTrapeziumResultant(double& begin, double& eind, double L, double s, double t, double a, double b);

}  // namespace kprek
