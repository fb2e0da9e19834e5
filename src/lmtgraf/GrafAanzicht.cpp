// GrafAanzicht.cpp - the view window's picture of one beam in elevation, its loads and its results.
#include "GrafAanzicht.h"
#include "GrafAssenSymbool.h"
#include "GrafBenodigdeWapening.h"
#include "GrafDoorsnedePaneel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include "GrUitWinTeksten.h"
#include "KpBelComDef.h"
#include "GrafOverzicht.h"
#include "GrafTekenHulp.h"
#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpRapport.h"
#include "KpRekDriver.h"
#include "kputl_geom.h"
#include "LmtInstellingen.h"
#include "kpzeblib_combtypes.h"

namespace {

// The stretches of a beam: its sectors, then the rest of the beam with its default section; each with the
// sections at its ends (as stored, from 1) and its sector (-1 for the rest).
struct SectorStuk {
    double a, e;
    int sector, begin, eind;
};
std::vector<SectorStuk> SectorStukken(const Balk* b, double L)
{
    std::vector<SectorStuk> stukken;
    const int n = b->sectoren ? b->sectoren->count : 0;
    double pos = 0;
    for (int k = 0; k <= n && pos < L - 0.001; ++k) {
        double eind = L;
        int d1 = b->rec.DefaultSectionID, d2 = d1;
        if (k < n) {
            const Sector* se = b->sectoren->At<Sector>(k);
            eind = std::min<double>(pos + se->Length, L);
            d1 = se->SectionStartID;
            d2 = se->SectionEndID > 0 ? se->SectionEndID : d1;
        }
        if (eind - pos >= 0.001)
            stukken.push_back({pos, eind, k < n ? k : -1, d1, d2});
        pos = std::max(pos, eind);
    }
    return stukken;
}

constexpr double kMmPerPixel = 25.4 / 96;  // page millimetres of one screen unit
constexpr KpgRgb kZwart = 0;

// Colour numbers of the drawing layers.
constexpr int kKleurStram = 1, kKleurSteunp = 3, kKleurMaatv = 4, kKleurMaatvTxt = 5, kKleurPlast = 8,
              kKleurQlast = 9, kKleurMlast = 10, kKleurProf1 = 16, kKleurMlijn = 14, kKleurMwaarde = 15,
              kKleurAchtergrondBoven = 73, kKleurAchtergrondOnder = 74;

// Fields of the stored section record: the height (double, m) and the reference kind (0 top, 1 bottom,
// 2 centre).
constexpr int kDoorsnedeHoogte = 26, kDoorsnedeReferentie = 366;

std::string Naam(const char* veld, size_t n) { return std::string(veld, strnlen(veld, n)); }

const TekenAfmetingen& Wereld() { return GetTekenInstellingen().wereld; }
double Scharn() { return Wereld().w[1]; }
double Steunp() { return Wereld().w[2]; }

double Mm(const tagTHDC* ctx, double mm) { return mm / kMmPerPixel / ctx->fig.xSchaal; }

struct Letter {
    double w, h;  // model units
};
Letter LetterMaat(const tagTHDC* ctx)
{
    double w = 0, h = 0;
    kpg_Text_Afm(ctx, "1", &w, &h);
    return {w / ctx->fig.xSchaal, h / ctx->fig.ySchaal};
}

// ---- beam line ---------------------------------------------------------------------------

void TekenBalkSectorLijnen(tagTHDC* ctx, KpModel& m, int balk, KpgRegioTabel* regios, bool metRegios)
{
    Balk* b = GetBalk(m, balk);
    const double L = GetBalkLengte(m, balk);
    const double r = Scharn();
    double pos = 0;
    auto lijn = [&](double van, double tot, int doorsnede, int sector) {
        KpgPen pen = LaagPen(kKleurProf1 + std::clamp(doorsnede, 0, 8));
        pen.breedte = 3;
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        kpg_Line(ctx, van, 0, tot, 0);
        if (metRegios && sector >= 0)
            VoegSegmentRegioToe(ctx, regios, -1, van, 0, tot, 0, 17, sector, 0);
    };
    const VrDynArray* sec = b->sectoren;
    const int n = sec ? sec->count : 0;
    for (int s = 0; s < n && pos < L - 1e-6; ++s) {
        const Sector* se = sec->At<Sector>(s);
        const double eind = std::min<double>(L, pos + std::max(0.0f, se->Length));
        if (se->HingeEnd == 0 && eind < L - 0.001) {
            const double c = std::min(eind, L - r);
            lijn(pos, c - r, se->SectionStartID - 1, s);
            kpg_SetPen(ctx, VollePen(kZwart));
            kpg_SetKwast(ctx, true, 0xFFFFFF);
            TekenCirkelMetRegio(ctx, regios, metRegios ? -1 : -2, c, 0, r, 17, s, 2, 2);  // a hinge
            kpg_SetKwast(ctx, false, 0);
            pos = eind;
            if (c + r < eind)
                lijn(c + r, eind, se->SectionStartID - 1, -1);
            continue;
        }
        lijn(pos, eind, se->SectionStartID - 1, s);
        pos = eind;
    }
    if (pos < L)
        lijn(pos, L, b->rec.DefaultSectionID - 1, -1);
}

void TekenBalkAansluitingenAanzicht(tagTHDC* ctx, KpModel& m, int balk, KpgRegioTabel* regios)
{
    const Balk* b = GetBalk(m, balk);
    const double L = std::hypot(b->rec.Xend - b->rec.Xstart, b->rec.Yend - b->rec.Ystart);
    const double r = Scharn();
    for (int eind = 0; eind < 2; ++eind) {
        const int sym = AansluitSymbool(eind == 0 ? b->rec.ConnectionCodeStart : b->rec.ConnectionCodeEnd);
        const double x = eind == 0 ? r : L - r;
        kpg_SetPen(ctx, VollePen(kZwart));
        if (sym == 1) {
            kpg_SetKwast(ctx, true, 0xFFFFFF);
            TekenCirkelMetRegio(ctx, regios, -1, x, 0, r, 32, balk, eind == 0 ? 5 : 6);  // the beam's end
            kpg_SetKwast(ctx, false, 0);
        } else if (sym == 2) {
            kpg_PolyPolyLine(ctx, kpg_GetPolyObj_RotVeer(), x, 0, 0, 2 * r);
        }
    }
}

// ---- supports ------------------------------------------------------------------------------

const SteunpuntType* SteunpuntTypeVan(KpModel& m, int k)
{
    if (!m.g_pSteunpunten || k < 0 || k >= m.g_pSteunpunten->count || !m.g_pSteunpuntTypen)
        return nullptr;
    const int t = m.g_pSteunpunten->At<Steunpunt>(k)->SupportTypeID - 1;
    return t >= 0 && t < m.g_pSteunpuntTypen->count ? m.g_pSteunpuntTypen->At<SteunpuntType>(t) : nullptr;
}

// The vertical spring of a support type: 0 linear, 1 tension only, 2 compression only, nothing else.
void TekenVeerSymboolIntern(tagTHDC* ctx, int soort, double x, double y, double s)
{
    if (soort == 0)
        kpg_PolyPolyLine(ctx, kpg_GetPolyObj_ZVeer(), x, y, 0, s);
    else if (soort == 1)
        kpg_PolyPolyLine(ctx, kpg_GetPolyObj_ZVeerTrek(), x, y, 0, s);
    else if (soort == 2)
        kpg_PolyPolyLine(ctx, kpg_GetPolyObj_ZVeerDruk(), x, y, 0, s);
}

// One support symbol at (x, top of the symbol y): the vertical code picks spring, prescribed displacement
// or the filled triangle, the rotational code the rotational spring, the prescribed rotation or the
// clamping. Returns the top after the lowering of springs.
double TekenSteunpuntSymbolen(tagTHDC* ctx, KpModel& m, const OnderverdelingsPunt& p, bool eerstePunt, double x,
                              double y, KpgRegioTabel* regios, bool metRegios, int regioIndex, bool optimalisatie)
{
    const double s = Steunp();
    const int nr = p.number;
    const char v = p.code[1], rot = p.code[2];
    int16_t tekens[3];
    std::memcpy(tekens, p.marks, sizeof tekens);
    bool symbool = false;
    if (v == 'E' || v == 'P') {
        if (rot == 'V')
            y -= s / 2;
        if (v == 'E') {
            const SteunpuntType* st = SteunpuntTypeVan(m, nr - 1);
            TekenVeerSymboolIntern(ctx, st ? st->SpringType : 0, x, y, s);
        } else {
            kpg_PolyPolyLine(ctx, kpg_GetPolyObj_ZVverp(), x, y, 0, s);
        }
        symbool = true;
    } else if (v == 'V' && rot != 'V') {
        kpg_PolyPolyFill(ctx, kpg_GetPolyObj_Vast110(), x, y, 0, s);
        symbool = true;
    }
    if (symbool && metRegios)
        kpg_Add_Rect_Rgn(ctx, regios, x - s / 2, y, x + s / 2, y - s, nullptr, 5, nr - 1, 0, 0, 0);
    if (rot == 'E') {
        kpg_PolyPolyLine(ctx, kpg_GetPolyObj_RotVeer(), x, y, 0, s);
        if (metRegios) {
            kpg_Add_Rect_Rgn(ctx, regios, x - s, y, x - s / 2, y - s, nullptr, 5, nr - 1, 0, 0, 0);
            kpg_Add_Rect_Rgn(ctx, regios, x + s / 2, y, x + s, y - s, nullptr, 6, nr - 1, 2, 0, 0);
        }
    } else if (rot == 'P') {
        const double f = std::strchr("VEP", v) && v ? 1.3 : 1.0;
        kpg_PolyPolyLine(ctx, tekens[2] < 0 ? kpg_GetPolyObj_RotVverpNeg() : kpg_GetPolyObj_RotVverpPos(), x, y, 0,
                         s * (tekens[2] < 0 ? -f : f));
        if (metRegios)
            kpg_Add_Rect_Rgn(ctx, regios, x + s / 2, y, x + s, y - s, nullptr, 5, nr - 1, 0, 0, 0);
    } else if (rot == 'V') {
        if (regioIndex == -3)  // one support at a given place: the clamping at the symbol, facing the beam
            kpg_PolyPolyLine(ctx, kpg_GetPolyObj_Inkl(), x, y, eerstePunt ? 0 : 180, s);
        else
            kpg_PolyPolyLine(ctx, kpg_GetPolyObj_Inkl(), x, 0, eerstePunt ? 0 : 180, s);
    }
    // Support optimisation: two arrowheads pointing at a marked support from both sides.
    if (optimalisatie && nr > 0 && nr <= m.g_pSteunpunten->count && m.g_pSteunpunten->At<Steunpunt>(nr - 1)->IsFixed) {
        const double g = 0.625 * s;
        kpg_PolyLine(ctx, {{x - g - s / 2, y}, {x - g, y - s / 2}, {x - g - s / 2, y - s}});
        kpg_PolyLine(ctx, {{x + g + s / 2, y}, {x + g, y - s / 2}, {x + g + s / 2, y - s}});
    }
    return y;
}

// Rectangles (device units: left, top, right, bottom) that value labels keep clear of.
using Rechthoeken = std::vector<std::array<double, 4>>;

// The supports of the beam with their names under the symbols; `bezet` receives for each support the rectangle
// of its symbol and name.
void TekenSteunpuntenAanzicht(tagTHDC* ctx, KpModel& m, int balk, double van, double tot,
                              const std::vector<OnderverdelingsPunt>& punten, KpgRegioTabel* regios, bool metRegios,
                              bool optimalisatie, Rechthoeken* bezet = nullptr)
{
    if (!m.g_pSteunpunten)
        return;
    const double s = Steunp(), r = Scharn();
    (void)balk;
    kpg_SetPen(ctx, VollePen(kZwart));
    kpg_SetKwast(ctx, true, LaagKleur(kKleurSteunp));
    kpg_InitTxtCol(ctx, 10);
    for (size_t i = 0; i < punten.size(); ++i) {
        const OnderverdelingsPunt& p = punten[i];
        if (p.position > tot + 0.001)
            break;
        const int nr = p.number;
        if (nr <= 0 || nr > m.g_pSteunpunten->count || p.position < van - 0.001)
            continue;
        const double x = p.position;
        // A hinge at the point lets the symbol hang below its circle.
        const double y = TekenSteunpuntSymbolen(ctx, m, p, i == 0, x, p.kind == 0 ? -r : 0, regios, metRegios, -1,
                                                optimalisatie);
        const Steunpunt* sp = m.g_pSteunpunten->At<Steunpunt>(nr - 1);
        const std::string naam = Naam(sp->Description, sizeof sp->Description);
        const std::string label = naam.empty() ? "S" + std::to_string(nr) : std::to_string(nr) + ":" + naam;
        kpg_SetTextColor(ctx, kZwart);
        kpg_TextOutCol(ctx, x, y - 0.95 * s, label.c_str(), 10, 1);
        if (bezet) {
            const KpgPunt naamPunt = kpg_Punt3d(ctx, x, y - 0.95 * s, 0);
            const std::array<double, 4> naam = kpg_TekstRechthoek(ctx, naamPunt.x, naamPunt.y, label, 10);
            const KpgPunt a = kpg_Punt3d(ctx, x - s / 2, 0, 0), b = kpg_Punt3d(ctx, x + s / 2, 0, 0);
            bezet->push_back({std::min({naam[0], a.x, b.x}), std::min({naam[1], a.y, b.y}), std::max({naam[2], a.x, b.x}),
                              std::max({naam[3], a.y, b.y})});
        }
    }
    TxtColPlot(ctx);
    kpg_SetTextColor(ctx, kZwart);
    kpg_SetKwast(ctx, false, 0);
}

// ---- grid crossings ------------------------------------------------------------------------

void TekenStramienKruisingen(tagTHDC* ctx, KpModel& m, int balk, double top, KpgRegioTabel* regios)
{
    const VrDynArray* st = m.g_pStramienen;
    if (!st)
        return;
    const Balk* b = GetBalk(m, balk);
    const double ax = b->rec.Xstart, ay = b->rec.Ystart, dx = b->rec.Xend - ax, dy = b->rec.Yend - ay;
    const double L = std::hypot(dx, dy);
    if (L < 0.001)
        return;
    struct Kruising {
        double x;
        int index;
    };
    std::vector<Kruising> k;
    for (int i = 0; i < st->count; ++i) {
        const Stramien* g = st->At<Stramien>(i);
        const double ex = g->Xend - g->Xstart, ey = g->Yend - g->Ystart;
        const double det = dx * ey - dy * ex;
        if (std::abs(det) < 1e-12)
            continue;
        const double t = ((g->Xstart - ax) * ey - (g->Ystart - ay) * ex) / det;
        const double u = ((g->Xstart - ax) * dy - (g->Ystart - ay) * dx) / det;
        if (t >= -0.001 && t <= 1.001 && u >= -0.01 && u <= 1.01)
            k.push_back({t * L, i});
    }
    std::sort(k.begin(), k.end(), [](const Kruising& a, const Kruising& c) { return a.x < c.x; });
    const Letter lt = LetterMaat(ctx);
    double vorigeRechts = -1e300, hoogte = top;
    for (const Kruising& c : k) {
        const std::string naam = Naam(st->At<Stramien>(c.index)->Description, 4);
        const double d = std::max(1.2 * naam.size() * lt.w, lt.h);
        if (c.x - vorigeRechts > d / 1.8)
            hoogte = top - d / 2;
        else
            hoogte -= 1.2 * d;
        vorigeRechts = c.x + d / 2;
        kpg_SetPen(ctx, LaagPen(kKleurStram));
        kpg_Line(ctx, c.x, 0, c.x, hoogte - d / 2);
        kpg_SetTextColor(ctx, LaagKleur(kKleurStram));
        kpg_TextOut(ctx, c.x, hoogte, naam.c_str(), 4);
        kpg_SetTextColor(ctx, kZwart);
        KpgPen pen = LaagPen(kKleurStram);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        TekenCirkelMetRegio(ctx, regios, -1, c.x, hoogte, d / 2, 13, c.index, 0);
    }
}

// ---- span dimension row ----------------------------------------------------------------------

// One dimension row: the line, the lengths of the intervals whose middles lie inside (van, tot) with a
// region carrying the values of the interval's end position, and the ticks.
void TekenMaatRij(tagTHDC* ctx, const std::vector<MaatPunt>& pos, double van, double tot, double y, double t,
                  KpgRegioTabel* regios, bool metRegios)
{
    if (pos.size() < 2)
        return;
    const Letter lt = LetterMaat(ctx);
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    kpg_SetTextColor(ctx, LaagKleur(kKleurMaatvTxt));
    kpg_Line(ctx, std::max(0.0, van), y, std::min(pos.back().positie, tot), y);
    if (van < 0.001)
        kpg_Line(ctx, 0, y - t, 0, y + t);
    for (size_t i = 1; i < pos.size(); ++i) {
        const double a = pos[i - 1].positie, e = pos[i].positie, mid = (a + e) / 2;
        if (mid > van && mid < tot) {
            const std::string tekst = FormatMaatTekst(lt.w, e - a);
            kpg_TextOut(ctx, mid, y + lt.h / 6, tekst.c_str(), 3);
            if (metRegios) {
                const MaatPunt& p = pos[i];
                const double hb = tekst.size() * lt.w / 2;
                kpg_Add_Rect_Rgn(ctx, regios, mid - hb, y, mid + hb, y + lt.h, const_cast<void*>(p.eigenaar), p.soort, p.element, p.sub,
                                 p.sleutel, p.subSoort);
            }
        }
        if (e >= van - 0.001 && e <= tot + 0.001)
            kpg_Line(ctx, e, y - t, e, y + t);
    }
    kpg_SetTextColor(ctx, kZwart);
}

std::string MateriaalNaam(KpModel& m, int nummer)
{
    const VrDynArray* t = m.g_pMaterialen;
    if (!t || nummer < 1 || nummer > t->count)
        return {};
    return Naam(t->At<Materiaal>(nummer - 1)->Description, sizeof(Materiaal::Description));
}

// Sector row (sector lengths above the line) and section row (the section of each stretch below it).
void TekenSectorEnDoorsnedeRijen(tagTHDC* ctx, KpModel& m, int balk, double van, double tot, KpgRegioTabel* regios,
                                 bool metRegios, double y, double diepte)
{
    const Balk* b = GetBalk(m, balk);
    const double L = GetBalkLengte(m, balk);
    const Letter lt = LetterMaat(ctx);
    const double t = lt.h / 3, ys = std::min(y - lt.h, -diepte - 3 * lt.h);
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    kpg_SetTextColor(ctx, LaagKleur(kKleurMaatvTxt));
    kpg_Line(ctx, std::max(0.0, van), ys, std::min(L, tot), ys);
    if (van < 0.001)
        kpg_Line(ctx, 0, ys - t, 0, ys + t);
    // Stretches: the sectors and the rest of the beam with its default section.
    struct Stuk {
        double a, e;
        int sector, begin, eind;  // sections from 1
    };
    std::vector<Stuk> stukken;
    const int nDoorsneden = static_cast<int>(m.proj.doorsneden.size());
    auto beperk = [&](int d) { return std::min(d, nDoorsneden); };
    for (const SectorStuk& st : SectorStukken(b, L))
        stukken.push_back({st.a, st.e, st.sector, beperk(st.begin), beperk(st.eind)});
    for (const Stuk& st : stukken) {
        const double mid = (st.a + st.e) / 2;
        if (mid > van && mid < tot) {
            const std::string tekst = FormatMaatTekst(lt.w, st.e - st.a);
            kpg_TextOut(ctx, mid, ys + lt.h / 6, tekst.c_str(), 3);
            if (metRegios && st.sector >= 0) {
                const double hb = tekst.size() * lt.w / 2;
                kpg_Add_Rect_Rgn(ctx, regios, mid - hb, ys, mid + hb, ys + lt.h, nullptr, 17, st.sector, 0, 0, 0);
            }
        }
        if (st.e <= tot + 0.001) {
            kpg_Line(ctx, st.e, ys, st.e, ys + t);
            if (metRegios && st.sector >= 0)
                kpg_Add_Rect_Rgn(ctx, regios, st.e - lt.w / 2, ys, st.e + lt.w / 2, ys + t, nullptr, 17, st.sector, 0, 0,
                                 1);  // the boundary
        }
    }
    // Section row: one label over consecutive stretches of one uniform section.
    const int rekenType = m.g_AlgGeg.CalculationType;
    size_t i = 0;
    while (i < stukken.size()) {
        size_t j = i;
        if (stukken[i].begin == stukken[i].eind)
            while (j + 1 < stukken.size() && stukken[j + 1].begin == stukken[i].begin &&
                   stukken[j + 1].eind == stukken[i].begin)
                ++j;
        const Stuk& a = stukken[i];
        const double x1 = a.a, x2 = stukken[j].e, mid = (x1 + x2) / 2;
        i = j + 1;
        if (a.begin <= 0)
            continue;
        const std::string deel1 = std::to_string(a.begin) + ":" + GetProfielOmschrijving(m, rekenType, a.begin - 1);
        std::string tekst = deel1;
        const bool twee = a.eind != a.begin && a.eind > 0;
        if (twee)
            tekst += " - " + std::to_string(a.eind) + ":" + GetProfielOmschrijving(m, rekenType, a.eind - 1);
        const std::string mat =
            MateriaalNaam(m, KpImgI16(m.proj.doorsneden[static_cast<size_t>(a.begin - 1)].img.data(),
                                      kDoorsnedeMateriaal));
        if (!mat.empty() && tekst.size() < 165)
            tekst += " (" + mat + ")";
        size_t splits = twee ? deel1.size() : tekst.size();
        if (tekst.size() * lt.w > x2 - x1) {
            tekst = std::to_string(a.begin);
            splits = tekst.size();
            if (twee)
                tekst += " - " + std::to_string(a.eind);
        }
        if (mid >= van - 0.001 && mid <= tot + 0.001) {
            kpg_TextOut(ctx, mid, ys - 5 * lt.h / 6, tekst.c_str(), 3);
            if (metRegios) {
                const double links = mid - tekst.size() * lt.w / 2;
                if (!twee) {
                    kpg_Add_Rect_Rgn(ctx, regios, links, ys - lt.h, links + tekst.size() * lt.w, ys, nullptr, 3,
                                     a.begin - 1, 0, 0, 0);
                } else {
                    kpg_Add_Rect_Rgn(ctx, regios, links, ys - lt.h, links + splits * lt.w, ys, nullptr, 3, a.begin - 1,
                                     0, 0, 0);
                    kpg_Add_Rect_Rgn(ctx, regios, links + (splits + 3) * lt.w, ys - lt.h, links + tekst.size() * lt.w,
                                     ys, nullptr, 3, a.eind - 1, 0, 0, 0);
                }
            }
        }
        if (x2 >= van - 0.001 && x2 < tot + 0.001)
            kpg_Line(ctx, x2, ys, x2, ys - t);
    }
    kpg_SetTextColor(ctx, kZwart);
}

// The span row from the span ends only, over the whole beam, at -depth - 2.5 letter heights.
void TekenVeldLengtes(tagTHDC* ctx, KpModel& m, int balk, KpgRegioTabel* regios, double diepte)
{
    const Letter lt = LetterMaat(ctx);
    const double y = -diepte - 2.5 * lt.h;
    std::vector<MaatPunt> pos;
    const Balk* b = GetBalk(m, balk);
    if (!b->velden)
        return;
    VoegMaatPuntToe(pos, {0, b->velden, 0, 0, -1, 0, 0});
    double som = 0;
    for (int i = 0; i < b->velden->count && i < 250; ++i) {
        const float l = *b->velden->At<float>(i);
        if (!(l > 0))
            break;
        som += l;
        VoegMaatPuntToe(pos, {som, b->velden, 0, 0, i, 0, 0});
    }
    TekenMaatRij(ctx, pos, -1e6, 1e6, y, lt.h / 3, regios, true);
}

// The parts of a section's height above and below its reference line (0 top, 1 bottom, 2 centre); the
// part below negated.
void BepaalRefOffsetsTeken(int soort, double hoogte, double& boven, double& onder)
{
    switch (soort) {
    case 0: boven = 0; onder = -hoogte; break;
    case 1: boven = hoogte; onder = 0; break;
    default: boven = hoogte / 2; onder = -hoogte / 2; break;
    }
}

// Elevation of the beam's real section depth above the beam line: each stretch (sector, or the rest with
// the default section) as a quadrilateral between its start and end section's top and bottom, filled in
// the colour of its material's kind, scaled into the band [base, base + band]; boundary lines in colour 4
// at the sector boundaries.
void TekenProfielAanzicht(tagTHDC* ctx, KpModel& m, int balk, double basis, double band, KpgRegioTabel* regios,
                          bool metRegios)
{
    const Balk* b = GetBalk(m, balk);
    const double L = GetBalkLengte(m, balk);
    const int nDoorsneden = static_cast<int>(m.proj.doorsneden.size());
    if (nDoorsneden == 0 || L < 0.001)
        return;
    struct Kant {
        double boven = 0, onder = 0;
        int materiaal = 0;
    };
    auto kant = [&](int d) {
        Kant k;
        d = std::clamp(d, 1, nDoorsneden);
        const uint8_t* img = m.proj.doorsneden[static_cast<size_t>(d - 1)].img.data();
        BepaalRefOffsetsTeken(KpImgI32(img, kDoorsnedeReferentie), std::max(0.0, KpImgF64(img, kDoorsnedeHoogte)),
                              k.boven, k.onder);
        k.materiaal = KpImgI16(img, kDoorsnedeMateriaal);
        return k;
    };
    struct Stuk {
        double a, e;
        Kant begin, eind;
        int sector;
    };
    std::vector<Stuk> stukken;
    for (const SectorStuk& st : SectorStukken(b, L))
        stukken.push_back({st.a, st.e, kant(st.begin), kant(st.eind), st.sector});
    double top = 0, bodem = 0;
    for (const Stuk& st : stukken) {
        top = std::max({top, st.begin.boven, st.eind.boven});
        bodem = std::min({bodem, st.begin.onder, st.eind.onder});
    }
    const double schaal = band / std::max(top - bodem, 0.001), yRef = basis + std::abs(bodem) * schaal;
    for (const Stuk& st : stukken) {
        const Materiaal* mat = st.begin.materiaal >= 1 && m.g_pMaterialen && st.begin.materiaal <= m.g_pMaterialen->count
                                   ? m.g_pMaterialen->At<Materiaal>(st.begin.materiaal - 1)
                                   : nullptr;
        const int soort = mat ? mat->MaterialType : 0;
        const KpgRgb vul = soort == 2 || soort == 11 ? KpgMaakRgb(205, 205, 205)
                           : soort == 3              ? KpgMaakRgb(230, 205, 160)
                                                     : KpgMaakRgb(185, 205, 235);
        const std::vector<KpgPunt> vorm = {{st.a, yRef + st.begin.onder * schaal},
                                           {st.a, yRef + st.begin.boven * schaal},
                                           {st.e, yRef + st.eind.boven * schaal},
                                           {st.e, yRef + st.eind.onder * schaal}};
        kpg_SetKwast(ctx, true, vul);
        kpg_SetPen(ctx, VollePen(kZwart, 2));
        kpg_Polygon(ctx, vorm);
        kpg_PolyLine(ctx, {vorm[0], vorm[1], vorm[2], vorm[3], vorm[0]});
        kpg_SetKwast(ctx, false, 0);
        if (metRegios && st.sector >= 0)
            kpg_Add_Polygon_Rgn(ctx, regios, vorm, nullptr, 17, st.sector, 1, 0, 0);
    }
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    kpg_Line(ctx, 0, basis / 4, 0, 9 * basis / 4);
    for (const Stuk& st : stukken)
        kpg_Line(ctx, st.e, basis / 4, st.e, 9 * basis / 4);
}

// Bedding: strokes under each bedded sector (Bedding above 0.1) c = Steunp / 2 apart, at most 8, with
// ticks at its ends where no support stands.
void TekenBedding(tagTHDC* ctx, KpModel& m, int balk, const std::vector<OnderverdelingsPunt>& punten)
{
    const Balk* b = GetBalk(m, balk);
    if (!b->sectoren)
        return;
    const double c = Steunp() / 2, L = GetBalkLengte(m, balk);
    auto steunpuntOp = [&](double x) {
        for (const OnderverdelingsPunt& p : punten)
            if (p.number > 0 && std::abs(p.position - x) < 0.001)
                return true;
        return false;
    };
    // Bedded stretches: consecutive bedded sectors, split where a support stands.
    std::vector<std::pair<double, double>> stukken;
    double pos = 0;
    for (int s = 0; s < b->sectoren->count; ++s) {
        const Sector* se = b->sectoren->At<Sector>(s);
        const double x1 = pos, x2 = std::min<double>(pos + se->Length, L);
        pos = x2;
        if (!(se->Bedding > 0.1) || x2 - x1 < 1e-6)
            continue;
        if (!stukken.empty() && std::abs(stukken.back().second - x1) < 0.001 && !steunpuntOp(x1))
            stukken.back().second = x2;
        else
            stukken.push_back({x1, x2});
    }
    std::vector<std::pair<double, double>> gesplitst;
    for (const auto& [a, e] : stukken) {
        double begin = a;
        for (const OnderverdelingsPunt& p : punten)
            if (p.number > 0 && p.position > begin + 0.001 && p.position < e - 0.001) {
                gesplitst.push_back({begin, p.position});
                begin = p.position;
            }
        gesplitst.push_back({begin, e});
    }
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    for (const auto& [x1, x2] : gesplitst) {
        const double lengte = x2 - x1;
        double e = lengte < 2 * c ? (x1 + x2) / 2 : x1 + (lengte < 10 * c ? 2 * c : 6 * c);
        for (int n = 0; n < 8 && e <= x2 + 1e-9; ++n, e += c)
            kpg_Line(ctx, e, 0, e - c, -c);
        // Ticks where the stretch ends without a support (the beam's ends count as supported).
        if (x1 > 0.001 && !steunpuntOp(x1))
            kpg_Line(ctx, x1, 0, x1, -Steunp() / 4);
        if (x2 < L - 0.001 && !steunpuntOp(x2))
            kpg_Line(ctx, x2, 0, x2, -Steunp() / 4);
    }
}

// ---- span loads ------------------------------------------------------------------------------

// Highest base over [x1, x2] of the symbols drawn so far (a list of drawn ranges with their tops).
struct Stapel {
    struct Stuk {
        double x1, x2, h1, h2;
    };
    std::vector<Stuk> stukken;
    double Hoogte(double x1, double x2) const
    {
        double h = 0;
        for (const Stuk& s : stukken)
            if (x1 < s.x2 - 0.001 && x2 > s.x1 + 0.001)
                h = std::max({h, s.h1, s.h2});
        return h;
    }
};

// ---- crane-runway systems ----------------------------------------------------------------------

}  // namespace

