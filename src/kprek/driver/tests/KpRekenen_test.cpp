// The calculation driver and the load-case loop: the held case is answered without the lock, case 0 runs as
// -1, -99 leaves -3, cb3 answering 11020 everywhere calculates and writes nothing, mode -3 runs every load case
// and only the envelope types, callbacks in their order, replay, and the messages of the result codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "KpRekAlleCombinaties.h"
#include "KpRekKern.h"
#include "KpRekLock.h"
#include "KpRekTabelVraag.h"
#include "KpRekTestProject.h"
#include "KpRekVoortgang.h"
#include "KpRekWerkbestand.h"
#include "KpRekenen.h"
#include "kpbel_en0.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"
#include "rek_resultpunt.h"
#include "rek_toegang.h"
#include "rek_zebkop.h"
#include <cmath>

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

class KpRekenenTest : public ::testing::Test {
protected:
    KpModule lib = nullptr;
    void SetUp() override {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(lib, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
        Rooster r(g_Model);
        BouwTestProject(r);
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        KpRekVrij(g_Model);
        g_Model.VrijAlles();
        KPLIB_CloseTaalDll(lib);
    }
    // The case indices that cb3 saw.
    std::vector<int> Gevallen(int geval, bool* ok = nullptr) {
        std::vector<int> gezien;
        KpRekCallbacks cb;
        cb.cb3 = [&](kprek::RekenModel&, int g) {
            gezien.push_back(g);
            return 0;
        };
        g_Model.g_AlgGeg.Status[1] = 0;  // convert again: nothing replayed
        const bool r = RekenenFn(nullptr, g_Model, geval, cb);
        if (ok) *ok = r;
        return gezien;
    }
};

}  // namespace

TEST_F(KpRekenenTest, TheHeldCaseIsAnsweredWithoutTheLock) {
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 2));
    ASSERT_NE(KpHuidigRekenModel(), nullptr);
    EXPECT_EQ(KpHuidigRekenModel()->status, 2);
    EXPECT_FALSE(RekLockGehouden());
    kplib::NamedLock ander(RekenLockNaam());
    ASSERT_TRUE(ander.TryLock());  // the lock is now held elsewhere
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(RekenenFnBasic(nullptr, g_Model, 2));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 1.0);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    ander.Unlock();
}

TEST_F(KpRekenenTest, CaseZeroRunsAsMinusOneAndMinus99LeavesMinus3) {
    bool ok = false;
    EXPECT_EQ(Gevallen(0, &ok), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(KpHuidigRekenModel()->status, -1);
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, -99));
    EXPECT_EQ(KpHuidigRekenModel()->status, -3);
}

TEST_F(KpRekenenTest, Cb3Answering11020EverywhereGivesZeroAndWritesNothing) {
    KpRekCallbacks cb;
    int n = 0;
    cb.cb3 = [&](kprek::RekenModel&, int) {
        ++n;
        return kRekOverslaan;
    };
    int eind = -1;
    cb.cb2 = [&](kprek::RekenModel&, int code) { eind = code; };
    EXPECT_TRUE(RekenenFn(nullptr, g_Model, -1, cb));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(eind, 0);
    EXPECT_EQ(KpRekenToestand().laatsteCode, 0);
    for (int g = 1; g <= 4; ++g) EXPECT_FALSE(KpRekWerkbestandVanProces().HasCase(g, false)) << g;
}

TEST_F(KpRekenenTest, ModeMinus3RunsEveryLoadCaseAndTheEnvelopeTypes) {
    ASSERT_TRUE(KPBEL_IsCombinatieMetMogelijkeOmhullende(1));
    ASSERT_FALSE(KPBEL_IsCombinatieMetMogelijkeOmhullende(5));
    EXPECT_EQ(Gevallen(-3), (std::vector<int>{0, 1, 2}));
    // One envelope type: -51 is type 1, -55 type 5.
    EXPECT_EQ(Gevallen(-51), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Gevallen(-55), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Gevallen(-15), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Gevallen(4), (std::vector<int>{3}));
}

TEST_F(KpRekenenTest, CallbacksInTheirOrderAndACallbackEndsTheRun) {
    std::vector<std::string> spoor;
    KpRekCallbacks cb;
    cb.cb1 = [&](kprek::RekenModel&) { spoor.push_back("1"); return 0; };
    cb.cb2 = [&](kprek::RekenModel&, int c) { spoor.push_back("2:" + std::to_string(c)); };
    cb.cb3 = [&](kprek::RekenModel&, int g) { spoor.push_back("3:" + std::to_string(g)); return 0; };
    cb.cb4 = [&](kprek::RekenModel&, int g) { spoor.push_back("4:" + std::to_string(g)); return g == 1 ? 7 : 0; };
    cb.cb5 = [&](kprek::RekenModel&, int g, int s) { spoor.push_back("5:" + std::to_string(g) + "." + std::to_string(s)); return 0; };
    cb.cb6 = [&](kprek::RekenModel&, int g, int s) { spoor.push_back("6:" + std::to_string(g) + "." + std::to_string(s)); return 0; };
    EXPECT_FALSE(RekenenFn(nullptr, g_Model, -1, cb));
    EXPECT_EQ(spoor, (std::vector<std::string>{"1", "3:0", "5:0.1", "6:0.1", "4:0", "3:1", "5:1.1", "6:1.1", "4:1", "2:10002"}));
    EXPECT_EQ(KpRekenToestand().laatsteCode, kprek::REK_AFGEBROKEN);
    EXPECT_EQ(KpHuidigRekenModel(), nullptr);  // a failed run drops the analysis model
    EXPECT_STREQ(g_Model.rekenMelding, "Berekening afgebroken.");
}

