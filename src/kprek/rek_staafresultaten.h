// Results along the bars of a case: the chain of result points of one bar and family from its end values,
// sections and span loads, the load codes and the result lists of all bars after a case.
#pragma once

#include <array>
#include <vector>

#include "rek_element.h"
#include "rek_model.h"
#include "rek_resultpunt.h"

namespace kprek {

// One section stretch of a bar (from its start, in order).
struct RekSectieRij {
  double lengte = 0, E = 0, A = 0;
  double waarde = 0;                  // weight density: load per m is value x A for the negative load codes
  double It = 0, I3 = 0, I2 = 0, nu = 0;
  double kappa2 = 0, kappa3 = 0;      // shear factors (shear area A / kappa); 0: no shear deformation
  double h = 0, e = 0;                // depth, reference fibre from the first face
  double epsT = 0, kT2 = 0, kT3 = 0;  // thermal strain and curvatures (accumulated from the temperature loads)
  double G = 0;                       // shear modulus; 0: E / (2 (1 + nu))
  double alpha = 0;                   // thermal coefficient
  double bedding2 = 0, bedding3 = 0;  // bedding value of the plane [kN/m2]; below 0.01 none
};

// The one-bar model of a bar in a case.
struct RekStaafInvoer {
  double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0};  // bar ends X, Y, Z (after the end offsets)
  double L = 0;
  std::array<double, 6> beginVeer{REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR};
  std::array<double, 6> eindVeer{REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR};
  std::array<double, 6> verpl{};     // node displacements in bar axes per end: torsion, w, theta_y' (rek_kernel.h)
  std::array<double, 12> krachten{};  // bar end forces as stored (RekStaafResultaat)
  std::vector<RekSectieRij> secties;
  std::vector<RekSpanLast> lasten;    // span loads with their factors ('T' temperature loads included)
};

// Load rows of a bar: cut positions and, per family 1..4, the load at both ends of every stretch and the
// concentrated force and moment at every cut.
//   family 3: q upward load, P upward force, C moment about +y'
//   family 1, 4: q minus the axial load / distributed torque, P minus the force / torque
//   family 2: q, P along y', C moment about z'
struct RekLastRijen {
  std::vector<double> snede;
  std::array<std::vector<double>, 5> q0, q1, P, C;
};

// Kind, direction (1 x, 2 y, 3 z, 4 torsion) and reference (1 local, 2 global per bar length, 3 global per
// projected length) of load code 1..36 (kolom 1..3); 0 for codes without an entry.
int RekLoadCode(int code, int kolom);
// Load code of the grillage span-load kind 1..17; 0 otherwise.
int RekStaafBelastingCode(int soort);
// Code of the same global load per bar length instead of per projected length.
inline int RekLoadCodePerLength(int code) { return code - 12; }
// Length of the bar projected on the plane perpendicular to axis 1..3, over L; 0 for another axis.
double RekProjectedLengthRatio(int as, double dx, double dy, double dz, double L);
// Span loads of load-code records of bar staaf (1-based): negative codes per section stretch (value x A x
// section value); a code 0 ends the list; other bars and codes without an entry are skipped.
std::vector<RekSpanLast> RekDecodeSpanLoads(const std::vector<RekStaafLast>& lasten, int staaf,
                                            const std::vector<RekSectieRij>& secties, double L);

// Cuts (0, section ends, load starts and ends; merged within 0.001 m, rounded to 0.001 m inside the bar) and
// the load rows of every family.  False when the cuts exceed the capacity.
bool RekPlaceSpanLoads(const RekStaafInvoer& in, RekLastRijen& rijen, int capaciteit, bool temperatuur = true);

// The concentrated span loads that RekPlaceSpanLoads puts on the end cuts of the bar of `in` (loads within about
// 0.001 m of an end): per end the force along z', the moment about x' and the moment about y', in the columns of
// the stored end forces (2, 3, 4 at the start, 8, 9, 10 at the end; the others 0).  The stored end forces are
// what the nodes exert on the bar and leave these loads out; the internal forces just inside the bar ends, as
// the bar's result chains give them, take them in.
std::array<double, 12> RekEindPuntLasten(const RekStaafInvoer& in);

// Chain of one bar (staaf 1-based) and family 1..4 of case geval.  The values at every position are the closed
// forms of the stretches (polynomials, Timoshenko shear deformation, Hetényi's bedded forms), fitted to the
// bar's end values.  fout = 1 when the capacity ran out (no chain).  Resets the query cache.
int RekBarResults(RekContext& ctx, int geval, int staaf, int familie, const RekStaafInvoer& in, RekLijst& uit,
                  int capaciteit, int& fout);
// The same without temperature loads.
int RekBarResultsBasic(RekContext& ctx, int geval, int staaf, int familie, const RekStaafInvoer& in, RekLijst& uit,
                       int capaciteit, int& fout);

// The one-bar model of bar w of a solved case (node results A, bar end forces, sections, applied loads).
RekStaafInvoer RekMaakStaafInvoer(const RekenModel& m, const RekStaafWerk& w);
// The same with the node displacements in equation order (RekKnoopVerplaatsingen) made once for all bars.
RekStaafInvoer RekMaakStaafInvoer(const RekenModel& m, const RekStaafWerk& w, const std::vector<double>& verpl,
                                  const std::vector<int>& positie);
void RekKnoopVerplaatsingen(const RekenModel& m, std::vector<double>& verpl, std::vector<int>& positie);

// Result lists of case geval (1-based) for every bar: list array A family 3, B family 4, per-case extremes.
// selectie: optional per-bar flags (non-zero: build).  Returns REK_OK, REK_GEHEUGEN or 11000 + code.
int RekBerekenStaafResultaten(RekContext& ctx, RekenModel& m, const std::vector<RekStaafWerk>& werk, int geval,
                              const std::vector<int32_t>* selectie = nullptr);

// Field records and the bar order from the bars' beam and field numbers (when the conversion made none).  A
// field end lies on a support (RekVeld::steunpunt bit 0 start, bit 1 end) where its node has a vertical support
// row that is fixed or a spring stiffer than 1.
void RekMaakVelden(RekenModel& m);

}  // namespace kprek
