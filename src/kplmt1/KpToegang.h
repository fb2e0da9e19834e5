// The flat accessors of the open project (g_Model) that the rest of the program and the shared
// libraries call instead of reaching into the model block: tables, general data, active checks, beams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"
#include "KpUndo.h"

// ---- tables (indices 0-based)
int Stramienen_GetAantal();
Stramien* Stramienen_GetData();
int Stramienen_GetGereserveerd();
int Stramienen_GetMaximum();
void Stramienen_ZetAantal(int n);  // the caller has filled the records; clamped to what is reserved
int Materialen_GetAantal();
Materiaal* Materialen_GetData();
VrDynArray* Materialen_GetTabel();
// Replaces the material table object by `tabel` (made with VrGArrayCreate; the model owns it from here on)
// and destroys the previous one. The same table again changes nothing.
void Materialen_ZetTabel(VrDynArray* tabel);
int Doorsneden_GetAantal();
// The stored image of the first section (870 bytes each, in order); null without sections.
const uint8_t* Doorsneden_GetData();
// The section table: the sections with their stored images and stacked parts.
std::vector<KpDoorsnede>& Doorsneden_GetTabel();
int SteunpuntTypen_GetAantal();
int BelGevallen_GetAantal();
LoadCase* BelGevallen_GetData();
LoadCase* BelGevallen_GetRecord(int i);  // null out of range
// The status word of the load-case and combination tables: their descriptors' current-record word.
int BelGevallen_GetStatus();
int Combinaties_GetStatus();
void BelGevallen_ZetAantal(int n);
int Combinaties_GetAantal();
LoadCombination* Combinaties_GetData();
int Combinaties_GetMaximum();
VrDynArray* Combinaties_GetTabel();
void Combinaties_ZetAantal(int n);
int Combinaties_GetMaxTermen();  // 10 load-case terms per combination
int Balken_GetAantal();
int Balken_GetAantalVeldenEerste();  // 0 without beams
int Knopen_GetAantal();
int Knopen_GetGereserveerd();
void Knopen_ZetAantal(int n);
// x, y, z of node i; out of range: zeros when `wissen`, else left as they are.
void Knopen_GetCoordinaten(int i, double& x, double& y, double& z, bool wissen);
// Sets x, y, z of node i, optionally clearing the record first; out of range: nothing.
void Knopen_ZetCoordinaten(int i, double x, double y, double z, bool wissen);
int WapDoorsneden_GetAantal();
// The reinforced-section table and the stored image of its first record (2392 bytes; null without any).
std::vector<KpWapDoorsnede>& WapDoorsneden_GetTabel();
uint8_t* WapDoorsneden_GetData();
void WapDoorsneden_ZetAantal(int n);
UndoLijst& UndoLijst_Get(int i);  // 0 undo, 1 redo
// The tip of the undo button (command 15000): the text of the undo list's only step; empty for any other
// command or when the list holds more or fewer steps than one.
std::string UndoKnopTekst(int commando);
std::string UndoActieTekst_Via(int actie);  // UndoActieTekst
// Resets the open project as a new one (no save question, the undo store emptied, one first beam), the
// application's reset hook told; `frame` owns any message. True when it succeeded.
bool Model_InitNieuw(void* frame = nullptr);

// ---- general data
int AlgGeg_GetBerType();
void AlgGeg_SetBerType(int type);
int AlgGeg_GetNorm();
bool AlgGeg_IsEurocode();
bool AlgGeg_IsEurocodeVia();
int AlgGeg_GetStatus(int i);  // 0 for i outside 0..9
void AlgGeg_ZetStatus(int i, int waarde);
int AlgGeg_GetStaalStatus();  // status word 3
int AlgGeg_GetStatus4();
bool AlgGeg_IsVoorgespannen();  // concrete (bit 1) with "-IsPreStress"
bool AlgGeg_IsBestaandBouwwerk();
bool AlgGeg_IsVoor2003();
int AlgGeg_GetVerbouwOfAfkeur();
bool IsVoorgespannenActief();

// ---- active checks: only under a Eurocode (Standard 2 or 4)
bool IsBetonToetsing();
bool IsStaalToetsing();
bool IsHoutToetsing();
bool IsVerbindingToetsing();  // never: the connections check is not part of this program
bool IsCombinatieTypeAanwezig(int type);
bool Combinaties_HeeftType(int type);
bool HeeftCombinatieTypeOnmiddellijk();
// A concrete check is active and the report's concrete-output switch is on.
bool IsBetonUitvoerGekozen();
// A camber is defined: under an active steel or timber check some displacement-limit record of that material
// (40 bytes) has a camber above 0.001 in absolute value; otherwise, under an active concrete check, the
// concrete general data's camber factor is above 2.220446e-16 in absolute value.
bool HeeftNietNulToetsWaarde();

// ---- beams
int Balk_GetEdgeCode(int i);  // 0 out of range
void Balk_SetEdgeCode(int i, int code);
bool Balk_BeginIsRand(int i);  // edge code 1, 3, 5, 6, 7 or 8
bool Balk_EindIsRand(int i);   // edge code 1, 2, 5, 6, 7 or 9
// The beam's name (at most 23 characters) cut at `lengte` with ".." appended when longer.
std::string Balk_GetNaamKort(int i, int lengte);
float Balk_GetLengteEerste();  // 0 without beams
std::string NummerTekst(int i);  // i + 1 in decimals
// The range in the text of NummerTekst (i) (LeesBereik: the number of items read; last = first for one number).
int LeesNummerBereik(int i, int32_t* eerste, int32_t* laatste);
// The name proposed for beam i after beam i - 1 (Balk_StelNaamVoor of KpUndo.h on the open project).
std::string Balk_StelNaamVoor(int i, int lengte);
// After the reinforced section of section `index` (0-based) changed: the beams with prescribed reinforcement on
// it lose it, the engineer told once by "VWAP_WYZ_WAP" (owner `venster`). True when any beam lost it.
bool ControleerVoorgeschrevenWapeningNaWijziging(void* venster, int index);
// The open project has not been read or saved yet (its project version still -2.0 or below).
bool IsProjectStatusNieuw();
int ConstanteTwee();  // 2
int GetZeven();       // 7

// ---- change reports of the shared libraries
// A model change reported by a shared library, passed on as ModelGewijzigd (k, 1) with k by the change kind:
// 4 gives 8 (12 when `masker` is 256), 7 gives 2, 29 goes by the material kind of the check (GetNormSoort:
// 1 as kind 4, 3 gives 16, another gives 3), any other kind gives 3. Returns k.
int MeldModelWijziging(int soort, int index, int sub, int masker);
// A material change: kind 6 is ModelGewijzigd (1, 1) (returns 1); another kind reports nothing (returns 0).
int MeldMateriaalWijziging(int soort);