double MaxMeeloopAfstand(const VrDynArray& lasten, int i)
{
    double d = 0;
    for (int j = i + 1; j < lasten.count; ++j) {
        const VeldLast* v = lasten.At<VeldLast>(j);
        if (v->Type == 15 || v->Type == 16)
            break;
        if (v->Type == 17)
            d = std::max(d, double(v->Distance));
    }
    return d;
}

double KraanStelselEinde(const VrDynArray& lasten, int i)
{
    const VeldLast* v = lasten.At<VeldLast>(i);
    double eind = double(v->Distance) + v->Length;
    for (int j = i + 1; j < lasten.count; ++j)
        if (lasten.At<VeldLast>(j)->Type == 16)
            eind = std::min(eind, KraanStelselEinde(lasten, j) - MaxMeeloopAfstand(lasten, j));
    return eind;
}

namespace {

// The extent line of a crane system: arrowheads at both ends, the line, and ticks at every step of the
// reference wheel.
void TekenStelselMaatlijn(tagTHDC* ctx, double x1, double x2, double y, double u0, double stap, double grens, double m)
{
    kpg_SetPen(ctx, LaagPen(kKleurMaatv));
    const double mx = m * ctx->fig.ySchaal / ctx->fig.xSchaal;  // the same page size along the beam
    kpg_Line(ctx, x1, y, x2, y);
    kpg_PolyLine(ctx, {{x1 + mx, y + m}, {x1, y}, {x1 + mx, y - m}});
    kpg_PolyLine(ctx, {{x2 - mx, y + m}, {x2, y}, {x2 - mx, y - m}});
    if (stap >= 0.01)
        for (double u = u0 + stap; u <= grens && u < x2 + 1e6; u += stap)
            kpg_Line(ctx, u, y - m / 2, u, y + m / 2);
}

// A point load of span load i: a thick arrow of length |lengte| standing on `voet` at x (head at most 2.5 mm), its
// region (kind 11, sub-index 4) and, for a value q above 0.001, the label "<oms> |q|" beside it at half height.
// Returns the arrow's top.
double TekenPuntlastPijl(tagTHDC* ctx, KpgRegioTabel* regios, int balk, int i, double x, double voet, double lengte,
                         const std::string& oms, double q)
{
    const double top = voet + std::abs(lengte);
    KpgPen pen = LaagPen(kKleurPlast);
    pen.stijl = 0;
    pen.breedte = 2;
    kpg_SetPen(ctx, pen);
    kpg_SetKwast(ctx, true, LaagKleur(kKleurPlast));
    kpg_Line(ctx, x, top, x, voet);
    const double pijl = std::min(std::abs(lengte) * 0.2, Mm(ctx, 2.5));
    kpg_Polygon(ctx, {{x, voet}, {x - pijl / 2, voet + pijl}, {x + pijl / 2, voet + pijl}});
    kpg_SetKwast(ctx, false, 0);
    kpg_Add_Rect_Rgn(ctx, regios, x - 0.2 * std::abs(lengte), voet, x + 0.2 * std::abs(lengte), top, nullptr, 11, i, 4,
                     balk, 0);
    if (std::abs(q) > 0.001) {
        kpg_SetTextColor(ctx, LaagKleur(kKleurPlast));
        kpg_TextOutCol(ctx, x + LetterMaat(ctx).w, voet + std::abs(lengte) / 2, MaakLastLabel(oms, std::abs(q)).c_str(),
                       1, std::abs(q));
        kpg_SetTextColor(ctx, kZwart);
    }
    return top;
}

void TekenKraanStelsels(tagTHDC* ctx, const VrDynArray& l, int balk, double pFactor, double mmX, Stapel& stapel,
                        KpgRegioTabel* regios)
{
    const double h = LetterMaat(ctx).h;
    double niveau = 0, systeemStart = 0, verst = -1e35, vorigVerst = -1e35, systeemTop = 0;
    int systeemType = 0;
    auto wiel = [&](int i, double x, double q) {
        const double lengte = PuntlastLengte(pFactor, std::abs(q) < 1e-5 ? 1e-5 : q, mmX);
        systeemTop = std::max(systeemTop, TekenPuntlastPijl(ctx, regios, balk, i, x, niveau, lengte, "", q));
    };
    for (int i = 0; i < l.count; ++i) {
        const VeldLast* v = l.At<VeldLast>(i);
        if (v->Type == 15 || v->Type == 16) {
            // A new system: the running level rises above the previous system's wheels.
            if (systeemType != 0)
                niveau = systeemTop + h / 3;
            if (systeemType == 16)
                vorigVerst = verst;
            const double x = v->Distance, lengte = std::max(0.0f, v->Length);
            niveau = std::max(niveau, stapel.Hoogte(x + 0.001, x + lengte - 0.001) + h / 2);
            const double eind = v->Type == 15 ? x + lengte : KraanStelselEinde(l, i);
            const double w = MaxMeeloopAfstand(l, i);
            const double u0 = v->Type == 15 ? x : std::max(x, vorigVerst - v->LoadEnd);
            const double lijnY = niveau + std::abs(PuntlastLengte(pFactor, v->LoadStart, mmX)) / 2 - h / 3;
            TekenStelselMaatlijn(ctx, x, eind, lijnY, u0, v->LoadEnd, eind + 0.001 - w, h / 3);
            systeemStart = x;
            systeemType = v->Type;
            systeemTop = niveau;
            verst = x;
            wiel(i, x, v->LoadStart);
        } else if (v->Type == 17 && systeemType != 0) {
            const double x = systeemStart + v->Distance;
            if (systeemType == 16)
                verst = std::max(verst, x);
            wiel(i, x, v->LoadStart);
        }
    }
    if (systeemType != 0)
        stapel.stukken.push_back({0, 1e6, systeemTop, systeemTop});
}

// The span loads of a beam in a load case with their positions as the analysis takes them: derived from their
// references, distances and lengths (PasVeldlastenAan) on the list, which is then put back byte for byte, since
// painting never changes the model.
std::vector<VeldLast> LastenMetPosities(Balk& b, int geval)
{
    std::vector<VeldLast> uit;
    VrDynArray* l = KpVeldlastLijst(b, geval);
    if (!l || l->count <= 0)
        return uit;
    const auto* begin = static_cast<const uint8_t*>(l->data);
    const std::vector<uint8_t> bewaard(begin, begin + static_cast<size_t>(l->count) * sizeof(VeldLast));
    PasVeldlastenAan(b, geval);
    for (int i = 0; i < l->count; ++i)
        uit.push_back(*l->At<VeldLast>(i));
    std::memcpy(l->data, bewaard.data(), bewaard.size());
    return uit;
}

// `snede`, when given, collects the loads at the beam's section position for the section panel.
void TekenVeldlastenBalk(tagTHDC* ctx, KpModel& m, int balk, int geval, KpgRegioTabel* regios,
                         std::vector<SnedeLast>* snede = nullptr)
{
    Balk* b = GetBalk(m, balk);
    const double sectie = b->rec.PositionSection;
    if (geval < 0 || geval >= kMaxBelGevallen)
        return;
    VrDynArray* l = KpVeldlastLijst(*b, geval);
    if (!l || l->count == 0)
        return;
    const TekenAfmetingen& w = Wereld();
    const double mmX = 1 / kMmPerPixel / ctx->fig.xSchaal;  // model units of one page millimetre
    Stapel stapel;
    kpg_InitTxtCol(ctx, 25);
    const std::vector<VeldLast> lasten = LastenMetPosities(*b, geval);
    auto Last = [&](int i) { return &lasten[static_cast<size_t>(i)]; };
    // Q-loads (type 1): factor = size / largest value.
    double qmax = 0, pmax = 0.01;
    for (int i = 0; i < l->count; ++i) {
        const VeldLast* v = Last(i);
        if (v->Type == 1)
            qmax = std::max({qmax, std::abs(double(v->LoadStart)), std::abs(double(v->LoadEnd))});
        if (v->Type == 8)
            pmax = std::max(pmax, std::abs(double(v->LoadStart)));
    }
    const double qFactor = w.w[3] / (qmax > 0 ? qmax : 1);
    const double pFactor = w.w[4] / pmax;
    std::vector<int> volgorde(static_cast<size_t>(l->count));
    for (int i = 0; i < l->count; ++i)
        volgorde[static_cast<size_t>(i)] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int c) {
        return Last(a)->PositionStart < Last(c)->PositionStart;
    });
    for (int i : volgorde) {
        const VeldLast* v = Last(i);
        if (v->Type != 1)
            continue;
        const double x1 = v->PositionStart, x2 = std::max<double>(v->PositionEnd, x1 + 1e-5);
        const double q1 = v->LoadStart, q2 = v->LoadEnd;
        if (std::abs(q1) < 1e-5 && std::abs(q2) < 1e-5)
            continue;
        double f = qFactor;
        const double hmax = f * std::max(std::abs(q1), std::abs(q2));
        if (hmax * ctx->fig.xSchaal < 40)
            f = 40 / ctx->fig.xSchaal / std::max(std::abs(q1), std::abs(q2));
        const double base = stapel.Hoogte(x1, x2);
        if (snede && sectie >= x1 && sectie < x2)
            VoegSnedeLastToe(*snede, {i, 1, base, f, q1 + (q2 - q1) * (sectie - x1) / (x2 - x1), v->EccentricityY});
        const double h1 = f * std::abs(q1), h2 = f * std::abs(q2) * ((q1 < -1e-5) != (q2 < -1e-5) ? -1 : 1);
        KpgPen pen = LaagPen(kKleurQlast);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        std::vector<KpgPunt> omtrek = {{x1, base}, {x1, base + h1}, {x2, base + h2}, {x2, base}};
        if (std::abs(base) > 0.01)
            omtrek.push_back({x1, base});
        kpg_PolyLine(ctx, omtrek);
        kpg_Add_Polygon_Rgn(ctx, regios, {{x1, base}, {x1, base + h1}, {x2, base + h2}, {x2, base}}, nullptr, 11, i, 4,
                            balk, 0);
        // Arrows.
        const double L = x2 - x1, hm = f * std::max(std::abs(q1), std::abs(q2));
        const int n = std::clamp(static_cast<int>(std::ceil(L / std::max(L / 20, hm) - 0.5)), 1, 20);
        const double d = L / n;
        kpg_SetKwast(ctx, true, LaagKleur(kKleurQlast));
        for (double x = x1 + d / 2; x <= x2 - d / 4; x += d) {
            const double q = q1 + (q2 - q1) * (x - x1) / L;
            const double lengte = std::abs(q) * f;
            if (lengte <= 0)
                continue;
            const double top = base + lengte;
            kpg_Line(ctx, x, top, x, base);
            const double pijl = std::min(lengte * 0.3, Mm(ctx, 1.5));
            kpg_Polygon(ctx, {{x, base}, {x - pijl / 2, base + pijl}, {x + pijl / 2, base + pijl}});
        }
        kpg_SetKwast(ctx, false, 0);
        // Labels.
        const std::string oms = Naam(v->Description, 20);
        const double y = base + hm / 4;
        kpg_SetTextColor(ctx, LaagKleur(kKleurQlast));
        if (std::abs(q2 - q1) / L < 0.001) {
            kpg_TextOutCol(ctx, (x1 + x2) / 2, y, MaakLastLabel(oms, std::abs(q1)).c_str(), 1, std::abs(q1));
        } else {
            const double marge = 2 / ctx->fig.xSchaal;
            if (std::abs(q1) > 0.001)
                kpg_TextOutCol(ctx, x1 + marge, y, MaakLastLabel(oms, std::abs(q1)).c_str(), 0, std::abs(q1));
            if (std::abs(q2) > 0.001)
                kpg_TextOutCol(ctx, x2 - marge, y, MaakLastLabel("", std::abs(q2)).c_str(), 7, std::abs(q2));
        }
        kpg_SetTextColor(ctx, kZwart);
        stapel.stukken.push_back({x1, x2, base + std::abs(h1), base + std::abs(h2)});
    }
    // Point loads (type 8): arrows down to the top of what lies below, at least 40 mm long.
    for (int i : volgorde) {
        const VeldLast* v = Last(i);
        if (v->Type != 8)
            continue;
        const double x = v->PositionStart;
        double waarde = v->LoadStart;
        if (std::abs(waarde) < 1e-5)
            waarde = 1e-5;
        const double lengte = PuntlastLengte(pFactor, waarde, mmX);
        const double base = stapel.Hoogte(x - 0.01, x + 0.01);
        if (snede && x >= sectie && x <= sectie + 0.5)
            VoegSnedeLastToe(*snede, {i, 8, base, lengte / waarde, waarde, v->EccentricityY});
        TekenPuntlastPijl(ctx, regios, balk, i, x, base, lengte, Naam(v->Description, 20), v->LoadStart);
        stapel.stukken.push_back({x - 0.01, x + 0.01, base + std::abs(lengte) / 3, base + std::abs(lengte) / 3});
    }
    // Torsion moments (type 9): a double arrow along the beam of length factor x value, stacked on what lies
    // below; the factor is half the torsion size over the largest value.
    {
        double tmax = 0.01;
        for (int i = 0; i < l->count; ++i)
            if (Last(i)->Type == 9)
                tmax = std::max(tmax, std::abs(double(Last(i)->LoadStart)));
        const double tFactor = w.w[6] * 0.5 / tmax;
        double vorigeRechts = -1e35, vorigeTop = 0;
        for (int i : volgorde) {
            const VeldLast* v = Last(i);
            if (v->Type != 9)
                continue;
            const double x = v->PositionStart;
            double waarde = v->LoadStart;
            if (std::abs(waarde) < 1e-5)
                waarde = 1e-5;
            double f = tFactor;
            if (std::abs(waarde * f) < 40 * mmX)
                f = 40 * mmX / std::abs(waarde);
            const double lengte = f * waarde, hw = std::abs(lengte) / 2;
            double base = stapel.Hoogte(x - hw, x + hw);
            if (x - hw <= vorigeRechts)
                base = std::max(base, vorigeTop);
            if (snede && x >= sectie && x <= sectie + 0.5)
                VoegSnedeLastToe(*snede, {i, 9, base, f, waarde, v->EccentricityY});
            const double h = std::abs(0.2 * lengte), ym = base + h;
            KpgPen pen = LaagPen(kKleurPlast);
            pen.stijl = 0;
            kpg_SetPen(ctx, pen);
            kpg_SetKwast(ctx, true, LaagKleur(kKleurPlast));
            // The unit double arrow turned a quarter: (px, py) -> (-py, px), scaled by the length and placed
            // with its tip at x + length / 2.
            const KpgPunt vorm[] = {{0, 0}, {-0.1, 0.2}, {0.1, 0.2}, {0, 0}, {0, 0.2}, {-0.1, 0.4}, {0.1, 0.4}, {0, 0.2}, {0, 1}};
            auto punt = [&](const KpgPunt& q) { return KpgPunt{x + lengte / 2 - q.y * lengte, ym + q.x * lengte}; };
            kpg_Polygon(ctx, {punt(vorm[0]), punt(vorm[1]), punt(vorm[2])});
            kpg_Polygon(ctx, {punt(vorm[4]), punt(vorm[5]), punt(vorm[6])});
            kpg_Line(ctx, punt(vorm[0]).x, ym, punt(vorm[8]).x, ym);
            kpg_SetKwast(ctx, false, 0);
            kpg_Line(ctx, x, ym - 15 * mmX * ctx->fig.xSchaal / ctx->fig.ySchaal, x,
                     ym + 15 * mmX * ctx->fig.xSchaal / ctx->fig.ySchaal);
            kpg_Add_Rect_Rgn(ctx, regios, x - hw, ym + 0.2 * std::abs(lengte), x + hw, ym - 0.2 * std::abs(lengte), nullptr,
                             11, i, 4, balk, 0);
            if (std::abs(v->LoadStart) > 0.001) {
                kpg_SetTextColor(ctx, LaagKleur(kKleurPlast));
                kpg_TextOutCol(ctx, x, ym + 0.2 * std::abs(lengte),
                               MaakLastLabel(Naam(v->Description, 20), std::abs(v->LoadStart)).c_str(), -2,
                               std::abs(v->LoadStart));
                kpg_SetTextColor(ctx, kZwart);
            }
            vorigeRechts = x + hw;
            vorigeTop = base + 0.4 * std::abs(lengte);
            stapel.stukken.push_back({x - hw, x + hw, vorigeTop, vorigeTop});
        }
    }
    // Moments (type 12): curved arrows, stacked ones 1.3, 1.6 ... times the size.
    std::vector<double> mpos;
    std::vector<int> mIdx;
    for (int i : volgorde)
        if (Last(i)->Type == 12) {
            mpos.push_back(Last(i)->PositionStart);
            mIdx.push_back(i);
        }
    const std::vector<double> grootten = MomentGrootten(mpos, w.w[5] * 0.3);
    for (size_t k = 0; k < mIdx.size(); ++k) {
        const VeldLast* v = Last(mIdx[k]);
        const double x = v->PositionStart, s = grootten[k];
        const double u = v->LoadStart >= 0 ? 1 : -1;
        KpgPen pen = LaagPen(kKleurMlast);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        kpg_SetKwast(ctx, true, LaagKleur(kKleurMlast));
        kpg_Line(ctx, x, 0, x, -20 / ctx->fig.ySchaal);
        kpg_PolyPolyLine(ctx, v->LoadStart >= 0 ? kpg_GetPolyObj_MomPijlPos() : kpg_GetPolyObj_MomPijlNeg(), x, 0, 0,
                         2 * s);
        kpg_SetKwast(ctx, false, 0);
        kpg_Add_Polygon_Rgn(ctx, regios,
                            {{x + 0.9 * u * s, 0}, {x + 1.1 * u * s, 0}, {x + 0.77 * u * s, -0.77 * s}, {x, -1.1 * s},
                             {x, -0.9 * s}, {x + 0.63 * u * s, -0.63 * s}},
                            nullptr, 11, mIdx[k], 4, balk, 0);
        if (std::abs(v->LoadStart) > 0.001) {
            kpg_SetTextColor(ctx, LaagKleur(kKleurMlast));
            kpg_TextOutCol(ctx, x + u * s, -s, MaakLastLabel(Naam(v->Description, 20), std::abs(v->LoadStart)).c_str(),
                           u > 0 ? 1 : 5, std::abs(v->LoadStart));
            kpg_SetTextColor(ctx, kZwart);
        }
    }
    TekenKraanStelsels(ctx, *l, balk, pFactor, mmX, stapel, regios);
    TxtColPlot(ctx);
}

