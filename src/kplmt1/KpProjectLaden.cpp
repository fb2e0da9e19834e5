// The one road from a project file to the open model, taken by every entry point (the window, the shell verbs, the unattended run).
#include "KpProjectLaden.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "KpBalkVelden.h"
#include "KpMateriaalLijst.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "KpXmlGroepen.h"
#include "KpXmlProject.h"
#include "MeldingenLijst.h"
#include "VrArchiveFields.h"
#include "VrMeldingen.h"
#include "VrResMessage.h"
#include "kpio_atomic.h"
#include "kpio_file.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

namespace {

// Whether the file holds XML text: its first character after blanks and a UTF-8 byte-order mark is '<'.
bool IsXmlTekst(const std::string& path) {
    std::ifstream in(VR_NativePath(path), std::ios::binary);
    char c = 0;
    int bom = 0;
    while (in.get(c)) {
        const auto b = static_cast<unsigned char>(c);
        if (bom < 3 && b == "\xEF\xBB\xBF"[bom]) {
            ++bom;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<';
    }
    return false;
}

// What a model read depends on (the beam geometry, the material library): installed for the read and put
// back as it was afterwards. The window and the unattended run install the same at their start, so a file
// reads alike wherever it is opened; a caller without them (a test) keeps its own.
class LeesHaken {
public:
    LeesHaken() : bibliotheek_(KpGetMateriaalBibliotheek()), geometrie_(KpGetBalkGeometrie()) {
        KpInstalleerBalkGeometrie();
        KpInstalleerMateriaalBibliotheek();
    }
    ~LeesHaken() {
        KpZetMateriaalBibliotheek(bibliotheek_);
        KpZetBalkGeometrie(geometrie_);
    }
    LeesHaken(const LeesHaken&) = delete;
    LeesHaken& operator=(const LeesHaken&) = delete;

private:
    KpMateriaalBibliotheek bibliotheek_;
    KpBalkGeometrie geometrie_;
};

}  // namespace

std::string KpLeesMeldingTekst(const KpLeesUitslag& u, const std::string& naam) {
    if (u.melding.empty()) return {};
    std::string idNaam = VrRecordIdName(u.laatsteId);
    while (!idNaam.empty() && idNaam.back() == ' ') idNaam.pop_back();
    std::string caption;
    const auto tekst = VrLoadResMessage(KPLIB_GetTxtLib(), u.melding.c_str(), &caption);
    if (!tekst) return u.melding + " (" + naam + ")";  // no resource texts bound: the message's name
    char buf[1024];
    std::snprintf(buf, sizeof buf, tekst->c_str(), naam.c_str(), idNaam.c_str(), u.laatsteId);
    std::string t = buf;
    for (char& c : t)
        if (c == '\n' || c == '\r') c = ' ';
    return t;
}

namespace {
float g_documentVersie = 0.0f;
}  // namespace

float KpDocumentVersie() { return g_documentVersie; }

KpLaadUitslag KpLaadProjectBestand(const std::string& path) {
    KpLaadUitslag u;
    const LeesHaken haken;  // what a model read depends on, the same for every entry point
    VR_RemoveStaleTemporaries(VR_FollowLinks(VR_NativePath(path)));
    const std::size_t vanaf = kplib::MessageBoxLog().size();
    const int meldingenVanaf = VrMeldingenAantal();
    if (IsXmlTekst(path)) {
        u.ok = LaadProjectXml(path, &u.meldingen);
        u.versie = GetProjectVersie();
    } else {
        KpLeesUitslag lees;
        u.ok = LeesProject(nullptr, path, kLeesOpenen, true, &lees) == 1;
        if (!u.ok) u.fout = KpLeesMeldingTekst(lees, path);
        u.versie = lees.versie;
    }
    if (u.ok) g_documentVersie = u.versie;
    const auto& log = kplib::MessageBoxLog();
    for (std::size_t i = vanaf; i < log.size(); ++i) {
        std::string t = log[i].request.text;
        for (char& c : t)
            if (c == '\n' || c == '\r') c = ' ';
        if (!t.empty()) u.vragen.push_back(t);
    }
    // What the read put in the warnings list (a damaged span load repaired, ...): a run without the window says
    // it with the boxes.
    for (int i = meldingenVanaf; i < VrMeldingenAantal(); ++i) {
        std::string t = VrMeldingRegel(i);
        const std::string toelichting = VrMeldingToelichting(i);
        if (!toelichting.empty() && toelichting != t) t += ": " + toelichting;
        for (char& c : t)
            if (c == '\n' || c == '\r') c = ' ';
        if (!t.empty()) u.vragen.push_back(t);
    }
    return u;
}

void KpToonLaadMeldingen(const KpLaadUitslag& u) {
    if (kplib::IsUnattendedRun()) {
        for (const VrArchiveMelding& m : u.meldingen) std::fprintf(stderr, "kplmt: %s\n", m.tekst.c_str());
        for (const std::string& t : u.vragen) std::fprintf(stderr, "kplmt: %s\n", t.c_str());
        if (!u.fout.empty()) std::fprintf(stderr, "kplmt: %s\n", u.fout.c_str());
    }
    if (u.meldingen.empty()) return;
    MeldingenLijst lijst;
    for (const VrArchiveMelding& m : u.meldingen) MeldingenLijst_AddText(&lijst, m.soort, m.nummer, m.tekst.c_str());
    MeldingenLijst_Toon(nullptr, "XML-Import/export", &lijst);
}
