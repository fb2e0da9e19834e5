// The unattended analysis run: kplmt_analyse [--batch] [--text=<results file>] [--concrete[=<file>]]
// [--steel[=<file>]] [--steel-report[=<file>]] [--steel-layout=detailed|tabular] [--steel-glossary]
// [--steel-xml[=<file>]] <project file>
// Opens a binary or XML project, analyses every load case and combination and writes the plain-text results
// ("-" for standard output; default: the project's name with ".results.txt").  With --concrete it then designs
// the concrete beams and writes that output too (default: the project's name with ".concrete.txt"); with --steel
// it checks the steel elements in every combination (default: the project's name with ".steel.txt"); with
// --concrete-report it writes the concrete chapter of the report of every designed beam as text (default: the
// project's name with ".concrete_report.txt"; --concrete-intermediate adds the intermediate results, as that
// switch of the output selection does: equal rows are then not merged); with
// --steel-report it writes the steel chapter of the calculation report as text (default: the project's name with
// ".steel-report.txt"; the parts the project's steel output selection chooses, or with --steel-layout=detailed|tabular
// that layout with every section, once at the end of the run; --steel-glossary adds the glossary of its sections
// and the articles applied at its end), with --steel-xml the steel XML results
// (default: the project's name with "_steel.xml"), with --dxf the pile plan and the beam plan beside the project
// ("<name>_palenplan.dxf", "<name>_balkenplan.dxf"; the reinforcement drawing's refusal on standard error).  No Qt on
// this path; the message texts come from the resource library libkplmttn.so beside it.  With --report it writes the
// calculation report with the parts the project's output selection chooses and the results of the analysis as
// text (default: the project's name with ".report.txt").
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "KpRekUitvoer.h"
#include "KpRekWerkbestand.h"
#include "KpModel.h"
#include "KpXmlProject.h"
#include "StaalDiensten.h"
#include "StaalUitvoer.h"
#include "KpRapportJob.h"
#include "KpRapportStaal.h"
#include "KpRapportOnbemand.h"
#include "ruzer1_uitvoer.h"
#include "KpRapportBeton.h"
#include "KpRelease.h"
#include "kpio_atomic.h"
#include "kpio_file.h"
#include "kplib_grotepaginas.h"
#include "kplib_taal.h"
#include "kplib_folders.h"
#include "Tekening.h"

