// Texts and small file helpers of the shell.
#include "LmtTeksten.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "CVrApplicationInfo.h"
#include "KpBelasting.h"
#include "LmtOpstart.h"
#include "LmtToegang.h"
#include "VrFormat.h"
#include "VrSmallQueries.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

namespace {

std::array<bool, 150>& Gebruikt() {
    static std::array<bool, 150> g{};
    return g;
}

std::string GebruikersBestand() {
    return g_pApplicationInfo && !g_pApplicationInfo->GetUserSettingsFile().empty()
               ? g_pApplicationInfo->GetUserSettingsFile()
               : std::string(VR_GetVrWinXmlFile());
}

void Bewaar(void* owner, const char* sleutel, const std::string& waarde, const std::string& getoond) {
    VR_SettingSetString("UserInfo", sleutel, waarde.c_str(), GebruikersBestand().c_str());
    if (owner) KpBelMelding(owner, "SAVE_ALGGEG_STRING", MB_OK | MB_ICONINFORMATION, {getoond});
}

}  // namespace

std::string GetFloatInvoerTekens() {
    std::string t = "..,+-0123456789eE ";
    t[0] = KPLIB_GetVexoTestAuto() ? '.' : GetDecimaalTeken();
    return t;
}

std::string GetIntInvoerTekens() { return "+-0123456789 "; }

std::string BerTypeNaam(int i) { return GetResTekst(nullptr, "TXT_BERTYPE_TEKSTEN", i).substr(0, 39); }

std::string BerTypeNamenLijst(int bits, int eerste) {
    std::string r;
    for (int n = 1; n <= 7; ++n) {
        if (!(bits & (1 << (n - 1))) || n < eerste) continue;
        if (!r.empty()) r += ", ";
        r += BerTypeNaam(n);
    }
    return r;
}

void BewaarLaatsteMap(const std::string& pad, int soort) {
    const std::filesystem::path p(pad);
    const std::string map = p.has_filename() ? p.parent_path().string() : p.string();
    // The file-system root is not kept.
    if (map.empty() || std::filesystem::path(map) == std::filesystem::path(map).root_path()) return;
    if (soort == 1) {
        BewaarLaatsteBibliotheek(pad);
        return;
    }
    const std::string sectie = GetProgrammaSectie();
    VR_SettingSetString(sectie.c_str(), "ProjektDir", map.c_str(), GebruikersBestand().c_str());
}

void BewaarLaatsteBibliotheek(const std::string& bestand) {
    VR_SettingSetString("FILE-INFO", "LastBibFile", bestand.c_str(), GetProgramXmlFile());
}

void LeesGebruikersInfo(LmtGebruikersInfo& info) {
    if (KPLIB_GetVexoTestAuto()) return;
    const std::string f = GebruikersBestand();
    info.projectNummer = VR_SettingGetString("UserInfo", "ProjectNo", info.projectNummer.c_str(), f.c_str());
    info.projectNaam = VR_SettingGetString("UserInfo", "ProjectName", info.projectNaam.c_str(), f.c_str());
    info.constructeur = VR_SettingGetString("UserInfo", "StructEng", info.constructeur.c_str(), f.c_str());
    info.opdrachtgever = VR_SettingGetString("UserInfo", "Principal", info.opdrachtgever.c_str(), f.c_str());
}

void BewaarConstructeur(void* owner, const std::string& tekst) { Bewaar(owner, "StructEng", tekst, tekst); }
void BewaarOpdrachtgever(void* owner, const std::string& tekst) { Bewaar(owner, "Principal", tekst, tekst); }
void BewaarProjectInfo(void* owner, const std::string& nummer, const std::string& naam) {
    VR_SettingSetString("UserInfo", "ProjectNo", nummer.c_str(), GebruikersBestand().c_str());
    Bewaar(owner, "ProjectName", naam, ProjectTitel(nummer, naam));
}

