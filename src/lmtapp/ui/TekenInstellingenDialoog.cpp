// Dialog 3140 on the dialog engine: one table of variables over a working copy of the drawing settings (the
// texts in buffers of their stored lengths), the enabling of the reinforcement controls, the folder buttons,
// "Opslaan std."; and the drawing commands of the main frame.
#include "TekenInstellingenDialoog.h"
#include "TekeningVenster.h"

#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>
#include "CVrApplicationInfo.h"
#include "CVrWinApp.h"
#include "CVrDocument.h"

#include "CVrvarDialog.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "Tekening.h"
#include "VrDialogTemplate.h"
#include "VrResMessage.h"
#include "VrVarEngine.h"
#include "VrVarRecordBouw.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

MapKiezer& Kiezer()
{
    static MapKiezer k;
    return k;
}

struct Tekst32 {
    char c[32];
};

// The working copy: the record, and its texts in buffers the engine edits.
struct Context {
    DxfTekenInstellingen w;
    char directory[260] = {};
    std::array<std::array<Tekst32, 3>, kTekenLagen> lagen{};
    std::array<std::array<char, 260>, kTekenSoorten> bestanden{};
    bool wapening = true;
    std::vector<VrVarRecord> records;
    VrVarPage pages[5];
    VrVarDialogDesc desc;
};
Context* g_ctx = nullptr;  // the one modal run (the engine's callbacks take no user data)

void Kopieer(char* naar, std::size_t n, const std::string& van)
{
    std::snprintf(naar, n, "%s", van.c_str());
}

void NaarBuffers(Context& c)
{
    Kopieer(c.directory, sizeof c.directory, c.w.Directory);
    for (int i = 0; i < kTekenLagen; ++i) {
        const DxfTekenLaag& l = c.w.lagen[static_cast<size_t>(i)];
        auto& b = c.lagen[static_cast<size_t>(i)];
        Kopieer(b[0].c, 32, l.lijnLaag);
        Kopieer(b[1].c, 32, l.tekstLaag);
        Kopieer(b[2].c, 32, l.font);
    }
    for (int k = 0; k < kTekenSoorten; ++k)
        Kopieer(c.bestanden[static_cast<size_t>(k)].data(), 260, c.w.blokken[static_cast<size_t>(k)].Bestand);
}

void UitBuffers(Context& c)
{
    c.w.Directory = c.directory;
    for (int i = 0; i < kTekenLagen; ++i) {
        DxfTekenLaag& l = c.w.lagen[static_cast<size_t>(i)];
        const auto& b = c.lagen[static_cast<size_t>(i)];
        l.lijnLaag = b[0].c;
        l.tekstLaag = b[1].c;
        l.font = b[2].c;
    }
    for (int k = 0; k < kTekenSoorten; ++k)
        c.w.blokken[static_cast<size_t>(k)].Bestand = c.bestanden[static_cast<size_t>(k)].data();
}

// The controls of a drawing page, in the order of the page's fields.
struct PlanIds {
    int x, y, lx, ly, stram, palen, nr, afhak, balken, wapening, naam, hartlijnen, maatv, heir, paalnamen, schaal,
        directory, bericht, bestand, knop, knipmaat, reactie, reactieHeir;
};
constexpr PlanIds kPlan[kTekenSoorten] = {
    {3201, 3202, 3203, 3204, 3205, 3206, 3207, 3208, 3209, 3212, 3210, 3211, 3213, 3214, 3217, 3218, 3219, 3220, 3221,
     3222, 0, 3215, 3216},
    {3241, 3242, 3243, 3244, 3245, 3246, 3247, 3248, 3249, 3250, 3251, 3252, 3253, 3254, 3255, 3256, 3257, 3258, 3259,
     3260, 0, 0, 0},
    {3281, 3282, 3283, 3284, 3285, 3286, 3287, 3288, 3289, 3290, 3291, 3292, 3293, 3294, 3295, 3301, 3297, 3298, 3299,
     3300, 3296, 0, 0},
};
constexpr int kPagina4[] = {1252, 1260, 1253, 1254, 1226, 1255, 1256, 1257, 1258, 1259, 3160};

