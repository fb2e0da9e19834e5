// GrafVenster.cpp - the graphic-window records, input mode, zoom, pan and point snapping.
#include "GrafVenster.h"

#include <algorithm>
#include <cmath>

#include "GrafInvoer.h"
#include "KpModel.h"
#include "LmtInstellingen.h"

namespace {

GrafVenster gOverzicht = [] {
    GrafVenster v;
    v.soort = kGrafOverzicht;
    return v;
}();
GrafVenster gAanzicht = [] {
    GrafVenster v;
    v.soort = kGrafAanzicht;
    return v;
}();
GrafVenster* gHuidig = &gOverzicht;
int gHuidigSoort = kGrafOverzicht;

int gModus = 0;
int gTerugModus = 0;
std::function<void(int)> gModusWaarnemer;

std::vector<VangRaster> gVangRasters;

// Nearest node or grid-line crossing within the distance; true when one replaced the point.
bool ZoekReferentie(const KpModel& m, double& x, double& y, double afstand)
{
    double beste = afstand, bx = x, by = y;
    bool gevonden = false;
    auto probeer = [&](double px, double py) {
        const double d = std::hypot(px - x, py - y);
        if (d < beste) {
            beste = d;
            bx = px;
            by = py;
            gevonden = true;
        }
    };
    if (const VrDynArray* k = m.g_pKnopen)
        for (int i = 0; i < k->count; ++i)
            probeer(k->At<Knoop>(i)->X, k->At<Knoop>(i)->Y);
    if (const VrDynArray* s = m.g_pStramienen)
        for (int i = 0; i < s->count; ++i)
            for (int j = i + 1; j < s->count; ++j) {
                const Stramien* a = s->At<Stramien>(i);
                const Stramien* b = s->At<Stramien>(j);
                const double dx1 = a->Xend - a->Xstart, dy1 = a->Yend - a->Ystart;
                const double dx2 = b->Xend - b->Xstart, dy2 = b->Yend - b->Ystart;
                const double det = dx1 * dy2 - dy1 * dx2;
                if (std::abs(det) < 1e-12)
                    continue;
                const double t = ((b->Xstart - a->Xstart) * dy2 - (b->Ystart - a->Ystart) * dx2) / det;
                probeer(a->Xstart + t * dx1, a->Ystart + t * dy1);
            }
    if (gevonden) {
        x = bx;
        y = by;
    }
    return gevonden;
}

}  // namespace

GrafVenster& GetOverzichtRecord() { return gOverzicht; }
GrafVenster& GetAanzichtRecord() { return gAanzicht; }
GrafVenster* GetHuidigGrafVenster() { return gHuidig; }
int GetHuidigGrafVensterSoort() { return gHuidigSoort; }

GrafVenster* ActiveerGrafVenster(GrafVenster* record)
{
    if (!record || record->controle != kGrafVensterControle)
        return nullptr;
    gHuidig = record;
    gHuidigSoort = record->soort;
    return record;
}

float VangStapUitSchaal(double schaal)
{
    if (schaal <= 10)
        return 1.0f;
    const float nodig = static_cast<float>(10.0 / schaal);
    float stap = 1.0f;
    for (float s : {0.3f, 0.1f, 0.05f, 0.01f, 0.001f})
        if (s >= nodig)
            stap = s;  // the list falls, so the last one that is large enough is the smallest
    return stap;
}

void GrafVensterNaPaint(GrafVenster& v)
{
    v.painted = 1;
    v.vangStap = VangStapUitSchaal(v.ctx.fig.xSchaal);
}

void GrafVensterOngeldig(GrafVenster& v) { v.painted = 0; }

// ---- mode ----------------------------------------------------------------------------------

void ZetGrafischeInvoerModus(int modus)
{
    if (gModus == kModusPan && modus == kModusPan)
        modus = gTerugModus;
    gTerugModus = modus == kModusPan ? gModus : modus;
    const bool anders = gModus != modus;
    gModus = modus;
    if (anders && gModusWaarnemer)
        gModusWaarnemer(modus);
}

void ZetGrafModusWaarnemer(std::function<void(int modus)> waarnemer) { gModusWaarnemer = std::move(waarnemer); }

int GetGrafischeInvoerModus() { return gModus; }
int GetTerugModus() { return gTerugModus; }

int GetModusVoorVenster(const GrafVenster& v)
{
    // A mode applies to a window when bit (kind - 1) of its mask is set; elsewhere clicks act as in mode 0.
    return (GrafModus(gModus).masker >> (v.soort - 1)) & 1 ? gModus : 0;
}

