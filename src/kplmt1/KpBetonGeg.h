// The concrete input record of a cross-section (`BetonGeg`): how the longitudinal reinforcement is given, the
// two faces' covers, bars and exposure classes, the stirrup and shear settings, the lattice girders of a
// wide-slab floor and the prestressing data. A typed record with named members and owning containers; its
// stored form is a 2392-byte little-endian image (the reinforced-section table of the project file carries it
// byte for byte as KpWapDoorsnede), written and read field by field by BetonGeg_NaarImage / BetonGeg_UitImage.
//
// Image layout: the main fields up to byte 480, the top face at 480 and the bottom face at 804 (324 bytes
// each), the nominal-cover input of the top face at 1128 and of the bottom face at 1712 (584 bytes each), then
// three array descriptors of 28 bytes at 2296 (68-byte elements), 2324 (56-byte surface records) and 2352
// (130-byte prestressing rows). A descriptor is {data, count, allocated, maximum, element size, current,
// owned block}; the two pointers are written as zero and the elements travel beside the image. Bytes that no
// member names are kept in `overig` and written back unchanged, so a record read and written again is the
// same image.
//
// Copies are deep: the arrays are vectors, so two records never share elements (a copy of a work copy is a
// plain C++ copy; there is no write-back of a leading part of the image).
//
// The concrete data of a project (this record, its services and its project-file groups) live in kplmt1 so that
// the project readers use them directly; the concrete design (folder ruzer1) builds on them. Both share the
// namespace ruzer1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "KpProjectData.h"

