// The project document without its windows: open, save, the save question, the timed backup and the standard project.
#include "KpDocument.h"

#include <cstring>
#include <ctime>
#include <filesystem>

#include "CVrApplicationInfo.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectBestand.h"
#include "KpProjectHaken.h"
#include "KpProjectLaden.h"
#include "KpRecords.h"
#include "KpXmlProject.h"
#include "VrResMessage.h"
#include "kpio_file.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {
bool g_backupBezig = false;
std::function<bool(void*)>& DocumentOpslaan() {
    static std::function<bool(void*)> f;
    return f;
}
}  // namespace

void KpZetDocumentOpslaan(std::function<bool(void* frame)> opslaan) { DocumentOpslaan() = std::move(opslaan); }

int VraagOpslaan(void* frame) {
    if (!IsProjectGewijzigd()) return 1;
    const std::string project = KpTekst(g_Model.g_AlgGeg.Project);
    const std::string onderdeel = KpTekst(g_Model.g_AlgGeg.Description);
    const bool optieW = g_pApplicationInfo && g_pApplicationInfo->GetOptieW();
    if (!optieW) {
        const int antwoord = VrResMessageBox(frame, KPLIB_GetTxtLib(), "CHK_SAVE", MB_YESNOCANCEL | MB_ICONQUESTION,
                                             project.c_str(), onderdeel.c_str());
        if (antwoord == IDNO) return 1;
        // Cancel, or an answer that is no answer to this question: nothing is saved and nothing is lost.
        if (antwoord != IDYES) return 0;
    }
    return DocumentOpslaan() && DocumentOpslaan()(frame) ? 1 : 0;
}

// ".xml" in any case.
bool KpIsXmlPad(const std::string& path) {
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext.size() == 4 && (ext[1] | 0x20) == 'x' && (ext[2] | 0x20) == 'm' && (ext[3] | 0x20) == 'l';
}

int KpDocOpenen(const std::string& path, std::string* fout) {
    std::error_code ec;
    const auto grootte = std::filesystem::file_size(VR_NativePath(path), ec);
    if (!ec && grootte == 0) {
        // Line 6 of the framework's application messages.
        std::string tekst = GetResTekst(KPLIB_GetTxtLib(), "VRMFC_FOUTMELDINGEN_APPLICATIE", 6);
        char buf[1024];
        std::snprintf(buf, sizeof buf, tekst.empty() ? "Kan bestand '%s' niet vinden!" : tekst.c_str(), path.c_str());
        if (fout) *fout = buf;
        return 0;
    }
    // The same road as every other entry point; a refused file leaves the open project as it was.
    const KpLaadUitslag u = KpLaadProjectBestand(path);
    KpToonLaadMeldingen(u);
    if (!u.ok) return 0;
    if (g_pApplicationInfo) g_pApplicationInfo->SetProjektDirFromFile(path);
    return 1;
}

int KpDocOpslaan(const std::string& path) {
    if (path.empty()) return 0;
    // A save under another name than the open project's is a save-as: the IFC link is not written then.
    const bool opslaanAls = KpTekst(g_Model.g_AlgGeg.File) != path.substr(0, 259);
    KpZetTekst(g_Model.g_AlgGeg.File, path.substr(0, 259));
    // A project opened from XML is saved as XML: the binary form under an ".xml" name could not be opened again.
    if (KpIsXmlPad(path)) return LaadProjectXml(path, nullptr, true) ? 1 : 0;
    return opslaanAls ? SchrijfProjectOpslaanAls(nullptr, path) : SchrijfProject(nullptr, path, kSchrijfProject);
}

int KpDocNorm() { return g_Model.g_AlgGeg.Standard; }

std::string KpDocProjectTitel() {
    const std::string nr = KpTekst(g_Model.g_AlgGeg.ProjectNr);
    const std::string project = KpTekst(g_Model.g_AlgGeg.Project);
    return nr.empty() ? project : nr + " - " + project;
}

std::string KpDocOnderdeel() { return KpTekst(g_Model.g_AlgGeg.Description); }

int SchrijfTijdelijkeKopie(void* frame) {
    g_backupBezig = true;
    int r = 1;
    if (!IsProjectGewijzigd() || KpIsAutomatischeTest() || !g_pApplicationInfo) {
        g_Model.saveTime = static_cast<int64_t>(std::time(nullptr));
    } else {
        r = SchrijfProject(frame, g_pApplicationInfo->GetTempFilePath(false), kSchrijfBackup);
    }
    g_backupBezig = false;
    return r;
}

void KpDocAutoBackup(int intervalMinuten) {
    if (intervalMinuten <= 0 || KpIsAutomatischeTest()) return;
    SchrijfTijdelijkeKopie(nullptr);
}

int LaadStandaardProject(void* frame, const std::string& pad) {
    std::string bestand = pad;
    if (bestand.empty() && g_pApplicationInfo) bestand = g_pApplicationInfo->GetDefaultFile();
    if (bestand.empty() || !VR_FileExists(bestand.c_str())) return 0;
    char datum[68];
    std::memcpy(datum, g_Model.g_AlgGeg.Date, sizeof datum);
    const int r = LeesProject(frame, bestand, kLeesBibliotheek, false);
    if (r) std::memcpy(g_Model.g_AlgGeg.Date, datum, sizeof datum);
    return r;
}
