// End forces of the bars are the internal forces just inside the bar ends, also where a moment acts at a bar
// end: a node moment can be entered only as a span moment at the end of one beam or the start of the next.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "KpOnbemandeStart.h"
#include "KpRekDriver.h"
#include "KpRoosterBouwer.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

constexpr double C = 12.0;  // moment about y' [kNm]
constexpr double T = 8.0;   // torque [kNm]
constexpr double kGeen = NAN;

// Per bar V, T, M at its start, then at its end, in the columns and signs of the stored end forces.
using Einden = std::array<double, 6>;
constexpr std::size_t kKolom[6] = {2, 3, 4, 8, 9, 10};

struct EindGeval {
    const char* naam;
    int type;             // span load at a point: 9 torque, 12 moment about y'
    bool eindeEerste;     // at the end of the first beam, else at the start of the second
    bool scharnier;       // a hinge at the loaded bar end, with a support at the middle node
    bool gebed;           // the second beam bedded: no closed form, the bars' result chains are the check
    Einden eerste, tweede;
};

// Two beams, 0-3 m and 3-6 m along x, on a support at 0 that holds w and the rotation about x and one at 6 m that
// holds w; C or T at the middle node.  Statics: the support at 6 m takes C/6, so M rises as C/6 x to a hogging C/2
// just before the node (model signs: sagging negative) and falls from a sagging C/2 just after it, V = C/6
// throughout; the torque goes to the support at 0, T along the first bar and nothing along the second.  With a
// hinge at the loaded end and a support at the node, only the loaded bar carries C: its end moment C at the
// hinge, V = C/3.
const EindGeval kGevallen[] = {
    {"C at the end of the first beam", 12, true, false, false,
     {C / 6, 0, 0, C / 6, 0, C / 2}, {C / 6, 0, -C / 2, C / 6, 0, 0}},
    {"C at the start of the second beam", 12, false, false, false,
     {C / 6, 0, 0, C / 6, 0, C / 2}, {C / 6, 0, -C / 2, C / 6, 0, 0}},
    {"T at the end of the first beam", 9, true, false, false, {0, T, 0, 0, T, 0}, {0, 0, 0, 0, 0, 0}},
    {"T at the start of the second beam", 9, false, false, false, {0, T, 0, 0, T, 0}, {0, 0, 0, 0, 0, 0}},
    {"C at the hinged end of the first beam", 12, true, true, false, {C / 3, 0, 0, C / 3, 0, C}, {0, 0, 0, 0, 0, 0}},
    {"C at the hinged start of the second beam", 12, false, true, false,
     {0, 0, 0, 0, 0, 0}, {C / 3, 0, -C, C / 3, 0, 0}},
    {"C at the start of the bedded second beam", 12, false, false, true,
     {kGeen, kGeen, kGeen, kGeen, kGeen, kGeen}, {kGeen, kGeen, kGeen, kGeen, kGeen, kGeen}},
    {"T at the start of the bedded second beam", 9, false, false, true,
     {kGeen, kGeen, kGeen, kGeen, kGeen, kGeen}, {kGeen, kGeen, kGeen, kGeen, kGeen, kGeen}},
};

class KpRekEindKrachten : public ::testing::TestWithParam<EindGeval> {};

void Bouw(KpModel& model, const EindGeval& e) {
    Rooster r(model);
    SteunpuntType wringVast{};
    wringVast.Ztranslation.Type = 1;
    wringVast.Xrotation.Type = 1;
    const int tWring = SteunpuntType_ZoekOfVoegToe(model, wringVast) + 1;
    const int a = r.Balk(0, 0, 3, 0), b = r.Balk(3, 0, 6, 0);
    r.Steunpunt(a, 0, tWring);
    if (e.scharnier) r.Steunpunt(b, 0);
    r.Steunpunt(b, 3);
    if (e.scharnier) {
        BalkRecord& rec = GetBalk(model, e.eindeEerste ? a : b)->rec;
        KpZetTekst(e.eindeEerste ? rec.ConnectionCodeEnd : rec.ConnectionCodeStart, "ND-");
    }
    if (e.gebed) {
        GebedOverHeleLengte(model, b, 3.0);
        BepaalVeldenVanBalk(model, b, 0);
    }
    const int g = r.Geval("node moment");
    r.Last(e.eindeEerste ? a : b, g, e.type, e.type == 9 ? T : C, e.eindeEerste ? 3.0 : 0.0);
    r.Combinatie({{g, 1.5}});
}

}  // namespace

