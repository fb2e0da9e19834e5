// The main window as the engineer meets it: every table and dialog of the menu opened one after another
// without an empty pane ever covering the frame, the menu bar answering a click, the input mode shown,
// the status bar's position following the mouse, the texts of menus, tools, headings and Qt's own dialogs,
// and calculating from the menu with the results and their exact peak values in the view window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CGenPane.h"
#include "CGrafVensterWidget.h"
#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CToolbox.h"
#include "GrafInvoer.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "KpBelastingRecords.h"
#include "GrafResultaten.h"
#include "KpModelGewijzigd.h"
#include "KpModel.h"
#include "KpRekVoortgang.h"
#include "KpInvoerSteunpunten.h"
#include "LmtCommandoRegels.h"
#include "LmtInvoerTabellen.h"
#include "LmtSteunpuntOptimalisatie.h"
#include "HistogramStaalDlg.h"
#include "StaalInvoer.h"
#include "StaalPaginaUi.h"
#include "StaalGrafKoppeling.h"
#include "StaalToetsRun.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "tests/ruzer1_testmodel.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapmodus.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "VrVarEngine.h"
#include "VwapDialoog.h"
#include <QTableWidget>
#include <QTabWidget>
#include "RekSpionDlg.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

// Closes every modal dialog and message box as soon as it is open (a menu command that opens a dialog then
// returns), and counts them.
class DialoogSluiter {
public:
    DialoogSluiter()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                geopend.insert(w->windowTitle().toStdString());
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                else w->close();
            }
        });
        timer_.start();
    }
    std::set<std::string> geopend;

private:
    QTimer timer_;
};

// The program started on a project in a window of 1280 x 800.
struct Hoofdvenster : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    CMainFrame* f = nullptr;
    void Start(const std::string& project)
    {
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
    // A copy of a project in the test's own folder: the program may write the project it has open.
    static std::string Kopie(const std::string& bron)
    {
        fs::create_directories(kplib::CacheHome());
        const std::string doel = kplib::CacheHome() + fs::path(bron).filename().string();
        fs::copy_file(bron, doel, fs::copy_options::overwrite_existing);
        return doel;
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
    // Every pane that shows has a title and content and lies in the frame's dock areas; none covers the
    // menu bar.
    void PanesInOrde(const std::string& na)
    {
        for (QDockWidget* d : f->findChildren<QDockWidget*>()) {
            if (!d->isVisible()) continue;
            EXPECT_FALSE(d->windowTitle().trimmed().isEmpty()) << "an untitled pane after " << na;
            EXPECT_NE(d->widget(), nullptr) << "an empty pane after " << na;
            EXPECT_NE(f->dockWidgetArea(d), Qt::NoDockWidgetArea) << "a loose pane after " << na;
        }
        for (QDockWidget* d : f->findChildren<QDockWidget*>())
            if (auto* p = dynamic_cast<CGenPane*>(d); p && p->isVisible())
                EXPECT_TRUE(p->IsReady()) << "pane " << p->GetPaneId() << " \"" << p->windowTitle().toStdString() << "\" "
                                          << p->GetContentKind() << " " << (p->widget() != nullptr) << " "
                                          << f->dockWidgetArea(p) << " after " << na;
        const QRect balk = f->menuBar()->geometry();
        for (QPoint pt : {balk.topLeft() + QPoint(4, 4), balk.center()})
            EXPECT_EQ(f->childAt(pt), f->menuBar()) << "something covers the menu bar after " << na;
    }
    // The menu of the menu bar with this title.
    QMenu* Menu(const QString& titel) const
    {
        for (QAction* a : f->MenuBarActions())
            if (a->menu() && a->menu()->title() == titel) return a->menu();
        return nullptr;
    }
    // Fills a menu and its sub-menus as opening them would (placeholders replaced, items enabled or not).
    static void Open(QMenu* m)
    {
        emit m->aboutToShow();
        for (QAction* a : m->actions())
            if (a->menu()) Open(a->menu());
    }
};

TEST_F(Hoofdvenster, EveryTableAndDialogOfTheMenuOpensWithoutAnEmptyPaneAndTheMenuBarAnswersAClick)
{
    Start(Kopie(LMT_SAMPLE_XML));
    PanesInOrde("the start");
    DialoogSluiter sluiter;
    // The Input, Edit, Settings, Extra and Window menus, each item that is enabled once its menu opened.
    std::set<uint32_t> uitgevoerd;
    for (const char* titel : {"&Invoeren", "Be&werken", "In&stellingen", "E&xtra", "&Venster"}) {
        QMenu* m = Menu(QString::fromUtf8(titel));
        ASSERT_NE(m, nullptr) << titel;
        std::vector<QAction*> items;
        std::function<void(QMenu*)> neem = [&](QMenu* menu) {
            emit menu->aboutToShow();
            for (QAction* a : menu->actions()) {
                if (a->menu()) neem(a->menu());
                else if (!a->isSeparator()) items.push_back(a);
            }
        };
        neem(m);
        for (QAction* a : items) {
            const uint32_t id = a->data().toUInt();
            // Undo and redo change the project; opening the work folder starts another program.
            if (!a->isEnabled() || (id >= 15000 && id <= 15076) || id == 14019 || id == 21013) continue;
            f->ExecuteCommand(id);
            QApplication::processEvents();
            uitgevoerd.insert(id);
            PanesInOrde(a->text().remove('&').toStdString());
        }
    }
    // At least the general data and every input table there is.
    for (uint32_t id : {20301u, 20401u, 20303u, 20502u, 20313u, 20305u, 20517u, 14026u})
        EXPECT_EQ(uitgevoerd.count(id), 1u) << id;
    // The pane list names every pane it offers.
    std::unique_ptr<QMenu> lijst(f->createPopupMenu());
    ASSERT_NE(lijst, nullptr);
    for (QAction* a : lijst->actions())
        if (!a->isSeparator()) EXPECT_FALSE(a->text().trimmed().isEmpty()) << a->parent()->metaObject()->className();
    // A click at the top left of the menu bar opens the File menu.
    const QPoint klik = f->menuBar()->actionGeometry(f->menuBar()->actions().front()).center();
    ASSERT_LT(klik.x(), 80);
    QWidget* onder = f->childAt(f->menuBar()->mapTo(f, klik));
    ASSERT_EQ(onder, f->menuBar());
    QTest::mouseClick(onder, Qt::LeftButton, {}, klik);
    QApplication::processEvents();
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title(), QStringLiteral("&Bestand"));
    open->close();
}

