// Tests of the DXF import: names and their order, references and nodes of beam ends, the far-away
// question, the modes, skipped and refused lines, a full node table, the settings images and one undo step.
#include "KpDxfImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "KpInvoerBalken.h"
#include "KpInvoerStramienen.h"
#include "KpModelRecords.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpReferentie.h"
#include "KpUndo.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace fs = std::filesystem;

namespace {

float ProgramRelease()
{
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

std::string G(int code, const std::string& v) { return std::to_string(code) + "\n" + v + "\n"; }
std::string Getal(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// A LINE (mm); a name as extended data of application KPLMT when given.
std::string Lijn(const std::string& laag, double x1, double y1, double x2, double y2, const std::string& naam = "")
{
    std::string s = G(0, "LINE") + G(8, laag) + G(10, Getal(x1)) + G(20, Getal(y1)) + G(30, "0") + G(11, Getal(x2)) +
                    G(21, Getal(y2)) + G(31, "0");
    if (!naam.empty())
        s += G(1001, "KPLMT") + G(1000, naam);
    return s;
}

std::string Polylijn(const std::string& laag)
{
    return G(0, "LWPOLYLINE") + G(8, laag) + G(90, "2") + G(10, "0") + G(20, "0") + G(10, "1000") + G(20, "0");
}

class DxfImport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                 nullptr);
    }
    static void TearDownTestSuite()
    {
        if (lib_)
            KPLIB_CloseTaalDll(lib_);
        lib_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
        UndoLijstenLegen();
        InitNieuwProject(nullptr, false, false, true);
        kplib::ClearMessageBoxLog();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        map_ = fs::temp_directory_path() / ("kpdxfimport_" + std::to_string(::getpid()));
        fs::create_directories(map_);
        s_ = {};
        s_.Mode = 1;
        s_.Stram = 1;
        s_.balken = 1;
        s_.stram.Laag = "STRAMIEN";
        s_.stram.Xdata = 1;
        s_.stram.XdataCode = "KPLMT";
        s_.balk.Laag = "BALKEN";
        s_.balk.Xdata = 1;
        s_.balk.XdataCode = "KPLMT";
    }
    void TearDown() override
    {
        UndoLijstenLegen();
        fs::remove_all(map_);
    }

    std::string Bestand(const std::string& entiteiten)
    {
        const std::string pad = (map_ / "plan.dxf").string();
        std::ofstream(pad, std::ios::binary) << G(0, "SECTION") << G(2, "ENTITIES") << entiteiten << G(0, "ENDSEC")
                                              << G(0, "EOF");
        return pad;
    }
    int Importeer(const std::string& entiteiten) { return DxfImportUitvoeren(g_Model, s_, Bestand(entiteiten)); }

    static int Meldingen(const std::string& stuk)
    {
        int n = 0;
        for (const auto& m : kplib::MessageBoxLog())
            n += m.request.text.find(stuk) != std::string::npos;
        return n;
    }
    static std::vector<std::string> StramienNamen()
    {
        std::vector<std::string> n;
        for (int i = 0; i < StramienAantal(g_Model); ++i)
            n.push_back(GetStramienNaam(g_Model, i));
        return n;
    }

    static KpModule lib_;
    fs::path map_;
    DxfInInstellingen s_;
};
KpModule DxfImport::lib_ = nullptr;

// A grid of lines A (y = 0), B (y = 6 m), 1 (x = 0) and 2 (x = 8 m).
std::string Raster()
{
    return Lijn("STRAMIEN", 0, 0, 20000, 0, "A") + Lijn("STRAMIEN", 0, 6000, 20000, 6000, "B") +
           Lijn("STRAMIEN", 0, 0, 0, 20000, "1") + Lijn("STRAMIEN", 8000, 0, 8000, 20000, "2");
}

