// Benchmarks of the analysis run on a generated model at the program's limits: 999 nodes, 998 bars, 80 load
// cases and 999 combinations of ten terms.  BM_AllCombinationsLinear: conversion, every case and combination,
// extremes along the beams.  BM_AllCombinationsNonLinear: the same with spring supports with force limits
// and bedded beams with lift-off.  BM_SharedFactorisation against BM_OneFactorisationPerCase.
// BM_HubAllCombinations: the linear all-combination run of one node joined to 998 others.
// BM_UnattendedRun: the whole unattended run of kplmt_analyse (reading the project file, input check,
// analysis, results file) on the project of tests/limits (999 nodes, 999 beams, 80 load cases, 999
// combinations); its counter peak_rss_MB is the process's peak so far (run it alone for its own).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "KpRekDriver.h"
#include "KpRekUitvoer.h"
#include "KpXmlProject.h"
#include "rek_resultpunt.h"
#include "../tests/KpRoosterBouwer.h"
#include "../../../../tests/limits/KpGrensProject.h"

using namespace kprekdrvtest;

namespace {

// FNV-1a over the bytes of the run's results: every set's header and tables (node displacements, reactions,
// bar end forces), the extremes along the beams and the stored form of every envelope chain of the model, so
// that a change of the run that alters any result bit shows in the counter.
class Vingerafdruk {
public:
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    void getal(double v) { bytes(&v, sizeof v); }
    void getal(int32_t v) { bytes(&v, sizeof v); }
    void rijen(const std::vector<kprek::RekKnoopResultaat>& r) {
        for (const auto& k : r) {
            getal(k.geval);
            getal(k.knoop);
            for (double v : k.v) getal(v);
        }
    }
    void rijen(const std::vector<kprek::RekStaafResultaat>& r) {
        for (const auto& s : r) {
            getal(s.geval);
            getal(s.staaf);
            for (double v : s.v) getal(v);
        }
    }
    void lijsten(const kprek::RekResultBlok& b) {
        for (const auto& a : b.slot) {
            getal(static_cast<int32_t>(a ? a->size() : 0));
            if (!a) continue;
            for (const auto& l : *a) {
                getal(static_cast<int32_t>(l ? l->size() : -1));
                if (!l) continue;
                for (const kprek::RekResultPoint& p : *l) {
                    uint8_t v[kprek::REK_RESULTPUNT_BYTES];
                    kprek::RekResultPointStore(p, v);
                    bytes(v, sizeof v);
                }
            }
        }
    }
    uint64_t waarde() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

uint64_t VingerafdrukVan(const kprekdrv::KpAnalyse& a) {
    Vingerafdruk v;
    for (const kprekdrv::KpResultaatSet& s : a.sets) {
        v.getal(s.kop.geval);
        for (double d : s.kop.maxTranslatie) v.getal(d);
        for (double d : s.kop.somKracht) v.getal(d);
        v.getal(s.kop.totaal1);
        v.getal(s.kop.totaal2);
        v.rijen(s.knopen());
        v.rijen(s.reacties());
        v.rijen(s.staven());
    }
    for (const kprekdrv::KpBalkExtremen& b : a.balken)
        for (const auto* e : {&b.max, &b.min})
            for (const kprekdrv::KpExtreem& x : *e) {
                v.getal(x.waarde);
                v.getal(x.positie);
                v.getal(static_cast<int32_t>(x.set));
            }
    if (a.conversie.model)
        for (const kprek::RekResultBlok& b : a.conversie.model->lijsten.blok) v.lijsten(b);
    return v.waarde();
}

void Draai(benchmark::State& state, bool nietLineair, bool gedeeld, bool extremen) {
    KpModel m;
    BouwGrensModel(m, nietLineair);
    kprekdrv::KpAnalyseOpties o;
    o.gedeeldeFactorisatie = gedeeld;
    o.extremen = extremen;
    for (auto _ : state) {
        const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, o);
        if (a.code != 0 || a.sets.size() != 80u + 999u) {
            state.SkipWithError(("analysis failed, code " + std::to_string(a.code)).c_str());
            break;
        }
        state.PauseTiming();
        const uint64_t h = VingerafdrukVan(a);
        state.ResumeTiming();
        std::fprintf(stderr, "%s fingerprint %016llx\n", nietLineair ? "non-linear" : "linear",
                     static_cast<unsigned long long>(h));
        state.counters["nodes"] = a.conversie.model->aantalKnopen();
        state.counters["bars"] = a.conversie.model->aantalStaven();
        state.counters["factorisations"] = a.factorisaties;
        benchmark::DoNotOptimize(a.sets.back().kop.totaal2);
        benchmark::DoNotOptimize(a.balken.data());
    }
}

// The conversion alone (with its run under self weight that sets the fields).
void BM_Conversion(benchmark::State& state) {
    KpModel m;
    BouwGrensModel(m, false);
    for (auto _ : state) {
        kprekdrv::KpConversieUitslag c = kprekdrv::RekConverteerModel(m);
        if (c.code != 0) {
            state.SkipWithError("conversion failed");
            break;
        }
        state.counters["fields"] = static_cast<double>(c.model->lijsten.velden.size());
    }
}

// A hub: one node joined to 998 others by spokes of 10 m, each on a support at its outer end; two load cases
// (a point load on every tenth spoke, a uniform load on all) and a combination.  Its system matrix has one
// dense row and column: the band solver's worst case, nearly nothing for a sparse factorisation.
void BM_HubAllCombinations(benchmark::State& state) {
    KpModel m;
    Rooster r{m};
    const int g1 = r.Geval("P"), g2 = r.Geval("q");
    constexpr int kSpaken = 998;
    constexpr double kStraal = 10.0;
    for (int k = 0; k < kSpaken; ++k) {
        const double hoek = 2 * 3.14159265358979323846 * k / kSpaken;
        const int b = r.Balk(0, 0, kStraal * std::cos(hoek), kStraal * std::sin(hoek));
        r.Steunpunt(b, kStraal);
        if (k % 10 == 0) r.Last(b, g1, 8, -20.0, kStraal / 2);
        r.Last(b, g2, 1, -2.0, 0, kStraal);
    }
    r.Combinatie({{g1, 1.5}, {g2, 1.2}});
    for (int i = 0; i < GetAantalBalken(m); ++i) BepaalVeldenVanBalk(m, i, 0);
    for (auto _ : state) {
        const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m);
        if (a.code != 0 || a.sets.size() != 3u) {
            state.SkipWithError(("analysis failed, code " + std::to_string(a.code) + (a.meldingen.empty() ? "" : ": " + a.meldingen[0])).c_str());
            break;
        }
        state.counters["nodes"] = a.conversie.model->aantalKnopen();
        benchmark::DoNotOptimize(a.balken.data());
    }
}

