// Reinforcement typed as text ("3x16+2x12", "8-200", an area): reading and checking it, the texts of a face's
// basic reinforcement, and the list of stirrup spacings with its advice after EN 1992-1-1 9.2.2. Lengths in mm,
// areas in mm2 (mm2/m for the spacing form).
#pragma once

#include <string>
#include <vector>

#include "KpBetonGeg.h"
#include "KpModel.h"
#include "kpbet_staven.h"

namespace ruzer1 {

// Line `regel` of a text table of the resource library; an empty text and a logged warning when the table
// lacks the line.
std::string BetonTekstRegel(const char* tabel, int regel);
// Token `index` of a line split on ';' (an empty text when the line has fewer tokens).
std::string BetonTekstToken(const std::string& regel, int index);

// ---- Reinforcement texts ----

// Reads a reinforcement text with the library's bar kind and width (the width gives the bars of a spacing
// group). A missing text, blanks only or "0" is valid with diameter and area 0. The library gives the number
// of bar groups; a text that is an area or only spacing groups counts -1 and gives its area (per metre for a
// spacing text). Valid: with tweeStavenVereist 1 or 2 groups; without it any count but 0 and above 2. A wrong
// text shows "BET_WAPENING_INVOERFOUT_UITGEBREID" with the field name when toonMelding is set; diameter and
// area then stay 0.
bool Wapening_LeesInvoer(const std::string& tekst, int staafSoort, double breedte, const char* veldNaam,
                         bool toonMelding, bool tweeStavenVereist, double& grootsteDiameter, double& oppervlak);
// Reads "diameter - spacing" (at most 30 characters, decimal commas read as points): valid when both numbers
// read, the rest is blank and 1 < diameter < spacing; area per metre = area of one bar / spacing x 1000.
// Otherwise the three values are 0 and, when toonMelding is set outside the automatic self-test,
// "BET_WAPENING_INVOERFOUT" is shown.
bool Wapening_LeesDiameterAfstand(const std::string& tekst, bool toonMelding, double& diameter, double& afstand,
                                  double& oppervlakPerMeter);
// The label of a face's basic reinforcement: "Basiswapening <layer word> <face word>  = <value>" from the
// text table "BETON_DLG" (layer 0 and 1 the outer layer, others the second; zijdeVlag 0 the top face).
std::string Wapening_MaakBasisLabel(int laag, int zijdeVlag, const std::string& waarde);

// What a text gives: the number of bar groups of the library (-1 an area or spacing text, 0 an error), the
// total area and the largest diameter. An empty or blank text gives 0, 0, 0 and counts as valid.
struct WapTekstAnalyse {
    bool geldig = true;
    int aantalGroepen = 0;
    double oppervlak = 0, grootsteDiameter = 0, kleinsteDiameter = 0, eersteDiameter = 0;
};
WapTekstAnalyse WapTekst_Analyseer(const std::string& tekst, int staafSoort, double breedte);
// -2 for an empty text or "0", else the library's number of bar groups.
int WapTekst_Soort(const std::string& tekst, int staafSoort);
// True when the text reads no bars (an empty text counts as invalid only when vereist).
bool WapTekst_IsOngeldig(const std::string& tekst, int staafSoort, bool vereist);
// In diameter mode the largest / smallest bar diameter of a face's basic text (width 1000) when at least 1;
// otherwise the face's effective-depth diameter.
double BetonGeg_GrootsteBasisDiameter(const BetonGeg& g, int zijde);
double BetonGeg_KleinsteBasisDiameter(const BetonGeg& g, int zijde);

// ---- Stirrup spacings ----

// The spacing [mm] of stirrups of the given diameter (at least the smallest stirrup diameter of 9.2.2) and
// the record's legs that gives the minimum shear reinforcement rho_w,min of 9.2.2(5) (concrete of the
// section's material, stirrup steel of the record, web width x width factor, vertical stirrups): 1000 /
// (A_sw,min per metre / (legs x area of one leg)); 9999 when no reinforcement is needed, `standaard` when the
// division cannot be made.
double Beugel_HohUitMinimumWapening(double beugelDiameter, const BetonGeg& g, const KpDoorsnede& d, const KpModel& m,
                                    double standaard = 9999.0);

// The rule that gives the largest stirrup spacing.
enum BeugelRegel : int { BEUGELREGEL_GEEN = 0, BEUGELREGEL_9_2_2_5 = 5, BEUGELREGEL_9_2_2_6 = 6, BEUGELREGEL_VLOER = 9 };
struct BeugelHohReeks {
    std::string lijst;     // "240;120;80;60;48"
    double maxHoh = 0;     // the largest spacing before rounding
    BeugelRegel regel = BEUGELREGEL_GEEN;
    bool veranderd = false;  // the list differs (ignoring case) from the record's own list
};
// The list of stirrup spacings of a section: a single value in the record's own list is the largest spacing
// itself; otherwise the smaller of s_l,max of 9.2.2(6) at the effective depth and the spacing of the minimum
// reinforcement of 9.2.2(5) (floors and wide-slab floors: s_l,max alone, the floor rule). From the upper limit
// on (400 for floors, 300 otherwise) the fixed list of the kind; else the largest spacing rounded down to 20 mm
// divided by 1 .. 5, each whole value of at least 30 mm, joined by ";".
BeugelHohReeks Beugel_BepaalHohReeks(const BetonGeg& g, const KpDoorsnede& d, const KpModel& m);
// The advice text of a section's list: empty when the computed list equals the record's own, else the line of
// "BET_ALG_DIV" of the rule (23 for 9.2.2(5), 24 for 9.2.2(6), 26 for floors) with the largest spacing and the
// list (at most 200 characters).
std::string Beugel_ToonHohAdvies(const BetonGeg& g, const KpDoorsnede& d, const KpModel& m);

}  // namespace ruzer1