TEST_F(KpRekenenTest, AStoredCaseIsReplayedWithItsSituations) {
    KpRekCallbacks cb;
    std::vector<std::string> spoor;
    cb.cb3 = [&](kprek::RekenModel&, int g) { spoor.push_back("3:" + std::to_string(g)); return 0; };
    cb.cb4 = [&](kprek::RekenModel&, int g) { spoor.push_back("4:" + std::to_string(g)); return 0; };
    cb.cb6 = [&](kprek::RekenModel&, int g, int s) { spoor.push_back("6:" + std::to_string(g) + "." + std::to_string(s)); return 0; };
    ASSERT_TRUE(RekenenFn(nullptr, g_Model, 3, cb));
    EXPECT_EQ(spoor, (std::vector<std::string>{"3:2", "6:2.1", "4:2"}));
    const auto A = KpHuidigRekenModel()->staafRes;
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 1));  // another case held
    spoor.clear();
    int code = -1;
    ASSERT_EQ(RekReplayCase(*KpHuidigRekenModel(), 3, cb, &KpRekWerkbestandVanProces(), code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(spoor, (std::vector<std::string>{"3:2", "6:2.1", "4:2"}));
    for (std::size_t i = 0; i < A.size(); ++i) EXPECT_EQ(KpHuidigRekenModel()->staafRes[i].v, A[i].v);
}

TEST_F(KpRekenenTest, ResultCodeMessages) {
    EXPECT_EQ(RekShowAlgError(nullptr, 11000), "11000 offset error's uit extremen");
    EXPECT_EQ(RekShowAlgError(nullptr, 11001), "11001 ");
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Algemeen probleem in invoer of berekening:\n11001 \n");
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Korvane mechanica");
    KPLIB_SetVexoTestAuto(1);
    EXPECT_EQ(RekShowAlgError(nullptr, 11001), "");
    KPLIB_SetVexoTestAuto(0);
}

TEST_F(KpRekenenTest, InputErrorsStopTheDriver) {
    g_Model.g_pMaterialen->count = 0;
    EXPECT_FALSE(RekenenFnBasic(nullptr, g_Model, -1));
    EXPECT_EQ(KpHuidigRekenModel(), nullptr);
    EXPECT_STREQ(g_Model.rekenMelding, "INVOER FOUTEN");
    EXPECT_FALSE(RekLockGehouden());
}

TEST_F(KpRekenenTest, AllEnvelopeTypesThenTheOverallEnvelope) {
    ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    kprek::RekenModel& r = *KpHuidigRekenModel();
    EXPECT_EQ(r.status, -3);
    // Type 1 (offered for envelopes) has its envelope; type 5 is not offered and ran no combination.
    EXPECT_NE(r.lijsten.blok[1].slot[0], nullptr);
    EXPECT_EQ(r.lijsten.blok[5].slot[0], nullptr);
    KpRekWerkbestand& wrk = KpRekWerkbestandVanProces();
    EXPECT_TRUE(wrk.HasCase(-3, false));
    EXPECT_TRUE(wrk.HasCase(1, false));
    EXPECT_TRUE(wrk.HasCase(3, false));
    EXPECT_FALSE(wrk.HasCase(4, false));
    // Asked again: the model holds -3, nothing runs; the envelope record reads back.
    EXPECT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    EXPECT_TRUE(wrk.Enveloppen(r, KpRekWerkbestand::kLezen));
    EXPECT_NE(r.lijsten.blok[1].slot[0], nullptr);
    // Without combinations there is nothing to run.
    g_Model.g_pCombinaties->count = 0;
    EXPECT_FALSE(RekEnsureAllCombinations(nullptr, g_Model));
}

TEST_F(KpRekenenTest, ACheckedCaseIsReplayedFromTheWorkFileAndInvalidateForgetsIt) {
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, -1));  // every case in the work file
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 1));   // case 1 alone
    const auto A = KpHuidigRekenModel()->staafRes;
    ASSERT_EQ(rek_ChkBerekend(nullptr, g_Model, 2), 1);
    EXPECT_EQ(KpHuidigRekenModel()->status, 2);
    EXPECT_NE(KpHuidigRekenModel()->staafRes[0].v, A[0].v);
    ASSERT_EQ(rek_ChkBerekend(nullptr, g_Model, 1), 1);
    EXPECT_EQ(KpHuidigRekenModel()->staafRes[0].v, A[0].v);
    EXPECT_FALSE(RekLockGehouden());
    EXPECT_EQ(RekInvalidate(), 0);
    EXPECT_EQ(KpHuidigRekenModel()->status, 0);
    EXPECT_FALSE(KpRekWerkbestandVanProces().HasCase(1, false));
    // Conversion only.
    g_Model.g_AlgGeg.Status[1] = 0;
    EXPECT_EQ(RekConvertModel(nullptr, g_Model), 1);
    EXPECT_EQ(KpHuidigRekenModel()->status, -10);
}

namespace {

// Value of a chain at position x, level n of family 3.
double Waarde(kprek::RekContext& ctx, const kprek::RekLijst& k, double x, int n) {
    int idx = 0, st = 0;
    kprek::RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
    double v = 0;
    if (idx != 0) kprek::RekResultPointValue(ctx, k[static_cast<std::size_t>(std::abs(idx) - 1)], n, 3, x, v);
    return v;
}

}  // namespace

TEST_F(KpRekenenTest, TheEnvelopeOfATypeHoldsTheExtremesOfItsCombinations) {
    g_Model.g_pCombinaties->At<LoadCombination>(1)->Type = 1;
    kprek::RekContext ctx;
    double M[2] = {};
    double x = 0;
    for (int c = 0; c < 2; ++c) {
        ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 3 + c));
        const kprek::RekLijst& k = *KpHuidigRekenModel()->lijsten.huidigA->at(0);
        x = kprek::RekChainLength(k.data(), static_cast<int>(k.size())) / 2;
        M[c] = Waarde(ctx, k, x, 2);
    }
    ASSERT_NE(M[0], M[1]);
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, -51));
    const kprek::RekResultBlok& b = KpHuidigRekenModel()->lijsten.blok[1];
    ASSERT_TRUE(b.slot[2] && b.slot[3]);
    EXPECT_NEAR(Waarde(ctx, *b.slot[2]->at(0), x, 2), std::min(M[0], M[1]), 1e-9 * std::fabs(M[0]));
    EXPECT_NEAR(Waarde(ctx, *b.slot[3]->at(0), x, 2), std::max(M[0], M[1]), 1e-9 * std::fabs(M[0]));
}

