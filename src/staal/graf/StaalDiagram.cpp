// The steel diagrams (see StaalDiagram.h).
#include "StaalDiagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GrafTekenHulp.h"
#include "kpprf.h"
#include "kpprf_records.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr KpgRgb kGroen = 0x008000, kRood = 0xFF0000, kBlauw = 0x0000FF, kPaars = 0x800080;

// Pen styles of the figure: 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
constexpr int kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4;

const char* const kLegenda[8] = {
    "Toelaatbare unity-check (1.0)",
    "Unity-check te hoog (> 1.0)",
    "Hoogste unity-check i.v.m. knikstabiliteit",
    "Unity-check i.v.m. kipstabiliteit",
    "Unity-check i.v.m. kip- en knikstabiliteit",
    "Hoogste unity-check i.v.m. doorsnedecontrole",
    "Hoogste unity-check i.v.m. doorbuiging",
    "Hoogste unity-check i.v.m. brand",
};

double Begrensd(double u) { return std::clamp(u, 0.0, 5.0); }

}  // namespace

StaalPennen StaalPennen_Maak(bool zwart)
{
    const struct {
        int stijl;
        KpgRgb kleur;
    } def[14] = {{kDot, kGroen},         {kDot, kRood},        {kDashDot, kBlauw}, {kDashDot, kRood},
                 {kDash, kBlauw},        {kDash, kRood},       {kDashDot, kBlauw}, {kDashDot, kRood},
                 {kDashDotDot, kBlauw},  {kDashDotDot, kRood}, {kDash, kPaars},    {kDash, kRood},
                 {kDashDotDot, kPaars},  {kDashDotDot, kRood}};
    StaalPennen p;
    for (int i = 0; i < 14; ++i)
        p[static_cast<std::size_t>(i)] = KpgPen{zwart ? 0u : def[i].kleur, 1, def[i].stijl};
    return p;
}

bool StaalUC_BovenEen(double u) { return u > 1; }

void StaalUC_TekenStuk(tagTHDC* ctx, const StaalPennen& pennen, int pen, int penBoven, double x0, double y0,
                       double cx, double cy, double schaal, double s0, double s1, double u0, double u1)
{
    if (!kpg_HeeftApparaat(ctx))
        return;
    u0 = std::max(u0, 0.0);
    u1 = std::max(u1, 0.0);
    const KpgPen oud = ctx->fig.pen;
    kpg_SetPen(ctx, pennen[static_cast<std::size_t>(std::max(u0, u1) > 1 ? penBoven : pen)]);
    kpg_Line(ctx, x0 + cx * s0 - cy * u0 * schaal, y0 + cy * s0 + cx * u0 * schaal, x0 + cx * s1 - cy * u1 * schaal,
             y0 + cy * s1 + cx * u1 * schaal);
    kpg_SetPen(ctx, oud);
}

void StaalUC_TekenLijn(tagTHDC* ctx, const StaalPennen& pennen, int pen, int penBoven, double x0, double y0, double cx,
                       double cy, double e, double schaal, double g, double h, double l, double m, bool& getekend,
                       bool& boven)
{
    const double M = std::max({g, l, m});
    if (M > 0)
        getekend = true;
    if (M > 1)
        boven = true;
    g = Begrensd(g);
    l = Begrensd(l);
    m = Begrensd(m);
    auto deel = [&](double s0, double u0, double s1, double u1) {
        if (StaalUC_BovenEen(u0) != StaalUC_BovenEen(u1) && u1 != u0) {
            const double sk = s0 + (1 - u0) / (u1 - u0) * (s1 - s0);
            StaalUC_TekenStuk(ctx, pennen, pen, penBoven, x0, y0, cx, cy, schaal, s0, sk, u0, 1);
            StaalUC_TekenStuk(ctx, pennen, pen, penBoven, x0, y0, cx, cy, schaal, sk, s1, 1, u1);
        } else {
            StaalUC_TekenStuk(ctx, pennen, pen, penBoven, x0, y0, cx, cy, schaal, s0, s1, u0, u1);
        }
    };
    if (h < 0.001) {
        deel(0, g, e, m);
    } else {
        deel(0, g, h, l);
        deel(h, l, e, m);
    }
}

