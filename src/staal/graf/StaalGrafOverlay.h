// The steel overlays on the two graphic windows' pictures: after the overview or the view of a beam was drawn,
// the steel elements of the beams get what the current steel input page is about, the markers of the last
// steel check, their labels in the steel label mode, and in the view the unity-check diagram of the beam with
// the cross-section pictures and the end-connection symbols. The overlays' hit regions go to the front of the
// window's region table, so that a click on a marker or a page symbol wins over the beam under it.
#pragma once

#include <optional>

#include "StaalUC.h"
#include <string>
#include <vector>

#include "GrafVenster.h"
#include "StaalRecords.h"

class KpModel;
class StaalToetsRun;

struct StaalOverlayOpties {
    int pagina = 0;                // the steel input page (0: closed, 999: entered for the check)
    const StaalToetsRun* run = nullptr;  // the last steel check (markers and unity-check lines)
    // The element message lists of the markers when they come from elsewhere than the run (null: the run's).
    const std::vector<std::vector<struct StaalMeldingRec>>* meldingen = nullptr;
    bool histogramOpen = false;    // the unity-check window shows its case choice
    bool invoerWeergave = true;    // the view shows the input (no result quantity)
    int geselecteerd = -1;         // the element of the page's current row (-1 none)
};

// Whether the overlays have anything to draw: a project with steel elements while the steel input is active
// or a steel check has results.
bool StaalOverlay_Actief(KpModel& m, const StaalOverlayOpties& o);
// The steel elements of beam b as (first index, count); count 0 when it has none.
std::pair<int, int> StaalOverlay_ElementenVanBalk(const std::vector<StaalElement>& lijst, int b);
// The label of element e in the steel label mode (1 profile number, 2 bar numbers, 3 element number).
std::string StaalOverlay_Label(KpModel& m, const std::vector<StaalElement>& lijst, int e, int modus);

// The overlay of the overview in plan (the iso picture gets none). Returns the number of regions added.
int StaalOverlay_Overzicht(GrafVenster& v, KpModel& m, const StaalOverlayOpties& o);
// The overlay of the view of beam `balk` (x along the beam from its start, y up).
int StaalOverlay_Aanzicht(GrafVenster& v, KpModel& m, int balk, const StaalOverlayOpties& o);

// The view of beam `balk` on the out-of-plane forces page, in place of its elevation: the beam as the oblique
// line (0.866 t, 0.5 t), its elements dashed with their labels "V%d" and regions (kind 26), the selected
// element with its moment line (pen 61, the values in kNm) and its buckled shape (pen 60), the supports at
// their points. With zoom the picture shows the selected element with a margin. 1 when it drew, 0 when there
// is nothing to draw (no beam, no elements on it).
int StaalOverlay_AanzichtIso(GrafVenster& v, KpModel& m, int balk, const StaalOverlayOpties& o);

// The unity record of element e for the unity-check window's case choice (all combinations when it is closed);
// nothing when the lists hold none.
std::optional<StaalUcSamenvatting> StaalOverlay_UcRecord(KpModel& m, const StaalToetsRun& run, int e, bool histogramOpen);

// The reasons of the run's verdict of element e, one line each ("[code] text" with its values, "(U.C. = %.3f)"
// for an exceeded unity, "  B.C. 1-3" the combinations that gave it), errors first; empty when it has none.
std::string StaalMeldingen_Tekst(const StaalToetsRun& run, int e);
