// The load records of the model: load case, load combination with its terms, the span load's field list and the generator settings.
//
// Each record is a plain struct (trivially copyable). Its stored form is
// described once by a field list `Velden...(v, r, xml)` in the style of
// KpRecords.cpp (key, image offset, smallest stored length, default); the
// visitors of KpRecordVelden.h make of it the stored image, the binary
// stream and the XML record. Keys beginning with '-' are binary-only.
#pragma once

#include <cstdint>
#include <vector>

#include "KpModelRecords.h"
#include "VrDynArray.h"

// ------------------------------------------------------------------ load case

inline constexpr int kLoadCaseLengte = 182;    // stored image
inline constexpr int kLoadCaseGeheugen = 298;  // size of the record in the original memory layout
inline constexpr int kMaxLastLijstElementen = 65000;

// The optional link record of a load case; its second field is a zero-based
// load-combination index that the combination insert and delete keep in step.
struct LoadCaseLink {
    int32_t eerste;
    int32_t combinationIndex;
};

// Elements of the three lists of loads a load case holds itself (52, 74 and
// 56 bytes in the original layout; here natural structs): one or two load
// values and their own three psi factors.
struct LastElementA {  // 52 bytes
    double waarde;
    double psi[3];
    uint8_t rest[20];
};
struct LastElementB {  // 74 bytes
    double waarde1, waarde2;
    double psi[3];
    uint8_t rest[34];
};
struct LastElementC {  // 56 bytes
    float waarde1, waarde2;
    float psi[3];
    uint8_t rest[36];
};

struct LoadCase {
    // Stored part (182 bytes).
    char Description[36];
    int32_t LoadUnloadType;  // 0 all at once, 1 checkerboard, 4 permanent, 5 crane runway; 2, 3 older
    double FactorMomentaryTGB;
    double SelfWeightZ;
    double SelfWeightX;
    int32_t LoadCaseType;  // line of the load-type table "8003", 0..46
    int32_t Generated;
    int32_t ActionType;      // 0 permanent, 1 variable, 2 accidental, 3 user, 4 prestressing
    int32_t ActionCategory;  // 0..15
    float DrawingXminStart, DrawingYminStart, DrawingXmaxStart, DrawingYmaxStart;
    float DrawingXminEnd, DrawingYminEnd, DrawingXmaxEnd, DrawingYmaxEnd;
    int16_t Dominant;
    int32_t GeneratedType;  // 3: a generated case whose copy becomes a user case
    double Psi0;
    double Psi1;
    double Psi2;
    int16_t LoadCategory;  // EN 1991 category 0..18 (stored as an unsigned 16-bit value)
    int16_t Dummy;
    int32_t LoadDurationClass;  // 0 permanent .. 4 very short; -1 not chosen
    int32_t LoadDurationClassPermanent;
    int32_t Psi0Present;
    int32_t Psi1Present;
    int32_t Psi2Present;
    int32_t AnyLoadsPresent;
    int32_t RainwaterFlags;
    int32_t OldRainwaterPositionIndex;
    int32_t PsiFactorsCoupling;  // 0 per load, 1 per load case
    // In memory only.
    LoadCaseLink* link;     // null in every path of this program
    VrDynArray werkLijst;   // work list released by the import clean-up
    VrDynArray lastenA;     // LastElementA
    VrDynArray lastenB;     // LastElementB
    VrDynArray lastenC;     // LastElementC
};

// ---------------------------------------------------------- load combination

inline constexpr int kLoadCombinationLengte = 418;
inline constexpr int kCombinatieSlots = 25;  // term slots of the record
inline constexpr int kCombinatieTermLengte = 14;

struct CombinatieTerm {
    int16_t LoadCaseID;     // load-case number from 1; 0 an empty slot
    int32_t IntensityType;  // 0..6
    double Factor;
};

struct LoadCombination {
    char Description[36];
    int32_t Type;  // combination type 0..10
    int16_t NumberOfSets;
    CombinatieTerm Sets[kCombinatieSlots];
    int16_t Generated;
    int32_t DesignCase;  // -1 none, 0 A, 1 B, 2 C
    int32_t CombinationTypeFormula;
    int32_t GeneratedType;
    int32_t Prestressed;
    int32_t LeadingLoadCaseType;  // -1 none
    int32_t Flags;                // bit 0: edited by the user
};
inline constexpr int32_t kCombinatieBewerkt = 0x1;

// ------------------------------------------------------- generator settings

inline constexpr int kBelGenAlgGegLengte = 112;