// ---- figure ----------------------------------------------------------------------------------

void GrafVensterFiguurOpzetten(GrafVenster& v)
{
    const VensterBeeld& b = v.beeld;
    kpg_Init_Fig(&v.ctx, b.figMarge, b.figMargeY, b.figBreedte, b.figHoogte, b.figReserve, b.vx1, b.vy1, b.vx2,
                 b.vy2, 1, 0);
}

// ---- zoom and pan ----------------------------------------------------------------------------

bool HerberekenVensterSchaal(GrafVenster& v, int actie)
{
    VensterBeeld& b = v.beeld;
    if (actie == 2) {
        b.zoomed = 0;
        v.painted = 0;
        return true;
    }
    const double ew = std::max<double>(b.ex2 - b.ex1, 1e-8);
    const double w = b.vx2 - b.vx1, h = b.vy2 - b.vy1;
    const double cx = (b.vx1 + b.vx2) / 2, cy = (b.vy1 + b.vy2) / 2;
    const float factor = actie == 1 ? 1.333333f : 0.75f;
    const double nw = w * factor, nh = h * factor;
    if (actie == 1 && nw / ew > kMaxZoomVerhouding)
        return false;
    if (actie == 0 && ew / std::max(nw, 1e-8) > kMaxZoomVerhouding)
        return false;
    double x1 = cx - nw / 2, x2 = cx + nw / 2, y1 = cy - nh / 2, y2 = cy + nh / 2;
    kpg_TestViewPort(&x1, &y1, &x2, &y2);
    if (actie == 1 && x2 > b.ex2 && x1 > b.ex1) {
        const double d = std::min(x2 - b.ex2, x1 - b.ex1);
        x1 -= d;
        x2 -= d;
    }
    b.vx1 = static_cast<float>(x1);
    b.vy1 = static_cast<float>(y1);
    b.vx2 = static_cast<float>(x2);
    b.vy2 = static_cast<float>(y2);
    b.zoomed = 1;
    GrafVensterFiguurOpzetten(v);
    v.painted = 0;
    return true;
}

bool ZoomOpPunt(GrafVenster& v, double px, double py, double factor)
{
    VensterBeeld& b = v.beeld;
    const double x = kpg_MouseX(&v.ctx, px, py), y = kpg_MouseY(&v.ctx, px, py);
    const double s = 1 - factor;
    const double links = (x - b.vx1) * s, rechts = (b.vx2 - x) * s;
    const double onder = (y - b.vy1) * s, boven = (b.vy2 - y) * s;
    if (factor > 0) {
        if ((b.ex2 - b.ex1) / std::max(links + rechts, 1e-8) > kMaxZoomVerhouding ||
            (b.ey2 - b.ey1) / std::max(onder + boven, 1e-8) > kMaxZoomVerhouding)
            return false;
    }
    b.vx1 = static_cast<float>(x - links);
    b.vy1 = static_cast<float>(y - onder);
    b.vx2 = static_cast<float>(x + rechts);
    b.vy2 = static_cast<float>(y + boven);
    b.zoomed = 1;
    GrafVensterFiguurOpzetten(v);
    v.painted = 0;
    return true;
}

bool ZoomOpRechthoek(GrafVenster& v, double x1, double y1, double x2, double y2)
{
    VensterBeeld& b = v.beeld;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    const double ew = b.ex2 - b.ex1, eh = b.ey2 - b.ey1;
    if (ew / std::max(w, 0.001) > kMaxZoomVerhouding)
        w = ew / kMaxZoomVerhouding;
    if (eh / std::max(h, 0.001) > kMaxZoomVerhouding)
        h = eh / kMaxZoomVerhouding;
    const double t = std::abs(v.clientHoogte / std::max(1.0, v.clientBreedte));
    if (w > 0 && h / w > t)
        w = h / t;
    else
        h = t * w;
    double a1 = cx - w / 2, b1 = cy - h / 2, a2 = cx + w / 2, b2 = cy + h / 2;
    kpg_TestViewPort(&a1, &b1, &a2, &b2);
    b.vx1 = static_cast<float>(a1);
    b.vy1 = static_cast<float>(b1);
    b.vx2 = static_cast<float>(a2);
    b.vy2 = static_cast<float>(b2);
    b.zoomed = 1;
    GrafVensterFiguurOpzetten(v);
    v.painted = 0;
    return true;
}