// The input mode shows in the toolbox, the status bar and the cursor; a tool that does nothing cannot be
// chosen, and a tool that can sets its mode.
TEST_F(Hoofdvenster, TheActiveInputModeIsShownAndAToolSetsTheModeItShows)
{
    Start(Kopie(LMT_SAMPLE_XML));
    CToolbox* tb = f->GetToolbox();
    ASSERT_NE(tb, nullptr);
    QLabel* bericht = f->GetStatusPane(kVrStatusPaneMessage);
    ASSERT_NE(bericht, nullptr);
    auto knop = [&](uint32_t id) {
        int p = 0, b = 0;
        return tb->FindTool(id, &p, &b) ? tb->Button(p, b) : nullptr;
    };
    // The supports table sets mode 1: its tool is chosen, the status bar says what a click does, and the
    // overview shows the mode's cursor.
    ASSERT_TRUE(f->ExecuteCommand(20517));
    ASSERT_EQ(GetGrafischeInvoerModus(), 1);
    ASSERT_NE(knop(20517), nullptr);
    EXPECT_TRUE(knop(20517)->isChecked());
    EXPECT_TRUE(knop(20517)->isVisibleTo(tb));  // its page is open
    EXPECT_FALSE(knop(21200)->isChecked());
    EXPECT_EQ(bericht->text().toStdString(), GrafModusTekst(1));
    EXPECT_FALSE(bericht->text().isEmpty());
    auto* overzicht = f->findChild<COverzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    EXPECT_NE(overzicht->Venster()->cursor().shape(), Qt::ArrowCursor);

    // Every tool of the input pages: greyed while its command does nothing, else a click sets the mode it
    // stands for (and shows it).
    f->UpdateCommandUI();
    for (int p = 0; p < tb->PageCount(); ++p) {
        if (!tb->IsPageVisible(p)) continue;
        for (int b = 0; tb->Button(p, b); ++b) {
            QToolButton* k = tb->Button(p, b);
            const uint32_t id = k->objectName().toUInt();
            f->ExecuteCommand(20517);
            const bool actief = f->QueryCommand(id).enabled;
            EXPECT_EQ(k->isEnabled(), actief) << id;
            int modus = -1;
            for (int m = 0; m < kAantalModi; ++m)
                if (LmtGereedschapVoorModus(m) == id) modus = m;
            if (!actief || modus < 0) continue;
            DialoogSluiter sluiter;
            tb->OpenPage(p);
            QTest::mouseClick(k, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(GetGrafischeInvoerModus(), modus) << "tool " << id;
            EXPECT_TRUE(k->isChecked()) << id;
        }
    }

    // The pointer chosen from elsewhere in the program: marked without its command, then with it.
    ASSERT_TRUE(f->ExecuteCommand(20517));
    SelecteerAanwijsGereedschap(false);
    EXPECT_TRUE(knop(21200)->isChecked());
    EXPECT_EQ(GetGrafischeInvoerModus(), 1);
    SelecteerAanwijsGereedschap(true);
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);

    // With the pointer chosen a click on a beam places nothing.
    f->ExecuteCommand(20517);
    ASSERT_NE(knop(21200), nullptr);
    tb->OpenPage(0);
    QTest::mouseClick(knop(21200), Qt::LeftButton);
    ASSERT_EQ(GetGrafischeInvoerModus(), 0);
    EXPECT_EQ(bericht->text(), QStringLiteral("Gereed"));
    GrafVenster& o = GetOverzichtRecord();
    ASSERT_EQ(o.painted, 1);
    const int steunpunten = SteunpuntAantal(g_Model);
    const QPoint opBalk(static_cast<int>(kpg_X(&o.ctx, 3, 0)), static_cast<int>(kpg_Y(&o.ctx, 3, 0)));
    QTest::mouseClick(overzicht->Venster(), Qt::LeftButton, {}, opBalk);
    QApplication::processEvents();
    EXPECT_EQ(SteunpuntAantal(g_Model), steunpunten);
}

// The position pane of the status bar follows the mouse over the overview, in the pointer mode too.
TEST_F(Hoofdvenster, TheStatusBarPositionFollowsTheMouse)
{
    Start(Kopie(LMT_SAMPLE_XML));
    ZetGrafischeInvoerModus(0);
    auto* overzicht = f->findChild<COverzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    QLabel* positie = f->GetStatusPane(kVrStatusPaneCursor);
    ASSERT_NE(positie, nullptr);
    GrafVenster& o = GetOverzichtRecord();
    ASSERT_EQ(o.painted, 1);
    auto naar = [&](double x, double y) {
        QTest::mouseMove(overzicht->Venster(), QPoint(static_cast<int>(kpg_X(&o.ctx, x, y)),
                                                      static_cast<int>(kpg_Y(&o.ctx, x, y))));
        QApplication::processEvents();
        return positie->text().toStdString();
    };
    const std::string a = naar(6, 5), b = naar(12, 10);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind("Positie:", 0), 0u) << a;
    EXPECT_NE(b.find("12.0"), std::string::npos) << b;
}

// No placeholder shows in a menu, every tool has its tip, every heading of the input tables is read whole,
// and Qt's own dialogs speak Dutch.
TEST_F(Hoofdvenster, MenusToolsHeadingsAndQtDialogsHaveTheirDutchTexts)
{
    Start(Kopie(LMT_SAMPLE_XML));
    std::function<void(QMenu*)> controleer = [&](QMenu* m) {
        emit m->aboutToShow();
        for (QAction* a : m->actions()) {
            const std::string t = a->text().toStdString();
            EXPECT_EQ(t.find('{'), std::string::npos) << t;
            EXPECT_EQ(t.find("???"), std::string::npos) << t;
            if (a->menu()) controleer(a->menu());
        }
    };
    for (QAction* a : f->MenuBarActions())
        if (a->menu()) controleer(a->menu());
    for (QAction* a : f->GetToolBar()->actions()) {
        if (a->isSeparator()) continue;
        EXPECT_FALSE(a->toolTip().isEmpty()) << a->data().toUInt();
        EXPECT_FALSE(a->toolTip().startsWith("Id=")) << a->toolTip().toStdString();
    }
    CToolbox* tb = f->GetToolbox();
    for (int p = 0; p < tb->PageCount(); ++p)
        for (int b = 0; tb->Button(p, b); ++b) EXPECT_FALSE(tb->Button(p, b)->text().isEmpty()) << p << " " << b;

    // Input tables: every heading of a shown column fits its column; coordinates carry their unit.
    for (int soort : {kTabelStramienen, kTabelKnopen, kTabelBalken, kTabelSteunpunten}) {
        InvoerTabelVernieuw(soort);
        QApplication::processEvents();
        auto* grid = VrGridOf(InvoerTabelVenster(soort));
        ASSERT_NE(grid, nullptr);
        grid->Flush();
        QHeaderView* kop = grid->horizontalHeader();
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            const QString titel = grid->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(kop->sectionSize(c), kop->fontMetrics().horizontalAdvance(titel)) << titel.toStdString();
        }
    }
    EXPECT_EQ(std::string(VrGridOf(InvoerTabelVenster(kTabelKnopen))->Column(0).title), "X [m]");

    // Qt's buttons and file dialog.
    QMessageBox box(QMessageBox::Question, "Vraag", "Opslaan?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Nee"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Annuleren"));
    QFileDialog dlg(f, "Openen");
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    std::vector<std::string> knoppen;
    for (QPushButton* k : dlg.findChildren<QPushButton*>()) knoppen.push_back(k->text().remove('&').toStdString());
    EXPECT_NE(std::find(knoppen.begin(), knoppen.end(), "Annuleren"), knoppen.end());
    EXPECT_EQ(std::find(knoppen.begin(), knoppen.end(), "Cancel"), knoppen.end());
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR")) {
        dlg.resize(760, 480);
        dlg.show();
        QApplication::processEvents();
        dlg.grab().save(QString::fromUtf8(std::string(map) + "/bestandsdialoog.png"));
        dlg.hide();
    }
}

