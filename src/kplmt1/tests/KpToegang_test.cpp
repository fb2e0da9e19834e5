// The flat accessors of the open project: checks active only under a Eurocode, node coordinates out of
// range, beam edges and short names.
#include <gtest/gtest.h>

#include <cstring>

#include "KpBetonAlgGeg.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpToegang.h"
#include "KpXmlUitvoer.h"
#include "VrGArray.h"

namespace {

class KpToegangTest : public ::testing::Test {
protected:
    void SetUp() override { g_Model.VrijAlles(); }
    void TearDown() override { g_Model.VrijAlles(); }
};

TEST_F(KpToegangTest, ChecksAreActiveOnlyUnderAEurocode) {
    struct Geval { int16_t norm, type; bool beton, staal, hout; };
    const Geval gevallen[] = {
        {1, 1, false, false, false},  {1, 2, false, false, false}, {2, 1, true, false, false},
        {4, 2, false, true, false},   {2, 16, false, false, true}, {4, 3, true, true, false},
        {0, 1, false, false, false},  {2, 0, false, false, false}, {2, 128, true, false, false},
    };
    for (const Geval& g : gevallen) {
        g_Model.g_AlgGeg.Standard = g.norm;
        g_Model.g_AlgGeg.CalculationType = g.type;
        EXPECT_EQ(IsBetonToetsing(), g.beton) << g.norm << " " << g.type;
        EXPECT_EQ(IsStaalToetsing(), g.staal) << g.norm << " " << g.type;
        EXPECT_EQ(IsHoutToetsing(), g.hout) << g.norm << " " << g.type;
        EXPECT_FALSE(IsVerbindingToetsing());
    }
    g_Model.g_AlgGeg.CalculationType = 1;
    g_Model.g_AlgGeg.IsPreStress = 1;
    EXPECT_TRUE(AlgGeg_IsVoorgespannen());
    g_Model.g_AlgGeg.CalculationType = 2;
    EXPECT_FALSE(AlgGeg_IsVoorgespannen());
    AlgGeg_ZetStatus(3, 8);
    EXPECT_EQ(AlgGeg_GetStaalStatus(), 8);
    EXPECT_EQ(AlgGeg_GetStatus(10), 0);
}

TEST_F(KpToegangTest, NodeCoordinatesOutOfRangeAreZerosOnlyWhenAsked) {
    VrDynArray_ZetAantal(KpModel_Knopen(g_Model), 1);
    Knopen_ZetCoordinaten(0, 1.5, 2.5, 0.0, true);
    Knopen_ZetCoordinaten(3, 9.0, 9.0, 9.0, false);  // out of range: nothing
    double x = 7, y = 7, z = 7;
    Knopen_GetCoordinaten(0, x, y, z, false);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);
    Knopen_GetCoordinaten(5, x, y, z, false);
    EXPECT_EQ(x, 1.5);
    Knopen_GetCoordinaten(-1, x, y, z, true);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(Knopen_GetAantal(), 1);
}

TEST_F(KpToegangTest, BeamEdgesShortNamesAndCounts) {
    EXPECT_EQ(Balken_GetAantalVeldenEerste(), 0);
    EXPECT_EQ(Balk_GetLengteEerste(), 0.0f);
    const int b = KpModel_VoegBalkToe(g_Model);
    KpZetTekst(GetBalk(g_Model, b)->rec.Description, "Hoofdligger as A");
    GetBalk(g_Model, b)->rec.Length = 7.5f;
    EXPECT_EQ(Balk_GetNaamKort(b, 8), "Hoofdlig..");
    EXPECT_EQ(Balk_GetNaamKort(b, 30), "Hoofdligger as A");
    EXPECT_EQ(Balk_GetLengteEerste(), 7.5f);
    const bool begin[] = {false, true, false, true, false, true, true, true, true, false};
    const bool eind[] = {false, true, true, false, false, true, true, true, false, true};
    for (int c = 0; c <= 9; ++c) {
        Balk_SetEdgeCode(b, c);
        EXPECT_EQ(Balk_GetEdgeCode(b), c);
        EXPECT_EQ(Balk_BeginIsRand(b), begin[c]) << c;
        EXPECT_EQ(Balk_EindIsRand(b), eind[c]) << c;
    }
    EXPECT_EQ(Balk_GetEdgeCode(b + 1), 0);
    EXPECT_EQ(NummerTekst(41), "42");
    EXPECT_EQ(Combinaties_GetMaxTermen(), 10);
}

