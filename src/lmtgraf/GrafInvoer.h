// GrafInvoer.h - the mouse input of the graphic windows without a toolkit: the mode table (cursor names
// and the windows a mode applies to), the element actions on the regions (drag kind on press and hover,
// drag feedback, applying a drag, opening an element for editing), the context menu's items, the
// status-bar position texts and the scroll bars of a window's view state.
// Every model change goes through the model input's element operations (src/kplmt1), which register undo.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GrafVenster.h"

class KpModel;

// ---- modes -------------------------------------------------------------------------------------
inline constexpr int kAantalModi = 57;
struct GrafModusInfo {
    const char* cursor = nullptr;  // cursor picture name, null for the arrow
    int masker = 0;                // bit 0 overview, bit 1 view
};
// The entry of a mode (an empty entry outside 0..56).
const GrafModusInfo& GrafModus(int modus);
// What a click does in the mode, for the status bar (line `modus` of "GRAF_INVOER_MODI"; empty for a mode
// without a text).
std::string GrafModusTekst(int modus);

// ---- drags -------------------------------------------------------------------------------------
// Drag kinds: 0 none, 1 the element moves, 2 its start (or boundary) moves, 4 its end moves.
struct SleepData {
    double persX = 0, persY = 0;     // press point (device)
    double waarde[4] = {0, 0, 0, 0}; // filled by the element action
    int verplaatst = 0;              // the mouse moved during the drag
    int teller = 0;
    double laatsteX = 0, laatsteY = 0;  // last drag point (device)
};

// The element action on region `index` at the device point: the drag kind of the element; fills the drag
// data when given. Clicked: a beam (kind 32) becomes the current beam. Select: the region becomes the
// window's highlight.
int RegioActie(GrafVenster& v, KpModel& m, int index, double px, double py, SleepData* data, bool geklikt,
               bool selecteer);
// A sector boundary mark of the view (kind 17 marked as a boundary).
bool IsSectorGrensRegio(const KpgRegio& r);
// True when the point lies 2 device units or more from the last drag point in x or y; then it becomes
// the last drag point and the moved flag is set.
bool SleepBeweegt(SleepData& d, double px, double py);

// The drag feedback: lines in device units and a short text with the new position.
struct SleepBeeld {
    std::vector<std::vector<KpgPunt>> lijnen;
    std::string tekst;
    double tx = 0, ty = 0;
};
SleepBeeld SleepRegio(const GrafVenster& v, KpModel& m, int index, int sleepSoort, double px, double py,
                      const SleepData& d);
// Applies the drag at the release point through the element operation; true when the model changed.
bool LaatRegioLos(GrafVenster& v, KpModel& m, int index, int sleepSoort, double px, double py, const SleepData& d);

// ---- editing -----------------------------------------------------------------------------------
enum class GrafBewerkSoort { geen, knoop, steunpunt, stramien, balk, sector, veldLast };
struct RegioBewerking {
    GrafBewerkSoort soort = GrafBewerkSoort::geen;
    int rij = -1;     // the element's row in its table (sectors: of the beam; span loads: in the load case)
    int balk = -1;    // the beam of a sector or span load
    int belGev = -1;  // the load case of a span load
};
// What editing the highlighted region opens: the element's table row, the sector table of the beam or the
// span-load dialog. A beam region also makes the beam current.
RegioBewerking BewerkRegio(const GrafVenster& v, KpModel& m, int index, int sleepSoort);
// The handler the application installs to open tables and dialogs; BewerkRegio's result is passed to it.
using GrafBewerkHandler = std::function<void(const RegioBewerking&)>;
void ZetGrafBewerkHandler(GrafBewerkHandler h);
GrafBewerkHandler GetGrafBewerkHandler();

