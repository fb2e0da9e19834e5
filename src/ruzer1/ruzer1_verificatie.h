// The cross-section verification of a concrete section without its windows: the registered section (an owned
// copy of the library's section object at an inspected position), the stress-strain diagrams of its materials
// with the lookup of a stress at a strain and of a strain at a stress, its M-N-kappa diagrams in the four
// situations and the strains and stresses over the height for one point of a diagram.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kpbet_buiging.h"
#include "kpbet_doorsnede.h"
#include "kpbet_scheur.h"

namespace ruzer1 {

// One material of the section: a concrete of its surfaces or a steel of its bars.
struct VerificatieMateriaal {
    std::string naam;
    bool beton = true;
    KpbetBeton b;
    KpbetBetonStaal s;
    std::vector<KpbetSigmaEpsSegment> diagram;  // the design diagram (compression negative)
};

// The strain plane of a diagram point and the stresses it gives over the height (y upwards from the centroid).
struct VerificatieRekken {
    double kappa = 0, M = 0, e0 = 0;       // eps(y) = e0 + kappa y
    double yOnder = 0, yBoven = 0;         // the section's lowest and highest level
    std::vector<double> y, epsBeton, sigmaBeton;  // the concrete over the height
    std::vector<double> yStaaf, epsStaaf, sigmaStaaf;  // each bar
};

struct BetonVerificatie {
    std::string positie;  // the text of the inspected position (at most 9 characters)
    int zijde = 0;        // the face in tension at the position (0 bottom, 1 top): the moment direction
    KpbetDoorsnede drsn;
    std::vector<VerificatieMateriaal> materialen;  // the concretes of the first 10 surfaces, the steels unique by name (at most 10)
    std::array<KpbetMnkDiagram, 4> mnk;            // "Sterkte", "Korte duur", "Lange duur", "Scheur"
    std::array<bool, 4> mnkGeldig{};
};

// Registers the section of an inspected position (replacing the one before) with the face in tension there.
void BetonVerificatie_ZetDoorsnede(const std::string& positie, const KpbetDoorsnede& d, int zijde = 0);
// The registered verification, or null.
BetonVerificatie* BetonVerificatie_Get();
void BetonVerificatie_Wis();
// The four M-N-kappa diagrams of the registered section for N = 0 in the moment direction `zijde` (0 bottom in
// tension, 1 top); false when none could be made.
bool BetonVerificatie_BerekenMnk(BetonVerificatie& v, int zijde);

// The stress [N/mm2] of a material at strain eps (a fraction): none when eps lies outside the diagram (within
// 5e-11). A compression-only diagram (concrete) takes a positive strain as the same shortening.
std::optional<double> VerificatieSpanning(const VerificatieMateriaal& m, double eps);
// The strain at which the diagram reaches sigma (the first segment that does; |sigma| below 0.001 gives 0).
std::optional<double> VerificatieRek(const VerificatieMateriaal& m, double sigma);

// The strain plane of point `i` of a diagram: up to the cracking moment the gross section (neutral axis at the
// centroid, concrete stress E_cm eps); beyond it the curvature of the point and the strain for which the
// section's axial force with the design diagrams is zero. The concrete sampled at `n` levels and every bar.
std::optional<VerificatieRekken> VerificatieRekkenBijPunt(const BetonVerificatie& v, const KpbetMnkDiagram& d, int i,
                                                         int n = 60);

}  // namespace ruzer1
