// The shell verbs: the switches, the model XML output and the outputs that are not available yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CVrProjectFile.h"
#include "LmtShellVerbs.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"

namespace {

class LmtShellVerbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Wis();
        map = std::filesystem::path(kplib::CacheHome()) / "shellverbs";
        std::filesystem::create_directories(map);
        project = (map / "Brug.lmw").string();
        std::ofstream(project) << "x";
        d.schrijfModelXml = [this](const std::string& pad) {
            geschreven.push_back(pad);
            return true;
        };
        d.openProject = [this](const std::string& pad) {
            geopend.push_back(pad);
            return true;
        };
        d.berekeningsType = [this] { return type; };
        d.schrijfRapport = [this](int rol, const std::string& pad) {
            rapporten.emplace_back(rol, pad);
            return rol == weigerRol ? std::string("schijf vol") : std::string();
        };
        d.meld = [this](const std::string& t) { meldingen.push_back(t); };
    }
    void TearDown() override { Wis(); }
    static void Wis() {
        for (int i = 0; i < 32; ++i) KPLIB_SetShellVerb(i, 0);
        KPLIB_GetShellVerbsProjectFile()->SetProjectFile("", true);
        KPLIB_GetShellVerbsProjectFile()->SetFileByRole(VRPF_XML, "");
    }
    std::filesystem::path map;
    std::string project;
    LmtShellDiensten d;
    std::vector<std::string> geschreven, geopend, meldingen;
    int type = 0;
    std::vector<std::pair<int, std::string>> rapporten;
    int weigerRol = 0;
};

TEST_F(LmtShellVerbsTest, SwitchesSetTheirBytesAndHandOverTheProject) {
    EXPECT_TRUE(LmtLeesShellVerbs({"kplmt", "/BATCH", "-xmlModel", "/csv", "/onbekend", project}, project));
    const unsigned char* v = KPLIB_GetShellVerbs();
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[15], 1);
    EXPECT_EQ(v[2], 1);
    EXPECT_EQ(v[7], 1);
    EXPECT_EQ(v[6], 1);
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(KPLIB_GetShellVerbsProjectFile()->GetProjectFile(), project);
    Wis();
    // Without an output the project is not handed over and nothing runs.
    EXPECT_FALSE(LmtLeesShellVerbs({"kplmt", project}, project));
    EXPECT_FALSE(LmtVerwerkShellVerbs(true, d).verwerkt);
}

TEST_F(LmtShellVerbsTest, TheModelXmlIsWrittenBesideTheProjectAndTheProgramEnds) {
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/xmlmodel", project}, project));
    const LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
    EXPECT_TRUE(u.verwerkt);
    EXPECT_TRUE(u.einde);
    EXPECT_EQ(u.code, 0);
    ASSERT_EQ(geschreven.size(), 1u);
    EXPECT_EQ(geschreven[0], (map / "Brug_model.xml").string());
    EXPECT_EQ(u.gemaakt, geschreven);
    EXPECT_TRUE(meldingen.empty());
    // With "/xml" the one XML file of everything takes it.
    Wis();
    geschreven.clear();
    const std::string alles = (map / "alles.xml").string();
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/xmlmodel", "/xml=" + alles, project}, project));
    LmtVerwerkShellVerbs(true, d);
    ASSERT_EQ(geschreven.size(), 1u);
    EXPECT_EQ(geschreven[0], alles);
}

TEST_F(LmtShellVerbsTest, OutputsNotAvailableYetSayItAndEndWithCodeOne) {
    struct Geval { const char* schakelaar; int typ; const char* woord; };
    const Geval gevallen[] = {{"/print", 0, "printer"},
                              {"/xmlmechanica", 0, "XML mechanica"}, {"/xmlbeton", 1, "XML beton"},
                              {"/xmlstaal", 2, "XML staal"}, {"/dxf", 0, "DXF"}};
    for (const Geval& g : gevallen) {
        Wis();
        meldingen.clear();
        type = g.typ;
        ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", g.schakelaar, project}, project));
        const LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
        EXPECT_TRUE(u.einde) << g.schakelaar;
        EXPECT_EQ(u.code, 1) << g.schakelaar;
        ASSERT_EQ(meldingen.size(), 1u) << g.schakelaar;
        EXPECT_EQ(meldingen[0], LmtNietBeschikbaarTekst(g.woord));
    }
    // The concrete XML of a project without the concrete check is not asked for.
    Wis();
    meldingen.clear();
    type = 2;
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/xmlbeton", project}, project));
    EXPECT_EQ(LmtVerwerkShellVerbs(true, d).code, 0);
    EXPECT_TRUE(meldingen.empty());
    // A project that is not open is not handed over.
    EXPECT_FALSE(LmtVerwerkShellVerbs(false, d).verwerkt);
}