TEST_F(KpToegangTest, TableObjectsDataAndStatusWords) {
    // Replacing the material table: the model takes the new table, the old one goes.
    VrDynArray_ZetAantal(KpModel_Materialen(g_Model), 1);
    VrDynArray* nieuw = nullptr;
    ASSERT_TRUE(VrGArrayCreate(&nieuw, sizeof(Materiaal), kMaxMaterialen, 10));
    VrDynArray_ZetAantal(nieuw, 2);
    std::strcpy(nieuw->At<Materiaal>(1)->Description, "S355");
    Materialen_ZetTabel(nieuw);
    Materialen_ZetTabel(nieuw);  // the same table again: kept, not destroyed
    EXPECT_EQ(Materialen_GetTabel(), nieuw);
    EXPECT_EQ(Materialen_GetAantal(), 2);
    EXPECT_STREQ(Materialen_GetData()[1].Description, "S355");

    EXPECT_EQ(Doorsneden_GetData(), nullptr);
    EXPECT_EQ(WapDoorsneden_GetData(), nullptr);
    Doorsneden_GetTabel().resize(2);
    Doorsneden_GetTabel()[0].img[0] = 7;
    EXPECT_EQ(Doorsneden_GetAantal(), 2);
    EXPECT_EQ(Doorsneden_GetData()[0], 7);
    WapDoorsneden_ZetAantal(3);
    ASSERT_EQ(WapDoorsneden_GetTabel().size(), 3u);
    WapDoorsneden_GetData()[5] = 9;
    EXPECT_EQ(g_Model.proj.wapDoorsneden[0].img[5], 9);

    g_Model.g_pBelGevallen->current = 4;
    g_Model.g_pCombinaties->current = 2;
    EXPECT_EQ(BelGevallen_GetStatus(), 4);
    EXPECT_EQ(Combinaties_GetStatus(), 2);

    // The undo button's tip: the text of the only step, for the undo command alone.
    UndoLijstenLegen();
    VrDynArray_ZetAantal(KpModel_Knopen(g_Model), 1);
    EXPECT_EQ(UndoKnopTekst(15000), "");
    ASSERT_EQ(UndoGroepBeginGlobaal("Knoop verplaatsen"), 1);
    Knoop k = *KpRecord<Knoop>(g_Model.g_pKnopen, 0);
    ASSERT_EQ(UndoRegistreerWijzigingGlobaal(2, kUndoKnoop, 0, 0, 0, sizeof k, &k), 1);
    UndoSluitLaatsteStapGlobaal();
    UndoGroepEindeGlobaal();
    const std::string tip = UndoKnopTekst(15000);
    EXPECT_EQ(tip, UndoLijst_EnigeStapTekst(GetUndoLijst()));
    EXPECT_NE(tip.find("Knoop verplaatsen"), std::string::npos) << tip;
    EXPECT_EQ(UndoKnopTekst(15050), "");
    UndoLijstenLegen();
}

TEST_F(KpToegangTest, CamberAndConcreteOutputFollowTheActiveCheck) {
    struct Geval { int16_t norm, type; float staal, hout, beton; int16_t schakelaar; bool zeeg, uitvoer; };
    const Geval gevallen[] = {
        {2, 2, 0.002f, 0, 0, 0, true, false},       // steel camber above 0.001
        {2, 2, 0.0005f, 0, 0, 0, false, false},     // not above
        {4, 2, -0.002f, 0, 0, 0, true, false},      // by absolute value
        {2, 16, 0.002f, 0, 0, 0, false, false},     // timber reads the timber limits only
        {2, 16, 0, 0.01f, 0, 0, true, false},
        {2, 3, 0, 0, 0.5f, 1, false, true},         // steel check decides before concrete
        {2, 1, 0.002f, 0, 0.5f, 1, true, true},     // concrete: its camber factor
        {2, 1, 0, 0, 0, 1, false, true},
        {2, 1, 0, 0, 1e-17f, 0, false, false},      // below 2.2e-16; switch off
        {1, 1, 0, 0, 0.5f, 1, false, false},        // an old norm code: no check at all
        {0, 2, 0.002f, 0.002f, 0.5f, 1, false, false},
    };
    for (const Geval& g : gevallen) {
        g_Model.g_AlgGeg.Standard = g.norm;
        g_Model.g_AlgGeg.CalculationType = g.type;
        KpBytes staal(40, 0), hout(40, 0);
        KpImgZetF32(staal.data(), 22, g.staal);
        KpImgZetF32(hout.data(), 22, g.hout);
        g_Model.proj.stlDrb = {KpBytes(40, 0), staal};
        g_Model.proj.houtDrb = {hout};
        KpImgZetF32(g_Model.proj.betonAlgGeg.data(), kBetCamber, g.beton);
        KpImgZetI16(g_Model.proj.uitvoerBlok.data(), kUitvBetonSelectie, g.schakelaar);
        EXPECT_EQ(HeeftNietNulToetsWaarde(), g.zeeg) << g.norm << " " << g.type << " " << g.staal;
        EXPECT_EQ(IsBetonUitvoerGekozen(), g.uitvoer) << g.norm << " " << g.type;
    }
}

}  // namespace

TEST_F(KpToegangTest, ModelInitNieuwGivesANewProject) {
    KpModel_VoegBalkToe(g_Model);
    KpModel_VoegBalkToe(g_Model);
    KpModel_VoegBalkToe(g_Model);
    AlgGeg_ZetStatus(3, 8);
    ASSERT_EQ(Balken_GetAantal(), 3);
    EXPECT_TRUE(Model_InitNieuw());
    EXPECT_EQ(Balken_GetAantal(), 1);  // the first beam of a new project
    EXPECT_EQ(Balk_GetEdgeCode(0), 1);
    // the general data of a new project
    KpModel nieuw;
    ASSERT_TRUE(NieuwProjectModel(nieuw, false));
    EXPECT_EQ(AlgGeg_GetStaalStatus(), nieuw.g_AlgGeg.Status[3]);
    EXPECT_EQ(AlgGeg_GetNorm(), nieuw.g_AlgGeg.Standard);
}
