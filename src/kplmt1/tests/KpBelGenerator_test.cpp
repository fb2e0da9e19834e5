// Tests of the combination generator and the project-wide load data: settings per norm, generated combinations against EN 1990, descriptions, ordering, regeneration, standard load cases, span-load copies.
#include <gtest/gtest.h>

#include <vector>

#include "KpBalkHulp.h"
#include "KpBelGenerator.h"
#include "KpBelastingData.h"
#include "KpBelastingTestModel.h"
#include "KpCombinatieRegels.h"
#include "kplib_settings.h"
#include "kpzeblib_combtypes.h"

namespace {

struct Term {
    int geval;        // load-case number
    int intensiteit;  // intensity type
    double factor;
};
struct Verwacht {
    int type, formule;
    const char* omschrijving;
    std::vector<Term> termen;
};

class KpGenerator : public KpBelastingFixture {
protected:
    void SetUp() override {
        KpBelastingFixture::SetUp();
        BelGenInstellingenInit(g_Model.g_BelGenAlgGeg, 2);
    }
    // Permanent (1), imposed of category B (2), snow (3) and wind (4).
    void VierGevallen() {
        NieuwGeval(4, 1, "Permanent");
        NieuwGeval(1, 2, "Vloer");
        NieuwGeval(1, 22, "Sneeuw");
        NieuwGeval(1, 7, "Wind");
    }
    // One beam with a point load in each of the first n load cases.
    static int BalkMetLasten(int n) {
        const int b = KpModel_VoegBalkToe(g_Model);
        for (int i = 0; i < n; ++i) {
            VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, b), i);
            EXPECT_EQ(VrGArrayAlloc(l, 1), VRGARRAY_OK);
            l->count = 1;
            l->At<FieldLoad>(0)->Type = 8;
            l->At<FieldLoad>(0)->LoadStart = -2.0f;
        }
        return b;
    }
    int Genereer() {
        const AlgGeg& a = g_Model.g_AlgGeg;
        return GenereerBelastingCombinaties(nullptr, g_Model.g_BelGenAlgGeg, a.ExistingBuilding, a.PriorTo2003,
                                            a.AlterationRejection, BelGevTabelDescriptor(), BelComTabelDescriptor());
    }
};

}  // namespace

TEST(KpGeneratorInstellingen, DefaultsOfANewEurocodeProjectAndANormChange) {
    BelGenAlgGeg g{};
    BelGenInstellingenInit(g, 2);
    EXPECT_EQ(g.GroupBLoadCombinations, 1);
    EXPECT_EQ(g.CharacteristicLoadCombinations, 1);
    EXPECT_EQ(g.FrequentLoadCombinations, 1);
    EXPECT_EQ(g.QuasiPermanentLoadCombinations, 1);
    EXPECT_EQ(g.FavourableEffectOfPermanentLoads, 1);
    EXPECT_EQ(g.ReliabilityClass, 2);
    EXPECT_EQ(g.ReferencePeriod, 50);
    EXPECT_EQ(g.BuildingType, 3);
    EXPECT_EQ(g.GroupALoadCombinations + g.GroupCLoadCombinations + g.FireLoadCombinations +
                  g.AccidentalLoadCombinations + g.SeismicLoadCombinations,
              0);
    EXPECT_EQ(g.InitNorm, 2);
    // The user switches groups off; a change to norm 4 switches them on again.
    g.GroupBLoadCombinations = g.FrequentLoadCombinations = 0;
    g.ReliabilityClass = 3;
    BelGenInstellingenInit(g, 4);
    EXPECT_EQ(g.GroupBLoadCombinations, 1);
    EXPECT_EQ(g.FrequentLoadCombinations, 1);
    EXPECT_EQ(g.ReliabilityClass, 3);
    // Norm 1 changes nothing but the norm of the initialisation.
    g.GroupBLoadCombinations = 0;
    BelGenInstellingenInit(g, 1);
    EXPECT_EQ(g.GroupBLoadCombinations, 0);
    EXPECT_EQ(g.InitNorm, 1);
}

