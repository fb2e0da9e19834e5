#include "VwapAanzicht.h"

#include "CGrafVensterWidget.h"
#include "GrafWaardeEditor.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GrafAanzicht.h"
#include "GrafInvoer.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"
#include "KpBelasting.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpRekenen.h"
#include "KpUndo.h"
#include "VwapAanzichtPaneel.h"
#include "VwapDwarsDetailVenster.h"
#include "VwapGebruikFiguur.h"
#include "VwapPlaatje.h"
#include "dazar.h"
#include "kplib_msgbox.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"
#include "ruzer1_vwapmodus.h"

using namespace ruzer1;

namespace {

constexpr double kMmPerPixel = 25.4 / 96;
constexpr KpgRgb kRood = KpgMaakRgb(255, 0, 0);
constexpr KpgRgb kGroen = KpgMaakRgb(0, 255, 0);
constexpr KpgRgb kBlauw = KpgMaakRgb(0, 0, 255);
constexpr KpgRgb kGrijs = KpgMaakRgb(128, 128, 128);
// entries of the drawing-layer table: the background's gradient, the supports, the item borders
constexpr int kKleurAchtergrondBoven = 73, kKleurAchtergrondOnder = 74, kKleurSteunp = 3, kKleurItems = 7;
// click regions: the ranges' grips and the shear figure (a press there chooses the detail position)
constexpr int kRegioBereik = 72, kRegioDetail = 73;
constexpr const char* kLetOp = "* LET OP: Wapening voldoet niet!!!";

std::string Getal(const char* f, double v) {
    char t[64];
    std::snprintf(t, sizeof t, f, v);
    return t;
}

KpgPen Pen(KpgRgb kleur, int stijl, float breedte = 1) {
    KpgPen p = VollePen(kleur, breedte);
    p.stijl = stijl;
    return p;
}

int HuidigeBalk(const KpModel& m) {
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    return n == 0 ? -1 : std::clamp(m.g_pBalken->current, 0, n - 1);
}

// ---- the view's state in the mode

struct Staat {
    int tab = 0;          // 0 moment line, 1..n span, n + 1 shear
    int veldTabs = 0;     // spans of the beam the tabs were built for
    int tabBalk = -1;     // the beam the tabs were built for
    double detail = 0;    // m
};
Staat& S() {
    static Staat s;
    return s;
}

// ---- the reinforcement picture (band, supports, items, ranges)

// A row of bar lines of one side: where it is free again (mm).
struct Rij {
    double vrijVanaf = -1e30;
};
struct Plaats {
    int bereik = 0, zijde = 0, rij = 0;
};

// Rows per side: first layers nearest the band, then the second layers; a range takes the first row of its
// side that is free at its start (a gap of 3 % of the beam between two ranges of a row).
std::vector<Plaats> RijenIndelen(const VwapBereikTabel& t, double L, int aantalRijen[2]) {
    std::vector<int> volgorde;
    for (int i = 0; i < t.Aantal(); ++i) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        if (r.Aantal > 0 && r.Laag >= 0 && r.Laag <= 3 && r.Eind > r.Begin) volgorde.push_back(i);
    }
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
        const VwapBereik &ra = t.r[static_cast<std::size_t>(a)], &rb = t.r[static_cast<std::size_t>(b)];
        if ((ra.Laag >= 2) != (rb.Laag >= 2)) return ra.Laag < 2;
        return ra.Begin < rb.Begin;
    });
    std::vector<Rij> rijen[2];
    std::vector<Plaats> uit;
    const double tussen = 0.03 * L;
    for (int i : volgorde) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        const int zijde = r.Laag % 2;
        auto& lijst = rijen[zijde];
        // a second layer never shares a row with the first layer's
        std::size_t eerste = 0;
        if (r.Laag >= 2)
            for (const Plaats& p : uit)
                if (p.zijde == zijde && t.r[static_cast<std::size_t>(p.bereik)].Laag < 2)
                    eerste = std::max(eerste, static_cast<std::size_t>(p.rij) + 1);
        std::size_t k = eerste;
        while (k < lijst.size() && lijst[k].vrijVanaf > r.Begin) ++k;
        if (k >= lijst.size()) lijst.resize(k + 1);
        lijst[k].vrijVanaf = r.Eind + tussen;
        uit.push_back({i, zijde, static_cast<int>(k)});
    }
    aantalRijen[0] = static_cast<int>(rijen[0].size());
    aantalRijen[1] = static_cast<int>(rijen[1].size());
    return uit;
}

// The measures of the picture: model units are metres along the beam and upwards; the band is 1/25 of the
// reference length high, rows 3/5 of that apart.
struct Band {
    double L = 0, B = 0, stap = 0;
    VwapBereikTabel t;
    std::vector<Plaats> plaatsen;
    int rijen[2] = {0, 0};
    double Onder() const { return -(rijen[0] + 4.2) * stap; }
    double Boven() const { return B + (rijen[1] + 2.5) * stap; }
};

Band MeetBand(KpModel& m, int balk, double referentie) {
    Band b;
    b.L = GetBalkLengte(m, balk);
    b.t = VwapTabel_Lees(*GetBalk(m, balk));
    b.plaatsen = RijenIndelen(b.t, b.L * 1000.0, b.rijen);
    b.B = referentie / 25;
    b.stap = 0.6 * b.B;
    return b;
}

