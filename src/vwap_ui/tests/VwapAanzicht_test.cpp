// The view window in the prescribed-reinforcement mode on the hand case (two spans of 7 m, 300 x 600, C30/37,
// B500B): its tabs ("Wapening", a tab per span, "Dwarskrachtwapening"), the moment line with the shifted
// required line and the provided line (none of these lines for the moment type "Geen"), the span picture, the
// shear figure with its zones and the detail at a pressed position; a range's end dragged (one undo step, undone
// again), a drag that would put the start past the end refused, an area that does not parse refused with its
// message. Pictures in $VR_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "CGrafVensterWidget.h"
#include "GrafInvoer.h"
#include "GrafVensters.h"
#include "GrafWaardeEditor.h"
#include "KpRapportBeton.h"
#include "KpRapportJob.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "KpUndo.h"
#include "VwapAanzicht.h"
#include "VwapAanzichtPaneel.h"
#include "VwapDwarsDetailVenster.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapmodus.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

QApplication* Applicatie() {
    static int argc = 1;
    static char naam[] = "vwap_ui_tests";
    static char* argv[] = {naam, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // never destroyed: the fonts a test used may not outlive a destroyed application at exit
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QApplication::instance());
}

float Release() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

constexpr KpgRgb kGroen = KpgMaakRgb(0, 255, 0);

class VwapAanzichtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vorige_ = KPLIB_GetTxtLib();
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", Release(), 1, nullptr);
    }
    static void TearDownTestSuite() {
        if (lib_) KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
        if (vorige_) KPLIB_SetTaal(KPLIB_GetTaal(), vorige_);
        vorige_ = nullptr;
    }
    static inline KpModule lib_ = nullptr, vorige_ = nullptr;
    void SetUp() override {
        Applicatie();
        ASSERT_NE(lib_, nullptr);
        ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw"), nullptr);
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
               ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent = 1;
        g_Model.g_pBalken->current = 0;
        VwapAanzicht_Installeer();
        SetVwapModus(1);
        ZetVwapMomType(1);
        VwapAanzicht_ModusGewijzigd();
        v_.soort = kGrafAanzicht;
    }
    void TearDown() override {
        VwapAanzicht_KiesTab(g_Model, 0);
        SetVwapModus(0);
    }
    // Paints the view and returns its texts.
    std::vector<std::string> Teken(const char* naam) {
        const QImage beeld =
            CGrafVensterWidget::Render(v_, [](GrafVenster& g) { TekenVwapAanzicht(g, g_Model, 0); }, 1000, 620);
        EXPECT_FALSE(beeld.isNull());
        if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
            EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png"));
        std::vector<std::string> t;
        if (v_.ctx.fig.tekening)
            for (const KpgOpdracht& o : v_.ctx.fig.tekening->opdrachten)
                if (o.soort == KpgOpdracht::Tekst) t.push_back(o.tekst);
        return t;
    }
    int LijnenInKleur(KpgRgb kleur) const {
        int n = 0;
        if (v_.ctx.fig.tekening)
            for (const KpgOpdracht& o : v_.ctx.fig.tekening->opdrachten)
                if (o.soort == KpgOpdracht::Lijn && o.pen.kleur == kleur) ++n;
        return n;
    }
    int Regio(int soort, int element, int sleutel) const {
        for (std::size_t i = 0; i < v_.regios.regios.size(); ++i) {
            const KpgRegio& r = v_.regios.regios[i];
            if (r.soort == soort && r.element == element && r.sleutel == sleutel) return static_cast<int>(i);
        }
        return -1;
    }
    static bool Bevat(const std::vector<std::string>& t, const std::string& w) {
        return std::find(t.begin(), t.end(), w) != t.end();
    }
    static bool BevatBegin(const std::vector<std::string>& t, const std::string& w) {
        return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.rfind(w, 0) == 0; });
    }
    GrafVenster v_;
};

