// The records of the model tables in memory: general data, grid lines, nodes, materials, support types, supports, beams, sectors.
//
// Records are plain structs (trivially copyable, all-zero is their empty
// state) so that the model tables can hold them. Fixed texts keep the bytes
// of the stored form: code page 1252, terminated, the bytes after the
// terminator included. KpTekst / KpZetTekst convert at the boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "VrDynArray.h"

// Text of a fixed field as UTF-8.
std::string KpTekstUtf8(const char* field, std::size_t size);
template <std::size_t N> std::string KpTekst(const char (&field)[N]) { return KpTekstUtf8(field, N); }
// Sets a fixed field from UTF-8: code page 1252, cut to N - 1 bytes, the rest of the field zero.
void KpZetTekstUtf8(char* field, std::size_t size, std::string_view utf8);
template <std::size_t N> void KpZetTekst(char (&field)[N], std::string_view utf8) { KpZetTekstUtf8(field, N, utf8); }

// General data (stored image 1314 bytes).
struct AlgGeg {
    char File[260];
    char Project[68];
    char Description[68];
    char Dimensions[68];
    char Date[68];
    int16_t CalculationType;
    int16_t Standard;
    int16_t Status[10];
    float TorsionPerc;
    int16_t WeightCalculation;
    char WeightFile[260];
    int32_t WeightFileTime[2];
    char ProjectNr[12];
    char Principal[68];
    char Engineer[68];
    int32_t IfcProjID;
    int32_t IfcCalcID;
    char IfcDBguid[48];
    int32_t ExistingBuilding;
    int32_t PriorTo2003;
    int32_t AlterationRejection;
    int32_t IsPreStress;
    int32_t FireResistance;
    char XmlExportFile[260];
};
inline constexpr int kAlgGegLengte = 1314;

// Grid line (stored image 60 bytes).
struct Stramien {
    char Description[4];
    double Xstart, Ystart, Zstart;
    double Xend, Yend, Zend;
    int32_t AcadGridLine;
    int32_t ExtendedGridLine;
};
inline constexpr int kStramienLengte = 60;

// Node (stored image 24 bytes).
struct Knoop {
    double X, Y, Z;
};
inline constexpr int kKnoopLengte = 24;

// Material (stored image 150 bytes).
struct Materiaal {
    char Description[24];
    double Poisson;
    double EmodulusX;
    double EmodulusY;
    double ExpansionCoefficient;
    double SpecificWeight;
    double MaxTensileStress;
    double MaxPressureStress;
    double TensileStrain;
    double CompressiveStrain;
    int16_t StressStrainRelationship;
    int16_t MaterialType;
    double Creep;
    double Quality;
    int16_t Cement;
    int32_t Aggregate;
    double Density;
    double MeanSpecificWeight;
    int32_t ProductionMethod;
    int32_t ServiceClass;
    int32_t StoneCategory;
};
inline constexpr int kMateriaalLengte = 150;

// One degree of freedom of a support type (20 bytes in the image).
struct SteunpuntVrijheid {
    int32_t Type;  // 0 free, 1 fixed, 2 spring, 3 displacement
    float Spring;
    float Translation;
    float LowerLimit;
    float UpperLimit;
};

// Support type (stored image 160 bytes; binary form 154 bytes).
struct SteunpuntType {
    char PileSize[16];
    char DriveInLevel[12];
    char CutOffLevel[12];
    float Length;
    float LoadingCapacity;
    float MinimumDistance;
    char Block[24];
    SteunpuntVrijheid Xrotation;
    SteunpuntVrijheid Ztranslation;
    SteunpuntVrijheid Yrotation;
    int32_t PileType;
    int32_t UseDefaultAcadBlock;
    uint8_t Vrij144[4];  // image bytes 144..147, not carried by the record routine
    int32_t DefaultAcadBlock;
    int32_t SpringType;
    int32_t CoordinateSystem;
};
inline constexpr int kSteunpuntTypeLengte = 160;

// Support (stored image 60 bytes).
struct Steunpunt {
    int16_t Number;
    int16_t SupportTypeID;
    int16_t BeamID;
    char Position[12];
    int16_t NodeID;
    int16_t IsFixed;
    int16_t IsMovedByCalculation;
    float Eccentricity;
    int32_t IfcID;
    float SupportAngle;
    char Description[24];
};
inline constexpr int kSteunpuntLengte = 60;

