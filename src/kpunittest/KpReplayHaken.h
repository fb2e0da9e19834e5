// What a replayed project adds to the self-test beyond its run: the XML-import test of a project in a test XML
// folder, the IO copy of a project in an IO-test folder, the model counts line of the "alg" report, the steel
// unity-check line of the "res" report with the combination types of the "omh" report, and message lines
// appended to the project's reference output.
#pragma once

#include <string>
#include <vector>

#include "kpio_file.h"

struct KpModel;

namespace kpunittest {

// A folder of the tests whose binary projects are tested through the XML file beside them ("<name>.lmw.xml"):
// a folder named "xml_testing" on the path (case ignored, either separator), as "io_testing" marks the IO test.
bool IsXmlTestMap(const std::string& project);

// Appends "\r\n" and the text (with "\r\n" added when it has 3 or more characters and does not end so) to the
// reference output of the project under test (the reference file of the self-test's parameter record).
void SchrijfRefUitvoer(const std::string& tekst);

// The XML-import test: reads the binary project, then "<project>.xml" over it. When the XML file is missing or
// cannot be read, "Error tijdens XML import" and the reader's messages go to the reference output. 1 when both
// were read, else 0.
int XmlImportTest(const std::string& project);

// The IO test: in IO-test mode a project in an "io_testing" folder is read, saved again as `kopie` (the replay
// gives "<project>_IO_Test.lmw" in the results folder) and the model cleared; `pad` becomes the copy, which the
// replay then tests (and removes). Outside IO-test mode the IO flag is switched off and `pad` stays. False when a
// step failed.
bool MaakIoTestKopie(std::string& pad, const std::string& kopie);

// The counts line of the "alg" report for the open model (name cut or padded to 40).
std::string AantallenRegel(const KpModel& m, int staafVolgorde, const std::string& naam);
bool SchrijfAantallen(VR_HANDLE alg, const KpModel& m, int staafVolgorde, const std::string& naam);

// The steel results of a replayed project: the highest unity check of the whole structure and that of every
// steel element (-2 where there is none).
struct ReplayStaal {
    float hoogste = -2.0f;
    std::vector<float> perElement;
};
// "%-40.40s   UcStl %s\r\n" with the unity checks as "%8.3f".
std::string UcRegel(const std::string& naam, const ReplayStaal& s);

}  // namespace kpunittest
