// Whole drawings written as DXF files: the grid lines with their extension and bubbles, the dimension
// lines with their ticks and distances, the pile legend, the sample project's pile plan and beam plan
// (byte for byte, twice the same, read by ezdxf and printed by LibreCAD), and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "KpDocument.h"
#include "KpModel.h"
#include "GrootRooster.h"
#include "KpOnbemandeStart.h"
#include "KpRoosterBouwer.h"
#include "KpReferentie.h"
#include "Tekening.h"
#include "dxf_hulp.h"
#include "tekening_hulp.h"

namespace fs = std::filesystem;
using kprekdrvtest::Rooster;
using namespace tekentest;

namespace {

void VoegStramienToe(KpModel& m, const char* naam, double x1, double y1, double x2, double y2, int verlengingUit = 0)
{
    ::Stramien s{};
    std::strncpy(s.Description, naam, sizeof s.Description - 1);
    s.Xstart = x1;
    s.Ystart = y1;
    s.Xend = x2;
    s.Yend = y2;
    s.AcadGridLine = 1;
    s.ExtendedGridLine = verlengingUit;
    KpTabelVoegToe(KpModel_Stramienen(m), &s);
}

class Tekeningen : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = dxftest::Kladmap("tekening_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        t_ = DxfTekenStandaard();
        t_.Directory = map_.string();
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        fs::remove_all(map_);
    }
    TekenUitslag Teken(int soort, const std::vector<SteunpuntReactie>& reacties = {})
    {
        TekenBestanden b;
        b.programmaMap = KP_PROGRAMMA_DATA;
        return MaakTekeningDxf(g_Model, t_, soort, b, reacties);
    }
    // Grid lines 1, 2 and 3 across A, and D at 45 degrees; a dimension line on A between 1 and 3.
    void RasterModel(int vlaggen)
    {
        Rooster r(g_Model);
        VoegStramienToe(g_Model, "1", 0, 0, 0, 8);
        VoegStramienToe(g_Model, "2", 3, 0, 3, 8, 1);
        VoegStramienToe(g_Model, "3", 7.2, 0, 7.2, 8);
        VoegStramienToe(g_Model, "A", -1, 0, 9, 0);
        VoegStramienToe(g_Model, "D", 1, 0, 5, 4);
        t_.blokken[1].maatlijnen = {{3, -10, 0, 2, static_cast<int16_t>(vlaggen)}};
    }
    fs::path map_;
    DxfTekenInstellingen t_;
};

std::vector<std::string> Teksten(const std::vector<Entiteit>& e, const std::string& laag)
{
    std::vector<std::string> t;
    for (const auto& x : e)
        if (x.soort == "TEXT" && x.laag == laag)
            t.push_back(x.Tekst(1));
    return t;
}

TEST_F(Tekeningen, GridLinesReachTheDimensionLineAndCarryTheirBubbles)
{
    RasterModel(1);
    const TekenUitslag u = Teken(1);
    ASSERT_EQ(u.code, 1) << u.melding;
    EXPECT_EQ(u.bestand, (map_ / "Balkenpl.dxf").string());
    EXPECT_EQ(u.melding, "Het balkenplan staat in " + u.bestand + ".");
    const auto e = Entiteiten(dxftest::Lees(u.bestand));
    // The origin lies at (Xpos, Ypos) x scale = (2500, 2500).
    std::vector<const Entiteit*> lijnen;
    for (const auto& x : e)
        if (x.soort == "LINE" && x.laag == "STRAM")
            lijnen.push_back(&x);
    ASSERT_EQ(lijnen.size(), 5u);
    // Grid line 1: 10 x s = 500 plus the dimension line's offset 10 x 50 = 500 before its start.
    EXPECT_NEAR(lijnen[0]->Getal(10), 2500, 1e-6);
    EXPECT_NEAR(lijnen[0]->Getal(20), 2500 - 1000, 1e-6);
    EXPECT_NEAR(lijnen[0]->Getal(21), 2500 + 8000, 1e-6);
    // Grid line 2 has its extension switched off: it starts at its point and its bubble touches it.
    EXPECT_NEAR(lijnen[1]->Getal(20), 2500, 1e-6);
    // D at 45 degrees is not extended for the dimension line: only 10 x s.
    EXPECT_NEAR(std::hypot(lijnen[4]->Getal(10) - 3500, lijnen[4]->Getal(20) - 2500), 500, 1e-6);
    std::vector<const Entiteit*> bellen;
    for (const auto& x : e)
        if (x.soort == "CIRCLE" && x.laag == "ALG1")
            bellen.push_back(&x);
    ASSERT_EQ(bellen.size(), 5u);
    // A one-letter bubble: diameter 2 text heights (5 mm x 50).
    EXPECT_NEAR(bellen[1]->Getal(40), 250, 1e-6);
    EXPECT_NEAR(bellen[1]->Getal(10), 5500, 1e-6);
    EXPECT_NEAR(bellen[1]->Getal(20), 2500 - 250, 1e-6);
    // Ticks at 0, 3000 and 7200 (D is not dimensioned on A) and the distances between them.
    EXPECT_EQ(TelPerLaag(e, "INSERT")["MAAT"], 3);
    EXPECT_EQ(Teksten(e, "MAAT"), (std::vector<std::string>{"3000", "4200"}));
}