bool ZoomOverzichtOpRechthoek(GrafVenster& overzicht, double x1, double y1, double x2, double y2)
{
    if (!(x1 < 1e9) || !(y1 < 1e9) || !(x2 > -1e9) || !(y2 > -1e9))
        return false;
    if (std::abs(x2 - x1) <= 0.001 || std::abs(y2 - y1) <= 0.001)
        return false;
    return ZoomOpRechthoek(overzicht, x1, y1, x2, y2);
}

bool PanVenster(GrafVenster& v, double ax, double ay, double cx, double cy)
{
    if (!v.painted && v.beeld.zoomed == 0 && v.ctx.fig.xSchaal == 0)
        return false;
    VensterBeeld& b = v.beeld;
    const double dx = (ax - cx) / v.ctx.fig.xSchaal;
    const double dy = (ay - cy) / v.ctx.fig.ySchaal;
    // Device y runs down: moving the mouse down shows more of the model above.
    b.vx1 = static_cast<float>(b.vx1 + dx);
    b.vx2 = static_cast<float>(b.vx2 + dx);
    b.vy1 = static_cast<float>(b.vy1 - dy);
    b.vy2 = static_cast<float>(b.vy2 - dy);
    b.zoomed = 1;
    GrafVensterFiguurOpzetten(v);
    v.painted = 0;
    return true;
}

bool RubberBandTelt(double x1, double y1, double x2, double y2, double drempel)
{
    return std::abs(x2 - x1) > drempel && std::abs(y2 - y1) > drempel;
}

// ---- regions ------------------------------------------------------------------------------

int ZoekRegioBijPunt(const GrafVenster& v, double px, double py) { return kpg_ZoekRegio(&v.regios, px, py); }

int RegioActie(GrafVenster& v, KpModel& m, int index, bool geklikt, bool selecteer)
{
    return RegioActie(v, m, index, 0, 0, nullptr, geklikt, selecteer);
}

// ---- snapping ----------------------------------------------------------------------------

std::vector<VangRaster>& GetVangRasters() { return gVangRasters; }

double VangStapWaarde(float stap) { return std::round(static_cast<double>(stap) * 1e6) / 1e6; }

double RondAfOpStap(double v, double s) { return std::ceil(v / s - 0.5) * s; }

int VangPunt(const KpModel& m, double& x, double& y, double stap, bool referenties)
{
    double beste = 1.0;
    int raster = -1;
    double bx = x, by = y;
    for (size_t i = 0; i < gVangRasters.size(); ++i) {
        const VangRaster& g = gVangRasters[i];
        if (!g.actief || g.a <= 0 || g.b <= 0)
            continue;
        const double r = g.hoek * 3.14159265358979323846 / 180, c = std::cos(r), s = std::sin(r);
        const double u = (x - g.x0) * c + (y - g.y0) * s;
        const double v = (y - g.y0) * c - (x - g.x0) * s;
        if (u < -g.a / 2 || u > g.la + g.a / 2 || v < -g.b / 2 || v > g.lb + g.b / 2)
            continue;
        const double ku = std::ceil(u / g.a - 0.5) * g.a, kv = std::ceil(v / g.b - 0.5) * g.b;
        const double gx = g.x0 + ku * c - kv * s, gy = g.y0 + ku * s + kv * c;
        const double d = std::hypot(gx - x, gy - y);
        if (d < beste) {
            beste = d;
            raster = static_cast<int>(i);
            bx = gx;
            by = gy;
        }
    }
    if (raster >= 0) {
        x = bx;
        y = by;
    }
    bool gevangen = raster >= 0;
    if (referenties) {
        if (raster < 0)
            beste = 0.3;
        if (ZoekReferentie(m, x, y, beste)) {
            raster = -1;
            gevangen = true;
        }
    }
    if (gevangen)
        return raster;
    const TekenInstellingen& t = GetTekenInstellingen();
    const bool rasterVang = t.vlag[14].teken != 0 && (t.GridDx > 0 || t.GridDz > 0);
    if (rasterVang) {
        if (t.GridDx > 0)
            x = RondAfOpStap(x, t.GridDx);
        if (t.GridDz > 0)
            y = RondAfOpStap(y, t.GridDz);
        return -1;
    }
    if (stap > 0) {
        x = RondAfOpStap(x, stap);
        y = RondAfOpStap(y, stap);
    }
    return -1;
}

int VensterPuntNaarModel(const KpModel& m, const GrafVenster& v, double px, double py, double& x, double& y)
{
    x = kpg_MouseX(&v.ctx, px, py);
    y = kpg_MouseY(&v.ctx, px, py);
    return VangPunt(m, x, y, VangStapWaarde(v.vangStap), true);
}
