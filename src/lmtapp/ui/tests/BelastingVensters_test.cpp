// The load windows in the running program: the load-cases dialog, the combination window, the span-load table and
// the generator settings, each driven through its command: a change, undo, redo, Cancel and a bad value refused
// with its message, and a picture of each window (saved in $VR_SCREENSHOT_DIR when it is set) in which no
// control is cut off. Then the sample as a new user would use it: a snow load case, regenerated combinations,
// the analysis, and the checkerboard of the floor load.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "CGenPane.h"
#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CombinatieVenster.h"
#include "GrafInvoer.h"
#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectBestand.h"
#include "KpRekDriver.h"
#include "KpUndo.h"
#include "VeldLastenVenster.h"
#include "VrDialogTemplate.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "VrVarEngine.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

namespace fs = std::filesystem;

// A control is cut off when it is narrower or lower than its smallest size or lies outside the window.
void GeenAfgesnedenControls(QWidget* venster, const char* naam) {
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(venster)) continue;
        const bool tekst = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                           qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        // The buttons that a tab strip and a grid make for themselves (scroll arrows) are theirs to size.
        bool eigen = false;
        for (QWidget* p = w->parentWidget(); p && p != venster && !eigen; p = p->parentWidget())
            eigen = qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractScrollArea*>(p);
        if (!tekst || eigen) continue;
        const QSize min = w->minimumSizeHint();
        EXPECT_GE(w->width() + 1, min.width()) << naam << ": " << w->metaObject()->className() << " "
                                               << VrDlgCtrlId(w);
        EXPECT_GE(w->height() + 1, min.height()) << naam << ": " << VrDlgCtrlId(w);
        const QRect r(w->mapTo(venster, QPoint(0, 0)), w->size());
        EXPECT_TRUE(venster->rect().contains(r)) << naam << ": " << VrDlgCtrlId(w) << " outside the window";
    }
}

void Plaatje(QWidget* w, const char* naam) {
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    GeenAfgesnedenControls(w, naam);
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png")) << naam;
    }
}

// Runs f on the modal dialog as soon as it is open.
void OpDialoog(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        f(d);
    });
}

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

