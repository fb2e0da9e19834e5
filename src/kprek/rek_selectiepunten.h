// Characteristic positions and applied loads along a result selection (the bars of a member in chain order),
// read from its result chains: where a design check must look (bar and stretch ends, extremes and zero
// crossings of a quantity) and which load acts at a position (distributed left and right, the point load).
#pragma once

#include <vector>

#include "rek_zebkop.h"

namespace kprek {

// The characteristic positions of the selection's quantity (sel.grootheid: 0 shear, 1 moment, 2 rotation,
// 3 deflection, 4 torque, 5 torsional rotation): the ends of every stretch of its chains (bar ends and the
// positions where the load changes) and, inside each stretch, every extreme and zero crossing of the quantity;
// both halves of a two-list selection. Exact on polynomial stretches (roots of the stretch's polynomial and of
// its derivative); a bedded stretch is searched on 32 subdivisions, a linearised one has its zero only.
// Positions in metres from the selection's start, ascending, each once (1e-7 m). 0, or -1 without memory.
int RekSelectionPunten(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, std::vector<double>& posities);

// The interior positions (m, ascending) where the applied load of the selection's case changes: a step or a
// change of slope of the distributed load, or a point load (a jump of the shear where the bars are not
// supported). 0; -4 without load data (an envelope or linearised chains); -5 without memory.
int RekSelectionLoadPoints(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel,
                           std::vector<double>& posities);

// The applied load at a position of the selection, in the sign of the model's input (upward positive): the
// distributed load just left and just right of x [kN/m] and the point load at x [kN] (0 where the bars are
// supported: a shear jump there holds the reaction). At the selection's ends the missing side takes the other.
struct RekLastOpPositie {
  double links = 0, rechts = 0, puntLast = 0;
};
// 0; -4 without load data (an envelope or linearised chains, or x outside the selection).
int RekSelectionLoadAtPosition(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, double x,
                               RekLastOpPositie& uit);

}  // namespace kprek
