// The code translations and small section functions.
#include <gtest/gtest.h>

#include "KpUtilBet.h"
#include "ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

TEST(UtilBet, CodeVertalingen) {
    const struct {
        int in, minDiam, staaf, terug, groep, maxWap;
    } rijen[] = {{0, 0, 2, -1, -1, 0},  {1, 1, 3, -1, -1, 1}, {2, 2, 4, 0, 0, 2},  {3, 3, 5, 1, 1, 3},
                 {4, 1, 6, 2, 2, 5},    {5, -1, 0, 3, 3, 4},  {6, -1, 0, 4, 1, -1}, {-1, -1, 0, -1, -1, -1}};
    for (const auto& r : rijen) {
        EXPECT_EQ(UtilBet_WapSoortNaarMinDiamSoort(r.in), r.minDiam) << r.in;
        EXPECT_EQ(UtilBet_WapSoortNaarStaafSoort(r.in), r.staaf) << r.in;
        EXPECT_EQ(UtilBet_StaafSoortNaarWapSoort(r.in), r.terug) << r.in;
        EXPECT_EQ(UtilBet_StaafSoortNaarGroep(r.in), r.groep) << r.in;
        EXPECT_EQ(UtilBet_TypeNaarMaxWapType(r.in), r.maxWap) << r.in;
    }
    // kind 4 maps like kind 1
    EXPECT_EQ(UtilBet_WapSoortNaarMinDiamSoort(4), UtilBet_WapSoortNaarMinDiamSoort(1));
    EXPECT_EQ(UtilBet_CorrigeerVorm(0x10004, 4), 6);
    EXPECT_EQ(UtilBet_CorrigeerVorm(4, 2), 4);
    EXPECT_EQ(UtilBet_ConverteerCode(0x7FFF0003), 3);
    EXPECT_EQ(UtilBet_DefaultCodeVoorNorm(1), 4);
    EXPECT_EQ(UtilBet_DefaultCodeVoorNorm(2), 12);
}

TEST(UtilBet, MilieuCodesTussenNormen) {
    const struct {
        int code, oud, nieuw, uit;
    } rijen[] = {{14, 2, 1, 5}, {11, 2, 1, 1}, {12, 2, 1, 4}, {13, 2, 1, 5}, {3, 1, 2, 11}, {1, 1, 2, 11},
                 {4, 1, 2, 12}, {5, 1, 2, 13}, {7, 1, 2, 7},  {3, 2, 2, 3}};
    for (const auto& r : rijen) EXPECT_EQ(UtilBet_ConverteerMilieuCode(r.code, r.oud, r.nieuw), r.uit) << r.code;
    BetonGeg g[2] = {BetonGeg_Standaard(0), BetonGeg_Standaard(1)};
    g[0].boven.milieuklasse = 4;
    g[0].onder.milieuklasse = 0;
    UtilBet_ConverteerMilieuCodes(g, 2, 1, 2);
    EXPECT_EQ(g[0].boven.milieuklasse, 12);
    EXPECT_EQ(g[0].onder.milieuklasse, 0);  // not positive: unchanged
    UtilBet_ZetDefaultTheta(1, g, 2);
    EXPECT_EQ(g[1].theta, 45.0);
}

TEST(UtilBet, BeugelPoten) {
    const struct {
        int gegeven, nodig, modus;
        bool past;
    } rijen[] = {{4, 6, 0, true}, {4, 9, 0, false}, {3, 9, 0, true}, {2, 2, 0, true}, {2, 3, 0, false}, {4, 4, 1, false}};
    for (const auto& r : rijen)
        EXPECT_EQ(UtilBet_BeugelPoten(r.gegeven, r.nodig, r.modus).past, r.past) << r.gegeven << " " << r.nodig;
}

