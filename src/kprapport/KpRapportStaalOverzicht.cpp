// KpRapportStaalOverzicht.cpp - the graphic overview of the steel chapter: per beam a figure of the unity checks
// of its steel elements along the beam (the course of the cross-section checks and the levels of flexural,
// lateral-torsional and combined buckling, red above 1.0), for the whole run or for one combination (see
// KpRapportStaal.h).
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRapportStaal.h"
#include "KpRapportTekst.h"
#include "dazar.h"
#include "dazar_fig.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using kprapport_tekst::Fmt;

constexpr double kTeken = 8.0;   // page units of a character of the report
constexpr double kRegel = 16.0;  // page units of a line
constexpr KpgRgb kRood = KpgMaakRgb(210, 0, 0);
constexpr KpgRgb kDoorsnede = KpgMaakRgb(0, 0, 0);
constexpr KpgRgb kKnik = KpgMaakRgb(0, 70, 200);
constexpr KpgRgb kKip = KpgMaakRgb(0, 140, 0);
constexpr KpgRgb kKnikKip = KpgMaakRgb(200, 110, 0);
constexpr KpgRgb kGrijs = KpgMaakRgb(150, 150, 150);

// A straight piece from (x0, u0) to (x1, u1) in `kleur`, the part above 1.0 red.
void Stuk(tagTHDC* ctx, double x0, double u0, double x1, double u1, KpgRgb kleur, float breedte)
{
    auto teken = [&](double a, double ua, double b, double ub, KpgRgb k) {
        kpg_SetPen(ctx, {k, breedte, 0});
        kpg_Line(ctx, a, ua, b, ub);
    };
    const bool boven0 = u0 > 1.0, boven1 = u1 > 1.0;
    if (boven0 == boven1) {
        teken(x0, u0, x1, u1, boven0 ? kRood : kleur);
        return;
    }
    const double t = (1.0 - u0) / (u1 - u0);
    const double xs = x0 + t * (x1 - x0);
    teken(x0, u0, xs, 1.0, boven0 ? kRood : kleur);
    teken(xs, 1.0, x1, u1, boven1 ? kRood : kleur);
}

}  // namespace

std::shared_ptr<KpgTekening> UitvoerStaal_OverzichtFiguur(const std::vector<StaalOverzichtElement>& els,
                                                         double lengte, int tekens, int regels)
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    const double breedte = std::max(20, tekens) * kTeken, hoogte = std::max(3, regels) * kRegel;
    kpg_Init(&ctx, breedte, hoogte);
    if (!(lengte > 0))
        return ctx.fig.tekening;
    // the scale of the unities: at least to 1.2, at most to 2 (higher values are drawn at the top)
    double uMax = 1.2;
    for (const StaalOverzichtElement& e : els)
        if (e.heeft)
            uMax = std::max(uMax, std::min(2.0, static_cast<double>(e.r.unity)));
    const double boven = 1.2 * kRegel, onder = 1.4 * kRegel, links = 5 * kTeken, rechts = 2 * kTeken;
    kpg_Init_Fig(&ctx, links, boven, breedte - links - rechts, hoogte - boven - onder, 0, 0.0, 0.0, lengte, uMax, 0, 0);
    auto u = [&](double v) { return std::clamp(v, 0.0, uMax); };
    // the axis and the reference level 1.0 with its value
    kpg_SetPen(&ctx, {0, 1.0f, 0});
    kpg_Line(&ctx, 0, 0, lengte, 0);
    kpg_SetPen(&ctx, {kGrijs, 1.0f, 2});
    kpg_Line(&ctx, 0, 1.0, lengte, 1.0);
    kpg_SetTextColor(&ctx, 0);
    kpg_TextOut(&ctx, 0, 1.0, "1.0 ", 5);
    kpg_TextOut(&ctx, 0, 0.0, "0 ", 5);
    // the labels and unities are collected and written without overlap: the higher unities first, then the labels
    struct Waarde {
        double x, u;
        std::string tekst;
        bool rood;
    };
    std::vector<Waarde> waarden;
    kpg_InitTxtCol(&ctx, 0);
    for (const StaalOverzichtElement& e : els) {
        // the element's limits and its label under the axis
        kpg_SetPen(&ctx, {0, 1.0f, 0});
        for (double x : {e.van, e.tot}) {
            const double px = kpg_X(&ctx, x, 0), py = kpg_Y(&ctx, x, 0);
            kpg_DevPolyLine(&ctx, {{px, py - 4}, {px, py + 4}});
        }
        kpg_TextOutCol(&ctx, (e.van + e.tot) / 2, 0, e.label.c_str(), 10, 0);
        if (!e.heeft)
            continue;
        const StaalUCCategorieen& c = e.r.cat;
        // the levels of the member checks over the element
        const std::pair<float, KpgRgb> niveaus[3] = {{c.knik, kKnik}, {c.kip, kKip}, {c.knikKip, kKnikKip}};
        for (const auto& [waarde, kleur] : niveaus)
            if (waarde >= 0)
                Stuk(&ctx, e.van, u(waarde), e.tot, u(waarde), kleur, 1.5f);
        // the course of the cross-section checks along the element (its positions in mm from the element start)
        const double L = e.tot - e.van;
        std::vector<std::pair<double, double>> punten;
        for (const auto& [x, v] : c.diagram)
            punten.push_back({e.van + std::clamp(x / 1000.0, 0.0, L), u(v)});
        if (punten.empty() && c.sterkte >= 0)
            punten = {{e.van, u(std::max(c.begin, c.sterkte))}, {e.tot, u(std::max(c.eind, c.sterkte))}};
        for (size_t i = 1; i < punten.size(); ++i)
            Stuk(&ctx, punten[i - 1].first, punten[i - 1].second, punten[i].first, punten[i].second, kDoorsnede, 1.0f);
        // the element's governing unity above its middle ("n.m." where the check was not possible)
        const bool mogelijk = e.r.unity < 999.0f;
        waarden.push_back({(e.van + e.tot) / 2, u(e.r.unity),
                           mogelijk ? Fmt("%.2f", static_cast<double>(e.r.unity)) : std::string("n.m."),
                           !mogelijk || StaalUnityOverschreden(e.r.unity)});
    }
    TxtColPlot(&ctx);
    kpg_InitTxtCol(&ctx, 0);
    for (const Waarde& w : waarden) {
        kpg_SetTextColor(&ctx, w.rood ? kRood : 0);
        kpg_TextOutCol(&ctx, w.x, w.u, w.tekst.c_str(), 3, w.u + (w.rood ? 10.0 : 0.0));
    }
    kpg_SetTextColor(&ctx, 0);
    TxtColPlot(&ctx);
    return ctx.fig.tekening;
}

