// The drawing settings: the defaults, the images of the project file, the settings store and the ranges
// of the dialog's fields.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "CVrArchive.h"
#include "KpModel.h"
#include "TekenInstellingen.h"
#include "kplib_folders.h"
#include "kplib_settings.h"

namespace {

class Instellingen : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int n = 0;
        bestand_ = (std::filesystem::temp_directory_path() /
                    ("kptekening_inst_" + std::to_string(::getpid()) + "_" + std::to_string(++n) + ".xml"))
                       .string();
        std::remove(bestand_.c_str());
        ReSetProgramXmlFileLocation(bestand_.c_str());
    }
    void TearDown() override
    {
        ReSetProgramXmlFileLocation(nullptr);
        std::remove(bestand_.c_str());
    }
    std::string bestand_;
};

TEST_F(Instellingen, AStoreWithoutTheSectionGivesTheDefaults)
{
    DxfTekenInstellingen t = DxfTekenStandaard();
    TekenInstellingen_Lees(t);
    EXPECT_EQ(t, DxfTekenStandaard());
    EXPECT_EQ(t.Directory, VR_GetWerkDir());
    const struct {
        int laag;
        const char *lijn, *tekst, *font;
        float afm;
    } lagen[] = {{kLaagStram, "STRAM", "TXT50", "VRFONT", 5.0f},     {kLaagPalen, "PAALOMT", "35", "VRFONT", 3.5f},
                 {kLaagBalken, "BETKAD", "TXT25", "VRFONT", 2.5f},   {kLaagHoofdwap, "WAP50", "WAPTXT", "VRFONT", 2.5f},
                 {kLaagBeugels, "WAP50", "WAPTXT", "VRFONT", 2.5f},  {kLaagMaatv, "MAAT", "MAAT", "VRFONT", 3.5f},
                 {kLaagHeirenvooi, "ALG1", "ALG1", "VRFONT", 3.5f}};
    for (const auto& l : lagen) {
        EXPECT_EQ(t.lagen[l.laag], (DxfTekenLaag{l.lijn, l.tekst, l.font, l.afm})) << TekenLaagSleutel(l.laag);
    }
    for (int k = 0; k < kTekenSoorten; ++k) {
        const DxfTekenBlok& b = t.blokken[k];
        EXPECT_EQ(b.Schaal, 50);
        EXPECT_EQ(b.XposHeir, 999);
        EXPECT_EQ(b.YposHeir, 100);
        EXPECT_EQ(b.KnipMaat, k == 2 ? 100 : 0);
        EXPECT_EQ(b.OplegWaarde, 300);
        EXPECT_EQ(b.HeiRenv, k == 0 ? 1 : 0);
        EXPECT_EQ(b.Wapening, k == 2 ? 1 : 0);
    }
    EXPECT_EQ(t.blokken[0].Bestand, "Palenpl.dxf");
    EXPECT_EQ(t.blokken[2].Bestand, "Wapening.dxf");
    // The grade symbols default to the diameter code that every DXF font shows.
    EXPECT_EQ(t.symbolen[1][2], "%%c");
}

TEST_F(Instellingen, ImagesFollowTheStoredLayoutByteForByte)
{
    const DxfTekenInstellingen t = DxfTekenStandaard();
    const auto laag = TekenLaagNaarImage(t.lagen[kLaagPalen]);
    EXPECT_STREQ(reinterpret_cast<const char*>(laag.data()), "PAALOMT");
    EXPECT_STREQ(reinterpret_cast<const char*>(laag.data() + 32), "35");
    EXPECT_STREQ(reinterpret_cast<const char*>(laag.data() + 64), "VRFONT");
    EXPECT_EQ(VrGetF32(laag.data() + 96), 3.5f);

    const auto img = TekenBlokNaarImage(t.blokken[2]);
    const struct {
        int offset;
        char soort;
        double waarde;
    } velden[] = {{0, 'h', 1},    {2, 'h', 1},   {4, 'h', 0},   {8, 'h', 1},     {12, 'h', 1},   {14, 'h', 1},
                  {16, 'h', 0},   {18, 'f', 50}, {282, 'f', 50}, {290, 'f', 999}, {294, 'f', 100}, {298, 'f', 100},
                  {302, 'h', 1},  {312, 'f', 300}, {316, 'f', 8}, {320, 'f', 300}, {324, 'h', 1},  {330, 'h', 0}};
    for (const auto& v : velden)
        EXPECT_EQ(v.soort == 'h' ? VrGetI16(img.data() + v.offset) : VrGetF32(img.data() + v.offset), v.waarde)
            << "offset " << v.offset;
    EXPECT_STREQ(reinterpret_cast<const char*>(img.data() + 22), "Wapening.dxf");

    const DxfMaatlijn ml{3, -12.5f, 1, 4, 0x21};
    const auto mi = MaatlijnNaarImage(ml);
    EXPECT_EQ(VrGetI16(mi.data()), 3);
    EXPECT_EQ(VrGetF32(mi.data() + 2), -12.5f);
    EXPECT_EQ(VrGetI16(mi.data() + 6), 1);
    EXPECT_EQ(VrGetI16(mi.data() + 8), 4);
    EXPECT_EQ(VrGetI16(mi.data() + 10), 0x21);
    EXPECT_EQ(MaatlijnUitImage(mi.data()), ml);
}