// A progress window that remembers what it was shown.
struct Voortgang : kprekdrv::KpRekVoortgangUi {
    int starts = 0, stappen = 0;
    void Start(const std::string&, const std::string&) override { ++starts; }
    void Melding(const std::string&) override {}
    void Stap(int, int) override { ++stappen; }
    bool Afgebroken() override { return false; }
    void Einde() override {}
};

// The texts of the view window's picture.
std::vector<std::string> AanzichtTeksten()
{
    std::vector<std::string> t;
    GrafVenster& v = GetAanzichtRecord();
    if (v.ctx.fig.tekening)
        for (const KpgOpdracht& o : v.ctx.fig.tekening->opdrachten)
            if (o.soort == KpgOpdracht::Tekst) t.push_back(o.tekst);
    return t;
}

// File > Berekening > "Norm" on a steel project: the steel check of every element in every combination under one
// progress window with a step per combination, the governing unity in the status bar (the sample's
// lateral-torsional check, 0.62); the project's general data without steel leave it without a check.
TEST_F(Hoofdvenster, NormChecksTheSteelOfTheProjectWithTheProgressWindow)
{
    Start(Kopie(LMT_STAAL_XML));
    struct Opname : kprekdrv::KpRekVoortgangUi {
        int starts = 0, stappen = 0;
        void Start(const std::string&, const std::string&) override { ++starts; }
        void Melding(const std::string&) override {}
        void Stap(int, int) override { ++stappen; }
        bool Afgebroken() override { return false; }
        void Einde() override {}
    } voortgang;
    kprekdrv::KpRekVoortgangUi* vorige = kprekdrv::KpRekZetVoortgangUi(&voortgang);
    ASSERT_TRUE(f->QueryCommand(4447).enabled);
    ASSERT_TRUE(f->ExecuteCommand(4447));
    QApplication::processEvents();
    EXPECT_EQ(voortgang.starts, 1);
    EXPECT_EQ(voortgang.stappen, 4);  // the start, two combinations, the end
    ASSERT_NE(f->StaalRun(), nullptr);
    ASSERT_EQ(f->StaalRun()->Unities().size(), 1u);
    EXPECT_TRUE(f->StaalRun()->Meldingen()[0].empty());
    EXPECT_NEAR(f->StaalRun()->Unities()[0].maatgevend, 0.6196, 0.0062);
    ASSERT_EQ(f->StaalRun()->Uitslagen().size(), 1u);
    EXPECT_EQ(f->StaalRun()->Uitslagen()[0].oordeel, StaalOordeel::Voldoet);
    const std::string status = f->GetStatusPane(kVrStatusPaneMessage)->text().toStdString();
    EXPECT_NE(status.find("hoogste unity 0.62"), std::string::npos) << status;
    EXPECT_NE(status.find("0 voldoen niet."), std::string::npos) << status;
    // The steel run over all combinations by its own name: a run of its own, refused outside a steel project.
    f->SetStatusText("");
    EXPECT_TRUE(StaalToets_AlleCombinatiesUitvoeren(f));
    ASSERT_NE(f->StaalRun(), nullptr);
    EXPECT_NEAR(f->StaalRun()->Unities()[0].maatgevend, 0.6196, 0.0062);
    EXPECT_NE(f->GetStatusPane(kVrStatusPaneMessage)->text().toStdString().find("hoogste unity 0.62"), std::string::npos);
    g_Model.g_AlgGeg.CalculationType = 1;
    EXPECT_FALSE(f->NormToets());
    EXPECT_FALSE(StaalToets_AlleCombinatiesUitvoeren(nullptr));
    kprekdrv::KpRekZetVoortgangUi(vorige);
}

