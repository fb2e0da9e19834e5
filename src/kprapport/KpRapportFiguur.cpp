// KpRapportFiguur.cpp - the result figure of a beam in the report (see KpRapportFiguur.h).
#include "KpRapportFiguur.h"

#include "KpBalkVelden.h"
#include "KpDoorsnedeSpanningen.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpRekPuntWaarden.h"
#include "dazar.h"
#include "dazar_fig.h"
#include "rek_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using kprekdrv::KpDiagramPunt;
using kprekdrv::KpResultaatSet;

namespace {

constexpr double kTeken = 8.0;   // page units of a character of the report
constexpr double kRegel = 16.0;  // page units of a line
constexpr const char* kNaam[4] = {"M [kNm]", "V [kN]", "T [kNm]", "w [mm]"};
constexpr double kSchaal[4] = {1.0, 1.0, 1.0, 1000.0};
constexpr KpgRgb kLijnKleur[4] = {KpgMaakRgb(0, 0, 160), KpgMaakRgb(0, 110, 0), KpgMaakRgb(150, 80, 0),
                                  KpgMaakRgb(160, 0, 0)};
constexpr KpgRgb kVlakKleur[4] = {KpgMaakRgb(215, 225, 250), KpgMaakRgb(215, 240, 215), KpgMaakRgb(245, 230, 210),
                                  KpgMaakRgb(245, 215, 215)};

// Whether the segment a-b meets the rectangle r (left, top, right, bottom), by clipping the segment.
bool RaaktRechthoek(KpgPunt a, KpgPunt b, const std::array<double, 4>& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r[0], r[2] - a.x, a.y - r[1], r[3] - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool Overlappen(const std::array<double, 4>& a, const std::array<double, 4>& b)
{
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

bool Getoond(const KpFiguurInvoer& in, int q)
{
    const KpFiguurInvoer::Lijn& l = in.lijn[q];
    if (l.x.size() < 2)
        return false;
    if (q != kprekdrv::KP_WRINGING)
        return true;
    // Torque only when the beam carries any.
    const auto groot = [](double v) { return std::fabs(v) > 1e-9; };
    return std::any_of(l.boven.begin(), l.boven.end(), groot) || std::any_of(l.onder.begin(), l.onder.end(), groot);
}

std::string Getal(double v)
{
    if (std::fabs(v) < 0.005)
        v = 0.0;
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

}  // namespace

KpFiguurInvoer::Lijn KpFiguurLijnVanSet(const KpResultaatSet& set, int balk, int grootheid)
{
    KpFiguurInvoer::Lijn l;
    for (const KpDiagramPunt& p : set.diagram) {
        if (p.balk != balk)
            continue;
        const double v[4] = {p.M, p.V, p.T, p.w};
        l.x.push_back(p.positie);
        l.boven.push_back(v[grootheid]);
    }
    return l;
}

void KpFiguurLijnenOmhullende(const std::vector<const KpResultaatSet*>& sets, int balk, const std::vector<double>& xs,
                              KpFiguurInvoer& invoer)
{
    for (int q = 0; q < 4; ++q) {
        KpFiguurInvoer::Lijn& l = invoer.lijn[q];
        l = {};
        l.omhullend = true;
    }
    bool eerste = true;
    for (const KpResultaatSet* s : sets) {
        if (!s)
            continue;
        const std::vector<kprekdrv::KpPuntGrootheden> w = kprekdrv::KpWaardenOpPosities(*s, balk, xs);
        if (w.size() != xs.size())
            continue;
        for (size_t q = 0; q < 4; ++q) {
            KpFiguurInvoer::Lijn& l = invoer.lijn[q];
            if (eerste) {
                l.x = xs;
                l.boven.assign(xs.size(), 0.0);
                l.onder.assign(xs.size(), 0.0);
                for (size_t i = 0; i < xs.size(); ++i)
                    l.boven[i] = l.onder[i] = w[i][q];
                continue;
            }
            for (size_t i = 0; i < xs.size(); ++i) {
                l.boven[i] = std::max(l.boven[i], w[i][q]);
                l.onder[i] = std::min(l.onder[i], w[i][q]);
            }
        }
        eerste = false;
    }
}

int KpFiguurRegels(const KpFiguurInvoer& invoer)
{
    int n = 0;
    for (int q = 0; q < 4; ++q)
        n += Getoond(invoer, q) ? 6 : 0;
    for (const KpFiguurInvoer::Paneel& p : invoer.extra)
        n += p.lijn.x.size() >= 2 ? 6 : 0;
    return n;
}

std::shared_ptr<KpgTekening> KpBalkResultaatFiguur(const KpFiguurInvoer& in, int tekens, int regels)
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    const double breedte = std::max(20, tekens) * kTeken, hoogte = std::max(1, regels) * kRegel;
    kpg_Init(&ctx, breedte, hoogte);
    // The quantities 0..3, then the further panels (4 and up).
    const int aantal = 4 + static_cast<int>(in.extra.size());
    auto lijnVan = [&](int q) -> const KpFiguurInvoer::Lijn& {
        return q < 4 ? in.lijn[q] : in.extra[static_cast<size_t>(q - 4)].lijn;
    };
    auto getoond = [&](int q) { return q < 4 ? Getoond(in, q) : lijnVan(q).x.size() >= 2; };
    int panelen = 0;
    for (int q = 0; q < aantal; ++q)
        panelen += getoond(q) ? 1 : 0;
    if (panelen == 0 || !(in.lengte > 0))
        return ctx.fig.tekening;
    const double paneel = hoogte / panelen;
    const double links = 9 * kTeken, rechts = 3 * kTeken;
    // The part of the beam shown: the whole beam, or a strip of its spans.
    const double van = std::clamp(in.van, 0.0, in.lengte);
    const double tot = in.tot < 0 ? in.lengte : std::clamp(in.tot, van, in.lengte);
    const bool heel = van <= 1e-9 && tot >= in.lengte - 1e-9;
    if (!(tot - van > 1e-6))
        return ctx.fig.tekening;
    auto binnen = [&](double x) { return x >= van - 1e-6 && x <= tot + 1e-6; };
    int k = 0;
    for (int q = 0; q < aantal; ++q) {
        if (!getoond(q))
            continue;
        const KpFiguurInvoer::Lijn& heleLijn = lijnVan(q);
        const double schaal = q < 4 ? kSchaal[q] : 1.0;
        const int kleur = q < 4 ? q : kprekdrv::KP_WRINGING;
        // Value range over the whole beam (every strip of a beam at one scale) with room above and below for
        // the labels; a line of zeros gets a range of 1.
        double lo = 0, hi = 0;
        for (size_t i = 0; i < heleLijn.x.size(); ++i) {
            hi = std::max(hi, heleLijn.boven[i] * schaal);
            lo = std::min(lo, heleLijn.boven[i] * schaal);
            if (heleLijn.omhullend) {
                hi = std::max(hi, heleLijn.onder[i] * schaal);
                lo = std::min(lo, heleLijn.onder[i] * schaal);
            }
        }
        if (hi - lo < 1e-9)
            hi = lo + 1.0;
        const KpFiguurInvoer::Lijn l = heel ? heleLijn : KpFiguurKnipLijn(heleLijn, van, tot);
        if (l.x.size() < 2)
            continue;
        const double boven = k * paneel;
        const double marge = 1.2 * kRegel;  // a label line above and below the diagram
        kpg_Init_Fig(&ctx, links, boven + marge, breedte - links - rechts, paneel - 2 * marge, 0, van, lo, tot, hi, 0,
                     0);
        // The diagram: the area between the line and the axis, then the line (both lines of an envelope).
        std::vector<std::vector<KpgPunt>> lijnen;  // the drawn lines, page units
        for (int zijde = 0; zijde < (l.omhullend ? 2 : 1); ++zijde) {
            const std::vector<double>& v = zijde == 0 ? l.boven : l.onder;
            std::vector<KpgPunt> vlak;
            vlak.push_back({kpg_X(&ctx, l.x.front(), 0), kpg_Y(&ctx, l.x.front(), 0)});
            std::vector<KpgPunt> lijn;
            for (size_t i = 0; i < l.x.size(); ++i) {
                const KpgPunt p{kpg_X(&ctx, l.x[i], v[i] * schaal), kpg_Y(&ctx, l.x[i], v[i] * schaal)};
                vlak.push_back(p);
                lijn.push_back(p);
            }
            vlak.push_back({kpg_X(&ctx, l.x.back(), 0), kpg_Y(&ctx, l.x.back(), 0)});
            kpg_SetPen(&ctx, {kVlakKleur[kleur], 1, 5});
            kpg_SetKwast(&ctx, true, kVlakKleur[kleur]);
            kpg_DevPolygon(&ctx, vlak);
            kpg_SetKwast(&ctx, false, 0);
            kpg_SetPen(&ctx, {kLijnKleur[kleur], 1.5f, 0});
            kpg_DevPolyLine(&ctx, lijn);
            lijnen.push_back(std::move(lijn));
        }
        // The beam axis and the supports (a small triangle under the axis).
        kpg_SetPen(&ctx, {0, 1.5f, 0});
        kpg_Line(&ctx, van, 0, tot, 0);
        kpg_SetKwast(&ctx, true, 0);
        for (double s : in.steunpunten) {
            if (!binnen(s))
                continue;
            const double px = kpg_X(&ctx, s, 0), py = kpg_Y(&ctx, s, 0);
            kpg_DevPolygon(&ctx, {{px, py}, {px - 4, py + 7}, {px + 4, py + 7}});
        }
        kpg_SetKwast(&ctx, false, 0);
        // Labels: the quantity at the left, the extremes (first), the moments at the supports; none overlaps.
        kpg_SetTextColor(&ctx, 0);
        const KpgFiguurStaat& f = ctx.fig;
        const std::string naam = q < 4 ? kNaam[q] : in.extra[static_cast<size_t>(q - 4)].naam;
        kpg_TextOut(&ctx, (kTeken - f.x0) / f.xSchaal, (lo + hi) / 2, naam.c_str(), 1);
        kpg_InitTxtCol(&ctx, 0);
        // A label under its point next to a support would cover the support's triangle (a small value at a
        // support lies on the axis): it goes under the triangle, as the reactions do.
        auto onder = [&](double x, double y, const std::string& t) {
            const double px = kpg_X(&ctx, x, y), py = kpg_Y(&ctx, x, y);
            const double half = 0.5 * static_cast<double>(t.size()) * kTeken + 4;
            for (double sp : in.steunpunten) {
                const double sx = kpg_X(&ctx, sp, 0), sy = kpg_Y(&ctx, sp, 0);
                if (std::fabs(sx - px) < half && py < sy + 8)
                    return kpg_MouseY(&ctx, px, sy + 8);
            }
            return y;
        };
        auto waarde = [&](double x, double v, int tekenRij) {
            const std::string t = Getal(v);
            kpg_TextOutCol(&ctx, x, v > 0 ? v : onder(x, v, t), t.c_str(), v > 0 ? 3 : 9, tekenRij);
        };
        // The beam's extremes on the whole beam; on a strip its own largest and least value.
        kprekdrv::KpExtreem mx = q < 4 ? in.extremen.max[static_cast<size_t>(q)] : in.extra[static_cast<size_t>(q - 4)].max;
        kprekdrv::KpExtreem mn = q < 4 ? in.extremen.min[static_cast<size_t>(q)] : in.extra[static_cast<size_t>(q - 4)].min;
        if (!heel) {
            mx = mn = {};
            for (size_t i = 0; i < l.x.size(); ++i)
                for (double v : {l.boven[i], l.omhullend ? l.onder[i] : l.boven[i]}) {
                    if (mx.set < 0 || v > mx.waarde)
                        mx = {v, l.x[i], 0};
                    if (mn.set < 0 || v < mn.waarde)
                        mn = {v, l.x[i], 0};
                }
        }
        if (mx.set >= 0 && std::fabs(mx.waarde * schaal) >= 0.005)
            waarde(mx.positie, mx.waarde * schaal, 3);
        if (mn.set >= 0 && std::fabs(mn.waarde * schaal) >= 0.005)
            waarde(mn.positie, mn.waarde * schaal, 3);
        if (q == kprekdrv::KP_DWARSKRACHT) {
            // A reaction goes where it crosses neither line nor triangle nor a label already placed: under the
            // triangle when the line leaves the support upward, above the axis when it leaves downward, beside
            // the support when it jumps across the axis there. It outranks the extremes it keeps clear of, so
            // the overlap filter never drops it.
            std::vector<std::array<double, 4>> bezet = {
                kpg_TekstRechthoek(&ctx, kTeken, kpg_Y(&ctx, van, (lo + hi) / 2), naam, 1)};
            tagTHDC maat = ctx;
            for (const KpgKleurTekst& t : ctx.fig.tekstCol->teksten) {
                maat.iFont = t.font;
                bezet.push_back(kpg_TekstRechthoek(&maat, t.pos.x, t.pos.y, t.tekst, t.uitlijning));
            }
            for (double s : in.steunpunten)
                if (binnen(s)) {
                    const double px = kpg_X(&ctx, s, 0), py = kpg_Y(&ctx, s, 0);
                    bezet.push_back({px - 4, py, px + 4, py + 7});
                }
            auto vrij = [&](const std::array<double, 4>& r, bool lijnOok) {
                if (r[0] < 0 || r[2] > breedte || r[1] < boven || r[3] > boven + paneel)
                    return false;
                for (const auto& b : bezet)
                    if (Overlappen(r, b))
                        return false;
                if (lijnOok)
                    for (const auto& lijn : lijnen)
                        for (size_t j = 1; j < lijn.size(); ++j)
                            if (RaaktRechthoek(lijn[j - 1], lijn[j], r))
                                return false;
                return true;
            };
            for (size_t i = 0; i < in.steunpunten.size() && i < in.steunpuntReacties.size(); ++i) {
                if (!binnen(in.steunpunten[i]))
                    continue;
                const auto [hoog, laag] = in.steunpuntReacties[i];
                std::string t = "R=" + Getal(hoog);
                if (std::fabs(hoog - laag) >= 0.005)
                    t += "/" + Getal(laag);
                const double px = kpg_X(&ctx, in.steunpunten[i], 0), py = kpg_Y(&ctx, in.steunpunten[i], 0);
                // Where the line stands at the support: above the axis, below it, or both (a jump).
                bool erboven = false, eronder = false;
                for (const auto& lijn : lijnen)
                    for (const KpgPunt& p : lijn)
                        if (std::fabs(p.x - px) < 0.5) {
                            erboven = erboven || p.y < py - 0.5;
                            eronder = eronder || p.y > py + 0.5;
                        }
                struct Plek {
                    double x, y;
                    int uitlijning;
                };
                const Plek onderDriehoek{px, py + 8, 9}, bovenAs{px, py - 2, 3}, rechtsOnder{px + 6, py + 2, 2},
                    linksOnder{px - 6, py + 2, 8}, rechtsBoven{px + 6, py - 2, 0}, linksBoven{px - 6, py - 2, 7};
                std::vector<Plek> plekken;
                if (erboven && eronder)
                    plekken = {rechtsOnder, linksOnder, rechtsBoven, linksBoven, onderDriehoek, bovenAs};
                else if (eronder)
                    plekken = {bovenAs, rechtsBoven, linksBoven, onderDriehoek, rechtsOnder, linksOnder};
                else
                    plekken = {onderDriehoek, rechtsOnder, linksOnder, bovenAs, rechtsBoven, linksBoven};
                const Plek* gekozen = nullptr;
                for (bool lijnOok : {true, false})
                    for (const Plek& p : plekken)
                        if (!gekozen && vrij(kpg_TekstRechthoek(&ctx, p.x, p.y, t, p.uitlijning), lijnOok))
                            gekozen = &p;
                if (!gekozen)
                    gekozen = &plekken.front();
                bezet.push_back(kpg_TekstRechthoek(&ctx, gekozen->x, gekozen->y, t, gekozen->uitlijning));
                kpg_TextOutCol(&ctx, kpg_MouseX(&ctx, gekozen->x, gekozen->y), kpg_MouseY(&ctx, gekozen->x, gekozen->y),
                               t.c_str(), gekozen->uitlijning, 4);
            }
        }
        if (q == kprekdrv::KP_MOMENT)
            for (size_t i = 0; i < in.steunpunten.size() && i < in.steunpuntMomenten.size(); ++i) {
                const double v = in.steunpuntMomenten[i];
                if (std::fabs(v) < 0.005 || !binnen(in.steunpunten[i]))
                    continue;
                waarde(in.steunpunten[i], v, 2);
            }
        TxtColPlot(&ctx);
        ++k;
    }
    return ctx.fig.tekening;
}

KpFiguurInvoer::Lijn KpFiguurKnipLijn(const KpFiguurInvoer::Lijn& l, double a, double b)
{
    KpFiguurInvoer::Lijn uit;
    uit.omhullend = l.omhullend;
    const size_t n = std::min(l.x.size(), l.boven.size());
    const bool onder = l.omhullend && l.onder.size() >= n;
    auto voegToe = [&](double x, double vb, double vo) {
        uit.x.push_back(x);
        uit.boven.push_back(vb);
        if (onder)
            uit.onder.push_back(vo);
    };
    auto tussen = [&](size_t i, double x) {
        const double x0 = l.x[i - 1], x1 = l.x[i];
        const double t = (x - x0) / (x1 - x0);
        voegToe(x, l.boven[i - 1] + t * (l.boven[i] - l.boven[i - 1]),
                onder ? l.onder[i - 1] + t * (l.onder[i] - l.onder[i - 1]) : 0.0);
    };
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            if (l.x[i - 1] < a && l.x[i] > a)
                tussen(i, a);
            if (l.x[i - 1] < b && l.x[i] > b)
                tussen(i, b);
        }
        if (l.x[i] >= a - 1e-9 && l.x[i] <= b + 1e-9)
            voegToe(l.x[i], l.boven[i], onder ? l.onder[i] : 0.0);
    }
    return uit;
}

