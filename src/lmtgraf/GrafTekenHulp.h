// GrafTekenHulp.h - small drawing utilities of the graphic windows: colours and pens of the drawing
// layers, the segment region, the circle with a region and the angle reduction.
#pragma once

#include <optional>
#include <string>

#include "dazar_fig.h"

// Colour n of the drawing layers (entry n of the layer table) as a figure colour.
KpgRgb LaagKleur(int n);
// The screen pen of layer n (its style and width).
KpgPen LaagPen(int n);
// A solid pen of a colour, 1 device unit wide.
KpgPen VollePen(KpgRgb kleur, float breedte = 1);

// A four-corner region 10 device units wide on both sides of the segment (model points).
int VoegSegmentRegioToe(tagTHDC* ctx, KpgRegioTabel* regios, int modus, double x1, double y1, double x2, double y2,
                        int soort, int element, int sub);
// A circle at a model point with a square region around it.
int TekenCirkelMetRegio(tagTHDC* ctx, KpgRegioTabel* regios, int modus, double x, double y, double straal, int soort,
                        int element, int sub, int subSoort = 0);
// The angle reduced modulo the period into [0, period).
double NormaliseerHoek(double hoek, double periode);
// The graphics library's default fonts from the text heights of the graphic settings (figure and
// title height, points); called after the settings are read or stored.
void ZetStandaardFonts();
// A number in the C locale with printf's format.
std::string FormatGetal(const char* formaat, double waarde);

// ---- colours, brushes and pens of an output context -------------------------------------------
// The colour number indexes the drawing-layer table. Colour output applies on the screen and in the Word
// metafile (output modes 0 and 4) and on paper when printing in colour is on; otherwise black and white.
struct VrKwast {
    bool vul = false;
    KpgRgb kleur = 0;
};
bool VrThdcInKleur(const tagTHDC* ctx);
// The row's brush; in black and white the white brush.
VrKwast VrThdcGetBrush(const tagTHDC* ctx, int kleur);
// The row's colour; in black and white 0 (black).
KpgRgb VrThdcGetColor(const tagTHDC* ctx, int kleur);
// The row's pen of line style 0 (solid), 1 (dashed) or 2 (dotted), none for another style; in black and
// white the row's black-and-white pen whatever the style.
std::optional<KpgPen> VrThdcGetPen(const tagTHDC* ctx, int kleur, int stijl);
// The row's text colour; in black and white 0.
KpgRgb VrThdcGetTextColor(const tagTHDC* ctx, int kleur);
// Kind 1 selects the white brush, 2 the brush of colour 62, any other the brush of the colour; returns the
// brush selected before, none without a device.
std::optional<VrKwast> VrThdcSelectBrush(tagTHDC* ctx, int kleur, int soort);
// Clears the context's attribute word and selects VrThdcGetPen; returns the pen selected before, none
// without a device.
std::optional<KpgPen> VrThdcSelectPen(tagTHDC* ctx, int kleur, int stijl);
// Sets the text colour to white (flag set) or VrThdcGetTextColor; returns the colour before, -1 without a
// device.
int64_t VrThdcSetTextColor(tagTHDC* ctx, int kleur, bool wit);
