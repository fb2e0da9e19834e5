// The drawings in a figure: the drawing job with output kind 0, the limits of what it draws and the first view
// of the drawing window.
#include "TekeningFiguur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "GrafGrenzen.h"
#include "GrafVenster.h"
#include "KpModel.h"
#include "TekenWapening.h"
#include "dazar_dxf.h"
#include "kplib_texts.h"
#include "ruzer1_vwapmodus.h"

namespace {

// The switches a window forces for the duration of a job, put back whatever happens.
class GedwongenSchakelaars {
public:
    GedwongenSchakelaars(DxfTekenBlok& b, int soort) : b_(b), oud_{b.Maatv, b.Palen, b.Balken, b.HeiRenv, b.Wapening}
    {
        b.Maatv = 1;
        b.Palen = 1;
        b.Balken = 1;
        b.HeiRenv = 0;
        // The reinforcement only where it is the drawing: a pile plan or beam plan in a window keeps the user's
        // choice (the reinforcement of every beam would cover the plan).
        if (soort == 2)
            b.Wapening = 1;
    }
    ~GedwongenSchakelaars()
    {
        b_.Maatv = oud_[0];
        b_.Palen = oud_[1];
        b_.Balken = oud_[2];
        b_.HeiRenv = oud_[3];
        b_.Wapening = oud_[4];
    }
    GedwongenSchakelaars(const GedwongenSchakelaars&) = delete;
    GedwongenSchakelaars& operator=(const GedwongenSchakelaars&) = delete;

private:
    DxfTekenBlok& b_;
    int16_t oud_[5];
};

// The widest section of a beam over its pieces (mm).
double BalkBreedteMm(const KpModel& m, int balk)
{
    const Balk* b = KpRecord<Balk>(m.g_pBalken, balk);
    double w = 0;
    if (b->sectoren)
        for (int k = 0; k < b->sectoren->count; ++k)
            w = std::max(w, DoorsnedeBreedte(m, KpRecord<Sector>(b->sectoren, k)->SectionStartID));
    if (w <= 0)
        w = DoorsnedeBreedte(m, b->rec.DefaultSectionID);
    return w * 1000.0;
}

}  // namespace

TekenUitslag MaakTekeningFiguur(tagTHDC* ctx, KpModel& m, DxfTekenInstellingen& t, int soort,
                                const std::vector<SteunpuntReactie>& reacties, std::function<bool()> isAfgebroken)
{
    TekenUitslag u;
    if (!ctx || soort < 0 || soort >= kTekenSoorten) {
        u.code = -1;
        return u;
    }
    if (soort == 2) {
        u.melding = WapeningsTekeningWeigering(m);
        if (!u.melding.empty()) {
            u.code = -1;
            return u;
        }
    }
    DxfTekenBlok& b = t.blokken[static_cast<size_t>(soort)];
    GedwongenSchakelaars schakelaars(b, soort);
    for (auto& set : t.symbolen)
        set = DxfSymbolen();

    TekenJob job;
    job.ctx = ctx;
    job.m = &m;
    job.t = &t;
    job.soort = soort;
    job.s = TekenSchaal(ctx, b);
    job.reacties = reacties;
    job.isAfgebroken = std::move(isAfgebroken);
    const bool wasAfgebroken = ctx->afgebroken;
    ctx->afgebroken = false;
    TekenInhoud(job);
    const bool afgebroken = job.Afgebroken();
    // The texts that follow on this context are ordinary figure texts again.
    kpg_Clr_Ass(ctx);
    kpg_SetTxtSize(ctx, 0);
    kpg_SetKwast(ctx, false, 0xFFFFFF);
    ctx->afgebroken = wasAfgebroken;
    u.code = afgebroken ? 0 : 1;
    if (afgebroken)
        u.melding = GetResTekst(nullptr, "IDTXT_TEKOVZ_ABORT", 1);
    return u;
}

std::string TekeningFiguurVoorbereiden(KpModel& m, int soort, void* venster)
{
    if (soort != 2)
        return {};
    std::string weigering = WapeningsTekeningWeigering(m);
    if (weigering.empty())
        ruzer1::BetonControleActueel(m, venster);
    return weigering;
}