void Kies(QWidget* d, int id, int data) {
    auto* c = Item<QComboBox>(d, id);
    ASSERT_NE(c, nullptr) << id;
    const int i = c->findData(data);
    ASSERT_GE(i, 0) << id << " " << data;
    // As the user chooses: the selection and its notification.
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void Typ(QWidget* d, int id, const char* tekst) {
    auto* e = Item<QLineEdit>(d, id);
    ASSERT_NE(e, nullptr) << id;
    // As the user types: the text and its notification.
    e->setText(QString::fromUtf8(tekst));
    emit e->textEdited(e->text());
}

void Klik(QWidget* d, int id) { VrVarSendCommand(d, id); }

// Types a text into a cell of a grid and moves to the next row; whether the grid accepted it.
bool TypCel(QWidget* grid, int rij, int kolom, const std::string& tekst) {
    CVrGrid* g = VrGridOf(grid);
    if (!g) return false;
    VrTabelCel c{kolom, rij, 0, nullptr};
    g->Send(VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    g->BeginEdit();
    g->SetEditorText(tekst);
    const bool ok = g->MoveTo(rij + 1, kolom, VRT_FORCED_END);
    if (!ok) g->CancelEditor();
    return ok;
}

std::string LaatsteMelding() {
    return kplib::MessageBoxLog().empty() ? std::string() : kplib::MessageBoxLog().back().request.text;
}

class BelastingVensters : public ::testing::Test {
protected:
    std::unique_ptr<CLmtApp> app;
    fs::path project;
    void SetUp() override {
        kplib::ClearMessageBoxLog();
        const fs::path map = fs::path(kplib::CacheHome()) / "belastingvensters";
        fs::create_directories(map);
        project = map / "vloer.xml";
        fs::copy_file(LMT_SAMPLE_XML, project, fs::copy_options::overwrite_existing);
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", project.string()});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
        ASSERT_EQ(BelGevAantal(), 2);
        UndoLijstenLegen();
        app->Frame()->resize(1280, 800);
        app->Frame()->show();
    }
    void TearDown() override {
        CombinatieDlgSluiten();
        VeldLastenDlgSluiten();
        ZetGewijzigd(0);
        UndoLijstenLegen();
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
    CMainFrame* F() { return app->Frame(); }
    void Commando(uint32_t id) {
        QAction* a = F()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        F()->UpdateCommandUI();
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(BelastingVensters, LoadCasesDialogAddsARefusesABadFactorAndCancels) {
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    // Cancel after adding: the project as it was.
    OpDialoog([](QWidget* d) {
        Plaatje(d, "belastinggevallen");
        Klik(d, 3916);
        Typ(d, 3904, "Tijdelijk");
        Klik(d, 2);
    });
    Commando(20406);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    // Add a snow load case; a psi factor that is not a number keeps the dialog open with its message.
    bool geweigerd = false;
    OpDialoog([&geweigerd](QWidget* d) {
        Klik(d, 3916);
        Typ(d, 3904, "Sneeuw");
        Kies(d, 3900, 0);
        Kies(d, 3901, 22);
        Kies(d, 3927, 15);  // user-defined: the psi factors are typed
        EXPECT_TRUE(Item<QLineEdit>(d, 3918)->isEnabled());
        Typ(d, 3918, "abc");
        kplib::ClearMessageBoxLog();
        Klik(d, 1);
        geweigerd = d->isVisible() && LaatsteMelding().find("is geen getal") != std::string::npos;
        Typ(d, 3918, "0");
        Typ(d, 3919, "0.2");
        Typ(d, 3920, "0");
        Plaatje(d, "belastinggevallen_sneeuw");
        Klik(d, 1);
    });
    Commando(20406);
    EXPECT_TRUE(geweigerd) << LaatsteMelding();
    ASSERT_EQ(BelGevAantal(), 3);
    EXPECT_EQ(KpTekst(BelGevRecord(2)->Description), "Sneeuw");
    EXPECT_EQ(BelGevRecord(2)->LoadCaseType, 22);
    EXPECT_NEAR(BelGevRecord(2)->Psi1, 0.2, 1e-6);
    // One undo step; undo and redo through the frame.
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    Commando(15000);
    EXPECT_EQ(BelGevAantal(), 2);
    Commando(15050);
    EXPECT_EQ(BelGevAantal(), 3);
}

TEST_F(BelastingVensters, CombinationWindowEditsRefusesAMissingLoadCaseAndUndoes) {
    Commando(20407);
    CombinatieVenster* v = CombinatieDlgVenster();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(F()->GetPane(70)->isVisible());
    v->resize(900, 400);
    EXPECT_EQ(v->Pagina(), 1);
    Plaatje(v, "combinaties");
    QWidget* grid = v->CombTabel().Venster();
    const int n = BelComAantal();
    // A term naming load case 7: refused with its message, nothing changes.
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(TypCel(grid, 0, 6, "7"));
    EXPECT_NE(LaatsteMelding().find("Belastinggeval 7 bestaat niet"), std::string::npos) << LaatsteMelding();
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
    // A new combination below the last: a description copies the previous one.
    ASSERT_TRUE(TypCel(grid, n, 0, "Eigen combinatie"));
    ASSERT_EQ(BelComAantal(), n + 1);
    EXPECT_EQ(BelComRecord(n)->Type, BelComRecord(n - 1)->Type);
    EXPECT_EQ(std::string(VrTabelGetCellText(grid, n, 0)).substr(0, 16), "Eigen combinatie");
    // A factor of 1.1 on the first term of the first combination; undo and redo through the frame.
    ASSERT_TRUE(TypCel(grid, 0, 3, "1.1"));
    EXPECT_DOUBLE_EQ(BelComRecord(0)->Sets[0].Factor, 1.1);
    Commando(15000);
    EXPECT_NEAR(BelComRecord(0)->Sets[0].Factor, 1.35, 1e-6);
    Commando(15050);
    EXPECT_DOUBLE_EQ(BelComRecord(0)->Sets[0].Factor, 1.1);
    // The load-case page and the fundamental matrix page.
    v->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(v->Pagina(), 0);
    Plaatje(v, "combinaties_belastinggevallen");
    v->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(v->Matrix().type, 1);
    EXPECT_GE(v->Matrix().gebruikt, 3);
    Plaatje(v, "combinaties_fundamenteel");
    // A matrix cell: "-" on the permanent load case of a new column makes a fundamental combination.
    const int fundamenteel = v->Matrix().gebruikt;
    const int m = BelComAantal();
    ASSERT_TRUE(TypCel(v->MatrixTabel().Venster(), 0, fundamenteel + 1, "1.2"));
    EXPECT_EQ(BelComAantal(), m + 1);
}

TEST_F(BelastingVensters, SpanLoadTableFromTheMenuAndFromTheGraphicWindow) {
    SetActiefBelastingGeval(1);
    g_Model.g_pBalken->current = 5;  // A;1-A;5 carries no floor load
    Commando(20310);
    VeldLastenVenster* v = VeldLastenDlgVenster();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(F()->GetPane(122)->isVisible());
    v->Tabs()->setCurrentIndex(1);
    v->resize(800, 300);
    QWidget* grid = v->Tabel().Venster();
    // A q-load of 2 kN/m typed into the empty row of the current beam.
    ASSERT_TRUE(TypCel(grid, 0, 4, "-2"));
    const VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, 5), 1);
    ASSERT_EQ(l->count, 1);
    EXPECT_FLOAT_EQ(l->At<VeldLast>(0)->LoadStart, -2.0f);
    EXPECT_FLOAT_EQ(l->At<VeldLast>(0)->PositionEnd, 20.0f);
    // A distance that is not a number: the message, the load as it was.
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(TypCel(grid, 0, 6, "links"));
    EXPECT_NE(LaatsteMelding().find("is geen getal"), std::string::npos) << LaatsteMelding();
    EXPECT_FLOAT_EQ(l->At<VeldLast>(0)->Distance, 0.0f);
    Plaatje(v, "veldlasten_huidige_balk");
    Commando(15000);
    EXPECT_EQ(KpVeldlastLijst(*GetBalk(g_Model, 5), 1)->count, 0);
    // A double click on the point load of beam 7 in the graphic window opens the table on that load.
    VeldLastenDlgSluiten();
    RegioBewerking b;
    b.soort = GrafBewerkSoort::veldLast;
    b.balk = 6;
    b.belGev = 1;
    b.rij = 0;
    GetGrafBewerkHandler()(b);
    v = VeldLastenDlgVenster();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(g_Model.g_pBalken->current, 6);
    v->Tabs()->setCurrentIndex(0);
    v->resize(800, 300);
    Plaatje(v, "veldlasten_alle");
    EXPECT_EQ(VrGridOf(v->Tabel().Venster())->CurrentColumn(), 4);
}

TEST_F(BelastingVensters, GeneratorSettingsSwitchTheGeneratorOnAndRegenerate) {
    ASSERT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 0);
    const int voor = BelComAantal();
    OpDialoog([](QWidget* d) {
        Plaatje(d, "generator");
        ASSERT_TRUE(Item<QCheckBox>(d, 1118)->isChecked());
        Item<QCheckBox>(d, 1116)->setChecked(true);
        Klik(d, 1116);
        EXPECT_TRUE(VrDlgItem(d, 11042)->isVisible());
        Klik(d, 1);
    });
    Commando(21140);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 1);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.GroupALoadCombinations, 1);
    EXPECT_GT(BelComAantal(), voor);  // the generated combinations joined the project's own
    // Cancel changes nothing.
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(g_Model);
    OpDialoog([](QWidget* d) {
        Item<QCheckBox>(d, 1156)->setChecked(true);
        Klik(d, 2);
    });
    Commando(21140);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), bytes);
}

