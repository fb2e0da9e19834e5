// The report of a project at the capacity limits: 80 load cases and 999 combinations of
// five terms, laid out to text, and the same pages to PDF.
#include <benchmark/benchmark.h>

#include "KpRapportVoorbeeld.h"
#include "KpgAfdruk.h"
#include "dazar.h"

#include <QGuiApplication>

namespace {

struct Groot {
    Groot()
    {
        MaakVoorbeeldProject(kMaxBelGevallen);
        g_Model.g_pCombinaties->count = 0;
        for (int c = 0; c < kMaxCombinaties; ++c) {
            const int16_t b = static_cast<int16_t>(c % 75 + 1);
            NieuweCombinatie(1 + c % 3, {{1, 1, 1.35}, {b, 4, 1.5}, {static_cast<int16_t>(b + 1), 5, 1.5},
                                         {static_cast<int16_t>(b + 2), 6, 1.5}, {static_cast<int16_t>(b + 3), 1, 1.0}});
        }
        KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
    }
    KpTaalBinding taal;
};

Groot& Project()
{
    static Groot g;
    return g;
}

KpgDocument Layout()
{
    KpRapportOpdracht o;
    o.soort = kRapportVoorbeeld;
    o.selectie.meldingen = false;
    KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    return std::move(u.document);
}

void BM_RapportTekst(benchmark::State& state)
{
    Project();
    size_t paginas = 0;
    for (auto _ : state) {
        const KpgDocument doc = Layout();
        const std::string tekst = kpg_TekstUitvoer(doc);
        benchmark::DoNotOptimize(tekst.data());
        paginas = doc.paginas.size();
    }
    state.counters["paginas"] = static_cast<double>(paginas);
}
BENCHMARK(BM_RapportTekst)->Unit(benchmark::kMillisecond);

void BM_RapportPdf(benchmark::State& state)
{
    static int argc = 1;
    static char naam[] = "kprapport_bench";
    static char* argv[] = {naam, nullptr};
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    static QGuiApplication app(argc, argv);
    Project();
    size_t bytes = 0;
    for (auto _ : state) {
        const KpgDocument doc = Layout();
        std::string pdf;
        kpg_PdfBytes(doc, pdf);
        bytes = pdf.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RapportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