// The abort and progress window: the driver puts it up with its title, shows the case, situation and iteration,
// advances the bar per case, and an abort asked between the steps ends the run with 10002 and "REK_ABORT".
namespace {
struct ProefVoortgang : KpRekVoortgangUi {
    int afbrekenNa = -1;  // polls before the abort; -1 never
    int polls = 0, eindes = 0;
    std::string titel;
    std::vector<std::string> meldingen;
    std::vector<std::pair<int, int>> stappen;
    void Start(const std::string& t, const std::string&) override { titel = t; }
    void Melding(const std::string& t) override { meldingen.push_back(t); }
    void Stap(int k, int n) override { stappen.emplace_back(k, n); }
    bool Afgebroken() override { return afbrekenNa >= 0 && ++polls > afbrekenNa; }
    void Einde() override { ++eindes; }
};
}  // namespace

TEST_F(KpRekenenTest, ProgressTextsAndAnAbortBetweenTheSteps) {
    ProefVoortgang ui;
    KpRekVoortgangUi* oud = KpRekZetVoortgangUi(&ui);
    g_Model.g_AlgGeg.Status[1] = 0;
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, -1));
    EXPECT_EQ(ui.titel, "Berekening.");
    EXPECT_EQ(ui.eindes, 1);
    ASSERT_FALSE(ui.meldingen.empty());
    EXPECT_EQ(ui.meldingen.front(), "Belastinggeval 1, situatie:1 initialisatie");
    EXPECT_NE(std::find(ui.meldingen.begin(), ui.meldingen.end(), "Combinatie 2, situatie:1 iteratie:1"), ui.meldingen.end());
    EXPECT_EQ(ui.stappen, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));

    kplib::ClearMessageBoxLog();
    ui = ProefVoortgang{};
    ui.afbrekenNa = 2;
    g_Model.g_AlgGeg.Status[1] = 0;
    EXPECT_FALSE(RekenenFnBasic(nullptr, g_Model, -1));
    EXPECT_EQ(KpRekenToestand().laatsteCode, kprek::REK_AFGEBROKEN);
    EXPECT_EQ(ui.eindes, 1);
    EXPECT_LT(ui.stappen.size(), 4u);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_FALSE(RekLockGehouden());
    KpRekZetVoortgangUi(oud);
}

// The driver hands the project's load situations to the loop: a checkerboard case on a beam of one field runs
// all loaded, nothing loaded (6), nothing loaded (99); its tables keep the full load; a replay steps through
// the three stored situations.
TEST_F(KpRekenenTest, ACheckerboardCaseRunsItsSituationsThroughTheDriver) {
    g_Model.g_AlgGeg.Standard = 2;
    g_Model.g_pBelGevallen->At<LoadCase>(1)->LoadUnloadType = 1;
    g_Model.g_AlgGeg.Status[1] = 0;
    KpRekCallbacks cb;
    std::vector<std::string> spoor;
    cb.cb6 = [&](kprek::RekenModel&, int g, int s) { spoor.push_back(std::to_string(g) + "." + std::to_string(s)); return 0; };
    ASSERT_TRUE(RekenenFn(nullptr, g_Model, 2, cb));
    EXPECT_EQ(spoor, (std::vector<std::string>{"1.1", "1.2", "1.3"}));
    double som = 0;
    for (const auto& r : KpHuidigRekenModel()->knoopResB) som += r.v[2];
    EXPECT_NEAR(som, 20.0, 1e-9) << "the point load of 20 kN, every field loaded";
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 1));
    spoor.clear();
    int code = -1;
    ASSERT_EQ(RekReplayCase(*KpHuidigRekenModel(), 2, cb, &KpRekWerkbestandVanProces(), code), 0);
    EXPECT_EQ(spoor, (std::vector<std::string>{"1.1", "1.2", "1.3"}));
}

// A run of a combination type sums its combinations from the load cases, solved once for the run: the envelope of
// the type is the one the combinations solved one by one give, to rounding.
TEST_F(KpRekenenTest, AModeRunSumsItsCombinationsFromTheLoadCases) {
    ASSERT_EQ(RekConvertModel(nullptr, g_Model), 1);
    KpRekenStaat& s = KpRekenToestand();
    kprek::RekenModel& r = *KpHuidigRekenModel();
    auto envelop = [&](KpRekGevalSom* som) {
        kprek::RekResetModel(&r, -51);
        EXPECT_EQ(RekKernelRun(*s.ctx, *s.analyse, r, -51, KpRekCallbacks{}, KpRekSituaties{}, nullptr, nullptr, som), 0);
        std::vector<std::optional<kprek::RekLijstArray>> uit;
        for (const kprek::RekLijstArrayPtr& slot : r.lijsten.blok[1].slot)
            uit.push_back(slot ? std::optional<kprek::RekLijstArray>(*slot) : std::nullopt);
        return uit;
    };
    KpRekGevalSom som;
    const auto gesommeerd = envelop(&som);
    EXPECT_EQ(som.opgelost(), 0);     // the two load cases: the run's own solutions are summed
    EXPECT_EQ(som.overgenomen(), 2);
    EXPECT_EQ(som.gesommeerd(), 1);  // the one combination of type 1
    const auto opgelost = envelop(nullptr);
    ASSERT_EQ(gesommeerd.size(), opgelost.size());
    int vergeleken = 0, middenMoment = 0;
    for (std::size_t e = 0; e < opgelost.size(); ++e) {
        ASSERT_EQ(gesommeerd[e].has_value(), opgelost[e].has_value()) << "slot " << e;
        if (!opgelost[e]) continue;
        for (std::size_t b = 0; b < opgelost[e]->size(); ++b) {
            const auto& ref = (*opgelost[e])[b];
            const auto& som = (*gesommeerd[e])[b];
            ASSERT_EQ(som.has_value(), ref.has_value());
            if (!ref || ref->empty()) continue;
            const int fam = ref->front().RI;
            auto waarde = [&](const kprek::RekLijst& k, double x, int n) {
                int idx = 0, st = 0;
                kprek::RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
                double v = 0;
                kprek::RekResultPointValue(*s.ctx, k[static_cast<std::size_t>(std::abs(idx) - 1)], n, fam, x, v);
                return v;
            };
            const double a = ref->front().begin(), z = ref->back().eind();
            for (int i = 0; i <= 60; ++i) {
                const double x = a + (z - a) * i / 60.0;
                for (int n : fam == 3 ? std::vector<int>{1, 2, 4} : std::vector<int>{1}) {
                    const double w = waarde(*ref, x, n);
                    if (n == 2 && std::fabs(std::fabs(waarde(*som, x, n)) - 105.75) < 1e-6) ++middenMoment;
                    EXPECT_NEAR(waarde(*som, x, n), w, 1e-9 * std::max(1.0, std::fabs(w)))
                        << "slot " << e << " bar " << b << " level " << n << " x " << x;
                    ++vergeleken;
                }
            }
        }
    }
    EXPECT_GT(vergeleken, 0);
    // The moment of the combination at mid-span (6 m, 1.35 x 10 kN/m and 1.5 x 20 kN at 3 m): 1.35 x 10 x 6^2 / 8
    // + 1.5 x 20 x 6 / 4 = 60.75 + 45 = 105.75 kNm, in the summed envelope.
    EXPECT_GT(middenMoment, 0);
}

