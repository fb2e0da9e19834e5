// The profile dialog's windows offscreen: opening and closing, the tree, taking a library profile, the beams
// field, keys, the figure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstring>

#include "KpModel.h"
#include "KpModelRecords.h"
#include "KpProjectBestand.h"
#include "KpProjectLaden.h"
#include "KpUndo.h"
#include "ProfDlgToestand.h"
#include "ProfielFiguur.h"
#include "ProfielSubPagina.h"
#include "ProfielenDialoog.h"
#include "VrDialogTemplate.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"

namespace {

QApplication* App()
{
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char naam[] = "kpzeblib_ui_tests";
        static char* argv[] = {naam, nullptr};
        // Never destroyed: a static one is torn down after Qt's own clean-up at exit and crashes there.
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QApplication::instance());
}

class ProfielenDialoog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        App();
        ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
    }
    static void TearDownTestSuite() { KPPRF_Closedb(); }
    void SetUp() override
    {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        g_Model.VrijAlles();
        UndoLijstenLegen();
        ASSERT_TRUE(KpLaadProjectBestand(std::string(KP_SAMPLE_DIR) + "/vloer_3x4.xml").ok);
        ProfDlg_Toestand() = ProfDlgToestand{};
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        ProfDlg_Sluit();
        ProfDlg_ZetHaken({});
        ProfDlg_Toestand() = ProfDlgToestand{};
        g_Model.VrijAlles();
        UndoLijstenLegen();
        if (lib_) KPLIB_CloseTaalDll(lib_);
    }
    static CProfielenDlg* Dlg() { return static_cast<CProfielenDlg*>(ProfDlg_IsOpen()); }
    static QTreeWidgetItem* Item(int entry)
    {
        QTreeWidgetItemIterator it(Dlg()->Boom());
        while (*it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == entry) return *it;
            ++it;
        }
        return nullptr;
    }
    static int Entry(const char* tekst, int lijst)
    {
        const auto& items = ProfDlg_Toestand().boom.items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].lijst == lijst && items[i].tekst == tekst) return static_cast<int>(i);
        return -1;
    }
    KpModule lib_ = nullptr;
};

TEST_F(ProfielenDialoog, OpensTogglesAndLeavesAnUneditedProjectAsItWas)
{
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    ASSERT_NE(Dlg(), nullptr);
    EXPECT_EQ(Dlg()->SubSjabloon(), 13506);
    EXPECT_EQ(Dlg()->Boom()->topLevelItem(0)->child(0)->text(0).toStdString(), "1:_HE 800 B");  // detached on load: its material is of no kind
    // Enter does not close the dialog.
    QTest::keyClick(Dlg(), Qt::Key_Return);
    QTest::keyClick(Dlg(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_NE(Dlg(), nullptr);
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    EXPECT_EQ(Dlg(), nullptr);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    EXPECT_NE(Dlg(), nullptr);
}

TEST_F(ProfielenDialoog, APickedLibraryProfileGoesToTheListedBeamsInOneUndoStep)
{
    std::string toegekend;
    ProfDlgHaken h;
    h.kenToe = [&](const std::string& l) {
        toegekend = l;
        return 1;
    };
    ProfDlg_ZetHaken(h);
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    ASSERT_NE(Dlg(), nullptr);
    const auto voor = g_Model.proj.doorsneden;
    const int hea = Entry("HEA200", kBoomBibliotheek);
    ASSERT_GT(hea, 0);
    Dlg()->Boom()->setCurrentItem(Item(hea));
    EXPECT_STREQ(ProfDlg_Toestand().werkkopie.d.Description, "HEA200");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_Model.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving)), "HEA200");
    EXPECT_EQ(Dlg()->Boom()->topLevelItem(0)->child(0)->text(0).toStdString(), "1:HEA200");
    ProfDlg_ZetStaven("1,2");
    auto* knop = qobject_cast<QPushButton*>(VrDlgItem(Dlg()->Pagina(), 13013));
    ASSERT_NE(knop, nullptr);
    knop->click();
    EXPECT_EQ(toegekend, "1,2");
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(g_Model.proj.doorsneden, voor);
}