// Sets up the figure for the model window x1..x2, y1..y2 (whole picture unless zoomed).
void ZetFiguur(GrafVenster& v, double x1, double y1, double x2, double y2) {
    VensterBeeld& vb = v.beeld;
    vb.ex1 = static_cast<float>(x1);
    vb.ex2 = static_cast<float>(x2);
    vb.ey1 = static_cast<float>(y1);
    vb.ey2 = static_cast<float>(y2);
    if (!vb.zoomed) vb.vx1 = vb.ex1, vb.vy1 = vb.ey1, vb.vx2 = vb.ex2, vb.vy2 = vb.ey2;
    const double mm = 1 / kMmPerPixel;
    vb.figMarge = static_cast<float>(10 * mm);
    vb.figMargeY = static_cast<float>(mm);
    vb.figBreedte = static_cast<float>(v.clientBreedte - 20 * mm - 24);
    vb.figHoogte = static_cast<float>(v.clientHoogte - 2 * mm - 24);
    GrafVensterFiguurOpzetten(v);
    kpg_Sel_font(&v.ctx, 0);
    v.ctx.fig.tekenModus = 2;
}

void TekenBand(GrafVenster& v, KpModel& m, int balk, const Band& b, double x0, double x1) {
    tagTHDC* ctx = &v.ctx;
    const double L = b.L, B = b.B, stap = b.stap;
    const double lengte = x1 - x0;
    kpg_SetPen(ctx, VollePen(0, 1.5f));
    kpg_Line(ctx, x0, 0, x1, 0);
    kpg_Line(ctx, x0, B, x1, B);
    if (x0 <= 0) kpg_Line(ctx, 0, 0, 0, B);
    if (x1 >= L) kpg_Line(ctx, L, 0, L, B);
    kpg_SetPen(ctx, VollePen(0));
    kpg_SetKwast(ctx, true, LaagKleur(kKleurSteunp));
    const double driehoek = 0.25 * B;
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk)) {
        const int nr = p.number;
        if (nr <= 0 || !m.g_pSteunpunten || nr > m.g_pSteunpunten->count) continue;
        const double x = p.position;
        if (x < x0 - 0.2 || x > x1 + 0.2) continue;
        kpg_Polygon(ctx, {{x, 0}, {x - driehoek, -1.6 * driehoek}, {x + driehoek, -1.6 * driehoek}});
        kpg_TextOut(ctx, x, -1.7 * driehoek, ("S" + std::to_string(nr)).c_str(), 9);
    }
    // the items: their borders as ticks on the band, a star where the check found errors
    const VwapBalkResultaat* res = VwapResultaat(balk);
    if (const BetonBalkData* d = GetBalkBetonResultaat(balk)) {
        const auto& items = d->resultaat[0].items;
        kpg_SetPen(ctx, VollePen(LaagKleur(kKleurItems)));
        for (std::size_t k = 0; k < items.size(); ++k) {
            const double a = items[k].xBegin / 1000.0, e = items[k].xEind / 1000.0;
            if (e < x0 || a > x1) continue;
            kpg_Line(ctx, a, 0, a, B);
            kpg_Line(ctx, e, 0, e, B);
            kpg_TextOut(ctx, 0.5 * (a + e), 0.5 * B, std::to_string(k + 1).c_str(), 4);
            if (res && k < res->controles.size() && !res->controles[k].fouten.empty()) {
                kpg_SetTextColor(ctx, kRood);
                kpg_TextOut(ctx, 0.5 * (a + e) + 0.02 * lengte, 0.5 * B, "*", 4);
                kpg_SetTextColor(ctx, 0);
            }
        }
    } else {
        kpg_TextOut(ctx, x0, -2 * stap, "De huidige balk heeft geen beton resultaten.", -3);
    }
    // the ranges
    const double grip = 0.02 * lengte;
    for (const Plaats& p : b.plaatsen) {
        const VwapBereik& r = b.t.r[static_cast<std::size_t>(p.bereik)];
        if (r.Eind / 1000.0 < x0 || r.Begin / 1000.0 > x1) continue;
        // a range that reaches beyond the picture ends at its border
        const double van = std::max(r.Begin / 1000.0, x0 - 0.05 * lengte), tot = std::min(r.Eind / 1000.0, x1 + 0.05 * lengte);
        const double y = p.zijde == 1 ? B + (p.rij + 1) * stap : -(p.rij + 2.2) * stap;
        const double naarBand = p.zijde == 1 ? -0.3 * stap : 0.3 * stap;
        const KpgRgb kleur = LaagKleur(VwapPaletNummer(r.Diameter));
        kpg_SetPen(ctx, VollePen(kleur, 2.0f));
        kpg_Line(ctx, van, y, tot, y);
        if (van * 1000.0 <= r.Begin + 1e-6) kpg_Line(ctx, van, y, van, y + naarBand);
        if (tot * 1000.0 >= r.Eind - 1e-6) kpg_Line(ctx, tot, y, tot, y + naarBand);
        kpg_SetTextColor(ctx, kleur);
        kpg_TextOut(ctx, std::max(van, x0) + 0.01 * lengte, y, VwapBereikLabel(r).c_str(), p.zijde == 1 ? 0 : 2);
        kpg_SetTextColor(ctx, 0);
        const double g = std::min(grip, (tot - van) / 3), h = stap / 3;
        kpg_Add_Rect_Rgn(ctx, &v.regios, van, y + h, van + g, y - h, nullptr, kRegioBereik, p.bereik, r.Laag, 0, 0);
        kpg_Add_Rect_Rgn(ctx, &v.regios, van + g, y + h, tot - g, y - h, nullptr, kRegioBereik, p.bereik, r.Laag, 1, 0);
        kpg_Add_Rect_Rgn(ctx, &v.regios, tot - g, y + h, tot, y - h, nullptr, kRegioBereik, p.bereik, r.Laag, 2, 0);
    }
    // the volume and reinforcement mass of the beam under the picture
    if (res) {
        const std::string tekst =
            Getal("Inhoud:%.1f m3", res->volume) + "   " + Getal("Wap.gew:%.1f kg", res->gewichten.Totaal());
        kpg_TextOut(ctx, x0, b.Onder() + 0.5 * stap, tekst.c_str(), 0);
    }
}

