// Load data of the project as a whole: regeneration of the generated combinations before analysis, standard load cases, term refresh and conversion of older projects, copying span loads between load cases, deleting all combinations, type conversion after a norm change.
#pragma once

#include <vector>

#include "KpBelasting.h"
#include "VrSmallQueries.h"

// Bit of general-data status word 5: the load cases changed since the last generation.
inline constexpr int16_t kStatusBelGevGewijzigd = 0x40;

// Refreshes the psi markers and the has-loads flag of every load case; sets
// the load-cases-changed bit when any of them changed. Returns whether one changed.
bool BelGevallen_BijwerkenGevuld();
// Whether load case i holds a load (its own lists or a span load on a beam).
bool BelGevallen_HeeftBelasting(int i);
// Deletes, from the last to the first, every generated combination the user did not edit.
void Combinaties_WisGegenereerde();

// Before analysis, output and the spy: regenerates the generated combinations
// when the load cases changed and the generator is on (asking when `vragen`).
// 0 when the user declined (the generator is then off), else 1.
int GenereerCombinatiesIndienNodig(void* frame, bool vragen);
int GenereerCombinatiesIndienNodigWerker(void* frame, bool vragen, bool verversen);

// Combinations that hold used terms beyond the tenth slot (their numbers from
// 1); the analysis takes only the first ten.
std::vector<int> CombinatiesMetTermenVoorbijTien();
// Warns once about such combinations; returns their number.
int WaarschuwTermenVoorbijTien(void* owner);

// Two standard load cases (permanent, variable) when the model has none, then the combinations.
void StandaardBelastingenMaken(void* frame, bool vragen, int aantal);
// Deletes all combinations (asking) and makes the standard load data again.
void StandaardBelastingenHerstellen(void* frame);
// Output intensity types and missing descriptions of the combinations from `eerste` on; true when a type changed.
bool Combinaties_TermenBijwerken(int eerste);
// Older projects: combinations of types 0 and 1 become 1 and each gets a characteristic partner.
void Combinaties_Omzetten(void* frame, int aantal);

// Copies the span loads of load case s into t (a new load case when t is at the count).
bool KopieerVeldlastenNaarGeval(int s, int t, bool vervang);
// Deletes every combination after a Yes; false when kept.
bool VerwijderAlleCombinaties();
// Frees the own lists of a load case.
void VrijBelastingGevalLijsten(int index);
// The change report of the combination and load-case tables.
void MarkeerModelGewijzigdNaTabel(int melding, int index, int vlaggen);
// After loading: the combination types of the norm; 2 a type changed, 1 terms removed, 0 nothing.
int ConverteerCombinatieTypen(int norm);

// Installs what the shared queries and the combination-type unit ask of the loads:
// the types of the combinations, the norm code, the envelope lists and texts.
void KpBelastingDienstenInstalleren(VrSmallQueryServices& s);
