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
#include <QTableWidget>
#include <QTreeWidget>

#include <cstring>
#include <map>

#include "KpModel.h"
#include "KpModelRecords.h"
#include "KpRecords.h"
#include "KpDoorsnedeMateriaal.h"
#include "kpzeblib_profielnaam.h"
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

namespace {

// The sub-page of the profile shown, saved as a picture in $VR_SCREENSHOT_DIR when it is set.
void Schermafdruk(QWidget* w, const std::string& naam)
{
    if (const char* dir = std::getenv("VR_SCREENSHOT_DIR")) w->grab().save(QString::fromStdString(std::string(dir) + "/" + naam + ".png"));
}

// A section added to the model's table, then shown in the dialog.
int VoegSectieToe(const DoorsnedeGeg& d)
{
    DoorsnedeWerk w;
    DoorsnedeGeg_VrijDelen(&w.d);
    w.d = d;
    w.d.StackedParts = nullptr;
    w.d.NumberStackedParts = 0;
    DoorsnedeGeg_ZetDelen(&w.d, d.StackedParts, d.NumberStackedParts);
    g_Model.proj.doorsneden.push_back(w.NaarImage());
    return static_cast<int>(g_Model.proj.doorsneden.size()) - 1;
}

}  // namespace

// A material of kind `soort` added to the model; its 1-based number.
int VoegMateriaalToe(int soort, const char* naam)
{
    ::Materiaal mat{};
    mat.MaterialType = static_cast<int16_t>(soort);
    std::strncpy(mat.Description, naam, sizeof mat.Description - 1);
    mat.EmodulusX = soort == 2 ? 30000 : 210000;
    mat.Quality = soort == 2 ? 30 : 235;
    return KpTabelVoegToe(KpModel_Materialen(g_Model), &mat) + 1;
}

TEST_F(ProfielenDialoog, EveryKindOfSectionShowsItsOwnSubPage)
{
    // Sections the library does not list in the tree come from the project: sheet piles, roof sheeting,
    // integrated beams and composite tubes (each with a material of its kind).
    const struct {
        const char* naam;
        int type, soort;
    } eigen[] = {{"AZ12", 113, 5}, {"SAB 106/750", 151, 6}, {"THQ320*10-280*40-500*25", 20, 16},
                 {"CC-K300/200/10", 40, 12}, {"CC-B323.9/10", 41, 12}, {"Kanaalplaat 200", 98, 2},
                 {"Eigen beton", 99, 2}, {"STIJF", 96, 17}, {"Deltabeam D20-300", 52, 16}};
    std::map<int, int> projectIndex;  // template -> profile index
    for (const auto& e : eigen) {
        DoorsnedeGeg d{};
        d.Type = static_cast<int16_t>(e.type), d.Width = 0.3, d.Height = 0.3;
        d.MaterialID = static_cast<int16_t>(VoegMateriaalToe(e.soort, e.naam));
        std::strcpy(d.Description, e.naam);
        // Its values from the library as a typed name gets them (the library holds no sheet piles and no
        // roof sheeting: those keep their own values).
        ProfielWaarden w;
        if (KPPRF_GetProfWaarden(e.naam, &w, nullptr, 3, 0, 1) == 0) {
            KpModelMaterialen mats(g_Model, 1, g_Model.g_AlgGeg.Standard);
            char naam[48] = {};
            std::strcpy(naam, e.naam);
            Doorsnede_ZetProfielNaam(naam, &d, &mats, d.MaterialID - 1);
        }
        const int i = VoegSectieToe(d);
        const KpDoorsnede& s = g_Model.proj.doorsneden[static_cast<std::size_t>(i)];
        projectIndex[ProfDlg_ItemGegevens(s, i, ProfDlg_MateriaalSoortVan(g_Model, s), false).sjabloon] = i;
    }
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType | 1);
    ASSERT_NE(Dlg(), nullptr);
    Dlg()->resize(900, 700);
    // Controls that only that page has.
    const struct {
        int sjabloon;
        std::vector<int> velden;
    } paginas[] = {{13506, {13034, 13038, 13954, 13955, 13956, 13957, 13740, 13741}},
                   {13507, {13039, 13022, 13041, 13035, 13059}},
                   {13805, {13020, 13073, 13061, 13746, 13742, 13743}},
                   {13804, {13712, 13713, 13714}},
                   {13809, {13712}},
                   {13806, {13717, 13718, 13719, 13736, 13737}},
                   {13810, {13066, 13065, 13755, 13103, 13754, 13749, 13750, 13751, 13752, 13753}},
                   {13811, {13066, 13750, 13751}},
                   {13814, {13036, 13940, 13037, 13020, 13073, 13960}},
                   {13807, {13746, 13059, 13060, 13742}},
                   {13509, {13019, 13032}},
                   {13816, {13971, 13972, 13973, 13974, 13975, 13976, 13977}}};
    for (const auto& p : paginas) {
        const auto& items = ProfDlg_Toestand().boom.items;
        if (projectIndex.count(p.sjabloon)) {
            ProfDlg_ToonProfiel(nullptr, g_Model, projectIndex[p.sjabloon], 0);
        } else {
            int entry = -1;
            for (std::size_t i = 0; i < items.size() && entry < 0; ++i)
                if (items[i].lijst == kBoomBibliotheek && items[i].sjabloon == p.sjabloon) entry = static_cast<int>(i);
            ASSERT_GT(entry, 0) << p.sjabloon;
            Dlg()->Boom()->setCurrentItem(Item(entry));
        }
        ASSERT_EQ(Dlg()->SubSjabloon(), p.sjabloon);
        for (int id : p.velden) EXPECT_NE(VrDlgItem(Dlg()->SubPagina(), id), nullptr) << p.sjabloon << ": " << id;
        QApplication::processEvents();
        Schermafdruk(Dlg(), "profiel_" + std::to_string(p.sjabloon));
    }
}

