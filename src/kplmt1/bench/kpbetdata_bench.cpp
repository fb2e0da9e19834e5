// Writes and reads an XML project of 999 concrete sections (beams, floors, columns, walls and wide-slab floors in
// turn, each with its reinforced-section record) through the project XML file. BM_XmlBetonProject times one
// write and one read; the last line of the output reads "sections <n> seconds <s>" for one write and read of the
// file, n the records read back equal to those written (target: within 2 s on one core, Release build).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "KpBetonGeg.h"
#include "KpBetonXml.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpXmlProject.h"

namespace {

constexpr int kSecties = 999;

std::string Pad() { return (std::filesystem::temp_directory_path() / "kpbetdata_bench.xml").string(); }

std::vector<KpWapDoorsnede> g_geschreven;

void BouwModel() {
    KpZetAutomatischeTest(true);
    InitNieuwProject(nullptr, false, false, true);
    g_Model.g_AlgGeg.CalculationType = 1;
    g_Model.g_AlgGeg.Standard = 2;
    VrDynArray* mat = KpModel_Materialen(g_Model);
    mat->count = 0;
    Materiaal beton{};
    KpZetTekst(beton.Description, "C30/37");
    beton.MaterialType = 2;
    beton.Quality = 30;
    KpTabelVoegToe(mat, &beton);
    g_Model.proj.doorsneden.clear();
    g_Model.proj.wapDoorsneden.clear();
    for (int i = 0; i < kSecties; ++i) {
        const int soort = i % 5;
        ruzer1::BetonGeg g = ruzer1::BetonGeg_Standaard(soort);
        g.boven.dekking = 30 + i % 20;
        g.boven.wapening = i % 2 ? "3x16+2x12" : "0";
        KpDoorsnede d;
        uint8_t* s = d.img.data();
        KpImgZetI16(s, kDoorsnedeMateriaal, 1);
        KpImgZetI16(s, 202, static_cast<int16_t>(soort + 2));
        KpImgZetF64(s, 26, 0.2 + 0.001 * (i % 400));
        KpImgZetF64(s, 34, soort == 0 || soort == 2 ? 0.3 : 1.0);
        // the record as the program holds it, so that reading gives it back
        g.dwkBreedte = static_cast<float>(KpImgF64(s, 34)) * 1000.0f;
        g.dwkHoogte = static_cast<float>(KpImgF64(s, 26)) * 1000.0f;
        g.vlag200 = 1;
        g.staalsoort = 5;  // B500B with its table values
        g.fsrep = 500;
        g.breukrek = 0.05;
        if (soort == ruzer1::ELEMENT_BALK && i % 2) g.boven.hoofdDiameter = 16;
        ruzer1::BetonGeg_HerleidWapeningTeksten(g);
        KpZetTekstUtf8(reinterpret_cast<char*>(s + kDoorsnedeOmschrijving), 48, "B*H " + std::to_string(i));
        g_Model.proj.doorsneden.push_back(d);
        g_Model.proj.wapDoorsneden.push_back(ruzer1::BetonGeg_NaarOpslag(g));
    }
    g_geschreven = g_Model.proj.wapDoorsneden;
}

// One write and one read of the file; the number of records read back whose stored form is as written.
int SchrijfEnLees() {
    const std::string pad = Pad();
    if (!LaadProjectXml(pad, nullptr, true)) return -1;
    std::vector<VrArchiveMelding> m;
    LaadProjectXml(pad, &m);
    int gelijk = 0;
    for (std::size_t i = 0; i < g_Model.proj.wapDoorsneden.size() && i < g_geschreven.size(); ++i)
        gelijk += g_Model.proj.wapDoorsneden[i].img == g_geschreven[i].img ? 1 : 0;
    return gelijk;
}

void BM_XmlBetonProject(benchmark::State& state) {
    BouwModel();
    int n = 0;
    for (auto _ : state) {
        n = SchrijfEnLees();
        benchmark::DoNotOptimize(n);
    }
    state.counters["sections"] = n;
}
BENCHMARK(BM_XmlBetonProject)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BouwModel();
    const auto t0 = std::chrono::steady_clock::now();
    const int n = SchrijfEnLees();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::filesystem::remove(Pad());
    std::printf("sections %d seconds %.3f\n", n, s);
    return n == kSecties ? 0 : 1;
}
