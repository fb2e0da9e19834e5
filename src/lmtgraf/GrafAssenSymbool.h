// GrafAssenSymbool.h - the small symbol of arrows that shows the positive directions of the axes (or of the
// internal forces): a straight arrow to the right, a straight arrow upward and a curved arrow around the origin,
// each with its label.
#pragma once

#include <array>

struct tagTHDC;

// Labels by kind: 0 "X", none, "Z" (the global axes of the beam view); 1 "V", "M", "N"; 2 "V,u", "M,phi", "N";
// any other kind no labels. x, y and the size in the context's units (the same scale both ways).
void TekenAssenSymbool(tagTHDC* ctx, double x, double y, double grootte, double ongebruikt, int soort);
// The page rectangle (left, top, right, bottom; page y runs down) the symbol and its labels cover when drawn at
// page point (x, y) on a context of unit scale; its texts measured in the figure font.
std::array<double, 4> AssenSymboolRechthoek(const tagTHDC* ctx, double x, double y, double grootte, int soort);
// A filled arrow from (x, y) to the right (horizontal) or upward (vertical), `grootte` long, its text 1.1 times
// the size beyond the origin; no text when it is null.
void TekenPijlHorizontaal(tagTHDC* ctx, double x, double y, double grootte, const char* tekst);
void TekenPijlVerticaal(tagTHDC* ctx, double x, double y, double grootte, const char* tekst);
// An arc of radius grootte / 2 around (x, y) from angle a0 to a1 (degrees) with an arrowhead at a1 when `eind`
// is negative, else at a0; its text at (x + r, y + r).
void TekenBoogPijl(tagTHDC* ctx, double x, double y, double grootte, double a0, double a1, int eind, const char* tekst);
