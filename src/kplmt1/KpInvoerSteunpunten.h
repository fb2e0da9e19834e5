// Support and support-type input: cell edits of the supports table, placing and moving supports on beams,
// renumbering, the support-type records of the dialog and the one pile-size reader.
#pragma once

#include <string>
#include <string_view>

#include "KpModel.h"

// The supports table of the input holds at most 1001 supports.
inline constexpr int kInvoerMaxSteunpunten = 1001;
inline constexpr int kSteunpuntKolommen = 7;

int SteunpuntAantal(KpModel& m);
// The text of a supports-table cell as the table shows it.
std::string SteunpuntCelTekst(KpModel& m, int r, int kolom);
// The cell edit of the supports table (row r, column 0..5; r may be the count: a new support). Results as
// the beams table: 0 accepted, 3 refused. A position outside the beam shows STP_BUI_BALK and keeps the old
// text. The spans of the beams that carried the support before and after are recomputed.
int SteunpuntZetCel(KpModel& m, int r, int kolom, std::string_view tekst, bool plakken = false);
// Stores record rec at index i (appends when i is the count): undo, spans, current beam. False when full.
bool SteunpuntToevoegen(KpModel& m, int i, const Steunpunt& rec);
// A new support at position p on beam b (refused below -0.1 or beyond the length + 0.1; clamped).
bool ZetSteunpuntOpBalk(KpModel& m, int b, double p);
// Moves support i to position p of beam b (p within [-1, length + 1], clamped): undo, spans of both beams.
bool VerplaatsSteunpunt(KpModel& m, int i, int b, double p);
// Deletes support i (undo, spans).
bool SteunpuntVerwijder(KpModel& m, int i);
// Sorts the supports: 0 per beam by position, 1 by plan x then y, 2 by y then x. Not registered for undo.
void SteunpuntenHernummer(KpModel& m, int modus);

// ---------------------------------------------------------------- support types

int SteunpuntTypeAantal(KpModel& m);
// The record of a new first type: all zero but a fixed vertical translation and a minimum distance of 0.5.
SteunpuntType SteunpuntTypeStandaard();
// Appends a type: a copy of the last one, or the default for the first. Its index; -1 when full.
int SteunpuntTypeToevoegen(KpModel& m);
// Stores the dialog's record at index i (new or changed, undo kind 19); count = max(count, i + 1).
bool SteunpuntTypeBewaar(KpModel& m, int i, const SteunpuntType& rec);
// Deletes type i unless supports use it (text table 1209 with their numbers); later type numbers of the
// supports move down by one. False when refused.
bool SteunpuntTypeVerwijder(KpModel& m, int i);
// DefaultAcadBlock of each type: the number of earlier types of its PileType that use the default block.
void NummerSteunpuntTypen(KpModel& m);
// "Paal%d" or "Paal_R%d" of the type's running number + 1.
std::string SteunpuntTypeBlokNaam(const SteunpuntType& t);
// The validation ranges of the Z spring limits by spring type (0 "Normaal", 1 "Trek", 2 "Druk").
void ZetVeerGrensBereik(int veerType, double& ondMin, double& ondMax, double& bovMin, double& bovMax);
// The limits a spring type sets when it is chosen, and their texts ("%.3g"; the lower empty for "Trek",
// the upper empty for "Druk").
void VeerTypeGrenzen(int veerType, float& onder, float& boven, std::string& onderTekst, std::string& bovenTekst);
// Checks a type's fields against their ranges; false with the field's name in veld.
bool SteunpuntTypeGeldig(const SteunpuntType& t, std::string* veld = nullptr);

// The pile size of a pile-size text in mm. One rule for every caller: a number above 10 is millimetres, a
// number of at most 10 is metres (0.4 is 400 mm, 8 is 8000 mm); "rond"/"round" followed by a size is round.
// Result 1 when the text is one number (or "a x a"), 0 otherwise (the size is then the first number found).
int GetPaalAfmeting(const char* tekst, int& mm);
int GetPaalAfmeting(const SteunpuntType& t, int& mm);
// The shape of a pile: size, round flag; result 1 when the size is certain.
int LeesPaalVorm(const char* tekst, int& mm, bool& rond);
