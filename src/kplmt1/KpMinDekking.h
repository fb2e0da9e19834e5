// The nominal concrete cover of a face (EN 1992-1-1 4.4.1) and the environment classes of the concrete data:
// the face's nominal-cover input filled and computed for its bar groups, the classes of both numberings
// converted for the norm, and the minimum cover of a section's face. Lengths in mm.
//
// c_nom = c_min + Delta c_dev (4.1) with c_min = max(c_min,b; c_min,dur + Delta c_dur,gamma - Delta c_dur,st -
// Delta c_dur,add; 10 mm) (4.2) by the concrete library, for the main bars and for the stirrups (or the
// distribution bars of floors). The face's cover is that of its outer reinforcement: with stirrups outside
// max(c_nom,stirrup; c_nom,bar - phi_stirrup), with the main bars outside (floors) max(c_nom,bar; c_nom,distribution
// - phi_bar). The conditions of the nominal-cover input adjust it: slab geometry and special quality control
// lower the structural class (Table 4.3N, the latter also Delta c_dev of 4.4.1.3); concrete placed against
// existing concrete needs only c_min,b (4.4.1.2(10)); an uneven surface adds 5 mm to c_min (4.4.1.2(11));
// concrete cast on prepared ground or directly on soil takes c_nom at least k1 = 40 or k2 = 75 mm (4.4.1.3(4),
// the recommended values under every annex).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "KpBetonGeg.h"
#include "KpModel.h"

namespace ruzer1 {

// Which reinforcement lies outside on a face: 1 the main bars (floors), 2 the stirrups.
inline constexpr int kBuitensteHoofdstaven = 1, kBuitensteBeugels = 2;

// Fills a face's nominal-cover input (length 584, class, working life, slab geometry, strength text, bar
// diameters of the main bars and of the stirrups or distribution bars) and computes its nominal covers and the
// cover of the outer reinforcement (+68). fck 0 when the concrete is not known (no class reduction by strength).
// Returns false when the library cannot compute (no Eurocode norm, an unknown class): the covers are then 0.
bool InitMinimumDekkingBetgeg(MinDekkingInvoer& inv, int milieuklasse, double hoofdDiameter, double tweedeDiameter,
                              double korrel, int levensduur, int plaatGeometrie, double fck,
                              const std::string& sterkteklasse, int buitenste);
// The prestressing bars of a face: flag (+128) and the third bar group with its nominal cover.
bool InitMinimumDekkingBetgegVsp(MinDekkingInvoer& inv, bool voorgespannen, double diameter, double korrel, double fck);
// Recomputes the nominal covers of a face's input from its stored conditions and diameters.
bool MinDekking_Bereken(MinDekkingInvoer& inv, double korrel, double fck, int buitenste);

// The outer reinforcement of a record's faces: the main bars for floors and wide-slab floors, else the stirrups.
int BetonGeg_BuitensteLaag(const BetonGeg& g);

// Converts one environment class for a norm: under a Eurocode 0 -> X0 (1000), the old classes 1..9 by the
// library, the section codes 11..14 through their old class, 1000..1017 kept; under norm 1 the class is kept.
// False when the class is none of these.
bool BetonMilieuklasseConverter_Simpel(bool eurocode, int& klasse);
// Converts the environment classes of both faces for the norm (0..4) and refreshes their exposure structures;
// false when a class could not be converted. Another norm code gives the warning "Unknown Eurocode NA" and false.
bool UtilBet_ConverteerMilieuklassen(BetonGeg& g, int normCode);
// Initialises the nominal-cover input of both faces (InitMinimumDekkingBetgeg, then the prestressing bars) with
// the design working life, the concrete strength (0 unknown) and whether the model is prestressed.
void UtilBet_InitMinimumDekking(BetonGeg& g, int levensduur, double fck, bool voorgespannen);

// The environment class of a face's exposure structure (per family the class chosen: [0] X0/XC, [1] XD, [2] XS,
// [3] XF, [4] XA): of the carbonation, chloride and sea-water classes the one whose c_min,dur of Table 4.4N
// (structural class S4) is the largest, the later family of equal ones; X0 without any. Freeze/thaw and chemical
// attack ask for no cover of their own.
int BetonMilieu_Maatgevend(const std::array<int32_t, 7>& structuur);

// The concrete strength f_ck of a section's concrete at a face's reinforcement layer (0 when the section has no
// concrete material), and its strength-class text "number:name".
double BetonFckBijWapLaag(const KpModel& m, const KpDoorsnede& d, const BetonGeg& g, int zijde, std::string* tekst);
// The minimum cover of a face (0 bottom, 1 top; 999 under norm 1): the face's input refreshed from the record
// and computed with the concrete at the face's layer; it becomes the face's minimum cover (+52). False when the
// record is not valid (fsrep or grain below 1) or the cover cannot be computed.
bool BetonGeg_BepaalMinimumDekking(const KpModel& m, const KpDoorsnede& d, BetonGeg& g, int zijde);

}  // namespace ruzer1
