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

// --concrete: the concrete chapter of 999 designed beams to text and to PDF, and the deflection with cracked
// stiffness of the same 999 beams. The analysis model holds at most 1099 nodes, so 249 beams of three spans of
// 6 m (996 nodes) are analysed and designed once before the timing, and beam i of the 999 is beam i mod 249 of
// the model: each of the 999 reports and deflections does the whole work of one beam (the crack widths and
// the deflection included). The last lines read "report beams <n> seconds <s>" (wall time; target: 20 s on one
// core, Release build), "report-cpu beams <n> seconds <s>" (the CPU time of the same part, which a busy machine
// does not stretch as it stretches the wall time) and "deflection beams <n> seconds <s>" (target: 30 s).
#include "../../ruzer1/tests/ruzer1_testmodel.h"
#include "KpRapportBeton.h"
#include "dazar_bestand.h"
#include "ruzer1_doorbuiging.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// CPU seconds of the whole process so far (every thread).
double ProcesCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

int BetonBench(const std::string& uit)
{
    static int argc = 1;
    static char naam[] = "kprapport_bench";
    static char* argv[] = {naam, nullptr};
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    static QGuiApplication app(argc, argv);
    KpTaalBinding taal;
    KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
    constexpr int kBalken = 999, kModel = 249;
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, kModel, 3, 6.0, 30.0);
    LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    c.Type = 3;
    KpTabelVoegToe(g_Model.g_pCombinaties, &c);
    if (!KpBetonZorgVoorResultaten(g_Model) || ruzer1::GetBalkBetonResultaat(kModel - 1) == nullptr) {
        std::printf("the concrete design of the model failed\n");
        return 1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = ProcesCpu();
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(TestInstellingen()));
    const BetonUitvoerSelectie sel = BetonUitvoerSelectie::Alles();
    for (int i = 0; i < kBalken; ++i)
        Uitvoer_BetonResultatenBalk(&ctx, g_Model, i % kModel, sel, i == 0);
    kpg_EndPrintJob(&ctx);
    const auto tOpmaak = std::chrono::steady_clock::now();
    const std::string tekst = kpg_TekstUitvoer(*ctx.doc);
    const auto tTekst = std::chrono::steady_clock::now();
    std::string pdf;
    const bool pdfOk = kpg_PdfBytes(*ctx.doc, pdf);
    const auto tPdf = std::chrono::steady_clock::now();
    const double cpu1 = ProcesCpu() - cpu0;
    const double s1 = std::chrono::duration<double>(tPdf - t0).count();
    std::printf("pages %zu text bytes %zu pdf bytes %zu%s\n", ctx.doc->paginas.size(), tekst.size(), pdf.size(),
                pdfOk ? "" : " (pdf failed)");
    // the parts of the report's time: the chapter laid out, the text output, the PDF
    std::printf("parts layout %.3f text %.3f pdf %.3f\n", std::chrono::duration<double>(tOpmaak - t0).count(),
                std::chrono::duration<double>(tTekst - tOpmaak).count(), std::chrono::duration<double>(tPdf - tTekst).count());
    // --out=<prefix>: the text and the PDF kept as <prefix>.txt and <prefix>.pdf, to compare two builds
    if (!uit.empty() && (!kpg_SchrijfUitvoerBestand(uit + ".txt", tekst) || !kpg_SchrijfUitvoerBestand(uit + ".pdf", pdf))) {
        std::printf("cannot write %s.txt / .pdf\n", uit.c_str());
        return 1;
    }
    const auto t1 = std::chrono::steady_clock::now();
    int velden = 0;
    const int type = ruzer1::DoorbuigingCombinatieType(g_Model);
    for (int i = 0; i < kBalken; ++i) {
        const ruzer1::BetonBalkData* d = ruzer1::GetBalkBetonResultaat(i % kModel);
        const ruzer1::DoorbuigingResultaat r = ruzer1::BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, type);
        velden += static_cast<int>(r.velden.size());
    }
    const double s2 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    std::printf("spans %d\n", velden);
    std::printf("report beams %d seconds %.3f\n", kBalken, s1);
    std::printf("report-cpu beams %d seconds %.3f\n", kBalken, cpu1);
    std::printf("deflection beams %d seconds %.3f\n", kBalken, s2);
    return pdfOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    bool beton = false;
    std::string uit;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--concrete") == 0)
            beton = true;
        else if (std::strncmp(argv[i], "--out=", 6) == 0)
            uit = argv[i] + 6;
    }
    if (beton)
        return BetonBench(uit);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