// A concrete section as the profile dialog makes it: type 2 with the dialog's shape code (0 the rectangle, 2 an
// L, 5 a T; the recesses at bytes 90..146 give the L and T their legs, the rectangle has none whatever they
// hold). Only a plain rectangle counts as rectangular; the design reads the T and L outlines itself.
TEST(UtilBet, DialoogDoorsnedenVanBeton) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 5.0, 10.0);
    KpDoorsnede& d = g_Model.proj.doorsneden[0];
    const struct {
        int vorm;
        double uitsparing;
        bool beton, rechthoek;
    } rijen[] = {{0, 0.0, true, true}, {0, 0.1, true, true}, {2, 0.0, true, true}, {2, 0.1, true, false},
                 {5, 0.1, true, false}, {26, 0.0, false, false}};
    for (const auto& r : rijen) {
        KpImgZetI16(d.img.data(), kDoorsnedeType, 2);
        KpImgZetI16(d.img.data(), kDoorsnedeVormType, static_cast<int16_t>(r.vorm));
        for (int k = 0; k < 8; ++k) KpImgZetF64(d.img.data(), 90 + 8 * k, k == 0 ? r.uitsparing : 0.0);
        EXPECT_EQ(UtilBet_IsBetonDoorsnede(d, g_Model), r.beton) << r.vorm;
        EXPECT_EQ(UtilBet_IsRechthoekigeDoorsnede(d), r.rechthoek) << r.vorm << " " << r.uitsparing;
    }
    // shape code 0 of a section that is not a parametric one is no rectangle of the concrete design
    KpImgZetI16(d.img.data(), kDoorsnedeType, 1);
    KpImgZetI16(d.img.data(), kDoorsnedeVormType, 0);
    EXPECT_FALSE(UtilBet_IsRechthoekigeDoorsnede(d));
}

TEST(UtilBet, BetonDoorsnedeEnLagen) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 5.0, 10.0);
    KpDoorsnede& d = g_Model.proj.doorsneden[0];
    EXPECT_TRUE(UtilBet_IsBetonDoorsnede(d, g_Model));
    // shape code 97 with a concrete material is concrete whatever its shape kind and group
    KpImgZetI16(d.img.data(), kDoorsnedeVormType, 1);
    KpImgZetI16(d.img.data(), 202, 0);
    EXPECT_FALSE(UtilBet_IsBetonDoorsnede(d, g_Model));
    KpImgZetI16(d.img.data(), kDoorsnedeType, 97);
    EXPECT_TRUE(UtilBet_IsBetonDoorsnede(d, g_Model));
    // the calculation width over the working width of the hollow-core slab; a width not above 0 gives 1
    const struct {
        double reken, werk, factor;
    } breedten[] = {{0.6, 1.2, 0.5}, {2.4, 1.2, 2.0}, {1.2, 0.0, 1.0}, {0.0, 1.2, 1.0}};
    for (const auto& b : breedten) {
        KpImgZetF64(d.img.data(), 506, b.reken);
        KpImgZetF64(d.img.data(), 490, b.werk);
        KpImgZetF64(d.img.data(), 354, 0.15);  // the top layer's width plays no part
        EXPECT_DOUBLE_EQ(UtilBet_BreedteFactor(d), b.factor) << b.reken << " " << b.werk;
    }
    KpImgZetF64(d.img.data(), 506, 0.6);
    KpImgZetF64(d.img.data(), 490, 1.2);
    g_Model.g_pMaterialen->At<Materiaal>(0)->MaterialType = 1;
    EXPECT_FALSE(UtilBet_IsBetonDoorsnede(d, g_Model));

    BetonGeg g = ruzer1test::TestBetonGeg();
    EXPECT_DOUBLE_EQ(UtilBet_LaagAfstand(g, 0), 30 + 8 + 10);
    g.onder.laagAfstand = 40;
    EXPECT_EQ(UtilBet_LaagVorm(g, 0), 2);
    EXPECT_DOUBLE_EQ(UtilBet_LaagAfstand(g, 0), 30 + 8 + 10 + 40);
    g.onder.wapening = "3x16+2x25";
    EXPECT_DOUBLE_EQ(UtilBet_StaafMaat(g, 0), 25);
    EXPECT_DOUBLE_EQ(UtilBet_EersteDiameter(g, 0, "", 2), 16);
    g.onder.wapening = "";
    EXPECT_DOUBLE_EQ(UtilBet_StaafMaat(g, 0), 20);
}

}  // namespace