// File > Berekening > Belastinggeval calculates with its progress window and ends with the results in the
// view window, whose value labels are the exact peaks: a beam of 6 m under 10 kN/m peaks at 45.0 kNm at
// midspan (sagging, so negative in the program's signs), a beam over two spans of 6 m at 45.0 kNm hogging
// over the middle support and 25.3 kNm sagging at 2.25 m from the end supports (9/128 q L^2).
TEST_F(Hoofdvenster, CalculatingFromTheMenuShowsTheResultsWithTheirExactPeaks)
{
    Start(Kopie(LMT_LIGGERS_XML));
    // A project just opened has no results yet; the graphic windows may have made theirs already when a setting
    // left by an earlier test shows results at the start: forgotten, so that the command calculates.
    ASSERT_FALSE(RekenResultatenActueel());
    GrafResultatenVergeten();
    Voortgang voortgang;
    kprekdrv::KpRekVoortgangUi* vorige = kprekdrv::KpRekZetVoortgangUi(&voortgang);
    // The File menu's "Berekening" popup is open to use once there is a load case.
    QMenu* bestand = Menu(QStringLiteral("&Bestand"));
    ASSERT_NE(bestand, nullptr);
    emit bestand->aboutToShow();
    QAction* berekening = nullptr;
    for (QAction* a : bestand->actions())
        if (a->menu() && a->menu()->title() == QStringLiteral("&Berekening")) berekening = a;
    ASSERT_NE(berekening, nullptr);
    EXPECT_TRUE(berekening->isEnabled());
    ASSERT_TRUE(f->QueryCommand(4421).enabled);
    ASSERT_TRUE(f->ExecuteCommand(4421));
    QApplication::processEvents();
    kprekdrv::KpRekZetVoortgangUi(vorige);
    EXPECT_EQ(voortgang.starts, 1);
    EXPECT_GE(voortgang.stappen, 1);
    ASSERT_TRUE(f->GetPane(120)->isVisible());

    struct Geval {
        int balk;
        std::vector<std::string> wel, niet;
    };
    const Geval gevallen[] = {
        {0, {"-45.0"}, {"-44.4"}},
        {1, {"45.0", "-25.3"}, {"-25.0", "-24.4"}},
    };
    for (const Geval& g : gevallen) {
        g_Model.g_pBalken->current = g.balk;
        HertekenAanzicht();
        auto* aanzicht = f->findChild<CAanzichtVenster*>();
        ASSERT_NE(aanzicht, nullptr);
        aanzicht->Venster()->repaint();
        QApplication::processEvents();
        const std::vector<std::string> t = AanzichtTeksten();
        std::string alle;
        for (const std::string& x : t) alle += x + " | ";
        for (const std::string& w : g.wel) EXPECT_NE(std::find(t.begin(), t.end(), w), t.end()) << "beam " << g.balk << ": " << w << " in " << alle;
        for (const std::string& w : g.niet) EXPECT_EQ(std::find(t.begin(), t.end(), w), t.end()) << "beam " << g.balk << ": " << w;
    }
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/resultaten.png"));
}

// File > Berekening > the envelope of the fundamental combinations (item 4423): two combinations of type 1 take
// the load case (beam of 6 m, 10 kN/m) once and twice; the view window's envelope tab shows the moments of the
// fundamental combinations with the envelope's peak -90 kNm (2.0 x 10 x 6^2 / 8) and the largest support
// reaction 60 kN (2.0 x 10 x 6 / 2).
TEST_F(Hoofdvenster, TheEnvelopeItemShowsTheEnvelopeOfItsCombinationType)
{
    Start(Kopie(LMT_LIGGERS_XML));
    GrafResultatenVergeten();
    VrDynArray* t = g_Model.g_pCombinaties;
    ASSERT_NE(t, nullptr);
    t->count = 0;  // the two combinations below and no other
    for (double factor : {1.0, 2.0}) {
        LoadCombination& c = *t->At<LoadCombination>(t->count++);
        c = LoadCombination{};
        KpZetTekst(c.Description, factor == 1.0 ? "1.0 G" : "2.0 G");
        c.Type = 1;
        c.Sets[0] = CombinatieTerm{1, 1, factor};
        c.NumberOfSets = 1;
    }
    ModelGewijzigd(5, 1);
    Voortgang voortgang;
    kprekdrv::KpRekVoortgangUi* vorige = kprekdrv::KpRekZetVoortgangUi(&voortgang);
    ASSERT_TRUE(f->QueryCommand(4423).enabled);
    EXPECT_FALSE(f->QueryCommand(4424).enabled) << "no combination of type 2";
    ASSERT_TRUE(f->ExecuteCommand(4423));
    QApplication::processEvents();
    kprekdrv::KpRekZetVoortgangUi(vorige);
    g_Model.g_pBalken->current = 0;
    HertekenAanzicht();
    auto* aanzicht = f->findChild<CAanzichtVenster*>();
    ASSERT_NE(aanzicht, nullptr);
    aanzicht->Venster()->repaint();
    QApplication::processEvents();
    const std::vector<std::string> teksten = AanzichtTeksten();
    std::string alle;
    for (const std::string& x : teksten) alle += x + " | ";
    for (const char* w : {"MOMENTEN Fundamentele combinatie", "-90", "Fmax:60"})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), w), teksten.end()) << w << " in " << alle;
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/omhullende.png"));
    t->count = 0;
}

// The steel menu on the running program: after the steel check the lateral-torsional page opens in its pane
// beside the graphic windows and "Histogram..." opens the large unity-check window, which closes again with
// the same command.
TEST_F(Hoofdvenster, TheSteelMenuOpensThePagesAndTheUnityCheckWindow)
{
    Start(Kopie(LMT_STAAL_XML));
    ASSERT_TRUE(f->ExecuteCommand(4447));
    QApplication::processEvents();
    ASSERT_NE(f->StaalRun(), nullptr);
    ASSERT_TRUE(f->QueryCommand(20621).enabled);
    ASSERT_TRUE(f->ExecuteCommand(20621));
    QApplication::processEvents();
    EXPECT_EQ(StaalInvoer_GetPagina(), 4);
    QWidget* grid = StaalPagina_Venster(4);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    ASSERT_TRUE(f->ExecuteCommand(20645));
    QApplication::processEvents();
    ASSERT_TRUE(HistStl_IsOpen());
    EXPECT_TRUE(HistStl_GetVenster()->IsGroot());
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR")) {
        f->grab().save(QString::fromUtf8(std::string(map) + "/staal_hoofdvenster.png"));
        HistStl_GetVenster()->grab().save(QString::fromUtf8(std::string(map) + "/staal_histogram_programma.png"));
    }
    ASSERT_TRUE(f->ExecuteCommand(20645));
    QApplication::processEvents();
    EXPECT_FALSE(HistStl_IsOpen());
}

// A work mode that starts ends the steel input: with a steel page and the unity-check window open, the output
// spy keeps them, the support optimisation closes both (and the dimension lines end it in turn).
TEST_F(Hoofdvenster, TheSupportOptimisationEndsTheSteelInput)
{
    Start(Kopie(LMT_STAAL_XML));
    ASSERT_TRUE(f->ExecuteCommand(4447));
    QApplication::processEvents();
    ASSERT_TRUE(f->ExecuteCommand(20621));
    ASSERT_TRUE(f->ExecuteCommand(20645));
    QApplication::processEvents();
    ASSERT_EQ(StaalInvoer_GetPagina(), 4);
    ASSERT_TRUE(HistStl_IsOpen());
    f->ZetWerkModus(20);
    QApplication::processEvents();
    EXPECT_EQ(StaalInvoer_GetPagina(), 4);
    f->ZetWerkModus(24);
    QApplication::processEvents();
    ASSERT_EQ(StaalInvoer_GetPagina(), 4);
    f->ZetWerkModus(7);
    QApplication::processEvents();
    EXPECT_EQ(f->GetWerkModus(), 7);
    EXPECT_EQ(StaalInvoer_GetPagina(), 0);
    EXPECT_FALSE(HistStl_IsOpen());
    EXPECT_FALSE(StaalPagina_Venster(4) && StaalPagina_Venster(4)->isVisible());
    f->ZetWerkModus(14);
    QApplication::processEvents();
    EXPECT_EQ(f->GetWerkModus(), 14);
    EXPECT_FALSE(StpOptIsActief());
    f->ZetWerkModus(24);
    QApplication::processEvents();
}

