// GrafSelectie.cpp - beams in a rubber-band rectangle and the beam selection list.
#include "GrafSelectie.h"

#include <algorithm>

#include "KpModel.h"

namespace {
BalkSelectie gSelectie;
}

BalkSelectie& GetBalkSelectie() { return gSelectie; }

std::string BalkSelectie::Tekst() const
{
    std::string t;
    for (size_t i = 0; i < vlag.size();) {
        if (!vlag[i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < vlag.size() && vlag[j + 1])
            ++j;
        std::string stuk = std::to_string(i + 1);
        if (j > i)
            stuk += "-" + std::to_string(j + 1);
        if (t.size() + stuk.size() + 1 > 255)
            break;
        t += (t.empty() ? "" : ",") + stuk;
        i = j + 1;
    }
    return t;
}

bool SegmentInRechthoek(double x1, double y1, double x2, double y2, double rx1, double ry1, double rx2, double ry2,
                        bool kruisend)
{
    if (rx2 < rx1)
        std::swap(rx1, rx2);
    if (ry2 < ry1)
        std::swap(ry1, ry2);
    auto binnen = [&](double x, double y) { return x >= rx1 && x <= rx2 && y >= ry1 && y <= ry2; };
    if (!kruisend)
        return binnen(x1, y1) && binnen(x2, y2);
    // Liang-Barsky clipping.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - rx1, rx2 - x1, y1 - ry1, ry2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

int SelecteerBalkenInRechthoek(KpModel& m, double vanX, double vanY, double totX, double totY, bool omschakelen)
{
    const bool kruisend = totX < vanX;  // drawn from right to left
    const int n = std::min(GetAantalBalken(m), 999);
    int veranderd = 0;
    for (int i = 0; i < n; ++i) {
        const BalkRecord& b = GetBalk(m, i)->rec;
        if (!SegmentInRechthoek(b.Xstart, b.Ystart, b.Xend, b.Yend, vanX, vanY, totX, totY, kruisend))
            continue;
        if (omschakelen)
            gSelectie.vlag.flip(static_cast<size_t>(i));
        else if (!gSelectie.vlag[static_cast<size_t>(i)])
            gSelectie.vlag.set(static_cast<size_t>(i));
        else
            continue;
        ++veranderd;
    }
    return veranderd;
}
