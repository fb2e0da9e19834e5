// The steel records of a project file after a whole file was read: every record brought into its current form
// so that every later reader sees current records.
//
//  - the record-length rule: a field is taken only when the stored length covers it, else its reset value;
//  - flexural buckling records (63) of older versions (stored lengths 160, 164, 172, 176, 182, 184, 112, 116; an
//    8-character name before 2.93, the 72-byte block of older fields dropped, SteelElementID from 3.24 on);
//  - lateral-torsional records (64): the second fork length merged into the first (the larger);
//  - displacement limits (65): a record of stored length 32 or less gets combination kinds 3; Wbij below 1e-10
//    reads 0; an implausible record (cantilever flag, Wbij or Wmax outside 0 .. 0.05, horizontal translation
//    outside 0 .. 5000) is reset to the library defaults of its element type;
//  - a record that fails its check (re-initialisation code outside 0 .. 4, element type outside -1 .. 8, an
//    unknown old length) is replaced by the default record of its element, with a message in the warnings
//    list; it is never dropped, so every per-element list keeps one record per element, and the load goes on;
//  - a file of an older version asks for a complete steel initialisation (flags 0xFFFF).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"
#include "StaalRecords.h"

// The flexural buckling record from its stored bytes (S of them) of a file of version `versie`; false for a
// stored length that no version wrote (before 2.93 only the lengths listed above).
bool KnikGeg_LeesOpslag(const uint8_t* data, int S, float versie, KnikGeg& r);
// The current stored form (116 bytes).
KpBytes KnikGeg_SchrijfOpslag(const KnikGeg& r);
// A displacement-limit record from its stored bytes; false when its element type or code fails the check.
bool DoorbEis_LeesOpslag(const uint8_t* data, int S, DoorbEis& r);

// The load-time rules over the steel lists of a model read from a file of version `versie`.
void StaalGegevens_NaLaden(KpModel& m, float versie);
