// The dialog "Voorgeschreven wapening" on the hand case (two spans of 7 m, 300 x 600, C30/37, B500B): typing
// 2x16 for the 2x20 of the first span gives "Md 137.81 > Mu 93.89" (M_Rd by hand 93.89 kNm), the automatic
// recalculation switched off shows only the two not-current lines, Cancel restores the ranges, a second layer
// on a side of one layer is refused; pictures of both pages (saved in $VR_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <cstdlib>

#include "CGrafVensterWidget.h"
#include "GrafInvoer.h"
#include "GrafVensters.h"
#include "VwapAanzicht.h"
#include "VwapDialoog.h"
#include "BetonVerificatieDialoog.h"
#include "ruzer1_verificatie.h"
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include "kplib_msgbox.h"
#include "VrResMessage.h"
#include "ruzer1_vwapmodus.h"
#include "tests/ruzer1_testmodel.h"
#include "VwapPlaatje.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "ruzer1_run.h"

using namespace ruzer1;

namespace {

QApplication* App() {
    static int argc = 1;
    static char naam[] = "vwap_ui_tests";
    static char* argv[] = {naam, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: the font and PDF machinery a test used may not outlive a destroyed application at exit.
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QApplication::instance());
}

void Bewaar(QWidget* w, const char* naam) {
    QApplication::processEvents();
    const QPixmap beeld = w->grab();
    EXPECT_FALSE(beeld.isNull()) << naam;
    EXPECT_GT(beeld.width(), 300) << naam;
    if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
        EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png")) << naam;
}

// The release the resource library must match (6.80.2).
float ProgramRelease() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

class VwapDialoogTest : public ::testing::Test {
protected:
    // The texts of the messages and of the error list come from the resource library.
    static void SetUpTestSuite() {
        vorige_ = KPLIB_GetTxtLib();
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                 nullptr);
    }
    static void TearDownTestSuite() {
        if (lib_) KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
        if (vorige_) KPLIB_SetTaal(KPLIB_GetTaal(), vorige_);
        vorige_ = nullptr;
    }
    static inline KpModule lib_ = nullptr, vorige_ = nullptr;
    void SetUp() override {
        App();
        ASSERT_NE(lib_, nullptr);
        ASSERT_NE(ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw"), nullptr);
        // bottom bars in the spans, top bars over the inner support
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5800), ruzer1test::TestBereik(1, 1, 4, 20, 4700, 9300),
               ruzer1test::TestBereik(2, 0, 2, 20, 8200, 14000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        iSetAlgInstStr("VWAP", "AutoHerReken", 1);
    }
};

TEST_F(VwapDialoogTest, StavenTypenEnDeFoutenLijst) {
    CVwapDialoog dlg(g_Model, 0, 1);
    dlg.resize(820, 560);
    dlg.show();
    ASSERT_EQ(dlg.Tabel().R1, 2);
    EXPECT_EQ(dlg.Tabel().regels[1].wapening, "2x20");
    EXPECT_TRUE(dlg.Fouten().isEmpty());
    EXPECT_NEAR(dlg.Controle().Mu / 1e6, 144.40, 0.005 * 144.40);
    Bewaar(&dlg, "vwap_aantal_en_diameters");
    ASSERT_TRUE(dlg.ZetCel(1, 2, "2x16"));
    EXPECT_EQ(dlg.Fouten(), QStringList{"Md 137.81 > Mu 93.89"});
    EXPECT_EQ(dlg.Bereiken().r[0].Diameter, 16.0);
    // its ends follow the anchorage of the new bars at the span's item (the bars alone there, short of the
    // moment): past the item's end by at least l_b,min and at most l_b,rqd of a 16 mm bar, by hand
    // 16/4 x 434.78 / 3.041 = 571.8 mm and 0.3 x 571.8 = 171.6 mm
    const WapItem& veld = GetBalkBetonResultaat(0)->resultaat[0].items[0];
    EXPECT_GE(dlg.Bereiken().r[0].Eind, veld.xEind + 171.5);
    EXPECT_LE(dlg.Bereiken().r[0].Eind, veld.xEind + 571.9);
    EXPECT_NE(dlg.Bereiken().r[0].Eind, 5800.0);
    EXPECT_DOUBLE_EQ(dlg.Bereiken().r[0].Begin, 0.0);
    Bewaar(&dlg, "vwap_aantal_en_diameters_2x16");
    dlg.Tabs()->setCurrentIndex(1);
    Bewaar(&dlg, "vwap_lengtes");
    // 5 bars of 16 in 3 bundles: a bundle takes two bars, so at most 2; the row keeps the maximum, says so, and
    // the range takes its bars
    ASSERT_TRUE(dlg.ZetCel(1, 2, "5x16 (3B)"));
    EXPECT_EQ(dlg.LaatsteMelding(), "BET_VWAP_TEVEELBUN");
    EXPECT_EQ(dlg.Tabel().regels[1].wapening, "5x16 (2B)");
    EXPECT_EQ(dlg.Bereiken().r[0].Aantal, 5.0);
    EXPECT_EQ(dlg.Bereiken().r[0].PerBundel, 2.0);
    std::string kop;
    const auto tekst = VrLoadResMessage(lib_, "BET_VWAP_TEVEELBUN", &kop);
    ASSERT_TRUE(tekst.has_value());
    EXPECT_NE(tekst->find("Het maximum wordt aangehouden"), std::string::npos) << *tekst;
    dlg.Tabs()->setCurrentIndex(0);
    Bewaar(&dlg, "vwap_bundels_teruggebracht");
    ASSERT_TRUE(dlg.ZetCel(1, 2, "2x16"));
    // a second layer on a side of one layer
    EXPECT_FALSE(dlg.ZetCel(1, 1, "2"));
    EXPECT_EQ(dlg.LaatsteMelding(), "VWAP_LAAG_INVERR");
    // Cancel: the ranges as when the page was filled (2x20)
    dlg.reject();
    EXPECT_EQ(dlg.Bereiken().r[0].Diameter, 20.0);
    EXPECT_EQ(dlg.Bereiken().r[0].Eind, 5800.0);
    EXPECT_EQ(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[0].Diameter, 20.0);
}

// The cross-section verification of the position checked (the span's 2x20 at the first item): its strength
// diagram ends at the resisting moment of the check (144.4 kNm; by hand x = 628.3 x 435 / (0.81 x 300 x 20) =
// 56 mm, z = 552 - 0.416 x 56 = 529 mm, M = 273 kN x 0.529 m = 144.5 kNm), the concrete reaches its stress at
// 3.5 per mille and nothing at 3.6, the print goes to a PDF page and the page number on; pictures of the pages.
TEST_F(VwapDialoogTest, VerificatieVanDeDoorsnede) {
    CVwapDialoog dlg(g_Model, 0, 1);
    // The button registers the section of the current position with its bars and opens the dialog.
    BetonVerificatie_Wis();
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CBetonVerificatieDlg*>(w); d && d->isVisible()) d->accept();
    });
    auto* knop = dlg.findChild<QPushButton*>(QStringLiteral("verificatie"));
    ASSERT_NE(knop, nullptr);
    knop->click();
    BetonVerificatie* v = BetonVerificatie_Get();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->zijde, 0);  // the span's bottom bars in tension
    ASSERT_TRUE(BetonVerificatie_BerekenMnk(*v, v->zijde));
    ASSERT_TRUE(v->mnkGeldig[0]);
    double grootste = 0;
    for (double M : v->mnk[0].M) grootste = std::max(grootste, std::fabs(M));
    EXPECT_NEAR(grootste, dlg.Controle().Mu, 0.01 * dlg.Controle().Mu);
    CBetonVerificatieDlg d(&dlg);
    d.show();
    ASSERT_GE(d.Materiaal()->count(), 2);
    EXPECT_EQ(d.Materiaal()->itemText(0).toStdString(), "C30/37");
    d.Materiaal()->setCurrentIndex(0);
    d.Eps()->setText("3.5");
    d.EpsGewijzigd();
    EXPECT_FALSE(d.Sigma()->text().isEmpty());
    Bewaar(&d, "verificatie_materialen");
    d.Eps()->setText("3.6");
    d.EpsGewijzigd();
    EXPECT_TRUE(d.Sigma()->text().isEmpty());
    d.Sigma()->setText("10");
    d.SigmaGewijzigd();
    EXPECT_FALSE(d.Eps()->text().isEmpty());
    d.Tabs()->setCurrentIndex(1);
    Bewaar(&d, "verificatie_mnk");
    d.Tabs()->setCurrentIndex(2);
    ASSERT_GT(d.Punt()->count(), 2);
    d.Punt()->setCurrentIndex(d.Punt()->count() - 1);
    EXPECT_EQ(d.Voorwaarde()->text().toStdString(), "Opneembaar moment bereikt");
    Bewaar(&d, "verificatie_rekken");
    // A situation whose diagram has fewer points keeps the point when it exists, else takes its last.
    d.Situatie(2)->setCurrentIndex(3);
    EXPECT_LT(d.Punt()->currentIndex(), d.Punt()->count());
    const std::string pdf = (std::filesystem::temp_directory_path() / "kplmt_verificatie_test.pdf").string();
    std::filesystem::remove(pdf);
    ZetBetonVerificatiePdfPad(pdf);
    EXPECT_TRUE(d.Afdrukken());
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(d.BladNummer()->text().toStdString(), "2");
    ZetBetonVerificatiePdfPad("");
    std::filesystem::remove(pdf);
}

