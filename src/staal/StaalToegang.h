// The flat accessors of the check data of the open project (g_Model and its analysis model): the check fields
// of a material kind (kind 1 steel, 3 timber; the steel elements of StaalVelden.h), the material kind of
// sections and bars, the steel general data's flag, and the re-initialisation of one section's steel record.
// Each answers from the model as it stands; field and beam indices are 0-based.
#pragma once

#include <vector>

#include "StaalVelden.h"

// First bar (its position in the analysis model's bar order) and bar count of check field `veld`. False, with
// both 0, when the kind has no such field.
bool Toets_GetVeldBereik(int soort, int veld, int* eerste, int* aantal);
// The check field whose bars hold analysis bar `staaf` (0-based); -1 when none does, without an analysis model
// or for a kind without check fields here (Toets_ZoekVeldVanStaaf of StaalVelden.h on the open project).
int Toets_ZoekVeldVanStaaf(int staaf, int soort);
// The first field of the run of check fields of beam `balk` and the length of that run (also returned); 0 and
// 0 when the beam has none.
int Toets_GetVeldBereikVanBalk(int balk, int soort, int* eerste, int* aantal);
// 0-based section of the first bar of check field `veld` in the analysis model; -1 without a model or field.
int Toets_GetVeldProfielIndex(int veld, int soort);
// The shape code (first 16-bit field) of that section; -1 when there is none.
int Toets_GetVeldProfielSoort(int veld, int soort);
// The per-beam index of the check fields of kind `soort`: `lijst` gets one entry per beam, {first field + 1,
// last field + 1} of the beam's run or {0, 0}. Nothing happens when the kind has no check fields. When the
// fields stop before the last beam and an analysis model exists, a field list whose last field starts beyond
// the model's bars is emptied after message 1407 (and `lijst` is left as it was); otherwise the analysis fields
// beyond the last field become check fields first. The bar order is the analysis model's own (made with its
// fields), so there is no separate order to reset.
void Toets_BouwVeldIndeling(std::vector<StaalBalkIndex>& lijst, int soort);

// Material kind of section `s` (0-based): 1 steel, 2 concrete, 3 timber by its material (or the material's
// name, or the shape); 0 out of range.
int Profiel_GetMateriaalSoort(int s);
// Material kind of the section of analysis bar `staaf`; with `vraag` the kind of section -1, that is 0.
int Staaf_GetMateriaalSoort(int staaf, bool vraag);

// The steel general record's library flag (InitBgVlag) of the open project.
int StaalAlgGeg_GetInitBgVlag();
void StaalAlgGeg_ZetInitBgVlag(int vlag);

// The steel record of section s made again from its material and profile (StaalDoorsnedeGeg_InitProfiel),
// when the per-section list holds it; then the change is reported (MeldModelWijziging (4, s, 2, 0x4000)).
void StaalGeg_HerinitElement(StaalContext& c, int s);
// The same on the open project.
void StaalGeg_HerinitAlle(int s);
