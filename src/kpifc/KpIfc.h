// KpIfc.h - the IFC link: the records exchanged with the IFC manager's database through our plug-in
// interface (kpifc_plugin.h), loading the plug-in, and the save synchronisation of a linked project.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"

// One beam sector in the database (220 bytes).
struct IfcStaafRecord {
    int32_t grootte = 220;
    int32_t elementId = 0;
    std::array<uint8_t, 8> vrij8{};
    int32_t balkNr = 0;  // 1-based beam number; consecutive records of one number are its sectors
    std::array<uint8_t, 12> vrij20{};
    int32_t materiaalType = 0;
    std::string profiel;          // 48 bytes
    std::string materiaalOmschr;  // 48 bytes
    std::string materiaalNaam;    // 48 bytes
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t ongewijzigd = 0;  // stored list: 1 unchanged, 0 changed
    std::array<uint8_t, 4> vrij216{};
    bool operator==(const IfcStaafRecord&) const = default;
};
inline constexpr int kIfcStaafLengte = 220;

// One support in the database (116 bytes).
struct IfcSteunpuntRecord {
    int32_t grootte = 116;
    int32_t elementId = 0;
    int32_t nul8 = 0;
    std::array<uint8_t, 8> vrij12{};
    int32_t balkNr = 0;
    std::string omschrijving;  // 64 bytes; ".V." for a support the program made
    double x = 0, y = 0;
    int32_t nul104 = 0;
    std::array<uint8_t, 4> vrij108{};
    int32_t gemerkt = 0;
    bool operator==(const IfcSteunpuntRecord&) const = default;
};
inline constexpr int kIfcSteunpuntLengte = 116;

// The byte images (texts cp1252, NUL-padded; numbers little-endian) and back; UitBytes is false when
// the size field is not the record's size.
void IfcStaaf_NaarBytes(const IfcStaafRecord& r, uint8_t* b);
bool IfcStaaf_UitBytes(const uint8_t* b, IfcStaafRecord& r);
void IfcSteunpunt_NaarBytes(const IfcSteunpuntRecord& r, uint8_t* b);
bool IfcSteunpunt_UitBytes(const uint8_t* b, IfcSteunpuntRecord& r);

// The last records read from or written to the database; kept in memory for the open project and filled
// from the database when a linked project opens.
struct IfcOpslag {
    std::vector<IfcStaafRecord> staven;
    std::vector<IfcSteunpuntRecord> steunpunten;
    bool onderdrukOpslaan = false;  // suppresses the save synchronisation
};
IfcOpslag& GetIfcOpslag();
inline constexpr int kIfcMaxRecords = 99999;

// The plug-in, loaded at every use. The missing plug-in's message "Can't load IfcDll:%s, check
// installation" is shown when `melden` is set (once per user action); the "loaded" mark decides
// whether the database is closed at program end.
struct IfcDll;
bool IfcDll_Laad(void* venster, bool melden);
bool IfcDll_IsGeladen();
// Whether the plug-in works on the model's database (a missing plug-in counts as the same database).
bool IfcDll_IsZelfdeDatabase(void* venster, const KpModel& m, bool melden);
// Writes (vlag 0) or deletes (vlag 1) one record; false when the plug-in or the operation is missing.
bool IfcDll_SchrijfStaaf(void* venster, const KpModel& m, IfcStaafRecord& r, int vlag);
bool IfcDll_SchrijfSteunpunt(void* venster, const KpModel& m, IfcSteunpuntRecord& r, int vlag);
// Reads the calculation's beam and support records into the stored lists; false (with a message) when a
// load fails, reports more records than the table holds or records of a wrong size.
bool IfcDll_LeesStavenEnSteunpunten(void* venster, const KpModel& m);
// Closes the database at program end when the plug-in was loaded.
void IfcDll_SluitDatabase(void* venster);

// The save synchronisation of a plain save of a linked project: every sector and support written when new
// or changed, records of removed sectors and supports deleted. 1 done (or nothing to do), 0 when the
// plug-in or one of its operations is missing.
int IfcSync_Opslaan(void* venster, KpModel& m);
