// The undo store as the started program wires it: an edit through the loads, a dialog table and a pane
// table each make one undo step, and undo through the frame command, the dialogs' route and the
// toolbar drop-down gives back the project's bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "KpBelasting.h"
#include "KpInvoerBalken.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpModelRecords.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "KpUndoDiensten.h"
#include "KpVeldLasten.h"
#include "VrGrid.h"
#include "VrStdDlg.h"
#include "VrTabelUi.h"
#include "VrUndoDropDown.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

template <class T> intptr_t P(T* p) { return reinterpret_cast<intptr_t>(p); }

// Where two project images first differ (their size when they are equal).
std::size_t EersteVerschil(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i == a.size() && i == b.size() ? a.size() : i;
}

// A node table over the model's nodes (columns X and Y), as a dialog table or a pane table.
struct KnoopTabel {
    Knoop buffer{};
    VrTabelColumn cols[2];
    VrVarRecord rec[3];
    VrTabelDesc desc;
    VrTabelContext ctx;
    QWidget parent;
    explicit KnoopTabel(bool dialog) {
        cols[0].offset = 0, cols[0].length = 10, cols[1].offset = 10, cols[1].length = 10;
        rec[0].type = VRV_DOUBLE, rec[0].kind = VRC_EDIT, rec[0].format = "%.3f", rec[0].variable = &buffer.X,
        rec[0].controlId = 1;
        rec[1].type = VRV_DOUBLE, rec[1].kind = VRC_EDIT, rec[1].format = "%.3f", rec[1].variable = &buffer.Y,
        rec[1].controlId = 2;
        rec[2].controlId = -1;
        desc.rowLength = 20, desc.columnCount = 2, desc.columns = cols, desc.maxRows = 999;
        if (dialog) desc.callback = VrTabelDialogCallback;
        ctx.id = kUndoKnoop, ctx.rows = KpModel_Knopen(g_Model), ctx.rowBuffer = &buffer, ctx.columns = cols,
        ctx.description = &desc, ctx.records = rec, ctx.rowCommands = 1, ctx.undoOn = dialog ? 1 : 0;
        std::strcpy(ctx.titles, "Knopen;Nr;X;Y");
        parent.resize(300, 200);
    }
    bool Maak() {
        if (!VrTabelCreateWindow(&parent, &ctx, 0, 0, 300, 200, 5, nullptr)) return false;
        VrTabelReload(&ctx);
        return true;
    }
    void Huidig(int r, int c) {
        VrTabelCel cel{c, r, 0, nullptr};
        VrGridSend(ctx.window, VRG_SET_CURRENT, 0, P(&cel));
    }
};

// The popup of the menu bar whose first item is `id` or one of the items its filler puts there.
QMenu* Popup(CMainFrame* f, uint32_t id) {
    std::vector<QMenu*> stapel;
    for (QAction* a : f->MenuBarActions())
        if (a->menu()) stapel.push_back(a->menu());
    while (!stapel.empty()) {
        QMenu* m = stapel.back();
        stapel.pop_back();
        const QList<QAction*> items = m->actions();
        if (!items.isEmpty()) {
            const uint32_t eerste = items.front()->data().toUInt();
            if (eerste == id || (id != 450 && eerste > id && eerste <= id + 26) || (id == 450 && eerste > id && eerste < 530))
                return m;
        } else if (m->property("lmtCombinaties").toBool() && id == 450) {
            return m;
        }
        for (QAction* a : items)
            if (a->menu()) stapel.push_back(a->menu());
    }
    return nullptr;
}

