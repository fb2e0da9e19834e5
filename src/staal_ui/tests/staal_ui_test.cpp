// The steel input pages and the unity-check window on Qt (offscreen), on the bundled sample: values typed through
// the grid reach the records in their units, refused values stay in the cell as typed, and pictures of every page
// and of both windows (saved when VR_SCREENSHOT_DIR is set).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

#include "HistogramStaalDlg.h"
#include "OptimDialogen.h"
#include "StaalOptim.h"
#include "StaalHerinitOverzicht.h"
#include "StaalReviewDlg.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpUndo.h"
#include "KpXmlProject.h"
#include "StaalHistogram.h"
#include "StaalInitDlg.h"
#include "StaalGeg.h"
#include "StaalInitGegevens.h"
#include "VrDialogTemplate.h"
#include "StaalInvoer.h"
#include "GrafVenster.h"
#include "StaalPaginaUi.h"
#include "StaalPaginas.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "VrFormat.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

QApplication* App() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    static int argc = 1;
    static char naam[] = "staal_ui_tests";
    static char* argv[] = {naam, nullptr};
    return new QApplication(argc, argv);
}

bool Bind() {
    if (KPLIB_GetTxtLib()) return true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    const float release = major + minor / 100.0f + build / 10000.0f;
    return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", release, 1, nullptr) != nullptr;
}

void Plaatje(QWidget* w, const char* naam) {
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png")) << naam;
    }
}

class StaalUi : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(Bind());
        SetDecimaalTeken('.');
        // the defaults of new steel elements as shipped, whatever an earlier test stored in the settings
        StlInitGeg_Schrijf(StlInitGeg{});
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        UndoLijstenLegen();
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override { StaalInvoer_Sluit(nullptr); }
    // Types a text into (row, column) of a page and moves on to (toRow, toColumn); whether the cursor left the cell.
    static bool Typ(int pagina, int row, int column, const char* text, int toRow, int toColumn) {
        CVrGrid* g = VrGridOf(StaalPagina_Venster(pagina));
        if (!g) return false;
        VrTabelCel c{column, row, 0, nullptr};
        g->Send(VRG_SET_CURRENT, 0, reinterpret_cast<intptr_t>(&c));
        g->BeginEdit();
        g->SetEditorText(text);
        g->MoveTo(toRow, toColumn, 0);
        VrTabelCel nu{0, 0, 0, nullptr};
        g->Send(VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&nu));
        return !(nu.row == row && nu.column == column);
    }
    static std::string Cel(int pagina, int row, int column) {
        CVrGrid* g = VrGridOf(StaalPagina_Venster(pagina));
        return g ? g->CellText(row, column) : std::string();
    }
};