TEST_F(Instellingen, TheProjectCarriesTheRecordAndItsExtraBlocks)
{
    DxfTekenInstellingen t = DxfTekenStandaard();
    t.lagen[kLaagBalken].lijnLaag = "BALK_Ä";
    t.blokken[1].Schaal = 100;
    t.blokken[1].maatlijnen = {{0, 10, 1, 2, 7}, {2, -5, 0, 1, 32}};
    t.AlgWeergaveLangeTeksten = 2;
    KpTekenInstellingen p;
    TekenInstellingenNaarProject(t, &p);
    // A block beyond the three kinds in a stored project stays as it was.
    KpTekening extra;
    extra.img.fill(0x5A);
    p.tekeningen.push_back(extra);
    DxfTekenInstellingen terug = DxfTekenStandaard();
    TekenInstellingenUitProject(p, &terug);
    EXPECT_EQ(terug.lagen, t.lagen);
    EXPECT_EQ(terug.blokken, t.blokken);
    EXPECT_EQ(terug.AlgWeergaveLangeTeksten, 2);
    ASSERT_EQ(terug.extraBlokken.size(), 1u);
    KpTekenInstellingen opnieuw;
    TekenInstellingenNaarProject(terug, &opnieuw);
    EXPECT_EQ(opnieuw.tekeningen, p.tekeningen);
    EXPECT_EQ(opnieuw.lagen, p.lagen);
}

TEST_F(Instellingen, TheSavedStandardIsReadByRecordsMadeLater)
{
    DxfTekenInstellingen t = DxfTekenStandaard();
    t.lagen[kLaagMaatv].tekstAfm = 1.8f;
    t.blokken[0].Bestand = "plan.dxf";
    t.blokken[0].Reactie = 1;
    t.Directory = "/tmp/tekeningen";
    t.AlgWeergaveOpm = 1;
    DxfTekenInstellingen onveranderd = t;
    TekenInstellingen_SchrijfLagen(t);
    TekenInstellingen_SchrijfTekening(t, 0);
    TekenInstellingen_SchrijfDirectory(t);
    TekenInstellingen_SchrijfAlgemeen(t);
    EXPECT_EQ(t, onveranderd);
    DxfTekenInstellingen later = DxfTekenStandaard();
    TekenInstellingen_Lees(later);
    EXPECT_EQ(later.lagen[kLaagMaatv].tekstAfm, 1.8f);
    EXPECT_EQ(later.blokken[0].Bestand, "plan.dxf");
    EXPECT_EQ(later.blokken[0].Reactie, 1);
    EXPECT_EQ(later.blokken[1], DxfTekenStandaard().blokken[1]);
    EXPECT_EQ(later.Directory, "/tmp/tekeningen");
    EXPECT_EQ(later.AlgWeergaveOpm, 1);
}

TEST(TekenInstellingenVelden, RangesOfTheDialogFields)
{
    const struct {
        std::string (*controle)(double);
        double waarde;
        bool goed;
    } gevallen[] = {
        {ControleerTekstAfmeting, 0.05, false}, {ControleerTekstAfmeting, 0.1, true}, {ControleerTekstAfmeting, 99, true},
        {ControleerTekstAfmeting, 100, false},  {ControleerSchaal, 0.5, false},       {ControleerSchaal, 1, true},
        {ControleerSchaal, 1000, true},         {ControleerSchaal, NAN, false},       {ControleerKnipMaat, 1000, true},
        {ControleerKnipMaat, -1, false},        {ControleerPositie, -1e8, true},      {ControleerPositie, 2e8, false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.controle(g.waarde).empty(), g.goed) << g.waarde;
}

}  // namespace