// ---- the moment line (first tab)

std::string MomTypeNaam(int t) {
    switch (t) {
    case 1: return "Sterkte";
    case 2: return "Scheurvorming";
    case 3: return "Geen";
    case 8: return "Brandwerendheid";
    case 9: return "Bijkomend (Wbij)";
    case 10: return "Maximale (Wmax)";
    default: return "";
    }
}

// The provided line of a side: a segment is drawn where its values lie on the side's side (bottom at most
// -0.1, top at least 0.1); elsewhere the line is interrupted.
void TekenAanwezigLijn(tagTHDC* ctx, const std::vector<VerloopPunt>& lijn, int zijde, double yAs, double f) {
    kpg_SetPen(ctx, Pen(kBlauw, 1, 1.5f));
    bool open = false;
    double vorigeY = 0;
    for (std::size_t i = 0; i + 1 < lijn.size(); ++i) {
        const double a = lijn[i].rechts, b = lijn[i + 1].links;
        const bool teken = zijde == 0 ? (a <= -0.1 || b <= -0.1) : (a >= 0.1 || b >= 0.1);
        if (!teken) {
            open = false;
            continue;
        }
        const double ya = yAs + a * f, yb = yAs + b * f;
        if (open) kpg_Line(ctx, lijn[i].x, vorigeY, lijn[i].x, ya);
        if (lijn[i + 1].x > lijn[i].x) kpg_Line(ctx, lijn[i].x, ya, lijn[i + 1].x, yb);
        vorigeY = yb;
        open = true;
    }
}

