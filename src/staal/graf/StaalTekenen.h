// The steel overlays of the graphic windows: per steel element what the current steel input page is about
// (lateral supports and the load-application symbol, the deflection class colour, the bottom-flange restraint
// pictures, the element layout with its bar numbers, the integrated-beam percentages), the error and message
// markers of the last steel check, the end-connection symbol, and the steel label mode that the unity-check
// window sets. Every symbol the engineer can click is a hit region of the window's region table:
//
//   kind 25: a marker (sub 1 error, 2 message); kind = page code (23, 24, 28, 29, 30): the element band and
//   label (sub 1), the spacing labels (sub 4 upper, 5 lower flange), the restraint pictures (sub 1 start, 4 end),
//   the layout bands (sub 0, subSoort 0 middle, 1 start, 2 end); element = the 0-based steel element.
//
// Sizes given in pixels are device units (logical pixels: the window scales them by its device pixel ratio).
#pragma once

#include <string>
#include <vector>

#include "StaalRecords.h"
#include "dazar_fig.h"

struct StaalMeldingRec;

// Page codes of the overlays (also the region kinds of the page drawings).
inline constexpr int kStlTekKip = 23;          // lateral-torsional buckling supports (page 4)
inline constexpr int kStlTekDoorbuiging = 24;  // deflection limits (page 5)
inline constexpr int kStlTekOndflens = 28;     // bottom-flange restraint (page 8)
inline constexpr int kStlTekIndeling = 29;     // element layout (page 9)
inline constexpr int kStlTekGeintegreerd = 30; // integrated beams (page 10)
inline constexpr int kStlTekMarker = 25;       // region kind of the markers
inline constexpr int kStlTekKrachten = 26;     // the elements in the oblique view of the out-of-plane forces (page 6)
// The page code of a steel input page (0 for a page without a drawing of its own).
int StlTek_PaginaCode(int pagina);
// The page of a region kind (0 for none).
int StlTek_PaginaVanCode(int code);

// ---- the steel label mode ------------------------------------------------------------------------------
// 0 none (the page drawings write their own labels), 1 profile numbers, 2 bar numbers, 3 element numbers.
// Setting a different mode redraws the graphic windows.
void ZetStaalLabelModus(int modus);
int GetStaalLabelModus();

// ---- sizes ----------------------------------------------------------------------------------------------
// n pixels in model units horizontally and vertically.
double StlTek_Px(const tagTHDC* ctx, double n);
double StlTek_Py(const tagTHDC* ctx, double n);
// The arrowhead size of the windows: 20 pixels.
double StlTek_SymboolBreedte(const tagTHDC* ctx);
double StlTek_SymboolHoogte(const tagTHDC* ctx);

// ---- markers ----------------------------------------------------------------------------------------------
// What the messages of an element's last check show: an error (severity 6 or more), a message (2 to 5);
// `lijst` when there is at least one message.
struct StaalMarkers {
    bool lijst = false, fout = false, melding = false;
};
StaalMarkers StlTek_MarkersVan(const std::vector<StaalMeldingRec>& meldingen);
// The markers along the segment (x1, y1)-(x2, y2) of an element of length L: the error disc 80 pixels from
// the start, the message square after it (60 pixels from the start without an error, else 130). The offset
// (ox, oy) is set to the distance past the markers along the element whenever the list holds an entry.
// Nothing with timber in the calculation type or L < 0.001.
void StlTek_Meldingen(tagTHDC* ctx, KpgRegioTabel* regios, int element, const StaalMarkers& m, double x1, double y1,
                      double x2, double y2, double L, double& ox, double& oy, bool hout = false);

// ---- element and regions --------------------------------------------------------------------------------
// A band region 10 pixels on both sides of the segment: which -1 adds it, which >= 0 replaces region `which`.
int StlTek_Regio(tagTHDC* ctx, KpgRegioTabel* regios, double x1, double y1, double x2, double y2, double L, int soort,
                 int element, int sub, int a, int b, int which);
// A text along a segment at its midpoint (turned with it, kept readable), its box a region when soort != 0.
void StlTek_TekstLangs(tagTHDC* ctx, KpgRegioTabel* regios, const std::string& tekst, int uitlijning, double x1,
                       double y1, double x2, double y2, int soort, int element, int sub, int a, int b);
// The element segment: the line with the current pen, the markers on it, the band region (not for the layout)
// and the label.
void StlTek_Element(tagTHDC* ctx, KpgRegioTabel* regios, int element, const StaalMarkers* markers, double x1,
                    double y1, double x2, double y2, double L, double& ox, double& oy, int code,
                    const std::string& label, bool hout = false);
// The pen of a deflection element type: colour 54 type 1, 55 type 2, 56 type 3, 53 type 4, 57 type 5, 58 type 6,
// 59 types 7 and 8, 52 any other.
int StlTek_DoorbuigingKleur(int elementType);
void StlTek_DoorbuigingPen(tagTHDC* ctx, int elementType);

// ---- page drawings ----------------------------------------------------------------------------------------
// The support spacings of a lateral-support text over L metres: the distances, the last one closing the
// element (empty for a text the steel library does not read or a fully supported flange).
std::vector<float> StlTek_KipAfstanden(const std::string& tekst, const std::string& ander, double L);
// The lateral supports of both flanges and the load-application symbol (nothing with a label mode, for a
// trapezoid section, or for a negative element).
void StlTek_Kipsteunen(tagTHDC* ctx, KpgRegioTabel* regios, const KipGeg& kip, int element, int profielType,
                       double x1, double y1, double x2, double y2, double L, int code);
// The load-application symbol at a quarter of L, raised by (a - 0.5) of its size (50 pixels, at most L/10).
void StlTek_AangrijpingsSymbool(tagTHDC* ctx, KpgRegioTabel* regios, int element, int sub, double L, double x1,
                                double y1, double x2, double y2, double a, int soort);
// The bottom-flange restraint pictures at both ends (nothing when they do not fit).
void StlTek_Onderflenssteunen(tagTHDC* ctx, KpgRegioTabel* regios, const StaalOplegSet& set, int element,
                              int profielType, double x1, double y1, double x2, double y2, double L, int code);
// The picture name of a restraint type (1 "GAFFEL", 2 "ONDFLENSUITEINDE", 3 "ONDFLENSDOORGAAND"), empty else.
std::string OndflensType_Plaatje(int type);
// The element layout: dimension line with outward arrowheads, the bar numbers ("%d" or "%d-%d", returned) and
// the start, end and (in the input view) middle bands.
std::string StlTek_VeldIndeling(tagTHDC* ctx, KpgRegioTabel* regios, int element, int eersteStaaf,
                                int laatsteStaaf, double x1, double y1, double x2, double y2, double L,
                                bool invoerWeergave);
// The share of an integrated beam: " %.1f " of its value and of 100 minus it, with their regions.
void StlTek_GeintegreerdeLigger(tagTHDC* ctx, KpgRegioTabel* regios, const StaalIntLig& r, int element, double x1,
                                double y1, double dx, double dy, double L);

// ---- end connection -----------------------------------------------------------------------------------------
// The symbol of a beam end's connection code at (x, y), (ux, uy) pointing into the beam: a spring's arcs, a
// hinge's white circle in settings family 2; nothing for a fixed end. d the end offset, r the radius (model).
// Returns 0 nothing, 1 hinge, 2 spring.
int StlTek_AansluitSymbool(tagTHDC* ctx, const std::string& code, double x, double y, double ux, double uy, double d,
                           double r, bool buitenCirkel, bool altijdVerschuiven, int familie);
