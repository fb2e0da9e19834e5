// The steel chapter in the report preview of the program: the steel beam (IPE 300, S235, 6 m, 10 kN/m on the top
// flange) opened in the program, the detailed steel layout chosen, and the preview command's pages; the steel output
// dialog (command 20647): its controls follow the layout chosen, it is photographed and checked for clipped controls,
// Cancel keeps the project's selection, OK keeps the new one in the project and the preview prints what it chose.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "CVrvarDialog.h"
#include "DialoogFoto.h"
#include "KpModel.h"
#include "KpRapportStaal.h"
#include "KpgAfdruk.h"
#include "KpgLijstViewer.h"
#include "LmtRapportCommando.h"
#include "StaalInvoer.h"
#include "HistogramStaalDlg.h"
#include "LmtUiTestHulp.h"
#include "StaalHistogram.h"
#include "StaalGrafKoppeling.h"
#include "VrDialogTemplate.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

template <class T> T* Item(QWidget* d, int id) { return qobject_cast<T*>(VrDlgItem(d, id)); }

bool Aan(QWidget* d, int id)
{
    QWidget* w = VrDlgItem(d, id);
    EXPECT_NE(w, nullptr) << id;
    return w && w->isEnabled();
}

bool Gekozen(QWidget* d, int id)
{
    auto* b = Item<QAbstractButton>(d, id);
    EXPECT_NE(b, nullptr) << id;
    return b && b->isChecked();
}

void Klik(QWidget* d, int id)
{
    auto* b = Item<QAbstractButton>(d, id);
    ASSERT_NE(b, nullptr) << id;
    b->click();
    QApplication::processEvents();
}

// Runs command `commando` of the frame with `doe` on the dialog once it shows.
void DialoogVanCommando(CMainFrame* f, uint32_t commando, const std::function<void(CVrvarDialog&)>& doe)
{
    bool gezien = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<CVrvarDialog*>(w); dlg && dlg->isVisible() && !gezien) {
                gezien = true;
                doe(*dlg);
            }
    });
    t.start(20);
    ASSERT_TRUE(f->ExecuteCommand(commando));
    t.stop();
    EXPECT_TRUE(gezien);
}

class LmtStaalRapport : public ::testing::Test {
protected:
    void SetUp() override
    {
        bewaard_ = GetStaalUitvoerSelectie();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        // A copy of the sample: a test that changes the project and opens another must not save into the sources.
        std::filesystem::create_directories(kplib::CacheHome());
        const std::string kopie = kplib::CacheHome() + "staal_ligger.xml";
        std::filesystem::copy_file(LMT_STAAL_XML, kopie, std::filesystem::copy_options::overwrite_existing);
        app->SetArguments({"kplmt", kopie});
        ASSERT_TRUE(app->Start(0, nullptr));
        f = app->Frame();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        SluitLijstUitvoerVenster();
        if (app)
            app->ExitInstance();
        app.reset();
        ReSetProgramXmlFileLocation(nullptr);
        GetStaalUitvoerSelectie() = bewaard_;
    }
    std::unique_ptr<CLmtApp> app;
    CMainFrame* f = nullptr;
    StaalUitvoerSelectie bewaard_;
};

TEST_F(LmtStaalRapport, PreviewHoldsTheDetailedSteelChapter)
{
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    const std::string t = kpg_TekstUitvoer(v->Document());
    // the opening (the program's steel data: a braced frame), the element blocks in their order, the checks
    EXPECT_NE(t.find("Classificatie gehele constructie: Geschoord"), std::string::npos) << t;
    const size_t profiel = t.find("Gewalst  Klasse 1  IPE300");
    const size_t materiaal = t.find("Vloeispanning fy;d[N/mm2] : 235.00");
    const size_t kip = t.find("KIPSTABILITEIT");
    const size_t toetsing = t.find("TOETSING STABILITEIT/STERKTE");
    ASSERT_NE(profiel, std::string::npos) << t;
    ASSERT_NE(materiaal, std::string::npos) << t;
    ASSERT_NE(kip, std::string::npos) << t;
    ASSERT_NE(toetsing, std::string::npos) << t;
    EXPECT_LT(profiel, materiaal);
    EXPECT_LT(materiaal, kip);
    EXPECT_LT(kip, toetsing);
    // M_b,Rd = chi_LT,mod W_pl f_y = 0.490 x 628.5e3 x 235 = 72.4 kNm against 45 kNm
    EXPECT_TRUE(std::regex_search(t, std::regex("Moment \\[kNm\\] +: +45\\.000  Mb\\.Rd \\[kNm\\] +: +72\\.[3-5]"))) << t;
    EXPECT_NE(t.find("ueind   9.6"), std::string::npos) << t;
    // For looking at: the viewer as a picture and the report as PDF.
    if (const char* uit = std::getenv("KPLMT_RAPPORT_SCHERM")) {
        v->resize(800, 1000);
        v->grab().save(QString::fromUtf8(uit) + ".png");
        kpg_SchrijfPdf(v->Document(), std::string(uit) + ".pdf");
    }
}