void TekenStaalDiagramLangsElement(tagTHDC* ctx, const StaalPennen& pennen, double x0, double y0, double cx, double cy,
                                   double L, double schaal, const StaalUcSamenvatting& r,
                                   const std::array<bool, 6>& schakelaars, StaalLegendaVlaggen& vlaggen)
{
    if (!r.geldig)
        return;
    bool getekend = false, boven = false;
    StaalUC_TekenLijn(ctx, pennen, 0, 1, x0, y0, cx, cy, L, schaal, 1, 0, 1, 1, getekend, boven);
    const StaalUCCategorieen& c = r.cat;
    const double doorb = c.doorbType == 4 ? c.doorb1 : std::max(c.doorb1, c.doorb2);
    const double waarden[6] = {0, c.knik, c.kip, c.knikKip, doorb, c.brand};
    for (int k = 1; k <= 5; ++k) {
        if (!schakelaars[static_cast<std::size_t>(k)])
            continue;
        bool t = false, b = false;
        StaalUC_TekenLijn(ctx, pennen, 2 * k, 2 * k + 1, x0, y0, cx, cy, L, schaal, waarden[k], 0, waarden[k],
                          waarden[k], t, b);
        if (t)
            vlaggen[static_cast<std::size_t>(k)] = true;
        if (b)
            vlaggen[6] = true;
    }
    if (schakelaars[0]) {
        for (std::size_t i = 0; i + 1 < c.diagram.size(); ++i) {
            const auto& a = c.diagram[i];
            const auto& b = c.diagram[i + 1];
            if (a.first < c.van - 0.001f || b.first > c.tot + 0.001f)
                continue;
            bool t = false, bo = false;
            const double s0 = a.first / 1000.0, s1 = b.first / 1000.0;
            // The piece starts at s0: shift the origin along the element.
            StaalUC_TekenLijn(ctx, pennen, 8, 9, x0 + cx * s0, y0 + cy * s0, cx, cy, s1 - s0, schaal, a.second, 0,
                              b.second, b.second, t, bo);
            if (t)
                vlaggen[0] = true;
            if (bo)
                vlaggen[6] = true;
        }
    }
}

std::string StaalLegendaTekst(int regel) { return regel >= 0 && regel < 8 ? kLegenda[regel] : ""; }

std::vector<std::pair<int, int>> StaalLegendaRegels(const StaalLegendaVlaggen& v)
{
    std::vector<std::pair<int, int>> r{{0, 0}};
    if (v[1]) r.push_back({2, 2});
    if (v[2]) r.push_back({3, 4});
    if (v[3]) r.push_back({4, 6});
    if (v[0]) r.push_back({5, 8});
    if (v[4]) r.push_back({6, 10});
    if (v[5]) r.push_back({7, 12});
    if (v[6]) r.push_back({1, 1});
    return r;
}

void Uitvoer_StaalFiguur(tagTHDC* ctx, const StaalPennen& pennen, const StaalLegendaVlaggen& vlaggen, double x,
                         double y)
{
    if (!kpg_HeeftApparaat(ctx))
        return;
    // Page units: the scale switched off for the legend and restored after it.
    tagTHDC kopie = *ctx;
    kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
    kopie.fig.x0 = kopie.fig.y0 = 0;
    kopie.fig.as2d = kopie.fig.as3d = false;
    kopie.fig.tekenModus = 1;
    kpg_Sel_font(&kopie, 0);
    double w = 0, h = 0;
    kpg_Text_Afm(&kopie, "1", &w, &h);
    double regelY = y;
    for (const auto& [tekst, pen] : StaalLegendaRegels(vlaggen)) {
        kpg_SetPen(&kopie, pennen[static_cast<std::size_t>(pen)]);
        kpg_Line(&kopie, x, -(regelY + h / 2), x + 20, -(regelY + h / 2));
        kopie.fig.tekstKleur = 0;
        kpg_TextOut(&kopie, x + 25, -(regelY + h / 2), kLegenda[tekst], 1);
        regelY += h * 1.2;
    }
}

// ---- lateral-torsional buckling symbols -----------------------------------------------------------------

namespace {
KpgPunt Schuin(double x, double y, double u) { return {0.866 * (x - u), 0.5 * (x + u) + y}; }
}  // namespace

void TekenKipVorm(tagTHDC* ctx, double x0, double y0, double x1, double y1, double uitslag)
{
    const double L = std::hypot(x1 - x0, y1 - y0);
    if (L < 1e-8)
        return;
    const double nx = -(y1 - y0) / L, ny = (x1 - x0) / L;
    const double ts[8][2] = {{0, 1},      {0.25, -0.5}, {0.375, -0.875}, {0.5, -1},
                             {0.625, -0.875}, {0.75, -0.5}, {1, 1},        {1, 0}};
    std::vector<KpgPunt> p{Schuin(x0, y0, 0)};
    for (const auto& q : ts) {
        const double x = x0 + q[0] * (x1 - x0) + uitslag * q[1] * nx, y = y0 + q[0] * (y1 - y0) + uitslag * q[1] * ny;
        p.push_back(Schuin(x, y, 0));
    }
    kpg_PolyLine(ctx, p);
}

