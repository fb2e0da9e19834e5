// Tests of the DXF reader: the fixtures made by ezdxf (R12 with cp1252 and CR LF, R2018 with UTF-8)
// read back with their names, reversed flags, extremes and flags; hostile and broken input.
#include "dazar_dxf.h"
#include "dxf_hulp.h"

#include <gtest/gtest.h>

using namespace dxftest;

namespace {

struct Verwacht {
    const char* naam;
    double x1, y1, x2, y2;
    int omgekeerd;
};

DxfLeesOpties Stramien()
{
    DxfLeesOpties o;
    o.laag = "stramien";  // layer names compare without case
    o.tekst = true;
    o.tekstLaag = "STRTEKST";
    o.soort = 1;
    return o;
}

DxfLeesOpties Balken()
{
    DxfLeesOpties o;
    o.laag = "BALKEN";
    o.tekst = true;
    o.tekstLaag = "BLKTEKST";
    o.xdata = true;
    o.xdataCode = "KPLMT";
    o.blok = true;
    o.blokNaam = "BNAAM";
    o.blokAttribuut = "NAAM";
    o.groep = true;
    o.groepCode = "BLK_";
    return o;
}

void Vergelijk(const std::vector<DxfLijn>& lijnen, const std::vector<Verwacht>& verwacht, const char* bestand)
{
    ASSERT_EQ(lijnen.size(), verwacht.size()) << bestand;
    for (size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(std::string(bestand) + " line " + std::to_string(i));
        EXPECT_EQ(lijnen[i].naam, verwacht[i].naam);
        EXPECT_DOUBLE_EQ(lijnen[i].x1, verwacht[i].x1);
        EXPECT_DOUBLE_EQ(lijnen[i].y1, verwacht[i].y1);
        EXPECT_DOUBLE_EQ(lijnen[i].x2, verwacht[i].x2);
        EXPECT_DOUBLE_EQ(lijnen[i].y2, verwacht[i].y2);
        EXPECT_EQ(lijnen[i].omgekeerd, verwacht[i].omgekeerd);
    }
}

TEST(DazarDxfLees, FixturesOfBothVersionsReadBackWithNamesFlagsAndExtremes)
{
    for (const char* bestand : {"lijnen_r12.dxf", "lijnen_r2018.dxf"}) {
        DxfDocument doc;
        ASSERT_EQ(kpg_Dxfin_Open(&doc, TestData(bestand).c_str()), 1) << bestand;
        std::vector<DxfLijn> lijnen;
        int vlag = -1;
        EXPECT_EQ(kpg_Dxfin_Lines(&doc, Stramien(), &lijnen, &vlag), 3);
        EXPECT_EQ(vlag, 0);
        Vergelijk(lijnen, {{"1", 0, 0, 0, 20000, 0}, {"2", 6000, 0, 6000, 20000, 0}, {"A", 12000, 0, 0, 0, 1}},
                  bestand);
        double mn[3], mx[3];
        kpg_GetLijnenMinMax(lijnen, mn, mx);
        EXPECT_EQ(mn[0], 0);
        EXPECT_EQ(mn[1], 0);
        EXPECT_EQ(mx[0], 12000);
        EXPECT_EQ(mx[1], 20000);
        EXPECT_EQ(mx[2], 0);

        // Extended data, block attribute, text (Ø from cp1252 or from the escape), group, MTEXT, none.
        EXPECT_EQ(kpg_Dxfin_Lines(&doc, Balken(), &lijnen, &vlag), 6);
        EXPECT_EQ(vlag, 0);
        Vergelijk(lijnen,
                  {{"B1", 0, 0, 6000, 0, 0},
                   {"B2", 6000, 0, 12000, 0, 0},
                   {"BØ", 0, 20000, 6000, 20000, 0},
                   {"B4", 6000, 20000, 12000, 20000, 0},
                   {"B5", 0, 10000, 6000, 10000, 0},
                   {"", 6000, 10000, 12000, 10000, 0}},
                  bestand);

        // Without the naming rules the lines come without names.
        DxfLeesOpties kaal;
        kaal.laag = "BALKEN";
        EXPECT_EQ(kpg_Dxfin_Lines(&doc, kaal, &lijnen, &vlag), 6);
        for (const DxfLijn& l : lijnen)
            EXPECT_TRUE(l.naam.empty()) << l.naam;

        // A polyline on the layer, a line above the plane: flagged.
        struct {
            const char* laag;
            int aantal;
            double zMax;
        } vlaggen[] = {{"BALKPOLY", 1, 0}, {"HOOG", 1, 5}};
        for (const auto& v : vlaggen) {
            DxfLeesOpties o;
            o.laag = v.laag;
            EXPECT_EQ(kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag), v.aantal) << v.laag;
            EXPECT_EQ(vlag, 1) << v.laag;
            kpg_GetLijnenMinMax(lijnen, mn, mx);
            EXPECT_EQ(mx[2], v.zMax);
        }
        DxfLeesOpties geen;
        geen.laag = "NIETS";
        EXPECT_EQ(kpg_Dxfin_Lines(&doc, geen, &lijnen, &vlag), 0);
        kpg_Dxfin_FreeEntities(&lijnen);
        kpg_Dxfin_Close(&doc);
        EXPECT_FALSE(doc.open);
    }
}

