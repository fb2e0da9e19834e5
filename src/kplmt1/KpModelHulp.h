// Small operations on the model records: the fire settings of the concrete general data, beam ends at a node,
// the immediate combination type, and the translation of project, load-case and combination texts into the
// interface language.
#pragma once

#include <string>

#include "KpModel.h"

// The heated side (FireExposureSide) and the required fire duration in minutes (FireResistanceInMinutes) of
// the concrete general data.
int GetVerhittingszijde(const KpModel& m);
int GetBrandduur(const KpModel& m);
// The fire check is needed: fire resistance on, a combination of type 6 (fire) and a fire duration above 0.
bool IsBrandToetsNodig(const KpModel& m);
// The number of beam ends whose reference names node `knoop` (1-based); -1 for a node of 0 or below.
int TelBalkEindenOpKnoop(KpModel& m, int knoop);
// Whether a combination has the immediate type of the project's norm.
bool HeeftOnmiddellijkeCombinatie(const KpModel& m);

// Replaces every variant of the lines of a translation table ("Dutch;German;English;English") in the text by
// the word of the interface language; at most `grootte` - 1 characters are kept.
std::string VertaalMetTabel(const std::string& tekst, std::size_t grootte, const char* tabel);
std::string VertaalBelComTekst(const std::string& tekst);   // 36 characters, "IDTXT_ZEBLIB_VERTAALTEKSTEN_BELCOM"
std::string VertaalBelGevTekst(const std::string& tekst);   // 36 characters, "IDTXT_ZEBLIB_VERTAALTEKSTEN_BELGEV"
std::string VertaalProjectTekst(const std::string& tekst);  // 100 characters, "IDTXT_ZEBLIB_VERTAALTEKSTEN_PROJECT"
// The general data's Dimensions text and the names of every load case and combination translated.
void VertaalStandaardNamen(KpModel& m);
