// The accessors of the windows and the application state on the running program (the steel sample in a
// window): each answers what its owner shows, and the forwarders reach the window that owns the operation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>

#include <filesystem>
#include <functional>
#include <memory>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CVrApplicationInfo.h"
#include "GrafInvoer.h"
#include "GrafResultaten.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "LmtInstellingen.h"
#include "LmtToegang.h"
#include "LmtVensterToegang.h"
#include "Maatlijnen.h"
#include "RekSpionDlg.h"
#include "StaalGeg.h"
#include "StaalVelden.h"
#include "StaalReviewDlg.h"
#include "VeldLastenVenster.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

struct VensterToegang : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    CMainFrame* f = nullptr;
    void SetUp() override
    {
        fs::create_directories(kplib::CacheHome());
        const std::string project = kplib::CacheHome() + "toegang_staal.xml";
        fs::copy_file(LMT_STAAL_XML, project, fs::copy_options::overwrite_existing);
        ASSERT_EQ(GetApplicatieObject(), nullptr);
        ASSERT_EQ(GetHoofdVenster(), nullptr);
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", project});
        ASSERT_TRUE(app->Start(0, nullptr));
        f = app->Frame();
        ASSERT_NE(f, nullptr);
        f->showNormal();
        f->resize(1280, 800);
        QApplication::processEvents();
        f->OnFirstLayout();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (app) {
            if (app->GetCurrentDocument()) app->GetCurrentDocument()->SetModifiedFlag(false);
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        KPLIB_SetVexoTestAuto(0);
    }
};

TEST_F(VensterToegang, StateQueriesFollowTheirOwners)
{
    EXPECT_EQ(GetApplicatieObject(), app.get());
    EXPECT_EQ(GetHoofdVenster(), f);
    ASSERT_NE(app->GetDocument(), nullptr);
    EXPECT_EQ(static_cast<CVrDocument*>(app->GetDocument()), app->GetCurrentDocument());

    // A carry-over for the steel review window to show: one steel element whose lateral-torsional buckling record
    // is marked new.
    StaalContext c{g_Model};
    StaalElement e;
    e.Balk = 1, e.Nummer = 1, e.AantalStaven = 1, e.Lengte = 1.0f;
    Staalvelden_Schrijf(c, {e});
    KipGeg kip;
    kip.ReInitCode = 4;
    g_Model.proj.stlKip.assign(1, KpBytes{});
    StaalSchrijf(g_Model.proj.stlKip[0], kip);

    // Each query before and after its owner changed state.
    struct Geval {
        const char* naam;
        bool (*vraag)();
        std::function<void()> aan, uit;
    };
    const Geval gevallen[] = {
        {"pan mode", GetGrafischeInvoerModus27, [] { ZetGrafischeInvoerModus(kModusPan); }, ZetGrafischeInvoerModusNul},
        {"iso picture", Is3dOrientatie, [] { Zet3dAan(true); }, [] { Zet3dAan(false); }},
        {"dimension mode", IsMaatvoeringTekening, [] { ZetMaatvoeringTekening(2); }, [] { StopMaatvoeringModus(); }},
        {"result display", IsResultaatWeergaveActief, [] { Grafvenster_ZetWeergave(1); }, [] { Grafvenster_ZetWeergave(0); }},
        {"output spy", [] { return RekSpy_GetVenster() != nullptr; }, [this] { RekSpyOpen(f); }, RekSpy_Sluit},
        {"support optimisation", IsSteunpuntOptimalisatieModus, [this] { f->ZetWerkModus(7); }, [this] { f->ZetWerkModus(24); }},
        {"steel review window", StaalInitDlg_IsOpen, [this] { ToonStaalInitDlg(f, false); }, SluitStaalInitVenster},
    };
    Grafvenster_ZetWeergave(0);  // whatever result display a test before left
    for (const Geval& g : gevallen) {
        EXPECT_FALSE(g.vraag()) << g.naam << " at the start";
        g.aan();
        QApplication::processEvents();
        EXPECT_TRUE(g.vraag()) << g.naam;
        g.uit();
        QApplication::processEvents();
        EXPECT_FALSE(g.vraag()) << g.naam << " afterwards";
    }
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);
    Grafvenster_ZetWeergave(4);
    EXPECT_EQ(GetResultaatWeergave(), 4);
    Grafvenster_ZetWeergave(0);
    EXPECT_EQ(GetResultaatWeergave(), 0);

    EXPECT_FALSE(IsVwapModus());           // a steel project has no prescribed reinforcement
    EXPECT_FALSE(IsHistogramVenster());
    EXPECT_EQ(GetProgrammaSectie(), g_pApplicationInfo->GetConfigSection());
    for (GrafVenster* v : {&GetOverzichtRecord(), &GetAanzichtRecord()}) {
        ASSERT_EQ(ActiveerGrafVenster(v), v);
        EXPECT_EQ(GrafRegios_GetTabel(), &v->regios);
    }

    // A report's colour: the layer's colour on the screen, black on paper in black and white.
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    kpg_Init(&ctx, 400, 300);
    const UitvoerInstellingen bewaard = GetUitvoerInstellingen();
    GetUitvoerInstellingen().Kleur = 0;
    ctx.iOutputMode = 0;
    EXPECT_EQ(Uitvoer_GetKleur(&ctx, 3), LaagKleur(3));
    ctx.iOutputMode = 1;
    EXPECT_EQ(Uitvoer_GetKleur(&ctx, 3), 0u);
    GetUitvoerInstellingen() = bewaard;
}

// The redraw forwarder invalidates the overview (which paints again), with and without the span-load window open;
// the tables reload; the view's tab strips are made again.
TEST_F(VensterToegang, RedrawForwardersReachTheOpenWindows)
{
    GrafVenster& o = GetOverzichtRecord();
    QApplication::processEvents();
    ASSERT_EQ(o.painted, 1);
    for (bool veldLasten : {false, true}) {
        if (veldLasten) ASSERT_NE(VeldLastenDlgOpen(f, 0, 0, 0, true), nullptr);
        HertekenInvoer();
        EXPECT_EQ(o.painted, 0) << veldLasten;
        QApplication::processEvents();
        EXPECT_EQ(o.painted, 1) << veldLasten;
    }
    EXPECT_NE(VeldLastenDlgVenster(), nullptr);
    VerversTabelVensters();
    Grafvenster_BouwResultaatTabs();
    ASSERT_NE(AanzichtVenster(), nullptr);
    EXPECT_GT(AanzichtVenster()->BovensteTabs()->count(), 1);
    // the result selector with the combinations, then with the load cases
    for (int soort : {6, 4, 4}) {
        Grafvenster_VulResultaatKeuzelijst(soort);
        const std::vector<ResultaatItem> items = VulResultaatKeuzelijst(g_Model, soort);
        QTabBar* tabs = AanzichtVenster()->OnderTabs();
        ASSERT_EQ(tabs->count(), static_cast<int>(items.size())) << soort;
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_EQ(tabs->tabText(i).toStdString(), items[static_cast<std::size_t>(i)].tekst) << soort << " " << i;
        EXPECT_EQ(AanzichtVenster()->BovensteTabs()->currentIndex(), soort == 4 ? 0 : 1) << soort;
    }
    EXPECT_NE(VulResultaatKeuzelijst(g_Model, 4)[1].tekst, VulResultaatKeuzelijst(g_Model, 6)[1].tekst);
    VeldLastenDlgSluiten();
}

}  // namespace
