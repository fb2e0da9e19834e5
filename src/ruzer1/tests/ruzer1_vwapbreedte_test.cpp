// Prescribed ranges at a change of the section width: bars at a spacing are split into joined pieces whose
// numbers of bars follow the widths; bars given as a number, basic ranges and changes of 1 mm or less are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ruzer1_vwap.h"
#include "ruzer1_vwapbreedte.h"

using namespace ruzer1;

namespace {

// A floor strip of 9 m whose stretches have the given widths (mm) over equal lengths, its bottom bars given as
// `tekst`.
BetonBalkData Strook(std::vector<double> breedtes, const std::string& tekst, int elementSoort = 1) {
    BetonBalkData d;
    d.lengte = 9000;
    d.elementSoort = elementSoort;
    const double stuk = d.lengte / static_cast<double>(breedtes.size());
    for (std::size_t i = 0; i < breedtes.size(); ++i) {
        WalgStrook s;
        s.xVan = stuk * static_cast<double>(i);
        s.xTot = stuk * static_cast<double>(i + 1);
        s.breedte = breedtes[i];
        s.hoogte = 200;
        s.betonGeg.Zijde(0).wapening = tekst;
        d.stroken.push_back(std::move(s));
    }
    return d;
}

// The bottom item over the middle third (3 to 6 m) of the strip.
WapItem MiddenItem() {
    WapItem it;
    it.xBegin = 3000, it.xMaatgevend = 4500, it.xEind = 6000;
    it.mMaatgevend = -1e6;
    return it;
}

// The position table of the middle item: an empty basic row and one additional row of the first layer that
// names range `merk` with `tekst`.
VwapPositieTabel EenRij(const std::string& merk, const std::string& tekst) {
    VwapPositieTabel p;
    p.regels[0].laag = 1;
    p.regels[1].merk = merk;
    p.regels[1].laag = 1;
    p.regels[1].wapening = tekst;
    p.R0 = 1, p.R1 = 2;
    return p;
}

VwapBereikTabel EenBereik(int basis = 0) {
    VwapBereik r;
    r.Laag = 0;
    r.Zijde = 0;
    r.IsBasis = static_cast<int16_t>(basis);
    r.Aantal = 6, r.Diameter = 12, r.Mm2 = 6 * 113.097;
    r.Begin = r.NodigBegin = 500;
    r.Eind = r.NodigEind = 8500;
    r.BenodigdeVerankeringBegin = r.BenodigdeVerankeringEind = 480;
    VwapBereikTabel t;
    t.r = {r};
    return t;
}

}  // namespace

TEST(VwapBreedte, GeenSplitsing) {
    const struct {
        std::vector<double> breedtes;
        std::string tekst;
        int soort, basis, breedteSoort;
    } gevallen[] = {
        {{1000}, "12-200", 1, 0, 2},                // one width
        {{1000, 1001, 1000}, "12-200", 1, 0, 2},    // changes of 1 mm
        {{1000, 1200, 1000}, "6x12", 1, 0, 1},      // a number of bars does not follow the width
        {{300, 400, 300}, "0", 0, 0, 1},            // a beam without a text: a number of bars
        {{1000, 1200, 1000}, "12-200", 1, 1, 2},    // basic bars
    };
    for (const auto& g : gevallen) {
        const BetonBalkData d = Strook(g.breedtes, g.tekst, g.soort);
        VwapBereikTabel t = EenBereik(g.basis);
        EXPECT_FALSE(VwapSplitsBijBreedteSprong(d, t, true)) << g.tekst << " " << g.breedtes.size();
        ASSERT_EQ(t.Aantal(), 1);
        EXPECT_EQ(t.r[0].BreedteAfhankelijk, g.breedteSoort) << g.tekst;
        EXPECT_EQ(t.r[0].Begin, 500);
        EXPECT_EQ(t.r[0].Eind, 8500);
    }
}