TEST_F(Tekeningen, OnlyTheOverallLengthWithBitFive)
{
    RasterModel(1 | 32);
    const TekenUitslag u = Teken(1);
    ASSERT_EQ(u.code, 1) << u.melding;
    const auto e = Entiteiten(dxftest::Lees(u.bestand));
    EXPECT_EQ(TelPerLaag(e, "INSERT")["MAAT"], 2);
    EXPECT_EQ(Teksten(e, "MAAT"), (std::vector<std::string>{"7200"}));
}

TEST_F(Tekeningen, PileLegendRowsPerTypeUsed)
{
    Rooster r(g_Model);
    SteunpuntType vierkant{}, ongebruikt{}, rond{};
    std::strcpy(vierkant.PileSize, "400");
    vierkant.Ztranslation.Type = 1;
    vierkant.UseDefaultAcadBlock = 1;  // block "Paal3"
    vierkant.DefaultAcadBlock = 2;
    std::strcpy(ongebruikt.PileSize, "500");
    ongebruikt.Ztranslation.Type = 1;
    std::strcpy(rond.PileSize, "600");
    rond.PileType = 1;
    rond.Length = 12.5f;
    rond.Ztranslation.Type = 1;
    KpRecord<SteunpuntType>(g_Model.g_pSteunpuntTypen, 0)[0] = vierkant;
    SteunpuntType_ZoekOfVoegToe(g_Model, ongebruikt);
    SteunpuntType_ZoekOfVoegToe(g_Model, rond);
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0, 3);
    r.Steunpunt(b, 3, 0);  // type 0 counts for the first type
    r.Steunpunt(b, 6, 1);
    t_.blokken[0].ReactieInHeirenvooi = 1;
    // Reactions of the round pile all negative: the legend shows 0.0.
    const std::vector<SteunpuntReactie> reacties = {{-5, -20, true}, {120.4, -3.2, true}, {80, 10, true}};
    const TekenUitslag u = Teken(0, reacties);
    ASSERT_EQ(u.code, 1) << u.melding;
    const auto e = Entiteiten(dxftest::Lees(u.bestand));
    const auto t = Teksten(e, "ALG1");
    auto plek = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    for (const char* kop : {"Heirenvooi", "Type", "Afmeting", "Aantal", "Lengte", "FRd", "FEd"})
        EXPECT_LT(plek(kop), static_cast<long>(t.size())) << kop;
    EXPECT_EQ(plek("500"), static_cast<long>(t.size()));  // the unused type has no row
    EXPECT_LT(plek("400"), plek("Rond 600"));            // rows in type order
    EXPECT_LT(plek("12.50"), static_cast<long>(t.size()));
    EXPECT_LT(plek("0.0"), static_cast<long>(t.size()));
    EXPECT_LT(plek("120.4"), static_cast<long>(t.size()));
    // The square piles as blocks with their attributes, the round one drawn; the same in the legend.
    EXPECT_EQ(TelPerLaag(e, "INSERT")["PAALOMT"], 2);
    EXPECT_EQ(TelPerLaag(e, "INSERT")["ALG1"], 1);
    EXPECT_EQ(TelPerLaag(e, "POLYLINE")["PAALOMT"], 1 + 4);  // the octagon and the four lines of hatch 3
    EXPECT_EQ(TelPerLaag(e, "ATTRIB")["35"], 2 * 2);  // number and cut-off level of two piles
}

