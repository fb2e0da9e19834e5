// The load input without windows: the load-cases dialog, the combination window's tables and matrix pages,
// the span-load table. Every change is one undo step; bad input gets its message and changes nothing.
#include <gtest/gtest.h>

#include "KpBalkHulp.h"
#include "KpBelGenDialoog.h"
#include "KpBelGevDialoog.h"
#include "kplib_texts.h"
#include "KpBelastingTestModel.h"
#include "KpCombinatieTabel.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "KpUndoDiensten.h"
#include "KpVeldLastTabel.h"
#include "KpVeldLasten.h"

namespace {

class BelastingInvoer : public KpBelastingFixture {
protected:
    void SetUp() override {
        KpBelastingFixture::SetUp();
        UndoLijstenLegen();
        KpZetUndoHaak(&undo_);
        kplib::SetMessageBoxUi(&kplib::GetHeadlessMessageBoxUi());
        KPLIB_SetQuestionsAllowed(1);
        VeldLast_LaatsteWaardenHerstellen();
    }
    void TearDown() override {
        KpZetUndoHaak(nullptr);
        UndoLijstenLegen();
        KpBelastingFixture::TearDown();
    }
    static std::string LaatsteTekst() {
        return kplib::MessageBoxLog().empty() ? std::string() : kplib::MessageBoxLog().back().request.text;
    }
    static void Antwoord(std::initializer_list<int> a) {
        for (int x : a) kplib::GetHeadlessMessageBoxUi().QueueAnswer(x);
    }
    // A beam of one span of `lengte` m.
    static int Balk(float lengte, const char* naam = "B") {
        const int b = KpModel_VoegBalkToe(g_Model);
        ::Balk& balk = *GetBalk(g_Model, b);
        *balk.velden->At<float>(balk.velden->count++) = lengte;
        balk.rec.Length = lengte;
        KpZetTekst(balk.rec.Description, naam);
        return b;
    }
    static std::vector<uint8_t> Beeld() { return SchrijfProjectBytes(g_Model); }
    KpUndoBelasting undo_;
};

// ------------------------------------------------------------------ load-cases dialog

TEST_F(BelastingInvoer, TheFirstLoadCaseIsPermanentAndALoadTypeNamesAnEmptyDescription) {
    KpBelGevDialoog dlg;
    KpBelGevWeergave w = dlg.Toon(0);
    EXPECT_EQ(BelGevEditBuffer().LoadUnloadType, 4);
    EXPECT_EQ(w.type, 1);
    EXPECT_TRUE(w.egZAan);
    EXPECT_FALSE(w.psiZichtbaar);
    KpBelGevInvoer in;
    in.omschrijving = "Permanent";
    in.belOnb = 4;
    in.type = 1;
    in.egZAan = true;
    in.egZ = "-1";
    ASSERT_TRUE(dlg.Toevoegen(nullptr, in));
    EXPECT_EQ(BelGevAantal(), 2);
    // The new one copies the previous; "Regenwater" names it when its description is emptied.
    w = dlg.TypeGewijzigd(21, "  ");
    EXPECT_EQ(w.omschrijving, "Regenwater");
    w = dlg.BelOnbGewijzigd(nullptr, 0);
    EXPECT_TRUE(w.psiZichtbaar);
    EXPECT_TRUE(w.categorieZichtbaar);
    in.omschrijving = w.omschrijving;
    in.belOnb = 0;
    in.type = 21;
    in.egZAan = false;
    in.psi = {"0.00", "0.00", "0.00"};
    ASSERT_TRUE(dlg.Ok(nullptr, in));
    EXPECT_EQ(Geval(1).LoadCaseType, 21);
    EXPECT_EQ(Geval(1).SelfWeightZ, 0.0);
    EXPECT_DOUBLE_EQ(Geval(0).SelfWeightZ, -1.0);
    // The whole session is one undo step.
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
}

TEST_F(BelastingInvoer, BadValuesAreRefusedWithTheirMessageAndNothingIsStored) {
    NieuwGeval(4, 1, "G");
    NieuwGeval(0, 2, "Q");
    const std::vector<uint8_t> voor = Beeld();
    KpBelGevDialoog dlg;
    dlg.Toon(1);
    struct Rij { std::array<std::string, 3> psi; int type; const char* melding; } rijen[] = {
        {{"abc", "0.5", "0.3"}, 2, "is geen getal"},
        {{"0.5", "1.5", "0.3"}, 2, "ligt niet tussen 0 en 1"},
        {{"0.5", "-0.1", "0.3"}, 2, "ligt niet tussen 0 en 1"},
        {{"0.5", "0.5", "0.3"}, -1, "Geef belastinggeval type op!"}};
    for (const Rij& r : rijen) {
        KpBelGevInvoer in;
        in.omschrijving = "Q gewijzigd";
        in.type = r.type;
        in.psi = r.psi;
        kplib::ClearMessageBoxLog();
        EXPECT_FALSE(dlg.Bewaar(nullptr, in)) << r.melding;
        EXPECT_NE(LaatsteTekst().find(r.melding), std::string::npos) << LaatsteTekst();
        EXPECT_EQ(KpTekst(Geval(1).Description), "Q");
    }
    dlg.Annuleer();
    EXPECT_EQ(Beeld(), voor);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
}

TEST_F(BelastingInvoer, CancelPutsTheProjectBackByteForByteAndOkIsOneUndoStep) {
    NieuwGeval(4, 1, "G");
    NieuwGeval(0, 2, "Q");
    NieuweCombinatie(1, {{1, 1, 1.35}, {2, 2, 1.5}});
    const std::vector<uint8_t> voor = Beeld();
    for (bool ok : {false, true}) {
        KpBelGevDialoog dlg;
        dlg.Toon(1);
        KpBelGevInvoer in;
        in.omschrijving = "Vloer";
        in.type = 2;
        in.belOnb = 1;  // checkerboard
        in.psi = {"0.5", "0.5", "0.3"};
        ASSERT_TRUE(dlg.Toevoegen(nullptr, in));
        EXPECT_EQ(BelGevAantal(), 3);
        if (!ok) {
            dlg.Annuleer();
            EXPECT_EQ(Beeld(), voor);
            EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
            continue;
        }
        in.omschrijving = "Sneeuw";
        in.type = 22;
        in.belOnb = 0;
        ASSERT_TRUE(dlg.Ok(nullptr, in));
        EXPECT_EQ(Geval(1).LoadUnloadType, 1);
        EXPECT_EQ(KpTekst(Geval(2).Description), "Sneeuw");
        ASSERT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
        EXPECT_EQ(BelGevAantal(), 2);
        EXPECT_EQ(Geval(1).LoadUnloadType, 0);
        ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 1), 1);
        EXPECT_EQ(BelGevAantal(), 3);
    }
}

