// GrafDoorsnedePaneel.cpp - the section panel of the view window (see GrafDoorsnedePaneel.h).
#include "GrafDoorsnedePaneel.h"

#include "GrafAanzicht.h"
#include "GrafTekenHulp.h"
#include "KpBalkVelden.h"
#include "KpDoorsnedeGeg.h"
#include "KpRapport.h"
#include "LmtInstellingen.h"
#include "kpprf.h"
#include "kpzeblib_profielcontour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kMm = 96.0 / 25.4;  // page units of a millimetre on the screen
constexpr int kKleurMaatv = 4, kKleurProf1 = 16, kKleurProf9 = 24, kKleurStijf = 101;

// A page point back to the figure's model (no local axes in the beam view).
KpgPunt Model(const tagTHDC* ctx, double px, double py)
{
    return {(px - ctx->fig.x0) / ctx->fig.xSchaal, (ctx->fig.y0 - py) / ctx->fig.ySchaal};
}

void PaginaLijn(tagTHDC* ctx, std::vector<KpgPunt> p)
{
    for (KpgPunt& q : p)
        q = Model(ctx, q.x, q.y);
    kpg_PolyLine(ctx, p);
}

void PaginaTekst(tagTHDC* ctx, double px, double py, const std::string& t, int uitlijning)
{
    const KpgPunt p = Model(ctx, px, py);
    kpg_TextOut(ctx, p.x, p.y, t.c_str(), uitlijning);
}

bool Record(KpModel& m, int index, DoorsnedeGeg* d)
{
    *d = DoorsnedeGeg{};
    if (index < 0 || index >= static_cast<int>(m.proj.doorsneden.size()))
        return false;
    return DoorsnedeGeg_UitImage(m.proj.doorsneden[static_cast<size_t>(index)], d);
}

bool IsStijf(const DoorsnedeGeg& d)
{
    char naam[25] = {};
    std::memcpy(naam, d.DescriptionSize24, 24);
    return d.Type == DRS_STIJF || KPPRF_IsStijfProfiel(naam);
}

// Height of the centroid above the section's bottom [m]: the stored centroid height, else half the height.
double ZwaartepuntHoogte(const DoorsnedeGeg& d)
{
    return d.NeutralAxisVertical > 0 && d.NeutralAxisVertical < d.Height ? d.NeutralAxisVertical : d.Height / 2;
}

std::string Mm(double m)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", std::fabs(m) * 1000.0);
    return b;
}

// A dimension mark at page height y from x1 to x2 with ticks of 1.5 mm.
void Maatstreep(tagTHDC* ctx, double x1, double x2, double y)
{
    PaginaLijn(ctx, {{x1, y}, {x2, y}});
    for (double x : {x1, x2})
        PaginaLijn(ctx, {{x - 1.5 * kMm, y + 1.5 * kMm}, {x + 1.5 * kMm, y - 1.5 * kMm}});
}

constexpr int kKleurPlast = 8, kKleurQlast = 9;