bool KpFiguurSpanningen(KpModel& m, int balk, double vanaf, KpFiguurInvoer& invoer, int* profiel)
{
    invoer.extra.clear();
    const KpFiguurInvoer::Lijn& lm = invoer.lijn[kprekdrv::KP_MOMENT];
    const KpFiguurInvoer::Lijn& lv = invoer.lijn[kprekdrv::KP_DWARSKRACHT];
    const KpFiguurInvoer::Lijn& lt = invoer.lijn[kprekdrv::KP_WRINGING];
    const size_t n = lm.x.size();
    if (n < 2 || lv.x.size() != n || lt.x.size() != n)
        return true;
    const bool omh = lm.omhullend;
    KpFiguurInvoer::Paneel sigma{"\xcf\x83 [N/mm2]", {}, {}, {}};
    KpFiguurInvoer::Paneel sigmaV{"\xcf\x83v [N/mm2]", {}, {}, {}};
    sigma.lijn.omhullend = omh;
    auto groot = [&](const KpFiguurInvoer::Lijn& l, size_t i) {
        return omh ? std::max(std::fabs(l.boven[i]), std::fabs(l.onder[i])) : std::fabs(l.boven[i]);
    };
    for (size_t i = 0; i < n; ++i) {
        const double x = lm.x[i];
        const int d = GetBalkDoorsnede(m, balk, vanaf + x);
        SpanningsGeg s;
        // sigma_v with the largest magnitudes; sigma from the upper (and lower) moment with its sign.
        if (KpDoorsnedeSpanningen(m, d, groot(lv, i), groot(lm, i), groot(lt, i), &s) != SPS_GELDIG ||
            !(s.vlaggen & SPV_SIGMA)) {
            if (profiel)
                *profiel = d + 1;
            invoer.extra.clear();
            return false;
        }
        const double W = s.W;  // mm3
        sigma.lijn.x.push_back(x);
        sigma.lijn.boven.push_back(lm.boven[i] * 1e6 / W);
        if (omh)
            sigma.lijn.onder.push_back(lm.onder[i] * 1e6 / W);
        sigmaV.lijn.x.push_back(x);
        sigmaV.lijn.boven.push_back((s.vlaggen & SPV_SIGMA_V) ? s.sigmaV : s.sigma);
    }
    auto extremen = [](KpFiguurInvoer::Paneel& p) {
        const KpFiguurInvoer::Lijn& l = p.lijn;
        for (size_t i = 0; i < l.x.size(); ++i) {
            const double hoog = l.omhullend ? std::max(l.boven[i], l.onder[i]) : l.boven[i];
            const double laag = l.omhullend ? std::min(l.boven[i], l.onder[i]) : l.boven[i];
            if (p.max.set < 0 || hoog > p.max.waarde)
                p.max = {hoog, l.x[i], 0};
            if (p.min.set < 0 || laag < p.min.waarde)
                p.min = {laag, l.x[i], 0};
        }
    };
    extremen(sigma);
    extremen(sigmaV);
    invoer.extra.push_back(std::move(sigma));
    invoer.extra.push_back(std::move(sigmaV));
    return true;
}

