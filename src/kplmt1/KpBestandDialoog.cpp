// The open and save dialogs of project, library and XML project files.
#include "KpBestandDialoog.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "CVrApplicationInfo.h"
#include "KpDocument.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpProjectHaken.h"
#include "KpRecords.h"
#include "KpXmlProject.h"
#include "VrResMessage.h"
#include "kpio_file.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

namespace {

KpBestandKiezer g_kiezer;
std::function<void(const std::string&)> g_recent;

constexpr const char* kEigenExtensie = "lmw";
constexpr const char* kZusterExtensie = "hrw";
constexpr const char* kXmlExtensie = "xml";

bool OptieW() { return g_pApplicationInfo && g_pApplicationInfo->GetOptieW(); }

std::string Titel(int regel) { return GetResTekst(KPLIB_GetTxtLib(), "IDTXT_BESTANDAFHANDELING", regel); }

std::string ResString(uint32_t id, const char* standaard) {
    return LoadResString(KPLIB_GetTxtLib(), id).value_or(standaard);
}

KpBestandAntwoord Kies(const KpBestandVraag& v) {
    if (!g_kiezer) return {};
    return g_kiezer(v);
}

// The folder part with its separator ("/a/b/" of "/a/b/c.lmw"; "C:\" of "C:\c.lmw").
std::string MapVan(const std::string& pad) {
    const std::size_t sep = pad.find_last_of("\\/");
    return sep == std::string::npos ? std::string() : pad.substr(0, sep + 1);
}

// A name directly in the root of a file system ("/x.lmw", "C:\x.lmw"): its folder is not remembered.
bool InWortel(const std::string& pad) {
    const std::string map = MapVan(pad);
    if (map.size() <= 1) return true;
    return map.size() == 3 && map[1] == ':';
}

std::string MetExtensie(const std::string& pad, const std::string& ext) {
    const std::size_t sep = pad.find_last_of("\\/");
    const std::size_t punt = pad.find_last_of('.');
    const std::string stam = (punt != std::string::npos && (sep == std::string::npos || punt > sep)) ? pad.substr(0, punt)
                                                                                                     : pad;
    return stam + "." + ext;
}

// Any other failure of the dialog: its code and, where known, what it means.
void DialoogFout(void* frame, int code) {
    VrResMessageBox(frame, KPLIB_GetTxtLib(), "COMMDLGERR", MB_OK | MB_ICONEXCLAMATION, static_cast<long>(code), "");
}

std::string ProjectMap() { return g_pApplicationInfo ? g_pApplicationInfo->GetProjektDir() : std::string(); }
std::string BibliotheekMap() { return g_pApplicationInfo ? g_pApplicationInfo->GetBibliotheekDir() : std::string(); }

void BewaarLaatsteBibliotheek(const std::string& pad) {
    VR_SettingSetString("FILE-INFO", "LastBibFile", pad.c_str(), GetProgramXmlFile());
}

}  // namespace

void KpZetBestandKiezer(KpBestandKiezer kiezer) { g_kiezer = std::move(kiezer); }
void KpZetRecenteBestandenHaak(std::function<void(const std::string&)> haak) { g_recent = std::move(haak); }

std::string FilterRegel(const std::string& omschrijving, const std::string& extensie) {
    if (extensie.empty()) return {};
    return omschrijving + " (*." + extensie + ")|*." + extensie + "|";
}

std::string FilterTekst(int dialoogType) {
    if (dialoogType == kDlgXml) return ResString(98, "Vededode(*.xml)|*.xml||");
    // This program has no third project extension, so two entries.
    return FilterRegel(ResString(99, "Vededode"), kEigenExtensie) +
           FilterRegel(ResString(103, "Doorgaande ligger"), kZusterExtensie) + "|";
}

std::string StandaardExtensie(int dialoogType) { return dialoogType == kDlgXml ? kXmlExtensie : kEigenExtensie; }

std::string XmlExportVoorstel() {
    std::string basis = KpTekst(g_Model.g_AlgGeg.XmlExportFile);
    if (basis.find_first_not_of(' ') == std::string::npos) basis = KpTekst(g_Model.g_AlgGeg.File);
    if (basis.find_first_not_of(' ') == std::string::npos) return ProjectMap();
    return MetExtensie(basis, kXmlExtensie);
}

bool BibliotheekMapControle(void* frame, const std::string& map) {
    std::error_code ec;
    const std::string natief = VR_NativePath(map);
    if (!map.empty() && std::filesystem::is_directory(natief, ec) && ::access(natief.c_str(), W_OK) == 0) return true;
    char tekst[1024];
    std::snprintf(tekst, sizeof tekst,
                  "Library map:%s\ndoes not exist or you have no write permission!\nPlease create this map before "
                  "accessing the library!",
                  map.c_str());
    VrShowMessageBox(frame, MB_OK | MB_ICONEXCLAMATION, tekst, "warning");
    return false;
}

