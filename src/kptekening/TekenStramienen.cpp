// Grid lines with their bubbles, extended to the dimension lines that cross them, and the dimension lines
// with their ticks and distances.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "KpModel.h"
#include "KpReferentie.h"
#include "Tekening.h"
#include "dazar_dxf.h"
#include "kplib_texts.h"
#include "kputl_geom.h"
#include "kputl_num.h"

namespace {

// The grid line in mm found by its name (as the dimension lines find it); false when shorter than 10 mm.
bool StramienMm(const KpModel& m, int g, double q[4])
{
    double l[4];
    if (!ZoekStramienOpNaam(m, GetStramienNaam(m, g), l))
        return false;
    for (int i = 0; i < 4; ++i)
        q[i] = l[i] * 1000;
    return std::hypot(q[2] - q[0], q[3] - q[1]) >= 10;
}

// Whether a grid line (q) stands square to a dimension line (p): the projections of its two points on the
// dimension line lie together.
bool Haaks(const double p[4], double L, const double q[4])
{
    const double ux = (p[2] - p[0]) / L, uy = (p[3] - p[1]) / L;
    const double a = (q[0] - p[0]) * ux + (q[1] - p[1]) * uy;
    const double b = (q[2] - p[0]) * ux + (q[3] - p[1]) * uy;
    const double lo = std::min(std::fabs(a), std::fabs(b)), hi = std::max(std::fabs(a), std::fabs(b));
    return !(std::fabs(a - b) > 10 && hi > 1.001 * lo);
}

// The crossing of a dimension line and a grid line within the windows of the drawings; a and b the
// parameters along the dimension line (length N) and the grid line (length Q).
bool Kruising(const double p[4], double N, const double q[4], double* a, double* b)
{
    double xs, ys;
    if (!GetSnyPunt2lijnen(p[0], p[1], p[2], p[3], q[0], q[1], q[2], q[3], &xs, &ys, a, b))
        return false;
    const double Q = std::hypot(q[2] - q[0], q[3] - q[1]);
    if ((*a < -0.5 || *a > 1.5) && N > 500)
        return false;
    if ((*b < -0.5 || *b > 1.5) && Q > 500)
        return false;
    if (*a * N < -500 || *a * N > N + 500)
        return false;
    if (*b * Q < -1250 || *b * Q > Q + 1250)
        return false;
    return true;
}

}  // namespace

double StramienVerlenging(TekenJob& job, int g)
{
    const auto& lijst = job.blok().maatlijnen;
    double q[4];
    if (!StramienMm(*job.m, g, q))
        return 0;
    double beste = 0;
    for (int n = 0; n < static_cast<int>(lijst.size()); ++n) {
        double p[4], N = 0;
        if (!MaatlijnGeometrie(job, n, p, &N) || !Haaks(p, N, q))
            continue;
        double a = 0, b = 0;
        if (!Kruising(p, N, q, &a, &b))
            continue;
        if (a > -0.01 && a < 1.01 && b < 0.01) {
            // The dimension line is drawn beside its grid line: the grid line must reach it there.
            const double off = lijst[static_cast<size_t>(n)].offset * job.s;
            const double ux = (p[2] - p[0]) / N, uy = (p[3] - p[1]) / N;
            const double v[4] = {p[0] - uy * off, p[1] + ux * off, p[2] - uy * off, p[3] + ux * off};
            double xs, ys, a2, b2;
            if (GetSnyPunt2lijnen(v[0], v[1], v[2], v[3], q[0], q[1], q[2], q[3], &xs, &ys, &a2, &b2) && b2 < -0.01)
                beste = std::max(beste, std::fabs(off));
        }
    }
    return beste;
}

void VoegStramienMaatpuntenToe(TekenJob& job, int g)
{
    const auto& lijst = job.blok().maatlijnen;
    double q[4];
    if (!StramienMm(*job.m, g, q))
        return;
    for (int n = 0; n < static_cast<int>(lijst.size()); ++n) {
        if (!(lijst[static_cast<size_t>(n)].vlaggen & 1))
            continue;
        double p[4], N = 0;
        if (!MaatlijnGeometrie(job, n, p, &N) || N < 10 || !Haaks(p, N, q))
            continue;
        double a = 0, b = 0;
        if (!Kruising(p, N, q, &a, &b))
            continue;
        const double ux = (p[2] - p[0]) / N, uy = (p[3] - p[1]) / N;
        VoegMaatpuntToe(job, {n, static_cast<float>((q[0] - p[0]) * ux + (q[1] - p[1]) * uy)});
    }
}

