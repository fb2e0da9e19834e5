#include "VwapGebruikFiguur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dazar_fig.h"
#include "KpModel.h"
#include "dazar.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"

using namespace ruzer1;

namespace {

constexpr KpgRgb kPaars = KpgMaakRgb(128, 0, 128);
constexpr KpgRgb kDonkerGroen = KpgMaakRgb(0, 128, 0);
constexpr KpgRgb kGroen = KpgMaakRgb(0, 255, 0);
constexpr int kGestreept = 1, kStreepPunt = 3;

std::string Getal(const char* f, double v) {
    char t[64];
    std::snprintf(t, sizeof t, f, v);
    return t;
}

KpgPen Pen(KpgRgb kleur, int stijl) { return KpgPen{kleur, 1.5f, stijl}; }
KpgPen VollePen(KpgRgb kleur, float breedte = 1) { return KpgPen{kleur, breedte, 0}; }

// One crack-width series of a side: a dashed line through the values left and right of every point, its
// largest value written at its place (values below 0.001 mm are none).
void TekenScheurReeks(tagTHDC* ctx, const std::vector<VwapScheurPunt>& reeks, double yAs, double f, int teken,
                      KpgRgb kleur) {
    if (reeks.empty()) return;
    std::vector<KpgPunt> pt;
    const VwapScheurPunt* grootst = &reeks.front();
    for (const VwapScheurPunt& p : reeks) {
        pt.push_back({p.x, yAs + teken * p.links * f});
        pt.push_back({p.x, yAs + teken * p.rechts * f});
        if (std::max(p.links, p.rechts) > std::max(grootst->links, grootst->rechts)) grootst = &p;
    }
    kpg_SetPen(ctx, Pen(kleur, kGestreept));
    kpg_PolyLine(ctx, pt);
    const double w = std::max(grootst->links, grootst->rechts);
    if (w < 0.001) return;
    kpg_SetTextColor(ctx, kleur);
    kpg_TextOut(ctx, grootst->x, yAs + teken * w * f, Getal("%.3f", w).c_str(), teken > 0 ? 3 : 9);
    kpg_SetTextColor(ctx, 0);
}

void Legenda(tagTHDC* ctx, double x, double y, double L, KpgRgb kleur, int stijl, const char* tekst) {
    kpg_SetPen(ctx, Pen(kleur, stijl));
    kpg_Line(ctx, x, y, x + 0.04 * L, y);
    kpg_SetTextColor(ctx, kleur);
    kpg_TextOut(ctx, x + 0.045 * L, y, tekst, 1);
    kpg_SetTextColor(ctx, 0);
}

}  // namespace

void TekenVwapGebruikLijnen(tagTHDC* ctx, KpModel& m, int balk, double L, double yAs, double H, double yLegenda,
                            double xLegenda) {
    const bool scheur = GetVwapToonScheurwijdtes(), stijf = GetVwapToonStijfheden();
    if (!scheur && !stijf) return;
    const VwapGebruik* u = VwapBerekenGebruik(m, balk);
    if (u == nullptr) return;
    if (scheur) {
        // per side scaled to its largest crack width (the limit included): top above the axis, bottom below
        for (int z = 0; z < 2; ++z) {
            const auto& wk = u->wk[static_cast<std::size_t>(z)];
            const auto& grens = u->wkMax[static_cast<std::size_t>(z)];
            // a side without crack widths (no bars in tension there) draws nothing
            if (std::none_of(wk.begin(), wk.end(), [](const VwapScheurPunt& p) { return p.links > 0.0 || p.rechts > 0.0; }))
                continue;
            double grootst = 0.001;
            for (const auto* r : {&wk, &grens})
                for (const VwapScheurPunt& p : *r) grootst = std::max({grootst, p.links, p.rechts});
            const double f = H / grootst;
            const int teken = z == 1 ? 1 : -1;
            TekenScheurReeks(ctx, wk, yAs, f, teken, kPaars);
            TekenScheurReeks(ctx, grens, yAs, f, teken, kDonkerGroen);
        }
        Legenda(ctx, xLegenda, yLegenda, L, kPaars, kGestreept, "wk (mm)");
        Legenda(ctx, xLegenda + 0.15 * L, yLegenda, L, kDonkerGroen, kGestreept, "wk,max");
        xLegenda += 0.3 * L;
    }
    if (stijf && !u->stijfheden.empty()) {
        double g = 0.001;
        for (const VwapStijfheidStaaf& s : u->stijfheden)
            if (s.tot / 1000.0 >= 0.0 && s.van / 1000.0 <= L) g = std::max(g, s.referentie);
        const double f = H / g;
        kpg_SetPen(ctx, Pen(kPaars, kStreepPunt));
        double kleinst = 0, xKleinst = 0;
        for (const VwapStijfheidStaaf& s : u->stijfheden) {
            std::vector<KpgPunt> pt;
            double x = s.van / 1000.0;
            for (const VwapStijfheidDeel& d : s.delen) {
                const double y = yAs + d.EI * f;
                pt.push_back({x, y});
                x += d.lengte / 1000.0;
                pt.push_back({x, y});
                if (kleinst == 0.0 || d.EI < kleinst) kleinst = d.EI, xKleinst = x - 0.5 * d.lengte / 1000.0;
            }
            kpg_PolyLine(ctx, pt);
        }
        if (kleinst > 0.0) {
            kpg_SetTextColor(ctx, kPaars);
            kpg_TextOut(ctx, xKleinst, yAs + kleinst * f, Getal("%.0f", kleinst).c_str(), 3);
            kpg_SetTextColor(ctx, 0);
        }
        Legenda(ctx, xLegenda, yLegenda, L, kPaars, kStreepPunt, Getal("EI (kNm2, EI,0 = %.0f)", g).c_str());
    }
}

