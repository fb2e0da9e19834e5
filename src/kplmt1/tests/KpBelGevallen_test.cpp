// Tests of the load-case and combination records: term count, delete with renumbering, copies, norm change, set order, equality, leading action, factor texts and lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "KpBelastingTestModel.h"
#include "KpCombinatieRegels.h"
#include "KpFactorTeksten.h"
#include "KpSelectie.h"

namespace {

struct TermCase {
    double laatsteFactor;
    int verwacht;
};

class TermenTeller : public ::testing::TestWithParam<TermCase> {};

}  // namespace

// (2, 1.35), empty, (4, f): the third term counts only above 1e-4.
TEST_P(TermenTeller, CountsUpToTheLastUsedSlot) {
    LoadCombination c = BelComLeeg();
    c.Sets[0] = {2, 1, 1.35};
    c.Sets[2] = {4, 2, GetParam().laatsteFactor};
    BelComAantalTermenBijwerken(c);
    EXPECT_EQ(c.NumberOfSets, GetParam().verwacht);
}
INSTANTIATE_TEST_SUITE_P(Factoren, TermenTeller,
                         ::testing::Values(TermCase{1e-5, 1}, TermCase{1e-3, 3}, TermCase{-1e-3, 3}, TermCase{0.0, 1}));

TEST(KpBelComTermen, OnlyTheFirstTenSlotsCount) {
    LoadCombination c = BelComLeeg();
    c.Sets[12] = {3, 2, 1.5};
    BelComAantalTermenBijwerken(c);
    EXPECT_EQ(c.NumberOfSets, 0);
}

using KpBelGevallen = KpBelastingFixture;
using KpLijsten = KpBelastingFixture;
using KpFactorTekst = KpBelastingFixture;

TEST_F(KpBelGevallen, DeletingALoadCaseRenumbersEveryCombinationInAllSlots) {
    for (int i = 0; i < 3; ++i) NieuwGeval(0, 2);
    const int c = NieuweCombinatie(1, {{1, 1, 1.35}, {2, 2, 1.5}, {3, 5, 0.7}});
    Comb(c).Sets[14] = {3, 2, 0.25};  // a term beyond the tenth, read from a file
    Comb(c).Sets[15] = {2, 2, 0.5};
    ASSERT_TRUE(BelGevVerwijderenMetCombinaties(nullptr, 1));
    EXPECT_EQ(BelGevAantal(), 2);
    const LoadCombination& r = Comb(c);
    EXPECT_EQ(r.NumberOfSets, 2);
    EXPECT_EQ(r.Sets[0].LoadCaseID, 1);
    EXPECT_EQ(r.Sets[1].LoadCaseID, 2);  // the former term of load case 3
    EXPECT_EQ(r.Sets[1].IntensityType, 5);
    EXPECT_DOUBLE_EQ(r.Sets[1].Factor, 0.7);
    EXPECT_EQ(r.Sets[2].LoadCaseID, 0);
    EXPECT_DOUBLE_EQ(r.Sets[2].Factor, 0.0);
    // Slot 14 moved to 13 and was renumbered; the term of the deleted case is gone.
    EXPECT_EQ(r.Sets[13].LoadCaseID, 2);
    EXPECT_DOUBLE_EQ(r.Sets[13].Factor, 0.25);
    EXPECT_EQ(r.Sets[14].LoadCaseID, 0);
}

TEST_F(KpBelGevallen, DeletingALoadCaseMovesTheSpanLoadListsOfEveryBeam) {
    for (int i = 0; i < 3; ++i) NieuwGeval(0, 2);
    const int b = KpModel_VoegBalkToe(g_Model);
    VrDynArray* lijsten = GetBalk(g_Model, b)->veldlastLijsten;
    ASSERT_EQ(VrGArrayAlloc(lijsten->At<VrDynArray>(2), 1), VRGARRAY_OK);
    lijsten->At<VrDynArray>(2)->count = 1;
    lijsten->At<VrDynArray>(2)->At<FieldLoad>(0)->LoadStart = -7.0f;
    BelGevVerwijderUitTabel(0);
    EXPECT_EQ(lijsten->At<VrDynArray>(1)->count, 1);
    EXPECT_FLOAT_EQ(lijsten->At<VrDynArray>(1)->At<FieldLoad>(0)->LoadStart, -7.0f);
    EXPECT_EQ(lijsten->At<VrDynArray>(2)->count, 0);
    EXPECT_EQ(lijsten->At<VrDynArray>(79)->maximum, 999);
}

