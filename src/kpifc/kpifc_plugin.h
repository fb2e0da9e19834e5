// kpifc_plugin.h - the plug-in interface of the IFC link: six C functions bound by plain names from a
// shared library that is loaded by name at every use (libkpifc_sqlite.so beside the program or on the
// library path; KPLMT_IFC_LIB names another file). Records cross it as the fixed little-endian byte
// layouts of 220 bytes (a beam sector) and 116 bytes (a support); see KpIfcRecords.h.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" {
// Writes the guid of the database the plug-in works on (at most `grootte` bytes with the terminator).
using IfcReadDBguidFn = int (*)(void* venster, char* guid, int32_t grootte);
// Closes the database.
using IfcDBcloseFn = int (*)(void* venster);
// Fills up to `max` records of `recordGrootte` bytes of the calculation and sets *aantal; 0 on failure.
using IfcLoadFn = int (*)(void* venster, int32_t calcId, uint8_t* records, int32_t max, int32_t recordGrootte,
                          int32_t* aantal);
// Saves (vlag 0; a record with element id 0 is new and gets its id filled in) or deletes (vlag 1) one record.
using IfcSaveFn = int (*)(void* venster, int32_t projId, int32_t calcId, uint8_t* record, int32_t vlag);
}

inline constexpr const char* kIfcPluginNaam = "libkpifc_sqlite.so";
inline constexpr const char* kIfcReadDBguid = "IfcReadDBguid";
inline constexpr const char* kIfcDBclose = "IfcDBclose";
inline constexpr const char* kIfcLoadZebStaven = "IfcLoadZebStaven";
inline constexpr const char* kIfcLoadZebSteunp = "IfcLoadZebSteunp";
inline constexpr const char* kIfcSaveZebStaaf = "IfcSaveZebStaaf";
inline constexpr const char* kIfcSaveZebSteunp = "IfcSaveZebSteunp";

// The reference plug-in's database (libkpifc_sqlite.so; the stand-in manager kpifc_beheer works on the same
// file): KPIFC_DB, else "kpifc.sqlite" under KPLMT_HOME, else in the current folder. Beam and support records
// are kept as their byte images with the row id as element id, per calculation; table "schrijf" counts every
// save or delete of the plug-in.
inline std::string KpIfcDatabasePad()
{
    if (const char* p = std::getenv("KPIFC_DB"); p && *p)
        return p;
    if (const char* h = std::getenv("KPLMT_HOME"); h && *h)
        return std::string(h) + "/kpifc.sqlite";
    return "kpifc.sqlite";
}
inline constexpr const char* kKpIfcDatabaseSchema =
    "CREATE TABLE IF NOT EXISTS info(guid TEXT);"
    "CREATE TABLE IF NOT EXISTS staaf(id INTEGER PRIMARY KEY AUTOINCREMENT, calc INTEGER, rec BLOB);"
    "CREATE TABLE IF NOT EXISTS steunp(id INTEGER PRIMARY KEY AUTOINCREMENT, calc INTEGER, rec BLOB);"
    "CREATE TABLE IF NOT EXISTS schrijf(n INTEGER);"
    "INSERT INTO info(guid) SELECT '{00000000-0000-4000-8000-00000000000A}' WHERE NOT EXISTS(SELECT 1 FROM info);"
    "INSERT INTO schrijf(n) SELECT 0 WHERE NOT EXISTS(SELECT 1 FROM schrijf);";
