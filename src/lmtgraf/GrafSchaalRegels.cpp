// GrafSchaalRegels.cpp - the rules of the size and visibility popups (see GrafSchaalRegels.h).
#include "GrafSchaalRegels.h"

#include "KpModel.h"

#include <algorithm>
#include <cmath>

namespace {

// The sizes of a size block: 0 Knoop, 1 Scharn, 2 Steunp, 3 Qlast, 4 Plast, 5 Mlast, 6 torsion load, 7 Moment,
// 8 torsion force, 9 Dwarskr, 10 Normkr, 11 Verpl, 12..15 the frame, 16 the section size.
constexpr std::array<SchaalRij, kSchaalRijen> kTabel = {{
    {1329, "Knoop:", 0, 'A', 0, 0, 5, 1},
    {1336, "Scharnier:", 1, 'A', 0, 0, 5, 1},
    {1337, "Steunpunt:", 2, 'A', 0, 0, 15, 3},
    {1335, "Uniforme last:", 3, 'C', 0, 0, 40, 1},
    {1334, "Punt last:", 4, 'C', 0, 0, 40, 1},
    {1330, "Moment last:", 5, 'C', 0, 0, 40, 1},
    {1340, "Wring last:", 6, 'C', 0, 0, 40, 1},
    {1331, "Momentkracht:", 7, 'C', 0, 0, 40, 1},
    {1328, "Dwarskracht:", 9, 'C', 0, 0, 80, 2},
    {1333, "Normaalkracht:", 10, 'C', 0, 0, 80, 2},
    {1338, "Verplaatsing:", 11, 'C', 0, 0, 80, 2},
    {1339, "Wringkracht:", 8, 'C', 0, 0, 40, 1},
    {1427, "Kader boven:", 14, 'B', 0, 0, 80, 5},
    {1332, "Doorsnede:", 16, 'F', 0.4, 0.1, 0.4, 0.1},
}};

// 1128 and 1123 the draw and value flags of pair 0; 1129 the value flag of pair 1; 1125 that of pair 2; 1122 and
// 1121 pair 3; 1127 and 1126 pair 4; 1124 the draw flag of pair 5; 1120 of pair 6; 1607, 1608, 1130 of pairs 16,
// 17 and 18.
constexpr std::array<ZichtbaarheidRij, kZichtbaarheidRijen> kZicht = {{
    {1128, "Stramienen en niveaus:", 0, 0, false},
    {1123, "Maatvoering:", 0, 1, false},
    {1129, "Materiaalnamen:", 1, 1, false},
    {1125, "Profielnamen:", 2, 1, true},
    {1122, "Knopen:", 3, 0, false},
    {1121, "Knoopnummers:", 3, 1, false},
    {1127, "Staven:", 4, 0, false},
    {1126, "Staafnummers:", 4, 1, true},
    {1124, "Opleggingen:", 5, 0, false},
    {1120, "Belastingen:", 6, 0, false},
    {1607, "Stijve staven:", 16, 0, true},
    {1608, "Doorsnede:", 17, 0, false},
    {1130, "Profielvorm:", 18, 0, true},
}};

}  // namespace

const std::array<SchaalRij, kSchaalRijen>& SchaalTabel() { return kTabel; }
const std::array<ZichtbaarheidRij, kZichtbaarheidRijen>& ZichtbaarheidTabel() { return kZicht; }

int32_t& ZichtbaarheidVlag(TekenInstellingen& t, const ZichtbaarheidRij& rij)
{
    TekenVlag& v = t.vlag[std::clamp(rij.paar, 0, 18)];
    return rij.waarde ? v.waarde : v.teken;
}

void SchaalWereldBereik(const SchaalRij& rij, double x, double c, double* hoog, double* laag)
{
    switch (rij.groep) {
    case 'A':
        *hoog = std::max(2 * c, x / 10), *laag = std::min(c / 2, x / 100);
        break;
    case 'B':
        *hoog = std::max(2 * c, x / 3), *laag = std::min(c / 2, x / 20);
        break;
    case 'C':
        *hoog = std::max(2 * c, x / 5), *laag = std::min(c / 2, x / 50);
        break;
    default:
        *hoog = rij.wereldMax, *laag = rij.wereldMin;
        break;
    }
}

double SchaalModelMaat(KpModel& m, int huidig)
{
    const int n = GetAantalBalken(m);
    if (n <= 0)
        return 10;
    double som = 0;
    for (int i = 0; i < n; ++i)
        som += GetBalkLengte(m, i);
    const double eigen = huidig >= 0 && huidig < n ? GetBalkLengte(m, huidig) : 0.0;
    return std::max(1.0, (eigen + som / n) / 2);
}

SchaalSlider SchaalSliderOpzet(double c, double vmax, double vmin)
{
    SchaalSlider s;
    c = std::max(c, 0.0);
    s.vmax = vmax, s.vmin = vmin;
    const double stap = vmax / kSchaalPosMax;
    if (stap > 0 && c > vmax) {
        s.vmax = c;
        s.pmax = static_cast<int>(c / stap);
    }
    if (stap > 0 && c < vmin) {
        s.vmin = c;
        s.pmin = static_cast<int>(c / stap);
    }
    // position = pmin + (c - vmin)(pmax - pmin)/(vmax - vmin), truncated
    s.positie = s.vmax > s.vmin
                    ? s.pmin + static_cast<int>((c - s.vmin) * (s.pmax - s.pmin) / (s.vmax - s.vmin))
                    : s.pmin;
    return s;
}

double SchaalWaardeVanPositie(int positie, double vmax, double vmin)
{
    // value = vmin + (pos - pmin)(vmax - vmin)/(pmax - pmin), never below 0
    const double v = vmin + (positie - kSchaalPosMin) * (vmax - vmin) / (kSchaalPosMax - kSchaalPosMin);
    return std::max(0.0, v);
}
