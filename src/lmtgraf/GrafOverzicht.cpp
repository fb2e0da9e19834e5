// GrafOverzicht.cpp - the overview picture of the grillage and its elements.
#include "GrafOverzicht.h"
#include "GrafPaalSymbolen.h"

#include "GrafSelectie.h"

#include "GrafAanzicht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "GrafBenodigdeWapening.h"
#include "GrafGrenzen.h"
#include "GrafInvoer.h"
#include "GrafTekenHulp.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "LmtInstellingen.h"
#include "rek_aansluiting.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Naam(const char* veld, size_t n) { return std::string(veld, strnlen(veld, n)); }

// Colour numbers of the drawing layers.
constexpr int kKleurStram = 1, kKleurKnoop = 2, kKleurSteunp = 3, kKleurGesObj = 62, kKleurBalk = 16;
constexpr int kKleurAchtergrondBoven = 73, kKleurAchtergrondOnder = 74, kKleurMWaardeOverzicht = 15;

constexpr KpgRgb kLichtGrijs = KpgMaakRgb(192, 192, 192);

}  // namespace

bool SteunpuntOverbelast(double reactie, double capaciteit)
{
    // A type without a capacity (0) has nothing to exceed.
    return capaciteit > 0 && reactie > 1.01 * capaciteit;
}

double SteunpuntZijde(const KpModel& m, int k, double schaal)
{
    double maat = 0.4;  // 400 mm without support types
    const VrDynArray* typen = m.g_pSteunpuntTypen;
    if (typen && typen->count > 0) {
        maat = 0;
        const Steunpunt* s = m.g_pSteunpunten->At<Steunpunt>(k);
        const int t = s->SupportTypeID - 1;
        if (t >= 0 && t < typen->count)
            maat = PaalAfmetingMeter(*typen->At<SteunpuntType>(t));
    }
    return std::max(20.0 / schaal, maat);
}

int AansluitSymbool(const char* code)
{
    if (!code || !*code)
        return 0;
    std::array<double, 6> w{};
    kprek::ParseAansluitCodeOpgeslagen(std::string_view(code, strnlen(code, 12)), w);
    const double k = w[4];
    if (k < 1)
        return 1;
    if (k <= 1e14)
        return 2;
    return 0;
}

namespace {

// A beam's label in style 1 "nr:name", 2 "<prefix>nr", 3 "name", else "<prefix>nr:name"; at most 39 characters,
// empty for a beam outside the table.
std::string BalkLabel(const KpModel& m, int balk, int stijl, const std::string& voorvoegsel)
{
    if (balk < 0 || balk >= GetAantalBalken(m))
        return "";
    const std::string naam = Naam(GetBalk(const_cast<KpModel&>(m), balk)->rec.Description, 24);
    const std::string nr = std::to_string(balk + 1);
    std::string uit;
    switch (stijl) {
    case 1: uit = nr + ":" + naam; break;
    case 2: uit = voorvoegsel + nr; break;
    case 3: uit = naam; break;
    default: uit = voorvoegsel + nr + ":" + naam; break;
    }
    return uit.substr(0, 39);
}

}  // namespace

std::string GetBalkOverzichtLabel(const KpModel& m, int balk, int stijl) { return BalkLabel(m, balk, stijl, ""); }

std::string GetBalkLabelSoort(const KpModel& m, int balk, int stijl) { return BalkLabel(m, balk, stijl, "Balk "); }

std::string AanzichtPaneTitel(const KpModel& m, int balk, int stijl)
{
    std::string t = "Aanzicht";
    if (GetAantalBalken(m) > 0)
        t += " - " + GetBalkLabelSoort(m, balk, stijl);
    return t.substr(0, 150);
}

double WaardenHoek(double hoek) { return NormaliseerHoek(hoek + 45 + 360, 180) - 45; }

// ---- elements ----------------------------------------------------------------------------

