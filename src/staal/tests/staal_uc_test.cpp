// The unity-check lists: the diagram grid, the two-key index, lists sized to the model, the later of two equal
// unities, the highest type.
#include <gtest/gtest.h>

#include <bit>

#include "StaalUC.h"
#include "kplib_selftest.h"

namespace {

TEST(StaalUC, ASixMetreElementHasADiagramStepOf300mm) {
    ASSERT_EQ(KPLIB_GetVexoTestAuto(), 0);
    EXPECT_FLOAT_EQ(StaalUC_Stap(6000), 300);
    std::vector<std::pair<float, float>> d;
    StaalUC_VoegPuntToe(d, 0.4f, 140, 6000);
    StaalUC_VoegPuntToe(d, 0.5f, 299, 6000);  // the same grid position: the higher value stays
    StaalUC_VoegPuntToe(d, 0.3f, 300, 6000);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].first, 0);
    EXPECT_FLOAT_EQ(d[0].second, 0.5f);
    EXPECT_FLOAT_EQ(d[1].first, 300);
    StaalUC_VoegPuntToe(d, 0.2f, 160, 6000);  // before the last point: on 300 as well, lower
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[1].second, 0.3f);
}

TEST(StaalUC, TheListsTakeEveryCrossSectionAndElementOfTheModel) {
    const int nComb = 3;
    StaalUCLijsten l(nComb);
    EXPECT_EQ(l.Index(kUcLijstCombElement, 2, 5), 2 + 5 * nComb);
    EXPECT_EQ(l.Index(kUcLijstTypeElement, 8, 5), 8 + 5 * 11);
    EXPECT_EQ(l.Index(kUcLijstElement, 2, 5), -1);
    for (int e = 0; e < 1200; ++e) {
        StaalUcSamenvatting r;
        r.geldig = 1, r.unity = 0.001f * static_cast<float>(e + 1);
        l.RegistreerElement(e % nComb, 1, e, {StaalUcStaaf{e, e % 150, 1000}}, r);
    }
    EXPECT_EQ(l.Aantal(kUcLijstElement), 1200u);
    EXPECT_EQ(l.Aantal(kUcLijstDoorsnede), 150u);
    EXPECT_EQ(l.Aantal(kUcLijstStaaf), 1200u);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 1199).unity, 1.2f);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 1199 % nComb, 1199)).unity, 1.2f);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstDoorsnede, 149).unity, 1.2f);  // element 1199 has cross-section 149
    EXPECT_EQ(l.Get(kUcLijstElement, 5000).unity, 0.0f);       // beyond the records: empty
    const std::optional<StaalUcSamenvatting> alle = l.Zoek(kUcLijstCombElement, -3, -2);
    ASSERT_TRUE(alle.has_value());
    EXPECT_FLOAT_EQ(alle->unity, 1.2f);
}

// The lists of a combination (or type) times every element keep a combination's records side by side and make
// room for an element beyond the ones they were sized to: every record stays at its index, with its diagram.
TEST(StaalUC, ARecordStaysAtItsIndexWhenTheListGrowsBeyondItsSize) {
    const int nComb = 4;
    StaalUCLijsten l(nComb);
    l.Reserveer(0, 0, 3);
    auto unity = [](int c, int e) { return 0.01f * static_cast<float>(e) + 0.001f * static_cast<float>(c) + 0.1f; };
    for (int e : {2, 0, 7, 1, 25, 3}) {  // 7 and 25 lie beyond the three elements the lists were sized to
        for (int c = 0; c < nComb; ++c) {
            StaalUcSamenvatting r;
            r.geldig = 1, r.unity = unity(c, e);
            r.cat.van = 0, r.cat.tot = 6000;
            r.cat.diagram = {{0.0f, r.unity}, {3000.0f, r.unity / 2}};
            l.RegistreerElement(c, 1 + c % 2, e, {StaalUcStaaf{e, 0, 6000}}, r);
        }
    }
    EXPECT_EQ(l.Aantal(kUcLijstCombElement), static_cast<std::size_t>(nComb - 1 + 25 * nComb + 1));
    for (int e : {0, 1, 2, 3, 7, 25})
        for (int c = 0; c < nComb; ++c) {
            const StaalUcSamenvatting r = l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, c, e));
            EXPECT_FLOAT_EQ(r.unity, unity(c, e)) << c << " " << e;
            EXPECT_EQ(r.combinatie, c);
            ASSERT_EQ(r.cat.diagram.size(), 2u);
            EXPECT_FLOAT_EQ(r.cat.diagram[1].second, unity(c, e) / 2);
            const std::optional<StaalUcSamenvatting> z = l.Zoek(kUcLijstCombElement, c, e);
            ASSERT_TRUE(z.has_value());
            EXPECT_FLOAT_EQ(z->unity, unity(c, e));
        }
    EXPECT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 0, 5)).geldig, 0);  // never registered
    // the highest over all combinations of element 7, and over every combination and element
    EXPECT_FLOAT_EQ(l.Zoek(kUcLijstCombElement, -3, 7)->unity, unity(nComb - 1, 7));
    EXPECT_FLOAT_EQ(l.Zoek(kUcLijstCombElement, -3, -2)->unity, unity(nComb - 1, 25));
    // types 1 and 2 of element 25 in the type list
    EXPECT_FLOAT_EQ(l.Zoek(kUcLijstTypeElement, 2, 25)->unity, unity(nComb - 1, 25));
    EXPECT_FLOAT_EQ(l.Zoek(kUcLijstTypeElement, 1, 25)->unity, unity(nComb - 2, 25));
}