// The figure of the moment type above the reinforcement picture: its axis at yAs, H the height of a side.
void TekenMomentFiguur(GrafVenster& v, KpModel& m, int balk, double L, double yAs, double H) {
    tagTHDC* ctx = &v.ctx;
    const int type = GetVwapMomType();
    kpg_SetTextColor(ctx, 0);
    kpg_TextOut(ctx, -0.05 * L, yAs + 1.15 * H, ("Momentenlijn: " + MomTypeNaam(type) + " (kNm)").c_str(), 0);
    kpg_SetPen(ctx, VollePen(0));
    kpg_Line(ctx, 0, yAs, L, yAs);
    const VwapLijnen* l = VwapBerekenBeideZijden(m, balk, type);
    if (l == nullptr || !l->geldig) {
        kpg_TextOut(ctx, 0, yAs + 0.5 * H, "Geen omhullende van de combinaties voor dit momenttype.", 0);
        return;
    }
    double grootst = 0;
    for (int z = 0; z < 2; ++z) {
        for (const MomentPunt& p : l->omhullende[static_cast<std::size_t>(z)])
            grootst = std::max({grootst, std::fabs(p.MLinks), std::fabs(p.MRechts), std::fabs(p.MsLinks),
                                std::fabs(p.MsRechts)});
        for (const VerloopPunt& p : l->aanwezig[static_cast<std::size_t>(z)])
            grootst = std::max({grootst, std::fabs(p.links), std::fabs(p.rechts)});
    }
    const double f = H / std::max(grootst, 1e-6);
    const bool lijnen = type != 3;
    bool ster = false;
    // crack widths and stiffnesses when switched on, their legend beside the title
    TekenVwapGebruikLijnen(ctx, m, balk, L, yAs, H, yAs + 1.15 * H, 0.45 * L);
    for (int z = 0; z < 2; ++z) {
        const MomentTabel& t = l->omhullende[static_cast<std::size_t>(z)];
        // "Geen" shows the crack widths and stiffnesses alone
        if (t.empty() || !lijnen) continue;
        // the moment line of the envelope
        std::vector<KpgPunt> pt{{t.front().X, yAs}};
        for (const MomentPunt& p : t) {
            pt.push_back({p.X, yAs + p.MLinks * f});
            pt.push_back({p.X, yAs + p.MRechts * f});
        }
        pt.push_back({t.back().X, yAs});
        kpg_SetPen(ctx, VollePen(kGrijs));
        kpg_PolyLine(ctx, pt);
        // its extreme
        const auto uiterst = std::max_element(t.begin(), t.end(), [](const MomentPunt& a, const MomentPunt& b) {
            return std::max(std::fabs(a.MLinks), std::fabs(a.MRechts)) < std::max(std::fabs(b.MLinks), std::fabs(b.MRechts));
        });
        const double Mx = std::fabs(uiterst->MLinks) >= std::fabs(uiterst->MRechts) ? uiterst->MLinks : uiterst->MRechts;
        if (std::fabs(Mx) > 0.05) {
            kpg_SetTextColor(ctx, kGrijs);
            kpg_TextOut(ctx, uiterst->X, yAs + Mx * f, Getal("%.1f", Mx).c_str(), z == 1 ? 3 : 9);
            kpg_SetTextColor(ctx, 0);
        }
        if (!lijnen) continue;
        // the required line: the envelope shifted by a_l
        std::vector<KpgPunt> nodig;
        for (const MomentPunt& p : t) {
            nodig.push_back({p.X, yAs + p.MsLinks * f});
            nodig.push_back({p.X, yAs + p.MsRechts * f});
        }
        kpg_SetPen(ctx, VollePen(kGroen, 1.5f));
        kpg_PolyLine(ctx, nodig);
        TekenAanwezigLijn(ctx, l->aanwezig[static_cast<std::size_t>(z)], z, yAs, f);
        // where the bars do not carry the shifted line: a star at the first point of each stretch
        kpg_SetTextColor(ctx, kRood);
        const auto& tekort = l->tekorten[static_cast<std::size_t>(z)];
        for (std::size_t k = 0; k < tekort.size(); ++k) {
            bool vervolg = false;
            if (k > 0)
                for (std::size_t i = 1; i < t.size(); ++i)
                    if (std::fabs(t[i].X - tekort[k]) < 1e-9 && std::fabs(t[i - 1].X - tekort[k - 1]) < 1e-9) vervolg = true;
            if (vervolg) continue;
            kpg_TextOut(ctx, tekort[k], yAs, " * ", z == 1 ? -2 : 10);
            ster = true;
        }
        kpg_SetTextColor(ctx, 0);
    }
    if (!lijnen) return;
    // the numbers of the items, a star at an item whose check found errors
    const VwapBalkResultaat* res = VwapResultaat(balk);
    if (const BetonBalkData* d = GetBalkBetonResultaat(balk)) {
        const auto& items = d->resultaat[0].items;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const bool fout = res && k < res->controles.size() && !res->controles[k].fouten.empty();
            const double x = 0.5 * (items[k].xBegin + items[k].xEind) / 1000.0;
            kpg_SetTextColor(ctx, fout ? kRood : 0);
            kpg_TextOut(ctx, x, yAs, (std::to_string(k + 1) + (fout ? "*" : "")).c_str(), items[k].Zijde() == 1 ? 10 : -2);
            ster = ster || fout;
        }
        kpg_SetTextColor(ctx, 0);
    }
    // the legend of the lines
    const double yl = yAs - 1.15 * H;
    kpg_SetPen(ctx, VollePen(kGroen, 1.5f));
    kpg_Line(ctx, 0, yl, 0.04 * L, yl);
    kpg_TextOut(ctx, 0.045 * L, yl, "benodigd (verschoven)", 1);
    kpg_SetPen(ctx, Pen(kBlauw, 1, 1.5f));
    kpg_Line(ctx, 0.3 * L, yl, 0.34 * L, yl);
    kpg_TextOut(ctx, 0.345 * L, yl, "aanwezig (MRd)", 1);
    if (ster) {
        kpg_SetTextColor(ctx, kRood);
        kpg_TextOut(ctx, 0.6 * L, yl, kLetOp, 1);
        kpg_SetTextColor(ctx, 0);
    }
}

int TekenWapeningTab(GrafVenster& v, KpModel& m, int balk) {
    const double L = GetBalkLengte(m, balk);
    const Band b = MeetBand(m, balk, L);
    const double H = 0.16 * L, tussen = 0.05 * L;
    const double yAs = b.Boven() + tussen + H;
    ZetFiguur(v, -0.06 * L, b.Onder(), 1.06 * L, yAs + 1.3 * H);
    const int type = GetVwapMomType();
    if (type == 9 || type == 10) TekenVwapDoorbuigingFiguur(&v.ctx, m, balk, L, yAs, H, type);
    else TekenMomentFiguur(v, m, balk, L, yAs, H);
    TekenBand(v, m, balk, b, 0, L);
    return 1;
}

int TekenVeldTab(GrafVenster& v, KpModel& m, int balk, int veld) {
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    const double L = GetBalkLengte(m, balk);
    double x0 = 0, x1 = L;
    if (veld >= 1 && static_cast<std::size_t>(veld) < grens.size()) x0 = grens[veld - 1], x1 = grens[veld];
    const double l = std::max(x1 - x0, 0.01 * L);
    const Band b = MeetBand(m, balk, l);
    ZetFiguur(v, x0 - 0.08 * l, b.Onder(), x1 + 0.08 * l, b.Boven() + 1.5 * b.stap);
    kpg_TextOut(&v.ctx, x0, b.Boven() + 0.5 * b.stap,
                (std::to_string(veld) + ":Verloop " + std::to_string(veld) + Getal("  (%.3f", x0) + Getal(" - %.3f m)", x1)).c_str(),
                0);
    TekenBand(v, m, balk, b, x0, x1);
    return 1;
}

// ---- the shear reinforcement (last tab)