void TekenKnoopOverzicht(tagTHDC* ctx, const KpModel& m, int knoop, KpgRegioTabel* regios, int modus, bool nummers)
{
    if (!kpg_HeeftApparaat(ctx) || !m.g_pKnopen || knoop < 0 || knoop >= m.g_pKnopen->count)
        return;
    const Knoop* k = m.g_pKnopen->At<Knoop>(knoop);
    const double x = BruikbareCoordinaat(k->X), y = BruikbareCoordinaat(k->Y);
    const TekenInstellingen& t = GetTekenInstellingen();
    const double r = (t.overzicht.w[0] + 0.7) * 15 / ctx->fig.xSchaal;
    if (t.vlag[3].teken) {
        kpg_SetPen(ctx, LaagPen(kKleurKnoop));
        kpg_SetKwast(ctx, true, LaagKleur(kKleurGesObj));
        kpg_Cir(ctx, x, y, r);
        kpg_Line(ctx, x - 2 * r, y, x + 2 * r, y);
        kpg_Line(ctx, x, y - 2 * r, x, y + 2 * r);
        kpg_SetKwast(ctx, false, 0);
        kpg_RegioVolgensModus(ctx, regios, modus, {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}},
                              nullptr, 1, knoop, 0, 0, 0);
    }
    if (nummers) {
        const std::string nr = std::to_string(knoop + 1);
        kpg_SetTextColor(ctx, LaagKleur(kKleurKnoop));
        kpg_TextOut(ctx, x + r, y + r, nr.c_str(), 0);
        if (modus == -1) {
            const KpgPunt p = kpg_Punt3d(ctx, x + r, y + r, 0);
            auto box = kpg_TekstRechthoek(ctx, p.x, p.y, nr, 0);
            kpg_Add_Dev_Polygon_Rgn(regios, {{box[0], box[1]}, {box[2], box[1]}, {box[2], box[3]}, {box[0], box[3]}},
                                    nullptr, 1, knoop, 0, 0, 0);
        }
        kpg_SetTextColor(ctx, 0);
    }
}

void TekenSteunpuntOverzicht(tagTHDC* ctx, KpModel& m, int k, KpgRegioTabel* regios, int modus,
                             const OverzichtOpties& o, bool labels)
{
    const VrDynArray* sp = m.g_pSteunpunten;
    if (!sp || k < 0 || k >= sp->count)
        return;
    const Steunpunt* s = sp->At<Steunpunt>(k);
    const int b = s->BeamID - 1;
    if (b < 0 || b >= GetAantalBalken(m))
        return;
    const Balk* balk = GetBalk(m, b);
    double ux = balk->rec.Xend - balk->rec.Xstart, uy = balk->rec.Yend - balk->rec.Ystart;
    const double L = std::hypot(ux, uy);
    if (L < 0.001) {
        ux = 1;
        uy = 0;
    } else {
        ux /= L;
        uy /= L;
    }
    const double zijde = SteunpuntZijde(m, k, ctx->fig.xSchaal);
    double x = 0, y = 0;
    GetSteunpuntCoordinaten(m, k, x, y, 1);
    const double h = zijde / 2;
    const std::vector<KpgPunt> vierkant = {{x + (-ux + uy) * h, y + (-uy - ux) * h},
                                           {x + (ux + uy) * h, y + (uy - ux) * h},
                                           {x + (ux - uy) * h, y + (uy + ux) * h},
                                           {x + (-ux - uy) * h, y + (-uy + ux) * h}};
    const SteunpuntReactie* r =
        (o.steunpuntWeergave == 1 && k < static_cast<int>(o.reacties.size()) && o.reacties[static_cast<size_t>(k)].geldig)
            ? &o.reacties[static_cast<size_t>(k)]
            : nullptr;
    const VrDynArray* typen = m.g_pSteunpuntTypen;
    const SteunpuntType* type = nullptr;
    if (typen && s->SupportTypeID >= 1 && s->SupportTypeID <= typen->count)
        type = typen->At<SteunpuntType>(s->SupportTypeID - 1);
    if (r && type && SteunpuntOverbelast(r->max, type->LoadingCapacity))
        kpg_SetPen(ctx, VollePen(KpgMaakRgb(255, 0, 0)));
    else
        kpg_SetPen(ctx, LaagPen(kKleurSteunp));
    // The pile symbol of its type (the strokes of the drawings), a square one turned with the beam.
    bool rond = false;
    int nummer = 1;
    if (type) {
        std::string blok(type->Block, strnlen(type->Block, sizeof type->Block));
        if (type->UseDefaultAcadBlock && (type->PileType == 0 || type->PileType == 1))
            blok = (type->PileType == 0 ? "Paal" : "Paal_R") + std::to_string(type->DefaultAcadBlock + 1);
        PaalSymboolKeuze(blok, type->PileType, s->SupportTypeID < 2 ? 0 : s->SupportTypeID - 1, &rond, &nummer);
    }
    const double hoek = rond ? 0 : PaalRotatie(std::atan2(uy, ux) * 180.0 / M_PI);
    kpg_PolyPolyLine(ctx, PaalSymboolStreken(rond, nummer, h, h), x, y, hoek, 1.0);
    kpg_RegioVolgensModus(ctx, regios, modus, vierkant, nullptr, 5, k, 0, 0, 0);

    const double kk = std::abs(zijde * (ux + uy)) / 2;
    if (r) {
        kpg_SetTextColor(ctx, o.huidigeResultaten ? 0 : kLichtGrijs);
        if (r->max >= 0.5 || r->min > -0.5)
            kpg_TextOutCol(ctx, x + kk, y + kk, FormatGetal(" %.0lf", r->max).c_str(), 0, 0);
        if (r->min <= -0.5)
            kpg_TextOutCol(ctx, x + kk, y - kk, FormatGetal("%.0lf", r->min).c_str(), 6, 0);
        kpg_SetTextColor(ctx, 0);
        return;
    }
    if (labels) {
        const std::string naam = Naam(s->Description, 24);
        const std::string t = naam.empty() ? "S" + std::to_string(k + 1) : std::to_string(k + 1) + ":" + naam;
        kpg_SetTextColor(ctx, LaagKleur(kKleurSteunp));
        kpg_TextOutCol(ctx, x + kk, y + kk, t.c_str(), -3, sp->count - k);
        kpg_SetTextColor(ctx, 0);
    }
}

