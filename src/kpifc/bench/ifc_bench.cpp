// Speed of the IFC link's save synchronisation through the reference plug-in: a linked project of 999 beams of
// three sectors each and 500 supports. Targets: the first save (every record inserted) at most 2 s, a second
// save without changes (nothing written) at most 50 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "KpIfc.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpModelRecords.h"

namespace {

namespace fs = std::filesystem;

// 999 beams along x, 10 m each in sectors of 3, 4 and 3 m; 500 supports on the first 250 beams' ends.
void Model(KpModel& m)
{
    m.VrijAlles();
    m.g_AlgGeg.IfcProjID = 1;
    m.g_AlgGeg.IfcCalcID = 1;
    for (int b = 0; b < 999; ++b) {
        const int i = KpModel_VoegBalkToe(m);
        BalkRecord& r = GetBalk(m, i)->rec;
        r.Ystart = r.Yend = static_cast<float>(b);
        r.Xend = r.Length = 10;
        for (float l : {3.0f, 4.0f, 3.0f}) {
            Sector s{};
            s.Length = l;
            s.SectionStartID = s.SectionEndID = 1;
            KpTabelVoegToe(GetBalk(m, i)->sectoren, &s);
        }
    }
    for (int k = 0; k < 500; ++k) {
        Steunpunt s{};
        s.BeamID = static_cast<int16_t>(k / 2 + 1);
        s.SupportTypeID = 1;
        std::snprintf(s.Position, sizeof s.Position, "%s", k % 2 ? "10.000" : "0.000");
        KpTabelVoegToe(KpModel_Steunpunten(m), &s);
    }
}

struct Database {
    fs::path map = fs::temp_directory_path() / ("kpifc_bench_" + std::to_string(::getpid()));
    Database()
    {
        fs::create_directories(map);
        ::setenv("KPIFC_DB", (map / "db.sqlite").c_str(), 1);
    }
    ~Database() { fs::remove_all(map); }
    void Leeg()
    {
        IfcDll_SluitDatabase(nullptr);
        fs::remove(map / "db.sqlite");
        GetIfcOpslag() = {};
    }
};

void BM_IfcEersteOpslag(benchmark::State& state)
{
    Database db;
    KpModel m;
    for (auto _ : state) {
        state.PauseTiming();
        db.Leeg();
        Model(m);
        state.ResumeTiming();
        if (IfcSync_Opslaan(nullptr, m) != 1)
            state.SkipWithError("save refused");
    }
}
BENCHMARK(BM_IfcEersteOpslag)->Unit(benchmark::kMillisecond);

void BM_IfcOngewijzigdeOpslag(benchmark::State& state)
{
    Database db;
    db.Leeg();
    KpModel m;
    Model(m);
    if (IfcSync_Opslaan(nullptr, m) != 1)
        state.SkipWithError("save refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(IfcSync_Opslaan(nullptr, m));
}
BENCHMARK(BM_IfcOngewijzigdeOpslag)->Unit(benchmark::kMillisecond);

}  // namespace