TEST_F(LmtShellVerbsTest, MechanicsResultsGoToTheirOwnXmlFile) {
    std::vector<std::string> mechanica;
    std::string fout;
    d.schrijfMechanicaXml = [&](const std::string& pad) {
        mechanica.push_back(pad);
        return fout;
    };
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/xmlmechanica", project}, project));
    LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 0);
    ASSERT_EQ(mechanica.size(), 1u);
    EXPECT_EQ(mechanica[0], KPLIB_GetShellVerbsProjectFile()->GetMechanicsXmlFile());
    EXPECT_NE(mechanica[0], project);
    EXPECT_EQ(u.gemaakt, mechanica);
    EXPECT_TRUE(meldingen.empty());
    // A failed analysis is said and ends with 1.
    fout = "de berekening is mislukt";
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 1);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("de berekening is mislukt"), std::string::npos);
    // The one file of everything cannot hold the model and the results file both.
    Wis();
    meldingen.clear();
    mechanica.clear();
    fout.clear();
    const std::string alles = (map / "alles.xml").string();
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/xmlmechanica", "/xml=" + alles, project}, project));
    EXPECT_EQ(LmtVerwerkShellVerbs(true, d).code, 0);
    EXPECT_EQ(mechanica, std::vector<std::string>{alles});
    Wis();
    mechanica.clear();
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/xmlmodel", "/xmlmechanica", "/xml=" + alles, project}, project));
    EXPECT_EQ(LmtVerwerkShellVerbs(true, d).code, 1);
    EXPECT_TRUE(mechanica.empty());
    EXPECT_EQ(meldingen.back(), LmtNietBeschikbaarTekst("XML mechanica in hetzelfde bestand als het model"));
}

TEST_F(LmtShellVerbsTest, ReportsGoToTheDerivedNamesInTheirOrderAndAFailureEndsWithCodeOne) {
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/csv", "/txt", "/rtf", project}, project));
    LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
    EXPECT_TRUE(u.einde);
    EXPECT_EQ(u.code, 0);
    const std::vector<std::pair<int, std::string>> verwacht = {
        {VRPF_RTF, (map / "Brug.rtf").string()}, {VRPF_TXT, (map / "Brug.txt").string()},
        {VRPF_CSV, (map / "Brug.csv").string()}};
    EXPECT_EQ(rapporten, verwacht);
    EXPECT_EQ(u.gemaakt, (std::vector<std::string>{verwacht[0].second, verwacht[1].second, verwacht[2].second}));
    EXPECT_TRUE(meldingen.empty());
    // A report that cannot be written is said, the others are still made, and the run ends with 1.
    rapporten.clear();
    weigerRol = VRPF_TXT;
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(rapporten.size(), 3u);
    EXPECT_EQ(u.gemaakt, (std::vector<std::string>{verwacht[0].second, verwacht[2].second}));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("Brug.txt"), std::string::npos);
    EXPECT_NE(meldingen[0].find("schijf vol"), std::string::npos);
    // Without the report job the reports are not available.
    meldingen.clear();
    d.schrijfRapport = nullptr;
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 1);
    ASSERT_EQ(meldingen.size(), 3u);
    EXPECT_EQ(meldingen[0], LmtNietBeschikbaarTekst("RTF"));
}

}  // namespace

namespace {

// "/print": the report on the default printer; without a printer the reason is said, the run ends with
// 1 and the other outputs are still made.
TEST_F(LmtShellVerbsTest, PrintGoesToTheDefaultPrinterAndWithoutOneSaysWhy) {
    int gedrukt = 0;
    std::string fout;
    d.drukRapport = [&] {
        ++gedrukt;
        return fout;
    };
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/print", "/txt", project}, project));
    LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(gedrukt, 1);
    EXPECT_EQ(u.code, 0);
    EXPECT_TRUE(u.einde);
    EXPECT_TRUE(meldingen.empty());
    fout = "er is geen standaardprinter";
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(gedrukt, 2);
    EXPECT_EQ(u.code, 1);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Het rapport is niet afgedrukt: er is geen standaardprinter.");
    EXPECT_EQ(u.gemaakt, std::vector<std::string>{(map / "Brug.txt").string()}) << "the text report is still made";
}

}  // namespace

