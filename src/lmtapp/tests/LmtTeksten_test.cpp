// The shell's text helpers: calculation-type names, entry characters, the combination types used, the XML names
// of the combination types, the last folders and the file search.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "LmtTeksten.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kplib_taal.h"

namespace {

class LmtTeksten : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    static void TearDownTestSuite() { KPLIB_CloseTaalDll(lib_); }
    static KpModule lib_;
};
KpModule LmtTeksten::lib_ = nullptr;

}  // namespace

TEST_F(LmtTeksten, CalculationTypeNamesAndEntryCharacters) {
    ASSERT_NE(lib_, nullptr);
    EXPECT_EQ(BerTypeNaam(2), "Staal");
    EXPECT_EQ(BerTypeNamenLijst(0b0000111, 1), "Beton, Staal, Staalverbindingen");
    EXPECT_EQ(BerTypeNamenLijst(0b0000111, 2), "Staal, Staalverbindingen");
    EXPECT_EQ(BerTypeNamenLijst(0, 1), "");
    EXPECT_EQ(GetIntInvoerTekens(), "+-0123456789 ");
    EXPECT_EQ(GetFloatInvoerTekens().substr(1), ".,+-0123456789eE ");
}

TEST_F(LmtTeksten, XmlNamesOfTheCombinationTypes) {
    struct Rij { int code; const char* naam; } rijen[] = {
        {2, "Fundamental"}, {4, "Quasi - Permanent"}, {22, "Quasi - Permanent"}, {23, "Quasi - Permanent"},
        {7, "Fire"}, {11, "Earthquake"}, {1, ""}, {12, ""}};
    for (const Rij& r : rijen) EXPECT_EQ(XmlCombinatieTypeNaam(r.code), r.naam) << r.code;
}

TEST_F(LmtTeksten, CombinationTypesUsedMakeTheSelfTestLine) {
    Combinaties_WisGebruikteTypen();
    for (int t : {21, 20, 45, 149, 200, 20}) Combinaties_MarkeerTypeGebruikt(t);
    EXPECT_TRUE(Combinaties_IsTypeGebruikt(45));
    EXPECT_FALSE(Combinaties_IsTypeGebruikt(149));
    std::filesystem::create_directories(kplib::CacheHome());
    const std::string pad = (std::filesystem::path(kplib::CacheHome()) / "typen.txt").string();
    std::FILE* f = std::fopen(pad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(SchrijfCombinatieTypenRegel(f, "project"));
    std::fclose(f);
    std::ifstream in(pad);
    std::string regel;
    std::getline(in, regel);
    EXPECT_EQ(regel.substr(0, 42), std::string("project") + std::string(35, ' '));
    EXPECT_NE(regel.find(" 20  21 "), std::string::npos) << regel;
    // A cell per type, blank when not marked: 45 follows the 22 other types below it (11-19, 23-25, 28-30, 34,
    // 36, 39, 41-44); the line holds 150 cells.
    const std::size_t scheiding = regel.find(" | ");
    ASSERT_NE(scheiding, std::string::npos);
    EXPECT_EQ(regel.substr(scheiding + 3 + 22 * 4, 4), " 45*") << regel;
    EXPECT_EQ(regel.size(), 42 + 150 * 4 + 3) << regel;
    Combinaties_WisGebruikteTypen();
    EXPECT_FALSE(Combinaties_IsTypeGebruikt(20));
}

TEST_F(LmtTeksten, TheLastLibraryAndTheFileSearch) {
    const std::filesystem::path map = std::filesystem::path(kplib::CacheHome()) / "zoeken";
    std::filesystem::create_directories(map / "sub");
    for (const char* n : {"a.lmw", "B.LMW", "c.xml", "sub/d.lmw"}) std::ofstream(map / n) << "x";
    std::vector<std::string> lijst;
    ASSERT_TRUE(Bestanden_Zoek(map.string(), "*.lmw", false, lijst));
    EXPECT_EQ(lijst.size(), 2u);
    ASSERT_TRUE(Bestanden_Zoek(map.string(), "*.lmw;*.xml", true, lijst));
    EXPECT_EQ(lijst.size(), 4u);
    BewaarLaatsteMap((map / "bieb.lmw").string(), 1);
    EXPECT_EQ(VR_SettingGetString("FILE-INFO", "LastBibFile", "", GetProgramXmlFile()), (map / "bieb.lmw").string());
    std::filesystem::remove_all(map);
}
