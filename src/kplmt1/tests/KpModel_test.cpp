// Tests of the model block: beams and their lists, deep copies, the shell's table operations, change notification, helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KpDocument.h"
#include "KpBelGevallen.h"
#include "KpModel.h"
#include "KpBelastingTestModel.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpXmlProject.h"
#include "KpModelGewijzigd.h"
#include "KpTestModel.h"
#include "KpXmlGroepen.h"

namespace {

class TelWaarnemer : public KpModelWaarnemer {
public:
    int posts = 0, sends = 0, wissen = 0, document = 0;
    bool belGevallen = false;
    void VerversVerzoek(bool synchroon) override { (synchroon ? sends : posts)++; }
    void DocumentGewijzigd(bool g) override { document += g ? 1 : 0; }
    bool BelastingGevallenControleren() override { return belGevallen; }
    void RekenResultatenWissen() override { ++wissen; }
};

class ModelGewijzigdTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Model.VrijAlles();
        g_Model.g_AlgGeg = AlgGeg{};
        g_Model.g_AlgGeg.Status[0] = 1;
        ModelVerversingAfgehandeld();
        KpZetModelWaarnemer(&w);
    }
    void TearDown() override {
        KpZetModelWaarnemer(nullptr);
        g_Model.VrijAlles();
        g_Model.g_pRekenModel = nullptr;
    }
    TelWaarnemer w;
};

}  // namespace

TEST_F(ModelGewijzigdTest, ThreeEditsGiveOneRefreshAndMarkTheProjectModified) {
    EXPECT_FALSE(IsProjectGewijzigd());
    ModelGewijzigd(3, 0);
    ModelGewijzigd(0, 0);
    ModelGewijzigd(5, 0);
    EXPECT_EQ(w.posts, 1);
    EXPECT_TRUE(IsProjectGewijzigd());
    EXPECT_TRUE(IsModelVerversingAangevraagd());
    EXPECT_GE(w.document, 1);
    ModelVerversingAfgehandeld();
    ModelGewijzigd(4, 0);
    EXPECT_EQ(w.posts, 2);
}

TEST_F(ModelGewijzigdTest, Type11IsSentSynchronouslyAndType7OnlyDiscardsResults) {
    ModelGewijzigd(11, 0);
    EXPECT_EQ(w.sends, 1);
    ModelVerversingAfgehandeld();
    ModelGewijzigd(7, 0);
    EXPECT_EQ(w.posts, 0);
    EXPECT_EQ(w.wissen, 1);
    EXPECT_TRUE(IsProjectGewijzigd());
}

struct StatusCase {
    int type;
    int16_t status3, status4, status5, status8;
};