// The hand values above; the sets' end forces equal the bars' result chains at their ends (the values the
// extremes and the graphic windows' diagrams take); a combination's end forces are its factor times the case's,
// superposed or solved.
TEST_P(KpRekEindKrachten, AreTheInternalForcesJustInsideTheBarEnds) {
    const EindGeval& e = GetParam();
    KpModel model;
    Bouw(model, e);
    KpAnalyseOpties metDiagrammen;
    metDiagrammen.diagrammen = true;
    for (const KpAnalyseOpties& opties : {KpAnalyseOpties{}, metDiagrammen}) {
        SCOPED_TRACE(opties.diagrammen ? "solved combination, diagrams" : "default run");
        const KpAnalyse an = KpAnaliseerProject(model, opties);
        ASSERT_EQ(an.code, 0) << (an.meldingen.empty() ? "" : an.meldingen[0]);
        ASSERT_EQ(an.sets.size(), 2u);
        ASSERT_EQ(an.conversie.model->aantalStaven(), 2);
        const std::vector<kprek::RekStaafResultaat> geval = an.sets[0].eindKrachten();
        const std::vector<kprek::RekStaafResultaat> comb = an.sets[1].eindKrachten();
        ASSERT_EQ(geval.size(), 2u);
        ASSERT_EQ(comb.size(), 2u);
        for (std::size_t s = 0; s < 2; ++s) {
            const Einden& hand = s == 0 ? e.eerste : e.tweede;
            for (std::size_t k = 0; k < 6; ++k) {
                SCOPED_TRACE("bar " + std::to_string(s + 1) + " column " + std::to_string(kKolom[k]));
                const double v = geval[s].v[kKolom[k]];
                if (!std::isnan(hand[k])) {
                    EXPECT_NEAR(v, hand[k], 1e-9);
                }
                EXPECT_NEAR(comb[s].v[kKolom[k]], 1.5 * v, 1e-9);
            }
        }
        if (!opties.diagrammen) continue;
        // The diagram's first and last point of each beam (one bar each), sampled just inside the bar.
        for (std::size_t s = 0; s < 2; ++s) {
            const KpDiagramPunt *eerst = nullptr, *laatst = nullptr;
            for (const KpDiagramPunt& p : an.sets[0].diagram) {
                if (p.balk != static_cast<int>(s)) continue;
                if (!eerst || p.positie < eerst->positie) eerst = &p;
                if (!laatst || p.positie >= laatst->positie) laatst = &p;
            }
            ASSERT_TRUE(eerst && laatst);
            SCOPED_TRACE("bar " + std::to_string(s + 1) + " against its chain");
            const auto& v = geval[s].v;
            EXPECT_NEAR(v[2], eerst->V, 1e-6);
            EXPECT_NEAR(v[3], eerst->T, 1e-6);
            EXPECT_NEAR(v[4], eerst->M, 1e-6);
            EXPECT_NEAR(v[8], laatst->V, 1e-6);
            EXPECT_NEAR(v[9], laatst->T, 1e-6);
            EXPECT_NEAR(v[10], laatst->M, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MomentenOpStaafeinden, KpRekEindKrachten, ::testing::ValuesIn(kGevallen));

// The unattended program on the project of a simply supported 6 m beam of two bars with mx 8 and my 12 kNm at its
// middle node, entered at the start of the second beam: no torque along the second beam, and just after the node
// the sagging C/2 = 6 kNm that its own extremes show.
TEST(KpRekEindKrachtenOnbemand, TheResultsFileShowsTheForcesJustInsideTheBarEnds) {
    const OnbemandeUitkomst u = StartOnbemand("--text=- " KP_TEST_DATA_DIR "/end_moment.xml");
    ASSERT_EQ(u.code, 0) << u.uit;
    auto regel = [&](const std::string& kop) {
        std::array<double, 6> v{};
        const std::size_t p = u.uit.find("\n" + kop + " ");
        EXPECT_NE(p, std::string::npos) << kop << "\n" << u.uit;
        if (p == std::string::npos) return v;
        std::istringstream in(u.uit.substr(p + kop.size() + 2));
        for (double& x : v) in >> x;
        return v;
    };
    // beam_end <b> V_start M_start T_start V_end M_end T_end
    const std::array<double, 6> b1 = regel("beam_end 1"), b2 = regel("beam_end 2");
    const double verwacht1[6] = {2, 0, 8, 2, 6, 8}, verwacht2[6] = {2, -6, 0, 2, 0, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(b1[static_cast<std::size_t>(k)], verwacht1[k], 1e-6) << "beam 1, value " << k;
        EXPECT_NEAR(b2[static_cast<std::size_t>(k)], verwacht2[k], 1e-6) << "beam 2, value " << k;
    }
    // extreme <beam> moment <max> <pos> <set> <min> <pos> <set>: the sagging 6 at the start of beam 2.
    const std::array<double, 6> m2 = regel("extreme 2 moment");
    EXPECT_NEAR(m2[3], -6.0, 1e-6);
    EXPECT_NEAR(m2[4], 0.0, 1e-6);
}
