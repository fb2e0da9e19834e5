// kplib_settings.h - the common library's settings store: settings files by section and key, the registry file, the program family.
//
// Every settings file ("kplmt.xml", "kplmt.ini", "vrwin.xml", "VrIniFile.xml",
// the registry replacement "registry.xml") has one XML layout:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <settings>
//     <section name="Settings">
//       <value key="KantlijnBoven">10</value>
//     </section>
//   </settings>
//
// Section and key names compare without regard to ASCII case and keep the
// spelling they were first written with. A file is read on first use and kept
// in memory; setters change the memory copy and mark it changed; a flush
// (VR_SettingFlushIniOrXmlFile, VR_SettingEndXML, FlushProgramXmlFile, and at
// process exit for every changed file) writes it atomically: a temporary file
// in the same folder, then a rename over the old one. A file that cannot be
// parsed is renamed to "<name>.damaged" (".damaged2", ... when taken), a
// message says so, and the program goes on with defaults. A file that exists
// but cannot be read is never overwritten.
//
// A bare file name (no folder) lies in the program's settings folder
// (VR_GetAppDataDir() + "Korvane Structural Analysis/"); a path is used as it
// is, with "\" read as "/". Numbers are written and read in the C locale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- string, integer and double values -------------------------------------------------

// Copies the stored value (or the default) into buffer (size bytes, always
// terminated); returns the length copied. flags is unused (0).
int VR_SettingGetString(const char* section, const char* key, const char* def, char* buffer, int size,
                        const char* file, int flags = 0);
std::string VR_SettingGetString(const char* section, const char* key, const char* def, const char* file);
int VR_SettingGetInt(const char* section, const char* key, int def, const char* file);
double VR_SettingGetDouble(const char* section, const char* key, double def, const char* file);
bool VR_SettingSetString(const char* section, const char* key, const char* value, const char* file);
bool VR_SettingSetInt(const char* section, const char* key, int value, const char* file);
bool VR_SettingSetDouble(const char* section, const char* key, double value, const char* file);
// Reads a double into *out (the default when absent); returns true when the key exists. The first argument is unused (0).
bool VR_SettingPrivDbl(int unused, const char* section, const char* key, double def, double* out, const char* file);
// Writes a string value (the private-profile form).
bool VR_SettingPrivStr(const char* section, const char* key, const char* value, const char* file);
// Reads a string value in the private-profile form: the stored value or the default (kept whole,
// commas included) into buffer; returns the length copied. The first argument is unused (0).
int VR_SettingPrivStr(int unused, const char* section, const char* key, const char* def, char* buffer, int size,
                      const char* file);
// True when the section holds the key / when the section exists.
bool VR_SettingHasKey(const char* section, const char* key, const char* file);
bool VR_SettingHasSection(const char* section, const char* file);
// Removes a key; true when it existed.
bool VR_SettingDeleteKey(const char* section, const char* key, const char* file);

// Rectangles ("left,top,right,bottom") and window placements
// ("length,flags,showCmd,minX,minY,maxX,maxY,left,top,right,bottom").
struct VrRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const VrRect&) const = default;
};
struct VrWindowPlacement {
    uint32_t length = 44;
    uint32_t flags = 0;
    uint32_t showCmd = 5;
    int32_t minX = 0, minY = 0;
    int32_t maxX = 0, maxY = 0;
    VrRect normal{0, 0, 800, 600};
    bool operator==(const VrWindowPlacement&) const = default;
};
VrRect VR_SettingGetRect(const char* section, const char* key, const VrRect& def, const char* file);
bool VR_SettingSetRect(const char* section, const char* key, const VrRect& value, const char* file);
VrWindowPlacement VR_SettingGetWndPlacement(const char* section, const char* key, const VrWindowPlacement& def,
                                            const char* file);
bool VR_SettingSetWndPlacement(const char* section, const char* key, const VrWindowPlacement& value, const char* file);

// ---- files --------------------------------------------------------------------------------