void TekenStramienen(TekenJob& job)
{
    KpModel& m = *job.m;
    const DxfTekenBlok& kb = job.blok();
    job.s = TekenSchaal(job.ctx, kb);
    SelecteerLaag(job, job.t->lagen[kLaagStram]);
    const bool dxf = kpg_IsDxf(job.ctx);
    kpg_Init_Ass(job.ctx, job.s * kb.Xpos, job.s * kb.Ypos, 0);
    const int n = m.g_pStramienen ? m.g_pStramienen->count : 0;
    for (int g = 0; g < n; ++g) {
        if (job.Afgebroken())
            break;
        const Stramien& st = *KpRecord<Stramien>(m.g_pStramienen, g);
        const double x1 = st.Xstart * 1000, y1 = st.Ystart * 1000, x2 = st.Xend * 1000, y2 = st.Yend * 1000;
        if (!st.AcadGridLine || !std::isfinite(x1 + y1 + x2 + y2))
            continue;
        if (kb.Maatv)
            VoegStramienMaatpuntenToe(job, g);
        const double L = std::hypot(x2 - x1, y2 - y1);
        const double ux = L < 0.001 ? 1 : (x2 - x1) / L, uy = L < 0.001 ? 0 : (y2 - y1) / L;
        const double e = st.ExtendedGridLine ? 0 : 10 * job.s + StramienVerlenging(job, g);
        if (dxf)
            kpg_SetDxfLayer(job.ctx, job.t->lagen[kLaagStram].lijnLaag.c_str());
        kpg_MoveTo(job.ctx, x1 - e * ux, y1 - e * uy);
        kpg_LineTo(job.ctx, x2, y2);
        const std::string naam = GetStramienNaam(m, g);
        double w = 0, h = 0;
        TekstAfm(job, naam, &w, &h);
        const double D = std::max(1.5 * w, 2 * h);
        const double cx = x1 - (e + D / 2) * ux, cy = y1 - (e + D / 2) * uy;
        kpg_TextOut(job.ctx, cx, cy, 0, 4, naam.c_str(), -1);
        if (dxf)
            kpg_SetDxfLayer(job.ctx, "ALG1");
        kpg_Cir(job.ctx, cx, cy, D / 2);
    }
    kpg_Clr_Ass(job.ctx);
    job.Afgebroken();
}

namespace {

void Streep(TekenJob& job, double x, double y, double ux, double uy, double t)
{
    if (kpg_IsDxf(job.ctx)) {
        kpg_DxfInsBlock(job.ctx, "MTPUNT", x, y, 0.333 * job.s, 0.333 * job.s, t);
    } else {
        const double d = 2 * job.s;
        kpg_MoveTo(job.ctx, x + d * uy, y + d * ux);
        kpg_LineTo(job.ctx, x - d * uy, y - d * ux);
    }
}

}  // namespace

void TekenMaatlijn(TekenJob& job, int index)
{
    const DxfMaatlijn& ml = job.blok().maatlijnen[static_cast<size_t>(index)];
    double p[4], L = 0;
    if (!MaatlijnGeometrie(job, index, p, &L) || L < 0.001)
        return;
    const double ux = (p[2] - p[0]) / L, uy = (p[3] - p[1]) / L;
    const double a = BepaalHoekInGraden(ux, uy);
    const double t = TekstHoek(a);
    const double off = ml.offset * job.s;
    const double px = p[0] - uy * off, py = p[1] + ux * off;
    auto op = [&](double pos, double* x, double* y) {
        *x = px + pos * ux;
        *y = py + pos * uy;
    };
    const bool alleenTotaal = (ml.vlaggen & 32) != 0;
    bool eerste = true;
    double vorige = 0, begin = 0, E = -1e300;
    for (const Maatpunt& mp : job.punten) {
        if (mp.lijn != index)
            continue;
        const double pos = mp.positie;
        if (eerste) {
            eerste = false;
            begin = vorige = pos;
            continue;
        }
        if (!alleenTotaal) {
            double x, y;
            op(pos, &x, &y);
            Streep(job, x, y, ux, uy, t);
            const double d = pos - vorige;
            if (d > 0.49) {
                char tekst[32];
                std::snprintf(tekst, sizeof tekst, "%.0f", d);
                const double nch = static_cast<double>(std::strlen(tekst));
                double bw = 0;
                TekstAfm(job, tekst, &bw, nullptr);
                const double c = bw / nch, r = (nch + 1) * c;
                const bool gedraaid = std::fabs(t - a) >= 1;
                double plek;
                int uitlijning;
                if (d > r) {
                    plek = (vorige + pos) / 2;
                    uitlijning = -2;
                    E = plek + r / 2;
                } else if (E < pos - r) {
                    uitlijning = -1;
                    plek = gedraaid ? pos + c / 2 : vorige - c / 2;
                    E = pos;
                } else {
                    uitlijning = -3;
                    plek = gedraaid ? vorige - c / 2 : std::max(pos, E) + c / 2;
                    E = std::max(pos, E) + r;
                }
                op(plek, &x, &y);
                kpg_TextOut(job.ctx, x, y, t, uitlijning, tekst, -1);
            }
        }
        vorige = pos;
    }
    if (eerste || vorige - begin <= 1)
        return;
    double x, y, xe, ye;
    op(begin, &x, &y);
    op(vorige, &xe, &ye);
    Streep(job, x, y, ux, uy, t);
    if (alleenTotaal) {
        Streep(job, xe, ye, ux, uy, t);
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.0f", vorige - begin);
        double mx, my;
        op((begin + vorige) / 2, &mx, &my);
        kpg_TextOut(job.ctx, mx, my, t, -2, tekst, -1);
    }
    kpg_MoveTo(job.ctx, x, y);
    kpg_LineTo(job.ctx, xe, ye);
}

void TekenMaatvoering(TekenJob& job)
{
    const DxfTekenBlok& kb = job.blok();
    job.s = TekenSchaal(job.ctx, kb);
    SelecteerLaag(job, job.t->lagen[kLaagMaatv]);
    kpg_Init_Ass(job.ctx, job.s * kb.Xpos, job.s * kb.Ypos, 0);
    for (int n = 0; n < static_cast<int>(kb.maatlijnen.size()); ++n) {
        if (job.Afgebroken())
            break;
        if (kb.maatlijnen[static_cast<size_t>(n)].vlaggen != 0)
            TekenMaatlijn(job, n);
    }
    kpg_Clr_Ass(job.ctx);
    job.Afgebroken();
}
