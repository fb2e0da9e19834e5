// The steel chapter in the report preview of the program: the steel beam (IPE 300, S235, 6 m, 10 kN/m on the top
// flange) opened in the program, the detailed steel layout chosen, and the preview command's pages.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpRapportStaal.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "LmtRapportCommando.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

class LmtStaalRapport : public ::testing::Test {
protected:
    void SetUp() override
    {
        bewaard_ = GetStaalUitvoerSelectie();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", LMT_STAAL_XML});
        ASSERT_TRUE(app->Start(0, nullptr));
        f = app->Frame();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        SluitLijstUitvoerVenster();
        if (app)
            app->ExitInstance();
        app.reset();
        ReSetProgramXmlFileLocation(nullptr);
        GetStaalUitvoerSelectie() = bewaard_;
    }
    std::unique_ptr<CLmtApp> app;
    CMainFrame* f = nullptr;
    StaalUitvoerSelectie bewaard_;
};

TEST_F(LmtStaalRapport, PreviewHoldsTheDetailedSteelChapter)
{
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    const std::string t = kpg_TekstUitvoer(v->Document());
    // the opening (the program's steel data: a braced frame), the element blocks in their order, the checks
    EXPECT_NE(t.find("Classificatie gehele constructie: Geschoord"), std::string::npos) << t;
    const size_t profiel = t.find("Gewalst  Klasse 1  IPE300");
    const size_t materiaal = t.find("Vloeispanning fy;d[N/mm2] : 235.00");
    const size_t kip = t.find("KIPSTABILITEIT");
    const size_t toetsing = t.find("TOETSING STABILITEIT/STERKTE");
    ASSERT_NE(profiel, std::string::npos) << t;
    ASSERT_NE(materiaal, std::string::npos) << t;
    ASSERT_NE(kip, std::string::npos) << t;
    ASSERT_NE(toetsing, std::string::npos) << t;
    EXPECT_LT(profiel, materiaal);
    EXPECT_LT(materiaal, kip);
    EXPECT_LT(kip, toetsing);
    // M_b,Rd = chi_LT,mod W_pl f_y = 0.490 x 628.5e3 x 235 = 72.4 kNm against 45 kNm
    EXPECT_TRUE(std::regex_search(t, std::regex("Moment \\[kNm\\] +: +45\\.000  Mb\\.Rd \\[kNm\\] +: +72\\.[3-5]"))) << t;
    EXPECT_NE(t.find("ueind   9.6"), std::string::npos) << t;
    // For looking at: the viewer as a picture and the report as PDF.
    if (const char* uit = std::getenv("KPLMT_RAPPORT_SCHERM")) {
        v->resize(800, 1000);
        v->grab().save(QString::fromUtf8(uit) + ".png");
        kpg_SchrijfPdf(v->Document(), std::string(uit) + ".pdf");
    }
}

}  // namespace
