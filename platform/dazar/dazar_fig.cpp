// dazar_fig.cpp - figure half of our graphics library: projections, primitives recorded into a
// drawing, unit symbols, coloured texts without overlap and the region table.
#include "dazar_fig.h"

#include "dazar_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <locale.h>

namespace {

constexpr double kGradNaarRad = 3.14159265358979323846 / 180.0;

KpgTekstMaatFn gTekstMaat = nullptr;

int AantalCodePunten(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Model point through the local axes to the model's global axes.
void NaarGlobaal(const KpgFiguurStaat& f, double& x, double& y, double& z)
{
    if (f.as3d) {
        const double l = std::hypot(f.a3ux, f.a3uy);
        const double px = l > 0 ? -f.a3uy / l : 0, py = l > 0 ? f.a3ux / l : 1;
        const double gx = f.a3x + x * f.a3ux + y * px;
        const double gy = f.a3y + x * f.a3uy + y * py;
        const double gz = f.a3z + x * f.a3uz + z;
        x = gx;
        y = gy;
        z = gz;
    } else if (f.as2d) {
        const double gx = f.asX + x * f.asCos - y * f.asSin;
        const double gy = f.asY + x * f.asSin + y * f.asCos;
        x = gx;
        y = gy;
    }
}

// Global model point to the figure plane (before scaling).
void Projecteer(const KpgFiguurStaat& f, double x, double y, double z, double& u, double& v)
{
    if (f.tekenModus >= 4) {
        const double c = std::cos(f.isoHoek * kGradNaarRad), s = std::sin(f.isoHoek * kGradNaarRad);
        u = x * c - y * s;
        v = (x * s + y * c) * f.isoHelling + z * f.isoVerticaal;
    } else {
        u = x;
        v = y;
    }
}

void Voeg(tagTHDC* ctx, KpgOpdracht op)
{
    if (ctx->fig.tekening)
        ctx->fig.tekening->opdrachten.push_back(std::move(op));
}

KpgOpdracht Basis(const tagTHDC* ctx, KpgOpdracht::Soort soort)
{
    KpgOpdracht op;
    op.soort = soort;
    op.pen = ctx->fig.pen;
    op.vul = ctx->fig.kwast;
    op.vulKleur = ctx->fig.kwastKleur;
    return op;
}

// Current point of MoveTo/LineTo, in device units.
thread_local KpgPunt tHuidig;

// Symbol shapes, unit size.
KpgPolyObj Maak(std::initializer_list<std::initializer_list<std::pair<double, double>>> lijnen)
{
    KpgPolyObj o;
    for (const auto& l : lijnen) {
        std::vector<KpgPunt> v;
        for (const auto& p : l)
            v.push_back({p.first, p.second});
        o.push_back(std::move(v));
    }
    return o;
}

// A vertical spring under the point: lead, five zigzags, lead, base line.
KpgPolyObj Veer()
{
    return Maak({{{0, 0}, {0, -0.15}, {0.2, -0.2}, {-0.2, -0.3}, {0.2, -0.4}, {-0.2, -0.5}, {0.2, -0.6},
                  {-0.2, -0.7}, {0, -0.75}, {0, -0.9}},
                 {{-0.35, -0.9}, {0.35, -0.9}}});
}

// An arc of radius r from a1 to a2 degrees with an arrowhead at its end.
std::vector<KpgPunt> Boog(double r, double a1, double a2)
{
    std::vector<KpgPunt> v;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        const double a = (a1 + (a2 - a1) * i / n) * kGradNaarRad;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

KpgPolyObj MomentPijl(bool positief)
{
    // Anticlockwise (positive) or clockwise arc of three quarters around the point, with a head.
    const double a1 = positief ? -135 : 135, a2 = positief ? 135 : -135;
    KpgPolyObj o;
    o.push_back(Boog(0.5, a1, a2));
    const double a = a2 * kGradNaarRad;
    const KpgPunt eind{0.5 * std::cos(a), 0.5 * std::sin(a)};
    // Tangent direction at the end of the arc.
    const double tx = positief ? -std::sin(a) : std::sin(a), ty = positief ? std::cos(a) : -std::cos(a);
    const double nx = -ty, ny = tx;
    o.push_back({{eind.x - 0.25 * tx + 0.12 * nx, eind.y - 0.25 * ty + 0.12 * ny},
                 eind,
                 {eind.x - 0.25 * tx - 0.12 * nx, eind.y - 0.25 * ty - 0.12 * ny}});
    return o;
}

}  // namespace

// ---- fonts -----------------------------------------------------------------------------------

namespace {

constexpr KpgFont kBasisFonts[] = {
    {"Arial", 13, false, false},        // 0 figure font
    {"Arial", 11, false, false},        // 1 small figure font
    {"Courier New", 13, false, true},   // 2 report body
    {"Arial", 16, true, false},         // 3 titles
    {"Arial", 18, false, false},        // 4 large figure font
    {"Arial", 13, false, false},        // 5 Symbol letters, drawn as Unicode Greek in the figure font
};
KpgFont gFonts[std::size(kBasisFonts)] = {kBasisFonts[0], kBasisFonts[1], kBasisFonts[2],
                                          kBasisFonts[3], kBasisFonts[4], kBasisFonts[5]};
int gFontVersie = 0;

}  // namespace

const KpgFont& kpg_FontInfo(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(std::size(gFonts)))
        return gFonts[0];
    return gFonts[nummer];
}

void kpg_ZetStandaardFonts(double figuurPunten, double titelPunten)
{
    auto punten = [](double p) { return std::isfinite(p) && p >= 1.0 ? p : 1.0; };
    const double figuur = punten(figuurPunten) / 10.0;
    const double titel = punten(titelPunten) / 12.0;
    bool gewijzigd = false;
    for (std::size_t i = 0; i < std::size(gFonts); ++i) {
        const double factor = i == 2 ? 1.0 : (i == 3 ? titel : figuur);
        const double h = kBasisFonts[i].hoogte * factor;
        if (h != gFonts[i].hoogte) {
            gFonts[i].hoogte = h;
            gewijzigd = true;
        }
    }
    if (gewijzigd)
        ++gFontVersie;
}

int kpg_FontVersie() { return gFontVersie; }

void kpg_ZetTekstMaat(KpgTekstMaatFn fn) { gTekstMaat = fn; }

void kpg_Text_Afm(const tagTHDC* ctx, const char* tekst, double* breedte, double* hoogte)
{
    const std::string t = tekst ? tekst : "";
    const int font = ctx ? ctx->iFont : 0;
    double b = 0, h = 0;
    if (gTekstMaat) {
        gTekstMaat(t, font, &b, &h);
    } else {
        const KpgFont& f = kpg_FontInfo(font);
        h = f.hoogte;
        b = AantalCodePunten(t) * h * (f.vastePitch ? 0.6 : 0.55);
    }
    if (breedte)
        *breedte = b;
    if (hoogte)
        *hoogte = h;
}

// ---- set-up ----------------------------------------------------------------------------------

void kpg_InitthDC(tagTHDC* ctx)
{
    ctx->iPrinting = 0;
    ctx->iFont = 0;
    ctx->fig = KpgFiguurStaat{};
    kpg_SetTxtSize(ctx, 0);  // no drawing texts left from an earlier use of the context
}

void kpg_Init(tagTHDC* ctx, double breedte, double hoogte)
{
    auto t = std::make_shared<KpgTekening>();
    t->breedte = breedte;
    t->hoogte = hoogte;
    ctx->fig.tekening = std::move(t);
    ctx->fig.paginaBreedte = breedte;
    ctx->fig.paginaHoogte = hoogte;
}

void kpg_Init_Page(tagTHDC* ctx, double breedte, double hoogte)
{
    ctx->fig.paginaBreedte = breedte;
    ctx->fig.paginaHoogte = hoogte;
}

void kpg_TestViewPort(double* x1, double* y1, double* x2, double* y2)
{
    auto eindig = [](double* v, double s) {
        if (!std::isfinite(*v))
            *v = s;
    };
    eindig(x1, 0);
    eindig(y1, 0);
    eindig(x2, *x1 + 1);
    eindig(y2, *y1 + 1);
    if (*x2 < *x1)
        std::swap(*x1, *x2);
    if (*y2 < *y1)
        std::swap(*y1, *y2);
    if (*x2 - *x1 < 1e-6)
        *x2 = *x1 + 1e-6;
    if (*y2 - *y1 < 1e-6)
        *y2 = *y1 + 1e-6;
}

void kpg_Init_Fig(tagTHDC* ctx, double margeX, double margeY, double figBreedte, double figHoogte,
                  double /*reserve*/, double x1, double y1, double x2, double y2, int keepAspect, int /*flag*/)
{
    KpgFiguurStaat& f = ctx->fig;
    kpg_TestViewPort(&x1, &y1, &x2, &y2);
    f.figLinks = margeX;
    f.figBoven = margeY;
    f.figBreedte = std::max(figBreedte, 1.0);
    f.figHoogte = std::max(figHoogte, 1.0);
    double sx = f.figBreedte / (x2 - x1), sy = f.figHoogte / (y2 - y1);
    double cx = 0, cy = 0;
    if (keepAspect) {
        const double s = std::min(sx, sy);
        cx = (f.figBreedte - (x2 - x1) * s) / 2;
        cy = (f.figHoogte - (y2 - y1) * s) / 2;
        sx = sy = s;
    }
    f.xSchaal = sx;
    f.ySchaal = sy;
    f.x0 = margeX + cx - x1 * sx;
    f.y0 = margeY + f.figHoogte - cy + y1 * sy;
    f.wxMin = x1 - cx / sx;
    f.wxMax = x2 + cx / sx;
    f.wyMin = y1 - cy / sy;
    f.wyMax = y2 + cy / sy;
}

void kpg_Init_Fig_3d(tagTHDC* ctx, double margeX, double margeY, double figBreedte, double figHoogte,
                     double x1, double y1, double z1, double x2, double y2, double z2, int modus, int orientatie,
                     double* u1, double* v1, double* u2, double* v2)
{
    KpgFiguurStaat& f = ctx->fig;
    f.tekenModus = modus;
    f.isoHoek = 30 + 90 * std::max(0, orientatie - 1);
    double a1 = 1e300, b1 = 1e300, a2 = -1e300, b2 = -1e300;
    for (double x : {x1, x2})
        for (double y : {y1, y2})
            for (double z : {z1, z2}) {
                double u, v;
                Projecteer(f, x, y, z, u, v);
                a1 = std::min(a1, u);
                a2 = std::max(a2, u);
                b1 = std::min(b1, v);
                b2 = std::max(b2, v);
            }
    kpg_Init_Fig(ctx, margeX, margeY, figBreedte, figHoogte, 0, a1, b1, a2, b2, 1, 0);
    if (u1)
        *u1 = a1;
    if (v1)
        *v1 = b1;
    if (u2)
        *u2 = a2;
    if (v2)
        *v2 = b2;
}

void kpg_End(tagTHDC* ctx)
{
    if (kpg_IsDxf(ctx))
        kpg_DxfEnd(ctx);
}

void kpg_Reselect(tagTHDC* ctx, std::shared_ptr<KpgTekening> tekening) { ctx->fig.tekening = std::move(tekening); }

bool kpg_HeeftApparaat(const tagTHDC* ctx) { return ctx->fig.tekening != nullptr; }

// ---- projections -----------------------------------------------------------------------------

KpgPunt kpg_Punt3d(const tagTHDC* ctx, double x, double y, double z)
{
    const KpgFiguurStaat& f = ctx->fig;
    NaarGlobaal(f, x, y, z);
    double u, v;
    Projecteer(f, x, y, z, u, v);
    return {f.x0 + u * f.xSchaal, f.y0 - v * f.ySchaal};
}

double kpg_X3d(const tagTHDC* ctx, double x, double y, double z) { return kpg_Punt3d(ctx, x, y, z).x; }
double kpg_Y3d(const tagTHDC* ctx, double x, double y, double z) { return kpg_Punt3d(ctx, x, y, z).y; }
double kpg_X(const tagTHDC* ctx, double x, double y) { return kpg_Punt3d(ctx, x, y, 0).x; }
double kpg_Y(const tagTHDC* ctx, double x, double y) { return kpg_Punt3d(ctx, x, y, 0).y; }

namespace {
void Terug(const tagTHDC* ctx, double px, double py, double& x, double& y)
{
    const KpgFiguurStaat& f = ctx->fig;
    const double u = (px - f.x0) / f.xSchaal, v = (f.y0 - py) / f.ySchaal;
    if (f.tekenModus >= 4) {
        const double c = std::cos(f.isoHoek * kGradNaarRad), s = std::sin(f.isoHoek * kGradNaarRad);
        const double h = f.isoHelling != 0 ? f.isoHelling : 1;
        const double w = v / h;  // x s + y c
        x = u * c + w * s;
        y = -u * s + w * c;
    } else {
        x = u;
        y = v;
    }
}
}  // namespace

double kpg_MouseX(const tagTHDC* ctx, double px, double py)
{
    double x, y;
    Terug(ctx, px, py, x, y);
    return x;
}

double kpg_MouseY(const tagTHDC* ctx, double px, double py)
{
    double x, y;
    Terug(ctx, px, py, x, y);
    return y;
}

void kpg_Init_Ass(tagTHDC* ctx, double x0, double y0, double hoekGraden)
{
    KpgFiguurStaat& f = ctx->fig;
    f.as2d = true;
    f.as3d = false;
    f.asX = x0;
    f.asY = y0;
    f.asCos = std::cos(hoekGraden * kGradNaarRad);
    f.asSin = std::sin(hoekGraden * kGradNaarRad);
}

void kpg_Init_Ass3dLijn(tagTHDC* ctx, double x1, double y1, double z1, double x2, double y2, double z2)
{
    KpgFiguurStaat& f = ctx->fig;
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    f.as3d = true;
    f.as2d = false;
    f.a3x = x1;
    f.a3y = y1;
    f.a3z = z1;
    if (l < 1e-9) {
        f.a3ux = 1;
        f.a3uy = f.a3uz = 0;
    } else {
        f.a3ux = dx / l;
        f.a3uy = dy / l;
        f.a3uz = dz / l;
    }
}

void kpg_Clr_Ass(tagTHDC* ctx) { ctx->fig.as2d = false; }
void kpg_Clr_Ass3d(tagTHDC* ctx) { ctx->fig.as3d = false; }

// ---- attributes ------------------------------------------------------------------------------

void kpg_SetPen(tagTHDC* ctx, const KpgPen& pen) { ctx->fig.pen = pen; }
void kpg_SetKwast(tagTHDC* ctx, bool vul, KpgRgb kleur)
{
    ctx->fig.kwast = vul;
    ctx->fig.kwastKleur = kleur;
}
void kpg_SetTextColor(tagTHDC* ctx, KpgRgb kleur) { ctx->fig.tekstKleur = kleur; }
void kpg_SetTextBk(tagTHDC* ctx, bool transparant, KpgRgb kleur)
{
    ctx->fig.tekstTransparant = transparant;
    ctx->fig.tekstAchtergrond = kleur;
}
void kpg_SetTextAngle(tagTHDC* ctx, double hoekGraden) { ctx->fig.tekstHoek = hoekGraden; }

// ---- primitives ------------------------------------------------------------------------------

void kpg_MoveTo(tagTHDC* ctx, double x, double y)
{
    if (kpg_IsDxf(ctx))
        return kpg_DxfMoveTo(ctx, x, y);
    tHuidig = kpg_Punt3d(ctx, x, y, 0);
}

void kpg_LineTo(tagTHDC* ctx, double x, double y)
{
    if (kpg_IsDxf(ctx))
        return kpg_DxfLineTo(ctx, x, y);
    kpg_LineTo3d(ctx, x, y, 0);
}

void kpg_MoveTo3d(tagTHDC* ctx, double x, double y, double z) { tHuidig = kpg_Punt3d(ctx, x, y, z); }

void kpg_LineTo3d(tagTHDC* ctx, double x, double y, double z)
{
    const KpgPunt p = kpg_Punt3d(ctx, x, y, z);
    if (ctx->fig.tekening) {
        // Extend the last polyline when it ends where this line starts and the pen is the same.
        auto& ops = ctx->fig.tekening->opdrachten;
        if (!ops.empty() && ops.back().soort == KpgOpdracht::Lijn && ops.back().pt.back().x == tHuidig.x &&
            ops.back().pt.back().y == tHuidig.y && ops.back().pen.kleur == ctx->fig.pen.kleur &&
            ops.back().pen.breedte == ctx->fig.pen.breedte && ops.back().pen.stijl == ctx->fig.pen.stijl) {
            ops.back().pt.push_back(p);
        } else {
            KpgOpdracht op = Basis(ctx, KpgOpdracht::Lijn);
            op.vul = false;
            op.pt = {tHuidig, p};
            Voeg(ctx, std::move(op));
        }
    }
    tHuidig = p;
}

void kpg_Line(tagTHDC* ctx, double x1, double y1, double x2, double y2)
{
    kpg_MoveTo(ctx, x1, y1);
    kpg_LineTo(ctx, x2, y2);
}

void kpg_PolyLine(tagTHDC* ctx, const std::vector<KpgPunt>& punten)
{
    if (kpg_IsDxf(ctx)) {
        std::vector<std::pair<double, double>> v;
        for (const KpgPunt& p : punten)
            v.emplace_back(p.x, p.y);
        return kpg_DxfPolyLijn(ctx, v, false);
    }
    if (punten.size() < 2 || !ctx->fig.tekening)
        return;
    KpgOpdracht op = Basis(ctx, KpgOpdracht::Lijn);
    op.vul = false;
    for (const KpgPunt& p : punten)
        op.pt.push_back(kpg_Punt3d(ctx, p.x, p.y, 0));
    Voeg(ctx, std::move(op));
}

void kpg_Polygon(tagTHDC* ctx, const std::vector<KpgPunt>& punten)
{
    if (punten.size() < 3 || !ctx->fig.tekening)
        return;
    KpgOpdracht op = Basis(ctx, KpgOpdracht::Veelhoek);
    for (const KpgPunt& p : punten)
        op.pt.push_back(kpg_Punt3d(ctx, p.x, p.y, 0));
    Voeg(ctx, std::move(op));
}

void kpg_DevPolyLine(tagTHDC* ctx, const std::vector<KpgPunt>& punten)
{
    if (punten.size() < 2 || !ctx->fig.tekening)
        return;
    KpgOpdracht op = Basis(ctx, KpgOpdracht::Lijn);
    op.vul = false;
    op.pt = punten;
    Voeg(ctx, std::move(op));
}

void kpg_DevPolygon(tagTHDC* ctx, const std::vector<KpgPunt>& punten)
{
    if (punten.size() < 3 || !ctx->fig.tekening)
        return;
    KpgOpdracht op = Basis(ctx, KpgOpdracht::Veelhoek);
    op.pt = punten;
    Voeg(ctx, std::move(op));
}

void kpg_Cir(tagTHDC* ctx, double x, double y, double straal)
{
    if (kpg_IsDxf(ctx))
        return kpg_DxfCirkel(ctx, x, y, straal);
    kpg_Ellipse(ctx, x, y, straal, straal);
}

void kpg_Ellipse(tagTHDC* ctx, double x, double y, double rx, double ry)
{
    if (!ctx->fig.tekening)
        return;
    KpgOpdracht op = Basis(ctx, KpgOpdracht::Ellips);
    op.pt = {kpg_Punt3d(ctx, x, y, 0)};
    op.rx = std::abs(rx * ctx->fig.xSchaal);
    op.ry = std::abs(ry * ctx->fig.ySchaal);
    Voeg(ctx, std::move(op));
}

void kpg_Pixel(tagTHDC* ctx, double x, double y, KpgRgb kleur)
{
    if (!ctx->fig.tekening)
        return;
    KpgOpdracht op;
    op.soort = KpgOpdracht::Pixel;
    op.pt = {kpg_Punt3d(ctx, x, y, 0)};
    op.pen.kleur = kleur;
    Voeg(ctx, std::move(op));
}

void kpg_Gradient(tagTHDC* ctx, double links, double boven, double rechts, double onder, KpgRgb boven_,
                  KpgRgb onder_)
{
    KpgOpdracht op;
    op.soort = KpgOpdracht::Verloop;
    op.pt = {{links, boven}, {rechts, onder}};
    op.vulKleur = boven_;
    op.vulKleur2 = onder_;
    Voeg(ctx, std::move(op));
}

std::array<double, 4> kpg_TekstRechthoek(const tagTHDC* ctx, double px, double py, const std::string& tekst,
                                         int uitlijning)
{
    double w, h;
    kpg_Text_Afm(ctx, tekst.c_str(), &w, &h);
    const double gap = h * 0.25;
    double l = px, t = py - h;  // code 0: left, above the point
    switch (uitlijning) {
    case 1: t = py - h / 2; break;
    case 2: t = py; break;
    case 3: l = px - w / 2; break;
    case 4: l = px - w / 2; t = py - h / 2; break;
    case 5: l = px - w; t = py - h / 2; break;
    case 6: t = py; break;
    case 7: l = px - w; break;
    case 8: l = px - w; t = py; break;
    case 9: l = px - w / 2; t = py; break;
    case 10: l = px - w / 2; t = py + gap / 2; break;
    case -1: l = px + gap; t = py - h / 2; break;
    case -2: l = px - w / 2; t = py - h - gap / 2; break;
    case -3: l = px + gap; t = py - h - gap; break;
    default: break;
    }
    return {l, t, l + w, t + h};
}

void kpg_TextOut(tagTHDC* ctx, double x, double y, double hoek, int uitlijning, const char* tekst, int n)
{
    if (!tekst)
        return;
    const std::string t = n < 0 ? std::string(tekst) : std::string(tekst, strnlen(tekst, static_cast<size_t>(n)));
    if (kpg_IsDxf(ctx))
        return kpg_DxfTekst(ctx, x, y, hoek, uitlijning, t);
    const double oud = ctx->fig.tekstHoek;
    ctx->fig.tekstHoek = hoek;
    kpg_TextOut(ctx, x, y, t.c_str(), uitlijning);
    ctx->fig.tekstHoek = oud;
}

void kpg_TextOut(tagTHDC* ctx, double x, double y, const char* tekst, int uitlijning)
{
    if (kpg_IsDxf(ctx) && tekst)
        return kpg_DxfTekst(ctx, x, y, ctx->fig.tekstHoek, uitlijning, tekst);
    if (!ctx->fig.tekening || !tekst)
        return;
    KpgOpdracht op;
    op.soort = KpgOpdracht::Tekst;
    op.pt = {kpg_Punt3d(ctx, x, y, 0)};
    op.font = ctx->iFont;
    op.tekst = op.font == kKpgSymboolFont ? kpg_SymboolNaarGrieks(tekst) : std::string(tekst);
    if (op.font == kKpgSymboolFont)
        op.font = 0;
    op.hoek = ctx->fig.tekstHoek;
    if (const double h = kpg_ModelTekstHoogte(ctx); h > 0) {
        // A drawing's text: its height in model units at the figure's scale (kept in the radius), turned with
        // the local axes.
        op.rx = h * std::fabs(ctx->fig.ySchaal);
        if (ctx->fig.as2d)
            op.hoek += std::atan2(ctx->fig.asSin, ctx->fig.asCos) / kGradNaarRad;
    }
    op.uitlijning = uitlijning;
    op.pen.kleur = ctx->fig.tekstKleur;
    op.transparant = ctx->fig.tekstTransparant;
    op.achtergrond = ctx->fig.tekstAchtergrond;
    Voeg(ctx, std::move(op));
}

// ---- symbols ---------------------------------------------------------------------------------

const KpgPolyObj& kpg_GetPolyObj_ZVeer()
{
    static const KpgPolyObj o = Veer();
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_ZVeerDruk()
{
    // Spring that only takes compression: a spring with a closed box around its lower lead.
    static const KpgPolyObj o = [] {
        KpgPolyObj v = Veer();
        v.push_back({{-0.3, -0.75}, {0.3, -0.75}, {0.3, -0.9}, {-0.3, -0.9}, {-0.3, -0.75}});
        return v;
    }();
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_ZVeerTrek()
{
    // Spring that only takes tension: a spring with a hook at its top.
    static const KpgPolyObj o = [] {
        KpgPolyObj v = Veer();
        v.push_back({{0, -0.15}, {-0.15, -0.05}, {0, 0.05}, {0.15, -0.05}, {0, -0.15}});
        return v;
    }();
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_ZVverp()
{
    // Prescribed vertical displacement: a stem with an arrowhead up to the point and a bar below.
    static const KpgPolyObj o =
        Maak({{{0, 0}, {0, -0.9}}, {{-0.15, -0.25}, {0, 0}, {0.15, -0.25}}, {{-0.35, -0.9}, {0.35, -0.9}},
              {{-0.35, -1.0}, {0.35, -1.0}}});
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_Vast110()
{
    // Support held in translation and one rotation: a triangle on a hatched base.
    static const KpgPolyObj o = Maak({{{0, 0}, {-0.4, -0.6}, {0.4, -0.6}, {0, 0}},
                                      {{-0.5, -0.6}, {0.5, -0.6}},
                                      {{-0.4, -0.6}, {-0.55, -0.8}},
                                      {{-0.1, -0.6}, {-0.25, -0.8}},
                                      {{0.2, -0.6}, {0.05, -0.8}},
                                      {{0.5, -0.6}, {0.35, -0.8}}});
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_RotVeer()
{
    // Rotational spring: a spiral of one and a half turns around the point.
    static const KpgPolyObj o = [] {
        std::vector<KpgPunt> v;
        for (int i = 0; i <= 48; ++i) {
            const double a = i * 3 * 3.14159265358979323846 / 48;
            const double r = 0.1 + 0.4 * i / 48.0;
            v.push_back({r * std::cos(a), r * std::sin(a)});
        }
        return KpgPolyObj{v};
    }();
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_RotVverpPos()
{
    static const KpgPolyObj o = [] {
        KpgPolyObj v = MomentPijl(true);
        v.push_back({{-0.1, 0}, {0.1, 0}});
        v.push_back({{0, -0.1}, {0, 0.1}});
        return v;
    }();
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_RotVverpNeg()
{
    static const KpgPolyObj o = [] {
        KpgPolyObj v = MomentPijl(false);
        v.push_back({{-0.1, 0}, {0.1, 0}});
        v.push_back({{0, -0.1}, {0, 0.1}});
        return v;
    }();
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_Inkl()
{
    // Clamping: a wall line through the point with hatch strokes behind it.
    static const KpgPolyObj o = Maak({{{0, -0.5}, {0, 0.5}},
                                      {{0, 0.5}, {-0.2, 0.3}},
                                      {{0, 0.25}, {-0.2, 0.05}},
                                      {{0, 0.0}, {-0.2, -0.2}},
                                      {{0, -0.25}, {-0.2, -0.45}}});
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_MomPijlPos()
{
    static const KpgPolyObj o = MomentPijl(true);
    return o;
}

const KpgPolyObj& kpg_GetPolyObj_MomPijlNeg()
{
    static const KpgPolyObj o = MomentPijl(false);
    return o;
}

KpgPolyObj kpg_PolyObjPlaats(const tagTHDC* ctx, const KpgPolyObj& obj, double x, double y, double hoek,
                             double grootte)
{
    const double c = std::cos(hoek * kGradNaarRad), s = std::sin(hoek * kGradNaarRad);
    KpgPolyObj uit;
    uit.reserve(obj.size());
    for (const auto& lijn : obj) {
        std::vector<KpgPunt> v;
        v.reserve(lijn.size());
        for (const KpgPunt& p : lijn) {
            const double u = p.x * grootte, w = p.y * grootte;
            v.push_back(kpg_Punt3d(ctx, x + u * c - w * s, y + u * s + w * c, 0));
        }
        uit.push_back(std::move(v));
    }
    return uit;
}

void kpg_PolyPolyLine(tagTHDC* ctx, const KpgPolyObj& obj, double x, double y, double hoek, double grootte)
{
    if (kpg_IsDxf(ctx)) {
        // In drawing units: each polyline of the set scaled, turned and placed at (x, y).
        const double c = std::cos(hoek * kGradNaarRad), s = std::sin(hoek * kGradNaarRad);
        for (const auto& lijn : obj) {
            std::vector<std::pair<double, double>> v;
            for (const KpgPunt& p : lijn) {
                const double u = p.x * grootte, w = p.y * grootte;
                v.emplace_back(x + u * c - w * s, y + u * s + w * c);
            }
            kpg_DxfPolyLijn(ctx, v, false);
        }
        return;
    }
    if (!ctx->fig.tekening)
        return;
    for (auto& lijn : kpg_PolyObjPlaats(ctx, obj, x, y, hoek, grootte)) {
        KpgOpdracht op = Basis(ctx, KpgOpdracht::Lijn);
        op.vul = false;
        op.pt = std::move(lijn);
        Voeg(ctx, std::move(op));
    }
}

void kpg_PolyPolyFill(tagTHDC* ctx, const KpgPolyObj& obj, double x, double y, double hoek, double grootte)
{
    if (!ctx->fig.tekening)
        return;
    bool eerste = true;
    for (auto& lijn : kpg_PolyObjPlaats(ctx, obj, x, y, hoek, grootte)) {
        // The first polyline is the outline (filled); the others are strokes.
        KpgOpdracht op = Basis(ctx, eerste && lijn.size() >= 3 ? KpgOpdracht::Veelhoek : KpgOpdracht::Lijn);
        op.vul = eerste && lijn.size() >= 3;
        op.pt = std::move(lijn);
        Voeg(ctx, std::move(op));
        eerste = false;
    }
}

// ---- coloured texts --------------------------------------------------------------------------

void kpg_InitTxtCol(tagTHDC* ctx, double waarde)
{
    ctx->fig.tekstCol = std::make_shared<KpgTekstCollectie>();
    ctx->fig.tekstCol->waarde = waarde;
}

void kpg_TextOutCol(tagTHDC* ctx, double x, double y, const char* tekst, int uitlijning, double prioriteit)
{
    if (!tekst)
        return;
    if (!ctx->fig.tekstCol) {
        kpg_TextOut(ctx, x, y, tekst, uitlijning);
        return;
    }
    KpgKleurTekst t;
    t.pos = kpg_Punt3d(ctx, x, y, 0);
    t.tekst = ctx->iFont == kKpgSymboolFont ? kpg_SymboolNaarGrieks(tekst) : std::string(tekst);
    t.uitlijning = uitlijning;
    t.prioriteit = prioriteit;
    t.kleur = ctx->fig.tekstKleur;
    t.font = ctx->iFont == kKpgSymboolFont ? 0 : ctx->iFont;
    t.transparant = ctx->fig.tekstTransparant;
    t.achtergrond = ctx->fig.tekstAchtergrond;
    t.hoek = ctx->fig.tekstHoek;
    ctx->fig.tekstCol->teksten.push_back(std::move(t));
}

void kpg_FloatOutCol(tagTHDC* ctx, double x, double y, double waarde, const char* formaat, int uitlijning,
                     double prioriteit)
{
    char buf[64];
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    locale_t oud = c ? uselocale(c) : nullptr;
    std::snprintf(buf, sizeof buf, formaat ? formaat : "%.2f", waarde);
    if (c) {
        uselocale(oud);
        freelocale(c);
    }
    // a value that rounds to zero is shown as zero, never as "-0.0"
    const char* tekst = buf;
    if (buf[0] == '-' && buf[1] != '\0' && std::strspn(buf + 1, "0.") == std::strlen(buf + 1))
        ++tekst;
    kpg_TextOutCol(ctx, x, y, tekst, uitlijning, prioriteit);
}

int TxtColPlot(tagTHDC* ctx)
{
    auto col = std::move(ctx->fig.tekstCol);
    ctx->fig.tekstCol.reset();
    if (!col)
        return 0;
    std::vector<size_t> volgorde(col->teksten.size());
    for (size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) {
        return col->teksten[a].prioriteit > col->teksten[b].prioriteit;
    });
    std::vector<std::array<double, 4>> geplaatst;
    int n = 0;
    tagTHDC maat = *ctx;
    for (size_t i : volgorde) {
        const KpgKleurTekst& t = col->teksten[i];
        maat.iFont = t.font;
        auto r = kpg_TekstRechthoek(&maat, t.pos.x, t.pos.y, t.tekst, t.uitlijning);
        if (t.hoek != 0) {
            // Bounding box of the rectangle turned about the text's point (device y runs down).
            const double c = std::cos(t.hoek * kGradNaarRad), s = std::sin(t.hoek * kGradNaarRad);
            double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
            for (const auto& [hx, hy] : {std::pair{r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}}) {
                const double dx = hx - t.pos.x, dy = hy - t.pos.y;
                const double x = t.pos.x + dx * c + dy * s, y = t.pos.y - dx * s + dy * c;
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
            r = {x1, y1, x2, y2};
        }
        bool botst = false;
        for (const auto& g : geplaatst)
            if (r[0] < g[2] && g[0] < r[2] && r[1] < g[3] && g[1] < r[3]) {
                botst = true;
                break;
            }
        if (botst)
            continue;
        geplaatst.push_back(r);
        ++n;
        if (!ctx->fig.tekening)
            continue;
        KpgOpdracht op;
        op.soort = KpgOpdracht::Tekst;
        op.pt = {t.pos};
        op.tekst = t.tekst;
        op.font = t.font;
        op.hoek = t.hoek;
        op.uitlijning = t.uitlijning;
        op.pen.kleur = t.kleur;
        op.transparant = t.transparant;
        op.achtergrond = t.achtergrond;
        Voeg(ctx, std::move(op));
    }
    return n;
}

// ---- regions ---------------------------------------------------------------------------------

namespace {
std::array<double, 4> Box(const std::vector<KpgPunt>& v)
{
    std::array<double, 4> b{1e300, 1e300, -1e300, -1e300};
    for (const KpgPunt& p : v) {
        b[0] = std::min(b[0], p.x);
        b[1] = std::min(b[1], p.y);
        b[2] = std::max(b[2], p.x);
        b[3] = std::max(b[3], p.y);
    }
    return b;
}

std::vector<KpgPunt> RechthoekPunten(tagTHDC* ctx, double x1, double y1, double x2, double y2)
{
    return {kpg_Punt3d(ctx, x1, y1, 0), kpg_Punt3d(ctx, x2, y1, 0), kpg_Punt3d(ctx, x2, y2, 0),
            kpg_Punt3d(ctx, x1, y2, 0)};
}

std::vector<KpgPunt> NaarApparaat(tagTHDC* ctx, const std::vector<KpgPunt>& punten)
{
    std::vector<KpgPunt> v;
    v.reserve(punten.size());
    for (const KpgPunt& p : punten)
        v.push_back(kpg_Punt3d(ctx, p.x, p.y, 0));
    return v;
}
}  // namespace

int kpg_Add_Dev_Polygon_Rgn(KpgRegioTabel* tabel, std::vector<KpgPunt> punten, void* data, int soort, int element,
                            int sub, int sleutel, int subSoort)
{
    if (!tabel || punten.size() < 3)
        return -1;
    KpgRegio r;
    r.box = Box(punten);
    r.veelhoek = std::move(punten);
    r.data = data;
    r.soort = soort;
    r.element = element;
    r.sub = sub;
    r.sleutel = sleutel;
    r.subSoort = subSoort;
    tabel->regios.push_back(std::move(r));
    return static_cast<int>(tabel->regios.size()) - 1;
}

int kpg_Add_Rect_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, double x1, double y1, double x2, double y2, void* data,
                     int soort, int element, int sub, int sleutel, int subSoort)
{
    return kpg_Add_Dev_Polygon_Rgn(tabel, RechthoekPunten(ctx, x1, y1, x2, y2), data, soort, element, sub, sleutel,
                                   subSoort);
}

int kpg_Add_Polygon_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, const std::vector<KpgPunt>& punten, void* data,
                        int soort, int element, int sub, int sleutel, int subSoort)
{
    return kpg_Add_Dev_Polygon_Rgn(tabel, NaarApparaat(ctx, punten), data, soort, element, sub, sleutel, subSoort);
}

bool kpg_Change_Rect_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, int index, double x1, double y1, double x2, double y2)
{
    if (!tabel || index < 0 || index >= static_cast<int>(tabel->regios.size()))
        return false;
    KpgRegio& r = tabel->regios[static_cast<size_t>(index)];
    r.veelhoek = RechthoekPunten(ctx, x1, y1, x2, y2);
    r.box = Box(r.veelhoek);
    return true;
}

bool kpg_Change_Polygon_Rgn(tagTHDC* ctx, KpgRegioTabel* tabel, int index, const std::vector<KpgPunt>& punten)
{
    if (!tabel || index < 0 || index >= static_cast<int>(tabel->regios.size()) || punten.size() < 3)
        return false;
    KpgRegio& r = tabel->regios[static_cast<size_t>(index)];
    r.veelhoek = NaarApparaat(ctx, punten);
    r.box = Box(r.veelhoek);
    return true;
}

int kpg_RegioVolgensModus(tagTHDC* ctx, KpgRegioTabel* tabel, int modus, const std::vector<KpgPunt>& punten,
                          void* data, int soort, int element, int sub, int sleutel, int subSoort)
{
    if (modus == -1)
        return kpg_Add_Polygon_Rgn(ctx, tabel, punten, data, soort, element, sub, sleutel, subSoort);
    if (modus >= 0)
        return kpg_Change_Polygon_Rgn(ctx, tabel, modus, punten) ? modus : -1;
    return -1;
}

void kpg_Clr_Rgn(KpgRegioTabel* tabel)
{
    if (tabel)
        tabel->regios.clear();
}

bool kpg_GetRgnBox(const KpgRegioTabel* tabel, int index, std::array<double, 4>* box)
{
    if (!tabel || index < 0 || index >= static_cast<int>(tabel->regios.size()))
        return false;
    if (box)
        *box = tabel->regios[static_cast<size_t>(index)].box;
    return true;
}

bool kpg_PtInRgn(const KpgRegio& r, double px, double py)
{
    if (px < r.box[0] || px > r.box[2] || py < r.box[1] || py > r.box[3])
        return false;
    // Even-odd crossing test.
    bool binnen = false;
    const size_t n = r.veelhoek.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const KpgPunt& a = r.veelhoek[i];
        const KpgPunt& b = r.veelhoek[j];
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
            binnen = !binnen;
    }
    return binnen;
}

int kpg_ZoekRegio(const KpgRegioTabel* tabel, double px, double py)
{
    if (!tabel)
        return -1;
    for (size_t i = 0; i < tabel->regios.size(); ++i)
        if (kpg_PtInRgn(tabel->regios[i], px, py))
            return static_cast<int>(i);
    return -1;
}

int kpg_ZoekRegioElement(const KpgRegioTabel* tabel, int soort, int element, int sub)
{
    if (!tabel)
        return -1;
    for (size_t i = 0; i < tabel->regios.size(); ++i) {
        const KpgRegio& r = tabel->regios[i];
        if (r.soort == soort && r.element == element && (sub == -1 || r.sub == sub))
            return static_cast<int>(i);
    }
    return -1;
}
