// dazar_figstaat.h - the figure state that every output context carries (scale, figure frame,
// projection, local axes, pen, brush, text colour, the drawing it records into and the
// coloured-text collection). The figure calls themselves are in dazar_fig.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct KpgTekening;
struct KpgTekstCollectie;

// Colours are 0x00RRGGBB.
using KpgRgb = uint32_t;
constexpr KpgRgb KpgMaakRgb(int r, int g, int b)
{
    return (static_cast<KpgRgb>(r & 255) << 16) | (static_cast<KpgRgb>(g & 255) << 8) | static_cast<KpgRgb>(b & 255);
}

// Pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
struct KpgPen {
    KpgRgb kleur = 0;
    float breedte = 1;  // device units; 0 or 1 is the thinnest line
    int stijl = 0;
};

struct KpgFiguurStaat {
    // Projection: 1 plan, 2 beam view, 5 iso (4 and up is three-dimensional).
    int tekenModus = 1;
    double isoHoek = 30;      // iso: turn of the plan about the vertical, degrees
    double isoHelling = 0.5;  // iso: how much of the plan's depth shows (sine of the view angle)
    double isoVerticaal = 1;  // iso: vertical scale of heights

    // Page and figure frame in page units (device units of the screen or page).
    double paginaBreedte = 0, paginaHoogte = 0;
    double figLinks = 0, figBoven = 0, figBreedte = 0, figHoogte = 0;
    // Page units per model metre and the page point of the model origin:
    // page x = x0 + x * xSchaal, page y = y0 - y * ySchaal (y up in the model, down on the page).
    double xSchaal = 1, ySchaal = 1;
    double x0 = 0, y0 = 0;
    // The model window the figure shows (after keeping the aspect ratio).
    double wxMin = 0, wyMin = 0, wxMax = 1, wyMax = 1;

    // Local axes: 2D origin and angle, or an axis along a 3D line (u along it, v across in plan).
    bool as2d = false;
    double asX = 0, asY = 0, asCos = 1, asSin = 0;
    bool as3d = false;
    double a3x = 0, a3y = 0, a3z = 0, a3ux = 1, a3uy = 0, a3uz = 0;

    // Attributes.
    KpgPen pen;
    bool kwast = false;  // fill polygons and circles
    KpgRgb kwastKleur = 0xFFFFFF;
    KpgRgb tekstKleur = 0;
    bool tekstTransparant = true;
    KpgRgb tekstAchtergrond = 0xFFFFFF;
    double tekstHoek = 0;  // degrees, counter-clockwise

    // The drawing the primitives record into; none means the context has no device.
    std::shared_ptr<KpgTekening> tekening;
    // Coloured texts collected between kpg_InitTxtCol and TxtColPlot.
    std::shared_ptr<KpgTekstCollectie> tekstCol;
};
