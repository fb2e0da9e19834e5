// Small pure functions of the concrete section data: translations between the program's codes and the concrete
// library's, the test whether a section is a concrete section, layer distances and bar sizes of a face, the
// environment-class codes between norms and the stirrup-leg count. No state of their own.
#pragma once

#include <cstdint>
#include <string>

#include "KpModel.h"
#include "KpBetonGeg.h"

namespace ruzer1 {

// Reinforcement kind (the element kind 0..4) -> minimum-diameter kind: 0->0, 1->1, 4->1, 2->2, 3->3, else -1.
int UtilBet_WapSoortNaarMinDiamSoort(int wapSoort);
// Reinforcement kind 0..4 -> the library's bar kind 2..6 (KPBET_str2diam), else 0.
int UtilBet_WapSoortNaarStaafSoort(int wapSoort);
// Bar kind 2..6 -> reinforcement kind 0..4, else -1.
int UtilBet_StaafSoortNaarWapSoort(int staafSoort);
// Bar kind -> group: 2->0, 3->1, 6->1, 4->2, 5->3, else -1.
int UtilBet_StaafSoortNaarGroep(int staafSoort);
// Element type -> the type KPBET_MaxWapPercentage takes: 0..3 the same, 4->5, 5->4, else -1.
int UtilBet_TypeNaarMaxWapType(int type);
// The low 16 bits of a; 6 when they are 4 and the type is 1 or 4.
int UtilBet_CorrigeerVorm(int32_t a, int type);
// The low 16 bits of a code.
int UtilBet_ConverteerCode(int32_t code);

// Section shape codes of the concrete kinds (section byte 0), group code at byte 202, shape kind at 198.
int UtilBet_DoorsnedeVormCode(const KpDoorsnede& d);
int UtilBet_DoorsnedeGroep(const KpDoorsnede& d);
int UtilBet_DoorsnedeVormSoort(const KpDoorsnede& d);
// True for a section the concrete design takes as a plain rectangle: shape kind 2 without corner recesses.
bool UtilBet_IsRechthoekigeDoorsnede(const KpDoorsnede& d);
// For section types 97 and 98 the calculation width (byte 506) divided by the working width of the hollow-core
// slab (byte 490); 1 for every other type, and when either width is not above 0.
double UtilBet_BreedteFactor(const KpDoorsnede& d);
// Kind code 2 (concrete).
bool UtilBet_IsBetonMateriaal(const Materiaal& m);
// The section's material (number - 1, at least 0) has kind 2 or 11 and the shape code is 97, 98 or 99, or the
// shape kind 2, 4 or 5, or the group 3 or 6.
bool UtilBet_IsBetonDoorsnede(const KpDoorsnede& d, const KpModel& m);

// The largest diameter of a face's reinforcement text (bar kind of the record's element kind, 1000 mm wide),
// or its stored diameter when the text reads no bar or gives less than 1.
double UtilBet_StaafMaat(const BetonGeg& g, int zijde);
// The diameter of the first group of `tekst` (the face's text when empty), read with the given bar kind; the
// face's stored diameter when it reads no group.
double UtilBet_EersteDiameter(const BetonGeg& g, int zijde, const std::string& tekst, int staafSoort);
// Raises `diameter` to the equivalent diameter (8.14) of a bundle of two bars of the last bundled group of the
// face's text when that is larger.
void UtilBet_BundelDiameter(double& diameter, const BetonGeg& g, int zijde);
// The spacing between a face's first and second layer (0 for an unknown kind).
double UtilBet_LaagTussenruimte(const BetonGeg& g, int zijde);
// Layer form of a face: for kinds 0 and 2, 1 when the spacing is below 0.01 else 2; for the others the stored
// main layer.
int UtilBet_LaagVorm(const BetonGeg& g, int zijde);
// Distance from the face to the centre of its first layer: cover, stirrup (kind 0) and half the bar; plus the
// layer spacing for form 2.
double UtilBet_LaagAfstand(const BetonGeg& g, int zijde);
// Concrete part at a distance (mm) from face `zijde` (1 top, 0 bottom): the topping's material number - 1 when
// the topping is thicker than 1 mm and the level lies in it, else the section's material number - 1 (at least 0).
int UtilBet_DeelNrOpHoogte(const KpDoorsnede& d, int zijde, double afstand);
int UtilBet_BetonNrBijWapLaag(const KpDoorsnede& d, const BetonGeg& g, int zijde);

// The strut angle of every record becomes the norm's default.
void UtilBet_ZetDefaultTheta(int normCode, BetonGeg* records, int aantal);
// New norm 1: 11->1, 12->4, 13->5, 14->5; else from norm 1: 1,2,3->11, 4->12, 5->13; others unchanged.
int UtilBet_ConverteerMilieuCode(int code, int oudeNorm, int nieuweNorm);
// Every positive environment code of the records' faces.
void UtilBet_ConverteerMilieuCodes(BetonGeg* records, int aantal, int oudeNorm, int nieuweNorm);
// 4 for norm code 1, else 12.
int UtilBet_DefaultCodeVoorNorm(int normCode);

// The stirrup-leg count of a section: needed legs n = int(w / s + 1.999) over the clear width w with the
// largest transverse leg spacing s of 9.2.2(8) (2 when s is 0). With leg mode 0 the given count fits when both
// are even or both multiples of 3; with leg mode 1 it never does.
struct BeugelPotenUitkomst {
    bool past = true;
    int nodig = 2;
    double breedte = 0, afstand = 0;
};
BeugelPotenUitkomst UtilBet_BeugelPoten(int gegeven, int nodig, int potenModus);
BeugelPotenUitkomst UtilBet_BeugelPotenVanDoorsnede(const KpDoorsnede& d, const BetonGeg& g, int normBeton);

}  // namespace ruzer1