TEST(StaalUC, ALaterEqualUnityWinsAndType0IsTheHighestType) {
    StaalUCLijsten l(2);
    StaalUcSamenvatting r;
    r.geldig = 1, r.unity = 0.8f;
    l.RegistreerElement(0, 1, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    l.RegistreerElement(1, 3, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    EXPECT_EQ(l.Get(kUcLijstElement, 0).combinatie, 1);
    r.unity = 0.9f;
    l.RegistreerElement(0, 2, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    EXPECT_EQ(l.Get(kUcLijstType, 0).type, 2);
    EXPECT_FLOAT_EQ(l.WaardeGeval(2, 0, 3), 0.8f);
    EXPECT_FLOAT_EQ(l.WaardeGeval(5, 0, 3), -2.0f);
}

TEST(StaalUC, AFireCombinationDoesNotChangeTheStrengthValue) {
    StaalUCLijsten l(2);
    StaalUcSamenvatting r;
    r.geldig = 1, r.unity = 0.5f, r.cat.sterkte = 0.5f, r.cat.sterktePositie = 1000;
    l.Registreer(kUcLijstElement, 0, r);
    r.type = 6, r.unity = 0.9f, r.cat.sterkte = 0.9f, r.cat.sterktePositie = 2000, r.cat.brand = 0.9f;
    l.Registreer(kUcLijstElement, 0, r);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 0).cat.sterkte, 0.5f);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 0).cat.sterktePositie, 1000);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstElement, 0).cat.brand, 0.9f);
}

// The bar of a one-bar element shares the element's diagram in a combination; a later change of either record
// leaves the other as it was.
TEST(StaalUC, ABarSharesItsElementsDiagramUntilOneOfThemChanges) {
    StaalUCLijsten l(1);
    using D = std::vector<std::pair<float, float>>;
    auto registreer = [&](const D& d) {
        StaalUcSamenvatting r;
        r.geldig = 1, r.unity = 0.5f;
        r.cat.van = 0, r.cat.tot = 6000, r.cat.diagram = d;
        l.RegistreerElement(0, 1, 0, {StaalUcStaaf{0, 0, 6000}}, r);
    };
    auto staaf = [&] { return l.Get(kUcLijstCombStaaf, l.Index(kUcLijstCombStaaf, 0, 0)).cat.diagram; };
    auto element = [&] { return l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 0, 0)).cat.diagram; };
    registreer({{0.0f, 0.5f}, {3000.0f, 0.25f}});
    EXPECT_EQ(staaf(), (D{{0.0f, 0.5f}, {3000.0f, 0.25f}}));
    EXPECT_EQ(element(), staaf());
    // a second situation of the combination raises mid-span in both
    registreer({{3000.0f, 0.75f}});
    EXPECT_EQ(element(), (D{{0.0f, 0.5f}, {3000.0f, 0.75f}}));
    EXPECT_EQ(staaf(), element());
    // the bar's record alone
    StaalUcSamenvatting b;
    b.geldig = 1, b.unity = 0.9f;
    b.cat.van = 0, b.cat.tot = 6000, b.cat.diagram = {{6000.0f, 0.9f}};
    l.Registreer(kUcLijstCombStaaf, l.Index(kUcLijstCombStaaf, 0, 0), b);
    EXPECT_EQ(staaf(), (D{{0.0f, 0.5f}, {3000.0f, 0.75f}, {6000.0f, 0.9f}}));
    EXPECT_EQ(element(), (D{{0.0f, 0.5f}, {3000.0f, 0.75f}}));
}

