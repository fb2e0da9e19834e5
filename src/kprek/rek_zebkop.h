// Joined chains of bars, fields and selections for the design checks, with their extremes and values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rek_query.h"

namespace kprek {

// Direction matrix row by row ((dx/L, 0, dy/L), (0, 1, 0), (-dy/L, 0, dx/L)) and the start point X, Z, Y,
// between the bar's end points (nodes plus end-zone offsets).
void RekBarAxes(const RekenModel& m, int staaf, double assen[12]);

struct RekStaafReeksItem {
  int32_t staaf = 0;       // 0-based
  int32_t veldTeller = 0;  // 1 for the first bar, raised at every bar starting on a support node
  double begin = 0, eind = 0;
  double assen[12] = {};
};
// Consecutive bars treated as one beam.
struct RekStaafReeks {
  std::string naam;
  double assen[12] = {};
  std::vector<RekStaafReeksItem> staven;
};
// Bars eerste .. laatste (1-based); returns eerste - 1.
int RekMakeBarChain(const RekenModel& m, RekStaafReeks& reeks, int eerste, int laatste);

// A selection of bars with its result lists: list 1 bending (family 3), list 2 torsion; with the two-lists
// flag each list is a minimum half then a maximum half of `aantal` records each.
struct RekResultSelection {
  int aantal1 = 0, aantal2 = 0;
  RekLijst lijst1, lijst2;
  int tweeLijsten = 0;
  int grootheid = 0;               // 0..5: shear, moment, rotation, deflection, torque, torsional rotation
  std::vector<int32_t> elementen;  // bars (0-based) in chain order
};

// What a selection answers for a bar whose current lists are not the current case's (a case summed for some bars
// only, RekResultaatLijsten::ketenNietActueel): a program fault, never a bar without results.
inline constexpr int kRekKetenNietActueel = -6;

// Joined copies of the chains of a bar chain (pair 0..3 of family 3, 4 the torque): `punten` holds two lists of `aantal`
// records (the second only with tweeLijsten), each ended by a zero record.  0, -4, -5, kRekKetenNietActueel or the
// list error.
int ZEBKOP1(RekenModel& m, const RekStaafReeks& reeks, const GevalSelector& s, int paar, int& aantal,
            RekLijst& punten, int& tweeLijsten);
// The same for the bars of field `veld` (0-based row), quantity 0..5 (or 10..15).
int ZEBKOP2(RekenModel& m, int veld, const GevalSelector& s, int grootheid, int& aantal, RekLijst& punten,
            int& tweeLijsten);
// Maxima (0..3) and minima (4..7) of shear, moment, rotation and deflection at distance x along a bar chain.
int ZEBKOP3(RekContext& ctx, RekenModel* m, const RekStaafReeks& reeks, const GevalSelector& s, double x,
            double uit[8]);
// A selection: type 0 bar `index`, 1 the bars of field `index`, 3 the bars from `index` to `tweede` in bar
// order.  Selector kind -1 builds only the element list.  0, -4, -5, kRekKetenNietActueel or the list error.  A
// selection handed in is made anew in its own room.
int ZEBKOP4(RekenModel& m, int index, int tweede, int type, int soort, int selIndex, int grootheid, int& tweeLijsten,
            std::unique_ptr<RekResultSelection>& sel);
inline int RekFreeResultSelection(std::unique_ptr<RekResultSelection>& sel) {
  sel.reset();
  return 0;
}

// Minima (0..5) and maxima (6..11) of the six quantities at distance x along the selection. `grootheden` names the
// quantities wanted (bit q for quantity q); the others are not evaluated and keep 1e38 and -1e38.
int RekSelectionMinMax(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, double x, double uit[12],
                       unsigned grootheden = 0x3F);
// Positions of the successive hits of the selected quantity along the selection.  0, -1.
int RekSelectionExtremes(RekContext& ctx, const RekenModel& m, const RekResultSelection& sel, int modus, int helft,
                         double zoekWaarde, std::vector<double>& posities);
double RekSelectionLength(const RekenModel& m, const RekResultSelection& sel);
// The stiffness stretches of the non-linear concrete path: -4 while the model holds no stiffness records.
int RekGetStiffnessStretchAt(const RekenModel& m, const RekResultSelection& sel, double x, double uit[5]);
int RekStiffnessStretchEnds(const RekenModel& m, const RekResultSelection& sel, std::vector<double>& posities);

// First and last bar (0-based) of a field in bar order; false for a field that does not exist.
bool RekFieldEndBars(const RekenModel& m, int veld, int& eerste, int& laatste);

// Bar-index binding of the design code: the model used for bar look-ups and its first segment row per bar.
void RekSetBarIndexModel(RekContext& ctx, const RekenModel& m);
void RekBuildBarIndex(RekContext& ctx, const RekenModel& m);
void RekFreeBarIndex(RekContext& ctx, const RekenModel* m);

}  // namespace kprek
