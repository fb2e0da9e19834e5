// Combination rules: set order of generated combinations, equality, leading action, intensity types of the output, permanent factors.
#pragma once

#include "KpBelasting.h"

// ---------------------------------------------------------------- set order
//
// n: the number of sets looked at (10 at every call site).

// Sets from the first on whose load case has ActionCategory 1; stops at NumberOfSets.
int CombVoorloopSets(const LoadCombination& c, const VrDynArray* belGevallen);
// First set below NumberOfSets of a load case of a category other than 0 and 1 with intensity type 2; -1 none.
int CombEersteTeVerplaatsenSet(const LoadCombination& c, const VrDynArray* belGevallen);
// From `from` on: the sets of intensity type 2 first, then the other sets
// with a load case, each group in its order; empty sets dropped.
void CombSorteerSets(LoadCombination& c, const VrDynArray* belGevallen, int from, int to);
// Orders the sets of every generated combination the user did not edit.
void CombSorteerAlleSets(VrDynArray* combinaties, const VrDynArray* belGevallen, int n);
// Same type and the same used sets (number, intensity type, factor within 0.001) among the first n.
bool CombGelijk(const LoadCombination& a, const LoadCombination& b, int n);

// --------------------------------------------------------- leading action

// The two permanent partial factors of the fundamental combinations.
bool BelComPermanenteFactoren(double* hoog, double* laag);
// Whether load case `belGev` (index) is the leading variable action of combination `comb` (slot: its term).
bool BelComIsLeidendeBelasting(int comb, int belGev, int slot);
// The same question in the form of the combination window.
bool BelComLeidtBelGev(const LoadCombination& c, int belGev);
// The leading load case of a combination, -1 when none.
int BelComLeidendBelGev(const LoadCombination& c);

// ------------------------------------------------------ output intensity

// Intensity type of a term as the output assigns it (type t, LoadUnloadType a, leading, wind, program kind).
int BelComUitvoerSoort(int type, int loadUnloadType, bool leidend, int ongebruikt, bool wind, int programmaSoort);
// 3 under norm code 1; otherwise 4 + the psi number of the loads library (2 when it asks for the full value).
int BelComPsiNummer(int type, bool leidend, bool wind);

// ------------------------------------------------------------ type usage

// Sets vlaggen[t] for every type 1..10 some combination has; 0 when n < 12.
int BelComTypesGebruikt(int* vlaggen, int n);
// Equality of two combinations of the table: the same type and the same
// used terms among all 25 slots.
bool BelComGelijk(int a, int b);
// The next combination-type code.
inline int& IncBelComType(int& type) { return ++type; }
// The text of a type (marked as used for the glossary) in a process-wide buffer.
const char* BelComTypeTekstBuffer(int type);