// ---- result diagram ------------------------------------------------------------------------

double Grootheid(const kprekdrv::KpDiagramPunt& p, int groep)
{
    switch (groep) {
    case 0: return p.w;
    case 1: return p.V;
    case 10: return p.T;
    default: return p.M;
    }
}

struct Label {
    double x, y, w, h, waarde;
    int uitlijning;
    std::string tekst;
};

// Value labels of the diagrams of one picture: a label that overlaps a larger one is left out, one that
// overlaps a smaller one replaces it.
class WaardeLabels {
public:
    // `bezet`: rectangles (device units) a label keeps clear of (the support symbols and their names): it moves
    // away from the beam line until it does.
    WaardeLabels(tagTHDC* ctx, const Rechthoeken* bezet) : ctx_(ctx), bezet_(bezet) {}
    // Sign switch: bit 0 admits negative values, bit 1 positive ones.
    void Neem(double x, double v, double factor, double schaal, int decimalen, int tekens)
    {
        const double w = v * factor;
        if (!(std::abs(w) > std::pow(10.0, -decimalen)))
            return;
        if ((w < 0 && !(tekens & 1)) || (w > 0 && !(tekens & 2)))
            return;
        Label lb;
        lb.x = x;
        lb.y = w * schaal;
        lb.waarde = w;
        lb.tekst = FormatWaardeNauwkeurigheid("%.*f", w, decimalen);
        lb.uitlijning = w < 0 ? 10 : -2;
        VrijVanBezet(lb);
        const auto r = Rechthoek(lb);
        lb.w = r[2] - r[0];
        lb.h = r[3] - r[1];
        for (size_t i = 0; i < labels_.size(); ++i) {
            const Label& a = labels_[i];
            const auto ra = Rechthoek(a);
            const int c = VergelijkWaardeLabels(ra[0], ra[1], a.w, a.h, a.waarde, r[0], r[1], lb.w, lb.h, w);
            if (c == 1 || c == 2) {
                if (std::abs(w) <= std::abs(a.waarde))
                    return;
                labels_.erase(labels_.begin() + static_cast<long>(i));
                --i;
            }
        }
        labels_.push_back(lb);
    }
    void Schrijf(KpgRgb kleur)
    {
        kpg_SetTextColor(ctx_, kleur);
        for (const Label& lb : labels_)
            kpg_TextOut(ctx_, lb.x, lb.y, lb.tekst.c_str(), lb.uitlijning);
        kpg_SetTextColor(ctx_, kZwart);
    }

private:
    static bool Overlapt(const std::array<double, 4>& a, const std::array<double, 4>& b)
    {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    }
    // Moves a label away from the beam line (down below it, up above it) past every occupied rectangle it meets.
    void VrijVanBezet(Label& lb) const
    {
        if (!bezet_ || !(ctx_->fig.ySchaal > 0))
            return;
        for (int ronde = 0; ronde < 8; ++ronde) {
            const auto r = Rechthoek(lb);
            bool verschoven = false;
            for (const auto& b : *bezet_) {
                if (!Overlapt(r, b))
                    continue;
                // Device y runs down: a label below the line goes under the rectangle, one above over it.
                const double dy = lb.waarde < 0 ? b[3] - r[1] + 1 : r[3] - b[1] + 1;
                lb.y += (lb.waarde < 0 ? -dy : dy) / ctx_->fig.ySchaal;
                verschoven = true;
                break;
            }
            if (!verschoven)
                return;
        }
    }
    std::array<double, 4> Rechthoek(const Label& lb) const
    {
        const KpgPunt p = kpg_Punt3d(ctx_, lb.x, lb.y, 0);
        return kpg_TekstRechthoek(ctx_, p.x, p.y, lb.tekst, lb.uitlijning);
    }
    tagTHDC* ctx_;
    const Rechthoeken* bezet_;
    std::vector<Label> labels_;
};