// Prescribed reinforcement on the running program (the concrete hand case: two spans of 7 m, 300 x 600, C30/37,
// designed 2x20 in the spans): "Voorgeschreven wapening" needs a crack-width combination when the project
// designs in mm2 (it says so and stays in input); with one it enters its work mode with its toolbox page, the
// dialog of the toolbox opens on the current beam, where 2x16 typed for the span's 2x20 gives
// "Md 137.81 > Mu 93.89" (by hand 93.89 kNm against 137.81), and the command leaves the mode again.
TEST_F(Hoofdvenster, PrescribedReinforcementModeAndItsDialog)
{
    Start(Kopie(LMT_BETON_LMW));
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(f->QueryCommand(21143).enabled);
    {
        DialoogSluiter sluiter;  // the refusal's message box, where one is shown
        ASSERT_TRUE(f->ExecuteCommand(21143));
        QApplication::processEvents();
    }
    EXPECT_EQ(f->GetWerkModus(), 24);
    EXPECT_EQ(ruzer1::GetVwapModus(), 0);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("Karakteristiek"), std::string::npos)
        << kplib::MessageBoxLog().back().request.text;

    VrDynArray* combinaties = g_Model.g_pCombinaties;
    LoadCombination c = *combinaties->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(ruzer1::GetScheurwijdteCombType());
    KpTabelVoegToe(combinaties, &c);
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    EXPECT_EQ(f->GetWerkModus(), 13);
    EXPECT_EQ(ruzer1::GetVwapModus(), 1);
    EXPECT_EQ(f->QueryCommand(21143).checked, std::optional<bool>(true));
    ASSERT_NE(ruzer1::GetBalkBetonResultaat(0), nullptr);
    // the bars of the hand case, edited: 2x20 at the bottom of the spans, 4x20 on top over the inner support
    // only (so no compression bars in the spans)
    VwapBereikTabel bereiken;
    bereiken.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
                  ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), bereiken));
    GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;

    std::vector<std::string> fouten;
    std::string titel;
    int getypt = 0;
    QTimer::singleShot(50, [&] {
        auto* dlg = qobject_cast<CVwapDialoog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        titel = dlg->windowTitle().toStdString();
        for (int rij = 0; rij < ruzer1::kVwapTabelRegels; ++rij)
            if (dlg->Tabel().regels[static_cast<std::size_t>(rij)].wapening == "2x20") {
                dlg->ZetCel(rij, 2, QStringLiteral("2x16"));
                ++getypt;
            }
        dlg->Herbereken();
        for (const QString& t : dlg->Fouten()) fouten.push_back(t.toStdString());
        if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
            dlg->grab().save(QString::fromUtf8(std::string(map) + "/vwap_dialoog_programma.png"));
        dlg->reject();
    });
    ASSERT_TRUE(f->ExecuteCommand(20810));
    EXPECT_EQ(titel, "Voorgeschreven wapening");
    EXPECT_EQ(getypt, 1);
    EXPECT_NE(std::find(fouten.begin(), fouten.end(), "Md 137.81 > Mu 93.89"), fouten.end()) << (fouten.empty() ? std::string() : fouten[0]);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/vwap_modus.png"));

    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    EXPECT_EQ(f->GetWerkModus(), 24);
    EXPECT_EQ(ruzer1::GetVwapModus(), 0);
}

// The output spy in the prescribed-reinforcement mode: "Uitvoerspion..." opens it in the mode's form and the frame
// stays in the mode (13), the reinforcement of the hand case at 2.625 m (provided 2x20 = 628.3 mm2, M_Ed 137.81
// kNm), closing it keeps the mode, and the spy open when the mode ends is closed with it.
TEST_F(Hoofdvenster, TheOutputSpyInThePrescribedReinforcementMode)
{
    Start(Kopie(LMT_BETON_LMW));
    VrDynArray* combinaties = g_Model.g_pCombinaties;
    LoadCombination c = *combinaties->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(ruzer1::GetScheurwijdteCombType());
    KpTabelVoegToe(combinaties, &c);
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    ASSERT_EQ(f->GetWerkModus(), 13);
    VwapBereikTabel bereiken;
    bereiken.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
                  ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), bereiken));
    GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;

    ASSERT_TRUE(f->ExecuteCommand(14050));
    QApplication::processEvents();
    CRekspyDlg* spion = RekSpyDialoog();
    ASSERT_NE(spion, nullptr);
    EXPECT_TRUE(spion->IsVwapVorm());
    EXPECT_EQ(f->GetWerkModus(), 13);
    EXPECT_EQ(ruzer1::GetVwapModus(), 1);
    spion->ZetBalkPositie(0, 2.625);
    EXPECT_EQ(spion->VwapVeld(1177), "628.3");
    EXPECT_NEAR(spion->VwapVeld(1179).toDouble(), 137.81, 0.01);
    // The size toggle (14027) keeps the mode's form at the same point, and the frame in the mode.
    ASSERT_TRUE(f->ExecuteCommand(14027));
    QApplication::processEvents();
    spion = RekSpyDialoog();
    ASSERT_NE(spion, nullptr);
    EXPECT_TRUE(spion->IsVwapVorm());
    EXPECT_FALSE(RekSpyIsLarge());
    EXPECT_EQ(spion->PositieVeld()->text(), "2.625");
    EXPECT_EQ(spion->VwapVeld(1177), "628.3");
    EXPECT_EQ(f->GetWerkModus(), 13);
    // A load doubled: the reinforcement values of the design before are not shown, the form says why; the
    // spy's own moment follows the model (2 x 137.81).
    VrDynArray* lasten = KpVeldlastLijst(*GetBalk(g_Model, 0), 0);
    ASSERT_TRUE(lasten && lasten->count > 0);
    lasten->At<VeldLast>(0)->LoadStart *= 2.0f;
    lasten->At<VeldLast>(0)->LoadEnd *= 2.0f;
    ModelGewijzigd(5, 0);
    HertekenGrafischeVensters();
    QApplication::processEvents();
    ASSERT_EQ(RekSpyDialoog(), spion);
    EXPECT_EQ(spion->VwapVeld(1177), "");
    EXPECT_EQ(spion->VwapVeld(1179), "");
    EXPECT_EQ(spion->Melding(), "Eerst rekenen");
    EXPECT_NEAR(std::fabs(spion->Waarde(0, 1).trimmed().toDouble()), 275.63, 0.02);
    spion->close();
    QApplication::processEvents();
    EXPECT_FALSE(RekSpyIsOpen());
    EXPECT_EQ(f->GetWerkModus(), 13);
    EXPECT_EQ(ruzer1::GetVwapModus(), 1);

    ASSERT_TRUE(f->ExecuteCommand(14050));
    QApplication::processEvents();
    ASSERT_TRUE(RekSpyIsOpen());
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    EXPECT_EQ(ruzer1::GetVwapModus(), 0);
    EXPECT_FALSE(RekSpyIsOpen());
    EXPECT_EQ(f->GetWerkModus(), 24);
}

