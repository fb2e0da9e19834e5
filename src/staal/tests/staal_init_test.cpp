// Steel module initialisation: the norm libraries, the initial-data dialog, the stepwise path, the crane-runway
// warning, the abort and the settings of the initial data.
#include <gtest/gtest.h>

#include "StaalInit.h"
#include "kpbel_norm.h"
#include "kpbet_norm.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kpstb_norm.h"
#include "kpstl_norm.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {

TEST(StaalInit, NormLibrariesFollowTheProjectNorm) {
    ASSERT_EQ(InitNormDlls(nullptr, 4), 1);
    EXPECT_EQ(KPBEL_GetNormLast(), 4);
    EXPECT_EQ(KPLIB_GetNormStaal(), 4);
    EXPECT_EQ(KPLIB_GetNormBeton(), 4);
    EXPECT_EQ(KPLIB_GetNormStaalBeton(), 4);
    // a norm the steel library refuses stops the chain: concrete and composite stay as they were
    EXPECT_EQ(InitNormDlls(nullptr, 7), 0);
    EXPECT_EQ(KPLIB_GetNormStaal(), 4);
    EXPECT_EQ(KPLIB_GetNormBeton(), 4);
    EXPECT_EQ(KPLIB_GetNormStaalBeton(), 4);
    ASSERT_EQ(InitNormDlls(nullptr, 2), 1);
    EXPECT_EQ(KPLIB_GetNormStaalBeton(), 2);
}

// The initial data were never confirmed: the dialog runs first; Cancel changes nothing, OK takes its values.
TEST(StaalInit, InitialDataDialogFirst) {
    Project p;
    StlInitGeg init = StlInitGeg_Uit(p.m.proj);
    init.Bevestigd = 0;
    StlInitGeg_Naar(p.m.proj, init);
    p.Balk(0, 5, 0, {0, 5});
    StaalContext c = p.Omzetten();
    int gevraagd = 0;
    StaalGegHaken().initDialoog = [&](void*, StlInitGeg& g) {
        ++gevraagd;
        g.PlaatsAangrijpen = 0.0f;
        return 2;
    };
    EXPECT_EQ(StaalGeg_InitialiseerMet(c), 0);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(StlInitGeg_Uit(p.m.proj).Bevestigd, 0);
    EXPECT_TRUE(p.m.proj.stlVelden.empty());
    StaalGegHaken().initDialoog = [&](void*, StlInitGeg& g) {
        g.PlaatsAangrijpen = 0.0f;
        return 1;
    };
    EXPECT_EQ(StaalGeg_InitialiseerMet(c), 1);
    StaalGegHaken().initDialoog = nullptr;
    EXPECT_EQ(StlInitGeg_Uit(p.m.proj).Bevestigd, 1);
    EXPECT_EQ(StlInitGeg_Uit(p.m.proj).PlaatsAangrijpen, 0.0f);
    ASSERT_EQ(p.m.proj.stlKip.size(), 1u);
    EXPECT_EQ(p.Rec<KipGeg>(p.m.proj.stlKip, 0).LoadApplicationPoint, 0.0f);
    EXPECT_EQ(p.m.g_AlgGeg.Status[3], 0);
}

// With flags 1 (materials changed) the stepwise path refills the per-cross-section records and leaves every
// per-element list whose count equals the elements as it is.
TEST(StaalInit, StepwiseWithMaterialsChanged) {
    Project p;
    p.Balk(0, 5, 0, {0, 5});
    StaalContext c = p.Omzetten();
    p.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    ASSERT_EQ(StaalGeg_InitialiseerMet(c), 1);
    StaalDoorsnedeGeg r = p.Rec<StaalDoorsnedeGeg>(p.m.proj.stlMat, 0);
    r.KlasseKeuze = 3;
    StaalSchrijf(p.m.proj.stlMat[0], r);
    KipGeg k = p.Rec<KipGeg>(p.m.proj.stlKip, 0);
    StaalZetTekst(k.Boven, "2*2.5");
    StaalSchrijf(p.m.proj.stlKip[0], k);
    const KpProjectData voor = p.m.proj;
    p.m.g_AlgGeg.Status[3] = kVlagMaterialen;
    ASSERT_EQ(StaalGeg_InitialiseerMet(c), 1);
    EXPECT_EQ(p.Rec<StaalDoorsnedeGeg>(p.m.proj.stlMat, 0).KlasseKeuze, 1);
    EXPECT_EQ(p.m.proj.stlKip, voor.stlKip);
    EXPECT_EQ(p.m.proj.stlKnik, voor.stlKnik);
    EXPECT_EQ(p.m.proj.stlDrb, voor.stlDrb);
    EXPECT_EQ(p.m.g_AlgGeg.Status[3], 0);
}

