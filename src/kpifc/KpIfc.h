// KpIfc.h - the IFC link: the records exchanged with the IFC manager's database through our plug-in
// interface (kpifc_plugin.h), loading the plug-in, and the save synchronisation of a linked project.
#pragma once

#include <array>
#include <functional>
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

// ---- the change processing after opening a linked project ----------------------------------------

// The names of a sector as a record holds them: section name, material name and description, material type.
void IfcSync_VulStaafNamen(KpModel& m, const Sector& s, IfcStaafRecord& r);
// Equal section name, material name and material type.
bool IfcStaaf_NamenGelijk(const IfcStaafRecord& a, const IfcStaafRecord& b);

// The model support a stored support record stands for: the record's point projected on the axis of the beam
// with its beam number; false when there is no such beam or the point does not fall on it. The position along
// the beam (rounded to 0.001 m, kept within the beam) and the eccentricity (the point's distance to the left of
// the axis less the section's own eccentricity there, rounded to 0.001 m) come from the point; the other fields
// are those of `basis` (a new support: type 1).
// A point outside the model (not finite, outside the model's coordinate range, or farther from the axis of its beam
// than the grillage's size, as an eccentricity) gives false too: such a record is left out and said.
bool IfcSync_BepSteunpunt(KpModel& m, const IfcSteunpuntRecord& r, const Steunpunt& basis, Steunpunt& uit);
// Whether a support record's point lies in the model: finite, in the model's coordinate range and, when it projects
// on the axis of its beam, no farther from it than the grillage's size. A point off every beam is in the model.
bool IfcSteunpunt_PuntGeldig(KpModel& m, const IfcSteunpuntRecord& r);
// Beam, type and id equal, eccentricities and positions within 0.001.
bool IfcSync_SteunpuntGelijk(const Steunpunt& a, const Steunpunt& b);
// A stored record that no model support carries: the nearest model support without an id within 0.01 m of the
// record's point takes the record's id. False when there is none.
bool IfcSync_KoppelSteunpunt(KpModel& m, const IfcSteunpuntRecord& r);
// A stored record as a new model support: 1 added, 0 its point lies on no beam, -1 the table is full.
int IfcSync_VoegSteunpuntToe(KpModel& m, const IfcSteunpuntRecord& r);

// The material of a database record (0-based index in the model's table): a material of that name and type in
// the model; else the material library's record of that name for the record's type, else the library's standard
// material of the type named by the record's description; added to the table. -1 when the table is full.
int IfcMateriaal_ZoekOfMaak(KpModel& m, const IfcStaafRecord& r);
// The section of a database record with material `materiaal` (0-based): a section of that name and material in
// the model; else a new section that copies section `oud` (its concrete data with it) and takes the name, the
// library's values of that name when the library knows it, and the material. -1 when none could be made.
int IfcDoorsnede_ZoekOfMaak(KpModel& m, const IfcStaafRecord& r, int materiaal, int oud);

// Reads the calculation's records into the stored lists (the plug-in's guid must name the model's database).
bool IfcSync_LeesDatabase(void* venster, KpModel& m);
// Applies what changed in the database to the model: sections and materials of changed sectors, moved, new and
// removed supports; one undo step, the report "IfcSectChg.txt" in the work folder and the question whether to
// show it. 1 when the model changed, 0 when nothing changed or the database is another one.
int IfcSync_VerwerkWijzigingen(void* venster, KpModel& m);
// After opening a project: the stored lists are emptied; a linked project reads the database and applies it.
void IfcSync_Controleer(void* venster, KpModel& m);
// The report's path.
std::string IfcSync_RapportPad();

// The first node within 0.001 m of (x, y), else a new node; -1 after message 1237 when the table is full.
int IfcSync_Knoop(KpModel& m, double x, double y);

// ---- the requests of the IFC manager (1202 build the model, 1211 open or refresh a project) ---------------

// The request's data: int32 size at 0, the project path (260 bytes) at 4, IfcProjID at 392, IfcCalcID at 396,
// the database guid (48 bytes) at 424 when the size is larger than 471.
inline constexpr int kIfcCopyDataLengte = 472;
struct IfcCopyData {
    std::string pad;
    int32_t projId = 0;
    int32_t calcId = 0;
    std::string guid;  // empty when the request has none
};
// False for a frame shorter than 472 bytes, a size field that is not the frame's length or smaller than 400,
// a path without a terminator or an empty path.
bool IfcCopyData_Lees(const std::string& frame, IfcCopyData& uit);
std::string IfcCopyData_Maak(const IfcCopyData& d);

// What the requests ask of the application; every member may be empty (the headless defaults in brackets).
struct IfcDiensten {
    std::function<void()> naarVoren;                          // the main window to the front
    std::function<bool()> nieuwProject;                       // [a new project without beams]
    std::function<bool()> verlaatProject;                     // the save question [yes]
    std::function<bool(const std::string&)> openProject;      // [LeesProject]
    std::function<bool(const std::string&)> bewaarProject;    // [SchrijfProject]
    std::function<void()> naModel;                            // windows rescaled, command 20301
};
// 1202: a new project built from the calculation's beam and support records. 1 done, 0 refused or stopped.
int IfcSync_Laden(void* venster, const IfcCopyData& d, const IfcDiensten& diensten);
// 1211: the open project refreshed from the database, or the named project opened (which runs the check).
int IfcSync_Verzoek(void* venster, const IfcCopyData& d, const IfcDiensten& diensten);

// The answer to request 1202 or 1211 of the socket: 0 for a frame IfcCopyData_Lees refuses and for 1211 naming
// no project file; else the routine's result.
int32_t IfcSync_Antwoord(void* venster, int32_t code, const std::string& frame, const IfcDiensten& diensten);

// Tells every IFC manager that listens on a socket "kpifc_beheer*.sock" in the runtime folder that the database
// changed (request 30001). The number of managers told.
int IfcVenster_Melden();
inline constexpr int kIfcMelding = 30001;

// Starts `programma` with one argument without waiting for it (the report is shown with "xdg-open"). 1 started.
int StartProgramma(const std::string& programma, const std::string& argument);

// Installs the IFC link's save and open hooks of the project file. `uitstellen` (may be empty: the check runs
// at once) runs the check of a linked project after the opening has finished: the application posts it to its
// event loop, so that the changes it applies leave the project modified.
void IfcInstalleer(std::function<void(std::function<void()>)> uitstellen = {});
