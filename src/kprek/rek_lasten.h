// Load vectors of a case: node loads, bar loads, temperature and self weight with their case and term factors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rek_element.h"
#include "rek_model.h"

namespace kprek {

// Load-situation factor functions of the loads subsystem; each may be empty.
struct RekFactorFuncties {
  std::function<double(int gevalIndex, int staaf, int last)> staafLast;   // bar loads
  std::function<double(int gevalIndex, int last, int positie)> knoopLast;  // node loads
  std::function<double(int gevalIndex, int staaf, int last)> temperatuur;
  std::function<double(int belastingGeval, int index, double factor)> termStaaf;  // terms for bar loads
  std::function<double(int belastingGeval, int index, double factor)> termKnoop;  // terms for node loads
};

// Three-letter code of a load code ("QZL", "PZ ", ...); empty for an unknown code.
std::string RekLastCode(int code);

// The factor of the term of load case lg (1-based) in combination k (0-based), 0 when it has none; with a
// function and an index other than -1 the function's value for (lg - 1, index, factor).
double RekCombTermFactor(const RekenModel& m, int lg, int k, int index,
                         const std::function<double(int, int, double)>& functie);

// Adds a x b x value of a node load to its equation and subtracts it from the node's reactions.
void RekAddNodeLoad(double a, double b, const RekKnoopLast& last, double* rhs, std::vector<RekKnoopResultaat>& resB,
                    const std::vector<int>& positie);
// Adds the fixed-end forces of a bar load (factor a x b) to the bar's load terms.
int RekAddBarLoad(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, double a, double b, const RekStaafLast& last);
// The deflection line's loads of a bar as a stretch model: its face temperatures (w.lijn) with, for a bar whose
// loads became fixed-end forces, the case's applied span loads (w.toegepast) placed as stretches in their order.
// A bar on the stretch path carries its loads in w.stukken and gets the temperatures only.
void RekDeflectionLoads(RekContext& ctx, const RekenModel& m, const RekStaafWerk& w, RekBarStretchModel& lijn);
// Adds a temperature load (kind 3) with factor e.
int RekAddBarTemperature(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, double e,
                         const RekTemperatuurLast& last);
// Self weight: along X (code 16) with fx and along Z (code 10) with fz, each times t x f.
void RekAddBarSelfWeight(RekContext& ctx, const RekenModel& m, RekStaafWerk& w, double t, double f, double fx,
                         double fz);

void RekAddCaseNodeLoads(const RekenModel& m, int g, const RekFactorFuncties& ff, double* rhs,
                         std::vector<RekKnoopResultaat>& resB, const std::vector<int>& positie,
                         const std::vector<char>& inactief);
void RekAddCaseBarLoads(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                        const RekFactorFuncties& ff, int modus = 1);
void RekAddCaseSelfWeight(RekContext& ctx, const RekenModel& m, std::vector<RekStaafWerk>& werk, int g,
                          const RekFactorFuncties& ff, int modus);

// Whether a bar takes the bar loads, temperature loads and self weight of case g: every active bar; in mode
// -30 only the bar whose index equals the case index (the other bars keep their stiffness, and no node is
// made inactive, so the node loads of the case still apply).
bool RekStaafNeemtLasten(const RekStaafWerk& w, int modus, int g);
// Whether a bar carries self weight at all: taking loads, and not a tension-only bar while the model leaves
// their self weight out.
bool RekStaafNeemtEigenGewicht(const RekenModel& m, const RekStaafWerk& w, int modus, int g);
// The factor of the self weight along Z of load case g (0-based): its case factor (below 0.001 in magnitude:
// 1.0) times its Z factor, in mode -30 the Z factor of the first load case.  0 for a combination index.
double RekEigenGewichtFactorZ(const RekenModel& m, int g, int modus);

// The right-hand side of case g (0-based over load cases, then combinations), outside a concrete run:
// loads, the load terms of the linear bars condensed through their end connections, and the totals.
int RekBuildLoadVector(RekContext& ctx, RekenModel& m, std::vector<RekStaafWerk>& werk, int modus, int g,
                       const RekFactorFuncties& ff, std::vector<double>& rhs, const std::vector<int>& positie,
                       const std::vector<char>& inactief);

// Totals of the applied loads of the case into the case header.
void RekSumAppliedLoads(RekenModel& m, const std::vector<RekStaafWerk>& werk, const std::vector<double>& rhs,
                        const std::vector<int>& positie);

// Loads of a bar that take the stretch path (bedded bars and bars of several segments).
bool RekStukkenPad(const RekStaafWerk& w);

}  // namespace kprek
