// The reinforced-section record: its 2392-byte image, the defaults per element kind and the repairs.
#include <gtest/gtest.h>

#include "KpBetonGeg.h"

using namespace ruzer1;

namespace {

TEST(BetonGeg, ElkeStandaardOverleeftHetBeeld) {
    for (int soort = 0; soort <= 4; ++soort) {
        BetonGeg g = BetonGeg_Standaard(soort);
        g.array68.elementen.resize(2);
        g.array68.elementen[1][5] = 7;
        g.voorspanRijen.elementen.resize(1);
        const std::array<uint8_t, kBetonGegLengte> beeld = BetonGeg_NaarImage(g);
        BetonGeg terug;
        terug.array68.elementen = g.array68.elementen;
        terug.voorspanRijen.elementen = g.voorspanRijen.elementen;
        ASSERT_TRUE(BetonGeg_UitImage(beeld, terug));
        EXPECT_EQ(terug, g) << soort;
        EXPECT_EQ(BetonGeg_NaarImage(terug), beeld);
        const KpWapDoorsnede w = BetonGeg_NaarOpslag(g);
        EXPECT_EQ(BetonGeg_UitOpslag(w), g);
    }
}

// Field offsets of the stored form; the descriptors carry counts, never pointers.
TEST(BetonGeg, VeldenStaanOpHunPlaats) {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.fsrep = 435.5;
    g.boven.dekking = 31;
    g.onder.dekking = 42;
    g.onder.wapening = "3x16";
    g.dekkingOnder.levensduur = 50;
    g.oppervlakken.elementen.resize(3);
    const auto b = BetonGeg_NaarImage(g);
    EXPECT_EQ(KpImgF64(b.data(), 8), 435.5);
    EXPECT_EQ(KpImgF64(b.data(), 480 + 36), 31.0);
    EXPECT_EQ(KpImgF64(b.data(), 804 + 36), 42.0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 804 + 76)), "3x16");
    EXPECT_EQ(KpImgI32(b.data(), 1712 + 40), 50);
    EXPECT_EQ(KpImgF64(b.data(), 424), g.theta);
    for (int o : {2296, 2324, 2352}) {
        EXPECT_EQ(KpImgI32(b.data(), o), 0);       // data pointer
        EXPECT_EQ(KpImgI32(b.data(), o + 24), 0);  // owned block
    }
    EXPECT_EQ(KpImgI32(b.data(), 2324 + 4), 3);
    EXPECT_EQ(KpImgI32(b.data(), 2324 + 16), 56);
    EXPECT_EQ(KpImgI32(b.data(), 2352 + 16), 130);
    EXPECT_EQ(KpImgI32(b.data(), 2296 + 12), 30);  // the maximum the project reader gives the list
}

// Bytes no field names come back unchanged; an image of another length is refused.
TEST(BetonGeg, OnbenoemdeBytesBlijvenEnEenVerkeerdeLengteWordtGeweigerd) {
    std::array<uint8_t, kBetonGegLengte> beeld{};
    for (int i = 0; i < kBetonGegLengte; ++i) beeld[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i * 7 + 3);
    for (int o : {2296, 2324, 2352})
        for (int k : {0, 24}) KpImgZetI32(beeld.data(), o + k, 0);
    for (int o : {2296, 2324, 2352}) {
        KpImgZetI32(beeld.data(), o + 4, 0);
        KpImgZetI32(beeld.data(), o + 8, 0);
    }
    KpImgZetI32(beeld.data(), 2296 + 16, 68);
    KpImgZetI32(beeld.data(), 2324 + 16, 56);
    KpImgZetI32(beeld.data(), 2352 + 16, 130);
    // texts end in a zero byte and hold no bytes behind it in a record the program wrote
    for (int o : {76, 348, 480 + 76, 480 + 100, 480 + 124, 480 + 160, 480 + 276, 480 + 300, 804 + 76, 804 + 100,
                  804 + 124, 804 + 160, 804 + 276, 804 + 300, 1128 + 80, 1712 + 80})
        std::memset(beeld.data() + o, 0, o == 76 ? 16 : o == 348 ? 40 : (o == 1128 + 80 || o == 1712 + 80) ? 48 : 24);
    BetonGeg g;
    ASSERT_TRUE(BetonGeg_UitImage(beeld, g));
    EXPECT_EQ(BetonGeg_NaarImage(g), beeld);
    std::vector<uint8_t> kort(beeld.begin(), beeld.end() - 1);
    BetonGeg h = BetonGeg_Standaard(1);
    EXPECT_FALSE(BetonGeg_UitImage(kort, h));
    EXPECT_EQ(h, BetonGeg_Standaard(1));
}

