// Benchmarks of the analysis run on a generated model at the program's limits: 999 nodes, 998 bars, 80 load
// cases and 999 combinations of ten terms.  BM_AllCombinationsLinear: conversion, every case and combination,
// extremes along the beams.  BM_AllCombinationsNonLinear: the same with spring supports with force limits
// and bedded beams with lift-off.  BM_SharedFactorisation against BM_OneFactorisationPerCase.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "KpRekDriver.h"
#include "rek_resultpunt.h"
#include "../tests/KpRoosterBouwer.h"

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
