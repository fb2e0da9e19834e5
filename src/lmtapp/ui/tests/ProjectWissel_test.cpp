// The window never loses a project: the questions that guard a project's file, where a save goes, undo that
// stays with the project it was recorded in, the drawing and the tables after undo, refused values and the
// general data, all driven through the main window (pictures in $VR_SCREENSHOT_DIR when it is set).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "AlgGegDialoog.h"
#include "CGenPane.h"
#include "CLmtApp.h"
#include "CLmtView.h"
#include "CMainFrame.h"
#include "CVrApplicationInfo.h"
#include "KpAlgGegDialoog.h"
#include "KpBalkVelden.h"
#include "KpInvoerBalken.h"
#include "KpInvoerSteunpunten.h"
#include "KpMaterialenTabel.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "KpUndoDiensten.h"
#include "KpXmlProject.h"
#include "LmtInvoerTabellen.h"
#include "MaterialenTabelUi.h"
#include "VrDialogs.h"
#include "VrDialogTemplate.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LeesTekst(const std::string& pad) {
    const std::vector<uint8_t> b = Lees(pad);
    return std::string(b.begin(), b.end());
}

void Schrijf(const std::string& pad, const std::string& tekst) { std::ofstream(pad, std::ios::binary) << tekst; }

void Bewaar(QWidget* w, const char* naam) {
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png"));
    }
}

// Types a text into a cell of a table and moves on to another cell of its row.
void Typ(QWidget* tabel, int rij, int kolom, const std::string& tekst, int naarKolom) {
    CVrGrid* g = VrGridOf(tabel);
    ASSERT_NE(g, nullptr);
    VrTabelCel c{kolom, rij, 0, nullptr};
    g->Send(VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    g->BeginEdit();
    g->SetEditorText(tekst);
    g->MoveTo(rij, naarKolom, 0);
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// The boxes shown since `vanaf` in the message-box log.
std::vector<kplib::LoggedMessageBox> Vragen(std::size_t vanaf) {
    const auto& log = kplib::MessageBoxLog();
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(vanaf, log.size())), log.end()};
}

// Runs `actie` and handles a dialog of type D while it runs (accepted, or rejected).
template <class D> bool MetDialoog(const std::function<void()>& actie, bool accepteer, const std::function<void(D&)>& zie = {}) {
    bool gezien = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<D*>(w); d && d->isVisible() && !gezien) {
                gezien = true;
                if (zie) zie(*d);
                if (accepteer) static_cast<QDialog*>(d)->accept();
                else static_cast<QDialog*>(d)->reject();
            }
    });
    t.start(20);
    actie();
    t.stop();
    return gezien;
}

struct ProjectWissel : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    CMainFrame* frame = nullptr;
    std::string map, a, b;

    void SetUp() override {
        map = kplib::CacheHome() + "projectwissel/";
        fs::remove_all(map);
        fs::create_directories(map);
        // A: the sample beside the program; B: another project, in XML.
        a = map + "a.lmw";
        b = map + "b.xml";
        fs::copy_file(kplib::ProgramDir() + "Voorbeeld.lmw", a);
        fs::copy_file(LMT_SAMPLE_XML, b);
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", a});
        ASSERT_TRUE(app->Start(0, nullptr));
        frame = app->Frame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(app->GetCurrentDocument()->GetPathName(), a);
        frame->resize(1200, 800);
        frame->show();
        // The questions are answered by the test.
        kplib::SetMessageBoxUi(nullptr);
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        KPLIB_SetQuestionsAllowed(1);
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        CFileDialogEx::SetTestAnswer(nullptr);
        if (app) {
            ZetGewijzigd(0);
            if (app->GetCurrentDocument()) app->GetCurrentDocument()->SetModifiedFlag(false);
            UndoLijstenLegen();
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        std::error_code ec;
        fs::remove_all(map, ec);
    }

    // An edit as the engineer makes it: support 3 (beam 2, at 0 m) moved to 6 m in the supports table.
    void VerplaatsSteunpunt3() {
        frame->Action(20517)->trigger();
        QWidget* tabel = InvoerTabelVenster(kTabelSteunpunten);
        ASSERT_NE(tabel, nullptr);
        ASSERT_GE(SteunpuntAantal(g_Model), 3);
        Typ(tabel, 2, 3, "6", 4);
        ASSERT_DOUBLE_EQ(GetSteunpuntPositie(g_Model, 2), 6.0);
        ASSERT_TRUE(IsProjectGewijzigd());
        ASSERT_EQ(UndoLijst_StapTekst(GetUndoLijst(), UndoLijst_AantalStappen(GetUndoLijst()) - 1), "Wijziging steunpunt:3");
    }
    void Open(const std::string& pad) {
        CFileDialogEx::SetTestAnswer(&pad);
        frame->Action(14003)->trigger();
        CFileDialogEx::SetTestAnswer(nullptr);
    }
};