void BouwRecords(Context& c)
{
    auto& r = c.records;
    r.clear();
    auto tekst = [&](int id, char* v, int n) { r.push_back(VrVarMaakRecord(id, VRV_TEXT, VRC_EDIT, "%s", 0, 0, v, n)); };
    auto getal = [&](int id, float* v, float lo, float hi) {
        r.push_back(VrVarMaakRecord(id, VRV_FLOAT, VRC_EDIT, "%.1f", lo, hi, v));
    };
    auto check = [&](int id, int16_t* v) { r.push_back(VrVarMaakRecord(id, VRV_SHORT, VRC_CHECK, "%d", 0, 0, v, 1)); };
    auto radio = [&](int id, int16_t* v, int waarde) {
        r.push_back(VrVarMaakRecord(id, VRV_SHORT, VRC_RADIO, "%d", 0, 0, v, waarde));
    };
    for (int i = 0; i < kTekenLagen; ++i) {
        const int b = 2001 + 5 * i;
        auto& l = c.lagen[static_cast<size_t>(i)];
        tekst(b, l[0].c, 31);
        tekst(b + 1, l[1].c, 31);
        tekst(b + 2, l[2].c, 31);
        getal(b + 3, &c.w.lagen[static_cast<size_t>(i)].tekstAfm, 0.1f, 99.0f);
    }
    for (int k = 0; k < kTekenSoorten; ++k) {
        const PlanIds& p = kPlan[k];
        DxfTekenBlok& b = c.w.blokken[static_cast<size_t>(k)];
        getal(p.x, &b.Xpos, -1e8f, 1e8f);
        getal(p.y, &b.Ypos, -1e8f, 1e8f);
        getal(p.lx, &b.XposHeir, -1e8f, 1e8f);
        getal(p.ly, &b.YposHeir, -1e8f, 1e8f);
        check(p.stram, &b.Stram);
        check(p.palen, &b.Palen);
        check(p.nr, &b.PaalNr);
        check(p.afhak, &b.Afhaknivo);
        check(p.balken, &b.Balken);
        check(p.wapening, &b.Wapening);
        check(p.naam, &b.Balknamen);
        check(p.hartlijnen, &b.RekenAs);
        check(p.maatv, &b.Maatv);
        check(p.heir, &b.HeiRenv);
        check(p.paalnamen, &b.Paalnamen);
        getal(p.schaal, &b.Schaal, 1.0f, 1000.0f);
        tekst(p.directory, c.directory, 259);
        tekst(p.bestand, c.bestanden[static_cast<size_t>(k)].data(), 259);
        if (p.knipmaat)
            getal(p.knipmaat, &b.KnipMaat, 0.0f, 1000.0f);
        if (p.reactie) {
            check(p.reactie, &b.Reactie);
            check(p.reactieHeir, &b.ReactieInHeirenvooi);
        }
    }
    radio(1252, &c.w.AlgWeergaveDubBgls, 3);
    radio(1253, &c.w.AlgWeergaveDubBgls, 0);
    radio(1254, &c.w.AlgWeergaveDubBgls, 1);
    radio(1255, &c.w.AlgWeergaveDubBgls, 2);
    check(1226, &c.w.AlgIedereAantalBglsEigenDrsn);
    radio(1256, &c.w.AlgWeergaveOpm, 0);
    radio(1257, &c.w.AlgWeergaveOpm, 1);
    radio(1258, &c.w.AlgWeergaveLangeTeksten, 0);
    radio(1259, &c.w.AlgWeergaveLangeTeksten, 1);
    radio(1260, &c.w.AlgWeergaveLangeTeksten, 2);
    VrVarRecord einde;
    einde.controlId = -1;
    r.push_back(einde);
}

void Schakel(VrWnd page, int id, bool aan)
{
    if (QWidget* w = VrDlgItem(page, id))
        w->setEnabled(aan);
}

