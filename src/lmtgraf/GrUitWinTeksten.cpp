// GrUitWinTeksten.cpp - start-up and save of the drawing settings' table working mode.
#include "GrUitWinTeksten.h"

#include "LmtInstellingen.h"

namespace {
std::function<void(int)> gHaak;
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