TEST(VwapBreedte, TweeSprongenGevenDrieStukken) {
    const BetonBalkData d = Strook({1000, 1200, 1000}, "12-200");
    VwapBereikTabel t = EenBereik();
    // only asked: found, nothing changed
    EXPECT_TRUE(VwapSplitsBijBreedteSprong(d, t, false));
    ASSERT_EQ(t.Aantal(), 1);
    EXPECT_TRUE(VwapSplitsBijBreedteSprong(d, t, true));
    ASSERT_EQ(t.Aantal(), 3);
    const struct {
        double begin, eind, aantal;
        int verbBegin, verbEind;
        double factorBegin, factorEind, verlBegin, verlEind;
    } stukken[] = {
        // 6 bars on the middle width 1200: 5 on 1000, 6 on 1200; the wider middle's bars run on into the
        // narrower ends over their anchorage
        {500, 3000, 5, 0, 2, 0, 0, 0, 0},
        {3000, 6000, 6, 1, 3, 1000.0 / 1200.0, 1000.0 / 1200.0, 480, 480},
        {6000, 8500, 5, 2, 0, 0, 0, 0, 0},
    };
    for (int i = 0; i < 3; ++i) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        const auto& s = stukken[i];
        EXPECT_EQ(r.Nummer, i);
        EXPECT_EQ(r.LabelNummer, i);
        EXPECT_DOUBLE_EQ(r.Begin, s.begin) << i;
        EXPECT_DOUBLE_EQ(r.Eind, s.eind) << i;
        EXPECT_NEAR(r.Aantal, s.aantal, 1e-9) << i;
        EXPECT_NEAR(r.Mm2, s.aantal * 113.097, 1e-6) << i;
        EXPECT_EQ(r.VerbindingBegin, s.verbBegin) << i;
        EXPECT_EQ(r.VerbindingEind, s.verbEind) << i;
        EXPECT_EQ(r.PartnerBegin, s.verbBegin > 0 ? s.verbBegin - 1 : 0) << i;
        EXPECT_EQ(r.PartnerEind, s.verbEind > 0 ? s.verbEind - 1 : 0) << i;
        EXPECT_NEAR(r.OverlapFactorBegin, s.factorBegin, 1e-12) << i;
        EXPECT_NEAR(r.OverlapFactorEind, s.factorEind, 1e-12) << i;
        EXPECT_NEAR(r.VerlengingBegin, s.verlBegin, 1e-12) << i;
        EXPECT_NEAR(r.VerlengingEind, s.verlEind, 1e-12) << i;
    }
}

// A row typed at the middle third of a strip 1000 / 1200 / 1000 mm wide, for a range of bars split at the two
// changes of width (5 / 6 / 5 bars of 12 as the widths give them). By hand, bars at 150 mm are 1200 / 150 = 8
// bars in the middle and 1000 / 150 = 6.667 in the outer thirds (8 x 1000 / 1200), 6.667 x 201.06 = 1340.4 mm2;
// counted bars (7x16) hold over the whole chain, which becomes one range again from 500 to 8500.
TEST(VwapBreedte, EenRijNeemtDeKetenMee) {
    const struct {
        const char* tekst;
        std::vector<double> aantallen;  // per range after the row, in table order
        int verbindingen;               // the joined ends left
    } gevallen[] = {
        {"16-150", {8.0 * 1000 / 1200, 8, 8.0 * 1000 / 1200}, 4},
        {"7x16", {7}, 0},
    };
    for (const auto& g : gevallen) {
        BetonBalkData d = Strook({1000, 1200, 1000}, "12-200");
        const WapItem it = MiddenItem();
        d.resultaat[0].items = {it};
        VwapBereikTabel t = EenBereik();
        ASSERT_TRUE(VwapSplitsBijBreedteSprong(d, t, true));
        ASSERT_EQ(t.Aantal(), 3);
        VwapPositieTabel p = EenRij("b", g.tekst);
        std::vector<int> gewijzigd;
        ASSERT_EQ(VwapTabelToepassen(d, t, it, p, &gewijzigd), 1);
        ASSERT_EQ(t.Aantal(), static_cast<int>(g.aantallen.size())) << g.tekst;
        int verbindingen = 0;
        for (int i = 0; i < t.Aantal(); ++i) {
            const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
            EXPECT_NEAR(r.Aantal, g.aantallen[static_cast<std::size_t>(i)], 1e-9) << g.tekst << " " << i;
            EXPECT_NEAR(r.Mm2, g.aantallen[static_cast<std::size_t>(i)] * 201.0619, 1e-3) << g.tekst << " " << i;
            EXPECT_EQ(r.Diameter, 16.0) << g.tekst << " " << i;
            EXPECT_EQ(r.LabelNummer, i) << g.tekst;
            verbindingen += (r.VerbindingBegin > 0) + (r.VerbindingEind > 0);
        }
        EXPECT_EQ(verbindingen, g.verbindingen) << g.tekst;
        // the range of the row keeps its place among the changed ones
        EXPECT_EQ(gewijzigd, std::vector<int>{g.aantallen.size() == 1 ? 0 : 1}) << g.tekst;
        if (g.aantallen.size() == 1) {
            const VwapBereik& r = t.r[0];
            EXPECT_EQ(r.BreedteAfhankelijk, 1);
            EXPECT_DOUBLE_EQ(r.Begin, 500);
            EXPECT_DOUBLE_EQ(r.Eind, 8500);
            EXPECT_DOUBLE_EQ(r.NodigBegin, 500);
            EXPECT_DOUBLE_EQ(r.NodigEind, 8500);
            EXPECT_DOUBLE_EQ(r.VerlengingBegin + r.VerlengingEind + r.OverlapFactorBegin + r.OverlapFactorEind, 0);
        }
    }
}

