// The notional size of a section (see kpzeblib_notionelemaat.h).
#include "kpzeblib_notionelemaat.h"

#include <cmath>
#include <cstring>

#include "kpprf.h"
#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kputl_gestapeld.h"

void Doorsnede_NotioneleMaat(DoorsnedeGeg& d)
{
    const int type = d.Type;
    if (type == 1 || type == 2 || type == 13 || type == 99) {
        if (type != 99 && d.ShapeType == CONTOUR_GESTAPELD) {
            double A = 0, u = 0, r = 0;
            GestapeldProfielOppervlakOmtrek(d.StackedParts ? d.NumberStackedParts : 0, d.StackedParts, 1, &A, &u, &r);
            if (u > 0) d.FictionalHeight = r / 1000;
            return;
        }
        if (type != 99 && d.ShapeType > 26) return;
        ContourPunt* c = nullptr;
        int32_t n = 0;
        if (type == 99) {
            // An own concrete section: the outline the library holds for its name.
            ProfielRecord rec;
            ProfielRecord_Init(&rec);
            Balk_NaarProfielRecord(&d, &rec);
            char naam[49] = {};
            std::memcpy(naam, d.Description, sizeof d.Description);
            VProfielVorm vorm{};
            if (KPPRF_GetVProfielVormVanProfiel(naam, &rec, &vorm) == 0) return;
            const int32_t ok = ContourUitSegmenten(&vorm, &c, &n, d.ReferenceAxis, d.Height);
            KPPRF_FreeVProfielVorm(&vorm);
            if (ok == 0) return;
        } else if (CreateContour(d.ShapeType, d.Height * 1000, d.Width * 1000, d.GapHeightLowerLeft * 1000,
                                 d.GapWidthLowerLeft * 1000, d.GapHeightUpperLeft * 1000, d.GapWidthUpperLeft * 1000, 0,
                                 d.Height * 1000 / 2, 0, 0, &c, &n) == 0) {
            return;
        }
        double A = 0, u = 0, r = 0;
        ContourOppervlakOmtrek(c, n, &A, &u, &r);
        FreeContour(c);
        if (u > 0) d.FictionalHeight = std::fabs(r) / 1000;
        return;
    }
    if (type == 97 || type == 98) {
        const double u = (static_cast<double>(d.WidthPrecastConcretePanel) + d.Height) * 2;
        if (u > 0) d.FictionalHeight = 2 * d.Area / u;
    }
}