// The bar of a one-bar element reads its records of the lists of a combination or type times bar from the
// element's, with the bar and its cross-section put in; a registration over another range, and a record registered
// in the element's list directly, leave every bar's earlier records as they were registered.
TEST(StaalUC, ABarOfAOneBarElementReadsAsItWasRegistered) {
    using D = std::vector<std::pair<float, float>>;
    StaalUCLijsten l(2);
    l.Reserveer(5, 6, 2);
    auto registreer = [&](int c, int t, int e, StaalUcStaaf staaf, float unity, float tot, const D& d) {
        StaalUcSamenvatting r;
        r.geldig = 1, r.unity = unity, r.staaf = 9, r.profiel = 7;  // the element's own bar and cross-section
        r.cat.kip = unity - 0.1f, r.cat.van = 0, r.cat.tot = tot, r.cat.diagram = d;
        l.RegistreerElement(c, t, e, {staaf}, r);
    };
    const StaalUcStaaf staaf2{2, 3, 6000}, staaf4{4, 5, 4000};
    registreer(0, 1, 0, staaf2, 0.5f, 6000, {{0.0f, 0.5f}, {3000.0f, 0.25f}});
    registreer(1, 2, 0, staaf2, 0.6f, 6000, {{3000.0f, 0.6f}});
    registreer(0, 1, 1, staaf4, 0.3f, 4000, {{1000.0f, 0.3f}});
    // the records of bar 2 while it reads them from element 0's
    struct Verwacht {
        int lijst, k1, staaf;
        float unity;
        int combinatie, type, profiel;
        D diagram;
    };
    auto toets = [&](const std::vector<Verwacht>& tabel) {
        for (const Verwacht& v : tabel) {
            SCOPED_TRACE(testing::Message() << "list " << v.lijst << " key " << v.k1 << " bar " << v.staaf);
            const StaalUcSamenvatting r = l.Get(v.lijst, l.Index(v.lijst, v.k1, v.staaf));
            EXPECT_EQ(r.geldig, 1);
            EXPECT_EQ(r.staaf, v.staaf);
            EXPECT_EQ(r.profiel, v.profiel);
            EXPECT_FLOAT_EQ(r.unity, v.unity);
            EXPECT_FLOAT_EQ(r.cat.kip, v.unity - 0.1f);
            EXPECT_EQ(r.combinatie, v.combinatie);
            EXPECT_EQ(r.type, v.type);
            EXPECT_EQ(r.cat.diagram, v.diagram);
        }
    };
    toets({{kUcLijstCombStaaf, 0, 2, 0.5f, 0, 1, 3, {{0.0f, 0.5f}, {3000.0f, 0.25f}}},
           {kUcLijstCombStaaf, 1, 2, 0.6f, 1, 2, 3, {{3000.0f, 0.6f}}},
           {kUcLijstTypeStaaf, 1, 2, 0.5f, 0, 1, 3, {{0.0f, 0.5f}, {3000.0f, 0.25f}}},
           {kUcLijstTypeStaaf, 0, 2, 0.6f, 1, 2, 3, {{0.0f, 0.5f}, {3000.0f, 0.6f}}},
           {kUcLijstCombStaaf, 0, 4, 0.3f, 0, 1, 5, {{1000.0f, 0.3f}}}});
    EXPECT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 0, 0)).staaf, 9);
    EXPECT_EQ(l.Get(kUcLijstCombStaaf, l.Index(kUcLijstCombStaaf, 1, 4)).geldig, 0);  // never registered
    EXPECT_EQ(l.Get(kUcLijstCombStaaf, l.Index(kUcLijstCombStaaf, 1, 4)).staaf, 0);
    EXPECT_EQ(l.Zoek(kUcLijstCombStaaf, 0, -2)->staaf, 2);  // 0.5 of bar 2 above 0.3 of bar 4
    // Bar 2 over 0 .. 5000 of the element's 6000 mm: the bar's step 250 mm puts 2000 at 2000 and leaves 5500 out;
    // the element's step 300 mm puts 2000 at floor((2000 - 150) / 300 + 0.5) 300 = 1800 and 5500 at 5400.
    registreer(1, 2, 0, StaalUcStaaf{2, 3, 5000}, 0.7f, 6000, {{2000.0f, 0.7f}, {5500.0f, 0.9f}});
    EXPECT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 1, 0)).cat.diagram,
              (D{{1800.0f, 0.7f}, {3000.0f, 0.6f}, {5400.0f, 0.9f}}));
    toets({{kUcLijstCombStaaf, 0, 2, 0.5f, 0, 1, 3, {{0.0f, 0.5f}, {3000.0f, 0.25f}}},
           {kUcLijstCombStaaf, 1, 2, 0.7f, 1, 2, 3, {{2000.0f, 0.7f}, {3000.0f, 0.6f}}},
           {kUcLijstTypeStaaf, 0, 2, 0.7f, 1, 2, 3, {{0.0f, 0.5f}, {2000.0f, 0.7f}, {3000.0f, 0.6f}}}});
    EXPECT_FLOAT_EQ(l.Get(kUcLijstCombStaaf, l.Index(kUcLijstCombStaaf, 1, 2)).cat.tot, 5000);
    // element 1's record raised directly: bar 4 keeps what was registered for it
    StaalUcSamenvatting r;
    r.geldig = 1, r.unity = 0.8f, r.cat.van = 0, r.cat.tot = 4000, r.cat.diagram = {{2000.0f, 0.8f}};
    l.Registreer(kUcLijstCombElement, l.Index(kUcLijstCombElement, 0, 1), r);
    EXPECT_FLOAT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 0, 1)).unity, 0.8f);
    toets({{kUcLijstCombStaaf, 0, 4, 0.3f, 0, 1, 5, {{1000.0f, 0.3f}}},
           {kUcLijstTypeStaaf, 1, 4, 0.3f, 0, 1, 5, {{1000.0f, 0.3f}}}});
    // and from then on every bar registers records of its own
    registreer(1, 1, 1, staaf4, 0.4f, 4000, {{3000.0f, 0.4f}});
    toets({{kUcLijstCombStaaf, 1, 4, 0.4f, 1, 1, 5, {{3000.0f, 0.4f}}},
           {kUcLijstTypeStaaf, 1, 4, 0.4f, 1, 1, 5, {{1000.0f, 0.3f}, {3000.0f, 0.4f}}}});
}

}  // namespace

