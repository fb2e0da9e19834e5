// Tests of the span-load operations: value-change rules and messages, the check after reading, placing, dragging, deleting with undo.
#include <gtest/gtest.h>

#include <vector>

#include "KpBalkHulp.h"
#include "KpBelastingTestModel.h"
#include "KpVeldLasten.h"

namespace {

// Records every undo step it is given.
struct UndoLog : KpUndoHaak {
    struct Stap {
        int operatie, tabel, belGev, index, balk;
        FieldLoad voor;
    };
    std::vector<Stap> stappen;
    void UndoPushGlobaal(int op, int tabel, int bg, int index, int balk, const void* data, int lengte) override {
        Stap s{op, tabel, bg, index, balk, {}};
        if (data && lengte == static_cast<int>(sizeof(FieldLoad))) std::memcpy(&s.voor, data, sizeof s.voor);
        stappen.push_back(s);
    }
};

class KpVeldLastenTest : public KpBelastingFixture {
protected:
    void SetUp() override {
        KpBelastingFixture::SetUp();
        VeldLast_LaatsteWaardenHerstellen();
        KpZetUndoHaak(&m_undo);
        NieuwGeval(0, 2);
    }
    void TearDown() override {
        KpZetUndoHaak(nullptr);
        KpBelastingFixture::TearDown();
    }
    // A beam with spans of the given lengths; its index.
    static int Balk(std::initializer_list<float> velden) {
        const int b = KpModel_VoegBalkToe(g_Model);
        ::Balk& balk = *GetBalk(g_Model, b);
        float som = 0.0f;
        for (float l : velden) {
            *balk.velden->At<float>(balk.velden->count++) = l;
            som += l;
        }
        balk.rec.Length = som;
        return b;
    }
    static FieldLoad& Last(int balk, int i) { return *KpVeldlastLijst(*GetBalk(g_Model, balk), 0)->At<FieldLoad>(i); }
    static int Aantal(int balk) { return KpVeldlastLijst(*GetBalk(g_Model, balk), 0)->count; }
    // A load on beam b of load case 0 with distance and length.
    static int QLast(int b, int type, float q1, float q2, float afstand, float lengte) {
        EXPECT_EQ(VeldLast_Maak(b, Aantal(b), 0, "", type, "", q1, q2, afstand, lengte, 0.0f, 0), 1);
        return Aantal(b) - 1;
    }
    UndoLog m_undo;
};

}  // namespace

TEST_F(KpVeldLastenTest, Q1OfAUniformLoadCarriesQ2AndAnOppositeQ2IsRefused) {
    const int b = Balk({6.0f});
    const int i = QLast(b, 1, -1.0f, -1.0f, 0.0f, 6.0f);
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, i, kKolomQ1, -5.0));
    EXPECT_FLOAT_EQ(Last(b, i).LoadStart, -5.0f);
    EXPECT_FLOAT_EQ(Last(b, i).LoadEnd, -5.0f);
    EXPECT_FLOAT_EQ(VeldLast_LaatsteQ1(1), -5.0f);
    EXPECT_FLOAT_EQ(VeldLast_LaatsteQ2(1), -5.0f);
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(VeldLast_ZetWaarde(nullptr, b, 0, i, kKolomQ2, 3.0));
    EXPECT_FLOAT_EQ(Last(b, i).LoadEnd, -5.0f);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "WAARSCHUWING");
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Q1 en Q2 zijn van verschillend teken\nDit is niet toegestaan");
    // A non-uniform load keeps its Q2 when Q1 changes with the same sign.
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, i, kKolomQ2, -2.0));
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, i, kKolomQ1, -4.0));
    EXPECT_FLOAT_EQ(Last(b, i).LoadEnd, -2.0f);
    // Every accepted change left an undo step with the bytes before it.
    ASSERT_GE(m_undo.stappen.size(), 2u);
    EXPECT_EQ(m_undo.stappen.back().operatie, kUndoWijzigen);
    EXPECT_EQ(m_undo.stappen.back().tabel, kUndoTabelVeldLasten);
    EXPECT_FLOAT_EQ(m_undo.stappen.back().voor.LoadStart, -5.0f);
}

