// The load-combination window at the program's limits: 80 load cases and 999 combinations, the window opened
// on its combinations page and the combinations generated again (the window following the new table).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "CombinatieVenster.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpBelastingData.h"
#include "KpUndo.h"
#include "KpVeldLasten.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char naam[] = "belasting_bench";
    static char* argv[] = {naam, nullptr};
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    static QApplication app(argc, argv);
    return app;
}

// 80 load cases (permanent, imposed, snow, wind; nine of them loaded) and the generator on; 999 combinations of
// five terms.
void Project() {
    static bool gedaan = false;
    if (gedaan) return;
    gedaan = true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                      major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    KPLIB_SetQuestionsAllowed(0);
    g_Model.VrijAlles();
    g_Model.g_AlgGeg.Standard = 2;
    BelVolgLastNorm();
    VrDynArray* t = BelGevTabelDescriptor();
    static const int typen[4] = {2, 22, 7, 3};
    for (int i = 0; i < kMaxBelGevallen; ++i) {
        LoadCase& r = *t->At<LoadCase>(i);
        BelGevRecordInit(r, i == 0 ? 4 : 0, i == 0 ? 1 : typen[i % 4]);
        KpZetTekst(r.Description, "Geval " + std::to_string(i + 1));
        r.AnyLoadsPresent = 1;
        t->count = i + 1;
    }
    // Nine load cases carry a load: a generated combination takes every loaded case, and the program keeps at
    // most ten terms in one (the empty ones take no part).
    const int b = KpModel_VoegBalkToe(g_Model);
    Balk& balk = *GetBalk(g_Model, b);
    *balk.velden->At<float>(balk.velden->count++) = 6.0f;
    balk.rec.Length = 6.0f;
    for (int i = 0; i < 9; ++i) VeldLast_Maak(b, 0, i, "", 1, "", -1.0f, -1.0f, 0.0f, 6.0f, 0.0f, 0);
    VrDynArray* c = BelComTabelDescriptor();
    for (int k = 0; k < 999; ++k) {
        LoadCombination& comb = *c->At<LoadCombination>(k);
        comb = BelComLeeg();
        comb.Type = 1 + k % 3;
        const int16_t b = static_cast<int16_t>(k % 75 + 2);
        const CombinatieTerm termen[5] = {{1, 1, 1.35}, {b, 4, 1.5}, {static_cast<int16_t>(b + 1), 5, 1.5},
                                          {static_cast<int16_t>(b + 2), 6, 1.5}, {static_cast<int16_t>(b + 3), 2, 1.0}};
        for (int s = 0; s < 5; ++s) comb.Sets[s] = termen[s];
        comb.Generated = 1;
        BelComAantalTermenBijwerken(comb);
        c->count = k + 1;
    }
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    g_Model.g_BelGenAlgGeg.GroupBLoadCombinations = 1;
    g_Model.g_BelGenAlgGeg.CharacteristicLoadCombinations = 1;
    g_Model.g_BelGenAlgGeg.FrequentLoadCombinations = 1;
    g_Model.g_BelGenAlgGeg.QuasiPermanentLoadCombinations = 1;
}

void BM_CombinatieVensterOpenenEnGenereren(benchmark::State& state) {
    App();
    Project();
    int combinaties = 0;
    // The 999 combinations as they were, put back before every run (the generator replaces them).
    static const std::vector<LoadCombination> bewaard = [] {
        std::vector<LoadCombination> v;
        for (int k = 0; k < BelComAantal(); ++k) v.push_back(*BelComRecord(k));
        return v;
    }();
    for (auto _ : state) {
        state.PauseTiming();
        UndoLijstenLegen();
        VrDynArray* c = BelComTabelDescriptor();
        for (std::size_t k = 0; k < bewaard.size(); ++k) *c->At<LoadCombination>(static_cast<int>(k)) = bewaard[k];
        c->count = static_cast<int32_t>(bewaard.size());
        state.ResumeTiming();
        CombinatieVenster v;
        BelHaken().combinatieDlgVernieuwen = [&v] { v.Vernieuw(); };
        g_Model.g_AlgGeg.Status[5] = static_cast<int16_t>(g_Model.g_AlgGeg.Status[5] | 0x40);
        GenereerCombinatiesIndienNodigWerker(nullptr, false, true);
        BelHaken().combinatieDlgVernieuwen = nullptr;
        combinaties = BelComAantal();
    }
    if (combinaties == 0) state.SkipWithError("the generator made no combinations");
    state.counters["combinaties"] = combinaties;
}
BENCHMARK(BM_CombinatieVensterOpenenEnGenereren)->Unit(benchmark::kMillisecond);

}  // namespace