bool Faalt(const DwkZone& z) { return (z.status & (0x7 | 0x40 | 0x80)) != 0; }
bool ZelfdeBeugels(const DwkZone& a, const DwkZone& b) {
    return std::fabs(a.diameter - b.diameter) < 0.01 && std::fabs(a.hoh - b.hoh) < 0.5 && a.poten == b.poten &&
           a.extra == b.extra && a.methode == b.methode;
}
// A resistance of the zone as a force (kN): the design shear force scaled by the stress ratio.
double Niveau(const DwkZone& z, double spanning) { return z.vEd > 1e-9 ? z.VEd * spanning / z.vEd / 1000.0 : 0.0; }

int TekenDwarskrachtTab(GrafVenster& v, KpModel& m, int balk) {
    tagTHDC* ctx = &v.ctx;
    const double L = GetBalkLengte(m, balk);
    const double H = 0.16 * L;
    const double yAs = 0, yKeten = -1.45 * H, yDetail = yKeten - 0.12 * L;
    ZetFiguur(v, -0.06 * L, yDetail - 0.22 * L, 1.06 * L, 1.35 * H);
    const BetonBalkData* d = GetBalkBetonResultaat(balk);
    kpg_TextOut(ctx, -0.05 * L, 1.15 * H, "Dwarskrachten (kN) en dwarskrachtwapening", 0);
    kpg_SetPen(ctx, VollePen(0));
    kpg_Line(ctx, 0, yAs, L, yAs);
    // supports under the chain
    kpg_SetKwast(ctx, true, LaagKleur(kKleurSteunp));
    const double dr = 0.012 * L;
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk))
        if (p.number > 0) kpg_Polygon(ctx, {{p.position, yKeten - 2 * dr}, {p.position - dr, yKeten - 3.6 * dr}, {p.position + dr, yKeten - 3.6 * dr}});
    if (d == nullptr) {
        kpg_TextOut(ctx, 0, yKeten, "De huidige balk heeft geen beton resultaten.", 0);
        return 1;
    }
    std::array<MomentTabel, 2> V;
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    const bool metV = rm != nullptr && VwapDwarskrachtOmhullende(*rm, *d, balk, V);
    const auto& zones = d->resultaat[0].zones;
    double grootst = 0;
    if (metV)
        for (const auto& t : V)
            for (const MomentPunt& p : t) grootst = std::max({grootst, std::fabs(p.MLinks), std::fabs(p.MRechts)});
    for (const DwkZone& z : zones) grootst = std::max(grootst, Niveau(z, std::min(z.vRd, z.vRdmax > 0 ? z.vRdmax : z.vRd)));
    const double f = H / std::max(grootst, 1e-6);
    // the envelope of the shear forces
    if (metV)
        for (const auto& t : V) {
            if (t.empty()) continue;
            std::vector<KpgPunt> pt{{t.front().X, yAs}};
            for (const MomentPunt& p : t) {
                pt.push_back({p.X, yAs + p.MLinks * f});
                pt.push_back({p.X, yAs + p.MRechts * f});
            }
            pt.push_back({t.back().X, yAs});
            kpg_SetPen(ctx, VollePen(kGrijs));
            kpg_PolyLine(ctx, pt);
        }
    // per zone the resistance of the concrete alone (dotted) and with its stirrups (solid), mirrored below
    double vorigC = 0, vorigR = 0, legendaX = 0, D = 0, C = 0;
    for (const DwkZone& z : zones) {
        const double a = z.start / 1000.0, e = z.eind / 1000.0;
        const double c = Niveau(z, z.vRdc), r = Niveau(z, z.vRdmax > 0 ? std::min(z.vRd, z.vRdmax) : z.vRd);
        for (int s : {1, -1}) {
            kpg_SetPen(ctx, Pen(0, 2));
            if (vorigC != 0) kpg_Line(ctx, a, s * vorigC * f, a, s * c * f);
            kpg_Line(ctx, a, s * c * f, e, s * c * f);
            kpg_SetPen(ctx, VollePen(0, 1.5f));
            if (vorigR != 0) kpg_Line(ctx, a, s * vorigR * f, a, s * r * f);
            kpg_Line(ctx, a, s * r * f, e, s * r * f);
        }
        vorigC = c, vorigR = r;
        legendaX = std::max(legendaX, std::min(L, e));
        D = std::max(D, r);
        if (C == 0 && c > 0) C = c;
    }
    kpg_SetTextColor(ctx, 0);
    if (C > 0) {
        kpg_TextOut(ctx, 0.2, C * f, " VRd,C ", 2);
        kpg_TextOut(ctx, 0.2, -C * f, " VRd,C ", 2);
    }
    if (D > 0) {
        kpg_TextOut(ctx, legendaX, D * f, " VRd", 0);
        kpg_TextOut(ctx, legendaX, -D * f, " VRd", 0);
    }
    kpg_TextOut(ctx, legendaX, 0, " VEd", 0);
    // the zones as a chain: ticks at their ends, the stirrups above the line, the length under it
    kpg_SetPen(ctx, VollePen(0));
    kpg_Line(ctx, 0, yKeten, L, yKeten);
    const double t = 0.01 * L;
    bool ster = false;
    int nummer = 0;
    for (std::size_t i = 0; i < zones.size();) {
        DwkZone z = zones[i];
        bool faalt = Faalt(z);
        std::size_t j = i + 1;
        for (; j < zones.size() && ZelfdeBeugels(zones[j], z); ++j) {
            z.eind = zones[j].eind;
            faalt = faalt || Faalt(zones[j]);
        }
        ++nummer;
        const double a = z.start / 1000.0, e = z.eind / 1000.0;
        kpg_Line(ctx, a, yKeten - t, a, yKeten + t);
        kpg_Line(ctx, e, yKeten - t, e, yKeten + t);
        std::string tekst = z.hoh > 1 ? "\xC3\x98" + Getal("%.0f", z.diameter) + Getal("-%.0f", z.hoh) : Getal("%d", nummer);
        if (faalt) tekst += "*", ster = true;
        kpg_SetTextColor(ctx, faalt ? kRood : 0);
        kpg_TextOut(ctx, 0.5 * (a + e), yKeten + t, tekst.c_str(), 3);
        kpg_SetTextColor(ctx, 0);
        kpg_TextOut(ctx, 0.5 * (a + e), yKeten - t, Getal("%.0f", z.eind - z.start + 0.01).c_str(), 9);
        i = j;
    }
    if (ster) {
        kpg_SetTextColor(ctx, kRood);
        kpg_TextOut(ctx, 0, 1.1 * H, kLetOp, -3);
        kpg_SetTextColor(ctx, 0);
    }
    // the detail position: a marker, and the zone there in figures
    const double x = std::clamp(S().detail, 0.0, L);
    kpg_SetPen(ctx, Pen(kRood, 1));
    kpg_Line(ctx, x, 1.1 * H, x, yKeten);
    std::vector<std::string> regels{Getal("Dwarskracht detail op x = %.3f m", x)};
    const DwkZone* zone = nullptr;
    int zoneNr = 0;
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (x * 1000.0 >= zones[i].start - 1e-6 && x * 1000.0 <= zones[i].eind + 1e-6) {
            zone = &zones[i];
            zoneNr = static_cast<int>(i) + 1;
            break;
        }
    if (zone == nullptr) {
        regels.push_back("Dwarskrachtwapening is niet berekend/voorzien op de aangegeven positie " + Getal("%.0f.", x * 1000.0));
    } else {
        double VEd = 0;
        if (metV) {
            MomentPunt lo, hi;
            if (MomentPuntInterpoleren(V[0], x, lo) >= 0 && MomentPuntInterpoleren(V[1], x, hi) >= 0)
                VEd = std::max(std::fabs(lo.MRechts), std::fabs(hi.MRechts));
        }
        regels.push_back(Getal("Zone %d", zoneNr) + Getal(": %.0f", zone->start) + Getal(" - %.0f mm", zone->eind));
        regels.push_back(Getal("VEd(x) = %.1f kN", VEd) + Getal("   VEd,zone = %.1f kN", zone->VEd / 1000.0) +
                         Getal("   vEd = %.2f N/mm2", zone->vEd));
        regels.push_back(Getal("vRd,c = %.2f", zone->vRdc) + Getal("   vRd,s = %.2f", zone->vRds) +
                         Getal("   vRd,max = %.2f N/mm2", zone->vRdmax));
        regels.push_back("Beugels \xC3\x98" + Getal("%.0f", zone->diameter) + Getal("-%.0f", zone->hoh) +
                         Getal(", Asw benodigd %.0f mm2/m", zone->Asw));
        if (Faalt(*zone)) regels.push_back(kLetOp);
    }
    for (std::size_t i = 0; i < regels.size(); ++i)
        kpg_TextOut(ctx, 0, yDetail - 0.035 * L * static_cast<double>(i), regels[i].c_str(), 1);
    // a press in the figure chooses the detail position
    kpg_Add_Rect_Rgn(ctx, &v.regios, 0, 1.3 * H, L, yKeten + 2 * t, nullptr, kRegioDetail, 0, 0, 0, 0);
    return 1;
}