TEST_F(DxfImport, GridLinesSortByNameAndANamelessLineComesLastWithTheNextName)
{
    s_.balken = 0;
    ASSERT_EQ(Importeer(Lijn("STRAMIEN", 0, 0, 0, 9000, "10") + Lijn("STRAMIEN", 0, 0, 9000, 0) +
                        Lijn("STRAMIEN", 1000, 0, 1000, 9000, "9") + Lijn("STRAMIEN", 0, 5000, 9000, 5000, "A")),
              1);
    EXPECT_EQ(StramienNamen(), (std::vector<std::string>{"9", "10", "A", "B"}));
    EXPECT_EQ(Meldingen("naam niet gevonden"), 1);
    // Reversed lines run the other way after the import; mm became m.
    const Stramien* negen = StramienRecord(g_Model, 0);
    EXPECT_DOUBLE_EQ(negen->Xstart, 1.0);
    EXPECT_DOUBLE_EQ(negen->Yend, 9.0);

    InitNieuwProject(nullptr, false, false, true);
    ASSERT_EQ(Importeer(Lijn("STRAMIEN", 0, 0, 0, 9000, "ABCD") + Lijn("STRAMIEN", 9000, 0, 0, 0, "x")), 1);
    EXPECT_EQ(StramienNamen(), (std::vector<std::string>{"ABC", "x"}));
    EXPECT_DOUBLE_EQ(StramienRecord(g_Model, 1)->Xstart, 0.0);  // drawn right to left, stored left to right
    EXPECT_DOUBLE_EQ(StramienRecord(g_Model, 1)->Xend, 9.0);
}

TEST_F(DxfImport, BeamEndsOnCrossingsKeepTheirReferencesAndAFreeEndGetsANode)
{
    ASSERT_EQ(Importeer(Raster() + Lijn("BALKEN", 0, 0, 8000, 0, "B1") + Lijn("BALKEN", 0, 6000, 8000, 8000, "B2")),
              1);
    ASSERT_EQ(GetAantalBalken(g_Model), 2);
    const BalkRecord& b1 = GetBalk(g_Model, 0)->rec;
    EXPECT_EQ(KpTekst(b1.Description), "B1");
    EXPECT_NE(KpTekst(b1.PositionStart).find(';'), std::string::npos) << KpTekst(b1.PositionStart);
    EXPECT_NE(KpTekst(b1.PositionEnd).find(';'), std::string::npos) << KpTekst(b1.PositionEnd);
    EXPECT_EQ(KpTekst(b1.ConnectionCodeStart), "WDM");
    EXPECT_EQ(b1.DefaultSectionID, 1);
    EXPECT_EQ(b1.BeamID, 1);
    EXPECT_FLOAT_EQ(b1.Length, 8.0f);
    // B2 ends 2 m from the nearest crossing: a node at its own point.
    const BalkRecord& b2 = GetBalk(g_Model, 1)->rec;
    EXPECT_NE(KpTekst(b2.PositionStart).find(';'), std::string::npos);
    EXPECT_EQ(KpTekst(b2.PositionEnd), "1");
    ASSERT_EQ(KnoopAantal(g_Model), 1);
    EXPECT_DOUBLE_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->X, 8.0);
    EXPECT_DOUBLE_EQ(KpRecord<Knoop>(g_Model.g_pKnopen, 0)->Y, 8.0);
    EXPECT_EQ(b2.BeamID, 2);
    EXPECT_FLOAT_EQ(b2.Length, static_cast<float>(std::hypot(8.0, 2.0)));
}

TEST_F(DxfImport, FarAwayDrawingMovesToZeroWithOnlyThisImportsGridLines)
{
    StramienZetRecord(g_Model, 0, "P", 0, 0, 0, 10, 0, false);  // the project's own grid line
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    ASSERT_EQ(Importeer(Lijn("STRAMIEN", 250000, 100000, 260000, 100000, "A") +
                        Lijn("BALKEN", 250000, 100000, 256000, 100000, "B1")),
              1);
    EXPECT_EQ(Meldingen("x=250000.000000 y=100000.000000"), 1);
    EXPECT_FLOAT_EQ(s_.Xpos, 250000.0f);
    EXPECT_FLOAT_EQ(s_.Ypos, 100000.0f);
    const Stramien* p = StramienRecord(g_Model, 0);
    EXPECT_DOUBLE_EQ(p->Xend, 0.0);
    EXPECT_DOUBLE_EQ(p->Yend, 10.0);
    const Stramien* a = StramienRecord(g_Model, 1);
    EXPECT_DOUBLE_EQ(a->Xstart, 0.0);
    EXPECT_DOUBLE_EQ(a->Ystart, 0.0);
    EXPECT_DOUBLE_EQ(a->Xend, 10.0);
    const BalkRecord& b = GetBalk(g_Model, 0)->rec;
    EXPECT_FLOAT_EQ(b.Xstart, 0.0f);
    EXPECT_FLOAT_EQ(b.Xend, 6.0f);

    // Cancel ends the import at once; the grid lines read so far stay.
    InitNieuwProject(nullptr, false, false, true);
    s_.Xpos = s_.Ypos = 0;
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDCANCEL);
    EXPECT_EQ(Importeer(Lijn("STRAMIEN", 250000, 100000, 260000, 100000, "A") +
                        Lijn("BALKEN", 250000, 100000, 256000, 100000, "B1")),
              0);
    EXPECT_EQ(StramienAantal(g_Model), 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 0);
}

