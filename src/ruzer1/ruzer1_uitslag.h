// The verdict of a designed thing (a concrete beam, a design item, a stirrup zone, a bar group) and its reasons:
// made once by the design run, only rendered by the batch output, the report, the XML results and the
// reinforcement drawing. A reason is a numbered remark of the table "BET_OPM_EN2006" (line number + 1 holds
// its text; "$VAL" and "$MIN" stand for its value and limit, "$<NAAM>" for the parts of its argument) with the
// place it concerns and what it means for its thing. No value of a result stands for a failure.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ruzer1 {

// Ordered from good to bad: the verdict of a thing is the worst of its reasons' consequences.
enum class BetonOordeel : int32_t {
    Voldoet = 0,        // designed and every check passes
    NietGetoetst = 1,   // designed, but a check the project asks for was not made (its reasons say which)
    VoldoetNiet = 2,    // designed, a check fails (its reasons say which)
    NietOntworpen = 3,  // no design could be made (its reasons say why)
};

// The word of a verdict in the batch output: passes, not-checked, fails, not-designed.
const char* BetonOordeelWoord(BetonOordeel o);

inline constexpr double kGeenPlaats = -999999999.0;

// The report table a reason belongs to (the remark column and the texts under that table).
enum BetonRedenSoort : int32_t {
    kRedenBalk = 0,               // the beam as a whole: printed with the beam, in no table's column
    kRedenDwarskracht = 1058,
    kRedenHoofdwapening = 1059,
    kRedenVerloop = 1060,
    kRedenAansluitvlak = 1062,
    kRedenProfiel = 15120,
    kRedenScheur = 15128,         // crack control (7.3.3 or 7.3.4)
    // the same tables of the fire situation
    kRedenHoofdwapeningBrand = 1551,
    kRedenDwarskrachtBrand = 1554,
    kRedenAansluitvlakBrand = 1556,
};
// The kind of a reason of the fire situation's items and zones: the fire table of its normal kind.
inline int32_t BrandRedenSoort(int32_t soort) {
    return soort == kRedenHoofdwapening ? kRedenHoofdwapeningBrand
           : soort == kRedenDwarskracht ? kRedenDwarskrachtBrand
           : soort == kRedenAansluitvlak ? kRedenAansluitvlakBrand
                                         : soort;
}