double StaalMomentOp(double t, double mBegin, double mMidden, double mEind)
{
    // p(t) = -4 t (1 - t): 0 at the ends and -1 in the middle, so that M(0.5) = the middle moment.
    const double d = (mBegin + mEind) / 2 - mMidden;
    return mBegin + (mEind - mBegin) * t + d * (-4 * t * (1 - t));
}

void TekenMomentLijn(tagTHDC* ctx, double x0, double y0, double x1, double y1, double mBegin, double mMidden,
                     double mEind, bool metWaarden)
{
    const double L = std::hypot(x1 - x0, y1 - y0);
    const double grootste = std::max({std::abs(mBegin), std::abs(mMidden), std::abs(mEind)});
    if (L < 1e-8 || grootste < 1e-8)
        return;
    const double q = 2 / grootste;
    KpgPunt vorig = Schuin(x0, y0, 0);
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
        const KpgPunt kromme = Schuin(x, y, q * StaalMomentOp(t, mBegin, mMidden, mEind));
        const KpgPunt plan = Schuin(x, y, 0);
        kpg_Line(ctx, vorig.x, vorig.y, kromme.x, kromme.y);
        kpg_Line(ctx, kromme.x, kromme.y, plan.x, plan.y);
        vorig = kromme;
    }
    if (!metWaarden)
        return;
    const double oud = ctx->fig.tekstHoek;
    ctx->fig.tekstHoek = -30;
    const double m[3] = {mBegin, mMidden, mEind};
    for (int i = 0; i < 3; ++i) {
        const double t = i / 2.0;
        const KpgPunt p = Schuin(x0 + t * (x1 - x0), y0 + t * (y1 - y0), 0);
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.1f ", m[i] / 1e6);
        kpg_TextOut(ctx, p.x, p.y, buf, m[i] >= 0 ? 0 : 2);
    }
    ctx->fig.tekstHoek = oud;
}

// ---- cross-section picture ----------------------------------------------------------------------------------

std::vector<std::vector<KpgPunt>> StaalProfielOmtrek(int t, double h, double b, double zc, double grootte,
                                                     const std::array<float, 5>& br)
{
    std::vector<std::vector<KpgPunt>> p;
    if (t == 0 || t == 96 || (t >= 101 && t <= 200) || h < 0.001)
        return p;
    const double ref = (t == 2 || t == 13 || t == 15) ? std::max(h, b / 2) : h;
    const double s = grootte / ref;
    const double top = (h - zc) * s, bodem = -zc * s, g = h / 10 * s, hb = b / 2 * s;
    auto lijn = [&](std::initializer_list<KpgPunt> q) { p.emplace_back(q); };
    switch (t) {
    case 2: case 13: case 12: case 15: case 40:
        lijn({{-hb, top}, {hb, top}, {hb, bodem}, {-hb, bodem}, {-hb, top}});
        break;
    case 5: case 26: case 27:
        lijn({{hb, top}, {-hb, top}, {-hb, bodem}, {hb, bodem}});
        break;
    case 9: case 33: case 34: case 35: case 36:
        lijn({{0, top}, {0, bodem}});
        lijn({{-hb, bodem}, {hb, bodem}});
        break;
    case 10:
        lijn({{-hb, top}, {-hb, bodem}, {hb, bodem}});
        break;
    case 11: case 14: case 41: {
        std::vector<KpgPunt> c;
        for (int i = 0; i <= 32; ++i)
            c.push_back({hb * std::cos(2 * kPi * i / 32), hb * std::sin(2 * kPi * i / 32)});
        p.push_back(c);
        break;
    }
    case 18: case 19: {
        const double w = br[4] / 2 * s;
        lijn({{-w, top}, {w, top}});
        lijn({{0, top}, {0, bodem}});
        lijn({{-br[2] * s, bodem}, {br[3] * s, bodem}});
        break;
    }
    case 20:
        lijn({{-br[0] * s, top}, {br[1] * s, top}});
        lijn({{-br[0] * s, top}, {-br[0] * s, bodem}});
        lijn({{br[1] * s, top}, {br[1] * s, bodem}});
        lijn({{-br[2] * s, bodem}, {br[3] * s, bodem}});
        break;
    case 46:
        for (double z : {-1.0, 1.0}) {
            lijn({{z * (hb + g), top}, {z * g, top}, {z * g, bodem}, {z * (hb + g), bodem}});
        }
        break;
    case 47:
        for (double z : {-1.0, 1.0})
            lijn({{z * g, top}, {z * g, bodem}, {z * (hb + g), bodem}});
        break;
    case 48: {
        const double W = h / 2 * s + g;
        for (double z : {-1.0, 1.0}) {
            lijn({{z * g, top}, {z * W, top}});
            lijn({{z * g, bodem}, {z * W, bodem}});
            lijn({{z * (W / 2 + g), top}, {z * (W / 2 + g), bodem}});
        }
        break;
    }
    case 49: {
        const double hh = h / 2 * s;
        for (double z : {-1.0, 1.0}) {
            lijn({{0, top}, {z * hh, top}});
            lijn({{0, bodem}, {z * hh, bodem}});
            lijn({{z * hh / 2, top}, {z * hh / 2, bodem}});
        }
        break;
    }
    case 52: {
        const double H = (top - bodem) / 2, a = 3.0 / 14 * b * s, c = 5.0 / 14 * b * s;
        lijn({{-a, top - H}, {a, top - H}});
        lijn({{-a, top - H}, {-c, bodem - H}});
        lijn({{a, top - H}, {c, bodem - H}});
        lijn({{-hb, bodem - H}, {hb, bodem - H}});
        break;
    }
    case 16: case 21: case 25: case 37: case 42: case 43:
        break;
    default:
        if (t >= 3 && t <= 51) {
            lijn({{-hb, top}, {hb, top}});
            lijn({{0, top}, {0, bodem}});
            lijn({{-hb, bodem}, {hb, bodem}});
        }
        break;
    }
    return p;
}