TEST_F(StaalUi, TheLargeWindowShowsTheBarsOfTheSample) {
    auto run = std::make_unique<StaalToetsRun>(g_Model, nullptr);
    ASSERT_TRUE(StaalToetsing_Combinaties(nullptr, *run, g_Model).gelukt);
    HistStlHakenVan().lijsten = [&run]() -> const StaalUCLijsten* { return &run->UcLijsten(); };
    HistStl() = HistStlToestand{};
    HistStl().modus = 3;
    CHistogramStaalDlg* dlg = HistStl_Open(nullptr, true);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Histogrammen staal");
    EXPECT_EQ(HistStl().resultaatType, kHistStlAlles);
    Plaatje(dlg, "histogram_groot");
    // the bars are drawn: the lateral-torsional bar of 0.62 in olive, below the red line at 1.00
    QImage beeld(600, 400, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        HistStl_TekenHistogram(p, beeld.size(), 0, nullptr);
    }
    int rood = 0, olijf = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QRgb c = beeld.pixel(x, y);
            rood += c == qRgb(0xFF, 0, 0) ? 1 : 0;
            olijf += c == qRgb(0x80, 0x80, 0) ? 1 : 0;
        }
    EXPECT_GT(rood, 100);
    EXPECT_GT(olijf, 100);
    // switching to the compact window keeps the mode "Velden" and shows the envelope again
    CHistogramStaalDlg* klein = HistStl_Open(nullptr, false);
    QApplication::processEvents();
    EXPECT_EQ(HistStl_GetVenster(), klein);
    EXPECT_EQ(klein->windowTitle().toStdString(), "U.C.-lijnen staal");
    EXPECT_EQ(HistStl().modus, 3);
    Plaatje(klein, "histogram_klein");
    EXPECT_EQ(HistStl_Sluit(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(HistStl_IsOpen());
    EXPECT_EQ(HistStl_Sluit(), 0);
    HistStlHakenVan().lijsten = nullptr;
}

TEST_F(StaalUi, EveryPageShowsItsRowsAndTakesTypedValuesInItsUnits) {
    QWidget ouder;
    ouder.resize(1100, 160);
    for (int p : StaalPagina_Lijst()) {
        QWidget* w = StaalPagina_MaakVenster(&ouder, p, 1100, 160);
        ASSERT_NE(w, nullptr) << p;
        w->resize(1100, 160);
        w->show();
        Plaatje(w, ("staalpagina_" + std::to_string(p)).c_str());
    }
    // page 3: the length column is reached with "Handm."; 4.5 m is 4500 mm, also in fire
    ASSERT_TRUE(Typ(3, 0, 2, "2=Handm.", 0, 3));
    EXPECT_TRUE(Typ(3, 0, 3, "4.5", 0, 4));
    KnikGeg k = StaalLees<KnikGeg>(g_Model.proj.stlKnik.at(0));
    EXPECT_FLOAT_EQ(k.KnikLengte[0], 4500.0f);
    EXPECT_FLOAT_EQ(k.KnikLengteBijBrand[0], 4500.0f);
    EXPECT_EQ(Cel(3, 0, 3), "4.50");
    // an unreadable number stays as typed, with its message, and nothing is stored
    const KpBytes voor = g_Model.proj.stlKnik.at(0);
    EXPECT_FALSE(Typ(3, 0, 4, "abc", 0, 5));
    EXPECT_EQ(Cel(3, 0, 4), "abc");
    EXPECT_EQ(g_Model.proj.stlKnik.at(0), voor);
    EXPECT_FALSE(kplib::MessageBoxLog().empty());
    VrGridOf(StaalPagina_Venster(3))->CancelEditor();
    // page 12: a node typed in the new row is an entry with 12 mm and 3 bulkheads, the row below is the new one
    ASSERT_TRUE(g_Model.proj.stlSchotten.empty());
    EXPECT_TRUE(Typ(12, 0, 0, "2", 0, 1));
    ASSERT_EQ(g_Model.proj.stlSchotten.size(), 1u);
    EXPECT_EQ(Cel(12, 0, 0), "2");
    EXPECT_EQ(Cel(12, 0, 1), "12");
    EXPECT_EQ(Cel(12, 0, 2), "3");
    EXPECT_EQ(VrGridOf(StaalPagina_Venster(12))->RealRows(), 1);
    Plaatje(StaalPagina_Venster(12), "staalpagina_12_ingevuld");
    // page 6: 0.04 kNm is 40,000 Nmm, stored with the warning; the cursor stays
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(Typ(6, 0, 1, "0.04", 0, 3));
    EXPECT_FLOAT_EQ(StaalLees<StaalKrachtSet>(g_Model.proj.stl3dKracht.at(0)).StartBendingMoment, 40000.0f);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("0,1 kNm"), std::string::npos);
    // page 4: the cantilever model through the grid; the cursor skips the columns the model does not use
    ASSERT_TRUE(Typ(4, 0, 1, "3=Overstek met q-belasting", 0, 2));
    EXPECT_EQ(Cel(4, 0, 3), "4.920");
    EXPECT_EQ(Cel(4, 0, 5), "");
}

// The element layout: a row per beam with its elements as the range of their bars; a bar that does not exist stays
// in the cell as typed with its message, an accepted range is one undo step.
TEST_F(StaalUi, ElementLayoutPageShowsTheBarsOfEveryElement) {
    QWidget ouder;
    QWidget* w = StaalPagina_MaakVenster(&ouder, 9, 900, 120);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Cel(9, 0, 0), "1");
    EXPECT_EQ(Cel(9, 0, 1), "1");
    const std::vector<KpBytes> voor = g_Model.proj.stlVelden;
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(Typ(9, 0, 1, "3", 0, 2));
    EXPECT_EQ(Cel(9, 0, 1), "3");
    EXPECT_EQ(g_Model.proj.stlVelden, voor);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("Staaf:3 bestaat niet!"), std::string::npos);
    VrGridOf(StaalPagina_Venster(9))->CancelEditor();
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    Typ(9, 0, 1, "1", 0, 2);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    EXPECT_EQ(Cel(9, 0, 1), "1");
}

