// The input tables in the program's main frame: made at start-up in their panes, showing the open project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "CLmtApp.h"
#include "CGrafVensterWidget.h"
#include "CMainFrame.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "LmtInvoerTabellen.h"
#include "VrGrid.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

TEST(LmtInvoerApp, TheTablesShowTheOpenProjectInTheirPanes)
{
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(InvoerTabelVenster(kTabelBalken), nullptr);
    EXPECT_EQ(InvoerTabelVenster(kTabelBalken)->parentWidget()->parentWidget(), f->GetPane(6));
    InvoerTabelVernieuw(kTabelStramienen);
    InvoerTabelVernieuw(kTabelBalken);
    EXPECT_TRUE(f->GetPane(6)->isVisible());
    EXPECT_EQ(VrGridOf(InvoerTabelVenster(kTabelBalken))->RealRows(), GetAantalBalken(g_Model));
    f->resize(1200, 800);
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        f->grab().save(QString::fromUtf8(std::string(map) + "/hoofdvenster.png"));
    SluitInvoerTabellen(0);
    EXPECT_FALSE(f->GetPane(6)->isVisible());
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
    EXPECT_EQ(InvoerTabelVenster(kTabelBalken), nullptr);
}

// Opening another project closes the tables and reopens those of the input layout with the new
// project's rows; a table that was hidden stays hidden.
TEST(LmtInvoerApp, AnotherProjectOpenedShowsItsRowsInTheOpenTables)
{
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    f->show();
    InvoerTabelVernieuw(kTabelStramienen);
    InvoerTabelVernieuw(kTabelBalken, 3);
    SluitInvoerTabellen(0);
    InvoerTabelVernieuw(kTabelStramienen);
    InvoerTabelVernieuw(kTabelBalken, 3);
    const int oudeBalken = GetAantalBalken(g_Model);
    const int oudeStramienen = KpModel_Stramienen(g_Model)->count;
    auto* balken = VrGridOf(InvoerTabelVenster(kTabelBalken));
    auto* stramienen = VrGridOf(InvoerTabelVenster(kTabelStramienen));
    ASSERT_EQ(balken->RealRows(), oudeBalken);
    ASSERT_EQ(balken->CurrentRow(), 3);
    std::string eersteBalk;
    for (int k = 0; k < 6; ++k) eersteBalk += balken->CellText(0, k) + "|";
    auto rij0 = [&] {
        std::string r;
        for (int k = 0; k < 6; ++k) r += balken->CellText(0, k) + "|";
        return r;
    };

    // A copy of the sample: the program may write the project it has open.
    const std::string tweede = kplib::CacheHome() + "vloer_3x4.xml";
    std::filesystem::copy_file(LMT_SAMPLE_XML, tweede, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(app->OpenProject(tweede));
    QApplication::processEvents();
    // The refresh the load queued leaves the project as it is on disk (no save question on the next open).
    ASSERT_NE(app->GetCurrentDocument(), nullptr);
    EXPECT_FALSE(app->GetCurrentDocument()->IsModified());
    ASSERT_NE(GetAantalBalken(g_Model), oudeBalken);
    ASSERT_NE(KpModel_Stramienen(g_Model)->count, oudeStramienen);
    EXPECT_EQ(f->GetWerkModus(), 24);
    EXPECT_TRUE(f->GetPane(1)->isVisible());
    EXPECT_TRUE(f->GetPane(6)->isVisible());
    EXPECT_FALSE(f->GetPane(3)->isVisible());
    EXPECT_FALSE(f->GetPane(8)->isVisible());
    EXPECT_EQ(stramienen->RealRows(), KpModel_Stramienen(g_Model)->count);
    EXPECT_EQ(balken->RealRows(), GetAantalBalken(g_Model));
    EXPECT_NE(rij0(), eersteBalk) << rij0();
    EXPECT_EQ(balken->CurrentRow(), 3);

    // A project with fewer beams: the current row stays within the rows.
    InvoerTabelVernieuw(kTabelBalken, 7);
    ASSERT_TRUE(app->OpenProject(kplib::ProgramDir() + "Voorbeeld.lmw"));
    EXPECT_EQ(balken->RealRows(), oudeBalken);
    EXPECT_EQ(rij0(), eersteBalk);
    EXPECT_EQ(balken->CurrentRow(), oudeBalken - 1);

    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
}

// The menu's "Wissen" (14019) deletes the highlighted element of the current graphic window, and is greyed
// while nothing deletable is highlighted.
TEST(LmtInvoerApp, TheDeleteCommandTakesTheHighlightedElement)
{
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", LMT_SAMPLE_XML});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    f->resize(1200, 800);
    f->show();
    QApplication::processEvents();
    GrafVenster& o = GetOverzichtRecord();
    ASSERT_EQ(o.painted, 1);
    ActiveerGrafVenster(&o);
    o.highlight = -1;
    EXPECT_FALSE(f->QueryCommand(14019).enabled);
    int steunpunt = -1;
    for (size_t i = 0; i < o.regios.regios.size() && steunpunt < 0; ++i)
        if (o.regios.regios[i].soort == 5)
            steunpunt = static_cast<int>(i);
    ASSERT_GE(steunpunt, 0);
    o.highlight = steunpunt;
    EXPECT_TRUE(f->QueryCommand(14019).enabled);
    const int n = SteunpuntAantal(g_Model);
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    ASSERT_TRUE(f->ExecuteCommand(14019));
    EXPECT_EQ(SteunpuntAantal(g_Model), n - 1);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    EXPECT_EQ(o.highlight, -1);
    EXPECT_FALSE(f->QueryCommand(14019).enabled);
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
}

// F3 in the overview opens the next project of the open project's folder; at the end of the folder the
// message, and the project stays.
TEST(LmtInvoerApp, F3OpensTheNextProjectOfTheFolder)
{
    const std::string map = kplib::CacheHome() + "f3map";
    std::filesystem::remove_all(map);
    std::filesystem::create_directories(map);
    for (const char* naam : {"/a.lmw", "/b.lmw"})
        std::filesystem::copy_file(kplib::ProgramDir() + "Voorbeeld.lmw", map + naam);
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", map + "/a.lmw"});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::processEvents();
    ASSERT_EQ(app->GetCurrentDocument()->GetPathName(), map + "/a.lmw");
    auto* overzicht = f->findChild<COverzichtVenster*>();
    ASSERT_NE(overzicht, nullptr);
    QTest::keyClick(overzicht->Venster(), Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), map + "/b.lmw");
    kplib::ClearMessageBoxLog();
    QTest::keyClick(overzicht->Venster(), Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), map + "/b.lmw");
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Er zijn geen projecten meer in huidige map");
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
    std::filesystem::remove_all(map);
}

