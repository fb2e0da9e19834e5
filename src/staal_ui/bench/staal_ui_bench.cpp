// Speed of the steel input's windows on the analysis benchmark's grillage (999 nodes, 998 bars in 998 analysis
// fields, so 998 steel elements, initialised): BM_SteelPagesFill998 writes every row of every steel input page
// into its grid (target: all pages together at most 0.3 s); BM_SteelHistogramPaint998 paints the large
// unity-check histogram of the 998 elements, every check kind ticked, into 1600 x 1000 (target at most 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "HistogramStaalDlg.h"
#include "KpModel.h"
#include "KpRekConversie.h"
#include "KpRoosterBouwer.h"
#include "StaalGeg.h"
#include "StaalHistogram.h"
#include "StaalInit.h"
#include "StaalPaginaUi.h"
#include "StaalPaginas.h"
#include "StaalUC.h"
#include "kplib_taal.h"

using namespace kprekdrvtest;

namespace {

QApplication& App()
{
    static int argc = 1;
    static char naam[] = "staal_ui_bench";
    static char* argv[] = {naam, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);  // never destroyed (see the tests)
    // the resource library: the pages' list items and titles come from its text tables
    static KpModule taal = [] {
        volatile float major = 6.0f, minor = 80.0f, bouw = 2.0f;
        return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + bouw / 10000.0f, 1, nullptr);
    }();
    (void)taal;
    return *app;
}

// The grillage in g_Model with its steel data initialised (998 elements).
bool Staalproject()
{
    static bool klaar = false, gelukt = false;
    if (klaar)
        return gelukt;
    klaar = true;
    KpModel& m = g_Model;
    BouwGrensModel(m, false);
    m.g_AlgGeg.CalculationType = 2;
    m.g_AlgGeg.Standard = 2;
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    StaalGeg_NieuwProject(m);
    static kprekdrv::KpConversieUitslag conv = kprekdrv::RekConverteerModel(m);
    StaalContext c{m, conv.model.get()};
    gelukt = StaalGeg_InitialiseerMet(c) && m.proj.stlVelden.size() == 998;
    return gelukt;
}

void BM_SteelPagesFill998(benchmark::State& state)
{
    App();
    if (!Staalproject()) {
        state.SkipWithError("steel data not initialised");
        return;
    }
    // never destroyed, as the application: destroyed at the process's exit its pages' grids would call the steel
    // pages' callbacks after the tables they walk were gone, and the process would not end
    static QWidget* ouder = new QWidget;
    int paginas = 0;
    for (int p : StaalPagina_Lijst())
        paginas += StaalPagina_MaakVenster(ouder, p, 1200, 600) != nullptr;
    for (auto _ : state)
        StaalPaginas_Verversen();
    state.counters["pages"] = paginas;
    state.counters["elements"] = static_cast<double>(g_Model.proj.stlVelden.size());
}
BENCHMARK(BM_SteelPagesFill998)->Unit(benchmark::kMillisecond);

void BM_SteelHistogramPaint998(benchmark::State& state)
{
    App();
    if (!Staalproject()) {
        state.SkipWithError("steel data not initialised");
        return;
    }
    // Unity values of every element in every check kind of one fundamental combination (0.1 to 1.3).
    static StaalUCLijsten lijsten(1);
    lijsten.Reserveer(998, static_cast<int>(g_Model.proj.doorsneden.size()), 998);
    for (int e = 0; e < 998; ++e) {
        StaalUcSamenvatting r;
        r.geldig = 1;
        r.type = 1;
        const float u = 0.1f + 1.2f * static_cast<float>(e % 97) / 96.0f;
        r.unity = u;
        r.cat.knik = 0.8f * u, r.cat.kip = u, r.cat.knikKip = 0.9f * u;
        r.cat.sterkte = 0.5f * u, r.cat.doorb1 = 0.3f * u, r.cat.brand = 0.2f * u;
        lijsten.RegistreerElement(0, 1, e, {StaalUcStaaf{e, 0, 1000}}, r);
    }
    HistStlHakenVan().lijsten = []() -> const StaalUCLijsten* { return &lijsten; };
    HistStlToestand& t = HistStl();
    t = HistStlToestand{};
    t.groot = true;
    t.modus = 3;
    t.resultaatType = kHistStlAlles;
    QImage img(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        HistStl_TekenHistogram(p, img.size(), 0, nullptr);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["elements"] = HistStl_AantalElementen(g_Model, 3);
}
BENCHMARK(BM_SteelHistogramPaint998)->Unit(benchmark::kMillisecond);

}  // namespace