class UndoBedrading : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<CLmtApp>();
        app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(app->Start(0, nullptr));
        frame = app->Frame();
        ASSERT_NE(frame, nullptr);
        UndoLijstenLegen();
        // Every edit marks the project modified, and undo leaves it so: compare with a modified project.
        ZetGewijzigd(1);
        voor = SchrijfProjectBytes(g_Model);
    }
    void TearDown() override {
        UndoLijstenLegen();
        if (app) app->ExitInstance();
        app.reset();
        ReSetProgramXmlFileLocation(nullptr);
    }
    static int Stappen() { return UndoLijst_AantalStappen(GetUndoLijst()); }
    // Undoing a node edit recomputes the beams from their references, as the node operations do (the
    // sample holds the beam points it was written with): compare from a model whose beams follow them.
    void BalkenVolgenReferenties() {
        HerberekenBalkCoordinaten(g_Model);
        voor = SchrijfProjectBytes(g_Model);
    }
    std::unique_ptr<CLmtApp> app;
    CMainFrame* frame = nullptr;
    std::vector<uint8_t> voor;
};

TEST_F(UndoBedrading, TheStartInstallsTheStoreForLoadsDialogsTablesAndDropDowns) {
    EXPECT_EQ(&BelUndo(), &KpBelastingUndoDienst());
    EXPECT_EQ(VrTabelGetUndoStore(), &KpTabelUndoDienstVan());
    EXPECT_EQ(VrGetUndoLijst(0), &KpUndoLijstDienstVan(0));
    EXPECT_EQ(VrGetUndoLijst(1), &KpUndoLijstDienstVan(1));
    EXPECT_EQ(VrTabelText(0), "Fout");  // the table layer's texts are loaded
}

TEST_F(UndoBedrading, ASpanLoadIsOneStepThatTheUndoCommandTakesBack) {
    ASSERT_GT(GetAantalBalken(g_Model), 0);
    ASSERT_TRUE(VeldLast_MaakInBalk(0, 0, 1, "", "", -3.0f, -3.0f, 0.0f, 1.0f, 0, true));
    const std::vector<uint8_t> na = SchrijfProjectBytes(g_Model);
    ASSERT_NE(na, voor);
    EXPECT_EQ(Stappen(), 1);
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->Action(15000)->isEnabled());
    frame->ExecuteCommand(15000);
    EXPECT_EQ(EersteVerschil(SchrijfProjectBytes(g_Model), voor), voor.size());
    QLabel* status = frame->GetStatusPane(kVrStatusPaneMessage);
    ASSERT_NE(status, nullptr);
    EXPECT_NE(status->text().indexOf("staaflast"), -1) << status->text().toStdString();
    frame->ExecuteCommand(15050);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), na);
}

// A change of a span load (here its start moved, as a drag does) is taken back whole by the undo command.
TEST_F(UndoBedrading, AChangedSpanLoadComesBackOnUndo) {
    ASSERT_GT(GetAantalBalken(g_Model), 0);
    ASSERT_TRUE(VeldLast_MaakInBalk(0, 0, 1, "", "", -3.0f, -3.0f, 0.0f, 1.0f, 0, true));
    UndoLijstenLegen();
    const std::vector<uint8_t> geplaatst = SchrijfProjectBytes(g_Model);
    UndoRegistreerOmschrijvingGlobaal(2, kUndoStaafLast, 0, 0, 0);
    ASSERT_EQ(VeldLast_Versleep(0, 0, 0, 1, 0.5f), 1);
    ASSERT_NE(SchrijfProjectBytes(g_Model), geplaatst);
    EXPECT_EQ(Stappen(), 1);
    frame->ExecuteCommand(15000);
    EXPECT_EQ(EersteVerschil(SchrijfProjectBytes(g_Model), geplaatst), geplaatst.size());
}