namespace ruzer1 {

inline constexpr int kBetonGegLengte = 2392;
inline constexpr int kZijdeLengte = 324;
inline constexpr int kMinDekkingLengte = 584;
inline constexpr int kOffsetZijdeBoven = 480, kOffsetZijdeOnder = 804;
inline constexpr int kOffsetDekkingBoven = 1128, kOffsetDekkingOnder = 1712;
inline constexpr int kOffsetArray68 = 2296, kOffsetArray56 = 2324, kOffsetArray130 = 2352;

// Element kinds (from the section group codes 2..6).
enum BetonElementSoort : int32_t { ELEMENT_BALK = 0, ELEMENT_VLOER = 1, ELEMENT_KOLOM = 2, ELEMENT_WAND = 3,
                                   ELEMENT_BREEDPLAAT = 4 };

// One face of a section (324 bytes; offsets relative to the face).
struct BetonZijdeGeg {
    double hoofdDiameter = 0;          // +0   bar diameter for the effective depth
    int32_t geheel8 = 0;               // +8   kept with the main data
    double minTussenruimte = 0;        // +12  minimum clear spacing
    double waarde20 = 0;               // +20  kept with the face
    int32_t milieuklasse = 0;          // +28  1000 X0 .. 1017
    int32_t afwijkingsklasse = 0;      // +32  1 controllable, 2 not, 3 finished
    double dekking = 0;                // +36  applied cover of the outer bars
    double zijDekking = 0;             // +44
    double minDekking = 0;             // +52
    int32_t dekkingSchakelaar = 0;     // +60
    int32_t hoofdLaag = 1;             // +64  main reinforcement in layer 1 or 2
    double verdeelDiameter = 0;        // +68
    std::string wapening;              // +76  char[24] basic reinforcement text ("0" none)
    std::string bijlegDiameters;       // +100 char[24] additional-bar diameters "10;12;16"
    std::string wapeningTweedeLaag;    // +124 char[24]
    double laagAfstand = 0;            // +148 centre distance of layers 1 and 2
    int32_t bijlegPositie = 0;         // +156
    std::string voorspanTekst;         // +160 char[24]
    std::array<int32_t, 7> milieu{};   // +184 exposure classes
    int32_t basisVerhogen = 0;         // +212
    int32_t vlag216 = 0;               // +216
    int32_t basisLeeg = 0;             // +220
    int32_t percentage = 0;            // +224
    double schilTolerantie = 0;        // +228
    int32_t minWapening732 = 0;        // +236
    int32_t aanhechting = 0;           // +240 0 good, 1 poor, 2 automatic
    double dekkingVoorspan = 0;        // +244
    double bijlegDiameter = 0;         // +256
    double dekkingOpPlaat = 0;         // +264
    int32_t bijlegPositieBreedplaat = 0;  // +272
    std::array<std::string, 2> basisTekstPerModus;  // +276 char[2][24]: mm2 mode, diameter mode
    bool operator==(const BetonZijdeGeg&) const = default;
};

// One bar group block of the nominal-cover input (148 bytes; the named values, the rest kept).
struct MinDekkingLaag {
    double diameter = 0;         // +4
    double diameterGetoond = 0;  // +28
    double nominaleDekking = 0;  // +120
    bool operator==(const MinDekkingLaag&) const = default;
};

// The nominal-cover input of one face (584 bytes).
struct MinDekkingInvoer {
    int32_t lengte = 0;                // +0  584 once initialised
    int32_t milieuklasse = 0;          // +16
    int32_t levensduur = 0;            // +40 design working life [years]
    int32_t plaatGeometrie = 0;        // +44
    int32_t bijzondereKwaliteit = 0;   // +48
    int32_t oneffenOppervlak = 0;      // +52
    int32_t gestortOppervlak = 0;      // +56
    int32_t tegenBestaandBeton = 0;    // +60
    int32_t dekkingInvoer = 0;         // +64 the cover the input derived for the face (files 2.509 .. 2.579)
    double dekkingBuitenste = 0;       // +68 nominal cover of the outer reinforcement (the face's minimum cover)
    std::string sterkteklasse;         // +80 char[48]
    int32_t voorspanning = 0;          // +128 prestressing bars on this face
    int32_t teller2 = 0;               // +132
    std::array<MinDekkingLaag, 3> lagen{};  // +136: main bars, stirrups, prestressing bars
    int32_t vlag580 = 0;               // +580
    bool operator==(const MinDekkingInvoer&) const = default;
};

// An owned array of fixed-size elements with the descriptor values that the image keeps.
template <std::size_t N>
struct BetonGegArray {
    std::vector<std::array<uint8_t, N>> elementen;
    int32_t maximum = 65000;
    int32_t huidig = 0;
    bool operator==(const BetonGegArray&) const = default;
};

struct BetonGeg {
    int32_t elementType = ELEMENT_BALK;         // 0   ElementType
    int32_t rekenType = 0;                      // 4   ReinforcementCalculationType: 0 mm2, 1 bar diameters
    double fsrep = 0;                           // 8   yield strength of the main steel
    double grootsteKorrel = 0;                  // 16  LargestGrain
    double stortsleuf = 0;                      // 24  WidthOfConcretePouringHead
    int32_t bundelen = 0;                       // 32  ApplyReinforcementBundles
    int32_t staalsoort = 0;                     // 40  ReinforcementSteel, 1-based
    double breukrek = 0;                        // 44  ultimate strain (fraction)
    int32_t ongewapend = 0;                     // 52
    int32_t voorspanstaal = 0;                  // 72
    std::string voorspanstaalTekst;             // 76  char[16]
    double sigmaP0 = 0;                         // 92
    double sterkteBijAflaten = 0;               // 100
    int32_t cementElement = 0, cementDruklaag = 0;  // 108, 112
    int32_t dagenEersteVochtperiode = 0;        // 116
    double vochtEerste = 0, vochtDaarna = 0;    // 120, 128
    int32_t treksterkteGegeven = 0, emodulusGegeven = 0;  // 136, 140
    double buigtrekBijAflaten = 0;              // 144
    double ouderdomBijAflaten = 0;              // 152
    double emodulusBijAflaten = 0;              // 160
    double overstekNok = 0, lastNok = 0;        // 168, 176
    double reductieVoorspanning = 0;            // 184
    int32_t controleerDetaillering = 0;         // 196
    int32_t vlag200 = 0;                        // 200 1 once stored standard values or an XML record were read
    int32_t staafAantalBoven = 0, staafAantalOnder = 0;  // 204, 208 lattice-girder bars
    float staafDiameterBoven = 0, staafDiameterOnder = 0;  // 212, 216
    float liggerHoogte = 0, liggerAfstand = 0;  // 220, 224
    int32_t liggersInMoment = 0;                // 228
    int32_t bovenwapeningOpLigger = 0;          // 232
    double belasteBreedte = 0;                  // 236
    int32_t grensSpanningAflaten = 0;           // 244
    int32_t tralieliggers = 0;                  // 264
    float diagonaalDiameter = 0, diagonaalAantal = 0, diagonaalSteek = 0;  // 268, 272, 276
    double diagonaalSterkte = 0;                // 280
    float diagonaalHoek = 0;                    // 288
    int32_t productieHoofdstaal = 0, productieDiagonaal = 0;  // 292, 296
    int32_t gewapendeStrook = 0;                // 300
    int32_t diagonaalStaal = 0;                 // 304
    int32_t detailleringArt97 = 0;              // 308
    double beugelSterkte = 0;                   // 312 StirrupSteelStrength
    double beugelDiameter = 0;                  // 320 StirrupDiameter
    double minBeugelAfstand = 0;                // 328
    int32_t beugelAlternatief = 0;              // 336 AlternativeStirrupDesignSolution
    std::string beugelAfstanden;                // 348 char[40] StirrupSpacings
    double dwkBreedte = 0, dwkHoogte = 0;       // 388, 396 b and h for shear
    int32_t potenPerBeugel = 0;                 // 404 LegsPerStirrup
    int32_t dwkControle = 0;                    // 408 ShearVerification
    int32_t dwkAfmetingenAutomatisch = 0;       // 412
    int32_t dwkBetonDruklaag = 0;               // 416 ShearConcreteQuality
    int32_t beugelStaal = 0;                    // 420 StirrupSteel
    double theta = 0;                           // 424 MinimumAngleCompressionStrut [degrees]
    int32_t hefboomarm = 0;                     // 432 LeverArmByShear 1..3
    int32_t potenInvoer = 0;                    // 436 StirrupLegsInput
    int32_t potenDetaillering = 0;              // 440
    int32_t potenPerDoorsnede = 0;              // 444
    int32_t potenPerVeldHouden = 0;             // 456
    int32_t hefboomGedrongenGegeven = 0;        // 460
    double hefboomGedrongen = 0;                // 464 [m]
    int32_t dwkWapeningType = 0;                // 472 TypeShearReinforcement: 0 bent-up bars, 1 stirrups
    int32_t productieBeugels = 0;               // 476
    BetonZijdeGeg boven, onder;                 // 480, 804
    MinDekkingInvoer dekkingBoven, dekkingOnder;  // 1128, 1712
    BetonGegArray<68> array68;                  // 2296
    BetonGegArray<56> oppervlakken;             // 2324
    BetonGegArray<130> voorspanRijen;           // 2352
    // The bytes no member names (all other bytes of the image are taken from the members).
    std::array<uint8_t, kBetonGegLengte> overig{};