std::vector<std::vector<KpVeld>> KpVeldenPerBalk(const kprek::RekenModel& m)
{
    std::vector<std::vector<KpVeld>> uit(m.balken.size());
    for (const kprek::RekStaaf& s : m.staven) {
        if (s.balk < 1 || s.balk > static_cast<int>(uit.size()) || s.veld < 1)
            continue;
        std::vector<KpVeld>& velden = uit[static_cast<size_t>(s.balk - 1)];
        if (velden.size() < static_cast<size_t>(s.veld))
            velden.resize(static_cast<size_t>(s.veld), KpVeld{-1.0, 0.0});
        KpVeld& v = velden[static_cast<size_t>(s.veld - 1)];
        v.begin = v.begin < 0 ? s.posInBalk : std::min(v.begin, s.posInBalk);
        v.lengte += s.lengte;
    }
    // A span number that no bar carries leaves no span behind.
    for (std::vector<KpVeld>& velden : uit)
        velden.erase(std::remove_if(velden.begin(), velden.end(), [](const KpVeld& v) { return v.begin < 0; }),
                     velden.end());
    return uit;
}

double BepaalMaxStrookLengte(const std::vector<std::vector<KpVeld>>& velden, int veldenPerFiguur)
{
    double som = 0;
    int aantal = 0;
    for (const std::vector<KpVeld>& balk : velden)
        for (const KpVeld& v : balk) {
            som += v.lengte;
            ++aantal;
        }
    const double e = aantal > 0 ? veldenPerFiguur * (som / aantal) : 0.0;
    const double grens = std::min(1.2 * e, e + 1.2);
    double langste = 0;
    for (const std::vector<KpVeld>& balk : velden)
        for (size_t i = 0; i < balk.size();) {
            double strook = balk[i].lengte;
            size_t j = i + 1;
            while (j < balk.size() && grens >= strook + balk[j].lengte)
                strook += balk[j++].lengte;
            langste = std::max(langste, strook);
            i = j;
        }
    return std::max(langste, 0.01) + 0.1;
}

