// The certification mark of the report's list of applied standards: a neutral frame in the place of the mark's
// picture (the picture itself is not the program's to draw) with the certificate line of the settings family under
// it, and the certificate line that a family adds to the list.
#pragma once

#include <vector>

#include "KpRapport.h"
#include "dazar.h"

// The line of the text table "TXT_BRL0207_TEKSTEN" of a settings family: 1 -> 5, 2 -> 7, 21 -> 6, any other
// (this program's family 4) -> 0, the line "BRL 0207:2014".
int KeurmerkRegel(int familie);
// Size of the frame in drawing units (three times the mark's picture of 30 x 14 units).
inline constexpr double kKeurmerkBreedte = 90.0, kKeurmerkHoogte = 42.0;
// Draws the frame with its top-left corner at (x, y) and, unless the automatic self-test runs on a device of
// another kind than 7, the family's certificate line under it (attribute "AAAAAAA", left, below, at x + 1 and
// three picture heights lower). Nothing for the output kinds 5, 6, 9 and -1.
void TekenKeurmerkLogo(tagTHDC* ctx, double x, double y, int apparaatSoort, int familie, bool zelftest);
// Adds the certificate line of the family to the list of applied standards: only under norm 2 and for a family
// whose line is not 0, so never for this program's family.
void VoegKeurmerkRegelToe(std::vector<ToegepasteNorm>& lijst, int capaciteit, int norm, int familie);