TEST_F(KpBelGevallen, AGeneratedLoadCaseIsNotDeleted) {
    NieuwGeval(4, 1);
    Geval(0).Generated = 1;
    EXPECT_FALSE(BelGevVerwijderenMetCombinaties(nullptr, 0));
    EXPECT_EQ(BelGevAantal(), 1);
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("1"), std::string::npos);
}

TEST_F(KpBelGevallen, ALoadCaseWithSpanLoadsIsDeletedOnlyAfterYes) {
    NieuwGeval(0, 2);
    const int b = KpModel_VoegBalkToe(g_Model);
    VrDynArray* l0 = GetBalk(g_Model, b)->veldlastLijsten->At<VrDynArray>(0);
    ASSERT_EQ(VrGArrayAlloc(l0, 1), VRGARRAY_OK);
    l0->count = 1;
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    kplib::SetMessageBoxUi(&kplib::GetHeadlessMessageBoxUi());
    KPLIB_SetQuestionsAllowed(1);
    EXPECT_FALSE(BelGevVerwijderenMetCombinaties(nullptr, 0));
    EXPECT_EQ(BelGevAantal(), 1);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Wilt u belastinggeval:1 inclusief lasten verwijderen?");
}

TEST_F(KpBelGevallen, ACopyOfAGeneratedCaseOfType3IsAUserCase) {
    const int a = NieuwGeval(1, 22, "Sneeuw gegenereerd");
    Geval(a).GeneratedType = 3;
    Geval(a).Generated = 1;
    ASSERT_EQ(VrGArrayAlloc(&Geval(a).lastenA, 1), VRGARRAY_OK);
    VrDynArray* t = BelGevTabelDescriptor();
    t->current = 1;
    BelGevNieuwAlsVorige();
    const LoadCase& k = *t->At<LoadCase>(1);
    EXPECT_EQ(k.Description[0], '\0');
    EXPECT_EQ(k.ActionType, 3);
    EXPECT_EQ(k.ActionCategory, 0);
    EXPECT_EQ(k.LoadCaseType, 0);
    EXPECT_EQ(k.Generated, 0);
    EXPECT_EQ(k.GeneratedType, 0);
    EXPECT_EQ(k.LoadUnloadType, 1);
    EXPECT_NE(k.lastenA.data, Geval(a).lastenA.data);  // never the lists of the source
}

TEST_F(KpBelGevallen, AfterASwitchToEurocodeAVariableOlderCaseBecomesCheckerboard) {
    ZetNorm(1);
    const int v = NieuwGeval(2, 2);
    Geval(v).FactorMomentaryTGB = 0.6;
    const int p = NieuwGeval(4, 1);
    Geval(p).Psi0 = Geval(p).Psi1 = Geval(p).Psi2 = 0.0;
    ZetNorm(2);
    EXPECT_EQ(BelGevFactorenBijwerken(), 1);
    EXPECT_EQ(Geval(v).LoadUnloadType, 1);
    EXPECT_DOUBLE_EQ(Geval(v).Psi0, 0.6);
    EXPECT_DOUBLE_EQ(Geval(v).Psi2, 0.6);
    EXPECT_DOUBLE_EQ(Geval(p).Psi1, 1.0);
}

TEST_F(KpBelGevallen, NewRecordsTakeTheirPsiFactorsByNorm) {
    ZetNorm(0);
    LoadCase r;
    BelGevConstrueer(r);
    BelGevRecordInit(r, 1, 2);
    EXPECT_DOUBLE_EQ(r.Psi0, 1.0);
    EXPECT_EQ(r.LoadDurationClass, 0);
    ZetNorm(1);
    BelGevRecordInit(r, 1, 2);
    EXPECT_DOUBLE_EQ(r.Psi0, 0.0);  // cleared, not derived
    ZetNorm(2);
    BelGevRecordInit(r, 1, 2);  // category B under the Dutch annex: 0.5, 0.5, 0.3
    EXPECT_DOUBLE_EQ(r.Psi0, 0.5);
    EXPECT_NEAR(r.Psi2, 0.3, 1e-6);
    EXPECT_EQ(r.LoadCategory, 1);
    EXPECT_EQ(r.ActionType, 1);
    EXPECT_EQ(r.LoadDurationClass, 2);
    EXPECT_EQ(r.PsiFactorsCoupling, 1);
}