// A sum of the load cases installed in the run's state for as long as it lives.
struct GeinstalleerdeSom {
    KpRekenStaat& s = KpRekenToestand();
    KpRekGevalSom som;
    GeinstalleerdeSom() { s.gevalSom = &som; }
    ~GeinstalleerdeSom() { s.gevalSom = nullptr; }
    GeinstalleerdeSom(const GeinstalleerdeSom&) = delete;
    GeinstalleerdeSom& operator=(const GeinstalleerdeSom&) = delete;
};

// A single combination whose callbacks only read the results is summed from the load cases, solved once for all
// combinations while the sum is installed; callbacks that may change the model get a solution of its own. Both
// give the same results, to rounding. A model made again forgets the cases kept for the old one.
TEST_F(KpRekenenTest, ACombinationRunWithReadingCallbacksIsSummedFromTheLoadCases) {
    GeinstalleerdeSom g;
    KpRekenStaat& s = g.s;
    KpRekGevalSom& som = g.som;
    struct Gelezen {
        double midden = 0;  // moment at the chain position 3 m (mid-span), kNm
        std::vector<kprek::RekStaafResultaat> staven;
        std::vector<kprek::RekKnoopResultaat> knopen;
    };
    auto draai = [&](int geval, bool alleenLezen) {
        Gelezen g;
        KpRekCallbacks cb;
        cb.alleenLezen = alleenLezen;
        cb.cb6 = [&](kprek::RekenModel& m, int, int) {
            const kprek::RekLijstArrayPtr& a = m.lijsten.blok[0].slot[0];
            for (std::size_t b = 0; a && b < a->size(); ++b) {
                const std::optional<kprek::RekLijst>& k = (*a)[b];
                if (!k || k->empty() || !(k->front().begin() <= 3.0 && 3.0 <= k->back().eind())) continue;
                int idx = 0, st = 0;
                kprek::RekChainLocate(k->data(), static_cast<int>(k->size()), idx, 3.0, st);
                kprek::RekResultPointValue(*s.ctx, (*k)[static_cast<std::size_t>(std::abs(idx) - 1)], 2, 3, 3.0, g.midden);
            }
            g.staven = m.staafRes;
            g.knopen = m.knoopResB;
            return 0;
        };
        EXPECT_TRUE(RekenenFn(nullptr, g_Model, geval, cb));
        return g;
    };
    // Combination 1 (case 3): 1.35 G + 1.5 Q on the 6 m span, G 10 kN/m, Q 20 kN at mid-span:
    // M = 1.35 x 10 x 6^2 / 8 + 1.5 x 20 x 6 / 4 = 60.75 + 45 = 105.75 kNm.
    // Combination 2 (case 4): G + Q: M = 10 x 36 / 8 + 20 x 6 / 4 = 45 + 30 = 75 kNm.
    const Gelezen som1 = draai(3, true);
    EXPECT_EQ(som.opgelost(), 2);
    EXPECT_EQ(som.gesommeerd(), 1);
    const Gelezen som2 = draai(4, true);
    EXPECT_EQ(som.opgelost(), 2);  // the cases are not solved again
    EXPECT_EQ(som.gesommeerd(), 2);
    EXPECT_NEAR(std::fabs(som1.midden), 105.75, 1e-9);
    EXPECT_NEAR(std::fabs(som2.midden), 75.0, 1e-9);
    for (const auto& [geval, gesommeerd] : {std::pair<int, const Gelezen*>{3, &som1}, {4, &som2}}) {
        const Gelezen opgelost = draai(geval, false);
        EXPECT_EQ(som.gesommeerd(), 2) << "case " << geval;  // solved
        EXPECT_NEAR(gesommeerd->midden, opgelost.midden, 1e-9);
        ASSERT_EQ(gesommeerd->staven.size(), opgelost.staven.size());
        for (std::size_t b = 0; b < opgelost.staven.size(); ++b)
            for (std::size_t c = 0; c < 12; ++c)
                EXPECT_NEAR(gesommeerd->staven[b].v[c], opgelost.staven[b].v[c], 1e-9) << "bar " << b << " column " << c;
        ASSERT_EQ(gesommeerd->knopen.size(), opgelost.knopen.size());
        for (std::size_t k = 0; k < opgelost.knopen.size(); ++k)
            for (std::size_t c = 0; c < 6; ++c)
                EXPECT_NEAR(gesommeerd->knopen[k].v[c], opgelost.knopen[k].v[c], 1e-9) << "node " << k << " column " << c;
    }
    // The model made again (a changed project): its cases are solved anew for the sums.
    g_Model.g_AlgGeg.Status[1] = 0;
    const Gelezen weer = draai(3, true);
    EXPECT_EQ(som.opgelost(), 4);
    EXPECT_EQ(som.gesommeerd(), 3);
    EXPECT_NEAR(std::fabs(weer.midden), 105.75, 1e-9);
}

