// GrUitWinTeksten.cpp - the result window's texts and the start-up and save of the drawing settings'
// table working mode.
#include "GrUitWinTeksten.h"

#include "LmtInstellingen.h"
#include "kplib_texts.h"

namespace {
std::function<void(int)> gHaak;
char* gTeksten[kGrUitWinRegels] = {};
ResTekstenHandle* gHandle = nullptr;
}  // namespace

bool LaadGrUitWinTeksten()
{
    if (gHandle)
        return true;
    const int n = GetResTeksten(nullptr, "GRUITWIN", gTeksten, kGrUitWinRegels, &gHandle);
    for (int i = n; i < kGrUitWinRegels; ++i)
        gTeksten[i] = nullptr;
    return gHandle != nullptr && n > 0;
}

void VrijGrUitWinTeksten()
{
    if (gHandle)
        FreeResTeksten(gHandle);
    gHandle = nullptr;
    for (char*& t : gTeksten)
        t = nullptr;
}

bool GrUitWinTekstenGeladen() { return gHandle != nullptr; }

const char* GrUitWinTekst(int regel)
{
    LaadGrUitWinTeksten();
    if (regel < 0 || regel >= kGrUitWinRegels || !gTeksten[regel])
        return "";
    return gTeksten[regel];
}

void ZetTabelWerkingHaak(std::function<void(int)> haak) { gHaak = std::move(haak); }

int LeesTabelWerking()
{
    TekenInstellingen& t = GetTekenInstellingen();
    Instel_TekInstAlg(0, t);
    if (gHaak)
        gHaak(t.WerkingTabellen);
    return t.WerkingTabellen;
}

int BewaarTabelWerking()
{
    TekenInstellingen& t = GetTekenInstellingen();
    Instel_TekInstAlg(1, t);
    if (gHaak)
        gHaak(t.WerkingTabellen);
    return t.WerkingTabellen;
}
