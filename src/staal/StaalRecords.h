// The steel records of a project as typed structs, each described once by a field table over its stored image.
//
// The images in KpModel::proj (records 61-70 and 95 of the binary project file) stay the only store: the steel
// code reads a record from its image, changes the struct and writes it back. A field table names every field
// once with its offset in the stored image and its key in the XML project file (with its keyword list, unit and
// range there); reading takes a field only when the stored length covers it (the record-length rule) and leaves
// the reset value otherwise; writing puts the named fields into the image and keeps every other byte as it was.
//
// Stored order: every record is stored as it lies in memory, except the displacement limits (record 65), whose
// stored order puts the two combination kinds right after the element type (see DoorbEis below); its image in
// the model is that stored order. Units as stored: lengths of KnikGeg and KipGeg in mm except where a field
// says m; element lengths in m.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "KpProjectData.h"

class CVrArchive;

// Stored lengths of the current record forms.
inline constexpr int kStaalAlgLengte = 46;       // general record (61)
inline constexpr int kStaalDoorsnedeLengte = 20; // per cross-section (62)
inline constexpr int kKnikGegOpslag = 116;       // flexural buckling (63)
inline constexpr int kKipGegLengte = 130;        // lateral-torsional buckling (64)
inline constexpr int kDoorbEisLengte = 40;       // displacement limits (65)
inline constexpr int kKrachtSetLengte = 40;      // out-of-plane forces (66)
inline constexpr int kTorsieSetLengte = 14;      // torsional buckling (67)
inline constexpr int kOplegSetLengte = 34;       // bottom-flange restraint at the ends (68)
inline constexpr int kStaalElementOpslag = 40;   // steel element (69)
inline constexpr int kIntLigLengte = 26;         // integrated beam (70)
inline constexpr int kSchotLengte = 14;          // Sigmabeam bulkheads at a node (72)
inline constexpr int kStlInitGegLengte = 36;     // initial data (95)
inline constexpr int kKipTekstLengte = 52;       // a lateral-support text with its terminator

// Re-initialisation codes (bits) of the per-element records.
enum StaalHerinitCode : int16_t {
    kHerinitGeen = 0,
    kHerinitLengte = 1,   // element length changed
    kHerinitIndeling = 2, // element layout or values changed
    kHerinitNieuw = 4,    // new element
};

// General record "Steel" (46 bytes).
struct StaalAlgGegRec {
    int32_t FrameType = 1;                    // 1 sway, 2 non-sway
    int32_t SwayBucklingLoadCaseID = -1;      // 1-based load case, -1 none
    uint8_t CLimitationForSupports = 0;
    uint8_t CLimitationForFixedBarConnections = 0;
    uint8_t CLimitationForHingedBarConnections = 0;
    uint8_t BucklingLengthEqualtoSystemLengthForBeams = 1;
    float BeamMaximumAngle = 3.0f;
    float SecondOrderEffectsIncreasingFactor = 1.0f;
    int32_t McrForInteractionVerification = 1;  // 0 unknown, 1 per LTB field, 2 per steel element
    int32_t NumberOfFloors = 1;
    int32_t ConstructionType = 2;             // 1 industrial, 2 other
    float RelativeLimitForOverallHorizontalDisplacement = 300.0f;
    float SmallestFloorHeight = 0.0f;         // mm
    uint8_t CHS_MNVerificationAccordingToNA = 0;
    uint8_t Reserve41 = 0;
    int32_t InitBgVlag = 0;                   // the steel library's general-data flag
};

// Per cross-section steel record (20 bytes).
struct StaalDoorsnedeGeg {
    float fy = 0;                  // N/mm2
    int16_t Productie = 1;         // 1 rolled, 2 welded
    int16_t ProductieMethode = 1;  // the profile library's second default value
    int16_t KlasseKeuze = 1;       // chosen section class, at least 1
    int32_t IsStaal = 0;           // 1 when the cross-section is of steel
    int16_t EersteBuffer = -1;     // first entry in the profile buffer
    int16_t AantalBuffer = 1;      // entries in the profile buffer
    int16_t Materiaal = -1;        // 0-based material index
};

