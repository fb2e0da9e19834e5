// Tests of the spans of beams, the support positions and the reference geometry of beam ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "KpBalkVelden.h"
#include "KpReferentie.h"

namespace {

// Nodes, support types, supports and beams of a small model built in memory.
struct Rooster {
    KpModel m;
    Rooster() {
        SteunpuntType t{};
        t.Ztranslation.Type = 1;
        SteunpuntType_ZoekOfVoegToe(m, t);
    }
    int Knoop(double x, double y) {
        ::Knoop k{x, y, 0};
        return KpTabelVoegToe(KpModel_Knopen(m), &k);
    }
    int Stramien(const char* naam, double x1, double y1, double x2, double y2) {
        ::Stramien s{};
        KpZetTekst(s.Description, naam);
        s.Xstart = x1; s.Ystart = y1; s.Xend = x2; s.Yend = y2;
        return KpTabelVoegToe(KpModel_Stramienen(m), &s);
    }
    int Balk(float x1, float y1, float x2, float y2) {
        const int i = KpModel_VoegBalkToe(m);
        BalkRecord& r = GetBalk(m, i)->rec;
        r.Xstart = x1; r.Ystart = y1; r.Xend = x2; r.Yend = y2;
        return i;
    }
    void Steunpunt(int beam, const char* positie) {
        ::Steunpunt s{};
        s.SupportTypeID = 1;
        s.BeamID = static_cast<int16_t>(beam + 1);
        KpZetTekst(s.Position, positie);
        KpTabelVoegToe(KpModel_Steunpunten(m), &s);
    }
    std::vector<float> Velden(int beam) {
        std::vector<float> v;
        const VrDynArray* l = GetBalk(m, beam)->velden;
        for (int32_t i = 0; i < l->count; ++i) v.push_back(*l->At<float>(i));
        return v;
    }
    std::vector<float> Punten(int beam) {
        std::vector<float> v;
        const VrDynArray* l = GetBalk(m, beam)->onderverdeling;
        for (int32_t i = 0; i < l->count; ++i) v.push_back(l->At<OnderverdelingsPunt>(i)->position);
        return v;
    }
};

}  // namespace

TEST(KpBalkVelden, LengthIsRoundedToWholeMillimetres) {
    struct { float L; float verwacht; } gevallen[] = {{6.0004f, 6.000f}, {6.0006f, 6.001f}, {3.0f, 3.0f}};
    for (const auto& g : gevallen) {
        Rooster r;
        const int b = r.Balk(0, 0, g.L, 0);
        BepaalVeldenVanBalk(r.m, b, 0);
        EXPECT_FLOAT_EQ(GetBalk(r.m, b)->rec.Length, g.verwacht) << g.L;
    }
}

TEST(KpBalkVelden, SupportsCutTheBeamIntoSpansAndSetTheEdgeCode) {
    struct Geval {
        std::vector<const char*> steunpunten;
        std::vector<float> velden;
        int edge;
    } gevallen[] = {
        {{"0.000", "3.000", "6.000"}, {3.0f, 3.0f}, 1},
        {{"0.000"}, {6.0f}, 3},
        {{"6,000"}, {6.0f}, 2},
        {{"2.000"}, {2.0f, 4.0f}, 4},
        {{}, {6.0f}, 4},
    };
    for (const Geval& g : gevallen) {
        Rooster r;
        const int b = r.Balk(0, 0, 6, 0);
        for (const char* p : g.steunpunten) r.Steunpunt(b, p);
        BepaalVeldenVanBalk(r.m, b, 0);
        EXPECT_EQ(r.Velden(b), g.velden);
        EXPECT_EQ(GetBalk(r.m, b)->rec.EdgeCode, g.edge);
        // The length reads back as the sum of the spans.
        EXPECT_FLOAT_EQ(GetBalkLengte(*GetBalk(r.m, b)), 6.0f);
    }
}

TEST(KpBalkVelden, AnalysisPointsCarryTheSupportsAndSplitLongStretches) {
    Rooster r;
    const int b = r.Balk(0, 0, 60, 0);
    r.Steunpunt(b, "0");
    r.Steunpunt(b, "60");
    BepaalVeldenVanBalk(r.m, b, 0);
    EXPECT_EQ(r.Punten(b), (std::vector<float>{0.0f, 20.0f, 40.0f, 60.0f}));
    const OnderverdelingsPunt* p0 = GetBalk(r.m, b)->onderverdeling->At<OnderverdelingsPunt>(0);
    EXPECT_EQ(p0->number, 1);
    EXPECT_EQ(std::string(p0->code, 3), ".V.");
    EXPECT_EQ(IsSteunpuntOpBalk(r.m, 1, b), 1);
    EXPECT_DOUBLE_EQ(GetSteunpuntPositieOpBalk(r.m, 1, b), 60.0);
    EXPECT_DOUBLE_EQ(GetSteunpuntPositieOpBalk(r.m, 7, b), 0.0);
}

