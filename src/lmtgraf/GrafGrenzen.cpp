// GrafGrenzen.cpp - drawing extents of the model and support sizes.
#include "GrafGrenzen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "KpBalkVelden.h"
#include "KpModel.h"

double BepaalMaxSteunpuntAfmeting(const KpModel& m)
{
    double s = 0.01;
    if (const VrDynArray* t = m.g_pSteunpuntTypen)
        for (int i = 0; i < t->count; ++i) {
            const double a = PaalAfmetingMeter(*t->At<SteunpuntType>(i));
            if (a > 0.01 && a >= s)
                s = a;
        }
    return s;
}

double BruikbareCoordinaat(double v)
{
    if (v == 0)
        return 0;
    if (!std::isfinite(v) || std::abs(v) < 1e-7 || std::abs(v) > 1e10)
        return 0;
    return v;
}

void BepaalModelGrenzen(const KpModel& m, float& x1, float& y1, float& x2, float& y2, float* maxSteunpunt,
                        int alles)
{
    const double s = BepaalMaxSteunpuntAfmeting(m);
    if (maxSteunpunt)
        *maxSteunpunt = static_cast<float>(s);
    if (!m.g_pStramienen)
        return;
    const double h = s / 2;
    double a1 = 1.0e35, b1 = 1.0e35, a2 = -1.0e35, b2 = -1.0e35;
    auto neem = [&](double x, double y, double marge) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        a1 = std::min(a1, x - marge);
        a2 = std::max(a2, x + marge);
        b1 = std::min(b1, y - marge);
        b2 = std::max(b2, y + marge);
    };
    if (alles) {
        const VrDynArray* st = m.g_pStramienen;
        for (int i = 0; i < st->count; ++i) {
            const Stramien* g = st->At<Stramien>(i);
            neem(g->Xstart, g->Ystart, h);
            neem(g->Xend, g->Yend, h);
        }
        if (const VrDynArray* k = m.g_pKnopen)
            for (int i = 0; i < k->count; ++i)
                neem(BruikbareCoordinaat(k->At<Knoop>(i)->X), BruikbareCoordinaat(k->At<Knoop>(i)->Y), h);
    }
    KpModel& mm = const_cast<KpModel&>(m);  // the queries below only read
    const int balken = GetAantalBalken(m);
    for (int i = 0; i < balken; ++i) {
        const Balk* b = GetBalk(mm, i);
        neem(b->rec.Xstart, b->rec.Ystart, h);
        neem(b->rec.Xend, b->rec.Yend, h);
    }
    if (const VrDynArray* sp = m.g_pSteunpunten)
        for (int k = 0; k < sp->count; ++k) {
            if (!(std::abs(sp->At<Steunpunt>(k)->Eccentricity) > h))
                continue;
            double x = 0, y = 0;
            GetSteunpuntCoordinaten(mm, k, x, y, 1);
            neem(x, y, h);
        }
    if (a1 > 1e30)
        a1 = 0;
    if (b1 > 1e30)
        b1 = 0;
    if (a2 > 1e30 || a2 < -1e30)
        a2 = a1 + 1;
    if (b2 > 1e30 || b2 < -1e30)
        b2 = b1 + 1;
    if (a2 - a1 < 0.1)
        a2 = a1 + 1;
    if (b2 - b1 < 0.1)
        b2 = b1 + 1;
    x1 = static_cast<float>(a1);
    y1 = static_cast<float>(b1);
    x2 = static_cast<float>(a2);
    y2 = static_cast<float>(b2);
}
