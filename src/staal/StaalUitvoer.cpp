// The batch output of the steel check (see StaalUitvoer.h).
#include "StaalUitvoer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>

#include "KpProjectBestand.h"
#include "KpMateriaalLijst.h"
#include "KpRekenen.h"
#include "StaalInit.h"
#include "StaalInvoer.h"
#include "kplib_folders.h"
#include "kpprf.h"
#include "kpstl_meldingen.h"

namespace {
std::string Getal(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.4f", v);
    return t;
}

}  // namespace

// The profile library: the configured folder, else the store installed beside the program (share/kplmt/profielen).
bool StaalProfielen_Openen() {
    if (KPPRF_IsOpendb()) return true;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> mappen{VR_GetBibliotheekDirProfiel()};
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) mappen.push_back((exe.parent_path().parent_path() / "share" / "kplmt" / "profielen").string() + "/");
    for (const std::string& d : mappen)
        if (fs::exists(fs::path(d) / KPPRF_DatabaseBestand, ec) && KPPRF_Opendb(d.c_str(), "", 4) == KPPRF_OK) return true;
    return false;
}

void SchrijfStaalUitvoer(std::ostream& o, const std::string& project, const StaalToetsRun& run, int aantalCombinaties) {
    const auto& el = run.Elementen();
    o << "KPLMT STEEL 2\n";
    o << "project \"" << project << "\"\n";
    o << "norm " << run.Norm() << " elements " << el.size() << " combinations " << aantalCombinaties << "\n";
    const auto& sam = run.Samenvattingen();
    const auto& uit = run.Uitslagen();
    for (std::size_t e = 0; e < el.size(); ++e) {
        const int n = static_cast<int>(e) + 1;
        std::string naam;
        int eerste = 0, laatste = 0;
        if (e < sam.size()) naam = sam[e].profielNaam, eerste = sam[e].eersteStaaf, laatste = sam[e].laatsteStaaf;
        if (eerste == 0) eerste = el[e].EersteStaaf + 1, laatste = el[e].EersteStaaf + el[e].AantalStaven;
        o << "element " << n << " beam " << el[e].Balk << " bars " << eerste << " " << laatste << " length "
          << Getal(el[e].Lengte) << " profile \"" << naam << "\"\n";
        if (e >= uit.size()) continue;
        const StaalElementUitslag& u = uit[e];
        for (int k = 0; k < kUcAantal; ++k)
            if (const auto& c = u.categorieen[static_cast<std::size_t>(k)])
                o << "check " << n << " " << StaalUcSoortNaam(k) << " " << Getal(c->unity) << " " << c->combinatie << "\n";
        if (u.unity) {
            o << "governing " << n << " " << Getal(*u.unity) << " " << u.combinatie << " " << StaalUcSoortNaam(u.categorie);
            if (u.sterkte && StaalUcSoortIsSterkte(u.categorie)) {
                const StaalSterkteToets& t = *u.sterkte;
                o << " situation " << t.situatie;
                if (t.klasse) o << " class " << *t.klasse;
                if (t.spanning) o << " stress " << Getal(*t.spanning);
                if (t.positie) o << " position " << Getal(*t.positie / 1000.0);
            }
            o << "\n";
        }
        o << "verdict " << n << " " << StaalOordeelWoord(u.oordeel);
        if (u.oordeel == StaalOordeel::NietGetoetst && !u.nietGetoetst.empty()) o << " \"" << u.nietGetoetst << "\"";
        o << "\n";
        for (const StaalReden& r : u.redenen) {
            o << "reason " << n << " " << r.code << " " << r.ernst;
            if (!r.combinaties.empty()) {
                std::string lijst = StaalCombinatieLijst(r.combinaties);
                lijst.erase(std::remove(lijst.begin(), lijst.end(), ' '), lijst.end());
                o << " combinations " << lijst;
            }
            o << " \"" << r.tekst << "\"\n";
        }
    }
    o << "end\n";
}