TEST_F(ProfielenDialoog, FindNextScrollsFromTheLibraryEntryToTheProjectEntryAndBack)
{
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    ProfDlgToestand& st = ProfDlg_Toestand();
    std::strcpy(st.werkkopie.d.Description, "HEA200");
    ASSERT_TRUE(ProfDlg_Bewaar(st));
    const int hea = Entry("HEA200", kBoomBibliotheek);
    QTest::keyClick(Dlg()->Boom(), Qt::Key_F3);
    EXPECT_EQ(st.zoekMarker, hea);
    QTest::keyClick(Dlg()->Boom(), Qt::Key_F3);
    EXPECT_EQ(st.zoekMarker, 1);
    QTest::keyClick(Dlg()->Boom(), Qt::Key_F3);
    EXPECT_EQ(st.zoekMarker, hea);
}

TEST_F(ProfielenDialoog, ValuesOutsideTheirRangeAreRefusedAndTheSubPageStays)
{
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    const int rechthoek = [] {
        const auto& items = ProfDlg_Toestand().boom.items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].soort == 2 && items[i].tekst == "Rechthoek") return static_cast<int>(i);
        return -1;
    }();
    ASSERT_GT(rechthoek, 0);
    Dlg()->Boom()->setCurrentItem(Item(rechthoek));
    EXPECT_EQ(Dlg()->SubSjabloon(), 13805);
    auto* b = qobject_cast<QLineEdit*>(VrDlgItem(Dlg()->SubPagina(), 13017));
    ASSERT_NE(b, nullptr);
    for (const char* fout : {"-5", "0", "abc", "nan", "1e9"}) {
        b->setText(fout);
        b->setModified(true);
        EXPECT_FALSE(Dlg()->ControleerPagina()) << fout;
        EXPECT_NEAR(ProfDlg_Toestand().werkkopie.d.Width, 0.3, 1e-9) << fout;
    }
    // Typing a width renames the rectangle at the keystroke.
    b->clear();
    QTest::keyClicks(b, "250");
    EXPECT_STREQ(ProfDlg_Toestand().werkkopie.d.Description, "B*H 250.0*400.0");
    EXPECT_TRUE(Dlg()->ControleerPagina());
}

TEST(ProfielFiguur, RingsScaleAndTheStoredPictureRule)
{
    App();
    QImage img(300, 300, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DoorsnedeGeg d{};
    d.Type = 2, d.ShapeType = 0, d.Width = 0.3, d.Height = 0.4, d.TopLayerHeight = 0.05;
    ProfielFiguurUitslag u = ProfDlg_TekenFiguur(p, 300, 300, d, 2, Qt::white);
    EXPECT_EQ(u.ringen, 2);
    EXPECT_TRUE(u.druklaagGesplitst);
    d.Height = 0;
    u = ProfDlg_TekenFiguur(p, 300, 300, d, 2, Qt::white);
    EXPECT_EQ(u.ringen, 0);
    EXPECT_DOUBLE_EQ(u.schaal, 1);
    // A timber beam has no axis symbol.
    d.Height = 0.2, d.TopLayerHeight = 0;
    EXPECT_FALSE(ProfDlg_TekenFiguur(p, 300, 300, d, 3, Qt::white).assen);
    EXPECT_TRUE(ProfDlg_TekenFiguur(p, 300, 300, d, 2, Qt::white).assen);
    p.end();
    // Stored pictures: natural size below a factor of 1.49, else scaled into the control.
    EXPECT_EQ(ProfDlg_PlaatjeRechthoek(QSize(110, 110), 150, 150).size(), QSize(110, 110));
    EXPECT_EQ(ProfDlg_PlaatjeRechthoek(QSize(50, 50), 150, 150).size(), QSize(150, 150));
    EXPECT_EQ(ProfDlg_PlaatjeRechthoek(QSize(300, 150), 150, 150).size(), QSize(150, 75));
}

}  // namespace
