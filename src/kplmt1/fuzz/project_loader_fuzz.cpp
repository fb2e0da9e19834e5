// Fuzz target of the project loaders: the first byte chooses the binary project file (even) or the XML project file (odd).
//
// Every input must end in a loaded project or a refusal, never in a crash or
// a leak: a file either loads to a model that saves and reloads to itself
// (the same bytes again), or is refused with the open project untouched. Run with
// "-kp_seeds=<folder>" the target writes its seeds (files of the project
// writer: an empty project, a full one, one per old layout) and ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KpDoorsnedeGeg.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpXmlProject.h"
#include "kplib_msgbox.h"
#include "KpBalkHulp.h"
#include "KpRecords.h"
#include "StaalDiensten.h"
#include "StaalGeg.h"
#include "StaalRecords.h"

namespace {

void SchrijfZaad(const std::filesystem::path& map, const std::string& naam, uint8_t keuze,
                 const std::vector<uint8_t>& data) {
    std::ofstream f(map / naam, std::ios::binary);
    f.put(static_cast<char>(keuze));
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// A project with something in every table the loaders know.
void VulModel(KpModel& m) {
    KpZetTekst(m.g_AlgGeg.Project, "Zaad");
    m.g_AlgGeg.CalculationType = 1;
    m.g_AlgGeg.Standard = 2;
    Knoop k{1.0, 2.0, 0.0};
    KpTabelVoegToe(KpModel_Knopen(m), &k);
    Stramien s{};
    KpZetTekst(s.Description, "A");
    s.Xend = 6.0;
    KpTabelVoegToe(KpModel_Stramienen(m), &s);
    Materiaal mat{};
    KpZetTekst(mat.Description, "C30/37");
    mat.MaterialType = 2;
    KpTabelVoegToe(KpModel_Materialen(m), &mat);
    KpDoorsnede d;
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
    KpImgZetI32(d.img.data(), 362, 12);
    m.proj.doorsneden.push_back(d);
    m.proj.wapDoorsneden.resize(1);
    KpImgZetI32(m.proj.wapDoorsneden[0].img.data(), 40, 4);
    m.proj.wapDoorsneden[0].staven.resize(1);
    const int b = KpModel_VoegBalkToe(m);
    Balk& balk = *GetBalk(m, b);
    KpZetTekst(balk.rec.ConnectionCodeStart, "WDM");
    KpZetTekst(balk.rec.ConnectionCodeEnd, "WDM");
    float l = 6.0f;
    KpTabelVoegToe(balk.velden, &l);
    Sector sec{};
    sec.Length = 6.0f;
    sec.SectionStartID = 1;
    KpTabelVoegToe(balk.sectoren, &sec);
    LoadCase& lc = *m.g_pBelGevallen->At<LoadCase>(0);
    KpZetTekst(lc.Description, "EG");
    lc.LoadUnloadType = 4;
    lc.PsiFactorsCoupling = 1;
    lc.LoadCategory = 15;
    m.g_pBelGevallen->count = 1;
    VeldLast v{};
    v.Type = 1;
    v.LoadStart = v.LoadEnd = -5.0f;
    KpTabelVoegToe(KpVeldlastLijst(balk, 0), &v);
    LoadCombination c = BelComLeeg();
    c.Type = 1;
    c.Sets[0] = CombinatieTerm{1, 1, 1.35};
    c.NumberOfSets = 1;
    *m.g_pCombinaties->At<LoadCombination>(0) = c;
    m.g_pCombinaties->count = 1;
    m.proj.dxfAlg[0] = 1;
    // Output selections: a mechanics item, a deflection type, the concrete report, a figure setting.
    uint8_t* u = m.proj.uitvoerBlok.data();
    KpImgZetI32(u, kUitvMechanicaLijst1 + 48 * 1, 1);
    KpImgZetI32(u, kUitvMechanicaLijst1 + 48 * 1 + 4, 1);
    KpImgZetI16(u, kUitvDoorbuiging + 16, 1);
    KpImgZetI16(u, kUitvDoorbuiging + 22, 1);
    KpImgZetI16(u, 466, 1);
    KpImgZetI16(u, 466 + 18, 1);
    KpImgZetI32(u, kUitvInstelling + 222, 4);
    // The steel output: the detailed report per combination with the glossary (its own record).
    StaalUitvoerSelectie_Init(m.proj.staalUitvoer, 1);
    m.proj.staalUitvoer.glossary = 1;
}

// The full project with flanged and stacked sections and the steel input of one element on its beam: the shape
// groups and the steel groups of the XML file.
void VulVormEnStaal(KpModel& m) {
    VulModel(m);
    m.g_AlgGeg.CalculationType = 3;
    auto parametrisch = [](int16_t vorm, const char* naam, double b1, double h1, double b2, double h2) {
        DoorsnedeGeg d{};
        d.Type = 2, d.ShapeType = vorm, d.MaterialID = 1, d.Width = 1.0, d.Height = 0.5;
        d.GapWidthLowerLeft = b1, d.GapHeightLowerLeft = h1, d.GapWidthUpperLeft = b2, d.GapHeightUpperLeft = h2;
        std::strncpy(d.Description, naam, sizeof d.Description - 1);
        if (vorm == 27) {
            GestapeldDeel p[2] = {};
            p[0].Height = 400, p[0].BottomWidth = p[0].TopWidth = 200, p[0].XpositionBottom = p[0].XpositionTop = 400;
            p[1].ZcoordBottom = 400, p[1].Height = 100, p[1].BottomWidth = p[1].TopWidth = 1000;
            p[0].MaterialID = p[1].MaterialID = 1;
            DoorsnedeGeg_ZetDelen(&d, p, 2);
        }
        KpDoorsnede s;
        DoorsnedeGeg_NaarImage(d, &s);
        DoorsnedeGeg_VrijDelen(&d);
        return s;
    };
    m.proj.doorsneden.push_back(parametrisch(5, "B*H 1000*500", 0.35, 0.35, 0.35, 0.35));
    m.proj.doorsneden.push_back(parametrisch(3, "B*H 1000*500", 0.7, 0.35, 0, 0));
    m.proj.doorsneden.push_back(parametrisch(27, "T 1000*500", 0, 0, 0, 0));
    KpProjectData& p = m.proj;
    StlInitGeg init;
    init.Bevestigd = 1;
    StlInitGeg_Naar(p, init);
    StaalDoorsnedeGeg d;
    d.fy = 235.0f;
    p.stlMat = {StaalImage(d)};
    StaalElement e;
    e.Balk = 1, e.Nummer = 1, e.AantalStaven = 1, e.Lengte = 6.0f, e.BeginKnoop = 1, e.EindKnoop = 2;
    StaalZetTekst(e.Naam, "1");
    p.stlVelden = {StaalImage(e)};
    KnikGeg k;
    StaalVeld_Init(k);
    k.KnikLengte = {6000.0f, 3000.0f}, k.SteelElementID = 1;
    p.stlKnik = {StaalImage(k)};
    KipGeg kip;
    kip.LoadApplicationPoint = 1.0f, kip.LengthBetweenForkSupports = 6.0f, kip.SteelElementID = 1;
    StaalZetTekst(kip.Boven, "0.000;3.000;6.000");
    p.stlKip = {StaalImage(kip)};
    DoorbEis db;
    DoorbEis_Init(db);
    db.ElementType = 2, db.Wmax = 0.004f, db.ElementID = 1;
    p.stlDrb = {StaalImage(db)};
    p.stl3dKracht = {StaalImage(StaalKrachtSet{})};
    p.stlTorsie = {StaalImage(StaalTorsieSet{})};
    p.stlOnderflens = {StaalImage(OplegSet_Standaard(0))};
    p.stlIntLig = {StaalImage(StaalIntLig{})};
    p.stlSchotten = {StaalImage(SigmabeamSchot{})};
}

void SchrijfZaden(const std::filesystem::path& map) {
    std::filesystem::create_directories(map);
    KpModel leeg;
    SchrijfZaad(map, "leeg.lmw", 0, SchrijfProjectBytes(leeg));
    KpModel vol;
    VulModel(vol);
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(vol);
    SchrijfZaad(map, "vol.lmw", 0, bytes);
    // The same project as the former standard wrote it: its materials, loads and norm fields are converted on
    // opening.
    KpModel tgb;
    VulModel(tgb);
    tgb.g_AlgGeg.Standard = 1;
    KpZetTekst(KpRecord<Materiaal>(KpModel_Materialen(tgb), 0)->Description, "B35");
    tgb.g_BelGenAlgGeg.InitNorm = 1;
    tgb.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    SchrijfZaad(map, "tgb.lmw", 0, SchrijfProjectBytes(tgb));
    KpModel_WisselAlles(g_Model, vol);
    const std::filesystem::path xml = map / "vol.xml.tmp";
    if (LaadProjectXml(xml.string(), nullptr, true)) {
        std::ifstream f(xml, std::ios::binary);
        std::vector<uint8_t> tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        SchrijfZaad(map, "vol.xml", 1, tekst);
    }
    std::filesystem::remove(xml);
    KpModel vorm;
    VulVormEnStaal(vorm);
    SchrijfZaad(map, "vorm_staal.lmw", 0, SchrijfProjectBytes(vorm));
    KpModel_WisselAlles(g_Model, vorm);
    if (LaadProjectXml(xml.string(), nullptr, true)) {
        std::ifstream f(xml, std::ios::binary);
        std::vector<uint8_t> tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        SchrijfZaad(map, "vorm_staal.xml", 1, tekst);
    }
    std::filesystem::remove(xml);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    KpZetAutomatischeTest(true);  // no questions, fixed dates
    // the steel rules of the loaders and the steel groups of the XML file, as the program installs them
    StaalDienstenInstalleren();
    for (int i = 1; i < *argc; ++i) {
        const char* a = (*argv)[i];
        if (std::strncmp(a, "-kp_seeds=", 10) == 0) {
            SchrijfZaden(a + 10);
            std::exit(0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    bool geladen = false;
    if ((data[0] & 1) == 0) {
        const std::vector<uint8_t> bestand(data + 1, data + size);
        geladen = LeesProjectBytes(bestand, "fuzz.lmw", kLeesUndo, false) != 0;
    } else {
        std::vector<VrArchiveMelding> meldingen;
        geladen = LaadProjectXmlTekst(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), &meldingen);
    }
    if (!geladen) {
        // A refused file leaves the open project as it was.
        if (SchrijfProjectBytes(g_Model) != voor) std::abort();
        return 0;
    }
    // A file that loaded is a model that saves and reloads to itself.
    const std::vector<uint8_t> opgeslagen = SchrijfProjectBytes(g_Model);
    if (opgeslagen.empty()) std::abort();
    if (!LeesProjectBytes(opgeslagen, "fuzz.lmw", kLeesUndo, false)) std::abort();
    if (SchrijfProjectBytes(g_Model) != opgeslagen) std::abort();
    return 0;
}
