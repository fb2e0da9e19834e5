// KpXmlResultaten.h - the XML result export: per selected load case and combination the node
// displacements, the support reactions and the bar end forces of an analysed project, after
// the "BasicData" header, in the group rules of the XML project file (element names in
// docs/ARCHITECTURE.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KpModel;
namespace kprekdrv {
struct KpAnalyse;
}

// The selection of the export (the dialog of template 217 fills it).
struct KpXmlExportSelectie {
    bool invoer = false;                // "XmlExportInput": the model records
    bool mechanica = true;              // "XmlExportMechanics"
    bool wapening = false;              // "XmlExportReinforcements": the concrete results
    std::vector<int32_t> belGevallen;   // per load case; empty: all
    std::vector<int32_t> combinaties;   // per combination; empty: all
};

// The program-wide selection of the XML export.
KpXmlExportSelectie& GetXmlExportUitvoerSelectie();
// Resets it: every load case (80) and combination (999) chosen, the switches as at start.
void XmlExportSelectie();
// The three switches from and to the program settings (section "XmlExport").
void XmlExportSelectieLaden();
void XmlExportSelectieBewaren();

// One result set as written and read back.
struct KpXmlResultaatSet {
    std::string soort;  // "LoadCase" or "LoadCombination"
    int nummer = 0;     // from 1
    std::string omschrijving;
    struct Knoop {
        int knoop = 0;  // from 1
        double w = 0, rx = 0, ry = 0;
    };
    struct Reactie {
        int knoop = 0;
        double rz = 0, mx = 0, my = 0;
    };
    struct Staaf {
        int staaf = 0;                  // from 1
        double begin[6]{}, eind[6]{};   // local Fx, Fy, Fz, Mx, My, Mz
    };
    std::vector<Knoop> verplaatsingen;
    std::vector<Reactie> reacties;
    std::vector<Staaf> staven;
};

// The sets of an analysis that the selection asks for, in the form they are written.
std::vector<KpXmlResultaatSet> KpXmlResultaatSets(const kprekdrv::KpAnalyse& analyse, int aantalBelGevallen,
                                                  const KpXmlExportSelectie& selectie);
// Writes the export file (whole or not at all); false with a message.
bool XmlResultatenExporteren(const std::string& pad, const KpModel& m, const kprekdrv::KpAnalyse& analyse,
                             const KpXmlExportSelectie& selectie, std::string* fout = nullptr);
// The export of command "Exporteer XML-bestand": the "BasicData" header, then the model records of the
// XML project file when `invoer` is chosen (they take the export's path as the project's XML file, as
// every XML save does), then the results of the chosen sets when `mechanica` is chosen (`analyse` must
// then be a successful one). The file is written whole or not at all; a target that is no regular file
// is refused. With `wapening` chosen the concrete results of the designed beams follow (KpXmlBetonResultaten.h;
// the beams are designed first when none has a design); a project without concrete beams gets none and
// `opmerking` says so.
bool XmlExportBestandSchrijven(const std::string& pad, KpModel& m, const kprekdrv::KpAnalyse* analyse,
                               const KpXmlExportSelectie& selectie, std::string* fout = nullptr,
                               std::string* opmerking = nullptr);
// Reads an export file back.
bool XmlResultatenLezen(const std::string& pad, std::vector<KpXmlResultaatSet>& sets, std::string* fout = nullptr);
// The file name of the export (empty at start-up).
std::string& GetXmlExportBestandsnaam();