// ---- the window's routes

bool SchilderVwap(GrafVenster& v) {
    if (GetVwapModus() == 0) return false;
    TekenVwapAanzicht(v, g_Model, HuidigeBalk(g_Model));
    return true;
}

// Mode 26: the range under the press is cut at the press.
GrafKlikUitslag KnipKlik(GrafVenster& v, KpModel& m, double px, double py) {
    const int i = ZoekRegioBijPunt(v, px, py);
    const KpgRegio* r = i >= 0 ? &v.regios.regios[static_cast<std::size_t>(i)] : nullptr;
    if (r == nullptr || r->soort != kRegioBereik) {
        KpBelMelding(nullptr, "VWAP_KLIK_TPV_BIJLEG", MB_OK | MB_ICONWARNING);
        return GrafKlikUitslag::geweigerd;
    }
    const double x = kpg_MouseX(&v.ctx, px, py) * 1000.0;
    UndoRegistreerSnapshotGlobaal(2);
    return VwapKnip(m, HuidigeBalk(m), r->element, x) ? GrafKlikUitslag::geplaatst : GrafKlikUitslag::geweigerd;
}

// Delete on a highlighted range of the view window.
bool VerwijderBereik(GrafVenster& v, KpModel& m, const KpgRegio& r) {
    if (r.soort != kRegioBereik || r.sub > 2) return false;
    v.highlight = -1;
    UndoRegistreerSnapshotGlobaal(3);
    return VwapVerwijder(m, HuidigeBalk(m), r.element);
}

