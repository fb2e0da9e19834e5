// Texts and small files helpers of the shell: calculation-type names, the characters of numeric entries, the
// last used folders, the user information, file searches, the combination types used (self-test lines) and
// the names of the combination types of the XML result export.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The float-entry characters with the decimal separator first ("..,+-0123456789eE " with '.' replaced), and the
// integer-entry characters.
std::string GetFloatInvoerTekens();
std::string GetIntInvoerTekens();

// Line i of "TXT_BERTYPE_TEKSTEN" (at most 39 characters); the names of types 1..7 whose bit (number - 1) is set
// in `bits` and whose number is at least `eerste`, joined by ", ".
std::string BerTypeNaam(int i);
std::string BerTypeNamenLijst(int bits, int eerste);

// The folder of `pad`: kinds 0 and 2 become "ProjektDir" of the user settings, kind 1 "LastBibFile" of section
// "FILE-INFO" of the program settings (the file name); nothing for the file-system root.
void BewaarLaatsteMap(const std::string& pad, int soort);
void BewaarLaatsteBibliotheek(const std::string& bestand);

// "UserInfo" of the user settings: project number, project name, structural engineer, principal (the given
// values are the defaults; nothing is read in the automatic self-test).
struct LmtGebruikersInfo {
    std::string projectNummer, projectNaam, constructeur, opdrachtgever;
};
void LeesGebruikersInfo(LmtGebruikersInfo& info);
void BewaarConstructeur(void* owner, const std::string& tekst);
void BewaarOpdrachtgever(void* owner, const std::string& tekst);
void BewaarProjectInfo(void* owner, const std::string& nummer, const std::string& naam);

// The files matching the ';'-separated patterns (at most 15) in the ';'-separated folders (at most 50), and
// with `submappen` in every subfolder of the first folder; false when one could not be added.
bool Bestanden_Zoek(const std::string& mappen, const std::string& patronen, bool submappen, std::vector<std::string>& lijst);

// The combination types used by the self-test files (0..148 can be marked; 149 never).
void Combinaties_MarkeerTypeGebruikt(int i);
void Combinaties_WisGebruikteTypen();
bool Combinaties_IsTypeGebruikt(int i);
// "%-40.40s  " of the project name, then a cell of four characters per type ("%3d " for a marked base type,
// "%3d*" for another marked type, blank when not marked): the base types' cells in type order, the others after
// " | "; the line ends with "\n". The second form writes it to the file (false when the file is missing).
std::string CombinatieTypenRegel(const std::string& naam);
bool SchrijfCombinatieTypenRegel(std::FILE* f, const std::string& naam);

// The name of a combination type in the XML result export: entry (code - 2) of the ten names "Fundamental" ..
// "Earthquake" for codes 2 to 11, "Quasi - Permanent" for 22 and 23; empty for other codes.
extern const char* const g_CombinatieTypeNamen[10];
std::string XmlCombinatieTypeNaam(int code);