TEST_F(KpBelGevallen, InsertAndDeleteOfCombinationsKeepTheTableZeroBeyondTheCount) {
    NieuweCombinatie(1, {{1, 1, 1.35}});
    NieuweCombinatie(2, {{1, 1, 1.0}});
    ASSERT_TRUE(BelComInvoegen(nullptr, 1));
    EXPECT_EQ(BelComAantal(), 3);
    EXPECT_EQ(Comb(1).Type, 0);
    EXPECT_EQ(Comb(2).Type, 2);
    BelComVerwijderen(2);  // the last one: nothing moves, its record is still cleared
    EXPECT_EQ(BelComAantal(), 2);
    EXPECT_EQ(BelComTabelDescriptor()->At<LoadCombination>(2)->Type, 0);
    BelComTabelDescriptor()->count = 999;
    EXPECT_FALSE(BelComInvoegen(nullptr, 0));
}

// ------------------------------------------------------------- set order (2.137)

TEST_F(KpBelGevallen, GeneratedSetsOfIntensity2MoveBehindThePermanentOnes) {
    NieuwGeval(4, 1);   // 1 permanent, category 1
    NieuwGeval(1, 2);   // 2 imposed, category 3
    NieuwGeval(1, 22);  // 3 snow, category 12
    const int c = NieuweCombinatie(1, {{1, 1, 1.2}, {2, 4, 1.5}, {3, 2, 1.5}});
    Comb(c).Generated = 1;
    const int k = NieuweCombinatie(1, {{1, 1, 1.2}, {2, 4, 1.5}, {3, 2, 1.5}});
    Comb(k).Generated = 1;
    Comb(k).Flags = 1;  // edited: keeps its order
    CombSorteerAlleSets(BelComTabelDescriptor(), BelGevTabelDescriptor(), 10);
    EXPECT_EQ(Comb(c).Sets[1].LoadCaseID, 3);
    EXPECT_EQ(Comb(c).Sets[2].LoadCaseID, 2);
    EXPECT_EQ(Comb(c).NumberOfSets, 3);
    EXPECT_EQ(Comb(k).Sets[1].LoadCaseID, 2);
}

TEST_F(KpBelGevallen, EqualityIgnoresTheOrderButNotTheFactor) {
    const int a = NieuweCombinatie(1, {{1, 1, 1.2}, {2, 2, 1.5}, {3, 4, 0.75}});
    const int b = NieuweCombinatie(1, {{3, 4, 0.75}, {1, 1, 1.2}, {2, 2, 1.5}});
    const int c = NieuweCombinatie(1, {{3, 4, 0.752}, {1, 1, 1.2}, {2, 2, 1.5}});
    const int d = NieuweCombinatie(2, {{1, 1, 1.2}, {2, 2, 1.5}, {3, 4, 0.75}});
    EXPECT_TRUE(BelComGelijk(a, b));
    EXPECT_FALSE(BelComGelijk(a, c));
    EXPECT_FALSE(BelComGelijk(a, d));
    EXPECT_TRUE(CombGelijk(Comb(a), Comb(c), 10) == false);
    // Terms beyond the tenth count too.
    Comb(b).Sets[12] = {2, 2, 0.5};
    EXPECT_FALSE(BelComGelijk(a, b));
    EXPECT_TRUE(CombGelijk(Comb(a), Comb(b), 10));
}

// ---------------------------------------------------------- leading action (7.105)

TEST_F(KpBelGevallen, PermanentFactorsOfTheFundamentalCombinations) {
    NieuwGeval(4, 1);
    NieuwGeval(1, 2);
    NieuweCombinatie(1, {{1, 1, 1.35}, {2, 4, 1.5}});
    NieuweCombinatie(1, {{1, 1, 1.2}, {2, 2, 1.5}});
    double hoog = 0, laag = 0;
    ASSERT_TRUE(BelComPermanenteFactoren(&hoog, &laag));
    EXPECT_DOUBLE_EQ(hoog, 1.35);
    EXPECT_DOUBLE_EQ(laag, 1.2);
    // The combination that holds the permanent case at 1.35 has no leading action.
    EXPECT_FALSE(BelComIsLeidendeBelasting(0, 1, 1));
    EXPECT_TRUE(BelComIsLeidendeBelasting(1, 1, 1));
}