TEST_F(KpVeldLastenTest, DistanceKeepsALoadThatReachesTheBeamEndAtTheEnd) {
    struct Rij {
        float balkLengte, verwachteLengte;
    };
    for (const Rij& r : {Rij{6.0f, 3.0f}, Rij{8.0f, 4.0f}}) {
        const int b = Balk({r.balkLengte});
        const int i = QLast(b, 1, -1.0f, -1.0f, 2.0f, 4.0f);
        ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, i, kKolomAfstand, 3.0));
        EXPECT_FLOAT_EQ(Last(b, i).Distance, 3.0f);
        EXPECT_FLOAT_EQ(Last(b, i).Length, r.verwachteLengte) << r.balkLengte;
        EXPECT_FLOAT_EQ(Last(b, i).PositionEnd, 3.0f + r.verwachteLengte);
    }
}

TEST_F(KpVeldLastenTest, TypeChangesAndCraneTypes) {
    const int b = Balk({6.0f});
    const int p = QLast(b, 8, -10.0f, 0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, p, kKolomType, 1));
    EXPECT_FLOAT_EQ(Last(b, p).LoadEnd, -10.0f);  // from a point load: Q2 = Q1
    const int q = QLast(b, 1, -1.0f, -3.0f, 0.0f, 6.0f);
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, q, kKolomType, 2));
    EXPECT_FLOAT_EQ(Last(b, q).LoadEnd, -3.0f);  // from type 1: Q2 stays
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(VeldLast_ZetWaarde(nullptr, b, 0, q, kKolomType, 15));
    EXPECT_EQ(Last(b, q).Type, 2);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text,
              "Lasten van het type kraanbaan zijn niet voorzien in het Vandrel programma!");
    EXPECT_FALSE(VeldLast_PlaatsOpPositie(b, 1.0f, 16));
}

TEST_F(KpVeldLastenTest, APositionOutsideTheBeamWarnsButStays) {
    const int b = Balk({6.0f});
    const int i = QLast(b, 8, -10.0f, 0.0f, 1.0f, 0.0f);
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, b, 0, i, kKolomAfstand, 7.0));
    EXPECT_FLOAT_EQ(Last(b, i).PositionStart, 7.0f);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text,
              "Deze belasting valt buiten de balk\nBegin positie:7.000000\nEind positie:7.000000\nLigger lengte:6.000000");
}

namespace {

struct GelezenCase {
    int16_t type;
    float q1, q2, afstand, lengte;
    bool heel;
    int16_t typeNa;
    float q1Na, q2Na, afstandNa, lengteNa;
};
void PrintTo(const GelezenCase& c, std::ostream* os) { *os << "type " << c.type << " afstand " << c.afstand; }

class Gelezen : public KpBelastingFixture, public ::testing::WithParamInterface<GelezenCase> {};

}  // namespace

TEST_P(Gelezen, RepairsWhatLiesOutsideTheLimits) {
    const GelezenCase& c = GetParam();
    FieldLoad r{};
    r.Type = c.type;
    r.LoadStart = c.q1;
    r.LoadEnd = c.q2;
    r.Distance = c.afstand;
    r.Length = c.lengte;
    std::memset(r.Description, 'x', sizeof r.Description);
    EXPECT_EQ(VeldLast_ControleerGelezen(r), c.heel);
    EXPECT_EQ(r.Type, c.typeNa);
    EXPECT_FLOAT_EQ(r.LoadStart, c.q1Na);
    EXPECT_FLOAT_EQ(r.LoadEnd, c.q2Na);
    EXPECT_FLOAT_EQ(r.Distance, c.afstandNa);
    EXPECT_FLOAT_EQ(r.Length, c.lengteNa);
    EXPECT_EQ(r.Description[19], '\0');
}
INSTANTIATE_TEST_SUITE_P(
    Lasten, Gelezen,
    ::testing::Values(GelezenCase{20, -5, -5, 1, 2, false, 0, -5, -5, 1, 2},    // unknown type: 0
                      GelezenCase{1, -5, -5, -1, 2, false, 1, -5, -5, 0, 2},    // negative distance of a q-load
                      GelezenCase{1, -5, -5, 1, -2, false, 1, -5, -5, 1, 0},    // negative length
                      GelezenCase{8, -10, 0, 1, 0, true, 8, -10, 0, 1, 0},      // a sound point load
                      GelezenCase{15, -10, 0.01f, -3, 1, false, 15, -10, 0, -3, 1},  // crane: kept, Q2 repaired
                      GelezenCase{17, -10, 0.25f, 0.05f, 1, false, 17, -10, 0.25f, 0, 1},
                      GelezenCase{1, NAN, -5, 1, 2, false, 1, 0, -5, 1, 2}));

