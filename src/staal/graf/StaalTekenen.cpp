// The steel overlays of the graphic windows (see StaalTekenen.h).
#include "StaalTekenen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GrafTekenHulp.h"
#include "KpModel.h"
#include "StaalGeg.h"
#include "StaalHistogram.h"
#include "StaalPlaatjes.h"
#include "StaalToetsRun.h"
#include "kpstl_kip.h"
#include "kpstl_meldingen.h"
#include "rek_aansluiting.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

KpgPunt Dev(const tagTHDC* ctx, double x, double y) { return {kpg_X(ctx, x, y), kpg_Y(ctx, x, y)}; }

// A text angle kept readable: within (-90, 90] degrees.
double LeesbareHoek(double graden)
{
    while (graden > 90)
        graden -= 180;
    while (graden <= -90)
        graden += 180;
    return graden;
}

}  // namespace

int StlTek_PaginaCode(int pagina)
{
    switch (pagina) {
    case 4: return kStlTekKip;
    case 5: return kStlTekDoorbuiging;
    case 8: return kStlTekOndflens;
    case 9: return kStlTekIndeling;
    case 10: return kStlTekGeintegreerd;
    default: return 0;
    }
}

int StlTek_PaginaVanCode(int code)
{
    switch (code) {
    case kStlTekKip: return 4;
    case kStlTekDoorbuiging: return 5;
    case kStlTekOndflens: return 8;
    case kStlTekIndeling: return 9;
    case kStlTekGeintegreerd: return 10;
    case kStlTekKrachten: return 6;
    default: return 0;
    }
}

void ZetStaalLabelModus(int modus)
{
    if (HistStl().labelModus == modus)
        return;
    HistStl().labelModus = modus;
    if (StaalGegHaken().herteken)
        StaalGegHaken().herteken();
}

int GetStaalLabelModus() { return HistStl().labelModus; }

double StlTek_Px(const tagTHDC* ctx, double n) { return n / std::max(1e-12, std::abs(ctx->fig.xSchaal)); }
double StlTek_Py(const tagTHDC* ctx, double n) { return n / std::max(1e-12, std::abs(ctx->fig.ySchaal)); }
double StlTek_SymboolBreedte(const tagTHDC* ctx) { return StlTek_Px(ctx, 20); }
double StlTek_SymboolHoogte(const tagTHDC* ctx) { return StlTek_Py(ctx, 20); }

// ---- markers ----------------------------------------------------------------------------------------------

StaalMarkers StlTek_MarkersVan(const std::vector<StaalMeldingRec>& meldingen)
{
    StaalMarkers m;
    for (const StaalMeldingRec& r : meldingen) {
        m.lijst = true;
        const int ernst = KPSTL_Bepaal_Ernst_Melding(r.code);
        if (ernst >= 6)
            m.fout = true;
        else if (ernst >= 2)
            m.melding = true;
    }
    return m;
}

void StlTek_Meldingen(tagTHDC* ctx, KpgRegioTabel* regios, int element, const StaalMarkers& m, double x1, double y1,
                      double x2, double y2, double L, double& ox, double& oy, bool hout)
{
    if (hout || !m.lijst || L < 0.001 || !kpg_HeeftApparaat(ctx))
        return;
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l < 1e-9)
        return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    const double p = StlTek_Px(ctx, 1);
    double d = 60 * p;
    if (m.fout) {
        d += 20 * p;
        const double px = x1 + d * ux, py = y1 + d * uy;
        const KpgPunt dp = Dev(ctx, px, py);
        StaalPlaatje_Teken(ctx, "STLERR", dp.x, dp.y, 40);
        if (regios)
            kpg_Add_Polygon_Rgn(ctx, regios,
                                {{px - 20 * p, py - 20 * p}, {px + 20 * p, py - 20 * p}, {px + 20 * p, py + 20 * p},
                                 {px - 20 * p, py + 20 * p}},
                                nullptr, kStlTekMarker, element, 1, 0, 0);
        d += 50 * p;
    }
    if (m.melding) {
        // The square whose near side is centred on P, reaching 60 pixels along the element and across.
        const double px = x1 + d * ux, py = y1 + d * uy;
        const double nx = -uy * 30 * p, ny = ux * 30 * p, vx = ux * 60 * p, vy = uy * 60 * p;
        const std::vector<KpgPunt> vk{{px + nx, py + ny}, {px + nx + vx, py + ny + vy}, {px - nx + vx, py - ny + vy},
                                      {px - nx, py - ny}};
        const KpgPunt c = Dev(ctx, px + vx / 2, py + vy / 2);
        StaalPlaatje_Teken(ctx, "STLMELD", c.x, c.y, 30);
        if (regios)
            kpg_Add_Polygon_Rgn(ctx, regios, vk, nullptr, kStlTekMarker, element, 2, 0, 0);
        d += 60 * p;
    }
    ox = d * ux;
    oy = d * uy;
}