TEST_F(Tekeningen, TheSamplesPlansAreWrittenTheSameEveryTimeAndReadByOutsideReaders)
{
    ASSERT_EQ(KpDocOpenen(LMT_VOORBEELD), 1);
    for (int soort : {0, 1}) {
        SCOPED_TRACE(soort);
        const TekenUitslag u = Teken(soort);
        ASSERT_EQ(u.code, 1) << u.melding;
        const std::string eerste = dxftest::Lees(u.bestand);
        ASSERT_EQ(Teken(soort).code, 1);
        EXPECT_EQ(dxftest::Lees(u.bestand), eerste);
        const std::string naam = soort == 0 ? "voorbeeld_palenplan.dxf" : "voorbeeld_balkenplan.dxf";
        const std::string golden = std::string(KP_TEKENING_TESTDATA) + "/" + naam;
        if (std::getenv("KP_TEKENING_NIEUWE_REFERENTIE"))
            dxftest::Schrijf(golden, eerste);
        EXPECT_EQ(eerste, dxftest::Lees(golden)) << "written to " << u.bestand;
        const auto e = Entiteiten(eerste);
        const int palen = g_Model.g_pSteunpunten ? g_Model.g_pSteunpunten->count : 0;
        // The sample's pile types name no block: the symbols are drawn (at least one polyline per pile).
        EXPECT_GE(TelPerLaag(e, "POLYLINE")["PAALOMT"], palen);
        EXPECT_EQ(TelPerLaag(e, "LINE")["REKENAS"], GetAantalBalken(g_Model));
        EXPECT_GT(TelPerLaag(e, "POLYLINE")["BETKAD"], 0);
        const std::string py = dxftest::PythonMetEzdxf();
        if (!py.empty()) {
            std::string json;
            ASSERT_EQ(dxftest::Draai(py + " " + KP_DXF_TESTSCRIPTS + "/dxf_controle.py " + u.bestand, &json), 0) << json;
            EXPECT_NE(json.find("\"fouten\": 0"), std::string::npos) << json;
            EXPECT_NE(json.find("\"PAALOMT\": {\"POLYLINE\": "), std::string::npos) << json;
        }
        std::string pad;
        if (dxftest::Draai("command -v librecad", &pad) == 0 && !pad.empty()) {
            // LibreCAD prints beside the drawing under the drawing's own name.
            fs::permissions(map_, fs::perms::owner_all, fs::perm_options::replace);
            const fs::path pdf = map_ / fs::path(u.bestand).filename().replace_extension(".pdf");
            std::string uit;
            EXPECT_EQ(dxftest::Draai("cd " + map_.string() + " && XDG_RUNTIME_DIR=" + map_.string() +
                                         " QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() +
                                         " " + fs::path(u.bestand).filename().string() + " 2>&1",
                                     &uit),
                      0)
                << uit;
            EXPECT_TRUE(fs::exists(pdf)) << uit;
        }
    }
}

