// The support optimisation (pile optimisation): supports are moved along their beams until the supports of
// each beam carry loads in proportion to the capacity of their support type (reactions), or until the
// bending moments over the supports are evened out (moments). Every iteration analyses the grillage, measures
// the deviation per beam and moves the supports of the selected beams by their tributary lengths, scaled by
// how far each support's load lies from its target; minimum distances along the beam and in plan to the
// supports of other beams are kept.
//
// The values of an iteration come from the governing combination of type 1 (the one with the largest total
// reaction); a project without combinations of type 1 is refused. Headless: the questions (continue after an
// iteration, abort) reach the caller through callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KpModel.h"
#include "KpRekDriver.h"

namespace kprekdrv {

// The settings, kept in the project's support-optimisation block (96 bytes, little-endian, packed):
// 0 optimise on (i16: 1 reactions, 2 moments), 2 and 4 two further values (i16, 2 and 1), 6 beam selection
// (i16: 1 list, 2 current beam, 4 all, 5 horizontal, 6 vertical), 8 the beam list (80 bytes of text),
// 88 maximum number of iterations (i16), 90 convergence coefficient (f32), 94 ask per iteration (i16).
struct KpStpOptInstellingen {
    int optimaliseerOp = 1;
    int extra1 = 2, extra2 = 1;
    int balkSelectie = 4;
    std::string balkLijst;  // UTF-8, at most 79 bytes stored
    int maxIteraties = 50;  // 5..100
    double convergentie = 1.33;  // 1..5
    bool vraagPerIteratie = false;
};
inline constexpr int kStpOptReacties = 1, kStpOptMomenten = 2;

// The settings of the block with the defaults applied (optimise-on 0: all defaults; fewer than 1 iteration:
// the last three).
KpStpOptInstellingen KpStpOptLees(const KpModel& m);
void KpStpOptSchrijf(KpModel& m, const KpStpOptInstellingen& s);

// The selected beams (a flag per beam, 0-based) for the selection; huidigeBalk is the current beam (0-based).
std::vector<char> KpStpOptBalkSelectie(KpModel& m, const KpStpOptInstellingen& s, int huidigeBalk);

// max(0.15, the minimum distance of the support's type); 0 for a negative index.
double KpStpOptMinimumAfstand(KpModel& m, int steunpunt);
// The sum of the capacities of the types of all supports.
double KpStpOptTotaleDraagkracht(KpModel& m);

// The load of beam b (0-based) in load case g (0-based): its self weight when the case's self-weight factor is
// above 0.001 in magnitude (specific weight x area x length x factor, per sector, the rest of the beam with its
// default section) plus its span loads (distributed: (q1 + q2) / 2 x length; point: the value) [kN, as entered:
// downward negative].
double KpStpOptBalkBelastingBelGeval(KpModel& m, int b, int g);
// The load of beam b in combination c (0-based): the sum over its terms of factor x the load-case load.
double KpStpOptBalkBelastingCombinatie(KpModel& m, int b, int c);
// The largest magnitude over the combinations of type 1, summed over the beams ("Som Bel").
double KpStpOptTotaleBelasting(KpModel& m);

struct KpStpOptCallbacks {
    // After an iteration when the setting asks it: the largest spread and the deviation (0..1); false stops.
    std::function<bool(double spreiding, double afwijking)> doorgaan;
    // Polled between the steps: true stops the run (the positions reached so far stay).
    std::function<bool()> afgebroken;
    // Progress: the iteration and the deviation measured.
    std::function<void(int iteratie, double afwijking)> voortgang;
};

// The values of one iteration per support (for display and tests).
struct KpStpOptSteunpuntWaarde {
    bool actief = false;
    double reactie = 0;     // kN, upward positive
    double draagkracht = 0;  // capacity of its type
    double positie = 0;      // m along its beam
};

struct KpStpOptUitslag {
    // 0 done; 1 fewer than 2 supports; 2 no active support; 3 no combination of type 1; 4 bad settings (the
    // beam list); 5 the analysis failed (the positions reached so far stay); 6 nothing selected.
    int code = 0;
    std::string titel, melding;  // the message box of a refusal
    int iteraties = 0;
    double afwijking = 1;       // the last deviation measured (0..1)
    bool geconvergeerd = false;  // below 1 %
    bool gewijzigd = false;      // a support was moved
    std::vector<KpStpOptSteunpuntWaarde> steunpunten;  // the values at the final positions
};

// Runs the optimisation on model m. A refusal (codes 1..4, 6) changes nothing.
KpStpOptUitslag KpSteunpuntOptimalisatie(KpModel& m, const KpStpOptInstellingen& s, int huidigeBalk,
                                         const KpStpOptCallbacks& cb = {});

// The governing combination of type 1 of an analysis of m (the largest total reaction), null without one.
const KpResultaatSet* KpStpOptMaatgevendeSet(const KpModel& m, const KpAnalyse& a);

// The scale bounds and exponent of iteration i of n with convergence coefficient c (lower, upper, exponent).
struct KpStpOptGrenzen {
    double onder = 0, boven = 0, exponent = 0;
};
KpStpOptGrenzen KpStpOptIteratieGrenzen(int i, int n, double c);

}  // namespace kprekdrv