namespace {

// Message boxes as a user meets them: a real modal box that is answered (its default button) a moment after it
// shows; counts the boxes and how many were open at once.
class EchteBerichten : public kplib::MessageBoxUi {
public:
    int Show(const kplib::MessageBoxRequest& r) override
    {
        ++aantal;
        teksten.push_back(r.text);
        ++open;
        maxOpen = std::max(maxOpen, open);
        QMessageBox box;
        box.setText(QString::fromStdString(r.text));
        box.setStandardButtons(QMessageBox::Ok);
        QTimer::singleShot(30, &box, [&box] { box.accept(); });
        box.exec();
        --open;
        return IDOK;
    }
    int aantal = 0, open = 0, maxOpen = 0;
    std::vector<std::string> teksten;
};

// Types a text into a cell of the grid as the user does: the cell clicked, the characters typed (the first opens
// the cell's editor, the others go to it), then Return.
void TypInCel(CVrGrid* g, int rij, int kolom, const QString& tekst)
{
    g->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(g->window()));
    const QRect r = g->visualRect(g->model()->index(rij, kolom));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
    for (const QChar c : tekst) {
        QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : g;
        QTest::keyClicks(doel, QString(c));
    }
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : g;
    QTest::keyClick(doel, Qt::Key_Return);
    QApplication::processEvents();
    QTest::qWait(50);
}

}  // namespace

// A value the supports table refuses: one message, the cell shows the stored value again; a second refused value
// in the same row with Return leaves the program running and the project as it was, with never two boxes stacked.
TEST(LmtInvoerApp, ARefusedValueInTheSupportsTableShowsOnceAndRestoresTheCell)
{
    auto app = std::make_unique<CLmtApp>();
    app->ZetProgrammaMap(kplib::ProgramDir());
    app->SetArguments({"kplmt", LMT_SAMPLE_XML});
    ASSERT_TRUE(app->Start(0, nullptr));
    CMainFrame* f = app->Frame();
    ASSERT_NE(f, nullptr);
    f->resize(1200, 800);
    f->show();
    ASSERT_GE(SteunpuntAantal(g_Model), 2);
    EchteBerichten berichten;
    kplib::MessageBoxUi* vorige = kplib::SetMessageBoxUi(&berichten);
    f->Action(20517)->trigger();
    QApplication::processEvents();
    CVrGrid* g = VrGridOf(InvoerTabelVenster(kTabelSteunpunten));
    ASSERT_NE(g, nullptr);
    ASSERT_STREQ(g->Column(3).title, "Afstand [m]");
    ASSERT_STREQ(g->Column(4).title, "Excentriciteit [m]");
    const std::string afstand = g->CellText(1, 3), exc = g->CellText(1, 4);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);

    TypInCel(g, 1, 3, "-3");
    EXPECT_EQ(berichten.aantal, 1);
    EXPECT_EQ(g->CellText(1, 3), afstand) << "the refused value stays in the cell";
    TypInCel(g, 1, 4, "abc");
    QTest::qWait(100);
    EXPECT_LE(berichten.aantal, 2);
    EXPECT_EQ(berichten.maxOpen, 1);
    EXPECT_EQ(g->CellText(1, 3), afstand);
    EXPECT_EQ(g->CellText(1, 4), exc);
    EXPECT_TRUE(SchrijfProjectBytes(g_Model) == voor);
    for (const std::string& t : berichten.teksten) std::cout << "bericht: " << t << "\n";
    kplib::SetMessageBoxUi(vorige);
    g->CancelEditor();
    ZetGewijzigd(0);
    app->ExitInstance();
    app.reset();
    ReSetProgramXmlFileLocation(nullptr);
    KPLIB_SetVexoTestAuto(0);
}