void InitPagina(VrWnd page, int32_t, int32_t)
{
    if (!g_ctx)
        return;
    const bool aan = g_ctx->wapening;
    // The reinforcement of the plans needs prescribed reinforcement; so do pages 3 and 4 as a whole.
    Schakel(page, kPlan[0].wapening, aan);
    Schakel(page, kPlan[1].wapening, aan);
    if (VrDlgItem(page, 3281))
        for (int id = 3281; id <= 3301; ++id)
            if (id != 3300)
                Schakel(page, id, aan);
    if (VrDlgItem(page, 1252))
        for (int id : kPagina4)
            Schakel(page, id, aan);
}

int32_t PaginaCommando(VrWnd page, int32_t id, VrWnd, int32_t code)
{
    if (code != VRN_CLICKED || !g_ctx)
        return 0;
    for (const PlanIds& p : kPlan) {
        if (id != p.knop)
            continue;
        // The folder: the chosen one replaces Directory and the page's edit.
        VrVarFromControls(page, g_ctx->records.data());
        std::string map;
        if (Kiezer())
            map = Kiezer()(page, g_ctx->directory);
        else
            map = QFileDialog::getExistingDirectory(page, QString(), QString::fromUtf8(g_ctx->directory)).toStdString();
        if (!map.empty()) {
            Kopieer(g_ctx->directory, sizeof g_ctx->directory, map);
            if (VrVarRecord* r = VrVarFind(p.directory, g_ctx->records.data()))
                if (QWidget* w = VrDlgItem(page, p.directory))
                    VrVarToControl(w, *r);
        }
        return 1;
    }
    return 0;
}

int32_t DialoogCommando(VrWnd dialog, int32_t id, VrWnd, int32_t code, int32_t* goOn)
{
    if (goOn)
        *goOn = 1;
    if (id != 1127 || code != VRN_CLICKED || !g_ctx)
        return 1;
    // "Opslaan std.": the page read (nothing saved when it does not validate), then its part of the working
    // copy written as the standard of new projects, with the folder.
    if (goOn)
        *goOn = 0;
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    if (!d || !d->pageWindow || !VrVarReadPage(d->pageWindow, 1))
        return 1;
    UitBuffers(*g_ctx);
    const int pagina = d->currentPage;
    if (pagina == 0)
        TekenInstellingen_SchrijfLagen(g_ctx->w);
    else if (pagina >= 1 && pagina <= 3)
        TekenInstellingen_SchrijfTekening(g_ctx->w, pagina - 1);
    else
        TekenInstellingen_SchrijfAlgemeen(g_ctx->w);
    TekenInstellingen_SchrijfDirectory(g_ctx->w);
    return 1;
}

// The drawing settings are part of the project: the project is marked changed (the results stay).
void ProjectGewijzigd()
{
    if (KpModelWaarnemer* w = KpZetModelWaarnemer(nullptr)) {
        KpZetModelWaarnemer(w);
        w->DocumentGewijzigd(true);
    }
}

}  // namespace

void ZetTekenMapKiezer(MapKiezer kiezer) { Kiezer() = std::move(kiezer); }

