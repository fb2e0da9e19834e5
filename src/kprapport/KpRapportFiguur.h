// KpRapportFiguur.h - the result figure of a beam in the report: one panel per quantity (moment, shear force,
// torque when there is any, deflection) along the beam, the line of a set or the upper and lower line of an
// envelope, the supports, the extremes and the values at the supports written beside the line without overlap.
// Recorded as a drawing (dazar_fig.h) that the report places over a number of lines (kpg_PrintFiguur).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KpRekDriver.h"

struct KpgTekening;

struct KpFiguurInvoer {
    double lengte = 0;                     // beam length [m]
    std::vector<double> steunpunten;       // positions of the supports along the beam [m]
    // Per quantity (KP_MOMENT .. KP_DOORBUIGING) the line: positions and values (upper line); for an envelope
    // also the lower line at the same positions.
    struct Lijn {
        std::vector<double> x, boven, onder;
        bool omhullend = false;
    };
    Lijn lijn[4];
    kprekdrv::KpBalkExtremen extremen;     // printed at their positions
    std::vector<double> steunpuntMomenten; // moment at each support (same order), written under the support
    // The reaction Rz at each support (same order; the largest and least of an envelope, equal for one set),
    // written under the support in the shear force panel; none when empty.
    std::vector<std::pair<double, double>> steunpuntReacties;
    // Further panels below the quantities, each a line (or an envelope's two) with its name and extremes: the
    // stresses of the output spy.
    struct Paneel {
        std::string naam;
        Lijn lijn;
        kprekdrv::KpExtreem max, min;
    };
    std::vector<Paneel> extra;
};

// The line of one set along beam `balk` from its diagram (jumps kept).
KpFiguurInvoer::Lijn KpFiguurLijnVanSet(const kprekdrv::KpResultaatSet& set, int balk, int grootheid);

// The upper and lower line of several sets along beam `balk` at the positions `xs` (ascending).
void KpFiguurLijnenOmhullende(const std::vector<const kprekdrv::KpResultaatSet*>& sets, int balk,
                              const std::vector<double>& xs, KpFiguurInvoer& invoer);

// The stresses along the beam from the moment, shear force and torque lines of the figure (positions from
// `vanaf` on the beam `balk` of the model give the section: the sector's or the beam's own): the normal stress
// sigma = M / Wy with the sign of the moment and the governing comparison stress sigma_v = sqrt(sigma^2 +
// 3 tau^2) of the section (extreme fibre, web root or centroid) [N/mm2], as two further panels. An envelope's
// comparison stress is taken from the largest magnitudes of M, V and T at a position (an upper bound of its
// combinations'). False, and no panels, when a section on the way has no stress data; `profiel` is then its
// number (1-based).
class KpModel;
bool KpFiguurSpanningen(KpModel& m, int balk, double vanaf, KpFiguurInvoer& invoer, int* profiel = nullptr);

// Lines a figure takes in the report for its panels (the quantities with a line; torque only when not zero).
int KpFiguurRegels(const KpFiguurInvoer& invoer);
// The drawing, `tekens` characters of the report wide and `regels` lines high (its page units: 8 per character
// and 16 per line, so that the figure fonts match the report's text).
std::shared_ptr<KpgTekening> KpBalkResultaatFiguur(const KpFiguurInvoer& invoer, int tekens, int regels);