TEST_F(UndoBedrading, ADialogTableEditIsOneStepThatTheDialogsUndoTakesBack) {
    ASSERT_GT(KpModel_Knopen(g_Model)->count, 0);
    BalkenVolgenReferenties();
    KnoopTabel t(true);
    ASSERT_TRUE(t.Maak());
    const int refill = VrTabelRegisterRefill(kUndoKnoop, [&t](int eerste) { VrTabelRefillFrom(&t.ctx, eerste); });
    CVrGrid* grid = VrGridOf(t.ctx.window);
    ASSERT_NE(grid, nullptr);
    t.Huidig(0, 0);
    grid->BeginEdit();
    grid->SetEditorText("7.125");
    grid->MoveTo(0, 1, 0);
    grid->BeginEdit();
    grid->SetEditorText("-2.5");
    grid->MoveTo(1, 0, 0);
    EXPECT_DOUBLE_EQ(KpModel_Knopen(g_Model)->At<Knoop>(0)->X, 7.125);
    EXPECT_DOUBLE_EQ(KpModel_Knopen(g_Model)->At<Knoop>(0)->Y, -2.5);
    EXPECT_EQ(Stappen(), 1);  // the edits of one row are one step
    VrUndoLijstUi* const lijsten[2] = {VrGetUndoLijst(0), VrGetUndoLijst(1)};
    EXPECT_EQ(VrUndoRedoLast(nullptr, 0, lijsten, 0), 1);
    EXPECT_EQ(EersteVerschil(SchrijfProjectBytes(g_Model), voor), voor.size());
    // The table was refilled from the changed row.
    EXPECT_NE(std::string(VrTabelGetCellText(t.ctx.window, 0, 0)), "7.125");
    VrTabelUnregisterRefill(refill);
}

TEST_F(UndoBedrading, APaneTableInsertIsOneStepThatTheDropDownTakesBack) {
    BalkenVolgenReferenties();
    KnoopTabel t(false);
    ASSERT_TRUE(t.Maak());
    const int n = KpModel_Knopen(g_Model)->count;
    t.Huidig(0, 0);
    ASSERT_EQ(VrTabelMenuInsertRow(&t.ctx), 1);
    EXPECT_EQ(KpModel_Knopen(g_Model)->count, n + 1);
    EXPECT_EQ(Stappen(), 1);
    // The drop-down of the undo button lists the step; choosing it sends the undo command.
    CUndoMenu* menu = frame->UndoMenu(0);
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QListWidget* lijst = menu->GetMenuBar()->List();
    ASSERT_EQ(lijst->count(), 1);
    EXPECT_EQ(lijst->item(0)->text().toStdString(), "Toevoeging knoop:1");
    lijst->setCurrentRow(0);
    menu->GetMenuBar()->DoAction();
    QApplication::processEvents();
    EXPECT_EQ(KpModel_Knopen(g_Model)->count, n);
    EXPECT_EQ(EersteVerschil(SchrijfProjectBytes(g_Model), voor), voor.size());
    emit menu->aboutToShow();
    EXPECT_EQ(lijst->count(), 0);
    // The popups of the Edit menu: undo keeps its greyed first item, redo holds the step as item 15051.
    QMenu* undoPopup = Popup(frame, 15000);
    QMenu* redoPopup = Popup(frame, 15050);
    ASSERT_NE(undoPopup, nullptr);
    ASSERT_NE(redoPopup, nullptr);
    frame->OnShowPopupMenu(undoPopup);
    frame->OnShowPopupMenu(redoPopup);
    ASSERT_EQ(undoPopup->actions().size(), 1);
    EXPECT_EQ(undoPopup->actions()[0]->data().toUInt(), 15000u);
    EXPECT_FALSE(undoPopup->actions()[0]->isEnabled());
    ASSERT_EQ(redoPopup->actions().size(), 1);
    EXPECT_EQ(redoPopup->actions()[0]->data().toUInt(), 15051u);
    EXPECT_EQ(redoPopup->actions()[0]->text().toStdString(), "Toevoeging knoop:1");
    EXPECT_TRUE(redoPopup->actions()[0]->isEnabled());
    redoPopup->actions()[0]->trigger();
    EXPECT_EQ(KpModel_Knopen(g_Model)->count, n + 1);
    frame->OnShowPopupMenu(undoPopup);
    ASSERT_EQ(undoPopup->actions().size(), 1);
    EXPECT_EQ(undoPopup->actions()[0]->data().toUInt(), 15001u);
}

