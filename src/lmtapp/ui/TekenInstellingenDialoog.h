// Dialog 3140 "Tekening instellingen": the drawing settings of the project on five pages (layers and fonts,
// pile plan, beam plan, reinforcement drawing, reinforcement display), "Opslaan std." saving the page's part
// as the standard of new projects, and the drawing commands of the main frame.
#pragma once

#include <functional>
#include <string>

#include "TekenInstellingen.h"

class QWidget;
class CVrvarDialog;

// Runs the dialog on `t`, starting on page `startPagina` (0..4); only OK changes `t` (1 returned; 2 Cancel,
// -1 when the dialog cannot be shown). Without prescribed reinforcement (`wapeningBeschikbaar` false) the
// "Wapening" boxes of the plans and every control of pages 3 and 4 are disabled. `geopend` is called once the
// dialog shows (tests).
int TekenInstellingenDialoog(QWidget* ouder, int startPagina, DxfTekenInstellingen& t, bool wapeningBeschikbaar,
                             const std::function<void(CVrvarDialog&)>& geopend = {});

// The folder picker of the "..." buttons (tests replace it): the chosen folder, or empty on Cancel.
using MapKiezer = std::function<std::string(QWidget* ouder, const std::string& start)>;
void ZetTekenMapKiezer(MapKiezer kiezer);

// The drawing commands: 20819 (settings from the pile plan page), 20820 (settings), 20821 to 20823 (the pile
// plan, the beam plan and the reinforcement drawing as a DXF file after the settings dialog on its page).
// True when the command is one of them.
bool TekeningCommando(QWidget* frame, int commando, bool wapeningBeschikbaar);

// The folder proposed for the drawings: the stored folder when it still exists and is not the per-process work
// folder `werkMap` (removed when the program ends), else the folder of the project's file, else the project
// folder, else the home folder.
std::string TekeningMapVoorstel(const std::string& opgeslagen, const std::string& projectPad, const std::string& werkMap,
                                const std::string& projectMap);