// The labels of one line: its start and end, both values at a jump and the extremes in between.
void LabelsVanLijn(WaardeLabels& labels, const std::vector<kprekdrv::KpDiagramPunt>& pt, int groep, double factor,
                   double schaal, int tekens)
{
    if (pt.empty())
        return;
    const int decimalen = groep == 2 || groep == 0 ? 2 : 1;
    const double drempel = std::pow(10.0, -decimalen);
    labels.Neem(pt.front().positie, Grootheid(pt.front(), groep), factor, schaal, decimalen, tekens);
    for (size_t i = 1; i + 1 < pt.size(); ++i) {
        const double a = Grootheid(pt[i - 1], groep), b = Grootheid(pt[i], groep), c = Grootheid(pt[i + 1], groep);
        const bool sprong = std::abs(pt[i + 1].positie - pt[i].positie) < 1e-6 && std::abs(c - b) * factor > drempel;
        if (sprong) {
            labels.Neem(pt[i].positie, b, factor, schaal, decimalen, tekens);
            labels.Neem(pt[i + 1].positie, c, factor, schaal, decimalen, tekens);
        } else if ((b >= a && b > c) || (b <= a && b < c)) {
            labels.Neem(pt[i].positie, b, factor, schaal, decimalen, tekens);
        }
    }
    labels.Neem(pt.back().positie, Grootheid(pt.back(), groep), factor, schaal, decimalen, tekens);
}