// EN 1990 with the Dutch annex, consequence class 2 (K_FI = 1):
//   6.10a  1.35 G + 1.5 psi0 Q_i                     6.10b  1.2 G + 1.5 Q_1 + 1.5 psi0 Q_i
//   favourable G (A1.3)  0.9 G + 1.5 Q_1             permanent  G
//   6.14b  G + Q_1 + psi0 Q_i    6.15b  G + psi1 Q_1 + psi2 Q_i    6.16b  G + psi2 Q_i
// The psi factors enter as intensity types 4, 5, 6 (M0, M1, M2).
TEST_F(KpGenerator, DutchAnnexCombinationsOfFourLoadCases) {
    VierGevallen();
    ASSERT_EQ(Genereer(), 1);
    const std::vector<Verwacht> tabel = {
        {1, 2, "Fundamenteel B (6.10a)", {{1, 1, 1.35}, {2, 4, 1.5}, {4, 4, 1.5}, {3, 4, 1.5}}},
        {1, 3, "Fundamenteel B (6.10b)", {{1, 1, 1.2}, {2, 2, 1.5}, {4, 4, 1.5}, {3, 4, 1.5}}},
        {1, 3, "Fundamenteel B (6.10b)", {{1, 1, 0.9}, {2, 2, 1.5}}},
        {1, 3, "Fundamenteel B (6.10b)", {{1, 1, 1.2}, {4, 2, 1.5}, {2, 4, 1.5}, {3, 4, 1.5}}},
        {1, 3, "Fundamenteel B (6.10b)", {{1, 1, 0.9}, {4, 2, 1.5}}},
        {1, 3, "Fundamenteel B (6.10b)", {{1, 1, 1.2}, {3, 2, 1.5}, {2, 4, 1.5}, {4, 4, 1.5}}},
        {1, 3, "Fundamenteel B (6.10b)", {{1, 1, 0.9}, {3, 2, 1.5}}},
        {7, 10, "Blijvend", {{1, 1, 1.0}}},
        {2, 7, "Karakteristiek (6.14b)", {{1, 1, 1.0}, {2, 2, 1.0}, {4, 4, 1.0}, {3, 4, 1.0}}},
        {2, 7, "Karakteristiek (6.14b)", {{1, 1, 1.0}, {4, 2, 1.0}, {2, 4, 1.0}, {3, 4, 1.0}}},
        {2, 7, "Karakteristiek (6.14b)", {{1, 1, 1.0}, {3, 2, 1.0}, {2, 4, 1.0}, {4, 4, 1.0}}},
        {8, 8, "Frequent       (6.15b)", {{1, 1, 1.0}, {2, 5, 1.0}, {4, 6, 1.0}, {3, 6, 1.0}}},
        {8, 8, "Frequent       (6.15b)", {{1, 1, 1.0}, {4, 5, 1.0}, {2, 6, 1.0}, {3, 6, 1.0}}},
        {8, 8, "Frequent       (6.15b)", {{1, 1, 1.0}, {3, 5, 1.0}, {2, 6, 1.0}, {4, 6, 1.0}}},
        {3, 9, "Quasi-Blijvend (6.16b)", {{1, 1, 1.0}, {2, 6, 1.0}, {4, 6, 1.0}, {3, 6, 1.0}}},
    };
    ASSERT_EQ(BelComAantal(), static_cast<int>(tabel.size()));
    for (std::size_t c = 0; c < tabel.size(); ++c) {
        const LoadCombination& r = Comb(static_cast<int>(c));
        const Verwacht& v = tabel[c];
        SCOPED_TRACE(c);
        EXPECT_EQ(r.Type, v.type);
        EXPECT_EQ(r.CombinationTypeFormula, v.formule);
        EXPECT_EQ(KpTekst(r.Description), v.omschrijving);
        EXPECT_NE(r.Generated, 0);
        ASSERT_EQ(r.NumberOfSets, static_cast<int>(v.termen.size()));
        for (std::size_t s = 0; s < v.termen.size(); ++s) {
            EXPECT_EQ(r.Sets[s].LoadCaseID, v.termen[s].geval);
            EXPECT_EQ(r.Sets[s].IntensityType, v.termen[s].intensiteit);
            EXPECT_NEAR(r.Sets[s].Factor, v.termen[s].factor, 1e-6);
        }
    }
}