int OpslaanAlsDialoog(void* frame, int dialoogType) {
    KpBestandVraag v;
    v.openen = false;
    v.type = dialoogType;
    v.filter = FilterTekst(dialoogType);
    v.extensie = StandaardExtensie(dialoogType);
    v.vlaggen = kOfnOverwritePrompt | kOfnHideReadOnly | kOfnNoChangeDir | kOfnExplorer | kOfnLongNames;
    switch (dialoogType) {
    case kDlgXml:
        v.voorstel = XmlExportVoorstel();
        v.map = MapVan(v.voorstel);
        v.titel = Titel(16);
        break;
    case kDlgBibliotheek:
        v.map = BibliotheekMap();
        if (!BibliotheekMapControle(frame, v.map)) return 0;
        v.titel = Titel(14);
        break;
    default:
        v.map = ProjectMap();
        v.voorstel = KpTekst(g_Model.g_AlgGeg.File);
        v.titel = Titel(12);
        break;
    }
    const bool zonderDialoog = OptieW() || KPLIB_GetShellVerbs()[2] ||
                               (dialoogType == kDlgXml && !v.voorstel.empty() && MapVan(v.voorstel) != v.voorstel);
    bool opnieuwGevraagd = false;
    KpBestandAntwoord a;
    for (;;) {
        a = zonderDialoog ? KpBestandAntwoord{v.voorstel, 0} : Kies(v);
        if (a.fout == 0 && !a.pad.empty()) break;
        if (a.fout == 0) return 0;
        if (a.fout == kFnErrInvalidFileName) {
            VrResMessageBox(frame, KPLIB_GetTxtLib(), "CMFILENAMEERR", MB_OK | MB_ICONEXCLAMATION, a.pad.c_str());
            if (opnieuwGevraagd || zonderDialoog) return 0;
            opnieuwGevraagd = true;
            v.voorstel.clear();
            continue;
        }
        DialoogFout(frame, a.fout);
        return 0;
    }
    const std::string& naam = a.pad;
    const bool wortel = InWortel(naam);
    switch (dialoogType) {
    case kDlgXml:
        KpZetTekst(g_Model.g_AlgGeg.XmlExportFile, naam.substr(0, 259));
        return LaadProjectXml(naam, nullptr, true) ? 1 : 0;
    case kDlgBibliotheek:
        if (!wortel) BewaarLaatsteBibliotheek(naam);
        return SchrijfProject(frame, naam, kSchrijfBibliotheek);
    default:
        if (!wortel && g_pApplicationInfo) g_pApplicationInfo->SetProjektDirFromFile(naam);
        KpZetTekst(g_Model.g_AlgGeg.File, naam.substr(0, 259));
        return SchrijfProjectOpslaanAls(frame, naam);
    }
}

int OpenProjectDialoog(void* frame, int dialoogType) {
    if (!VraagOpslaan(frame)) return 0;
    KpBestandVraag v;
    v.openen = true;
    v.type = dialoogType;
    v.filter = FilterTekst(dialoogType);
    v.extensie = StandaardExtensie(dialoogType);
    v.vlaggen = kOfnHideReadOnly | kOfnNoChangeDir | kOfnPathMustExist | kOfnFileMustExist | kOfnExplorer |
                kOfnLongNames;
    if (!OptieW()) v.voorstel = KpTekst(g_Model.g_AlgGeg.File);
    switch (dialoogType) {
    case kDlgXml: {
        v.map = ProjectMap();
        v.titel = Titel(15);
        const std::string xml = KpTekst(g_Model.g_AlgGeg.XmlExportFile);
        if (xml.find_first_not_of(' ') != std::string::npos) v.voorstel = xml;
        else if (!v.voorstel.empty()) v.voorstel = v.map + VR_GetFileNamePart(MetExtensie(v.voorstel, kXmlExtensie).c_str());
        break;
    }
    case kDlgBibliotheek:
        v.map = BibliotheekMap();
        if (!BibliotheekMapControle(frame, v.map)) return 0;
        v.voorstel.clear();
        v.titel = Titel(13);
        break;
    default:
        v.map = ProjectMap();
        v.titel = Titel(11);
        break;
    }
    const KpBestandAntwoord a = Kies(v);
    if (a.fout == kFnErrInvalidFileName) {
        VrResMessageBox(frame, KPLIB_GetTxtLib(), "CMFILENAMEERR", MB_OK | MB_ICONEXCLAMATION, a.pad.c_str());
        return 0;
    }
    if (a.fout != 0) {
        DialoogFout(frame, a.fout);
        return 0;
    }
    if (a.pad.empty()) return 0;
    int r = 0;
    switch (dialoogType) {
    case kDlgXml: r = LaadProjectXml(a.pad, nullptr, false, false) ? 1 : 0; break;
    case kDlgBibliotheek: {
        // A library has no project file of its own: the open project's name is dropped only once the
        // library was read, so a failed read leaves the project as it was.
        char vorig[sizeof g_Model.g_AlgGeg.File];
        std::memcpy(vorig, g_Model.g_AlgGeg.File, sizeof vorig);
        KpZetTekst(g_Model.g_AlgGeg.File, "");
        r = LeesProject(frame, a.pad, kLeesBibliotheek, true);
        if (r) LeesProjectStandaarden(g_Model.g_AlgGeg);
        else std::memcpy(g_Model.g_AlgGeg.File, vorig, sizeof vorig);
        break;
    }
    default: r = LeesProject(frame, a.pad, kLeesOpenen, true); break;
    }
    if (r && dialoogType != kDlgXml && g_recent) g_recent(a.pad);
    return r;
}

void LeesProjectStandaarden(AlgGeg& alg) { AlgGeg_LeesInstellingen(alg); }
