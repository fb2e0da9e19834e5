// Values that a record can hold but no grillage can have, through the unattended program as an engineer runs it:
// each is refused by the input check with exit code 3, the record and the field named, and no results file.
// And the unattended run's outputs never replace a read-only file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "KpOnbemandeStart.h"

using namespace kprekdrvtest;
namespace fs = std::filesystem;

namespace {

std::string Lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

fs::path Map() {
    const char* home = std::getenv("KPLMT_HOME");
    const fs::path d = (home ? fs::path(home) : fs::temp_directory_path()) / "bereik";
    fs::create_directories(d);
    return d;
}

struct Absurd {
    const char* naam;
    const char* basis;  // a project of tests/data
    std::vector<std::pair<std::string, std::string>> vervang;
    const char* melding;  // the input check's message (INV_BEREIK), part of it
};

// The steel beam (steel-section-height-negative.xml with its height mended): IPE 300 in S235 between the grid
// crossings A;1 (0, 0) and B;1 (6, 0), the grillage 6 m long, so eccentricities and sizes lie within 6 m.
// The concrete beam (concrete-load-1e11.xml with a load of 40 kN/m): 300 x 600 over two spans of 7 m, 14 m long.
const std::pair<std::string, std::string> kStaalHeel{"Height=\"-0.3\"", "Height=\"0.3\""};
const std::pair<std::string, std::string> kBetonLast{"LoadStart=\"-1e11\" LoadEnd=\"-1e11\"",
                                                     "LoadStart=\"-40\" LoadEnd=\"-40\""};
const char* const kStaal = "steel-section-height-negative.xml";
const char* const kBeton = "concrete-load-1e11.xml";

class Bereik : public ::testing::TestWithParam<Absurd> {};

TEST_P(Bereik, IsRefusedByTheInputCheckWithTheFieldNamed) {
    const Absurd& a = GetParam();
    std::string tekst = Lees(std::string(KP_TEST_DATA_DIR) + "/" + a.basis);
    ASSERT_FALSE(tekst.empty());
    for (const auto& [zoek, door] : a.vervang) {
        const std::size_t p = tekst.find(zoek);
        ASSERT_NE(p, std::string::npos) << zoek;
        tekst.replace(p, zoek.size(), door);
    }
    const fs::path project = Map() / (std::string(a.naam) + ".xml");
    const fs::path res = Map() / (std::string(a.naam) + ".results.txt");
    std::ofstream(project, std::ios::binary) << tekst;
    fs::remove(res);
    const OnbemandeUitkomst u = StartOnbemand("--text=" + res.string() + " " + project.string());
    EXPECT_EQ(u.code, 3) << u.uit;
    EXPECT_NE(u.uit.find("the input check of"), std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find(a.melding), std::string::npos) << u.uit;
    EXPECT_FALSE(fs::exists(res));
}

INSTANTIATE_TEST_SUITE_P(
    Absurd, Bereik,
    ::testing::Values(
        // The fixture itself: once checked as the library's IPE 300 and passed.
        Absurd{"staal_hoogte_min", kStaal, {}, "Profiel 1: Height = -0.3 m ligt buiten het bereik van meer dan 0 m tot en met 6 m."},
        Absurd{"staal_hoogte_0", kStaal, {{"Height=\"-0.3\"", "Height=\"0\""}}, "Profiel 1: Height = 0 m ligt buiten"},
        Absurd{"staal_hoogte_1e9", kStaal, {{"Height=\"-0.3\"", "Height=\"1e9\""}},
               "Profiel 1: Height = 1e+09 m ligt buiten het bereik van meer dan 0 m tot en met 6 m. Deze grens is de "
               "grootste maat van het model in het vlak."},
        Absurd{"staal_breedte_0", kStaal, {kStaalHeel, {"Width=\"0.15\"", "Width=\"0\""}}, "Profiel 1: Width = 0 m"},
        Absurd{"staal_lijf_0", kStaal, {kStaalHeel, {"ThicknessWeb=\"0.0071\"", "ThicknessWeb=\"0\""}},
               "Profiel 1: ThicknessWeb = 0 m moet groter dan 0 en kleiner dan Width (0.15 m) zijn."},
        // A flange of 0.2 m in a section 0.3 m high: two flanges take more than the height.
        Absurd{"staal_flens_dik", kStaal, {kStaalHeel, {"ThicknessFlange=\"0.0107\"", "ThicknessFlange=\"0.2\""}},
               "Profiel 1: ThicknessFlange = 0.2 m moet groter dan 0 en kleiner dan Height/2 (0.15 m) zijn."},
        Absurd{"balk_excentriciteit", kStaal, {kStaalHeel, {"DefaultSectionID=\"1\" EccentricityY=\"0\"",
                                                            "DefaultSectionID=\"1\" EccentricityY=\"99999999999\""}},
               "Balk 1: EccentricityY = 1e+11 m ligt buiten het bereik van -6 m tot en met 6 m."},
        Absurd{"as_excentriciteit", kStaal,
               {kStaalHeel, {"EccentricityCalculationAxis=\"0\"", "EccentricityCalculationAxis=\"99999999999\""}},
               "Profiel 1: EccentricityCalculationAxis = 1e+11 m ligt buiten het bereik van -6 m tot en met 6 m."},
        Absurd{"steunpunt_excentriciteit", kStaal,
               {kStaalHeel, {"Position=\"0.000\" Eccentricity=\"0\"", "Position=\"0.000\" Eccentricity=\"65537\""}},
               "Steunpunt 1: Eccentricity = 65537 m ligt buiten het bereik van -6 m tot en met 6 m."},
        Absurd{"last_1e7", kStaal, {kStaalHeel, {"LoadStart=\"-10\"", "LoadStart=\"-1e7\""}},
               "Balk 1 belastinggeval 1 veldlast 1: LoadStart = -1e+07 kN/m ligt buiten het bereik van -1e+06 kN/m "
               "tot en met 1e+06 kN/m."},
        Absurd{"combinatiefactor", kStaal,
               {kStaalHeel, {"LoadCombinationID=\"1\" LoadCaseID=\"1\" IntensityType=\"Permanent\" Factor=\"1\"",
                             "LoadCombinationID=\"1\" LoadCaseID=\"1\" IntensityType=\"Permanent\" Factor=\"1e5\""}},
               "Belastingcombinatie 1 term 1: Factor = 100000 ligt buiten het bereik van -100 tot en met 100."},
        Absurd{"beton_hoogte_1e9", kBeton, {kBetonLast, {"Height=\"0.6\"", "Height=\"1e9\""}},
               "Profiel 1: Height = 1e+09 m ligt buiten het bereik van meer dan 0 m tot en met 14 m."}),
    [](const ::testing::TestParamInfo<Absurd>& i) { return std::string(i.param.naam); });

// The sound project of the table analyses (the ranges refuse nothing an engineer enters).
TEST(BereikGoed, TheMendedBeamsAnalyse) {
    for (const auto& [basis, vervang] : {std::pair{kStaal, kStaalHeel}, std::pair{kBeton, kBetonLast}}) {
        std::string tekst = Lees(std::string(KP_TEST_DATA_DIR) + "/" + basis);
        tekst.replace(tekst.find(vervang.first), vervang.first.size(), vervang.second);
        const fs::path project = Map() / (std::string("goed_") + basis);
        std::ofstream(project, std::ios::binary) << tekst;
        const OnbemandeUitkomst u = StartOnbemand("--text=" + (Map() / "goed.results.txt").string() + " " + project.string());
        EXPECT_EQ(u.code, 0) << basis << "\n" << u.uit;
    }
}

// The area of a concrete section is worked out from its shape: an area of 0 in the file of a 300 x 600 section is
// not analysed and designed as 0 unseen, it becomes 0.3 x 0.6 = 0.18 m2 with the warning naming the section.
TEST(BereikGoed, AConcreteAreaOfZeroIsWorkedOutFromItsShapeAndSaid) {
    std::string tekst = Lees(std::string(KP_TEST_DATA_DIR) + "/" + kBeton);
    for (const auto& [zoek, door] : {kBetonLast, std::pair<std::string, std::string>{"Area=\"0.18000000715255737\"",
                                                                                      "Area=\"0\""}})
        tekst.replace(tekst.find(zoek), zoek.size(), door);
    const fs::path project = Map() / "beton_oppervlak_0.xml";
    std::ofstream(project, std::ios::binary) << tekst;
    const OnbemandeUitkomst u = StartOnbemand("--text=" + (Map() / "oppervlak.results.txt").string() + " " + project.string());
    EXPECT_EQ(u.code, 0) << u.uit;
    EXPECT_NE(u.uit.find("kplmt: warning: In profiel 1 waren de doorsnedegrootheden verkeerd bepaald"),
              std::string::npos)
        << u.uit;
}

// A concrete project whose CalculationType is missing is read as a project without the concrete check: the reader
// says that its reinforced sections are not read, and the concrete design says why it designs nothing (once it
// said "the reinforced-section record of section 1 is missing" of a record that was in the file, exit 0).
TEST(BetonZonderType, TheRealCauseIsSaid) {
    std::string tekst = Lees(std::string(KP_TEST_DATA_DIR) + "/" + kBeton);
    tekst.replace(tekst.find(kBetonLast.first), kBetonLast.first.size(), kBetonLast.second);
    const std::string type = " CalculationType=\"Concrete\"";
    tekst.erase(tekst.find(type), type.size());
    const fs::path project = Map() / "beton_zonder_type.xml";
    std::ofstream(project, std::ios::binary) << tekst;
    const OnbemandeUitkomst u = StartOnbemand("--text=" + (Map() / "zonder_type.results.txt").string() + " --concrete=" +
                                              (Map() / "zonder_type.concrete.txt").string() + " " + project.string());
    EXPECT_EQ(u.code, 3) << u.uit;
    EXPECT_NE(u.uit.find("kplmt: warning: De groep ReinforcedSections (1 records) is niet gelezen: CalculationType "
                         "(ontbreekt) vraagt geen betontoetsing"),
              std::string::npos)
        << u.uit;
    EXPECT_NE(u.uit.find("(CalculationType) does not include the concrete check: no beam is designed"), std::string::npos)
        << u.uit;
    EXPECT_EQ(u.uit.find("record of section 1 is missing"), std::string::npos) << u.uit;
}

// A results file (or another output) that is read-only is not replaced: exit 4 with the message, the file as it
// was. The program's own saves refuse a read-only project too.
TEST(AlleenLezen, TheUnattendedRunDoesNotReplaceAReadOnlyOutput) {
    std::string tekst = Lees(std::string(KP_TEST_DATA_DIR) + "/" + kStaal);
    tekst.replace(tekst.find(kStaalHeel.first), kStaalHeel.first.size(), kStaalHeel.second);
    const fs::path project = Map() / "alleen_lezen.xml";
    std::ofstream(project, std::ios::binary) << tekst;
    for (const char* optie : {"--text=", "--steel="}) {
        SCOPED_TRACE(optie);
        const fs::path uit = Map() / (std::string("alleen_lezen") + (optie[2] == 't' ? ".results.txt" : ".steel.txt"));
        fs::remove(uit);
        std::ofstream(uit) << "oud\n";
        ASSERT_EQ(::chmod(uit.c_str(), 0444), 0);
        const std::string tweede = optie[2] == 't' ? "" : " --text=" + (Map() / "alleen_lezen.r.txt").string();
        const OnbemandeUitkomst u = StartOnbemand(std::string(optie) + uit.string() + tweede + " " + project.string());
        EXPECT_EQ(u.code, 4) << u.uit;
        EXPECT_NE(u.uit.find("\"" + uit.string() + "\" is read-only; it was not replaced"), std::string::npos) << u.uit;
        EXPECT_EQ(Lees(uit.string()), "oud\n");
        ::chmod(uit.c_str(), 0644);
        fs::remove(uit);
    }
}

}  // namespace