// The defaults of a new record per element kind.
TEST(BetonGeg, StandaardPerElementSoort) {
    const struct {
        int soort;
        double breukrek, diameter;
        int staal, diagonaalStaal, dwk;
        const char* bijleg;
        const char* tekstDiameter;
    } rijen[] = {{0, 0.0325, 12, 4, 5, 1, "10;12;16", "2x12"},
                 {1, 0.0275, 10, 7, 5, 0, "8;10;12", "12-150"},
                 {2, 0.0325, 12, 4, 0, 0, "12;16;20", "2x16"},
                 {3, 0.0275, 10, 7, 0, 0, "8;10;12", "12-150"},
                 {4, 0.0275, 10, 7, 5, 0, "8;10;12", "12-150"}};
    for (const auto& r : rijen) {
        const BetonGeg g = BetonGeg_Standaard(r.soort);
        EXPECT_EQ(g.elementType, r.soort);
        EXPECT_EQ(g.fsrep, 500);
        EXPECT_EQ(g.breukrek, r.breukrek);
        EXPECT_EQ(g.staalsoort, r.staal);
        EXPECT_EQ(g.diagonaalStaal, r.diagonaalStaal);
        EXPECT_EQ(g.dwkControle, r.dwk);
        EXPECT_EQ(g.grootsteKorrel, 31.5);
        EXPECT_EQ(g.voorspanstaalTekst, "11:FeP 1030");
        EXPECT_EQ(g.beugelAfstanden, "300;150;100;75;60;50");
        EXPECT_EQ(g.theta, 21.8);
        EXPECT_EQ(g.boven.hoofdDiameter, r.diameter);
        EXPECT_EQ(g.onder.hoofdDiameter, r.diameter);
        EXPECT_EQ(g.boven.bijlegDiameters, r.bijleg);
        EXPECT_EQ(g.boven.basisTekstPerModus[1], r.tekstDiameter);
        EXPECT_EQ(g.boven.milieuklasse, 1001);
        EXPECT_EQ(g.boven.dekking, 35);
        // the bottom face of a column or a wall holds only its diameter
        const bool leeg = r.soort == 2 || r.soort == 3;
        EXPECT_EQ(g.onder.dekking, leeg ? 0 : 35) << r.soort;
        EXPECT_EQ(g.onder.wapening, leeg ? "" : "0");
    }
    EXPECT_EQ(BetonGeg_Standaard(4).staafAantalBoven, 1);
    EXPECT_EQ(BetonGeg_Standaard(4).staafDiameterOnder, 5.0f);
}

TEST(BetonGeg, HerstelEnGroepen) {
    BetonGeg g = BetonGeg_Standaard(0);
    g.theta = 5;
    g.hefboomarm = 7;
    EXPECT_TRUE(BetonGeg_Herstel(g, 2));
    EXPECT_NEAR(g.theta, 21.801, 1e-3);
    EXPECT_EQ(g.hefboomarm, 1);
    EXPECT_FALSE(BetonGeg_Herstel(g, 2));
    g.fsrep = 0.5;
    EXPECT_FALSE(BetonGeg_IsGeldig(g));
    EXPECT_EQ(BetonGeg_GroepVoorOnbekend(0.5, 1.0), 3);
    EXPECT_EQ(BetonGeg_GroepVoorOnbekend(0.6, 1.0), 2);
    EXPECT_EQ(BetonGeg_ElementSoortVanGroep(6), 4);
    EXPECT_EQ(BetonGeg_ElementSoortVanGroep(7), -1);
    // copies are deep
    BetonGeg a = BetonGeg_Standaard(0);
    a.array68.elementen.resize(1);
    BetonGeg b = a;
    b.array68.elementen[0][0] = 9;
    EXPECT_EQ(a.array68.elementen[0][0], 0);
}

}  // namespace