TEST_F(BelastingInvoer, DeletingALoadCaseThatACombinationUsesAsksAndRenumbersOrKeepsEverything) {
    NieuwGeval(4, 1, "G");
    NieuwGeval(0, 2, "Q1");
    NieuwGeval(0, 2, "Q2");
    NieuweCombinatie(1, {{1, 1, 1.35}, {2, 2, 1.5}, {3, 4, 1.5}});
    NieuweCombinatie(1, {{1, 1, 1.35}, {3, 4, 1.5}});
    const std::vector<uint8_t> voor = Beeld();
    {
        // No to adjusting the combinations: nothing is deleted (a term never names a missing load case).
        KpBelGevDialoog dlg;
        dlg.Toon(1);
        Antwoord({IDYES, IDNO});
        EXPECT_FALSE(dlg.Verwijderen(nullptr));
        EXPECT_EQ(BelGevAantal(), 3);
        dlg.Annuleer();
        EXPECT_EQ(Beeld(), voor);
    }
    KpBelGevDialoog dlg;
    dlg.Toon(1);
    Antwoord({IDYES, IDYES, IDYES});
    ASSERT_TRUE(dlg.Verwijderen(nullptr));
    ASSERT_EQ(BelGevAantal(), 2);
    EXPECT_EQ(KpTekst(Geval(1).Description), "Q2");
    // The terms of load case 2 went, load case 3 became 2; the two combinations are now equal: one went.
    ASSERT_EQ(BelComAantal(), 1);
    EXPECT_EQ(Comb(0).Sets[1].LoadCaseID, 2);
    EXPECT_EQ(Comb(0).NumberOfSets, 2);
    EXPECT_EQ(Comb(0).Sets[2].LoadCaseID, 0);
}

