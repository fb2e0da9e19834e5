// The report commands of the shell: the preview twice reuses and reloads the viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

#include <cstdlib>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "LmtRapportCommando.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

TEST(LmtRapportCommando, PreviewTwiceReusesTheViewer)
{
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", LMT_SAMPLE_XML});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle().left(15), QStringLiteral("Afdrukvoorbeeld"));
    ASSERT_GT(v->Document().paginas.size(), 0u);
    const std::string tekst = kpg_TekstUitvoer(v->Document());
    EXPECT_NE(tekst.find("BELASTINGCOMBINATIES"), std::string::npos);
    EXPECT_NE(tekst.find("Toegepaste normen volgens"), std::string::npos);
    EXPECT_EQ(GetLijstUitvoerGebruikt(), -1);
    ASSERT_TRUE(f->ExecuteCommand(14053));
    EXPECT_EQ(GetLijstUitvoerVenster(), v);
    EXPECT_EQ(v->Herladen(), 2);
    EXPECT_TRUE(v->isEnabled()) << "parked while the report was made, active again after";
    // For looking at: the viewer as a picture and the report as PDF.
    if (const char* uit = std::getenv("KPLMT_RAPPORT_SCHERM")) {
        v->resize(800, 1000);
        v->grab().save(QString::fromUtf8(uit) + ".png");
        kpg_SchrijfPdf(v->Document(), std::string(uit) + ".pdf");
    }
    SluitLijstUitvoerVenster();
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
}

}  // namespace
