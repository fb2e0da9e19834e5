// The values of the prescribed reinforcement that the output spy shows at a point of the current beam: per side
// the required and the provided area, the design moment of the mode's moment type and the moment the provided
// bars resist; on request the section there with its bars, for the spy's section view.
#pragma once

#include <array>
#include <vector>

#include "KpModel.h"
#include "kputl_outline.h"

namespace ruzer1 {

// A bar of the section view: its centre in section coordinates (mm, y upward) and its diameter.
struct VwapSpionStaaf {
    double x = 0, y = 0, diameter = 0;
    int laag = 0;                            // 0 first bottom, 1 first top, 2 second bottom, 3 second top
};

struct VwapSpionUitvoer {
    double positie = 0;                      // mm along the beam, limited to the beam
    // [0] bottom, [1] top
    std::array<double, 2> nodig{};           // required area for the design moment (mm2)
    std::array<double, 2> aanwezig{};        // area of the bars that cross the position (mm2)
    std::array<double, 2> Med{};             // design moment stretching the side (kNm, absolute)
    std::array<double, 2> Mrd{};             // moment the bars resist stretching the side (kNm, absolute)
    // The section view (filled with `metDoorsnede`): the outlines of the section and its bars at the position.
    std::vector<std::vector<ContourPunt>> contouren;
    std::vector<VwapSpionStaaf> staven;
};

// The values at `positie` (m) along beam `balk` (0-based), limited to the beam; all start at 0. The provided
// area is that of the bars the ranges give the section there; the design moment per side is the envelope of
// the combination type of the mode's moment type at the point (the ultimate one for the strength and fire types,
// the serviceability one for the others), its required area the library's design of the section for it, and the
// resisting moment that of the section with the provided bars of both faces. False when the beam is not the
// model's current beam, has no concrete data, no concrete section at the position, the analysis holds no such
// envelope, or the section cannot be designed for a side's moment (beyond its capacity).
bool VwapSpionWaarden(KpModel& m, int balk, double positie, VwapSpionUitvoer& uit, bool metDoorsnede = false);

}  // namespace ruzer1
