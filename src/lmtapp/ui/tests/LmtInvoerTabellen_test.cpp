// Tests of the input tables on the grid: a small grillage typed into the grid-lines, nodes, beams and supports
// tables, saved and reopened, undone to the empty project, and a picture of the tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "CVrArchive.h"
#include "KpInvoerBalken.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerStramienen.h"
#include "KpInvoerSteunpunten.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "LmtInvoerDialogen.h"
#include "LmtInvoerSchakelaar.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "LmtInvoerTabellen.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

// The project's undo store behind the table layer.
class TabelUndo : public VrTabelUndoStore {
public:
    void SetOmschrijving(const std::string& t) override { UndoSetOmschrijvingGlobaal(t); }
    std::string FormatteerOmschrijving(int op, int k, int s, int i, int b) override { return UndoFormatteerOmschrijving(op, k, s, i, b); }
    std::string ActieTekst(int a) override { return UndoActieTekst(a); }
    void Push(int op, int k, int s, int i, int b, int n, const void* d) override { UndoPushGlobaal(op, k, s, i, b, n, d); }
    void Registreer(int op, int k, int s, int i, int b, int n, const void* d) override { UndoRegistreerGlobaal(op, k, s, i, b, n, d); }
    void Remove(int k, int s, int i, int b) override { UndoVergeetEntries(GetUndoLijst(), k, s, i, b); }
    void Drop() override { UndoVerwijderLegeStap(GetUndoLijst()); }
    void SluitLaatsteStap() override { UndoSluitLaatsteStapGlobaal(); }
};

QApplication* App() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    static int argc = 1;
    static char naam[] = "lmtapp_ui_tests";
    static char* argv[] = {naam, nullptr};
    return new QApplication(argc, argv);
}

bool Bind() {
    if (KPLIB_GetTxtLib()) return true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    const float release = major + minor / 100.0f + build / 10000.0f;
    return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", release, 1, nullptr) != nullptr;
}

// Types a text into (row, column) of a table and moves on to (toRow, toColumn); whether the edit was accepted
// (a refused edit keeps the cursor on its cell, which shows the stored value again).
bool Typ(int soort, int row, int column, const char* text, int toRow, int toColumn) {
    CVrGrid* g = VrGridOf(InvoerTabelVenster(soort));
    if (!g) return false;
    VrTabelCel c{column, row, 0, nullptr};
    g->Send(VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    g->BeginEdit();
    g->SetEditorText(text);
    if (!g->MoveTo(toRow, toColumn, 0)) return false;
    VrTabelCel nu{0, 0, 0, nullptr};
    g->Send(VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&nu));
    return !(nu.row == row && nu.column == column && (row != toRow || column != toColumn));
}

std::string Cel(int soort, int row, int column) {
    CVrGrid* g = VrGridOf(InvoerTabelVenster(soort));
    return g ? g->CellText(row, column) : std::string();
}

