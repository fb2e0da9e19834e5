#include "LmtOpstart.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "CVrApplicationInfo.h"
#include "KpModel.h"
#include "KpRecords.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "VrResMessage.h"
#include "VrTrace.h"
#include "kpio_strfmt.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {

std::string Klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string MetSlash(const std::string& map)
{
    return map.empty() || map.back() == '/' ? map : map + "/";
}

bool IsMap(const std::string& pad)
{
    struct stat st{};
    return ::stat(pad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void ZoekProjecten(const std::string& map, std::vector<std::string>& uit, int diepte)
{
    if (diepte > 32) return;
    DIR* d = ::opendir(map.c_str());
    if (!d) return;
    std::vector<std::string> namen;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        namen.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> mappen;
    for (const std::string& n : namen) {
        const std::string pad = MetSlash(map) + n;
        if (IsMap(pad))
            mappen.push_back(pad);
        else if (n.size() > 4 && Klein(n.substr(n.size() - 4)) == ".lmw")
            uit.push_back(pad);
    }
    for (const std::string& m : mappen) ZoekProjecten(m, uit, diepte + 1);
}

LmtAnalyseInstellingen g_Analyse;

}  // namespace

const LmtIdentiteit& GetLmtIdentiteit()
{
    static const LmtIdentiteit id;
    return id;
}

void LmtOpstartStappen::Voeg(std::string naam, std::function<bool()> f, int exitCode)
{
    stappen_.push_back(Stap{std::move(naam), std::move(f), exitCode});
}

bool LmtOpstartStappen::Voer()
{
    int n = 0;
    for (const Stap& s : stappen_) {
        ++n;
        char buf[200];
        VR_SnprintfC(buf, sizeof buf, "start %d %s", n, s.naam.c_str());
        log_.emplace_back(buf);
        VrTrace("%s\n", buf);
        if (!s.uitvoeren()) {
            VR_SnprintfC(buf, sizeof buf, "start %d %s fails", n, s.naam.c_str());
            log_.emplace_back(buf);
            VrTrace("%s\n", buf);
            exitCode_ = s.exitCode;
            misluktNaam_ = s.naam;
            return false;
        }
    }
    exitCode_ = kLmtExitOk;
    return true;
}

std::unique_ptr<kplib::NamedLock> LmtNeemStartSlot(const char* programmaNaam)
{
    auto slot = std::make_unique<kplib::NamedLock>(programmaNaam);
    // Held shared: every running instance keeps it; a second start is no error.
    if (!slot->TryLock(kplib::NamedLock::Mode::Shared)) return nullptr;
    return slot;
}

std::string LmtZoekDataBestand(const std::string& map, const std::string& naam)
{
    DIR* d = ::opendir(map.empty() ? "." : map.c_str());
    if (!d) return {};
    std::string gevonden;
    const std::string gezocht = Klein(naam);
    while (dirent* e = ::readdir(d)) {
        if (Klein(e->d_name) == gezocht) {
            const std::string pad = MetSlash(map) + e->d_name;
            struct stat st{};
            if (::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                gevonden = pad;
                break;
            }
        }
    }
    ::closedir(d);
    return gevonden;
}

bool ControleerDataBestanden(const std::string& programmaMap)
{
    for (const char* naam : {"VRPAAL.DXF", "VRWAP.DAT"}) {
        if (LmtZoekDataBestand(programmaMap, naam).empty()) {
            const std::string pad = MetSlash(programmaMap) + naam;
            VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "DATA_FILE_NOT_FOUND", MB_OK | MB_ICONEXCLAMATION, pad.c_str());
            return false;
        }
    }
    return true;
}

std::vector<std::string> LmtOntbrekendeTaalTabellen(KpResModule* module, const std::vector<std::string>& tabellen)
{
    std::vector<std::string> ontbrekend;
    for (const std::string& t : tabellen) {
        char* regels[1] = {};
        ResTekstenHandle* h = nullptr;
        const int n = module ? GetResTeksten(module, t.c_str(), regels, 1, &h) : 0;
        FreeResTeksten(h);
        if (n <= 0) ontbrekend.push_back(t);
    }
    return ontbrekend;
}