// Numbers of the remarks the design gives (lines of "BET_OPM_EN2006"; 111 and up are the design's own).
enum BetonRedenNummer : int32_t {
    kOpmMinimumWapening = 1,        // the minimum reinforcement is applied
    kOpmGedrongen = 2,
    kOpmVRdMax = 3,
    kOpmMeerDanTweeSneden = 8,
    kOpmOpgebogen = 9,
    kOpmHohLangs = 13,
    kOpmVoldoetNiet = 14,
    kOpmScheur733 = 24,             // 7.3.3: neither table admits the bars of the item's face
    kOpmScheur733Buiten = 25,       // 7.3.3: the steel stress lies beyond Table 7.2N
    kOpmOppervlakteIndeling = 15,
    kOpmDwarskracht = 53,
    kOpmScheurwijdte = 62,          // 7.3.4: the crack width of the item's face exceeds its limit
    kOpmAansluitvlak = 69,
    kOpmVloerWringing = 97,
    kOpmBrandKlasse3 = 98,          // a concrete of fire class 3: k of 6.4.2.1(3) cannot be determined
    kOpmBrandBalk = 99,             // the fire resistance of beams is not checked
    kOpmGeenBerekening = 100,
    kOpmBuigingOnmogelijk = 111,    // the section cannot take the moment ($VAL the library's code)
    kOpmGeenUitersteComb = 112,     // the project has no ultimate combination
    kOpmResultatenOntbreken = 113,  // no results of the ultimate combinations
    kOpmGeenAfmetingen = 114,       // section $NR has no height or width
    kOpmNietRechthoekig = 115,      // section $NR has an outline the design does not take
    kOpmBeugelsOnvoldoende = 116,   // no larger stirrup diameter: bent-up bars are designed
    kOpmBeugelHoh = 117,            // the spacing series has no value up to s_l,max ($VAL)
    kOpmAansluitvlakTeHoog = 118,   // v_Edi ($VAL) above 0.5 nu f_cd ($MIN)
    kOpmAansluitvlakDicht = 119,    // even the densest stirrups do not hold the joint ($VAL needed, $MIN there)
    kOpmAanwezigTeKlein = 120,      // the bars laid ($VAL mm2) stay below the required area ($MIN mm2)
    kOpmVloerNet = 121,             // no floor-bar diameter reaches a spacing of 100 mm ($TEKST taken)
    kOpmDekkingHalf = 122,          // the cover ($VAL) of the bottom face of $NR is half the height ($MIN) or more; +1 top
    kOpmDekkingNegatief = 124,      // the cover ($VAL) of the bottom face of $NR is negative; +1 top
    kOpmBetonsterkte = 126,         // the concrete strength of $NR ($VAL) is not designed
    kOpmStaalOnbekend = 127,
    kOpmDoorsnedeModel = 128,
    kOpmGeenWapGegevens = 129,      // the reinforced-section record of $NR is missing
    kOpmWapGegevensOngeldig = 130,  // ... has no steel strength or grain size
    kOpmGeenLengte = 131,
    kOpmGeenBetonDoorsnede = 132,
    kOpmGeenVeldStrook = 133,       // no concrete stretch at the start of span $VAL
    kOpmBeugelBeton = 134,          // the stirrup data of $NR: the concrete for shear is not set up
    kOpmBeugelReeks = 135,          // ... the spacing series is empty
    kOpmBeugelDiameter = 136,       // ... the stirrup diameter is 0
    kOpmBeugelSneden = 137,         // ... the stirrups have no legs
    kOpmDwkDoorsnede = 138,         // ... the shear section has no width, stirrup steel or effective depth
    kOpmBrandTeWeinig = 139,        // in fire: the bars laid ($VAL mm2) stay below the area required in fire ($MIN)
    kOpmBrandGeenResultaten = 140,  // no results of the fire combinations: the fire situation is not designed
    kOpmControleStaven = 141,       // the check of the bars laid at an item fails ($TEKST its finding)
    kOpmOnhoudbareKrachten = 142,   // the internal forces are not finite or beyond any beam ($TEKST which; $MIN)
    kOpmTeSmal = 143,               // the bars of the required area ($VAL mm2) do not fit in two layers
    kOpmDoorbuigingGeenWapening = 144,   // the deflection needs designed bars
    kOpmDoorbuigingGeenResultaten = 145, // no results of a serviceability combination for the deflection
    kOpmDoorbuigingUitkraging = 146,     // span $VAL is a cantilever: its deflection is not determined
    kOpmDoorbuigingKortVeld = 147,       // span $VAL is shorter than 1 mm
    kOpmScheurModelFout = 148,           // the analysis with cracked stiffness could not be solved (code $VAL)
    kOpmBeugelsTekort = 149,             // the stirrups laid ($VAL mm2/m) stay below the required area ($MIN)
    kOpmDekkingMinimum = 150,            // the bottom cover of $NR ($VAL) is below its minimum ($MIN); +1 top
    kOpmFlensSchuifDrukdiagonaal = 152,  // web-flange shear v_Ed ($VAL) above the flange's strut ($MIN)
    kOpmFlensSchuifWapening = 153,       // web-flange shear ($MIN) needs transverse bars of $VAL mm2/m
    kOpmZijDekking = 154,                // the side cover of $NR ($VAL) is below the minimum cover ($MIN)
    kOpmNuttigeHoogte = 155,             // the effective-depth diameter ($VAL) is not the bars' ($MIN, taken)
    kOpmBasisHoh = 156,                  // the basic bars $TEKST are spaced $VAL, more than the largest ($MIN)
    kOpmVloerNotatie = 157,              // a floor notation $TEKST in a beam or column
    kOpmTussenruimte = 158,              // a given least clear spacing ($VAL) below 8.2(2) ($MIN, taken)
    kOpmLaagAfstandKlein = 159,          // a distance between layers ($VAL) below the least ($MIN)
    kOpmLaagAfstandGroot = 160,          // a distance between layers ($VAL) above the largest ($MIN)
    kOpmGeenTweedeLaag = 161,            // a distance between layers ($VAL) given where no second layer fits
    kOpmTraliehoogte = 162,              // a lattice girder of $VAL mm, higher than the top cover allows ($MIN)
    kOpmNietVerankerd = 163,             // the bottom bars at $EINDE cannot be anchored at the support ($TEKST why)
    kOpmDoorbuiging = 164,               // the deflection of span $NR ($VAL mm) exceeds its limit ($MIN mm)
};

// What a reason means for its thing.
enum class BetonGevolg : int32_t { Opmerking = 0, NietGetoetst = 1, VoldoetNiet = 2, NietOntworpen = 3 };

struct BetonReden {
    int32_t nummer = 0;
    int32_t soort = kRedenBalk;
    BetonGevolg gevolg = BetonGevolg::Opmerking;
    int32_t zijde = -1;             // face 0 bottom, 1 top; -1 none
    double positie = kGeenPlaats;   // along the beam [mm]
    double waarde = kGeenPlaats, grens = kGeenPlaats;  // $VAL and $MIN
    std::vector<std::pair<std::string, std::string>> argumenten;  // {"$TEKST", "..."}
    bool HeeftPlaats() const { return positie > -0.9; }
    bool operator==(const BetonReden&) const = default;
};

// A reason of number n of a table kind.
BetonReden MaakReden(int nummer, int soort, BetonGevolg gevolg, double positie = kGeenPlaats, int zijde = -1);

// Appends a reason unless an equal one is in the list.
void VoegRedenToe(std::vector<BetonReden>& lijst, BetonReden r);

struct BetonUitslag {
    BetonOordeel oordeel = BetonOordeel::Voldoet;
    std::vector<BetonReden> redenen;
    // Adds a reason (once: an equal reason is not repeated); the verdict becomes the worse of the two.
    BetonReden& Voeg(BetonReden r);
    bool operator==(const BetonUitslag&) const = default;
};

BetonOordeel BetonOordeelVanGevolg(BetonGevolg g);
// The worse of two verdicts.
BetonOordeel BetonOordeelSlechtste(BetonOordeel a, BetonOordeel b);

// The Dutch text of a reason under the concrete norm (1 NEN, 2 Dutch annex, 3 Belgian annex, 4 recommended
// values): line number + 1 of "BET_OPM_EN2006" with its norm alternative, "$VAL" and "$MIN" by the values
// (whole numbers without decimals, others with two), each "$<NAAM>" of the arguments by its text. Needs the
// resource library.
std::string BetonRedenTekst(const BetonReden& r, int norm);

}  // namespace ruzer1
