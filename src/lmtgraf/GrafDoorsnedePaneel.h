// GrafDoorsnedePaneel.h - the section panel of the view window: left of the beam the cross-section of the current
// beam at its section position (the beam's PositionSection) to scale, with its centroid, the next different
// section within 0.5 m in grey, the support at or after the position, the loads of the active load case at the
// position with their eccentricities, and rows with the axis offset, the
// section's number and description and its width; in the elevation a marker shows where the section is taken.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "GrafVenster.h"
#include "KpModel.h"
#include "dazar_fig.h"

// Region kind of the section marker and the section label (index: 0 for the marker, the section number for the
// label), and of a support symbol (index: support number - 1, sub-index 3).
inline constexpr int kRegioDoorsnedeMarkering = 3;

// The section (0-based) at x on the beam, or the first different one whose sector starts at or before x2: the
// sectors walked with their cumulative ends; the beam's default section beyond the last sector.
int GetSectorDoorsnedeBijPositie(KpModel& m, int balk, double x, double x2);
// The largest width and height [m] of the beam's sections (the sectors' start sections, and the default section
// when the sectors end more than 0.001 before the beam's end); both at least 0.01.
void BepaalMaxDoorsnedeMaten(KpModel& m, int balk, double* breedte, double* hoogte);
// The support number (1-based) of the first beam point at or after x that carries a support whose code has a
// second character other than a blank; 0 when none. `code` receives the point's code.
int ZoekSteunpuntBijPositie(const std::vector<OnderverdelingsPunt>& punten, double x, std::string* code = nullptr);

// A load of the active load case at the section position, collected while the span loads are drawn: distributed
// loads whose range holds the position, point loads and torsion moments from the position up to 0.5 m after it.
// Its symbol in the panel is factor x value long (model units of the view's height), standing on `basis` (the
// height it was stacked on in the elevation), at its eccentricity across the beam.
struct SnedeLast {
    int index = 0;         // position in the load case's list of the beam
    int type = 0;          // 1 distributed, 2 distributed torsion, 8 point load, 9 torsion moment
    double basis = 0;      // model units
    double factor = 0;     // model units per unit of load
    double waarde = 0;     // the load at the position (kN/m, kN, kNm); downward negative
    double excentriciteit = 0;  // EccentricityY [m]
};
inline constexpr std::size_t kMaxSnedeLasten = 25;
// Adds a load to the list unless it holds kMaxSnedeLasten already.
void VoegSnedeLastToe(std::vector<SnedeLast>& lijst, const SnedeLast& l);

// The marker in the elevation at the beam's section position: a line from a third of the support depth above
// the beam line down to `diepte` below it (at least 1.5 letter heights), then 50 mm to the right ending in an
// arrow head; two rectangles of kind 3 (index 0) over it when a region table is given.
void TekenDoorsnedeMarkering(tagTHDC* ctx, KpModel& m, int balk, KpgRegioTabel* regios, double diepte);

// Where the panel was drawn (page units): its centre, the section scale (page units per metre), the section
// shown and the next different one (-1 when none); `getekend` false when there was no room.
struct DoorsnedePaneel {
    bool getekend = false;
    double cx = 0, cy = 0, schaal = 0;
    int doorsnede = -1, volgende = -1;
    int steunpunt = 0;  // support shown (1-based), 0 none
    std::array<double, 4> label{};  // the section's label row: left, top, right, bottom
};
// The panel left of x = 0 in the room the figure leaves there (nothing when x = 0 lies left of the visible
// rectangle or the room is less than 5 mm high).
// The loads at the section stand at the centroid shifted by their eccentricity (to scale), on the axis height
// raised by their base, as arrows (distributed and point loads: downward for a negative value) or moment arrows
// (torsion), each with a region of kind 11 (index: the load's position in its case; key: the beam); an
// eccentricity above 1 mm gets its dimension in mm.
DoorsnedePaneel TekenDoorsnedePaneel(tagTHDC* ctx, KpModel& m, int balk, const VensterBeeld& beeld,
                                     KpgRegioTabel* regios, const std::vector<OnderverdelingsPunt>& punten,
                                     const std::vector<SnedeLast>& lasten = {},
                                     const std::array<double, 4>* vrijVan = nullptr);
// The outline of section `index` (0-based) at a scale (page units per metre) centred on a page point; rectangles
// for sections without an outline.
void TekenDoorsnedeContour(tagTHDC* ctx, KpModel& m, int index, double schaal, double cx, double cy);
