// The XML project file: the whole project written or read group by group (LaadProjectXml, XmlProjectUitwisselen).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CVrArchive.h"
#include "KpModel.h"

// How an XML file is read when the file names no template: 0 into a new
// project, 1 into the current one. The application installs the question
// (dialog "XML-Import"); without it, and in an unattended run, the header's
// method holds.
using KpXmlImportVraag = int (*)(int voorstel);
void KpZetXmlImportVraag(KpXmlImportVraag fn);

// The steel groups of the project (the steel input: general data, elements and their member data), installed by
// the steel core: written and read after the load combinations. Without it an XML file carries no steel data.
using KpStaalXmlHaak = bool (*)(CVrArchive& ar, KpModel& m);
void KpZetStaalXml(KpStaalXmlHaak fn);

// Writes (storing) or reads the XML project file at path (kind 1, the whole
// project). noAsk: read into a new project without asking. Reading builds the
// project in a copy and puts it in place of g_Model only when the file could
// be opened and its root is right; record problems are messages (the result
// is false when an error was collected). The messages go to `meldingen` when
// given, else to the message interface under "XML-Import/export".
bool LaadProjectXml(const std::string& path, std::vector<VrArchiveMelding>* meldingen, bool storing = false,
                    bool noAsk = true);

// Reads an XML project from text (into a new project), as LaadProjectXml reads a file.
bool LaadProjectXmlTekst(std::string_view tekst, std::vector<VrArchiveMelding>* meldingen);

// The group sequence over an open archive (root set up, header exchanged).
// templateNaam: the header's template (reading); importMethode in and out.
bool XmlProjectUitwisselen(CVrArchive& ar, KpModel& m, const std::string& path, const std::string& templateNaam,
                           int& importMethode, float fileVersion, bool noAsk);

// Groups of the loads and sections (XML; the binary file has its own records).
bool XmlLoadGeneratorData(CVrArchive& ar, KpModel& m);
bool XmlLoadCases(CVrArchive& ar, KpModel& m);
bool XmlFieldLoads(CVrArchive& ar, KpModel& m);
bool XmlLoadCombinations(CVrArchive& ar, KpModel& m);
bool XmlLoadCombinationSets(CVrArchive& ar, KpModel& m);
bool XmlSections(CVrArchive& ar, KpModel& m, float fileVersion);

// 1 + the index of the last term with a load case and a factor above 1e-4 in magnitude.
int CombinatieAantalTermen(const LoadCombination& c);
// Whether the concrete check is active (CalculationType with bit 1, 32 or 128).
bool IsBetonToetsing(const KpModel& m);