// Dragging a range's grip: the start (drag kind 2) or the end (4) follows the mouse, in whole millimetres.
int BereikSleepBegin(GrafVenster&, KpModel& m, const KpgRegio& r, double, double, SleepData& d) {
    const Balk* b = GetBalk(m, HuidigeBalk(m));
    if (b == nullptr || r.sleutel == 1) return 0;
    const VwapBereikTabel t = VwapTabel_Lees(*b);
    if (r.element < 0 || r.element >= t.Aantal()) return 0;
    const VwapBereik& a = t.r[static_cast<std::size_t>(r.element)];
    d.waarde[0] = r.element;
    d.waarde[1] = a.Begin;
    d.waarde[2] = a.Eind;
    return r.sleutel == 0 ? 2 : 4;
}
double SleepPositie(const GrafVenster& v, double px, double py) {
    return std::round(kpg_MouseX(&v.ctx, px, py) * 1000.0);
}
SleepBeeld BereikSleepVolg(const GrafVenster& v, KpModel&, const KpgRegio& r, int, double px, double py,
                           const SleepData&) {
    SleepBeeld b;
    b.lijnen.push_back({{px, r.box[1] - 12}, {px, r.box[3] + 12}});
    b.tekst = Getal("%.0f", SleepPositie(v, px, py));
    b.tx = px + 4;
    b.ty = r.box[1] - 14;
    return b;
}
bool BereikSleepLos(GrafVenster& v, KpModel& m, const KpgRegio&, int soort, double px, double py,
                    const SleepData& d) {
    const double x = SleepPositie(v, px, py);
    const int r = static_cast<int>(d.waarde[0]);
    return soort == 2 ? VwapAanzicht_ZetLengte(m, r, x, d.waarde[2]) : VwapAanzicht_ZetLengte(m, r, d.waarde[1], x);
}
// A double click on a range of a beam designed in mm2: its area typed.
void BereikBewerk(const GrafVenster&, KpModel& m, const KpgRegio& r) {
    const int balk = HuidigeBalk(m);
    const BetonBalkData* d = GetBalkBetonResultaat(balk);
    if (d == nullptr || d->rekenType != 0) return;
    const VwapBereikTabel t = VwapTabel_Lees(*GetBalk(m, balk));
    if (r.element < 0 || r.element >= t.Aantal()) return;
    // The in-place editor over the range's area: Enter takes the value, Tab moves to the next range.
    WaardeEditorRoute route;
    route.tekst = [](const KpgRegio& g) {
        const Balk* bb = GetBalk(g_Model, HuidigeBalk(g_Model));
        if (bb == nullptr) return std::string();
        const VwapBereikTabel tt = VwapTabel_Lees(*bb);
        return g.element >= 0 && g.element < tt.Aantal() ? Getal("%.0f", tt.r[static_cast<std::size_t>(g.element)].Mm2)
                                                          : std::string();
    };
    route.zet = [](const KpgRegio& g, double waarde, bool definitief) {
        const bool ok = VwapAanzicht_ZetMm2(g_Model, nullptr, g.element, Getal("%.6g", waarde), definitief);
        HertekenGrafischeVensters();
        return ok;
    };
    CGrafVensterWidget* venster = AanzichtVensterWidget();
    int index = -1;
    if (venster)
        for (std::size_t i = 0; i < venster->Record().regios.regios.size(); ++i) {
            const KpgRegio& g = venster->Record().regios.regios[i];
            if (g.soort == r.soort && g.element == r.element && g.sub == r.sub && g.sleutel == 1) index = static_cast<int>(i);
        }
    OpenWaardeEditor(venster, index, std::move(route));
}
// A press in the shear figure: the detail position there.
int DetailKlik(GrafVenster& v, KpModel& m, const KpgRegio&, double px, double py, SleepData&) {
    v.highlight = -1;
    ZetDetailPositie(kpg_MouseX(&v.ctx, px, py), GetBalkLengte(m, HuidigeBalk(m)));
    // the whole verification of the zone there in the list-output window
    ToonDwarskrachtDetail(m, HuidigeBalk(m), GetDetailPositie());
    return 0;
}

void KiesTabVanStrook(int index) { VwapAanzicht_KiesTab(g_Model, index); }

}  // namespace

// ---- public

std::string VwapBereikLabel(const VwapBereik& r) {
    const double As = std::ceil(1.0002 * r.Mm2);
    const std::string oppervlak = Getal("%.0f", As) + " mm2";
    std::string staven;
    if (r.Aantal > 0 && r.Diameter > 0) {
        staven = std::fabs(r.Aantal - std::round(r.Aantal)) < 1e-6 ? Getal("%.0f", r.Aantal) : Getal("%.2f", r.Aantal);
        staven += "\xC3\x98" + Getal("%g", r.Diameter);
    }
    const std::string tekst = staven.empty() ? oppervlak : staven + " (" + oppervlak + ")";
    return tekst + " " + GetLetterLabel(r.LabelNummer);
}

std::vector<double> VwapVeldGrenzen(KpModel& m, int balk) {
    std::vector<double> x;
    if (balk < 0 || balk >= GetAantalBalken(m)) return x;
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk))
        if (p.number > 0 && (x.empty() || p.position > x.back() + 1e-6)) x.push_back(p.position);
    return x;
}

std::vector<std::string> VwapAanzicht_TabTeksten(KpModel& m, int balk) {
    std::vector<std::string> t{"Wapening"};
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    const int n = grens.size() >= 2 ? static_cast<int>(grens.size()) - 1 : 0;
    for (int f = 1; f <= n; ++f) t.push_back(std::to_string(f) + ":Verloop " + std::to_string(f));
    t.push_back("Dwarskrachtwapening");
    return t;
}