TEST_F(DxfImport, ABeamNamedLikeABeamElsewhereIsAddedInMode1AndReplacedInMode2)
{
    struct {
        int mode;
        int balken;
    } gevallen[] = {{1, 2}, {2, 1}};
    for (const auto& g : gevallen) {
        InitNieuwProject(nullptr, false, false, true);
        s_.Mode = g.mode;
        ASSERT_EQ(Importeer(Raster() + Lijn("BALKEN", 0, 0, 8000, 0, "B1")), 1);
        ASSERT_EQ(Importeer(Raster() + Lijn("BALKEN", 0, 6000, 8000, 6000, "b1")), 1);
        EXPECT_EQ(GetAantalBalken(g_Model), g.balken) << g.mode;
        EXPECT_EQ(StramienAantal(g_Model), 4) << g.mode;  // the same grid lines replaced, not added
        EXPECT_FLOAT_EQ(GetBalk(g_Model, g.balken - 1)->rec.Ystart, 6.0f);
    }
}

TEST_F(DxfImport, ShortBeamsAreSkippedAndPolylinesRefuseTheImport)
{
    ASSERT_EQ(Importeer(Raster() + Lijn("BALKEN", 0, 0, 50, 0, "K1") + Lijn("BALKEN", 0, 6000, 60, 6000, "K2") +
                        Lijn("BALKEN", 0, 0, 8000, 0, "B1")),
              1);
    EXPECT_EQ(GetAantalBalken(g_Model), 1);
    EXPECT_EQ(Meldingen("korter dan 100 [mm]"), 1);

    kplib::ClearMessageBoxLog();
    EXPECT_EQ(Importeer(Raster() + Lijn("BALKEN", 0, 0, 8000, 0, "B1") + Polylijn("BALKEN")), 0);
    EXPECT_EQ(Meldingen("XY-vlak"), 1);

    // No lines on the layers: the two messages, and the import itself succeeds without changes.
    kplib::ClearMessageBoxLog();
    InitNieuwProject(nullptr, false, false, true);
    EXPECT_EQ(Importeer(Lijn("ANDERS", 0, 0, 1000, 0)), 1);
    EXPECT_EQ(Meldingen("geen stramienlijnen gevonden"), 1);
    EXPECT_EQ(Meldingen("geen lijnvormige elementen gevonden"), 1);
    // A file that is no DXF: 0 without a message.
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(DxfImportUitvoeren(g_Model, s_, (map_ / "geen.dxf").string()), 0);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
}

TEST_F(DxfImport, AFullNodeTableStopsWithTheCapacity)
{
    for (int i = 0; i < kMaxKnopen; ++i)
        ASSERT_EQ(DxfImport_Knoop(g_Model, 100 + i, 100), i);
    EXPECT_EQ(DxfImport_Knoop(g_Model, 100, 100.0005), 0);  // an existing node within 0.001
    s_.Stram = 0;
    EXPECT_EQ(Importeer(Lijn("BALKEN", 0, 0, 5000, 0, "B1") + Lijn("BALKEN", 0, 1000, 5000, 1000, "B2")), 1);
    EXPECT_EQ(Meldingen("meer dan 500 knopen"), 1);  // the import stopped at the first beam
    EXPECT_EQ(KnoopAantal(g_Model), kMaxKnopen);
}

TEST_F(DxfImport, NameOrder)
{
    struct {
        const char* a;
        const char* b;
        int verwacht;
    } gevallen[] = {{"9", "10", -1}, {"10", "9", 1}, {"10", "10a", -1}, {"A", "10", 1}, {"", "A", 1},
                    {"  ", "", 0},   {"A", "", -1},  {"B", "a", -1},    {"2b", "2a", 1}};
    for (const auto& g : gevallen)
        EXPECT_EQ(DxfImport_VergelijkNamen(g.a, g.b), g.verwacht) << g.a << " " << g.b;
}