bool TekeningFiguurGrenzen(KpModel& m, DxfTekenInstellingen& t, int soort, const std::vector<SteunpuntReactie>& reacties,
                           double g[4])
{
    const DxfTekenBlok& b = t.blokken[static_cast<size_t>(std::clamp(soort, 0, kTekenSoorten - 1))];
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    BepaalModelGrenzen(m, x1, y1, x2, y2, nullptr, 1);
    const double dx = 20.0 * b.Xpos, dy = 20.0 * b.Ypos;
    g[0] = x1 * 1000.0 + dx;
    g[1] = y1 * 1000.0 + dy;
    g[2] = x2 * 1000.0 + dx;
    g[3] = y2 * 1000.0 + dy;
    if (!(g[2] - g[0] > 1) || !(g[3] - g[1] > 1)) {
        // A model without extent: a square metre about it.
        const double cx = (g[0] + g[2]) / 2, cy = (g[1] + g[3]) / 2;
        g[0] = cx - 500, g[2] = cx + 500, g[1] = cy - 500, g[3] = cy + 500;
    }
    // The drawing recorded on a page of 1000 x 1000 units showing the model; every primitive's device extent is
    // taken back into drawing units.
    tagTHDC c;
    kpg_InitthDC(&c);
    c.iPrinting = 0;
    kpg_Init(&c, 1000, 1000);
    kpg_Init_Page(&c, 1000, 1000);
    kpg_Init_Fig(&c, 0, 0, 1000, 1000, 0, g[0], g[1], g[2], g[3], 1, 0);
    MaakTekeningFiguur(&c, m, t, soort, reacties);
    double a1 = 1e300, b1 = 1e300, a2 = -1e300, b2 = -1e300;
    auto neem = [&](double x, double y, double r) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r))
            return;
        a1 = std::min(a1, x - r), a2 = std::max(a2, x + r);
        b1 = std::min(b1, y - r), b2 = std::max(b2, y + r);
    };
    for (const KpgOpdracht& op : c.fig.tekening->opdrachten) {
        double r = 0;
        if (op.soort == KpgOpdracht::Ellips)
            r = std::max(op.rx, op.ry);
        else if (op.soort == KpgOpdracht::Tekst)
            // Whatever its angle and alignment, a text lies within its length (0.6 of the height a character)
            // and one height of its point.
            r = (0.6 * TekstLengteZonderCodes(op.tekst) + 1.0) * std::max(op.rx, 1.0);
        for (const KpgPunt& p : op.pt)
            neem(p.x, p.y, r);
    }
    if (a1 > a2)
        return false;
    const double xa = kpg_MouseX(&c, a1, b2), ya = kpg_MouseY(&c, a1, b2);
    const double xb = kpg_MouseX(&c, a2, b1), yb = kpg_MouseY(&c, a2, b1);
    g[0] = std::min(xa, xb), g[2] = std::max(xa, xb);
    g[1] = std::min(ya, yb), g[3] = std::max(ya, yb);
    return true;
}

bool WapeningsBalkBeeld(const KpModel& m, const DxfTekenInstellingen& t, int balk, double g[4])
{
    double x1, y1, x2, y2;
    if (!m.g_pBalken || balk < 0 || balk >= m.g_pBalken->count || !Dxf_GetBalkEindpuntenMm(m, balk, &x1, &y1, &x2, &y2) ||
        !std::isfinite(x1 + y1 + x2 + y2))
        return false;
    const DxfTekenBlok& b = t.blokken[2];
    const double s = 20.0;
    const double L = std::hypot(x2 - x1, y2 - y1);
    const double ux = L > 1e-9 ? (x2 - x1) / L : 1, uy = L > 1e-9 ? (y2 - y1) / L : 0;
    // Along the beam: the support value (the default of the block) or the margins, whichever reaches further,
    // and at least a tenth of the length before the start.
    const double opleg = b.OplegWaarde > 0.1 ? b.OplegWaarde : 300.0;
    double van = -1.5 * std::max(opleg / 2, static_cast<double>(b.MargeVoor));
    van = std::min(van, -L / 10);
    const double tot = L + 1.5 * std::max(opleg / 2, static_cast<double>(b.MargeNa));
    // Across it: half the widest section and the text bands of the bars (four rows of 1.5 text heights each side)
    // with the stirrup rows below (three rows of two heights), and two text heights of room.
    const double th = s * t.lagen[kLaagHoofdwap].tekstAfm;
    const double w = BalkBreedteMm(m, balk) / 2;
    const double boven = w + 6 * th + 2 * th, onder = -(w + 6 * th + 6 * th + 2 * th);
    const double ox = s * b.Xpos + x1, oy = s * b.Ypos + y1;
    g[0] = g[1] = 1e300;
    g[2] = g[3] = -1e300;
    for (double a : {van, tot})
        for (double d : {onder, boven}) {
            const double x = ox + a * ux - d * uy, y = oy + a * uy + d * ux;
            g[0] = std::min(g[0], x), g[2] = std::max(g[2], x);
            g[1] = std::min(g[1], y), g[3] = std::max(g[3], y);
        }
    return true;
}