TEST_F(KpGenerator, BelgianAnnexDescribesGroupCWithoutItsClause) {
    ZetNorm(3);
    BelGenInstellingenInit(g_Model.g_BelGenAlgGeg, 3);
    g_Model.g_BelGenAlgGeg.GroupCLoadCombinations = 1;
    VierGevallen();
    Genereer();
    bool gevonden = false;
    for (int c = 0; c < BelComAantal(); ++c)
        if (Comb(c).CombinationTypeFormula == 4) {
            EXPECT_EQ(KpTekst(Comb(c).Description), "Fundamenteel C");
            gevonden = true;
        }
    EXPECT_TRUE(gevonden);
}

TEST_F(KpGenerator, AnEditedCombinationKeepsItsDescription) {
    VierGevallen();
    Genereer();
    KpZetTekst(Comb(0).Description, "Eigen omschrijving");
    Comb(0).Flags = kCombinatieBewerkt;
    Genereer();
    int eigen = 0;
    for (int c = 0; c < BelComAantal(); ++c)
        if (KpTekst(Comb(c).Description) == "Eigen omschrijving") ++eigen;
    EXPECT_EQ(eigen, 1);
}

TEST_F(KpGenerator, WithoutAPermanentLoadCaseTheLibraryComplains) {
    NieuwGeval(1, 2, "Vloer");
    EXPECT_EQ(Genereer(), 2);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout !");
}

TEST_F(KpGenerator, SortOrderOfCombinations) {
    LoadCombination a = BelComLeeg(), b = BelComLeeg();
    a.Type = 8;
    b.Type = 7;
    EXPECT_LT(VergelijkCombinaties(a, b), 0);  // frequent before permanent
    a.Type = b.Type = 1;
    a.NumberOfSets = b.NumberOfSets = 2;
    a.Sets[0] = b.Sets[0] = {1, 1, 1.2};
    a.Sets[1] = {2, 2, 1.5};
    b.Sets[1] = {2, 2, 1.35};
    EXPECT_LT(VergelijkCombinaties(a, b), 0);  // the larger factor first
    b.Sets[1].Factor = 1.495;                  // 149.5 rounds (halves down) to 149
    EXPECT_LT(VergelijkCombinaties(a, b), 0);
    b.Sets[1].Factor = 1.504;
    EXPECT_EQ(VergelijkCombinaties(a, b), 0);
    b.Sets[1].LoadCaseID = 1;
    EXPECT_GT(VergelijkCombinaties(a, b), 0);  // the lower load case first
}

TEST_F(KpGenerator, AutoSortOrdersTheWholeTable) {
    VierGevallen();
    ASSERT_TRUE(VR_SettingSetInt("TekInstAlg", "AutoSortBC", 1, "kplmt.xml"));
    BalkMetLasten(4);
    ASSERT_EQ(GenereerCombinatiesIndienNodigWerker(nullptr, false, true), 1);  // the generator is off: no run
    EXPECT_EQ(BelComAantal(), 0);
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    g_Model.g_AlgGeg.Status[5] = kStatusBelGevGewijzigd;
    ASSERT_EQ(GenereerCombinatiesIndienNodig(nullptr, false), 1);
    VR_SettingSetInt("TekInstAlg", "AutoSortBC", 0, "kplmt.xml");
    ASSERT_GT(BelComAantal(), 3);
    for (int c = 1; c < BelComAantal(); ++c) EXPECT_LE(VergelijkCombinaties(Comb(c - 1), Comb(c)), 0) << c;
    EXPECT_EQ(Comb(BelComAantal() - 1).Type, 7);
}

