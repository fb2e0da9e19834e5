// The prescribed-reinforcement mode: switching it on and off, preparing a beam for it (the analysis of all
// combinations and the concrete check when the beam's concrete results are not current), a new design of all
// beams, the per-beam switch "Wap.voorschr.?" and the beams whose edited layout a change of geometry gives up.
// Messages go through the message boxes of the common library (headless: their default answer).
#pragma once

#include <functional>
#include <vector>

#include "KpModel.h"
#include "ruzer1_run.h"

namespace ruzer1 {

// What the windows do when the mode changes: redraw, refill their result selectors. Installed by the window
// layer; empty functions headless.
struct VwapModusHaken {
    std::function<void()> herteken;           // both graphic windows
    std::function<void()> modusGewijzigd;     // the mode went on or off
};
void VwapZetModusHaken(const VwapModusHaken& h);

// Makes sure the analysis of all combinations exists and that every concrete beam has been checked against it;
// the check runs again when the analysis was not current or a beam's results are marked not current (its
// `ReinforcementCalculated` flag). Every beam the check designed is marked current. The run's outcome; no
// analysis model (no combination, a failed analysis) leaves every beam without results.
BetonRunUitslag BetonControleActueel(KpModel& m, void* venster, bool altijd = false);

// Toggles the mode (the main frame's command): off when it is on or the model has no concrete section (true);
// a prestressed current beam gives false without a message; without a fundamental combination
// "BETON_GEEN_KOMB", designing in mm2 without crack-width combinations "VWAP_MM_OMH3_EUROCODE" (false, the
// mode stays off). Otherwise the moment type 1 and the remembered mode value, the current beam prepared.
bool VwapAanUit(KpModel& m, void* venster);
// Switches the mode on with a value (or to another value while on) and prepares the current beam.
bool VwapStarten(KpModel& m, void* venster, int waarde);
// Switches the mode off; the ranges of all beams stay as they are. Always true.
bool VwapAfsluiten();
// Prepares one beam (index clamped to the last beam, made current): its concrete results made current, the
// masses and volume of its ranges. True on success or when the beam has no concrete data; false without a
// fundamental combination ("BETON_GEEN_KOMB") or when the analysis fails.
bool VwapInitBalk(KpModel& m, void* venster, int balk, int momType);
// Makes a beam current in the mode and prepares it.
bool VwapKiesBalk(KpModel& m, void* venster, int balk);
// "VWAP_INITNEW": on Yes every beam whose ranges were edited follows the design again (its switch 0, the
// concrete check run and the beam prepared). The answer of the question.
int VwapAllesOpnieuwOntwerpen(KpModel& m, void* venster);
// The check box "Wap.voorschr.?" of the current beam: on keeps the edited ranges, off lays them out from the
// design again (the concrete check is run).
void VwapZetVoorschrijven(KpModel& m, void* venster, bool aan);
// Every beam whose edited layout a change of geometry gave up (switch 2) is named ("VWAP_GEOMWYZ_WARN" with its
// 1-based number) and follows the design again (switch 0). The 0-based beams named.
std::vector<int> VwapGeomWijzigingMelden(KpModel& m, void* venster);

// ---- edits of the ranges of a beam in the graphic windows

// Cuts range r of the beam at x (mm): the last item of its side before x (within the range's effective
// stretch) ends the left piece, the first item after x starts the right piece, each piece reaching over its
// item and its anchorage length there; with one of the two items only that end moves and its joint is
// dissolved. The beam is not marked as edited. False without concrete data or a range r, or when the table
// cannot grow.
bool VwapKnip(KpModel& m, int balk, int r, double x);
// Empties range r and every range of its chain; the beam is marked as edited. False without a range r.
bool VwapVerwijder(KpModel& m, int balk, int r);

}  // namespace ruzer1