TEST_F(DxfImport, SettingsThroughTheStoredImagesAndOneUndoStep)
{
    DxfInInstellingen s = s_;
    s.Bestand = "/tmp/Ø plan.dxf";
    s.Xpos = 1500;
    s.balk.BlockNaam = "BNAAM";
    s.balk.GroupCode = std::string(40, 'G');
    std::array<uint8_t, kDxfInAlgLengte> alg{};
    std::array<std::array<uint8_t, kDxfInLaagLengte>, 2> lagen{};
    DxfIn_NaarBytes(s, alg, lagen);
    EXPECT_EQ(alg[5], 0xD8);  // cp1252 in the image
    EXPECT_EQ(alg[260], 1);   // Mode
    const DxfInInstellingen terug = DxfIn_UitBytes(alg, lagen);
    s.balk.GroupCode.resize(31);  // cut to the field
    EXPECT_EQ(terug, s);

    // One Ctrl+Z gives back the project byte for byte.
    ModelGewijzigd(10, 1);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    DxfInInstellingen project;
    DxfInInstellingen werk = s_;
    werk.Bestand = Bestand(Raster() + Lijn("BALKEN", 0, 0, 8000, 0, "B1"));
    ASSERT_EQ(DxfImport_Opdracht(g_Model, project, werk), 1);
    EXPECT_EQ(project.Bestand, werk.Bestand);
    EXPECT_EQ(DxfIn_UitBytes(g_Model.proj.dxfAlg, g_Model.proj.dxfZs).Bestand, werk.Bestand);
    EXPECT_EQ(GetAantalBalken(g_Model), 1);
    ModelGewijzigd(10, 1);
    EXPECT_NE(SchrijfProjectBytes(g_Model), voor);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

// Geometry outside the model's coordinate range (a coordinate of -1e308, a line from -1e300 to 1e300 mm, an origin
// that no coordinate survives) is refused before anything enters the model, the line named by layer and handle;
// once such drawings gave 8 to 10 nodes at NaN or infinity. A drawing at the edge of the range is read.
TEST_F(DxfImport, GeometryOutsideTheModelsRangeIsRefusedAndNamedWithNothingImported)
{
    struct Geval {
        const char* naam;
        std::string bestand;  // empty: the inline drawing
        float xpos;
        int verwacht;
        const char* stuk;  // part of the message naming the line
    } gevallen[] = {
        {"coordinaat -1e308", std::string(KP_TEST_DATA_DIR) + "/dxf-coordinate-minus-1e308.dxf", 0.0f, 0,
         "op laag B (handle 3F)"},
        {"lijn van -1e300 tot 1e300", std::string(KP_TEST_DATA_DIR) + "/dxf-line-1e300.dxf", 0.0f, 0,
         "x=1e+300 y=0 z=0 tot x=-1e+300 y=1e+300"},
        {"oorsprong 3e38 mm", "", 3e38f, 0, "oorsprong x=3e+38"},
        {"rand van het bereik", "", 0.0f, 1, nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SetUp();
        // A project with a grid line already: a refused import leaves it byte for byte.
        StramienZetRecord(g_Model, 0, "Z", 0, 0, 1, 0, 1, false);
        const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
        s_.Xpos = g.xpos;
        std::string pad = g.bestand;
        if (pad.empty()) {
            s_.stram.Laag = "L";
            s_.balk.Laag = "B";
            // 1e13 mm is the range's edge (1e10 m).
            pad = Bestand(Lijn("L", 0, -1000, 0, 7000, "A") + Lijn("L", -1000, 0, 1e13, 0, "1") +
                          Lijn("B", 0, 0, 6000, 0, "B1"));
        } else {
            s_.stram.Laag = "L";
            s_.balk.Laag = "B";
            s_.balk.Xdata = 0;
            s_.balk.Tekst = 1;
            s_.balk.TekstLaag = "T";
        }
        kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);  // the far-away question, when asked
        EXPECT_EQ(DxfImportUitvoeren(g_Model, s_, pad), g.verwacht);
        if (g.verwacht == 0) {
            EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
            EXPECT_EQ(Meldingen("buiten het bereik van het model"), 1);
            EXPECT_EQ(Meldingen(g.stuk), 1);
            continue;
        }
        EXPECT_EQ(Meldingen("buiten het bereik van het model"), 0);
        ASSERT_EQ(GetAantalBalken(g_Model), 1);
        for (int i = 0; i < KnoopAantal(g_Model); ++i) {
            const Knoop& k = *KpRecord<Knoop>(g_Model.g_pKnopen, i);
            EXPECT_TRUE(std::isfinite(k.X) && std::isfinite(k.Y));
        }
    }
}

}  // namespace
