// Loads read from a project file: the upgrades of load-case records of older versions with their messages,
// the check of every span load read (binary and XML), and the repairs of load cases, combinations and
// prescribed displacements after the last record of a binary file.
//
// The project readers call these functions; the model they work on is the one being read (not yet the open
// project). Messages go through the program's message boxes (text tables of the resource library); a
// damaged span load is reported in the warnings list.
#pragma once

#include "KpModel.h"

// A load case of record 26 (the older layout, already widened to the current one), number n (index + 1):
// the momentary and self-weight factors of files before 1.9299, the erection type before 2.3599, the
// permanent kind of load cases with self weight before 2.4099, the load/unload kinds other than 0 and 4,
// the category, duration class and psi factors before 2.569 and the load-case type before 2.7399.
void BelGevOudNaLezen(KpModel& m, LoadCase& r, int n, float versie);
// A load case of record 35: the prestressing kind of generated load cases before 2.8699, the load-case type
// before 2.7399 and the regeneration mark of Status_05 before 2.9399.
void BelGevNieuwNaLezen(KpModel& m, LoadCase& r, int n, float versie);

// A span load read for beam `balk`, load case `belGev`, position `index` (all 0-based): the description cut
// of files before 2.4101 (versie < 0: an XML file) and the check of its values
// (VeldLast_ControleerGelezen); a repaired load is reported in the warnings list ("BEST_VELDLAST_WARN").
// Returns whether the load was whole.
bool VeldLastNaLezen(KpModel& m, FieldLoad& r, int balk, int belGev, int index, float versie);

// After the last record of a binary file: the prescribed displacements per load case of files before 1.03,
// the beam-profile materials before 1.1199, the reinforced sections' top-layer and lattice fields, the
// load-case and combination repairs (psi factors, terms of checkerboard cases, types, the load-case type
// repair, leading load-case types, psi coupling, intensity types out of range, generation types), each with
// its message.
void BelastingenNaLaden(KpModel& m, float versie);

// In the first beam's prescribed-displacement list, every element tied to a load case (its load-case word,
// bytes 4-5, above 0) gets load case 0 and is dropped when an earlier kept element has the same first two
// words (point and direction); when any was tied, "BEST_VVERP_BG". Returns whether any was tied.
bool VerplaatsingenSamenvoegen(KpModel& m, void* venster);

// A project of the former Dutch standard (Standard 1) becomes a project without a norm: Standard and
// CalculationType 0; the load generator's settings those of a new project without a norm (its generation
// switches off); every load case LoadUnloadType 0, its action type and category from its LoadCaseType (load
// library), the load category of that action category with its psi factors (1.0 without a norm), duration
// class 0 for permanent load cases (LoadCaseType 1) and 2 otherwise, the permanent duration mark 1 and
// AnyLoadsPresent from its own loads and the span loads of the beams; in every combination each term slot that
// names an existing load case intensity type 1 for a permanent load case, else 2, and the generation fields
// cleared (Generated 0, DesignCase -1, formula, generation type and prestress 0, LeadingLoadCaseType -1,
// Flags: edited by the user); the bar data, bar groups and ranges of every reinforced section emptied.
void TgbNaarGeenNorm(KpModel& m);
