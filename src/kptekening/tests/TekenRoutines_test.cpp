// The small routines the drawing layers share and the pile symbols: text angles, pile rotation, reaction
// and label texts, the choice of a symbol from its block name, the strokes of the fifteen symbols against
// their committed golden strokes, the dimension points and the file name of a drawing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KpModelRecords.h"
#include "PaalBlokken.h"
#include "Tekening.h"
#include "dxf_hulp.h"
#include "tekening_hulp.h"

namespace {

static ::testing::Environment* const gTaal = ::testing::AddGlobalTestEnvironment(new tekentest::TaalOmgeving);

TEST(TekenRoutines, TextAnglesStayReadable)
{
    const struct {
        double in, uit;
    } gevallen[] = {{0, 0}, {-90, -90}, {180, 0}, {90, 90}, {135, -45}, {-135, -135}, {133.4, 133.4}, {270, 90}};
    for (const auto& g : gevallen)
        EXPECT_NEAR(TekstHoek(g.in), g.uit, 1e-9) << g.in;
}

TEST(TekenRoutines, PileRotationFoldsTheBeamDirection)
{
    const struct {
        double hoek, rotatie;
    } gevallen[] = {{0, 0}, {90, 0}, {45, 45}, {135, 45}, {-45, 45}, {30, 30}, {100, 10}, {-30, -30}};
    for (const auto& g : gevallen)
        EXPECT_NEAR(PaalRotatie(g.hoek), g.rotatie, 1e-9) << g.hoek;
}

TEST(TekenRoutines, ReactionAndLabelTexts)
{
    const struct {
        double max, min;
        const char *t1, *t2;
    } gevallen[] = {{120.4, -3.2, "120", "-3.2"}, {12.34, 0, "12.3", ""}, {0, 0, "", ""},
                    {0.005, -60.4, "-60", ""},    {-3, -4, "-4.0", ""},   {49.96, 0, "50.0", ""}};
    for (const auto& g : gevallen) {
        std::string t1, t2;
        PaalReactieTeksten(g.max, g.min, &t1, &t2);
        EXPECT_EQ(t1, g.t1) << g.max << " " << g.min;
        EXPECT_EQ(t2, g.t2) << g.max << " " << g.min;
    }
    EXPECT_EQ(PaalLabelTekst(true, true, "7", ""), "7");
    EXPECT_EQ(PaalLabelTekst(true, true, "7", "P7a"), "7:P7a");
    EXPECT_EQ(PaalLabelTekst(false, true, "7", "P7a"), "P7a");
    EXPECT_EQ(PaalLabelTekst(true, false, "7", "P7a"), "7");
}

TEST(TekenRoutines, SymbolChosenFromTheBlockName)
{
    const struct {
        const char* naam;
        int paalType, typeIndex;
        bool rond;
        int nummer;
    } gevallen[] = {{"PAAL_R7", 0, 2, true, 2}, {"paal3", 1, 0, false, 3}, {"Paal_R2", 0, 5, true, 2},
                    {"PAAL12", 1, 4, false, 4}, {"", 1, 3, true, 4},        {"EIGEN", 0, 0, false, 1}};
    for (const auto& g : gevallen) {
        bool rond = false;
        int n = 0;
        PaalSymboolKeuze(g.naam, g.paalType, g.typeIndex, &rond, &n);
        EXPECT_EQ(rond, g.rond) << g.naam;
        EXPECT_EQ(n, g.nummer) << g.naam;
    }
    EXPECT_EQ(GetPaalBlokNaam(0, 2), "Paal3");
    EXPECT_EQ(GetPaalBlokNaam(1, 0), "Paal_R1");
    EXPECT_EQ(GetPaalBlokNaam(7, 0), "Paal_R1");  // another type leaves the last name
}

std::string Streken(bool rond, int n)
{
    std::string s = (rond ? "R" : "S") + std::to_string(n) + ":";
    auto getal = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", std::fabs(v) < 5e-4 ? 0.0 : v);
        return std::string(b);
    };
    for (const auto& l : PaalSymboolStreken(rond, n, 200, 150)) {
        s += " [";
        for (const auto& p : l)
            s += " " + getal(p.x) + "," + getal(p.y);
        s += " ]";
    }
    return s;
}

