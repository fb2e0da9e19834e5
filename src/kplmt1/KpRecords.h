// Record routines of the model records: each exchanges one record with the archive in binary or XML mode.
#pragma once

#include <cstdint>
#include <vector>

#include "CVrArchive.h"
#include "KpModelRecords.h"
#include "VrArchiveFields.h"

// Record routines (true on success). In binary mode the record starts with
// its "-RecLen" field; the identifier byte is the caller's.
bool XmlGeneral(CVrArchive& ar, AlgGeg& rec);
bool XmlGridLine(CVrArchive& ar, Stramien& rec);
bool XmlNode(CVrArchive& ar, Knoop& rec, int identifier);
bool XmlNodeBinair(CVrArchive& ar, Knoop& rec);
// A node's coordinates on multiples of 0.0001 (floor(v / 0.0001 + 0.5) * 0.0001), as both readers keep them.
void KnoopOpRaster(Knoop& k);
bool XmlMaterial(CVrArchive& ar, int norm, int identifier, Materiaal& rec);
bool XmlSupportType(CVrArchive& ar, SteunpuntType& rec);
bool XmlSupport(CVrArchive& ar, Steunpunt& rec);
// beamNumber: the 0-based index the XML reader presets as BeamID.
bool XmlBeam(CVrArchive& ar, BalkRecord& rec, int beamNumber);
// XML: first "BeamID" and "SectorID" (index + 1 in the file; on reading the
// 0-based indexes, -1 when absent). slabKey: "SlabID" is exchanged in XML.
bool XmlSector(CVrArchive& ar, Sector& rec, int* beamIndex, int* sectorIndex, bool slabKey);
void XmlSectorIds(CVrArchive& ar, int& beamIndex, int& sectorIndex);

// An int32 field by key (the record layer's name for SerializeInt).
inline bool SerializeIntVeld(CVrArchive& ar, const char* key, int32_t& v) { return SerializeInt(ar, key, v); }

// Stored images (the record's raw form in the binary project file).
std::vector<uint8_t> AlgGeg_Image(const AlgGeg& r);
std::vector<uint8_t> Stramien_Image(const Stramien& r);
std::vector<uint8_t> Knoop_Image(const Knoop& r);
std::vector<uint8_t> Materiaal_Image(const Materiaal& r);
std::vector<uint8_t> SteunpuntType_Image(const SteunpuntType& r);
std::vector<uint8_t> Steunpunt_Image(const Steunpunt& r);
std::vector<uint8_t> BalkRecord_Image(const BalkRecord& r);
std::vector<uint8_t> Sector_Image(const Sector& r);
// Fills the record from an image of len bytes (fields beyond len keep their values).
void AlgGeg_UitImage(AlgGeg& r, const uint8_t* img, int len);
void Knoop_UitImage(Knoop& r, const uint8_t* img, int len);
void BalkRecord_UitImage(BalkRecord& r, const uint8_t* img, int len);
void SteunpuntType_UitImage(SteunpuntType& r, const uint8_t* img, int len);

// Extension points filled by other parts of the program.
//
// The material library of a norm: fills out with the library entry of that
// name and returns true, or returns false when the library has no such
// material. Without a library every read material starts from zeros.
using KpMateriaalBibliotheek = bool (*)(int norm, const char* naam, Materiaal& out);
void KpZetMateriaalBibliotheek(KpMateriaalBibliotheek fn);
KpMateriaalBibliotheek KpGetMateriaalBibliotheek();
// The library entry of that name through the installed library; false without one.
bool KpMateriaalUitBibliotheek(int norm, const char* naam, Materiaal& out);

// The settings part of the new-project values of the general data (user
// info and the "init" settings). Called before an XML "General" record is
// read; without it only the fixed new-project values are set.
using KpAlgGegInstellingen = void (*)(AlgGeg& rec);
void KpZetAlgGegInstellingen(KpAlgGegInstellingen fn);
// The settings part alone, through the installed hook (nothing without one).
void AlgGeg_LeesInstellingen(AlgGeg& rec);
// The new-project values that the XML reader gives the general data before
// reading it: everything except File and XmlExportFile.
void AlgGeg_XmlVoorinstelling(AlgGeg& rec);

// The automatic self-test of the common library (KPLIB_GetVexoTestAuto):
// the new-project date is "01/01/2000", the header's 2000-01-01 01:01.01.
void KpZetAutomatischeTest(bool on);
bool KpIsAutomatischeTest();