// Settings of the load-combination generator (112 bytes, kept whole).
struct BelGenAlgGeg {
    int16_t BuildingType;      // 0
    int16_t ReliabilityClass;  // 2: 1..3
    int16_t ReferencePeriod;   // 4
    int16_t ImposedLoads;      // 6..14: switches of the frame program
    int16_t WindLoadsByWindFromLeft;
    int16_t WindLoadsByWindPerpendicularToFrame;
    int16_t WindLoadsByWindFromRight;
    int16_t SnowLoads;
    float LoadWidth;               // 16
    float LevelOfAdjacentTerrain;  // 20
    float LevelOfAdjacentTerrain2; // 24, the copy
    float BuildingHeight;          // 28
    int16_t LoadGeneratorStatus;   // 32: 0 off, 1 on
    int16_t XmlNorm;               // 34: the norm of offset 52 when read from XML
    float Waarde36;                // 36
    uint8_t Vrij40[12];            // 40..51
    int16_t InitNorm;              // 52: norm of the last initialisation, 0 never
    int16_t FavourableEffectOfPermanentLoads;  // 54
    int16_t Schakelaar56;          // 56
    uint8_t Vrij58[2];             // 58
    int16_t Schakelaar60;          // 60
    uint8_t Vrij62[24];            // 62..85
    int16_t CharacteristicLoadCombinations;  // 86
    int16_t FrequentLoadCombinations;        // 88
    int16_t QuasiPermanentLoadCombinations;  // 90
    int16_t AccidentalLoadCombinations;      // 92
    int16_t SeismicLoadCombinations;         // 94
    uint8_t Vrij96[2];                       // 96
    int16_t GroupALoadCombinations;          // 98
    int16_t GroupBLoadCombinations;          // 100
    int16_t GroupCLoadCombinations;          // 102
    int32_t FireLoadCombinations;            // 104
    uint8_t Vrij108[4];                      // 108..111
};

static_assert(std::is_trivially_copyable_v<LoadCase> && std::is_trivially_copyable_v<LoadCombination> &&
              std::is_trivially_copyable_v<BelGenAlgGeg>);

// ------------------------------------------------------------ keyword lists

extern const char* const kKwLoadUnloadType[2];
extern const char* const kKwLoadCaseType[47];
extern const char* const kKwActionType[5];
extern const char* const kKwActionCategory[16];
extern const char* const kKwLoadCategory[19];
extern const char* const kKwPsiFactorsCoupling[2];
extern const char* const kKwCombinationType[9];
extern const char* const kKwIntensityType[6];
extern const char* const kKwDesignCase[4];
extern const char* const kKwCombinationTypeFormula[11];
extern const char* const kKwFieldLoadType[14];
extern const char* const kKwPsiUser[2];
extern const char* const kKwReliabilityClass[3];
extern const char* const kKwGeneratorStatus[2];

#define KPBEL_N(list) static_cast<int>(sizeof(list) / sizeof((list)[0]))

// --------------------------------------------------------------- field lists
//
// xml: the XML order where it differs from the image order (the binary form
// follows the image order).

template <class V> void VeldenLoadCase(V& v, LoadCase& r, bool xml) {
    v.Text("Description", 0, r.Description, 36);
    v.EnumInt("LoadUnloadType", 36, r.LoadUnloadType, kKwLoadUnloadType, KPBEL_N(kKwLoadUnloadType));
    v.Double("-FactorMomentaryTGB", 40, r.FactorMomentaryTGB);
    v.Double("SelfWeightZ", 48, r.SelfWeightZ);
    v.Double("-SelfWeightX", 56, r.SelfWeightX);
    v.EnumInt("LoadCaseType", 64, r.LoadCaseType, kKwLoadCaseType, KPBEL_N(kKwLoadCaseType));
    v.Int("-Generated", 68, r.Generated);
    v.EnumInt("-ActionType", 72, r.ActionType, kKwActionType, KPBEL_N(kKwActionType));
    v.EnumInt("-ActionCategory", 76, r.ActionCategory, kKwActionCategory, KPBEL_N(kKwActionCategory));
    v.Float("-DrawingXminStart", 80, r.DrawingXminStart);
    v.Float("-DrawingYminStart", 84, r.DrawingYminStart);
    v.Float("-DrawingXmaxStart", 88, r.DrawingXmaxStart);
    v.Float("-DrawingYmaxStart", 92, r.DrawingYmaxStart);
    v.Float("-DrawingXminEnd", 96, r.DrawingXminEnd);
    v.Float("-DrawingYminEnd", 100, r.DrawingYminEnd);
    v.Float("-DrawingXmaxEnd", 104, r.DrawingXmaxEnd);
    v.Float("-DrawingYmaxEnd", 108, r.DrawingYmaxEnd);
    v.Short("-Dominant", 112, r.Dominant);
    v.Int("-GeneratedType", 114, r.GeneratedType);
    auto categorie = [&] {
        v.EnumShort("LoadCategory", 142, r.LoadCategory, kKwLoadCategory, KPBEL_N(kKwLoadCategory), 144,
                    int16_t{15});
    };
    if (xml) categorie();
    v.Double("Psi0", 118, r.Psi0);
    v.Double("Psi1", 126, r.Psi1);
    v.Double("Psi2", 134, r.Psi2);
    if (!xml) categorie();
    v.Short("-Dummy", 144, r.Dummy);
    v.Int("-LoadDurationClass", 146, r.LoadDurationClass);
    v.Int("-LoadDurationClassPermanent", 150, r.LoadDurationClassPermanent);
    v.Int("-Psi0Present", 154, r.Psi0Present);
    v.Int("-Psi1Present", 158, r.Psi1Present);
    v.Int("-Psi2Present", 162, r.Psi2Present);
    v.Int("-AnyLoadsPresent", 166, r.AnyLoadsPresent);
    v.Int("-RainwaterFlags", 170, r.RainwaterFlags);
    v.Int("-OldRainwaterPositionIndex", 174, r.OldRainwaterPositionIndex);
    v.EnumInt("-PsiFactorsCoupling", 178, r.PsiFactorsCoupling, kKwPsiFactorsCoupling,
              KPBEL_N(kKwPsiFactorsCoupling), 182, int32_t{1});
}

