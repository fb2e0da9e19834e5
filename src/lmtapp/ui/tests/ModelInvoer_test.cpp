// Tests of the model input on Qt: the materials table in pane 0 and the general-data dialog, in the running program
// (pictures saved in $VR_SCREENSHOT_DIR when it is set, to be looked at).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "AlgGegDialoog.h"
#include "CGenPane.h"
#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpMaterialenTabel.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "MaterialenTabelUi.h"
#include "GrafVenster.h"
#include "LmtInvoerTabellen.h"
#include "VrDialogTemplate.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "VrDialogs.h"
#include "CVrApplicationInfo.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

void Bewaar(QWidget* w, const char* naam) {
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png")) << naam;
    }
}

struct ModelInvoer : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void SetUp() override {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
        UndoLijstenLegen();
    }
    void TearDown() override {
        ZetGewijzigd(0);
        UndoLijstenLegen();
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        VR_SettingDeleteKey("init", "GebouwType", GetProgramXmlFile());
        ReSetProgramXmlFileLocation(nullptr);
    }
};

TEST_F(ModelInvoer, MaterialsTableTypedSteelAndPicture) {
    CMainFrame* f = app->Frame();
    f->resize(1100, 700);
    f->show();
    for (const char* naam : {"C30/37", "C24"}) {
        KPPRF_MatSoortRecord r;
        ASSERT_EQ(KPPRF_ReadMatSoort(0, nullptr, naam, nullptr, &r), 0);
        MaterialenTabel_VulUitBibliotheek(KpModel_Materialen(g_Model)->count, r);
    }
    const int n = KpModel_Materialen(g_Model)->count;
    f->Action(20303)->trigger();
    VrTabelContext* c = MaterialenTabel_Context();
    ASSERT_NE(c->window, nullptr);
    CVrGrid* grid = VrGridOf(c->window);
    ASSERT_NE(grid, nullptr);
    // "s235" typed as the description of the new row: steel with f_y 235.
    VrTabelCel cel{kMatKolOmschrijving, n, 0, nullptr};
    VrGridSend(c->window, VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&cel));
    grid->BeginEdit();
    grid->SetEditorText("s235");
    grid->MoveTo(n, kMatKolEmodulus, 0);
    ASSERT_EQ(KpModel_Materialen(g_Model)->count, n + 1);
    const Materiaal& m = *KpRecord<Materiaal>(KpModel_Materialen(g_Model), n);
    EXPECT_EQ(m.MaterialType, 1);
    EXPECT_DOUBLE_EQ(m.Quality, 235.0);
    EXPECT_EQ(std::string(VrTabelGetCellText(c->window, n, kMatKolSoort)).substr(0, 5), "Staal");
    EXPECT_EQ(std::string(VrTabelGetCellText(c->window, n, kMatKolEmodulus)).substr(0, 3), "210");
    // A refused number leaves the record as it was.
    grid->BeginEdit();
    grid->SetEditorText("abc");
    grid->MoveTo(n, kMatKolSG, 0);
    EXPECT_DOUBLE_EQ(m.EmodulusX, 210000.0);
    grid->CancelEditor();
    grid->Flush();
    Bewaar(f, "materialen_tabel");
    EXPECT_GE(UndoLijst_AantalStappen(GetUndoLijst()), 1);
}

TEST_F(ModelInvoer, GeneralDataDialogNormGeenAndCancel) {
    CMainFrame* f = app->Frame();
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    bool gezien = false;
    const int r = AlgemeneGegevensDialoog(f, {}, [&](CAlgGegDialog& dlg) {
        VrVarDialogDesc* d = dlg.GetDescription();
        QWidget* page = d->pageWindow;
        ASSERT_NE(page, nullptr);
        dlg.resize(700, 560);
        Bewaar(&dlg, "algemene_gegevens_algemeen");
        auto* geen = qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgNormGeen));
        ASSERT_NE(geen, nullptr);
        geen->click();
        EXPECT_TRUE(VrDlgItem(page, kAgMechanica)->isEnabled());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgMechanica))->isChecked());
        for (int id : {kAgBeton, kAgStaal, kAgHout, kAgGenereer, kAgVeiligheidsklasse})
            EXPECT_FALSE(VrDlgItem(page, id)->isEnabled()) << id;
        // Back to Eurocode (NL): the norm radios form their own group beside the calculation types.
        qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgNormNL))->click();
        qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgBeton))->click();
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgNormNL))->isChecked());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(VrDlgItem(page, kAgBeton))->isChecked());
        dlg.SelectPage(1);
        QApplication::processEvents();
        EXPECT_TRUE(VrDlgItem(d->pageWindow, kBtInklemBegin)->isEnabled());
        Bewaar(&dlg, "algemene_gegevens_beton");
        gezien = true;
        static_cast<QDialog&>(dlg).reject();
    });
    EXPECT_TRUE(gezien);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

