// KpDoorbuigingVelden.h - the deflections per span for the serviceability checks (EN 1990 A1.4.3, figure A1.1):
//   w1    the deflection under the permanent combination (type 7);
//   w2    the long-term part from creep: phi x the deflection of the quasi-permanent combinations (type 3), phi the
//         creep coefficient of the beam's material; only when a concrete or timber check applies;
//   wc    the camber: the camber factor of the concrete data x the reference length, a parabola over the span;
//   wtot  = w1 + w2 + w3 = the deflection of a combination of the kind (characteristic 2, frequent 8 or
//         quasi-permanent 3, which holds the permanent part) + w2;
//   wbij  = wtot - w1, the additional deflection;
//   wmax  = wtot less the camber.
// A span runs between two supports of a beam (a beam without supports is one span over its length); the
// deflections are measured from the chord between the span's ends. A span with a free end (a cantilever) has
// the reference length lrep = 2 x its length and, in the second record set, the deflection of its free end
// from the tangent at its support. Values in metres with the model's sign (upward positive); the camber lifts
// the beam, so it is positive and wmax = wtot + wc. Read from the analysis with sampled diagrams, the one the
// report and the windows show.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "KpRekDriver.h"

class KpModel;

// One record: the values at the point of a span where a quantity is largest on one side.
struct KpDoorbRecord {
    double w1 = 0, w2 = 0, wc = 0, wbij = 0, wtot = 0, wmax = 0;
    double lrep = 0;            // reference length [m]
    double positie = 0;         // in the span [m]
    int32_t geenPositie = 1;    // 1: the record holds no value
    int combinatie = -1;        // the governing combination (0-based), -1 none
};

// The serviceability kinds and their combination types.
inline constexpr int kDoorbSoortType[3] = {2, 8, 3};  // characteristic, frequent, quasi-permanent

struct KpDoorbVeld {
    int balk = 0;               // 1-based
    int veld = 0;               // 1-based over all beams
    int veldInBalk = 0;         // 1-based within the beam
    double begin = 0, eind = 0; // along the beam [m]
    bool vrijBegin = false, vrijEind = false;  // a free end (cantilever)
    double lrep = 0;            // span length, 2 x the length of a cantilever [m]
    // [set][kind][role 0 largest wbij, 1 largest wmax][side 0 negative, 1 positive]
    KpDoorbRecord rec[2][3][2][2];
};

// Along a beam at its sample points: the lower and upper values of a quantity over the combinations of its kind.
struct KpDoorbLijn {
    std::vector<double> x, onder, boven;
};

struct KpDoorbuigingModel {
    bool geldig = false;
    bool blijvend = false;       // a permanent combination exists (w1, wbij)
    bool kruip = false;          // the creep part is computed (w2)
    bool zeeg = false;           // a camber is defined (wc)
    double zeegFactor = 0;       // camber / reference length
    std::array<bool, 3> soort{}; // combinations of the kind exist
    std::vector<KpDoorbVeld> velden;
    // Per beam (0-based) the sample points and the lines of the quantities.
    struct Balk {
        std::vector<double> x;
        std::vector<double> w1, wc;                          // one value per point
        std::vector<double> w2min, w2max;
        std::array<std::vector<double>, 3> bijMin, bijMax, totMin, totMax, maxMin, maxMax;  // per kind
    };
    std::vector<Balk> balken;
};

// The spans and their deflection records from the analysis `a` of model `m` (nothing valid without an analysis
// that succeeded with diagrams).
KpDoorbuigingModel KpBouwDoorbuigingModel(const KpModel& m, const kprekdrv::KpAnalyse& a);

// The line of a deflection code along beam `balk` (0-based): 101 w1, 102 w2, 103 wc, 1k1 wbij, 1k2 wtot,
// 1k3 wmax of kind k (1 characteristic, 2 frequent, 3 quasi-permanent). Empty for an unknown code or beam.
KpDoorbLijn KpDoorbuigingLijn(const KpDoorbuigingModel& d, int balk, int code);

// The largest deflection of a span side in one record set: in the side's direction (-1 negative, +1 positive)
// the largest of 0 and the wbij and wmax of the side's two records, with the side's sign.
double MaxVeldDoorbuiging(const KpDoorbVeld& v, int set, int soort, int zijde);