// The crane-runway warning comes once, and only with a crane-runway load case and a class choice below 3.
TEST(StaalInit, CraneRunwayWarning) {
    Project p;
    const int b = p.Balk(0, 5, 0, {0, 5});
    p.r->Geval("G1");
    StaalContext c = p.Omzetten();
    p.m.proj.stlMat = {StaalImage(StaalDoorsnedeGeg{})};
    kplib::ClearMessageBoxLog();
    KraanbaanWaarschuwing(c);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    p.r->Last(b, 0, 15, -50.0, 1.0);
    KraanbaanWaarschuwing(c);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("kraanbaan"), std::string::npos);
    StaalDoorsnedeGeg drie;
    drie.KlasseKeuze = 3;
    p.m.proj.stlMat = {StaalImage(drie)};
    KraanbaanWaarschuwing(c);
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
}

// An abort during the stepwise path keeps what was done, says so (text 20723) and still returns 1.
TEST(StaalInit, AbortedStepwiseInitialisation) {
    Project p;
    p.Balk(0, 5, 0, {0, 5});
    StaalContext c = p.Omzetten();
    p.m.proj.stlMat = {StaalImage(StaalDoorsnedeGeg{})};
    p.m.g_AlgGeg.Status[3] = kVlagGeometrie;
    StaalGegHaken().afgebroken = [] { return true; };
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(StaalGeg_InitialiseerMet(c), 1);
    StaalGegHaken().afgebroken = nullptr;
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("afgebroken"), std::string::npos);
    EXPECT_NE(p.m.g_AlgGeg.Status[3], 0);  // the flags wait for the next initialisation
}

// The initial data in the settings section "StlInitGeg": the two lengths written with three decimals.
TEST(StaalInit, InitialDataInTheSettings) {
    // the settings are the engineer's defaults for every later project of this process: put them back after
    StlInitGeg oud;
    StlInitGeg_Lees(oud);
    struct Terug {
        StlInitGeg r;
        ~Terug() { StlInitGeg_Schrijf(r); }
    } terug{oud};
    StlInitGeg w;
    w.PlaatsAangrijpen = 0.5f, w.KipSteunAfstand = 2.25f, w.TypeBalkAansl = 2, w.TypeOpleg = 3, w.TypeKipsteun = 1;
    w.DrbConstrSoort = 8;
    StlInitGeg_Schrijf(w);
    EXPECT_EQ(GetAlgInstStr("StlInitGeg", "KipSteunAfstand", ""), "2.250");
    EXPECT_EQ(GetAlgInstStr("StlInitGeg", "PlaatsAangrijpen", ""), "0.500");
    StlInitGeg r;
    StlInitGeg_Lees(r);
    EXPECT_EQ(r.KipSteunAfstand, 2.25f);
    EXPECT_EQ(r.TypeBalkAansl, 2);
    EXPECT_EQ(r.TypeOpleg, 3);
    EXPECT_EQ(r.TypeKipsteun, 1);
    EXPECT_EQ(r.DrbConstrSoort, 8);
    KpModel m;
    StaalGeg_NieuwProject(m);
    EXPECT_EQ(StlInitGeg_Uit(m.proj).Bevestigd, 0);
    EXPECT_EQ(StlInitGeg_Uit(m.proj).DrbConstrSoort, 8);
    EXPECT_EQ(StaalAlgGeg_Lees(m.proj).FrameType, 2);
}

}  // namespace