bool TekenProfielDoorsnede(tagTHDC* ctx, const ProfielWaarden& w, int pen, double grootte, bool gemarkeerd)
{
    const int t = static_cast<int>(std::lround(w.type));
    if (t == 0 || t == 96 || (t >= 101 && t <= 200) || w.h < 0.001)
        return false;
    const auto oudePen = gemarkeerd ? VrThdcSelectPen(ctx, KPPRF_IsStijfProfiel(w.naam) ? 101 : std::min(pen + 16, 24), 0)
                                    : VrThdcSelectPen(ctx, 102, 0);
    const int richting = static_cast<int>(KPPRF_BepaalProfielRichtingUitProfielnaam(w.naam));
    const double hoek = richting == 1 ? -90 : richting == 2 ? 180 : richting == 3 ? 90 : 0;
    // The widths further in the record (bytes 196, 200, 212, 216 and 228).
    const std::array<float, 5> br{w.f184[3], w.f184[4], w.f184[7], w.f184[8], w.f184[11]};
    const double c = std::cos(hoek * kPi / 180), s = std::sin(hoek * kPi / 180);
    for (const std::vector<KpgPunt>& lijn : StaalProfielOmtrek(t, w.h, w.b, w.z, grootte, br)) {
        std::vector<KpgPunt> q;
        for (const KpgPunt& p : lijn)
            q.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
        kpg_PolyLine(ctx, q);
    }
    if (oudePen)
        kpg_SetPen(ctx, *oudePen);
    return true;
}

double Staal_MaxAbsMetTeken(double a, double b)
{
    if (std::abs(a) >= std::abs(b))
        return a;
    return a < 0 ? -std::abs(b) : std::abs(b);
}

void KipGeg_BepKipLengte(KipGeg& k, bool verversen)
{
    const float L = k.Lengte / 1000.0f;
    const int model = k.SteelBucklingCalculationModel;
    if (model >= 1 && model <= 3) {
        const float f = model == 1 ? 2.0f : model == 2 ? 0.82f : 1.13f;
        k.LengthBetweenForkSupports = f * L;
        k.Boven[0] = '\0';
        k.Onder[0] = '\0';
    } else if (model == 0 && verversen) {
        k.LengthBetweenForkSupports = L;
        char buf[kKipTekstLengte];
        std::snprintf(buf, sizeof buf, "%f", static_cast<double>(L));
        StaalZetTekst(k.Boven, buf);
        StaalZetTekst(k.Onder, buf);
    }
}

bool KipGeg_BepKipLengte(std::vector<KpBytes>& lijst, int i, bool verversen)
{
    if (i < 0 || i >= static_cast<int>(lijst.size()))
        return false;
    KipGeg k = StaalLees<KipGeg>(lijst[static_cast<std::size_t>(i)]);
    KipGeg_BepKipLengte(k, verversen);
    StaalSchrijf(lijst[static_cast<std::size_t>(i)], k);
    return true;
}