const std::vector<std::vector<KpgPunt>>& SteunpuntVorm3d(int vorm)
{
    static const std::vector<std::vector<KpgPunt>> arcering = {{{-0.3, -0.8}, {-0.5, -1.0}},
                                                               {{-0.1, -0.8}, {-0.3, -1.0}},
                                                               {{0.1, -0.8}, {-0.1, -1.0}},
                                                               {{0.3, -0.8}, {0.1, -1.0}},
                                                               {{0.5, -0.8}, {0.3, -1.0}}};
    static const std::vector<std::vector<KpgPunt>> scharnier = [] {
        std::vector<std::vector<KpgPunt>> v = {{{0, 0}, {0, -0.1}, {-0.5, -0.8}, {0.5, -0.8}, {0, -0.1}}};
        v.insert(v.end(), arcering.begin(), arcering.end());
        return v;
    }();
    static const std::vector<std::vector<KpgPunt>> inklemming = [] {
        std::vector<std::vector<KpgPunt>> v = {
            {{0, 0}, {0, -0.1}, {-0.5, -0.1}, {-0.5, -0.8}, {0.5, -0.8}, {0.5, -0.1}, {0, -0.1}}};
        v.insert(v.end(), arcering.begin(), arcering.end());
        return v;
    }();
    return vorm == 1 ? inklemming : scharnier;
}

void TekenSteunpuntSymbool3d(tagTHDC* ctx, KpModel& m, int k, KpgRegioTabel* regios, int modus, bool labels)
{
    const VrDynArray* sp = m.g_pSteunpunten;
    if (!sp || k < 0 || k >= sp->count)
        return;
    const Steunpunt* s = sp->At<Steunpunt>(k);
    if (s->BeamID < 1 || s->BeamID > GetAantalBalken(m))
        return;
    const VrDynArray* typen = m.g_pSteunpuntTypen;
    const SteunpuntType* type = (typen && s->SupportTypeID >= 1 && s->SupportTypeID <= typen->count)
                                    ? typen->At<SteunpuntType>(s->SupportTypeID - 1)
                                    : nullptr;
    double maat = type ? PaalAfmetingMeter(*type) : 0.4;
    maat = std::max(maat, 20 / ctx->fig.xSchaal) * GetTekenInstellingen().overzicht.w[2];
    const int vorm = type && type->Xrotation.Type == 1 && type->Ztranslation.Type == 1 && type->Yrotation.Type == 1;
    double x = 0, y = 0;
    GetSteunpuntCoordinaten(m, k, x, y, 1);
    const KpgPunt p = kpg_Punt3d(ctx, x, y, 0);
    const double f = maat * ctx->fig.xSchaal;  // device units of the symbol's size
    kpg_SetPen(ctx, LaagPen(kKleurSteunp));
    kpg_SetKwast(ctx, true, LaagKleur(kKleurSteunp));
    bool eerste = true;
    for (const auto& lijn : SteunpuntVorm3d(vorm)) {
        std::vector<KpgPunt> d;
        for (const KpgPunt& q : lijn)
            d.push_back({p.x + q.x * f, p.y - q.y * f});
        if (eerste) {
            kpg_DevPolygon(ctx, d);
            if (modus == -1)
                kpg_Add_Dev_Polygon_Rgn(regios, d, nullptr, 5, k, 0, 0, 0);
        } else {
            kpg_DevPolyLine(ctx, d);
        }
        eerste = false;
    }
    kpg_SetKwast(ctx, false, 0);
    if (labels) {
        kpg_SetTextColor(ctx, LaagKleur(kKleurSteunp));
        kpg_TextOutCol(ctx, x + maat / 2 + 5 / ctx->fig.xSchaal, y, ("S" + std::to_string(k + 1)).c_str(), 6,
                       sp->count - k);
        kpg_SetTextColor(ctx, 0);
    }
}

