// Writes the project at the program's limits (KpGrensProject.h) as an XML project file:
//   kp_grensproject [--steel | --concrete] [--lines=<n>] <project.xml>
// --steel makes every beam an IPE 300 in S235 with the steel check under the Dutch annex; --concrete every beam a
// 300 x 600 rectangle in C30/37 with B500B bars (cover 30, stirrups 8, main bars 20) and the concrete check;
// --lines=<n> builds n of the 27 lines (36 beams each), a smaller project of the same kind.
// Its unattended analysis: build/bin/kplmt_analyse <project.xml> (benchmarks: analyse_bench, design_bench).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KpBetonAlgGeg.h"
#include "KpBetonGeg.h"
#include "KpGrensProject.h"
#include "KpXmlProject.h"

namespace {

// Every beam a 300 x 600 C30/37 rectangle with the concrete check (the project's one material and section).
void MaakBeton(KpModel& m) {
    Materiaal& mat = *m.g_pMaterialen->At<Materiaal>(0);
    KpZetTekst(mat.Description, "C30/37");
    mat.MaterialType = 2;
    mat.Quality = 30;
    mat.EmodulusX = 33000;
    mat.Poisson = 0.2;
    mat.SpecificWeight = 25.0;
    constexpr double b = 0.3, h = 0.6;
    uint8_t* s = m.proj.doorsneden[0].img.data();
    KpImgZetF64(s, 26, h);
    KpImgZetF64(s, 34, b);
    KpImgZetF64(s, 42, b * h);
    KpImgZetF64(s, 50, 0.229 * b * b * b * h);  // torsion constant of a rectangle of h / b = 2
    KpImgZetF64(s, 58, b * h * h * h / 12.0);
    KpImgZetI16(s, kDoorsnedeVormType, 2);  // rectangle
    KpImgZetI16(s, 202, 2);                  // group: beam
    KpZetTekstUtf8(reinterpret_cast<char*>(s + kDoorsnedeOmschrijving), 48, "B*H 300*600");
    ruzer1::BetonGeg g = ruzer1::BetonGeg_Standaard(ruzer1::ELEMENT_BALK);
    g.rekenType = 0;
    g.fsrep = 500;
    g.staalsoort = 5;  // B500B
    g.breukrek = 0.05;
    g.dwkBreedte = 300;
    g.dwkHoogte = 600;
    g.vlag200 = 1;
    g.beugelDiameter = 8;
    g.theta = 21.8014;  // cot theta = 2.5
    for (int z = 0; z < 2; ++z) {
        ruzer1::BetonZijdeGeg& f = g.Zijde(z);
        f.dekking = 30;
        f.hoofdDiameter = 20;
        f.hoofdLaag = 1;
        f.laagAfstand = 0;
        f.wapening = "0";
    }
    m.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    BetonInstellingen_Default(m.proj.betonAlgGeg);
    m.g_AlgGeg.CalculationType = 1;
}

// Every beam an IPE 300 in S235 and the steel check under the Dutch annex: the written file's general data,
// material and section replaced.
bool MaakStaal(const std::string& pad) {
    std::ifstream in(pad);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string xml = ss.str();
    auto vervang = [&](const std::string& begin, const std::string& nieuw) {
        const std::size_t a = xml.find(begin);
        if (a == std::string::npos) return false;
        xml.replace(a, xml.find("/>", a) + 2 - a, nieuw);
        return true;
    };
    const bool ok =
        vervang("<General ", "<General File=\"\" Project=\"Grens IPE 300\" Description=\"\" Dimensions=\"\" Date=\"\" "
                             "CalculationType=\"2\" Standard=\"EcNl\" TorsionPerc=\"100\" ProjectNr=\"\" ExistingBuilding=\"New\" "
                             "PriorTo2003=\"After\" AlterationRejection=\"Alteration\" FireResistance=\"No\" />") &&
        vervang("<Material ID=\"1\"", "<Material ID=\"1\" Description=\"S235\" Poisson=\"0.3\" EmodulusX=\"210000\" "
                                       "SpecificWeight=\"78.5\" MaterialType=\"Steel\" Creep=\"0\" />") &&
        vervang("<Section ID=\"1\"", "<Section ID=\"1\" Description=\"IPE 300\" Height=\"0.3\" Width=\"0.15\" "
                                      "Area=\"0.005381\" Torsion=\"2.012e-07\" InertiaY=\"8.356e-05\" ShearDeformationY=\"0\" "
                                      "ThicknessFlange=\"0.0107\" ThicknessWeb=\"0.0071\" RootRadius=\"0.015\" "
                                      "NeutralAxisVertical=\"0\" MaterialID=\"1\" TopLayerHeight=\"0\" TopLayerMaterialID=\"0\" />");
    if (!ok) return false;
    std::ofstream uit(pad, std::ios::trunc);
    uit << xml;
    return static_cast<bool>(uit.flush());
}

}  // namespace

int main(int argc, char** argv) {
    std::string pad;
    bool staal = false, beton = false;
    int lijnen = kprekdrvtest::kGrensLijnen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--steel") {
            staal = true;
        } else if (a == "--concrete") {
            beton = true;
        } else if (a.rfind("--lines=", 0) == 0) {
            lijnen = std::atoi(a.c_str() + 8);
        } else if (pad.empty() && !a.empty() && a[0] != '-') {
            pad = a;
        } else {
            pad.clear();
            break;
        }
    }
    if (pad.empty() || (staal && beton) || lijnen < 2 || lijnen > kprekdrvtest::kGrensLijnen) {
        std::fprintf(stderr, "usage: kp_grensproject [--steel | --concrete] [--lines=<2..27>] <project.xml>\n");
        return 1;
    }
    kprekdrvtest::BouwGrensProject(g_Model, lijnen);
    if (beton) MaakBeton(g_Model);
    std::vector<VrArchiveMelding> meldingen;
    if (!LaadProjectXml(pad, &meldingen, true)) {
        std::fprintf(stderr, "kp_grensproject: cannot write \"%s\"\n", pad.c_str());
        for (const VrArchiveMelding& r : meldingen) std::fprintf(stderr, "  %s\n", r.tekst.c_str());
        return 1;
    }
    if (staal && !MaakStaal(pad)) {
        std::fprintf(stderr, "kp_grensproject: the steel data could not be set in \"%s\"\n", pad.c_str());
        return 1;
    }
    return 0;
}
