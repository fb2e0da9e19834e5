// GrafSelectie.h - the graphic selection: beams in a rubber-band rectangle and the beam selection list.
#pragma once

#include <bitset>
#include <string>
#include <vector>

class KpModel;

// The beam selection list: flags for beam indices 0 to 1023.
struct BalkSelectie {
    std::bitset<1024> vlag;
    // The list as text, numbers from 1 with ranges ("1-3,5"), at most 255 characters.
    std::string Tekst() const;
};
BalkSelectie& GetBalkSelectie();

// Whether the segment meets the rectangle (clipped), or lies wholly inside it.
bool SegmentInRechthoek(double x1, double y1, double x2, double y2, double rx1, double ry1, double rx2, double ry2,
                        bool kruisend);
// Selects the beams of the rectangle: a band drawn from right to left takes every beam whose axis meets it,
// one drawn from left to right only the beams that lie wholly inside. `omschakelen` toggles instead of adding.
// Up to 999 beams are considered. Returns the number of beams changed.
int SelecteerBalkenInRechthoek(KpModel& m, double vanX, double vanY, double totX, double totY, bool omschakelen);