// Opens a settings file for use (reads it when it is not in memory yet); the first argument is unused.
bool VR_SettingStartXML(const char* unused, const char* file);
// Writes the file when write is non-zero and it changed, then drops it from memory; true on success.
bool VR_SettingEndXML(const char* file, int write);
// Writes the file now when it changed; true on success (or nothing to write).
bool VR_SettingFlushIniOrXmlFile(const char* file);
// Writes every changed settings file; true when all succeeded.
bool VR_SettingFlushAll();
// The full path a file argument resolves to.
std::string VR_SettingResolveFile(const char* file);
// The kind of a settings file by its name: 1 an ini name (".ini"), 3 an XML name (".xml"), 0 any other.
// Both kinds are kept in the one layout described at the top of this header.
int VR_SettingGetFileType(const char* file);

// The program settings file ("kplmt.xml" for family 4) and its flush.
const char* GetProgramXmlFile();
// Redirects the program settings file (the self-test's copy); null or "" goes back to the family's file.
void ReSetProgramXmlFileLocation(const char* file);
bool FlushProgramXmlFile();

// General settings of the program (in the program settings file).
std::string GetAlgInstStr(const char* section, const char* key, const char* def);
bool SetAlgInstStr(const char* section, const char* key, const char* value);
int iGetAlgInstStr(const char* section, const char* key, int def);
bool iSetAlgInstStr(const char* section, const char* key, int value);
float fGetAlgInstStr(const char* section, const char* key, float def);
// The value is formatted with the printf format given (C locale), "%g" when null.
bool fSetAlgInstStr(const char* section, const char* key, float value, const char* format);

// Nesting counter around serialised groups.
int VR_SettingSetIndentSerializeIncr();
int VR_SettingSetIndentSerializeDecr();
int VR_SettingGetIndentSerialize();

// ---- program family ---------------------------------------------------------------------

// 4 for this program.
int VR_SettingGetCurrentFamilie();
void VR_SettingSetCurrentFamilie(int family);
// A custom-made family keeps its folders apart (never for this program's family).
bool VR_IsCurrentFamilieMaatwerk();
// Group name of a family ("Kplmt" for 4), the settings group of the current family.
const char* KPLIB_GetAppGroupName(int family);
const char* VR_SettingGetCurrentSettingsGroep();
const char* VR_SettingGetCurrentPakketSubDir();
void VR_SettingSetCurrentPakketSubDir(const char* subDir);
const char* VR_SettingGetCurrentPakketLibraryDir();
// The settings file name of a family ("kplmt.xml" for 4).
const char* VR_SettingGetFamilieXmlName(int family);

// ---- registry replacement ---------------------------------------------------------------

// The values the program keeps under "Software\Korvane Structural Analysis\..." live in the
// settings file "registry.xml": the key path (with "\") is the section, the value name the key.
// Root keys are ignored (one file for the user). Types: 1 string, 4 32-bit number.
inline constexpr uint32_t VR_REG_SZ = 1;
inline constexpr uint32_t VR_REG_DWORD = 4;
bool VR_ReadRegistryValue(const void* rootKey, const char* subKey, const char* valueName, uint32_t* typeOut,
                          void* buffer, uint32_t* size);
bool VR_WriteRegistryValue(const void* rootKey, const char* subKey, const char* valueName, uint32_t type,
                           const void* data, uint32_t length);
const char* VR_GetRegistryFile();

namespace kplib {

// What happened to a damaged or unreadable settings file (for messages and tests).
struct SettingsProblem {
    std::string file;       // the file that could not be used
    std::string keptAs;     // where the damaged file was moved; empty when it stayed in place
    std::string message;    // the text shown
};
const std::vector<SettingsProblem>& SettingsProblems();

// Drops every settings file from memory without writing (tests; a new run).
void SettingsDiscardAll();
// Forgets cached folder and family state as well (tests).
void SettingsResetForTests();

}  // namespace kplib
