// KpRapportIsoFiguur.cpp - the figure of one quantity on all beams of the grillage in the report, in iso
// projection, placed upright or turned on the page (see KpRapportFiguur.h).
#include "KpRapportFiguur.h"

#include "dazar_fig.h"
#include "rek_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr double kTeken = 8.0;   // page units of a character of the report
constexpr double kRegel = 16.0;  // page units of a line
constexpr double kSchaal[4] = {1.0, 1.0, 1.0, 1000.0};
constexpr KpgRgb kLijnKleur[4] = {KpgMaakRgb(0, 0, 160), KpgMaakRgb(0, 110, 0), KpgMaakRgb(150, 80, 0),
                                  KpgMaakRgb(160, 0, 0)};
constexpr KpgRgb kArceerKleur[4] = {KpgMaakRgb(150, 165, 225), KpgMaakRgb(150, 200, 150),
                                    KpgMaakRgb(215, 180, 140), KpgMaakRgb(220, 160, 160)};

std::string Getal(double v, int grootheid)
{
    // Forces and moments to one decimal, deflections (mm) to two.
    const double drempel = grootheid == kprekdrv::KP_DOORBUIGING ? 0.005 : 0.05;
    if (std::fabs(v) < drempel)
        v = 0.0;
    char b[32];
    std::snprintf(b, sizeof b, grootheid == kprekdrv::KP_DOORBUIGING ? "%.2f" : "%.1f", v);
    return b;
}

// The drawing turned by 90 degrees clockwise on the page about (x, y): its top left corner goes to (x, y), its
// width runs down the page and its height to the left.
void VoegGedraaidToe(const KpgTekening& bron, KpgTekening& doel, double x, double y)
{
    auto draai = [&](KpgPunt p) { return KpgPunt{x - p.y, y + p.x}; };
    for (KpgOpdracht op : bron.opdrachten) {
        for (KpgPunt& p : op.pt)
            p = draai(p);
        if (op.soort == KpgOpdracht::Ellips)
            std::swap(op.rx, op.ry);
        if (op.soort == KpgOpdracht::Tekst)
            op.hoek -= 90;
        if (op.soort == KpgOpdracht::Verloop && op.pt.size() == 2) {
            const KpgPunt a = op.pt[0], b = op.pt[1];
            op.pt[0] = {std::min(a.x, b.x), std::min(a.y, b.y)};
            op.pt[1] = {std::max(a.x, b.x), std::max(a.y, b.y)};
        }
        doel.opdrachten.push_back(std::move(op));
    }
}

}  // namespace

KpOverzichtPlaatsing InitOverzichtFiguur(double tekstB, double tekstH, double figuurHoogte, double paginaBreedte,
                                         bool iso, double x0, double y0, double x1, double y1, double linkerMarge,
                                         double regelY, double ruimteOver)
{
    KpOverzichtPlaatsing p;
    double a = 3 * tekstB + 10, b = tekstH + 10;
    kpg_TestViewPort(&x0, &y0, &x1, &y1);
    p.x0 = x0;
    p.y0 = y0;
    p.x1 = x1;
    p.y1 = y1;
    double dx = x1 - x0, dy = y1 - y0;
    if (iso) {
        p.verticaal = 1.0;
        a *= 0.866;
        const double som = dx + dy;
        dx = 0.866 * som;
        dy = 0.5 * som + 1;
        b *= 0.5;
    }
    const double H = figuurHoogte, W = paginaBreedte;
    if (H < 1.1 * W || dx / dy < 1.1) {
        p.hoek = 0;
        p.x = linkerMarge + a;
        p.breedte = std::max(30.0, W - 2 * a);
        p.hoogte = std::max(30.0, H - 2 * b);
    } else {
        p.hoek = 90;
        p.x = linkerMarge + W - a;
        p.breedte = std::max(30.0, H - 2 * b);
        p.hoogte = std::max(30.0, W - 2 * a);
    }
    p.y = regelY + b;
    if (ruimteOver < 30)
        p.y -= 2 * b;
    return p;
}

