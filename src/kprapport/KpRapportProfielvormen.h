// KpRapportProfielvormen.h - the section pictures of the report ("PROFIELVORMEN [mm]"): per section that is not
// rigid its number and description with the outline of its shape beside them, drawn to a height that follows
// the settings "PrfMaxHoogte" (the height of the largest picture in report lines, 10 when not set) and
// "PrfSchaalGelijk" (every picture that height; otherwise in proportion to the section's height), at least two
// lines. The painted outputs (preview, printer and its PDF) and RTF carry the pictures; the text and CSV files
// print the number and description of every section that is not rigid.
#pragma once

#include <vector>

struct tagTHDC;
class KpModel;

// The picture heights in report lines per section (0 for a section that gets no picture: rigid, or without an
// outline), from the setting values given.
std::vector<int> ProfielvormHoogten(const KpModel& m, double maxHoogte, bool schaalGelijk);

// Prints the part (nothing when no section has a profile kind, nor in the XML output).
void Uitvoer_Profielvormen(tagTHDC* ctx, const KpModel& m);
