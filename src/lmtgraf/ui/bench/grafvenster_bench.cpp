// Speed of the overview at the capacity limits: a grillage of 999 nodes and 999 beams painted into a
// 1600 x 1000 image (target at most 50 ms) and the region under a point (target at most 50 us).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CGrafVensterWidget.h"
#include "dazarfig_qt.h"
#include "GrafOverzicht.h"
#include "KpModel.h"
#include "LmtInstellingen.h"
#include "StaalGeg.h"
#include "StaalGrafOverlay.h"
#include "StaalTekenen.h"
#include "StaalToetsRun.h"

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char naam[] = "grafvenster_bench";
    static char* argv[] = {naam, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);  // never destroyed (see the tests)
    KpgQtTekstMaatInstalleren();
    return *app;
}

// 27 rows of 37 nodes 1.5 m apart: 999 nodes; 26 x 37 = 962 beams along the rows and 37 across: 999 beams;
// a support at every third node, a grid line on every row and column.
KpModel& Rooster()
{
    static KpModel m;
    static bool klaar = false;
    if (klaar)
        return m;
    klaar = true;
    m.VrijAlles();
    KpModel_MaakTabel(&m.g_pKnopen, sizeof(Knoop), 999);
    SteunpuntType t{};
    std::strcpy(t.PileSize, "400");
    t.LoadingCapacity = 1000;
    KpTabelVoegToe(m.g_pSteunpuntTypen, &t);
    const int nx = 37, ny = 27;
    const double a = 1.5;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Knoop k{};
            k.X = i * a;
            k.Y = j * a;
            KpTabelVoegToe(m.g_pKnopen, &k);
        }
    auto balk = [&](double x1, double y1, double x2, double y2) {
        const int b = KpModel_VoegBalkToe(m);
        BalkRecord& r = GetBalk(m, b)->rec;
        r.Xstart = static_cast<float>(x1);
        r.Ystart = static_cast<float>(y1);
        r.Xend = static_cast<float>(x2);
        r.Yend = static_cast<float>(y2);
        r.Length = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
        r.DefaultSectionID = 1;
        std::strcpy(r.ConnectionCodeStart, "NDM");
        std::strcpy(r.ConnectionCodeEnd, (b % 7) ? "NDM" : "ND-");
        std::snprintf(r.Description, sizeof r.Description, "B%d", b + 1);
        return b;
    };
    for (int j = 0; j < ny - 1; ++j)
        for (int i = 0; i < nx; ++i)
            balk(i * a, j * a, i * a, (j + 1) * a);
    for (int j = 0; j < ny; j += 26)
        for (int i = 0; i < nx && GetAantalBalken(m) < 999; ++i)
            if (i + 1 < nx)
                balk(i * a, j * a, (i + 1) * a, j * a);
    while (GetAantalBalken(m) < 999)
        balk(0, 1, (nx - 1) * a, 1);
    for (int b = 0; b < GetAantalBalken(m); b += 3) {
        Steunpunt s{};
        s.SupportTypeID = 1;
        s.BeamID = static_cast<int16_t>(b + 1);
        std::strcpy(s.Position, "0");
        KpTabelVoegToe(KpModel_Steunpunten(m), &s);
    }
    for (int i = 0; i < nx; ++i) {
        Stramien g{};
        std::snprintf(g.Description, sizeof g.Description, "%d", i + 1);
        g.Xstart = g.Xend = i * a;
        g.Yend = (ny - 1) * a;
        KpTabelVoegToe(KpModel_Stramienen(m), &g);
    }
    return m;
}

