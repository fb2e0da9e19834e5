// The record groups of the model in the XML project file and in the binary record stream, and the model's load and save through them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "CVrArchive.h"
#include "KpModel.h"

// The one process-wide archive of the XML project file and the XML result
// export (one document at a time).
CVrArchive& GetXmlExportArchief();

// The identifier of the record most recently read or written in a binary file.
int GetLaatsteRecordId();
void ResetLaatsteRecordId();
void ZetLaatsteRecordId(int id);

// Reading XML: message 165 (an error) for each key the current record lacks;
// true when it has them all. A new record needs the attributes that carry its
// references and magnitudes: without them it would silently become another
// record (a grid line through the origin, a support at the beam's start).
bool XmlVerplicht(CVrArchive& ar, std::initializer_list<const char*> sleutels);
// A warning (message 165, kind 2) for each key the current XML record lacks: its default is taken, and said, where
// that default may not be what the file's writer meant (a load case's self-weight factor).
void XmlOntbreektWaarschuwing(CVrArchive& ar, std::initializer_list<const char*> sleutels);
// Reading XML: when `goed` is false, message 159 (an error) naming the current
// record, the key and its text. Returns `goed`.
bool XmlWaardeGoed(CVrArchive& ar, const char* key, bool goed);
// A support position text: a finite number, the distance along the beam in m
// (a decimal comma is taken as the point), with nothing else but blanks around
// it. Whether it lies on the beam is the input check's question.
bool XmlIsPositie(const char* tekst, std::size_t n);

// Group routines in the common shape (XML: group element with record
// elements; binary writing: each record preceded by its identifier byte).
bool XmlGeneralData(CVrArchive& ar, AlgGeg& rec);                  // "GeneralData"/"General", id 17
bool XmlGridLines(CVrArchive& ar, VrDynArray* table);               // "GridLines"/"GridLine", id 111
bool XmlNodes(CVrArchive& ar, VrDynArray* table);                   // "Nodes"/"Node", id 125
bool XmlMaterials(CVrArchive& ar, int norm, VrDynArray* table);     // "Materials"/"Material", id 30
bool XmlSupportTypes(CVrArchive& ar, VrDynArray* table);            // "SupportTypes"/"SupportType", id 113
bool XmlSupports(CVrArchive& ar, VrDynArray* table);                // "Supports"/"Support", id 114
bool XmlBeams(CVrArchive& ar, KpModel& m);                          // "Beams"/"Beam"
bool XmlSectors(CVrArchive& ar, KpModel& m);                        // "Sectors"/"Sector", all beams
// One beam's sectors into the current "Sectors" group, numbered from recordNr.
bool XmlSectorsPerBalk(CVrArchive& ar, VrDynArray* sectoren, int beamIndex, int& recordNr, bool slab);
// One beam's sectors for the binary writer: identifier byte 23 before each record.
bool XmlBalkSectoren(CVrArchive& ar, VrDynArray* sectoren, int beamIndex, bool slab);

// The program name in the header of the XML files this program writes. A file
// whose header names it holds the whole project and names no template.
inline constexpr const char* kXmlProgrammaNaam = "Vededode";

// The header record "BasicData"/"Basic" (XML only).
struct KpXmlKop {
    std::string program;
    float fileVersion = 0.0f;
    float programVersion = 0.0f;
    std::string templateFileName;
    int32_t importMethod = 1;  // 0 new, 1 replace
    std::string date;
    std::string time;
};
// Writing fills date and time (2000-01-01 01:01.01 in the automatic
// self-test); reading leaves the read defaults when the group is absent.
bool XmlBasicData(CVrArchive& ar, KpXmlKop& kop);

// Extension points filled by other parts of the program.
struct KpBalkGeometrie {
    // Beam end coordinates from PositionStart, PositionEnd and EccentricityY.
    void (*bepaalCoordinaten)(KpModel& m, int beam) = nullptr;
    // The spans of a beam (option 0 after an XML read).
    void (*bepaalVelden)(KpModel& m, int beam, int option) = nullptr;
    // Whether the 1-based section is a wide-slab floor section (group code 6).
    bool (*isBreedplaatDoorsnede)(KpModel& m, int sectionId) = nullptr;
};
void KpZetBalkGeometrie(const KpBalkGeometrie& g);
KpBalkGeometrie KpGetBalkGeometrie();

// The program name and release number of the header.
void KpZetXmlProgramma(const std::string& program, float programVersion);

// Writes the model's groups to an XML project file. False (with the
// messages) when the file could not be written.
bool KpModelXmlSchrijven(const std::string& path, KpModel& m, std::vector<VrArchiveMelding>* meldingen);
// Reads an XML project file into the model: method 0 into a new model,
// 1 over the current one. The file is read into a copy; the model is
// replaced only when the file could be opened, its root is right and every
// group fitted its table. Messages about single records (unknown keywords,
// wrong IDs, unknown beams) do not stop the read but make the result false.
bool KpModelXmlLezen(const std::string& path, KpModel& m, int importMethode,
                     std::vector<VrArchiveMelding>* meldingen);

// The binary record stream of these tables: 17 general data, 125 nodes,
// 111 grid lines, 30 materials, 113 support types, 114 supports, per beam
// 112 (its 180 stored bytes), 21 span lengths and 23 sectors; 255 ends it.
bool KpModelRecordsSchrijven(CVrArchive& ar, KpModel& m);
// Reads such a stream into a copy and replaces the model only when every
// record arrived whole; otherwise the model stays as it was and melding
// names the record that failed.
bool KpModelRecordsLezen(CVrArchive& ar, KpModel& m, std::string* melding);
