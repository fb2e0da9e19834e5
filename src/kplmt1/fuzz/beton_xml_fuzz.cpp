// Fuzz target of the concrete groups of the project XML file ("ConcreteGeneralData" and "ReinforcedSections"):
// the input is placed after the general data, the materials (one concrete) and three sections of a fixed
// project. Every input reads or is refused with messages, never a crash; once written and read again the project
// holds a record for each concrete section, and writing and reading it again gives the same records bit for bit. Run with "-kp_seeds=<folder>" the
// target writes its seeds (the groups of a project with a record of every element kind) and ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "KpBetonGeg.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpXmlProject.h"

namespace {

const char* const kKop =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Korvane_Structural_Analysis>\n"
    "<GeneralData>\n<General CalculationType=\"1\" Standard=\"EcNl\" />\n<General />\n</GeneralData>\n"
    "<Materials>\n<Material ID=\"1\" Description=\"C30/37\" MaterialType=\"Concrete\" EmodulusX=\"33000000\" Poisson=\"0.2\" SpecificWeight=\"25\" />\n<Material />\n</Materials>\n"
    "<Sections>\n"
    "<Section ID=\"1\" Description=\"B*H 300*600\" Height=\"0.6\" Width=\"0.3\" MaterialID=\"1\" />\n"
    "<Section ID=\"2\" Description=\"B*H 1000*200\" Height=\"0.2\" Width=\"1\" MaterialID=\"1\" />\n"
    "<Section ID=\"3\" Description=\"B*H 1000*180\" Height=\"0.18\" Width=\"1\" MaterialID=\"1\" />\n"
    "</Sections>\n";
const char* const kStaart = "</Korvane_Structural_Analysis>\n";

std::string Pad() { return (std::filesystem::temp_directory_path() / ("beton_xml_fuzz_" + std::to_string(getpid()) + ".xml")).string(); }

std::string Lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::array<uint8_t, ruzer1::kBetonGegLengte>> Beelden() {
    std::vector<std::array<uint8_t, ruzer1::kBetonGegLengte>> r;
    for (const KpWapDoorsnede& w : g_Model.proj.wapDoorsneden) r.push_back(ruzer1::BetonGeg_NaarImage(ruzer1::BetonGeg_UitOpslag(w)));
    return r;
}

// The concrete groups of a written file (from "<ConcreteGeneralData>" and from "<ReinforcedSections>").
std::string Groepen(const std::string& t) {
    std::string r;
    for (const char* g : {"ConcreteGeneralData", "ReinforcedSections"}) {
        const auto b = t.find(std::string("<") + g + ">");
        const auto e = t.find(std::string("</") + g + ">");
        if (b != std::string::npos && e != std::string::npos) r += t.substr(b, e - b + std::strlen(g) + 3) + "\n";
    }
    return r;
}

void SchrijfZaden(const std::filesystem::path& map) {
    std::filesystem::create_directories(map);
    const char* namen[] = {"balk", "vloer", "kolom", "wand", "breedplaat", "ongewapend"};
    for (int soort = 0; soort <= 5; ++soort) {
        std::vector<VrArchiveMelding> m;
        if (!LaadProjectXmlTekst(std::string(kKop) + kStaart, &m)) continue;
        g_Model.proj.wapDoorsneden.clear();
        for (int s = 0; s < 3; ++s) {
            ruzer1::BetonGeg g = ruzer1::BetonGeg_Standaard(soort == 5 ? 3 : soort);
            if (soort == 5) g.ongewapend = 1;
            if (s == 1) g.boven.wapening = "3x16+2x12";
            g_Model.proj.wapDoorsneden.push_back(ruzer1::BetonGeg_NaarOpslag(g));
        }
        const std::string pad = Pad();
        if (!LaadProjectXml(pad, nullptr, true)) continue;
        std::ofstream(map / namen[soort], std::ios::binary) << Groepen(Lees(pad));
        std::filesystem::remove(pad);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    KpZetAutomatischeTest(true);  // no questions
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
    const std::string tekst = std::string(kKop) + std::string(reinterpret_cast<const char*>(data), size) + kStaart;
    std::vector<VrArchiveMelding> meldingen;
    const bool geladen = LaadProjectXmlTekst(tekst, &meldingen);
    if (std::getenv("KP_FUZZ_UITLEG")) {
        std::fprintf(stderr, "read: %d\n", int(geladen));
        for (const VrArchiveMelding& m : meldingen) std::fprintf(stderr, "  %d %s\n", m.nummer, m.tekst.c_str());
    }
    if (!geladen) return 0;  // refused with its messages: the model is the one before
    // written and read again: every concrete section has its record (a missing one is written as the record it
    // starts from), and from then on writing and reading change nothing
    const std::string pad = Pad();
    auto rond = [&] {
        if (!LaadProjectXml(pad, nullptr, true)) {
            std::fprintf(stderr, "the project could not be written\n");
            std::abort();
        }
        meldingen.clear();
        LaadProjectXmlTekst(Lees(pad), &meldingen);
        return Beelden();
    };
    const auto tweede = rond();
    if (tweede.size() != 3) {
        std::fprintf(stderr, "%zu concrete records after a write and read, 3 expected\n", tweede.size());
        for (const VrArchiveMelding& m : meldingen) std::fprintf(stderr, "  %s\n", m.tekst.c_str());
        std::abort();
    }
    const auto derde = rond();
    if (derde != tweede) {
        for (std::size_t i = 0; i < derde.size(); ++i)
            for (std::size_t k = 0; k < derde[i].size(); ++k)
                if (derde[i][k] != tweede[i][k])
                    std::fprintf(stderr, "record %zu byte %zu: %u then %u\n", i, k, unsigned(tweede[i][k]), unsigned(derde[i][k]));
        std::abort();
    }
    std::filesystem::remove(pad);
    return 0;
}