// The list of a combination times an element keeps its records packed; the list of a type times an element keeps
// them as registered, by the same rule. The same registrations in both read back the same bit for bit: a usual
// record (a unity that is the highest category, points on the grid of L / 20), and records with what the packing
// does not expect (another type, combination or range end than the first record of its combination and element,
// a unity below a category, a bar and cross-section, -0, points off the grid), a record
// that grows and is then written again in its place, and a diagram of some 300 points off every grid.
TEST(StaalUC, APackedRecordReadsAsTheRecordKeptAsRegistered) {
    using D = std::vector<std::pair<float, float>>;
    auto record = [](int type, float unity, float kip, float tot, const D& d) {
        StaalUcSamenvatting r;
        r.geldig = 1, r.type = type, r.unity = unity, r.combinatie = 1;
        r.cat.kip = kip, r.cat.begin = 0.2f, r.cat.sterkte = unity, r.cat.sterktePositie = 1234.5f, r.cat.eind = 0.1f;
        r.cat.van = 0, r.cat.tot = tot, r.cat.diagram = d;
        return r;
    };
    D raster;  // 14 of the 21 places of the grid of 6000 / 20
    for (int k = 0; k <= 20; ++k)
        if (k % 3 != 1) raster.emplace_back(300.0f * static_cast<float>(k), 0.05f * static_cast<float>(k) + 0.013f);
    StaalUcSamenvatting bijzonder = record(3, 0.3f, 0.9f, 6000, {{-0.0f, 0.3f}, {1000.0f, 0.25f}, {1234.5f, 0.28f}});
    bijzonder.geldig = 7, bijzonder.staaf = 4, bijzonder.profiel = 2, bijzonder.combinatie = 9;
    bijzonder.cat.doorbType = 4, bijzonder.cat.doorb1 = 0.4f, bijzonder.cat.brand = -0.0f, bijzonder.cat.van = 500;
    bijzonder.cat.sterktePositie = -0.0f;
    D lang;  // each point at the range end of its record, 3 % further than the one before (beyond half a step)
    std::vector<StaalUcSamenvatting> reeks;
    float L = 100;
    for (int k = 0; k < 300; ++k, L *= 1.03f) reeks.push_back(record(1, 0.5f, -1, L, {{L, 0.001f * static_cast<float>(k)}}));
    struct Geval {
        const char* naam;
        int c, e;
        std::vector<StaalUcSamenvatting> registraties;
    };
    const std::vector<Geval> gevallen = {
        {"usual", 0, 0, {record(1, 0.8f, 0.7f, 6000, raster)}},
        {"unexpected fields", 0, 1, {bijzonder}},
        {"the range end of another record of the element", 1, 1, {record(1, 0.6f, 0.5f, 5000, {{2500.0f, 0.6f}})}},
        {"on and off the grid", 1, 0,
         {record(1, 0.7f, 0.1f, 4000, {{1000.0f, 0.7f}, {1000.5f, 0.2f}, {3999.9f, 0.1f}})}},
        {"grows, then is written again in its place", 2, 0,
         {record(1, 0.5f, 0.1f, 6000, {{0.0f, 0.5f}}), record(1, 0.6f, 0.2f, 6000, raster),
          record(1, 0.7f, 0.3f, 6000, {{6000.0f, 0.9f}})}},
        {"some 300 points", 2, 1, reeks},
    };
    StaalUCLijsten l(3);
    for (const Geval& g : gevallen)
        for (const StaalUcSamenvatting& r : g.registraties) {
            l.Registreer(kUcLijstCombElement, l.Index(kUcLijstCombElement, g.c, g.e), r);
            l.Registreer(kUcLijstTypeElement, l.Index(kUcLijstTypeElement, g.c + 3 * g.e, 5), r);
        }
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const StaalUcSamenvatting a = l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, g.c, g.e));
        const StaalUcSamenvatting b = l.Get(kUcLijstTypeElement, l.Index(kUcLijstTypeElement, g.c + 3 * g.e, 5));
        for (auto [x, y] : {std::pair{a.geldig, b.geldig}, {a.type, b.type}, {a.staaf, b.staaf}, {a.profiel, b.profiel},
                            {a.combinatie, b.combinatie}, {a.cat.doorbType, b.cat.doorbType}})
            EXPECT_EQ(x, y);
        const StaalUCCategorieen &p = a.cat, &q = b.cat;
        for (auto [x, y] : {std::pair{a.unity, b.unity}, {p.knik, q.knik}, {p.kip, q.kip}, {p.knikKip, q.knikKip},
                            {p.begin, q.begin}, {p.sterkte, q.sterkte}, {p.eind, q.eind}, {p.sterktePositie, q.sterktePositie},
                            {p.doorb1, q.doorb1}, {p.doorb2, q.doorb2}, {p.brand, q.brand}, {p.van, q.van}, {p.tot, q.tot}})
            EXPECT_EQ(bits(x), bits(y));
        ASSERT_EQ(p.diagram.size(), q.diagram.size());
        ASSERT_FALSE(p.diagram.empty());
        for (std::size_t k = 0; k < p.diagram.size(); ++k) {
            EXPECT_EQ(bits(p.diagram[k].first), bits(q.diagram[k].first)) << k;
            EXPECT_EQ(bits(p.diagram[k].second), bits(q.diagram[k].second)) << k;
        }
    }
    // what the cases were meant to reach
    EXPECT_GT(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 2, 1)).cat.diagram.size(), 254u);
    EXPECT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 0, 1)).staaf, 4);
    EXPECT_EQ(l.Get(kUcLijstCombElement, l.Index(kUcLijstCombElement, 2, 0)).cat.diagram.size(), 14u);
    EXPECT_EQ(l.Zoek(kUcLijstCombElement, -3, 0)->combinatie, 1);  // the highest unity of element 0: 0.8
    EXPECT_FLOAT_EQ(l.Zoek(kUcLijstCombElement, -3, 0)->unity, 0.8f);
}