TEST(LmtInvoerTabellen, AGrillageTypedIntoTheTablesSavesReopensAndUndoes) {
    App();
    ASSERT_TRUE(Bind());
    VrTabelInit(KPLIB_GetTxtLib());
    TabelUndo undo;
    VrTabelSetUndoStore(&undo);
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    kplib::ClearMessageBoxLog();
    ModelGewijzigd(3, 0);
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> leeg = SchrijfProjectBytes(g_Model);

    QWidget venster;
    venster.resize(900, 1000);
    auto* lay = new QVBoxLayout(&venster);
    ASSERT_TRUE(MaakInvoerTabellen(&venster));
    for (int s : {kTabelStramienen, kTabelKnopen, kTabelBalken, kTabelSteunpunten}) {
        ASSERT_NE(InvoerTabelVenster(s), nullptr) << s;
        lay->addWidget(InvoerTabelVenster(s));
        InvoerTabelVernieuw(s);
    }
    venster.show();
    // The column titles come from the header lines.
    CVrGrid* sg = VrGridOf(InvoerTabelVenster(kTabelStramienen));
    EXPECT_STREQ(sg->Column(1).title, "X-begin [m]");
    EXPECT_STREQ(VrGridOf(InvoerTabelVenster(kTabelBalken))->Column(11).title, "ToevInklJ [%]");

    // Grid lines: A and B by name (B 6 m beside A), then 1 and 2 across them.
    ASSERT_TRUE(Typ(kTabelStramienen, 0, 0, "A", 0, 1));
    ASSERT_TRUE(Typ(kTabelStramienen, 1, 0, "B", 1, 1));
    EXPECT_EQ(Cel(kTabelStramienen, 1, 2), "6.0000");
    ASSERT_TRUE(Typ(kTabelStramienen, 2, 0, "1", 2, 1));
    ASSERT_TRUE(Typ(kTabelStramienen, 2, 1, "0", 2, 2));
    ASSERT_TRUE(Typ(kTabelStramienen, 2, 2, "-1", 2, 3));
    ASSERT_TRUE(Typ(kTabelStramienen, 2, 3, "0", 2, 4));
    ASSERT_TRUE(Typ(kTabelStramienen, 2, 4, "7", 2, 0));
    ASSERT_TRUE(Typ(kTabelStramienen, 3, 0, "2", 3, 1));
    ASSERT_TRUE(Typ(kTabelStramienen, 3, 1, "6", 3, 2));
    ASSERT_TRUE(Typ(kTabelStramienen, 3, 3, "6", 3, 4));
    ASSERT_EQ(StramienAantal(g_Model), 4);
    // A name that exists is refused and the cell stays.
    EXPECT_FALSE(Typ(kTabelStramienen, 3, 0, "a", 3, 1));
    VrGridOf(InvoerTabelVenster(kTabelStramienen))->CancelEditor();
    // A node and three beams.
    ASSERT_TRUE(Typ(kTabelKnopen, 0, 0, "3", 0, 1));
    ASSERT_TRUE(Typ(kTabelKnopen, 0, 1, "6", 0, 0));
    ASSERT_TRUE(Typ(kTabelBalken, 0, 0, "L1", 0, 1));
    ASSERT_TRUE(Typ(kTabelBalken, 0, 1, "A;1", 0, 2));
    ASSERT_TRUE(Typ(kTabelBalken, 0, 2, "A;2", 0, 3));
    ASSERT_TRUE(Typ(kTabelBalken, 1, 1, "B 1", 1, 2));
    ASSERT_TRUE(Typ(kTabelBalken, 1, 2, "B;2", 1, 3));
    EXPECT_FALSE(Typ(kTabelBalken, 2, 1, "5", 2, 2));  // node 5 does not exist: the cursor stays
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout");
    VrGridOf(InvoerTabelVenster(kTabelBalken))->CancelEditor();
    ASSERT_TRUE(Typ(kTabelBalken, 2, 1, "A;1", 2, 2));
    ASSERT_TRUE(Typ(kTabelBalken, 2, 2, "1", 2, 3));
    ASSERT_EQ(GetAantalBalken(g_Model), 3);
    EXPECT_EQ(Cel(kTabelBalken, 1, 5), "WDM");
    // Supports at both ends of beam 1.
    ASSERT_EQ(SteunpuntTypeToevoegen(g_Model), 0);
    ASSERT_TRUE(Typ(kTabelSteunpunten, 0, 1, "1", 0, 2));
    ASSERT_TRUE(Typ(kTabelSteunpunten, 0, 2, "1", 0, 3));
    ASSERT_TRUE(Typ(kTabelSteunpunten, 1, 1, "1", 1, 3));
    EXPECT_FALSE(Typ(kTabelSteunpunten, 1, 3, "6,5", 1, 4));
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Dit steunpunt valt buiten de balk\nBalk lengte:6.000000");
    VrGridOf(InvoerTabelVenster(kTabelSteunpunten))->CancelEditor();
    ASSERT_TRUE(Typ(kTabelSteunpunten, 1, 3, "6", 1, 4));
    ASSERT_EQ(SteunpuntAantal(g_Model), 2);
    EXPECT_EQ(GetBalk(g_Model, 0)->velden->count, 1);

    // Disabling while a modal state holds the counter waits for its end.
    InvoerSchakelaar().NestingOp();
    SchakelInvoerTabellenIn();
    EXPECT_FALSE(InvoerTabelVenster(kTabelBalken)->isEnabled());
    InvoerSchakelaar().NestingAf();
    EXPECT_TRUE(InvoerTabelVenster(kTabelBalken)->isEnabled());

    const char* plaatje = std::getenv("LMT_INVOER_SCREENSHOT");
    if (plaatje) venster.grab().save(QString::fromUtf8(plaatje));

    // Saved and reopened: the same bytes.
    ModelGewijzigd(3, 0);
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> vol = SchrijfProjectBytes(g_Model);
    CVrArchive ar;
    ASSERT_TRUE(ar.OpenMemory(vol, false));
    KpModel terug;
    ASSERT_TRUE(LeesProjectStroom(ar, terug, kLeesOpenen, "tabellen.lmw").ok);
    EXPECT_TRUE(SchrijfProjectBytes(terug) == vol);

    // Closing after a load keeps the grid-lines table; an ordinary close hides it.
    SluitInvoerTabellen(1);
    EXPECT_TRUE(InvoerTabelVenster(kTabelStramienen)->isVisible());
    EXPECT_FALSE(InvoerTabelVenster(kTabelBalken)->isVisible());
    HeropenInvoerTabellen();
    EXPECT_TRUE(InvoerTabelVenster(kTabelBalken)->isVisible());
    SluitInvoerTabellen(0);
    EXPECT_FALSE(InvoerTabelVenster(kTabelStramienen)->isVisible());

    // Undoing every step gives the empty project again.
    while (UndoLijst_AantalStappen(GetUndoLijst()) > 0) ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    ModelGewijzigd(3, 0);
    ModelGewijzigd(10, 1);
    EXPECT_TRUE(SchrijfProjectBytes(g_Model) == leeg);

    VernietigInvoerTabellen();
    VrTabelSetUndoStore(nullptr);
    UndoLijstenLegen();
}

