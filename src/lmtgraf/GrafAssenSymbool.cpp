// GrafAssenSymbool.cpp - the axes symbol (see GrafAssenSymbool.h).
#include "GrafAssenSymbool.h"

#include <cmath>
#include <vector>

#include "dazar_fig.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The unit arrow along +x: a thin shaft from the origin and a head whose tip lies at (1, 0).
const KpgPolyObj& PijlSymbool()
{
    static const KpgPolyObj p = {{{0, -0.02}, {0.75, -0.02}, {0.75, 0.02}, {0, 0.02}},
                                 {{0.7, -0.09}, {1, 0}, {0.7, 0.09}}};
    return p;
}

// The unit arrowhead with its tip at the origin, pointing along +x.
const KpgPolyObj& PijlPunt()
{
    static const KpgPolyObj p = {{{0, 0}, {-0.3, 0.09}, {-0.3, -0.09}}};
    return p;
}

void Tekst(tagTHDC* ctx, double x, double y, const char* tekst)
{
    if (tekst && *tekst)
        kpg_TextOut(ctx, x, y, tekst, 0);
}

}  // namespace

void TekenPijlHorizontaal(tagTHDC* ctx, double x, double y, double grootte, const char* tekst)
{
    kpg_PolyPolyFill(ctx, PijlSymbool(), x, y, 0, grootte);
    Tekst(ctx, x + 1.1 * grootte, y, tekst);
}

void TekenPijlVerticaal(tagTHDC* ctx, double x, double y, double grootte, const char* tekst)
{
    kpg_PolyPolyFill(ctx, PijlSymbool(), x, y, 90, grootte);
    Tekst(ctx, x, y + 1.1 * grootte, tekst);
}

void TekenBoogPijl(tagTHDC* ctx, double x, double y, double grootte, double a0, double a1, int eind, const char* tekst)
{
    const double r = grootte / 2;
    std::vector<KpgPunt> boog;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        boog.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
    }
    kpg_PolyLine(ctx, boog);
    const double a = (eind < 0 ? a1 : a0) * kPi / 180;
    kpg_PolyPolyFill(ctx, PijlPunt(), x + std::cos(a) * r, y + std::sin(a) * r, eind < 0 ? a1 + 90 : a0 - 90, grootte);
    Tekst(ctx, x + r, y + r, tekst);
}

void TekenAssenSymbool(tagTHDC* ctx, double x, double y, double grootte, double, int soort)
{
    static const char* const labels[3][3] = {{"X", nullptr, "Z"}, {"V", "M", "N"}, {"V,u", "M,phi", "N"}};
    const char* const* l = soort >= 0 && soort <= 2 ? labels[soort] : nullptr;
    const KpgPen pen = ctx->fig.pen;
    kpg_SetPen(ctx, {0, 1, 0});
    kpg_SetKwast(ctx, true, 0);
    kpg_SetTextColor(ctx, 0);
    kpg_Sel_font(ctx, 0);
    TekenPijlHorizontaal(ctx, x, y, grootte, l ? l[0] : nullptr);
    TekenPijlVerticaal(ctx, x, y, grootte, l ? l[2] : nullptr);
    TekenBoogPijl(ctx, x, y, grootte, -20, 105, 1, l ? l[1] : nullptr);
    kpg_SetKwast(ctx, false, 0);
    kpg_SetPen(ctx, pen);
}

std::array<double, 4> AssenSymboolRechthoek(const tagTHDC* ctx, double x, double y, double grootte, int soort)
{
    static const char* const rechts[3] = {"X", "V", "V,u"};
    static const char* const boven[3] = {"Z", "N", "N"};
    tagTHDC maat = *ctx;
    maat.iFont = 0;
    double wx = 0, hz = 0;
    if (soort >= 0 && soort <= 2) {
        kpg_Text_Afm(&maat, rechts[soort], &wx, nullptr);
        kpg_Text_Afm(&maat, boven[soort], nullptr, &hz);
    }
    // The arc reaches a little left of and below the origin (its head at -20 degrees), the upward arrow and its
    // label set the top, the arrow to the right and its label the right end.
    return {x - 0.2 * grootte, y - 1.1 * grootte - hz, x + 1.1 * grootte + wx, y + 0.3 * grootte};
}
