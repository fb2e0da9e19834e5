// Steel module initialisation: the norm libraries following the project's norm, the re-initialisation flags,
// the crane-runway warning and the initialisation of the steel data (complete or stepwise) that runs before the
// steel input is shown or the steel check starts.
#pragma once

#include "StaalGeg.h"

// Makes the loads, steel, concrete and composite norm libraries follow the norm code (the timber library is
// not part of this program). Nothing is switched when all four already follow it. 1 on success, 0 when a
// switch refused (the later ones are then not attempted).
int InitNormDlls(void* venster, int norm);
// Releases the norm selection of every library.
void DeselNormDlls();

// The crane-runway warning "STL_KRAANBAAN_WAARSCHUWING", once: when a per-cross-section record chose a class
// below 3 and a load case is a crane-runway case.
void KraanbaanWaarschuwing(StaalContext& c);

// The initialisation of the steel data. `c.rek` is taken from the driver's conversion of `c.m`. 1 when the
// steel data are ready, 0 when the initial data were not confirmed or the conversion or a norm switch failed.
// Without steel data (GetStaalAlgGeg(0) null) it refuses with a message and returns 0.
int StaalGeg_Initialiseer(StaalContext& c);
// The same on an analysis model the caller converted (tests, benchmarks, the unattended run): no driver.
int StaalGeg_InitialiseerMet(StaalContext& c);