std::vector<KpgPunt> DiagramLijn(const std::vector<kprekdrv::KpDiagramPunt>& pt, int groep, double factor,
                                 double schaal, double L)
{
    std::vector<KpgPunt> lijn;
    if (groep != 0)
        lijn.push_back({std::max(0.0, pt.front().positie), 0});
    for (const auto& p : pt) {
        double v = Grootheid(p, groep) * factor;
        if (std::abs(v) < 1e-15)
            v = 0;
        lijn.push_back({p.positie, v * schaal});
    }
    if (groep != 0)
        lijn.push_back({std::min(L, pt.back().positie), 0});
    return lijn;
}

// The diagram of one line (the curve closed to the axis for forces, hatched at least 20 device units
// apart and at jumps), or of an envelope (upper and lower line, hatched between them).
void TekenResultaatDiagram(tagTHDC* ctx, const BalkDiagram& d, int groep, double factor, double schaal, double L,
                           const Rechthoeken* bezet)
{
    if (d.boven.empty())
        return;
    KpgPen pen = LaagPen(kKleurMlijn);
    pen.stijl = 0;
    pen.breedte = 2;
    const std::vector<KpgPunt> boven = DiagramLijn(d.boven, groep, factor, schaal, L);
    const std::vector<KpgPunt> onder = d.omhullend ? DiagramLijn(d.onder, groep, factor, schaal, L)
                                                   : std::vector<KpgPunt>{};
    KpgPen arcering = pen;
    arcering.breedte = 1;
    kpg_SetPen(ctx, arcering);
    if (groep != 0) {
        double laatste = -1e300;
        if (!d.omhullend) {
            for (size_t i = 0; i < boven.size(); ++i) {
                const KpgPunt& q = boven[i];
                const bool sprong = i + 1 < boven.size() && std::abs(boven[i + 1].x - q.x) < 1e-6;
                if (sprong || (q.x - laatste) * ctx->fig.xSchaal > 20) {
                    kpg_Line(ctx, q.x, 0, q.x, q.y);
                    laatste = q.x;
                }
            }
        } else if (onder.size() == boven.size()) {
            for (size_t i = 0; i < boven.size(); ++i)
                if ((boven[i].x - laatste) * ctx->fig.xSchaal > 20) {
                    kpg_Line(ctx, boven[i].x, onder[i].y, boven[i].x, boven[i].y);
                    laatste = boven[i].x;
                }
        }
    }
    kpg_SetPen(ctx, pen);
    kpg_PolyLine(ctx, boven);
    if (d.omhullend)
        kpg_PolyLine(ctx, onder);

    WaardeLabels labels(ctx, bezet);
    if (!d.omhullend) {
        LabelsVanLijn(labels, d.boven, groep, factor, schaal, 3);
    } else {
        // The upper line names its positive values, the lower line its negative ones.
        LabelsVanLijn(labels, d.boven, groep, factor, schaal, 2);
        LabelsVanLijn(labels, d.onder, groep, factor, schaal, 1);
    }
    labels.Schrijf(LaagKleur(kKleurMwaarde));
}

// Reactions under the supports of the beam: the first "F:%.1f" (an envelope "Fmin:%.1f" and one text
// height lower "Fmax:%.1f"), later ones "%.1f", the decimals following the size of the value (at most 2).
void TekenReactiesAanzicht(tagTHDC* ctx, KpModel& m, const std::vector<OnderverdelingsPunt>& punten,
                           const std::vector<SteunpuntReactie>& reacties, bool omhullend, double y, double h)
{
    if (reacties.empty())
        return;
    bool eerste = true;
    kpg_SetTextColor(ctx, LaagKleur(kKleurMwaarde));
    auto tekst = [](const char* formaat, double w) {
        // The table's "%.1f" with a decimal count that follows the value.
        std::string f = formaat;
        const size_t p = f.find("%.1f");
        if (p != std::string::npos)
            f.replace(p, 4, "%.*f");
        return FormatWaardeNauwkeurigheid(f.c_str(), w, 2);
    };
    (void)m;
    for (const OnderverdelingsPunt& p : punten) {
        if (p.number <= 0 || p.number > static_cast<int>(reacties.size()))
            continue;
        const SteunpuntReactie& r = reacties[static_cast<size_t>(p.number - 1)];
        if (!r.geldig || (std::abs(r.max) <= 0.01 && std::abs(r.min) <= 0.01))
            continue;
        if (!omhullend) {
            const std::string t = tekst(GrUitWinTekst(eerste ? 44 : 43), r.max);
            kpg_TextOut(ctx, p.position, y, t.c_str(), 4);
        } else {
            const std::string t1 = tekst(GrUitWinTekst(eerste ? 41 : 43), r.min);
            const std::string t2 = tekst(GrUitWinTekst(eerste ? 42 : 43), r.max);
            kpg_TextOut(ctx, p.position, y, t1.c_str(), 4);
            kpg_TextOut(ctx, p.position, y - h, t2.c_str(), 4);
        }
        eerste = false;
    }
    kpg_SetTextColor(ctx, kZwart);
}

}  // namespace

// ---- public helpers ----------------------------------------------------------------------

std::vector<OnderverdelingsPunt> AanzichtBalkPunten(KpModel& m, int balk)
{
    std::vector<OnderverdelingsPunt> uit;
    if (balk < 0 || balk >= GetAantalBalken(m))
        return uit;
    const Balk* b = GetBalk(m, balk);
    std::vector<BalkPositie> posities;
    int16_t code = 4;
    double lengte = 0;
    BepaalPositiesOpBalk(m, balk, posities, code, lengte, 0.1);
    const float L = GetBalkLengte(m, balk);
    VrDynArray* lijst = nullptr;
    if (!VrGArrayCreate(&lijst, sizeof(OnderverdelingsPunt), kMaxSectoren, 16))
        return uit;
    VoegOnderverdelingspuntToe(lijst, 0.0f, 0, "...", 1, -1, -1, 0);
    VoegOnderverdelingspuntToe(lijst, L, 0, "...", 1, -1, -1, 0);
    for (int i = 0; i < lijst->count; ++i)
        lijst->At<OnderverdelingsPunt>(i)->sector = -1;
    float s = 0;
    for (int k = 0; b->sectoren && k < b->sectoren->count; ++k) {
        const Sector& sec = *b->sectoren->At<Sector>(k);
        s = std::min(s + sec.Length, L);
        VoegOnderverdelingspuntToe(lijst, s, -1, nullptr, sec.HingeEnd, k, -1, 0);
        if (s >= L)
            break;
    }
    for (const BalkPositie& p : posities) {
        if (p.steunpunt <= 0)
            continue;
        char c[3];
        int16_t tekens[3];
        BepaalSteunpuntCode(m, balk, p.steunpunt - 1, c, tekens);
        const int i = VoegOnderverdelingspuntToe(lijst, p.positie, p.steunpunt, nullptr, -1, -1, -1, 0);
        if (i < 0)
            continue;
        OnderverdelingsPunt& pt = *lijst->At<OnderverdelingsPunt>(i);
        std::memcpy(pt.code, c, 3);
        std::memcpy(pt.marks, tekens, sizeof tekens);
    }
    uit.assign(lijst->At<OnderverdelingsPunt>(0), lijst->At<OnderverdelingsPunt>(0) + lijst->count);
    VrGArrayDestroy(&lijst);
    return uit;
}

int VoegMaatPuntToe(std::vector<MaatPunt>& lijst, const MaatPunt& p)
{
    size_t i = 0;
    while (i < lijst.size() && lijst[i].positie < p.positie - 0.001)
        ++i;
    if (i < lijst.size() && lijst[i].positie < p.positie + 0.001)
        return 1;
    lijst.insert(lijst.begin() + static_cast<long>(i), p);
    return 1;
}

std::vector<MaatPunt> VeldMaatPunten(KpModel& m, int balk, double rijHoogte)
{
    std::vector<MaatPunt> pos;
    if (balk < 0 || balk >= GetAantalBalken(m))
        return pos;
    Balk* b = GetBalk(m, balk);
    if (!b->velden)
        return pos;
    const int sleutel = static_cast<int>(std::lround(rijHoogte * 1000));
    VoegMaatPuntToe(pos, {0, b->velden, 0, 0, -1, sleutel, 0});
    double som = 0;
    for (int i = 0; i < b->velden->count && i < 250; ++i) {
        const float l = *b->velden->At<float>(i);
        if (!(l > 0))
            break;
        som += l;
        VoegMaatPuntToe(pos, {som, b->velden, 0, 0, i, sleutel, 0});
    }
    if (const VrDynArray* st = m.g_pStramienen) {
        const BalkRecord& r = b->rec;
        const double L = GetBalkLengte(m, balk);
        for (int i = 0; i < st->count; ++i) {
            const Stramien* g = st->At<Stramien>(i);
            double xs = 0, ys = 0, u = 0, w = 0;
            if (!GetSnyPunt2lijnen(r.Xstart, r.Ystart, r.Xend, r.Yend, g->Xstart, g->Ystart, g->Xend, g->Yend, &xs, &ys,
                                   &u, &w))
                continue;
            if (u >= -0.001 && u <= 1.001 && w >= -0.01 && w <= 1.01)
                VoegMaatPuntToe(pos, {u * L, nullptr, 0, 0, 0, 0, 0});
        }
    }
    return pos;
}

std::vector<double> VeldMaatPosities(KpModel& m, int balk)
{
    std::vector<double> uit;
    for (const MaatPunt& p : VeldMaatPunten(m, balk, 0))
        uit.push_back(p.positie);
    return uit;
}

void TekenOptimalisatieWaardenAanzicht(tagTHDC* ctx, KpModel& m, const std::vector<OnderverdelingsPunt>& punten,
                                       const std::vector<SteunpuntReactie>& reacties, bool huidig, double y,
                                       double& som)
{
    (void)m;
    kpg_SetTextColor(ctx, huidig ? kZwart : KpgMaakRgb(192, 192, 192));
    kpg_InitTxtCol(ctx, 25);
    for (const OnderverdelingsPunt& p : punten) {
        if (p.number <= 0 || p.number > static_cast<int>(reacties.size()))
            continue;
        const SteunpuntReactie& r = reacties[static_cast<size_t>(p.number - 1)];
        if (!r.geldig)
            continue;
        if (std::abs(r.max) < 1e10) {
            kpg_FloatOutCol(ctx, p.position, y, r.max, "%.1f", 4, std::abs(r.max));
            som += r.max;
        } else {
            kpg_TextOutCol(ctx, p.position, y, "***", 4, 1e10);
        }
    }
    TxtColPlot(ctx);
    kpg_SetTextColor(ctx, kZwart);
}

double SomSteunpuntReactiesBalk(const std::vector<OnderverdelingsPunt>& punten,
                                const std::vector<SteunpuntReactie>& reacties, bool optimalisatie)
{
    if (!optimalisatie || reacties.empty())
        return 0;
    double som = 0;
    for (const OnderverdelingsPunt& p : punten)
        if (p.number > 0 && p.number <= static_cast<int>(reacties.size())) {
            const SteunpuntReactie& r = reacties[static_cast<size_t>(p.number - 1)];
            if (r.geldig && std::abs(r.max) < 1e10)
                som += r.max;
        }
    return som;
}

std::string FormatMaatTekst(double tekenBreedte, double waarde)
{
    std::string t = FormatGetal("%.3f", waarde);
    if (t.size() * tekenBreedte > 0.9 * waarde && t.find('.') != std::string::npos) {
        if (t.rfind("0.", 0) == 0)
            t.erase(0, 1);
        else if (t.rfind("-0.", 0) == 0)
            t.erase(1, 1);
        while (!t.empty() && t.back() == '0')
            t.pop_back();
        if (!t.empty() && t.back() == '.')
            t.pop_back();
    }
    return t;
}