// Open A, edit, New: the save question with its text; No leaves A's file byte for byte as it was.
TEST_F(ProjectWissel, NewAsksToSaveAndNoLeavesTheFileAsItWas) {
    const std::vector<uint8_t> aVoor = Lees(a);
    VerplaatsSteunpunt3();
    const std::size_t log = kplib::MessageBoxLog().size();
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    EXPECT_TRUE(MetDialoog<CAlgGegDialog>([&] { frame->Action(14001)->trigger(); }, true));
    const auto vragen = Vragen(log);
    ASSERT_FALSE(vragen.empty());
    EXPECT_EQ(vragen.front().request.caption, "Korvane Vededode");
    EXPECT_EQ(vragen.front().request.text,
              "Wijzigingen in het project opslaan?\nProject: Voorbeeld balkrooster\nOnderdeel: \n");
    EXPECT_EQ(vragen.front().answer, IDNO);
    EXPECT_EQ(Lees(a), aVoor);
    // The new project is open, without A's name and without A's undo steps.
    EXPECT_NE(app->GetCurrentDocument()->GetPathName(), a);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 0);
}

// Open B after edits in A: A stays as it was, undo is empty and an undo attempt leaves B as it was.
TEST_F(ProjectWissel, OpeningAnotherProjectLeavesNoUndoStepThatReachesIt) {
    const std::vector<uint8_t> aVoor = Lees(a), bVoor = Lees(b);
    VerplaatsSteunpunt3();
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    Open(b);
    ASSERT_EQ(app->GetCurrentDocument()->GetPathName(), b);
    EXPECT_EQ(Lees(a), aVoor);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetRedoLijst()), 0);
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->Action(15000)->isEnabled());
    const double positie3 = GetSteunpuntPositie(g_Model, 2);
    const std::vector<uint8_t> model = SchrijfProjectBytes(g_Model);
    frame->ExecuteCommand(15000);
    EXPECT_EQ(KpUndoVoerUit(0), 0);
    EXPECT_DOUBLE_EQ(GetSteunpuntPositie(g_Model, 2), positie3);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), model);
    // B's file is as it was, also when it is saved by the question of the next open.
    EXPECT_EQ(Lees(b), bVoor);
    EXPECT_FALSE(IsProjectGewijzigd());
}

// "Yes" to the question saves the file that was opened, in its own format: an XML project whose general data
// name another (binary) file is saved as XML into itself, and the other file is not touched.
TEST_F(ProjectWissel, YesSavesTheOpenedFileInItsOwnFormatNeverThePathInsideTheProject) {
    const std::string c = map + "c.lmw";
    fs::copy_file(a, c);
    const std::vector<uint8_t> cVoor = Lees(c);
    std::string xml = LeesTekst(b);
    const std::size_t f = xml.find("File=\"\"");
    ASSERT_NE(f, std::string::npos);
    xml.replace(f, 7, "File=\"" + c + "\"");
    Schrijf(b, xml);
    Open(b);  // A is unchanged: no question
    ASSERT_EQ(app->GetCurrentDocument()->GetPathName(), b);
    ASSERT_EQ(KpTekst(g_Model.g_AlgGeg.File), c);  // the path inside the project
    KpZetTekst(g_Model.g_AlgGeg.Project, "Gewijzigd");
    ZetGewijzigd(1);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_TRUE(MetDialoog<CAlgGegDialog>([&] { frame->Action(14001)->trigger(); }, true));
    EXPECT_EQ(Lees(c), cVoor);
    const std::string opgeslagen = LeesTekst(b);
    EXPECT_EQ(opgeslagen.rfind("<?xml", 0), 0u) << opgeslagen.substr(0, 40);
    EXPECT_NE(opgeslagen.find("Project=\"Gewijzigd\""), std::string::npos);
    // ... and it opens again.
    std::vector<VrArchiveMelding> meldingen;
    EXPECT_TRUE(LaadProjectXml(b, &meldingen, false, true));
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Gewijzigd");
}

