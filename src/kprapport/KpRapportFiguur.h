// KpRapportFiguur.h - the result figure of a beam in the report: one panel per quantity (moment, shear force,
// torque when there is any, deflection) along the beam, the line of a set or the upper and lower line of an
// envelope, the supports, the extremes and the values at the supports written beside the line without overlap.
// Recorded as a drawing (dazar_fig.h) that the report places over a number of lines (kpg_PrintFiguur).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KpRekDriver.h"

struct KpgTekening;
namespace kprek {
struct RekenModel;
}

struct KpFiguurInvoer {
    double lengte = 0;                     // beam length [m]
    // The part of the beam the figure shows (a strip of spans); `tot` below 0 is the whole beam. A part gets the
    // scale of the whole beam, its supports and the extremes within it.
    double van = 0, tot = -1;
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

// The part of a line within [a, b] along the beam, its values at a and b interpolated (jumps kept).
KpFiguurInvoer::Lijn KpFiguurKnipLijn(const KpFiguurInvoer::Lijn& l, double a, double b);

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

// ---- strips of spans --------------------------------------------------------------------------------------
// A span of a beam: its start along the beam and its length [m].
struct KpVeld {
    double begin = 0, lengte = 0;
};
// Per beam of the analysis model its spans in order (the bars of one span number summed).
std::vector<std::vector<KpVeld>> KpVeldenPerBalk(const kprek::RekenModel& m);
// The length of the strips the printed figures show for `veldenPerFiguur` spans per figure: with e that many
// mean spans of the model, every beam's spans grouped in order into strips that stay within min(1.2 e, e + 1.2);
// the longest strip (at least 0.01) plus 0.1 m.
double BepaalMaxStrookLengte(const std::vector<std::vector<KpVeld>>& velden, int veldenPerFiguur);
// One printed figure of a beam: its spans (0-based first, exclusive end) and the part of the beam [van, tot].
struct KpStrook {
    int eersteVeld = 0, eindVeld = 0;
    double van = 0, tot = 0;
};
// The strips of a beam: each takes spans while it stays, with the next span, shorter than the strip length (at
// least one span); an end beyond the beam length - 0.1 becomes the beam length. A beam without spans gets one
// strip over its length.
std::vector<KpStrook> KpBalkStroken(const std::vector<KpVeld>& velden, double strookLengte, double balkLengte);
// The spans-per-figure setting of the report settings in the output block; a value below 1 becomes 3 and, when
// the block may be written, is stored back.
int KpVeldenPerFiguur(const uint8_t* blok);
int KpVeldenPerFiguurBewaard(uint8_t* blok);
// "Velden: 2 t/m 3" for a strip that does not cover all `aantal` spans of its beam, else empty.
std::string KpStrookVeldenTekst(const KpStrook& s, int aantal);

// ---- the figure of all beams ------------------------------------------------------------------------------
// Placement of the figure of the whole grillage on the page (page units): upright, or turned by 90 degrees
// (its width then runs down the page from the top right corner).
struct KpOverzichtPlaatsing {
    double x = 0, y = 0, breedte = 0, hoogte = 0;
    int hoek = 0;              // 0 or 90
    double verticaal = 1.0;    // vertical size of the diagrams [m] (iso)
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;  // the model window, made valid
};
// `tekstB`, `tekstH`: size of the text "1"; `figuurHoogte` H and `paginaBreedte` W; the model window; the left
// margin, the current line's y and the space left below it.
KpOverzichtPlaatsing InitOverzichtFiguur(double tekstB, double tekstH, double figuurHoogte, double paginaBreedte,
                                         bool iso, double x0, double y0, double x1, double y1, double linkerMarge,
                                         double regelY, double ruimteOver);

// One quantity of every beam in one figure: each bar of the analysis model along its own axis in plan, the
// diagram standing on it (iso), the supports as marks and the extremes labelled.
struct KpIsoInvoer {
    struct Staaf {
        double xa = 0, ya = 0, xb = 0, yb = 0;  // plan coordinates of its ends [m]
        double van = 0, lengte = 0;             // along its beam [m]
        int balk = 0;                           // 0-based
    };
    std::vector<Staaf> staven;
    std::vector<std::pair<double, double>> steunpunten;  // plan points
    std::vector<int> steunKnopen;                         // their nodes (1-based)
    // Per beam the line of the quantity (the beam's positions and values; an envelope's lower line too).
    std::vector<KpFiguurInvoer::Lijn> lijnen;
    // The reactions: a plan with the reaction Rz at every support (same order; largest and least of an
    // envelope, equal for one set).
    std::vector<std::pair<double, double>> reacties;
    int grootheid = 0;  // KP_MOMENT .. KP_DOORBUIGING, or kKpIsoReacties
};
inline constexpr int kKpIsoReacties = 4;
// The bars and supports of the analysis model for the figure (the lines are the caller's).
KpIsoInvoer KpIsoGeometrie(const kprek::RekenModel& m);
// Lines the figure of all beams takes for a figure height in millimetres (0: the default).
int KpIsoFiguurRegels(int hoogteMm, int regelsPerPagina);
// The drawing, `tekens` characters wide and at most `regels` lines high (at least 10), placed by
// InitOverzichtFiguur; an upright picture that fills fewer lines at the scale of its width is drawn over those,
// and `regels` returns the lines the drawing takes.
std::shared_ptr<KpgTekening> KpIsoResultaatFiguur(const KpIsoInvoer& invoer, int tekens, int& regels);
