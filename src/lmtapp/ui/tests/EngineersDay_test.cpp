// An engineer's day in the program's own main window, reached only as a user reaches things: menu items by their
// path and text, toolbox tools, dialog fields by their labels, table cells typed with Return. And the walk over
// every menu command in a new project and in the bundled sample. Both carry the ctest label engineers-day.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <iostream>
#include <set>
#include <sstream>
#include <cmath>
#include <string>

#include "CLmtApp.h"
#include "BetonInvoerDialoog.h"
#include "CMainFrame.h"
#include "KpBetonGeg.h"
#include "VrVarEngine.h"
#include "CGenPane.h"
#include "KpBelGevallen.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "VrDialogs.h"
#include "KpRecords.h"
#include "KpModelRecords.h"
#include "ProfielenDialoog.h"
#include "KpModelGewijzigd.h"
#include "LmtInvoerTabellen.h"
#include "VrGrid.h"
#include "KpUndo.h"
#include "LmtUiTestHulp.h"
#include "CToolbox.h"
#include "Maatlijnen.h"
#include "MaterialenTabelUi.h"
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
#include "kpprf.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

// Closes every modal window that comes up while it runs (Cancel: the command's dialog is left as the user leaves it).
class DialoogSluiter {
public:
    DialoogSluiter()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            ++gesloten;
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        });
        timer_.start(20);
    }
    int gesloten = 0;

private:
    QTimer timer_;
};

// On a real display (Xvfb with a window manager) the program's messages come up as boxes where headless runs answer
// them without a window: each is photographed, its text printed and its default button pressed with Return, as the
// user reads and confirms it.
class BerichtBeantwoorder {
public:
    BerichtBeantwoorder()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->inherits("QMessageBox")) return;
            ++beantwoord;
            const QString tekst = m->property("text").toString();
            std::cout << "box " << m->windowTitle().toStdString() << ": " << tekst.toStdString() << "\n";
            if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
                m->grab().save(QString::fromStdString(std::string(map) + "/dag_bericht_" + std::to_string(beantwoord) + ".png"));
            QTest::keyClick(m, Qt::Key_Return);
        });
        timer_.start(100);
    }
    int beantwoord = 0;

private:
    QTimer timer_;
};

struct Programma : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    std::unique_ptr<BerichtBeantwoorder> berichten;
    fs::path map;
    void Start(const std::string& project)
    {
        kplib::ClearMessageBoxLog();
        map = fs::path(kplib::CacheHome()) / "werkdag";
        fs::create_directories(map);
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        if (project.empty())
            app->SetArguments({"kplmt"});
        else
            app->SetArguments({"kplmt", project});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
        berichten = std::make_unique<BerichtBeantwoorder>();
        app->Frame()->resize(1400, 900);
        app->Frame()->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        berichten.reset();
        ZetGewijzigd(0);
        UndoLijstenLegen();
        if (app) {
            if (CVrDocument* d = app->GetCurrentDocument()) d->SetModifiedFlag(false);
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        KPLIB_SetVexoTestAuto(0);
    }
};

// Every command item of the menu bar, each popup opened as the user opens it (so that the items it fills, the
// steel menu, the combinations and the undo steps, are there).
std::vector<QAction*> AlleItems(CMainFrame* f)
{
    std::vector<QAction*> uit;
    std::vector<QMenu*> menus;
    for (QAction* a : f->MenuBarActions())
        if (a->menu()) menus.push_back(a->menu());
    std::set<QMenu*> gezien;
    while (!menus.empty()) {
        QMenu* m = menus.front();
        menus.erase(menus.begin());
        if (!gezien.insert(m).second) continue;
        emit m->aboutToShow();
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu())
                menus.push_back(a->menu());
            else
                uit.push_back(a);
        }
    }
    return uit;
}

// The walk: an enabled command runs (its dialog left with Cancel, a window it opens closed again) without an
// exception; a greyed one says why in its status tip.
void Wandel(CMainFrame* f, const char* waar)
{
    DialoogSluiter sluiter;
    // The commands that end the program or hand over to the desktop are not run by the walk.
    const std::set<uint32_t> nietUitvoeren = {57665, 21013, 57666};
    int uitgevoerd = 0, grijs = 0;
    std::set<uint32_t> gedaan;
    for (int ronde = 0; ronde < 2; ++ronde)
        for (QAction* a : AlleItems(f)) {
            const uint32_t id = a->data().toUInt();
            if (id == 0 || gedaan.count(id) || (id >= 57616 && id <= 57631)) continue;
            f->UpdateCommandUI();
            const std::string tekst = lmtuitest::MenuTekst(a->text()).toStdString();
            if (!a->isEnabled()) {
                // Greyed now; the next round tries it again (another command may have enabled it).
                if (ronde == 1) {
                    ++grijs;
                    EXPECT_FALSE(a->statusTip().trimmed().isEmpty()) << waar << ": " << id << " " << tekst << " is greyed without a reason";
                    std::cout << waar << " greyed " << id << " " << tekst << ": " << a->statusTip().toStdString() << "\n";
                }
                continue;
            }
            gedaan.insert(id);
            if (nietUitvoeren.count(id)) continue;
            EXPECT_TRUE(f->HasHandler(id)) << waar << ": " << id << " " << tekst << " is enabled but does nothing";
            std::set<QWidget*> voor;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) voor.insert(w);
            try {
                f->ExecuteCommand(id);
            } catch (const std::exception& e) {
                ADD_FAILURE() << waar << ": " << id << " " << tekst << " threw " << e.what();
            } catch (...) {
                ADD_FAILURE() << waar << ": " << id << " " << tekst << " threw";
            }
            QApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != f && w->isVisible() && !voor.count(w)) w->close();
            ++uitgevoerd;
            std::cout << waar << " ran " << id << " " << tekst << "\n";
            // back to the input mode for the next command
            f->ZetWerkModus(24);
            QApplication::processEvents();
        }
    EXPECT_GT(uitgevoerd, 40) << waar;
    EXPECT_GT(grijs, 0) << waar;
}

}  // namespace

