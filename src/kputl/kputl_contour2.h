// Outlines from a rectangle, from a library profile's points and text-to-number; surfaces (OppervRecord) and their release.
#pragma once

#include <cstdint>

#include "kputl_outline.h"
#include "kputl_profielvorm.h"

// The closed rectangle (x1, y), (x2, y), (x2, y + h), (x1, y + h), (x1, y),
// made clockwise (mm). 1 when built (the caller frees *out with FreeContour),
// 0 when no memory could be had.
int32_t RechthoekContour(double x1, double x2, double y, double h, ContourPunt** out, int32_t* count);

// One contour from the outline of a library profile: every sub-outline
// closed and oriented (outer parts clockwise, holes anticlockwise), the first
// vertex of each further sub-outline flagged 1 (a jump), a last vertex back
// to the very first flagged 1, the whole made clockwise and its top aligned
// to the reference (1 underside, 2 centre, other top) for a section of
// `hoogte` metres. 0 for fewer than 3 points or no memory.
int32_t ContourUitSegmenten(const VProfielVorm* vorm, ContourPunt** out, int32_t* count, int32_t referentie,
                            double hoogte);

// Moves the contour vertically so that its highest vertex lies at the
// reference level: 0 for the top reference (0, -1, other values), the height
// in mm for reference 1 (underside), half of it for 2 (centre).
void ContourZetBovenkant(ContourPunt* contour, int32_t n, int32_t referentie, double hoogte);

// Fills fields 1 to 6 of a surface and clears its results (null: nothing).
void OppervRecord_Init(OppervRecord* s, int32_t aantal, ContourPunt* punten, int32_t aftrekken, double factor1,
                       double factor2, int32_t tag);
// A zeroed array of n surfaces (null for n <= 0 or no memory); free with FreeOppervlakken.
OppervRecord* AllocOppervlakken(int32_t n);
// Frees the vertices of every surface and the array itself (null allowed).
void FreeOppervlakken(OppervRecord* s, int32_t n);

// Reads a whole text as a number (C locale): trailing blanks are cut and,
// with `komma`, the first ',' is read as the decimal point. *waarde gets what
// could be read (0 when nothing); 1 when the whole text was a number.
int32_t TekstNaarGetal(const char* tekst, double* waarde, int32_t komma);
