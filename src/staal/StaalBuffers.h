// Profile and material buffers of a steel check: per combination type (1 every type but fire, 6 fire) one profile
// record per cross-section entry and one material record per material, built from the model and its steel data
// into the buffer set of the run that owns them (nothing of them is kept by the steel library or the process); the
// copy of the buffers into a work record, and three model-wide profile tests.
//
// Buffer entry i belongs to cross-section i: a per-cross-section record whose first buffer index is still -1
// (made after the last conversion) gets index i and one entry before the buffer is built, and no entry is
// written outside the buffer. A cross-section without the steel flag, or with the flag but no yield strength
// (no material), gives an empty entry.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "StaalGeg.h"
#include "kpstl_werkrecord.h"

// The buffers of one run.
struct StaalBufferSet {
    std::array<std::vector<KpstlPg>, 2> profielen;  // [0] combination types other than fire, [1] fire (type 6)
    std::vector<KpstlMg> materialen;
    std::vector<KpstlPg>& Profielen(int type) { return profielen[type == 6 ? 1 : 0]; }
    const std::vector<KpstlPg>& Profielen(int type) const { return profielen[type == 6 ? 1 : 0]; }
};

// Builds the profile buffers of types 1 and 6 (and the material buffer) where the set has none yet. 0 on success,
// 3 on failure (after the message "REK_MEMORY" when memory failed).
int StaalBuffers_Aanmaken(StaalContext& c, StaalBufferSet& b, KpstlWerkRecord* werk = nullptr);
// Fills the buffers of one combination type (they must have their size); with a work record the buffers are
// copied into it at the end. False on failure.
bool StaalProfBuffer_Vullen(StaalContext& c, StaalBufferSet& b, int type, KpstlWerkRecord* werk = nullptr);
void StaalMatBuffer_Vullen(StaalContext& c, std::vector<KpstlMg>& materialen);
// The extra data of the profile entry of cross-section e: the composite record of a concrete-filled tube (from
// the section and its materials), section and surface data records where the library needs them. The
// Sigmabeam and Deltabeam records are not made: the profile library holds no data of those profiles.
std::optional<KpstlExtraPg> StaalProfExtra_Aanmaken(StaalContext& c, const char* naam, int e);
// Copies the profile buffer of a combination type (twice) and the material buffer into the work record.
bool StaalBuffers_NaarWerkrecord(const StaalBufferSet& b, int type, KpstlWerkRecord* werk);

// Model-wide profile tests over the cross-sections: an integrated profile, a castellated or cellular beam, a
// concrete-filled tube.
bool Model_HeeftGeintegreerdeProfielen(const KpModel& m);
bool Model_HeeftRaatProfielen(const KpModel& m);
bool Model_HeeftProfielKenmerk9(const KpModel& m);