TEST(TekenRoutines, StrokesOfTheFifteenSymbolsEqualTheGoldenStrokes)
{
    std::string alles;
    for (int n = 1; n <= 10; ++n)
        alles += Streken(false, n) + "\n";
    for (int n = 1; n <= 5; ++n)
        alles += Streken(true, n) + "\n";
    const std::string golden = std::string(KP_TEKENING_TESTDATA) + "/paalsymbolen.txt";
    if (std::getenv("KP_TEKENING_NIEUWE_REFERENTIE"))
        dxftest::Schrijf(golden, alles);
    EXPECT_EQ(alles, dxftest::Lees(golden));
    for (bool rond : {false, true})
        for (int n = 1; n <= (rond ? 5 : 10); ++n) {
            const KpgPolyObj& s = PaalSymboolStreken(rond, n, 200, 150);
            size_t punten = 0;
            for (const auto& l : s)
                punten += l.size();
            EXPECT_LE(punten, 45u) << rond << n;
            EXPECT_LE(s.size(), 21u) << rond << n;
        }
    // The plain octagon: corners at 0.382 of the half sizes.
    const KpgPolyObj& o = PaalSymboolStreken(true, 2, 200, 150);
    ASSERT_EQ(o.size(), 1u);
    ASSERT_EQ(o[0].size(), 9u);
    EXPECT_NEAR(o[0][0].x, -200, 1e-9);
    EXPECT_NEAR(o[0][0].y, -0.382 * 150, 1e-9);
    EXPECT_NEAR(o[0][2].x, -0.382 * 200, 1e-9);
    EXPECT_NEAR(o[0][2].y, 150, 1e-9);
    // Square symbol 2 is the rectangle alone.
    EXPECT_EQ(PaalSymboolStreken(false, 2, 200, 150).size(), 1u);
}

TEST(TekenRoutines, TheProgramsPileBlockFileIsMadeFromTheSymbols)
{
    EXPECT_EQ(dxftest::Lees(dxftest::ProgrammaData("VRPAAL.DXF")), MaakPaalBlokkenDxf())
        << "run vrpaal_maak src/lmtapp/data/VRPAAL.DXF";
}

TEST(TekenRoutines, DimensionPointsAreSortedAndOneWithinHalfAMillimetre)
{
    TekenJob job;
    const struct {
        int lijn;
        float pos;
    } punten[] = {{0, 3000}, {0, 0}, {0, 3000.3f}, {1, 3000.2f}, {0, 7200}, {0, -0.48f}};
    for (const auto& p : punten)
        EXPECT_TRUE(VoegMaatpuntToe(job, {p.lijn, p.pos}));
    ASSERT_EQ(job.punten.size(), 4u);
    EXPECT_EQ(job.punten[0].positie, 0);
    EXPECT_EQ(job.punten[1].positie, 3000);
    EXPECT_EQ(job.punten[2].lijn, 1);
    EXPECT_EQ(job.punten[3].positie, 7200);
    // A list that cannot grow drops the point with the message; the drawing goes on.
    std::vector<std::string> meldingen;
    job.maxPunten = 4;
    job.meld = [&](const std::string& m) { meldingen.push_back(m); };
    EXPECT_FALSE(VoegMaatpuntToe(job, {2, 10}));
    EXPECT_EQ(job.punten.size(), 4u);
    EXPECT_EQ(meldingen.size(), 1u);
}

TEST(TekenRoutines, FileNameOfADrawing)
{
    DxfTekenInstellingen t = DxfTekenStandaard();
    const struct {
        const char *map, *bestand, *uit;
    } gevallen[] = {{"/tmp/a", "plan", "/tmp/a/plan.dxf"},
                    {"/tmp/a/", "plan.txt", "/tmp/a/plan.dxf"},
                    {"/tmp/a", "Palenpl.dxf", "/tmp/a/Palenpl.dxf"},
                    {"/tmp/a", "deel.een.DXF", "/tmp/a/deel.een.dxf"}};
    for (const auto& g : gevallen) {
        t.Directory = g.map;
        t.blokken[1].Bestand = g.bestand;
        EXPECT_EQ(TekenBestandsNaam(t, 1), g.uit);
    }
}

TEST(TekenRoutines, PileSizeOfATypeIsTheModelsOneReading)
{
    const struct {
        const char* tekst;
        double mm;
    } gevallen[] = {{"400", 400}, {"0.4", 400}, {"rond 450", 450}, {"geen", 400}, {"", 400}, {"320 x 320", 320}};
    for (const auto& g : gevallen) {
        SteunpuntType t{};
        std::strncpy(t.PileSize, g.tekst, sizeof t.PileSize - 1);
        EXPECT_EQ(PaalAfmetingMm(t), g.mm) << g.tekst;
    }
    SteunpuntType r{};
    std::strncpy(r.PileSize, "600", sizeof r.PileSize - 1);
    r.PileType = 1;
    EXPECT_EQ(PaalTypeNaam(r), "Rond 600");
    r.PileType = 0;
    EXPECT_EQ(PaalTypeNaam(r), "600");
}

}  // namespace