TEST_F(KpBelGevallen, ASinglePermanentFactorIsCompletedFromTheLibrary) {
    NieuwGeval(4, 1);
    g_Model.g_BelGenAlgGeg.ReliabilityClass = 2;
    NieuweCombinatie(1, {{1, 1, 1.35}});
    double hoog = 0, laag = 0;
    ASSERT_TRUE(BelComPermanenteFactoren(&hoog, &laag));
    EXPECT_DOUBLE_EQ(hoog, 1.35);
    EXPECT_NEAR(laag, 1.2, 1e-6);  // gamma_G,sup of 6.10b, Dutch annex, class 2
}

TEST_F(KpBelGevallen, WindLeadsOverSnow) {
    const int wind = NieuwGeval(1, 7);
    const int snow = NieuwGeval(1, 22);
    const int c = NieuweCombinatie(8, {{1, 5, 0.2}, {2, 6, 0.0}});
    Comb(c).Sets[1].Factor = 0.5;
    EXPECT_TRUE(BelComIsLeidendeBelasting(c, wind, 0));
    EXPECT_FALSE(BelComIsLeidendeBelasting(c, snow, 1));
    EXPECT_TRUE(BelComLeidtBelGev(Comb(c), wind));
    EXPECT_FALSE(BelComLeidtBelGev(Comb(c), snow));
    EXPECT_EQ(BelComLeidendBelGev(Comb(c)), wind);
}

TEST_F(KpBelGevallen, OutputIntensityTypes) {
    EXPECT_EQ(BelComUitvoerSoort(1, 4, false, 0, false, 3), 1);
    EXPECT_EQ(BelComUitvoerSoort(1, 1, true, 0, false, 3), 2);
    EXPECT_EQ(BelComUitvoerSoort(1, 1, false, 0, false, 3), 4);  // psi0 of an accompanying action
    EXPECT_EQ(BelComUitvoerSoort(3, 1, false, 0, false, 3), 6);  // quasi-permanent: psi2
    EXPECT_EQ(BelComUitvoerSoort(8, 1, true, 0, false, 3), 5);   // frequent, leading: psi1
    EXPECT_EQ(BelComUitvoerSoort(8, 1, true, 0, false, 4), 3);   // another program kind keeps 3
    ZetNorm(1);
    EXPECT_EQ(BelComUitvoerSoort(3, 1, false, 0, false, 3), 3);
}

TEST_F(KpBelGevallen, TypesInUseNeedAnArrayOfTwelve) {
    NieuweCombinatie(8, {{1, 2, 1.0}});
    int vlag[12] = {};
    EXPECT_EQ(BelComTypesGebruikt(vlag, 11), 0);
    EXPECT_EQ(vlag[8], 0);
    EXPECT_EQ(BelComTypesGebruikt(vlag, 12), 1);
    EXPECT_EQ(vlag[8], 1);
}

// ------------------------------------------------------------ factor texts (7.110)

namespace {

struct FactorCase {
    const char* tekst;
    int loadCaseType;
    int norm;
    int resultaat;
    double factor;
    int intensiteit;
    char fout;  // the character the message names, 0 when none
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.tekst << " type " << c.loadCaseType << " norm " << c.norm; }

class FactorLezen : public KpBelastingFixture, public ::testing::WithParamInterface<FactorCase> {};

}  // namespace

TEST_P(FactorLezen, ParsesFactorAndSuffix) {
    const FactorCase& c = GetParam();
    ZetNorm(c.norm);
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%s", c.tekst);
    double f = -1;
    int it = -1;
    EXPECT_EQ(BelComFactorLezen(nullptr, tekst, sizeof tekst, c.loadCaseType, 3, true, &f, &it), c.resultaat);
    EXPECT_NEAR(f, c.factor, 1e-12);
    EXPECT_EQ(it, c.intensiteit);
    if (c.fout) {
        ASSERT_FALSE(kplib::MessageBoxLog().empty());
        EXPECT_EQ(kplib::MessageBoxLog().back().request.text,
                  std::string("Karakter:") + c.fout + " niet toegestaan in dit invoer veld");
        EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Fout");
    } else {
        EXPECT_TRUE(kplib::MessageBoxLog().empty());
    }
}
INSTANTIATE_TEST_SUITE_P(
    Teksten, FactorLezen,
    ::testing::Values(FactorCase{"1,35", 1, 2, 1, 1.35, 1, 0}, FactorCase{"1.5", 2, 2, 1, 1.5, 2, 0},
                      FactorCase{"1", 1, 2, 1, 1.0, 1, 0}, FactorCase{"0.7M1", 2, 2, 1, 0.7, 5, 0},
                      FactorCase{"0.7M1", 2, 1, 1, 0.7, 3, 0}, FactorCase{"0.7M", 2, 2, 1, 0.7, 3, 0},
                      FactorCase{"0.7m2", 2, 2, 1, 0.7, 6, 0}, FactorCase{"0.7M1", 1, 2, 0, 0.0, 0, 'M'},
                      FactorCase{"1.2x", 2, 2, 0, 0.0, 0, 'x'}, FactorCase{"1.2MM", 2, 2, 0, 0.0, 0, 'M'},
                      FactorCase{"0.7M12", 2, 2, 0, 0.0, 0, 'M'}, FactorCase{"0.7M7", 2, 2, 1, 0.7, 1, 0}));