TEST_F(KpGenerator, RegenerationOnlyWhenTheLoadCasesChanged) {
    VierGevallen();
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    BalkMetLasten(4);
    // The flags are current: nothing to do.
    BelGevallen_BijwerkenGevuld();
    g_Model.g_AlgGeg.Status[5] = 0;
    EXPECT_EQ(GenereerCombinatiesIndienNodig(nullptr, true), 1);
    EXPECT_EQ(BelComAantal(), 0);
    // A load case that was empty has loads now: the bit is set and the combinations come.
    Geval(1).AnyLoadsPresent = 0;
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_EQ(GenereerCombinatiesIndienNodig(nullptr, true), 1);
    EXPECT_GT(BelComAantal(), 0);
    EXPECT_EQ(g_Model.g_AlgGeg.Status[5] & kStatusBelGevGewijzigd, 0);
    // "Nee, generator uitschakelen" switches the generator off.
    Geval(1).AnyLoadsPresent = 0;
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    KPLIB_SetQuestionsAllowed(1);
    EXPECT_EQ(GenereerCombinatiesIndienNodig(nullptr, true), 0);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.LoadGeneratorStatus, 0);
}

TEST_F(KpGenerator, TermsBeyondTheTenthAreReported) {
    NieuwGeval(4, 1);
    const int c = NieuweCombinatie(1, {{1, 1, 1.35}});
    NieuweCombinatie(1, {{1, 1, 1.2}});
    Comb(c).Sets[11] = {1, 1, 0.5};
    EXPECT_EQ(CombinatiesMetTermenVoorbijTien(), std::vector<int>{1});
    EXPECT_EQ(WaarschuwTermenVoorbijTien(nullptr), 1);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text,
              "Belastingcombinatie 1 heeft termen voorbij de eerste 10.\nDe berekening neemt alleen de eerste 10 "
              "termen mee.");
}

TEST_F(KpGenerator, StandardLoadCasesOfANewProject) {
    g_Model.projectVersion = -2.0f;
    StandaardBelastingenMaken(nullptr, false, 0);
    ASSERT_EQ(BelGevAantal(), 2);
    EXPECT_EQ(KpTekst(Geval(0).Description), "Permanent");
    EXPECT_EQ(Geval(0).LoadUnloadType, 4);
    EXPECT_EQ(Geval(0).LoadCaseType, 1);
    EXPECT_DOUBLE_EQ(Geval(0).SelfWeightZ, -1.0);
    EXPECT_EQ(Geval(0).ActionType, 0);
    EXPECT_EQ(KpTekst(Geval(1).Description), "Veranderlijk");
    EXPECT_EQ(Geval(1).LoadUnloadType, 0);  // a new project: all at once, imposed
    EXPECT_EQ(Geval(1).LoadCaseType, 2);
    EXPECT_DOUBLE_EQ(Geval(1).Psi0, 0.5);
    EXPECT_EQ(Geval(1).GeneratedType, 2);
}

TEST_F(KpGenerator, CopyingTheLoadsOfACaseIntoANewCase) {
    for (int i = 0; i < 4; ++i) NieuwGeval(0, 2);
    KpZetTekst(Geval(1).Description, "Tweede");
    const int a = KpModel_VoegBalkToe(g_Model);
    const int b = KpModel_VoegBalkToe(g_Model);
    for (int balk : {a, b}) {
        VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, balk), 1);
        ASSERT_EQ(VrGArrayAlloc(l, 2), VRGARRAY_OK);
        l->count = 2;
        l->At<FieldLoad>(0)->LoadStart = -1.0f - balk;
        l->At<FieldLoad>(1)->LoadStart = -5.0f;
    }
    ASSERT_TRUE(KopieerVeldlastenNaarGeval(1, 4, false));
    ASSERT_EQ(BelGevAantal(), 5);
    EXPECT_EQ(KpTekst(Geval(4).Description), "Tweede");
    for (int balk : {a, b}) {
        const VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, balk), 4);
        ASSERT_EQ(l->count, 2);
        EXPECT_FLOAT_EQ(l->At<FieldLoad>(0)->LoadStart, -1.0f - balk);
        EXPECT_EQ(l->At<FieldLoad>(1)->LoadIndex, 1);
        EXPECT_EQ(KpVeldlastLijst(*GetBalk(g_Model, balk), 1)->count, 2);  // the source keeps its loads
    }
}