TEST_F(ProfielenDialoog, AStackedSectionIsEditedInItsPartsTable)
{
    DoorsnedeGeg d{};
    d.Type = 2, d.ShapeType = 27, d.MaterialID = 1, d.Width = 0.3, d.Height = 0.4;
    std::strcpy(d.Description, "B*H 300.0*400.0");
    GestapeldDeel delen[1];
    delen[0].MaterialID = 1;
    d.StackedParts = delen;
    d.NumberStackedParts = 1;
    const int index = VoegSectieToe(d);
    ProfDlg_ToonProfiel(nullptr, g_Model, index, 0);
    ASSERT_NE(Dlg(), nullptr);
    Dlg()->resize(900, 750);
    ASSERT_EQ(Dlg()->SubSjabloon(), 13808);
    QTableWidget* tabel = Dlg()->SubPagina()->Delen();
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->rowCount(), 2);  // the part and the line that adds one
    // A flange typed on the new line: the section becomes a T of 600 x 500 mm.
    const struct {
        int kolom;
        const char* tekst;
    } flens[] = {{0, "400"}, {1, "100"}, {2, "-150"}, {3, "600"}, {4, "-150"}, {5, "600"}};
    for (const auto& c : flens) {
        tabel->item(1, c.kolom)->setText(c.tekst);
        QApplication::processEvents();
    }
    const DoorsnedeGeg& w = ProfDlg_Toestand().werkkopie.d;
    ASSERT_EQ(w.NumberStackedParts, 2);
    EXPECT_NEAR(w.Width, 0.6, 1e-12);
    EXPECT_NEAR(w.Height, 0.5, 1e-12);
    EXPECT_STREQ(w.Description, "B*H 600.0*500.0");
    EXPECT_EQ(tabel->rowCount(), 3);
    // Stored in the model as the engineer typed it.
    const std::string naam = reinterpret_cast<const char*>(g_Model.proj.doorsneden[static_cast<std::size_t>(index)].img.data() + kDoorsnedeOmschrijving);
    EXPECT_EQ(naam, "B*H 600.0*500.0");
    // A value out of range is refused and the table shows the part again.
    tabel->item(0, 1)->setText("-4");
    QApplication::processEvents();
    EXPECT_NEAR(ProfDlg_Toestand().werkkopie.d.StackedParts[0].Height, 400, 1e-12);
    EXPECT_EQ(tabel->item(0, 1)->text(), "400");
    QApplication::processEvents();
    Schermafdruk(Dlg(), "profiel_13808");
}

TEST_F(ProfielenDialoog, AConcreteTSectionWithATopLayerAndACompositeTube)
{
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType | 1);
    ASSERT_NE(Dlg(), nullptr);
    Dlg()->resize(900, 750);
    const auto& items = ProfDlg_Toestand().boom.items;
    int t1 = -1;
    for (std::size_t i = 0; i < items.size() && t1 < 0; ++i)
        if (items[i].lijst == kBoomBibliotheek && items[i].soort == 2 && items[i].sjabloon == 13805 && items[i].type == 5) t1 = static_cast<int>(i);
    ASSERT_GT(t1, 0);
    Dlg()->Boom()->setCurrentItem(Item(t1));
    auto* druklaag = qobject_cast<QLineEdit*>(VrDlgItem(Dlg()->SubPagina(), 13020));
    ASSERT_NE(druklaag, nullptr);
    ASSERT_TRUE(druklaag->isEnabled());
    druklaag->setText("50");
    druklaag->setModified(true);
    emit druklaag->editingFinished();
    EXPECT_NEAR(ProfDlg_Toestand().werkkopie.d.TopLayerHeight, 0.05, 1e-12);
    // The top layer's material list is enabled now and holds concrete only.
    auto* mat = qobject_cast<QComboBox*>(VrDlgItem(Dlg()->SubPagina(), 13073));
    ASSERT_NE(mat, nullptr);
    EXPECT_TRUE(mat->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(Dlg()->Figuur()->laatste.druklaagGesplitst);
    Schermafdruk(Dlg(), "profiel_13805_T_druklaag");
    // A composite tube keeps at most 4 corner bars on its page.
    DoorsnedeGeg d{};
    d.Type = 40, d.Width = 0.2, d.Height = 0.3, d.ThicknessWeb = 0.01;
    d.MaterialID = static_cast<int16_t>(VoegMateriaalToe(12, "S235"));
    d.SteelConcreteMaterialID = VoegMateriaalToe(2, "C30/37");
    d.SteelConcreteReinforcementNumber = 8, d.SteelConcreteReinforcementDiameter = 16;
    d.SteelConcreteReinforcementQuality = 500, d.SteelConcreteCoverage = 30;
    std::strcpy(d.Description, "CC-K300/200/10");
    ProfDlg_Sluit();
    const int buis = VoegSectieToe(d);
    ProfDlg_ToonProfiel(nullptr, g_Model, buis, 1);
    Dlg()->resize(900, 750);
    ASSERT_EQ(Dlg()->SubSjabloon(), 13810);
    auto* hoek = qobject_cast<QComboBox*>(VrDlgItem(Dlg()->SubPagina(), 13750));
    ASSERT_NE(hoek, nullptr);
    EXPECT_EQ(ProfDlg_Toestand().werkkopie.d.SteelConcreteReinforcementNumber, 4);
    EXPECT_EQ(hoek->currentText().toInt(), 4);
    QApplication::processEvents();
    Dlg()->Figuur()->repaint();
    EXPECT_EQ(Dlg()->Figuur()->laatste.staven, 4);
    Schermafdruk(Dlg(), "profiel_13810_buis");
}
