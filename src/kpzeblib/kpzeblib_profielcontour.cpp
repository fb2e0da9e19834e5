// kpzeblib_profielcontour.cpp - the outline of a section (see kpzeblib_profielcontour.h).
#include "kpzeblib_profielcontour.h"

#include "kpprf.h"
#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kputl_gestapeld.h"

namespace {

// Sub-outlines of a contour: a vertex flagged 1 starts a new one.
void VoegToe(std::vector<ProfielContour>& uit, const ContourPunt* c, int n)
{
    for (int i = 0; i < n; ++i) {
        if (i == 0 || c[i].flag == 1)
            uit.emplace_back();
        uit.back().emplace_back(c[i].x, c[i].y);
    }
}

bool IsBibliotheekProfiel(const DoorsnedeGeg& d)
{
    if (d.Type >= 89 && d.Type <= 99) return KPPRF_HeeftEigenOmtrek(d.Description);  // an own outline (DXF import)
    return d.Type > 2 && d.Type != 13;
}

}  // namespace

std::vector<ProfielContour> ProfielContouren(const DoorsnedeGeg& d)
{
    std::vector<ProfielContour> uit;
    const double h = d.Height * 1000, b = d.Width * 1000;
    if (d.Type == 2 && d.ShapeType == 27) {
        OppervRecord* opp = nullptr;
        // The routine answers 1 on success with one surface per part.
        const int32_t n = d.StackedParts && d.NumberStackedParts > 0 &&
                                  GestapeldProfielNaarContouren(d.NumberStackedParts, d.StackedParts, 1.0, &opp) == 1 && opp
                              ? d.NumberStackedParts
                              : 0;
        for (int32_t i = 0; i < n; ++i)
            VoegToe(uit, opp[i].punten, opp[i].aantal);
        FreeOppervlakken(opp, n);
        return uit;
    }
    ContourPunt* c = nullptr;
    int32_t n = 0;
    if (d.Type == 2 && d.ShapeType >= 0 && d.ShapeType < 27 && h > 1e-3 && b > 1e-3) {
        CreateContour(d.ShapeType, h, b, d.GapHeightLowerLeft * 1000, d.GapWidthLowerLeft * 1000,
                      d.GapHeightUpperLeft * 1000, d.GapWidthUpperLeft * 1000, 0, 0, 0, 0, &c, &n);
    } else if (IsBibliotheekProfiel(d)) {
        ProfielRecord rec;
        ProfielRecord_Init(&rec);
        Balk_NaarProfielRecord(&d, &rec);
        VProfielVorm vorm;
        if (KPPRF_GetVProfielVormVanProfiel(d.Description, &rec, &vorm) == 0) {
            // A floor slab's top layer lies on its outline, over its full width.
            if ((d.Type == 97 || d.Type == 98) && d.TopLayerHeight > 0.001)
                KPPRF_AddVormDruklaag(&vorm, d.HeightWithoutTopLayer * 1000, d.TopLayerHeight * 1000);
            ContourUitSegmenten(&vorm, &c, &n, 1, d.Height);
        }
        KPPRF_FreeVProfielVorm(&vorm);
    }
    if (!c && h > 1e-3 && b > 1e-3)
        RechthoekContour(0, b, 0, h, &c, &n);
    // An outline of 1024 points or more is not drawn.
    if (c && n >= 3 && n < 1024)
        VoegToe(uit, c, n);
    FreeContour(c);
    return uit;
}
