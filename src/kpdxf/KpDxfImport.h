// KpDxfImport.h - grid lines and beams from a DXF drawing.
//
// The user names a layer per kind of element (grid lines, beams) and where their names are found
// (loose texts, extended data, block attributes or groups). The graphics library reads the LINE
// entities with their names (dazar_dxf.h); this module sorts them by name, moves them to the chosen
// origin (offering to move a far-away drawing to 0,0), merges them with the model by the chosen mode
// and gives every beam end a reference: a crossing of grid lines or a node, made where needed. DXF
// coordinates are millimetres, the model's metres.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"
#include "dazar_dxf.h"

// Where the lines of one kind of element and their names are found (stored image 208 bytes).
struct DxfInLaagInstellingen {
    std::string Laag;       // layer of the lines (31 characters)
    int32_t Tekst = 0;      // names from loose texts
    std::string TekstLaag;  // layer of those texts
    int32_t Xdata = 0;      // names from extended data
    std::string XdataCode;  // application code
    int32_t Block = 0;      // names from a block attribute
    std::string BlockNaam;
    std::string BlockAtt;
    int32_t Group = 0;      // names from groups
    std::string GroupCode;  // the groups' name prefix
    bool operator==(const DxfInLaagInstellingen&) const = default;
};

// The import settings (stored image 280 bytes + two layer blocks).
struct DxfInInstellingen {
    std::string Bestand;   // DXF file (259 characters)
    int32_t Mode = 0;      // 0 new project, 1 add to the current project, 2 replace in it
    int32_t Stram = 0;     // read grid lines
    int32_t balken = 0;    // read beams
    float Xpos = 0;        // origin, mm
    float Ypos = 0;
    DxfInLaagInstellingen stram;  // grid lines (keys with prefix "Stram")
    DxfInLaagInstellingen balk;   // beams (keys with prefix "Balk")
    bool operator==(const DxfInInstellingen&) const = default;
};

inline constexpr int kDxfInAlgLengte = 280;
inline constexpr int kDxfInLaagLengte = 208;

// The settings to and from the project's stored images (texts cp1252, fields little-endian), through
// one field table shared with the settings store.
void DxfIn_NaarBytes(const DxfInInstellingen& s, std::array<uint8_t, kDxfInAlgLengte>& alg,
                     std::array<std::array<uint8_t, kDxfInLaagLengte>, 2>& lagen);
DxfInInstellingen DxfIn_UitBytes(const std::array<uint8_t, kDxfInAlgLengte>& alg,
                                 const std::array<std::array<uint8_t, kDxfInLaagLengte>, 2>& lagen);
// The settings from and to section "DXFIN" of the settings store (reads take the current values as
// defaults; the origin is written "%.0f").
void DxfIn_LeesInstellingen(DxfInInstellingen& s);
void DxfIn_SchrijfInstellingen(const DxfInInstellingen& s);
// "LastDir" of section "DXFIN": the folder of a chosen file, kept when it is not the file-system root.
void DxfIn_BewaarLaatsteMap(const std::string& bestand);
std::string DxfIn_LaatsteMap();

// Sort order of the names: an empty (or blank) name after every other; two names that begin with a
// digit by their leading number (equal numbers by text); otherwise by text (byte order). <0, 0, >0.
int DxfImport_VergelijkNamen(const std::string& a, const std::string& b);

// One import run on a model with its settings (the working copy; the origin may change when the
// drawing is moved to 0,0). 1 success; 0 when the file cannot be read, the import was cancelled or
// stopped, or the layers hold polylines or lines outside the XY plane (message 53065).
int DxfImportUitvoeren(KpModel& m, DxfInInstellingen& s, const std::string& bestand);

// The same on a document already opened (kpg_Dxfin_Open or kpg_Dxfin_OpenTekst); it is closed.
int DxfImportDocument(KpModel& m, DxfInInstellingen& s, DxfDocument& doc);

// The steps, for the tests: a grid line, a beam (1 go on, 0 stop) and a node at a plan point in m
// (its index, -1 when the node table is full: message 53015 with the capacity).
int DxfImport_Stramien(KpModel& m, const DxfInInstellingen& s, DxfLijn lijn);
int DxfImport_Balk(KpModel& m, const DxfInInstellingen& s, DxfLijn lijn);
int DxfImport_Knoop(KpModel& m, double x, double y);

// The import command on the project's copy of the settings: the frame first runs the dialog (53001)
// and the question to leave the current project in mode 0; then this registers one undo step (the
// whole import is one Ctrl+Z), copies the settings back and runs the import. 1 when it succeeded.
int DxfImport_Opdracht(KpModel& m, DxfInInstellingen& projectKopie, const DxfInInstellingen& werkKopie);