TEST_F(Programma, EveryMenuCommandInANewProjectAndInTheSample)
{
    Start("");
    {
        // File > Nieuw first: the general data of the new project accepted as proposed.
        lmtuitest::OpDialoog([](QWidget* d) {
            if (auto* ok = qobject_cast<QAbstractButton*>(VrDlgItem(d, 1))) ok->click();
        });
        lmtuitest::Kies(app->Frame(), {"Bestand", "Nieuw"});
    }
    Wandel(app->Frame(), "new project");
    ZetGewijzigd(0);
    if (CVrDocument* d = app->GetCurrentDocument()) d->SetModifiedFlag(false);
    const fs::path voorbeeld = map / "vloer_3x4.xml";
    fs::copy_file(LMT_SAMPLE_XML, voorbeeld, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(app->OpenProject(voorbeeld.string()));
    Wandel(app->Frame(), "sample");
}

namespace {

// A picture of the main window (and of a dialog) at a step of the day, in $VR_SCREENSHOT_DIR when it is set.
void Foto(QWidget* w, const std::string& naam)
{
    QApplication::processEvents();
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        w->grab().save(QString::fromStdString(std::string(map) + "/dag_" + naam + ".png"));
}

// Types a text into a cell of a table as the user does: the cell clicked, the characters typed (the first
// opens the cell's editor, the rest go to it), then Return.
void Typ(CVrGrid* g, int rij, int kolom, const QString& tekst)
{
    ASSERT_NE(g, nullptr);
    g->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(g->window()));
    g->scrollTo(g->model()->index(rij, kolom));
    const QRect r = g->visualRect(g->model()->index(rij, kolom));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
    for (const QChar c : tekst) QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : g, QString(c));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Return);
    QApplication::processEvents();
}

// The column of a table by its title (as the header shows it), -1 when there is none.
int Kolom(CVrGrid* g, const char* titel)
{
    for (int k = 0; g && k < g->ColumnCount(); ++k)
        if (QString::fromUtf8(g->Column(k).title).trimmed().startsWith(QString::fromUtf8(titel))) return k;
    return -1;
}

// Text into a dialog field found by its label.
void Vul(QWidget* d, const char* label, const QString& tekst)
{
    QWidget* v = lmtuitest::Veld(d, label);
    ASSERT_NE(v, nullptr) << label;
    if (auto* e = qobject_cast<QLineEdit*>(v)) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        // on to the next field, as the user leaves it
        QTest::keyClick(e, Qt::Key_Tab);
    } else if (auto* c = qobject_cast<QComboBox*>(v)) {
        const int i = c->findText(tekst, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << label << ": " << tekst.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    } else {
        FAIL() << label << " is no field";
    }
}

// The fields (split at blanks) of the first line after the heading `kop` of a report that holds `sleutel` as a
// field; empty when there is none.
std::vector<std::string> RapportRij(const std::string& rapport, const std::string& kop, const std::string& sleutel)
{
    const std::size_t begin = rapport.find("\n" + kop);
    if (begin == std::string::npos) return {};
    std::istringstream in(rapport.substr(begin + 1));
    std::string regel;
    while (std::getline(in, regel)) {
        std::istringstream w(regel);
        std::vector<std::string> v{std::istream_iterator<std::string>(w), std::istream_iterator<std::string>()};
        if (std::find(v.begin(), v.end(), sleutel) != v.end()) return v;
    }
    return {};
}

double Getal(const std::vector<std::string>& rij, std::size_t i)
{
    return i < rij.size() ? std::strtod(rij[i].c_str(), nullptr) : -1e9;
}

// The report as text through Bestand > Afdrukken naar tekst, into `pad`.
std::string RapportAlsTekst(CMainFrame* f, const fs::path& pad)
{
    fs::remove(pad);
    // The file dialog answered once it is up and shown (a dialog that was only just created ignores the answer).
    QTimer antwoord;
    QObject::connect(&antwoord, &QTimer::timeout, [pad] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            if (!fd || !fd->isVisible()) continue;
            // the name typed into its file-name field, then Return, as the user does
            auto* naam = fd->findChild<QLineEdit*>("fileNameEdit");
            if (!naam) continue;
            naam->setFocus();
            naam->setText(QString::fromStdString(pad.string()));
            QTest::keyClick(naam, Qt::Key_Return);
        }
    });
    antwoord.start(50);
    lmtuitest::Kies(f, {"Bestand", "Afdrukken naar tekst"});
    antwoord.stop();
    EXPECT_TRUE(fs::exists(pad));
    std::ifstream in(pad);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The concrete tables of the day's beam against the hand values. Two spans of L = 7 m under q = 40 kN/m:
//   support moment  M_B = q L^2 / 8      = 40 * 49 / 8       = 245.0 kNm (top)
//   span moment     M_F = 9 q L^2 / 128  = 9 * 40 * 49 / 128 = 137.8 kNm (bottom) at 3L/8 = 2625 mm
//   shear beside the middle support 5 q L / 8 = 175 kN; reactions 3qL/8 = 105, 10qL/8 = 350, 105 kN.
// 300 x 600, C30/37: fcd = 30 / 1.5 = 20 MPa; B500: fyd = 500 / 1.15 = 434.8 MPa;
//   first layer d1 = 600 - 35 (cover) - 8 (stirrup) - 12 / 2 (bar) = 551 mm. Bars of 12 with the largest grain
//   31.5: clear spacing max(12, 31.5 + 5, 20) = 36.5 mm, 300 - 2 (35 + 8) = 214 mm inside the stirrups holds
//   floor((214 + 36.5) / (12 + 36.5)) = 5 bars a layer; a second layer lies 12 + 36.5 = 48.5 mm beyond the first.
//   Parabola-rectangle block (0.810 fcd over x, resultant at 0.416 x): M = 0.810 b x fcd (d - 0.416 x)
//   span: at d1 As = 600 mm2 = 6 bars (5 + 1), their centroid 48.5 / 6 = 8.1 mm beyond the first layer:
//         d = 542.9 mm, x = 54.5 mm, As = 609 mm2 (still 6 bars)
//   support: at d1 As = 1105 mm2 = 10 bars (5 + 5), centroid 24.25 mm beyond: d = 526.75 mm, As = 1166 mm2 =
//         11 bars, which do not fit in two layers of 5: the support's item fails with that reason.
//   stirrups: Asw/s = V / (0.9 d fywd cot 2.5) = 175e3 / (0.9 * 551 * 434.8 * 2.5) = 0.325 mm2/mm = 325 mm2/m,
//   above the minimum 0.08 sqrt(30) / 500 * 300 = 263 mm2/m; two legs of 8 mm at 300 give 335 mm2/m.
void BetonTegenHandwaarden(const std::string& rapport)
{
    const std::vector<std::string> steun = RapportRij(rapport, "Hoofdwapening", "S2+0");
    ASSERT_GE(steun.size(), 9u) << rapport.substr(0, 3000);
    EXPECT_NEAR(Getal(steun, 4), 245.0, 0.1);
    EXPECT_NEAR(Getal(steun, 5), 527, 0.5);
    EXPECT_EQ(steun[6], "Bov");
    // the reason fills the row: its remark number stands alone on the next line, under the remark column
    const std::size_t rij = rapport.find("!!! Geen wapening mogelijk !!!");
    ASSERT_NE(rij, std::string::npos);
    const std::size_t volgende = rapport.find('\n', rij) + 1;
    std::istringstream onder(rapport.substr(volgende, rapport.find('\n', volgende) - volgende));
    std::string opmerking, meer;
    onder >> opmerking >> meer;
    EXPECT_EQ(opmerking, "143");
    EXPECT_TRUE(meer.empty()) << meer;
    EXPECT_NE(rapport.find("[143] De staven voor de benodigde wapening (1166 mm2) passen niet in twee lagen"),
              std::string::npos);
    for (const char* veld : {"S1+2625", "S3-2625"}) {
        const std::vector<std::string> v = RapportRij(rapport, "Hoofdwapening", veld);
        ASSERT_GE(v.size(), 9u) << veld;
        EXPECT_NEAR(std::fabs(Getal(v, 4)), 137.8, 0.1) << veld;
        EXPECT_NEAR(Getal(v, 5), 543, 0.5) << veld;
        EXPECT_EQ(v[6], "Ond") << veld;
        EXPECT_NEAR(Getal(v, 7), 609, 3) << veld;
        EXPECT_GE(Getal(v, 8), Getal(v, 7)) << veld;
    }
    const std::vector<std::string> beugels = RapportRij(rapport, "Dwarskrachtwapening", "S3+0");
    ASSERT_GE(beugels.size(), 7u);
    EXPECT_NEAR(Getal(beugels, 4), 14000, 0.5);  // one zone over the whole beam
    EXPECT_NEAR(Getal(beugels, 5), 325, 3);
    EXPECT_NEAR(Getal(beugels, 6), 175, 0.5);
    EXPECT_NE(beugels[3].find("8-300"), std::string::npos) << beugels[3];
}

void Klik(QWidget* d, const char* knop)
{
    QAbstractButton* b = lmtuitest::Knop(d, knop);
    ASSERT_NE(b, nullptr) << knop;
    ASSERT_TRUE(b->isEnabled()) << knop;
    b->click();
    QApplication::processEvents();
}

}  // namespace