std::string MaakLastLabel(const std::string& omschrijving, double waarde)
{
    std::string v = FormatGetal("%.3f", waarde);
    while (!v.empty() && v.back() == '0')
        v.pop_back();
    if (!v.empty() && v.back() == '.')
        v.pop_back();
    std::string o = omschrijving;
    while (!o.empty() && o.back() == ' ')
        o.pop_back();
    if (o.empty())
        return v;
    const unsigned char c = static_cast<unsigned char>(o.back());
    return std::isalnum(c) ? o + "=" + v : o + v;
}

std::vector<double> MomentGrootten(const std::vector<double>& posities, double grootte)
{
    std::vector<double> g;
    double groei = 1;
    for (size_t i = 0; i < posities.size(); ++i) {
        if (i > 0 && std::abs(posities[i] - posities[i - 1]) < 0.001)
            groei += 0.3;
        else
            groei = 1;
        g.push_back(grootte * groei);
    }
    return g;
}

double PuntlastLengte(double factor, double waarde, double mm)
{
    double l = factor * waarde;
    if (std::abs(l) < 40 * mm)
        l = (waarde < 0 ? -40 : 40) * mm;
    return l;
}

GevalKeuze GrUitWin_BepaalGeval(const KpModel& m, int code, int i)
{
    GevalKeuze g;
    const int nGevallen = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int nComb = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    if (code == 0 && i >= 0 && i < nGevallen) {
        g.nummer = i + 1;
        g.titel = "B.G:" + std::to_string(i + 1) + " " + Naam(m.g_pBelGevallen->At<LoadCase>(i)->Description, 36);
    } else if (code == 1 && i >= 0 && i < nComb) {
        const LoadCombination* c = m.g_pCombinaties->At<LoadCombination>(i);
        g.nummer = i + 1 + nGevallen;
        g.titel = "B.C:" + std::to_string(i + 1) + " " + Naam(c->Description, 36);
        // A timber check's quasi-permanent combination says which modulus it was analysed with.
        const int orde = GetBerekeningsOrdeIndex(&GetUitvoerBelComDef(), &GetUitvoerBelComDef(), c->Type);
        if (orde == 1 || orde == 2) g.titel += std::string(" ") + GrUitWinTekst(144 + orde);
        g.weergaveType = c->Type;
    } else if (code >= 2 && code <= 11) {
        g.type = g.weergaveType = code - 1;
        g.nummer = -3;
        g.titel = kpdgr::OmhTypeTekst(
            code - 1, GetBerekeningsOrdeIndex(&GetUitvoerBelComDef(), &GetUitvoerBelComDef(), code - 1));
    }
    return g;
}