// The loads at the section (see TekenDoorsnedePaneel); returns the highest page height reached (smallest y).
double TekenSnedeLasten(tagTHDC* ctx, int balk, KpgRegioTabel* regios, double zx, double zy, double cy, double s,
                        const std::vector<SnedeLast>& lasten)
{
    const KpgFiguurStaat& f = ctx->fig;
    double hoogste = cy;
    for (const SnedeLast& l : lasten) {
        if (l.type != 1 && l.type != 2 && l.type != 8 && l.type != 9)
            continue;
        const int kleur = l.type == 1 || l.type == 2 ? kKleurQlast : kKleurPlast;
        KpgPen pen = LaagPen(kleur);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        kpg_SetKwast(ctx, true, LaagKleur(kleur));
        const double x = zx - l.excentriciteit * s;
        const double y = cy - l.basis * f.ySchaal;  // page y grows downward
        const double lengte = l.factor * l.waarde * f.ySchaal;
        const double a = std::fabs(lengte);
        if (l.type == 1 || l.type == 8) {
            // A negative load points down onto y, a positive one up from it; the head is a fifth of the arrow.
            const double punt = lengte <= 0 ? y : y - a, staart = lengte <= 0 ? y - a : y;
            const double richting = lengte <= 0 ? -1 : 1;  // page units from the tip toward the tail
            kpg_DevPolyLine(ctx, {{x, staart}, {x, punt}});
            kpg_DevPolygon(ctx, {{x, punt}, {x - 0.1 * a, punt - richting * 0.2 * a}, {x + 0.1 * a, punt - richting * 0.2 * a}});
            if (regios) {
                const KpgPunt p1 = Model(ctx, x - 10 * kMm, y), p2 = Model(ctx, x + 10 * kMm, y - a);
                kpg_Add_Rect_Rgn(ctx, regios, p1.x, p1.y, p2.x, p2.y, nullptr, 11, l.index, 8, balk, 0);
            }
        } else {
            const KpgPunt at = Model(ctx, x, y);
            kpg_PolyPolyLine(ctx, lengte >= 0 ? kpg_GetPolyObj_MomPijlPos() : kpg_GetPolyObj_MomPijlNeg(), at.x, at.y, 0,
                             a / f.ySchaal);
            if (regios) {
                const KpgPunt p1 = Model(ctx, x, y - a / 2), p2 = Model(ctx, x + lengte / 2, y - a);
                kpg_Add_Rect_Rgn(ctx, regios, p1.x, p1.y, p2.x, p2.y, nullptr, 11, l.index, -1, balk, 0);
            }
        }
        kpg_SetKwast(ctx, false, 0);
        hoogste = std::min(hoogste, y - a);
        // The eccentricity across the beam, measured from the centroid at the load's base.
        if (l.type != 9 && std::fabs(l.excentriciteit) > 0.001) {
            kpg_SetPen(ctx, LaagPen(kKleurMaatv));
            Maatstreep(ctx, zx, x, y);
            const std::string t = Mm(l.excentriciteit);
            double tw = 0;
            kpg_Text_Afm(ctx, t.c_str(), &tw, nullptr);
            if (tw < std::fabs(x - zx)) {
                kpg_SetTextColor(ctx, LaagKleur(kleur));
                PaginaTekst(ctx, (zx + x) / 2, y, t, -2);
                if (regios) {
                    const auto r = kpg_TekstRechthoek(ctx, (zx + x) / 2, y, t, -2);
                    const KpgPunt a1 = Model(ctx, r[0], r[1]), a2 = Model(ctx, r[2], r[3]);
                    kpg_Add_Rect_Rgn(ctx, regios, a1.x, a1.y, a2.x, a2.y, nullptr, 11, l.index, 8, balk, 0);
                }
                kpg_SetTextColor(ctx, 0);
            }
        }
    }
    if (hoogste < cy) {
        kpg_SetPen(ctx, LaagPen(kKleurMaatv));
        PaginaLijn(ctx, {{zx, cy}, {zx, hoogste}});
    }
    (void)zy;
    return hoogste;
}

}  // namespace

void VoegSnedeLastToe(std::vector<SnedeLast>& lijst, const SnedeLast& l)
{
    if (lijst.size() < kMaxSnedeLasten)
        lijst.push_back(l);
}