// The question about duplicate combinations comes only when the deletion empties a combination or makes it
// equal to an earlier one, and Yes removes only those; duplicates the project already had stay.
TEST_F(BelastingInvoer, DeletingALoadCaseOffersToRemoveOnlyTheDuplicatesItMade) {
    const std::string dubbel = GetResTekst(nullptr, "BELKOM_VERW_DUBBEL", 1);
    auto vragen = [&] {
        int n = 0;
        for (const auto& m : kplib::MessageBoxLog()) n += m.request.text == dubbel;
        return n;
    };
    struct Geval {
        const char* wat;
        std::vector<std::vector<CombinatieTerm>> combinaties;  // terms {load case, intensity, factor}
        std::vector<int> antwoorden;
        int gevraagd;                   // questions about duplicates
        std::vector<int> eersteTermen;  // first term of each remaining combination
    } gevallen[] = {
        {"no combinations: only the deletion is asked", {}, {IDYES}, 0, {}},
        {"a duplicate pair the project had stays, nothing asked",
         {{{1, 1, 1.35}, {3, 4, 1.5}}, {{1, 1, 1.35}, {3, 4, 1.5}}}, {IDYES, IDYES}, 0, {1, 1}},
        {"a combination emptied by the deletion is removed on Yes; the old pair stays",
         {{{2, 2, 1.5}}, {{1, 1, 1.0}}, {{1, 1, 1.0}}}, {IDYES, IDYES, IDYES}, 1, {1, 1}},
        {"on No the emptied combination stays", {{{2, 2, 1.5}}, {{1, 1, 1.0}}}, {IDYES, IDYES, IDNO}, 1, {0, 1}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        g_Model.VrijAlles();
        ZetNorm(2);
        NieuwGeval(4, 1, "G");
        NieuwGeval(0, 2, "Q1");
        NieuwGeval(0, 2, "Q2");
        for (const auto& termen : g.combinaties) {
            VrDynArray* t = BelComTabelDescriptor();
            LoadCombination& c = *t->At<LoadCombination>(t->count++);
            c = BelComLeeg();
            c.Type = 1;
            for (size_t k = 0; k < termen.size(); ++k) c.Sets[k] = termen[k];
            BelComAantalTermenBijwerken(c);
        }
        kplib::ClearMessageBoxLog();
        KpBelGevDialoog dlg;
        dlg.Toon(1);
        for (int a : g.antwoorden) kplib::GetHeadlessMessageBoxUi().QueueAnswer(a);
        ASSERT_TRUE(dlg.Verwijderen(nullptr));
        dlg.Bevestig();
        EXPECT_EQ(vragen(), g.gevraagd);
        EXPECT_EQ(kplib::MessageBoxLog().size(), g.antwoorden.size());
        ASSERT_EQ(BelComAantal(), static_cast<int>(g.eersteTermen.size()));
        for (size_t c = 0; c < g.eersteTermen.size(); ++c)
            EXPECT_EQ(Comb(static_cast<int>(c)).Sets[0].LoadCaseID, g.eersteTermen[c]) << c;
    }
}

// ------------------------------------------------------------------ combination tables

TEST_F(BelastingInvoer, ADescriptionBelowTheLastCombinationCopiesItsTypeAndTerms) {
    NieuwGeval(4, 1, "G");
    NieuwGeval(0, 2, "Q");
    const int c = NieuweCombinatie(8, {{1, 1, 1.0}, {2, 5, 1.0}});
    ASSERT_EQ(CombZetCel(nullptr, c + 1, kCombKolOmschrijving, "Freq 2"), kCombCelGeaccepteerd);
    ASSERT_EQ(BelComAantal(), 2);
    EXPECT_EQ(Comb(1).Type, 8);
    EXPECT_EQ(Comb(1).Sets[1].LoadCaseID, 2);
    EXPECT_EQ(CombCel(1, 0), "Freq 2");
    EXPECT_EQ(CombCel(1, 4), "2");
    // One undo step removes the combination again.
    CombRijStapSluiten();
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(BelComAantal(), 1);
}

TEST_F(BelastingInvoer, BadTermsAreRefusedWithTheirMessage) {
    NieuwGeval(4, 1, "G");
    NieuwGeval(0, 2, "Q");
    NieuweCombinatie(1, {{1, 1, 1.35}, {2, 2, 1.5}});
    const std::vector<uint8_t> voor = Beeld();
    struct Rij { int kolom; const char* tekst; const char* melding; } rijen[] = {
        {4, "3", "bestaat niet"},     // load case 3 is not there
        {4, "0", "bestaat niet"},
        {4, "x", "bestaat niet"},
        {5, "abc", "niet toegestaan"},  // the factor's character
        {5, "20", "tussen 0.001 en 10"},
        {5, "0", "tussen 0.001 en 10"},
        {1, "Onbekend", "geen combinatietype"}};
    for (const Rij& r : rijen) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(CombZetCel(nullptr, 0, r.kolom, r.tekst), kCombCelGeweigerd) << r.tekst;
        EXPECT_NE(LaatsteTekst().find(r.melding), std::string::npos) << r.tekst << ": " << LaatsteTekst();
        EXPECT_EQ(Beeld(), voor) << r.tekst;
    }
    // A good factor with a psi suffix.
    ASSERT_EQ(CombZetCel(nullptr, 0, 5, "1.5M0"), kCombCelGeaccepteerd);
    EXPECT_EQ(Comb(0).Sets[1].IntensityType, 4);
    EXPECT_DOUBLE_EQ(Comb(0).Sets[1].Factor, 1.5);
}