    const BetonZijdeGeg& Zijde(int zijde) const { return zijde == 1 ? boven : onder; }  // 0 bottom, 1 top
    BetonZijdeGeg& Zijde(int zijde) { return zijde == 1 ? boven : onder; }
    bool operator==(const BetonGeg&) const = default;
};

// The 2392-byte image (texts in Windows-1252).
std::array<uint8_t, kBetonGegLengte> BetonGeg_NaarImage(const BetonGeg& g);
// Reads an image; false (and `g` unchanged) when it is not 2392 bytes long.
bool BetonGeg_UitImage(std::span<const uint8_t> image, BetonGeg& g);
// The record of the model's reinforced-section table and back (image and the three element lists).
BetonGeg BetonGeg_UitOpslag(const KpWapDoorsnede& w);
KpWapDoorsnede BetonGeg_NaarOpslag(const BetonGeg& g);

// Element kind of a section group code (2..6 -> 0..4), -1 for any other group.
int BetonGeg_ElementSoortVanGroep(int groep);
// The default record of an element kind 0..4 (the defaults of a new record); kind out of range: the beam's.
BetonGeg BetonGeg_Standaard(int soort);
// Repairs in place what a stored record may carry: theta below 10 degrees becomes the norm's default and a
// lever-arm choice outside 1..3 becomes 1. Returns true when something changed.
bool BetonGeg_Herstel(BetonGeg& g, int normCode);
// A record counts as valid when its yield strength and largest grain are both at least 1.
bool BetonGeg_IsGeldig(const BetonGeg& g);
// Group of a section without group (0): 2 (beam) when the height exceeds half the width, else 3 (floor).
int BetonGeg_GroepVoorOnbekend(double hoogte, double breedte);

}  // namespace ruzer1