// Runs f on the modal dialog as soon as it is open.
void OpDialoog(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        f(d);
    });
}
// Runs f on the modal dialog titled `titel` once it is open, looked for every 20 ms, so that a dialog opened after
// work in between (a check run) is found however long that work takes; after a minute the test fails.
void OpDialoogMetTitel(const std::string& titel, std::function<void(QWidget*)> f, int pogingen = 3000) {
    QTimer::singleShot(20, [titel, f, pogingen] {
        QWidget* d = QApplication::activeModalWidget();
        if (d != nullptr && d->windowTitle().toStdString() == titel) {
            f(d);
            return;
        }
        if (pogingen <= 0) {
            ADD_FAILURE() << "no dialog \"" << titel << "\" opened";
            return;
        }
        OpDialoogMetTitel(titel, f, pogingen - 1);
    });
}
template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }
void Klik(QWidget* d, int id) {
    auto* b = Item<QAbstractButton>(d, id);
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

TEST_F(StaalUi, InitialDataDialogRulesAndItsDefaults) {
    KPLIB_SetQuestionsAllowed(1);
    KpProjectData* p = GetStaalAlgGeg(g_Model, 0);
    ASSERT_NE(p, nullptr);
    const StlInitGeg voor = StlInitGeg_Uit(*p);
    // "Kip is niet maatgevend" disables the spacing; a support width of 10 mm is refused; "Opslaan std." writes
    // the settings; Cancel keeps the project's data
    bool gezien = false;
    OpDialoog([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Staal initialisatie gegevens");
        Klik(d, 1265);
        EXPECT_FALSE(VrDlgItem(d, 1267)->isEnabled());
        Klik(d, 1266);
        EXPECT_TRUE(VrDlgItem(d, 1267)->isEnabled());
        Klik(d, 1262);
        Klik(d, 1269);
        EXPECT_FALSE(VrDlgItem(d, 1237)->isEnabled());
        Klik(d, 1270);
        ASSERT_TRUE(VrDlgItem(d, 1237)->isEnabled());
        Item<QLineEdit>(d, 1237)->setText("10");
        Item<QLineEdit>(d, 1267)->setText("1.5");
        kplib::ClearMessageBoxLog();
        Klik(d, 1127);  // refused: nothing written
        EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
        Item<QLineEdit>(d, 1237)->setText("120");
        Klik(d, 1127);
        Plaatje(d, "staal_initialisatie");
        gezien = true;
        Klik(d, 2);
    });
    StlInitGeg geg = voor;
    EXPECT_NE(StaalInitGegevens_Dialoog(nullptr, geg), 1);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(std::memcmp(&geg, &voor, sizeof geg), 0);
    StlInitGeg uitInstellingen = voor;
    StlInitGeg_Lees(uitInstellingen);
    EXPECT_EQ(uitInstellingen.TypeKipsteun, 1);
    EXPECT_NEAR(uitInstellingen.KipSteunAfstand, 1.5, 1e-6);
    EXPECT_EQ(uitInstellingen.TypeOpleg, 2);
    // OK: the construction type of line 6 is code 8
    OpDialoog([&](QWidget* d) {
        Item<QComboBox>(d, 1272)->setCurrentIndex(6);
        Klik(d, 1);
    });
    ASSERT_EQ(StaalInitGegevens_Dialoog(nullptr, geg), 1);
    EXPECT_EQ(geg.DrbConstrSoort, 8);
    StlInitGeg_Bevestig(g_Model, geg);
    EXPECT_EQ(StlInitGeg_Uit(*p).Bevestigd, 1);
    EXPECT_EQ(static_cast<uint16_t>(g_Model.g_AlgGeg.Status[3]), 0xFFFF);
    EXPECT_TRUE(p->stlKip.empty());
}

TEST_F(StaalUi, OptimisationDialogsFromTheOptionsToTheWriteBack) {
    KPLIB_SetQuestionsAllowed(1);
    // the options of the optimisation: 0 or 1 become 2, 30 becomes 25
    for (const auto& [tekst, n] : {std::pair<const char*, int>{"0", 2}, {"1", 2}, {"30", 25}, {"7", 7}}) {
        OpDialoog([t = tekst](QWidget* d) {
            Item<QLineEdit>(d, 1136)->setText(t);
            Klik(d, 1024);
            Klik(d, 1);
        });
        ASSERT_EQ(Optim_OptiesSubDialoog(nullptr), 1);
        EXPECT_EQ(Optim().maxAantal, n) << tekst;
        EXPECT_EQ(Optim().sorteer, 2);
    }
    Optim().maxAantal = 5;
    Optim().sorteer = 1;
    // the options per cross-section, cancelled: nothing runs
    OpDialoog([](QWidget* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Optimalisatie constructie");
        EXPECT_GT(Item<QListWidget>(d, 1075)->count(), 3);
        EXPECT_FALSE(Item<QListWidget>(d, 1075)->selectedItems().isEmpty());
        Plaatje(d, "optimalisatie_constructie");
        Klik(d, 2);
    });
    EXPECT_EQ(Optim_OptiesDialoog(nullptr), 2);
    // OK: one steel check, then the results: IPE 270 is the lightest that passes; taking it changes the
    // cross-section as one undo step and enters the profile and material page
    UndoLijstenLegen();
    bool resultaten = false;
    OpDialoog([&](QWidget* d) { Klik(d, 1); });
    OpDialoogMetTitel("Optimalisatie-resultaten", [&](QWidget* d) {
        auto* l = Item<QListWidget>(d, 1078);
        ASSERT_GT(l->count(), 0);
        EXPECT_EQ(l->currentRow(), 0);
        EXPECT_EQ(l->item(0)->text().toStdString().rfind("IPE270", 0), 0u) << l->item(0)->text().toStdString();
        Klik(d, 1077);
        EXPECT_NE(Item<QListWidget>(d, 1076)->item(0)->text().toStdString().find("--> IPE270"), std::string::npos);
        Plaatje(d, "optimalisatie_resultaten");
        resultaten = true;
        Klik(d, 1);
    });
    EXPECT_EQ(Optim_OptiesDialoog(nullptr), 1);
    EXPECT_TRUE(resultaten);
    EXPECT_EQ(StaalTekst(reinterpret_cast<const char*>(g_Model.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving), 48),
              "IPE270");
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1) << UndoLijst_StapTekst(GetUndoLijst(), 0) << " / "
                                                          << UndoLijst_StapTekst(GetUndoLijst(), 1);
    EXPECT_EQ(StaalInvoer_GetPagina(), 2);
    // undo gives the IPE 300 back
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(StaalTekst(reinterpret_cast<const char*>(g_Model.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving), 48),
              "IPE 300");
}