TEST_F(BelastingInvoer, MatrixColumnsMakeChangeAndDeleteCombinations) {
    const int g = NieuwGeval(4, 1, "G");
    for (int i = 0; i < 11; ++i) NieuwGeval(0, 2, "Q");
    NieuweCombinatie(1, {{1, 1, 1.35}});
    KpCombMatrix m = CombMatrixBouw(1);
    ASSERT_EQ(m.gebruikt, 1);
    // "-" in the cell of the permanent load case: the negated default factor of the fundamental type.
    std::vector<std::string> cellen(12);
    cellen[static_cast<std::size_t>(g)] = "-";
    cellen[1] = "1.5";
    ASSERT_EQ(CombMatrixZetKolom(nullptr, m, 1, cellen), kCombCelGeaccepteerd);
    ASSERT_EQ(BelComAantal(), 2);
    EXPECT_LT(Comb(1).Sets[0].Factor, -1.0);
    EXPECT_EQ(Comb(1).Type, 1);
    // More than ten terms: the message, nothing stored.
    const std::vector<uint8_t> voor = Beeld();
    std::vector<std::string> vol(12, "1.5");
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(CombMatrixZetKolom(nullptr, m, 1, vol), kCombCelGeweigerd);
    EXPECT_NE(LaatsteTekst().find("meer dan 10 belastingfactoren"), std::string::npos) << LaatsteTekst();
    EXPECT_EQ(Beeld(), voor);
    // Every cell emptied: the combination goes.
    ASSERT_EQ(CombMatrixZetKolom(nullptr, m, 0, std::vector<std::string>(12)), kCombCelGeaccepteerd);
    EXPECT_EQ(BelComAantal(), 1);
    EXPECT_EQ(m.gebruikt, 1);
}

TEST_F(BelastingInvoer, TwoCombinationsWithTheSameTermsInAnotherOrderAreDuplicates) {
    NieuwGeval(4, 1, "G");
    NieuwGeval(0, 2, "Q");
    NieuweCombinatie(1, {{1, 1, 1.35}, {2, 2, 1.5}});
    NieuweCombinatie(1, {{2, 2, 1.5}, {1, 1, 1.35}});
    NieuweCombinatie(2, {{2, 2, 1.5}, {1, 1, 1.35}});
    EXPECT_EQ(CombDubbeleVerwijderen(), 1);
    EXPECT_EQ(BelComAantal(), 2);
    EXPECT_EQ(Comb(1).Type, 2);
}

