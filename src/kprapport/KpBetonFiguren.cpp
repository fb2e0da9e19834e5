// KpBetonFiguren.cpp - the reinforcement, moment and shear pictures of a concrete beam (see KpBetonFiguren.h).
#include "KpBetonFiguren.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekenen.h"
#include "LmtKleurModel.h"
#include "LmtTekenLagen.h"
#include "VwapGebruikFiguur.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"

using namespace ruzer1;

namespace {

constexpr KpgRgb kRood = KpgMaakRgb(255, 0, 0);
constexpr KpgRgb kGroen = KpgMaakRgb(0, 255, 0);
constexpr KpgRgb kBlauw = KpgMaakRgb(0, 0, 255);
constexpr KpgRgb kGrijs = KpgMaakRgb(128, 128, 128);
// entries of the drawing-layer table: the supports, the item borders
constexpr int kKleurSteunp = 3, kKleurItems = 7;
constexpr const char* kLetOp = "* LET OP: Wapening voldoet niet!!!";

std::string Getal(const char* f, double v) {
    char t[64];
    std::snprintf(t, sizeof t, f, v);
    return t;
}

KpgPen Pen(KpgRgb kleur, int stijl, float breedte = 1) { return KpgPen{kleur, breedte, stijl}; }
KpgPen VollePen(KpgRgb kleur, float breedte = 1) { return KpgPen{kleur, breedte, 0}; }

// Rows per side: first layers nearest the band, then the second layers; a range takes the first row of its
// side that is free at its start (a gap of 3 % of the beam between two ranges of a row).
std::vector<BetonBand::Plaats> RijenIndelen(const VwapBereikTabel& t, double L, int aantalRijen[2]) {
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
    std::vector<double> rijen[2];  // per row where it is free again (mm)
    std::vector<BetonBand::Plaats> uit;
    const double tussen = 0.03 * L;
    for (int i : volgorde) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        const int zijde = r.Laag % 2;
        auto& lijst = rijen[zijde];
        // a second layer never shares a row with the first layer's
        std::size_t eerste = 0;
        if (r.Laag >= 2)
            for (const BetonBand::Plaats& p : uit)
                if (p.zijde == zijde && t.r[static_cast<std::size_t>(p.bereik)].Laag < 2)
                    eerste = std::max(eerste, static_cast<std::size_t>(p.rij) + 1);
        std::size_t k = eerste;
        while (k < lijst.size() && lijst[k] > r.Begin) ++k;
        if (k >= lijst.size()) lijst.resize(k + 1, -1e30);
        lijst[k] = r.Eind + tussen;
        uit.push_back({i, zijde, static_cast<int>(k)});
    }
    aantalRijen[0] = static_cast<int>(rijen[0].size());
    aantalRijen[1] = static_cast<int>(rijen[1].size());
    return uit;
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

// An envelope table as a grey line from the axis at yAs through the values before and after each point, back to
// the axis (f: figure units per kNm or kN).
void TekenOmhullende(tagTHDC* ctx, const MomentTabel& t, double yAs, double f) {
    if (t.empty()) return;
    std::vector<KpgPunt> pt{{t.front().X, yAs}};
    for (const MomentPunt& p : t) {
        pt.push_back({p.X, yAs + p.MLinks * f});
        pt.push_back({p.X, yAs + p.MRechts * f});
    }
    pt.push_back({t.back().X, yAs});
    kpg_SetPen(ctx, VollePen(kGrijs));
    kpg_PolyLine(ctx, pt);
}

bool Faalt(const DwkZone& z) { return (z.status & (0x7 | 0x40 | 0x80)) != 0; }
bool ZelfdeBeugels(const DwkZone& a, const DwkZone& b) {
    return std::fabs(a.diameter - b.diameter) < 0.01 && std::fabs(a.hoh - b.hoh) < 0.5 && a.poten == b.poten &&
           a.extra == b.extra && a.methode == b.methode;
}
// A resistance of the zone as a force (kN): the design shear force scaled by the stress ratio.
double Niveau(const DwkZone& z, double spanning) { return z.vEd > 1e-9 ? z.VEd * spanning / z.vEd / 1000.0 : 0.0; }

// A drawing of `tekens` x `regels` of the report (8 page units a character, 16 a line) showing the model window
// x1..x2, y1..y2 with a margin of a character left and right.
void StartTekening(tagTHDC& ctx, int tekens, int regels, double x1, double y1, double x2, double y2) {
    kpg_InitthDC(&ctx);
    const double breedte = std::max(20, tekens) * 8.0, hoogte = std::max(4, regels) * 16.0;
    kpg_Init(&ctx, breedte, hoogte);
    kpg_Init_Fig(&ctx, 8.0, 4.0, breedte - 16.0, hoogte - 8.0, 0, x1, y1, x2, y2, 0, 0);
    kpg_Sel_font(&ctx, 1);
    ctx.fig.tekenModus = 2;
}

}  // namespace