// ---- element and regions --------------------------------------------------------------------------------

int StlTek_Regio(tagTHDC* ctx, KpgRegioTabel* regios, double x1, double y1, double x2, double y2, double L, int soort,
                 int element, int sub, int a, int b, int which)
{
    (void)a;
    if (!regios || which < -1 || !(L > 0))
        return -1;
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l < 1e-12)
        return -1;
    const double nx = -(y2 - y1) / l * StlTek_Px(ctx, 10), ny = (x2 - x1) / l * StlTek_Py(ctx, 10);
    const std::vector<KpgPunt> p{{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
    if (which >= 0)
        return kpg_Change_Polygon_Rgn(ctx, regios, which, p) ? which : -1;
    return kpg_Add_Polygon_Rgn(ctx, regios, p, nullptr, soort, element, sub, 0, b);
}

void StlTek_TekstLangs(tagTHDC* ctx, KpgRegioTabel* regios, const std::string& tekst, int uitlijning, double x1,
                       double y1, double x2, double y2, int soort, int element, int sub, int a, int b)
{
    (void)a;
    if (!kpg_HeeftApparaat(ctx))
        return;
    const KpgPunt d1 = Dev(ctx, x1, y1), d2 = Dev(ctx, x2, y2);
    // The angle on the page (device y points down, text angles count counter-clockwise).
    const double phi = (d2.x == d1.x && d2.y == d1.y)
                           ? 0.0
                           : LeesbareHoek(static_cast<float>(std::atan2(-(d2.y - d1.y), d2.x - d1.x) * 180 / kPi));
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const KpgPunt a0 = Dev(ctx, mx, my);
    if (soort != 0 && regios && !tekst.empty()) {
        const std::array<double, 4> r = kpg_TekstRechthoek(ctx, a0.x, a0.y, tekst, uitlijning);
        const double c = std::cos(phi * kPi / 180), s = std::sin(phi * kPi / 180);
        std::vector<KpgPunt> hoeken;
        for (const KpgPunt q : {KpgPunt{r[0], r[1]}, KpgPunt{r[2], r[1]}, KpgPunt{r[2], r[3]}, KpgPunt{r[0], r[3]}}) {
            const double dx = q.x - a0.x, dy = q.y - a0.y;
            hoeken.push_back({a0.x + dx * c + dy * s, a0.y - dx * s + dy * c});
        }
        kpg_Add_Dev_Polygon_Rgn(regios, hoeken, nullptr, soort, element, sub, 0, b);
    }
    if (!tekst.empty()) {
        const double oud = ctx->fig.tekstHoek;
        ctx->fig.tekstHoek = phi;
        kpg_TextOut(ctx, mx, my, tekst.c_str(), uitlijning);
        ctx->fig.tekstHoek = oud;
    }
}

void StlTek_Element(tagTHDC* ctx, KpgRegioTabel* regios, int element, const StaalMarkers* markers, double x1,
                    double y1, double x2, double y2, double L, double& ox, double& oy, int code,
                    const std::string& label, bool hout)
{
    if (std::hypot(x2 - x1, y2 - y1) < 1e-5)
        return;
    // The line first, so that the markers lie on top of it.
    kpg_Line(ctx, x1, y1, x2, y2);
    if (element >= 0) {
        if (markers)
            StlTek_Meldingen(ctx, regios, element, *markers, x1, y1, x2, y2, L, ox, oy, hout);
        if (code != kStlTekIndeling && code != 0)
            StlTek_Regio(ctx, regios, x1 + ox, y1 + oy, x2, y2, L, code, element, 1, 0, 0, -1);
        if (!label.empty())
            StlTek_TekstLangs(ctx, regios, label, code == kStlTekKip ? 9 : 10, x1, y1, x2, y2, code, element, 1, 0, 0);
    }
}

int StlTek_DoorbuigingKleur(int t)
{
    switch (t) {
    case 1: return 54;
    case 2: return 55;
    case 3: return 56;
    case 4: return 53;
    case 5: return 57;
    case 6: return 58;
    case 7:
    case 8: return 59;
    default: return 52;
    }
}

void StlTek_DoorbuigingPen(tagTHDC* ctx, int elementType)
{
    VrThdcSelectPen(ctx, StlTek_DoorbuigingKleur(elementType), 0);
}

// ---- page drawings ----------------------------------------------------------------------------------------

std::vector<float> StlTek_KipAfstanden(const std::string& tekst, const std::string& ander, double L)
{
    std::vector<float> lijst(50);
    int32_t n = 0, k1 = 0, k2 = 0, code = 0;
    std::string a = tekst, b = ander;
    std::replace(a.begin(), a.end(), ',', '.');
    std::replace(b.begin(), b.end(), ',', '.');
    if (!KPSTL_GetKipSteunAfst(a.c_str(), b.c_str(), static_cast<float>(L), static_cast<float>(L), 1, kStaalSoort,
                               lijst.data(), 50, &n, &k1, &k2, &code))
        return {};
    lijst.resize(static_cast<std::size_t>(std::clamp(n, 0, 50)));
    return lijst;
}

void StlTek_AangrijpingsSymbool(tagTHDC* ctx, KpgRegioTabel* regios, int element, int sub, double L, double x1,
                                double y1, double x2, double y2, double a, int soort)
{
    if (L < 1e-6 || !kpg_HeeftApparaat(ctx))
        return;
    const double S = std::min(StlTek_Px(ctx, 50), L / 10);
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l < 1e-12)
        return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    // Local axes at (x1, y1) along the element, moved to (L/4, (a - 0.5) S).
    const double cx = L / 4, cy = (a - 0.5) * S;
    auto punt = [&](double u, double v) {
        const double lx = cx + u * S, ly = cy + v * S;
        return KpgPunt{x1 + lx * ux - ly * uy, y1 + lx * uy + ly * ux};
    };
    const std::vector<KpgPunt> rechthoek{punt(-0.3, -0.5), punt(-0.3, 0.5), punt(0.3, 0.5), punt(0.3, -0.5),
                                         punt(-0.3, -0.5)};
    kpg_PolyLine(ctx, rechthoek);
    kpg_PolyLine(ctx, {punt(0.1, 0.5), punt(-0.3, 0.1)});
    kpg_PolyLine(ctx, {punt(0.3, 0.3), punt(-0.3, -0.3)});
    kpg_PolyLine(ctx, {punt(0.3, -0.1), punt(-0.1, -0.5)});
    if (regios)
        kpg_Add_Polygon_Rgn(ctx, regios, {rechthoek.begin(), rechthoek.end() - 1}, nullptr, soort, element, sub, 0, 0);
}

