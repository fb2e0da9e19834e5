// The definition record of a load combination as the result output, the output spy and the cracked-stiffness
// iteration see it; the analysis-order index of a result title; dropping every calculation result of a model.
#pragma once

#include <array>
#include <cstdint>

class KpModel;

struct BelComDef {
    int32_t soort = 0;            // 3 after Init; not 0 makes a run with the cracked-stiffness record a concrete run
    int32_t aantal = 0;           // iteration limit of the cracked-stiffness iteration
    double factor = 0.0;          // load factor
    double eersteAandeel = 0.0;   // limit of the first group of values the iteration checks
    double tweedeAandeel = 0.0;   // limit of the second group
    std::array<int32_t, 3> gereserveerd{};
    int32_t analyseOrde = 0;      // 0 first order, 1 second order
    int32_t modusWaarde = 0;
    int32_t iteratieAan = 0;      // 1: the cracked-stiffness iteration is to run
    std::array<double, 1000> tabelA{};  // a result code per node of the iteration
    std::array<double, 1000> tabelB{};  // a result code per bar

    // Kind 3, the number and the factor, first share 0.5, second share 0.25 for the argument 16 else 0.5; the
    // reserved, order, mode and iteration fields and both tables zero.
    void Init(int argument, int aantal, double factor);
};

// The definition of the result output and the output spy: initialised at start-up with (1, 50, 1.0).
BelComDef& GetUitvoerBelComDef();
// The second start-up definition: (16, 1, 1.0), so its second share is 0.25.
BelComDef& GetTweedeBelComDef();

// The index (0, 1 or 2) of the analysis-order suffix of a result title (" E0mean", " E0mean,fin"). Not 0 only
// while the timber check is active, the norm is not 1 and the result kind is 3: then the order flag (0 gives 1,
// 1 gives 2, anything else 0) of `combinatieDef` for settings family 1, of `def` for family 2; other families
// (this program is family 4) and a missing definition give 0.
int GetBerekeningsOrdeIndex(const BelComDef* def, const BelComDef* combinatieDef, int soort);

// Drops every calculation result of the model: the concrete design run (its per-beam design data and the cracked
// second analysis model it keeps), the second analysis model slot, and, when an analysis model exists, its
// cracked-stiffness state (the sections' initial bending stiffness back in use, the flag cleared).
void WisRekenResultaten(KpModel& m);
