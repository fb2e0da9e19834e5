// Project data beside the model tables: the concrete settings, the output block and the byte images of later subsystems.
//
// These records travel in the binary project file byte for byte. The parts
// of the program that own their fields (concrete, steel, drawing and DXF,
// the report) read and change the images; the project file keeps every
// stored byte so that a project opens exactly as it was saved.
#pragma once

#include "KpStaalUitvoerSelectie.h"
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using KpBytes = std::vector<uint8_t>;

// Sizes of the fixed blocks.
inline constexpr int kBetonAlgGegLengte = 122;   // concrete general data (record 20)
inline constexpr int kUitvoerBlokLengte = 4398;  // output block
inline constexpr int kUitvSelLengte = 594;       // print-job block (record 29)
inline constexpr int kStlAlgLengte = 46;         // steel general data (record 61)
inline constexpr int kStlInitLengte = 36;        // steel initial data (record 95)
inline constexpr int kStnpOptLengte = 96;        // support optimisation (record 32)
inline constexpr int kBelGenOudLengte = 24;      // old load-generation block (record 33)
inline constexpr int kWapInstLengte = 72;        // reinforced-section settings (record 16, first)
inline constexpr int kWapDoorsnedeLengte = 2392; // reinforced section
inline constexpr int kDxfAlgLengte = 280;        // DXF import settings (record 123)
inline constexpr int kDxfZsLengte = 208;         // DXF layer set (record 124)
inline constexpr int kDoorsnedeLengte = 870;     // cross-section (record 31)
inline constexpr int kGestProfLengte = 56;       // stacked part of a composed section (record 34)

// Offsets inside the output block.
inline constexpr int kUitvInstelling = 594;       // 226 bytes
inline constexpr int kUitvInstelling2 = 820;      // 150 bytes
inline constexpr int kUitvBelGevVlaggen = 994;    // 80 x i16
inline constexpr int kUitvCombVlaggen = 1154;     // 999 x i16
inline constexpr int kUitvDoorbuiging = 3152;     // 48 bytes
inline constexpr int kUitvMechanica = 3200;       // 1198 bytes: two head items, count, 2 x 11 items
inline constexpr int kUitvMechanicaAantal = 3296; // i16, always 11
inline constexpr int kUitvMechanicaLijst1 = 3298; // 11 x 48
inline constexpr int kUitvMechanicaLijst2 = 3826; // 11 x 48

// A cross-section: its 870 stored bytes and the stacked parts of a composed section.
struct KpDoorsnede {
    std::array<uint8_t, kDoorsnedeLengte> img{};
    std::vector<std::array<uint8_t, kGestProfLengte>> delen;
    bool operator==(const KpDoorsnede&) const = default;
};

// A reinforced section: the 2392-byte record and its three lists.
struct KpWapDoorsnede {
    std::array<uint8_t, kWapDoorsnedeLengte> img{};
    std::vector<std::array<uint8_t, 68>> staven;     // bar data, at most 30
    std::vector<std::array<uint8_t, 56>> groepen;    // bar groups, at most 30
    std::vector<std::array<uint8_t, 130>> bereiken;  // reinforcement ranges, at most 500
    bool operator==(const KpWapDoorsnede&) const = default;
};

// One drawing of the drawing settings: 332 bytes and its dimension lines (12 bytes each).
struct KpTekening {
    std::array<uint8_t, 332> img{};
    std::vector<std::array<uint8_t, 12>> maatlijnen;
    bool operator==(const KpTekening&) const = default;
};

// The drawing settings of the DXF drawing export.
struct KpTekenInstellingen {
    std::string map;  // default folder, code page 1252 bytes, at most 259
    std::vector<std::array<uint8_t, 100>> lagen;
    std::vector<KpTekening> tekeningen;
    std::vector<std::array<uint8_t, 64>> symbolen;
    std::array<uint8_t, 8> slot{};  // record 127
    bool operator==(const KpTekenInstellingen&) const = default;
};

// The project data that are not tables of the model block.
struct KpProjectData {
    KpProjectData();

    std::array<uint8_t, kBetonAlgGegLengte> betonAlgGeg{};
    std::array<uint8_t, kUitvoerBlokLengte> uitvoerBlok{};
    // The steel part of the report selection (record 73, written only when it differs from a new project's).
    StaalUitvoerSelectie staalUitvoer = StaalUitvoerSelectie_Project();

    // Steel check data (records 61-70, 72, 95); list elements keep their stored bytes. Record 72 holds the
    // Sigmabeam bulkheads at nodes (14 bytes each: node, thickness, count); a file without bulkheads has none,
    // and a reader that does not know the record passes over it.
    std::array<uint8_t, kStlAlgLengte> stlAlg{};
    std::array<uint8_t, kStlInitLengte> stlInit{};
    std::vector<KpBytes> stlMat, stlKnik, stlKip, stlDrb, stl3dKracht, stlTorsie, stlOnderflens, stlVelden,
        stlIntLig, stlSchotten;
    // Timber check lists (records 166-169; read, not written).
    std::vector<KpBytes> houtKnik, houtKip, houtDrb, houtVelden;

    std::vector<KpBytes> raster;  // record 126
    std::vector<KpDoorsnede> doorsneden;

    std::array<uint8_t, kStnpOptLengte> stnpOpt{};
    std::array<uint8_t, kBelGenOudLengte> belGenOud{};

    std::array<uint8_t, kWapInstLengte> wapInst{};
    std::vector<KpWapDoorsnede> wapDoorsneden;

    bool heeftTekenInstellingen = false;
    KpTekenInstellingen tekenInstellingen;

    std::array<uint8_t, kDxfAlgLengte> dxfAlg{};
    std::array<std::array<uint8_t, kDxfZsLengte>, 2> dxfZs{};

    bool operator==(const KpProjectData&) const = default;
};

// Little-endian access to the byte images.
int16_t KpImgI16(const uint8_t* img, int off);
int32_t KpImgI32(const uint8_t* img, int off);
float KpImgF32(const uint8_t* img, int off);
double KpImgF64(const uint8_t* img, int off);
void KpImgZetI16(uint8_t* img, int off, int16_t v);
void KpImgZetI32(uint8_t* img, int off, int32_t v);
void KpImgZetF32(uint8_t* img, int off, float v);
void KpImgZetF64(uint8_t* img, int off, double v);

// Section fields used by the project file.
inline constexpr int kDoorsnedeOmschr24 = 2;     // short description, 24 bytes
inline constexpr int kDoorsnedeType = 0;         // -Type, i16
inline constexpr int kDoorsnedeOmschrijving = 282;  // Description, 48 bytes
inline constexpr int kDoorsnedeVormType = 198;   // -ShapeType, i16
inline constexpr int kDoorsnedeAantalDelen = 386;  // -NumberStackedParts, i32
inline constexpr int kDoorsnedeMateriaal = 196;   // MaterialID, i16 (1-based)
inline constexpr int kDoorsnedeGewapendeStrook = 762;  // ReinforcedStrip, i32
inline constexpr int kDoorsnedeDelenRef = 390;   // the part-list reference (stored as 4 zero bytes)
// The output-block defaults (eleven combination-type items per result type).
void UitvoerBlok_Standaard(std::array<uint8_t, kUitvoerBlokLengte>& blok);