TEST_F(StaalUi, ReviewOfACarryOverShowsTheReasonsAndClosesWithTheLastApproval) {
    // nothing changed: nothing to review
    StaalInitDlg_WisAlleCodes(g_Model);
    EXPECT_EQ(ToonStaalInitDlg(nullptr, true), nullptr);
    // a new element: every reviewed table gives it as new
    KpProjectData& p = g_Model.proj;
    KipGeg kip = StaalLees<KipGeg>(p.stlKip.at(0));
    kip.ReInitCode = 4;
    StaalSchrijf(p.stlKip[0], kip);
    DoorbEis d = StaalLees<DoorbEis>(p.stlDrb.at(0));
    d.ReInitCode = 4;
    StaalSchrijf(p.stlDrb[0], d);
    StaalOplegSet o = StaalLees<StaalOplegSet>(p.stlOnderflens.at(0));
    o.ReInitCode = 2;
    StaalSchrijf(p.stlOnderflens[0], o);
    std::vector<std::pair<int, int>> geopend;
    StaalInitDlg_OpenTabel() = [&](int soort, int e) { geopend.emplace_back(soort, e); };
    EXPECT_EQ(StaalReview_Tabellen(g_Model, 0), (std::vector<int>{23, 24, 28}));
    EXPECT_EQ(StaalReview_Reden(4), "Dit is een nieuw veld.");
    EXPECT_EQ(StaalReview_Reden(3), "Veldindeling is gewijzigd.");
    EXPECT_EQ(StaalReview_Reden(1), "Veldlengte is gewijzigd.");
    QDialog* dlg = ToonStaalInitDlg(nullptr, true);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(StaalInitDlg_IsOpen());
    Plaatje(dlg, "staal_herinitialisaties");
    const QList<QLabel*> reden = dlg->findChildren<QLabel*>();
    bool nieuw = false;
    for (QLabel* l : reden) nieuw = nieuw || l->text() == "Dit is een nieuw veld.";
    EXPECT_TRUE(nieuw);
    // approving one element in one table at a time; the last one closes the window
    for (int i = 0; i < 3 && StaalInitDlg_IsOpen(); ++i) {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "Dit staalveld in deze tabel" && b->isVisible()) {
                b->click();
                break;
            }
        QApplication::processEvents();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(StaalInitDlg_IsOpen());
    EXPECT_FALSE(StaalInitDlg_HeeftMeldingen(g_Model));
    StaalInitDlg_OpenTabel() = nullptr;
}

