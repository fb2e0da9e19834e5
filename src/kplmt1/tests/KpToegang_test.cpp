// The flat accessors of the open project: checks active only under a Eurocode, node coordinates out of
// range, beam edges and short names.
#include <gtest/gtest.h>

#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpToegang.h"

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
