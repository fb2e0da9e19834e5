// Checks of the concrete input of a section: the applied covers against the minimum cover of EN 1992-1-1 4.4.1
// (and the side cover against the larger of the two), a value against the limits of its field, the centre
// spacing of the basic bars against the largest spacing of the member kind, the floor notation ("12-150") of
// the reinforcement texts, and all sections before the concrete design. In the dialog a check corrects what it
// can and says so in a message box; the batch check only reports into the warnings list.
#pragma once

#include <string>
#include <vector>

#include "KpBetonGeg.h"
#include "KpModel.h"

namespace ruzer1 {

enum class BetonMeldWijze { Venster, Lijst };

// The member code of the library's spacing rules: beams and wide-slab floors 0, floors 1, columns 2, walls 3.
int BetonElementCode(int elementType);

// The applied cover of face `zijde` (0 bottom, 1 top) against its minimum cover (computed before, +52): below
// it, "BETON_DLG" line 27 with the face, the cover and the minimum ("%6.1f"); in a window with line 12 added
// and the cover raised to the minimum, in the list unchanged. With `zijDekkingToets` (beams and columns only)
// and `toets`, a side cover of the top face below the larger minimum cover of the two faces: in a window the
// question "BET_ZYDEK_WARN" in diameter mode (yes, or mm2 mode without a question, takes that minimum for both
// faces), in the list its line in diameter mode. True when something was reported.
bool BetonDlg_ControleerDekking(void* venster, BetonGeg& g, int zijde, bool zijDekkingToets, bool toets,
                                BetonMeldWijze wijze);

// A value below (min - 0.01) becomes min ("BETON_DLG" line 13), above (max + 0.01) max (line 14), with line 12
// in a message box; true when corrected.
bool BetonDlg_ControleerBereik(void* venster, const std::string& label, double min, double max, double& waarde);

// The centre spacing of the basic bars of face `zijde` over `breedte` mm: beams and wide-slab floors
// (width - 2 (side cover + stirrup diameter) - the largest bar) / (n - 1), other members width / n, against the
// largest centre spacing of the member; one bar passes. Refused with "BETON_DLG" lines 21/22 and 23 (when
// `melding`); true when within the limit.
bool BetonDlg_ControleerHoh(void* venster, const KpDoorsnede& d, const BetonGeg& g, int zijde, double breedte,
                            bool melding);

// The floor notation of a reinforcement text ("<diameter>-<spacing>"): refused in section groups 0, 1, 2 and 4
// ("BET_FOUT_IN_VLRWAP"); on hollow-core and wide-slab plates (section types 97 and 98) with `omzetten` a bar
// text is turned into it over the plate width (section byte 450, m): "12-200" for six bars of 12 on 1.2 m,
// reported with "BET_FOUT_IN_VLRWAP2". `sectieNr` is 1-based. False when refused.
bool BetonDlg_ControleerVloerNotatie(void* venster, int sectieNr, const KpDoorsnede& d, std::string& tekst,
                                     bool omzetten);

// The largest height of a lattice girder (mm) in a section of `hoogte` mm: the height less the bottom applied
// cover (and the bottom second-bar diameter when the bottom main bars lie in layer 2), the top minimum cover,
// the top second-bar diameter and, when the top main bars lie in layer 1, the top main-bar diameter (the
// diameters of the nominal-cover inputs): the top bars resting on the girders keep their cover.
double Tralie_MaxHoogte(const BetonGeg& g, double hoogte);
// With lattice girders whose top bars rest on them, a girder height above the maximum gives the question
// "BET_FOUT_HOOGTE_TRALIELIGGER" with the maximum; yes lowers it to the maximum. 0 when the height was above the
// maximum, 1 otherwise (within, or no girders carrying the top bars).
int BetonDlg_ControleerTraliehoogte(void* venster, BetonGeg& g, double hoogte);
// The covers of a wide-slab floor (element kind 4) whose top bars rest on lattice girders: the girders, standing
// on the bottom layers, carry the top layers, so the top face's outer cover follows from the girder height H1:
// height - (bottom applied cover, plus the bottom second-bar diameter when the bottom main bars lie in layer 2)
// - H1 - the top second-bar diameter - (the top main-bar diameter when the top main bars lie in layer 1): the
// cover the top bars get, equal to the top minimum cover when H1 is the largest height (Tralie_MaxHoogte). The
// diameters are those of the nominal-cover inputs (the face's bars when an input holds none). The top applied
// cover (+36, the cover of the outer layer, from which the design reaches the main-bar layer) becomes it; the
// bottom layers do not move. True when the record has girders carrying its top bars (the cover is then set).
bool BetonGeg_TralieDekking(BetonGeg& g, double hoogte);

// The least clear spacing of the bars of face `zijde` (8.2(2): the largest bar of the face's basic text, the
// largest grain, the member code), rounded to 0.1 mm; `vanaf` when the library cannot say (no Eurocode norm).
double BetonGeg_MinTussenruimte(const BetonGeg& g, int zijde, double vanaf);
// The range of the centre distance between layers 1 and 2 of face `zijde` of a section `hoogte` mm deep: the
// least clear spacing of the larger diameter of the two layers plus half of each; at most the distance
// between the two faces' first layers less the other face's layer distance, the larger of the two minimums
// and half of each of the face's diameters. Both 0 when the minimum exceeds the maximum (no second layer fits).
struct BetonLaagAfstandGrenzen {
    double min = 0, max = 0;
};
BetonLaagAfstandGrenzen BetonGeg_TweedeLaagGrenzen(const BetonGeg& g, int zijde, double hoogte);
// Into the warnings list: each face's least clear spacing (when given, above 0.1) below the rule ("BETON_DLG"
// line 13 with the field and side), and each face's distance between layers (when above 0.1) outside its range (line 13 or 14) or
// with no second layer fitting (line 40). Nothing is changed. True when something was reported.
bool BetonGeg_ControleerTussenruimtes(BetonGeg g, double hoogte);
// In diameter mode, a face with basic bars whose largest diameter (above 1) differs from the diameter of the
// effective depth by more than 0.01: that diameter becomes the bars' (in the list mode with "BETON_DLG" line
// 37). `diameter` receives the bars' diameter (0 in mm2 mode or without bars). True when changed.
bool BetonGeg_CorrigeerNuttigeHoogte(BetonGeg& g, int zijde, double* diameter, BetonMeldWijze wijze);

// Before the concrete design: for every concrete section with a record both faces' minimum covers are
// computed and checked into the warnings list (the side cover only for the top face of beams and columns in
// diameter mode), the diameter of the effective depth against the bars, the spacings and layer distances of
// beams, and the height of lattice girders carrying the top bars of a wide-slab floor; nothing is changed.
// The number of findings reported.
int BetonGeg_ControleerAlleDoorsneden(const KpModel& m, bool toets);

// A finding of the input check about one section, as the design gives it to the beams of that section.
enum class BetonBevindingSoort {
    Dekking,           // the applied cover of a face below its minimum cover (4.4.1)
    ZijDekking,        // the side cover below the larger minimum cover of the two faces
    Tussenruimte,      // a given least clear spacing below 8.2(2)
    LaagAfstandKlein,  // a distance between layers below its least value
    LaagAfstandGroot,  // a distance between layers above its largest value
    GeenTweedeLaag,    // a distance between layers given where no second layer fits
    NuttigeHoogte,     // the diameter of the effective depth differs from the basic bars
    Hoh,               // the centre spacing of the basic bars above the largest of the member
    VloerNotatie,      // a floor notation ("12-150") in a beam or column
    Traliehoogte,      // a lattice girder carrying the top bars higher than fits under the top cover
};
struct BetonBevinding {
    BetonBevindingSoort soort = BetonBevindingSoort::Dekking;
    int zijde = -1;                  // 0 bottom, 1 top; -1 the section
    double waarde = 0, grens = 0;    // the value found and the limit it passes
    std::string tekst;               // the reinforcement text concerned (spacing, floor notation)
};
// The findings of the input check of one concrete section with a valid record, in the order: covers, side
// cover, effective-depth diameter, basic bar spacing and floor notation (diameter mode), least clear spacings and
// distances between layers (beams), lattice girder height (wide-slab floors). The same rules as the dialog and the
// batch check; nothing is reported or changed. Under concrete norm 0 none.
std::vector<BetonBevinding> BetonGeg_Bevindingen(const KpModel& m, const KpDoorsnede& d, BetonGeg g);

}  // namespace ruzer1