// ------------------------------------------------------------------ span-load table

TEST_F(BelastingInvoer, SpanLoadTableTypesANewLoadAndRefusesBadValues) {
    NieuwGeval(0, 2, "Q");
    const int b1 = Balk(6.0f, "L1");
    const int b2 = Balk(8.0f, "L2");
    SetActiefBelastingGeval(0);
    g_Model.g_pBalken->current = b2;
    // Q1 typed into the empty row of the current beam: a uniform load over the beam.
    ASSERT_EQ(VlastTabel_ZetCel(nullptr, kVlastPaginaBalk, 0, 4, "-2", 11), kVlastCelGeaccepteerd);
    const VeldLast& l = *KpVeldlastLijst(*GetBalk(g_Model, b2), 0)->At<VeldLast>(0);
    EXPECT_EQ(l.Type, 1);
    EXPECT_FLOAT_EQ(l.LoadStart, -2.0f);
    EXPECT_FLOAT_EQ(l.LoadEnd, -2.0f);
    EXPECT_FLOAT_EQ(l.PositionEnd, 8.0f);
    EXPECT_EQ(VlastTabel_Cel(kVlastPaginaBalk, 0, 5), "-2.000");
    // The all-loads page lists every beam's loads.
    VeldLast_Maak(b1, 0, 0, "", 8, "", -10.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0);
    ASSERT_EQ(VlastTabel_Lasten(kVlastPaginaAlle).size(), 2u);
    EXPECT_EQ(VlastTabel_Cel(kVlastPaginaAlle, 0, 0), "1");
    EXPECT_EQ(VlastTabel_Cel(kVlastPaginaAlle, 1, 0), "2");
    EXPECT_FALSE(VlastTabel_Bewerkbaar(kVlastPaginaAlle, 0, 5));  // no Q2 for a point load
    const std::vector<uint8_t> voor = Beeld();
    struct Rij { int kolom; const char* tekst; const char* melding; } rijen[] = {
        {4, "zwaar", "is geen getal"},
        {6, "-1", "ligt niet tussen"},
        {3, "15", "kraanbaan"},
        {3, "7", "ligt niet tussen"},
        {0, "3", "ligt niet tussen"},
        {0, "4294967297", "ligt niet tussen"},  // 2^32 + 1: beyond an int, not beam 1
        {3, "1e14", "ligt niet tussen"}};
    for (const Rij& r : rijen) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(VlastTabel_ZetCel(nullptr, kVlastPaginaAlle, 0, r.kolom, r.tekst), kVlastCelGeweigerd) << r.tekst;
        EXPECT_NE(LaatsteTekst().find(r.melding), std::string::npos) << r.tekst << ": " << LaatsteTekst();
        EXPECT_EQ(Beeld(), voor) << r.tekst;
    }
    // A cell edit is one undo step.
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    ASSERT_EQ(VlastTabel_ZetCel(nullptr, kVlastPaginaAlle, 0, 4, "-12"), kVlastCelGeaccepteerd);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(Beeld(), voor);
}

// ------------------------------------------------------------------ generator settings

TEST_F(BelastingInvoer, GeneratorSettingsAreOneUndoStepWhenTheyChange) {
    BelGenAlgGeg& r = g_Model.g_BelGenAlgGeg;
    KpBelGenKeuzes k = BelGenKeuzesVan(r);
    EXPECT_EQ(BelGenKeuzesToepassen(k, false), 0);  // unchanged: no step, no flag
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    k.groepA = true;
    k.klasse = 3;
    EXPECT_EQ(BelGenKeuzesToepassen(k, true), 0x40);
    EXPECT_EQ(r.GroupALoadCombinations, 1);
    EXPECT_EQ(r.ReliabilityClass, 3);
    EXPECT_EQ(r.LoadGeneratorStatus, 1);
    EXPECT_TRUE(g_Model.g_AlgGeg.Status[5] & 0x40);
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(g_Model.g_BelGenAlgGeg.GroupALoadCombinations, 0);
}

}  // namespace
