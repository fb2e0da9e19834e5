// GrUitWinTeksten.h - start-up and save of the drawing settings' table working mode.
#pragma once

#include <functional>

// Reads the group "TekInstAlg" into the drawing settings and hands its `WerkingTabellen` to the grid
// library through the installed hook. The stored "AutoSortBG", "AutoSortBC" and "BelBibType" are kept as
// the settings dialog left them (they are not forced at every start). Returns `WerkingTabellen`.
int LeesTabelWerking();
// Writes the group and hands `WerkingTabellen` to the grid library again.
int BewaarTabelWerking();
// The grid library's hand-over of the working mode (the UI installs it; none by default).
void ZetTabelWerkingHaak(std::function<void(int)> haak);
