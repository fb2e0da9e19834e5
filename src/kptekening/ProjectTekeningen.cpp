// The drawings of a project written without the user: the pile plan and the beam plan beside the project,
// and the reinforcement drawing's refusal or absence.
#include "GrafResultaten.h"
#include "KpBetonGeg.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "Tekening.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"

#include <filesystem>

bool HeeftVoorgeschrevenWapening(const KpModel& m)
{
    const int n = m.g_pBalken ? m.g_pBalken->count : 0;
    for (int i = 0; i < n; ++i) {
        const Balk* b = KpRecord<Balk>(m.g_pBalken, i);
        if (b->rec.PrescribedReinforcementPresent || (b->voorgWapening && b->voorgWapening->count > 0))
            return true;
    }
    return false;
}

std::string WapeningsTekeningWeigering(const KpModel& m)
{
    if (m.proj.wapDoorsneden.empty() || !HeeftVoorgeschrevenWapening(m))
        return GetResTekst(nullptr, 7007, 1);
    if (ruzer1::BetonGeg_UitOpslag(m.proj.wapDoorsneden.front()).rekenType == 0)
        return GetResTekst(nullptr, 7007, 2);
    return {};
}

std::vector<SteunpuntReactie> ProjectPaalReacties(KpModel& m)
{
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(m);
    if (!a)
        return {};
    // the sets hold the load cases, then the combinations
    const std::size_t gevallen = m.g_pBelGevallen ? static_cast<std::size_t>(m.g_pBelGevallen->count) : 0;
    const std::size_t van = a->sets.size() > gevallen ? gevallen : 0;
    std::vector<const kprekdrv::KpResultaatSet*> sets;
    for (std::size_t i = van; i < a->sets.size(); ++i)
        sets.push_back(&a->sets[i]);
    return OmhullendeReacties(GrafSteunpuntKnopen(), sets);
}

std::vector<TekeningBestand> SchrijfProjectTekeningen(KpModel& m, const std::string& map, const std::string& naam,
                                                      const std::string& wapeningPad, const TekenBestanden& data)
{
    std::vector<TekeningBestand> uit;
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(m);
    // the pile plan writes the reactions of the piles
    const std::vector<SteunpuntReactie> reacties = ProjectPaalReacties(m);
    // A folder without any separator ("." of a project named without its folder) is joined with "/": a
    // backslash would be part of the file name here.
    std::string m2 = map;
    if (!m2.empty() && m2.find_first_of("/\\") == std::string::npos)
        m2 += '/';
    VR_AddBackslash(m2);
    static const char* achtervoegsel[2] = {"_palenplan.dxf", "_balkenplan.dxf"};
    for (int soort = 0; soort < 2; ++soort) {
        TekenBestanden b = data;
        b.uitvoer = m2 + naam + achtervoegsel[soort];
        const TekenUitslag u = MaakTekeningDxf(m, t, soort, b, soort == 0 ? reacties : std::vector<SteunpuntReactie>{});
        uit.push_back({b.uitvoer, u.code == 1 ? std::string() : (u.melding.empty() ? "schrijffout" : u.melding), true});
    }
    const std::string weigering = WapeningsTekeningWeigering(m);
    if (!weigering.empty()) {
        uit.push_back({wapeningPad, weigering, false});
    } else {
        TekenBestanden b = data;
        b.uitvoer = wapeningPad;
        const TekenUitslag u = MaakTekeningDxf(m, t, 2, b);
        uit.push_back({wapeningPad, u.code == 1 ? std::string() : u.melding, true});
    }
    return uit;
}

bool VexoTest_ExtraTekeningen(KpModel& m, const std::string& project, const std::string& refFile,
                              const TekenBestanden& data)
{
    const int extra = KPLIB_GetVexoTestExtra();
    KPLIB_SetVexoTestExtra(1);
    const std::filesystem::path ref(refFile);
    const std::string naam = std::filesystem::path(project).stem().string();
    const std::string map = ref.has_parent_path() ? ref.parent_path().string() : std::string(".");
    const std::string wapening = (std::filesystem::path(map) / (naam + ".dxf")).string();
    bool ok = true;
    for (const TekeningBestand& t : SchrijfProjectTekeningen(m, map, naam, wapening, data))
        if (!t.fout.empty() && t.kanGemaakt)
            ok = false;
    KPLIB_SetVexoTestExtra(extra);
    return ok;
}

bool VexoTest_ExtraTekeningen(const std::string& project, const std::string& refFile)
{
    TekenBestanden data;
    data.programmaMap = kplib::ProgramDir();
    return VexoTest_ExtraTekeningen(g_Model, project, refFile, data);
}