std::string Groepen(std::initializer_list<std::pair<int, std::string>> g)
{
    std::string s;
    for (const auto& [c, v] : g)
        s += std::to_string(c) + "\n" + v + "\n";
    return s;
}

std::string EenLijn(const std::string& laag, const std::string& extra = "")
{
    return Groepen({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, laag}, {10, "0"}, {20, "0"}, {11, "1000.4"},
                    {21, "2000.6"}}) +
           extra + Groepen({{0, "ENDSEC"}, {0, "EOF"}});
}

TEST(DazarDxfLees, HostileAndBrokenInputGivesNoLines)
{
    const std::string goed = EenLijn("L");
    std::string willekeurig;
    for (int i = 0; i < 5000; ++i)
        willekeurig += static_cast<char>((i * 7919 + 13) % 256);
    const std::string lang(300, 'X');
    struct {
        const char* wat;
        std::string tekst;
        int open, aantal;
        std::string laag;
    } gevallen[] = {
        {"good", goed, 1, 1, "L"},
        {"empty", "", 0, 0, "L"},
        {"random bytes", willekeurig, 0, 0, "L"},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "xx", 0, 0, "L"},
        {"truncated", goed.substr(0, goed.size() / 2), 1, 0, "L"},
        {"number that is no number", EenLijn("L").replace(goed.find("1000.4"), 6, "1e9999"), 1, 0, "L"},
        {"code that is no number", "0\nSECTION\n2\nENTITIES\nXX\nLINE\n", 1, 0, "L"},
        {"layer of 300 characters", EenLijn(lang), 1, 0, lang.substr(0, 31)},
        {"layer of 300 characters asked for", EenLijn(lang), 1, 1, lang},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DxfDocument doc;
        EXPECT_EQ(kpg_Dxfin_OpenTekst(&doc, g.tekst), g.open);
        DxfLeesOpties o;
        o.laag = g.laag;
        std::vector<DxfLijn> lijnen;
        int vlag = 0;
        EXPECT_EQ(kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag), g.aantal);
        EXPECT_EQ(lijnen.size(), static_cast<size_t>(g.aantal));
    }
}

TEST(DazarDxfLees, RoundingCutNamesAndTheEntityLimit)
{
    DxfDocument doc;
    const std::string naam(120, 'N');
    const std::string xdata = Groepen({{1001, "KPLMT"}, {1000, "  " + naam}});
    ASSERT_EQ(kpg_Dxfin_OpenTekst(&doc, EenLijn("L", xdata)), 1);
    DxfLeesOpties o;
    o.laag = "L";
    o.xdata = true;
    o.xdataCode = "kplmt";
    std::vector<DxfLijn> lijnen;
    int vlag = 0;
    ASSERT_EQ(kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag), 1);
    EXPECT_EQ(lijnen[0].naam, naam.substr(0, kDxfMaxNaam));
    kpg_RoundLijnen(&lijnen, 1.0);
    EXPECT_EQ(lijnen[0].x2, 1000);
    EXPECT_EQ(lijnen[0].y2, 2001);

    // One entity more than the limit: refused without reading on.
    std::string groot = Groepen({{0, "SECTION"}, {2, "ENTITIES"}});
    groot.reserve(kDxfMaxEntiteiten * 12 + 200);
    for (size_t i = 0; i <= kDxfMaxEntiteiten; ++i)
        groot += "0\nPOINT\n8\nL\n";
    groot += Groepen({{0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_EQ(kpg_Dxfin_OpenTekst(&doc, std::move(groot)), 1);
    EXPECT_EQ(kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag), 0);
}

// A text names the nearest line within five times its height (at least 1000); a height as large as a double
// holds searches the widest ring, it does not lose the name.
TEST(DazarDxfLees, TextOfAnyHeightNamesTheNearestLine)
{
    for (const char* hoogte : {"250", "1e77", "1.7e308"}) {
        SCOPED_TRACE(hoogte);
        const std::string tekst =
            Groepen({{0, "TEXT"}, {8, "T"}, {10, "100"}, {20, "900"}, {40, hoogte}, {1, "B12"}});
        DxfDocument doc;
        ASSERT_EQ(kpg_Dxfin_OpenTekst(&doc, EenLijn("L", tekst)), 1);
        DxfLeesOpties o;
        o.laag = "L";
        o.tekst = true;
        o.tekstLaag = "T";
        std::vector<DxfLijn> lijnen;
        int vlag = 0;
        ASSERT_EQ(kpg_Dxfin_Lines(&doc, o, &lijnen, &vlag), 1);
        EXPECT_EQ(lijnen[0].naam, "B12");
    }
}

TEST(DazarDxfLees, TextEscapesAndCodePages)
{
    struct {
        std::string waarde;
        bool utf8;
        const char* verwacht;
    } gevallen[] = {
        {"B\xD8", false, "BØ"},
        {"B\\U+00D8", false, "BØ"},
        {"B\\U+00D8", true, "BØ"},
        {"BØ", true, "BØ"},
        {"\\U+03C8\\U+zz12", true, "ψ\\U+zz12"},
        {"\\U+0000", true, "\\U+0000"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(kpg_DxfTekstNaarUtf8(g.waarde, g.utf8), g.verwacht) << g.waarde;
    EXPECT_EQ(kpg_DxfTekstVanUtf8("BØ€ψ\n"), "B\xD8\x80\\U+03C8 ");
}

}  // namespace