int GetSectorDoorsnedeBijPositie(KpModel& m, int balk, double x, double x2)
{
    Balk& b = *GetBalk(m, balk);
    const int standaard = std::max<int>(b.rec.DefaultSectionID, 1) - 1;
    int gevonden = -1;
    double eind = 0;
    for (int k = 0; b.sectoren && k < b.sectoren->count; ++k) {
        const Sector& s = *b.sectoren->At<Sector>(k);
        const double begin = eind;
        eind += s.Length;
        const int d = s.SectionStartID >= 1 ? s.SectionStartID - 1 : standaard;
        if (gevonden < 0) {
            if (eind > x)
                gevonden = d;
            continue;
        }
        if (begin > x2)
            return gevonden;
        if (d != gevonden)
            return d;
        if (eind > x2)
            return gevonden;
    }
    // Beyond the last sector the beam's own section holds.
    if (gevonden < 0 || (eind <= x2 && standaard != gevonden && eind < GetBalkLengte(m, balk) - 0.001))
        return standaard;
    return gevonden;
}

void BepaalMaxDoorsnedeMaten(KpModel& m, int balk, double* breedte, double* hoogte)
{
    *breedte = *hoogte = 0.01;
    Balk& b = *GetBalk(m, balk);
    auto neem = [&](int index) {
        DoorsnedeGeg d{};
        if (Record(m, index, &d)) {
            *breedte = std::max(*breedte, d.Width);
            *hoogte = std::max(*hoogte, d.Height);
        }
        DoorsnedeGeg_VrijDelen(&d);
    };
    double eind = 0;
    for (int k = 0; b.sectoren && k < b.sectoren->count; ++k) {
        const Sector& s = *b.sectoren->At<Sector>(k);
        eind += s.Length;
        if (s.SectionStartID >= 1)
            neem(s.SectionStartID - 1);
    }
    if (eind < GetBalkLengte(m, balk) - 0.001)
        neem(std::max<int>(b.rec.DefaultSectionID, 1) - 1);
}

int ZoekSteunpuntBijPositie(const std::vector<OnderverdelingsPunt>& punten, double x, std::string* code)
{
    for (const OnderverdelingsPunt& p : punten) {
        if (p.position < x - 1e-6 || p.number <= 0 || p.code[1] == ' ' || p.code[1] == 0)
            continue;
        if (code)
            *code = std::string(p.code, strnlen(p.code, sizeof p.code));
        return p.number;
    }
    return 0;
}

void TekenDoorsnedeMarkering(tagTHDC* ctx, KpModel& m, int balk, KpgRegioTabel* regios, double diepte)
{
    const double L = GetBalkLengte(m, balk);
    const double p = std::clamp<double>(GetBalk(m, balk)->rec.PositionSection, 0.0, std::max(0.0, L - 0.001));
    double cw = 0, ch = 0;
    kpg_Text_Afm(ctx, "1", &cw, &ch);
    const double h = ch / ctx->fig.ySchaal;
    const double steunp = GetTekenInstellingen().wereld.w[2];
    const double mmX = kMm / ctx->fig.xSchaal, mmY = kMm / ctx->fig.ySchaal;
    const double top = -steunp / 3, knik = std::min(-1.5 * h, -diepte);
    // Sizes in tenths of a page millimetre, as the graphics library measures its symbols: a line 0.7 mm wide,
    // 5 mm to the right, an arrow head (3, 0), (0, -1), (0, 1) of 1.5 mm; the regions 2.5 mm around it so that
    // the mouse takes it.
    kpg_SetPen(ctx, VollePen(0, 2.5f));
    kpg_PolyLine(ctx, {{p, top}, {p, knik}, {p + 5 * mmX, knik}});
    kpg_SetKwast(ctx, true, 0);
    const double a = 1.5 * mmX, b = 1.5 * mmY, x = p + 5 * mmX;
    kpg_Polygon(ctx, {{x + 3 * a, knik}, {x, knik - b}, {x, knik + b}});
    kpg_SetKwast(ctx, false, 0);
    if (regios) {
        kpg_Add_Rect_Rgn(ctx, regios, p - 2.5 * mmX, knik - 2.5 * mmY, p + 2.5 * mmX, top, nullptr,
                         kRegioDoorsnedeMarkering, 0, -1, 0, 0);
        kpg_Add_Rect_Rgn(ctx, regios, p - 2.5 * mmX, knik - 2.5 * mmY, x + 3 * a, knik + 2.5 * mmY, nullptr,
                         kRegioDoorsnedeMarkering, 0, -1, 0, 0);
    }
}

