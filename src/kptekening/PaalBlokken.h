// PaalBlokken.h - the program's pile-block file (VRPAAL.DXF): the blocks "Paal1" to "Paal10" and "Paal_R1"
// to "Paal_R5" made from the strokes of the drawn pile symbols at size 1 x 1 (the insertion scales them to
// the pile), each with the attribute definitions "PAALNR", "AFHAK" and "FED". The tool vrpaal_maak writes
// the file; a test holds the committed file to what this gives, so a block and its drawn symbol agree.
#pragma once

#include <string>

std::string MaakPaalBlokkenDxf();