// A combination whose reading callbacks ask the chains of bar 0 only: inside the callbacks bar 0 has the bits of
// the sum of every bar, the other bars are marked and their selection refused; the case written to the work file
// (when the process keeps one) and the model's lists after the completion have the full sum's bits on every bar.
TEST_F(KpRekenenTest, ACombinationSummedForTheBarsItsCallbacksReadIsWholeWhereverItIsKept) {
    GeinstalleerdeSom g;
    KpRekenStaat& s = g.s;
    KpRekGevalSom& som = g.som;
    // the test beam on two springs between its ends: three bars
    KpRekVrij(g_Model);
    {
        Rooster r(g_Model);
        BouwTestProject(r);
        SteunpuntType veer{};
        veer.Ztranslation.Type = 2;
        veer.Ztranslation.Spring = 5000.0f;
        SteunpuntType_ZoekOfVoegToe(g_Model, veer);
        r.Steunpunt(0, 2.0, 2);
        r.Steunpunt(0, 4.0, 2);
        for (int i = 0; i < GetAantalBalken(g_Model); ++i) BepaalVeldenVanBalk(g_Model, i, 0);
        g_Model.g_AlgGeg.Status[1] = 0;
    }
    KpRekWerkbestand& wrk = KpRekWerkbestandVanProces();
    std::array<kprek::RekLijstArray, 2> vol, volRecord;
    auto gelijkAan = [](const kprek::RekenModel& m, std::size_t b, const std::array<kprek::RekLijstArray, 2>& vol) {
        for (int fam = 0; fam < 2; ++fam) {
            const kprek::RekLijstArrayPtr& a = fam == 0 ? m.lijsten.huidigA : m.lijsten.huidigB;
            if (!a || b >= a->size() || b >= vol[static_cast<std::size_t>(fam)].size()) return false;
            const std::optional<kprek::RekLijst>& x = (*a)[b];
            const std::optional<kprek::RekLijst>& y = vol[static_cast<std::size_t>(fam)][b];
            if (x.has_value() != y.has_value() || (x && x->size() != y->size())) return false;
            if (x && std::memcmp(x->data(), y->data(), x->size() * sizeof(kprek::RekResultPoint)) != 0) return false;
        }
        return true;
    };
    auto gelijk = [&](const kprek::RekenModel& m, std::size_t b) { return gelijkAan(m, b, vol); };
    // every bar summed: the reference (and its record read back)
    KpRekCallbacks alle;
    alle.alleenLezen = true;
    alle.cb6 = [&](kprek::RekenModel& m, int, int) {
        vol = {*m.lijsten.huidigA, *m.lijsten.huidigB};
        return 0;
    };
    ASSERT_TRUE(RekenenFn(nullptr, g_Model, 3, alle));
    const std::size_t nS = vol[0].size();
    ASSERT_GT(nS, 1u);
    if (wrk.Geldig()) {
        kprek::RekenModel& m = *KpHuidigRekenModel();
        ASSERT_TRUE(wrk.Case(m, 3, 0, KpRekWerkbestand::kLezen));
        volRecord = {*m.lijsten.huidigA, *m.lijsten.huidigB};
    }
    // the same combination again, bar 0 asked only (not replayed from the work file, not held)
    wrk.Reset();
    kprek::RekModel_ResetStatus(*KpHuidigRekenModel());
    KpRekCallbacks een;
    een.alleenLezen = true;
    int gevraagd = 0, gelezen = 0;
    een.ketenStaven = [&](kprek::RekenModel& m, int geval, const std::vector<std::pair<int, double>>& termen,
                          std::vector<uint8_t>& staven) {
        ++gevraagd;
        EXPECT_EQ(geval, 2);
        EXPECT_EQ(termen.size(), 2u);
        staven.assign(m.staven.size(), 0);
        staven[0] = 1;
        return true;
    };
    een.cb6 = [&](kprek::RekenModel& m, int, int) {
        ++gelezen;
        EXPECT_TRUE(gelijk(m, 0));
        EXPECT_EQ(m.lijsten.ketenNietActueel.size(), nS);
        std::unique_ptr<kprek::RekResultSelection> sel;
        int twee = 0;
        EXPECT_EQ(kprek::ZEBKOP4(m, 0, 0, 0, 1, 0, 1, twee, sel), 0);
        for (std::size_t b = 1; b < nS; ++b) {
            EXPECT_EQ(m.lijsten.ketenNietActueel[b], 1) << "bar " << b;
            EXPECT_EQ(kprek::ZEBKOP4(m, static_cast<int>(b), static_cast<int>(b), 0, 1, 0, 1, twee, sel),
                      kprek::kRekKetenNietActueel)
                << "bar " << b;
        }
        return 0;
    };
    ASSERT_TRUE(RekenenFn(nullptr, g_Model, 3, een));
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(gelezen, 1);
    kprek::RekenModel& m = *KpHuidigRekenModel();
    if (wrk.Geldig()) {
        // summed whole before the record was written; the record read back is that of the sum of every bar
        EXPECT_TRUE(m.lijsten.ketenNietActueel.empty());
        for (std::size_t b = 0; b < nS; ++b) EXPECT_TRUE(gelijk(m, b)) << "bar " << b;
        ASSERT_TRUE(wrk.Case(m, 3, 0, KpRekWerkbestand::kLezen));
        for (std::size_t b = 0; b < nS; ++b) EXPECT_TRUE(gelijkAan(m, b, volRecord)) << "record, bar " << b;
    } else {
        // what the command's end does
        EXPECT_FALSE(m.lijsten.ketenNietActueel.empty());
        EXPECT_EQ(som.VulAan(*s.ctx, m), 0);
        EXPECT_TRUE(m.lijsten.ketenNietActueel.empty());
        for (std::size_t b = 0; b < nS; ++b) EXPECT_TRUE(gelijk(m, b)) << "bar " << b;
    }
}

