// Dialog 21009 "Betonuitvoer": the concrete part of the project's report selection (the chapter on or off and
// its sixteen switches) on the dialog engine, and its command.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class QWidget;
class CVrvarDialog;

// Runs the dialog on the sixteen switches `s` (stored order of the output block); only OK changes them (1
// returned; 2 Cancel, -1 when the dialog cannot be shown). The parts are enabled while the chapter is on.
// `geopend` is called once the dialog shows (tests).
int BetonUitvoerDialoog(QWidget* ouder, std::array<int16_t, 16>& s,
                        const std::function<void(CVrvarDialog&)>& geopend = {});

// Command 21009: the dialog on the open project's selection; OK keeps it in the project (marked changed).
void BetonUitvoerCommando(QWidget* frame);
