// KpRapportProfielvormen.cpp - the section pictures of the report (see KpRapportProfielvormen.h).
#include "KpRapportProfielvormen.h"

#include "KpDoorsnedeGeg.h"
#include "KpModel.h"
#include "KpRapport.h"
#include "KpRapportJob.h"
#include "LmtToegang.h"
#include "dazar.h"
#include "dazar_fig.h"
#include "kpprf.h"
#include "kpzeblib_profielcontour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kTeken = 8.0;   // page units of a character of the report
constexpr double kRegel = 16.0;  // page units of a line
constexpr int kTekstKolommen = 31;  // the number and description stand left of the picture

struct Sectie {
    int nummer = 0;
    std::string een, twee;
    std::vector<ProfielContour> contouren;
    double hoogte = 0;  // section height [m]
    bool stijf = false;
    bool profiel = false;  // a section with a profile kind
};

bool IsStijf(const KpDoorsnede& d)
{
    char naam[25] = {};
    std::memcpy(naam, d.img.data() + kDoorsnedeOmschr24, 24);
    return KPPRF_IsStijfProfiel(naam) || KpImgI16(d.img.data(), kDoorsnedeType) == 96;
}

std::vector<Sectie> Secties(const KpModel& m)
{
    std::vector<Sectie> uit;
    for (size_t i = 0; i < m.proj.doorsneden.size(); ++i) {
        Sectie s;
        s.nummer = static_cast<int>(i) + 1;
        const KpDoorsnede& d = m.proj.doorsneden[i];
        s.stijf = IsStijf(d);
        if (!s.stijf) {
            DoorsnedeGeg g{};
            if (DoorsnedeGeg_UitImage(d, &g)) {
                s.profiel = g.Type > 0;
                if (g.Type > 0)
                    s.contouren = ProfielContouren(g);
                s.hoogte = g.Height;
                DoorsnedeGeg_VrijDelen(&g);
            }
        }
        SplitsProfielOmschrijving(GetProfielOmschrijving(m, m.g_AlgGeg.CalculationType, static_cast<int>(i)), s.een,
                                  s.twee);
        uit.push_back(std::move(s));
    }
    return uit;
}

std::vector<int> Hoogten(const std::vector<Sectie>& secties, double maxHoogte, bool schaalGelijk)
{
    double grootste = 0.001;
    for (const Sectie& s : secties)
        if (!s.contouren.empty())
            grootste = std::max(grootste, s.hoogte);
    std::vector<int> uit;
    for (const Sectie& s : secties) {
        if (s.contouren.empty()) {
            uit.push_back(0);
            continue;
        }
        const double h = schaalGelijk ? maxHoogte : maxHoogte * s.hoogte / grootste;
        uit.push_back(std::max(2, static_cast<int>(std::lround(h))));
    }
    return uit;
}

double Oppervlak(const ProfielContour& c)
{
    double a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % c.size()];
        a += p.first * q.second - q.first * p.second;
    }
    return a / 2;
}

