// GrUitWinTeksten.h - the result window's texts (table "GRUITWIN") and the start-up and save of the
// drawing settings' table working mode.
#pragma once

#include <functional>

inline constexpr int kGrUitWinRegels = 180;
// Loads the lines of "GRUITWIN" once (until freed); false when the table is missing.
bool LaadGrUitWinTeksten();
void VrijGrUitWinTeksten();
bool GrUitWinTekstenGeladen();
// Line i of the table (loaded when needed); "" for a line that is not there.
const char* GrUitWinTekst(int regel);

// Reads the group "TekInstAlg" into the drawing settings and hands its `WerkingTabellen` to the grid
// library through the installed hook. The stored "AutoSortBG", "AutoSortBC" and "BelBibType" are kept as
// the settings dialog left them (they are not forced at every start). Returns `WerkingTabellen`.
int LeesTabelWerking();
// Writes the group and hands `WerkingTabellen` to the grid library again.
int BewaarTabelWerking();
// The grid library's hand-over of the working mode (the UI installs it; none by default).
void ZetTabelWerkingHaak(std::function<void(int)> haak);