// ---- context menu ------------------------------------------------------------------------------
struct GrafMenuItem {
    int id = 0;             // 0: a separator
    std::string tekst;      // empty: the main menu's text of the command
    bool grijs = false;
};
// The items of the context menu of a window for the current mode and highlight. `afdrukbaar`: the window
// shows a result picture (the print item is offered).
std::vector<GrafMenuItem> GrafContextMenu(const GrafVenster& v, KpModel& m, int modus, bool afdrukbaar);
// The current section of the profile assignment (number from 1; 0 none), set by the profile dialog.
int& GrafHuidigeDoorsnede();
// Selects every beam that has section `sectie` (from 1) wholly (the list is replaced); returns the number of
// beams selected. `deels` is set when a beam has it in some sectors only.
int SelecteerBalkenMetProfiel(KpModel& m, int sectie, bool& deels);

// ---- status bar --------------------------------------------------------------------------------
// The position text of the status bar for a model point of a window in a mode ("" in the iso picture).
std::string GrafStatusTekst(const GrafVenster& v, KpModel& m, int modus, double x, double y);
// The beam whose axis lies within `afstand` (model units) of a plan point, -1 none; its distance along it.
int ZoekBalkBijPunt(KpModel& m, double x, double y, double afstand, double& langs);

// ---- scroll bars -------------------------------------------------------------------------------
struct SchuifBalk {
    int min = 0, max = 0, pos = 0, pagina = 0;
};
// The ranges and positions of both bars from the view state and the context's scales (device units).
// Not zoomed: 0..0 and 0..1 at 0.
void ZetSchuifbalken(const GrafVenster& v, SchuifBalk& horizontaal, SchuifBalk& verticaal);
// Scroll codes: 0 line up/left, 1 line down/right, 2 page up, 3 page down, 4 thumb position, 5 top, 6 bottom.
// The new position within the bar's range.
int SchuifNieuwePositie(const SchuifBalk& b, int code, int duim);
// Moves the visible rectangle by the difference between the new and the bar's position (richting 0
// horizontal, 1 vertical). False when the window is not painted or not zoomed, or nothing moved.
bool SchuifVenster(GrafVenster& v, int richting, const SchuifBalk& b, int nieuw);

// ---- three-dimensional overview ----------------------------------------------------------------
// The overview's isometric picture: orientation 0 plan, 1 to 4 the quarter turns.
int Get3dOrientatie();
// Switches the picture on or off: the overview shows all again and the orientation becomes 1 or 0.
// True when it changed.
bool Zet3dAan(bool aan);
// Turns the picture by a step of 1 or -1: the orientation becomes ((s + o + 3) mod 4) + 1. The overview
// shows all of the turned picture.
void Draai3d(int stap);
// The overview's switch "Profielranden:": in plan the beams are shown at their real width, their profile
// edges joined at the junctions (off at start). True when it changed (the overview is painted anew).
bool GetProfielRanden();
bool ZetProfielRanden(bool aan);
// The overview's switches "Belastingen:" (the active load case's loads in the iso picture) and "Resultaten:"
// (the output spy's results in the iso picture), both off at start. True when it changed (the overview is
// painted anew).
bool GetBelastingen3d();
bool ZetBelastingen3d(bool aan);
bool GetResultaten3d();
bool ZetResultaten3d(bool aan);

// ---- clicks in the input modes -----------------------------------------------------------------
// What a left press did in an input mode.
enum class GrafKlikUitslag { niets, geplaatst, geweigerd, balkGestart, stramienGestart };
// The element a click placed: its region (kind, element, sub-index, sub-kind; kind 0 none) to highlight after
// the next paint, and the table row or dialog that shows it.
struct GrafGeplaatst {
    int soort = 0, element = -1, sub = -1, subSoort = -1;
    RegioBewerking bewerking;
};
// A left press at a device point in the mode that applies to the window (GetModusVoorVenster): 1 a support
// (view: at the position on the current beam; overview: on the beam nearest the point), 4 a sector boundary
// and 5 a hinge at the position, 11 to 13 a span load of type 1 over the span, 8 or 12 at the position (not
// in a generated load case), 21 and 22 of type 2 over the span or 9 at the position, 24 a node at the
// snapped point, 16 and 17 a grid line through it in y or x, 18 the start of an oblique grid line (continued
// by GrafStramienVolg and GrafStramienEinde), 19 the start of a beam (continued by GrafBalkVolg and
// GrafBalkEinde), 23 the fixed state of the support under the point toggled ("Wijs s.v.p. een steunpunt aan"
// when there is none). Everything goes through the model input's operations. `nieuw` receives what was placed.
GrafKlikUitslag GrafModusKlik(GrafVenster& v, KpModel& m, int modus, double px, double py,
                              GrafGeplaatst* nieuw = nullptr);
