// GrafTekenHulp.h - small drawing utilities of the graphic windows: colours and pens of the drawing
// layers, the segment region, the circle with a region and the angle reduction.
#pragma once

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
                        int element, int sub);
// The angle reduced modulo the period into [0, period).
double NormaliseerHoek(double hoek, double periode);
// A number in the C locale with printf's format.
std::string FormatGetal(const char* formaat, double waarde);
