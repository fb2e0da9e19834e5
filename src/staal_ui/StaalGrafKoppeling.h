// The steel overlays on the running program's graphic windows: their drawing after every paint of the overview
// and the view, and the clicks on their symbols: a marker shows the element's messages of the last steel check,
// a page symbol opens its steel input page at the element.
#pragma once

class CVrMainFrame;
class StaalToetsRun;
struct GrafVenster;

// The results of a check run belong to the model it checked: once the model differs from the project as it was
// when the run ended (any edit, an element layout changed, an undo), the overlays, the messages on a click and
// the unity-check window show nothing of that run until the check runs again.
// The run whose results the windows show (owned by the main frame, which keeps it until its next check or its
// end), stamped with the model as it is now: called when a check run ended successfully, and with null before the
// frame lets go of the run it handed here.
void StaalGraf_RunGemaakt(const StaalToetsRun* run);
// That run while the model is still the one it checked, else null.
const StaalToetsRun* StaalGraf_ActueleRun();

// Installs the overlay and click routes of the graphic windows for the main frame.
void StaalGraf_Installeer(CVrMainFrame* frame);
// A click on region `index` of a window: true when it was a steel symbol (handled).
bool StaalGraf_Klik(GrafVenster& v, int index);
// The message box of element e's errors and warnings of the last steel check (nothing when it has none).
void StaalMeldingen_Toon(void* venster, int e);