// An input mode whose clicks another part of the program handles (the prescribed-reinforcement cut, 26): the
// route gets the window, the model and the device point; null removes it.
using GrafModusKlikRoute = GrafKlikUitslag (*)(GrafVenster& v, KpModel& m, double px, double py);
void ZetGrafModusKlikRoute(int modus, GrafModusKlikRoute route);
// A region kind whose presses and drags another part of the program handles (the prescribed ranges' grips,
// 72): `begin` gets the pressed region and point and returns the drag kind (0 none; the press may act by
// itself), `volg` gives the feedback and `los` applies the drag at the release (true when the model changed).
struct GrafSleepRoute {
    int (*begin)(GrafVenster& v, KpModel& m, const KpgRegio& r, double px, double py, SleepData& d) = nullptr;
    SleepBeeld (*volg)(const GrafVenster& v, KpModel& m, const KpgRegio& r, int sleepSoort, double px, double py,
                       const SleepData& d) = nullptr;
    bool (*los)(GrafVenster& v, KpModel& m, const KpgRegio& r, int sleepSoort, double px, double py,
                const SleepData& d) = nullptr;
    // Editing the highlighted region (double click); nothing further is opened.
    void (*bewerk)(const GrafVenster& v, KpModel& m, const KpgRegio& r) = nullptr;
};
// Installs (or with an empty route removes) the route of a region kind of the view window.
void ZetGrafSleepRoute(int soort, const GrafSleepRoute& route);
// A region kind whose elements another part of the program deletes (the prescribed ranges, 72): true when
// something was deleted; null removes it.
using GrafVerwijderRoute = bool (*)(GrafVenster& v, KpModel& m, const KpgRegio& r);
void ZetGrafVerwijderRoute(int soort, GrafVerwijderRoute route);
// The beam being drawn in mode 19: the reference under the point (the feedback line runs from the start
// to it, in device units) and the end of the input (1 a beam was made).
SleepBeeld GrafBalkVolg(const GrafVenster& v, KpModel& m, double px, double py);
int GrafBalkEinde(KpModel& m, bool annuleer);
bool GrafBalkBezig();
// The oblique grid line being drawn in mode 18: its end follows the snapped point (the feedback line runs from
// the start to it, with the end's position); the end stores it with one undo step and returns its index (-1
// when cancelled, or when the end lies on the start).
SleepBeeld GrafStramienVolg(const GrafVenster& v, KpModel& m, double px, double py);
int GrafStramienEinde(KpModel& m, bool annuleer);
bool GrafStramienBezig();

// ---- deleting the highlighted element ----------------------------------------------------------
// Whether the window's highlight is an element that can be deleted: a node, support, span load, grid line or
// beam, a sector boundary or hinge (kind 17, sub-kind 1 or 2).
bool IsSelectieVerwijderbaar(const GrafVenster& v);
// Deletes the highlighted element through the model input's operation (its undo step), and removes the
// highlight; a sector boundary joins the sectors on both sides, a hinge becomes a fixed joint. Without a
// deletable highlight "U hebt geen correcte selectie" is shown. True when the model changed.
bool VerwijderGeselecteerd(GrafVenster& v, KpModel& m);

// ---- keys ------------------------------------------------------------------------------------------
// Alt+Left and Alt+Right: the previous or next beam becomes current; false at the ends of the beam table.
bool StapHuidigeBalk(KpModel& m, int stap);
// Who follows the current beam chosen in the graphic windows (a click on a beam, Alt with the arrows): called
// after another beam became current (one follower; null removes it).
void ZetHuidigeBalkVolger(std::function<void(KpModel& m, int balk)> volger);
// Makes `balk` the current beam and tells the follower when it was another one.
void KiesHuidigeBalk(KpModel& m, int balk);
