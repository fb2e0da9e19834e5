// The flat accessors of the open project: checks active only under a Eurocode, node coordinates out of
// range, beam edges and short names.
#include <gtest/gtest.h>

#include <cstring>

#include "KpBelGenerator.h"
#include "KpBetonAlgGeg.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpToegang.h"
#include "KpXmlUitvoer.h"
#include "VrGArray.h"
#include "VrSmallQueries.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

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

// Change reports of the shared libraries: the change kind passed on by kind, mask and the checked material;
// each marks the project changed. Material kind 6 alone is a material change.
TEST_F(KpToegangTest, ChangeReportsByKindMaskAndCheckedMaterial) {
    VrSmallQueryServices q;
    q.getBerType = [] { return static_cast<int>(g_Model.g_AlgGeg.CalculationType); };
    VrSetSmallQueryServices(q);
    struct Geval { int soort, masker; int16_t type; int k; };
    const Geval gevallen[] = {
        {4, 0x4000, 1, 8}, {4, 256, 1, 12}, {7, 0, 1, 2},   {29, 0, 2, 8},  {29, 256, 2, 12},
        {29, 0, 16, 16},   {29, 0, 1, 3},   {3, 256, 2, 3}, {0, 0, 2, 3},
    };
    for (const Geval& g : gevallen) {
        g_Model.g_AlgGeg.CalculationType = g.type;
        ZetGewijzigd(0);
        EXPECT_EQ(MeldModelWijziging(g.soort, 0, 2, g.masker), g.k) << g.soort << " " << g.masker << " " << g.type;
        EXPECT_TRUE(IsProjectGewijzigd()) << g.soort;
    }
    ZetGewijzigd(0);
    EXPECT_EQ(MeldMateriaalWijziging(5), 0);
    EXPECT_FALSE(IsProjectGewijzigd());
    EXPECT_EQ(MeldMateriaalWijziging(6), 1);
    EXPECT_TRUE(IsProjectGewijzigd());
    VrSetSmallQueryServices({});
}

// The load generator's values, the new-project status, a number's range, the beam-name proposal and the
// constants.
TEST_F(KpToegangTest, GeneratorProjectStatusAndSmallMembers) {
    g_Model.g_BelGenAlgGeg.ReferencePeriod = 50;
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 0;
    BelGen_ZetBetrouwbaarheidsKlasse(3);
    EXPECT_EQ(BelGen_GetBetrouwbaarheidsKlasse(), 3);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.ReliabilityClass, 3);
    EXPECT_EQ(BelGen_GetWaarde2(), 50);
    EXPECT_FALSE(BelGen_IsActief());
    g_Model.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    EXPECT_TRUE(BelGen_IsActief());

    EXPECT_TRUE(IsProjectStatusNieuw());  // a cleared model is a new project
    g_Model.projectVersion = 3.281f;
    EXPECT_FALSE(IsProjectStatusNieuw());
    g_Model.projectVersion = -3.0f;
    EXPECT_TRUE(IsProjectStatusNieuw());

    int32_t a = 0, b = 0;
    EXPECT_EQ(LeesNummerBereik(11, &a, &b), 1);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 12);

    const char* namen[] = {"L99", "Ligger A", "1234567"};
    const char* voorstel[] = {"L100", "", "1234568"};
    EXPECT_EQ(Balk_StelNaamVoor(0, 30), "1");
    for (int i = 0; i < 3; ++i) {
        const int bk = KpModel_VoegBalkToe(g_Model);
        KpZetTekst(GetBalk(g_Model, bk)->rec.Description, namen[i]);
        EXPECT_EQ(Balk_StelNaamVoor(bk + 1, 30), voorstel[i]) << namen[i];
    }
    // prescribed reinforcement: beams 1 and 2 have it, on sections 1 and 2; beam 3 on section 1 has none
    const struct { int16_t sectie, vwap, na; } balken[] = {{1, 1, 0}, {2, 1, 1}, {1, 0, 0}};
    const int eerste = Balken_GetAantal();
    for (const auto& b : balken) {
        BalkRecord& r = GetBalk(g_Model, KpModel_VoegBalkToe(g_Model))->rec;
        r.Length = 5.0f, r.DefaultSectionID = b.sectie, r.PrescribedReinforcementPresent = b.vwap;
    }
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;  // the message's text comes from the resource library
    KpModule lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                     major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    ASSERT_NE(lib, nullptr);
    kplib::ClearMessageBoxLog();
    EXPECT_TRUE(ControleerVoorgeschrevenWapeningNaWijziging(nullptr, 0));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("voorgeschreven wapening wordt daarom verwijderd"),
              std::string::npos);
    KPLIB_CloseTaalDll(lib);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetBalk(g_Model, eerste + i)->rec.PrescribedReinforcementPresent, balken[i].na) << i;
    EXPECT_FALSE(ControleerVoorgeschrevenWapeningNaWijziging(nullptr, 0));  // nothing left on section 1
    EXPECT_EQ(ConstanteTwee(), 2);
    EXPECT_EQ(GetZeven(), 7);
}
