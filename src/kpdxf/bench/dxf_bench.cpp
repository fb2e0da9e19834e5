// Speed of the DXF layer: reading and importing a floor plan of 999 beams between the crossings of 26 + 21
// grid lines named by texts (an R2018 file of about 4 MB with handles and subclass markers), and writing a
// drawing of 20,000 entities. Targets: import at most 250 ms, reading alone at most 100 ms, writing at most
// 100 ms (one core).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "KpDxfImport.h"
#include "KpModel.h"
#include "dazar_dxf.h"
#include "dazar_fig.h"

namespace {

struct Schrijver {
    std::string s;
    int handle = 0x100;
    void G(int code, const std::string& v) { s += std::to_string(code) + "\n" + v + "\n"; }
    void G(int code, double v)
    {
        char b[48];
        std::snprintf(b, sizeof b, "%.6f", v);
        G(code, std::string(b));
    }
    void Kop(const char* soort, const char* laag, const char* subklasse)
    {
        char h[16];
        std::snprintf(h, sizeof h, "%X", handle++);
        G(0, soort);
        G(5, h);
        G(330, "1F");
        G(100, "AcDbEntity");
        G(8, laag);
        G(100, subklasse);
    }
    void Lijn(const char* laag, double x1, double y1, double x2, double y2)
    {
        Kop("LINE", laag, "AcDbLine");
        G(10, x1);
        G(20, y1);
        G(30, 0.0);
        G(11, x2);
        G(21, y2);
        G(31, 0.0);
    }
    void Tekst(const char* laag, double x, double y, const std::string& t)
    {
        Kop("TEXT", laag, "AcDbText");
        G(10, x);
        G(20, y);
        G(30, 0.0);
        G(40, 250.0);
        G(1, t);
        G(100, "AcDbText");
    }
};

// The plan: grid lines 1..26 at x = 6 m steps, A..U at y = 5 m steps, beams between neighbouring
// crossings (horizontal ones first) named B1..B999 by a text beside their middle.
std::string Plan()
{
    Schrijver w;
    w.G(0, "SECTION");
    w.G(2, "HEADER");
    w.G(9, "$ACADVER");
    w.G(1, "AC1032");
    w.G(9, "$DWGCODEPAGE");
    w.G(3, "ANSI_1252");
    w.G(0, "ENDSEC");
    w.G(0, "SECTION");
    w.G(2, "ENTITIES");
    const int nx = 26, ny = 21;
    const double dx = 6000, dy = 5000;
    for (int i = 0; i < nx; ++i) {
        w.Lijn("STRAMIEN", i * dx, -1000, i * dx, (ny - 1) * dy + 1000);
        w.Tekst("STRTEKST", i * dx, -1500, std::to_string(i + 1));
    }
    for (int j = 0; j < ny; ++j) {
        w.Lijn("STRAMIEN", -1000, j * dy, (nx - 1) * dx + 1000, j * dy);
        w.Tekst("STRTEKST", -1500, j * dy, std::string(1, static_cast<char>('A' + j)));
    }
    int n = 0;
    for (int j = 0; j < ny && n < 999; ++j)
        for (int i = 0; i + 1 < nx && n < 999; ++i) {
            w.Lijn("BALKEN", i * dx, j * dy, (i + 1) * dx, j * dy);
            w.Tekst("BLKTEKST", i * dx + dx / 2, j * dy + 300, "B" + std::to_string(++n));
        }
    for (int i = 0; i < nx && n < 999; ++i)
        for (int j = 0; j + 1 < ny && n < 999; ++j) {
            w.Lijn("BALKEN", i * dx, j * dy, i * dx, (j + 1) * dy);
            w.Tekst("BLKTEKST", i * dx + 300, j * dy + dy / 2, "B" + std::to_string(++n));
        }
    // Filler as a drawing has it: hatch-like points on another layer, to reach the size of a real plan.
    for (int k = 0; k < 40000; ++k) {
        w.Kop("POINT", "ARCERING", "AcDbPoint");
        w.G(10, (k % 400) * 37.5);
        w.G(20, (k / 400) * 125.0);
        w.G(30, 0.0);
    }
    w.G(0, "ENDSEC");
    w.G(0, "EOF");
    return w.s;
}

DxfInInstellingen Instellingen()
{
    DxfInInstellingen s;
    s.Mode = 1;
    s.Stram = 1;
    s.balken = 1;
    s.stram.Laag = "STRAMIEN";
    s.stram.Tekst = 1;
    s.stram.TekstLaag = "STRTEKST";
    s.balk.Laag = "BALKEN";
    s.balk.Tekst = 1;
    s.balk.TekstLaag = "BLKTEKST";
    return s;
}

void BM_DxfLezen(benchmark::State& state)
{
    const std::string plan = Plan();
    const DxfInInstellingen s = Instellingen();
    for (auto _ : state) {
        DxfDocument doc;
        kpg_Dxfin_OpenTekst(&doc, plan);
        std::vector<DxfLijn> lijnen;
        int vlag = 0;
        DxfLeesOpties o;
        o.laag = s.balk.Laag;
        o.tekst = true;
        o.tekstLaag = s.balk.TekstLaag;
        const int n = kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag);
        if (n != 999)
            state.SkipWithError("not 999 beams read");
        benchmark::DoNotOptimize(lijnen.data());
    }
    state.counters["MB"] = static_cast<double>(plan.size()) / 1e6;
}
BENCHMARK(BM_DxfLezen)->Unit(benchmark::kMillisecond);

void BM_DxfImport(benchmark::State& state)
{
    const std::string plan = Plan();
    KpModel m;
    for (auto _ : state) {
        state.PauseTiming();
        m.VrijAlles();
        DxfInInstellingen s = Instellingen();
        state.ResumeTiming();
        DxfDocument doc;
        kpg_Dxfin_OpenTekst(&doc, plan);
        if (DxfImportDocument(m, s, doc) != 1 || GetAantalBalken(m) != 999)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_DxfImport)->Unit(benchmark::kMillisecond);

void BM_DxfSchrijven(benchmark::State& state)
{
    const std::string data = KP_PROGRAMMA_DATA;
    const std::string uit =
        (std::filesystem::temp_directory_path() / ("dxf_bench_" + std::to_string(::getpid()) + ".dxf")).string();
    for (auto _ : state) {
        tagTHDC ctx;
        kpg_InitthDC(&ctx);
        if (!kpg_InitDxfthDC(&ctx, uit.c_str(), (data + "/DXFSTART.DAT").c_str(), (data + "/VRPAAL.DXF").c_str(), "",
                             (data + "/DXFEINDE.DAT").c_str(), 0, 0, 841, 594)) {
            state.SkipWithError("no output");
            break;
        }
        kpg_SetTxtSize(&ctx, 250);
        kpg_SetDxfLayer(&ctx, "BALKEN");
        kpg_SetTxtLayer(&ctx, "TEKST");
        for (int k = 0; k < 5000; ++k) {
            const double x = (k % 100) * 6000.0, y = (k / 100) * 5000.0;
            kpg_MoveTo(&ctx, x, y);
            kpg_LineTo(&ctx, x + 6000, y);
            kpg_Cir(&ctx, x, y, 200);
            kpg_TextOut(&ctx, x + 3000, y, 0, 3, ("B" + std::to_string(k)).c_str(), -1);
            kpg_DxfInsBlock(&ctx, "MTPUNT", x, y, 100, 100, 0);
        }
        kpg_End(&ctx);
    }
    std::remove(uit.c_str());
}
BENCHMARK(BM_DxfSchrijven)->Unit(benchmark::kMillisecond);

}  // namespace