TEST_F(UndoBedrading, TheCombinationPopupListsTheCombinations) {
    QMenu* popup = Popup(frame, 450);
    ASSERT_NE(popup, nullptr);
    frame->OnShowPopupMenu(popup);
    EXPECT_TRUE(popup->actions().isEmpty());  // the sample has no load combinations
    VrDynArray* t = g_Model.g_pCombinaties;
    ASSERT_NE(t, nullptr);
    for (const char* naam : {"Fundamenteel", "Karakteristiek"}) {
        LoadCombination& c = *t->At<LoadCombination>(t->count++);
        c = LoadCombination{};
        KpZetTekst(c.Description, naam);
        c.Type = 1;
    }
    frame->OnShowPopupMenu(popup);
    ASSERT_EQ(popup->actions().size(), 2);
    EXPECT_EQ(popup->actions()[1]->text().toStdString(), "2: Karakteristiek");
    EXPECT_EQ(popup->actions()[1]->data().toUInt(), 451u);
    // The envelope popup gets one item per combination type present (type 1: item 4423).
    QMenu* omh = Popup(frame, 4421);
    ASSERT_NE(omh, nullptr);
    frame->OnShowPopupMenu(omh);
    std::vector<uint32_t> ids;
    for (QAction* a : omh->actions()) ids.push_back(a->data().toUInt());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 4423u), ids.end());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4423u), 1);
    frame->OnShowPopupMenu(omh);  // filled again, not twice
    ids.clear();
    for (QAction* a : omh->actions()) ids.push_back(a->data().toUInt());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4423u), 1);
    t->count = 0;
}

}  // namespace

namespace {

// The main window with the undo drop-down open (saved under $VR_SCREENSHOT_DIR when set).
TEST_F(UndoBedrading, MainWindowWithTheUndoDropDownOpen) {
    frame->resize(1100, 700);
    frame->show();
    QApplication::processEvents();
    ASSERT_TRUE(VeldLast_MaakInBalk(0, 0, 1, "", "", -3.0f, -3.0f, 0.0f, 1.0f, 0, true));
    KnoopTabel t(false);
    ASSERT_TRUE(t.Maak());
    t.Huidig(0, 0);
    ASSERT_EQ(VrTabelMenuInsertRow(&t.ctx), 1);
    t.Huidig(1, 0);
    ASSERT_EQ(VrTabelMenuInsertRow(&t.ctx), 1);
    frame->UpdateCommandUI();
    QAction* undo = frame->FindAction(15000);
    ASSERT_NE(undo, nullptr);
    auto* knop = qobject_cast<QToolButton*>(frame->GetToolBar()->widgetForAction(undo));
    ASSERT_NE(knop, nullptr);
    EXPECT_TRUE(knop->isEnabled());
    CUndoMenu* menu = frame->UndoMenu(0);
    ASSERT_EQ(knop->menu(), menu);
    menu->popup(knop->mapToGlobal(QPoint(0, knop->height())));
    QApplication::processEvents();
    QListWidget* lijst = menu->GetMenuBar()->List();
    ASSERT_EQ(lijst->count(), 3);
    EXPECT_EQ(lijst->item(0)->text().toStdString(), "Toevoeging knoop:2");
    EXPECT_EQ(lijst->item(2)->text().toStdString(), "Toevoeging belastinggeval:1 staaflast:1 van balk:1");
    // The mouse over the second step selects the two most recent ones.
    for (int i = 0; i <= 1; ++i) lijst->item(i)->setSelected(true);
    menu->GetMenuBar()->SetLabel(QString::fromUtf8("2 acties ongedaan maken"));
    QApplication::processEvents();
    if (const char* dir = std::getenv("VR_SCREENSHOT_DIR")) {
        QPixmap shot = frame->grab();
        QPainter p(&shot);
        p.drawPixmap(frame->mapFromGlobal(menu->pos()), menu->grab());
        p.end();
        EXPECT_TRUE(shot.save(QString::fromUtf8(dir) + "/undo_dropdown.png"));
    }
    menu->close();
}

}  // namespace
