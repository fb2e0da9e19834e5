// Services of the kernel's load-case loop: case ranges, progress texts, case labels, axial-member warnings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rek_element.h"
#include "rek_model.h"

namespace kprek {

// Bar work records of a run (the other name of RekMaakStaafWerk).
inline std::vector<RekStaafWerk> RekBuildBarWork(const RekenModel& m) { return RekMaakStaafWerk(m); }

// First and last case index (0-based over load cases, then combinations) of a case number or mode.
// False for a mode this kernel does not know.
bool RekCaseRange(const RekenModel& m, int gevalOfModus, int& eerste, int& laatste);

// The mode itself in -99 .. -51, else 1.
int RekEnvelopeModeOrOne(int modus);

// "Belastinggeval:3" or "Combinatie:1" (the word, its space, a colon and the number).
std::string RekCaseLabel(const RekenModel& m, int gevalIndex);

// Progress text of the abort dialog, at most every 2 s (whole seconds of ctx.klok): phase lines
// 4 "initialisatie", 5 "iteratie:%d", 6 "verwerken resultaten", 7 "bijhouden omhullende".
// Returns true when the text was shown.
bool RekSetProgress(RekContext& ctx, const RekenModel& m, int modus, int gevalIndex, int situatie, int fase,
                    int iteratie = 0);

// Warning for a tension-only bar under compression or a compression-only bar under tension.
// Returns 1 when a warning was added, else 0.
int RekCheckAxialMember(RekContext& ctx, const RekenModel& m, int soort, double normaalKracht, int gevalIndex,
                        int staafNummer);

// The out-of-memory message.
void RekOutOfMemory(RekContext& ctx);

// Clears the per-case state of the bar work records and restores their saved connections.
void RekStartCase(RekenModel& m, std::vector<RekStaafWerk>& werk, int gevalIndex);
void RekRestoreBarConnections(RekenModel& m, std::vector<RekStaafWerk>& werk);

// Appends the loads of load case lg (0-based) in situation s (0-based; a load's situatie is s + 1) with their
// factors applied: for a combination (kombinatie >= 0) the term factor (0 when 0.001 or less) times the load's
// factor function, own factor or case factor; for a load case (kombinatie = -1) the function, own factor,
// case factor or 1.  Bar loads of codes 40, 41 and 42 are left out.
using RekLastFactorFunctie = std::function<double(int belastingGeval, int situatie, int last)>;
void RekCollectCaseLoads(const RekenModel& m, int kombinatie, int lg, int situatie, std::vector<RekStaafLast>& staaf,
                         std::vector<RekKnoopLast>& knoop, const RekLastFactorFunctie& staafFactor,
                         const RekLastFactorFunctie& knoopFactor);

// Adds every active linear bar (its matrices made by the load vector) to the base band.
void RekAddBaseBars(const RekenModel& m, std::vector<RekStaafWerk>& werk, RekBandMatrix& band,
                    const std::vector<int>& positie);

// The linear bars' global matrices (Kg = X^T K X) kept from set to set of one analysis.  Each is kept with the
// local stiffness, rotation and end offsets it was made from, compared bit for bit: a bar whose stiffness,
// connections, direction or end zones changed is made again, any other takes the kept product.
struct RekBasisStaven {
  struct Staaf {
    bool geldig = false;
    RekMat6 K{};
    RekMat3 T{};
    bool eindZone = false;
    double bx = 0, by = 0, ex = 0, ey = 0;
    RekMat6 Kg{};
  };
  std::vector<Staaf> staven;  // per bar work record
  int gemaakt = 0, hergebruikt = 0;  // products made and products taken as kept
};

// The same as RekAddBaseBars, the same numbers added in the same order, with the global matrices kept in
// bewaard.
void RekAddBaseBars(const RekenModel& m, std::vector<RekStaafWerk>& werk, RekBandMatrix& band,
                    const std::vector<int>& positie, RekBasisStaven& bewaard);
// The global matrix of bar work record i (werk[i]) as RekAddBaseBars with bewaard takes it (kept or made).
const RekMat6& RekBasisKg(const RekStaafWerk& w, std::size_t i, RekBasisStaven& bewaard);

// End displacements of a bar in its own axes (rek_kernel.h: torsion, w, bending rotation per end).
RekVec6 RekBarEndDisplacementsLocal(const RekStaafWerk& w, const double* verpl, const std::vector<int>& positie);

}  // namespace kprek