// The current cell of a table.
std::pair<int, int> Huidig(int soort) {
    VrTabelCel c{0, 0, 0, nullptr};
    VrGridSend(InvoerTabelVenster(soort), VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
    return {c.row, c.column};
}

TEST(LmtInvoerTabellen, TheBeamsCursorStopsAtABlankReferenceAndMakesTheNextBeam) {
    App();
    ASSERT_TRUE(Bind());
    VrTabelInit(KPLIB_GetTxtLib());
    TabelUndo undo;
    VrTabelSetUndoStore(&undo);
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 12, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "B", 0, 6, 12, 6, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "1", 0, 0, 0, 6, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 3, "2", 6, 0, 6, 6, 1, false));
    QWidget venster;
    auto* lay = new QVBoxLayout(&venster);
    ASSERT_TRUE(MaakInvoerTabellen(&venster));
    lay->addWidget(InvoerTabelVenster(kTabelBalken));
    InvoerTabelVernieuw(kTabelBalken);
    venster.show();
    ASSERT_TRUE(Typ(kTabelBalken, 0, 0, "L1", 0, 1));
    ASSERT_TRUE(Typ(kTabelBalken, 0, 1, "A;1", 0, 2));
    // Down from the end reference: the next beam is made and the cursor waits at its start reference.
    ASSERT_TRUE(Typ(kTabelBalken, 0, 2, "A;2", 1, 2));
    ASSERT_EQ(GetAantalBalken(g_Model), 2);
    EXPECT_EQ(Huidig(kTabelBalken), std::make_pair(1, 1));
    EXPECT_EQ(Cel(kTabelBalken, 1, 0), Balk_StelNaamVoor(g_Model, 1));
    EXPECT_EQ(Cel(kTabelBalken, 1, 5), "WDM");
    // A jump past the blank end reference stops at it.
    ASSERT_TRUE(Typ(kTabelBalken, 1, 1, "B;1", 1, 6));
    EXPECT_EQ(Huidig(kTabelBalken), std::make_pair(1, 2));
    ASSERT_TRUE(Typ(kTabelBalken, 1, 2, "B;2", 1, 6));
    EXPECT_EQ(Huidig(kTabelBalken), std::make_pair(1, 6));
    // Down from a connection code: the next beam, with this code, the cursor at its start reference.
    ASSERT_TRUE(Typ(kTabelBalken, 1, 6, "WDV:1e4", 2, 6));
    ASSERT_EQ(GetAantalBalken(g_Model), 3);
    EXPECT_EQ(Huidig(kTabelBalken), std::make_pair(2, 1));
    EXPECT_EQ(Cel(kTabelBalken, 2, 6), "WDV:1e4");
    VernietigInvoerTabellen();
    VrTabelSetUndoStore(nullptr);
    UndoLijstenLegen();
}