// With the bundled XML sample open, New makes a new project (the sample's general data hold no file name).
TEST_F(ProjectWissel, NewWorksWithTheBundledSample) {
    Open(b);
    ASSERT_EQ(app->GetCurrentDocument()->GetPathName(), b);
    const std::vector<uint8_t> bVoor = Lees(b);
    KpZetTekst(g_Model.g_AlgGeg.Description, "Gewijzigd onderdeel");
    ZetGewijzigd(1);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    EXPECT_TRUE(MetDialoog<CAlgGegDialog>([&] { frame->Action(14001)->trigger(); }, true));
    EXPECT_NE(app->GetCurrentDocument()->GetPathName(), b);
    EXPECT_NE(KpTekst(g_Model.g_AlgGeg.Description), "Gewijzigd onderdeel");
    EXPECT_EQ(Lees(b), bVoor);
}

// Every question that guards the project's data is shown with its text; answered with Cancel or No it
// changes nothing. A missing text gives no box at all and fails here.
struct Vraaggeval {
    const char* naam;
    std::function<void(ProjectWissel&)> stel;  // the situation before the question (may be empty)
    std::function<void(ProjectWissel&)> actie;
    int antwoord;
    const char* begin;  // the question's text starts so
};

TEST_F(ProjectWissel, EveryGuardQuestionIsShownWithItsText) {
    auto bewerk = [](ProjectWissel& t) { t.VerplaatsSteunpunt3(); };
    auto menu = [](uint32_t id) { return [id](ProjectWissel& t) { t.frame->Action(id)->trigger(); }; };
    const Vraaggeval gevallen[] = {
        {"nieuw", bewerk, menu(14001), IDCANCEL, "Wijzigingen in het project opslaan?\nProject: "},
        {"nieuw via bibliotheek", bewerk, menu(14002), IDCANCEL, "Wijzigingen in het project opslaan?\nProject: "},
        {"xml importeren", bewerk, menu(14008), IDCANCEL, "Wijzigingen in het project opslaan?\nProject: "},
        {"openen", bewerk, [](ProjectWissel& t) { t.Open(t.b); }, IDCANCEL, "Wijzigingen in "},
        {"afsluiten", bewerk, menu(57665), IDCANCEL, "Wijzigingen in "},
        {"overschrijven", {},
         [](ProjectWissel& t) {
             CFileDialogEx::SetTestAnswer(&t.b);
             t.frame->Action(14005)->trigger();
             CFileDialogEx::SetTestAnswer(nullptr);
         },
         IDNO, "/"},
        {"balk met steunpunten verwijderen", {},
         [](ProjectWissel&) { EXPECT_FALSE(BalkVerwijderen(g_Model, 0)); }, IDNO, "Er zitten nog 1 of meer steunpunten onder balknr. 1!"},
        {"steunpunttype verwijderen", [](ProjectWissel&) { ASSERT_GE(SteunpuntTypeToevoegen(g_Model), 1); },
         [](ProjectWissel&) { EXPECT_FALSE(SteunpuntTypeVerwijder(g_Model, 1)); }, IDNO, "Wilt u steunpunttype nr:2 verwijderen?"},
    };
    for (const Vraaggeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        if (g.stel) g.stel(*this);
        const std::vector<uint8_t> model = SchrijfProjectBytes(g_Model), aVoor = Lees(a), bVoor = Lees(b);
        const std::string pad = app->GetCurrentDocument()->GetPathName();
        const std::size_t log = kplib::MessageBoxLog().size();
        kplib::GetHeadlessMessageBoxUi().QueueAnswer(g.antwoord);
        // A command that went on without asking would open the next dialog: it is closed, the test fails.
        EXPECT_FALSE(MetDialoog<CAlgGegDialog>([&] { g.actie(*this); }, false));
        const auto vragen = Vragen(log);
        ASSERT_FALSE(vragen.empty());
        const kplib::MessageBoxRequest& v = vragen.front().request;
        EXPECT_FALSE(v.caption.empty());
        EXPECT_EQ(v.text.rfind(g.begin, 0), 0u) << v.text;
        EXPECT_EQ(v.text.find("??"), std::string::npos) << v.text;
        EXPECT_NE(v.type & MB_TYPEMASK, static_cast<unsigned>(MB_OK)) << "a question has a choice";
        // Nothing changed: the project, its files, the document.
        EXPECT_EQ(SchrijfProjectBytes(g_Model), model);
        EXPECT_EQ(Lees(a), aVoor);
        EXPECT_EQ(Lees(b), bVoor);
        EXPECT_EQ(app->GetCurrentDocument()->GetPathName(), pad);
        EXPECT_TRUE(frame->isVisible());
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
    }
}