TEST_F(VwapAanzichtTest, DeDrieTabs) {
    EXPECT_EQ(VwapAanzicht_TabTeksten(g_Model, 0),
              (std::vector<std::string>{"Wapening", "1:Verloop 1", "2:Verloop 2", "Dwarskrachtwapening"}));
    // the moment line: the envelope, the shifted line (green) and the ranges' resistance, over the ranges
    VwapAanzicht_KiesTab(g_Model, 0);
    std::vector<std::string> t = Teken("vwap_tab_wapening");
    for (const char* w : {"Momentenlijn: Sterkte (kNm)", "benodigd (verschoven)", "aanwezig (MRd)",
                          "2\xC3\x98" "20 (629 mm2) a", "4\xC3\x98" "20 (1257 mm2) b"})
        EXPECT_TRUE(Bevat(t, w)) << w;
    EXPECT_GT(LijnenInKleur(kGroen), 0);
    // the extremes of the envelope: 245.0 over the support, 137.x in the spans
    EXPECT_TRUE(Bevat(t, "245.0"));
    // "Geen": the envelope alone
    ZetVwapMomType(3);
    t = Teken("vwap_tab_wapening_geen");
    EXPECT_TRUE(Bevat(t, "Momentenlijn: Geen (kNm)"));
    EXPECT_EQ(LijnenInKleur(kGroen), 0);
    EXPECT_FALSE(Bevat(t, "benodigd (verschoven)"));
    ZetVwapMomType(1);
    // a span: the picture of the first span only
    VwapAanzicht_KiesTab(g_Model, 1);
    EXPECT_TRUE(IsVeldWeergave());
    t = Teken("vwap_tab_veld1");
    EXPECT_TRUE(Bevat(t, "1:Verloop 1  (0.000 - 7.000 m)"));
    EXPECT_TRUE(Bevat(t, "S1"));
    EXPECT_FALSE(Bevat(t, "S3"));
    // the shear reinforcement: the zones with their stirrups, the detail at the start
    VwapAanzicht_KiesTab(g_Model, 3);
    EXPECT_TRUE(IsBalkDetailWeergave());
    t = Teken("vwap_tab_dwarskracht");
    EXPECT_TRUE(Bevat(t, "Dwarskracht detail op x = 0.000 m"));
    EXPECT_TRUE(BevatBegin(t, "\xC3\x98" "8-"));
    EXPECT_TRUE(Bevat(t, " VEd"));
    // a press in the figure at 2 m: the detail there
    const int i = Regio(73, 0, 0);
    ASSERT_GE(i, 0);
    const KpgRegio& r = v_.regios.regios[static_cast<std::size_t>(i)];
    SleepData d;
    EXPECT_EQ(RegioActie(v_, g_Model, i, kpg_X(&v_.ctx, 2.0, 0), 0.5 * (r.box[1] + r.box[3]), &d, true, true), 0);
    EXPECT_NEAR(GetDetailPositie(), 2.0, 0.01);
    // the whole verification of the zone there in the list-output window
    KpgLijstViewer* lijst = GetLijstUitvoerVenster();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(DwarskrachtDetailVenster(), lijst);
    EXPECT_TRUE(lijst->windowTitle().startsWith("Dwarskracht Detail berekening"));
    // the page through the print engine, then the beam's stirrup and shear-stress tables
    std::string pagina;
    for (const KpgPagina& p : lijst->Document().paginas)
        for (const KpgTekstRun& r : p.runs) pagina += r.tekst + "\n";
    for (const char* w : {"DWARSKRACHT berekening details", "op positie:2.000", "Art 6.2.3 VRd", "Sl,max:",
                          "\xC3\x98" "8-"})
        EXPECT_NE(pagina.find(w), std::string::npos) << w;
    // the stirrups of the zone on the page, and again in the rows of the stirrup table after it
    EXPECT_NE(pagina.find("\xC3\x98" "8-", pagina.find("Sl,max:")), std::string::npos);
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        lijst->grab().save(QString::fromUtf8(map) + "/vwap_dwarskracht_detail_lijst.png");
    t = Teken("vwap_tab_dwarskracht_detail");
    EXPECT_TRUE(BevatBegin(t, "Dwarskracht detail op x = 2.0"));
    EXPECT_TRUE(BevatBegin(t, "Zone "));
    // a position past the end is the beam's end
    ZetDetailPositie(20.0, 14.0);
    EXPECT_EQ(GetDetailPositie(), 14.0);
    ZetDetailPositie(-1.0, 14.0);
    EXPECT_EQ(GetDetailPositie(), 0.0);
}

TEST_F(VwapAanzichtTest, SlepenEnOppervlak) {
    VwapAanzicht_KiesTab(g_Model, 0);
    Teken("vwap_slepen_voor");
    // the end grip of "a" (0 .. 5800) dragged to 6.2 m
    const int eind = Regio(72, 0, 2);
    ASSERT_GE(eind, 0);
    const KpgRegio r = v_.regios.regios[static_cast<std::size_t>(eind)];
    const double py = 0.5 * (r.box[1] + r.box[3]);
    SleepData d;
    ASSERT_EQ(RegioActie(v_, g_Model, eind, 0.5 * (r.box[0] + r.box[2]), py, &d, true, true), 4);
    d.verplaatst = 1;
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    const SleepBeeld beeld = SleepRegio(v_, g_Model, eind, 4, kpg_X(&v_.ctx, 6.2, 0), py, d);
    EXPECT_EQ(beeld.tekst, "6200");
    ASSERT_TRUE(LaatRegioLos(v_, g_Model, eind, 4, kpg_X(&v_.ctx, 6.2, 0), py, d));
    EXPECT_NEAR(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[0].Eind, 6200, 1.0);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    // the start dragged past the end: refused, no step
    const VwapBereikTabel voor = VwapTabel_Lees(*GetBalk(g_Model, 0));
    EXPECT_FALSE(VwapAanzicht_ZetLengte(g_Model, 0, 6500, 6200));
    EXPECT_EQ(VwapTabel_Lees(*GetBalk(g_Model, 0)).r, voor.r);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    // undone: the end back at 5800
    ASSERT_GT(UndoLijst_VoerLaatsteUit(g_Model, 0), 0);
    EXPECT_NEAR(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[0].Eind, 5800, 1e-6);
    // a typed area that does not parse
    kplib::ClearMessageBoxLog();
    const VwapBereikTabel ervoor = VwapTabel_Lees(*GetBalk(g_Model, 0));
    EXPECT_FALSE(VwapAanzicht_ZetMm2(g_Model, nullptr, 0, "12,5x"));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("Ongeldige oppervlakte!"), std::string::npos);
    EXPECT_EQ(VwapTabel_Lees(*GetBalk(g_Model, 0)).r, ervoor.r);
}