// A support's position text reads as sscanf's "%lf" reads it after a decimal comma became a point: plain numbers
// and every text that is not one (a number followed by other characters, more than one separator, a sign alone,
// hexadecimal, infinities, values beyond the range) give the same position, bit for bit.
TEST(KpBalkVelden, SupportPositionsReadAsScanfReadsThem) {
    const char* teksten[] = {"12.000", " 3,5", "\t7 ", "-0", "+2.25", "1e3", "2.5E-1", "12.", ".5", "0.1",
                             "1.5abc", "1,5,3", "1.2.3", "abc", "", "-", "+", "1e", "1e+", "0x10", "inf", "nan",
                             "1e400", "1e-400", "9876543.21", "007", "  -.75e1x", "5 6", "1\xe9"};
    Rooster r;
    r.Steunpunt(r.Balk(0, 0, 10, 0), "0");
    for (const char* t : teksten) {
        SCOPED_TRACE(t);
        auto& veld = KpRecord<Steunpunt>(r.m.g_pSteunpunten, 0)->Position;
        KpZetTekst(veld, t);
        std::string c = KpTekst(veld);
        std::replace(c.begin(), c.end(), ',', '.');
        double verwacht = 0;
        if (std::sscanf(c.c_str(), "%lf", &verwacht) != 1 || !std::isfinite(verwacht)) verwacht = 0;
        const double p = GetSteunpuntPositie(r.m, 0);
        EXPECT_EQ(std::memcmp(&p, &verwacht, sizeof p), 0) << p << " " << verwacht;
    }
}

// A beam far beyond any real length (a grid line typed at 1e9 m) fills the point list to its maximum and stops,
// in ascending order, instead of asking for millions of points; a length beyond the int range does not overflow.
TEST(KpBalkVelden, AbsurdLengthsFillThePointListToItsMaximumAndStop) {
    for (const float L : {1.0e9f, 3.0e38f}) {
        Rooster r;
        const int b = r.Balk(0, 0, L, 0);
        BepaalVeldenVanBalk(r.m, b, 0);
        const std::vector<float> p = r.Punten(b);
        ASSERT_FALSE(p.empty()) << L;
        EXPECT_LE(p.size(), static_cast<std::size_t>(kMaxSectoren)) << L;
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << L;
        EXPECT_EQ(p.front(), 0.0f);
    }
}

TEST(KpBalkVelden, ASupportOnACrossingBeamCountsWithinTheTolerance) {
    Rooster r;
    const int a = r.Balk(0, 0, 6, 0);
    const int c = r.Balk(3, -3, 3, 3);
    r.Steunpunt(c, "3.05");  // (3, 0.05): 0.05 m from beam a
    r.Steunpunt(c, "3.2");   // (3, 0.2): too far
    BepaalVeldenVanBalk(r.m, a, 0);
    EXPECT_EQ(r.Velden(a), (std::vector<float>{3.0f, 3.0f}));
    double x = 0, y = 0;
    GetSteunpuntCoordinaten(r.m, 0, x, y, 1);
    EXPECT_NEAR(x, 3.0, 1e-6);
    EXPECT_NEAR(y, 0.05, 1e-6);
}

