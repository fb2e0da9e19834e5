// Profile and material buffers of the steel library: per combination type (1 fundamental, 6 fire) one profile
// record per cross-section entry and one material record per material, built from the model and its steel data
// and handed to the library's buffer registry; the copy of the buffers into a work record, their release, and
// three model-wide profile tests.
//
// Buffer entry i belongs to cross-section i: a per-cross-section record whose first buffer index is still -1
// (made after the last conversion) gets index i and one entry before the buffer is built, and no entry is
// written outside the buffer. A cross-section without the steel flag, or with the flag but no yield strength
// (no material), gives an empty entry.
#pragma once

#include <optional>

#include "StaalGeg.h"
#include "kpstl_werkrecord.h"

// Builds the profile buffers of types 1 and 6 (and a material buffer) where the library has none; leaves type
// 1 selected. 0 on success, 3 on failure (after the message "REK_MEMORY" when memory failed).
int StaalBuffers_Aanmaken(StaalContext& c, KpstlWerkRecord* werk = nullptr);
// Fills the buffers of one combination type (they must have their size); with a work record the buffers are
// copied into it at the end. False on failure.
bool StaalProfBuffer_Vullen(StaalContext& c, int type, KpstlWerkRecord* werk = nullptr);
void StaalMatBuffer_Vullen(StaalContext& c);
// The extra data of the profile entry of cross-section e: the composite record of a concrete-filled tube (from
// the section and its materials), section and surface data records where the library needs them. The
// Sigmabeam and Deltabeam records are not made: the profile library holds no data of those profiles.
std::optional<KpstlExtraPg> StaalProfExtra_Aanmaken(StaalContext& c, const char* naam, int e);
// Copies the profile buffer of the selected type (twice) and the material buffer into the work record.
bool StaalBuffers_NaarWerkrecord(KpstlWerkRecord* werk);
// Releases the profile buffers of types 6 and 1 (type 0 selected afterwards), and the material buffer.
void StaalProfBuffers_Vrijgeven();
void StaalMatBuffer_Vrijgeven();
void StaalBuffers_Vrijgeven();  // both

// Model-wide profile tests over the cross-sections: an integrated profile, a castellated or cellular beam, a
// concrete-filled tube.
bool Model_HeeftGeintegreerdeProfielen(const KpModel& m);
bool Model_HeeftRaatProfielen(const KpModel& m);
bool Model_HeeftProfielKenmerk9(const KpModel& m);