// The view window itself: the mode's tabs replace the result tabs (and come back after it), the option panel.
TEST_F(VwapAanzichtTest, TabsVanHetAanzichtVenster) {
    CAanzichtVenster venster;
    venster.resize(900, 600);
    venster.show();
    VwapAanzicht_ModusGewijzigd();
    ASSERT_EQ(venster.OnderTabs()->count(), 4);
    EXPECT_EQ(venster.OnderTabs()->tabText(3).toStdString(), "Dwarskrachtwapening");
    EXPECT_FALSE(venster.BovensteTabs()->isVisible());
    ASSERT_NE(VwapAanzichtPaneel_Venster(), nullptr);
    EXPECT_TRUE(VwapAanzichtPaneel_Venster()->isVisible());
    venster.OnderTabs()->setCurrentIndex(2);
    EXPECT_EQ(VwapAanzicht_Tab(), 2);
    QApplication::processEvents();
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) venster.grab().save(QString::fromUtf8(map) + "/vwap_venster_veld2.png");
    venster.OnderTabs()->setCurrentIndex(0);
    QApplication::processEvents();
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR")) venster.grab().save(QString::fromUtf8(map) + "/vwap_venster_wapening.png");
    // Editing a range opens the in-place editor at its area; Enter sets the typed area (one undo step).
    CGrafVensterWidget* w = AanzichtVensterWidget();
    ASSERT_NE(w, nullptr);
    w->Herteken();
    QApplication::processEvents();
    int midden = -1;
    for (std::size_t i = 0; i < w->Record().regios.regios.size(); ++i) {
        const KpgRegio& r = w->Record().regios.regios[i];
        if (r.soort == 72 && r.element == 0 && r.sleutel == 1) midden = static_cast<int>(i);
    }
    ASSERT_GE(midden, 0);
    BewerkRegio(w->Record(), g_Model, midden, 0);
    ASSERT_NE(WaardeEditor(), nullptr);
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    QTest::keyClicks(WaardeEditor(), "777");
    QTest::keyClick(WaardeEditor(), Qt::Key_Return);
    EXPECT_EQ(WaardeEditor(), nullptr);
    EXPECT_NEAR(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[0].Mm2, 777, 1e-6);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    SetVwapModus(0);
    VwapAanzicht_ModusGewijzigd();
    EXPECT_NE(venster.OnderTabs()->tabText(0).toStdString(), "Wapening");
    EXPECT_FALSE(VwapAanzichtPaneel_Venster()->isVisible());
}

}  // namespace

// The concrete report's figures of the beam with its prescribed ranges are painted on the report's pages (the
// preview and the PDF replay the same drawings): the moment line over the ranges, then the shear figure.
TEST_F(VwapAanzichtTest, FigurenInHetRapport) {
    tagTHDC ctx;
    ctx.iOutputMode = KpRapportApparaat(kRapportVoorbeeld);
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    BetonUitvoerSelectie sel;
    for (int s : {kBetonUitvoer, kBetonGrafLangs, kBetonGrafDwars}) sel.schakelaar[static_cast<std::size_t>(s)] = 1;
    Uitvoer_BetonResultatenBalk(&ctx, g_Model, 0, sel, true);
    kpg_EndPrintJob(&ctx);
    int figuren = 0;
    for (std::size_t i = 0; i < ctx.doc->paginas.size(); ++i) {
        if (ctx.doc->paginas[i].figuren.empty()) continue;
        figuren += static_cast<int>(ctx.doc->paginas[i].figuren.size());
        QImage beeld(840, 1188, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        kpg_TekenPagina(p, *ctx.doc, static_cast<int>(i), QRectF(0, 0, 840, 1188));
        p.end();
        if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
            EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + QString("/beton_rapport_figuren_%1.png").arg(i)));
    }
    EXPECT_EQ(figuren, 2);
    std::string pdf;
    ASSERT_TRUE(kpg_PdfBytes(*ctx.doc, pdf));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
}