int TekenInstellingenDialoog(QWidget* ouder, int startPagina, DxfTekenInstellingen& t, bool wapeningBeschikbaar,
                             const std::function<void(CVrvarDialog&)>& geopend)
{
    Context c;
    c.w = t;
    c.wapening = wapeningBeschikbaar;
    NaarBuffers(c);
    BouwRecords(c);
    static const struct {
        int templ, bericht, help;
    } kPaginas[5] = {{3137, 3150, 6041}, {1154, 3220, 6044}, {3135, 3258, 6044}, {3136, 3298, 6044}, {3139, 3160, 126000}};
    for (int i = 0; i < 5; ++i) {
        c.pages[i].templateId = kPaginas[i].templ;
        c.pages[i].messageLineId = kPaginas[i].bericht;
        c.pages[i].helpId = kPaginas[i].help;
        c.pages[i].onInit = InitPagina;
        c.pages[i].onCommand = PaginaCommando;
    }
    c.desc.tabId = 13999;
    c.desc.pageCount = 5;
    c.desc.titleMax = 5;
    c.desc.titleList = "TEK_INV_TITLES";
    c.desc.pages = c.pages;
    c.desc.records = c.records.data();
    c.desc.firstPage = std::clamp(startPagina, 0, 4);
    c.desc.onCommand = DialoogCommando;
    Context* vorige = g_ctx;
    g_ctx = &c;
    // The engine's messages of input errors are off while the dialog runs; the page line says what is wrong.
    const int meldingen = VrSetInvoerMeldingen(0);
    int uitslag = -1;
    {
        CVrvarDialog dlg(&c.desc, 3140, ouder);
        if (geopend)
            QTimer::singleShot(0, &dlg, [&dlg, &geopend] { geopend(dlg); });
        const int r = dlg.DoModal();
        if (r == VRCMD_OK) {
            UitBuffers(c);
            t = c.w;
            uitslag = 1;
        } else if (r >= 0) {
            uitslag = 2;
        }
    }
    VrSetInvoerMeldingen(meldingen);
    g_ctx = vorige;
    return uitslag;
}

std::string TekeningMapVoorstel(const std::string& opgeslagen, const std::string& projectPad, const std::string& werkMap,
                                const std::string& projectMap)
{
    auto zonderSlash = [](std::string s) {
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        return s;
    };
    std::error_code ec;
    // A folder of the engineer's own choice that still exists stays; the per-process work folder (which is removed
    // when the program ends) never is one.
    if (!opgeslagen.empty() && zonderSlash(opgeslagen) != zonderSlash(werkMap) &&
        std::filesystem::is_directory(VR_NativePath(opgeslagen), ec))
        return opgeslagen;
    if (!projectPad.empty()) {
        const std::filesystem::path map = std::filesystem::path(projectPad).parent_path();
        if (!map.empty() && std::filesystem::is_directory(map, ec)) return map.string() + "/";
    }
    if (!projectMap.empty() && std::filesystem::is_directory(VR_NativePath(projectMap), ec)) return projectMap;
    return kplib::HomeDir();
}

bool TekeningCommando(QWidget* frame, int commando, bool wapeningBeschikbaar)
{
    if (commando < 20819 || commando > 20823)
        return false;
    DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    {
        const CVrDocument* doc = AfxGetApp() ? AfxGetApp()->GetCurrentDocument() : nullptr;
        t.Directory = TekeningMapVoorstel(t.Directory, doc ? doc->GetPathName() : std::string(), VR_GetWerkDir(),
                                          g_pApplicationInfo ? g_pApplicationInfo->GetProjektDir() : std::string());
    }
    if (commando == 20819 || commando == 20820) {
        if (TekenInstellingenDialoog(frame, commando == 20819 ? 1 : 0, t, wapeningBeschikbaar) == 1) {
            BewaarDxfTekenInstellingen(g_Model, t);
            ProjectGewijzigd();
        }
        return true;
    }
    const int soort = commando - 20821;
    if (TekenInstellingenDialoog(frame, soort + 1, t, wapeningBeschikbaar) != 1)
        return true;
    BewaarDxfTekenInstellingen(g_Model, t);
    ProjectGewijzigd();
    TekenBestanden b;
    b.programmaMap = kplib::ProgramDir();
    b.userMap = VR_GetUserDir("");
    std::vector<SteunpuntReactie> reacties = soort == 0 ? ProjectPaalReacties(g_Model) : std::vector<SteunpuntReactie>{};
    const TekenUitslag u = MaakTekeningDxf(g_Model, t, soort, b, reacties);
    if (u.code == 1) {
        VrMessageBoxRegular(frame, u.melding.c_str(), GetResTekst(nullptr, 7000, 0).c_str(), MB_OK | MB_ICONINFORMATION);
        // The drawing written is shown in the drawing window as well.
        ToonTekeningInVenster(frame, soort, t, std::move(reacties));
    } else
        VrMessageBox(frame, u.melding.c_str(), GetResTekst(nullptr, "IDTXT_TEKOVZ_ABORT", 0).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return true;
}
