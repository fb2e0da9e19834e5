// The profile dialog in the running program: its command opens it beside the graphic windows (profile mode, the
// beam selection in its beam field) and closes it; a library profile picked in a new profile goes to two beams
// through the beam field in one undo step; pictures of the dialog (saved in $VR_SCREENSHOT_DIR when it is set).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "GrafInvoer.h"
#include "GrafSelectie.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpModelRecords.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "ProfDlgToestand.h"
#include "ProfielenDialoog.h"
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kpprf.h"

namespace {

namespace fs = std::filesystem;

void Plaatje(QWidget* w, const char* naam)
{
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png"));
}

class ProfielDialoog : public ::testing::Test {
protected:
    std::unique_ptr<CLmtApp> app;
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        const fs::path map = fs::path(kplib::CacheHome()) / "profieldialoog";
        fs::create_directories(map);
        const fs::path project = map / "vloer.xml";
        fs::copy_file(LMT_SAMPLE_XML, project, fs::copy_options::overwrite_existing);
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", project.string()});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
        ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
        UndoLijstenLegen();
        app->Frame()->resize(1280, 800);
        app->Frame()->show();
    }
    void TearDown() override
    {
        ProfDlg_Sluit();
        ZetGewijzigd(0);
        UndoLijstenLegen();
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
    void Commando(uint32_t id)
    {
        QAction* a = app->Frame()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        app->Frame()->UpdateCommandUI();
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
        QApplication::processEvents();
    }
    static CProfielenDlg* Dlg() { return static_cast<CProfielenDlg*>(ProfDlg_IsOpen()); }
    static void Kies(const char* tekst, int soort)
    {
        const auto& items = ProfDlg_Toestand().boom.items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].lijst == kBoomBibliotheek && items[i].tekst == tekst && (soort == 0 || items[i].soort == soort)) {
                QTreeWidgetItemIterator it(Dlg()->Boom());
                while (*it) {
                    if ((*it)->data(0, Qt::UserRole).toInt() == static_cast<int>(i)) {
                        Dlg()->Boom()->setCurrentItem(*it);
                        QApplication::processEvents();
                        return;
                    }
                    ++it;
                }
            }
        ADD_FAILURE() << tekst;
    }
};

}  // namespace

TEST_F(ProfielDialoog, ItsCommandOpensAndClosesItBesideTheGraphicWindows)
{
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    Commando(20311);
    ASSERT_NE(Dlg(), nullptr);
    EXPECT_TRUE(IsProfielDialoogOpen());
    EXPECT_EQ(GetGrafischeInvoerModus(), 15);
    // The windows' beam selection reaches the beam field.
    ProfDlg_ZetSelectie("1-3");
    EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(Dlg()->Pagina(), 13089))->text(), "1-3");
    Plaatje(Dlg(), "profieldialoog");
    Commando(20311);
    EXPECT_EQ(Dlg(), nullptr);
    EXPECT_FALSE(IsProfielDialoogOpen());
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

TEST_F(ProfielDialoog, ALibraryProfileInANewProfileGoesToTwoBeamsInOneUndoStep)
{
    Commando(20311);
    ASSERT_NE(Dlg(), nullptr);
    qobject_cast<QPushButton*>(VrDlgItem(Dlg()->Pagina(), 13966))->click();  // append
    ASSERT_EQ(ProfDlg_Toestand().Aantal(), 2);
    Kies("HEA200", 1);
    EXPECT_STREQ(ProfDlg_Toestand().werkkopie.d.Description, "HEA200");
    Plaatje(Dlg(), "profieldialoog_hea200");
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    const int16_t balk3 = GetBalk(g_Model, 2)->rec.DefaultSectionID;
    ProfDlg_ZetStaven("1,2");
    qobject_cast<QPushButton*>(VrDlgItem(Dlg()->Pagina(), 13013))->click();
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.DefaultSectionID, 2);
    EXPECT_EQ(GetBalk(g_Model, 1)->rec.DefaultSectionID, 2);
    EXPECT_EQ(GetBalk(g_Model, 2)->rec.DefaultSectionID, balk3);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    Commando(15000);  // undo closes the dialog first
    EXPECT_EQ(Dlg(), nullptr);
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.DefaultSectionID, 1);
    EXPECT_EQ(GetBalk(g_Model, 1)->rec.DefaultSectionID, 1);
}

TEST_F(ProfielDialoog, AConcreteTSectionWithATopLayer)
{
    Commando(20311);
    ASSERT_NE(Dlg(), nullptr);
    Kies("T1", 2);
    ASSERT_EQ(Dlg()->SubSjabloon(), 13805);
    ASSERT_TRUE(Dlg()->LeesVeld(13020, "60", true));
    ASSERT_TRUE(ProfDlg_Bewaar(ProfDlg_Toestand()));
    Dlg()->VernieuwAlles();
    Plaatje(Dlg(), "profieldialoog_beton_t");
}