// The general-data dialog opened from the menu shows the project's values in a page that fits the dialog.
TEST_F(ProjectWissel, GeneralDataDialogShowsTheProjectsValues) {
    KpZetTekst(g_Model.g_AlgGeg.ProjectNr, "P-17");
    KpZetTekst(g_Model.g_AlgGeg.Description, "Vloer boven de kelder");
    bool gezien = false;
    EXPECT_TRUE(MetDialoog<CAlgGegDialog>(
        [&] { frame->Action(20301)->trigger(); }, false, [&](CAlgGegDialog& dlg) {
            QApplication::processEvents();
            QWidget* page = dlg.GetDescription()->pageWindow;
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisible());
            const struct { int id; const char* tekst; } velden[] = {
                {kAgProjectNr, "P-17"}, {kAgProject, "Voorbeeld balkrooster"}, {kAgOnderdeel, "Vloer boven de kelder"}};
            for (const auto& v : velden) {
                auto* e = qobject_cast<QLineEdit*>(VrDlgItem(page, v.id));
                ASSERT_NE(e, nullptr) << v.id;
                EXPECT_EQ(e->text().toStdString(), v.tekst);
                EXPECT_TRUE(e->isVisible()) << v.id;
                EXPECT_GE(e->height(), e->minimumSizeHint().height()) << v.id;
                // Inside the page and inside the dialog: the engineer sees it without resizing.
                const QRect inDialog(e->mapTo(&dlg, QPoint(0, 0)), e->size());
                EXPECT_TRUE(dlg.rect().contains(inDialog)) << v.id;
                EXPECT_TRUE(page->rect().contains(QRect(e->mapTo(page, QPoint(0, 0)), e->size()))) << v.id;
            }
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgNormNL))->isChecked());
            Bewaar(&dlg, "algemene_gegevens_uit_menu");
            gezien = true;
        }));
    EXPECT_TRUE(gezien);
}

// After undo and redo every window shows the model as it is: grid line 3 made oblique and put back, the
// beams that end on it follow, the drawing is that of the model, and the open tables stay open with their
// rows refilled.
TEST_F(ProjectWissel, UndoAndRedoRedrawTheModelAndKeepTheTablesOpen) {
    frame->Action(20517)->trigger();  // the supports table
    frame->Action(20401)->trigger();  // the grid-lines table
    QWidget* stramienen = InvoerTabelVenster(kTabelStramienen);
    ASSERT_NE(stramienen, nullptr);
    ASSERT_TRUE(frame->GetPane(1)->isVisible());
    ASSERT_TRUE(frame->GetPane(8)->isVisible());
    ASSERT_EQ(KpTekst(KpModel_Stramienen(g_Model)->At<Stramien>(5)->Description), "3");
    auto balken = [] {
        std::vector<float> c;
        for (int i = 0; i < GetAantalBalken(g_Model); ++i) {
            const ::Balk& b = *GetBalk(g_Model, i);
            c.insert(c.end(), {b.rec.Xstart, b.rec.Ystart, b.rec.Xend, b.rec.Yend, b.rec.Length});
            for (int v = 0; v < b.velden->count; ++v) c.push_back(*b.velden->At<float>(v));
        }
        return c;
    };
    auto tekening = [this] {
        QApplication::processEvents();
        return app->View()->grab().toImage();
    };
    const std::vector<float> recht = balken();
    const QImage voor = tekening();
    Typ(stramienen, 5, 2, "15", 3);  // Y-begin of line 3: 12 -> 15
    ASSERT_DOUBLE_EQ(KpModel_Stramienen(g_Model)->At<Stramien>(5)->Ystart, 15.0);
    const std::vector<float> scheef = balken();
    ASSERT_NE(scheef, recht);
    const QImage bewerkt = tekening();
    ASSERT_NE(bewerkt, voor);
    Bewaar(frame, "undo_1_bewerkt");

    const struct {
        uint32_t commando;
        const std::vector<float>& balken;
        const QImage& beeld;
        const char* cel;
        const char* plaatje;
    } stappen[] = {{15000, recht, voor, "12.0000", "undo_2_ongedaan"}, {15050, scheef, bewerkt, "15.0000", "undo_3_opnieuw"}};
    for (const auto& st : stappen) {
        SCOPED_TRACE(st.plaatje);
        frame->ExecuteCommand(st.commando);
        EXPECT_EQ(balken(), st.balken);
        EXPECT_EQ(tekening(), st.beeld);
        EXPECT_TRUE(frame->GetPane(1)->isVisible());
        EXPECT_TRUE(frame->GetPane(8)->isVisible());
        EXPECT_EQ(Trim(VrGridOf(stramienen)->CellText(5, 2)), st.cel);
        Bewaar(frame, st.plaatje);
    }
}

