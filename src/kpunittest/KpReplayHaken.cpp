// What a replayed project adds to the self-test beyond its run (see the header).
#include "KpReplayHaken.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "KpModel.h"
#include "KpModelHulp.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpProjectLaden.h"
#include "KpRapport.h"
#include "KpToegang.h"
#include "KpXmlProject.h"
#include "VrAppFiles.h"
#include "kplib_selftest.h"

namespace kpunittest {

namespace {

std::string Klein(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A folder named `map` on the path, either separator, case ignored.
bool HeeftMap(const std::string& pad, const char* map)
{
    std::string p = Klein(pad);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p.find(std::string("/") + map + "/") != std::string::npos;
}

void SluitRefUitvoer()
{
    const VR_HANDLE h = KPLIB_GetVexoTestRefOutputHandle();
    if (VR_IsValidHandle(h)) {
        VR_CloseFile(h);
        KPLIB_SetVexoTestRefOutputHandle(VR_INVALID_HANDLE);
    }
}

}  // namespace

bool IsXmlTestMap(const std::string& project) { return HeeftMap(project, "xml_testing"); }

void SchrijfRefUitvoer(const std::string& tekst)
{
    const std::string uit = KPLIB_GetVexoTestPars()->path2;
    SluitRefUitvoer();
    if (uit.empty()) return;
    FILE* f = std::fopen(uit.c_str(), "ab");
    if (f == nullptr) return;
    std::string t = tekst;
    if (t.size() >= 3 && t.compare(t.size() - 2, 2, "\r\n") != 0) t += "\r\n";
    std::fputs("\r\n", f);
    std::fputs(t.c_str(), f);
    std::fclose(f);
}

int XmlImportTest(const std::string& project)
{
    // Both through the road of every entry point, which keeps the version of the open document.
    if (!KpLaadProjectBestand(project).ok) return 0;
    const KpLaadUitslag xml = KpLaadProjectBestand(project + ".xml");
    if (xml.ok) return 1;
    SchrijfRefUitvoer("Error tijdens XML import");
    std::string tekst;
    for (const VrArchiveMelding& m : xml.meldingen) tekst += m.tekst + "\r\n";
    if (!xml.fout.empty()) tekst += xml.fout + "\r\n";
    for (const std::string& t : kplib::SelfTestTekstMeldingen()) tekst += t + "\r\n";
    if (!tekst.empty()) SchrijfRefUitvoer(tekst);
    return 0;
}

bool MaakIoTestKopie(std::string& pad, const std::string& kopie)
{
    if (!KPLIB_GetVexoTestIO() || !HeeftMap(pad, "io_testing")) {
        KPLIB_SetVexoTestIO(0);
        return true;
    }
    std::error_code fout;
    const bool gekopieerd = std::filesystem::copy_file(pad, kopie, std::filesystem::copy_options::overwrite_existing, fout);
    bool ok = gekopieerd;
    // Through one save and reload: the copy is what the program writes of what it read.
    if (LeesProject(nullptr, pad, kLeesOpenen, false) == 1) {
        if (gekopieerd) ok = SchrijfProject(nullptr, kopie, 0) == 1 && ok;
    } else {
        ok = false;
    }
    ok = InitNieuwProject(nullptr, false, false, false) != 0 && ok;
    if (gekopieerd) pad = kopie;
    return ok;
}

std::string AantallenRegel(const KpModel& m, int staafVolgorde, const std::string& naam)
{
    KpModel& mm = const_cast<KpModel&>(m);
    auto aantal = [](const VrDynArray* t) { return t != nullptr ? t->count : 0; };
    const int balken = GetAantalBalken(m);
    const int velden = balken > 0 ? aantal(GetBalk(mm, 0)->velden) : 0;
    const std::string norm = GetNormNaam(m.g_AlgGeg.Standard, 10);
    char regel[400];
    std::snprintf(regel, sizeof regel,
                  "%-40.40s  %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %6.6s %s\r\n",
                  naam.c_str(), m.g_AlgGeg.Standard, m.g_AlgGeg.CalculationType, 0, balken, velden, aantal(m.g_pKnopen),
                  staafVolgorde, aantal(m.g_pMaterialen), static_cast<int>(m.proj.doorsneden.size()),
                  aantal(m.g_pStramienen), aantal(m.g_pSteunpuntTypen), aantal(m.g_pSteunpunten), -1,
                  aantal(m.g_pBelGevallen), aantal(m.g_pCombinaties), aantal(GetTweedeBalkTabel(mm)), 0, norm.c_str(),
                  StatusKolommen(m.g_AlgGeg.CalculationType).c_str());
    return regel;
}

bool SchrijfAantallen(VR_HANDLE alg, const KpModel& m, int staafVolgorde, const std::string& naam)
{
    if (!VR_IsValidHandle(alg)) return false;
    const std::string r = AantallenRegel(m, staafVolgorde, naam);
    return VR_WriteFile(alg, r.data(), static_cast<uint32_t>(r.size())) == r.size();
}

std::string UcRegel(const std::string& naam, const ReplayStaal& s)
{
    std::string waarden;
    char g[32];
    std::snprintf(g, sizeof g, "%8.3f", static_cast<double>(s.hoogste));
    waarden += g;
    for (float u : s.perElement) {
        std::snprintf(g, sizeof g, "%8.3f", static_cast<double>(u));
        waarden += g;
    }
    char kop[64];
    std::snprintf(kop, sizeof kop, "%-40.40s   UcStl ", naam.c_str());
    return kop + waarden + "\r\n";
}

}  // namespace kpunittest