int StaalToetsing_Voorbereiden(KpModel& m, std::ostream& fouten) {
    if ((m.g_AlgGeg.CalculationType & 2) == 0) {
        fouten << "kplmt: the project has no steel check (its calculation type has no steel)\n";
        return 3;
    }
    if (!StaalProfielen_Openen()) {
        fouten << "kplmt: the profile library could not be opened for the steel check\n";
        return 3;
    }
    // A material the XML form holds without its quality (a library name such as "S235") takes the library's,
    // as the binary loader does; the profile library was not open while the project was read.
    for (int i = 0; m.g_pMaterialen != nullptr && i < m.g_pMaterialen->count; ++i) {
        Materiaal& r = *m.g_pMaterialen->At<Materiaal>(i);
        if (r.Quality >= 0.1) continue;
        KPPRF_ZoekFilter f;
        KPPRF_InitZoekFilter(&f, 0, 99, 1);
        const KPPRF_MatSoortRecord* lib = Profiel_ZoekInLijst(KpTekst(r.Description).c_str(), 0, f);
        if (lib == nullptr || lib->kwaliteit < 0.1f) continue;
        r.Quality = lib->kwaliteit;
        if (r.MaterialType == 0) r.MaterialType = lib->soort;
        m.g_AlgGeg.Status[3] = static_cast<int16_t>(m.g_AlgGeg.Status[3] | kVlagMaterialen);
    }
    if (!kprekdrv::RekConvertModel(nullptr, m)) {
        fouten << "kplmt: the analysis model could not be made for the steel check";
        for (const std::string& t : kprekdrv::KpRekenToestand().meldingen) fouten << "\n  " << t;
        fouten << "\n";
        return 3;
    }
    // A project whose initial data were never confirmed (an XML file of an earlier release holds none) takes the
    // default initial data.
    if (KpProjectData* p = GetStaalAlgGeg(m, 0); p != nullptr && StlInitGeg_Uit(*p).Bevestigd == 0) {
        StlInitGeg init{};
        StlInitGeg_Lees(init);
        StlInitGeg_Naar(*p, init);
    }
    if (!StaalInvoer_Activeer(nullptr, m, kStaalPaginaHoud, false, true)) {
        fouten << "kplmt: the steel data could not be initialised\n";
        return 3;
    }
    return 0;
}

int KpStaalOnbemand(KpModel& m, const std::string& project, const std::string& bestand, std::ostream& fouten) {
    if (const int rc = StaalToetsing_Voorbereiden(m, fouten); rc != 0) return rc;
    // the output holds each element's verdict, reasons and governing values: no unity-check lists are kept
    StaalToetsOpties opties;
    opties.ucLijsten = false;
    // the checks that cannot change the output are left out; KPLMT_STAAL_SCHERM=0 makes every check (for comparing),
    // KPLMT_STAAL_SCHERM=tel reports the numbers of checks made and left out on the error stream (and takes every
    // decision the quick sums took on the element's forces as well, counting those these do not confirm)
    const char* scherm = std::getenv("KPLMT_STAAL_SCHERM");
    opties.scherm = !(scherm != nullptr && std::strcmp(scherm, "0") == 0);
    const bool tel = scherm != nullptr && std::strcmp(scherm, "tel") == 0;
    opties.schermNagaan = tel;
    // (tests of the screen's safety net: KPLMT_STAAL_SCHERM_PROEF=<factor> lowers the bounds it compares checks with)
    if (const char* proef = std::getenv("KPLMT_STAAL_SCHERM_PROEF"); proef != nullptr && opties.scherm) {
        double f = 0;  // read in the C form whatever the process locale
        const char* eind = proef + std::strlen(proef);
        if (std::from_chars(proef, eind, f).ec == std::errc{} && std::isfinite(f) && f > 0) opties.schermGrensFactor = f;
    }
    auto run = std::make_unique<StaalToetsRun>(m, kprekdrv::KpHuidigRekenModel(), opties);
    StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, *run, m);
    if (u.gelukt && tel)
        fouten << "kplmt: steel checks made " << run->AantalElementToetsen() << ", left out " << run->AantalOvergeslagen()
               << ", bounds exceeded " << run->AantalSchermFouten() << ", left out on the quick sums "
               << run->AantalSnelOvergeslagen() << ", not confirmed by the forces " << run->AantalSnelNietBevestigd() << "\n";
    if (u.gelukt && run->AantalSchermFouten() > 0) {
        // A check came out above the bound the screen had for it: the checks it left out before cannot be trusted.
        fouten << "kplmt: a steel check came out above the bound of the screen that leaves checks out; every check is "
                  "made again without it\n";
        run.reset();
        opties.scherm = false;
        run = std::make_unique<StaalToetsRun>(m, kprekdrv::KpHuidigRekenModel(), opties);
        u = StaalToetsing_Combinaties(nullptr, *run, m);
        if (u.gelukt && tel) fouten << "kplmt: steel checks made again " << run->AantalElementToetsen() << "\n";
    }
    if (!u.gelukt) {
        fouten << "kplmt: the steel check did not run: " << u.melding << "\n";
        return 3;
    }
    std::ostringstream tekst;
    SchrijfStaalUitvoer(tekst, project, *run, u.aantalCombinaties);
    run->Afronden();
    if (bestand == "-") {
        std::fputs(tekst.str().c_str(), stdout);
        std::fflush(stdout);
        return 0;
    }
    const std::string s = tekst.str();
    if (KpSchrijfBestandAtomisch(bestand, std::vector<uint8_t>(s.begin(), s.end()), false) != kSchrijfGelukt) {
        fouten << "kplmt: cannot write the steel results file \"" << bestand << "\"\n";
        return 4;
    }
    return 0;
}
