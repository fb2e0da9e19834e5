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
    // the length by which the bars run on past a beam end into the member that adjoins it there (a beam end
    // held rigidly, BetonBalkData::doorgaandBegin/Eind)
    double uitsteekStart = 0, uitsteekEind = 0;
    double oppervlak = 0;                    // mm2
    double veldStart = 0, veldEind = 0;      // the stretch of the beam the group serves
    double aantal = 0;                       // number of bars
    double extraSet = 0;                     // a further bar-set value: above 0 the group equals no other
    int32_t laag = 0;                        // 0..3, layer mod 2 the side
    int32_t bundeling = 0;
    double niveau = 0;                       // height of the bars in the section
    double verankeringStart = 0, verankeringEind = 0;
    double niveauStart = 0, niveauEind = 0;  // the design's level 1 mm inside the stretch's ends
    int16_t vulling = 0;                     // 1: bars laid where the layer had none over more than 100 mm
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

// ---- the bar list of a beam and its continuity pass

struct BetonBalkData;

// The slot tables of one continuity pass: per layer (0..3) three diameter slots.
struct WapSlotTabellen {
    double diameter[4][3] = {};              // 0: a free slot
    double bereik[4][3] = {};                // how far the bars of the slot reach so far [mm]
    int volgende[4][3] = {};                 // list index of the group the slot's bar continues into
    // where bars filling the layer after its groups start: the end of the stretch the groups serve, not the
    // anchored end of their bars, so that a filler laps the anchorage of the bars before it as it laps the
    // anchorage of the bars after it (a symmetric beam gets symmetric bars) [mm]
    double vulBegin[4] = {};
};

// The slot of a group of `diameter` in layer `laag`: slot 0 when it is free or holds that diameter (within
// 0.01), else slot 1 by the same test, else slot 2 (which then takes the new diameter).
int WapKiesSlot(WapSlotTabellen& t, int laag, double diameter);

// The level of a layer's bar of `diameter` in the stretch that holds x (z from the top face, mm).
double WapLaagNiveau(const BetonBalkData& d, int laag, double diameter, double x);
// The determined end of the bars of layer `laag` and `diameter` at x: the furthest physical end of the groups of
// that layer and diameter (within 0.01; from index `eerste`) whose bars hold x; x itself when none does. At most
// the beam length.
double WapBepaalStaafEinde(const BetonBalkData& d, const std::vector<LangsWapItem>& lijst, std::size_t eerste,
                           double x, int laag, double diameter);
// The first position at or after x where the level of a bar of layer `laag` and `diameter` differs by 1 mm or
// more from `niveau` (a change of section height): there a bar at that level cannot go on. The beam length when
// the level holds to the end.
double WapBepaalStaafBegin(const BetonBalkData& d, double x, int laag, double niveau, double diameter);
// Moves the group's stretch start (and its bars' start by as much) back to `bereik` when the gap between them is
// short (at most 100 mm; a longer stretch without bars is filled by WapVulGat), never before `bereik`. True when
// it moved.
bool WapVerlengBeginNaarBereik(LangsWapItem& g, double bereik);
// Moves the group's stretch end forward to `bereik` when that lies more than 1 mm beyond it; its bars reach at
// least as far.
bool WapVerlengEindBijOverlap(LangsWapItem& g, double bereik);
// Fills a stretch [van, tot] of layer `laag` without bars: a first layer of a beam takes 2 bars of its face's
// diameter (the bars that hold the stirrups), inserted into the list at `index`; second layers and floor
// elements are not filled. The number of groups inserted.
int WapVulGat(const BetonBalkData& d, std::vector<LangsWapItem>& lijst, int laag, std::size_t index, double van,
              double tot);
// After `aantal` groups were inserted at `index`: every used slot whose next index is at or after it moves on.
void WapSchuifVolgIndexen(WapSlotTabellen& t, std::size_t index, int aantal);
// The reach of a group (step of the pass): up to the start of its lap partner, else up to its own determined
// end (or the change of level before it).
void WapBijwerkSlotBereik(const BetonBalkData& d, const std::vector<LangsWapItem>& lijst, WapSlotTabellen& t,
                          double staafEinde, std::size_t i, int laag, int slot, std::size_t partner);
// Stretches of a layer without bars longer than 100 mm between the groups from `eerste` on are filled.
void WapVulTussenGaten(const BetonBalkData& d, std::vector<LangsWapItem>& lijst, std::size_t eerste,
                       WapSlotTabellen& t);
// The rest of a layer up to the beam end, when longer than 100 mm, is filled: every layer with groups and every
// layer of the pass's side.
void WapVulEindGaten(const BetonBalkData& d, std::vector<LangsWapItem>& lijst, int zijde, double lengte,
                     WapSlotTabellen& t);
// The continuity pass over the groups of one side from index `eerste` (the list's length before this side's
// groups were added): short gaps between the bars of a slot closed, each bar extended to where it has to reach
// (the start of the bar it laps with, else its own determined end), stretches of a layer without bars longer
// than 100 mm filled.
void WapVerbindStaven(BetonBalkData& d, std::vector<LangsWapItem>& lijst, int zijde, std::size_t eerste);
// Builds the beam's bar list of the data's design situation from the laid-out items: per side (top, then
// bottom) the groups of the items of that face (from their extents) and the bars of that side of the other
// items (through the item), groups of the same bars merged (WapItemsGelijk), then the continuity pass.
void BouwStavenLijst(BetonBalkData& d);

}  // namespace ruzer1
