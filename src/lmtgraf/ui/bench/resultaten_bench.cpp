// Speed of the results at the program's limits (the project of tests/limits: 999 nodes, 999 beams, 80 load cases,
// 999 combinations), analysed once with diagrams as the graphic windows analyse it: the report of the envelopes of
// every combination type with a result figure per beam, laid out and written as PDF (target at most 10 s), and the
// output spy's table at a point for one combination and for the envelope of a type (target at most 1 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "GrafSpion.h"
#include "KpGrensProject.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekDriver.h"
#include "KpgAfdruk.h"
#include "LmtInstellingen.h"
#include "dazar.h"
#include "dazarfig_qt.h"

namespace {

void App()
{
    static int argc = 1;
    static char naam[] = "resultaten_bench";
    static char* argv[] = {naam, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);  // never destroyed
    (void)app;
    KpgQtTekstMaatInstalleren();
}

struct Project {
    Project()
    {
        kprekdrvtest::BouwGrensProject(g_Model);
        kprekdrv::KpAnalyseOpties o;
        o.diagrammen = true;
        o.extremen = false;
        analyse = kprekdrv::KpAnaliseerProject(g_Model, o);
        KpRapportZetInstellingenLezer([] {
            UitvoerInstellingen u;
            u.KantlBov = u.KantlOnd = 8;
            u.KantlLi = u.KantlRe = 20;
            u.pFonthTab = 10;
            u.FacRegelAfst = 1.0f;
            return u;
        });
    }
    kprekdrv::KpAnalyse analyse;
};

Project& P()
{
    static Project p;
    return p;
}

void BM_RapportOmhullendenMetFigurenPdf(benchmark::State& state)
{
    App();
    Project& p = P();
    if (p.analyse.code != 0) {
        state.SkipWithError("analysis failed");
        return;
    }
    size_t paginas = 0, figuren = 0, bytes = 0;
    for (auto _ : state) {
        KpRapportOpdracht o;
        o.soort = kRapportPrinter;
        KpRapportSelectie& s = o.selectie;
        s.belastingGevallen = s.combinaties = s.materialen = s.doorsneden = s.meldingen = s.normen = false;
        s.belGevVlaggen.assign(80, 0);  // no load case on its own
        s.combinatieUitvoer.schakelaarA = false;
        s.combinatieUitvoer.schakelaarB = true;
        s.analyse = &p.analyse;
        const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
        std::string pdf;
        kpg_PdfBytes(u.document, pdf);
        paginas = u.document.paginas.size();
        figuren = 0;
        for (const KpgPagina& pg : u.document.paginas)
            figuren += pg.figuren.size();
        bytes = pdf.size();
    }
    state.counters["paginas"] = static_cast<double>(paginas);
    state.counters["figuren"] = static_cast<double>(figuren);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RapportOmhullendenMetFigurenPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SpionTabel(benchmark::State& state)
{
    Project& p = P();
    const std::vector<SpionSet> sets = SpionSets(g_Model);
    // One combination, or the envelope of the first combination type (the last items of the list).
    const SpionSet& s = state.range(0) == 0 ? sets[80] : sets.back();
    int balk = 0;
    for (auto _ : state) {
        const SpionUitslag u = SpionWaarden(g_Model, &p.analyse, s, balk, 0.37);
        benchmark::DoNotOptimize(u.rijen[0].waarde[0].data());
        balk = (balk + 37) % 999;
    }
}
BENCHMARK(BM_SpionTabel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