TEST_F(KpFactorTekst, FormatsWithTheSuffixOfItsIntensityType) {
    EXPECT_EQ(BelComFactorTekst(1.5, 4, true), " 1.50M0");
    EXPECT_EQ(BelComFactorTekst(1.5, 4, false), " 1.50");
    EXPECT_EQ(BelComFactorTekst(1.35, 1, true), " 1.35");
    EXPECT_EQ(BelComFactorTekst(0.7, 3, true), " 0.70M");
    char buf[8];
    BelComFactorTekst(1.5, 6, true, buf, sizeof buf);
    EXPECT_STREQ(buf, " 1.50M2");
}

namespace {
struct Lijst : KpLijstDoel {
    std::vector<std::pair<std::string, int>> items;
    void VoegToe(const std::string& t, int d) override { items.emplace_back(t, d); }
};
}  // namespace

TEST_F(KpLijsten, CategoryListsByNorm) {
    Lijst leeg;
    VulGebouwCategorieLijst(leeg, true, 0);
    EXPECT_TRUE(leeg.items.empty());
    Lijst l;
    VulGebouwCategorieLijst(l, true, 2);
    ASSERT_EQ(l.items.size(), 16u);
    EXPECT_EQ(l.items.back().first, "Gebruikersgedefinieerd");
    EXPECT_EQ(l.items.back().second, 15);
    EXPECT_EQ(l.items[0].first, "Categorie A: Woon- en verblijfsruimtes");
    EXPECT_EQ(l.items[3].first, "Categorie C: Bijeenkomstruimtes, (Vluchtroutes, trappen enz).");
    EXPECT_EQ(l.items[10].second, 18);
    Lijst kort;
    VulGebouwCategorieLijst(kort, false, 4);
    EXPECT_EQ(kort.items.size(), 11u);
}

TEST_F(KpLijsten, CombinationTypesInTheirListOrder) {
    Lijst l;
    VulCombinatieTypeLijst(l);
    ASSERT_EQ(l.items.size(), 8u);
    const int verwacht[] = {1, 2, 8, 3, 7, 6, 9, 10};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(l.items[static_cast<std::size_t>(i)].second, verwacht[i]);
    EXPECT_EQ(l.items[2].first, "Frequente combinatie");
}

