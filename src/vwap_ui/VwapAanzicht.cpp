#include "VwapAanzicht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "GrafAanzicht.h"
#include "GrafInvoer.h"
#include "GrafTekenHulp.h"
#include "GrafVensters.h"
#include "KpBelasting.h"
#include "dazar.h"
#include "KpModel.h"
#include "VwapPlaatje.h"
#include "kplib_msgbox.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapmodus.h"

using namespace ruzer1;

namespace {

constexpr double kMmPerPixel = 25.4 / 96;
constexpr KpgRgb kRood = KpgMaakRgb(255, 0, 0);
// entries of the drawing-layer table: the background's gradient, the supports, the item borders
constexpr int kKleurAchtergrondBoven = 73, kKleurAchtergrondOnder = 74, kKleurSteunp = 3, kKleurItems = 7;

std::string Getal(const char* f, double v) {
    char t[64];
    std::snprintf(t, sizeof t, f, v);
    return t;
}

// A row of bar lines of one side: the ranges in it and where it is free again (mm).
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

// The picture route of the view window while the mode is on.
bool SchilderVwap(GrafVenster& v) {
    if (GetVwapModus() == 0) return false;
    const int n = GetAantalBalken(g_Model);
    const int balk = n == 0 ? -1 : std::clamp(g_Model.g_pBalken->current, 0, n - 1);
    TekenVwapAanzicht(v, g_Model, balk);
    return true;
}

// Mode 26: the range under the press is cut at the press.
GrafKlikUitslag KnipKlik(GrafVenster& v, KpModel& m, double px, double py) {
    const int i = ZoekRegioBijPunt(v, px, py);
    const KpgRegio* r = i >= 0 ? &v.regios.regios[static_cast<std::size_t>(i)] : nullptr;
    if (r == nullptr || r->soort != 72) {
        KpBelMelding(nullptr, "VWAP_KLIK_TPV_BIJLEG", MB_OK | MB_ICONWARNING);
        return GrafKlikUitslag::geweigerd;
    }
    const int n = GetAantalBalken(m);
    const int balk = n == 0 ? -1 : std::clamp(m.g_pBalken->current, 0, n - 1);
    const double x = kpg_MouseX(&v.ctx, px, py) * 1000.0;
    return VwapKnip(m, balk, r->element, x) ? GrafKlikUitslag::geplaatst : GrafKlikUitslag::geweigerd;
}

// Delete on a highlighted range of the view window.
bool VerwijderBereik(GrafVenster& v, KpModel& m, const KpgRegio& r) {
    if (r.soort != 72 || r.sub > 2) return false;
    const int n = GetAantalBalken(m);
    const int balk = n == 0 ? -1 : std::clamp(m.g_pBalken->current, 0, n - 1);
    v.highlight = -1;
    return VwapVerwijder(m, balk, r.element);
}

}  // namespace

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