void TekenStramienOverzicht(tagTHDC* ctx, const KpModel& m, int i, KpgRegioTabel* regios, int modus,
                            double maxSteunpunt, bool naamVlag)
{
    const VrDynArray* st = m.g_pStramienen;
    if (!st || i < 0 || i >= st->count)
        return;
    const Stramien* g = st->At<Stramien>(i);
    double dx = g->Xend - g->Xstart, dy = g->Yend - g->Ystart;
    const double l = std::hypot(dx, dy);
    if (l < 0.001) {
        dx = 1;
        dy = 0;
    } else {
        dx /= l;
        dy /= l;
    }
    const double e = g->ExtendedGridLine ? 0 : 50 / ctx->fig.xSchaal + maxSteunpunt / 2;
    kpg_SetPen(ctx, LaagPen(kKleurStram));
    kpg_Line(ctx, g->Xstart - e * dx, g->Ystart - e * dy, g->Xend, g->Yend);
    const std::string naam = Naam(g->Description, 4);
    double w = 0, h = 0;
    kpg_Text_Afm(ctx, naam.c_str(), &w, &h);
    const double d = std::max(1.2 * h, w) / ctx->fig.xSchaal;
    const double cx = g->Xstart - (e + d / 2) * dx, cy = g->Ystart - (e + d / 2) * dy;
    if (naamVlag) {
        kpg_SetTextColor(ctx, LaagKleur(kKleurStram));
        kpg_TextOut(ctx, cx, cy, naam.c_str(), 4);
        kpg_SetTextColor(ctx, 0);
    }
    KpgPen pen = LaagPen(kKleurStram);
    pen.stijl = 0;
    kpg_SetPen(ctx, pen);
    kpg_SetKwast(ctx, false, 0);
    if (modus == -2)
        kpg_Cir(ctx, cx, cy, d / 2);
    else
        TekenCirkelMetRegio(ctx, regios, modus, cx, cy, d / 2, 13, i, 0);
}

