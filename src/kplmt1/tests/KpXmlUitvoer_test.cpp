// The output-selection groups of the XML project file: what is written, what a read clears first and
// what it keeps, over the output block's bytes.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "CVrArchive.h"
#include "KpTestModel.h"
#include "KpXmlUitvoer.h"

namespace {

using Blok = std::array<uint8_t, kUitvoerBlokLengte>;

std::string Schrijf(Blok& b) {
    const std::string pad = KpTestPad("uitvoer.xml");
    CVrArchive ar;
    EXPECT_TRUE(ar.Open(pad, CVrArchive::ModeXml, true));
    EXPECT_TRUE(ar.InitRoot(true));
    XmlUitvoerGroepen(ar, b);
    EXPECT_TRUE(ar.Close());
    std::ifstream f(pad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads the groups of `tekst` into `b`; the number of archive messages.
int Lees(const std::string& tekst, Blok& b) {
    CVrArchive ar;
    EXPECT_TRUE(ar.OpenXmlText(tekst));
    EXPECT_TRUE(ar.InitRoot(false));
    XmlUitvoerGroepen(ar, b);
    return static_cast<int>(ar.GetMeldingen().size());
}

std::string Xml(const std::string& groepen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Korvane_Structural_Analysis>\n" + groepen +
           "</Korvane_Structural_Analysis>\n";
}

Blok Standaard() {
    Blok b{};
    UitvoerBlok_Standaard(b);
    return b;
}

int Item(int rt, int ct) { return (rt == 1 ? kUitvMechanicaLijst1 : kUitvMechanicaLijst2) + 48 * ct; }

TEST(XmlUitvoer, AFilledBlockRoundTripsItsExchangedBytesAndText) {
    Blok a = Standaard();
    uint8_t* p = a.data();
    KpImgZetI16(p, 2, 1);      // graphic input
    KpImgZetI16(p, 566, 1);    // isometric results
    KpImgZetI16(p, 580, 1);    // load calculations
    KpImgZetI16(p, kUitvBetonSelectie, 1);
    KpImgZetI16(p, kUitvBetonSelectie + 18, 1);  // crack formation
    KpImgZetI32(p, kUitvInstelling + 222, 7);    // fields per plot
    for (int ct : {1, 4, 8}) {
        KpImgZetI32(p, Item(1, ct), 1);
        KpImgZetI32(p, Item(1, ct) + 4, 1);   // bending moments
        KpImgZetI32(p, Item(1, ct) + 36, 1);  // reactions (alphanumeric)
    }
    KpImgZetI16(p, kUitvDoorbuiging + 16, 1);  // type 2 selected
    KpImgZetI16(p, kUitvDoorbuiging + 18, 1);
    KpImgZetI16(p, kUitvDoorbuiging + 22, 1);  // type 2 total
    KpImgZetI16(p, kUitvDoorbuiging + 4, 1);   // camber
    const std::string t1 = Schrijf(a);
    EXPECT_NE(t1.find("CombinationType=\"4\""), std::string::npos);
    Blok b = Standaard();
    EXPECT_EQ(Lees(t1, b), 0);
    EXPECT_EQ(Schrijf(b), t1);
    for (int off : {2, 566, 580, kUitvBetonSelectie + 18}) EXPECT_EQ(KpImgI16(b.data(), off), 1) << off;
    EXPECT_EQ(KpImgI32(b.data(), kUitvInstelling + 222), 7);
    EXPECT_EQ(KpImgI32(b.data(), Item(1, 4)), 1);  // type 4 back into its own item
    EXPECT_EQ(KpImgI32(b.data(), Item(1, 4) + 36), 1);
    // The deflection switches come back; the alphanumeric records of every type mark the types selected
    // (the file form carries no selected switch), so only the switches are compared.
    const uint8_t* d = b.data() + kUitvDoorbuiging;
    for (int off : {4, 16, 18, 22}) EXPECT_EQ(KpImgI16(d, off), 1) << off;
    for (int off : {0, 2, 10, 12, 14, 20, 24, 30, 32, 34, 36, 38, 40}) EXPECT_EQ(KpImgI16(d, off), 0) << off;
}

TEST(XmlUitvoer, AConcreteReportThatIsOffWritesAnEmptyGroupAndReadingKeepsTheSelection) {
    Blok a = Standaard();
    const std::string t = Schrijf(a);
    EXPECT_EQ(t.find("<ConcreteOutputSelection "), std::string::npos);
    EXPECT_NE(t.find("ConcreteOutputSelections"), std::string::npos);
    Blok b = Standaard();
    KpImgZetI16(b.data(), kUitvBetonSelectie, 1);
    KpImgZetI16(b.data(), kUitvBetonSelectie + 2, 1);
    Lees(t, b);
    EXPECT_EQ(KpImgI16(b.data(), kUitvBetonSelectie + 2), 1);
}

TEST(XmlUitvoer, MechanicsRecordsSelectExactlyWhatTheyNameAndOddTypesMarkNothing) {
    Blok b = Standaard();
    for (int rt = 1; rt <= 2; ++rt)
        for (int ct = 1; ct <= 10; ++ct) KpImgZetI32(b.data(), Item(rt, ct), 1);
    // Both groups empty: nothing changes.
    Lees(Xml(""), b);
    EXPECT_EQ(KpImgI32(b.data(), Item(2, 7)), 1);
    Lees(Xml("<LoadCombinationsMechanicsGraphicOutputSelections>\n"
             "<GraphicOutput ID=\"1\" CombinationType=\"Fundamental\" ResultType=\"PerCombination\" BendingMoments=\"Yes\"/>\n"
             "<GraphicOutput ID=\"2\" CombinationType=\"11\" ResultType=\"PerCombination\" BendingMoments=\"Yes\"/>\n"
             "<GraphicOutput ID=\"3\" CombinationType=\"Frequent\" ResultType=\"3\" BendingMoments=\"Yes\"/>\n"
             "</LoadCombinationsMechanicsGraphicOutputSelections>\n"),
         b);
    int gekozen = 0;
    for (int rt = 1; rt <= 2; ++rt)
        for (int ct = 1; ct <= 10; ++ct) gekozen += KpImgI32(b.data(), Item(rt, ct));
    EXPECT_EQ(gekozen, 1);
    EXPECT_EQ(KpImgI32(b.data(), Item(1, 1)), 1);
    EXPECT_EQ(KpImgI32(b.data(), Item(1, 1) + 4), 1);
    EXPECT_EQ(KpImgI32(b.data(), Item(1, 8) + 4), 0);
    // A record without ID ends the group with message 137.
    EXPECT_GT(Lees(Xml("<LoadCombinationsMechanicsAlphanumericOutputSelections>\n"
                       "<AlphanumericOutput CombinationType=\"Fundamental\" FieldValues=\"Yes\"/>\n"
                       "</LoadCombinationsMechanicsAlphanumericOutputSelections>\n"),
                   b),
              0);
}

TEST(XmlUitvoer, DeflectionsWithoutTypeAreTheCamberAndAnUnselectedTypeIsWrittenAsNo) {
    Blok b = Standaard();
    Lees(Xml("<DeflectionsGraphicOutputSelections>\n<GraphicOutput ID=\"1\" CamberWc=\"Yes\"/>\n"
             "<GraphicOutput ID=\"2\" SLSCombinationType=\"QuasiPermanent\" CreepDeflectionW2=\"Yes\"/>\n"
             "</DeflectionsGraphicOutputSelections>\n"),
         b);
    const uint8_t* d = b.data() + kUitvDoorbuiging;
    EXPECT_EQ(KpImgI16(d, 4), 1);
    EXPECT_EQ(KpImgI16(d, 2), 1);
    EXPECT_EQ(KpImgI16(d, 6), 1);  // type 3 selected by the reader
    // Type 3 switched off: its switches are written as "No", the model keeps them.
    KpImgZetI16(b.data(), kUitvDoorbuiging + 6, 0);
    KpImgZetI16(b.data(), kUitvDoorbuiging + 36, 1);
    const Blok voor = b;
    const std::string t = Schrijf(b);
    EXPECT_EQ(b, voor);
    EXPECT_NE(t.find("SLSCombinationType=\"QuasiPermanent\" CreepDeflectionW2=\"No\""), std::string::npos) << t;
    Blok c = Standaard();
    Lees(t, c);
    EXPECT_EQ(KpImgI16(c.data(), kUitvDoorbuiging + 2), 0);
    EXPECT_EQ(KpImgI16(c.data(), kUitvDoorbuiging + 36), 0);
}

TEST(XmlUitvoer, AnAbsentSettingKeepsItsValueAndAnUnknownKeywordGives159) {
    Blok b = Standaard();
    KpImgZetI32(b.data(), kUitvInstelling + 222, 5);
    KpImgZetI16(b.data(), 4, 1);
    EXPECT_EQ(Lees(Xml("<OutputSettings>\n<OutputSetting MaximumFigureHeight_2DGeometry=\"120\"/>\n</OutputSettings>\n"
                       "<GeneralAlphanumericOutputSelections>\n<AlphanumericOutputSelection Input=\"Misschien\" Glossary=\"Yes\"/>\n"
                       "</GeneralAlphanumericOutputSelections>\n"),
                   b),
              1);
    EXPECT_EQ(KpImgI32(b.data(), kUitvInstelling + 174), 120);
    EXPECT_EQ(KpImgI32(b.data(), kUitvInstelling + 222), 5);
    EXPECT_EQ(KpImgI16(b.data(), 508), 1);
    EXPECT_EQ(KpImgI16(b.data(), 4), 0);  // cleared before the record, the unknown keyword keeps that
}

}  // namespace