bool Bestanden_Zoek(const std::string& mappen, const std::string& patronen, bool submappen,
                    std::vector<std::string>& lijst) {
    lijst.clear();
    auto delen = [](const std::string& s, std::size_t max) {
        std::vector<std::string> r;
        std::size_t b = 0;
        while (b <= s.size() && r.size() < max) {
            const std::size_t e = s.find(';', b);
            std::string d = s.substr(b, e == std::string::npos ? std::string::npos : e - b);
            if (!d.empty()) r.push_back(d);
            if (e == std::string::npos) break;
            b = e + 1;
        }
        return r;
    };
    const std::vector<std::string> ms = delen(mappen, 50), ps = delen(patronen, 15);
    auto past = [](const std::string& naam, const std::string& patroon) {
        // '*' and '?' as the shell matches them, without regard to ASCII case.
        std::size_t n = 0, p = 0, ster = std::string::npos, terug = 0;
        auto gelijk = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); };
        while (n < naam.size()) {
            if (p < patroon.size() && (patroon[p] == '?' || gelijk(patroon[p], naam[n]))) {
                ++n, ++p;
            } else if (p < patroon.size() && patroon[p] == '*') {
                ster = p++;
                terug = n;
            } else if (ster != std::string::npos) {
                p = ster + 1;
                n = ++terug;
            } else {
                return false;
            }
        }
        while (p < patroon.size() && patroon[p] == '*') ++p;
        return p == patroon.size();
    };
    std::error_code ec;
    auto zoekIn = [&](const std::filesystem::path& map) {
        for (const auto& e : std::filesystem::directory_iterator(map, ec)) {
            if (!e.is_regular_file(ec)) continue;
            const std::string naam = e.path().filename().string();
            for (const std::string& p : ps)
                if (past(naam, p.substr(0, 9))) {
                    lijst.push_back(e.path().string());
                    break;
                }
        }
    };
    for (const std::string& m : ms) zoekIn(m);
    if (submappen && !ms.empty())
        for (const auto& e : std::filesystem::recursive_directory_iterator(ms[0], ec))
            if (e.is_directory(ec)) zoekIn(e.path());
    return true;
}

void Combinaties_MarkeerTypeGebruikt(int i) {
    if (i < 0 || i > 148 || Gebruikt()[static_cast<std::size_t>(i)]) return;
    if (IsCombTypeBeschikbaar(i) || i > 10) Gebruikt()[static_cast<std::size_t>(i)] = true;
}

void Combinaties_WisGebruikteTypen() { Gebruikt().fill(false); }

bool Combinaties_IsTypeGebruikt(int i) { return i >= 0 && i < 150 && Gebruikt()[static_cast<std::size_t>(i)]; }

std::string CombinatieTypenRegel(const std::string& naam) {
    char kop[64];
    std::snprintf(kop, sizeof kop, "%-40.40s  ", naam.c_str());
    // Every type has its cell (blank when not marked): the base types' cells in type order, then the others.
    std::string basis = kop, overige;
    for (int t = 0; t < 150; ++t) {
        char cel[8] = "    ";
        if (Gebruikt()[static_cast<std::size_t>(t)])
            std::snprintf(cel, sizeof cel, IsBasisCombinatieType(t) ? "%3d " : "%3d*", t);
        (IsBasisCombinatieType(t) ? basis : overige) += cel;
    }
    return basis + " | " + overige + "\n";
}

bool SchrijfCombinatieTypenRegel(std::FILE* f, const std::string& naam) {
    if (!f) return false;
    return std::fputs(CombinatieTypenRegel(naam).c_str(), f) >= 0;
}

const char* const g_CombinatieTypeNamen[10] = {"Fundamental", "Characteristic", "Quasi - Permanent", "Immediately",
                                                "Erection",    "Fire",           "Permanent",         "Frequent",
                                                "Accidental",  "Earthquake"};

std::string XmlCombinatieTypeNaam(int code) {
    if (code == 22 || code == 23) return g_CombinatieTypeNamen[2];
    if (code >= 2 && code <= 11) return g_CombinatieTypeNamen[code - 2];
    return {};
}