// One term; off is the term's offset in the image (42 + 14 t), keys prefixed
// with '-' inside the combination record (binary only), plain in the
// "LoadCombinationSet" record.
template <class V> void VeldenCombinatieTerm(V& v, CombinatieTerm& t, int off, bool binairAlleen) {
    v.Short(binairAlleen ? "-LoadCaseID" : "LoadCaseID", off, t.LoadCaseID);
    v.EnumInt(binairAlleen ? "-IntensityType" : "IntensityType", off + 2, t.IntensityType, kKwIntensityType,
              KPBEL_N(kKwIntensityType));
    v.Double(binairAlleen ? "-Factor" : "Factor", off + 6, t.Factor);
}

template <class V> void VeldenLoadCombination(V& v, LoadCombination& r, bool = false) {
    v.Text("Description", 0, r.Description, 36);
    v.EnumInt("Type", 36, r.Type, kKwCombinationType, KPBEL_N(kKwCombinationType));
    v.Short("-NumberOfSets", 40, r.NumberOfSets);
    for (int t = 0; t < kCombinatieSlots; ++t) VeldenCombinatieTerm(v, r.Sets[t], 42 + kCombinatieTermLengte * t, true);
    v.Short("-Generated", 392, r.Generated);
    v.EnumInt("-DesignCase", 394, r.DesignCase, kKwDesignCase, KPBEL_N(kKwDesignCase));
    v.EnumInt("-CombinationTypeFormula", 398, r.CombinationTypeFormula, kKwCombinationTypeFormula,
              KPBEL_N(kKwCombinationTypeFormula));
    v.Int("-GeneratedType", 402, r.GeneratedType);
    v.Int("-Prestressed", 406, r.Prestressed);
    v.Int("-LeadingLoadCaseType", 410, r.LeadingLoadCaseType);
    v.Int("-Flags", 414, r.Flags);
}

// The span load. The identifiers "BeamID", "LoadCaseID", "LoadID" of the XML
// record are the caller's; BeamNr and LoadIndex are carried by the image only.
template <class V> void VeldenFieldLoad(V& v, FieldLoad& r, bool xml) {
    v.Text("-Reference", 0, r.Reference, 12);
    if (xml) v.Text("Description", 42, r.Description, 20);
    v.EnumShort("Type", 12, r.Type, kKwFieldLoadType, KPBEL_N(kKwFieldLoadType));
    v.Float("LoadStart", 14, r.LoadStart);
    v.Float("LoadEnd", 18, r.LoadEnd);
    v.Float("Distance", 22, r.Distance);
    v.Float("Length", 26, r.Length);
    if (xml) v.Float("EccentricityY", 66, r.EccentricityY);
    v.Float("-Psi", 30, r.Psi);
    v.Float("-PositionStart", 34, r.PositionStart);
    v.Float("-PositionEnd", 38, r.PositionEnd);
    if (!xml) v.Text("Description", 42, r.Description, 20);
    v.EnumInt("-PsiUser", 62, r.PsiUser, kKwPsiUser, KPBEL_N(kKwPsiUser));
    if (!xml) v.Float("EccentricityY", 66, r.EccentricityY);
    v.Text("-LoadLibraryID1", 70, r.LoadLibraryID1, 8);
    v.Text("-LoadLibraryID2", 78, r.LoadLibraryID2, 8);
    v.UInt("-LoadFlags", 86, r.LoadFlags);
    // The reserved bytes travel in the binary form as one zero block.
    v.Text("-Reserved", 90, reinterpret_cast<char*>(r.Vrij90), 24);
    v.Int("-BeamNr", 114, r.BeamNr);
    v.Int("-LoadIndex", 118, r.LoadIndex);
}