void TekenDoorsnedeContour(tagTHDC* ctx, KpModel& m, int index, double schaal, double cx, double cy)
{
    DoorsnedeGeg d{};
    if (!Record(m, index, &d)) {
        DoorsnedeGeg_VrijDelen(&d);
        return;
    }
    // The outline in mm (y up), centred on its extremes; a rectangle of width x height without one.
    std::vector<ProfielContour> c = d.Type > 0 ? ProfielContouren(d) : std::vector<ProfielContour>{};
    DoorsnedeGeg_VrijDelen(&d);
    if (c.empty())
        c = {{{0, 0}, {d.Width * 1000, 0}, {d.Width * 1000, d.Height * 1000}, {0, d.Height * 1000}}};
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const ProfielContour& lus : c)
        for (const auto& [x, y] : lus) {
            x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
    const double f = schaal / 1000.0, mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    for (const ProfielContour& lus : c) {
        std::vector<KpgPunt> p;
        for (const auto& [x, y] : lus)
            p.push_back({cx + (x - mx) * f, cy - (y - my) * f});
        if (!p.empty())
            p.push_back(p.front());
        PaginaLijn(ctx, p);
    }
}

DoorsnedePaneel TekenDoorsnedePaneel(tagTHDC* ctx, KpModel& m, int balk, const VensterBeeld& beeld,
                                     KpgRegioTabel* regios, const std::vector<OnderverdelingsPunt>& punten,
                                     const std::vector<SnedeLast>& lasten, const std::array<double, 4>* vrijVan)
{
    DoorsnedePaneel uit;
    const KpgFiguurStaat& f = ctx->fig;
    if (f.wxMin > 0)
        return uit;  // x = 0 lies left of what is shown
    double cw = 0, ch = 0;
    kpg_Text_Afm(ctx, "1", &cw, &ch);
    // Room: from the page's left edge (or the extents' left end when further left) to 20 mm left of x = 0, and
    // the height above the beam line up to the extents' top, below it less 4.5 text heights for the rows.
    const double x0 = kpg_X(ctx, 0, 0), y0 = kpg_Y(ctx, 0, 0);
    const double linkerRand = std::min(f.figLinks, kpg_X(ctx, beeld.ex1, 0));
    const double w = std::max(5 * kMm, x0 - std::max(linkerRand, 0.0) - 20 * kMm);
    const double onder = f.figBoven + f.figHoogte - y0 - 4.5 * ch, boven = y0 - kpg_Y(ctx, 0, beeld.ey2);
    const double hp = std::min(onder, boven);
    if (2 * hp < 5 * kMm)
        return uit;
    double maxB = 0, maxH = 0;
    BepaalMaxDoorsnedeMaten(m, balk, &maxB, &maxH);
    const double s = std::min(2 * hp / maxH, w / maxB);
    double cx = x0 - w / 2 - 10 * kMm;
    if (maxB * s < w)
        cx += (w / s - maxB) / 2 * s;
    const double cy = y0;
    uit = {true, cx, cy, s, -1, -1, 0};

    const double L = GetBalkLengte(m, balk);
    const double p = std::clamp<double>(GetBalk(m, balk)->rec.PositionSection, 0.0, std::max(0.0, L - 0.001));
    const int d = GetBalkDoorsnede(m, balk, p);
    const int volgende = GetSectorDoorsnedeBijPositie(m, balk, p, p + 0.5);
    uit.doorsnede = d;
    DoorsnedeGeg g{};
    const bool ok = Record(m, d, &g);
    DoorsnedeGeg_VrijDelen(&g);
    if (!ok)
        return uit;
    // The next different section first, grey and dashed.
    if (volgende >= 0 && volgende != d) {
        uit.volgende = volgende;
        kpg_SetPen(ctx, {KpgMaakRgb(128, 128, 128), 1, 1});
        TekenDoorsnedeContour(ctx, m, volgende, s, cx, cy);
    }
    // The axis line through the centre, 3 mm beyond the tallest section.
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    const double half = maxH * s / 2 + 3 * kMm;
    PaginaLijn(ctx, {{cx, cy - half}, {cx, cy + half}});
    // The section in its colour.
    const int kleur = IsStijf(g) ? kKleurStijf : std::min(kKleurProf1 + d, kKleurProf9);
    KpgPen pen = LaagPen(kleur);
    pen.breedte = std::max(pen.breedte, 1.5f);
    kpg_SetPen(ctx, pen);
    TekenDoorsnedeContour(ctx, m, d, s, cx, cy);
    // The centroid: across the beam at the axis offset, in height at the centroid height over the bottom.
    const double zx = cx + g.EccentricityCalculationAxis * s;
    const double zy = cy + g.Height * s / 2 - ZwaartepuntHoogte(g) * s;
    {
        const KpgPunt z = Model(ctx, zx, zy);
        kpg_SetKwast(ctx, true, KpgMaakRgb(192, 192, 192));
        kpg_Cir(ctx, z.x, z.y, 1.5 * kMm / f.xSchaal);
        kpg_SetKwast(ctx, false, 0);
        PaginaLijn(ctx, {{zx - 3 * kMm, zy}, {zx + 3 * kMm, zy}});
        PaginaLijn(ctx, {{zx, zy - 3 * kMm}, {zx, zy + 3 * kMm}});
    }
    // The support at or after the position, hanging 1.5 mm below the centroid at its eccentricity.
    std::string code;
    const int nr = ZoekSteunpuntBijPositie(punten, p, &code);
    if (nr > 0 && m.g_pSteunpunten && nr <= m.g_pSteunpunten->count && code.size() >= 2) {
        const Steunpunt& sp = *m.g_pSteunpunten->At<Steunpunt>(nr - 1);
        const double e = sp.BeamID == balk + 1 ? sp.Eccentricity : 0.0;
        const double sx = cx - e * s, sy = zy + 1.5 * kMm;
        const double maat = std::min(50 * kMm, maxH * s / 4);
        kpg_SetPen(ctx, LaagPen(3));
        PaginaLijn(ctx, {{zx, zy}, {sx, zy}, {sx, sy}});
        const KpgPunt at = Model(ctx, sx, sy);
        const double grootte = maat / f.ySchaal;
        if (code[1] == 'E' || code[1] == 'P') {
            kpg_PolyPolyLine(ctx, kpg_GetPolyObj_ZVverp(), at.x, at.y, 0, grootte);
        } else {
            const SteunpuntType* st = nullptr;
            const int type = sp.SupportTypeID;
            if (m.g_pSteunpuntTypen && type >= 1 && type <= m.g_pSteunpuntTypen->count)
                st = m.g_pSteunpuntTypen->At<SteunpuntType>(type - 1);
            if (st && st->Xrotation.Type == 1) {
                kpg_PolyPolyLine(ctx, kpg_GetPolyObj_Inkl(), at.x, at.y, 0, grootte);
            } else {
                kpg_SetKwast(ctx, true, LaagKleur(3));
                kpg_PolyPolyFill(ctx, kpg_GetPolyObj_Vast110(), at.x, at.y, 0, grootte);
                kpg_SetKwast(ctx, false, 0);
            }
        }
        if (regios)
            kpg_Add_Rect_Rgn(ctx, regios, at.x - grootte / 2 * f.ySchaal / f.xSchaal, at.y, at.x + grootte / 2 * f.ySchaal / f.xSchaal,
                             at.y - grootte, nullptr, 5, nr - 1, 3, 0, 0);
        kpg_SetTextColor(ctx, LaagKleur(3));
        PaginaTekst(ctx, sx, sy + maat, "S" + std::to_string(nr), 10);
        double tw = 0;
        kpg_Text_Afm(ctx, Mm(e).c_str(), &tw, nullptr);
        if (std::fabs(e) > 1e-6 && tw < std::fabs(e) * s)
            PaginaTekst(ctx, (zx + sx) / 2, zy, Mm(e), -2);
        uit.steunpunt = nr;
    }
    TekenSnedeLasten(ctx, balk, regios, zx, zy, cy, s, lasten);
    // The rows under the panel: the axis offset, the section's number and description, the width.
    kpg_SetTextColor(ctx, LaagKleur(kKleurMaatv));
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    double y = cy + maxH * s / 2 + 2 * ch;
    if (std::fabs(g.EccentricityCalculationAxis) > 1e-5) {
        Maatstreep(ctx, cx, zx, y);
        char t[32];
        std::snprintf(t, sizeof t, "%.1lf", g.EccentricityCalculationAxis * 1000.0);
        PaginaTekst(ctx, (cx + zx) / 2, y, t, -2);
        y += 1.5 * ch;
    }
    char label[96];
    std::snprintf(label, sizeof label, "%d:%s", d + 1, GetProfielOmschrijving(m, m.g_AlgGeg.CalculationType, d).c_str());
    kpg_SetTextColor(ctx, 0);
    // The label keeps clear of the rectangle it is given (the axes symbol): moved left until it clears it, or,
    // without room on the left, under it.
    double lx = cx;
    if (vrijVan) {
        const auto& v = *vrijVan;
        const auto r = kpg_TekstRechthoek(ctx, lx, y, label, 10);
        if (r[0] < v[2] && v[0] < r[2] && r[1] < v[3] && v[1] < r[3]) {
            const double schuif = r[2] - v[0] + 1 * kMm;
            if (r[0] - schuif >= std::max(linkerRand, 0.0))
                lx -= schuif;
            else
                y = v[3] + 1 * kMm;
        }
    }
    PaginaTekst(ctx, lx, y, label, 10);
    uit.label = kpg_TekstRechthoek(ctx, lx, y, label, 10);
    if (regios) {
        const auto r = uit.label;
        const KpgPunt a = Model(ctx, r[0], r[1]), b = Model(ctx, r[2], r[3]);
        kpg_Add_Rect_Rgn(ctx, regios, a.x, a.y, b.x, b.y, nullptr, kRegioDoorsnedeMarkering, d + 1, -1, 0, 0);
    }
    y += 2.5 * ch;
    // The width in its two parts about the axis: b/2 + c to the left, b/2 - c to the right.
    const double c = g.NeutralAxisHorizontal > 0 && g.NeutralAxisHorizontal < g.Width ? g.NeutralAxisHorizontal - g.Width / 2 : 0.0;
    const double links = g.Width / 2 + c, rechts = g.Width / 2 - c;
    kpg_SetTextColor(ctx, LaagKleur(kKleurMaatv));
    Maatstreep(ctx, cx - links * s, cx, y);
    Maatstreep(ctx, cx, cx + rechts * s, y);
    // Each part's text where it fits over its part, else the whole width once under the row.
    double bl = 0, br = 0;
    kpg_Text_Afm(ctx, Mm(links).c_str(), &bl, nullptr);
    kpg_Text_Afm(ctx, Mm(rechts).c_str(), &br, nullptr);
    if (bl < links * s && br < rechts * s) {
        PaginaTekst(ctx, cx - links * s / 2, y, Mm(links), -2);
        PaginaTekst(ctx, cx + rechts * s / 2, y, Mm(rechts), -2);
    } else {
        PaginaTekst(ctx, cx, y, Mm(g.Width), 10);
    }
    kpg_SetTextColor(ctx, 0);
    return uit;
}