void TekenVwapDoorbuigingFiguur(tagTHDC* ctx, KpModel& m, int balk, double L, double yAs, double H, int momType) {
    const bool wmax = momType == 10;
    kpg_SetTextColor(ctx, 0);
    kpg_TextOut(ctx, -0.05 * L, yAs + 1.15 * H,
                wmax ? "Doorbuiging: Maximale (Wmax) (mm)" : "Doorbuiging: Bijkomend (Wbij) (mm)", 0);
    kpg_SetPen(ctx, VollePen(0));
    kpg_Line(ctx, 0, yAs, L, yAs);
    const VwapGebruik* u = VwapBerekenGebruik(m, balk);
    const VwapDoorbuiging* d = u ? &u->doorbuiging[wmax ? 1 : 0] : nullptr;
    if (d == nullptr || d->type == 0) {
        kpg_TextOut(ctx, 0, yAs + 0.5 * H, "Geen combinatie voor deze doorbuigingseis.", 0);
        return;
    }
    double grootst = 0.001;
    for (const VwapDoorbuigingVeld& v : d->velden)
        if (v.status == 1) grootst = std::max({grootst, std::fabs(v.wMax), v.grens});
    const double f = H / grootst;
    for (const VwapDoorbuigingVeld& v : d->velden) {
        const double a = v.start / 1000.0, e = v.eind / 1000.0;
        if (v.status != 1) {
            kpg_TextOut(ctx, 0.5 * (a + e), yAs - 0.3 * H, v.tekst.c_str(), 4);
            continue;
        }
        // the limit of the check over the span
        kpg_SetPen(ctx, VollePen(kGroen, 1.5f));
        kpg_Line(ctx, a, yAs - v.grens * f, e, yAs - v.grens * f);
        kpg_SetTextColor(ctx, kDonkerGroen);
        kpg_TextOut(ctx, 0.5 * (a + e), yAs - v.grens * f, Getal("%.0f", v.grens).c_str(), 3);
        // the deflection line (downward positive, drawn downward)
        std::vector<KpgPunt> pt;
        for (std::size_t i = 0; i < v.x.size(); ++i) pt.push_back({v.x[i] / 1000.0, yAs - v.w[i] * f});
        kpg_SetPen(ctx, VollePen(0, 1.5f));
        kpg_PolyLine(ctx, pt);
        const bool voldoet = std::fabs(v.wMax) <= v.grens * 1.001;
        kpg_SetTextColor(ctx, voldoet ? 0 : KpgMaakRgb(255, 0, 0));
        kpg_TextOut(ctx, v.xMax / 1000.0, yAs - v.wMax * f,
                    (Getal("w = %.1f", v.wMax) + Getal(" mm (L/%.0f)", (v.eind - v.start) / std::max(std::fabs(v.wMax), 1e-9)) +
                     (voldoet ? "" : " *"))
                        .c_str(),
                    9);
        kpg_SetTextColor(ctx, 0);
    }
}
