// Tests of the settings groups read from a damaged or hand-edited store, the settings dialog's working copies
// and the read-back of a colour page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LmtInstellingen.h"
#include "LmtTekenLagen.h"
#include "kplib_folders.h"
#include "kplib_settings.h"

namespace {

// A program settings file of its own for each test, dropped from memory at the end.
struct EigenBestand {
    std::string pad;
    explicit EigenBestand(const char* naam)
    {
        pad = std::string(VR_GetAppDataDir()) + naam;
        std::filesystem::remove(pad);
        kplib::SettingsDiscardAll();
        ReSetProgramXmlFileLocation(pad.c_str());
        GetTekenInstellingen() = TekenInstellingen{};
        GetUitvoerInstellingen() = UitvoerInstellingen{};
    }
    ~EigenBestand()
    {
        kplib::SettingsDiscardAll();
        ReSetProgramXmlFileLocation(nullptr);
        GetTekenInstellingen() = TekenInstellingen{};
        GetUitvoerInstellingen() = UitvoerInstellingen{};
    }
    std::string Inhoud() const
    {
        std::ifstream in(pad, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

struct Ongeldig {
    const char* groep;
    const char* sleutel;
    const char* tekst;
    bool melding;
};

TEST(LmtInstellingen, WrongTypesAndRangesKeepTheStartValuesWithAMessage)
{
    EigenBestand b("ongeldig.xml");
    const char* f = GetProgramXmlFile();
    const Ongeldig gevallen[] = {
        {"TekInstAlg", "BackTime", "vijf", true},          // no number
        {"TekInstAlg", "AutoSortBG", "7", true},           // a switch is 0 or 1
        {"TekInstAfr", "Knoop", "nan", true},              // not finite
        {"TekInstAfmWereld", "Steunp", "-2", true},        // sizes are not negative
        {"UitvInstAlg", "PenDikte", "1e300", true},        // far beyond the pen's range
        {"UitvInstPrn", "KantlLi", "2.5", true},           // a margin in whole millimetres
        {"UitvInstCsv", "CsvDecType", "2", true},          // point or comma only
        {"UitvInstBalk", "WeergaveNaam", "-1", true},
        {"VenInstAlg", "pFonthTab", "groot", true},
        {"TekInstTsel", "GridDz", "3,5", true},            // the store is C locale
        {"TekInstAlg", "BackFile", " 1 ", false},          // blanks around a number are fine
        {"UitvInstPrn", "KantlRe", "25", false},
    };
    for (const Ongeldig& g : gevallen) VR_SettingSetString(g.groep, g.sleutel, g.tekst, f);
    LaadProgrammaInstellingen(false, false);
    const TekenInstellingen& t = GetTekenInstellingen();
    const UitvoerInstellingen& u = GetUitvoerInstellingen();
    EXPECT_EQ(t.BackTime, 2);
    EXPECT_EQ(t.AutoSortBG, 1);
    EXPECT_FLOAT_EQ(t.Knoop, 0.3f);
    EXPECT_FLOAT_EQ(t.wereld.w[2], 0.3f);
    EXPECT_FLOAT_EQ(u.PenDikte, 0.1f);
    EXPECT_EQ(u.KantlLi, 20);
    EXPECT_EQ(u.CsvDecType, 0);
    EXPECT_EQ(u.WeergaveNaam, 0);
    EXPECT_FLOAT_EQ(t.pFonthTab, 10.0f);
    EXPECT_FLOAT_EQ(t.GridDz, 1.0f);
    EXPECT_EQ(t.BackFile, 1);
    EXPECT_EQ(u.KantlRe, 25);
    const std::vector<std::string>& p = InstellingenProblemen();
    for (const Ongeldig& g : gevallen) {
        bool gevonden = false;
        for (const std::string& m : p)
            gevonden |= m.find(std::string("[") + g.groep + "] " + g.sleutel + " ") == 0;
        EXPECT_EQ(gevonden, g.melding) << g.groep << " " << g.sleutel;
    }
    EXPECT_EQ(p.size(), 10u);
    EXPECT_NE(p.front().find("\"vijf\": geen geheel getal; 2 wordt gebruikt."), std::string::npos) << p.front();
    // A clean store reports nothing.
    EigenBestand schoon("schoon.xml");
    LaadProgrammaInstellingen(false, false);
    EXPECT_TRUE(InstellingenProblemen().empty());
}

TEST(LmtInstellingen, WorkingCopiesOkPreviewAndCancel)
{
    EigenBestand b("werk.xml");
    const char* f = GetProgramXmlFile();
    VR_SettingSetInt("TekInstAlg", "WereldMaten", 0, f);
    LaadProgrammaInstellingen(false, false);
    FlushProgramXmlFile();
    const std::string voor = b.Inhoud();
    ASSERT_FALSE(voor.empty());
    EXPECT_EQ(GetTekenInstellingen().WereldMaten, 0);

    // Opening edits the world set; the live record draws in structure metres meanwhile.
    InstellingenWerk_Open();
    InstellingenWerk& w = GetInstellingenWerk();
    EXPECT_EQ(GetTekenInstellingen().WereldMaten, 1);
    EXPECT_EQ(w.teken.WereldMaten, 0);
    w.uitvoer.CsvDecType = 1;
    w.wereld.w[0] = 0.5f;
    const LmtKleur knoop = GetTekenLagenTabel()[2].kleur;
    GetTekenLagenTabel()[2].kleur = LmtRGB(9, 9, 9);  // a colour button, confirmed
    // Preview applies without storing; Cancel rereads the store, file untouched byte for byte.
    InstellingenWerk_ZetTerug();
    EXPECT_EQ(GetUitvoerInstellingen().CsvDecType, 1);
    EXPECT_FLOAT_EQ(GetTekenInstellingen().wereld.w[0], 0.5f);
    EXPECT_EQ(GetTekenInstellingen().WereldMaten, 0);
    InstellingenWerk_Annuleer(false, false);
    FlushProgramXmlFile();
    EXPECT_EQ(GetUitvoerInstellingen().CsvDecType, 0);
    EXPECT_FLOAT_EQ(GetTekenInstellingen().wereld.w[0], 0.15f);
    EXPECT_EQ(GetTekenLagenTabel()[2].kleur, knoop);
    EXPECT_EQ(b.Inhoud(), voor);

    // OK writes; "WereldMaten" 0 stays 0.
    InstellingenWerk_Open();
    GetInstellingenWerk().uitvoer.CsvDecType = 1;
    GetInstellingenWerk().overzicht.w[11] = 2.5f;
    InstellingenWerk_Ok();
    EXPECT_NE(b.Inhoud(), voor);
    kplib::SettingsDiscardAll();
    GetTekenInstellingen() = TekenInstellingen{};
    GetUitvoerInstellingen() = UitvoerInstellingen{};
    LaadProgrammaInstellingen(false, false);
    EXPECT_EQ(GetUitvoerInstellingen().CsvDecType, 1);
    EXPECT_FLOAT_EQ(GetTekenInstellingen().overzicht.w[11], 2.5f);
    EXPECT_EQ(GetTekenInstellingen().WereldMaten, 0);
}

struct PaginaGeval {
    int laag;
    int stijl;         // selected style, -1 none
    const char* breedte;
    int verwachtStijl, verwachtBreedte;
};

TEST(LmtTekenLagen, ColourPageReadBack)
{
    const PaginaGeval gevallen[] = {
        {2, 0, "25", 0, 10},   // a solid layer up to 10
        {2, 0, "-3", 0, 0},    // no unsigned number: 0
        {2, 0, "abc", 0, 0},
        {2, 1, "4", 1, 1},     // dashed: at most 1
        {2, 1, "12", 1, 1},
        {7, 3, "6", 0, 6},     // the grid axis is always solid
        {2, -1, " 3 ", 0, 3},  // no style selected keeps the style
    };
    for (const PaginaGeval& g : gevallen) {
        TekenLagenStandaard();
        TekenLaagLeesPagina(g.laag, g.stijl, g.breedte);
        EXPECT_EQ(GetTekenLagenTabel()[g.laag].stijl, g.verwachtStijl) << g.laag << " " << g.breedte;
        EXPECT_EQ(GetTekenLagenTabel()[g.laag].breedte, g.verwachtBreedte) << g.laag << " " << g.breedte;
    }
    TekenLagenStandaard();
    // The first layer is never read back; a button id finds its first layer (the grid before its axis).
    TekenLaagLeesPagina(0, 2, "9");
    EXPECT_EQ(GetTekenLagenTabel()[0].stijl, 0);
    EXPECT_EQ(TekenLagen_ZoekKnop(1185), 6);
    EXPECT_EQ(TekenLagen_ZoekKnop(4242), -1);
    EXPECT_EQ(TekenLagen_ZoekKnop(0), -1);
}

}  // namespace
