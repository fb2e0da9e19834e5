// The prescribed-reinforcement mode: switching it on and off, preparing a beam for it (the analysis of all
// combinations and the concrete check when the beam's concrete results are not current), a new design of all
// beams, the per-beam switch "Wap.voorschr.?" and the beams whose edited layout a change of geometry gives up.
// Messages go through the message boxes of the common library (headless: their default answer).
#pragma once

#include <functional>
#include <vector>

#include "KpModel.h"
#include "KpVwapBereik.h"
#include "ruzer1_balkdata.h"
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
// New ends of range r (mm, dragged or typed): refused (false, nothing changed, no message) when the start does
// not lie before the end, or a joined end moves by more than 0.1 mm. Otherwise the beam is marked as edited,
// the ends stored and, with `samenvoegen`, an end moved more than 1 mm outwards takes over the free end of a
// range of the same side, layer height (within 5 mm), diameter (within 0.1 mm) and width kind that it reaches;
// the items are checked again.
bool VwapSaveLen(KpModel& m, int balk, int r, double begin, double eind, bool samenvoegen);
// Whether VwapSaveLen accepts the ends for the range.
bool VwapLengteToegestaan(const VwapBereik& r, double begin, double eind);
// The area (mm2) of range r: below the largest required area of its side over the items it overlaps the
// minimum is kept ("VWAP_TE_WEINIG"), above A_s,max of the section in the middle of its needed stretch the
// maximum ("VWAP_TE_VEEL"); the beam is marked as edited and, with `herbereken`, its items checked again. The
// area stored; false without concrete data or a range r.
bool VwapSetMm2(KpModel& m, void* venster, int balk, int r, double mm2, bool herbereken = true);
// The largest required area of the range's side over the items that overlap Begin + 1 .. Eind - 1 (mm2).
double VwapMinimumMm2(const BetonBalkData& d, const VwapBereik& r);

// The start (or the end) of range r as item `it` of its side determines it: the range's bars laid through the
// item with the other bars the ranges give it, each end anchored by the share of their capacity that the moment
// line asks there (EN 1992-1-1 8.4, moved by a_l; BepaalDoorgaandGroepBereik). Out: the bar end (anchorage
// included), the end of the needed stretch (within the item) and the anchorage length. False, nothing written,
// without the analysis of all combinations or when the item gives no result.
bool VwapVerankeringBegin(KpModel& m, int balk, BetonBalkData& d, const VwapBereikTabel& t, int r, const WapItem& it,
                          double& eind, double& nodig, double& verankering);
bool VwapVerankeringEind(KpModel& m, int balk, BetonBalkData& d, const VwapBereikTabel& t, int r, const WapItem& it,
                         double& eind, double& nodig, double& verankering);
// Both ends of range r determined again from the items around them: the first item of its side whose governing
// point lies past Begin + 2 (and before Eind) gives Begin, NodigBegin and BenodigdeVerankeringBegin, the last one
// before Eind - 2 (and past Begin) the end. An end without such an item, or joined to another range, stays.
// With a pair of neighbouring items treated as one (`eerste` before `tweede`, VwapNaastItem), the first gives
// the start and the second the end: the bars run through the joint. True when an end changed.
bool VwapBereikEindenHerbepalen(KpModel& m, int balk, BetonBalkData& d, VwapBereikTabel& t, int r,
                                const WapItem* eerste = nullptr, const WapItem* tweede = nullptr);

}  // namespace ruzer1