namespace {
TEST_F(LmtShellVerbsTest, SteelResultsGoToTheSteelXmlFileBesideTheProject) {
    std::vector<std::string> staal;
    std::string fout;
    d.schrijfStaalXml = [&](const std::string& pad) {
        staal.push_back(pad);
        return fout;
    };
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/xmlstaal", project}, project));
    LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 0);
    ASSERT_EQ(staal.size(), 1u);
    EXPECT_EQ(staal[0], (map / "Brug_steel.xml").string());
    EXPECT_EQ(u.gemaakt, staal);
    EXPECT_TRUE(meldingen.empty());
    // A project without the steel check says so and ends with 1.
    fout = "het project heeft geen staalcontrole";
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.gemaakt.empty());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("geen staalcontrole"), std::string::npos);
}
}  // namespace

TEST_F(LmtShellVerbsTest, DrawingsAreWrittenAndOnlyAFailedDrawingEndsWithCodeOne) {
    std::vector<LmtShellDiensten::Tekening> tekeningen;
    std::string wapeningPad;
    d.schrijfTekeningen = [&](const std::string& pad) {
        wapeningPad = pad;
        return tekeningen;
    };
    const struct {
        std::vector<LmtShellDiensten::Tekening> tekeningen;
        int code;
        size_t gemaakt, meldingen;
    } gevallen[] = {
        // No reinforcement data: the refusal is said, the run ends well.
        {{{"a_palenplan.dxf", "", true}, {"a_balkenplan.dxf", "", true}, {"a.dxf", "geen wapening", false}}, 0, 2, 1},
        {{{"a_palenplan.dxf", "", true}, {"a_balkenplan.dxf", "schrijffout", true}}, 1, 1, 1},
        {{{"a_palenplan.dxf", "", true}, {"a_balkenplan.dxf", "", true}, {"a.dxf", "", true}}, 0, 3, 0},
    };
    for (const auto& g : gevallen) {
        Wis();
        meldingen.clear();
        tekeningen = g.tekeningen;
        ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/dxf", project}, project));
        const LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
        EXPECT_TRUE(u.einde);
        EXPECT_EQ(u.code, g.code);
        EXPECT_EQ(u.gemaakt.size(), g.gemaakt);
        EXPECT_EQ(meldingen.size(), g.meldingen);
        EXPECT_EQ(wapeningPad, KPLIB_GetShellVerbsProjectFile()->GetFileByRole(VRPF_DXF));
    }
    EXPECT_EQ(meldingen.size(), 0u);
}

namespace {
TEST_F(LmtShellVerbsTest, ConcreteResultsGoToTheConcreteXmlFileBesideTheProject) {
    std::vector<std::string> beton;
    std::string fout;
    d.schrijfBetonXml = [&](const std::string& pad) {
        beton.push_back(pad);
        return fout;
    };
    type = 1;
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/batch", "/xmlbeton", project}, project));
    LmtShellUitslag u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 0);
    ASSERT_EQ(beton.size(), 1u);
    EXPECT_EQ(beton[0], KPLIB_GetShellVerbsProjectFile()->GetConcreteXmlFile());
    EXPECT_NE(beton[0], project);
    EXPECT_EQ(u.gemaakt, beton);
    EXPECT_TRUE(meldingen.empty());
    // a file that could not be written is said and ends with 1
    fout = "schrijffout";
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.gemaakt.empty());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("betonresultaten"), std::string::npos);
    // one XML file for everything holds the model: the concrete results do not go into it
    Wis();
    meldingen.clear();
    beton.clear();
    fout.clear();
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/xmlmodel", "/xmlbeton", "/xml=" + (map / "alles.xml").string(), project},
                                  project));
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_TRUE(beton.empty());
    EXPECT_EQ(u.code, 1);
    // alone in it they do
    Wis();
    meldingen.clear();
    ASSERT_TRUE(LmtLeesShellVerbs({"kplmt", "/xmlbeton", "/xml=" + (map / "alles.xml").string(), project}, project));
    u = LmtVerwerkShellVerbs(true, d);
    EXPECT_EQ(u.code, 0);
    ASSERT_EQ(beton.size(), 1u);
    EXPECT_EQ(beton[0], (map / "alles.xml").string());
}
}  // namespace