void BepaalResultaatExtremen(const std::vector<double>& waarden, int groep, double& mn, double& mx)
{
    mn = 0;
    mx = 0;
    for (double v : waarden)
        if (std::isfinite(v)) {
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    if (std::max(std::abs(mn), std::abs(mx)) < 1e-10) {
        mn -= 0.5;
        mx += 0.5;
        return;
    }
    if (groep == 0) {
        if (mx - mn < 1e-5) {
            mn -= 0.0005;
            mx += 0.0005;
        }
    } else if (mx - mn < 0.01) {
        mn -= 0.5;
        mx += 0.5;
    }
}

std::string FormatWaardeNauwkeurigheid(const char* formaat, double waarde, int decimalen)
{
    const float a = std::abs(static_cast<float>(waarde));
    if (a > 0.5f)
        decimalen = std::min(decimalen, 2);
    if (a > 5.0f)
        decimalen = std::min(decimalen, 1);
    if (a > 50.0f)
        decimalen = 0;
    char buf[64];
    // The "%.*f" conversion of the C library follows LC_NUMERIC: format in the C locale.
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    locale_t oud = c ? uselocale(c) : nullptr;
    std::snprintf(buf, sizeof buf, formaat, decimalen, waarde);
    if (c) {
        uselocale(oud);
        freelocale(c);
    }
    return buf;
}

int VergelijkWaardeLabels(double ax, double ay, double aw, double ah, double avalue, double bx, double by, double bw,
                          double bh, double bvalue)
{
    if (bx >= ax + 2 * aw)
        return 3;
    if (bx >= ax + aw || by >= ay + ah || ax >= bx + bw || ay >= by + bh)
        return 0;
    return std::abs(bvalue) >= std::abs(avalue) ? 1 : 2;
}

std::string ResultaatGroepTitel(int groep, int selectieCode)
{
    switch (groep) {
    case 2: return GrUitWinTekst(5);
    case 1: return GrUitWinTekst(4);
    case 10: return GrUitWinTekst(13);
    case 0: return GrUitWinTekst(selectieCode == 27 || (selectieCode >= 100 && selectieCode <= 149) ? 14 : 3);
    case 15: return GrUitWinTekst(6);
    case 13: return GrUitWinTekst(71);
    default: return {};
    }
}

BalkDiagram BalkDiagramVan(const AanzichtOpties& o, int balk)
{
    return BalkDiagramUit(o.resultaten, o.omhullende, balk);
}

BalkDiagram BalkDiagramUit(const kprekdrv::KpResultaatSet* resultaten,
                           const std::vector<const kprekdrv::KpResultaatSet*>& omhullende, int balk)
{
    BalkDiagram d;
    auto punten = [balk](const kprekdrv::KpResultaatSet& set) {
        std::vector<kprekdrv::KpDiagramPunt> pt;
        for (const auto& p : set.diagram)
            if (p.balk == balk)
                pt.push_back(p);
        std::stable_sort(pt.begin(), pt.end(), [](const auto& a, const auto& b) { return a.positie < b.positie; });
        return pt;
    };
    if (resultaten) {
        d.boven = punten(*resultaten);
        return d;
    }
    // The envelope over the union of the sets' positions (a set without a point there is interpolated;
    // a jump, two points at one position, is kept as two entries).
    std::vector<std::vector<kprekdrv::KpDiagramPunt>> lijnen;
    for (const kprekdrv::KpResultaatSet* set : omhullende)
        if (set) {
            lijnen.push_back(punten(*set));
            if (lijnen.back().empty())
                lijnen.pop_back();
        }
    if (lijnen.empty())
        return d;
    struct Plek {
        double x;
        int keer;  // entries at this position
    };
    std::vector<Plek> plekken;
    for (const auto& l : lijnen)
        for (size_t i = 0; i < l.size();) {
            size_t j = i;
            while (j + 1 < l.size() && std::abs(l[j + 1].positie - l[i].positie) < 1e-6)
                ++j;
            const int keer = static_cast<int>(std::min<size_t>(j - i + 1, 2));
            auto it = std::find_if(plekken.begin(), plekken.end(),
                                   [&](const Plek& p) { return std::abs(p.x - l[i].positie) < 1e-6; });
            if (it == plekken.end())
                plekken.push_back({l[i].positie, keer});
            else
                it->keer = std::max(it->keer, keer);
            i = j + 1;
        }
    std::sort(plekken.begin(), plekken.end(), [](const Plek& a, const Plek& b) { return a.x < b.x; });
    auto waardeOp = [](const std::vector<kprekdrv::KpDiagramPunt>& l, double x, int k) {
        auto it = std::lower_bound(l.begin(), l.end(), x - 1e-6,
                                   [](const kprekdrv::KpDiagramPunt& p, double v) { return p.positie < v; });
        if (it != l.end() && std::abs(it->positie - x) < 1e-6) {
            auto j = it;
            while (k-- > 0 && j + 1 != l.end() && std::abs((j + 1)->positie - x) < 1e-6)
                ++j;
            return *j;
        }
        if (it == l.begin())
            return *it;
        if (it == l.end())
            return l.back();
        const auto& a = *(it - 1);
        const auto& b = *it;
        const double f = (x - a.positie) / std::max(b.positie - a.positie, 1e-12);
        kprekdrv::KpDiagramPunt p = a;
        p.positie = x;
        p.M = a.M + f * (b.M - a.M);
        p.V = a.V + f * (b.V - a.V);
        p.T = a.T + f * (b.T - a.T);
        p.w = a.w + f * (b.w - a.w);
        return p;
    };
    for (const Plek& pl : plekken)
        for (int k = 0; k < pl.keer; ++k) {
            kprekdrv::KpDiagramPunt hoog = waardeOp(lijnen[0], pl.x, k), laag = hoog;
            for (size_t s2 = 1; s2 < lijnen.size(); ++s2) {
                const kprekdrv::KpDiagramPunt p = waardeOp(lijnen[s2], pl.x, k);
                hoog.M = std::max(hoog.M, p.M);
                hoog.V = std::max(hoog.V, p.V);
                hoog.T = std::max(hoog.T, p.T);
                hoog.w = std::max(hoog.w, p.w);
                laag.M = std::min(laag.M, p.M);
                laag.V = std::min(laag.V, p.V);
                laag.T = std::min(laag.T, p.T);
                laag.w = std::min(laag.w, p.w);
            }
            hoog.positie = laag.positie = pl.x;
            d.boven.push_back(hoog);
            d.onder.push_back(laag);
        }
    d.omhullend = true;
    return d;
}

double DiagramWaarde(const kprekdrv::KpDiagramPunt& p, int groep) { return Grootheid(p, groep); }

void TekenResultaatDiagram3d(tagTHDC* ctx, const BalkDiagram& d, int groep, double factor, double schaal)
{
    if (d.boven.empty())
        return;
    KpgPen pen = LaagPen(kKleurMlijn);
    pen.stijl = 0;
    pen.breedte = 1;
    kpg_SetPen(ctx, pen);
    auto z = [&](const kprekdrv::KpDiagramPunt& p) {
        const double v = Grootheid(p, groep) * factor;
        return std::abs(v) < 1e-15 ? 0.0 : v * schaal;
    };
    const bool onder = d.omhullend && d.onder.size() == d.boven.size();
    // Hatching between the axis (or the lower line) and the curve, at least 20 device units apart.
    if (groep != 0) {
        KpgPunt laatste{-1e300, -1e300};
        for (size_t i = 0; i < d.boven.size(); ++i) {
            const KpgPunt p = kpg_Punt3d(ctx, d.boven[i].positie, 0, 0);
            if (std::hypot(p.x - laatste.x, p.y - laatste.y) <= 20)
                continue;
            kpg_MoveTo3d(ctx, d.boven[i].positie, 0, onder ? z(d.onder[i]) : 0);
            kpg_LineTo3d(ctx, d.boven[i].positie, 0, z(d.boven[i]));
            laatste = p;
        }
    }
    auto lijn = [&](const std::vector<kprekdrv::KpDiagramPunt>& pt) {
        if (groep != 0) {
            kpg_MoveTo3d(ctx, pt.front().positie, 0, 0);
            kpg_LineTo3d(ctx, pt.front().positie, 0, z(pt.front()));
        } else {
            kpg_MoveTo3d(ctx, pt.front().positie, 0, z(pt.front()));
        }
        for (const auto& p : pt)
            kpg_LineTo3d(ctx, p.positie, 0, z(p));
        if (groep != 0)
            kpg_LineTo3d(ctx, pt.back().positie, 0, 0);
    };
    pen.breedte = 2;
    kpg_SetPen(ctx, pen);
    lijn(d.boven);
    if (onder)
        lijn(d.onder);
}

IsoLastFactoren BepaalIsoLastFactoren(KpModel& m, int geval)
{
    IsoLastFactoren f;
    const TekenAfmetingen& w = GetTekenInstellingen().overzicht;
    f.moment = w.w[5];
    if (geval < 0 || geval >= kMaxBelGevallen)
        return f;
    const double qMaat = 2.0 * w.w[3], pMaat = 2.0 * w.w[4], wMaat = 2.0 * w.w[6];
    for (int balk = 0; balk < GetAantalBalken(m); ++balk) {
        const VrDynArray* l = KpVeldlastLijst(*GetBalk(m, balk), geval);
        // The largest value of each type on this beam: distributed loads from both ends, point loads and crane
        // wheels and torsion moments from at least 0.01.
        double q = 0, wq = 0, p = 0.01, wp = 0.01;
        for (int i = 0; l && i < l->count; ++i) {
            const VeldLast* v = l->At<VeldLast>(i);
            const double q1 = std::abs(double(v->LoadStart)), q2 = std::abs(double(v->LoadEnd));
            switch (v->Type) {
            case 1: q = std::max({q, q1, q2}); break;
            case 2: wq = std::max({wq, q1, q2}); break;
            case 8: case 15: case 16: case 17: p = std::max(p, q1); break;
            case 9: wp = std::max(wp, q1); break;
            default: break;
            }
        }
        f.q = std::min(f.q, qMaat / (q > 0 ? q : 1));
        f.wringQ = std::min(f.wringQ, wMaat / (wq > 0 ? wq : 1));
        f.p = std::min(f.p, pMaat / p);
        f.wringP = std::min(f.wringP, wMaat * 0.5 / wp);
    }
    return f;
}

void TekenVeldlastenIso(tagTHDC* ctx, KpModel& m, int balk, int geval, const IsoLastFactoren& factoren)
{
    if (geval < 0 || geval >= kMaxBelGevallen || balk < 0 || balk >= GetAantalBalken(m))
        return;
    Balk* b = GetBalk(m, balk);
    VrDynArray* l = KpVeldlastLijst(*b, geval);
    if (!l || l->count == 0)
        return;
    const std::vector<VeldLast> lasten = LastenMetPosities(*b, geval);
    auto Last = [&](int i) { return &lasten[static_cast<size_t>(i)]; };
    const double qFactor = factoren.q, pFactor = factoren.p;
    // Heights at least 20 page units (measured upward on the page).
    const double zPerPagina = 1 / std::max(std::abs(kpg_Y3d(ctx, 0, 0, 0) - kpg_Y3d(ctx, 0, 0, 1)), 1e-12);
    const double minimum = 20 * zPerPagina;
    tagTHDC tekst = *ctx;  // texts at page points: the same drawing without scale
    tekst.fig.x0 = tekst.fig.y0 = 0;
    tekst.fig.xSchaal = tekst.fig.ySchaal = 1;
    tekst.fig.as2d = tekst.fig.as3d = false;
    tekst.fig.tekenModus = 1;
    auto schrijf = [&](double x, double z, const std::string& t, KpgRgb kleur, int uitlijning) {
        const KpgPunt p = kpg_Punt3d(ctx, x, 0, z);
        kpg_SetTextColor(&tekst, kleur);
        kpg_TextOut(&tekst, p.x, -p.y, t.c_str(), uitlijning);
    };
    Stapel stapel;
    auto lijn3d = [&](const std::vector<std::array<double, 2>>& pt) {
        for (size_t k = 0; k < pt.size(); ++k)
            (k == 0 ? kpg_MoveTo3d : kpg_LineTo3d)(ctx, pt[k][0], 0, pt[k][1]);
    };
    // A double arrow along the beam from x1 to x2 at height z, its heads at x2 (size a).
    auto dubbelePijl = [&](double x1, double x2, double z, double a) {
        const double r = x2 >= x1 ? 1 : -1;
        lijn3d({{x1, z}, {x2, z}});
        for (double t : {0.0, a})
            lijn3d({{x2 - r * (t + a), z + a / 2}, {x2 - r * t, z}, {x2 - r * (t + a), z - a / 2}});
    };
    // A point load (or a wheel) standing on `base` at x: an arrow of the point-load scale times the value, at least
    // 40 page units, with its label at the top; returns its length.
    auto puntPijl = [&](double x, double base, double waarde, const std::string& oms) {
        const double q = std::abs(waarde) < 1e-5 ? 1e-5 : std::abs(waarde);
        const double lengte = std::max(q * pFactor, minimum * 2);
        KpgPen pen = LaagPen(kKleurPlast);
        pen.stijl = 0;
        pen.breedte = 2;
        kpg_SetPen(ctx, pen);
        lijn3d({{x, base + lengte}, {x, base}, {x - 0.1 * lengte, base + 0.2 * lengte}});
        lijn3d({{x, base}, {x + 0.1 * lengte, base + 0.2 * lengte}});
        if (std::abs(waarde) > 0.001)
            schrijf(x, base + lengte, MaakLastLabel(oms, std::abs(waarde)), LaagKleur(kKleurPlast), 3);
        return lengte;
    };
    // Distributed torsion (type 2): trapeziums with a double arrow along the beam at every mark.
    for (int i = 0; i < l->count; ++i) {
        const VeldLast* v = Last(i);
        if (v->Type != 2)
            continue;
        const double x1 = v->PositionStart, x2 = std::max<double>(v->PositionEnd, x1 + 1e-5);
        const double q1 = v->LoadStart, q2 = v->LoadEnd, qm = std::max(std::abs(q1), std::abs(q2));
        if (qm < 1e-5)
            continue;
        const double f = qm * factoren.wringQ < minimum ? minimum / qm : factoren.wringQ;
        const double base = stapel.Hoogte(x1, x2), h1 = f * std::abs(q1), h2 = f * std::abs(q2);
        KpgPen pen = LaagPen(kKleurQlast);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        lijn3d({{x1, base}, {x1, base + h1}, {x2, base + h2}, {x2, base}});
        const double L = x2 - x1;
        const int n = std::clamp(static_cast<int>(std::ceil(L / std::max(L / 20, f * qm) - 0.5)), 1, 20);
        const double d = L / n;
        for (int k = 0; k < n; ++k) {
            const double x = x1 + (k + 0.5) * d, q = q1 + (q2 - q1) * (x - x1) / L, r = q < 0 ? -1 : 1;
            dubbelePijl(x - 0.4 * d * r, x + 0.4 * d * r, base + std::abs(q) * f / 2, std::min(0.15 * d, std::abs(q) * f / 4));
        }
        const std::string oms = Naam(v->Description, 20);
        if (std::abs(q2 - q1) / L < 0.001)
            schrijf((x1 + x2) / 2, base + qm * f / 4, MaakLastLabel(oms, std::abs(q1)), LaagKleur(kKleurQlast), 3);
        stapel.stukken.push_back({x1, x2, base + h1, base + h2});
    }
    for (int i = 0; i < l->count; ++i) {
        const VeldLast* v = Last(i);
        if (v->Type != 1)
            continue;
        const double x1 = v->PositionStart, x2 = std::max<double>(v->PositionEnd, x1 + 1e-5);
        const double q1 = v->LoadStart, q2 = v->LoadEnd, qm = std::max(std::abs(q1), std::abs(q2));
        if (qm < 1e-5)
            continue;
        const double f = qm * qFactor < minimum ? minimum / qm : qFactor;
        const double base = stapel.Hoogte(x1, x2), h1 = f * std::abs(q1), h2 = f * std::abs(q2);
        KpgPen pen = LaagPen(kKleurQlast);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        kpg_MoveTo3d(ctx, x1, 0, base);
        kpg_LineTo3d(ctx, x1, 0, base + h1);
        kpg_LineTo3d(ctx, x2, 0, base + h2);
        kpg_LineTo3d(ctx, x2, 0, base);
        const double L = x2 - x1;
        const int n = std::clamp(static_cast<int>(std::ceil(L / std::max(L / 20, f * qm) - 0.5)), 1, 20);
        for (int k = 0; k < n; ++k) {
            const double x = x1 + (k + 0.5) * L / n;
            const double h = h1 + (h2 - h1) * (x - x1) / L;
            kpg_MoveTo3d(ctx, x, 0, base + h);
            kpg_LineTo3d(ctx, x, 0, base);
        }
        const std::string oms = Naam(v->Description, 20);
        if (std::abs(q2 - q1) / L < 0.001)
            schrijf((x1 + x2) / 2, base + qm * f / 4, MaakLastLabel(oms, std::abs(q1)), LaagKleur(kKleurQlast), 3);
        stapel.stukken.push_back({x1, x2, base + h1, base + h2});
    }
    for (int i = 0; i < l->count; ++i) {
        const VeldLast* v = Last(i);
        if (v->Type != 8)
            continue;
        const double x = v->PositionStart, base = stapel.Hoogte(x - 0.01, x + 0.01);
        const double lengte = puntPijl(x, base, v->LoadStart, Naam(v->Description, 20));
        stapel.stukken.push_back({x - 0.01, x + 0.01, base + lengte / 3, base + lengte / 3});
    }
    // Torsion moments (type 9): a double arrow along the beam of length factor x value (at least 40 page units),
    // stacked on what lies below, with a stem at the point.
    for (int i = 0; i < l->count; ++i) {
        const VeldLast* v = Last(i);
        if (v->Type != 9)
            continue;
        const double x = v->PositionStart, waarde = std::abs(v->LoadStart) < 1e-5 ? 1e-5 : double(v->LoadStart);
        double lengte = factoren.wringP * waarde;
        if (std::abs(lengte) < 2 * minimum)
            lengte = (waarde < 0 ? -2 : 2) * minimum;
        const double hw = std::abs(lengte) / 2, base = stapel.Hoogte(x - hw, x + hw), z = base + 0.2 * std::abs(lengte);
        KpgPen pen = LaagPen(kKleurPlast);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        dubbelePijl(x - lengte / 2, x + lengte / 2, z, 0.2 * std::abs(lengte));
        lijn3d({{x, z - 0.15 * std::abs(lengte)}, {x, z + 0.15 * std::abs(lengte)}});
        if (std::abs(v->LoadStart) > 0.001)
            schrijf(x, z + 0.2 * std::abs(lengte), MaakLastLabel(Naam(v->Description, 20), std::abs(v->LoadStart)),
                    LaagKleur(kKleurPlast), 3);
        stapel.stukken.push_back({x - hw, x + hw, base + 0.4 * std::abs(lengte), base + 0.4 * std::abs(lengte)});
    }
    // Moments (type 12): curved arrows in the beam's plane below the beam line, stacked ones 1.3, 1.6 ... times the
    // size.
    std::vector<double> mpos;
    std::vector<int> mIdx;
    for (int i = 0; i < l->count; ++i)
        if (Last(i)->Type == 12) {
            mpos.push_back(Last(i)->PositionStart);
            mIdx.push_back(i);
        }
    std::stable_sort(mIdx.begin(), mIdx.end(), [&](int a, int c) { return Last(a)->PositionStart < Last(c)->PositionStart; });
    std::sort(mpos.begin(), mpos.end());
    const std::vector<double> grootten = MomentGrootten(mpos, factoren.moment * 0.3);
    for (size_t k = 0; k < mIdx.size(); ++k) {
        const VeldLast* v = Last(mIdx[k]);
        const double x = v->PositionStart, grootte = 2 * std::max(grootten[k], minimum);
        KpgPen pen = LaagPen(kKleurMlast);
        pen.stijl = 0;
        kpg_SetPen(ctx, pen);
        for (const auto& stuk : v->LoadStart >= 0 ? kpg_GetPolyObj_MomPijlPos() : kpg_GetPolyObj_MomPijlNeg()) {
            std::vector<std::array<double, 2>> pt;
            for (const KpgPunt& q : stuk)
                pt.push_back({x + q.x * grootte, q.y * grootte});
            lijn3d(pt);
        }
        if (std::abs(v->LoadStart) > 0.001)
            schrijf(x + (v->LoadStart >= 0 ? 0.5 : -0.5) * grootte, -0.5 * grootte,
                    MaakLastLabel(Naam(v->Description, 20), std::abs(v->LoadStart)), LaagKleur(kKleurMlast), 3);
    }
    // Crane-runway systems (types 15 to 17, in list order): each system's wheels as point loads on a running level
    // above what lies below, under an extent line from the system's start to its end with a tick at every step of
    // its reference wheel; a non-passing system ends before the next one's furthest wheel.
    double letterBreedte = 0, h = 0;
    kpg_Text_Afm(ctx, "1", &letterBreedte, &h);
    h *= zPerPagina;  // a letter height
    double niveau = 0, systeemStart = 0, verst = -1e35, vorigVerst = -1e35, systeemTop = 0;
    int systeemType = 0;
    auto wiel = [&](double x, double q) { systeemTop = std::max(systeemTop, niveau + puntPijl(x, niveau, q, "")); };
    for (int i = 0; i < l->count; ++i) {
        const VeldLast* v = Last(i);
        if (v->Type == 15 || v->Type == 16) {
            if (systeemType != 0)
                niveau = systeemTop + h / 3;
            if (systeemType == 16)
                vorigVerst = verst;
            const double x = v->Distance, lengte = std::max(0.0f, v->Length);
            niveau = std::max(niveau, stapel.Hoogte(x + 0.001, x + lengte - 0.001) + h / 2);
            const double eind = v->Type == 15 ? x + lengte : KraanStelselEinde(*l, i);
            const double grens = eind + 0.001 - MaxMeeloopAfstand(*l, i);
            const double u0 = v->Type == 15 ? x : std::max(x, vorigVerst - v->LoadEnd);
            const double mz = h / 3, z = niveau + std::max(std::abs(v->LoadStart) * pFactor, minimum * 2) / 2 - mz;
            KpgPen pen = LaagPen(kKleurMaatv);
            pen.stijl = 0;
            kpg_SetPen(ctx, pen);
            lijn3d({{x, z}, {eind, z}});
            lijn3d({{x + mz, z + mz}, {x, z}, {x + mz, z - mz}});
            lijn3d({{eind - mz, z + mz}, {eind, z}, {eind - mz, z - mz}});
            if (v->LoadEnd >= 0.01)
                for (double u = u0 + v->LoadEnd; u <= grens && u < eind + 1e6; u += v->LoadEnd)
                    lijn3d({{u, z - mz / 2}, {u, z + mz / 2}});
            systeemStart = x;
            systeemType = v->Type;
            systeemTop = niveau;
            verst = x;
            wiel(x, v->LoadStart);
        } else if (v->Type == 17 && systeemType != 0) {
            const double x = systeemStart + v->Distance;
            if (systeemType == 16)
                verst = std::max(verst, x);
            wiel(x, v->LoadStart);
        }
    }
}

int ResultaatGroepVanPagina(int pagina)
{
    switch (pagina) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 10;
    case 4: return 0;
    default: return -1;
    }
}

// ---- the picture ---------------------------------------------------------------------------