TEST(StaalInitGegevens, RulesOfTheFields) {
    struct Geval {
        int balkAansl, opleg, kipsteun;
        bool afstand, onderflens;
    };
    for (const Geval& c : {Geval{1, 1, 0, false, false}, Geval{1, 1, 1, true, false}, Geval{2, 1, 2, false, true},
                           Geval{1, 3, 2, false, true}, Geval{1, 2, 1, true, true}}) {
        StlInitGeg g;
        g.TypeBalkAansl = c.balkAansl, g.TypeOpleg = c.opleg, g.TypeKipsteun = c.kipsteun;
        EXPECT_EQ(StlInitGeg_AfstandActief(g), c.afstand);
        EXPECT_EQ(StlInitGeg_OnderflensActief(g), c.onderflens);
    }
    EXPECT_EQ(StlInitGeg_LijnVanSoort(8), 6);
    EXPECT_EQ(StlInitGeg_SoortVanLijn(6), 8);
    EXPECT_EQ(StlInitGeg_SoortVanLijn(4), 4);
    StlInitGeg g;
    g.TypeOpleg = 2;
    g.SteunBreedte = 10;
    EXPECT_FALSE(StlInitGeg_Controleer(g).empty());
    g.SteunBreedte = 20;
    EXPECT_TRUE(StlInitGeg_Controleer(g).empty());
    g.TypeOpleg = 1;
    g.SteunBreedte = 0;  // not offered: not checked
    EXPECT_TRUE(StlInitGeg_Controleer(g).empty());
}

}  // namespace

// The row menus' zoom commands: the pages with a row per element zoom to its beam, the element layout also to
// the element of a cell; the overview then shows the beam (6 m along x in the sample) with its margin, and the
// beam is the current one.
TEST_F(StaalUi, RowMenusZoomTheOverviewToTheBeamOrTheElement) {
    const struct {
        int pagina;
        std::vector<int> items;
    } menus[] = {{2, {}}, {3, {kStaalZoomBalk, 0}}, {4, {kStaalZoomBalk, 0}}, {8, {kStaalZoomBalk, 0}},
                 {9, {kStaalZoomBalk, kStaalZoomVeld, 0}}, {10, {kStaalZoomBalk, 0}}, {12, {0}}};
    for (const auto& m : menus) EXPECT_EQ(StaalPagina_MenuItems(m.pagina), m.items) << m.pagina;
    GrafVenster& ov = GetOverzichtRecord();
    ov.clientBreedte = 800;
    ov.clientHoogte = 400;
    ov.beeld.zoomed = 0;
    ASSERT_TRUE(StaalPagina_Zoom(9, 0, 1, kStaalZoomVeld));
    EXPECT_EQ(ov.beeld.zoomed, 1);
    // The element of 6 m with a margin of 1.5 m: x from -1.5 to 7.5 shown, centred on 3 m.
    EXPECT_LE(ov.beeld.vx1, -1.5f + 1e-3f);
    EXPECT_GE(ov.beeld.vx2, 7.5f - 1e-3f);
    EXPECT_NEAR((ov.beeld.vx1 + ov.beeld.vx2) / 2, 3.0f, 1e-3f);
    EXPECT_EQ(g_Model.g_pBalken->current, 0);
    ov.beeld.zoomed = 0;
    EXPECT_TRUE(StaalPagina_Zoom(4, 0, 1, kStaalZoomBalk));
    EXPECT_EQ(ov.beeld.zoomed, 1);
    // A row without an element, a cell without one: nothing happens.
    ov.beeld.zoomed = 0;
    EXPECT_FALSE(StaalPagina_Zoom(4, 5, 1, kStaalZoomBalk));
    EXPECT_FALSE(StaalPagina_Zoom(9, 0, 7, kStaalZoomVeld));
    EXPECT_EQ(ov.beeld.zoomed, 0);
}