void TekenBalkOverzicht(tagTHDC* ctx, KpModel& m, int i, KpgRegioTabel* regios, int modus)
{
    if (!kpg_HeeftApparaat(ctx) || i < 0 || i >= GetAantalBalken(m))
        return;
    const Balk* b = GetBalk(m, i);
    const double x1 = b->rec.Xstart, y1 = b->rec.Ystart, x2 = b->rec.Xend, y2 = b->rec.Yend;
    double ux = x2 - x1, uy = y2 - y1;
    const double L = std::hypot(ux, uy);
    if (L < 0.001) {
        ux = 1;
        uy = 0;
    } else {
        ux /= L;
        uy /= L;
    }
    // Body: the beam's sectors along its axis, each in the colour of its section; a beam of the selection
    // list in the colour of selected objects.
    kpg_Init_Ass3dLijn(ctx, x1, y1, 0, x1 + ux, y1 + uy, 0);
    double pos = 0;
    const VrDynArray* sec = b->sectoren;
    const int nSec = sec ? sec->count : 0;
    const bool geselecteerd = IsBalkGeselecteerd(i);
    auto sectieLijn = [&](double van, double tot, int doorsnede) {
        KpgPen pen = LaagPen(geselecteerd ? kKleurGesObj : kKleurBalk + std::clamp(doorsnede, 0, 5));
        pen.breedte = 3;
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        kpg_Line(ctx, van, 0, tot, 0);
    };
    for (int s = 0; s < nSec && pos < L; ++s) {
        const Sector* se = sec->At<Sector>(s);
        const double tot = std::min<double>(L, pos + std::max(0.0f, se->Length));
        sectieLijn(pos, tot, se->SectionStartID - 1);
        pos = tot;
    }
    if (pos < L)
        sectieLijn(pos, L, b->rec.DefaultSectionID - 1);
    kpg_Clr_Ass3d(ctx);

    // End connections.
    const double r = GetTekenInstellingen().overzicht.w[1];
    for (int eind = 0; eind < 2; ++eind) {
        const char* code = eind == 0 ? b->rec.ConnectionCodeStart : b->rec.ConnectionCodeEnd;
        const int sym = AansluitSymbool(code);
        const double ex = eind == 0 ? x1 : x2, ey = eind == 0 ? y1 : y2;
        const double sg = eind == 0 ? 1 : -1;
        if (sym == 1) {
            kpg_SetPen(ctx, VollePen(0));
            kpg_SetKwast(ctx, true, 0xFFFFFF);
            TekenCirkelMetRegio(ctx, regios, modus == -2 ? -2 : -1, ex + sg * r * ux, ey + sg * r * uy, r, 32, i,
                                eind == 0 ? 5 : 6);
            kpg_SetKwast(ctx, false, 0);
        } else if (sym == 2) {
            kpg_SetPen(ctx, VollePen(0));
            const double hoek = std::atan2(uy, ux) * 180 / kPi + (eind == 0 ? -90 : 90);
            kpg_PolyPolyLine(ctx, kpg_GetPolyObj_RotVeer(), ex + sg * r * ux, ey + sg * r * uy, hoek, 2 * r);
        }
    }

    // Region: one band along the beam line.
    VoegSegmentRegioToe(ctx, regios, modus, x1, y1, x2, y2, 32, i, 0);

    // Label at the midpoint when it is narrower than 0.8 L.
    const std::string label = GetBalkOverzichtLabel(m, i, GetUitvoerInstellingen().WeergaveNaam);
    if (label.find_first_not_of(' ') != std::string::npos) {
        double w = 0, h = 0;
        kpg_Text_Afm(ctx, label.c_str(), &w, &h);
        if (w / ctx->fig.xSchaal < 0.8 * L) {
            const double hoek = std::atan2(uy, ux) * 180 / kPi;
            kpg_SetTextAngle(ctx, WaardenHoek(hoek));
            kpg_SetTextColor(ctx, LaagKleur(kKleurBalk));
            kpg_TextOutCol(ctx, (x1 + x2) / 2, (y1 + y2) / 2, label.c_str(), 10, 0);
            kpg_SetTextAngle(ctx, 0);
            kpg_SetTextColor(ctx, 0);
        }
    }
}

// Support moments along a beam: at every support on it the moment of the result there (of two values at
// one position the larger in magnitude), written along the beam turned into -45 .. 135 degrees.
static void TekenSteunpuntMomentenBalk(tagTHDC* ctx, KpModel& m, int balk, const kprekdrv::KpResultaatSet& set)
{
    const BalkRecord& r = GetBalk(m, balk)->rec;
    const double dx = r.Xend - r.Xstart, dy = r.Yend - r.Ystart, L = std::hypot(dx, dy);
    const double ux = L < 0.001 ? 1 : dx / L, uy = L < 0.001 ? 0 : dy / L;
    const BalkDiagram d = BalkDiagramUit(&set, {}, balk);
    if (d.boven.empty())
        return;
    kpg_SetTextAngle(ctx, WaardenHoek(std::atan2(uy, ux) * 180 / kPi));
    kpg_SetTextColor(ctx, LaagKleur(kKleurMWaardeOverzicht));
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk)) {
        if (p.number <= 0)
            continue;
        bool gevonden = false;
        double moment = 0;
        for (const auto& q : d.boven)
            if (std::abs(q.positie - p.position) < 0.001 && (!gevonden || std::abs(q.M) > std::abs(moment))) {
                moment = q.M;
                gevonden = true;
            }
        if (gevonden)
            kpg_FloatOutCol(ctx, r.Xstart + ux * p.position, r.Ystart + uy * p.position, moment, "%.1f", -3,
                            std::abs(moment));
    }
    kpg_SetTextAngle(ctx, 0);
    kpg_SetTextColor(ctx, 0);
}

