// The outputs another program or a script asks for on the command line (shell verbs) and the batch
// run: the switches, the order in which the outputs are made and what is not available yet.
//
// Switches (without regard to case): "/batch" (15, unattended; no save question, 2), "/print" (3),
// "/rtf" (4), "/txt" (5), "/csv" (6), "/xmlmodel" (7), "/xmlmechanica" (8), "/xmlbeton" (9),
// "/xmlstaal" (10), "/xml=<file>" (11, one XML file for everything), "/dxf" (12), "/exportkopie" (13, open the
// export copy of the project). A project named on the same command line is handed over with them.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Reads the switches of the command line into the common library's shell-verb bytes (byte 0: read);
// `project` (may be empty) becomes the project file of the run, its output names derived from it.
// Returns true when any output was asked for.
bool LmtLeesShellVerbs(const std::vector<std::string>& args, const std::string& project);

// What the shell-verb processing needs of the program.
struct LmtShellDiensten {
    std::function<bool(const std::string& pad)> schrijfModelXml;  // the model as an XML project file
    std::function<bool(const std::string& pad)> openProject;      // flag 13: the export copy
    std::function<int()> berekeningsType;                         // CalculationType of the open project
    // The project's report to a file: `rol` VRPF_RTF, VRPF_TXT or VRPF_CSV. Empty on success, else why not.
    std::function<std::string(int rol, const std::string& pad)> schrijfRapport;
    // The analysis results of the mechanics (displacements, reactions, bar end forces) as an XML file.
    // Empty on success, else why not.
    std::function<std::string(const std::string& pad)> schrijfMechanicaXml;
    // The steel check's results (the run first, its input check first) as an XML file. Empty on success, else why not
    // (no steel check in the project, ...).
    std::function<std::string(const std::string& pad)> schrijfStaalXml;
    // The concrete design's results of the beams (the design first when there is none) as an XML file. Empty on
    // success, else why not.
    std::function<std::string(const std::string& pad)> schrijfBetonXml;
    // The project's report on the default printer. Empty on success, else why not (no printer, ...).
    std::function<std::string()> drukRapport;
    std::function<void(const std::string& tekst)> meld;           // a message (box, trace, self-test log)
    // Flag 12: the project's drawings beside the project (or the reference file in a self-test), the
    // reinforcement drawing to `wapeningPad`. Per drawing its file, why it was not written (empty when it
    // was) and whether it could be made from the project's data.
    struct Tekening {
        std::string pad, fout;
        bool kanGemaakt = true;
    };
    std::function<std::vector<Tekening>(const std::string& wapeningPad)> schrijfTekeningen;
};

struct LmtShellUitslag {
    bool verwerkt = false;    // a project was handed over and the verbs ran
    bool einde = false;       // an output was asked for: the program ends after them
    int code = 0;             // exit code: 0 every output made, 1 one was not available or failed
    std::vector<std::string> gemaakt;  // the files written, in order
};

// The shell-verb processing after the main window exists and the project is open.
LmtShellUitslag LmtVerwerkShellVerbs(bool projectOpen, const LmtShellDiensten& d);

// The text of an output that this program cannot make yet.
std::string LmtNietBeschikbaarTekst(const std::string& uitvoer);