std::vector<KpStrook> KpBalkStroken(const std::vector<KpVeld>& velden, double strookLengte, double balkLengte)
{
    std::vector<KpStrook> uit;
    const int n = static_cast<int>(velden.size());
    if (n == 0) {
        uit.push_back({0, 0, 0.0, balkLengte});
        return uit;
    }
    for (int i = 0; i < n;) {
        const double van = i == 0 ? 0.0 : velden[static_cast<size_t>(i)].begin;
        double tot = velden[static_cast<size_t>(i)].begin + velden[static_cast<size_t>(i)].lengte;
        int j = i + 1;
        for (; j < n; ++j) {
            const double eind = velden[static_cast<size_t>(j)].begin + velden[static_cast<size_t>(j)].lengte;
            if (!(eind - van < strookLengte))
                break;
            tot = eind;
        }
        if (tot > balkLengte - 0.1 || j == n)
            tot = balkLengte;
        uit.push_back({i, j, van, tot});
        i = j;
    }
    return uit;
}

int KpVeldenPerFiguur(const uint8_t* blok)
{
    const int32_t n = blok ? KpImgI32(blok, kUitvInstelling + 222) : 0;
    return n < 1 ? 3 : n;
}

int KpVeldenPerFiguurBewaard(uint8_t* blok)
{
    const int n = KpVeldenPerFiguur(blok);
    if (blok && KpImgI32(blok, kUitvInstelling + 222) != n)
        KpImgZetI32(blok, kUitvInstelling + 222, n);
    return n;
}

std::string KpStrookVeldenTekst(const KpStrook& s, int aantal)
{
    if (s.eersteVeld <= 0 && s.eindVeld >= aantal)
        return {};
    return kpg_Format("Velden: %d t/m %d", s.eersteVeld + 1, s.eindVeld);
}