// The project's default: tabular, once at the end of the run. Choosing the detailed layout enables its sections
// and disables the lists; the fire controls stay disabled; Cancel leaves the project as it was.
TEST_F(LmtStaalRapport, ControlsFollowTheLayoutAndCancelKeepsTheSelection)
{
    const StaalUitvoerSelectie voor = g_Model.proj.staalUitvoer;
    EXPECT_TRUE(f->QueryCommand(20647).enabled);  // a project with the steel check
    DialoogVanCommando(f, 20647, [](CVrvarDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Staaluitvoer");
        EXPECT_TRUE(Gekozen(&d, 2003));  // Tabellarisch
        EXPECT_TRUE(Gekozen(&d, 2007));  // once, the governing combination
        EXPECT_FALSE(Aan(&d, 2010));
        EXPECT_TRUE(Aan(&d, 2050));
        EXPECT_TRUE(Gekozen(&d, 2055));  // the unity-check list
        lmtuitest::Bewaar(&d, "staaluitvoer_tabellarisch");
        lmtuitest::GeenAfgesnedenControls(&d, "staaluitvoer");
        Klik(&d, 2002);
        EXPECT_TRUE(Aan(&d, 2010));
        EXPECT_FALSE(Aan(&d, 2050));
        EXPECT_TRUE(Gekozen(&d, 2016));  // profile data in full
        EXPECT_TRUE(Aan(&d, 2073));      // every point: a detailed choice
        for (int id : {2038, 2039, 2040, 2059})
            EXPECT_FALSE(Aan(&d, id)) << id;
        lmtuitest::Bewaar(&d, "staaluitvoer_gedetailleerd");
        Klik(&d, 2001);
        for (int id : {2010, 2050, 2005, 2071, 2074})
            EXPECT_FALSE(Aan(&d, id)) << id;
        static_cast<QDialog&>(d).reject();
    });
    EXPECT_EQ(g_Model.proj.staalUitvoer, voor);
    EXPECT_FALSE(app->GetCurrentDocument()->IsModified());
}

// OK keeps the choice in the project (marked changed), and the preview prints the detailed element report with
// the short profile block (no section properties) and without the design forces.
TEST_F(LmtStaalRapport, OkKeepsTheChoiceAndThePreviewPrintsIt)
{
    DialoogVanCommando(f, 20647, [](CVrvarDialog& d) {
        Klik(&d, 2002);  // Gedetailleerd
        Klik(&d, 2015);  // profile data: short
        Klik(&d, 2020);  // design forces: none
        Klik(&d, 2071);  // glossary
        Klik(&d, 1);
    });
    const StaalUitvoerSelectie& s = g_Model.proj.staalUitvoer;
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.combinationMode, 2);
    EXPECT_EQ(s.profiles, 1);
    EXPECT_EQ(s.forces, 0);
    EXPECT_EQ(s.verification, 2);
    EXPECT_EQ(s.glossary, 1);
    EXPECT_EQ(s.tabExtra, s.tabBuckling);
    EXPECT_TRUE(app->GetCurrentDocument()->IsModified());

    ASSERT_TRUE(f->ExecuteCommand(14053));
    KpgLijstViewer* v = GetLijstUitvoerVenster();
    ASSERT_NE(v, nullptr);
    const std::string t = kpg_TekstUitvoer(v->Document());
    EXPECT_NE(t.find("L-systeem [m]:  6.000 BC:  1 Sit:1"), std::string::npos) << t;
    EXPECT_NE(t.find("Gewalst  Klasse 1  IPE300"), std::string::npos) << t;
    EXPECT_EQ(t.find("iy:"), std::string::npos) << t;
    EXPECT_EQ(t.find("\nKRACHTEN"), std::string::npos) << t;
    EXPECT_NE(t.find("TOETSING STABILITEIT/STERKTE"), std::string::npos) << t;
    EXPECT_EQ(t.find("TOETSING SPANNINGEN"), std::string::npos) << t;
}

}  // namespace