// ---- the picture ---------------------------------------------------------------------------

namespace {
ProfielrandenRoute gProfielrandenRoute = nullptr;
}

void ZetProfielrandenRoute(ProfielrandenRoute route) { gProfielrandenRoute = route; }

void TekenOverzichtInhoud(tagTHDC* ctx, KpModel& m, KpgRegioTabel* regios, double maxSteunpunt, bool labels,
                          const OverzichtOpties& o)
{
    const TekenInstellingen& t = GetTekenInstellingen();
    const int modus = -1;
    kpg_Sel_font(ctx, 0);
    if (m.g_pKnopen && t.vlag[3].teken)
        for (int i = 0; i < m.g_pKnopen->count; ++i)
            TekenKnoopOverzicht(ctx, m, i, regios, modus, t.vlag[3].waarde != 0);
    if (t.vlag[5].teken && m.g_pSteunpunten) {
        kpg_InitTxtCol(ctx, 10);
        for (int k = 0; k < m.g_pSteunpunten->count; ++k)
            if (ctx->fig.tekenModus >= 4)
                TekenSteunpuntSymbool3d(ctx, m, k, regios, modus, labels);
            else
                TekenSteunpuntOverzicht(ctx, m, k, regios, modus, o, labels);
        TxtColPlot(ctx);
    }
    if (t.vlag[0].teken && m.g_pStramienen)
        for (int i = 0; i < m.g_pStramienen->count; ++i)
            TekenStramienOverzicht(ctx, m, i, regios, modus, maxSteunpunt, true);
    if (t.vlag[4].teken) {
        kpg_InitTxtCol(ctx, 100);
        const int n = GetAantalBalken(m);
        for (int i = 0; i < n; ++i)
            TekenBalkOverzicht(ctx, m, i, regios, modus);
        TxtColPlot(ctx);
        kpg_SetTextColor(ctx, 0);
        // The profile edges: in plan, on screen.
        if (gProfielrandenRoute && GetProfielRanden() && ctx->fig.tekenModus < 4 && !ctx->iPrinting)
            gProfielrandenRoute(ctx, m);
    }
}

// The diagram of the chosen result on every beam of the iso picture, along each beam's own axis, scaled
// by the largest value over all beams to the overview's diagram size; the title above the figure.
static void TekenResultatenIso(tagTHDC* ctx, KpModel& m, const OverzichtOpties& o, double tekstHoogte, double zHoogte)
{
    const int groep = ResultaatGroepVanPagina(o.pagina);
    if ((!o.resultaten && o.omhullende.empty()) || groep < 0)
        return;
    const TekenAfmetingen& w = GetTekenInstellingen().overzicht;
    const double maat = o.pagina == 1 ? w.w[7] : o.pagina == 2 ? w.w[9] : o.pagina == 3 ? w.w[8] : w.w[11];
    const double hoogte = std::max(zHoogte * maat, 2 * tekstHoogte / std::max(ctx->fig.ySchaal, 1e-12));
    const int n = GetAantalBalken(m);
    std::vector<BalkDiagram> diagrammen;
    std::vector<double> waarden;
    for (int b = 0; b < n; ++b) {
        diagrammen.push_back(BalkDiagramUit(o.resultaten, o.omhullende, b));
        for (const auto* lijn : {&diagrammen.back().boven, &diagrammen.back().onder})
            for (const auto& p : *lijn)
                waarden.push_back(DiagramWaarde(p, groep));
    }
    double mn = 0, mx = 0;
    BepaalResultaatExtremen(waarden, groep, mn, mx);
    const double factor = groep == 0 ? 1000 : 1;
    const double e = std::max(std::abs(mn), std::abs(mx)) * factor;
    const double th = tekstHoogte / std::max(ctx->fig.ySchaal, 1e-12);
    const double schaal = e > 1e-10 ? (hoogte - th) / e : 1;
    for (int b = 0; b < n; ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        if (std::hypot(r.Xend - r.Xstart, r.Yend - r.Ystart) < 0.001)
            continue;
        kpg_Init_Ass3dLijn(ctx, r.Xstart, r.Ystart, 0, r.Xend, r.Yend, 0);
        TekenResultaatDiagram3d(ctx, diagrammen[static_cast<size_t>(b)], groep, factor, schaal);
        kpg_Clr_Ass3d(ctx);
    }
    tagTHDC kopie = *ctx;
    kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
    kopie.fig.x0 = kopie.fig.y0 = 0;
    kopie.fig.as2d = kopie.fig.as3d = false;
    kopie.fig.tekenModus = 1;
    kpg_Sel_font(&kopie, 3);
    const std::string kop = ResultaatGroepTitel(groep, o.selectieCode) + " " + o.resultaatTitel;
    kpg_TextOut(&kopie, 4, -4, kop.c_str(), 6);
    const auto rh = kpg_TekstRechthoek(&kopie, 4, 4, kop, 6);
    kpg_SetPen(&kopie, VollePen(0));
    kpg_Line(&kopie, rh[0], -rh[3] - 1, rh[2], -rh[3] - 1);
}