void StlTek_Kipsteunen(tagTHDC* ctx, KpgRegioTabel* regios, const KipGeg& kip, int element, int profielType,
                       double x1, double y1, double x2, double y2, double L, int code)
{
    if (GetStaalLabelModus() != 0 || element < 0 || profielType == 52 || !kpg_HeeftApparaat(ctx))
        return;
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l < 1e-9)
        return;
    const auto oudePen = VrThdcSelectPen(ctx, 51, 0);
    StlTek_AangrijpingsSymbool(ctx, regios, element, 1, L, x1, y1, x2, y2, kip.LoadApplicationPoint, code);
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    const double r = StlTek_Px(ctx, 20);
    // Positions along the drawn segment: the element's own length is drawn over its segment.
    const double f = l / L;
    for (int flens = 0; flens < 2; ++flens) {
        const std::string tekst = StaalTekst(flens == 0 ? kip.Boven : kip.Onder);
        const std::string ander = StaalTekst(flens == 0 ? kip.Onder : kip.Boven);
        const std::vector<float> afst = StlTek_KipAfstanden(tekst, ander, L);
        const double teken = flens == 0 ? 1 : -1;
        double p = 0;
        for (std::size_t i = 0; i < afst.size(); ++i) {
            const double s = afst[i];
            auto lokaal = [&](double u, double v) {
                return KpgPunt{x1 + u * f * ux - v * uy, y1 + u * f * uy + v * ux};
            };
            if (i + 1 < afst.size()) {
                VrThdcSelectPen(ctx, 76, 0);
                const double q = (p + s) * f;
                auto pt = [&](double u, double v) { return KpgPunt{x1 + u * ux - v * uy, y1 + u * uy + v * ux}; };
                kpg_PolyLine(ctx, {pt(q - r, teken * r), pt(q, 0), pt(q + r, teken * r), pt(q - r, teken * r)});
            }
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", s);
            const KpgPunt a = lokaal(p, 0), b = lokaal(p + s, 0);
            StlTek_TekstLangs(ctx, regios, buf, flens == 0 ? -2 : 10, a.x, a.y, b.x, b.y, code, element,
                              flens == 0 ? 4 : 5, 0, 0);
            p += s;
        }
    }
    if (oudePen)
        kpg_SetPen(ctx, *oudePen);
}