LmtAnalyseInstellingen& GetAnalyseInstellingen() { return g_Analyse; }

void LeesAnalyseInstellingen(KpModel& m)
{
    const char* f = GetProgramXmlFile();
    m.g_AlgGeg.CalculationType = static_cast<int16_t>(VR_SettingGetInt("init", "Bertype", m.g_AlgGeg.CalculationType, f));
    m.g_AlgGeg.Standard = static_cast<int16_t>(VR_SettingGetInt("init", "Norm", m.g_AlgGeg.Standard, f));
    g_Analyse.herverd = VR_SettingGetInt("init", "Herverd", g_Analyse.herverd, f);
    g_Analyse.deelLenDrb = static_cast<float>(VR_SettingGetDouble("init", "DeelLenDrb", g_Analyse.deelLenDrb, f));
}

void LmtLeesProjectStandaarden(AlgGeg& a)
{
    const std::string gebruiker = g_pApplicationInfo && !g_pApplicationInfo->GetUserSettingsFile().empty()
                                      ? g_pApplicationInfo->GetUserSettingsFile()
                                      : std::string(VR_GetVrWinXmlFile());
    auto lees = [&]<std::size_t N>(const char* sectie, const char* sleutel, char (&veld)[N]) {
        KpZetTekst(veld, VR_SettingGetString(sectie, sleutel, KpTekst(veld).c_str(), gebruiker.c_str()));
    };
    if (!KpIsAutomatischeTest()) {
        lees("UserInfo", "ProjectNo", a.ProjectNr);
        lees("UserInfo", "ProjectName", a.Project);
        lees("UserInfo", "StructEng", a.Engineer);
        lees("UserInfo", "Principal", a.Principal);
    }
    const char* f = GetProgramXmlFile();
    a.CalculationType = static_cast<int16_t>(VR_SettingGetInt("init", "Bertype", a.CalculationType, f));
    a.Standard = static_cast<int16_t>(VR_SettingGetInt("init", "Norm", a.Standard, f));
    g_Analyse.herverd = VR_SettingGetInt("init", "Herverd", g_Analyse.herverd, f);
    g_Analyse.deelLenDrb = static_cast<float>(VR_SettingGetDouble("init", "DeelLenDrb", g_Analyse.deelLenDrb, f));
    // Without the file (or the keys) the values stay as they are.
    lees("Algemeen", "Project", a.Project);
    lees("Algemeen", "Onderdeel", a.Description);
}

void BewaarAnalyseInstellingen(KpModel& m, bool opstartKlaar)
{
    if (opstartKlaar) {
        const char* f = GetProgramXmlFile();
        VR_SettingSetInt("init", "Bertype", m.g_AlgGeg.CalculationType, f);
        VR_SettingSetInt("init", "Norm", m.g_AlgGeg.Standard, f);
        VR_SettingSetInt("init", "Herverd", g_Analyse.herverd, f);
        char buf[64];
        VR_SnprintfC(buf, sizeof buf, "%.3f", g_Analyse.deelLenDrb);
        VR_SettingSetString("init", "DeelLenDrb", buf, f);
    }
    if (m.g_AlgGeg.Standard == 1) m.g_AlgGeg.Standard = 2;
}

bool LmtVerversing::Verwerk(bool rekenBezig, const std::function<void()>& invalideer)
{
    if (wachtend_ > 0) --wachtend_;
    if (wachtend_ > 0) return false;  // a later one is still waiting and will refresh
    if (rekenBezig) return false;     // dropped; the next change posts a new one
    if (invalideer) invalideer();
    return true;
}

