// The calculation library's three beam-model runs: the kernel's results along the bars of a small beam
// from its end values (the simply supported bar under a uniform load, the same values on a longer bedded
// bar, and a bedded beam of two bars carrying a force at its middle node), queried for shear, moment,
// rotation and deflection at the tenths of the first bar and once searched from just after its start.
// Smoke runs: the values go to the trace, nothing is judged, logged or counted.
#include <array>
#include <vector>

#include "VrTrace.h"
#include "own_suites.h"
#include "rek_query.h"
#include "rek_staafresultaten.h"
#include "rek_zoeken.h"

namespace {

using namespace kprek;

// The section "B*H 300*400" (A 0.12, It 0.0019787, nu 0.2) of modulus E with the bar's bending stiffness EI.
RekSectieRij Sectie(double lengte, double E, double EI, double bedding)
{
    RekSectieRij r;
    r.lengte = lengte;
    r.E = E;
    r.A = 0.12;
    r.It = 0.0019787;
    r.I3 = r.I2 = EI / E;
    r.nu = 0.2;
    r.bedding3 = bedding;
    return r;
}

struct Staaf {
    double van, tot;
    std::array<double, 6> verpl;
    std::array<double, 12> krachten;
};

int Run(const char* naam, double E, double EI, double bedding, const std::vector<Staaf>& staven, const std::vector<RekSpanLast>& lasten)
{
    RekContext ctx;
    RekLijst keten;
    int status = REK_OK;
    for (std::size_t i = 0; i < staven.size(); ++i) {
        const Staaf& s = staven[i];
        RekStaafInvoer in;
        in.p1[0] = s.van;
        in.p2[0] = s.tot;
        in.L = s.tot - s.van;
        in.secties = {Sectie(in.L, E, EI, bedding)};
        in.lasten = i == 0 ? lasten : std::vector<RekSpanLast>{};
        in.verpl = s.verpl;
        in.krachten = s.krachten;
        RekLijst deel;
        int fout = 0;
        const int r = RekBarResultsBasic(ctx, 1, static_cast<int>(i) + 1, 3, in, deel, REK_MAX_PUNTEN, fout);
        if (r != REK_OK || fout != 0) status = r != REK_OK ? r : fout;
        keten.insert(keten.end(), deel.begin(), deel.end());
    }
    const double L = staven.front().tot - staven.front().van;
    const int vlaggen[4] = {1, 1, 1, 1};
    const int n = static_cast<int>(keten.size());
    RekPositieAntwoord a;
    for (int j = 0; j <= 10 && n > 0; ++j) {
        double x = j * L / 10.0;
        RekGetValuesAtPosition(ctx, x, 0, 3, 2, vlaggen, 0.0, 1, 1, 0, 0, keten.data(), n, a);
        VrTrace("%s x=%6.3f V=%12.4f M=%12.4f phi=%12.6e w=%12.6e fout=%d\n", naam, x, a.waarden[0], a.waarden[1],
                a.waarden[2], a.waarden[3], a.fout);
    }
    if (n > 0) {
        double x = 0.001;
        RekGetValuesAtPosition(ctx, x, 3, 3, 2, vlaggen, 0.0, 1, 1, 0, 0, keten.data(), n, a);
        VrTrace("%s search from 0.001: x=%6.3f M=%12.4f fout=%d\n", naam, x, a.waarden[1], a.fout);
    }
    RekFreeScratchArrays(ctx);
    return status;
}

// Rotation about y at the ends (+-q L^3 / 24 EI of the simply supported bar of length 5, EI 15040, q 10)
// and the stored end shears -25 and +25.
const std::array<double, 6> kRotaties = {0, 0, 0.003462988, 0, 0, -0.003462988};
std::array<double, 12> Schuif(double begin, double eind, double mBegin = 0, double mEind = 0)
{
    std::array<double, 12> k{};
    k[2] = begin, k[4] = mBegin, k[8] = eind, k[10] = mEind;
    return k;
}

RekSpanLast Gelijkmatig(double q)
{
    RekSpanLast l;
    l.w1 = l.w2 = q;
    return l;
}

}  // namespace

int KPREK_UnitTest_Balk1()
{
    return Run("Balk1", 9400000, 15040, 0, {{0, 5, kRotaties, Schuif(-25, 25)}}, {Gelijkmatig(-10)});
}

int KPREK_UnitTest_Balk2()
{
    return Run("Balk2", 9400000, 15040, 50000, {{0, 10, kRotaties, Schuif(-25, 25)}}, {Gelijkmatig(-10)});
}

int KPREK_UnitTest_Balk3()
{
    // Two bars of 5 on a bedding of 20000 with a force at the middle node: rotations -+0.000322 at the ends,
    // deflection -0.005604 in the middle; a point load record of 5.0 at the middle (the end of bar 1).
    RekSpanLast punt;
    punt.soort = 'P';
    punt.w1 = punt.w2 = 5.0;
    punt.a = punt.b = 5.0;
    const std::vector<Staaf> staven = {
        {0, 5, {0, 0, -0.000322, 0, -0.005604, 0}, Schuif(8.118463, -150, 0, -100.669097)},
        {5, 10, {0, -0.005604, 0, 0, 0, 0.000322}, Schuif(150, -8.118463, 100.669097, 0)}};
    return Run("Balk3", 10000000, 10000000, 20000, staven, {punt});
}