int TekenVwapAanzicht(GrafVenster& v, KpModel& m, int balk) {
    tagTHDC* ctx = &v.ctx;
    kpg_Clr_Rgn(&v.regios);
    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Gradient(ctx, 0, 0, pb, ph, LaagKleur(kKleurAchtergrondBoven), LaagKleur(kKleurAchtergrondOnder));
    if (balk < 0 || balk >= GetAantalBalken(m) || pb * kMmPerPixel < 50 || ph * kMmPerPixel < 40) return 0;
    const double L = GetBalkLengte(m, balk);
    if (!(L > 0)) return 0;
    const Balk* b = GetBalk(m, balk);
    const VwapBereikTabel t = VwapTabel_Lees(*b);
    int rijen[2] = {0, 0};
    const std::vector<Plaats> plaatsen = RijenIndelen(t, L * 1000.0, rijen);
    // model units: metres along the beam and upwards; the band 1/25 of the beam high, rows 3/5 of that apart
    const double B = L / 25, stap = 0.6 * B;
    VensterBeeld& vb = v.beeld;
    vb.ex1 = static_cast<float>(-0.06 * L);
    vb.ex2 = static_cast<float>(1.06 * L);
    vb.ey1 = static_cast<float>(-(rijen[0] + 4.2) * stap);
    vb.ey2 = static_cast<float>(B + (rijen[1] + 2.5) * stap);
    if (!vb.zoomed) {
        vb.vx1 = vb.ex1, vb.vy1 = vb.ey1, vb.vx2 = vb.ex2, vb.vy2 = vb.ey2;
    }
    const double mm = 1 / kMmPerPixel;
    vb.figMarge = static_cast<float>(10 * mm);
    vb.figMargeY = static_cast<float>(mm);
    vb.figBreedte = static_cast<float>(pb - 20 * mm - 24);
    vb.figHoogte = static_cast<float>(ph - 2 * mm - 24);
    GrafVensterFiguurOpzetten(v);
    kpg_Sel_font(ctx, 0);
    ctx->fig.tekenModus = 2;

    // the band and the supports under it
    kpg_SetPen(ctx, VollePen(0, 1.5f));
    kpg_Line(ctx, 0, 0, L, 0);
    kpg_Line(ctx, 0, B, L, B);
    kpg_Line(ctx, 0, 0, 0, B);
    kpg_Line(ctx, L, 0, L, B);
    kpg_SetPen(ctx, VollePen(0));
    kpg_SetKwast(ctx, true, LaagKleur(kKleurSteunp));
    const double driehoek = 0.25 * B;
    for (const OnderverdelingsPunt& p : AanzichtBalkPunten(m, balk)) {
        const int nr = p.number;
        if (nr <= 0 || !m.g_pSteunpunten || nr > m.g_pSteunpunten->count) continue;
        const double x = p.position;
        kpg_Polygon(ctx, {{x, 0}, {x - driehoek, -1.6 * driehoek}, {x + driehoek, -1.6 * driehoek}});
        kpg_TextOut(ctx, x, -1.7 * driehoek, ("S" + std::to_string(nr)).c_str(), 9);
    }

    // the items: their borders as ticks on the band, a star where the check found errors
    const VwapBalkResultaat* res = VwapResultaat(balk);
    if (const BetonBalkData* d = GetBalkBetonResultaat(balk)) {
        const auto& items = d->resultaat[0].items;
        kpg_SetPen(ctx, VollePen(LaagKleur(kKleurItems)));
        for (std::size_t k = 0; k < items.size(); ++k) {
            const double x0 = items[k].xBegin / 1000.0, x1 = items[k].xEind / 1000.0;
            kpg_Line(ctx, x0, 0, x0, B);
            kpg_Line(ctx, x1, 0, x1, B);
            kpg_TextOut(ctx, 0.5 * (x0 + x1), 0.5 * B, std::to_string(k + 1).c_str(), 4);
            if (res && k < res->controles.size() && !res->controles[k].fouten.empty()) {
                kpg_SetTextColor(ctx, kRood);
                kpg_TextOut(ctx, 0.5 * (x0 + x1) + 0.02 * L, 0.5 * B, "*", 4);
                kpg_SetTextColor(ctx, 0);
            }
        }
    } else {
        kpg_TextOut(ctx, 0, -2 * stap, "De huidige balk heeft geen beton resultaten.", -3);
    }

    // the ranges
    const double grip = 0.02 * L;
    for (const Plaats& p : plaatsen) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(p.bereik)];
        const double van = r.Begin / 1000.0, tot = r.Eind / 1000.0;
        const double y = p.zijde == 1 ? B + (p.rij + 1) * stap : -(p.rij + 2.2) * stap;
        const double naarBand = p.zijde == 1 ? -0.3 * stap : 0.3 * stap;
        const KpgRgb kleur = LaagKleur(VwapPaletNummer(r.Diameter));
        kpg_SetPen(ctx, VollePen(kleur, 2.0f));
        kpg_Line(ctx, van, y, tot, y);
        kpg_Line(ctx, van, y, van, y + naarBand);
        kpg_Line(ctx, tot, y, tot, y + naarBand);
        kpg_SetTextColor(ctx, kleur);
        kpg_TextOut(ctx, van + 0.01 * L, y, VwapBereikLabel(r).c_str(), p.zijde == 1 ? 0 : 2);
        kpg_SetTextColor(ctx, 0);
        const double g = std::min(grip, (tot - van) / 3), h = stap / 3;
        kpg_Add_Rect_Rgn(ctx, &v.regios, van, y + h, van + g, y - h, nullptr, 72, p.bereik, r.Laag, 0, 0);
        kpg_Add_Rect_Rgn(ctx, &v.regios, van + g, y + h, tot - g, y - h, nullptr, 72, p.bereik, r.Laag, 1, 0);
        kpg_Add_Rect_Rgn(ctx, &v.regios, tot - g, y + h, tot, y - h, nullptr, 72, p.bereik, r.Laag, 2, 0);
    }
    // the reinforcement mass of the beam under the picture
    if (res) {
        const std::string tekst = Getal("Inhoud:%.1f m3", res->volume) + "   " +
                                  Getal("Wap.gew:%.1f kg", res->gewichten.Totaal());
        kpg_TextOut(ctx, 0, vb.ey1 + 0.5 * stap, tekst.c_str(), 0);
    }
    v.painted = 1;
    return 1;
}

void VwapAanzicht_Installeer() {
    ZetAanzichtSchilderRoute(&SchilderVwap);
    ZetGrafModusKlikRoute(26, &KnipKlik);
    ZetGrafVerwijderRoute(72, &VerwijderBereik);
}
