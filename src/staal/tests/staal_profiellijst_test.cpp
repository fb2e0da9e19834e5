// The profile list file of the optimisation and the number of profiles offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "StaalProfielLijst.h"
#include "kplib_msgbox.h"

namespace {

std::string Map() {
    const auto d = std::filesystem::temp_directory_path() / ("prflst_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
}

std::string Inhoud(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schrijf(const std::string& pad, const std::string& inhoud) {
    std::ofstream(pad, std::ios::binary) << inhoud;
}

TEST(StaalProfielLijst, ExportWritesTheHeaderLinesAndTheNamesWithCrLf) {
    const std::string pad = Map() + "/prflst.dat";
    ASSERT_TRUE(ProfielLijst_Schrijf(pad, {}));
    EXPECT_EQ(Inhoud(pad), "!Profielenlijst Korvane\r\nV1\r\n");
    ASSERT_TRUE(ProfielLijst_Schrijf(pad, {"IPE240", "IPE270"}));
    EXPECT_EQ(Inhoud(pad), "!Profielenlijst Korvane\r\nV1\r\nIPE240\r\nIPE270\r\n");
    std::vector<std::string> namen;
    ASSERT_TRUE(ProfielLijst_Lees(pad, namen));
    EXPECT_EQ(namen, (std::vector<std::string>{"IPE240", "IPE270"}));
}

TEST(StaalProfielLijst, ImportReadsAnyLineEndSkipsCommentsAndSelectsCaseInsensitively) {
    const std::string pad = Map() + "/lijst.dat";
    // a header in capitals, any version line, LF and CR LF line ends, comments, blanks, a name with blanks before it
    Schrijf(pad, "!PROFIELENLIJST KORVANE\nwhatever\r\nipe270\n\n   \n  ! comment\n  HEA200\nIPE 999\r\nIPE300");
    std::vector<std::string> namen;
    ASSERT_TRUE(ProfielLijst_Lees(pad, namen));
    EXPECT_EQ(namen, (std::vector<std::string>{"ipe270", "  HEA200", "IPE 999", "IPE300"}));
    const std::vector<bool> s = ProfielLijst_Selectie({"IPE240", "IPE270", "IPE300", "HEA200"}, namen);
    EXPECT_EQ(s, (std::vector<bool>{false, true, true, false}));
}

TEST(StaalProfielLijst, BadFilesChangeNothing) {
    const std::string map = Map();
    struct Geval {
        const char* inhoud;
    };
    for (const Geval& c : {Geval{"Profielen\r\nV1\r\nIPE270\r\n"}, Geval{"!Profielenlijst Korvane"}, Geval{""}}) {
        Schrijf(map + "/fout.dat", c.inhoud);
        std::vector<std::string> namen{"x"};
        kplib::ClearMessageBoxLog();
        EXPECT_FALSE(ProfielLijst_Lees(map + "/fout.dat", namen)) << c.inhoud;
        EXPECT_TRUE(namen.empty());
        EXPECT_TRUE(kplib::MessageBoxLog().empty()) << c.inhoud;  // nothing is said
    }
    // a file that cannot be opened names its path
    kplib::ClearMessageBoxLog();
    std::vector<std::string> namen;
    EXPECT_FALSE(ProfielLijst_Lees(map + "/bestaat_niet.dat", namen));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Unable to open:");
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, map + "/bestaat_niet.dat");
    EXPECT_FALSE(ProfielLijst_Schrijf(map + "/geen_map/x.dat", {"IPE270"}));
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Unable to create:");
}

TEST(StaalProfielLijst, LongLinesComeInPiecesOf255) {
    const std::string pad = Map() + "/lang.dat";
    std::string lang(300, 'a');
    lang.push_back('\n');
    Schrijf(pad, lang);
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string r;
    ASSERT_TRUE(Optim_LeesRegel(r, 256, f));
    EXPECT_EQ(r.size(), 255u);
    ASSERT_TRUE(Optim_LeesRegel(r, 256, f));
    EXPECT_EQ(r, std::string(45, 'a'));
    EXPECT_FALSE(Optim_LeesRegel(r, 256, f));
    std::fclose(f);
}

TEST(StaalProfielLijst, NumberOfProfilesOffered) {
    struct Geval {
        const char* tekst;
        int n;
    };
    for (const Geval& c : {Geval{"0", 2}, Geval{"1", 2}, Geval{"-3", 2}, Geval{"abc", 2}, Geval{"", 2},
                           Geval{"5", 5}, Geval{"25", 25}, Geval{"30", 25}})
        EXPECT_EQ(Optim_AantalUitTekst(c.tekst), c.n) << c.tekst;
}

}  // namespace