// A refused value gets one message in words, the cell shows the stored value again with the cursor on it,
// and ending the edit elsewhere asks nothing more.
struct Weigergeval {
    const char* naam;
    uint32_t commando;  // shows the table
    std::function<QWidget*()> tabel;
    int rij, kolom;
    const char* getypt;
    const char* melding;  // the message's text starts so
};

TEST_F(ProjectWissel, ARefusedValueGetsOneMessageAndTheCellShowsTheStoredValue) {
    auto invoer = [](int soort) { return [soort] { return InvoerTabelVenster(soort); }; };
    const Weigergeval gevallen[] = {
        {"geen getal", 20502, invoer(kTabelKnopen), 0, 0, "abc", "Kolom X [m]: \"abc\" is geen getal."},
        {"buiten de balk", 20517, invoer(kTabelSteunpunten), 1, 3, "30", "Dit steunpunt valt buiten de balk"},
        {"steunpunttype bestaat niet", 20517, invoer(kTabelSteunpunten), 1, 1, "7", "Steunpunttype 7 bestaat niet."},
        {"balk bestaat niet", 20517, invoer(kTabelSteunpunten), 1, 2, "9", "Balk 9 bestaat niet."},
        {"negatieve E-modulus", 20303, [] { return MaterialenTabel_Context()->window; }, 0, kMatKolEmodulus, "-5",
         "Kolom "},
    };
    for (const Weigergeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        frame->Action(g.commando)->trigger();
        QWidget* tabel = g.tabel();
        ASSERT_NE(tabel, nullptr);
        CVrGrid* grid = VrGridOf(tabel);
        const std::string opgeslagen = grid->CellText(g.rij, g.kolom);
        const std::vector<uint8_t> model = SchrijfProjectBytes(g_Model);
        const std::size_t log = kplib::MessageBoxLog().size();
        Typ(tabel, g.rij, g.kolom, g.getypt, g.kolom + 1);
        auto vragen = Vragen(log);
        ASSERT_EQ(vragen.size(), 1u);
        EXPECT_EQ(vragen[0].request.text.rfind(g.melding, 0), 0u) << vragen[0].request.text;
        EXPECT_EQ(SchrijfProjectBytes(g_Model), model);
        EXPECT_EQ(grid->CellText(g.rij, g.kolom), opgeslagen);
        VrTabelCel nu{0, 0, 0, nullptr};
        grid->Send(VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&nu));
        EXPECT_EQ(nu.row, g.rij);
        EXPECT_EQ(nu.column, g.kolom);
        // Ending the edit from elsewhere (a click on the drawing) brings no second message.
        EXPECT_EQ(VrTabelEndEdit(), 1);
        EXPECT_EQ(Vragen(log).size(), 1u);
    }
}

// A value still being typed when the program ends is dropped without a message.
TEST_F(ProjectWissel, NoMessageWhileTheProgramEnds) {
    frame->Action(20517)->trigger();
    CVrGrid* grid = VrGridOf(InvoerTabelVenster(kTabelSteunpunten));
    ASSERT_NE(grid, nullptr);
    VrTabelCel c{3, 1, 0, nullptr};
    grid->Send(VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    grid->BeginEdit();
    grid->SetEditorText("30");
    const std::size_t log = kplib::MessageBoxLog().size();
    ZetGewijzigd(0);
    app->GetCurrentDocument()->SetModifiedFlag(false);
    app->ExitInstance();
    app.reset();
    EXPECT_TRUE(Vragen(log).empty()) << Vragen(log).front().request.text;
}

}  // namespace