// In the prescribed-reinforcement mode a beam chosen with Alt and the arrows in the view window becomes the mode's
// beam: it is prepared (the concrete check of a beam that is not current runs again).
TEST_F(Hoofdvenster, AnotherBeamChosenInThePrescribedReinforcementModeIsPrepared)
{
    Start(Kopie(LMT_BETON_LMW));
    const int16_t norm = g_Model.g_AlgGeg.Standard;
    ruzer1test::BouwBetonBalken(g_Model, 2, 2, 7.0, 40.0);
    g_Model.g_AlgGeg.Standard = norm;
    VrDynArray* combinaties = g_Model.g_pCombinaties;
    LoadCombination c = *combinaties->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(ruzer1::GetScheurwijdteCombType());
    KpTabelVoegToe(combinaties, &c);
    g_Model.g_pBalken->current = 0;
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    ASSERT_EQ(ruzer1::GetVwapModus(), 1);
    ASSERT_EQ(GetBalk(g_Model, 0)->rec.ReinforcementCalculated, 1);
    GetBalk(g_Model, 0)->rec.ReinforcementCalculated = 0;  // as after an edit of its ranges
    auto* aanzicht = f->findChild<CAanzichtVenster*>();
    ASSERT_NE(aanzicht, nullptr);
    QTest::keyClick(aanzicht->Venster(), Qt::Key_Right, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(g_Model.g_pBalken->current, 1);
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.ReinforcementCalculated, 1);
    ASSERT_NE(ruzer1::GetBalkBetonResultaat(1), nullptr);
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    EXPECT_EQ(ruzer1::GetVwapModus(), 0);
}

// The settings dialog cancelled on its colour page (which holds a dialog of its own): the input tables still
// say why they refuse a value.
TEST_F(Hoofdvenster, AfterTheColourPageOfTheSettingsARefusedCellStillSaysWhy)
{
    Start(Kopie(LMT_SAMPLE_XML));
    {
        DialoogSluiter sluiter;
        f->ExecuteCommand(21006);
        QApplication::processEvents();
        ASSERT_EQ(sluiter.geopend.size(), 1u);
    }
    EXPECT_EQ(VrGetInvoerMeldingen(), 1);
    f->ExecuteCommand(20502);
    QApplication::processEvents();
    CVrGrid* g = VrGridOf(InvoerTabelVenster(kTabelKnopen));
    ASSERT_NE(g, nullptr);
    const std::size_t log = kplib::MessageBoxLog().size();
    VrTabelCel c{0, 0, 0, nullptr};
    g->Send(VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    g->BeginEdit();
    g->SetEditorText("abc");
    g->MoveTo(0, 1, 0);
    ASSERT_EQ(kplib::MessageBoxLog().size(), log + 1);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text.rfind("Kolom X [m]:", 0), 0u)
        << kplib::MessageBoxLog().back().request.text;
}

// The steel overlays on the running program: the sample under twice its load after "Norm": the overview shows
// the error marker on the element (its region in front of the beam's), whose click lists message 52 with its
// value; the view window draws the unity-check lines of the beam above it; on the lateral-torsional page the
// element band's click opens the page at the element.
TEST_F(Hoofdvenster, SteelMarkersAndUnityLinesInTheGraphicWindowsAfterNorm)
{
    Start(Kopie(LMT_STAAL_XML));
    for (int k = 0; k < g_Model.g_pCombinaties->count; ++k)
        for (CombinatieTerm& t : g_Model.g_pCombinaties->At<LoadCombination>(k)->Sets) t.Factor *= 2;
    ASSERT_TRUE(f->ExecuteCommand(4447));
    QApplication::processEvents();
    ASSERT_NE(f->StaalRun(), nullptr);
    // the lateral-torsional page: the view shows the beam's steel data instead of its loads
    ASSERT_TRUE(f->ExecuteCommand(20621));
    QApplication::processEvents();
    ASSERT_EQ(StaalInvoer_GetPagina(), 4);
    auto* overzicht = f->findChild<COverzichtVenster*>();
    auto* aanzicht = f->findChild<CAanzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    ASSERT_NE(aanzicht, nullptr);
    CGrafVensterWidget* ov = overzicht->Venster();
    const QImage plaatje = CGrafVensterWidget::Render(ov->Record(), ov->GetSchilder(), 900, 600);
    const KpgRegioTabel& regios = ov->Record().regios;
    ASSERT_FALSE(regios.regios.empty());
    EXPECT_EQ(regios.regios[0].soort, 25);
    EXPECT_EQ(regios.regios[0].element, 0);
    EXPECT_EQ(regios.regios[0].sub, 1);
    // the marker is red on the picture at its region's centre
    const auto& box = regios.regios[0].box;
    const QColor c = plaatje.pixelColor(static_cast<int>((box[0] + box[2]) / 2), static_cast<int>((box[1] + box[3]) / 2));
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
    kplib::ClearMessageBoxLog();
    {
        DialoogSluiter sluiter;
        emit ov->RegioGekozen(0);
        QApplication::processEvents();
    }
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    const std::string tekst = kplib::MessageBoxLog().back().request.text;
    EXPECT_NE(tekst.find("[ 52]"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("U.C. = 1.24"), std::string::npos) << tekst;
    CGrafVensterWidget* av = aanzicht->Venster();
    const QImage beeld = CGrafVensterWidget::Render(av->Record(), av->GetSchilder(), 900, 500);
    // the view: the lateral-torsional line above 1.0 in red (dashed), the reference line at 1.0 in green
    // the section depth band of the input picture is left out: it lay over the lines
    int rood = 0, groen = 0, diepteBand = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor p = beeld.pixelColor(x, y);
            rood += p.red() > 200 && p.green() < 60 && p.blue() < 60;
            groen += p.green() > 90 && p.red() < 90 && p.blue() < 90;
            diepteBand += p == QColor(185, 205, 235);
        }
    EXPECT_GT(rood, 50);
    EXPECT_GT(groen, 50);
    EXPECT_EQ(diepteBand, 0);
    // the legend of the lines is for paper only
    for (const KpgOpdracht& op : av->Record().ctx.fig.tekening->opdrachten)
        EXPECT_NE(op.tekst, "Toelaatbare unity-check (1.0)");
    // its element band opens the page at the element
    const int band = kpg_ZoekRegioElement(&av->Record().regios, 23, 0, 1);
    ASSERT_GE(band, 0);
    emit av->RegioGekozen(band);
    QApplication::processEvents();
    EXPECT_EQ(StaalInvoer_GetPagina(), 4);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR")) {
        plaatje.save(QString::fromUtf8(std::string(map) + "/staal_overzicht_markers.png"));
        beeld.save(QString::fromUtf8(std::string(map) + "/staal_aanzicht_kip.png"));
        f->grab().save(QString::fromUtf8(std::string(map) + "/staal_hoofdvenster_overlay.png"));
    }
    // the out-of-plane forces page shows the beam in its oblique view, the element a region of its own
    ASSERT_TRUE(f->ExecuteCommand(20624));
    QApplication::processEvents();
    ASSERT_EQ(StaalInvoer_GetPagina(), 6);
    const QImage iso = CGrafVensterWidget::Render(av->Record(), av->GetSchilder(), 900, 500);
    EXPECT_GE(kpg_ZoekRegioElement(&av->Record().regios, 26, 0, 1), 0);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        iso.save(QString::fromUtf8(std::string(map) + "/staal_aanzicht_krachten.png"));
    // the bottom-flange restraint page: the fork pictures at both element ends, each a region of its own
    ASSERT_TRUE(f->ExecuteCommand(20626));
    QApplication::processEvents();
    ASSERT_EQ(StaalInvoer_GetPagina(), 8);
    const QImage ondflens = CGrafVensterWidget::Render(av->Record(), av->GetSchilder(), 900, 500);
    EXPECT_GE(kpg_ZoekRegioElement(&av->Record().regios, 28, 0, 1), 0);
    EXPECT_GE(kpg_ZoekRegioElement(&av->Record().regios, 28, 0, 4), 0);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        ondflens.save(QString::fromUtf8(std::string(map) + "/staal_aanzicht_onderflens.png"));
    // the profile page: the element's cross-section picture (an I-shape: flange, web, flange) under the beam
    ASSERT_TRUE(f->ExecuteCommand(20619));
    QApplication::processEvents();
    ASSERT_EQ(StaalInvoer_GetPagina(), 2);
    const QImage profiel = CGrafVensterWidget::Render(av->Record(), av->GetSchilder(), 900, 500);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        profiel.save(QString::fromUtf8(std::string(map) + "/staal_aanzicht_profiel.png"));
}