// The stored part of a beam (180 bytes).
struct BalkRecord {
    int16_t EdgeCode;
    char Description[24];
    char PositionStart[12];
    char PositionEnd[12];
    int16_t DefaultSectionID;
    float EccentricityY;
    float EccentricityZ;
    char ConnectionCodeStart[12];
    char ConnectionCodeEnd[12];
    uint8_t Vrij84[4];  // image bytes 84..87
    float Xstart, Ystart, Xend, Yend;
    float FitSizeStart;
    float FitSizeEnd;
    int16_t FirstBar;
    int16_t PrescribedReinforcementPresent;
    int16_t ReinforcementCalculated;
    float Length;
    float CalculatedFitSizeStart;
    float CalculatedFitSizeEnd;
    int16_t BeamID;
    int16_t Moved;
    uint8_t Vrij134[4];  // image bytes 134..137
    float FitSizeMechanicStart;
    float FitSizeMechanicEnd;
    float PartialFixityFactorStart;
    float PartialFixityFactorEnd;
    float PositionSection;
    int32_t IncreaseBasicReinforcementStart;
    int32_t IncreaseBasicReinforcementEnd;
    int32_t StateSteelInitialisation;
    int32_t IfcCalcID;
    uint8_t Vrij174[2];  // image bytes 174..175
    float PartialFixityFactorBetween;
};
inline constexpr int kBalkRecordLengte = 180;

// Sector of a beam (stored image 50 bytes).
struct Sector {
    float Length;
    int16_t SectionStartID;
    int16_t HingeEnd;  // 0 hinge, 1 fixed
    float Bedding;
    float Width;
    int32_t AnchoragePrecastConcretePanelLeft;
    int32_t AnchoragePrecastConcretePanelRight;
    int16_t SectionEndID;
    float ShiftReferenceZaxisStart;
    float ShiftReferenceZaxisEnd;
    int32_t IfcIDFirstBar;
    int32_t IfcIDLastBar;
    int32_t IfcID;
    int16_t DummyReference;
    int16_t SlabID;
};
inline constexpr int kSectorLengte = 50;

// Subdivision point of a beam (20 bytes), kept sorted by position.
struct OnderverdelingsPunt {
    float position;
    int16_t number;
    char code[3];
    char spare;
    int16_t kind;
    int16_t sector;
    char marks[6];
};

// Span load (stored image 122 bytes, record name FieldLoad). The beams own
// the lists, one per load-case index; the loads code keeps its rules.
struct VeldLast {
    char Reference[12];
    int16_t Type;
    float LoadStart;
    float LoadEnd;
    float Distance;
    float Length;
    float Psi;
    float PositionStart;
    float PositionEnd;
    char Description[20];
    int32_t PsiUser;
    float EccentricityY;
    char LoadLibraryID1[8];
    char LoadLibraryID2[8];
    uint32_t LoadFlags;
    uint8_t Vrij90[24];  // image bytes 90..113, zero
    int32_t BeamNr;      // number (from 1) of the beam that carries the load
    int32_t LoadIndex;   // position (from 0) in that beam's list for the load case
};
using FieldLoad = VeldLast;
inline constexpr int kVeldLastLengte = 122;

// Sub-list elements whose fields belong to other parts of the program; the
// model keeps their stored bytes.
struct VeerRecord { uint8_t bytes[22]; };               // spring
struct VerplaatsingRecord { uint8_t bytes[10]; };       // prescribed displacement
struct SteunpuntDataRecord { uint8_t bytes[16]; };      // support data
struct VoorgWapeningRecord { uint8_t bytes[220]; };     // prescribed reinforcement range
struct WapVerloopElement { uint8_t bytes[36]; };        // element of a reinforcement course
// Reinforcement course item: its own element list (36-byte elements).
struct WapVerloopItem {
    VrDynArray* elementen;
    uint8_t rest[32];
};

// A beam in the beam table: the stored record and its own sub-lists
// (null until created; freed by the model).
struct Balk {
    BalkRecord rec;
    VrDynArray* velden;            // float span lengths, max 250
    VrDynArray* sectoren;          // Sector, max 252
    VrDynArray* veren;             // VeerRecord, max 252 (beams of kind 1)
    VrDynArray* verplaatsingen;    // VerplaatsingRecord, max 252 (kind 1)
    VrDynArray* veldlastLijsten;   // 80 descriptors of VeldLast lists, one per load case
    VrDynArray* onderverdeling;    // OnderverdelingsPunt, max 252
    VrDynArray* voorgWapening;     // VoorgWapeningRecord, max 10000
    VrDynArray* verlopen;          // WapVerloopItem, max 500
    uint8_t looptijd[36];          // run-time bytes of other parts, never stored
    VrDynArray* steunpuntData;     // SteunpuntDataRecord, max 252 (kind 1)
};

static_assert(std::is_trivially_copyable_v<AlgGeg> && std::is_trivially_copyable_v<Balk> &&
              std::is_trivially_copyable_v<SteunpuntType> && std::is_trivially_copyable_v<Sector>);

// Keyword lists of the enumerated fields.
extern const char* const kKwCalculationType[6];
extern const char* const kKwStandard[3];
extern const char* const kKwWeightCalculation[2];
extern const char* const kKwExistingBuilding[2];
extern const char* const kKwPriorTo2003[2];
extern const char* const kKwAlterationRejection[2];
extern const char* const kKwNoYes[2];
extern const char* const kKwMaterialType[19];
extern const char* const kKwVrijheid[4];
extern const char* const kKwSpringType[4];
extern const char* const kKwCoordinateSystem[2];
extern const char* const kKwHingeEnd[2];
