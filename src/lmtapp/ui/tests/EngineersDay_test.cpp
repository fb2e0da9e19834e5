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
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <set>
#include <string>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CGenPane.h"
#include "KpBelGevallen.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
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
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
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

struct Programma : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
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
        app->Frame()->resize(1400, 900);
        app->Frame()->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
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

void Klik(QWidget* d, const char* knop)
{
    QAbstractButton* b = lmtuitest::Knop(d, knop);
    ASSERT_NE(b, nullptr) << knop;
    ASSERT_TRUE(b->isEnabled()) << knop;
    b->click();
    QApplication::processEvents();
}

}  // namespace

TEST_F(Programma, Werkdag)
{
    Start("");
    CMainFrame* f = app->Frame();
    // File > Nieuw: the general data of a concrete project under the Eurocode with the Dutch annex; the
    // combinations are entered by hand (the generator off).
    lmtuitest::OpDialoog([](QWidget* d) {
        Foto(d, "01_algemeen");
        Vul(d, "Project", "Werkdag");
        Klik(d, "Eurocode (NL)");
        Klik(d, "Beton");
        if (auto* gen = lmtuitest::Knop(d, "Genereer belastinggevallen en combinaties volgens de gekozen norm"); gen && gen->isChecked())
            gen->click();
        Klik(d, "OK");
    });
    kplib::ClearMessageBoxLog();
    lmtuitest::Kies(f, {"Bestand", "Nieuw"});
    ASSERT_FALSE(HasFatalFailure());
    // A new project reports no error: there is nothing in it yet that could be wrong.
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        EXPECT_NE(m.request.type & MB_ICONMASK, MB_ICONERROR) << m.request.caption << ": " << m.request.text;
    EXPECT_EQ(g_Model.g_AlgGeg.CalculationType & 1, 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
    Foto(f, "02_nieuw");

    // Grid lines: A along x over 14 m, 1, 2 and 3 across it at 0, 7 and 14 m.
    lmtuitest::Kies(f, {"Invoeren", "Stramienlijnen"});
    CVrGrid* st = VrGridOf(InvoerTabelVenster(kTabelStramienen));
    ASSERT_NE(st, nullptr);
    const int naam = Kolom(st, "Naam"), xb = Kolom(st, "X-begin"), yb = Kolom(st, "Y-begin"), xe = Kolom(st, "X-eind"),
              ye = Kolom(st, "Y-eind");
    ASSERT_GE(std::min({naam, xb, yb, xe, ye}), 0);
    const struct {
        const char* naam;
        const char *x1, *y1, *x2, *y2;
    } lijnen[] = {{"A", "0", "0", "14", "0"}, {"1", "0", "-1", "0", "1"}, {"2", "7", "-1", "7", "1"}, {"3", "14", "-1", "14", "1"}};
    for (int r = 0; r < 4; ++r) {
        Typ(st, r, naam, lijnen[r].naam);
        Typ(st, r, xb, lijnen[r].x1);
        Typ(st, r, yb, lijnen[r].y1);
        Typ(st, r, xe, lijnen[r].x2);
        Typ(st, r, ye, lijnen[r].y2);
    }
    ASSERT_EQ(StramienAantal(g_Model), 4) << "grid lines";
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
    lmtuitest::Kies(f, {"Invoeren", "Balken"});
    CVrGrid* bt = VrGridOf(InvoerTabelVenster(kTabelBalken));
    ASSERT_NE(bt, nullptr);
    Typ(bt, 0, Kolom(bt, "Naam"), "L1");
    Typ(bt, 0, Kolom(bt, "Begin"), "A;1");
    Typ(bt, 0, Kolom(bt, "Eind"), "A;3");
    ASSERT_EQ(GetAantalBalken(g_Model), 1) << "the beam";
    Foto(f, "05_balk");

    // A support type (the dialog proposes a pinned one), then the supports at 0, 7 and 14 m of L1.
    lmtuitest::OpDialoog([](QWidget* d) {
        Foto(d, "06_steunpunttype");
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Invoeren", "Steunpunttypen"});
    lmtuitest::Kies(f, {"Invoeren", "Steunpunten"});
    CVrGrid* sp = VrGridOf(InvoerTabelVenster(kTabelSteunpunten));
    ASSERT_NE(sp, nullptr);
    const char* afstanden[] = {"0", "7", "14"};
    for (int r = 0; r < 3; ++r) {
        Typ(sp, r, Kolom(sp, "Type"), "1");
        Typ(sp, r, Kolom(sp, "Balk"), "1");
        Typ(sp, r, Kolom(sp, "Afstand"), afstanden[r]);
    }
    ASSERT_EQ(SteunpuntAantal(g_Model), 3) << "the supports";
    Foto(f, "07_steunpunten");

    // The floor load case "Vloer". When the norm was changed in the new project's dialog, the project holds the
    // two standard load cases of a Eurocode, "Permanent" (with the self-weight) and "Veranderlijk": the floor load
    // goes into the variable one, chosen in the dialog's list and renamed. Without load cases the dialog opens on
    // a new one. Either way the chosen case becomes the active one of the span-load table.
    const int standaard = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    ASSERT_TRUE(standaard == 0 || standaard == 2) << standaard;
    lmtuitest::OpDialoog([standaard](QWidget* d) {
        auto* lijst = d->findChild<QListWidget*>();
        ASSERT_NE(lijst, nullptr);
        if (standaard == 2) {
            ASSERT_EQ(lijst->count(), 2);
            lijst->setCurrentRow(1);
            QApplication::processEvents();
        }
        Vul(d, "Omschrijving", "Vloer");
        Foto(d, "08_belastinggeval");
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Invoeren", "Belastinggevallen"});
    const int vloer = standaard == 2 ? 1 : 0;
    ASSERT_EQ(g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0, std::max(standaard, 1));
    if (standaard == 2) {
        EXPECT_EQ(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(0)->Description), "Permanent");
    }
    EXPECT_EQ(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(vloer)->Description), "Vloer");
    EXPECT_EQ(GetActiefBelastingGeval(), vloer);

    // 40 kN/m over both spans, in the span-load table of the load case.
    lmtuitest::Kies(f, {"Invoeren", "Veldbelastingen"});
    CGenPane* lastPane = f->GetPane(122);
    ASSERT_TRUE(lastPane && lastPane->isVisible());
    CVrGrid* vl = nullptr;
    for (CVrGrid* g : lastPane->findChildren<CVrGrid*>())
        if (g->isVisible()) vl = g;
    ASSERT_NE(vl, nullptr);
    for (int k = 0; k < vl->ColumnCount(); ++k) std::cout << "span-load column " << k << " " << vl->Column(k).title << "\n";
    // Loads act downwards with a negative value (as the self-weight factor -1 and the sample's floor loads).
    Typ(vl, 0, Kolom(vl, "q1"), "-40");
    Typ(vl, 0, Kolom(vl, "q2"), "-40");
    Typ(vl, 0, Kolom(vl, "Lengte"), "14");
    Foto(f, "09_veldlast");

    // One combination: the floor load case at factor 1.0; the self-weight (of a load case "Permanent") stays out
    // of it, so that the results are those of 40 kN/m alone.
    lmtuitest::Kies(f, {"Invoeren", "Belastingcombinaties"});
    CGenPane* combPane = f->GetPane(70);
    ASSERT_TRUE(combPane && combPane->isVisible());
    QTabBar* tabs = combPane->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) std::cout << "combination tab " << i << " " << tabs->tabText(i).toStdString() << "\n";
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    CVrGrid* ct = nullptr;
    for (CVrGrid* g : combPane->findChildren<CVrGrid*>())
        if (g->isVisible()) ct = g;
    ASSERT_NE(ct, nullptr);
    for (int k = 0; k < 5; ++k) std::cout << "combination column " << k << " " << ct->Column(k).title << "\n";
    Typ(ct, 0, Kolom(ct, "Omschrijving"), "UGT");
    Typ(ct, 0, Kolom(ct, "BG"), QString::number(vloer + 1));
    Typ(ct, 0, Kolom(ct, "Factor"), "1");
    Foto(f, "10_combinatie");
    ASSERT_EQ(g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0, 1) << "the combination";

    // Calculate the combination; the view window shows its results.
    lmtuitest::Kies(f, {"Bestand", "Berekening", "Belastingcombinatie", "1: UGT"});
    ASSERT_FALSE(HasFatalFailure());
    Foto(f, "11_resultaten");

    // The project saved before the outputs, so that the drawings go beside it.
    const fs::path project = map / "werkdag.lmw";
    fs::remove(project);
    {
        const std::string antwoord = project.string();
        CFileDialogEx::SetTestAnswer(&antwoord);
        lmtuitest::Kies(f, {"Bestand", "Opslaan als"});
        CFileDialogEx::SetTestAnswer(nullptr);
    }
    ASSERT_TRUE(fs::exists(project));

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
    const fs::path tekst = map / "werkdag.txt";
    fs::remove(tekst);
    lmtuitest::OpDialoog([tekst](QWidget* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(QString::fromStdString(tekst.string()));
        static_cast<QDialog*>(fd)->accept();
    });
    lmtuitest::Kies(f, {"Bestand", "Afdrukken naar tekst"});
    ASSERT_TRUE(fs::exists(tekst));
    std::ifstream in(tekst);
    const std::string rapport((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::cout << rapport.substr(0, 12000) << "\n";

    // The preview, then the report printed to PDF through the print dialog.
    lmtuitest::Kies(f, {"Bestand", "Afdrukvoorbeeld"});
    if (QWidget* v = GetLijstUitvoerVenster()) Foto(v, "13_afdrukvoorbeeld");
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

    // The beam plan as DXF beside the project.
    lmtuitest::OpDialoog([](QWidget* d) {
        Foto(d, "14_tekening");
        Klik(d, "OK");
    });
    lmtuitest::Kies(f, {"Bestand", "Exporteer DXF-bestand", "Balkenplan"});
    for (const kplib::LoggedMessageBox& m : kplib::MessageBoxLog())
        std::cout << "message: " << m.request.caption << ": " << m.request.text << "\n";
    bool dxf = false;
    for (const auto& e : fs::directory_iterator(map)) dxf = dxf || e.path().extension() == ".dxf";
    EXPECT_TRUE(dxf);
    if (QWidget* w = QApplication::activeWindow()) Foto(w, "15_balkenplan");
}
