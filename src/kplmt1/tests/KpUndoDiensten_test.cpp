// The undo store's services: the loads' hook, the two lists of the dialogs and drop-downs, the table
// layer's store and the one undo path that refills the tables.
#include <gtest/gtest.h>

#include <vector>

#include "KpBelastingData.h"
#include "KpBalkVelden.h"
#include "KpBelastingTestModel.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "KpUndoDiensten.h"
#include "KpVeldLasten.h"
#include "kplib_settings.h"

namespace {

class KpUndoDienstenTest : public KpBelastingFixture {
protected:
    void SetUp() override {
        KpBelastingFixture::SetUp();
        UndoLijstenLegen();
        KpUndoDienstenInstalleren();
        NieuwGeval(0, 2);
        balk = KpModel_VoegBalkToe(g_Model);
        ::Balk& b = *GetBalk(g_Model, balk);
        *b.velden->At<float>(b.velden->count++) = 6.0f;
        b.rec.Length = 6.0f;
        UndoZetActief(balk, 0);
    }
    void TearDown() override {
        KpZetNaUndo(nullptr);
        KpUndoDienstenVerwijderen();
        UndoLijstenLegen();
        KpBelastingFixture::TearDown();
    }
    static int Stappen(int welke) { return KpUndoLijstDienstVan(welke).AantalStappen(); }
    int balk = 0;
};

TEST_F(KpUndoDienstenTest, InstallingTakesTheHookAndTheTableStoreAndRemovingGivesThemBack) {
    EXPECT_EQ(&BelUndo(), &KpBelastingUndoDienst());
    EXPECT_EQ(VrTabelGetUndoStore(), &KpTabelUndoDienstVan());
    KpUndoDienstenVerwijderen();
    EXPECT_NE(&BelUndo(), &KpBelastingUndoDienst());
    EXPECT_EQ(VrTabelGetUndoStore(), nullptr);
}

TEST_F(KpUndoDienstenTest, ASpanLoadMadeThroughTheLoadsIsOneStepAndUndoGivesBackTheBytes) {
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    ASSERT_TRUE(VeldLast_MaakInBalk(balk, 0, 1, "", "", -2.0f, -2.0f, 0.0f, 6.0f, 0, true));
    const std::vector<uint8_t> na = SchrijfProjectBytes(g_Model);
    ASSERT_NE(voor, na);
    ASSERT_EQ(Stappen(0), 1);
    const std::vector<std::string> tekst = KpUndoLijstDienstVan(0).Omschrijvingen();
    ASSERT_EQ(tekst.size(), 1u);
    EXPECT_EQ(tekst[0], "Toevoeging belastinggeval:1 staaflast:1 van balk:1");
    // The refill of the span-load table and the after-undo hook see what was touched.
    int eersteRij = -1;
    const int h = VrTabelRegisterRefill(kUndoStaafLast, [&](int r) { eersteRij = r; });
    std::string status;
    KpZetNaUndo([&](const UndoUitslag&, const std::string& o) { status = o; });
    KpUndoLijstDienstVan(0).VoerLaatsteUit();
    VrTabelUnregisterRefill(h);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
    EXPECT_EQ(eersteRij, 0);
    EXPECT_EQ(status, tekst[0]);
    EXPECT_EQ(Stappen(0), 0);
    EXPECT_EQ(Stappen(1), 1);
    KpUndoLijstDienstVan(1).VoerLaatsteUit();
    EXPECT_EQ(SchrijfProjectBytes(g_Model), na);
    // An empty list does nothing.
    EXPECT_EQ(KpUndoVoerUit(1), 0);
    EXPECT_EQ(KpUndoVoerUit(0, 5), 0);
}

TEST_F(KpUndoDienstenTest, DeletingAllCombinationsIsOneStepThatUndoes) {
    NieuweCombinatie(1, {{1, 1, 1.35f}});
    NieuweCombinatie(2, {{1, 1, 1.0f}});
    NieuweCombinatie(3, {{1, 1, 1.0f}});
    // The snapshot reads back a project as a load leaves it (beam ends given their codes): start from one.
    ASSERT_TRUE(LeesProjectBytes(SchrijfProjectBytes(g_Model), "test.lmw", 2, false));
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    KPLIB_SetQuestionsAllowed(1);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDYES);
    ASSERT_TRUE(VerwijderAlleCombinaties());
    ASSERT_EQ(BelComAantal(), 0);
    EXPECT_EQ(Stappen(0), 1);
    ASSERT_EQ(KpUndoVoerUit(0), 1);
    EXPECT_EQ(BelComAantal(), 3);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

TEST_F(KpUndoDienstenTest, TheTableStoreKeepsOneOpenFieldAsOneStepAndUndoesARemovedRecord) {
    VrTabelUndoStore& s = KpTabelUndoDienstVan();
    VrDynArray* knopen = KpModel_Knopen(g_Model);
    VrDynArray_ZetAantal(knopen, 2);
    *knopen->At<Knoop>(0) = Knoop{1.0, 2.0, 0.0};
    *knopen->At<Knoop>(1) = Knoop{3.0, 4.0, 0.0};
    // Undoing a node edit recomputes the beams from their references, as the edit did: start from a
    // model whose beams follow them.
    BepaalVeldenAlleBalken(g_Model);
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    // Two edits of one open field: one step.
    Knoop k = *knopen->At<Knoop>(0);
    s.Registreer(2, kUndoKnoop, 0, 0, 0, sizeof k, &k);
    knopen->At<Knoop>(0)->X = 5.0;
    k = *knopen->At<Knoop>(0);
    s.Registreer(2, kUndoKnoop, 0, 0, 0, sizeof k, &k);
    knopen->At<Knoop>(0)->X = 6.0;
    s.SluitLaatsteStap();
    EXPECT_EQ(Stappen(0), 1);
    // A removed row as the table layer records it.
    s.SetOmschrijving(s.FormatteerOmschrijving(3, kUndoKnoop, 0, 1, 0));
    s.Push(3, kUndoKnoop, 0, 1, 0, sizeof(Knoop), knopen->At<Knoop>(1));
    VrDynArray_ZetAantal(knopen, 1);
    EXPECT_EQ(Stappen(0), 2);
    EXPECT_EQ(KpUndoLijstDienstVan(0).Omschrijvingen()[0], "Verwijdering knoop:2");
    ASSERT_EQ(KpUndoVoerUit(0, 0), 1);  // both steps
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
    // An opened step that stays empty is dropped.
    s.SetOmschrijving("leeg");
    s.Drop();
    EXPECT_EQ(Stappen(0), 0);
}

}  // namespace