TEST_F(ModelInvoer, NewThenCancelInTheGeneralDataBringsTheProjectBack) {
    CMainFrame* f = app->Frame();
    const int balken = GetAantalBalken(g_Model);
    ASSERT_GT(balken, 0);
    const std::string project = KpTekst(g_Model.g_AlgGeg.Project);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    ZetGewijzigd(0);
    bool geannuleerd = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<CAlgGegDialog*>(w); dlg && dlg->isVisible()) {
                // While the dialog runs the project is the new one.
                EXPECT_NE(SchrijfProjectBytes(g_Model), voor);
                geannuleerd = true;
                static_cast<QDialog*>(dlg)->reject();
            }
    });
    t.start(20);
    f->Action(14001)->trigger();
    t.stop();
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), project);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

}  // namespace

namespace {

// Library files: saved (14007) without touching the project's own name, opened (14006) as a project without a
// file, and a new project started from one (14002).
TEST_F(ModelInvoer, BibliotheekBewarenOpenenEnNieuwVanBibliotheek) {
    CMainFrame* f = app->Frame();
    f->UpdateCommandUI();
    for (uint32_t id : {14002u, 14006u, 14007u, 14008u}) EXPECT_TRUE(f->Action(id)->isEnabled()) << id;
    const std::string bibMap = g_pApplicationInfo->GetBibliotheekDir();
    std::error_code ec;
    std::filesystem::create_directories(VR_NativePath(bibMap), ec);
    const std::string bib = bibMap + "basis_modelinvoer.lmw";
    const std::string eigen = KpTekst(g_Model.g_AlgGeg.File);
    const int balken = GetAantalBalken(g_Model);
    KpZetTekst(g_Model.g_AlgGeg.Project, "Uit de bibliotheek");
    ZetGewijzigd(0);
    CFileDialogEx::SetTestAnswer(&bib);
    f->Action(14007)->trigger();
    EXPECT_TRUE(std::filesystem::exists(VR_NativePath(bib)));
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), eigen);

    f->Action(14006)->trigger();
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "");
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Uit de bibliotheek");
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
    EXPECT_NE(app->GetCurrentDocument()->GetPathName(), eigen);
    EXPECT_FALSE(IsProjectGewijzigd());

    // New via library: the general-data dialog follows and is accepted.
    ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
    ASSERT_NE(GetAantalBalken(g_Model), balken);
    bool dialoog = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<CAlgGegDialog*>(w); dlg && dlg->isVisible()) {
                dialoog = true;
                static_cast<QDialog*>(dlg)->accept();
            }
    });
    t.start(20);
    f->Action(14002)->trigger();
    t.stop();
    CFileDialogEx::SetTestAnswer(nullptr);
    EXPECT_TRUE(dialoog);
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "");
    std::filesystem::remove(VR_NativePath(bib), ec);
}

}  // namespace

namespace {

// The input-table commands show their table (in the pane that holds it) and set the graphic input mode that
// places that element.
TEST_F(ModelInvoer, InvoerCommandosTonenDeTabelEnZettenDeModus) {
    CMainFrame* f = app->Frame();
    const struct { uint32_t id; int tabel, modus; } gevallen[] = {
        {20352, kTabelStramienen, 16}, {20351, kTabelStramienen, 17}, {20502, kTabelKnopen, 24},
        {20313, kTabelBalken, 19},     {20517, kTabelSteunpunten, 1}};
    for (const auto& g : gevallen) {
        f->UpdateCommandUI();
        ASSERT_TRUE(f->Action(g.id)->isEnabled()) << g.id;
        f->Action(g.id)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(GetGrafischeInvoerModus(), g.modus) << g.id;
        const int pane = InvoerTabelPaneId(g.tabel);
        ASSERT_GE(pane, 0) << g.id;
        EXPECT_TRUE(f->GetPane(pane)->isVisible()) << g.id;
        EXPECT_EQ(InvoerTabelVenster(g.tabel)->parentWidget()->parentWidget(), f->GetPane(pane)) << g.id;
    }
    ZetGrafischeInvoerModus(0);
}

}  // namespace
