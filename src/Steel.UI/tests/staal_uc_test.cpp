// The unity-check lists: the diagram grid, the two-key index, lists sized to the model, the later of two equal
// unities, the highest type.
#include <gtest/gtest.h>

#include "StaalUC.h"
#include "kplib_selftest.h"

namespace {

TEST(StaalUC, ASixMetreElementHasADiagramStepOf300mm) {
    ASSERT_EQ(KPLIB_GetVexoTestAuto(), 0);
    EXPECT_FLOAT_EQ(StaalUC_Stap(6000), 300);
    std::vector<std::pair<float, float>> d;
    StaalUC_VoegPuntToe(d, 0.4f, 140, 6000);
    StaalUC_VoegPuntToe(d, 0.5f, 299, 6000);  // the same grid position: the higher value stays
    StaalUC_VoegPuntToe(d, 0.3f, 300, 6000);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].first, 0);
    EXPECT_FLOAT_EQ(d[0].second, 0.5f);
    EXPECT_FLOAT_EQ(d[1].first, 300);
    StaalUC_VoegPuntToe(d, 0.2f, 160, 6000);  // before the last point: on 300 as well, lower
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[1].second, 0.3f);
}

TEST(StaalUC, TheListsTakeEveryCrossSectionAndElementOfTheModel) {
    const int nComb = 3;
    StaalUCLijsten l(nComb);
    EXPECT_EQ(l.Index(kUcLijstCombElement, 2, 5), 2 + 5 * nComb);
    EXPECT_EQ(l.Index(kUcLijstTypeElement, 8, 5), 8 + 5 * 11);
    EXPECT_EQ(l.Index(kUcLijstElement, 2, 5), -1);
    for (int e = 0; e < 1200; ++e) {
        StaalUcSamenvatting r;
        r.geldig = 1, r.unity = 0.001f * static_cast<float>(e + 1);
        l.RegistreerElement(e % nComb, 1, e, {StaalUcStaaf{e, e % 150, 1000}}, r);
    }
    EXPECT_EQ(l.Aantal(kUcLijstElement), 1200u);
    EXPECT_EQ(l.Aantal(kUcLijstDoorsnede), 150u);
    EXPECT_EQ(l.Aantal(kUcLijstStaaf), 1200u);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 1199).unity, 1.2f);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 1199 % nComb, 1199)).unity, 1.2f);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstDoorsnede, 149).unity, 1.2f);  // element 1199 has cross-section 149
    EXPECT_EQ(l.Get(kUcLijstElement, 5000).unity, 0.0f);       // beyond the records: empty
    const StaalUcSamenvatting* alle = l.Zoek(kUcLijstCombElement, -3, -2);
    ASSERT_NE(alle, nullptr);
    EXPECT_FLOAT_EQ(alle->unity, 1.2f);
}

TEST(StaalUC, ALaterEqualUnityWinsAndType0IsTheHighestType) {
    StaalUCLijsten l(2);
    StaalUcSamenvatting r;
    r.geldig = 1, r.unity = 0.8f;
    l.RegistreerElement(0, 1, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    l.RegistreerElement(1, 3, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    EXPECT_EQ(l.Get(kUcLijstElement, 0).combinatie, 1);
    r.unity = 0.9f;
    l.RegistreerElement(0, 2, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    EXPECT_EQ(l.Get(kUcLijstType, 0).type, 2);
    EXPECT_FLOAT_EQ(l.WaardeGeval(2, 0, 3), 0.8f);
    EXPECT_FLOAT_EQ(l.WaardeGeval(5, 0, 3), -2.0f);
}

TEST(StaalUC, AFireCombinationDoesNotChangeTheStrengthValue) {
    StaalUCLijsten l(2);
    StaalUcSamenvatting r;
    r.geldig = 1, r.unity = 0.5f, r.cat.sterkte = 0.5f, r.cat.sterktePositie = 1000;
    l.Registreer(kUcLijstElement, 0, r);
    r.type = 6, r.unity = 0.9f, r.cat.sterkte = 0.9f, r.cat.sterktePositie = 2000, r.cat.brand = 0.9f;
    l.Registreer(kUcLijstElement, 0, r);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 0).cat.sterkte, 0.5f);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 0).cat.sterktePositie, 1000);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 0).cat.brand, 0.9f);
}

}  // namespace
