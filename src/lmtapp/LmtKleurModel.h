// Colours as the drawing code keeps them (0x00BBGGRR) and the hue-luminance-saturation model on the
// 0..240 scale of the colour dialog.
#pragma once

#include <cstdint>

using LmtKleur = uint32_t;

constexpr LmtKleur LmtRGB(int r, int g, int b)
{
    return static_cast<LmtKleur>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int LmtRood(LmtKleur c) { return static_cast<int>(c & 0xFF); }
constexpr int LmtGroen(LmtKleur c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int LmtBlauw(LmtKleur c) { return static_cast<int>((c >> 16) & 0xFF); }

// Integer conversion: hue, luminance and saturation each 0..240 (hue 160 when undefined).
void RGBtoHLS(LmtKleur kleur, int& hue, int& luminantie, int& saturatie);
LmtKleur HLStoRGB(int hue, int luminantie, int saturatie);
// One colour component of a hue segment (0..240) between the two magnitudes.
int HueNaarRGB(int m1, int m2, int hue);
