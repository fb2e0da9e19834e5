// GrafVenster.h - the records of the two graphic windows (overview and view), their view state,
// the graphic input mode, zoom, pan, snapping and the rubber band. Headless: the Qt windows in
// ui/ hold a record each and call these routines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "dazar_fig.h"

class KpModel;

inline constexpr int32_t kGrafVensterControle = 12345;
inline constexpr int kGrafOverzicht = 1;
inline constexpr int kGrafAanzicht = 2;
inline constexpr double kMaxZoomVerhouding = 25;  // extents at most 25 times the visible width
inline constexpr int kModusPan = 27;

// The view state: zoomed flag, visible rectangle, model extents, figure frame.
struct VensterBeeld {
    int32_t zoomed = 0;
    float vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;        // visible rectangle (model)
    float ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;        // model extents
    float figMarge = 0, figMargeY = 0, figBreedte = 0, figHoogte = 0;  // page units
    int32_t figReserve = 0;
    // The reach of the result diagrams above and below the beam (model units), chosen at the last paint of the
    // whole picture, so that zooming in keeps the diagrams' scale.
    float diagramMaat = 0;
};

struct GrafVenster {
    int32_t soort = kGrafOverzicht;
    tagTHDC ctx{};
    int32_t highlight = -1;
    VensterBeeld beeld;
    KpgRegioTabel regios;
    int32_t painted = 0;
    float vangStap = 0.1f;
    int32_t controle = kGrafVensterControle;
    // Client size in device units (set by the window on every resize).
    double clientBreedte = 0, clientHoogte = 0;
};

// The two process-wide records and the current one.
GrafVenster& GetOverzichtRecord();
GrafVenster& GetAanzichtRecord();
GrafVenster* GetHuidigGrafVenster();
int GetHuidigGrafVensterSoort();
// Makes a record current; a record without the check word is never made current (returns null).
GrafVenster* ActiveerGrafVenster(GrafVenster* record);

// The snap step of a window from the horizontal scale (device units per metre) after a paint:
// 1.0 up to 10; else the smallest of 0.3, 0.1, 0.05, 0.01, 0.001 that is at least 10 / scale; 1.0
// when none is.
float VangStapUitSchaal(double schaal);
// Completes a paint: painted 1 and the snap step from the context's scale.
void GrafVensterNaPaint(GrafVenster& v);
// An invalidation: painted 0 (the window repaints later).
void GrafVensterOngeldig(GrafVenster& v);

// ---- graphic input mode --------------------------------------------------------------------
// The only way the mode changes; setting the pan mode 27 twice returns to the mode before it.
void ZetGrafischeInvoerModus(int modus);
int GetGrafischeInvoerModus();
int GetTerugModus();
int GetModusVoorVenster(const GrafVenster& v);  // the mode when its mask holds the window's kind, else 0
// Who shows the mode (the frame: toolbox, status bar, cursors) hears of every change; null: nobody.
void ZetGrafModusWaarnemer(std::function<void(int modus)> waarnemer);

// ---- figure of a window --------------------------------------------------------------------
// Sets the figure of the window's context from its view state (after zoom and pan).
void GrafVensterFiguurOpzetten(GrafVenster& v);

// ---- zoom and pan --------------------------------------------------------------------------
// action 0 zoom in one step (0.75), 1 out (4/3), 2 show all. Returns false when nothing changed.
bool HerberekenVensterSchaal(GrafVenster& v, int actie);
// Zoom around a device point; a positive factor zooms in.
bool ZoomOpPunt(GrafVenster& v, double px, double py, double factor);
// Zoom to a model rectangle in the window's proportions.
bool ZoomOpRechthoek(GrafVenster& v, double x1, double y1, double x2, double y2);
// The overview to a model rectangle: nothing when a value is beyond 1e9 or a side is 0.001 or less.
bool ZoomOverzichtOpRechthoek(GrafVenster& overzicht, double x1, double y1, double x2, double y2);
// Pans by the movement from device point a to c.
bool PanVenster(GrafVenster& v, double ax, double ay, double cx, double cy);
// The rubber band counts when it is larger than the threshold in both directions (50 for a zoom,
// 1 for a selection).
bool RubberBandTelt(double x1, double y1, double x2, double y2, double drempel);

// ---- regions ------------------------------------------------------------------------------
// The first region of the window that holds a device point, or -1.
int ZoekRegioBijPunt(const GrafVenster& v, double px, double py);
// A click on region `index` without a point: it becomes the highlight; a beam (kind 32) becomes the model's
// current beam. Returns the drag kind (GrafInvoer.h has the form with the point and the drag data).
int RegioActie(GrafVenster& v, KpModel& m, int index, bool geklikt, bool selecteer);

// ---- snapping ------------------------------------------------------------------------------
struct VangRaster {  // a snap grid of the model
    int32_t actief = 1;
    double x0 = 0, y0 = 0, a = 1, b = 1, la = 0, lb = 0, hoek = 0;
};
std::vector<VangRaster>& GetVangRasters();
// Snaps a model point: snap grids within 1.0, then (with references) a node or grid crossing within
// 0.3, then the drawing grid when grid snap is on, then the step. Returns the grid index or -1.
int VangPunt(const KpModel& m, double& x, double& y, double stap, bool referenties);
// A device point of a window to a snapped model point; the grid index or -1.
int VensterPuntNaarModel(const KpModel& m, const GrafVenster& v, double px, double py, double& x, double& y);
// The stored (single-precision) snap step as the decimal step it stands for (0.1f gives 0.1).
double VangStapWaarde(float stap);
// Rounds to the nearest multiple of s (halves go down: 2.5 steps become 2).
double RondAfOpStap(double v, double s);
