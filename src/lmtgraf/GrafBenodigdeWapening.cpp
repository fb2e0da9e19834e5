// GrafBenodigdeWapening.cpp - the required-reinforcement display (see GrafBenodigdeWapening.h).
#include "GrafBenodigdeWapening.h"

#include <cmath>
#include <string>

#include "dazar_fig.h"

#include "GrafTekenHulp.h"
#include "KpModel.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kKleurWaarde = 15;  // the colour of the values along the beams
constexpr KpgRgb kLichtGrijs = KpgMaakRgb(192, 192, 192);

// Alignments: the top face's area centred just above the line, the bottom face's just below it.
constexpr int kBoven = -2, kOnder = 10;

void Schrijf(tagTHDC* ctx, double x, double y, const BenodigdeWapening& w)
{
    const std::string boven = BenodigdeWapeningTekst(w.tweede), onder = BenodigdeWapeningTekst(w.eerste);
    if (!boven.empty())
        kpg_TextOutCol(ctx, x, y, boven.c_str(), kBoven, w.tweede);
    if (!onder.empty())
        kpg_TextOutCol(ctx, x, y, onder.c_str(), kOnder, w.eerste);
}

}  // namespace

std::string BenodigdeWapeningTekst(double oppervlak)
{
    return oppervlak > 1 ? FormatGetal("%.0f", oppervlak) : std::string();
}

void TekenBenodigdeWapeningBalk(tagTHDC* ctx, KpModel& m, int balk, const std::vector<BenodigdeWapening>& lijst,
                                bool huidig)
{
    if (lijst.empty() || balk < 0 || balk >= GetAantalBalken(m))
        return;
    const BalkRecord& r = GetBalk(m, balk)->rec;
    const double dx = r.Xend - r.Xstart, dy = r.Yend - r.Ystart, L = std::hypot(dx, dy);
    const double ux = L < 0.001 ? 1 : dx / L, uy = L < 0.001 ? 0 : dy / L;
    kpg_InitTxtCol(ctx, 25);
    kpg_SetTextAngle(ctx, WaardenHoek(std::atan2(uy, ux) * 180 / kPi));
    kpg_SetTextColor(ctx, huidig ? LaagKleur(kKleurWaarde) : kLichtGrijs);
    for (const BenodigdeWapening& w : lijst) {
        const double p = w.positie / 1000;
        Schrijf(ctx, r.Xstart + ux * p, r.Ystart + uy * p, w);
    }
    TxtColPlot(ctx);
    kpg_SetTextAngle(ctx, 0);
    kpg_SetTextColor(ctx, 0);
}

void TekenBenodigdeWapeningAanzicht(tagTHDC* ctx, const std::vector<BenodigdeWapening>& lijst, bool huidig)
{
    if (lijst.empty())
        return;
    kpg_InitTxtCol(ctx, 25);
    kpg_SetTextColor(ctx, huidig ? LaagKleur(kKleurWaarde) : kLichtGrijs);
    for (const BenodigdeWapening& w : lijst)
        Schrijf(ctx, w.positie / 1000, 0, w);
    TxtColPlot(ctx);
    kpg_SetTextColor(ctx, 0);
}
