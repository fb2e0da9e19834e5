// The crack-controlled moment of a reinforcement item (EN 1992-1-1 7.3.3 and 7.3.4): the moment at which the
// crack width of a face reaches its limit, from the stretch's section object with the bars it holds.
#pragma once

#include <vector>

#include "kpbet_scheur.h"
#include "ruzer1_balkdata.h"

namespace ruzer1 {

// The crack-width record of an item: the library's 7.3.4 results and, when it kept them, an owned copy of
// its 57 intermediate results (the marker kpbet::TUSSENRESULTATEN_MARKER says the copy exists).
struct ScheurwijdteRecord {
    KpbetScheurRecord rec;
    int32_t marker = 0;
    std::vector<double> tussenresultaten;
};

// F of the crack patterns: type 1 the fully developed pattern's Mw, type 2 the partly developed pattern's Mw2,
// any other type the one of smaller magnitude (Mw2 when |Mw| > |Mw2|).
double ScheurMomentVanType(int type, double Mw, double Mw2);
// The result from F and the prestressing moment Mp: D = F - Mp; for M > 0 max(D, 1.0), else min(D, -1.0).
// A negative D with M > 0 thus gives +1.0: the section is rated at next to no crack-controlled moment, which
// under-rates it and never over-rates it, so the rule stays.
double ScheurMomentResultaat(double F, double Mp, double M);

// The crack-controlled moment of the item's face for M (Nmm, its sign gives the tension face) into `uit`: 0.0
// when the face has less than 1 mm2 of bars (or the section no bars) and no prestressing. The 7.3.4
// calculation (with `rec` filled) when the concrete norm is not 1 and `methode734` is set, else the fully
// developed pattern; then the partly developed pattern as the crack type asks. 1 on success, 0 when a library
// call fails (`uit` unwritten).
int BepaalScheurwijdteBijItem(BetonBalkData& d, const WapItem& it, int zijde, double M, double& uit,
                              ScheurwijdteRecord* rec, bool methode734 = true);

}  // namespace ruzer1