// Steel element (40 bytes): a run of consecutive analysis bars of one beam.
struct StaalElement {
    int16_t Balk = 0;              // beam number, 1-based
    int16_t Nummer = 0;            // element number, 1-based
    int16_t EersteStaaf = 0;       // position of the first bar in the bar order
    int16_t AantalStaven = 0;
    float Lengte = 0;              // m
    int16_t BeginKnoop = 0, EindKnoop = 0;  // 1-based analysis nodes
    int16_t Volgorde = 0;          // order index: position in the list when it was made
    char Naam[10] = {};            // "%d" or "%d-%d" of its first and last bar (1-based)
    int32_t XmlId = -1;            // identifier of the XML element list, -1 new
};

// Flexural buckling record (116 bytes in memory and in its current stored form); index 0 y, 1 z.
struct KnikGeg {
    int16_t BalkNr = 0;                        // beam index, 0-based
    int16_t VeldNr = 0;                        // element number, 1-based
    char Staaf[10] = {};                       // element name
    float VeldLengte = 0;                      // mm
    std::array<int16_t, 2> Classificatie{};    // 1 sway, 2 non-sway
    std::array<float, 2> KnikLengte{};         // mm
    std::array<float, 2> AanpBel{};            // dependent force [N]
    std::array<float, 4> Moment{}, Phi{}, Rho{};  // [start y, start z, end y, end z]
    std::array<int16_t, 2> KnikResKeuze{};
    int32_t HerInitCodeKnikLengte = 0;
    std::array<float, 2> KnikLengteBijBrand{}; // mm
    int32_t KeuzeKnikLengteBijBrand = 0;
    std::array<int16_t, 2> KeuzeHerInitKnikLengte{};  // 0 unknown, 1 automatic, 2 manual
    int16_t ReInitCode = 0;
    int32_t SteelElementID = 0;
};

// Lateral-torsional buckling record (130 bytes).
struct KipGeg {
    float Lengte = 0;                          // element length [mm]
    float LoadApplicationPoint = 0;            // fraction of the section height
    char Boven[kKipTekstLengte] = {};          // LateralSupportsUpperFlange
    char Onder[kKipTekstLengte] = {};          // LateralSupportsLowerFlange
    float LengthBetweenForkSupports = 0;       // m
    float TweedeVorkLengte = 0;                // m; merged into the first when read
    int16_t ReInitCode = 0;
    int32_t SteelElementID = 0;
    int32_t SteelBucklingCalculationModel = 0; // 0 member, 1-3 cantilever models
};

// Displacement limits (40 bytes). Stored order (= the image in the model):
//   0 ElementType i16, 2 CombinationTypeWbij i32, 6 CombinationTypeWmax i32, 10 CantileverStart i16,
//   12 CantileverEnd i16, 14 Wbij f32, 18 Wmax f32, 22 Camber f32, 26 HorizontalTranslation f32,
//   30 ReInitCode i16, 32 HorizontalDeflection f32, 36 ElementID i32.
struct DoorbEis {
    int16_t ElementType = -1;                  // -1 not set, 0-8
    int16_t CantileverStart = 0, CantileverEnd = 0;
    float Wbij = 0, Wmax = 0;                  // relative limits (fraction of the span)
    float Camber = 0;
    float HorTranslatie = 0;
    int16_t ReInitCode = 0;
    float HorDoorbuiging = 0;
    int32_t ElementID = 0;
    int32_t CombinationTypeWbij = 3, CombinationTypeWmax = 3;  // 1 frequent, 2 quasi-permanent, 3 characteristic
};

// Out-of-plane internal force set (40 bytes); moments Nmm, forces N.
struct StaalKrachtSet {
    int16_t CombinationID = 0;
    float StartBendingMoment = 0, MaximumBendingMoment = 0, MiddleBendingMoment = 0, EndBendingMoment = 0;
    float StartShearForce = 0, ShearForceAtMaximumBendingMoment = 0, EndShearForce = 0;
    float TorsionalMoment = 0;
    int16_t ReInitCode = 0;
    int32_t SteelElementID = 0;
};

// Torsional buckling set (14 bytes).
struct StaalTorsieSet {
    float CriticalTorsionalBucklingForce = 0, CriticalTorsionalFlexuralBucklingForce = 0;
    int16_t ReInitCode = 0;
    int32_t SteelElementID = 0;
};

// The Sigmabeam bulkheads at a node (14 bytes; the last two bytes are not used): the plates welded into every
// Sigmabeam that meets there.
struct SigmabeamSchot {
    int32_t Knoop = 0;     // 1-based node number
    float Dikte = 12;      // plate thickness [mm]
    float Aantal = 3;      // number of bulkheads (a whole number)
    int16_t Vrij = 0;
};

