#include "KpKnopen.h"

#include <cmath>

int Knoop_ZoekOfVoegToe(KpModel& m, double x, double y, int& maximum)
{
    maximum = kMaxKnopen;
    VrDynArray* t = KpModel_Knopen(m);
    if (!t)
        return -1;
    for (int i = 0; i < t->count; ++i) {
        const Knoop* k = t->At<Knoop>(i);
        if (std::fabs(x - k->X) < 0.001 && std::fabs(y - k->Y) < 0.001)
            return i;
    }
    maximum = t->maximum > 0 ? t->maximum : kMaxKnopen;
    if (t->count >= maximum)
        return -1;
    const Knoop k{x, y, 0};
    return KpTabelVoegToe(t, &k);
}
