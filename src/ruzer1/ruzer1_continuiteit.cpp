// Bar groups along a beam: equality and the points of a moment line.
#include "ruzer1_continuiteit.h"

#include <cmath>

namespace ruzer1 {

bool WapItemsGelijk(const LangsWapItem& a, const LangsWapItem& b) {
    if (a.extraSet > 0.0 || b.extraSet > 0.0) return false;
    const double verschillen[] = {a.diameter - b.diameter,   a.start - b.start,
                                  a.eind - b.eind,           a.niveau - b.niveau,
                                  a.veldStart - b.veldStart, a.veldEind - b.veldEind,
                                  a.verankeringStart - b.verankeringStart, a.verankeringEind - b.verankeringEind};
    for (double v : verschillen)
        if (!(std::fabs(v) < 0.05)) return false;  // NaN never equals
    return true;
}

bool VwapMomentLijnVoegPuntToe(std::vector<MomentLijnPunt>& lijn, double x, double links, double rechts) {
    if (!lijn.empty() && x < lijn.back().x + 0.002) {
        lijn.back().rechts = rechts;
        return true;
    }
    if (lijn.size() >= kMomentLijnMaxPunten) return false;
    lijn.push_back({x, links, rechts});
    return true;
}

}  // namespace ruzer1
