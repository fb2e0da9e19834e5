// Benchmarks of the steel data on the analysis benchmark's grillage (999 nodes, 998 bars in 998 analysis fields,
// so 998 steel elements). BM_SteelInitialisation999: the conversion and the complete initialisation (defaults,
// supports and lateral supports from the connections), then every beam and support position moved by 2 % and
// the carry-over onto the new conversion (every element's length changed). BM_SteelRecordsSaveReopen999: the
// project with its steel records written to bytes and read back through the loader with the steel rules.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "CVrArchive.h"
#include "KpProjectBestand.h"
#include "KpRekConversie.h"
#include "KpRoosterBouwer.h"
#include "StaalDiensten.h"
#include "StaalHerinit.h"
#include "StaalInit.h"
#include "StaalVelden.h"
#include "rek_model.h"

using namespace kprekdrvtest;

namespace {

void Staalproject(KpModel& m) {
    BouwGrensModel(m, false);
    m.g_AlgGeg.CalculationType = 2;
    m.g_AlgGeg.Standard = 2;
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    StaalGeg_NieuwProject(m);
}

// Every beam end and support position 2 % further from the origin: the grid moved, every span longer.
void Verschuif(KpModel& m) {
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        BalkRecord& r = GetBalk(m, i)->rec;
        r.Xstart *= 1.02f, r.Xend *= 1.02f, r.Ystart *= 1.02f, r.Yend *= 1.02f;
    }
    VrDynArray* st = KpModel_Steunpunten(m);
    for (int k = 0; k < st->count; ++k) {
        Steunpunt& s = *st->At<Steunpunt>(k);
        const double x = std::strtod(s.Position, nullptr) * 1.02;
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", x);
        KpZetTekst(s.Position, t);
    }
    for (int i = 0; i < GetAantalBalken(m); ++i) BepaalVeldenVanBalk(m, i, 0);
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(m.g_AlgGeg.Status[3] | kVlagGeometrie | kVlagIndeling);
}

void BM_SteelInitialisation999(benchmark::State& state) {
    KpModel basis;
    Staalproject(basis);
    std::size_t elementen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KpModel m;
        KpModel_Kopieer(m, basis);
        state.ResumeTiming();
        kprekdrv::KpConversieUitslag conv = kprekdrv::RekConverteerModel(m);
        StaalContext c{m, conv.model.get()};
        if (!StaalGeg_InitialiseerMet(c)) state.SkipWithError("initialisation failed");
        Verschuif(m);
        kprekdrv::KpConversieUitslag conv2 = kprekdrv::RekConverteerModel(m);
        StaalContext c2{m, conv2.model.get()};
        if (!StaalGeg_Herinitialiseer(c2, 1)) state.SkipWithError("carry-over failed");
        elementen = m.proj.stlVelden.size();
        benchmark::DoNotOptimize(m.proj.stlKip.data());
    }
    state.counters["elements"] = static_cast<double>(elementen);
}
BENCHMARK(BM_SteelInitialisation999)->Unit(benchmark::kMillisecond);

void BM_SteelRecordsSaveReopen999(benchmark::State& state) {
    StaalDienstenInstalleren();
    KpModel m;
    Staalproject(m);
    kprekdrv::KpConversieUitslag conv = kprekdrv::RekConverteerModel(m);
    StaalContext c{m, conv.model.get()};
    StaalGeg_InitialiseerMet(c);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> b = SchrijfProjectBytes(m);
        CVrArchive ar;
        ar.OpenMemory(b, false);
        KpModel terug;
        const KpLeesUitslag u = LeesProjectStroom(ar, terug, kLeesUndo, "");
        if (!u.ok || terug.proj.stlKip != m.proj.stlKip) state.SkipWithError("steel records changed");
        bytes = b.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    StaalDienstenVerwijderen();
}
BENCHMARK(BM_SteelRecordsSaveReopen999)->Unit(benchmark::kMillisecond);

}  // namespace
