// Load-combination generator: settings initialisation per norm, the generation run through the loads library, descriptions and ordering.
#pragma once

#include "KpBelasting.h"

// The defaults of the generator settings for a norm code (new project, read,
// norm change, import). Returns the record.
BelGenAlgGeg& BelGenInstellingenInit(BelGenAlgGeg& r, int norm);
// The reliability class of the model's generator settings.
int BelGen_GetBetrouwbaarheidsKlasse();
void BelGen_ZetBetrouwbaarheidsKlasse(int klasse);
// The generator's second value: its reference period in years (the record's field after the reliability class).
int BelGen_GetWaarde2();
// The generator is on ("LoadGeneratorStatus" not 0).
bool BelGen_IsActief();

// Generates the combinations with the loads library (EN 1990 6.4.3) from the
// settings and the two tables; shows the library's messages and gives the
// generated, unedited combinations their descriptions. Returns the library's
// code, or -3 when the description texts cannot be read.
int GenereerBelastingCombinaties(void* frame, const BelGenAlgGeg& gen, int bestaandeBouw, int voor2003,
                                 int verbouwAfkeur, VrDynArray* belGevallen, VrDynArray* combinaties);

// -1, 0 or 1: rank of the type (1, 2, 3, 4, 8, 7, 5, 6, 9, 10, 0), number of
// sets, then term by term load case (lower first) and factor in hundredths (larger first).
int VergelijkCombinaties(const LoadCombination& a, const LoadCombination& b);
// Orders the sets of generated combinations and, with the setting
// "TekInstAlg"/"AutoSortBC" on, the whole table.
void SorteerGegenereerdeCombinaties(void* frame, VrDynArray* belGevallen, VrDynArray* combinaties, int n);
// The setting "AutoSortBC" (a test may set it without the settings file).
bool IsAutoSortBC();