std::string OndflensType_Plaatje(int type)
{
    switch (type) {
    case 1: return "GAFFEL";
    case 2: return "ONDFLENSUITEINDE";
    case 3: return "ONDFLENSDOORGAAND";
    default: return {};
    }
}

void StlTek_Onderflenssteunen(tagTHDC* ctx, KpgRegioTabel* regios, const StaalOplegSet& set, int element,
                              int profielType, double x1, double y1, double x2, double y2, double L, int code)
{
    (void)L;
    if (GetStaalLabelModus() != 0 || element < 0 || profielType == 52 || !kpg_HeeftApparaat(ctx))
        return;
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l < 1e-9)
        return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    const double p = StlTek_Px(ctx, 1);
    const double f = std::abs(ux) * 20 * p + ux * 30 * p, g = std::abs(uy) * 20 * p + uy * 30 * p;
    const double w = ux * 50 * p, B = uy * 50 * p;
    const double A = 1.2 * w + f + w, C = 1.2 * B + g + B;
    if (l * l <= A * A + C * C)
        return;
    for (int eind = 0; eind < 2; ++eind) {
        const std::string naam = OndflensType_Plaatje(eind == 0 ? set.StartType : set.EindType);
        if (naam.empty())
            continue;
        const double x = eind == 0 ? x1 + f : x2 - w, y = eind == 0 ? y1 + g : y2 - B;
        const KpgPunt d = Dev(ctx, x, y);
        StaalPlaatje_Teken(ctx, naam, d.x, d.y, 50);
        if (regios)
            kpg_Add_Dev_Polygon_Rgn(regios,
                                    {{d.x - 25, d.y - 25}, {d.x + 25, d.y - 25}, {d.x + 25, d.y + 25},
                                     {d.x - 25, d.y + 25}},
                                    nullptr, code, element, eind == 0 ? 1 : 4, 0, 0);
    }
}

std::string StlTek_VeldIndeling(tagTHDC* ctx, KpgRegioTabel* regios, int element, int eersteStaaf,
                                int laatsteStaaf, double x1, double y1, double x2, double y2, double L,
                                bool invoerWeergave)
{
    if (element < 0 || L <= 0.001)
        return {};
    char label[32];
    if (laatsteStaaf <= eersteStaaf)
        std::snprintf(label, sizeof label, "%d", eersteStaaf + 1);
    else
        std::snprintf(label, sizeof label, "%d-%d", eersteStaaf + 1, laatsteStaaf + 1);
    if (!kpg_HeeftApparaat(ctx))
        return label;
    const double o = StlTek_Px(ctx, 20), t = StlTek_Py(ctx, 20);
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l < 1e-9)
        return label;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    // The dimension line with an arrowhead at each end pointing outwards.
    kpg_Line(ctx, x1, y1 + t, x2, y2 + t);
    auto pijl = [&](double px, double py, double rx, double ry) {
        const double nx = -ry * o / 2, ny = rx * o / 2;
        kpg_PolyLine(ctx, {{px, py}, {px + rx * o + nx, py + ry * o + ny}, {px + rx * o - nx, py + ry * o - ny}, {px, py}});
    };
    pijl(x1, y1 + t, ux, uy);
    pijl(x2, y2 + t, -ux, -uy);
    if (GetStaalLabelModus() == 0)
        StlTek_TekstLangs(ctx, nullptr, label, -2, x1, y1 + t, x2, y2 + t, 0, element, 0, 0, 0);
    if (!regios || l < 2 * o)
        return label;
    double H = l / (2 * o);
    if (l >= 6 * o) {
        if (invoerWeergave)
            StlTek_Regio(ctx, regios, x1 + 2 * o * ux, y1 + 2 * o * uy + 2 * t, x2 - 2 * o * ux, y2 - 2 * o * uy, L - 4 * o,
                         kStlTekIndeling, element, 0, 0, 0, -1);
        H = 2;
    }
    StlTek_Regio(ctx, regios, x1, y1 + t, x1 + H * o * ux, y1 + H * o * uy + t + H * t / 2, H * o, kStlTekIndeling,
                 element, 0, 0, 1, -1);
    StlTek_Regio(ctx, regios, x2 - H * o * ux, y2 - H * o * uy + t - H * t / 2, x2, y2 + t, H * o, kStlTekIndeling,
                 element, 0, 0, 2, -1);
    return label;
}