// Bottom-flange restraint at the element ends (34 bytes); types 1 fork, 2 single, 3 common restraint.
struct StaalOplegSet {
    int16_t StartType = 1, EindType = 1;
    float StartReactie = 0, EindReactie = 0;
    float StartBreedte = 0, EindBreedte = 0;   // mm
    float StartRandAfstand = 0, EindRandAfstand = 0;  // mm
    int16_t ReInitCode = 0;
    int32_t SteelElementID = 0;
};

// Integrated-beam record (26 bytes).
struct StaalIntLig {
    float Waarde = 50.0f;       // value from the integrated profile's data (kept when Handmatig is set)
    int32_t Geintegreerd = 0;   // 1 when the element's cross-section is an integrated profile
    int32_t RandSoort = 0;      // 0 ordinary, 1 and 2 the edge-beam forms
    int32_t Vlag12 = 1;
    int16_t ReInitCode = 0;
    int32_t Handmatig = 0;      // non-zero: Waarde was entered by the engineer
    int32_t SteelElementID = 0;
};

// Initial data of new steel elements (36 bytes).
struct StlInitGeg {
    int32_t Bevestigd = 0;            // 1 once the initial-data dialog was confirmed in this project
    float PlaatsAangrijpen = 1.0f;    // load application point
    int32_t TypeBalkAansl = 1;        // beam connections: 1 fork, 2 bottom-flange restraint
    int32_t TypeOpleg = 1;            // supports: 1 fork, 2 (3) bottom-flange restraint
    int32_t TypeKipsteun = 2;         // 0 not governing, 1 at a spacing on top, 2 element length and connections
    float KipSteunAfstand = 0.0f;     // m
    int32_t DrbConstrSoort = 2;       // construction type (ElementType codes)
    float SteunBreedte = 0.0f;        // mm
    float EindMaat = 0.0f;            // mm
};

// ---- Reading and writing images ------------------------------------------------------------------------------
// Uit: the record from `stored` bytes of an image (the fields the stored length does not cover keep their
// value in `r`, which the caller gives its reset value). Naar: the named fields into an image of at least the
// record's length (the image is grown with zeros when shorter); other bytes stay.
void StaalRecord_Uit(StaalAlgGegRec& r, const uint8_t* img, int stored);
void StaalRecord_Uit(StaalDoorsnedeGeg& r, const uint8_t* img, int stored);
void StaalRecord_Uit(StaalElement& r, const uint8_t* img, int stored);
void StaalRecord_Uit(KnikGeg& r, const uint8_t* img, int stored);
void StaalRecord_Uit(KipGeg& r, const uint8_t* img, int stored);
void StaalRecord_Uit(DoorbEis& r, const uint8_t* img, int stored);  // current stored order (40 bytes)
void StaalRecord_Uit(StaalKrachtSet& r, const uint8_t* img, int stored);
void StaalRecord_Uit(StaalTorsieSet& r, const uint8_t* img, int stored);
void StaalRecord_Uit(StaalOplegSet& r, const uint8_t* img, int stored);
void StaalRecord_Uit(StaalIntLig& r, const uint8_t* img, int stored);
void StaalRecord_Uit(SigmabeamSchot& r, const uint8_t* img, int stored);
void StaalRecord_Uit(StlInitGeg& r, const uint8_t* img, int stored);

void StaalRecord_Naar(const StaalAlgGegRec& r, uint8_t* img, int len);
void StaalRecord_Naar(const StaalDoorsnedeGeg& r, uint8_t* img, int len);
void StaalRecord_Naar(const StaalElement& r, uint8_t* img, int len);
void StaalRecord_Naar(const KnikGeg& r, uint8_t* img, int len);
void StaalRecord_Naar(const KipGeg& r, uint8_t* img, int len);
void StaalRecord_Naar(const DoorbEis& r, uint8_t* img, int len);
void StaalRecord_Naar(const StaalKrachtSet& r, uint8_t* img, int len);
void StaalRecord_Naar(const StaalTorsieSet& r, uint8_t* img, int len);
void StaalRecord_Naar(const StaalOplegSet& r, uint8_t* img, int len);
void StaalRecord_Naar(const StaalIntLig& r, uint8_t* img, int len);
void StaalRecord_Naar(const SigmabeamSchot& r, uint8_t* img, int len);
void StaalRecord_Naar(const StlInitGeg& r, uint8_t* img, int len);

