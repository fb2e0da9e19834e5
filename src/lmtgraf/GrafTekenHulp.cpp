// GrafTekenHulp.cpp - small drawing utilities of the graphic windows.
#include "GrafTekenHulp.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

#include "LmtInstellingen.h"
#include "LmtTekenLagen.h"
#include "LmtToegang.h"

KpgRgb LaagKleur(int n)
{
    if (n < 0 || n >= GetAantalTekenLagen())
        return 0;
    const LmtKleur k = GetTekenLagenTabel()[n].kleur;
    return KpgMaakRgb(LmtRood(k), LmtGroen(k), LmtBlauw(k));
}

KpgPen LaagPen(int n)
{
    KpgPen p;
    if (n < 0 || n >= GetAantalTekenLagen())
        return p;
    const TekenLaag& l = GetTekenLagenTabel()[n];
    p.kleur = LaagKleur(n);
    p.stijl = std::clamp(l.stijl, 0, 5);
    // Layer widths are tenths of a millimetre (the windows draw in 0.1 mm units): 0.1 / 0.2646 per pixel.
    p.breedte = static_cast<float>(std::max(1L, std::lround(l.breedte * 0.1 / 0.2646)));
    return p;
}

KpgPen VollePen(KpgRgb kleur, float breedte) { return KpgPen{kleur, breedte, 0}; }

int VoegSegmentRegioToe(tagTHDC* ctx, KpgRegioTabel* regios, int modus, double x1, double y1, double x2, double y2,
                        int soort, int element, int sub)
{
    if (modus == -2 || !regios)
        return -1;
    const KpgPunt a = kpg_Punt3d(ctx, x1, y1, 0), b = kpg_Punt3d(ctx, x2, y2, 0);
    double dx = b.x - a.x, dy = b.y - a.y;
    const double l = std::hypot(dx, dy);
    if (l < 1e-9) {
        dx = 1;
        dy = 0;
    } else {
        dx /= l;
        dy /= l;
    }
    const double nx = -dy * 10, ny = dx * 10;
    std::vector<KpgPunt> v = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    if (modus >= 0 && modus < static_cast<int>(regios->regios.size())) {
        KpgRegio& r = regios->regios[static_cast<size_t>(modus)];
        r.veelhoek = v;
        r.box = {std::min({v[0].x, v[1].x, v[2].x, v[3].x}), std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
                 std::max({v[0].x, v[1].x, v[2].x, v[3].x}), std::max({v[0].y, v[1].y, v[2].y, v[3].y})};
        return modus;
    }
    return kpg_Add_Dev_Polygon_Rgn(regios, std::move(v), nullptr, soort, element, sub, 0, 0);
}

int TekenCirkelMetRegio(tagTHDC* ctx, KpgRegioTabel* regios, int modus, double x, double y, double straal, int soort,
                        int element, int sub, int subSoort)
{
    kpg_Cir(ctx, x, y, straal);
    if (modus == -2 || !regios)
        return -1;
    const std::vector<KpgPunt> v = {{x - straal, y - straal}, {x + straal, y - straal}, {x + straal, y + straal},
                                    {x - straal, y + straal}};
    return kpg_RegioVolgensModus(ctx, regios, modus, v, nullptr, soort, element, sub, 0, subSoort);
}

double NormaliseerHoek(double hoek, double periode)
{
    if (!(periode > 0) || !std::isfinite(hoek))
        return 0;
    double r = std::fmod(hoek, periode);
    if (r < 0)
        r += periode;
    return r;
}

std::string FormatGetal(const char* formaat, double waarde)
{
    char buf[64];
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    locale_t oud = c ? uselocale(c) : nullptr;
    std::snprintf(buf, sizeof buf, formaat, waarde);
    if (c) {
        uselocale(oud);
        freelocale(c);
    }
    return buf;
}

namespace {
const TekenLaag* Laag(int n) { return n >= 0 && n < GetAantalTekenLagen() ? &GetTekenLagenTabel()[n] : nullptr; }
KpgRgb AlsRgb(LmtKleur k) { return KpgMaakRgb(LmtRood(k), LmtGroen(k), LmtBlauw(k)); }
constexpr KpgRgb kWit = 0xFFFFFF;
}  // namespace

bool VrThdcInKleur(const tagTHDC* ctx)
{
    return ctx->iOutputMode == 0 || ctx->iOutputMode == 4 || Uitvoer_GetKleurAfdrukken() != 0;
}

VrKwast VrThdcGetBrush(const tagTHDC* ctx, int kleur)
{
    if (!VrThdcInKleur(ctx))
        return {true, kWit};
    const TekenLaag* l = Laag(kleur);
    if (!l)
        return {};
    return {true, AlsRgb(l->heeftVulling ? l->vulKleur : l->kleur)};
}

KpgRgb VrThdcGetColor(const tagTHDC* ctx, int kleur) { return VrThdcInKleur(ctx) ? LaagKleur(kleur) : 0; }

std::optional<KpgPen> VrThdcGetPen(const tagTHDC* ctx, int kleur, int stijl)
{
    const TekenLaag* l = Laag(kleur);
    if (!l)
        return std::nullopt;
    KpgPen p = LaagPen(kleur);
    if (!VrThdcInKleur(ctx)) {
        // The black-and-white pen: black, half the layer's width.
        p.kleur = 0;
        p.breedte = static_cast<float>(std::max(1L, std::lround(l->breedte / 2 * 0.1 / 0.2646)));
        return p;
    }
    if (stijl < 0 || stijl > 2)
        return std::nullopt;
    p.stijl = stijl;
    return p;
}

KpgRgb VrThdcGetTextColor(const tagTHDC* ctx, int kleur)
{
    const TekenLaag* l = Laag(kleur);
    if (!VrThdcInKleur(ctx) || !l)
        return 0;
    return AlsRgb(l->tekstKleur ? l->tekstKleur : l->kleur);
}

std::optional<VrKwast> VrThdcSelectBrush(tagTHDC* ctx, int kleur, int soort)
{
    if (!kpg_HeeftApparaat(ctx))
        return std::nullopt;
    const VrKwast oud{ctx->fig.kwast, ctx->fig.kwastKleur};
    const VrKwast nieuw = soort == 1 ? VrKwast{true, kWit} : VrThdcGetBrush(ctx, soort == 2 ? 62 : kleur);
    kpg_SetKwast(ctx, nieuw.vul, nieuw.kleur);
    return oud;
}

std::optional<KpgPen> VrThdcSelectPen(tagTHDC* ctx, int kleur, int stijl)
{
    if (!kpg_HeeftApparaat(ctx))
        return std::nullopt;
    const KpgPen oud = ctx->fig.pen;
    ctx->attribuut.clear();
    if (const std::optional<KpgPen> p = VrThdcGetPen(ctx, kleur, stijl))
        kpg_SetPen(ctx, *p);
    return oud;
}

int64_t VrThdcSetTextColor(tagTHDC* ctx, int kleur, bool wit)
{
    if (!kpg_HeeftApparaat(ctx))
        return -1;
    const KpgRgb oud = ctx->fig.tekstKleur;
    kpg_SetTextColor(ctx, wit ? kWit : VrThdcGetTextColor(ctx, kleur));
    return static_cast<int64_t>(oud);
}

void ZetStandaardFonts()
{
    const TekenInstellingen& t = GetTekenInstellingen();
    kpg_ZetStandaardFonts(t.pFonthFig, t.pFonthTitel);
}
