// Prescribed bar ranges: the stored image, the letter labels, the table operations and the repair of damaged
// stored ranges.
#include <gtest/gtest.h>

#include <cstring>

#include "KpModel.h"
#include "KpVwapBereik.h"

namespace {

VwapBereik Bereik(int i, int zijde, double begin, double eind, double aantal = 2, int basis = 0) {
    VwapBereik r;
    r.Nummer = r.LabelNummer = static_cast<int16_t>(i);
    r.Zijde = static_cast<int16_t>(zijde);
    r.Laag = zijde;
    r.IsBasis = static_cast<int16_t>(basis);
    r.Begin = begin, r.Eind = eind, r.NodigBegin = begin, r.NodigEind = eind;
    r.Aantal = aantal;
    r.Diameter = 16;
    return r;
}

TEST(VwapBereik, ImageHoudtElkVeldOpZijnPlaats) {
    // every field gets its own value; the image must give each back and put it at its offset
    VwapBereik r;
    r.vrij0 = 11, r.Nummer = 12, r.LabelNummer = 13, r.Zijde = 1, r.vrij8 = 14, r.vrij10 = 15, r.IsBasis = 1;
    r.vrij14 = 16;
    r.Diameter = 16.5, r.Begin = 100.25, r.Eind = 4000.5, r.VerlengingBegin = 1.5, r.VerlengingEind = 2.5;
    r.Mm2 = 402.1, r.Verankeringslengte = 600, r.vrij72 = 7.25, r.LaagHoogte = -48, r.NodigBegin = 300;
    r.NodigEind = 3500, r.Aantal = 2, r.PerBundel = 1;
    r.Laag = 3, r.BenodigdeVerankeringBegin = 610.5, r.BenodigdeVerankeringEind = 620.5, r.BreedteAfhankelijk = 2;
    r.vrij144 = 17, r.StaafSoort = 2, r.vrij152 = 18;
    for (int i = 0; i < 8; ++i) r.vrij156[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
    r.HoogteBegin = -47.5, r.HoogteEind = -49.5, r.BundelSoort = 2, r.VerbindingBegin = 4, r.VerbindingEind = 6;
    r.OverlapFactorBegin = 0.25, r.OverlapFactorEind = 0.75, r.PartnerBegin = 3, r.PartnerEind = 5, r.ZoneNummer = 9;
    uint8_t img[kVwapBereikLengte];
    VwapBereik_NaarImage(r, img);
    EXPECT_EQ(VwapBereik_UitImage(img), r);
    double f;
    std::memcpy(&f, img + 124, 8);  // the double right after the layer number at 120
    EXPECT_EQ(f, 610.5);
    int32_t i32;
    std::memcpy(&i32, img + 120, 4);
    EXPECT_EQ(i32, 3);
    std::memcpy(&i32, img + 216, 4);
    EXPECT_EQ(i32, 9);
    EXPECT_EQ(img[156], 0xA0);
    EXPECT_EQ(img[163], 0xA7);
}

TEST(VwapBereik, LetterLabelsEnTerug) {
    const struct {
        int index;
        const char* label;
    } gevallen[] = {{0, "a"}, {25, "z"}, {26, "aa"}, {51, "az"}, {52, "ba"}, {701, "zz"}, {702, "aaa"}, {703, "aab"},
                    {9999, "ntp"}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(GetLetterLabel(g.index), g.label) << g.index;
        EXPECT_EQ(GetLetterIndex(g.label), g.index) << g.label;
    }
    EXPECT_EQ(GetLetterLabel(-1), " ");
    EXPECT_EQ(GetLetterLabel(0xFFFF), " ");
    EXPECT_EQ(GetLetterIndex("AZ"), 51);
    EXPECT_EQ(GetLetterIndex("a1"), -1);
    EXPECT_EQ(GetLetterIndex(""), -1);
}

TEST(VwapBereik, InvoegenNummertVanafDeNieuwePlaats) {
    VwapBereikTabel t;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(t.RuimteVoorEen());
        t.r.push_back(Bereik(i, 0, 1000.0 * i, 1000.0 * i + 900));
    }
    // 1 and 2 form a chain; 3 is joined to 0
    t.r[1].VerbindingEind = 3, t.r[1].PartnerEind = 2;
    t.r[2].VerbindingBegin = 2, t.r[2].PartnerBegin = 1;
    t.r[3].VerbindingBegin = 1, t.r[3].PartnerBegin = 0;
    ASSERT_EQ(VwapBereikInvoegen(t, 1), 1);
    ASSERT_EQ(t.Aantal(), 5);
    EXPECT_EQ(t.r[1].Begin, 1000.0);  // the record at the place keeps its contents
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(t.r[static_cast<std::size_t>(i)].Nummer, i);
        EXPECT_EQ(t.r[static_cast<std::size_t>(i)].LabelNummer, i);
        EXPECT_EQ(t.r[static_cast<std::size_t>(i)].Begin, 1000.0 * (i - 1));
    }
    // the links moved with their records
    EXPECT_EQ(t.r[2].VerbindingEind, 4);
    EXPECT_EQ(t.r[3].VerbindingBegin, 3);
    EXPECT_EQ(t.r[3].PartnerBegin, 2);
    EXPECT_EQ(t.r[4].VerbindingBegin, 1);
    // removing the middle of the chain dissolves the links to it
    VwapBereikVerwijderen(t, 3);
    EXPECT_EQ(t.Aantal(), 4);
    EXPECT_EQ(t.r[2].VerbindingEind, 0);
    EXPECT_EQ(t.r[3].VerbindingBegin, 1);
    EXPECT_EQ(t.r[3].Nummer, 3);
}

