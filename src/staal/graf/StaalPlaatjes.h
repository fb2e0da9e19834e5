// The pictures of the steel overlays: the error disc "STLERR", the message square "STLMELD" and the three
// bottom-flange restraint pictures "GAFFEL" (fork), "ONDFLENSUITEINDE" (bottom flange held at the end) and
// "ONDFLENSDOORGAAND" (bottom flange held by a common restraint). Each is an SVG document of a few shapes
// (rect, circle, line, polyline, polygon with fill, stroke and stroke-width); it is read once and drawn as
// figure primitives in device units, so that it appears alike on the screen, on paper and in a PDF, at any
// device pixel ratio.
#pragma once

#include <string>
#include <vector>

#include "dazar_fig.h"

// One shape of a picture in the units of its view box.
struct StaalPlaatjeVorm {
    enum Soort { Rechthoek, Cirkel, Lijn, Veelhoek } soort = Lijn;
    std::vector<KpgPunt> punten;  // Cirkel: the centre
    double straal = 0;
    bool vul = false;
    KpgRgb vulKleur = 0;
    bool rand = false;
    KpgRgb randKleur = 0;
    double randBreedte = 1;
};
struct StaalPlaatje {
    double breedte = 0, hoogte = 0;  // the view box
    std::vector<StaalPlaatjeVorm> vormen;
};

// The SVG document of a picture; empty for an unknown name.
const std::string& StaalPlaatje_Svg(const std::string& naam);
// A picture read from an SVG document (shapes it does not know are skipped); empty without a view box.
StaalPlaatje StaalPlaatje_Lees(const std::string& svg);
// The picture of a name, read once; null for an unknown name.
const StaalPlaatje* StaalPlaatje_Van(const std::string& naam);
// Draws a picture centred on the device point (px, py), its view box `grootte` device units wide. False when
// the context has no device or the name is unknown.
bool StaalPlaatje_Teken(tagTHDC* ctx, const std::string& naam, double px, double py, double grootte);