// The steel overlays never show a run's values for a model that changed since: after "Norm" the overview shows the
// error marker; once the loads are edited the marker, its messages and the unity-check window's lists are gone,
// and the next "Norm" brings them back for the model as it is.
TEST_F(Hoofdvenster, SteelOverlaysOfARunAreGoneOnceTheModelChanges)
{
    Start(Kopie(LMT_STAAL_XML));
    for (int k = 0; k < g_Model.g_pCombinaties->count; ++k)
        for (CombinatieTerm& t : g_Model.g_pCombinaties->At<LoadCombination>(k)->Sets) t.Factor *= 2;
    ASSERT_TRUE(f->ExecuteCommand(4447));
    QApplication::processEvents();
    ASSERT_TRUE(f->ExecuteCommand(20621));
    QApplication::processEvents();
    auto* overzicht = f->findChild<COverzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    CGrafVensterWidget* ov = overzicht->Venster();
    auto marker = [&] {
        CGrafVensterWidget::Render(ov->Record(), ov->GetSchilder(), 900, 600);
        return kpg_ZoekRegioElement(&ov->Record().regios, 25, 0, 1) >= 0;
    };
    ASSERT_TRUE(marker());
    ASSERT_NE(StaalGraf_ActueleRun(), nullptr);
    // The loads back to once their value: the run checked twice the load.
    for (int k = 0; k < g_Model.g_pCombinaties->count; ++k)
        for (CombinatieTerm& t : g_Model.g_pCombinaties->At<LoadCombination>(k)->Sets) t.Factor /= 2;
    ModelGewijzigd(1, 0);
    EXPECT_FALSE(marker());
    EXPECT_EQ(StaalGraf_ActueleRun(), nullptr);
    EXPECT_EQ(HistStlHakenVan().lijsten(), nullptr);
    kplib::ClearMessageBoxLog();
    StaalMeldingen_Toon(f, 0);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    // Checked again: the sample under its own load passes, so no error marker, but the run is current.
    ASSERT_TRUE(f->ExecuteCommand(4447));
    QApplication::processEvents();
    ASSERT_NE(StaalGraf_ActueleRun(), nullptr);
    EXPECT_NE(HistStlHakenVan().lijsten(), nullptr);
    EXPECT_NEAR(f->StaalRun()->Unities()[0].maatgevend, 0.6196, 0.0062);
}

}  // namespace

// Leaving the prescribed-reinforcement mode gives the graphic windows their room back: the mode's wider view
// window took the toolbox and the overview along ("Venster is te Klein" in the overview, during the mode and after
// it). In the mode the overview keeps a fair share; after it the overview and the view are as before and the
// overview draws the model.
TEST_F(Hoofdvenster, LeavingThePrescribedReinforcementModeGivesTheWindowsTheirRoomBack)
{
    Start(Kopie(LMT_BETON_LMW));
    VrDynArray* combinaties = g_Model.g_pCombinaties;
    LoadCombination c = *combinaties->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(ruzer1::GetScheurwijdteCombType());
    KpTabelVoegToe(combinaties, &c);
    auto* overzicht = f->findChild<COverzichtVenster*>();
    auto* aanzicht = f->findChild<CAanzichtVenster*>();
    ASSERT_TRUE(overzicht && aanzicht);
    const QSize o0 = overzicht->size(), a0 = aanzicht->size();
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    ASSERT_EQ(f->GetWerkModus(), 13);
    EXPECT_GE(overzicht->width(), o0.width() / 2);
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    ASSERT_EQ(f->GetWerkModus(), 24);
    EXPECT_GE(overzicht->width(), o0.width() * 9 / 10);
    EXPECT_GE(overzicht->height(), o0.height() * 9 / 10);
    EXPECT_GE(aanzicht->width(), a0.width() * 9 / 10);
    EXPECT_LE(aanzicht->width(), a0.width() * 11 / 10);
    CGrafVensterWidget* ov = overzicht->Venster();
    CGrafVensterWidget::Render(ov->Record(), ov->GetSchilder(), ov->width(), ov->height());
    for (const KpgOpdracht& op : ov->Record().ctx.fig.tekening->opdrachten) EXPECT_NE(op.tekst, "Venster is te Klein");
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/na_voorgeschreven_wapening.png"));
}