// The drawing of one section: its number and description at the left, the outline beside them.
std::shared_ptr<KpgTekening> Tekening(const Sectie& s, int tekens, int regels)
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    const double breedte = std::max(kTekstKolommen + 10, tekens) * kTeken, hoogte = regels * kRegel;
    kpg_Init(&ctx, breedte, hoogte);
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const ProfielContour& c : s.contouren)
        for (const auto& [x, y] : c) {
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        }
    // The text first, in the figure's page units (one line each).
    kpg_Init_Fig(&ctx, 0, 0, breedte, hoogte, 0, 0, 0, breedte, hoogte, 0, 0);
    kpg_SetTextColor(&ctx, 0);
    kpg_Sel_font(&ctx, 2);
    char regel[96];
    std::snprintf(regel, sizeof regel, "%5d %-23s", s.nummer, s.een.c_str());
    kpg_TextOut(&ctx, 0, hoogte - 0.5 * kRegel, regel, 1);
    if (!s.twee.empty()) {
        std::snprintf(regel, sizeof regel, "      %s", s.twee.c_str());
        kpg_TextOut(&ctx, 0, hoogte - 1.5 * kRegel, regel, 1);
    }
    // The outline at the same scale in both directions, left-aligned beside the text.
    const double links = kTekstKolommen * kTeken, marge = 0.2 * kRegel;
    const double vak = breedte - links, hoog = hoogte - 2 * marge;
    const double schaal = std::min(vak / std::max(x2 - x1, 1e-6), hoog / std::max(y2 - y1, 1e-6));
    const double w = (x2 - x1) * schaal;
    kpg_Init_Fig(&ctx, links, marge, w, hoog, 0, x1, y1, x2, y2, 1, 0);
    // Outer parts grey, holes (the other turning sense) white, then every outline.
    double groot = 0;
    for (const ProfielContour& c : s.contouren)
        if (std::fabs(Oppervlak(c)) > std::fabs(groot))
            groot = Oppervlak(c);
    for (int gat = 0; gat < 2; ++gat)
        for (const ProfielContour& c : s.contouren) {
            const bool isGat = Oppervlak(c) * groot < 0;
            if (isGat != (gat == 1))
                continue;
            std::vector<KpgPunt> p;
            for (const auto& [x, y] : c)
                p.push_back({kpg_X(&ctx, x, y), kpg_Y(&ctx, x, y)});
            const KpgRgb kleur = isGat ? KpgMaakRgb(255, 255, 255) : KpgMaakRgb(205, 210, 220);
            kpg_SetPen(&ctx, {kleur, 1, 5});
            kpg_SetKwast(&ctx, true, kleur);
            kpg_DevPolygon(&ctx, p);
        }
    kpg_SetKwast(&ctx, false, 0);
    kpg_SetPen(&ctx, {0, 1.2f, 0});
    for (const ProfielContour& c : s.contouren) {
        std::vector<KpgPunt> p;
        for (const auto& [x, y] : c)
            p.push_back({kpg_X(&ctx, x, y), kpg_Y(&ctx, x, y)});
        if (!p.empty())
            p.push_back(p.front());
        kpg_DevPolyLine(&ctx, p);
    }
    return ctx.fig.tekening;
}

}  // namespace

std::vector<int> ProfielvormHoogten(const KpModel& m, double maxHoogte, bool schaalGelijk)
{
    return Hoogten(Secties(m), maxHoogte, schaalGelijk);
}

void Uitvoer_Profielvormen(tagTHDC* ctx, const KpModel& m)
{
    if (!ctx || ctx->afgebroken || kpg_IsXmlModus(ctx))
        return;
    const std::vector<Sectie> secties = Secties(m);
    if (std::none_of(secties.begin(), secties.end(), [](const Sectie& s) { return s.profiel; }))
        return;
    // The painted outputs and RTF carry the pictures; text and CSV files the numbers and descriptions.
    const bool tekenen = KpRapportMetFiguren(ctx->iOutputMode);
    const std::vector<int> hoogten =
        Hoogten(secties, Uitvoer_GetProfielMaxHoogte(), Uitvoer_GetProfielSchaalGelijk() != 0);
    bool eerste = true;
    for (size_t i = 0; i < secties.size(); ++i) {
        const Sectie& s = secties[i];
        if (s.stijf)
            continue;
        const int regels = tekenen && hoogten[i] > 0 ? hoogten[i] : (s.twee.empty() ? 1 : 2);
        // The first picture stays with the heading.
        const int32_t blok[2] = {regels + (eerste ? 4 : 0), 0};
        kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
        if (eerste) {
            kpg_PrintSkipLine(ctx, 1);
            const char* titel = "PROFIELVORMEN [mm]";
            kpg_SetTabelGeg1(ctx, titel, 0);
            kpg_Sel_font(ctx, 3);
            kpg_PrintLine(ctx, titel, static_cast<int>(std::strlen(titel)));
            kpg_Sel_font(ctx, 2);
            kpg_PrintUnderLine(ctx);
            eerste = false;
        }
        if (tekenen && hoogten[i] > 0) {
            kpg_PrintFiguur(ctx, regels, Tekening(s, ctx->doc->inst.tekensPerRegel, regels));
        } else {
            kpg_Printf(ctx, "%5d %-23s", s.nummer, s.een.c_str());
            if (!s.twee.empty())
                kpg_Printf(ctx, "      %s", s.twee.c_str());
        }
        if (UitvIsAfgebroken(ctx))
            return;
    }
}
