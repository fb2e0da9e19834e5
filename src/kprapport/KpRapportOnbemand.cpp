// KpRapportOnbemand.cpp - the calculation report of the unattended run (see KpRapportOnbemand.h).
#include "KpRapportOnbemand.h"

#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekDriver.h"
#include "dazar.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

int KpRapportOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten)
{
    KpRapportOpdracht o;
    o.soort = kRapportTekst;
    o.bestand = bestand;
    // standard output: the pages go through a temporary file of this process
    const std::string tijdelijk = (std::filesystem::temp_directory_path() /
                                   ("kplmt_rapport_" + std::to_string(::getpid()) + ".txt")).string();
    if (bestand == "-")
        o.bestand = tijdelijk;
    const int nBg = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int nComb = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    o.selectie = KpRapportSelectieUitBlok(m.proj.uitvoerBlok.data(), nBg, nComb);
    // The results of the model as it is now, with the diagrams the result tables and figures read.
    kprekdrv::KpAnalyseOpties opties;
    opties.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opties);
    if (a.code == 0)
        o.selectie.analyse = &a;
    const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    if (bestand == "-") {
        std::error_code ec;
        std::filesystem::remove(tijdelijk, ec);
    }
    if (!u.ok) {
        fouten << "kplmt: cannot write the report \"" << bestand << "\": " << u.melding << "\n";
        return 4;
    }
    if (bestand == "-") {
        const std::string t = kpg_TekstUitvoer(u.document);
        std::fwrite(t.data(), 1, t.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