// A new project with one 10 m beam between the grid-line crossings A;1 and A;2, the table layer ready.
void EenBalkVanTienMeter() {
    App();
    ASSERT_TRUE(Bind());
    VrTabelInit(KPLIB_GetTxtLib());
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 10, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "1", 0, 0, 0, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "2", 10, 0, 10, 5, 1, false));
    ASSERT_EQ(BalkZetCel(g_Model, 0, 1, "A;1"), kInvoerGeaccepteerd);
    ASSERT_EQ(BalkZetCel(g_Model, 0, 2, "A;2"), kInvoerGeaccepteerd);
}

TEST(LmtInvoerTabellen, TheSectorsTableShowsFromAndToInItsRowHeader) {
    ASSERT_NO_FATAL_FAILURE(EenBalkVanTienMeter());
    ASSERT_TRUE(SteunpuntTypeBewaar(g_Model, 0, SteunpuntTypeStandaard()));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 0.0));
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 10.0));
    ASSERT_TRUE(SectorSplits(g_Model, 0, 3.0, 0));
    ASSERT_TRUE(SectorSplits(g_Model, 0, 6.5, 1));
    QWidget venster;
    venster.resize(900, 200);
    auto* lay = new QVBoxLayout(&venster);
    ASSERT_TRUE(MaakInvoerTabellen(&venster));
    lay->addWidget(InvoerTabelVenster(kTabelSectoren));
    InvoerTabelVernieuw(kTabelSectoren);
    venster.show();
    CVrGrid* g = VrGridOf(InvoerTabelVenster(kTabelSectoren));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->RealRows(), 3);
    EXPECT_EQ(g->RowHeaderText(0), " S1+0.000    S1+3.000");
    EXPECT_EQ(g->RowHeaderText(1), " S1+3.000    S2-3.500");
    EXPECT_EQ(g->RowHeaderText(2), " S2-3.500    S2+0.000");
    EXPECT_EQ(g->model()->headerData(2, Qt::Vertical).toString().toStdString(), " S2-3.500    S2+0.000");
    EXPECT_EQ(g->CellText(1, 0), "3.500");
    // A support moved: the header follows after the refill.
    ASSERT_EQ(SteunpuntZetCel(g_Model, 1, 3, "6.5"), kInvoerGeaccepteerd);
    InvoerTabelVernieuw(kTabelSectoren);
    EXPECT_EQ(g->RowHeaderText(2), " S2+0.000    S2+3.500");
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
        venster.grab().save(QString::fromUtf8(std::string(map) + "/sectoren.png"));
    VernietigInvoerTabellen();
    UndoLijstenLegen();
}

TEST(LmtInvoerTabellen, TheGridLinesMenuAlignsAndSwapsTheSelectedLines) {
    App();
    ASSERT_TRUE(Bind());
    VrTabelInit(KPLIB_GetTxtLib());
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", -5, 0, 30, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "B", -5, 6, 30, 6, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "1", 0, -3, 0, 9, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 3, "2", 12, -3, 12, 9, 1, false));
    QWidget venster;
    auto* lay = new QVBoxLayout(&venster);
    ASSERT_TRUE(MaakInvoerTabellen(&venster));
    lay->addWidget(InvoerTabelVenster(kTabelStramienen));
    InvoerTabelVernieuw(kTabelStramienen);
    venster.show();
    VrTabelContext* c = InvoerTabelContext(kTabelStramienen);
    ASSERT_TRUE(c && c->onRow);
    QMenu menu;
    c->onRow(c, 0, VRT_ROW_MENU, reinterpret_cast<intptr_t>(&menu));
    QStringList teksten;
    for (QAction* a : menu.actions()) teksten << a->text();
    EXPECT_TRUE(teksten.contains(QStringLiteral("Uitlijnen")));
    EXPECT_TRUE(teksten.contains(QStringLiteral("Begin en eind verwisselen")));
    // Rows 1 and 2 selected: both aligned; the row of the menu (0) is left alone.
    CVrGrid* g = VrGridOf(InvoerTabelVenster(kTabelStramienen));
    g->selectionModel()->select(g->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    g->selectionModel()->select(g->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(c->onRow(c, 0, VRT_ROW_COMMAND, 11001), 1);
    EXPECT_EQ(StramienRecord(g_Model, 0)->Xstart, -5.0);
    EXPECT_EQ(Cel(kTabelStramienen, 1, 1), "0.0000");
    EXPECT_EQ(Cel(kTabelStramienen, 1, 3), "12.0000");
    EXPECT_EQ(Cel(kTabelStramienen, 2, 2), "0.0000");
    EXPECT_EQ(Cel(kTabelStramienen, 2, 4), "6.0000");
    g->clearSelection();
    ASSERT_EQ(c->onRow(c, 3, VRT_ROW_COMMAND, 11002), 1);
    EXPECT_EQ(Cel(kTabelStramienen, 3, 2), "9.0000");
    EXPECT_EQ(Cel(kTabelStramienen, 3, 4), "-3.0000");
    VernietigInvoerTabellen();
    UndoLijstenLegen();
}

// Runs f on the modal dialog as soon as it is open.
void OpDialoog(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        f(d);
    });
}

