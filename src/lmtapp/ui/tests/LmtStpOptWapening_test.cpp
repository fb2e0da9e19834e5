// The support optimisation's required-reinforcement display ("Aben") in the program: the areas of the concrete
// design at the beams' result cross-sections in both graphic windows, designed again after a change of the
// model, and the refusal of a project without a concrete check.
//
// The project (tests/data/concrete/twee_velden.lmw): two spans of 7 m under q = 40 kN/m, 300 x 600, C30/37,
// B500B, d = 552 mm. By hand (rectangular stress block, f_cd = 20, f_yd = 434.8 N/mm2):
//   span:    M = 9 q L^2 / 128 = 137.8 kNm at 3 L / 8 = 2.625 m; mu = M / (b d^2 f_cd) = 0.0754,
//            omega = 1 - sqrt(1 - 2 mu) = 0.0785, A_s = omega b d f_cd / f_yd = 598 mm2 (bottom);
//   support: M = q L^2 / 8 = 245 kNm at 7 m; mu = 0.134, A_s = 1100 mm2 (top).
// With the middle support moved to 8 m: M_B = q (8^3 + 6^3) / (8 x 14) = 260 kNm, so more than 1100 mm2 at 8 m.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "CGrafVensterWidget.h"
#include "CLmtApp.h"
#include "CMainFrame.h"
#include "GrafAanzicht.h"
#include "GrafBenodigdeWapening.h"
#include "GrafOptiePopup.h"
#include "GrafOverzicht.h"
#include "GrafVensters.h"
#include "KpBalkVelden.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "LmtSteunpuntOptimalisatie.h"
#include "LmtUiTestHulp.h"
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

struct StpOptWapening : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void SetUp() override {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        const std::string project = kplib::CacheHome() + "twee_velden_stpopt.lmw";
        std::filesystem::create_directories(kplib::CacheHome());
        std::filesystem::copy_file(LMT_BETON_LMW, project, std::filesystem::copy_options::overwrite_existing);
        app->SetArguments({"kplmt", project});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
        app->Frame()->ZetWerkModus(7);
        ASSERT_TRUE(StpOptIsActief());
    }
    void TearDown() override {
        if (app) {
            app->Frame()->ZetWerkModus(24);
            app->ExitInstance();
            app.reset();
        }
    }
    // The result cross-section of the beam nearest to x [mm].
    static const BenodigdeWapening* Bij(const std::vector<BenodigdeWapening>& l, double x) {
        const BenodigdeWapening* b = nullptr;
        for (const BenodigdeWapening& w : l)
            if (!b || std::abs(w.positie - x) < std::abs(b->positie - x)) b = &w;
        return b;
    }
    static int SteunpuntOp(double x) {
        for (int k = 0; k < g_Model.g_pSteunpunten->count; ++k)
            if (std::abs(GetSteunpuntPositie(g_Model, k) - x) < 1e-3) return k;
        return -1;
    }
};

}  // namespace

TEST_F(StpOptWapening, TheRequiredAreasOfTheDesignAreShownAndFollowTheModel) {
    StpOptZetWeergave(256);
    for (const auto& l : kplib::MessageBoxLog()) ADD_FAILURE() << l.request.caption << ": " << l.request.text;
    ASSERT_EQ(StpOptWeergave(), 256);
    OverzichtOpties o;
    StpOptVulOpties(o);
    ASSERT_GE(o.benodigd.size(), 1u);
    const std::vector<BenodigdeWapening>& l = o.benodigd[0];
    ASSERT_EQ(l.size(), 3u);
    // Bottom 598 mm2 in both spans (first area), top 1100 mm2 over the support (second area).
    for (double x : {2625.0, 11375.0}) {
        const BenodigdeWapening* w = Bij(l, x);
        EXPECT_NEAR(w->positie, x, 30.0);
        EXPECT_NEAR(w->eerste, 598.0, 6.0);
        EXPECT_EQ(BenodigdeWapeningTekst(w->tweede), "");
    }
    const BenodigdeWapening* s = Bij(l, 7000.0);
    EXPECT_NEAR(s->positie, 7000.0, 1.0);
    EXPECT_NEAR(s->tweede, 1100.0, 11.0);
    EXPECT_EQ(BenodigdeWapeningTekst(s->eerste), "");
    // The view of the beam gets the same list.
    AanzichtOpties a;
    StpOptVulOpties(a);
    EXPECT_TRUE(a.benodigdeWapening);
    ASSERT_EQ(a.benodigd.size(), 3u);

    // Both windows with the display, and the overview's "Aben" chosen in its popup.
    CGrafVensterWidget* ovz = nullptr;
    for (auto* w : app->Frame()->findChildren<CGrafVensterWidget*>())
        if (&w->Record() == &GetOverzichtRecord()) ovz = w;
    if (ovz) {
        ovz->repaint();
        lmtuitest::Plaatje(ovz, "steunpuntoptimalisatie_aben_overzicht.png");
    }
    HertekenGrafischeVensters();
    lmtuitest::Plaatje(app->Frame(), "steunpuntoptimalisatie_aben.png");

    // The middle support moved to 8 m (one undo step): the areas are designed again for the new spans.
    const int k = SteunpuntOp(7.0);
    ASSERT_GE(k, 0);
    const int balk = KpRecord<Steunpunt>(g_Model.g_pSteunpunten, k)->BeamID - 1;
    ASSERT_TRUE(VerplaatsSteunpunt(g_Model, k, balk, 8.0));
    OverzichtOpties na;
    StpOptVulOpties(na);
    ASSERT_GE(na.benodigd.size(), 1u);
    const BenodigdeWapening* s8 = Bij(na.benodigd[0], 8000.0);
    ASSERT_NE(s8, nullptr);
    EXPECT_NEAR(s8->positie, 8000.0, 1.0);
    EXPECT_GT(s8->tweede, 1110.0);  // 260 kNm against 245 kNm
    EXPECT_EQ(Bij(na.benodigd[0], 7000.0)->positie, s8->positie);  // nothing is left at 7 m
}

TEST_F(StpOptWapening, WithoutAConcreteCheckTheDisplayIsRefusedAndTheModeEnds) {
    g_Model.g_AlgGeg.CalculationType &= ~1;
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    // The general-data dialog opens to choose the check: closed here without a change.
    lmtuitest::OpDialoog([](QWidget* d) { qobject_cast<QAbstractButton*>(VrDlgItem(d, 2))->click(); });
    StpOptZetWeergave(256);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().front().request.text, "Er is nog geen betonnorm geselecteerd!");
    EXPECT_EQ(kplib::MessageBoxLog().front().request.caption, "Fout");
    EXPECT_FALSE(StpOptIsActief());
    EXPECT_NE(app->Frame()->GetWerkModus(), 7);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}