TEST_F(Tekeningen, RefusalsAndBadInputNeverCrash)
{
    // A model without beams, supports or support types: the drawing is made.
    {
        Rooster r(g_Model);
        g_Model.g_pSteunpuntTypen->count = 0;
        EXPECT_EQ(Teken(0).code, 1);
        EXPECT_EQ(Teken(1).code, 1);
    }
    g_Model.VrijAlles();
    // A grid line of zero length, a type with a garbage size, a block name of 30 characters, a section of
    // width 0 and 1000 dimension lines.
    {
        Rooster r(g_Model);
        VoegStramienToe(g_Model, "Z", 2, 2, 2, 2);
        VoegStramienToe(g_Model, "A", 0, 0, 9, 0);
        SteunpuntType& ty = *KpRecord<SteunpuntType>(g_Model.g_pSteunpuntTypen, 0);
        std::strcpy(ty.PileSize, "#!?");
        std::memset(ty.Block, 'X', sizeof ty.Block);
        r.Doorsnede(Rooster::A, Rooster::I, Rooster::It, 0.4, 0);
        const int b = r.Balk(0, 0, 5, 0);
        GetBalk(g_Model, b)->rec.DefaultSectionID = 2;
        r.Steunpunt(b, 0);
        t_.blokken[0].maatlijnen.assign(1000, DxfMaatlijn{1, 10, 0, 0, 63});
        EXPECT_EQ(Teken(0).code, 1);
    }
    // The reinforcement drawing of a model without prescribed reinforcement: refused with its reason, no file.
    const TekenUitslag w = Teken(2);
    EXPECT_EQ(w.code, -1);
    EXPECT_EQ(w.melding, "De wapeningsgegevens zijn nog niet ingevoerd.");
    EXPECT_FALSE(fs::exists(map_ / "Wapening.dxf"));
}

TEST_F(Tekeningen, TheProjectsDrawingsBesideItAndTheRefusalOfTheReinforcementDrawing)
{
    ASSERT_EQ(KpDocOpenen(LMT_VOORBEELD), 1);
    TekenBestanden data;
    data.programmaMap = KP_PROGRAMMA_DATA;
    const std::string wapening = (map_ / "Voorbeeld.dxf").string();
    const auto t = SchrijfProjectTekeningen(g_Model, map_.string(), "Voorbeeld", wapening, data);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].pad, (map_ / "Voorbeeld_palenplan.dxf").string());
    EXPECT_EQ(t[1].pad, (map_ / "Voorbeeld_balkenplan.dxf").string());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(t[i].fout.empty()) << t[i].fout;
        // A drawing is readable by others like any new file.
        EXPECT_NE(fs::status(t[i].pad).permissions() & fs::perms::others_read, fs::perms::none);
    }
    EXPECT_EQ(dxftest::Lees(t[0].pad), dxftest::Lees(std::string(KP_TEKENING_TESTDATA) + "/voorbeeld_palenplan.dxf"));
    // The sample has no prescribed reinforcement: refused from its data, no file.
    EXPECT_EQ(t[2].fout, "De wapeningsgegevens zijn nog niet ingevoerd.");
    EXPECT_FALSE(t[2].kanGemaakt);
    EXPECT_FALSE(fs::exists(wapening));
}

// The reactions the unattended pile plan writes: a beam of two spans of 6 m under 10 kN/m (by hand the end
// supports carry 3/8 q L = 22.5 kN, the middle one 10/8 q L = 75 kN), in the combination of factors 1.5 and 1.0
// the largest and least of both; without combinations the load case's own.
TEST_F(Tekeningen, ThePilePlanOfTheProjectCarriesTheReactions)
{
    Rooster r(g_Model);
    const int b = r.Balk(0, 0, 12, 0);
    for (double x : {0.0, 6.0, 12.0})
        r.Steunpunt(b, x);
    const int g = r.Geval("q");
    r.Last(b, g, 1, -10, 0, 12);
    const struct {
        std::vector<double> factoren;
        double eind, midden;  // the largest reactions, kN
    } gevallen[] = {{{}, 22.5, 75.0}, {{1.5, 1.0}, 33.75, 112.5}};
    for (const auto& c : gevallen) {
        for (double f : c.factoren)
            r.Combinatie({{g, f}});
        const std::vector<SteunpuntReactie> reacties = ProjectPaalReacties(g_Model);
        ASSERT_EQ(reacties.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const double max = i == 1 ? c.midden : c.eind;
            const double min = c.factoren.empty() ? max : max / 1.5;
            EXPECT_TRUE(reacties[static_cast<std::size_t>(i)].geldig) << i;
            EXPECT_NEAR(reacties[static_cast<std::size_t>(i)].max, max, 1e-3 * max) << i;
            EXPECT_NEAR(reacties[static_cast<std::size_t>(i)].min, min, 1e-3 * max) << i;
        }
    }
}