// The program's help topics of its dialogs, by key.
const HelpId kHelpIds[kAantalHelpIds] = {
    {"DxfImport", 17139}, {"ProfDlg", 156}, {"StdMat", 157}, {"Gewichtsbibliotheek", 250},
    {"BelGev", 308}, {"BelGevCopy", 6050}, {"BelCombGenerator", 202}, {"BelCom", 120137},
    {"BelComAlleBG", 170000}, {"BelComAlleBC", 309}, {"BelComBCperType", 172000}, {"VeldLasten", 310},
    {"NominaleDekking", 34701}, {"InstellingenAlgemeen", 204100}, {"InstellingenWeergave", 204200},
    {"InstellingenAfmetingen", 204300}, {"InstellingenKleur", 204400}, {"InstellingenUitvoer", 204500},
    {"InstellingenBetonAlgemeen", 180000}, {"InstellingenBetonDiameters", 314},
    {"InstellingenBetonVloerwapening", 217000}, {"StlAlg", 6059}, {"StlMat", 20561}, {"StlKip", 4021},
    {"StlDoorb", 4022}, {"Stl3DKr", 4024}, {"StlOnderflens", 4026}, {"StlVeldIndeling", 20568},
    {"StlOptimProf", 20555}, {"StlOptimOpties", 20556}, {"StlOptimResult", 20557}, {"RekenSpion", 175000},
    {"OverzichtWijzigingen", 32930}, {"ProfielBrandAlgemeen", 204000}, {"ProfielBrandBeton", 204000},
};

HelpIdTabel HelpId_GetTabel() { return {kAantalHelpIds, kHelpIds}; }

uint32_t HelpId_Zoek(const char* sleutel)
{
    if (!sleutel) return 0;
    const std::string k = Klein(sleutel);
    for (const HelpId& h : kHelpIds)
        if (Klein(h.sleutel) == k) return h.nummer;
    return 0;
}

std::string LmtHelpPagina(const std::string& helpMap, uint32_t topic)
{
    if (topic == 0 || helpMap.empty()) return {};
    const std::string pad = MetSlash(helpMap) + std::to_string(topic) + ".html";
    struct stat st{};
    return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? pad : std::string{};
}

std::string NormaliseerAansluitCode(const std::string& code)
{
    std::string r;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (i == 0 && (c == 'N' || c == 'L' || c == 'A')) c = 'N';
        else if (i == 1 && (c == 'D' || c == 'Q' || c == 'S')) c = 'D';
        else if (i == 2 && (c == 'V' || c == 'F' || c == 'S')) c = 'V';
        r += c;
    }
    return r;
}

std::string ProjectTitel(const std::string& nummer, const std::string& naam)
{
    if (!nummer.empty() && !naam.empty()) return nummer + " - " + naam;
    return nummer.empty() ? naam : nummer;
}

bool IsBasisCombinatieType(int i)
{
    if ((i >= 0 && i <= 10) || (i >= 20 && i <= 22) || i == 26 || i == 27 || (i >= 31 && i <= 33) || i == 35 ||
        i == 37 || i == 38 || i == 40)
        return true;
    return (i >= 101 && i <= 103) || (i >= 111 && i <= 114) || (i >= 121 && i <= 123) || (i >= 131 && i <= 133);
}

void LmtProjectWandeling::Bouw(const std::string& map, const std::string& huidig)
{
    lijst_.clear();
    positie_ = 0;
    ZoekProjecten(map, lijst_, 0);
    gebouwd_ = true;
    if (huidig.empty()) return;
    for (std::size_t i = 0; i < lijst_.size(); ++i) {
        std::error_code ec;
        if (std::filesystem::equivalent(lijst_[i], huidig, ec) && !ec) {
            positie_ = i + 1;
            break;
        }
    }
}

bool VolgendProjectInMap(LmtProjectWandeling& wandeling, const std::string& map, const std::string& huidig, bool opnieuw,
                         const std::function<bool(const std::string& pad)>& open)
{
    if (!wandeling.gebouwd() || opnieuw) wandeling.Bouw(map, huidig);
    const std::string pad = wandeling.Volgende();
    if (pad.empty()) return false;
    return open && open(pad);
}

