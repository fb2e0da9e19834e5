// KpRapportResultaten.cpp - the results section of the calculation report (see KpRapportResultaten.h).
#include "KpRapportResultaten.h"

#include "KpModel.h"
#include "KpRapport.h"
#include "KpRapportJob.h"
#include "KpRekPuntWaarden.h"
#include "KpRapportFiguur.h"
#include "StaalBuffers.h"
#include "dazar.h"
#include "dazar_extra.h"
#include "kpzeblib_combtypes.h"

#include <algorithm>
#include <cmath>
#include <string>

using kprekdrv::KpAnalyse;
using kprekdrv::KpBalkExtremen;
using kprekdrv::KpDiagramPunt;
using kprekdrv::KpExtreem;
using kprekdrv::KpResultaatSet;

namespace {

constexpr const char* kGrootheidTekst[4] = {"M [kNm]", "V [kN]", "T [kNm]", "w [mm]"};
// The deflection is printed in millimetres, the rest as the analysis gives it.
constexpr double kSchaal[4] = {1.0, 1.0, 1.0, 1000.0};

int AantalBelGevallen(const KpModel& m) { return m.g_pBelGevallen ? std::max(0, m.g_pBelGevallen->count) : 0; }
int AantalCombinaties(const KpModel& m) { return m.g_pCombinaties ? std::max(0, m.g_pCombinaties->count) : 0; }
int CombinatieType(const KpModel& m, int c) { return m.g_pCombinaties->At<LoadCombination>(c)->Type; }

// "Belastinggeval 2" or "Combinatie 5" for a set index over the load cases, then the combinations.
std::string SetLabel(const KpModel& m, int set)
{
    const int nBg = AantalBelGevallen(m);
    return set < nBg ? "Belastinggeval " + std::to_string(set + 1) : "Combinatie " + std::to_string(set + 1 - nBg);
}

void Titel(tagTHDC* ctx, const std::string& titel, const std::string& rechts)
{
    const int32_t blok[2] = {8, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetTabelGeg1(ctx, titel.c_str(), 0);
    kpg_Sel_font(ctx, 3);
    kpg_PrintLine(ctx, titel.c_str(), static_cast<int>(titel.size()));
    kpg_Sel_font(ctx, 2);
    if (!rechts.empty())
        kpg_PrintRight(ctx, rechts.c_str(), static_cast<int>(rechts.size()));
    kpg_PrintUnderLine(ctx);
}

// Per beam and quantity its maximum and minimum with their positions (and, for an envelope, the combination).
void DrukExtremenTabel(tagTHDC* ctx, const KpModel& m, const std::vector<KpBalkExtremen>& balken, bool metGeval)
{
    int rijen = 1;
    for (const KpBalkExtremen& e : balken)
        for (int q = 0; q < 4; ++q)
            rijen += e.max[static_cast<size_t>(q)].set >= 0 ? 1 : 0;
    if (rijen == 1)
        return;
    const int kolommen = metGeval ? 8 : 6;
    KpgTabel t;
    kpg_TableDefine(rijen, kolommen, 1, &t, 1);
    const int breedte[8] = {5, 8, 11, 8, metGeval ? 5 : 11, metGeval ? 11 : 8, 8, 5};
    for (int k = 0; k < kolommen; ++k)
        kpg_TableDefineCol(&t, k, breedte[k], k < 2 ? -1 : 1, 0);
    kpg_TableDefineCells(&t);
    const char* kop[8] = {"Balk", "", "max", "x [m]", "min", "x [m]", "", ""};
    const char* kopGeval[8] = {"Balk", "", "max", "x [m]", "BC", "min", "x [m]", "BC"};
    for (int k = 0; k < kolommen; ++k)
        kpg_TableCell_Text(&t, 0, k, "%s", "", metGeval ? kopGeval[k] : kop[k]);
    const int nBg = AantalBelGevallen(m);
    int rij = 1;
    for (size_t b = 0; b < balken.size(); ++b) {
        bool eerste = true;
        for (int q = 0; q < 4; ++q) {
            const KpExtreem& mx = balken[b].max[static_cast<size_t>(q)];
            const KpExtreem& mn = balken[b].min[static_cast<size_t>(q)];
            if (mx.set < 0)
                continue;
            if (eerste)
                kpg_TableCell_Int(&t, rij, 0, "%d", "", static_cast<int>(b) + 1);
            eerste = false;
            kpg_TableCell_Text(&t, rij, 1, "%s", "", kGrootheidTekst[q]);
            int k = 2;
            for (const KpExtreem* e : {&mx, &mn}) {
                kpg_TableCell_Text(&t, rij, k++, "%s", "", KpResultaatGetal(e->waarde, q).c_str());
                kpg_TableCell_Text(&t, rij, k++, "%s", "", KpResultaatPositie(e->positie).c_str());
                if (metGeval)
                    kpg_TableCell_Int(&t, rij, k++, "%d", "", e->set - nBg + 1);
            }
            ++rij;
        }
    }
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableFree(&t);
}

// Per beam the values at its supports: moment, shear force on both sides and the support's reaction.
void DrukSteunpuntenTabel(tagTHDC* ctx, const std::vector<std::vector<KpSteunpuntOpBalk>>& steun,
                          const KpResultaatSet& set)
{
    struct Rij {
        int balk, knoop;
        double x, M, Vl, Vr, Rz;
    };
    std::vector<Rij> rijen;
    std::vector<double> reactie;  // per node (1-based)
    for (const kprek::RekKnoopResultaat& r : set.reacties())
        if (r.knoop >= 1) {
            if (reactie.size() <= static_cast<size_t>(r.knoop))
                reactie.resize(static_cast<size_t>(r.knoop) + 1, 0.0);
            reactie[static_cast<size_t>(r.knoop)] = r.v[2];
        }
    auto Rz = [&](int knoop) { return static_cast<size_t>(knoop) < reactie.size() ? reactie[static_cast<size_t>(knoop)] : 0.0; };
    for (int b = 0; b < static_cast<int>(steun.size()); ++b)
        for (const KpSteunpuntOpBalk& s : steun[static_cast<size_t>(b)]) {
            const kprekdrv::KpPuntWaarden p = kprekdrv::KpWaardenOpPunt(set, b, s.positie);
            if (!p.geldig)
                continue;
            rijen.push_back({b, s.knoop, p.positie, std::fabs(p.links[0]) > std::fabs(p.rechts[0]) ? p.links[0] : p.rechts[0],
                             p.links[1], p.rechts[1], Rz(s.knoop)});
        }
    if (rijen.empty())
        return;
    KpgTabel t;
    kpg_TableDefine(static_cast<int>(rijen.size()) + 1, 7, 1, &t, 1);
    const int breedte[7] = {5, 6, 8, 11, 11, 11, 11};
    for (int k = 0; k < 7; ++k)
        kpg_TableDefineCol(&t, k, breedte[k], k < 2 ? -1 : 1, 0);
    kpg_TableDefineCells(&t);
    kpg_TableDefineHeader(&t, 0, "Waarden bij de steunpunten", "", "", 2);
    const char* kop[7] = {"Balk", "Knoop", "x [m]", "M [kNm]", "V li [kN]", "V re [kN]", "Rz [kN]"};
    for (int k = 0; k < 7; ++k)
        kpg_TableCell_Text(&t, 0, k, "%s", "", kop[k]);
    int r = 1;
    int vorigeBalk = -1;
    for (const Rij& x : rijen) {
        if (x.balk != vorigeBalk)
            kpg_TableCell_Int(&t, r, 0, "%d", "", x.balk + 1);
        vorigeBalk = x.balk;
        kpg_TableCell_Int(&t, r, 1, "%d", "", x.knoop);
        kpg_TableCell_Text(&t, r, 2, "%s", "", KpResultaatPositie(x.x).c_str());
        kpg_TableCell_Text(&t, r, 3, "%s", "", KpResultaatGetal(x.M, 0).c_str());
        kpg_TableCell_Text(&t, r, 4, "%s", "", KpResultaatGetal(x.Vl, 1).c_str());
        kpg_TableCell_Text(&t, r, 5, "%s", "", KpResultaatGetal(x.Vr, 1).c_str());
        kpg_TableCell_Text(&t, r, 6, "%s", "", KpResultaatGetal(x.Rz, 1).c_str());
        ++r;
    }
    kpg_PrintSkipLine(ctx, 1);
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableFree(&t);
}

// Only the painted outputs (preview, printer and its PDF) carry figures.
bool MetFiguren(const tagTHDC* ctx) { return KpRapportMetFiguren(ctx->iOutputMode); }

// What the figures of a section share: the spans of every beam, the strip length, the geometry of the figure
// of all beams and what the selection asks of it.
struct FiguurOpzet {
    std::vector<std::vector<KpVeld>> velden;
    double strookLengte = 0;
    KpIsoInvoer iso;
    const KpRapportSelectie* sel = nullptr;
    // The deflections of a steel-checked model with castellated beams leave out their shear deformation.
    bool raatNoot = false;
};

// The title block of a figure: the title in the title font, the case right-aligned, underlined; the block keeps
// `regels` further lines with it.
void FiguurTitel(tagTHDC* ctx, const std::string& titel, const std::string& geval, int regels)
{
    const int32_t blok[2] = {regels + 2, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    kpg_PrintLine(ctx, titel.c_str(), static_cast<int>(titel.size()));
    kpg_Sel_font(ctx, 2);
    if (!geval.empty())
        kpg_PrintRight(ctx, geval.c_str(), static_cast<int>(geval.size()));
    kpg_PrintUnderLine(ctx);
}

// The figures of a beam, one per strip of its spans, each with its title block.
void DrukFiguur(tagTHDC* ctx, int balk, KpFiguurInvoer in, const FiguurOpzet& kader, const std::string& geval)
{
    const int regels = KpFiguurRegels(in);
    if (regels == 0)
        return;
    static const std::vector<KpVeld> geen;
    const std::vector<KpVeld>& velden =
        static_cast<size_t>(balk) < kader.velden.size() ? kader.velden[static_cast<size_t>(balk)] : geen;
    for (const KpStrook& s : KpBalkStroken(velden, kader.strookLengte, in.lengte)) {
        if (UitvIsAfgebroken(ctx))
            return;
        in.van = s.van;
        in.tot = s.tot;
        const std::string veldenTekst = KpStrookVeldenTekst(s, static_cast<int>(velden.size()));
        FiguurTitel(ctx, "Balk " + std::to_string(balk + 1), geval, regels + (veldenTekst.empty() ? 0 : 1));
        if (!veldenTekst.empty())
            kpg_PrintLine(ctx, veldenTekst.c_str(), static_cast<int>(veldenTekst.size()));
        kpg_PrintFiguur(ctx, regels, KpBalkResultaatFiguur(in, ctx->doc->inst.tekensPerRegel, regels));
    }
    if (kader.raatNoot && in.lijn[kprekdrv::KP_DOORBUIGING].x.size() >= 2) {
        static const char* const kNoot[2] = {
            "LET OP: In deze doorbuigingsfiguur is geen rekening gehouden met dwarskrachtvervorming",
            "in de raatprofielen. Dat wordt wel gedaan in de uitvoer van de staalberekening."};
        kpg_NumberOfRegularLinesToKeepTogether(ctx, 2);
        kpg_Sel_font(ctx, 2);
        for (const char* r : kNoot)
            kpg_PrintLine(ctx, r, static_cast<int>(std::char_traits<char>::length(r)));
    }
}

// The figures of all beams in one picture, one per quantity of `grootheden` (bits KP_MOMENT .. KP_DOORBUIGING;
// none: all), from the lines of the beams' figures.
void DrukIsoFiguren(tagTHDC* ctx, const FiguurOpzet& kader, const std::vector<KpFiguurInvoer>& balken,
                    uint8_t grootheden, const std::string& geval,
                    const std::vector<std::pair<double, double>>& reacties)
{
    static const char* const kTitel[5] = {"Momenten M [kNm]", "Dwarskrachten V [kN]", "Wringende momenten T [kNm]",
                                          "Doorbuigingen w [mm]", "Reacties Rz [kN]"};
    if (!kader.sel || !kader.sel->isoResultaten || kader.iso.staven.empty())
        return;
    if (grootheden == 0)
        grootheden = 0x1F;
    for (int q = 0; q < 5; ++q) {
        if (!(grootheden & (1u << q)) || UitvIsAfgebroken(ctx))
            continue;
        KpIsoInvoer in = kader.iso;
        in.grootheid = q;
        if (q == kKpIsoReacties) {
            if (reacties.empty())
                continue;
            in.reacties = reacties;
            int regels = KpIsoFiguurRegels(kader.sel->isoHoogte[kprekdrv::KP_DWARSKRACHT], ctx->doc->inst.regelsPerPagina);
            std::shared_ptr<KpgTekening> figuur = KpIsoResultaatFiguur(in, ctx->doc->inst.tekensPerRegel, regels);
            FiguurTitel(ctx, kTitel[q], geval, regels);
            kpg_PrintFiguur(ctx, regels, std::move(figuur));
            continue;
        }
        in.lijnen.resize(balken.size());
        bool iets = false;
        for (size_t b = 0; b < balken.size(); ++b) {
            in.lijnen[b] = balken[b].lijn[q];
            for (size_t i = 0; i < in.lijnen[b].x.size(); ++i)
                iets |= std::fabs(in.lijnen[b].boven[i]) > 1e-9 ||
                        (in.lijnen[b].omhullend && std::fabs(in.lijnen[b].onder[i]) > 1e-9);
        }
        // Torque only when some beam carries any.
        if (q == kprekdrv::KP_WRINGING && !iets)
            continue;
        int regels = KpIsoFiguurRegels(kader.sel->isoHoogte[static_cast<size_t>(q)], ctx->doc->inst.regelsPerPagina);
        std::shared_ptr<KpgTekening> figuur = KpIsoResultaatFiguur(in, ctx->doc->inst.tekensPerRegel, regels);
        FiguurTitel(ctx, kTitel[q], geval, regels);
        kpg_PrintFiguur(ctx, regels, std::move(figuur));
    }
}

// The figure's frame of a beam: length and supports, and the moments at them from `set` (none for an envelope).
using SteunPerBalk = std::vector<std::vector<KpSteunpuntOpBalk>>;

KpFiguurInvoer FiguurKader(const SteunPerBalk& steun, int balk, double lengte)
{
    KpFiguurInvoer in;
    in.lengte = lengte;
    if (balk >= 0 && static_cast<size_t>(balk) < steun.size())
        for (const KpSteunpuntOpBalk& s : steun[static_cast<size_t>(balk)])
            in.steunpunten.push_back(s.positie);
    return in;
}

// The largest and least reaction Rz of the sets at every support of the figure of all beams.
std::vector<std::pair<double, double>> Reacties(const FiguurOpzet& kader, const std::vector<const KpResultaatSet*>& sets)
{
    const std::vector<int>& knopen = kader.iso.steunKnopen;
    if (!kader.sel || !kader.sel->isoResultaten || knopen.empty())
        return {};
    std::vector<std::pair<double, double>> uit(knopen.size(), {-1e300, 1e300});
    for (const KpResultaatSet* s : sets) {
        if (!s)
            continue;
        std::vector<double> rz;
        for (const kprek::RekKnoopResultaat& r : s->reacties())
            if (r.knoop >= 1) {
                if (rz.size() <= static_cast<size_t>(r.knoop))
                    rz.resize(static_cast<size_t>(r.knoop) + 1, 0.0);
                rz[static_cast<size_t>(r.knoop)] = r.v[2];
            }
        for (size_t i = 0; i < knopen.size(); ++i) {
            const double v = static_cast<size_t>(knopen[i]) < rz.size() ? rz[static_cast<size_t>(knopen[i])] : 0.0;
            uit[i] = {std::max(uit[i].first, v), std::min(uit[i].second, v)};
        }
    }
    for (auto& [hoog, laag] : uit)
        if (hoog < laag)
            hoog = laag = 0;
    return uit;
}

void DrukSetFiguren(tagTHDC* ctx, const SteunPerBalk& steun, const KpResultaatSet& set,
                    const std::vector<KpBalkExtremen>& extremen, const FiguurOpzet& kader, const std::string& geval,
                    uint8_t isoGrootheden)
{
    std::vector<KpFiguurInvoer> balken(extremen.size());
    for (int b = 0; b < static_cast<int>(extremen.size()); ++b) {
        const double lengte = kprekdrv::KpDiagramLengte(set, b);
        if (lengte <= 0)
            continue;
        KpFiguurInvoer in = FiguurKader(steun, b, lengte);
        for (int q = 0; q < 4; ++q)
            in.lijn[q] = KpFiguurLijnVanSet(set, b, q);
        in.extremen = extremen[static_cast<size_t>(b)];
        for (double x : in.steunpunten) {
            const kprekdrv::KpPuntWaarden p = kprekdrv::KpWaardenOpPunt(set, b, x);
            in.steunpuntMomenten.push_back(p.links[0]);
        }
        DrukFiguur(ctx, b, in, kader, geval);
        if (UitvIsAfgebroken(ctx))
            return;
        balken[static_cast<size_t>(b)] = std::move(in);
    }
    DrukIsoFiguren(ctx, kader, balken, isoGrootheden, geval, Reacties(kader, {&set}));
}

void DrukOmhullendeFiguren(tagTHDC* ctx, const SteunPerBalk& steun, const std::vector<const KpResultaatSet*>& sets,
                           const std::vector<KpBalkExtremen>& extremen, const FiguurOpzet& kader,
                           const std::string& geval, uint8_t isoGrootheden)
{
    if (sets.empty())
        return;
    std::vector<KpFiguurInvoer> balken(extremen.size());
    for (int b = 0; b < static_cast<int>(extremen.size()); ++b) {
        const double lengte = kprekdrv::KpDiagramLengte(*sets.front(), b);
        if (lengte <= 0)
            continue;
        KpFiguurInvoer in = FiguurKader(steun, b, lengte);
        // The lines at 61 points along the beam and on both sides of every support.
        std::vector<double> xs;
        for (int i = 0; i <= 60; ++i)
            xs.push_back(lengte * i / 60.0);
        for (double s : in.steunpunten)
            for (double d : {-1e-4, 1e-4})
                if (s + d > 0 && s + d < lengte)
                    xs.push_back(s + d);
        for (int q = 0; q < 4; ++q)
            for (const KpExtreem* e : {&extremen[static_cast<size_t>(b)].max[static_cast<size_t>(q)],
                                       &extremen[static_cast<size_t>(b)].min[static_cast<size_t>(q)]})
                if (e->set >= 0)
                    xs.push_back(std::clamp(e->positie, 0.0, lengte));
        std::sort(xs.begin(), xs.end());
        KpFiguurLijnenOmhullende(sets, b, xs, in);
        in.extremen = extremen[static_cast<size_t>(b)];
        DrukFiguur(ctx, b, in, kader, geval);
        if (UitvIsAfgebroken(ctx))
            return;
        balken[static_cast<size_t>(b)] = std::move(in);
    }
    DrukIsoFiguren(ctx, kader, balken, isoGrootheden, geval, Reacties(kader, sets));
}

void Uitleg(tagTHDC* ctx)
{
    // Lines within the width of a portrait page.
    const char* regels[] = {"Momenten in kNm, dwarskrachten in kN, doorbuigingen in mm;",
                            "x langs de balk vanaf het begin.",
                            "Veldmomenten (trek onder) negatief, steunpuntsmomenten positief;",
                            "doorbuiging omhoog positief. Steunpuntsreacties Rz omhoog positief."};
    kpg_PrintSkipLine(ctx, 1);
    for (const char* r : regels)
        kpg_PrintLine(ctx, r, static_cast<int>(std::char_traits<char>::length(r)));
}

}  // namespace

std::string KpResultaatGetal(double waarde, int q)
{
    double v = waarde * kSchaal[q];
    if (std::fabs(v) < 0.005)
        v = 0.0;
    char b[40];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

std::string KpResultaatPositie(double x)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.3f", std::fabs(x) < 5e-4 ? 0.0 : x);
    return b;
}

std::vector<KpBalkExtremen> KpSetExtremen(const KpResultaatSet& set, int aantalBalken, int setIndex)
{
    std::vector<KpBalkExtremen> uit(static_cast<size_t>(std::max(0, aantalBalken)));
    for (const KpDiagramPunt& p : set.diagram) {
        if (p.balk < 0 || p.balk >= aantalBalken)
            continue;
        KpBalkExtremen& e = uit[static_cast<size_t>(p.balk)];
        const double v[4] = {p.M, p.V, p.T, p.w};
        for (size_t q = 0; q < 4; ++q) {
            if (e.max[q].set < 0 || v[q] > e.max[q].waarde)
                e.max[q] = {v[q], p.positie, setIndex};
            if (e.min[q].set < 0 || v[q] < e.min[q].waarde)
                e.min[q] = {v[q], p.positie, setIndex};
        }
    }
    return uit;
}

std::vector<std::vector<KpSteunpuntOpBalk>> KpSteunpuntenPerBalk(const kprek::RekenModel& m)
{
    std::vector<char> gesteund(m.knopen.size() + 1, 0);
    for (const kprek::RekSteunpunt& s : m.steunpunten)
        if (s.knoop >= 1 && s.knoop <= static_cast<int>(m.knopen.size()))
            gesteund[static_cast<size_t>(s.knoop)] = 1;
    std::vector<std::vector<KpSteunpuntOpBalk>> uit(m.balken.size());
    auto voegToe = [&](std::vector<KpSteunpuntOpBalk>& lijst, int knoop, double x) {
        if (knoop < 1 || knoop >= static_cast<int>(gesteund.size()) || !gesteund[static_cast<size_t>(knoop)])
            return;
        for (const KpSteunpuntOpBalk& s : lijst)
            if (s.knoop == knoop && std::fabs(s.positie - x) < 1e-6)
                return;
        lijst.push_back({knoop, x});
    };
    for (const kprek::RekStaaf& s : m.staven) {
        if (s.balk < 1 || s.balk > static_cast<int>(uit.size()))
            continue;
        auto& lijst = uit[static_cast<size_t>(s.balk - 1)];
        voegToe(lijst, s.beginKnoop, s.posInBalk);
        voegToe(lijst, s.eindKnoop, s.posInBalk + s.lengte);
    }
    for (auto& lijst : uit)
        std::sort(lijst.begin(), lijst.end(),
                  [](const KpSteunpuntOpBalk& a, const KpSteunpuntOpBalk& b) { return a.positie < b.positie; });
    return uit;
}

std::vector<int> KpRapportResultaatSets(const KpModel& m, const KpAnalyse& a, const KpRapportSelectie& sel)
{
    std::vector<int> uit;
    const int nBg = AantalBelGevallen(m);
    const int nComb = AantalCombinaties(m);
    const int n = static_cast<int>(a.sets.size());
    for (int g = 0; g < nBg && g < n; ++g)
        if (sel.belGevVlaggen.empty() ||
            (g < static_cast<int>(sel.belGevVlaggen.size()) && sel.belGevVlaggen[static_cast<size_t>(g)]))
            uit.push_back(g);
    if (sel.combinatieUitvoer.schakelaarA)
        for (int c = 0; c < nComb && nBg + c < n; ++c)
            if (IsCombinatieInUitvoer(sel.combinatieUitvoer, c, CombinatieType(m, c)))
                uit.push_back(nBg + c);
    return uit;
}

void DrukMechanicaResultaten(tagTHDC* ctx, const KpModel& m, const KpAnalyse& a, const KpRapportSelectie& sel,
                             bool legeRegels)
{
    if (!ctx || ctx->afgebroken || a.code != 0 || !a.conversie.model)
        return;
    const kprek::RekenModel& rm = *a.conversie.model;
    const int aantalBalken = static_cast<int>(rm.balken.size());
    const SteunPerBalk steun = KpSteunpuntenPerBalk(rm);
    FiguurOpzet kader;
    if (MetFiguren(ctx)) {
        kader.velden = KpVeldenPerBalk(rm);
        kader.strookLengte = BepaalMaxStrookLengte(kader.velden, sel.veldenPerFiguur);
        kader.sel = &sel;
        kader.raatNoot = (m.g_AlgGeg.CalculationType & 2) != 0 && Model_HeeftRaatProfielen(m);
        if (sel.isoResultaten)
            kader.iso = KpIsoGeometrie(rm);
    }
    // The quantities of the figure of all beams for the load cases: those chosen for any combination type.
    uint8_t isoBelGev = 0;
    for (uint8_t g : sel.isoGrootheden[0])
        isoBelGev |= g;
    Uitleg(ctx);
    for (int s : KpRapportResultaatSets(m, a, sel)) {
        if (UitvIsAfgebroken(ctx))
            return;
        const KpResultaatSet& set = a.sets[static_cast<size_t>(s)];
        Titel(ctx, "RESULTATEN " + SetLabel(m, s), set.naam);
        const std::vector<KpBalkExtremen> balken = KpSetExtremen(set, aantalBalken, s);
        DrukExtremenTabel(ctx, m, balken, false);
        DrukSteunpuntenTabel(ctx, steun, set);
        if (MetFiguren(ctx)) {
            const int nBg = AantalBelGevallen(m);
            const uint8_t iso = s < nBg ? isoBelGev
                                        : sel.isoGrootheden[0][static_cast<size_t>(std::clamp(CombinatieType(m, s - nBg), 0, 10))];
            DrukSetFiguren(ctx, steun, set, balken, kader, SetLabel(m, s), iso);
        }
        if (legeRegels)
            kpg_PrintSkipLine(ctx, 1);
    }
    // Envelopes: per combination type chosen as an envelope, the extremes over its combinations.
    if (!sel.combinatieUitvoer.schakelaarB)
        return;
    const int nBg = AantalBelGevallen(m);
    for (int type = 1; type <= 10; ++type) {
        if (!IsCombinatieInUitvoer(sel.combinatieUitvoer, -1, type))
            continue;
        std::vector<KpBalkExtremen> balken(static_cast<size_t>(aantalBalken));
        std::vector<const KpResultaatSet*> typeSets;
        bool iets = false;
        for (int c = 0; c < AantalCombinaties(m) && nBg + c < static_cast<int>(a.sets.size()); ++c) {
            if (CombinatieType(m, c) != type)
                continue;
            iets = true;
            typeSets.push_back(&a.sets[static_cast<size_t>(nBg + c)]);
            const std::vector<KpBalkExtremen> setExtremen =
                KpSetExtremen(a.sets[static_cast<size_t>(nBg + c)], aantalBalken, nBg + c);
            for (int b = 0; b < aantalBalken; ++b) {
                const KpBalkExtremen& e = setExtremen[static_cast<size_t>(b)];
                KpBalkExtremen& o = balken[static_cast<size_t>(b)];
                for (size_t q = 0; q < 4; ++q) {
                    if (e.max[q].set >= 0 && (o.max[q].set < 0 || e.max[q].waarde > o.max[q].waarde))
                        o.max[q] = e.max[q];
                    if (e.min[q].set >= 0 && (o.min[q].set < 0 || e.min[q].waarde < o.min[q].waarde))
                        o.min[q] = e.min[q];
                }
            }
        }
        if (!iets)
            continue;
        if (UitvIsAfgebroken(ctx))
            return;
        Titel(ctx, "OMHULLENDE " + kpdgr::OmhTypeTekst(type), "");
        DrukExtremenTabel(ctx, m, balken, true);
        if (MetFiguren(ctx))
            DrukOmhullendeFiguren(ctx, steun, typeSets, balken, kader, "Omhullende " + kpdgr::OmhTypeTekst(type),
                                  sel.isoGrootheden[1][static_cast<size_t>(type)]);
    }
}
