// dazar_fig.h - the figure half of our graphics library: figure set-up, projections and their
// inverse, local axes, drawing primitives, the unit symbols of the grillage program, numbered
// fonts, coloured-text collections without overlap and the hit-test region table.
//
// Primitives record into a KpgTekening (device coordinates, y down); the Qt replay in
// platform/dazarfig_ui paints it over QPainter (screen, images, paper). Everything here is
// headless, so geometry and "what is drawn" are tested without a display.
//
// Units: model coordinates in metres; page units are device units of the target (pixels on the
// screen). Sizes that must look the same at every zoom are page units divided by the scale.
//
// Text alignment codes (where the text lies relative to its point):
//   0 left, baseline on the point (text above and right)   1 left, middle    2 left, top
//   3 centred, above                                         4 centred         5 right, middle
//   6 left, below                                            7 right, above    8 right, below
//   9 centred, below                                        10 centred, just below a line
//  -1 left, middle with a gap of half a character           -2 centred, just above a line
//  -3 left, above with a gap of half a character
#pragma once

#include "dazar.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct KpgPunt {
    double x = 0, y = 0;
};

// One recorded primitive in device coordinates.
struct KpgOpdracht {
    enum Soort : uint8_t { Lijn, Veelhoek, Ellips, Tekst, Pixel, Verloop };
    Soort soort = Lijn;
    std::vector<KpgPunt> pt;  // Lijn: polyline; Veelhoek: outline; Ellips: centre; Tekst: anchor;
                              // Pixel: the point; Verloop: top left and bottom right
    double rx = 0, ry = 0;    // Ellips radii; Tekst: rx its height when it is a drawing's text (0: the font's)
    KpgPen pen;
    bool vul = false;
    KpgRgb vulKleur = 0;      // fill colour (Verloop: top colour)
    KpgRgb vulKleur2 = 0;     // Verloop: bottom colour
    std::string tekst;        // UTF-8
    int font = 0;
    double hoek = 0;          // text angle in degrees, counter-clockwise
    int uitlijning = 0;
    bool transparant = true;
    KpgRgb achtergrond = 0xFFFFFF;
};

struct KpgTekening {
    double breedte = 0, hoogte = 0;
    std::vector<KpgOpdracht> opdrachten;
};

// ---- numbered fonts --------------------------------------------------------------------------
// 0 figure font (Arial), 1 small figure font, 2 report body (Courier New), 3 titles (Arial bold),
// 4 large figure font, 5 Symbol (its letters are written as Unicode Greek in the figure font).
// Arial and Courier New come from the metric-compatible Liberation fonts.
constexpr int kKpgSymboolFont = 5;
struct KpgFont {
    const char* familie;
    double hoogte;  // character height in page units
    bool vet;
    bool vastePitch;
};
const KpgFont& kpg_FontInfo(int nummer);
// The default fonts from the program's text heights in points: the figure fonts (0, 1, 4, 5) scale
// with the figure-text height (10 pt gives the heights above), the title font with the title height
// (12 pt). Heights that are not finite or below 1 pt count as 1 pt. Each change raises the version.
void kpg_ZetStandaardFonts(double figuurPunten, double titelPunten);
int kpg_FontVersie();

// Text measurement: the UI installs a measurer with real font metrics; the headless default
// takes 0.55 of the height per character (0.6 for fixed pitch).
using KpgTekstMaatFn = void (*)(const std::string& tekst, int font, double* breedte, double* hoogte);
void kpg_ZetTekstMaat(KpgTekstMaatFn fn);
// Width and height of a text in page units in the context's current font.
void kpg_Text_Afm(const tagTHDC* ctx, const char* tekst, double* breedte, double* hoogte);

// ---- set-up ----------------------------------------------------------------------------------
void kpg_InitthDC(tagTHDC* ctx);                  // a figure context without device
// Binds a new drawing of w x h device units to the context (a "device").
void kpg_Init(tagTHDC* ctx, double breedte, double hoogte);
void kpg_Init_Page(tagTHDC* ctx, double breedte, double hoogte);
// Figure frame (side margin, vertical margin, width, height in page units) showing the model
// window x1..x2, y1..y2; keepAspect 1 gives both axes the same scale and centres the model.
void kpg_Init_Fig(tagTHDC* ctx, double margeX, double margeY, double figBreedte, double figHoogte,
                  double reserve, double x1, double y1, double x2, double y2, int keepAspect, int flag);
// Three-dimensional figure: the box x1..x2, y1..y2, z1..z2 seen in projection `modus` (5 iso) with the
// turn `orientatie` (1..4, a quarter turn each from 30 degrees); the figure shows the box's projected
// limits, which are returned in u1..v2 (figure-plane units).
void kpg_Init_Fig_3d(tagTHDC* ctx, double margeX, double margeY, double figBreedte, double figHoogte,
                     double x1, double y1, double z1, double x2, double y2, double z2, int modus, int orientatie,
                     double* u1, double* v1, double* u2, double* v2);
