// KpRapportOnbemand.cpp - the calculation report of the unattended run (see KpRapportOnbemand.h).
#include "KpRapportOnbemand.h"

#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekDriver.h"
#include "dazar.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

int KpRapportTekstOnbemand(const KpRapportSelectie& selectie, const std::string& bestand, std::ostream& fouten,
                           const std::string& wat)
{
    KpRapportOpdracht o;
    o.soort = kRapportTekst;
    o.bestand = bestand;
    o.selectie = selectie;
    const std::string tijdelijk = (std::filesystem::temp_directory_path() /
                                   ("kplmt_rapport_" + std::to_string(::getpid()) + ".txt")).string();
    if (bestand == "-")
        o.bestand = tijdelijk;
    const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    if (bestand == "-") {
        std::error_code ec;
        std::filesystem::remove(tijdelijk, ec);
    }
    if (!u.ok) {
        fouten << "kplmt: cannot write the " << wat << " \"" << bestand << "\": " << u.melding << "\n";
        return 4;
    }
    if (bestand == "-") {
        const std::string t = kpg_TekstUitvoer(u.document);
        std::fwrite(t.data(), 1, t.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}

namespace {

KpRapportSelectie ProjectSelectie(const KpModel& m)
{
    const int nBg = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int nComb = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    return KpRapportSelectieUitBlok(m.proj.uitvoerBlok.data(), nBg, nComb);
}

}  // namespace

int KpRapportOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten)
{
    KpRapportSelectie selectie = ProjectSelectie(m);
    // The results of the model as it is now, with the diagrams the result tables and figures read.
    kprekdrv::KpAnalyseOpties opties;
    opties.diagrammen = true;
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(m, opties);
    if (a.code == 0)
        selectie.analyse = &a;
    return KpRapportTekstOnbemand(selectie, bestand, fouten, "report");
}

int KpRapportReferentieOnbemand(KpModel& m, const std::string& project, const std::string& bestand, bool analyseren,
                                std::ostream& fouten)
{
    KpRapportOpdracht o;
    o.soort = kRapportReferentie;
    o.bestand = bestand;
    o.project = project;
    o.selectie = ProjectSelectie(m);
    kprekdrv::KpAnalyse a;
    // A model the input check refused has no results to check the steel with.
    o.selectie.staal = analyseren;
    if (analyseren) {
        kprekdrv::KpAnalyseOpties opties;
        opties.diagrammen = true;
        a = kprekdrv::KpAnaliseerProject(m, opties);
        if (a.code == 0) o.selectie.analyse = &a;
        std::vector<std::pair<int, int>> vervallen;
        if (a.conversie.model) vervallen = a.conversie.model->vervallenStaven;
        const int nBg = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
        o.selectie.rekenMeldingen = KpRekenMeldingenUitAnalyse(a.meldingen, vervallen, nBg);
    }
    const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    if (!u.ok) {
        fouten << "kplmt: cannot write the reference output \"" << bestand << "\": " << u.melding << "\n";
        return 4;
    }
    return 0;
}