TEST_F(KpGenerator, NoKeepsAllCombinations) {
    NieuweCombinatie(1, {{1, 1, 1.35}});
    NieuweCombinatie(2, {{1, 1, 1.0}});
    KPLIB_SetQuestionsAllowed(1);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    EXPECT_FALSE(VerwijderAlleCombinaties());
    EXPECT_EQ(BelComAantal(), 2);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Verwijderen belastingcombinaties");
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    EXPECT_TRUE(VerwijderAlleCombinaties());
    EXPECT_EQ(BelComAantal(), 0);
}

TEST_F(KpGenerator, NormConversionKeepsOneCheckerboardTerm) {
    NieuwGeval(4, 1);
    for (int i = 0; i < 3; ++i) NieuwGeval(1, 2);
    NieuweCombinatie(1, {{1, 1, 1.2}, {2, 2, 1.5}, {3, 4, 1.5}, {4, 4, 1.5}});
    NieuweCombinatie(4, {{1, 1, 1.0}});
    EXPECT_EQ(ConverteerCombinatieTypen(2), 2);  // the last change: the type of the second
    EXPECT_EQ(Comb(0).NumberOfSets, 2);
    EXPECT_EQ(Comb(0).Sets[2].LoadCaseID, 0);
    EXPECT_EQ(Comb(1).Type, 7);
    Comb(1).Type = 8;
    EXPECT_EQ(ConverteerCombinatieTypen(1), 2);
    EXPECT_EQ(Comb(1).Type, 3);
}

TEST_F(KpGenerator, OlderCombinationsGetACharacteristicPartner) {
    NieuwGeval(4, 1);
    NieuwGeval(1, 2);
    NieuweCombinatie(0, {{1, 0, 1.35}, {2, 0, 1.5}});
    Combinaties_Omzetten(nullptr, 1);
    ASSERT_GE(BelComAantal(), 2);
    EXPECT_EQ(Comb(0).Type, 1);
    EXPECT_EQ(Comb(1).Type, 2);
    EXPECT_EQ(Comb(1).NumberOfSets, 2);
    EXPECT_DOUBLE_EQ(Comb(1).Sets[1].Factor, 1.0);
    EXPECT_EQ(Comb(0).Sets[0].IntensityType, 1);
    Comb(0).Sets[1].IntensityType = 0;
    EXPECT_TRUE(Combinaties_TermenBijwerken(0));
    EXPECT_EQ(Comb(0).Sets[1].IntensityType, 4);  // 1.35 G is 6.10a: no leading action, psi0
    EXPECT_EQ(KpTekst(Comb(0).Description), "Fundamenteel   (6.10a)");
    EXPECT_EQ(KpTekst(Comb(1).Description), "Karakteristiek (6.14b)");
    Comb(0).Description[0] = '\0';
    Comb(0).Sets[0].Factor = 1.2;  // the permanent factor of 6.10b
    Combinaties_TermenBijwerken(0);
    EXPECT_EQ(KpTekst(Comb(0).Description), "Fundamenteel   (6.10b)");
    EXPECT_EQ(Comb(0).Sets[1].IntensityType, 2);  // 6.10b: the leading action at its full value
}

TEST_F(KpGenerator, TheSharedQueriesSeeTheCombinationsOfTheModel) {
    VrSmallQueryServices s;
    KpBelastingDienstenInstalleren(s);
    VrSetSmallQueryServices(s);
    NieuweCombinatie(8, {{1, 2, 1.0}});
    NieuweCombinatie(2, {{1, 2, 1.0}});
    EXPECT_EQ(GetCombinatieTypen(), (std::vector<int>{8, 2}));
    ASSERT_EQ(kpdgr::OmhTypesBepalen(), 2);
    EXPECT_EQ(kpdgr::OmhTypeOpIndex(0, 0), 2);
    EXPECT_EQ(kpdgr::OmhTypeOpIndex(1, 0), 8);
    EXPECT_EQ(::OmhTypeIndex(8), 1);  // the framework's query answers from the same list
    ZetNorm(1);
    EXPECT_EQ(kpdgr::GeldigOmhType(8), 1);
    VrSetSmallQueryServices(VrSmallQueryServices{});
    kpdgr::ZetCombTypeDiensten(kpdgr::CombTypeDiensten{});
}
