// Entry header of the analysis kernel: conventions, result codes and the kernel context.
#pragma once

// ---------------------------------------------------------------------------
// Degrees of freedom and sign convention (every kernel file refers here)
//
// Global axes: X and Y in the plan of the grillage, Z upward; right-handed.
// Units: m, kN, kNm, rad; E and G in kN/m2; bedding in kN/m per m.
//
// Every node has three degrees of freedom, kept in three consecutive slots:
//   slot 0  rx  rotation about global X   (right-hand rule)
//   slot 1  w   translation along global Z (positive upward)
//   slot 2  ry  rotation about global Y   (right-hand rule)
// Node at renumbered position p owns equations 3p, 3p+1, 3p+2.
//
// Bar (local) axes: x' from the start to the end of the bar in plan
// (c = dX/L, s = dY/L), z' = Z, y' = z' x x' = (-s, c).  Local slots:
//   slot 0  torsion rotation about x'   = c*rx + s*ry
//   slot 1  w                           = w
//   slot 2  bending rotation about y'   = -s*rx + c*ry
// With these axes the bending rotation is minus the slope: theta_y' = -dw/dx'.
// The segment routines (rek_segment.h) work in the slope convention
// (w, dw/dx) and flip the sign of the rotation rows and columns where they
// meet the bar matrices.
//
// Load terms of a bar are the equivalent nodal loads in local slots (what the
// bar's span loads put on its nodes); the bar's end forces after a solution
// are K*d - loads = the forces that the nodes exert on the bar.
// Node loads and support reactions are forces along +Z and moments about +X,
// +Y (right-hand rule).  Stored bar end forces (RekStaafResultaat) take the
// start values with the sign reversed and the end values as they are.
// ---------------------------------------------------------------------------

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rek_resultstaat.h"

namespace kprek {

// Result codes of the kernel (engineering outcomes, not programming errors).
enum RekCode : int {
  REK_OK = 0,
  REK_ONVOLDOENDE = 1,         // renumbering ran out of memory
  REK_INSTABIEL = 2,           // singular system: a mechanism
  REK_GEHEUGEN = 3,            // lack of memory
  REK_NIET_EINDIG = 4,         // the solution holds a number that is not finite (reported, no results kept)
  REK_GEWEIGERD = 99,          // refused by a preparatory step that has reported why
  REK_KETEN_INSTABIEL = 12005, // stretch chain unstable in a later pass
  REK_MAX_ITERATIES = 10001,   // non-linear loop did not settle in 50 passes
  REK_AFGEBROKEN = 10002,      // the user aborted
};

// One warning of the analysis (the common warnings list of the program).
struct RekMelding {
  int soort = 0;          // kind of the warning (4, 6, ...)
  std::string onderwerp;  // subject line
  std::string tekst;      // full text
};

// Cache of the Hetényi functions: last argument and its four values.
struct RekHetenyiCache {
  double xi = -1.0;   // no valid position is negative
  double f[5] = {0, 0, 0, 0, 0};
  // The last lambda = (|k| / 4 EI)^(1/4) with its arguments (a result chain evaluates one stretch many times).
  double lambdaEI = 0, lambdaK = 0, lambda = 0;
  bool lambdaGeldig = false;
};

// Chain accumulator of the segment stiffness: three nodes start, joint, end.
struct RekKetenAccumulator {
  double k[6][6] = {};
  double f[6] = {};
  bool actief = false;
};

struct RekenModel;

// The kernel's working state.  One context per analysis: a second model can
// be solved in the same process with its own context.
struct RekContext {
  RekHetenyiCache hetenyi;
  RekKetenAccumulator keten;
  int sleutelVolgorde = 0;               // key order of the coordinate sort
  std::vector<RekMelding> meldingen;     // warnings of the run
  std::function<bool()> isAfgebroken;    // abort poll, may be empty
  std::function<void(const std::string&)> voortgang;  // progress text, may be empty
  long laatsteVoortgang = -1000;         // whole seconds of the last progress text
  std::function<long()> klok;            // seconds clock (tests replace it)
  int familie = 0;                       // settings family of the connection codes
  bool zelfTestAutomatisch = false;      // automatic self-test mode
  RekResultaatStaat resultaat;           // result chains: weights, search, query cache, envelope ids
  // Called after the bar end forces of every case and situation are stored and before they are summed into the
  // case header and the result chains, with the combination type (0 for a load case) and a flag (0); a zero
  // answer ends the case as aborted.  Empty: nothing happens (the driver's moment redistribution sits here).
  std::function<int(RekenModel&, int type, int vlag)> naStaafKrachten;

  bool afgebroken() const { return isAfgebroken && isAfgebroken(); }
  void melding(int soort, std::string onderwerp, std::string tekst) {
    meldingen.push_back({soort, std::move(onderwerp), std::move(tekst)});
  }
};

}  // namespace kprek