void Plaatje(QWidget* d, const char* naam) {
    if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR")) d->grab().save(QString::fromUtf8(std::string(map) + "/" + naam));
}

TEST(LmtInvoerDialogen, GeneratorCopyAndSortThroughTheirDialogs) {
    App();
    ASSERT_TRUE(Bind());
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    kplib::ClearMessageBoxLog();
    QWidget ouder;
    // Without grid lines the generator only says so.
    EXPECT_EQ(StramienGeneratorDialoog(&ouder), -1);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Er zijn nog geen stramienlijnen");
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 6, 0, 1, false));
    // An unreadable spacing text keeps the dialog open; a good one generates.
    OpDialoog([](QWidget* d) {
        Plaatje(d, "dialoog139.png");
        qobject_cast<QLineEdit*>(VrDlgItem(d, 1134))->setText("2.5*3");
        VrVarSendCommand(d, 1);
        ASSERT_TRUE(d->isVisible());
        qobject_cast<QLineEdit*>(VrDlgItem(d, 1134))->setText("2*3,5;4");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(StramienGeneratorDialoog(&ouder), 3);
    ASSERT_EQ(StramienAantal(g_Model), 4);
    EXPECT_NEAR(StramienRecord(g_Model, 3)->Ystart, 11.0, 1e-6);
    EXPECT_EQ(StramienGenerator().maten, "2*3,5;4");

    // Copy: the proposal is the next beam of the same length; a different length shows the warning.
    ASSERT_TRUE(StramienZetRecord(g_Model, 4, "1", 0, 0, 0, 12, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 5, "2", 6, 0, 6, 12, 1, false));
    for (const char* r : {"A;1", "B;1", "C;1"}) {
        const int b = GetAantalBalken(g_Model);
        ASSERT_EQ(BalkZetCel(g_Model, b, 1, r), kInvoerGeaccepteerd);
        ASSERT_EQ(BalkZetCel(g_Model, b, 2, std::string(r).substr(0, 2) + "2"), kInvoerGeaccepteerd);
    }
    ASSERT_EQ(SteunpuntTypeToevoegen(g_Model), 0);
    ASSERT_TRUE(ZetSteunpuntOpBalk(g_Model, 0, 0));
    OpDialoog([](QWidget* d) {
        auto* doel = qobject_cast<QComboBox*>(VrDlgItem(d, 1213));
        EXPECT_EQ(doel->currentIndex(), 1);
        EXPECT_FALSE(VrDlgItem(d, 1214)->isVisible());
        doel->setCurrentIndex(0);  // onto itself: refused
        VrVarSendCommand(d, 1);
        ASSERT_TRUE(d->isVisible());
        doel->setCurrentIndex(2);
        Plaatje(d, "dialoog141.png");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(KopieerBalkGegevensDialoog(&ouder, 0), 1);
    ASSERT_EQ(SteunpuntAantal(g_Model), 2);
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(1)->BeamID, 3);

    // Sorting: the renaming check box follows the beam order.
    OpDialoog([](QWidget* d) {
        qobject_cast<QRadioButton*>(VrDlgItem(d, 1276))->click();
        EXPECT_FALSE(VrDlgItem(d, 1226)->isEnabled());
        qobject_cast<QRadioButton*>(VrDlgItem(d, 1278))->click();
        EXPECT_TRUE(VrDlgItem(d, 1226)->isEnabled());
        EXPECT_FALSE(VrDlgItem(d, 1274)->isEnabled());  // fewer than two nodes
        qobject_cast<QCheckBox*>(VrDlgItem(d, 1227))->setChecked(true);
        Plaatje(d, "dialoog149.png");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(SorteerKnopenEnBalkenDialoog(&ouder), 1);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 2)->rec.Description), "3");
    EXPECT_EQ(SorteerInstellingen().balken, 2);
    UndoLijstenLegen();
}

TEST(LmtInvoerDialogen, SupportTypes) {
    App();
    ASSERT_TRUE(Bind());
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    kplib::ClearMessageBoxLog();
    QWidget ouder;
    OpDialoog([](QWidget* d) {
        // The first type: a fixed vertical translation, a minimum distance of 0.5.
        EXPECT_TRUE(qobject_cast<QRadioButton*>(VrDlgItem(d, 2145))->isChecked());
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 1152))->text(), "0.500");
        EXPECT_FALSE(VrDlgItem(d, 1276)->isEnabled());
        auto* afm = qobject_cast<QLineEdit*>(VrDlgItem(d, 1144));
        afm->setText("0.4");
        emit afm->textEdited("0.4");
        qobject_cast<QRadioButton*>(VrDlgItem(d, 2146))->click();  // Z spring
        EXPECT_TRUE(VrDlgItem(d, 1276)->isEnabled());
        qobject_cast<QListWidget*>(VrDlgItem(d, 1276))->setCurrentRow(1);  // "Trek"
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 2149))->text(), "");
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 2150))->text(), "1e+10");
        EXPECT_FALSE(VrDlgItem(d, 2149)->isEnabled());
        auto* assen = qobject_cast<QComboBox*>(VrDlgItem(d, 1282));
        assen->setCurrentIndex(1);
        emit assen->activated(1);
        EXPECT_EQ(qobject_cast<QGroupBox*>(VrDlgItem(d, 1283))->title(), "Rotatie X lokaal (Rx)");
        Plaatje(d, "dialoog140.png");
        // A minimum distance below 0.15 keeps the dialog open.
        auto* min = qobject_cast<QLineEdit*>(VrDlgItem(d, 1152));
        min->setText("0.1");
        emit min->textEdited("0.1");
        VrVarSendCommand(d, 1);
        ASSERT_TRUE(d->isVisible());
        min->setText("0.6");
        // The spin one past the last type asks, then adds a copy of the last type.
        kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
        qobject_cast<QSpinBox*>(VrDlgItem(d, 60006))->setValue(2);
        EXPECT_EQ(qobject_cast<QComboBox*>(VrDlgItem(d, 60005))->currentIndex(), 1);
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 1144))->text(), "0.4");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(SteunpuntTypenDialoog(&ouder), 1);
    ASSERT_EQ(SteunpuntTypeAantal(g_Model), 2);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Wilt u een nieuw steunpunt type toevoegen?");
    const SteunpuntType& t = *g_Model.g_pSteunpuntTypen->At<SteunpuntType>(0);
    int mm = 0;
    EXPECT_EQ(GetPaalAfmeting(t, mm), 1);
    EXPECT_EQ(mm, 400);
    EXPECT_EQ(t.Ztranslation.Type, 2);
    EXPECT_EQ(t.SpringType, 1);
    EXPECT_FLOAT_EQ(t.Ztranslation.UpperLimit, 1e10f);
    EXPECT_EQ(t.CoordinateSystem, 1);
    EXPECT_FLOAT_EQ(t.MinimumDistance, 0.6f);
    UndoLijstenLegen();
}

