// The dimension lines of a drawing: the first line of an empty list (grid line 0 at -50, from and to its first
// and last crossing with the drawing's grid lines), the rule for the next line ("Totaal" 5 further out, then the
// next grid line at 50 on the same side), storing and deleting as undo steps, and the dimension mode.
#include "Maatlijnen.h"

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

#include "KpModel.h"
#include "KpUndo.h"

namespace {

class Maatlijnen : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Model.VrijAlles();
        UndoLijstenLegen();
        // Vertical grid lines A (x 0), B (x 5) and C (x 10) from y -1 to 9, horizontal 1 (y 0) and 2 (y 8); the
        // horizontal line 3 (y 4) is not in the drawing.
        int i = 0;
        for (auto [naam, x] : {std::pair{"A", 0.0}, std::pair{"B", 5.0}, std::pair{"C", 10.0}})
            ASSERT_TRUE(StramienZetRecord(g_Model, i++, naam, x, -1, x, 9, 1, false));
        for (auto [naam, y, acad] : {std::tuple{"1", 0.0, 1}, std::tuple{"2", 8.0, 1}, std::tuple{"3", 4.0, 0}})
            ASSERT_TRUE(StramienZetRecord(g_Model, i++, naam, -1, y, 11, y, acad, false));
    }
    void TearDown() override
    {
        StopMaatvoeringModus();
        g_Model.VrijAlles();
        UndoLijstenLegen();
    }
};

}  // namespace

TEST_F(Maatlijnen, NewLinesFollowTheRule)
{
    ASSERT_EQ(MaatlijnAantal(g_Model, 2), 0);
    // Along A the drawing's horizontal lines 1 (index 3) and 2 (index 4) are crossed; 3 is not in the drawing.
    const std::vector<MaatlijnSnijpunt> k = MaatlijnKruisingen(g_Model, 0);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].lijn, 3);
    EXPECT_EQ(k[1].lijn, 4);
    const struct {
        int stramien;
        float offset;
        int vlaggen, grens1, grens2;
    } verwacht[] = {
        {0, -50, 1, 3, 4},        // the first: grid line 0 at -50 (flags as we set them: grid lines)
        {0, -55, 1 | 32, 3, 4},   // the overall dimension 5 further out
        {1, -50, 1, 3, 4},        // the next grid line at 50 on the same side
    };
    for (size_t i = 0; i < std::size(verwacht); ++i) {
        DxfMaatlijn n = NieuweMaatlijn(g_Model, 2);
        if (i == 0)
            n.vlaggen = kMaatStramienen;
        EXPECT_EQ(n.stramien, verwacht[i].stramien) << i;
        EXPECT_FLOAT_EQ(n.offset, verwacht[i].offset) << i;
        EXPECT_EQ(n.vlaggen, verwacht[i].vlaggen) << i;
        EXPECT_EQ(n.grens1, verwacht[i].grens1) << i;
        EXPECT_EQ(n.grens2, verwacht[i].grens2) << i;
        ASSERT_TRUE(MaatlijnBewaar(g_Model, 2, static_cast<int>(i), n));
    }
    // A positive offset grows outward: 12.5 gives 17.5.
    DxfMaatlijn p = MaatlijnLees(g_Model, 2, 2);
    p.offset = 12.5f;
    ASSERT_TRUE(MaatlijnBewaar(g_Model, 2, 2, p));
    EXPECT_FLOAT_EQ(NieuweMaatlijn(g_Model, 2).offset, 17.5f);
    // The other drawings keep their own lists.
    EXPECT_EQ(MaatlijnAantal(g_Model, 1), 0);
    EXPECT_FALSE(MaatlijnBewaar(g_Model, 2, 9, p));  // not the next index
}

TEST_F(Maatlijnen, StoringAndDeletingAreUndoSteps)
{
    DxfMaatlijn a = NieuweMaatlijn(g_Model, 1);
    ASSERT_TRUE(MaatlijnBewaar(g_Model, 1, 0, a));
    a.offset = 30;
    ASSERT_TRUE(MaatlijnBewaar(g_Model, 1, 1, a));
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    EXPECT_EQ(stappen, 2);
    ASSERT_TRUE(MaatlijnVerwijder(g_Model, 1, 0));
    ASSERT_EQ(MaatlijnAantal(g_Model, 1), 1);
    EXPECT_FLOAT_EQ(MaatlijnLees(g_Model, 1, 0).offset, 30.0f);  // the line behind moved up
    ASSERT_GT(UndoLijst_VoerLaatsteUit(g_Model, 0), 0);
    ASSERT_EQ(MaatlijnAantal(g_Model, 1), 2);
    EXPECT_FLOAT_EQ(MaatlijnLees(g_Model, 1, 0).offset, -50.0f);
    EXPECT_FALSE(MaatlijnVerwijder(g_Model, 1, 5));
}

TEST_F(Maatlijnen, DimensionModeRemembersTheDrawing)
{
    EXPECT_EQ(GetMaatvoeringTekening(), 0);
    EXPECT_TRUE(StartStopMaatvoeringModus());  // the first start: the pile plan
    EXPECT_EQ(GetMaatvoeringTekening(), 1);
    EXPECT_TRUE(ZetMaatvoeringTekening(3));
    EXPECT_FALSE(ZetMaatvoeringTekening(4));
    EXPECT_EQ(GetMaatvoeringTekening(), 3);
    EXPECT_TRUE(StartStopMaatvoeringModus());  // off
    EXPECT_EQ(GetMaatvoeringTekening(), 0);
    EXPECT_TRUE(StartStopMaatvoeringModus());  // back to the last drawing
    EXPECT_EQ(GetMaatvoeringTekening(), 3);
}