// A combination whose reading callbacks read its bar end forces only: inside the callbacks those have the bits of
// the whole sum, while the node results and the header are marked and a table query of them refused; the case
// written to the work file (when the process keeps one) and the model's tables after the completion are the whole
// sum's, bit for bit.
TEST_F(KpRekenenTest, ACombinationSummedForTheTablesItsCallbacksReadIsWholeWhereverItIsKept) {
    GeinstalleerdeSom g;
    KpRekenStaat& s = g.s;
    KpRekGevalSom& som = g.som;
    KpRekWerkbestand& wrk = KpRekWerkbestandVanProces();
    struct Tabellen {
        std::vector<kprek::RekKnoopResultaat> A, B;
        std::vector<kprek::RekStaafResultaat> S;
        std::array<double, 8> kop{};
        explicit Tabellen(const kprek::RekenModel& m) : A(m.knoopResA), B(m.knoopResB), S(m.staafRes) {
            std::copy(m.gevalKop.maxTranslatie.begin(), m.gevalKop.maxTranslatie.end(), kop.begin());
            std::copy(m.gevalKop.somKracht.begin(), m.gevalKop.somKracht.end(), kop.begin() + 3);
            kop[6] = m.gevalKop.totaal1, kop[7] = m.gevalKop.totaal2;
        }
        Tabellen() = default;
    };
    auto zelfde = [](const auto& a, const auto& b) {
        return a.size() == b.size() && !a.empty() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    auto heel = [&](const Tabellen& x, const Tabellen& y) {
        return zelfde(x.A, y.A) && zelfde(x.B, y.B) && zelfde(x.S, y.S) && std::memcmp(x.kop.data(), y.kop.data(), sizeof x.kop) == 0;
    };
    // every table summed: the reference (and its record read back)
    Tabellen vol, volRecord;
    KpRekCallbacks alle;
    alle.alleenLezen = true;
    alle.cb6 = [&](kprek::RekenModel& m, int, int) {
        vol = Tabellen(m);
        return 0;
    };
    ASSERT_TRUE(RekenenFn(nullptr, g_Model, 3, alle));
    ASSERT_FALSE(vol.A.empty());
    if (wrk.Geldig()) {
        kprek::RekenModel& m = *KpHuidigRekenModel();
        ASSERT_TRUE(wrk.Case(m, 3, 0, KpRekWerkbestand::kLezen));
        volRecord = Tabellen(m);
        EXPECT_TRUE(heel(volRecord, vol));
    }
    // the same combination again, its bar end forces asked only (not replayed from the work file, not held)
    wrk.Reset();
    kprek::RekModel_ResetStatus(*KpHuidigRekenModel());
    KpRekCallbacks staven;
    staven.alleenLezen = true;
    int gevraagd = 0, gelezen = 0;
    staven.tabellen = [&](kprek::RekenModel&, int geval) {
        ++gevraagd;
        EXPECT_EQ(geval, 2);
        return unsigned{kprek::kRekTabelStaven};
    };
    staven.cb6 = [&](kprek::RekenModel& m, int, int) {
        ++gelezen;
        EXPECT_TRUE(zelfde(m.staafRes, vol.S));
        EXPECT_TRUE(kprek::RekTabelActueel(m, kprek::kRekTabelStaven));
        for (const unsigned t : {kprek::kRekTabelKnoopA, kprek::kRekTabelKnoopB, kprek::kRekTabelKop})
            EXPECT_FALSE(kprek::RekTabelActueel(m, t)) << t;
        RekTableQuery* q = nullptr;
        EXPECT_EQ(RekQueryTable(&m, kprek::TAB_STAAFRES, nullptr, nullptr, 0, &q), 0);
        EXPECT_NE(q, nullptr);
        for (const int code : {kprek::TAB_KNOOPRES_A, kprek::TAB_KNOOPRES_B, kprek::TAB_GEVALKOP}) {
            EXPECT_EQ(RekQueryTable(&m, code, nullptr, nullptr, 0, &q), -1) << code;
            EXPECT_EQ(q, nullptr) << code;
        }
        RekFreeTableQuery(q);
        return 0;
    };
    ASSERT_TRUE(RekenenFn(nullptr, g_Model, 3, staven));
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(gelezen, 1);
    kprek::RekenModel& m = *KpHuidigRekenModel();
    if (wrk.Geldig()) {
        // summed whole before the record was written; the record read back is that of the whole sum
        EXPECT_EQ(m.tabellenNietActueel, 0);
        EXPECT_TRUE(heel(Tabellen(m), vol));
        ASSERT_TRUE(wrk.Case(m, 3, 0, KpRekWerkbestand::kLezen));
        EXPECT_TRUE(heel(Tabellen(m), volRecord));
    } else {
        // what the command's end does
        EXPECT_NE(m.tabellenNietActueel, 0);
        EXPECT_EQ(som.VulAan(*s.ctx, m), 0);
        EXPECT_EQ(m.tabellenNietActueel, 0);
        EXPECT_TRUE(heel(Tabellen(m), vol));
    }
}

// A run of a combination type whose combinations are all sums of the load cases, and whose chains nothing but the
// envelope reads, takes the chains a group of bars at a time over all combinations. Its envelope (every point of
// every slot, its identifiers and marks included), node envelopes, tables, result block 0 and envelope
// identifiers are the same bits as a run of the same sums combination by combination (a callback after each
// combination keeps that run to the old order). Three beams of 20 bars and a beam across their starts: more bars than one
// group, more nodes than one group of the node sums; loads on different beams and places so that different
// combinations govern different bars, and the largest translation of some combinations lies beyond the first
// group of nodes.
TEST_F(KpRekenenTest, AModeRunByGroupsOfBarsGivesTheEnvelopeOfTheRunCombinationByCombination) {
    KpRekVrij(g_Model);
    Rooster r(g_Model);
    SteunpuntType veer{};
    veer.Ztranslation.Type = 2;
    veer.Ztranslation.Spring = 5000.0f;
    SteunpuntType_ZoekOfVoegToe(g_Model, veer);
    // grid lines A (x 0) and B (x 40) across 1, 2, 3 (y 0, 3, 6)
    const double lijnen[5][4] = {{0, -1, 0, 7}, {40, -1, 40, 7}, {-1, 0, 41, 0}, {-1, 3, 41, 3}, {-1, 6, 41, 6}};
    const char* namen[5] = {"A", "B", "1", "2", "3"};
    for (int k = 0; k < 5; ++k) {
        Stramien l{};
        KpZetTekst(l.Description, namen[k]);
        l.Xstart = lijnen[k][0];
        l.Ystart = lijnen[k][1];
        l.Xend = lijnen[k][2];
        l.Yend = lijnen[k][3];
        KpTabelVoegToe(KpModel_Stramienen(g_Model), &l);
    }
    auto balk = [&](double x1, double y1, double x2, double y2, const char* van, const char* tot) {
        const int b = r.Balk(x1, y1, x2, y2);
        KpZetTekst(GetBalk(g_Model, b)->rec.PositionStart, van);
        KpZetTekst(GetBalk(g_Model, b)->rec.PositionEnd, tot);
        return b;
    };
    std::vector<int> balken;
    for (int j = 0; j < 3; ++j) {
        const std::string van = "A " + std::to_string(j + 1), tot = "B " + std::to_string(j + 1);
        balken.push_back(balk(0, 3.0 * j, 40, 3.0 * j, van.c_str(), tot.c_str()));
        for (int i = 0; i <= 20; ++i) r.Steunpunt(balken.back(), 2.0 * i, i % 5 == 0 ? 1 : 2);
    }
    balken.push_back(balk(0, 0, 0, 6, "A 1", "A 3"));
    for (int g = 0; g < 6; ++g) {
        const std::string naam = "G" + std::to_string(g + 1);
        r.Geval(naam.c_str());
    }
    r.Last(balken[0], 0, 1, -10.0, 0.0, 40.0);
    r.Last(balken[1], 1, 8, -30.0, 7.3);
    r.Last(balken[2], 2, 1, -30.0, 13.0, 27.0);  // beam 3 (nodes 43 on) governs the odd combinations' translations
    r.Last(balken[0], 3, 8, -25.0, 31.1);
    r.Last(balken[3], 3, 1, -4.0, 0.0, 6.0);
    r.Last(balken[1], 4, 1, 5.0, 2.0, 20.0);
    r.Last(balken[2], 5, 8, -40.0, 19.5);
    for (int c = 0; c < 14; ++c) {
        const int k = r.Combinatie({});
        LoadCombination& lc = *g_Model.g_pCombinaties->At<LoadCombination>(k);
        for (int t = 0; t < 3; ++t) {
            lc.Sets[t].LoadCaseID = static_cast<int16_t>((c + 2 * t) % 6 + 1);
            lc.Sets[t].Factor = 1.0 + 0.1 * ((c + t) % 5);
            lc.Sets[t].IntensityType = 1;
        }
        lc.NumberOfSets = 3;
    }
    for (int i = 0; i < GetAantalBalken(g_Model); ++i) BepaalVeldenVanBalk(g_Model, i, 0);
    g_Model.g_AlgGeg.Status[1] = 0;
    ASSERT_EQ(RekConvertModel(nullptr, g_Model), 1);
    KpRekenStaat& s = KpRekenToestand();
    kprek::RekenModel& m = *KpHuidigRekenModel();
    ASSERT_GT(m.aantalStaven(), 40);
    const double verhouding = m.verplaatsingsVerhouding;
    struct Uitslag {
        std::array<std::optional<kprek::RekLijstArray>, 12> omhullende, blok0;
        kprek::RekResultaatLijsten::KnoopOmhullende knopen, eigen;
        std::vector<kprek::RekKnoopResultaat> a, b;
        std::vector<kprek::RekStaafResultaat> staven;
        kprek::RekGevalKop kop;
        std::array<double, 10> extremen{};
        std::vector<std::string> meldingen;
        bool controleVlag = false;
        bool knopenActueel = false;  // the type's node envelope is whole (RekGetEnvelopeBlock gives it)
        int32_t huidig = 0, basis = 0, stempel = 0;
        int status = 0;
    };
    // meldingen: the load cases solved for the sums first, with the model's displacement check; then the check
    // fires in every case and combination of the run (a limit of 1e-9 x the plan extent): each one's message is
    // given, in their order.  Without: the run by groups takes the load cases it solved itself for its sums.
    auto draai = [&](bool perCombinatie, KpRekGevalSom& som, bool meldingen) {
        kprek::RekResetModel(&m, -51);
        KpRekCallbacks cb;
        if (perCombinatie) cb.cb4 = [](kprek::RekenModel&, int) { return 0; };
        m.verplaatsingsVerhouding = verhouding;
        if (meldingen) {
            std::vector<std::pair<const kprek::RekGevalTerm*, double>> termen;
            EXPECT_TRUE(som.Termen(*s.ctx, *s.analyse, m, m.aantalGevallen(), termen));
            m.verplaatsingsVerhouding = 1e-9;
        }
        s.ctx->meldingen.clear();
        m.controleVlag = false;
        EXPECT_EQ(RekKernelRun(*s.ctx, *s.analyse, m, -51, cb, KpRekSituaties{}, nullptr, nullptr, &som), 0);
        Uitslag u;
        for (std::size_t e = 0; e < 12; ++e) {
            if (m.lijsten.blok[1].slot[e]) u.omhullende[e] = *m.lijsten.blok[1].slot[e];
            if (m.lijsten.blok[0].slot[e]) u.blok0[e] = *m.lijsten.blok[0].slot[e];
        }
        u.knopen = m.lijsten.knoopOmhullende[1];
        u.knopenActueel = kprek::RekGetEnvelopeBlock(&m, 1) != nullptr;
        u.eigen = m.lijsten.knoopOmhullende[0];
        std::copy(std::begin(m.lijsten.extremen), std::end(m.lijsten.extremen), u.extremen.begin());
        for (const kprek::RekMelding& r : s.ctx->meldingen) u.meldingen.push_back(r.onderwerp + ": " + r.tekst);
        u.controleVlag = m.controleVlag;
        u.a = m.knoopResA;
        u.b = m.knoopResB;
        u.staven = m.staafRes;
        u.kop = m.gevalKop;
        u.huidig = s.ctx->resultaat.huidigId;
        u.basis = s.ctx->resultaat.basisId;
        u.stempel = s.ctx->resultaat.stempelId;
        u.status = m.status;
        return u;
    };
    // Every result of a run by groups the same bits as the run combination by combination.
    auto vergelijk = [&](const Uitslag& groepen, const Uitslag& perCombinatie) {
        auto zelfde = [](const kprek::RekResultPoint& x, const kprek::RekResultPoint& y) {
            return std::memcmp(&x, &y, sizeof x) == 0;
        };
        int punten = 0, winnaars = 0;
        std::vector<int32_t> ids;
        for (auto paar : {&Uitslag::omhullende, &Uitslag::blok0}) {
            const auto& x = groepen.*paar;
            const auto& y = perCombinatie.*paar;
            for (std::size_t e = 0; e < 12; ++e) {
                ASSERT_EQ(x[e].has_value(), y[e].has_value()) << "slot " << e;
                if (!x[e]) continue;
                ASSERT_EQ(x[e]->size(), y[e]->size());
                for (std::size_t st = 0; st < x[e]->size(); ++st) {
                    const auto& lx = (*x[e])[st];
                    const auto& ly = (*y[e])[st];
                    ASSERT_EQ(lx.has_value(), ly.has_value()) << "slot " << e << " bar " << st;
                    if (!lx) continue;
                    ASSERT_EQ(lx->size(), ly->size()) << "slot " << e << " bar " << st;
                    for (std::size_t p = 0; p < lx->size(); ++p) {
                        EXPECT_TRUE(zelfde((*lx)[p], (*ly)[p])) << "slot " << e << " bar " << st << " point " << p;
                        ++punten;
                        if (paar == &Uitslag::omhullende) ids.push_back((*lx)[p].bg);
                    }
                }
            }
        }
        std::sort(ids.begin(), ids.end());
        winnaars = static_cast<int>(std::unique(ids.begin(), ids.end()) - ids.begin());
        EXPECT_GT(punten, 0);
        EXPECT_GE(winnaars, 4) << "more than a few combinations govern somewhere";
        // The type's node envelope, which nothing reads after such a run, is not made by groups: refused there.
        EXPECT_FALSE(groepen.knopenActueel);
        EXPECT_TRUE(perCombinatie.knopenActueel);
        for (auto soort : {&Uitslag::eigen})
            for (auto kant : {&kprek::RekResultaatLijsten::KnoopOmhullende::A, &kprek::RekResultaatLijsten::KnoopOmhullende::B}) {
                const auto& x = groepen.*soort.*kant;
                const auto& y = perCombinatie.*soort.*kant;
                ASSERT_EQ(x.size(), y.size());
                for (std::size_t k = 0; k < x.size(); ++k) {
                    EXPECT_EQ(x[k].gezet, y[k].gezet);
                    EXPECT_EQ(x[k].min, y[k].min) << "node " << k;
                    EXPECT_EQ(x[k].max, y[k].max) << "node " << k;
                }
            }
        // The own node envelope is the last combination's values.
        ASSERT_FALSE(groepen.eigen.A.empty());
        EXPECT_EQ(groepen.eigen.A.back().max, groepen.a.back().v);
        EXPECT_EQ(groepen.meldingen, perCombinatie.meldingen);
        EXPECT_EQ(groepen.controleVlag, perCombinatie.controleVlag);
        EXPECT_EQ(groepen.extremen, perCombinatie.extremen);
        EXPECT_NE(groepen.extremen[0], -1e38) << "the last combination's end-force extremes are there";
        ASSERT_EQ(groepen.a.size(), perCombinatie.a.size());
        for (std::size_t k = 0; k < groepen.a.size(); ++k) {
            EXPECT_EQ(groepen.a[k].v, perCombinatie.a[k].v);
            EXPECT_EQ(groepen.b[k].v, perCombinatie.b[k].v);
        }
        ASSERT_EQ(groepen.staven.size(), perCombinatie.staven.size());
        for (std::size_t k = 0; k < groepen.staven.size(); ++k) EXPECT_EQ(groepen.staven[k].v, perCombinatie.staven[k].v);
        EXPECT_EQ(groepen.kop.totaal1, perCombinatie.kop.totaal1);
        EXPECT_EQ(groepen.kop.totaal2, perCombinatie.kop.totaal2);
        EXPECT_EQ(groepen.kop.maxTranslatie, perCombinatie.kop.maxTranslatie);
        EXPECT_EQ(groepen.kop.somKracht, perCombinatie.kop.somKracht);
        EXPECT_EQ(groepen.kop.geval, perCombinatie.kop.geval);
        EXPECT_EQ(groepen.huidig, perCombinatie.huidig);
        EXPECT_EQ(groepen.basis, perCombinatie.basis);
        EXPECT_EQ(groepen.stempel, perCombinatie.stempel);
        EXPECT_EQ(groepen.status, perCombinatie.status);
    };
    KpRekGevalSom somGroepen, somPerCombinatie;
    const Uitslag groepen = draai(false, somGroepen, false);
    EXPECT_EQ(somGroepen.perStaafGroep(), 1);
    EXPECT_EQ(somGroepen.gesommeerd(), 14);
    EXPECT_EQ(somGroepen.opgelost(), 0);
    EXPECT_EQ(somGroepen.overgenomen(), 6) << "the load cases the run solved, not solved again for the sums";
    const Uitslag perCombinatie = draai(true, somPerCombinatie, false);
    EXPECT_EQ(somPerCombinatie.perStaafGroep(), 0);
    EXPECT_EQ(somPerCombinatie.gesommeerd(), 14);
    EXPECT_EQ(somPerCombinatie.opgelost(), 6);
    EXPECT_EQ(somPerCombinatie.overgenomen(), 0);
    vergelijk(groepen, perCombinatie);
    EXPECT_TRUE(groepen.meldingen.empty());
    // A second run of the model with the cases at hand keeps no copies of its own load cases.
    const Uitslag weer = draai(false, somGroepen, false);
    EXPECT_EQ(somGroepen.bewaard(), 0u);
    EXPECT_EQ(somGroepen.overgenomen(), 6);
    EXPECT_EQ(somGroepen.opgelost(), 0);
    vergelijk(weer, perCombinatie);
    KpRekGevalSom somGroepenM, somPerCombinatieM;
    const Uitslag groepenM = draai(false, somGroepenM, true);
    EXPECT_EQ(somGroepenM.perStaafGroep(), 1);
    const Uitslag perCombinatieM = draai(true, somPerCombinatieM, true);
    vergelijk(groepenM, perCombinatieM);
    // The six load cases (solved in the run) and the fourteen combinations, each once, in order.
    ASSERT_EQ(groepenM.meldingen.size(), 20u);
    EXPECT_NE(groepenM.meldingen[6].find("belastingcombinatie 1 "), std::string::npos) << groepenM.meldingen[6];
    EXPECT_NE(groepenM.meldingen[19].find("belastingcombinatie 14 "), std::string::npos) << groepenM.meldingen[19];
    EXPECT_TRUE(groepenM.controleVlag);
}