// The unattended run on the project at the limits, written into a folder of its own that goes at the end.
void BM_UnattendedRun(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path map = fs::temp_directory_path() / ("kplmt-analyse-bench-" + std::to_string(::getpid()));
    fs::create_directories(map);
    const std::string project = (map / "grens.xml").string(), resultaten = (map / "grens.results.txt").string();
    BouwGrensProject(g_Model);
    if (!LaadProjectXml(project, nullptr, true)) state.SkipWithError("the project could not be written");
    g_Model.VrijAlles();
    for (auto _ : state) {
        std::ostringstream fouten;
        const int code = kprekdrv::KpOnbemandeRun(project, resultaten, fouten);
        if (code != 0) {
            state.SkipWithError(("exit code " + std::to_string(code) + ": " + fouten.str()).c_str());
            break;
        }
    }
    std::error_code ec;
    state.counters["results_MB"] = static_cast<double>(fs::file_size(resultaten, ec)) / 1e6;
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    state.counters["peak_rss_MB"] = static_cast<double>(r.ru_maxrss) / 1024;
    fs::remove_all(map, ec);
}

void BM_AllCombinationsLinear(benchmark::State& s) { Draai(s, false, true, true); }
void BM_AllCombinationsNonLinear(benchmark::State& s) { Draai(s, true, true, true); }
void BM_SharedFactorisation(benchmark::State& s) { Draai(s, false, true, false); }
void BM_OneFactorisationPerCase(benchmark::State& s) { Draai(s, false, false, false); }

}  // namespace

BENCHMARK(BM_Conversion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AllCombinationsLinear)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AllCombinationsNonLinear)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SharedFactorisation)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneFactorisationPerCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UnattendedRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HubAllCombinations)->Unit(benchmark::kMillisecond);