TEST_F(KpVeldLastenTest, DraggingRespectsTheMinimumLengthAndTheBeamEnds) {
    const int b = Balk({6.0f});
    const int i = QLast(b, 1, -1.0f, -1.0f, 2.0f, 1.0f);
    ASSERT_EQ(VeldLast_Versleep(b, 0, i, 4, -2.0f), 1);  // the end 2 m to the left
    EXPECT_FLOAT_EQ(Last(b, i).Length, 0.1f);
    EXPECT_FLOAT_EQ(Last(b, i).PositionStart, 2.0f);
    EXPECT_FLOAT_EQ(Last(b, i).PositionEnd, 2.1f);
    EXPECT_EQ(std::string(Last(b, i).Reference), "        ");
    ASSERT_EQ(VeldLast_Versleep(b, 0, i, 1, 10.0f), 1);  // past the end: stops at the end
    EXPECT_FLOAT_EQ(Last(b, i).PositionEnd, 6.0f);
    EXPECT_EQ(VeldLast_Versleep(b, 0, i, 1, 1.0f), 0);   // already at the end
    EXPECT_EQ(VeldLast_Versleep(b, 0, i, 1, 0.0f), 0);
    ASSERT_EQ(VeldLast_Versleep(b, 0, i, 2, -1.0f), 1);  // the start 1 m to the left
    EXPECT_NEAR(Last(b, i).PositionStart, 4.9f, 1e-5);
    EXPECT_NEAR(Last(b, i).Length, 1.1f, 1e-5);
    const int p = QLast(b, 8, -10.0f, 0.0f, 1.0f, 0.0f);
    ASSERT_EQ(VeldLast_Versleep(b, 0, p, 1, -3.0f), 1);  // a point load to the start
    EXPECT_FLOAT_EQ(Last(b, p).PositionStart, 0.0f);
    EXPECT_FLOAT_EQ(Last(b, p).PositionEnd, 0.0f);
    EXPECT_EQ(VeldLast_Versleep(b, 0, p, 1, -1.0f), 0);
}

TEST_F(KpVeldLastenTest, PlacingUsesTheLastValuesAndTheSpanUnderTheClick) {
    const int b = Balk({4.0f, 5.0f});
    SetActiefBelastingGeval(0);
    ASSERT_TRUE(VeldLast_PlaatsOverVeld(b, 6.0f, 1));
    EXPECT_FLOAT_EQ(Last(b, 0).PositionStart, 4.0f);
    EXPECT_FLOAT_EQ(Last(b, 0).PositionEnd, 9.0f);
    EXPECT_FLOAT_EQ(Last(b, 0).LoadStart, -1.0f);
    EXPECT_EQ(Last(b, 0).BeamNr, b + 1);
    EXPECT_EQ(std::string(Last(b, 0).Reference), " ");
    ASSERT_TRUE(VeldLast_PlaatsOpPositie(b, 2.5f, 8));
    EXPECT_FLOAT_EQ(Last(b, 1).PositionStart, 2.5f);
    EXPECT_FLOAT_EQ(Last(b, 1).LoadStart, -10.0f);
    EXPECT_EQ(Last(b, 1).LoadIndex, 1);
    EXPECT_FALSE(VeldLast_PlaatsOpPositie(b, 9.5f, 8));  // beyond every span
    EXPECT_EQ(KpVeldlastLijst(*GetBalk(g_Model, b), 0)->current, 1);
    EXPECT_EQ(m_undo.stappen.back().operatie, kUndoInvoegen);
    VeldLast_Verwijder(b, 0, 0);
    EXPECT_EQ(Aantal(b), 1);
    EXPECT_EQ(Last(b, 0).LoadIndex, 0);
    EXPECT_EQ(m_undo.stappen.back().operatie, kUndoVerwijderen);
    EXPECT_FLOAT_EQ(m_undo.stappen.back().voor.PositionEnd, 9.0f);
}