TEST_F(VwapDialoogTest, ZonderAutomatischHerberekenen) {
    CVwapDialoog dlg(g_Model, 0, 1);
    dlg.ZetAutomatisch(false);
    ASSERT_TRUE(dlg.ZetCel(1, 2, "3x16"));
    EXPECT_EQ(dlg.Fouten(), (QStringList{"Resultaten zijn niet meer actueel!", "Eerst herrekenen."}));
    EXPECT_EQ(dlg.Bereiken().r[0].Diameter, 20.0);  // nothing recomputed yet
    dlg.Herbereken();
    EXPECT_TRUE(dlg.Fouten().isEmpty());
    EXPECT_NEAR(dlg.Controle().Mu / 1e6, 138.87, 0.005 * 138.87);
    // OK keeps the ranges in the beam and marks it as prescribed
    dlg.accept();
    EXPECT_EQ(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[0].Aantal, 3.0);
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent, 1);
    iSetAlgInstStr("VWAP", "AutoHerReken", 1);
}

// The first span's item split at 3.5 m into two bottom items that both carry the span's 2x20: a 2x16 typed
// into a new row at the first is applied to the second too and runs through the joint to the span item's end
// plus the minimum anchorage of a 16 mm bar (by hand 171.6 mm). With other additional bars at the second item
// (a 2x12 from 3.6 m on) the new bars stay within the first item's reach.
TEST_F(VwapDialoogTest, EenItemErnaastMetDezelfdeBijlegNeemtDeTabelOver) {
    BetonBalkData& d = *GetBalkBetonResultaat(0);
    std::vector<WapItem>& items = d.resultaat[0].items;
    ASSERT_EQ(items.size(), 3u);
    const WapItem veld = items[0];
    ASSERT_GT(veld.xEind, 4600.0);
    WapItem a = veld, b = veld;
    a.xEind = 3500;
    b.xBegin = 3500;
    b.xMaatgevend = 4500;
    b.index = veld.index + 100;
    items[0] = a;
    items.insert(items.begin() + 1, b);
    const VwapBereikTabel begin = VwapTabel_Lees(*GetBalk(g_Model, 0));
    const struct {
        bool anderBijleg;
        bool doorDeVoeg;
    } gevallen[] = {{false, true}, {true, false}};
    for (const auto& g : gevallen) {
        VwapBereikTabel t = begin;
        if (g.anderBijleg) t.r.push_back(ruzer1test::TestBereik(3, 0, 2, 12, 3600, 7000));
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
        CVwapDialoog dlg(g_Model, 0, 1);
        dlg.ZetAutomatisch(false);
        ASSERT_EQ(dlg.Tabel().R1, 2);
        ASSERT_TRUE(dlg.ZetCel(2, 1, "1"));
        ASSERT_TRUE(dlg.ZetCel(2, 2, "2x16"));
        dlg.Herbereken();
        const VwapBereik* nieuw = nullptr;
        for (const VwapBereik& r : dlg.Bereiken().r)
            if (r.Diameter == 16.0) nieuw = &r;
        ASSERT_NE(nieuw, nullptr) << g.anderBijleg;
        if (g.doorDeVoeg) {
            EXPECT_DOUBLE_EQ(nieuw->NodigEind, veld.xEind);
            EXPECT_NEAR(nieuw->Eind, veld.xEind + 171.6, 0.1);
        } else {
            EXPECT_LE(nieuw->NodigEind, 3500.0);
        }
        dlg.reject();
    }
    iSetAlgInstStr("VWAP", "AutoHerReken", 1);
}