void StlTek_GeintegreerdeLigger(tagTHDC* ctx, KpgRegioTabel* regios, const StaalIntLig& r, int element, double x1,
                                double y1, double dx, double dy, double L)
{
    if (element < 0 || GetStaalLabelModus() != 0 || L <= 0.001 || !kpg_HeeftApparaat(ctx))
        return;
    if (StlTek_Px(ctx, 60) > 0.3 * L)
        return;
    char a[32], b[32];
    std::snprintf(a, sizeof a, " %.1f ", static_cast<double>(r.Waarde));
    std::snprintf(b, sizeof b, " %.1f ", 100.0 - r.Waarde);
    const double x2 = x1 + 0.5 * dx, y2 = y1 + 0.5 * dy;
    StlTek_TekstLangs(ctx, regios, a, -2, x1, y1, x2, y2, kStlTekGeintegreerd, element, 1, 0, element);
    StlTek_TekstLangs(ctx, regios, b, 10, x1, y1, x2, y2, kStlTekGeintegreerd, element, 1, 0, element);
}

// ---- end connection -----------------------------------------------------------------------------------------

int StlTek_AansluitSymbool(tagTHDC* ctx, const std::string& code, double x, double y, double ux, double uy, double d,
                           double r, bool buitenCirkel, bool altijdVerschuiven, int familie)
{
    std::array<double, 6> k{};
    if (!kpg_HeeftApparaat(ctx) || !kprek::ParseAansluitCodeOpgeslagen(code, k))
        return 0;
    if (k[0] >= 9.9e14 && k[2] >= 9.9e14 && k[4] >= 9.9e14)
        return 0;
    // A moment stiffness between 1 and a fixed end is a spring; a released moment a hinge.
    const bool veer = k[4] > 1 && k[4] < 9.9e14, scharnier = k[4] < 1;
    if (!veer && !scharnier)
        return 0;
    const double e = (familie == 4 && !altijdVerschuiven) ? 0 : d + r;
    const double px = x + e * ux, py = y + e * uy;
    const KpgPen oud = ctx->fig.pen;
    const bool oudKwast = ctx->fig.kwast;
    const KpgRgb oudKleur = ctx->fig.kwastKleur;
    KpgPen pen = VollePen(0);
    pen.stijl = (veer || buitenCirkel) ? 1 : 0;
    kpg_SetPen(ctx, pen);
    kpg_SetKwast(ctx, false, 0xFFFFFF);
    if (veer && buitenCirkel)
        kpg_Ellipse(ctx, px, py, r, r);
    kpg_SetPen(ctx, VollePen(0));
    int soort = 0;
    if (scharnier && familie == 2) {
        kpg_SetKwast(ctx, true, 0xFFFFFF);
        kpg_Ellipse(ctx, px, py, r, r);
        soort = 1;
    } else if (veer) {
        // A white disc, a half circle facing the beam, and a smaller half circle across a stroke into it: the
        // rotational spring.
        kpg_SetKwast(ctx, true, 0xFFFFFF);
        kpg_SetPen(ctx, KpgPen{0xFFFFFF, 1, 5});
        kpg_Ellipse(ctx, px, py, r, r);
        kpg_SetPen(ctx, VollePen(0));
        auto boog = [&](double cx, double cy, double straal, double vanHoek) {
            std::vector<KpgPunt> p;
            for (int i = 0; i <= 16; ++i) {
                const double h = vanHoek + kPi * i / 16;
                p.push_back({cx + straal * std::cos(h), cy + straal * std::sin(h)});
            }
            kpg_PolyLine(ctx, p);
        };
        const double h0 = std::atan2(uy, ux) - kPi / 2;
        boog(px, py, r, h0);
        kpg_Line(ctx, px - r / 2 * ux, py - r / 2 * uy, px + r * ux, py + r * uy);
        boog(px + r / 4 * ux, py + r / 4 * uy, 0.75 * r, h0 + kPi);
        soort = 2;
    }
    kpg_SetPen(ctx, oud);
    kpg_SetKwast(ctx, oudKwast, oudKleur);
    return soort;
}