int VwapPaletNummer(double diameter) {
    static const double kDiameters[] = {6, 8, 10, 12, 16, 20, 25, 32};
    for (int i = 0; i < 8; ++i)
        if (std::fabs(diameter - kDiameters[i]) < 0.01) return 40 + i;
    return 48;
}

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

KpgRgb BetonFiguurKleur(int n) {
    if (n < 0 || n >= GetAantalTekenLagen()) return 0;
    const LmtKleur k = GetTekenLagenTabel()[n].kleur;
    return KpgMaakRgb(LmtRood(k), LmtGroen(k), LmtBlauw(k));
}

std::vector<BetonFiguurSteunpunt> BetonFiguurSteunpunten(KpModel& m, int balk) {
    std::vector<BetonFiguurSteunpunt> uit;
    for (const BalkSteunpunt& s : BalkSteunpunten(m, balk)) uit.push_back({s.x / 1000.0, s.nummer});
    return uit;
}

BetonBand MeetBetonBand(KpModel& m, int balk, double referentie) {
    BetonBand b;
    b.L = GetBalkLengte(m, balk);
    if (const Balk* bk = GetBalk(m, balk)) b.t = VwapTabel_Lees(*bk);
    b.plaatsen = RijenIndelen(b.t, b.L * 1000.0, b.rijen);
    b.B = referentie / 25;
    b.stap = 0.6 * b.B;
    return b;
}