// Corrects a model window that is degenerate or non-finite (width and height at least 1e-6).
void kpg_TestViewPort(double* x1, double* y1, double* x2, double* y2);
void kpg_End(tagTHDC* ctx);                      // ends drawing; keeps the recorded drawing
void kpg_Reselect(tagTHDC* ctx, std::shared_ptr<KpgTekening> tekening);
bool kpg_HeeftApparaat(const tagTHDC* ctx);

// ---- projections -----------------------------------------------------------------------------
// Model point (x, y, z) to page coordinates through the local axes and the projection.
double kpg_X3d(const tagTHDC* ctx, double x, double y, double z);
double kpg_Y3d(const tagTHDC* ctx, double x, double y, double z);
KpgPunt kpg_Punt3d(const tagTHDC* ctx, double x, double y, double z);
double kpg_X(const tagTHDC* ctx, double x, double y);
double kpg_Y(const tagTHDC* ctx, double x, double y);
// Page point back to the model (plan or beam view; the iso picture gives the plan point at z = 0).
double kpg_MouseX(const tagTHDC* ctx, double px, double py);
double kpg_MouseY(const tagTHDC* ctx, double px, double py);

// Local axes.
void kpg_Init_Ass(tagTHDC* ctx, double x0, double y0, double hoekGraden);
void kpg_Init_Ass3dLijn(tagTHDC* ctx, double x1, double y1, double z1, double x2, double y2, double z2);
void kpg_Clr_Ass(tagTHDC* ctx);
void kpg_Clr_Ass3d(tagTHDC* ctx);

// ---- attributes ------------------------------------------------------------------------------
void kpg_SetPen(tagTHDC* ctx, const KpgPen& pen);
void kpg_SetKwast(tagTHDC* ctx, bool vul, KpgRgb kleur);
void kpg_SetTextColor(tagTHDC* ctx, KpgRgb kleur);
void kpg_SetTextBk(tagTHDC* ctx, bool transparant, KpgRgb kleur);
void kpg_SetTextAngle(tagTHDC* ctx, double hoekGraden);

// ---- primitives (model coordinates) ----------------------------------------------------------
void kpg_MoveTo(tagTHDC* ctx, double x, double y);
void kpg_LineTo(tagTHDC* ctx, double x, double y);
void kpg_MoveTo3d(tagTHDC* ctx, double x, double y, double z);
void kpg_LineTo3d(tagTHDC* ctx, double x, double y, double z);
void kpg_Line(tagTHDC* ctx, double x1, double y1, double x2, double y2);
void kpg_PolyLine(tagTHDC* ctx, const std::vector<KpgPunt>& punten);
void kpg_Polygon(tagTHDC* ctx, const std::vector<KpgPunt>& punten);  // filled with the brush
void kpg_Cir(tagTHDC* ctx, double x, double y, double straal);        // radius in model units
void kpg_Ellipse(tagTHDC* ctx, double x, double y, double rx, double ry);
void kpg_Pixel(tagTHDC* ctx, double x, double y, KpgRgb kleur);
// A vertical gradient over the page rectangle (page units).
// Polyline and polygon in device points (symbols placed in page units).
void kpg_DevPolyLine(tagTHDC* ctx, const std::vector<KpgPunt>& punten);
void kpg_DevPolygon(tagTHDC* ctx, const std::vector<KpgPunt>& punten);
void kpg_Gradient(tagTHDC* ctx, double links, double boven, double rechts, double onder, KpgRgb boven_,
                  KpgRgb onder_);
void kpg_TextOut(tagTHDC* ctx, double x, double y, const char* tekst, int uitlijning);
// Page-unit rectangle a text takes at a device point with an alignment (before turning).
std::array<double, 4> kpg_TekstRechthoek(const tagTHDC* ctx, double px, double py, const std::string& tekst,
                                         int uitlijning);