class ModelGewijzigdStatus : public ModelGewijzigdTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ModelGewijzigdStatus, SetsTheStaleBitsOfItsType) {
    const StatusCase& c = GetParam();
    AlgGeg& g = g_Model.g_AlgGeg;
    g.Status[1] = 3;
    g.Status[8] = 0x07;
    w.belGevallen = true;
    ModelGewijzigd(c.type, 0);
    EXPECT_EQ(g.Status[3], c.status3);
    EXPECT_EQ(g.Status[4], c.status4);
    EXPECT_EQ(g.Status[5], c.status5);
    EXPECT_EQ(g.Status[8], c.status8);
    EXPECT_EQ(g.Status[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Types, ModelGewijzigdStatus,
                         ::testing::Values(StatusCase{1, 0, 0, 0, 0x04}, StatusCase{2, 1, 0, 0, 0x04},
                                           StatusCase{3, 6, 6, 0, 0x05}, StatusCase{4, 2, 2, 0, 0x04},
                                           StatusCase{5, 0, 0, 0x40, 0x07}, StatusCase{9, 0, 0, 0, 0x05},
                                           StatusCase{12, 4, 0, 0, 0x07}, StatusCase{15, 0, 0, 0x40, 0x07},
                                           StatusCase{17, 0, 4, 0, 0x07}, StatusCase{18, 0, 0, 0, 0x07}));

TEST_F(ModelGewijzigdTest, ActiveBeamPrescribedReinforcementIsMarkedForACheck) {
    const int b = KpModel_VoegBalkToe(g_Model);
    g_Model.g_pBalken->current = b;
    GetBalk(g_Model, b)->rec.PrescribedReinforcementPresent = 1;
    ModelGewijzigd(3, 1);
    EXPECT_EQ(GetBalk(g_Model, b)->rec.PrescribedReinforcementPresent, 2);
    GetBalk(g_Model, b)->rec.PrescribedReinforcementPresent = 0;
    ModelGewijzigd(4, 1);
    EXPECT_EQ(GetBalk(g_Model, b)->rec.PrescribedReinforcementPresent, 0);
}

TEST_F(ModelGewijzigdTest, ResultsAreNotCurrentAfterAChange) {
    int dummy = 0;
    g_Model.g_pRekenModel = &dummy;
    g_Model.g_AlgGeg.Status[1] = 3;
    EXPECT_TRUE(RekenResultatenActueel());
    ModelGewijzigd(0, 0);
    EXPECT_FALSE(RekenResultatenActueel());
}

TEST(KpModel, NewBeamGetsItsListsAndNumber) {
    KpModel m;
    const int b = KpModel_VoegBalkToe(m);
    ASSERT_EQ(b, 0);
    Balk& balk = *GetBalk(m, b);
    ASSERT_TRUE(balk.velden && balk.sectoren && balk.veldlastLijsten && balk.onderverdeling && balk.voorgWapening &&
                balk.verlopen);
    EXPECT_EQ(balk.veren, nullptr);  // kind 1 only
    EXPECT_EQ(balk.sectoren->maximum, kMaxSectoren);
    EXPECT_EQ(balk.velden->capacity, 250);
    EXPECT_EQ(balk.veldlastLijsten->capacity, kMaxBelGevallen);
    EXPECT_EQ(balk.veldlastLijsten->At<VrDynArray>(79)->maximum, 999);
    const int b1 = KpModel_VoegBalkToe(m, 1);
    EXPECT_NE(GetBalk(m, b1)->veren, nullptr);
    EXPECT_EQ(GetBalk(m, b1)->rec.BeamID, 1);
    EXPECT_EQ(GetAantalBalken(m), 2);
}

TEST(KpModel, BeamTableRefusesBeyondItsMaximum) {
    KpModel m;
    m.g_pBalken->maximum = 2;
    EXPECT_EQ(KpModel_VoegBalkToe(m), 0);
    EXPECT_EQ(KpModel_VoegBalkToe(m), 1);
    EXPECT_EQ(KpModel_VoegBalkToe(m), -1);
    EXPECT_EQ(NieuweBalk(m, kBalkSoortLmt), 0);
}

TEST(KpModel, CopyIsDeepAndSwapExchanges) {
    KpModel a;
    BouwTestModel(a);
    KpModel b;
    ASSERT_TRUE(KpModel_Kopieer(b, a));
    GetBalk(a, 0)->sectoren->At<Sector>(0)->Length = 99.0f;
    KpZetTekst(a.g_pStramienen->At<Stramien>(0)->Description, "Z");
    EXPECT_EQ(GetBalk(b, 0)->sectoren->At<Sector>(0)->Length, 3.5f);
    EXPECT_EQ(KpTekst(b.g_pStramienen->At<Stramien>(0)->Description), "A");
    EXPECT_NE(GetBalk(a, 0)->velden, GetBalk(b, 0)->velden);
    EXPECT_EQ(GetAantalBalken(b), 2);
    KpModel c;
    c.Wissel(b);
    EXPECT_EQ(GetAantalBalken(c), 2);
    EXPECT_EQ(GetAantalBalken(b), 0);
    EXPECT_EQ(c.g_pBalken, GetBalkTabel(c));
}

TEST(KpModel, ElementOutsideTheTableThrows) {
    KpModel m;
    BouwTestModel(m);
    EXPECT_NO_THROW(KpElement(m.g_pStramienen, 1));
    try {
        KpElement(m.g_pStramienen, 2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "element buiten array");
    }
    EXPECT_THROW(KpElement(m.g_pStramienen, -1), std::out_of_range);
}

TEST(KpModelTabel, SupportTypesDifferingAfterTheTerminatorAreDifferent) {
    KpModel m;
    SteunpuntType a{};
    KpZetTekst(a.PileSize, "400");
    SteunpuntType b = a;
    b.PileSize[10] = 'x';  // after the terminating zero
    EXPECT_EQ(SteunpuntType_ZoekOfVoegToe(m, a), 0);
    EXPECT_EQ(SteunpuntType_ZoekOfVoegToe(m, a), 0);
    EXPECT_EQ(SteunpuntType_ZoekOfVoegToe(m, b), 1);
    EXPECT_EQ(m.g_pSteunpuntTypen->count, 2);
}

TEST(KpModelTabel, EleventhSupportTypeGrowsTheTableTo20) {
    KpModel m;
    ASSERT_EQ(VrGArrayAlloc(m.g_pSteunpuntTypen, 10), VRGARRAY_OK);
    for (int i = 0; i < 11; ++i) {
        SteunpuntType t{};
        t.Length = static_cast<float>(i);
        EXPECT_EQ(SteunpuntType_ZoekOfVoegToe(m, t), i);
        if (i == 9) {
            EXPECT_EQ(m.g_pSteunpuntTypen->capacity, 10);
        }
    }
    EXPECT_EQ(m.g_pSteunpuntTypen->capacity, 20);
    SteunpuntType leeg{};
    leeg.Length = 5;
    EXPECT_EQ(SteunpuntType_Leeg(&leeg)->Length, 0.0f);
    ModelTabel_Leegmaken(m.g_pSteunpuntTypen);
    EXPECT_EQ(m.g_pSteunpuntTypen->count, 0);
    ModelTabel_Leegmaken(nullptr);
}

TEST(KpModelHelpers, BeamByNameLengthAndBedding) {
    KpModel m;
    BouwTestModel(m);
    EXPECT_EQ(ZoekBalkOpNaam(m, "LIGGER 2"), 1);
    EXPECT_EQ(ZoekBalkOpNaam(m, "Ligger"), -1);
    EXPECT_FLOAT_EQ(GetBalkLengte(*GetBalk(m, 0)), 10.5f);
    EXPECT_EQ(GetBeddingToestand(m), 1);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < GetBalk(m, i)->sectoren->count; ++k) GetBalk(m, i)->sectoren->At<Sector>(k)->Bedding = 0.2f;
    EXPECT_EQ(GetBeddingToestand(m), 2);
    GetBalk(m, 1)->sectoren->count = 0;
    EXPECT_EQ(GetBeddingToestand(m), 1);
}

TEST(KpModelHelpers, SubdivisionPointsStaySortedAndMergeWithinAMillimetre) {
    KpModel m;
    const int b = KpModel_VoegBalkToe(m);
    VrDynArray* l = GetBalk(m, b)->onderverdeling;
    EXPECT_EQ(VoegOnderverdelingspuntToe(l, 0.0f, 1, ".V.", 1, 0, -1, 0), 0);
    EXPECT_EQ(VoegOnderverdelingspuntToe(l, 10.0f, 2, ".V.", 1, -1, -1, 0), 1);
    EXPECT_EQ(VoegOnderverdelingspuntToe(l, 4.0f, -1, nullptr, -1, -1, 2, 'E'), 1);
    EXPECT_EQ(l->count, 3);
    const OnderverdelingsPunt* p = l->At<OnderverdelingsPunt>(1);
    EXPECT_EQ(std::string(p->code, 3), "...");
    EXPECT_EQ(p->kind, 1);
    EXPECT_EQ(p->marks[2], 'E');
    EXPECT_EQ(VoegOnderverdelingspuntToe(l, 4.0005f, 7, "?P?", -1, -1, -1, 0), 1);
    EXPECT_EQ(l->count, 3);
    EXPECT_EQ(std::string(l->At<OnderverdelingsPunt>(1)->code, 3), ".P.");
    OnderverdelingsPunt gevonden{};
    EXPECT_EQ(ZoekOnderverdelingspunt(l, 7, &gevonden), 1);
    EXPECT_FLOAT_EQ(gevonden.position, 4.0f);
    EXPECT_EQ(ZoekOnderverdelingspunt(l, 42, nullptr), -1);
    for (int i = 0; i < 300; ++i) VoegOnderverdelingspuntToe(l, 20.0f + static_cast<float>(i), -1, nullptr, -1, -1, -1, 0);
    EXPECT_EQ(l->count, kMaxSectoren);  // the list stops at its maximum
    EXPECT_FLOAT_EQ(l->At<OnderverdelingsPunt>(kMaxSectoren - 1)->position, 20.0f + (kMaxSectoren - 4));
}

TEST(KpModelHelpers, StoredLengthThatDisagreesWithTheSpansAsksForTheSpansOnce) {
    static int aanroepen;
    aanroepen = 0;  // the lambda below cannot capture; a second run starts again
    KpBalkGeometrie g;
    g.bepaalVelden = [](KpModel& m, int beam, int) {
        ++aanroepen;
        GetBalkLengte(m, beam);  // asking again inside is not re-entered
    };
    KpZetBalkGeometrie(g);
    KpModel m;
    const int b = KpModel_VoegBalkToe(m);
    const float l = 4.0f;
    KpTabelVoegToe(GetBalk(m, b)->velden, &l);
    EXPECT_FLOAT_EQ(GetBalkLengte(m, b), 4.0f);  // no stored length yet
    GetBalk(m, b)->rec.Length = 6.0f;
    EXPECT_FLOAT_EQ(GetBalkLengte(m, b), 6.0f);
    EXPECT_EQ(aanroepen, 1);
    KpZetBalkGeometrie(KpBalkGeometrie{});
    EXPECT_EQ(GetTweedeBalkTabel(m)->maximum, kMaxBalken2);
    EXPECT_FALSE(IsBrandwerendheidAan(m));
}

TEST_F(ModelGewijzigdTest, AfterLoadClearsTheCalculationState) {
    struct Na : TelWaarnemer {
        int na = 0;
        void NaLaden() override { ++na; }
    } n;
    KpZetModelWaarnemer(&n);
    g_Model.g_AlgGeg.Status[1] = 3;
    g_Model.g_AlgGeg.Status[2] = 1;
    SetActiefBelastingGeval(2);  // the third load case of the project before
    NaLadenVernieuwen();
    EXPECT_EQ(g_Model.g_AlgGeg.Status[1], 0);
    EXPECT_EQ(g_Model.g_AlgGeg.Status[2], 0);
    EXPECT_EQ(GetActiefBelastingGeval(), 0);  // the project read starts on its first load case
    EXPECT_EQ(n.na, 1);
}

// Opening A and then, after the model was cleared, an XML project B that is read over the open project (its
// read code "Replace"): nothing of A may survive in the groups B does not carry (sections, general data,
// concrete and output settings, the file version).
TEST(KpModel, ClearingLeavesNothingOfTheLastProjectForTheNext) {
    KpTaalBinding taal;  // the reader's messages in their texts
    const std::string a = (std::filesystem::temp_directory_path() / ("kp_wis_a_" + std::to_string(::getpid()) + ".lmw")).string();
    const std::string b = (std::filesystem::temp_directory_path() / ("kp_wis_b_" + std::to_string(::getpid()) + ".xml")).string();
    {
        KpModel m;
        NieuwProjectStandaarden(m);
        KpZetTekst(m.g_AlgGeg.Project, "Project A");
        KpDoorsnede d;
        KpImgZetF64(d.img.data(), 42, 0.18);
        std::memcpy(d.img.data() + kDoorsnedeOmschrijving, "Balk A", 7);
        m.proj.doorsneden.push_back(d);
        m.proj.wapDoorsneden.emplace_back();
        m.proj.uitvoerBlok[0] ^= 1;
        Materiaal mat{};
        KpZetTekst(mat.Description, "C30/37");
        KpTabelVoegToe(KpModel_Materialen(m), &mat);
        ASSERT_EQ(KpSchrijfBestandAtomisch(a, SchrijfProjectBytes(m), false), kSchrijfGelukt);
    }
    {
        std::ofstream uit(b);
        uit << "<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis>\n  <BasicData>\n"
               "    <Basic Program=\"Vededode\" FileVersion=\"3.281\" ProgramVersion=\"6.8\" XMLReadCode=\"Replace\" />\n"
               "  </BasicData>\n  <GridLines>\n"
               "    <GridLine ID=\"1\" Description=\"B\" Xstart=\"0\" Ystart=\"0\" Xend=\"0\" Yend=\"8\" />\n"
               "  </GridLines>\n</Korvane_Structural_Analysis>\n";
    }
    KpZetXmlImportVraag(nullptr);
    ASSERT_EQ(KpDocOpenen(a), 1);
    ASSERT_EQ(g_Model.proj.doorsneden.size(), 1u);
    ASSERT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Project A");

    g_Model.VrijAlles();
    const KpProjectData leeg;
    EXPECT_TRUE(g_Model.proj == leeg);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "");
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "");
    EXPECT_EQ(g_Model.projectVersion, -2.0f);
    EXPECT_EQ(KpModel_Materialen(g_Model)->count, 0);

    std::vector<VrArchiveMelding> meldingen;
    ASSERT_TRUE(LaadProjectXml(b, &meldingen, false, false));
    EXPECT_EQ(KpModel_Stramienen(g_Model)->count, 1);
    EXPECT_TRUE(g_Model.proj.doorsneden.empty());
    EXPECT_TRUE(g_Model.proj.wapDoorsneden.empty());
    EXPECT_TRUE(g_Model.proj.uitvoerBlok == leeg.uitvoerBlok);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "");
    EXPECT_EQ(KpModel_Materialen(g_Model)->count, 0);
    g_Model.VrijAlles();
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}
