// KpRapportProfielvormen.h - the section pictures of the report ("PROFIELVORMEN [mm]"): per section that is not
// rigid its number and description with the outline of its shape beside them, drawn to a height that follows
// the settings "PrfMaxHoogte" (the height of the largest picture in report lines, 10 when not set) and
// "PrfSchaalGelijk" (every picture that height; otherwise in proportion to the section's height), at least two
// lines. Only the painted outputs (preview, printer and its PDF) carry pictures, so only they print the part.
#pragma once

#include <vector>

struct tagTHDC;
class KpModel;

// The picture heights in report lines per section (0 for a section that gets no picture: rigid, or without an
// outline), from the setting values given.
std::vector<int> ProfielvormHoogten(const KpModel& m, double maxHoogte, bool schaalGelijk);

// Prints the part (nothing in the text, CSV and RTF outputs or without a section with an outline).
void Uitvoer_Profielvormen(tagTHDC* ctx, const KpModel& m);