TEST(VwapBereik, TabelGroeitPer25TotHetMaximum) {
    VwapBereikTabel t;
    t.r.assign(25, Bereik(0, 0, 0, 1000));
    t.capaciteit = 25;
    ASSERT_TRUE(t.RuimteVoorEen());
    EXPECT_EQ(t.capaciteit, 50);
    t.r.assign(kVwapMaxBereiken, Bereik(0, 0, 0, 1000));
    t.capaciteit = kVwapMaxBereiken;
    EXPECT_FALSE(t.RuimteVoorEen());
    EXPECT_EQ(VwapBereikInvoegen(t, 0), 0);
    EXPECT_EQ(t.Aantal(), kVwapMaxBereiken);
}

TEST(VwapBereik, OpruimenSorteertKoppeltEnLaatLegeWeg) {
    VwapBereikTabel t;
    t.r = {Bereik(0, 0, 3000, 5000), Bereik(1, 0, 0, 3100), Bereik(2, 1, 500, 900, 0), Bereik(3, 1, 200, 6000, 2, 1)};
    // 1 continues into 0
    t.r[1].VerbindingEind = 1, t.r[1].PartnerEind = 0;
    t.r[0].VerbindingBegin = 2, t.r[0].PartnerBegin = 1;
    VwapBereikenOpruimen(t);
    ASSERT_EQ(t.Aantal(), 3);
    EXPECT_EQ(t.r[0].IsBasis, 1);  // basic first
    EXPECT_EQ(t.r[1].Begin, 0.0);
    EXPECT_EQ(t.r[2].Begin, 3000.0);
    EXPECT_EQ(t.r[1].VerbindingEind, 3);
    EXPECT_EQ(t.r[1].PartnerEind, 2);
    EXPECT_EQ(t.r[2].VerbindingBegin, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.r[static_cast<std::size_t>(i)].LabelNummer, i);
}

TEST(VwapBereik, VeldLengteMetUitsteekAlleenBijVrijeEinden) {
    VwapBereik r = Bereik(0, 0, 1000, 3000);
    r.VerlengingBegin = 100, r.VerlengingEind = 200;
    EXPECT_EQ(BepaalVeldLengteInclUitsteek(r), 2300.0);
    r.VerbindingEind = 2;
    EXPECT_EQ(BepaalVeldLengteInclUitsteek(r), 2100.0);
}

TEST(VwapBereik, BeschadigdBereikWordtLeeg) {
    const struct {
        const char* wat;
        void (*maak)(VwapBereik&);
        bool hersteld;
    } gevallen[] = {{"sound", [](VwapBereik&) {}, false},
                    {"begin beyond end", [](VwapBereik& r) { r.Begin = 5000; }, true},
                    {"negative count", [](VwapBereik& r) { r.Aantal = -2; }, true},
                    {"layer 4", [](VwapBereik& r) { r.Laag = 4; }, true},
                    {"layer -1", [](VwapBereik& r) { r.Laag = -1; }, true},
                    {"no number", [](VwapBereik& r) { r.Mm2 = std::nan(""); }, true}};
    for (const auto& g : gevallen) {
        VwapBereik r = Bereik(3, 1, 1000, 3000);
        r.Laag = 1;
        g.maak(r);
        EXPECT_EQ(VwapBereik_Herstel(r), g.hersteld) << g.wat;
        if (g.hersteld) {
            EXPECT_EQ(r.Aantal, 0.0) << g.wat;
            EXPECT_EQ(r.Mm2, 0.0) << g.wat;
            EXPECT_EQ(r.Nummer, 3) << g.wat;
        }
    }
}

TEST(VwapBereik, ModelHerstelPerBalk) {
    KpModel m;
    ASSERT_GE(KpModel_VoegBalkToe(m), 0);
    ASSERT_GE(KpModel_VoegBalkToe(m), 0);
    VwapBereikTabel t;
    t.r = {Bereik(0, 0, 0, 1000), Bereik(1, 0, 900, 200)};
    t.r[0].VerbindingEind = 2, t.r[0].PartnerEind = 1;
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(m, 1), t));
    t.r.pop_back();
    t.r[0].VerbindingEind = t.r[0].PartnerEind = 0;
    ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(m, 0), t));
    EXPECT_EQ(VwapBereiken_Herstel(m), std::vector<int>{2});
    const VwapBereikTabel na = VwapTabel_Lees(*GetBalk(m, 1));
    ASSERT_EQ(na.Aantal(), 2);
    EXPECT_EQ(na.r[1].Aantal, 0.0);
    EXPECT_EQ(na.r[0].VerbindingEind, 0);  // the link to the emptied range is gone
    EXPECT_TRUE(VwapBereiken_Herstel(m).empty());
}

}  // namespace
