// Tests of the XML classes: number texts, code page 1252 conversion, saving and reading back.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "VrXml.h"

TEST(VrXml, NumbersUseTheCLocaleAndTheShortestExactForm) {
    EXPECT_EQ(VrXmlFormatFloat(3.281f), "3.281");
    EXPECT_EQ(VrXmlFormatDouble(0.1), "0.1");
    EXPECT_EQ(VrXmlFormatDouble(-12.0), "-12");
    double d = 0;
    EXPECT_TRUE(VrXmlParseDouble(" 1.5e3 ", d));
    EXPECT_EQ(d, 1500.0);
    EXPECT_FALSE(VrXmlParseDouble("1,5", d));
    EXPECT_FALSE(VrXmlParseDouble("", d));
    int64_t i = 0;
    EXPECT_TRUE(VrXmlParseInt64("+42", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(VrXmlParseInt64("4x", i));
}

TEST(VrXml, IntegerFromANumberTextTruncatesAndRefusesWhatNoIntegerHolds) {
    struct Row {
        const char* text;
        bool ok;
        int64_t value;
    };
    const Row rows[] = {{"42", true, 42},      {" -2.9 ", true, -2},  {"2.9", true, 2},
                        {"1e3", true, 1000},   {"1e35", false, 0},   {"-1e19", false, 0},
                        {"nan", false, 0},     {"inf", false, 0},    {"abc", false, 0},
                        {"-9223372036854775808", true, INT64_MIN}};
    for (const Row& r : rows) {
        int64_t v = 7;
        EXPECT_EQ(VrXmlParseInteger(r.text, v), r.ok) << r.text;
        EXPECT_EQ(v, r.ok ? r.value : v) << r.text;
    }
    auto doc = XML::FromText("<R A=\"1e35\" B=\"12.7\"/>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetRootElement().FindVariableZ("A").GetValueT<int>(-1), -1);
    EXPECT_EQ(doc->GetRootElement().FindVariableZ("B").GetValueT<int>(-1), 12);
}

TEST(VrXml, CodePage1252RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(VrUtf8ToCp1252(VrCp1252ToUtf8(all)), all);
    EXPECT_EQ(VrCp1252ToUtf8("\x80\xD8\xB1"), "\xE2\x82\xAC\xC3\x98\xC2\xB1");
    EXPECT_EQ(VrUtf8ToCp1252("\xE4\xB8\xAD"), "?");  // not in the code page
    EXPECT_EQ(VrUtf8ToCp1252("a\xC3"), "a?");         // cut sequence
}

TEST(VrXml, SavedDocumentReadsBackWithValues) {
    const char* home = std::getenv("KPLMT_HOME");
    std::filesystem::path dir = home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "vrxml-save.xml").string();
    {
        auto doc = XML::NewXML(path);
        ASSERT_TRUE(doc);
        XMLElement root = doc->SetRootElement("Root");
        XMLElement e = root.AddElement("E");
        e.AddVariable("A", "1").SetValue(2.5);
        doc->SaveOnClose(true);
        ASSERT_TRUE(XML::DeleteXML(doc));
    }
    auto doc = XML::NewXML(path);
    ASSERT_TRUE(doc && doc->IntegrityTest());
    XMLElement e = doc->GetRootElement().FindElementZ("E");
    EXPECT_EQ(e.FindVariableZ("A").GetValueT<double>(0), 2.5);
    EXPECT_EQ(e.FindVariableZ("B").GetValueT<int>(-1), -1);
    EXPECT_EQ(doc->GetRootElement().GetChild(0), e);
    EXPECT_NE(doc->ToText().find("<?xml"), std::string::npos);
}

namespace {
// One whole version: root <v n="K"> with K children; false for a torn or foreign file.
bool HeleVersie(const std::string& pad) {
    auto doc = XML::NewXML(pad);
    if (!doc || !doc->IntegrityTest()) return false;
    const XMLElement root = doc->GetRootElement();
    if (!root || root.GetElementName() != "v") return false;
    return root.FindVariableZ("n").GetValueT<int>(-1) == static_cast<int>(root.GetChildrenNum());
}

}  // namespace

// Two processes save the same file 100 times each and one is killed at a random moment: whoever reads the file,
// during the run or after it, finds one whole, well-formed version.
TEST(VrXml, TwoProcessesSavingOneFileNeverLeaveATornFile) {
    const char* home = std::getenv("KPLMT_HOME");
    const std::filesystem::path dir =
        std::filesystem::path(home ? home : std::filesystem::temp_directory_path().string()) / "xml-twee";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string pad = (dir / "gedeeld.xml").string();
    // Each writer builds its document once and saves it back to back, so that the saves meet.
    auto maak = [&](int schrijver) {
        auto doc = XML::NewXML(pad);
        XMLElement root = doc->SetRootElement("v");
        const int K = 2000 + 1500 * schrijver;
        root.AddVariable("n", std::to_string(K));
        root.AddVariable("w", std::to_string(schrijver));
        for (int k = 0; k < K; ++k)
            root.AddElement("e").AddVariable("t", std::string(120, static_cast<char>('a' + k % 26)));
        return doc;
    };
    ASSERT_TRUE(maak(9)->Save());
    pid_t kind[2];
    for (int s = 0; s < 2; ++s) {
        kind[s] = ::fork();
        ASSERT_GE(kind[s], 0);
        if (kind[s] == 0) {
            auto doc = maak(s);
            int fouten = 0;
            for (int i = 0; i < 100; ++i) fouten += doc && doc->Save() ? 0 : 1;
            ::_exit(fouten == 0 ? 0 : 1);
        }
    }
    // Read while they write; kill one of them after a pseudo-random number of reads.
    const int doden = 3 + static_cast<int>(::getpid() % 40);
    int gelezen = 0, kapot = 0;
    bool gedood = false;
    for (;;) {
        int st = 0;
        const bool klaar0 = ::waitpid(kind[0], &st, WNOHANG) != 0 || gedood;
        if (!HeleVersie(pad)) ++kapot;
        if (++gelezen == doden && !gedood) {
            ::kill(kind[0], SIGKILL);
            gedood = true;
        }
        if (klaar0 && ::waitpid(kind[1], &st, WNOHANG) != 0) {
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
            break;
        }
    }
    int st = 0;
    ::waitpid(kind[0], &st, 0);
    EXPECT_EQ(kapot, 0) << "of " << gelezen << " reads";
    EXPECT_TRUE(HeleVersie(pad));
    // Only the killed writer may leave a temporary of its own behind.
    int rest = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("gedeeld.xml.tmp", 0) == 0) {
            EXPECT_NE(e.path().filename().string().find(std::to_string(kind[0])), std::string::npos);
            ++rest;
        }
    EXPECT_LE(rest, 1);
    std::filesystem::remove_all(dir);
}