// Counted bars over the whole strip typed as a spacing at the middle third: the range is needed in that third
// only and its bars follow the width, 1000 / 150 = 6.667, 1200 / 150 = 8 and 6.667 bars of 12, in three joined
// pieces that all count as changed.
TEST(VwapBreedte, EenRijMetTussenafstandSplitstBijDeBreedte) {
    BetonBalkData d = Strook({1000, 1200, 1000}, "12-200");
    const WapItem it = MiddenItem();
    d.resultaat[0].items = {it};
    VwapBereikTabel t = EenBereik();
    t.r[0].BreedteAfhankelijk = 1;
    VwapPositieTabel p = EenRij("a", "12-150");
    std::vector<int> gewijzigd;
    ASSERT_EQ(VwapTabelToepassen(d, t, it, p, &gewijzigd), 1);
    ASSERT_EQ(t.Aantal(), 3);
    const double aantallen[] = {1000.0 / 150, 8, 1000.0 / 150}, begin[] = {500, 3000, 6000}, eind[] = {3000, 6000, 8500};
    for (int i = 0; i < 3; ++i) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        EXPECT_NEAR(r.Aantal, aantallen[i], 1e-9) << i;
        EXPECT_EQ(r.BreedteAfhankelijk, 2) << i;
        EXPECT_DOUBLE_EQ(r.Begin, begin[i]) << i;
        EXPECT_DOUBLE_EQ(r.Eind, eind[i]) << i;
        EXPECT_EQ(r.VerbindingEind, i < 2 ? i + 2 : 0) << i;
    }
    EXPECT_DOUBLE_EQ(t.r[1].NodigBegin, 3000);
    EXPECT_DOUBLE_EQ(t.r[1].NodigEind, 6000);
    std::sort(gewijzigd.begin(), gewijzigd.end());
    EXPECT_EQ(gewijzigd, (std::vector<int>{0, 1, 2}));
}

