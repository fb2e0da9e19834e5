// Small operations on the model records: fire settings, beam ends at a node, the immediate combination and the
// translation of load-case and combination names into the interface language.
#include <gtest/gtest.h>

#include "KpBelGevallen.h"
#include "KpBelastingTestModel.h"
#include "KpBetonAlgGeg.h"
#include "KpModelHulp.h"
#include "KpProjectData.h"
#include "KpInvoerBalken.h"
#include "KpTestModel.h"

namespace {

class ModelHulp : public KpBelastingFixture {};

}  // namespace

TEST_F(ModelHulp, TheFireCheckNeedsFireResistanceAFireCombinationAndADuration) {
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireExposureSide, 2);
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 60);
    EXPECT_EQ(GetVerhittingszijde(g_Model), 2);
    EXPECT_EQ(GetBrandduur(g_Model), 60);
    NieuwGeval(4, 1, "G");
    g_Model.g_AlgGeg.FireResistance = 1;
    EXPECT_FALSE(IsBrandToetsNodig(g_Model));  // no fire combination
    NieuweCombinatie(6, {{1, 1, 1.0}});
    EXPECT_TRUE(IsBrandToetsNodig(g_Model));
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 0);
    EXPECT_FALSE(IsBrandToetsNodig(g_Model));
    EXPECT_FALSE(HeeftOnmiddellijkeCombinatie(g_Model));
    NieuweCombinatie(7, {{1, 1, 1.0}});  // the permanent type is the immediate one under Eurocode
    EXPECT_TRUE(HeeftOnmiddellijkeCombinatie(g_Model));
}

TEST_F(ModelHulp, BeamEndsAtANode) {
    KpModel m;
    BouwTestModel(m);
    const std::string begin = KpTekst(GetBalk(m, 0)->rec.PositionStart);
    const int knoop = GetKnoopNrUitReferentie(begin);
    if (knoop > 0) {
        EXPECT_GE(TelBalkEindenOpKnoop(m, knoop), 1);
    }
    EXPECT_EQ(TelBalkEindenOpKnoop(m, 0), -1);
    EXPECT_EQ(TelBalkEindenOpKnoop(m, 998), 0);
}

TEST_F(ModelHulp, NamesOfOtherLanguagesBecomeDutch) {
    struct Rij { const char* tekst; const char* verwacht; bool combinatie; } rijen[] = {
        {"Snow", "Sneeuw", false}, {"SNOW", "SNEEUW", false}, {"Schnee A", "Sneeuw A", false},
        {"Fundamental", "Fundamenteel", true}, {"Vloer", "Vloer", false}};
    for (const Rij& r : rijen)
        EXPECT_EQ(r.combinatie ? VertaalBelComTekst(r.tekst) : VertaalBelGevTekst(r.tekst), r.verwacht) << r.tekst;
    NieuwGeval(0, 22, "Snow");
    VertaalStandaardNamen(g_Model);
    EXPECT_EQ(KpTekst(Geval(0).Description), "Sneeuw");
}

TEST_F(ModelHulp, TheLoadComponentFlagsOfALoadCase) {
    const int i = NieuwGeval(0, 2, "Q");
    LoadCase& r = Geval(i);
    int32_t f[3] = {7, 7, 7};
    BelGevComponentFlags(r, &f[0], &f[1], &f[2]);
    EXPECT_EQ(f[0] + f[1] + f[2], 0);  // no load items
    ASSERT_EQ(VrGArrayAlloc(&r.lastenB, 2), VRGARRAY_OK);
    *r.lastenB.At<LastElementB>(0) = LastElementB{0.00005, 0.0, {1.0, 1.0, 1.0}, {}};  // no magnitude
    *r.lastenB.At<LastElementB>(1) = LastElementB{-3.0, 0.0, {0.5, -5.0, 0.0}, {}};
    r.lastenB.count = 2;
    BelGevComponentFlags(r, &f[0], &f[1], &f[2]);
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 0);  // a negative component sets nothing
    EXPECT_EQ(f[2], 0);
}
