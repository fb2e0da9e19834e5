#include "LmtKleurModel.h"

#include <algorithm>

void RGBtoHLS(LmtKleur kleur, int& hue, int& luminantie, int& saturatie)
{
    const int r = LmtRood(kleur), g = LmtGroen(kleur), b = LmtBlauw(kleur);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    luminantie = ((mx + mn) * 240 + 255) / 510;
    if (mx == mn) {
        saturatie = 0;
        hue = 160;  // undefined hue
        return;
    }
    const int d = mx - mn, s = mx + mn;
    saturatie = luminantie <= 120 ? (d * 240 + s / 2) / s : (d * 240 + (510 - s) / 2) / (510 - s);
    const int rd = ((mx - r) * 40 + d / 2) / d;
    const int gd = ((mx - g) * 40 + d / 2) / d;
    const int bd = ((mx - b) * 40 + d / 2) / d;
    if (r == mx)
        hue = bd - gd;
    else if (g == mx)
        hue = 80 + rd - bd;
    else
        hue = 160 + gd - rd;
    if (hue < 0) hue += 240;
    if (hue > 240) hue -= 240;
}

int HueNaarRGB(int m1, int m2, int hue)
{
    if (hue < 0) hue += 240;
    if (hue > 240) hue -= 240;
    if (hue < 40) return m1 + ((m2 - m1) * hue + 20) / 40;
    if (hue < 120) return m2;
    if (hue < 160) return m1 + ((m2 - m1) * (160 - hue) + 20) / 40;
    return m1;
}

LmtKleur HLStoRGB(int hue, int luminantie, int saturatie)
{
    if (saturatie == 0) {
        const int v = luminantie * 255 / 240;
        return LmtRGB(v, v, v);
    }
    const int m2 = luminantie <= 120 ? (luminantie * (240 + saturatie) + 120) / 240
                                     : luminantie + saturatie - (luminantie * saturatie + 120) / 240;
    const int m1 = 2 * luminantie - m2;
    auto comp = [&](int h) { return std::clamp((HueNaarRGB(m1, m2, h) * 255 + 120) / 240, 0, 255); };
    return LmtRGB(comp(hue + 80), comp(hue), comp(hue - 80));
}