void TekenBetonBand(tagTHDC* ctx, KpModel& m, int balk, const BetonBand& b, double x0, double x1,
                    const std::vector<BetonFiguurSteunpunt>& steunpunten, KpgRegioTabel* regios) {
    const double L = b.L, B = b.B, stap = b.stap;
    const double lengte = x1 - x0;
    kpg_SetPen(ctx, VollePen(0, 1.5f));
    kpg_Line(ctx, x0, 0, x1, 0);
    kpg_Line(ctx, x0, B, x1, B);
    if (x0 <= 0) kpg_Line(ctx, 0, 0, 0, B);
    if (x1 >= L) kpg_Line(ctx, L, 0, L, B);
    kpg_SetPen(ctx, VollePen(0));
    kpg_SetKwast(ctx, true, BetonFiguurKleur(kKleurSteunp));
    const double driehoek = 0.25 * B;
    for (const BetonFiguurSteunpunt& p : steunpunten) {
        const double x = p.x;
        if (x < x0 - 0.2 || x > x1 + 0.2) continue;
        kpg_Polygon(ctx, {{x, 0}, {x - driehoek, -1.6 * driehoek}, {x + driehoek, -1.6 * driehoek}});
        kpg_TextOut(ctx, x, -1.7 * driehoek, ("S" + std::to_string(p.nummer)).c_str(), 9);
    }
    kpg_SetKwast(ctx, false, 0);
    // the items: their borders as ticks on the band, a star where the check found errors
    const VwapBalkResultaat* res = VwapResultaat(m, balk);
    if (const BetonBalkData* d = GetBalkBetonResultaat(m, balk)) {
        const auto& items = d->resultaat[0].items;
        kpg_SetPen(ctx, VollePen(BetonFiguurKleur(kKleurItems)));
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
    for (const BetonBand::Plaats& p : b.plaatsen) {
        const VwapBereik& r = b.t.r[static_cast<std::size_t>(p.bereik)];
        if (r.Eind / 1000.0 < x0 || r.Begin / 1000.0 > x1) continue;
        // a range that reaches beyond the picture ends at its border
        const double van = std::max(r.Begin / 1000.0, x0 - 0.05 * lengte), tot = std::min(r.Eind / 1000.0, x1 + 0.05 * lengte);
        const double y = p.zijde == 1 ? B + (p.rij + 1) * stap : -(p.rij + 2.2) * stap;
        const double naarBand = p.zijde == 1 ? -0.3 * stap : 0.3 * stap;
        const KpgRgb kleur = BetonFiguurKleur(VwapPaletNummer(r.Diameter));
        kpg_SetPen(ctx, VollePen(kleur, 2.0f));
        kpg_Line(ctx, van, y, tot, y);
        if (van * 1000.0 <= r.Begin + 1e-6) kpg_Line(ctx, van, y, van, y + naarBand);
        if (tot * 1000.0 >= r.Eind - 1e-6) kpg_Line(ctx, tot, y, tot, y + naarBand);
        kpg_SetTextColor(ctx, kleur);
        kpg_TextOut(ctx, std::max(van, x0) + 0.01 * lengte, y, VwapBereikLabel(r).c_str(), p.zijde == 1 ? 0 : 2);
        kpg_SetTextColor(ctx, 0);
        if (regios == nullptr) continue;
        const double g = std::min(grip, (tot - van) / 3), h = stap / 3;
        kpg_Add_Rect_Rgn(ctx, regios, van, y + h, van + g, y - h, nullptr, kBetonRegioBereik, p.bereik, r.Laag, 0, 0);
        kpg_Add_Rect_Rgn(ctx, regios, van + g, y + h, tot - g, y - h, nullptr, kBetonRegioBereik, p.bereik, r.Laag, 1, 0);
        kpg_Add_Rect_Rgn(ctx, regios, tot - g, y + h, tot, y - h, nullptr, kBetonRegioBereik, p.bereik, r.Laag, 2, 0);
    }
    // the volume and reinforcement mass of the beam under the picture
    if (res) {
        const std::string tekst =
            Getal("Inhoud:%.1f m3", res->volume) + "   " + Getal("Wap.gew:%.1f kg", res->gewichten.Totaal());
        kpg_TextOut(ctx, x0, b.Onder() + 0.5 * stap, tekst.c_str(), 0);
    }
}

std::string BetonMomTypeNaam(int t) {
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

void TekenBetonMomentFiguur(tagTHDC* ctx, KpModel& m, int balk, int type, double L, double yAs, double H,
                            bool gebruik) {
    kpg_SetTextColor(ctx, 0);
    kpg_TextOut(ctx, -0.05 * L, yAs + 1.15 * H, ("Momentenlijn: " + BetonMomTypeNaam(type) + " (kNm)").c_str(), 0);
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
    if (gebruik) TekenVwapGebruikLijnen(ctx, m, balk, L, yAs, H, yAs + 1.15 * H, 0.45 * L);
    for (int z = 0; z < 2; ++z) {
        const MomentTabel& t = l->omhullende[static_cast<std::size_t>(z)];
        // "Geen" shows the crack widths and stiffnesses alone
        if (t.empty() || !lijnen) continue;
        // the moment line of the envelope
        TekenOmhullende(ctx, t, yAs, f);
        // its extreme (the envelope holds the exact peaks of the combinations)
        const auto uiterst = std::max_element(t.begin(), t.end(), [](const MomentPunt& a, const MomentPunt& b) {
            return std::max(std::fabs(a.MLinks), std::fabs(a.MRechts)) < std::max(std::fabs(b.MLinks), std::fabs(b.MRechts));
        });
        const double Mx = std::fabs(uiterst->MLinks) >= std::fabs(uiterst->MRechts) ? uiterst->MLinks : uiterst->MRechts;
        if (std::fabs(Mx) > 0.05) {
            kpg_SetTextColor(ctx, kGrijs);
            kpg_TextOut(ctx, uiterst->X, yAs + Mx * f, Getal("%.1f", Mx).c_str(), z == 1 ? 3 : 9);
            kpg_SetTextColor(ctx, 0);
        }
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
    const VwapBalkResultaat* res = VwapResultaat(m, balk);
    if (const BetonBalkData* d = GetBalkBetonResultaat(m, balk)) {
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

bool TekenBetonDwarskrachtFiguur(tagTHDC* ctx, KpModel& m, int balk, double L, double H, double yKeten,
                                 const std::vector<BetonFiguurSteunpunt>& steunpunten) {
    (void)m;
    const double yAs = 0;
    const BetonBalkData* d = GetBalkBetonResultaat(m, balk);
    kpg_TextOut(ctx, -0.05 * L, 1.15 * H, "Dwarskrachten (kN) en dwarskrachtwapening", 0);
    kpg_SetPen(ctx, VollePen(0));
    kpg_Line(ctx, 0, yAs, L, yAs);
    // supports under the chain
    kpg_SetKwast(ctx, true, BetonFiguurKleur(kKleurSteunp));
    const double dr = 0.012 * L;
    for (const BetonFiguurSteunpunt& p : steunpunten)
        kpg_Polygon(ctx, {{p.x, yKeten - 2 * dr}, {p.x - dr, yKeten - 3.6 * dr}, {p.x + dr, yKeten - 3.6 * dr}});
    kpg_SetKwast(ctx, false, 0);
    if (d == nullptr) {
        kpg_TextOut(ctx, 0, yKeten, "De huidige balk heeft geen beton resultaten.", 0);
        return false;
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
        for (const auto& t : V) TekenOmhullende(ctx, t, yAs, f);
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
    return true;
}

std::shared_ptr<KpgTekening> BetonWapeningsTekening(KpModel& m, int balk, int tekens, int regels) {
    const double L = GetBalkLengte(m, balk);
    if (!(L > 0)) return nullptr;
    const BetonBand b = MeetBetonBand(m, balk, L);
    const double H = 0.16 * L, tussen = 0.05 * L;
    const double yAs = b.Boven() + tussen + H;
    tagTHDC ctx;
    StartTekening(ctx, tekens, regels, -0.06 * L, b.Onder(), 1.06 * L, yAs + 1.3 * H);
    TekenBetonMomentFiguur(&ctx, m, balk, 1, L, yAs, H, false);
    TekenBetonBand(&ctx, m, balk, b, 0, L, BetonFiguurSteunpunten(m, balk), nullptr);
    kpg_End(&ctx);
    return ctx.fig.tekening;
}

std::shared_ptr<KpgTekening> BetonDwarskrachtTekening(KpModel& m, int balk, int tekens, int regels) {
    const double L = GetBalkLengte(m, balk);
    if (!(L > 0)) return nullptr;
    const double H = 0.16 * L, yKeten = -1.45 * H;
    tagTHDC ctx;
    StartTekening(ctx, tekens, regels, -0.06 * L, yKeten - 0.08 * L, 1.06 * L, 1.35 * H);
    TekenBetonDwarskrachtFiguur(&ctx, m, balk, L, H, yKeten, BetonFiguurSteunpunten(m, balk));
    kpg_End(&ctx);
    return ctx.fig.tekening;
}

void DrukBetonFiguur(tagTHDC* ctx, KpModel& m, int balk, bool dwarskracht, const std::string& titel) {
    if (ctx == nullptr || !ctx->doc || !KpRapportMetFiguren(ctx->iOutputMode)) return;
    const int regels = dwarskracht ? 22 : 30;
    const int tekens = ctx->doc->inst.tekensPerRegel;
    std::shared_ptr<KpgTekening> t =
        dwarskracht ? BetonDwarskrachtTekening(m, balk, tekens, regels) : BetonWapeningsTekening(m, balk, tekens, regels);
    if (!t) return;
    const int32_t blok[2] = {regels + 2, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    kpg_PrintLine(ctx, titel.c_str(), static_cast<int>(titel.size()));
    kpg_Sel_font(ctx, 2);
    kpg_PrintFiguur(ctx, regels, t);
}