// The sample as a new user would use it. Beam 6 (A;1-A;5, 20 m) lies on the columns at 0, 5, 10, 15 and 20 m:
// four equal spans L = 5 m. Its permanent load g = 2 kN/m + self weight 0.0334 m2 x 78.5 kN/m3 = 4.6219 kN/m;
// the floor load does not reach it. Over the first inner support M = -3/28 q L^2. Without snow the fundamental
// combination 1.35 g governs; with a snow load s = 2 kN/m (psi0 = 0 in the Dutch annex) the combination with
// snow leading, 1.2 g + 1.5 s, does: the hogging envelope grows by (1.2 g + 1.5 s - 1.35 g) 3/28 L^2 = 6.179 kNm.
TEST_F(BelastingVensters, ASnowLoadCaseChangesTheEnvelopeByTheHandCalculation) {
    ASSERT_EQ(g_Model.g_AlgGeg.Standard, 2);
    auto ondersteuning = [](const kprekdrv::KpAnalyse& a) { return a.balken[5].max[kprekdrv::KP_MOMENT].waarde; };
    KpModel kopie;
    ASSERT_TRUE(KpModel_Kopieer(kopie, g_Model));
    // Without snow, with the generated combinations.
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    g_Model.g_AlgGeg.Status[5] |= 0x40;
    // (the project's own combinations stay; the generator adds its own)
    OpDialoog([](QWidget* d) { Klik(d, 1); });
    Commando(21140);
    const kprekdrv::KpAnalyse zonder = kprekdrv::KpAnaliseerProject(g_Model);
    ASSERT_EQ(zonder.code, 0) << (zonder.meldingen.empty() ? "" : zonder.meldingen[0]);
    // The snow load case with its span load of 2 kN/m on beam 6, through the dialog and the table.
    OpDialoog([](QWidget* d) {
        Klik(d, 3916);
        Typ(d, 3904, "Sneeuw");
        Kies(d, 3900, 0);
        Kies(d, 3901, 22);
        Klik(d, 1);
    });
    Commando(20406);
    ASSERT_EQ(BelGevAantal(), 3);
    SetActiefBelastingGeval(2);
    g_Model.g_pBalken->current = 5;
    Commando(20310);
    ASSERT_TRUE(TypCel(VeldLastenDlgVenster()->Tabel().Venster(), 0, 4, "-2"));
    // Regenerate (the generator asks; the default answer is Yes) and analyse.
    OpDialoog([](QWidget* d) { Klik(d, 1); });
    Commando(21140);
    const kprekdrv::KpAnalyse met = kprekdrv::KpAnaliseerProject(g_Model);
    const double g = 2.0 + 0.0334 * 78.5, s = 2.0, L = 5.0;
    const double hand = (1.2 * g + 1.5 * s - 1.35 * g) * 3.0 / 28.0 * L * L;
    EXPECT_NEAR(ondersteuning(met) - ondersteuning(zonder), hand, 0.01 * hand);
}

