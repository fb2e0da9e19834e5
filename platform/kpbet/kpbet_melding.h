// Messages of the concrete library: a list of message records with priorities, sorting and finding.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kpbet {
// Message codes (KPBETMLD) of the concrete checks.
enum KPBETMLD : int {
  KPBETMLD_GEEN = -1,
  KPBETMLD_DWK_VRDMAX = 10,        // shear stress above v_Rd,max
  KPBETMLD_DWK_GEEN_BEUGELS = 11,  // no stirrups possible
  KPBETMLD_DWK_HOH_TE_KLEIN = 12,  // stirrup spacing below the smallest spacing
  KPBETMLD_DWK_OPGEBOGEN = 13,     // bent-up bars needed
  KPBETMLD_BUIG_DRUKWAP = 20,      // compression reinforcement needed
  KPBETMLD_BUIG_ONMOGELIJK = 21,   // the section cannot resist the moment
  KPBETMLD_BUIG_MINIMUM = 22,      // minimum reinforcement not met
  KPBETMLD_BUIG_DRUKZONE = 23,     // compression zone too large
  KPBETMLD_HEFBOOMARM = 24,        // no lever arm: the section cannot be checked
  KPBETMLD_DWK_ONBEKEND = 53,      // shear check failed for another reason
};
// Message kinds and priorities.
enum MeldingSoort : int { MELDING_INFO = 0, MELDING_WAARSCHUWING = 1, MELDING_FOUT = 2 };
}  // namespace kpbet

// One message: text table and number, its text, priority, key, position along the beam, values and kind.
struct KpbetMelding {
  std::string tabel;         // text table of the message
  int nummer = 0;            // number in that table (a KPBETMLD code for the library's own messages)
  std::string tekst;         // text, with the argument text filled in
  int prioriteit = 0;        // higher is more important
  int sleutel = 0;           // caller's key (beam, section number)
  double positie = 0.0;      // position along the beam [mm]
  double waarden[4] = {-999999999.0, -999999999.0, -999999999.0, -999999999.0};  // -999999999: no value
  int soort = kpbet::MELDING_INFO;
};

using KpbetMeldingLijst = std::vector<KpbetMelding>;

// Text reference of a message: table, number and text.
struct KpbetMeldingTekst {
  const char* tabel = "";
  int nummer = 0;
  const char* tekst = "";
};

// Appends a copy of a message; 1 when appended.
int KPBET_AddMelding(KpbetMeldingLijst* lijst, const KpbetMelding* melding);
// Appends a new message; "%s" in the text is replaced by argTekst. Values may be null (no values).
int KPBET_AddMeldingA(KpbetMeldingLijst* lijst, const KpbetMeldingTekst& tekst, int prioriteit, int sleutel,
                      const double* waarden, int soort, double positie, const char* argTekst);
// Sorts by kind (errors first), priority (high first), key and position; stable for equal messages.
void KPBET_SorteerMeldingen(KpbetMeldingLijst* lijst);
// Index of the first message with this table and number (and key when sleutel >= 0); -1 when none.
int KPBET_FindMelding(const KpbetMeldingLijst* lijst, const char* tabel, int nummer, int sleutel);
// Highest priority in the list (0 for an empty list).
int KPBET_MaxPrioriteit(const KpbetMeldingLijst* lijst);
// The same as KPBET_FindMelding.
int KPBET_ZoekMelding(const KpbetMeldingLijst* lijst, const char* tabel, int nummer, int sleutel);
// 1 when the list holds messages.
int KPBET_IsMeldingen(const KpbetMeldingLijst* lijst);
// Priority of a library message code: errors of resistance 3, detailing and minimum warnings 2, others 1.
int KPBET_GetMeldingPrio(const char* tabel, int nummer);
// Highest kind (MeldingSoort) in the list; -1 for an empty list.
int KPBET_GetMaxErnstSterkte(const KpbetMeldingLijst* lijst);
// Message code of a reinforcement status (the bending statuses) and of a lever-arm status (non-zero: no lever
// arm); -1 for success.
int KPBET_ConvertWapError2BetonMelding(int status);
int KPBET_ConvertHefboomArmError2BetonMelding(int status);
// Writes the list, one message a line ("table number kind priority key position text"), for tracing.
void KPBET_DebugPrintMeldingen(const KpbetMeldingLijst* lijst, std::FILE* uit);
// Message code of a bending status (1007, 1011, 1012, 1013, 1016, 1017); -1 for success and unknown codes.
int KPBET_ConvertBuigError2BetonMelding(int status);