KpIsoInvoer KpIsoGeometrie(const kprek::RekenModel& m)
{
    KpIsoInvoer uit;
    const int nKnopen = static_cast<int>(m.knopen.size());
    auto geldig = [&](int k) { return k >= 1 && k <= nKnopen; };
    for (const kprek::RekStaaf& s : m.staven) {
        if (s.balk < 1 || !geldig(s.beginKnoop) || !geldig(s.eindKnoop))
            continue;
        const kprek::RekKnoop& a = m.knopen[static_cast<size_t>(s.beginKnoop - 1)];
        const kprek::RekKnoop& b = m.knopen[static_cast<size_t>(s.eindKnoop - 1)];
        uit.staven.push_back({a.x, a.y, b.x, b.y, s.posInBalk, s.lengte, s.balk - 1});
    }
    std::vector<char> gezien(m.knopen.size() + 1, 0);
    for (const kprek::RekSteunpunt& s : m.steunpunten)
        if (geldig(s.knoop) && !gezien[static_cast<size_t>(s.knoop)]) {
            gezien[static_cast<size_t>(s.knoop)] = 1;
            const kprek::RekKnoop& k = m.knopen[static_cast<size_t>(s.knoop - 1)];
            uit.steunpunten.emplace_back(k.x, k.y);
            uit.steunKnopen.push_back(s.knoop);
        }
    return uit;
}

int KpIsoFiguurRegels(int hoogteMm, int regelsPerPagina)
{
    // Six lines to the inch; without a height two thirds of a page. Never more than a page holds with its
    // title block, never less than ten lines.
    const int maxRegels = std::max(10, regelsPerPagina - 8);
    const int regels = hoogteMm > 0 ? static_cast<int>(std::lround(hoogteMm / (25.4 / 6.0)))
                                    : regelsPerPagina * 2 / 3;
    return std::clamp(regels, 10, maxRegels);
}