// The record's fields as the attributes of the current record element of an XML archive, written or read (the
// steel groups of the XML project file, StaalXml.h). Reading takes the attributes present and leaves the other
// fields as they are; a value that is not one of the field gives message 159.
void StaalRecord_Xml(CVrArchive& ar, StaalAlgGegRec& r);
void StaalRecord_Xml(CVrArchive& ar, StaalDoorsnedeGeg& r);
void StaalRecord_Xml(CVrArchive& ar, StaalElement& r);
void StaalRecord_Xml(CVrArchive& ar, KnikGeg& r);
void StaalRecord_Xml(CVrArchive& ar, KipGeg& r);
void StaalRecord_Xml(CVrArchive& ar, DoorbEis& r);
void StaalRecord_Xml(CVrArchive& ar, StaalKrachtSet& r);
void StaalRecord_Xml(CVrArchive& ar, StaalTorsieSet& r);
void StaalRecord_Xml(CVrArchive& ar, StaalOplegSet& r);
void StaalRecord_Xml(CVrArchive& ar, StaalIntLig& r);
void StaalRecord_Xml(CVrArchive& ar, SigmabeamSchot& r);
void StaalRecord_Xml(CVrArchive& ar, StlInitGeg& r);

// The current stored length of each record type.
template <class R> constexpr int StaalRecordLengte();
template <> constexpr int StaalRecordLengte<StaalAlgGegRec>() { return kStaalAlgLengte; }
template <> constexpr int StaalRecordLengte<StaalDoorsnedeGeg>() { return kStaalDoorsnedeLengte; }
template <> constexpr int StaalRecordLengte<StaalElement>() { return kStaalElementOpslag; }
template <> constexpr int StaalRecordLengte<KnikGeg>() { return kKnikGegOpslag; }
template <> constexpr int StaalRecordLengte<KipGeg>() { return kKipGegLengte; }
template <> constexpr int StaalRecordLengte<DoorbEis>() { return kDoorbEisLengte; }
template <> constexpr int StaalRecordLengte<StaalKrachtSet>() { return kKrachtSetLengte; }
template <> constexpr int StaalRecordLengte<StaalTorsieSet>() { return kTorsieSetLengte; }
template <> constexpr int StaalRecordLengte<StaalOplegSet>() { return kOplegSetLengte; }
template <> constexpr int StaalRecordLengte<StaalIntLig>() { return kIntLigLengte; }
template <> constexpr int StaalRecordLengte<SigmabeamSchot>() { return kSchotLengte; }
template <> constexpr int StaalRecordLengte<StlInitGeg>() { return kStlInitGegLengte; }

// A record of a list element (reset values for what its stored length does not cover).
template <class R> R StaalLees(const KpBytes& img) {
    R r{};
    StaalRecord_Uit(r, img.data(), static_cast<int>(img.size()));
    return r;
}
// Writes a record into a list element, growing it to the current length when shorter.
template <class R> void StaalSchrijf(KpBytes& img, const R& r) {
    constexpr int n = StaalRecordLengte<R>();
    if (static_cast<int>(img.size()) < n) img.resize(static_cast<std::size_t>(n), 0);
    StaalRecord_Naar(r, img.data(), static_cast<int>(img.size()));
}
// A new list element holding the record.
template <class R> KpBytes StaalImage(const R& r) {
    KpBytes img(static_cast<std::size_t>(StaalRecordLengte<R>()), 0);
    StaalRecord_Naar(r, img.data(), static_cast<int>(img.size()));
    return img;
}

// Texts of the fixed fields (code page 1252 bytes in the record, UTF-8 outside).
std::string StaalTekst(const char* veld, std::size_t n);
template <std::size_t N> std::string StaalTekst(const char (&veld)[N]) { return StaalTekst(veld, N); }
// Sets a fixed field; false (field unchanged) when the text does not fit with its terminator.
bool StaalZetTekst(char* veld, std::size_t n, std::string_view utf8);
template <std::size_t N> bool StaalZetTekst(char (&veld)[N], std::string_view utf8) {
    return StaalZetTekst(veld, N, utf8);
}