void BM_OverzichtSchilderen(benchmark::State& state)
{
    App();
    KpModel& m = Rooster();
    GetTekenInstellingen().vlag[3].waarde = 1;  // node numbers too
    GrafVenster v;
    QImage img(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        v.clientBreedte = 1600;
        v.clientHoogte = 1000;
        kpg_Init(&v.ctx, 1600, 1000);
        TekenOverzichtFiguur(v, m, OverzichtOpties{});
        KpgQtTeken(p, *v.ctx.fig.tekening);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["regios"] = static_cast<double>(v.regios.regios.size());
    state.counters["opdrachten"] = static_cast<double>(v.ctx.fig.tekening->opdrachten.size());
}
BENCHMARK(BM_OverzichtSchilderen)->Unit(benchmark::kMillisecond);

void BM_RegioOnderPunt(benchmark::State& state)
{
    App();
    KpModel& m = Rooster();
    GrafVenster v;
    v.clientBreedte = 1600;
    v.clientHoogte = 1000;
    kpg_Init(&v.ctx, 1600, 1000);
    TekenOverzichtFiguur(v, m, OverzichtOpties{});
    int i = 0;
    for (auto _ : state) {
        // Points spread over the window; a miss walks the whole table.
        const double x = 100 + (i * 37) % 1400, y = 50 + (i * 53) % 900;
        benchmark::DoNotOptimize(kpg_ZoekRegio(&v.regios, x, y));
        ++i;
    }
}
BENCHMARK(BM_RegioOnderPunt)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_OverzichtFiguurZonderSchilderen(benchmark::State& state)
{
    App();
    KpModel& m = Rooster();
    GrafVenster v;
    for (auto _ : state) {
        v.clientBreedte = 1600;
        v.clientHoogte = 1000;
        kpg_Init(&v.ctx, 1600, 1000);
        TekenOverzichtFiguur(v, m, OverzichtOpties{});
    }
}
BENCHMARK(BM_OverzichtFiguurZonderSchilderen)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// The overview of the same grillage with its steel overlays: one steel element per beam on the
// lateral-torsional page (the load-application symbol, supports every 0.5 m on the top flange), the element
// numbers of the label mode and an error and a message marker on every element (target: at most 100 ms more
// than BM_OverzichtSchilderen).
void BM_OverzichtMetStaalMarkers(benchmark::State& state)
{
    App();
    KpModel& m = Rooster();
    GetTekenInstellingen().vlag[3].waarde = 1;
    m.g_AlgGeg.CalculationType = 2;
    StaalGeg_NieuwProject(m);
    m.proj.stlVelden.clear();
    m.proj.stlKip.clear();
    std::vector<std::vector<StaalMeldingRec>> meldingen;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        StaalElement e;
        e.Balk = static_cast<int16_t>(b + 1);
        e.Nummer = static_cast<int16_t>(b + 1);
        e.EersteStaaf = static_cast<int16_t>(b);
        e.AantalStaven = 1;
        e.Lengte = GetBalk(m, b)->rec.Length;
        m.proj.stlVelden.push_back(StaalImage(e));
        KipGeg k;
        k.Lengte = e.Lengte * 1000;
        k.LoadApplicationPoint = 1;
        StaalZetTekst(k.Boven, "LST=0.5");
        StaalZetTekst(k.Onder, "0");
        m.proj.stlKip.push_back(StaalImage(k));
        StaalMeldingRec fout, melding;
        fout.code = 52;
        melding.code = 16;
        meldingen.push_back({fout, melding});
    }
    StaalOverlayOpties o;
    o.pagina = 4;
    o.meldingen = &meldingen;
    ZetStaalLabelModus(0);
    GrafVenster v;
    QImage img(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        v.clientBreedte = 1600;
        v.clientHoogte = 1000;
        kpg_Init(&v.ctx, 1600, 1000);
        TekenOverzichtFiguur(v, m, OverzichtOpties{});
        StaalOverlay_Overzicht(v, m, o);
        KpgQtTeken(p, *v.ctx.fig.tekening);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["regios"] = static_cast<double>(v.regios.regios.size());
    state.counters["opdrachten"] = static_cast<double>(v.ctx.fig.tekening->opdrachten.size());
    m.proj.stlVelden.clear();
    m.proj.stlKip.clear();
    m.g_AlgGeg.CalculationType = 1;
}
BENCHMARK(BM_OverzichtMetStaalMarkers)->Unit(benchmark::kMillisecond);
}  // namespace
