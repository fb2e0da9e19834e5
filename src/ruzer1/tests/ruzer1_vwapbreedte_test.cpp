// Prescribed ranges at a change of the section width: bars at a spacing are split into joined pieces whose
// numbers of bars follow the widths; bars given as a number, basic ranges and changes of 1 mm or less are not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