namespace {

// The grid lines typed into their table, one row each.
struct Stramien {
    const char* naam;
    const char *x1, *y1, *x2, *y2;
};
void Stramienen(CMainFrame* f, std::initializer_list<Stramien> lijnen)
{
    lmtuitest::Kies(f, {"Invoeren", "Stramienlijnen"});
    CVrGrid* st = VrGridOf(InvoerTabelVenster(kTabelStramienen));
    ASSERT_NE(st, nullptr);
    const int naam = Kolom(st, "Naam"), xb = Kolom(st, "X-begin"), yb = Kolom(st, "Y-begin"), xe = Kolom(st, "X-eind"),
              ye = Kolom(st, "Y-eind");
    ASSERT_GE(std::min({naam, xb, yb, xe, ye}), 0);
    int r = 0;
    for (const Stramien& l : lijnen) {
        Typ(st, r, naam, l.naam);
        Typ(st, r, xb, l.x1);
        Typ(st, r, yb, l.y1);
        Typ(st, r, xe, l.x2);
        Typ(st, r, ye, l.y2);
        ++r;
    }
    ASSERT_EQ(StramienAantal(g_Model), r) << "grid lines";
}

// One beam in the beams table, between two grid-line crossings.
void EenBalk(CMainFrame* f, const char* naam, const char* begin, const char* eind)
{
    lmtuitest::Kies(f, {"Invoeren", "Balken"});
    CVrGrid* bt = VrGridOf(InvoerTabelVenster(kTabelBalken));
    ASSERT_NE(bt, nullptr);
    Typ(bt, 0, Kolom(bt, "Naam"), naam);
    Typ(bt, 0, Kolom(bt, "Begin"), begin);
    Typ(bt, 0, Kolom(bt, "Eind"), eind);
    ASSERT_EQ(GetAantalBalken(g_Model), 1) << "the beam";
}

// A support type (the dialog proposes a pinned one), then supports of that type on beam 1 at the distances given.
void Steunpunten(CMainFrame* f, std::initializer_list<const char*> afstanden, const std::string& foto)
{
    lmtuitest::OpDialoog([foto](QWidget* d) {
        Foto(d, foto);
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Invoeren", "Steunpunttypen"});
    lmtuitest::Kies(f, {"Invoeren", "Steunpunten"});
    CVrGrid* sp = VrGridOf(InvoerTabelVenster(kTabelSteunpunten));
    ASSERT_NE(sp, nullptr);
    int r = 0;
    for (const char* a : afstanden) {
        Typ(sp, r, Kolom(sp, "Type"), "1");
        Typ(sp, r, Kolom(sp, "Balk"), "1");
        Typ(sp, r, Kolom(sp, "Afstand"), a);
        ++r;
    }
    ASSERT_EQ(SteunpuntAantal(g_Model), r) << "the supports";
}

// The load case of the day's load, named `naam`; its index in `index`. A Eurocode project holds the two
// standard load cases "Permanent" (with the self-weight) and "Veranderlijk": the load goes into the variable one,
// chosen in the dialog's list and renamed. Without load cases the dialog opens on a new one. Either way the
// chosen case becomes the active one of the span-load table.
void Belastinggeval(CMainFrame* f, const char* naam, const std::string& foto, int& index)
{
    const int standaard = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    ASSERT_TRUE(standaard == 0 || standaard == 2) << standaard;
    lmtuitest::OpDialoog([standaard, naam, foto](QWidget* d) {
        auto* lijst = d->findChild<QListWidget*>();
        ASSERT_NE(lijst, nullptr);
        if (standaard == 2) {
            ASSERT_EQ(lijst->count(), 2);
            lijst->setCurrentRow(1);
            QApplication::processEvents();
        }
        Vul(d, "Omschrijving", naam);
        Foto(d, foto);
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Invoeren", "Belastinggevallen"});
    index = standaard == 2 ? 1 : 0;
    ASSERT_EQ(g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0, std::max(standaard, 1));
    if (standaard == 2) {
        EXPECT_EQ(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(0)->Description), "Permanent");
    }
    EXPECT_EQ(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(index)->Description), naam);
    EXPECT_EQ(GetActiefBelastingGeval(), index);
}

// A uniform load q [kN/m] from the start of beam 1 over `lengte` [m], in the span-load table of the active load
// case. Loads act downwards with a negative value (as the self-weight factor -1 and the sample's floor loads).
void Veldlast(CMainFrame* f, const char* q, const char* lengte)
{
    lmtuitest::Kies(f, {"Invoeren", "Veldbelastingen"});
    CGenPane* lastPane = f->GetPane(122);
    ASSERT_TRUE(lastPane && lastPane->isVisible());
    CVrGrid* vl = nullptr;
    for (CVrGrid* g : lastPane->findChildren<CVrGrid*>())
        if (g->isVisible()) vl = g;
    ASSERT_NE(vl, nullptr);
    Typ(vl, 0, Kolom(vl, "q1"), q);
    Typ(vl, 0, Kolom(vl, "q2"), q);
    Typ(vl, 0, Kolom(vl, "Lengte"), lengte);
}

// One combination "UGT" of load case `index` at factor 1.0; a self-weight (of a load case "Permanent") stays out
// of it, so that the results are those of the typed load alone.
void Combinatie(CMainFrame* f, int index)
{
    lmtuitest::Kies(f, {"Invoeren", "Belastingcombinaties"});
    CGenPane* combPane = f->GetPane(70);
    ASSERT_TRUE(combPane && combPane->isVisible());
    QTabBar* tabs = combPane->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    CVrGrid* ct = nullptr;
    for (CVrGrid* g : combPane->findChildren<CVrGrid*>())
        if (g->isVisible()) ct = g;
    ASSERT_NE(ct, nullptr);
    Typ(ct, 0, Kolom(ct, "Omschrijving"), "UGT");
    Typ(ct, 0, Kolom(ct, "BG"), QString::number(index + 1));
    Typ(ct, 0, Kolom(ct, "Factor"), "1");
    ASSERT_EQ(g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0, 1) << "the combination";
}

// The entities of a DXF file: kind, layer, text, block name and the x of the first point.
struct DxfEntiteit {
    std::string soort, laag, tekst, blok;
    double x = 0;
};
std::vector<DxfEntiteit> DxfEntiteiten(const fs::path& pad)
{
    std::ifstream in(pad);
    std::vector<DxfEntiteit> uit;
    std::string code, waarde;
    bool entiteiten = false;
    while (std::getline(in, code) && std::getline(in, waarde)) {
        if (!waarde.empty() && waarde.back() == '\r') waarde.pop_back();
        const long c = std::strtol(code.c_str(), nullptr, 10);
        if (c == 2 && waarde == "ENTITIES") entiteiten = true;
        if (!entiteiten) continue;
        if (c == 0) {
            if (waarde == "ENDSEC") break;
            uit.push_back({waarde, {}, {}, {}, 0});
        } else if (!uit.empty()) {
            DxfEntiteit& e = uit.back();
            if (c == 8) e.laag = waarde;
            if (c == 1) e.tekst = waarde;
            if (c == 2) e.blok = waarde;
            if (c == 10) e.x = std::strtod(waarde.c_str(), nullptr);
        }
    }
    return uit;
}

// A tool of the toolbox clicked as the user does: it must be there and enabled.
void Gereedschap(CMainFrame* f, uint32_t id)
{
    CToolbox* tb = f->GetToolbox();
    ASSERT_NE(tb, nullptr);
    int pagina = -1, knop = -1;
    ASSERT_TRUE(tb->FindTool(id, &pagina, &knop)) << id;
    f->UpdateCommandUI();
    tb->OpenPage(pagina);
    QToolButton* b = tb->Button(pagina, knop);
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->isEnabled()) << id << ": " << b->toolTip().toStdString();
    b->click();
    QApplication::processEvents();
}

// File > Nieuw: the general data of a project under the Eurocode with the Dutch annex, of the calculation kind
// `soort` ("Beton", "Staal"); the combinations are entered by hand (the generator off). A new project reports no
// error: there is nothing in it yet that could be wrong.
void NieuwProject(CMainFrame* f, const char* naam, const char* soort, const std::string& foto)
{
    lmtuitest::OpDialoog([naam, soort, foto](QWidget* d) {
        Foto(d, foto);
        // the project's number, then (Tab, as the user goes on) its name in the field beside it
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        Vul(d, "Project", "77");
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), naam);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Klik(d, "Eurocode (NL)");
        Klik(d, soort);
        if (auto* gen = lmtuitest::Knop(d, "Genereer belastinggevallen en combinaties volgens de gekozen norm"); gen && gen->isChecked())
            gen->click();
        Klik(d, "OK");
    });
    kplib::ClearMessageBoxLog();
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        EXPECT_NE(m.request.type & MB_ICONMASK, MB_ICONERROR) << m.request.caption << ": " << m.request.text;
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
    // The Eurocode project starts with the combination generator on; the day's combination is typed by hand.
    QAction* generatorUit = lmtuitest::MenuItem(f, {"Extra", "Belastingcombinatiegenerator uitschakelen"});
    ASSERT_NE(generatorUit, nullptr);
    f->UpdateCommandUI();
    if (generatorUit->isEnabled()) lmtuitest::Kies(f, {"Extra", "Belastingcombinatiegenerator uitschakelen"});
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 0);
}