TEST_F(KpVeldLastenTest, ALoadMovesToTheEndOfAnotherBeam) {
    const int a = Balk({6.0f});
    const int b = Balk({6.0f});
    QLast(a, 1, -1.0f, -1.0f, 0.0f, 6.0f);
    QLast(a, 8, -3.0f, 0.0f, 2.0f, 0.0f);
    QLast(b, 8, -4.0f, 0.0f, 2.0f, 0.0f);
    ASSERT_TRUE(VeldLast_ZetWaarde(nullptr, a, 0, 0, kKolomBalk, b + 1));
    EXPECT_EQ(Aantal(a), 1);
    EXPECT_FLOAT_EQ(Last(a, 0).LoadStart, -3.0f);
    EXPECT_EQ(Last(a, 0).LoadIndex, 0);
    ASSERT_EQ(Aantal(b), 2);
    EXPECT_EQ(Last(b, 1).BeamNr, b + 1);
    EXPECT_EQ(Last(b, 1).LoadIndex, 1);
    EXPECT_EQ(Last(b, 1).Type, 1);
    EXPECT_FALSE(VeldLast_ZetWaarde(nullptr, a, 0, 0, kKolomBalk, 9));
}

TEST(KpBibliotheekIndex, SplitAndJoin) {
    char a[8], b[8], c[20];
    SplitsBibliotheekIndex(" 12 ; 345678901 ", a, sizeof a, b, sizeof b);
    EXPECT_STREQ(a, "12");
    EXPECT_STREQ(b, "3456789");
    SplitsBibliotheekIndex("7", a, sizeof a, b, sizeof b);
    EXPECT_STREQ(b, "7");
    VoegBibliotheekIndexSamen(c, sizeof c, "7", "7");
    EXPECT_STREQ(c, "7");
    VoegBibliotheekIndexSamen(c, sizeof c, "7", "9");
    EXPECT_STREQ(c, "7;9");
}

TEST_F(KpVeldLastenTest, ATypedRowCopiesThePreviousLoadOfItsTypeToTheBeamEnd) {
    struct Rij {
        float eindeBron, afstand, lengte;
    };
    for (const Rij& r : {Rij{9.95f, 2.0f, 8.0f}, Rij{9.8f, 9.8f, 0.2f}}) {
        const int b = Balk({10.0f});
        QLast(b, 1, -3.0f, -3.0f, 2.0f, r.eindeBron - 2.0f);
        KpZetTekst(Last(b, 0).Description, "vloer");
        ASSERT_TRUE(VeldLast_VoegRijToe(nullptr, b, 0, 1, kKolomQ1, -4.0, 11));
        ASSERT_EQ(Aantal(b), 2);
        const FieldLoad& k = Last(b, 1);
        EXPECT_EQ(k.Type, 1);
        EXPECT_NEAR(k.Distance, r.afstand, 1e-5) << r.eindeBron;
        EXPECT_NEAR(k.Length, r.lengte, 1e-5) << r.eindeBron;
        EXPECT_FLOAT_EQ(k.LoadStart, -4.0f);
        EXPECT_FLOAT_EQ(k.LoadEnd, -4.0f);
        EXPECT_EQ(k.Description[0], '\0');  // the description is not copied
        EXPECT_EQ(k.LoadIndex, 1);
    }
}

TEST_F(KpVeldLastenTest, ATypedRowWithoutSourceTakesTheDefaultsOfItsType) {
    const int b = Balk({5.0f});
    EXPECT_FALSE(VeldLast_VoegRijToe(nullptr, b, 0, 1, kKolomQ1, -4.0, 12));  // not the next free row
    EXPECT_FALSE(VeldLast_VoegRijToe(nullptr, b, 0, 0, kKolomType, 16, 0));   // a crane type
    ASSERT_TRUE(VeldLast_VoegRijToe(nullptr, b, 0, 0, kKolomAfstand, 1.5, 12));
    const FieldLoad& k = Last(b, 0);
    EXPECT_EQ(k.Type, 8);
    EXPECT_FLOAT_EQ(k.LoadStart, -10.0f);
    EXPECT_FLOAT_EQ(k.Distance, 1.5f);
    EXPECT_FLOAT_EQ(k.PositionStart, 1.5f);
    EXPECT_EQ(k.BeamNr, b + 1);
}
