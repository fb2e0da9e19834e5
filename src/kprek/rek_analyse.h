// One load case of an analysis model from start to results: renumbering, bar work records, load vector, base
// band, solution and result tables.
#pragma once

#include <string>
#include <vector>

#include "rek_band.h"
#include "rek_element.h"
#include "rek_gevallen.h"
#include "rek_lasten.h"
#include "rek_model.h"
#include "rek_oplossen.h"

namespace kprek {

// Checks the cross references of a model (nodes, segments, sections, materials, curves, directions, end
// zones, loads, terms) and refuses every value that cannot give finite results: NaN or infinite numbers,
// I <= 0 or A <= 0 of a section in use, nu <= -1, negative springs, bedding or connection values, E I or E A
// that overflow, a bedding too stiff for the bar's E I.  The first fault is reported in ctx, naming the node,
// bar, section, material, support or load, and gives REK_GEWEIGERD.
int RekControleerModel(RekContext& ctx, const RekenModel& m);

class RekAnalyse {
 public:
  RekAnalyse(RekContext& ctx, RekenModel& m) : ctx_(ctx), m_(m) {}

  // Checks the model, renumbers the nodes and builds the bar work records; once per model.
  int analyseer();
  // Case g (0-based over load cases, then combinations): REK_OK with the result tables of the model filled,
  // or REK_INSTABIEL (mislukteKnoop() names the node), REK_GEHEUGEN, REK_MAX_ITERATIES, REK_AFGEBROKEN,
  // REK_NIET_EINDIG (a displacement or result that is not finite; reported, no results kept).
  // A case that does not solve always leaves a message naming it in the context.
  int berekenGeval(int g);

  RekFactorFuncties factoren;   // load-situation factor functions (may stay empty)
  std::vector<char> inactief;   // per node, may stay empty
  bool controles = true;        // displacement and rotation checks
  double tolerantie = 1.0;      // convergence tolerance of the spring curves in percent
  double relaxatie = 1.6;       // relaxation divisor of the spring curves
  std::string voortgangFormaat;  // progress text of the case with "%d" for the iteration; empty: none
  // Analysis mode of the run.  In mode -30 only the bar whose index equals the case index takes loads, and a
  // solved case leaves its displacements and the bars' end forces in werk() instead of result tables.
  int modus = 1;
  // The iterations' matrices assembled straight into the sparse factorisation's values (false: in the band and
  // gathered from it; the same numbers, kept to compare the two).
  bool rechtstreeks = true;
  // A pass whose system is the last pass's bit for bit takes the last solution (false: every pass solves).
  bool gelijkeStapOverslaan = true;
  // The linear bars' global matrices are kept from case to case (0.7 kB a bar) for models of at most this many
  // bars; a larger model (far beyond the program's limits) turns each bar's matrix again every case: the same
  // numbers.
  std::size_t bewaarStavenGrens = 20000;

  const RekBandOplosser& oplosser() const { return oplosser_; }
  std::vector<RekStaafWerk>& werk() { return werk_; }
  const std::vector<double>& verplaatsingen() const { return verpl_; }  // equation order
  int iteraties() const { return iteraties_; }
  // Band factorisations done over all cases, and solves that used a kept factorisation of the same matrix.
  int factorisaties() const { return banden_.factorisaties; }
  const RekBandWerk& werkBanden() const { return banden_; }  // kept storage, for the tests
  int hergebruikteFactorisaties() const { return banden_.hergebruikt; }
  // The linear bars' global matrices made and taken as kept (from an earlier case) over all cases.
  const RekBasisStaven& basisStaven() const { return basisStaven_; }
  int mislukteKnoop() const { return mislukteKnoop_; }  // 0-based, -1 none
  int mislukteSlot() const { return mislukteSlot_; }

 private:
  int berekenGevalKern(int g);
  RekContext& ctx_;
  RekenModel& m_;
  RekBandOplosser oplosser_;
  std::vector<RekStaafWerk> werk_;
  std::vector<double> verpl_;
  RekBandMatrix basis_;     // base band, kept from case to case (only where the sparse order cannot take the bars)
  std::vector<double> basisWaarden_;  // the base bars' values in the sparse order (RekAddBaseBarsSpaars)
  int basisGeneratie_ = -1;  // the pattern (solver's analysis) whose entries alone the base band may hold
  RekBandWerk banden_;      // work band and last factorisation, kept from case to case
  RekBasisStaven basisStaven_;  // the linear bars' global matrices, kept from case to case
  int iteraties_ = 0, mislukteKnoop_ = -1, mislukteSlot_ = -1;
};

}  // namespace kprek
