// The project replay without a window.
#include "KpUnitTestReplay.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "KpBalkVelden.h"
#include "KpBelastingData.h"
#include "VrSmallQueries.h"
#include "KpMateriaalLijst.h"
#include "KpProjectLaden.h"
#include "KpRapportOnbemand.h"
#include "KpRekUitvoer.h"
#include "KpRekenen.h"
#include "KpReplayHaken.h"
#include "KpToegang.h"
#include "LmtTeksten.h"
#include "StaalDiensten.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "KpRelease.h"
#include "VexoTest.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

namespace kpunittest {

namespace {

ExtraTekeningenHaak& Haak()
{
    static ExtraTekeningenHaak h;
    return h;
}

// The steel check of a replayed steel project while it is open after its analysis: the governing unity check of
// every element and of the whole structure.
int StaalVanReplay(ReplayStaal& uit, std::ostream& fouten)
{
    uit = ReplayStaal{};
    if (!IsStaalToetsing()) return 0;
    if (const int rc = StaalToetsing_Voorbereiden(g_Model, fouten); rc != 0) return rc;
    StaalToetsRun run(g_Model, kprekdrv::KpHuidigRekenModel());
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    if (!u.gelukt) {
        fouten << "kplmt: the steel check did not run: " << u.melding << "\n";
        return 3;
    }
    for (const StaalUcElement& e : run.Unities()) {
        const float w = e.status != 0 ? e.maatgevend : -2.0f;
        uit.perElement.push_back(w);
        uit.hoogste = std::max(uit.hoogste, w);
    }
    run.Afronden();
    return 0;
}

bool IsXmlBestand(const std::string& p)
{
    return p.size() > 4 && strcasecmp(p.c_str() + p.size() - 4, ".xml") == 0;
}

}  // namespace

bool ReplayApp::OpenProjectForTest(const std::string& project, const std::string& refFile)
{
    std::ostringstream errors;
    geopend_ = false;
    bool rapport = false;
    // The combination and envelope types the run meets are marked per project.
    Combinaties_WisGebruikteTypen();
    // After the run, while the project is still open: the steel check of a steel project, then the extra
    // drawings.
    const auto daarna = [&]() -> int {
        geopend_ = true;
        // The results text marks no type (the report would): the types of the project's combinations.
        for (int t : GetCombinatieTypen()) MarkeerCombTypeGebruikt(t);
        const int s = StaalVanReplay(staal_, errors);
        // The steel lists' bar order: one entry per bar of the analysis model the steel check used (none
        // without a steel check).
        staafVolgorde_ = 0;
        if (kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel(); rm != nullptr && IsStaalToetsing())
            staafVolgorde_ = rm->aantalStaven();
        if (s != 0) return s;
        // The reference output: the project's report with the results of its analysis.
        rapport = true;
        if (const int r = KpRapportReferentieOnbemand(g_Model, project, refFile, true, errors); r != 0) return r;
        if (!Haak() || !IsExtraTest(project)) return 0;
        return Haak()(project, refFile) ? 0 : 5;
    };
    if (IsXmlTestMap(project) && !IsXmlBestand(project)) {
        // Tested through the XML file beside it, read over the binary project.
        if (XmlImportTest(project) != 1) {
            code_ = 2;
            return false;
        }
        code_ = kprekdrv::KpOnbemandeAnalyse(project, std::string(), errors, daarna);
    } else {
        code_ = kprekdrv::KpOnbemandeRun(project, std::string(), errors, daarna);
        if (code_ == 2 && IsXmlBestand(project)) {
            SchrijfRefUitvoer("Error tijdens XML import");
            SchrijfRefUitvoer(errors.str());
        }
    }
    if (!geopend_ && code_ != 2) {
        // Opened, the input check refused it: the report of its input with the messages the check collected.
        geopend_ = true;
        if (!rapport) KpRapportReferentieOnbemand(g_Model, project, refFile, false, errors);
    }
    return code_ != 2;
}

int ReplayApp::RunCurrentTest() { return code_ == 0 ? 1 : 0; }

std::string ReplayApp::TestProjectFile(const std::string& project, const std::string& copy)
{
    std::string b = project;
    MaakIoTestKopie(b, copy);
    return strcasecmp(b.c_str(), project.c_str()) != 0 ? b : std::string();
}

bool ReplayApp::DocumentInfo(int* version, int* norm)
{
    if (!geopend_) return false;
    *version = static_cast<int>(std::lround(static_cast<double>(KpDocumentVersie()) * 1000.0));
    *norm = g_Model.g_AlgGeg.Standard;
    return true;
}

bool ReplayApp::WriteCounts(VR_HANDLE alg, const std::string& name)
{
    return geopend_ && SchrijfAantallen(alg, g_Model, staafVolgorde_, name);
}

bool ReplayApp::WriteResults(VR_HANDLE res, VR_HANDLE omh, const std::string& name)
{
    if (!geopend_) return false;
    bool ok = false;
    if (VR_IsValidHandle(res)) {
        const std::string r = UcRegel(name, staal_);
        ok = VR_WriteFile(res, r.data(), static_cast<uint32_t>(r.size())) == r.size();
    }
    if (VR_IsValidHandle(omh)) {
        const std::string r = CombinatieTypenRegel(name);
        VR_WriteFile(omh, r.data(), static_cast<uint32_t>(r.size()));
    }
    return ok;
}

void InstalleerReplayDiensten()
{
    // The message texts come from the resource library beside the program, opened once while it stays bound (a
    // replay after another in one process would otherwise leave the earlier module open).
    static KpModule eigen = nullptr;
    if (eigen == nullptr || KPLIB_GetTxtLib() != eigen)
        eigen = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  computeReleaseNumber(kReleaseMajor, kReleaseMinor, kReleaseBuild, 1), 1, nullptr);
    // What the window installs at its start: the beam geometry, the material library, the steel services.
    KpInstalleerBalkGeometrie();
    KpInstalleerMateriaalBibliotheek();
    StaalDienstenInstalleren();
    // The load services the window installs, with the marking of the combination types a run meets.
    VrSmallQueryServices q;
    q.getBerType = [] { return static_cast<int>(g_Model.g_AlgGeg.CalculationType); };
    q.getAnalyseProgrammaSoort = [] { return 3; };
    q.markeerTypeGebruikt = [](int type) { Combinaties_MarkeerTypeGebruikt(type); };
    KpBelastingDienstenInstalleren(q);
    VrSetSmallQueryServices(q);
}

void ZetExtraTekeningen(ExtraTekeningenHaak haak) { Haak() = std::move(haak); }

bool IsExtraTest(const std::string& project)
{
    std::error_code fout;
    const std::filesystem::path marker = std::filesystem::path(project).parent_path() / "VRTESTEXTRA";
    return KPLIB_GetVexoTestExtra() != 0 || std::filesystem::exists(marker, fout);
}

int RunReplay(const std::string& tests, const std::string& results, int* total, int* tested)
{
    InstalleerReplayDiensten();
    ReplayApp app;
    CVexoTest vt;
    std::string t = tests, r = results;
    if (!t.empty() && t.back() != '/') t += '/';
    if (!r.empty() && r.back() != '/') r += '/';
    const int status = vt.RunTestSet(app, t, r, "*.lmw;*.hrw", 6);
    if (total != nullptr) *total = vt.Total();
    if (tested != nullptr) *tested = vt.Tested();
    return status;
}

}  // namespace kpunittest
