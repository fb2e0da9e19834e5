// Steel queries and small services: the active check family, material kinds and bending directions of bars and
// elements, the ends of beams and bars, the displacement-limit requirements of the libraries, and the mappings
// between the displacement-limit choices and the load-combination types.
#pragma once

#include <vector>

#include "KpMaterialenTabel.h"
#include "StaalGeg.h"

// ---- Check family and material kinds --------------------------------------------------------------------------

// Under a Eurocode (norms 2 to 4): 2 with the concrete check, else 1 with the steel check, else 3 with the timber
// check; 0 otherwise (of the open project).
int Toets_ActieveMateriaalSoort();
// The status word of a family's check data: the steel word (kind 1), the timber word (kind 3), else 0.
int Toets_GetStatus(const KpModel& m, int soort);
// Material kind of the cross-section of analysis bar `staaf` (0-based), 0 when it has none.
int Staaf_GetMateriaalSoort(const StaalContext& c, int staaf);
bool Staaf_HeeftMateriaalSoort(const StaalContext& c, int staaf, int soort);
// True when element i has bars and every bar's cross-section is of the kind. Without an analysis model the
// beam's sectors over the element's stretch answer.
bool Veld_HeeftMateriaalSoort(const StaalContext& c, int i, int soort);
bool Veld_HeeftMateriaalSoort(const StaalContext& c, const std::vector<StaalElement>& lijst, int i, int soort);

// Direction code of a cross-section (0-based): beam profiles and boxes by their dimensions (1 when the second
// exceeds 1.001 times the first), other shapes by the profile name (0 normal, 1 turned a quarter).
int Doorsnede_Richting(const KpModel& m, int s);
// True when analysis bar `staaf` bends about its y axis (its section's direction 0 or 2), and for a bar outside
// the model.
bool Staaf_BuigtOmY(const StaalContext& c, int staaf);
// The same from the profile name of the bar's cross-section; true without a cross-section.
bool StaafProfiel_BuigtOmY(const StaalContext& c, int staaf);
// The cross-section (0-based) at the start of element i: its first bar's, or the beam's at the element start.
int StaalVeld_Doorsnede(const StaalContext& c, int i);
int StaalVeld_Doorsnede(const StaalContext& c, const std::vector<StaalElement>& lijst, int i);

// ---- Beam and bar ends -------------------------------------------------------------------------------------------

bool StaalBalk_BeginIsRand(const KpModel& m, int balk);  // edge code 1, 3, 5, 6, 7, 8
bool StaalBalk_EindIsRand(const KpModel& m, int balk);   // edge code 1, 2, 5, 6, 7, 9
bool HeeftScharnierBegin(const KpModel& m, int balk);    // the connection code releases the bending rotation
bool HeeftScharnierEind(const KpModel& m, int balk);
// Bit 1 when |dy| > 0.5 |dx| of the beam's ends, bit 2 when |dx| > 0.5 |dy|.
int Balk_Richting(const KpModel& m, int balk);
// Whether the end of analysis bar `staaf` (1-based) at node `knoop` (1-based) is restrained against rotation:
// 0 when the end itself is hinged; 1 by a rotational support of the node; else 1 when another bar meets the
// node rigidly, 0 when all others are hinged there, 1 when no other bar meets it.
int Staaf_EindIngeklemd(const StaalContext& c, int staaf, int knoop);
void Staaf_EindenIngeklemd(const StaalContext& c, int staafA, int knoopA, int staafB, int knoopB, int* a, int* b);

// ---- Displacement limits -----------------------------------------------------------------------------------------

// The deflection limits of an element type (final, additional), from the steel library with the steel bit,
// the timber library with the timber bit; otherwise the outputs stay as they are.
void BepDoorbuigingsEisen(const KpModel& m, int elementType, float* wmax, float* wbij);
// The horizontal limits (portal frame, single storey, per storey, total height) the same way.
void BepHorVerplEisen(const KpModel& m, float* a, float* b, float* c, float* d);
// Combination choices by element type (kind 1 steel; kind 3 timber: both 3).
void DoorbEis_ZetCombinatieTypen(DoorbEis& r, int soort);
// The limits of the record's element type from the libraries, then its combination choices.
void DoorbEis_InitStandaard(const KpModel& m, DoorbEis& r, int soort);
// Element class of a construction type: 1 -> 2; 2, 3, 6, 7, 8 -> 1; 4, 5 -> 3; else 0.
int ElementType_NaarKlasse(int code);
// Element class of analysis bar `staaf` (0-based): 1 for every bar of the model, 0 outside.
int Staaf_BepElementKlasse(const StaalContext& c, int staaf);
// Cantilever flags of element i: a first (last) element of its beam whose beam start (end) is no edge; none
// for class 2.
void DoorbEis_BepUitkragingen(const KpModel& m, const std::vector<StaalElement>& lijst, int i, int klasse,
                              int* begin, int* eind);

// Mappings between the displacement-limit choices (1 frequent, 2 quasi-permanent, 3 characteristic, 0 none),
// the combination types (2 characteristic, 3 quasi-permanent, 4 immediate, 7 permanent, 8 frequent) and the
// index of the displacement check (0 characteristic, 1 quasi-permanent, 2 immediate or permanent, 3 frequent).
// DoorbKeuzeNaarCombType (choice -> type) is the model's (KpMaterialenTabel.h).
int CombType_NaarDoorbKeuze(int type);
int CombType_NaarDoorbIndex(int type);
int DoorbKeuze_NaarIndex(int keuze);
int DoorbIndex_NaarKeuze(int index);
int DoorbIndex_NaarCombType(int index);