int VwapAanzicht_Tab() { return S().tab; }
bool IsVeldWeergave() { return S().tab >= 1 && S().tab <= S().veldTabs; }
bool IsBalkDetailWeergave() { return S().tab == S().veldTabs + 1; }

void ZetDetailPositie(double x, double lengte) {
    S().detail = x < 0 ? 0.0 : std::min(x, lengte);
    HertekenAanzicht();
}
double GetDetailPositie() { return S().detail; }

void VwapAanzicht_KiesTab(KpModel& m, int index) {
    const int balk = HuidigeBalk(m);
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    S().veldTabs = grens.size() >= 2 ? static_cast<int>(grens.size()) - 1 : 0;
    S().tab = std::clamp(index, 0, S().veldTabs + 1);
    if (S().tab == S().veldTabs + 1) {
        // half the support at the beam's start
        S().detail = 0.5 * ZoekOplegOpPositie(m, balk, 0.0, 1) / 1000.0;
    }
    GrafVenster& v = GetAanzichtRecord();
    HerberekenVensterSchaal(v, 2);
}

void VwapAanzicht_ModusGewijzigd() {
    if (GetVwapModus() == 0) {
        ZetAanzichtModusTabs({}, nullptr);
        VwapAanzichtPaneel_Toon(false);
        return;
    }
    const int balk = HuidigeBalk(g_Model);
    S().tabBalk = balk;
    VwapAanzicht_KiesTab(g_Model, 0);
    ZetAanzichtModusTabs(VwapAanzicht_TabTeksten(g_Model, balk), &KiesTabVanStrook, 0);
    VwapAanzichtPaneel_Toon(true);
}

int TekenVwapAanzicht(GrafVenster& v, KpModel& m, int balk) {
    tagTHDC* ctx = &v.ctx;
    kpg_Clr_Rgn(&v.regios);
    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Gradient(ctx, 0, 0, pb, ph, LaagKleur(kKleurAchtergrondBoven), LaagKleur(kKleurAchtergrondOnder));
    if (balk < 0 || balk >= GetAantalBalken(m) || pb * kMmPerPixel < 50 || ph * kMmPerPixel < 40) return 0;
    if (!(GetBalkLengte(m, balk) > 0)) return 0;
    // another beam became current: its tabs (after this paint)
    if (GetVwapModus() != 0 && balk != S().tabBalk) {
        S().tabBalk = balk;
        S().tab = 0;
        QTimer::singleShot(0, [] { VwapAanzicht_ModusGewijzigd(); });
    }
    const std::vector<double> grens = VwapVeldGrenzen(m, balk);
    S().veldTabs = grens.size() >= 2 ? static_cast<int>(grens.size()) - 1 : 0;
    int uit = 0;
    if (IsVeldWeergave()) uit = TekenVeldTab(v, m, balk, S().tab);
    else if (IsBalkDetailWeergave()) uit = TekenDwarskrachtTab(v, m, balk);
    else uit = TekenWapeningTab(v, m, balk);
    v.painted = 1;
    return uit;
}

bool VwapAanzicht_ZetLengte(KpModel& m, int r, double begin, double eind) {
    const int balk = HuidigeBalk(m);
    const Balk* b = GetBalk(m, balk);
    if (b == nullptr) return false;
    const VwapBereikTabel t = VwapTabel_Lees(*b);
    if (r < 0 || r >= t.Aantal() || !VwapLengteToegestaan(t.r[static_cast<std::size_t>(r)], begin, eind)) return false;
    UndoRegistreerSnapshotGlobaal(2);
    return VwapSaveLen(m, balk, r, begin, eind, true);
}

bool VwapAanzicht_ZetMm2(KpModel& m, void* venster, int r, const std::string& tekst, bool definitief) {
    // the C locale's number, nothing after it but blanks
    const char* begin = tekst.c_str();
    char* eind = nullptr;
    const double waarde = std::strtod(begin, &eind);
    while (eind && *eind == ' ') ++eind;
    if (eind == begin || (eind && *eind != '\0') || !std::isfinite(waarde) || waarde < 0) {
        KpBelMelding(venster, "VWAP_MM2_INVERR", MB_OK | MB_ICONWARNING);
        return false;
    }
    const int balk = HuidigeBalk(m);
    if (GetBalkBetonResultaat(balk) == nullptr) return false;
    UndoRegistreerSnapshotGlobaal(2);
    return VwapSetMm2(m, venster, balk, r, waarde, definitief);
}

void VwapAanzicht_Installeer() {
    ZetAanzichtSchilderRoute(&SchilderVwap);
    ZetGrafModusKlikRoute(26, &KnipKlik);
    ZetGrafVerwijderRoute(kRegioBereik, &VerwijderBereik);
    GrafSleepRoute bereik;
    bereik.begin = &BereikSleepBegin;
    bereik.volg = &BereikSleepVolg;
    bereik.los = &BereikSleepLos;
    bereik.bewerk = &BereikBewerk;
    ZetGrafSleepRoute(kRegioBereik, bereik);
    GrafSleepRoute detail;
    detail.begin = &DetailKlik;
    ZetGrafSleepRoute(kRegioDetail, detail);
}