// ---- unit symbols ----------------------------------------------------------------------------
// A symbol is a set of polylines in unit coordinates (x right, y up, point of attachment at 0,0).
using KpgPolyObj = std::vector<std::vector<KpgPunt>>;
const KpgPolyObj& kpg_GetPolyObj_ZVeer();
const KpgPolyObj& kpg_GetPolyObj_ZVeerDruk();
const KpgPolyObj& kpg_GetPolyObj_ZVeerTrek();
const KpgPolyObj& kpg_GetPolyObj_ZVverp();
const KpgPolyObj& kpg_GetPolyObj_Vast110();
const KpgPolyObj& kpg_GetPolyObj_RotVeer();
const KpgPolyObj& kpg_GetPolyObj_RotVverpPos();
const KpgPolyObj& kpg_GetPolyObj_RotVverpNeg();
const KpgPolyObj& kpg_GetPolyObj_Inkl();
const KpgPolyObj& kpg_GetPolyObj_MomPijlPos();
const KpgPolyObj& kpg_GetPolyObj_MomPijlNeg();
// Draws a symbol at the model point (x, y), turned by hoek degrees, size in model units.
void kpg_PolyPolyLine(tagTHDC* ctx, const KpgPolyObj& obj, double x, double y, double hoek, double grootte);
void kpg_PolyPolyFill(tagTHDC* ctx, const KpgPolyObj& obj, double x, double y, double hoek, double grootte);
// The device points of a symbol placed as above.
KpgPolyObj kpg_PolyObjPlaats(const tagTHDC* ctx, const KpgPolyObj& obj, double x, double y, double hoek,
                             double grootte);

// ---- coloured texts --------------------------------------------------------------------------
struct KpgKleurTekst {
    KpgPunt pos;  // device
    std::string tekst;
    int uitlijning = 0;
    double prioriteit = 0;
    KpgRgb kleur = 0;
    int font = 0;
    bool transparant = true;
    KpgRgb achtergrond = 0xFFFFFF;
    double hoek = 0;  // degrees
};
struct KpgTekstCollectie {
    double waarde = 0;  // the caller's value (kept, not used by the placement)
    std::vector<KpgKleurTekst> teksten;
};
void kpg_InitTxtCol(tagTHDC* ctx, double waarde);
// Collects a text at a model point; without an open collection it is drawn at once.
void kpg_TextOutCol(tagTHDC* ctx, double x, double y, const char* tekst, int uitlijning, double prioriteit);
void kpg_FloatOutCol(tagTHDC* ctx, double x, double y, double waarde, const char* formaat, int uitlijning,
                     double prioriteit);
// Draws the collected texts, highest priority first (earlier first among equals); a text whose
// rectangle (the bounding box of a turned text) overlaps one already drawn is left out (rectangles
// that only touch do not overlap).
// Returns the number drawn.
int TxtColPlot(tagTHDC* ctx);

// ---- regions ---------------------------------------------------------------------------------
struct KpgRegio {
    std::vector<KpgPunt> veelhoek;  // device coordinates; four corners for a rectangle
    std::array<double, 4> box{};    // left, top, right, bottom
    void* data = nullptr;           // the caller's six values
    int32_t soort = 0;
    int32_t element = 0;
    int32_t sub = 0;
    int32_t sleutel = 0;
    int32_t subSoort = 0;
};
struct KpgRegioTabel {
    std::vector<KpgRegio> regios;
};
// Region mode of the drawing routines: -1 adds a new entry, -2 adds none, n >= 0 changes entry n.
// Each returns the entry index or -1. Coordinates are model points through the context.
int kpg_Add_Rect_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, double x1, double y1, double x2, double y2,
                     void* data, int soort, int element, int sub, int sleutel, int subSoort);
int kpg_Add_Polygon_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, const std::vector<KpgPunt>& punten, void* data,
                        int soort, int element, int sub, int sleutel, int subSoort);
// The same with device points.
int kpg_Add_Dev_Polygon_Rgn(KpgRegioTabel* tabel, std::vector<KpgPunt> punten, void* data, int soort,
                            int element, int sub, int sleutel, int subSoort);
bool kpg_Change_Rect_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, int index, double x1, double y1, double x2,
                         double y2);
bool kpg_Change_Polygon_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, int index, const std::vector<KpgPunt>& punten);
// Adds (mode -1), changes (mode >= 0) or skips (mode -2) a polygon region in model points.
int kpg_RegioVolgensModus(tagTHDC* ctx, KpgRegioTabel* tabel, int modus, const std::vector<KpgPunt>& punten,
                          void* data, int soort, int element, int sub, int sleutel, int subSoort);
void kpg_Clr_Rgn(KpgRegioTabel* tabel);
bool kpg_GetRgnBox(const KpgRegioTabel* tabel, int index, std::array<double, 4>* box);
bool kpg_PtInRgn(const KpgRegio& regio, double px, double py);
// The first entry that holds a device point; -1 when none. The pictures register small elements
// (nodes, supports) before the beams they sit on, so those win.
int kpg_ZoekRegio(const KpgRegioTabel* tabel, double px, double py);
// The first entry of an element kind, element and sub-index (sub -1 matches any); -1 when none.
int kpg_ZoekRegioElement(const KpgRegioTabel* tabel, int soort, int element, int sub);
