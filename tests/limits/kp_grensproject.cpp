// Writes the project at the program's limits (KpGrensProject.h) as an XML project file:
//   kp_grensproject <project.xml>
// Its unattended analysis: build/bin/kplmt_analyse <project.xml> (benchmark: analyse_bench).
#include <cstdio>
#include <string>
#include <vector>

#include "KpGrensProject.h"
#include "KpXmlProject.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kp_grensproject <project.xml>\n");
        return 1;
    }
    kprekdrvtest::BouwGrensProject(g_Model);
    std::vector<VrArchiveMelding> meldingen;
    if (!LaadProjectXml(argv[1], &meldingen, true)) {
        std::fprintf(stderr, "kp_grensproject: cannot write \"%s\"\n", argv[1]);
        for (const VrArchiveMelding& r : meldingen) std::fprintf(stderr, "  %s\n", r.tekst.c_str());
        return 1;
    }
    return 0;
}