TEST_F(KpLijsten, LongTextsAreSplitIntoPiecesOfSeventy) {
    Lijst l;
    int n = 0;
    std::string woorden(60, 'a');  // 91 characters: 60, a blank, 30
    woorden += ' ';
    woorden.append(30, 'b');
    VoegLangeTekstToe(l, woorden, 7, n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(l.items[0].first, std::string(60, 'a'));
    EXPECT_EQ(l.items[1].first, std::string(30, 'b'));
    EXPECT_EQ(l.items[1].second, 7);
    Lijst z;
    int m = 0;
    VoegLangeTekstToe(z, std::string(150, 'x'), 1, m);  // no blank: cut after 70
    ASSERT_EQ(m, 3);
    EXPECT_EQ(z.items[0].first.size(), 70u);
    EXPECT_EQ(z.items[1].first.size(), 70u);
    EXPECT_EQ(z.items[2].first.size(), 10u);
    Lijst e;
    int k = 0;
    VoegLangeTekstToe(e, std::string(70, 'y'), 1, k);
    EXPECT_EQ(k, 1);
}

// ------------------------------------------------------- selections (7.115)

TEST(KpSelectieArray, KindsSelectWhatTheySay) {
    std::vector<int32_t> a;
    ASSERT_TRUE(MaakSelectieArray(2, nullptr, 4, 4, 0, a));
    EXPECT_EQ(a, (std::vector<int32_t>{0, 0, 0, 0}));  // index equal to the count: nothing
    ASSERT_TRUE(MaakSelectieArray(3, nullptr, 4, 0, 2, a));
    EXPECT_EQ(a, (std::vector<int32_t>{0, 0, 1, 0}));
    ASSERT_TRUE(MaakSelectieArray(4, nullptr, 3, 0, 0, a));
    EXPECT_EQ(a, (std::vector<int32_t>{1, 1, 1}));
    ASSERT_TRUE(MaakSelectieArray(1, "1,3-4", 5, 0, 0, a));
    EXPECT_EQ(a, (std::vector<int32_t>{1, 0, 1, 1, 0}));
    ASSERT_TRUE(MaakSelectieArray(9, nullptr, 2, 0, 0, a));
    EXPECT_EQ(a, (std::vector<int32_t>{0, 0}));
    int32_t doel[2] = {7, 7};
    MaakSelectieArrayKopie(4, nullptr, 5, 0, doel, 2);
    EXPECT_EQ(doel[0], 1);
    EXPECT_EQ(doel[1], 1);
}

using KpOntbrekend = KpBelastingFixture;

TEST_F(KpOntbrekend, SteelDeflectionOutputNeedsCharacteristicAndPermanent) {
    g_Model.g_AlgGeg.CalculationType = 2;
    NieuweCombinatie(1, {{1, 1, 1.35}});
    KpUitvoerBehoefte b;
    b.doorbuigingUitvoer = true;
    const std::string lijst = ControleerOntbrekendeCombTypes(nullptr, b);
    EXPECT_EQ(lijst, " - Blijvend (t.b.v. bijkomende vervormingen)\r\n - Karakteristiek (t.b.v. ogenblikkelijke vervormingen)\r\n");
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Let op !");
    ZetNorm(4);
    EXPECT_EQ(OntbrekendeCombTypes(b), " - Karakteristiek (t.b.v. ogenblikkelijke vervormingen)\r\n");
    ZetNorm(1);
    EXPECT_EQ(OntbrekendeCombTypes(b), "");
}

TEST_F(KpOntbrekend, ConcreteListsOnlyWhatTheOutputAsksFor) {
    g_Model.g_AlgGeg.CalculationType = 1;
    NieuweCombinatie(2, {{1, 1, 1.0}});
    KpUitvoerBehoefte b;
    b.combTypeNodig = [](int t) { return t == 2 || t == 3; };
    EXPECT_EQ(OntbrekendeCombTypes(b), " - Quasi-blijvend (t.b.v. uiteindelijke vervormingen)\r\n");
}

TEST_F(KpBelGevallen, WritingATermKeepsItsIntensityTypeInRange) {
    NieuwGeval(4, 1);
    NieuwGeval(1, 2);
    const int c = NieuweCombinatie(1, {{1, 1, 1.35}});
    int gemeld = -1;
    BelHaken().combinatieDlgTermGewijzigd = [&](int comb, int slot) { gemeld = comb * 100 + slot; };
    BelComTermZetten(nullptr, c, 1, 1, 9, 1.5f, kCombinatieBewerkt);
    EXPECT_EQ(Comb(c).Sets[1].LoadCaseID, 2);
    EXPECT_EQ(Comb(c).Sets[1].IntensityType, 2);
    EXPECT_DOUBLE_EQ(Comb(c).Sets[1].Factor, 1.5);
    EXPECT_EQ(Comb(c).Flags, kCombinatieBewerkt);
    EXPECT_EQ(gemeld, c * 100 + 1);
    BelComTermZetten(nullptr, c, 10, 1, 2, 1.0f, 0);  // beyond the slots the program uses: nothing
    EXPECT_EQ(Comb(c).Sets[10].LoadCaseID, 0);
    EXPECT_TRUE(BelComTermVerschilt(Comb(c).Sets[0], Comb(c).Sets[1]));
    CombinatieTerm t = Comb(c).Sets[1];
    t.Factor += 5e-6;
    EXPECT_FALSE(BelComTermVerschilt(Comb(c).Sets[1], t));
}
