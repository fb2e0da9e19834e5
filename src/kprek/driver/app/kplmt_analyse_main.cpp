// The unattended analysis run: kplmt_analyse [--batch] [--text=<results file>] <project file>
// Opens a binary or XML project, analyses every load case and combination and writes the plain-text results
// ("-" for standard output; default: the project's name with ".results.txt").  No Qt on this path.
#include <clocale>
#include <cstring>
#include <iostream>
#include <string>

#include "KpRekUitvoer.h"
#include "kplib_folders.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    std::string project, resultaten;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--batch" || a == "-batch") continue;
        if (a.rfind("--text=", 0) == 0) {
            resultaten = a.substr(7);
        } else if (a == "--text" && i + 1 < argc) {
            resultaten = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: kplmt_analyse [--batch] [--text=<results file>|-] <project file>\n";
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
        std::cerr << "usage: kplmt_analyse [--batch] [--text=<results file>|-] <project file>\n";
        return 1;
    }
    if (resultaten.empty()) {
        const auto punt = project.find_last_of('.');
        const auto slash = project.find_last_of('/');
        resultaten = (punt != std::string::npos && (slash == std::string::npos || punt > slash) ? project.substr(0, punt)
                                                                                                 : project) +
                     ".results.txt";
    }
    const int code = kprekdrv::KpOnbemandeRun(project, resultaten, std::cerr);
    // The run leaves no work folder behind, and clears those of runs that were killed.
    VR_RemoveOwnWorkMap();
    VR_ClearStaleWorkMaps();
    return code;
}