// The project saved under `pad` (Bestand > Opslaan als).
void OpslaanAls(CMainFrame* f, const fs::path& pad)
{
    fs::remove(pad);
    const std::string antwoord = pad.string();
    CFileDialogEx::SetTestAnswer(&antwoord);
    lmtuitest::Kies(f, {"Bestand", "Opslaan als"});
    CFileDialogEx::SetTestAnswer(nullptr);
    ASSERT_TRUE(fs::exists(pad));
}

}  // namespace

TEST_F(Programma, Werkdag)
{
    Start("");
    CMainFrame* f = app->Frame();
    ASSERT_NO_FATAL_FAILURE(NieuwProject(f, "Werkdag", "Beton", "01_algemeen"));
    EXPECT_EQ(g_Model.g_AlgGeg.CalculationType & 1, 1);
    Foto(f, "02_nieuw");

    // Grid lines: A along x over 14 m, 1, 2 and 3 across it at 0, 7 and 14 m.
    ASSERT_NO_FATAL_FAILURE(Stramienen(f, {{"A", "0", "0", "14", "0"}, {"1", "0", "-1", "0", "1"}, {"2", "7", "-1", "7", "1"},
                                           {"3", "14", "-1", "14", "1"}}));
    Foto(f, "03_stramienen");

    // The section: a concrete rectangle 300 x 600 in the profile dialog, its material C30/37.
    lmtuitest::Kies(f, {"Invoeren", "Profielen"});
    auto* pd = static_cast<CProfielenDlg*>(ProfDlg_IsOpen());
    ASSERT_NE(pd, nullptr);
    Foto(pd, "04_profielen");
    // Bibliotheek > Beton > Rechthoek, then its dimensions and material.
    QTreeWidgetItem* rechthoek = nullptr;
    for (QTreeWidgetItemIterator it(pd->Boom()); *it; ++it)
        if ((*it)->text(0) == "Rechthoek" && (*it)->parent() && (*it)->parent()->text(0) == "Beton") rechthoek = *it;
    ASSERT_NE(rechthoek, nullptr);
    pd->Boom()->setCurrentItem(rechthoek);
    QApplication::processEvents();
    Vul(pd, "b [mm]", "300");
    Vul(pd, "h [mm]", "600");
    if (auto* mat = qobject_cast<QComboBox*>(lmtuitest::Veld(pd, "Materiaal"))) {
        for (int i = 0; i < mat->count(); ++i) std::cout << "material " << mat->itemText(i).toStdString() << "\n";
        const int c30 = mat->findText("C30/37", Qt::MatchContains);
        if (c30 >= 0) {
            mat->setCurrentIndex(c30);
            emit mat->activated(c30);
        }
    }
    QApplication::processEvents();
    Foto(pd, "04_rechthoek");
    // Its reinforcement data on the page "Wapening": the applied cover of the main bars, 35 mm at both faces,
    // typed on the page "Dekkingen" and taken when the page is left.
    {
        auto* tabs = pd->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        int wapening = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (lmtuitest::MenuTekst(tabs->tabText(i)) == "Wapening") wapening = i;
        ASSERT_GE(wapening, 0);
        tabs->setCurrentIndex(wapening);
        QApplication::processEvents();
        CVrvarDialog* bd = BetonDlg_Open();
        ASSERT_NE(bd, nullptr);
        QTabBar* paginas = bd->GetTabBar();
        ASSERT_NE(paginas, nullptr);
        int dekkingen = -1;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i).trimmed() == "Dekkingen") dekkingen = i;
        ASSERT_GE(dekkingen, 0);
        paginas->setCurrentIndex(dekkingen);
        QApplication::processEvents();
        for (int id : {13836, 13838}) {  // top and bottom face, row "Toegepaste dekking laag 1 [mm]"
            auto* e = qobject_cast<QLineEdit*>(VrDlgItem(VrVarGetPageWnd(bd), id));
            ASSERT_NE(e, nullptr) << id;
            ASSERT_TRUE(e->isEnabled()) << id;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, "35");
            QTest::keyClick(e, Qt::Key_Tab);
        }
        Foto(pd, "04_wapening");
        // The reinforcement in bar diameters (not in mm2), so that it can be drawn.
        QAbstractButton* diameters = nullptr;
        for (int i = 0; i < paginas->count() && !diameters; ++i) {
            paginas->setCurrentIndex(i);
            QApplication::processEvents();
            diameters = lmtuitest::Knop(VrVarGetPageWnd(bd), "in diameters");
        }
        ASSERT_NE(diameters, nullptr);
        ASSERT_TRUE(diameters->isEnabled());
        diameters->click();
        QApplication::processEvents();
        Foto(pd, "04_diameters");
        paginas->setCurrentIndex(paginas->currentIndex() == 0 ? 1 : 0);
        QApplication::processEvents();
        ASSERT_FALSE(g_Model.proj.wapDoorsneden.empty());
        const ruzer1::BetonGeg geg = ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden[0]);
        EXPECT_DOUBLE_EQ(geg.boven.dekking, 35.0);
        EXPECT_DOUBLE_EQ(geg.onder.dekking, 35.0);
        EXPECT_EQ(geg.rekenType, 1);
    }
    // Closed with its button.
    Klik(pd, "Sluiten");
    ASSERT_GE(static_cast<int>(g_Model.proj.doorsneden.size()), 1) << "a section";

    // The dialog made the concrete material of its default class: C30/37 chosen for it in the materials table, from
    // the row menu of its description.
    lmtuitest::Kies(f, {"Invoeren", "Materialen"});
    {
        CVrGrid* mt = nullptr;
        for (CVrGrid* g : f->GetPane(0)->findChildren<CVrGrid*>())
            if (g->isVisible()) mt = g;
        ASSERT_NE(mt, nullptr);
        const int oms = Kolom(mt, "Omschrijving");
        ASSERT_GE(oms, 0);
        bool gekozen = false;
        QTimer::singleShot(100, [&gekozen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text() == "C30/37") {
                    gekozen = true;
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
        const QRect r = mt->visualRect(mt->model()->index(0, oms));
        QTest::mouseClick(mt->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseClick(mt->viewport(), Qt::RightButton, {}, r.center());
        QTest::qWait(300);
        EXPECT_TRUE(gekozen);
        std::cout << "material 1: " << mt->CellText(0, oms) << "\n";
        Foto(f, "04_materiaal");
    }

    // The beam L1 from A;1 to A;3 over grid line 2.
    ASSERT_NO_FATAL_FAILURE(EenBalk(f, "L1", "A;1", "A;3"));
    Foto(f, "05_balk");

    // A support type, then the supports at 0, 7 and 14 m of L1.
    ASSERT_NO_FATAL_FAILURE(Steunpunten(f, {"0", "7", "14"}, "06_steunpunttype"));
    Foto(f, "07_steunpunten");

    // The floor load case "Vloer" with 40 kN/m over both spans.
    const int standaard = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    int vloer = -1;
    ASSERT_NO_FATAL_FAILURE(Belastinggeval(f, "Vloer", "08_belastinggeval", vloer));
    ASSERT_NO_FATAL_FAILURE(Veldlast(f, "-40", "14"));
    Foto(f, "09_veldlast");

    ASSERT_NO_FATAL_FAILURE(Combinatie(f, vloer));
    Foto(f, "10_combinatie");

    // Calculate the combination; the view window shows its results.
    lmtuitest::Kies(f, {"Bestand", "Berekening", "Belastingcombinatie", "1: UGT"});
    ASSERT_FALSE(HasFatalFailure());
    Foto(f, "11_resultaten");

    // The project saved before the outputs, so that the drawings go beside it.
    const fs::path project = map / "werkdag.lmw";
    ASSERT_NO_FATAL_FAILURE(OpslaanAls(f, project));

    // The concrete output in the report, then Norm: the concrete design of the beam.
    lmtuitest::OpDialoog([](QWidget* d) {
        QAbstractButton* aan = lmtuitest::Knop(d, "Betonuitvoer in het rapport");
        ASSERT_NE(aan, nullptr);
        if (!aan->isChecked()) aan->click();
        QApplication::processEvents();
        // and the parts of the chapter: the main and the shear reinforcement
        for (const char* deel : {"Hoofdwapening", "Dwarskrachtwapening"}) {
            QAbstractButton* b = lmtuitest::Knop(d, deel);
            ASSERT_NE(b, nullptr) << deel;
            ASSERT_TRUE(b->isEnabled()) << deel;
            if (!b->isChecked()) b->click();
        }
        Foto(d, "12_betonuitvoer");
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Bestand", "Betonuitvoer"});
    kplib::ClearMessageBoxLog();
    lmtuitest::Kies(f, {"Bestand", "Berekening", "Norm"});
    const std::string status = f->GetStatusPane(kVrStatusPaneMessage)->text().toStdString();
    std::cout << "status after Norm: " << status << "\n";
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        std::cout << "message: " << m.request.caption << ": " << m.request.text << "\n";
    EXPECT_NE(status.find("1 balken ontworpen"), std::string::npos) << status;

    // The report as text: the support moment and the reinforcement, against the hand values.
    const std::string rapport = RapportAlsTekst(f, map / "werkdag.txt");
    std::cout << rapport.substr(0, 12000) << "\n";
    BetonTegenHandwaarden(rapport);

    // The preview, then the report printed to PDF through the print dialog.
    lmtuitest::Kies(f, {"Bestand", "Afdrukvoorbeeld"});
    if (QWidget* v = GetLijstUitvoerVenster()) Foto(v, "13_afdrukvoorbeeld");
    // the first page whole, painted as the preview paints it (A4 at 100 dots per inch)
    if (KpgLijstViewer* v = GetLijstUitvoerVenster(); v && !v->Document().paginas.empty())
        if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) {
            QImage img(827, 1169, QImage::Format_RGB32);
            img.fill(Qt::white);
            {
                QPainter p(&img);
                kpg_TekenPagina(p, v->Document(), 0, QRectF(79, 79, 669, 1011));
            }
            img.save(QString::fromStdString(std::string(map) + "/dag_13_pagina.png"));
        }
    const fs::path pdf = map / "werkdag.pdf";
    fs::remove(pdf);
    lmtuitest::OpDialoog([pdf](QWidget* d) {
        auto* pd = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(pd, nullptr);
        // The dialog puts its own choices into the printer when it is accepted; the PDF file is chosen then,
        // as the user chooses "print to file" in it.
        QObject::connect(pd, qOverload<QPrinter*>(&QPrintDialog::accepted), [pdf](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(QString::fromStdString(pdf.string()));
        });
        static_cast<QDialog*>(pd)->accept();
    });
    lmtuitest::Kies(f, {"Bestand", "Afdrukken"});
    EXPECT_TRUE(fs::exists(pdf));

    // A dimension line of the beam plan (Invoeren > Maatvoeringen, the beam plan and "Maatlijn" on the toolbox
    // page): along grid line A, from grid line 1 to 3, dimensioning the grid lines.
    lmtuitest::Kies(f, {"Invoeren", "Maatvoeringen"});
    ASSERT_NO_FATAL_FAILURE(Gereedschap(f, 21304));
    lmtuitest::OpDialoog([](QWidget* d) {
        Vul(d, "Neem een snede t.p.v. stramienlijn", "A");
        Vul(d, "Vanaf:", "1");
        Vul(d, "Tot:", "3");
        QAbstractButton* stramienen = lmtuitest::Knop(d, "Stramienen");
        ASSERT_NE(stramienen, nullptr);
        if (!stramienen->isChecked()) stramienen->click();
        Foto(d, "14_maatlijn");
        Klik(d, "OK");
    });
    ASSERT_NO_FATAL_FAILURE(Gereedschap(f, 21302));
    ASSERT_EQ(MaatlijnAantal(g_Model, 2), 1);
    // the mode's command again gives the input back
    lmtuitest::Kies(f, {"Invoeren", "Maatvoeringen"});
    EXPECT_EQ(f->GetWerkModus(), 24);

    // The beam plan as DXF beside the project.
    lmtuitest::OpDialoog([](QWidget* d) {
        Foto(d, "14_tekening");
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Bestand", "Exporteer DXF-bestand", "Balkenplan"});
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        std::cout << "message: " << m.request.caption << ": " << m.request.text << "\n";
    const fs::path balkenplan = map / "Balkenpl.dxf";
    ASSERT_TRUE(fs::exists(balkenplan));
    {
        // the four grid lines ("In CAD" ticked in their table) each a line on their layer, the beam on its own
        const std::vector<DxfEntiteit> tekening = DxfEntiteiten(balkenplan);
        std::map<std::string, int> lagen;
        for (const DxfEntiteit& e : tekening) ++lagen[e.laag];
        EXPECT_GE(lagen["STRAM"], 4);
        EXPECT_GE(lagen["BETKAD"], 1);
        // The dimension line: ticks where grid lines 1, 2 and 3 (x = 0, 7, 14 m) cross it and the two spans
        // between them, 7000 mm each; the plan lies s * Xpos = 50 * 50 = 2500 mm from the drawing's origin, so
        // the ticks at 2500, 9500 and 16500.
        std::vector<double> tikken;
        int spannen = 0;
        for (const DxfEntiteit& e : tekening) {
            if (e.laag != "MAAT") continue;
            if (e.soort == "INSERT" && e.blok == "MTPUNT") tikken.push_back(e.x);
            if (e.soort == "TEXT" && e.tekst == "7000") ++spannen;
        }
        std::sort(tikken.begin(), tikken.end());
        ASSERT_EQ(tikken.size(), 3u);
        EXPECT_NEAR(tikken[0], 2500, 0.5);
        EXPECT_NEAR(tikken[1], 9500, 0.5);
        EXPECT_NEAR(tikken[2], 16500, 0.5);
        EXPECT_EQ(spannen, 2);
        // The title block where the drawing settings put it on the sheet: its labels start at s * XposHeir =
        // 50 * 999 mm, 949 paper mm right of the plan's origin (s * Xpos), whatever the model's size.
        bool schaal = false;
        for (const DxfEntiteit& e : tekening)
            if (e.soort == "TEXT" && e.tekst == "Schaal") {
                schaal = true;
                EXPECT_NEAR(e.x, 50.0 * 999.0, 0.5);
            }
        EXPECT_TRUE(schaal);
        // and it names the project
        bool naam = false;
        for (const DxfEntiteit& e : tekening) naam = naam || (e.soort == "TEXT" && e.tekst == "Werkdag");
        EXPECT_TRUE(naam);
    }
    if (QWidget* w = QApplication::activeWindow()) Foto(w, "15_balkenplan");

    // The reinforcement drawing as DXF beside it.
    ASSERT_TRUE(lmtuitest::MenuItem(f, {"Bestand", "Exporteer DXF-bestand", "Wapening"})->isEnabled());
    lmtuitest::OpDialoog([](QWidget* d) {
        Foto(d, "16_wapeningstekening");
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Bestand", "Exporteer DXF-bestand", "Wapening"});
    EXPECT_TRUE(fs::exists(map / "Wapening.dxf"));

    // Saved, closed by a new project, opened again: the model is all there and gives the same design.
    lmtuitest::Kies(f, {"Bestand", "Opslaan"});
    EXPECT_FALSE(app->GetCurrentDocument()->IsModified());
    lmtuitest::OpDialoog([](QWidget* d) { Klik(d, "OK"); });
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    ASSERT_EQ(GetAantalBalken(g_Model), 0);
    {
        const std::string antwoord = project.string();
        CFileDialogEx::SetTestAnswer(&antwoord);
        lmtuitest::Kies(f, {"Bestand", "Openen"});
        CFileDialogEx::SetTestAnswer(nullptr);
    }
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), project.string());
    EXPECT_EQ(GetAantalBalken(g_Model), 1);
    EXPECT_EQ(StramienAantal(g_Model), 4);
    EXPECT_EQ(SteunpuntAantal(g_Model), 3);
    ASSERT_EQ(g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0, std::max(standaard, 1));
    EXPECT_EQ(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(vloer)->Description), "Vloer");
    EXPECT_EQ(g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0, 1);
    Foto(f, "17_heropend");
    lmtuitest::Kies(f, {"Bestand", "Berekening", "Norm"});
    EXPECT_NE(f->GetStatusPane(kVrStatusPaneMessage)->text().toStdString().find("1 balken ontworpen"), std::string::npos);
    BetonTegenHandwaarden(RapportAlsTekst(f, map / "heropend.txt"));
}

// The day's second project: a steel beam IPE 300 S235 of 6 m on two supports under 10 kN/m, through the same
// windows, checked by Norm.
// Hand values: M = q L^2 / 8 = 10 * 36 / 8 = 45 kNm; V = q L / 2 = 30 kN.
//   IPE 300: Wpl = 628.4e3 mm3, Iy = 8356e4 mm4; Mpl,Rd = 628.4e3 * 235 / 1.0 = 147.7 kNm: section unity 0.305.
//   Lateral-torsional buckling of the unbraced 6 m with the load on the top flange: Iz = 604e4 mm4,
//   It = 20.1e4 mm4, Iw = 126e9 mm6, E = 210000, G = 80770 MPa, C1 = 1.13, C2 = 0.454, zg = 150 mm:
//   Mcr = C1 pi^2 E Iz / L^2 (sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz) + (C2 zg)^2) - C2 zg) = 78.8 kNm;
//   lambda_LT = sqrt(147.7 / 78.8) = 1.369; rolled, h / b = 2: curve b (alpha 0.34), lambda_LT,0 = 0.4, beta = 0.75:
//   phi = 1.368, chi_LT = 0.488, f (kc = 0.94) = 0.989, chi_LT,mod = 0.493; Mb,Rd = 72.9 kNm: unity 0.617.
//   Deflection 5 q L^4 / (384 E I) = 5 * 10 * 6000^4 / (384 * 210000 * 8356e4) = 9.62 mm, 0.401 of L / 250.
TEST_F(Programma, WerkdagStaal)
{
    // The profile library where an installed program has it.
    fs::create_directories(VR_GetBibliotheekDirProfiel());
    fs::copy_file(fs::path(KPPRF_STORE_DIR) / KPPRF_DatabaseBestand,
                  fs::path(VR_GetBibliotheekDirProfiel()) / KPPRF_DatabaseBestand, fs::copy_options::overwrite_existing);
    Start("");
    CMainFrame* f = app->Frame();
    ASSERT_NO_FATAL_FAILURE(NieuwProject(f, "Staalligger", "Staal", "20_algemeen"));
    EXPECT_EQ(g_Model.g_AlgGeg.CalculationType & 2, 2);
    ASSERT_NO_FATAL_FAILURE(Stramienen(f, {{"A", "0", "-1", "0", "1"}, {"B", "6", "-1", "6", "1"}, {"1", "-1", "0", "7", "0"}}));

    // The materials table open beside the profile dialog: the new project has no materials yet.
    lmtuitest::Kies(f, {"Invoeren", "Materialen"});
    CVrGrid* materialen = VrGridOf(MaterialenTabel_Context()->window);
    ASSERT_NE(materialen, nullptr);
    EXPECT_EQ(materialen->RealRows(), 0);

    // The section IPE 300 from the profile library, S235.
    lmtuitest::Kies(f, {"Invoeren", "Profielen"});
    auto* pd = static_cast<CProfielenDlg*>(ProfDlg_IsOpen());
    ASSERT_NE(pd, nullptr);
    QTreeWidgetItem* ipe = nullptr;
    for (QTreeWidgetItemIterator it(pd->Boom()); *it; ++it)
        if ((*it)->text(0).remove(' ') == "IPE300" && (*it)->parent() && (*it)->parent()->text(0) == "IPE") ipe = *it;
    ASSERT_NE(ipe, nullptr);
    pd->Boom()->setCurrentItem(ipe);
    QApplication::processEvents();
    auto* mat = qobject_cast<QComboBox*>(lmtuitest::Veld(pd, "Materiaal"));
    ASSERT_NE(mat, nullptr);
    const int s235 = mat->findText("S235", Qt::MatchContains);
    ASSERT_GE(s235, 0);
    mat->setCurrentIndex(s235);
    emit mat->activated(s235);
    QApplication::processEvents();
    Foto(pd, "21_ipe300");
    Klik(pd, "Sluiten");
    ASSERT_GE(static_cast<int>(g_Model.proj.doorsneden.size()), 1) << "a section";
    // The steel the section brought is the table's only row.
    ASSERT_EQ(materialen->RealRows(), 1);
    const int omschrijving = Kolom(materialen, "Omschrijving");
    ASSERT_GE(omschrijving, 0);
    EXPECT_EQ(materialen->CellText(0, omschrijving), "S235");

    ASSERT_NO_FATAL_FAILURE(EenBalk(f, "L1", "A;1", "B;1"));
    ASSERT_NO_FATAL_FAILURE(Steunpunten(f, {"0", "6"}, "22_steunpunttype"));
    int vloer = -1;
    ASSERT_NO_FATAL_FAILURE(Belastinggeval(f, "Vloer", "23_belastinggeval", vloer));
    ASSERT_NO_FATAL_FAILURE(Veldlast(f, "-10", "6"));
    ASSERT_NO_FATAL_FAILURE(Combinatie(f, vloer));
    Foto(f, "24_invoer");

    lmtuitest::Kies(f, {"Bestand", "Berekening", "Belastingcombinatie", "1: UGT"});
    ASSERT_FALSE(HasFatalFailure());
    kplib::ClearMessageBoxLog();
    // The first steel check of a project asks for its initial data; headless the dialog is passed with its values.
    if (!VrIsHeadlessDisplay())
        lmtuitest::OpDialoog([](QWidget* d) {
            Foto(d, "25_staalinit");
            Klik(d, "OK");
        });
    lmtuitest::Kies(f, {"Bestand", "Berekening", "Norm"});
    const std::string status = f->GetStatusPane(kVrStatusPaneMessage)->text().toStdString();
    std::cout << "status after Norm: " << status << "\n";
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        std::cout << "message: " << m.request.caption << ": " << m.request.text << "\n";
    Foto(f, "25_staaltoets");
    const std::size_t u = status.find("hoogste unity ");
    ASSERT_NE(u, std::string::npos) << status;
    EXPECT_NEAR(std::strtod(status.c_str() + u + 14, nullptr), 0.62, 0.01) << status;
    EXPECT_NE(status.find("0 voldoen niet"), std::string::npos) << status;

    // The report: the combination's moment, deflection and reactions, and the steel check.
    const std::string rapport = RapportAlsTekst(f, map / "staal.txt");
    const std::size_t comb = rapport.find("RESULTATEN Combinatie 1");
    ASSERT_NE(comb, std::string::npos) << rapport;
    const std::string deel = rapport.substr(comb);
    const std::vector<std::string> m = RapportRij(deel, "Balk", "M");
    ASSERT_GE(m.size(), 7u) << deel;
    EXPECT_NEAR(Getal(m, 5), -45.0, 0.01);
    EXPECT_NEAR(Getal(m, 6), 3.0, 0.001);
    const std::vector<std::string> w = RapportRij(deel, "Balk", "w");
    ASSERT_GE(w.size(), 6u);
    EXPECT_NEAR(Getal(w, 4), -9.62, 0.02);
    const std::vector<std::string> steun = RapportRij(deel, "Waarden bij de steunpunten", "6.000");
    ASSERT_GE(steun.size(), 6u);
    EXPECT_NEAR(Getal(steun, steun.size() - 1), 30.0, 0.01);
    const std::vector<std::string> toets = RapportRij(rapport, "TOETSING SPANNINGEN", "(6.54)");
    ASSERT_GE(toets.size(), 10u) << rapport;
    EXPECT_NEAR(Getal(toets, 9), 0.62, 0.01);
}
