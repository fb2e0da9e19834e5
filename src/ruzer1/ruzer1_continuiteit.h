// Bar groups along a beam (`LangsWapItem`, the beam's bar list) and two small services of the bar layout and
// of the prescribed reinforcement: the equality of two bar groups, by which the layout merges groups that hold
// the same bars, and the points of a moment line. Lengths in mm along the beam, moment-line positions in m.
#pragma once

#include <cstdint>
#include <vector>

namespace ruzer1 {

// One bar group of a beam.
struct LangsWapItem {
    int16_t index = 0;                       // its position in the beam's list
    int16_t bereik = 0;                      // range number (shown as its letter)
    int16_t zijde = 0;                       // 0 bottom, 1 top
    int16_t basis = 0;                       // non-zero: a basic bar
    double diameter = 0;
    double start = 0, eind = 0;              // the bars' physical ends (anchorage included)
    double haakStart = 0, haakEind = 0;      // hook lengths
    double oppervlak = 0;                    // mm2
    double veldStart = 0, veldEind = 0;      // the stretch of the beam the group serves
    double aantal = 0;                       // number of bars
    double extraSet = 0;                     // a further bar-set value: above 0 the group equals no other
    int32_t laag = 0;                        // 0..3, layer mod 2 the side
    int32_t bundeling = 0;
    double niveau = 0;                       // height of the bars in the section
    double verankeringStart = 0, verankeringEind = 0;
    double niveauStart = 0, niveauEind = 0;  // the design's level 1 mm inside the stretch's ends
};

// Two groups hold the same bars: diameter, start, end, level, stretch start and end and both anchorage lengths
// each differ by less than 0.05, and neither has a further bar-set value above 0.
bool WapItemsGelijk(const LangsWapItem& a, const LangsWapItem& b);

// A point of a moment line: position [m] and the values just left and just right of it.
struct MomentLijnPunt {
    double x = 0, links = 0, rechts = 0;
};
inline constexpr std::size_t kMomentLijnMaxPunten = 65000;
// Appends a point; a point less than 2 mm beyond the last one makes that one a jump instead (its right value
// becomes the new right value, its position and left value stay). Points come in increasing position. False
// (nothing written) when the line holds its largest number of points already.
bool VwapMomentLijnVoegPuntToe(std::vector<MomentLijnPunt>& lijn, double x, double links, double rechts);

}  // namespace ruzer1