// The layout from the design of a strip 1000 / 1200 / 1000 mm wide whose bottom bars of 12 were designed per
// third: 5 / n / 5 bars, each needed over its third and anchored 480 mm beyond it. By hand:
// - bars at a spacing ("12-200") with n = 6 continue at the same spacing (1000 / 5 = 1200 / 6 = 200): one chain
//   a-b-c ending at the joints, the wider middle handing its extra bar on over 480 mm into each outer third with
//   the factor 1 - 1000 / 1200 = 0.1667;
// - counted bars ("5x12", "5*12") are not joined; the middle range ends at both changes of width with its anchorage as
//   its continuation (3000 and 6000, 480 mm each), the outer ones keep their anchorage into the middle;
// - at a spacing with n = 8 (150 mm) nothing is joined; the middle ends at the changes as above, and the outer
//   ranges' anchorage into the wider middle becomes a joined piece of 5 x 1200 / 1000 = 6 bars (3000..3480 and
//   5520..6000).
TEST(VwapBreedte, IndelingUitHetOntwerpVolgtDeBreedte) {
    const double f = 1 - 1000.0 / 1200;
    struct Verwacht {
        double aantal, begin, eind, verlBegin, verlEind, factorBegin, factorEind;
        int verbBegin, verbEind;
    };
    const struct {
        const char* tekst;
        double middenAantal;
        int soort;
        std::vector<Verwacht> bereiken;
    } gevallen[] = {
        {"12-200", 6, 2,
         {{5, 20, 3000, 0, 0, 0, 0, 0, 2}, {6, 3000, 6000, 480, 480, f, f, 1, 3}, {5, 6000, 8980, 0, 0, 0, 0, 2, 0}}},
        {"5x12", 6, 1,
         {{5, 20, 3480, 0, 0, 0, 0, 0, 0}, {6, 3000, 6000, 480, 480, 0, 0, 0, 0}, {5, 5520, 8980, 0, 0, 0, 0, 0, 0}}},
        // "*" counts bars as "x" does
        {"5*12", 6, 1,
         {{5, 20, 3480, 0, 0, 0, 0, 0, 0}, {6, 3000, 6000, 480, 480, 0, 0, 0, 0}, {5, 5520, 8980, 0, 0, 0, 0, 0, 0}}},
        // the bars of 12 are the text's second group, at a spacing: they follow the width although the first
        // group is counted
        {"2x16+12-200", 6, 2,
         {{5, 20, 3000, 0, 0, 0, 0, 0, 2}, {6, 3000, 6000, 480, 480, f, f, 1, 3}, {5, 6000, 8980, 0, 0, 0, 0, 2, 0}}},
        {"12-200", 8, 2,
         {{5, 20, 3000, 0, 0, 0, 0, 0, 2},
          {6, 3000, 3480, 480, 0, 1000.0 / 1200, 0, 1, 0},
          {8, 3000, 6000, 480, 480, 0, 0, 0, 0},
          {6, 5520, 6000, 0, 480, 0, 1000.0 / 1200, 0, 5},
          {5, 6000, 8980, 0, 0, 0, 0, 4, 0}}},
    };
    for (const auto& g : gevallen) {
        BetonBalkData d = Strook({1000, 1200, 1000}, g.tekst);
        const double veld[4] = {500, 3000, 6000, 8500}, aantal[3] = {5, g.middenAantal, 5};
        for (int k = 0; k < 3; ++k) {
            LangsWapItem s;
            s.laag = 0, s.diameter = 12, s.aantal = aantal[k];
            s.veldStart = veld[k], s.veldEind = veld[k + 1];
            s.verankeringStart = s.verankeringEind = 480;
            s.start = veld[k] - 480, s.eind = veld[k + 1] + 480;
            d.resultaat[0].staven.push_back(s);
        }
        VwapBereikTabel t;
        ASSERT_EQ(VwapIndelenUitItems(d, t), static_cast<int>(g.bereiken.size())) << g.tekst << " " << g.middenAantal;
        for (std::size_t i = 0; i < g.bereiken.size(); ++i) {
            const VwapBereik& r = t.r[i];
            const Verwacht& v = g.bereiken[i];
            const std::string wat = std::string(g.tekst) + " " + std::to_string(g.middenAantal) + " " + std::to_string(i);
            EXPECT_EQ(r.BreedteAfhankelijk, g.soort) << wat;
            EXPECT_NEAR(r.Aantal, v.aantal, 1e-9) << wat;
            EXPECT_DOUBLE_EQ(r.Begin, v.begin) << wat;
            EXPECT_DOUBLE_EQ(r.Eind, v.eind) << wat;
            EXPECT_DOUBLE_EQ(r.VerlengingBegin, v.verlBegin) << wat;
            EXPECT_DOUBLE_EQ(r.VerlengingEind, v.verlEind) << wat;
            EXPECT_NEAR(r.OverlapFactorBegin, v.factorBegin, 1e-12) << wat;
            EXPECT_NEAR(r.OverlapFactorEind, v.factorEind, 1e-12) << wat;
            EXPECT_EQ(r.VerbindingBegin, v.verbBegin) << wat;
            EXPECT_EQ(r.VerbindingEind, v.verbEind) << wat;
        }
    }
}

// Two ranges at 200 mm on either side of the change of width at 3 m join, unless they lie in different zones of
// a wide-slab floor.
TEST(VwapBreedte, KoppelenNietOverEenBreedplaatZone) {
    const BetonBalkData d = Strook({1000, 1200, 1000}, "12-200");
    for (int zone : {1, 2}) {
        VwapBereikTabel t = EenBereik();
        t.r[0].BreedteAfhankelijk = 2, t.r[0].Aantal = 5, t.r[0].NodigEind = t.r[0].Eind = 3000;
        t.r[0].ZoneNummer = 1;
        t.r.push_back(t.r[0]);
        VwapBereik& b = t.r[1];
        b.Aantal = 6, b.NodigBegin = b.Begin = 3000, b.NodigEind = b.Eind = 6000, b.ZoneNummer = zone;
        EXPECT_EQ(VwapBreedteBereikenKoppelen(d, t), zone == 1) << zone;
        EXPECT_EQ(t.r[0].VerbindingEind, zone == 1 ? 2 : 0) << zone;
        EXPECT_EQ(t.r[1].VerbindingBegin, zone == 1 ? 1 : 0) << zone;
    }
}