// The steel input page of the project that was open closes when another project is opened (its table would show
// the other project's elements).
TEST_F(LmtStaalRapport, TheSteelPageOfThePreviousProjectClosesOnOpen)
{
    f->show();
    ASSERT_TRUE(f->ExecuteCommand(20619));
    QApplication::processEvents();
    ASSERT_NE(StaalInvoer_GetPagina(), 0);
    const std::string kopie = kplib::CacheHome() + "vloer_na_staal.xml";
    std::filesystem::copy_file(LMT_SAMPLE_XML, kopie, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(app->OpenProject(kopie));
    QApplication::processEvents();
    EXPECT_EQ(StaalInvoer_GetPagina(), 0);
    EXPECT_EQ(f->GetWerkModus(), 24);
}

// Staal > Histogram in a project just opened: the steel check of all combinations runs first, so the window
// opens on current results ("Herreken" greyed) instead of empty.
TEST_F(LmtStaalRapport, TheHistogramOpensOnCurrentResults)
{
    f->show();
    ASSERT_EQ(StaalGraf_ActueleRun(), nullptr);
    ASSERT_TRUE(f->ExecuteCommand(20645));
    QApplication::processEvents();
    ASSERT_TRUE(HistStl_IsOpen());
    EXPECT_NE(StaalGraf_ActueleRun(), nullptr);
    QPushButton* herreken = nullptr;
    for (QPushButton* b : HistStl_GetVenster()->findChildren<QPushButton*>())
        if (b->text() == "Herreken") herreken = b;
    ASSERT_NE(herreken, nullptr);
    EXPECT_FALSE(herreken->isEnabled());
    HistStl_Sluit();
}

// The deflection check in the histogram: the steel beam with a permanent combination beside its quasi-permanent one
// (the serviceability combinations the deflection needs), opened as a project and Staal > Histogram chosen from the
// menu. "Doorbuiging" is offered and ticked, and the beam has its deflection bar; without the permanent
// combination (the sample as it is) the box is greyed.
// Hand value: IPE 300 (Iy = 8356e4 mm4), 6 m, 10 kN/m, E = 210000 MPa: w = 5 q L^4 / (384 E I) = 9.62 mm;
// against L / 250 = 24 mm the unity is 9.62 / 24 = 0.401.
TEST_F(LmtStaalRapport, TheHistogramShowsTheDeflectionCheckWithServiceabilityCombinations)
{
    f->show();
    auto doorbuigingBox = [] {
        QCheckBox* box = nullptr;
        for (QCheckBox* b : HistStl_GetVenster()->findChildren<QCheckBox*>())
            if (b->text() == "Doorbuiging") box = b;
        return box;
    };
    lmtuitest::Kies(f, {"Invoeren", "Staal", "Histogram"});
    ASSERT_TRUE(HistStl_IsOpen());
    ASSERT_NE(doorbuigingBox(), nullptr);
    EXPECT_FALSE(doorbuigingBox()->isEnabled()) << "no permanent combination";
    HistStl_Sluit();

    std::ifstream in(LMT_STAAL_XML);
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [na, nieuw] :
         {std::pair<std::string, std::string>{"Type=\"QuasiPermanent\" />", "\n    <LoadCombination ID=\"3\" Description=\"Blijvend\" Type=\"Permanent\" />"},
          {"LoadCaseID=\"1\" IntensityType=\"Permanent\" Factor=\"1\" />\n  </LoadCombinationSets>", ""}}) {
        const std::size_t i = xml.find(na);
        ASSERT_NE(i, std::string::npos) << na;
        xml.insert(i + na.size() - (nieuw.empty() ? std::string("\n  </LoadCombinationSets>").size() : 0),
                   nieuw.empty() ? "\n    <LoadCombinationSet ID=\"3\" LoadCombinationID=\"3\" LoadCaseID=\"1\" IntensityType=\"Permanent\" Factor=\"1\" />" : nieuw);
    }
    const std::string project = kplib::CacheHome() + "staal_blijvend.xml";
    std::ofstream(project) << xml;
    ASSERT_TRUE(app->OpenProject(project));
    ASSERT_EQ(g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0, 3);
    lmtuitest::Kies(f, {"Invoeren", "Staal", "Histogram"});
    ASSERT_TRUE(HistStl_IsOpen());
    QCheckBox* doorbuiging = doorbuigingBox();
    ASSERT_NE(doorbuiging, nullptr);
    EXPECT_TRUE(doorbuiging->isEnabled());
    EXPECT_TRUE(doorbuiging->isChecked());
    EXPECT_TRUE(HistStl_Getoond(4));
    ASSERT_TRUE(HistStlHakenVan().lijsten);
    const StaalUCLijsten* lijsten = HistStlHakenVan().lijsten();
    ASSERT_NE(lijsten, nullptr);
    std::vector<int> vlaggen;
    ASSERT_EQ(HistStl_LeesSelectie(g_Model, HistStl().modus, "", vlaggen), 1);
    float waarde = -1;
    for (const HistStlStaaf& st : HistStl_Staven(*lijsten, g_Model, vlaggen, HistStl().resultaatType, 0))
        if (st.soort == 4) waarde = st.waarde;
    EXPECT_NEAR(waarde, 0.401, 0.005);
    lmtuitest::Plaatje(HistStl_GetVenster(), "histogram_doorbuiging.png");
    HistStl_Sluit();
}