int main(int argc, char** argv) {
    KPLIB_StartMetGroteGeheugenpaginas(argv);
    std::setlocale(LC_ALL, "C");
    // The steel data of a project are read, made new and checked as the program does (older records brought
    // up to date, the steel-concrete member check), so that the unattended run reports what the window shows.
    StaalDienstenInstalleren();
    // Every output is written from the run that made its results: no case is looked at again later, so the
    // results of the cases are not kept in a work file.
    kprekdrv::KpRekZonderWerkbestand();
    std::string project, resultaten, beton, staal, rapport, staalRapport, staalXml, volledig;
    bool metVolledig = false;
    bool metBeton = false, metStaal = false, metRapport = false, metStaalRapport = false, metStaalXml = false,
         metDxf = false, betonTussen = false;
    int staalLayout = 0;  // 0: as the project's steel output selection says
    bool staalWoordenlijst = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--batch" || a == "-batch") continue;
        if (a.rfind("--text=", 0) == 0) {
            resultaten = a.substr(7);
        } else if (a == "--text" && i + 1 < argc) {
            resultaten = argv[++i];
        } else if (a == "--concrete" || a.rfind("--concrete=", 0) == 0) {
            metBeton = true;
            beton = a.size() > 10 ? a.substr(11) : std::string();
        } else if (a == "--concrete-report" || a.rfind("--concrete-report=", 0) == 0) {
            metRapport = true;
            rapport = a.size() > 17 ? a.substr(18) : std::string();
        } else if (a == "--report" || a.rfind("--report=", 0) == 0) {
            metVolledig = true;
            volledig = a.size() > 8 ? a.substr(9) : std::string();
        } else if (a == "--concrete-intermediate") {
            betonTussen = true;
        } else if (a == "--steel" || a.rfind("--steel=", 0) == 0) {
            metStaal = true;
            staal = a.size() > 7 ? a.substr(8) : std::string();
        } else if (a == "--steel-report" || a.rfind("--steel-report=", 0) == 0) {
            metStaalRapport = true;
            staalRapport = a.size() > 14 ? a.substr(15) : std::string();
        } else if (a == "--steel-layout=detailed" || a == "--steel-layout=tabular") {
            staalLayout = a == "--steel-layout=detailed" ? 1 : 2;
        } else if (a == "--steel-glossary") {
            staalWoordenlijst = true;
        } else if (a == "--steel-xml" || a.rfind("--steel-xml=", 0) == 0) {
            metStaalXml = true;
            staalXml = a.size() > 11 ? a.substr(12) : std::string();
        } else if (a == "--dxf") {
            metDxf = true;
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: kplmt_analyse [--batch] [--text=<results file>|-] [--concrete[=<file>|-]] [--concrete-report[=<file>|-]] [--concrete-intermediate] [--report[=<file>|-]] [--steel[=<file>|-]] [--steel-report[=<file>]] [--steel-layout=detailed|tabular] [--steel-glossary] [--steel-xml[=<file>]] [--dxf] <project file>\n";
            return 0;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::cerr << "kplmt: unknown option \"" << a << "\"\n";
            return 1;
        } else if (project.empty()) {
            project = a;
        } else {
            std::cerr << "kplmt: more than one project file given\n";
            return 1;
        }
    }
    if (project.empty()) {
        std::cerr << "usage: kplmt_analyse [--batch] [--text=<results file>|-] [--concrete[=<file>|-]] [--concrete-report[=<file>|-]] [--concrete-intermediate] [--report[=<file>|-]] [--steel[=<file>|-]] [--steel-report[=<file>]] [--steel-layout=detailed|tabular] [--steel-xml[=<file>]] [--dxf] <project file>\n";
        return 1;
    }
    const auto punt = project.find_last_of('.');
    const auto slash = project.find_last_of('/');
    const std::string stam =
        punt != std::string::npos && (slash == std::string::npos || punt > slash) ? project.substr(0, punt) : project;
    if (resultaten.empty()) resultaten = stam + ".results.txt";
    // The texts of the messages (the input check's among them) come from the resource library beside the program,
    // as in the program itself: without it a message would be a bare number.
    if (!KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                           computeReleaseNumber(kReleaseMajor, kReleaseMinor, kReleaseBuild, 1), 1, nullptr)) {
        std::cerr << "kplmt: " << KPLIB_GetTaalDllError() << "\n";
        return 2;
    }
    if (beton.empty()) beton = stam + ".concrete.txt";
    if (staal.empty()) staal = stam + ".steel.txt";
    if (rapport.empty()) rapport = stam + ".concrete_report.txt";
    if (volledig.empty()) volledig = stam + ".report.txt";
    if (staalRapport.empty()) staalRapport = stam + ".steel-report.txt";
    if (staalXml.empty()) staalXml = stam + "_steel.xml";
    // An output that would replace a read-only file is refused before anything is read, as the program's own
    // saves refuse a read-only project.
    {
        std::vector<std::string> uitvoer{resultaten};
        if (metBeton) uitvoer.push_back(beton);
        if (metStaal) uitvoer.push_back(staal);
        if (metRapport) uitvoer.push_back(rapport);
        if (metVolledig) uitvoer.push_back(volledig);
        if (metStaalRapport) uitvoer.push_back(staalRapport);
        if (metStaalXml) uitvoer.push_back(staalXml);
        if (metDxf)
            for (const char* achter : {"_palenplan.dxf", "_balkenplan.dxf", ".dxf"}) uitvoer.push_back(stam + achter);
        for (const std::string& p : uitvoer)
            if (p != "-" && VR_IsReadOnlyFile(VR_NativePath(p))) {
                std::cerr << "kplmt: the output file \"" << p << "\" is read-only; it was not replaced\n";
                return 4;
            }
    }
    int code;
    // The drawings: the pile plan and the beam plan beside the project; 5 when one of them was not written.
    auto tekeningen = [&]() -> int {
        if (!metDxf) return 0;
        const auto streep = stam.find_last_of('/');
        TekenBestanden data;
        data.programmaMap = kplib::ProgramDir();
        int c = 0;
        for (const TekeningBestand& t :
             SchrijfProjectTekeningen(g_Model, streep == std::string::npos ? "." : stam.substr(0, streep),
                                      streep == std::string::npos ? stam : stam.substr(streep + 1), stam + ".dxf", data)) {
            if (t.fout.empty()) continue;
            std::cerr << "kplmt: " << (t.kanGemaakt ? "the drawing " + t.pad + " was not written: " : std::string()) << t.fout
                      << "\n";
            if (t.kanGemaakt) c = 5;
        }
        return c;
    };
    if (!metBeton && !metStaal && !metRapport && !metStaalRapport && !metStaalXml && !metDxf && !metVolledig) {
        code = kprekdrv::KpOnbemandeRun(project, resultaten, std::cerr);
    } else {
        code = kprekdrv::KpOnbemandeRun(project, resultaten, std::cerr, [&] {
            // A project whose calculation type does not ask for the concrete check has no concrete data to design
            // with: said as such, not as a missing record of each section.
            if ((metBeton || metRapport) && !IsBetonToetsing(g_Model)) {
                std::cerr << "kplmt: the calculation type of \"" << project
                          << "\" (CalculationType) does not include the concrete check: no beam is designed\n";
                return 3;
            }
            const int b = metBeton ? ruzer1::KpBetonOnbemand(g_Model, beton, std::cerr) : 0;
            const int s = metStaal ? KpStaalOnbemand(g_Model, project, staal, std::cerr) : 0;
            const int r = metRapport ? KpBetonRapportOnbemand(g_Model, rapport, std::cerr, betonTussen) : 0;
            int sr = 0;
            if (metStaalRapport) {
                // the project's steel output selection, unless the layout is given here
                if (staalLayout != 0) {
                    StaalUitvoerSelectie_Init(GetStaalUitvoerSelectie(), staalLayout);
                    GetStaalUitvoerSelectie().combinationMode = 2;
                }
                if (staalWoordenlijst)
                    GetStaalUitvoerSelectie().glossary = GetStaalUitvoerSelectie().articles = 1;
                sr = KpStaalRapportOnbemand(g_Model, staalRapport, std::cerr);
            }
            int x = 0;
            if (metStaalXml) {
                const std::string fout = KpStaalXmlSchrijven(g_Model, staalXml);
                if (!fout.empty()) {
                    std::cerr << "kplmt: the steel XML results were not written: " << fout << "\n";
                    x = (g_Model.g_AlgGeg.CalculationType & 2) == 0 ? 3 : 4;
                }
            }
            const int d = tekeningen();
            const int v = metVolledig ? KpRapportOnbemand(g_Model, volledig, std::cerr) : 0;
            return b != 0 ? b : s != 0 ? s : r != 0 ? r : sr != 0 ? sr : x != 0 ? x : d != 0 ? d : v;
        });
    }
    // The run leaves no work folder behind, and clears those of runs that were killed.
    VR_RemoveOwnWorkMap();
    VR_ClearStaleWorkMaps();
    return code;
}