// All beams at once (the supports' plan points taken once, the supports far from a beam passed over) give what
// each beam alone gives: supports just inside and just outside 0.3 m beyond the ends and 0.1 m beside the line,
// on slanted beams, and a hub of spokes that all cross at one point (the crossings' order, the fit sizes).
TEST(KpBalkVelden, AllBeamsAtOnceAsEachBeamAlone) {
    auto bouw = [](Rooster& r) {
        const int a = r.Balk(0, 0, 6, 0);
        const int c = r.Balk(3, -3, 3, 3);
        const int d = r.Balk(6.29f, -1, 6.29f, 1);   // 0.29 m beyond the end of a
        const int e = r.Balk(-0.31f, -1, -0.31f, 1);  // 0.31 m before its start
        const int f = r.Balk(1, 1, 5, 4);             // slanted
        r.Steunpunt(c, "3.09");  // 0.09 m beside a
        r.Steunpunt(c, "2.89");  // 0.11 m beside a
        r.Steunpunt(d, "1");
        r.Steunpunt(e, "1");
        r.Steunpunt(a, "2");
        r.Steunpunt(f, "2.5");
        for (int k = 0; k < 12; ++k) {
            const double hoek = 2 * 3.14159265358979323846 * k / 12;
            const int s = r.Balk(10, 10, static_cast<float>(10 + 4 * std::cos(hoek)), static_cast<float>(10 + 4 * std::sin(hoek)));
            r.Steunpunt(s, "4");
        }
    };
    Rooster los, samen;
    bouw(los);
    bouw(samen);
    for (int i = 0; i < GetAantalBalken(los.m); ++i) BepaalVeldenVanBalk(los.m, i, 0);
    BepaalVeldenAlleBalken(samen.m);
    for (int i = 0; i < GetAantalBalken(los.m); ++i) {
        const BalkRecord &x = GetBalk(los.m, i)->rec, &y = GetBalk(samen.m, i)->rec;
        EXPECT_EQ(los.Velden(i), samen.Velden(i)) << i;
        EXPECT_EQ(los.Punten(i), samen.Punten(i)) << i;
        EXPECT_EQ(x.EdgeCode, y.EdgeCode) << i;
        EXPECT_EQ(x.Length, y.Length) << i;
        EXPECT_EQ(x.CalculatedFitSizeStart, y.CalculatedFitSizeStart) << i;
        EXPECT_EQ(x.CalculatedFitSizeEnd, y.CalculatedFitSizeEnd) << i;
    }
    // Beam a: its own support at 2, c's at 3 (0.09 m beside it), d's at its end (0.29 m beyond); e's (0.31 m
    // before its start) and c's other (0.11 m beside it) do not count.
    EXPECT_EQ(samen.Velden(0), (std::vector<float>{2.0f, 1.0f, 3.0f}));
}

TEST(KpReferentie, NodeAndCrossingReferences) {
    Rooster r;
    r.Knoop(1, 2);
    r.Knoop(5, 2);
    r.Stramien("A", 0, 0, 0, 10);
    r.Stramien("1", -1, 4, 10, 4);
    r.Stramien("B", 8, 0, 8, 10);
    struct { const char* tekst; bool geldig; } gevallen[] = {
        {"1", true}, {" 2", true}, {"3", false}, {"0", false}, {"3A", false}, {"", false},
        {"A;1", true}, {"a 1", true}, {"A;B", false}, {"A;C", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(IsGeldigeReferentie(r.m, g.tekst), g.geldig) << g.tekst;
    float c[4] = {9, 9, 9, 9};
    EXPECT_EQ(BepBalkCoord(r.m, "A;1", "B;1", 0.5, c), 0);
    EXPECT_FLOAT_EQ(c[0], 0.0f);
    EXPECT_FLOAT_EQ(c[1], 4.5f);  // moved to the left of the direction +x
    EXPECT_FLOAT_EQ(c[2], 8.0f);
    EXPECT_EQ(BepBalkCoord(r.m, "1", "3", 0, c), 2);
    EXPECT_FLOAT_EQ(c[0], 0.0f);
    EXPECT_EQ(BepBalkCoord(r.m, "x", "1", 0, c), 1);
    EXPECT_EQ(BepBalkCoord(r.m, "1", "2", 0, nullptr), 3);
}

TEST(KpReferentie, GridLineNamesStepUpAndDown) {
    Rooster r;
    struct { const char* in; const char* op; } op[] = {
        {"A", "B"}, {"Z", "AA"}, {"ZZ", "AAA"}, {"A99", "B0"}, {"1", "2"}, {"AZ", "BA"}, {"9", "10"}, {"-", ""}};
    for (const auto& g : op) EXPECT_EQ(StramienNaamOphogen(r.m, 1, g.in), g.op) << g.in;
    EXPECT_EQ(StramienNaamOphogen(r.m, 0, "K"), "A");
    struct { const char* in; const char* neer; } neer[] = {{"B", "A"}, {"A", "ZZZ"}, {"3", "2"}, {"B0", "A99"}, {"BA", "AZ"}};
    for (const auto& g : neer) EXPECT_EQ(StramienNaamVerlagen(r.m, g.in), g.neer) << g.in;
    // Taken names are stepped over.
    r.Stramien("B", 0, 0, 1, 0);
    r.Stramien("C", 0, 1, 1, 1);
    EXPECT_EQ(StramienNaamOphogen(r.m, 1, "A"), "D");
    EXPECT_EQ(GetStramienNaam(r.m, 0), "B");
    EXPECT_EQ(StramienNaamVoorstel(r.m, 2), "D");
}
