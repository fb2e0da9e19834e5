// Result queries along bars: the result lists of a case selector, values at a position with their cache and
// search, and values at a distance along joined chains.
#pragma once

#include <vector>

#include "rek_model.h"
#include "rek_resultpunt.h"

namespace kprek {

// Case selector {number, kind, index}: kind 0 load case, 1 combination, 2 (32, 33) envelope of the combination
// type `index`, 31 the special envelope, 3 the case the model holds.
struct GevalSelector {
  int32_t nummer = 0, soort = 0, index = 0;
};
// Result type and expected model status of a selector; false for a kind without results (type -9999).
// metSoort3: kind 3 (result type 26, the status held) is accepted; metEnvelop3x: kinds 32 and 33 too.
bool RekSelectorType(const RekenModel& m, const GevalSelector& s, int& type, int& status, bool metSoort3 = false,
                     bool metEnvelop3x = false);
// -4 unless the model's status equals the expected one (or the expected one is -1); else 0.
int RekCheckStatus(const RekenModel& m, int status);

// The list arrays of a result type into `aantal` slots (8 or 12).  Returns 0, or 1 for a type of 104..149 that
// holds none.  The tag names the asking query.
int RekGetResultLists(RekenModel& m, int type, int aantal, int a, int b, RekSlots& slots, const char* tag = "");
int RekFirstUsedSelector(const RekSlots& s);  // 0, 2, 4, 6 or -1
int RekCountSelector(const RekSlots& s);      // set slots among the first eight
int RekCountNonZero(const int32_t* w, int n);

// The basic query.  positie: in/out (searches); modus 0 value, 1 extreme, 2 value crossing, 3 either;
// leidend: slot + 1 of the leading quantity; vlaggen: per slot of the family; waarden: set k slot i at 4k + i
// in the model's sign (KPEXT_BEP_WISKUNDIG_TEKEN); fout: 0, 1 (c = 0), 2 (bar 0 or not in the chain), 4, 6.
struct RekPositieAntwoord {
  int aantal = 0;
  double waarden[8] = {};
  int fout = 0;
};
// `niveaus`: the levels of the family evaluated at all (bit s for slot s); the others are neither computed nor
// compared when the two sides of a joint are told apart.
void RekGetValuesAtPosition(RekContext& ctx, double& positie, int modus, int familie, int leidend,
                            const int vlaggen[4], double zoekWaarde, int staaf, int c, int d, int e,
                            const RekResultPoint* keten, int n, RekPositieAntwoord& uit, unsigned niveaus = 0xF);
// The same with the position kept outside the bar's end zones when the model's end-zone switch is on.
void RekGetValuesAtPositionOnBar(RekContext& ctx, const RekenModel& m, double& positie, int modus, int familie,
                                 int leidend, const int vlaggen[4], double zoekWaarde, int staaf, int c, int d, int e,
                                 const RekResultPoint* keten, int n, RekPositieAntwoord& uit);
void RekResetValuesCache(RekContext& ctx);

// Value of quantity 0..3 (family 3 slots), 4, 5 (family 1), 14, 15 (family 4) at a distance along a joined
// chain: one value, or two at a joint.  Returns 0, -1 or the query's error.
int RekGetBeamValuesAtDistance(RekContext& ctx, int grootheid, const RekLijst& punten, int& aantal, double w[2],
                               double& afstand);
// Mode 0: the governing value at a distance (larger magnitude at joints); modes 1..3: the next hit of a
// search from the distance on.  Returns 0, 1 (empty chain), -1, or the status of the last query (6).
int RekGetBeamMaxValueAtDistance(RekContext& ctx, int modus, int grootheid, const RekLijst& punten, double& waarde,
                                 double& afstand, double tolerantie, double stap, int voeg);

// Keeps two parallel arrays ascending by position; returns the index written.
int RekInsertSorted(std::vector<double>& waarden, std::vector<double>& posities, double positie, double waarde,
                    bool nietSamenvoegen, double tolerantie);
// Index of the point covering a distance (1e-4 m), -1 when none does.
int RekPointIndexAtDistance(double afstand, const RekLijst& punten);

// End-zone lengths of a bar projected on its axis (both 0 and false without an end zone).
bool RekGetBarEndZones(const RekenModel& m, int staaf, double& begin, double& eind);

}  // namespace kprek