std::string AfdrukSchaalTekst(double eenhedenPerMm)
{
    // Page units of 1/96 inch: a drawing unit (a millimetre of the model) is eenhedenPerMm * 25.4 / 96 mm on
    // paper.
    if (!(eenhedenPerMm > 0) || !std::isfinite(eenhedenPerMm))
        return {};
    char t[48];
    std::snprintf(t, sizeof t, "Schaal 1:%.0f", 96.0 / (25.4 * eenhedenPerMm));
    return t;
}

int TekenTekeningVenster(GrafVenster& v, KpModel& m, TekeningVensterStaat& st)
{
    tagTHDC* ctx = &v.ctx;
    VensterBeeld& b = v.beeld;
    const double pb = v.clientBreedte, ph = v.clientHoogte;
    kpg_Init_Page(ctx, pb, ph);
    kpg_Sel_font(ctx, 0);
    kpg_SetTxtSize(ctx, 0);
    auto meld = [&](const std::string& tekst) {
        kpg_Init_Fig(ctx, 0, 0, std::max(pb, 1.0), std::max(ph, 1.0), 0, 0, 0, 1, 1, 0, 0);
        ctx->fig.x0 = ctx->fig.y0 = 0;
        ctx->fig.xSchaal = ctx->fig.ySchaal = 1;
        kpg_SetTextColor(ctx, 0);
        kpg_TextOut(ctx, pb / 2, -ph / 2, tekst.c_str(), 4);
    };
    if (st.soort < 0 || st.soort >= kTekenSoorten)
        return -1;
    if (st.soort == 2) {
        st.melding = WapeningsTekeningWeigering(m);
        if (!st.melding.empty()) {
            meld(st.melding);
            return -1;
        }
    }
    if (!st.beeldGezet) {
        double g[4];
        TekeningFiguurGrenzen(m, st.t, st.soort, st.reacties, g);
        b.ex1 = static_cast<float>(g[0]);
        b.ey1 = static_cast<float>(g[1]);
        b.ex2 = static_cast<float>(g[2]);
        b.ey2 = static_cast<float>(g[3]);
        b.zoomed = 0;
        double w[4];
        if (st.soort == 2 && WapeningsBalkBeeld(m, st.t, st.balk, w)) {
            b.vx1 = static_cast<float>(w[0]);
            b.vy1 = static_cast<float>(w[1]);
            b.vx2 = static_cast<float>(w[2]);
            b.vy2 = static_cast<float>(w[3]);
            b.zoomed = 1;
        }
        st.beeldGezet = true;
    }
    if (!b.zoomed) {
        b.vx1 = b.ex1;
        b.vy1 = b.ey1;
        b.vx2 = b.ex2;
        b.vy2 = b.ey2;
    }
    // On paper a line below the drawing holds the scale it is printed at.
    double tw = 0, th = 0;
    if (ctx->iPrinting)
        kpg_Text_Afm(ctx, "1", &tw, &th);
    b.figReserve = 0;
    b.figMarge = 10;
    b.figMargeY = 10;
    b.figBreedte = static_cast<float>(pb - 20);
    b.figHoogte = static_cast<float>(ph - 20 - 2 * th);
    if (!(b.figBreedte > 30) || !(b.figHoogte > 30)) {
        meld("Venster is te Klein");
        return 0;
    }
    ctx->fig.tekenModus = 1;
    GrafVensterFiguurOpzetten(v);
    const TekenUitslag u = MaakTekeningFiguur(ctx, m, st.t, st.soort, st.reacties);
    if (u.code < 0) {
        meld(u.melding);
    } else if (ctx->iPrinting) {
        const std::string schaal = AfdrukSchaalTekst(ctx->fig.xSchaal);
        tagTHDC kopie = *ctx;
        kopie.fig.xSchaal = kopie.fig.ySchaal = 1;
        kopie.fig.x0 = kopie.fig.y0 = 0;
        kopie.fig.as2d = kopie.fig.as3d = false;
        kpg_Clr_Ass(&kopie);
        kpg_Sel_font(&kopie, 0);
        kpg_SetTxtSize(&kopie, 0);
        kpg_SetTextColor(&kopie, 0);
        kpg_TextOut(&kopie, b.figMarge, -(ph - 10 - 0.5 * th), schaal.c_str(), 0);
    }
    return u.code;
}