std::string LmtProjectWandeling::Volgende()
{
    if (positie_ >= lijst_.size()) {
        kplib::MessageBoxRequest r;
        r.text = "Er zijn geen projecten meer in huidige map";
        r.caption = "Waarschuwing";
        r.type = MB_OK | MB_ICONEXCLAMATION;
        VrShowMessageBox(nullptr, r.type, r.text.c_str(), r.caption.c_str());
        return {};
    }
    return lijst_[positie_++];
}

LmtNieuwUitslag NieuwProjectCommando(int commando, const std::string& huidigPad, bool wasGewijzigd,
                                     const std::string& tijdelijkPad, bool onbeheerd, const LmtNieuwProjectStappen& s)
{
    bool kopieGoed = true;
    if (!onbeheerd) {
        kopieGoed = s.bewaarTijdelijk && s.bewaarTijdelijk(tijdelijkPad);
        if (!kopieGoed) {
            // Without the copy Cancel could not bring the project back: nothing is reset.
            if (s.meld)
                s.meld("Het project kan niet tijdelijk worden bewaard in " + tijdelijkPad +
                       ". Er wordt geen nieuw project gemaakt; het huidige project blijft open.");
            std::remove(tijdelijkPad.c_str());
            return LmtNieuwUitslag::NietGestart;
        }
    }
    auto ruimOp = [&] {
        if (!onbeheerd) std::remove(tijdelijkPad.c_str());
    };
    if (!s.initNieuwProject || !s.initNieuwProject()) {
        ruimOp();
        return LmtNieuwUitslag::ResetMislukt;
    }
    bool annuleer = false;
    if (commando == 14002) {
        if (s.zetGewijzigd) s.zetGewijzigd(false);
        annuleer = !(s.vanBibliotheek && s.vanBibliotheek());
    } else if (s.laadStandaard) {
        s.laadStandaard();
    }
    if (!annuleer && s.algemeneGegevens) annuleer = !s.algemeneGegevens();
    if (!annuleer) {
        ruimOp();
        return LmtNieuwUitslag::Nieuw;
    }
    std::string pad = huidigPad;
    if (onbeheerd || !s.leesTijdelijk || !s.leesTijdelijk(tijdelijkPad)) pad.clear();
    if (s.zetProjectPad) s.zetProjectPad(pad);
    if (s.zetGewijzigd) s.zetGewijzigd(wasGewijzigd);
    ruimOp();
    return LmtNieuwUitslag::Teruggezet;
}

bool LmtRegistreerBestandsType(const std::string& xdgDataHome, const std::string& programma)
{
    if (xdgDataHome.empty()) return false;
    const std::string basis = MetSlash(xdgDataHome);
    ::mkdir(basis.c_str(), 0700);
    const std::string mime = basis + "mime", pakket = basis + "mime/packages", apps = basis + "applications";
    ::mkdir(mime.c_str(), 0755);
    ::mkdir(pakket.c_str(), 0755);
    ::mkdir(apps.c_str(), 0755);
    std::ofstream m(pakket + "/x-vededode-project.xml");
    m << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"application/x-vededode-project\">\n"
         "    <comment>Vededode V6 project</comment>\n"
         "    <glob pattern=\"*.lmw\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
    std::ofstream d(apps + "/kplmt.desktop");
    d << "[Desktop Entry]\nType=Application\nName=Vededode V6\n"
         "Comment=Openen Vededode V6 project\n"
         "Exec=\"" << programma << "\" %f\n"
         "MimeType=application/x-vededode-project;\nCategories=Science;Engineering;\nTerminal=false\n";
    return static_cast<bool>(m) && static_cast<bool>(d);
}

bool IsTaalBeschikbaar(int programma, int code)
{
    struct TaalRij {
        int programma;
        int andereTalen;
        const char* letters;
    };
    static const TaalRij kTaalTabel[] = {{4, 0, "N--"}};
    for (const TaalRij& r : kTaalTabel) {
        if (r.programma != programma) continue;
        if (code == 278) return true;
        if (code == 279) return r.andereTalen == 1 && std::strchr(r.letters, 'E');
        if (code == 280) return r.andereTalen == 1 && std::strchr(r.letters, 'D');
        return false;
    }
    return false;
}