// The view window in the mode: the three ranges of the hand case with their labels (2 x 20 = 628.3 mm2, shown
// as ceil(1.0002 x 628.3) = 629; 4 x 20 as 1257) on the band with its three supports, three click regions per
// range; a cut in mode 26 through a continuous bottom bar between the spans makes two ranges, a press beside
// every range is refused with "VWAP_KLIK_TPV_BIJLEG", Delete on a highlighted range empties it.
TEST_F(VwapDialoogTest, DeAanzichtVanDeBereikenKnippenEnWissen) {
    VwapAanzicht_Installeer();
    SetVwapModus(1);
    GrafVenster v;
    v.soort = kGrafAanzicht;
    auto teken = [&](const char* naam) {
        const QImage beeld =
            CGrafVensterWidget::Render(v, [](GrafVenster& g) { TekenVwapAanzicht(g, g_Model, 0); }, 1000, 450);
        if (const char* map = std::getenv("VR_SCREENSHOT_DIR"))
            EXPECT_TRUE(beeld.save(QString::fromUtf8(map) + "/" + naam + ".png"));
        std::vector<std::string> t;
        if (v.ctx.fig.tekening)
            for (const KpgOpdracht& o : v.ctx.fig.tekening->opdrachten)
                if (o.soort == KpgOpdracht::Tekst) t.push_back(o.tekst);
        return t;
    };
    const std::vector<std::string> teksten = teken("vwap_aanzicht");
    for (const char* w : {"2\xC3\x98" "20 (629 mm2) a", "4\xC3\x98" "20 (1257 mm2) b", "2\xC3\x98" "20 (629 mm2) c", "S1", "S2", "S3"})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), w), teksten.end()) << w;
    std::vector<int> bereiken;
    for (const KpgRegio& r : v.regios.regios)
        if (r.soort == 72) bereiken.push_back(r.element);
    EXPECT_EQ(bereiken, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));

    // one continuous bottom bar, cut at 7 m
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 14000)};
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), t));
    teken("vwap_aanzicht_doorlopend");
    const double px = kpg_X(&v.ctx, 7.0, 0);
    double py = 0;
    for (const KpgRegio& r : v.regios.regios)
        if (r.soort == 72 && r.sleutel == 1) py = 0.5 * (r.box[1] + r.box[3]);
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(GrafModusKlik(v, g_Model, 26, px, 2), GrafKlikUitslag::geweigerd);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Klik t.p.v. een bijleg wapeningsstaaf");
    EXPECT_EQ(GrafModusKlik(v, g_Model, 26, px, py), GrafKlikUitslag::geplaatst);
    const VwapBereikTabel na = VwapTabel_Lees(*GetBalk(g_Model, 0));
    ASSERT_EQ(na.Aantal(), 2);
    EXPECT_LT(na.r[0].Eind, 7000);
    EXPECT_GT(na.r[1].Begin, 7000);
    const std::vector<std::string> geknipt = teken("vwap_aanzicht_geknipt");
    EXPECT_NE(std::find(geknipt.begin(), geknipt.end(), "2\xC3\x98" "20 (629 mm2) b"), geknipt.end());

    // Delete on the right piece
    for (std::size_t i = 0; i < v.regios.regios.size(); ++i)
        if (v.regios.regios[i].soort == 72 && v.regios.regios[i].element == 1) v.highlight = static_cast<int>(i);
    ASSERT_TRUE(IsSelectieVerwijderbaar(v));
    ASSERT_TRUE(VerwijderGeselecteerd(v, g_Model));
    EXPECT_EQ(VwapTabel_Lees(*GetBalk(g_Model, 0)).r[1].Aantal, 0.0);
    EXPECT_EQ(GetBalk(g_Model, 0)->rec.PrescribedReinforcementPresent, 1);
    SetVwapModus(0);
}

TEST(VwapPlaatjeTest, PaletPerDiameter) {
    const struct {
        double d;
        int palet;
    } gevallen[] = {{6, 40}, {8, 41}, {16, 44}, {20, 45}, {25.005, 46}, {32, 47}, {14, 48}, {16.02, 48}};
    for (const auto& g : gevallen) EXPECT_EQ(VwapPaletNummer(g.d), g.palet) << g.d;
}

}  // namespace
