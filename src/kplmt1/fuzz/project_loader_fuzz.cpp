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

#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpXmlProject.h"
#include "kplib_msgbox.h"
#include "KpBalkHulp.h"
#include "KpRecords.h"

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
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    KpZetAutomatischeTest(true);  // no questions, fixed dates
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