// The generator settings: the named fields in the order of the XML record
// "LoadGenerator"; the other bytes are binary-only (the binary form of the
// block is its image).
template <class V> void VeldenBelGenAlgGeg(V& v, BelGenAlgGeg& r, bool = true) {
    v.Short("-BuildingType", 0, r.BuildingType);
    v.EnumShort("ReliabilityClass", 2, r.ReliabilityClass, kKwReliabilityClass, KPBEL_N(kKwReliabilityClass));
    v.Short("ReferencePeriod", 4, r.ReferencePeriod);
    v.EnumShort("LoadGeneratorStatus", 32, r.LoadGeneratorStatus, kKwGeneratorStatus, KPBEL_N(kKwGeneratorStatus), 0,
                int16_t{0});
    v.EnumShort("GroupALoadCombinations", 98, r.GroupALoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("GroupBLoadCombinations", 100, r.GroupBLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("GroupCLoadCombinations", 102, r.GroupCLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumInt("FireLoadCombinations", 104, r.FireLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("AccidentalLoadCombinations", 92, r.AccidentalLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("SeismicLoadCombinations", 94, r.SeismicLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("CharacteristicLoadCombinations", 86, r.CharacteristicLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("FrequentLoadCombinations", 88, r.FrequentLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("QuasiPermanentLoadCombinations", 90, r.QuasiPermanentLoadCombinations, kKwNoYes, KPBEL_N(kKwNoYes));
    v.EnumShort("FavourableEffectOfPermanentLoads", 54, r.FavourableEffectOfPermanentLoads, kKwNoYes,
                KPBEL_N(kKwNoYes));
    // Binary-only bytes.
    v.Short("-ImposedLoads", 6, r.ImposedLoads);
    v.Short("-WindLoadsByWindFromLeft", 8, r.WindLoadsByWindFromLeft);
    v.Short("-WindLoadsByWindPerpendicularToFrame", 10, r.WindLoadsByWindPerpendicularToFrame);
    v.Short("-WindLoadsByWindFromRight", 12, r.WindLoadsByWindFromRight);
    v.Short("-SnowLoads", 14, r.SnowLoads);
    v.Float("-LoadWidth", 16, r.LoadWidth);
    v.Float("-LevelOfAdjacentTerrain", 20, r.LevelOfAdjacentTerrain);
    v.Float("-LevelOfAdjacentTerrain2", 24, r.LevelOfAdjacentTerrain2);
    v.Float("-BuildingHeight", 28, r.BuildingHeight);
    v.Short("-XmlNorm", 34, r.XmlNorm);
    v.Float("-Waarde36", 36, r.Waarde36);
    v.Raw(40, r.Vrij40, 12);
    v.Short("-InitNorm", 52, r.InitNorm);
    v.Short("-Schakelaar56", 56, r.Schakelaar56);
    v.Raw(58, r.Vrij58, 2);
    v.Short("-Schakelaar60", 60, r.Schakelaar60);
    v.Raw(62, r.Vrij62, 24);
    v.Raw(96, r.Vrij96, 2);
    v.Raw(108, r.Vrij108, 4);
}

// ----------------------------------------------------------- stored images

std::vector<uint8_t> LoadCase_Image(const LoadCase& r);
std::vector<uint8_t> LoadCombination_Image(const LoadCombination& r);
std::vector<uint8_t> FieldLoad_Image(const FieldLoad& r);
std::vector<uint8_t> BelGenAlgGeg_Image(const BelGenAlgGeg& r);
// Fill the record's stored fields from an image of len bytes (fields beyond len keep their values).
void LoadCase_UitImage(LoadCase& r, const uint8_t* img, int len);
void LoadCombination_UitImage(LoadCombination& r, const uint8_t* img, int len);
void FieldLoad_UitImage(FieldLoad& r, const uint8_t* img, int len);
void BelGenAlgGeg_UitImage(BelGenAlgGeg& r, const uint8_t* img, int len);

// ------------------------------------------------ initialisation and copies

// Zeroes the stored and in-memory fields and makes the three load lists
// empty (maximum 65000, elements of 52, 74 and 56 bytes). Frees nothing:
// for a record that may hold lists call BelGevLijstenVrij first.
void BelGevConstrueer(LoadCase& r);
// Frees the three load lists and the work list of a load case (they stay usable, empty).
void BelGevLijstenVrij(LoadCase& r);
// Copies the 182 stored bytes of a load case (the in-memory part of the
// destination stays its own).
void BelGevKopieerBewaard(LoadCase& doel, const LoadCase& bron);
// An empty combination record (all zero).
LoadCombination BelComLeeg();
