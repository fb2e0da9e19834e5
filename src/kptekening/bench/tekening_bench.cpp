// Speed of the drawings at the capacity limits: the beam plan of a 999-beam grillage (outlines with their
// junctions, grid lines, dimension lines) written as DXF (target at most 500 ms), and the pile plan of 999
// supports with its legend (target at most 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "GrootRooster.h"
#include "KpModel.h"
#include "Tekening.h"

namespace {

void Teken(benchmark::State& state, int soort, bool alleenPalen = false)
{
    DxfTekenInstellingen t = DxfTekenStandaard();
    tekentest::BouwGrootRooster(g_Model, t);
    if (alleenPalen) {
        // The piles and their legend alone (the default pile plan also draws beams, grid and dimension lines).
        DxfTekenBlok& b = t.blokken[static_cast<size_t>(soort)];
        b.Balken = b.Stram = b.Maatv = b.RekenAs = 0;
        b.Palen = b.HeiRenv = 1;
    }
    TekenBestanden b;
    b.programmaMap = KP_PROGRAMMA_DATA;
    b.uitvoer = (std::filesystem::temp_directory_path() / ("tekening_bench_" + std::to_string(::getpid()) + ".dxf")).string();
    for (auto _ : state) {
        const TekenUitslag u = MaakTekeningDxf(g_Model, t, soort, b);
        if (u.code != 1)
            state.SkipWithError(u.melding.c_str());
    }
    std::filesystem::remove(b.uitvoer);
    g_Model.VrijAlles();
}

void BM_BalkenplanVan999Balken(benchmark::State& state) { Teken(state, 1); }
void BM_PalenplanVan999Steunpunten(benchmark::State& state) { Teken(state, 0); }

void BM_PalenEnHeirenvooiVan999Steunpunten(benchmark::State& state) { Teken(state, 0, true); }

BENCHMARK(BM_BalkenplanVan999Balken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PalenplanVan999Steunpunten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PalenEnHeirenvooiVan999Steunpunten)->Unit(benchmark::kMillisecond);

}  // namespace