std::vector<StaalOverzichtBalk> UitvoerStaal_OverzichtBalken(const StaalToetsRun& run, const KpModel& m, int geval)
{
    const auto& els = run.Elementen();
    const StaalUCLijsten& lijsten = run.UcLijsten();
    // the elements of every beam in the order of their number
    std::map<int, std::vector<size_t>> perBalk;
    for (size_t e = 0; e < els.size(); ++e)
        if (run.IsGeselecteerd(static_cast<int>(e)))
            perBalk[els[e].Balk].push_back(e);
    std::vector<StaalOverzichtBalk> balken;
    for (auto& [balk, lijst] : perBalk) {
        std::stable_sort(lijst.begin(), lijst.end(), [&](size_t a, size_t b) { return els[a].Nummer < els[b].Nummer; });
        StaalOverzichtBalk b;
        b.label = UitvoerStaal_BalkLabel(m, balk);
        double x = 0;
        bool iets = false;
        for (size_t e : lijst) {
            StaalOverzichtElement o;
            o.van = x, o.tot = x + std::max(0.0f, els[e].Lengte);
            o.label = Fmt("V%d", els[e].Nummer);
            // the whole run: every combination type (key 0); one combination: its records
            const std::optional<StaalUcSamenvatting> r =
                geval == 0 ? lijsten.Zoek(kUcLijstTypeElement, 0, static_cast<int>(e))
                           : lijsten.Zoek(kUcLijstCombElement, -geval - 1, static_cast<int>(e));
            if (r && r->geldig) {
                o.r = *r;
                o.heeft = true;
                iets = true;
            }
            x = o.tot;
            b.elementen.push_back(std::move(o));
        }
        b.lengte = x;
        if (iets)
            balken.push_back(std::move(b));
    }
    return balken;
}

void UitvoerStaal_GrafischOverzicht(tagTHDC* ctx, const StaalToetsRun& run, const KpModel& m,
                                    const StaalUitvoerSelectie& sel, int geval, int situatie)
{
    if (!ctx || !sel.graphicChecks || UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx) ||
        !UitvSelStaal_IsGrafischeUitvoer(sel.kind, 4, sel.combinationMode, sel.overviewSelection))
        return;
    const std::vector<StaalOverzichtBalk> balken = UitvoerStaal_OverzichtBalken(run, m, geval);
    if (balken.empty())
        return;
    constexpr int regels = 8;
    const std::string titel = "GRAFISCH OVERZICHT TOETSINGEN (U.C.)";
    const std::string rechts = UitvoerStaal_CombinatieKopTekst(geval == 0 ? 2 : sel.combinationMode, geval, situatie,
                                                               "B.C:%d Sit:%d");
    kpg_SetTabelGeg1(ctx, "STAAL - Grafisch overzicht", 20520);
    bool eerste = true;
    for (const StaalOverzichtBalk& b : balken) {
        const int32_t blok[2] = {regels + (eerste ? 4 : 1), 0};
        kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, eerste ? 1 : 0);
        if (eerste) {
            kpg_PrintSkipLine(ctx, 1);
            kpg_SetAttrib(ctx, nullptr);
            kpg_Sel_font(ctx, 3);
            kpg_Printf(ctx, "%s%*s", titel.c_str(), 73 - static_cast<int>(titel.size()), rechts.c_str());
            kpg_Sel_font(ctx, 2);
            kpg_PrintUnderLine(ctx);
            eerste = false;
        }
        kpg_Printf(ctx, "%s", b.label.c_str());
        kpg_PrintFiguur(ctx, regels, UitvoerStaal_OverzichtFiguur(b.elementen, b.lengte, 73, regels));
        if (UitvIsAfgebroken(ctx))
            break;
    }
}
