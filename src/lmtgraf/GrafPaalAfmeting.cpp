// GrafPaalAfmeting.cpp - the size of a pile or support for drawing it.
#include "GrafPaalAfmeting.h"

#include "KpInvoerSteunpunten.h"

double PaalAfmetingMeter(const char* tekst)
{
    int mm = 0;
    GetPaalAfmeting(tekst, mm);
    return mm > 0 ? mm / 1000.0 : 0;
}

double PaalAfmetingMeter(const SteunpuntType& type)
{
    int mm = 0;
    GetPaalAfmeting(type, mm);
    return mm > 0 ? mm / 1000.0 : 0;
}
