// Sigmabeam bulkheads (see StaalSchotten.h).
#include "StaalSchotten.h"

#include <cstring>

#include "StaalRecords.h"
#include "kpprf.h"
#include "rek_model.h"

namespace {
constexpr int kSigmabeam = 50;     // profile type
constexpr int kHoutBit = 16;       // calculation type: the timber check
}  // namespace

bool Doorsnede_IsSigmabeam(const KpModel& m, int s) {
    if (s < 0 || s >= static_cast<int>(m.proj.doorsneden.size())) return false;
    char naam[49] = {};
    std::memcpy(naam, m.proj.doorsneden[static_cast<std::size_t>(s)].img.data() + kDoorsnedeOmschrijving, 48);
    return naam[0] != '\0' && static_cast<int>(KPPRF_GetType(naam, nullptr)) == kSigmabeam;
}

bool Model_HeeftSigmabeamBalken(const KpModel& m) {
    if (m.g_AlgGeg.CalculationType & kHoutBit) return false;
    for (int s = 0; s < static_cast<int>(m.proj.doorsneden.size()); ++s)
        if (Doorsnede_IsSigmabeam(m, s)) return true;
    return false;
}

int Staaf_DoorsnedeIndex(const kprek::RekenModel& rm, int b) {
    if (b < 0 || b >= rm.aantalStaven()) return -1;
    const int deel = rm.deelRij(b);
    if (deel < 0 || deel >= static_cast<int>(rm.staafDelen.size())) return -1;
    return rm.staafDelen[static_cast<std::size_t>(deel)].doorsnede - 1;
}

bool Staaf_IsSigmabeam(const KpModel& m, const kprek::RekenModel* rm, int b) {
    return rm && Doorsnede_IsSigmabeam(m, Staaf_DoorsnedeIndex(*rm, b));
}

bool SigmabeamKnoop_Staven(const KpModel& m, const kprek::RekenModel* rm, int knoop, int& links, int& rechts,
                           int* regel) {
    links = rechts = -1;
    if (!rm || knoop < 1 || knoop > rm->aantalKnopen()) return false;
    if (regel) {
        *regel = -1;
        for (std::size_t i = 0; i < m.proj.stlSchotten.size(); ++i)
            if (StaalLees<SigmabeamSchot>(m.proj.stlSchotten[i]).Knoop == knoop) {
                *regel = static_cast<int>(i);
                break;
            }
    }
    for (int b = 0; b < rm->aantalStaven(); ++b) {
        if (!Staaf_IsSigmabeam(m, rm, b)) continue;
        const kprek::RekStaaf& st = rm->staven[static_cast<std::size_t>(b)];
        if (st.beginKnoop < 1 || st.eindKnoop < 1 || st.beginKnoop > rm->aantalKnopen() ||
            st.eindKnoop > rm->aantalKnopen())
            continue;
        const double xb = rm->knopen[static_cast<std::size_t>(st.beginKnoop - 1)].x;
        const double xc = rm->knopen[static_cast<std::size_t>(st.eindKnoop - 1)].x;
        const int s = Staaf_DoorsnedeIndex(*rm, b);
        // the bar lies on the side of its other end
        if (knoop == st.beginKnoop) (xb > xc ? links : rechts) = s;
        else if (knoop == st.eindKnoop) (xb < xc ? links : rechts) = s;
    }
    return links >= 0 || rechts >= 0;
}

bool SigmabeamStaaf_Schotten(const KpModel& m, const kprek::RekenModel* rm, int b, int& beginPositie, int& beginAantal,
                             int& eindPositie, int& eindAantal) {
    beginAantal = eindAantal = 0;
    if (!Staaf_IsSigmabeam(m, rm, b)) return false;
    const kprek::RekStaaf& st = rm->staven[static_cast<std::size_t>(b)];
    auto zijden = [&](int knoop) {
        int l = -1, r = -1;
        SigmabeamKnoop_Staven(m, rm, knoop, l, r);
        return (l >= 0 ? 1 : 0) + (r >= 0 ? 1 : 0);
    };
    beginAantal = zijden(st.beginKnoop);
    eindAantal = zijden(st.eindKnoop);
    beginPositie = 0, eindPositie = 1;
    return true;
}
