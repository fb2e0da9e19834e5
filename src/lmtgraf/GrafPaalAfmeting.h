// GrafPaalAfmeting.h - the size of a pile or support for drawing it.
#pragma once

struct SteunpuntType;

// The size in metres as the model input's one pile-size reader reads it (GetPaalAfmeting: a value of at most
// 10 is metres, a larger one millimetres; "400 x 300" is 400 mm); 0 when the text holds no size.
double PaalAfmetingMeter(const char* tekst);
double PaalAfmetingMeter(const SteunpuntType& type);