namespace {

// The page of a figure, `tekens` characters wide and `regels` lines high.
void StartPagina(tagTHDC& pagina, int tekens, int regels, double& W, double& H)
{
    kpg_InitthDC(&pagina);
    W = std::max(20, tekens) * kTeken;
    H = std::max(10, regels) * kRegel;
    kpg_Init(&pagina, W, H);
}

// The model window in plan: the extent of the bars' ends.
struct PlanOmvang {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};
PlanOmvang OmvangVanStaven(const KpIsoInvoer& in)
{
    PlanOmvang o;
    for (const KpIsoInvoer::Staaf& s : in.staven)
        for (const auto& [x, y] : {std::pair{s.xa, s.ya}, std::pair{s.xb, s.yb}}) {
            o.x0 = std::min(o.x0, x);
            o.x1 = std::max(o.x1, x);
            o.y0 = std::min(o.y0, y);
            o.y1 = std::max(o.y1, y);
        }
    return o;
}

std::shared_ptr<KpgTekening> TekenIso(const KpIsoInvoer& in, int tekens, int regels, int* nodig)
{
    tagTHDC pagina;
    double W = 0, H = 0;
    StartPagina(pagina, tekens, regels, W, H);
    if (in.staven.empty())
        return pagina.fig.tekening;
    const int q = std::clamp(in.grootheid, 0, 3);
    const PlanOmvang o = OmvangVanStaven(in);
    const double x0 = o.x0, y0 = o.y0, x1 = o.x1, y1 = o.y1;
    // The largest value over all beams stands the vertical size high.
    double grootste = 0, lo = 0, hi = 0;
    for (const KpFiguurInvoer::Lijn& l : in.lijnen)
        for (size_t i = 0; i < l.x.size(); ++i)
            for (double v : {l.boven[i], l.omhullend && i < l.onder.size() ? l.onder[i] : l.boven[i]}) {
                grootste = std::max(grootste, std::fabs(v * kSchaal[q]));
                lo = std::min(lo, v * kSchaal[q]);
                hi = std::max(hi, v * kSchaal[q]);
            }
    kpg_Sel_font(&pagina, 0);
    double tb = 0, th = 0;
    kpg_Text_Afm(&pagina, "1", &tb, &th);
    const KpOverzichtPlaatsing p = InitOverzichtFiguur(tb, th, H, W, true, x0, y0, x1, y1, 0, 0, H);
    const double zSchaal = grootste > 1e-12 ? p.verticaal / grootste : 0.0;
    if (nodig) {
        // The lines an upright picture fills at the scale its width allows (the iso margins above and below).
        *nodig = regels;
        if (p.hoek == 0) {
            tagTHDC maat;
            kpg_InitthDC(&maat);
            double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
            kpg_Init_Fig_3d(&maat, 0, 0, p.breedte, p.hoogte, p.x0, p.y0, std::min(0.0, lo * zSchaal), p.x1, p.y1,
                            std::max(0.0, hi * zSchaal), 5, 1, &u1, &v1, &u2, &v2);
            if (u2 - u1 > 1e-9 && v2 - v1 > 1e-9) {
                const double schaal = std::min(p.breedte / (u2 - u1), p.hoogte / (v2 - v1));
                const double hoogte = (v2 - v1) * schaal + (th + 10);
                *nodig = std::min(regels, static_cast<int>(std::ceil(hoogte / kRegel)) + 1);
            }
        }
        return nullptr;
    }

    // Drawn upright into its own frame; a turned figure is turned onto the page afterwards.
    tagTHDC fig;
    kpg_InitthDC(&fig);
    const bool gedraaid = p.hoek == 90;
    tagTHDC& ctx = gedraaid ? fig : pagina;
    const double fx = gedraaid ? 0 : p.x, fy = gedraaid ? 0 : p.y;
    if (gedraaid)
        kpg_Init(&fig, p.breedte, p.hoogte);
    kpg_Sel_font(&ctx, 0);
    kpg_Init_Fig_3d(&ctx, fx, fy, p.breedte, p.hoogte, p.x0, p.y0, std::min(0.0, lo * zSchaal), p.x1, p.y1,
                    std::max(0.0, hi * zSchaal), 5, 1, nullptr, nullptr, nullptr, nullptr);
    kpg_InitTxtCol(&ctx, 0);
    // Per beam its extremes, labelled once.
    struct Extreem {
        double v = 0;
        KpgPunt pos;
        bool gezet = false;
    };
    std::vector<Extreem> maxPerBalk(in.lijnen.size()), minPerBalk(in.lijnen.size());
    for (const KpIsoInvoer::Staaf& s : in.staven) {
        if (s.balk < 0 || static_cast<size_t>(s.balk) >= in.lijnen.size() || !(s.lengte > 0))
            continue;
        kpg_Init_Ass3dLijn(&ctx, s.xa, s.ya, 0, s.xb, s.yb, 0);
        const KpFiguurInvoer::Lijn l = KpFiguurKnipLijn(in.lijnen[static_cast<size_t>(s.balk)], s.van, s.van + s.lengte);
        auto z = [&](double v) { return v * kSchaal[q] * zSchaal; };
        if (l.x.size() >= 2) {
            for (int zijde = 0; zijde < (l.omhullend ? 2 : 1); ++zijde) {
                const std::vector<double>& v = zijde == 0 ? l.boven : l.onder;
                // Hatching down to the axis, at least 12 page units apart, then the line.
                kpg_SetPen(&ctx, {kArceerKleur[q], 0.5f, 0});
                KpgPunt laatste{-1e300, -1e300};
                for (size_t i = 0; i < l.x.size(); ++i) {
                    const KpgPunt a = kpg_Punt3d(&ctx, l.x[i] - s.van, 0, 0);
                    if (std::hypot(a.x - laatste.x, a.y - laatste.y) < 12 && i + 1 < l.x.size())
                        continue;
                    kpg_MoveTo3d(&ctx, l.x[i] - s.van, 0, 0);
                    kpg_LineTo3d(&ctx, l.x[i] - s.van, 0, z(v[i]));
                    laatste = a;
                }
                kpg_SetPen(&ctx, {kLijnKleur[q], 1.2f, 0});
                kpg_MoveTo3d(&ctx, l.x.front() - s.van, 0, 0);
                for (size_t i = 0; i < l.x.size(); ++i)
                    kpg_LineTo3d(&ctx, l.x[i] - s.van, 0, z(v[i]));
                kpg_LineTo3d(&ctx, l.x.back() - s.van, 0, 0);
                for (size_t i = 0; i < l.x.size(); ++i) {
                    const double w = v[i] * kSchaal[q];
                    Extreem& mx = maxPerBalk[static_cast<size_t>(s.balk)];
                    Extreem& mn = minPerBalk[static_cast<size_t>(s.balk)];
                    const KpgPunt pos = kpg_Punt3d(&ctx, l.x[i] - s.van, 0, z(v[i]));
                    if (!mx.gezet || w > mx.v)
                        mx = {w, pos, true};
                    if (!mn.gezet || w < mn.v)
                        mn = {w, pos, true};
                }
            }
        }
        // The beam axis.
        kpg_SetPen(&ctx, {0, 1.0f, 0});
        kpg_MoveTo3d(&ctx, 0, 0, 0);
        kpg_LineTo3d(&ctx, s.lengte, 0, 0);
        kpg_Clr_Ass3d(&ctx);
    }
    // The supports: a small filled triangle under each.
    kpg_SetPen(&ctx, {0, 1.0f, 0});
    kpg_SetKwast(&ctx, true, 0);
    for (const auto& [x, y] : in.steunpunten) {
        const KpgPunt a = kpg_Punt3d(&ctx, x, y, 0);
        kpg_DevPolygon(&ctx, {{a.x, a.y}, {a.x - 3, a.y + 5}, {a.x + 3, a.y + 5}});
    }
    kpg_SetKwast(&ctx, false, 0);
    // The extremes of every beam, the largest values first where labels would overlap.
    kpg_SetTextColor(&ctx, 0);
    for (size_t b = 0; b < maxPerBalk.size(); ++b)
        for (const Extreem* e : {&maxPerBalk[b], &minPerBalk[b]}) {
            const double drempel = q == kprekdrv::KP_DOORBUIGING ? 0.005 : 0.05;
            if (!e->gezet || std::fabs(e->v) < drempel || (e == &minPerBalk[b] && maxPerBalk[b].v == e->v))
                continue;
            KpgKleurTekst t;
            t.pos = e->pos;
            t.tekst = Getal(e->v, q);
            t.uitlijning = e->v > 0 ? 3 : 9;
            t.prioriteit = grootste > 0 ? std::fabs(e->v) / grootste : 0;
            t.kleur = kLijnKleur[q];
            t.font = 1;
            ctx.fig.tekstCol->teksten.push_back(t);
        }
    TxtColPlot(&ctx);
    if (gedraaid && fig.fig.tekening && pagina.fig.tekening)
        VoegGedraaidToe(*fig.fig.tekening, *pagina.fig.tekening, p.x, p.y);
    return pagina.fig.tekening;
}

// The reactions: a plan of the beams with every support and its reaction beside it.
std::shared_ptr<KpgTekening> TekenReactiePlan(const KpIsoInvoer& in, int tekens, int regels, int* nodig)
{
    tagTHDC pagina;
    double W = 0, H = 0;
    StartPagina(pagina, tekens, regels, W, H);
    if (in.staven.empty())
        return pagina.fig.tekening;
    const PlanOmvang o = OmvangVanStaven(in);
    const double x0 = o.x0, y0 = o.y0, x1 = o.x1, y1 = o.y1;
    kpg_Sel_font(&pagina, 0);
    double tb = 0, th = 0;
    kpg_Text_Afm(&pagina, "1", &tb, &th);
    const KpOverzichtPlaatsing p = InitOverzichtFiguur(tb, th, H, W, false, x0, y0, x1, y1, 0, 0, H);
    if (nodig) {
        *nodig = regels;
        if (p.hoek == 0) {
            const double schaal = std::min(p.breedte / (p.x1 - p.x0), p.hoogte / (p.y1 - p.y0));
            const double hoogte = (p.y1 - p.y0) * schaal + 2 * (th + 10);
            *nodig = std::min(regels, static_cast<int>(std::ceil(hoogte / kRegel)) + 1);
        }
        return nullptr;
    }
    tagTHDC fig;
    kpg_InitthDC(&fig);
    const bool gedraaid = p.hoek == 90;
    tagTHDC& ctx = gedraaid ? fig : pagina;
    if (gedraaid)
        kpg_Init(&fig, p.breedte, p.hoogte);
    kpg_Sel_font(&ctx, 0);
    kpg_Init_Fig(&ctx, gedraaid ? 0 : p.x, gedraaid ? 0 : p.y, p.breedte, p.hoogte, 0, p.x0, p.y0, p.x1, p.y1, 1, 0);
    kpg_SetPen(&ctx, {0, 1.0f, 0});
    for (const KpIsoInvoer::Staaf& s : in.staven)
        kpg_Line(&ctx, s.xa, s.ya, s.xb, s.yb);
    kpg_SetKwast(&ctx, true, 0);
    kpg_InitTxtCol(&ctx, 0);
    double grootste = 0;
    for (const auto& [hoog, laag] : in.reacties)
        grootste = std::max({grootste, std::fabs(hoog), std::fabs(laag)});
    for (size_t i = 0; i < in.steunpunten.size(); ++i) {
        const KpgPunt a = kpg_Punt3d(&ctx, in.steunpunten[i].first, in.steunpunten[i].second, 0);
        kpg_DevPolygon(&ctx, {{a.x, a.y}, {a.x - 3, a.y + 5}, {a.x + 3, a.y + 5}});
        if (i >= in.reacties.size())
            continue;
        const auto [hoog, laag] = in.reacties[i];
        std::string t = Getal(hoog, kprekdrv::KP_DWARSKRACHT);
        if (std::fabs(hoog - laag) >= 0.05)
            t += "/" + Getal(laag, kprekdrv::KP_DWARSKRACHT);
        // Below the support, beside the beam that may run down from it (towards the figure's middle), on white.
        const bool links = a.x > (gedraaid ? 0 : p.x) + p.breedte / 2;
        KpgKleurTekst k;
        k.pos = {a.x + (links ? -3 : 3), a.y + 6};
        k.tekst = t;
        k.uitlijning = links ? 8 : 6;
        k.transparant = false;
        k.achtergrond = 0xFFFFFF;
        k.prioriteit = grootste > 0 ? std::max(std::fabs(hoog), std::fabs(laag)) / grootste : 0;
        k.kleur = kLijnKleur[kprekdrv::KP_DWARSKRACHT];
        k.font = 1;
        ctx.fig.tekstCol->teksten.push_back(k);
    }
    kpg_SetKwast(&ctx, false, 0);
    TxtColPlot(&ctx);
    if (gedraaid && fig.fig.tekening && pagina.fig.tekening)
        VoegGedraaidToe(*fig.fig.tekening, *pagina.fig.tekening, p.x, p.y);
    return pagina.fig.tekening;
}

}  // namespace

std::shared_ptr<KpgTekening> KpIsoResultaatFiguur(const KpIsoInvoer& in, int tekens, int& regels)
{
    const auto teken = in.grootheid == kKpIsoReacties ? TekenReactiePlan : TekenIso;
    regels = std::max(10, regels);
    int nodig = regels;
    teken(in, tekens, regels, &nodig);
    // A picture that stands upright takes only the lines it fills (the height asked for is the most).
    regels = std::clamp(nodig, 10, regels);
    return teken(in, tekens, regels, nullptr);
}