TEST(LmtInvoerDialogen, MovingAndRotatingAGridLine) {
    App();
    ASSERT_TRUE(Bind());
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    ASSERT_TRUE(StramienZetRecord(g_Model, 0, "A", 0, 0, 6, 0, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 1, "B", 0, 5, 6, 5, 1, false));
    ASSERT_TRUE(StramienZetRecord(g_Model, 2, "1", 0, 0, 0, 5, 1, false));
    QWidget ouder;
    OpDialoog([](QWidget* d) {
        auto* shift = qobject_cast<QLineEdit*>(VrDlgItem(d, 1231));
        shift->setText("-2");
        emit shift->textEdited("-2");
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 1230))->text(), "-2.0000");
        qobject_cast<QCheckBox*>(VrDlgItem(d, 1226))->click();
        auto* lijst = qobject_cast<QListWidget*>(VrDlgItem(d, 1235));
        ASSERT_EQ(lijst->count(), 1);
        EXPECT_EQ(lijst->item(0)->text(), "B");
        lijst->item(0)->setSelected(true);
        Plaatje(d, "dialoog146.png");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(StramienVerplaatsenDialoog(&ouder, 0), 1);
    EXPECT_NEAR(StramienRecord(g_Model, 0)->Ystart, -2.0, 1e-9);
    EXPECT_NEAR(StramienRecord(g_Model, 1)->Yend, 3.0, 1e-9);
    OpDialoog([](QWidget* d) {
        auto* toename = qobject_cast<QLineEdit*>(VrDlgItem(d, 1233));
        toename->setText("90");
        emit toename->textEdited("90");
        EXPECT_EQ(qobject_cast<QLineEdit*>(VrDlgItem(d, 1232))->text(), "180.0000");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(StramienRoterenDialoog(&ouder, 2), 1);
    EXPECT_NEAR(StramienRecord(g_Model, 2)->Xend, -5.0, 1e-9);
    EXPECT_NEAR(StramienRecord(g_Model, 2)->Yend, 0.0, 1e-9);
    // Cancel changes nothing.
    OpDialoog([](QWidget* d) { VrVarSendCommand(d, 2); });
    EXPECT_EQ(StramienVerplaatsenDialoog(&ouder, 0), 0);
    EXPECT_NEAR(StramienRecord(g_Model, 0)->Ystart, -2.0, 1e-9);
    UndoLijstenLegen();
}

}  // namespace