// Beam 1 (A;1-D;1, 18 m) is continuous over three spans of 6 m under the floor load q = 12.5 kN/m. Loaded
// fully, its end spans sag by 0.08 q L^2 = 36.0 kNm; loaded in the checkerboard (spans 1 and 3) by
// (0.45 q L)^2 / (2 q) = 0.10125 q L^2 = 45.56 kNm. Only the load cases are analysed (the floor case governs).
TEST_F(BelastingVensters, TheCheckerboardOfTheFloorLoadRaisesTheSpanMomentToThePatternValue) {
    g_Model.g_pCombinaties->count = 0;
    const double q = 12.5, L = 6.0;
    const kprekdrv::KpAnalyse vol = kprekdrv::KpAnaliseerProject(g_Model);
    ASSERT_EQ(vol.code, 0);
    EXPECT_EQ(vol.balken[0].min[kprekdrv::KP_MOMENT].set, 1);
    EXPECT_NEAR(vol.balken[0].min[kprekdrv::KP_MOMENT].waarde, -0.08 * q * L * L, 0.005 * 0.08 * q * L * L);
    OpDialoog([](QWidget* d) {
        auto* l = Item<QListWidget>(d, 3910);
        l->setCurrentRow(1);
        Kies(d, 3900, 1);
        Klik(d, 1);
    });
    Commando(20406);
    ASSERT_EQ(BelGevRecord(1)->LoadUnloadType, 1);
    const kprekdrv::KpAnalyse patroon = kprekdrv::KpAnaliseerProject(g_Model);
    ASSERT_EQ(patroon.code, 0);
    EXPECT_EQ(patroon.balken[0].min[kprekdrv::KP_MOMENT].set, 1);
    EXPECT_NEAR(patroon.balken[0].min[kprekdrv::KP_MOMENT].waarde, -0.10125 * q * L * L, 0.005 * 0.10125 * q * L * L);
}