TEST_F(Tekeningen, TheUnattendedRunWritesThePlansBesideTheProject)
{
    if (!fs::exists(fs::path(kplib::ExecutableFolder()) / "VRPAAL.DXF"))
        GTEST_SKIP() << "the program's data files are not beside the programs (no user interface built)";
    const fs::path project = map_ / "Voorbeeld.lmw";
    fs::copy_file(LMT_VOORBEELD, project);
    const auto u = kprekdrvtest::StartOnbemand("--dxf " + project.string());
    EXPECT_EQ(u.code, 0) << u.uit;
    EXPECT_NE(u.uit.find("De wapeningsgegevens zijn nog niet ingevoerd."), std::string::npos) << u.uit;
    EXPECT_EQ(dxftest::Lees((map_ / "Voorbeeld_palenplan.dxf").string()),
              dxftest::Lees(std::string(KP_TEKENING_TESTDATA) + "/voorbeeld_palenplan.dxf"));
    EXPECT_EQ(dxftest::Lees((map_ / "Voorbeeld_balkenplan.dxf").string()),
              dxftest::Lees(std::string(KP_TEKENING_TESTDATA) + "/voorbeeld_balkenplan.dxf"));
    EXPECT_FALSE(fs::exists(map_ / "Voorbeeld.dxf"));
}

TEST_F(Tekeningen, TheBeamPlanOfA999BeamGrillagePassesTheAudit)
{
    BouwGrootRooster(g_Model, t_);
    const TekenUitslag u = Teken(1);
    ASSERT_EQ(u.code, 1) << u.melding;
    const auto e = Entiteiten(dxftest::Lees(u.bestand));
    EXPECT_EQ(TelPerLaag(e, "LINE")["REKENAS"], 999);
    EXPECT_EQ(TelPerLaag(e, "LINE")["STRAM"], 46);
    EXPECT_EQ(TelPerLaag(e, "CIRCLE")["ALG1"], 46);
    // The grid of beams is one outline with a hole per bay: 22 x 21 bays of the 999 beams plus the outer contour.
    EXPECT_GT(TelPerLaag(e, "POLYLINE")["BETKAD"], 400);
    // Ticks on both dimension lines: 23 grid lines each.
    EXPECT_GE(TelPerLaag(e, "INSERT")["MAAT"], 2 * 23);
    const std::string py = dxftest::PythonMetEzdxf();
    if (py.empty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    std::string json;
    ASSERT_EQ(dxftest::Draai(py + " " + KP_DXF_TESTSCRIPTS + "/dxf_controle.py " + u.bestand, &json), 0) << json;
    EXPECT_NE(json.find("\"fouten\": 0"), std::string::npos) << json.substr(0, 400);
}

TEST_F(Tekeningen, AMissingTemplateWritesNothing)
{
    Rooster r(g_Model);
    TekenBestanden b;
    b.programmaMap = (map_ / "leeg").string();
    const TekenUitslag u = MaakTekeningDxf(g_Model, t_, 1, b);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.melding, "Aanmaken tekening is afgebroken");
    EXPECT_FALSE(fs::exists(u.bestand));
}

TEST_F(Tekeningen, AnAbortStopsTheLayersAndLeavesNoFile)
{
    Rooster r(g_Model);
    r.Balk(0, 0, 5, 0);
    TekenBestanden b;
    b.programmaMap = KP_PROGRAMMA_DATA;
    int n = 0;
    const TekenUitslag u = MaakTekeningDxf(g_Model, t_, 1, b, {}, [&] { return ++n > 3; });
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.melding, "Aanmaken tekening is afgebroken");
    EXPECT_TRUE(fs::is_empty(map_));
}

}  // namespace