// The slab column of the sectors table shows only for a beam with a wide-slab floor section (group 6), through
// its default section or one of its sectors; the anchorage columns follow calculation-type bit 0x20.
TEST(LmtInvoerTabellen, TheSectorsTableShowsTheSlabColumnOnlyForWideSlabFloorBeams) {
    ASSERT_NO_FATAL_FAILURE(EenBalkVanTienMeter());
    g_Model.proj.doorsneden.assign(2, KpDoorsnede{});
    KpImgZetI16(g_Model.proj.doorsneden[0].img.data(), 202, 2);  // a concrete beam
    KpImgZetI16(g_Model.proj.doorsneden[1].img.data(), 202, 6);  // a wide-slab floor
    QWidget venster;
    auto* lay = new QVBoxLayout(&venster);
    ASSERT_TRUE(MaakInvoerTabellen(&venster));
    lay->addWidget(InvoerTabelVenster(kTabelSectoren));
    venster.show();
    CVrGrid* g = VrGridOf(InvoerTabelVenster(kTabelSectoren));
    ASSERT_NE(g, nullptr);
    struct Geval {
        int standaard;     // the beam's default section
        int sector;        // the section of its two sectors, 0: no sectors
        int berekening;    // calculation type
        bool schil, anker;
    };
    const Geval gevallen[] = {
        {1, 0, 1, false, false},
        {2, 0, 1, true, false},
        {1, 2, 1 | 0x20, true, true},
        {2, 1, 0x20, false, true},  // the sectors decide, not the default section
    };
    for (const Geval& c : gevallen) {
        Balk& b = *GetBalk(g_Model, 0);
        b.sectoren->count = 0;
        b.rec.DefaultSectionID = static_cast<int16_t>(c.standaard);
        if (c.sector) {
            ASSERT_TRUE(SectorSplits(g_Model, 0, 4.0, 1));
            ASSERT_EQ(SectorAantal(g_Model, 0), 2);
            for (int i = 0; i < 2; ++i)
                SectorRecord(g_Model, 0, i)->SectionStartID = SectorRecord(g_Model, 0, i)->SectionEndID =
                    static_cast<int16_t>(c.sector);
        }
        g_Model.g_AlgGeg.CalculationType = static_cast<int16_t>(c.berekening);
        InvoerTabelVernieuw(kTabelSectoren);
        g->Flush();
        EXPECT_EQ(!g->isColumnHidden(10), c.schil) << c.standaard << " " << c.sector;
        EXPECT_EQ(!g->isColumnHidden(8), c.anker) << c.berekening;
        EXPECT_EQ(!g->isColumnHidden(9), c.anker) << c.berekening;
        EXPECT_TRUE(g->isColumnHidden(2) && g->isColumnHidden(3) && g->isColumnHidden(4));
    }
    VernietigInvoerTabellen();
    UndoLijstenLegen();
}
