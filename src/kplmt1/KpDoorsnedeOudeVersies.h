// Conversions of the cross-sections of older project files that need the whole model (its materials and the
// profile library), run after the records are read: library values, notional size, the top layer's material,
// composed profiles and strip names. Versions as the file states them ("older than V": v < V).
#pragma once

#include "KpModel.h"

// Before the stored values are re-determined: files older than 1.1199 take a library section's values from the
// library (a beam profile its valid openings and the library's torsion constant); files older than 2.2599 get
// the automatic notional size, worked out anew for concrete sections; every file: the top layer of a concrete
// section whose material is gone or not of concrete gets the section's material, with "DRUKLAAG_ERR_MAT" when
// `melden`.
void DoorsnedenOudeVersieVoorHerbepalen(KpModel& m, float versie, bool melden);
// Files older than 2.8199: a composed profile ("2*UNP200") is built anew from the profile library.
void DoorsnedenSamengesteldHerbouwen(KpModel& m, float versie);
// Files older than 2.9699: a strip turned on its side, "P10x200Z", becomes "STRIP200x10" (200 wide, 10 high).
void DoorsnedenStripNamen(KpModel& m, float versie);
