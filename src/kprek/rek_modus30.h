// Partial results of the load cases (analysis mode -30): a run over the load cases in which only the bar whose
// index equals the case index takes loads, while every bar keeps its stiffness.  Per case and bar the model
// keeps three doubles: u = minus the start bending moment, v = the end bending moment and the middle value
// (u + v) / 2 + M0, where M0 is the simple-beam moment at mid-bar of the self weight applied to the case's own
// bar (q L^2 / 8 with the model's sign, -q L^2 / 8 for a downward q = density x area), 0 for every other bar.
// The load situations read the table to judge which fields are worth loading.
#pragma once

#include <array>
#include <vector>

#include "rek_analyse.h"
#include "rek_model.h"

namespace kprek {

// Row g (0-based load case) of the table from a solved case of mode -30: the end forces of every bar from
// its work record and the node displacements (equation order).  REK_OK, or REK_NIET_EINDIG (reported) when a
// value is not finite.
int RekModus30Rij(RekContext& ctx, RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                  const std::vector<double>& verpl, const std::vector<int>& positie);

// Case g of a mode -30 run on an analysis in that mode (RekModus30Run): solves it and fills its row.  A model
// without bars has nothing to fill and solves nothing.  The codes of RekAnalyse::berekenGeval.
int RekModus30Geval(RekContext& ctx, RekAnalyse& an, RekenModel& m, int g);

// The simple-beam moment at mid-bar (model sign: a downward load gives a negative value) of the self weight
// along Z applied to bar w with the factor fz (case factor times Z factor), segment by segment.
double RekEigenGewichtMiddenMoment(const RekenModel& m, const RekStaafWerk& w, double fz);

// The table: whether a mode -30 run left one, its number of load cases, and the three values of bar `staaf`
// under the loads of load case `geval` (both 0-based); {0, 0, 0} outside the table.
bool RekHeeftDeelResultaten(const RekenModel& m);
int RekDeelResultaatGevallen(const RekenModel& m);
std::array<double, 3> RekDeelResultaat(const RekenModel& m, int geval, int staaf);

// The frame of a mode -30 run: puts the analysis in mode -30 without load-situation factor functions (every
// load with its own factor), starts the table at zero for every load case and bar, and keeps the model's result
// tables.  On destruction the analysis and the result tables are as before the run; a run that did not end with
// Geslaagd() leaves no table.
class RekModus30Run {
 public:
  RekModus30Run(RekAnalyse& an, RekenModel& m);
  ~RekModus30Run();
  RekModus30Run(const RekModus30Run&) = delete;
  RekModus30Run& operator=(const RekModus30Run&) = delete;
  void Geslaagd() { geslaagd_ = true; }

 private:
  RekAnalyse& an_;
  RekenModel& m_;
  int modus_;
  RekFactorFuncties factoren_;
  std::string voortgang_;
  RekGevalKop kop_;
  std::vector<RekKnoopResultaat> A_, B_;
  std::vector<RekStaafResultaat> staven_;
  uint8_t nietActueel_ = 0;
  bool geslaagd_ = false;
};

}  // namespace kprek