int TekenAanzichtFiguur(GrafVenster& v, KpModel& m, int balk, const AanzichtOpties& o)
{
    tagTHDC* ctx = &v.ctx;
    kpg_Clr_Rgn(&v.regios);
    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Gradient(ctx, 0, 0, pb, ph, LaagKleur(kKleurAchtergrondBoven), LaagKleur(kKleurAchtergrondOnder));
    if (balk < 0 || balk >= GetAantalBalken(m) || !GetBalk(m, balk)->velden || GetBalk(m, balk)->velden->count == 0) {
        v.highlight = -1;
        return 0;
    }
    const TekenInstellingen& t = GetTekenInstellingen();
    const TekenAfmetingen& w = t.wereld;
    const double L = GetBalkLengte(m, balk);
    const double s = w.w[2] * 1.3;
    const bool resultaten = (o.resultaten || !o.omhullende.empty()) && o.pagina >= 1 && o.pagina <= 4;
    // Extents.
    VensterBeeld& b = v.beeld;
    // The section panel (left of the beam) when its flag is on and the support optimisation is off.
    const bool paneel = t.vlag[17].teken && !o.steunpuntOptimalisatie;
    double links = o.steunpuntOptimalisatie ? 0 : -(w.w[12] + (paneel ? L * w.w[16] : 0.0)),
           onder = -std::max<double>(w.w[15], s),
           rechts = L + w.w[13], boven = w.w[14];
    if (!resultaten) {
        if (!o.toonBelastingen && !o.steunpuntOptimalisatie)
            boven = L * 0.25;
    } else {
        boven = (o.toonBelastingen && w.w[14] >= L / 20) ? w.w[14] : L / 20;
    }
    b.ex1 = static_cast<float>(links);
    b.ey1 = static_cast<float>(onder);
    b.ex2 = static_cast<float>(rechts);
    b.ey2 = static_cast<float>(boven);
    // Page in millimetres: below 50 x 40 nothing.
    const double Wmm = pb * kMmPerPixel, Hmm = ph * kMmPerPixel;
    if (Wmm < 50 || Hmm < 40)
        return 0;
    kpg_Sel_font(ctx, 0);
    double cw = 0, ch = 0;
    kpg_Text_Afm(ctx, "1", &cw, &ch);
    const double d = t.vlag[0].waarde ? 3.5 : 0;
    const double titel = resultaten ? 1.3 * t.pFonthTitel / std::max(1.0f, t.pFonthFig) : 0;
    if (!b.zoomed) {
        b.vx1 = b.ex1;
        b.vy1 = b.ey1;
        b.vx2 = b.ex2;
        b.vy2 = b.ey2;
    }
    const double mm = 1 / kMmPerPixel;
    b.figMarge = static_cast<float>(10 * mm);
    b.figBreedte = static_cast<float>(pb - 20 * mm - 24);
    b.figHoogte = static_cast<float>(ph - 2 * mm - ch * d - ch * titel - 24 - ch / 2);
    b.figMargeY = static_cast<float>(ch * titel + mm);
    if (b.figBreedte < 30 * mm || b.figHoogte < std::max(10 * mm, (resultaten ? 4 : 2) * ch)) {
        kpg_Init_Fig(ctx, 0, 0, pb, ph, 0, 0, 0, pb, ph, 0, 0);
        ctx->fig.x0 = 0;
        ctx->fig.y0 = 0;
        ctx->fig.xSchaal = ctx->fig.ySchaal = 1;
        kpg_TextOut(ctx, pb / 2, -ph / 2, "Het venster is te klein!", 4);
        return -1;
    }
    if (paneel) {
        // The panel gets at least 40 mm when the figure has width to spare: with f the figure's scale, the left end
        // moves out to 40 mm left of the beam, as far as the spare width goes.
        const double f = std::min(b.figHoogte / std::max<double>(b.ey2 - b.ey1, 0.1),
                                  b.figBreedte / std::max<double>(b.ex2 - b.ex1, 0.1));
        const double over = b.figBreedte - (b.ex2 - b.ex1) * f;
        if (-b.ex1 * f < 40 * mm && over > 0) {
            b.ex1 = static_cast<float>(std::max(-40 * mm / f, b.ex1 - over / f));
            if (!b.zoomed)
                b.vx1 = b.ex1;
        }
    }
    ctx->fig.tekenModus = 2;
    // With results the vertical range makes room for the diagram below and above the beam.
    const int groep = ResultaatGroepVanPagina(o.pagina);
    double diagramMaat = resultaten ? std::max<double>(o.pagina == 1 ? w.w[7]
                                                       : o.pagina == 2 ? w.w[9]
                                                       : o.pagina == 3 ? w.w[8]
                                                                       : w.w[11],
                                                       0.1)
                                    : 0;
    if (resultaten && !b.zoomed) {
        // The settings' size is a least: a diagram takes some 30 % of the figure's height, so that it is read at
        // the default zoom whatever the beam's length (the figure keeps its proportions, so a long beam leaves
        // the height that the width does not need).
        const double schaalX = b.figBreedte / std::max<double>(rechts - links, 1e-6);
        const double hoogte = b.figHoogte / schaalX, letter = ch / schaalX;
        diagramMaat = std::max(diagramMaat, std::min(0.3 * hoogte, (hoogte - 4 * s - 10 * letter) / 2));
        b.diagramMaat = static_cast<float>(diagramMaat);
    } else if (resultaten && b.diagramMaat > 0) {
        diagramMaat = b.diagramMaat;
    }
    if (resultaten && !b.zoomed) {
        const double vv = std::max(diagramMaat, L / 20);
        b.vy1 = std::min(b.vy1, static_cast<float>(-vv - 4 * s));
        b.vy2 = std::max(b.vy2, static_cast<float>(vv));
    }
    GrafVensterFiguurOpzetten(v);

    // The drawing grid (not under results): lines GridDx and GridDz apart, the axes in colour 7.
    if (t.vlag[13].teken && !resultaten && t.GridDx > 0 && t.GridDz > 0) {
        const double x1 = ctx->fig.wxMin, x2 = ctx->fig.wxMax, y1 = ctx->fig.wyMin, y2 = ctx->fig.wyMax;
        if ((x2 - x1) / t.GridDx < 400 && (y2 - y1) / t.GridDz < 400) {
            kpg_SetPen(ctx, LaagPen(6));
            for (double gx = std::ceil(x1 / t.GridDx) * t.GridDx; gx <= x2; gx += t.GridDx)
                kpg_Line(ctx, gx, y1, gx, y2);
            for (double gy = std::ceil(y1 / t.GridDz) * t.GridDz; gy <= y2; gy += t.GridDz)
                kpg_Line(ctx, x1, gy, x2, gy);
            kpg_SetPen(ctx, LaagPen(7));
            kpg_Line(ctx, 0, y1, 0, y2);
            kpg_Line(ctx, x1, 0, x2, 0);
        }
    }
    // The beam line, its connections, supports and grid crossings.
    const std::vector<OnderverdelingsPunt> punten = AanzichtBalkPunten(m, balk);
    Rechthoeken steunpuntVlakken;  // the supports' symbols and names, kept clear by the value labels
    TekenBalkSectorLijnen(ctx, m, balk, &v.regios, !resultaten);
    TekenBalkAansluitingenAanzicht(ctx, m, balk, &v.regios);
    // In the support optimisation the supports are dragged whatever page the view shows.
    if (t.vlag[5].teken)
        TekenSteunpuntenAanzicht(ctx, m, balk, -1e6, 1e6, punten, &v.regios, !resultaten || o.steunpuntOptimalisatie,
                                 o.steunpuntOptimalisatie, &steunpuntVlakken);
    if (t.vlag[0].teken)
        TekenStramienKruisingen(ctx, m, balk, ctx->fig.wyMax - LetterMaat(ctx).h, &v.regios);
    // Span dimension row under the supports.
    const Letter lt = LetterMaat(ctx);
    TekenBedding(ctx, m, balk, punten);
    // The result diagram's values and scale (the rows go below its lowest part).
    BalkDiagram diagram;
    double mn = 0, mx = 0, schaal = 1;
    const double factor = groep == 0 ? 1000 : 1;  // displacements in mm
    if (resultaten) {
        diagram = BalkDiagramVan(o, balk);
        std::vector<double> waarden;
        for (const auto* lijn : {&diagram.boven, &diagram.onder})
            for (const auto& p : *lijn)
                waarden.push_back(Grootheid(p, groep));
        BepaalResultaatExtremen(waarden, groep, mn, mx);
        const double e = std::max(std::abs(mn), std::abs(mx)) * factor;
        schaal = e > 1e-10 ? (diagramMaat - lt.h) / e : 1;
    }
    double rijenOnder = 0;  // the lowest text of the rows
    {
        // Span row under the supports (and under the diagram's downward part), then the sector and
        // section rows.
        const double diepte = s + (resultaten ? lt.h : 0);
        double y = -diepte - 2 * lt.h;
        if (resultaten) {
            const double deel = std::min(1.0, std::abs(mn) / std::max({std::abs(mn), std::abs(mx), 1e-15}));
            y = std::min(y, -deel * diagramMaat - 1.5 * lt.h);
        }
        if (o.steunpuntOptimalisatie) {
            // The reactions row of the support optimisation and the span lengths.
            double som = 0;
            if (o.benodigdeWapening)
                TekenBenodigdeWapeningAanzicht(ctx, o.benodigd, o.huidigeResultaten);
            TekenOptimalisatieWaardenAanzicht(ctx, m, punten, o.reacties, o.huidigeResultaten, -s - 1.5 * lt.h, som);
            TekenVeldLengtes(ctx, m, balk, &v.regios, s);
            rijenOnder = -s - 3.5 * lt.h;
        } else if (t.vlag[0].waarde == 1) {
            TekenMaatRij(ctx, VeldMaatPunten(m, balk, y), -1e6, 1e6, y, lt.h / 3, &v.regios, !resultaten);
            TekenSectorEnDoorsnedeRijen(ctx, m, balk, -1e6, 1e6, &v.regios, !resultaten, y, diepte);
            rijenOnder = std::min(y - lt.h, -diepte - 3 * lt.h) - 5 * lt.h / 6 - lt.h;
        } else {
            rijenOnder = -diepte;
        }
    }
    // The elevation of the section depth, in the input picture.
    if (!o.toonBelastingen && !resultaten && o.toonProfielAanzicht && L > 0.001)
        TekenProfielAanzicht(ctx, m, balk, boven / 3, boven / 3, &v.regios, true);
    std::vector<SnedeLast> snedeLasten;
    if (o.toonBelastingen && t.vlag[6].teken && !o.steunpuntOptimalisatie && o.resultaatType != kSpionSituatieType)
        TekenVeldlastenBalk(ctx, m, balk, o.belastingGeval, &v.regios, paneel ? &snedeLasten : nullptr);

    // The global axes, unscaled, 8 mm left of the beam's start below the support symbols (page units).
    const double assenX = kpg_X(ctx, 0, 0) - 8 / kMmPerPixel, assenY = kpg_Y(ctx, 0, -(s + 4 * lt.h));
    const double assenMaat = 6 / kMmPerPixel;
    if (paneel) {
        TekenDoorsnedeMarkering(ctx, m, balk, &v.regios, s + lt.h / 2);
        const std::array<double, 4> assen = AssenSymboolRechthoek(ctx, assenX, assenY, assenMaat, 0);
        TekenDoorsnedePaneel(ctx, m, balk, b, &v.regios, punten, snedeLasten, &assen);
    }
    if (!o.melding.empty()) {
        tagTHDC kopie = *ctx;
        kopie.fig.x0 = kopie.fig.y0 = 0;
        kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
        kopie.fig.as2d = kopie.fig.as3d = false;
        kpg_SetTextColor(&kopie, KpgMaakRgb(192, 0, 0));
        kpg_TextOut(&kopie, 4, -4, o.melding.c_str(), 6);
    }
    if (resultaten) {
        TekenResultaatDiagram(ctx, diagram, groep, factor, schaal, L, &steunpuntVlakken);
        // Reactions three text heights below the lowest part of the figure and clear of the dimension
        // rows, within the window.
        const double laagste = std::min(mn * factor * schaal, -s - lt.h);
        TekenReactiesAanzicht(ctx, m, punten, o.reacties, diagram.omhullend,
                              std::max(std::min(laagste - 3 * lt.h, rijenOnder - lt.h / 2), ctx->fig.wyMin + 1.5 * lt.h),
                              lt.h);
        // Title on an unscaled copy: group title and case title in the title font, underlined, then "[mm]"
        // for displacements in the body font.
        tagTHDC kopie = *ctx;
        kopie.fig.x0 = kopie.fig.y0 = 0;
        kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
        kopie.fig.as2d = kopie.fig.as3d = false;
        kpg_Sel_font(&kopie, 3);
        const std::string kop = ResultaatGroepTitel(groep, o.selectieCode) + " " + o.titel;
        kpg_TextOut(&kopie, 4, -4, kop.c_str(), 6);
        const auto r = kpg_TekstRechthoek(&kopie, 4, 4, kop, 6);
        kpg_SetPen(&kopie, VollePen(kZwart));
        kpg_Line(&kopie, r[0], -r[3] - 1, r[2], -r[3] - 1);
        if (groep == 0) {
            kpg_Sel_font(&kopie, 2);
            kpg_TextOut(&kopie, r[2] + 8, -4 - (r[3] - r[1]) / 2, GrUitWinTekst(22), 6);
        }
    }
    if (paneel) {
        // The global axes drawn last, so that no value of the figure gives way to its labels.
        tagTHDC kopie = *ctx;
        kopie.fig.x0 = kopie.fig.y0 = 0;
        kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
        kopie.fig.as2d = kopie.fig.as3d = false;
        TekenAssenSymbool(&kopie, assenX, -assenY, assenMaat, 0, 0);
    }
    return 1;
}