// The lengths page of the prescribed-reinforcement dialog on the running program: in the mode (menu "Voorgeschreven
// wapening", the toolbox's dialog), page "Lengtes" of the first span's item lists the span's 2x20 from 0 to 5800;
// its end typed as 4200 and kept with OK shortens the bars in the beam and in the view: the reinforcement weight
// drops by 2 bars x 1.6 m x 2.466 kg/m (20 mm: 314.16 mm2 x 7850 kg/m3) = 7.89 kg. The next concrete check keeps
// the engineer's end.
TEST_F(Hoofdvenster, TheLengthsTypedInThePrescribedReinforcementDialog)
{
    Start(Kopie(LMT_BETON_LMW));
    VrDynArray* combinaties = g_Model.g_pCombinaties;
    LoadCombination c = *combinaties->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(ruzer1::GetScheurwijdteCombType());
    KpTabelVoegToe(combinaties, &c);
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    ASSERT_EQ(f->GetWerkModus(), 13);
    VwapBereikTabel bereiken;
    bereiken.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
                  ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), bereiken));
    GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;
    auto* aanzicht = f->findChild<CAanzichtVenster*>();
    ASSERT_NE(aanzicht, nullptr);
    const auto Gewicht = [&] {
        CGrafVensterWidget* av = aanzicht->Venster();
        CGrafVensterWidget::Render(av->Record(), av->GetSchilder(), 900, 500);
        for (const KpgOpdracht& op : av->Record().ctx.fig.tekening->opdrachten)
            if (const std::size_t p = op.tekst.find("Wap.gew:"); p != std::string::npos)
                return std::strtod(op.tekst.c_str() + p + 8, nullptr);
        return -1.0;
    };
    // the weight of these ranges (the view shows it once it draws them again)
    const double voor = ruzer1::VwapBerekenGewichten(*ruzer1::GetBalkBetonResultaat(0), bereiken, 100.0).Totaal();
    ASSERT_GT(voor, 0);
    std::string merk;
    int rijen = -1;
    QTimer::singleShot(50, [&] {
        auto* dlg = qobject_cast<CVwapDialoog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        dlg->Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        rijen = dlg->VoorgeschrevenTabel()->rowCount();
        if (rijen < 1) return dlg->reject();
        merk = dlg->VoorgeschrevenTabel()->item(0, 0)->text().toStdString();
        dlg->VoorgeschrevenTabel()->item(0, 5)->setText(QStringLiteral("4200"));
        if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
            dlg->grab().save(QString::fromUtf8(std::string(map) + "/vwap_lengtes_programma.png"));
        dlg->accept();
    });
    ASSERT_TRUE(f->ExecuteCommand(20810));
    QApplication::processEvents();
    EXPECT_EQ(rijen, 1);
    EXPECT_EQ(merk, "a");
    EXPECT_DOUBLE_EQ(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[0].Eind, 4200.0);
    EXPECT_NEAR(Gewicht(), voor - 7.89, 0.1);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/vwap_lengtes_aanzicht.png"));
    // the next concrete check keeps the edited ranges
    ruzer1::BetonControleActueel(g_Model, nullptr, true);
    bool gevonden = false;
    for (const VwapBereik& r : VwapTabel_Lees(*GetBalk(g_Model, 0)).r)
        if (r.Laag == 0 && r.Begin == 0.0 && r.Diameter == 20.0) {
            gevonden = true;
            EXPECT_DOUBLE_EQ(r.Eind, 4200.0);
        }
    EXPECT_TRUE(gevonden);
}

// The prescribed-reinforcement dialog of the mode: heavier bars kept with OK show at once in the view window (its
// reinforcement weight, the markers of the check); Cancel leaves the view as it was. Before, the view kept the
// check and the weight of the old ranges until the project was opened again.
TEST_F(Hoofdvenster, ThePrescribedReinforcementViewFollowsTheDialogsRanges)
{
    Start(Kopie(LMT_BETON_LMW));
    VrDynArray* combinaties = g_Model.g_pCombinaties;
    LoadCombination c = *combinaties->At<LoadCombination>(0);
    c.Type = static_cast<int16_t>(ruzer1::GetScheurwijdteCombType());
    KpTabelVoegToe(combinaties, &c);
    ASSERT_TRUE(f->ExecuteCommand(21143));
    QApplication::processEvents();
    ASSERT_EQ(f->GetWerkModus(), 13);
    auto* aanzicht = f->findChild<CAanzichtVenster*>();
    ASSERT_NE(aanzicht, nullptr);
    // the reinforcement weight the view writes under the beam ("Wap.gew:%.1f kg")
    const auto Gewicht = [&] {
        CGrafVensterWidget* av = aanzicht->Venster();
        CGrafVensterWidget::Render(av->Record(), av->GetSchilder(), 900, 500);
        for (const KpgOpdracht& op : av->Record().ctx.fig.tekening->opdrachten)
            if (const std::size_t p = op.tekst.find("Wap.gew:"); p != std::string::npos)
                return std::strtod(op.tekst.c_str() + p + 8, nullptr);
        return -1.0;
    };
    const double voor = Gewicht();
    ASSERT_GT(voor, 0);
    for (const bool ok : {false, true}) {
        int getypt = 0;
        QTimer::singleShot(50, [&] {
            auto* dlg = qobject_cast<CVwapDialoog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            for (int rij = 0; rij < ruzer1::kVwapTabelRegels; ++rij)
                if (dlg->Tabel().regels[static_cast<std::size_t>(rij)].wapening == "1x20" && dlg->ZetCel(rij, 2, QStringLiteral("2x20")))
                    ++getypt;
            dlg->Herbereken();
            if (ok)
                dlg->accept();
            else
                dlg->reject();
        });
        ASSERT_TRUE(f->ExecuteCommand(20810));
        QApplication::processEvents();
        ASSERT_GT(getypt, 0);
        if (ok)
            EXPECT_GT(Gewicht(), voor + 1);
        else
            EXPECT_DOUBLE_EQ(Gewicht(), voor);
    }
}
