// Dialog 20647 "Staaluitvoer": the steel part of the project's report selection on the dialog engine (the layout,
// how the output follows the load combinations, the sections of the detailed element report, the tabular lists,
// glossary, applied articles, every point and the graphic overview of the unity checks).
#pragma once

#include <functional>

#include "KpStaalUitvoerSelectie.h"

class QWidget;
class CVrvarDialog;

// Runs the dialog on `s`; only OK changes it (1 returned; 2 Cancel, -1 when the dialog cannot be shown). The
// detailed controls are enabled for the detailed layout, the tabular ones for the tabular layout, nothing but the
// layout for "Geen staaluitvoer"; the fire controls are shown and never enabled. `geopend` is called once the
// dialog shows (tests).
int StaalUitvoerDialoog(QWidget* ouder, StaalUitvoerSelectie& s,
                        const std::function<void(CVrvarDialog&)>& geopend = {});

// Command 20647: the dialog on the open project's selection; OK keeps it in the project (marked changed).
void StaalUitvoerCommando(QWidget* frame);