double IsoHoogte(double x1, double y1, double x2, double y2)
{
    const double d = std::hypot(x2 - x1, y2 - y1);
    return std::isfinite(d) ? std::min(3.0, d * 0.125) : 3.0;
}

int TekenOverzichtFiguur(GrafVenster& v, KpModel& m, const OverzichtOpties& o)
{
    tagTHDC* ctx = &v.ctx;
    kpg_Clr_Rgn(&v.regios);
    VensterBeeld& b = v.beeld;
    b.figReserve = 0;
    b.ex1 = -1;
    b.ey1 = -1.3f * 0.3f;
    b.ex2 = 10;
    b.ey2 = 2;
    float maxSteunpunt = 0.01f;
    BepaalModelGrenzen(m, b.ex1, b.ey1, b.ex2, b.ey2, &maxSteunpunt, 1);
    // The heights of the iso picture: 0 to 1, or -f to f while the spy is open (its diagrams go both ways).
    const double zHoogte = o.spionOpen ? IsoHoogte(b.ex1, b.ey1, b.ex2, b.ey2) : 1.0;
    const double z1 = o.spionOpen ? -zHoogte : 0.0, z2 = zHoogte;

    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Gradient(ctx, 0, 0, pb, ph, LaagKleur(kKleurAchtergrondBoven), LaagKleur(kKleurAchtergrondOnder));
    kpg_Sel_font(ctx, 0);
    double w = 0, h = 0;
    kpg_Text_Afm(ctx, "1", &w, &h);
    const double titelRuimte = o.titel ? h * 1.5 : 0;
    if (!b.zoomed) {
        b.vx1 = b.ex1;
        b.vy1 = b.ey1;
        b.vx2 = b.ex2;
        b.vy2 = b.ey2;
    }
    // Margins of 3 characters, widened by the room the grid-line bubbles take beyond the extents (their
    // extension of 50 units and a bubble), so that the names stay inside the window.
    const double bol = GetTekenInstellingen().vlag[0].teken ? 50 + 1.3 * h : 0;
    b.figMarge = static_cast<float>(3 * w + 5 + bol);
    b.figMargeY = static_cast<float>(h + 5 + titelRuimte + bol);
    b.figBreedte = static_cast<float>(pb - 2 * (3 * w + 5 + bol));
    b.figHoogte = static_cast<float>(ph - 2 * (h + 5 + bol) - titelRuimte);
    if (!(b.figBreedte > 30) || !(b.figHoogte > 30)) {
        kpg_Init_Fig(ctx, 0, 0, std::max(pb, 1.0), std::max(ph, 1.0), 0, 0, 0, 1, 1, 0, 0);
        ctx->fig.x0 = 0;
        ctx->fig.y0 = 0;
        ctx->fig.xSchaal = ctx->fig.ySchaal = 1;
        kpg_TextOut(ctx, pb / 2, -ph / 2, "Venster is te Klein", 4);
        return 0;
    }
    if (o.orientatie == 0) {
        ctx->fig.tekenModus = 1;
    } else {
        // Iso: the projected limits of the extents (with their heights) replace the extents.
        double u1, v1, u2, v2;
        kpg_Init_Fig_3d(ctx, b.figMarge, b.figMargeY, b.figBreedte, b.figHoogte, b.ex1, b.ey1, z1, b.ex2, b.ey2, z2, 5,
                        o.orientatie, &u1, &v1, &u2, &v2);
        b.ex1 = static_cast<float>(u1);
        b.ey1 = static_cast<float>(v1);
        b.ex2 = static_cast<float>(u2);
        b.ey2 = static_cast<float>(v2);
        if (!b.zoomed) {
            b.vx1 = b.ex1;
            b.vy1 = b.ey1;
            b.vx2 = b.ex2;
            b.vy2 = b.ey2;
        }
    }
    GrafVensterFiguurOpzetten(v);

    // The drawing grid.
    const TekenInstellingen& t = GetTekenInstellingen();
    if (t.vlag[13].teken && o.orientatie == 0 && t.GridDx > 0 && t.GridDz > 0) {
        const double x1 = ctx->fig.wxMin, x2 = ctx->fig.wxMax, y1 = ctx->fig.wyMin, y2 = ctx->fig.wyMax;
        const double dx = t.GridDx, dy = t.GridDz;
        if ((x2 - x1) / dx < 400 && (y2 - y1) / dy < 400) {
            kpg_SetPen(ctx, LaagPen(6));
            for (double gx = std::ceil(x1 / dx) * dx; gx <= x2; gx += dx)
                kpg_Line(ctx, gx, y1, gx, y2);
            for (double gy = std::ceil(y1 / dy) * dy; gy <= y2; gy += dy)
                kpg_Line(ctx, x1, gy, x2, gy);
            kpg_SetPen(ctx, LaagPen(7));
            kpg_Line(ctx, 0, y1, 0, y2);
            kpg_Line(ctx, x1, 0, x2, 0);
        }
    }
    // The support labels give way to the loads of the iso picture.
    const bool isoLasten = o.orientatie != 0 && o.toonBelastingen && o.belastingGeval >= 0;
    const bool labels = o.steunpuntWeergave == 0 && !isoLasten;
    TekenOverzichtInhoud(ctx, m, &v.regios, maxSteunpunt, labels, o);
    if (o.orientatie != 0) {
        // The loads of every beam along its own axis, with one scale per load type over the whole model; not
        // while the spy shows one situation of a load case.
        if (isoLasten && t.vlag[6].teken && o.resultaatType != kSpionSituatieType) {
            const IsoLastFactoren factoren = BepaalIsoLastFactoren(m, o.belastingGeval);
            for (int b = 0; b < GetAantalBalken(m); ++b) {
                const BalkRecord& r = GetBalk(m, b)->rec;
                kpg_Init_Ass3dLijn(ctx, r.Xstart, r.Ystart, 0, r.Xend, r.Yend, 0);
                TekenVeldlastenIso(ctx, m, b, o.belastingGeval, factoren);
                kpg_Clr_Ass3d(ctx);
            }
        }
        TekenResultatenIso(ctx, m, o, h, zHoogte);
        if (!o.melding.empty()) {
            tagTHDC kopie = *ctx;
            kopie.fig.x0 = kopie.fig.y0 = 0;
            kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
            kopie.fig.as2d = kopie.fig.as3d = false;
            kopie.fig.tekenModus = 1;
            kpg_SetTextColor(&kopie, KpgMaakRgb(192, 0, 0));
            kpg_TextOut(&kopie, 4, -4, o.melding.c_str(), 6);
            kpg_SetTextColor(ctx, 0);
        }
    } else if ((o.steunpuntWeergave & 2) && o.resultaten) {
        kpg_InitTxtCol(ctx, 25);
        for (int b = 0; b < GetAantalBalken(m); ++b)
            TekenSteunpuntMomentenBalk(ctx, m, b, *o.resultaten);
        TxtColPlot(ctx);
    } else if (o.steunpuntWeergave == 256) {
        for (int b = 0; b < GetAantalBalken(m) && b < static_cast<int>(o.benodigd.size()); ++b)
            TekenBenodigdeWapeningBalk(ctx, m, b, o.benodigd[static_cast<size_t>(b)], o.huidigeResultaten);
    }

    if (o.titel) {
        const char* titel = o.steunpuntWeergave == 256 ? "A-benodigd"
                            : o.steunpuntWeergave == 1 ? "Steunpunt reacties"
                            : o.steunpuntWeergave == 2 ? "Steunpunt momenten"
                                                       : "";
        if (*titel) {
            tagTHDC kopie = *ctx;
            kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
            kopie.fig.x0 = kopie.fig.y0 = 0;
            kopie.fig.as2d = kopie.fig.as3d = false;
            kopie.fig.tekenModus = 1;
            kpg_Sel_font(&kopie, 3);
            kpg_TextOut(&kopie, w, -4, titel, 6);
        }
    }
    return 1;
}
